#pragma once
// Labelling elements of the drawing writer: the label of a reinforcement
// layer, a bold text and two leaders carrying a formatted text on a shoulder
// line. Model units of the open graphic block; sizes marked "cm" are paper
// centimetres.

// Bar diameters (mm) and steel grades the reinforcement label can name.
inline constexpr int OLI_REBAR_DIAMETER_COUNT = 10;
inline constexpr int OLI_REBAR_GRADE_COUNT = 3;

// Bar line P1-P2 with its end markers and four texts: area (cm²), diameter
// and spacing (cm), cover (m) with the second cover value, grade with the bar
// mark (mark >= 1). Nothing for a bar shorter than 5 model units or for a
// grade or diameter index outside the tables.
void Oli_Draw_Rebar_Layer(double x1, double y1, double x2, double y2, double size_cm, int grade_index,
                          int diameter_index, double spacing, double area, double cover, double second_cover,
                          int bar_mark);
// The text four times, 0.01 cm apart.
void Oli_Draw_Text_Bold(double x, double y, const char* text);
// Leader from the target (x1, y1) to the knee (x2, y2) or to the shoulder's
// end, the shoulder to the right of the knee and the text on it (at most 255
// characters; trailing blanks do not count).
void Oli_Draw_Leader_Text(double x1, double y1, double x2, double y2, double height_cm, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
// The same with a small filled triangle after the text, unless no_marker.
void Oli_Draw_Leader_Text_Marked(double x1, double y1, double x2, double y2, int no_marker, double height_cm,
                                 const char* format, ...) __attribute__((format(printf, 7, 8)));
