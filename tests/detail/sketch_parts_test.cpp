// The parts at the joint line drawn by the late side passes of the joint
// sketch: flange cleats and their bolts, the welds of welded sides, the
// cover plates of a splice and the bracket loads, checked on the drawing
// calls against hand geometry; pictures of them; values nobody should type.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "../spawned_program.h"
#include "core/pixel_shapes.h"
#include "detail/sketch_joint_plates.h"
#include "joint/jointfile.h"
#include "platform/platform_internal.h"
#include "sketch_fixture.h"

namespace fs = std::filesystem;

namespace {

int R(double v) { return Px_Round(v); }
constexpr double kPi = 3.14159265358979323846;

// A weld triangle as drawn: apex and the two leg lengths.
struct Tri {
  std::pair<int, int> apex;
  double leg1, leg2;
};

}  // namespace

class SketchParts : public SketchTest {
 protected:
  void Label(int x, int y, const std::string& text) { Px_Label(x, y, text.c_str(), 0, black, 0); }
  static std::vector<Tri> Welds() {
    std::vector<Tri> out;
    for (const Pts& p : Fills(g_screen_style.grey_130)) {
      if (p.size() != 3) continue;
      auto len = [&](int i) { return std::hypot(p[i].first - p[0].first, p[i].second - p[0].second); };
      out.push_back({p[0], len(1), len(2)});
    }
    return out;
  }
  // The heads and nuts of bolts in side view standing upright: the chamfered
  // blocks (eight corners) wider than high.
  static std::vector<Box2> Upright_Blocks() {
    std::vector<Box2> out;
    for (const Pts& p : Fills(g_screen_style.green_light)) {
      if (p.size() != 8) continue;
      Box2 b = Bounds(p);
      if (b.x1 - b.x0 > b.y1 - b.y0) out.push_back(b);
    }
    return out;
  }
  static int Hexagons(int colour) {
    int n = 0;
    for (const Pts& p : Fills(colour)) n += p.size() == 6;
    return n;
  }
  static int Plates(int colour) {
    int n = 0;
    for (const Pts& p : Fills(colour)) n += p.size() == 4;
    return n;
  }
  // Read as the application the position belongs to (its defaults apply on reading).
  static JointData Read(const std::string& path, const char* application = "153") {
    setenv("JOINTCALC_APP", application, 1);
    Platform_Reset_Environment();
    struct Back {
      ~Back() {
        unsetenv("JOINTCALC_APP");
        Platform_Reset_Environment();
      }
    } back;
    JointData j{};
    FILE* f = std::fopen(path.c_str(), "rb");
    EXPECT_NE(f, nullptr) << path;
    if (!f) return j;
    EXPECT_EQ(Read_Joint_Data(f, &j), JOINT_READ_OK) << path;
    std::fclose(f);
    return j;
  }
  // The verification positions written once by the example generator; empty without it.
  static std::string Verification(const char* name) {
    static const fs::path folder = [] {
      const std::string program = std::string(JC_BINARY_DIR) + "/tools/examplegen/examplegen";
      // Written once, read by every test of the process; removed at its end.
      static const TestFolder own("sketch_parts_verification");
      const fs::path dir = own.path;
      if (!fs::exists(program)) return fs::path();
      fs::create_directories(dir);
      SpawnedRun run = Run_Spawned({program, "--verification", dir.string()}, Environment_Without({}),
                                   (dir / "out.txt").string(), (dir / "err.txt").string());
      return run.status == 0 ? dir : fs::path();
    }();
    if (folder.empty()) return "";
    return (folder / (std::string(name) + "_01.INP")).string();
  }
  int X_j() const { return Ext().x1 + 10 + R(Ext().SC * Ext().x0); }
  int Y_r(int k = 0) const { return Ext().y1 + 10 + R(Ext().SC * Ext().top[k]); }
};

// Pictures: the cleated joint on both sides, welded sides of every variant,
// the cover-plate splice, a haunched corner of variant 2, and a bracket with
// and without its loaded profile.
TEST_F(SketchParts, Pictures) {
  std::vector<std::pair<std::string, JointData>> all;
  JointData cleats = sketchtest::Base(JOINT_BEAM_COLUMN, 1, SIDE_FLANGE_ANGLE);
  cleats.model.sides = SIDES_BOTH;
  cleats.model.side[0].column_end_distance = 100;
  for (ConnectionSide& s : cleats.model.side) s.flange_reinforcement_on = 1, s.flange_reinforcement = sketchtest::Plate(8, 100, 120);
  all.push_back({"cleats-two-sided", cleats});
  for (auto& fx : sketchtest::All_Fixtures())
    if (fx.name.find("welded") != std::string::npos || fx.name == "splice-plates") all.push_back({fx.name, fx.joint});
  JointData butt = sketchtest::Base(JOINT_BEAM_SPLICE, 1, SIDE_WELDED);
  butt.model.sides = SIDES_BOTH;
  for (ConnectionSide& s : butt.model.side) s.butt_weld_kind = 2;
  all.push_back({"splice-butt-form-2", butt});
  JointData bracket = sketchtest::Base(JOINT_BEAM_COLUMN, 1, SIDE_END_PLATE);
  bracket.model.ribs_bottom_only = 1;
  bracket.model.side[0].member.haunch_length = 300;
  all.push_back({"bracket", bracket});
  all.push_back({"bracket-profile", bracket});
  Screen("1500x1000");
  static ProfileRecord loaded = sketchtest::I_Of(200, 5.6, 100, 8.5, 12);
  static PlateRecord stiffener = sketchtest::Plate(10, 45, 180);
  for (size_t i = 0; i < all.size(); ++i) {
    const int x = int(i % 5) * 300, y = int(i / 5) * 330;
    Label(x + 4, y + 12, all[i].first);
    const bool profile = all[i].first == "bracket-profile";
    Sketch_Set_Side_Values(0, 150, 60, profile ? &loaded : nullptr, profile ? &stiffener : nullptr, 80, 0);
    Sketch_Set_Mode(1, 2);
    EXPECT_GT(Draw_Joint_Sketch(x + 2, y + 16, x + 298, y + 328, 0, &all[i].second.model), 0) << all[i].first;
  }
  ASSERT_EQ(Platform_Write_Png(Picture("jc-sketch-parts.png").c_str()), 0);
  // Close-ups: the cleats, the haunched corner, the butt-welded splice and the bracket with its profile.
  Screen("1400x1200");
  const char* close[] = {"cleats-two-sided", "corner-2-welded-haunch", "splice-butt-form-2", "bracket-profile"};
  for (int i = 0; i < 4; ++i)
    for (auto& [name, joint] : all) {
      if (name != close[i]) continue;
      const bool profile = name == "bracket-profile";
      Sketch_Set_Side_Values(0, 150, 60, profile ? &loaded : nullptr, profile ? &stiffener : nullptr, 80, 0);
      const int x = (i % 2) * 700, y = (i / 2) * 600;
      EXPECT_GT(Draw_Joint_Sketch(x + 2, y + 2, x + 698, y + 598, 0, &joint.model), 0) << name;
    }
  ASSERT_EQ(Platform_Write_Png(Picture("jc-sketch-parts-closeups.png").c_str()), 0);
  // The example, V005 and V007 large.
  Screen("1500x560");
  std::vector<std::string> files = {JC_SOURCE_DIR "/examples/B001_01.INP"};
  for (const char* v : {"V005", "V007"})
    if (!Verification(v).empty()) files.push_back(Verification(v));
  for (size_t i = 0; i < files.size(); ++i) {
    JointData j = Read(files[i], i == 2 ? "165" : "153");
    const std::unique_ptr<JointData, void (*)(JointData*)> owned(&j, Free_Joint_Data);
    Sketch_Set_Mode(1, 2);
    EXPECT_GT(Draw_Joint_Sketch(int(i) * 500, 0, int(i) * 500 + 495, 555, 0, &j.model), 0) << files[i];
  }
  ASSERT_EQ(Platform_Write_Png(Picture("jc-sketch-parts-positions.png").c_str()), 0);
}

// A welded splice without intermediate plate by its weld form: form 1 eight
// triangles of half the flange thickness, form 0 the four outer ones with the
// full throats, form 2 all eight with the full throats (plain legs here).
TEST_F(SketchParts, WeldedSpliceByForm) {
  struct Case {
    int form;
    size_t count;
    double leg_top;  // mm
  };
  for (const Case& c : {Case{1, 8, 0.5 * 10.7}, Case{0, 4, 7}, Case{2, 8, 7}}) {
    JointData j = sketchtest::Base(JOINT_BEAM_SPLICE, 1, SIDE_WELDED);
    j.model.sides = SIDES_RIGHT;
    j.model.side[0].butt_weld_kind = c.form;
    Sketch_Set_Mode(1, 0);
    ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
    const std::vector<Tri> w = Welds();
    EXPECT_EQ(w.size(), c.count) << c.form;
    const int leg = R(Ext().SC * c.leg_top);
    for (const Tri& t : w)
      if (t.apex == std::make_pair(X_j(), Y_r())) {
        EXPECT_NEAR(t.leg1, leg, 1.01) << c.form;
        EXPECT_NEAR(t.leg2, leg, 1.01) << c.form;
      }
  }
}

// At the column face: a level beam's four basic welds are right isosceles
// triangles with legs R(SC·a·sqrt 2); a welded diagonal corner draws none; a
// variant-1 T-joint without tension plate has no weld at the upper flange.
TEST_F(SketchParts, WeldsAtTheColumnFace) {
  JointData j = sketchtest::Base(JOINT_BEAM_COLUMN, 1, SIDE_WELDED);
  Sketch_Set_Mode(1, 0);
  ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
  std::vector<Tri> w = Welds();
  ASSERT_EQ(w.size(), 4u);
  const int leg = R(Ext().SC * 7 * std::sqrt(2.0));
  for (const Tri& t : w) {
    EXPECT_NEAR(t.leg1, leg, 1.01);
    EXPECT_NEAR(t.leg2, leg, 1.01);
    EXPECT_EQ(t.apex.first, X_j());
  }
  // The left side draws the mirror image: the same legs, on the joint line's left.
  j.model.sides = SIDES_LEFT;
  j.model.side[1] = j.model.side[0];
  Sketch_Set_Mode(1, 1);
  ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
  ASSERT_EQ(Welds().size(), 4u);
  for (const Pts& p : Fills(g_screen_style.grey_130)) {
    EXPECT_EQ(p[0].first, X_j());
    for (auto [x, y] : p) EXPECT_LE(x, X_j()) << y;
  }
  for (auto& fx : sketchtest::All_Fixtures()) {
    if (fx.name != "corner-3-welded") continue;
    ASSERT_GT(Sketch(&fx.joint.model, 0, 0, 700, 500), 0);
    // Its only welds are those of the mitre plates, drawn with the plates.
    const SkpLog* plates = Sketch_Plate_Log(0);
    ASSERT_NE(plates, nullptr);
    EXPECT_EQ(Welds().size(), size_t(plates->wedges)) << fx.name;
  }
  JointData t = sketchtest::Base(JOINT_T_JOINT, 1, SIDE_WELDED);
  ASSERT_GT(Sketch(&t.model, 0, 0, 700, 500), 0);
  for (const Tri& x : Welds()) EXPECT_GT(x.apex.second, Y_r() + 5) << "no weld at the upper flange";
  EXPECT_EQ(Welds().size(), 2u);
}

// A haunch of exactly pi/10 keeps the leg rule for its outer weld; a steeper
// one takes the plain throat.
TEST_F(SketchParts, HaunchWeldsAtTheColumnFace) {
  for (double degrees : {18.0, 25.0}) {
    JointData j = sketchtest::Base(JOINT_BEAM_COLUMN, 1, SIDE_WELDED);
    sketchtest::Haunch(&j.model.side[0], degrees, 400);
    j.model.side[0].member.haunch_angle = degrees == 18.0 ? 0.3141592653589793 / (kPi / 180) : degrees;
    Sketch_Set_Mode(1, 0);
    ASSERT_GT(Sketch(&j.model, 0, 0, 700, 600), 0);
    const double SC = Ext().SC, v = j.model.side[0].member.haunch_angle * kPi / 180;
    const int y_u = Y_r() + R(SC * 300);
    const int want = degrees == 18.0 ? R(SC * 7 / std::cos((kPi / 2 + v) / 2)) : R(SC * 7);
    bool found = false;
    for (const Tri& t : Welds())
      if (t.apex == std::make_pair(X_j(), y_u)) {
        found = true;
        EXPECT_NEAR(t.leg1, want, 1.01) << degrees;
      }
    EXPECT_TRUE(found) << degrees;
  }
}

// The welds of variant 2 are drawn whatever their throat: a throat of 0
// still logs its (empty) triangles.
TEST_F(SketchParts, VariantTwoWeldsWhateverTheirThroat) {
  for (double a : {7.0, 0.0, 30.0}) {
    JointData j = sketchtest::Base(JOINT_T_JOINT, 2, SIDE_WELDED);
    for (ConnectionSide& s : j.model.side) s.welds[WELD_TOP_FLANGE].throat = s.welds[WELD_BOTTOM_FLANGE].throat = a;
    Sketch_Set_Mode(1, 0);
    ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
    int triangles = 0;
    for (const PlatformDrawCall& c : Calls())
      triangles += c.name == "pxFill" && c.colour == g_screen_style.grey_130 && c.args[0] == 3;
    EXPECT_EQ(triangles, 4) << a;
  }
}

// Flange cleats: no rows on the beam flange leave the cleats and their
// column bolts; the beam-flange bolt heads point up on both sides.
TEST_F(SketchParts, CleatsAndTheirBolts) {
  for (int side : {0, 1}) {
    int shanks[2] = {0, 0};
    for (int rows : {0, 2}) {
      JointData j = sketchtest::Cleats_On(side);
      j.model.side[side].angle_rows = rows;
      Sketch_Set_Mode(1, side);
      ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
      EXPECT_EQ(Fills(g_screen_style.lilac_grey).size() >= 2, true) << "the two cleats";
      const std::vector<Box2> up = Upright_Blocks();
      shanks[rows > 0] = int(up.size());
      if (!rows) continue;
      // Top cleat: the bolts at x_j + dir (R(SC l_1) - R(SC e_b) - i R(SC p_b)); the head
      // (the first block) above the leg, the nut below the beam flange.
      const double SC = Ext().SC;
      const int dir = side == 0 ? 1 : -1, x_j = X_j(), y_r = Y_r(side);
      for (int i = 0; i < 2; ++i) {
        const int x = x_j + dir * (R(SC * 150) - R(SC * 40) - i * R(SC * 60));
        std::vector<Box2> at;
        for (const Box2& b : up)
          if ((b.x0 + b.x1) / 2 == x) at.push_back(b);
        ASSERT_EQ(at.size(), 4u) << side << " bolt " << i << " in both cleats";
        EXPECT_LE(at[0].y1, y_r - R(SC * 12)) << "head up, side " << side;
        EXPECT_GE(at[1].y0, y_r + R(SC * 10.7)) << "nut under the flange, side " << side;
      }
    }
    EXPECT_EQ(shanks[0], 0) << side;
    EXPECT_EQ(shanks[1], 8) << side;
  }
}


// Cover plates: web plates only give one web rectangle and every bolt of both
// groups end-on, no flange plates; contact through a gap above 0.1 mm adds
// the two contact blocks; a group of no rows has no bolts.
TEST_F(SketchParts, CoverPlates) {
  struct Case {
    bool contact;
    int rows;
  };
  for (const Case c : {Case{false, 2}, Case{true, 2}, Case{false, 0}}) {
    JointData j = sketchtest::Base(JOINT_BEAM_SPLICE, 1, SIDE_SPLICE_PLATES);
    ConnectionModel& m = j.model;
    m.splice_top.outer_on = m.splice_top.inner_on = 0;
    m.splice_bottom.outer_on = m.splice_bottom.inner_on = 0;
    m.splice_contact = c.contact;
    for (SpliceBoltGroup* g : {&m.splice_web.bolts_left, &m.splice_web.bolts_right}) g->rows = c.rows, g->bolts_per_row = 3;
    Sketch_Set_Mode(1, 0);
    ASSERT_GT(Sketch(&m, 0, 0, 700, 500), 0);
    EXPECT_EQ(Plates(g_screen_style.lilac_grey), c.contact ? 3 : 1) << c.contact;
    EXPECT_EQ(Hexagons(g_screen_style.green_light), 2 * c.rows * 3) << c.rows;
    EXPECT_TRUE(Upright_Blocks().empty());
  }
}

// The washer count: 1 leaves the head without washer (two washer rectangles
// of a bolt become one).
TEST_F(SketchParts, WasherUnderTheHeadOnlyWithTwoWashers) {
  int thin[3] = {0, 0, 0};
  for (int washers : {1, 2}) {
    JointData j = sketchtest::Base(JOINT_BEAM_SPLICE, 1, SIDE_SPLICE_PLATES);
    for (SplicePlateRecord* p : {&j.model.splice_top, &j.model.splice_bottom})
      for (SpliceBoltGroup* g : {&p->bolts_left, &p->bolts_right}) g->fastener.washers = washers;
    Sketch_Set_Mode(1, 0);
    ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
    const int w = R(Ext().SC * j.model.splice_top.bolts_left.fastener.washer_thickness);
    for (const Pts& p : Fills(g_screen_style.green_light)) {
      const Box2 b = Bounds(p);
      thin[washers] += p.size() == 4 && b.y1 - b.y0 == w && b.x1 - b.x0 > 2 * w;
    }
  }
  EXPECT_GT(thin[1], 0);
  EXPECT_EQ(thin[2], 2 * thin[1]);
}

// V007: flange plates 20 x 180 x 480, three rows of one bolt per beam, e1 50
// and p1 70. The top bolts stand at x_j + R(SC·240) - R(SC·50) and then
// R(SC·70) nearer the joint line per row, the left group mirrored; the plate
// spans x_j -/+ R(SC·240).
TEST_F(SketchParts, CoverPlateSpliceOfV007) {
  const std::string path = Verification("V007");
  if (path.empty()) GTEST_SKIP() << "no example generator";
  JointData j = Read(path, "165");
  const std::unique_ptr<JointData, void (*)(JointData*)> owned(&j, Free_Joint_Data);
  const SplicePlateRecord& top = j.model.splice_top;
  ASSERT_DOUBLE_EQ(top.outer_plate.length, 480);
  ASSERT_EQ(top.bolts_left.rows, 3);
  ASSERT_DOUBLE_EQ(top.bolts_left.e1, 50);
  ASSERT_DOUBLE_EQ(top.bolts_left.p1, 70);
  Sketch_Set_Mode(1, 2);
  ASSERT_GT(Sketch(&j.model, 0, 0, 900, 500), 0);
  const double SC = Ext().SC;
  const int x_j = X_j(), y_r = Y_r();
  std::vector<int> xs;
  for (const Box2& b : Upright_Blocks())
    if (b.y1 <= y_r + 1) xs.push_back((b.x0 + b.x1) / 2);  // the heads above the top plate
  std::vector<int> want;
  for (int i = 0; i < 3; ++i) want.push_back(x_j + R(SC * 240) - R(SC * 50) - i * R(SC * 70));
  for (int i = 0; i < 3; ++i) want.push_back(x_j + R(SC * 50) - R(SC * 240) + i * R(SC * 70));
  std::sort(xs.begin(), xs.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(xs, want);
  bool spans = false;
  for (const Pts& p : Fills(g_screen_style.lilac_grey)) {
    const Box2 b = Bounds(p);
    spans |= b.x0 == x_j - R(SC * 240) && b.x1 == x_j + R(SC * 240) && b.y0 == y_r && b.y1 == y_r + R(SC * 20);
  }
  EXPECT_TRUE(spans);
}

// V005: welded IPE 400 on HE 300 B with a_f = 8 mm: four basic flange welds
// with legs R(SC·8·sqrt 2) = R(SC·11.31).
TEST_F(SketchParts, WeldsOfV005) {
  const std::string path = Verification("V005");
  if (path.empty()) GTEST_SKIP() << "no example generator";
  JointData j = Read(path);
  const std::unique_ptr<JointData, void (*)(JointData*)> owned(&j, Free_Joint_Data);
  ASSERT_DOUBLE_EQ(j.model.side[0].welds[WELD_TOP_FLANGE].throat, 8);
  Sketch_Set_Mode(1, 0);
  ASSERT_GT(Sketch(&j.model, 0, 0, 700, 600), 0);
  const std::vector<Tri> w = Welds();
  ASSERT_EQ(w.size(), 4u);
  for (const Tri& t : w) EXPECT_NEAR(t.leg1, R(Ext().SC * 11.31), 1.01);
}

namespace {

// A bracket: the example's end-plate side with a 300 mm bracket length.
JointData Bracket(bool flag) {
  JointData j = sketchtest::Base(JOINT_BEAM_COLUMN, 1, SIDE_END_PLATE);
  j.model.ribs_bottom_only = flag;
  j.model.side[0].member.haunch_length = 300;
  j.model.side[1].member.haunch_length = 300;
  return j;
}

}  // namespace

// The loads appear only with the bracket flag; without a loaded profile and
// with the switch 0 both arrows carry their names: F_Ed centred 0.3 h_b SC
// above the load point, H_Ed with its head towards the column on either side.
TEST_F(SketchParts, BracketLoads) {
  const int red = g_screen_style.red_177;
  for (bool flag : {false, true})
    for (int side : {0, 1}) {
      JointData j = Bracket(flag);
      j.model.sides = side == 0 ? SIDES_RIGHT : SIDES_LEFT;
      Sketch_Set_Side_Values(side, 150, 60, nullptr, nullptr, 80, 0);
      Sketch_Set_Mode(1, side);
      ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
      int arrows = 0;
      for (const PlatformDrawCall& c : Calls()) arrows += c.colour == red;
      if (!flag) {
        EXPECT_EQ(arrows, 0) << side;
        EXPECT_EQ(Text_At("HEd").first, -1);
        EXPECT_EQ(Text_At("ss").first, -1);
        continue;
      }
      const double SC = Ext().SC;
      const int dir = side == 0 ? 1 : -1;
      const int x_P = X_j() + dir * R(SC * 20) + dir * R(SC * 150), y_P = Y_r(side);
      std::vector<Pts> shafts = Lines(red, 2);
      ASSERT_EQ(shafts.size(), 2u);
      const Pts& h = shafts[0];
      const Pts& v = shafts[1];
      EXPECT_EQ(v[0].first, x_P);
      EXPECT_EQ(v[1].first, x_P);
      EXPECT_NEAR((v[0].second + v[1].second) / 2.0, y_P - R(SC * 0.3 * 300), 1.0);
      EXPECT_EQ(h[0].second, y_P - R(SC * 60));
      // The head of H_Ed: its tip (the first corner of the red triangle at the
      // shaft's level) lies on the column's side of the shaft.
      int tips = 0;
      for (const PlatformDrawCall& c : Calls())
        if (c.name == "pxTri" && c.colour == red && std::abs(c.args[1] - h[0].second) <= 1) {
          ++tips;
          EXPECT_LT(dir * (c.args[0] - x_P), 0) << "head towards the column, side " << side;
        }
      EXPECT_EQ(tips, 1) << side;
      // The lever arm 30 px above the beam top from the end plate's face.
      bool lever = false;
      for (const PlatformDrawCall& c : Calls())
        lever |= c.name == "pxLine" && c.args[1] == y_P - 30 && c.args[3] == y_P - 30 &&
                 c.args[0] == X_j() + dir * R(SC * 20) && c.args[2] == x_P;
      EXPECT_TRUE(lever) << side;
    }
}

// The load height is named only above 0.1 mm; a loaded profile without a
// plate and with the switch set draws no arrow and no bearing length.
TEST_F(SketchParts, BracketLoadHeightAndProfile) {
  const std::string h_label = "\xA3h";
  for (double h : {0.1, 0.2}) {
    JointData j = Bracket(true);
    Sketch_Set_Side_Values(0, 150, h, nullptr, nullptr, 80, 0);
    Sketch_Set_Mode(1, 0);
    ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
    EXPECT_EQ(Text_At(h_label).first >= 0, h > 0.1) << h;
  }
  ProfileRecord loaded = sketchtest::I_Of(200, 5.6, 100, 8.5, 12);
  JointData j = Bracket(true);
  Sketch_Set_Side_Values(0, 150, 60, &loaded, nullptr, 80, 1);
  Sketch_Set_Mode(1, 0);
  ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
  EXPECT_TRUE(Lines(g_screen_style.red_177, 2).empty());
  EXPECT_EQ(Text_At("ss").first, -1);
}

// A stored beam angle of 15 degrees with the inclination switch off: the
// loaded profile stands upright as the level beam is drawn (its box is the
// section's own), and tilts only with the switch on.
TEST_F(SketchParts, LoadedProfileFollowsTheDrawnBeam) {
  ProfileRecord loaded = sketchtest::I_Of(200, 5.6, 100, 8.5, 12);
  for (int inclined : {0, 1}) {
    JointData j = Bracket(true);
    j.model.side[0].member.beam_angle = 15;
    j.model.side[0].member.beam_inclined = inclined;
    Sketch_Set_Side_Values(0, 150, 60, &loaded, nullptr, 80, 1);
    Sketch_Set_Mode(1, 0);
    ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
    const double SC = Ext().SC;
    Box2 box;
    for (const Pts& p : Fills(g_screen_style.blue_pale))
      if (p.size() > 8) box = Bounds(p);
    ASSERT_LT(box.x0, box.x1);
    const bool upright = std::abs((box.x1 - box.x0) - R(SC * 100)) <= 1 && std::abs((box.y1 - box.y0) - R(SC * 200)) <= 1;
    EXPECT_EQ(upright, inclined == 0) << inclined;
  }
}

// Every length, count and angle these passes read set to 0, -1, NaN and 10^9
// on fixtures of every side kind, the bracket view and a haunched corner:
// the sketch draws or refuses, reads no array beyond its end (the sanitizer
// build watches) and keeps every coordinate on a screen's scale.
TEST_F(SketchParts, ValuesNobodyShouldType) {
  std::vector<JointData> fixtures = {sketchtest::Base(JOINT_BEAM_COLUMN, 1, SIDE_FLANGE_ANGLE),
                                     sketchtest::Base(JOINT_BEAM_COLUMN, 1, SIDE_WELDED),
                                     sketchtest::Base(JOINT_BEAM_SPLICE, 1, SIDE_WELDED),
                                     sketchtest::Base(JOINT_BEAM_SPLICE, 1, SIDE_SPLICE_PLATES),
                                     sketchtest::Base(JOINT_FRAME_CORNER, 2, SIDE_WELDED),
                                     sketchtest::Base(JOINT_T_JOINT, 2, SIDE_END_PLATE),
                                     Bracket(true)};
  sketchtest::Haunch(&fixtures[4].model.side[0], 20, 400);
  fixtures[4].model.tension_plate = sketchtest::Plate(15, 150, 0);
  fixtures[4].model.tension_plate_weld_flange = 5;
  ProfileRecord loaded = sketchtest::I_Of(200, 5.6, 100, 8.5, 12);
  PlateRecord stiffener = sketchtest::Plate(10, 45, 180);
  for (double v : {0.0, -1.0, std::nan(""), 1e9}) {
    const int n = std::isfinite(v) ? int(std::clamp(v, -1e9, 1e9)) : 0;
    Sketch_Set_Side_Values(0, v, v, &loaded, &stiffener, v, 0);
    Sketch_Set_Side_Values(1, v, v, nullptr, nullptr, v, 0);
    for (JointData j : fixtures) {
      ConnectionModel& m = j.model;
      m.column.profile.z_s = v;
      m.packing_plate.thickness = m.packing_plate.length = v;
      m.packing_overhang_top = v;
      m.splice_gap = m.splice_axis_offset = m.web_splice_offset = v;
      m.splice_contact = 1;
      for (SplicePlateRecord* p : {&m.splice_top, &m.splice_web, &m.splice_bottom}) {
        p->outer_plate.thickness = p->outer_plate.length = p->outer_plate.width = v;
        p->inner_plate.thickness = p->filler_outer = p->filler_inner = v;
        for (SpliceBoltGroup* g : {&p->bolts_left, &p->bolts_right}) {
          g->rows = g->bolts_per_row = n;
          g->e1 = g->p1 = g->e2 = g->p2 = v;
          g->fastener.diameter = g->fastener.across_corners = g->fastener.washer_diameter = v;
        }
      }
      for (ConnectionSide& s : m.side) {
        ProfileRecord& a = s.angle_profile;
        a.h = a.t_w = a.b_fo = a.t_fo = v;
        s.angle_rows = s.bolt_rows = n;
        s.angle_e = s.angle_pitch = s.angle_gap = v;
        s.flange_reinforcement_on = 1;
        s.flange_reinforcement.thickness = s.flange_reinforcement.length = v;
        for (FastenerRecord* b : {&s.bolts, &s.angle_bolts}) {
          b->diameter = b->across_corners = b->head_height = b->nut_height = v;
          b->washer_thickness = b->washer_diameter = v;
        }
        s.welds[WELD_TOP_FLANGE].throat = s.welds[WELD_BOTTOM_FLANGE].throat = v;
        s.butt_weld_kind = n;
        s.member.haunch_flange_t = s.member.system_angle = v;
        s.member.beam_profile.z_s = v;
        for (double& p : s.row_pitch) p = v;
        s.column_end_distance = s.bolt_e_top = v;
        s.separation_layer_mode = LAYER_APPROVED_2016;
        s.separation_layer.thickness = s.separation_layer.length = s.separation_layer_edge = v;
      }
      for (int mode : {0, 1}) {
        Sketch_Set_Mode(mode, 2);
        const int r = Sketch(&m, 0, 0, 600, 500);
        EXPECT_GE(r, 0);
        for (const PlatformDrawCall& call : Calls())
          for (int a : call.args) EXPECT_LE(std::abs(a), 2000000) << v << " " << call.name;
      }
    }
  }
}
