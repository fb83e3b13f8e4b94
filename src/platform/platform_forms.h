#pragma once
// The forms the stand-in draws for the asking calls when a person answers on
// the screen (the window, or the tests' switch of platform_test_forms.h):
// the pop-up menu, the letter sheet, the file chooser, the one-line editor
// and the tool tips of buttons. Inside the stand-in only.

#include <string>

#include "platform/kvrowin.h"

// Whether the asking calls run their drawn forms: the window is open, or a
// test switched them on. Headless without the switch they take queued answers.
bool Forms_On();

// The pop-up menu at the pointer: the chosen item (enabled, without a
// submenu) and its text path "a/b", or null when the user left it.
const MenueItem* Menu_Form_Run(const Menue* menu, std::string* path);

// The letter sheet: the chosen code page 850 byte, -1 for none.
int Special_Form_Run();

// The one-line editor over (x, y), `shown` characters wide: the leaving key
// (Enter, Tab, Up, Down or Escape), -1 for a click outside (which takes the
// text too). The text is edited in place (kept on Escape); with fresh, the
// first character typed replaces it (the in-place editors of fields).
int Line_Edit_Run(int x, int y, int shown, size_t capacity, std::string* text, bool fresh);
// The characters the editor shows in a box of that many pixels' width.
int Line_Edit_Chars_In(int pixels);

// The file chooser of QVXGetFileNameEx: true with the path, false on cancel.
// for_writing lets the name be one that does not exist yet.
bool File_Form_Run(const std::string& title, const std::string& start_folder, bool for_writing, std::string* path);

// Tool tips of the sheets' buttons: a tick of the idle wait with the pointer
// at (x, y) over the button `button` (0 for none); after a few ticks over the
// same commented button its comment shows under the pointer.
void Tip_Idle(int button, int x, int y);
// The pointer moved to the button `button` (0 for none): a tip shown for
// another button goes.
void Tip_Pointer(int button);
// Takes a shown tip away (the wait ends, the sheet goes).
void Tip_Hide();
bool Tip_Shown();
void Platform_Reset_Forms();
