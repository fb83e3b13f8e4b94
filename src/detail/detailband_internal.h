#pragma once
// Helpers the band's views share.

#include <cmath>

#include "core/constants.h"
#include "joint/jointdata.h"

namespace detailband {

using jc::kDegree;

// A length that can be drawn: finite and positive, else 0.
inline double Pos(double v) { return std::isfinite(v) && v > 0.0 ? v : 0.0; }

// cos of a member's inclination (degrees); 1 for a level member or a value
// that cannot be used.
inline double Cos_Incline(double alpha_deg) {
  const double c = std::cos(alpha_deg * kDegree);
  return std::isfinite(c) && std::fabs(alpha_deg) > 0.1 && c > 0.01 ? c : 1.0;
}

// The beam section the connection sees; the profile where the data check
// has not built it.
inline const ProfileRecord& Connection_Profile(const SideMemberBlock& b) {
  return b.connection_section.h > 0.001 ? b.connection_section : b.beam_profile;
}

// The leg of a fillet weld of throat a between a face and a plate at the
// angle pi/2 -+ alpha (radians): a / cos((pi/2 -+ alpha)/2), a·sqrt 2 at a
// right angle.
inline double Weld_Leg(double a, double alpha, int obtuse) {
  const double c = std::cos((M_PI / 2 + (obtuse ? alpha : -alpha)) / 2);
  return std::isfinite(c) && c > 0.05 ? Pos(a) / c : Pos(a) * std::sqrt(2.0);
}

// Horizontal variants, where the end plate is seen face-on.
inline bool Horizontal_Variant(const ConnectionModel& m) {
  return (m.connection_type == JOINT_FRAME_CORNER || m.connection_type == JOINT_T_JOINT) && m.corner_variant == 2;
}

// A bolt in plan: the washer circle only when washers lie on both sides.
void Plan_Bolt(const FastenerRecord& f, double x, double y);
// A filled, outlined rectangle of a part: black outline weight 2 (grey
// without fill).
void Plate_Rectangle(double x1, double y1, double x2, double y2, int fill, int pattern);
// A profile's section in the open block, its top middle at (x, y), outlined
// black.
void Section(const ProfileRecord& p, double x, double y, double u, int fill, int weight = 2);
// The haunch's tee of height h_v at the connection, its flange's lower face
// at y_bottom under the beam's middle x, in the accent colour.
void Haunch_Tee(const SideMemberBlock& b, double h_v, double x, double y_bottom, double u);

}  // namespace detailband
