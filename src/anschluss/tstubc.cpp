#include "anschluss/tstubc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "anschluss/gkcommon.h"
#include "core/runmode.h"
#include "nad/nad.h"
#include "nad/nadec2.h"
#include "oli/olipara.h"
#include "oli/verdict.h"
#include "platform/kvrowin.h"

namespace {

constexpr double kTol = 0.001;
constexpr double kGiven = 0.1;
constexpr int kMaxPasses = 21;

// The line prefix with the T-stub's own name, rebuilt by each check.
char g_prefix[96];


bool Base_Plate(const TstubCompressionRecord* r) { return r->c2 < kGiven; }

void Geometry_Error(OliDoc* report, int boxes) {
  if (report) Oli_Write_Text(report, "%sFehler in den Geometriedaten\n", g_prefix);
  if (boxes) PrintMessage("Fehler in den Geometriedaten");
}

void Final_Verdict(const TstubCompressionRecord* r, OliDoc* report, int detail) {
  Gk_Final_Verdict(report, detail, r->U_max, (r->error_bits & TSTUBC_ERROR_BIT) != 0);
}

int Put(FILE* file, int written) { return written < 0 || std::ferror(file) ? 1 : 0; }

}  // namespace

void Tstub_Comp_Init_Record(TstubCompressionRecord* r) {
  if (!r) return;
  Plate_Init(&r->plate);
  r->beta_j = 2.0 / 3.0;
  r->spreading = 0.0;
  Concrete_Grade_Init(&r->concrete);
  r->f_ck = r->concrete.yield_strength;
  r->c1 = r->c2 = r->t_s = r->b_s = 0.0;
  r->F_c_Ed = 0.0;
  r->document_option = 0;
  r->utilisation_check = 0;
  r->final_verdict = 0;
  r->partial_factors = nullptr;
  r->l_eff = r->b_eff = 0.0;
  r->error_bits = 0;
  r->F_c_Rd = 0.0;
  r->c_max = 0.0;
  r->U_max = 0.0;
}

void Tstub_Comp_Copy_Record(const TstubCompressionRecord* s, TstubCompressionRecord* t) {
  if (!t) return;
  Tstub_Comp_Init_Record(t);
  if (!s) return;
  Plate_Copy(&s->plate, &t->plate);
  t->beta_j = s->beta_j;
  t->spreading = s->spreading;
  Material_Copy(&s->concrete, &t->concrete);
  t->f_ck = s->f_ck;
  t->c1 = s->c1;
  t->c2 = s->c2;
  t->t_s = s->t_s;
  t->b_s = s->b_s;
  t->F_c_Ed = s->F_c_Ed;
}

int Tstub_Comp_Check_Input(TstubCompressionRecord* r, OliDoc* report, int message_boxes, int own_prefix) {
  if (!r) return 1;
  // 1.
  std::snprintf(g_prefix, sizeof g_prefix, "%s%s", g_oli_line_prefix,
                own_prefix ? "Äquivalenter T-Stummel (Druck): " : "");
  int error = 0;
  // 2.
  if (r->spreading >= kTol && r->spreading < 1.0) r->spreading = 1.0;
  if (r->spreading > 9.0) r->spreading = 9.0;
  // 3.
  if (Base_Plate(r)) {
    if (Plate_Validate(&r->plate, report, message_boxes, PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH | PLATE_MATERIAL,
                       g_prefix))
      error = 1;
    if (r->c1 < 1.0 || r->t_s < 1.0 || r->b_s < 1.0) {
      Geometry_Error(report, message_boxes);
      error = 1;
    }
    if (r->b_s > r->plate.width + kTol) {
      if (report) Oli_Write_Text(report, "%sBreite des Stützenblechs > Breite der Fußplatte\n", g_prefix);
      if (message_boxes) PrintMessage("Fehler in den Geometriedaten");
      error = 1;
    }
  } else {
    if (Plate_Validate(&r->plate, report, message_boxes, PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL, g_prefix))
      error = 1;
    if (r->c1 < 1.0 || r->c2 < 1.0 || r->t_s < 1.0) {
      Geometry_Error(report, message_boxes);
      error = 1;
    }
  }
  // 4.
  Concrete_Grade_Set_Values(&r->concrete);
  if (!r->concrete.user_values) r->f_ck = r->concrete.yield_strength;
  if (r->f_ck < 5.0) {
    if (report) Oli_Write_Text(report, "%sBetonfestigkeit f╬\\ck╬r < 5 N/mm²\n", g_prefix);
    if (message_boxes) PrintMessage("Betonfestigkeit fck < 5 N/mm²");
    error = 1;
  }
  // 5.
  if (error && report)
    Oli_Write_Text(report, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                   g_oli_line_prefix, Verdict_Failure_Mark());
  return error;
}

int Tstub_Comp_Calc_Resistance(TstubCompressionRecord* r, OliDoc* report, int detail) {
  if (!r) return 1;
  const char* p = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
  const bool d1 = report && detail >= 1;
  const bool d2 = report && detail >= 2;
  // 1.
  r->error_bits = 0;
  r->F_c_Rd = 0.0;
  r->c_max = 0.0;
  r->U_max = 0.0;
  if (Tstub_Comp_Check_Input(r, report, g_batch_mode ? 0 : 1, 1)) {
    r->error_bits |= TSTUBC_ERROR_BIT;
    r->U_max = -1.0;
    if (r->utilisation_check && r->final_verdict && report) Final_Verdict(r, report, detail);
    return 1;
  }
  const bool base = Base_Plate(r);
  const double t_p = r->plate.thickness, b_p = r->plate.width, l_p = r->plate.length;
  const double f_y = r->plate.material.yield_strength;
  const double g0 = r->partial_factors ? r->partial_factors->gamma_M0 : 1.0;
  // 2.
  if (d1) {
    Oli_Write_Text(report, "%s╬HGrenzdruckkraft des T-Stummelflanschs\n", p);
    Gk_Indent(0.3);
  }
  const NadEc2Block* ec2 = Nad_Ec2_Parameters();
  const double alpha_cc = ec2 ? ec2->alpha_cc : 1.0;
  const double gamma_c = ec2 ? ec2->gamma_c[0] : 1.5;
  const double f_cd = gamma_c > kTol ? alpha_cc * r->f_ck / gamma_c : 0.0;
  if (d2) {
    Oli_Write_Text(report, "%sBemessungswert der zul. Betondruckfestigkeit ", p);
    Oli_Write_Text(report, "f╬\\cd╬r");
    Oli_Write_Text(report, " = ║╬\\c╬r%sf╬\\ck╬r/└╬\\c╬r", dot);
    Oli_Write_Text(report, " = %.2lf N/mm²", f_cd);
    Oli_Write_Text(report, ",  ║╬\\c╬r = %.2lf,  └╬\\c╬r = %.1lf", alpha_cc, gamma_c);
    Oli_Write_Text(report, "\n");
  }
  // 3. alpha = sqrt(A_c1/A_c0) of EN 1992-1-1 (6.63), at most 3.
  double alpha = 1.0;
  if (r->spreading >= kTol) {
    alpha = std::sqrt(r->spreading);
  } else {
    alpha = 3.0;
    double previous = 9.0;
    double A_c0 = 0.0, A_c1 = 0.0;
    int settled = 0;
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
      const double den = 3.0 * alpha * r->beta_j * f_cd * g0;
      const double c = den > 0.0 ? t_p * std::sqrt(f_y / den) : 0.0;
      const double c1 = std::min(r->c1, c);
      const double c2 = base ? std::min(l_p - r->c1 - r->t_s, c) : std::min(r->c2, c);
      const double c3 = std::min(0.5 * (b_p - r->b_s), c);
      const double l_eff = r->b_s + 2.0 * c3;
      const double b_eff = c1 + c2 + r->t_s;
      A_c0 = l_eff * b_eff;
      A_c1 = (l_eff + t_p) * (b_eff + t_p);
      const double ratio = A_c0 > 0.0 ? A_c1 / A_c0 : 0.0;
      if (std::fabs(ratio - previous) <= kTol) {
        settled = pass;
        break;
      }
      alpha = ratio > 9.0 ? 3.0 : std::sqrt(ratio);
      previous = ratio;
    }
    if (settled) {
      if (d1) {
        Oli_Write_Text(report, "%sAusbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.3lf", p, previous);
        if (d2) Oli_Write_Text(report, " (%d Iter.)", settled);
        Oli_Write_Text(report, ",  A╬\\c0╬r = l╬\\eff╬r%sb╬\\eff╬r = %.2lf cm²", dot, A_c0 * 0.01);
        Oli_Write_Text(report, ",  A╬\\c1╬r = (b╬\\eff╬r+t╬\\p╬r)%s(l╬\\eff╬r+t╬\\p╬r) = %.2lf cm²", dot, A_c1 * 0.01);
        Oli_Write_Text(report, "\n");
      }
    } else {
      // A ratio that does not settle gives no spreading: the lowest f_jd.
      alpha = 1.0;
      if (report)
        Oli_Write_Text(report, "%sAusbreitungsfaktor nicht ermittelbar  ê  A╬\\c1╬r/A╬\\c0╬r = 1 %s\n", p,
                       Verdict_Note_Mark());
    }
  }
  // 4.
  const double f_jd = r->beta_j * alpha * f_cd;
  const double den = 3.0 * f_jd * g0;
  r->c_max = den > 0.0 ? t_p * std::sqrt(f_y / den) : 0.0;
  if (d1) {
    Oli_Write_Text(report,
                   "%sBemessungswert der Beton-/Mörtelfestigkeit f╬\\jd╬r = ╗╬\\j╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf N/mm²",
                   p, dot, dot, f_jd);
    if (detail == 1)
      Oli_Write_Text(report, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf", alpha);
    else
      Oli_Write_Text(report, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf < 3", alpha);
    Oli_Write_Text(report, "\n");
    Oli_Write_Text(report, "%szul. Ausbreitungsmaß c╬\\max╬r = t╬\\%s╬r%s(f╬\\y╬r/(3%sf╬\\jd╬r%s└╬\\M0╬r)╬/1/2╬r = %.1lf mm", p,
                   base ? "p" : "f", dot, dot, dot, r->c_max);
    if (d2) Oli_Write_Text(report, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
    Oli_Write_Text(report, "\n");
  }
  // 5. The projections, each limited to c_max.
  const double c_max = r->c_max;
  const float cm = static_cast<float>(c_max);
  double c1 = r->c1;
  double c2 = base ? l_p - r->t_s - r->c1 : r->c2;
  double c3 = 0.5 * (b_p - r->b_s);
  const bool c3_compared = b_p - r->b_s > 0.2;
  const double c1_in = c1, c2_in = c2, c3_in = c3;
  if (c1 > c_max + kTol) c1 = c_max;
  if (c2 > c_max + kTol) c2 = c_max;
  if (c3_compared && c3 > c_max + kTol) c3 = c_max;
  if (d1) {
    Oli_Write_Text(report, "%sc╬\\1╬r = %.1lf mm  %s  c╬\\max╬r", p, c1_in, Oli_Sign_Le(static_cast<float>(c1_in), cm));
    if (c1 < c1_in)
      Oli_Write_Text(report, "  ê  c╬\\1╬r = %.1lf mm", c1);
    else
      Oli_Write_Text(report, "  %s", Verdict_Ok_Violet_Mark());
    Oli_Write_Text(report, "\n");
    Oli_Write_Text(report, "%sc╬\\2╬r%s = %.1lf mm  %s  c╬\\max╬r", p, base ? " = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r" : "", c2_in,
                   Oli_Sign_Le(static_cast<float>(c2_in), cm));
    if (c2 < c2_in)
      Oli_Write_Text(report, "  ê  c╬\\2╬r = %.1lf mm", c2);
    else
      Oli_Write_Text(report, "  %s", Verdict_Ok_Violet_Mark());
    Oli_Write_Text(report, "\n");
    if (c3_compared) {
      Oli_Write_Text(report, "%sc╬\\3╬r = 0.5 %s (b╬\\p╬r - b╬\\s╬r) = %.1lf mm  %s  c╬\\max╬r", p, dot, c3_in,
                     Oli_Sign_Le(static_cast<float>(c3_in), cm));
      if (c3 < c3_in)
        Oli_Write_Text(report, "  ê  c╬\\3╬r = %.1lf mm", c3);
      else
        Oli_Write_Text(report, "  %s", Verdict_Ok_Violet_Mark());
      Oli_Write_Text(report, "\n");
    }
  }
  // 6.
  r->l_eff = r->b_s + 2.0 * c3;
  r->b_eff = c1 + r->t_s + c2;
  if (report) {
    if (detail <= 1) {
      Oli_Write_Text(report, "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r = %.1lf mm,  b╬\\eff╬r = %.1lf mm\n", p,
                     r->l_eff, r->b_eff);
    } else {
      char expr[64];
      std::snprintf(expr, sizeof expr, " = b╬\\s╬r+2%sc╬\\3╬r", dot);
      Oli_Write_Text(report,
                     "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r%s = %.1lf mm,  b╬\\eff╬r = c╬\\1╬r+t╬\\s╬r+c╬\\2╬r = %.1lf mm\n",
                     p, c3_compared ? expr : "", r->l_eff, r->b_eff);
      const double A_c0 = r->l_eff * r->b_eff;
      Oli_Write_Text(report,
                     "%sZur Info: aufnehmbare Teilflächenlast F╬\\Rd,u╬r = A╬\\c0╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf kN",
                     p, dot, dot, A_c0 * f_cd * alpha * 0.001);
      Oli_Write_Text(report, "  mit  A╬\\c0╬r = l╬\\eff╬r%sb╬\\eff╬r = %.1lf cm²", dot, A_c0 * 0.01);
      Oli_Write_Text(report, "\n");
    }
  }
  // 7. EN 1993-1-8 (6.4).
  r->F_c_Rd = f_jd * r->b_eff * r->l_eff;
  if (r->F_c_Rd > -kTol && report) {
    Oli_Write_Text(report, "%sDrucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r", p);
    if (detail >= 1) Oli_Write_Text(report, " = f╬\\jd╬r%sb╬\\eff╬r%sl╬\\eff╬r", dot, dot);
    Oli_Write_Text(report, " = %.2lf kN\n", r->F_c_Rd * 0.001);
  }
  if (d1) Gk_Indent(-0.3);
  if (r->F_c_Rd < -kTol) r->error_bits |= TSTUBC_ERROR_BIT;
  // 8.
  if (r->utilisation_check && r->F_c_Ed > kTol) {
    if (d1) {
      Oli_Write_Text(report, "%s╬HNachweis\n", p);
      Gk_Indent(0.3);
    }
    if (r->F_c_Rd < -kTol) {
      if (report) Oli_Write_Text(report, "%s╬HFehler╬r: F╬\\c,Rd╬r < 0 %s\n", p, Verdict_Failure_Mark());
    } else if (r->F_c_Rd < kTol) {
      // A force on a plate without resistance is never a passed proof.
      if (report) Oli_Write_Text(report, "%sF╬\\c,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n", p, Verdict_Note_Mark());
      r->error_bits |= TSTUBC_ERROR_BIT;
    } else {
      double U = r->F_c_Ed / r->F_c_Rd;
      U = Gk_Round_Utilisation(U);
      if (report) {
        Oli_Write_Text(report, "%sF╬\\c,Ed╬r = %.1lf kN  %s  F╬\\c,Rd╬r = %.2lf kN  ê  Ausnutzung U = %.3lf  %s  1", p,
                       r->F_c_Ed * 0.001, Oli_Sign_Le(static_cast<float>(r->F_c_Ed), static_cast<float>(r->F_c_Rd)),
                       r->F_c_Rd * 0.001, U, Oli_Sign_Le(static_cast<float>(U), 1.0f));
        Oli_Write_Text(report, "  %s\n", Gk_Utilisation_Ok(U) ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark());
      }
      r->U_max = std::max(r->U_max, U);
      if (!Gk_Utilisation_Ok(U)) r->error_bits |= TSTUBC_ERROR_BIT;
    }
    if (d1) Gk_Indent(-0.3);
  }
  // 9.
  if (r->utilisation_check && r->final_verdict && report) Final_Verdict(r, report, detail);
  // 10.
  return (r->error_bits & TSTUBC_ERROR_BIT) ? 1 : 0;
}

int Tstub_Comp_Save_Record(FILE* file, const TstubCompressionRecord* r) {
  if (!file || !r) return 1;
  int e = Put(file, std::fprintf(file, " %d\n", TSTUBC_TEXT_VERSION));
  if (e || Plate_Write(file, &r->plate)) return 1;
  e |= Put(file, std::fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r->beta_j, r->spreading, r->f_ck, r->F_c_Ed,
                              r->c1, r->c2, r->t_s, r->b_s));
  if (e) return 1;
  MaterialRecord concrete = r->concrete;
  concrete.fy_40 = r->f_ck;
  return Material_Write(file, &concrete);
}

int Tstub_Comp_Load_Record(FILE* file, TstubCompressionRecord* r) {
  if (!file || !r) return 1;
  int version = 0;
  if (!Gk_Read_Int(file, &version) || Gk_Version_Refused(version, TSTUBC_TEXT_VERSION)) return 1;
  if (Plate_Read(file, &r->plate)) return 1;
  double concrete_value = 0.0;
  double* values[7] = {&r->beta_j, &r->spreading, &concrete_value, &r->F_c_Ed, &r->c1, &r->c2, &r->t_s};
  for (double* v : values)
    if (!Gk_Read_Double(file, v)) return 1;
  if (version >= 1) {
    if (!Gk_Read_Double(file, &r->b_s)) return 1;
  } else {
    r->b_s = r->plate.width;
    r->plate.length = r->c1 + r->c2 + r->t_s;
  }
  if (version >= 2) {
    if (Material_Read(file, &r->concrete)) return 1;
    r->f_ck = r->concrete.fy_40;
  }
  return 0;
}

void Tstub_Comp_Attach_Settings(TstubDocumentLink* document) {
  if (!document || !document->compression) return;
  TstubCompressionRecord* r = document->compression;
  r->partial_factors = document->partial_factors;
  r->final_verdict = 1;
  r->document_option = document->option_word;
  r->utilisation_check = document->utilisation_option;
  if (r->c2 > kGiven) {
    r->l_eff = r->plate.width;
    r->b_eff = r->c1 + r->c2 + r->t_s;
  } else {
    r->l_eff = r->b_eff = 0.0;
  }
}

void Tstub_Comp_Print_Input(const TstubCompressionRecord* r, OliDoc* report, int print_mode) {
  if (!r || !report) return;
  const char* p = g_oli_line_prefix;
  const bool base = Base_Plate(r);
  if (base) {
    Oli_Write_Text(report, "%s╬HFußplatte╬r mit ", p);
    Plate_Print(&r->plate, report, PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH | PLATE_MATERIAL, print_mode, "p");
  } else {
    Oli_Write_Text(report, "%s╬HT-Stummelflansch╬r mit ", p);
    Plate_Print(&r->plate, report, PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL, print_mode, "f");
  }
  if (r->utilisation_check) {
    Oli_Write_Text(report, "%s╬HBelastung\n", p);
    Gk_Indent(0.3);
    Oli_Write_Text(report, "%sBemessungswert der Druckkraft F╬\\c,Ed╬r = %.1lf kN\n", p, r->F_c_Ed * 0.001);
    Gk_Indent(-0.3);
  }
  Oli_Write_Text(report, "%s╬HNachweisparameter\n", p);
  Gk_Indent(0.3);
  Oli_Write_Text(report, "%sAnschlussbeiwert ╗╬\\j╬r = %.4lf\n", p, r->beta_j);
  if (r->spreading < kTol)
    Oli_Write_Text(report, "%sLastausbreitungsfaktor n. EC 2-1-1\n", p);
  else
    Oli_Write_Text(report, "%sLastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.3lf\n", p, r->spreading);
  Oli_Write_Text(report, "%sBeton-/Mörtelgüte ", p);
  Material_Print_Concrete(&r->concrete, report, print_mode);
  if (print_mode == 0 && !r->concrete.user_values) Oli_Write_Text(report, "  ê  f╬\\ck╬r = %.1lf N/mm²\n", r->f_ck);
  if (base) {
    Oli_Write_Text(report, "%sAusbreitungsmaß c╬\\1╬r = %.1lf mm", p, r->c1);
    Oli_Write_Text(report, ",  Dicke, Breite des Stützenblechs t╬\\s╬r = %.1lf mm,  b╬\\s╬r = %.1lf mm\n", r->t_s, r->b_s);
  } else {
    Oli_Write_Text(report, "%sAusbreitungsmaße c╬\\1╬r = %.1lf mm,  c╬\\2╬r = %.1lf mm", p, r->c1, r->c2);
    Oli_Write_Text(report, ",  Stegdicke t╬\\s╬r = %.1lf mm\n", r->t_s);
  }
  Gk_Indent(-0.3);
}
