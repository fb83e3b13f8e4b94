#include "anschluss/webbuckling.h"

#include <algorithm>
#include <cmath>

#include "anschluss/buckling.h"
#include "anschluss/buckling_check.h"
#include "anschluss/checkutil.h"
#include "anschluss/gkdriver.h"
#include "anschluss/jointstiff.h"
#include "anschluss/webbuckling_sketch.h"
#include "core/constants.h"
#include "core/utilisation.h"
#include "joint/jointgeo.h"
#include "members/csclass.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"
#include "sections/csvalues.h"
#include "sections/profcheck.h"

namespace {

using jc::kTol;
constexpr double kTiny = 1e-9;
using jc::kDegree;
constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kIndent = 0.3;  // cm
constexpr double kSpace = 0.3;   // cm
constexpr double kN = 0.001;
constexpr double kNm = 1e-6;
constexpr double kCm2 = 0.01;
constexpr double kCm3 = 0.001;
constexpr double kCm4 = 1e-4;
constexpr double kSteepAngle = 10.001;  // degrees
constexpr double kAxialPresent = 0.1;   // N

const char* P() { return g_oli_line_prefix; }
const char* Dot() { return g_oli_mult_dot; }
void Indent(double step) { Oli_Para_Set_Left_Indent(Oli_Para_Get_Left_Indent() + step); }
bool Positive(double x) { return std::isfinite(x) && x > kTiny; }
const char* Mark(double u) { return u <= 1.0 ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark(); }
const char* Sign_1(double u) { return Oli_Sign_Le(static_cast<float>(u), 1.0f); }

// The corner sizes next to the web: root radii of a rolled profile, the
// legs of the weld fillets of a welded one.
void Corners(const ProfileRecord* p, double* e_o, double* e_u) {
  if (p->rolled) {
    *e_o = p->r_o;
    *e_u = p->r_u;
  } else {
    *e_o = kSqrt2 * p->a_o;
    *e_u = kSqrt2 * p->a_u;
  }
}

// The section values a web stress needs, all usable numbers.
bool Section_Usable(const ProfileRecord* p) {
  return Positive(p->A) && Positive(p->I_y) && Positive(p->A_vz) && Positive(p->h) && Positive(p->t_w) &&
         std::isfinite(p->z_s) && std::isfinite(p->t_fo) && std::isfinite(p->t_fu) && p->t_fo >= 0.0 &&
         p->t_fu >= 0.0 && Positive(p->d_w) && Positive(p->material.yield_strength) &&
         Positive(p->material.modulus);
}

PlateRecord Panel_Of(const ProfileRecord* p, double t, double b, double a) {
  PlateRecord panel;
  Plate_Init(&panel);
  panel.material = p->material;
  panel.thickness = t;
  panel.width = b;
  panel.length = a;
  return panel;
}

// The web made thicker by n supplementary plates of which half each counts.
void Thicken_Web(ProfileRecord* p, int n, double t_s, OliDoc* doc, int detail) {
  if (n <= 0) return;
  if (t_s < kTol) t_s = p->t_w;
  p->t_w += n * 0.5 * t_s;
  Profile_Validate(p, nullptr, 0, "");
  if (doc && detail >= 2)
    Oli_Write_Text(doc,
                   "%sAnordnung von %d Stegblech(en): Vergrößerung der Stegdicke auf t╬\\w╬r = %.1lf mm (analog Gk 2: "
                   "út╬\\w╬r = n╬\\s╬r%st╬\\s╬r/2)\n",
                   P(), n, p->t_w, Dot());
}

// The stresses at the flange centres; true when nothing is in compression
// and there is no shear, after the note.
bool No_Buckling_Risk(const ProfileRecord* p, double N, double M, double V, OliDoc* doc, int detail) {
  const double sigma_N = N / p->A;
  const double kappa = M / p->I_y;
  const double sigma_o = sigma_N + (p->t_fo / 2.0 - p->z_s) * kappa;
  const double sigma_u = sigma_N + (p->h - p->z_s - p->t_fu / 2.0) * kappa;
  const double tau = std::fabs(V) / p->A_vz;
  if (!(sigma_o < kTol && sigma_u < kTol && tau < kTol)) return false;
  if (doc) {
    Oli_Write_Text(doc,
                   "%sSpannungen ╠╬\\o╬r = %.1lf N/mm²,  ╠╬\\u╬r = %.1lf N/mm²,  Í = %.1lf N/mm²  ê  keine Beulgefahr "
                   "%s\n",
                   P(), sigma_o, sigma_u, tau, Verdict_Note_Mark());
    if (detail > 0) Oli_Para_Add_Space_Before(kSpace);
  }
  return true;
}

// A profile or force that cannot be checked: the calculation-error line and
// the error marker.
int Refuse(ProfileRecord* profile, const ProfileRecord& saved, double* slot, OliDoc* doc) {
  Verdict_Write_Calculation_Error(doc, "(Beulnachweis: Querschnittswerte oder Schnittgrößen ungültig)");
  *profile = saved;
  if (slot) *slot = CHECK_ERROR_MARK;
  return 1;
}

bool Forces_Finite(double N, double M, double V, double a) {
  return std::isfinite(N) && std::isfinite(M) && std::isfinite(V) && std::isfinite(a);
}

// A flange reduced to its effective width (EN 1993-1-5 4.4 for an outstand):
// the full width when it is not compressed.
double Effective_Flange(const ProfileRecord* p, bool top, double sigma, double a, double gamma_M0, OliDoc* doc,
                        int detail) {
  const double b = top ? p->b_fo : p->b_fu;
  if (!(std::fabs(sigma) > kTol)) return b;
  double e_o = 0, e_u = 0;
  Corners(p, &e_o, &e_u);
  const double e = top ? e_o : e_u;
  const double t = top ? p->t_fo : p->t_fu;
  const double c = p->rolled ? (top ? p->c_fo : p->c_fu) : (b - p->t_w) / 2.0 - e;
  if (doc) {
    Oli_Write_Text(doc, top ? "%sFlansch oben: " : "%sFlansch unten: ", P());
    if (detail > 0) {
      Oli_Write_Text(doc, "\n");
      Indent(kIndent);
    }
  }
  PlateRecord panel = Panel_Of(p, t, c, a);
  double e1 = 0, b_t = 0;
  const double b_c = Buckling_Effective_Width(&panel, SHEAR_LAG_HOGGING, 0.0, 0, sigma, sigma, 0, gamma_M0, &e1, &b_t,
                                              doc, detail);
  if (doc && detail > 0) Indent(-kIndent);
  // A tension flange stays whole.
  if (b_c >= c - kTol) return b;
  return 2.0 * (b_c + e) + p->t_w;
}

}  // namespace

int Web_Buckling_Reduced_Stress(ProfileRecord* profile, int n_plates, int direct_stress, double t_s, double a,
                                double N, double M, double V, double gamma_M0, double gamma_M1, int shear,
                                double* slot, OliDoc* doc, int detail) {
  if (!profile || !slot) return 1;
  *slot = 0.0;
  const ProfileRecord saved = *profile;
  if (doc && detail >= 2) Oli_Write_Text(doc, "%s╬HMethode der reduzierten Spannungen\n", P());
  Thicken_Web(profile, n_plates, t_s, doc, detail);
  if (!Section_Usable(profile) || !Forces_Finite(N, M, V, a)) return Refuse(profile, saved, slot, doc);
  if (No_Buckling_Risk(profile, N, M, V, doc, detail)) {
    *profile = saved;
    return 0;
  }
  if (doc && detail >= 2) Oli_Write_Text(doc, "%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n", P());
  double c_o = 0, c_u = 0;
  Corners(profile, &c_o, &c_u);
  const double sigma_N = N / profile->A;
  const double kappa = M / profile->I_y;
  double sigma_1 = sigma_N + (c_o + profile->t_fo - profile->z_s) * kappa;
  double sigma_2 = sigma_N + (profile->h - c_u - profile->t_fu - profile->z_s) * kappa;
  double tau = std::fabs(V) / profile->A_vz;
  if (sigma_1 > kTol || sigma_2 > kTol || tau > kTol) {
    if (!direct_stress) sigma_1 = sigma_2 = 0.0;
    if (!shear) tau = 0.0;
    const double d = profile->d_w;
    const double h_w = profile->h - (profile->t_fo + profile->t_fu);
    PlateRecord panel = Panel_Of(profile, profile->t_w, d, a);
    const double U = Buckling_Reduced_Stress_Check(&panel, h_w, 1, sigma_1, sigma_2, tau, a / d < 0.999 ? 1 : 0,
                                                   gamma_M0, gamma_M1, doc, detail);
    Check_Raise_Utilisation(slot, U);
  }
  *profile = saved;
  return Check_Is_Error_Mark(*slot);
}

int Web_Buckling_Effective_Section(ProfileRecord* profile, int n_plates, int direct_stress, double t_s, double a,
                                   double N, double M, double V, double gamma_M0, double gamma_M1, int shear,
                                   double* slot, OliDoc* doc, int detail, int sketches) {
  if (!profile || !slot) return 1;
  *slot = 0.0;
  const ProfileRecord saved = *profile;
  if (detail <= 0) sketches = 0;
  if (doc && detail >= 2) Oli_Write_Text(doc, "%s╬HVerfahren der wirksamen Querschnittsflächen\n", P());
  Thicken_Web(profile, n_plates, t_s, doc, detail);
  if (!Section_Usable(profile) || !Forces_Finite(N, M, V, a) || !Positive(gamma_M0) || !Positive(gamma_M1))
    return Refuse(profile, saved, slot, doc);
  if (No_Buckling_Risk(profile, N, M, V, doc, detail)) {
    *profile = saved;
    return 0;
  }
  if (doc && detail >= 2) Oli_Write_Text(doc, "%sAnnahme: Schubverzerrungen können vernachlässigt werden.\n", P());

  ProfileRecord& p = *profile;
  const double f_y = p.material.yield_strength;
  const double E = p.material.modulus;
  const double h_w = p.h - (p.t_fo + p.t_fu);
  double e_o = 0, e_u = 0;
  Corners(&p, &e_o, &e_u);
  int result = 0;
  double U = 0.0, U_1 = 0.0;
  double b_fo_eff = p.b_fo, b_fu_eff = p.b_fu;

  if (direct_stress) {
    if (doc) Oli_Write_Text(doc, "%s╬_Plattenbeulen\n", P());
    const double sigma_N = N / p.A;
    const double kappa = M / p.I_y;
    const double sigma_o = sigma_N + (p.t_fo / 2.0 - p.z_s) * kappa;
    const double sigma_u = sigma_N + (p.h - p.z_s - p.t_fu / 2.0) * kappa;
    b_fu_eff = Effective_Flange(&p, false, sigma_u, a, gamma_M0, doc, detail);
    b_fo_eff = Effective_Flange(&p, true, sigma_o, a, gamma_M0, doc, detail);

    // The web's edge stresses on the section with the effective flanges.
    ProfileRecord work = p;
    if (b_fo_eff < p.b_fo - kTol || b_fu_eff < p.b_fu - kTol) {
      work.b_fo = b_fo_eff;
      work.b_fu = b_fu_eff;
      Profile_Validate(&work, nullptr, 0, "");
    }
    if (!Section_Usable(&work)) return Refuse(profile, saved, slot, doc);
    const double kappa_w = (M + (work.z_s - p.z_s) * N) / work.I_y;
    const double sigma_1 = N / work.A + (p.t_fo - work.z_s + e_o) * kappa_w;           // top
    const double sigma_2 = N / work.A + (p.h - e_u - p.t_fu - work.z_s) * kappa_w;     // bottom
    if (doc) {
      Oli_Write_Text(doc, "%sSteg: ", P());
      if (detail > 0) {
        Oli_Write_Text(doc, "\n");
        Indent(kIndent);
      }
    }
    const double d = p.d_w;
    PlateRecord web = Panel_Of(&p, p.t_w, d, a);
    double b_e1 = 0, b_t_w = 0;
    const double b_c_w = Buckling_Effective_Width(&web, SHEAR_LAG_HOGGING, 0.0, 1, sigma_2, sigma_1,
                                                  a / d < 0.999 ? 1 : 0, gamma_M0, &b_e1, &b_t_w, doc, detail);
    if (doc && detail > 0) Indent(-kIndent);

    // Flange-induced buckling of the web (EN 1993-1-5 8(1)).
    if (doc) {
      Oli_Write_Text(doc, "%sflanschinduziertes Stegbeulen: ", P());
      if (detail > 0) {
        Oli_Write_Text(doc, "\n");
        Indent(kIndent);
      }
    }
    int class_web = 0;
    ProfileRecord classed = p;
    // The class for plate buckling: without the relief of low stresses.
    Csclass_Classify_Profile(&classed, N, M, 0.0, gamma_M0, 1, 0, nullptr, nullptr, &class_web, 0, nullptr, nullptr,
                             0, "");
    bool cross_section = true;
    double A_fc = 0.0;
    if (class_web < 1 || class_web > 4 || b_fo_eff < kTol || b_fu_eff < kTol || b_c_w < kTol) {
      if (doc) Oli_Write_Text(doc, "%sQuerschnittsklasse nicht ermittelbar %s\n", P(), Verdict_Failure_Mark());
      result = 1;
      cross_section = false;
    } else {
      const double A_top = b_fo_eff * p.t_fo, A_bottom = b_fu_eff * p.t_fu;
      if (sigma_1 <= kTol || sigma_2 <= kTol) {
        if (sigma_1 > 0.0)
          A_fc = A_top;
        else if (sigma_2 > 0.0)
          A_fc = A_bottom;
      } else if (std::fabs(sigma_1 - sigma_2) >= kTol) {
        A_fc = sigma_1 > sigma_2 ? A_top : A_bottom;
      } else {
        A_fc = std::min(A_top, A_bottom);
      }
      if (!(A_fc > kTiny)) {
        if (doc) Oli_Write_Text(doc, "%skein Druckflansch vorhanden %s\n", P(), Verdict_Failure_Mark());
        result = 1;
        cross_section = false;
      } else {
        // The elastic W_eff of this check admits 0.55 for every class; the
        // smaller k of classes 3 and 4 stay on the safe side.
        const double k = class_web <= 2 ? 0.55 : class_web == 3 ? 0.4 : 0.3;
        const double A_w = h_w * p.t_w;
        const double limit = k * E / f_y * std::sqrt(A_w / A_fc);
        double ratio = h_w / p.t_w;
        if (ratio > limit && ratio <= limit + kTol) ratio = limit;
        const bool passes = ratio <= limit;
        if (doc) {
          if (detail > 0) {
            Oli_Write_Text(doc, "%sh╬\\w╬r/t╬\\w╬r = %.2lf  %s  (k%sE)/(f╬\\y╬r%s(A╬\\w╬r/A╬\\fc╬r)╬/1/2╬r) = %.2lf", P(),
                           ratio, Oli_Sign_Le(static_cast<float>(ratio), static_cast<float>(limit)), Dot(), Dot(),
                           limit);
            Oli_Write_Text(doc, "  %s╬r", passes ? Verdict_Ok_Violet_Mark() : Verdict_Not_Ok_Mark());
            Oli_Write_Text(doc, "  mit k = %.2lf", k);
            if (detail >= 2) {
              Oli_Write_Text(doc, " für Q-Klasse %d,", class_web);
              Oli_Write_Text(doc, "\n%s  h╬\\w╬r = %.1lf mm,", P(), h_w);
            }
            Oli_Write_Text(doc, "  A╬\\w╬r = %.2lf cm²,  A╬\\fc╬r = %.2lf cm²\n", A_w * kCm2, A_fc * kCm2);
          }
          if (!passes)
            Oli_Write_Text(doc, "%sflanschinduziertes Stegbeulen kann nicht ausgeschlossen werden %s\n", P(),
                           Verdict_Failure_Mark());
        }
        if (!passes) {
          result = 1;
          cross_section = false;
        }
      }
    }
    if (doc && detail > 0) Indent(-kIndent);

    if (cross_section) {
      // The effective cross-section: the effective flanges and the web less
      // its ineffective zone of height g (EN 1993-1-5 4.3, 4.4).
      ProfileRecord eff = p;
      eff.b_fo = b_fo_eff;
      eff.b_fu = b_fu_eff;
      Profile_Validate(&eff, nullptr, 0, "");
      if (!Section_Usable(&eff)) return Refuse(profile, saved, slot, doc);
      const double g = std::max(0.0, d - b_t_w - b_c_w);
      const bool bottom_compressed = sigma_1 <= sigma_2;
      const double z_g = bottom_compressed ? p.h - e_u - p.t_fu - b_e1 - g / 2.0 : p.t_fo + e_o + b_e1 + g / 2.0;
      const double A_eff = eff.A - p.t_w * g;
      if (!(A_eff > kTiny)) return Refuse(profile, saved, slot, doc);
      const double z_s_eff = (eff.A * eff.z_s - p.t_w * g * z_g) / A_eff;
      // About the effective centroid: the shift of the centroid counts too.
      const double shift = z_s_eff - eff.z_s;
      const double I_eff = eff.I_y - p.t_w * g * g * g / 12.0 - p.t_w * g * (eff.z_s - z_g) * (eff.z_s - z_g) -
                           A_eff * shift * shift;
      if (!(I_eff > kTiny)) return Refuse(profile, saved, slot, doc);
      // The smaller modulus governs (EN 1993-1-1 6.2.5(2), W_eff,min).
      const double W_eff = I_eff / std::max(z_s_eff, p.h - z_s_eff);
      const double N_Rd = f_y * A_eff / gamma_M0;
      const double M_Rd = f_y * W_eff / gamma_M0;
      if (doc) {
        WebBucklingSketch sketch;
        if (sketches) sketch = Web_Buckling_Sketch_Open(doc, eff, g, z_g, z_s_eff);
        if (detail > 0) {
          Oli_Write_Text(doc, "%sTraglasten bezogen auf den reduzierten Querschnitt:\n", P());
          Indent(kIndent);
          Oli_Write_Text(doc, "%sSchwerpunktabstand von oben z╬\\s,eff╬r = %.1lf mm\n", P(), z_s_eff);
          if (A_eff > kTol) Oli_Write_Text(doc, "%sQuerschnittsfläche A╬\\eff╬r = %.2lf cm²\n", P(), A_eff * kCm2);
          if (I_eff > kTol)
            Oli_Write_Text(doc, "%sFlächenträgheitsmoment I╬\\y,eff╬r = %.2lf cm╬/4╬r\n", P(), I_eff * kCm4);
          if (W_eff > kTol)
            Oli_Write_Text(doc, "%selastisches Widerstandsmoment W╬\\y,eff╬r = %.2lf cm·\n", P(), W_eff * kCm3);
          Indent(-kIndent);
        }
        // Tab stops count from the margin: beside the sketch the stop keeps
        // its page position, else the resistances would run off the page.
        const double tabs[] = {sketch.drawn ? 11.0 - kWebBucklingSketchMarginCm : 11.0};
        Oli_Para_Set_Tabs(2, nullptr, tabs, 1);
        Oli_Write_Text(doc, "%s", P());
        if (detail > 0) Oli_Write_Text(doc, "Traglasten ");
        if (N_Rd > kTol) Oli_Write_Text(doc, "╬tN╬\\Rd╬r = (f╬\\y╬r%sA╬\\eff╬r) / └╬\\M0╬r = %.2lf kN", Dot(), N_Rd * kN);
        if (N_Rd > kTol && M_Rd > kTol) {
          // Beside the sketch each resistance takes a line of its own.
          if (sketch.drawn)
            Oli_Write_Text(doc, "\n%s", P());
          else
            Oli_Write_Text(doc, ",  ");
        }
        if (M_Rd > kTol)
          Oli_Write_Text(doc, "╬tM╬\\Rd╬r = (f╬\\y╬r%sW╬\\eff╬r) / └╬\\M0╬r = %.2lf kNm", Dot(), M_Rd * kNm);
        Oli_Write_Text(doc, "\n");
        Oli_Para_Clear_Tabs();
        Web_Buckling_Sketch_Close(doc, &sketch);
      }
      const double t_N = N_Rd > kTol ? N / N_Rd : 0.0;
      const double t_M = M_Rd > kTol ? std::fabs(M) / M_Rd : 0.0;
      U_1 = Utilisation_Round(t_N + t_M);
      if (doc) {
        Oli_Write_Text(doc, "%sNachweis: ", P());
        const bool n_on = std::fabs(N) > kTol, m_on = std::fabs(M) > kTol;
        if (n_on) Oli_Write_Text(doc, "N╬\\Ed╬r/N╬\\Rd╬r");
        if (n_on && m_on) Oli_Write_Text(doc, "+");
        if (m_on) Oli_Write_Text(doc, "M╬\\Ed╬r/M╬\\Rd╬r");
        if (detail > 0 && n_on && m_on) Oli_Write_Text(doc, " = %.3lf + %.3lf", t_N, t_M);
        Oli_Write_Text(doc, " = %.3lf  %s  1  %s\n", U_1, Sign_1(U_1), Mark(U_1));
      }
      U = std::max(U, std::max(0.0, U_1));
    }
  }

  if (shear) {
    if (doc) Oli_Write_Text(doc, "%s╬_Schubbeulen\n", P());
    if (n_plates > 0) {
      // For shear one plate counts fully.
      const double t_plate = t_s < kTol ? saved.t_w : t_s;
      p.t_w = saved.t_w + t_plate;
      if (doc && detail >= 2)
        Oli_Write_Text(doc,
                       "%sAnordnung eines Stegblechs: Vergrößerung der Stegdicke auf t╬\\w╬r = %.1lf mm (analog Gk 1: "
                       "út╬\\w╬r = t╬\\s╬r)\n",
                       P(), p.t_w);
    }
    PlateRecord web = Panel_Of(&p, p.t_w, h_w, a);
    PlateRecord f1 = Panel_Of(&p, p.t_fo, p.b_fo, a);
    PlateRecord f2 = Panel_Of(&p, p.t_fu, p.b_fu, a);
    double V_bw = 0.0;
    const double V_b = Buckling_Shear_Resistance(&web, &f1, 0.0, &f2, 0.0, 1, N, M, gamma_M0, gamma_M1, &V_bw, doc,
                                                 detail);
    double U_3 = 0.0;
    if (V_b > kTol)
      U_3 = Utilisation_Round(std::fabs(V) / V_b);
    else if (std::fabs(V) > kTol)
      U_3 = CHECK_ERROR_MARK;  // a shear force and no resistance
    if (doc && !Check_Is_Error_Mark(U_3)) {
      Oli_Write_Text(doc, "%sNachweis: V╬\\Ed╬r/V╬\\b,Rd╬r", P());
      Oli_Write_Text(doc, " = %.3lf  %s  1  %s\n", U_3, Sign_1(U_3), Mark(U_3));
    }
    if (Check_Is_Error_Mark(U_3)) {
      *profile = saved;
      *slot = CHECK_ERROR_MARK;
      return 1;
    }
    U = std::max(U, U_3);

    // Interaction of bending and shear (EN 1993-1-5 7.1).
    if (U_1 > kTol && U_3 > kTol && V_bw > kTiny) {
      const double eta_3 = std::fabs(V) / V_bw;
      if (eta_3 <= 0.501) {
        if (doc && detail > 0)
          Oli_Write_Text(doc,
                         "%s╬_Interaktion╬r nicht erforderlich, da Ausnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = "
                         "V╬\\Ed╬r/V╬\\bw,Rd╬r = %.3lf  ¾  0.5 %s\n",
                         P(), eta_3, Verdict_Note_Mark());
      } else {
        if (doc) {
          Oli_Write_Text(doc, "%s╬_Interaktion\n", P());
          if (detail > 0)
            Oli_Write_Text(doc, "%sAusnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = %.3lf  >  0.5\n",
                           P(), eta_3);
        }
        ProfileRecord work = p;
        work.b_fo = b_fo_eff;
        work.b_fu = b_fu_eff;
        Csclass_Set_Plastic_Moduli_Flag(1);
        Profile_Validate(&work, nullptr, 0, "");
        Csclass_Set_Plastic_Moduli_Flag(0);
        double M_pl = std::max(0.0, work.W_pl_y) * f_y / gamma_M0;
        if (doc && detail >= 2)
          Oli_Write_Text(doc, "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm", P(), Dot(), M_pl * kNm);
        bool M_pl_reduced = false;
        double N_c_lim = 0.0;
        if (N > kAxialPresent && Positive(work.A)) {
          const double N_pl = work.A * f_y / gamma_M0;
          N_c_lim = std::min(0.25 * N_pl, 0.5 * h_w * p.t_w * f_y / gamma_M0);
          if (doc && detail >= 2) {
            Oli_Write_Text(doc, ",  N╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", Dot(), N_pl * kN);
            Oli_Write_Text(doc, ",  N╬\\c,lim╬r = min(0.25%sN╬\\pl,Rd╬r,0.5%sh╬\\w╬r%st╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n",
                           Dot(), Dot(), Dot(), Dot(), N_c_lim * kN);
          }
          if (N > N_c_lim + kTol) {
            // EN 1993-1-1 6.2.9.1(5).
            const double n = N / N_pl;
            const double a_w = std::min((work.A - work.b_fo * work.t_fo - work.b_fu * work.t_fu) / work.A, 0.5);
            const double f_N = (1.0 - n) / (1.0 - 0.5 * a_w);
            if (f_N < 0.0) {
              M_pl = 0.0;
              M_pl_reduced = true;
            } else if (f_N < 1.0) {
              M_pl *= f_N;
              M_pl_reduced = true;
            }
            if (doc && detail >= 2) {
              Oli_Write_Text(doc, "%sN╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,pl╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1", P(), Dot(),
                             f_N, Sign_1(f_N));
              Oli_Write_Text(doc, ",  n = N╬\\Ed╬r/N╬\\pl,Rd╬r = %.3lf,  a = (A-2%sb%st╬\\f╬r)/A = %.3lf ¾ 0.5\n", n, Dot(),
                             Dot(), a_w);
              Oli_Write_Text(doc, "%s ê M╬\\pl,Rd╬r = M╬\\pl,Rd╬r%sf╬\\N,pl╬r = %.2lf kNm\n", P(), Dot(), M_pl * kNm);
            }
          }
        } else if (doc && detail >= 2) {
          Oli_Write_Text(doc, "\n");
        }
        const double A_f1 = b_fo_eff * p.t_fo, A_f2 = b_fu_eff * p.t_fu;
        double M_f = std::min(A_f1, A_f2) * (p.h - (p.t_fo + p.t_fu) / 2.0) * f_y / gamma_M0;
        bool M_f_reduced = false;
        if (doc && detail >= 2) {
          Oli_Write_Text(doc, "%sM╬\\f,Rd╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h-(t╬\\fo╬r+t╬\\fu╬r)/2)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm",
                         P(), Dot(), Dot(), M_f * kNm);
          Oli_Write_Text(doc, ",  A╬\\f1╬r = b╬\\fo╬r%st╬\\fo╬r = %.2lf cm²,  A╬\\f2╬r = b╬\\fu╬r%st╬\\fu╬r = %.2lf cm²\n", Dot(),
                         A_f1 * kCm2, Dot(), A_f2 * kCm2);
        }
        if (N > kAxialPresent && A_f1 + A_f2 > kTiny) {
          const double w = N * gamma_M0 / ((A_f1 + A_f2) * f_y);
          const double f_N_f = w > 1.0 ? 0.0 : 1.0 - w;
          M_f *= f_N_f;
          M_f_reduced = true;
          if (doc && detail >= 2) {
            Oli_Write_Text(doc, "%sN╬\\Ed╬r > 0: f╬\\N,f╬r = 1 - N╬\\Ed╬r/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/└╬\\M0╬r) = %.3lf  %s  1",
                           P(), Dot(), f_N_f, Sign_1(f_N_f));
            Oli_Write_Text(doc, "  ê M╬\\f,Rd╬r = M╬\\f,Rd╬r%sf╬\\N,f╬r = %.2lf kNm\n", Dot(), M_f * kNm);
          }
        }
        // Without a plastic moment the section carries no moment at all.
        const double eta_1 = M_pl > kTol ? std::fabs(M) / M_pl : (std::fabs(M) > kTol ? 1e3 : 0.0);
        const double eta_1_lim = M_pl > kTol ? M_f / M_pl : 0.0;
        if (doc && detail > 0) {
          Oli_Write_Text(doc,
                         "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = M╬\\Ed╬r/M╬\\pl,Rd╬r = %.3lf  %s  ┴╬\\1,lim╬r = "
                         "M╬\\f,Rd╬r/M╬\\pl,Rd╬r = %.3lf\n",
                         P(), eta_1, Oli_Sign_Ge(static_cast<float>(eta_1), static_cast<float>(eta_1_lim)), eta_1_lim);
          if (detail == 1) {
            Oli_Write_Text(doc, "%s  mit M╬\\pl,Rd╬r = %.1lf kNm", P(), M_pl * kNm);
            if (M_pl_reduced) {
              Oli_Write_Text(doc, " (einschl. Normalkraft)");
            } else if (N > kAxialPresent) {
              Oli_Write_Text(doc, " (ohne Normalkraft");
              if (N_c_lim > kAxialPresent) Oli_Write_Text(doc, ", da N╬\\Ed╬r < %.2lf kN", N_c_lim * kN);
              Oli_Write_Text(doc, ")");
            }
            Oli_Write_Text(doc, ",  M╬\\f,Rd╬r = %.1lf kNm %s\n", M_f * kNm, M_f_reduced ? "(einschl. Normalkraft)" : "");
          }
        }
        if (eta_1 < eta_1_lim) {
          if (doc) {
            Oli_Write_Text(doc, "%s", P());
            if (detail <= 0)
              Oli_Write_Text(doc, "┴╬\\1╬r = %.3lf  <  ┴╬\\1,lim╬r = %.3lf  ê  ", eta_1, eta_1_lim);
            Oli_Write_Text(doc, "Nachweis nicht erforderlich %s\n", Verdict_Note_Mark());
          }
        } else {
          const double U_int = Utilisation_Round(eta_1 + (1.0 - eta_1_lim) * (2.0 * eta_3 - 1.0) * (2.0 * eta_3 - 1.0));
          if (doc) {
            Oli_Write_Text(doc, "%sNachweis: ┴╬\\1╬r + (1-┴╬\\1,lim╬r)%s(2%s┴╬\\3╬r-1)²", P(), Dot(), Dot());
            Oli_Write_Text(doc, " = %.3lf  %s  1  %s╬r\n", U_int, Sign_1(U_int), Mark(U_int));
          }
          U = std::max(U, U_int);
        }
      }
    }
  }

  *slot = U;
  *profile = saved;
  return result || Check_Is_Error_Mark(*slot) ? 1 : 0;
}

namespace {

// The sub-heading of a panel.
void Panel_Heading(OliDoc* doc, int detail, bool column, int method) {
  if (!doc) return;
  Oli_Write_Text(doc, "%s%s%s%s%s\n", P(), detail > 0 ? "╬H" : "", column ? "Stütze" : "Träger",
                 method == BUCKLING_REDUCED_STRESS ? (column ? "nsteg" : "steg") : "", detail > 0 ? "" : ":");
}

void Stiffener_Requirement(const JointData* joint, OliDoc* doc, int detail) {
  if (!doc || detail <= 0) return;
  Oli_Write_Text(doc, "%sAnforderungen an die Steifen: ", P());
  if (joint->check_web_stiffeners)
    Oli_Write_Text(doc, "s. Nachweis der Stegsteifen\n");
  else
    Oli_Write_Text(doc, "Nachweis der Stegsteifen erforderlich %s\n", Verdict_Note_Mark());
}

// The class check of the method chosen: 1 when the class asks for a closer
// check.
int Class_Check(const JointData* joint, ProfileRecord* profile, double N, double M, OliDoc* doc, int detail) {
  const double gamma_M0 = joint->partial_factors.gamma_M0;
  const int method = joint->section_check_method ? CSCLASS_METHOD_PLASTIC : CSCLASS_METHOD_ELASTIC;
  if (joint->buckling_method == BUCKLING_EFFECTIVE_SECTION)
    return Csclass_Check_Method_Profile(profile, method, N, M, 0.0, gamma_M0, doc, detail);
  return Csclass_Check_Method_Web_Plate(profile, method, N, M, 0.0, gamma_M0, doc, detail);
}

// Runs the chosen method on one panel and enters its utilisation; 1 on a
// failure.
int Run_Method(const JointData* joint, ProfileRecord* profile, int n_plates, int direct_stress, double t_s, double a,
               double N, double M, double V, int shear, SideResults* r, CombinationResults* results, OliDoc* doc,
               int detail) {
  const double gamma_M0 = joint->partial_factors.gamma_M0;
  const double gamma_M1 = joint->partial_factors.gamma_M1;
  double u = 0.0;
  int status = 0;
  if (joint->buckling_method == BUCKLING_EFFECTIVE_SECTION)
    status = Web_Buckling_Effective_Section(profile, n_plates, direct_stress, t_s, a, N, M, V, gamma_M0, gamma_M1,
                                            shear, &u, doc, detail, joint->print_control.sketches);
  else
    status = Web_Buckling_Reduced_Stress(profile, n_plates, direct_stress, t_s, a, N, M, V, gamma_M0, gamma_M1,
                                         shear, &u, doc, detail);
  // Each panel raises the side's buckling utilisation; an error marker of
  // one panel is kept.
  Check_Raise_Utilisation(&r->U_sc, u);
  if (Check_Enter_Utilisation(r->U_sc, r, results)) status = 1;
  return status ? 1 : 0;
}

void Begin_Panel_Lines(OliDoc* doc, int detail) {
  if (doc && detail >= 2) Indent(kIndent);
}
void End_Panel_Lines(OliDoc* doc, int detail) {
  if (doc && detail >= 2) Indent(-kIndent);
}

}  // namespace

int Web_Buckling_Check(JointData* joint, int side, CombinationResults* results, OliDoc* doc, int detail) {
  if (!joint || !results || side < 0 || side > 1) return 1;
  ConnectionModel* m = &joint->model;
  SideResults* r = &results->side[side];
  const SideMemberBlock& b = r->member;
  const int type = m->connection_type;
  const int side_kind = m->side[side].side_kind;
  const bool welded_beam = b.beam_profile.rolled == 0;
  const bool beam_stiffened = b.stiffener_count >= 1 && b.stiffener_full_height;
  const bool corner_plated = type == JOINT_FRAME_CORNER && m->corner_variant == 1 && side_kind == SIDE_WELDED &&
                             b.end_plate_splice;
  const bool beam_candidate = joint->check_additional && b.haunch && welded_beam;
  const bool beam_panel = beam_candidate && (beam_stiffened || corner_plated);
  const bool column_panel = type != JOINT_BEAM_SPLICE;
  if (!column_panel && !(beam_candidate && beam_stiffened)) return 0;

  g_lever_arm_approximate = 1;
  int result = 0;
  if (doc) {
    Oli_End_Text_Block(doc);
    Oli_Write_Heading(doc, g_check_heading_number, "Beulnachweis");
    if (detail > 0) Oli_Para_Add_Space_Before(kSpace);
  }
  const int method = joint->buckling_method == BUCKLING_EFFECTIVE_SECTION ? BUCKLING_EFFECTIVE_SECTION
                                                                           : BUCKLING_REDUCED_STRESS;

  if (column_panel) {
    ColumnBlock& c = m->column;
    ProfileRecord& col = c.profile;
    const bool diagonal = c.diagonal_stiffener_on != 0;
    const bool bounded = c.stiffener_count >= 1 && c.stiffeners_all_flanges && !diagonal;
    Panel_Heading(doc, detail, true, method);
    Begin_Panel_Lines(doc, detail);
    if (!bounded && diagonal) {
      if (doc)
        Oli_Write_Text(doc, "%sKraftübertragung durch Diagonalsteifen  ê  Beulnachweis nicht erforderlich %s\n", P(),
                       Verdict_Note_Mark());
      Stiffener_Requirement(joint, doc, detail);
    } else if (!bounded) {
      if (doc) {
        Oli_Write_Text(doc, "%skeine Steifen zur Begrenzung des Beulfelds vorhanden  ê  ", P());
        Verdict_Write_Error_Line(doc, "╬Hkein Nachweis möglich");
      }
      result = 1;
    } else {
      Stiffener_Requirement(joint, doc, detail);
      const int direct_stress = Class_Check(joint, &col, r->N_c, r->M_c, doc, detail);
      const double h_w = col.h - (col.t_fo + col.t_fu);
      int present = 0;
      PlateRecord plate;
      Plate_Init(&plate);
      double t_1 = 0.0, t_2 = 0.0;
      if (side_kind == SIDE_WELDED) {
        Joint_Get_Tension_Plate(m, side, r->turned, &present, nullptr, nullptr, nullptr, &plate);
        if (present) t_1 = plate.thickness;
      }
      present = 0;
      Plate_Init(&plate);
      Joint_Get_Tension_Plate_For_Side(m, side, r->turned, &present, nullptr, nullptr, nullptr, &plate);
      if (present) t_2 = plate.thickness;
      const double alpha_b = b.beam_angle;
      const double cos_b = b.beam_inclined ? std::cos(alpha_b * kDegree) : 1.0;
      const double tan_b = b.beam_inclined ? std::tan(alpha_b * kDegree) : 0.0;
      double tan_u = 0.0, cos_l = 1.0, tan_f = tan_b;
      if (c.stiffener_inclination_on && !b.haunch && !r->turned) {
        tan_u = tan_b;
        cos_l = cos_b;
        tan_f = 0.0;
      }
      double a = 0.0;
      if (side_kind == SIDE_END_PLATE) {
        const double z = Joint_Inner_Lever_Arm(m, side, r, nullptr, nullptr, nullptr, 0);
        a = z - t_2 / 2.0;
      } else {
        const double a_1 = c.stiffener_spacing + 0.5 * col.t_fu * tan_f - 0.5 * (t_1 / cos_b + t_2 / cos_l);
        const double a_2 = a_1 + h_w * (tan_u - tan_b);
        a = b.beam_inclined && std::fabs(alpha_b) > kSteepAngle ? std::max(a_1, a_2) : std::min(a_1, a_2);
      }
      const int shear = Csclass_Check_Shear_Buckling(h_w, col.t_w, col.material.yield_strength, col.material.modulus,
                                                     doc, detail);
      if (direct_stress || shear) {
        if (Run_Method(joint, &col, c.web_plate_count, direct_stress, c.web_plate.thickness, a, r->N_c, r->M_c,
                       r->V_c, shear, r, results, doc, detail))
          result = 1;
      }
    }
    End_Panel_Lines(doc, detail);
  }

  if (beam_panel) {
    ProfileRecord* model_profile = &r->member.connection_section;
    ProfileRecord* profile = side_kind == SIDE_WELDED ? model_profile : &r->member.beam_profile;
    const ProfileRecord& beam = b.beam_profile;
    Panel_Heading(doc, detail, false, method);
    Begin_Panel_Lines(doc, detail);
    Stiffener_Requirement(joint, doc, detail);
    const double cos_b = b.beam_inclined ? std::cos(b.beam_angle * kDegree) : 1.0;
    const double sin_b = b.beam_inclined ? std::sin(b.beam_angle * kDegree) : 0.0;
    const double tan_b = b.beam_inclined ? std::tan(b.beam_angle * kDegree) : 0.0;
    const double cos_v = std::cos(b.haunch_angle * kDegree);
    const int direct_stress = Class_Check(joint, model_profile, r->N_d, r->M_d, doc, detail);
    const double h_w = beam.h - (beam.t_fo + beam.t_fu);
    const double h_w2 = model_profile->h - (model_profile->t_fo + model_profile->t_fu);
    const double L = b.haunch_length - sin_b * beam.t_fo;
    const double A_2 = L / cos_b - tan_b * h_w;
    const double A_3 = L / cos_v;
    double a = 0.0, depth = 0.0;
    if (std::fabs(b.haunch_angle - b.beam_angle) > kSteepAngle) {
      a = std::max(A_2, A_3);
      depth = std::max(h_w, h_w2);
    } else if (b.beam_inclined && std::fabs(b.beam_angle) > kSteepAngle) {
      a = std::max(A_2, A_3);
      depth = h_w;
    } else {
      a = std::min(A_2, A_3);
      depth = std::min(h_w, h_w2);
    }
    const int shear = Csclass_Check_Shear_Buckling(depth, model_profile->t_w, model_profile->material.yield_strength,
                                                   beam.material.modulus, doc, detail);
    if (direct_stress || shear) {
      if (Run_Method(joint, profile, 0, direct_stress, 0.0, a, r->N_d, r->M_d, -r->V_d, shear, r, results, doc,
                     detail))
        result = 1;
    }
    End_Panel_Lines(doc, detail);
  } else if (beam_candidate && doc && type != JOINT_BEAM_SPLICE) {
    Panel_Heading(doc, detail, false, method);
    Begin_Panel_Lines(doc, detail);
    Oli_Write_Text(doc, "%skeine Steifen zur Begrenzung des Beulfelds vorhanden  ê  ", P());
    Oli_Write_Text(doc, "Nachweis wird nicht geführt %s\n", Verdict_Note_Mark());
    End_Panel_Lines(doc, detail);
  }

  if (doc) Oli_Para_Add_Space_Before(kSpace);
  g_lever_arm_approximate = 0;
  return result;
}
