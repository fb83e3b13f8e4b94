#pragma once
// Plastic values of the plate outline: the strain-plane solver run on the
// outline section of the default steel for four bending directions (y, z and
// the two principal axes) in two variants, and the access through which the
// plastic limit state gets the outline section for a material of its own.

#include "sections/xmasque.h"
#include "sections/xssolve.h"

// One bending direction, one variant; fields in this order.
struct DwqbPlasticValues {
  double y_ref, z_ref;  // point the bending axis runs through (model units)
  double angle;         // of the bending axis, rad
  double modulus;       // plastic section modulus (model units cubed); -1.0 = not computed
  double na_y, na_z;    // where the neutral axis crosses the vertical or horizontal through the point
  double na_angle;      // of the neutral axis relative to the bending axis
  double value_3;       // third resultant of the limit state in the fourth mode × 1e6 / σ_ref
  double value_4;       // fourth resultant × 1e8 / σ_ref
  double solver_2, solver_3;  // third and fourth value of the limit state
};

// First variant (the neutral axis parallel to the bending axis) for the
// directions 0, π/2, α, α + π/2, then the second variant (free neutral axis).
inline constexpr int DWQB_PLASTIC_DIRECTIONS = 4;
struct DwqbPlasticBlock {
  DwqbPlasticValues v[2 * DWQB_PLASTIC_DIRECTIONS];
};

inline constexpr double DWQB_PLASTIC_NOT_COMPUTED = -1.0;

// The material of an outline section: f_y and E in kN/cm², limit strain in
// per mille (150 when not above 0), hardening factor (E_h = factor × f_y /
// ε_u), residual-stiffness factor (above 0: calculation option 0x1 with it).
struct DwqbMaterialKey {
  double v[5];
};

// 1 when the values were computed and the entries for the directions 0 and
// π/2 of the first variant are there; 0 otherwise (null block, outline model
// off, no outline section, or one of those two entries failed). A failed
// entry keeps modulus -1.0.
int Dwqb_Get_Plastic_Values(DwqbPlasticBlock* block);
// The plastic moduli about y and z alone (the entries 0 and 1 of the block,
// the same values): 1 when both were computed, else 0 with -1.0 kept.
int Dwqb_Get_Plastic_Moduli(double* W_y, double* W_z);
// The outline section for the key, cached (slot 1); null when the key is
// null, the outline model is off or the build fails.
XmasqueSection* Dwqb_Get_Outline_Section(const DwqbMaterialKey* key);
// Slot 1's section; null when the outline model is off or the slot failed.
XmasqueSection* Dwqb_Current_Outline_Section(void);
XmasqueGroup* Dwqb_Find_Outline_Group(const XmasqueSection* section, int line_id);

// Both variants of one direction.
void Calc_Plastic_Direction(XmasqueSection* section, DwqbPlasticValues* first, DwqbPlasticValues* second,
                            double reference_stress, double y, double z, double angle);
// One variant (0 or 1) with the section's saved options and result scales.
void Calc_Plastic_Variant(XmasqueSection* section, DwqbPlasticValues* out, const XmasqueOptions* options,
                          double reference_stress, double y, double z, double angle, XsintegVector4* scales,
                          int variant);

// Test hook in place of Xsinteg_Solve_Limit_State (null: the solver itself);
// returns the hook it replaces.
using DwqbPlasticSolve = int (*)(XmasqueSection* section, const XsintegVector4* target, double factor,
                                 const XsintegSolverControl* control, XsintegLimitResult* result, int mode);
DwqbPlasticSolve Dwqb_Set_Plastic_Solve_Hook(DwqbPlasticSolve hook);
DwqbPlasticSolve Dwqb_Get_Plastic_Solve_Hook(void);
// The key of slot 1's section (for tests).
const DwqbMaterialKey* Dwqb_Cached_Material_Key(void);
