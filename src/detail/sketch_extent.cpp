// The joint sketch's measure of the drawing in model millimetres: the values
// of each side, the heights above and below its reference level, its reach
// from the joint line, the front views, and the offsets of two-sided joints.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "detail/sketch_internal.h"
#include "joint/jointgeo.h"

namespace {

// Turns the joint model into the millimetre sizes from which the sketch is laid out.
// Sketch_Read_Side gathers one side's values into a SketchSide, Measure_Side turns those into
// heights, depth, reach and front-view width, and Sketch_Rule_Extents joins the measured sides
// into one SketchExtents. Later steps raise what earlier ones set, so the order inside
// Measure_Side counts. Besides its result, Sketch_Rule_Extents writes dn, and in the bracket view
// x1 and x2, back to the frame. The pixel positions that Sketch_Read_Side also fills in play no
// part in the measuring.
double Positive(double x) { return x > 0 ? x : 0; }

bool Profile_Present(const ProfileRecord& p) { return p.status != PROFILE_NONE && p.h > 0; }

bool Is_V2(const SketchFrame& f) { return f.fc == 2 || f.tj == 2; }
bool Is_V1(const SketchFrame& f) { return f.fc == 1 || f.tj == 1; }

// The intermediate plate of a welded side stands for the end plate where the
// connection uses one.
bool Uses_Packing(const SketchFrame& f, const ConnectionSide& s) {
  return s.side_kind == SIDE_WELDED && (f.m->connection_type == JOINT_BEAM_SPLICE || f.fc == 3) &&
         f.m->packing_plate.thickness > 0.1;
}

void Read_Plates(const SketchFrame& f, const ConnectionSide& s, SketchSide* sd) {
  const ConnectionModel& m = *f.m;
  sd->t_p = sd->l_p = sd->u_o = sd->u_u = 0;
  if (s.side_kind == SIDE_END_PLATE) {
    sd->t_p = s.end_plate.thickness, sd->l_p = s.end_plate.length;
    sd->u_o = s.end_plate_overhang_top, sd->u_u = s.end_plate_overhang_bottom;
  } else if (Uses_Packing(f, s)) {
    // t_p stays 0 for an intermediate plate; Up and Reach take half of packing_plate.thickness
    // from the model instead.
    sd->l_p = m.packing_plate.length;
    sd->u_o = m.packing_overhang_top, sd->u_u = m.packing_overhang_bottom;
  }
  sd->t_z = sd->a_z = sd->a_zs = 0;
  sd->t_k = (f.fc || f.tj) && m.tension_strap_t > 0.1 ? m.tension_strap_t : 0;
  int present = 0;
  PlateRecord plate{};
  double weld = 0;
  Joint_Get_Tension_Plate(&m, sd->k, 0, &present, nullptr, &weld, nullptr, &plate);
  if (present) sd->t_z = plate.thickness, sd->a_z = weld;
  // With a strap thickness set, a head plate or a strap replaces the tension plate, so its
  // thickness goes. With neither switched on the thickness stays and the next line clears the weld
  // alone.
  if (sd->t_k > 0.1 && (m.head_plate_effective || m.tension_strap_on)) sd->t_z = 0;
  if (sd->t_k > 0.1 && !m.head_plate_effective && !m.tension_strap_on) sd->a_z = 0;
  // Both variables are reused as outputs of the next call, so they are cleared to keep the first
  // call's answer from leaking into a_zs.
  present = 0, weld = 0;
  Joint_Get_Tension_Plate_For_Side(&m, sd->k, 0, &present, nullptr, &weld, nullptr, &plate);
  if (present) sd->a_zs = weld;
  present = 0;
  sd->web = PlateRecord{};
  Joint_Get_Web_Plate(&m, sd->k, 0, &present, 0.0, &sd->web, 0);
  sd->web_plate = f.column ? present : 0;
}

// Its angle within 0.01 degrees of the vertical, or a length or flange that is no number.
bool Haunch_Damaged(const SideMemberBlock& b) {
  const double a = b.haunch_angle;
  // The double fabs catches both signs: 89.995 and -89.995 each leave 0.005. So close to the
  // vertical, tan and 1/cos would swamp every height.
  return !std::isfinite(a) || std::fabs(std::fabs(a) - 90) <= 0.01 || !std::isfinite(b.haunch_length) ||
         !std::isfinite(b.haunch_flange_t);
}

}  // namespace

// Side 0 is the right one with dir 1, side 1 the left with dir -1. sd->s points into the model
// rather than copying it, so the model must outlive the side. The pixel positions x_j and y_r are
// meaningful once SC, x0 and top of the frame are final.
void Sketch_Read_Side(const SketchFrame& f, int k, SketchSide* sd) {
  *sd = SketchSide{};
  const ConnectionSide& s = f.m->side[k];
  const SideMemberBlock& b = s.member;
  sd->k = k, sd->dir = k == 0 ? 1 : -1, sd->kind = s.side_kind, sd->s = &s;
  const ProfileRecord& beam = b.beam_profile;
  const ProfileRecord& joint = Profile_Present(b.connection_section) ? b.connection_section : beam;
  sd->h_b = beam.h, sd->h_j = joint.h, sd->z_j = joint.z_s, sd->t_fob = joint.t_fo;
  sd->alpha_b = b.beam_inclined ? b.beam_angle * SK_DEGREE : 0;
  sd->sin_b = std::sin(sd->alpha_b), sd->cos_b = std::cos(sd->alpha_b), sd->tan_b = std::tan(sd->alpha_b);
  sd->haunch = b.haunch != 0;
  // Without a haunch alpha_v takes the beam's angle, so code using it simply follows the beam.
  sd->alpha_v = sd->haunch ? b.haunch_angle * SK_DEGREE : sd->alpha_b;
  sd->tan_v = std::tan(sd->alpha_v);
  // A zero sine means the haunch flange runs parallel to the beam and never meets it, so there is
  // nothing to draw.
  sd->haunch_drawn = sd->haunch && f.tj != 2 && std::cos(sd->alpha_v) != 0 && std::sin(sd->alpha_v - sd->alpha_b) != 0;
  sd->L_v = b.haunch_length;
  // This must come before h_v is worked out, because the height is computed from the repaired
  // angle and length. A finite L_v is kept even though the haunch is switched off.
  if (sd->haunch && Haunch_Damaged(b)) {
    // A haunch no screen can show is left out; the rest of the side is drawn.
    sd->haunch = sd->haunch_drawn = false;
    sd->alpha_v = sd->alpha_b, sd->tan_v = sd->tan_b;
    if (!std::isfinite(sd->L_v)) sd->L_v = 0;
  }
  sd->h_v = Haunch_Height_At_Connection(sd->L_v, sd->alpha_b / SK_DEGREE, sd->alpha_v / SK_DEGREE, nullptr);
  sd->a_o = s.welds[WELD_TOP_FLANGE].throat, sd->a_u = s.welds[WELD_BOTTOM_FLANGE].throat;
  sd->e1 = s.column_end_distance, sd->e_o = s.bolt_e_top;
  if (s.side_kind == SIDE_FLANGE_ANGLE) {
    sd->h_L = s.angle_profile.h, sd->b_L = s.angle_profile.b_fo;
    sd->b_a = s.angle_length, sd->g_a = s.angle_gap;
  }
  Read_Plates(f, s, sd);
  // On this variant the slope comes from beta, and dir turns its sign for the left side; elsewhere
  // it is the beam's own angle.
  sd->gamma = f.tj == 1 ? sd->dir * f.beta : sd->alpha_b;
  sd->alpha_d = b.diagonal_angle * SK_DEGREE;
  // The joint line in pixels, 10 in from the frame's edge. With x1 0, SC 0.5 and x0 400 it falls
  // at 210; the left side of a two-sided joint with a 200 column steps back 100 to 110.
  sd->x_j = f.x1 + 10 + Sk_R(f.SC * f.x0);
  if (k == 1 && f.m->sides == SIDES_BOTH && f.column) sd->x_j -= Sk_R(f.SC * f.h_c);
  sd->y_r = f.y1 + 10 + Sk_R(f.SC * f.top[k]);
  if (s.rib_on && (s.side_kind == SIDE_WELDED || s.side_kind == SIDE_END_PLATE))
    sd->rib_leg = std::max(s.rib_plate.width, s.rib_plate.length);
}

// The tension plate's offset of a welded side of a variant-1 corner.
double Sketch_Tension_Offset(const SketchFrame& f, const SketchSide& sd) {
  if (sd.kind != SIDE_WELDED || sd.t_z <= 0.1) return 0;
  // Dividing by the cosine gives the plate's thickness measured vertically: 12 at 30 degrees
  // yields -13.86. The result is negative because Up adds it to a height.
  if (f.fc == 1) return -sd.t_z / sd.cos_b;
  if (f.tj == 1) return -sd.t_z / std::cos(f.beta);
  return 0;
}

bool Sketch_Measured(const SketchFrame& f, int k) {
  return k == 0 ? f.m->sides != SIDES_LEFT : f.m->sides != SIDES_RIGHT;
}

// The filter matters for two-sided joints alone: 2 shows both sides, 0 or 1 just that side.
// Measuring goes by Sketch_Measured, so a hidden side still counts towards the extents.
bool Sketch_Drawn(const SketchFrame& f, int k) {
  if (!Sketch_Measured(f, k)) return false;
  return f.m->sides != SIDES_BOTH || f.filter == 2 || f.filter == k;
}

namespace {

// One side's sizes: up, depth and dn stack to its full height, r is its reach and share the part
// of it behind the joint line. g is the gap beside the front view and d that view's width.
struct SideMeasure {
  double up, depth, dn, r, share, w, g, d, D;
};

double Splice_Dz(const SketchFrame& f) {
  const ConnectionModel& m = *f.m;
  // Negative when the left beam's top lies above the right one's. With no axis offset and z_s of
  // 150 and 200 it is -50.
  return m.splice_axis_offset + m.side[0].member.beam_profile.z_s - m.side[1].member.beam_profile.z_s;
}

// The reference depth after its raises by welds, cleat, splice plates and ribs.
double Raised_Depth(const SketchFrame& f, const SketchSide& sd, double D) {
  const ConnectionModel& m = *f.m;
  if (sd.kind == SIDE_WELDED || sd.kind == SIDE_END_PLATE) D = std::max(D, SK_SQRT2 * std::max(sd.a_o, sd.a_u));
  if (sd.kind == SIDE_FLANGE_ANGLE) D = std::max(D, sd.h_L);
  if (sd.kind == SIDE_SPLICE_PLATES) {
    double half = std::max({m.splice_top.outer_plate.length, m.splice_web.outer_plate.length,
                            m.splice_bottom.outer_plate.length}) / 2;
    // Half of the longest outer plate with half as much again, so that beam shows past the plate:
    // a length of 400 gives 300.
    D = std::max(D, 1.5 * half);
  }
  return std::max(D, 1.5 * sd.rib_leg);
}

double Up_Start(const SketchFrame& f, const SketchSide& sd) {
  if (f.fc == 2 || f.fc == 3 || f.tj == 2) return 0;
  if (f.fc == 1) {
    if (sd.kind == SIDE_WELDED) return sd.t_z;
    double up = sd.kind == SIDE_END_PLATE ? sd.tan_b * sd.t_p : 0;
    return up + (sd.alpha_b < 0 ? std::fabs(sd.tan_b) * f.h_c : 0);
  }
  // A given end distance sets the height, less e_o for kinds that are not welded and never below
  // 0: 100 and 40 give 60. Without one, half the column depth is shown.
  if (f.column && sd.e1 > 0.001) return sd.kind == SIDE_WELDED ? sd.e1 : std::max(sd.e1 - sd.e_o, 0.0);
  return f.column ? f.h_c / 2 : 0;
}

// Additions come first, then lower bounds taken with max. A new additive term has to go before the
// bounds, or it would be stacked on top of a bound.
double Up(const SketchFrame& f, const SketchSide& sd) {
  const ConnectionModel& m = *f.m;
  double up = Up_Start(f, sd);
  if (!(f.fc == 2 || f.fc == 3 || f.tj == 2)) {
    if (sd.kind == SIDE_WELDED) up += (sd.u_o > 0.1 ? sd.u_o : 0) + Sketch_Tension_Offset(f, sd);
    if (sd.kind == SIDE_END_PLATE && sd.u_o > 0.1) up += sd.u_o;
    if (sd.kind == SIDE_FLANGE_ANGLE) up += sd.b_L;
    if (sd.kind == SIDE_SPLICE_PLATES && Splice_Dz(f) < 0 && !m.splice_top.outer_on) up += std::fabs(Splice_Dz(f));
  }
  if (f.fc == 3 && sd.u_o > 0) up += 0.7071 * sd.u_o;
  if (f.fc == 1 && sd.t_k > 0) {
    if (m.tension_strap_on) {
      up = std::max(up, sd.t_k + 30);
      // On a sloping beam the strap's end rises by its length times the sine, less the rise across
      // the column. A 600 strap at 10 degrees over a 200 column gives 104.2 - 35.3 = 68.9.
      if (sd.alpha_b != 0) up = std::max(up, sd.sin_b * m.tension_strap_l - sd.tan_b * f.h_c);
    } else {
      up = std::max(up, sd.t_k / sd.cos_b);
    }
  }
  if (f.tj == 1 && sd.t_k > 0)
    up = std::max(up, sd.t_k / std::cos(sd.gamma) + (sd.gamma < -0.01 ? std::fabs(std::tan(sd.gamma)) * f.h_c : 0));
  if (f.fc == 3) {
    double t = m.packing_plate.thickness > 0.1 ? m.packing_plate.thickness / 2 : sd.t_p;
    up = std::max(up, std::cos(sd.alpha_d) * t);
  }
  // The profile pointer may be null, so it is tested before its height is read.
  if (f.bracket && g_sketch.profile[sd.k]) up = std::max(up, g_sketch.profile[sd.k]->h);
  if (f.bracket) up = std::max(up, g_sketch.h[sd.k]);
  return up;
}

double Depth(const SketchFrame& f, const SketchSide& sd) {
  const ConnectionModel& m = *f.m;
  if (!f.splice_plates) return sd.h_j;
  // Only positive fillers deepen the section; negative ones are counted by Down.
  double c_t = Positive(m.splice_top.filler_outer), c_b = Positive(m.splice_bottom.filler_outer);
  // The left beam starts Splice_Dz below the right one's top. With heights 300 and 400, no fillers
  // and an offset of -50 the depth is max(300, 350) = 350, and the 50 above belongs to Up.
  return std::max(m.side[0].member.beam_profile.h, c_t + c_b + m.side[1].member.beam_profile.h + Splice_Dz(f));
}

// Returns the height below the section, and for a beam on the column head also adds the plate or
// flange beneath it to *depth. *depth must therefore already hold the result of Depth.
double Down(const SketchFrame& f, const SketchSide& sd, double D, double* depth) {
  const ConnectionModel& m = *f.m;
  // At least half the column depth is shown below. A steeper beam needs more: at 30 degrees and
  // 200 depth, 115.5 instead of 100.
  double dn = f.column ? std::max(sd.tan_b * f.h_c, f.h_c / 2) : 0;
  if (!Is_V2(f)) {
    if (sd.kind == SIDE_WELDED) dn += sd.u_u > 0 ? sd.u_u : SK_SQRT2 * sd.a_u;
    if (sd.kind == SIDE_END_PLATE && sd.u_u > 0) dn += sd.u_u;
    if (sd.kind == SIDE_FLANGE_ANGLE) dn += sd.b_L;
    if (sd.kind == SIDE_SPLICE_PLATES)
      dn += m.splice_top.outer_plate.thickness + m.splice_bottom.outer_plate.thickness +
            Positive(-m.splice_top.filler_outer) + Positive(-m.splice_bottom.filler_outer);
  } else {
    if (sd.kind == SIDE_END_PLATE) {
      *depth += sd.t_p / sd.cos_b;
      if (sd.u_o > 0) dn += sd.sin_b * sd.u_o;
    }
    if (sd.kind == SIDE_WELDED) *depth += f.t_fo / sd.cos_b;
    if (f.fc == 2 && !sd.haunch && !m.tension_strap_on && sd.alpha_b > 0) dn += sd.sin_b * D;
    dn = std::max(dn, sd.h_v + D / 8);
    if (f.fc == 2 && m.tension_strap_on) dn += m.tension_strap_l - sd.h_b;
  }
  const ColumnBlock& c = m.column;
  if (m.sides == SIDES_BOTH && f.filter != 2 && f.column && c.stiffener_count) {
    // The second stiffener's level, which for the left side is shifted by delta. The section depth
    // is taken off since it is counted already: 50 + 400 - 300 + 200 / 8 = 175.
    double lower = c.stiffener_top_level + c.stiffener_spacing - (sd.k == 1 ? f.delta : 0);
    dn = std::max(dn, lower - sd.h_j + D / 8);
  }
  return dn;
}

// Bounds of inclined beams outside the connections whose beam lies on the column head.
void Inclined_Bounds(const SketchFrame& f, const SketchSide& sd, double L_b, double* up, double* dn) {
  // From here on up and dn are only raised, never lowered.
  if (!sd.s->member.beam_inclined || Is_V2(f)) return;
  double E = sd.kind == SIDE_END_PLATE && Is_V1(f) ? std::fabs(sd.tan_b * sd.t_p) : 0;
  double e = 0;
  if (sd.kind == SIDE_WELDED) e = sd.u_u > 0.1 ? sd.u_u : SK_SQRT2 * sd.a_u;
  if (sd.kind == SIDE_END_PLATE) e = sd.u_u > 0.1 ? sd.u_u : 0;
  if (sd.kind == SIDE_FLANGE_ANGLE) e = sd.b_L;
  if (!sd.haunch && !f.bracket) {
    // The far end of the stub climbs by its length times the slope: 300 at 10 degrees gives 52.9.
    if (sd.alpha_b >= 0) *up = std::max(*up, L_b * sd.tan_b + E);
    else *dn = std::max(*dn, L_b * std::fabs(sd.tan_b) + E - e);
    return;
  }
  if (sd.alpha_b >= 0) {
    // The first term is zero or negative, the second grows with the slope, and a level beam gives
    // 0. With h_b 300, L_v 500 and 10 degrees it is -9.2 + 114.6 = 105.4, plus E.
    double b = (sd.cos_b - 1 / sd.cos_b) * sd.h_b + (sd.L_v + sd.h_b / 2) * sd.tan_b + E;
    const ProfileRecord* p = f.bracket ? g_sketch.profile[sd.k] : nullptr;
    if (p) b += Positive(sd.cos_b * p->h + (p->b_fo / 2 + g_sketch.a[sd.k] - sd.L_v) * sd.sin_b);
    *up = std::max(*up, b);
  } else {
    *dn = std::max(*dn, E - sd.L_v * sd.tan_v - (sd.h_b / 2) * sd.tan_b - e);
  }
}

void Rib_And_Web_Plate_Bounds(const SketchFrame& f, const SketchSide& sd, double D, double* up, double* depth,
                              double* dn) {
  const ConnectionSide& s = *sd.s;
  if (sd.rib_leg > 0) {
    // Position 1 is the top and 2 the bottom; other values mean both. A beam on the column head
    // has its rib below whatever the position says.
    bool top = s.rib_position == 1 && !Is_V2(f), bottom = s.rib_position == 2 || Is_V2(f);
    if (!top && !bottom) top = bottom = true;
    if (top) *up = std::max(*up, sd.rib_leg);
    if (bottom) *dn = std::max(*dn, sd.rib_leg);
  }
  double l_s = sd.web.length;
  if (!sd.web_plate) return;
  if (f.tj == 1) {
    *dn = std::max(*dn, D / 4 + l_s - *depth);
    return;
  }
  if (l_s <= sd.h_j) return;
  double a_s = f.m->column.web_plate_weld;
  // Half the plate with its weld, centred on the axis at z_j. For length 400, weld 5, plate
  // thickness 10, h_j 300 and z_j 150, e is 203.5, so 53.5 sticks out above and below.
  double e = (l_s + (a_s < sd.web.thickness - 0.001 ? SK_SQRT2 * a_s : 0)) / 2;
  *up = std::max(*up, e - sd.z_j);
  *dn = std::max(*dn, e + sd.z_j - sd.h_j);
}

// How far the side extends along the beam; D is the stub length the caller chose. *share stays 0
// except where the beam lies on the column head.
double Reach(const SketchFrame& f, const SketchSide& sd, double D, double* share) {
  const ConnectionModel& m = *f.m;
  *share = 0;
  double c = sd.cos_b;
  if (f.fc == 2) {
    double t_k = sd.t_k > 0.1 ? sd.t_k : 0;
    if (sd.kind == SIDE_END_PLATE) {
      double over = c * (sd.u_o + sd.u_u + t_k);
      if (sd.alpha_b <= 0) {
        *share = c * (sd.u_o + t_k);
        return D + over;
      }
      *share = (sd.t_p + sd.h_b) * sd.sin_b + c * (sd.u_o + t_k);
      return D + (sd.t_p + sd.h_b) * sd.sin_b + over + sd.sin_b * sd.t_p;
    }
    *share = c * t_k;
    return D + c * t_k + (sd.haunch_drawn ? sd.L_v : 0);
  }
  if (f.tj == 2) {
    if (sd.kind == SIDE_END_PLATE) {
      double p = sd.alpha_b > 0 ? sd.sin_b * sd.t_p : 0;
      *share = std::max(c * sd.u_o + p, D);
      // Each direction from the joint line gets at least D, so a large overhang widens just its
      // own end.
      return *share + std::max(c * sd.u_u + p, D);
    }
    *share = D;
    return 2 * D;
  }
  if (f.fc == 3) {
    double t = m.packing_plate.thickness > 0.1 ? m.packing_plate.thickness / 2 : sd.t_p;
    return D + (sd.u_o > 0 ? 0.7071 * sd.u_o : 0) + std::sin(sd.alpha_d) * t;
  }
  double element = 0;
  if (sd.kind == SIDE_WELDED || sd.kind == SIDE_END_PLATE) element = SK_SQRT2 * std::max(sd.a_o, sd.a_u);
  if (sd.kind == SIDE_FLANGE_ANGLE) element = sd.g_a;
  if (sd.kind == SIDE_SPLICE_PLATES) element = m.splice_gap / 2;
  double r = std::max(D, element);
  // This replaces r instead of raising it. In the bracket view D already equals L_v, so no part of
  // D is added.
  if (sd.haunch) r = (f.bracket ? 0 : D / 2) + sd.L_v + (sd.alpha_b < 0 ? std::fabs(sd.sin_b) * sd.h_b : 0);
  if (sd.kind == SIDE_END_PLATE) r += sd.t_p;
  if (m.connection_type == JOINT_BEAM_SPLICE) {
    // Two sides meet at the middle of the plate or layer, so each reach carries half of it.
    if (sd.kind == SIDE_WELDED && m.packing_plate.thickness > 0.1) r += m.packing_plate.thickness / 2;
    if (sd.kind == SIDE_END_PLATE && m.side[sd.k].separation_layer_mode != LAYER_NONE)
      r += m.side[sd.k].separation_layer.thickness / 2;
  }
  return r;
}

double Front_Width(const SketchFrame& f, const SketchSide& sd) {
  const ConnectionModel& m = *f.m;
  const ProfileRecord& beam = Profile_Present(sd.s->member.connection_section) ? sd.s->member.connection_section
                                                                               : sd.s->member.beam_profile;
  // The view must hold its widest part, so every later step can only widen d.
  double d = std::max(beam.b_fo, beam.b_fu);
  if (f.column) d = std::max({d, m.column.profile.b_fo, m.column.profile.b_fu});
  else d = std::max(d, m.side[0].end_plate.width);
  if (sd.kind == SIDE_END_PLATE) d = std::max(d, sd.s->end_plate.width);
  if (sd.kind == SIDE_FLANGE_ANGLE) d = std::max(d, sd.b_a);
  if (sd.kind == SIDE_WELDED && Uses_Packing(f, *sd.s)) d = std::max(d, m.packing_plate.width);
  if (sd.kind == SIDE_SPLICE_PLATES) {
    const ProfileRecord& left = m.side[1].member.beam_profile;
    double w = 2 * (m.splice_web.outer_plate.thickness + m.splice_web.filler_outer) + beam.t_w;
    d = std::max({d, w, left.b_fo, left.b_fu});
  }
  return d;
}

// D: the column's depth, the beam's without a column, L_v in the bracket view.
double Reference_Depth(const SketchFrame& f, const SketchSide& sd) {
  const ConnectionModel& m = *f.m;
  double D = f.column ? f.h_c : sd.h_b;
  if (f.splice_plates) D = std::max(m.side[0].member.beam_profile.h, m.side[1].member.beam_profile.h);
  if (f.bracket) D = sd.L_v;
  return D;
}

double Stub_Length(const SketchFrame& f, const SketchSide& sd, double D) {
  double L_b = Raised_Depth(f, sd, D);
  // A T joint with haunches on both sides needs stub beyond the haunch, so its length comes on
  // top.
  if (f.tj == 2 && sd.haunch && sd.s->member.haunch_both_sides) L_b += sd.L_v;
  return L_b;
}

// An end-plate splice in the beam lies at L_p beyond the middle of the stub,
// its bolt heads beyond both plates, its plates reaching above the beam.
void Splice_In_Beam_Bounds(const SketchFrame& f, const SketchSide& sd, double L_b, SideMeasure* s) {
  const SideMemberBlock& b = sd.s->member;
  if (!(f.fc == 1 && sd.kind == SIDE_WELDED && b.end_plate_splice)) return;
  const FastenerRecord& bolt = sd.s->bolts;
  const double t_e = b.splice_end_plate.thickness;
  // Half the stub, the haunch, both plates, washer and bolt head: 150 + 400 + 40 + 4 + 12 = 606.
  s->r = std::max(s->r, L_b / 2 + sd.L_v + 2 * t_e + bolt.washer_thickness + 1.2 * bolt.head_height);
  s->up = std::max(s->up, b.splice_end_plate.length - s->depth);
}

// Depth runs before Down, which adds to it. Reach assigns s.r outright, so Splice_In_Beam_Bounds,
// which raises r and reads the final depth, has to follow it.
SideMeasure Measure_Side(const SketchFrame& f, const SketchSide& sd) {
  SideMeasure s{};
  const double D = Reference_Depth(f, sd);
  s.g = D / 2;
  s.D = D;
  const double L_b = Stub_Length(f, sd, D);
  s.up = Up(f, sd);
  s.depth = Depth(f, sd);
  s.dn = Down(f, sd, D, &s.depth);
  Inclined_Bounds(f, sd, L_b, &s.up, &s.dn);
  Rib_And_Web_Plate_Bounds(f, sd, D, &s.up, &s.depth, &s.dn);
  if (f.fc == 3) {
    s.depth += 0.7071 * Positive(sd.u_u);
    // The slanting plate must fit the total height: a length of 700 with 60 above and 500 of depth
    // needs 140 below.
    s.dn = std::max(s.dn, sd.l_p - s.up - s.depth);
  }
  s.r = Reach(f, sd, Is_V2(f) || f.fc == 3 ? L_b : Raised_Depth(f, sd, D), &s.share);
  Splice_In_Beam_Bounds(f, sd, L_b, &s);
  s.d = Front_Width(f, sd);
  return s;
}

bool Finite(std::initializer_list<double> v) {
  for (double x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

// Every value of the side, the column and the joint the passes scale.
bool Values_Finite(const SketchFrame& f, const SketchSide& sd) {
  // Inputs are checked before measuring because std::max can silently drop a NaN, which would then
  // surface only in the drawing. A new value that the passes scale belongs in this list.
  const ConnectionModel& m = *f.m;
  const ColumnBlock& c = m.column;
  const ConnectionSide& s = *sd.s;
  return Finite({sd.h_b, sd.h_j, sd.z_j, sd.t_fob, sd.alpha_b, sd.alpha_v, sd.L_v, sd.h_v, sd.t_p, sd.l_p, sd.u_o,
                 sd.u_u, sd.a_o, sd.a_u, sd.e1, sd.e_o, sd.h_L, sd.b_L, sd.b_a, sd.g_a, sd.t_z, sd.a_z, sd.a_zs,
                 sd.t_k, sd.gamma, sd.alpha_d, sd.rib_leg, sd.web.thickness, sd.web.width, sd.web.length,
                 sd.haunch ? s.member.haunch_flange_t : 0.0, s.intermediate_stiffener_distance, s.intermediate_stiffener_length,
                 s.intermediate_stiffener_t, f.h_c, f.t_fo, f.t_fu, f.beta, f.delta, c.stiffener.thickness,
                 c.stiffener.length, c.stiffener_weld_flange, c.stiffener_top_level, c.stiffener_spacing,
                 c.extra_stiffener_level_1, c.extra_stiffener_level_2, c.diagonal_stiffener.thickness,
                 c.diagonal_weld_flange, c.diagonal_angle, c.web_plate_weld, m.packing_plate.thickness,
                 m.tension_strap_l, m.tension_plate_weld_flange});
}

}  // namespace

double Sketch_Stub_Length(const SketchFrame& f, const SketchSide& sd) {
  return Stub_Length(f, sd, Reference_Depth(f, sd));
}

// Returns false as soon as a value is not finite; the extents may then be partly filled and must
// not be used.
bool Sketch_Rule_Extents(SketchFrame* f, SketchExtents* e) {
  const ConnectionModel& m = *f->m;
  *e = SketchExtents{};
  SideMeasure s[2]{};
  bool measured[2];
  for (int k = 0; k < 2; ++k) {
    measured[k] = Sketch_Measured(*f, k);
    if (!measured[k]) continue;
    SketchSide sd;
    Sketch_Read_Side(*f, k, &sd);
    if (!Values_Finite(*f, sd)) return false;
    s[k] = Measure_Side(*f, sd);
    if (!Finite({s[k].up, s[k].depth, s[k].dn, s[k].r, s[k].share, s[k].d, s[k].g})) return false;
    e->top[k] = s[k].up;
    f->dn[k] = s[k].dn;
    e->H = std::max(e->H, s[k].up + s[k].depth + s[k].dn);
  }
  bool left_only = !measured[0];
  if (f->column) {
    // The column counts once: reaches of 400 and 300 around a 200 column make 900.
    if (measured[0]) e->W += s[0].r + f->h_c;
    if (measured[1]) e->W += s[1].r + (left_only ? f->h_c : 0);
  } else {
    for (int k = 0; k < 2; ++k)
      if (measured[k]) e->W += 2 * s[k].r;
  }
  // The distance from the drawing's left edge to the right side's joint line: 300 + 200 = 500 in
  // that case.
  if (f->column) e->x0 = measured[1] ? s[1].r + (measured[0] ? f->h_c : 0) : f->h_c;
  else e->x0 = measured[1] ? s[1].r : s[0].r;
  // Where the beam lies on the column head part of its reach lies behind the joint line.
  if (measured[0]) e->x0 += s[0].share;
  if (measured[1]) e->x0 -= s[1].share;
  if (m.sides == SIDES_BOTH) {
    double top = std::max(e->top[0], e->top[1]);
    // Both sides share the larger top, then the lower one is moved down by delta: tops 80 and 50
    // with delta -30 become 110 and 80, and H grows by 30.
    e->top[0] = e->top[1] = top;
    if (f->delta < -0.01) e->top[0] -= f->delta;
    if (f->delta > 0.01) e->top[1] += f->delta;
    e->H += std::fabs(f->delta);
  }
  if (f->bracket && m.connection_type == JOINT_BEAM_COLUMN) {
    // The frame itself is narrowed by 20 pixels, so each further call on the same frame narrows it
    // again.
    if (measured[0] && m.side[0].side_kind == SIDE_END_PLATE) f->x2 -= 20;
    if (measured[1] && m.side[1].side_kind == SIDE_END_PLATE) f->x1 += 20;
  }
  if (f->mode == 0) {
    if (measured[0] && !(m.sides == SIDES_BOTH && f->filter == 1)) {
      e->W += s[0].g + s[0].d;
      e->s0 = s[0].d;  // made the start once the width is final
    }
    if (m.sides == SIDES_LEFT || (m.sides == SIDES_BOTH && (f->filter == 1 || f->filter == 2))) {
      e->d1 = s[1].d;
      e->W += s[1].d + s[1].g;
      // The left front view stands before the elevation and pushes the joint line right by its
      // width and gap.
      e->x0 += s[1].d + s[1].g;
    }
    // Until here s0 holds the right view's width. Subtracting it from the final W gives the start:
    // 1200 - 200 = 1000. It has to stay after the left view's addition to W.
    e->s0 = e->s0 > 0 ? e->W - e->s0 : 0;
  }
  return Finite({e->W, e->H, e->top[0], e->top[1], e->x0, e->s0, e->d1});
}

