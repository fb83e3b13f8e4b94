#include "anschluss/gk03.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "anschluss/gkcommon.h"
#include "anschluss/stiffener.h"
#include "core/textutil.h"
#include "elements/weld.h"
#include "joint/gkshared.h"
#include "material/stbgamma.h"
#include "material/steelgrade.h"
#include "oli/olipara.h"
#include "oli/verdict.h"
#include "sections/profcheck.h"
#include "sections/proflib.h"
#include "sections/profprint.h"

namespace {

constexpr double kTol = 0.001;
constexpr double kMissing = 0.01;
constexpr double kGiven = 0.1;
constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kInvSqrt2 = 0.7071067811865475;
constexpr int kMaxReductions = 99;


// A block of the calculation: its heading by the detail, its indent.
struct Block {
  OliDoc* report;
  int detail;
  bool indented = false;
  Block(OliDoc* r, int d, const char* heading) : report(r), detail(d) {
    if (!report || !heading) return;
    if (detail >= 2) {
      Oli_Write_Text(report, "%s╬H%s\n", g_oli_line_prefix, heading);
      Gk_Indent(0.3);
      indented = true;
    } else if (detail == 1) {
      Oli_Write_Text(report, "%s%s:\n", g_oli_line_prefix, heading);
    }
  }
  ~Block() {
    if (indented) Gk_Indent(-0.3);
  }
};

double Filler(const Gk03Record* r) { return g_ec3_edition == 1 && r->filler_flag ? r->f_u_fm : 0.0; }

PlateRecord Column_Plate(const Gk03Record* r, double t) {
  PlateRecord p;
  Plate_Init(&p);
  Material_Copy(&r->column_material, &p.material);
  p.thickness = t;
  return p;
}

int Grade_Of(const MaterialRecord* m) { return m->user_values ? m->reference_grade : m->grade; }

// The weld of a stiffener or a beam flange: butt, simplified (2 welds) or
// directional (2 welds, √2); the formula text of the line.
double Weld_Resistance(const PlateRecord* p1, const PlateRecord* p2, double a, double t_plate, double l, int method,
                       double f_u_fm, double gamma_M2, OliDoc* report, int detail, const char* length_symbol,
                       char* formula, size_t size) {
  const char* dot = g_oli_mult_dot;
  OliDoc* wr = report && detail >= 1 ? report : nullptr;
  if (a > t_plate - kTol) {
    std::snprintf(formula, size, " = f╬\\sw,d╬r%sa%s%s", dot, dot, length_symbol);
    return Weld_Butt_Strength(p1, p2, f_u_fm, gamma_M2, wr, detail) * a * l;
  }
  if (method == 1) {
    std::snprintf(formula, size, " = 2%sf╬\\vw,d╬r%sa%s%s", dot, dot, dot, length_symbol);
    return 2.0 * Weld_Shear_Strength(p1, p2, f_u_fm, gamma_M2, wr, detail) * a * l;
  }
  std::snprintf(formula, size, " = 2╬/1/2%sf╬\\1w,d╬r%sa%s%s", dot, dot, dot, length_symbol);
  return kSqrt2 * Weld_Fillet_Strength(p1, p2, f_u_fm, gamma_M2, wr, detail) * a * l;
}

}  // namespace

void Gk03_Init_Record(Gk03Record* r) {
  if (!r) return;
  std::memset(static_cast<void*>(r), 0, sizeof *r);
  r->factors_from_annex = 1;
  Material_Init(&r->column_material);
  Plate_Init(&r->stiffener);
  Plate_Init(&r->web_plate);
  Profile_Init(&r->column_profile);
  r->column_profile.status = PROFILE_LIBRARY;
  r->weld_method = 1;
}

int Gk03_Prepare_Input(Gk03Record* r, OliDoc* report, int detail, int message_flag) {
  if (!r) return 0;
  const bool rules_2025 = g_ec3_edition == 1;
  int error = 0;
  // 1.
  if (r->profile_given) {
    ProfileRecord* c = &r->column_profile;
    Profile_Validate(c, nullptr, 0, "");
    r->d_c = c->d_w;
    r->t_wc = c->t_w;
    r->t_fc = c->t_fu;
    r->A_vc = rules_2025 ? Gk_Web_Panel_Area(c->A_vz, c->rolled, c->h, c->t_fo, c->t_fu, c->t_w, nullptr, 0) : c->A_vz;
    Material_Copy(&c->material, &r->column_material);
    r->s_c = c->rolled ? c->r_u : kSqrt2 * c->a_u;
  }
  // 2.
  r->web_plate.length = 0.0;
  // 3.
  if (!r->bolted) {
    if (r->d_c < kMissing || r->t_wc < kMissing || r->A_vc < kMissing || r->t_fb < kMissing || r->t_fc < kMissing)
      error = 1;
  } else {
    r->stiffeners = 0;
    if (std::fabs(r->b_eff_gk04) < kMissing || r->d_c < kMissing || r->t_wc < kMissing || r->A_vc < kMissing) error = 1;
  }
  // 4.-6.
  if (Material_Validate(&r->column_material, r->t_wc, report, message_flag, "Stützensteg: ")) error = 1;
  if (r->a_b > r->t_fb - kMissing) r->a_b = r->t_fb;
  if (!r->filler_user) r->f_u_fm = Weld_Filler_Metal_Strength(0, r->filler_class, r->f_u_fm);
  const double h_w = r->d_c + 2.0 * r->s_c;
  // 7.
  if (r->web_plates >= 1) {
    PlateRecord* s = &r->web_plate;
    Material_Copy(&r->column_material, &s->material);
    if (s->thickness < kMissing) s->thickness = r->t_wc;
    if (s->width < kMissing) {
      s->width = r->d_c;
    } else if (!rules_2025) {
      s->width = std::min(s->width, r->d_c);
    } else if (s->width > h_w - kMissing) {
      s->width = h_w;
    } else if (s->width > r->d_c - kMissing) {
      s->width = r->d_c;
    }
    if (r->a_s > s->thickness - kMissing) r->a_s = s->thickness;
    if (r->a_s > kMissing) {
      if (rules_2025 && s->width < h_w - kTol) {
        const double least = r->a_s >= s->thickness - kTol ? r->d_c : r->d_c - 2.0 * kSqrt2 * r->a_s;
        s->width = std::max(s->width, least);
      }
      if (r->gamma_M2 < kTol) error = 1;
    }
    if (Plate_Validate(s, report, message_flag, PLATE_THICKNESS | PLATE_WIDTH, "Stegblech: ")) error = 1;
    if (Gk_Check_Web_Plates(s, r->a_s, r->t_wc, r->d_c, h_w, &r->column_material, 1, report, detail)) error = 1;
  }
  // 8.
  if (r->stiffeners) {
    PlateRecord* st = &r->stiffener;
    const double cut = std::max(r->s_c, r->c_st <= kMissing ? 1.5 * r->s_c : r->c_st);
    if (st->length > h_w - kTol)
      st->length = h_w;
    else if (st->length > h_w - cut)
      st->length = h_w - cut;
    if (r->a_st > kMissing && r->gamma_M2 < kTol) error = 1;
    if (r->profile_given) {
      const double half = 0.5 * (r->column_profile.b_fu - r->t_wc);
      if (st->width < kMissing || st->width > half) st->width = half;
    }
    if (Plate_Validate(st, report, message_flag, PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL, "Stegsteifen: "))
      error = 1;
  }
  return error;
}

double Gk03_Effective_Width(OliDoc* report, int detail, double t_fb, double a_b, double t_fc, double s_c, double e_c) {
  const char* dot = g_oli_mult_dot;
  if (a_b > t_fb - kTol) a_b = 0.0;
  double u = t_fc + s_c;
  if (e_c > kTol) {
    const double v = kSqrt2 * a_b;
    if (e_c < v) {
      u *= 0.5;
      a_b *= 0.5;
    } else if (e_c < v + 2.5 * t_fc) {
      u *= 0.5;
    } else if (e_c < v + 2.5 * (t_fc + s_c)) {
      u = t_fc + 0.5 * s_c;
    }
  }
  const double b = t_fb + 2.0 * kSqrt2 * a_b + 5.0 * u;
  if (report && detail >= 1) {
    if (detail >= 2) Oli_Write_Text(report, "%swirksame Breite des Stegs für Querzug", g_oli_line_prefix);
    Oli_Write_Text(report, " b╬\\eff,t,wc╬r");
    if (e_c < kGiven) {
      Oli_Write_Text(report, " = t╬\\fb╬r");
      if (a_b > kGiven) Oli_Write_Text(report, " + 2%s2╬/1/2╬r%sa╬\\b╬r", dot, dot);
      Oli_Write_Text(report, " + 5%s(t╬\\fc╬r+s╬\\c╬r)", dot);
      Oli_Write_Text(report, " = %.1lf mm", b);
    } else {
      Oli_Write_Text(report, " = %.1lf mm", b);
      Oli_Write_Text(report, " (Stützenende)");
    }
    Oli_Write_Text(report, "\n");
  }
  return b;
}

double Gk03_Web_Plate_Weld_Resistance(const Gk03Record* r, OliDoc* report, int detail, double b_eff) {
  if (!r || r->web_plates < 1 || !r->web_plate_weld_check || r->a_s <= kGiven) return 0.0;
  const char* p = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
  const PlateRecord* s = &r->web_plate;
  const bool at_flanges = s->width > r->d_c + kTol;
  double a_b = r->a_b > r->t_fb - kTol ? 0.0 : r->a_b;
  const double l_eff = at_flanges ? r->t_fb + 2.0 * kSqrt2 * a_b + 5.0 * r->t_fc : b_eff;
  if (l_eff <= kTol) return 0.0;
  const PlateRecord column = Column_Plate(r, std::min(r->t_fc, s->thickness));
  OliDoc* wr = report && detail >= 1 ? report : nullptr;
  double F = 0.0;
  const char* formula = "";
  char text[64];
  if (r->a_s > s->thickness - kTol) {
    F = Weld_Butt_Strength(&column, s, Filler(r), r->gamma_M2, wr, detail) * r->a_s * l_eff;
    std::snprintf(text, sizeof text, "f╬\\sw,d╬r%sa%sl╬\\eff╬r = ", dot, dot);
  } else if (r->weld_method == 1) {
    F = Weld_Shear_Strength(&column, s, Filler(r), r->gamma_M2, wr, detail) * r->a_s * l_eff;
    std::snprintf(text, sizeof text, "f╬\\vw,d╬r%sa%sl╬\\eff╬r = ", dot, dot);
  } else {
    F = Weld_Fillet_Strength(&column, s, Filler(r), r->gamma_M2, wr, detail) * r->a_s * l_eff * kInvSqrt2;
    std::snprintf(text, sizeof text, "f╬\\1w,d╬r%sa%sl╬\\eff╬r/2╬/1/2╬r = ", dot, dot);
  }
  formula = text;
  if (report && detail >= 1) {
    Oli_Write_Text(report, "%swirksame Länge der Schweißnaht am Stegblech l╬\\eff╬r", p);
    if (detail >= 2) {
      if (at_flanges)
        Oli_Write_Text(report, " = t╬\\fb╬r+2%s2╬/1/2╬r%sa╬\\b╬r+5%st╬\\f,c╬r", dot, dot, dot);
      else
        Oli_Write_Text(report, " = b╬\\eff,t,wc╬r");
    }
    Oli_Write_Text(report, " = %.1lf mm\n", l_eff);
    Oli_Write_Text(report, "%sTragfähigkeit der Schweißnaht am Stegblech F╬\\w,Rd╬r = %s%.2lf kN", p, formula, F * 0.001);
    if (detail >= 2) Oli_Write_Text(report, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", r->a_s, l_eff);
    Oli_Write_Text(report, "\n");
  }
  return F;
}

Gk03Record* Gk03_Clear_Result(Gk03Record* r) {
  if (!r) return r;
  r->b_eff_t_wc = 0.0;
  r->F_t_wc_Rd = 0.0;
  return r;
}

int Gk03_Calc_Resistance(Gk03Record* r, OliDoc* report, int detail) {
  if (!r) return 1;
  const char* p = g_oli_line_prefix;
  const char* dot = g_oli_mult_dot;
  const bool rules_2025 = g_ec3_edition == 1;
  const double indent = Oli_Para_Get_Left_Indent();
  const bool d1 = report && detail >= 1;
  const bool d2 = report && detail >= 2;
  // 1.
  Gk03_Clear_Result(r);
  double t_w_eff = r->t_wc;
  const double f_y = r->column_material.yield_strength;
  const double g0 = r->gamma_M0, g2 = r->gamma_M2;
  const double h_w = r->d_c + 2.0 * r->s_c;
  int n_s = r->web_plates;
  const PlateRecord* s = &r->web_plate;
  auto finish = [&](int result) {
    Oli_Para_Set_Left_Indent(indent);
    return result;
  };

  // 2. Stiffeners of a welded joint.
  double F_st = 0.0, b_st_eff = 0.0;
  if (!r->bolted && r->stiffeners) {
    const PlateRecord* st = &r->stiffener;
    const double l_st = st->length, t_st = st->thickness, b_st = st->width;
    bool effective = false;
    if (l_st < kMissing || l_st > h_w - kMissing) {
      Block b(report, detail, "Verstärkung des Stegs durch zwischenliegende Quersteifen");
      const double A_st = (2.0 * b_st + r->t_wc) * t_st;
      F_st = g0 > kTol ? A_st * st->material.yield_strength / g0 : 0.0;
      b_st_eff = 2.0 * b_st + r->t_wc;
      if (d1) {
        Oli_Write_Text(report, "%sFläche der Steifen einschl. Steg A╬\\st╬r = (2%sb╬\\st╬r+t╬\\wc╬r)%st╬\\st╬r = %.2lf cm²\n", p,
                       dot, dot, A_st * 0.01);
        Oli_Write_Text(report,
                       "%sTragfähigkeit eines ausgesteiften Stützenstegs mit Querzug F╬\\t,wc,Rd╬r = A╬\\st╬r%sf╬\\y,st╬r / └╬\\M0╬r = %.2lf kN",
                       p, dot, F_st * 0.001);
        if (d2) {
          Oli_Write_Text(report, ",  f╬\\y,st╬r = %.1lf N/mm²", st->material.yield_strength);
          Oli_Write_Text(report, "\n%seffektive Länge b╬\\eff,t,wc╬r = 2%sb╬\\st╬r+t╬\\wc╬r = %.1lf mm", p, dot, b_st_eff);
        }
        Oli_Write_Text(report, "\n");
      } else if (report) {
        Oli_Write_Text(report, "%sF╬\\t,wc,Rd╬r = %.2lf kN\n", p, F_st * 0.001);
      }
      if (F_st > kMissing) {
        Block w(report, detail, "Tragfähigkeit der Schweißnähte");
        if (report && detail <= 0) Oli_Write_Text(report, "%sSchweißnaht:  ", p);
        const PlateRecord column = Column_Plate(r, std::min(r->t_fc, r->t_wc));
        char formula[64];
        const double F_w = Weld_Resistance(&column, st, r->a_st, t_st, b_st_eff, r->weld_method, Filler(r), g2, report,
                                           detail, "l╬\\eff╬r", formula, sizeof formula);
        if (d1) {
          Oli_Write_Text(report, "%sTragfähigkeit der Schweißnaht F╬\\w,Rd╬r%s = %.2lf kN", p, formula, F_w * 0.001);
          if (d2) Oli_Write_Text(report, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", r->a_st, b_st_eff);
          Oli_Write_Text(report, "\n");
        }
        if (F_w > kTol) {
          if (report) {
            if (d1) Oli_Write_Text(report, "%sSchweißnahttragfähigkeit ", p);
            Oli_Write_Text(report, "F╬\\w,Rd╬r = %.2lf kN", F_w * 0.001);
            if (F_w >= F_st - kMissing)
              Oli_Write_Text(report, "  ‗  %.2lf kN, nicht maßgebend\n", F_st * 0.001);
            else
              Oli_Write_Text(report, "  <  %.2lf kN  ê  F╬\\t,wc,Rd╬r = %.2lf kN\n", F_st * 0.001, F_w * 0.001);
          }
          if (F_w < F_st) F_st = F_w;
        }
      }
      effective = F_st > kTol;
    } else {
      const double m = 2.0 * std::max(r->c_st, r->s_c);
      if (l_st <= m - kGiven) {
        if (d1) Oli_Write_Text(report, "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm: Stegsteifen nicht wirksam !\n", p, m);
      } else {
        const double rr = r->c_st <= kTol ? 1.5 * r->s_c : r->c_st;
        double F = g0 > kTol ? f_y * r->t_wc * h_w / g0 : 0.0;
        bool length_ok = false;
        {
          Block b(report, detail, "Länge der Steifen");
          if (report && detail <= 0) Oli_Write_Text(report, "%sLänge der Steifen:  ", p);
          double l_min = 0.0;
          if (Gk_Check_Min_Length(1, st, rr, r->t_wc, F, f_y, g0, "w", &l_min, nullptr, detail)) {
            for (int k = 0; k < kMaxReductions && l_min > l_st + kTol && l_min > kTol; ++k) {
              F *= l_st / l_min;
              Gk_Check_Min_Length(1, st, rr, r->t_wc, F, f_y, g0, "w", &l_min, nullptr, detail);
            }
            if (d1) Oli_Write_Text(report, "%sNachweis für F╬\\t,Ed╬r = %.2lf kN\n", p, F * 0.001);
          }
          if (Gk_Check_Min_Length(1, st, rr, r->t_wc, F, f_y, g0, "w", &l_min, report, detail)) {
            if (d1)
              Oli_Write_Text(report, "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm: Stegsteifen nicht wirksam !\n", p, l_min);
          } else {
            length_ok = true;
          }
        }
        if (length_ok) {
          Block b(report, detail, "Tragfähigkeit der Stegsteifen");
          ProfileRecord column;
          if (r->profile_given) {
            Profile_Copy(&r->column_profile, &column);
          } else {
            Profile_Init(&column);
            column.status = PROFILE_PARAMETRISED;
            column.type = PROFILE_I;
            column.rolled = 1;
            column.h = r->d_c + 2.0 * r->s_c + 2.0 * r->t_fc;
            column.t_w = r->t_wc;
            column.b_fo = column.b_fu = 2.0 * (b_st + r->a_st) + r->t_wc;
            column.t_fo = column.t_fu = r->t_fc;
            column.r_o = column.r_u = r->s_c;
            Material_Copy(&r->column_material, &column.material);
            Profile_Validate(&column, nullptr, 0, "");
          }
          double U = 0.0, share = 0.0;
          const int first = Stiffener_Check_Rib(&column, RIB_TENSION, RIB_SECTIONS_BOTH, -1, F, 2, st, r->c_st, r->a_st, 0.0,
                                                0.0, Filler(r), g0, g2, &U, &share, nullptr, 0);
          bool ok = false;
          if (first != STIFFENER_DONE) {
            U = 0.0;
            ok = Stiffener_Check_Rib(&column, RIB_TENSION, RIB_SECTIONS_BOTH, -1, F, 2, st, r->c_st, r->a_st, 0.0, 0.0,
                                     Filler(r), g0, g2, &U, &share, report, detail) == STIFFENER_DONE &&
                 U <= 1.001;
          } else {
            if (U > 1.001) F /= U;
            if (d1) Oli_Write_Text(report, "%sNachweis für F╬\\t,Ed╬r = %.2lf kN\n", p, F * 0.001);
            U = 0.0;
            ok = Stiffener_Check_Rib(&column, RIB_TENSION, RIB_SECTIONS_BOTH, -1, F, 2, st, r->c_st, r->a_st, 0.0, 0.0,
                                     Filler(r), g0, g2, &U, &share, report, detail) == STIFFENER_DONE &&
                 U <= 1.001;
          }
          if (!ok) {
            if (d1) Oli_Write_Text(report, "%sSteifen nicht wirksam %s\n", p, Verdict_Note_Mark());
          } else {
            F_st = F;
            b_st_eff = 2.0 * b_st + r->t_wc;
            effective = true;
          }
        }
        if (effective && report) {
          Oli_Write_Text(report, "%s%sTragfähigkeit eines ausgesteiften Stützenstegs mit Querzug╬r F╬\\t,wc,Rd╬r%s = %.2lf kN", p,
                         d2 ? "╬H" : "", d1 ? " = F╬\\t,Ed╬r" : "", F_st * 0.001);
          if (d2) Oli_Write_Text(report, ",  b╬\\eff,t,wc╬r = %.1lf mm", b_st_eff);
          Oli_Write_Text(report, "\n");
        }
      }
    }
    if (!effective) {
      F_st = 0.0;
      b_st_eff = 0.0;
      if (report) Oli_Write_Text(report, "%s%sTragfähigkeit eines nicht ausgesteiften Stützenstegs mit Querzug\n", p, d2 ? "╬H" : "");
    } else if (n_s < 1 && report) {
      Oli_Write_Text(report, "%sKontrolle:\n", p);
    }
  }
  const bool have_st = F_st > kTol;

  // 3. Web plates.
  bool two_at_flanges = false;
  double dF_w = 0.0;
  if (n_s >= 1) {
    char heading[96];
    std::snprintf(heading, sizeof heading, "Verstärkung des Stützenstegs durch %d Stegblech%s", n_s, n_s >= 2 ? "e" : "");
    Block b(report, detail, heading);
    const double t_s = s->thickness, b_s = s->width;
    // The plates count with at most the web's thickness (6.2.6.3(8)).
    double t_sd = std::min(t_s, r->t_wc);
    const bool contact = b_s < r->d_c + kTol;
    if (rules_2025 && contact) {
      if (d2) {
        Oli_Write_Text(report, "%sStegblech an den Stützensteg geschweißt (Kontakt)", p);
        if (n_s >= 2) Oli_Write_Text(report, ", nur ein Stegblech wird berücksichtigt %s", Verdict_Note_Mark());
        Oli_Write_Text(report, "\n");
        if (r->t_wc + kGiven < t_s)
          Oli_Write_Text(report, "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n", p, r->t_wc);
        Oli_Write_Text(report, "%sVerstärkung út╬\\s╬r = %.1lf mm\n", p, t_sd);
      }
    }
    if (rules_2025 && !contact) {
      if (d2) {
        Oli_Write_Text(report, "%sStegblech an die Flansche geschweißt (kein Kontakt)", p);
        if (n_s < 2) Oli_Write_Text(report, ", 2 Stegbleche erforderlich %s", Verdict_Note_Mark());
        Oli_Write_Text(report, "\n");
      }
      if (n_s < 2) {
        n_s = 0;
        if (report) Oli_Write_Text(report, "%sStegblech wird nicht berücksichtigt  %s\n", p, Verdict_Note_Mark());
      } else {
        two_at_flanges = true;
        Block c(report, detail, "Berechnung als geschweißter Stützensteg");
        if (d2)
          Oli_Write_Text(report, "%s mit d╬\\wc╬r = b╬\\s╬r = %.1lf mm, t╬\\wc╬r = t╬\\s╬r = %.1lf mm, s╬\\c╬r = 2╬/1/2╬r%sa╬\\s╬r = %.1lf mm\n",
                         p, b_s, t_s, dot, kSqrt2 * r->a_s);
        const double b_w = Gk03_Effective_Width(report, detail, r->t_fb, r->a_b, r->t_fc, kSqrt2 * r->a_s, 0.0);
        double w = 1.0;
        if (r->beta > -kTol && r->beta < 2.0 + kTol) {
          if (d2)
            Oli_Write_Text(report, "%s%sfläche A╬\\%s╬r = b╬\\s╬r%st╬\\s╬r = %.2lf cm²\n", p, rules_2025 ? "Steg" : "Schub",
                           rules_2025 ? "wp" : "vc", dot, b_s * t_s * 0.01);
          w = Gk_Shear_Interaction_Omega(b_w, t_s, b_s * t_s, r->beta, report, detail);
        }
        const double f_ys = s->material.yield_strength;
        dF_w = g0 > kTol ? w * f_ys * t_s * b_w / g0 : 0.0;
        if (report) {
          Oli_Write_Text(report, "%sTragfähigkeit eines Stegblechs úF╬\\t,w,Rd╬r", p);
          if (d2) Oli_Write_Text(report, " = ð %s (b╬\\eff,t,wc╬r%st╬\\wc╬r%sf╬\\y,wc╬r) / └╬\\M0╬r", dot, dot, dot);
          Oli_Write_Text(report, " = %.2lf kN\n", dF_w * 0.001);
        }
        if (dF_w > kTol && r->web_plate_weld_check && r->a_s > kTol) {
          if (report)
            Oli_Write_Text(report, r->stiffeners ? "%sTragfähigkeit der umlaufenden Schweißnaht am Stegblech:\n"
                                                 : "%sTragfähigkeit der Schweißnähte Stegblech-Stützenflansch:\n",
                           p);
          const double F_w = Gk03_Web_Plate_Weld_Resistance(r, report, detail, b_w);
          if (F_w > kTol && std::fabs(F_w - dF_w) >= kMissing && F_w < dF_w) {
            dF_w = F_w;
            g_weld_governs = 1;
            if (report)
              Oli_Write_Text(report, "%sStegblechtragfähigkeit einschl. Schweißnähte:  úF╬\\t,w,Rd╬r = F╬\\w,Rd╬r = %.2lf kN  (F╬\\w,Rd╬r < F╬\\t,w,Rd╬r) %s\n",
                             p, F_w * 0.001, Verdict_Note_Mark());
          } else if (d2) {
            Oli_Write_Text(report, "%sSchweißnähte nicht maßgebend  (F╬\\w,Rd╬r ‗ F╬\\t,w,Rd╬r)\n", p);
          }
        }
      }
    } else if (n_s >= 1) {
      if (r->a_s > t_sd - kTol) {
        t_w_eff = r->t_wc + 0.5 * n_s * t_sd;
        if (d1)
          Oli_Write_Text(report,
                         "%sdurchgeschweißte Stumpfnaht mit a╬\\s╬r ‗ t╬\\s╬r = %.1lf mm: wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r+0.5%sn╬\\s╬r%st╬\\s╬r = %.1lf mm\n",
                         p, t_s, dot, dot, t_w_eff);
      } else if (!contact) {
        // A fillet-welded plate wider than d_c does not thicken the web.
      } else if (r->a_s < kMissing || r->a_s <= t_sd * kInvSqrt2 - kMissing) {
        // A plate without a throat given is held by no weld.
        if (d1)
          Oli_Write_Text(report, "%swirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r = %.1lf mm  (a╬\\s╬r < t╬\\s╬r/2╬/1/2╬r  ê  Verstärkung nicht wirksam)\n",
                         p, r->t_wc);
      } else {
        const int g = Grade_Of(&s->material);
        double factor = 0.0;
        if (Steel_Grade_Is_S235_Class(g) || Steel_Grade_Is_S275_Class(g) || Steel_Grade_Is_S355_Class(g))
          factor = 0.4;
        else if (Steel_Grade_Is_S420_Class(g) || Steel_Grade_Is_S460_Class(g))
          factor = 0.3;
        t_w_eff = r->t_wc + factor * t_sd;
        if (d1) {
          Oli_Write_Text(report, "%sumlaufende Kehlnaht mit a╬\\s╬r ‗ t╬\\s╬r/2╬/1/2╬r = %.1lf mm: ", p, t_s * kInvSqrt2);
          if (factor > 0.0)
            Oli_Write_Text(report, "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r+%.1lf%st╬\\s╬r = %.1lf mm  für %s\n", factor, dot,
                           t_w_eff, Steel_Grade_Name(s->material.user_values, s->material.grade));
          else
            Oli_Write_Text(report, "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r = %.1lf mm  für %s\n", t_w_eff,
                           Steel_Grade_Name(s->material.user_values, s->material.grade));
        }
      }
    }
  }

  // 4. Effective width.
  double b_eff = r->b_eff_gk04;
  if (!r->bolted) {
    {
      if (report && detail >= 2) {
        Oli_Write_Text(report, "%s╬Hwirksame Breite\n", p);
        Gk_Indent(0.3);
      } else if (d1) {
        Oli_Write_Text(report, "%swirksame Breite", p);
      }
      b_eff = Gk03_Effective_Width(report, detail, r->t_fb, r->a_b, r->t_fc, r->s_c, r->column_end);
      if (report && detail >= 2) Gk_Indent(-0.3);
    }
    r->b_eff_t_wc = b_eff;
    const bool plate_at_flanges = r->web_plates > 0 && s->width > r->d_c + kTol;
    if (!plate_at_flanges && b_eff > kGiven && r->a_b > kGiven && g0 > kGiven && g2 > kGiven) {
      const double F_Ed = b_eff * r->t_wc * f_y / g0;
      if (d1) {
        Oli_Write_Text(report, "%sNachweis der Schweißnähte:\n", p);
        Oli_Write_Text(report, "%sFließbeanspruchbarkeit des Flanschs F╬\\Ed╬r = b╬\\eff,t,w╬r%st╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", p,
                       dot, dot, F_Ed * 0.001);
        if (d2) Oli_Write_Text(report, ",  t╬\\w╬r = %.1lf mm,  f╬\\y╬r = %.1lf N/mm²", r->t_wc, f_y);
        Oli_Write_Text(report, "\n");
      }
      const PlateRecord web = Column_Plate(r, r->t_wc);
      char formula[64];
      // A full-penetration weld is one through the beam flange.
      const double F_Rd = Weld_Resistance(&web, &web, r->a_b, r->t_fb, b_eff, r->weld_method, Filler(r), g2, report, detail,
                                          "l╬\\w╬r", formula, sizeof formula);
      const bool no_resistance = F_Rd <= kTol;
      double U = no_resistance ? -1.0 : F_Ed / F_Rd;
      if (U > 1.0 && U <= 1.001) U = 1.0;
      const bool fails = U > 1.001 || (no_resistance && F_Ed > kTol);
      if (d1) {
        Oli_Write_Text(report, "%sTragfähigkeit der Schweißnähte:  F╬\\Rd╬r%s = %.2lf kN", p, formula, F_Rd * 0.001);
        if (d2) Oli_Write_Text(report, ",  a = %.1lf mm", r->a_b);
        Oli_Write_Text(report, "\n%sNachweis: F╬\\Ed╬r/F╬\\Rd╬r = %.3lf  %s  1", p, U, Oli_Sign_Le(static_cast<float>(U), 1.0f));
        Oli_Write_Text(report, "%s", fails ? "" : "\n");
      } else if (report && fails) {
        Oli_Write_Text(report, "%sNachweis der Schweißnähte: U╬\\w╬r = %.3lf > 1", p, U);
      }
      if (fails) {
        if (report) Oli_Write_Text(report, "  ê  Verfahren nicht anwendbar %s\n", Verdict_Failure_Mark());
        r->b_eff_t_wc = 0.0;
        if (!have_st) return finish(1);
        r->F_t_wc_Rd = F_st;
        r->b_eff_t_wc = b_st_eff;
        return finish(0);
      }
    }
  } else {
    r->b_eff_t_wc = b_eff;
  }

  // 5. The unstiffened web.
  const bool beta_in = r->beta > -kTol && r->beta < 2.0 + kTol;
  double w = 1.0;
  if (beta_in) {
    double A = r->A_vc;
    {
      if (d2) Oli_Write_Text(report, "%s╬H%sfläche\n", p, rules_2025 ? "Steg" : "Schub");
      if (d2) Gk_Indent(0.3);
      A = Gk_Shear_Area_With_Web_Plates(r->A_vc, n_s, s->width, s->thickness, r->d_c, r->t_wc, 0, d2 ? report : nullptr,
                                        detail);
      if (d2) Gk_Indent(-0.3);
    }
    if (d2) {
      Oli_Write_Text(report, "%s╬HInteraktion mit der Schubbeanspruchung\n", p);
      Gk_Indent(0.3);
    }
    w = Gk_Shear_Interaction_Omega(b_eff, t_w_eff, A, r->beta, report, detail);
    if (d2) Gk_Indent(-0.3);
  }
  if (w < kTol) {
    if (have_st) {
      r->F_t_wc_Rd = F_st;
      return finish(0);
    }
    return finish(1);
  }
  double F = g0 > kTol ? w * t_w_eff * f_y * b_eff / g0 : 0.0;
  if (report) {
    Oli_Write_Text(report, "%s%sTragfähigkeit eines nicht ausgesteiften Stützenstegs mit Querzug\n", p, d2 ? "╬H" : "");
    if (d1 && !beta_in)
      Oli_Write_Text(report, "%s╬SDer lastabhängige Abminderungsbeiwert ð (Tab. 6.3) wird nicht berücksichtigt, d.h. ð = 1.\n", p);
    Oli_Write_Text(report,
                   "%sF╬\\t,wc,Rd╬r = ð %s (b╬\\eff,t,wc╬r%st╬\\wc╬r%sf╬\\y,wc╬r) / └╬\\M0╬r = %.2lf kN,  b╬\\eff,t,wc╬r = %.1lf mm", p,
                   dot, dot, dot, F * 0.001, b_eff);
    if (d2) Oli_Write_Text(report, ",  f╬\\y,wc╬r = %.1lf N/mm²", f_y);
    Oli_Write_Text(report, "\n");
  }

  // 6. Web plates after the unstiffened resistance.
  if (two_at_flanges) {
    F += 2.0 * dF_w;
    if (report)
      Oli_Write_Text(report, "%sVergrößerung der Tragfähigkeit durch Stegbleche: F╬\\t,wc,Rd╬r+2%súF╬\\t,w,Rd╬r = %.2lf kN\n", p, dot,
                     F * 0.001);
  } else if (n_s >= 1 && r->web_plate_weld_check && r->a_s > kTol && F > kTol) {
    Block b(report, detail,
            s->width < r->d_c + kTol ? "Tragfähigkeit der umlaufenden Schweißnaht am Stegblech"
                                     : "Tragfähigkeit der Schweißnähte Stegblech-Stützenflansch");
    if (report && detail <= 0) Oli_Write_Text(report, "%sSchweißnaht:  ", p);
    const double F_w = n_s * Gk03_Web_Plate_Weld_Resistance(r, report, detail, b_eff);
    if (F_w > kTol) {
      const double F_wd = std::fabs(F_w - F) < kMissing ? F : F_w;
      if (report) {
        if (d1) Oli_Write_Text(report, "%sSchweißnahttragfähigkeit ", p);
        Oli_Write_Text(report, "%d%sF╬\\w,Rd╬r = %.2lf kN", n_s, dot, F_wd * 0.001);
      }
      if (F <= F_wd) {
        if (report) Oli_Write_Text(report, "  ‗  %.2lf kN, nicht maßgebend\n", F * 0.001);
      } else {
        if (report) Oli_Write_Text(report, "  <  %.2lf kN  ê  F╬\\t,wc,Rd╬r = %.2lf kN %s\n", F * 0.001, F_wd * 0.001, Verdict_Note_Mark());
        F = F_wd;
        g_weld_governs = 1;
      }
    }
  }

  // 7. Result.
  if (have_st) {
    const float a = static_cast<float>(F_st), b = static_cast<float>(F);
    if (r->web_plates < 1) {
      if (report)
        Oli_Write_Text(report, "%sausgesteift F╬\\t,wc,Rd╬r = %.2lf kN  %s  nicht ausgesteift F╬\\t,wc,Rd╬r = %.2lf kN  ê  F╬\\t,wc,Rd╬r = %.2lf kN\n",
                       p, F_st * 0.001, Oli_Sign_Ge(a, b), F * 0.001, std::max(F_st, F) * 0.001);
      F = std::max(F_st, F);
    } else if (F > kTol) {
      if (report) {
        if (detail >= 1) Oli_Write_Text(report, "%s%sMaximale Tragfähigkeit%s\n", p, d2 ? "╬H" : "", detail == 1 ? ":" : "");
        else Oli_Write_Text(report, "%sMaximale Tragfähigkeit:\n", p);
        Oli_Write_Text(report, "%sStegsteifen F╬\\t,wc,Rd╬r = %.2lf kN  %s  Stegblech%s F╬\\t,wc,Rd╬r = %.2lf kN  ê  F╬\\t,wc,Rd╬r = %.2lf kN\n",
                       p, F_st * 0.001, Oli_Sign_Ge(a, b), r->web_plates >= 2 ? "e" : "", F * 0.001, std::max(F_st, F) * 0.001);
      }
      F = std::max(F_st, F);
    }
  }
  r->F_t_wc_Rd = F;
  if (F >= kTol) return finish(0);
  if (report) {
    if (F >= -kTol)
      Oli_Write_Text(report, "%s╬HWiderstand = 0 %s\n", p, Verdict_Note_Mark());
    else
      Oli_Write_Text(report, "%s╬HWiderstand < 0 %s\n", p, Verdict_Failure_Mark());
  }
  return finish(1);
}

void Gk03_Update_Partial_Factors(Gk03Record* r) {
  if (!r) return;
  if (r->factors_from_annex) {
    double nine[PARTIAL_FACTOR_COUNT] = {};
    Partial_Factors_Get(0, nine);
    r->gamma_M0 = nine[0];
    r->gamma_M2 = nine[2];
  }
  Material_Copy(&r->column_material, &r->web_plate.material);
}

void Gk03_Set_Demo_Values(Gk03Record* r) {
  if (!r) return;
  Gk03_Init_Record(r);
  Material_Set_Defaults(&r->column_material);
  r->profile_given = 1;
  Profile_Default_HE280A(&r->column_profile);
  Gk03_Prepare_Input(r, nullptr, 0, 0);
  r->bolted = 1;
  r->b_eff_gk04 = 100.0;
  r->t_fb = 10.0;
  r->a_b = 7.0;
  r->beta = 1.0;
  Gk03_Update_Partial_Factors(r);
}

void Gk03_Copy_Record(const Gk03Record* s, Gk03Record* t) {
  if (!t) return;
  Gk03_Init_Record(t);
  if (!s) return;
  const double keep_end = t->column_end;
  *t = *s;
  t->column_end = keep_end;
  Material_Copy(&s->column_material, &t->column_material);
  Plate_Copy(&s->stiffener, &t->stiffener);
  Plate_Copy(&s->web_plate, &t->web_plate);
  Profile_Copy(&s->column_profile, &t->column_profile);
  Gk03_Clear_Result(t);
}

int Gk03_Save_Record(FILE* f, const Gk03Record* r) {
  if (!f || !r) return 1;
  auto ok = [f](int written) { return written >= 0 && !std::ferror(f); };
  if (!ok(std::fprintf(f, " %d\n", GK03_TEXT_VERSION))) return 1;
  if (!ok(std::fprintf(f, " %lf %lf %lf %lf %lf %lf %d %lf %d\n", r->d_c, r->t_wc, r->A_vc, r->gamma_M0, r->beta, 0.0,
                       r->web_plates, r->a_s, 0)))
    return 1;
  if (!ok(std::fprintf(f, " %d %lf %lf %lf %lf %lf\n", r->bolted, r->t_fb, r->a_b, r->t_fc, r->s_c, r->b_eff_gk04)))
    return 1;
  if (Material_Write(f, &r->column_material) || Plate_Write(f, &r->web_plate)) return 1;
  if (!ok(std::fprintf(f, " %d", r->factors_from_annex)) || !ok(std::fprintf(f, " %d\n", r->profile_given))) return 1;
  if (Profile_Write(f, &r->column_profile) || Plate_Write(f, &r->stiffener)) return 1;
  if (!ok(std::fprintf(f, " %d %lf\n", r->stiffeners, 0.0))) return 1;
  if (!ok(std::fprintf(f, " %d %lf", r->web_plate_weld_check, r->gamma_M2))) return 1;
  if (!ok(std::fprintf(f, " %lf %lf", r->c_st, r->a_st))) return 1;
  if (!ok(std::fprintf(f, " %d %d %d %lf\n", r->filler_flag, r->filler_class, r->filler_user, r->f_u_fm))) return 1;
  return 0;
}

int Gk03_Load_Record(FILE* f, Gk03Record* r) {
  if (!f || !r) return 1;
  auto D = [f](double* v) { return Gk_Read_Double(f, v); };
  auto I = [f](int* v) { return Gk_Read_Int(f, v); };
  int v = 0;
  if (!I(&v) || Gk_Version_Refused(v, GK03_TEXT_VERSION)) return 1;
  if (v <= 0) return 0;
  double unused = 0.0;
  int unused_int = 0;
  if (!D(&r->d_c) || !D(&r->t_wc) || !D(&r->A_vc) || !D(&r->gamma_M0) || !D(&r->beta) || !D(&unused) ||
      !I(&r->web_plates) || !D(&r->a_s))
    return 1;
  if (v >= 2 && !I(&unused_int)) return 1;
  if (!I(&r->bolted) || !D(&r->t_fb) || !D(&r->a_b) || !D(&r->t_fc) || !D(&r->s_c) || !D(&r->b_eff_gk04)) return 1;
  if (Material_Read(f, &r->column_material) || Plate_Read(f, &r->web_plate)) return 1;
  if (v >= 3 && !I(&r->factors_from_annex)) return 1;
  if (v >= 4 && (!I(&r->profile_given) || Profile_Read(f, &r->column_profile))) return 1;
  if (v >= 5 && (Plate_Read(f, &r->stiffener) || !I(&r->stiffeners) || !D(&unused))) return 1;
  if (v >= 6 && (!I(&r->web_plate_weld_check) || !D(&r->gamma_M2) || !D(&r->c_st) || !D(&r->a_st))) return 1;
  if (v >= 7 && (!I(&r->filler_flag) || !I(&r->filler_class) || !I(&r->filler_user) || !D(&r->f_u_fm))) return 1;
  return 0;
}

void Gk03_Print_Input(const Gk03Record* r, OliDoc* report, int flags, int beam_values) {
  if (!r || !report) return;
  const char* p = g_oli_line_prefix;
  const bool rules_2025 = g_ec3_edition == 1;
  Oli_Write_Text(report, r->bolted ? "%s╬Hgeschraubte Verbindung\n" : "%s╬Hgeschweißte Verbindung\n", p);
  Oli_Write_Text(report, "%sStütze:\n", p);
  Gk_Indent(0.3);
  if (r->profile_given == 1) {
    ProfileRecord c;
    Profile_Copy(&r->column_profile, &c);
    Profile_Print(&c, report, 0, 0, 0);
  } else if (r->profile_given == 0) {
    Oli_Write_Text(report, "%sSteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm\n", p, r->d_c);
    Oli_Write_Text(report, "%sStegdicke t╬\\wc╬r = %.1lf mm\n", p, r->t_wc);
    if (!r->bolted || beam_values) {
      Oli_Write_Text(report, "%sFlanschdicke t╬\\fc╬r = %.1lf mm\n", p, r->t_fc);
      Oli_Write_Text(report, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n", p, r->s_c);
    }
    Material_Print(&r->column_material, report, 0, 0, "");
  }
  Oli_Write_Text(report, "%s%sfläche %sA╬\\%s╬r = %.1lf mm²\n", p, rules_2025 ? "Steg" : "Schub",
                 r->web_plates > 0 ? "(ohne Verstärkung) " : "", rules_2025 ? "wp" : "vc", r->A_vc);
  if (r->bolted)
    Oli_Write_Text(report, "%seffektive Stegbreite aus Querzug b╬\\eff,t,wc╬r = %.1lf mm  (i.A. ▓l╬\\eff╬r aus Grundkomponente 4)\n", p,
                   r->b_eff_gk04);
  Gk_Indent(-0.3);
  if (!r->bolted || beam_values) {
    Oli_Write_Text(report, "%sTräger:\n", p);
    Gk_Indent(0.3);
    Oli_Write_Text(report, "%sFlanschdicke t╬\\fb╬r = %.1lf mm\n", p, r->t_fb);
    Oli_Write_Text(report, "%sSchweißnaht zwischen Trägerzug- und Stützenflansch a╬\\b╬r = %.1lf mm\n", p, r->a_b);
    Gk_Indent(-0.3);
  }
  if (r->web_plates > 0) {
    Oli_Write_Text(report, "%sVerstärkung des Stützenstegs durch %d Stegblech%s:\n", p, r->web_plates, r->web_plates >= 2 ? "e" : "");
    Gk_Indent(0.3);
    Plate_Print(&r->web_plate, report, PLATE_THICKNESS | PLATE_WIDTH, 0, "s");
    if (r->a_s > kGiven) {
      if (r->a_s < r->web_plate.thickness - kTol)
        Oli_Write_Text(report, "%sKehlnaht, Nahtdicke a╬\\s╬r = %.1lf mm", p, r->a_s);
      else
        Oli_Write_Text(report, "%sdurchgeschweißte Stumpfnaht", p);
      Oli_Write_Text(report, "\n");
    }
    Gk_Indent(-0.3);
  }
  if (r->stiffeners) {
    Oli_Write_Text(report, "%sVerstärkung des Stützenstegs durch Stegsteifen%s:\n", p, r->stiffener.length < kGiven ? " (zwischenliegend)" : "");
    Gk_Indent(0.3);
    int fl = PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL;
    if (r->stiffener.length > kGiven) fl |= PLATE_LENGTH;
    Plate_Print(&r->stiffener, report, fl, 0, "st");
    if (r->c_st > kGiven) Oli_Write_Text(report, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", p, r->c_st);
    if (r->a_st > kGiven) Oli_Write_Text(report, "%sNahtdicke an den Steifen a╬\\st╬r = %.1lf mm\n", p, r->a_st);
    Gk_Indent(-0.3);
  }
  Oli_Write_Text(report, "%sÜbertragungsparameter durch den Einfluss des Stützenstegfelds ╗ = %.2lf\n", p, r->beta);
  const bool web_welds = r->web_plate_weld_check && r->a_s > kMissing;
  if (rules_2025 && r->filler_flag && (web_welds || r->a_b > kMissing)) {
    Oli_Write_Text(report, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", p);
    if (!r->filler_user) Oli_Write_Text(report, " %s", Weld_Filler_Metal_Name(r->filler_class));
    if (r->filler_user || flags) Oli_Write_Text(report, ": Zugfestigkeit f╬\\u,FM╬r = %.1lf N/mm²", r->f_u_fm);
    Oli_Write_Text(report, "\n");
  }
  const bool partial = r->stiffeners && r->stiffener.length > kGiven && r->a_st > kMissing;
  Oli_Write_Text(report, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf", p, r->gamma_M0);
  if (partial || web_welds) Oli_Write_Text(report, ",  └╬\\M2╬r = %.2lf", r->gamma_M2);
  Oli_Write_Text(report, "%s\n", r->factors_from_annex ? "  (genormt)" : "  (benutzerdefiniert)");
}
