#include "joint/partcheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/constants.h"
#include "core/textutil.h"
#include "elements/fastener.h"
#include "joint/gkshared.h"
#include "joint/jointcheck.h"
#include "joint/jointdefaults.h"
#include "joint/jointderive.h"
#include "joint/jointgeo.h"
#include "joint/membercheck.h"
#include "material/stbmat.h"
#include "material/stbplate.h"
#include "oli/olipara.h"
#include "oli/verdict.h"
#include "sections/profcheck.h"

namespace {

constexpr double kGiven = jc::kGivenLength;
constexpr double kTolerance = 0.001;
constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kThroatAbsent = 0.01;
constexpr double kMinimumThroat = 3.0;  // EN 1993-1-8 4.5.2(2)
constexpr double kSplicePlateWidth = 0.001;
constexpr double kMinimumAngleLength = 1.0;
// Triangular ribs between 30° and 45° (2025 rules).
constexpr double kRibSlopeLow = 0.5218534463463045;   // 29.9°
constexpr double kRibSlopeHigh = 0.7871434926494426;  // 45.1°
constexpr double kRibRatioLow = 0.5773502691896257;   // tan 30°
constexpr double kRibRatioHigh = 0.9999999999999999;  // tan 45°
constexpr double kRibWidthGiven = 0.01;
constexpr double kRibThicknessTolerance = 0.01;
// The approved separation layer.
constexpr double kLayerMaxSize = 1200.1;
constexpr double kLayerThicknessFloor = 20.0;
constexpr double kLayerGamma = 1.0;
// Column end distances.
constexpr double kWeldedTJointEnd = 0.1;
constexpr double kEndDistanceGiven = 0.5;

constexpr int kPlateAll = PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH | PLATE_MATERIAL;
constexpr int kPlateThicknessWidthMaterial = PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL;
constexpr int kPlateThicknessLengthMaterial = PLATE_THICKNESS | PLATE_LENGTH | PLATE_MATERIAL;
constexpr int kPlateDimensions = PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH;

bool Is_Frame_Corner(const ConnectionModel* m, int variant) {
  return m->connection_type == JOINT_FRAME_CORNER && m->corner_variant == variant;
}
bool Is_T_Joint(const ConnectionModel* m, int variant) {
  return m->connection_type == JOINT_T_JOINT && m->corner_variant == variant;
}
bool Corner_Or_T(const ConnectionModel* m) {
  return m->connection_type == JOINT_FRAME_CORNER || m->connection_type == JOINT_T_JOINT;
}
bool Has_Column(const ConnectionModel* m) { return m->connection_type != JOINT_BEAM_SPLICE; }
bool Bolted(const ConnectionSide& s) { return s.side_kind >= SIDE_END_PLATE && s.side_kind <= SIDE_SPLICE_PLATES; }

void Validate_Plate(CheckRun* run, PlateRecord* plate, int flags, const char* prefix) {
  if (Plate_Validate(plate, run->report, run->msgbox, flags, prefix)) Check_Failed(run);
}


double Web_Depth(const ProfileRecord& p) { return p.h - (p.t_fo + p.t_fu); }

void Fitted_Bolt_Error(CheckRun* run) {
  Check_Error(run, "Bei Passschrauben liegt der Schaft in der Scherfuge !",
              "%sBei Passschrauben liegt der Schaft in der Scherfuge %s\n", g_oli_line_prefix, Verdict_Failure_Mark());
}

// The top (or bottom) flanges of the two spliced beams face each other.
struct SpliceBeams {
  const ProfileRecord* b0;
  const ProfileRecord* b1;
  double delta;  // axis offset + z_o,0 − z_o,1
};

bool Top_Flanges_Face(const SpliceBeams& s) {
  double d = s.delta;
  bool apart = (d <= -kTolerance || s.b0->t_fo + kTolerance <= s.b1->t_fo + d) &&
               (d >= kTolerance || s.b1->t_fo + d <= s.b0->t_fo - kTolerance);
  return !apart;
}

bool Bottom_Flanges_Face(const SpliceBeams& s) {
  double h0 = s.b0->h;
  double du = s.delta + s.b1->h;
  double u1 = du - s.b1->t_fu;
  double u0 = h0 - s.b0->t_fu;
  bool apart = (u1 <= u0 - kTolerance || h0 + kTolerance <= du) && (u0 + kTolerance <= u1 || du <= h0 - kTolerance);
  return !apart;
}

bool Cover_Plate_On(const SplicePlateRecord& r) { return r.outer_on && r.outer_plate.width > kSplicePlateWidth; }

}  // namespace

void Part_Check_Splice_Plates(CheckRun* run, ConnectionModel* m) {
  if (m->connection_type != JOINT_BEAM_SPLICE || m->side[0].side_kind != SIDE_SPLICE_PLATES) return;
  SideMemberBlock& b0 = m->side[0].member;
  b0.system_angle = 0.0;
  b0.haunch_angle = 0.0;
  b0.beam_angle = 0.0;
  ProfileRecord* beam_0 = &b0.beam_profile;
  ProfileRecord* beam_1 = &m->side[1].member.beam_profile;

  static const int kinds[] = {PROFILE_KIND_I, PROFILE_KIND_FLAT, PROFILE_KIND_LIST_END};
  if (Check_Member_Profile_Kind(beam_0, kinds, run->report, run->msgbox, "Trägerprofil: ")) Check_Failed(run);
  // Side 1 keeps the label its printout has always had.
  if (Check_Member_Profile_Kind(beam_1, kinds, run->report, run->msgbox, "Trägerprofil rechts: ")) Check_Failed(run);

  double axis = m->splice_axis_offset;
  if (m->beam_centred) axis = m->splice_axis_offset = 0.0;
  if (m->web_splice_centring == 1) {
    m->web_splice_offset = axis / 2.0;
  } else if (m->web_splice_centring == 2) {
    bool second = beam_1->d_w < beam_0->d_w;
    const ProfileRecord* p = second ? beam_1 : beam_0;
    double r = p->rolled ? p->r_o : p->a_o * kSqrt2;
    m->web_splice_offset = r + p->t_fo + p->d_w / 2.0 - p->z_s + (second ? axis : 0.0);
  }

  bool flat = beam_0->type == PROFILE_FLAT;
  if (flat) {
    m->splice_top.outer_on = 0;
    m->splice_bottom.outer_on = 0;
  }
  if (!m->splice_top.outer_on && !m->splice_web.outer_on && !m->splice_bottom.outer_on)
    Check_Error(run, "Laschenstoß: keine Laschen vorhanden!", "%sLaschenstoß: keine Laschen vorhanden!\n",
                g_oli_line_prefix);
  if (SplicePlateWidthsCheck widths = Joint_Splice_Widths_Check()) {
    const char* web_prefix = !m->splice_top.outer_on && !m->splice_bottom.outer_on ? "Lasche: " : "Steglasche: ";
    double gap = m->splice_gap;
    int d = run->detail;
    if (widths(&m->splice_top, beam_0, beam_1, axis, 0.0, gap, SPLICE_TOP_FLANGE, run->report, run->msgbox, d,
               "Gurtlasche oben: "))
      Check_Failed(run);
    if (widths(&m->splice_web, beam_0, beam_1, axis, m->web_splice_offset, gap, SPLICE_WEB, run->report,
               run->msgbox, d, web_prefix))
      Check_Failed(run);
    if (widths(&m->splice_bottom, beam_0, beam_1, axis, 0.0, gap, SPLICE_BOTTOM_FLANGE, run->report, run->msgbox,
               d, "Gurtlasche unten: "))
      Check_Failed(run);
  }
  if (m->splice_contact) {
    SpliceBeams s{beam_0, beam_1, axis + beam_0->z_s - beam_1->z_s};
    if (flat || (!Top_Flanges_Face(s) && !Cover_Plate_On(m->splice_top)) ||
        (!Bottom_Flanges_Face(s) && !Cover_Plate_On(m->splice_bottom)))
      m->splice_contact = 0;
  }
}

void Part_Check_Column_Stiffener_Options(ConnectionModel* m) {
  if (!Has_Column(m)) return;
  ColumnBlock& c = m->column;
  const ProfileRecord& col = c.profile;
  double h_wc = Web_Depth(col);
  double c_st = c.stiffener_cutout;
  bool stiffeners = c.stiffener_count > 0;
  bool beam_column = m->connection_type == JOINT_BEAM_COLUMN;
  for (int i = 0; i < 2; ++i) {
    if (!Joint_Side_Takes_Part(m, i)) continue;
    ConnectionSide& s = m->side[i];
    if (!Column_Web_Plate_Between_Flanges(&c)) s.intermediate_stiffeners = 0;
    s.intermediate_stiffener_in_use = 0;
    if (stiffeners && s.intermediate_stiffeners >= 1) {
      double& l = s.intermediate_stiffener_length;
      if (l > h_wc - c_st + kTolerance) l = h_wc;
      if (l < 2.0 * c_st) l = 0.0;
      if (Gk_Is_Negligible_Thickness(s.intermediate_stiffener_t)) s.intermediate_stiffeners = 0;
      if ((beam_column || Is_Frame_Corner(m, 1) || Is_T_Joint(m, 1)) && s.intermediate_stiffeners >= 1 &&
          s.intermediate_stiffener_distance > kTolerance)
        s.intermediate_stiffener_in_use = 1;
    }
    double& e = s.column_end_distance;
    if (s.side_kind == SIDE_WELDED) {
      if (Is_T_Joint(m, 1))
        e = kWeldedTJointEnd;
      else if (!beam_column)
        e = 0.0;
      else if (e < kGiven)
        e = 0.0;
    } else if (s.side_kind == SIDE_END_PLATE) {
      double e_o = s.bolt_e_top;
      double h_po = s.end_plate_overhang_top;
      if (beam_column)
        e = e <= kEndDistanceGiven ? 0.0 : std::max(e, e_o);
      else if (Is_Frame_Corner(m, 1))
        e = e_o;
      else if (Is_T_Joint(m, 1))
        e = h_po + kGiven < e_o ? e_o - h_po : e_o;
      else if (Is_Frame_Corner(m, 2))
        e = e_o;
      else
        e = 0.0;
    }
  }
  if (!beam_column || m->sides != SIDES_BOTH) return;
  // Both sides describe the same column end.
  ConnectionSide& r = m->side[0];
  ConnectionSide& l = m->side[1];
  double& er = r.column_end_distance;
  double& el = l.column_end_distance;
  auto top_extension = [](const ConnectionSide& s) {
    if (s.side_kind == SIDE_END_PLATE) return s.end_plate_overhang_top;
    if (s.side_kind == SIDE_FLANGE_ANGLE) return s.angle_profile.b_fo;
    return 0.0;
  };
  if (er <= kTolerance) {
    er = el = 0.0;
    return;
  }
  double dv = m->beam_level_offset;
  double u_r = top_extension(r);
  double u_l = top_extension(l);
  double e_or = r.bolt_e_top;
  double e_ol = l.bolt_e_top;
  bool right_bolted = Bolted(r);
  bool left_bolted = Bolted(l);
  if (right_bolted && left_bolted) {
    er = std::max(er, e_or);
    double x = er - e_or + u_r + dv - u_l + e_ol;
    if (x >= e_ol) {
      el = x;
    } else {
      el = e_ol;
      if (e_ol > kTolerance) {
        er = e_or - dv + u_l - u_r;
        if (er < e_or) er = el = 0.0;
      } else {
        er = el = 0.0;
      }
    }
  } else if (right_bolted) {
    er = std::max(er, e_or);
    el = er - e_or + u_r + dv;
  } else {
    double y = er + dv - (left_bolted ? u_l : 0.0);
    if (y < kGiven)
      er = el = 0.0;
    else
      el = left_bolted ? y + e_ol : y;
  }
}

void Part_Check_Tension_Plates(CheckRun* run, ConnectionModel* m) {
  if (!Corner_Or_T(m)) return;
  const ProfileRecord& col = m->column.profile;
  bool with_column = col.status != PROFILE_NONE;
  const char* word = m->connection_type == JOINT_FRAME_CORNER ? "Zug" : "Stützenkopf";
  for (int i = 0; i < 2; ++i) {
    if (!Joint_Side_Takes_Part(m, i)) continue;
    ConnectionSide& s = m->side[i];
    SideMemberBlock& b = s.member;
    if (s.side_kind == SIDE_WELDED) {
      if (Is_T_Joint(m, 1)) {
        if (m->tension_strap_t > kGiven) m->head_plate_effective = 0;
        m->tension_plate.width = 0.0;
        m->tension_plate.thickness = 0.0;
      }
      int present = 0;
      double a_f = 0.0, a_w = 0.0;
      PlateRecord plate;
      Joint_Get_Tension_Plate(m, i, 0, &present, nullptr, &a_f, &a_w, &plate);
      double t_z = plate.thickness;
      double t_min = std::min(t_z, b.beam_profile.t_fo);
      if (with_column) t_min = std::min(t_min, col.t_fo);
      if (Plate_Validate(&plate, run->report, run->msgbox, kPlateThicknessWidthMaterial, "Zugblech: "))
        Check_Failed(run);
      const char* column_part = with_column ? ", t╬\\c,fo╬r" : "";
      char box[80];
      std::snprintf(box, sizeof box, "Schweißnaht am %sblech überprüfen!", word);
      struct Throat {
        double a;
        const char* symbol;
      };
      for (Throat w : {Throat{a_f, "z,f"}, Throat{a_w, "z,w"}}) {
        double taken = w.a >= t_z - kTolerance ? t_min : w.a;
        if (taken > t_min + kTolerance)
          Check_Error(run, box,
                      "%sSchweißnaht am %sblech a╬\\%s╬r = %.1lf mm > Blechdicke min(t╬\\z╬r%s, t╬\\b,fo╬r) = %.2lf mm "
                      "%s\n",
                      g_oli_line_prefix, word, w.symbol, w.a, column_part, t_min, Verdict_Failure_Mark());
      }
    }
    if (b.web_plate_count >= 1) {
      const ProfileRecord& beam = b.beam_profile;
      double t = b.web_plate.thickness < kGiven ? beam.t_w : b.web_plate.thickness;
      Material_Copy_For_Thickness(&beam.material, &b.web_plate.material, t);
      m->check_dimensions = 1;
      if (b.web_plate_weld > t) b.web_plate_weld = t;
      if (b.stiffener_count != 0) b.web_plate.length = 0.0;
    }
  }
}

void Part_Check_Angle(CheckRun* run, ConnectionModel* m, int side) {
  ConnectionSide& s = m->side[side];
  if (s.side_kind != SIDE_FLANGE_ANGLE) return;
  static const int kinds[] = {PROFILE_KIND_ANGLE, PROFILE_KIND_LIST_END};
  if (Check_Member_Profile_Kind(&s.angle_profile, kinds, run->report, run->msgbox, "Winkelprofil: "))
    Check_Failed(run);
  if (s.angle_length < kMinimumAngleLength)
    Check_Error(run, "Flanschwinkel: Winkelbreite überprüfen!", "%sFlanschwinkel: Winkelbreite überprüfen %s\n",
                g_oli_line_prefix, Verdict_Failure_Mark());
  if (s.angle_gap > s.angle_profile.t_fo + kTolerance)
    Check_Error(run, "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels!",
                "%sFlanschwinkel: Spaltabstand > Schenkeldicke des Winkels %s\n", g_oli_line_prefix,
                Verdict_Failure_Mark());
}

void Part_Check_Haunch_Width(CheckRun* run, ConnectionModel* m, int side) {
  const ConnectionSide& s = m->side[side];
  const SideMemberBlock& b = s.member;
  if ((s.side_kind != SIDE_WELDED && s.side_kind != SIDE_END_PLATE) || !b.haunch) return;
  // The flanges of the beam itself: in the section at the connection the
  // haunch's flange has taken the bottom flange's place, and against itself
  // it would never be too wide.
  const ProfileRecord& beam = b.beam_profile;
  double b_max = std::max(beam.b_fo, beam.b_fu);
  if (Has_Column(m)) b_max = std::max(b_max, side == 0 ? m->column.profile.b_fu : m->column.profile.b_fo);
  if (s.side_kind == SIDE_END_PLATE) b_max = std::max(b_max, s.end_plate.width);
  if (b.haunch_flange_b > b_max + kTolerance) {
    char box[64];
    std::snprintf(box, sizeof box, "Voutenbreite > %.1lf mm!", b_max);
    Check_Error(run, box, "%sVoutenbreite > %.1lf mm %s\n", g_oli_line_prefix, b_max, Verdict_Failure_Mark());
  }
}

void Part_Check_Rows_In_Plate(CheckRun* run, ConnectionModel* m, int side) {
  const ConnectionSide& s = m->side[side];
  if (s.side_kind == SIDE_END_PLATE) {
    if (s.bolt_e_bottom < kTolerance)
      Check_Error(run, "Schraubenreihe außerhalb des Stirnblechs!",
                  "%sMindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs %s\n", g_oli_line_prefix,
                  Verdict_Failure_Mark());
    if (s.bolts_per_row == 4 && m->connection_type != JOINT_BEAM_SPLICE)
      Check_Error(run, "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden!",
                  "%s4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden %s\n",
                  g_oli_line_prefix, Verdict_Failure_Mark());
  } else if (s.side_kind == SIDE_FLANGE_ANGLE && s.angle_rows > 0) {
    const ProfileRecord& a = s.angle_profile;
    double r = a.rolled ? a.r_o : a.a_o;
    double room = a.h - (s.angle_rows - 1) * s.angle_pitch - (a.t_fo + s.angle_e) - r;
    if (room < kTolerance)
      Check_Error(run, "Schraubenreihe außerhalb des Winkelschenkels 1 (Trägerflansch)!",
                  "%sMindestens eine Schraubenreihe befindet sich außerhalb des Winkelschenkels 1 (Trägerflansch) "
                  "%s\n",
                  g_oli_line_prefix, Verdict_Failure_Mark());
  }
}

void Part_Check_Ribs(CheckRun* run, ConnectionModel* m, int side) {
  ConnectionSide& s = m->side[side];
  if (!s.rib_on) return;
  PlateRecord& rib = s.rib_plate;
  double l_R = rib.length;
  double b_R = rib.width;
  double t_R = rib.thickness;
  double c_R = s.rib_cutout;
  double e1 = s.column_end_distance;
  bool end_plate = s.side_kind == SIDE_END_PLATE;
  bool top = s.rib_position != 2;
  bool bottom = s.rib_position != 1;
  double h_po = s.end_plate_overhang_top;
  double h_pu = s.end_plate_overhang_bottom;
  const char* free_edge = "%sDreieckrippe: Blechlänge > freier Rand der Stütze %s\n";
  const char* free_edge_box = "Dreieckrippe: Blechlänge > freier Rand der Stütze!";
  if (!end_plate && top && e1 > kTolerance && e1 < l_R)
    Check_Error(run, free_edge_box, free_edge, g_oli_line_prefix, Verdict_Failure_Mark());
  if (end_plate && top && h_po >= kTolerance && h_po < l_R)
    Check_Error(run, "Dreieckrippe oben: Blechlänge > Stirnblechüberstand!",
                "%sDreieckrippe oben: Blechlänge > Stirnblechüberstand %s\n", g_oli_line_prefix,
                Verdict_Failure_Mark());
  if (end_plate && top && h_po < kTolerance && e1 > kTolerance && e1 < s.bolt_e_top + l_R)
    Check_Error(run, free_edge_box, free_edge, g_oli_line_prefix, Verdict_Failure_Mark());
  if (end_plate && bottom && h_pu > kTolerance && h_pu < l_R)
    Check_Error(run, "Dreieckrippe unten: Blechlänge > Stirnblechüberstand!",
                "%sDreieckrippe unten: Blechlänge > Stirnblechüberstand %s\n", g_oli_line_prefix,
                Verdict_Failure_Mark());
  if (c_R > kTolerance && l_R < c_R + kTolerance)
    Check_Error(run, "Dreieckrippe: Blechlänge < Aussparung!", "%sDreieckrippe: Blechlänge < Aussparung %s\n",
                g_oli_line_prefix, Verdict_Failure_Mark());
  if (s.rib_weld > kThroatAbsent && s.rib_weld < kMinimumThroat) {
    s.rib_weld = kMinimumThroat;
    Check_Note(run, "%sDreieckrippe: wirksame Nahtdicke a╬\\R╬r < %.1lf mm, wird auf a╬\\R╬r = %.1lf mm gesetzt.\n",
               g_oli_line_prefix, kMinimumThroat, kMinimumThroat);
  } else if (s.rib_weld > t_R) {
    s.rib_weld = t_R;
  }
  if (g_ec3_edition == 1) {
    if (b_R > kRibWidthGiven) {
      double theta = std::atan2(l_R, b_R);
      if (theta < kRibSlopeLow) {
        Check_Note(run, "%sDreieckrippe: Blechlänge/Blechbreite < %.2lf %s\n", g_oli_line_prefix, kRibRatioLow,
                   Verdict_Ec3_Condition_Mark());
        g_ec3_condition_note_pending = 1;
      } else if (theta > kRibSlopeHigh) {
        Check_Note(run, "%sDreieckrippe: Blechlänge/Blechbreite > %.1lf %s\n", g_oli_line_prefix, kRibRatioHigh,
                   Verdict_Ec3_Condition_Mark());
        g_ec3_condition_note_pending = 1;
      }
    }
    double fy_rib = rib.material.yield_strength;
    if (fy_rib > kTolerance) {
      double t_req = s.member.beam_profile.t_w * s.member.beam_profile.material.yield_strength / fy_rib;
      if (t_R < t_req - kRibThicknessTolerance) {
        Check_Note(run, "%sDreieckrippe: Blechdicke t╬\\R╬r = %.1lf mm < %.1lf mm %s\n", g_oli_line_prefix, t_R,
                   t_req, Verdict_Ec3_Condition_Mark());
        g_ec3_condition_note_pending = 1;
      }
    }
  }
  PlateRecord copy;
  Plate_Copy(&rib, &copy);
  if (copy.width < kGiven) copy.width = l_R;
  Validate_Plate(run, &copy, kPlateAll, "Dreieckrippen: ");
  Material_Copy(&copy.material, &rib.material);
}

void Part_Check_Separation_Layer(CheckRun* run, ConnectionModel* m, int side) {
  ConnectionSide& s = m->side[side];
  if (s.side_kind != SIDE_END_PLATE) return;
  const PlateRecord& ep = s.end_plate;
  s.bolt_e2 = std::min(s.bolt_e2, Joint_Bolt_E2_Most(m, side));
  if (s.separation_layer_mode <= LAYER_NONE) return;
  PlateRecord& layer = s.separation_layer;
  double t_p = ep.thickness;
  layer.thickness = std::min(layer.thickness, std::max(t_p, kLayerThicknessFloor));
  // Derived, never below 0: a plate narrower than its two edges is the
  // plate's error, named below, not a negative layer of the user's.
  layer.width = std::max(0.0, ep.width - 2.0 * s.separation_layer_edge);
  layer.length = std::max(0.0, ep.length - 2.0 * s.separation_layer_edge);
  if (layer.width > kLayerMaxSize)
    Check_Error(run, "Maximale Trennschichtgröße überschritten!",
                "%sDie maximale Trennschichtgröße 1200 x 1200 mm² ist überschritten %s\n", g_oli_line_prefix,
                Verdict_Failure_Mark());
  else if (layer.length > kLayerMaxSize)
    Check_Note(run,
               "%sDie maximale Trennschichtlänge von 1200 mm ist überschritten, Trennschicht muss mehrteilig "
               "eingebaut werden %s\n",
               g_oli_line_prefix, Verdict_Note_Mark());
  Material_Init(&layer.material);
  Validate_Plate(run, &layer, kPlateDimensions, "Trennschicht: ");
  layer.material.modulus = 0.0;
  s.separation_layer_gamma = kLayerGamma;
  if (layer.thickness > t_p + kTolerance)
    Check_Error(run, "Trennschichtdicke größer Stirnblechdicke!",
                "%sDie Trennschichtdicke ist größer als die Stirnblechdicke %s\n", g_oli_line_prefix,
                Verdict_Failure_Mark());
}

void Part_Check_Parts(CheckRun* run, ConnectionModel* m, int side) {
  ConnectionSide& s = m->side[side];
  bool end_plate = s.side_kind == SIDE_END_PLATE;
  bool angle = s.side_kind == SIDE_FLANGE_ANGLE;
  if (!end_plate && !angle) return;
  if (end_plate) Validate_Plate(run, &s.end_plate, kPlateAll, "Stirnblech: ");
  if (angle && Profile_Validate(&s.angle_profile, run->report, run->msgbox, "Winkelprofil: ")) Check_Failed(run);
  if (Fastener_Validate(&s.bolts, run->report, run->msgbox)) Check_Failed(run);
  if (angle && Fastener_Validate(&s.angle_bolts, run->report, run->msgbox)) Check_Failed(run);
  if (m->connection_type != JOINT_BEAM_SPLICE && s.flange_reinforcement_on)
    Validate_Plate(run, &s.flange_reinforcement, kPlateThicknessLengthMaterial, "Flanschverstärkung: ");
  bool fitted = s.bolts.fitted && s.bolts_thread_in_shear_plane;
  if (angle && !m->model_uniform_bolts && s.angle_bolts.fitted && s.angle_bolts_thread_in_shear_plane) fitted = true;
  if (fitted) Fitted_Bolt_Error(run);
}

void Part_Check_Overhang_Rows(CheckRun* run, ConnectionModel* m, int side) {
  const ConnectionSide& s = m->side[side];
  if (s.side_kind != SIDE_END_PLATE) return;
  int n = std::clamp(s.bolt_rows, 0, JOINT_MAX_ROWS);
  double e_o = s.bolt_e_top;
  double e_u = s.bolt_e_bottom;
  double h_po = s.end_plate_overhang_top;
  double h_pu = s.end_plate_overhang_bottom;
  if (e_o < h_po && n > 1 && e_o + s.row_pitch[0] <= h_po)
    Check_Error_Box_First(run, "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden !",
                          "%sEs kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden %s\n",
                          g_oli_line_prefix, Verdict_Failure_Mark());
  if (e_u < h_pu && n >= 2 && e_u + s.row_pitch[n - 2] <= h_pu)
    Check_Error(run, "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden !",
                "%sEs kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden %s\n",
                g_oli_line_prefix, Verdict_Failure_Mark());
}

void Part_Check_Strap_Bolts(CheckRun* run, ConnectionModel* m) {
  if (!(Is_Frame_Corner(m, 1) || Is_Frame_Corner(m, 2)) || !m->tension_strap_on) return;
  if (Fastener_Validate(&m->tension_strap_bolts, run->report, run->msgbox)) Check_Failed(run);
  if (m->tension_strap_bolts.fitted && m->tension_strap_shear_plane) Fitted_Bolt_Error(run);
}

void Part_Check_Intermediate_Stiffeners(CheckRun* run, ConnectionModel* m) {
  if (m->sides != SIDES_BOTH || !Has_Column(m)) return;
  const ConnectionSide& r = m->side[0];
  const ConnectionSide& l = m->side[1];
  if (!r.intermediate_stiffener_in_use || !l.intermediate_stiffener_in_use) return;
  double t_st = m->column.stiffener.thickness;
  double t_r = r.intermediate_stiffener_t <= kGiven ? t_st : r.intermediate_stiffener_t;
  double t_l = l.intermediate_stiffener_t <= kGiven ? t_st : l.intermediate_stiffener_t;
  double t = std::max(t_r, t_l);
  double level_r = r.intermediate_stiffener_distance - m->beam_level_offset + r.member.beam_profile.t_fo / 2.0;
  double level_l = l.intermediate_stiffener_distance + l.member.beam_profile.t_fo / 2.0;
  double l_r = r.intermediate_stiffener_length;
  double l_l = l.intermediate_stiffener_length;
  if (std::fabs(level_r - level_l) < t && (l_r < kGiven || l_l < kGiven || l_r + l_l > Web_Depth(m->column.profile)))
    Check_Error(run, "Zwischensteifen an Träger rechts und links liegen übereinander!",
                "%sZwischensteifen an Träger rechts und links liegen übereinander!\n", g_oli_line_prefix);
}

void Part_Check_Web_Plate_Length(CheckRun* run, ConnectionModel* m) {
  if (!Has_Column(m) || m->column.web_plate_count <= 0) return;
  double l_s = Joint_Web_Plate_Length(m, 0, 0, 0);
  double& length = m->column.web_plate.length;
  if (length >= kTolerance) {
    if (length < l_s) length = l_s;
  } else if (run->report && run->detail > 1) {
    // Information only, no finding.
    Oli_Write_Text(run->report, "%s(mittlere) Länge des Stegblechs l╬\\s╬r = %.1lf mm\n", g_oli_line_prefix, l_s);
  }
}
