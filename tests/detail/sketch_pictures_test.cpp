// The joint sketch over the fixture set: the fixtures written as input files
// and read back, the pictures of every fixture, the example and two
// verification positions in both modes (jc-sketch-*.png under the temporary
// folder), the drawings of variant-2 and -3 corners inside their rectangle,
// damaged records and lengths a person should never type.

#include <memory>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>

#include "../test_folder.h"
#include "../spawned_program.h"
#include "core/pixel_shapes.h"
#include "joint/jointfile.h"
#include "sketch_fixture.h"

namespace fs = std::filesystem;

class SketchPictures : public SketchTest {
 protected:
  void Label(int x, int y, const std::string& text) { Px_Label(x, y, text.c_str(), 0, black, 0); }
  // Every fixture in cells of w x h, in a mode.
  void Grid(const char* png, int mode, int w, int h) {
    auto all = sketchtest::All_Fixtures();
    const int columns = 5;
    char size[32];
    std::snprintf(size, sizeof size, "%dx%d", columns * w, int((all.size() + columns - 1) / columns) * h);
    Screen(size);
    for (size_t i = 0; i < all.size(); ++i) {
      const int x = int(i % columns) * w, y = int(i / columns) * h;
      Label(x + 4, y + 12, all[i].name);
      Sketch_Set_Mode(mode, 2);
      EXPECT_GT(Draw_Joint_Sketch(x + 2, y + 16, x + w - 2, y + h - 2, 0, &all[i].joint.model), 0) << all[i].name;
    }
    ASSERT_EQ(Platform_Write_Png(Picture(png).c_str()), 0);
  }
};

TEST_F(SketchPictures, EveryFixtureInBothModes) {
  Grid("jc-sketch-fixtures-elevation.png", 1, 300, 300);
  Grid("jc-sketch-fixtures-full.png", 0, 360, 260);
}

TEST_F(SketchPictures, TheFixturesAreInputFiles) {
  const fs::path folder = Picture_File("jc-sketch-fixtures");
  fs::create_directories(folder);
  for (auto& fx : sketchtest::All_Fixtures()) {
    const std::string path = (folder / (fx.name + ".INP")).string();
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    EXPECT_EQ(Write_Joint_Data(f, &fx.joint), 0) << fx.name;
    std::fclose(f);
    JointData back{};
    f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Read_Joint_Data(f, &back), JOINT_READ_OK) << fx.name;
    std::fclose(f);
    const std::unique_ptr<JointData, void (*)(JointData*)> owned(&back, Free_Joint_Data);
    // Read back (with the rules of the running application) the position still draws.
    Sketch_Set_Mode(1, 2);
    EXPECT_GT(Sketch(&back.model, 0, 0, 500, 400), 0) << fx.name;
  }
}

// Frame corners of variants 2 and 3 and T-joints of variant 2 keep what their
// elevation draws inside the fitted rectangle's margin (the front views
// beside it place their names by the rectangle's bottom edge).
TEST_F(SketchPictures, VariantTwoAndThreeStayInsideTheirRectangle) {
  for (auto& fx : sketchtest::All_Fixtures()) {
    ConnectionModel& m = fx.joint.model;
    bool v23 = (m.connection_type == JOINT_FRAME_CORNER && m.corner_variant >= 2) ||
               (m.connection_type == JOINT_T_JOINT && m.corner_variant == 2);
    if (!v23) continue;
    for (int mode : {0, 1}) {
      Sketch_Set_Mode(mode, 2);
      ASSERT_GT(Sketch(&m, 30, 40, 530, 440), 0) << fx.name;
      const SketchExtents e = Ext();
      int points = 0, bodies = 0;
      for (const PlatformDrawCall& c : Calls()) {
        if (c.name == "pxFill" && c.colour == body) ++bodies;
        if (c.name != "pxFill" && c.name != "pxTkLn") continue;
        for (auto [x, y] : Points_Of(c)) {
          const int right_view = e.x1 + 10 + Px_Round(e.SC * e.s0), left_view = e.x1 + 10 + Px_Round(e.SC * e.d1);
          // The diagonal corner's chain stands up to 70 px left of its view.
          if ((e.s0 > 0 && x >= right_view - 70) || (e.d1 > 0 && x <= left_view)) continue;
          points += c.name == "pxFill";
          EXPECT_GE(x, e.x1 + 10 - 2) << fx.name;
          EXPECT_LE(x, e.x2 - 10 + 2) << fx.name;
          EXPECT_GE(y, e.y1 + 10 - 2) << fx.name;
          EXPECT_LE(y, e.y2 - 10 + 2) << fx.name;
        }
      }
      // The beam's web, and the column band but on a bolted side of variant 3,
      // which has its mitre plates instead.
      bool band = !(m.corner_variant == 3 && m.side[0].side_kind != SIDE_WELDED);
      EXPECT_GT(points, 0) << fx.name;
      EXPECT_GE(bodies, band ? 2 : 1) << fx.name;
    }
  }
}

TEST_F(SketchPictures, DamagedRecords) {
  JointData j;
  detailtest::Example_Joint(&j);
  j.model.column.profile.type = PROFILE_ANGLE;
  EXPECT_EQ(Sketch(&j.model, 0, 0, 400, 400), 0);
  ASSERT_FALSE(Named("pxBTxt").empty());
  EXPECT_EQ(Named("pxBTxt")[0].rgb, Rgb(255, 0, 0));
  detailtest::Example_Joint(&j);
  j.model.side[0].bolt_rows = 25;
  EXPECT_GT(Sketch(&j.model, 0, 0, 400, 400), 0);
  detailtest::Example_Joint(&j);
  j.model.column.profile.t_fo = std::nan("");
  Sketch(&j.model, 0, 0, 400, 400);
  j.model.side[0].member.beam_profile.t_fo = std::nan("");
  Sketch(&j.model, 0, 0, 400, 400);
}

// Every fixture with its lengths 0, -1, NaN and 10^9 mm draws or refuses;
// when it draws, every point stays on a screen's scale.
TEST_F(SketchPictures, LengthsNobodyShouldType) {
  const double values[] = {0, -1, std::nan(""), 1e9};
  for (double v : values)
    for (auto& fx : sketchtest::All_Fixtures()) {
      ConnectionModel& m = fx.joint.model;
      ColumnBlock& c = m.column;
      c.profile.h = c.profile.t_fo = c.profile.t_fu = v;
      c.stiffener.thickness = c.stiffener_top_level = c.stiffener_spacing = v;
      c.web_plate.length = c.web_plate.width = v;
      for (ConnectionSide& s : m.side) {
        s.member.beam_profile.h = s.member.haunch_length = v;
        s.end_plate.thickness = s.end_plate_overhang_top = s.end_plate_overhang_bottom = v;
        s.column_end_distance = s.bolt_e_top = v;
        s.angle_profile.h = s.angle_profile.b_fo = v;
      }
      m.packing_plate.thickness = m.tension_plate.thickness = m.tension_strap_t = v;
      for (int mode : {0, 1}) {
        Sketch_Set_Mode(mode, 2);
        int r = Sketch(&m, 0, 0, 600, 500);
        EXPECT_GE(r, 0);
        if (r == 0) {
          EXPECT_TRUE(Named("pxRect").empty() || Named("pxBTxt").size() > 0) << fx.name << " " << v;
          continue;
        }
        for (const PlatformDrawCall& call : Calls())
          for (int a : call.args) EXPECT_LE(std::abs(a), 2000000) << fx.name << " " << v << " " << call.name;
      }
    }
}

TEST_F(SketchPictures, TheExampleAndTwoVerificationPositions) {
  const auto files = sketchtest::Position_Files({"V002", "V006"}, "jc-sketch-verification");
  Screen("1300x1000");
  int y = 0;
  for (auto& [name, path] : files) {
    JointData j;
    const sketchtest::OwnedJoint owned = sketchtest::Read_Position(path, &j);
    Label(4, y + 12, name);
    Sketch_Set_Mode(1, 2);
    EXPECT_GT(Draw_Joint_Sketch(0, y + 16, 450, y + 330, 0, &j.model), 0) << name;
    Sketch_Set_Mode(0, 2);
    EXPECT_GT(Draw_Joint_Sketch(460, y + 16, 1290, y + 330, 0, &j.model), 0) << name;
    y += 330;
  }
  ASSERT_EQ(Platform_Write_Png(Picture("jc-sketch-positions.png").c_str()), 0);
}

// Every fixture's rectangle is shrunk to its drawing: one way it keeps its
// size, the other is 20 px more than the drawing, with 40 px more below for
// frame corners of variant 3 and splices whose right side has an end plate.
TEST_F(SketchPictures, EveryFixtureFitsItsRectangle) {
  for (auto& fx : sketchtest::All_Fixtures()) {
    const ConnectionModel& m = fx.joint.model;
    const int extra = (m.connection_type == JOINT_FRAME_CORNER && m.corner_variant == 3) ||
                              (m.connection_type == JOINT_BEAM_SPLICE && m.side[0].side_kind == SIDE_END_PLATE)
                          ? 40
                          : 0;
    for (int mode : {0, 1}) {
      Sketch_Set_Mode(mode, 2);
      const int r = Sketch(&fx.joint.model, 10, 20, 610, 420);
      const SketchExtents e = Ext();
      // The full mode puts the plans of cover plates below the drawing, within the rectangle.
      const bool plans = mode == 0 && m.connection_type == JOINT_BEAM_SPLICE && m.side[0].side_kind == SIDE_SPLICE_PLATES;
      if (plans) {
        EXPECT_GT(r, e.y2 - e.y1) << fx.name;
        EXPECT_LE(r, 400) << fx.name;
        EXPECT_EQ(e.y2 - e.y1, 20 + Px_Round(e.H * e.SC)) << fx.name;
        EXPECT_LE(e.SC, std::min(580 / e.W, 380 / e.H)) << fx.name;
        continue;
      }
      EXPECT_EQ(r, e.y2 - e.y1) << fx.name;
      const bool by_height = e.x2 - e.x1 == 20 + Px_Round(e.W * e.SC) && e.y2 == 420 + extra;
      const bool by_width = e.x2 == 610 && e.y2 - e.y1 == 20 + Px_Round(e.H * e.SC) + extra;
      EXPECT_TRUE(by_height || by_width) << fx.name << " mode " << mode;
      EXPECT_NEAR(e.SC, std::min(580 / e.W, 380 / e.H), 1e-12) << fx.name;
    }
  }
}

// Plates, stiffeners and welds large enough to see each weld.
TEST_F(SketchPictures, CloseUps) {
  Screen("1500x620");
  int x = 0;
  for (auto& fx : sketchtest::All_Fixtures()) {
    if (fx.name != "corner-1-end-plate-head" && fx.name != "t-1-end-plate-tension" &&
        fx.name != "column-stiffened-two-sided")
      continue;
    Label(x + 4, 12, fx.name);
    Sketch_Set_Mode(1, 2);
    EXPECT_GT(Draw_Joint_Sketch(x, 16, x + 495, 616, 0, &fx.joint.model), 0) << fx.name;
    x += 500;
  }
  ASSERT_EQ(Platform_Write_Png(Picture("jc-sketch-closeups.png").c_str()), 0);
}
