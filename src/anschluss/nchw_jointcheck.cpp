#include "anschluss/nchw_jointcheck.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "anschluss/gkdriver.h"
#include "anschluss/jointstiff.h"
#include "anschluss/nchw_checks.h"
#include "anschluss/nchw_webpanel.h"
#include "core/constants.h"
#include "core/textutil.h"
#include "core/utilisation.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"

namespace {

using jc::kTol;
constexpr double kZero = 0.01;
using jc::kDegree;
constexpr double kN = 0.001;
constexpr double kNm = 0.000001;
constexpr double kSpace = 0.3;
constexpr double kTab = 13.0;
constexpr int kTabUnit = 2;
constexpr double kAxialShare = 0.05;          // EN 1993-1-8 6.2.7.1(2)
constexpr double kRibShareLimit2010 = 0.2;
constexpr double kRibWeldCut = 2.121320343559643;  // 1.5·√2 times the throat
constexpr double kRibShown = 10.0;            // N
constexpr double kReducedShearBelow = 0.901;
constexpr double kTensionShare = 1.4;         // EN 1993-1-8 Table 3.4
constexpr int kScopeNoComponents = 2;

const char* P() { return g_oli_line_prefix; }
const char* Dot() { return g_oli_mult_dot; }

double Small_To_Zero(double v) { return std::isfinite(v) && std::fabs(v) >= kZero ? v : 0.0; }

// A utilisation below 0.001 counts as none; a hair above 1 as 1.
double Utilisation(double E, double R) {
  if (!(R > kTol)) return 0.0;
  double U = E / R;
  if (!std::isfinite(U)) return 0.0;
  if (U < kTol) return 0.0;
  U = Utilisation_Round(U);
  return U;
}

void Check_Line(OliDoc* doc, const char* format, double U) {
  Oli_Write_Text(doc, format, P(), U, Verdict_Sign_Le(U, 1.0), U <= 1.0 ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark());
}

// ΔV_Rd, the part of the shear a triangular rib carries, from the stored
// shares or from the rib against the beam web.
double Rib_Share(const JointData& j, const ConnectionSide& s, const SideResults& r, double V) {
  if (!r.rib_on) return 0.0;
  const int fcase = r.flange_force_case;
  if (fcase != 2) {
    const double stored =
        fcase == 1 ? r.components.rib_lower + r.components.rib_upper : r.components.rib_lower;
    if (stored > kZero) return stored;
  }
  const ProfileRecord& b = r.member.beam_profile;
  const double A_w = (b.h - b.t_fo - b.t_fu) * b.t_w;
  const double cut = s.rib_cutout >= 0.1 ? s.rib_cutout : kRibWeldCut * s.rib_weld;
  const double A_r = (s.rib_plate.width - cut) * s.rib_plate.thickness;
  if (!(A_r > 0.0) || !(A_r + A_w > 0.0)) return 0.0;
  double ratio = A_r / (A_r + A_w);
  if (j.ec3_edition == 0) ratio = std::min(ratio, kRibShareLimit2010);
  double dV = ratio * V;
  if (fcase != 0) dV += ratio * V;
  return std::max(dV, 0.0);
}

}  // namespace

int Nchw_Check_Joint_Resistance(JointData* j, int side, CombinationResults* cr, const char* member, OliDoc* doc,
                                int detail) {
  if (!j || !cr || side < 0 || side > 1) return JOINT_CHECK_DONE;
  const ConnectionModel& m = j->model;
  const ConnectionSide& s = m.side[side];
  SideResults& r = cr->side[side];
  const char* word = member && *member ? member : "Träger";
  const bool end_plate = s.side_kind == SIDE_END_PLATE;
  if (j->calc_scope == kScopeNoComponents) return JOINT_CHECK_DONE;
  if (s.side_kind == SIDE_WELDED && m.connection_type == JOINT_BEAM_SPLICE) return JOINT_CHECK_DONE;
  const bool mnv = end_plate && m.mnv_interaction;

  // The design forces of the connection.
  const double alpha_deg = r.member.system_angle;
  const double alpha = alpha_deg * kDegree;
  double z_bu = 0.0;
  Joint_Inner_Lever_Arm(&m, side, &r, nullptr, &z_bu, nullptr, 0);
  if (end_plate) z_bu -= std::tan(alpha) * s.end_plate.thickness;
  double N_b_Ed = Small_To_Zero(r.N_d * std::cos(alpha) + r.V_d * std::sin(alpha));
  const double N_Ed = Small_To_Zero(std::fabs(r.N_d));
  const double V = Small_To_Zero(std::fabs(r.V_d));
  const double M_Ed = Small_To_Zero(m.neglect_axial_in_moment ? r.M_d : Joint_Moment_Neglecting_Axial(r.M_d, r.N_d, z_bu));
  const double dV_Rd = Rib_Share(*j, s, r, V);
  double V_b_w_Ed = j->include_shear ? Small_To_Zero(std::fabs(V - dV_Rd)) : 0.0;
  const double N_angle = s.side_kind == SIDE_FLANGE_ANGLE ? Small_To_Zero(std::max(r.N_bt, r.N_bc)) : 0.0;
  const bool panel = r.V_wp_Rd > 0.0 || r.components.V_wp_Rd > 0.0;
  const double V_c_w_Ed = panel ? Small_To_Zero(Nchw_Column_Web_Shear_Force(&m, side, cr->side, nullptr, 0)) : 0.0;
  const bool carried = r.V_ep_Rd > 0.0 || r.V_cf_Rd > 0.0 || r.V_bw_Rd > 0.0;
  const double carried_shear = carried ? Small_To_Zero(std::fabs(r.V_bw)) : 0.0;
  if (N_Ed <= kTol && std::fabs(M_Ed) <= kTol && std::fabs(V_c_w_Ed) <= kTol && carried_shear <= kTol &&
      V_b_w_Ed <= kTol && N_angle <= kTol)
    return JOINT_CHECK_DONE;

  if (doc) {
    Oli_End_Text_Block(doc);
    Oli_Write_Heading(doc, g_check_heading_number, "Nachweis der Anschlusstragfähigkeit%s",
                      detail >= 1 ? " mit der Komponentenmethode" : "");
    if (detail >= 1) Oli_Para_Add_Space_Before(kSpace);
    const double tab = kTab;
    Oli_Para_Set_Tabs(kTabUnit, nullptr, &tab, 1);
  }

  int failed = 0;
  if (mnv) {
    if (doc && V_c_w_Ed > kTol) {
      if (detail == 0) {
        Oli_Write_Text(doc, "%sV╬\\c,w,Ed╬r = %.2lf kN\n", P(), V_c_w_Ed * kN);
      } else {
        Oli_Write_Text(doc, "%sSchubkraft: ", P());
        Nchw_Column_Web_Shear_Force(&m, side, cr->side, doc, 1);
        if (detail >= 2) Oli_Write_Text(doc, "%s╬Sim Stützensteg\n", P());
      }
    }
    if (doc && detail >= 2) {
      Oli_Para_Add_Space_Before(kSpace);
      Oli_Write_Text(doc, "%s╬HGesamttragfähigkeit╬r (MNV-Interaktion)\n", P());
    }
    if (doc) Check_Line(doc, "%sU╬\\MNV╬r = %.3lf  %s  1  %s\n", r.U_m);
  } else {
    // The forces the joint resistances are compared with.
    const ProfileRecord& section = r.member.connection_section.h > kTol ? r.member.connection_section
                                                                        : r.member.beam_profile;
    const double f_y = section.material.yield_strength > kTol ? section.material.yield_strength
                                                              : r.member.beam_profile.material.yield_strength;
    const double gamma_M0 = j->partial_factors.gamma_M0;
    const double N_pl = gamma_M0 > kTol ? section.A * f_y / gamma_M0 : 0.0;
    const double limit = kAxialShare * N_pl;
    const int fcase = r.flange_force_case;
    const bool neglect_N = fcase == 0 && std::fabs(N_b_Ed) <= limit + kTol;
    if (doc && detail >= 1) {
      Oli_Write_Text(doc, "%sNormalkraft: ╬tN╬\\b,Ed╬r", P());
      if (std::fabs(alpha_deg) > 0.1)
        Oli_Write_Text(doc, " = |N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)|", Dot(), Dot());
      else
        Oli_Write_Text(doc, " = |N╬\\d╬r|");
      Oli_Write_Text(doc, " = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r = %.2lf kN", std::fabs(N_b_Ed) * kN,
                     Oli_Sign_Le(static_cast<float>(std::fabs(N_b_Ed)), static_cast<float>(limit)), Dot(), limit * kN);
      Oli_Write_Text(doc, "%s", N_b_Ed > limit    ? "  ê  Biege-/Drucktragfähigkeit"
                                : N_b_Ed < -limit ? "  ê  Biege-/Zugtragfähigkeit"
                                                  : "  ê  Biegetragfähigkeit");
      if (detail >= 2)
        Oli_Write_Text(doc, "\n%s╬Sbzgl. der %sachse╬r╬t  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN", P(),
                       word, Dot(), N_pl * kN);
      Oli_Write_Text(doc, "\n");
      Oli_Write_Text(doc, "%sBiegemoment: ╬t", P());
      if (neglect_N && !m.neglect_axial_in_moment && M_Ed != Small_To_Zero(r.M_d))
        Oli_Write_Text(doc, "M╬\\Ed╬r = M╬\\d╬r - N╬\\d╬r%sz╬\\bu╬r = %.2lf kNm,  z╬\\bu╬r = %.1lf mm\n", Dot(),
                       M_Ed * kNm, z_bu);
      else
        Oli_Write_Text(doc, "M╬\\Ed╬r = M╬\\d╬r = %.2lf kNm\n", r.M_d * kNm);
      if (V > kTol) {
        Oli_Write_Text(doc, "%sQuerkraft: ╬tV╬\\Ed╬r = |V╬\\d╬r|", P());
        if (dV_Rd > kRibShown) Oli_Write_Text(doc, " - úV╬\\Rd╬r");
        Oli_Write_Text(doc, " = %.2lf kN", V_b_w_Ed * kN);
        if (dV_Rd > kRibShown)
          Oli_Write_Text(doc, ", úV╬\\Rd╬r = %.2lf kN: Querkraftanteil der Dreieckrippe", dV_Rd * kN);
        Oli_Write_Text(doc, "\n");
      }
      if (N_angle > kTol)
        Oli_Write_Text(doc, "%sNormalkraft im %sflansch: ╬tN╬\\b,Ed╬r = max(N╬\\b,t╬r,N╬\\b,c╬r) = %.2lf kN\n", P(), word,
                       N_angle * kN);
    }

    // Utilisations. The moment is checked in every case: about the
    // compression point when the axial force may be neglected, with the
    // axial force otherwise.
    const double M = neglect_N ? M_Ed : r.M_d;
    const double M_abs = std::fabs(M);
    double U_M = Utilisation(M_abs, r.M_j_Rd);
    double U_t = 0.0, U_c = 0.0;
    if (!neglect_N) {
      if (r.N_d < -kTol) U_t = Utilisation(N_Ed, r.N_j_t_Rd);
      if (r.N_d > kTol) U_c = Utilisation(N_Ed, r.N_j_c_Rd);
    }
    // Both flanges in compression and no tension row to give M_j,Rd: each
    // flange force against the compression resistance at its flange.
    const bool flange_check = fcase == 1 && !(r.M_j_Rd > kTol) && (r.F_c_Rd_lower > kTol || r.F_c_Rd_upper > kTol);
    std::string missing;
    auto add = [&](const char* kind) {
      if (!missing.empty()) missing += ", ";
      missing += kind;
    };
    if (!flange_check && M_abs > kTol && !(r.M_j_Rd >= kTol)) add("Biegung");
    if (!neglect_N && r.N_d < -kTol && !(r.N_j_t_Rd >= kTol)) add("Zug");
    if (!neglect_N && r.N_d > kTol && !(r.N_j_c_Rd >= kTol) && !flange_check) add("Druck");
    double U = 0.0;
    if (!missing.empty()) {
      if (doc) Verdict_Write_Error_Line(doc, ("╬HTragfähigkeit nicht vorhanden (" + missing + ")").c_str());
      U = -1.0;
      failed = 1;
    } else if (flange_check) {
      const double U_lower = Utilisation(r.N_bc, r.F_c_Rd_lower);
      const double U_upper = Utilisation(std::fabs(r.N_bt), r.F_c_Rd_upper);
      U = std::max(U_lower, U_upper);
      if (doc) {
        if (detail >= 2) Oli_Write_Text(doc, "%s╬HDrucktragfähigkeit\n", P());
        Oli_Write_Text(doc, "%sN╬\\b,c╬r/F╬\\c,Rd,u╬r = %.3lf,  |N╬\\b,t╬r|/F╬\\c,Rd,o╬r = %.3lf  %s  1  %s\n", P(),
                       U_lower, U_upper, Verdict_Sign_Le(U, 1.0), U <= 1.0 ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark());
      }
    } else {
      struct Row {
        bool when;
        const char* title;
        const char* line;
      };
      const Row rows[] = {
          {U_t > 0.0 && U_M > 0.0, "%s╬HBiege-/Zugtragfähigkeit\n",
           "%sN╬\\Ed╬r/N╬\\j,t,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf + %.3lf = %.3lf  %s  1  %s\n"},
          {U_c > 0.0 && U_M > 0.0, "%s╬HBiege-/Drucktragfähigkeit\n",
           "%sN╬\\Ed╬r/N╬\\j,c,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf + %.3lf = %.3lf  %s  1  %s\n"},
          {U_M > 0.0 && U_t <= 0.0 && U_c <= 0.0, "%s╬HBiegetragfähigkeit\n", "%sM╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf  %s  1  %s\n"},
          {U_c > 0.0 && U_M <= 0.0, "%s╬HDrucktragfähigkeit\n", "%sN╬\\Ed╬r/N╬\\j,c,Rd╬r = %.3lf  %s  1  %s\n"},
          {U_t > 0.0 && U_M <= 0.0, "%s╬HZugtragfähigkeit\n", "%sN╬\\Ed╬r/N╬\\j,t,Rd╬r = %.3lf  %s  1  %s\n"},
      };
      for (int k = 0; k < 5; ++k) {
        if (!rows[k].when) continue;
        const double U_N = k == 0 ? U_t : U_c;
        U = k < 2 ? U_N + U_M : k == 2 ? U_M : k == 3 ? U_c : U_t;
        U = Utilisation_Round(U);
        if (doc) {
          if (detail >= 2) Oli_Write_Text(doc, rows[k].title, P());
          const char* sign = Verdict_Sign_Le(U, 1.0);
          const char* mark = U <= 1.0 ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark();
          if (k < 2)
            Oli_Write_Text(doc, rows[k].line, P(), U_N, U_M, U, sign, mark);
          else
            Oli_Write_Text(doc, rows[k].line, P(), U, sign, mark);
        }
        break;
      }
    }
    r.U_m = U;
  }

  // Shear of the connection.
  double U_V = Utilisation(V_b_w_Ed, r.V_j_Rd);
  // Bolt rows that carry less tension than their full share keep more of
  // their shear resistance (EN 1993-1-8 Table 3.4).
  const double U_MNV = r.U_m;
  const double others = std::max({r.U_ep, r.U_bw, r.U_cf});
  const int rows = std::clamp(s.bolt_rows, 0, RESULT_ROWS);
  const int n_v = std::clamp(r.n_b, 0, rows);
  bool shear_rows = false;
  for (int i = rows - n_v; i < rows; ++i) shear_rows = shear_rows || r.F_vr_Rd_unreduced[i] > kTol;
  const bool reduced_follows = end_plate && !m.simplified_shear_resistance && U_MNV < kReducedShearBelow &&
                               U_MNV >= 0.0 && U_V > kTol && U_V > others + kTol && shear_rows;
  if (U_V > kTol) {
    r.U_v = U_V;
    if (doc) {
      if (detail >= 2)
        Oli_Write_Text(doc, "%s", s.side_kind == SIDE_FLANGE_ANGLE
                                      ? "╬HAbscher-/Lochleibungstragfähigkeit am Stützenflansch\n"
                                      : "╬HAbscher-/Lochleibungstragfähigkeit bei 100%-iger Ausnutzung der "
                                        "Biegetragfähigkeit\n");
      if (reduced_follows && U_V > 1.0)
        // Not the verdict: the check at the actual moment use follows.
        Oli_Write_Text(doc, "%sV╬\\Ed╬r/V╬\\j,Rd╬r = %.3lf  %s  1  (nicht maßgebend, s. Nachweis bei %.1lf%%-iger Ausnutzung)\n",
                       P(), U_V, Verdict_Sign_Le(U_V, 1.0), 100.0 * U_MNV);
      else
        Check_Line(doc, "%sV╬\\Ed╬r/V╬\\j,Rd╬r = %.3lf  %s  1  %s\n", U_V);
    }
  }

  if (reduced_follows) {
    const double F_t = r.components.F_t_bolts_Rd;
    double V_j = 0.0;
    for (int i = 0; i < rows; ++i) r.F_vr_Rd[i] = r.F_vr_Rd_unreduced[i];
    for (int i = rows - n_v; i < rows; ++i) {
      const double F_vr = r.F_vr_Rd_unreduced[i];
      if (F_vr > kTol && F_t > kTol) {
        const double share = U_MNV * r.F_tr_Rd[i] / (kTensionShare * F_t);
        const double f_v = share > 1.0 ? 0.0 : 1.0 - share;
        r.F_vr_Rd[i] = f_v * F_vr;
        if (doc && detail >= 2) {
          const double tabs[2] = {7.0, 32.0};
          Oli_Para_Set_Tabs(kTabUnit, nullptr, tabs, 2);
          Oli_Write_Text(doc, "%sReihe %d: ╬tF╬\\vr,Rd╬r = f╬\\v╬r %s %.1lf kN = %.1lf kN", P(), i + 1, Dot(),
                         F_vr * kN, r.F_vr_Rd[i] * kN);
          Oli_Write_Text(doc, "╬tmit  f╬\\v╬r = 1 - %.3lf%sF╬\\tr,Rd╬r / (1.4%s▓F╬\\t,Rd╬r) = %.3lf\n", U_MNV, Dot(), Dot(),
                         f_v);
        }
      }
      V_j += r.F_vr_Rd[i];
    }
    r.V_j_Rd = V_j;
    U_V = Utilisation(V_b_w_Ed, r.V_j_Rd);
    if (!(r.V_j_Rd > kTol) && V_b_w_Ed > kTol) U_V = -1.0;
    r.U_v = U_V;
    if (doc) {
      Oli_Write_Text(doc, "%s%sAbscher-/Lochleibungstragfähigkeit bei nur %.1lf%%-iger Ausnutzung der "
                          "Biegetragfähigkeit\n",
                     P(), detail >= 2 ? "╬H" : "", 100.0 * U_MNV);
      Oli_Write_Text(doc, "%sV╬\\j,Rd╬r%s = %.1lf kN\n", P(), detail >= 2 ? " = ▓F╬\\vr,Rd╬r" : "", r.V_j_Rd * kN);
      Check_Line(doc, "%sV╬\\Ed╬r/V╬\\j,Rd╬r = %.3lf  %s  1  %s\n", U_V);
    }
  }

  // The web shear checks.
  Nchw_Check_Web_Panel_Shear(&r, word, doc, V_b_w_Ed, V_c_w_Ed, carried_shear, detail);
  if (doc) {
    Oli_Para_Add_Space_Before(kSpace);
    Oli_Para_Clear_Tabs();
  }

  // The side's and the combination's utilisation.
  const double collected[] = {r.U_m, r.U_wp, r.U_pl, r.U_ep, r.U_cf, r.U_bw, r.U_v, r.U_v2, r.U_sb, r.U_Gk};
  for (double u : collected) {
    Nchw_Enter_Utilisation(&r.U, u);
    if (u < -kTol) failed = 1;
  }
  Nchw_Enter_Utilisation(&cr->U, r.U);
  return failed ? JOINT_CHECK_FAILED : JOINT_CHECK_DONE;
}
