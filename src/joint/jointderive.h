#pragma once
// The values the data check derives from the entered geometry of the joint,
// so that the design and the drawings find one consistent model: end-plate
// length and overhangs, the bottom edge distance and gauge of the bolts, the
// row counts and row flags, the packing plate, the three beam welds, the
// flange reinforcement, the preload of slip-resistant bolts, and the levels
// of the column stiffeners with the stiffener distances of the beams. All of
// it is silent. side is 0 (right) or 1 (left); other values do nothing.

#include "joint/jointdata.h"

// The ranges the joint's geometry keeps an entered value in. The data check
// moves a value outside its range to the nearer end, and its rules take the
// bounds from these functions; the sheet refuses a typed value outside
// instead, so that what the user typed is never moved without a word. A
// rule is the bound's formula ("-0.8·t_f,o"), "" where the geometry sets no
// bound on that end (the bound is then ±infinity).
struct JointGeometryRange {
  double low;
  double high;
  const char* low_rule;
  const char* high_rule;
};
// The range of the model value at address value (a member of model);
// false when no rule of the geometry limits it.
bool Joint_Geometry_Range(const ConnectionModel* model, const double* value, JointGeometryRange* range);
// The least overhang of the end plate above (top) or below the beam; the
// formula into rule (may be null); -infinity where none holds.
double Joint_Overhang_Least(const ConnectionModel* model, int side, bool top, const char** rule);
// The plate thickness a fillet throat of weld (WELD_TOP_FLANGE ...) reaches
// through: a throat from there on is the full-penetration weld of that
// thickness; +infinity where the throat is not compared. The formula into
// rule (may be null).
double Joint_Weld_Throat_Most(const ConnectionModel* model, int side, int weld, const char** rule);
// The largest e_2 that leaves the web and a washer between the bolts.
double Joint_Bolt_E2_Most(const ConnectionModel* model, int side);
// The largest share of the compression that contact may carry (0 ... 1).
double Joint_Contact_Share_Most(const ConnectionModel* model, const ConnectionSide* side);
// The largest gap s between the beams of a splice-plate splice; +infinity
// for other joints.
double Joint_Splice_Gap_Most(const ConnectionModel* model);

// The inclination α_b (degrees) the joint's kind allows the side's beam;
// false where it sets none (frame corners and T-joints of variant 1).
bool Joint_Beam_Angle_Range(const ConnectionModel* model, int side, double* low, double* high);

// The haunch angle α_v a side with inclination alpha_b (degrees, 0 for a
// beam not inclined) and haunch length L_v may have: from α_b (a falling
// haunch is ignored) to the steepest haunch; α_b alone without a length.
JointGeometryRange Joint_Haunch_Angle_Range(double alpha_b, double haunch_length);
// The steepest haunch, degrees; the sheet's angle fields stop at ± it.
double Joint_Haunch_Angle_Most(void);
// The largest haunch height h_v at the connection the angle range leaves;
// the formula into rule (may be null).
double Joint_Haunch_Height_Most(double alpha_b, double haunch_length, const char** rule);

// The end-plate inclination φ and θ of a mitred frame corner, radians.
struct MitreAngles {
  double phi;
  double theta;
};
MitreAngles Joint_Mitre_Angles(const ConnectionModel* model, int side);

// The overhangs limited from below and the end-plate length (side kind 1).
void Joint_Derive_End_Plate(ConnectionModel* model, int side, int frame_corner_geometry);
// Row counts, pitches, the bottom edge distance e_u and the gauge (side
// kind 1).
void Joint_Derive_Bolt_Pattern(ConnectionModel* model, int side);
// The pitches beyond the rows and the row flags (side kinds 1 to 3).
void Joint_Derive_Row_Flags(ConnectionSide* side);
// Packing plate of a welded beam splice or a welded mitred frame corner.
void Joint_Derive_Packing_Plate(ConnectionModel* model, int side);
// Kinds, throats and opening angles of the top flange, web and bottom flange
// welds, each validated silently.
void Joint_Derive_Welds(ConnectionModel* model, int side);
// A welded frame corner of variant 1 or 2 has no top flange weld.
bool Joint_Side_Has_Top_Flange_Weld(const ConnectionModel* model, int side);
// At least the washer diameter, 4 d where nothing is given.
void Joint_Derive_Flange_Reinforcement(ConnectionSide* side);
// F_p,C of slip-resistant bolts (sides with end plate or angles).
void Joint_Derive_Preload(ConnectionSide* side);
// After the sides: the column stiffeners at the beam flange levels, the
// intermediate stiffeners moved clear of them, the column's diagonal
// stiffener, the stiffener level flags of the sides, and the beam-side
// stiffener distance with the beam diagonal stiffener of each side.
void Joint_Derive_Stiffener_Levels(ConnectionModel* model);
