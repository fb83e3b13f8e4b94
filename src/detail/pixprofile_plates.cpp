// The stiffener pair and the web plates drawn on an I section.

#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "core/pixel_shapes.h"
#include "detail/pixkit.h"
#include "detail/pixkit_internal.h"
#include "detail/pixprofile_internal.h"

namespace {

using jc::kPi;

// The web-flange junction sizes in mm: root radii, or the weld legs of
// fillet welds that fit the thinner of web and flange.
void Junctions(const ProfileRecord* p, double* upper, double* lower) {
  if (p->rolled) {
    *upper = p->r_o;
    *lower = p->r_u;
    return;
  }
  auto leg = [p](double a, int through, double t_f) {
    return through || a > std::min(p->t_w, t_f) - 0.001 ? 0.0 : a * std::sqrt(2.0);
  };
  *upper = leg(p->a_o, p->through_welded_o, p->t_fo);
  *lower = leg(p->a_u, p->through_welded_u, p->t_fu);
}

// One stiffener corner of five points from index i: the web face at xw, the
// flange face at yf, dir -1 left of the web and +1 right of it, down +1 below
// the upper flange and -1 above the lower one. A snip (pixels, -1 for none)
// is a round cut about the corner; else a welded section gets a straight
// chamfer of the weld leg j and a rolled one follows the root fillet of
// radius j.
void Stiffener_Corner(int* xs, int* ys, int i, int xw, int yf, int dir, int down, int snip, int j, bool rolled,
                      bool upper) {
  const int size = snip >= 0 ? snip : j;
  const int fx = xw + dir * size, fy = yf;         // on the flange
  const int wx = xw, wy = yf + down * size;        // on the web
  int a_x = fx, a_y = fy, e_x = wx, e_y = wy;      // upper: flange first
  if (!upper) a_x = wx, a_y = wy, e_x = fx, e_y = fy;
  if (snip >= 0) {
    Profile_Corner(xs, ys, i, a_x, a_y, e_x, e_y, xw, yf, snip, true);
  } else if (!rolled) {
    for (int k = 0; k < 5; ++k) xs[i + k] = fx, ys[i + k] = fy;
    xs[upper ? i + 4 : i] = wx, ys[upper ? i + 4 : i] = wy;
  } else {
    Profile_Corner(xs, ys, i, a_x, a_y, e_x, e_y, xw + dir * j, yf + down * j, j, true);
  }
}

struct StiffenerSizes {
  double hc, hs, ws, top, bottom, limit;
};

StiffenerSizes Stiffener_Sizes(const ProfileFrame& f, const PlateRecord* plate, double r_up, double r_low) {
  const ProfileRecord* p = f.p;
  StiffenerSizes z{};
  z.hc = p->h - p->t_fo - p->t_fu;
  z.hs = plate->length >= 0.1 ? std::min(plate->length, z.hc) : z.hc;
  z.ws = plate->width >= 0.1 ? plate->width : (p->b_fo - p->t_w - std::max(0.0, p->b_fo - p->b_fu)) / 2;
  const double snip = f.k->stiffener_snip;
  z.top = snip >= 0.1 ? snip : 1.5 * r_up;
  z.bottom = snip >= 0.1 ? snip : 1.5 * r_low;
  z.limit = z.hc - z.bottom;  // a short stiffener stays clear of the lower snip
  if (snip < -0.001) z.top = z.bottom = 0;
  return z;
}

void One_Stiffener(const ProfileFrame& f, const StiffenerSizes& z, int dir, int R1, int R2) {
  const ProfileRecord* p = f.p;
  const int xw = f.X + dir * Profile_Px(f, p->t_w / 2);
  const int yt = f.Y + Profile_Px(f, p->t_fo), yb = f.Y + Profile_Px(f, p->h) - Profile_Px(f, p->t_fu);
  const int xo = xw + dir * Profile_Px(f, z.ws);
  const bool rolled = p->rolled != 0;
  int xs[12], ys[12];
  xs[0] = xo, ys[0] = yt;
  Stiffener_Corner(xs, ys, 1, xw, yt, dir, 1, z.top > 0.1 ? Profile_Px(f, z.top) : -1, R1, rolled, true);
  Stiffener_Corner(xs, ys, 6, xw, yb, dir, -1, z.bottom > 0.1 ? Profile_Px(f, z.bottom) : -1, R2, rolled, false);
  xs[11] = xo, ys[11] = yb;
  if (z.hs < z.hc - 0.1) {
    const int dl = Profile_Px(f, std::min(z.hs, z.limit));
    if (f.k->short_stiffener_top)
      for (int i = 6; i < 12; ++i) ys[i] = yt + dl;
    else
      for (int i = 0; i < 6; ++i) ys[i] = yb - dl;
  }
  Profile_Turn(f, xs, ys, 12);
  Pix_Draw_Polygon(12, xs, ys, f.light, 1, f.grey);
}

// How far a web plate longer than the straight web stands off the web where
// its ends run into the root fillets, and the angle of its end welds.
void Clearance(double len, double d, double r, double* c, double* phi) {
  *c = 0;
  *phi = kPi / 2;
  if (len <= d + 0.01) return;
  const double e = (len - d) / 2;
  if (r > 0 && e < r) {
    const double phi0 = std::asin(e / r);
    *c = r * (1 - std::cos(phi0));
    *phi = std::atan2(r - e, r * std::cos(phi0));
  } else {
    *c = r;
    *phi = std::atan2(r - e, r);
  }
}

struct WebPlate {
  int x0, yp, L, TP, W;
  double phi;
  bool full, to_flanges, welded;
};

// dir -1: the plate left of the web, +1 right of it.
void One_Web_Plate(const ProfileFrame& f, const WebPlate& w, int dir) {
  int xs[4] = {w.x0, w.x0, w.x0 + dir * w.TP, w.x0 + dir * w.TP};
  int ys[4] = {w.yp, w.yp + w.L, w.yp + w.L, w.yp};
  Profile_Turn(f, xs, ys, 4);
  Pix_Draw_Polygon(4, xs, ys, f.light, 1, f.grey);
  if (!w.welded || w.W <= 0) return;
  auto wedge = [&](int i, double start, double sweep) {
    Pix_Draw_Wedge(xs[i], ys[i], w.W, f.theta + start, sweep, f.grey, 1, f.black);
  };
  const bool left = dir < 0;
  if (w.full) {
    wedge(0, left ? kPi : 3 * kPi / 2, kPi / 2);
    wedge(1, left ? kPi / 2 : 0, kPi / 2);
  } else if (!w.to_flanges) {
    wedge(0, left ? kPi : 0, left ? -w.phi : w.phi);
    wedge(1, left ? kPi : 0, left ? w.phi : -w.phi);
  } else {
    wedge(3, left ? kPi : 3 * kPi / 2, kPi / 2);
    wedge(2, left ? kPi / 2 : 0, kPi / 2);
  }
}

}  // namespace

void Profile_Draw_Stiffeners(const ProfileFrame& f, const PlateRecord* plate) {
  double r_up, r_low;
  Junctions(f.p, &r_up, &r_low);
  const StiffenerSizes z = Stiffener_Sizes(f, plate, r_up, r_low);
  const int R1 = Profile_Px(f, r_up), R2 = Profile_Px(f, r_low);
  One_Stiffener(f, z, -1, R1, R2);
  One_Stiffener(f, z, 1, R1, R2);
}

void Profile_Draw_Web_Plates(const ProfileFrame& f, const PlateRecord* plate, int option) {
  const ProfileRecord* p = f.p;
  double r_up, r_low;
  Junctions(p, &r_up, &r_low);
  const double tp = plate->thickness >= 0.1 ? plate->thickness : p->t_w;
  const double len = plate->width >= 0.1 ? plate->width : p->d_w;
  const double a = f.k->web_plate_weld, hc = p->h - p->t_fo - p->t_fu;
  double c, phi;
  Clearance(len, p->d_w, std::max(r_up, r_low), &c, &phi);
  WebPlate w{};
  w.full = a > tp - 0.001;
  w.W = w.full ? Profile_Px(f, tp) : Profile_Px(f, a * std::sqrt(2.0));
  w.phi = phi;
  w.welded = a > 0.001;
  w.to_flanges = len > hc - 0.1;
  // Centred on the straight web.
  w.yp = f.Y + Profile_Px(f, p->t_fo) + Profile_Px(f, r_up) + Profile_Px(f, p->d_w / 2) - Profile_Px(f, len / 2);
  w.L = Profile_Px(f, len);
  w.TP = Profile_Px(f, tp);
  const int off = Profile_Px(f, p->t_w / 2) + Profile_Px(f, c);
  w.x0 = f.X - off;
  One_Web_Plate(f, w, -1);
  if (option < 2) return;
  w.x0 = f.X + off;
  One_Web_Plate(f, w, 1);
}
