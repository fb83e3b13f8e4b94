#pragma once
// Ready-made pages of the form kit: the message lists on screen and in the
// printout, the progress and please-wait boxes, the concrete and
// reinforcing-steel grade inputs, column header rows of factor tables, the
// comment dialog and the program-hints page.

#include "material/rcmat.h"
#include "platform/olidocfwd.h"

// ---------------------------------------------------------------------------
// Message lists.

// One message as the next line of the screen list (the hook of mode 4).
void Msg_Screen_List_Line(const char* text);
// Negative: the default background of the list dialog.
void Msg_Set_List_Background(int colour);
void Msg_Show_Category(int c, int mode);
void Msg_Show_Current(int mode);
// 0 when the user ticked "Diesen Hinweis nicht nochmal anzeigen", else 1.
int Msg_Show_Current_Once(void);
// 1 when the user ticked the box of that label, else 0.
int Msg_Show_Current_With_Check(const char* label);
void Msg_Print_Current_To_Doc(OliDoc* doc);
// The content size of the list dialog shown last (for the tests).
void Msg_List_Dialog_Size(int* width, int* height);

// ---------------------------------------------------------------------------
// Progress box and please-wait box.

inline constexpr int PROGRESS_MAX_BARS = 5;

struct ProgressBarSpec {
  char label[200];
  int total;    // below 1: drawn inactive
  int maximal;  // 1: the counter reads "%d von maximal %d"
};

struct ProgressBoxSpec {
  char title[100];
  char second[100];
  int width;
  int count;
  ProgressBarSpec bars[PROGRESS_MAX_BARS];
};

void Progress_Box_Enable(void);
void Progress_Box_Disable(void);
void Progress_Box_Init(ProgressBoxSpec* spec, int count);
void Progress_Box_Open(ProgressBoxSpec* spec);
int Progress_Box_Is_Open(void);
void Progress_Box_Set_Text(int bar, const char* text);
void Progress_Box_Set_Total(int bar, int total);
void Progress_Box_Step(int bar);
void Progress_Box_Step_Text(int bar, const char* text);
void Progress_Box_Set_Value(int bar, int done);
int Progress_Box_Get_Value(int bar);
void Progress_Box_Reset_Bar(int bar);
void Progress_Box_Close(void);
// The inner size and the sheet's rectangle of the box opened last.
void Progress_Box_Layout(int* inner_width, int* inner_height, int rect[4]);
// The fill length of a bar of that width: at most the frame's inside.
int Progress_Fill_Length(int width, int done, int total);

void Wait_Box_Show(const char* text);
void Wait_Box_Open(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Wait_Box_Update(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Wait_Box_Is_Shown(void);
void Wait_Box_Close(void);

// ---------------------------------------------------------------------------
// Concrete and reinforcing-steel grades.

inline constexpr int GRADE_OLD_CONCRETE = 1;
inline constexpr int GRADE_LIGHTWEIGHT = 2;
inline constexpr int GRADE_FREE_CONCRETE = 4;
inline constexpr int GRADE_OLD_REBAR = 0x10;
inline constexpr int GRADE_FREE_REBAR = 32;
inline constexpr int GRADE_SEPARATOR = 0x1000;
inline constexpr int GRADE_ID_FREE_CONCRETE = 20;
inline constexpr int GRADE_ID_FREE_REBAR = 5;

struct GradeChoiceList {
  int mode;
  int alpha_field;
  int count;
  int stride;
  char* names;
  int* colours;
  int* attributes;
  int* ids;
};

// Flags: 1 old grades, 2 lightweight grades, 4 "frei", 8 the coefficient field.
GradeChoiceList* Grade_List_Concrete(int mode, int flags);
GradeChoiceList* Grade_List_Rebar(int mode);
// The first entry of the id (sharing a bit with a nonzero mask); -1 for none.
int Grade_List_Find(const GradeChoiceList* list, int id, int mask);
void Grade_List_Value(const GradeChoiceList* list, int index, int* id, int* attributes);
const char* Grade_List_Name(const GradeChoiceList* list, int index);
void Grade_List_Free(GradeChoiceList* list);

void Form_Set_Grade_Dialog_Switch(int on);
// Back to the start: switch off, no link pressed, both dialogs made anew.
void Form_Grades_Reset(void);
int Form_Grade_Choice(int x, int y, GradeChoiceList* list, int* index, int* state);
int Form_Concrete_Grade_Label_Choice(int unused, int x, int y, int unused2, GradeChoiceList* list, int* index);
int Form_Steel_Grade_Label_Choice(int unused, int x, int y, int unused2, GradeChoiceList* list, int* index);
int Form_Concrete_Grade_Block(int view, int x, int y, RcConcreteGrade* rec, GradeChoiceList* list, int* index);
int Form_Concrete_Grade_Fields(int view, int x, int y, RcConcreteGrade* rec, GradeChoiceList* list, int* index);
int Form_Steel_Grade_Block(int view, int x, int y, RcRebarGrade* rec, GradeChoiceList* list, int* index);
int Form_Concrete_Parameters(int view, int x, int y, RcConcreteGrade* rec);
int Form_Rebar_Parameters(int view, int x, int y, RcRebarGrade* rec);
// 1 accepted with the edited values; 0 cancelled, the record as it was.
int Form_Concrete_Dialog(RcConcreteGrade* rec);
int Form_Rebar_Dialog(RcRebarGrade* rec);

// ---------------------------------------------------------------------------
// Column header rows.

struct HeaderColumn {
  char description[101];
  char symbol[51];
  char index[11];
  char second_line[21];
  int x;
  int value;
  int width;
  int gap;
};

struct HeaderRow {
  int first_value;
  int indent;
  int values[5];
  int count;
  HeaderColumn* columns;
  int right_end;
};

void Header_Row_Init(HeaderRow* row, int count, HeaderColumn** columns);
void Header_Row_Reset(HeaderRow* row, int count);
void Header_Row_Free(HeaderRow* row);
int Header_Row_Width(const HeaderRow* row);
HeaderColumn* Header_Row_Add(HeaderRow* row, const char* description, const char* symbol, const char* index,
                             const char* second_line, int value, int width, int gap);
void Header_Row_Draw_Columns(int x, int y, int unused, int count, const HeaderColumn* columns);
void Header_Row_Draw(int x, int y, const HeaderRow* row);
void Header_Row_Draw_Legend(int x, int y, int count, const HeaderColumn* columns);

// ---------------------------------------------------------------------------
// Comment dialog and program-hints page.

// Edits *text: 1 accepted (a new copy, the old one freed), else 0.
int Form_Comment_Dialog(char** text);
void Form_Comment_Page(int view, int table);
// The capacity of the comment editor opened last.
int Form_Comment_Capacity(void);
void Form_Hints_Page(int view, int switches[4], int width);
void Form_Do_Nothing(void);
