// One side of the sheet mirror: the beam, its haunch and reinforcements, the
// bolt rows, the thermal layer and the weld kind of a welded splice, with the
// side's fasteners and preload in sheet units while the mirror holds it.

#include <algorithm>
#include <cmath>

#include "joint/gkshared.h"
#include "joint/jointgeo.h"
#include "ui/sheet_fastener.h"
#include "ui/sheet_mirror_internal.h"

namespace {

constexpr double kSwitchAngle = 0.1;  // degrees: less counts as no angle
constexpr double kLayerMatch = 0.01;  // mm
constexpr double kSlipFactor[5] = {0.50, 0.40, 0.30, 0.20, 0.35};

struct SideExact {
  mirror::Exact preload, contact, inclination;
};
// Each side's exact values; Sheet_Mirror_Side_Reset makes them fresh.
struct MirrorSidesState {
  SideExact exact[2];
};
MirrorSidesState s_sides;

int Layer_Index(double t) {
  for (int k = 0; k < MIRROR_LAYER_THICKNESS_COUNT; ++k)
    if (std::fabs(t - kMirrorLayerThickness[k]) <= kLayerMatch) return k;
  return MIRROR_LAYER_AS_STORED;
}

void Load_Rows(const ConnectionSide& s, SheetMirrorSide& v) {
  v.bolt_rows = s.bolt_rows;
  v.tension_rows_top = s.tension_rows_top;
  v.tension_rows_bottom = s.tension_rows_bottom;
  v.shear_rows_top = s.shear_rows_top;
  v.shear_rows_bottom = s.shear_rows_bottom;
  v.angle_rows = s.angle_rows;
  v.four_bolts = v.four_bolts_loaded = s.bolts_per_row == 4 ? 1 : 0;
  const int rows = std::clamp(s.bolt_rows, 0, JOINT_MAX_ROWS);
  for (int r = 0; r < JOINT_MAX_ROWS; ++r) {
    int a = 0;
    if (r < rows && s.row_flag_a[r] == 2) a = s.row_flag_b[r] == 1 ? 2 : 1;
    v.row_arrangement[r] = a;
  }
}

void Load_Member(const ConnectionSide& s, SheetMirrorSide& v, SideExact& e) {
  const SideMemberBlock& b = s.member;
  if (std::fabs(b.beam_angle) > kSwitchAngle) v.beam_inclined = 1;
  if (std::fabs(b.haunch_angle - b.beam_angle) > kSwitchAngle) v.haunch_on = 1;
  v.beam_angle = b.beam_angle;
  v.haunch_angle = b.haunch_angle;
  v.haunch_length = b.haunch_length;
  v.haunch_height = Haunch_Height_At_Connection(b.haunch_length, b.beam_angle, b.haunch_angle, nullptr, 0);
  v.haunch_both_sides = b.haunch_both_sides;
  v.end_plate_splice = b.end_plate_splice;
  v.end_plate_inclination = e.inclination.Show(s.end_plate_inclination, 90.0 - s.end_plate_inclination);
  v.end_plate_length = s.end_plate.length;
  v.contact_share = e.contact.Show(s.contact_share, 100.0 * s.contact_share);
  v.web_plates_on = b.web_plate_count > 0 ? 1 : 0;
  v.web_plate_count = std::max(1, b.web_plate_count);
  v.stiffeners_on = b.stiffener_count > 0 ? 1 : 0;
  v.diagonal_stiffeners_on = b.stiffener_count == 2 ? 1 : 0;
  v.diagonal_stiffener_type = b.diagonal_stiffener_type;
}

void Load_Layer(const ConnectionSide& s, SheetMirrorSide& v) {
  v.layer_on = s.separation_layer_mode > 0 ? 1 : 0;
  v.layer_approval = s.separation_layer_mode == LAYER_APPROVED_2029 ? 1 : 0;
  v.layer_thickness_stored = s.separation_layer.thickness;
  v.layer_thickness_index = Layer_Index(s.separation_layer.thickness);
}

void Store_Rows(ConnectionSide& s, SheetMirrorSide& v) {
  s.bolt_rows = mirror::Count(v.bolt_rows, 0, JOINT_MAX_ROWS);
  v.bolt_rows = std::min(v.bolt_rows, double(JOINT_MAX_ROWS));
  s.tension_rows_top = mirror::Count(v.tension_rows_top, 0, JOINT_MAX_ROWS);
  s.tension_rows_bottom = mirror::Count(v.tension_rows_bottom, 0, JOINT_MAX_ROWS);
  s.shear_rows_top = mirror::Count(v.shear_rows_top, 0, JOINT_MAX_ROWS);
  s.shear_rows_bottom = mirror::Count(v.shear_rows_bottom, 0, JOINT_MAX_ROWS);
  s.angle_rows = mirror::Count(v.angle_rows, 0, JOINT_MAX_ROWS);
  s.bolts_per_row = v.four_bolts == 1 ? 4 : 2;
  if (s.bolts_per_row == 4) {
    const bool changed = v.four_bolts != v.four_bolts_loaded;
    for (int r = 0; r < s.bolt_rows; ++r) {
      const int a = v.row_arrangement[r];
      if (changed) {
        s.row_flag_a[r] = 4;
        s.row_flag_b[r] = a == 1 ? 0 : 1;
      } else {
        s.row_flag_a[r] = a == 0 ? 4 : 2;
        s.row_flag_b[r] = a == 1 ? 0 : 1;
      }
    }
  }
  v.four_bolts_loaded = v.four_bolts;
}

void Store_Member(ConnectionSide& s, const SheetMirrorSide& v, const SideExact& e) {
  SideMemberBlock& b = s.member;
  b.haunch_angle = v.haunch_angle;
  s.end_plate_inclination = e.inclination.Back(v.end_plate_inclination, 90.0 - v.end_plate_inclination);
  b.haunch_length = v.haunch_length;
  b.beam_angle = v.beam_inclined ? v.beam_angle : 0.0;
  if (!v.haunch_on) b.haunch_angle = b.beam_angle;
  b.haunch_both_sides = v.haunch_both_sides;
  b.end_plate_splice = v.end_plate_splice;
  b.diagonal_stiffener_type = v.diagonal_stiffener_type;
  b.web_plate_count = v.web_plates_on ? v.web_plate_count : 0;
  b.stiffener_count = v.stiffeners_on ? (v.diagonal_stiffeners_on ? 2 : 1) : 0;
  if (b.stiffener_count > 0) mirror::Raise_Thin_Stiffener(&b.stiffener.thickness);
  s.contact_share = e.contact.Back(v.contact_share, 0.01 * v.contact_share);
}

void Store_Layer(ConnectionSide& s, SheetMirrorSide& v) {
  if (v.layer_thickness_index >= 0 && v.layer_thickness_index < MIRROR_LAYER_THICKNESS_COUNT)
    s.separation_layer.thickness = kMirrorLayerThickness[v.layer_thickness_index];
  if (!v.layer_on) {
    s.separation_layer_mode = LAYER_NONE;
  } else if (s.separation_layer_mode > LAYER_NONE) {
    s.separation_layer_mode = 1 + (v.layer_approval ? 1 : 0);
  } else {
    s.separation_layer_mode = LAYER_APPROVED_2029;
    v.layer_approval = 1;
  }
}

void Store_Weld_Kind(ConnectionSide& s, const SheetMirrorSide& v) {
  if (v.weld_kind == MIRROR_WELD_FULL)
    s.butt_weld_kind = 1;
  else if (v.weld_kind == MIRROR_WELD_PARTIAL)
    s.butt_weld_kind = v.weld_one_sided ? 0 : 2;
  else if (v.weld_kind == MIRROR_WELD_PACKING)
    s.butt_weld_kind = 2;
}

}  // namespace

void Sheet_Mirror_Load_Side(ConnectionSide* s, int side) {
  if (!s || side < 0 || side > 1 || mirror::Is_Converted(s)) return;
  mirror::Mark(s, true);
  SheetMirrorSide& v = g_sheet_mirror.side[side];
  SideExact& e = s_sides.exact[side];
  Fastener_To_Sheet_Units(&s->bolts);
  Fastener_To_Sheet_Units(&s->angle_bolts);
  for (WeldGeometry& w : s->welds) Weld_To_Sheet_Units(&w);
  Load_Rows(*s, v);
  Load_Member(*s, v, e);
  Load_Layer(*s, v);
  v.thread_in_shear_plane = s->bolts_thread_in_shear_plane;
  s->layer_preload = e.preload.Show(s->layer_preload, 0.001 * s->layer_preload);
  const int k = s->butt_weld_kind;
  v.weld_one_sided = k == 0 ? 1 : 0;
  v.weld_kind = k == 1 ? MIRROR_WELD_FULL : MIRROR_WELD_PARTIAL;
  const int o = s->geometry_mode;
  v.beam_cut_vertically = o == 1 ? 1 : 0;
  v.web_stiffener_orientation = o == 1 ? 0 : o;
  v.slip_factor = s->slip_class >= 0 && s->slip_class < 5 ? kSlipFactor[s->slip_class] : 0.0;
  v.in_sheet_units = 1;
}

void Sheet_Mirror_Store_Side(ConnectionSide* s, int side) {
  if (!s || side < 0 || side > 1 || !mirror::Is_Converted(s)) return;
  mirror::Mark(s, false);
  SheetMirrorSide& v = g_sheet_mirror.side[side];
  const SideExact& e = s_sides.exact[side];
  Fastener_From_Sheet_Units(&s->bolts);
  Fastener_From_Sheet_Units(&s->angle_bolts);
  for (WeldGeometry& w : s->welds) Sheet_Weld_Check_Callback(&w);
  Store_Rows(*s, v);
  Store_Member(*s, v, e);
  s->bolts_thread_in_shear_plane = v.thread_in_shear_plane;
  s->layer_preload = e.preload.Back(s->layer_preload, 1000.0 * s->layer_preload);
  Store_Layer(*s, v);
  Store_Weld_Kind(*s, v);
  s->geometry_mode = v.beam_cut_vertically ? 1 : v.web_stiffener_orientation;
  v.in_sheet_units = 0;
}

void Sheet_Mirror_Side_Reset(void) { s_sides = MirrorSidesState{}; }
