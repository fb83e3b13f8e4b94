#pragma once
// The one input queue of the platform, shared by the sheet, message-box and
// input families and filled by the tests or by the window's thread; inside
// the stand-in only.

#include <string>

enum class InputEventKind {
  Code,
  Drag,
  EditText,
  EditValue,
  FileName,
  MenuPick,
  SpecialChar,
  PointerMove,
  PointerPress,
  PointerRelease,
  PointerLeft,  // the pointer left the window
  Wheel,
  Key,
  Close,
  Resize,
  Idle,
};

struct InputEvent {
  InputEventKind kind = InputEventKind::Code;
  int code = 0;           // Code, Key, SpecialChar
  int dx = 0, dy = 0;     // Drag
  std::string text;       // EditText, FileName, MenuPick
  bool has_text = false;  // FileName: false cancels
  int move_on = 0;        // EditText, EditValue
  double value = 0;       // EditValue
  int x = 0, y = 0;       // pointer events: screen position; Resize: size
  int button = 0;         // pointer press and release: 1 left, 2 right
  int steps = 0;          // Wheel
  int mask = 0;           // the modifier bits with it (window)
};

// An event of that kind (with its code, for the kinds that have one).
InputEvent Event_Of(InputEventKind kind, int code = 0);
bool Is_Pointer_Event(InputEventKind k);

// Appends an event and wakes a waiting call. From the window's thread the
// pointer moves are folded into the last queued move.
void Input_Push(InputEvent e);
void Input_Push_From_Window(InputEvent e);
// A copy of the head; false when the queue is empty.
bool Input_Peek(InputEvent* e);
// A copy of the event at index i from the head; false past the end.
bool Input_Peek_At(size_t i, InputEvent* e);
void Input_Queue_Pop();
void Input_Remove_At(size_t i);
// Blocks in the window until the queue is not empty or ms have passed; true
// when an event is queued. Headless it never blocks.
bool Input_Wait(int ms);
// Counts the events ever queued; Input_Wait_New blocks in the window until
// one more than `seen` was queued or ms have passed (true: one was).
unsigned long long Input_Serial();
bool Input_Wait_New(unsigned long long seen, int ms);
// Whether wheel events are delivered (Set_MouseWheel_Activity).
bool Input_Wheel_On();

// Counts one answer made up because the queue was empty; after 10 000 in a
// row the process ends with exit code 3 (a loop that never ends fails instead
// of hanging). A real event resets the count. Headless only.
void Input_Count_Synthetic_Answer();
void Input_Count_Real_Event();

// The input-exhausted state of the headless platform: entered when a waiting
// call finds nothing to take (the pointer parked outside everything, all
// buttons up), left when an event is queued.
void Input_Enter_Exhausted();
bool Input_Is_Exhausted();
// Whether the window's close box waits in the queue.
bool Input_Close_Queued();
inline constexpr int kParkedPointer = -1000;

// Applies a pointer event to the pointer variables (its position clamped to
// the confinement in force).
void Input_Apply_Pointer(const InputEvent& e);
// The confinement in force applied to a position.
void Input_Clamp(int* x, int* y);
// The modifier bits of the last event taken.
void Input_Set_Key_Mask(int mask);
// The pending key of hitkey and getkey: a key taken by a wait that left it
// for the program; -1 for none.
void Input_Set_Pending_Key(int code);
void Input_Clear_Pending_Key();
// Wheel steps taken: added to M_SCROLL while the wheel is switched on.
void Input_Add_Wheel(int steps);
// The always function, when switched on; then the sheets' return flag test.
void Input_Call_Always();

// Whether the window is open: waits block and boxes are drawn.
bool Platform_Windowed();

// Back to the start: the queue, the pointer, the keys and the wheel switch
// (platform_input.cpp).
void Platform_Reset_Input();
// Back to the start: the timer and the made-up release of GetQVXMessage
// (platform_qvxmessage.cpp).
void Platform_Reset_Message_Wait();
// Empties the sheet stack (platform_sheets.cpp) and the frame's state
// (platform_frame.cpp).
void Platform_Reset_Sheets();
void Platform_Reset_Frame();
// The scroll mode of the next text edit and the clipboard (platform_edit.cpp).
void Platform_Reset_Edit();
// The buttons' action states and comments (platform_buttons.cpp).
void Platform_Reset_Buttons();
