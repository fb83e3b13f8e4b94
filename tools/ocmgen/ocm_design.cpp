// The explanatory pictures beside the design values ("Bemessungsgrößen"):
// schnittgroessen_<step><model>, one per step of the calculation and model
// class, with the symbols the printout gives the values and their positive
// directions: 1 the node forces (statics), 2 the forces at the cuts referred
// to the system axes, 3 those perpendicular to the connection planes with
// the distances, 4 the partial internal forces of the flanges and the web,
// 5 the forces at the cut between haunch and beam.
//
// The pictures show the calculation model, which is always a right-hand
// connection; the turned models of the horizontal joints (frame corner and
// T-joint of variant 2) are drawn as the joint looks, with the model's
// symbols at the members they stand for.

#include <cmath>
#include <string>
#include <vector>

#include "ocm_forces.h"
#include "ocm_pictures.h"
#include "ocm_scene.h"

namespace ocm {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHeight = 3.5;
constexpr double kLabelHeight = 0.24;
constexpr double kDimHeight = 0.2;
constexpr double kTagHeight = 0.2;
constexpr double kAlpha = 10.0;  // the drawn inclination of a beam, degrees

// The model classes of the design values.
enum Model { kOther, kTee1, kTee2, kCorner, kCornerTurned, kSplice, kDiagonal };

// Points and directions of the model on the page: the node's place, and the
// turned models reflected in y = -x through it.
struct Frame {
  Vec node;
  bool turned = false;
  Vec P(Vec m) const { return node + D(m); }
  Vec D(Vec m) const { return turned ? Reflected(m) : m; }
};

// Which symbols the printout gives the values of a step.
struct Symbols {
  const char* beam;   // computed beam
  const char* beam2;  // other beam
  const char* col;    // column below
  const char* col2;   // column above
};
const Symbols kNodeSymbols{"j,b,Ed", "j,b2,Ed", "j,c,Ed", "j,c2,Ed"};
const Symbols kAxesSymbols{"b,Ed", "b2,Ed", "c,Ed", "c2,Ed"};
const Symbols kPlaneSymbols{"d", "d2", "c", "c2"};

Labels Full_Labels(const char* sub) {
  const std::string s = std::string("╬\\") + sub + "╬r";
  return Labels{"N" + s, "V" + s, "M" + s};
}

// The members of a model round its node (in model space, the node at 0):
// half depths of its column and beams, and which members it has.
struct Joint {
  double ch = 0.25, bh = 0.4;
  bool beam2 = false, col = false, col2 = false;
  bool splice = false;
};

bool Turned_Model(Model m) { return m == kTee2 || m == kCornerTurned; }

Joint Joint_Of(Model m) {
  Joint j;
  switch (m) {
    case kOther: j.beam2 = j.col = j.col2 = true; break;
    case kTee1:
    case kCorner: j.beam2 = j.col = true; break;
    case kTee2:
    case kCornerTurned:
      // The model's beam is the column below; its columns the beams.
      j.ch = 0.4, j.bh = 0.25;
      j.col = j.col2 = true;
      break;
    case kSplice: j.splice = true; break;
    case kDiagonal: break;
  }
  return j;
}

// The joint as it looks: members, lengths and where the node stands.
Scene Scene_Of(Model m, const Picture& p, bool node_point, double alpha) {
  Scene s;
  const double w = p.Width(), top = kHeight - 0.6;
  s.node_point = node_point;
  switch (m) {
    case kOther:
    case kTee1:
    case kCorner:
      s.column_half = 0.25, s.beam_half = 0.4;
      s.node = {w > 4 ? 1.75 : 1.4, m == kOther ? 1.55 : 1.85};
      s.column_below = s.node.y - 0.05;
      s.column_above = m == kOther ? top - s.node.y : 0;
      s.column_head = m != kOther;
      s.beam_right = w - s.node.x - s.column_half - 0.05;
      s.beam_left = s.node.x - s.column_half - 0.05;
      s.right_angle = alpha;
      break;
    case kTee2:
    case kCornerTurned:
      s.column_half = 0.25, s.beam_half = 0.4;
      s.node = {0.5 * w, 2.1};
      s.column_below = s.node.y - 0.05;
      s.beam_through = true;
      s.beam_right = w - s.node.x - 0.05;
      s.beam_left = s.node.x - 0.05;
      break;
    case kSplice:
      s.beam_half = 0.4;
      s.node = {1.1, 1.5};
      s.splice = true;
      s.beam_right = w - s.node.x - 0.05;
      s.beam_left = s.node.x - 0.05;
      s.right_angle = alpha;
      break;
    case kDiagonal:
      s.column_half = s.beam_half = 0.4;
      s.node = {1.0, 2.0};
      s.column_below = s.node.y - 0.05;
      s.column_head = true;
      s.mitre = true;
      s.beam_right = w - s.node.x + s.column_half - 0.05;
      break;
  }
  // The node picture's system lines start at the node.
  if (node_point && s.mitre) s.beam_right = w - s.node.x - 0.05;
  return s;
}

Layout Beam_Layout(bool node) {
  return Layout{.n_from = node ? 0.12 : 0.03, .n_len = 0.42, .v_at = node ? 0.78 : 0.7, .v_len = 0.36,
                .m_at = node ? 1.2 : 1.15, .m_r = 0.15};
}

Layout Column_Layout(double side, bool node) {
  return Layout{.n_from = node ? 0.12 : 0.03, .n_len = 0.3, .v_at = node ? 0.55 : 0.38, .v_len = 0.3,
                .m_at = node ? 0.95 : 0.62, .m_r = 0.12, .label_side = side, .n_label_off = node ? 0.08 : 0.3,
                .n_label_at = 0.9};
}

// The members on the page: which one a model member is drawn at.
enum Place { kRightBeam, kLeftBeam, kLowerColumn, kUpperColumn };

Place Page_Place(Place model, bool turned) {
  if (!turned) return model;
  return model == kRightBeam ? kLowerColumn : model == kLowerColumn ? kRightBeam : kLeftBeam;
}

// The index the printout gives a member's values, at its far end.
void Member_Tag(Picture& p, const Scene& s, Place where, const char* sub) {
  p.Colour(kTag);
  p.Text_Height(kTagHeight);
  const std::string text = sub;
  const double w = p.Width();
  const double top_of_beams = s.node.y + s.beam_half + 0.06;
  switch (where) {
    case kRightBeam:
      p.Text({w - 0.05, top_of_beams + (s.right_angle > 0 ? 0.45 : 0)}, kRightBottom, text);
      break;
    case kLeftBeam: p.Text({0.05, top_of_beams}, kLeftBottom, text); break;
    case kLowerColumn:
      p.Text({s.node.x + (s.node_point ? 0.08 : s.column_half + 0.05), 0.07}, kLeftBottom, text);
      break;
    case kUpperColumn:
      p.Text({s.node.x + (s.node_point ? 0.08 : s.column_half + 0.05), kHeight - 0.62}, kLeftTop, text);
      break;
  }
}

// One member of the model: its cut and direction in model space, its axes,
// drawn through the frame.
void Model_Member(Picture& p, const Frame& f, const std::string& tag, Vec cut, Vec out, double degrees, Sign sign,
                  Layout lay) {
  Member m = Make_Member(tag, cut, out, degrees);
  Action a = On_Node(m, sign);
  if (f.turned) {
    a = Reflected(a);
    lay.label_side = -lay.label_side;  // a reflection turns left into right
  }
  p.Text_Height(kLabelHeight);
  Draw_Forces(p, tag, f.P(cut), f.D(out), a, Labels{"N", "V", "M"}, lay);
}

// The forces of every member of the model.
void Member_Forces(Picture& p, const Scene& s, const Frame& f, const Joint& j, int step, double alpha) {
  const Symbols& sym = step == 1 ? kNodeSymbols : step == 2 ? kAxesSymbols : kPlaneSymbols;
  const Sign sign = step == 1 ? Sign::Statics : Sign::EC3;
  const bool node = step == 1;
  const double a = alpha * kPi / 180.0;
  // The computed beam's cut on the column face, at its axis; its forces run
  // along its axis (steps 1, 2) or square to the face (step 3).
  const double face = j.splice ? 0.0 : j.ch;
  const Vec out{std::cos(a), std::sin(a)};
  Model_Member(p, f, "b1", node ? Vec{} : Vec{face, face * std::tan(a)}, out, step == 3 ? 0 : alpha, sign,
               Beam_Layout(node));
  Member_Tag(p, s, Page_Place(kRightBeam, f.turned), sym.beam);
  if (j.beam2) {
    // The other beam is shorter: its arrows closer together.
    Layout l = Beam_Layout(node);
    l.label_side = -1;
    l.v_at = node ? 0.62 : 0.45;
    l.m_at = node ? 0.95 : 0.78;
    Model_Member(p, f, "b2", node ? Vec{} : Vec{-j.ch, 0}, {-1, 0}, 0, sign, l);
    Member_Tag(p, s, Page_Place(kLeftBeam, f.turned), sym.beam2);
  }
  if (j.col) {
    Model_Member(p, f, "c1", node ? Vec{} : Vec{0, -j.bh}, {0, -1}, 90, sign, Column_Layout(-1, node));
    Member_Tag(p, s, Page_Place(kLowerColumn, f.turned), sym.col);
  }
  if (j.col2) {
    Model_Member(p, f, "c2", node ? Vec{} : Vec{0, j.bh}, {0, 1}, 90, sign, Column_Layout(1, node));
    Member_Tag(p, s, Page_Place(kUpperColumn, f.turned), sym.col2);
  }
}

void Dim(Picture& p, Vec a, Vec b, double off, const char* index, Align align, Vec shift) {
  p.Colour(kDimension);
  p.Pen(0.008);
  p.Text_Height(kDimHeight);
  Dimension(p, a, b, off, std::string("e╬\\") + index + "╬r", align, shift);
}

// The distances of step 3 between the node, the cuts and the axes, as the
// printout lists them ("Abstände").
void Distances(Picture& p, const Scene& s, Model m, double alpha) {
  const Vec n = s.node;
  const double ch = s.column_half, bh = s.beam_half;
  const double t = std::tan(alpha * kPi / 180.0);
  if (m == kSplice) {
    // The axis above the bottom flange's centre at the plate.
    Dim(p, n + Vec{-0.12, -bh + 0.04}, n + Vec{-0.12, 0}, 0, "3", kRightMiddle, {-0.05, 0});
    return;
  }
  if (Turned_Model(m)) {
    // The model's column (the beams) is cut at the faces of the column: e6
    // between them, e3 and e2 from the column's axis to the face, e1 from
    // the beams' axis down to the head plate.
    const double y = n.y + bh;
    Dim(p, {n.x - ch, y}, {n.x + ch, y}, 0.12, "6", kCentreBottom, {0, 0.03});
    Dim(p, {n.x, y}, {n.x + ch, y}, 0.42, "3", kCentreBottom, {0, 0.03});
    Dim(p, {n.x, n.y - 0.12}, {n.x + ch, n.y - 0.12}, 0, "2", kCentreTop, {0, -0.02});
    Dim(p, {n.x - ch - 0.1, n.y}, {n.x - ch - 0.1, n.y - bh}, 0, "1", kRightMiddle, {-0.04, 0});
    return;
  }
  const double low = n.y - bh;
  // e5 and e1 along the column's width at the bottom.
  Dim(p, {n.x, 0.25}, {n.x + ch, 0.25}, 0, "1", kCentreTop, {0, -0.03});
  const bool other = m == kOther || m == kTee1 || m == kCorner;
  if (other) Dim(p, {n.x - ch, 0.25}, {n.x, 0.25}, 0, "5", kCentreTop, {0, -0.03});
  // e3 from the lower cut to the beam's axis on the face, e2 to the node,
  // e7 to the other beam's axis on its face.
  Dim(p, {n.x + ch + 0.1, low}, {n.x + ch + 0.1, n.y + ch * t}, 0, "3", kLeftMiddle, {0.04, -0.06});
  Dim(p, {n.x - 0.06, low}, {n.x - 0.06, n.y}, 0, "2", kRightMiddle, {-0.03, 0});
  if (other) Dim(p, {n.x - ch - 0.1, low}, {n.x - ch - 0.1, n.y}, 0, "7", kRightMiddle, {-0.04, -0.06});
  // e6 between the column cuts, at the far end of the other beam.
  const double x6 = 0.12;
  Dim(p, {x6, low}, {x6, n.y + bh}, 0, "6", kLeftMiddle, {0.04, 0.22});
}

// The inclination α of the computed beam, near its far end.
void Angle_Mark(Picture& p, const Scene& s, double alpha) {
  const double a = alpha * kPi / 180.0;
  const Vec face{s.node.x + s.column_half, s.node.y + s.column_half * std::tan(a)};
  const Vec at = face + 1.45 * Vec{std::cos(a), std::sin(a)};
  p.Colour(kDimension);
  p.Pen(0.008);
  const double r = 0.35;
  Vec prev = at + Vec{r, 0};
  for (int i = 1; i <= 8; ++i) {
    const double b = a * i / 8;
    const Vec q = at + r * Vec{std::cos(b), std::sin(b)};
    p.Line(prev, q);
    prev = q;
  }
  p.Dashed(0.05, 0.04);
  p.Line(at, at + Vec{r + 0.05, 0});
  p.Solid();
  p.Text_Height(kDimHeight);
  p.Text(at + Vec{r + 0.04, 0.02}, kLeftBottom, "║");
}

// The diagonal corner's cut on the mitre: the beam's forces along its axis
// (steps 1, 2) or square to the mitre and along it (step 3), as the beam
// acts on the column's corner.
void Diagonal_Forces(Picture& p, const Scene& s, int step) {
  const Symbols& sym = step == 1 ? kNodeSymbols : step == 2 ? kAxesSymbols : kPlaneSymbols;
  const Sign sign = step == 1 ? Sign::Statics : Sign::EC3;
  const Frame f{s.node, false};
  Member_Tag(p, s, kRightBeam, sym.beam);
  if (step != 3) {
    Layout l = Beam_Layout(step == 1);
    if (step == 2) l.n_from = s.column_half + 0.05;
    Model_Member(p, f, "b1", {}, {1, 0}, 0, sign, l);
    return;
  }
  const Vec normal = Unit(Vec{1, 1});
  const Action a = On_Node(Make_Member("b1", {}, normal, 45), sign);
  p.Text_Height(kLabelHeight);
  Layout l = Beam_Layout(false);
  l.n_from = 0.05;
  l.v_at = 0.5;
  Draw_Forces(p, "b1", s.node, normal, a, Labels{"N", "V", ""}, l);
  l.m_at = 1.05;
  Draw_Forces(p, "b1", s.node, {1, 0}, a, Labels{"", "", "M"}, l);
  // e3: the axis above the bottom flange's centre, along the mitre.
  const Vec inner = s.node + Vec{s.column_half, -s.beam_half};
  Dim(p, inner + 0.06 * Unit(s.node - inner), s.node, 0.3, "3", kRightTop, {-0.05, -0.06});
}

Picture Joint_Picture(Model m, int step, double w) {
  Picture p(w, kHeight);
  const bool turned = Turned_Model(m);
  const double alpha = step == 1 || turned || m == kDiagonal ? 0 : kAlpha;
  Scene s = Scene_Of(m, p, step == 1, alpha);
  p.Comment("node " + std::to_string(s.node.x) + " " + std::to_string(s.node.y));
  Draw_Scene(p, s, step == 1 ? 2 : 1);
  const Joint j = Joint_Of(m);
  const Frame f{s.node, turned};
  if (m == kDiagonal) {
    Diagonal_Forces(p, s, step);
    return p;
  }
  Member_Forces(p, s, f, j, step, alpha);
  if (step == 3) {
    Distances(p, s, m, alpha);
    if (alpha > 0) Angle_Mark(p, s, alpha);
  }
  return p;
}

// At the end of the beam, the force of its tension flange (top),
// of its compression flange (bottom) and of its web, as they act on the
// node, with the lever arms. The drawn beam rises by α_b; V_b,t and V_b,c
// are the shares of the flange forces in the connection plane. The
// diagonal corner's plane is the mitre, its beam horizontal.
void Flange_Force(Picture& p, const char* tag, const char* q, Rgb c, Vec tail, Vec tip, const std::string& label,
                  Vec at, Align al) {
  p.Comment(std::string("q ") + tag + " " + q);
  p.Group_Begin();
  p.Colour(c);
  Arrow(p, tail, tip);
  p.Text(at, al, label);
  p.Group_End();
}

Picture Partial_Picture(Model m) {
  Picture p(3.5, kHeight);
  const bool diagonal = m == kDiagonal;
  const double ab = diagonal ? 0.0 : 8.0 * kPi / 180.0;
  const Vec dir{std::cos(ab), std::sin(ab)}, nrm = Left(dir);
  const double h = 0.62, tf = 0.05;  // half the distance of the flange centres, half a flange
  const double z_axis = -0.1;        // the centroid below the middle (unequal flanges)
  // The connection plane through `mid`, running along `plane` (downwards).
  const Vec mid{diagonal ? 1.2 : 0.75, 1.55};
  const Vec plane = diagonal ? Unit(Vec{1, -1}) : Vec{0, -1};
  // Where the line parallel to the beam axis, `offset` across it, meets the plane.
  auto on_plane = [&](double offset) { return mid + (offset / Dot(plane, nrm)) * plane; };
  const Vec top = on_plane(h), bottom = on_plane(-h);
  p.Comment("node " + std::to_string(mid.x) + " " + std::to_string(mid.y));
  // The node's side of the plane tinted, the plate (or mitre) thick.
  const Vec over = on_plane(h + 0.2), under = on_plane(-h - 0.2);
  p.Colour(kNodeTint);
  const Vec tint[4] = {over, under, under + Vec{-0.25, 0}, over + Vec{-0.25, 0}};
  p.Area(tint, 4);
  p.Colour(kMember);
  p.Pen(0.035);
  p.Line(over, under);
  p.Pen(0.018);
  // Every line of the beam ends at the same station along it.
  const double length = diagonal ? 2.0 : 2.55;
  const Vec o = on_plane(0);
  auto to_end = [&](Vec a) { return a + (length - Dot(a - o, dir)) * dir; };
  for (double side : {1.0, -1.0})
    for (double t : {tf, -tf}) {
      const Vec a = on_plane(side * h + t);
      p.Line(a, to_end(a));
    }
  p.Colour(kAxis);
  p.Pen(0.01);
  p.Dash_Dot();
  const Vec axis0 = on_plane(z_axis);
  p.Line(axis0, to_end(axis0));
  p.Solid();
  p.Text_Height(kLabelHeight);
  // Tension pulls the node along the top flange, compression pushes it along
  // the bottom one; the arrows run beside the flanges. The shares in the
  // plane push the node down it (the mitre: along it, as V_d does).
  const Vec v_dir = plane;
  const Vec t0 = top + 0.14 * nrm + 0.04 * dir, t1 = t0 + 0.7 * dir;
  Flange_Force(p, "bt", "N", kForceN, t0, t1, "N╬\\b,t╬r", 0.5 * (t0 + t1) + 0.1 * nrm, kCentreBottom);
  const Vec c1 = bottom - 0.14 * nrm + 0.04 * dir, c0 = c1 + 0.7 * dir;
  Flange_Force(p, "bc", "N", kForceN, c0, c1, "N╬\\b,c╬r", 0.5 * (c0 + c1) - 0.08 * nrm, kCentreTop);
  const Vec w0 = on_plane(0.15) + 0.32 * dir;
  Flange_Force(p, "bw", "V", kForceV, w0, w0 + 0.42 * v_dir, "V╬\\b,w╬r", w0 + 0.3 * v_dir + Vec{0.07, 0},
               kLeftMiddle);
  const Vec vt = top + 0.95 * dir, vc = bottom + 0.95 * dir;
  Flange_Force(p, "bt", "V", kForceV, vt, vt + 0.36 * v_dir, "V╬\\b,t╬r", vt + 0.24 * v_dir + Vec{0.07, 0},
               kLeftMiddle);
  Flange_Force(p, "bc", "V", kForceV, vc, vc + 0.36 * v_dir, "V╬\\b,c╬r", vc + 0.3 * v_dir + Vec{0.07, 0},
               kLeftMiddle);
  // The lever arms across the beam, further out.
  p.Colour(kDimension);
  p.Pen(0.008);
  p.Text_Height(kDimHeight);
  const Vec at = o + (length - 0.2) * dir, at2 = o + (length - 0.55) * dir;
  Dimension(p, at - h * nrm, at + h * nrm, 0, "z╬\\b╬r", kLeftMiddle, {0.06, 0.12});
  Dimension(p, at2 + z_axis * nrm, at2 + h * nrm, 0, "z╬\\bo╬r", kRightMiddle, {-0.05, 0.02});
  Dimension(p, at2 - h * nrm, at2 + z_axis * nrm, 0, "z╬\\bu╬r", kRightMiddle, {-0.05, -0.02});
  return p;
}

// The cut where the haunch ends, e4 from the connection face, and
// the forces of the beam there as they act on the inner part.
Picture Haunch_Picture(bool corner, double w) {
  Picture p(w, kHeight);
  const double ch = 0.2, bh = 0.22;
  const Vec node{0.35, 1.9};
  const double face = node.x + ch;
  const double e4 = 0.85, haunch = 0.45;  // haunch length and depth at the face
  p.Comment("node " + std::to_string(node.x) + " " + std::to_string(node.y));
  p.Colour(kNodeTint);
  p.Rect_Area({face, node.y - bh - haunch}, {face + e4, node.y + bh});
  p.Colour(kMember);
  p.Pen(0.018);
  // Column (below only for the corner), beam and haunch.
  const double top = corner ? node.y + bh : node.y + 0.95;
  p.Line({node.x - ch, 0.15}, {node.x - ch, top});
  p.Line({face, 0.15}, {face, top});
  if (corner) p.Line({node.x - ch, top}, {face, top});
  p.Line({face, node.y + bh}, {w - 0.05, node.y + bh});
  p.Line({face + e4, node.y - bh}, {w - 0.05, node.y - bh});
  p.Line({face, node.y - bh - haunch}, {face + e4, node.y - bh});
  p.Line({face, node.y - bh}, {face + e4, node.y - bh});
  // The cut, dashed across the beam.
  p.Pen(0.012);
  p.Dashed(0.06, 0.04);
  p.Line({face + e4, node.y - bh - 0.12}, {face + e4, node.y + bh + 0.12});
  p.Solid();
  p.Colour(kAxis);
  p.Pen(0.01);
  p.Dash_Dot();
  p.Line({node.x - 0.15, node.y}, {w - 0.05, node.y});
  p.Solid();
  p.Text_Height(kLabelHeight);
  Layout l = Beam_Layout(false);
  l.n_len = 0.36;
  l.v_at = 0.55;
  l.v_len = 0.34;
  l.m_at = 1.1;
  l.m_r = 0.14;
  Draw_Member_Forces(p, Make_Member("vd", {face + e4, node.y}, {1, 0}, 0), Sign::EC3, Full_Labels("v,d"), l);
  p.Colour(kDimension);
  p.Pen(0.008);
  p.Text_Height(kDimHeight);
  Dimension(p, {face, node.y - bh - haunch - 0.05}, {face + e4, node.y - bh - haunch - 0.05}, -0.2, "e╬\\4╬r",
            kCentreTop, {0, -0.04});
  return p;
}

struct Design_Picture {
  const char* name;
  int step;
  Model model;
  double width;
};

const Design_Picture kPictures[] = {
    {"12", 1, kOther, 3.5},     {"22", 2, kOther, 3.5},         {"32", 3, kOther, 4.5},
    {"42", 4, kOther, 3.5},     {"52", 5, kOther, 3.0},         {"1a1", 1, kTee1, 3.5},
    {"2a1", 2, kTee1, 3.5},     {"3a1", 3, kTee1, 4.5},         {"4a", 4, kTee1, 3.5},
    {"1a2", 1, kTee2, 3.5},     {"2a2", 2, kTee2, 3.5},         {"3a2", 3, kTee2, 4.5},
    {"1r", 1, kCorner, 3.5},    {"2r", 2, kCorner, 3.5},        {"3r", 3, kCorner, 3.5},
    {"4r", 4, kCorner, 3.5},    {"5r", 5, kCorner, 3.5},        {"1k", 1, kCornerTurned, 3.5},
    {"2k", 2, kCornerTurned, 3.5}, {"3k", 3, kCornerTurned, 3.5}, {"1s", 1, kSplice, 3.5},
    {"2s", 2, kSplice, 3.5},    {"3s", 3, kSplice, 3.5},        {"4s", 4, kSplice, 3.5},
    {"1d", 1, kDiagonal, 3.5},  {"2d", 2, kDiagonal, 3.5},      {"3d", 3, kDiagonal, 3.5},
    {"4d", 4, kDiagonal, 3.5},
};

}  // namespace

std::vector<Named_Picture> Design_Pictures() {
  std::vector<Named_Picture> out;
  for (const Design_Picture& d : kPictures) {
    Picture p = d.step <= 3  ? Joint_Picture(d.model, d.step, d.width)
                : d.step == 4 ? Partial_Picture(d.model)
                              : Haunch_Picture(d.model == kCorner, d.width);
    out.push_back({std::string("schnittgroessen_") + d.name + ".ocm", p.Text()});
  }
  return out;
}

}  // namespace ocm
