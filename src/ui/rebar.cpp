// Reinforcing-bar helpers and the bar-area calculator sheet.

#include "ui/rebar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/constants.h"
#include "core/numeric.h"
#include "platform/kvrowin.h"
#include "ui/ui_world.h"

const double g_rebar_diameters[REBAR_DIAMETERS] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                   0.016, 0.020, 0.025, 0.028, 0.032};

namespace {

using jc::kPi;
constexpr int kMaxBars = 10000;

double Rounded(double v) { return Round_To_Decimals(v, 6); }

// The bar counts of the sheet and where it was left; Rebar_Sheet_Reset
// makes them fresh.
struct RebarSheetState {
  double counts[REBAR_SHEET_ROWS] = {};
  int cx = -1, cy = -1;
};
RebarSheetState s_rebar;

const char* const kLabels[REBAR_SHEET_ROWS] = {"î  6 =", "î  8 =", "î 10 =", "î 12 =", "î 14 =",
                                               "î 16 =", "î 20 =", "î 25 =", "î 28 ="};

void Show_Area(int x, int y, double area) {
  char text[32];
  std::snprintf(text, sizeof text, "%6.2f cm²", area * 10000);
  Px_Erase_Text_Field(x, y, 11);
  Px_Text_State(x, y, text, 0, 1);
}

}  // namespace

double Rebar_Next_Smaller_Diameter(double d) {
  for (int i = REBAR_DIAMETERS - 1; i >= 0; --i)
    if (g_rebar_diameters[i] < d - 1e-9) return g_rebar_diameters[i];
  return -1.0;
}

double Rebar_Axis_Distance(double a, double b, int layers, double d) {
  return layers <= 1 ? a + b + d / 2 : a + b + d;
}

int Rebar_Count_For_Area(double area, double d) { return int(std::ceil(area * 4 / kPi / (d * d))); }

int Rebar_Count_For_Area_Rest(double area, double d, int k, double area0) {
  return int(std::ceil((area - area0) * 4 / kPi / (d * d * std::abs(k))));
}

double Rebar_Spacing_For_Area(double area, double d) {
  if (std::fabs(area) < 1e-8) return 0;
  double s = 100 * (kPi / 4) * d * d / area;
  double whole = std::floor(s);
  return s - whole > 0.4999 ? 0.01 * (whole + 0.5) : 0.01 * whole;
}

int Rebar_Diameter_Index_For_Area(double area, int n, int m) {
  for (int i = 0; i < REBAR_DIAMETERS; ++i)
    if (Round_To_Decimals(m * Rebar_Area(n, g_rebar_diameters[i]) - area, 6) >= 0) return i;
  return -1;
}

int Rebar_Count_And_Diameter(double area, int start_count, int first, int last, int m, int* n, int* index) {
  first = std::max(first, 0);
  last = std::min(last, REBAR_DIAMETERS - 1);
  if (m < 1 || !std::isfinite(area) || area <= 0 || first > last) return 0;
  for (int count = std::max(start_count, 1); count <= kMaxBars; ++count)
    for (int i = first; i <= last; ++i)
      if (area <= m * Rebar_Area(count, g_rebar_diameters[i])) {
        if (n) *n = count;
        if (index) *index = i;
        return 1;
      }
  return 0;
}

double Rebar_Area(int n, double d) { return Rounded(n * kPi / 4 * d * d); }

double Rebar_Bundle_Area(int n, int k, double d) {
  double e = d * std::sqrt(std::max(k, 0));
  return std::max(0.0, n * kPi / 4 * e * e);
}

double Rebar_Area_Per_Spacing(double s, double d) {
  if (std::fabs(s) < 1e-8) return 0;
  return Rounded(kPi / 4 * d * d / s);
}

int Rebar_Count_For_Length(double length, double spacing) { return std::max(2, int(length / spacing + 1)); }

int Rebar_Count_In_Width(double width, double edge, double gap, double d) {
  double room = width - d - 2 * edge;
  if (d + gap > room) return 0;
  return int(room / (d + gap));
}

double Rebar_Circle_Spacing(int n, double r) { return n < 1 ? 1e100 : 2 * r * std::sin(kPi / n); }

double Rebar_Line_Spacing(int n, double length) { return n < 2 ? 1e100 : length / (n - 1); }

// A count that fits exactly (six bars at the spacing of the radius) must not
// lose a bar to the rounding of asin.
int Rebar_Count_On_Circle(double s, double r) { return int(kPi / std::asin(s / (2 * r)) + 1e-9); }

double* Rebar_Sheet_Counts(void) { return s_rebar.counts; }

void Rebar_Sheet_Reset(void) { s_rebar = RebarSheetState(); }

double Rebar_Area_Dialog(void) {
  if (s_rebar.cx < 0) {
    s_rebar.cx = NPIXEL_X / 2;
    s_rebar.cy = NPIXEL_Y / 2;
  }
  int x0 = s_rebar.cx - 109, y0 = s_rebar.cy - 165, x1 = s_rebar.cx + 108, y1 = s_rebar.cy + 164;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  s_rebar.cx = x0 + 109;
  s_rebar.cy = y0 + 165;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Bew.fläche Stabstahl", 29, 1);
  for (int i = 0; i < REBAR_SHEET_ROWS; ++i) {
    int field = Add_Float_to_PS(x0 + 13, y0 + 42 + 25 * i, 2, "%2.0f", 1, 10, &s_rebar.counts[i]);
    Add_SingleStep_to_Float(field, 1.0);
  }
  int cancel = Add_Single_Button_to_PS(x0 + 12, y0 + 301, SYMBOLIC_BREAK_RASTER, 1);
  Set_Comment_to_Button_PS(cancel, "abbrechen");
  int ok = Add_Single_Button_to_PS(x0 + 179, y0 + 302, SYMBOLIC_OK_RASTER, 2);
  Set_Comment_to_Button_PS(ok, "übernehmen");
  msStCu(x0 + 12 + 16, y0 + 301 + 11);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  int buffered = pxBuff(-1);
  Activate_Prop_Sheet();
  pxBuff(buffered);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  double result = -1.0;
  while (true) {
    int sx = x0 + dx, sy = y0 + dy;
    for (int i = 0; i < REBAR_SHEET_ROWS; ++i) Draw_Funny_Text_to_PS(sx + 68, sy + 54 + 25 * i, kLabels[i], 0, 2);
    Draw_Funny_Line_to_PS(4, sx + 80, sy + 264, sx + 203, sy + 264);
    Draw_Funny_Text_to_PS(sx + 91, sy + 283, "▓ =", 0, 2);
    double total = 0;
    for (int i = 0; i < REBAR_SHEET_ROWS; ++i) {
      // Whole bars only: 2.7 is two bars; a negative count adds nothing.
      double bars = std::isfinite(s_rebar.counts[i]) ? std::max(0.0, std::trunc(s_rebar.counts[i])) : 0.0;
      double area = Rounded(g_rebar_diameters[i] * g_rebar_diameters[i] * bars * kPi / 4);
      total += area;
      Show_Area(sx + 123, sy + 54 + 25 * i, area);
    }
    Show_Area(sx + 123, sy + 283, total);
    int code = Edit_Prop_Sheet();
    if (code == 1) break;
    if (code == 2) {
      result = total;
      break;
    }
  }
  s_rebar.cx += dx;
  s_rebar.cy += dy;
  Undefine_Prop_Sheet();
  return result;
}
