#pragma once
// The form kit: pages and dialogs name a target view with Form_Begin and then
// add labels, fields, buttons and drawings by position only; the kit's pen
// supplies view, font word and colours. Label and field calls return the
// width they occupy so that a line is laid out by adding widths. With no
// current view every call adds nothing and returns 0.
//
// Fields bind the caller's variables in its own units: ints are edited
// through a double shadow, doubles may be shown times a display factor; the
// dialog runner resolves these bindings when its dialog ends.

// Back to the start: no dialog open, no binding, no registered area, the
// pen, the world transform and the progress box as at the program's start,
// and the runners' centres forgotten.
void Form_Kit_Reset(void);

// ---------------------------------------------------------------------------
// Pen.

inline constexpr int FORM_FONT_NORMAL = 4096;
inline constexpr int FORM_FONT_SMALL = 4098;
inline constexpr int FORM_BOLD = 0x10000;
inline constexpr int FORM_SHADOW = 0x20000;
inline constexpr int FORM_STYLE_BITS = 0x70000;
// What Form_Get_Bound_Int answers for a variable without a binding.
inline constexpr int FORM_UNBOUND = -99999999;

void Form_Begin(int view);
int Form_Get_View(void);
void Form_Set_Font(int font);
int Form_Get_Font(void);
void Form_Set_Text_Colour(int colour);
int Form_Get_Text_Colour(void);
void Form_Set_Fill_Colour(int colour);
int Form_Get_Fill_Colour(void);
// -1 returns to the automatic light grey.
void Form_Set_Highlight_Colour(int colour);
// Width in the raster font selected now; markup sequences count only their
// bold or coloured word.
int Form_Text_Width(const char* text);
int Form_Label_Width(const char* text, int font);
// The colour of grey (inactive) elements.
int Form_Inactive_Colour(void);

// Labels; `active` null or pointing to nonzero draws in the text colour,
// else in the inactive grey.
int Form_Text(int x, int y, const char* text, const int* active);
int Form_Text_Printf(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// anchor 0: base line y + 9, 4: y + 5, else y; align 1 right, 4 centred.
int Form_Label(int x, int y, const char* text, int anchor, int align, const int* active);
int Form_Heading(int x, int y, const char* text, const int* active);
int Form_Heading_Printf(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Form_Small_Text(int x, int y, const char* text, const int* active);
int Form_Small_Heading(int x, int y, const char* text, const int* active);
int Form_Text_Centred(int y, const char* text, const int* active);
int Form_Label_Centred(int y, const char* text, const int* active);
int Form_Link(int x, int y, const char* text, int value, int* target, const int* active);
int Form_Label_Index(int x, int y, const char* text, const char* index, const int* active);
int Form_Label_Index_Bold(int x, int y, const char* text, const char* index, const int* active);
int Form_Label_Index_Aligned(int x, int y, const char* text, const char* index, int anchor, int align,
                             const int* active);
int Form_Label_Index_Exponent(int x, int y, const char* text, const char* index, const char* exponent,
                              const int* active);
int Form_Underlined_Label(int x, int y, const char* text, const int* active);
int Form_Boxed_Label(int x, int y, const char* text, const int* active);
int Form_Boxed_Heading(int x, int y, const char* text, const int* active);
// The same without the test for a current view, with the activity as value.
int Form_Label_At(int x, int y, const char* text, int anchor, int align, int active);
int Form_Label_Centred_At(int x, int y, const char* text, int active);
int Form_Link_At(int x, int y, const char* text, int value, int* target, int active);
int Form_Label_Index_At(int x, int y, const char* text, const char* index, int active);
int Form_Label_Index_Aligned_At(int x, int y, const char* text, const char* index, int anchor, int align,
                                int active);

// ---------------------------------------------------------------------------
// World drawing into the current view: world coordinates mapped by the
// kit's transform (default: world = view pixels).

void Form_Set_Transform(double origin_x, double origin_y, double angle, double scale);
double Form_Get_Scale(void);
// Lines are added only while the switch is 1.
void Form_Set_Line_Switch(int on);
void Form_World_To_View(double* x, double* y);
void Form_View_To_World(double* x, double* y);
double Form_World_Distance(double x1, double y1, double x2, double y2);
void Form_World_Line(double x1, double y1, double x2, double y2);
void Form_World_Rectangle(double x1, double y1, double x2, double y2);
void Form_World_Box(double x1, double y1, double x2, double y2);
void Form_World_Circle(double cx, double cy, double r);
void Form_World_Arc(double cx, double cy, double r, double a0, double a1);
void Form_World_Polygon_Outline(int n, const double x[], const double y[]);
void Form_World_Filled_Circle(double cx, double cy, double r);
void Form_World_Filled_Polygon(int n, const double x[], const double y[]);
// mode 0: the y values are view pixels, 1: the x values, 3: both.
void Form_World_Dimension(int mode, double x1, double y1, double x2, double y2, double extension);

// ---------------------------------------------------------------------------
// Bound fields. `state`: 1 editable, -1 display, other values grey.

int Form_Text_Field(int x, int y, char* buffer, int unused, int* state);
// The buffer must hold length + 1 bytes.
int Form_Text_Field_Padded(int x, int y, char* buffer, int length, int* state);
int Form_Text_Field_Limited(int x, int y, char* buffer, int length, int limit, int* state);
int Form_Option(int x, int y, const char* label, int value, int* variable, int* state);
int Form_Check_Box(int x, int y, const char* label, int* variable, int* state);
// texts: count char arrays of `stride` bytes each.
int Form_Choice_Width(const char* texts, int stride, int count, int font);
int Form_Choice_List(int x, int y, const char* texts, const int* colours, int stride, int count, int* index,
                     int* state);
int Form_Float_Field(int x, int y, double* value, int width, int decimals, int* state);
int Form_Float_Field_Coloured(int x, int y, double* value, int width, int decimals, int colour, int* state);
int Form_Float_Field_Scaled(int x, int y, double* value, double factor, int width, int decimals, int* state);
int Form_Float_Field_In_Range(int x, int y, double* value, double factor, int width, int decimals, double minimum,
                              double maximum, const char* name, int* state);
int Form_Labelled_Float_Field(int x, int y, const char* label, double* value, int width, int decimals,
                              const char* unit, int* state);
int Form_Labelled_Float_Field_Scaled(int x, int y, const char* label, const char* index, double* value,
                                     double factor, int width, int decimals, const char* unit, int* state);
int Form_Int_Field(int x, int y, int* value, int width, int* state);
int Form_Int_Field_Limited(int x, int y, int* value, int width, int minimum, int maximum, int* state);
void Form_Set_Bound_Int(int* variable, int value);
int Form_Get_Bound_Int(int* variable);
int Form_Density_Field(int x, int y, double* value, int* state);
void Form_Clamp_To_Limits(double* variable);
double* Form_Int_Shadow(int* variable);

// ---------------------------------------------------------------------------
// Buttons, hover looks and tooltips.

void Form_Register_Area(int area, int view, int x0, int y0, int x1, int y1, int* dx, int* dy);
void Form_Unregister_Area(void);
void Form_Hover_Pause(int on);
// The idle routine (installed by the first registered area).
int Form_Hover_Tick(void);
int Form_Picture_Button(int view, double x, double y, double height, double width, int anchor, int align,
                        const char* picture, const char* inactive_picture, int key_colour, int value, int* target,
                        int* active);
int Form_Picture_Option(int view, double x, double y, int value, int* variable, const char* selected,
                        const char* unselected, const char* selected_inactive, const char* unselected_inactive,
                        int* active);
int Form_Picture_Check_Box(int view, double x, double y, int* variable, const char* on, const char* off,
                           const char* on_inactive, const char* off_inactive, int* active);
int Form_Hover_Picture_Button(int view, double x, double y, double height, double width, int anchor, int align,
                              const char* picture, const char* inactive_picture, int key_colour, int value,
                              int* target, int* active, const char* hover_picture,
                              const char* inactive_hover_picture);
int Form_Hover_Text_Button(int view, double x, double y, double width, int anchor, int align, int text_colour,
                           int frame_colour, int unused, const char* label, int value, int* target, int* active);
int Form_Bitmap_Text_Button(int view, double x, double y, double width, int anchor, int align, const char* label,
                            int value, int* target, int* active);
// placement 0 above the element, else below; alignment 3 ends the box at the
// element's centre, else starts it there.
void Form_Tooltip(const char* text, int placement, int alignment);
int Form_Delete_Loads_Button(int x, int y, const char* hint, int value, int* target, int* active);
int Form_Import_Forces_Button(int x, int y, const char* label, int value, int* target, int* active);
int Form_Import_Loads_Button(int x, int y, const char* label, int value, int* target, int* active);
int Form_Explorer_Button(int x, int y, int value, int* target, int* active);

// ---------------------------------------------------------------------------
// The dialog runner.

struct FormDialog {
  int kind;
  int element_reserve;
  char title[100];
  int content_height, content_width;
  int top, bottom, left, right;
  int register_height;
  int register_member_width;
  char register_picture[100];
  char help_topic[52];
  void (*info)(char* buffer);
  void (*setup)(int x0, int y0, int x1, int y1);
  int (*code_handler)(int code);
  int (*accept_check)(void);
  int (*cancel_check)(void);
  int (*page_switch_check)(int old_page, int new_page);
  void (*pass)(int current_page);
  void (*end)(void);
  int page;
  int preset_code;
};

struct FormPage {
  int state;  // 1 shown, 0 register disabled, -2 hidden
  char caption_upper[51];
  char caption[53];
  int spare1, spare2;
  int area_x, area_y, area_width, area_height;
  int hslider, vslider;
  // In: a scroll request as fractions (negative leaves a direction alone);
  // out: where the user left the page, as fractions.
  double scroll_x, scroll_y;
  int table_row_size;
  int table_width;
  int table_x0, table_y0;
  int (*row_draw)(int one, int view, int x0, int y, void* row);
  void (*table_setup)(int table);
  void (*draw)(int view, int table);
  int (*leave_check)(int table);
};

void Form_Dialog_Init(FormDialog* d);
void Form_Pages_Init(int count, FormPage* pages);
int Form_Run_Dialog(FormDialog* d, FormPage* page);
int Form_Run_Register_Dialog(FormDialog* d, int count, FormPage* pages);
int Form_Run_Simple_Register_Dialog(int content_height, int content_width, const char* title, int count,
                                    FormPage* pages, void (*info)(char* buffer), const char* help_topic);
void Form_Set_Page_State(int page, int state);
int Form_Get_Page_State(int page);
void Form_Select_Page(int page);
int Form_Current_Page(void);
void Form_Set_Table_Drawn(int page, int flag);
void Form_Dialog_Origin(int* x0, int* y0);
void Form_Request_Cancel(void);
void Form_Request_Accept(void);
void Form_Request_Redraw(void);
void Form_Set_Mouse_To_Button(int on);
void Form_Mouse_To_Button_On(void);
void Form_Mouse_To_Button_Off(void);
int Form_Accept_All_Dialogs(void);
// The info line: frame kind >= 1 a sunken frame; -10000 for no background or
// no text colour.
void Draw_Framed_Text_Box(int x0, int y0, int x1, int y1, const char* text, int alignment, int frame_kind, int font,
                          int text_colour, int background_colour);
