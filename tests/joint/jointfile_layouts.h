/*
 * Prints a joint record as plain numbers without names, so the order of the print calls is the
 * format itself. Write is the entry: the format version fv steers the head and the tail of the
 * text, the block version v everything between the loads and the print control. It calls Member
 * for the beam block of a side, and Pitches and Flags for the values of the bolt rows. Each row
 * count is printed before the rows that depend on it. The stream is neither opened nor closed
 * here.
 */
#pragma once
// The position file as older versions of the program wrote it: one writer
// whose rows follow the format version and the joint-block version of the
// layout, with the retired values those layouts held. The fixtures of the
// old-layout tests are made with it.

#include <cstdio>

#include "elements/fastener_text.h"
#include "elements/weld.h"
#include "joint/jointdata.h"
#include "material/stbgamma.h"
#include "material/stbmat.h"
#include "oli/oliprops.h"
#include "sections/profile.h"

namespace layouts {

// Retired values as the old layouts held them.
struct Retired {
  int column_flag = 0;      // column block, versions 7 to 37
  int corner_flag = 0;      // after the tension-plate welds, from version 13
};

// Prints the rows − 1 distances between rows: five rows give p[0] to p[3], and one row or none
// gives just the line end. The format rounds to six decimals, so finer digits do not survive in
// the text.
inline void Pitches(FILE* f, const double* p, int rows) {
  for (int i = 0; i + 1 < rows; ++i) std::fprintf(f, " %lf", p[i]);
  std::fprintf(f, "\n");
}

// Serves both sides, with v as the joint-block version. Fields are added in version order, except
// the cutout, which joins the stiffener row.
inline void Member(FILE* f, const SideMemberBlock& b, int v) {
  Profile_Write(f, &b.beam_profile);
  std::fprintf(f, " %d %lf %lf %lf ", b.stiffener_count, b.beam_angle, b.haunch_angle, b.haunch_length);
  std::fprintf(f, " %lf %lf %lf %lf\n", b.haunch_web_t, b.haunch_flange_b, b.haunch_flange_t, b.haunch_weld);
  if (v >= 3) {
    Plate_Write(f, &b.stiffener);
    std::fprintf(f, " %lf %lf", b.stiffener_weld_flange, b.stiffener_weld_web);
    // Nested in the branch for version 3 because it extends that row before its line end.
    if (v >= 9) std::fprintf(f, " %lf", b.stiffener_cutout);
    std::fprintf(f, "\n");
  }
  if (v >= 11) {
    Plate_Write(f, &b.splice_end_plate);
    std::fprintf(f, " %d %lf %lf %lf", b.end_plate_splice, b.splice_e2, b.splice_e_top, b.splice_pitch);
    std::fprintf(f, " %lf %lf %lf", b.splice_weld_top, b.splice_weld_web, b.splice_weld_bottom);
  }
  if (v >= 14) std::fprintf(f, " %d %lf\n", b.haunch_rolled, b.haunch_root_radius);
  if (v >= 15) {
    Plate_Write(f, &b.web_plate);
    std::fprintf(f, " %d %lf", b.web_plate_count, b.web_plate_weld);
  }
  // Reached for side 0 only, since Write prints the second side from version 38 on. Versions 38 to
  // 47 hold no haunch profile; from 48 it returns further down, behind the switch
  // haunch_from_profile.
  if (v >= 29 && v <= 37) Profile_Write(f, &b.haunch_profile);  // the retired profile
  if (v >= 39) std::fprintf(f, " %d\n", b.haunch_both_sides);
  if (v >= 40) Plate_Write(f, &b.diagonal_stiffener);
  if (v >= 48) {
    std::fprintf(f, " %d\n", b.haunch_from_profile);
    Profile_Write(f, &b.haunch_profile);
  }
  if (v >= 51) std::fprintf(f, " %lf %lf %d\n", b.diagonal_weld_flange, b.diagonal_weld_web, b.diagonal_stiffener_type);
}

// Prints the flags row by row, not array by array: three rows with a = 2, 4, 2 and b = 0, 1, 2
// give 2 0 4 1 2 2, or 2 4 2 without b.
inline void Flags(FILE* f, const ConnectionSide& s, bool with_b) {
  for (int i = 0; i < s.bolt_rows; ++i) {
    std::fprintf(f, " %d", s.row_flag_a[i]);
    if (with_b) std::fprintf(f, " %d", s.row_flag_b[i]);
  }
  std::fprintf(f, "\n");
}

// The record in the layout of format fv and joint block v.
inline void Write(FILE* f, JointData* j, int fv, int v, const Retired& r = Retired()) {
  const ConnectionModel& m = j->model;
  const ColumnBlock& c = m.column;
  const ConnectionSide& s = m.side[0];
  // Both version numbers stand ahead of the rows they govern, this one first and v after the
  // loads. Nothing here ties fv to v, so the caller has to pass a pair that belongs together.
  std::fprintf(f, " %d\n", fv);
  if (fv >= 20) std::fprintf(f, " %d", j->ec3_edition);
  std::fprintf(f, " %d %d %d\n", j->component_mask, j->do_checks, j->uniform_grade);
  // These writers are given neither fv nor v, so the choice of layout does not reach their rows;
  // the same holds for the profile, plate, fastener and weld writers below.
  Partial_Factors_Write(f, &j->partial_factors);
  Material_Write(f, &j->uniform_material);
  Load_Set_Write(f, &j->loads);
  // Not every version adds a field: 42, 46 and 50 have no test of their own, so such a text
  // differs from the one before it only in this number.
  std::fprintf(f, " %d\n", v);

  Profile_Write(f, &c.profile);
  Plate_Write(f, &c.web_plate);
  Plate_Write(f, &c.stiffener);
  std::fprintf(f, " %d %d %lf %lf %lf", c.web_plate_count, c.stiffener_count, c.stiffener_cutout,
               c.stiffener_weld_flange, c.web_plate_weld);
  if (v >= 2) std::fprintf(f, " %lf", c.stiffener_weld_web);
  if (v >= 7 && v <= 37) std::fprintf(f, " %d", r.column_flag);
  // Takes the place column_flag had up to version 37; versions 38 to 42 hold neither.
  if (v >= 43) std::fprintf(f, " %d", c.stiffeners_all_flanges);
  std::fprintf(f, "\n");
  if (v >= 10) Plate_Write(f, &c.diagonal_stiffener);
  // Fixed figures for positions that have no field in the record. They are non-zero and differ
  // from each other, so they can be recognised if a reader stores one in the wrong field.
  if (v >= 21 && v <= 37) std::fprintf(f, " %lf %lf", 11.5, 12.5);
  if (v >= 27 && v <= 37) std::fprintf(f, " %lf", 13.5);
  if (v >= 51) std::fprintf(f, " %lf %lf %d\n", c.diagonal_weld_flange, c.diagonal_weld_web, c.diagonal_stiffener_type);

  Member(f, s.member, v);
  std::fprintf(f, " %d %d %d\n", m.connection_type, s.side_kind, m.sides);
  Plate_Write(f, &s.end_plate);
  Profile_Write(f, &s.angle_profile);
  std::fprintf(f, " %lf %lf %lf %lf", s.end_plate_overhang_top, s.end_plate_overhang_bottom, s.angle_length, s.angle_gap);
  // tstub_check belongs to the whole model and is printed with side 0 only; the matching row of
  // side 1 ends one value earlier.
  std::fprintf(f, " %d %lf %lf %lf %d", s.tension_rows_top, s.bolt_e2, s.bolt_e_top, s.column_end_distance, m.tstub_check);
  std::fprintf(f, " %d %lf %lf %d %d %d\n", s.angle_rows, s.angle_e, s.angle_pitch, s.flange_reinforcement_on,
               s.shear_rows_top, s.bolt_rows);
  Pitches(f, s.row_pitch, s.bolt_rows);
  std::fprintf(f, " %d\n", s.bolts_thread_in_shear_plane);
  Plate_Write(f, &s.flange_reinforcement);
  Fastener_Save(f, &s.bolts);
  for (const WeldGeometry& w : s.welds) Weld_Save(f, &w);
  // From here each version appends to what the earlier ones wrote. Version 3, for example, prints
  // tension_rows_bottom and slip_class and then nothing more before the print control, its own
  // addition being in Member.
  if (v >= 1) std::fprintf(f, " %d", s.tension_rows_bottom);
  if (v >= 2) std::fprintf(f, " %d", s.slip_class);
  if (v >= 4) std::fprintf(f, " %d", s.butt_weld_kind);
  if (v >= 5) std::fprintf(f, " %d %lf", s.bolts_per_row, s.bolt_w);
  if (v >= 6) std::fprintf(f, " %d", s.shear_rows_bottom);
  if (v >= 7) std::fprintf(f, " %d", m.four_bolt_method);
  if (v >= 8) std::fprintf(f, " %d %d\n", m.rows_individually, m.limit_bolt_resistance);
  if (v >= 10) Plate_Write(f, &m.tension_plate);
  if (v >= 11) std::fprintf(f, " %d %lf", m.corner_variant, m.tension_plate_weld_web);
  if (v >= 12) std::fprintf(f, " %lf", m.tension_plate_weld_flange);
  // Without an upper limit, unlike column_flag, so this position stays in the later layouts too.
  if (v >= 13) std::fprintf(f, " %d", r.corner_flag);
  if (v >= 16) {
    std::fprintf(f, " %d %lf\n", s.separation_layer_mode, s.separation_layer_gamma);
    Plate_Write(f, &s.separation_layer);
  }
  if (v >= 17) std::fprintf(f, " %lf %d", s.layer_preload, s.layer_bolt_force_from_preload);
  if (v >= 18) std::fprintf(f, " %d", m.tstub_welds);
  if (v >= 19) std::fprintf(f, " %d", m.local_weld_resistance);
  if (v >= 20) std::fprintf(f, " %d", m.angle_leg_bending);
  if (v >= 22) std::fprintf(f, " %lf", s.contact_share);
  if (v >= 23) std::fprintf(f, " %d", m.check_dimensions);
  if (v >= 24) std::fprintf(f, " %d", m.elastic_bolt_distribution);
  if (v >= 25) {
    std::fprintf(f, " %d %lf %lf\n", s.rib_on, s.rib_weld, s.rib_cutout);
    Plate_Write(f, &s.rib_plate);
  }
  if (v >= 26) std::fprintf(f, " %lf", s.separation_layer_edge);
  if (v >= 28) std::fprintf(f, " %d", m.tstub_alternative);
  if (v >= 29) {
    std::fprintf(f, " %lf %lf %lf\n", m.splice_gap, m.splice_axis_offset, m.web_splice_offset);
    // The order is top, web, bottom, and within each the left bolt group before the right. Version
    // 30 adds one chamfer flag a record, three in all; version 32 adds one thread flag a group,
    // six in all, in the middle of the rows.
    for (const SplicePlateRecord* sp : {&m.splice_top, &m.splice_web, &m.splice_bottom}) {
      std::fprintf(f, " %d %d\n", sp->outer_on, sp->inner_on);
      Plate_Write(f, &sp->outer_plate);
      Plate_Write(f, &sp->inner_plate);
      for (const SpliceBoltGroup* g : {&sp->bolts_left, &sp->bolts_right}) {
        Fastener_Save(f, &g->fastener);
        std::fprintf(f, " %d %d %lf %lf %lf %lf\n", g->rows, g->bolts_per_row, g->e1, g->p1, g->e2, g->p2);
        if (v >= 32) std::fprintf(f, " %d\n", g->thread_in_shear_plane);
      }
      if (v >= 30) std::fprintf(f, " %d\n", sp->edges_chamfered);
    }
    std::fprintf(f, " %d", m.auto_bolt_groups);
  }
  if (v >= 30) std::fprintf(f, " %d %d", m.beam_centred, m.web_splice_centring);
  if (v >= 31) std::fprintf(f, " %d", m.splice_contact);
  if (v >= 33) std::fprintf(f, " %lf %d", m.tension_strap_t, m.head_plate_effective);
  if (v >= 34) std::fprintf(f, " %d", m.tstub_row_in_extension);
  if (v >= 35) std::fprintf(f, " %d\n", m.simplified_shear_resistance);
  // Version 35 has one flag a row, version 36 two: 20 bolt rows give 20 or 40 numbers.
  if (v >= 35) Flags(f, s, v >= 36);
  // These two stand ahead of the packing plate of version 36 although they came later, so the rows
  // must not be sorted by version.
  if (v >= 41) std::fprintf(f, " %lf", s.beta_j);
  if (v >= 45) std::fprintf(f, " %d\n", s.geometry_mode);
  if (v >= 36) {
    Plate_Write(f, &m.packing_plate);
    std::fprintf(f, " %lf %lf", m.packing_overhang_top, m.packing_overhang_bottom);
  }
  if (v >= 37) std::fprintf(f, " %d %d %d %d", m.group_consideration, m.mnv_interaction, m.skip_block_tearing,
                            m.local_shear_resistance);
  if (v >= 38) {
    std::fprintf(f, " %lf", m.beam_level_offset);
    std::fprintf(f, " %d %lf %lf %lf\n", s.intermediate_stiffeners, s.intermediate_stiffener_distance,
                 s.intermediate_stiffener_length, s.intermediate_stiffener_t);
  }
  if (v >= 49) {
    Fastener_Save(f, &s.angle_bolts);
    // Side 0 has its rib position from version 49, the second side already from 48.
    std::fprintf(f, " %d %d\n", s.angle_bolts_thread_in_shear_plane, s.rib_position);
  }

  // The second side enters as a whole, so what side 0 gained up to version 38 is written here
  // without further tests. The order is its own: side_kind follows the plate and the angle
  // profile, and many single values share one row, so the code for side 0 cannot be reused.
  if (v >= 38) {
    const ConnectionSide& l = m.side[1];
    Member(f, l.member, v);
    Plate_Write(f, &l.end_plate);
    Profile_Write(f, &l.angle_profile);
    std::fprintf(f, " %d", l.side_kind);
    std::fprintf(f, " %lf %lf %lf %lf", l.end_plate_overhang_top, l.end_plate_overhang_bottom, l.angle_length, l.angle_gap);
    std::fprintf(f, " %d %lf %lf %lf", l.tension_rows_top, l.bolt_e2, l.bolt_e_top, l.column_end_distance);
    std::fprintf(f, " %d %lf %lf %d %d %d\n", l.angle_rows, l.angle_e, l.angle_pitch, l.flange_reinforcement_on,
                 l.shear_rows_top, l.bolt_rows);
    Pitches(f, l.row_pitch, l.bolt_rows);
    Plate_Write(f, &l.flange_reinforcement);
    Fastener_Save(f, &l.bolts);
    for (const WeldGeometry& w : l.welds) Weld_Save(f, &w);
    std::fprintf(f, " %d %d %d %d %d %lf %d\n", l.bolts_thread_in_shear_plane, l.tension_rows_bottom, l.slip_class,
                 l.butt_weld_kind, l.bolts_per_row, l.bolt_w, l.shear_rows_bottom);
    Plate_Write(f, &l.separation_layer);
    Plate_Write(f, &l.rib_plate);
    std::fprintf(f, " %d %lf %lf %d %lf %d %lf %lf %lf", l.separation_layer_mode, l.separation_layer_gamma,
                 l.layer_preload, l.layer_bolt_force_from_preload, l.contact_share, l.rib_on, l.rib_weld, l.rib_cutout,
                 l.separation_layer_edge);
    std::fprintf(f, " %d %lf %lf %lf\n", l.intermediate_stiffeners, l.intermediate_stiffener_distance,
                 l.intermediate_stiffener_length, l.intermediate_stiffener_t);
    Flags(f, l, true);
    // Present from version 38 on this side, but only from 41 on side 0.
    std::fprintf(f, " %lf", l.beta_j);
    if (v >= 45) std::fprintf(f, " %d", l.geometry_mode);
    if (v >= 48) std::fprintf(f, " %d\n", l.rib_position);
    if (v >= 49) {
      Fastener_Save(f, &l.angle_bolts);
      std::fprintf(f, " %d\n", l.angle_bolts_thread_in_shear_plane);
    }
  }

  if (v >= 44) {
    // The strap's row count goes out second, ahead of its pitches; three rows are followed by two.
    // Its thickness is not repeated, having been printed from version 33 on.
    std::fprintf(f, " %d %d %d %lf %lf %lf %lf\n", m.tension_strap_on, m.tension_strap_rows, m.tension_strap_shear_plane,
                 m.tension_strap_b, m.tension_strap_l, m.tension_strap_e2, m.tension_strap_e1);
    Pitches(f, m.tension_strap_pitch, m.tension_strap_rows);
    Fastener_Save(f, &m.tension_strap_bolts);
  }
  if (v >= 47) std::fprintf(f, " %d", m.neglect_axial_in_moment);
  if (v >= 52) std::fprintf(f, " %d %d %d %lf\n", m.filler_metal_on, m.filler_metal_class, m.filler_metal_user,
                            m.filler_metal_fu);

  Oliprops_Write(f, &j->print_control);
  std::fprintf(f, " %d %d %d %d %d %d", j->check_component_method, j->partial_forces_method,
               j->check_rotational_stiffness, j->check_additional, j->check_welds, j->calc_scope);
  // The tail depends on fv again. Formats 4, 11 and 12 add nothing, and format 20 changes only the
  // head.
  if (fv >= 1) std::fprintf(f, " %d %d %d", j->weld_method, j->include_shear, j->check_web_stiffeners);
  if (fv >= 2) std::fprintf(f, " %d %d", j->check_cut_section, j->section_check_method);
  if (fv >= 3) std::fprintf(f, " %d", j->check_column_web_panel);
  // A constant holds the position, which no field of the record fills; dropping it would shift
  // every later value by one place. The constants for formats 14 and 19 do the same.
  if (fv >= 5) std::fprintf(f, " %d", 0);
  if (fv >= 6) std::fprintf(f, " %d", j->check_buckling);
  if (fv >= 7) std::fprintf(f, " %d", j->check_shear_panel);
  if (fv >= 8) std::fprintf(f, " %d", j->buckling_method);
  if (fv >= 9) std::fprintf(f, " %d", j->check_members_too);
  if (fv >= 10) std::fprintf(f, " %d", j->custom_settings);
  if (fv >= 13) {
    std::fprintf(f, " %d %d\n", j->uniform_bolts, j->splice_load_split);
    Fastener_Save(f, &j->uniform_fastener);
  }
  if (fv >= 14) std::fprintf(f, " %d %lf", 2, 0.0);
  if (fv >= 15) std::fprintf(f, " %d", j->equilibrium_column_forces);
  if (fv >= 16) std::fprintf(f, " %d", j->separate_graphics_window);
  if (fv >= 17) std::fprintf(f, " %d", j->equilibrium_check);
  if (fv >= 18) std::fprintf(f, " %d", j->neglect_deviation_forces);
  if (fv >= 19) std::fprintf(f, " %d\n", 0);
}

}  // namespace layouts
