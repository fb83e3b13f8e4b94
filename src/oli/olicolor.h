#pragma once
// Colours of the printout's drawings: the current line and fill colour with a
// lightness change (HSL model), the plot palette of 30 slots and the pen roles
// the part drawings read, and the style bracket. Colour records are written
// only while the colour-record switch of the graphic writer is on.

// r | g << 8 | b << 16.
int Color_Pack_Rgb(int r, int g, int b);
void Color_Unpack_Rgb(int packed, int* r, int* g, int* b);
// The colour with its lightness changed by percent, each component 0..255.
void Color_Adjust_Lightness(int r, int g, int b, double percent, int* out_r, int* out_g, int* out_b);
// The platform colour index nearest to the packed colour with its lightness
// raised (lowered) by percent.
int Color_Lighten(int packed, double percent);
int Color_Darken(int packed, double percent);

int Oli_Set_Line_Color(int packed);
int Oli_Set_Line_Color_Rgb(int r, int g, int b);
int Oli_Set_Line_Lightness(double percent);
int Oli_Set_Fill_Color(int packed);
int Oli_Set_Fill_Color_Rgb(int r, int g, int b);
int Oli_Set_Fill_Lightness(double percent);

int Oli_Open_Style_Bracket(void);
int Oli_Mark_Style_Fill_Part(void);
int Oli_Close_Style_Bracket(void);
int Oli_Write_Style_Bracket(int value, int pattern);

struct PlotPaletteSlot {
  int r, g, b;  // set when none is negative
};
inline constexpr int PLOT_PALETTE_SLOTS = 30;
inline constexpr int PLOT_PEN_ROLES = 28;
extern PlotPaletteSlot g_plot_palette[PLOT_PALETTE_SLOTS];
extern int g_plot_pen_roles[PLOT_PEN_ROLES];

void Plot_Reset_Palette(void);
void Plot_Set_Pen_Role_Pair(int a, int b);
// 0 and the slot's colour; 1 and (0, 0, 0) for a slot outside 0..29 or unset.
int Plot_Get_Palette_Color(int slot, int* r, int* g, int* b);
// The slot's colour as line colour; nothing for an unusable slot.
int Plot_Use_Palette_Color(int slot);
// The same record gathered into a line of the printout's stream.
class TextLine;
void Plot_Use_Palette_Color_Into(TextLine* line, int slot);
