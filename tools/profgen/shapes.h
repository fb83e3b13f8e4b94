#pragma once
// Rolled shapes: their true outlines (fillets, toe radii, sloped flanges,
// corner radii) in the frame of the section model, the closed forms of the
// torsion and warping constants, and the 35 values of a profile-file record.

#include "material/profil.h"
#include "outline.h"

enum ShapeKind {
  SHAPE_I = 1,        // I and H sections, parallel or sloped flanges
  SHAPE_TEE = 2,      // tee cut from an I at half its height
  SHAPE_CHANNEL = 3,  // channel, parallel or sloped flanges
  SHAPE_RHS = 4,      // rectangular hollow section
  SHAPE_ANGLE = 5,
  SHAPE_Z = 6,
  SHAPE_CHS = 7,      // circular hollow section
};

// Dimensions in mm.
struct ShapeDims {
  int kind;
  double h;      // height; angle: leg h (vertical); CHS: outer diameter
  double b;      // width; angle: leg b; Z: width of one flange, tip to web face
  double tw;     // web; angle: thickness of leg h; RHS, CHS: wall
  double tf;     // flange; angle: thickness of leg b; sloped flanges: at tf_at
  double r1;     // root radius; RHS: outer corner radius
  double r2;     // toe radius; RHS: inner corner radius
  double slope;  // inner flange slope (rise per run), 0 for parallel flanges
  double tf_at;  // distance from the flange tip at which tf is measured
  int astm;      // warping constant as the AISC tables form it
};

// Frame of the section model: y horizontal, z vertical, the shape in y <= 0
// and -h <= z <= 0, the top (the flange of a tee, the first flange of a Z) at
// z = -h; a channel's web back and an angle's heel at y = 0, z = 0.
int Shape_Outline(const ShapeDims& d, Outline* outline);
// Saint-Venant torsion constant (mm⁴) in closed form.
double Shape_Torsion_Constant(const ShapeDims& d);
// Warping constant about the shear centre (mm⁶) in closed form.
double Shape_Warping_Constant(const ShapeDims& d, const SectionValues& v);

// Record values P0 to P34 in cm units and the shape letter of the tag.
struct ProfileRecordValues {
  double p[35];
  char letter;
};

// 0 when the dimensions give no outline.
int Shape_Record_Values(const ShapeDims& d, ProfileRecordValues* out);

// Mass per metre (kg/m) of an area in cm², steel of 7850 kg/m³.
inline double Steel_Mass(double area_cm2) { return area_cm2 * 0.785; }
