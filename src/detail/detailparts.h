#pragma once
// The column, its stiffeners, the bolts, the material labels and the weld
// marks of a side's elevation and of the face views. The side pass calls
// them around the beam; offsets from the connection face carry d, so the
// left side is the mirror image of the right.

#include <cstddef>

#include "detail/detaildraw_internal.h"

// The diagonal connection plane of a frame corner of the diagonal kind:
// through the corner of the beam's lower edge with the column's near face
// and that of its upper edge with the far face. Page coordinates.
struct DetailPlane {
  double xi, yi, xo, yo;  // inner and outer corner on the plane
  double ex, ey;          // unit vector along it, inner to outer
  double nx, ny;          // unit normal towards the beam
  double h0, t;           // the beam-side plate from h0 to h0 + t off the plane
  double top, bottom;     // the plates' reach beyond the outer and inner corner
  double l;               // the plates' length along the plane
  double degrees;         // its inclination against the horizontal
  int end_plates;         // an end plate on either side (else the halves of one plate)
};
// 0 when the side is not of the diagonal kind or its plane is degenerate.
int Detail_Diagonal_Plane(const DetailSidePass& p, DetailPlane* plane);
// The point at `along` from the inner corner, `off` off the plane.
void Detail_Plane_Point(const DetailPlane& pl, double along, double off, double* x, double* y);
// The y at x of the line `off` off the plane.
double Detail_Plane_Y(const DetailPlane& pl, double off, double x);
// The run from the beam start where the line k below the beam's upper edge
// (measured vertically) meets the beam's end: p.from, or on the diagonal
// plane's beam-side face.
double Detail_End_Run(const DetailSidePass& p, double k);
// A fillet weld of throat a in the corner at (x, y) between the unit
// directions (v1x, v1y) and (v2x, v2y), page coordinates, leg g (0: from
// the opening); returns the leg drawn. *q gets the triangle's quadrant as
// seen from the corner, (*sx, *sy) its hypotenuse's middle.
double Weld_Corner(double x, double y, double v1x, double v1y, double v2x, double v2y, double a, double g, int* q,
                   double* sx, double* sy);

// The run from the beam start of the beam's transverse stiffener's middle.
double Detail_Beam_Stiffener_Run(const DetailSidePass& p);

// A rib of a horizontal variant on the column side: its right-angled
// corner at (x, y) on the column head and a flange's outer face, h along
// the head in the direction out, l down the flange.
struct DetailRib {
  double x, y, out, h, l;
  int top;  // at the far flange, against the plate's upper projection
};
// The column-side ribs of the side (up to two); 0 when it has none.
int Detail_Column_Side_Ribs(const DetailSidePass& p, DetailRib* ribs);

// Weld marks. Angles counter-clockwise as seen, directions and orientations
// the quadrants 0 upper right, 1 upper left, 2 lower left, 3 lower right,
// all given for the right side: d = -1 mirrors them.
// The leg of a fillet weld of throat a in a corner of the opening (radians).
double Weld_Leg(double a, double opening);
// The throat is above the lower limit and not above the plate less 0.001.
int Weld_Marked(double a, double lower, double plate);
int Weld_Mirrored(int quadrant, double d);
// Export layer 1 and pen 1 for the marks, layer 0 and pen 2 after them.
void Weld_Marks_Begin(void);
void Weld_Marks_End(void);
void Weld_Triangle(double d, double x, double y, double g, double start, double span);
void Weld_Section(double d, double x, double y, double g, int orientation);
// A double (both = 1) or single fillet-weld symbol labelled "a<throat>".
void Weld_Symbol(double d, double x, double y, double a, int direction, double u, int both);

// The tension strap of a vertical frame corner, the head plate lying on the
// column head and the beam's upper flange: it ends at the far flange's inner
// face and reaches l_z from there. Runs r from the connection face into the
// column (negative on the beam); its lower face at y_t + r * slope, t thick.
struct DetailStrap {
  double r_far, r_free;  // its end at the far flange and its free end on the beam
  double slope;          // tangent of its faces, rising away from the column
  double t, l;           // thickness and length along it
};
// 0 when the pass has no such strap.
int Detail_Strap(const DetailSidePass& p, DetailStrap* strap);

// The column is drawn in this pass: not in a splice, and in the left
// side's pass only when that side is drawn alone.
int Detail_Column_In_Pass(const DetailSidePass& p);
// The column's upper end at its near face (y of the model).
double Detail_Column_End(const DetailSidePass& p);
void Detail_Draw_Column(const DetailSidePass& p);
void Detail_Draw_Column_Stiffeners(const DetailSidePass& p);
// The end plate of a horizontal variant, under the beam on the column head:
// the runs from the beam start of its end beyond the connection face (a1)
// and of its end over the column (a2 < a1); its upper face on the beam's
// lower edge.
void Detail_Under_Beam_Plate(const DetailSidePass& p, double* a1, double* a2);
// The plate in the joint plane and the bolts of the connection.
void Detail_Draw_Side_Bolts(const DetailSidePass& p);
// The welds of the beam to its end plate, column, haunch, ribs and stiffeners.
void Detail_Draw_Beam_Welds(const DetailSidePass& p);
// The grade and bolt label of the side and its flange angles.
void Detail_Draw_Side_Labels(const DetailSidePass& p);
// The welds of a side's face view, its beam section's top middle at (x0, y_t).
void Detail_Draw_Face_Welds(const DetailFrame& f, int side, double x0);

// The label text into buf (size n, at least 1): the grade of a uniform
// grade, the bolt of the side where it is named; "" when none applies.
void Detail_Material_Label(const JointData* joint, int side, char* buf, size_t n);
// Appends the bolt's size, and its grade ("(HV)" when preloaded) unless the
// strengths are the user's, after a "," when buf is not empty; bounded.
void Detail_Bolt_Text(const FastenerRecord* f, char* buf, size_t n);
