#pragma once
// What the late passes of a side share (cleats, welds, cover plates, bracket
// loads, system lines and dimension names): dimensions with their ticks,
// texts, dots, broken lines and bolts, each of which only widens the box in
// a measuring run, the bolt pixel sizes of a fastener, and the label buffer.

#include <cstddef>

#include "detail/sketch_internal.h"
#include "elements/fastener.h"

// The label buffer of the passes: at least 60 characters.
inline constexpr size_t SK_LABEL_SIZE = 60;


// A dimension line with its label (Px_Dimension_Line); an empty label draws
// the line alone.
void Sk_Dim(const SketchFrame& f, int x0, int y0, int x1, int y1, const char* label, int mode);
// A vertical dimension from (x, y0) to (x, y1) with its two horizontal ticks.
void Sk_Dim_V(const SketchFrame& f, int x, int y0, int y1, const char* label);
// A tick from (x0, y0) to (x1, y1), 1 px in black.
void Sk_Tick(const SketchFrame& f, int x0, int y0, int x1, int y1);
// Text in the current font, black.
void Sk_Text(const SketchFrame& f, int x, int y, const char* text);
// A line of the given style, width and colour; the style is solid again after it.
void Sk_Styled_Line(const SketchFrame& f, int x0, int y0, int x1, int y1, int style, int width, int colour);
// A round 5 x 5 dot.
void Sk_Dot(const SketchFrame& f, int x, int y, int colour);
// A bolt in side view between two faces (Pix_Draw_Bolt_Side), outlined black.
void Sk_Bolt_Side(const SketchFrame& f, int x1, int y1, int x2, int y2, const SketchBoltPx& b, int direction);

// The section of the side at the joint (the connection profile, else the beam's).
const ProfileRecord& Sk_Joint_Section(const SketchSide& sd);

// The point where the bisector of a haunched variant-2 corner meets the beam
// system line; set by the system lines, read by the system points.
struct SketchCorner {
  bool set;
  int x, y;
};

// The values the system lines, the dimension names and the system points share.
struct SketchAxes {
  double d_a;     // depth of the beam's system line below the reference level at the joint
  double tan_s;   // tangent of the side's system-line angle
  double z_c;     // the column's centroid distance from its first face, 0 without a column
  double L_b, L_s;
  double t_j;     // the layer in the joint line, half of it on each side
  SketchCorner corner;
};
SketchAxes Sk_Axes(const SketchFrame& f, const SketchSide& sd);
void Sketch_Draw_System_Lines(const SketchFrame& f, const SketchSide& sd, SketchAxes* ax);
void Sketch_Draw_Dimension_Names(const SketchFrame& f, const SketchSide& sd, const SketchAxes& ax);
void Sketch_Draw_System_Points(const SketchFrame& f, const SketchSide& sd, const SketchAxes& ax);
