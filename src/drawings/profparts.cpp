// Plates welded to the web and web stiffeners of a profile section.

#include <algorithm>
#include <cmath>

#include "core/numeric.h"
#include "drawings/profplace.h"

namespace {

constexpr int kPenBlack = 0;
constexpr int kPlatePen = 15;      // light grey
constexpr int kStiffenerPen = 17;  // pale grey

bool Takes_Extras(int type) { return Profile_Is_I_Type(type) || type == PROFILE_T || type == PROFILE_HALF_I; }

// The welds of one web plate whose web-side edge runs from (x, ya) to (x, yb).
void Plate_Welds(const SectionPlace& c, double x, double ya, double yb, double t_p, double phi, bool long_plate) {
  const ProfileRecord& p = *c.p;
  const SectionDrawOptions& o = *c.o;
  if (o.web_plate_weld_kind == 2) {
    c.Triangle(x, ya, t_p, NUM_PI, NUM_PI / 2);
    c.Triangle(x, ya, p.t_w, 1.5 * NUM_PI, NUM_PI / 2);
    c.Triangle(x, yb, t_p, NUM_PI / 2, NUM_PI / 2);
    c.Triangle(x, yb, p.t_w, 0.0, NUM_PI / 2);
    return;
  }
  const double a = o.web_plate_weld_a, leg = std::sqrt(2.0) * a;
  const double clear = p.h - p.t_fo - p.t_fu;
  if (!long_plate) {
    if (std::fabs(c.turn) <= 0.001) {
      c.Triangle(x, ya, leg, NUM_PI / 2, NUM_PI / 2);
      c.Triangle(x, yb, leg, NUM_PI, NUM_PI / 2);
    }
  } else if (yb - ya <= clear - 0.1) {
    // Along the root fillet the plate reaches into.
    c.Triangle(x, ya, a, NUM_PI / 2, phi);
    c.Triangle(x, yb, a, 1.5 * NUM_PI, -phi);
  } else {
    // Over the whole clear height: in the corners of its free face and the flanges.
    const double free_x = x - (o.web_plate->thickness > 0.1 ? o.web_plate->thickness : p.t_w);
    c.Triangle(free_x, c.y0 + p.t_fo, leg, NUM_PI, NUM_PI / 2);
    c.Triangle(free_x, c.y0 + p.h - p.t_fu, leg, NUM_PI / 2, NUM_PI / 2);
  }
}

// One end of a stiffener at the web face x_w: five points from its outer
// side to the web (top end, sign +1) or from the web outwards (bottom end,
// sign -1, reversed).
void Stiffener_End(double x_w, double y, int sign, double cut, double root, bool rolled, bool at_flange,
                   double* xs, double* ys) {
  for (int i = 0; i < 5; ++i) {
    const double t = i * NUM_PI / 8;
    double px = x_w, py = y;
    if (at_flange && cut > 0.1) {
      px = x_w - cut * std::cos(t), py = y + sign * cut * std::sin(t);
    } else if (at_flange && rolled && root > 0) {
      px = x_w - root + root * std::sin(t), py = y + sign * (root - root * std::cos(t));
    } else if (at_flange && root > 0) {
      // A square notch of the weld leg.
      px = i == 4 ? x_w : x_w - root;
      py = i == 0 ? y : y + sign * root;
    }
    const int at = sign > 0 ? i : 4 - i;
    xs[at] = px, ys[at] = py;
  }
}

// The root size a stiffener clears at a flange.
double Stiffener_Root(const ProfileRecord& p, bool first) {
  if (p.rolled) return first ? p.r_o : p.r_u;
  const double a = first ? p.a_o : p.a_u, t_f = first ? p.t_fo : p.t_fu;
  if ((first ? p.through_welded_o : p.through_welded_u) || a >= std::min(p.t_w, t_f) - 0.001) return 0.0;
  return std::sqrt(2.0) * a;
}

}  // namespace

void Section_Draw_Web_Plates(const SectionPlace& c) {
  const ProfileRecord& p = *c.p;
  const SectionDrawOptions& o = *c.o;
  if (!Takes_Extras(p.type) || !o.web_plate || (o.web_plates != 1 && o.web_plates != 2)) return;
  const double t_p = o.web_plate->thickness > 0.1 ? o.web_plate->thickness : p.t_w;
  const double d = p.d_w, l_p = o.web_plate->width >= 0.1 ? o.web_plate->width : d;
  const double r = std::max(c.f.r1, c.f.r2);
  const bool long_plate = l_p > d + 0.01;
  double shift = 0.0, phi = 0.0;
  if (long_plate && r > 0) {
    const double q = (l_p - d) / 2 / r;
    if (q < 1) {
      phi = std::asin(q);
      shift = (1 - std::cos(phi)) * r;
    }
  }
  const double x = c.x0 - p.t_w / 2 - shift, ya = c.y0 + p.t_fo + c.f.r1 + (d - l_p) / 2, yb = ya + l_p;
  for (int side = 0; side < o.web_plates; ++side) {
    SectionPlace m = c;
    if (side == 1) m.mx = !m.mx;
    double xs[4] = {x - t_p, x, x, x - t_p}, ys[4] = {ya, ya, yb, yb};
    m.Plate(4, xs, ys, kPlatePen);
    m.Line(x, ya, x, yb, kPenBlack, c.weight);
    Plate_Welds(m, x, ya, yb, t_p, phi, long_plate);
  }
}

void Section_Draw_Stiffeners(const SectionPlace& c) {
  const ProfileRecord& p = *c.p;
  const SectionDrawOptions& o = *c.o;
  const PlateRecord* plate = o.stiffener_plate;
  if (o.stiffeners <= 0 || !plate || !Takes_Extras(p.type)) return;
  const bool i_type = Profile_Is_I_Type(p.type);
  if (i_type && plate->thickness < 0.1) return;
  const double clear = p.h - p.t_fo - p.t_fu;
  const double height = plate->length >= 0.1 ? std::min(plate->length, clear) : clear;
  const double width = plate->width >= 0.1 ? plate->width
                       : i_type            ? (p.b_fo - p.t_w - std::max(0.0, p.b_fo - p.b_fu)) / 2
                                           : (p.b_fo - p.t_w) / 2;
  const double r1 = Stiffener_Root(p, true), r2 = i_type ? Stiffener_Root(p, false) : 0.0;
  double c1 = o.stiffener_cutout, c2 = o.stiffener_cutout;
  if (o.stiffener_cutout < -0.001)
    c1 = c2 = 0.0;
  else if (o.stiffener_cutout < 0.1)
    c1 = 1.5 * r1, c2 = 1.5 * r2;
  const bool short_one = height < clear - 0.001;
  const bool at_second = !short_one || o.stiffener_side == 0;
  const bool top_at_flange = !short_one || o.stiffener_side != 0;
  const double yb = at_second ? c.y0 + p.h - p.t_fu : c.y0 + p.t_fo + height, ya = yb - height;
  // T and ½I have no second flange at the stem's end.
  const bool bottom_at_flange = at_second && i_type;
  const double xw = c.x0 - p.t_w / 2;
  for (int side = 0; side < 2; ++side) {
    SectionPlace m = c;
    if (side == 1) m.mx = !m.mx;
    double xs[12], ys[12];
    xs[0] = xw - width, ys[0] = ya;
    Stiffener_End(xw, ya, 1, c1, r1, p.rolled != 0, top_at_flange, xs + 1, ys + 1);
    Stiffener_End(xw, yb, -1, c2, r2, p.rolled != 0, bottom_at_flange, xs + 6, ys + 6);
    xs[11] = xw - width, ys[11] = yb;
    const double x1 = xs[1], y1 = ys[1], x2 = xs[2], y2 = ys[2], x3 = xs[3], y3 = ys[3], x4 = xs[4], y4 = ys[4];
    m.Plate(12, xs, ys, kStiffenerPen);
    m.Line(x1, y1, x2, y2, kPenBlack, c.weight);
    m.Line(x3, y3, x4, y4, kPenBlack, c.weight);
  }
}
