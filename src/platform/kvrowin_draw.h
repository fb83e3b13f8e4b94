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
// background, -2/-3/-15 panel edges, -6/-9 field texts, -13 the accent of
// what is selected, -30 menu colour); an unknown number gives the background.
int GetQVXColor(int which);
// The red, green and blue parts of a colour index; 0 when it is no colour.
int Platform_Colour_Rgb(int index, int* r, int* g, int* b);
// The same for the callers of the windowing library (0, 0, 0 for no colour).
void pxQCR(int colour, int* r, int* g, int* b);

extern int BLACK_CI;
extern int WHITE_CI;
extern int BUTTON_CI;
inline constexpr int QVX_COLOUR_MENU = -30;
inline constexpr int QVX_COLOUR_ACCENT = -13;

// ---------------------------------------------------------------------------
// Raster fonts. Pop_RFont(font) makes a font current and keeps the previous one,
// Push_RFont() returns to it (the names are the reverse of their usual sense).

inline constexpr int RFONT_FIXED = 0;
inline constexpr int RFONT_NORMAL = 4096;
inline constexpr int RFONT_LARGE = 4097;
inline constexpr int RFONT_SMALL = 4098;
inline constexpr int RFONT_EDITOR = 4099;

extern int& RFONT_HEIGHT;
extern int& RFONT_WIDTH;
extern int& RFONT_SPACE;

void Init_RFont(void);
void Pop_RFont(int font);
void Pop_RFont(void);
void Push_RFont(void);
void Push_RFont(int font);
// Selects a raster font without keeping the previous one.
void Set_RFont(int font);
void pxSFnt(int font);
// The raster font in force.
int Platform_Current_RFont(void);
// Extent box of the first length bytes of a text (length < 0: all) relative to
// the origin on the baseline: x0 = 0, x1 = advance sum, y0 = -ascent, y1 = descent.
void pxQTxX(const char* text, int length, int* x0, int* y0, int* x1, int* y1);

// ---------------------------------------------------------------------------
// Pixel drawing. Screen pixels, origin top left, y downwards; rectangles
// include both corners and may be given in any corner order. Everything clips
// to the framebuffer and the viewport. Headless the pixels go into an
// in-memory framebuffer of NPIXEL_X x NPIXEL_Y.

// Sets up graphics: the screen size from JOINTCALC_SCREEN=WxH (else 1280 x 1024,
// 800 x 600 for grview), cleared to the background. Exit frees it; both are
// safe in any order and more than once.
void Init_Grafik_Mode(void);
void Exit_Grafik_Mode(void);

// Drawing colour of the later calls; a negative colour draws nothing.
void pxFgc(int colour);
int pxQFgc(void);
void pxQFgc(int* colour);

// Line styles of pxSLn.
inline constexpr int PX_LINE_SOLID = 0;
inline constexpr int PX_LINE_DOTTED = 1;         // 1 on, 1 off
inline constexpr int PX_LINE_DASH_DOT = 2;       // 6 on, 2 off, 1 on, 2 off
inline constexpr int PX_LINE_CENTRE = 3;         // 10 on, 2 off, 2 on, 2 off
inline constexpr int PX_LINE_DASHED = 4;         // 4 on, 3 off
inline constexpr int PX_LINE_DASH_DOT_DOT = 5;   // 6 on, 2 off, 1 on, 2 off, 1 on, 2 off
// The pattern runs on along consecutive lines; setting a style starts it anew.
void pxSLn(int style);
// A user pattern of 32 pixels, bit 31 first, until the next pxSLn.
void pxSULn(unsigned int pattern);

// A 1-px line in the drawing colour and line style, both ends drawn.
void pxLine(int x0, int y0, int x1, int y1);
// A line of the given width in the drawing colour and line style.
void pxTkLn(int x0, int y0, int x1, int y1, int width);
// A filled rectangle in the fill pattern.
void pxRect(int x0, int y0, int x1, int y1);
// Fills the closed polygon of n points (even-odd, boundary included); fewer
// than 3 points draw the points.
void pxFill(int n, const int* xs, const int* ys);
void pxTri(int x0, int y0, int x1, int y1, int x2, int y2);
// A circle outline.
void pxCrcl(int x, int y, int r);
// An elliptic arc of radii rx, ry about (cx, cy) from the ray towards (ax, ay)
// to the ray towards (bx, by); dir 1 counter-clockwise on the screen, else
// clockwise.
void pxArc(int rx, int ry, int cx, int cy, int ax, int ay, int bx, int by, int dir);
void pxDot(int x, int y);
// A 1-bit mask over the rectangle, most significant bit leftmost: set bits
// painted, clear bits left.
void pxMask(int x0, int y0, int x1, int y1, const unsigned char* rows, int bytes_per_row);
// A fill pattern of 16 rows of 16 bits (bit 15 leftmost) anchored to the
// screen; pxSFA returns to the solid fill.
void pxSUFA(const unsigned short rows[16]);
void pxSFA(void);
// Drawing mode: 0 normal, 3 exclusive-or of the RGB values.
void pxSBop(int mode);
// Buffered drawing: -1 starts it; returns the previous state, which a later
// call restores (flushing when buffering ends). Headless nothing is deferred.
int pxBuff(int state);
void pxFlsh(void);
// The clip viewport (the whole screen initially).
void pxView(int x0, int y0, int x1, int y1);
void pxQVwp(int* x0, int* y0, int* x1, int* y1);

// Raster text in the current font and drawing colour: x the left edge of the
// first character, y the baseline; length bytes (the three-argument form and a
// negative length: the whole text).
void pxText(int x, int y, const char* text, int length);
void pxText(int x, int y, const char* text);
// Text laid out in the box. Flags: 0x01 left, 0x02 centred, 0x04 right (none:
// left); 0x08 top, 0x10 middle, 0x20 baseline on the bottom edge (none: top);
// 0xC0 wrap at blanks inside the box and clip to it, except in a point box
// (x0 = x1), which never wraps or clips. "\n" breaks lines. 0x100, 0x200
// and 0x400 turn one line about (x0, y0) by 90, 180 and 270 degrees
// counter-clockwise (90: it reads upwards, 270: downwards).
void pxBTxt(int x0, int y0, int x1, int y1, const char* text, int length, int flags);
// As pxBTxt in the point box (x, y, x, y) with the mode as flags.
void pxRTxt(int x, int y, const char* text, int length, int mode);

// ---------------------------------------------------------------------------
// Bitmaps: uncompressed BMP files (1, 4, 8, 24 or 32 bit). A relative name is
// looked for in the current folder, then in EXEC, then in DATA. The key colour
// is r, g, b when all three are >= 0, else the colour index key_index when
// >= 0, else the picture's top-left pixel. Modes 0 and 201 copy 1:1 from the
// top left of the source, clipped to the destination; 210 scales the source to
// fit the destination keeping its aspect ratio, centred. A missing or
// unreadable file draws nothing and is logged once (BITMAP-MISSING).

void pxDrawDIB(const char* file, int x0, int y0, int x1, int y1);
void pxDrawTransparentDIB(const char* file, int x0, int y0, int x1, int y1, int mode, int key_index, int r,
                          int g, int b);
// The source rectangle: inclusive corners when sx1 >= sx0 and sy1 >= sy0; a
// positive sx1 < sx0 (sy1 < sy0) is a width (height); -1 is as wide (high) as
// the destination.
void pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1, int sy1, int dx0, int dy0,
                                 int dx1, int dy1, int mode, int key_index, int r, int g, int b);
// The vector picture "name.RPC"; none are shipped: logged, 0.
int Draw_RPC_File(const char* name, int a, int b);

// ---------------------------------------------------------------------------
// Screen saves. Saves form a stack; a restore with a rectangle puts back and
// drops the newest save of exactly that rectangle, one without arguments the
// newest save of all; nothing when there is none.
int Save_Screen_Rectangle(int x0, int y0, int x1, int y1);
void Restore_Screen_Rectangle(int x0, int y0, int x1, int y1);
void Restore_Screen_Rectangle(void);
// A save buffer held by the caller: its size in bytes, save, restore.
int pxQSvR(int x0, int y0, int x1, int y1);
void pxSvRc(int x0, int y0, int x1, int y1, void* buffer);
void pxStRc(int x0, int y0, int x1, int y1, const void* buffer);

// ---------------------------------------------------------------------------
// Graphic text: scalable, turnable text; its settings are separate from the
// raster font.

// Character expansion (widths times the factor), letter spacing (a fraction of
// the character height), character height in pixels.
void pxExpF(double factor);
void pxSpac(double spacing);
void pxChH(double height);
// Text direction in radians in screen coordinates (x right, y down); a text
// that would run leftwards is turned half round, so it always reads from the
// left.
void pxOrnt(double angle);
// Extent of a text in the current settings.
void pxQGTX(const char* text, int length, double* width, double* height);
// Writes the text turned by the direction, placed at the box point chosen by
// the flags of pxBTxt (no wrapping).
void pxGBTt(int x0, int y0, int x1, int y1, const char* text, int length, int flags);
