#pragma once
// The joint sketch's tests: one connection model per connection type,
// variant and side kind, built in code from parametrised profiles (with the
// working values the data check would derive), a screen in the screen style
// with the record of the drawing calls, and readers of what was drawn.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "../spawned_program.h"
#include "detail/sketch.h"
#include "detail_fixture.h"
#include "joint/jointdata.h"
#include "joint/jointdefaults.h"
#include "joint/jointfile.h"
#include "pixprofile_fixture.h"

namespace sketchtest {

using detailtest::I_Profile;

inline ProfileRecord I_Of(double h, double t_w, double b, double t_f, double r) {
  ProfileRecord p;
  I_Profile(&p, h, t_w, b, t_f, r);
  return p;
}

inline PlateRecord Plate(double t, double b, double l) {
  PlateRecord p{};
  p.thickness = t, p.width = b, p.length = l;
  return p;
}

inline void Welded_Side(ConnectionSide* s) {
  detailtest::End_Plate_Side(s);
  s->side_kind = SIDE_WELDED;
  s->welds[WELD_TOP_FLANGE].throat = 7;
  s->welds[WELD_BOTTOM_FLANGE].throat = 7;
}

// The column's transverse stiffeners 12 mm thick, welded with a = 5 mm, at
// the beam flanges of an IPE 300.
inline void Stiffeners(ConnectionModel* m) {
  ColumnBlock& c = m->column;
  c.stiffener_count = 1;
  c.stiffener = Plate(12, 110, 0);
  c.stiffener_weld_flange = 5;
  c.stiffeners_all_flanges = 1;
  c.stiffener_top_level = 5.35;
  c.stiffener_spacing = 289.3;
}

inline void Incline(ConnectionSide* s, double degrees) {
  s->member.beam_inclined = 1;
  s->member.beam_angle = degrees;
}

inline void Haunch(ConnectionSide* s, double degrees, double length) {
  s->member.haunch = 1;
  s->member.haunch_angle = degrees;
  s->member.haunch_length = length;
  s->member.haunch_flange_t = 10.7;
}

struct Fixture {
  std::string name;
  JointData joint;
};

// The example's connection in a record with the defaults of a new position,
// so that it can be written as an input file.
// The records the fixtures hand out by value share their load sets; each
// set is freed once, when the test program ends.
struct KeptRecords {
  std::vector<JointData> all;
  ~KeptRecords() {
    for (JointData& j : all) Free_Joint_Data(&j);
  }
};
inline KeptRecords& Kept_Records() {
  static KeptRecords kept;
  return kept;
}

inline JointData Base(int type, int variant, int kind0) {
  JointData example;
  detailtest::Example_Joint(&example);
  if (kind0 == SIDE_SPLICE_PLATES) detailtest::Cover_Splice(&example);
  JointData j{};
  Reset_Joint_Data(&j);
  const FastenerRecord strap = j.model.tension_strap_bolts;
  j.model = example.model;
  j.model.tension_strap_bolts = strap;
  ConnectionModel& m = j.model;
  m.connection_type = type;
  m.corner_variant = variant;
  for (ConnectionSide& s : m.side) {
    if (kind0 == SIDE_WELDED) Welded_Side(&s);
    if (kind0 == SIDE_FLANGE_ANGLE) detailtest::Angle_Side(&s);
  }
  Kept_Records().all.push_back(j);
  return j;
}

// A beam-to-column joint with flange cleats on one side only (0 right, 1 left).
inline JointData Cleats_On(int side) {
  JointData j = Base(JOINT_BEAM_COLUMN, 1, SIDE_FLANGE_ANGLE);
  j.model.sides = side == 0 ? SIDES_RIGHT : SIDES_LEFT;
  return j;
}

// One model per connection type, variant and side kind, and the variations
// the sketch draws differently.
// A position's input file read into a record the caller frees.
using OwnedJoint = std::unique_ptr<JointData, void (*)(JointData*)>;
inline OwnedJoint Read_Position(const std::string& path, JointData* j) {
  *j = JointData{};
  FILE* file = std::fopen(path.c_str(), "rb");
  EXPECT_NE(file, nullptr) << path;
  if (file) {
    EXPECT_EQ(Read_Joint_Data(file, j), JOINT_READ_OK) << path;
    std::fclose(file);
  }
  return OwnedJoint(j, Free_Joint_Data);
}
inline constexpr char kExampleInput[] = JC_SOURCE_DIR "/examples/B001_01.INP";

// The shipped example and, when the example generator is built, the
// verification positions named, written into the folder: (name, file) pairs.
inline std::vector<std::pair<std::string, std::string>> Position_Files(const std::vector<std::string>& names,
                                                                       const std::string& folder_name) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, std::string>> files = {{"B001", kExampleInput}};
  const std::string program = std::string(JC_BINARY_DIR) + "/tools/examplegen/examplegen";
  const fs::path folder = Test_Own_Folder() / folder_name;
  if (!fs::exists(program)) return files;
  fs::create_directories(folder);
  SpawnedRun run = Run_Spawned({program, "--verification", folder.string()}, Environment_Without({}),
                               (folder / "out.txt").string(), (folder / "err.txt").string());
  EXPECT_EQ(run.status, 0) << run.err;
  for (const std::string& v : names) files.push_back({v, (folder / (v + "_01.INP")).string()});
  return files;
}

inline std::vector<Fixture> All_Fixtures() {
  std::vector<Fixture> out;
  auto add = [&](const std::string& name, JointData j, const std::function<void(ConnectionModel&)>& change) {
    if (change) change(j.model);
    out.push_back({name, j});
  };
  const std::function<void(ConnectionModel&)> none;
  add("column-welded", Base(JOINT_BEAM_COLUMN, 1, SIDE_WELDED), none);
  add("column-end-plate", Base(JOINT_BEAM_COLUMN, 1, SIDE_END_PLATE), none);
  add("column-angles", Base(JOINT_BEAM_COLUMN, 1, SIDE_FLANGE_ANGLE), none);
  add("column-stiffened-two-sided", Base(JOINT_BEAM_COLUMN, 1, SIDE_END_PLATE), [](ConnectionModel& m) {
    m.sides = SIDES_BOTH;
    m.beam_level_offset = -50;
    Stiffeners(&m);
    m.side[1].intermediate_stiffeners = 1;
    m.side[1].intermediate_stiffener_distance = 150;
    m.side[1].intermediate_stiffener_length = 80;
  });
  add("column-web-plate-free-end", Base(JOINT_BEAM_COLUMN, 1, SIDE_END_PLATE), [](ConnectionModel& m) {
    m.column.web_plate_count = 1;
    m.column.web_plate = Plate(10, 160, 400);
    m.column.web_plate_weld = 5;
    m.side[0].column_end_distance = 200;
    m.side[0].bolt_e_top = 50;
    m.side[0].end_plate_overhang_top = 100;
    Stiffeners(&m);
  });
  add("column-inclined-haunch-ribs", Base(JOINT_BEAM_COLUMN, 1, SIDE_END_PLATE), [](ConnectionModel& m) {
    Incline(&m.side[0], 10);
    Haunch(&m.side[0], 25, 400);
    m.side[0].rib_on = 1;
    m.side[0].rib_position = 2;
    m.side[0].rib_plate = Plate(10, 100, 150);
  });
  add("splice-welded-packing", Base(JOINT_BEAM_SPLICE, 1, SIDE_WELDED), [](ConnectionModel& m) {
    m.sides = SIDES_BOTH;
    m.packing_plate = Plate(20, 200, 400);
    m.packing_overhang_top = 50, m.packing_overhang_bottom = 50;
  });
  add("splice-end-plate-layer", Base(JOINT_BEAM_SPLICE, 1, SIDE_END_PLATE), [](ConnectionModel& m) {
    m.sides = SIDES_BOTH;
    for (ConnectionSide& s : m.side) s.separation_layer_mode = LAYER_APPROVED_2016, s.separation_layer = Plate(20, 0, 0);
  });
  add("splice-plates", Base(JOINT_BEAM_SPLICE, 1, SIDE_SPLICE_PLATES), none);
  add("corner-1-welded", Base(JOINT_FRAME_CORNER, 1, SIDE_WELDED), [](ConnectionModel& m) {
    m.tension_plate = Plate(15, 150, 0);
    m.tension_plate_weld_flange = 5;
    Stiffeners(&m);
  });
  add("corner-1-end-plate-head", Base(JOINT_FRAME_CORNER, 1, SIDE_END_PLATE), [](ConnectionModel& m) {
    m.tension_strap_t = 15;
    m.tension_plate_weld_flange = 5;
    m.tension_plate = Plate(15, 150, 0);
    Stiffeners(&m);
    m.column.stiffener_count = 2;
    m.column.diagonal_stiffener_on = 1;
    m.column.diagonal_stiffener = Plate(10, 100, 0);
    m.column.diagonal_weld_flange = 4;
    m.column.diagonal_angle = 37;
  });
  add("corner-1-strap", Base(JOINT_FRAME_CORNER, 1, SIDE_END_PLATE), [](ConnectionModel& m) {
    m.tension_strap_t = 15;
    m.tension_strap_on = 1;
    m.tension_strap_l = 200;
    Incline(&m.side[0], 8);
  });
  add("corner-2-end-plate", Base(JOINT_FRAME_CORNER, 2, SIDE_END_PLATE), none);
  add("corner-2-welded-haunch", Base(JOINT_FRAME_CORNER, 2, SIDE_WELDED), [](ConnectionModel& m) {
    Haunch(&m.side[0], 20, 500);
    Stiffeners(&m);
  });
  add("corner-3-welded", Base(JOINT_FRAME_CORNER, 3, SIDE_WELDED), [](ConnectionModel& m) {
    m.packing_plate = Plate(20, 200, 500);
    m.packing_overhang_top = 30, m.packing_overhang_bottom = 30;
    m.side[0].member.diagonal_angle = 45;
  });
  add("corner-3-end-plate", Base(JOINT_FRAME_CORNER, 3, SIDE_END_PLATE), [](ConnectionModel& m) {
    m.side[0].member.diagonal_angle = 45;
  });
  add("t-1-end-plate-tension", Base(JOINT_T_JOINT, 1, SIDE_END_PLATE), [](ConnectionModel& m) {
    m.side[0].end_plate_overhang_top = 0;
    Stiffeners(&m);
    m.column.stiffener.thickness = 20;  // the plate across the head
  });
  add("t-1-welded-two-sided", Base(JOINT_T_JOINT, 1, SIDE_WELDED), [](ConnectionModel& m) {
    m.sides = SIDES_BOTH;
    m.beam_level_offset = 30;
    m.tension_plate = Plate(15, 150, 0);
  });
  add("t-2-end-plate", Base(JOINT_T_JOINT, 2, SIDE_END_PLATE), [](ConnectionModel& m) { m.sides = SIDES_BOTH; });
  add("t-2-welded-haunch", Base(JOINT_T_JOINT, 2, SIDE_WELDED), [](ConnectionModel& m) {
    Haunch(&m.side[0], 20, 400);
    Stiffeners(&m);
  });
  return out;
}

}  // namespace sketchtest

class SketchTest : public ProfileSketch {
 protected:
  void SetUp() override {
    ProfileSketch::SetUp();
    Sketch_Set_Mode(1, 0);
    body = g_screen_style.blue_pale;
    flange = g_screen_style.blue_soft;
    plate = g_screen_style.grey_224;
  }
  void TearDown() override {
    Sketch_Set_Mode(0, -1);
    Sketch_Set_Side_Values(0, 0, 0, nullptr, nullptr, 0, 1);
    Sketch_Set_Side_Values(1, 0, 0, nullptr, nullptr, 0, 1);
    ProfileSketch::TearDown();
  }
  // Draws on a fresh record; checks that the caller's colour is kept.
  int Sketch(ConnectionModel* m, int x1, int y1, int x2, int y2, double scale = 0) {
    Restart();
    pxFgc(caller);
    int r = Draw_Joint_Sketch(x1, y1, x2, y2, scale, m);
    EXPECT_EQ(pxQFgc(), caller) << "the drawing colour changed";
    return r;
  }
  static const SketchExtents& Ext() { return *Sketch_Last_Extents(); }
  static uint32_t Rgb_Of(int colour) {
    int r, g, b;
    Platform_Colour_Rgb(colour, &r, &g, &b);
    return Rgb(r, g, b);
  }
  // Rectangles filled in a colour: (x0, y0, x1, y1).
  static std::vector<std::vector<int>> Rects(int colour) {
    std::vector<std::vector<int>> out;
    for (const PlatformDrawCall& c : Calls())
      if (c.name == "pxRect" && c.colour == colour) out.push_back({c.args[0], c.args[1], c.args[2], c.args[3]});
    return out;
  }
  static int Drawing_Calls() {
    int n = 0;
    for (const PlatformDrawCall& c : Calls())
      if (c.name == "pxFill" || c.name == "pxRect" || c.name == "pxTkLn" || c.name == "pxBTxt" || c.name == "pxLine")
        ++n;
    return n;
  }
  int body = 0, flange = 0, plate = 0;
};
