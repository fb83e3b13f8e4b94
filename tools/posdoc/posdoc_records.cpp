/*
 * Answers two questions about a field of the position file: what it means in words, and, where it
 * holds an embedded record, which tokens that record consists of. A lookup first reduces the field
 * name to one form shared by both sides and by the elements of an array, then searches a map for
 * an exact match. A record kind found this way leads through Posdoc_Find_Record to a list of
 * parts, and a part may name a further record. The tables are built on first use and then stay
 * unchanged, so lookups may come in any order. A miss returns an empty string or null, and
 * reporting it is left to the caller.
 */
#include "posdoc_records.h"

#include <map>
#include <regex>

namespace {

// Builds a part whose tokens stand in the record itself. The empty record name is what tells it
// apart from a part made by Nested, so a reader of the parts has to look at that name before it
// uses the token list.
PosdocRecordPart Line(std::vector<std::string> tokens, std::string meaning) {
  // Both arguments are taken by value and moved on, so the temporaries written in the table are
  // not copied a second time here. The inner braces fill the tokens and their meaning together,
  // which makes their order matter.
  return {"", {std::move(tokens), std::move(meaning)}};
}
// Builds a part that stands for a whole other record at this place. Its token list stays empty
// because the tokens come from the record named, so that name has to be spelled exactly as the
// first string of an entry in Make_Records; otherwise Posdoc_Find_Record returns null for it. The
// meaning says which role the inner record plays, such as the outer or the inner plate of a
// splice.
PosdocRecordPart Nested(std::string record, std::string meaning) { return {std::move(record), {{}, std::move(meaning)}}; }

// Lists the form of each record kind as a name for lookup, a title and the parts in sequence. A
// part refers to another record by name and not by position, so the entries can be reordered
// freely, while the parts inside an entry cannot. The references must not form a circle, or
// following them would never end. The longest chain now runs splice, group, fastener, material,
// and material refers to nothing further.
std::vector<PosdocRecord> Make_Records() {
  // Inner records count in full towards the size of an outer one. Material has 1 + 15 + 1 + 1 = 18
  // tokens on 4 lines, so plate has 1 + 3 + 18 = 22 tokens on 2 + 4 = 6 lines. Fastener then takes
  // 3 + 4 = 7 lines, group 7 + 2 = 9, and splice 1 + 6 + 6 + 9 + 9 + 1 = 32. A token added to
  // material therefore lengthens nearly all the other forms too.
  return {
      {"material",
       "Material record",
       {Line({"version"}, "layout version of the record"),
        Line({"grade", "own_values", "0", "0", "beta_w", "E", "nu", "G", "alpha_T", "f_y", "f_u", "f_y", "f_u", "f_y",
              "f_u"},
             "steel grade (0 S235, 1 S275, 2 S355, 3 S450, then the N, M, W, Q and hollow-section grades), 1 when the strengths below are the "
             "user's (\"Vorgabe\"), two unused zeros, weld correlation factor β_w, E, ν, G [N/mm²], α_T [1e-5/K], "
             "f_y and f_u for t ≤ 40 mm, 40 < t ≤ 80 mm and t > 80 mm [N/mm²]; the strengths are taken from the "
             "grade unless own_values is 1"),
        Line({"name"}, "free label of the material, blanks written as ~"),
        Line({"buckling_class_b"}, "aluminium only: 1 buckling class B")}},
      {"plate",
       "Plate record",
       {Line({"version"}, "layout version of the record"),
        Line({"t", "b", "l"}, "thickness t, width b, length l [mm]; 0 where the program derives the value"),
        Nested("material", "the plate's material")}},
      {"profile",
       "Profile record",
       {Line({"version"}, "layout version of the record"),
        Line({"status", "type", "h", "t_w", "b_fo", "t_fo", "b_fu", "t_fu", "rolled", "r_o", "a_o", "a_u"},
             "status (1 from the profile library by its name, 0 given by its dimensions, 2 none), cross-section "
             "type, height h, web t_w, top flange b and t, bottom flange b and t [mm], 1 rolled (root radius r) or 0 "
             "welded (throats a of the web welds) [mm]"),
        Line({"name"}, "library name, blanks written as ~ (HE240B is HE 240 B)"),
        Nested("material", "the profile's material"),
        Line({"r_2o", "library_available"}, "toe radius of the top flange [mm], 1 when the library was at hand"),
        Line({"b_uo", "b_uu", "through_welded_o", "through_welded_u"},
             "overhangs of a box beyond its webs [mm], 1 full-penetration web welds instead of fillets"),
        Line({"hot_finished", "r_u", "r_2u"},
             "hollow sections: 1 hot-finished; root and toe radius of the bottom flange [mm]")}},
      {"fastener",
       "Bolt record",
       {Line({"version"}, "layout version of the record"),
        Line({"kind",          "grade",          "slip_resistant", "hole_kind",     "t_ks",         "hv_set",
              "fitted",        "size",           "own_strengths",  "own_size",      "f_yb",         "f_ub",
              "d",             "delta_d",        "carrier_t",      "A",             "A_s",          "s",
              "e",             "t_p",            "d_p",            "t_k",           "t_m",          "carrier_l",
              "delta_d_large", "carrier_b",      "pin_replaceable", "material",     "countersunk",  "t_ms",
              "d_ms",          "elongation",     "F_pC",           "washers",       "tapped_hole",  "delta_e",
              "clearance_2mm"},
             "kind (0 bolt), grade (0 4.6, 1 4.8, 2 5.6, 3 5.8, 4 6.8, 5 8.8, 6 10.9, 7 to 9 A50, A70, A80), 1 "
             "slip-resistant, hole (0 normal, 1 oversized, 2 to 5 slotted), countersink of the head t_k,s [mm], 1 HV "
             "set, 1 fitted bolt, size (0 M5, 1 M6, 2 M8, 3 M10, 4 M12, 5 M16, 6 M20, 7 M22, 8 M24, 9 M27, 10 M30, "
             "11 M36, 12 M14, 13 M18), 1 own f_yb and f_ub, 1 own "
             "dimensions; f_yb, f_ub [N/mm²]; d, hole clearance Δd [mm], hole d0 of a rivet or pin [mm], shank area "
             "A and stress area A_s [mm²], across flats s and corners e, washer t_p and d_p, head t_k and nut t_m "
             "[mm], resin strength of an injection bolt [N/mm²], Δd of oversized holes [mm], pin diameter [mm], 1 "
             "replaceable pin, material choice, 1 countersunk, countersink of the nut t_m,s, countersunk head "
             "d_m,s [mm], elongation [%], preload F_p,C [N] (0: full preload), washers (1 one side, 2 both), 1 "
             "tapped hole, thread engagement Δe [mm], 1 a 2 mm clearance for M12 and M14; the dimensions come from "
             "the size unless own_size is 1"),
        Nested("material", "material of rivets, pins and anchor steel"),
        Line({"anchorage_kind", "d_h", "t_h", "suitability_tests"},
             "anchor bolts: anchorage (0 rod, 1 plate), anchor plate d_h and t_h [mm], 1 with suitability tests")}},
      {"weld",
       "Weld record",
       {Line({"version"}, "layout version of the record"),
        Line({"kind", "a", "d", "l", "full_penetration", "0", "theta", "l_w", "full_length", "e"},
             "kind (0 fillet, 1 slot, 2 butt weld, 3 plug), throat a [mm] (0: the weld is not checked), diameter and "
             "length of a slot or hole [mm], 1 full-penetration butt weld, an unused 0, angle θ between the plates "
             "[°], length l_w [mm] (0: from the plates), 1 carried round the ends, penetration e of a "
             "deep-penetration fillet weld [mm]"),
        Line({"filler_metal", "filler_class", "filler_own", "f_uFM"},
             "1 the filler-metal rule of high-strength plates applies, filler class (0 ... 3), 1 own strength, its "
             "tensile strength f_u,FM [N/mm²]")}},
      {"group",
       "Bolt group of a cover plate",
       {Nested("fastener", "the bolts"),
        Line({"rows", "bolts_per_row", "e1", "p1", "e2", "p2"},
             "rows, bolts per row, end distance e1, pitch p1, edge distance e2, gauge p2 [mm]"),
        Line({"thread_in_shear_plane"}, "1 thread, 0 shank in the shear plane")}},
      {"splice",
       "Cover-plate record of a beam splice",
       {Line({"outer_on", "inner_on"}, "1 outer plate present, 1 inner plates present"),
        Nested("plate", "outer plate"), Nested("plate", "inner plate"), Nested("group", "bolts of the left beam"),
        Nested("group", "bolts of the right beam"), Line({"edges_chamfered"}, "1 plate edges chamfered")}},
      {"factors",
       "Partial factors",
       {Line({"version"}, "layout version of the record"),
        Line({"from_annex"}, "1 the factors are taken from the national-annex set (the values below are replaced), 0 the values below, but only while custom_settings is 1: otherwise the program sets 1 and takes the annex's values"),
        Line({"gamma_M0", "gamma_M1", "gamma_M2", "gamma_M3", "gamma_M4", "gamma_M5", "gamma_M6,ser", "gamma_M7",
              "gamma_M3,ser", "gamma_M,ser", "gamma_M,fi", "gamma_Mu"},
             "γ_M0, γ_M1, γ_M2, γ_M3, γ_M4, γ_M5, γ_M6,ser, γ_M7, γ_M3,ser, γ_M,ser, γ_M,fi, γ_Mu")}},
      {"printout",
       "Printout control",
       {Line({"version"}, "layout version of the record"),
        Line({"graphics", "additional_info", "safety_factors", "input_parameters", "detail_mode", "scale",
              "annex_parameters", "codes", "design_values", "intermediate_results", "sketches",
              "detailed_combination", "suppress_numbering", "application_option", "tolerance"},
             "1 drawings, 1 additional information, 1 partial factors, 1 input parameters, results (0 minimal, 1 "
             "standard, 2 detailed, 3 tabular, 4 governing combination), drawing scale 1 : n, 1 national-annex "
             "parameters, 1 codes, 1 design values, 1 intermediate results, 1 explanatory sketches, combination "
             "printed in detail (0 none, 1 the governing one, 2 number n), 1 no section numbers, an option without "
             "dialog, tolerance on the final utilisation [%]"),
        Line({"remarks_length", "*"},
             "length of the remark printed before the results, then its text with blanks written as ~")}},
  };
}

// s0. and s1. are the right and the left side; indices do not change the meaning.
std::string Generic(const std::string& field) {
  // The work is done on a copy, so the caller keeps the full name with its side and index. A name
  // that is already in the general form, such as side.welds[], passes through unchanged and can be
  // looked up as well.
  std::string g = field;
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test, and an "s0." further inside a name is left alone. Both prefixes are three characters
  // long, which is why substr(3) fits either: s1.member.beam_angle becomes side.member.beam_angle.
  // Names that begin with c., m. or loads. keep their prefix.
  if (g.rfind("s0.", 0) == 0 || g.rfind("s1.", 0) == 0) g = "side." + g.substr(3);
  // Compiling a regular expression is costly, and this function runs for each lookup, so the
  // pattern is built once and kept. It takes plain decimal indices only. A joined range such as
  // [0…11] does not match and would stay in the name, so lookups need the name of a single
  // element.
  static const std::regex index("\\[[0-9]+\\]");
  // Every index in the name is replaced, not just the first: loads.at_cut_normal[3].values[11]
  // becomes loads.at_cut_normal[].values[]. The empty brackets stay so that an array element
  // remains distinct from a plain field of the same name, and the keys of both maps have to be
  // written with them.
  return std::regex_replace(g, index, "[]");
}

// Maps a field in its general form to the kind of record it holds. A field that is absent here
// counts as a plain value, so a new embedded record needs an entry here as well as one in
// Meanings. The function returns a reference to the one map, which also lets a caller compare an
// iterator from one call with the end from another.
const std::map<std::string, std::string>& Record_Kinds() {
  // Each value must be the name of an entry in Make_Records. Several fields share a kind because
  // only the form is shared: side.bolts and uniform_fastener both lead to fastener, while their
  // differing roles are told in Meanings. The kind group has no field here, since it occurs only
  // inside a splice. If a key were written twice, the map would keep the first entry and drop the
  // second without a message.
  static const std::map<std::string, std::string> kinds = {
      {"partial_factors", "factors"},
      {"uniform_material", "material"},
      {"c.profile", "profile"},
      {"side.member.beam_profile", "profile"},
      {"side.member.haunch_profile", "profile"},
      {"side.angle_profile", "profile"},
      {"side.bolts", "fastener"},
      {"side.angle_bolts", "fastener"},
      {"m.tension_strap_bolts", "fastener"},
      {"uniform_fastener", "fastener"},
      {"side.welds[]", "weld"},
      {"m.splice_top", "splice"},
      {"m.splice_web", "splice"},
      {"m.splice_bottom", "splice"},
      {"print_control", "printout"},
      {"c.web_plate", "plate"},
      {"c.stiffener", "plate"},
      {"c.diagonal_stiffener", "plate"},
      {"side.member.stiffener", "plate"},
      {"side.member.splice_end_plate", "plate"},
      {"side.member.web_plate", "plate"},
      {"side.member.diagonal_stiffener", "plate"},
      {"side.end_plate", "plate"},
      {"side.flange_reinforcement", "plate"},
      {"side.separation_layer", "plate"},
      {"side.rib_plate", "plate"},
      {"m.tension_plate", "plate"},
      {"m.packing_plate", "plate"},
  };
  // The map lives until the program ends, so handing out a reference is valid and saves copying
  // the table for each lookup.
  return kinds;
}

// Common start of the texts for simple switches, which are joined to it as in "1 on, 0 off:
// welds". Being a constant pointer to a literal, it is ready before any code runs, so Meanings can
// use it however early it is first called. The entries add it to a std::string because two plain
// character pointers cannot be joined with a plus sign.
const char* const kFlag = "1 on, 0 off";

// Maps a field in its general form to its explanation. Fields that hold a record are listed too,
// marked "(record)", with the role of the whole record; the tokens inside are explained by the
// parts in Make_Records. The two tables thus complement each other, and a record field needs both
// its role here and its kind in Record_Kinds.
const std::map<std::string, std::string>& Meanings() {
  // The map sorts by key, so the grouping below serves only the person editing it and does not set
  // any output order. An index i in a text counts from 0 while rows count from 1: row_pitch[0] is
  // the pitch from row 1 to row 2. The bits of component_mask follow the same shift, so components
  // 1 and 3 together give 1 + 4 = 5. Codes and units quoted in the texts are not derived from the
  // reader and have to be kept in step with it by hand.
  static const std::map<std::string, std::string> m = {
      // Head of the file.
      {"format_version", "layout version of the file (the program writes 20)"},
      {"ec3_edition", "rules: 0 EN 1993 edition 2010, 1 edition 2025"},
      {"component_mask", "basic components calculated when calc_scope is 1: bit n-1 is component n"},
      {"do_checks", "1 the checks are made (\"Nachweise führen\")"},
      {"uniform_grade", "1 one steel grade for every part (uniform_material)"},
      {"partial_factors", "partial factors (record)"},
      {"uniform_material", "the steel grade of every part while uniform_grade is 1 (record)"},
      {"block_version", "layout version of the connection block (the program writes 52)"},
      // Internal forces.
      {"loads.version", "layout version of the internal forces"},
      {"loads.kind",
       "which array below the calculation takes: 0 at the cut, EN 1993-1-8 signs; 1 at the intersection of the "
       "system axes; 2 at the cut, normal to it; 4 at the cut, signs of statics"},
      {"loads.count", "number of load combinations; each array below holds this many"},
      {"loads.include_upper_column", "1 the upper column's forces are given (not derived from equilibrium)"},
      {"loads.unhaunched_axis", "1 the forces refer to the axis of the beam without its haunch"},
      {"loads.at_cut_system_axes[].name", "a number the reader passes over, then the combination's name (~ for blanks, "
                                          "at most 47 characters)"},
      {"loads.at_axes_intersection[].name", "as in the first array"},
      {"loads.at_cut_normal[].name", "as in the first array"},
      {"loads.at_cut_system_axes[].values[]",
       "N [N], M [Nmm], V [N] of the right beam, the left beam, the lower and the upper column; N positive in "
       "compression, M positive with the top in tension"},
      {"loads.at_axes_intersection[].values[]", "the same twelve values at the intersection of the system axes"},
      {"loads.at_cut_normal[].values[]", "the same twelve values normal to the cut"},
      // Column.
      {"c.profile", "column profile (record)"},
      {"c.web_plate", "web plate of the column (record)"},
      {"c.stiffener", "transverse web stiffener of the column (record; t, b, l 0: from the profile)"},
      {"c.web_plate_count", "column web plates: 0 none, 1 one, 2 two"},
      {"c.stiffener_count", "column web stiffeners: 0 none, 1 present, 2 with diagonal stiffeners"},
      {"c.stiffener_cutout", "cutout c_st of the stiffeners [mm] (0: from the root radius or weld)"},
      {"c.stiffener_weld_flange", "weld a_st,f of the stiffeners to the flanges [mm]"},
      {"c.web_plate_weld", "weld a_s of the web plates [mm] (0: not checked)"},
      {"c.stiffener_weld_web", "weld a_st,w of the stiffeners to the web [mm]"},
      {"c.stiffeners_all_flanges", "1 stiffeners at the level of every flange"},
      {"c.diagonal_stiffener", "diagonal stiffener of the column (record)"},
      {"c.diagonal_weld_flange", "weld a_dg,f of the diagonal stiffener to the flanges [mm]"},
      {"c.diagonal_weld_web", "weld a_dg,w of the diagonal stiffener to the web [mm]"},
      {"c.diagonal_stiffener_type", "diagonal stiffener: 0 type 1, 1 type 2"},
      // Member block of a side.
      {"side.member.beam_profile", "beam profile (record)"},
      {"side.member.stiffener_count", "beam web stiffeners: 0 none, 1 present, 2 with diagonal stiffeners"},
      {"side.member.beam_angle", "inclination α_b of the beam against the horizontal [°]"},
      {"side.member.haunch_angle", "inclination α_v of the haunch against the horizontal [°]"},
      {"side.member.haunch_length", "length L_v of the haunch; with an end-plate splice its position L_p [mm]"},
      {"side.member.haunch_web_t", "web thickness t_w,v of the haunch [mm]"},
      {"side.member.haunch_flange_b", "flange width b_f,v of the haunch [mm]"},
      {"side.member.haunch_flange_t", "flange thickness t_f,v of the haunch [mm]"},
      {"side.member.haunch_weld", "weld a_v of a welded haunch [mm]"},
      {"side.member.stiffener", "web stiffener of the beam (record)"},
      {"side.member.stiffener_weld_flange", "weld a_st,f of the beam stiffeners to the flanges [mm]"},
      {"side.member.stiffener_weld_web", "weld a_st,w of the beam stiffeners to the web [mm]"},
      {"side.member.stiffener_cutout", "cutout c_st of the beam stiffeners [mm]"},
      {"side.member.splice_end_plate", "end plate of an end-plate splice in the beam (record)"},
      {"side.member.end_plate_splice", "1 a bolted end-plate splice in the beam at L_p"},
      {"side.member.splice_e2", "edge distance e_2 of the splice bolts [mm]"},
      {"side.member.splice_e_top", "first splice row to the top edge of its end plate e_o [mm]"},
      {"side.member.splice_pitch", "distance p of the two splice bolt rows [mm]"},
      {"side.member.splice_weld_top", "weld a_1 of the splice, top flange [mm]"},
      {"side.member.splice_weld_web", "weld a_2 of the splice, web [mm]"},
      {"side.member.splice_weld_bottom", "weld a_3 of the splice, bottom flange [mm]"},
      {"side.member.haunch_rolled", "haunch: 1 rolled, 0 welded"},
      {"side.member.haunch_root_radius", "root radius r_v of a rolled haunch [mm]"},
      {"side.member.web_plate", "web plate of the beam (record)"},
      {"side.member.web_plate_count", "beam web plates: 0, 1 or 2"},
      {"side.member.web_plate_weld", "weld a_s of the beam web plates [mm]"},
      {"side.member.haunch_both_sides", "1 haunch on both flanges"},
      {"side.member.diagonal_stiffener", "diagonal stiffener of the beam (record)"},
      {"side.member.haunch_from_profile", "1 the haunch is cut from haunch_profile, 0 its values are given"},
      {"side.member.haunch_profile", "profile the haunch is cut from (record)"},
      {"side.member.diagonal_weld_flange", "weld a_dg,f of the beam's diagonal stiffener to the flanges [mm]"},
      {"side.member.diagonal_weld_web", "weld a_dg,w of the beam's diagonal stiffener to the web [mm]"},
      {"side.member.diagonal_stiffener_type", "diagonal stiffener: 0 type 1, 1 type 2"},
      // Model head.
      {"m.connection_type", "0 beam-to-column joint, 1 beam splice, 2 frame corner, 3 T-joint"},
      {"m.sides", "sides taking part: 0 right (s0), 1 left (s1), 2 both"},
      // A side.
      {"side.side_kind",
       "0 welded, 1 bolted end plate, 2 bolted flange angles, 3 bolted cover plates (beam splice only)"},
      {"side.end_plate", "end plate (record; its thickness t, width b and length l)"},
      {"side.angle_profile", "flange angle of an angle connection (record)"},
      {"side.end_plate_overhang_top", "overhang h_p,o of the end plate above the beam [mm]"},
      {"side.end_plate_overhang_bottom", "overhang h_p,u of the end plate below the beam [mm]"},
      {"side.angle_length", "length b_a of the flange angles [mm]"},
      {"side.angle_gap", "gap g_a between column flange and beam [mm]"},
      {"side.tension_rows_top", "bolt rows in tension at the top edge (rows 1 to n)"},
      {"side.bolt_e2", "edge distance e_2 of the bolts to the side edge of the plate [mm]"},
      {"side.bolt_e_top", "first row to the top edge of the end plate e_o [mm]"},
      {"side.column_end_distance", "e'_1 to the free end of the column [mm] (0: the column continues)"},
      {"m.tstub_check", "T-stub check of the lateral distances: 0 off, 1 on with the control, 2 on without it"},
      {"side.angle_rows", "bolt rows in the angle leg on the beam flange"},
      {"side.angle_e", "first row on the beam flange to the edge of the angle e_t [mm]"},
      {"side.angle_pitch", "pitch p_t of the rows on the beam flange [mm]"},
      {"side.flange_reinforcement_on", "1 a packing plate reinforces the column flange"},
      {"side.shear_rows_top", "rows for the shear force with the top tension rows"},
      {"side.bolt_rows", "number of bolt rows; the pitches and row flags below follow it"},
      {"side.row_pitch[]", "pitch p_i,i+1 from row i+1 to row i+2 [mm] (one fewer than the rows)"},
      {"side.bolts_thread_in_shear_plane", "1 thread, 0 shank in the shear plane"},
      {"side.flange_reinforcement", "packing plate of the column flange (record)"},
      {"side.bolts", "bolts of the connection (record)"},
      {"side.welds[]", "weld of the beam: [0] top flange, [1] web, [2] bottom flange (record)"},
      {"side.tension_rows_bottom", "bolt rows in tension at the bottom edge"},
      {"side.slip_class", "slip-factor class: 0 A (0.50), 1 B (0.40), 2 C (0.30), 3 D (0.20), 4 C (0.35)"},
      {"side.butt_weld_kind", "welded splice: 1 full-penetration butt weld, 0 partial, 2 intermediate plate"},
      {"side.bolts_per_row", "bolts per row: 2 or 4"},
      {"side.bolt_w", "distance w_2 of the outer to the inner bolt with four per row [mm]"},
      {"side.shear_rows_bottom", "rows for the shear force with the bottom tension rows"},
      {"m.four_bolt_method", "method for four bolts per row (0, 1, 2)"},
      {"m.rows_individually", kFlag + std::string(": every bolt row on its own")},
      {"m.limit_bolt_resistance", kFlag + std::string(": bolt resistance limited")},
      {"m.tension_plate", "tension plate of a T-joint or frame corner (record)"},
      {"m.corner_variant", "frame corner and T-joint: 1 vertical, 2 horizontal, 3 diagonal connection"},
      {"m.tension_plate_weld_web", "weld a_z,w of the tension plate to the column web [mm]"},
      {"m.tension_plate_weld_flange", "weld a_z,f of the tension plate to the column flanges [mm]"},
      {"m.retired_corner_flag", "written as 0, passed over"},
      {"side.separation_layer_mode", "thermal separation layer: 0 none, 1 approved until 2016, 2 approved until 2029"},
      {"side.separation_layer_gamma", "material factor γ_e of the layer"},
      {"side.separation_layer", "the separation layer (record; t, width b_e, length l_e; its E holds E_e)"},
      {"side.layer_preload", "preload F_p,C per bolt through the layer [N]"},
      {"side.layer_bolt_force_from_preload", "1 bolt forces from the preload, 0 from the bending resistance"},
      {"m.tstub_welds", kFlag + std::string(": T-stub takes the welds into account")},
      {"m.local_weld_resistance", kFlag + std::string(": local weld resistance")},
      {"m.angle_leg_bending", kFlag + std::string(": bending of the angle leg")},
      {"side.contact_share", "share of the compression transferred by contact (0 to 1)"},
      {"m.check_dimensions", kFlag + std::string(": control of the dimensions")},
      {"m.elastic_bolt_distribution", kFlag + std::string(": tension bolts from the elastic distribution")},
      {"side.rib_on", "1 a triangular rib"},
      {"side.rib_weld", "weld a_R of the rib [mm] (0: not checked)"},
      {"side.rib_cutout", "cutout c_R of the rib [mm]"},
      {"side.rib_plate", "the rib (record)"},
      {"side.separation_layer_edge", "edge distance ü_e of the separation layer all round [mm]"},
      {"m.tstub_alternative", kFlag + std::string(": alternative T-stub method")},
      {"m.splice_gap", "gap Δs between the spliced beams [mm]"},
      {"m.splice_axis_offset", "vertical offset of the axes of the spliced beams [mm]"},
      {"m.web_splice_offset", "position of the web cover plates [mm]"},
      {"m.splice_top", "cover plates at the top flange of a beam splice (record)"},
      {"m.splice_web", "cover plates at the web (record)"},
      {"m.splice_bottom", "cover plates at the bottom flange (record)"},
      {"m.auto_bolt_groups", kFlag + std::string(": bolt groups formed automatically")},
      {"m.beam_centred", "1 the beam centred on the system line"},
      {"m.web_splice_centring", "web plates: 0 at web_splice_offset, 1 centred on the system line, 2 on the beam"},
      {"m.splice_contact", "1 compression transferred by contact"},
      {"m.tension_strap_t", "thickness t_z of the tension strap, of a bolted frame corner's head plate t_k [mm]"},
      {"m.head_plate_effective", "1 the head plate acts as tension stiffener"},
      {"m.tstub_row_in_extension", "T-stub with a bolt row in the extension: treatment 0 or 1"},
      {"m.simplified_shear_resistance", kFlag + std::string(": simplified shear resistance")},
      {"side.row_flag_a[]", "four bolts per row: bolts in row i+1, 4 or 2"},
      {"side.row_flag_b[]", "two bolts per row: row i+1 holds 1 the inner pair, 2 none, else the outer pair"},
      {"side.beta_j", "transformation parameter β_j of the column web panel (0: derived)"},
      {"side.geometry_mode",
       "beam end: 0 stiffeners parallel to the column flange, 1 beam cut vertically, 2 stiffeners normal to the "
       "beam flange"},
      {"m.packing_plate", "intermediate plate of a welded splice (record)"},
      {"m.packing_overhang_top", "overhang h_zw,o of the intermediate plate at the top [mm]"},
      {"m.packing_overhang_bottom", "overhang h_zw,u of the intermediate plate at the bottom [mm]"},
      {"m.group_consideration", "bolt groups: 0 the governing group, 2 all groups with row 1"},
      {"m.mnv_interaction", "1 M-N-V interaction of the component method"},
      {"m.skip_block_tearing", "1 block tearing NOT checked"},
      {"m.local_shear_resistance", kFlag + std::string(": local shear resistance of flange or end plate and web")},
      {"m.beam_level_offset", "offset Δv of the top edges, right minus left beam [mm]"},
      {"side.intermediate_stiffeners", "1 intermediate stiffeners reinforce the connection"},
      {"side.intermediate_stiffener_distance", "their distance d_st,z from the upper column stiffeners [mm]"},
      {"side.intermediate_stiffener_length", "their length l_st,z [mm]"},
      {"side.intermediate_stiffener_t", "their thickness t_st,z [mm]"},
      {"side.angle_bolts", "bolts of the angle leg on the beam flange (record)"},
      {"side.angle_bolts_thread_in_shear_plane", "1 thread, 0 shank in the shear plane of the angle bolts"},
      {"side.rib_position", "rib: 1 at the top, 2 at the bottom, else both"},
      // Tension strap and filler metal.
      {"m.tension_strap_on", "1 the tension plate acts as a bolted strap on the beam flange"},
      {"m.tension_strap_rows", "bolt rows of the strap, two bolts each"},
      {"m.tension_strap_shear_plane", "1 thread, 0 shank in the shear plane of the strap bolts"},
      {"m.tension_strap_b", "strap width b_z [mm]"},
      {"m.tension_strap_l", "strap length l_z [mm]"},
      {"m.tension_strap_e2", "strap bolts to the side edge e_z2 [mm]"},
      {"m.tension_strap_e1", "first strap row to the free edge e_z1 [mm]"},
      {"m.tension_strap_pitch[]", "pitch p_z of the strap rows [mm] (one fewer than the rows)"},
      {"m.tension_strap_bolts", "bolts of the strap (record)"},
      {"m.neglect_axial_in_moment", "1 the axial-force share in the bending moment is neglected"},
      {"m.filler_metal_on", "1 filler metal of high-strength plates"},
      {"m.filler_metal_class", "filler metal class 0 ... 3"},
      {"m.filler_metal_user", "1 the filler's tensile strength is given below"},
      {"m.filler_metal_fu", "tensile strength f_u,FM of the filler metal [N/mm²]"},
      // Options.
      {"print_control", "printout control (record)"},
      {"check_component_method", kFlag + std::string(": component method")},
      {"partial_forces_method", kFlag + std::string(": basic components with partial forces (alternative)")},
      {"check_rotational_stiffness", kFlag + std::string(": rotational stiffness")},
      {"check_additional", kFlag + std::string(": additional checks (haunch cut, member stiffeners, splice)")},
      {"check_welds", kFlag + std::string(": welds")},
      {"calc_scope", "0 complete calculation, 1 the components of component_mask, 2 no basic components"},
      {"weld_method", "welds: 0 directional method, 1 simplified method"},
      {"include_shear", kFlag + std::string(": welds with the shear force")},
      {"check_web_stiffeners", kFlag + std::string(": web stiffeners (ribs)")},
      {"check_cut_section", kFlag + std::string(": cross-section resistance at the cut")},
      {"section_check_method", "cross-section check: 0 elastic-elastic, 1 elastic-plastic"},
      {"check_column_web_panel", kFlag + std::string(": column web panel (component 1)")},
      {"retired_option", "written as 0, passed over"},
      {"check_buckling", kFlag + std::string(": plate buckling")},
      {"check_shear_panel", kFlag + std::string(": elastic shear panel check")},
      {"buckling_method", "plate buckling: 0 reduced stresses, 1 effective areas"},
      {"check_members_too", kFlag + std::string(": with the column or beam")},
      {"custom_settings", "1 the options were set by the user; 0 the program derives them anew"},
      {"uniform_bolts", "1 one bolt for every bolted part (uniform_fastener)"},
      {"splice_load_split", "load share of a splice by 0 the profiles' stiffness, 1 the plates'"},
      {"uniform_fastener", "the bolt of every bolted part while uniform_bolts is 1 (record)"},
      {"reserved_flag", "written as 2, passed over"},
      {"reserved_value", "written as 0, passed over"},
      {"equilibrium_column_forces", "1 the upper column's forces follow from equilibrium"},
      {"separate_graphics_window", "1 the screen drawing in a window of its own"},
      {"equilibrium_check", kFlag + std::string(": equilibrium check")},
      {"neglect_deviation_forces", "1 deviation forces of haunches and inclined beams neglected"},
      {"retired_last", "written as 0, passed over"},
  };
  // No entry has an empty text, and that must stay so, because Posdoc_Meaning uses the empty
  // string to say that a field is unknown.
  return m;
}

}  // namespace

// Gives access to the record forms in the order of Make_Records. The result is constant, so
// callers cannot alter the forms that later lookups rely on.
const std::vector<PosdocRecord>& Posdoc_Records() {
  // Make_Records runs on the first call only, and the language guarantees that this happens once
  // even when threads arrive together. Since the vector never grows or moves afterwards, pointers
  // to its elements stay valid, which Posdoc_Find_Record depends on.
  static const std::vector<PosdocRecord> records = Make_Records();
  return records;
}

// Finds the form that belongs to a kind returned by Posdoc_Record_Of or named by a nested part.
// The comparison is exact and takes the short name, such as "fastener", not the title "Bolt
// record". The pointer refers to the shared table, so the caller must not free it and may keep it
// while the program runs.
const PosdocRecord* Posdoc_Find_Record(const std::string& name) {
  // The loop variable has to be a reference: its address is returned, and with a copy that address
  // would be dead as soon as the function ends. A linear search is enough for nine entries, and if
  // a name occurred twice the first would win.
  for (const PosdocRecord& r : Posdoc_Records())
    if (r.name == name) return &r;
  // Reached for an unknown name and also for the empty string that marks a plain value, so callers
  // have to test the result before using it.
  return nullptr;
}

// Takes the reader's full name of a field and returns its record kind. For s1.welds[2] the general
// form is side.welds[], which gives "weld"; s0.member.beam_angle is not in the table and gives the
// empty string.
std::string Posdoc_Record_Of(const std::string& field) {
  // The search uses the whole general name, never a part of it, so the entry for c.stiffener does
  // not also catch c.stiffener_weld_web, which is a plain length.
  auto it = Record_Kinds().find(Generic(field));
  // An empty result does not tell a plain value from a misspelled field. Only Posdoc_Meaning can
  // show that difference, because it has entries for plain values too.
  return it == Record_Kinds().end() ? std::string() : it->second;
}

// Takes the same full names as Posdoc_Record_Of and reduces them in the same way, so s0.bolt_w and
// s1.bolt_w receive one shared text. Wording that applies to just one side therefore cannot be
// expressed through this table.
std::string Posdoc_Meaning(const std::string& field) {
  // The key has to pass through Generic first: a raw name such as m.tension_strap_pitch[3] is not
  // in the map, while m.tension_strap_pitch[] is.
  auto it = Meanings().find(Generic(field));
  // The empty string means that the table has no entry for the field, which happens when the
  // reader gains or renames a field and Meanings does not follow. The text is returned as a copy,
  // so the caller may change or extend it without touching the table.
  return it == Meanings().end() ? std::string() : it->second;
}
