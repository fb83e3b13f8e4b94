#pragma once
// The frame every component sketch of the printout is drawn in: at most
// 16 cm by 5 cm of the page, its own graphic block with one group, and a note
// beside a narrow sketch that only the essential dimensions are to scale.

#include "platform/olidocfwd.h"

// Page size (cm) of the last frame opened; the close reads them.
extern double g_sketch_frame_width;
extern double g_sketch_frame_height;

// Opens the frame for a drawing w1 + w2 by h (model mm) with the margins
// m1 (twice, right), m2 (above), m3 (right) and m4 (below) in cm at the
// scale 1:n (n < 0.001: the largest that fits). Returns k, model mm per cm
// of page, or n unchanged when the drawing has no extent (nothing opened).
double Open_Component_Sketch(double w1, double w2, double h, double m1, double m2, double m3, double m4, double n,
                             OliDoc* doc);
// Ends the open frame and moves below it; nothing without an open frame.
void Close_Component_Sketch(OliDoc* doc);
// A frame is open.
bool Component_Sketch_Open(void);
