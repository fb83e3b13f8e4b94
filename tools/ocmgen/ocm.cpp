#include "ocm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ocm {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string Num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.4f", std::fabs(v) < 5e-5 ? 0.0 : v);
  return b;
}

std::string Point(Vec a) { return Num(a.x) + " " + Num(a.y); }

}  // namespace

double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

Vec Unit(Vec a) {
  const double l = std::hypot(a.x, a.y);
  return l > 0 ? Vec{a.x / l, a.y / l} : a;
}

Vec Turned(Vec a, double degrees) {
  const double r = degrees * kPi / 180.0, c = std::cos(r), s = std::sin(r);
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}

void Picture::Colour(Rgb c) {
  body_ += " 50 " + std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + "\n";
}
void Picture::Pen(double width_cm) { body_ += " 6 " + Num(width_cm) + "\n"; }
void Picture::Dashed(double on, double off) { body_ += " 38 2 " + Num(on) + " " + Num(off) + "\n"; }
void Picture::Dash_Dot() { body_ += " 38 4 0.18 0.05 0.02 0.05\n"; }
void Picture::Solid() { body_ += " 38 0\n"; }
void Picture::Text_Height(double cm) { body_ += " 13 " + Num(cm) + "\n"; }

void Picture::Line(Vec a, Vec b) { body_ += " 1 " + Point(a) + " " + Point(b) + "\n"; }

void Picture::Polyline(const Vec* p, int n) {
  for (int i = 0; i + 1 < n; ++i) Line(p[i], p[i + 1]);
}

void Picture::Area(const Vec* p, int n) {
  // Solid fill in the line colour.
  body_ += " 20 10\n 18 " + std::to_string(n);
  for (int i = 0; i < n; ++i) body_ += " " + Point(p[i]);
  body_ += "\n 20 0\n";
}

void Picture::Rect_Area(Vec a, Vec b) {
  const Vec p[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
  Area(p, 4);
}

void Picture::Text(Vec at, Align align, const std::string& text) {
  body_ += " 9 " + Point(at) + " " + Point(at) + " " + std::to_string(int(align)) + " \xAE" + text + "\xAF\n";
}

void Picture::Comment(const std::string& text) { body_ += "# " + text + "\n"; }
void Picture::Group_Begin() { body_ += " 30\n"; }
void Picture::Group_End() { body_ += " 31\n"; }

std::string Picture::Text() const { return "0 " + Num(w_) + " 0 " + Num(h_) + "\n" + body_ + "-1\n"; }

void Arrow(Picture& p, Vec tail, Vec tip, double head) {
  const Vec d = Unit(tip - tail), n = Left(d);
  const Vec base = tip - head * d;
  p.Line(tail, base);
  const Vec tri[3] = {tip, base + 0.38 * head * n, base - 0.38 * head * n};
  p.Area(tri, 3);
}

void Moment_Arc(Picture& p, Vec centre, double r, bool ccw, double start_degrees, double sweep_degrees) {
  constexpr int kSteps = 18;
  const double s = ccw ? 1.0 : -1.0;
  const double head = std::min(0.1, 0.75 * r);
  // The arc stops short of the head's tip; the head points along the turn.
  const double head_turn = head / r * 180.0 / kPi;
  Vec pts[kSteps + 1];
  for (int i = 0; i <= kSteps; ++i) {
    const double a = (start_degrees + s * (sweep_degrees - head_turn) * i / kSteps) * kPi / 180.0;
    pts[i] = centre + r * Vec{std::cos(a), std::sin(a)};
  }
  p.Polyline(pts, kSteps + 1);
  const double end = (start_degrees + s * sweep_degrees) * kPi / 180.0;
  const Vec tip = centre + r * Vec{std::cos(end), std::sin(end)};
  const Vec from = pts[kSteps];
  const Vec d = Unit(tip - from), n = Left(d);
  const Vec tri[3] = {tip, from + 0.38 * head * n, from - 0.38 * head * n};
  p.Area(tri, 3);
}

void Dimension(Picture& p, Vec a, Vec b, double off, const std::string& text, Align align, Vec text_shift) {
  const Vec d = Unit(b - a), n = Left(d);
  const Vec a2 = a + off * n, b2 = b + off * n;
  p.Line(a, a2 + 0.05 * (off >= 0 ? 1.0 : -1.0) * n);
  p.Line(b, b2 + 0.05 * (off >= 0 ? 1.0 : -1.0) * n);
  p.Line(a2, b2);
  // Slanted ticks at both ends.
  const Vec t = 0.05 * Unit(d + n);
  p.Line(a2 - t, a2 + t);
  p.Line(b2 - t, b2 + t);
  p.Text(0.5 * (a2 + b2) + text_shift, align, text);
}

}  // namespace ocm
