#pragma once
// Composite drawing elements of the printout's sketches and detail drawings:
// the axis cross, arrows of several kinds, marker arrows and the double arrow
// with texts; the section cut line, the bolt symbols and the hatched strip.
// Each writes its records inside one group, so the caller's text angle and
// block rotation are unchanged afterwards. Coordinates and lengths are model
// units of the open graphic block unless "cm" (paper) is said. With filling
// disabled the filled shapes are left out and every fill record reads 0.
// Texts may be null (no text).

// Arrow styles of the arrows at a point, between points and of forces.
inline constexpr int OLI_ARROW_OPEN = 0;      // three lines from the tip
inline constexpr int OLI_ARROW_OUTLINED = 1;  // closed triangle outline
inline constexpr int OLI_ARROW_FILLED = 2;    // filled head
// Any other style draws no arrow, only the group records.

// Two perpendicular arrows of length_cm from (x, y), the first at angle
// (radians), with labels; a label's index after the subscript escape "╬\" is
// drawn as a subscript. Nothing at all while axis crosses are switched off.
void Oli_Draw_Axis_Cross(double x, double y, const char* label1, const char* label2, double length_cm,
                         double angle);
// Arrow of size_cm with a foot stroke and the text beyond the tip.
void Oli_Draw_Direction_Arrow(double x, double y, double size_cm, double angle, const char* text);
// Arrow ending at (x, y), pointing along angle.
void Oli_Draw_Arrow_At(double x, double y, double angle, double length, double head_length, double head_width,
                       int style);
// The same with a label beyond its tail (text height in cm).
void Oli_Draw_Force_Arrow(double x, double y, double angle, double length, double head_length, double head_width,
                          int style, double height, const char* label);
// Arrow from (x2, y2) to its tip at (x1, y1).
void Oli_Draw_Arrow_Between(double x1, double y1, double x2, double y2, double head_length, double head_width,
                            int style);
// Arc around (x, y) from angle start to end (radians) with an arrow on the
// tangent at its end; without a label only the arc.
void Oli_Draw_Moment_Arrow(double x, double y, double radius, double start, double end, double head_length,
                           double head_width, int style, double height, const char* label);
// Arrows with a filled head at (x, y) and the name beyond the tail.
void Oli_Draw_Marker_Arrow_Vertical(double x, double y, double length, const char* name);
void Oli_Draw_Marker_Arrow_Horizontal(double x, double y, double length, const char* name);
// Line with open heads at both ends, text 1 on its left; text 2 on its right,
// or in a gap in the middle of the line when text 1 is empty.
void Oli_Draw_Double_Arrow(double x1, double y1, double x2, double y2, const char* text1, const char* text2);

// Dash-dot cut line P1-P2; at each end with a label a stroke of 2 d_cm to the
// left (d < 0: to the right), an arrowhead pointing away from the line and the
// label. A null label leaves out its stroke, head and text; an empty one only
// its text.
void Oli_Draw_Section_Cut_Line(double x1, double y1, double x2, double y2, double d_cm, const char* label1,
                               const char* label2);
// Bolt symbol at (x, y) for bolt diameter d: 0 head with washer from the side,
// 1 nut with washer and bolt end, 2 hexagon, 3 hexagon with inner hexagon,
// 4 shank of length e with hook, 5 plain shank, 6 centre cross with flag,
// 7 centre cross. The first argument is not used.
void Oli_Draw_Fastener_Symbol(int unused, int kind, double d, double x, double y, double e);
// Strip of width w beside P1-P2 (side 0..3) with fill pattern 45; in the plot
// file as separate hatch lines.
void Oli_Draw_Hatched_Strip(double x1, double y1, double x2, double y2, double w, int side);
