// The front views of the full joint sketch: which sides get one, where it
// stands and how wide it is, the column strip, plates, welds, the beam
// section, bolts end-on by row choice, the names of the horizontal
// measures, the splice plates and their plans below the drawing; the model
// left byte for byte as it was; damaged values.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>

#include "../test_folder.h"
#include "../spawned_program.h"
#include "core/pixel_shapes.h"
#include "detail/sketch_front_internal.h"
#include "joint/jointfile.h"
#include "platform/platform_internal.h"
#include "sketch_front_fixture.h"

using fronttest::EndView;

namespace {

int R(double v) { return Px_Round(v); }

}  // namespace

// The shipped example fitted into (0, 0)-(880, 660): W = 860, H = 640, SC = 1.
TEST_F(SketchFront, TheExampleByHand) {
  JointData j = fronttest::Example();
  Sketch_Set_Mode(0, 0);
  ASSERT_EQ(Sketch(&j.model, 0, 0, 880, 660), 660);
  ASSERT_DOUBLE_EQ(Ext().SC, 1.0);
  ASSERT_DOUBLE_EQ(Ext().s0, 620);
  // b = max(150, 240, 180) = 240 wide, centred on x_m = 10 + 620 + 120 = 750.
  auto face = Filled(body, 630, 870);
  ASSERT_EQ(face.size(), 1u);
  EXPECT_EQ(face[0].x0, 630);
  EXPECT_EQ(face[0].x1, 870);
  // The column runs through (e'1 = 0): from the top margin to the bottom margin, no top edge.
  EXPECT_EQ(face[0].y0, 10);
  EXPECT_EQ(face[0].y1, 650);
  EXPECT_FALSE(Has_Line(630, 10, 870, 10));
  // The end plate 180 x 400 from y_r - 80 = 130.
  auto plates = Filled(lilac, 630, 870);
  ASSERT_FALSE(plates.empty());
  EXPECT_EQ(plates[0].x0, 660);
  EXPECT_EQ(plates[0].x1, 840);
  EXPECT_EQ(plates[0].y0, 130);
  EXPECT_EQ(plates[0].y1, 530);
  // g = (180 - 2 * 40) / 2 = 50 mm: columns at 700 and 800, rows 130 + 40, + 90, + 170.
  auto bolts = End_Views(630, 870);
  ASSERT_EQ(bolts.size(), 6u);
  const int xs[] = {700, 800}, ys[] = {170, 260, 430};
  // The fixture's M20 is of the HV set: its e, not the 32.95 of the normal set.
  const FastenerRecord& m20 = j.model.side[0].bolts;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(bolts[i].y, ys[i / 2]) << i;
    EXPECT_EQ(bolts[i].x, xs[i % 2]) << i;
    EXPECT_EQ(bolts[i].circle, R(18.5)) << "washer d_w 37";
    EXPECT_EQ(bolts[i].hexagon, R(0.5 * m20.across_corners));
  }
  EXPECT_EQ(bolts[1].x - bolts[0].x, 100) << "b_p - 2 e_2";
  // The shank hidden behind the head: a dashed circle of R(10).
  int dashed = 0;
  for (const PlatformDrawCall& c : Calls())
    if (c.name == "pxTkLn" && c.line_style == PX_LINE_DASHED && c.args[0] >= 690 && c.args[0] <= 710 &&
        c.args[1] >= 160 && c.args[1] <= 180)
      dashed = std::max(dashed, std::abs(c.args[1] - 170));
  EXPECT_EQ(dashed, 10);
  // "bp" measures 180 px, each "e2" 40 px, at fixed distances above y2.
  auto bp = Dims("bp");
  ASSERT_EQ(bp.size(), 1u);
  EXPECT_EQ(bp[0].x1 - bp[0].x0, 180);
  EXPECT_EQ(bp[0].y0, 660 - 15);
  auto e2 = Dims("e2");
  ASSERT_EQ(e2.size(), 2u);
  for (const Dim& d : e2) {
    EXPECT_EQ(std::abs(d.x1 - d.x0), 40);
    EXPECT_EQ(d.y0, 660 - 35);
  }
  EXPECT_TRUE(Dims("w2").empty());
}

// Full sketches written as pictures: the example, the V007-like splice with
// its plan, and every fixture in cells of 600 x 460.
TEST_F(SketchFront, Pictures) {
  JointData ex = fronttest::Example();
  Screen("900x700");
  Sketch_Set_Mode(0, 0);
  EXPECT_GT(Draw_Joint_Sketch(0, 0, 900, 700, 0, &ex.model), 0);
  ASSERT_EQ(Platform_Write_Png(Picture("jc-front-example.png").c_str()), 0);
  JointData v7 = fronttest::V007_Like();
  Screen("900x700");
  Sketch_Set_Mode(0, 2);
  EXPECT_GT(Draw_Joint_Sketch(0, 0, 900, 700, 0, &v7.model), 0);
  ASSERT_EQ(Platform_Write_Png(Picture("jc-front-v007.png").c_str()), 0);
  auto all = sketchtest::All_Fixtures();
  const int w = 600, h = 460, columns = 4;
  char size[32];
  std::snprintf(size, sizeof size, "%dx%d", columns * w, int((all.size() + columns - 1) / columns) * h);
  Screen(size);
  for (size_t i = 0; i < all.size(); ++i) {
    const int x = int(i % columns) * w, y = int(i / columns) * h;
    Px_Label(x + 4, y + 12, all[i].name.c_str(), 0, black, 0);
    for (ConnectionSide& s : all[i].joint.model.side)
      if (s.end_plate.length < 1) s.end_plate.length = 400;
    Sketch_Set_Mode(0, 2);
    EXPECT_GT(Draw_Joint_Sketch(x + 2, y + 16, x + w - 2, y + h - 2, 0, &all[i].joint.model), 0) << all[i].name;
  }
  ASSERT_EQ(Platform_Write_Png(Picture("jc-front-fixtures.png").c_str()), 0);
}

// Which sides get a front view: the elevation's conditions. The end plate's
// "bp" of a view stands 15 px above y2; the right view's right of its start,
// the left view's left of its end.
TEST_F(SketchFront, TheViewsOfTheDrawnSides) {
  struct Case {
    int mode, sides, filter;
    bool right, left;
  } cases[] = {
      {1, SIDES_BOTH, 2, false, false}, {1, SIDES_RIGHT, 0, false, false},
      {0, SIDES_RIGHT, 0, true, false}, {0, SIDES_RIGHT, 1, true, false}, {0, SIDES_RIGHT, 2, true, false},
      {0, SIDES_LEFT, 0, false, true},  {0, SIDES_LEFT, 1, false, true},  {0, SIDES_LEFT, 2, false, true},
      {0, SIDES_BOTH, 0, true, false},  {0, SIDES_BOTH, 1, false, true},  {0, SIDES_BOTH, 2, true, true},
  };
  for (const Case& c : cases) {
    JointData j = fronttest::Example();
    j.model.sides = c.sides;
    Sketch_Set_Mode(c.mode, c.filter);
    ASSERT_GT(Sketch(&j.model, 0, 0, 1800, 700), 0);
    bool right = false, left = false;
    for (const Dim& d : Dims("bp")) {
      EXPECT_EQ(d.y0, Ext().y2 - 15);
      if (Ext().s0 > 0 && d.x0 >= Right_Start()) right = true;
      if (Ext().d1 > 0 && d.x1 <= Left_End()) left = true;
    }
    EXPECT_EQ(right, c.right) << c.mode << " " << c.sides << " " << c.filter;
    EXPECT_EQ(left, c.left) << c.mode << " " << c.sides << " " << c.filter;
    EXPECT_EQ(int(Dims("bp").size()), int(c.right) + int(c.left));
    if (c.mode == 1) {
      EXPECT_TRUE(End_Views().empty());
    }
  }
}

// An end plate wider than beam and column makes the view exactly as wide.
TEST_F(SketchFront, AWideEndPlateSetsTheWidth) {
  JointData j = fronttest::Example();
  j.model.side[0].end_plate.width = 300;
  Sketch_Set_Mode(0, 0);
  ASSERT_GT(Sketch(&j.model, 0, 0, 1000, 700), 0);
  EXPECT_DOUBLE_EQ(Ext().W - Ext().s0, 300);
  const double SC = Ext().SC;
  const int x_m = Right_Start() + R(300 * (SC * 0.5));
  auto plates = Filled(lilac, Right_Start() - 1, 100000);
  ASSERT_FALSE(plates.empty());
  EXPECT_EQ(plates[0].x0, x_m - R(300 * SC / 2));
  EXPECT_EQ(plates[0].x1, x_m - R(300 * SC / 2) + R(SC * 300));
  EXPECT_EQ(plates[0].x0, Right_Start());
}

// The column strip of a column with a free end: e'1 above the first row.
TEST_F(SketchFront, TheColumnStripOfAFreeColumnEnd) {
  JointData j = fronttest::Example();
  ConnectionSide& s = j.model.side[0];
  s.column_end_distance = 150;
  s.end_plate_overhang_top = 20;
  s.bolt_e_top = 50;
  Sketch_Set_Mode(0, 0);
  ASSERT_GT(Sketch(&j.model, 0, 0, 900, 700), 0);
  const double SC = Ext().SC;
  const int y_r = Ext().y1 + 10 + R(SC * Ext().top[0]);
  auto face = Filled(body, Right_Start() - 1, 100000);
  ASSERT_EQ(face.size(), 1u);
  EXPECT_EQ(face[0].y0, y_r - R(150 * SC) + R(50 * SC) - R(20 * SC));
  EXPECT_EQ(face[0].y1, Ext().y2 - 10);
  EXPECT_TRUE(Has_Line(face[0].x0, face[0].y0, face[0].x1, face[0].y0)) << "the free end's edge";
}

// The head plate on a T-joint's column head: 0.1 mm counts as none.
TEST_F(SketchFront, AHeadPlateOfATenthIsNone) {
  for (double t : {0.1, 15.0}) {
    JointData j = sketchtest::Base(JOINT_T_JOINT, 1, SIDE_END_PLATE);
    j.model.side[0].end_plate.length = 400;
    j.model.tension_strap_t = t;
    j.model.tension_strap_b = 200;
    Sketch_Set_Mode(0, 0);
    ASSERT_GT(Sketch(&j.model, 0, 0, 900, 700), 0);
    const double SC = Ext().SC;
    const int y_r = Ext().y1 + 10 + R(SC * Ext().top[0]);
    int found = 0;
    for (const auto& r : Rects(flange))
      if (r[0] >= Right_Start() && r[3] == y_r - R(SC * 80)) ++found;
    EXPECT_EQ(found, t > 0.1 ? 1 : 0) << t;
  }
}

// Four bolts per row: which bolts a row shows by its count and choice, as
// the calculation counts them (choice 2: none, whatever the count).
TEST_F(SketchFront, RowsEndOnByTheirChoice) {
  struct Case {
    int rows, count, choice;
    std::vector<int> offsets;  // |x - x_m| of a row's bolts, mm at SC = 1
  } cases[] = {
      {3, 4, 0, {50, 50, 110, 110}}, {3, 4, 1, {50, 50, 110, 110}}, {3, 2, 0, {110, 110}},
      {3, 2, 1, {50, 50}},           {3, 2, 2, {}},                 {3, 4, 2, {}},
      {0, 4, 0, {}},
  };
  for (const Case& c : cases) {
    JointData j = fronttest::Example();
    ConnectionSide& s = j.model.side[0];
    s.end_plate.width = 300;  // g = (300 - 2 * 40 - 2 * 60) / 2 = 50 mm
    s.bolts_per_row = 4, s.bolt_w = 60, s.bolt_rows = c.rows;
    for (int i = 0; i < JOINT_MAX_ROWS; ++i) s.row_flag_a[i] = c.count, s.row_flag_b[i] = c.choice;
    Sketch_Set_Mode(0, 0);
    ASSERT_GT(Sketch(&j.model, 0, 0, 940, 660), 0);
    ASSERT_DOUBLE_EQ(Ext().SC, 1.0);
    const int x_m = Right_Start() + 150;
    auto bolts = End_Views(Right_Start(), 100000);
    ASSERT_EQ(bolts.size(), c.offsets.size() * c.rows) << c.count << " " << c.choice;
    std::vector<int> row;
    for (size_t i = 0; i < c.offsets.size(); ++i) row.push_back(std::abs(bolts[i].x - x_m));
    std::sort(row.begin(), row.end());
    EXPECT_EQ(row, c.offsets) << c.count << " " << c.choice;
  }
  // Only the row marked empty loses its bolts; the rows after it keep their places.
  JointData j = fronttest::Example();
  ConnectionSide& s = j.model.side[0];
  s.end_plate.width = 300, s.bolts_per_row = 4, s.bolt_w = 60;
  for (int i = 0; i < 3; ++i) s.row_flag_a[i] = 4, s.row_flag_b[i] = i == 1 ? 2 : 0;
  Sketch_Set_Mode(0, 0);
  ASSERT_GT(Sketch(&j.model, 0, 0, 940, 660), 0);
  auto bolts = End_Views(Right_Start(), 100000);
  ASSERT_EQ(bolts.size(), 8u);
  EXPECT_EQ(bolts[0].y, 170);
  EXPECT_EQ(bolts[4].y, 430);
}

// A record with 25 rows draws the 20 rows the arrays hold.
TEST_F(SketchFront, RowsBeyondTheArraysCountAsTwenty) {
  JointData j = fronttest::Example();
  ConnectionSide& s = j.model.side[0];
  s.bolt_rows = 25;
  for (double& p : s.row_pitch) p = 10;
  Sketch_Set_Mode(0, 0);
  ASSERT_GT(Sketch(&j.model, 0, 0, 880, 660), 0);
  EXPECT_EQ(End_Views(Right_Start(), 100000).size(), 40u);
  s.bolt_rows = -3;
  ASSERT_GT(Sketch(&j.model, 0, 0, 880, 660), 0);
  EXPECT_TRUE(End_Views(Right_Start(), 100000).empty());
}

// The thermal layer: dashed grey, not for 0.1 mm.
TEST_F(SketchFront, TheThermalLayer) {
  for (double t : {0.1, 5.0}) {
    JointData j = fronttest::Example();
    ConnectionSide& s = j.model.side[0];
    s.separation_layer_mode = LAYER_APPROVED_2016;
    s.separation_layer.thickness = t, s.separation_layer.width = 160, s.separation_layer.length = 360;
    s.separation_layer_edge = 20;
    Sketch_Set_Mode(0, 0);
    ASSERT_GT(Sketch(&j.model, 0, 0, 880, 660), 0);
    int dashed = 0;
    for (const PlatformDrawCall& c : Calls())
      if (c.name == "pxTkLn" && c.line_style == PX_LINE_DASHED && c.colour == grey130 && c.args[0] >= Right_Start())
        ++dashed;
    EXPECT_EQ(dashed, t > 0.1 ? 4 : 0) << t;
    if (t > 0.1) {
      EXPECT_TRUE(Has_Line(750 - 80, 150, 750 + 80, 150)) << "ü_e below the plate's top edge at 130";
      EXPECT_TRUE(Has_Line(750 - 80, 510, 750 + 80, 510));
    }
  }
}

// The flange welds of the example's end plate at SC = 1 (y_r 210, x_m 750):
// a level beam gives both heights R(a·√2); the strips' length is the
// narrower of flange and plate unless given.
TEST_F(SketchFront, FlangeWeldStrips) {
  struct Case {
    double a_top, a_bottom, length, h_po;
    std::vector<std::vector<int>> strips;  // x0, y0, x1, y1 of the lilac strips
  } cases[] = {
      // h1 = h2 = R(6·√2) = 9; under the flange from y_r + R(10.7) = 221; web face 4 + root 15.
      {6, 0, 0, 80, {{675, 201, 825, 210}, {675, 221, 731, 230}, {825, 221, 769, 230}}},
      {6, 0, 100, 80, {{700, 201, 800, 210}, {700, 221, 731, 230}, {800, 221, 769, 230}}},
      // A flush plate: nothing over the flange.
      {6, 0, 0, 0, {{675, 221, 731, 230}, {825, 221, 769, 230}}},
      // Not a fillet weld: a throat of 0.1 or as thick as the flange.
      {0.1, 0, 0, 80, {}},
      {10.7, 0, 0, 80, {}},
      // The bottom flange: under it while it fits the 20 mm overhang, and over it beside the web.
      {0, 6, 0, 80, {{675, 510, 825, 519}, {675, 490, 731, 499}, {825, 490, 769, 499}}},
  };
  for (const Case& c : cases) {
    JointData j = fronttest::Example();
    ConnectionSide& s = j.model.side[0];
    s.welds[WELD_TOP_FLANGE].throat = c.a_top;
    s.welds[WELD_BOTTOM_FLANGE].throat = c.a_bottom;
    s.welds[WELD_WEB].throat = 0;
    s.welds[WELD_TOP_FLANGE].length = s.welds[WELD_BOTTOM_FLANGE].length = c.length;
    s.end_plate_overhang_top = c.h_po;
    s.end_plate.length = 320 + c.h_po;
    Sketch_Set_Mode(0, 0);
    ASSERT_GT(Sketch(&j.model, 0, 0, 880, 660 - 80 + int(c.h_po)), 0);
    ASSERT_DOUBLE_EQ(Ext().SC, 1.0);
    const int shift = int(c.h_po) - 80;  // y_r moves with the overhang
    std::vector<std::vector<int>> got;
    const auto& calls = Calls();
    for (size_t i = 0; i + 1 < calls.size(); ++i) {
      const PlatformDrawCall& f = calls[i];
      if (f.name != "pxFill" || f.colour != lilac || f.args[0] != 4 || calls[i + 1].colour != grey130) continue;
      Box2 b = Bounds(Points_Of(f));
      if (b.x0 < Right_Start()) continue;
      got.push_back({f.args[1], f.args[2] - shift, f.args[5], f.args[6] - shift});
    }
    EXPECT_EQ(got, c.strips) << c.a_top << " " << c.a_bottom << " " << c.length << " " << c.h_po;
  }
}

// The beam section: a rolled beam of a beam-to-column joint from its member
// profile, a welded one from the section at the joint.
TEST_F(SketchFront, RolledAndWeldedBeamSections) {
  for (int rolled : {1, 0}) {
    JointData j = fronttest::Example();
    SideMemberBlock& b = j.model.side[0].member;
    if (!rolled) {
      b.beam_profile.rolled = 0, b.beam_profile.a_o = b.beam_profile.a_u = 5;
      Profile_Validate(&b.beam_profile, nullptr, 0, "");
    }
    b.connection_section = sketchtest::I_Of(360, 8, 150, 12, 15);
    j.model.side[0].end_plate.length = 460;
    Sketch_Set_Mode(0, 0);
    ASSERT_GT(Sketch(&j.model, 0, 0, 880, 700), 0);
    int tallest = 0;
    for (const Box2& s : Filled(flange, Right_Start(), 100000)) tallest = std::max(tallest, s.y1 - s.y0);
    EXPECT_EQ(tallest, R(Ext().SC * (rolled ? 300 : 360))) << rolled;
  }
}

// Every fixture leaves the whole connection model byte for byte as it was,
// the diagonal corner whose section the view turns included.
TEST_F(SketchFront, TheModelStaysAsItWas) {
  auto all = sketchtest::All_Fixtures();
  all.push_back({"example", fronttest::Example()});
  all.push_back({"v007", fronttest::V007_Like()});
  for (auto& fx : all) {
    ConnectionModel& m = fx.joint.model;
    if (fx.name == "corner-3-end-plate") m.side[0].member.connection_section = m.side[0].member.beam_profile;
    const std::unique_ptr<ConnectionModel> before(new ConnectionModel(m));
    const ProfileRecord section = m.side[0].member.connection_section;
    Sketch_Set_Mode(0, 2);
    ASSERT_GT(Sketch(&m, 0, 0, 900, 700), 0) << fx.name;
    EXPECT_EQ(std::memcmp(before.get(), &m, sizeof m), 0) << fx.name;
    const ProfileRecord& after = m.side[0].member.connection_section;
    EXPECT_EQ(after.status, section.status) << fx.name;
    EXPECT_EQ(after.h, section.h) << fx.name;
    EXPECT_EQ(after.t_fo, section.t_fo) << fx.name;
    EXPECT_EQ(after.t_fu, section.t_fu) << fx.name;
    EXPECT_EQ(after.A, section.A) << fx.name;
    EXPECT_EQ(after.I_y, section.I_y) << fx.name;
    EXPECT_EQ(after.z_s, section.z_s) << fx.name;
  }
}

// The names of the horizontal measures, and the turned chain of a diagonal
// corner's end plate.
TEST_F(SketchFront, TheNamesOfTheView) {
  // The texts of the view; a diagonal corner's chain stands up to 70 px left
  // of it (the elevation's names stand further left).
  auto names = [&](int left_of_view = 0) {
    std::vector<std::string> out;
    for (const PlatformDrawCall& c : Calls())
      if (c.name == "pxText" && c.args[0] >= Right_Start() - left_of_view) out.push_back(c.text);
    std::sort(out.begin(), out.end());
    return out;
  };
  using Names = std::vector<std::string>;
  JointData j = fronttest::Example();
  Sketch_Set_Mode(0, 0);
  ASSERT_GT(Sketch(&j.model, 0, 0, 880, 660), 0);
  EXPECT_EQ(names(), (Names{"bp", "e2", "e2"}));
  j.model.side[0].bolts_per_row = 4;
  j.model.side[0].bolt_w = 30;
  ASSERT_GT(Sketch(&j.model, 0, 0, 880, 660), 0);
  EXPECT_EQ(names(), (Names{"bp", "e2", "e2", "w2", "w2"}));
  // The inner ticks R(SC·w_2) inside the outer ones.
  auto w2 = Dims("w2");
  ASSERT_EQ(w2.size(), 2u);
  EXPECT_EQ(w2[0].x1 - w2[0].x0, 30);
  EXPECT_EQ(w2[1].x0 - w2[1].x1, 30);
  // A diagonal corner with four rows: its plate's vertical chain.
  JointData v3 = sketchtest::Base(JOINT_FRAME_CORNER, 3, SIDE_END_PLATE);
  ConnectionSide& s = v3.model.side[0];
  s.member.diagonal_angle = 45;
  s.end_plate.length = 500;
  s.bolt_rows = 4, s.row_pitch[0] = 90, s.row_pitch[1] = 100, s.row_pitch[2] = 110;
  ASSERT_GT(Sketch(&v3.model, 0, 0, 900, 700), 0);
  EXPECT_EQ(names(70), (Names{"bp", "e2", "e2", "eo", "hpo", "hpu", "p1-2", "p2-3", "p3-4"}));
  s.bolt_rows = 1;
  ASSERT_GT(Sketch(&v3.model, 0, 0, 900, 700), 0);
  EXPECT_EQ(names(70), (Names{"bp", "e2", "e2", "eo", "hpo", "hpu"}));
  // A welded horizontal corner without haunch: the tension plate's width only.
  JointData v2 = sketchtest::Base(JOINT_FRAME_CORNER, 2, SIDE_WELDED);
  v2.model.tension_plate = sketchtest::Plate(15, 150, 0);
  ASSERT_GT(Sketch(&v2.model, 0, 0, 900, 700), 0);
  EXPECT_EQ(names(), (Names{"bz"}));
  // Cleats: the edge distances and the cleat's length below the lower cleat.
  JointData angles = sketchtest::Base(JOINT_BEAM_COLUMN, 1, SIDE_FLANGE_ANGLE);
  ASSERT_GT(Sketch(&angles.model, 0, 0, 900, 700), 0);
  EXPECT_EQ(names(), (Names{"ba", "e2", "e2"}));
}

// The diagonal corner's view: the section deeper by the mitre, the overhangs
// shifted by the plate's thickness along it.
TEST_F(SketchFront, TheDiagonalCornersTurnedSection) {
  JointData v3 = sketchtest::Base(JOINT_FRAME_CORNER, 3, SIDE_END_PLATE);
  ConnectionSide& s = v3.model.side[0];
  s.member.diagonal_angle = 45;
  s.end_plate.length = 600;
  Sketch_Set_Mode(0, 0);
  ASSERT_GT(Sketch(&v3.model, 0, 0, 900, 700), 0);
  const double SC = Ext().SC;
  // h / cos 45° = 424.26 mm; y_r below the top margin by h_po + t_p / tan 45° = 100.
  int tallest = 0, top = 0;
  for (const Box2& b : Filled(flange, Right_Start(), 100000))
    if (b.y1 - b.y0 > tallest) tallest = b.y1 - b.y0, top = b.y0;
  EXPECT_EQ(tallest, R(SC * 300 / std::cos(SK_PI / 4)));
  EXPECT_EQ(top, Ext().y1 + 10 + R(SC * 100));
  auto hpo = Dims("hpo");
  ASSERT_EQ(hpo.size(), 1u);
  EXPECT_EQ(hpo[0].y1 - hpo[0].y0, R(SC * 100));
  auto hpu = Dims("hpu");
  ASSERT_EQ(hpu.size(), 1u);
  EXPECT_EQ(hpu[0].y1 - hpu[0].y0, R(SC * 0)) << "20 - 20 / tan 45°";
}

// The head plate as tension strap: its bolts take the strap's own fastener,
// also where the model asks for one bolt throughout; "ez2" above each.
TEST_F(SketchFront, TheStrapBoltsTakeTheirOwnFastener) {
  JointData j = sketchtest::Base(JOINT_FRAME_CORNER, 1, SIDE_END_PLATE);
  ConnectionModel& m = j.model;
  m.side[0].end_plate.length = 400;
  m.tension_strap_t = 15, m.tension_strap_on = 1, m.tension_strap_l = 200;
  m.tension_strap_b = 200, m.tension_strap_e2 = 40;
  Fastener_Defaults(&m.tension_strap_bolts);
  m.tension_strap_bolts.size_index = FASTENER_SIZE_M12;
  m.tension_strap_bolts.hv_set = 0;
  ASSERT_EQ(Fastener_Validate(&m.tension_strap_bolts, nullptr, 0), 0);
  m.model_uniform_bolts = 1;
  Sketch_Set_Mode(0, 0);
  ASSERT_GT(Sketch(&m, 0, 0, 900, 700), 0);
  const double SC = Ext().SC;
  const int y_r = Ext().y1 + 10 + R(SC * Ext().top[0]);
  const int x_m = Right_Start() + R(240 * (SC * 0.5));
  std::vector<int> widths, centres;
  for (const Box2& b : Blocks(Right_Start(), 100000))
    if (b.y1 <= y_r - R(SC * 15)) widths.push_back(b.x1 - b.x0), centres.push_back((b.x0 + b.x1) / 2);
  ASSERT_EQ(widths.size(), 2u) << "one head per strap bolt";
  const int strap_head = 2 * R(0.5 * SC * m.tension_strap_bolts.across_corners);
  const int side_head = 2 * R(0.5 * SC * m.side[0].bolts.across_corners);
  ASSERT_NE(strap_head, side_head);
  for (int w : widths) EXPECT_EQ(w, strap_head);
  std::sort(centres.begin(), centres.end());
  EXPECT_EQ(centres[0], x_m - R(SC * 100) + R(SC * 40));
  EXPECT_EQ(centres[1], x_m + R(100 * SC) - R(SC * 40));
  auto ez2 = Dims("ez2");
  ASSERT_EQ(ez2.size(), 2u);
  for (const Dim& d : ez2) EXPECT_EQ(std::abs(d.x1 - d.x0), R(SC * 40));
}

namespace {

struct Plan {
  int x0, y0, x1, y1;
};

// The plans: the outer plates' fills in the plate colour below y2.
std::vector<Plan> Plans(const std::vector<Pts>& fills, int y2) {
  std::vector<Plan> out;
  for (const Pts& p : fills) {
    Box2 b = Bounds(p);
    if (b.y0 > y2 && p.size() == 4) out.push_back({b.x0, b.y0, b.x1, b.y1});
  }
  return out;
}

}  // namespace

// V007's plan: one plan with "= Untergurtlasche", 480·SC long and
// 2·R(SC·90) high, two bolts per row R(SC·40) from each long edge, the rows
// R(SC·50) and every R(SC·70) from each end.
TEST_F(SketchFront, TheV007Plan) {
  JointData j = fronttest::V007_Like();
  Sketch_Set_Mode(0, 2);
  const int result = Sketch(&j.model, 0, 0, 900, 700);
  const double SC = Ext().SC;
  const int y2 = Ext().y2;
  auto plans = Plans(Fills(lilac), y2);
  ASSERT_EQ(plans.size(), 2u) << "drawn in both sides' views, at one place";
  EXPECT_EQ(plans[0].x0, plans[1].x0);
  EXPECT_EQ(plans[0].y0, plans[1].y0);
  const Plan p = plans[0];
  EXPECT_EQ(p.y0, y2 + 30);
  EXPECT_EQ(p.y1 - p.y0, 2 * R(SC * 90));
  EXPECT_NEAR(p.x1 - p.x0, 480 * SC, 1.0);
  const int x_j = Ext().x1 + 10 + R(SC * Ext().x0);
  EXPECT_EQ(p.x0, x_j - R(SC * 240));
  EXPECT_EQ(result, p.y1 + 10 - Ext().y1);
  EXPECT_LE(p.y1 + 10, 700) << "inside the rectangle";
  auto labels = Labels();
  auto at = [&](const std::string& text) {
    for (auto& l : labels)
      if (l.first == text) return l.second;
    return std::pair<int, int>{-1, -1};
  };
  EXPECT_EQ(at("Obergurtlasche"), (std::pair<int, int>{10, y2 + 20}));
  EXPECT_EQ(at("= Untergurtlasche"), (std::pair<int, int>{90, y2 + 20}));
  EXPECT_EQ(at("Untergurtlasche").first, -1);
  // One side's bolts: 2 groups x 3 rows x 2.
  std::vector<EndView> bolts;
  for (const EndView& e : End_Views())
    if (e.y > y2 && e.y < p.y1) bolts.push_back(e);
  ASSERT_EQ(bolts.size(), 24u);
  std::vector<int> xs, ys;
  for (int i = 0; i < 12; ++i) xs.push_back(bolts[i].x), ys.push_back(bolts[i].y);
  const int yu = p.y0 + R(SC * 40), yl = p.y1 - R(SC * 40);
  const int xl = p.x0 + R(SC * 50), xr = p.x1 - R(SC * 50);
  std::vector<int> want_x = {xl, xl, xl + R(SC * 70), xl + R(SC * 70), xl + 2 * R(SC * 70), xl + 2 * R(SC * 70),
                             xr, xr, xr - R(SC * 70), xr - R(SC * 70), xr - 2 * R(SC * 70), xr - 2 * R(SC * 70)};
  EXPECT_EQ(xs, want_x);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(ys[i], i % 2 ? yl : yu) << i;
}

// The plans take their room in the fit: whichever of width and height
// governs, the last plan ends inside the rectangle and the result reaches
// 10 px below it.
TEST_F(SketchFront, ThePlansStayInsideTheRectangle) {
  struct Case {
    int width, height;
    bool two;
  } cases[] = {{900, 700, false}, {3000, 700, false}, {3000, 400, false}, {3000, 500, true}, {900, 700, true}};
  for (const Case& c : cases) {
    JointData j = fronttest::V007_Like();
    if (c.two) j.model.splice_bottom.outer_plate.width = 240;
    Sketch_Set_Mode(0, 2);
    const int result = Sketch(&j.model, 0, 0, c.width, c.height);
    auto plans = Plans(Fills(lilac), Ext().y2);
    ASSERT_FALSE(plans.empty());
    int bottom = 0;
    for (const Plan& p : plans) bottom = std::max(bottom, p.y1);
    EXPECT_EQ(result, bottom + 10) << c.width << "x" << c.height;
    EXPECT_LE(result, c.height) << c.width << "x" << c.height;
    if (c.width > 900) {
      EXPECT_GE(result, c.height - 3) << "the height governs: little room is lost";
    }
    // The plans stand on the sketch's background.
    auto bg = Rects(GetQVXColor(-21));
    ASSERT_EQ(bg.size(), 2u);
    EXPECT_EQ(bg[1][1], Ext().y2);
    EXPECT_GE(bg[1][3], bottom);
    if (c.width == 900) {
      EXPECT_LT(Ext().SC * (Ext().H + 180), c.height - 20 - 40) << "the width governs";
    }
  }
}

// Which plans and labels the flange records give.
TEST_F(SketchFront, PlansByTheFlangeRecords) {
  JointData j = fronttest::V007_Like();
  ConnectionModel& m = j.model;
  Sketch_Set_Mode(0, 0);
  // Only the bottom flange has plates.
  m.splice_top.outer_on = 0;
  ASSERT_GT(Sketch(&m, 0, 0, 900, 700), 0);
  int y2 = Ext().y2;
  auto labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].first, "Untergurtlasche");
  EXPECT_EQ(labels[0].second, (std::pair<int, int>{10, y2 + 20}));
  auto plans = Plans(Fills(lilac), y2);
  ASSERT_EQ(plans.size(), 1u);
  EXPECT_EQ(plans[0].y0, y2 + 30);
  // Different top and bottom plates: two plans, the second 30 px below the first.
  m.splice_top.outer_on = 1;
  m.splice_top.outer_plate.width = 200;
  const int result = Sketch(&m, 0, 0, 900, 700);
  y2 = Ext().y2;
  plans = Plans(Fills(lilac), y2);
  ASSERT_EQ(plans.size(), 2u);
  EXPECT_EQ(plans[1].y0, plans[0].y1 + 30);
  EXPECT_EQ(result, plans[1].y1 + 10);
  labels = Labels();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[1].first, "Untergurtlasche");
  EXPECT_EQ(labels[1].second, (std::pair<int, int>{10, plans[0].y1 + 20}));
  // Inner plates only: no plan, no label, the result is the elevation's.
  for (SplicePlateRecord* r : {&m.splice_top, &m.splice_bottom}) {
    r->outer_on = 0, r->inner_on = 1;
    r->inner_plate.thickness = 10, r->inner_plate.width = 70, r->inner_plate.length = 480;
  }
  const int inner = Sketch(&m, 0, 0, 900, 700);
  EXPECT_TRUE(Labels().empty());
  EXPECT_TRUE(Plans(Fills(lilac), Ext().y2).empty());
  EXPECT_EQ(inner, Ext().y2 - Ext().y1);
}

// The plan on its own: the beam ends dashed (one line for a gap of 0.1 mm
// or less), the inner plates' edges, four bolts per row for two per half.
TEST_F(SketchFront, OnePlan) {
  JointData j = fronttest::V007_Like();
  SplicePlateRecord r = j.model.splice_top;
  auto dashed = [&]() {
    int n = 0;
    for (const PlatformDrawCall& c : Calls())
      if (c.name == "pxTkLn" && c.line_style == PX_LINE_DASHED && c.colour == grey130) ++n;
    return n;
  };
  struct Case {
    double gap;
    int lines;
  } cases[] = {{0.1, 1}, {0.0, 1}, {10, 2}};
  for (const Case& c : cases) {
    Restart();
    int y = 100;
    Pix_Draw_Splice_Plate_Plan(500, &y, &r, 1.0, c.gap);
    EXPECT_EQ(y, 100 + 2 * 90);
    EXPECT_EQ(dashed(), c.lines) << c.gap;
  }
  // Two bolts per row half: four end views per row.
  for (SpliceBoltGroup* g : {&r.bolts_left, &r.bolts_right}) g->bolts_per_row = 2, g->p2 = 50;
  r.inner_on = 1, r.inner_plate.width = 70;
  Restart();
  int y = 100;
  Pix_Draw_Splice_Plate_Plan(500, &y, &r, 1.0, 10);
  auto bolts = End_Views();
  ASSERT_EQ(bolts.size(), 24u);
  EXPECT_EQ(bolts[0].x, bolts[3].x);
  EXPECT_EQ(bolts[0].y, 140);
  EXPECT_EQ(bolts[1].y, 240);
  EXPECT_EQ(bolts[2].y, 190);
  EXPECT_EQ(bolts[3].y, 190);
  EXPECT_TRUE(Has_Line(260, 170, 740, 170)) << "inner plates' edge R(70) below the top";
  EXPECT_TRUE(Has_Line(260, 210, 740, 210));
  // Nothing without the outer plate, record, position or scale.
  r.outer_on = 0;
  for (double s : {1.0, 0.0009}) {
    Restart();
    y = 100;
    Pix_Draw_Splice_Plate_Plan(500, &y, s < 0.001 ? &j.model.splice_top : &r, s, 10);
    EXPECT_EQ(y, 100);
    EXPECT_TRUE(Calls().empty());
  }
  Restart();
  Pix_Draw_Splice_Plate_Plan(500, nullptr, &j.model.splice_top, 1.0, 10);
  Pix_Draw_Splice_Plate_Plan(500, &y, nullptr, 1.0, 10);
  EXPECT_TRUE(Calls().empty());
}

// Lengths nobody should type, in every dimension the front views read: the
// sketch draws or refuses, nothing lands beyond a screen's scale, the model
// stays as it was.
TEST_F(SketchFront, LengthsNobodyShouldType) {
  const double values[] = {0, -1, std::nan(""), 1e9};
  auto all = sketchtest::All_Fixtures();
  all.push_back({"v007", fronttest::V007_Like()});
  for (double v : values)
    for (auto& fx : all) {
      ConnectionModel& m = fx.joint.model;
      for (ConnectionSide& s : m.side) {
        s.end_plate.width = s.end_plate.length = v;
        s.bolt_e2 = s.bolt_w = s.row_pitch[0] = s.row_pitch[1] = v;
        s.member.connection_section.h = s.member.beam_profile.b_fo = v;
        for (WeldGeometry& w : s.welds) w.throat = w.length = v;
        s.rib_plate.thickness = s.rib_plate.length = s.rib_weld = v;
        s.separation_layer.width = s.separation_layer.length = s.separation_layer_edge = v;
        s.angle_length = s.member.haunch_flange_b = s.member.haunch_web_t = s.member.diagonal_angle = v;
        s.bolts.across_corners = s.bolts.washer_diameter = v;
      }
      m.column.profile.b_fu = m.tension_strap_b = m.tension_strap_e2 = m.packing_plate.width = v;
      m.tension_plate.width = m.splice_gap = m.web_splice_offset = v;
      for (SplicePlateRecord* r : {&m.splice_top, &m.splice_web, &m.splice_bottom}) {
        r->outer_plate.width = r->outer_plate.length = r->inner_plate.width = r->filler_outer = v;
        r->bolts_left.e1 = r->bolts_left.p1 = r->bolts_right.e2 = r->bolts_right.p2 = v;
        r->bolts_left.rows = 1 << 30;
      }
      // The profile check may refresh the section values of a profile it
      // accepts: the profiles come in as a validation leaves them.
      for (ProfileRecord* p : {&m.column.profile, &m.side[0].member.beam_profile, &m.side[1].member.beam_profile,
                               &m.side[0].angle_profile, &m.side[1].angle_profile})
        Profile_Validate(p, nullptr, 0, "");
      const std::unique_ptr<ConnectionModel> before(new ConnectionModel(m));
      Sketch_Set_Mode(0, 2);
      const int r = Sketch(&m, 0, 0, 600, 500);
      EXPECT_GE(r, 0) << fx.name << " " << v;
      EXPECT_EQ(std::memcmp(before.get(), &m, sizeof m), 0) << fx.name << " " << v;
      for (const PlatformDrawCall& call : Calls())
        for (int a : call.args) ASSERT_LE(std::abs(a), 2000000) << fx.name << " " << v << " " << call.name;
    }
}

namespace {

int Sketch_Drawn_Sides(const ConnectionModel& m) { return m.sides == SIDES_BOTH ? 2 : 1; }

}  // namespace

// The example and two verification positions in full mode: V001's four rows
// end-on at 130, 90 and 90 mm pitches; V007's one plan.
TEST_F(SketchFront, VerificationPositions) {
  const std::string program = std::string(JC_BINARY_DIR) + "/tools/examplegen/examplegen";
  if (!std::filesystem::exists(program)) GTEST_SKIP() << "examplegen not built";
  const TestFolder own("front_verification");
  const std::filesystem::path folder = own.path;
  std::filesystem::create_directories(folder);
  SpawnedRun run = Run_Spawned({program, "--verification", folder.string()}, Environment_Without({}),
                               (folder / "out.txt").string(), (folder / "err.txt").string());
  ASSERT_EQ(run.status, 0) << run.err;
  Screen("1800x700");
  int x = 0;
  for (const char* name : {"B001", "V001", "V007"}) {
    const std::string path =
        name[0] == 'B' ? JC_SOURCE_DIR "/examples/B001_01.INP" : (folder / (std::string(name) + "_01.INP")).string();
    JointData j{};
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr) << path;
    // Read under the cover-plate program, whose connection types it keeps.
    setenv("JOINTCALC_APP", name[1] == '0' && name[3] == '7' ? "165" : "153", 1);
    Platform_Reset_Environment();
    const int read = Read_Joint_Data(f, &j);
    unsetenv("JOINTCALC_APP");
    Platform_Reset_Environment();
    std::fclose(f);
    ASSERT_EQ(read, JOINT_READ_OK) << path;
    const std::unique_ptr<JointData, void (*)(JointData*)> owned(&j, Free_Joint_Data);
    Px_Label(x + 4, 12, name, 0, black, 0);
    Platform_Draw_Calls_Record(1);
    Sketch_Set_Mode(0, 2);
    const int result = Draw_Joint_Sketch(x, 16, x + 595, 696, 0, &j.model);
    ASSERT_GT(result, 0) << name;
    const double SC = Ext().SC;
    if (std::string(name) == "V001") {
      std::vector<int> ys;
      for (const EndView& e : End_Views(Right_Start(), 100000)) ys.push_back(e.y);
      ASSERT_EQ(ys.size(), 8u);
      EXPECT_EQ(ys[2] - ys[0], R(SC * 130));
      EXPECT_EQ(ys[4] - ys[2], R(SC * 90));
      EXPECT_EQ(ys[6] - ys[4], R(SC * 90));
    }
    if (std::string(name) == "V007") {
      auto labels = Labels();
      bool note = false;
      for (auto& l : labels) note = note || l.first == "= Untergurtlasche";
      EXPECT_TRUE(note);
      int plans = 0;
      for (const Pts& p : Fills(lilac)) {
        Box2 b = Bounds(p);
        if (b.y0 > Ext().y2 && p.size() == 4) {
          ++plans;
          EXPECT_NEAR(b.x1 - b.x0, 480 * SC, 1.0);
          EXPECT_EQ(b.y1 - b.y0, 2 * R(SC * 90));
          EXPECT_EQ(result, b.y1 + 10 - 16);
        }
      }
      EXPECT_EQ(plans, Sketch_Drawn_Sides(j.model)) << "one plan, drawn in each side's view";
    }
    x += 600;
  }
  ASSERT_EQ(Platform_Write_Png(Picture("jc-front-positions.png").c_str()), 0);
}
