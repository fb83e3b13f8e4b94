// The load situation of a bracket side: the loaded profile resting on the
// bracket beam, the F_Ed and H_Ed arrows and the dimensions of the lever arm,
// the load height and the bearing length. Only the viewer's bracket view sets
// the bracket flag; elsewhere this pass draws nothing.

#include <cmath>

#include "core/pixel_shapes.h"
#include "core/screen_style.h"
#include "detail/pixprofile.h"
#include "detail/sketch_marks.h"
#include "platform/kvrowin.h"

namespace {

// The label byte the raster font shows as a delta, followed by the name.
constexpr char kA[] = "\xA3" "a";
constexpr char kH[] = "\xA3" "h";

void Loaded_Profile(const SketchFrame& f, const SketchSide& sd, int x_P, int y_P) {
  ProfileRecord* p = g_sketch.profile[sd.k];
  const double h = p->h;
  const int x_A = x_P - sd.dir * Sk_R(f.SC * h * sd.sin_b), y_A = y_P - Sk_R(f.SC * h * sd.cos_b);
  if (f.measuring) return Sk_Line(f, x_A, y_A, x_P, y_P);
  PixProfileSketch k;
  Pix_Clear_Profile_Sketch(&k);
  k.x1 = k.x2 = x_A, k.y1 = k.y2 = y_A;
  k.scale = f.SC;
  k.fill_colour = f.body;
  k.outline_thickness = 1;
  k.outline_colour = f.black;
  k.profile = p;
  if (g_sketch.plate[sd.k]) k.stiffener_option = 1, k.stiffener = g_sketch.plate[sd.k];
  // Turned as the beam is drawn: a stored angle does not tilt it on a level beam.
  k.rotation = sd.dir * sd.alpha_b / SK_DEGREE;
  Pix_Draw_Profile_Sketch(&k, PIX_PROFILE_LEG_NUMBERS);
}

void Arrows(const SketchFrame& f, const SketchSide& sd, int x_P, int y_P, double L_mm, bool labels) {
  const double L = f.SC * L_mm;
  if (f.measuring) return Sk_Line(f, x_P, y_P - Sk_R(f.SC * g_sketch.h[sd.k]) - Sk_R(L), x_P, y_P);
  pxFgc(g_screen_style.red_177);
  if (labels)
    Px_Force_Arrow(x_P, y_P - Sk_R(f.SC * g_sketch.h[sd.k]), Sk_R(L), sd.dir > 0 ? 1 : 0, "HEd",
                   sd.dir * sd.alpha_b);
  const int x_F = x_P - sd.dir * Sk_R(L * sd.sin_b), y_F = y_P - Sk_R(L * sd.cos_b);
  Px_Force_Arrow(x_F, y_F, Sk_R(L), 1, labels ? "FEd" : nullptr, sd.dir * sd.alpha_b + SK_PI / 2);
}

void Bearing(const SketchFrame& f, const SketchSide& sd, int x_P, int y_P) {
  const double SC = f.SC, s_s = g_sketch.s_s[sd.k];
  const int dir = sd.dir, s = Sk_R(10 * sd.sin_b), c = Sk_R(10 * sd.cos_b);
  const int x_S = x_P - dir * Sk_R(SC * 0.5 * s_s * sd.cos_b), y_S = y_P + Sk_R(SC * 0.5 * s_s * sd.sin_b);
  const int xq = x_S - 3 * dir * s, yq = y_S + 3 * c;
  const int xe = xq + dir * Sk_R(SC * s_s * sd.cos_b), ye = yq - Sk_R(SC * s_s * sd.sin_b);
  Sk_Tick(f, xq - s, yq - c, xq + s, yq + c);
  Sk_Tick(f, xe - s, ye - c, xe + s, ye + c);
  Sk_Dim(f, xq, yq, xe, ye, "ss", 0);
}

}  // namespace

void Sketch_Draw_Bracket_Loads(const SketchFrame& f, const SketchSide& sd) {
  if (!f.bracket) return;
  const double SC = f.SC, a = g_sketch.a[sd.k], h = g_sketch.h[sd.k];
  const int dir = sd.dir, y_r = sd.y_r;
  const int x_b = sd.x_j + (sd.kind == SIDE_END_PLATE ? dir * Sk_R(SC * sd.t_p) : 0);
  const int x_P = x_b + dir * Sk_R(SC * a), y_P = y_r - Sk_R(SC * a * sd.tan_b);
  const bool profile = g_sketch.profile[sd.k] != nullptr;
  if (profile) Loaded_Profile(f, sd, x_P, y_P);
  const double L_mm = 0.3 * (profile ? g_sketch.profile[sd.k]->h : sd.h_b);
  if (g_sketch.v == 0 || !profile) Arrows(f, sd, x_P, y_P, L_mm, g_sketch.v == 0);
  Sk_Tick(f, x_b, y_r - 40, x_b, y_r - 20);
  Sk_Tick(f, x_P, y_r - 40, x_P, y_r - 20);
  Sk_Dim(f, x_b, y_r - 30, x_P, y_r - 30, kA, 0);
  if (h > 0.1) {
    const int x_h = x_b + dir * (Sk_R(SC * a) + 10), y_h = y_r - Sk_R(SC * h);
    Sk_Tick(f, x_h - 10, y_r, x_h + 10, y_r);
    Sk_Tick(f, x_h - 10, y_h, x_h + 10, y_h);
    Sk_Dim(f, x_h, y_r, x_h, y_h, kH, 1);
  }
  if (!profile || g_sketch.plate[sd.k]) Bearing(f, sd, x_P, y_P);
}
