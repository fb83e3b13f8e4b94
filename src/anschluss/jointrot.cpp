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
  const double alpha = r->member.system_angle * kDegree;
  double e_c = 0.0;
  double z = Joint_Inner_Lever_Arm(m, side, r, nullptr, &e_c, nullptr, 0);
  if (end_plate) e_c -= s.end_plate.thickness * std::tan(alpha);

  const bool no_values = joint->loads.kind == LOADS_NO_VALUES;
  const double M_d2 = no_values ? 0.0 : r->M_d2;
  const double N_b = no_values ? 0.0 : std::fabs(r->N_d * std::cos(alpha) + r->V_d * std::sin(alpha));
  const ProfileRecord& beam = r->member.beam_profile;
  const double gamma_M0 = joint->partial_factors.gamma_M0 > kTol ? joint->partial_factors.gamma_M0 : 1.0;
  const double N_pl = beam.A * beam.material.yield_strength / gamma_M0;
  const bool small_N = N_b <= 0.05 * N_pl + kTol;
  // A small axial force is neglected (EN 1993-1-8 6.2.7.1(2)): it may not
  // lower the moment μ is formed with.
  double M_Ed = std::fabs(small_N ? Joint_Moment_Neglecting_Axial(r->M_d, r->N_d, e_c) : r->M_d - r->N_d * e_c);
  if (M_Ed < kNoMoment) M_Ed = 0.0;
  if (m->neglect_axial_in_moment) M_Ed = std::fabs(r->M_d);

  if (print) Oli_Write_Text(doc, "%s╬HSteifigkeitskoeffizienten\n", P());

  // Σ(1/k_i) by the kind of the side.
  Sum sum{m, side, r, doc, detail};
  const int rows = Joint_Lever_Arm_Rows(m, r);
  const bool splice = m->connection_type == JOINT_BEAM_SPLICE;
  const bool panel = std::fabs(r->M_d - M_d2) > kTol;
  const GkComponent* panel_row = Gk_Component_With_Role(GK_ROLE_WEB_PANEL);
  const bool panel_computed = panel_row && (r->components_mask & Gk_Bit(panel_row->n)) != 0;
  auto Panel = [&]() {
    if (panel) sum.Add(sum.K(1));
  };
  auto Panel_Text = [&]() { return panel && panel_computed ? "1/k╬\\1╬r + 1/k╬\\2╬r" : "1/k╬\\2╬r"; };
  bool rigid_kind = false;
  switch (s.side_kind) {
    case SIDE_END_PLATE:
      if (splice && rows <= 1) {
        double k5 = sum.Add(sum.K(5), 2.0);
        double k10 = sum.K(10);
        bool four = s.bolts_per_row == 4 && r->components.ep_bolts_row[0] == 4;
        if (four && (m->four_bolt_method != 1 || r->e_o < r->h_po)) {
          sum.Add(k10, 0.5);
          if (full)
            Oli_Write_Text(
                doc,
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
      } else if (splice) {
        double k_eq = Joint_Equivalent_Stiffness(m, side, r, doc, detail);
        if (k_eq >= STIFFNESS_INFINITE) sum.failed = true;
        sum.Add(k_eq);
        if (full && !sum.failed)
          Oli_Write_Text(doc, "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = 1/k╬\\eq╬r = %.3lf mm╬/-1╬r\n", P(),
                         sum.total);
      } else {
        Panel();
        sum.Add(sum.K(2));
        if (rows <= 1) {
          sum.Add(sum.K(3));
          sum.Add(sum.K(4));
          sum.Add(sum.K(5));
          sum.Add(sum.K(10));
          if (full)
            Oli_Write_Text(
                doc,
                "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = %s + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + "
                "1/k╬\\10╬r = %.3lf mm╬/-1╬r\n",
                P(), Panel_Text(), sum.total);
        } else {
          sum.Add(Joint_Equivalent_Stiffness(m, side, r, doc, detail));
          if (full)
            Oli_Write_Text(doc,
                           "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = %s + 1/k╬\\eq╬r = %.3lf mm╬/-1╬r\n",
                           P(), Panel_Text(), sum.total);
        }
      }
      break;
    case SIDE_FLANGE_ANGLE:
      Panel();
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
                       P(), Panel_Text(), Dot(), Dot(), sum.total);
      break;
    case SIDE_WELDED:
      Panel();
      sum.Add(sum.K(2));
      sum.Add(sum.K(3));
      if (full)
        Oli_Write_Text(doc, "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = %s + 1/k╬\\3╬r = %.3lf mm╬/-1╬r\n",
                       P(), Panel_Text(), sum.total);
      break;
    default: rigid_kind = true; break;
  }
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

  if (end_plate) z = Joint_Equivalent_Lever_Arm(m, side, r, nullptr, 0);
  const double E = r->member.beam_profile.material.modulus;
  const double S_ini = z > kTol ? E * z * z / sum.total : 0.0;
  if (S_ini <= kTol) {
    Verdict_Write_Calculation_Error(doc, "der Rotationssteifigkeit");
    return 1;
  }
  Oli_Write_Text(doc, "%sAnfangsrotationssteifigkeit: S╬\\j,ini╬r = (E%sz²) / ▓(1/k╬\\i╬r) = %.1lf kNm/rad", P(), Dot(),
                 S_ini * kNm);
  if (print) {
    if (end_plate && r->combined_rows > 1)
      Oli_Write_Text(doc, ",  z = z╬\\eq╬r = %.1lf mm", z);
    else
      Oli_Write_Text(doc, ",  z = %.1lf mm", z);
    if (detail == 1) Oli_Write_Text(doc, ",  ▓(1/k╬\\i╬r) = %.3lf mm╬/-1╬r", sum.total);
  }
  Oli_Write_Text(doc, "\n");

  const double M_Rd = r->M_j_Rd;
  if (M_Rd <= kTol) {
    Oli_Write_Text(doc, "%s", P());
    if (end_plate && m->mnv_interaction && print) Oli_Write_Text(doc, "MNV-Interaktion: ");
    Oli_Write_Text(doc, "M╬\\j,Rd╬r = 0  ê  Rotationssteifigkeit und Verdrehung nicht ermittelbar %s\n",
                   Verdict_Note_Mark());
    Store(r, 0.0, S_ini, 0.0);
    return 0;
  }

  // The normal force of the beam against 5 % of its plastic resistance: a
  // note only.
  if (doc && !no_values && joint->do_checks) {
    if (full) {
      Oli_Write_Text(doc, "%sBiegemomente im Anschluss", P());
      if (m->neglect_axial_in_moment) Oli_Write_Text(doc, " ╬Sbzgl. des Druckpunkts╬r");
      Oli_Write_Text(doc, ": M╬\\j,Ed╬r = %.2lf kNm,  M╬\\j,Rd╬r = %.2lf kNm\n", M_Ed * kNm, M_Rd * kNm);
    }
    if (N_b > kNoForce) {
      if (full) {
        Gk_Indent(kIndent);
        Oli_Write_Text(doc, "%sNormalkraft im Träger: N╬\\b,Ed╬r", P());
        if (std::fabs(alpha) <= kTol)
          Oli_Write_Text(doc, " = N╬\\d╬r");
        else
          Oli_Write_Text(doc, " = N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)", Dot(), Dot());
        Oli_Write_Text(doc, " = %.2lf kN\n", N_b * kN);
        Gk_Indent(-kIndent);
      }
      Oli_Write_Text(doc, "%s|N╬\\b,Ed╬r| = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r = %.2lf kN", P(), N_b * kN,
                     Oli_Sign_Le(static_cast<float>(N_b), static_cast<float>(0.05 * N_pl)), Dot(), 0.05 * N_pl * kN);
      if (small_N)
        Oli_Write_Text(doc, "  %s", Verdict_Ok_Violet_Mark());
      else
        Oli_Write_Text(doc, "  ê  Rotationssteifigkeit ggf. ungenau %s", Verdict_Note_Mark());
      Oli_Write_Text(doc, "\n");
      if (full)
        Oli_Write_Text(doc, "%s  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN\n", P(), Dot(), N_pl * kN);
    }
  }

  double S_j = 0.0, phi = 0.0;
  if (M_Ed > kSomeMoment) {
    double mu = 1.0;
    const bool cleats = s.side_kind == SIDE_FLANGE_ANGLE;
    if (M_Ed <= 2.0 / 3.0 * M_Rd + kTol) {
      Oli_Write_Text(doc, "%s|M╬\\j,Ed╬r| = %.2lf kNm  ¾  2/3 M╬\\j,Rd╬r = %.2lf kNm  ê  ã = %.0lf\n", P(), M_Ed * kNm,
                     2.0 / 3.0 * M_Rd * kNm, mu);
    } else if (!g_ec3_edition || !splice) {
      const double psi = cleats ? 3.1 : 2.7;
      mu = std::pow(1.5 * M_Ed / M_Rd, psi);
      Oli_Write_Text(doc,
                     "%s|M╬\\j,Ed╬r| = %.2lf kNm  >  2/3 M╬\\j,Rd╬r = %.2lf kNm  ê  ã = ((1.5%sM╬\\j,Ed╬r) / "
                     "M╬\\j,Rd╬r)╬/©╬r = %.3lf,  © = %.1lf\n",
                     P(), M_Ed * kNm, 2.0 / 3.0 * M_Rd * kNm, Dot(), mu, psi);
    } else {
      mu = cleats ? 3.5 : 3.0;
      Oli_Write_Text(doc, "%s|M╬\\j,Ed╬r| = %.2lf kNm  >  2/3 M╬\\j,Rd╬r = %.2lf kNm  ê  ã = %.1lf\n", P(), M_Ed * kNm,
                     2.0 / 3.0 * M_Rd * kNm, mu);
    }
    S_j = S_ini / mu;
    // (6.28) holds up to M_j,Rd (6.3.1(6)): beyond it the joint does not
    // carry the moment, and S_j and phi are figures outside its range.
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
  return 0;
}
