#pragma once
// The plates at the joint line and the bolt stage of the joint sketch: end
// plates and mitre plates with their welds, the panel web plate and the
// horizontal end plate of variant 2, the thermal layer, and the bolt rows of
// upright, mitre and horizontal end plates and of the head plate used as a
// tension strap.
//
// Each side pass keeps a log of the wedges, bolts, labels and dimensions it
// drew, in the order drawn, so that a drawing can be read back.

#include "detail/sketch_internal.h"

inline constexpr int SKP_MAX_WEDGES = 32;
inline constexpr int SKP_MAX_BOLTS = 2 * JOINT_MAX_ROWS;
inline constexpr int SKP_MAX_LABELS = 2 * JOINT_MAX_ROWS + 4;
inline constexpr int SKP_MAX_QUADS = 8;

struct SkpWedge {
  int x, y, leg;
  double start, sweep;
};

// A bolt in side view: axis-parallel (rotated false) from face x1 to face x2
// on the axis y1 in direction dir; or turned (rotated true) from (x1, y1)
// with grip c and angle.
struct SkpBolt {
  bool rotated;
  int x1, y1, x2, c, dir;
  double angle;
  int sizes[7];
};

struct SkpLabel {
  int x, y, align, colour, kind;
  bool rotated;  // drawn with pxRTxt
  char text[16];
};

struct SkpDimension {
  int x0, y0, x1, y1, mode;
  char text[16];
};

struct SkpQuad {
  int x[4], y[4], fill, edges;
};

// A backing-plate piece: the rectangle (a, b)-(c, d), or, turned (angle
// not 0 or a horizontal plate), centred on (a, b), c wide and d high.
struct SkpBacking {
  int a, b, c, d;
  double angle;
  bool turned;
};

struct SkpLog {
  int wedges, bolts, labels, dimensions, quads, backings;
  SkpBacking backing[SKP_MAX_BOLTS];
  SkpWedge wedge[SKP_MAX_WEDGES];
  SkpBolt bolt[SKP_MAX_BOLTS];
  SkpLabel label[SKP_MAX_LABELS];
  SkpDimension dimension[SKP_MAX_LABELS];
  SkpQuad quad[SKP_MAX_QUADS];
};

// The log of side k's last pass (empty when the side was not drawn since
// the last Skp_Clear_Logs); null for another k.
const SkpLog* Sketch_Plate_Log(int k);
void Skp_Clear_Logs();

// The seven pixel sizes of a bolt: half shank width, half head width, head
// size, nut height, head washer, nut washer, washer half width.
struct SkpBoltSizes {
  int v[7];
  double k, h_w, m;  // head height, washer thickness, nut height (mm)
};
SkpBoltSizes Skp_Bolt_Sizes(const SketchFrame& f, const FastenerRecord& b);

// A row count from the model kept within the arrays it indexes.
int Skp_Rows(int n);
// The side's layer in the joint line (mm), 0 without.
double Skp_Layer(const SketchFrame& f, const SketchSide& sd);

// The plates at the joint line of one side: the end plate or the mitre
// plates, or in variant 2 the panel web plate and the horizontal end plate.
void Sketch_Draw_Joint_Plates(const SketchFrame& f, const SketchSide& sd);
// The end plate or mitre plates alone, for a pass that draws a mirrored
// left beam (dir -1 in sd).
void Sketch_Draw_End_Plate(const SketchFrame& f, const SketchSide& sd);
void Sketch_Draw_Horizontal_Plate(const SketchFrame& f, const SketchSide& sd);
void Sketch_Draw_Panel_Web_Plate(const SketchFrame& f, const SketchSide& sd);
// The bolt stage: the thermal layer, then the rows.
void Sketch_Draw_Bolt_Stage(const SketchFrame& f, const SketchSide& sd);

// Drawing calls that log what they draw into side sd.k's log.
void Skp_Wedge(const SketchFrame& f, const SketchSide& sd, int x, int y, int leg, double start, double sweep);
// Filled and outlined; edges 3 leaves the closing edge P3-P0 out.
void Skp_Quad(const SketchFrame& f, const SketchSide& sd, const int* xs, const int* ys, int fill, int edges = 4);
void Skp_Label(const SketchFrame& f, const SketchSide& sd, int x, int y, const char* text, int align, int colour,
               int kind = 0);
void Skp_Rotated_Label(const SketchFrame& f, const SketchSide& sd, int x, int y, const char* text, int mode,
                       int colour);
void Skp_Bolt(const SketchFrame& f, const SketchSide& sd, int x1, int x2, int y, const SkpBoltSizes& b, int dir);
void Skp_Rotated_Bolt(const SketchFrame& f, const SketchSide& sd, int x, int y, int c, const SkpBoltSizes& b,
                      double angle);
// turned false: the rectangle (a, b)-(c, d); true: centred on (a, b), c wide,
// d high, turned by angle.
void Skp_Backing(const SketchFrame& f, const SketchSide& sd, int a, int b, int c, int d, double angle,
                 bool turned);
void Skp_Dimension(const SketchFrame& f, const SketchSide& sd, int x0, int y0, int x1, int y1, const char* text,
                   int mode);
