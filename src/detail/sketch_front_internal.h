#pragma once
// What the sources of the joint sketch's front views share: the values of one
// side's view along its beam, and its element passes.

#include "detail/sketch_internal.h"
#include "joint/splice.h"
#include "sections/profile.h"

// The values of one side's front view. Lengths in mm, angles in radians.
struct FrontView {
  const SketchSide* sd;
  int k, kind;
  const ConnectionSide* s;
  int x_m, y_r;
  double b;                     // width of the view
  ProfileRecord conn;           // the section at the joint (for variant 3 the scaled one); a copy
  const ProfileRecord* member;  // the beam as entered
  double h, t_w, b_o, t_o, b_u, t_u;
  double alpha_b, sin_b, cos_b, tan_b;
  double alpha_v, cos_v, alpha_c;
  double t_p, b_p, l_p, h_po, h_pu;
  double a[3], lw[3];             // welds: top flange, web, bottom flange
  bool zw;                        // the intermediate plate stands in the joint
  double t_zw, b_zw, l_zw;
  double t_k, b_k;                // head plate, 0 unless above 0.1
  bool strap;                     // the head plate used as tension strap
  double t_z, b_z, a_zf;          // the view's tension plate
  double h_c, b_co, b_cu, t_cu;   // column
  double e1, e_o, l_1, t_a, b_a;  // column end, first row, cleat
  double c_v;                     // column length below a horizontal connection
  bool haunch_drawn, both;        // haunch, on both flanges
  double h_v, t_wv, b_fv, t_fv, a_v, r_v;
  int rows;                       // bolt rows, within the arrays
  SketchBoltPx bolt, angle_bolt;
};

bool Sketch_Front_Horizontal(const SketchFrame& f);

// The element passes in their order.
void Front_Column_Face(const SketchFrame& f, const FrontView& v);
void Front_Head_Plates(const SketchFrame& f, const FrontView& v);
void Front_Column_Head(const SketchFrame& f, const FrontView& v);
void Front_Intermediate_Plate(const SketchFrame& f, const FrontView& v);
void Front_Column_Under_Beam(const SketchFrame& f, const FrontView& v);
void Front_End_Plate(const SketchFrame& f, const FrontView& v);
void Front_Cleats(const SketchFrame& f, const FrontView& v);
void Front_Cleat_Bolts(const SketchFrame& f, const FrontView& v);
void Front_Welds(const SketchFrame& f, const FrontView& v);
void Front_Beam_Section(const SketchFrame& f, const FrontView& v);
void Front_Horizontal_End_Plate(const SketchFrame& f, const FrontView& v);
void Front_Strap_Bolts(const SketchFrame& f, const FrontView& v);
void Front_Ribs(const SketchFrame& f, const FrontView& v);
void Front_Names(const SketchFrame& f, const FrontView& v);
void Front_Splice_Plates(const SketchFrame& f, const FrontView& v);
void Front_Splice_Section(const SketchFrame& f, const FrontView& v);
void Front_Splice_Bolts(const SketchFrame& f, const FrontView& v);
// The plans of the flange plates below y2; returns the lower edge of the
// last plan, y2 when there is none.
int Front_Splice_Plans(const SketchFrame& f, const FrontView& v);

// The room the plans of a splice with cover plates take below the
// elevation: fixed pixels and plate widths in mm (0 without plans).
struct SketchPlanRoom {
  int px;
  double mm;
};
SketchPlanRoom Sketch_Plan_Room(const SketchFrame& f);

// The plan of one flange's plates centred on x with its upper edge at *y;
// *y becomes its lower edge. Nothing without the outer plate, for a scale
// below 0.001 or for a null record.
void Pix_Draw_Splice_Plate_Plan(int x, int* y, const SplicePlateRecord* rec, double scale, double gap);
