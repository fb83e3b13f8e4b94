// The equivalent T-stub in tension: its input check and its design tension
// resistance F_T,Rd after EN 1993-1-8 6.2.4 (Table 6.2), with the methods
// for four bolts per row, the L-stub, the tension flange or stiffener and
// its welds, and the utilisation under given bolt forces.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "anschluss/gkcommon.h"
#include "anschluss/tstub.h"
#include "core/runmode.h"
#include "core/textutil.h"
#include "elements/fastener.h"
#include "elements/weld.h"
#include "oli/olipara.h"
#include "oli/verdict.h"
#include "platform/kvrowin.h"

namespace {

constexpr double kTol = 0.001;
constexpr double kGiven = 0.1;
constexpr double kSqrt2 = 1.4142135623730951;

// The prefixes of the input check, rebuilt by each check.
char g_box_prefix[64];
char g_line_prefix[64];


void Dimension_Error(OliDoc* report, int boxes) {
  if (boxes) PrintMessage("%sFehler in den Abmessungen des T-Stummelflanschs", g_box_prefix);
  if (report)
    Oli_Write_Text(report, "%s%sFehler in den Abmessungen des T-Stummelflanschs\n", g_oli_line_prefix, g_line_prefix);
}

// A formula line of a mode: indented by 0.3 at detail 2 or more.
struct Block {
  bool open = false;
  void Open(int detail) {
    if (detail >= 2 && !open) {
      Gk_Indent(0.3);
      open = true;
    }
  }
  void Close() {
    if (open) Gk_Indent(-0.3);
    open = false;
  }
  ~Block() { Close(); }
};

// The part lines of method 1 at detail 2 or more name their direction.
const char* Direction(int detail, bool flange) {
  if (detail < 2) return "";
  return flange ? "in Flanschrichtung ╬t" : "in Stegrichtung ╬t";
}

}  // namespace

void Tstub_Init_Record(TstubRecord* r) {
  if (!r) return;
  Tstub_Reset_Geometry(r);
  Plate_Init(&r->flange);
  Plate_Init(&r->second);
  r->backing_plate = 0;
  r->t_bp = 0.0;
  Fastener_Init(&r->fastener);
  r->kind = TSTUB_COLUMN_FLANGE;
  r->alternative_method = 0;
  r->t_2 = 0.0;
  r->t_w = 0.0;
  r->flush_end_plate = 0;
  r->no_weld_check = 0;
  r->l_stub = 0;
  r->one_bolt_in_extension = 0;
  for (double& f : r->F_t_Ed) f = 0.0;
  r->document_option = 0;
  r->utilisation_check = 0;
  r->final_verdict = 0;
  r->partial_factors = nullptr;
  r->e_min = 0.0;
  r->m_calc = 0.0;
  r->fracture = 0;
  r->weld_method = 1;
  r->f_u_fm = 0.0;
  r->error_bits = 0;
  r->F_T_Rd = 0.0;
  r->l_eff = 0.0;
  r->delta_F = 0.0;
  r->U_max = 0.0;
}

void Tstub_Copy_Record(const TstubRecord* source, TstubRecord* target) {
  if (!target) return;
  Tstub_Init_Record(target);
  if (!source) return;
  PlateRecord flange, second;
  FastenerRecord fastener;
  Plate_Copy(&source->flange, &flange);
  Plate_Copy(&source->second, &second);
  Fastener_Copy(&source->fastener, &fastener);
  *target = *source;
  target->flange = flange;
  target->second = second;
  target->fastener = fastener;
}

int Tstub_Option_Applies(const TstubRecord* r) {
  if (!r) return 0;
  return r->l_stub && (r->lengths_given || r->kind == TSTUB_EXTENDED) ? 1 : 0;
}

int Tstub_Check_Input(TstubRecord* r, OliDoc* report, int message_boxes, int own_prefix) {
  if (!r) return 1;
  const char* p = g_oli_line_prefix;
  const bool four = r->bolts_per_row == 4;
  // 1. The widths are not used.
  r->flange.width = 0.0;
  r->second.width = 0.0;
  // 2. A bolt in a normal round hole; the kind the record allows.
  r->fastener.kind = FASTENER_BOLT;
  r->fastener.hole_kind = HOLE_NORMAL;
  r->fastener.fitted = 0;
  if (four) {
    if (r->four_bolt_method == TSTUB_FOUR_BOLTS_TEXTBOOK) r->alternative_method = 0;
    if (r->four_bolt_method == TSTUB_FOUR_BOLTS_REPORT) r->alternative_method = 1;
    if (r->lengths_given)
      r->kind = TSTUB_END_PLATE;
    else if (r->kind == TSTUB_COLUMN_FLANGE)
      Material_Copy(&r->flange.material, &r->second.material);
  } else if (r->lengths_given) {
    r->kind = TSTUB_COLUMN_FLANGE;
  }
  r->b_st = r->flange.length;
  if (four && r->four_bolt_method == TSTUB_FOUR_BOLTS_THESIS) {
    r->b_st = r->second.length;
    r->b_p = r->flange.length;
  }
  // 3.
  g_box_prefix[0] = '\0';
  g_line_prefix[0] = '\0';
  if (own_prefix) {
    std::snprintf(g_box_prefix, sizeof g_box_prefix, "%s", "Äquivalenter T-Stummel (Zug)\n");
    std::snprintf(g_line_prefix, sizeof g_line_prefix, "%s", "Äquivalenter T-Stummel (Zug): ");
  }
  int error = 0;
  // 4.
  if (Tstub_Check_Distances(r, r->kind, r->fastener.washer_diameter, report, message_boxes)) error = 1;
  // The distance check may have changed the bolt count.
  const bool four_bolts = r->bolts_per_row == 4;
  // 5.
  bool dims = r->flange.thickness < kTol;
  if (four_bolts && r->four_bolt_method == TSTUB_FOUR_BOLTS_THESIS) {
    if (r->second.length < kGiven) dims = true;
    if (r->kind == TSTUB_EXTENDED && r->a_st < kGiven) dims = true;
  }
  if (r->kind == TSTUB_EXTENDED && r->flange.length < kTol) dims = true;
  if (dims) {
    Dimension_Error(report, message_boxes);
    error = 1;
  }
  // 6.
  if (r->kind == TSTUB_EXTENDED && r->flange.length >= kTol) {
    const double d_p = r->fastener.washer_diameter;
    const double l_f = r->flange.length;
    if (!four_bolts) {
      const double a = 2.0 * r->e + d_p;
      if (a > l_f + kTol) {
        if (message_boxes) PrintMessage("%sAbstand 2*e+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm", g_box_prefix, a, l_f);
        if (report)
          Oli_Write_Text(report, "%s%sAbstand 2%se+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n", p,
                         g_line_prefix, g_oli_mult_dot, a, l_f);
        error = 1;
      }
    } else {
      const double a = 2.0 * (r->e + r->w2) + d_p;
      if (a > l_f + kTol) {
        if (message_boxes)
          PrintMessage("%sAbstand 2*(e+w)+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm", g_box_prefix, a, l_f);
        if (report)
          Oli_Write_Text(report, "%s%sAbstand 2%s(e+w)+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n", p,
                         g_line_prefix, g_oli_mult_dot, a, l_f);
        error = 1;
      }
    }
  }
  // 7.-8.
  if (Plate_Validate(&r->flange, report, message_boxes, PLATE_THICKNESS | PLATE_MATERIAL, g_line_prefix)) error = 1;
  if (four_bolts && r->second.thickness > kGiven) {
    const int flags = r->four_bolt_method == TSTUB_FOUR_BOLTS_THESIS ? PLATE_THICKNESS | PLATE_LENGTH | PLATE_MATERIAL
                                                                     : PLATE_THICKNESS | PLATE_MATERIAL;
    if (Plate_Validate(&r->second, report, message_boxes, flags, g_line_prefix)) error = 1;
  }
  if (Fastener_Validate(&r->fastener, report, message_boxes)) error = 1;
  // 9.
  if (error && !own_prefix && report)
    Oli_Write_Text(report, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n", p,
                   Verdict_Failure_Mark());
  return error;
}

namespace {

// The final verdict of the stand-alone document (step 19).
void Final_Verdict(TstubRecord* r, OliDoc* report, int detail) {
  const char* p = g_oli_line_prefix;
  const bool error = (r->error_bits & TSTUB_ERROR_BIT) != 0;
  const bool ok = !error && r->U_max >= -kTol && r->U_max <= 1.0;
  if (detail <= 0) {
    if (!ok) {
      Oli_Para_Add_Space_Before(0.3);
      Oli_Write_Text(report, "%s╬B%s\n", p, Verdict_Not_Assured_Text());
    }
    Verdict_Write_Ec3_Condition_Note(report);
    return;
  }
  if (r->U_max > kTol && r->U_max < 999.999) {
    Oli_Para_Add_Space_Before(0.3);
    Oli_Write_Text(report, "%s", p);
    if (detail == 1)
      Oli_Write_Text(report, "maximale Ausnutzung U╬\\max╬r");
    else
      Oli_Write_Text(report, "╬Hmaximale Ausnutzung U╬\\max╬r╬H");
    Oli_Write_Text(report, " = %.3lf  %s  1  %s\n", r->U_max, Oli_Sign_Le(static_cast<float>(r->U_max), 1.0f),
                   r->U_max <= 1.001 ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark());
  }
  Oli_Para_Add_Space_Before(0.3);
  Oli_Write_Text(report, "%s╬B%s\n", p, ok ? Verdict_Proof_Ok_Text() : Verdict_Not_Assured_Text());
  Verdict_Write_Ec3_Condition_Note(report);
}

double Kn(double force) { return force * 0.001; }
double Knm(double moment) { return moment * 0.000001; }

}  // namespace

int Tstub_Calc_Resistance(TstubRecord* r, OliDoc* report, int detail, int as_component) {
  if (!r) return 1;
  const char* p = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
  const double indent = Oli_Para_Get_Left_Indent();
  const bool rep = report != nullptr;
  const bool d1 = rep && detail >= 1;
  const bool d2 = rep && detail >= 2;

  // 1.
  double t_clamp = r->t_2 > kGiven ? r->t_2 + r->flange.thickness : 2.0 * r->flange.thickness;
  r->error_bits = 0;
  r->F_T_Rd = 0.0;
  r->l_eff = 0.0;
  r->delta_F = 0.0;
  r->U_max = 0.0;

  // 2.
  int result = 0;
  // Boxes only for the stand-alone document outside batch mode; a joint run never shows one.
  const bool refused = Tstub_Check_Input(r, report, as_component || g_batch_mode ? 0 : 1, 0) != 0;
  if (refused) {
    if (as_component) return 1;
    r->error_bits |= TSTUB_ERROR_BIT;
    r->U_max = -1.0;
    if (r->utilisation_check && r->final_verdict && rep) Final_Verdict(r, report, detail);
    return 1;
  }
  const bool l_stub = Tstub_Option_Applies(r) != 0;
  const bool four = r->bolts_per_row == 4;
  const int method = r->four_bolt_method;
  const int kind = r->kind;
  const int n_sr = r->bolts_per_row;
  const int n_b = r->rows;
  const bool backing = !four && r->backing_plate && kind == TSTUB_COLUMN_FLANGE;
  if (!four && r->backing_plate) t_clamp += r->t_bp;
  const double l1 = r->l_eff_1, l2 = r->l_eff_2;
  const double m = r->m_calc, e_min = r->e_min;
  const PartialFactorRecord* pf = r->partial_factors;
  const double g0 = pf ? pf->gamma_M0 : 0.0;
  const double g2 = pf ? pf->gamma_M2 : 0.0;
  const double g7 = pf ? pf->gamma_M7 : 0.0;

  // 3.
  if (d1) {
    Oli_Write_Text(report, "%s", p);
    if (detail == 1) {
      Oli_Write_Text(report, "Grenzzugkraft des T-Stummelflanschs:");
    } else {
      Oli_Write_Text(report, "╬HGrenzzugkraft des T-Stummelflanschs\n");
      Gk_Indent(0.3);
    }
  }

  // 4.
  if (l1 < kTol || l2 < kTol || e_min < kTol || m < kTol) {
    r->error_bits |= TSTUB_ERROR_BIT;
    r->U_max = -1.0;
    Oli_Para_Set_Left_Indent(indent);
    if (!as_component && r->utilisation_check && r->final_verdict && rep) Final_Verdict(r, report, detail);
    return 1;
  }

  // 5. n.
  double n = 0.0, n1 = 0.0, n2 = 0.0, m_s = 0.0, n_s = 0.0;
  if (!four || kind == TSTUB_EXTENDED) {
    n = std::min(e_min, 1.25 * m);
    if (d2)
      Oli_Write_Text(report, "%sn = min(e╬\\min╬r,1.25%sm) = %.1lf mm,  e╬\\min╬r = %.1lf mm,  m = %.1lf mm\n", p, dot, n,
                     e_min, m);
  } else if (method == TSTUB_FOUR_BOLTS_THESIS) {
    n = 1.25 * m;
    if (d2) Oli_Write_Text(report, "%sn = 1.25%sm = %.1lf mm,  m = %.1lf mm\n", p, dot, n, m);
    if (r->m2 > kTol) {
      m_s = r->m2;
      n_s = 1.25 * r->m2;
      if (d2) Oli_Write_Text(report, "%sn╬\\s╬r = 1.25%sm╬\\s╬r = %.1lf mm,  m╬\\s╬r = m╬\\2╬r = %.1lf mm\n", p, dot, n_s, m_s);
    }
  } else {
    n1 = r->w2;
    n = std::min(r->w2 + e_min, 1.25 * m);
    n2 = std::min(e_min, 1.25 * m + n1);
    if (d2) {
      Oli_Write_Text(report, "%sm = %.1lf mm,  n = min(w+e╬\\min╬r,1.25%sm) = %.1lf mm\n", p, m, dot, n);
      Oli_Write_Text(report,
                     "%sn╬\\1╬r = w = %.1lf mm,  n╬\\2╬r = min(e╬\\min╬r,1.25%sm+n╬\\1╬r) = %.1lf mm,  e╬\\min╬r = %.1lf mm\n",
                     p, n1, dot, n2, e_min);
    }
  }

  // 6. Plastic moments.
  const bool fr = r->fracture != 0;
  const double t_f = r->flange.thickness;
  const double f = fr ? r->flange.material.tensile_strength : r->flange.material.yield_strength;
  const double g = fr ? g2 : g0;
  const double M1 = g > kTol ? 0.25 * l1 * t_f * t_f * f / g : 0.0;
  const double M2 = g > kTol ? 0.25 * l2 * t_f * t_f * f / g : 0.0;
  const char* fy = fr ? "f╬\\u╬r" : "f╬\\y╬r";
  const char* gm = fr ? "└╬\\M2╬r" : "└╬\\M0╬r";
  if (d1) {
    if (d2) {
      Oli_Write_Text(report, "%saufnehmbare plastische Momente:\n", p);
      Gk_Indent(0.3);
    }
    if (std::fabs(l1 - l2) < kGiven) {
      Oli_Write_Text(report, "%sfür Modus 1+2:  M╬\\pl,Rd╬r = (0.25%s▓l╬\\eff╬r%st╬\\f╬r╬/2╬r%s%s) / %s = %.2lf kNm", p, dot,
                     dot, dot, fy, gm, Knm(M1));
    } else {
      Oli_Write_Text(report, "%sfür Modus 1:  M╬\\pl,1,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\f╬r╬/2╬r%s%s) / %s = %.2lf kNm", p,
                     dot, dot, dot, fy, gm, Knm(M1));
    }
    if (d2)
      Oli_Write_Text(report, ",  t╬\\f╬r = %.1lf mm,  %s = %.1lf N/mm²,  %s = %.2lf", t_f, fy, f, gm, g);
    Oli_Write_Text(report, "\n");
    if (std::fabs(l1 - l2) >= kGiven)
      Oli_Write_Text(report, "%sfür Modus 2:  M╬\\pl,2,Rd╬r = (0.25%s▓l╬\\eff,2╬r%st╬\\f╬r╬/2╬r%s%s) / %s = %.2lf kNm\n", p,
                     dot, dot, dot, fy, gm, Knm(M2));
  }

  // 7. Stiffener moments: an inner row beside the stiffener of a flush end plate (method 1).
  double Mst1 = 0.0, Mst2 = 0.0;
  if (four && method == TSTUB_FOUR_BOLTS_THESIS && r->inner_row && r->beside_stiffener && r->flush_end_plate > 0) {
    const double t_st = r->second.thickness;
    const double f_st = fr ? r->second.material.tensile_strength : r->second.material.yield_strength;
    Mst1 = g > kTol ? 0.25 * l1 * t_st * t_st * f_st / g : 0.0;
    Mst2 = g > kTol ? 0.25 * l2 * t_st * t_st * f_st / g : 0.0;
    const char* fs = fr ? "f╬\\u,st╬r" : "f╬\\y,st╬r";
    if (d1) {
      if (std::fabs(l1 - l2) < kGiven)
        Oli_Write_Text(report, "%sfür Modus 1+2:  M╬\\pl,st,Rd╬r = (0.25%s▓l╬\\eff╬r%st╬\\st╬r╬/2╬r%s%s) / %s = %.2lf kNm", p,
                       dot, dot, dot, fs, gm, Knm(Mst1));
      else
        Oli_Write_Text(report,
                       "%sfür Modus 1:  M╬\\pl,st,1,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\st╬r╬/2╬r%s%s) / %s = %.2lf kNm", p,
                       dot, dot, dot, fs, gm, Knm(Mst1));
      if (d2) Oli_Write_Text(report, ",  t╬\\st╬r = %.1lf mm,  %s = %.1lf N/mm²,  %s = %.2lf", t_st, fs, f_st, gm, g);
      Oli_Write_Text(report, "\n");
      if (std::fabs(l1 - l2) >= kGiven)
        Oli_Write_Text(report,
                       "%sfür Modus 2:  M╬\\pl,st,2,Rd╬r = (0.25%s▓l╬\\eff,2╬r%st╬\\st╬r╬/2╬r%s%s) / %s = %.2lf kNm\n", p,
                       dot, dot, dot, fs, gm, Knm(Mst2));
    }
  }

  // 8. Backing plate.
  double Mbp = 0.0;
  if (backing) {
    Mbp = g > kTol ? 0.25 * l1 * r->t_bp * r->t_bp * f / g : 0.0;
    if (d1) {
      Oli_Write_Text(report, "%sFlanschverstärkung:  M╬\\bp,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\bp╬r╬/2╬r%s%s) / %s = %.2lf kNm",
                     p, dot, dot, dot, fy, gm, Knm(Mbp));
      if (d2) Oli_Write_Text(report, ",  %s = %.1lf N/mm²,  %s = %.2lf", fy, f, gm, g);
      Oli_Write_Text(report, "\n");
    }
  }

  // 9. Bolts.
  if (d2) {
    Gk_Indent(-0.3);
    Oli_Write_Text(report, "%sBemessungswert der Zugtragfähigkeit:\n", p);
    Gk_Indent(0.3);
    Oli_Write_Text(report, "%sZugtragfähigkeit einer Schraube:  ", p);
  }
  const double F_t = Fastener_Tension_Resistance(&r->fastener, r->fracture, g2, g7, d1 ? report : nullptr, detail);
  if (d2) Oli_Write_Text(report, "\n");
  const double sum_F_t = n_sr * n_b * F_t;
  if (d1) {
    Oli_Write_Text(report, "%sfür Modus 3:  ▓F╬\\t,Rd╬r = %d%sn╬\\b╬r%sF╬\\t,Rd╬r = %.2lf kN", p, n_sr, dot, dot, Kn(sum_F_t));
    if (d2) Oli_Write_Text(report, ",  n╬\\b╬r = %d", n_b);
    Oli_Write_Text(report, "\n");
  }
  if (d2) Gk_Indent(-0.3);

  const bool alt = r->alternative_method != 0;
  auto method_lines = [&](bool preloaded) {
    if (!d2) return;
    if (preloaded)
      Oli_Write_Text(report, "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n", p);
    else
      Oli_Write_Text(report, "%sAbstützkräfte treten immer auf !\n", p);
    Oli_Write_Text(report, "%sBerechnung mit dem %sVerfahren\n", p, alt ? "alternativen " : "Standard-");
  };

  // 10. Prying. The 2010 rules make no exception for preloaded bolts: a
  // long bolt lets the flange lift off without prying forces whatever its
  // preload (EN 1993-1-8:2005 Table 6.2, L_b > L_b*).
  bool prying = true;
  if (four || (r->fastener.preloaded && g_ec3_edition == 1)) {
    method_lines(!four && r->fastener.preloaded);
  } else {
    // Its own line with the heading at detail 2 or more.
    const double L_b =
        Fastener_Elongation_Length(&r->fastener, t_clamp, d2 ? report : nullptr, d2 ? std::max(2, detail - 1) : 0);
    const double A_s = r->fastener.stress_area;
    const double L_star = 8.8 * m * m * m * A_s * n_b / (l1 * t_f * t_f * t_f);
    if (d2) {
      Oli_Write_Text(report,
                     "%sGrenzdehnlänge L╬\\b╬r╬/*╬r = (8.8%sm╬/3╬r%sA╬\\s╬r%sn╬\\b╬r) / (▓l╬\\eff,1╬r%st╬\\f╬r╬/3╬r) = %.1lf mm", p,
                     dot, dot, dot, dot, L_star);
      Oli_Write_Text(report, ",  n╬\\b╬r = %d", n_b);
      Oli_Write_Text(report, "\n");
    }
    if (L_b < L_star + kTol) {
      if (L_b > kTol) {
        if (d1)
          Oli_Write_Text(report, "%sL╬\\b╬r = %.1lf mm ¾ %.1lf mm = L╬\\b╬r╬/*╬r  ê  Abstützkräfte können auftreten !\n", p,
                         L_b, L_star);
      } else {
        method_lines(false);
      }
    } else {
      prying = false;
      const double F12 = 2.0 * M1 / m;
      const double F3 = sum_F_t;
      r->F_T_Rd = std::min(F12, F3);
      r->l_eff = l1;
      r->delta_F = 0.0;
      if (l_stub) r->F_T_Rd *= 0.5;
      if (d1) {
        if (L_star > kTol)
          Oli_Write_Text(report, "%sL╬\\b╬r = %.1lf mm > %.1lf mm = L╬\\b╬r╬/*╬r  ê  keine Abstützkräfte !\n", p, L_b, L_star);
        Oli_Write_Text(report,
                       "%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig mit Schraubenversagen\n",
                       p);
        Block b;
        b.Open(detail);
        Oli_Write_Text(report, "%sF╬\\T,1-2,Rd╬r = (2%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", p, dot, Kn(F12));
        b.Close();
        Oli_Write_Text(report, "%sModus 3: Schraubenversagen\n", p);
        b.Open(detail);
        Oli_Write_Text(report, "%sF╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = %.2lf kN\n", p, Kn(F3));
        b.Close();
        if (l_stub) Oli_Write_Text(report, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n", p);
      }
      if (rep && (detail >= 1 || !as_component)) {
        Oli_Write_Text(report, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r", p);
        if (detail >= 1) Oli_Write_Text(report, " = min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r)");
        Oli_Write_Text(report, " = %.2lf kN\n", Kn(r->F_T_Rd));
      }
    }
  }

  const bool thesis = four && method == TSTUB_FOUR_BOLTS_THESIS;
  if (prying) {
    // 11. Mode 1.
    double e_w = 0.0, e_q = 0.0;
    double dF = 0.0, dS = 0.0, rFi = 0.0, rFa = 0.0;
    if (!four && alt) {
      e_w = r->fastener.washer_diameter / 4.0;
      if (d2)
        Oli_Write_Text(report, "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\p╬r = %.2lf mm  ê  e╬\\w╬r = d╬\\w╬r/4 = %.1lf mm\n",
                       p, r->fastener.washer_diameter, e_w);
    } else if (four && method == TSTUB_FOUR_BOLTS_REPORT) {
      e_w = r->fastener.across_corners / 4.0;
      if (d2)
        Oli_Write_Text(report, "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\e╬r = %.2lf mm  ê  e╬\\w╬r = d╬\\w╬r/4 = %.1lf mm\n",
                       p, r->fastener.across_corners, e_w);
    } else if (thesis) {
      if (kind == TSTUB_EXTENDED) {
        rFa = 1.0;
      } else {
        const double m2 = r->m2, w2 = r->w2;
        if (w2 >= kTol && m2 >= kTol && m >= kTol) {
          const double a = 2.0 / (m2 * m2 * m2);
          const double b = 1.0 / std::pow(m + w2, 3.0) + 1.0 / (m * m * m);
          dF = a / (a + b);
          dS = b / (a + b);
        }
        const double w1 = r->b_p - 2.0 * (w2 + r->e);
        if (w2 >= kTol && r->b_st >= kTol && w1 >= kTol) {
          rFi = (w1 + w2) / r->b_st;
          rFa = 1.0 - rFi;
        }
        if (d2) {
          const double base = Oli_Para_Get_Left_Indent() / 0.3;
          const double stops[2] = {base + 22.0, base + 31.0};
          Oli_Para_Set_Tabs(2, nullptr, stops, 2);
          Oli_Write_Text(report, "%sGewichtungsfaktoren für den ", p);
          Oli_Write_Text(report, "╬tFlanschteil ╬t¢╬\\F╬r = (1/l╬\\1╬r·+1/l╬\\2╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n", dF);
          Oli_Write_Text(report, "╬tStegteil ╬t¢╬\\S╬r = (1/l╬\\3╬r·+1/l╬\\4╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n", dS);
          if (detail >= 3)
            Oli_Write_Text(report, "╬tmit l╬\\1╬r = l╬\\2╬r = m╬\\2╬r = %.1lf mm,  l╬\\3╬r = m+e = %.1lf mm,  l╬\\4╬r = m = %.1lf mm\n",
                           m2, m + w2, m);
          const double stops2[2] = {base + 22.0, base + 35.0};
          Oli_Para_Set_Tabs(2, nullptr, stops2, 2);
          Oli_Write_Text(report, "%sGewichtungsfaktoren für den ", p);
          Oli_Write_Text(report, "╬tinneren Bereich ╬t╦╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / b╬\\st╬r = %.3lf\n", rFi);
          Oli_Write_Text(report, "╬täußeren Bereich ╬t╦╬\\Fa╬r = (1 - ╦╬\\Fi╬r) = %.3lf\n", rFa);
          if (detail >= 3)
            Oli_Write_Text(report, "╬tmit w╬\\1╬r = b╬\\p╬r-2%s(w+e) = %.1lf mm,  w╬\\2╬r = w = %.1lf mm,  b╬\\st╬r = %.1lf mm\n", dot,
                           w1, w2, r->b_st);
          Oli_Para_Clear_Tabs();
        }
      }
      if (alt) {
        const double d_0 = Fastener_Hole_Diameter(&r->fastener);
        e_q = d_0 / 4.0 + (r->fastener.across_flats + r->fastener.across_corners) / 8.0;
        if (d2) Oli_Write_Text(report, "%sExzentrizität e' = d╬\\0╬r/4 + (d╬\\s╬r+d╬\\e╬r)/8 = %.1lf mm\n", p, e_q);
      }
    }
    r->delta_F = dF;
    Block b;
    if (d1) {
      b.Open(detail);
      const double base = Oli_Para_Get_Left_Indent() / 0.3;
      const double stops[2] = {base + 15.0, base + 27.0};
      Oli_Para_Set_Tabs(2, nullptr, stops, 2);
      b.Close();
      Oli_Write_Text(report, "%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n", p);
      b.Open(detail);
      Oli_Write_Text(report, "%s", p);
    }
    double F1 = 0.0;
    const double alt_den = 2.0 * m * n - e_w * (m + n);
    if (!four) {
      if (!backing) {
        if (!alt) {
          F1 = 4.0 * M1 / m;
          if (d1) Oli_Write_Text(report, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", dot, Kn(F1));
        } else {
          F1 = (8.0 * n - 2.0 * e_w) * M1 / alt_den;
          if (d1)
            Oli_Write_Text(report, "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN", dot,
                           dot, dot, dot, dot, dot, Kn(F1));
          if (d1) Oli_Write_Text(report, "\n");
        }
      } else {
        if (!alt) {
          F1 = (4.0 * M1 + 2.0 * Mbp) / m;
          if (d1)
            Oli_Write_Text(report, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r+2%sM╬\\bp,Rd╬r) / m = %.2lf kN\n", dot, dot, Kn(F1));
        } else {
          F1 = ((8.0 * n - 2.0 * e_w) * M1 + 4.0 * n * Mbp) / alt_den;
          if (d1)
            Oli_Write_Text(report,
                           "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r+4%sn%sM╬\\bp,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN",
                           dot, dot, dot, dot, dot, dot, dot, dot, Kn(F1));
          if (d1) Oli_Write_Text(report, "\n");
        }
      }
    } else if (method == TSTUB_FOUR_BOLTS_REPORT) {
      F1 = (8.0 * n - 2.0 * e_w) * M1 / alt_den;
      if (d1) {
        Oli_Write_Text(report, "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN", dot,
                       dot, dot, dot, dot, dot, Kn(F1));
        Oli_Write_Text(report, "\n");
      }
    } else if (thesis && alt) {
      if (kind == TSTUB_EXTENDED) {
        F1 = M1 * (4.0 - e_q / n) / (m - (m + n) * e_q / (2.0 * n));
        if (d1) {
          Oli_Write_Text(report, "F╬\\T,1,Rd╬r = (M╬\\pl,1,Rd╬r%s(4-e'/n)) / (m - ((m+n)%se') / (2%sn)) = %.2lf kN", dot, dot,
                         dot, Kn(F1));
          Oli_Write_Text(report, "\n");
        }
      } else {
        const double FF = n_s > kTol && m_s > kTol ? M1 * dF * (4.0 - e_q / n_s) / (m_s - (m_s + n_s) * e_q / (2.0 * n_s))
                                                   : 0.0;
        const double FS = M1 * dS * (4.0 - e_q / n) / (m - (m + n) * e_q / (2.0 * n));
        F1 = FF + FS;
        if (d1) {
          Oli_Write_Text(report,
                         "%sF╬\\T,1,F,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\F╬r%s(4-e'/n╬\\s╬r)) / (m╬\\s╬r - ((m╬\\s╬r+n╬\\s╬r)%se') / "
                         "(2%sn╬\\s╬r)) = %.2lf kN",
                         Direction(detail, true), dot, dot, dot, dot, Kn(FF));
          Oli_Write_Text(report, "\n%s", p);
          Oli_Write_Text(report,
                         "%sF╬\\T,1,S,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\S╬r%s(4-e'/n)) / (m - ((m+n)%se') / 2%sn) = %.2lf kN",
                         Direction(detail, false), dot, dot, dot, dot, Kn(FS));
          Oli_Write_Text(report, "\n");
          Oli_Write_Text(report, "%sF╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n", p, Kn(F1));
        }
      }
    } else {
      // The standard method: method 2 always, method 1 without the alternative flag.
      if (method == TSTUB_FOUR_BOLTS_TEXTBOOK || kind == TSTUB_EXTENDED) {
        F1 = 4.0 * M1 / m;
        if (d1) Oli_Write_Text(report, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", dot, Kn(F1));
      } else {
        double FF = 0.0;
        if (m_s > kTol) {
          if (Mst1 > kTol) {
            FF = dF * (2.0 * M1 + 2.0 * std::min(M1, Mst1)) / m_s;
          } else {
            FF = 4.0 * M1 * dF / m_s;
          }
        }
        const double FS = 4.0 * M1 * dS / m;
        F1 = FF + FS;
        if (d1) {
          Oli_Write_Text(report, "%s", Direction(detail, true));
          if (Mst1 > kTol)
            Oli_Write_Text(report,
                           "F╬\\T,1,F,Rd╬r = (2%sM╬\\pl,1,Rd╬r+2%smin(M╬\\pl,1,Rd╬r,M╬\\pl,st,1,Rd╬r))%s¢╬\\F╬r / m╬\\s╬r = %.2lf kN",
                           dot, dot, dot, Kn(FF));
          else
            Oli_Write_Text(report, "F╬\\T,1,F,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\F╬r) / m╬\\s╬r = %.2lf kN", dot, dot, Kn(FF));
          Oli_Write_Text(report, "\n%s", p);
          Oli_Write_Text(report, "%sF╬\\T,1,S,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\S╬r) / m = %.2lf kN", Direction(detail, false), dot,
                         dot, Kn(FS));
          Oli_Write_Text(report, "\n");
          Oli_Write_Text(report, "%sF╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n", p, Kn(F1));
        }
      }
    }
    b.Close();

    // 12. Mode 2.
    if (d1) {
      Oli_Write_Text(report, "%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n", p);
      b.Open(detail);
      Oli_Write_Text(report, "%s", p);
    }
    double F2 = 0.0;
    if (!four || kind == TSTUB_EXTENDED) {
      F2 = (2.0 * M2 + n * sum_F_t) / (m + n);
      if (d1) {
        Oli_Write_Text(report, "F╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + n%s▓F╬\\t,Rd╬r) / (m+n) = %.2lf kN", dot, dot, Kn(F2));
        Oli_Write_Text(report, "\n");
      }
    } else if (method == TSTUB_FOUR_BOLTS_TEXTBOOK) {
      const double nn = n1 + n2;
      F2 = (2.0 * M2 + nn * 0.25 * sum_F_t * (3.6 - 1.6 * n1 / nn)) / (m + nn);
      if (d1) {
        Oli_Write_Text(report,
                       "F╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + (n╬\\1╬r+n╬\\2╬r)%s0.25%s▓F╬\\t,Rd╬r%s(3.6 - "
                       "1.6%sn╬\\1╬r/(n╬\\1╬r+n╬\\2╬r))) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN",
                       dot, dot, dot, dot, dot, Kn(F2));
        Oli_Write_Text(report, "\n");
      }
    } else if (method == TSTUB_FOUR_BOLTS_REPORT) {
      const double nn = n1 + n2;
      const double Fp = (2.0 * M2 + 0.5 * sum_F_t * (n1 * n1 + 2.0 * n2 * n2 + 2.0 * n1 * n2) / nn) / (m + nn);
      const double Fnp = (2.0 * M1 + 0.5 * sum_F_t * n1) / (m + n1);
      F2 = std::min(Fp, Fnp);
      if (d1) {
        Oli_Write_Text(report,
                       "%sF╬\\T,2,p,Rd╬r = (2%sM╬\\pl,2,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%s(n╬\\1╬r╬/2╬r+2%sn╬\\2╬r╬/2╬r+2%sn╬\\1╬r%sn╬\\2╬r)/"
                       "(n╬\\1╬r+n╬\\2╬r)) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN\n",
                       "", dot, dot, dot, dot, dot, dot, Kn(Fp));
        Oli_Write_Text(report, "%sF╬\\T,2,np,Rd╬r = (2%sM╬\\pl,1,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%sn╬\\1╬r) / (m+n╬\\1╬r) = %.2lf kN\n", p,
                       dot, dot, dot, Kn(Fnp));
        Oli_Write_Text(report, "%sF╬\\T,2,Rd╬r = min(F╬\\T,2,p,Rd╬r,F╬\\T,2,np,Rd╬r) = %.2lf kN\n", p, Kn(F2));
      }
    } else {
      // Method 1, kinds 0 and 1, with F_t,Rd of one bolt.
      const double FS = 2.0 * ((rFi * dF + dS) * M2 + n * F_t) / (m + n);
      double FF = 0.0;
      const bool flange_part = n_s > kTol && m_s > kTol;
      const double M = Mst2 > kTol ? std::min(M2, Mst2) : M2;
      if (flange_part) FF = 2.0 * (n_s * F_t + dF * rFa * M) / (m_s + n_s);
      F2 = flange_part ? FF + FS : FS;
      if (d1) {
        Oli_Write_Text(report, "%s", Direction(detail, true));
        if (Mst2 > kTol)
          Oli_Write_Text(report,
                         "F╬\\T,2,F,Rd╬r = (2%smin(M╬\\pl,2,Rd╬r,M╬\\pl,st,2,Rd╬r)%s╦╬\\Fa╬r%s¢╬\\F╬r + 2%sn╬\\s╬r%sF╬\\t,Rd╬r) / "
                         "(m╬\\s╬r+n╬\\s╬r) = %.2lf kN",
                         dot, dot, dot, dot, dot, Kn(FF));
        else
          Oli_Write_Text(report,
                         "F╬\\T,2,F,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s╦╬\\Fa╬r%s¢╬\\F╬r + 2%sn╬\\s╬r%sF╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) = %.2lf kN",
                         dot, dot, dot, dot, dot, Kn(FF));
        Oli_Write_Text(report, "\n%s", p);
        Oli_Write_Text(report,
                       "%sF╬\\T,2,S,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s(╦╬\\Fi╬r%s¢╬\\F╬r+¢╬\\S╬r) + 2%sn%sF╬\\t,Rd╬r) / (m+n) = %.2lf kN",
                       Direction(detail, false), dot, dot, dot, dot, dot, Kn(FS));
        Oli_Write_Text(report, "\n");
        Oli_Write_Text(report, "%s", p);
        Oli_Write_Text(report, "F╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = %.2lf kN\n", Kn(F2));
      }
    }
    b.Close();

    // 13. Mode 3.
    double F3 = sum_F_t, F4 = 0.0;
    bool reduced = false;
    if (four && (method == TSTUB_FOUR_BOLTS_REPORT || method == TSTUB_FOUR_BOLTS_TEXTBOOK)) {
      if (kind != TSTUB_EXTENDED) {
        F3 = 0.9 * sum_F_t;
        reduced = true;
      }
      if (method == TSTUB_FOUR_BOLTS_TEXTBOOK)
        F4 = kind == TSTUB_EXTENDED ? 2.0 * M1 / m : 3.6 * M1 / (1.8 * m + 0.8 * n1);
    }
    if (d1) {
      Oli_Write_Text(report, "%sModus 3: Schraubenversagen\n", p);
      b.Open(detail);
      char factor[32];
      std::snprintf(factor, sizeof factor, "0.9%s", dot);
      Oli_Write_Text(report, "%sF╬\\T,3,Rd╬r = %s▓F╬\\t,Rd╬r = %.2lf kN", p, reduced ? factor : "", Kn(F3));
      if (F4 > kTol) {
        if (kind == TSTUB_EXTENDED)
          Oli_Write_Text(report, ",  F╬\\T,4,Rd╬r = 2%sM╬\\pl,1,Rd╬r / m = %.2lf kN", dot, Kn(F4));
        else
          Oli_Write_Text(report, ",  F╬\\T,4,Rd╬r = (3.6%sM╬\\pl,1,Rd╬r) / (1.8%sm + 0.8%sn╬\\1╬r) = %.2lf kN", dot, dot, dot,
                         Kn(F4));
      }
      Oli_Write_Text(report, "\n");
      b.Close();
    }
    Oli_Para_Clear_Tabs();

    // 14. Governing value.
    r->F_T_Rd = F1;
    r->l_eff = l1;
    if (F2 < r->F_T_Rd) {
      r->F_T_Rd = F2;
      if (thesis) r->l_eff = l2;
    }
    if (F3 < r->F_T_Rd) {
      r->F_T_Rd = F3;
      if (F4 > kTol) {
        r->F_T_Rd = std::min(F3, F4);
        if (d1)
          Oli_Write_Text(report,
                         "%sZusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ¾  F╬\\T,4,Rd╬r  ê  F╬\\T,3,Rd╬r = %.2lf kN\n", p,
                         Kn(r->F_T_Rd));
      }
    }
    if (l_stub) {
      r->F_T_Rd *= 0.5;
      if (d1) Oli_Write_Text(report, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n", p);
    }
    if (rep && (detail >= 1 || !as_component)) {
      Oli_Write_Text(report, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r", p);
      if (detail >= 1) Oli_Write_Text(report, " = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r)");
      Oli_Write_Text(report, " = %.2lf kN\n", Kn(r->F_T_Rd));
    }

    // 15. Tension flange or stiffener (method 1).
    if (thesis) {
      const double t_st = r->second.thickness;
      const double f_st = r->second.material.yield_strength;
      const char* half = l_stub ? "/2" : "";
      double A_F = t_st * r->b_st;
      if (l_stub) A_F *= 0.5;
      double maxF = -1.0;
      double A_S = 0.0;
      if (A_F <= kTol) {
        if (rep)
          Oli_Write_Text(report,
                         "%sA╬\\F╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht "
                         "durchgeführt werden!\n",
                         p);
      } else if (kind == TSTUB_EXTENDED) {
        maxF = g0 > kTol ? A_F * f_st / g0 : 0.0;
        if (rep)
          Oli_Write_Text(report, "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r%sf╬\\y,st╬r) / └╬\\M0╬r = %.2lf kN",
                         p, dot, Kn(maxF));
      } else if (r->beside_stiffener) {
        A_S = r->l_eff * dS * r->t_w;
        if (l_stub) A_S *= 0.5;
        if (A_S <= kTol) {
          if (rep)
            Oli_Write_Text(report,
                           "%sA╬\\S╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf Zug kann nicht "
                           "durchgeführt werden!\n",
                           p);
        } else {
          maxF = g0 > kTol ? (A_F + A_S) * f_st / g0 : 0.0;
          if (rep)
            Oli_Write_Text(report,
                           "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r+A╬\\S╬r)%sf╬\\y,st╬r / └╬\\M0╬r = %.2lf kN",
                           p, dot, Kn(maxF));
        }
      }
      if (maxF >= 0.0) {
        const bool limits = maxF < r->F_T_Rd;
        if (rep) {
          Oli_Write_Text(report, " %s F╬\\T,Rd╬r", Oli_Sign_Le(static_cast<float>(maxF), static_cast<float>(r->F_T_Rd)));
          if (limits)
            Oli_Write_Text(report, "  ê  F╬\\T,Rd╬r = %.1lf kN", Kn(maxF));
          else
            Oli_Write_Text(report, "  %s", Verdict_Ok_Violet_Mark());
          Oli_Write_Text(report, "\n");
          if (d2) {
            if (kind == TSTUB_EXTENDED) {
              Oli_Write_Text(report, "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²", p, dot, half, A_F);
              Oli_Write_Text(report, ",  b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²", r->b_st, t_st,
                             f_st);
            } else {
              Oli_Write_Text(report, "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²,  A╬\\S╬r = l╬\\eff╬r%s¢╬\\S╬r%st╬\\w╬r%s = %.1lf mm²",
                             p, dot, half, A_F, dot, dot, half, A_S);
              Oli_Write_Text(report, ",  l╬\\eff╬r%s¢╬\\S╬r = %.1lf%s%.3lf = %.1lf mm\n", dot, r->l_eff, dot, dS, r->l_eff * dS);
              Oli_Write_Text(report, "%s    b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²,  t╬\\w╬r = %.1lf mm",
                             p, r->b_st, t_st, f_st, r->t_w);
            }
            Oli_Write_Text(report, "\n");
          }
        }
        if (limits) r->F_T_Rd = maxF;
      }
    }
  }

  // 16. The welds of the web or stiffener.
  if (!r->no_weld_check && r->a_st > kGiven) {
    const double a = r->a_st;
    const double t_st = r->second.thickness;
    OliDoc* wr = d1 ? report : nullptr;
    double F_w = 0.0;
    int form = 0;
    if (a >= t_st - kTol) {
      F_w = Weld_Butt_Strength(&r->flange, &r->second, r->f_u_fm, g2, wr, detail) * a * r->l_eff;
      form = 0;
    } else if (r->weld_method == 1) {
      F_w = 2.0 * Weld_Shear_Strength(&r->flange, &r->second, r->f_u_fm, g2, wr, detail) * a * r->l_eff;
      form = 1;
    } else {
      F_w = kSqrt2 * Weld_Fillet_Strength(&r->flange, &r->second, r->f_u_fm, g2, wr, detail) * a * r->l_eff;
      form = 2;
    }
    if (std::fabs(F_w - r->F_T_Rd) < 0.01) F_w = r->F_T_Rd;
    if (rep && (detail >= 1 || !as_component)) {
      Oli_Write_Text(report, "%sZugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r", p);
      if (detail >= 1) {
        if (form == 0)
          Oli_Write_Text(report, " = f╬\\sw,d╬r%sa%sl╬\\eff╬r", dot, dot);
        else if (form == 1)
          Oli_Write_Text(report, " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r", dot, dot, dot);
        else
          Oli_Write_Text(report, " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r", dot, dot, dot);
      }
      Oli_Write_Text(report, " = %.2lf kN", Kn(F_w));
      if (F_w >= r->F_T_Rd) {
        Oli_Write_Text(report, "  (‗ %.2lf kN, nicht maßgebend)\n", Kn(r->F_T_Rd));
      } else {
        if (detail >= 2) Oli_Write_Text(report, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", a, r->l_eff);
        Oli_Write_Text(report, "\n%sGesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = %.2lf kN", p,
                       Kn(F_w));
        if (detail >= 1) Oli_Write_Text(report, " %s", Verdict_Note_Mark());
        Oli_Write_Text(report, "\n");
      }
    }
    if (F_w < r->F_T_Rd) {
      r->F_T_Rd = F_w;
      g_weld_governs = 1;
    }
  }

  // 17.
  Oli_Para_Set_Left_Indent(indent);

  // A negative resistance is a failure whatever the forces.
  if (r->F_T_Rd < -kTol) r->error_bits |= TSTUB_ERROR_BIT;

  // 18. Utilisation.
  if (r->utilisation_check) {
    double sum = 0.0;
    const int rows = std::clamp(n_b, 0, TSTUB_MAX_ROWS);
    for (int i = 0; i < rows; ++i) sum += r->F_t_Ed[i];
    double F_Ed = n_sr * sum;
    double F_Rd = r->F_T_Rd;
    int count = n_sr;
    const bool single_bolt = kind == TSTUB_EXTENDED && !four && r->one_bolt_in_extension;
    if (kind == TSTUB_EXTENDED && !four) {
      if (single_bolt) {
        F_Ed *= 0.5;
        F_Rd *= 0.5;
        count = 1;
      } else {
        count = 2;
      }
    }
    if (F_Ed > kTol) {
      if (d1) {
        Oli_Write_Text(report, "%s╬HNachweis", p);
        if (single_bolt) Oli_Write_Text(report, " für nur eine Schraube im Überstand");
        Oli_Write_Text(report, "\n");
        Gk_Indent(0.3);
      }
      // A force on a T-stub without resistance is never a passed proof.
      if (F_Rd < -kTol) {
        if (rep) Oli_Write_Text(report, "%s╬HFehler╬r: F╬\\T,Rd╬r < 0 %s\n", p, Verdict_Failure_Mark());
        r->error_bits |= TSTUB_ERROR_BIT;
      } else if (F_Rd < kTol) {
        if (rep) Oli_Write_Text(report, "%sF╬\\T,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n", p, Verdict_Note_Mark());
        r->error_bits |= TSTUB_ERROR_BIT;
      } else {
        double U = F_Ed / F_Rd;
        if (U > 1.0 && U <= 1.001) U = 1.0;
        if (rep) {
          Oli_Write_Text(report, "%sF╬\\T,Ed╬r = ", p);
          Oli_Write_Text(report, "%d%s%sF╬\\t,Ed╬r = ", count, dot, rows > 1 ? "▓" : "");
          Oli_Write_Text(report, "%.1lf kN", Kn(F_Ed));
          Oli_Write_Text(report, "  %s  F╬\\T,Rd╬r", Oli_Sign_Le(static_cast<float>(F_Ed), static_cast<float>(F_Rd)));
          if (single_bolt && detail >= 2) Oli_Write_Text(report, "/%d", 2);
          Oli_Write_Text(report, " = %.2lf kN  ê  Ausnutzung U = %.3lf  %s  1", Kn(F_Rd), U,
                         Oli_Sign_Le(static_cast<float>(U), 1.0f));
          Oli_Write_Text(report, "  %s\n", U <= 1.001 ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark());
        }
        if (U > 1.001) r->error_bits |= TSTUB_ERROR_BIT;
        r->U_max = std::max(r->U_max, U);
      }
      if (d1) Gk_Indent(-0.3);
    }
  }

  // 19.
  if (!as_component && r->utilisation_check && r->final_verdict && rep) Final_Verdict(r, report, detail);
  return result;
}
