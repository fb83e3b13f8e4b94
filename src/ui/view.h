#pragma once
// Scroll views: display lists inside the current property sheet, each backed
// by one platform scrollable area. A page clears its view, appends nodes and
// calls View_Update; the platform calls back to paint. Editable nodes are
// bound to the caller's variables by pointer.

#include <string>
#include <vector>

#include "platform/kvrogrft_tables.h"

inline constexpr int VIEW_MAX_AREAS = 20;
inline constexpr int VIEW_SLOT_RESERVED = 9999;
inline constexpr int VIEW_SLIDER_STRIP = 17;

// Font-word style bits.
inline constexpr int VIEW_FONT_BOLD = 0x10000;
inline constexpr int VIEW_FONT_SHADOW = 0x20000;
inline constexpr int VIEW_FONT_FAINT = 0x40000;

enum ViewNodeKind {
  VIEW_TEXT = 1,
  VIEW_LINE = 2,
  VIEW_PICTURE = 3,
  VIEW_CALLBACK = 4,
  VIEW_BIT_PATTERN = 5,
  VIEW_ROTATED_TEXT = 6,
  VIEW_CHECK_BOX = 7,
  VIEW_OPTION = 8,
  VIEW_OPTION_TEXT = 9,
  VIEW_NUMBER_FIELD = 10,
  VIEW_BOX = 11,
  VIEW_CLICK_AREA = 12,
  VIEW_MARKER = 13,
  VIEW_ICON = 14,
  VIEW_TEXT_FIELD = 15,
  VIEW_CHOICE_LIST = 16,
  VIEW_PICTURE_CHOICE = 17,
  VIEW_BITMAP_BUTTON = 18,
  VIEW_TEXT_EDITOR = 19
};

// The mark of a number field that shapes its page (ViewNode::aux2).
inline constexpr int VIEW_SHAPES_PAGE = 1;

// One entry of a choice list; the caller owns the array.
struct ViewChoiceEntry {
  int colour;
  const char* text;
};

// A one-bit mask, rows top to bottom, most significant bit first; the caller
// owns it.
struct ViewBitPattern {
  int width;
  int height;
  int bytes_per_row;
  const unsigned char* bits;
};

using ViewDrawFn = void (*)(int sx0, int sy0, int sx1, int sy1, void* user);
// After a change by the user: the new index or state, or the number field's
// value address (value then 0).
using ViewChangeFn = void (*)(int value, double* number);

// One element of a display list; only the fields of its kind are set.
struct ViewNode {
  int kind;
  int colour;
  int font;
  int aux;
  int x0, y0, x1, y1;
  int aux2;
  int* target;
  int* active;
  double* number;
  char* text;
  char* alt_text;
  ViewDrawFn draw_callback;
  ViewChangeFn change_callback;
  const void* extra1;
  const void* extra2;
  const void* extra3;
  ViewNode* next;
};

struct ScrollableViewArea {
  int x0, y0, x1, y1;  // visible rectangle in sheet coordinates, without sliders
  int background;
  int frame;
  int content_width, content_height;
  int scroll_x, scroll_y;  // remembered position
  int area = -1;           // platform handle; -1 free; VIEW_SLOT_RESERVED
  int vslider, hslider;    // 0 = none
  int activity;            // drawn only while exactly 1
  int hover_key_exit, hover_right_exit;
  int* hover_wake;
  int watch_set;
  int watch_x0, watch_y0, watch_x1, watch_y1;
  int esc_value;
  int* esc_target;
  int enter_value;
  int* enter_target;
  int help_value;
  int* help_target;
  ViewNode* first;
  ViewNode* last;
};

extern ScrollableViewArea (&g_view_areas)[VIEW_MAX_AREAS];
// UseSheetBreakShortKey, -OkShortKey, -HelpShortKey, -JumpShortKey.
extern int (&g_view_shortcut_keys)[4];

// Areas.
int View_Create_Area(int x0, int y0, int x1, int y1, int hslider, int vslider);
int View_Reserve_Area(void);
void View_Place_Area(int view, int x0, int y0, int x1, int y1, int hslider, int vslider);
void View_Reshape_Area(int view, int sx0, int sy0, int sx1, int sy1);
void View_Clear(int view);
void View_Close(int view);
void View_Close_All(void);
// Back to the start: every view closed, the shortcut settings read again and
// the default background found again at the next creation.
void View_Reset(void);
void View_Update(int view);
void View_Set_Activity(int view, int state);
void View_Set_Background(int view, int colour);
int View_Get_Background(int view);
void View_Set_Frame(int view, int flag);
void View_Set_Hover_Key_Exit(int view, int flag);
void View_Set_Hover_Right_Exit(int view, int flag);
void View_Set_Hover_Wake_Flag(int view, int* flag);
void View_Set_Watch_Rect(int view, int x0, int y0, int x1, int y1);
void View_Bind_Escape_Key(int view, int value, int* target);
void View_Bind_Enter_Key(int view, int value, int* target);
void View_Bind_Help_Key(int view, int value, int* target);
void View_Truncate_At_Marker(int view, int key);
// Frees a node list (what the nodes own, not the caller's data).
void View_Free_Nodes(ViewNode* first);

// Geometry and scrolling.
void View_Get_Size(int view, int* w, int* h);
void View_Get_Content_Size(int view, int* w, int* h);
void View_Get_Screen_Origin(int view, int* x, int* y);
void View_Get_Scroll_Origin(int view, int* x, int* y);
void View_Save_Scroll(int view);
void View_Set_Scroll_Fraction(int view, double fx, double fy);
void View_Get_Scroll_Fraction(int view, double* fx, double* fy);
void View_Scroll_By(int view, int* dx, int* dy);
void View_Scroll_Into_View(int view, int x0, int y0, int x1, int y1);
int View_Text_Extent(const char* text, int n);

// Adders (content coordinates); several return the bottom of the row added.
int View_Add_Text(int view, int x, int y, const char* text, int font, int colour, int align);
int View_Add_Rotated_Text(int view, int x, int y, const char* text, int font, int colour, int degrees);
int View_Add_Line(int view, int x0, int y0, int x1, int y1, int colour);
int View_Add_Picture(int view, const char* bitmap_file, int x0, int y0, int x1, int y1, int key_colour);
int View_Add_Draw_Callback(int view, int x0, int y0, int x1, int y1, void* user, ViewDrawFn callback);
int View_Add_Bit_Pattern(int view, int x, int y, const ViewBitPattern* pattern, int colour);
int View_Add_Box(int view, int x0, int y0, int x1, int y1, int colour);
int View_Add_Tree_Image(int view, const TreeViewImage* icon, int x0, int y0, int x1, int y1, int colour);
int View_Add_Check_Box(int view, int x, int y, const char* label, int font, int colour, int* state, int* active);
int View_Add_Option(int view, int x, int y, const char* label, int font, int colour, int value, int* variable,
                    int* active);
int View_Add_Option_Text(int view, int x, int y, const char* text, int font, int colour, int align,
                         int highlight_colour, int value, int* variable);
int View_Add_Float_Field(int view, int x, int y, double* value, const char* format, int font, int colour,
                         int* active);
int View_Add_Text_Field(int view, int x, int y, char* buffer, int font, int colour, int* active);
int View_Add_Choice_List(int view, int x, int y, const ViewChoiceEntry* entries, int font, int width_in_characters,
                         int count, int* index, int* active);
int View_Add_Picture_Choice(int view, int x, int y, const char* bitmap_file, int cell_width, int cell_height,
                            int count, int aux, int* index, int* active);
int View_Add_Bitmap_Button(int view, int x, int y, int w, int h, const char* bitmap_file, int row_y, int key_colour,
                           int cursor, const char* hint, int value, int* target, int* active);
int View_Add_Click_Area(int view, int x0, int y0, int x1, int y1, int value, int* target);
int View_Add_Marker(int view, int key);

// Setters on the node added last (nothing for another kind).
void View_Pin_Last_Picture(int view);
void View_Set_Toggle_Images(int view, const TreeViewImage* on_icon, const TreeViewImage* off_icon);
void View_Set_Click_Cursor(int view, int cursor);
void View_Set_Click_Hint(int view, const char* text, int font, int colour, int align);
void View_Limit_Text_Field(int view, int n);
// The last text field takes up to capacity characters (its buffer holds
// capacity + 1 bytes), however long its text is now: a text is held without
// trailing blanks and still lengthened up to its capacity.
void View_Set_Text_Field_Capacity(int view, int capacity);
void View_Set_Inactive_Text(int view, const char* text);
void View_Set_Change_Callback(int view, ViewChangeFn callback);
// The last number field is a count that shapes the page (rows, combinations,
// stiffeners): a change of it ends the run of fields that Return moves
// through, so that the page is built again at once with the new fields.
void View_Set_Shapes_Page(int view);

// Drawing (view_draw.cpp).
int View_Area_Draw_Callback(int unused, int scroll_x, int scroll_y, int sx0, int sy0, int sx1, int sy1, void* area);
void View_Draw_Nodes(int scroll_x, int scroll_y, int sx0, int sy0, int sx1, int sy1, ScrollableViewArea* area);
// The dotted frame of fields and lists (solid lines again afterwards).
void View_Dotted_Frame(int x0, int y0, int x1, int y1, int colour);
// The built-in marks, two bytes a row.
extern const unsigned char g_view_mark_check_on[26];
extern const unsigned char g_view_mark_check_off[26];
extern const unsigned char g_view_mark_option_on[24];
extern const unsigned char g_view_mark_option_off[24];
extern const unsigned char g_view_mark_drop_down[26];

// Drop-down lists (view_popup.cpp): the node's index is set on Enter (result
// 1) or by a click on an entry (result 0); any other key leaves it (0).
int Choice_Popup_Run(int x, int y, ViewNode* node);
int Picture_Popup_Run(int view_top, int view_bottom, int x, int y, ViewNode* node);

// ---------------------------------------------------------------------------
// The multi-line text editor node (view_editor.cpp). It edits the caller's
// buffer (capacity + 1 bytes) in place; texts keep their final newline, the
// caret never passes it.

struct ViewTextEditorState {
  int starts_capacity;
  int line_count;  // line starts plus the final entry at the text's end
  int caret_x, caret_y;  // caret_x 0: no caret drawn
  int x0, y0, x1, y1;    // on the screen while open
  int font;              // 0: fixed 8-px characters
  int background;
  int colour;
  int capacity;
  int length;
  int visible_lines;
  int first_line;
  char** starts;
  char* caret;
  char* text;
  char* sel_start;
  char* sel_end;
  ViewNode* node;
};

int View_Add_Text_Editor(int view, int x0, int y0, int x1, int y1, char* buffer, int capacity, int text_colour,
                         int background_colour, int frame, int* active);
void View_Set_Editor_Font(int view, int font);
// Wraps the text into lines and draws them inside the rectangle (screen).
void Editor_Layout_Draw(ViewNode* node, int x0, int y0, int x1, int y1);
void Editor_Draw_Caret(ViewTextEditorState* st);
// Width of the first n characters of a line in the editor's font.
int Editor_Text_Width(const ViewTextEditorState* st, const char* text, int n);
// The editing loop after a click into the editor, until a click outside; the
// view's screen rectangle and scroll position. 1 when the text changed.
int Editor_Run(ViewNode* node, ScrollableViewArea* view, int vx0, int vy0, int vx1, int vy1, int sx, int sy);
// The special-characters menu's choice: 10 after an insertion.
int Editor_Insert_Special_Character(void);
// Frees a node's editor state with its line starts.
void Editor_Free_State(const void* state);
// The editor open now, or null.
ViewTextEditorState* Editor_Open_State(void);
// Back to the start: no editor open (the views own the editors' states).
void View_Editor_Reset(void);

// ---------------------------------------------------------------------------
// Events (view_event.cpp). After the view's escape code came from the sheet:
// 1 when a bound value or the display changed and the page should take the
// data, 0 otherwise.
int View_Handle_Event(int view);
// The hover wait alone.
void View_Wait_Hover(int view);
// A text with lines split at newlines shows by the mouse; a null text or
// first_line 0 hides the box shown.
void View_Hint_Box(const char* text, int first_line);
// The lines of a hint or tool tip (split at newlines) and the widest of them
// in raster font 4096.
std::vector<std::string> View_Text_Lines(const char* text, int* widest);
// Saves the screen under the box, fills it white, frames it black and writes
// line k (from 0) at (x0 + 5, y0 + (first_line + k) * RFONT_HEIGHT) in font 4096.
void View_Text_Box(int x0, int y0, int x1, int y1, const std::vector<std::string>& lines, int first_line);

// Appends a new node of that kind to the view (which must be in use).
ViewNode* View_Append_Node(int view, int kind);
