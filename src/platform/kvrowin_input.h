#pragma once
// Windowing library stand-in: mouse, keys, platform messages, menus, in-place editors, clipboard, file dialog.
// Included by kvrowin.h; include kvrowin.h, not this file.

#include <string>

// Wheel events are delivered only while on (1).
void Set_MouseWheel_Activity(int on);

// File-dialog modes.
inline constexpr int QVX_FILE_DIALOG_WRITE = 8196;
inline constexpr int QVX_FILE_DIALOG_READ = 4105;

// Prepares the platform's file dialog (mode, title, start folder, filter).
void InitQVXGetFileNameEx(int mode, const char* title, const char* start_folder, const char* filter);
// Opens it: the chosen path (valid until the next call), or null on cancel.
// Headless: a queued file name, else null.
const char* QVXGetFileNameEx(void);

// The pointer. The program reads these and also writes them (to simulate a
// click), so they are plain variables (names of fields of the input family's
// state, which Platform_Reset makes fresh).
extern int& M_LEFT;    // 1 while the left button is down
extern int& M_RIGHT;   // 1 while the right button is down
extern int& M_SCROLL;  // wheel steps since the program last reset it
extern int& M_XPOS;
extern int& M_YPOS;

// Takes one pointer event and updates the pointer variables: 1. When no
// pointer event is pending, all buttons read up at the current position: 0.
int Get_Mouse_Event(void);

// Puts the pointer (in the window it is moved there too).
void msStCu(int x, int y);
// The pointer: position and buttons (1 left, 2 right).
void msStat(int* x, int* y, int* buttons);
// -1 hides the pointer, 0 shows it.
void msVisi(int mode);
// Cursor shapes of setMouseCursor.
inline constexpr int QVX_CURSOR_NORMAL = 0;
inline constexpr int QVX_CURSOR_BUSY = 6;
inline constexpr int QVX_CURSOR_HAND = 18;
void setMouseCursor(int shape);
// The shape set last (0 at start).
int currentMouseCursor(void);
void Set_msStCu_Mode(int mode);
// One saved pointer position.
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
// The pointer's confinement: Init sets the base, Pop_Mouse_Move_Restriction
// confines it further (pushes), Push_Mouse_Move_Restriction lifts the newest
// (the names are the reverse of their usual sense). The positions the
// platform reports are clamped to the newest confinement.
void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);
void Pop_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);
void Push_Mouse_Move_Restriction(void);
void Init_Mouse_Position(int x, int y);

// Keys: characters 32 to 255 are code page 850 bytes; further keys 256 + the
// PC scan code.
inline constexpr int KEY_CTRL_A = 1;
inline constexpr int KEY_CTRL_C = 3;
inline constexpr int KEY_BACKSPACE = 8;
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_ENTER = 13;
inline constexpr int KEY_CTRL_V = 22;
inline constexpr int KEY_CTRL_X = 24;
inline constexpr int KEY_ESCAPE = 27;
inline constexpr int KEY_F1 = 315;
inline constexpr int KEY_HOME = 327;
inline constexpr int KEY_UP = 328;
inline constexpr int KEY_PGUP = 329;
inline constexpr int KEY_LEFT = 331;
inline constexpr int KEY_RIGHT = 333;
inline constexpr int KEY_END = 335;
inline constexpr int KEY_DOWN = 336;
inline constexpr int KEY_PGDN = 337;
inline constexpr int KEY_INSERT = 338;
inline constexpr int KEY_DEL = 339;
inline constexpr int KEY_CTRL_END = 373;
inline constexpr int KEY_CTRL_HOME = 375;

// The key that ended the last Edit_Prop_Sheet or in-place edit, 0 when a
// pointer event ended it.
extern int& LAST_SHEET_EDIT_KEY;

// getkeymask: 1 stops every wait (input exhausted, window closing);
// otherwise the modifier bits.
inline constexpr int KEYMASK_STOP = 1;
inline constexpr int KEYMASK_SHIFT = 2;
inline constexpr int KEYMASK_CTRL = 4;
inline constexpr int KEYMASK_ALT = 8;
int getkeymask(void);
// The next pending key, or -1, without taking it.
int hitkey(void);
// Takes the pending key; -1 when none is pending (never waits).
int getkey(void);

// Platform messages: the classes of GetQVXMessage.
inline constexpr int QVX_MSG_LEFT_UP = 0x00000001;
inline constexpr int QVX_MSG_LEFT_DOWN = 0x00000002;
inline constexpr int QVX_MSG_RIGHT_DOWN = 0x00000008;
inline constexpr int QVX_MSG_MOVE = 0x00000020;
inline constexpr int QVX_MSG_WHEEL = 0x00004000;
inline constexpr int QVX_MSG_KEY = 0x00010000;
inline constexpr int QVX_MSG_LEFT_WINDOW = 0x00080000;
inline constexpr int QVX_MSG_TIMEOUT = 0x40000000;

struct QVXMessage {
  int timeout_ms;  // 0: none
  int cls;         // the class returned
  int x, y;        // the pointer
  int buttons;     // 1 left, 2 right
  int key;         // a key message's key
  int wheel;       // a wheel message's steps
};
// Zeroes the record (no time-out).
void InitQVXMessage(QVXMessage* m);
// Waits for the next message of the classes in mask and returns its class.
// A key stays pending for getkey; pointer moves outside the mask update the
// pointer and are dropped; the time-out class comes when the record's
// time-out or the timer (50 ms) is due. (1, null) drains left releases.
int GetQVXMessage(int mask, QVXMessage* m);
// Gives the left press just taken (at M_XPOS, M_YPOS) back to the head of
// the input, so that the press that ended an editor also acts where it was
// made; the button reads up meanwhile. Nothing for a press made up because
// no input came (inferred).
void Give_Back_Left_Press(void);
// 1 turns timer messages on; returns the previous setting.
int QVXSetTimer(int on);
// Waits (headless on the virtual clock, in the window for real).
void Wait_Seconds(double seconds);
// A routine called on the main thread while the platform waits for input,
// once before each event taken and on each idle tick, while switched on.
void Define_Call_Allways_Function(PS_IdleFn fn);
void Activate_Call_Allways_Function(int on);

// In-place editors drawn at (x, y). Non-zero when the user left with a key
// that moves on to the next field (Enter, Tab, Up, Down); LAST_SHEET_EDIT_KEY
// holds the leaving key (kept as it was when nobody answered). Escape and an
// unusable number leave the value as it was. A click outside takes the value
// as Enter does and then counts as a click of its own for the next wait;
// a refused value keeps it from counting.
// "12,5" and "12.5" are the same number; a text that is no finite number keeps
// the value, shows "Keine gültige Zahl: <text>" and gives 0.
int Short_Edit_Float(int x, int y, const char* format, double* value);
// The same with the caller's check of what was typed before it is taken: the
// text ("%f" of a value handed over whole), whether it reads as a number and
// the number. A check that answers false has told the user; the value stays.
using ShortEditCheckFn = bool (*)(const char* typed, bool is_number, double value, void* user);
int Short_Edit_Float_Checked(int x, int y, const char* format, double* value, ShortEditCheckFn check, void* user);
// `width` editable characters shown; the buffer takes up to that many (or the
// capacity of Set_Short_Edit_Text_Scrollmode given just before).
int Short_Edit_Text(int x, int y, char* buffer, int width, int flags);
void Set_Short_Edit_Text_Scrollmode(int length);
// Reads a number as a user types it: decimal point or comma, blanks around.
// False for anything that is no finite number.
bool Parse_User_Number(const char* text, double* value);
// A typed value as a box shows it: control bytes as \xNN, at most 200
// characters, then "...".
std::string Box_Shown_Value(const std::string& typed);

// Pop-up menus: items with their text, menu width (characters), enabled
// state, submenu, hint key and callback.
struct Menue;
using MenueCallback = int (*)(void);
struct MenueItem {
  const char* text;
  int width;
  int enabled;
  const Menue* submenu;
  const char* hint_key;
  MenueCallback callback;
};
struct Menue {
  int count;
  const MenueItem* items;
};
// Runs the menu; the chosen item's callback result, 0 when nothing was chosen
// (or the item has no callback or is disabled).
int Menue_Manager(const Menue* menu);

// A code page 850 character the user picks from a small sheet; -1 for none.
int Get_UserSelected_SpecialCharacter(void);

// The clipboard, in code page 850 (a character it lacks reads as '?').
void QVXSetClipboardText(const char* text);
// Up to capacity - 1 bytes, terminated; the byte count, 0 for nothing.
int QVXGetClipboardText(char* buffer, int capacity);
