// Welds: records and the geometry's text form, design strengths, validation,
// forces and stresses on the throat, the check by both methods of EN 1993-1-8
// 4.5.3, the welded connection element and the weld description.

#include "elements/weld.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

#include "core/constants.h"
#include "core/jc_assert.h"
#include "core/msg.h"
#include "core/numscan.h"
#include "core/runmode.h"
#include "core/textutil.h"
#include "core/utilisation.h"
#include "material/stbmat.h"
#include "material/steelgrade.h"
#include "nad/nad.h"
#include "nad/nadec3.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

const WeldFillerMetal g_weld_filler_metals[WELD_FILLER_METAL_COUNT] = {
    {"G42", 500.0, 0.89},
    {"G46", 530.0, 0.85},
    {"G69", 770.0, 1.09},
    {"G89", 940.0, 1.19},
};

namespace {

constexpr int kGeometryVersion = 3;
constexpr int kConnectionVersion = 7;

using jc::kPi;
constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kEqualTolerance = 0.01;
// Forces, lengths and strengths count as given above this.
constexpr double kGiven = jc::kGivenValue;
// Thick plates of the German annex take the strength of the range up to 40 mm.
constexpr double kThickPlate = 40.001;
constexpr double kPlateIndent = 0.3;
// u_max after forces that could not be computed inside a method.
constexpr double kUForcesFailed = 1000.0;

// Subscripts of perpendicular and parallel values in the printout.
constexpr const char* kPerp = "s";
constexpr const char* kPar = "p";

const char* Text(const char* s) { return s ? s : ""; }

double Rad(double degrees) { return degrees * kPi / 180.0; }
double Deg(double radians) { return radians * 180.0 / kPi; }

const char* Le(double a, double b) { return Oli_Sign_Le(static_cast<float>(a), static_cast<float>(b)); }
const char* Ge(double a, double b) { return Oli_Sign_Ge(static_cast<float>(a), static_cast<float>(b)); }

// A message box that never blocks a batch run.
void Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Message(const char* format, ...) {
  char text[600];
  va_list args;
  va_start(args, format);
  Format_Va_Into(text, sizeof text, format, args);
  va_end(args);
  Msg_Show_Text_Box(text);
}

bool German_Annex() {
  const NadEc3Block* ec3 = Nad_Ec3_Parameters();
  return ec3 != nullptr && ec3->group != 0;
}

// gamma_M of the EN 1993 set in force: 0 gamma_M0, 2 gamma_M2.
double Annex_Gamma(int index) {
  double nine[PARTIAL_FACTOR_COUNT] = {};
  Partial_Factors_Get(0, nine);
  return nine[index];
}

// U_max is raised only while no error has set it below zero.
void Raise_U_Max(WeldRecord* r, double u) {
  if (u > r->u_max && r->u_max > -0.1) r->u_max = u;
}

// ---------------------------------------------------------------------------
// Strength basis: the weaker plate, the thick-plate rule of the German annex
// and the filler metal of high-strength plates.

struct StrengthBasis {
  const PlateRecord* plate = nullptr;
  int plate_number = 1;
  double f_u = 0.0;     // of the plate, after the thick-plate rule
  double beta_w = 0.0;
  double f = 0.0;       // f_u or f_u,mod
  bool filler_rule = false;
  double f_u_fm = 0.0;
};

// annex_rule: the thick-plate rule applies and the German annex is in force.
double Plate_Fu(const PlateRecord* p, bool annex_rule) {
  if (annex_rule && p->thickness > kThickPlate) return p->material.fu_40;
  return p->material.tensile_strength;
}

// Equal strengths take plate 1. With thick_rule both plates are compared with
// their strengths after the rule, which then holds for the chosen one.
StrengthBasis Weaker_Plate(const PlateRecord* p1, const PlateRecord* p2, bool thick_rule) {
  StrengthBasis b;
  if (!p1) p1 = p2;
  if (!p2) p2 = p1;
  if (!p1) return b;  // neither plate given
  const bool annex_rule = thick_rule && German_Annex();
  bool second = Plate_Fu(p1, annex_rule) > Plate_Fu(p2, annex_rule);
  b.plate = second ? p2 : p1;
  b.plate_number = second ? 2 : 1;
  b.f_u = Plate_Fu(b.plate, annex_rule);
  b.beta_w = b.plate->material.beta_w;
  b.f = b.f_u;
  return b;
}

double Filler_Beta_W(double f_u_fm) {
  if (f_u_fm < 500.001) return 0.89;
  if (f_u_fm < 530.001) return 0.85;
  if (f_u_fm < 770.001) return 1.09;
  return 1.19;
}

void Apply_Filler(StrengthBasis* b, bool given, double f_u_fm, double beta_w) {
  if (!b->plate || !given || !Is_High_Strength_Steel(b->plate->material.yield_strength)) return;
  b->filler_rule = true;
  b->f_u_fm = f_u_fm;
  b->f = 0.25 * b->f_u + 0.75 * f_u_fm;
  b->beta_w = beta_w;
}

StrengthBasis Plate_Basis(const PlateRecord* p1, const PlateRecord* p2, double f_u_fm) {
  StrengthBasis b = Weaker_Plate(p1, p2, true);
  Apply_Filler(&b, f_u_fm > 0.01, f_u_fm, Filler_Beta_W(f_u_fm));
  return b;
}

double Record_Filler_Strength(const WeldGeometry* g) {
  return Weld_Filler_Metal_Strength(g->filler_user, g->filler_class, g->filler_strength);
}

bool Class_In_Table(int filler_class) { return filler_class >= 0 && filler_class < WELD_FILLER_METAL_COUNT; }

StrengthBasis Record_Basis(const WeldRecord* r) {
  StrengthBasis b = Weaker_Plate(&r->plate1, &r->plate2, true);
  const WeldGeometry* g = &r->geometry;
  double f_u_fm = Record_Filler_Strength(g);
  double beta_w = (!g->filler_user && Class_In_Table(g->filler_class)) ? g_weld_filler_metals[g->filler_class].beta_w
                                                                       : Filler_Beta_W(f_u_fm);
  Apply_Filler(&b, g->filler_metal != 0, f_u_fm, beta_w);
  return b;
}

// The record's factors, refreshed from the annex when they follow it; a
// record without factors takes those of the set in force.
double Record_Gamma_M2(WeldRecord* r) {
  if (!r->partial_factors) return Annex_Gamma(2);
  Partial_Factors_Fill_From_Annex(r->partial_factors);
  return r->partial_factors->gamma_M2;
}

double Record_Gamma_M0(const WeldRecord* r) {
  if (r->partial_factors && r->partial_factors->gamma_M0 >= 0.01) return r->partial_factors->gamma_M0;
  return Annex_Gamma(0);
}

double Divide(double a, double b) { return std::fabs(b) < 1e-12 ? 0.0 : a / b; }

// The formula values of the strength lines: f and beta_w, with the filler
// metal and the plate where its own beta_w is used.
void Print_Basis_Values(OliDoc* report, const StrengthBasis& b) {
  if (b.filler_rule) {
    Oli_Write_Text(report, ",  ╗╬\\w╬r = %.2lf", b.beta_w);
    Oli_Write_Text(report, "\n%s  f╬\\u,mod╬r = 0.25%sf╬\\u╬r+0.75%sf╬\\u,FM╬r = %.1lf N/mm²", g_oli_line_prefix,
                   g_oli_mult_dot, g_oli_mult_dot, b.f);
    Oli_Write_Text(report, ",  f╬\\u,FM╬r = %.1lf N/mm²", b.f_u_fm);
  } else {
    Oli_Write_Text(report, ",  ╗╬\\w╬r = %.2lf", b.beta_w);
  }
  Oli_Write_Text(report, ",  f╬\\u╬r = %.1lf N/mm²", b.f_u);
  if (!b.filler_rule) Oli_Write_Text(report, " (Blech %d)", b.plate_number);
}

// ---------------------------------------------------------------------------
// Text form helpers: one value at a time, so that a failure keeps what was
// read before it; a value that is not a finite number is a failure.

bool Read_Int(FILE* f, int* target) {
  int v = 0;
  if (Scan_Numbers(f, "%d", &v) != 1) return false;
  *target = v;
  return true;
}

bool Read_Double(FILE* f, double* target) {
  double v = 0.0;
  if (Scan_Numbers(f, "%lf", &v) != 1 || !std::isfinite(v)) return false;
  *target = v;
  return true;
}

// A version newer than the reader's is refused, the end sentinel of the
// position file (above 9998) too: only that file's reader passes it on.
bool Version_Refused(int version, int own) {
  if (version < 0) return true;
  if (version <= own) return false;
  if (Check_Data_Version(version, own, 0)) Check_Data_Version(own + 1, own, 0);  // the sentinel: same message
  return true;
}

// ---------------------------------------------------------------------------
// Printout helpers of the checks.

void Verdict_End(OliDoc* report, const WeldRecord* r, double u) {
  if (r->options & WELD_OPT_NO_VERDICT)
    Oli_Write_Text(report, "\n");
  else
    Oli_Write_Text(report, "  %s\n", u <= 1.0 ? Verdict_Ok_Mark() : Verdict_Not_Ok_Mark());
}

// "value sign limit -> U = u sign 1" for forces per length (N/m, printed in kN/m).
void Force_Check_Line(OliDoc* report, const WeldRecord* r, double f_ed, double f_rd, double u, const char* u_label) {
  if (!report) return;  // null doc: the caller computes without printing
  Oli_Write_Text(report, "%sF╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m  ê  U╬\\%s╬r = %.3lf  %s  1",
                 g_oli_line_prefix, f_ed / 1000.0, Le(f_ed, f_rd), f_rd / 1000.0, Text(u_label), u, Le(u, 1.0));
  Verdict_End(report, r, u);
}

void Stress_Check_Line(OliDoc* report, const WeldRecord* r, const char* stress, double s, const char* strength,
                       double f, double u, const char* u_label) {
  if (!report) return;  // null doc: the caller computes without printing
  Oli_Write_Text(report, "%s%s = %.1lf N/mm²  %s  %s = %.1lf N/mm²  ê  U╬\\%s╬r = %.3lf  %s  1", g_oli_line_prefix,
                 stress, s, Le(s, f), strength, f, Text(u_label), u, Le(u, 1.0));
  Verdict_End(report, r, u);
}

void Error_Line(OliDoc* report, const char* what) {
  if (report) Oli_Write_Text(report, "%s╬HFehler╬r: %s < 0 %s\n", g_oli_line_prefix, what, Verdict_Failure_Mark());
}

void Not_Performed_Line(OliDoc* report, const char* what) {
  if (report)
    Oli_Write_Text(report, "%s%s = 0  ê  Nachweis wird nicht geführt %s\n", g_oli_line_prefix, what,
                   Verdict_Note_Mark());
}

// Joins the pieces of one printout line with ", ".
struct Joiner {
  OliDoc* report;
  bool first = true;
  void Add(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

void Joiner::Add(const char* format, ...) {
  char text[400];
  va_list args;
  va_start(args, format);
  Format_Va_Into(text, sizeof text, format, args);
  va_end(args);
  Oli_Write_Text(report, "%s%s", first ? "" : ", ", text);
  first = false;
}

bool Is_Slot_Or_Plug(const WeldGeometry* g) { return g->kind == WELD_SLOT || g->kind == WELD_PLUG; }
bool Is_Full_Butt(const WeldGeometry* g) { return g->kind == WELD_BUTT && g->full_penetration; }
bool Is_Partial_Butt(const WeldGeometry* g) { return g->kind == WELD_BUTT && !g->full_penetration; }

}  // namespace

// ===========================================================================
// Records

WeldGeometry* Weld_Init_Geometry(WeldGeometry* g) {
  if (!g) return nullptr;  // no record: refused, tests rely on it
  std::memset(g, 0, sizeof *g);
  g->kind = WELD_FILLET;
  g->angle = 90.0;
  return g;
}

WeldGeometry* Weld_Defaults(WeldGeometry* g) {
  if (!g) return nullptr;  // no record: refused, tests rely on it
  Weld_Init_Geometry(g);
  g->throat = 4.0;
  g->length = 130.0;
  g->angle = 90.0;
  g->full_length = 1;
  Weld_Validate(g, 0.0, 0.0, WELD_SIDES_BOTH, 0, nullptr, 0, "", 0);
  return g;
}

WeldGeometry* Weld_Copy_Geometry(const WeldGeometry* source, WeldGeometry* target) {
  if (!target) return nullptr;  // no target: refused, tests rely on it
  if (source == target) return target;
  Weld_Init_Geometry(target);
  if (source) *target = *source;
  return target;
}

int Weld_Geometry_Equal(const WeldGeometry* a, const WeldGeometry* b) {
  if (!a || !b) return 0;  // a missing record equals nothing, tests rely on it
  if (a->kind != b->kind || a->full_penetration != b->full_penetration || a->full_length != b->full_length ||
      a->filler_metal != b->filler_metal || a->filler_class != b->filler_class || a->filler_user != b->filler_user)
    return 0;
  const double pairs[][2] = {{a->throat, b->throat},
                             {a->penetration, b->penetration},
                             {a->length, b->length},
                             {a->angle, b->angle},
                             {a->opening_diameter, b->opening_diameter},
                             {a->opening_length, b->opening_length},
                             {a->filler_strength, b->filler_strength}};
  for (const auto& p : pairs)
    if (!(std::fabs(p[0] - p[1]) <= kEqualTolerance)) return 0;
  return 1;
}

int Weld_Init(WeldRecord* r) {
  if (!r) return 0;  // no record: refused, tests rely on it
  // Several weld checks of each combination start here: the cleared record
  // is made once and copied whole, padding bytes included.
  static const WeldRecord cleared = [] {
    WeldRecord c;
    std::memset(static_cast<void*>(&c), 0, sizeof c);
    Weld_Init_Geometry(&c.geometry);
    Plate_Init(&c.plate1);
    Plate_Init(&c.plate2);
    c.partial_factors = nullptr;
    return c;
  }();
  std::memcpy(static_cast<void*>(r), &cleared, sizeof *r);
  return 1;
}

int Weld_Save(FILE* file, const WeldGeometry* g) {
  if (!file || !g) return 1;  // no file or record: refused, tests rely on it
  if (std::fprintf(file, " %d\n", kGeometryVersion) < 0) return 1;
  if (std::fprintf(file, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", g->kind, g->throat, g->opening_diameter,
                   g->opening_length, g->full_penetration, 0, g->angle, g->length, g->full_length,
                   g->penetration) < 0)
    return 1;
  if (std::fprintf(file, " %d %d %d %lf\n", g->filler_metal, g->filler_class, g->filler_user, g->filler_strength) <
      0)
    return 1;
  return 0;
}

int Weld_Load(FILE* file, WeldGeometry* g) {
  if (!file || !g) return 1;  // no file or record: refused, tests rely on it
  int version = 0;
  if (!Read_Int(file, &version) || Version_Refused(version, kGeometryVersion)) return 1;
  int constant = 0;
  if (!Read_Int(file, &g->kind) || !Read_Double(file, &g->throat) || !Read_Double(file, &g->opening_diameter) ||
      !Read_Double(file, &g->opening_length) || !Read_Int(file, &g->full_penetration) || !Read_Int(file, &constant) ||
      !Read_Double(file, &g->angle))
    return 1;
  if (version == 0) {
    g->full_length = 0;
    g->length = 0.0;
    g->penetration = 0.0;
    return 0;
  }
  if (!Read_Double(file, &g->length) || !Read_Int(file, &g->full_length)) return 1;
  if (version == 1) {
    g->penetration = 0.0;
    return 0;
  }
  if (!Read_Double(file, &g->penetration)) return 1;
  if (version < 3) return 0;
  if (!Read_Int(file, &g->filler_metal) || !Read_Int(file, &g->filler_class) || !Read_Int(file, &g->filler_user) ||
      !Read_Double(file, &g->filler_strength))
    return 1;
  return 0;
}

const char* Weld_Filler_Metal_Name(int filler_class) {
  static char buffer[16];
  buffer[0] = 0;
  if (Class_In_Table(filler_class)) {
    size_t n = std::min(std::strlen(g_weld_filler_metals[filler_class].name), sizeof buffer - 1);
    std::memcpy(buffer, g_weld_filler_metals[filler_class].name, n);
    buffer[n] = 0;
    while (n > 0 && buffer[n - 1] == ' ') buffer[--n] = 0;
  }
  return buffer;
}

double Weld_Filler_Metal_Strength(int user_flag, int filler_class, double user_value) {
  if (user_flag || !Class_In_Table(filler_class)) return user_value;
  return g_weld_filler_metals[filler_class].f_u;
}

// ===========================================================================
// Design strengths

double Weld_Fillet_Strength(const PlateRecord* plate1, const PlateRecord* plate2, double f_u_fm, double gamma_m2,
                            OliDoc* report, int detail) {
  if (gamma_m2 < 0.01) return 0.0;
  StrengthBasis b = Plate_Basis(plate1, plate2, f_u_fm);
  if (!b.plate) return 0.0;
  double f_1w_d = Divide(b.f, b.beta_w * gamma_m2);
  if (report && detail >= 1) {
    Oli_Write_Text(report, "%sTragfähigkeit einer Kehlnaht (Bed.1):  ", g_oli_line_prefix);
    Oli_Write_Text(report, "f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²", g_oli_mult_dot, f_1w_d);
    if (detail != 1) Oli_Write_Text(report, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf", b.f, b.beta_w);
    Oli_Write_Text(report, "\n");
  }
  return f_1w_d;
}

double Weld_Shear_Strength(const PlateRecord* plate1, const PlateRecord* plate2, double f_u_fm, double gamma_m2,
                           OliDoc* report, int detail) {
  // The callers pass a valid factor; a missing one gives no strength rather than infinity.
  if (gamma_m2 < 0.01) return 0.0;
  StrengthBasis b = Plate_Basis(plate1, plate2, f_u_fm);
  if (!b.plate) return 0.0;
  double f_vw_d = Divide(b.f / kSqrt3, b.beta_w * gamma_m2);
  if (report && detail >= 1) {
    Oli_Write_Text(report, "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²",
                   g_oli_line_prefix, g_oli_mult_dot, f_vw_d);
    if (detail != 1) Oli_Write_Text(report, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf", b.f, b.beta_w);
    Oli_Write_Text(report, "\n");
  }
  return f_vw_d;
}

double Weld_Butt_Strength(const PlateRecord* plate1, const PlateRecord* plate2, double, double gamma_m2,
                          OliDoc* report, int detail) {
  if (gamma_m2 < 0.01) return 0.0;
  StrengthBasis b = Weaker_Plate(plate1, plate2, true);
  if (!b.plate) return 0.0;
  double f_sw = 0.9 * b.f_u / gamma_m2;
  // The weld is as strong as the weaker part, which yields first
  // (EN 1993-1-8 4.7.1(1), EN 1993-1-1 6.2.3).
  double gamma_m0 = Annex_Gamma(0);
  double f_y = b.plate->material.yield_strength;
  bool yield_governs = gamma_m0 >= 0.01 && f_y / gamma_m0 < f_sw;
  if (yield_governs) f_sw = f_y / gamma_m0;
  if (report && detail >= 1) {
    Oli_Write_Text(report, "%sFestigkeit einer durchgeschweißten Stumpfnaht:  f╬\\sw,Rd╬r = ", g_oli_line_prefix);
    if (yield_governs) {
      Oli_Write_Text(report, "f╬\\y╬r/└╬\\M0╬r = %.2lf N/mm² < 0.9%sf╬\\u╬r/└╬\\M2╬r", f_sw, g_oli_mult_dot);
      if (detail != 1) Oli_Write_Text(report, ",  f╬\\y╬r = %.1lf N/mm²,  f╬\\u╬r = %.1lf N/mm²", f_y, b.f_u);
    } else {
      Oli_Write_Text(report, "0.9%sf╬\\u╬r", g_oli_mult_dot);
      Oli_Write_Text(report, "/└╬\\M2╬r = %.2lf N/mm²", f_sw);
      if (detail != 1) Oli_Write_Text(report, ",  f╬\\u╬r = %.1lf N/mm²", b.f_u);
    }
    Oli_Write_Text(report, "\n");
  }
  return f_sw;
}

double Weld_Record_Shear_Strength(WeldRecord* r, OliDoc* report) {
  if (JC_NEVER(!r)) return 0.0;
  double gamma_m2 = Record_Gamma_M2(r);
  StrengthBasis b = Record_Basis(r);
  r->f_vw_d = b.plate ? Divide(b.f / kSqrt3, gamma_m2 * b.beta_w) : 0.0;
  if (report) {
    Oli_Write_Text(report, "%sScherfestigkeit", g_oli_line_prefix);
    Oli_Write_Text(report, ":  f╬\\vw,d╬r = (f╬\\u%s╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²",
                   b.filler_rule ? ",mod" : "", g_oli_mult_dot, r->f_vw_d);
    Print_Basis_Values(report, b);
    Oli_Write_Text(report, "\n");
  }
  return r->f_vw_d;
}

int Weld_Simplified_Resistance(WeldRecord* r, OliDoc* report, int detail) {
  if (JC_NEVER(!r)) return 1;
  Weld_Record_Shear_Strength(r, detail >= 2 ? report : nullptr);
  r->f_w_rd = r->f_vw_d * r->geometry.throat * 1000.0;
  if (report && detail >= 1) {
    Oli_Write_Text(report, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sa", g_oli_line_prefix,
                   g_oli_mult_dot);
    Oli_Write_Text(report, " = %.2lf kN/m", r->f_w_rd / 1000.0);
    if (detail == 1) {
      Oli_Write_Text(report, ",  f╬\\vw,d╬r = %.1lf N/mm²", r->f_vw_d);
      Oli_Write_Text(report, ",  a = %.1lf mm", r->geometry.throat);
    }
    Oli_Write_Text(report, "\n");
  }
  return r->f_w_rd < -kGiven ? 1 : 0;
}

int Weld_Butt_Resistance_Per_Length(WeldRecord* r, OliDoc* report, int detail) {
  if (JC_NEVER(!r)) return 1;
  StrengthBasis b = Weaker_Plate(&r->plate1, &r->plate2, false);
  const WeldGeometry* g = &r->geometry;
  double a = g->throat;
  double gamma_m2 = Record_Gamma_M2(r);
  bool filler = b.plate && g->filler_metal && Is_High_Strength_Steel(b.plate->material.yield_strength);
  double f_u_fm = Record_Filler_Strength(g);
  double f = filler ? 0.765 * b.f_u + 0.15 * f_u_fm : 0.9 * b.f_u;
  double f_rd = Divide(f, gamma_m2);
  // Never stronger than the weaker part in yielding (EN 1993-1-8 4.7.1(1)).
  double gamma_m0 = Record_Gamma_M0(r);
  double f_y = b.plate ? b.plate->material.yield_strength : 0.0;
  bool yield_governs = b.plate && gamma_m0 >= 0.01 && f_y / gamma_m0 < f_rd;
  if (yield_governs) f_rd = f_y / gamma_m0;
  r->f_w_rd = b.plate ? f_rd * a * 1000.0 : 0.0;
  if (report && detail >= 1) {
    Oli_Write_Text(report, "%sTragfähigkeit einer durchgeschweißten Stumpfnaht", g_oli_line_prefix);
    if (yield_governs)
      Oli_Write_Text(report, ":  F╬\\w,Rd╬r = f╬\\y╬r%sa/└╬\\M0╬r", g_oli_mult_dot);
    else if (filler)
      Oli_Write_Text(report, ":  F╬\\w,Rd╬r = f╬\\u,mod╬r%sa/└╬\\M2╬r", g_oli_mult_dot);
    else
      Oli_Write_Text(report, ":  F╬\\w,Rd╬r = 0.9%sf╬\\u╬r%sa/└╬\\M2╬r", g_oli_mult_dot, g_oli_mult_dot);
    Oli_Write_Text(report, " = %.2lf kN/m", r->f_w_rd / 1000.0);
    if (detail != 1) {
      if (yield_governs)
        Oli_Write_Text(report, ",  f╬\\y╬r/└╬\\M0╬r = %.1lf N/mm² < %s/└╬\\M2╬r = %.1lf N/mm²,  f╬\\y╬r = %.1lf N/mm²",
                       f_rd, filler ? "f╬\\u,mod╬r" : "0.9 f╬\\u╬r", Divide(f, gamma_m2), f_y);
      else if (filler)
        Oli_Write_Text(report, "\n%s  f╬\\u,mod╬r = 0.85%s(0.9%sf╬\\u╬r)+0.15%sf╬\\u,FM╬r = %.1lf N/mm²",
                       g_oli_line_prefix, g_oli_mult_dot, g_oli_mult_dot, g_oli_mult_dot, f);
      else
        Oli_Write_Text(report, ",  f╬\\u╬r = %.1lf N/mm² ", b.f_u);
      if (!filler || yield_governs) Oli_Write_Text(report, " (Blech %d)", b.plate_number);
    }
    Oli_Write_Text(report, "\n");
  }
  return r->f_w_rd < -kGiven ? 1 : 0;
}

namespace {

void Clear_Results(WeldRecord* r) {
  r->result_flags = 0;
  r->sigma_1 = r->sigma_2 = r->f_1w_d = r->f_2w_d = 0.0;
  r->f_w_ed = r->f_w_rd = r->f_vw_d = r->plug_area = r->a_required = r->u_max = 0.0;
}

}  // namespace

int Weld_Resistance_Per_Length(WeldRecord* r, OliDoc* report, int detail) {
  if (JC_NEVER(!r)) return 1;
  Clear_Results(r);
  const WeldGeometry* g = &r->geometry;
  if (g->kind == WELD_FILLET || Is_Partial_Butt(g)) return Weld_Simplified_Resistance(r, report, detail);
  if (Is_Full_Butt(g)) return Weld_Butt_Resistance_Per_Length(r, report, detail);
  return 0;
}

// ===========================================================================
// Validation and effective length

double Weld_Effective_Length(const WeldGeometry* g, OliDoc* report) {
  if (JC_NEVER(!g)) return 0.0;
  double l_eff = 0.0;
  if (g->kind == WELD_SLOT) {
    l_eff = 2.0 * (g->opening_length - g->opening_diameter);
    if (report)
      Oli_Write_Text(report, "%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n", g_oli_line_prefix, g_oli_mult_dot,
                     l_eff);
  } else if (g->kind == WELD_PLUG) {
    l_eff = g->opening_length;
    if (report) Oli_Write_Text(report, "%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n", g_oli_line_prefix, l_eff);
  } else {
    if (g->length <= kGiven) return 0.0;
    if (g->kind == WELD_BUTT || g->full_length) {
      l_eff = g->length;
      if (report)
        Oli_Write_Text(report, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n", g_oli_line_prefix, l_eff);
    } else {
      l_eff = g->length - 2.0 * g->throat;
      if (report)
        Oli_Write_Text(report, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n", g_oli_line_prefix,
                       g_oli_mult_dot, l_eff);
    }
  }
  return l_eff;
}

int Weld_Check_Min_Length(int kind, int full_penetration, double throat, double l_eff, OliDoc* report,
                          const char* label, int print_all) {
  bool applies = kind == WELD_FILLET || (kind == WELD_BUTT && !full_penetration);
  if (!applies || l_eff < kGiven) return 0;
  label = Text(label);
  bool short_weld = l_eff < 30.0;
  bool too_short = l_eff < 6.0 * throat;
  if (report && (print_all || short_weld)) {
    Oli_Write_Text(report, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm", g_oli_line_prefix, label, l_eff,
                   Le(l_eff, 30.0));
    if (short_weld)
      Oli_Write_Text(report, "  ê  statisch nicht wirksam %s", Verdict_Note_Mark());
    else
      Oli_Write_Text(report, "  %s", Verdict_Ok_Violet_Mark());
    Oli_Write_Text(report, "\n");
  }
  if (report && (print_all || too_short)) {
    Oli_Write_Text(report, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm", g_oli_line_prefix, label,
                   l_eff, Le(l_eff, 6.0 * throat), g_oli_mult_dot, 6.0 * throat);
    if (too_short)
      Oli_Write_Text(report, "  ê  statisch nicht wirksam %s", Verdict_Note_Mark());
    else
      Oli_Write_Text(report, "  %s", Verdict_Ok_Violet_Mark());
    Oli_Write_Text(report, "\n");
  }
  return short_weld || too_short ? 1 : 0;
}

namespace {

// The state of one throat check of Weld_Validate.
struct ThroatCheck {
  WeldGeometry* g;
  OliDoc* report;
  int message_flag;
  const char* label;
  int print_all;
};

// EN 1993-1-8 conditions: the line is marked and the note left pending.
void Condition_Not_Kept(const ThroatCheck& c) {
  if (c.report) g_ec3_condition_note_pending = 1;
}

// a >= 3 mm (EN 1993-1-8 4.5.2(2)).
void Three_Mm_Rule(const ThroatCheck& c) {
  double a = c.g->throat;
  bool violated = a < 2.999;
  if (c.report && (violated || c.print_all))
    Oli_Write_Text(c.report, "%s%sNahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm  %s\n", g_oli_line_prefix, c.label, a,
                   Ge(a, 3.0), 3.0, violated ? Verdict_Ec3_Condition_Mark() : Verdict_Ok_Violet_Mark());
  if (!violated) return;  // a rule that holds adds nothing
  Condition_Not_Kept(c);
  if (c.message_flag) Message("%sNahtdicke a = %.1lf mm %s amin = %.0lf mm", c.label, a, Ge(a, 3.0), 3.0);
}

// a <= 0.7 t of the thinner plate (welding practice); false when violated.
bool Seven_Tenths_Rule(const ThroatCheck& c, double t_ref) {
  double a = c.g->throat;
  double a_max = 0.7 * t_ref;
  bool violated = a > a_max + 0.1;
  if (c.report && (violated || c.print_all)) {
    Oli_Write_Text(c.report, "%s%sNahtdicke a = %.1lf mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %.1lf mm", g_oli_line_prefix,
                   c.label, a, Le(a, a_max), g_oli_mult_dot, a_max);
    Oli_Write_Text(c.report, " (Schweißtechnik, s. DIN 18800)");
    Oli_Write_Text(c.report, "  %s\n", a > a_max + kGiven ? Verdict_Note_Mark() : Verdict_Ok_Violet_Mark());
  }
  return !violated;
}

void Seven_Tenths_Then_Three(const ThroatCheck& c, double t_ref) {
  if (t_ref > kGiven) {
    if (Seven_Tenths_Rule(c, t_ref)) Three_Mm_Rule(c);
  } else {
    Three_Mm_Rule(c);
  }
}

// The 3 mm rule as the recommended values have it: under the 2025 rules not
// for hollow-section walls thinner than 3 mm.
void Standard_Three_Mm_Rule(const ThroatCheck& c, bool hollow, double t_thin) {
  if (!(g_ec3_edition == 1 && hollow && t_thin < 2.999)) Three_Mm_Rule(c);
}

void Fillet_Throat_Rules(const ThroatCheck& c, double t1, double t2, bool hollow, double t_pmin) {
  double a = c.g->throat;
  double t_thin = t1 < t2 ? t1 : t2;
  if (!German_Annex()) {
    Standard_Three_Mm_Rule(c, hollow, t_thin);
    return;
  }
  double t_max = t1 > t2 ? t1 : t2;
  double t_ref = t_thin;
  if (t_thin < t_pmin - 0.001) t_ref = t1 > t_pmin - 0.001 ? t1 : t2;
  if (t_max > 29.999) {
    bool violated = a < 4.999;
    if (c.report && (violated || c.print_all))
      Oli_Write_Text(c.report, "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm  %s\n",
                     g_oli_line_prefix, c.label, a, Le(a, 5.0), 5.0,
                     violated ? Verdict_Failure_Mark() : Verdict_Ok_Violet_Mark());
    if (violated) {
      if (c.message_flag)
        Message("%sNA-DE: Blechdicke tmax ‗ 30 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm", c.label, a, Le(a, 5.0),
                5.0);
      if (!hollow && t_ref > kGiven) Seven_Tenths_Rule(c, t_ref);
      return;
    }
    if (hollow)
      Standard_Three_Mm_Rule(c, hollow, t_thin);
    else
      Seven_Tenths_Then_Three(c, t_ref);
    return;
  }
  if (t_max > 2.999) {
    double a_min = std::sqrt(t_max) - 0.5;
    bool violated = a < a_min - 0.001;
    if (c.report && (violated || c.print_all))
      Oli_Write_Text(c.report,
                     "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = "
                     "t╬\\max╬r╬/1/2╬r - 0.5 = %.2lf mm  %s\n",
                     g_oli_line_prefix, c.label, a, Le(a, a_min), a_min,
                     violated ? Verdict_Ec3_Condition_Mark() : Verdict_Ok_Violet_Mark());
    if (violated) {
      Condition_Not_Kept(c);
      if (c.message_flag)
        Message("%sNA-DE: Blechdicke tmax ‗ 3 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm", c.label, a,
                Le(a, a_min), a_min);
    }
  }
  if (hollow)
    Standard_Three_Mm_Rule(c, hollow, t_thin);
  else
    Seven_Tenths_Then_Three(c, t_ref);
}

// Limit of a butt weld without full penetration; 1 when exceeded.
int Partial_Penetration_Limit(const ThroatCheck& c, double t1, double t2, int mode, double t_pmin) {
  WeldGeometry* g = c.g;
  double a = g->throat;
  if (a < 0.1) {
    if (c.report) Oli_Write_Text(c.report, "%s%sNahtdicke a = 0  ê  kein Check\n", g_oli_line_prefix, c.label);
    return 0;
  }
  double theta = g->angle;
  double t2p = std::fabs(t2);
  if (std::fabs(theta) >= 0.01) {
    double s = mode == WELD_SIDE_2 ? std::sin(Rad(90.0 - theta)) : std::sin(Rad(theta));
    if (std::fabs(s) > 1e-9) t2p = std::fabs(t2 / s);
  }
  double t_max = t1 > t2p ? t1 : t2p;
  if (t_max <= t_pmin - 0.001) return 0;
  auto root = [mode](double t) { return mode == WELD_SIDES_BOTH ? (t <= 15.0 ? 3.0 : 0.2 * t) : 0.2 * t; };
  double dt1 = root(t1), dt2 = root(t2p);
  double T = t_max, delta = 0.0;
  if (t1 > t_pmin - 0.001 && theta < 0.1 && t1 - dt1 < T) {
    T = t1 - dt1;
    delta = dt1;
  }
  if (t2p > t_pmin - 0.001 && t2p - dt2 < T) {
    T = t2p - dt2;
    delta = dt2;
  }
  bool both = mode == WELD_SIDES_BOTH;
  double limit = both ? T / 2.0 : T;
  bool violated = a > limit + 0.001;
  if (c.report && (violated || c.print_all)) {
    if (both)
      Oli_Write_Text(c.report,
                     "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s (t-út)/2 = %.1lf mm, t = %.1lf mm, út = "
                     "%.1lf mm",
                     g_oli_line_prefix, c.label, a, Ge(a, limit), limit, T + delta, delta);
    else
      Oli_Write_Text(c.report,
                     "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s t-út = %.1lf mm, t = %.1lf mm, út = %.1lf mm",
                     g_oli_line_prefix, c.label, a, Ge(a, limit), limit, T + delta, delta);
    Oli_Write_Text(c.report, "  %s\n", violated ? Verdict_Not_Ok_Mark() : Verdict_Ok_Violet_Mark());
  }
  if (!violated) return 0;  // a rule that holds adds nothing
  if (c.message_flag) {
    if (both)
      Message("nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ (t-út)/2 = %.1lf mm, t = %.1lf mm, út = %.1lf mm\n", a,
              limit, T + delta, delta);
    else
      Message("nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ t-út = %.1lf mm, t = %.1lf mm, út = %.1lf mm\n", a,
              limit, T + delta, delta);
  }
  return 1;
}

int Plate_Thickness_Check(const ThroatCheck& c, int index, double t, double t_pmin, bool hollow) {
  if (t <= 0.01) return 0;
  bool violated = t < t_pmin - 0.001;
  const char* hs = hollow ? "Hohlprofil: " : "";
  if (c.report && (violated || c.print_all))
    Oli_Write_Text(c.report, "%s%s%sBlechdicke t╬\\%d╬r = %.1lf mm %s %.1lf mm  %s\n", g_oli_line_prefix, c.label, hs,
                   index, t, Le(t, t_pmin), t_pmin, violated ? Verdict_Not_Ok_Mark() : Verdict_Ok_Violet_Mark());
  if (!violated) return 0;  // a rule that holds adds nothing
  if (c.message_flag) Message("%sBlechdicke t%d = %.1lf mm < %.1lf mm", hs, index, t, t_pmin);
  return 1;
}

// EN 1993-1-8 4.3.2.1: fillet welds between 60 and 120 degrees; below, a
// partial-penetration butt weld is to be designed, above, tests decide.
void Fillet_Angle_Limits(const ThroatCheck& c) {
  WeldGeometry* g = c.g;
  if (g->angle < 60.0 - 0.001) {
    if (c.report)
      Oli_Write_Text(c.report,
                     "%s%sÖffnungswinkel ┌ = %.1lf° < 60°: Nachweis als nicht durchgeschweißte Stumpfnaht "
                     "erforderlich %s\n",
                     g_oli_line_prefix, c.label, g->angle, Verdict_Ec3_Condition_Mark());
    Condition_Not_Kept(c);
  } else if (g->angle > 120.0 + 0.001) {
    if (c.report)
      Oli_Write_Text(c.report, "%s%sÖffnungswinkel ┌ = %.1lf° > 120°: Tragfähigkeit durch Versuche nachzuweisen %s\n",
                     g_oli_line_prefix, c.label, g->angle, Verdict_Ec3_Condition_Mark());
    Condition_Not_Kept(c);
    g->angle = 120.0;  // the larger utilisation of the two limits
  }
}

}  // namespace

int Weld_Validate(WeldGeometry* g, double t1, double t2, int mode, int hollow_section, OliDoc* report,
                  int message_flag, const char* label, int print_all) {
  if (JC_NEVER(!g)) return 0;
  bool hollow = hollow_section != 0;
  if (hollow) mode = WELD_SIDE_1;
  double t_pmin = g_ec3_edition == 0 ? (hollow ? 2.5 : 4.0) : (hollow ? 1.5 : 3.0);
  ThroatCheck c{g, report, message_flag, Text(label), print_all};
  int result = 0;
  // Angle.
  if (Is_Slot_Or_Plug(g)) {
    g->angle = 90.0;
  } else if (g->kind == WELD_FILLET) {
    if (g->angle < 0.1)
      g->angle = 90.0;
    else if (t1 > 0.1 && t2 > 0.1)
      Fillet_Angle_Limits(c);
  }
  bool refresh_filler = g->kind == WELD_FILLET || g->kind == WELD_BUTT;
  if (refresh_filler && !g->filler_user && Class_In_Table(g->filler_class))
    g->filler_strength = g_weld_filler_metals[g->filler_class].f_u;
  if (Is_Full_Butt(g)) return 0;
  result |= Plate_Thickness_Check(c, 1, t1, t_pmin, hollow);
  result |= Plate_Thickness_Check(c, 2, t2, t_pmin, hollow);
  if (g->kind == WELD_FILLET && g->throat >= 0.1) Fillet_Throat_Rules(c, t1, t2, hollow, t_pmin);
  if (Is_Partial_Butt(g)) result |= Partial_Penetration_Limit(c, t1, t2, mode, t_pmin);
  if (g->kind == WELD_SLOT) {
    if (g->opening_length < g->opening_diameter + 0.001) {
      if (report)
        Oli_Write_Text(report, "%s%sLochlänge l = %.1lf mm ¾ Schlitzdurchmesser d\n", g_oli_line_prefix, c.label,
                       g->opening_length);
      if (message_flag) Message("Lochlänge l = %.1lf mm ¾ Schlitzdurchmesser d", g->opening_length);
      result = 1;
    }
  } else if (g->kind == WELD_PLUG) {
    if (g->opening_length < g->opening_diameter) {
      if (report)
        Oli_Write_Text(report, "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  ê  l = d\n", g_oli_line_prefix, c.label,
                       g->opening_length);
      g->opening_length = g->opening_diameter;
    } else if (report && print_all) {
      Oli_Write_Text(report, "%s%sLochlänge l = %.1lf mm ‗ Lochdurchmesser d  %s\n", g_oli_line_prefix, c.label,
                     g->opening_length, Verdict_Ok_Violet_Mark());
    }
  }
  return result;
}

namespace {

// The penetration of a deep-penetration fillet weld cannot reach beyond the
// plates: limited by the throat geometry and, for two welds, by half the
// welded thickness.
void Limit_Penetration(WeldRecord* r) {
  WeldGeometry* g = &r->geometry;
  double a = g->throat;
  double phi = Rad(g->angle);
  double s = std::sin(kPi - phi);
  if (std::fabs(s) > 1e-9) {
    double c = std::cos(phi / 2.0);
    double first = std::fabs(c) < 1e-12 ? 0.0 : a / c;
    double e_max = first - a * std::sin(phi / 2.0) / s;
    if (e_max < g->penetration && e_max > 0.1) g->penetration = e_max;
  }
  if (r->sides != WELD_SIDES_BOTH) return;
  double t2 = r->plate2.thickness;
  double delta = t2 > 15.0 ? 0.2 * t2 : 3.0;
  if (t2 - delta > 0.2 && (t2 - delta) / 2.0 < g->penetration) g->penetration = (t2 - delta) / 2.0;
  double psi = (kPi - phi) / 2.0;
  double sp = std::sin(phi);
  double cp = std::cos(psi);
  if (std::fabs(sp) > 1e-9 && std::fabs(cp) > 1e-12) {
    double e_max2 = a / cp - a * std::sin(psi) / sp;
    if (e_max2 > 0.1 && e_max2 < g->penetration) g->penetration = e_max2;
  }
}

// Hole checks of slot and plug welds (EN 1993-1-8 4.3.3, 4.3.5); 1 on an error.
int Hole_Checks(const WeldRecord* r, OliDoc* report, int message_flag, int print_all) {
  const WeldGeometry* g = &r->geometry;
  double t1 = r->plate1.thickness;
  double d = g->opening_diameter;
  double a = g->throat;
  int error = 0;
  if (g->kind == WELD_SLOT) {
    bool violated = d < 4.0 * t1;
    if (report && (violated || print_all))
      Oli_Write_Text(report, "%sLochdurchmesser d = %.1lf mm %s 4%st = %.1lf mm  %s\n", g_oli_line_prefix, d,
                     Le(d, 4.0 * t1), g_oli_mult_dot, 4.0 * t1,
                     violated ? Verdict_Not_Ok_Mark() : Verdict_Ok_Violet_Mark());
    if (violated) {
      if (message_flag) Message("Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", d, 4.0 * t1);
      error = 1;
    }
    return error;
  }
  bool violated = d < t1 + 8.0;
  if (report && (violated || print_all))
    Oli_Write_Text(report, "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm  %s\n", g_oli_line_prefix, d,
                   Le(d, t1 + 8.0), t1 + 8.0, violated ? Verdict_Not_Ok_Mark() : Verdict_Ok_Violet_Mark());
  if (violated) {
    if (message_flag) Message("Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", d, t1 + 8.0);
    error = 1;
  }
  if (t1 <= 16.0) {
    bool wrong = std::fabs(a - t1) > 0.001;
    if (report && (wrong || print_all))
      Oli_Write_Text(report, "%sDicke der Lochschweißung für t ¾ 16 mm:  a = %.1lf mm %s t = %.1lf mm  %s\n",
                     g_oli_line_prefix, a, wrong ? "!=" : "=", t1,
                     wrong ? Verdict_Not_Ok_Mark() : Verdict_Ok_Violet_Mark());
    if (wrong) {
      if (message_flag) Message("Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm", a, t1);
      error = 1;
    }
    return error;
  }
  double a_min = t1 < 32.0 ? 16.0 : t1 / 2.0;
  if (a_min < 16.0) a_min = 16.0;
  bool low = a < a_min - 0.001;
  if (report && (low || print_all)) {
    if (t1 > 32.0)
      Oli_Write_Text(report, "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm  %s\n",
                     g_oli_line_prefix, a, Ge(a, a_min), a_min, low ? Verdict_Not_Ok_Mark() : Verdict_Ok_Violet_Mark());
    else
      Oli_Write_Text(report, "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm  %s\n",
                     g_oli_line_prefix, a, Ge(a, a_min), a_min, low ? Verdict_Not_Ok_Mark() : Verdict_Ok_Violet_Mark());
  }
  if (low) {
    if (message_flag) Message("Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm", a, a_min);
    error = 1;
  }
  return error;
}

int Check_Input(WeldRecord* r, OliDoc* report, int message_flag, int print_all) {
  WeldGeometry* g = &r->geometry;
  double throat = g->throat;
  bool slot_or_plug = Is_Slot_Or_Plug(g);
  bool shear_only_note = false;
  if (slot_or_plug &&
      (std::fabs(r->n_ed) > kGiven || std::fabs(r->m_p_ed_Nm) > kGiven || std::fabs(r->m_s_ed_Nm) > kGiven)) {
    shear_only_note = report != nullptr;
    r->n_ed = r->m_p_ed_Nm = r->m_s_ed_Nm = 0.0;
    r->sides = WELD_SIDE_1;
    r->force_input = WELD_FORCES_SECTIONAL;
  }
  if (g->kind == WELD_FILLET && g->penetration > 0.1 && !r->filler_plate) Limit_Penetration(r);
  double t1 = r->plate1.thickness, t2 = r->plate2.thickness;
  if (Is_Full_Butt(g)) {
    if (g->angle >= 0.001) {
      g->throat = r->sides == WELD_SIDES_BOTH ? t2 / 2.0 : t2;
      if (report && print_all)
        Oli_Write_Text(report, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n", g_oli_line_prefix, t2);
    } else {
      g->throat = t1 < t2 ? t1 : t2;
      if (report && print_all)
        Oli_Write_Text(report, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n", g_oli_line_prefix,
                       g->throat);
    }
  }
  if (!(r->options & WELD_OPT_NO_VALIDATION)) {
    int mode = r->sides;
    if (slot_or_plug)
      mode = WELD_SIDE_1;
    else if (r->force_input == WELD_FORCES_SECTIONAL && (g->kind == WELD_FILLET || Is_Partial_Butt(g)) &&
             r->sides > 0 && !(r->options & WELD_OPT_ECCENTRICITY))
      mode = WELD_SIDES_BOTH;
    int failed = Weld_Validate(g, t1, t2, mode, 0, report, message_flag, "", print_all);
    failed |= Plate_Validate(&r->plate1, report, message_flag, PLATE_THICKNESS | PLATE_MATERIAL, "Blech 1: ");
    failed |= Plate_Validate(&r->plate2, report, message_flag, PLATE_THICKNESS | PLATE_MATERIAL, "Blech 2: ");
    if (failed) {
      g->throat = throat;
      return 1;
    }
  }
  int error = slot_or_plug ? Hole_Checks(r, report, message_flag, print_all) : 0;
  if (shear_only_note) {
    Oli_Write_Text(report,
                   g->kind == WELD_SLOT ? "%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen"
                                        : "%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen",
                   g_oli_line_prefix);
    Oli_Write_Text(report, ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n");
  }
  r->effective_length = Weld_Effective_Length(g, print_all ? report : nullptr);
  if (g->kind == WELD_FILLET && !(r->options & WELD_OPT_NO_VALIDATION))
    Weld_Check_Min_Length(g->kind, g->full_penetration, g->throat, r->effective_length, report, "", print_all);
  if (error && report)
    Oli_Write_Text(report, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                   g_oli_line_prefix, Verdict_Failure_Mark());
  g->throat = throat;
  return error;
}

// --- The input checks kept between weld checks ---------------------------------
//
// The validation of a fillet or butt weld and of its plates does not depend
// on the forces: a weld check without a printout and without message boxes
// keeps what the validation made of the record and takes it again for the
// very same bytes of everything the validation reads (the record without its
// forces and results, the edition and the annex values). Slot and plug welds
// drop their forces in the validation, and a failed validation leaves the
// effective length as it was: neither is kept, nor are plates of other
// materials than steel.

constexpr int kKeptInputs = 4;

struct InputKey {
  unsigned char record[offsetof(WeldRecord, effective_length)];
  unsigned char ec3[sizeof(NadEc3Block)];
  int annex;  // 0: no annex block
  int edition;
  int print_all;
};

struct KeptInput {
  bool filled = false;
  InputKey key;
  WeldGeometry geometry;
  PlateRecord plate1;
  PlateRecord plate2;
  double effective_length = 0.0;
};

static_assert(std::is_trivially_copyable_v<WeldRecord>);
static_assert(std::is_trivially_copyable_v<NadEc3Block>);
static_assert(offsetof(WeldRecord, n_ed) < offsetof(WeldRecord, spare_int) &&
                  offsetof(WeldRecord, partial_factors) < offsetof(WeldRecord, effective_length),
              "the forces, then the factors, then the results");

// Every byte of a key is written: no padding between its parts.
static_assert(sizeof(InputKey) == offsetof(WeldRecord, effective_length) + sizeof(NadEc3Block) + 3 * sizeof(int));

KeptInput s_kept_inputs[kKeptInputs];
int s_next_kept_input = 0;

// Steel grades come from the built-in tables alone; other materials may
// read tables a run can change.
bool Steel_Plate(const PlateRecord& p) {
  return p.material.kind == MATERIAL_KIND_STEEL || p.material.kind == MATERIAL_KIND_STEEL_TABLE;
}

bool Input_Keepable(const WeldRecord* r, const OliDoc* report, int message_flag) {
  const int kind = r->geometry.kind;
  return !report && !message_flag && !(r->options & WELD_OPT_NO_VALIDATION) &&
         (kind == WELD_FILLET || kind == WELD_BUTT) && Steel_Plate(r->plate1) && Steel_Plate(r->plate2);
}

void Make_Input_Key(const WeldRecord* r, int print_all, InputKey* key) {
  std::memcpy(key->record, static_cast<const void*>(r), sizeof key->record);
  // Neither the forces nor the factors are read by the validation.
  std::memset(key->record + offsetof(WeldRecord, n_ed), 0, offsetof(WeldRecord, spare_int) - offsetof(WeldRecord, n_ed));
  std::memset(key->record + offsetof(WeldRecord, partial_factors), 0, sizeof r->partial_factors);
  Weld_Kept_Settings(key->ec3, &key->annex, &key->edition);
  key->print_all = print_all;
}

}  // namespace

void Weld_Kept_Settings(unsigned char ec3[sizeof(NadEc3Block)], int* annex, int* edition) {
  const NadEc3Block* block = Nad_Ec3_Parameters();
  if (block)
    std::memcpy(ec3, static_cast<const void*>(block), sizeof(NadEc3Block));
  else
    std::memset(ec3, 0, sizeof(NadEc3Block));
  *annex = block ? 1 : 0;
  *edition = g_ec3_edition;
}

int Weld_Check_Input(WeldRecord* r, OliDoc* report, int message_flag, int print_all) {
  if (JC_NEVER(!r)) return 1;
  if (!Input_Keepable(r, report, message_flag)) return Check_Input(r, report, message_flag, print_all);
  InputKey key;
  Make_Input_Key(r, print_all, &key);
  for (const KeptInput& k : s_kept_inputs) {
    if (!k.filled || std::memcmp(&k.key, &key, sizeof key) != 0) continue;
    r->geometry = k.geometry;
    r->plate1 = k.plate1;
    r->plate2 = k.plate2;
    r->effective_length = k.effective_length;
    return 0;
  }
  const int result = Check_Input(r, report, message_flag, print_all);
  // A failed validation leaves the effective length as it was: not kept.
  if (result) return result;
  KeptInput& k = s_kept_inputs[s_next_kept_input];
  s_next_kept_input = (s_next_kept_input + 1) % kKeptInputs;
  k.key = key;
  k.geometry = r->geometry;
  k.plate1 = r->plate1;
  k.plate2 = r->plate2;
  k.effective_length = r->effective_length;
  k.filled = true;
  return 0;
}

// ===========================================================================
// Forces and stresses on the effective weld area

namespace {

void Zero_Forces(WeldRecord* r) { r->f_sigma = r->f_tau_perp = r->f_tau_par = 0.0; }
void Zero_Stresses(WeldRecord* r) { r->sigma_perp = r->tau_perp = r->tau_par = 0.0; }

// The printout of the forces at full detail.
void Print_Root_Forces(const WeldRecord* r, OliDoc* report, double f_n, double f_vs, double f_vp, double phi_deg,
                       bool eccentric, double delta_m) {
  const WeldGeometry* g = &r->geometry;
  bool two = r->sides == WELD_SIDES_BOTH && !Is_Slot_Or_Plug(g) && !Is_Full_Butt(g);
  bool one_of_pair = !two && !Is_Slot_Or_Plug(g) && !Is_Full_Butt(g) && !(r->options & WELD_OPT_ECCENTRICITY);
  const char* dot = g_oli_mult_dot;
  if (two || one_of_pair) {
    Joiner j{report};
    // M_p is no share of each weld but a couple over t2: it stays whole.
    bool any = std::fabs(r->n_ed) > 0.01 || std::fabs(r->m_s_ed_Nm) > 0.01 ||
               (two && (std::fabs(r->v_p_ed) > 0.01 || std::fabs(r->v_s_ed) > 0.01));
    if (any) Oli_Write_Text(report, "%sje Naht: ", g_oli_line_prefix);
    if (std::fabs(r->n_ed) > 0.01) j.Add("N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN", r->n_ed / 2.0 / 1000.0);
    if (std::fabs(r->m_s_ed_Nm) > 0.01)
      j.Add("M╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm", kPerp, kPerp, r->m_s_ed_Nm / 2.0 / 1000.0);
    if (two && std::fabs(r->v_p_ed) > 0.01)
      j.Add("V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN", kPar, kPar, r->v_p_ed / 2.0 / 1000.0);
    if (two && std::fabs(r->v_s_ed) > 0.01)
      j.Add("V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN", kPerp, kPerp, r->v_s_ed / 2.0 / 1000.0);
    if (any) Oli_Write_Text(report, "\n");
  }
  Oli_Write_Text(report, "%sBemessungswerte der %smaximalen Kräfte:\n", g_oli_line_prefix,
                 (Is_Slot_Or_Plug(g) || Is_Full_Butt(g)) ? "" : "im Wurzelpunkt wirkenden ");
  if (delta_m > kGiven)
    Oli_Write_Text(report, "%sMoment aus Lastexzentrizität úM╬\\%s,Ed╬r = N╬\\Ed╬r%st╬\\2╬r/2 %s M╬\\%s,Ed╬r = %.2lf kNm\n",
                   g_oli_line_prefix, kPar, dot, r->sides == WELD_SIDE_2 ? "+" : "-", kPar, delta_m / 1e6);
  else if (eccentric)
    Oli_Write_Text(report,
                   "%sMoment aus Lastexzentrizität wird nicht berücksichtigt (kein Zug in der Nahtwurzel)\n",
                   g_oli_line_prefix);
  if (f_n > kGiven) {
    // The terms of F_N in the order N, eccentricity, M_s, M_p; N and M_s
    // are those of one weld where the line above halved them.
    std::string terms[4];
    int n = 0;
    if (std::fabs(r->n_ed) > kGiven) terms[n++] = "N╬\\Ed╬r";
    if (delta_m > kGiven) terms[n++] = std::string("úM╬\\") + kPar + ",Ed╬r/a";
    if (std::fabs(r->m_s_ed_Nm) > kGiven) terms[n++] = std::string("M╬\\") + kPerp + ",Ed╬r" + dot + "6/l╬\\eff╬r";
    if (std::fabs(r->m_p_ed_Nm) > kGiven) {
      if (Is_Full_Butt(g))
        terms[n++] = std::string("M╬\\") + kPar + ",Ed╬r" + dot + "6/t╬\\2╬r";
      else
        terms[n++] = std::string("M╬\\") + kPar + ",Ed╬r/t╬\\2╬r";
    }
    Oli_Write_Text(report, "%sF╬\\N,Ed╬r = ", g_oli_line_prefix);
    if (n == 1) {
      Oli_Write_Text(report, "%s", terms[0].c_str());
    } else {
      Oli_Write_Text(report, "(");
      for (int i = 0; i < n; ++i) Oli_Write_Text(report, "%s%s", i ? " + " : "", terms[i].c_str());
      Oli_Write_Text(report, ")");
    }
    Oli_Write_Text(report, " / l╬\\eff╬r = %.2lf kN/m\n", f_n);
  }
  if (f_vs > kGiven)
    Oli_Write_Text(report, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n", g_oli_line_prefix, kPerp, kPerp,
                   f_vs);
  if (f_vp > kGiven)
    Oli_Write_Text(report, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n", g_oli_line_prefix, kPar, kPar, f_vp);
  if (Is_Slot_Or_Plug(g))
    Oli_Write_Text(report, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n",
                   g_oli_line_prefix);
  else
    Oli_Write_Text(report, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (║ = %.2lf°):\n",
                   g_oli_line_prefix, phi_deg);
  bool has_n = f_n > kGiven, has_vs = f_vs > kGiven;
  if (std::fabs(r->f_sigma) > kGiven) {
    Oli_Write_Text(report, "%sF╬\\Ed╬r(╠╬\\%s╬r) = F╬\\N,Ed╬r%ssin(║)", g_oli_line_prefix, kPerp, dot);
    if (has_vs) Oli_Write_Text(report, " + F╬\\V%s,Ed╬r%scos(║)", kPerp, dot);
    Oli_Write_Text(report, " = %.2lf kN/m\n", r->f_sigma / 1000.0);
  } else {
    Oli_Write_Text(report, "%sF╬\\Ed╬r(╠╬\\%s╬r) = 0\n", g_oli_line_prefix, kPerp);
  }
  if (std::fabs(r->f_tau_perp) > kGiven) {
    Oli_Write_Text(report, "%sF╬\\Ed╬r(Í╬\\%s╬r) = ", g_oli_line_prefix, kPerp);
    if (Is_Slot_Or_Plug(g)) {
      Oli_Write_Text(report, "F╬\\V%s,Ed╬r", kPerp);
    } else {
      if (has_n) Oli_Write_Text(report, "F╬\\N,Ed╬r%scos(║)", dot);
      if (has_vs) Oli_Write_Text(report, "%s- F╬\\V%s,Ed╬r%ssin(║)", has_n ? " " : "", kPerp, dot);
    }
    Oli_Write_Text(report, " = %.2lf kN/m\n", r->f_tau_perp / 1000.0);
  } else {
    Oli_Write_Text(report, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n", g_oli_line_prefix, kPerp);
  }
  if (std::fabs(r->f_tau_par) > kGiven)
    Oli_Write_Text(report, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n", g_oli_line_prefix, kPar, kPar,
                   r->f_tau_par / 1000.0);
  else
    Oli_Write_Text(report, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n", g_oli_line_prefix, kPar);
}

}  // namespace

int Weld_Root_Forces(WeldRecord* r, OliDoc* report, int detail) {
  if (JC_NEVER(!r)) return 1;
  const WeldGeometry* g = &r->geometry;
  double l = r->effective_length;
  if (!(l >= 0.001)) {
    if (report) {
      if (detail > 1)
        Oli_Write_Text(report, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n",
                       g_oli_line_prefix);
      Oli_Write_Text(report, "%swirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar %s\n", g_oli_line_prefix,
                     Verdict_Failure_Mark());
    }
    Zero_Forces(r);
    return 1;
  }
  double n = r->n_ed, m_p = r->m_p_ed_Nm, m_s = r->m_s_ed_Nm;
  double t2 = r->plate2.thickness, a = g->throat;
  bool slot_or_plug = Is_Slot_Or_Plug(g);
  bool full_butt = Is_Full_Butt(g);
  bool eccentric = !slot_or_plug && !full_butt && r->sides != WELD_SIDES_BOTH &&
                   (r->options & WELD_OPT_ECCENTRICITY);
  // The moment about the weld axis and the eccentricity act over t2.
  bool needs_t2 = !slot_or_plug && (std::fabs(m_p) > kGiven || (eccentric && std::fabs(n) > kGiven));
  if (needs_t2 && t2 < 0.001) {
    if (report)
      Oli_Write_Text(report, "%sBlechdicke t╬\\2╬r = 0  ê  Kräfte nicht ermittelbar %s\n", g_oli_line_prefix,
                     Verdict_Failure_Mark());
    Zero_Forces(r);
    return 1;
  }
  double f_n = 0.0, f_vs = 0.0, f_vp = 0.0, delta_m = 0.0;
  double m_p_over_t2 = needs_t2 ? 1000.0 * m_p / t2 : 0.0;
  if (full_butt) {
    f_n = (std::fabs(6.0 * m_p_over_t2 + n) + 6000.0 * std::fabs(m_s) / l) / l;
    f_vs = std::fabs(r->v_s_ed) / l;
    f_vp = std::fabs(r->v_p_ed) / l;
  } else if (slot_or_plug) {
    f_vs = std::fabs(r->v_s_ed) / l;
    f_vp = std::fabs(r->v_p_ed) / l;
  } else if (r->sides == WELD_SIDES_BOTH) {
    f_n = (std::fabs(n) / 2.0 + std::fabs(m_p_over_t2) + 3000.0 * std::fabs(m_s) / l) / l;
    f_vs = std::fabs(r->v_s_ed) / 2.0 / l;
    f_vp = std::fabs(r->v_p_ed) / 2.0 / l;
  } else if (!eccentric) {
    double sign = r->sides == WELD_SIDE_2 ? -1.0 : 1.0;
    f_n = (std::fabs(n / 2.0 + sign * m_p_over_t2) + 3000.0 * std::fabs(m_s) / l) / l;
    f_vs = std::fabs(r->v_s_ed) / l;
    f_vp = std::fabs(r->v_p_ed) / l;
  } else {
    delta_m = r->sides == WELD_SIDE_2 ? n * t2 / 2.0 + 1000.0 * m_p : n * t2 / 2.0 - 1000.0 * m_p;
    if (delta_m > kGiven && a >= 0.001) {
      f_n = (std::fabs(n + delta_m / a) + 6000.0 * std::fabs(m_s) / l) / l;
    } else {
      delta_m = 0.0;
      f_n = (std::fabs(n) + 6000.0 * std::fabs(m_s) / l) / l;
    }
    f_vs = std::fabs(r->v_s_ed) / l;
    f_vp = std::fabs(r->v_p_ed) / l;
  }
  double phi_deg = full_butt ? g->angle : g->angle / 2.0;
  if (g->angle < 0.1) phi_deg = 90.0;
  double phi = Rad(phi_deg);
  if (slot_or_plug) {
    r->f_sigma = 0.0;
    r->f_tau_perp = 1000.0 * f_vs;
  } else {
    r->f_sigma = 1000.0 * (f_n * std::sin(phi) + f_vs * std::cos(phi));
    r->f_tau_perp = 1000.0 * (f_n * std::cos(phi) - f_vs * std::sin(phi));
  }
  r->f_tau_par = 1000.0 * f_vp;
  if (!report) return 0;  // null doc: the caller computes without printing
  bool one_of_pair = !slot_or_plug && !full_butt && r->sides != WELD_SIDES_BOTH && !eccentric;
  if (one_of_pair && detail >= 1)
    Oli_Write_Text(report, "%szweiseitige Naht, nur eine Seite wird betrachtet\n", g_oli_line_prefix);
  if (detail >= 2) {
    Print_Root_Forces(r, report, f_n, f_vs, f_vp, phi_deg, eccentric, delta_m);
  } else if (detail == 1) {
    if (std::fabs(r->f_sigma) > kGiven || std::fabs(r->f_tau_perp) > kGiven || std::fabs(r->f_tau_par) > kGiven) {
      Oli_Write_Text(report, "%sKräfte auf der wirksamen Nahtfläche: ", g_oli_line_prefix);
      Joiner j{report};
      if (std::fabs(r->f_sigma) > kGiven) j.Add("F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN/m", kPerp, r->f_sigma / 1000.0);
      if (std::fabs(r->f_tau_perp) > kGiven) j.Add("F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m", kPerp, r->f_tau_perp / 1000.0);
      if (std::fabs(r->f_tau_par) > kGiven) j.Add("F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m", kPar, r->f_tau_par / 1000.0);
      Oli_Write_Text(report, "\n");
    }
  }
  return 0;
}

int Weld_Root_Stresses(WeldRecord* r, OliDoc* report, int detail) {
  if (JC_NEVER(!r)) return 1;
  const WeldGeometry* g = &r->geometry;
  if (r->force_input == WELD_FORCES_SECTIONAL) {
    if (Weld_Root_Forces(r, report, detail)) {
      Zero_Stresses(r);
      return 1;
    }
  } else if (report && detail > 1) {
    const struct {
      const char* sym;
      const char* sub;
      double f;
    } given[] = {{"╠", kPerp, r->f_sigma}, {"Í", kPerp, r->f_tau_perp}, {"Í", kPar, r->f_tau_par}};
    Oli_Write_Text(report, "%sbezogene Nahtkräfte: ", g_oli_line_prefix);
    Joiner j{report};
    for (const auto& x : given)
      if (std::fabs(x.f) > 10.0)
        j.Add("F╬\\Ed╬r(%s╬\\%s╬r) = F╬\\Ed╬r(%s╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m", x.sym, x.sub, x.sym, x.sub,
              x.f / 1000.0);
    Oli_Write_Text(report, "\n");
  }
  double a = g->throat;
  bool any_force = std::fabs(r->f_sigma) > kGiven || std::fabs(r->f_tau_perp) > kGiven ||
                   std::fabs(r->f_tau_par) > kGiven;
  if (!(a >= 0.001)) {
    Zero_Stresses(r);
    if (!any_force) return 0;  // no throat and no force: nothing to check
    if (report) {
      if (detail > 1)
        Oli_Write_Text(report, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n",
                       g_oli_line_prefix);
      Oli_Write_Text(report, "%swirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar %s\n", g_oli_line_prefix,
                     Verdict_Failure_Mark());
    }
    return 1;
  }
  r->sigma_perp = Is_Slot_Or_Plug(g) ? 0.0 : std::fabs(r->f_sigma) / 1000.0 / a;
  r->tau_perp = std::fabs(r->f_tau_perp) / 1000.0 / a;
  r->tau_par = std::fabs(r->f_tau_par) / 1000.0 / a;
  if (!report) return 0;  // null doc: the caller computes without printing
  if (detail >= 2) {
    Oli_Write_Text(report, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n",
                   g_oli_line_prefix);
    Oli_Write_Text(report, "%s", g_oli_line_prefix);
    if (r->sigma_perp > 0.0)
      Oli_Write_Text(report, "╠╬\\%s╬r = F╬\\Ed╬r(╠╬\\%s╬r)/a = %.1lf N/mm²,", kPerp, kPerp, r->sigma_perp);
    else
      Oli_Write_Text(report, "╠╬\\%s╬r = 0,", kPerp);
    if (r->tau_perp > 0.0)
      Oli_Write_Text(report, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.1lf N/mm²,", kPerp, kPerp, r->tau_perp);
    else
      Oli_Write_Text(report, " Í╬\\%s╬r = 0,", kPerp);
    if (r->tau_par > 0.0)
      Oli_Write_Text(report, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.1lf N/mm²\n", kPar, kPar, r->tau_par);
    else
      Oli_Write_Text(report, " Í╬\\%s╬r = 0\n", kPar);
  } else if (detail == 1 && (r->sigma_perp > 0.0 || r->tau_perp > 0.0 || r->tau_par > 0.0)) {
    Oli_Write_Text(report, "%sSpannungen auf der wirksamen Nahtfläche:  ", g_oli_line_prefix);
    Joiner j{report};
    if (r->sigma_perp > 0.0) j.Add("╠╬\\%s╬r = %.1lf N/mm²", kPerp, r->sigma_perp);
    if (r->tau_perp > 0.0) j.Add("Í╬\\%s╬r = %.1lf N/mm²", kPerp, r->tau_perp);
    if (r->tau_par > 0.0) j.Add("Í╬\\%s╬r = %.1lf N/mm²", kPar, r->tau_par);
    Oli_Write_Text(report, "\n");
  }
  return 0;
}

int Weld_Resultant_Force(WeldRecord* r, OliDoc* report, int detail) {
  if (JC_NEVER(!r)) return 1;
  const WeldGeometry* g = &r->geometry;
  double a = g->throat;
  bool thin = !(a >= 0.001);
  if (r->force_input == WELD_FORCES_SECTIONAL) {
    if (Weld_Root_Forces(r, report, detail)) {
      r->f_w_ed = 0.0;
      return 1;
    }
    bool slot_or_plug = Is_Slot_Or_Plug(g);
    double s = slot_or_plug ? 0.0 : r->f_sigma;
    double f = std::sqrt(s * s + r->f_tau_perp * r->f_tau_perp + r->f_tau_par * r->f_tau_par) / 1000.0;
    if (report && detail >= 1) {
      if (detail >= 2)
        Oli_Write_Text(report,
                       "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n%s",
                       g_oli_line_prefix, g_oli_line_prefix);
      else
        Oli_Write_Text(report, "%sresultierende Nahtkraft: ", g_oli_line_prefix);
      if (slot_or_plug)
        Oli_Write_Text(report, "F╬\\w,Ed╬r = (F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r", kPerp, kPar);
      else
        Oli_Write_Text(report, "F╬\\w,Ed╬r = (F╬\\Ed╬r(╠╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r",
                       kPerp, kPerp, kPar);
      Oli_Write_Text(report, " = %.2lf kN/m\n", f);
    }
    if (!thin || f <= kGiven) {
      r->tau_w_ed_given = thin ? 0.0 : f / a;
      r->f_w_ed_given = r->f_w_ed = 1000.0 * f;
      return 0;
    }
    if (report)
      Oli_Write_Text(report, "%swirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar %s\n", g_oli_line_prefix,
                     Verdict_Failure_Mark());
    r->f_w_ed = 0.0;
    return 1;
  }
  if (r->force_input == WELD_FORCES_PER_LENGTH) {
    if (thin && std::fabs(r->f_w_ed_given) > kGiven) {
      if (report)
        Oli_Write_Text(report, "%swirksame Nahtdicke = 0  ê  Kraft nicht wirksam %s\n", g_oli_line_prefix,
                       Verdict_Failure_Mark());
      r->f_w_ed = 0.0;
      return 1;
    }
    r->f_w_ed = r->f_w_ed_given;
    r->tau_w_ed_given = thin ? 0.0 : r->f_w_ed / 1000.0 / a;
    if (report && detail >= 1 && g->length > 0.1) {
      if (detail == 1)
        Oli_Write_Text(report, "%sNahtkraft ", g_oli_line_prefix);
      else
        Oli_Write_Text(report, "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:  ",
                       g_oli_line_prefix);
      Oli_Write_Text(report, "F╬\\w,Ed╬r = %.2lf kN/m\n", r->f_w_ed / 1000.0);
    }
    return 0;
  }
  if (thin && std::fabs(r->tau_w_ed_given) > kGiven) {
    if (report)
      Oli_Write_Text(report, "%swirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar %s\n", g_oli_line_prefix,
                     Verdict_Failure_Mark());
    r->f_w_ed = 0.0;
    return 1;
  }
  r->f_w_ed = r->f_w_ed_given = r->tau_w_ed_given * (thin ? 0.0 : a) * 1000.0;
  if (report && detail >= 1) {
    if (detail == 1)
      Oli_Write_Text(report, "%sresultierende Nahtkraft ", g_oli_line_prefix);
    else
      Oli_Write_Text(report, "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:  ",
                     g_oli_line_prefix);
    Oli_Write_Text(report, "F╬\\w,Ed╬r = ╠╬\\w,Ed╬r%sa", g_oli_mult_dot);
    Oli_Write_Text(report, " = %.2lf kN/m\n", r->f_w_ed / 1000.0);
  }
  return 0;
}

// ===========================================================================
// Check

namespace {

// f_1w,d or f_2w,d line of the directional method.
void Print_Directional_Strength(OliDoc* report, int detail, int condition, double f_wd, const StrengthBasis& b) {
  const char* dot = g_oli_mult_dot;
  if (condition == 1) {
    Oli_Write_Text(report, "%sTragfähigkeit einer Kehlnaht (Bed.1):  ", g_oli_line_prefix);
    Oli_Write_Text(report, "f╬\\1w,d╬r = f╬\\u%s╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²", b.filler_rule ? ",mod" : "",
                   dot, f_wd);
    if (detail >= 2) Print_Basis_Values(report, b);
  } else {
    Oli_Write_Text(report, "%sTragfähigkeit einer Kehlnaht (Bed.2):  ", g_oli_line_prefix);
    Oli_Write_Text(report, "f╬\\2w,d╬r = 0.9%sf╬\\u╬r / └╬\\M2╬r = %.1lf N/mm²", dot, f_wd);
    if (detail >= 2) Oli_Write_Text(report, ",  f╬\\u╬r = %.1lf N/mm²", b.f);
  }
  Oli_Write_Text(report, "\n");
}

int Check_Simplified(WeldRecord* r, OliDoc* report, int detail, const char* u_label) {
  if (r->check && Weld_Resultant_Force(r, report, detail)) {
    r->u_max = kUForcesFailed;
    return 1;
  }
  int status = Weld_Simplified_Resistance(r, report, detail);
  if (!r->check) {
    if (report && detail == 0)
      Oli_Write_Text(report, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/m\n", g_oli_line_prefix,
                     r->f_w_rd / 1000.0);
    return status;
  }
  if (r->f_w_ed < -kGiven) {
    Error_Line(report, "F╬\\w,Ed╬r");
    return 1;
  }
  if (status) {
    Error_Line(report, "F╬\\w,Rd╬r");
    return 1;
  }
  if (r->f_w_rd < kGiven) {
    Not_Performed_Line(report, "F╬\\w,Rd╬r");
    return 0;
  }
  double u = Utilisation_Round(r->f_w_ed / r->f_w_rd);
  Force_Check_Line(report, r, r->f_w_ed, r->f_w_rd, u, u_label);
  Raise_U_Max(r, u);
  return 0;
}

int Check_Directional(WeldRecord* r, OliDoc* report, int detail, const char* u_label) {
  double gamma_m2 = Record_Gamma_M2(r);
  StrengthBasis b = Record_Basis(r);
  double f_1 = b.plate ? Divide(b.f, b.beta_w * gamma_m2) : 0.0;
  double f_2 = b.plate ? Divide(0.9 * b.f, gamma_m2) : 0.0;
  const char* dot = g_oli_mult_dot;
  if (!r->check) {
    r->f_1w_d = f_1;
    r->f_2w_d = f_2;
    if (report && detail >= 1) {
      Print_Directional_Strength(report, detail, 1, f_1, b);
      Print_Directional_Strength(report, detail, 2, f_2, b);
    } else if (report) {
      Oli_Write_Text(report, "%sTragfähigkeiten einer Schweißnaht:", g_oli_line_prefix);
      Oli_Write_Text(report, "  f╬\\1w,d╬r = %.1lf N/mm²", f_1);
      Oli_Write_Text(report, ", f╬\\2w,d╬r = %.1lf N/mm²", f_2);
      Oli_Write_Text(report, "\n");
    }
    return 0;
  }
  if (r->force_input != WELD_FORCES_STRESSES && Weld_Root_Stresses(r, report, detail)) {
    r->sigma_1 = 0.0;
    r->u_max = kUForcesFailed;
    return 1;
  }
  double sp = r->sigma_perp, tp = r->tau_perp, tq = r->tau_par;
  r->sigma_1 = std::sqrt(sp * sp + 3.0 * (tp * tp + tq * tq));
  int error = 0;
  // Condition 1.
  if (report && detail >= 2) {
    Oli_Write_Text(report, "%sBedingung 1:\n", g_oli_line_prefix);
    Oli_Write_Text(report, "%s╠╬\\1,w,Ed╬r = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²\n",
                   g_oli_line_prefix, kPerp, dot, kPerp, kPar, r->sigma_1);
  }
  if (report && detail >= 1) Print_Directional_Strength(report, detail, 1, f_1, b);
  r->f_1w_d = f_1;
  if (f_1 < -kGiven) {
    Error_Line(report, "f╬\\1w,d╬r");
    error = 1;
  } else if (f_1 < kGiven) {
    Not_Performed_Line(report, "f╬\\1w,d╬r");
  } else {
    double u = Utilisation_Round(r->sigma_1 / f_1);
    Stress_Check_Line(report, r, "╠╬\\1,w,Ed╬r", r->sigma_1, "f╬\\1w,d╬r", f_1, u, u_label);
    Raise_U_Max(r, u);
  }
  // Condition 2.
  r->sigma_2 = std::fabs(sp);
  if (r->sigma_2 > kGiven) {
    if (report && detail >= 2) {
      Oli_Write_Text(report, "%sBedingung 2:\n", g_oli_line_prefix);
      Oli_Write_Text(report, "%s╠╬\\2,w,Ed╬r = |╠╬\\%s╬r| = %.1lf N/mm²\n", g_oli_line_prefix, kPerp, r->sigma_2);
    }
    if (report && detail >= 1) Print_Directional_Strength(report, detail, 2, f_2, b);
    r->f_2w_d = f_2;
    if (f_2 < -kGiven) {
      Error_Line(report, "f╬\\2w,d╬r");
      error = 1;
    } else if (f_2 < kGiven) {
      Not_Performed_Line(report, "f╬\\2w,d╬r");
    } else {
      double u = Utilisation_Round(r->sigma_2 / f_2);
      Stress_Check_Line(report, r, "╠╬\\2,w,Ed╬r", r->sigma_2, "f╬\\2w,d╬r", f_2, u, u_label);
      Raise_U_Max(r, u);
    }
  }
  return error;
}

void Angle_Line(OliDoc* report, bool heading, double theta) {
  if (report)
    Oli_Write_Text(report, "%s%sSchweißnahtwinkel ┌ = %.1lf°:\n", g_oli_line_prefix, heading ? "╬H" : "", theta);
}

bool Oblique(double theta) { return theta > 0.1 && std::fabs(theta - 90.0) > 0.001; }

int Check_Plug(WeldRecord* r, OliDoc* report, int detail, const char* u_label) {
  const WeldGeometry* g = &r->geometry;
  if (r->check) {
    if (r->force_input == WELD_FORCES_SECTIONAL) {
      if (Weld_Resultant_Force(r, report, detail)) return 1;
    } else if (r->force_input == WELD_FORCES_STRESSES) {
      r->f_w_ed = r->tau_w_ed_given * g->throat * 1000.0;
    } else {
      // A given force per length is designed as for the other welds.
      r->f_w_ed = r->f_w_ed_given;
      if (report && detail >= 1)
        Oli_Write_Text(report, "%sNahtkraft F╬\\w,Ed╬r = %.2lf kN/m\n", g_oli_line_prefix, r->f_w_ed / 1000.0);
    }
  }
  double d = g->opening_diameter;
  double extra = g->opening_length - d > 0.0 ? g->opening_length - d : 0.0;
  r->plug_area = (kPi * d / 4.0 + extra) * d;
  double u_perimeter = kPi * d + 2.0 * extra;
  Weld_Record_Shear_Strength(r, detail >= 2 ? report : nullptr);
  r->f_w_rd = Divide(r->f_vw_d * r->plug_area, u_perimeter) * 1000.0;
  const char* dot = g_oli_mult_dot;
  if (report && detail >= 1) {
    Oli_Write_Text(report, "%swirksame Schweißnahtfläche:  A╬\\w╬r = ╔%sd²/4 + (l-d)%sd = %.2lf cm²\n",
                   g_oli_line_prefix, dot, dot, r->plug_area / 100.0);
    Oli_Write_Text(report,
                   "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sA╬\\w╬r/(╔%sd+2%s(l-d)) = "
                   "%.2lf kN/m",
                   g_oli_line_prefix, dot, dot, dot, r->f_w_rd / 1000.0);
    if (detail == 1) Oli_Write_Text(report, ",  f╬\\vw,d╬r = %.1lf N/mm²", r->f_vw_d);
    Oli_Write_Text(report, "\n");
  }
  if (!r->check || !(r->f_w_ed > kGiven)) return 0;
  if (r->f_w_rd < -kGiven) {
    Error_Line(report, "F╬\\w,Rd╬r");
    return 1;
  }
  if (r->f_w_rd < kGiven) {
    Not_Performed_Line(report, "F╬\\w,Rd╬r");
    return 0;
  }
  double u = Utilisation_Round(r->f_w_ed / r->f_w_rd);
  Force_Check_Line(report, r, r->f_w_ed, r->f_w_rd, u, u_label);
  Raise_U_Max(r, u);
  return 0;
}

// Filler plates: the throat the weld needs when it is carried over the filler
// plate, or the separate welds to the filler plate.
void Check_Filler_Plate(WeldRecord* r, OliDoc* report, int detail, bool full) {
  WeldGeometry* g = &r->geometry;
  const char* dot = g_oli_mult_dot;
  double indent = Oli_Para_Get_Left_Indent();
  if (report) {
    Oli_Write_Text(report, "%s╬HSchweißen mit Futterblechen\n", g_oli_line_prefix);
    Oli_Para_Set_Left_Indent(indent + kPlateIndent);
  }
  OliDoc* full_report = full ? report : nullptr;
  r->a_required = 0.0;
  double a = g->throat;
  double phi = Rad(g->angle);
  bool two = r->sides == WELD_SIDES_BOTH;
  if (two && g->angle > 90.0) phi = kPi - phi;
  if (two && std::fabs(Deg(phi) - 90.0) > 0.001 && full_report)
    Oli_Write_Text(full_report, "%sminimaler Neigungswinkel ┌ = %.0lf°\n", g_oli_line_prefix, Deg(phi));
  double c = std::cos(phi / 2.0);
  double k = std::fabs(c) < 1e-12 ? 0.0 : 1.0 / c;
  double a_erf;
  if (r->u_max >= 0.001) {
    a_erf = r->u_max * a;
    if (full_report)
      Oli_Write_Text(full_report,
                     "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  U╬\\max╬r = %.3lf\n",
                     g_oli_line_prefix, dot, a_erf, r->u_max);
  } else {
    a_erf = a;
    if (full_report)
      Oli_Write_Text(full_report, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n", g_oli_line_prefix, a_erf);
  }
  if (a_erf < 2.999) {
    if (full_report)
      Oli_Write_Text(full_report, "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  ê  a╬\\erf╬r = %.1lf mm\n",
                     g_oli_line_prefix, a_erf, 3.0, 3.0);
    a_erf = 3.0;
  }
  double a1 = k * a_erf;
  if (full_report)
    Oli_Write_Text(full_report,
                   "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = %.1lf mm,  cos(┌/2) = "
                   "%.3lf\n",
                   g_oli_line_prefix, a1, c);
  double t_p = r->filler_plate_thickness;
  double a_req;
  bool over = t_p < a1 - 0.001;
  if (over) {
    if (full_report)
      Oli_Write_Text(full_report, "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  ê  \n",
                     g_oli_line_prefix);
    a_req = (a1 + t_p) * c;
    if (report && detail >= 1)
      Oli_Write_Text(report,
                     "%s%serforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(┌/2) = %.1lf mm,  a╬\\1╬r = "
                     "%.1lf mm\n",
                     g_oli_line_prefix, detail >= 2 ? "  " : "", dot, a_req, a1);
  } else {
    if (report && detail >= 2)
      Oli_Write_Text(report, "%sFutterblechdicke ‗ erforderliche Schenkellänge der Schweißnaht  ê  \n",
                     g_oli_line_prefix);
    if (report && detail >= 1)
      Oli_Write_Text(report,
                     "%s%sVerbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x "
                     "a╬\\erf╬r = 2 x %.1lf mm.\n",
                     g_oli_line_prefix, detail >= 2 ? "  " : "", a_erf);
    a_req = a_erf;
  }
  r->a_required = a_req;
  if (r->check) {
    double u_a = Utilisation_Round(a <= 0.001 ? kUForcesFailed : a_req / a);
    if (report) {
      Oli_Write_Text(report, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm", g_oli_line_prefix, a, Ge(a, a_req),
                     a_req);
      Verdict_End(report, r, u_a);
    }
    if (u_a > 1.0) r->result_flags |= WELD_RESULT_FAILED;
  } else if (report && detail == 0) {
    if (over)
      Oli_Write_Text(report, "%sa╬\\erf╬r = %.1lf mm\n", g_oli_line_prefix, a_req);
    else
      Oli_Write_Text(report, "%s2 x a╬\\erf╬r = 2 x %.1lf mm\n", g_oli_line_prefix, a_req);
  }
  if (report) Oli_Para_Set_Left_Indent(indent);
}

void Write_Summary(WeldRecord* r, OliDoc* report, int detail) {
  if (!r->check || !r->summary || !report) return;
  if (detail >= 1 && r->u_max > 0.001 && r->u_max < 999.999) {
    Oli_Para_Add_Space_Before(0.3);
    Oli_Write_Text(report, "%s%smaximale Ausnutzung U╬\\max╬r%s = %.3lf  %s  1", g_oli_line_prefix,
                   detail >= 2 ? "╬H" : "", detail >= 2 ? "╬H" : "", r->u_max, Le(r->u_max, 1.0));
    Verdict_End(report, r, r->u_max);
  }
  if (r->u_max < -kGiven || r->u_max > 1.0 || (r->result_flags & WELD_RESULT_FAILED)) {
    Oli_Para_Add_Space_Before(0.3);
    Oli_Write_Text(report, "%s╬B%s\n", g_oli_line_prefix, Verdict_Not_Assured_Text());
  } else if (detail >= 1) {
    Oli_Para_Add_Space_Before(0.3);
    Oli_Write_Text(report, "%s╬B%s\n", g_oli_line_prefix, Verdict_Proof_Ok_Text());
  }
  Verdict_Write_Ec3_Condition_Note(report);
}

}  // namespace

int Weld_Check_Fillet(WeldRecord* r, OliDoc* report, int detail, const char* u_label) {
  if (JC_NEVER(!r)) return 1;
  if (r->options & WELD_OPT_DIRECTIONAL) return Check_Directional(r, report, detail, u_label);
  return Check_Simplified(r, report, detail, u_label);
}

int Weld_Check_Butt(WeldRecord* r, OliDoc* report, int detail, const char* u_label) {
  if (JC_NEVER(!r)) return 1;
  WeldGeometry* g = &r->geometry;
  double t1 = r->plate1.thickness, t2 = r->plate2.thickness;
  double t = g->angle < 0.001 ? (t1 < t2 ? t1 : t2) : t2;
  if (!g->full_penetration) {
    double full = r->sides == WELD_SIDES_BOTH ? t / 2.0 : t;
    if (std::fabs(g->throat - full) >= 0.001) return Weld_Check_Fillet(r, report, detail, u_label);
    if (report && detail >= 2)
      Oli_Write_Text(report, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n", g_oli_line_prefix, g->throat);
  }
  double throat = g->throat;
  g->throat = t;
  const char* dot = g_oli_mult_dot;
  if (r->check) {
    if (!(r->options & WELD_OPT_DIRECTIONAL)) {
      // A given force per length is designed as for the other welds.
      if (Weld_Resultant_Force(r, report, detail)) {
        r->u_max = kUForcesFailed;
        g->throat = throat;
        return 1;
      }
    } else {
      if (r->force_input != WELD_FORCES_STRESSES && Weld_Root_Stresses(r, report, detail)) {
        r->f_w_ed = 0.0;
        r->u_max = kUForcesFailed;
        g->throat = throat;
        return 1;
      }
      double sp = r->sigma_perp, tp = r->tau_perp, tq = r->tau_par;
      double sigma = std::sqrt(sp * sp + 3.0 * (tp * tp + tq * tq));
      r->f_w_ed = sigma * t * 1000.0;
      if (report && detail >= 1) {
        Oli_Write_Text(report, "%s╠ = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²", g_oli_line_prefix,
                       kPerp, dot, kPerp, kPar, sigma);
        if (r->force_input == WELD_FORCES_STRESSES && detail >= 2) {
          Oli_Write_Text(report, "  mit ");
          Joiner j{report};
          if (sp > kGiven) j.Add("╠╬\\%s╬r = %.1lf N/mm²", kPerp, sp);
          if (tp > kGiven) j.Add("Í╬\\%s╬r = %.1lf N/mm²", kPerp, tp);
          if (tq > kGiven) j.Add("Í╬\\%s╬r = %.1lf N/mm²", kPar, tq);
        }
        Oli_Write_Text(report, "\n");
        Oli_Write_Text(report, "%sBelastung F╬\\w,Ed╬r = ╠%sa = %.2lf kN/m\n", g_oli_line_prefix, dot,
                       r->f_w_ed / 1000.0);
      }
    }
  }
  int status = Weld_Butt_Resistance_Per_Length(r, report, detail);
  if (r->check && r->f_w_ed > kGiven) {
    if (status) {
      Error_Line(report, "F╬\\w,Rd╬r");
    } else if (r->f_w_rd < kGiven) {
      Not_Performed_Line(report, "F╬\\w,Rd╬r");
    } else {
      double u = Utilisation_Round(r->f_w_ed / r->f_w_rd);
      Force_Check_Line(report, r, r->f_w_ed, r->f_w_rd, u, u_label);
      Raise_U_Max(r, u);
    }
  }
  g->throat = throat;
  return status;
}

int Weld_Check(WeldRecord* r, OliDoc* report, int detail, int message_flag, const char* u_label) {
  if (JC_NEVER(!r)) return 1;
  Clear_Results(r);
  u_label = Text(u_label);
  if (!r->input_checked && Weld_Check_Input(r, report, message_flag, detail > 1)) {
    r->result_flags |= WELD_RESULT_FAILED;
    r->u_max = -1.0;
    Write_Summary(r, report, detail);
    return 1;
  }
  if (!(r->options & WELD_OPT_SUMMARY_ONLY)) {
    WeldGeometry* g = &r->geometry;
    bool heading = report && detail > 1;
    double indent = Oli_Para_Get_Left_Indent();
    int error = 0;
    bool known = true;
    double theta = g->angle;
    bool two = r->sides == WELD_SIDES_BOTH;
    if (g->kind == WELD_FILLET) {
      if (heading) Oli_Write_Text(report, "%s╬HTragfähigkeit einer Kehlnaht\n", g_oli_line_prefix);
      if (heading) Oli_Para_Set_Left_Indent(indent + kPlateIndent);
      bool both_faces = two && Oblique(theta);
      if (both_faces) Angle_Line(report, heading, theta);
      error = Weld_Check_Fillet(r, report, detail, u_label);
      if (!error && both_faces) {
        g->angle = 180.0 - theta;
        Angle_Line(report, heading, g->angle);
        error = Weld_Check_Fillet(r, report, detail, u_label);
        g->angle = theta;
      }
    } else if (g->kind == WELD_SLOT) {
      if (heading) Oli_Write_Text(report, "%s╬HTragfähigkeit einer Schlitznaht\n", g_oli_line_prefix);
      if (heading) Oli_Para_Set_Left_Indent(indent + kPlateIndent);
      error = Weld_Check_Fillet(r, report, detail, u_label);
    } else if (g->kind == WELD_BUTT) {
      if (heading)
        Oli_Write_Text(report, "%s╬HTragfähigkeit einer %sdurchgeschweißten Stumpfnaht\n", g_oli_line_prefix,
                       g->full_penetration ? "" : "nicht ");
      if (heading) Oli_Para_Set_Left_Indent(indent + kPlateIndent);
      bool partial_two = !g->full_penetration && two;
      g->angle = theta > 0.1 ? 180.0 - theta : theta;
      if (partial_two && Oblique(g->angle)) Angle_Line(report, heading, g->angle);
      error = Weld_Check_Butt(r, report, detail, u_label);
      g->angle = theta;
      if (!error && partial_two && Oblique(theta)) {
        Angle_Line(report, heading, theta);
        error = Weld_Check_Butt(r, report, detail, u_label);
      }
    } else if (g->kind == WELD_PLUG) {
      if (heading) Oli_Write_Text(report, "%s╬HTragfähigkeit von Lochschweißungen\n", g_oli_line_prefix);
      if (heading) Oli_Para_Set_Left_Indent(indent + kPlateIndent);
      error = Check_Plug(r, report, detail, u_label);
    } else {
      known = false;
    }
    g->angle = theta;
    if (heading) Oli_Para_Set_Left_Indent(indent);
    if (known && error) {
      r->result_flags |= WELD_RESULT_FAILED | WELD_RESULT_CALC_ERROR;
      r->u_max = -1.0;
      Write_Summary(r, report, detail);
      return 1;
    }
    if (g->kind == WELD_FILLET && r->filler_plate) Check_Filler_Plate(r, report, detail, heading);
  }
  Write_Summary(r, report, detail);
  return r->u_max < -0.1 ? 1 : 0;
}

// ===========================================================================
// The welded connection element

void Weld_Copy(const WeldRecord* source, WeldRecord* target) {
  if (!target || source == target) return;
  Weld_Init(target);
  if (!source) return;  // no record: refused, tests rely on it
  target->sides = source->sides;
  target->options = source->options;
  target->force_input = source->force_input;
  target->n_ed = source->n_ed;
  target->m_p_ed_Nm = source->m_p_ed_Nm;
  target->m_s_ed_Nm = source->m_s_ed_Nm;
  target->v_p_ed = source->v_p_ed;
  target->v_s_ed = source->v_s_ed;
  target->f_sigma = source->f_sigma;
  target->f_tau_perp = source->f_tau_perp;
  target->f_tau_par = source->f_tau_par;
  target->sigma_perp = source->sigma_perp;
  target->tau_perp = source->tau_perp;
  target->tau_par = source->tau_par;
  target->f_w_ed_given = source->f_w_ed_given;
  target->tau_w_ed_given = source->tau_w_ed_given;
  target->filler_plate = source->filler_plate;
  Weld_Copy_Geometry(&source->geometry, &target->geometry);
  Plate_Copy(&source->plate1, &target->plate1);
  Plate_Copy(&source->plate2, &target->plate2);
  target->spare_int = source->spare_int;
  target->filler_plate_thickness = source->filler_plate_thickness;
  target->spare_double = source->spare_double;
}

int Weld_Save_Connection(FILE* file, const WeldRecord* r) {
  if (!file || !r) return 1;  // no file or record: refused, tests rely on it
  if (std::fprintf(file, " %d\n", kConnectionVersion) < 0) return 1;
  if (Weld_Save(file, &r->geometry)) return 1;
  PlateRecord filler;
  Plate_Init(&filler);
  filler.thickness = r->filler_plate_thickness;
  if (Plate_Write(file, &r->plate1) || Plate_Write(file, &r->plate2) || Plate_Write(file, &filler)) return 1;
  if (std::fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %lf", r->options, r->force_input, r->n_ed, r->v_p_ed,
                   r->m_s_ed_Nm, r->v_s_ed, r->f_sigma, r->f_tau_perp, r->f_tau_par) < 0)
    return 1;
  if (std::fprintf(file, " %lf %lf %lf %lf %lf %d %d", r->sigma_perp, r->tau_perp, r->tau_par, r->f_w_ed_given,
                   r->tau_w_ed_given, r->sides, r->filler_plate) < 0)
    return 1;
  if (std::fprintf(file, " %lf %d %lf\n", r->m_p_ed_Nm, r->spare_int, r->spare_double) < 0) return 1;
  return 0;
}

int Weld_Load_Connection(FILE* file, WeldRecord* r) {
  if (!file || !r) return 1;  // no file or record: refused, tests rely on it
  int version = 0;
  if (!Read_Int(file, &version) || Version_Refused(version, kConnectionVersion)) return 1;
  if (Weld_Load(file, &r->geometry)) return 1;
  PlateRecord filler;
  Plate_Init(&filler);
  if (Plate_Read(file, &r->plate1) || Plate_Read(file, &r->plate2) || Plate_Read(file, &filler)) return 1;
  r->filler_plate_thickness = filler.thickness;
  if (!Read_Int(file, &r->options) || !Read_Int(file, &r->force_input) || !Read_Double(file, &r->n_ed) ||
      !Read_Double(file, &r->v_p_ed) || !Read_Double(file, &r->m_s_ed_Nm))
    return 1;
  if (version == 0) {
    // That place held the weld length.
    if (!Read_Double(file, &r->geometry.length)) return 1;
    r->v_s_ed = 0.0;
  } else if (!Read_Double(file, &r->v_s_ed)) {
    return 1;
  }
  if (!Read_Double(file, &r->f_sigma) || !Read_Double(file, &r->f_tau_perp) || !Read_Double(file, &r->f_tau_par) ||
      !Read_Double(file, &r->sigma_perp) || !Read_Double(file, &r->tau_perp) || !Read_Double(file, &r->tau_par) ||
      !Read_Double(file, &r->f_w_ed_given) || !Read_Double(file, &r->tau_w_ed_given))
    return 1;
  if (version >= 2) {
    if (!Read_Int(file, &r->sides)) return 1;
    // Versions 2 to 5 stored whether both welds share the forces.
    if (version <= 5) r->sides = r->sides == 0 ? WELD_SIDE_1 : WELD_SIDES_BOTH;
  } else {
    r->sides = WELD_SIDES_BOTH;
  }
  if (version >= 3) {
    if (!Read_Int(file, &r->filler_plate)) return 1;
  } else {
    r->filler_plate = r->filler_plate_thickness > 0.1 ? 1 : 0;
  }
  if (version >= 4 && !Read_Double(file, &r->m_p_ed_Nm)) return 1;
  if (version <= 4 && r->sides == WELD_SIDES_BOTH && r->force_input == WELD_FORCES_PER_LENGTH) {
    // Those files held the forces of one weld.
    r->f_sigma *= 2.0;
    r->f_tau_perp *= 2.0;
    r->f_tau_par *= 2.0;
    r->f_w_ed_given *= 2.0;
    if (!g_batch_mode)
      Msg_Show_Text_Box("*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***");
  }
  if (version >= 7 && (!Read_Int(file, &r->spare_int) || !Read_Double(file, &r->spare_double))) return 1;
  if (r->check && r->force_input == WELD_FORCES_SECTIONAL && r->sides > 0 && !(r->options & WELD_OPT_ECCENTRICITY) &&
      !g_batch_mode)
    Msg_Show_Text_Box("Einseitige Schweißnaht:\nZusatzspannungen aus Lastexzentrizität werden jetzt immer berücksichtigt");
  r->options |= WELD_OPT_ECCENTRICITY;
  return 0;
}

void Weld_Print_Connection(const WeldRecord* r, OliDoc* report, int detail) {
  if (!r || !report) return;  // no record or doc: nothing printed, tests rely on it
  const WeldGeometry* g = &r->geometry;
  double f_y = r->plate1.material.yield_strength > r->plate2.material.yield_strength
                   ? r->plate1.material.yield_strength
                   : r->plate2.material.yield_strength;
  int high_strength = Is_High_Strength_Steel(f_y);
  double indent = Oli_Para_Get_Left_Indent();
  Oli_Write_Text(report, "%s╬HVerbindungsmittel\n", g_oli_line_prefix);
  Oli_Para_Set_Left_Indent(indent + kPlateIndent);
  Weld_Print_Description(g, r->sides, r->filler_plate, high_strength, report, detail, WELD_PRINT_FULL);
  Oli_Para_Set_Left_Indent(indent);
  int flags = r->common_material ? PLATE_THICKNESS : PLATE_THICKNESS | PLATE_PRINT_BETA_W | PLATE_MATERIAL;
  if (Is_Slot_Or_Plug(g)) {
    Oli_Write_Text(report, "%s╬HAnschlussblech\n", g_oli_line_prefix);
    Oli_Para_Set_Left_Indent(indent + kPlateIndent);
    Oli_Write_Text(report, "%sBlech 1 mit ", g_oli_line_prefix);
    Plate_Print(&r->plate1, report, flags, detail, "");
  } else {
    Oli_Write_Text(report, "%s╬HAnschlussbleche\n", g_oli_line_prefix);
    Oli_Para_Set_Left_Indent(indent + kPlateIndent);
    Oli_Write_Text(report, "%sBlech 1 mit ", g_oli_line_prefix);
    Plate_Print(&r->plate1, report, flags, detail, "1");
    Oli_Write_Text(report, "%sBlech 2 mit ", g_oli_line_prefix);
    Plate_Print(&r->plate2, report, flags, detail, "2");
    if (g->kind == WELD_FILLET && r->filler_plate) {
      Oli_Write_Text(report, "%sFutterblech mit ", g_oli_line_prefix);
      Oli_Write_Text(report, "Dicke t╬\\p╬r = %.1lf mm\n", r->filler_plate_thickness);
    }
  }
  if (r->common_material) Material_Print_Steel_Parameters(&r->plate1.material, report, PLATE_PRINT_BETA_W, detail, "");
  Oli_Para_Set_Left_Indent(indent);
  if (!r->check) return;
  bool directional = (r->options & WELD_OPT_DIRECTIONAL) != 0;
  Oli_Write_Text(report, "%s╬HNachweise\n", g_oli_line_prefix);
  Oli_Para_Set_Left_Indent(indent + kPlateIndent);
  if (g->kind != WELD_PLUG)
    Oli_Write_Text(report, directional ? "%srichtungsbezogenes Verfahren\n" : "%svereinfachtes Verfahren\n",
                   g_oli_line_prefix);
  double inner = indent + 2.0 * kPlateIndent;
  if (r->force_input == WELD_FORCES_SECTIONAL) {
    auto given = [](double v) { return std::fabs(v) > kGiven; };
    if (Is_Slot_Or_Plug(g)) {
      Oli_Write_Text(report, "%sBemessungsschnittgrößen im Anschlussblech 1", g_oli_line_prefix);
      Oli_Write_Text(report, "\n");
      Oli_Para_Set_Left_Indent(inner);
      if (given(r->v_p_ed))
        Oli_Write_Text(report, "%sQuerkraft parallel zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n", g_oli_line_prefix,
                       kPar, r->v_p_ed / 1000.0);
      if (given(r->v_s_ed))
        Oli_Write_Text(report, "%sQuerkraft senkrecht zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n", g_oli_line_prefix,
                       kPerp, r->v_s_ed / 1000.0);
    } else {
      Oli_Write_Text(report, "%sBemessungsschnittgrößen im Anschlussblech 2", g_oli_line_prefix);
      Oli_Write_Text(report, "\n");
      Oli_Para_Set_Left_Indent(inner);
      if (given(r->n_ed)) Oli_Write_Text(report, "%sNormalkraft  N╬\\Ed╬r = %.2lf kN\n", g_oli_line_prefix, r->n_ed / 1000.0);
      if (given(r->m_p_ed_Nm))
        Oli_Write_Text(report, "%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n", g_oli_line_prefix, kPar,
                       r->m_p_ed_Nm / 1000.0);
      if (given(r->m_s_ed_Nm))
        Oli_Write_Text(report, "%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n", g_oli_line_prefix,
                       kPerp, r->m_s_ed_Nm / 1000.0);
      if (given(r->v_p_ed))
        Oli_Write_Text(report, "%sQuerkraft parallel zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n", g_oli_line_prefix, kPar,
                       r->v_p_ed / 1000.0);
      if (given(r->v_s_ed))
        Oli_Write_Text(report, "%sQuerkraft senkrecht zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n", g_oli_line_prefix, kPerp,
                       r->v_s_ed / 1000.0);
      if (r->sides > 0 && (given(r->n_ed) || given(r->m_p_ed_Nm))) {
        if (r->options & WELD_OPT_ECCENTRICITY)
          Oli_Write_Text(report,
                         "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer Belastung werden "
                         "berücksichtigt\n",
                         g_oli_line_prefix, r->sides == WELD_SIDE_1 ? "links" : "rechts");
        else
          Oli_Write_Text(report, "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n", g_oli_line_prefix,
                         r->sides == WELD_SIDE_1 ? "linke" : "rechte");
      }
    }
  } else if (r->force_input == WELD_FORCES_PER_LENGTH) {
    const char* per_weld = r->sides == WELD_SIDES_BOTH ? " (je Naht)" : "";
    bool totals = (g->kind == WELD_FILLET || g->kind == WELD_BUTT) && g->length > 0.1;
    double l_e = 0.0;
    if (g->length > kGiven)
      l_e = (g->kind == WELD_FILLET && !g->full_length) ? g->length - 2.0 * g->throat : g->length;
    if (!directional) {
      Oli_Write_Text(report, "%sBemessungskraft in der Schweißnaht", g_oli_line_prefix);
      Oli_Write_Text(report, "%s", per_weld);
      if (std::fabs(r->f_w_ed_given) > kGiven) {
        if (totals)
          Oli_Write_Text(report, "  F╬\\w,Ed╬r = %.2lf kN", r->f_w_ed_given * l_e / 1e6);
        else
          Oli_Write_Text(report, "  F╬\\w,Ed╬r = %.2lf kN/m", r->f_w_ed_given / 1000.0);
      }
      Oli_Write_Text(report, "\n");
    } else {
      Oli_Write_Text(report, "%sBemessungskräfte in der Schweißnaht", g_oli_line_prefix);
      Oli_Write_Text(report, "%s", per_weld);
      Oli_Write_Text(report, "\n");
      Oli_Para_Set_Left_Indent(inner);
      const struct {
        const char* text;
        const char* sym;
        const char* sub;
        double f;
      } forces[] = {
          {"senkrecht zur Schweißnahtebene", "╠", kPerp, r->f_sigma},
          {"senkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r", "Í", kPerp, r->f_tau_perp},
          {"parallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r", "Í", kPar, r->f_tau_par},
      };
      for (const auto& f : forces) {
        if (!(std::fabs(f.f) > kGiven)) continue;
        if (totals)
          Oli_Write_Text(report, "%s%s  F╬\\Ed╬r(%s╬\\%s╬r) = %.2lf kN\n", g_oli_line_prefix, f.text, f.sym, f.sub,
                         f.f * l_e / 1e6);
        else
          Oli_Write_Text(report, "%s%s  F╬\\Ed╬r(%s╬\\%s╬r) = %.2lf kN/m\n", g_oli_line_prefix, f.text, f.sym, f.sub,
                         f.f / 1000.0);
      }
    }
  } else {
    if (!directional) {
      if (r->tau_w_ed_given > kGiven) {
        Oli_Write_Text(report, "%sBemessungsspannung in der Schweißnaht", g_oli_line_prefix);
        Oli_Write_Text(report, "  ╠╬\\w,Ed╬r = %.1lf N/mm²\n", r->tau_w_ed_given);
      }
    } else {
      Oli_Write_Text(report, "%sBemessungsspannungen in der Schweißnaht", g_oli_line_prefix);
      Oli_Write_Text(report, "\n");
      Oli_Para_Set_Left_Indent(inner);
      if (r->sigma_perp > 0.0)
        Oli_Write_Text(report, "%ssenkrecht zur Schweißnahtebene  ╠╬\\%s,Ed╬r = %.1lf N/mm²\n", g_oli_line_prefix, kPerp,
                       r->sigma_perp);
      if (r->tau_perp > 0.0)
        Oli_Write_Text(report,
                       "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\%s,Ed╬r = %.1lf N/mm²\n",
                       g_oli_line_prefix, kPerp, r->tau_perp);
      if (r->tau_par > 0.0)
        Oli_Write_Text(report,
                       "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\%s,Ed╬r = %.1lf N/mm²\n",
                       g_oli_line_prefix, kPar, r->tau_par);
    }
  }
  Oli_Para_Set_Left_Indent(indent);
}

// ===========================================================================
// Description

void Weld_Print(const WeldGeometry* g, int sides, int filler_plate, int high_strength, OliDoc* report, int detail,
                int mode) {
  if (!g || !report) return;  // null doc: the caller computes without printing
  if (mode == WELD_PRINT_THROAT_FIRST && g->kind != WELD_FILLET) return;
  if ((mode == WELD_PRINT_COMPONENT || mode == WELD_PRINT_SHORT) && Is_Slot_Or_Plug(g)) return;
  Weld_Print_Description(g, sides, filler_plate, high_strength, report, detail, mode);
}

void Weld_Print_Description(const WeldGeometry* g, int sides, int filler_plate, int high_strength, OliDoc* report,
                            int detail, int mode) {
  if (!g || !report) return;  // null doc: the caller computes without printing
  bool throat_first = mode == WELD_PRINT_THROAT_FIRST;
  bool full_layout = mode == WELD_PRINT_FULL || mode == WELD_PRINT_COMPONENT;
  const char* arrangement = sides < 0 ? "" : sides == WELD_SIDES_BOTH ? ", beidseitig" : ", einseitig";
  const char* prefix = g_oli_line_prefix;
  if (throat_first) {
    Oli_Write_Text(report, "%s", prefix);
  } else if (g->kind == WELD_FILLET) {
    Oli_Write_Text(report, "%sKehlnaht", prefix);
    if (full_layout) Oli_Write_Text(report, "%s", arrangement);
  } else if (g->kind == WELD_SLOT) {
    Oli_Write_Text(report, "%sSchlitznaht", prefix);
    Oli_Write_Text(report, ", Schlitzdurchmesser d = %.1lf mm", g->opening_diameter);
    if (g->opening_length > kGiven) Oli_Write_Text(report, ", Schlitzlänge l = %.1lf mm", g->opening_length);
  } else if (g->kind == WELD_BUTT) {
    Oli_Write_Text(report, "%sStumpfnaht (", prefix);
    if (!g->full_penetration) Oli_Write_Text(report, "nicht ");
    Oli_Write_Text(report, "durchgeschweißt");
    if (!g->full_penetration) {
      if (full_layout) Oli_Write_Text(report, "%s", arrangement);
      Oli_Write_Text(report, ", Nahtdicke a = %.1lf mm", g->throat);
    }
    Oli_Write_Text(report, ")");
  } else if (g->kind == WELD_PLUG) {
    Oli_Write_Text(report, "%sLochschweißung", prefix);
    Oli_Write_Text(report, ", Lochdurchmesser d = %.1lf mm", g->opening_diameter);
    if (g->opening_length > kGiven) Oli_Write_Text(report, ", Lochlänge l = %.1lf mm", g->opening_length);
  }
  const char* sep = throat_first ? "" : ", ";
  if (g->kind == WELD_PLUG) {
    Oli_Write_Text(report, "%sDicke der Lochschweißung a = %.1lf mm\n", sep, g->throat);
    return;
  }
  if (g->kind == WELD_FILLET || g->kind == WELD_SLOT) {
    Oli_Write_Text(report, "%s%sNahtdicke a = %.1lf mm", sep,
                   g->kind == WELD_FILLET && g->penetration > 0.1 ? "wirks. " : "", g->throat);
    if (g->kind == WELD_SLOT) {
      Oli_Write_Text(report, "\n");
      return;
    }
  }
  bool length_printed = false;
  if (g->length > 0.1) {
    Oli_Write_Text(report, ", Nahtlänge l╬\\w╬r = %.1lf mm", g->length);
    if (g->kind == WELD_FILLET && g->full_length) Oli_Write_Text(report, " (voll ausgeführt)");
    length_printed = true;
  }
  if (g->angle < 0.1) {
    Oli_Write_Text(report, ", Stoß");
  } else if (std::fabs(g->angle - 90.0) > 0.1) {
    bool break_line = length_printed && ((g->kind == WELD_FILLET && g->full_length) || Is_Partial_Butt(g));
    if (break_line)
      Oli_Write_Text(report, ",\n%s", prefix);
    else
      Oli_Write_Text(report, ", ");
    Oli_Write_Text(report, "Öffnungswinkel ┌ = %.0lf°", g->angle);
    if (full_layout && sides == WELD_SIDES_BOTH) Oli_Write_Text(report, " / %.0lf°", 180.0 - g->angle);
  }
  Oli_Write_Text(report, "\n");
  if (g->kind == WELD_FILLET && g->penetration > 0.1 && !filler_plate) {
    double e = g->penetration;
    double a1 = g->throat - e * std::cos(Rad(g->angle / 2.0));
    double a2 = g->throat - e * std::cos(Rad((180.0 - g->angle) / 2.0));
    bool right_angle = std::fabs(g->angle - 90.0) <= 0.1;
    Oli_Write_Text(report, "%sEinbrandtiefe e = %.1lf mm  ê  Nahtdicke im Kontaktpunkt", prefix, e);
    if (right_angle || sides == WELD_SIDES_BOTH || sides == WELD_SIDE_1) Oli_Write_Text(report, " a' = %.1lf mm", a1);
    if (!right_angle && sides == WELD_SIDES_BOTH) {
      Oli_Write_Text(report, " (links), ");
      Oli_Write_Text(report, " a'' = %.1lf mm", a2);
      Oli_Write_Text(report, " (rechts)");
    } else if (!right_angle && sides == WELD_SIDE_2) {
      Oli_Write_Text(report, " a'' = %.1lf mm", a2);
    }
    Oli_Write_Text(report, "\n");
  }
  if ((g->kind == WELD_FILLET || g->kind == WELD_BUTT) && high_strength && g->filler_metal) {
    Oli_Write_Text(report, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", prefix);
    if (!g->filler_user) {
      Oli_Write_Text(report, " %s", Weld_Filler_Metal_Name(g->filler_class));
      if (detail == 0) {
        Oli_Write_Text(report, "\n");
        return;
      }
    }
    Oli_Write_Text(report, ": ");
    Oli_Write_Text(report, "Zugfestigkeit");
    Oli_Write_Text(report, " f╬\\u,FM╬r = %.1lf N/mm²",
                   Weld_Filler_Metal_Strength(g->filler_user, g->filler_class, g->filler_strength));
    Oli_Write_Text(report, "\n");
  }
}
