#pragma once
// Check records, settings and helpers of the cross-section check: the shear
// force, shear stress and shear utilisation of one plate line.

struct XsForces;
struct DwqbLineResultant;
struct TsgLineRecord;

// Combines the line's unit coefficients with the forces: shear force
// components, St. Venant torsion moment, governing shear stress and its
// utilisation τ·√3/limit (0 for a limit of 0). 1, or 0 for a null argument.
int Xscheck_Line_Shear_Stress(const XsForces* forces, const DwqbLineResultant* line, double limit,
                              TsgLineRecord* out);
