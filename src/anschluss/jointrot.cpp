#include "anschluss/jointrot.h"

#include <cmath>

#include "anschluss/gkcommon.h"
#include "anschluss/gktable.h"
#include "anschluss/jointstiff.h"
#include "core/constants.h"
#include "core/textutil.h"
#include "joint/last_anschluss.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

namespace {

using jc::kTol;
using jc::kDegree;
constexpr double kRadianDegrees = 57.29577951308232;
constexpr double kIndent = 0.3;
// A moment about the compression centre below 0.1 kNm counts as none.
constexpr double kNoMoment = 1e5;
// Moments from here on give a stiffness ratio and a rotation.
constexpr double kSomeMoment = 0.1;
constexpr double kNoRotation = 1e-8;
constexpr double kNoForce = 0.1;
constexpr double kN = 0.001;  // N to kN
constexpr double kNm = 1e-6;  // Nmm to kNm, Nmm/rad to kNm/rad

const char* P() { return g_oli_line_prefix; }
const char* Dot() { return g_oli_mult_dot; }

bool Finite(double k) { return k < STIFFNESS_INFINITE; }

// Σ(1/k_i) of the side, and the printed sum.
struct Sum {
  const ConnectionModel* m;
  int side;
  const SideResults* r;
  OliDoc* doc;
  int detail;
  double total = 0.0;
  bool failed = false;

  // Adds factor/k; a coefficient that is not above 0.001 fails the sum.
  double Add(double k, double factor = 1.0) {
    if (k <= kTol) {
      failed = true;
      return k;
    }
    if (Finite(k)) total += factor / k;
    return k;
  }
  double K(int selector) { return Joint_Stiffness_Coefficient(m, side, 0, selector, r, doc, detail); }
};

// The lever arm and the row stiffnesses are asked for several times below.
struct Kept_Lever_Arm_Scope {
  Kept_Lever_Arm_Scope() { Joint_Keep_Lever_Arm_Begin(); }
  ~Kept_Lever_Arm_Scope() { Joint_Keep_Lever_Arm_End(); }
  Kept_Lever_Arm_Scope(const Kept_Lever_Arm_Scope&) = delete;
  Kept_Lever_Arm_Scope& operator=(const Kept_Lever_Arm_Scope&) = delete;
};

void Store(SideResults* r, double S_j, double S_j_ini, double phi) {
  r->S_j = S_j;
  r->S_j_ini = S_j_ini;
  r->phi_j = phi;
}

// The panel's coefficient k_1 counts where the moments on both sides differ.
struct PanelTerm {
  bool panel = false, computed = false;
  void Add(Sum& sum) const {
    if (panel) sum.Add(sum.K(1));
  }
  const char* Text() const { return panel && computed ? "1/k╬\\1╬r + 1/k╬\\2╬r" : "1/k╬\\2╬r"; }
};

// A splice with one bolt row: two end plates and the bolts, a four-bolt row
// with its inner and outer bolt pairs in parallel.
void Sum_Splice_Single_Row(Sum& sum, const ConnectionModel* m, const ConnectionSide& s, const SideResults* r,
                           bool full) {
  OliDoc* doc = sum.doc;
  double k5 = sum.Add(sum.K(5), 2.0);
  double k10 = sum.K(10);
  bool four = s.bolts_per_row == 4 && r->components.ep_bolts_row[0] == 4;
  if (four && (m->four_bolt_method != 1 || r->e_o < r->h_po)) {
    sum.Add(k10, 0.5);
    if (full)
      Oli_Write_Text(doc,
                     "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/(2%sk╬\\10╬r) "
                     "= %.3lf mm╬/-1╬r\n",
                     P(), Dot(), sum.total);
  } else if (four) {
    double k5F = sum.K(STIFFNESS_END_PLATE_OUTER);
    sum.Add(k10, 0.0);
    sum.Add(k5F, 0.0);
    if (!sum.failed) {
      auto inv = [](double k) { return Finite(k) ? 1.0 / k : 0.0; };
      double inner = 2.0 * inv(k5) + inv(k10);
      double outer = 2.0 * inv(k5F) + inv(k10);
      double parallel = (inner > 0.0 ? 1.0 / inner : 0.0) + (outer > 0.0 ? 1.0 / outer : 0.0);
      sum.total = parallel > 0.0 ? 1.0 / parallel : 0.0;
    }
    if (full)
      Oli_Write_Text(doc,
                     "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1 / (1/(2/k╬\\5,S╬r+1/k╬\\10╬r) + "
                     "1/(2/k╬\\5,F╬r+1/k╬\\10╬r)) = %.3lf mm╬/-1╬r\n",
                     P(), sum.total);
  } else {
    sum.Add(k10);
    if (full)
      Oli_Write_Text(doc,
                     "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/k╬\\10╬r = "
                     "%.3lf mm╬/-1╬r\n",
                     P(), sum.total);
  }
}

// An end plate, EN 1993-1-8 6.3.2, Table 6.10; several rows through k_eq,
// 6.3.3.1.
void Sum_End_Plate(Sum& sum, const ConnectionModel* m, const ConnectionSide& s, const SideResults* r,
                   const PanelTerm& panel, bool full) {
  OliDoc* doc = sum.doc;
  const int rows = Joint_Lever_Arm_Rows(m, r);
  const bool splice = m->connection_type == JOINT_BEAM_SPLICE;
  if (splice && rows <= 1) {
    Sum_Splice_Single_Row(sum, m, s, r, full);
  } else if (splice) {
    double k_eq = Joint_Equivalent_Stiffness(m, sum.side, r, doc, sum.detail);
    if (k_eq >= STIFFNESS_INFINITE) sum.failed = true;
    sum.Add(k_eq);
    if (full && !sum.failed)
      Oli_Write_Text(doc, "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1/k╬\\eq╬r = %.3lf mm╬/-1╬r\n", P(),
                     sum.total);
  } else {
    panel.Add(sum);
    sum.Add(sum.K(2));
    if (rows <= 1) {
      sum.Add(sum.K(3));
      sum.Add(sum.K(4));
      sum.Add(sum.K(5));
      sum.Add(sum.K(10));
      if (full)
        Oli_Write_Text(doc,
                       "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = %s + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + "
                       "1/k╬\\10╬r = %.3lf mm╬/-1╬r\n",
                       P(), panel.Text(), sum.total);
    } else {
      sum.Add(Joint_Equivalent_Stiffness(m, sum.side, r, doc, sum.detail));
      if (full)
        Oli_Write_Text(doc, "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = %s + 1/k╬\\eq╬r = %.3lf mm╬/-1╬r\n",
                       P(), panel.Text(), sum.total);
    }
  }
}

// Σ(1/k_i) by the kind of the side, EN 1993-1-8 6.3.1(4), (6.27), Table
// 6.10; false for a kind without coefficients (taken as rigid).
bool Sum_Coefficients(Sum& sum, const ConnectionModel* m, const ConnectionSide& s, const SideResults* r,
                      double M_d2, bool full) {
  OliDoc* doc = sum.doc;
  PanelTerm panel;
  panel.panel = std::fabs(r->M_d - M_d2) > kTol;
  const GkComponent* panel_row = Gk_Component_With_Role(GK_ROLE_WEB_PANEL);
  panel.computed = panel_row && (r->components_mask & Gk_Bit(panel_row->n)) != 0;
  switch (s.side_kind) {
    case SIDE_END_PLATE: Sum_End_Plate(sum, m, s, r, panel, full); return true;
    case SIDE_FLANGE_ANGLE:
      panel.Add(sum);
      sum.Add(sum.K(2));
      sum.Add(sum.K(3));
      sum.Add(sum.K(4));
      sum.Add(sum.K(6));
      sum.Add(sum.K(10));
      sum.Add(sum.K(11), 2.0);
      sum.Add(sum.K(12), 4.0);
      if (full)
        Oli_Write_Text(doc,
                       "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = %s + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\6╬r + "
                       "1/k╬\\10╬r + 2%s1/k╬\\11╬r + 4%s1/k╬\\12╬r = %.3lf mm╬/-1╬r\n",
                       P(), panel.Text(), Dot(), Dot(), sum.total);
      return true;
    case SIDE_WELDED:
      panel.Add(sum);
      sum.Add(sum.K(2));
      sum.Add(sum.K(3));
      if (full)
        Oli_Write_Text(doc, "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = %s + 1/k╬\\3╬r = %.3lf mm╬/-1╬r\n",
                       P(), panel.Text(), sum.total);
      return true;
    default: return false;
  }
}

// The moment the stiffness ratio is formed with and the beam's axial force
// against 5 % of its plastic resistance.
struct RotationLoads {
  double alpha = 0.0, e_c = 0.0, z = 0.0;
  bool no_values = false, small_N = false;
  double M_d2 = 0.0, N_b = 0.0, N_pl = 0.0, M_Ed = 0.0;
};

RotationLoads Compute_Rotation_Loads(const JointData* joint, int side, const SideResults* r) {
  const ConnectionModel* m = &joint->model;
  const ConnectionSide& s = m->side[side];
  RotationLoads l;
  l.alpha = r->member.system_angle * kDegree;
  l.z = Joint_Inner_Lever_Arm(m, side, r, nullptr, &l.e_c, nullptr, 0);
  if (s.side_kind == SIDE_END_PLATE) l.e_c -= s.end_plate.thickness * std::tan(l.alpha);
  l.no_values = joint->loads.kind == LOADS_NO_VALUES;
  l.M_d2 = l.no_values ? 0.0 : r->M_d2;
  l.N_b = l.no_values ? 0.0 : std::fabs(r->N_d * std::cos(l.alpha) + r->V_d * std::sin(l.alpha));
  const ProfileRecord& beam = r->member.beam_profile;
  const double gamma_M0 = joint->partial_factors.gamma_M0 > kTol ? joint->partial_factors.gamma_M0 : 1.0;
  l.N_pl = beam.A * beam.material.yield_strength / gamma_M0;
  l.small_N = l.N_b <= 0.05 * l.N_pl + kTol;
  // A small axial force is neglected (EN 1993-1-8 6.2.7.1(2)): it may not
  // lower the moment mu is formed with.
  l.M_Ed = std::fabs(l.small_N ? Joint_Moment_Neglecting_Axial(r->M_d, r->N_d, l.e_c) : r->M_d - r->N_d * l.e_c);
  if (l.M_Ed < kNoMoment) l.M_Ed = 0.0;
  if (m->neglect_axial_in_moment) l.M_Ed = std::fabs(r->M_d);
  return l;
}

// The normal force of the beam against 5 % of its plastic resistance: a
// note only.
void Print_Axial_Note(const ConnectionModel* m, const RotationLoads& l, double M_Rd, OliDoc* doc, int detail) {
  const bool full = detail >= 2;
  if (full) {
    Oli_Write_Text(doc, "%sBiegemomente im Anschluss", P());
    if (m->neglect_axial_in_moment) Oli_Write_Text(doc, " ╬Sbzgl. des Druckpunkts╬r");
    Oli_Write_Text(doc, ": M╬\\j,Ed╬r = %.2lf kNm,  M╬\\j,Rd╬r = %.2lf kNm\n", l.M_Ed * kNm, M_Rd * kNm);
  }
  if (l.N_b <= kNoForce) return;
  if (full) {
    Gk_Indent(kIndent);
    Oli_Write_Text(doc, "%sNormalkraft im Träger: N╬\\b,Ed╬r", P());
    if (std::fabs(l.alpha) <= kTol)
      Oli_Write_Text(doc, " = N╬\\d╬r");
    else
      Oli_Write_Text(doc, " = N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)", Dot(), Dot());
    Oli_Write_Text(doc, " = %.2lf kN\n", l.N_b * kN);
    Gk_Indent(-kIndent);
  }
  Oli_Write_Text(doc, "%s|N╬\\b,Ed╬r| = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r = %.2lf kN", P(), l.N_b * kN,
                 Oli_Sign_Le(static_cast<float>(l.N_b), static_cast<float>(0.05 * l.N_pl)), Dot(), 0.05 * l.N_pl * kN);
  if (l.small_N)
    Oli_Write_Text(doc, "  %s", Verdict_Ok_Violet_Mark());
  else
    Oli_Write_Text(doc, "  ê  Rotationssteifigkeit ggf. ungenau %s", Verdict_Note_Mark());
  Oli_Write_Text(doc, "\n");
  if (full) Oli_Write_Text(doc, "%s  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN\n", P(), Dot(), l.N_pl * kN);
}

// The stiffness ratio mu, EN 1993-1-8 6.3.1(6): 1 up to 2/3 M_j,Rd, above
// it (1.5·M_j,Ed/M_j,Rd)^psi with psi of Table 6.8 (2.7, cleats 3.1), or
// under the 2025 rules for a splice the fixed 3.0 (cleats 3.5).
struct StiffnessRatio {
  int rule = 0;  // 0 at most 2/3 M_j,Rd, 1 the power, 2 the fixed ratio
  double mu = 1.0, psi = 0.0;
};

StiffnessRatio Compute_Stiffness_Ratio(double M_Ed, double M_Rd, bool cleats, bool splice) {
  StiffnessRatio s;
  if (M_Ed <= 2.0 / 3.0 * M_Rd + kTol) return s;
  if (!g_ec3_edition || !splice) {
    s.rule = 1;
    s.psi = cleats ? 3.1 : 2.7;
    s.mu = std::pow(1.5 * M_Ed / M_Rd, s.psi);
  } else {
    s.rule = 2;
    s.mu = cleats ? 3.5 : 3.0;
  }
  return s;
}

void Print_Stiffness_Ratio(const StiffnessRatio& s, double M_Ed, double M_Rd, OliDoc* doc) {
  if (s.rule == 0) {
    Oli_Write_Text(doc, "%s|M╬\\j,Ed╬r| = %.2lf kNm  ¾  2/3 M╬\\j,Rd╬r = %.2lf kNm  ê  ã = %.0lf\n", P(), M_Ed * kNm,
                   2.0 / 3.0 * M_Rd * kNm, s.mu);
  } else if (s.rule == 1) {
    Oli_Write_Text(doc,
                   "%s|M╬\\j,Ed╬r| = %.2lf kNm  >  2/3 M╬\\j,Rd╬r = %.2lf kNm  ê  ã = ((1.5%sM╬\\j,Ed╬r) / "
                   "M╬\\j,Rd╬r)╬/©╬r = %.3lf,  © = %.1lf\n",
                   P(), M_Ed * kNm, 2.0 / 3.0 * M_Rd * kNm, Dot(), s.mu, s.psi);
  } else {
    Oli_Write_Text(doc, "%s|M╬\\j,Ed╬r| = %.2lf kNm  >  2/3 M╬\\j,Rd╬r = %.2lf kNm  ê  ã = %.1lf\n", P(), M_Ed * kNm,
                   2.0 / 3.0 * M_Rd * kNm, s.mu);
  }
}

// S_j = S_j,ini/mu, EN 1993-1-8 6.3.1(4), (6.27), and the rotation
// phi = M_j,Ed/S_j. (6.28) holds up to M_j,Rd (6.3.1(6)): beyond it the
// joint does not carry the moment, and S_j and phi are figures outside its
// range.
void Secant_Stiffness(SideResults* r, const ConnectionModel* m, int side, double S_ini, double M_Ed, double M_Rd,
                      OliDoc* doc) {
  double S_j = 0.0, phi = 0.0;
  if (M_Ed > kSomeMoment) {
    const StiffnessRatio ratio = Compute_Stiffness_Ratio(M_Ed, M_Rd, m->side[side].side_kind == SIDE_FLANGE_ANGLE,
                                                         m->connection_type == JOINT_BEAM_SPLICE);
    Print_Stiffness_Ratio(ratio, M_Ed, M_Rd, doc);
    S_j = S_ini / ratio.mu;
    const bool beyond = M_Rd > kTol && M_Ed > M_Rd * (1.0 + 1e-9) + kTol;
    const char* outside = beyond ? "  (außerhalb des Tragbereichs: M╬\\j,Ed╬r > M╬\\j,Rd╬r)" : "";
    Oli_Write_Text(doc, "%sRotationssteifigkeit: S╬\\j,Rd╬r = S╬\\j,ini╬r / ã = %.1lf kNm/rad%s\n", P(), S_j * kNm,
                   outside);
    if (S_j > kTol) {
      phi = M_Ed / S_j;
      if (phi > kNoRotation)
        Oli_Write_Text(doc, "%sVerdrehung: ┌╬\\j,Ed╬r = M╬\\j,Ed╬r / S╬\\j,Rd╬r = %.3lf°%s\n", P(), phi * kRadianDegrees,
                       outside);
    }
  }
  Store(r, S_j, S_ini, phi);
}

void Print_Initial_Stiffness(const ConnectionModel* m, int side, const SideResults* r, double S_ini, double z,
                             double total, OliDoc* doc, int detail) {
  Oli_Write_Text(doc, "%sAnfangsrotationssteifigkeit: S╬\\j,ini╬r = (E%sz²) / ▓(1/k╬\\i╬r) = %.1lf kNm/rad", P(), Dot(),
                 S_ini * kNm);
  if (doc && detail >= 1) {
    if (m->side[side].side_kind == SIDE_END_PLATE && r->combined_rows > 1)
      Oli_Write_Text(doc, ",  z = z╬\\eq╬r = %.1lf mm", z);
    else
      Oli_Write_Text(doc, ",  z = %.1lf mm", z);
    if (detail == 1) Oli_Write_Text(doc, ",  ▓(1/k╬\\i╬r) = %.3lf mm╬/-1╬r", total);
  }
  Oli_Write_Text(doc, "\n");
}

}  // namespace

int Joint_Rotational_Stiffness(const JointData* joint, int side, CombinationResults* results, int, OliDoc* doc,
                               int detail) {
  if (!joint || !results || side < 0 || side > 1) return 0;
  const ConnectionModel* m = &joint->model;
  const ConnectionSide& s = m->side[side];
  SideResults* r = &results->side[side];
  const bool print = doc && detail >= 1;
  const bool full = doc && detail >= 2;

  if (r->flange_force_case != 0) {
    Oli_Write_Text(doc, "%sDie Rotationssteifigkeit wird nur für biegebeanspruchte Verbindungen ermittelt %s\n", P(),
                   Verdict_Note_Mark());
    return 0;
  }
  if (s.separation_layer_mode != LAYER_NONE) {
    Oli_Write_Text(doc,
                   "%sDie Rotationssteifigkeit wird bei Anordnung einer thermischen Trennschicht nicht ermittelt %s\n",
                   P(), Verdict_Note_Mark());
    return 0;
  }

  const Kept_Lever_Arm_Scope kept;
  const bool end_plate = s.side_kind == SIDE_END_PLATE;
  const RotationLoads loads = Compute_Rotation_Loads(joint, side, r);
  double z = loads.z;

  if (print) Oli_Write_Text(doc, "%s╬HSteifigkeitskoeffizienten\n", P());
  Sum sum{m, side, r, doc, detail};
  const bool rigid_kind = !Sum_Coefficients(sum, m, s, r, loads.M_d2, full);
  if (sum.failed) {
    Verdict_Write_Calculation_Error(doc, "der Steifigkeitskoeffizienten");
    return 1;
  }
  if (rigid_kind) sum.total = 0.0;

  if (print) Oli_Write_Text(doc, "%s╬HRotationssteifigkeit\n", P());
  if (sum.total < kTol) {
    Oli_Write_Text(doc, "%sS╬\\j,Rd╬r = S╬\\j,ini╬r = (E%sz²) / (ã %s ▓(1/k╬\\i╬r)) = ý,  ▓(1/k╬\\i╬r) = 0\n", P(),
                   Dot(), Dot());
    Store(r, STIFFNESS_INFINITE, STIFFNESS_INFINITE, 0.0);
    return 0;
  }

  // S_j,ini = E·z²/Σ(1/k_i), EN 1993-1-8 6.3.1(4), (6.27), with z_eq of
  // 6.3.3.1 for an end plate.
  if (end_plate) z = Joint_Equivalent_Lever_Arm(m, side, r, nullptr, 0);
  const double E = r->member.beam_profile.material.modulus;
  const double S_ini = z > kTol ? E * z * z / sum.total : 0.0;
  if (S_ini <= kTol) {
    Verdict_Write_Calculation_Error(doc, "der Rotationssteifigkeit");
    return 1;
  }
  Print_Initial_Stiffness(m, side, r, S_ini, z, sum.total, doc, detail);

  const double M_Rd = r->M_j_Rd;
  if (M_Rd <= kTol) {
    Oli_Write_Text(doc, "%s", P());
    if (end_plate && m->mnv_interaction && print) Oli_Write_Text(doc, "MNV-Interaktion: ");
    Oli_Write_Text(doc, "M╬\\j,Rd╬r = 0  ê  Rotationssteifigkeit und Verdrehung nicht ermittelbar %s\n",
                   Verdict_Note_Mark());
    Store(r, 0.0, S_ini, 0.0);
    return 0;
  }
  if (doc && !loads.no_values && joint->do_checks) Print_Axial_Note(m, loads, M_Rd, doc, detail);
  Secant_Stiffness(r, m, side, S_ini, loads.M_Ed, M_Rd, doc);
  return 0;
}
