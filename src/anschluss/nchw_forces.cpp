#include "anschluss/nchw_forces.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "anschluss/nchw_webpanel.h"
#include "core/constants.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

namespace {

using jc::kTol;
using jc::kDegree;
constexpr double kN = 0.001;
constexpr double kSmallCos = 1e-9;

// A force and the formula it was obtained by.
struct Force {
  bool listed = false;
  double value = 0.0;
  std::string formula;
};

Force Of(double value, std::string formula) { return Force{true, value, std::move(formula)}; }

std::string Divided(const char* base, int divisor) {
  std::string f = base;
  if (divisor > 1) f += "/" + std::to_string(divisor);
  return f;
}

double Over(double value, double divisor) { return std::fabs(divisor) > kSmallCos ? value / divisor : 0.0; }

}  // namespace

double Nchw_Flange_Forces(int n, int load_case, const ConnectionModel* m, int side, const CombinationResults* cr,
                          OliDoc* doc, int detail) {
  // Null or a side out of range answers 0 by contract (the header's).
  if (!m || !cr || side < 0 || side > 1) return 0.0;
  const ConnectionSide& s = m->side[side];
  const SideResults& r = cr->side[side];
  const SideMemberBlock& b = r.member;
  const bool welded = s.side_kind == SIDE_WELDED;
  const bool end_plate = s.side_kind == SIDE_END_PLATE;
  const double alpha_b = b.beam_inclined ? b.beam_angle * kDegree : 0.0;
  const double alpha_v = b.haunch ? b.haunch_angle * kDegree : alpha_b;
  const bool haunched = std::fabs(alpha_v - alpha_b) > kTol;
  const std::string dot = g_oli_mult_dot;
  // The flange forces with the inner lever arm, for bolted sides.
  auto tension = [&] { return Nchw_Tension_Flange_Force(m, side, &r, nullptr, 0); };
  auto compression = [&] { return Nchw_Compression_Flange_Force(m, side, &r, nullptr, 0); };
  const int per_row = s.bolts_per_row > 1 ? s.bolts_per_row : 1;

  auto along_flange = [&](double sign, bool tension_flange) {
    const char* sym = tension_flange ? (sign < 0 ? " = -N'╬\\b,t╬r" : " = N'╬\\b,t╬r")
                                     : (sign < 0 ? " = -N'╬\\b,c╬r" : " = N'╬\\b,c╬r");
    const double f = tension_flange ? tension() : compression();
    std::string formula = sym;
    if (std::fabs(alpha_v) > kTol) formula += "/cos(║╬\\v╬r)";
    return Of(sign * Over(f, std::cos(alpha_v)), formula);
  };
  auto plate_with_layer = [&] {
    if (!welded) return Of(compression(), " = N'╬\\b,c╬r");
    return Of(std::cos(alpha_v) * r.N_bc, haunched ? " = N╬\\b,c╬r" + dot + "cos(║╬\\v╬r)" : " = N╬\\b,c╬r");
  };

  Force F;
  switch (n) {
    case 1:
      if (load_case == 0)
        F = Of(std::fabs(Nchw_Column_Web_Shear_Force(m, side, cr->side, nullptr, 0)), " = |V╬\\c,w,Ed╬r|");
      break;
    case 2:
      if (load_case == 0) F = welded ? Of(r.N_bc, " = N╬\\b,c╬r") : Of(compression(), " = N'╬\\b,c╬r");
      if (load_case == 1) F = welded ? Of(-r.N_bt, " = -N╬\\b,t╬r") : Of(-tension(), " = -N'╬\\b,t╬r");
      break;
    case 3:
    case 4:
    case 5:
      if (load_case == 0) F = welded ? Of(r.N_bt, " = N╬\\b,t╬r") : Of(tension(), " = N'╬\\b,t╬r");
      break;
    case 6:
    case 8:
    case 10:
      if (load_case == 0) F = Of(tension(), " = N'╬\\b,t╬r");
      break;
    case 7:
      if (load_case == 0) F = welded ? Of(r.N_bc, " = N╬\\b,c╬r") : along_flange(1.0, false);
      if (load_case == 1) F = Of(std::fabs(r.V_d), " = |V╬\\d╬r|");
      if (load_case == 2) F = welded ? Of(-r.N_bt, " = -N╬\\b,t╬r") : along_flange(-1.0, true);
      break;
    case 9:
      if (load_case == 0) F = Of(r.N_bt, " = N╬\\b,t╬r");
      if (load_case == 1) F = Of(r.N_bc, " = N╬\\b,c╬r");
      break;
    case 11:
    case 12:
      if (load_case == 0) {
        const int rows = end_plate && s.bolt_rows > 1 ? s.bolt_rows : 1;
        F = Of(std::fabs(r.V_d) / rows, Divided(" = |V╬\\d╬r|", rows));
      } else if (load_case == 1) {
        F = end_plate ? Of(std::fabs(r.V_d), " = |V╬\\d╬r|")
                      : Of(std::fabs(r.N_bt) / per_row, Divided(" = |N╬\\b,t╬r|", per_row));
      } else if (load_case == 2) {
        F = Of(std::fabs(r.N_bc) / per_row, Divided(" = |N╬\\b,c╬r|", per_row));
      }
      break;
    case 15:
      F = plate_with_layer();
      break;
    case 19:
      if (load_case == 0) F = Of(std::fabs(r.V_d), " = |V╬\\d╬r|");
      if (load_case == 1) F = Of(r.N_bt, " = N╬\\b,t╬r");
      if (load_case == 2) F = Of(r.N_bc, " = N╬\\b,c╬r");
      break;
    case 20:
      if (load_case == 0) F = plate_with_layer();
      if (load_case == 1) {
        // The deviation force where the haunch flange meets the beam.
        const double t = std::tan(alpha_v - alpha_b);
        const double value = r.turned ? -tension() * t : compression() * t;
        const double shown = std::fabs(value) > 0.0 ? value : 0.0;
        if (doc && detail >= 1) {
          Oli_Write_Text(doc, "F╬\\%sEd╬r = ", "");
          if (detail >= 2 && haunched)
            Oli_Write_Text(doc, r.turned ? "N'╬\\b,t╬r%stan(ú║╬\\v╬r) = " : "N'╬\\b,c╬r%stan(ú║╬\\v╬r) = ",
                           g_oli_mult_dot);
          Oli_Write_Text(doc, "%.2lf kN", shown * kN);
        }
        return shown;
      }
      break;
    default:
      break;
  }
  if (!F.listed) return 0.0;
  if (!std::isfinite(F.value)) F.value = 0.0;
  if (doc && detail >= 1) {
    Oli_Write_Text(doc, "F╬\\%sEd╬r", "");
    if (detail >= 2) Oli_Write_Text(doc, "%s", F.formula.c_str());
    Oli_Write_Text(doc, " = %.2lf kN", F.value * kN);
  }
  return F.value;
}
