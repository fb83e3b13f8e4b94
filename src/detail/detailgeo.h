#pragma once
// The geometry of the detail drawing of a joint: which sides are drawn,
// where each side's connection face, beam edges and axis lie, how long its
// beam is drawn, the face views beside the elevation, the extents, and the
// layout numbers of the block. The elevation and the face views read it.
//
// Model millimetres; x to the right, y downwards, (0, 0) the upper left
// corner of the drawing.

#include "joint/jointdata.h"

struct DetailSideGeometry {
  int drawn;
  double d;       // +1 right side, -1 left side
  double x_c;     // connection face: column flange, or the joint plane of a splice
  double y_t;     // upper edge of the beam at the connection face
  double y_b;     // lower edge of the beam there
  double y_a;     // axis level of the beam there
  double l_s;     // drawn beam length beyond the connection face
  double run;     // drawn run from the beam start: l_s, with a haunch L_v + l_s/2, cut for a shortened one
  int shortened;  // haunch broken off at the end of the run
  double rise;    // how much higher the beam's end stands than its start (inclination)
  double t_j;     // plate in the joint plane (0 none)
  double start;   // beam start beyond x_c: t_j/2 + end plate, angle gap or half the splice gap
  double depth;   // vertical depth of the beam at the connection
  double haunch;  // haunch height at the connection
  double above;   // parts standing above the beam's upper edge
  double below;   // parts reaching below the beam's lower edge (haunch excluded)
  // The end plate as the calculation has it: its upper edge above the
  // beam's upper edge (negative: below it, as a strap's corner puts it),
  // and its length; 0 without an end plate.
  double plate_above, plate_length;
  double extent;  // horizontal extent of the side's half of the elevation from the column axis
  double height;  // vertical extent of the side
  double face_w;  // width of the face view
  double face_x;  // centre of the face view (of the only or the second splice section)
  double face_left;  // left edge of the face-view area
};

struct DetailLayout {
  DetailSideGeometry side[2];
  int cover_splice;  // beam splice with cover plates
  int beams_equal;
  int groups_equal;  // the splice's bolt groups of both beams (and beams, no offset)
  int mirrored_left; // a beam splice drawn from its right side: the left beam is its mirror image
  int right_columns, caption_rows;
  int rows_below;    // 0.6-cm rows of chains below the drawing (3, 4 with a tension strap's chain)
  double h_c;        // column depth (0 for a beam splice)
  double column_x;   // column axis, or the joint plane of a splice
  double gap;        // between a face view and the elevation
  double level_difference;
  double W, H;       // extents
};

// Sides drawn for the view: 0 right only, 1 left only, 2 both (of a
// two-sided joint); a one-sided joint draws its side whatever the view.
int Detail_Side_Drawn(const ConnectionModel* model, int view, int side);
// Fills the layout; W and H below 0.001 mean nothing to draw.
void Detail_Compute_Layout(const ConnectionModel* model, int view, DetailLayout* layout);
// The splice's bolt groups of both beams count as equal.
int Detail_Splice_Groups_Equal(const ConnectionModel* model);
// The tangent of the side's beam inclination; 0 for a level beam or a
// value that is not finite.
double Detail_Beam_Tangent(const SideMemberBlock* member);
// The width of a frame corner's head plate used as a tension strap: b_z,
// which the data check sets to the flange it lies on; 0 without a strap.
double Detail_Strap_Width(const ConnectionModel* model);
// The welded side of a frame corner whose beam holds an end-plate splice.
int Detail_Splice_In_Beam(const ConnectionModel* model, int side);
