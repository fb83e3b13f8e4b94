#pragma once
// Outlines of the plate lines with fillets and end cuts: every line gets the
// ten segments of its plate strip, cut or rounded where it meets its
// neighbours at a node or ends freely, and closed through the node points.
// The faces of two neighbouring lines (offset curves of straight or circular
// lines with linearly varying thickness) are intersected by Powell's hybrid
// method.

struct DwqbLine;
struct DwqbNode;
struct DwqbLineGeometry;
struct DwqbOutlineSegment;

// Side codes of Line_Outline.
inline constexpr int DWQB_SIDE_RIGHT = 5;
inline constexpr int DWQB_SIDE_LEFT = 10;

// Segment flag words the outline builder writes.
inline constexpr unsigned DWQB_SEG_STRAIGHT = 0x10000000u;
inline constexpr unsigned DWQB_SEG_CIRCULAR = 0x30000000u;
inline constexpr unsigned DWQB_SEG_ZERO_CORNER = 0x90000000u;  // corner without fillet: valid, not present

// The outlines of all lines of the model (after the winged-edge structure).
void Set_Line_Outlines(void);

// Fills the corner and node pieces of the arriving line A and of the leaving
// line B at one node; either line may be null. Side DWQB_SIDE_RIGHT: for A
// the node is its end (segments 3, 4), for B its start (segments 0, 1);
// DWQB_SIDE_LEFT: A's start (8, 9), B's end (5, 6).
void Line_Outline(const DwqbNode* node, DwqbLine* line_a, int side_a, DwqbOutlineSegment* corner_piece_a,
                  DwqbOutlineSegment* node_piece_a, DwqbLine* line_b, int side_b,
                  DwqbOutlineSegment* node_piece_b, DwqbOutlineSegment* corner_piece_b);

// The parameter xi at which the offset curve nu of the line meets the
// straight line through the node with direction rot + pi/2; xi is the start
// value and receives the result. 1 found, 0 not found.
int Calc_Line_Node_Rot_Outline(const DwqbNode* node, const DwqbLine* line, double rot, double* xi, double nu);

// Sets the two curves that Dwqb_Intersect_Offset_Curves intersects.
void Dwqb_Set_Intersection_Curves(const DwqbLineGeometry* a, double nu_a, const DwqbLineGeometry* b, double nu_b);
// Solves P_a(xi_a, nu_a) = P_b(xi_b, nu_b) from (xa0, xb0). 1 found, 0 not
// found; the last iterate is written either way.
int Dwqb_Intersect_Offset_Curves(double xa0, double xb0, double* out_xa, double* out_xb);

// Inverse of Dwqb_Line_Point: along- and across-parameters of a point.
void Dwqb_Line_Point_Inverse(double y, double z, const DwqbLineGeometry* geometry, double* out_xi, double* out_nu);
// dP/dxi at (xi, nu).
void Dwqb_Line_Tangent(double xi, double nu, const DwqbLineGeometry* geometry, double* out_dy, double* out_dz);

// Calls back with every chord of the centre line (end points and their xi);
// a callback result 0 stops. Returns 0 when stopped, else 1.
using DwqbChordCallback = int (*)(double y_a, double z_a, double xi_a, double y_b, double z_b, double xi_b,
                                  void* user);
int Dwqb_Line_Chords(const DwqbLineGeometry* geometry, DwqbChordCallback callback, void* user);

// Rise of a fillet piece of signed radius r over its chord c, and the number
// of its subdivisions.
double Dwqb_Fillet_Rise(double r, double chord);
int Dwqb_Fillet_Subdivisions(double rise, double chord);
