#pragma once
// Sketches in model units on the screen: one module-wide world-to-pixel
// transform (origin, rotation, a scale per axis), shapes, fill patterns,
// dimension lines and texts at world points; a few pixel helpers, the two
// picture menus, the preview button and the lightening of colours.

// Back to the start: no transform (scale 1), lines of width 1, solid, and
// the picture menus' pointer places forgotten.
void World_Reset(void);
// The picture menus' part of it (ui_world_menus.cpp).
void World_Menus_Reset(void);

// Transform. The y scale is normally negative so that world y points up.
void World_Set_Transform(double x0, double y0, double angle, double sx, double sy);
double World_Scale_X(void);
double World_Scale_Y(void);
void World_To_Pixel(double* x, double* y);
// Both given: a point; only x (or y): a length times sx (or sy).
void World_To_Pixel_Opt(double* x, double* y);
void Pixel_To_World(double* x, double* y);
double World_Pixel_Distance(double wx, double wy, double px, double py);

// Line settings (width 0 draws no lines) and the user fill patterns.
void World_Set_Line_Width(int w);
int World_Get_Line_Width(void);
void World_Set_Line_Style(int style);
int World_Get_Line_Style(void);
void World_Pattern_Dots(void);
void World_Pattern_Gravel(void);
void World_Pattern_Stripes(void);

// Shapes in world coordinates.
void World_Line(double x1, double y1, double x2, double y2);
void World_Dot(double x, double y);
void World_Bar(const unsigned short* pattern, double x1, double y1, double x2, double y2, double width);
void World_Triangle(double x1, double y1, double x2, double y2, double x3, double y3);
void World_Rectangle(double xc, double yc, double w, double h);
void World_Fill_Rect(double x1, double y1, double x2, double y2);
void World_Fill_Rect_Centred(double xc, double yc, double w, double h);
void World_Erase_Rect(double x1, double y1, double x2, double y2);
void World_Circle(double xc, double yc, double r);
void World_Disc(double xc, double yc, double r);
void World_Polygon(int n, const double x[], const double y[]);
void World_Fill_Polygon(int n, const double x[], const double y[]);
void World_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int filled);
void World_Axis_Cross(double x, double y, const char* label1, const char* label2, double end_x, double end_y,
                      double angle, double scale);
void World_Axis_Cross_2(double x, double y, const char* label1, const char* label2, int a, int b, double end_x,
                        double end_y, double angle, double scale);

// Dimension lines: mode 0 takes the y values as pixels, 1 the x values,
// others world points; offset in pixels.
void World_Dimension(int mode, double x1, double y1, double x2, double y2, const char* text, const char* small_text,
                     double offset);
// The distance (world units taken as metres) written in centimetres below
// 1 m, else in metres, with a small "5" for a half centimetre.
void World_Dimension_Cm(int mode, double x1, double y1, double x2, double y2, double offset);
// The texts World_Dimension_Cm writes; false when it writes nothing.
bool World_Dimension_Cm_Texts(double d, char main_text[32], char small_text[8]);

// Texts at world points (the font selected for the call only).
void World_Text(double x, double y, const char* text, int font, int bold);
void World_Text_Plain(double x, double y, const char* text, int font);
void World_Text_Bold(double x, double y, const char* text, int font);
void World_Text_Right(double x, double y, const char* text, int font);
void World_Text_Aligned(double x, double y, const char* text, int font, int vertical, int horizontal);

// Pixel helpers.
void Px_Fill_Rect_Colour(int x1, int y1, int x2, int y2, int colour);
void Px_Erase_Text_Field(int x, int y, double chars);
void Px_Text(int x, int y, const char* text, int font, int colour);
void Px_Text_State(int x, int y, const char* text, int font, int state);
int Label_Width_In_Font(const char* text, int font);

struct BitSet {
  int n;
  int arg;
  int reserved;
  unsigned char* bytes;
};
// {n, arg, 0, ceil(n/8) zeroed bytes}; the bytes are freed with Free_Block.
void Bit_Set_Init(BitSet* set, int n, int arg);

// Picture menus over one bitmap of n cells w x h side by side: the chosen
// number 1..n, -1 for the code n + 1, else the sheet's code (99 outside).
int Picture_Menu_Row(int x, int y, int x0, int y0, const char* title, int w, int h, int n, const char* const comments[],
                     const char* picture);
int Picture_Menu_Column(int x, int y, int x0, int y0, const char* title, int w, int h, int n,
                        const char* const comments[], const char* picture);
// The last pointer position used inside the row (0) or column (1) menu,
// relative to the menu; 0, 0 when not yet set.
void Picture_Menu_Last_Position(int column, int* x, int* y);
// The sheet rectangle a row menu takes (before fitting to the screen).
void Picture_Menu_Row_Frame(int x0, int y0, const char* title, int w, int h, int n, int* x1, int* y1);

// The "optische Kontrolle" button on the current sheet; its handle.
int Add_Preview_Button(int x, int y, int code);

// Lightening in HSL space by percent (in place, channels 0..255).
void Rgb_Lighten(int* r, int* g, int* b, double percent);
int Colour_Lighten(int colour, double percent);

// The zoom of a menu opening: seven outlines from the start to the end
// rectangle, each drawn in exclusive-or and drawn again to erase it.
void Zoom_Rect_Animation(int sx0, int sy0, int sx1, int sy1, int ex0, int ey0, int ex1, int ey1);
