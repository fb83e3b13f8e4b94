// The joint sketch's second side loop: beside the elevation each drawn side
// is seen along its beam. The loop takes the side's values, places the view,
// and runs the element passes in their order; the model is only read (the
// diagonal corner's turned section is a local copy).

#include <algorithm>
#include <cmath>

#include "core/screen_style.h"
#include "detail/sketch_front_internal.h"
#include "joint/jointgeo.h"
#include "platform/kvrowin.h"
#include "sections/profcheck.h"

namespace {

// Builds one FrontView for each side to be drawn and passes it to the element passes. Read_View
// gathers sizes in millimetres and the two pixel anchors, the centre line x_m and the reference
// level y_r; One_View then picks the passes by connection kind and variant.
// Sketch_Draw_Front_Views loops over the sides and returns the lowest pixel row used. The frame
// must already carry its extents, since s0, d1, top and dn place and bound the views.
bool Present(const ProfileRecord& p) { return p.status != PROFILE_NONE && p.h > 0; }

double Above(double v, double limit) { return v > limit ? v : 0; }

void Plates(const SketchFrame& f, FrontView* v) {
  const ConnectionModel& m = *f.m;
  const ConnectionSide& s = *v->s;
  if (v->kind == SIDE_END_PLATE) {
    v->t_p = s.end_plate.thickness, v->b_p = s.end_plate.width, v->l_p = s.end_plate.length;
    v->h_po = s.end_plate_overhang_top, v->h_pu = s.end_plate_overhang_bottom;
  }
  v->t_zw = m.packing_plate.thickness, v->b_zw = m.packing_plate.width, v->l_zw = m.packing_plate.length;
  v->zw = v->kind == SIDE_WELDED && (m.connection_type == JOINT_BEAM_SPLICE || f.fc == 3) && v->t_zw > 0.1;
  // The intermediate plate supplies the overhangs that an end plate would otherwise have set.
  if (v->zw) v->h_po = m.packing_overhang_top, v->h_pu = m.packing_overhang_bottom;
  v->t_k = (f.fc || f.tj) ? Above(m.tension_strap_t, 0.1) : 0;
  v->b_k = m.tension_strap_b;
  v->strap = m.tension_strap_on != 0;
  // The view's tension plate: a head plate with either switch takes its place.
  int present = 0;
  PlateRecord plate;
  Plate_Init(&plate);
  double weld = 0;
  if (f.column && f.fc != 3) Joint_Get_Tension_Plate(&m, v->k, 0, &present, nullptr, &weld, nullptr, &plate);
  if (present) v->t_z = plate.thickness, v->b_z = plate.width, v->a_zf = weld;
  // Same rule as in Read_Plates of the elevation; both must agree or the two views would show
  // different plates.
  if (v->t_k > 0.1 && (m.head_plate_effective || m.tension_strap_on)) v->t_z = v->b_z = v->a_zf = 0;
  if (v->t_k > 0.1 && !m.head_plate_effective && !m.tension_strap_on) v->a_zf = 0;
}

void Column(const SketchFrame& f, FrontView* v) {
  const ConnectionModel& m = *f.m;
  const ConnectionSide& s = *v->s;
  if (f.column) {
    const ProfileRecord& c = m.column.profile;
    v->h_c = c.h, v->b_co = c.b_fo, v->b_cu = c.b_fu, v->t_cu = c.t_fu;
  } else {
    // Without a column the right side's end plate stands in for its flanges, and h_c keeps the 0
    // from Read_View.
    v->b_co = v->b_cu = m.side[0].end_plate.width, v->t_cu = m.side[0].end_plate.thickness;
  }
  v->e1 = s.column_end_distance, v->e_o = s.bolt_e_top;
  if (v->kind == SIDE_FLANGE_ANGLE) {
    v->l_1 = s.angle_profile.b_fo, v->t_a = s.angle_profile.t_w, v->b_a = s.angle_length;
  }
  // dn is written by Sketch_Rule_Extents, which must have run on this frame first.
  v->c_v = f.dn[v->k];
}

void Haunch(FrontView* v) {
  const SideMemberBlock& b = v->s->member;
  v->both = v->sd->haunch && b.haunch_both_sides;
  v->haunch_drawn = v->sd->haunch_drawn;
  v->h_v = v->sd->h_v;
  v->t_wv = b.haunch_web_t, v->b_fv = b.haunch_flange_b, v->t_fv = b.haunch_flange_t;
  v->a_v = b.haunch_weld, v->r_v = b.haunch_root_radius;
}

void Section(FrontView* v, const ProfileRecord& p) {
  v->h = p.h, v->t_w = p.t_w, v->b_o = p.b_fo, v->t_o = p.t_fo, v->b_u = p.b_fu, v->t_u = p.t_fu;
}

double Width(const SketchFrame& f, const FrontView& v) {
  const ConnectionModel& m = *f.m;
  double b = std::max({v.b_o, v.b_u, v.b_co, v.b_cu});
  if (v.zw) b = std::max(b, v.b_zw);
  if (v.kind == SIDE_END_PLATE) b = std::max(b, v.b_p);
  if (v.kind == SIDE_FLANGE_ANGLE) b = std::max(b, v.b_a);
  if (v.kind == SIDE_SPLICE_PLATES) {
    const ProfileRecord& left = m.side[1].member.beam_profile;
    double web = 2 * (m.splice_web.outer_plate.thickness + m.splice_web.filler_outer) + v.t_w;
    b = std::max({b, web, left.b_fo, left.b_fu});
  }
  return b;
}

// The diagonal corner sees the beam cut at the mitre: deeper section, shifted overhangs.
void Diagonal(const SketchFrame& f, FrontView* v) {
  // This equals the sine of the angle sum, so dividing by it stretches the section along the cut:
  // at 45 degrees a height of 300 becomes 424.3.
  const double c = std::cos(SK_PI / 2 - (v->alpha_c + v->alpha_b));
  const double tn = std::tan(v->alpha_c + v->alpha_b);
  // A mitre along the beam has no section to show: the view stays as it is.
  if (!(std::fabs(c) > 0.001) || !(std::fabs(tn) > 0.001) || !std::isfinite(tn)) return;
  Profile_Copy(v->member, &v->conn);
  v->conn.status = PROFILE_PARAMETRISED;
  v->conn.h /= c, v->conn.t_fo /= c, v->conn.t_fu /= c;
  Profile_Validate(&v->conn, nullptr, 0, "");
  // The view's own sizes were taken from the square section, so they are read again from the
  // stretched copy.
  Section(v, v->conn);
  const double t = v->zw ? v->t_zw / 2 : v->t_p;
  const double h_po = v->h_po;
  // The plate's thickness shifts the beam along the cut: 20 at 45 degrees adds 20 to the top
  // overhang and takes 20 from the bottom one.
  v->h_po = h_po + t / tn;
  v->h_pu = v->h_pu - t / tn;
  v->y_r = f.y1 + 10 + Sk_R(f.SC * (h_po + t / tn));
}

// The order matters: Plates and Column supply widths to Width, Width gives the centre line, and
// Diagonal comes last because it overwrites section, overhangs and y_r. The view keeps a pointer
// to sd, which must outlive it.
void Read_View(const SketchFrame& f, const SketchSide& sd, FrontView* v) {
  *v = FrontView{};
  const ConnectionSide& s = f.m->side[sd.k];
  v->sd = &sd, v->k = sd.k, v->kind = sd.kind, v->s = &s;
  v->member = &s.member.beam_profile;
  const ProfileRecord& joint = Present(s.member.connection_section) ? s.member.connection_section : *v->member;
  Profile_Copy(&joint, &v->conn);
  Section(v, v->conn);
  v->alpha_b = sd.alpha_b, v->sin_b = sd.sin_b, v->cos_b = sd.cos_b, v->tan_b = sd.tan_b;
  v->alpha_v = sd.alpha_v, v->cos_v = std::cos(sd.alpha_v);
  v->alpha_c = s.member.diagonal_angle * SK_DEGREE;
  v->y_r = f.y1 + 10 + Sk_R(f.SC * f.top[sd.k]);
  Plates(f, v);
  Column(f, v);
  Haunch(v);
  for (int i = 0; i < 3; ++i) v->a[i] = s.welds[i].throat, v->lw[i] = s.welds[i].length;
  // The count is held between 0 and JOINT_MAX_ROWS, so a bad value in the model cannot drive the
  // row loops out of range.
  v->rows = std::clamp(s.bolt_rows, 0, JOINT_MAX_ROWS);
  if (v->kind == SIDE_END_PLATE || v->kind == SIDE_FLANGE_ANGLE) v->bolt = Sketch_Bolt_Px(s.bolts, f.SC);
  if (v->kind == SIDE_FLANGE_ANGLE) v->angle_bolt = Sketch_Bolt_Px(s.angle_bolts, f.SC);
  v->b = Width(f, *v);
  const int half = Sk_R(v->b * (f.SC * 0.5));
  // s0 is where the right view starts, so its centre lies half a width further on. d1 is the left
  // view's width, so its centre is found by going back from its right edge.
  if (sd.k == 0) v->x_m = f.x1 + 10 + Sk_R(f.SC * f.s0) + half;
  else v->x_m = f.x1 + 10 + Sk_R(f.SC * f.d1) - half;
  if (f.fc == 3) Diagonal(f, v);
}

// The passes paint over one another, so their order decides what stays visible: column face and
// plates first, then the beam section, with bolts, ribs and names after it. Returns the view's
// lowest pixel row.
int One_View(const SketchFrame& f, const SketchSide& sd) {
  FrontView v;
  Read_View(f, sd, &v);
  const bool horizontal = Sketch_Front_Horizontal(f);
  if (f.column && f.fc != 3) {
    Front_Column_Face(f, v);
    if (f.fc == 1 || f.tj == 1) Front_Head_Plates(f, v);
  }
  if (v.kind == SIDE_END_PLATE && !horizontal) Front_End_Plate(f, v);
  if (v.kind == SIDE_FLANGE_ANGLE) Front_Cleats(f, v);
  if (v.kind == SIDE_WELDED && f.fc == 2) Front_Column_Head(f, v);
  if (v.zw) Front_Intermediate_Plate(f, v);
  Front_Welds(f, v);
  if (horizontal) Front_Column_Under_Beam(f, v);
  if (f.splice_plates) {
    Front_Splice_Plates(f, v);
    Front_Splice_Section(f, v);
  } else {
    Front_Beam_Section(f, v);
  }
  // A horizontal end plate is drawn after the beam section, an upright one before it.
  if (v.kind == SIDE_END_PLATE && horizontal) Front_Horizontal_End_Plate(f, v);
  if (v.kind == SIDE_FLANGE_ANGLE) Front_Cleat_Bolts(f, v);
  if (f.fc == 1 && v.strap && v.kind == SIDE_END_PLATE) Front_Strap_Bolts(f, v);
  if (f.splice_plates) Front_Splice_Bolts(f, v);
  Front_Ribs(f, v);
  Front_Names(f, v);
  return f.splice_plates ? Front_Splice_Plans(f, v) : f.y2;
}

}  // namespace

bool Sketch_Front_Horizontal(const SketchFrame& f) { return f.fc == 2 || f.tj == 2; }

int Sketch_Draw_Front_Views(const SketchFrame& f) {
  int bottom = f.y2;
  const SketchPlanRoom room = Sketch_Plan_Room(f);
  if (room.px > 0) {
    // The plans lie below the elevation, on the sketch's own background.
    pxFgc(GetQVXColor(-21));
    // The background is filled before the loop, as it would otherwise cover the plans drawn there.
    pxRect(f.x1, f.y2, f.x2, f.y2 + room.px + Sk_R(f.SC * room.mm));
  }
  for (int k = 0; k < 2; ++k) {
    if (!Sketch_Drawn(f, k)) continue;
    SketchSide sd;
    Sketch_Read_Side(f, k, &sd);
    // The larger value wins, so the result covers both sides' plans and is never above y2.
    bottom = std::max(bottom, One_View(f, sd));
  }
  return bottom;
}
