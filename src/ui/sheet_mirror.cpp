// The sheet mirror of the whole connection: the column, the checks, the head
// plate, the geometry and bolt groups of a splice, and both sides; with the
// record of which models and sides hold sheet units.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/fresh.h"
#include "joint/gkshared.h"
#include "joint/jointcheck.h"
#include "joint/jointderive.h"
#include "joint/splice.h"
#include "ui/sheet_fastener.h"
#include "ui/sheet_mirror_internal.h"

namespace {
// Zeroed, with the weld-kind fields of both sides at 1.
SheetMirror Start_Mirror(void) {
  SheetMirror m{};
  for (SheetMirrorSide& s : m.side) s.weld_kind = s.weld_one_sided = 1;
  return m;
}

// Exact values behind the splice fields the mirror shows through a formula.
struct ModelExact {
  mirror::Exact beam_offset, web_position;
};

// The mirror, the next sketch's settings and the splice's exact values;
// Sheet_Mirror_Reset makes them fresh.
struct MirrorModuleState {
  SheetMirror mirror = Start_Mirror();
  int sketch_mode = 0;
  int sketch_side = -1;
  int sketch_height = 0;
  int settings_hint_flag = 1;
  ModelExact exact;
};
MirrorModuleState s_mirror;
}  // namespace

SheetMirror& g_sheet_mirror = s_mirror.mirror;
int& g_sketch_mode = s_mirror.sketch_mode;
int& g_sketch_side = s_mirror.sketch_side;
int& g_sketch_height = s_mirror.sketch_height;
int& g_settings_hint_flag = s_mirror.settings_hint_flag;

namespace mirror {

std::vector<const void*>& Converted(void) {
  static std::vector<const void*> records;
  return records;
}

bool Is_Converted(const void* record) {
  const std::vector<const void*>& c = Converted();
  return std::find(c.begin(), c.end(), record) != c.end();
}

void Mark(const void* record, bool on) {
  std::vector<const void*>& c = Converted();
  c.erase(std::remove(c.begin(), c.end(), record), c.end());
  if (on) c.push_back(record);
}

int Count(double value, int lo, int hi) {
  const double v = std::floor(value + 0.1);
  if (!(v >= lo)) return lo;
  return v > hi ? hi : int(v);
}

void Raise_Thin_Stiffener(double* t) {
  if (*t > 0.01 && Gk_Is_Negligible_Thickness(*t)) *t = 2.5;
}

}  // namespace mirror

namespace {

constexpr double kPlateGiven = 0.1;  // mm: thinner counts as no plate

// The values the geometry's rules keep in a range that other fields set
// (Joint_Geometry_Range), with the names their fields show.
struct Governed {
  const char* name;
  double* value;
  double scale;  // to the field's unit
  const char* unit;
};

// A value moved onto a bound of its range: a rule of the geometry moved it
// (other rules that set a value, such as a weld the joint does not have,
// are the joint's kind, not a range).
bool On_Bound(const ConnectionModel* m, const double* value, JointGeometryRange* r) {
  return Joint_Geometry_Range(m, value, r) && (*value == r->low || *value == r->high);
}

std::vector<Governed> Governed_Values(ConnectionModel* m) {
  std::vector<Governed> g;
  for (int i = 0; i < 2; ++i) {
    if (!Joint_Side_Takes_Part(m, i)) continue;
    ConnectionSide& s = m->side[i];
    g.push_back({"Trägerneigung \xBA_b", &s.member.beam_angle, 1.0, "°"});
    g.push_back({"Überstandshöhe oben h_p,o", &s.end_plate_overhang_top, 1.0, "mm"});
    g.push_back({"Überstandshöhe unten h_p,u", &s.end_plate_overhang_bottom, 1.0, "mm"});
    g.push_back({"Schweißnaht oben a", &s.welds[WELD_TOP_FLANGE].throat, 1.0, "mm"});
    g.push_back({"Schweißnaht Steg a", &s.welds[WELD_WEB].throat, 1.0, "mm"});
    g.push_back({"Schweißnaht unten a", &s.welds[WELD_BOTTOM_FLANGE].throat, 1.0, "mm"});
    g.push_back({"Schraubenabstand e_2", &s.bolt_e2, 1.0, "mm"});
    g.push_back({"% der Druckspannung über Kontakt", &s.contact_share, 100.0, "%"});
  }
  g.push_back({"Spalt zwischen den Trägern s", &m->splice_gap, 1.0, "mm"});
  return g;
}

constexpr size_t kAdjustmentsKept = 24;

std::vector<std::string>& Adjustments(void) {
  static std::vector<std::string> lines;
  return lines;
}

std::string Number_Text(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

// The line of a governed value the data check moved: which field, from
// what to what, and the bound it follows.
void Note_Adjustment(const ConnectionModel* m, const Governed& g, double before) {
  JointGeometryRange r{};
  if (!On_Bound(m, g.value, &r)) return;
  std::string why;
  const bool low = *g.value > before;
  const char* rule = low ? r.low_rule : r.high_rule;
  if (rule && *rule) why = std::string(" (") + (low ? "mindestens " : "höchstens ") + rule + ")";
  const std::string u = std::string(" ") + g.unit;
  // Told at the next build of the page; a store without one keeps no more.
  if (Adjustments().size() >= kAdjustmentsKept) return;
  Adjustments().push_back(std::string(g.name) + ": " + Number_Text(g.scale * before) + u + " -> " +
                          Number_Text(g.scale * *g.value) + u + why);
}

// The data check with the values it moves noted: a field the user typed is
// within its range when typed (the sheet refuses the rest), so what moves
// here follows from a change of another field.
void Check_Noting_Adjustments(ConnectionModel* m) {
  std::vector<Governed> g = Governed_Values(m);
  std::vector<double> before;
  for (const Governed& v : g) before.push_back(*v.value);
  Check_Connection_Data(m, Joint_Frame_Corner_Geometry(m), nullptr, 0, 0);
  for (size_t k = 0; k < g.size(); ++k)
    if (*g[k].value != before[k] && std::isfinite(before[k])) Note_Adjustment(m, g[k], before[k]);
}

SplicePlateRecord* Part(ConnectionModel* m, int k) {
  return k == MIRROR_SPLICE_TOP ? &m->splice_top : k == MIRROR_SPLICE_WEB ? &m->splice_web : &m->splice_bottom;
}

SpliceBoltGroup* Group(SplicePlateRecord* p, int g) { return g == MIRROR_GROUP_LEFT ? &p->bolts_left : &p->bolts_right; }

// Top edge to centroid of the beam of a side.
double Centroid(const ConnectionModel* m, int side) { return m->side[side].member.beam_profile.z_s; }

void Splice_Fasteners(ConnectionModel* m, bool to_sheet) {
  for (int k = 0; k < 3; ++k)
    for (int g = 0; g < 2; ++g) {
      FastenerRecord* f = &Group(Part(m, k), g)->fastener;
      if (to_sheet)
        Fastener_To_Sheet_Units(f);
      else
        Fastener_From_Sheet_Units(f);
    }
}

void Load_Column(const ConnectionModel* m, SheetMirror& v) {
  const ColumnBlock& c = m->column;
  v.column_web_plates_on = c.web_plate_count > 0 ? 1 : 0;
  v.column_web_plate_count = std::max(1, c.web_plate_count);
  v.column_stiffeners_on = c.stiffener_count > 0 ? 1 : 0;
  v.column_diagonal_stiffeners_on = c.stiffener_count == 2 ? 1 : 0;
  v.spacing_check_on = m->tstub_check > 0 ? 1 : 0;
  v.tstub_lateral_check = m->tstub_check == 1 ? 1 : 0;
}

void Load_Splice(ConnectionModel* m, SheetMirror& v) {
  for (int k = 0; k < 3; ++k) {
    SplicePlateRecord* p = Part(m, k);
    for (int g = 0; g < 2; ++g) {
      v.splice_rows[k][g] = Group(p, g)->rows;
      v.splice_bolts_per_row[k][g] = Group(p, g)->bolts_per_row;
    }
  }
  if (!v.splice_sameness_tested) {
    for (int k = 0; k < 3; ++k)
      if (Splice_Equal_Bolt_Groups(&Part(m, k)->bolts_left, &Part(m, k)->bolts_right))
        v.splice_right_equals_left[k] = 1;
    if (Splice_Equal(&m->splice_top, &m->splice_bottom)) v.splice_bottom_equals_top = 1;
    v.splice_sameness_tested = 1;
  }
  const double e_L = Centroid(m, 0), e_R = Centroid(m, 1);
  v.beam_offset = s_mirror.exact.beam_offset.Show(m->splice_axis_offset, e_L + m->splice_axis_offset - e_R);
  v.web_plate_position = s_mirror.exact.web_position.Show(
      m->web_splice_offset, e_L + m->web_splice_offset - m->splice_web.outer_plate.width / 2.0);
  for (int k = 0; k < 3; ++k) {
    v.splice_filler[k][0] = std::fabs(Part(m, k)->filler_outer);
    v.splice_filler[k][1] = std::fabs(Part(m, k)->filler_inner);
  }
}

// A welded side without one-sided flange welds shows the model's packing
// plate as its weld kind.
void Packing_Plate_Kind(const ConnectionModel* m, SheetMirrorSide& v) {
  if (!v.weld_one_sided && v.weld_kind == MIRROR_WELD_PARTIAL && m->packing_plate.thickness > kPlateGiven)
    v.weld_kind = MIRROR_WELD_PACKING;
}

void Store_Column(ConnectionModel* m, const SheetMirror& v) {
  ColumnBlock& c = m->column;
  c.web_plate_count = v.column_web_plates_on ? v.column_web_plate_count : 0;
  if (v.column_stiffeners_on) {
    c.stiffener_count = v.column_diagonal_stiffeners_on ? 2 : 1;
    mirror::Raise_Thin_Stiffener(&c.stiffener.thickness);
    if (c.stiffener_count == 2) mirror::Raise_Thin_Stiffener(&c.diagonal_stiffener.thickness);
  } else {
    c.stiffener_count = 0;
  }
  m->tstub_check = v.spacing_check_on ? (v.tstub_lateral_check ? 1 : 2) : 0;
}

void Store_Group_Counts(SpliceBoltGroup* g, const SheetMirror& v, int k, int group) {
  g->rows = mirror::Count(v.splice_rows[k][group], 0, SPLICE_MAX_GROUP_BOLTS);
  g->bolts_per_row = mirror::Count(v.splice_bolts_per_row[k][group], 0, SPLICE_MAX_GROUP_BOLTS);
}

void Store_Part_Counts(SplicePlateRecord* p, const SheetMirror& v, int k) {
  Store_Group_Counts(&p->bolts_left, v, k, MIRROR_GROUP_LEFT);
  if (v.splice_right_equals_left[k])
    Splice_Copy_Bolt_Group(&p->bolts_left, &p->bolts_right);
  else
    Store_Group_Counts(&p->bolts_right, v, k, MIRROR_GROUP_RIGHT);
}

// The centre of the straight part of the web of the beam with the smaller
// straight web depth, from the left beam's axis.
double Web_Centre(const ConnectionModel* m, double a) {
  const ProfileRecord& p0 = m->side[0].member.beam_profile;
  const ProfileRecord& p1 = m->side[1].member.beam_profile;
  const int b = p1.d_w < p0.d_w ? 1 : 0;
  const ProfileRecord& p = b ? p1 : p0;
  const double r = p.rolled ? p.r_o : std::sqrt(2.0) * p.a_o;
  return p.t_fo + r + p.d_w / 2.0 - p.z_s + (b ? a : 0.0);
}

void Store_Splice_Geometry(ConnectionModel* m, const SheetMirror& v) {
  const double e_L = Centroid(m, 0), e_R = Centroid(m, 1);
  const double a = m->beam_centred ? 0.0 : s_mirror.exact.beam_offset.Back(v.beam_offset, e_R + v.beam_offset - e_L);
  m->splice_axis_offset = a;
  const double b_w = m->splice_web.outer_plate.width;
  if (m->web_splice_centring == 1)
    m->web_splice_offset = a / 2.0;
  else if (m->web_splice_centring == 2)
    m->web_splice_offset = Web_Centre(m, a);
  else
    m->web_splice_offset = s_mirror.exact.web_position.Back(v.web_plate_position, b_w / 2.0 - e_L + v.web_plate_position);
}

void Spread_Rows(ConnectionModel* m, SheetMirror& v) {
  SplicePlateRecord& w = m->splice_web;
  if (!w.outer_on) return;
  for (int g = 0; g < 2; ++g) {
    if (!v.spread_rows_request[g]) continue;
    v.spread_rows_request[g] = 0;
    SpliceBoltGroup* b = Group(&w, g);
    if (b->rows > 1) b->p1 = ((w.outer_plate.length - m->splice_gap) / 2.0 - 2.0 * b->e1) / (b->rows - 1);
    if (b->bolts_per_row > 1) b->p2 = (w.outer_plate.width - 2.0 * b->e2) / (b->bolts_per_row - 1);
  }
}

// The single plate between the parts of a welded splice or a diagonal
// corner, decided by the weld kind of the side the connection has (the
// right side, or the left one of a left-only connection).
void Store_Packing_Plate(ConnectionModel* m, const SheetMirror& v) {
  const int side = m->sides == SIDES_LEFT ? 1 : 0;
  if (v.side[side].weld_kind == MIRROR_WELD_PACKING) {
    if (m->packing_plate.thickness < kPlateGiven)
      m->packing_plate.thickness = m->side[side].member.beam_profile.t_w;
  } else {
    m->packing_plate.thickness = 0.0;
  }
}

}  // namespace

void Sheet_Mirror_Load(ConnectionModel* m) {
  if (!m || mirror::Is_Converted(m)) return;
  mirror::Mark(m, true);
  SheetMirror& v = g_sheet_mirror;
  Load_Column(m, v);
  Splice_Fasteners(m, true);
  Fastener_To_Sheet_Units(&m->tension_strap_bolts);
  Load_Splice(m, v);
  v.head_plate_rows = m->tension_strap_rows;
  for (int i = 0; i < 2; ++i) {
    Sheet_Mirror_Load_Side(&m->side[i], i);
    Packing_Plate_Kind(m, v.side[i]);
  }
  if (m->tension_strap_t > kPlateGiven) v.head_plate_on = 1;
  v.in_sheet_units = 1;
}

void Sheet_Mirror_Store(ConnectionModel* m) {
  if (!m || !mirror::Is_Converted(m)) return;
  mirror::Mark(m, false);
  SheetMirror& v = g_sheet_mirror;
  Store_Column(m, v);
  Splice_Fasteners(m, false);
  Fastener_From_Sheet_Units(&m->tension_strap_bolts);
  Store_Part_Counts(&m->splice_top, v, MIRROR_SPLICE_TOP);
  Store_Part_Counts(&m->splice_web, v, MIRROR_SPLICE_WEB);
  if (v.splice_bottom_equals_top)
    Splice_Copy(&m->splice_top, &m->splice_bottom);
  else
    Store_Part_Counts(&m->splice_bottom, v, MIRROR_SPLICE_BOTTOM);
  Store_Splice_Geometry(m, v);
  Spread_Rows(m, v);
  m->tension_strap_rows = mirror::Count(v.head_plate_rows, 0, JOINT_MAX_ROWS);
  v.head_plate_rows = std::min(v.head_plate_rows, double(JOINT_MAX_ROWS));
  for (int i = 0; i < 2; ++i) Sheet_Mirror_Store_Side(&m->side[i], i);
  if (!v.head_plate_on) {
    m->tension_strap_t = 0.0;
    m->tension_strap_on = 0;
  }
  Store_Packing_Plate(m, v);
  Check_Noting_Adjustments(m);
  v.in_sheet_units = 0;
}

int Sheet_Mirror_Model_In_Sheet_Units(const ConnectionModel* m) { return m && mirror::Is_Converted(m) ? 1 : 0; }

int Sheet_Mirror_Side_In_Sheet_Units(const ConnectionSide* s) { return s && mirror::Is_Converted(s) ? 1 : 0; }

std::vector<std::string> Sheet_Mirror_Take_Adjustments(void) {
  std::vector<std::string> lines;
  lines.swap(Adjustments());
  return lines;
}

void Sheet_Mirror_Reset(void) {
  Adjustments().clear();
  mirror::Converted().clear();
  jc::Make_Fresh(s_mirror);
  Sheet_Mirror_Side_Reset();
}
