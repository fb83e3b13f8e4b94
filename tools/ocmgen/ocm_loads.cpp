// The sketches of the load systems beside the printed internal forces: the
// joint's members and, at each member, the arrows of a positive N, V and M
// as that member acts on the node. "_0" for the forces at the cuts in the
// rule of EN 1993-1-8, "_1" for the node forces and the forces at the cuts
// in the rule of statics (both read with the same positive directions).
//
// The members carry the groups of the load combination in the comments:
// b1 the right beam (values 1 to 3), b2 the left one (4 to 6), c1 the column
// below (7 to 9), c2 the column above (10 to 12).

#include <string>
#include <vector>

#include "ocm_forces.h"
#include "ocm_pictures.h"
#include "ocm_scene.h"

namespace ocm {

namespace {

constexpr double kHeight = 2.5;
constexpr double kCaptionHeight = 0.16;
constexpr double kLabelHeight = 0.21;

enum Kind { kBeamColumn, kSplice, kCorner, kMitre };

struct Sketch {
  const char* stem;  // kos_lasten<stem>_0 / _1
  double width;
  Kind kind;
  bool left;  // the main beam on the left
  bool both;  // beams on both sides
};

const Sketch kSketches[] = {
    {"1", 3.0, kBeamColumn, false, false}, {"1a", 3.0, kBeamColumn, true, false},
    {"1b", 4.0, kBeamColumn, false, true}, {"", 3.0, kSplice, false, false},
    {"2", 4.0, kCorner, false, true},      {"2a", 4.0, kCorner, true, true},
    {"3", 3.0, kMitre, false, false},      {"3a", 3.0, kMitre, true, false},
};

Layout Beam_Layout() { return Layout{.n_len = 0.36, .v_at = 0.62, .v_len = 0.34, .m_at = 1.0, .m_r = 0.14}; }

Layout Column_Layout(double side) {
  return Layout{.n_len = 0.28, .v_at = 0.45, .v_len = 0.3, .m_at = 0.66, .m_r = 0.11, .label_side = side,
                .n_label_off = 0.2, .n_label_at = 0.9};
}

Scene Scene_Of(const Sketch& k) {
  Scene s;
  s.column_half = 0.15;
  s.beam_half = 0.16;
  const double w = k.width;
  switch (k.kind) {
    case kBeamColumn:
      s.node = {k.both ? w / 2 : k.left ? w - 0.75 : 0.75, 1.2};
      s.column_below = 0.95;
      s.column_above = 1.05;
      s.beam_right = k.left && !k.both ? 0 : (k.both ? w / 2 - 0.2 : w - 0.95);
      s.beam_left = k.left || k.both ? (k.both ? w / 2 - 0.2 : w - 0.95) : 0;
      break;
    case kSplice:
      // Drawn large: the thermal layer's input shows it at half the size.
      s.node = {w / 2 - 0.35, 1.25};
      s.beam_half = 0.3;
      s.splice = true;
      s.beam_right = w - s.node.x - 0.05;
      s.beam_left = s.node.x - 0.05;
      break;
    case kCorner:
      // The main beam long, the cantilever (or the T-joint's other beam) shorter.
      s.node = {k.left ? w - 1.55 : 1.55, 1.5};
      s.column_below = 1.3;
      s.column_head = true;
      s.beam_right = k.left ? 1.35 : w - 1.75;
      s.beam_left = k.left ? w - 1.75 : 1.35;
      break;
    case kMitre:
      s.node = {k.left ? w - 1.0 : 1.0, 1.45};
      s.column_below = 1.25;
      s.column_head = true;
      s.mitre = true;
      s.mirrored = k.left;
      s.beam_right = k.left ? 0 : w - 0.9;
      s.beam_left = k.left ? w - 0.9 : 0;
      break;
  }
  return s;
}

void Captions(Picture& p, const Sketch& k, Sign sign, const Scene& s) {
  p.Colour(kCaption);
  p.Text_Height(kCaptionHeight);
  const char* rule = sign == Sign::EC3 ? "EC3-KoS" : "Statik-KoS";
  const char* on = k.kind == kSplice ? "Wirkung auf den linken Teil" : "Wirkung auf den Knoten";
  // Where no member and no arrow stands: above a right-hand beam, left of
  // the column of a left one, below the beams of a corner.
  if (k.kind == kCorner || (k.kind == kMitre)) {
    const bool right = !k.left;
    const double x = right ? p.Width() - 0.05 : 0.05;
    const Align a = right ? kRightBottom : kLeftBottom;
    p.Text({x, 0.27}, a, rule);
    p.Text({x, 0.07}, a, on);
  } else if (k.kind == kSplice) {
    p.Text({0.05, 0.27}, kLeftBottom, rule);
    p.Text({0.05, 0.07}, kLeftBottom, on);
  } else if (k.both) {
    p.Text({p.Width() - 0.05, 0.27}, kRightBottom, rule);
    p.Text({p.Width() - 0.05, 0.07}, kRightBottom, on);
  } else {
    const bool right = !k.left || k.both;
    const double x = right ? p.Width() - 0.05 : 0.05;
    const Align a = right ? kRightTop : kLeftTop;
    p.Text({x, p.Height() - 0.05}, a, rule);
    p.Text({x, p.Height() - 0.25}, a, on);
  }
  (void)s;
}

const Labels kPlain{"N", "V", "M"};

void Forces(Picture& p, const Sketch& k, const Scene& s, Sign sign) {
  p.Text_Height(kLabelHeight);
  Layout beam = Beam_Layout();
  if (s.node_point) beam.n_from = 0.11;
  const bool right_main = !k.left || k.both;
  // The beams: the right one is group 1, the left one group 2.
  if (s.beam_right > 0) {
    Member m = Make_Member("b1", Right_Cut(s), Right_Out(s), s.right_angle);
    if (k.kind == kMitre) m.cut = s.node;
    Layout l = beam;
    if (k.kind == kSplice) {
      p.Text_Height(0.27);
      l.n_len = 0.55, l.v_at = 0.85, l.v_len = 0.5, l.m_at = 1.45, l.m_r = 0.22;
    }
    if (k.kind == kMitre && !s.node_point) l.n_from = s.column_half + 0.04;
    Draw_Member_Forces(p, m, sign, kPlain, l);
  }
  if (s.beam_left > 0 && k.kind != kSplice) {
    Member m = Make_Member("b2", Left_Cut(s), Left_Out(s), -s.left_angle);
    Layout l = beam;
    l.label_side = -1;  // above the beam
    if (k.kind == kMitre && !s.node_point) l.n_from = s.column_half + 0.04;
    Draw_Member_Forces(p, m, sign, kPlain, l);
  }
  if (k.kind == kMitre || k.kind == kSplice) return;
  Layout col = Column_Layout(right_main ? -1 : 1);
  if (s.node_point) col.n_from = 0.11;
  if (s.column_below > 0) {
    // Labels on the side away from the main beam: left of a right beam.
    Layout l = Column_Layout(right_main ? -1 : 1);
    if (s.node_point) l.n_from = 0.11;
    l.label_side = right_main ? -1 : 1;
    Draw_Member_Forces(p, Make_Member("c1", Lower_Cut(s), {0, -1}, 90), sign, kPlain, l);
  }
  if (s.column_above > 0) {
    Layout l = col;
    l.label_side = right_main ? 1 : -1;
    Draw_Member_Forces(p, Make_Member("c2", Upper_Cut(s), {0, 1}, 90), sign, kPlain, l);
  }
}

Picture Draw(const Sketch& k, Sign sign) {
  Picture p(k.width, kHeight);
  Scene s = Scene_Of(k);
  s.node_point = sign == Sign::Statics;
  p.Comment("node " + std::to_string(s.node.x) + " " + std::to_string(s.node.y));
  Draw_Scene(p, s, sign == Sign::EC3 ? 1 : 2);
  Forces(p, k, s, sign);
  Captions(p, k, sign, s);
  return p;
}

}  // namespace

std::vector<Named_Picture> Load_Sketches() {
  std::vector<Named_Picture> out;
  for (const Sketch& k : kSketches)
    for (Sign sign : {Sign::EC3, Sign::Statics}) {
      const std::string name = std::string("kos_lasten") + k.stem + (sign == Sign::EC3 ? "_0" : "_1") + ".ocm";
      out.push_back({name, Draw(k, sign).Text()});
    }
  return out;
}

}  // namespace ocm
