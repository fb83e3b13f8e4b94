#pragma once
// The elementary plate-buckling quantities of EN 1993-1-5 for one unstiffened
// plate panel: the buckling coefficient k_sigma with the elastic critical
// stress sigma_cr,p = k_sigma·sigma_E (Tables 4.1 and 4.2), the reduction
// factor rho (4.4(2)), the shear buckling coefficient k_tau with tau_cr
// (A.3), the modified web slenderness and the shear buckling factor chi_w
// (5.3, Table 5.1). The panel is a PlateRecord: thickness t, width b (the
// loaded edge; for shear the web depth h_w), length a, and its material's E,
// nu and current f_y. Stresses compression-positive in N/mm², mm.
//
// Each operation writes its derivation with a document and detail above 0;
// without one it only computes. Degenerate panels (no thickness, width or
// length, a modulus or strength that is no positive number) give 0 for the
// critical stresses and never divide by zero.

#include "material/stbplate.h"
#include "platform/olidocfwd.h"

// sigma_E = pi² E t² / (12 (1 - nu²) b²) of the panel with width b; 0 when it
// cannot be formed.
double Buckling_Reference_Stress(const PlateRecord* panel, double b);

// sigma_cr,p = k_sigma·sigma_E. two_edges: internal element (both
// longitudinal edges supported), else an outstand whose supported edge
// carries sigma_a. *psi (may be null) receives the smaller over the larger
// edge stress (1 when both are zero).
double Buckling_Critical_Stress(const PlateRecord* panel, int two_edges, double* psi, double sigma_a,
                                double sigma_b, OliDoc* doc, int detail);

// rho (0 < rho <= 1) for the plate slenderness lambda_p; internal: internal
// element, else outstand.
double Buckling_Reduction_Factor(int internal, OliDoc* doc, int detail, double lambda_p, double psi);

// tau_cr = k_tau·sigma_E of a web panel without longitudinal stiffeners: the
// panel's width is the web depth h_w, its length the panel length a.
double Buckling_Critical_Shear_Stress(const PlateRecord* panel, OliDoc* doc, int detail);

// chi_w for the modified slenderness lambda_w; rigid_end_post selects the
// last row of Table 5.1. eta from the national annex (1.0 without).
double Buckling_Shear_Reduction_Factor(int rigid_end_post, OliDoc* doc, int detail, double lambda_w);

// chi_w of the panel: tau_cr, lambda_w = 0.76·(f_y/tau_cr)^1/2 and chi_w. 0
// without any output when guard is below 0.001 (callers pass the design shear
// stress or 1), and 0 for a panel without tau_cr.
double Buckling_Web_Shear_Factor(const PlateRecord* panel, int rigid_end_post, OliDoc* doc, double guard,
                                 int detail);

// eta of EN 1993-1-5 5.1(2) from the national annex set in force; 1.0 when it
// holds no positive number.
double Buckling_Eta(void);
