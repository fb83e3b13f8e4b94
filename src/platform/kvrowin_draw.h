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

// ---------------------------------------------------------------------------
// Raster fonts. Pop_RFont(font) makes a font current and keeps the previous one,
// Push_RFont() returns to it (the names are the reverse of their usual sense).

inline constexpr int RFONT_FIXED = 0;
inline constexpr int RFONT_NORMAL = 4096;
inline constexpr int RFONT_LARGE = 4097;
inline constexpr int RFONT_SMALL = 4098;
inline constexpr int RFONT_EDITOR = 4099;

extern int RFONT_HEIGHT;
extern int RFONT_WIDTH;
extern int RFONT_SPACE;

void Init_RFont(void);
void Pop_RFont(int font);
void Pop_RFont(void);
void Push_RFont(void);
void Push_RFont(int font);
// The raster font in force.
int Platform_Current_RFont(void);
// Extent box of the first length bytes of a text (length < 0: all) relative to
// the origin on the baseline: x0 = 0, x1 = advance sum, y0 = -ascent, y1 = descent.
void pxQTxX(const char* text, int length, int* x0, int* y0, int* x1, int* y1);
