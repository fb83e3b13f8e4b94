#pragma once
// The internal forces of a member at its cut, drawn as what the member does
// to the node (the joint) for a positive value, in the two sign rules the
// program reads the loads in.
//
// Every member has the axes of statics: x along the member, beams to the
// right and columns upwards, z across it, beams downwards and columns to the
// right (the dashed fibre). Statics: N > 0 tension, M > 0 tension at the
// dashed fibre, V > 0 in +z on the face the x axis leaves. The rule of the
// calculation (EN 1993-1-8 as the program applies it): N > 0 compression,
// M > 0 tension at the other fibre, V > 0 pushes the node in +z; it is the
// statics value with N and M turned, and V turned where the node lies at the
// member's positive end (left beam, lower column).

#include <string>

#include "ocm.h"

namespace ocm {

enum class Sign { EC3, Statics };

struct Member {
  std::string tag;  // the member in the "# q" comments: b, b2, c, c2 …
  Vec cut;          // where it meets the node
  Vec out;          // unit vector from the node into the member
  Vec axis;         // its x axis
  Vec z;            // its z axis
};

// A member whose x axis runs at `degrees` to the page's x axis (beams 0,
// columns 90), its z axis 90 degrees clockwise from it.
Member Make_Member(const std::string& tag, Vec cut, Vec out, double degrees);

// What a positive value of N, V and M does to the node.
struct Action {
  Vec n, v;
  bool m_ccw;
};
Action On_Node(const Member& m, Sign s);

// The labels of the three arrows; an empty label leaves its arrow out.
struct Labels {
  std::string n, v, m;
};

// Where the arrows stand, from the cut along `out` (cm), and the side
// (+1 left of `out`, -1 right) their labels take.
struct Layout {
  double n_from = 0.02, n_len = 0.42;
  double v_at = 0.72, v_len = 0.40;
  double m_at = 1.2, m_r = 0.16;
  double label_side = 1;
  double n_label_off = 0.05;  // of the N label from its arrow
  double n_label_at = 0.5;    // where along the arrow it stands (0 the cut)
};

// The arrows of one member at its cut on the page: N along `out` through the
// cut, V across it further out, M as an arc further out still.
void Draw_Forces(Picture& p, const std::string& tag, Vec cut, Vec out, const Action& a, const Labels& l,
                 const Layout& lay);
inline void Draw_Member_Forces(Picture& p, const Member& m, Sign s, const Labels& l, const Layout& lay) {
  Draw_Forces(p, m.tag, m.cut, m.out, On_Node(m, s), l, lay);
}

// The turned models of the horizontal joints (the model's beam is the
// column below, its columns the beams) are the physical joint reflected in
// the line y = -x through the node: model (x, y) -> page (-y, -x).
Vec Reflected(Vec model);
Action Reflected(const Action& model);

// Thin dashed line along the fibre that a positive moment puts in tension.
void Tension_Fibre(Picture& p, Vec a, Vec b);

}  // namespace ocm
