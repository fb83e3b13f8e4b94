// The point lists of the polygon profile types, the holes of hollow
// sections, and the welds, joint marks and leg numbers drawn on them.

#include <cmath>

#include "core/constants.h"
#include "core/pixel_shapes.h"
#include "detail/pixkit.h"
#include "detail/pixkit_internal.h"
#include "detail/pixprofile_internal.h"
#include "platform/kvrowin.h"

namespace {

// The pixel sizes of the section, each rounded on its own.
struct Sizes {
  int H, Tw, Tw2, Tfo, Tfu, Bo, Bu, B, R1, R2, R3, R4;
};

Sizes Pixel_Sizes(const ProfileFrame& f) {
  const ProfileRecord* p = f.p;
  Sizes z{};
  z.H = Profile_Px(f, p->h);
  z.Tw = Profile_Px(f, p->t_w);
  z.Tw2 = Profile_Px(f, p->t_w / 2);
  z.Tfo = Profile_Px(f, p->t_fo);
  z.Tfu = Profile_Px(f, p->t_fu);
  z.Bo = Profile_Px(f, p->b_fo / 2);
  z.Bu = Profile_Px(f, p->b_fu / 2);
  z.B = Profile_Px(f, p->b_fo);
  z.R1 = Profile_Px(f, f.r1);
  z.R2 = Profile_Px(f, f.r2);
  // Toes are rounded only from a hundredth of a millimetre on.
  z.R3 = f.r3 > 0.01 ? Profile_Px(f, f.r3) : 0;
  z.R4 = f.r4 > 0.01 ? Profile_Px(f, f.r4) : 0;
  return z;
}

ProfilePoints& P() { return g_profile_points; }

void Set(int i, int x, int y) { P().x[i] = x, P().y[i] = y; }

// Points first..last as the mirror of the points before them, in reverse
// order: point first + k is point first - 1 - k mirrored about x = X (or
// about y = Y).
void Reverse_Mirror(int first, int last, int about, bool in_x) {
  for (int i = first; i <= last; ++i) {
    const int j = 2 * first - 1 - i;
    P().x[i] = in_x ? 2 * about - P().x[j] : P().x[j];
    P().y[i] = in_x ? P().y[j] : 2 * about - P().y[j];
  }
}

void Flip_Y(int n, int Y) {
  for (int i = 0; i < n; ++i) P().y[i] = 2 * Y - P().y[i];
}

void Flat(const ProfileFrame& f, const Sizes& z) {
  const int X = f.X, Y = f.Y;
  Set(0, X, Y), Set(1, X, Y + z.H), Set(2, X + z.Tw, Y + z.H), Set(3, X + z.Tw, Y);
  P().n = 4;
  if (f.mirrored) Profile_Mirror_X(P().x, 0, 3, X);
}

void Angle(const ProfileFrame& f, const Sizes& z) {
  const int X = f.X, Y = f.Y, T1 = z.Tw, T2 = z.Tfo;
  const int Hh = Profile_Px(f, f.p->h), Bb = Profile_Px(f, f.p->b_fo);
  const bool rolled = f.p->rolled != 0;
  int* x = P().x;
  int* y = P().y;
  Set(0, X, Y - Bb), Set(1, X, Y), Set(2, X + Hh, Y);
  Profile_Corner(x, y, 3, X + Hh, Y - T1 + z.R3, X + Hh - z.R3, Y - T1, X + Hh - z.R3, Y - T1 + z.R3, z.R3, true);
  Profile_Corner(x, y, 8, X + T2 + z.R1, Y - T1, X + T2, Y - T1 - z.R1, X + T2 + z.R1, Y - T1 - z.R1, z.R1, rolled);
  Profile_Corner(x, y, 13, X + T2, Y - Bb + z.R4, X + T2 - z.R4, Y - Bb, X + T2 - z.R4, Y - Bb + z.R4, z.R4, true);
  P().n = 18;
  if (f.flipped) Flip_Y(18, Y);
  if (f.mirrored) Profile_Mirror_X(x, 0, 17, X);
}

// P0 to P10 of I and T sections: the upper flange's left end with its toe
// and the upper root.
void Upper_Left_Flange(const ProfileFrame& f, const Sizes& z) {
  const int X = f.X, Y = f.Y;
  int* x = P().x;
  int* y = P().y;
  Set(0, X - z.Bo, Y);
  Profile_Corner(x, y, 1, X - z.Bo, Y + z.Tfo - z.R3, X - z.Bo + z.R3, Y + z.Tfo, X - z.Bo + z.R3, Y + z.Tfo - z.R3,
                 z.R3, true);
  Profile_Corner(x, y, 6, X - z.Tw2 - z.R1, Y + z.Tfo, X - z.Tw2, Y + z.Tfo + z.R1, X - z.Tw2 - z.R1,
                 Y + z.Tfo + z.R1, z.R1, f.p->rolled != 0);
}

void I_Section(const ProfileFrame& f, const Sizes& z) {
  const int X = f.X, Y = f.Y, H = z.H;
  const bool rolled = f.p->rolled != 0;
  int* x = P().x;
  int* y = P().y;
  Upper_Left_Flange(f, z);
  const int yl = Y + H - z.Tfu;
  Profile_Corner(x, y, 11, X - z.Tw2, yl - z.R2, X - z.Tw2 - z.R2, yl, X - z.Tw2 - z.R2, yl - z.R2, z.R2, rolled);
  // The lower flange's end from the web's true middle.
  const int xl = static_cast<int>(X - z.Tw2 + z.Tw / 2.0 - z.Bu);
  Profile_Corner(x, y, 16, xl + z.R4, yl, xl, yl + z.R4, xl + z.R4, yl + z.R4, z.R4, true);
  Set(21, xl, Y + H);
  Reverse_Mirror(22, 43, X, true);
  P().n = 44;
}

void Channel(const ProfileFrame& f, const Sizes& z) {
  const int X = f.X, Y = f.Y, Yt = Y - Profile_Px(f, f.p->h / 2);
  const bool rolled = f.p->rolled != 0;
  int* x = P().x;
  int* y = P().y;
  Profile_Corner(x, y, 0, X + z.Tw, Yt + z.Tfo + z.R1, X + z.Tw + z.R1, Yt + z.Tfo, X + z.Tw + z.R1,
                 Yt + z.Tfo + z.R1, z.R1, rolled);
  Profile_Corner(x, y, 5, X + z.B - z.R3, Yt + z.Tfo, X + z.B, Yt + z.Tfo - z.R3, X + z.B - z.R3,
                 Yt + z.Tfo - z.R3, z.R3, true);
  Set(10, X + z.B, Yt), Set(11, X, Yt);
  // The lower flange repeats the upper one: symmetric about mid-height.
  Reverse_Mirror(12, 23, Y, false);
  P().n = 24;
}

void Tee(const ProfileFrame& f, const Sizes& z) {
  const int X = f.X, Y = f.Y;
  Upper_Left_Flange(f, z);
  Set(11, X - z.Tw2, Y + z.H);
  Reverse_Mirror(12, 23, X, true);
  P().n = 24;
  if (f.flipped) Flip_Y(24, Y);
}

void Zed(const ProfileFrame& f, const Sizes& z) {
  const int X = f.X, Y = f.Y, H = z.H, R1 = z.R1, R3 = z.R3;
  const bool rolled = f.p->rolled != 0;
  const int D = Profile_Px(f, (f.p->t_w + f.p->b_fo) / 2);
  const int xt = X - z.Tw2 + z.Tw - D, xb = X + z.Tw2 - z.Tw + D, yb = Y + H - z.Tfo;
  int* x = P().x;
  int* y = P().y;
  Profile_Corner(x, y, 0, X - z.Tw2, Y + z.Tfo + R1, X - z.Tw2 - R1, Y + z.Tfo, X - z.Tw2 - R1, Y + z.Tfo + R1, R1,
                 rolled);
  Profile_Corner(x, y, 5, xt + R3, Y + z.Tfo, xt, Y + z.Tfo - R3, xt + R3, Y + z.Tfo - R3, R3, true);
  Set(10, xt, Y), Set(11, X + z.Tw2, Y);
  Profile_Corner(x, y, 12, X + z.Tw2, yb - R1, X + z.Tw2 + R1, yb, X + z.Tw2 + R1, yb - R1, R1, rolled);
  Profile_Corner(x, y, 17, xb - R3, yb, xb, yb + R3, xb - R3, yb + R3, R3, true);
  Set(22, xb, Y + H), Set(23, X - z.Tw2, Y + H);
  P().n = 24;
  if (f.mirrored) Profile_Mirror_X(x, 0, 23, X);
}

void Trapezoid(const ProfileFrame& f, const Sizes& z) {
  const int X = f.X, Y = f.Y;
  const double alpha = Profile_Web_Inclination(f.p);
  const int ta = Profile_Px(f, f.p->t_w / std::cos(alpha));
  Set(0, X - z.Bo, Y), Set(1, X - z.Bu, Y + z.H), Set(2, X - z.Bu + ta, Y + z.H);
  Set(3, X - z.Bo + ta - Profile_Px(f, f.p->t_fo * std::tan(alpha)), Y + z.Tfo);
  Reverse_Mirror(4, 7, X, true);
  P().n = 8;
}

// Right half of a rounded rectangle (half width b, top and bottom, corner
// radius r) into xs/ys, the left half mirrored: 20 points.
void Rounded_Rect(int* xs, int* ys, int X, int b, int top, int bottom, int r) {
  const int xr = X + b - r;
  Profile_Corner(xs, ys, 0, xr, top, X + b, top + r, xr, top + r, r, true);
  Profile_Corner(xs, ys, 5, X + b, bottom - r, xr, bottom, xr, bottom - r, r, true);
  for (int i = 10; i < 20; ++i) {
    xs[i] = 2 * X - xs[19 - i];
    ys[i] = ys[19 - i];
  }
}

void Hollow_Rect(const ProfileFrame& f, const Sizes& z) {
  Rounded_Rect(P().x, P().y, f.X, z.Bo, f.Y, f.Y + z.H, z.R1);
  Rounded_Rect(P().qx, P().qy, f.X, z.Bo - z.Tw, f.Y + z.Tfo, f.Y + z.H - z.Tfo, z.R3);
  P().n = 20;
  P().m = 20;
}

// The lean of the box's webs from the upper to the lower flange as drawn.
double Box_Alpha(const ProfileRecord* p) { return std::atan2((p->b_fo - p->b_fu) / 2, p->h - p->t_fo - p->t_fu); }

void Box(const ProfileFrame& f, const Sizes& z) {
  const int X = f.X, Y = f.Y, H = z.H;
  const int ovo = Profile_Px(f, f.p->b_uo), ovu = Profile_Px(f, f.p->b_uu);
  const int ta = Profile_Px(f, f.p->t_w / std::cos(Box_Alpha(f.p)));
  Set(0, X - z.Bo - ovo, Y), Set(1, X - z.Bo - ovo, Y + z.Tfo), Set(2, X - z.Bo, Y + z.Tfo);
  Set(3, X - z.Bu, Y + H - z.Tfu), Set(4, X - z.Bu - ovu, Y + H - z.Tfu), Set(5, X - z.Bu - ovu, Y + H);
  Reverse_Mirror(6, 11, X, true);
  int* qx = P().qx;
  int* qy = P().qy;
  qx[0] = X - z.Bo + ta, qy[0] = Y + z.Tfo;
  qx[1] = X - z.Bu + ta, qy[1] = Y + H - z.Tfu;
  qx[2] = 2 * X - qx[1], qy[2] = qy[1];
  qx[3] = 2 * X - qx[0], qy[3] = qy[0];
  P().n = 12;
  P().m = 4;
}

// ---------------------------------------------------------------------------
// Drawing the turned lists.

using jc::kPi;

void Wedge(const ProfileFrame& f, int i, int leg, double start, double sweep) {
  if (leg <= 0) return;  // a weld of no size (a through-welded flange) shows nothing
  Pix_Draw_Wedge(P().x[i], P().y[i], leg, f.theta + start, sweep, f.grey, 1, f.line);
}

void Seam(const ProfileFrame& f, int a, int b) {
  Pix_Draw_Line(P().x[a], P().y[a], P().x[b], P().y[b], f.line, 1);
}

void I_Welds(const ProfileFrame& f, const Sizes& z) {
  const ProfileRecord* p = f.p;
  Seam(f, 6, 37);
  if (p->through_welded_o) {
    Wedge(f, 8, z.R1, 3 * kPi / 2, kPi / 2);
    Wedge(f, 34, z.R1, kPi, kPi / 2);
  } else {
    Wedge(f, 8, z.R1, kPi, kPi / 2);
    Wedge(f, 34, z.R1, 3 * kPi / 2, kPi / 2);
  }
  Seam(f, 15, 28);
  if (p->through_welded_u) {
    Wedge(f, 12, z.R2, 0, kPi / 2);
    Wedge(f, 29, z.R2, kPi / 2, kPi / 2);
  } else {
    Wedge(f, 12, z.R2, kPi / 2, kPi / 2);
    Wedge(f, 29, z.R2, 0, kPi / 2);
  }
}

void Tee_Welds(const ProfileFrame& f, const Sizes& z) {
  Wedge(f, 8, z.R1, f.flipped ? kPi / 2 : kPi, kPi / 2);
  Wedge(f, 15, z.R1, f.flipped ? 0 : 3 * kPi / 2, kPi / 2);
  Seam(f, 6, 17);
}

// The half of a corner square that shows a joint; legs dx, dy at the angle
// phi from the outline point (x, y). A mirrored section mirrors the mark.
void Mark(const ProfileFrame& f, int x, int y, int dx, int dy, double phi, int corner) {
  if (dx <= 0 || dy <= 0) return;
  const int t = f.p->type;
  if (f.mirrored && (t == PROFILE_ANGLE || t == PROFILE_Z))
    Pix_Draw_Rotated_Right_Triangle(x, y, -dx, dy, f.theta - phi, corner, f.grey, f.line);
  else
    Pix_Draw_Rotated_Right_Triangle(x, y, dx, dy, f.theta + phi, corner, f.grey, f.line);
}

void Joint_Marks(const ProfileFrame& f, const Sizes& z) {
  const int* x = P().x;
  const int* y = P().y;
  switch (f.p->type) {
    case PROFILE_C:
    case PROFILE_U:
      Mark(f, x[2], y[2], z.Tfo, z.Tw, 3 * kPi / 2, 0);
      Mark(f, x[21], y[21], z.Tw, z.Tfo, 0, 1);
      break;
    case PROFILE_ANGLE:
      if (f.flipped)
        Mark(f, x[10], y[10], z.Tw, z.Tfo, 3 * kPi / 2, 1);
      else
        Mark(f, x[10], y[10], z.Tfo, z.Tw, 0, 0);
      break;
    case PROFILE_Z:
      Mark(f, x[2], y[2], z.Tw, z.Tfo, kPi, 1);
      Mark(f, x[14], y[14], z.Tw, z.Tfo, 0, 1);
      break;
    case PROFILE_RHS:
      if (f.flags & PIX_PROFILE_SOLID_RHS) break;
      Mark(f, P().qx[2], P().qy[2], z.Tw, z.Tfo, kPi, 0);
      Mark(f, P().qx[7], P().qy[7], z.Tfo, z.Tw, kPi / 2, 1);
      Mark(f, P().qx[12], P().qy[12], z.Tw, z.Tfo, 0, 0);
      Mark(f, P().qx[17], P().qy[17], z.Tfo, z.Tw, 3 * kPi / 2, 1);
      break;
    default:
      break;
  }
}

void Leg_Number(const ProfileFrame& f, int a, int b, const char* text) {
  const int x = (P().x[a] + P().x[b]) / 2, y = (P().y[a] + P().y[b]) / 2;
  pxFgc(f.black);
  pxCrcl(x, y, 6);
  pxBTxt(x - 6, y - 6, x + 6, y + 6, text, 1, 192);
}

// The inner contour: in black, the outline's thickness when thin, 1 px under a thick outline.
void Inner_Edges(const ProfileFrame& f, int m) {
  if (f.line < 0 || (f.flags & PIX_PROFILE_NO_INNER_LINE)) return;
  Pix_Draw_Polygon(m, P().qx, P().qy, -1, f.thick < PIX_PROFILE_THICK_OUTLINE ? f.thick : 1, f.black);
}

void Draw_Hollow_Rect(const ProfileFrame& f) {
  ProfilePoints& q = P();
  Profile_Turn(f, q.qx, q.qy, 20);
  if (f.flags & PIX_PROFILE_SOLID_RHS) {
    Profile_Fill_And_Outline(f, 20, q.x, q.y);
    return;
  }
  // One polygon round the outside, over to the hole and round it the other
  // way, so that the hole stays open.
  int n = 20;
  q.x[n] = q.x[0], q.y[n++] = q.y[0];
  q.x[n] = q.qx[0], q.y[n++] = q.qy[0];
  for (int i = 19; i >= 0; --i) q.x[n] = q.qx[i], q.y[n++] = q.qy[i];
  Pix_Draw_Polygon(n, q.x, q.y, f.fill, -1, -1);
  Profile_Outline(f, 20, q.x, q.y);
  Inner_Edges(f, 20);
}

void Draw_Box(const ProfileFrame& f) {
  ProfilePoints& q = P();
  Profile_Turn(f, q.qx, q.qy, 4);
  if (f.fill >= 0) {
    Pix_Draw_Polygon(12, q.x, q.y, f.fill, -1, -1);
    Pix_Draw_Polygon(4, q.qx, q.qy, f.hole, -1, -1);
  }
  Profile_Outline(f, 12, q.x, q.y);
  Inner_Edges(f, 4);
  // Each web end: one side along its flange, one along the web's outer face.
  const double a = Box_Alpha(f.p);
  const int ta = Profile_Px(f, f.p->t_w / std::cos(a));
  Wedge(f, 2, ta, 0, a - kPi / 2);
  Wedge(f, 9, ta, kPi, kPi / 2 - a);
  Wedge(f, 3, ta, 0, a + kPi / 2);
  Wedge(f, 8, ta, kPi, -kPi / 2 - a);
}

}  // namespace

bool Profile_Build_Outline(ProfileFrame* f) {
  const Sizes z = Pixel_Sizes(*f);
  P().n = P().m = 0;
  switch (f->p->type) {
    case PROFILE_FLAT: Flat(*f, z); break;
    case PROFILE_ANGLE: Angle(*f, z); break;
    case PROFILE_C:
    case PROFILE_U: Channel(*f, z); break;
    case PROFILE_T:
    case PROFILE_HALF_I: Tee(*f, z); break;
    case PROFILE_Z: Zed(*f, z); break;
    case PROFILE_TRAPEZOID: Trapezoid(*f, z); break;
    case PROFILE_RHS: Hollow_Rect(*f, z); break;
    case PROFILE_BOX: Box(*f, z); break;
    default:
      if (!Profile_Is_I_Type(f->p->type)) return false;
      I_Section(*f, z);
      break;
  }
  return true;
}

void Profile_Draw_Polygon_Section(const ProfileFrame& f) {
  const Sizes z = Pixel_Sizes(f);
  ProfilePoints& q = P();
  const int t = f.p->type;
  Profile_Turn(f, q.x, q.y, q.n);
  if (t == PROFILE_RHS)
    Draw_Hollow_Rect(f);
  else if (t == PROFILE_BOX)
    Draw_Box(f);
  else
    Profile_Fill_And_Outline(f, q.n, q.x, q.y);
  if (t == PROFILE_ANGLE && f.p->status == PROFILE_PARAMETRISED && (f.flags & PIX_PROFILE_LEG_NUMBERS)) {
    Leg_Number(f, 0, 12, "2");
    Leg_Number(f, 1, 7, "1");
  }
  if (f.p->rolled) return;
  if (Profile_Is_I_Type(t))
    I_Welds(f, z);
  else if (t == PROFILE_T || t == PROFILE_HALF_I)
    Tee_Welds(f, z);
  else
    Joint_Marks(f, z);
}
