// Outlines of the profile types.

#include "drawings/profoutl.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/numeric.h"
#include "drawings/profdraw.h"

namespace {

constexpr double kSmallestToe = 0.01;

// The corner (cx, cy), reached along d1 and left along d2 (unit vectors), as
// five points: a quarter circle of radius r when arc is set, otherwise the
// sharp corner between the two points at the distance r from it.
void Corner(SectionOutline* o, double cx, double cy, double d1x, double d1y, double d2x, double d2y, double r,
            bool arc) {
  const double ax = cx - r * d1x, ay = cy - r * d1y;
  o->Add(ax, ay);
  if (arc && r > 0) {
    const double mx = ax + r * d2x, my = ay + r * d2y;  // centre of the arc
    for (int i = 1; i <= 3; ++i) {
      const double t = i * NUM_PI / 8;
      o->Add(mx + r * (-d2x * std::cos(t) + d1x * std::sin(t)), my + r * (-d2y * std::cos(t) + d1y * std::sin(t)));
    }
  } else {
    for (int i = 0; i < 3; ++i) o->Add(cx, cy);
  }
  o->Add(cx + r * d2x, cy + r * d2y);
}

// A toe radius counts only above 0.01 mm.
void Toe(SectionOutline* o, double cx, double cy, double d1x, double d1y, double d2x, double d2y, double r) {
  const bool given = r > kSmallestToe;
  Corner(o, cx, cy, d1x, d1y, d2x, d2y, given ? r : 0.0, given);
}

void One_Contour(SectionOutline* o) {
  o->contours = 1;
  o->first[0] = 0;
  o->count[0] = o->n;
}

// The points from index first on mirrored about x = x0 and appended in
// reverse order: the second half of a symmetric section.
void Mirror_Back(SectionOutline* o, int first, double x0) {
  for (int i = o->n - 1; i >= first; --i) o->Add(2 * x0 - o->x[i], o->y[i]);
}

void Mirror_X(SectionOutline* o, double x0) {
  for (int i = 0; i < o->n; ++i) o->x[i] = 2 * x0 - o->x[i];
}

void Mirror_Y(SectionOutline* o, double y0) {
  for (int i = 0; i < o->n; ++i) o->y[i] = 2 * y0 - o->y[i];
}

void I_Type(const ProfileRecord& p, const SectionFillets& f, double x0, double y0, SectionOutline* o) {
  const bool rolled = p.rolled != 0;
  const double w = p.t_w / 2, yt = y0 + p.t_fo, yb = y0 + p.h - p.t_fu;
  o->Add(x0 - p.b_fo / 2, y0);
  Toe(o, x0 - p.b_fo / 2, yt, 0, 1, 1, 0, f.r3);
  Corner(o, x0 - w, yt, 1, 0, 0, 1, f.r1, rolled);
  Corner(o, x0 - w, yb, 0, 1, -1, 0, f.r2, rolled);
  Toe(o, x0 - p.b_fu / 2, yb, -1, 0, 0, 1, f.r4);
  o->Add(x0 - p.b_fu / 2, y0 + p.h);
  Mirror_Back(o, 0, x0);
  One_Contour(o);
}

void Angle(const ProfileRecord& p, const SectionFillets& f, double x0, double y0, SectionOutline* o) {
  const double l1 = p.h, l2 = p.b_fo;
  o->Add(x0, y0);
  o->Add(x0 + l1, y0);
  Toe(o, x0 + l1, y0 - p.t_w, 0, -1, -1, 0, f.r3);
  Corner(o, x0 + p.t_fo, y0 - p.t_w, -1, 0, 0, -1, f.r1, p.rolled != 0);
  Toe(o, x0 + p.t_fo, y0 - l2, 0, -1, -1, 0, f.r4);
  o->Add(x0, y0 - l2);
  One_Contour(o);
}

void Channel(const ProfileRecord& p, const SectionFillets& f, double x0, double y0, SectionOutline* o) {
  const bool rolled = p.rolled != 0;
  const double b = p.b_fo, yt = y0 - p.h / 2, yb = y0 + p.h / 2, t = p.t_fo;
  o->Add(x0, yt);
  o->Add(x0 + b, yt);
  Toe(o, x0 + b, yt + t, 0, 1, -1, 0, f.r3);
  Corner(o, x0 + p.t_w, yt + t, -1, 0, 0, 1, f.r1, rolled);
  Corner(o, x0 + p.t_w, yb - t, 0, 1, 1, 0, f.r1, rolled);
  Toe(o, x0 + b, yb - t, 1, 0, 0, 1, f.r3);
  o->Add(x0 + b, yb);
  o->Add(x0, yb);
  One_Contour(o);
}

void Tee(const ProfileRecord& p, const SectionFillets& f, double x0, double y0, SectionOutline* o) {
  const double yt = y0 + p.t_fo;
  o->Add(x0 - p.b_fo / 2, y0);
  Toe(o, x0 - p.b_fo / 2, yt, 0, 1, 1, 0, f.r3);
  Corner(o, x0 - p.t_w / 2, yt, 1, 0, 0, 1, f.r1, p.rolled != 0);
  o->Add(x0 - p.t_w / 2, y0 + p.h);
  Mirror_Back(o, 0, x0);
  One_Contour(o);
}

void Zed(const ProfileRecord& p, const SectionFillets& f, double x0, double y0, SectionOutline* o) {
  const double yt = y0 + p.t_fo, yc = y0 + p.h / 2;
  o->Add(x0 + p.t_w / 2, y0);
  o->Add(x0 - p.b_fo / 2, y0);
  Toe(o, x0 - p.b_fo / 2, yt, 0, 1, 1, 0, f.r3);
  Corner(o, x0 - p.t_w / 2, yt, 1, 0, 0, 1, f.r1, p.rolled != 0);
  // The second half is the first turned by 180 degrees about the centre.
  const int half = o->n;
  for (int i = 0; i < half; ++i) o->Add(2 * x0 - o->x[i], 2 * yc - o->y[i]);
  One_Contour(o);
}

// The four corners of a rectangle clockwise on the page from its first
// corner, each rounded by r.
void Rounded_Rectangle(SectionOutline* o, double xl, double yt, double xr, double yb, double r) {
  const bool arc = r > kSmallestToe;
  const double rr = arc ? r : 0.0;
  Corner(o, xl, yt, 0, -1, 1, 0, rr, arc);
  Corner(o, xr, yt, 1, 0, 0, 1, rr, arc);
  Corner(o, xr, yb, 0, 1, -1, 0, rr, arc);
  Corner(o, xl, yb, -1, 0, 0, -1, rr, arc);
}

void Hollow_Rectangle(const ProfileRecord& p, const SectionFillets& f, double x0, double y0, int flags,
                      SectionOutline* o) {
  const double b = p.b_fo;
  Rounded_Rectangle(o, x0 - b / 2, y0, x0 + b / 2, y0 + p.h, f.r1);
  o->contours = 1;
  o->first[0] = 0;
  o->count[0] = o->n;
  if (flags & SECTION_SOLID_RHS) return;
  SectionOutline inner;
  Rounded_Rectangle(&inner, x0 - b / 2 + p.t_w, y0 + p.t_fo, x0 + b / 2 - p.t_w, y0 + p.h - p.t_fo, f.r3);
  const int start = o->n;
  for (int i = inner.n - 1; i >= 0; --i) o->Add(inner.x[i], inner.y[i]);
  if (!(flags & SECTION_NO_INNER)) {
    o->contours = 2;
    o->first[1] = start;
    o->count[1] = inner.n;
  }
}

void Box(const ProfileRecord& p, double x0, double y0, int flags, SectionOutline* o) {
  const double to = p.t_fo, tu = p.t_fu, yo = y0 + to, yu = y0 + p.h - tu;
  const double dx = (p.b_fo - p.b_fu) / 2, dy = p.h - to - tu;
  // The web's thickness along a horizontal line.
  const double tw = dy > 0 ? p.t_w * std::sqrt(dx * dx + dy * dy) / dy : p.t_w;
  const double fo = p.b_fo / 2 + p.b_uo, fu = p.b_fu / 2 + p.b_uu;
  const double outer[12][2] = {{-fo, y0},          {fo, y0},           {fo, yo},           {p.b_fo / 2, yo},
                               {p.b_fu / 2, yu},   {fu, yu},           {fu, y0 + p.h},     {-fu, y0 + p.h},
                               {-fu, yu},          {-p.b_fu / 2, yu},  {-p.b_fo / 2, yo},  {-fo, yo}};
  for (const auto& c : outer) o->Add(x0 + c[0], c[1]);
  o->Add(x0 + outer[0][0], outer[0][1]);
  // The interior the other way round stays unfilled.
  const double inner[4][2] = {
      {-p.b_fo / 2 + tw, yo}, {-p.b_fu / 2 + tw, yu}, {p.b_fu / 2 - tw, yu}, {p.b_fo / 2 - tw, yo}};
  for (const auto& c : inner) o->Add(x0 + c[0], c[1]);
  o->Add(x0 + inner[0][0], inner[0][1]);
  o->contours = flags & SECTION_NO_INNER ? 1 : 2;
  o->first[0] = 0, o->count[0] = 12;
  o->first[1] = 13, o->count[1] = 4;
}

void Trapezoid(const ProfileRecord& p, double x0, double y0, SectionOutline* o) {
  const double alpha = Profile_Web_Inclination(&p);
  const double tw = p.t_w / std::cos(alpha), shift = p.t_fo * std::tan(alpha);
  const double left[4][2] = {{-p.b_fo / 2, y0},
                             {-p.b_fu / 2, y0 + p.h},
                             {-p.b_fu / 2 + tw, y0 + p.h},
                             {-p.b_fo / 2 + tw - shift, y0 + p.t_fo}};
  for (const auto& c : left) o->Add(x0 + c[0], c[1]);
  for (int i = 3; i >= 0; --i) o->Add(x0 - left[i][0], left[i][1]);
  One_Contour(o);
}

void Flat(const ProfileRecord& p, double x0, double y0, bool mirror_x, SectionOutline* o) {
  const double xa = mirror_x ? x0 - p.t_w : x0, xb = mirror_x ? x0 : x0 + p.t_w;
  o->Add(xa, y0);
  o->Add(xb, y0);
  o->Add(xb, y0 + p.h);
  o->Add(xa, y0 + p.h);
  One_Contour(o);
}

}  // namespace

SectionFillets Section_Fillets(const ProfileRecord& p) {
  SectionFillets f{};
  Profile_Fillet_Sizes(&p, &f.r1, &f.r2, &f.r3, &f.r4);
  return f;
}

double Section_Box_Width(const ProfileRecord& p) {
  return std::max(p.b_fo + 2 * p.b_uo, p.b_fu + 2 * p.b_uu);
}

bool Section_Outline_Build(const ProfileRecord& p, double x0, double y0, bool mirror_x, bool mirror_y, int flags,
                           SectionOutline* o) {
  *o = SectionOutline{};
  const SectionFillets f = Section_Fillets(p);
  switch (p.type) {
    case PROFILE_FLAT:
      Flat(p, x0, y0, mirror_x, o);
      return true;
    case PROFILE_ROUND:
    case PROFILE_TUBE:
      o->round = true;
      o->cx = x0, o->cy = y0 + p.h / 2;
      o->d_outer = p.h;
      o->d_inner = p.type == PROFILE_TUBE ? p.h - 2 * p.t_w : 0.0;
      return true;
    case PROFILE_ANGLE:
      Angle(p, f, x0, y0, o);
      break;
    case PROFILE_C:
    case PROFILE_U:
      Channel(p, f, x0, y0, o);
      break;
    case PROFILE_T:
    case PROFILE_HALF_I:
      Tee(p, f, x0, y0, o);
      break;
    case PROFILE_Z:
      Zed(p, f, x0, y0, o);
      break;
    case PROFILE_RHS:
      Hollow_Rectangle(p, f, x0, y0, flags, o);
      return true;
    case PROFILE_BOX:
      Box(p, x0, y0, flags, o);
      return true;
    case PROFILE_TRAPEZOID:
      Trapezoid(p, x0, y0, o);
      return true;
    default:
      if (!Profile_Is_I_Type(p.type)) return false;
      I_Type(p, f, x0, y0, o);
      return true;
  }
  // L, C, U, T, ½I and Z mirror as the options say.
  const bool mirrors_x = p.type != PROFILE_T && p.type != PROFILE_HALF_I;
  const bool mirrors_y = p.type == PROFILE_ANGLE || p.type == PROFILE_T || p.type == PROFILE_HALF_I;
  if (mirror_x && mirrors_x) Mirror_X(o, x0);
  if (mirror_y && mirrors_y) Mirror_Y(o, y0);
  return true;
}

// --- The outline builder without drawing ---------------------------------------------------

namespace {
double s_outline_x[SectionOutline::kMaxPoints], s_outline_y[SectionOutline::kMaxPoints];
}  // namespace

int Partdraw_Profile_Outline(const ProfileRecord* profile, double x0, double y0, int mirror_x, int mirror_y) {
  std::fill(std::begin(s_outline_x), std::end(s_outline_x), 0.0);
  std::fill(std::begin(s_outline_y), std::end(s_outline_y), 0.0);
  if (!profile || profile->status == PROFILE_NONE) return 0;
  SectionOutline o;
  if (!Section_Outline_Build(*profile, x0, y0, mirror_x != 0, mirror_y != 0, 0, &o) || o.round) return 0;
  std::copy(o.x, o.x + o.n, s_outline_x);
  std::copy(o.y, o.y + o.n, s_outline_y);
  return o.n;
}

const double* Partdraw_Outline_X(void) { return s_outline_x; }
const double* Partdraw_Outline_Y(void) { return s_outline_y; }
