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

// The steps of one side's joint check, filled before they print.
struct JointCheckSteps {
  const char* word = "Träger";
  bool end_plate = false, mnv = false;
  // The design forces of the connection.
  double alpha_deg = 0.0, z_bu = 0.0;
  double M_d = 0.0, N_b_Ed = 0.0, N_Ed = 0.0, V = 0.0, M_Ed = 0.0;
  bool moment_at_compression = false;  // M_Ed printed as M_d - N_d·z_bu
  double dV_Rd = 0.0, V_b_w_Ed = 0.0, N_angle = 0.0;
  double V_c_w_Ed = 0.0, carried_shear = 0.0;
  // The limit below which the axial force is neglected.
  double N_pl = 0.0, limit = 0.0;
  bool neglect_N = false;
  // The resistance check.
  double U_M = 0.0, U_t = 0.0, U_c = 0.0;
  bool flange_check = false;
  double U_lower = 0.0, U_upper = 0.0;
  std::string missing;  // the resistances that are not there
  int form = -1;        // the line of kForms that carries the verdict
  double U_N = 0.0, U = 0.0;
  // The shear of the bolt rows.
  double U_MNV = 0.0, U_V = 0.0;
  bool reduced_follows = false;
  int rows = 0, n_v = 0;
  bool row_reduced[RESULT_ROWS] = {};
  double F_vr[RESULT_ROWS] = {}, f_v[RESULT_ROWS] = {}, F_vr_Rd[RESULT_ROWS] = {};
  double V_j_Rd = 0.0, U_V_reduced = 0.0;
};

// The lines of the resistance check by what acts: bending with tension,
// bending with compression, bending, compression, tension.
struct Form {
  const char* title;
  const char* line;
};
const Form kForms[] = {
    {"%s╬HBiege-/Zugtragfähigkeit\n",
     "%sN╬\\Ed╬r/N╬\\j,t,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf + %.3lf = %.3lf  %s  1  %s\n"},
    {"%s╬HBiege-/Drucktragfähigkeit\n",
     "%sN╬\\Ed╬r/N╬\\j,c,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf + %.3lf = %.3lf  %s  1  %s\n"},
    {"%s╬HBiegetragfähigkeit\n", "%sM╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf  %s  1  %s\n"},
    {"%s╬HDrucktragfähigkeit\n", "%sN╬\\Ed╬r/N╬\\j,c,Rd╬r = %.3lf  %s  1  %s\n"},
    {"%s╬HZugtragfähigkeit\n", "%sN╬\\Ed╬r/N╬\\j,t,Rd╬r = %.3lf  %s  1  %s\n"},
};
constexpr int kBendingWithTension = 0, kBendingWithCompression = 1, kBending = 2, kCompression = 3, kTension = 4;

// The design forces at the connection: the beam's axial force along the
// system axis, the moment about the compression point, the shear less the
// rib's share, the flange force of an angle cleat and the column web's
// shear. False when nothing acts.
bool Compute_Design_Forces(const JointData& j, int side, const CombinationResults& cr, JointCheckSteps* d) {
  const ConnectionModel& m = j.model;
  const ConnectionSide& s = m.side[side];
  const SideResults& r = cr.side[side];
  d->alpha_deg = r.member.system_angle;
  const double alpha = d->alpha_deg * kDegree;
  Joint_Inner_Lever_Arm(&m, side, &r, nullptr, &d->z_bu, nullptr, 0);
  if (d->end_plate) d->z_bu -= std::tan(alpha) * s.end_plate.thickness;
  d->M_d = r.M_d;
  d->N_b_Ed = Small_To_Zero(r.N_d * std::cos(alpha) + r.V_d * std::sin(alpha));
  d->N_Ed = Small_To_Zero(std::fabs(r.N_d));
  d->V = Small_To_Zero(std::fabs(r.V_d));
  d->M_Ed =
      Small_To_Zero(m.neglect_axial_in_moment ? r.M_d : Joint_Moment_Neglecting_Axial(r.M_d, r.N_d, d->z_bu));
  d->dV_Rd = Rib_Share(j, s, r, d->V);
  d->V_b_w_Ed = j.include_shear ? Small_To_Zero(std::fabs(d->V - d->dV_Rd)) : 0.0;
  d->N_angle = s.side_kind == SIDE_FLANGE_ANGLE ? Small_To_Zero(std::max(r.N_bt, r.N_bc)) : 0.0;
  const bool panel = r.V_wp_Rd > 0.0 || r.components.V_wp_Rd > 0.0;
  d->V_c_w_Ed = panel ? Small_To_Zero(Nchw_Column_Web_Shear_Force(&m, side, cr.side, nullptr, 0)) : 0.0;
  const bool carried = r.V_ep_Rd > 0.0 || r.V_cf_Rd > 0.0 || r.V_bw_Rd > 0.0;
  d->carried_shear = carried ? Small_To_Zero(std::fabs(r.V_bw)) : 0.0;
  return !(d->N_Ed <= kTol && std::fabs(d->M_Ed) <= kTol && std::fabs(d->V_c_w_Ed) <= kTol &&
           d->carried_shear <= kTol && d->V_b_w_Ed <= kTol && d->N_angle <= kTol);
}

void Print_Heading(OliDoc* doc, int detail) {
  Oli_End_Text_Block(doc);
  Oli_Write_Heading(doc, g_check_heading_number, "Nachweis der Anschlusstragfähigkeit%s",
                    detail >= 1 ? " mit der Komponentenmethode" : "");
  if (detail >= 1) Oli_Para_Add_Space_Before(kSpace);
  const double tab = kTab;
  Oli_Para_Set_Tabs(kTabUnit, nullptr, &tab, 1);
}

// The end plate's M-N-V utilisation, computed with its interaction; the
// column web's shear is written by its own routine.
void Print_Mnv_Check(const ConnectionModel& m, int side, const CombinationResults& cr, const JointCheckSteps& d,
                     OliDoc* doc, int detail) {
  if (d.V_c_w_Ed > kTol) {
    if (detail == 0) {
      Oli_Write_Text(doc, "%sV╬\\c,w,Ed╬r = %.2lf kN\n", P(), d.V_c_w_Ed * kN);
    } else {
      Oli_Write_Text(doc, "%sSchubkraft: ", P());
      Nchw_Column_Web_Shear_Force(&m, side, cr.side, doc, 1);
      if (detail >= 2) Oli_Write_Text(doc, "%s╬Sim Stützensteg\n", P());
    }
  }
  if (detail >= 2) {
    Oli_Para_Add_Space_Before(kSpace);
    Oli_Write_Text(doc, "%s╬HGesamttragfähigkeit╬r (MNV-Interaktion)\n", P());
  }
  Check_Line(doc, "%sU╬\\MNV╬r = %.3lf  %s  1  %s\n", d.U);
}

// EN 1993-1-8 6.2.7.1(2): an axial force within 5 % of N_pl,Rd of the
// section at the connection may be neglected.
void Compute_Axial_Limit(const JointData& j, const SideResults& r, JointCheckSteps* d) {
  const ProfileRecord& section =
      r.member.connection_section.h > kTol ? r.member.connection_section : r.member.beam_profile;
  const double f_y = section.material.yield_strength > kTol ? section.material.yield_strength
                                                            : r.member.beam_profile.material.yield_strength;
  const double gamma_M0 = j.partial_factors.gamma_M0;
  d->N_pl = gamma_M0 > kTol ? section.A * f_y / gamma_M0 : 0.0;
  d->limit = kAxialShare * d->N_pl;
  d->neglect_N = r.flange_force_case == 0 && std::fabs(d->N_b_Ed) <= d->limit + kTol;
  d->moment_at_compression =
      d->neglect_N && !j.model.neglect_axial_in_moment && d->M_Ed != Small_To_Zero(r.M_d);
}

void Print_Design_Forces(const JointCheckSteps& d, OliDoc* doc, int detail) {
  Oli_Write_Text(doc, "%sNormalkraft: ╬tN╬\\b,Ed╬r", P());
  if (std::fabs(d.alpha_deg) > 0.1)
    Oli_Write_Text(doc, " = |N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)|", Dot(), Dot());
  else
    Oli_Write_Text(doc, " = |N╬\\d╬r|");
  Oli_Write_Text(doc, " = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r = %.2lf kN", std::fabs(d.N_b_Ed) * kN,
                 Oli_Sign_Le(static_cast<float>(std::fabs(d.N_b_Ed)), static_cast<float>(d.limit)), Dot(),
                 d.limit * kN);
  Oli_Write_Text(doc, "%s", d.N_b_Ed > d.limit    ? "  ê  Biege-/Drucktragfähigkeit"
                            : d.N_b_Ed < -d.limit ? "  ê  Biege-/Zugtragfähigkeit"
                                                  : "  ê  Biegetragfähigkeit");
  if (detail >= 2)
    Oli_Write_Text(doc, "\n%s╬Sbzgl. der %sachse╬r╬t  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN", P(),
                   d.word, Dot(), d.N_pl * kN);
  Oli_Write_Text(doc, "\n");
  Oli_Write_Text(doc, "%sBiegemoment: ╬t", P());
  if (d.moment_at_compression)
    Oli_Write_Text(doc, "M╬\\Ed╬r = M╬\\d╬r - N╬\\d╬r%sz╬\\bu╬r = %.2lf kNm,  z╬\\bu╬r = %.1lf mm\n", Dot(),
                   d.M_Ed * kNm, d.z_bu);
  else
    Oli_Write_Text(doc, "M╬\\Ed╬r = M╬\\d╬r = %.2lf kNm\n", d.M_d * kNm);
  if (d.V > kTol) {
    Oli_Write_Text(doc, "%sQuerkraft: ╬tV╬\\Ed╬r = |V╬\\d╬r|", P());
    if (d.dV_Rd > kRibShown) Oli_Write_Text(doc, " - úV╬\\Rd╬r");
    Oli_Write_Text(doc, " = %.2lf kN", d.V_b_w_Ed * kN);
    if (d.dV_Rd > kRibShown)
      Oli_Write_Text(doc, ", úV╬\\Rd╬r = %.2lf kN: Querkraftanteil der Dreieckrippe", d.dV_Rd * kN);
    Oli_Write_Text(doc, "\n");
  }
  if (d.N_angle > kTol)
    Oli_Write_Text(doc, "%sNormalkraft im %sflansch: ╬tN╬\\b,Ed╬r = max(N╬\\b,t╬r,N╬\\b,c╬r) = %.2lf kN\n", P(), d.word,
                   d.N_angle * kN);
}

// EN 1993-1-8 6.2.7.1(3), (6.24): M_j,Ed/M_j,Rd + N_j,Ed/N_j,Rd <= 1. The
// moment is checked in every case: about the compression point when the
// axial force may be neglected, with the axial force otherwise. Both
// flanges in compression and no tension row to give M_j,Rd: each flange
// force against the compression resistance at its flange.
void Compute_Resistance_Check(const SideResults& r, JointCheckSteps* d) {
  const bool neglect_N = d->neglect_N;
  const double M_abs = std::fabs(neglect_N ? d->M_Ed : r.M_d);
  d->U_M = Utilisation(M_abs, r.M_j_Rd);
  if (!neglect_N) {
    if (r.N_d < -kTol) d->U_t = Utilisation(d->N_Ed, r.N_j_t_Rd);
    if (r.N_d > kTol) d->U_c = Utilisation(d->N_Ed, r.N_j_c_Rd);
  }
  d->flange_check = r.flange_force_case == 1 && !(r.M_j_Rd > kTol) && (r.F_c_Rd_lower > kTol || r.F_c_Rd_upper > kTol);
  auto add = [&](const char* kind) {
    if (!d->missing.empty()) d->missing += ", ";
    d->missing += kind;
  };
  if (!d->flange_check && M_abs > kTol && !(r.M_j_Rd >= kTol)) add("Biegung");
  if (!neglect_N && r.N_d < -kTol && !(r.N_j_t_Rd >= kTol)) add("Zug");
  if (!neglect_N && r.N_d > kTol && !(r.N_j_c_Rd >= kTol) && !d->flange_check) add("Druck");
  d->U = 0.0;
  if (!d->missing.empty()) {
    d->U = -1.0;
  } else if (d->flange_check) {
    d->U_lower = Utilisation(r.N_bc, r.F_c_Rd_lower);
    d->U_upper = Utilisation(std::fabs(r.N_bt), r.F_c_Rd_upper);
    d->U = std::max(d->U_lower, d->U_upper);
  } else {
    const double U_M = d->U_M, U_t = d->U_t, U_c = d->U_c;
    const bool acts[] = {U_t > 0.0 && U_M > 0.0, U_c > 0.0 && U_M > 0.0, U_M > 0.0 && U_t <= 0.0 && U_c <= 0.0,
                         U_c > 0.0 && U_M <= 0.0, U_t > 0.0 && U_M <= 0.0};
    for (int k = 0; k < 5 && d->form < 0; ++k)
      if (acts[k]) d->form = k;
    if (d->form < 0) return;
    const int k = d->form;
    d->U_N = k == kBendingWithTension ? U_t : U_c;
    const double U = k == kBending ? U_M : k == kCompression ? U_c : k == kTension ? U_t : d->U_N + U_M;
    d->U = Utilisation_Round(U);
  }
}

void Print_Resistance_Check(const JointCheckSteps& d, OliDoc* doc, int detail) {
  if (!d.missing.empty()) {
    Verdict_Write_Error_Line(doc, ("╬HTragfähigkeit nicht vorhanden (" + d.missing + ")").c_str());
    return;
  }
  const char* sign = Verdict_Sign_Le(d.U, 1.0);
  const char* mark = d.U <= 1.0 ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark();
  if (d.flange_check) {
    if (detail >= 2) Oli_Write_Text(doc, "%s╬HDrucktragfähigkeit\n", P());
    Oli_Write_Text(doc, "%sN╬\\b,c╬r/F╬\\c,Rd,u╬r = %.3lf,  |N╬\\b,t╬r|/F╬\\c,Rd,o╬r = %.3lf  %s  1  %s\n", P(),
                   d.U_lower, d.U_upper, sign, mark);
    return;
  }
  if (d.form < 0) return;
  const Form& f = kForms[d.form];
  if (detail >= 2) Oli_Write_Text(doc, f.title, P());
  if (d.form == kBendingWithTension || d.form == kBendingWithCompression)
    Oli_Write_Text(doc, f.line, P(), d.U_N, d.U_M, d.U, sign, mark);
  else
    Oli_Write_Text(doc, f.line, P(), d.U, sign, mark);
}

// The shear of the bolt rows at full use of the moment resistance, and
// whether the check at the actual use follows: bolt rows that carry less
// tension than their full share keep more of their shear resistance
// (EN 1993-1-8 Table 3.4).
void Compute_Shear(const ConnectionModel& m, const ConnectionSide& s, SideResults& r, JointCheckSteps* d) {
  d->U_V = Utilisation(d->V_b_w_Ed, r.V_j_Rd);
  d->U_MNV = r.U_m;
  const double others = std::max({r.U_ep, r.U_bw, r.U_cf});
  d->rows = std::clamp(s.bolt_rows, 0, RESULT_ROWS);
  d->n_v = std::clamp(r.n_b, 0, d->rows);
  bool shear_rows = false;
  for (int i = d->rows - d->n_v; i < d->rows; ++i) shear_rows = shear_rows || r.F_vr_Rd_unreduced[i] > kTol;
  d->reduced_follows = d->end_plate && !m.simplified_shear_resistance && d->U_MNV < kReducedShearBelow &&
                       d->U_MNV >= 0.0 && d->U_V > kTol && d->U_V > others + kTol && shear_rows;
  if (d->U_V > kTol) r.U_v = d->U_V;
}

void Print_Shear(const ConnectionSide& s, const JointCheckSteps& d, OliDoc* doc, int detail) {
  if (!(d.U_V > kTol)) return;
  if (detail >= 2)
    Oli_Write_Text(doc, "%s", s.side_kind == SIDE_FLANGE_ANGLE
                                  ? "╬HAbscher-/Lochleibungstragfähigkeit am Stützenflansch\n"
                                  : "╬HAbscher-/Lochleibungstragfähigkeit bei 100%-iger Ausnutzung der "
                                    "Biegetragfähigkeit\n");
  if (d.reduced_follows && d.U_V > 1.0)
    // Not the verdict: the check at the actual moment use follows.
    Oli_Write_Text(doc, "%sV╬\\Ed╬r/V╬\\j,Rd╬r = %.3lf  %s  1  (nicht maßgebend, s. Nachweis bei %.1lf%%-iger Ausnutzung)\n",
                   P(), d.U_V, Verdict_Sign_Le(d.U_V, 1.0), 100.0 * d.U_MNV);
  else
    Check_Line(doc, "%sV╬\\Ed╬r/V╬\\j,Rd╬r = %.3lf  %s  1  %s\n", d.U_V);
}

// EN 1993-1-8 Table 3.4, shear and tension combined: each shear row keeps
// f_v = 1 - U·F_tr,Rd/(1.4·ΣF_t,Rd) of its shear resistance, with U the
// actual use of the moment resistance.
void Compute_Reduced_Shear(SideResults& r, JointCheckSteps* d) {
  const double F_t = r.components.F_t_bolts_Rd;
  double V_j = 0.0;
  for (int i = 0; i < d->rows; ++i) r.F_vr_Rd[i] = r.F_vr_Rd_unreduced[i];
  for (int i = d->rows - d->n_v; i < d->rows; ++i) {
    const double F_vr = r.F_vr_Rd_unreduced[i];
    if (F_vr > kTol && F_t > kTol) {
      const double share = d->U_MNV * r.F_tr_Rd[i] / (kTensionShare * F_t);
      const double f_v = share > 1.0 ? 0.0 : 1.0 - share;
      r.F_vr_Rd[i] = f_v * F_vr;
      d->row_reduced[i] = true;
      d->F_vr[i] = F_vr;
      d->f_v[i] = f_v;
      d->F_vr_Rd[i] = r.F_vr_Rd[i];
    }
    V_j += r.F_vr_Rd[i];
  }
  r.V_j_Rd = V_j;
  d->V_j_Rd = V_j;
  double U_V = Utilisation(d->V_b_w_Ed, r.V_j_Rd);
  if (!(r.V_j_Rd > kTol) && d->V_b_w_Ed > kTol) U_V = -1.0;
  r.U_v = U_V;
  d->U_V_reduced = U_V;
}

void Print_Reduced_Shear(const JointCheckSteps& d, OliDoc* doc, int detail) {
  for (int i = d.rows - d.n_v; i < d.rows && detail >= 2; ++i) {
    if (!d.row_reduced[i]) continue;
    const double tabs[2] = {7.0, 32.0};
    Oli_Para_Set_Tabs(kTabUnit, nullptr, tabs, 2);
    Oli_Write_Text(doc, "%sReihe %d: ╬tF╬\\vr,Rd╬r = f╬\\v╬r %s %.1lf kN = %.1lf kN", P(), i + 1, Dot(), d.F_vr[i] * kN,
                   d.F_vr_Rd[i] * kN);
    Oli_Write_Text(doc, "╬tmit  f╬\\v╬r = 1 - %.3lf%sF╬\\tr,Rd╬r / (1.4%s▓F╬\\t,Rd╬r) = %.3lf\n", d.U_MNV, Dot(), Dot(),
                   d.f_v[i]);
  }
  Oli_Write_Text(doc, "%s%sAbscher-/Lochleibungstragfähigkeit bei nur %.1lf%%-iger Ausnutzung der "
                      "Biegetragfähigkeit\n",
                 P(), detail >= 2 ? "╬H" : "", 100.0 * d.U_MNV);
  Oli_Write_Text(doc, "%sV╬\\j,Rd╬r%s = %.1lf kN\n", P(), detail >= 2 ? " = ▓F╬\\vr,Rd╬r" : "", d.V_j_Rd * kN);
  Check_Line(doc, "%sV╬\\Ed╬r/V╬\\j,Rd╬r = %.3lf  %s  1  %s\n", d.U_V_reduced);
}

}  // namespace

int Nchw_Check_Joint_Resistance(JointData* j, int side, CombinationResults* cr, const char* member, OliDoc* doc,
                                int detail) {
  if (!j || !cr || side < 0 || side > 1) return JOINT_CHECK_DONE;
  const ConnectionModel& m = j->model;
  const ConnectionSide& s = m.side[side];
  SideResults& r = cr->side[side];
  if (j->calc_scope == kScopeNoComponents) return JOINT_CHECK_DONE;
  if (s.side_kind == SIDE_WELDED && m.connection_type == JOINT_BEAM_SPLICE) return JOINT_CHECK_DONE;
  JointCheckSteps d;
  d.word = member && *member ? member : "Träger";
  d.end_plate = s.side_kind == SIDE_END_PLATE;
  d.mnv = d.end_plate && m.mnv_interaction;
  if (!Compute_Design_Forces(*j, side, *cr, &d)) return JOINT_CHECK_DONE;
  if (doc) Print_Heading(doc, detail);

  int failed = 0;
  if (d.mnv) {
    d.U = r.U_m;
    if (doc) Print_Mnv_Check(m, side, *cr, d, doc, detail);
  } else {
    Compute_Axial_Limit(*j, r, &d);
    if (doc && detail >= 1) Print_Design_Forces(d, doc, detail);
    Compute_Resistance_Check(r, &d);
    if (!d.missing.empty()) failed = 1;
    if (doc) Print_Resistance_Check(d, doc, detail);
    r.U_m = d.U;
  }

  Compute_Shear(m, s, r, &d);
  if (doc) Print_Shear(s, d, doc, detail);
  if (d.reduced_follows) {
    Compute_Reduced_Shear(r, &d);
    if (doc) Print_Reduced_Shear(d, doc, detail);
  }

  // The web shear checks.
  Nchw_Check_Web_Panel_Shear(&r, d.word, doc, d.V_b_w_Ed, d.V_c_w_Ed, d.carried_shear, detail);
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
