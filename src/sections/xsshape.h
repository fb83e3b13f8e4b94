#pragma once
// Parametric section shapes: the centre-line model of a standard shape in the
// thin-walled calculator, the node and line arrays of its exchange block, and
// the support type and width-to-thickness ratio of each plate part in the
// stress-point table. Values in cm; the shapes lie in y <= 0 (or about y = 0)
// and -h <= z <= 0, z = -h at the top.

// Shape classes beyond those of a profile name.
inline constexpr int XSSHAPE_TWO_WEBS = 8;
inline constexpr int XSSHAPE_TWIN_WEBS = 9;
inline constexpr int XSSHAPE_BOX_PLATE = 10;
inline constexpr int XSSHAPE_MONO_I = 13;
inline constexpr int XSSHAPE_TRAPEZOID = 15;
inline constexpr int XSSHAPE_BOX = 16;

// values: the shape values s0 to s35 (profile values P0 to P34 for a profile
// of the profile data, else the model dimensions). `used` becomes 1 on every
// call. Returns 0; a shape it does not know builds nothing.
int Xsmodel_Build_Shape(int profile_number, const char* name, const float* values, int* used);
