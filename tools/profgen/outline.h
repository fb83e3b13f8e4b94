#pragma once
// Plane section outlines made of straight lines and circular arcs, and their
// area integrals. Every integral is exact: along a line the integrands are
// polynomials, along an arc polynomials in cos and sin with closed-form
// antiderivatives. Lengths in any unit (the generator uses mm).

#include <vector>

struct Vec2 {
  double y, z;
};

// A line from p0 to p1, or an arc about c with radius r from angle a0 through
// the signed sweep (positive = counter-clockwise, y towards z).
struct Segment {
  int is_arc;
  Vec2 p0, p1;
  Vec2 c;
  double r, a0, sweep;
};

// A closed loop; the material lies on its left (outer loops run
// counter-clockwise, holes clockwise).
struct Loop {
  std::vector<Segment> segments;
};

struct Outline {
  std::vector<Loop> loops;
};

// A corner of a polygon and the radius of the arc that rounds it (0 = sharp).
// The arc touches both edges; it takes material away at a convex corner (toe
// radius, outer corner of a hollow section) and adds it at a concave one
// (root fillet).
struct Corner {
  Vec2 p;
  double radius;
};

// Integrals over the area: A, ∫y dA, ∫z dA, ∫z² dA, ∫y² dA, ∫yz dA.
struct AreaMoments {
  double A, Sy, Sz, Izz_o, Iyy_o, Iyz_o;
};

// Closed loop through the corners, each rounded by its radius. The loop is
// oriented so that it encloses positive area (hole = 0) or negative area
// (hole = 1). Returns 0 when two roundings do not fit on one edge.
int Loop_From_Corners(const std::vector<Corner>& corners, int hole, Loop* loop);
// A full circle (counter-clockwise, or clockwise for a hole).
Loop Loop_Circle(Vec2 centre, double radius, int hole);

// Moments of the whole outline.
AreaMoments Outline_Moments(const Outline& outline);
// Moments of the part of the outline with z >= cut.
AreaMoments Outline_Moments_Above(const Outline& outline, double cut);
// The outline in coordinates turned by angle about the origin o: y' along the
// direction at angle from y, z' across it.
Outline Outline_Transform(const Outline& outline, Vec2 o, double angle);
void Outline_Extent(const Outline& outline, double* y_min, double* y_max, double* z_min, double* z_max);

// Section values of an outline, in the frame of the thin-walled calculator:
// principal angle alpha within [-pi/4, pi/4], eta along the principal axis at
// alpha from y, zeta across it.
struct SectionValues {
  double A;
  double y_s, z_s;              // centroid
  double I_y, I_z, I_yz;        // ∫z̄² dA, ∫ȳ² dA, ∫ȳz̄ dA
  double alpha;                 // principal angle (rad)
  double I_eta, I_zeta;         // principal second moments
  double zeta_min, zeta_max;    // extreme fibres across the eta axis
  double eta_min, eta_max;      // and across the zeta axis
  double W_pl_y, W_pl_z;        // plastic moduli for bending about y and about z
  double y_min, y_max, z_min, z_max;
};

SectionValues Outline_Section_Values(const Outline& outline);
// Plastic modulus for bending about the axis at angle from y: the axis that
// halves the area, and the first moments of both halves about it.
double Outline_Plastic_Modulus(const Outline& outline, double angle);
