#pragma once
// The triangular rib ("Dreieckrippe") between a column and a beam flange in
// compression: the force it adds to the flange resistance, from the two
// sections of the rib (at the column and at the beam), each used to the
// von Mises limit with H/F = e_1/e_2, limited by its two fillet welds and
// checked as a rib between column and beam. Under the 2010 rules it adds at
// most 20 % of the flange resistance. Lengths mm, forces N.

#include "material/stbplate.h"
#include "platform/olidocfwd.h"

// rib: material (its current f_y), t_R, b_R (edge at the beam flange), l_R
// (edge at the column). c_R the cut corner; a_R the throat of the welds (0
// or less: no weld limit); f_u_fm the filler metal's strength (0 none).
// Returns ΔF_c,f,Rd (0 when the rib adds nothing) and writes ΔV_Rd, except
// for a rib too short to weld (nothing printed then).
double Joint_Triangular_Rib_Resistance(const PlateRecord* rib, double* delta_V_Rd, OliDoc* doc, double c_R, double a_R,
                                       double f_u_fm, double gamma_M0, double gamma_M2, double F_c_fb_Rd, int detail);
