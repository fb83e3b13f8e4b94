// The beam ends of the joint sketch: haunch corners, the stub's web and
// flange strips read back from the screen, ribs, web stiffeners, the
// end-plate splice in the beam, the packings of a cover-plate splice, the
// left side as the mirror of the right, damaged records, and the pictures.
// Most cases draw at a given scale of 1 px/mm, so that the joint line lies at
// x1 + 10 and the reference level at y1 + 10 and every corner follows by hand.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "../test_folder.h"
#include "../spawned_program.h"
#include "core/pixel_shapes.h"
#include "detail/sketch_internal.h"
#include "joint/jointfile.h"
#include "sketch_fixture.h"

namespace fs = std::filesystem;
using sketchtest::I_Of;
using sketchtest::Plate;

namespace {

int R(double v) { return Px_Round(v); }

JointData Example() {
  JointData j;
  detailtest::Example_Joint(&j);
  return j;
}

JointData From_Fixture(const std::string& name) {
  for (auto& fx : sketchtest::All_Fixtures())
    if (fx.name == name) return fx.joint;
  ADD_FAILURE() << "no fixture " << name;
  return Example();
}

void Set_Haunch(ConnectionSide* s, double degrees, double length, double t_fv, int both) {
  s->member.haunch = 1;
  s->member.haunch_angle = degrees;
  s->member.haunch_length = length;
  s->member.haunch_flange_t = t_fv;
  s->member.haunch_both_sides = both;
}

// M20 with one washer under the nut.
void Bolts(FastenerRecord* b) {
  b->diameter = 20, b->across_corners = 32.95, b->head_height = 12.5, b->nut_height = 16;
  b->washer_thickness = 4, b->washer_diameter = 37, b->washers = 1;
}

// A welded frame corner of variant 1 with a splice of two 20 mm end plates
// 400 long, 600 from the joint, bolt rows 50 below the plate's top edge.
JointData Splice_Corner(double pitch) {
  JointData j = sketchtest::Base(JOINT_FRAME_CORNER, 1, SIDE_WELDED);
  SideMemberBlock& b = j.model.side[0].member;
  b.end_plate_splice = 1;
  b.splice_end_plate = Plate(20, 180, 400);
  b.haunch_length = 600;
  b.splice_e_top = 50;  // 50 above the beam's top: the plate starts at its bottom
  b.splice_pitch = pitch;
  b.splice_weld_top = 5;
  b.splice_weld_bottom = 5;
  Bolts(&j.model.side[0].bolts);
  return j;
}

}  // namespace

class SketchBeams : public SketchTest {
 protected:
  // At 1 px/mm into a large rectangle: x_j = 10, y_r = 10 on the right side.
  int At_One(ConnectionModel* m, int filter = 0) {
    Sketch_Set_Mode(1, filter);
    return Sketch(m, 0, 0, 3000, 3000, 1.0);
  }
  static std::vector<Pts> Polys(int colour, size_t n) {
    std::vector<Pts> out;
    for (const Pts& p : Fills(colour))
      if (p.size() == n) out.push_back(p);
    return out;
  }
  // The beam's web: the body-coloured quad right of x (the column's is left of it).
  static Pts Web_Right_Of(int x) {
    for (const Pts& p : Polys(g_screen_style.blue_pale, 4))
      if (Bounds(p).x0 >= x) return p;
    return {};
  }
  static int Count_Rects(int colour, int height) {
    int n = 0;
    for (auto& r : Rects(colour)) n += std::abs(r[3] - r[1]) == height;
    return n;
  }
  // The weld wedges of the last drawing beyond those that the other passes
  // draw: the same joint drawn again without the part (the last drawing then).
  size_t Wedges_Beyond(ConnectionModel without) {
    const size_t with = Polys(g_screen_style.grey_130, 3).size();
    EXPECT_GT(At_One(&without), 0);
    return with - Polys(g_screen_style.grey_130, 3).size();
  }
};

// The shipped example at SC = 1 (x_j = 250, y_r = 210): the web from x 270
// (x_j + t_p) to 510 (L_b = D = h_c = 240 mm), 300 px deep (IPE 300), the top
// flange strip R(10.7) = 11 px between its black edges.
TEST_F(SketchBeams, TheExampleAtScaleOneOnTheScreen) {
  JointData j = Example();
  Screen("700x700");
  Sketch_Set_Mode(1, 0);
  ASSERT_EQ(Sketch(&j.model, 0, 0, 520, 660), 660);
  ASSERT_DOUBLE_EQ(Ext().SC, 1.0);
  const uint32_t web = Rgb_Of(g_screen_style.blue_pale), fl = Rgb_Of(g_screen_style.blue_soft), ink = Rgb(0, 0, 0);
  const int x = 400;
  for (int y : {210, 221, 499, 510}) EXPECT_EQ(Platform_Pixel(x, y), ink) << y;
  for (int y = 211; y <= 220; ++y) EXPECT_EQ(Platform_Pixel(x, y), fl) << y;
  for (int y = 500; y <= 509; ++y) EXPECT_EQ(Platform_Pixel(x, y), fl) << y;
  // The beam's system line runs over the web at y 360.
  for (int y = 222; y <= 498; y += 23) {
    if (y == 360) continue;
    EXPECT_EQ(Platform_Pixel(x, y), web) << y;
  }
  EXPECT_NE(Platform_Pixel(x, 209), fl);
  EXPECT_NE(Platform_Pixel(x, 511), fl);
  // Across, 10 px above the system line: the end line at x 270, the web to
  // x 510, open there.
  EXPECT_EQ(Platform_Pixel(270, 350), ink);
  for (int xx = 271; xx <= 510; xx += 17) EXPECT_EQ(Platform_Pixel(xx, 350), web) << xx;
  EXPECT_EQ(Platform_Pixel(510, 350), web);
  EXPECT_NE(Platform_Pixel(511, 350), web);
  EXPECT_EQ(Web_Right_Of(250), (Pts{{270, 210}, {270, 510}, {510, 510}, {510, 210}}));
}

// The haunch at 1 px/mm: X0 = x_j + t_p = 30; the beam's lower edge at the
// joint Y0 = y_r + R(h_b), h_b = 300 / cos α_b; h_v = L_v (tan α_v - tan α_b).
TEST_F(SketchBeams, HaunchCorners) {
  struct Case {
    const char* what;
    double alpha_b, alpha_v, L_v, t_fv;
    int both, rolled;
  } cases[] = {
      {"level, rolled", 0, 20, 500, 10.7, 0, 1},
      {"level, welded", 0, 20, 500, 10.7, 0, 0},
      {"thin flange: only the triangle", 0, 20, 500, 0.001, 0, 1},
      {"inclined", 5, 20, 400, 12, 0, 1},
      {"both flanges, level", 0, 15, 600, 10, 1, 0},
      {"both flanges, inclined", 5, 15, 600, 10, 1, 1},
  };
  for (const Case& c : cases) {
    JointData j = Example();
    ConnectionSide& s = j.model.side[0];
    if (c.alpha_b != 0) sketchtest::Incline(&s, c.alpha_b);
    Set_Haunch(&s, c.alpha_v, c.L_v, c.t_fv, c.both);
    s.member.beam_profile.rolled = c.rolled;
    ASSERT_GT(At_One(&j.model), 0) << c.what;
    const double tb = std::tan(c.alpha_b * SK_DEGREE), h_v = c.L_v * (std::tan(c.alpha_v * SK_DEGREE) - tb);
    const int hv = R(h_v), y_top = 10 + (c.both ? hv : 0);
    const int Y0 = y_top + R(300 / std::cos(c.alpha_b * SK_DEGREE));
    auto tri = Polys(g_screen_style.blue_pale, 3);
    ASSERT_EQ(tri.size(), c.both ? 2u : 1u) << c.what;
    EXPECT_EQ(tri[0], (Pts{{30, Y0}, {30, Y0 + hv}, {30 + R(c.L_v), Y0 - R(c.L_v * tb)}})) << c.what;
    // The beam starts h_v lower with the second haunch.
    const Pts web = Web_Right_Of(11);
    ASSERT_FALSE(web.empty());
    EXPECT_EQ(web[0], (std::pair{30, y_top})) << c.what;
    EXPECT_EQ(web[1], (std::pair{30, Y0})) << c.what;
    if (c.both) {
      // Its top corner on the reference level; on a level beam the far
      // corners lie on the beam's edges.
      EXPECT_EQ(tri[1][1], (std::pair{30, 10})) << c.what;
      if (c.alpha_b == 0) {
        EXPECT_EQ(tri[1][2].second, y_top) << c.what;
        EXPECT_EQ(tri[0][2].second, Y0) << c.what;
      }
    }
    // The haunch flange starts at the triangle's lower corner, when thicker than 0.001 mm.
    bool haunch_flange = false;
    for (const Pts& q : Polys(g_screen_style.blue_soft, 4)) haunch_flange |= q[0] == tri[0][1];
    EXPECT_EQ(haunch_flange, c.t_fv > 0.001) << c.what;
    // The bottom flange strip: from the haunch end on a welded beam, from the joint on a rolled one.
    const std::pair<int, int> start = c.rolled ? std::pair{30, Y0} : std::pair{30 + R(c.L_v), Y0 - R(c.L_v * tb)};
    bool strip = false;
    for (const Pts& q : Polys(g_screen_style.blue_soft, 4)) strip |= q[0] == start && q[1].first > start.first;
    EXPECT_TRUE(strip) << c.what;
  }
}

TEST_F(SketchBeams, AHaunchAtTheBeamsOwnSlopeIsNotDrawn) {
  JointData j = Example();
  sketchtest::Incline(&j.model.side[0], 10);
  Set_Haunch(&j.model.side[0], 10, 500, 10, 1);
  ASSERT_GT(At_One(&j.model), 0);
  EXPECT_TRUE(Polys(g_screen_style.blue_pale, 3).empty());
  EXPECT_EQ(Web_Right_Of(11)[0], (std::pair{30, 10})) << "no second haunch pushes the beam down";
}

// Ribs at the end plate of the example at 1 px/mm: the top rib's corner at
// (30, 10), the bottom one's at (30, 310); legs b_R along the flange and l_R
// up the plate; the default snipe 2.1213·a where a < t_f - 0.001.
TEST_F(SketchBeams, Ribs) {
  struct Case {
    const char* what;
    int position;
    double b_R, l_R, c_R, a;
    bool top, bottom;
    int snipe, along;
  } cases[] = {
      {"both, a = 6: snipe R(12.73)", 0, 100, 150, 0, 6, true, true, 13, 100},
      {"top only", 1, 100, 150, 0, 6, true, false, 13, 100},
      {"bottom only", 2, 100, 150, 0, 6, false, true, 13, 100},
      {"no width: isosceles", 0, 0.05, 150, 0, 6, true, true, 13, 150},
      {"butt weld: a full triangle", 0, 100, 150, 0, 10.7, true, true, 0, 100},
      {"snipe given", 0, 100, 150, 20, 6, true, true, 20, 100},
  };
  for (const Case& c : cases) {
    JointData j = Example();
    ConnectionSide& s = j.model.side[0];
    s.rib_on = 1, s.rib_position = c.position;
    s.rib_plate = Plate(10, c.b_R, c.l_R);
    s.rib_cutout = c.c_R;
    s.welds[WELD_TOP_FLANGE].throat = s.welds[WELD_BOTTOM_FLANGE].throat = c.a;
    ASSERT_GT(At_One(&j.model), 0) << c.what;
    auto ribs = Polys(g_screen_style.grey_224, 4);
    ASSERT_EQ(ribs.size(), size_t(c.top) + size_t(c.bottom)) << c.what;
    size_t i = 0;
    if (c.top) {
      EXPECT_EQ(ribs[i++], (Pts{{30, 10 - c.snipe}, {30, 10 - 150}, {30 + c.along, 10}, {30 + c.snipe, 10}})) << c.what;
    }
    if (c.bottom) {
      EXPECT_EQ(ribs[i], (Pts{{30, 310 + c.snipe}, {30, 310 + 150}, {30 + c.along, 310}, {30 + c.snipe, 310}}))
          << c.what;
    }
  }
}

// A T-joint of variant 2 with the haunch flag: two haunches under the beam,
// one at each column face, and no ribs.
TEST_F(SketchBeams, ABeamOverTheColumnTakesHaunchesInsteadOfRibs) {
  JointData j = From_Fixture("t-2-welded-haunch");
  ASSERT_GT(At_One(&j.model), 0);
  const size_t plates = Polys(g_screen_style.grey_224, 4).size();  // the column's stiffener
  ConnectionSide& s = j.model.side[0];
  s.rib_on = 1, s.rib_position = 0, s.rib_plate = Plate(10, 100, 150);
  ASSERT_GT(At_One(&j.model), 0);
  auto tri = Polys(g_screen_style.blue_pale, 3);
  ASSERT_EQ(tri.size(), 2u);
  // Near face at x_j, far face at x_j - h_c, each L_v long and pointing away.
  const int y = 10 + 300, hv = R(400 * std::tan(20 * SK_DEGREE));
  EXPECT_EQ(tri[0], (Pts{{10, y}, {10, y + hv}, {10 + 400, y}}));
  EXPECT_EQ(tri[1], (Pts{{10 - 240, y}, {10 - 240, y + hv}, {10 - 240 - 400, y}}));
  EXPECT_EQ(Polys(g_screen_style.grey_224, 4).size(), plates) << "no rib";
}

// The end-plate splice in the beam of a welded corner at 1 px/mm: the first
// plate's outer face at L_p = 600 from the beam's start (x_j = 10), the
// second against it; the bolts through both, grip R(2·t_e) = 40.
TEST_F(SketchBeams, EndPlateSpliceInTheBeam) {
  struct Case {
    double pitch;
    int bolts;
  } cases[] = {{150, 2}, {0.1, 1}};
  for (const Case& c : cases) {
    JointData j = Splice_Corner(c.pitch);
    ASSERT_GT(At_One(&j.model), 0);
    auto plates = Polys(g_screen_style.lilac_grey, 4);
    ASSERT_EQ(plates.size(), 2u);
    const int y1 = 10 + 300;
    EXPECT_EQ(plates[0], (Pts{{610, y1}, {630, y1}, {630, y1 - 400}, {610, y1 - 400}}));
    EXPECT_EQ(plates[1], (Pts{{630, y1}, {650, y1}, {650, y1 - 400}, {630, y1 - 400}}));
    // Head and nut of each bolt are octagons; one washer side: no head washer.
    EXPECT_EQ(Polys(g_screen_style.green_light, 8).size(), size_t(2 * c.bolts)) << c.pitch;
    // The shank from the nut washer (R(4)) over the grip to the head's face at x 650.
    int found = 0;
    for (const Pts& q : Polys(g_screen_style.green_light, 4)) {
      Box2 b = Bounds(q);
      if (b.x1 == 650 && b.x0 == 650 - 40 - 4) ++found;
    }
    EXPECT_EQ(found, c.bolts) << c.pitch;
    // Eight weld wedges at the two flanges.
    ConnectionModel without = j.model;
    without.side[0].member.end_plate_splice = 0;
    EXPECT_EQ(Wedges_Beyond(without), 8u);
  }
  // A flange weld thicker than the flange less 0.001 mm has no wedges there;
  // the washers on both sides give the head a washer too.
  JointData j = Splice_Corner(150);
  j.model.side[0].member.splice_weld_top = 10.7;
  j.model.side[0].bolts.washers = 2;
  ASSERT_GT(At_One(&j.model), 0);
  int washers = 0;
  for (const Pts& q : Polys(g_screen_style.green_light, 4)) washers += Bounds(q).x0 == 650;
  EXPECT_EQ(washers, 2) << "a head washer on each bolt";
  ConnectionModel without = j.model;
  without.side[0].member.end_plate_splice = 0;
  EXPECT_EQ(Wedges_Beyond(without), 4u);
  // Fitted, the splice and its bolts stay inside the rectangle's margin.
  Sketch_Set_Mode(1, 0);
  ASSERT_GT(Sketch(&j.model, 20, 30, 620, 530), 0);
  const SketchExtents e = Ext();
  for (const PlatformDrawCall& c : Calls()) {
    if (c.name != "pxFill" && c.name != "pxTkLn") continue;
    for (auto [x, y] : Points_Of(c)) {
      EXPECT_GE(x, e.x1 + 8) << c.name;
      EXPECT_LE(x, e.x2 - 8) << c.name;
      EXPECT_GE(y, e.y1 + 8) << c.name;
      EXPECT_LE(y, e.y2 - 8) << c.name;
    }
  }
}

// Web stiffeners: where they run and where not.
TEST_F(SketchBeams, WebStiffenersWhereTheyBelong) {
  auto stiffen = [](ConnectionModel& m) {
    SideMemberBlock& b = m.side[0].member;
    b.stiffener_count = 1;
    b.stiffener = Plate(10, 70, 0);
    b.stiffener_weld_flange = 5;
  };
  struct Case {
    const char* what;
    std::function<JointData()> make;
    size_t stiffeners;
  } cases[] = {
      {"a plain beam end, even with the flag", [] { return Example(); }, 0},
      {"at the haunch end", [] {
         JointData j = Example();
         Set_Haunch(&j.model.side[0], 20, 500, 10.7, 0);
         return j;
       }, 1},
      {"under a bracket load", [] {
         JointData j = Example();
         j.model.ribs_bottom_only = 1;
         j.model.side[0].member.haunch_length = 400;
         Sketch_Set_Side_Values(0, 200, 100, nullptr, nullptr, 0, 1);
         return j;
       }, 1},
      {"corner 1 with an end-plate splice", [] {
         JointData j = Splice_Corner(150);
         Set_Haunch(&j.model.side[0], 20, 600, 10.7, 0);
         return j;
       }, 0},
      {"T-joint 2: over both faces, no diagonal", [] {
         JointData j = From_Fixture("t-2-end-plate");
         j.model.sides = SIDES_RIGHT;
         j.model.side[0].member.diagonal_stiffener_on = 1;
         return j;
       }, 2},
      {"corner 2 with a head-plate flag: the near one and the diagonal", [] {
         JointData j = From_Fixture("corner-2-end-plate");
         j.model.tension_strap_t = 15;
         j.model.head_plate_effective = 1;
         j.model.side[0].member.diagonal_stiffener_on = 1;
         j.model.side[0].member.diagonal_stiffener = Plate(10, 0, 0);
         j.model.side[0].member.diagonal_angle = 45;
         return j;
       }, 2},
      {"corner 2 without flags: both faces and the diagonal", [] {
         JointData j = From_Fixture("corner-2-end-plate");
         j.model.side[0].member.diagonal_stiffener_on = 1;
         j.model.side[0].member.diagonal_stiffener = Plate(10, 0, 0);
         j.model.side[0].member.diagonal_angle = 45;
         return j;
       }, 3},
  };
  for (const Case& c : cases) {
    JointData j = c.make();
    stiffen(j.model);
    ASSERT_GT(At_One(&j.model), 0) << c.what;
    EXPECT_EQ(Polys(g_screen_style.grey_224, 4).size(), c.stiffeners) << c.what;
  }
}

// A frame corner of variant 2 whose head plate is statically effective: no
// far-face stiffener, but the diagonal (45°, 10 mm) still ends at that face,
// on the end plate's overhang: x_j - h_c - R(h_po) = 10 - 240 - 80.
TEST_F(SketchBeams, TheDiagonalEndsAtTheFarFaceWithoutItsStiffener) {
  JointData j = From_Fixture("corner-2-end-plate");
  j.model.tension_strap_t = 15;
  j.model.head_plate_effective = 1;
  SideMemberBlock& b = j.model.side[0].member;
  b.stiffener_count = 1, b.stiffener = Plate(10, 70, 0), b.stiffener_weld_flange = 5;
  b.diagonal_stiffener_on = 1, b.diagonal_stiffener = Plate(10, 0, 0), b.diagonal_angle = 45;
  ASSERT_GT(At_One(&j.model), 0);
  auto quads = Polys(g_screen_style.grey_224, 4);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(Bounds(quads[1]).x0, 10 - 240 - 80) << "the diagonal";
  EXPECT_GE(Bounds(quads[0]).x0, 10 - 17) << "the near-face stiffener only";
}

// At the haunch end (rolled IPE 300, α_v 20°, t_fv 10.7, t_s 10): the foot
// at X1 + R(L_v) - R(t_s/2) - R((t_fv/2)/sin 20°) = 30 + 500 - 5 - 16 and
// R(t_fu) = 11 above the lower edge at 310; l_s 0: the clear web depth
// 300 - 2·10.7 = 278.6, no head edge; fillet welds at the foot only.
TEST_F(SketchBeams, TheStiffenerAtTheHaunchEnd) {
  JointData j = Example();
  Set_Haunch(&j.model.side[0], 20, 500, 10.7, 0);
  SideMemberBlock& b = j.model.side[0].member;
  b.stiffener_count = 1, b.stiffener = Plate(10, 70, 0), b.stiffener_weld_flange = 5;
  ASSERT_GT(At_One(&j.model), 0);
  auto st = Polys(g_screen_style.grey_224, 4);
  ASSERT_EQ(st.size(), 1u);
  EXPECT_EQ(st[0], (Pts{{509, 299}, {519, 299}, {519, 299 - 279}, {509, 299 - 279}}));
  EXPECT_FALSE(Has_Line(519, 20, 509, 20)) << "no head edge";
  ConnectionModel without = j.model;
  without.side[0].member.stiffener_count = 0;
  EXPECT_EQ(Wedges_Beyond(without), 2u);
  b.stiffener_full_height = 1;
  b.stiffener.length = 200;
  ASSERT_GT(At_One(&j.model), 0);
  EXPECT_TRUE(Has_Line(519, 99, 509, 99)) << "the head edge";
  EXPECT_EQ(Wedges_Beyond(without), 4u);
}

// In bracket mode the stub ends L_v from its start, cut square to its axis,
// and its end face is drawn.
TEST_F(SketchBeams, TheBracketStub) {
  JointData j = Example();
  j.model.ribs_bottom_only = 1;  // the bracket flag the viewer's conversion sets
  sketchtest::Incline(&j.model.side[0], 10);
  j.model.side[0].member.haunch_length = 400;
  ASSERT_GT(At_One(&j.model), 0);
  const double a = 10 * SK_DEGREE;
  const Pts web = Web_Right_Of(11);
  ASSERT_EQ(web.size(), 4u);
  const int y1 = 10 + R(300 / std::cos(a));
  EXPECT_EQ(web[1], (std::pair{30, y1}));
  const std::pair<int, int> p2{30 + 400, y1 - R(400 * std::tan(a))};
  EXPECT_EQ(web[2], p2);
  EXPECT_EQ(web[3], (std::pair{p2.first - R(300 * std::sin(a)), p2.second - R(300 * std::cos(a))}));
  EXPECT_TRUE(Has_Line(web[2].first, web[2].second, web[3].first, web[3].second)) << "the end face";
  j.model.ribs_bottom_only = 0;
  ASSERT_GT(At_One(&j.model), 0);
  const Pts open = Web_Right_Of(11);
  EXPECT_FALSE(Has_Line(open[2].first, open[2].second, open[3].first, open[3].second)) << "left open";
}

// The packing plates of a cover-plate splice: a value above 0.001 mm is a
// packing on the right-hand beam, one below -0.001 mm on the left-hand beam,
// drawn once where the beam starts and once after its web.
TEST_F(SketchBeams, SplicePackings) {
  struct Case {
    double value;
    int right, left;
  } cases[] = {{2, 2, 0}, {-2, 0, 2}, {0.0005, 0, 0}, {-0.0005, 0, 0}};
  for (const Case& c : cases) {
    JointData j = From_Fixture("splice-plates");
    j.model.splice_top.filler_outer = c.value;
    ASSERT_GT(At_One(&j.model), 0) << c.value;
    int right = 0, left = 0;
    for (const Pts& q : Polys(g_screen_style.grey_224, 4)) {
      const Box2 b = Bounds(q);
      if (b.y1 - b.y0 != 2) continue;
      (b.x0 >= 10 ? right : left) += 1;
    }
    EXPECT_EQ(right, c.right) << c.value;
    EXPECT_EQ(left, c.left) << c.value;
  }
  // Without a top outer plate the right-hand beam starts Δz below the
  // reference level and the left one on it.
  JointData j = From_Fixture("splice-plates");
  j.model.splice_top.outer_on = 0;
  j.model.splice_axis_offset = 30;
  ASSERT_GT(At_One(&j.model), 0);
  const Pts right = Web_Right_Of(10);
  ASSERT_FALSE(right.empty());
  EXPECT_EQ(right[0].second, 10 + 30);
  int left_top = -1;
  for (const Pts& q : Polys(g_screen_style.blue_pale, 4))
    if (Bounds(q).x1 <= 10) left_top = q[0].second;
  EXPECT_EQ(left_top, 10);
}

// The left side is the mirror of the right: a right-only beam splice shows
// two beams mirrored about x_j.
TEST_F(SketchBeams, ASpliceEnteredForTheRightShowsBothBeams) {
  for (const char* name : {"splice-end-plate-layer", "splice-plates", "splice-welded-packing"}) {
    JointData j = From_Fixture(name);
    j.model.sides = SIDES_RIGHT;
    ASSERT_GT(At_One(&j.model), 0) << name;
    auto webs = Polys(g_screen_style.blue_pale, 4);
    ASSERT_EQ(webs.size(), 2u) << name;
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(webs[1][i].first, 2 * 10 - webs[0][i].first) << name;
      EXPECT_EQ(webs[1][i].second, webs[0][i].second) << name;
    }
  }
}

// A two-sided beam-to-column joint with identical sides on a symmetric
// column draws the fills of its parts symmetric about the column's centre line.
TEST_F(SketchBeams, TwoEqualSidesGiveAMirrorImage) {
  JointData j = Example();
  ConnectionModel& m = j.model;
  m.sides = SIDES_BOTH;
  for (ConnectionSide& s : m.side) {
    Set_Haunch(&s, 15, 400, 10.7, 0);
    s.rib_on = 1, s.rib_position = 1, s.rib_plate = Plate(10, 80, 100);
    s.member.stiffener_count = 1, s.member.stiffener = Plate(10, 70, 0), s.member.stiffener_weld_flange = 5;
  }
  Screen("1100x700");
  Sketch_Set_Mode(1, 2);
  ASSERT_GT(Sketch(&m, 0, 0, 1100, 700), 0);
  const SketchExtents e = Ext();
  const int x_r = 10 + R(e.SC * e.x0), x_l = x_r - R(e.SC * 240);
  // The fills of the parts; the lines, bolts, numbers and names drawn over
  // them by the later passes are texts and marks, which do not mirror.
  const uint32_t fills[] = {Rgb_Of(g_screen_style.blue_pale), Rgb_Of(g_screen_style.blue_soft),
                            Rgb_Of(g_screen_style.grey_224), Rgb_Of(g_screen_style.grey_130),
                            Platform_Pixel(e.x1 + 2, e.y1 + 2)};
  auto fill = [&](uint32_t c) { return std::find(std::begin(fills), std::end(fills), c) != std::end(fills); };
  int compared = 0, differ = 0;
  for (int y = e.y1 + 10; y <= e.y2 - 10; y += 3)
    for (int x = e.x1 + 11; x <= x_l && x_l + x_r - x <= e.x2 - 11; ++x) {
      if (!fill(Platform_Pixel(x, y)) || !fill(Platform_Pixel(x_l + x_r - x, y))) continue;
      ++compared;
      if (Platform_Pixel(x, y) != Platform_Pixel(x_l + x_r - x, y) && differ++ < 12)
        ADD_FAILURE() << x << "," << y << " " << std::hex << Platform_Pixel(x, y) << " vs " << (x_l + x_r - x) << " "
                      << Platform_Pixel(x_l + x_r - x, y) << std::dec;
    }
  EXPECT_GT(compared, 10000);
  EXPECT_EQ(differ, 0);
  ASSERT_EQ(Platform_Write_Png(Picture("jc-sketch-beams-mirror.png").c_str()), 0);
}

// A T-joint of variant 2 drawn on its left side: a plain beam at the joint
// line, no web stiffeners and no top edge line.
TEST_F(SketchBeams, TheLeftSideOfATJointOfVariant2) {
  JointData j = From_Fixture("t-2-end-plate");
  j.model.side[1].member.stiffener_count = 1;
  j.model.side[1].member.stiffener = Plate(10, 70, 0);
  ASSERT_GT(At_One(&j.model, 1), 0);
  const int x_j = 10 - 240;  // the column's left face
  Pts web;
  for (const Pts& q : Polys(g_screen_style.blue_pale, 4))
    if (Bounds(q).x1 <= x_j) web = q;
  ASSERT_FALSE(web.empty());
  EXPECT_EQ(web[0], (std::pair{x_j - 20, 10}));
  EXPECT_EQ(web[1], (std::pair{x_j - 20, 310}));
  EXPECT_TRUE(Polys(g_screen_style.grey_224, 4).empty());
  EXPECT_FALSE(Has_Line(web[3].first, 10, x_j - 20, 10)) << "no top edge line";
  EXPECT_TRUE(Has_Line(x_j - 20, 10, x_j - 20, 310)) << "the end line";
}

// Damaged records: angles at the vertical, no numbers, lengths of 10^9 mm
// and negative thicknesses. The element is left out, the rest drawn, and no
// recorded value is off any screen.
TEST_F(SketchBeams, DamagedValuesLeaveTheirElementOut) {
  const double nan = std::nan("");
  struct Case {
    const char* what;
    std::function<void(ConnectionModel&)> change;
    bool haunch;  // the haunch is still drawn at 1 px/mm (the fit draws any finite one)
  } cases[] = {
      {"haunch at 90°", [](ConnectionModel& m) { m.side[0].member.haunch_angle = 90; }, false},
      {"haunch at -89.995°", [](ConnectionModel& m) { m.side[0].member.haunch_angle = -89.995; }, false},
      {"haunch length NaN", [&](ConnectionModel& m) { m.side[0].member.haunch_length = nan; }, false},
      {"haunch flange NaN", [&](ConnectionModel& m) { m.side[0].member.haunch_flange_t = nan; }, false},
      {"haunch flange -5", [](ConnectionModel& m) { m.side[0].member.haunch_flange_t = -5; }, true},
      {"haunch 10^9 mm", [](ConnectionModel& m) { m.side[0].member.haunch_length = 1e9; }, false},
      {"beam at 90°", [](ConnectionModel& m) { sketchtest::Incline(&m.side[0], 90); }, false},
      {"rib 10^9 mm", [](ConnectionModel& m) { m.side[0].rib_plate = Plate(10, 1e9, 1e9); }, true},
      {"rib -5", [](ConnectionModel& m) { m.side[0].rib_plate = Plate(10, -5, -5); }, true},
      {"stiffener NaN", [&](ConnectionModel& m) { m.side[0].member.stiffener = Plate(nan, nan, nan); }, true},
      {"stiffener 10^9", [](ConnectionModel& m) { m.side[0].member.stiffener = Plate(1e9, 1e9, 1e9); }, true},
      {"flanges 0", [](ConnectionModel& m) { m.side[0].member.beam_profile.t_fo = 0; }, true},
  };
  for (const Case& c : cases) {
    JointData j = Example();
    ConnectionSide& s = j.model.side[0];
    Set_Haunch(&s, 20, 500, 10.7, 1);
    s.rib_on = 1, s.rib_plate = Plate(10, 80, 100);
    s.member.stiffener_count = 1, s.member.stiffener = Plate(10, 70, 0), s.member.stiffener_weld_flange = 5;
    c.change(j.model);
    for (double scale : {0.0, 1.0}) {
      Sketch_Set_Mode(1, 0);
      ASSERT_GT(Sketch(&j.model, 0, 0, 800, 700, scale), 0) << c.what;
      const bool fitted_1e9 = scale == 0 && j.model.side[0].member.haunch_length == 1e9;
      EXPECT_EQ(!Polys(g_screen_style.blue_pale, 3).empty(), c.haunch || fitted_1e9) << c.what << " " << scale;
      EXPECT_FALSE(Polys(g_screen_style.blue_pale, 4).empty()) << "the column is drawn: " << c.what;
      for (const PlatformDrawCall& call : Calls())
        for (int a : call.args) ASSERT_LE(std::abs(a), 2000000) << c.what << " " << call.name;
    }
  }
  // The other connections with their lengths 0, -1, NaN and 10^9 mm.
  for (double v : {0.0, -1.0, nan, 1e9})
    for (const char* name : {"corner-2-welded-haunch", "t-2-welded-haunch", "splice-plates", "corner-3-welded"}) {
      JointData j = From_Fixture(name);
      for (ConnectionSide& s : j.model.side) {
        s.member.haunch_length = s.member.haunch_flange_t = v;
        s.member.beam_profile.t_fo = s.member.beam_profile.t_fu = v;
        s.rib_on = 1, s.rib_plate = Plate(v, v, v);
        s.member.stiffener_count = 1, s.member.stiffener = Plate(v, v, v);
      }
      j.model.splice_top.filler_outer = j.model.splice_bottom.filler_inner = v;
      Sketch_Set_Mode(0, 2);
      EXPECT_GE(Sketch(&j.model, 0, 0, 600, 500), 0);
      for (const PlatformDrawCall& call : Calls())
        for (int a : call.args) ASSERT_LE(std::abs(a), 2000000) << name << " " << v << " " << call.name;
    }
}

// The pictures: the example with and without a haunch, the fixtures of every
// variant with haunches, ribs, web stiffeners, packings and the bracket
// stub, and three verification positions (a two-sided joint, an end-plate
// splice of two beams and a haunched frame corner).
TEST_F(SketchBeams, Pictures) {
  std::vector<std::pair<std::string, JointData>> all;
  all.push_back({"example", Example()});
  JointData h = Example();
  Set_Haunch(&h.model.side[0], 10, 500, 10.7, 0);
  all.push_back({"example-haunch", h});
  JointData w = Example();
  Set_Haunch(&w.model.side[0], 15, 500, 12, 1);
  w.model.side[0].member.beam_profile.rolled = 0;
  w.model.side[0].member.stiffener_count = 1, w.model.side[0].member.stiffener = Plate(10, 70, 0);
  w.model.side[0].member.stiffener_weld_flange = 5;
  // The section at the joint the data check derives: the beam and both haunches.
  w.model.side[0].member.connection_section = I_Of(300 + 2 * 500 * std::tan(15 * SK_DEGREE), 7.1, 150, 10.7, 0);
  all.push_back({"welded-both-haunches", w});
  JointData r = Example();
  r.model.side[0].rib_on = 1, r.model.side[0].rib_plate = Plate(10, 100, 150);
  r.model.side[0].welds[0].throat = r.model.side[0].welds[2].throat = 6;
  all.push_back({"ribs", r});
  all.push_back({"end-plate-splice", Splice_Corner(150)});
  JointData p = From_Fixture("splice-plates");
  p.model.splice_top.filler_outer = 4, p.model.splice_bottom.filler_outer = -4;
  p.model.splice_top.inner_on = p.model.splice_bottom.inner_on = 1;
  p.model.splice_top.inner_plate = p.model.splice_bottom.inner_plate = Plate(10, 70, 480);
  p.model.splice_top.filler_inner = -3, p.model.splice_bottom.filler_inner = 3;
  all.push_back({"splice-packings", p});
  JointData b = Example();
  b.model.ribs_bottom_only = 1;
  sketchtest::Incline(&b.model.side[0], 10);
  b.model.side[0].member.haunch_length = 400;
  all.push_back({"bracket-stub", b});
  JointData c2 = From_Fixture("corner-2-end-plate");
  c2.model.side[0].member.stiffener_count = 1, c2.model.side[0].member.stiffener = Plate(10, 70, 0);
  c2.model.side[0].member.stiffener_weld_flange = 4;
  c2.model.side[0].member.diagonal_stiffener_on = 1, c2.model.side[0].member.diagonal_angle = 45;
  c2.model.side[0].member.diagonal_stiffener = Plate(10, 0, 0), c2.model.side[0].member.diagonal_weld_flange = 4;
  c2.model.side[0].rib_on = 1, c2.model.side[0].rib_plate = Plate(10, 80, 120);
  all.push_back({"corner-2-stiffened", c2});
  JointData c2h = c2;
  c2h.model.tension_strap_t = 15, c2h.model.head_plate_effective = 1, c2h.model.tension_plate_weld_flange = 5;
  all.push_back({"corner-2-head-plate", c2h});
  for (const char* name : {"corner-2-welded-haunch", "t-2-welded-haunch", "t-2-end-plate", "corner-3-welded",
                           "column-inclined-haunch-ribs", "column-stiffened-two-sided"})
    all.push_back({name, From_Fixture(name)});
  const std::string program = std::string(JC_BINARY_DIR) + "/tools/examplegen/examplegen";
  const TestFolder own("sketch_beams_verification");
  const fs::path folder = own.path;
  auto release = [](JointData* j) {
    Free_Joint_Data(j);
    delete j;
  };
  std::vector<std::unique_ptr<JointData, void (*)(JointData*)>> owned;
  if (fs::exists(program)) {
    fs::create_directories(folder);
    SpawnedRun run = Run_Spawned({program, "--verification", folder.string()}, Environment_Without({}),
                                 (folder / "out.txt").string(), (folder / "err.txt").string());
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* v : {"V003", "V004", "V006"}) {
      JointData* j = new JointData{};
      owned.emplace_back(j, release);
      FILE* f = std::fopen((folder / (std::string(v) + "_01.INP")).string().c_str(), "rb");
      ASSERT_NE(f, nullptr) << v;
      EXPECT_EQ(Read_Joint_Data(f, j), JOINT_READ_OK) << v;
      std::fclose(f);
      all.push_back({v, *j});
    }
  }
  const int cw = 400, ch = 330, columns = 4;
  char size[32];
  std::snprintf(size, sizeof size, "%dx%d", columns * cw, int((all.size() + columns - 1) / columns) * ch);
  Screen(size);
  for (size_t i = 0; i < all.size(); ++i) {
    const int x = int(i % columns) * cw, y = int(i / columns) * ch;
    Px_Label(x + 4, y + 12, all[i].first.c_str(), 0, black, 0);
    Sketch_Set_Mode(1, 2);
    EXPECT_GT(Draw_Joint_Sketch(x + 2, y + 16, x + cw - 2, y + ch - 2, 0, &all[i].second.model), 0) << all[i].first;
  }
  ASSERT_EQ(Platform_Write_Png(Picture("jc-sketch-beams.png").c_str()), 0);
  // Close-ups large enough to see each weld and packing.
  Screen("1800x620");
  int x = 0;
  for (auto& [name, j] : all) {
    if (name != "end-plate-splice" && name != "splice-packings" && name != "corner-2-stiffened") continue;
    Px_Label(x + 4, 12, name.c_str(), 0, black, 0);
    Sketch_Set_Mode(1, 2);
    EXPECT_GT(Draw_Joint_Sketch(x, 16, x + 595, 616, 0, &j.model), 0) << name;
    x += 600;
  }
  ASSERT_EQ(Platform_Write_Png(Picture("jc-sketch-beams-closeups.png").c_str()), 0);
  // V006, a frame corner with a 20° haunch 1000 mm long on a level beam:
  // the haunch triangle R(SC·1000·tan 20°) deep and R(SC·1000) long.
  for (auto& [name, j] : all) {
    if (name != "V006") continue;
    Sketch_Set_Mode(1, 2);
    ASSERT_GT(Sketch(&j.model, 0, 0, 600, 500), 0);
    auto tri = Polys(g_screen_style.blue_pale, 3);
    ASSERT_EQ(tri.size(), 1u);
    const double SC = Ext().SC;
    EXPECT_EQ(tri[0][1].second - tri[0][0].second, R(SC * 1000 * std::tan(20 * SK_DEGREE)));
    EXPECT_EQ(tri[0][2].first - tri[0][0].first, R(SC * 1000));
  }
}
