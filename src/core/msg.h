#pragma once
// Program messages of the foundation layers and the hint categories that
// collect them. A message is a printf text of at most 500 characters; the mode
// decides where it goes. In batch mode nothing blocks: a box becomes lines of
// the program's log and a question takes its preset answer.

// Where a message goes (g_msg_mode); any other value acts as MSG_MODE_BOX.
inline constexpr int MSG_MODE_BOX = 0;      // dialog box
inline constexpr int MSG_MODE_CONSOLE = 1;  // standard output
inline constexpr int MSG_MODE_COLLECT = 2;  // into the current hint category
inline constexpr int MSG_MODE_DROP = 3;     // nowhere
inline constexpr int MSG_MODE_LIST = 4;     // the list on the current page
extern int g_msg_mode;
// Entries 0..9: the hint categories (0 = open and collecting, else closed);
// entry 10: the master switch (non-zero = messages on).
extern int g_msg_flags[11];

void Msg_Set_Mode(int mode);
void Msg_Disable(void);
void Msg_Enable(void);
void Msg_Set_Console(int on);

void Msg_Print(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Msg_Print_In_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Msg_Collect(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Msg_Error(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Msg_Warning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Msg_Hint(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A negative mode means the current mode.
void Msg_Error_In_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Msg_Warning_In_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Msg_Hint_In_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Hint categories 0..9.
int Msg_Open_Category(void);             // its number, -1 when all are open
int Msg_Select_Category(int c);          // 0, 1 closed, 2 out of range
int Msg_Set_Category_Title(int c, const char* title);
void Msg_Set_Category_Symbol(int c, int symbol);
int Msg_Category_Count(int c);
int Msg_Current_Count(void);
void Msg_Close_Category(int c);
int Msg_Ask_Category_Yes(void);
int Msg_Ask_Category_No(void);

// What the screen and printout side of the messages reads of a category.
int Msg_Current_Category(void);
// The i-th stored text with its trailing newline, null when there is none.
const char* Msg_Category_Text(int c, int i);
const char* Msg_Category_Title(int c);  // "" for a closed category
int Msg_Category_Symbol(int c);         // -1 when none was set

// The screen list of mode 4. Until the screen kit draws it, a hook receives
// each line; without a hook such a message is shown as in mode 0.
using MsgScreenListFn = void (*)(const char* text);
void Msg_Set_Screen_List_Hook(MsgScreenListFn fn);
void Msg_List_Position(int* x, int* y);
void Msg_Set_List_Position(int x, int y);

// The text behind the leading display codes (^b, ^p, ^2 pairs).
const char* Msg_Skip_Display_Codes(const char* text);

// Boxes that never block in batch mode; the foundation layers show their own
// boxes through these. In batch mode the lines go to the log (Log_Printf) and
// a question returns its preset.
void Msg_Show_Text_Box(const char* text);
void Msg_Show_Lines_Box(const char* const* lines, int n, int symbol);
int Msg_Ask_Lines(const char* const* lines, int n, int symbol, int preset);
