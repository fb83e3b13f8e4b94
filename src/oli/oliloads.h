#pragma once
// Load symbols and small support symbols of the printout's structural
// sketches. Coordinates, ordinates and load values are model units of the
// open graphic block; sizes marked "cm" are paper centimetres. With filling
// disabled the filled shapes are left out and every fill record reads 0.
// Texts may be null.

// A band of arrows of length q between the base line P1-P2 and a top line q
// above it, five arrows per paper centimetre of x extent (at least three);
// the label sits on a blank box in the middle of the band. Nothing for a
// vertical member.
void Oli_Draw_Constant_Load(double x1, double y1, double x2, double y2, double q, double height_cm,
                            const char* label);
// The same with arrow lengths running from q1 to q2, one arrow per two paper
// centimetres.
void Oli_Draw_Trapezoid_Load(double x1, double y1, double x2, double y2, double q1, double q2, double height_cm,
                             const char* label);

// Rows of open arrows for a load running linearly from value 1 at P1 to
// value 2 at P2, without a group bracket of their own: along the line (the
// arrows point the way of the value's sign), horizontal, vertical and normal
// to the line (the arrows come from a second line value units away).
void Oli_Draw_Load_Arrows_Along(double x1, double y1, double x2, double y2, double value1, double value2);
void Oli_Draw_Load_Arrows_Horizontal(double x1, double y1, double x2, double y2, double value1, double value2);
void Oli_Draw_Load_Arrows_Vertical(double x1, double y1, double x2, double y2, double value1, double value2);
void Oli_Draw_Load_Arrows_Normal(double x1, double y1, double x2, double y2, double value1, double value2);

// Level markers: a triangle with its tip on (x, y) and its base above it on
// paper, mirrored with the block's axis directions; s scales every size
// (given in cm for s = 1). The line marker adds a horizontal line of the
// length (in the units of the symbol size) and a second text beside it.
void Oli_Draw_Level_Line_Marker(double x, double y, double length, const char* text1, const char* text2,
                                int fill_pattern, double s);
void Oli_Draw_Level_Marker(double x, double y, const char* text, int filled, double s);
// Filled marker with two bars under its tip.
void Oli_Draw_Level_Marker_Barred(double x, double y, const char* text, double s);
// Support triangle with its tip at (x, y), turned clockwise by the angle in
// degrees, with an optional base line and a small circle at the tip.
void Oli_Draw_Hinge_Triangle(double x, double y, double angle_deg, int fill_pattern, int with_circle,
                             int with_base_line, double s);
// Base line with six slanted hatch strokes, turned clockwise by the angle.
void Oli_Draw_Hatched_Base(double x, double y, double angle_deg, double s);
