// Colour records, lightness in the HSL model, the plot palette and pen roles.

#include "oli/olicolor.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/textline.h"
#include "core/ulmo.h"
#include "oli/olistate.h"
#include "oli/uoliplot.h"
#include "platform/kvrowin.h"

PlotPaletteSlot g_plot_palette[PLOT_PALETTE_SLOTS];
int g_plot_pen_roles[PLOT_PEN_ROLES];
[[maybe_unused]] const bool kStateRegistered = Oli_Register(g_plot_palette) && Oli_Register(g_plot_pen_roles);


namespace {

constexpr double kByteToUnit = 0.00392156862745098;  // 1 / 255

int Clamp_Byte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Rounds half away from zero and keeps the result a colour component.
int Component_To_Byte(double v) {
  const double scaled = v * 255.0;
  const double rounded = scaled >= 0.0 ? std::floor(scaled + 0.5) : std::ceil(scaled - 0.5);
  if (rounded <= 0.0) return 0;
  if (rounded >= 255.0) return 255;
  return static_cast<int>(rounded);
}

// The last colour adjusted: drawings set the same colour line after line.
struct AdjustedColor {
  int r = -1, g = -1, b = -1;
  uint64_t percent_bits = 0;
  int out_r = 0, out_g = 0, out_b = 0;
};
thread_local AdjustedColor t_last_adjusted;

void Adjusted(int r, int g, int b, double percent, int* out_r, int* out_g, int* out_b) {
  AdjustedColor& last = t_last_adjusted;
  uint64_t bits;
  std::memcpy(&bits, &percent, sizeof bits);
  if (last.r != r || last.g != g || last.b != b || last.percent_bits != bits) {
    Color_Adjust_Lightness(r, g, b, percent, &last.out_r, &last.out_g, &last.out_b);
    last.r = r, last.g = g, last.b = b, last.percent_bits = bits;
  }
  *out_r = last.out_r, *out_g = last.out_g, *out_b = last.out_b;
}

// "50 r g b" of the line colour or "51 r g b" of the fill colour.
void Write_Color_Into(TextLine* line, const char* record, int r, int g, int b, double percent) {
  if (!g_oli_graphic.color_records) return;
  int ar, ag, ab;
  Adjusted(r, g, b, percent, &ar, &ag, &ab);
  line->Piece(record, 3).Int(ar).Char(' ').Int(ag).Char(' ').Int(ab).Char('\n');
}

void Write_Line_Color_Into(TextLine* line) {
  const OliGraphicState& s = g_oli_graphic;
  Write_Color_Into(line, "50 ", s.line_r, s.line_g, s.line_b, s.line_lightness);
}

int Write_Line_Color() {
  if (!g_oli_graphic.color_records) return 0;
  {
    TextLine line(g_oli_graphic.stream);
    Write_Line_Color_Into(&line);
  }
  return Oli_Graphic_Status();
}

int Write_Fill_Color() {
  const OliGraphicState& s = g_oli_graphic;
  if (!s.color_records) return 0;
  {
    TextLine line(s.stream);
    Write_Color_Into(&line, "51 ", s.fill_r, s.fill_g, s.fill_b, s.fill_lightness);
  }
  return Oli_Graphic_Status();
}

constexpr PlotPaletteSlot kPresetSlots[21] = {
    {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},   {125, 125, 255},
    {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},      {30, 150, 30},   {255, 255, 100},
    {255, 255, 50},  {128, 64, 0},    {128, 128, 0},   {224, 224, 224}, {72, 69, 126},   {233, 233, 233},
    {250, 250, 250}, {165, 75, 165},  {171, 12, 36},
};

int Nearest_Adjusted(int packed, double percent) {
  int r, g, b;
  Color_Unpack_Rgb(packed, &r, &g, &b);
  Color_Adjust_Lightness(r, g, b, percent, &r, &g, &b);
  return Nearest_RGB_Color(r, g, b);
}

bool Slot_Usable(int slot) {
  if (slot < 0 || slot >= PLOT_PALETTE_SLOTS) return false;
  const PlotPaletteSlot& s = g_plot_palette[slot];
  return s.r >= 0 && s.g >= 0 && s.b >= 0;
}

}  // namespace

int Color_Pack_Rgb(int r, int g, int b) { return Clamp_Byte(r) | Clamp_Byte(g) << 8 | Clamp_Byte(b) << 16; }

void Color_Unpack_Rgb(int packed, int* r, int* g, int* b) {
  if (r) *r = packed & 0xFF;
  if (g) *g = (packed >> 8) & 0xFF;
  if (b) *b = (packed >> 16) & 0xFF;
}

void Color_Adjust_Lightness(int r, int g, int b, double percent, int* out_r, int* out_g, int* out_b) {
  const double R = r * kByteToUnit, G = g * kByteToUnit, B = b * kByteToUnit;
  const double mx = std::fmax(R, std::fmax(G, B));
  const double mn = std::fmin(R, std::fmin(G, B));
  const double L = (mx + mn) / 2;

  double H = 0.0, S = 0.0;
  const double delta = mx - mn;
  if (L > 0.0 && delta != 0.0) {
    S = mx + mn <= 1.0 ? delta / (mx + mn) : delta / (2.0 - mx - mn);
    const double rr = (mx - R) / delta, gg = (mx - G) / delta, bb = (mx - B) / delta;
    double sixths;
    if (R == mx)
      sixths = G == mn ? 5.0 + bb : 1.0 - gg;
    else if (G == mx)
      sixths = B == mn ? 1.0 + rr : 3.0 - bb;
    else
      sixths = R == mn ? 3.0 + gg : 5.0 - rr;
    H = sixths / 6.0;
  }

  const double L2 = L * (1.0 + percent * 0.01);
  const double v = L2 <= 0.5 ? L2 * (1.0 + S) : L2 + S - L2 * S;
  double cr = 0.0, cg = 0.0, cb = 0.0;
  if (v > 0.0) {
    const double m = 2.0 * L2 - v;
    // A hue of one full turn is red again (hue 0).
    double h6 = 6.0 * H;
    if (h6 >= 6.0) h6 -= 6.0;
    const int k = static_cast<int>(h6);
    const double f = h6 - k;
    const double q = v * ((v - m) / v) * f;
    switch (k) {
      case 0: cr = v, cg = m + q, cb = m; break;
      case 1: cr = v - q, cg = v, cb = m; break;
      case 2: cr = m, cg = v, cb = m + q; break;
      case 3: cr = m, cg = v - q, cb = v; break;
      case 4: cr = m + q, cg = m, cb = v; break;
      default: cr = v, cg = m, cb = v - q; break;
    }
  }
  if (out_r) *out_r = Component_To_Byte(cr);
  if (out_g) *out_g = Component_To_Byte(cg);
  if (out_b) *out_b = Component_To_Byte(cb);
}

int Color_Lighten(int packed, double percent) { return Nearest_Adjusted(packed, percent); }
int Color_Darken(int packed, double percent) { return Nearest_Adjusted(packed, -percent); }

int Oli_Set_Line_Color(int packed) {
  int r, g, b;
  Color_Unpack_Rgb(packed, &r, &g, &b);
  return Oli_Set_Line_Color_Rgb(r, g, b);
}

int Oli_Set_Line_Color_Rgb(int r, int g, int b) {
  g_oli_graphic.line_r = r;
  g_oli_graphic.line_g = g;
  g_oli_graphic.line_b = b;
  return Write_Line_Color();
}

int Oli_Set_Line_Lightness(double percent) {
  g_oli_graphic.line_lightness = percent;
  return Write_Line_Color();
}

int Oli_Set_Fill_Color(int packed) {
  int r, g, b;
  Color_Unpack_Rgb(packed, &r, &g, &b);
  return Oli_Set_Fill_Color_Rgb(r, g, b);
}

int Oli_Set_Fill_Color_Rgb(int r, int g, int b) {
  g_oli_graphic.fill_r = r;
  g_oli_graphic.fill_g = g;
  g_oli_graphic.fill_b = b;
  return Write_Fill_Color();
}

int Oli_Set_Fill_Lightness(double percent) {
  g_oli_graphic.fill_lightness = percent;
  return Write_Fill_Color();
}

int Oli_Open_Style_Bracket(void) {
  if (g_oli_graphic.color_records) Print_To_File(g_oli_graphic.stream, "61\n");
  return Oli_Graphic_Status();
}

int Oli_Mark_Style_Fill_Part(void) {
  if (g_oli_graphic.color_records) Print_To_File(g_oli_graphic.stream, "59\n");
  return Oli_Graphic_Status();
}

int Oli_Close_Style_Bracket(void) {
  if (g_oli_graphic.color_records) Print_To_File(g_oli_graphic.stream, "60\n");
  return Oli_Graphic_Status();
}

int Oli_Write_Style_Bracket(int value, int pattern) {
  OliGraphicState& g = g_oli_graphic;
  if (!g.color_records) return 0;
  g.style_value = value;
  if (!g.filling_enabled) {
    Print_To_File(g.stream, "20 0\n");
    return Oli_Graphic_Status();
  }
  Print_To_File(g.stream, "61\n");
  Print_To_File(g.stream, "62 %d\n", value);
  Print_To_File(g.stream, "59\n");
  Oli_Set_Fill_Pattern(pattern);
  Print_To_File(g.stream, "60\n");
  return Oli_Graphic_Status();
}

void Plot_Reset_Palette(void) {
  for (int i = 0; i < 21; ++i) g_plot_palette[i] = kPresetSlots[i];
  for (int i = 21; i <= 28; ++i) g_plot_palette[i] = {-1, -1, -1};
  for (int k = 0; k <= 17; ++k) g_plot_pen_roles[k] = 20 - k;
  static constexpr int kLaterRoles[10] = {13, 1, 2, 1, 0, 0, 59, 26, 43, 34};
  for (int k = 18; k < PLOT_PEN_ROLES; ++k) g_plot_pen_roles[k] = kLaterRoles[k - 18];
}

void Plot_Set_Pen_Role_Pair(int a, int b) {
  g_plot_pen_roles[19] = a;
  g_plot_pen_roles[23] = b;
}

int Plot_Get_Palette_Color(int slot, int* r, int* g, int* b) {
  const bool ok = Slot_Usable(slot);
  const PlotPaletteSlot c = ok ? g_plot_palette[slot] : PlotPaletteSlot{0, 0, 0};
  if (r) *r = c.r;
  if (g) *g = c.g;
  if (b) *b = c.b;
  return ok ? 0 : 1;
}

int Plot_Use_Palette_Color(int slot) {
  if (!Slot_Usable(slot)) return 0;
  const PlotPaletteSlot& c = g_plot_palette[slot];
  return Oli_Set_Line_Color_Rgb(c.r, c.g, c.b);
}

void Plot_Use_Palette_Color_Into(TextLine* line, int slot) {
  if (!Slot_Usable(slot)) return;
  const PlotPaletteSlot& c = g_plot_palette[slot];
  g_oli_graphic.line_r = c.r;
  g_oli_graphic.line_g = c.g;
  g_oli_graphic.line_b = c.b;
  Write_Line_Color_Into(line);
}
