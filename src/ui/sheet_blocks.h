#pragma once
// The material input blocks of the sheets: steel grade or alloy, plate,
// partial factors, concrete and profile. Each block adds its rows to a scroll
// view from (x, *y) down and leaves *y below its last row; every field takes
// its activity flag from the field-activity ring (1 editable, 0 grey and
// locked). Blocks whose lists must survive the rebuild of a page number
// their instances with a slot counter that the page sets before it builds.

#include "material/concgrade.h"
#include "material/stbgamma.h"
#include "material/stbmat.h"
#include "material/stbplate.h"
#include "sections/profile.h"

// ---------------------------------------------------------------------------
// Steel grade or alloy of a MaterialRecord.

inline constexpr int GRADE_BLOCK_SLOTS = 30;
// Flags of the steel-grade block: rows of E, beta_w and alpha_T (shown with
// the user's own values).
inline constexpr int GRADE_ROW_E = 0x04;
inline constexpr int GRADE_ROW_BETA_W = 0x02;
inline constexpr int GRADE_ROW_ALPHA_T = 0x80;
// Lengths of the kind-0 list: the 2010 rules offer the structural steels, the
// 2025 rules add a separator and the high-strength group.
inline constexpr int GRADE_LIST_2010 = 26;
inline constexpr int GRADE_LIST_2025 = 31;
inline constexpr int GRADE_LIST_SEPARATOR = 26;

// The instance number of the next block; each block raises it by one.
extern int& g_grade_block_slot;
// 0 makes every slot take its list position from its record again.
extern int& g_grade_list_ready;
// Per slot the list position of the grade it edits (-1: a grade the list
// does not offer).
extern int (&g_grade_list_positions)[GRADE_BLOCK_SLOTS];

// The kind-0 list position of a grade index: 0..25 keep their index, 31..34
// take 27..30, every other index gives -1.
int Steel_Grade_List_Position(int grade);
// The grade index of a kind-0 list position, -1 for the separator and for
// positions outside the list.
int Steel_Grade_Of_List_Position(int position);

// The grade block: the list of grades (kind 0 and 1) or alloys (kind 2), the
// "Vorgabe" check box with the identifier, and with the user's own values
// their strengths and the rows that flags ask for. A grade the list does not
// offer is kept and shown as one more, grey entry at the list's end;
// choosing that entry or a separator changes nothing. The width is not used.
void Sheet_Steel_Grade_Block(MaterialRecord* rec, int view, int x, int* y, int line_step, int note_step, int width,
                             int editable, int colour, int flags);
// The same, with the user's strengths entered per thickness range.
void Sheet_Steel_Grade_Block_By_Thickness(MaterialRecord* rec, int view, int x, int* y, int line_step,
                                          int note_step, int width, int editable, int colour, int flags);
void Sheet_Set_Grade_Block_Slot(int n);
void Sheet_Reset_Grade_List(void);
// Back to the start: no block built, no slot's choice or list kept.
void Sheet_Grade_Block_Reset(void);

// ---------------------------------------------------------------------------
// Plate: thickness, width and length, or the diameter of a round plate.

inline constexpr int PLATE_BLOCK_GRADE = 0x01;  // with the steel-grade block

// Layout 0 ("Blechdicke", 110 px), 1 ("Dicke", 80 px) or 2 (no labels,
// 30 px) for the plate blocks that follow; any other value is layout 0.
// Returns the label width.
int Sheet_Set_Label_Width(int layout);
// Back to the start: layout 0.
void Sheet_Plate_Block_Reset(void);
// The lines that flags choose (PLATE_THICKNESS, PLATE_WIDTH, PLATE_LENGTH,
// PLATE_ROUND, PLATE_BLOCK_GRADE); index is the subscript of every symbol.
// Returns the new y.
int Sheet_Plate_Block(PlateRecord* plate, int view, int x, int* y, int line_step, int note_step, int width,
                      int editable, int colour, int flags, const char* index);

// ---------------------------------------------------------------------------
// Partial factors: "Materialsicherheit" with the annex check box and one row
// per selected factor. A typed factor that is 0, negative or not a number is
// refused: the field shows its old value and the block a red note.

// selection: bits of the kinds of checks (0 all twelve); style 0 short
// labels, 1 long labels with leaders. The two spare values are not used.
void Sheet_Partial_Factor_Block(PartialFactorRecord* rec, int view, int x, int* y, int line_step, int spare1,
                                int spare2, int editable, int selection, int style);
// Back to the start: no block built, no refusal due.
void Sheet_Factor_Block_Reset(void);

// ---------------------------------------------------------------------------
// Concrete class or the user's own f_ck; column is the x offset of the value
// column. The two spare values are not used.

void Sheet_Concrete_Grade_Block(ConcreteGradeRecord* rec, int view, int x, int* y, int column, int line_step,
                                int spare1, int spare2, int editable);
// Back to the start: the class list made anew with the screen's colours, no
// record's own list kept.
void Sheet_Concrete_Block_Reset(void);

// ---------------------------------------------------------------------------
// Profile: from the profile library by name, or parametrised by its
// dimensions; rolled or welded; optionally its steel grade.

inline constexpr int PROFILE_BLOCK_SLOTS = 10;
inline constexpr int PROFILE_ALLOWED_MAX = 18;
inline constexpr int PROFILE_BLOCK_GRADE = 0x01;  // with the steel-grade block

extern int& g_profile_block_slot;
// Keeps a library name that fits no allowed type from being reported at
// every rebuild.
extern int& g_profile_message_shown;

// allowed: the profile types the caller accepts, ended by a negative entry
// (at most 18 read; 0 stands for any type); the block never writes it.
// flags: PROFILE_BLOCK_GRADE, and bits 1 and 2 handed on to the grade block.
// detailed: asymmetric dimensions, separate radii and welds. name_limit 1 to
// 39: the characters the name field accepts. layout 0: the library picture
// below the source options, 1: beside them. prefix: the first line of the
// type message, or null. Returns the new y.
int Sheet_Profile_Block(ProfileRecord* p, int view, int x, int* y, int line_step, int short_step, int width,
                        int editable, const int* allowed, int flags, int spare, int detailed, int name_limit,
                        int layout, const char* prefix);
int Sheet_Set_Profile_Block_Slot(int n);
// The next build starts the instances afresh and asks again whether the
// profile-manager tool is installed (tests).
void Sheet_Restart_Profile_Blocks(void);
// Back to the start: no block built, no slot's record, names or request kept.
void Sheet_Profile_Block_Reset(void);
// The message box of a type the caller does not accept: status 1 a library
// profile, 0 a parametrised one.
void Sheet_Profile_Type_Message(int count, const int* allowed, int status, const char* prefix);
// The filter letters the profile-manager tool gets for the allowed list
// (at most 9, "ZKULTDR" when the list holds 0) into out (10 bytes).
void Sheet_Profile_Tool_Filter(const int* allowed, int count, char* out);
