#pragma once
// Plate buckling of the web panels of a joint (EN 1993-1-5): the check of a
// side that finds the bounded column web panel and the haunched beam web
// panel, decides by the class and the shear-buckling limit whether a closer
// check is needed, and hands the panel to the effective cross-section method
// or to the reduced-stress method. Stresses compression-positive in N/mm²,
// N in N, M in Nmm, V in N, lengths in mm.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

// Verification methods of the buckling check (JointData::buckling_method).
inline constexpr int BUCKLING_REDUCED_STRESS = 0;
inline constexpr int BUCKLING_EFFECTIVE_SECTION = 1;

// The effective cross-section method on the member profile: n supplementary
// web plates of thickness t_s (0: as the web), panel length a, N, M and V at
// the panel; direct_stress and shear switch the plate-buckling and the
// shear-buckling parts. *slot receives the largest utilisation (0 when none,
// -1 when the profile cannot be checked). 1 when the class cannot be
// determined, an effective width vanishes, no compressed flange exists,
// flange-induced buckling is not excluded or *slot is an error marker. The
// profile is left as it came.
int Web_Buckling_Effective_Section(ProfileRecord* profile, int n_plates, int direct_stress, double t_s, double a,
                                   double N, double M, double V, double gamma_M0, double gamma_M1, int shear,
                                   double* slot, OliDoc* doc, int detail, int sketches);

// The reduced-stress method on the web of the profile, with the same
// arguments. 1 when *slot ends as an error marker. The profile is left as it
// came.
int Web_Buckling_Reduced_Stress(ProfileRecord* profile, int n_plates, int direct_stress, double t_s, double a,
                                double N, double M, double V, double gamma_M0, double gamma_M1, int shear,
                                double* slot, OliDoc* doc, int detail);

// The buckling check of one side (0 right, 1 left) in one load combination:
// the result goes into the side's U_sc, U and the combination's U. 1 when the
// column panel has no bounding stiffeners, a method fails or leaves an error
// marker; 0 otherwise.
int Web_Buckling_Check(JointData* joint, int side, CombinationResults* results, OliDoc* doc, int detail);
