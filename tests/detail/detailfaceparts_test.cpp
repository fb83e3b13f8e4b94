// The face views' column stiffeners, bolted tension plate and haunch weld
// symbols, and a flat bar's web chains beside its splice section: each
// read back from the drawing's records within the face view.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "../render/olihtml_check.h"
#include "detail_records.h"
#include "joint/jointgeo.h"
#include "oli/oliutil.h"

namespace {

using detailrec::Lines_Of;
using detailrec::Near;
using drawtest::Count;

constexpr double kU = 100.0;  // 1:10

// The four-cornered fills in a colour slot lying right of x_min (paper
// cm): the face view's, not the elevation's; each as its box.
std::vector<drawtest::Box> Rectangles_Right_Of(const std::string& records, int slot, double x_min) {
  std::vector<drawtest::Box> out;
  for (const drawtest::Fill& f : detailrec::Quads_In(records, slot)) {
    drawtest::Box b;
    for (const drawtest::Point& p : f.points) b.Add(p.x, p.y);
    if (b.x0 > x_min - 0.001) out.push_back(b);
  }
  return out;
}

// The texts right of x_min (paper cm).
int Texts_Right_Of(const std::string& records, const std::string& text, double x_min) {
  int n = 0;
  for (const std::string& line : Lines_Of(records, text)) n += Record_Numbers(line)[0] > x_min;
  return n;
}

std::vector<detailrec::Dim> Dims_Right_Of(const std::string& records, const std::string& value, double x_min) {
  std::vector<detailrec::Dim> out;
  for (const detailrec::Dim& d : detailrec::Dims_Of(records, value))
    if (std::min(d.x1, d.x2) > x_min) out.push_back(d);
  return out;
}

class FacePartsTest : public detailrec::ElevationFixture {
 protected:
  // The example's column HE 240 B stiffened at both beam flanges with
  // plates 12 thick, their middles at the flanges' middles: 5.35 below
  // the beam's upper edge and 300 - 10.7 = 289.3 apart.
  void Stiffen(double a_w) {
    ColumnBlock& c = joint.model.column;
    c.stiffener_count = 1;
    c.stiffener.thickness = 12.0;
    c.stiffener_top_level = 5.35;
    c.stiffener_spacing = 289.3;
    c.stiffener_weld_web = a_w;
  }
  double Face_Left(int side = 0) { return Layout().side[side].face_left / kU; }
};

TEST_F(FacePartsTest, ColumnStiffenersBehindTheFlange) {
  struct Case {
    const char* what;
    int type, variant, count;
    double a_w;
    int stiffeners, symbols;
  } cases[] = {
      {"both stiffeners", JOINT_BEAM_COLUMN, 1, 1, 5.0, 2, 2},
      {"none", JOINT_BEAM_COLUMN, 1, 0, 5.0, 0, 0},
      {"web weld 0.1", JOINT_BEAM_COLUMN, 1, 1, 0.1, 2, 0},
      // A vertical corner has the column head above the beam: only the lower.
      {"vertical corner", JOINT_FRAME_CORNER, 1, 1, 5.0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    detailtest::Example_Joint(&joint);
    joint.model.connection_type = c.type, joint.model.corner_variant = c.variant;
    Stiffen(c.a_w);
    joint.model.column.stiffener_count = c.count;
    const std::string text = Elevation();
    const DetailSideGeometry g = Layout().side[0];
    const double left = Face_Left();
    // Each stiffener in two halves beside the 10 mm web, as far as the
    // 240 mm flange: 115 wide, 12 high, at its level.
    const std::vector<drawtest::Box> halves = Rectangles_Right_Of(text, 15, left);
    ASSERT_EQ(static_cast<int>(halves.size()), 2 * c.stiffeners);
    for (const drawtest::Box& b : halves) {
      EXPECT_NEAR(b.x1 - b.x0, 115.0 / kU, 1e-6);
      EXPECT_NEAR(b.y1 - b.y0, 12.0 / kU, 1e-6);
      const double mid = 0.5 * (b.y0 + b.y1) * kU;
      EXPECT_TRUE(Near(mid / kU, (g.y_t + 5.35) / kU) || Near(mid / kU, (g.y_t + 5.35 + 289.3) / kU)) << mid;
    }
    EXPECT_EQ(static_cast<int>(Dims_Right_Of(text, "12", left).size()), c.stiffeners);
    EXPECT_EQ(Texts_Right_Of(text, "a5", left), c.symbols);
  }
}

// A bolted tension plate on the beam's upper flange (15 × 200, two bolts
// at e_z2 = 35): its bolts through plate and flange in side view and the
// chain 35 | 130 | 35 below the view. The strap is b_z wide, as the
// calculation has it, whatever the head plate's width over the column.
TEST_F(FacePartsTest, TensionPlateBoltsInSideView) {
  for (int strap : {1, 0}) {
    SCOPED_TRACE(strap);
    detailtest::Example_Joint(&joint);
    ConnectionModel& m = joint.model;
    m.connection_type = JOINT_FRAME_CORNER, m.corner_variant = 1;
    m.tension_strap_on = strap;
    m.tension_strap_t = 15.0, m.tension_plate.width = 240.0, m.tension_strap_b = 200.0, m.tension_strap_e2 = 35.0;
    m.tension_strap_rows = 2, m.tension_strap_l = 300.0, m.tension_strap_e1 = 50.0, m.tension_strap_pitch[0] = 100.0;
    Fastener_Defaults(&m.tension_strap_bolts);
    const std::string text = Elevation();
    const DetailSideGeometry g = Layout().side[0];
    const double left = Face_Left();
    // The plate over the beam's upper edge, in the plate colour.
    int plates = 0;
    for (const drawtest::Box& b : Rectangles_Right_Of(text, 16, left))
      plates += Near(b.x1 - b.x0, 2.0) && Near(b.y1, g.y_t / kU) && Near(b.y0, (g.y_t - 15.0) / kU);
    EXPECT_EQ(plates, strap);
    const std::vector<detailrec::Dim> e2 = Dims_Right_Of(text, "35", left);
    const std::vector<detailrec::Dim> w = Dims_Right_Of(text, "130", left);
    EXPECT_EQ(static_cast<int>(e2.size()), 2 * strap);
    EXPECT_EQ(static_cast<int>(w.size()), strap);
    if (!strap) continue;
    // In line below the beam's flange width 150, across the plate's middle.
    EXPECT_NEAR(w[0].y1, w[0].y2, 1e-9);
    EXPECT_NEAR(0.5 * (w[0].x1 + w[0].x2), g.face_x / kU, 1e-3);
    const std::vector<detailrec::Dim> flange = Dims_Right_Of(text, "150", left);
    ASSERT_FALSE(flange.empty());
    EXPECT_NEAR(w[0].y1 - flange.back().y1, 0.6, 1e-6);
  }
}

// The strap's rows stand above the beam with their numbers and chain, and
// its chain across lies below the face view's others: the block's box holds
// them all, every dimension line with room for its text (0.3 cm). The end
// plate starts below the strap, as the data check puts it.
TEST_F(FacePartsTest, TheStrapsChainsStayInTheBlock) {
  detailtest::Example_Joint(&joint);
  ConnectionModel& m = joint.model;
  m.connection_type = JOINT_FRAME_CORNER, m.corner_variant = 1, m.tension_strap_on = 1;
  Side().end_plate_overhang_top = -8.6;
  m.tension_strap_t = 15.0, m.tension_strap_b = 150.0, m.tension_strap_e2 = 35.0;
  m.tension_strap_rows = 2, m.tension_strap_l = 300.0, m.tension_strap_e1 = 50.0, m.tension_strap_pitch[0] = 100.0;
  Fastener_Defaults(&m.tension_strap_bolts);
  RecordCapture doc;
  Draw_Joint_Detail_Drawing(&joint, 0, nullptr, 10.0, -1, doc.file, 1, 0);
  Oli_End_Text_Block(doc.file);
  const std::string text = doc.All();
  const detailrec::BlockBox box = detailrec::Box_Of(text);
  ASSERT_LT(box.top, box.bottom);
  const double top = box.top, bottom = box.bottom;
  int strap_chain = 0;
  for (const detailrec::Dim& d : detailrec::Dims(detailtest::Without_Views(text))) {
    EXPECT_GT(std::min(d.y1, d.y2), top + 0.3) << d.value;
    EXPECT_LT(std::max(d.y1, d.y2), bottom - 0.3) << d.value;
    strap_chain += d.value == "50" || d.value == "100" || d.value == "150";
  }
  EXPECT_GE(strap_chain, 3) << "e_z1, the pitch and the rest of l_z";
}

// An end plate over a haunched beam: the chain beside the beam gives the
// plate's projection above, the beam's depth, the haunch's height at the
// connection and the projection below it, which together are the plate's
// length beside them.
TEST_F(FacePartsTest, HaunchInTheChainBesideTheBeam) {
  detailtest::Example_Joint(&joint);
  ConnectionSide& s = Side();
  SideMemberBlock& b = s.member;
  b.haunch = 1, b.haunch_length = 600.0, b.haunch_angle = 20.0;
  b.haunch_web_t = 7.1, b.haunch_flange_b = 150.0, b.haunch_flange_t = 10.7;
  const double h_v = Haunch_Height_At_Connection(600.0, 0.0, 20.0, nullptr, 0);
  ASSERT_GT(h_v, 100.0);
  s.end_plate.length = 80.0 + 300.0 + h_v + 20.0;
  const std::string text = Elevation();
  std::vector<std::string> chain;
  for (const detailrec::Dim& d : detailrec::Dims(text))
    if (std::min(d.x1, d.x2) > Face_Left() && Near(d.x1, d.x2)) chain.push_back(d.value);
  const std::vector<std::string> want{"80", "300", detailrec::Dim_Value(h_v), "20", detailrec::Dim_Value(s.end_plate.length)};
  EXPECT_NE(detailrec::Joined(chain).find(detailrec::Joined(want)), std::string::npos) << detailrec::Joined(chain);
}

// A welded haunch (web 7.1 and flange 10.7, welds a_v = 4) under a welded
// side: its two weld symbols in the face view; none for a rolled haunch.
TEST_F(FacePartsTest, HaunchWeldSymbols) {
  for (int rolled : {0, 1}) {
    SCOPED_TRACE(rolled);
    detailtest::Example_Joint(&joint);
    ConnectionSide& s = joint.model.side[0];
    s.side_kind = SIDE_WELDED;
    s.welds[WELD_TOP_FLANGE].throat = s.welds[WELD_BOTTOM_FLANGE].throat = 6.0;
    s.welds[WELD_WEB].throat = 3.0;
    SideMemberBlock& b = s.member;
    b.haunch = 1, b.haunch_length = 600.0, b.haunch_angle = 20.0;
    b.haunch_web_t = 7.1, b.haunch_flange_b = 150.0, b.haunch_flange_t = 10.7, b.haunch_weld = 4.0;
    b.haunch_rolled = rolled;
    const std::string text = Elevation();
    EXPECT_EQ(Texts_Right_Of(text, "a4", Face_Left()), rolled ? 0 : 2);
  }
}

// A flat bar 20 × 300 spliced at its web alone, equal groups: the depth 300
// 2.4 cm right of the right edge, and 0.6 cm nearer the web bolts from the
// bar's top face: (300 - 190)/2 + e2, the pitches, the last edge distance.
TEST_F(FacePartsTest, FlatBarWebChainsInTheRightMargin) {
  detailtest::Cover_Splice(&joint);
  ConnectionModel& m = joint.model;
  m.splice_top.outer_on = m.splice_top.inner_on = 0;
  m.splice_bottom.outer_on = m.splice_bottom.inner_on = 0;
  for (ConnectionSide& s : m.side) {
    ProfileRecord& p = s.member.beam_profile;
    Profile_Init(&p);
    p.status = PROFILE_PARAMETRISED, p.type = PROFILE_FLAT, p.h = 300.0, p.t_w = 20.0, p.b_fo = p.b_fu = 20.0;
    Profile_Validate(&p, nullptr, 0, "");
  }
  SplicePlateRecord& web = m.splice_web;
  for (SpliceBoltGroup* gr : {&web.bolts_left, &web.bolts_right}) {
    gr->bolts_per_row = 3, gr->e2 = 35.0, gr->p2 = 60.0, gr->e2_far = 35.0;
  }
  web.outer_plate.width = 190.0;
  ASSERT_TRUE(Detail_Splice_Groups_Equal(&m));
  const std::string text = Elevation();
  const DetailLayout L = Layout();
  const std::vector<detailrec::Dim> depth = detailrec::Dims_Of(text, "300");
  // The right edge X: W, the gap 1.2 u and a splice's 0.6 u.
  const double X = L.W / kU + 1.2 + 0.6;
  int in_margin = 0;
  for (const detailrec::Dim& d : depth) in_margin += Near(d.x1, X + 2.4) && Near(d.x2, X + 2.4);
  EXPECT_EQ(in_margin, 1);
  std::vector<std::string> pattern;
  for (const detailrec::Dim& d : detailrec::Dims(text))
    if (Near(d.x1, X + 1.8) && Near(d.x2, X + 1.8)) pattern.push_back(d.value);
  // (300 - 190)/2 + 35 = 90; 60, 60; 35.
  EXPECT_EQ(detailrec::Joined(pattern), "90 60 60 35 ");
  // With the flange plates on, neither.
  detailtest::Cover_Splice(&joint);
  const std::string plated = Elevation();
  for (const detailrec::Dim& d : detailrec::Dims(plated)) EXPECT_FALSE(Near(d.x1, X + 2.4) && Near(d.x2, X + 2.4));
}

}  // namespace

namespace {

// The stiffened example, the corner with its bolted tension plate and the
// flat bar's splice on one page as the viewer shows it (jc-faceparts.OLI and
// .html in the temporary folder, to be looked at).
TEST_F(FacePartsTest, PartsOnTheRenderedPage) {
  const std::string path = Picture_File("jc-faceparts.OLI");
  FILE* doc = std::fopen(path.c_str(), "w");
  ASSERT_NE(doc, nullptr);
  Stiffen(5.0);
  Draw_Joint_Detail_Drawing(&joint, 0, nullptr, 10.0, -1, doc, 1, 0);
  detailtest::Example_Joint(&joint);
  ConnectionModel& m = joint.model;
  m.connection_type = JOINT_FRAME_CORNER, m.corner_variant = 1;
  m.tension_strap_on = 1, m.tension_strap_t = 15.0, m.tension_plate.width = 200.0, m.tension_strap_e2 = 35.0;
  m.tension_strap_rows = 2, m.tension_strap_l = 300.0, m.tension_strap_e1 = 50.0, m.tension_strap_pitch[0] = 100.0;
  Fastener_Defaults(&m.tension_strap_bolts);
  Draw_Joint_Detail_Drawing(&joint, 0, nullptr, 10.0, -1, doc, 1, 0);
  Oli_End_Text_Block(doc);
  std::fclose(doc);
  const std::string text = Oli_Read_File(path);
  drawtest::Expect_Sound(text, "page");
  const OliPage page = Oli_Page_From_File(path);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  EXPECT_EQ(static_cast<int>(Oli_Page_Graphics(page).size()), Count(text, "#SHOWGRAFIC"));
}

}  // namespace
