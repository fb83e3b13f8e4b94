#pragma once
// The stiffener checks of one joint side ("Nachweis der Stegsteifen"): the
// design force of every stiffening plate (tension, compression, intermediate
// and diagonal column stiffeners, the tension plate or head plate of a frame
// corner, the haunch-kink stiffener of the beam and the triangular rib) from
// the beam's forces and the inner lever arm, each handed to the plate checks
// of the member checks. Forces in N, lengths in mm, angles in degrees.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// Share of the compression passed on by contact at most (at least a quarter
// goes through the welds).
inline constexpr double STIFFENER_CONTACT_SHARE_MAX = 0.75;

// One stiffening plate with its welds as the look-ups give it.
struct StiffenerPlate {
  int present = 0;
  double cut = -1.0, weld_flange = 0.0, weld_web = 0.0;
  PlateRecord plate{};
};

// The forces and plates of one side's stiffener checks, all computed before
// anything is printed. Forces in N, lengths in mm, angles in degrees.
struct StiffenerSteps {
  // Which checks apply.
  bool corner_1 = false, corner_2 = false, t_joint_1 = false, welded = false;
  bool column_part = false, beam_part = false, rib_part = false;
  // Inclinations of the beam, the haunch, the column head and of the tension
  // and the compression stiffener.
  double alpha_b = 0.0, alpha_v = 0.0, phi = 0.0, alpha_t = 0.0, alpha_c = 0.0, cos_t = 1.0, cos_c = 1.0;
  // Inner lever arm z with its parts z_o, z_u and Delta_s = t_fc/2; false
  // when there is none and nothing further was computed.
  bool lever_arm = false;
  double z = 0.0, z_o = 0.0, z_u = 0.0, t_fc = 0.0, ds = 0.0;
  // The flange forces N_t, N_c, the stiffener forces N_R,t and N_R,c as they
  // come from them (*_0), N_R,t after the intermediate stiffener's share
  // (N_R_t_z) and both after the diagonal stiffener's share.
  double N_t = 0.0, N_c = 0.0, N_R_t_0 = 0.0, N_R_c_0 = 0.0, N_R_t_z = 0.0, N_R_t = 0.0, N_R_c = 0.0;
  // Intermediate stiffener at d_st,z from the tension stiffener.
  bool intermediate = false;
  double d_st_z = 0.0, N_R_z = 0.0;
  // Diagonal stiffener: type 1 relieves the compression stiffener, type 2
  // the tension stiffener; F_dg > 0 compression.
  bool diagonal = false, diagonal_type_1 = false, diagonal_checked = false;
  double alpha_d = 0.0, N_R_dg = 0.0, F_dg = 0.0;
  // The kink force of the haunch flange on the beam's stiffener.
  double N_R_b = 0.0;
  bool haunch_checked = false;
  // The plates; inclined ones lengthened by 1/cos.
  StiffenerPlate tension, compression, intermediate_plate, diagonal_plate, haunch_plate;
  bool stretched_t = false, stretched_c = false;
  bool head_plate = false, tension_plate = false;
  // The triangular rib at the compression flange, checked on a notional
  // section, with its share F_rib of N_R,c.
  bool triangular_rib = false, rib_skipped = false;
  double F_rib = 0.0;
  StiffenerPlate rib;
  ProfileRecord notional{};
};

// The forces and plates of side (0 right, 1 left), no printout;
// corner_variant_2 as for Nchw_Check_Stiffeners. Nothing applies when
// column_part, beam_part and rib_part are all false.
void Stiffener_Compute_Steps(const JointData* joint, int side, const CombinationResults* results,
                             int corner_variant_2, StiffenerSteps* steps);

// The checks of side (0 right, 1 left) in one load combination;
// corner_variant_2: the joint checks pass 1 for a frame corner of variant 2.
// The largest utilisation goes into the side's U_ss, U and the combination's
// U (-1 marks an error). 1 when a needed stiffener is missing or a plate
// check reports an error, else 0.
int Nchw_Check_Stiffeners(JointData* joint, int side, CombinationResults* results, int corner_variant_2, OliDoc* doc,
                          int detail);
