#pragma once
// Windowing library stand-in: pixel drawing, colours, raster fonts, bitmaps and screen saves.
// Included by kvrowin.h; include kvrowin.h, not this file.

// Colour indices: 0 to 255 a fixed palette (0 black, 1 blue, 2 green, 15 white);
// 0x01000000 | r << 16 | g << 8 | b the exact colour r, g, b. Negative values
// are not colours.
inline constexpr int QVX_EXACT_COLOUR = 0x01000000;

// The platform colour nearest to r, g, b: one stable index per triple.
int Nearest_RGB_Color(int r, int g, int b);
int Nearest_Color_Index(int r, int g, int b);
// A platform colour by number (-1 background of windows and sheets, -21 sketch
// background, -2/-3/-15 panel edges, -6/-9 field texts, -30 menu colour);
// an unknown number gives the background.
int GetQVXColor(int which);
// The red, green and blue parts of a colour index; 0 when it is no colour.
int Platform_Colour_Rgb(int index, int* r, int* g, int* b);

extern int BLACK_CI;
extern int WHITE_CI;
extern int BUTTON_CI;
inline constexpr int QVX_COLOUR_MENU = -30;
