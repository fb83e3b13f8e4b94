#include "joint/jointfile.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/jc_assert.h"
#include "core/numeric.h"
#include "core/runmode.h"
#include "core/textutil.h"
#include "elements/fastener_text.h"
#include "elements/weld.h"
#include "joint/jointcheck.h"
#include "joint/jointdefaults.h"
#include "joint/jointgeo.h"
#include "joint/jointlayout.h"
#include "joint/jointreadcheck.h"
#include "joint/jointupgrade.h"
#include "material/stbgamma.h"
#include "material/stbmat.h"
#include "material/stbplate.h"
#include "material/steelgrade.h"
#include "nad/nad.h"
#include "nad/nadpos.h"
#include "oli/oliprops.h"
#include "platform/kvrowin.h"
#include "sections/profile.h"

namespace {

// ---------------------------------------------------------------------------
// Writing: every field of the layout that the current version holds, as the
// field table lays it out.

bool W(FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool W(FILE* f, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  int r = std::vfprintf(f, format, ap);
  va_end(ap);
  return r >= 0;
}

bool Rows_Storable(int rows, int lo) { return rows >= lo && rows <= JOINT_MAX_ROWS; }

bool Written_Now(const JointFileField& d) { return d.until == JOINT_FIELD_WRITTEN; }

bool Write_Value(FILE* f, const JointFileField& d, const JointFilePlace& p) {
  using K = JointFieldKind;
  void* at = d.at(p);
  switch (d.kind) {
    case K::Int: return W(f, " %d", d.retired ? static_cast<int>(d.written) : *static_cast<int*>(at));
    case K::Real: return W(f, " %lf", d.retired ? d.written : *static_cast<double*>(at));
    case K::Pitches: {
      const double* pitch = static_cast<double*>(at);
      for (int i = 0; i + 1 < *d.rows(p); ++i)
        if (!W(f, " %lf", pitch[i])) return false;
      return true;
    }
    case K::RowInts: return false;  // written as a run (Write_Row_Run)
    case K::Plate: return !Plate_Write(f, static_cast<PlateRecord*>(at));
    case K::Profile: return !Profile_Write(f, static_cast<ProfileRecord*>(at));
    case K::Fastener: return !Fastener_Save(f, static_cast<FastenerRecord*>(at));
    case K::Welds:
      for (int i = 0; i < 3; ++i)
        if (Weld_Save(f, &static_cast<WeldGeometry*>(at)[i])) return false;
      return true;
    case K::Splice: return !Splice_Write(f, static_cast<SplicePlateRecord*>(at));
    case K::Factors: return !Partial_Factors_Write(f, static_cast<PartialFactorRecord*>(at));
    case K::Material: return !Material_Write(f, static_cast<MaterialRecord*>(at));
    case K::Loads: return !Load_Set_Write(f, static_cast<LoadCaseSet*>(at));
    case K::PrintControl: return !Oliprops_Write(f, static_cast<Oliprops*>(at));
  }
  return false;
}

// The end of a run of per-row fields that starts at first.
int Row_Run_End(const JointFileSection& s, int first) {
  int end = first;
  while (end < s.count && s.fields[end].kind == JointFieldKind::RowInts) ++end;
  return end;
}

// A run of per-row fields, row by row: each row's values side by side.
bool Write_Row_Run(FILE* f, const JointFileSection& s, int first, int end, const JointFilePlace& p) {
  const int rows = *s.fields[first].rows(p);
  for (int r = 0; r < rows; ++r)
    for (int k = first; k < end; ++k)
      if (Written_Now(s.fields[k]) && !W(f, " %d", static_cast<int*>(s.fields[k].at(p))[r])) return false;
  return true;
}

// name is one of the table's sections.
bool Write_Section(FILE* f, const char* name, const JointFilePlace& p) {
  const JointFileSection* section = Joint_File_Section(name);
  if (JC_NEVER(!section)) return false;
  const JointFileSection& s = *section;
  for (int i = 0; i < s.count; ++i) {
    const JointFileField* d = &s.fields[i];
    if (d->kind == JointFieldKind::RowInts) {
      const int end = Row_Run_End(s, i);
      if (!Write_Row_Run(f, s, i, end, p)) return false;
      i = end - 1;
      d = &s.fields[i];
    } else if (!Written_Now(*d)) {
      continue;
    } else if (!Write_Value(f, *d, p)) {
      return false;
    }
    if (*d->after && std::fputs(d->after, f) < 0) return false;
  }
  return true;
}

// The places of the joint's sections: the right side's and the left's.
JointFilePlace Place_Of_Side(JointData* j, JointFileRetired* retired, int side, const char* own) {
  static const char* const kMember[] = {"s0.member.", "s1.member."};
  static const char* const kSide[] = {"s0.", "s1."};
  return Joint_File_Place(j, retired, side, kMember[side], kSide[side], own);
}

// ---------------------------------------------------------------------------
// Reading: one helper per kind of value, naming the field by prefix and name.

struct FieldName {
  char text[READ_FIELD_SIZE];
};

// The parts one after the other, cut to the field's size as snprintf cuts:
// a name is made for every record read, and snprintf would cost more than
// the read.
FieldName Joined(std::initializer_list<const char*> parts) {
  FieldName n;
  size_t at = 0;
  for (const char* p : parts)
    for (; *p && at + 1 < sizeof n.text; ++p) n.text[at++] = *p;
  n.text[at] = 0;
  return n;
}

FieldName Name(const char* prefix, const char* name) { return Joined({prefix, name}); }

// "<record>.<part>": a field inside an embedded record.
FieldName Sub(const char* record, const char* part) { return Joined({record, ".", part}); }

FieldName Name_At(const char* prefix, const char* name, int index) {
  char digits[16];
  *std::to_chars(digits, digits + sizeof digits - 1, index).ptr = 0;
  return Joined({prefix, name, "[", digits, "]"});
}

// An embedded reader's failure is a short file when it stopped at the end. A
// record that ends inside a value (an integer taken from "1.000000") was not
// read as it was written.
bool Embedded(FILE* f, const char* field, int result) {
  if (result == 0) {
    int c = std::getc(f);
    if (c == EOF) return true;
    std::ungetc(c, f);
    if (std::isspace(c)) return true;
    Joint_Read_Stop(f, field, READ_STOP_RECORD);
    return false;
  }
  if (std::feof(f)) {
    Joint_Read_Stop(f, field, READ_STOP_SHORT);
    return false;
  }
  return Joint_Read_Record(f, field, result);
}

// Whole numbers an embedded record's reader took, each within its range; the
// stop names the field as "<record>.<name>".
struct IntCheck {
  const char* name;
  int value;
  int low;
  int high;
};

bool Ints_In_Range(FILE* f, const char* field, std::initializer_list<IntCheck> checks) {
  for (const IntCheck& c : checks) {
    if (c.value >= c.low && c.value <= c.high) continue;
    return Joint_Read_Check_Int(f, Sub(field, c.name).text, c.value, c.low, c.high);
  }
  return true;
}

// Reals an embedded record's reader took, each finite and of magnitude at
// most READ_MAX_MAGNITUDE; the stop names the field as "<record>.<name>".
struct RealCheck {
  const char* name;
  double value;
};

bool Reals_Finite(FILE* f, const char* field, std::initializer_list<RealCheck> checks) {
  for (const RealCheck& c : checks) {
    if (std::isfinite(c.value) && std::fabs(c.value) <= READ_MAX_MAGNITUDE) continue;
    return Joint_Read_Check_Values(f, Sub(field, c.name).text, &c.value, 1);
  }
  return true;
}

// field: the material's own name ("s0.end_plate.material").
bool Material_Values_Sane(FILE* f, const char* field, const MaterialRecord& m) {
  return Reals_Finite(f, field,
                      {{"fy_40", m.fy_40}, {"fu_40", m.fu_40}, {"fy_80", m.fy_80}, {"fu_80", m.fu_80},
                       {"fy_over_80", m.fy_over_80}, {"fu_over_80", m.fu_over_80}, {"modulus", m.modulus},
                       {"beta_w", m.beta_w}, {"yield_strength", m.yield_strength},
                       {"tensile_strength", m.tensile_strength}, {"shear_modulus", m.shear_modulus},
                       {"poisson", m.poisson}, {"alpha_t", m.alpha_t}}) &&
         Ints_In_Range(f, field,
                       {{"grade", m.grade, 0, STEEL_GRADE_USER},
                        {"user_values", m.user_values, 0, 1},
                        {"buckling_class_b", m.buckling_class_b, 0, 1}});
}

bool Material_Of(FILE* f, const char* field, const MaterialRecord& m) {
  return Material_Values_Sane(f, Sub(field, "material").text, m);
}

// The factors the record gives in place of the annex are finite; whether
// they can be designed with (above 0) the data check says.
bool Partial_Factors_Sane(FILE* f, const char* field, const PartialFactorRecord& r) {
  return Reals_Finite(f, field,
                      {{"gamma_M0", r.gamma_M0}, {"gamma_M1", r.gamma_M1}, {"gamma_M2", r.gamma_M2},
                       {"gamma_M3", r.gamma_M3}, {"gamma_M4", r.gamma_M4}, {"gamma_M5", r.gamma_M5},
                       {"gamma_M6_ser", r.gamma_M6_ser}, {"gamma_M7", r.gamma_M7}, {"gamma_M3_ser", r.gamma_M3_ser},
                       {"gamma_M_ser", r.gamma_M_ser}, {"gamma_M_fi", r.gamma_M_fi}, {"gamma_Mu", r.gamma_Mu}}) &&
         Ints_In_Range(f, field, {{"from_annex", r.from_annex, 0, 1}, {"annex_set", r.annex_set, 0, 2}});
}

// The switches and modes of the printout: a mode out of its list would index
// past the tables of the calculation that reads it.
bool Print_Control_Sane(FILE* f, const char* field, const Oliprops& p) {
  return Reals_Finite(f, field, {{"scale", p.scale}, {"tolerance", p.tolerance}}) &&
         Ints_In_Range(f, field,
                       {{"graphics", p.graphics, 0, 1},
                        {"additional_info", p.additional_info, 0, 1},
                        {"safety_factors", p.safety_factors, 0, 1},
                        {"input_parameters", p.input_parameters, 0, 1},
                        {"annex_parameters", p.annex_parameters, 0, 1},
                        {"codes", p.codes, 0, 1},
                        {"design_values", p.design_values, 0, 1},
                        {"intermediate_results", p.intermediate_results, 0, 1},
                        {"sketches", p.sketches, 0, 1},
                        {"detail_mode", p.detail_mode, 0, 5},
                        {"detailed_combination", p.detailed_combination, -LOAD_SET_MAX_COUNT, 1},
                        {"suppress_numbering", p.suppress_numbering, 0, 1},
                        {"application_option", p.application_option, 0, 1}});
}

bool Plate_Values_Sane(FILE* f, const char* field, const PlateRecord& p) {
  return Reals_Finite(f, field, {{"thickness", p.thickness}, {"width", p.width}, {"length", p.length}}) &&
         Material_Of(f, field, p.material);
}

bool Plate(FILE* f, const char* p, const char* n, PlateRecord* plate) {
  FieldName field = Name(p, n);
  return Embedded(f, field.text, Plate_Read(f, plate)) && Plate_Values_Sane(f, field.text, *plate);
}

bool Profile(FILE* f, const char* p, const char* n, ProfileRecord* profile) {
  FieldName field = Name(p, n);
  if (!Embedded(f, field.text, Profile_Read(f, profile))) return false;
  const ProfileRecord& r = *profile;
  if (r.status < PROFILE_PARAMETRISED || r.status > PROFILE_NONE || r.type < 0 || r.type >= PROFILE_TYPE_COUNT) {
    Joint_Read_Stop(f, field.text, READ_STOP_OUT_OF_RANGE);
    return false;
  }
  return Reals_Finite(f, field.text,
                      {{"h", r.h}, {"t_w", r.t_w}, {"b_fo", r.b_fo}, {"t_fo", r.t_fo}, {"b_fu", r.b_fu},
                       {"t_fu", r.t_fu}, {"b_uo", r.b_uo}, {"b_uu", r.b_uu}, {"r_o", r.r_o}, {"r_u", r.r_u},
                       {"r_2o", r.r_2o}, {"r_2u", r.r_2u}, {"a_o", r.a_o}, {"a_u", r.a_u}}) &&
         Ints_In_Range(f, field.text,
                       {{"rolled", r.rolled, 0, 1},
                        {"through_welded_o", r.through_welded_o, 0, 1},
                        {"through_welded_u", r.through_welded_u, 0, 1},
                        {"hot_finished", r.hot_finished, 0, 1}}) &&
         Material_Of(f, field.text, r.material);
}

bool Fastener_Values_Sane(FILE* f, const char* field, const FastenerRecord& b) {
  FieldName plate = Sub(field, "plate");
  return Reals_Finite(f, field,
                      {{"large_clearance", b.large_clearance}, {"head_countersink", b.head_countersink},
                       {"nut_countersink", b.nut_countersink},
                       {"countersunk_head_diameter", b.countersunk_head_diameter},
                       {"thread_engagement", b.thread_engagement}, {"anchor_plate_diameter", b.anchor_plate_diameter},
                       {"anchor_plate_thickness", b.anchor_plate_thickness}, {"preload_force", b.preload_force},
                       {"yield_strength", b.yield_strength}, {"tensile_strength", b.tensile_strength},
                       {"elongation", b.elongation}, {"diameter", b.diameter}, {"clearance", b.clearance},
                       {"shank_area", b.shank_area}, {"stress_area", b.stress_area},
                       {"across_flats", b.across_flats}, {"across_corners", b.across_corners},
                       {"washer_thickness", b.washer_thickness}, {"washer_diameter", b.washer_diameter},
                       {"head_height", b.head_height}, {"nut_height", b.nut_height}}) &&
         Plate_Values_Sane(f, plate.text, b.plate);
}

bool Fastener(FILE* f, const char* p, const char* n, FastenerRecord* bolt) {
  FieldName field = Name(p, n);
  return Embedded(f, field.text, Fastener_Load(f, bolt)) && Fastener_Values_Sane(f, field.text, *bolt);
}

bool Welds(FILE* f, const char* p, const char* n, WeldGeometry* welds) {
  for (int i = 0; i < 3; ++i) {
    FieldName field = Name_At(p, n, i);
    if (!Embedded(f, field.text, Weld_Load(f, &welds[i]))) return false;
    const WeldGeometry& w = welds[i];
    if (!Reals_Finite(f, field.text,
                      {{"throat", w.throat}, {"penetration", w.penetration}, {"length", w.length},
                       {"angle", w.angle}, {"opening_diameter", w.opening_diameter},
                       {"opening_length", w.opening_length}, {"filler_strength", w.filler_strength}}) ||
        !Ints_In_Range(f, field.text,
                       {{"kind", w.kind, WELD_FILLET, WELD_PLUG},
                        {"full_penetration", w.full_penetration, 0, 1},
                        {"full_length", w.full_length, 0, 1},
                        {"filler_metal", w.filler_metal, 0, 1},
                        {"filler_class", w.filler_class, 0, WELD_FILLER_METAL_COUNT - 1},
                        {"filler_user", w.filler_user, 0, 1}}))
      return false;
  }
  return true;
}

bool Splice(FILE* f, const char* name, SplicePlateRecord* r, int version) {
  FieldName field = Name("", name);
  if (!Embedded(f, field.text, Splice_Read(f, r, version))) return false;
  for (int k = 0; k < 2; ++k) {
    const SpliceBoltGroup& g = k == 0 ? r->bolts_left : r->bolts_right;
    FieldName group = Sub(field.text, k == 0 ? "bolts_left" : "bolts_right");
    FieldName bolt = Sub(group.text, "fastener");
    if (!Reals_Finite(f, group.text, {{"e1", g.e1}, {"p1", g.p1}, {"e2", g.e2}, {"p2", g.p2}}) ||
        !Ints_In_Range(f, group.text, {{"thread_in_shear_plane", g.thread_in_shear_plane, 0, 1}}) ||
        !Fastener_Values_Sane(f, bolt.text, g.fastener))
      return false;
  }
  FieldName outer = Sub(field.text, "outer_plate");
  FieldName inner = Sub(field.text, "inner_plate");
  return Ints_In_Range(f, field.text,
                       {{"outer_on", r->outer_on, 0, 1},
                        {"inner_on", r->inner_on, 0, 1},
                        {"edges_chamfered", r->edges_chamfered, 0, 1}}) &&
         Plate_Values_Sane(f, outer.text, r->outer_plate) && Plate_Values_Sane(f, inner.text, r->inner_plate);
}

bool Pitches(FILE* f, const char* p, const char* n, double* pitch, int rows) {
  for (int i = 0; i + 1 < rows; ++i)
    if (!Joint_Read_Double(f, Name_At(p, n, i).text, &pitch[i])) return false;
  return true;
}

// ---------------------------------------------------------------------------
// Notices of the reader: none in batch or import mode, and none in the
// viewer, whose hand-overs repeat at every edit what jointcalc told when it
// opened the position.

bool Notices_On() { return !g_batch_mode && !g_import_mode && !g_viewer_program; }

void Notice(const char* const* lines, int n) {
  if (!Notices_On()) return;
  Init_Message();
  for (int i = 0; i < n; ++i) Fill_Message(lines[i]);
  Draw_Message();
}

void Notice_Text(const char* text) {
  if (Notices_On()) PrintMessage(text);
}

template <int N>
void Notice(const char* const (&lines)[N]) {
  Notice(lines, N);
}

// A beam counts as inclined beyond this angle (degrees).
constexpr double kInclined = 0.1;

bool Splice_Data(const ConnectionModel& m) {
  return m.connection_type == JOINT_BEAM_SPLICE && m.side[0].side_kind == SIDE_SPLICE_PLATES;
}

// ---------------------------------------------------------------------------
// Reading by the field table: every field the file's version holds, in the
// table's order; a field the version lacks keeps the cleared record's value
// or takes the table's.

std::string Full_Name(const JointFileField& d, const JointFilePlace& p) {
  return std::string(d.prefix(p)) + d.name;
}

// A whole number within the range of its field. The name is made only for
// a stop.
bool Read_Whole(FILE* f, const JointFileField& d, const JointFilePlace& p, int* v, int row) {
  if (Joint_Read_Int(f, "", v, d.low, d.high) && (!d.ends_only || Joint_Read_Check_One_Of(f, "", *v, d.low, d.high)))
    return true;
  if (row < 0)
    Joint_Read_Name_Stop(Full_Name(d, p).c_str());
  else
    Joint_Read_Name_Stop(Name_At(d.prefix(p), d.name, row).text);
  return false;
}

bool Read_Value(FILE* f, const JointFileField& d, const JointFilePlace& p, int version) {
  using K = JointFieldKind;
  void* at = d.at(p);
  const char* prefix = d.prefix(p);
  switch (d.kind) {
    case K::Int: return Read_Whole(f, d, p, static_cast<int*>(at), -1);
    case K::Real:
      if (Joint_Read_Double(f, "", static_cast<double*>(at))) return true;
      Joint_Read_Name_Stop(Full_Name(d, p).c_str());
      return false;
    case K::Pitches: return Pitches(f, prefix, d.name, static_cast<double*>(at), *d.rows(p));
    case K::RowInts: return false;  // read as a run (Read_Row_Run)
    case K::Plate: return Plate(f, prefix, d.name, static_cast<PlateRecord*>(at));
    case K::Profile: return Profile(f, prefix, d.name, static_cast<ProfileRecord*>(at));
    case K::Fastener: return Fastener(f, prefix, d.name, static_cast<FastenerRecord*>(at));
    case K::Welds: return Welds(f, prefix, d.name, static_cast<WeldGeometry*>(at));
    case K::Splice: return Splice(f, Name(prefix, d.name).text, static_cast<SplicePlateRecord*>(at), version);
    case K::Factors: {
      auto* r = static_cast<PartialFactorRecord*>(at);
      FieldName field = Name(prefix, d.name);
      return Embedded(f, field.text, Partial_Factors_Read(f, r)) && Partial_Factors_Sane(f, field.text, *r);
    }
    case K::Material: {
      auto* r = static_cast<MaterialRecord*>(at);
      FieldName field = Name(prefix, d.name);
      return Embedded(f, field.text, Material_Read(f, r)) && Material_Values_Sane(f, field.text, *r);
    }
    case K::Loads: return Load_Set_Read(f, static_cast<LoadCaseSet*>(at)) == 0;
    case K::PrintControl: {
      auto* r = static_cast<Oliprops*>(at);
      FieldName field = Name(prefix, d.name);
      return Embedded(f, field.text, Oliprops_Read(f, r)) && Print_Control_Sane(f, field.text, *r);
    }
  }
  return false;
}

bool Holds(const JointFileField& d, int version) { return version >= d.since && version <= d.until; }

bool Read_Row_Run(FILE* f, const JointFileSection& s, int first, int end, const JointFilePlace& p, int version) {
  const int rows = *s.fields[first].rows(p);
  for (int r = 0; r < rows; ++r)
    for (int k = first; k < end; ++k) {
      const JointFileField& d = s.fields[k];
      if (Holds(d, version) && !Read_Whole(f, d, p, &static_cast<int*>(d.at(p))[r], r)) return false;
    }
  return true;
}

void Take_Absent(const JointFileField& d, const JointFilePlace& p) {
  if (d.kind == JointFieldKind::Int) *static_cast<int*>(d.at(p)) = static_cast<int>(d.absent);
  if (d.kind == JointFieldKind::Real) *static_cast<double*>(d.at(p)) = d.absent;
}

// name is one of the table's sections.
bool Read_Section(FILE* f, const char* name, const JointFilePlace& p, int version) {
  const JointFileSection* section = Joint_File_Section(name);
  if (JC_NEVER(!section)) return false;
  const JointFileSection& s = *section;
  for (int i = 0; i < s.count; ++i) {
    const JointFileField& d = s.fields[i];
    if (d.kind == JointFieldKind::RowInts) {
      const int end = Row_Run_End(s, i);
      if (!Read_Row_Run(f, s, i, end, p, version)) return false;
      i = end - 1;
    } else if (Holds(d, version)) {
      if (!Read_Value(f, d, p, version)) return false;
    } else if (version < d.since && d.has_absent) {
      Take_Absent(d, p);
    }
  }
  return true;
}

// What older blocks of the column and of a member lack and take from their
// other fields.
void Column_Before_Diagonal_Welds(ColumnBlock* c, int v) {
  if (v >= 51) return;
  c->diagonal_weld_flange = c->stiffener_weld_flange;
  c->diagonal_weld_web = c->stiffener_weld_web;
}

void Member_Of_Older_Block(SideMemberBlock* b, int v) {
  if (v < 51) {
    b->diagonal_weld_flange = b->stiffener_weld_flange;
    b->diagonal_weld_web = b->stiffener_weld_web;
  }
  // The oldest blocks gave an inclined beam without a haunch by its angle only.
  if (v <= 4 && std::fabs(b->beam_angle) > 0.1 && std::fabs(b->haunch_angle) < 0.1 && b->haunch_length < 0.1)
    b->haunch_angle = b->beam_angle;
}

// Files before format 13 had one bolt for every part, the right side's.
void Options_Of_Older_Format(JointData* j, int fv) {
  if (fv >= 13) return;
  j->uniform_bolts = 1;
  Fastener_Init(&j->uniform_fastener);
  Fastener_Copy(&j->model.side[0].bolts, &j->uniform_fastener);
  if (fv < 10) j->custom_settings = 1;
  if (fv < 4) j->do_checks = 1;
}

// ---------------------------------------------------------------------------
// Migrations of older files.

void Migrate_By_Block_Version(JointData* j, int v, const JointFileRetired& retired) {
  ConnectionModel* m = &j->model;
  ConnectionSide* s0 = &m->side[0];
  ColumnBlock* c = &m->column;
  int app = CurOb_Application_Number();

  if (v <= 29 && s0->side_kind == SIDE_END_PLATE && s0->bolt_rows > 1) {
    static const char* const kGroups[] = {
        "Stirnblechanschluss:", "Sind mehrere Schraubenreihen vorgesehen, werden Schraubengruppen nun automatisch gebildet."};
    static const char* const kGroupsMore[] = {
        "Stirnblechanschluss:",
        "Sind mehrere Schraubenreihen vorgesehen, werden Schraubengruppen nun automatisch gebildet.",
        "--------------------",
        "Bei Aktivierung der Funktion 'weitere Einstellungen' (s. 1.Registerblatt) kann die",
        "automatische Generierung von Schraubengruppen (s. 'Schraubengruppen automatisch',",
        "2.Registerblatt) unterdrückt und der bisherige Zustand wieder hergestellt werden."};
    if (app == APP_THERMAL)
      Notice(kGroups);
    else
      Notice(kGroupsMore);
  }
  if (v <= 29 && app != APP_THERMAL && !j->custom_settings && s0->side_kind > SIDE_WELDED && j->uniform_bolts &&
      j->uniform_fastener.fitted) {
    j->custom_settings = 1;
    static const char* const kFitted[] = {"Anschluss mit Passschrauben:",
                                          "Diese können nun bei Aktivierung der Funktion 'weitere Einstellungen'",
                                          "(s. 1.Registerblatt) verwendet werden."};
    Notice(kFitted);
  }
  int retired_value = (v >= 7 && v <= 12) ? retired.column_flag : retired.corner_flag;
  if (v <= 32 && app == APP_FRAME_CORNER && (m->corner_variant == 1 || m->corner_variant == 2) &&
      s0->side_kind == SIDE_END_PLATE && retired_value != 0) {
    int present = 0;
    PlateRecord head;
    Joint_Get_Tension_Plate(m, 0, 0, &present, nullptr, nullptr, nullptr, &head);
    m->tension_strap_t = head.thickness;
    bool overhang = s0->end_plate_overhang_top > 0.1;
    m->head_plate_effective = overhang ? 0 : 1;
    if (overhang) {
      bool unstiffened = (m->corner_variant == 1 && c->stiffener_count == 0) ||
                         (m->corner_variant == 2 && s0->member.stiffener_count == 0);
      static const char* const kHead[] = {
          "Kopfplatte bei geschraubten Rahmenecken:",
          "Die Kopfplatte ist statisch nicht relevant und wird daher bei der Bemessung nicht berücksichtigt!"};
      static const char* const kHeadMore[] = {
          "Kopfplatte bei geschraubten Rahmenecken:",
          "Die Kopfplatte ist statisch nicht relevant und wird daher bei der Bemessung nicht berücksichtigt!",
          "------", "Aussteifend wirken nur Stegbleche und Stegsteifen."};
      if (unstiffened)
        Notice(kHeadMore);
      else
        Notice(kHead);
    }
  }
  double t_k = m->tension_strap_t;
  if (v <= 41 && m->connection_type == JOINT_FRAME_CORNER && m->corner_variant == 1 && m->head_plate_effective &&
      t_k > 0.1 && c->stiffener_count > 0) {
    for (int i = 0; i < 2; ++i) {
      ConnectionSide* s = &m->side[i];
      double& d = s->intermediate_stiffener_distance;
      if (!Joint_Side_Takes_Part(m, i) || s->side_kind != SIDE_END_PLATE || s->intermediate_stiffeners <= 0 ||
          d <= 0.1)
        continue;
      double alpha = s->member.beam_angle;
      double cosine = std::fabs(alpha) > kInclined ? std::cos(alpha * NUM_DEG_TO_RAD) : 1.0;
      double q = t_k / (2.0 * cosine);
      double h = s->end_plate_overhang_top;
      if (t_k / cosine > h)
        d = d - h + q;
      else
        d = d + h - q;
      static const char* const kDistance[] = {
          "Der Abstand der Zwischensteifen bezieht sich auf die oberen Stützensteifen.",
          "Ist die Kopfplatte 'statisch wirksam', wird sie maßgebend für den Abstand.",
          "Daher wurde Abstand der Zwischensteifen von den oberen Stützensteifen angepasst!"};
      Notice(kDistance);
    }
  }
  if (!j->custom_settings && (m->limit_bolt_resistance || !m->tstub_welds)) j->custom_settings = 1;

  bool two_sided_stiffened =
      m->sides == SIDES_BOTH &&
      (m->connection_type == JOINT_BEAM_COLUMN ||
       ((m->connection_type == JOINT_FRAME_CORNER || m->connection_type == JOINT_T_JOINT) && m->corner_variant == 1)) &&
      c->stiffener_count > 0;
  if (v <= 42 && two_sided_stiffened) {
    for (ConnectionSide& s : m->side) {
      if (s.intermediate_stiffeners <= 0) continue;
      s.intermediate_stiffeners = 0;
      s.intermediate_stiffener_distance = 0.0;
      static const char* const kIntermediate[] = {
          "Bei zweiseitigen Anschlussknoten können Zwischensteifen nicht berücksichtigt werden!"};
      Notice(kIntermediate);
    }
    const ProfileRecord& col = c->profile;
    double l = c->stiffener.length;
    if (l > 0.1 && l < col.h - col.t_fo - col.t_fu - c->stiffener_cutout + 0.001) {
      c->stiffener.length = 0.0;
      static const char* const kBetween[] = {
          "Bei zweiseitigen Anschlussknoten sind Stegsteifen stets zwischenliegend anzuordnen!"};
      Notice(kBetween);
    }
  }
  if (v <= 45 && app == APP_THERMAL && s0->separation_layer_mode == LAYER_APPROVED_2016) {
    static const char* const kBearing[] = {
        "Fa. Calenberg Ingenieure GmbH stellt als thermische Trennschicht",
        "ein neues Kerncompactlager (Zulassung als Baulager bis 2029) zur Verfügung.",
        "Das bisherige Kerncompactlager (Zulassung bis 2016) wird nicht mehr vertrieben."};
    Notice(kBearing);
  }
  if (v <= 49 && j->do_checks && m->connection_type != JOINT_BEAM_SPLICE && m->local_shear_resistance &&
      Notices_On()) {
    bool concerned = false;
    for (int i = 0; i < 2; ++i) {
      if (!Joint_Side_Takes_Part(m, i)) continue;
      int kind = m->side[i].side_kind;
      if (kind == SIDE_WELDED || (kind == SIDE_END_PLATE && j->include_shear)) concerned = true;
    }
    if (concerned) {
      Init_Message();
      Fill_Message("Die Option zur Berücksichtigung der lokalen Schubtragfähigkeit betrifft nun");
      Fill_Message("ebenfalls den Trägersteg. Daher kann es zu einer Erhöhung der Ausnutzung");
      Fill_Message("gegenüber der Vorgängerversion kommen. Soll die Option deaktiviert werden?");
      if (Answer_is_Yes(0)) m->local_shear_resistance = 0;
    }
  }
}

void Migrate_By_Format_Version(JointData* j, int fv, int block_version) {
  ConnectionModel* m = &j->model;
  int app = CurOb_Application_Number();
  if (app == APP_FRAME_CORNER && m->corner_variant == 0) m->corner_variant = 1;
  if (app == APP_BEAM_COLUMN && m->corner_variant > 0) m->corner_variant = 0;
  if (fv <= 10 && m->connection_type == JOINT_BEAM_COLUMN && m->side[0].column_end_distance > 0.1)
    j->custom_settings = 1;
  if (fv <= 11 && j->check_welds)
    Notice_Text(
        "*** Nachweis der Schweißnähte ***\nNach der konventionellen Methode werden die Querkräfte\n"
        "jetzt alleine von den Stegnähten übernommen.");
  if (fv <= 13 && j->partial_forces_method && block_version != 0 && !j->check_welds)
    Notice_Text(
        "*** Grundkomponenten mit Teilschnittgrößen ***\nDie Berechnung der Grundkomponente 19 wird nicht mehr "
        "unterstützt.\nAktivieren Sie bitte den Nachweis der Schweißnähte.");
  if (fv <= 17 && j->check_welds)
    Notice_Text(
        "*** Schweißnahtnachweis bei Voute/Trägerneigung ***\nBisher wurden die Umlenkkräfte bei nicht rechtwinkligen "
        "Verbindungen nicht berücksichtigt.\nJetzt erfolgt ein zusätzlicher Nachweis, der deaktiviert werden kann "
        "(s. weitere Einstellungen)");
}

// The upgrade's notice names every setting the next save changes, before
// and after, as the default options derive them from the record read.
template <int N>
void Upgrade_Notice(const JointData& j, const char* const (&head)[N]) {
  if (!Notices_On()) return;
  JointUpgradeChanges changes;
  Joint_Upgrade_Changes(&j, &changes);
  std::vector<std::string> text;
  if (changes.count > 0) {
    text.emplace_back("------");
    text.emplace_back("Beim Sichern werden folgende Einstellungen geändert (bisher -> neu):");
  }
  for (int i = 0; i < changes.count; ++i) {
    char line[200];
    Joint_Upgrade_Change_Line(changes.item[i], line, sizeof line);
    text.emplace_back(line);
  }
  std::vector<const char*> lines(head, head + N);
  for (const std::string& t : text) lines.push_back(t.c_str());
  Notice(lines.data(), static_cast<int>(lines.size()));
}

void After_Application_Defaults(JointData* j) {
  ConnectionModel* m = &j->model;
  bool end_plate = m->side[0].side_kind == SIDE_END_PLATE || m->side[1].side_kind == SIDE_END_PLATE;
  if (!j->custom_settings && end_plate && m->auto_bolt_groups && m->group_consideration == 0) {
    static const char* const kGroups[] = {
        "Ein verbessertes Verfahren zur automatischen Bildung von Schraubengruppen wurde implementiert.",
        "------",
        "Um ältere Ergebnisse zu reproduzieren, kann die Einstellung geändert werden,",
        "indem der Schalter 'weitere Einstellungen' auf dem ersten Registerblatt gesetzt wird.",
        "Der Schalter zur Änderung des Verfahrens für 'Schraubengruppen automatisch bilden'",
        "befindet sich in den Registern zur Anschlussbeschreibung."};
    Upgrade_Notice(*j, kGroups);
  }
  if (m->connection_type == JOINT_T_JOINT && !j->equilibrium_column_forces) j->custom_settings = 1;
}

JointFileConnection s_as_written = {-1, 0, 0, 0, 0};
bool s_factors_replaced = false;
PartialFactorRecord s_file_factors;

void Keep_As_Written(const ConnectionModel& m) {
  s_as_written.connection_type = m.connection_type;
  s_as_written.sides = m.sides;
  s_as_written.corner_variant = m.corner_variant;
  s_as_written.right_side_kind = m.side[0].side_kind;
  s_as_written.right_separation_layer_mode = m.side[0].separation_layer_mode;
}

// The versions of the file read and its retired values.
struct FileRead {
  int fv;
  int v;
  JointFileRetired retired;
};

// The fields after the preset, under the file's versions, with what older
// layouts lack; the result of the read.
int Read_Fields(FILE* f, JointData* j, FileRead* read) {
  int& fv = read->fv;
  int& v = read->v;
  JointFileRetired& retired = read->retired;
  if (!Joint_Read_Int(f, "format_version", &fv)) return JOINT_READ_ERROR;
  if (fv < 0) {
    Reset_Joint_Data(j);
    Keep_As_Written(j->model);
    return JOINT_READ_NO_DATA;
  }
  // The hand-over sentinel passes here and fails at the next value.
  if (!Joint_Read_Check_Version(f, "format_version", fv, JOINT_FILE_FORMAT_VERSION, 1)) return JOINT_READ_ERROR;
  const JointFilePlace joint = Place_Of_Side(j, &retired, 0, "");
  if (!Read_Section(f, "edition", joint, fv)) return JOINT_READ_ERROR;
  Set_Ec3_Edition(j->ec3_edition);
  if (!Read_Section(f, "header", joint, fv)) return JOINT_READ_ERROR;

  if (!Joint_Read_Version(f, "block_version", &v, JOINT_BLOCK_VERSION, 0)) return JOINT_READ_ERROR;
  ConnectionModel* m = &j->model;
  Init_Connection_Model(m);
  bool splice_application = Splice_Data(*m);

  if (!Read_Section(f, "column", Place_Of_Side(j, &retired, 0, "c."), v)) return JOINT_READ_ERROR;
  Column_Before_Diagonal_Welds(&m->column, v);
  if (Read_Side_Member_Block(f, &m->side[0].member, v, "s0.member.")) return JOINT_READ_ERROR;
  if (!Read_Section(f, "right_head", joint, v)) return JOINT_READ_ERROR;
  if (g_import_mode && splice_application != Splice_Data(*m)) {
    if (!g_batch_mode)
      PrintMessage(splice_application ? "!! ACHTUNG !!\nDie Importdaten können nur aus dem Programm 7V-OR3VZ - "
                                        "Laschenstoß übernommen werden!"
                                      : "!! ACHTUNG !!\nDie Importdaten können nicht aus dem Programm 7V-OR3VZ - "
                                        "Laschenstoß übernommen werden!");
    Joint_Read_Stop(f, "m.connection_type", READ_STOP_REFUSED);
    return JOINT_READ_ERROR;
  }
  if (!Read_Section(f, "right", Place_Of_Side(j, &retired, 0, "m."), v)) return JOINT_READ_ERROR;
  if (v < 48 && m->connection_type == JOINT_T_JOINT && m->corner_variant == 2) m->side[0].rib_position = 0;
  // Blocks before 38 held one side, which both sides take.
  if (v >= 38) {
    if (Read_Side_Member_Block(f, &m->side[1].member, v, "s1.member.") ||
        !Read_Section(f, "left", Place_Of_Side(j, &retired, 1, "s1."), v))
      return JOINT_READ_ERROR;
  } else {
    Copy_Connection_Side(&m->side[0], &m->side[1]);
  }
  if (!Read_Section(f, "strap", Place_Of_Side(j, &retired, 0, "m."), v)) return JOINT_READ_ERROR;
  if (!Read_Section(f, "options", joint, fv)) return JOINT_READ_ERROR;
  Options_Of_Older_Format(j, fv);
  // Every layout ends here, before the annex block of a position file;
  // values left over mean that the file was not read as it was written (a
  // damaged file), and nothing of it is sound.
  static const char* const kAnnexBlocks[] = {NAD_POSITION_LINK_KEY, NAD_LEGACY_LINK_KEY, nullptr};
  if (!Joint_Read_At_End(f, "end", kAnnexBlocks)) return JOINT_READ_ERROR;
  return JOINT_READ_OK;
}

// Everything after the preset; the result of the read.
int Read_Body(FILE* f, JointData* j) {
  FileRead read{};
  const int result = Read_Fields(f, j, &read);
  if (result != JOINT_READ_OK) return result;
  Migrate_By_Block_Version(j, read.v, read.retired);
  Migrate_By_Format_Version(j, read.fv, read.v);
  Keep_As_Written(j->model);
  Apply_Application_Defaults(j);
  After_Application_Defaults(j);
  return JOINT_READ_OK;
}

// The whole-number fields by name, each once, in the order of the file.
const std::vector<JointFieldRange>& Int_Ranges() {
  static const std::vector<JointFieldRange> ranges = [] {
    std::vector<JointFieldRange> r;
    for (const JointFileEntry& e : Joint_File_Entries()) {
      const JointFileField& d = *e.field;
      if (d.kind != JointFieldKind::Int && d.kind != JointFieldKind::RowInts) continue;
      bool known = false;
      for (const JointFieldRange& k : r) known = known || std::strcmp(k.name, d.name) == 0;
      if (!known) r.push_back({d.name, d.low, d.high});
    }
    return r;
  }();
  return ranges;
}

}  // namespace

int Write_Joint_Data(FILE* file, JointData* j) {
  if (!file || !j) return 1;  // null file or joint: nothing written, an error
  const ConnectionModel& m = j->model;
  if (!Rows_Storable(m.side[0].bolt_rows, 1) || !Rows_Storable(m.side[1].bolt_rows, 1) ||
      !Rows_Storable(m.tension_strap_rows, 0))
    return 1;
  JointFileRetired retired{};
  const JointFilePlace right = Place_Of_Side(j, &retired, 0, "");
  const JointFilePlace left = Place_Of_Side(j, &retired, 1, "");
  const bool written = W(file, " %d\n", JOINT_FILE_FORMAT_VERSION) && Write_Section(file, "edition", right) &&
                       Write_Section(file, "header", right) && W(file, " %d\n", JOINT_BLOCK_VERSION) &&
                       Write_Section(file, "column", right) && Write_Section(file, "member", right) &&
                       Write_Section(file, "right_head", right) && Write_Section(file, "right", right) &&
                       Write_Section(file, "member", left) && Write_Section(file, "left", left) &&
                       Write_Section(file, "strap", right) && Write_Section(file, "options", right);
  return written ? 0 : 1;
}

int Read_Side_Member_Block(FILE* f, SideMemberBlock* b, int v, const char* p) {
  if (JC_NEVER(!f || !b)) return 1;
  if (!p) p = "";
  JointFileRetired retired{};
  JointFilePlace place{};
  place.member = b;
  place.retired = &retired;
  place.member_prefix = p;
  place.own_prefix = p;
  if (!Read_Section(f, "member", place, v)) return 1;
  Member_Of_Older_Block(b, v);
  return 0;
}

const JointFileConnection* Joint_File_Connection(void) { return &s_as_written; }

const PartialFactorRecord* Joint_File_Factors_Replaced(void) { return s_factors_replaced ? &s_file_factors : nullptr; }

const JointFieldRange* Joint_File_Int_Ranges(int* count) {
  if (count) *count = static_cast<int>(Int_Ranges().size());
  return Int_Ranges().data();
}

const JointFieldRange* Joint_File_Int_Range(const char* name) {
  if (!name) return nullptr;  // null name: not a field
  for (const JointFieldRange& r : Int_Ranges())
    if (std::strcmp(r.name, name) == 0) return &r;
  return nullptr;
}

int Read_Joint_Fields(FILE* file, JointData* j) {
  if (JC_NEVER(!file || !j)) return JOINT_READ_ERROR;
  Joint_Read_Clear_Stop();
  Clear_Joint_Data(j);
  Set_Ec3_Edition(j->ec3_edition);
  FileRead read{};
  return Read_Fields(file, j, &read);
}

int Read_Joint_Data(FILE* file, JointData* j) {
  s_as_written.connection_type = -1;
  if (!file || !j) return JOINT_READ_ERROR;  // null file or joint: nothing read, an error
  Joint_Read_Clear_Stop();
  Clear_Joint_Data(j);
  // A file without an edition is read under the rules of 2010.
  Set_Ec3_Edition(j->ec3_edition);
  int result = Read_Body(file, j);
  // The calculation takes the annex's factors unless the further settings
  // are on (Default_Joint_Options): the file's own ones are not silently lost.
  s_factors_replaced = result == JOINT_READ_OK && !j->partial_factors.from_annex && !j->custom_settings;
  if (s_factors_replaced) s_file_factors = j->partial_factors;
  if (s_factors_replaced) {
    static const char* const kAnnexFactors[] = {
        "Die Teilsicherheitsbeiwerte der Datei werden durch die des nationalen Anhangs ersetzt,",
        "da 'weitere Einstellungen' (Register 1) nicht gesetzt ist."};
    Notice(kAnnexFactors);
  }
  // Whatever the read gave, the model leaves consistent; a value of the
  // file it would move out of place refuses the file.
  const ConnectionModel as_read = j->model;
  Check_Connection_Data(&j->model, Joint_Frame_Corner_Geometry(&j->model), nullptr, 0, 0);
  return Joint_Read_Geometry_Check(file, j, &as_read, result);
}
