#pragma once
// Geometry of one plate line of the thin-walled model (a straight strip or a
// circular arc with linearly varying thickness), points on it, its exact
// centre-line integrals, strip and polygon moments, and the sums of the result
// tree. Along a line xi runs from -1 (start node) to +1 (end node); across it
// offsets count in half thicknesses, +1 on the left face.

struct DwqbLine;
struct DwqbOutlineSegment;
struct DwqbResultNode;

// Every geometry is built with this tolerance: |rise| up to tol * chord is straight.
inline constexpr double DWQB_LINE_TOLERANCE = 0.001;

// Chord, arc and thickness geometry of a line; fields in this order.
struct DwqbLineGeometry {
  double y1, z1;  // start node
  double y2, z2;  // end node
  double rise;    // arc height at mid chord, signed (positive bulges to the left)
  double half_t_mean;   // (t_start + t_end) / 4
  double half_t_slope;  // (t_end - t_start) / 4
  double length;        // chord, or arc length |2 phi R|
  double half_length;   // chord / 2 for a straight line, 0 for an arc
  double centre_y, centre_z;  // chord midpoint, or centre of the arc
  double radius;              // 0, or R with the sign of the rise
  double direction;           // atan2(dz, dy) of the chord
  double half_angle;          // 0, or half the central angle with the sign of the rise
  double cos_dir, sin_dir;
  double tolerance;
  int subdivisions;  // 0 for a straight line; pieces of the arc outline
};

void Dwqb_Line_Geometry(double y1, double z1, double y2, double z2, double rise, double t_start, double t_end,
                        double tol, DwqbLineGeometry* out);
// Point at xi along the line and `offset` half thicknesses across it.
void Dwqb_Line_Point(double xi, double offset, const DwqbLineGeometry* geometry, double* out_y, double* out_z);
void Dwqb_Line_Centre_Point(double xi, const DwqbLineGeometry* geometry, double* out_y, double* out_z);

// Centre-line integrals of the part of the line from its start to xi, about the
// origin: A, int y dA, int z dA, int y^2 dA, int z^2 dA, int yz dA. The last three may be null.
void Dwqb_Line_Integrals(const DwqbLine* line, double xi, double* out_A, double* out_Qy, double* out_Qz,
                         double* out_Iyy, double* out_Izz, double* out_Iyz);

// Twelve times int z^2, int y^2 and int yz dA of the rectangle of width t centred
// on the segment (y1, z1)-(y2, z2).
void Dwqb_Strip_Moments(double y1, double y2, double z1, double z2, double t, double* out_Izz12,
                        double* out_Iyy12, double* out_Iyz12);

// Value at xi = e from the end values a, b and the four deviations stored for
// xi = -0.6, -0.2, 0.2, 0.6.
double Dwqb_Interpolate_Quintic(const double* values, double a, double b, double e);

// Joins two consecutive outline segments at a corner whose pole is (y, z).
void Dwqb_Snap_Corner(DwqbOutlineSegment* first, DwqbOutlineSegment* second, double y, double z);

// Adds the directed edge to the ten polygon sums of a result node (A, int y,
// int z, int y^2, int yz, int z^2, int y^3, int y^2 z, int y z^2, int z^3) and
// widens its box; *first_flag 0 means the box holds no point yet.
void Dwqb_Edge_Integrals(DwqbResultNode* sums, int* first_flag, double y1, double z1, double y2, double z2);

// Sums and extremes of the children into every group node, recursively.
void Dwqb_Aggregate_Tree(DwqbResultNode* group);
// Adds the children's seven sectorial sums (value slots 0..6) to every group.
void Dwqb_Aggregate_Torsion(DwqbResultNode* group);
