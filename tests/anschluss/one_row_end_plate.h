#pragma once
// The one-sided end plate of the checks with partial forces: an I-section
// (h 300, t_f 10.8, centroid at 150), the end plate 80 mm above the top
// flange and 20 mm below the bottom one, one tension row of two bolts 40 mm
// below its top edge, M_d 120 kNm.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"

inline void One_Row_End_Plate(JointData& joint, SideResults& s) {
  joint.model.side[0].bolts_per_row = 2;
  s.member.connection_section.h = 300.0;
  s.member.connection_section.t_fo = 10.8;
  s.member.connection_section.t_fu = 10.8;
  s.member.connection_section.z_s = 150.0;
  s.h_po = 80.0;
  s.h_pu = 20.0;
  s.e_o = 40.0;
  s.tension_rows = 1;
  s.tension_bolts_row[0] = 2;
  s.M_d = 120e6;
}
