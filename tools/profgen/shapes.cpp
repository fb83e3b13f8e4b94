// Outlines and closed-form constants of the rolled shapes.

#include "shapes.h"

#include <cmath>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;

// Flange thickness at the tip and at the web face; a sloped flange is
// thickest at the web.
void Flange_Thickness(const ShapeDims& d, double outstand, double* t_tip, double* t_root) {
  *t_tip = d.tf - d.slope * d.tf_at;
  *t_root = *t_tip + d.slope * outstand;
}

// Torsion formulas of SCI P363 (Steel building design: design data), which
// also give the tabulated constants of the European and ASTM sections.
// I section: two flanges, the web and two fillet bulbs of diameter D1.
double Sci_I_Bulb(double tw, double tf, double r, double* d1) {
  double a1 = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * r * tw / (tf * tf) - 0.0725 * tw * tw / (tf * tf);
  double d = ((tf + r) * (tf + r) + (r + tw / 4.0) * tw) / (2.0 * r + tf);
  if (d1) *d1 = d;
  return a1 * d * d * d * d;
}

// Channel: flanges and web meet in corners; D3 is the circle inscribed in the
// corner, touching both outer faces and the fillet.
double Sci_Channel_Bulb(double tw, double tf, double r) {
  double a3 = -0.0908 + 0.2621 * tw / tf + 0.1231 * r / tf - 0.0752 * tw * r / (tf * tf) - 0.0945 * tw * tw / (tf * tf);
  double d = 2.0 * ((3.0 * r + tw + tf) - std::sqrt(2.0 * (2.0 * r + tw) * (2.0 * r + tf)));
  return a3 * d * d * d * d;
}

// Angle: the corner bulb with alpha3 = 0.0768 + 0.0479 r/t.
double Sci_Angle_Bulb(double t, double r) {
  double d = 2.0 * ((3.0 * r + 2.0 * t) - std::sqrt(2.0) * (2.0 * r + t));
  return (0.0768 + 0.0479 * r / t) * d * d * d * d;
}

}  // namespace

int Shape_Outline(const ShapeDims& d, Outline* outline) {
  outline->loops.clear();
  const double h = d.h, b = d.b, w = d.tw / 2.0;
  Loop loop;
  std::vector<Corner> c;
  switch (d.kind) {
    case SHAPE_I: {
      double t0, t1, yc = -b / 2.0;
      Flange_Thickness(d, (b - d.tw) / 2.0, &t0, &t1);
      c = {{{0, -h}, 0},           {{0, -h + t0}, d.r2},   {{yc + w, -h + t1}, d.r1},
           {{yc + w, -t1}, d.r1},  {{0, -t0}, d.r2},       {{0, 0}, 0},
           {{-b, 0}, 0},           {{-b, -t0}, d.r2},      {{yc - w, -t1}, d.r1},
           {{yc - w, -h + t1}, d.r1}, {{-b, -h + t0}, d.r2}, {{-b, -h}, 0}};
      break;
    }
    case SHAPE_TEE: {
      double t0, t1, yc = -b / 2.0;
      Flange_Thickness(d, (b - d.tw) / 2.0, &t0, &t1);
      c = {{{0, -h}, 0},       {{0, -h + t0}, d.r2},      {{yc + w, -h + t1}, d.r1}, {{yc + w, 0}, 0},
           {{yc - w, 0}, 0},   {{yc - w, -h + t1}, d.r1}, {{-b, -h + t0}, d.r2},     {{-b, -h}, 0}};
      break;
    }
    case SHAPE_CHANNEL: {
      double t0, t1;
      Flange_Thickness(d, b - d.tw, &t0, &t1);
      c = {{{0, -h}, 0},          {{0, 0}, 0},               {{-b, 0}, 0},         {{-b, -t0}, d.r2},
           {{-d.tw, -t1}, d.r1},  {{-d.tw, -h + t1}, d.r1},  {{-b, -h + t0}, d.r2}, {{-b, -h}, 0}};
      break;
    }
    case SHAPE_ANGLE:
      c = {{{0, 0}, 0},           {{-b, 0}, 0},          {{-b, -d.tf}, d.r2},
           {{-d.tw, -d.tf}, d.r1}, {{-d.tw, -h}, d.r2},  {{0, -h}, 0}};
      break;
    case SHAPE_Z: {
      double bf = b, bo = 2.0 * b - d.tw, tf = d.tf;
      c = {{{0, -h}, 0},       {{0, -h + tf}, d.r2},  {{-bf + d.tw, -h + tf}, d.r1}, {{-bf + d.tw, 0}, 0},
           {{-bo, 0}, 0},      {{-bo, -tf}, d.r2},    {{-bf, -tf}, d.r1},            {{-bf, -h}, 0}};
      break;
    }
    case SHAPE_RHS: {
      double t = d.tw;
      std::vector<Corner> inner = {{{-t, -t}, d.r2}, {{-b + t, -t}, d.r2}, {{-b + t, -h + t}, d.r2}, {{-t, -h + t}, d.r2}};
      c = {{{0, 0}, d.r1}, {{-b, 0}, d.r1}, {{-b, -h}, d.r1}, {{0, -h}, d.r1}};
      Loop hole;
      if (!Loop_From_Corners(c, 0, &loop) || !Loop_From_Corners(inner, 1, &hole)) return 0;
      outline->loops = {loop, hole};
      return 1;
    }
    case SHAPE_CHS:
      if (d.tw <= 0 || 2.0 * d.tw > h) return 0;
      outline->loops = {Loop_Circle({-h / 2, -h / 2}, h / 2, 0), Loop_Circle({-h / 2, -h / 2}, h / 2 - d.tw, 1)};
      return 1;
    default:
      return 0;
  }
  if (!Loop_From_Corners(c, 0, &loop)) return 0;
  outline->loops = {loop};
  return 1;
}

double Shape_Torsion_Constant(const ShapeDims& d) {
  const double h = d.h, b = d.b, tw = d.tw, tf = d.tf, r = d.r1;
  const double tf4 = tf * tf * tf * tf, tw3 = tw * tw * tw;
  switch (d.kind) {
    case SHAPE_I:
      return 2.0 / 3.0 * b * tf * tf * tf + (h - 2.0 * tf) * tw3 / 3.0 + 2.0 * Sci_I_Bulb(tw, tf, r, nullptr) - 0.42 * tf4;
    case SHAPE_TEE:
      // Half of the I; the cut end of the web is a further free end.
      return b * tf * tf * tf / 3.0 + (h - tf) * tw3 / 3.0 + Sci_I_Bulb(tw, tf, r, nullptr) - 0.21 * tf4 -
             0.105 * tw3 * tw;
    case SHAPE_ANGLE:
      return (h + b - tw) * tw3 / 3.0 + Sci_Angle_Bulb(tw, r) - 0.21 * tw3 * tw;
    case SHAPE_CHANNEL:
    case SHAPE_Z:
      // A Z has the channel's two corner junctions, with one flange turned over.
      return 2.0 / 3.0 * b * tf * tf * tf + (h - 2.0 * tf) * tw3 / 3.0 + 2.0 * Sci_Channel_Bulb(tw, tf, r) - 0.42 * tf4;
    case SHAPE_RHS: {
      // EN 10210-2, Annex B: thin-walled closed section on the mean perimeter.
      double t = tw, rc = (d.r1 + d.r2) / 2.0;
      double p = 2.0 * ((b - t) + (h - t)) - 2.0 * rc * (4.0 - PI);
      double ap = (b - t) * (h - t) - rc * rc * (4.0 - PI);
      double k = 2.0 * ap * t / p;
      return t * t * t * p / 3.0 + 2.0 * k * ap;
    }
    case SHAPE_CHS: {
      double di = h - 2.0 * tw;
      return PI * (h * h * h * h - di * di * di * di) / 32.0;  // 2·I
    }
    default:
      return 0.0;
  }
}

double Shape_Warping_Constant(const ShapeDims& d, const SectionValues& v) {
  const double h = d.h, b = d.b, tw = d.tw, tf = d.tf;
  switch (d.kind) {
    case SHAPE_I:
      // The AISC tables take the whole section's minor-axis moment, the
      // European tables the flanges alone.
      if (d.astm) return v.I_z * (h - tf) * (h - tf) / 4.0;
      return tf * b * b * b * (h - tf) * (h - tf) / 24.0;
    case SHAPE_TEE: {
      double hw = h - tf / 2.0;
      return tf * tf * tf * b * b * b / 144.0 + tw * tw * tw * hw * hw * hw / 36.0;
    }
    case SHAPE_ANGLE: {
      double l1 = h - tf / 2.0, l2 = b - tw / 2.0;
      return tw * tw * tw * (l1 * l1 * l1 + l2 * l2 * l2) / 36.0;
    }
    case SHAPE_CHANNEL: {
      // Thin-walled channel on its centre lines.
      double bb = b - tw / 2.0, hh = h - tf;
      return tf * bb * bb * bb * hh * hh / 12.0 * (3.0 * bb * tf + 2.0 * hh * tw) / (6.0 * bb * tf + hh * tw);
    }
    case SHAPE_Z: {
      double bb = b - tw / 2.0, hh = h - tf;
      return tf * bb * bb * bb * hh * hh / 12.0 * (bb * tf + 2.0 * hh * tw) / (2.0 * bb * tf + hh * tw);
    }
    default:
      return 0.0;  // closed sections warp negligibly
  }
}

int Shape_Record_Values(const ShapeDims& d, ProfileRecordValues* out) {
  *out = ProfileRecordValues{};
  Outline o;
  if (!Shape_Outline(d, &o)) return 0;
  SectionValues v = Outline_Section_Values(o);
  if (v.A <= 0.0) return 0;
  static const char letters[] = {0, 'D', 'T', 'U', 'R', 'L', 'Z', 'K'};
  out->letter = letters[d.kind];
  double* p = out->p;
  // mm to cm: lengths /10, areas /100, moduli /1e3, second moments /1e4, warping /1e6.
  p[PROFIL_H] = d.h / 10.0;
  p[PROFIL_B] = (d.kind == SHAPE_Z ? 2.0 * d.b - d.tw : d.b) / 10.0;
  p[PROFIL_T_W] = d.tw / 10.0;
  p[PROFIL_T_F] = d.tf / 10.0;
  p[PROFIL_A] = v.A / 100.0;
  p[PROFIL_MASS] = Steel_Mass(p[PROFIL_A]);
  p[PROFIL_Z_S] = -v.z_s / 10.0;  // the section model places the centroid at (-P7, -P6)
  p[PROFIL_Y_S] = -v.y_s / 10.0;
  p[PROFIL_TAN_ALPHA] = std::tan(v.alpha);
  p[PROFIL_I_Y] = v.I_y / 1e4;
  p[PROFIL_I_Z] = v.I_z / 1e4;
  p[PROFIL_RADIUS_Y] = std::sqrt(v.I_y / v.A) / 10.0;
  p[PROFIL_RADIUS_Z] = std::sqrt(v.I_z / v.A) / 10.0;
  p[PROFIL_I_ETA] = v.I_eta / 1e4;
  p[PROFIL_W_ETA_LOWER] = v.zeta_min < 0 ? v.I_eta / -v.zeta_min / 1e3 : 0.0;
  p[PROFIL_W_ETA_UPPER] = v.zeta_max > 0 ? v.I_eta / v.zeta_max / 1e3 : 0.0;
  // The profile library and the section model both take these four as the
  // plastic moduli for bending about y and about z.
  p[PROFIL_W_PL_Y] = p[PROFIL_W_PL_Y_MODEL] = v.W_pl_y / 1e3;
  p[PROFIL_I_ZETA] = v.I_zeta / 1e4;
  p[PROFIL_W_ZETA_LOWER] = v.eta_min < 0 ? v.I_zeta / -v.eta_min / 1e3 : 0.0;
  p[PROFIL_W_ZETA_UPPER] = v.eta_max > 0 ? v.I_zeta / v.eta_max / 1e3 : 0.0;
  p[PROFIL_W_PL_Z] = p[PROFIL_W_PL_Z_MODEL] = v.W_pl_z / 1e3;
  p[PROFIL_I_T] = Shape_Torsion_Constant(d) / 1e4;
  p[PROFIL_I_W] = Shape_Warping_Constant(d, v) / 1e6;
  p[PROFIL_R_1] = d.r1 / 10.0;
  p[PROFIL_R_2] = d.r2 / 10.0;
  return 1;
}
