// Every application (153, 154, 161, 165) and every kind of joint the example
// generator makes, as a user meets the position: refreshed in batch by the
// started program, its printout made into a page by the viewer program,
// whose drawings' dimension texts give the position's own values back (the
// detail drawing, the detail views under it and the component sketches),
// and the position opened on screen under its application with every
// register visited: no fault, no box beyond those the position raises, the
// results register with its utilisations and the joint sketch drawn. The
// results and connection registers are written as pictures (kept under
// JC_PICTURES/applications when that is set). A strap corner whose strap is
// too short for its rows is refused.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "../detail/detail_records.h"
#include "../spawned_program.h"
#include "joint/jointfields.h"
#include "joint/jointread.h"
#include "oli/verdict.h"
#include "printout_pages.h"
#include "session_fixture.h"

namespace {

using shelltest::Read_File;
using Values = std::vector<std::string>;

std::string V(double mm) { return detailrec::Dim_Value(mm); }

Values Cat(std::initializer_list<Values> parts) {
  Values out;
  for (const Values& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Where a chain of values is read: the joint's drawing in the input record,
// one of the detail views below it, the first sketch of a component, or
// any sketch.
enum class Where { kDrawing, kDetailView, kComponent, kAnySketch };

struct Reading {
  Where where;
  int component;
  Values values;  // in this order among the drawing's dimension texts
};
using Readings = std::vector<Reading>;

// An end plate across its bolts: edge, gauge, edge.
Values Across(const ConnectionSide& s) {
  return {V(s.bolt_e2), V(s.end_plate.width - 2.0 * s.bolt_e2), V(s.bolt_e2)};
}

// The rows down the plate: the first from the plate's top edge, the pitches.
Values Rows(const ConnectionSide& s) {
  Values out{V(s.bolt_e_top)};
  for (int i = 0; i + 1 < s.bolt_rows; ++i) out.push_back(V(s.row_pitch[i]));
  return out;
}

// The rows down the plate to its lower edge, as its detail view has them.
Values Rows_To_Edge(const ConnectionSide& s) {
  double rest = s.end_plate.length - s.bolt_e_top;
  for (int i = 0; i + 1 < s.bolt_rows; ++i) rest -= s.row_pitch[i];
  return Cat({Rows(s), {V(rest)}});
}

// The end plate's detail view: across, its width, down its rows to the
// bottom edge, its length.
Values End_Plate_Detail(const ConnectionSide& s) {
  return Cat({Across(s), {V(s.end_plate.width)}, Rows_To_Edge(s), {V(s.end_plate.length)}});
}

// The face view of an end-plate side: the beam's web, across the plate,
// the flange, the rows to the plate's edge, the beam's depth, the plate's
// length; all as the plate's detail view and the record have them.
Values End_Plate_Face(const ConnectionSide& s) {
  const ProfileRecord& b = s.member.beam_profile;
  return Cat({{V(b.t_w)}, Across(s), {V(b.b_fo)}, Rows_To_Edge(s), {V(b.h), V(s.end_plate.length)}});
}

// The column below the elevation: its flange and depth.
Values Column(const ConnectionModel& m) { return {V(m.column.profile.t_fo), V(m.column.profile.h)}; }

// The sketch of the column's web panel (t_fc, d_c) and of the beam's
// flange in compression (t_fb, t_fb, h_b).
Reading Web_Panel(const ConnectionModel& m) {
  return {Where::kComponent, 1, {V(m.column.profile.t_fo), V(m.column.profile.d_w)}};
}
Reading Beam_Flange(const ConnectionSide& s) {
  const ProfileRecord& b = s.member.beam_profile;
  return {Where::kComponent, 7, {V(b.t_fo), V(b.t_fo), V(b.h)}};
}

// An end-plate side: the drawing, the plate's detail view, the plate in
// bending (t_p, its first rows) and in bearing (across).
Readings End_Plate_Side(const ConnectionModel& m, const ConnectionSide& s) {
  Readings r = {{Where::kDrawing, 0, Cat({Column(m), {V(s.end_plate.thickness)}, End_Plate_Face(s)})},
                {Where::kDetailView, 0, End_Plate_Detail(s)},
                {Where::kComponent, 5, {V(s.end_plate.thickness), V(s.bolt_e_top), V(s.row_pitch[0])}},
                {Where::kComponent, 12, Across(s)}, Web_Panel(m)};
  return r;
}

Readings Beam_To_Column(const JointData& j) {
  Readings r = End_Plate_Side(j.model, j.model.side[0]);
  r.push_back(Beam_Flange(j.model.side[0]));
  return r;
}

// Both end plates of the splice in the drawing, then the right one's face.
Readings End_Plate_Splice(const JointData& j) {
  const ConnectionSide &r = j.model.side[0], &l = j.model.side[1];
  return {{Where::kDrawing, 0, Cat({{V(r.end_plate.thickness), V(l.end_plate.thickness)}, End_Plate_Face(r)})},
          {Where::kDetailView, 0, End_Plate_Detail(r)},
          {Where::kComponent, 5, {V(r.end_plate.thickness), V(r.bolt_e_top), V(r.row_pitch[0])}}, Beam_Flange(r),
          {Where::kComponent, 12, Across(r)}};
}

Readings Welded(const JointData& j) {
  const ConnectionSide& s = j.model.side[0];
  const ProfileRecord& b = s.member.beam_profile;
  return {{Where::kDrawing, 0, Cat({Column(j.model), {V(b.t_w), V(b.b_fo), V(b.h)}})}, Web_Panel(j.model),
          Beam_Flange(s)};
}

// The haunch's sketch gives the beam's depth and the haunch's length.
Readings Haunched_Corner(const JointData& j) {
  const ConnectionSide& s = j.model.side[0];
  Readings r = End_Plate_Side(j.model, s);
  r.push_back({Where::kComponent, 20, {V(s.member.beam_profile.h), V(s.member.haunch_length)}});
  return r;
}

// The strap over the column head: its thickness and, above the beam, its
// rows from the free end (end distance, pitches, the rest to its end at the
// column's far flange); in the face view across it below the flange, and
// the end plate that starts below the beam's edge (the data check's -0.8
// t_f) with its rows to its edge, the gap and its length, as its detail
// view and the record have them; its plate in tension (b_z) and in bearing
// (along, then across).
Readings Strap_Corner(const JointData& j) {
  const ConnectionModel& m = j.model;
  const ConnectionSide& s = m.side[0];
  Values along{V(m.tension_strap_e1)};
  double rest = m.tension_strap_l - m.tension_strap_e1;
  for (int i = 0; i + 1 < m.tension_strap_rows; ++i) along.push_back(V(m.tension_strap_pitch[i])), rest -= m.tension_strap_pitch[i];
  const Values across{V(m.tension_strap_e2), V(m.tension_strap_b - 2.0 * m.tension_strap_e2), V(m.tension_strap_e2)};
  const ProfileRecord& b = s.member.beam_profile;
  return {{Where::kDrawing, 0,
           Cat({{V(m.tension_strap_t)}, along, {V(rest)}, Column(m), {V(s.end_plate.thickness), V(b.t_w)}, Across(s),
                {V(b.b_fo)}, across, Rows_To_Edge(s), {V(b.h), V(-s.end_plate_overhang_top), V(s.end_plate.length)}})},
          {Where::kDetailView, 0, End_Plate_Detail(s)}, Web_Panel(m), Beam_Flange(s),
          {Where::kComponent, 9, {V(m.tension_strap_b)}},
          {Where::kComponent, 12, Cat({{V(m.tension_strap_e1), V(m.tension_strap_pitch[0])}, across})}};
}

// Both sides of the T-joint, right then left, in one drawing.
Readings T_Joint(const JointData& j) {
  const ConnectionModel& m = j.model;
  Readings r = End_Plate_Side(m, m.side[0]);
  r[0].values = Cat({Column(m), {V(m.side[0].end_plate.thickness)}, End_Plate_Face(m.side[0]), End_Plate_Face(m.side[1])});
  r.push_back({Where::kDetailView, 0, End_Plate_Detail(m.side[1])});
  r.push_back(Beam_Flange(m.side[0]));
  return r;
}

// The cover plates: top and web plate lengths, the thicknesses and the
// flange in the drawing; the top plate's length, width, end distance and
// pitch in its detail view; the top group's bearing sketch.
Readings Cover_Plates(const JointData& j) {
  const ConnectionModel& m = j.model;
  const SplicePlateRecord &t = m.splice_top, &w = m.splice_web, &b = m.splice_bottom;
  const SpliceBoltGroup& g = t.bolts_left;
  return {{Where::kDrawing, 0,
           {V(t.outer_plate.length), V(w.outer_plate.length), V(t.outer_plate.thickness), V(b.outer_plate.thickness),
            V(w.outer_plate.thickness), V(m.side[0].member.beam_profile.b_fo)}},
          {Where::kDetailView, 0, {V(t.outer_plate.length), V(t.outer_plate.width), V(g.e1), V(g.p1)}},
          {Where::kAnySketch, 0, {V(g.e1), V(g.p1), V(g.e2), V(g.p2), V(g.e2)}}};
}

// The angles: in the drawing the gap, across the angle and its leg on the
// column flange; in the angle's detail view the bolts along the beam leg,
// the leg without the gap, the gap and the column leg's bolt.
Readings Flange_Angles(const JointData& j) {
  const ConnectionModel& m = j.model;
  const ConnectionSide& s = m.side[0];
  const ProfileRecord &a = s.angle_profile, &b = s.member.beam_profile;
  const double rest = a.h - s.angle_e - (s.angle_rows - 1) * s.angle_pitch;
  return {{Where::kDrawing, 0,
           Cat({Column(m),
                {V(s.angle_gap), V(b.t_w), V(s.bolt_e2), V(s.angle_length - 2.0 * s.bolt_e2), V(s.bolt_e2), V(b.b_fo),
                 V(a.b_fo), V(b.h)}})},
          {Where::kDetailView, 0,
           {V(s.angle_e), V(s.angle_pitch), V(rest), V(a.h - s.angle_gap), V(s.angle_gap), V(s.bolt_e_top),
            V(a.b_fo - s.bolt_e_top), V(a.b_fo)}}};
}

// The thermal layer between the end plates: its sketch gives both plates,
// the layer's thickness, its length and its width.
Readings Thermal_Layer(const JointData& j) {
  Readings r = End_Plate_Splice(j);
  const ConnectionSide& s = j.model.side[0];
  const PlateRecord& layer = s.separation_layer;
  r.push_back({Where::kComponent, 15,
               {V(s.end_plate.thickness), V(j.model.side[1].end_plate.thickness), V(layer.thickness),
                V(layer.length), V(layer.width)}});
  return r;
}

struct Position {
  const char* key;
  int app;
  const char* kind;
  int code;  // of the batch refresh
  Readings (*readings)(const JointData&);
  // A fault of the program that keeps the position from being designed;
  // while it stands the refresh ends with 7 and the test is reported as
  // skipped with this text after its other checks.
  const char* pending = nullptr;
  // A box the position raises on screen (the start of its text).
  const char* box = nullptr;
};

void PrintTo(const Position& p, std::ostream* os) { *os << p.key << " (" << p.app << ", " << p.kind << ")"; }

std::string Name(const testing::TestParamInfo<Position>& p) { return std::string(p.param.key) + "_" + std::to_string(p.param.app); }

const Position kPositions[] = {
    {"V001", 153, "beam to column, extended end plate", JC_EXIT_SAVED, Beam_To_Column},
    {"V004", 153, "end-plate beam splice", JC_EXIT_SAVED, End_Plate_Splice},
    {"V005", 153, "welded beam to column", JC_EXIT_SAVED, Welded},
    {"V006", 154, "frame corner with haunch", JC_EXIT_SAVED, Haunched_Corner},
    {"S004", 154, "frame corner, head plate as tension strap", JC_EXIT_SAVED, Strap_Corner},
    {"S002", 154, "T-joint of two beams", JC_EXIT_SAVED, T_Joint},
    {"V007", 165, "cover-plate splice", JC_EXIT_SAVED, Cover_Plates},
    // The sheet's angle defaults do not fit M24 bolts: the data check refuses them.
    {"S003", 153, "flange angles, refused by the data check", JC_EXIT_NOT_DESIGNED, Flange_Angles, nullptr,
     "Schraubenabstände an den Winkelschenkeln überprüfen"},
    {"S005", 153, "flange angles", JC_EXIT_SAVED, Flange_Angles},
    {"S001", 161, "end-plate splice on a thermal layer", JC_EXIT_SAVED, Thermal_Layer},
};

// The reader's notice on a position with an end plate read without further
// settings: the row groups are formed by a newer procedure.
constexpr const char* kGroupsNotice = "Ein verbessertes Verfahren zur automatischen Bildung von Schraubengruppen";

// The registers of an application in the order of its tabs.
std::vector<int> Registers(int app) {
  if (app == 161 || app == 165) return {1, 3, 4, 5};
  return {1, 2, 3, 6, 4, 5};
}

// Whether want stands in order among have (others between them).
bool In_Order(const Values& want, const Values& have) {
  size_t at = 0;
  for (const std::string& v : want) {
    while (at < have.size() && have[at] != v) ++at;
    if (at == have.size()) return false;
    ++at;
  }
  return true;
}

std::string Joined(const Values& v) {
  std::string s;
  for (const std::string& x : v) s += x + " ";
  return s;
}

std::string Percent(double u) {
  char text[40];
  std::snprintf(text, sizeof text, "%.0lf%%", 100.0 * u);
  return text;
}

class Applications : public shelltest::SessionTest, public testing::WithParamInterface<Position> {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_TRUE(shelltest::Run_Example_Generator({"--verification"}, pos_));
  }
  // The position's record as the program reads it under its application.
  void Read_Record(JointData* j) {
    JointTest::Set_App(GetParam().app);
    FILE* f = std::fopen(Pos(std::string(GetParam().key) + "_01.INP").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Joint_Data(f, j), JOINT_READ_OK);
    std::fclose(f);
  }
  // The page the viewer program makes of the printout.
  std::string Page(const std::string& oli) {
    const std::string html = oli + ".html";
    const SpawnedRun r = Run_Spawned({JC_BINARY_DIR "/oliview", oli, "-o", html}, Environment_Without({}),
                                     root_ + "/out/oliview.out", root_ + "/out/oliview.err");
    EXPECT_EQ(r.status, OLIVIEW_EXIT_OK) << r.err;
    return Read_File(html);
  }
  void Expect_Readings(const std::vector<pagetest::Block>& blocks, const std::vector<std::string>& svgs,
                       const Readings& readings);
  void Expect_Screen(const JointData& record);
  static void Picture(const std::string& name) {
    const std::string folder = Picture_File("applications");
    std::filesystem::create_directories(folder);
    EXPECT_EQ(Platform_Write_Png((folder + "/" + name + ".png").c_str()), 0) << name;
  }
};

void Applications::Expect_Readings(const std::vector<pagetest::Block>& blocks, const std::vector<std::string>& svgs,
                                   const Readings& readings) {
  for (const Reading& r : readings) {
    std::vector<size_t> candidates;
    for (size_t n = 0; n < blocks.size(); ++n) {
      // The detail views follow the joint's drawing in the input record,
      // the sketches stand in the calculation of a combination.
      const pagetest::Block& b = blocks[n];
      const bool sketch = b.sketch && b.combination > 0;
      const bool take = r.where == Where::kDrawing      ? n == 0
                        : r.where == Where::kDetailView ? n > 0 && b.combination == 0
                        : r.where == Where::kAnySketch  ? sketch
                                                        : sketch && b.component == r.component;
      if (take) candidates.push_back(n);
      // A component's reading is its first sketch's.
      if (take && r.where == Where::kComponent) break;
    }
    bool found = false;
    std::string seen;
    for (size_t n : candidates) {
      const Values dims = pagetest::Dimension_Texts(svgs[n]);
      found = found || In_Order(r.values, dims);
      seen += "\n  block " + std::to_string(n + 1) + ": " + Joined(dims);
    }
    EXPECT_TRUE(found) << "where " << int(r.where) << ", component " << r.component << ": " << Joined(r.values)
                       << " not read back; the drawings read:" << seen;
  }
}

// On screen, as a user works: on the settings register the screen graphic
// taken into the sheet (off "Bildschirmgrafik im separaten Fenster
// anzeigen", a click), then every register of the application visited;
// the results register shows a utilisation per combination and the
// governing one, or the mark of a joint that was not designed; the
// connection register draws the joint's sketch.
void Applications::Expect_Screen(const JointData& record) {
  const Position& p = GetParam();
  const std::vector<int> registers = Registers(p.app);
  std::vector<int> seen;
  int sketch_pixels = -1, percents = 0;
  bool governing = false, not_designed = false, clicked = false;
  const auto look = [&] {
    const int reg = g_current_register;
    if (reg == 1 && !clicked) {
      Picture(std::string(p.key) + "_settings");
      clicked = true;
      for (const ViewNode* n : Page_Nodes(VIEW_CHECK_BOX))
        if (n->target == &g_joint.separate_graphics_window && g_joint.separate_graphics_window) {
          Click_Box(n);
          for (int i = 0; i < 3; ++i) Platform_Queue_Idle();
        }
      // Each tab with a tick after it, in which the page is looked at.
      for (size_t i = 1; i < registers.size(); ++i) {
        Tab(registers[i]);
        Platform_Queue_Idle();
      }
    }
    if (!seen.empty() && seen.back() == reg) return;
    seen.push_back(reg);
    // A close waiting in the queue stops the page's clicks: it comes last.
    if (seen.size() == registers.size()) Close_Window();
    if (reg == 5) {
      for (const ViewNode* n : Page_Nodes(VIEW_TEXT)) {
        const std::string t = n->text ? n->text : "";
        percents += !t.empty() && t.back() == '%';
        governing = governing || t == Percent(g_joint.governing_U);
        not_designed = not_designed || t == "XXXXXX";
      }
      Picture(std::string(p.key) + "_results");
    }
    if (reg == 3) {
      for (const ViewNode* n : Page_Nodes(VIEW_CALLBACK))
        if (n->draw_callback == &Sheet_Joint_Sketch_Callback) sketch_pixels = std::max(sketch_pixels, Drawn_Pixels(n));
      Picture(std::string(p.key) + "_connection");
    }
  };
  // A tick at the start: the sheet looks at the screen only while input waits.
  EXPECT_EQ(Session(p.key, p.app, [] { Platform_Queue_Idle(); }, look), JC_EXIT_NOT_SAVED);
  EXPECT_EQ(g_joint.separate_graphics_window, 0) << "the click on the settings register";
  EXPECT_EQ(seen, registers);
  EXPECT_GT(sketch_pixels, 500) << "the joint's sketch on the connection register";
  if (p.code == JC_EXIT_SAVED && !p.pending) {
    EXPECT_GE(percents, record.loads.count + 1) << "a utilisation per combination and the governing one";
    EXPECT_TRUE(governing) << Percent(g_joint.governing_U);
    EXPECT_FALSE(not_designed);
  } else if (!p.pending) {
    EXPECT_TRUE(not_designed);
  }
  for (const std::string& box : Boxes()) {
    const bool notice = box.rfind(kGroupsNotice, 0) == 0;
    EXPECT_TRUE(notice || (p.box && box.find(p.box) != std::string::npos)) << "a box on screen: " << box;
  }
}

TEST_P(Applications, InBatchInTheViewerAndOnScreen) {
  const Position& p = GetParam();
  SCOPED_TRACE(std::string(p.key) + ", " + p.kind);
  const std::string key = p.key, input = Pos(key + "_01.INP");
  const std::string before = Read_File(input);
  const shelltest::RunResult batch = Run({key, "0", "1", "1", "-refresh"}, {{"JOINTCALC_APP", std::to_string(p.app).c_str()}});
  const std::string pending = p.pending && batch.code == JC_EXIT_NOT_DESIGNED ? p.pending : "";
  if (p.pending && batch.code == JC_EXIT_SAVED) ADD_FAILURE() << key << " is designed now: its note of a fault can go";
  if (pending.empty()) {
    EXPECT_EQ(batch.code, p.code) << batch.err;
  }
  EXPECT_EQ(Read_File(input), before) << "the refresh leaves the input file as it was";
  for (const std::string& name : shelltest::Names_In(pos_))
    EXPECT_TRUE(name.find("TMP") == std::string::npos && name.find(".tmp") == std::string::npos) << name;

  const std::string oli = Pos(key + "_01.OLI");
  const std::string printout = Read_File(oli);
  const std::vector<pagetest::Block> blocks = pagetest::Blocks_Of(printout);
  const std::vector<std::string> svgs = pagetest::Svgs(Page(oli));
  ASSERT_EQ(svgs.size(), blocks.size()) << "one drawing of the page per graphic block";
  ASSERT_FALSE(blocks.empty());
  EXPECT_EQ(printout.find("Detailzeichnung nicht dargestellt"), std::string::npos);
  // The joint's drawing, its detail views and the sketches stay inside
  // their boxes on the page.
  for (size_t n = 0; n < blocks.size(); ++n) {
    if (blocks[n].combination > 0 && !blocks[n].sketch) continue;
    const std::vector<std::string> outside = pagetest::Outside_Box(svgs[n], 0.05);
    EXPECT_TRUE(outside.empty()) << "block " << n + 1 << " draws outside its box: " << Joined(outside);
  }
  JointData record{};
  Read_Record(&record);
  Expect_Readings(blocks, svgs, p.readings(record));

  Expect_Screen(record);
  Free_Joint_Data(&record);
  if (!pending.empty()) GTEST_SKIP() << pending;
}

INSTANTIATE_TEST_SUITE_P(Positions, Applications, testing::ValuesIn(kPositions), Name);

class NextPosition : public shelltest::SessionTest {};

constexpr int kSizeM24 = 8;  // row of the fastener size table

// Two positions opened one after the other in the same run: the second
// keeps its own bolts (S005: M24) and does not take those the size list
// held for the first (the example: M20).
TEST_F(NextPosition, KeepsItsOwnBoltSize) {
  ASSERT_TRUE(shelltest::Run_Example_Generator({"--verification"}, pos_));
  Install_Example();
  for (const auto& [key, size] : {std::pair<const char*, int>{"B001", FASTENER_SIZE_M20}, {"S005", kSizeM24}}) {
    // Every register once, then the window closed.
    int waits = 0;
    const auto visit = [&] {
      if (waits++ > 0) return;
      for (int reg : Registers(153)) {
        Tab(reg);
        Platform_Queue_Idle();
      }
      Close_Window();
    };
    EXPECT_EQ(Session(key, 153, [] { Platform_Queue_Idle(); }, visit), JC_EXIT_NOT_SAVED) << key;
    EXPECT_EQ(g_joint.uniform_fastener.size_index, size) << key;
    EXPECT_EQ(g_joint.model.side[0].bolts.size_index, size) << key;
    // The sheet lets the record go, as at the end of a run.
    Sheet_Pack_Joint(&g_joint);
    Sheet_Frame_Reset();
    View_Close_All();
  }
}

// S004 with its strap shortened so that rows fall over the column head: the
// refresh refuses it. The strap starts at the far flange's inner face; the
// beam's top flange begins h_c − t_f + t_p = 300 − 19 + 20 = 301 mm along
// it, the second row stands e_z1 + p_z = 50 + 80 = 130 mm from the free
// end: the rows lie on the flange only for l_z > 431 mm.
class ShortStrap : public shelltest::SessionTest {
 protected:
  shelltest::RunResult Refresh_With_Length(const std::string& l_z) {
    const std::string input = Pos("S004_01.INP"), text = Read_File(input);
    for (const JointFileToken& t : Joint_File_Fields(text))
      if (t.field == "m.tension_strap_l") {
        shelltest::Write_File(input, text.substr(0, t.start) + l_z + text.substr(t.end));
        return Run({"S004", "0", "1", "1", "-refresh"}, {{"JOINTCALC_APP", "154"}});
      }
    ADD_FAILURE() << "no tension_strap_l in the position";
    return {};
  }
};

TEST_F(ShortStrap, RowsOverTheColumnAreRefused) {
  ASSERT_TRUE(shelltest::Run_Example_Generator({"--verification"}, pos_));
  {
    JointData j{};
    JointTest::Set_App(154);
    FILE* f = std::fopen(Pos("S004_01.INP").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Joint_Data(f, &j), JOINT_READ_OK);
    std::fclose(f);
    const ConnectionModel& m = j.model;
    EXPECT_DOUBLE_EQ(m.column.profile.h, 300.0);
    EXPECT_DOUBLE_EQ(m.column.profile.t_fo, 19.0);
    EXPECT_DOUBLE_EQ(m.side[0].end_plate.thickness, 20.0);
    EXPECT_DOUBLE_EQ(m.tension_strap_e1, 50.0);
    EXPECT_DOUBLE_EQ(m.tension_strap_pitch[0], 80.0);
    EXPECT_EQ(m.tension_strap_rows, 2);
    EXPECT_DOUBLE_EQ(m.side[0].member.beam_angle, 0.0);
    Free_Joint_Data(&j);
  }
  const std::string line =
      "Zuglasche: Schraubenreihe 2 liegt nicht auf dem Trägerflansch (l╬\\z╬r = 430.0 mm ¾ 431.0 mm)";
  // 432 mm puts the row next to the column 1 mm from the beam's end: on the
  // flange, but its bearing (α_d = 1/3d_0, EN 1993-1-8 Table 3.4) fails;
  // 480 mm leaves it 49 mm.
  struct Case {
    const char* l_z;
    int code;
    bool refused, proof_ok;
  } const cases[] = {{"430.000000", JC_EXIT_NOT_DESIGNED, true, false},
                     {"432.000000", JC_EXIT_SAVED, false, false},
                     {"480.000000", JC_EXIT_SAVED, false, true}};
  for (const Case& c : cases) {
    const shelltest::RunResult r = Refresh_With_Length(c.l_z);
    EXPECT_EQ(r.code, c.code) << c.l_z << "\n" << r.err;
    const std::string oli = Read_File(Pos("S004_01.OLI"));
    EXPECT_EQ(oli.find(line + " " + Verdict_Failure_Mark()) != std::string::npos, c.refused) << c.l_z;
    EXPECT_EQ(oli.find("Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!") != std::string::npos,
              c.refused)
        << c.l_z;
    EXPECT_EQ(oli.find(Verdict_Proof_Ok_Text()) != std::string::npos, c.proof_ok) << c.l_z;
    EXPECT_EQ(oli.find("nicht auf dem Trägerflansch") == std::string::npos, !c.refused) << c.l_z;
  }
}

}  // namespace
