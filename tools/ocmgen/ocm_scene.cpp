#include "ocm_scene.h"

#include <cmath>

#include "ocm_forces.h"

namespace ocm {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFibreInset = 0.035;

double Tan(double degrees) { return std::tan(degrees * kPi / 180.0); }
double Cos(double degrees) { return std::cos(degrees * kPi / 180.0); }

// A beam from the column face (or the node) outwards: its axis point on the
// face, direction and the vertical half depth there.
struct Beam {
  Vec face, dir;
  double half;
};

Beam Beam_Of(const Scene& s, bool right) {
  const double sign = right ? 1.0 : -1.0;
  const double a = right ? s.right_angle : s.left_angle;
  const double x = s.splice ? 0.0 : s.mitre ? -s.column_half : s.beam_through ? 0.0 : s.column_half;
  // The left beam rises to the left: its direction from the node is turned
  // the other way.
  const Vec dir = right ? Turned({1, 0}, a) : Turned({-1, 0}, -a);
  const Vec face = s.node + Vec{sign * x, x * Tan(a)};
  return Beam{face, dir, s.beam_half / Cos(a)};
}

// The mitre's beam starts at the outer corner on top and at the inner one
// below: `shift` moves the bottom flange's start along the beam.
void Beam_Outline(Picture& p, const Beam& b, double length, int fibre, double shift = 0) {
  const Vec up{0, b.half};
  p.Line(b.face + up, b.face + up + length * b.dir);
  p.Line(b.face - up + shift * b.dir, b.face - up + length * b.dir);
  if (fibre) {
    const Vec in{0, (b.half - kFibreInset) * (fibre == 1 ? 1 : -1)};
    const double from = fibre == 1 ? 0 : shift;
    Tension_Fibre(p, b.face + in + from * b.dir, b.face + in + length * b.dir);
    p.Colour(kMember);
    p.Pen(0.018);
  }
}

void Axes(Picture& p, const Scene& s) {
  p.Colour(kAxis);
  p.Pen(0.01);
  p.Dash_Dot();
  const double over = 0.12;
  if (s.column_below > 0 || s.column_above > 0) {
    const double top = s.column_above > 0 ? s.column_above : s.column_head ? s.beam_half + over : over;
    const double bottom = s.column_below > 0 ? s.column_below : over;
    p.Line(s.node - Vec{0, bottom}, s.node + Vec{0, top});
  }
  if (s.beam_right > 0) p.Line(s.node, Beam_Of(s, true).face + s.beam_right * Beam_Of(s, true).dir);
  if (s.beam_left > 0) p.Line(s.node, Beam_Of(s, false).face + s.beam_left * Beam_Of(s, false).dir);
  p.Solid();
}

void Node_Tint(Picture& p, const Scene& s) {
  p.Colour(kNodeTint);
  if (s.node_point) {
    constexpr int kCorners = 16;
    Vec c[kCorners];
    for (int i = 0; i < kCorners; ++i) {
      const double a = 2 * kPi * i / kCorners;
      c[i] = s.node + 0.09 * Vec{std::cos(a), std::sin(a)};
    }
    p.Area(c, kCorners);
    return;
  }
  if (s.splice) {
    // The part the right beam acts on: the left one's end at the plate.
    p.Rect_Area(s.node + Vec{-0.25, -s.beam_half}, s.node + Vec{0, s.beam_half});
    return;
  }
  const double ch = s.column_half, bh = s.beam_half;
  if (s.mitre) {
    const double m = s.mirrored ? -1 : 1;
    const Vec t[3] = {s.node + Vec{-m * ch, bh}, s.node + Vec{m * ch, -bh}, s.node + Vec{-m * ch, -bh}};
    p.Area(t, 3);
    return;
  }
  p.Rect_Area(s.node + Vec{-ch, -bh}, s.node + Vec{ch, bh});
}

void Column(Picture& p, const Scene& s, int fibre) {
  if (s.column_below <= 0 && s.column_above <= 0) return;
  const double ch = s.column_half, bh = s.beam_half;
  const double bottom = s.node.y - s.column_below;
  const double top = s.column_above > 0 ? s.node.y + s.column_above : s.node.y + bh;
  const double x0 = s.node.x - ch, x1 = s.node.x + ch;
  if (s.mitre) {
    // The outer side runs up to the outer corner, the inner one to the inner.
    const double m = s.mirrored ? -1 : 1;
    const double outer = s.node.x - m * ch, inner = s.node.x + m * ch;
    p.Line({outer, bottom}, {outer, s.node.y + bh});
    p.Line({inner, bottom}, {inner, s.node.y - bh});
    p.Pen(0.035);
    p.Line({outer, s.node.y + bh}, {inner, s.node.y - bh});
    p.Pen(0.018);
  } else if (s.beam_through) {
    // The column ends under the beams with its head plate.
    p.Line({x0, bottom}, {x0, s.node.y - bh});
    p.Line({x1, bottom}, {x1, s.node.y - bh});
    p.Pen(0.035);
    p.Line({x0 - 0.03, s.node.y - bh}, {x1 + 0.03, s.node.y - bh});
    p.Pen(0.018);
  } else {
    p.Line({x0, bottom}, {x0, top});
    p.Line({x1, bottom}, {x1, top});
    if (s.column_above <= 0) p.Line({x0, top}, {x1, top});
  }
  if (fibre) {
    const double fx = fibre == 1 ? x0 + kFibreInset : x1 - kFibreInset;
    const double ftop = s.column_above > 0 ? top : s.node.y - bh;
    if (s.column_below > 0) Tension_Fibre(p, {fx, bottom}, {fx, s.node.y - bh});
    if (s.column_above > 0) Tension_Fibre(p, {fx, s.node.y + bh}, {fx, ftop});
    p.Colour(kMember);
    p.Pen(0.018);
  }
}

// The node picture: the members as their system lines meeting in the node,
// the tension fibre beside each line.
void System_Lines(Picture& p, const Scene& s, int fibre) {
  struct Run {
    Vec dir, fibre_side;
    double length;
  };
  const double f = fibre == 1 ? 1.0 : -1.0;
  const Run runs[4] = {{{0, -1}, {-f, 0}, s.column_below},
                       {{0, 1}, {-f, 0}, s.column_above},
                       {Right_Out(s), f * Left(Right_Out(s)), s.beam_right},
                       {Left_Out(s), -f * Left(Left_Out(s)), s.beam_left}};
  for (const Run& r : runs) {
    if (r.length <= 0) continue;
    p.Colour(kMember);
    p.Pen(0.03);
    p.Line(s.node, s.node + r.length * r.dir);
    if (fibre) Tension_Fibre(p, s.node + 0.12 * r.dir + 0.06 * r.fibre_side, s.node + r.length * r.dir + 0.06 * r.fibre_side);
  }
  Node_Tint(p, s);
}

}  // namespace

void Draw_Scene(Picture& p, const Scene& s, int fibre) {
  if (s.node_point) return System_Lines(p, s, fibre);
  Node_Tint(p, s);
  Axes(p, s);
  p.Colour(kMember);
  p.Pen(0.018);
  Column(p, s, fibre);
  const double shift = s.mitre ? 2 * s.column_half : 0;
  if (s.beam_right > 0) Beam_Outline(p, Beam_Of(s, true), s.beam_right, fibre, shift);
  if (s.beam_left > 0) Beam_Outline(p, Beam_Of(s, false), s.beam_left, fibre, shift);
  if (s.splice) {
    p.Pen(0.04);
    p.Line(s.node - Vec{0, s.beam_half + 0.06}, s.node + Vec{0, s.beam_half + 0.06});
    p.Pen(0.018);
  }
}

Vec Right_Cut(const Scene& s) { return s.node_point || s.mitre ? s.node : Beam_Of(s, true).face; }
Vec Left_Cut(const Scene& s) { return s.node_point || s.mitre ? s.node : Beam_Of(s, false).face; }
Vec Lower_Cut(const Scene& s) { return s.node_point ? s.node : s.node - Vec{0, s.beam_half}; }
Vec Upper_Cut(const Scene& s) { return s.node_point ? s.node : s.node + Vec{0, s.beam_half}; }
Vec Right_Out(const Scene& s) { return Beam_Of(s, true).dir; }
Vec Left_Out(const Scene& s) { return Beam_Of(s, false).dir; }

}  // namespace ocm
