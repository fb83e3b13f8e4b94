// Rib-stiffener and tension-plate checks: the plate's sections as basic
// component 9 and its welds by the single-weld check or basic component 19.

#include "anschluss/stiffener.h"

#include <algorithm>
#include <cmath>

#include "anschluss/gk09.h"
#include "core/textutil.h"
#include "core/utilisation.h"
#include "elements/gk19.h"
#include "elements/weld.h"
#include "material/stbgamma.h"
#include "members/csclass.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

namespace {

constexpr double kIndent = 0.3;
constexpr double kSqrt2_1_5 = 2.121320343559643;  // 1.5·√2: cut-out over a fillet weld
constexpr double kThird = 0.3333333333333333;
// Subscripts of the weld stresses perpendicular and parallel to the axis.
constexpr const char* kPerp = "s";
constexpr const char* kPar = "p";

const char* Le(double a, double b) { return Oli_Sign_Le(static_cast<float>(a), static_cast<float>(b)); }

double Rounded(double u) {
  u = Utilisation_Round(u);
  return u < 0.0 ? 0.0 : u;
}

// The utilisation line of a design force against its resistance.
void U_Line(OliDoc* doc, double F_Ed, double F_Rd, double U, const char* unit) {
  if (!doc) return;
  Oli_Write_Text(doc, "%sF╬\\Ed╬r = %.2lf %s  %s  F╬\\Rd╬r = %.2lf %s  ê  U = %.3lf  %s  1  %s\n", g_oli_line_prefix,
                 F_Ed, unit, Le(F_Ed, F_Rd), F_Rd, unit, U, Le(U, 1.0),
                 U <= 1.0 ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark());
}

// Indents a block of the full printout and takes the indent back.
struct Block {
  bool on;
  double indent = 0.0;
  explicit Block(bool full) : on(full) {
    if (on) {
      indent = Oli_Para_Get_Left_Indent();
      Oli_Para_Set_Left_Indent(indent + kIndent);
    }
  }
  ~Block() {
    if (on) Oli_Para_Set_Left_Indent(indent);
  }
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
};

// One weld between a part of the member (plate 1) and the stiffening plate
// (plate 2), loaded per unit length.
struct WeldJoint {
  const MaterialRecord* material_1;
  double t_1;
  const MaterialRecord* material_2;
  double t_2;
  bool butt;  // full-penetration butt weld, else fillet
  double throat;
  double filler_strength;
  double gamma_m2;
};

void Set_Geometry(const WeldJoint& j, WeldGeometry* g) {
  Weld_Defaults(g);
  g->kind = j.butt ? WELD_BUTT : WELD_FILLET;
  g->throat = j.throat;
  g->full_penetration = j.butt ? 1 : 0;
  g->length = 0.0;
  g->angle = 90.0;
  if (g_ec3_edition == 1 && j.filler_strength > 0.01) {
    g->filler_metal = 1;
    g->filler_user = 1;
    g->filler_strength = j.filler_strength;
  }
}

void Set_Plates(const WeldJoint& j, PlateRecord* p1, PlateRecord* p2) {
  Plate_Init(p1);
  Material_Copy(j.material_1, &p1->material);
  p1->thickness = j.t_1;
  Plate_Init(p2);
  Material_Copy(j.material_2, &p2->material);
  p2->thickness = j.t_2;
}

// The single-weld check by the directional method; the weld's utilisation,
// or -1 after an input or calculation error.
double Directional_Check(const WeldJoint& j, double f_perp, double f_par, OliDoc* doc, int detail) {
  WeldRecord r;
  Weld_Init(&r);
  Set_Geometry(j, &r.geometry);
  Set_Plates(j, &r.plate1, &r.plate2);
  PartialFactorRecord factors;
  Partial_Factors_Init(&factors);
  factors.gamma_M2 = j.gamma_m2;
  r.partial_factors = &factors;
  r.sides = WELD_SIDES_BOTH;
  r.options |= WELD_OPT_DIRECTIONAL;
  r.force_input = WELD_FORCES_PER_LENGTH;
  r.f_sigma = f_perp;
  r.f_tau_par = f_par;
  r.check = 1;
  if (Weld_Check(&r, doc, std::max(detail - 1, 0), 0, "") != 0) return -1.0;
  return r.u_max;
}

// F_w,Rd per unit length by basic component 19 (N/m), or -1 when the
// component refuses its input or has no resistance.
double Component_19_Resistance(const WeldJoint& j, int weld_method, OliDoc* doc, int detail) {
  Gk19Record r;
  Gk19_Init_Record(&r);
  r.gamma_m2_from_annex = 0;
  r.angle_leg_option = 0;
  r.gamma_m2 = j.gamma_m2;
  r.directional = std::max(weld_method, 0);
  Set_Geometry(j, &r.weld);
  Set_Plates(j, &r.plate1, &r.plate2);
  if (Gk19_Prepare_Input(&r, doc, 0, 0) != 0) {
    Verdict_Write_Data_Check_Error(doc, "");
    return -1.0;
  }
  if (Gk19_Calc_Resistance(&r, detail != 0 ? doc : nullptr, std::max(detail - 1, 0)) != 0) return -1.0;
  return r.total_resistance;
}

// Section heading: bold mark only when printing, colon form for detail 0.
void Section_Heading(OliDoc* doc, int detail, const char* what, const char* where) {
  if (!doc) return;
  Oli_Write_Text(doc, "%s", g_oli_line_prefix);
  if (detail > 0) Oli_Write_Text(doc, "╬_");
  Oli_Write_Text(doc, "%s%s%s", what, where, detail == 0 ? ":  " : "\n");
}

// Component 9 on a plate of thickness t and width b; its resistance for the
// requested check (N), or -1 after an input error or a resistance not
// positive (reported by the component).
enum PlateCheck { PLATE_TENSION, PLATE_COMPRESSION, PLATE_SHEAR };
double Plate_Resistance(const MaterialRecord* material, double t, double b, PlateCheck check, int section_class,
                        double gamma_m0, double gamma_m2, OliDoc* doc, int calc_detail, bool calc_print) {
  Gk09Record r;
  Gk09_Init_Record(&r);
  r.kind_word = 0;
  r.gamma_m0 = gamma_m0;
  r.gamma_m2 = gamma_m2;
  r.t = t;
  r.b = b;
  Material_Copy(material, &r.material);
  switch (check) {
    case PLATE_TENSION:
      r.tension = 1;
      r.b_net = b;
      break;
    case PLATE_COMPRESSION:
      r.compression = 1;
      r.section_class = section_class;
      if (section_class >= 4) r.b_eff = b;
      break;
    case PLATE_SHEAR:
      r.shear = 1;
      r.b_net = b;
      break;
  }
  if (Gk09_Prepare_Input(&r, doc, 0, 0) != 0) {
    Verdict_Write_Data_Check_Error(doc, "");
    return -1.0;
  }
  if (Gk09_Calc_Resistance(&r, calc_print ? doc : nullptr, calc_detail) != 0) return -1.0;
  return check == PLATE_TENSION ? r.N_t_Rd : check == PLATE_COMPRESSION ? r.N_c_Rd : r.V_Rd;
}

}  // namespace

int Stiffener_Check_Rib(const ProfileRecord* profile, int rib_kind, int sections, int weld_method, double force,
                        int rib_count, const PlateRecord* rib_plate, double corner_cut, double flange_weld,
                        double web_weld, double contact_share, double filler_strength, double gamma_m0,
                        double gamma_m2, double* utilisation, double* web_share, OliDoc* doc, int detail) {
  if (utilisation) *utilisation = 0.0;
  if (!profile || !rib_plate) return STIFFENER_ERROR;
  const char* pre = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
  const bool print = doc && detail > 0, full = doc && detail >= 2;
  const ProfileRecord* p = profile;
  const int count = std::max(rib_count, 1);

  // Step 1: dimensions and lever arms.
  const double b_st = rib_plate->width, l_st = rib_plate->length, t_R = rib_plate->thickness;
  const double outstand = Csclass_Flange_Outstand(p);
  const double web_height = p->h - p->t_fo - p->t_fu;
  const double b_R = b_st >= 0.01 ? b_st : outstand;
  const double l_R = l_st >= 0.01 ? l_st : web_height;
  double r_R;
  if (corner_cut > 0.01)
    r_R = corner_cut;
  else if (corner_cut < -0.001)
    r_R = 0.0;
  else
    r_R = p->rolled ? 1.5 * p->r_u : kSqrt2_1_5 * p->a_u;
  const double b_1 = b_R - r_R;
  const double e_F = b_R - 0.5 * b_1;
  const bool two_sided = l_R > 0.001 && l_R < p->h - 0.001 - p->t_fo - p->t_fu;
  const double l_1 = two_sided ? l_R - r_R : l_R - 2.0 * r_R;
  const double e_H = two_sided ? l_R - l_1 * kThird : l_R;
  double F = force / count;
  if (p->rolled && p->b_fu > 0.0) F *= (p->b_fu - p->t_w - 2.0 * p->r_u) / p->b_fu;
  const double share = std::max(force - count * F, 0.0);
  if (web_share) *web_share = share;
  const double c = rib_kind == RIB_COMPRESSION_CONTACT ? 1.0 - contact_share : 0.0;
  const bool contact = c > 0.001 && c < 0.999;
  const char* letter = rib_kind == RIB_TENSION ? "t" : rib_kind == RIB_COMPRESSION ? "d" : "c";
  const bool column_beam = rib_kind == RIB_COLUMN_BEAM;
  const bool any_weld = flange_weld > 0.1 || web_weld > 0.1;

  // A rib without a usable width, length, thickness or lever arm cannot be
  // checked, and its forces would not be numbers.
  const bool usable = std::isfinite(force) && t_R >= 0.01 && b_1 >= 0.01 && l_1 >= 0.01 && e_H >= 0.001;
  const double H = usable ? F * e_F / e_H : 0.0;

  // Step 2.
  {
    if (full && any_weld && weld_method >= 0)
      Oli_Write_Text(doc, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n", pre,
                     weld_method != 0 ? "richtungsbezogenen" : "vereinfachten");
    if (full) {
      Oli_Write_Text(doc, "%s╬_Abmessungen, Hebelarme, Kräfte%s\n", pre, count > 1 ? " je Rippe" : "");
    } else if (print) {
      Oli_Write_Text(doc, "%s╬_Kräfte%s\n", pre, count > 1 ? " je Rippe" : "");
    }
    Block block(full);
    if (full) {
      Oli_Write_Text(doc, "%s", pre);
      if (b_st >= 0.1)
        Oli_Write_Text(doc, "b╬\\R╬r = b╬\\st╬r = %.1lf mm,  ", b_R);
      else
        Oli_Write_Text(doc, "b╬\\R╬r = %.1lf mm (maximale Breite),  ", b_R);
      Oli_Write_Text(doc, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = %.1lf mm,  ", b_1);
      Oli_Write_Text(doc, "e╬\\F╬r = b╬\\R╬r-0.5%sb╬\\1╬r = %.1lf mm", dot, e_F);
      if (corner_cut <= 0.001)
        Oli_Write_Text(doc, "  mit  r╬\\R╬r = %.1lf mm", r_R);
      else
        Oli_Write_Text(doc, "  mit  r╬\\R╬r = r╬\\st╬r = %.1lf mm", r_R);
      Oli_Write_Text(doc, "\n");
      if (!two_sided) {
        Oli_Write_Text(doc, "%sdreiseitiger Rippenanschluss:\n", pre);
        Oli_Write_Text(doc, "%s", pre);
        if (l_st >= 0.1)
          Oli_Write_Text(doc, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  ", l_R);
        else
          Oli_Write_Text(doc, "l╬\\R╬r = h-2%st╬\\f╬r = %.1lf mm,  ", dot, l_R);
        Oli_Write_Text(doc, "l╬\\1╬r = l╬\\R╬r-2%sr╬\\R╬r = %.1lf mm,  ", dot, l_1);
        Oli_Write_Text(doc, "e╬\\H╬r = l╬\\R╬r = %.1lf mm,  ", e_H);
      } else {
        Oli_Write_Text(doc, "%szweiseitiger Rippenanschluss:\n", pre);
        Oli_Write_Text(doc, "%s", pre);
        Oli_Write_Text(doc, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  ", l_R);
        Oli_Write_Text(doc, "l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = %.1lf mm,  ", l_1);
        Oli_Write_Text(doc, "e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = %.1lf mm,  ", e_H);
      }
      Oli_Write_Text(doc, "t╬\\R╬r = %.1lf mm", t_R);
      Oli_Write_Text(doc, "\n");
    }
    if (print) {
      Oli_Write_Text(doc, "%sF = ", pre);
      if (count > 1) Oli_Write_Text(doc, "%.1lf%s", 1.0 / count, dot);
      Oli_Write_Text(doc, "F╬\\%s,Ed╬r", letter);
      if (p->rolled) Oli_Write_Text(doc, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r", dot, dot);
      Oli_Write_Text(doc, " = %.2lf kN", F * 0.001);
      Oli_Write_Text(doc, ",  H = F %s e╬\\F╬r/e╬\\H╬r = %.2lf kN", dot, H * 0.001);
      Oli_Write_Text(doc, "\n");
      if (web_share && share > 0.1)
        Oli_Write_Text(doc, "%sSteglastanteil F╬\\%s,Ed╬r-%d%sF = %.2lf kN\n", pre, letter, count, dot, share * 0.001);
    }
    if (!usable) {
      if (doc) Oli_Write_Text(doc, "%sAbmessungen der Rippe nicht ausreichend %s\n", pre, Verdict_Failure_Mark());
      return STIFFENER_ERROR;
    }
  }

  // Step 3: a compression rib must not buckle locally.
  int section_class = 0;
  if (rib_kind != RIB_TENSION) {
    const double b_c = two_sided ? std::min(b_R, l_R) : b_R;
    Block block(full);
    if (Csclass_Stiffener_Class_Check(b_c, t_R, &rib_plate->material, F, gamma_m0, doc, detail) == 1)
      return STIFFENER_ERROR;
    section_class = Csclass_Plate_Part_Class(PART_OUTSTAND, b_c, t_R, &rib_plate->material, F, gamma_m0, nullptr, 0);
    // A plate not classified (no compression) is fully effective.
    if (section_class < 1) section_class = 1;
  }

  // Step 4.
  if (print && corner_cut > 0.001) {
    const double limit = outstand - flange_weld;
    if (b_R < 0.1 || b_R > limit + 0.001)
      Oli_Write_Text(doc, "%sHinweis: b╬\\R╬r > %.1lf mm  ê  Umschweißung nicht möglich, auf Korrosionsschutz achten %s\n",
                     pre, limit, Verdict_Note_Mark());
  }

  int code = STIFFENER_DONE;
  double U_max = 0.0;
  const PlateCheck normal = rib_kind == RIB_TENSION ? PLATE_TENSION : PLATE_COMPRESSION;
  auto section = [&](double width, PlateCheck check) {
    const double F_Rd = Plate_Resistance(&rib_plate->material, t_R, width, check, section_class, gamma_m0, 0.0, doc,
                                         0, detail != 0);
    if (F_Rd < 0.0) code = STIFFENER_ERROR;
    return std::max(F_Rd, 0.0);
  };
  // Step 5: the section next to the flange.
  if (sections == RIB_SECTIONS_BOTH || sections == RIB_SECTION_FLANGE) {
    Section_Heading(doc, detail, "Querschnitt", column_beam ? " an der Stütze" : " am Flansch");
    Block block(full);
    const double F_Ed = std::sqrt(F * F + 3.0 * H * H);
    const double F_Rd = section(b_1, normal);
    if (print)
      Oli_Write_Text(doc, "%sBemessungsgröße:  F╬\\Ed╬r = (F² + 3%sH²)╬/1/2╬r = %.2lf kN\n", pre, dot, F_Ed * 0.001);
    if (F_Ed > 0.001 && F_Rd > 0.001) {
      const double U = Rounded(F_Ed / F_Rd);
      U_Line(doc, F_Ed * 0.001, F_Rd * 0.001, U, "kN");
      U_max = U;
    }
  }
  // Step 6: the section next to the web.
  if (sections == RIB_SECTIONS_BOTH || sections == RIB_SECTION_WEB) {
    Section_Heading(doc, detail, "Querschnitt", column_beam ? " am Träger" : " am Steg");
    Block block(full);
    double F_Ed, F_Rd;
    if (!two_sided) {
      F_Ed = F;
      F_Rd = section(l_1, PLATE_SHEAR);
      if (print) Oli_Write_Text(doc, "%sBemessungsgröße:  F╬\\Ed╬r = F = %.2lf kN\n", pre, F_Ed * 0.001);
    } else {
      F_Ed = std::sqrt(H * H + 3.0 * F * F);
      F_Rd = section(l_1, normal);
      if (print)
        Oli_Write_Text(doc, "%sBemessungsgröße:  F╬\\Ed╬r = (H² + 3%sF²)╬/1/2╬r = %.2lf kN\n", pre, dot, F_Ed * 0.001);
    }
    if (F_Ed > 0.001 && F_Rd > 0.001) {
      const double U = Rounded(F_Ed / F_Rd);
      U_Line(doc, F_Ed * 0.001, F_Rd * 0.001, U, "kN");
      U_max = std::max(U_max, U);
    }
  }

  // Step 7: the welds, flange welds first.
  const bool directional = weld_method == STIFFENER_WELDS_DIRECTIONAL;
  for (int group = 0; group < 2; ++group) {
    const bool at_flange = group == 0;
    const double a = at_flange ? flange_weld : web_weld;
    if (!(a > 0.1)) continue;
    const char* where = at_flange ? (column_beam ? " an der Stütze" : " am Flansch")
                                  : (column_beam ? " am Träger" : " am Steg");
    if (doc) {
      Oli_Write_Text(doc, "%s", pre);
      if (detail > 0) Oli_Write_Text(doc, "╬_");
      Oli_Write_Text(doc, "Schweißnähte%s", where);
      Oli_Write_Text(doc, detail == 0 ? (directional ? ":  \n" : ":  ") : "\n");
    }
    Block block(full);
    if (full) Oli_Write_Text(doc, "%sKehlnaht mit a = %.1lf mm\n", pre, a);
    const WeldJoint joint{&p->material,         at_flange ? p->t_fu : p->t_w, &rib_plate->material, t_R,
                          a >= t_R - 0.001,     a,                            filler_strength,      gamma_m2};
    // Forces per unit length, N/m.
    const double length = at_flange ? b_1 : l_1;
    const bool three_sided_web = !at_flange && !two_sided;
    double f_perp, f_par;
    if (at_flange) {
      f_perp = F / (2.0 * b_1) * 1000.0;
      f_par = H / (2.0 * b_1) * 1000.0;
    } else if (two_sided) {
      f_perp = H / (2.0 * l_1) * 1000.0;
      f_par = F / (2.0 * l_1) * 1000.0;
    } else {
      f_perp = 0.0;
      f_par = F / (2.0 * l_1) * 1000.0;
    }
    double f_res = three_sided_web ? f_par : std::sqrt(f_perp * f_perp + f_par * f_par);
    if (contact) {
      f_perp *= c;
      f_par *= c;
      f_res *= c;
      if (print) Oli_Write_Text(doc, "%s%.0lf%% Spannungsabtrag über Druckkontakt\n", pre, 100.0 * contact_share);
    }
    const char* l_symbol = at_flange ? "b" : "l";
    if (directional) {
      if (print) {
        Oli_Write_Text(doc, "%s", pre);
        if (at_flange) {
          Oli_Write_Text(doc, "Bemessungsgrößen:  F╬\\Ed╬r(╠╬\\%s╬r) = F / (2%sb╬\\1╬r) = %.2lf kN/m", kPerp, dot,
                         f_perp * 0.001);
          Oli_Write_Text(doc, ",  F╬\\Ed╬r(Í╬\\%s╬r) = H / (2%sb╬\\1╬r) = %.2lf kN/m", kPar, dot, f_par * 0.001);
        } else if (two_sided) {
          Oli_Write_Text(doc, "Bemessungsgrößen:  F╬\\Ed╬r(╠╬\\%s╬r) = H / (2%sl╬\\1╬r) = %.2lf kN/m", kPerp, dot,
                         f_perp * 0.001);
          Oli_Write_Text(doc, ",  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sl╬\\1╬r) = %.2lf kN/m", kPar, dot, f_par * 0.001);
        } else {
          Oli_Write_Text(doc, "Bemessungsgröße:  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sl╬\\1╬r) = %.2lf kN/m", kPar, dot,
                         f_par * 0.001);
        }
        if (detail == 1) Oli_Write_Text(doc, ",  %s╬\\1╬r = %.1lf mm", l_symbol, length);
        Oli_Write_Text(doc, "\n");
      }
      const double U = Directional_Check(joint, f_perp, f_par, doc, detail);
      if (U < 0.0)
        code = STIFFENER_ERROR;
      else
        U_max = std::max(U_max, U);
      continue;
    }
    const double F_w_Rd = Component_19_Resistance(joint, weld_method, doc, detail);
    if (F_w_Rd < 0.0) {
      code = STIFFENER_ERROR;
      continue;
    }
    Block check_block(doc && detail >= 3);
    if (doc && detail >= 3) Oli_Write_Text(doc, "%s╬HNachweis\n", pre);
    if (print) {
      Oli_Write_Text(doc, "%s", pre);
      if (at_flange)
        Oli_Write_Text(doc, "Bemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%sb╬\\1╬r) = %.2lf kN/m", dot,
                       f_res * 0.001);
      else if (two_sided)
        Oli_Write_Text(doc, "Bemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%sl╬\\1╬r) = %.2lf kN/m", dot,
                       f_res * 0.001);
      else
        Oli_Write_Text(doc, "Bemessungsgröße:  F╬\\Ed╬r = F / (2%sl╬\\1╬r) = %.2lf kN/m", dot, f_res * 0.001);
      if (detail == 1) Oli_Write_Text(doc, ",  %s╬\\1╬r = %.1lf mm", l_symbol, length);
      Oli_Write_Text(doc, "\n");
    }
    if (f_res > 0.001 && F_w_Rd > 0.001) {
      const double U = Rounded(f_res / F_w_Rd);
      U_Line(doc, f_res * 0.001, F_w_Rd * 0.001, U, "kN/m");
      U_max = std::max(U_max, U);
    }
  }
  if (utilisation) *utilisation = U_max;
  return code;
}

int Stiffener_Check_Tension_Plate(const ProfileRecord* profile, int plate_kind, int weld_method, double force,
                                  const PlateRecord* plate, int butt_flange_weld, double flange_weld, double web_weld,
                                  double filler_strength, double gamma_m0, double gamma_m2, double* utilisation,
                                  OliDoc* doc, int detail) {
  if (utilisation) *utilisation = 0.0;
  if (!profile || !plate) return STIFFENER_ERROR;
  const char* pre = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
  const bool print = doc && detail > 0, full = doc && detail >= 2;
  const ProfileRecord* p = profile;
  const double t_k = plate->thickness;
  const double b_k = plate->width >= 0.1 ? plate->width : p->b_fo;
  const bool reduced = p->rolled && !butt_flange_weld && p->b_fu > 0.0;
  const double F = force;
  const double F_w = reduced ? F * (p->b_fu - p->t_w - 2.0 * p->r_u) / p->b_fu : F;
  const bool directional = weld_method == STIFFENER_WELDS_DIRECTIONAL;
  int code = STIFFENER_DONE;
  double U_max = 0.0;

  // Step 1.
  if (full) {
    if (flange_weld > 0.1 || web_weld > 0.1)
      Oli_Write_Text(doc, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n", pre,
                     weld_method != 0 ? "richtungsbezogenen" : "vereinfachten");
    Oli_Write_Text(doc, "%s╬_Abmessungen\n", pre);
    {
      Block block(true);
      Oli_Write_Text(doc, "%st╬\\k╬r = %.1lf mm, b╬\\k╬r = %.1lf mm,  l╬\\k╬r = %.1lf mm\n", pre, t_k, b_k,
                     plate->length);
    }
    Oli_Write_Text(doc, "%s╬_Querschnitt\n", pre);
  } else if (print) {
    Oli_Write_Text(doc, "%s╬_Querschnitt\n", pre);
  } else if (doc) {
    Oli_Write_Text(doc, "%sQuerschnitt:  ", pre);
  }

  // Step 2: the plate's section.
  {
    Block block(full);
    double F_Rd = 0.0;
    bool check = true;
    PlateCheck kind = PLATE_TENSION;
    int section_class = 0;
    if (plate_kind == TENSION_PLATE_IN_COMPRESSION) {
      kind = PLATE_COMPRESSION;
      section_class =
          Csclass_Plate_Part_Class(PART_OUTSTAND, plate->width, t_k, &plate->material, F, gamma_m0, full ? doc : nullptr,
                                   detail);
      if (print) {
        Oli_Write_Text(doc, "\n");
        if (section_class >= 4)
          Oli_Write_Text(doc, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", pre, Verdict_Failure_Mark());
      }
    } else if (plate_kind != TENSION_PLATE_IN_TENSION) {
      check = false;
    }
    if (check) {
      F_Rd = Plate_Resistance(&plate->material, t_k, b_k, kind, section_class, gamma_m0, gamma_m2, doc,
                              std::max(detail - 1, 0), detail != 0);
      if (F_Rd < 0.0) {
        code = STIFFENER_ERROR;
        F_Rd = 0.0;
      }
    }
    if (full) Oli_Write_Text(doc, "%sBemessungsgröße:  F╬\\Ed╬r = %.2lf kN\n", pre, F * 0.001);
    if (F_Rd > 0.001 && F > 0.001) {
      const double U = Rounded(F / F_Rd);
      U_Line(doc, F * 0.001, F_Rd * 0.001, U, "kN");
      U_max = U;
    }
  }

  // Steps 3 to 5: flange welds, then web welds.
  for (int group = 0; group < 2; ++group) {
    const bool at_flange = group == 0;
    const double a = at_flange ? flange_weld : web_weld;
    if (!(a > 0.1)) continue;
    const bool butt = at_flange ? butt_flange_weld != 0 : a > t_k - 0.001;
    const double length = at_flange ? b_k : p->d_w;
    if (doc) {
      Oli_Write_Text(doc, "%s", pre);
      if (detail > 0) Oli_Write_Text(doc, "╬_");
      if (at_flange)
        Oli_Write_Text(doc, directional ? "Schweißnähte Flansch" : "Schweißnaht Flansch");
      else
        Oli_Write_Text(doc, "Schweißnähte am Steg");
      Oli_Write_Text(doc, detail == 0 ? ":  " : "\n");
    }
    Block block(full);
    if (full) {
      if (!at_flange)
        Oli_Write_Text(doc, "%sKehlnaht mit a = %.1lf mm\n", pre, a);
      else if (butt)
        Oli_Write_Text(doc, "%sdurchgeschweißte Stumpfnaht\n", pre);
      else
        Oli_Write_Text(doc, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", pre, a);
    }
    // A weld without a length to spread the force over cannot be checked.
    if (!(length >= 0.001) || !std::isfinite(F_w)) {
      if (doc) Oli_Write_Text(doc, "%sNahtlänge nicht bestimmt: Nachweis nicht möglich %s\n", pre, Verdict_Failure_Mark());
      code = STIFFENER_ERROR;
      continue;
    }
    const double f = (butt ? 1.0 : 0.5) * F_w / length * 1000.0;  // N/m
    const WeldJoint joint{&p->material, at_flange ? p->t_fo : p->t_w, &plate->material, t_k, butt, a,
                          filler_strength, gamma_m2};
    auto force_line = [&]() {
      if (!full || !at_flange) return;
      Oli_Write_Text(doc, "%sF = F╬\\t,Ed╬r", pre);
      if (reduced) Oli_Write_Text(doc, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r", dot, dot);
      Oli_Write_Text(doc, directional ? " = %.1lf kN\n" : " = %.2lf kN\n", F_w * 0.001);
    };
    auto design_line = [&]() {
      if (!print) return;
      Oli_Write_Text(doc, "%s", pre);
      if (at_flange) {
        if (directional)
          Oli_Write_Text(doc, "Bemessungsgröße:  F╬\\Ed╬r(╠╬\\%s╬r) = ", kPerp);
        else
          Oli_Write_Text(doc, "Bemessungsgröße:  F╬\\Ed╬r = ");
        if (!butt) Oli_Write_Text(doc, "0.5%s", dot);
        Oli_Write_Text(doc, "F / b╬\\z╬r = %.2lf kN/m", f * 0.001);
        if (detail == 1) Oli_Write_Text(doc, directional ? ",  F = %.1lf kN" : ",  F = %.2lf kN", F_w * 0.001);
        if (full) Oli_Write_Text(doc, ",  b╬\\z╬r = %.1lf mm", length);
      } else {
        if (directional)
          Oli_Write_Text(doc, "Bemessungsgröße:  F╬\\Ed╬r(Í╬\\%s╬r) = F / ", kPar);
        else
          Oli_Write_Text(doc, "Bemessungsgröße:  F╬\\Ed╬r = F / ");
        if (butt)
          Oli_Write_Text(doc, "d╬\\w╬r");
        else
          Oli_Write_Text(doc, "(2%sd╬\\w╬r)", dot);
        Oli_Write_Text(doc, " = %.2lf kN/m", f * 0.001);
        Oli_Write_Text(doc, directional ? ",  F = %.1lf kN" : ",  F = %.2lf kN", F_w * 0.001);
        if (full) Oli_Write_Text(doc, ",  d╬\\w╬r = %.1lf mm", length);
      }
      Oli_Write_Text(doc, "\n");
    };
    if (directional) {
      force_line();
      design_line();
      const double U = Directional_Check(joint, at_flange ? f : 0.0, at_flange ? 0.0 : f, doc, detail);
      if (U < 0.0)
        code = STIFFENER_ERROR;
      else
        U_max = std::max(U_max, U);
      continue;
    }
    const double F_w_Rd = Component_19_Resistance(joint, weld_method, doc, detail);
    if (F_w_Rd < 0.0) {
      code = STIFFENER_ERROR;
      continue;
    }
    Block check_block(doc && detail >= 3);
    if (doc && detail >= 3) Oli_Write_Text(doc, "%s╬HNachweis\n", pre);
    force_line();
    design_line();
    if (f > 0.001 && F_w_Rd > 0.001) {
      const double U = Rounded(f / F_w_Rd);
      U_Line(doc, f * 0.001, F_w_Rd * 0.001, U, "kN/m");
      U_max = std::max(U_max, U);
    }
  }
  if (utilisation) *utilisation = U_max;
  return code;
}
