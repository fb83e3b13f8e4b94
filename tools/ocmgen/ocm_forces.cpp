#include "ocm_forces.h"

#include <cmath>

namespace ocm {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The arc of a moment leaves this much of the circle open (degrees).
constexpr double kArcGap = 110;

double Angle_Of(Vec a) { return std::atan2(a.y, a.x) * 180.0 / kPi; }

// A label beside a point, on the side of the unit vector `side`.
void Label(Picture& p, Vec at, Vec side, const std::string& text) {
  Align a = kCentreBottom;
  if (side.y < -0.7)
    a = kCentreTop;
  else if (side.x > 0.7)
    a = kLeftMiddle;
  else if (side.x < -0.7)
    a = kRightMiddle;
  else if (side.y < 0)
    a = side.x > 0 ? kLeftTop : kRightTop;
  else if (side.y < 0.7)
    a = side.x > 0 ? kLeftBottom : kRightBottom;
  p.Text(at, a, text);
}

void Begin(Picture& p, const std::string& tag, const char* quantity, Rgb colour) {
  p.Comment("q " + tag + " " + quantity);
  p.Group_Begin();
  p.Colour(colour);
}

}  // namespace

Member Make_Member(const std::string& tag, Vec cut, Vec out, double degrees) {
  const Vec axis = Turned({1, 0}, degrees);
  return Member{tag, cut, Unit(out), axis, Turned(axis, -90)};
}

Action On_Node(const Member& m, Sign s) {
  // +1 where the member's x axis runs into the node (the node at its
  // positive end), -1 where it leaves the node.
  const double end = Dot(m.axis, m.out) < 0 ? 1.0 : -1.0;
  if (s == Sign::Statics) return Action{-end * m.axis, -end * m.z, end < 0};
  return Action{end * m.axis, m.z, end > 0};
}

void Draw_Forces(Picture& p, const std::string& tag, Vec cut, Vec out, const Action& a, const Labels& l,
                 const Layout& lay) {
  const Vec side = lay.label_side * Left(out);
  if (!l.n.empty()) {
    Begin(p, tag, "N", kForceN);
    // On the line of action through the cut, on the member's side of it:
    // a push ends at the cut, a pull starts there.
    const bool push = Dot(a.n, out) < 0;
    const Vec along = push ? -a.n : a.n;
    const Vec near = cut + lay.n_from * along, far = near + lay.n_len * along;
    if (push)
      Arrow(p, far, near);
    else
      Arrow(p, near, far);
    Label(p, near + lay.n_label_at * (far - near) + lay.n_label_off * side, side, l.n);
    p.Group_End();
  }
  if (!l.v.empty()) {
    Begin(p, tag, "V", kForceV);
    // From the member's line outwards, so that the line does not hide it.
    const Vec q = cut + lay.v_at * out;
    const Vec tip = q + lay.v_len * a.v;
    Arrow(p, q, tip);
    // Beside the tip, away from the node.
    Label(p, tip + 0.03 * a.v + 0.06 * out, out, l.v);
    p.Group_End();
  }
  if (!l.m.empty()) {
    Begin(p, tag, "M", kMoment);
    const Vec c = cut + lay.m_at * out;
    // The open part of the circle faces the node.
    const double gap = Angle_Of(-out);
    const double start = a.m_ccw ? gap + kArcGap / 2 : gap - kArcGap / 2;
    Moment_Arc(p, c, lay.m_r, a.m_ccw, start, 360 - kArcGap);
    Label(p, c + (lay.m_r + 0.04) * side, side, l.m);
    p.Group_End();
  }
}

Vec Reflected(Vec model) { return {-model.y, -model.x}; }

Action Reflected(const Action& model) { return Action{Reflected(model.n), Reflected(model.v), !model.m_ccw}; }

void Tension_Fibre(Picture& p, Vec a, Vec b) {
  p.Colour(kMember);
  p.Pen(0.012);
  p.Dashed(0.06, 0.04);
  p.Line(a, b);
  p.Solid();
}

}  // namespace ocm
