#include "joint/jointfile.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/numeric.h"
#include "core/runmode.h"
#include "core/textutil.h"
#include "elements/fastener_text.h"
#include "elements/weld.h"
#include "joint/jointcheck.h"
#include "joint/jointdefaults.h"
#include "joint/jointgeo.h"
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
// Writing

bool W(FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool W(FILE* f, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  int r = std::vfprintf(f, format, ap);
  va_end(ap);
  return r >= 0;
}

bool Rows_Storable(int rows, int lo) { return rows >= lo && rows <= JOINT_MAX_ROWS; }

bool Write_Pitches(FILE* f, const double* pitch, int rows) {
  for (int i = 0; i + 1 < rows; ++i)
    if (!W(f, " %lf", pitch[i])) return false;
  std::fputc('\n', f);
  return true;
}

bool Write_Row_Flags(FILE* f, const ConnectionSide& s) {
  for (int i = 0; i < s.bolt_rows; ++i)
    if (!W(f, " %d %d", s.row_flag_a[i], s.row_flag_b[i])) return false;
  std::fputc('\n', f);
  return true;
}

bool Write_Welds(FILE* f, const ConnectionSide& s) {
  for (const WeldGeometry& w : s.welds)
    if (Weld_Save(f, &w)) return false;
  return true;
}

bool Write_Member(FILE* f, const SideMemberBlock& b) {
  return !Profile_Write(f, &b.beam_profile) &&
         W(f, " %d %lf %lf %lf ", b.stiffener_count, b.beam_angle, b.haunch_angle, b.haunch_length) &&
         W(f, " %lf %lf %lf %lf\n", b.haunch_web_t, b.haunch_flange_b, b.haunch_flange_t, b.haunch_weld) &&
         !Plate_Write(f, &b.stiffener) &&
         W(f, " %lf %lf %lf\n", b.stiffener_weld_flange, b.stiffener_weld_web, b.stiffener_cutout) &&
         !Plate_Write(f, &b.splice_end_plate) &&
         W(f, " %d %lf %lf %lf", b.end_plate_splice, b.splice_e2, b.splice_e_top, b.splice_pitch) &&
         W(f, " %lf %lf %lf", b.splice_weld_top, b.splice_weld_web, b.splice_weld_bottom) &&
         W(f, " %d %lf\n", b.haunch_rolled, b.haunch_root_radius) && !Plate_Write(f, &b.web_plate) &&
         W(f, " %d %lf", b.web_plate_count, b.web_plate_weld) && W(f, " %d\n", b.haunch_both_sides) &&
         !Plate_Write(f, &b.diagonal_stiffener) && W(f, " %d\n", b.haunch_from_profile) &&
         !Profile_Write(f, &b.haunch_profile) &&
         W(f, " %lf %lf %d\n", b.diagonal_weld_flange, b.diagonal_weld_web, b.diagonal_stiffener_type);
}

bool Write_Header(FILE* f, JointData* j) {
  return W(f, " %d\n", JOINT_FILE_FORMAT_VERSION) && W(f, " %d", j->ec3_edition) &&
         W(f, " %d %d %d\n", j->component_mask, j->do_checks, j->uniform_grade) &&
         !Partial_Factors_Write(f, &j->partial_factors) && !Material_Write(f, &j->uniform_material) &&
         !Load_Set_Write(f, &j->loads) && W(f, " %d\n", JOINT_BLOCK_VERSION);
}

bool Write_Column(FILE* f, const ColumnBlock& c) {
  return !Profile_Write(f, &c.profile) && !Plate_Write(f, &c.web_plate) && !Plate_Write(f, &c.stiffener) &&
         W(f, " %d %d %lf %lf %lf %lf %d\n", c.web_plate_count, c.stiffener_count, c.stiffener_cutout,
           c.stiffener_weld_flange, c.web_plate_weld, c.stiffener_weld_web, c.stiffeners_all_flanges) &&
         !Plate_Write(f, &c.diagonal_stiffener) &&
         W(f, " %lf %lf %d\n", c.diagonal_weld_flange, c.diagonal_weld_web, c.diagonal_stiffener_type);
}

bool Write_Right_Side(FILE* f, const ConnectionModel& m) {
  const ConnectionSide& s = m.side[0];
  if (!W(f, " %d %d %d\n", m.connection_type, s.side_kind, m.sides) || Plate_Write(f, &s.end_plate) ||
      Profile_Write(f, &s.angle_profile) ||
      !W(f, " %lf %lf %lf %lf", s.end_plate_overhang_top, s.end_plate_overhang_bottom, s.angle_length,
         s.angle_gap) ||
      !W(f, " %d %lf %lf %lf %d", s.tension_rows_top, s.bolt_e2, s.bolt_e_top, s.column_end_distance,
         m.tstub_check) ||
      !W(f, " %d %lf %lf %d %d %d\n", s.angle_rows, s.angle_e, s.angle_pitch, s.flange_reinforcement_on,
         s.shear_rows_top, s.bolt_rows) ||
      !Write_Pitches(f, s.row_pitch, s.bolt_rows) || !W(f, " %d\n", s.bolts_thread_in_shear_plane) ||
      Plate_Write(f, &s.flange_reinforcement) || Fastener_Save(f, &s.bolts) || !Write_Welds(f, s))
    return false;
  if (!W(f, " %d", s.tension_rows_bottom) || !W(f, " %d", s.slip_class) || !W(f, " %d", s.butt_weld_kind) ||
      !W(f, " %d %lf", s.bolts_per_row, s.bolt_w) || !W(f, " %d", s.shear_rows_bottom) ||
      !W(f, " %d", m.four_bolt_method) || !W(f, " %d %d\n", m.rows_individually, m.limit_bolt_resistance) ||
      Plate_Write(f, &m.tension_plate) ||
      !W(f, " %d %lf %lf %d", m.corner_variant, m.tension_plate_weld_web, m.tension_plate_weld_flange, 0) ||
      !W(f, " %d %lf\n", s.separation_layer_mode, s.separation_layer_gamma) ||
      Plate_Write(f, &s.separation_layer) ||
      !W(f, " %lf %d %d %d %d %lf", s.layer_preload, s.layer_bolt_force_from_preload, m.tstub_welds,
         m.local_weld_resistance, m.angle_leg_bending, s.contact_share) ||
      !W(f, " %d %d %d %lf %lf\n", m.check_dimensions, m.elastic_bolt_distribution, s.rib_on, s.rib_weld,
         s.rib_cutout) ||
      Plate_Write(f, &s.rib_plate) ||
      !W(f, " %lf %d %lf %lf %lf\n", s.separation_layer_edge, m.tstub_alternative, m.splice_gap,
         m.splice_axis_offset, m.web_splice_offset) ||
      Splice_Write(f, &m.splice_top) || Splice_Write(f, &m.splice_web) || Splice_Write(f, &m.splice_bottom) ||
      !W(f, " %d %d %d %d", m.auto_bolt_groups, m.beam_centred, m.web_splice_centring, m.splice_contact) ||
      !W(f, " %lf %d %d %d\n", m.tension_strap_t, m.head_plate_effective, m.tstub_row_in_extension,
         m.simplified_shear_resistance))
    return false;
  return Write_Row_Flags(f, s) && W(f, " %lf %d\n", s.beta_j, s.geometry_mode) &&
         !Plate_Write(f, &m.packing_plate) &&
         W(f, " %lf %lf %d %d %d %d", m.packing_overhang_top, m.packing_overhang_bottom, m.group_consideration,
           m.mnv_interaction, m.skip_block_tearing, m.local_shear_resistance) &&
         W(f, " %lf", m.beam_level_offset) &&
         W(f, " %d %lf %lf %lf\n", s.intermediate_stiffeners, s.intermediate_stiffener_distance,
           s.intermediate_stiffener_length, s.intermediate_stiffener_t) &&
         !Fastener_Save(f, &s.angle_bolts) && W(f, " %d %d\n", s.angle_bolts_thread_in_shear_plane, s.rib_position);
}

bool Write_Left_Side(FILE* f, const ConnectionSide& s) {
  if (!Write_Member(f, s.member) || Plate_Write(f, &s.end_plate) || Profile_Write(f, &s.angle_profile) ||
      !W(f, " %d", s.side_kind) ||
      !W(f, " %lf %lf %lf %lf", s.end_plate_overhang_top, s.end_plate_overhang_bottom, s.angle_length,
         s.angle_gap) ||
      !W(f, " %d %lf %lf %lf", s.tension_rows_top, s.bolt_e2, s.bolt_e_top, s.column_end_distance) ||
      !W(f, " %d %lf %lf %d %d %d\n", s.angle_rows, s.angle_e, s.angle_pitch, s.flange_reinforcement_on,
         s.shear_rows_top, s.bolt_rows) ||
      !Write_Pitches(f, s.row_pitch, s.bolt_rows) || Plate_Write(f, &s.flange_reinforcement) ||
      Fastener_Save(f, &s.bolts) || !Write_Welds(f, s))
    return false;
  return W(f, " %d", s.bolts_thread_in_shear_plane) && W(f, " %d", s.tension_rows_bottom) &&
         W(f, " %d", s.slip_class) && W(f, " %d", s.butt_weld_kind) && W(f, " %d %lf", s.bolts_per_row, s.bolt_w) &&
         W(f, " %d\n", s.shear_rows_bottom) && !Plate_Write(f, &s.separation_layer) &&
         !Plate_Write(f, &s.rib_plate) && W(f, " %d %lf", s.separation_layer_mode, s.separation_layer_gamma) &&
         W(f, " %lf %d %lf", s.layer_preload, s.layer_bolt_force_from_preload, s.contact_share) &&
         W(f, " %d %lf %lf", s.rib_on, s.rib_weld, s.rib_cutout) && W(f, " %lf", s.separation_layer_edge) &&
         W(f, " %d %lf %lf %lf\n", s.intermediate_stiffeners, s.intermediate_stiffener_distance,
           s.intermediate_stiffener_length, s.intermediate_stiffener_t) &&
         Write_Row_Flags(f, s) && W(f, " %lf %d", s.beta_j, s.geometry_mode) && W(f, " %d\n", s.rib_position) &&
         !Fastener_Save(f, &s.angle_bolts) && W(f, " %d\n", s.angle_bolts_thread_in_shear_plane);
}

bool Write_Tail(FILE* f, JointData* j) {
  const ConnectionModel& m = j->model;
  return W(f, " %d %d %d %lf %lf %lf %lf\n", m.tension_strap_on, m.tension_strap_rows, m.tension_strap_shear_plane,
           m.tension_strap_b, m.tension_strap_l, m.tension_strap_e2, m.tension_strap_e1) &&
         Write_Pitches(f, m.tension_strap_pitch, m.tension_strap_rows) &&
         !Fastener_Save(f, &m.tension_strap_bolts) && W(f, " %d", m.neglect_axial_in_moment) &&
         W(f, " %d %d %d %lf\n", m.filler_metal_on, m.filler_metal_class, m.filler_metal_user, m.filler_metal_fu) &&
         !Oliprops_Write(f, &j->print_control) &&
         W(f, " %d %d %d %d %d %d", j->check_component_method, j->partial_forces_method,
           j->check_rotational_stiffness, j->check_additional, j->check_welds, j->calc_scope) &&
         W(f, " %d %d %d", j->weld_method, j->include_shear, j->check_web_stiffeners) &&
         W(f, " %d %d", j->check_cut_section, j->section_check_method) &&
         W(f, " %d %d %d %d %d %d %d %d %d\n", j->check_column_web_panel, 0, j->check_buckling, j->check_shear_panel,
           j->buckling_method, j->check_members_too, j->custom_settings, j->uniform_bolts, j->splice_load_split) &&
         !Fastener_Save(f, &j->uniform_fastener) && W(f, " %d %lf", 2, 0.0) &&
         W(f, " %d", j->equilibrium_column_forces) &&
         W(f, " %d %d %d", j->separate_graphics_window, j->equilibrium_check, j->neglect_deviation_forces) &&
         W(f, " %d\n", 0);
}

// ---------------------------------------------------------------------------
// Ranges of the whole-number fields.

constexpr int kAny = INT_MIN;
constexpr int kRows = JOINT_MAX_ROWS;

// Switches are 0 or 1; counts of rows run up to the rows a side holds.
constexpr JointFieldRange kIntRanges[] = {
    {"ec3_edition", 0, 1},
    {"component_mask", kAny, INT_MAX},  // bits of the basic components
    {"do_checks", 0, 1},
    {"uniform_grade", 0, 1},
    {"web_plate_count", 0, 2},
    {"stiffener_count", 0, 2},
    {"retired_flag", kAny, INT_MAX},
    {"stiffeners_all_flanges", 0, 1},
    {"diagonal_stiffener_type", 0, 1},
    {"end_plate_splice", 0, 1},
    {"haunch_rolled", 0, 1},
    {"haunch_both_sides", 0, 1},
    {"haunch_from_profile", 0, 1},
    {"connection_type", JOINT_BEAM_COLUMN, JOINT_T_JOINT},
    {"side_kind", SIDE_WELDED, SIDE_SPLICE_PLATES},
    {"sides", SIDES_RIGHT, SIDES_BOTH},
    {"tension_rows_top", 0, kRows},
    {"tstub_check", 0, 2},
    {"angle_rows", 0, kRows},
    {"flange_reinforcement_on", 0, 1},
    {"shear_rows_top", 0, kRows},
    {"bolt_rows", 1, kRows},
    {"bolts_thread_in_shear_plane", 0, 1},
    {"tension_rows_bottom", 0, kRows},
    {"slip_class", 0, 4},
    {"butt_weld_kind", 0, 2},
    {"bolts_per_row", 2, 4},  // and not 3
    {"shear_rows_bottom", 0, kRows},
    {"four_bolt_method", 0, 2},
    {"rows_individually", 0, 1},
    {"limit_bolt_resistance", 0, 1},
    {"corner_variant", 0, 3},
    {"retired_corner_flag", kAny, INT_MAX},
    {"separation_layer_mode", LAYER_NONE, LAYER_APPROVED_2029},
    {"layer_bolt_force_from_preload", 0, 1},
    {"tstub_welds", 0, 1},
    {"local_weld_resistance", 0, 1},
    {"angle_leg_bending", 0, 1},
    {"check_dimensions", 0, 1},
    {"elastic_bolt_distribution", 0, 1},
    {"rib_on", 0, 1},
    {"tstub_alternative", 0, 1},
    {"auto_bolt_groups", 0, 1},
    {"beam_centred", 0, 1},
    {"web_splice_centring", 0, 2},
    {"splice_contact", 0, 1},
    {"head_plate_effective", 0, 1},
    {"tstub_row_in_extension", 0, 1},
    {"simplified_shear_resistance", 0, 1},
    {"row_flag_a", 0, 4},
    {"row_flag_b", 0, 3},
    {"geometry_mode", 0, 2},
    {"group_consideration", 0, 2},
    {"mnv_interaction", 0, 1},
    {"skip_block_tearing", 0, 1},
    {"local_shear_resistance", 0, 1},
    {"intermediate_stiffeners", 0, 2},
    {"angle_bolts_thread_in_shear_plane", 0, 1},
    {"rib_position", 0, 2},
    {"tension_strap_on", 0, 1},
    {"tension_strap_rows", 0, kRows},
    {"tension_strap_shear_plane", 0, 1},
    {"neglect_axial_in_moment", 0, 1},
    {"filler_metal_on", 0, 1},
    {"filler_metal_class", 0, WELD_FILLER_METAL_COUNT - 1},
    {"filler_metal_user", 0, 1},
    {"check_component_method", 0, 1},
    {"partial_forces_method", 0, 1},
    {"check_rotational_stiffness", 0, 1},
    {"check_additional", 0, 1},
    {"check_welds", 0, 1},
    {"calc_scope", 0, 2},
    {"weld_method", 0, 1},
    {"include_shear", 0, 1},
    {"check_web_stiffeners", 0, 1},
    {"check_cut_section", 0, 1},
    {"section_check_method", 0, 1},
    {"check_column_web_panel", 0, 1},
    {"retired_option", kAny, INT_MAX},
    {"check_buckling", 0, 1},
    {"check_shear_panel", 0, 1},
    {"buckling_method", 0, 1},
    {"check_members_too", 0, 1},
    {"custom_settings", 0, 1},
    {"uniform_bolts", 0, 1},
    {"splice_load_split", 0, 1},
    {"reserved_flag", kAny, INT_MAX},
    {"equilibrium_column_forces", 0, 1},
    {"separate_graphics_window", 0, 1},
    {"equilibrium_check", 0, 1},
    {"neglect_deviation_forces", 0, 1},
    {"retired_last", kAny, INT_MAX},
};

// ---------------------------------------------------------------------------
// Reading: one helper per kind of value, naming the field by prefix and name.

struct FieldName {
  char text[READ_FIELD_SIZE];
};

FieldName Name(const char* prefix, const char* name) {
  FieldName n;
  std::snprintf(n.text, sizeof n.text, "%s%s", prefix, name);
  return n;
}

// "<record>.<part>": a field inside an embedded record.
FieldName Sub(const char* record, const char* part) {
  FieldName n;
  std::string joined = std::string(record) + "." + part;
  Copy_String_Bounded(n.text, joined.c_str(), sizeof n.text);
  return n;
}

FieldName Name_At(const char* prefix, const char* name, int index) {
  FieldName n;
  std::snprintf(n.text, sizeof n.text, "%s%s[%d]", prefix, name, index);
  return n;
}

// A whole number within the range of its field; a name the table does not
// know is a fault of this reader, and no value of it is taken.
bool Int(FILE* f, const char* p, const char* n, int* v) {
  const JointFieldRange* r = Joint_File_Int_Range(n);
  if (!r) {
    Joint_Read_Stop(f, Name(p, n).text, READ_STOP_RECORD);
    return false;
  }
  if (!Joint_Read_Int(f, Name(p, n).text, v, r->low, r->high)) return false;
  if (std::strcmp(n, "bolts_per_row") == 0) return Joint_Read_Check_One_Of(f, Name(p, n).text, *v, 2, 4);
  return true;
}

bool Dbl(FILE* f, const char* p, const char* n, double* v) { return Joint_Read_Double(f, Name(p, n).text, v); }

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

bool Welds(FILE* f, const char* p, ConnectionSide* s) {
  for (int i = 0; i < 3; ++i) {
    FieldName field = Name_At(p, "welds", i);
    if (!Embedded(f, field.text, Weld_Load(f, &s->welds[i]))) return false;
    const WeldGeometry& w = s->welds[i];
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

bool Splice(FILE* f, const char* n, SplicePlateRecord* r, int version) {
  FieldName field = Name("m.", n);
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

bool Row_Flags(FILE* f, const char* p, ConnectionSide* s, bool with_b) {
  for (int i = 0; i < s->bolt_rows; ++i) {
    const JointFieldRange* a = Joint_File_Int_Range("row_flag_a");
    const JointFieldRange* b = Joint_File_Int_Range("row_flag_b");
    if (!Joint_Read_Int(f, Name_At(p, "row_flag_a", i).text, &s->row_flag_a[i], a->low, a->high)) return false;
    if (with_b && !Joint_Read_Int(f, Name_At(p, "row_flag_b", i).text, &s->row_flag_b[i], b->low, b->high))
      return false;
  }
  return true;
}

bool Bolt_Rows(FILE* f, const char* p, int* rows) { return Int(f, p, "bolt_rows", rows); }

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
// The parts of the file.

// The column; the retired integer of the block is handed back.
bool Read_Column(FILE* f, ColumnBlock* c, int v, int* retired) {
  const char* p = "c.";
  *retired = 0;
  if (!Profile(f, p, "profile", &c->profile) || !Plate(f, p, "web_plate", &c->web_plate) ||
      !Plate(f, p, "stiffener", &c->stiffener) || !Int(f, p, "web_plate_count", &c->web_plate_count) ||
      !Int(f, p, "stiffener_count", &c->stiffener_count) || !Dbl(f, p, "stiffener_cutout", &c->stiffener_cutout) ||
      !Dbl(f, p, "stiffener_weld_flange", &c->stiffener_weld_flange) ||
      !Dbl(f, p, "web_plate_weld", &c->web_plate_weld))
    return false;
  if (v >= 2 && !Dbl(f, p, "stiffener_weld_web", &c->stiffener_weld_web)) return false;
  if (v >= 7 && v <= 37 && !Int(f, p, "retired_flag", retired)) return false;
  if (v >= 43 && !Int(f, p, "stiffeners_all_flanges", &c->stiffeners_all_flanges)) return false;
  if (v >= 10 && !Plate(f, p, "diagonal_stiffener", &c->diagonal_stiffener)) return false;
  double dropped = 0.0;
  if (v >= 21 && v <= 37 && (!Dbl(f, p, "retired_value_1", &dropped) || !Dbl(f, p, "retired_value_2", &dropped)))
    return false;
  if (v >= 27 && v <= 37 && !Dbl(f, p, "retired_value_3", &dropped)) return false;
  if (v >= 51) {
    if (!Dbl(f, p, "diagonal_weld_flange", &c->diagonal_weld_flange) ||
        !Dbl(f, p, "diagonal_weld_web", &c->diagonal_weld_web) ||
        !Int(f, p, "diagonal_stiffener_type", &c->diagonal_stiffener_type))
      return false;
  } else {
    c->diagonal_weld_flange = c->stiffener_weld_flange;
    c->diagonal_weld_web = c->stiffener_weld_web;
    c->diagonal_stiffener_type = 0;
  }
  return true;
}

struct Retired {
  int column;  // the column block's integer (versions 7 to 37)
  int row_49;  // the integer after the tension-plate welds (from version 13)
};

// Rows 31 to 66: the right side and the options of the model.
bool Read_Right_Side(FILE* f, ConnectionModel* m, int v, Retired* retired) {
  ConnectionSide* s = &m->side[0];
  const char* p = "s0.";
  const char* q = "m.";
  if (!Plate(f, p, "end_plate", &s->end_plate) || !Profile(f, p, "angle_profile", &s->angle_profile) ||
      !Dbl(f, p, "end_plate_overhang_top", &s->end_plate_overhang_top) ||
      !Dbl(f, p, "end_plate_overhang_bottom", &s->end_plate_overhang_bottom) ||
      !Dbl(f, p, "angle_length", &s->angle_length) || !Dbl(f, p, "angle_gap", &s->angle_gap) ||
      !Int(f, p, "tension_rows_top", &s->tension_rows_top) || !Dbl(f, p, "bolt_e2", &s->bolt_e2) ||
      !Dbl(f, p, "bolt_e_top", &s->bolt_e_top) || !Dbl(f, p, "column_end_distance", &s->column_end_distance) ||
      !Int(f, q, "tstub_check", &m->tstub_check) || !Int(f, p, "angle_rows", &s->angle_rows) ||
      !Dbl(f, p, "angle_e", &s->angle_e) || !Dbl(f, p, "angle_pitch", &s->angle_pitch) ||
      !Int(f, p, "flange_reinforcement_on", &s->flange_reinforcement_on) ||
      !Int(f, p, "shear_rows_top", &s->shear_rows_top) || !Bolt_Rows(f, p, &s->bolt_rows) ||
      !Pitches(f, p, "row_pitch", s->row_pitch, s->bolt_rows) ||
      !Int(f, p, "bolts_thread_in_shear_plane", &s->bolts_thread_in_shear_plane) ||
      !Plate(f, p, "flange_reinforcement", &s->flange_reinforcement) || !Fastener(f, p, "bolts", &s->bolts) ||
      !Welds(f, p, s))
    return false;

  // Rows 41 to 58 come in the order of their versions.
  if (v >= 1 && !Int(f, p, "tension_rows_bottom", &s->tension_rows_bottom)) return false;
  if (v >= 2 && !Int(f, p, "slip_class", &s->slip_class)) return false;
  if (v >= 4 && !Int(f, p, "butt_weld_kind", &s->butt_weld_kind)) return false;
  if (v >= 5 && (!Int(f, p, "bolts_per_row", &s->bolts_per_row) || !Dbl(f, p, "bolt_w", &s->bolt_w))) return false;
  if (v >= 6 && !Int(f, p, "shear_rows_bottom", &s->shear_rows_bottom)) return false;
  if (v >= 7) {
    if (!Int(f, q, "four_bolt_method", &m->four_bolt_method)) return false;
  } else {
    m->four_bolt_method = 2;
  }
  if (v >= 8 && (!Int(f, q, "rows_individually", &m->rows_individually) ||
                 !Int(f, q, "limit_bolt_resistance", &m->limit_bolt_resistance)))
    return false;
  if (v >= 10 && !Plate(f, q, "tension_plate", &m->tension_plate)) return false;
  if (v >= 11 && (!Int(f, q, "corner_variant", &m->corner_variant) ||
                  !Dbl(f, q, "tension_plate_weld_web", &m->tension_plate_weld_web)))
    return false;
  if (v >= 12 && !Dbl(f, q, "tension_plate_weld_flange", &m->tension_plate_weld_flange)) return false;
  if (v >= 13 && !Int(f, q, "retired_corner_flag", &retired->row_49)) return false;
  if (v >= 16 && (!Int(f, p, "separation_layer_mode", &s->separation_layer_mode) ||
                  !Dbl(f, p, "separation_layer_gamma", &s->separation_layer_gamma) ||
                  !Plate(f, p, "separation_layer", &s->separation_layer)))
    return false;
  if (v >= 17 && (!Dbl(f, p, "layer_preload", &s->layer_preload) ||
                  !Int(f, p, "layer_bolt_force_from_preload", &s->layer_bolt_force_from_preload)))
    return false;
  if (v >= 18 && !Int(f, q, "tstub_welds", &m->tstub_welds)) return false;
  if (v >= 19 && !Int(f, q, "local_weld_resistance", &m->local_weld_resistance)) return false;
  if (v >= 20 && !Int(f, q, "angle_leg_bending", &m->angle_leg_bending)) return false;
  if (v >= 22 && !Dbl(f, p, "contact_share", &s->contact_share)) return false;
  if (v >= 23 && !Int(f, q, "check_dimensions", &m->check_dimensions)) return false;
  if (v >= 24 && !Int(f, q, "elastic_bolt_distribution", &m->elastic_bolt_distribution)) return false;
  if (v >= 25 && (!Int(f, p, "rib_on", &s->rib_on) || !Dbl(f, p, "rib_weld", &s->rib_weld) ||
                  !Dbl(f, p, "rib_cutout", &s->rib_cutout) || !Plate(f, p, "rib_plate", &s->rib_plate)))
    return false;
  if (v >= 26 && !Dbl(f, p, "separation_layer_edge", &s->separation_layer_edge)) return false;
  if (v >= 28 && !Int(f, q, "tstub_alternative", &m->tstub_alternative)) return false;
  if (v >= 29) {
    if (!Dbl(f, q, "splice_gap", &m->splice_gap) || !Dbl(f, q, "splice_axis_offset", &m->splice_axis_offset) ||
        !Dbl(f, q, "web_splice_offset", &m->web_splice_offset) || !Splice(f, "splice_top", &m->splice_top, v) ||
        !Splice(f, "splice_web", &m->splice_web, v) || !Splice(f, "splice_bottom", &m->splice_bottom, v) ||
        !Int(f, q, "auto_bolt_groups", &m->auto_bolt_groups))
      return false;
  }
  if (v >= 30 && (!Int(f, q, "beam_centred", &m->beam_centred) ||
                  !Int(f, q, "web_splice_centring", &m->web_splice_centring)))
    return false;
  if (v >= 31 && !Int(f, q, "splice_contact", &m->splice_contact)) return false;
  if (v >= 33 && (!Dbl(f, q, "tension_strap_t", &m->tension_strap_t) ||
                  !Int(f, q, "head_plate_effective", &m->head_plate_effective)))
    return false;
  if (v >= 34 && !Int(f, q, "tstub_row_in_extension", &m->tstub_row_in_extension)) return false;
  if (v >= 35 && !Int(f, q, "simplified_shear_resistance", &m->simplified_shear_resistance)) return false;

  // Rows 59 to 66, each from its own version.
  if (v >= 35 && !Row_Flags(f, p, s, v >= 36)) return false;
  if (v >= 41 && !Dbl(f, p, "beta_j", &s->beta_j)) return false;
  if (v >= 45 && !Int(f, p, "geometry_mode", &s->geometry_mode)) return false;
  if (v >= 36 && (!Plate(f, q, "packing_plate", &m->packing_plate) ||
                  !Dbl(f, q, "packing_overhang_top", &m->packing_overhang_top) ||
                  !Dbl(f, q, "packing_overhang_bottom", &m->packing_overhang_bottom)))
    return false;
  if (v >= 37 && (!Int(f, q, "group_consideration", &m->group_consideration) ||
                  !Int(f, q, "mnv_interaction", &m->mnv_interaction) ||
                  !Int(f, q, "skip_block_tearing", &m->skip_block_tearing) ||
                  !Int(f, q, "local_shear_resistance", &m->local_shear_resistance)))
    return false;
  if (v >= 38 && (!Dbl(f, q, "beam_level_offset", &m->beam_level_offset) ||
                  !Int(f, p, "intermediate_stiffeners", &s->intermediate_stiffeners) ||
                  !Dbl(f, p, "intermediate_stiffener_distance", &s->intermediate_stiffener_distance) ||
                  !Dbl(f, p, "intermediate_stiffener_length", &s->intermediate_stiffener_length) ||
                  !Dbl(f, p, "intermediate_stiffener_t", &s->intermediate_stiffener_t)))
    return false;
  if (v >= 49) {
    if (!Fastener(f, p, "angle_bolts", &s->angle_bolts) ||
        !Int(f, p, "angle_bolts_thread_in_shear_plane", &s->angle_bolts_thread_in_shear_plane) ||
        !Int(f, p, "rib_position", &s->rib_position))
      return false;
  } else {
    s->rib_position = 2;
  }
  if (v < 48 && m->connection_type == JOINT_T_JOINT && m->corner_variant == 2) s->rib_position = 0;
  return true;
}

// Rows 67 to 95.
bool Read_Left_Side(FILE* f, ConnectionSide* s, int v) {
  const char* p = "s1.";
  if (Read_Side_Member_Block(f, &s->member, v, "s1.member.")) return false;
  if (!Plate(f, p, "end_plate", &s->end_plate) || !Profile(f, p, "angle_profile", &s->angle_profile) ||
      !Int(f, p, "side_kind", &s->side_kind) ||
      !Dbl(f, p, "end_plate_overhang_top", &s->end_plate_overhang_top) ||
      !Dbl(f, p, "end_plate_overhang_bottom", &s->end_plate_overhang_bottom) ||
      !Dbl(f, p, "angle_length", &s->angle_length) || !Dbl(f, p, "angle_gap", &s->angle_gap) ||
      !Int(f, p, "tension_rows_top", &s->tension_rows_top) || !Dbl(f, p, "bolt_e2", &s->bolt_e2) ||
      !Dbl(f, p, "bolt_e_top", &s->bolt_e_top) || !Dbl(f, p, "column_end_distance", &s->column_end_distance) ||
      !Int(f, p, "angle_rows", &s->angle_rows) || !Dbl(f, p, "angle_e", &s->angle_e) ||
      !Dbl(f, p, "angle_pitch", &s->angle_pitch) ||
      !Int(f, p, "flange_reinforcement_on", &s->flange_reinforcement_on) ||
      !Int(f, p, "shear_rows_top", &s->shear_rows_top) || !Bolt_Rows(f, p, &s->bolt_rows) ||
      !Pitches(f, p, "row_pitch", s->row_pitch, s->bolt_rows) ||
      !Plate(f, p, "flange_reinforcement", &s->flange_reinforcement) || !Fastener(f, p, "bolts", &s->bolts) ||
      !Welds(f, p, s))
    return false;
  if (!Int(f, p, "bolts_thread_in_shear_plane", &s->bolts_thread_in_shear_plane) ||
      !Int(f, p, "tension_rows_bottom", &s->tension_rows_bottom) || !Int(f, p, "slip_class", &s->slip_class) ||
      !Int(f, p, "butt_weld_kind", &s->butt_weld_kind) || !Int(f, p, "bolts_per_row", &s->bolts_per_row) ||
      !Dbl(f, p, "bolt_w", &s->bolt_w) || !Int(f, p, "shear_rows_bottom", &s->shear_rows_bottom) ||
      !Plate(f, p, "separation_layer", &s->separation_layer) || !Plate(f, p, "rib_plate", &s->rib_plate) ||
      !Int(f, p, "separation_layer_mode", &s->separation_layer_mode) ||
      !Dbl(f, p, "separation_layer_gamma", &s->separation_layer_gamma) ||
      !Dbl(f, p, "layer_preload", &s->layer_preload) ||
      !Int(f, p, "layer_bolt_force_from_preload", &s->layer_bolt_force_from_preload) ||
      !Dbl(f, p, "contact_share", &s->contact_share) || !Int(f, p, "rib_on", &s->rib_on) ||
      !Dbl(f, p, "rib_weld", &s->rib_weld) || !Dbl(f, p, "rib_cutout", &s->rib_cutout) ||
      !Dbl(f, p, "separation_layer_edge", &s->separation_layer_edge) ||
      !Int(f, p, "intermediate_stiffeners", &s->intermediate_stiffeners) ||
      !Dbl(f, p, "intermediate_stiffener_distance", &s->intermediate_stiffener_distance) ||
      !Dbl(f, p, "intermediate_stiffener_length", &s->intermediate_stiffener_length) ||
      !Dbl(f, p, "intermediate_stiffener_t", &s->intermediate_stiffener_t) || !Row_Flags(f, p, s, true) ||
      !Dbl(f, p, "beta_j", &s->beta_j))
    return false;
  if (v >= 45 && !Int(f, p, "geometry_mode", &s->geometry_mode)) return false;
  if (v >= 48) {
    if (!Int(f, p, "rib_position", &s->rib_position)) return false;
  } else {
    s->rib_position = 2;
  }
  if (v >= 49 && (!Fastener(f, p, "angle_bolts", &s->angle_bolts) ||
                  !Int(f, p, "angle_bolts_thread_in_shear_plane", &s->angle_bolts_thread_in_shear_plane)))
    return false;
  return true;
}

// Rows 96 to 100.
bool Read_Strap_And_Filler(FILE* f, ConnectionModel* m, int v) {
  const char* q = "m.";
  if (v >= 44) {
    if (!Int(f, q, "tension_strap_on", &m->tension_strap_on) ||
        !Int(f, q, "tension_strap_rows", &m->tension_strap_rows) ||
        !Int(f, q, "tension_strap_shear_plane", &m->tension_strap_shear_plane) ||
        !Dbl(f, q, "tension_strap_b", &m->tension_strap_b) || !Dbl(f, q, "tension_strap_l", &m->tension_strap_l) ||
        !Dbl(f, q, "tension_strap_e2", &m->tension_strap_e2) ||
        !Dbl(f, q, "tension_strap_e1", &m->tension_strap_e1) ||
        !Pitches(f, q, "tension_strap_pitch", m->tension_strap_pitch, m->tension_strap_rows) ||
        !Fastener(f, q, "tension_strap_bolts", &m->tension_strap_bolts))
      return false;
  }
  if (v >= 47 && !Int(f, q, "neglect_axial_in_moment", &m->neglect_axial_in_moment)) return false;
  if (v >= 52 && (!Int(f, q, "filler_metal_on", &m->filler_metal_on) ||
                  !Int(f, q, "filler_metal_class", &m->filler_metal_class) ||
                  !Int(f, q, "filler_metal_user", &m->filler_metal_user) ||
                  !Dbl(f, q, "filler_metal_fu", &m->filler_metal_fu)))
    return false;
  return true;
}

// Rows 101 to 110 by the format version.
bool Read_Options(FILE* f, JointData* j, int fv) {
  const char* p = "";
  if (!Embedded(f, "print_control", Oliprops_Read(f, &j->print_control)) ||
      !Print_Control_Sane(f, "print_control", j->print_control))
    return false;
  if (!Int(f, p, "check_component_method", &j->check_component_method) ||
      !Int(f, p, "partial_forces_method", &j->partial_forces_method) ||
      !Int(f, p, "check_rotational_stiffness", &j->check_rotational_stiffness) ||
      !Int(f, p, "check_additional", &j->check_additional) || !Int(f, p, "check_welds", &j->check_welds) ||
      !Int(f, p, "calc_scope", &j->calc_scope))
    return false;
  if (fv >= 1 && (!Int(f, p, "weld_method", &j->weld_method) || !Int(f, p, "include_shear", &j->include_shear) ||
                  !Int(f, p, "check_web_stiffeners", &j->check_web_stiffeners)))
    return false;
  if (fv >= 2 && (!Int(f, p, "check_cut_section", &j->check_cut_section) ||
                  !Int(f, p, "section_check_method", &j->section_check_method)))
    return false;
  if (fv >= 3 && !Int(f, p, "check_column_web_panel", &j->check_column_web_panel)) return false;
  int dropped = 0;
  if (fv >= 5 && !Int(f, p, "retired_option", &dropped)) return false;
  if (fv >= 6 && !Int(f, p, "check_buckling", &j->check_buckling)) return false;
  if (fv >= 7 && !Int(f, p, "check_shear_panel", &j->check_shear_panel)) return false;
  if (fv >= 8 && !Int(f, p, "buckling_method", &j->buckling_method)) return false;
  if (fv >= 9 && !Int(f, p, "check_members_too", &j->check_members_too)) return false;
  if (fv >= 10 && !Int(f, p, "custom_settings", &j->custom_settings)) return false;
  if (fv >= 13) {
    if (!Int(f, p, "uniform_bolts", &j->uniform_bolts) || !Int(f, p, "splice_load_split", &j->splice_load_split) ||
        !Fastener(f, p, "uniform_fastener", &j->uniform_fastener))
      return false;
  } else {
    j->uniform_bolts = 1;
    Fastener_Init(&j->uniform_fastener);
    Fastener_Copy(&j->model.side[0].bolts, &j->uniform_fastener);
    if (fv < 10) j->custom_settings = 1;
    if (fv < 4) j->do_checks = 1;
  }
  double dropped_real = 0.0;
  if (fv >= 14 && (!Int(f, p, "reserved_flag", &dropped) || !Dbl(f, p, "reserved_value", &dropped_real)))
    return false;
  if (fv >= 15 && !Int(f, p, "equilibrium_column_forces", &j->equilibrium_column_forces)) return false;
  if (fv >= 16 && !Int(f, p, "separate_graphics_window", &j->separate_graphics_window)) return false;
  if (fv >= 17 && !Int(f, p, "equilibrium_check", &j->equilibrium_check)) return false;
  if (fv >= 18 && !Int(f, p, "neglect_deviation_forces", &j->neglect_deviation_forces)) return false;
  if (fv >= 19 && !Int(f, p, "retired_last", &dropped)) return false;
  return true;
}

// ---------------------------------------------------------------------------
// Migrations of older files.

void Migrate_By_Block_Version(JointData* j, int v, const Retired& retired) {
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
  int retired_value = (v >= 7 && v <= 12) ? retired.column : retired.row_49;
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

// Everything after the preset; the result of the read.
int Read_Body(FILE* f, JointData* j) {
  int fv = 0;
  if (!Joint_Read_Int(f, "format_version", &fv)) return JOINT_READ_ERROR;
  if (fv < 0) {
    Reset_Joint_Data(j);
    Keep_As_Written(j->model);
    return JOINT_READ_NO_DATA;
  }
  // The hand-over sentinel passes here and fails at the next value.
  if (!Joint_Read_Check_Version(f, "format_version", fv, JOINT_FILE_FORMAT_VERSION, 1)) return JOINT_READ_ERROR;
  if (fv >= 20) {
    if (!Int(f, "", "ec3_edition", &j->ec3_edition)) return JOINT_READ_ERROR;
    Set_Ec3_Edition(j->ec3_edition);
  }
  if (!Int(f, "", "component_mask", &j->component_mask) || !Int(f, "", "do_checks", &j->do_checks) ||
      !Int(f, "", "uniform_grade", &j->uniform_grade) ||
      !Embedded(f, "partial_factors", Partial_Factors_Read(f, &j->partial_factors)) ||
      !Partial_Factors_Sane(f, "partial_factors", j->partial_factors) ||
      !Embedded(f, "uniform_material", Material_Read(f, &j->uniform_material)) ||
      !Material_Values_Sane(f, "uniform_material", j->uniform_material))
    return JOINT_READ_ERROR;
  if (Load_Set_Read(f, &j->loads)) return JOINT_READ_ERROR;

  int v = 0;
  if (!Joint_Read_Version(f, "block_version", &v, JOINT_BLOCK_VERSION, 0)) return JOINT_READ_ERROR;
  ConnectionModel* m = &j->model;
  Init_Connection_Model(m);
  bool splice_application = Splice_Data(*m);

  Retired retired = {0, 0};
  if (!Read_Column(f, &m->column, v, &retired.column)) return JOINT_READ_ERROR;
  if (Read_Side_Member_Block(f, &m->side[0].member, v, "s0.member.")) return JOINT_READ_ERROR;
  if (!Int(f, "m.", "connection_type", &m->connection_type) ||
      !Int(f, "s0.", "side_kind", &m->side[0].side_kind) || !Int(f, "m.", "sides", &m->sides))
    return JOINT_READ_ERROR;
  if (g_import_mode && splice_application != Splice_Data(*m)) {
    if (!g_batch_mode)
      PrintMessage(splice_application ? "!! ACHTUNG !!\nDie Importdaten können nur aus dem Programm 7V-OR3VZ - "
                                        "Laschenstoß übernommen werden!"
                                      : "!! ACHTUNG !!\nDie Importdaten können nicht aus dem Programm 7V-OR3VZ - "
                                        "Laschenstoß übernommen werden!");
    Joint_Read_Stop(f, "m.connection_type", READ_STOP_REFUSED);
    return JOINT_READ_ERROR;
  }
  if (!Read_Right_Side(f, m, v, &retired)) return JOINT_READ_ERROR;
  if (v >= 38) {
    if (!Read_Left_Side(f, &m->side[1], v)) return JOINT_READ_ERROR;
  } else {
    Copy_Connection_Side(&m->side[0], &m->side[1]);
  }
  if (!Read_Strap_And_Filler(f, m, v)) return JOINT_READ_ERROR;
  if (!Read_Options(f, j, fv)) return JOINT_READ_ERROR;
  // Every layout ends here, before the annex block of a position file;
  // values left over mean that the file was not read as it was written (a
  // damaged file), and nothing of it is sound.
  static const char* const kAnnexBlocks[] = {NAD_POSITION_LINK_KEY, NAD_LEGACY_LINK_KEY, nullptr};
  if (!Joint_Read_At_End(f, "end", kAnnexBlocks)) return JOINT_READ_ERROR;

  Migrate_By_Block_Version(j, v, retired);
  Migrate_By_Format_Version(j, fv, v);
  Keep_As_Written(*m);
  Apply_Application_Defaults(j);
  After_Application_Defaults(j);
  return JOINT_READ_OK;
}

}  // namespace

int Write_Joint_Data(FILE* file, JointData* j) {
  if (!file || !j) return 1;
  const ConnectionModel& m = j->model;
  if (!Rows_Storable(m.side[0].bolt_rows, 1) || !Rows_Storable(m.side[1].bolt_rows, 1) ||
      !Rows_Storable(m.tension_strap_rows, 0))
    return 1;
  if (!Write_Header(file, j) || !Write_Column(file, m.column) || !Write_Member(file, m.side[0].member) ||
      !Write_Right_Side(file, m) || !Write_Left_Side(file, m.side[1]) || !Write_Tail(file, j))
    return 1;
  return 0;
}

int Read_Side_Member_Block(FILE* f, SideMemberBlock* b, int v, const char* p) {
  if (!f || !b) return 1;
  if (!p) p = "";
  if (!Profile(f, p, "beam_profile", &b->beam_profile) || !Int(f, p, "stiffener_count", &b->stiffener_count) ||
      !Dbl(f, p, "beam_angle", &b->beam_angle) || !Dbl(f, p, "haunch_angle", &b->haunch_angle) ||
      !Dbl(f, p, "haunch_length", &b->haunch_length) || !Dbl(f, p, "haunch_web_t", &b->haunch_web_t) ||
      !Dbl(f, p, "haunch_flange_b", &b->haunch_flange_b) || !Dbl(f, p, "haunch_flange_t", &b->haunch_flange_t) ||
      !Dbl(f, p, "haunch_weld", &b->haunch_weld))
    return 1;
  if (v >= 3 && (!Plate(f, p, "stiffener", &b->stiffener) ||
                 !Dbl(f, p, "stiffener_weld_flange", &b->stiffener_weld_flange) ||
                 !Dbl(f, p, "stiffener_weld_web", &b->stiffener_weld_web)))
    return 1;
  if (v >= 9 && !Dbl(f, p, "stiffener_cutout", &b->stiffener_cutout)) return 1;
  if (v >= 11 && (!Plate(f, p, "splice_end_plate", &b->splice_end_plate) ||
                  !Int(f, p, "end_plate_splice", &b->end_plate_splice) || !Dbl(f, p, "splice_e2", &b->splice_e2) ||
                  !Dbl(f, p, "splice_e_top", &b->splice_e_top) || !Dbl(f, p, "splice_pitch", &b->splice_pitch) ||
                  !Dbl(f, p, "splice_weld_top", &b->splice_weld_top) ||
                  !Dbl(f, p, "splice_weld_web", &b->splice_weld_web) ||
                  !Dbl(f, p, "splice_weld_bottom", &b->splice_weld_bottom)))
    return 1;
  if (v >= 14 && (!Int(f, p, "haunch_rolled", &b->haunch_rolled) ||
                  !Dbl(f, p, "haunch_root_radius", &b->haunch_root_radius)))
    return 1;
  if (v >= 15 && (!Plate(f, p, "web_plate", &b->web_plate) || !Int(f, p, "web_plate_count", &b->web_plate_count) ||
                  !Dbl(f, p, "web_plate_weld", &b->web_plate_weld)))
    return 1;
  if (v >= 29 && v <= 37) {
    ProfileRecord dropped;
    if (!Profile(f, p, "retired_profile", &dropped)) return 1;
  }
  if (v >= 39 && !Int(f, p, "haunch_both_sides", &b->haunch_both_sides)) return 1;
  if (v >= 40 && !Plate(f, p, "diagonal_stiffener", &b->diagonal_stiffener)) return 1;
  if (v >= 48 && (!Int(f, p, "haunch_from_profile", &b->haunch_from_profile) ||
                  !Profile(f, p, "haunch_profile", &b->haunch_profile)))
    return 1;
  if (v >= 51) {
    if (!Dbl(f, p, "diagonal_weld_flange", &b->diagonal_weld_flange) ||
        !Dbl(f, p, "diagonal_weld_web", &b->diagonal_weld_web) ||
        !Int(f, p, "diagonal_stiffener_type", &b->diagonal_stiffener_type))
      return 1;
  } else {
    b->diagonal_weld_flange = b->stiffener_weld_flange;
    b->diagonal_weld_web = b->stiffener_weld_web;
    b->diagonal_stiffener_type = 0;
  }
  // The oldest blocks gave an inclined beam without a haunch by its angle only.
  if (v <= 4 && std::fabs(b->beam_angle) > 0.1 && std::fabs(b->haunch_angle) < 0.1 && b->haunch_length < 0.1)
    b->haunch_angle = b->beam_angle;
  return 0;
}

const JointFileConnection* Joint_File_Connection(void) { return &s_as_written; }

const PartialFactorRecord* Joint_File_Factors_Replaced(void) { return s_factors_replaced ? &s_file_factors : nullptr; }

const JointFieldRange* Joint_File_Int_Ranges(int* count) {
  if (count) *count = static_cast<int>(sizeof kIntRanges / sizeof kIntRanges[0]);
  return kIntRanges;
}

const JointFieldRange* Joint_File_Int_Range(const char* name) {
  if (!name) return nullptr;
  for (const JointFieldRange& r : kIntRanges)
    if (std::strcmp(r.name, name) == 0) return &r;
  return nullptr;
}

int Read_Joint_Data(FILE* file, JointData* j) {
  s_as_written.connection_type = -1;
  if (!file || !j) return JOINT_READ_ERROR;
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
