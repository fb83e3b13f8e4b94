#pragma once
// The detail drawing's tests: joints built from parametrised profiles (no
// library needed), a captured printout stream, and readers of what the
// drawing wrote. Record coordinates are paper centimetres.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../drawings/drawings_fixture.h"
#include "detail/detaildraw.h"
#include "detail/detailgeo.h"
#include "elements/fastener.h"
#include "joint/jointdata.h"
#include "sections/profcheck.h"

namespace detailtest {

inline void I_Profile(ProfileRecord* p, double h, double t_w, double b, double t_f, double r) {
  Profile_Init(p);
  p->status = PROFILE_PARAMETRISED;
  p->type = PROFILE_I;
  p->h = h, p->t_w = t_w, p->b_fo = p->b_fu = b, p->t_fo = p->t_fu = t_f;
  p->rolled = 1, p->r_o = p->r_u = r;
  Profile_Validate(p, nullptr, 0, "");
}

// The shipped example's side: IPE 300 on HE 240 B, end plate 20 x 180,
// 80 above and 20 below the beam, rows 40 below the plate top at 90 and
// 170, edge distance 40, M20.
inline void End_Plate_Side(ConnectionSide* s) {
  I_Profile(&s->member.beam_profile, 300.0, 7.1, 150.0, 10.7, 15.0);
  s->side_kind = SIDE_END_PLATE;
  s->end_plate.thickness = 20.0;
  s->end_plate.width = 180.0;
  s->end_plate_overhang_top = 80.0;
  s->end_plate_overhang_bottom = 20.0;
  s->bolts_per_row = 2;
  s->bolt_rows = 3;
  s->bolt_e_top = 40.0;
  s->row_pitch[0] = 90.0;
  s->row_pitch[1] = 170.0;
  s->bolt_e2 = 40.0;
  Fastener_Defaults(&s->bolts);
  Fastener_Defaults(&s->angle_bolts);
}

inline void Example_Joint(JointData* j) {
  *j = JointData{};
  ConnectionModel& m = j->model;
  m.connection_type = JOINT_BEAM_COLUMN;
  m.sides = SIDES_RIGHT;
  I_Profile(&m.column.profile, 240.0, 10.0, 240.0, 17.0, 21.0);
  End_Plate_Side(&m.side[0]);
  End_Plate_Side(&m.side[1]);
  j->uniform_bolts = 1;
}

// Flange angles L 150 x 90 x 12 (150 along the beam, 90 up the column),
// 200 long, gap 10, two rows at the beam flange 40 from the leg end at 60.
inline void Angle_Side(ConnectionSide* s) {
  s->side_kind = SIDE_FLANGE_ANGLE;
  ProfileRecord& a = s->angle_profile;
  Profile_Init(&a);
  a.status = PROFILE_PARAMETRISED;
  a.type = PROFILE_ANGLE;
  a.h = 150.0, a.t_w = 12.0, a.b_fo = 90.0, a.t_fo = 12.0, a.rolled = 1, a.r_o = 12.0;
  Profile_Validate(&a, nullptr, 0, "");
  s->angle_length = 200.0;
  s->angle_gap = 10.0;
  s->bolt_e2 = 50.0;
  s->bolt_e_top = 45.0;
  s->angle_rows = 2;
  s->angle_e = 40.0;
  s->angle_pitch = 60.0;
}

// A cover-plate splice of two IPE 300 with flange plates 20 x 180 x 480 and
// web plates 8 x 190 x 400; equal bolt groups.
inline void Cover_Splice(JointData* j) {
  Example_Joint(j);
  ConnectionModel& m = j->model;
  m.connection_type = JOINT_BEAM_SPLICE;
  m.sides = SIDES_BOTH;
  for (ConnectionSide& s : m.side) s.side_kind = SIDE_SPLICE_PLATES;
  for (SplicePlateRecord* p : {&m.splice_top, &m.splice_web, &m.splice_bottom}) {
    Splice_Set_Defaults(p, p == &m.splice_top ? SPLICE_TOP_FLANGE : p == &m.splice_web ? SPLICE_WEB
                                                                                         : SPLICE_BOTTOM_FLANGE);
    for (SpliceBoltGroup* g : {&p->bolts_left, &p->bolts_right}) Fastener_Defaults(&g->fastener);
  }
  m.splice_gap = 10.0;
}

// The printout up to the band of detail views that follows the drawing's
// block and its note line.
inline std::string Without_Views(std::string text) {
  const size_t block = text.find("#SHOWGRAFIC");
  const size_t end = block == std::string::npos ? block : text.find(" -1\n", block);
  const size_t band = end == std::string::npos ? end : text.find("#OLI_", end);
  if (band != std::string::npos) text.resize(band);
  return text;
}

}  // namespace detailtest

class DetailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Start_Printout_State();
    detailtest::Example_Joint(&joint);
  }
  void TearDown() override { Cad_Close_Export(); }
  // The drawing into a fresh capture; the records written, up to the
  // band of detail views after it unless with_views.
  std::string Draw(int view, double scale, int spf = 0, double* result = nullptr, bool with_views = false) {
    RecordCapture doc;
    const double r = Draw_Joint_Detail_Drawing(&joint, view, nullptr, scale, -1, doc.file, 1, spf);
    if (result) *result = r;
    Oli_End_Text_Block(doc.file);
    std::string text = doc.All();
    drawtest::Expect_Sound(text, "drawing");
    return with_views ? text : detailtest::Without_Views(text);
  }
  bool Has_Text(const std::string& records, const std::string& text) {
    for (const TextRecord& t : Text_Records(records))
      if (t.text == text) return true;
    return false;
  }
  JointData joint{};
};
