#pragma once
// The one input queue of the headless platform, shared by the sheet and the
// input families inside the stand-in only.

#include <string>

enum class InputEventKind { Code, Drag, EditText, FileName, PointerMove, PointerPress, PointerRelease };

struct InputEvent {
  InputEventKind kind = InputEventKind::Code;
  int code = 0;           // Code
  int dx = 0, dy = 0;     // Drag
  std::string text;       // EditText, FileName
  bool has_text = false;  // FileName: false cancels
  int move_on = 0;        // EditText
  int x = 0, y = 0;       // pointer events: screen position
  int button = 0;         // pointer press and release: 1 left, 2 right
};

// The head of the queue, or null when it is empty.
const InputEvent* Input_Queue_Head();
void Input_Queue_Pop();
// Counts one answer made up because the queue was empty; after 10 000 in a
// row the process ends with exit code 3 (a loop that never ends fails instead
// of hanging). A real event resets the count.
void Input_Count_Synthetic_Answer();
void Input_Count_Real_Event();
// Empties the sheet stack (platform_sheets.cpp).
void Platform_Reset_Sheets();
