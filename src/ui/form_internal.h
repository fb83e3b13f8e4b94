#pragma once
// The form kit's shared state, for its own files only.

#include "ui/form_kit.h"

struct FormKitState {
  int view = -1;
  int font = FORM_FONT_NORMAL;
  int text_colour = 0;
  int fill_colour = 0;
  int highlight_colour = -1;
  int last_x0 = 0, last_y0 = 0, last_x1 = 0, last_y1 = 0;
  int last_marker = 0;
  int area_handle = -1;
  int screen_x = -1000, screen_y = -1000;
  int* disp_x = nullptr;
  int* disp_y = nullptr;
  int tooltip_count = 0, hover_count = 0;
};
extern FormKitState g_form;

// Registered dialog page areas (the runner and Form_Register_Area).
inline constexpr int FORM_MAX_AREAS = 20;
struct FormArea {
  int area, view;
  int x0, y0, x1, y1;
  int* dx;
  int* dy;
};
int Form_Area_Count(void);
const FormArea* Form_Area_Of_View(int view);
// Removes the entry of that area handle (any position), stopping the hover
// routine when none is left.
void Form_Unregister_Area_Of(int area);
// Whether the hover routine is marked active (areas registered).
bool Form_Hover_Active(void);
// Puts back what the hover routine drew on the screen.
void Form_Hover_Hide(void);
// Forgets the page's hover items and tooltips (Form_Begin).
void Form_Hover_Reset(void);
// The parts of Form_Kit_Reset, each in the file of its state.
void Form_Hover_Fresh(void);
void Form_Dialog_Fresh(void);
void Form_Fields_Fresh(void);
void Form_World_Fresh(void);
void Form_Progress_Fresh(void);
// The filled polygons of a view are dropped when the view is drawn anew.
void Form_World_Forget_View(int view);

// The kit's constant activities for the view's elements.
extern int g_form_one;
extern int g_form_zero;

// Bindings, per open dialog level (1 ... 5; 0 = none).
inline constexpr int FORM_MAX_LEVELS = 5;
inline constexpr int FORM_MAX_BINDINGS = 99;
int Form_Binding_Level(void);
void Form_Push_Binding_Level(void);
void Form_Pop_Binding_Level(void);
// Divides the level's scaled variables back by their factors and drops them.
void Form_Resolve_Scales(int level);
// Writes the level's int shadows into the variables; drop removes them.
void Form_Write_Back_Ints(int level, bool drop);
void Form_Drop_Limits(int level);

// Record of the element added last (for a tooltip).
void Form_Set_Last(int x0, int y0, int x1, int y1, int marker);
int Form_Round(double v);
// Width of the text in the font word without its style bits.
int Form_Measured(const char* text, int font);
void Form_Add_Hover_Item(const char* normal, const char* hover, int x0, int y0, int x1, int y1, int key,
                         const char* text, int font, int tx, int ty, int colour);
