#pragma once
// Warping of the outline model: the sectorial coordinate of every line (with
// the cell correction), the sectorial integrals of every element, their shift
// to zero mean per part, the torsion record (shear centre, warping constant,
// sectorial products, Wagner term of the warping), the sectorial first moments
// along the lines with their cell correction, and the extremes of omega.

struct DwqbLine;
struct DwqbResultNode;
struct DwqbShearEntry;
struct DwqbTorsionRecord;

// The integration rule along a line: `subdivisions` clamped to 1..4 equal
// pieces of [a, b], five Gauss-Legendre points each, weights summing to one
// per piece; the sums are half the integrals over xi. An integrand that
// carries the factor of the line's length yields integrals over the arc length.
using DwqbLineIntegrand = void (*)(const DwqbLine* line, double xi, double* out, void* user);
void Dwqb_Line_Gauss(const DwqbLine* line, double a, double b, int count, DwqbLineIntegrand integrand, void* user,
                     double* sums);

// Twice the area swept from the origin along the centre line from its start to xi.
double Dwqb_Line_Sector(const DwqbLine* line, double xi);
// Omega at xi on the centre line: the sector, the element's ordinate at the
// start and the cell term.
double Dwqb_Line_Omega(const DwqbLine* line, double xi);

// Pole references of Dwqb_Line_Warping_Point.
inline constexpr int DWQB_POLE_CENTROID = 1;
inline constexpr int DWQB_POLE_SHEAR_CENTRE = 2;

// out[0] omega about the pole (normalised: about the shear centre / I_omega),
// out[1], out[2] the pole, out[3] S_omega(xi) (normalised: divided by t),
// out[4] 1 / t(xi).
void Dwqb_Line_Warping_Point(const DwqbLine* line, int reference, double out[5], double xi, double y_p, double z_p,
                             int normalised);

// Torsion record of a group from its sums; all zero when its area is 0.
void Dwqb_Torsion_Record(const DwqbResultNode* group, DwqbTorsionRecord* out);

// The last stage of the outline model: sectorial first moments, warping shear
// flows with their cell correction, omega extremes, the section's torsion record.
int Dwqb_Torsion_Stage(void);

// Context of the warping-extremes walk.
struct DwqbWarpingExtremes {
  int first;  // set after the first point
  int reference;
  int n;  // points per line
  int normalised;
  double y_p, z_p;
  double minimum[5];
  double maximum[5];
};
int Dwqb_Warping_Extremes_Step(DwqbLine* line, int kind, void* context);

// Context of the warping-mean walk; fields in this order.
struct DwqbWarpingMean {
  DwqbResultNode* root;  // its sums are reduced with the parts'; may be null
  double mean;           // of the part being walked
  double ref_y, ref_z;   // point the part's ordinates are referred to
  double sums[14];       // collected over the parts (several parts only)
  double delta1, delta2;  // pole of the second walk
  int mode;               // 0 first walk, 1 second walk
  int parts;
};

// Element sectorial integrals, their shift to zero mean per part, and the
// torsion record of the section.
int Dwqb_Warping_Mean_Stage(void);
// Entry step of the warping-mean walk.
int Dwqb_Shift_Element_Omega(DwqbShearEntry* entry, void* context);
