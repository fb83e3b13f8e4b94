#pragma once
// Closed-form section values of basic shapes (solid rectangles, T and
// three-rectangle shapes, round bars and tubes, given values) and of
// parametric profiles, and the torsion series of a solid rectangle.

// Basic-shape codes.
inline constexpr int SHAPE_RECTANGLE = 1;
inline constexpr int SHAPE_TEE = 2;
inline constexpr int SHAPE_THREE_RECTANGLES = 3;
inline constexpr int SHAPE_ROUND = 4;
inline constexpr int SHAPE_GIVEN_VALUES = 99;

// Length of the basic-shape result row.
inline constexpr int SHAPE_ROW = 17;

// Profile shape codes.
inline constexpr int SHAPE_PROFILE_I = 1;
inline constexpr int SHAPE_PROFILE_T = 2;
inline constexpr int SHAPE_PROFILE_CHANNEL = 3;
inline constexpr int SHAPE_PROFILE_RHS = 4;
inline constexpr int SHAPE_PROFILE_ANGLE = 5;
inline constexpr int SHAPE_PROFILE_Z = 6;
inline constexpr int SHAPE_PROFILE_CHS = 7;
inline constexpr int SHAPE_PROFILE_MONO_I = 13;

// Options and flags of the profile values.
inline constexpr int SHAPE_ELASTIC = 2;
inline constexpr int SHAPE_TORSION = 4;

struct ShapeProfileValues {
  int flags;  // SHAPE_ELASTIC, plus SHAPE_TORSION
  int reserved;
  double b, h;
  double area;
  double y_s, z_s;  // centroid relative to the centre of the bounding box
  double torsion;
  double alpha;
  double i_eta, i_zeta;
  double w_eta_max, w_eta_min;
  double w_zeta_max, w_zeta_min;
  double reserved_d[3];
};

// W_T of a solid a x b rectangle; I_T through it_out.
double Shape_Rectangle_Torsion(double a, double b, double* it_out);
// Fills the first `count` values of the result row; returns 0.
int Shape_Basic_Values(int code, const float* params, double* values_out, int count);
// 1 when the code is supported and both pointers are given; the record is
// cleared whenever it is given.
int Shape_Profile_Values(int code, const float* params, int options, ShapeProfileValues* out);
