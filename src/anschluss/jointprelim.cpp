#include "anschluss/jointprelim.h"

#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "core/textutil.h"
#include "members/csclass.h"
#include "oli/olipara.h"
#include "oli/verdict.h"
#include "sections/profile.h"

namespace {

using jc::kTol;
constexpr double kGiven = jc::kGivenLength;
using jc::kDegree;
// A panel moment from here on (Nmm) takes part in beta.
constexpr double kMoment = 0.1;
constexpr double kN = 0.001;
constexpr double kNm = 1e-6;

const char* P() { return g_oli_line_prefix; }

// β of the side: the preset, Table 5.4 (7.4) of a one-sided joint, or
// |1 - M_j2/M_j1| clamped to 0 ... 2.
double Beta_Of(const ConnectionModel* m, int side, const SideResults* r) {
  const double preset = m->side[side].beta_j;
  if (preset >= kTol) return preset;
  const double M1 = r->M_j1, M2 = r->M_j2;
  if (std::fabs(M1) <= kTol && std::fabs(M2) <= kTol) return std::fabs(r->M_d) >= kMoment ? 1.0 : 0.0;
  const bool has1 = std::fabs(M1) >= kMoment, has2 = std::fabs(M2) >= kMoment;
  if (!(has1 && has2)) return has1 || has2 ? 1.0 : 0.0;
  const double b = std::fabs(1.0 - M2 / M1);
  if (b < kTol) return 0.0;
  if (b > 2.0 - kTol) return 2.0;
  if (std::fabs(b - 1.0) < kTol) return 1.0;
  return b;
}

void Beta(const ConnectionModel* m, int side, SideResults* r, OliDoc* doc, bool print) {
  ComponentResults& c = r->components;
  c.beta = Beta_Of(m, side, r);
  const double preset = m->side[side].beta_j;
  if (preset >= kTol) {
    if (print) Oli_Write_Text(doc, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf (Vorgabewert)\n", P(), c.beta);
    return;
  }
  const double M1 = r->M_j1, M2 = r->M_j2;
  if (std::fabs(M1) <= kTol && std::fabs(M2) <= kTol) {
    // One-sided: Table 5.4 (7.4).
    if (print) {
      Oli_Write_Text(doc, "%sÜbertragungsparameter (Tabelle %s) ╗╬\\j╬r = %.1lf  für  ", P(),
                     g_ec3_edition ? "7.4" : "5.4", c.beta);
      if (c.beta < kTol)
        Oli_Write_Text(doc, "M╬\\1╬r = M╬\\2╬r = 0\n");
      else
        Oli_Write_Text(doc, "M╬\\1╬r = %.2lf kNm (M╬\\2╬r = 0)\n", r->M_d * kNm);
    }
    return;
  }
  const bool has1 = std::fabs(M1) >= kMoment, has2 = std::fabs(M2) >= kMoment;
  if (!print) return;
  Oli_Write_Text(doc, "%sÜbertragungsparameter (EC 3-1-8, %s) ╗╬\\j╬r", P(), g_ec3_edition ? "7.2.3(4)" : "5.3(9)");
  if (has1 && has2)
    Oli_Write_Text(doc, " = |1 - M╬\\j2╬r/M╬\\j1╬r| = %.2lf ¾ 2  für M╬\\j1╬r = %.2lf kNm,  M╬\\j2╬r = %.2lf kNm\n",
                   c.beta, M1 * kNm, M2 * kNm);
  else if (has1 || has2)
    Oli_Write_Text(doc, " = %.2lf ¾ 2  für M╬\\j1╬r = %.2lf kNm (M╬\\j2╬r = 0)\n", c.beta, (has1 ? M1 : M2) * kNm);
  else
    Oli_Write_Text(doc, " = %.2lf ¾ 2  für M╬\\j1╬r = M╬\\j2╬r = 0\n", c.beta);
}

// The column stiffeners at the upper and the lower beam flange of the side.
// Levels below the upper column stiffener: the others at p_1, p_2 (where
// given) and the spacing d_st; the side's upper flange at its offset e, the
// lower flange Δ further down (the flange centres of the connection
// section).
void Flange_Stiffeners(const ConnectionModel* m, int side, const SideResults* r, bool* upper, bool* lower) {
  const ColumnBlock& c = m->column;
  const ProfileRecord& b = r->member.connection_section;
  double d = c.stiffener.thickness > kGiven ? 3.0 * c.stiffener.thickness : 3.0 * 0.5 * (b.t_fo + b.t_fu);
  double e = side == 0 ? c.flange_offset_right : c.flange_offset_left;
  double delta = b.h - 0.5 * (b.t_fo + b.t_fu);
  double p_1 = c.extra_stiffener_level_1, p_2 = c.extra_stiffener_level_2;
  *upper = std::fabs(e) < d || (p_1 > kGiven && std::fabs(p_1 - e) < d);
  *lower = std::fabs(c.stiffener_spacing - e - delta) < d || (p_2 > kGiven && std::fabs(p_2 - e - delta) < d);
}

void Stiffener_Flag(const ConnectionModel* m, int side, int n, SideResults* r, OliDoc* doc, bool print) {
  const ColumnBlock& c = m->column;
  int& flag = r->components.flange_stiffeners_effective;
  if (c.stiffener_count > 0) {
    bool upper = false, lower = false;
    Flange_Stiffeners(m, side, r, &upper, &lower);
    bool turned = r->turned != 0;
    if (n == 3 || n == 4) {
      if ((!turned && upper) || (turned && lower)) flag = 1;
    } else if (n == 2) {
      if ((!turned && lower) || (turned && upper)) flag = 1;
    } else if (n == 1) {
      if (upper && lower) flag = 1;
    }
  }
  if (n == 1 && flag && !c.stiffener_full_height) {
    flag = 0;
    if (print)
      Oli_Write_Text(doc,
                     "%sStegsteifen können nur als zwischenliegende Quersteifen zur Tragfähigkeit beitragen  ê  nicht "
                     "wirksam !\n",
                     P());
  }
}

// The largest compressive stress in the column web: the moment compresses
// one of its edges whatever its sign.
double Column_Web_Sigma(const ConnectionModel* m, const SideResults* r) {
  const ProfileRecord& col = m->column.profile;
  const double z_w = 0.5 * col.d_w;
  const double W = z_w > kTol ? col.I_y / z_w : 0.0;
  return (col.A > kTol ? r->N_c / col.A : 0.0) + (W > kTol ? std::fabs(r->M_c) / W : 0.0);
}

void Column_Web_Stress(const ConnectionModel* m, SideResults* r, OliDoc* doc, int detail) {
  const ProfileRecord& col = m->column.profile;
  const double z_w = 0.5 * col.d_w;
  const double W = z_w > kTol ? col.I_y / z_w : 0.0;
  const double sigma = Column_Web_Sigma(m, r);
  if (sigma <= kTol) {
    r->components.sigma_com_Ed_column = 0.0;
    return;
  }
  r->components.sigma_com_Ed_column = sigma;
  if (!doc || detail < 1) return;
  Oli_Write_Text(doc, "%sLängsdruckspannung im Stützensteg ╠╬\\com,Ed╬r", P());
  if (detail < 2) {
    Oli_Write_Text(doc, " = %.2lf N/mm²\n", sigma);
    return;
  }
  Oli_Write_Text(doc, " = N╬\\c╬r/A╬\\c╬r + M╬\\c╬r/W╬\\w,c╬r = %.2lf N/mm²\n", sigma);
  Oli_Write_Text(
      doc,
      "%s  N╬\\c╬r = %.1lf kN,  A╬\\c╬r = %.1lf cm²,  M╬\\c╬r = %.1lf kNm,  W╬\\w,c╬r = I╬\\y,c╬r/z╬\\w,c╬r = "
      "%.1lf cm·,  z╬\\w,c╬r = %.1lf mm\n",
      P(), r->N_c * kN, col.A * 0.01, r->M_c * kNm, W * 0.001, z_w);
}

// The beam web's lever arm to its compressed edge and the stress there.
double Beam_Web_Lever_Arm(const ProfileRecord& b) {
  double s = 0.0;
  Profile_Fillet_Sizes(&b, nullptr, &s, nullptr, nullptr);
  return b.h - s - (b.z_s + b.t_fu);
}

double Beam_Web_Sigma(const SideResults* r) {
  const ProfileRecord& b = r->member.beam_profile;
  const double z_w = Beam_Web_Lever_Arm(b);
  const double W = std::fabs(z_w) > kTol ? b.I_y / z_w : 0.0;
  return (b.A > kTol ? r->N_vd / b.A : 0.0) + (std::fabs(W) > kTol ? r->M_vd / W : 0.0);
}

void Beam_Web_Stress(SideResults* r, OliDoc* doc, int detail) {
  const ProfileRecord& b = r->member.beam_profile;
  const double z_w = Beam_Web_Lever_Arm(b);
  const double W = std::fabs(z_w) > kTol ? b.I_y / z_w : 0.0;
  const double sigma = Beam_Web_Sigma(r);
  if (sigma <= kTol) {
    r->components.sigma_com_Ed_beam = 0.0;
    return;
  }
  r->components.sigma_com_Ed_beam = sigma;
  if (!doc || detail < 1) return;
  Oli_Write_Text(doc, "%sLängsdruckspannung im Trägersteg ╠╬\\com,Ed╬r", P());
  if (detail < 2) {
    Oli_Write_Text(doc, " = %.2lf N/mm²\n", sigma);
    return;
  }
  Oli_Write_Text(doc, " = N╬\\v,d╬r/A╬\\b╬r + M╬\\v,d╬r/W╬\\w,b╬r = %.2lf N/mm²\n", sigma);
  Oli_Write_Text(
      doc,
      "%s  N╬\\v,d╬r = %.1lf kN,  A╬\\b╬r = %.1lf cm²,  M╬\\v,d╬r = %.1lf kNm,  W╬\\w,b╬r = I╬\\y,b╬r/z╬\\w,b╬r = "
      "%.1lf cm·,  z╬\\w,b╬r = %.1lf mm\n",
      P(), r->N_vd * kN, b.A * 0.01, r->M_vd * kNm, W * 0.001, z_w);
}

// The class component n takes (7 and 9 the beam's, 20 that of the beam in
// the connection plane; 9 that of its compression flange, the worse of the
// two where both are compressed), at least 1.
int Beam_Class(int n, const SideResults* r, double gamma_M0, OliDoc* doc, int detail) {
  int cls = 1;
  if (r->N_d > kTol || std::fabs(r->M_d) > kTol) {
    ProfileRecord p = n == 20 ? r->member.connection_section : r->member.beam_profile;
    const char* title = n == 20 ? " des Trägers in der Anschlussebene" : " des Trägers";
    int upper = 0, lower = 0, web = 0;
    int c = Csclass_Classify_Profile(&p, r->N_d, r->M_d, 0.0, gamma_M0, 0, 0, &upper, &lower, &web, 0, nullptr,
                                     detail >= 2 ? doc : nullptr, detail, title);
    if (doc && detail == 1) Oli_Write_Text(doc, "%sQuerschnittsklasse%s: %d\n", P(), title, c);
    cls = c;
    if (n == 9) {
      cls = std::max(upper, lower);
      if (doc && detail >= 1) Oli_Write_Text(doc, "%sQuerschnittsklasse des Druckflanschs: %d\n", P(), cls);
    }
  }
  return cls < 1 ? 1 : cls;
}

// The beam's shear force for the moment-shear interaction.
double Beam_Shear(const SideResults* r) {
  const double alpha = r->member.beam_angle * kDegree;
  const double V = std::fabs(r->N_d * std::sin(alpha) - r->V_d * std::cos(alpha));
  return V <= kTol ? 0.0 : V;
}

}  // namespace

void Joint_Preliminary_Values(const ConnectionModel* m, int side, int n, CombinationResults* results,
                              int additional_checks, double gamma_M0, OliDoc* doc, int detail) {
  if (!m || !results || side < 0 || side > 1) return;
  if (n != 1 && n != 2 && n != 3 && n != 4 && n != 7 && n != 9 && n != 20) return;
  const ColumnBlock& c = m->column;
  if (n == 1 && c.stiffener_count > 0 && c.diagonal_stiffener_on) return;
  SideResults* r = &results->side[side];
  const bool print = doc && detail >= 1;
  const bool welded = m->side[side].side_kind == SIDE_WELDED;

  if (n <= 3) Beta(m, side, r, doc, print);
  if (n == 1 || n == 2 || n == 4 || (n == 3 && welded)) Stiffener_Flag(m, side, n, r, doc, print);
  if (n == 3 || n == 4) return;
  if (n == 2) {
    Column_Web_Stress(m, r, doc, detail);
    return;
  }
  if (n == 1) return;

  // Components 7, 9 and 20: the beam.
  const SideMemberBlock& b = r->member;
  if (n == 20) {
    Beam_Web_Stress(r, doc, detail);
    r->components.beam_stiffener = additional_checks && b.stiffener_count != 0 ? 1 : 0;
  }
  if (n == 7 && r->turned && b.haunch && !b.haunch_both_sides && print)
    Oli_Write_Text(doc, "%sgespiegeltes Modell  ê  Grundkomponente 20 nicht maßgebend %s\n", P(), Verdict_Note_Mark());
  r->components.beam_class = Beam_Class(n, r, gamma_M0, doc, detail);
  if (n == 7 || n == 20) {
    const double V = Beam_Shear(r);
    r->components.V_Ed_beam = V;
    if (print)
      Oli_Write_Text(doc, "%sZur Berücksichtigung der Momenten-Querkraft-Interaktion V╬\\Ed╬r = %.1lf kN\n", P(),
                     V * kN);
  }
}

int Joint_Component_Force_Inputs(const ConnectionModel* m, int side, int n, const SideResults* r, double gamma_M0,
                                 double* values) {
  if (!m || !r || !values || side < 0 || side > 1) return 0;
  int count = 0;
  const bool preliminary = n == 1 || n == 2 || n == 3 || n == 4 || n == 7 || n == 9 || n == 20;
  if (preliminary && n == 1 && m->column.stiffener_count > 0 && m->column.diagonal_stiffener_on) return 0;
  if (preliminary && n <= 3) values[count++] = Beta_Of(m, side, r);
  if (n == 2) {
    const double sigma = Column_Web_Sigma(m, r);
    values[count++] = sigma <= kTol ? 0.0 : sigma;
  }
  if (n == 20) {
    const double sigma = Beam_Web_Sigma(r);
    values[count++] = sigma <= kTol ? 0.0 : sigma;
  }
  if (n == 7 || n == 9 || n == 20) values[count++] = Beam_Class(n, r, gamma_M0, nullptr, 0);
  if (n == 7 || n == 20) values[count++] = Beam_Shear(r);
  // The bearing of the rows takes the sense of the shear force, the
  // thermal layer the forces themselves.
  if (n == 12) values[count++] = r->V_d > kTol ? 1.0 : r->V_d < -kTol ? -1.0 : 0.0;
  if (n == 15) {
    values[count++] = r->N_d;
    values[count++] = r->M_d;
    values[count++] = r->V_d;
  }
  return count;
}
