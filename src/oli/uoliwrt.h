#pragma once
// Recurring elements of the printout: numbered headings with contents
// bookmarks, titles, formula and check lines, rows on tab stops, vertical
// positions and margins. The collections (result tables, lists, pictures) are
// oli/olicollect.h.
// A null stream makes every writer return without effect.

#include "platform/olidocfwd.h"

// ---------------------------------------------------------------------------
// Headings (levels 1 to 6; 0 an unnumbered heading). Titles are cut to 255
// characters.

int Oli_Write_Heading(OliDoc* stream, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Oli_Write_Heading_Bookmark(OliDoc* stream, int level, int bookmark_kind, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
int Oli_Write_Heading_Plain(OliDoc* stream, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Advances the numbering and sets the bookmark without writing.
int Oli_Count_Heading(OliDoc* stream, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Oli_Close_Bookmarks(OliDoc* stream);

// Bits of the numbering mode: the number inline before the title (no number
// column), and no numbering at all.
inline constexpr int OLI_HEADINGS_INLINE = 0x1;
inline constexpr int OLI_HEADINGS_UNNUMBERED = 0x2;
void Oli_Init_Heading_Numbering(int depth, int width_kind, int mode);
void Oli_Set_Numbered_Levels(int levels);
void Oli_Set_Bookmark_Levels(int levels);
int Oli_Get_Heading_Counter(int level);
void Oli_Set_Heading_Counter(int level, int value);
int Oli_Increment_Heading_Counter(int level);
// Number-column kinds (1: 0.28 cm, else 0.48 cm) for the levels up to the
// deepest level used.
void Oli_Set_Number_Width_Kinds(const int* kinds);
void Oli_Suppress_Numbering_On(void);
void Oli_Suppress_Numbering_Off(void);
// "1.2." of the last heading; null while the numbering is suppressed.
const char* Oli_Last_Heading_Number(void);
// 0 makes the heading writers count and set bookmarks without writing.
void Oli_Set_Heading_Write_Flag(int flag);

// ---------------------------------------------------------------------------
// Vertical positions and margins.

void Oli_Move_Lines(OliDoc* stream, double lines);
void Oli_Move_Cm(OliDoc* stream, double cm);
void Oli_Set_Y_Position_4(OliDoc* stream);
void Oli_Reserve_Lines(OliDoc* stream, double lines);
void Oli_Reserve_Small_Lines(OliDoc* stream, double lines);
// Stores the position in a free slot and returns it; -1 for a null stream or
// when no slot is free (with a message on standard output).
int Oli_Store_Y_Slot(OliDoc* stream);
void Oli_Restore_Y_Slot(OliDoc* stream, int slot);
void Oli_Restore_Y_Slot_Keep(OliDoc* stream, int slot);
void Oli_Free_Y_Slot(int slot);
void Oli_Free_All_Y_Slots(void);
// Forgets every setting of the writer (page width, margins, slots, heading
// numbering, write flags, formula mode, tab lines), as at the start of a run.
void Oli_Writer_Reset_Module_State(void);
void Oli_Set_Left_Margin(OliDoc* stream, double cm);
void Oli_Set_Right_Margin(OliDoc* stream, double cm);
double Oli_Get_Left_Margin(void);
double Oli_Get_Right_Margin(void);
void Oli_Set_Page_Width(double cm);
double Oli_Get_Page_Width(void);
int Oli_Chars_Per_Line(int font_index);
int Oli_Chars_Per_Line_Current(void);

// ---------------------------------------------------------------------------
// Formatted lines.

int Oli_Write_Formula_Line(OliDoc* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Oli_Write_Tabbed_Text(OliDoc* stream, double position_cm, const char* text);
int Oli_Write_Tabbed_Format(OliDoc* stream, double position_cm, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// With the title write flag 0 the formatted length is returned, nothing written.
int Oli_Write_Title_Line(OliDoc* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Oli_Write_Title_Line_Forced(OliDoc* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Oli_Write_Main_Title_Line(OliDoc* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Oli_Set_Title_Write_Flag(int flag);
int Oli_Get_Title_Write_Flag(void);
void Oli_Set_Formula_Write_Flag(int flag);
int Oli_Write_Version_Line(OliDoc* stream, const char* product_folder);
int Oli_Write_Check_Result_Line(OliDoc* stream, const char* text, int ok);
// 1 when the relation ("<=", "=<", ">=", "=>", "<", ">") holds for the value
// against the limit at the given decimals; a NaN never holds.
int Oli_Write_Check_Line(OliDoc* stream, const char* label, double value, const char* relation, double limit,
                         int decimals, const char* unit, const char* ok_note, const char* fail_note);
// The comparison text into buffer (256 bytes); returns buffer.
char* Oli_Format_Check(const char* symbol, double value, const char* relation, double limit, int decimals,
                       char* buffer);
// Static buffer of the module.
const char* Oli_Format_Comparison(double a, double b, int decimals, double tolerance, int kind, const char* symbol,
                                  const char* unit);
char Oli_Relation_Char(double a, double b, int decimals, double tolerance);
char Oli_Relation_Char_Exact(double a, double b, int decimals);
int Text_Length_Without_Trailing_Blanks(const char* text);
void Oli_Set_Formula_Mode(int mode);
int Oli_Get_Formula_Mode(void);
void Oli_Set_Trim_Zeros(int on);
int Oli_Get_Trim_Zeros(void);

// ---------------------------------------------------------------------------
// Tab lines: rows of cells separated by tab stops.

void Oli_Set_Tab_Line_Mode(int mode);
int Oli_Get_Tab_Line_Mode(void);
void Oli_Begin_Tab_Lines(int count, const double* positions);
void Oli_Begin_Tab_Lines_2(double p1, double p2);
void Oli_Begin_Tab_Lines_3(double p1, double p2, double p3);
// One cell; returns the next column index.
int Oli_Write_Tab_Cell(OliDoc* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Oli_Write_Tab_Row(OliDoc* stream, const char* cell_1, const char* cell_2, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
int Oli_Write_Comparison_Row(OliDoc* stream, const char* label, const char* symbol, const char* format_a, double a,
                             char relation, const char* format_b, double b);
int Oli_Write_Comparison_Row_Marked(OliDoc* stream, const char* label, const char* symbol, const char* format_a,
                                    double a, char relation, const char* format_b, double b, int ok,
                                    const char* note);
void Oli_End_Tab_Lines(OliDoc* stream);
void Oli_Add_Space_Lines(OliDoc* ignored, double lines);

// ---------------------------------------------------------------------------
// Markup-aware text helpers. escape is the code byte after the escape.

int Oli_Is_Markup_Open(const char* text, char escape, int position);
int Oli_In_Subscript(const char* text, int position);
int Oli_In_Superscript(const char* text, int position);
int Oli_In_Subtitle(const char* text, int position);
int Oli_In_Bold(const char* text, int position);
int Oli_In_Small(const char* text, int position);
// Replaces every occurrence and re-opens the styles open at each place;
// the result is cut to size - 1 characters.
void Oli_Replace_Keep_Markup(char* text, const char* pattern, const char* replacement, int size);
