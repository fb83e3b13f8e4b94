#pragma once
// Section values of a profile record in closed form, from a decomposition of
// each shape into rectangles, trapezoids and rounded corners; the torsion
// constant, shear centre, principal angle, warping constant and plastic
// moduli come from the thin-walled pass of the section-values service.

#include "sections/profile.h"

// Clear width of one flange side: c_fo (top non-zero) or c_fu.
double Profile_Clear_Flange_Width(const ProfileRecord* profile, int top);
// The composite area; type 0 returns the record's current A.
double Profile_Area(const ProfileRecord* profile);
// About the horizontal axis through the record's z_s.
double Profile_Second_Moment_Y(const ProfileRecord* profile);
// A_vz by EN 1993-1-1 6.2.6(3), from the record's A.
double Profile_Shear_Area_Z(const ProfileRecord* profile);
// A trapezoid of height h, top width b1 and bottom width b2: area, second
// moment about its own horizontal centroidal axis, centroid below the top,
// second moment about its vertical axis of symmetry. All 0 for a height
// or widths that give no trapezoid.
void Profile_Trapezoid_Values(double h, double b1, double b2, double* area, double* second_moment,
                              double* centroid, double* second_moment_z);
// Saint-Venant torsion constant of a solid b × t rectangle; its torsion
// modulus through the pointer when given. 0 when a side is below 0.001.
double Profile_Rect_Torsion_Constant(double b, double t, double* torsion_modulus);
// A − n·d·t; an angle is first made equal-legged (see the source).
double Profile_Net_Area(const ProfileRecord* profile, int second_leg, int n, double d, double t);

// All section values of a checked record, in their order: clear widths, the
// thin-walled pass, area, perimeter, shear areas, centroid, second moments,
// the symmetry flag. The result of the thin-walled pass (0 when it worked).
int Profile_Compute_Section_Values(ProfileRecord* profile);
