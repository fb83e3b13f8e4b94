#pragma once
// What the event handler offers beyond view.h, for the table editor.

// On: Up and Down that leave a field end the chain of field edits instead of
// moving on, so that the table editor can repeat the click one row higher or
// lower (its caller resets it after View_Handle_Event).
void View_Set_Row_Keys_End_Chain(bool on);
// Back to the start: no hint shown (its screen is gone), Up and Down not
// bound to a table editor's rows. Part of View_Reset.
void View_Event_Reset(void);
