// The plates at the joint line and the bolt rows of the joint sketch, read
// back from the side's log: the shipped example by hand, upright, mitre and
// horizontal rows, the straps, the welds of end plates and horizontal
// plates, the panel web plate, the thermal layer, damaged records, and the
// pictures (jc-sketch-plates-*.png under the temporary folder).
//
// Most cases draw at a fixed scale of 1 px/mm into a box at (300, 300): the
// right side's joint line is then x_j = 310 and its reference level y_r = 310.

#include <cmath>
#include <vector>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "core/pixel_shapes.h"
#include "detail/pixkit.h"
#include "detail/sketch_joint_plates.h"
#include "joint/jointfile.h"
#include "sketch_fixture.h"

using sketchtest::Base;
using sketchtest::Plate;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kX = 310, kY = 310;  // x_j and y_r at scale 1 in the box at (300, 300)

const SkpLog& Log(int k) { return *Sketch_Plate_Log(k); }

bool Has_Wedge(const SkpLog& l, int x, int y, int leg, double start, double sweep) {
  for (int i = 0; i < l.wedges; ++i) {
    const SkpWedge& w = l.wedge[i];
    if (w.x == x && w.y == y && w.leg == leg && std::fabs(w.start - start) < 1e-9 && std::fabs(w.sweep - sweep) < 1e-9)
      return true;
  }
  return false;
}

std::string Wedges_Text(const SkpLog& l) {
  std::string out;
  char buf[96];
  for (int i = 0; i < l.wedges; ++i) {
    const SkpWedge& w = l.wedge[i];
    std::snprintf(buf, sizeof buf, "(%d,%d,%d,%.4f,%.4f) ", w.x, w.y, w.leg, w.start, w.sweep);
    out += buf;
  }
  return out;
}

std::string Labels_Text(const SkpLog& l, int colour) {
  std::string out;
  for (int i = 0; i < l.labels; ++i)
    if (l.label[i].colour == colour) out += std::string(out.empty() ? "" : " ") + l.label[i].text;
  return out;
}

std::string Dimensions_Text(const SkpLog& l) {
  std::string out;
  for (int i = 0; i < l.dimensions; ++i) out += std::string(out.empty() ? "" : " ") + l.dimension[i].text;
  return out;
}

JointData Example() { return Base(JOINT_BEAM_COLUMN, 1, SIDE_END_PLATE); }

}  // namespace

class SketchPlates : public SketchTest {
 protected:
  // At 1 px/mm (or the scale given) in the box at (300, 300).
  void Fixed(ConnectionModel* m, double scale = 1.0) {
    // The log does not depend on the screen: a small one keeps the test fast.
    Screen("320x240");
    EXPECT_GT(Sketch(m, 300, 300, 1300, 1100, scale), 0);
  }
};

// The shipped example at SC = 1 in the fitted box (x_j = 250, y_r = 210):
// end plate 20 x 400 (80 above, 20 below the IPE 300), e_o 40, pitches 90
// and 170, M20 (head height 12.5 mm), a_f = 6 mm.
TEST_F(SketchPlates, TheShippedExampleByHand) {
  JointData j;
  const sketchtest::OwnedJoint owned = sketchtest::Read_Position(sketchtest::kExampleInput, &j);
  Screen("700x700");
  Sketch(&j.model, 0, 0, 520, 660);
  ASSERT_DOUBLE_EQ(Ext().SC, 1.0);
  const SkpLog& l = Log(0);
  ASSERT_GE(l.quads, 1);
  const SkpQuad& p = l.quad[0];
  EXPECT_EQ(p.x[0], 250);
  EXPECT_EQ(p.x[1], 270);
  EXPECT_EQ(p.y[0], 130);  // y_r - 80
  EXPECT_EQ(p.y[2], 530);  // + l_p 400
  ASSERT_EQ(l.bolts, 3);
  const int ys[3] = {170, 260, 430};  // 210 - 80 + 40, + 90, + 170
  for (int i = 0; i < 3; ++i) {
    const SkpBolt& b = l.bolt[i];
    EXPECT_EQ(b.y1, ys[i]);
    EXPECT_EQ(b.x1, 270) << "from the plate's outer face";
    EXPECT_EQ(b.dir, PIX_BOLT_HEAD_RIGHT);
    EXPECT_EQ(b.sizes[2], 13) << "head R(12.5)";
  }
  EXPECT_EQ(l.bolt[1].y1 - l.bolt[0].y1, 90);
  EXPECT_EQ(l.bolt[2].y1 - l.bolt[1].y1, 170);
  ASSERT_EQ(Labels_Text(l, g_screen_style.green), "1 2 3");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(l.label[i].x, 296) << "270 + 2 * 13";
  // L_o = 6 / cos 45 = 8.485 mm fits the 80 mm overhang: R(8.485) = 9.
  EXPECT_TRUE(Has_Wedge(l, 270, 210, 9, 0, kPi / 2)) << Wedges_Text(l);
  EXPECT_TRUE(Has_Wedge(l, 270, 221, 9, 3 * kPi / 2, kPi / 2)) << "inner, 210 + R(10.7)";
  // The user adds a fourth row 80 mm below the third and the area is drawn again.
  j.model.side[0].bolt_rows = 4;
  j.model.side[0].row_pitch[2] = 80;
  Sketch(&j.model, 0, 0, 520, 660);
  const double SC = Ext().SC;
  const SkpLog& again = Log(0);
  ASSERT_EQ(again.bolts, 4);
  EXPECT_EQ(again.bolt[3].y1 - again.bolt[2].y1, Px_Round(SC * 80));
  EXPECT_EQ(Labels_Text(again, g_screen_style.green), "1 2 3 4");
  EXPECT_EQ(again.label[3].y, again.bolt[3].y1);
}

// Upright rows of the example's side at 1 px/mm: first row at y_r - 80 + 40 =
// 270; the column flange 17 mm; the end plate's face x_j + 20.
TEST_F(SketchPlates, UprightRows) {
  struct Case {
    const char* what;
    int n;
    double t_fb;
    int choice2_row;  // 0 none
    int bolts, backings;
    const char* labels;
  } cases[] = {
      {"no rows", 0, 0, 0, 1, 0, "1"},
      {"one row", 1, 0, 0, 1, 0, "1"},
      {"twelve rows with backing plates", 12, 5, 0, 12, 12, "1 2 3 4 5 6 7 8 9"},
      {"25 rows count as 20", 25, 0, 0, 20, 0, "1 2 3 4 5 6 7 8 9"},
      {"negative rows", -3, 0, 0, 1, 0, "1"},
      {"row 2 without bolts, four bolts a row", 3, 5, 2, 2, 2, "1 2 3"},
  };
  for (const Case& c : cases) {
    JointData j = Example();
    ConnectionSide& s = j.model.side[0];
    s.bolt_rows = c.n;
    for (double& p : s.row_pitch) p = 30;
    if (c.t_fb > 0) s.flange_reinforcement_on = 1, s.flange_reinforcement = Plate(c.t_fb, 150, 60);
    if (c.choice2_row) s.bolts_per_row = 4, s.row_flag_b[c.choice2_row - 1] = 2;
    Fixed(&j.model);
    const SkpLog& l = Log(0);
    EXPECT_EQ(l.bolts, c.bolts) << c.what;
    EXPECT_EQ(l.backings, c.backings) << c.what;
    EXPECT_EQ(Labels_Text(l, g_screen_style.green), c.labels) << c.what;
    const int X_c = kX - 17, X_e = kX + 20;
    for (int i = 0; i < l.bolts; ++i) {
      const SkpBolt& b = l.bolt[i];
      EXPECT_EQ(b.x1, X_e) << c.what;
      EXPECT_EQ(b.x2, X_c - int(c.t_fb)) << c.what << ": the grip takes the backing plate";
    }
    for (int i = 0; i < l.backings; ++i) {
      const SkpBacking& b = l.backing[i];
      EXPECT_EQ(b.a, X_c);
      EXPECT_EQ(b.c, X_c - int(c.t_fb));
      EXPECT_EQ(b.d - b.b, 60) << "R(0.5 l_fb) above and below the axis";
    }
    if (c.choice2_row) {
      // Rows 1 and 3 keep their places: 270 and 270 + 2 * 30.
      EXPECT_EQ(l.bolt[0].y1, 270);
      EXPECT_EQ(l.bolt[1].y1, 330);
      EXPECT_EQ(l.label[1].y, 300) << "row 2's number stays";
    } else if (c.n >= 12) {
      EXPECT_EQ(l.bolt[l.bolts - 1].y1, 270 + 30 * (l.bolts - 1)) << c.what;
    } else {
      EXPECT_EQ(l.bolt[0].y1, 270) << c.what;
    }
  }
}

// Two-sided: the left side's rows mirror the right ones about the column
// (left joint line x_j - 240 = 70), the heads on the end plate and the
// numbers right-aligned.
TEST_F(SketchPlates, LeftRowsMirrorTheRightOnes) {
  JointData j = Example();
  j.model.sides = SIDES_BOTH;
  Sketch_Set_Mode(1, 2);
  Fixed(&j.model);
  const SkpLog &r = Log(0), &l = Log(1);
  ASSERT_EQ(r.bolts, 3);
  ASSERT_EQ(l.bolts, 3);
  const int x_l = kX - 240;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(l.bolt[i].y1, r.bolt[i].y1);
    EXPECT_EQ(l.bolt[i].dir, PIX_BOLT_HEAD_LEFT);
    EXPECT_EQ(r.bolt[i].x1 - kX, x_l - l.bolt[i].x2) << "outer faces";
    EXPECT_EQ(kX - r.bolt[i].x2, l.bolt[i].x1 - x_l) << "flange faces";
    EXPECT_EQ(l.label[i].align, 1);
    EXPECT_EQ(r.label[i].align, 0);
    EXPECT_EQ(l.label[i].x, x_l - 20 - 26);
    EXPECT_EQ(r.label[i].x, kX + 20 + 26);
  }
}

// An end-plate beam splice entered for its right side shows both beams, and
// so both end plates: the left one the mirror of the right about the joint
// line, with its welds mirrored.
TEST_F(SketchPlates, SpliceEnteredForTheRightShowsBothEndPlates) {
  JointData j = Base(JOINT_BEAM_SPLICE, 1, SIDE_END_PLATE);
  j.model.sides = SIDES_RIGHT;
  Fixed(&j.model);
  const SkpLog& l = Log(0);
  ASSERT_EQ(l.quads, 2);
  const SkpQuad &r = l.quad[0], &m = l.quad[1];
  const int x_j = r.x[0];
  EXPECT_EQ(r.x[1] - x_j, Px_Round(j.model.side[0].end_plate.thickness));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(m.x[i] - x_j, x_j - r.x[i]) << i;
    EXPECT_EQ(m.y[i], r.y[i]) << i;
  }
  ASSERT_EQ(l.wedges % 2, 0);
  const int n = l.wedges / 2;
  for (int i = 0; i < n; ++i) {
    const SkpWedge &a = l.wedge[i], &b = l.wedge[n + i];
    EXPECT_EQ(b.x - x_j, x_j - a.x) << i;
    EXPECT_EQ(b.y, a.y) << i;
    // The same triangle whichever of the two forms it is written in.
    const double a_lo = std::min(a.start, a.start + a.sweep), a_hi = std::max(a.start, a.start + a.sweep);
    const double b_lo = std::min(b.start, b.start + b.sweep), b_hi = std::max(b.start, b.start + b.sweep);
    EXPECT_NEAR(std::remainder(b_lo - (kPi - a_hi), 2 * kPi), 0.0, 1e-9) << i;
    EXPECT_NEAR(b_hi - b_lo, a_hi - a_lo, 1e-9) << i;
  }
}

// End-plate splice with a thermal layer between the plates: the layer centred
// on the joint line, starting e_l below the plate's top edge; the right
// plate and its bolts half the layer right of the joint line.
TEST_F(SketchPlates, ThermalLayer) {
  struct Case {
    double t;
    bool drawn;
    int X_e;
  } cases[] = {{20, true, kX + 10 + 20}, {0.1, false, kX + 20}, {0.11, true, kX + 20}};
  for (const Case& c : cases) {
    JointData j = Base(JOINT_BEAM_SPLICE, 1, SIDE_END_PLATE);
    j.model.sides = SIDES_RIGHT;
    ConnectionSide& s = j.model.side[0];
    s.separation_layer_mode = LAYER_APPROVED_2016;
    s.separation_layer = Plate(c.t, 150, 300);
    s.separation_layer_edge = 10;
    Fixed(&j.model);
    const SkpLog& l = Log(0);
    int layers = 0;
    for (int i = 0; i < l.quads; ++i) {
      const SkpQuad& q = l.quad[i];
      if (q.fill != g_screen_style.apricot_pale) continue;
      ++layers;
      EXPECT_EQ(q.y[0], kY - 80 + 10) << c.t;
      EXPECT_EQ(q.y[2] - q.y[0], 300) << c.t;
      EXPECT_EQ(q.x[0] + q.x[1], 2 * kX) << "centred on the joint line";
    }
    EXPECT_EQ(layers, c.drawn ? 1 : 0) << c.t;
    ASSERT_GE(l.bolts, 1);
    EXPECT_EQ(l.bolt[0].x1, c.X_e) << c.t;
    EXPECT_EQ(l.quad[0].x[0], c.X_e - 20) << "the plate beyond the layer";
  }
}

// The welds of an upright end plate (x_w = x_j + 20) at the top flange
// (10.7 mm; IPE 300), by overhang and throat.
TEST_F(SketchPlates, EndPlateTopWelds) {
  const double r = std::sqrt(0.5);
  struct Case {
    const char* what;
    double u_o, a_o;
    int count;  // wedges at the top flange
    int y, leg;
    double start, sweep;
  } cases[] = {
      {"flush: inside the flange", 0, 5, 2, kY, 5, 3 * kPi / 2, kPi / 2},
      {"10 below the top: on the plate's edge", -10, 5, 2, kY + 10, 5, kPi / 2, kPi / 2},
      {"20 below: no inner weld in a 10.7 flange", -20, 5, 1, kY + 20, 5, kPi / 2, kPi / 2},
      {"room above", 80, 5, 2, kY, Px_Round(5 / r), 0, kPi / 2},
      {"throat of the flange", 80, 10.7, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    JointData j = Example();
    ConnectionSide& s = j.model.side[0];
    s.end_plate_overhang_top = c.u_o;
    s.welds[WELD_TOP_FLANGE].throat = c.a_o;
    s.welds[WELD_BOTTOM_FLANGE].throat = 4;
    Fixed(&j.model);
    const SkpLog& l = Log(0);
    int top = 0;
    for (int i = 0; i < l.wedges; ++i) top += l.wedge[i].y < kY + 100;
    EXPECT_EQ(top, c.count) << c.what << " " << Wedges_Text(l);
    if (c.count) {
      EXPECT_TRUE(Has_Wedge(l, kX + 20, c.y, c.leg, c.start, c.sweep)) << c.what << " " << Wedges_Text(l);
    }
    if (c.count == 2) {
      EXPECT_TRUE(Has_Wedge(l, kX + 20, kY + 11, Px_Round(c.a_o / r), 3 * kPi / 2, kPi / 2)) << c.what;
    }
  }
  // A haunch steeper than 18 degrees: the bottom weld takes the form inside the
  // haunch flange, W(x_w, y_b, R(a_u), alpha_v, pi/2 - alpha_v).
  JointData j = Example();
  sketchtest::Haunch(&j.model.side[0], 25, 400);
  j.model.side[0].welds[WELD_BOTTOM_FLANGE].throat = 4;
  j.model.side[0].end_plate_overhang_bottom = 50;
  Fixed(&j.model);
  const double av = 25 * kPi / 180;
  EXPECT_TRUE(Has_Wedge(Log(0), kX + 20, kY + 300, 4, av, kPi / 2 - av)) << Wedges_Text(Log(0));
}

// Variant-3 mitre at 45 degrees: the rows turned perpendicular to the mitre
// with their numbers through pxRTxt(..., 18); the grip two plates and the
// backing plate.
TEST_F(SketchPlates, MitreRows) {
  struct Case {
    double t_fb;
    int grip;
  } cases[] = {{0, 40}, {0.1, 40}, {8, 48}};
  for (const Case& c : cases) {
    JointData j = Base(JOINT_FRAME_CORNER, 3, SIDE_END_PLATE);
    ConnectionSide& s = j.model.side[0];
    s.member.diagonal_angle = 45;
    if (c.t_fb > 0) s.flange_reinforcement_on = 1, s.flange_reinforcement = Plate(c.t_fb, 150, 60);
    Fixed(&j.model);
    const SkpLog& l = Log(0);
    ASSERT_EQ(l.bolts, 3);
    // X = 310 - (240 + R(80 c) - R(20 s)) + R(40 c) = 55; Y = 310 + 300 -
    // (240 + R(80 s) + R(20 c)) + R(40 s) = 327; then R(90 c) = 64 on.
    EXPECT_EQ(l.bolt[0].x1, 55);
    EXPECT_EQ(l.bolt[0].y1, 327);
    EXPECT_EQ(l.bolt[1].x1, 55 + 64);
    EXPECT_EQ(l.bolt[1].y1, 327 + 64);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(l.bolt[i].rotated);
      EXPECT_NEAR(l.bolt[i].angle, kPi / 4, 1e-12);
      EXPECT_EQ(l.bolt[i].c, c.grip) << c.t_fb;
      EXPECT_TRUE(l.label[i].rotated);
      EXPECT_EQ(l.label[i].align, 18);
    }
    EXPECT_EQ(l.backings, 0) << "no backing plate drawn on the mitre";
    EXPECT_EQ(Labels_Text(l, g_screen_style.green), "1 2 3");
    EXPECT_EQ(l.quads, 2) << "the two end plates";
    EXPECT_EQ(l.quad[0].edges, 4);
  }
  // The welded intermediate plate: two halves meeting without the line P3-P0.
  JointData j = Base(JOINT_FRAME_CORNER, 3, SIDE_WELDED);
  j.model.packing_plate = Plate(20, 200, 500);
  j.model.side[0].member.diagonal_angle = 45;
  Fixed(&j.model);
  const SkpLog& l = Log(0);
  ASSERT_EQ(l.quads, 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(l.quad[i].edges, 3);
  EXPECT_EQ(l.bolts, 0);
  // Each half is t/2 thick across the mitre: 10 * cos 45 = 7 px.
  EXPECT_EQ(std::abs(l.quad[0].y[1] - l.quad[0].y[0]), 7);
}

// The horizontal end plate of a variant-2 corner at a level beam: the rows
// step along the beam at one height, the numbers 12 R(SC) + R(SC k) +
// R(SC h_w) above the face under the head; a backing plate of 0.1 mm is
// not drawn but counts in the grip.
TEST_F(SketchPlates, HorizontalRows) {
  struct Case {
    double SC, t_fb;
    int backings, grip;
  } cases[] = {{2, 0, 0, 61}, {2, 0.1, 0, 62}, {1, 6, 3, 37}};
  for (const Case& c : cases) {
    JointData j = Base(JOINT_FRAME_CORNER, 2, SIDE_END_PLATE);
    ConnectionSide& s = j.model.side[0];
    if (c.t_fb > 0) s.flange_reinforcement_on = 1, s.flange_reinforcement = Plate(c.t_fb, 150, 60);
    Fixed(&j.model, c.SC);
    const SkpLog& l = Log(0);
    ASSERT_EQ(l.bolts, 3) << c.SC;
    EXPECT_EQ(l.backings, c.backings);
    const FastenerRecord& b = s.bolts;
    // X = x_j - (R(SC h_c) + R(SC h_po) - R(SC e_o)), Y on the bottom flange's
    // top face y_r + R(SC 300) - R(SC 10.7), less the backing plate.
    const int X = kX - Px_Round(c.SC * 240) - Px_Round(c.SC * 80) + Px_Round(c.SC * 40);
    const int Y = kY + Px_Round(c.SC * 300) - Px_Round(c.SC * 10.7) - (c.t_fb > 0.1 ? Px_Round(c.SC * c.t_fb) : 0);
    const int steps[3] = {0, Px_Round(c.SC * 90), Px_Round(c.SC * 90) + Px_Round(c.SC * 170)};
    std::vector<SkpLabel> numbers;
    for (int i = 0; i < l.labels; ++i)
      if (l.label[i].rotated) numbers.push_back(l.label[i]);
    ASSERT_EQ(numbers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(l.bolt[i].x1, X + steps[i]) << c.SC;
      EXPECT_EQ(l.bolt[i].y1, Y) << c.SC;
      EXPECT_EQ(l.bolt[i].c, c.grip) << c.SC << " " << c.t_fb;
      EXPECT_NEAR(l.bolt[i].angle, kPi / 2, 1e-12);
      EXPECT_EQ(numbers[i].x, l.bolt[i].x1);
      EXPECT_EQ(numbers[i].y, Y - 12 * Px_Round(c.SC) - Px_Round(c.SC * b.head_height) -
                                  Px_Round(c.SC * b.washer_thickness));
      EXPECT_EQ(numbers[i].align, 34);
    }
  }
}

// The head plate of a variant-2 corner as tension strap: its rows down the
// column with brown numbers 1 to 8 and the chain "ez,1", "pz,1-2", ...
TEST_F(SketchPlates, CornerTwoStrap) {
  struct Case {
    int n_z;
    double a_z;
    int strap_bolts;
    const char* numbers;
    const char* chain;
    int welds;
  } cases[] = {
      {10, 5, 10, "1 2 3 4 5 6 7 8", "ez,1 pz,1-2 pz,2-3 pz,3-4 pz,4-5 pz,5-6 pz,6-7 pz,7-8 pz,8-9 pz,9-10", 2},
      {1, 5, 1, "1", "ez,1", 2},
      {0, 5, 0, "", "", 2},
      {30, 5, 20, "1 2 3 4 5 6 7 8", nullptr, 2},
      {2, 15, 2, "1 2", "ez,1 pz,1-2", 0},
      {2, 0.1, 2, "1 2", "ez,1 pz,1-2", 0},
  };
  for (const Case& c : cases) {
    JointData j = Base(JOINT_FRAME_CORNER, 2, SIDE_END_PLATE);
    ConnectionModel& m = j.model;
    m.tension_strap_on = 1;
    m.tension_strap_t = 15;
    m.tension_strap_l = 500;
    m.tension_strap_e1 = 40;
    m.tension_strap_rows = c.n_z;
    for (double& p : m.tension_strap_pitch) p = 20;
    m.tension_plate_weld_flange = c.a_z;
    m.tension_plate = Plate(15, 150, 500);
    Fixed(&m);
    const SkpLog& l = Log(0);
    EXPECT_EQ(l.bolts - 3, c.strap_bolts) << c.n_z;
    EXPECT_EQ(Labels_Text(l, g_screen_style.brown), c.numbers) << c.n_z;
    if (c.chain) {
      EXPECT_EQ(Dimensions_Text(l), c.chain) << c.n_z;
    } else {
      EXPECT_EQ(l.dimensions, 20);
    }
    // The strap's welds at the column's far face, where the plate meets the
    // beam's bottom flange (x_j - 240).
    int welds = 0;
    for (int i = 0; i < l.wedges; ++i) welds += l.wedge[i].x == kX - 240 && l.wedge[i].y <= kY + 300;
    EXPECT_EQ(welds, c.welds) << "a_z " << c.a_z << " " << Wedges_Text(l);
    if (c.n_z >= 2) {
      const SkpBolt& first = l.bolt[3];
      EXPECT_EQ(first.x1, kX - 240 - 15) << "on the strap's outer face";
      EXPECT_NEAR(first.angle, kPi, 1e-12);
      EXPECT_EQ(l.bolt[4].y1, first.y1 - 20);
      EXPECT_EQ(l.dimension[0].y0, first.y1 + 40) << "from the plate's end";
    }
  }
}

// The head plate of a variant-1 corner as tension strap lies on the column
// head from the far flange's inner face (240 - 17 = 223 from the joint
// line) over l_z = 500: its free end 277 beyond the joint line, its rows
// e_z1 = 40 and another 80 back from there, the rest 380 to the far flange
// as the calculation takes it; the printed drawing has the same places.
TEST_F(SketchPlates, CornerOneStrapFromTheFarFlange) {
  JointData j = Base(JOINT_FRAME_CORNER, 1, SIDE_END_PLATE);
  ConnectionModel& m = j.model;
  m.tension_strap_on = 1, m.tension_strap_t = 15, m.tension_strap_l = 500, m.tension_strap_e1 = 40;
  m.tension_strap_rows = 2, m.tension_strap_pitch[0] = 80;
  Fixed(&m);
  const SkpLog& l = Log(0);
  ASSERT_EQ(l.bolts, 3 + 2);
  const int free_end = kX - 223 + 500;
  EXPECT_EQ(l.bolt[3].x1, free_end - 40);
  EXPECT_EQ(l.bolt[4].x1, free_end - 40 - 80);
  EXPECT_EQ(free_end - 40 - 80 - 380, kX - 223);
  EXPECT_EQ(Dimensions_Text(l), "ez,1 pz,1-2");
  EXPECT_EQ(l.dimension[0].x0, free_end) << "from the strap's free end";
}

// The horizontal plate's names and its joint-line weld without overhang:
// "oben" right-aligned 6 px outside the far face, "unten" 6 px beyond the
// joint line; h_p,u = 0 and a 5 mm fillet put the outside weld at N.
TEST_F(SketchPlates, HorizontalPlateNamesAndWelds) {
  JointData j = Base(JOINT_FRAME_CORNER, 2, SIDE_END_PLATE);
  ConnectionSide& s = j.model.side[0];
  s.end_plate_overhang_bottom = 0;
  s.welds[WELD_BOTTOM_FLANGE].throat = 5;
  s.welds[WELD_TOP_FLANGE].throat = 5;
  Fixed(&j.model);
  const SkpLog& l = Log(0);
  bool oben = false, unten = false;
  for (int i = 0; i < l.labels; ++i) {
    const SkpLabel& t = l.label[i];
    if (std::string(t.text) == "oben") oben = t.x == kX - 240 - 6 && t.align == 1 && t.kind == 1;
    if (std::string(t.text) == "unten") unten = t.x == kX + 6 && t.align == 0 && t.kind == 1;
  }
  EXPECT_TRUE(oben);
  EXPECT_TRUE(unten);
  // N = P1 = (x_j, y_r + 300 + 20).
  EXPECT_TRUE(Has_Wedge(l, kX, kY + 320, 5, kPi, kPi / 2)) << Wedges_Text(l);
}

// A symmetric two-sided T-joint of variant 2: the left plate's welds are the
// mirror image of the right ones about the column's centre line (start
// pi - s - w, the same sweep); with a haunch whose flange equals the throat
// neither side draws a triangle.
TEST_F(SketchPlates, TwoSidedHorizontalPlatesMirror) {
  for (bool haunch : {false, true}) {
    JointData j = Base(JOINT_T_JOINT, 2, SIDE_END_PLATE);
    ConnectionModel& m = j.model;
    m.sides = SIDES_BOTH;
    for (ConnectionSide& s : m.side) {
      s.welds[WELD_TOP_FLANGE].throat = 6;
      s.welds[WELD_BOTTOM_FLANGE].throat = 6;
      if (haunch) {
        sketchtest::Haunch(&s, 20, 100);
        s.member.haunch_flange_t = 6;
      }
    }
    Sketch_Set_Mode(1, 2);
    Fixed(&m);
    const SkpLog &r = Log(0), &l = Log(1);
    if (haunch) {
      EXPECT_EQ(r.wedges, 0) << Wedges_Text(r);
      EXPECT_EQ(l.wedges, 0) << Wedges_Text(l);
      continue;
    }
    ASSERT_EQ(r.wedges, 4) << Wedges_Text(r);
    ASSERT_EQ(l.wedges, r.wedges) << Wedges_Text(l);
    const int axis2 = 2 * kX - 240;  // twice the column's centre line
    for (int i = 0; i < r.wedges; ++i) {
      const SkpWedge& w = r.wedge[i];
      EXPECT_TRUE(Has_Wedge(l, axis2 - w.x, w.y, w.leg, kPi - w.start - w.sweep, w.sweep))
          << i << " right " << Wedges_Text(r) << " left " << Wedges_Text(l);
    }
  }
}

// The panel web plate of variant 2: in a T-joint at a level beam an
// axis-parallel rectangle l_wp x b_wp centred half way between the column
// flanges and d = r + t_f + d_w / 2 = 15 + 10.7 + 124.3 = 150 mm above the
// beam's bottom face; in a frame corner a plate too long for the panel ends
// on x_L unless the beam has web stiffeners.
TEST_F(SketchPlates, PanelWebPlate) {
  JointData j = Base(JOINT_T_JOINT, 2, SIDE_END_PLATE);
  SideMemberBlock& b = j.model.side[0].member;
  b.web_plate_count = 1;
  b.web_plate = Plate(8, 160, 120);
  b.web_plate_weld = 0;
  Fixed(&j.model);
  const SkpLog& l = Log(0);
  ASSERT_GE(l.quads, 2);
  const SkpQuad& q = l.quad[0];  // before the end plate
  EXPECT_EQ(q.fill, g_screen_style.lilac_grey);
  EXPECT_EQ(q.x[0], q.x[1]);
  EXPECT_EQ(q.y[0], q.y[3]);
  EXPECT_EQ(q.x[0] - q.x[3], 120);
  EXPECT_EQ(q.y[1] - q.y[0], 160);
  EXPECT_EQ((q.x[0] + q.x[3]) / 2, kX - 120);
  EXPECT_EQ((q.y[0] + q.y[1]) / 2, kY + 300 - 150);

  for (int stiffened : {0, 1}) {
    JointData c = Base(JOINT_FRAME_CORNER, 2, SIDE_END_PLATE);
    SideMemberBlock& cb = c.model.side[0].member;
    cb.web_plate_count = 1;
    cb.web_plate = Plate(8, 160, 600);
    cb.web_plate_weld = 0;
    cb.stiffener_count = stiffened;
    Fixed(&c.model);
    const SkpQuad& p = Log(0).quad[0];
    const int x_L = kX - 240 - 80;  // x_j - (R(h_c) + R(h_p,o) - R(t_z))
    EXPECT_EQ(p.x[0] - p.x[1], 600) << "the plate keeps its length";
    if (!stiffened) {
      EXPECT_EQ(p.x[1], x_L);
    } else {
      EXPECT_LT(p.x[1], x_L) << "web stiffeners leave the far edge where it is";
    }
  }
}

// Damaged records: row counts beyond the arrays, pitches and plates that are
// no number, negative or huge. Nothing is read beyond the arrays (the
// sanitizer build watches), nothing crashes, and the logs stay in bounds.
TEST_F(SketchPlates, DamagedRecords) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double values[] = {0, -20, nan, 1e9};
  const int kinds[][2] = {{JOINT_BEAM_COLUMN, 1}, {JOINT_FRAME_CORNER, 1}, {JOINT_FRAME_CORNER, 2},
                          {JOINT_FRAME_CORNER, 3}, {JOINT_T_JOINT, 2},     {JOINT_BEAM_SPLICE, 1}};
  for (auto [type, variant] : kinds) {
    for (double v : values) {
      JointData j = Base(type, variant, SIDE_END_PLATE);
      ConnectionModel& m = j.model;
      m.sides = SIDES_BOTH;
      m.tension_strap_on = 1, m.tension_strap_t = 15, m.tension_strap_rows = 30;
      for (ConnectionSide& s : m.side) {
        s.bolt_rows = 25;
        s.row_pitch[3] = v;
        s.end_plate.thickness = v;
        s.end_plate.length = v;
        s.flange_reinforcement_on = 1, s.flange_reinforcement = Plate(v, v, v);
        s.separation_layer_mode = 1, s.separation_layer = Plate(v, v, v);
        s.member.web_plate_count = 1, s.member.web_plate = Plate(v, v, v);
      }
      m.tension_strap_pitch[2] = v;
      Sketch_Set_Mode(1, 2);
      Screen("320x240");
      Draw_Joint_Sketch(0, 0, 590, 590, 0, &m);
      Draw_Joint_Sketch(0, 0, 590, 590, 1.0, &m);
      for (int k : {0, 1}) {
        EXPECT_LE(Log(k).bolts, SKP_MAX_BOLTS);
        EXPECT_LE(Log(k).labels, SKP_MAX_LABELS);
      }
    }
  }
}

// Pictures to look at: the example, V001 and V003 when the example
// generator is built, and fixtures of a variant-2 corner (horizontal plate,
// strap, panel plate), a variant-3 mitre, a variant-2 T-joint and an
// end-plate splice with a thermal layer.
TEST_F(SketchPlates, Pictures) {
  // The plate lengths the data check would derive: overhangs and depth.
  JointData corner2 = Base(JOINT_FRAME_CORNER, 2, SIDE_END_PLATE);
  {
    ConnectionModel& m = corner2.model;
    m.side[0].end_plate.length = 80 + 240 + 20;
    m.side[0].welds[WELD_BOTTOM_FLANGE].throat = m.side[0].welds[WELD_TOP_FLANGE].throat = 6;
    m.tension_strap_on = 1, m.tension_strap_t = 15, m.tension_strap_l = 450, m.tension_strap_e1 = 40;
    m.tension_strap_rows = 4;
    for (double& p : m.tension_strap_pitch) p = 90;
    m.tension_plate_weld_flange = 6;
    m.side[0].member.web_plate_count = 1;
    m.side[0].member.web_plate = Plate(8, 160, 200);
    m.side[0].member.web_plate_weld = 4;
  }
  JointData corner3 = Base(JOINT_FRAME_CORNER, 3, SIDE_END_PLATE);
  corner3.model.side[0].member.diagonal_angle = 45;
  corner3.model.side[0].end_plate.length = 400;
  corner3.model.side[0].welds[WELD_TOP_FLANGE].throat = 5;
  corner3.model.side[0].welds[WELD_BOTTOM_FLANGE].throat = 5;
  JointData t2 = Base(JOINT_T_JOINT, 2, SIDE_END_PLATE);
  t2.model.sides = SIDES_BOTH;
  for (ConnectionSide& s : t2.model.side) {
    s.welds[WELD_BOTTOM_FLANGE].throat = s.welds[WELD_TOP_FLANGE].throat = 6;
    s.end_plate.length = 340;
  }
  JointData splice = Base(JOINT_BEAM_SPLICE, 1, SIDE_END_PLATE);
  splice.model.sides = SIDES_BOTH;
  for (ConnectionSide& s : splice.model.side) {
    s.separation_layer_mode = LAYER_APPROVED_2016;
    s.separation_layer = Plate(12, 150, 360);
    s.separation_layer_edge = 10;
    s.end_plate.length = 400;
    s.flange_reinforcement_on = 1, s.flange_reinforcement = Plate(8, 150, 40);
  }
  JointData example = Example();
  example.model.side[0].welds[WELD_TOP_FLANGE].throat = 6;
  example.model.side[0].welds[WELD_BOTTOM_FLANGE].throat = 6;
  example.model.side[0].end_plate.length = 400;
  Screen("1500x560");
  struct Cell {
    const char* name;
    ConnectionModel* m;
  } cells[] = {{"example", &example.model}, {"corner-2-strap-web-plate", &corner2.model},
               {"corner-3-mitre", &corner3.model}, {"t-2-two-sided", &t2.model}, {"splice-layer", &splice.model}};
  int x = 0;
  for (const Cell& c : cells) {
    Px_Label(x + 4, 12, c.name, 0, black, 0);
    Sketch_Set_Mode(1, 2);
    EXPECT_GT(Draw_Joint_Sketch(x, 16, x + 296, 550, 0, c.m), 0) << c.name;
    x += 300;
  }
  ASSERT_EQ(Platform_Write_Png(Picture("jc-sketch-plates-fixtures.png").c_str()), 0);
  // Close-ups at a fixed scale.
  Screen("1400x900");
  Sketch_Set_Mode(1, 2);
  Draw_Joint_Sketch(300, 150, 1000, 880, 1.0, &corner2.model);
  ASSERT_EQ(Platform_Write_Png(Picture("jc-sketch-plates-corner2.png").c_str()), 0);
  Screen("1400x900");
  Draw_Joint_Sketch(600, 50, 1300, 880, 1.2, &corner3.model);
  ASSERT_EQ(Platform_Write_Png(Picture("jc-sketch-plates-corner3.png").c_str()), 0);
  Screen("800x800");
  Draw_Joint_Sketch(300, 50, 700, 750, 1.0, &splice.model);
  ASSERT_EQ(Platform_Write_Png(Picture("jc-sketch-plates-splice.png").c_str()), 0);
}

// The example and the verification positions V001 (extended plate, four
// rows) and V003 (two-sided) as the input page shows them.
TEST_F(SketchPlates, PositionPictures) {
  const auto files = sketchtest::Position_Files({"V001", "V003"}, "jc-sketch-plates-verification");
  Screen("1500x700");
  int x = 0;
  for (auto& [name, path] : files) {
    JointData j;
    const sketchtest::OwnedJoint owned = sketchtest::Read_Position(path, &j);
    Px_Label(x + 4, 12, name.c_str(), 0, black, 0);
    Sketch_Set_Mode(1, 2);
    EXPECT_GT(Draw_Joint_Sketch(x, 16, x + 490, 690, 0, &j.model), 0) << name;
    EXPECT_GE(Log(0).bolts + Log(1).bolts, 3) << name;
    x += 500;
  }
  ASSERT_EQ(Platform_Write_Png(Picture("jc-sketch-plates-positions.png").c_str()), 0);
}
