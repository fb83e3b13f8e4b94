#pragma once
// What the column, beam and connection pages share: the common scale of
// their profile sketches, the draw callbacks of the beam and column
// cross-sections, the change callbacks of the haunch fields and of two
// limited fields, and the pages' formatting of composed texts.

#include "joint/jointdata.h"

// Stores in the mirror's sketch scale the px per mm at which the column and
// the present beams all fit a box of a (across) by b (down) pixels; leaves
// it when nothing of at least 1 mm can be drawn.
void Sketch_Scale(const ConnectionModel* m, int a, int b);

// Draw callbacks: user data the side's SideMemberBlock, or the ColumnBlock.
void Beam_Sketch_Callback(int sx0, int sy0, int sx1, int sy1, void* member);
void Column_Sketch_Callback(int sx0, int sy0, int sx1, int sy1, void* column);
// The web-plate weld throat the sketch draws: 0 (a full-penetration weld)
// above the plate thickness t_s - 0.001.
double Sketch_Web_Plate_Weld(double a_s, double t_s);

// Change callbacks of number fields (the view kit's signature).
void Clamp_Angle_85(int, double* v);     // -85 ... 85 degrees
void Clamp_Percentage(int, double* v);   // 0 ... 100
// The haunch of the mirror's current page side: L_v, α_b, α_v and h_v stay
// consistent; a new length or angle gives the height, a new height the angle.
void Haunch_Angle_Changed(int, double* v);
void Haunch_Length_Changed(int, double* v);
void Haunch_Height_Changed(int, double* v);

// Formats into buf, which holds PAGES_SPRINTF_SIZE bytes (a longer text is
// cut there); the count the whole text takes.
inline constexpr int PAGES_SPRINTF_SIZE = 256;
int Pages_Sprintf(char* buf, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
