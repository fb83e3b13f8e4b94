/*
 * Fills one joint record whose two sides, strap, splices, loads and remarks carry values, and cuts
 * written text into tokens that can be located and swapped one at a time. Full_Record sets the
 * model first, runs the connection check over it, and then adds the loads and print control, which
 * are not passed to that check. Tokens yields byte ranges that Line_At and Replace_Token apply to
 * the same text; these helpers are static and need no record.
 */
#pragma once
// A fully filled joint record for the tests of the position file, and the
// tokens of a written file with where each one starts.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/memory.h"
#include "joint/jointcheck.h"
#include "joint_fixture.h"

class JointFileTest : public JointTest {
 protected:
  // Two sides of 20 rows with row flags, a strap of 3 rows, three splice
  // records, the filler metal and remarks; options away from their defaults
  // where the reader leaves them so (a beam-to-column joint of application
  // 153, options taken over by the user).
  JointData* Full_Record() {
    // The reset comes before the first assignment; after them it would undo the values set below.
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    j->custom_settings = 1;
    j->component_mask = 0x1234;
    j->do_checks = 0;
    j->uniform_grade = 0;
    j->uniform_bolts = 0;
    j->section_check_method = 0;
    j->splice_load_split = 1;
    j->check_cut_section = 1;
    j->check_component_method = 0;
    j->check_welds = 0;
    j->include_shear = 0;
    j->partial_forces_method = 1;
    j->check_rotational_stiffness = 1;
    j->check_additional = 1;
    j->check_web_stiffeners = 0;
    j->check_buckling = 0;
    j->buckling_method = 1;
    j->check_shear_panel = 1;
    j->check_members_too = 0;
    j->weld_method = 1;
    j->neglect_deviation_forces = 1;
    j->calc_scope = 2;
    j->equilibrium_column_forces = 1;
    j->equilibrium_check = 1;
    j->separate_graphics_window = 0;
    j->uniform_fastener.size_index = 7;
    Fastener_Validate(&j->uniform_fastener, nullptr, 0);

    ConnectionModel& m = j->model;
    m.sides = SIDES_BOTH;
    m.corner_variant = 0;
    m.beam_level_offset = 12.5;
    m.column.web_plate_count = 1;
    m.column.web_plate.thickness = 8.0;
    m.column.web_plate_weld = 5.0;
    m.column.stiffener_count = 2;
    m.column.stiffeners_all_flanges = 1;
    m.column.stiffener.thickness = 14.0;
    m.column.diagonal_stiffener.thickness = 11.0;
    m.column.stiffener_weld_flange = 6.0;
    m.column.stiffener_weld_web = 5.5;
    m.column.stiffener_cutout = 18.0;
    m.column.diagonal_weld_flange = 4.5;
    m.column.diagonal_weld_web = 3.5;
    m.column.diagonal_stiffener_type = 1;
    // Adding i to some values keeps the sides apart: the beam angles are 3.0 and 4.0, the haunch
    // lengths 600 and 601. A reader that mixed up the two sides would show in these fields, not in
    // those that are equal on both.
    for (int i = 0; i < 2; ++i) {
      ConnectionSide& s = m.side[i];
      SideMemberBlock& b = s.member;
      b.beam_angle = 3.0 + i;
      b.haunch_angle = 8.0;
      b.haunch_length = 600.0 + i;
      b.haunch_web_t = 9.0;
      b.haunch_flange_b = 200.0;
      b.haunch_flange_t = 14.0;
      b.haunch_weld = 5.0;
      b.haunch_root_radius = 21.0;
      b.haunch_rolled = 1;
      b.haunch_both_sides = 1;
      b.web_plate_count = 2;
      b.web_plate.thickness = 7.0;
      b.web_plate_weld = 4.0;
      b.stiffener_count = 1;
      b.stiffener.thickness = 10.0 + i;
      b.diagonal_stiffener.width = 90.0;
      b.stiffener_cutout = 15.0;
      b.stiffener_weld_flange = 4.0;
      b.stiffener_weld_web = 3.0;
      b.end_plate_splice = 1;
      b.splice_end_plate.thickness = 25.0;
      b.splice_e2 = 55.0;
      b.splice_e_top = 45.0;
      b.splice_pitch = 110.0;
      b.splice_weld_top = 7.0;
      b.splice_weld_web = 5.0;
      b.splice_weld_bottom = 6.0;
      b.haunch_from_profile = 1;
      Profile_Default_Half_IPE200(&b.haunch_profile);
      b.diagonal_weld_flange = 3.3;
      b.diagonal_weld_web = 3.4;
      b.diagonal_stiffener_type = 1;
      s.side_kind = i == 0 ? SIDE_END_PLATE : SIDE_WELDED;
      s.welds[1].throat = 5.0 + i;
      s.contact_share = 0.4;
      s.bolts_thread_in_shear_plane = 1;
      s.slip_class = 2 + i;
      s.flange_reinforcement_on = 1;
      s.flange_reinforcement.thickness = 6.0;
      s.end_plate.thickness = 25.0;
      s.end_plate.length = 1100.0;
      s.end_plate_overhang_top = 95.0;
      s.end_plate_overhang_bottom = 35.0;
      s.separation_layer_mode = 1;
      s.separation_layer_gamma = 1.2;
      s.layer_preload = 80000.0;
      s.layer_bolt_force_from_preload = 0;
      s.separation_layer_edge = 12.0;
      s.angle_length = 210.0;
      s.angle_gap = 7.0;
      s.rib_on = 1;
      s.rib_position = 1 + i;
      s.rib_plate.thickness = 12.0;
      s.rib_weld = 5.0;
      s.rib_cutout = 20.0;
      s.bolts_per_row = 4;
      s.bolt_rows = JOINT_MAX_ROWS;
      s.tension_rows_top = 3;
      s.tension_rows_bottom = 2;
      s.shear_rows_top = 4;
      s.shear_rows_bottom = 5;
      s.bolt_e2 = 45.0;
      s.bolt_w = 60.0;
      s.column_end_distance = 0.0;
      s.bolt_e_top = 50.0;
      for (int r = 0; r < JOINT_MAX_ROWS; ++r) {
        // n rows have n − 1 pitches between them, so the last entry is 0. Twenty rows give side 0
        // the pitches 50 to 68 and side 1 51 to 69; no two within a side are equal, so a pitch
        // read one place off shows.
        s.row_pitch[r] = r < JOINT_MAX_ROWS - 1 ? 50.0 + r + i : 0.0;
        s.row_flag_a[r] = r % 2 ? 4 : 2;
        // Flag a alternates 2, 4 while flag b runs 0, 1, 2, so as set here the pair repeats only
        // after six rows.
        s.row_flag_b[r] = r % 3;
      }
      s.angle_rows = 3;
      s.angle_e = 35.0;
      s.angle_pitch = 65.0;
      s.angle_bolts.size_index = 5;
      Fastener_Validate(&s.angle_bolts, nullptr, 0);
      s.angle_bolts_thread_in_shear_plane = 1;
      s.intermediate_stiffeners = 1;
      s.intermediate_stiffener_distance = 150.0;
      s.intermediate_stiffener_length = 200.0;
      s.intermediate_stiffener_t = 10.0;
      s.beta_j = 0.5;
      s.butt_weld_kind = 0;
      s.geometry_mode = 2;
    }
    m.packing_plate.thickness = 6.0;
    m.packing_overhang_top = 10.0;
    m.packing_overhang_bottom = 11.0;
    m.tension_plate.thickness = 16.0;
    m.tension_plate_weld_flange = 5.0;
    m.tension_plate_weld_web = 4.0;
    m.tension_strap_t = 16.0;
    m.head_plate_effective = 1;
    m.tension_strap_on = 1;
    m.tension_strap_rows = 3;
    m.tension_strap_b = 220.0;
    m.tension_strap_l = 500.0;
    m.tension_strap_e2 = 45.0;
    m.tension_strap_e1 = 35.0;
    m.tension_strap_pitch[0] = 75.0;
    m.tension_strap_pitch[1] = 85.0;
    m.tension_strap_shear_plane = 1;
    m.splice_top.bolts_left.rows = 4;
    m.splice_top.bolts_right.thread_in_shear_plane = 1;
    m.splice_web.edges_chamfered = 1;
    m.splice_web.outer_plate.thickness = 10.0;
    m.splice_bottom.inner_on = 0;
    m.splice_bottom.bolts_left.e1 = 42.0;
    m.splice_gap = 10.0;
    m.splice_axis_offset = 5.0;
    m.web_splice_offset = 40.0;
    m.rows_individually = 0;
    m.elastic_bolt_distribution = 1;
    m.auto_bolt_groups = 0;
    m.beam_centred = 0;
    m.web_splice_centring = 2;
    m.splice_contact = 1;
    m.tstub_check = 2;
    m.local_weld_resistance = 0;
    m.four_bolt_method = 1;
    m.limit_bolt_resistance = 1;
    m.angle_leg_bending = 0;
    m.check_dimensions = 0;
    m.tstub_welds = 0;
    m.tstub_alternative = 0;
    m.tstub_row_in_extension = 0;
    m.group_consideration = 2;
    m.simplified_shear_resistance = 1;
    m.mnv_interaction = 1;
    m.skip_block_tearing = 1;
    m.local_shear_resistance = 0;
    m.neglect_axial_in_moment = 1;
    m.filler_metal_on = 1;
    m.filler_metal_class = 2;
    m.filler_metal_user = 1;
    m.filler_metal_fu = 612.5;
    // The reader checks every model it reads; the record is made as the
    // check leaves it, so that it reads back byte for byte.
    Check_Connection_Data(&m, Joint_Frame_Corner_Geometry(&m), nullptr, 0, 0);

    // Room for the three cases has to exist before names and values are written straight into the
    // array.
    Load_Set_Alloc(&j->loads, 3, LOADS_AT_CUT_SYSTEM_AXES);
    j->loads.include_upper_column = 1;
    std::strcpy(j->loads.at_cut_system_axes[0].name, "LK 1");
    std::strcpy(j->loads.at_cut_system_axes[2].name, "Wind links");
    // Each value tells its place: value 2 of case 1 is 1000·(1 + 1) + 2 = 2002.
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < LOAD_VALUE_COUNT; ++k) j->loads.at_cut_system_axes[i].values[k] = 1000.0 * (i + 1) + k;
    // The conversions follow the filling; run earlier, they would start from cases without these
    // values.
    Load_Set_Convert(&j->loads, 0, 1);
    Load_Set_Convert(&j->loads, 0, 2);

    Oliprops& o = j->print_control;
    o.graphics = 0;
    o.detail_mode = 2;
    o.codes = 0;
    o.tolerance = 2.5;
    // An array rather than a pointer, so that sizeof counts the text with its closing null.
    const char remarks[] = "Bemerkung zur Position mit Leerzeichen";
    // The record keeps this pointer after the function returns, when the local array is gone, so
    // the text is copied into allocated memory.
    o.remarks = static_cast<char*>(Mem_Malloc(__FILE__, __LINE__, "remarks", sizeof remarks));
    std::memcpy(o.remarks, remarks, sizeof remarks);
    return j;
  }

  // Half-open byte range: start is the first character and end the position after the last, so end
  // − start is the length.
  struct Token {
    size_t start, end;
  };
  // Splits at white space, newlines included. A blank, 12, a blank and 3.5 give the ranges 1 to 3
  // and 4 to 7; empty or blank text gives an empty list.
  static std::vector<Token> Tokens(const std::string& text) {
    std::vector<Token> t;
    size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
      // White space at the end has no token behind it; without this break an empty one would be
      // added there.
      if (i >= text.size()) break;
      size_t s = i;
      while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
      t.push_back({s, i});
    }
    return t;
  }
  // 1-based line of a byte offset.
  static int Line_At(const std::string& text, size_t offset) {
    // Only newlines before the offset count, so a newline belongs to the line it ends. An offset
    // beyond the text gives the same line as the end of the text.
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
      if (text[i] == '\n') ++line;
    return line;
  }
  // Returns a new string and leaves the text as it was. If the replacement has another length, the
  // ranges of later tokens no longer fit the result: putting x for 22 in "1 22 3" moves the 3 from
  // offset 5 to 4.
  static std::string Replace_Token(const std::string& text, const Token& t, const std::string& with) {
    return text.substr(0, t.start) + with + text.substr(t.end);
  }
};
