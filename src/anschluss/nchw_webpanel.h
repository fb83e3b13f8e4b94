#pragma once
// The forces the panel, stiffener and plate checks of a side need, from the
// side's design forces: the shear force of the column web panel V_c,w,Ed
// and the forces in the tension and the compression flange of the beam
// (N'_b,t, N'_b,c); and the shear checks of the column web panel, the member
// and beam webs, the end plate and the column flange. Forces in N.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// V_c,w,Ed = (M_d1 - M_d2)/z - (V_c1 - V_c2)/2 of side (0 or 1); sides: the
// two SideResults of the combination (results->side). 0 for a beam splice,
// below 0.001 N and for null results. Prints its line with a document and
// detail >= 1.
double Nchw_Column_Web_Shear_Force(const ConnectionModel* model, int side, const SideResults* sides, OliDoc* doc,
                                   int detail);
// N'_b,t = (M_d - N_d·z_bu)/z of a bolted side, else (and where it cancels)
// the model's tension-flange force, along the beam where it is inclined.
double Nchw_Tension_Flange_Force(const ConnectionModel* model, int side, const SideResults* results, OliDoc* doc,
                                 int detail);
// N'_b,c = (N_d·z_bo + M_d)/z of a bolted side, else (and where it cancels)
// the model's compression-flange force along the beam or haunch flange.
double Nchw_Compression_Flange_Force(const ConnectionModel* model, int side, const SideResults* results, OliDoc* doc,
                                     int detail);

// The five shear checks of a side: V_c,w,Ed against V_wp,Rd, V_Ed against
// V_pl,Rd, V_b,w,Ed against V_bw,Rd, V_ep,Rd and V_cf,Rd. A check without
// resistance or with a utilisation up to 0.001 is skipped and keeps its
// field; a hair above 1 counts as 1. The utilisations go into
// U_wp, U_pl, U_bw, U_ep, U_cf and raise the side's U (an error mark there
// stays). member: the word of the member webs ("Träger" when null).
void Nchw_Check_Web_Panel_Shear(SideResults* results, const char* member, OliDoc* doc, double V_Ed, double V_c_w_Ed,
                                double V_b_w_Ed, int detail);
