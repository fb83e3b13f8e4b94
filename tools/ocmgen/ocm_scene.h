#pragma once
// The members of a joint drawn in outline round a node: the column (below,
// above or through), the beams to the right and left, a splice or a mitre;
// the node's place tinted.

#include "ocm.h"

namespace ocm {

struct Scene {
  Vec node;                  // where the system axes meet
  double column_half = 0.16;  // half depths of the column and the beams
  double beam_half = 0.17;
  double column_below = 0, column_above = 0;  // lengths from the node (0: none)
  double beam_right = 0, beam_left = 0;
  double right_angle = 0, left_angle = 0;  // inclinations, degrees (the left one rising to the left)
  bool column_head = false;   // the column ends with the beams' top (corner, T-joint)
  bool splice = false;        // two beams meeting at a plate at the node
  bool mitre = false;         // beam right, column below, cut on the diagonal
  bool mirrored = false;      // the mitre and corner seen from the other side
  bool node_point = false;    // the node is the axes' intersection, not the panel
  bool beam_through = false;  // the beams run on over the column's head plate
};

// The outlines, axes and the node; `fibre` > 0 dashes the fibres that a
// positive moment puts in tension: 1 the beams' top and the columns' left
// side, 2 the beams' bottom and the columns' right side.
void Draw_Scene(Picture& p, const Scene& s, int fibre);

// Where the members meet the node: the faces of the column for the beams,
// the beams' flanges for the columns (the axes' intersection with
// node_point).
Vec Right_Cut(const Scene& s);
Vec Left_Cut(const Scene& s);
Vec Lower_Cut(const Scene& s);
Vec Upper_Cut(const Scene& s);

// Directions of the beams from the node.
Vec Right_Out(const Scene& s);
Vec Left_Out(const Scene& s);

}  // namespace ocm
