#pragma once
// The plate-buckling checks of EN 1993-1-5 on single plate panels, built on
// the formulas of anschluss/buckling.h: the effective width of a plate in
// compression (4.4 with the column-like behaviour of 4.5.4 and, on request,
// shear lag, 3.3), the shear buckling resistance V_b,Rd = V_bw,Rd + V_bf,Rd
// of a web between two flanges (5.2 to 5.4), and the reduced-stress method of
// section 10 for one panel under direct and shear stress. Panels are
// PlateRecords (t, b, a, material with E, nu and the current f_y); stresses
// compression-positive in N/mm², forces in N and Nmm, lengths in mm.
//
// Each writes its derivation into the document at detail above 0 (a few
// result lines also at detail 0). A panel that cannot be a plate (no
// thickness, no width or length where one is needed, a stress or strength
// that is no number) is reported with the calculation-error line; the
// results then say so (see each operation) and nothing divides by zero.

#include "material/stbplate.h"
#include "platform/olidocfwd.h"

// b_c,eff of the compressed part of the panel (after shear lag when L_e >
// 0.001; shear_lag_kind as for Shear_Lag_Factor). internal: both edges
// supported, with the split into b_e1 (at the more compressed edge) and b_e2;
// an outstand has sigma_1 at its supported edge and *b_e1 = b_c,eff.
// column_like: the interaction with column-like buckling over the panel
// length a (EN 1993-1-5 4.5.4, curve c). gamma_M0 below 0.001 makes
// lambda_p = 0. A plate in tension is fully effective (result b, *b_e1 = b,
// *b_t_eff = 0). A panel that is no plate gives 0 and both outs 0. The outs
// may be null.
double Buckling_Effective_Width(const PlateRecord* panel, int shear_lag_kind, double L_e, int internal,
                                double sigma_1, double sigma_2, int column_like, double gamma_M0, double* b_e1,
                                double* b_t_eff, OliDoc* doc, int detail);

// V_b,Rd of the web panel (t_w; width h_w; length a) between flange 1
// (t_f1, b_f1) and flange 2, under N_Ed (compression positive) and M_Ed, with
// a rigid or non-rigid end post; *V_bw_Rd (may be null) receives the web's
// share. The two distances are not read. A web that is no plate gives 0.
double Buckling_Shear_Resistance(const PlateRecord* web, const PlateRecord* flange_1, double distance_1,
                                 const PlateRecord* flange_2, double distance_2, int rigid_end_post, double N_Ed,
                                 double M_Ed, double gamma_M0, double gamma_M1, double* V_bw_Rd, OliDoc* doc,
                                 int detail);

// The utilisation of the panel by the reduced-stress method: the panel's
// width is b for the direct stresses sigma_1 and sigma_2 and the shear depth
// h_w for tau_Ed; the panel is left with width h_w. 0 when there is no
// stress; -1 (the error mark) for a panel that is no plate. flag and
// gamma_M0 are not read.
inline constexpr double BUCKLING_ERROR_MARK = -1.0;
double Buckling_Reduced_Stress_Check(PlateRecord* panel, double h_w, int internal, double sigma_1,
                                     double sigma_2, double tau_Ed, int flag, double gamma_M0, double gamma_M1,
                                     OliDoc* doc, int detail);
