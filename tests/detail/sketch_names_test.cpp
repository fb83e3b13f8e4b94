// The system lines, system points and names of the entered dimensions over
// the joint sketch's elevation: the shipped example by hand, the label sets
// of end-plate, cleat and welded sides, the column line of two-sided joints,
// beam splices and diagonal corners, the haunched corner of variant 2, and
// records with too many rows or pitches that are no number.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/ctools.h"
#include "core/pixel_shapes.h"
#include "joint/jointfile.h"
#include "joint/jointgeo.h"
#include "sketch_fixture.h"

namespace {

struct Dim {
  std::string label;
  int x0, y0, x1, y1;
};

int R(double v) { return Px_Round(v); }
constexpr double kPi = 3.14159265358979323846;

}  // namespace

class SketchAnnotations : public SketchTest {
 protected:
  // Every text with the line of the dimension it labels (the last line drawn before it).
  static std::vector<Dim> Dims() {
    std::vector<Dim> out;
    const PlatformDrawCall* line = nullptr;
    for (const PlatformDrawCall& c : Calls()) {
      if (c.name == "pxLine") line = &c;
      if (c.name == "pxText" && line)
        out.push_back({c.text, line->args[0], line->args[1], line->args[2], line->args[3]});
    }
    return out;
  }
  static const Dim* Find(const std::vector<Dim>& d, const std::string& label) {
    for (const Dim& x : d)
      if (x.label == label) return &x;
    return nullptr;
  }
  static std::multiset<std::string> Labels() {
    std::multiset<std::string> out;
    for (const PlatformDrawCall& c : Calls())
      if (c.name == "pxText") out.insert(c.text);
    return out;
  }
  // The centres of the round dots in a colour.
  static std::vector<std::pair<int, int>> Dots(int colour) {
    std::vector<std::pair<int, int>> out;
    for (const PlatformDrawCall& c : Calls())
      if (c.name == "pxMask" && c.colour == colour) out.push_back({c.args[0] + 2, c.args[1] + 2});
    return out;
  }
  // The system lines: width 2 in the broken style 5.
  static std::vector<Pts> System_Lines() {
    std::vector<Pts> out;
    for (const PlatformDrawCall& c : Calls())
      if (c.name == "pxTkLn" && c.line_style == PX_LINE_DASH_DOT_DOT && c.args[4] == 2) out.push_back(Points_Of(c));
    return out;
  }
  static int Vertical_System_Lines() {
    int n = 0;
    for (const Pts& l : System_Lines()) n += l[0].first == l[1].first && l[0].second != l[1].second;
    return n;
  }
  static JointData Example() {
    JointData j{};
    FILE* file = std::fopen(JC_SOURCE_DIR "/examples/B001_01.INP", "rb");
    EXPECT_NE(file, nullptr);
    if (!file) return j;
    EXPECT_EQ(Read_Joint_Data(file, &j), JOINT_READ_OK);
    std::fclose(file);
    return j;
  }
};

// The shipped example at SC = 1 in mode 1: x_j = 250, y_r = 210, W = 500.
TEST_F(SketchAnnotations, TheShippedExampleByHand) {
  JointData j = Example();
  const std::unique_ptr<JointData, void (*)(JointData*)> owned(&j, Free_Joint_Data);
  Sketch_Set_Mode(1, 0);
  ASSERT_EQ(Sketch(&j.model, 0, 0, 520, 660), 660);
  ASSERT_DOUBLE_EQ(Ext().SC, 1.0);
  const std::vector<Dim> d = Dims();
  struct Want {
    const char* label;
    int x, y0, y1;
  };
  // x_D = 10 + 500 - 70 = 440, x_E = 470; e_u = l_p - e_o - sum p = 400 - 40 - 260 = 100.
  const Want want[] = {{"hpo", 440, 130, 210}, {"hpu", 440, 510, 530}, {"eo", 470, 130, 170},
                       {"p1-2", 470, 170, 260}, {"p2-3", 470, 260, 430}, {"eu", 470, 430, 530}};
  for (const Want& w : want) {
    const Dim* x = Find(d, w.label);
    ASSERT_NE(x, nullptr) << w.label;
    EXPECT_EQ(x->x0, w.x) << w.label;
    EXPECT_EQ(x->x1, w.x) << w.label;
    EXPECT_EQ(x->y0, w.y0) << w.label;
    EXPECT_EQ(x->y1, w.y1) << w.label;
  }
  EXPECT_EQ(Text_At("tp"), std::make_pair(230, 548));
  EXPECT_EQ(Labels(), (std::multiset<std::string>{"hpo", "hpu", "eo", "p1-2", "p2-3", "eu", "tp"}));
  // The column's line at 250 - R(120) from the drawing's top down to y2 - 10;
  // the beam's at 210 + R(150) from the column axis to the stub's end 270 + 240.
  const std::vector<Pts> lines = System_Lines();
  EXPECT_TRUE(std::count(lines.begin(), lines.end(), Pts{{130, 10}, {130, 650}}));
  EXPECT_TRUE(std::count(lines.begin(), lines.end(), Pts{{130, 360}, {510, 360}}));
  EXPECT_EQ(Dots(g_screen_style.red), (std::vector<std::pair<int, int>>{{130, 360}}));
}

// The names of an end-plate side over rows, the strap switch, the connection
// type and the sketch mode.
TEST_F(SketchAnnotations, EndPlateLabelSets) {
  struct Case {
    int rows;
    bool strap;
    int type;
    int mode;
    double e1;
    std::multiset<std::string> want;
  };
  const std::multiset<std::string> three = {"hpo", "hpu", "eo", "p1-2", "p2-3", "eu", "tp"};
  // The full sketch adds the front view's names.
  std::multiset<std::string> full = three;
  full.insert({"bp", "e2", "e2"});
  const Case cases[] = {
      {3, false, JOINT_BEAM_COLUMN, 1, 0, three},
      {3, false, JOINT_BEAM_COLUMN, 0, 0, full},
      {1, false, JOINT_BEAM_COLUMN, 1, 0, {"hpo", "hpu", "eo", "eu", "tp"}},
      {2, false, JOINT_BEAM_COLUMN, 1, 120, {"e'1", "hpo", "hpu", "eo", "p1-2", "eu", "tp"}},
      {3, true, JOINT_FRAME_CORNER, 1, 0, {"hpu", "eo", "p1-2", "p2-3", "eu", "tp"}},
      // A free column end counts only on a beam-to-column joint.
      {3, false, JOINT_FRAME_CORNER, 1, 120, three},
  };
  for (const Case& c : cases) {
    JointData j = sketchtest::Base(c.type, 1, SIDE_END_PLATE);
    ConnectionModel& m = j.model;
    m.side[0].bolt_rows = c.rows;
    m.side[0].column_end_distance = c.e1;
    m.tension_strap_t = c.strap ? 15 : 0;
    m.tension_strap_on = c.strap;
    Sketch_Set_Mode(c.mode, 0);
    ASSERT_GT(Sketch(&m, 0, 0, 700, 500), 0);
    // Row numbers belong to the bolt rows, not to the names.
    std::multiset<std::string> got;
    for (const std::string& l : Labels())
      if (l.find_first_not_of("0123456789") != std::string::npos) got.insert(l);
    EXPECT_EQ(got, c.want) << c.rows << " rows, strap " << c.strap << ", type " << c.type << ", mode " << c.mode;
    // "eu" ends at the plate's lower edge, whatever the stored edge distance.
    const std::vector<Dim> dims = Dims();
    const Dim* eu = Find(dims, "eu");
    ASSERT_NE(eu, nullptr);
    const ConnectionSide& s = m.side[0];
    const int y_r = Ext().y1 + 10 + R(Ext().SC * Ext().top[0]);
    EXPECT_EQ(eu->y1, y_r + R(Ext().SC * s.member.beam_profile.h) + R(Ext().SC * s.end_plate_overhang_bottom));
  }
}

// The offset of the beam tops is named only on the right side of a two-sided
// joint annotated on both sides.
TEST_F(SketchAnnotations, LevelOffsetOnlyWhenBothSidesAreAnnotated) {
  const std::string delta = "\xA3v";
  for (int filter : {0, 1, 2}) {
    JointData j = sketchtest::Base(JOINT_BEAM_COLUMN, 1, SIDE_END_PLATE);
    j.model.sides = SIDES_BOTH;
    j.model.beam_level_offset = -50;
    Sketch_Set_Mode(1, filter);
    ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
    EXPECT_EQ(Labels().count(delta), filter == 2 ? 1u : 0u) << filter;
    if (filter != 2) continue;
    // Drawn upwards by the negative offset, 0.4 h_c left of the joint line.
    const std::vector<Dim> dims = Dims();
    const Dim* d = Find(dims, delta);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->y1 - d->y0, R(Ext().SC * -50));
  }
}

// 25 rows in a damaged record: the chain names the first 20 and no pitch
// beyond the array is read; a pitch that is no number draws a link of none.
TEST_F(SketchAnnotations, DamagedRowCountsAndPitches) {
  JointData j = sketchtest::Base(JOINT_BEAM_COLUMN, 1, SIDE_END_PLATE);
  ConnectionSide& s = j.model.side[0];
  s.bolt_rows = 25;
  for (int i = 0; i < JOINT_MAX_ROWS; ++i) s.row_pitch[i] = 10;
  s.row_pitch[4] = std::nan("");
  Sketch_Set_Mode(1, 0);
  ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
  int links = 0;
  for (int i = 1; i < 25; ++i) {
    char label[16];
    std::snprintf(label, sizeof label, "p%d-%d", i, i + 1);
    const bool named = Labels().count(label) > 0;
    EXPECT_EQ(named, i < JOINT_MAX_ROWS) << label;
    links += named;
  }
  EXPECT_EQ(links, 19);
  const std::vector<Dim> dims = Dims();
  const Dim* bad = Find(dims, "p5-6");
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->y0, bad->y1);
}

// The e_o of the example changed from 40 to 50 mm and drawn again, as the
// page does after a field change: "eo" grows by R(SC·10), "eu" shrinks by it.
TEST_F(SketchAnnotations, ChangedEdgeDistanceRedrawn) {
  JointData j = Example();
  const std::unique_ptr<JointData, void (*)(JointData*)> owned(&j, Free_Joint_Data);
  Sketch_Set_Mode(1, 0);
  ASSERT_GT(Sketch(&j.model, 0, 0, 520, 660), 0);
  const Dim eo = *Find(Dims(), "eo"), eu = *Find(Dims(), "eu");
  j.model.side[0].bolt_e_top = 50;
  ASSERT_GT(Sketch(&j.model, 0, 0, 520, 660), 0);
  const double SC = Ext().SC;
  const Dim eo2 = *Find(Dims(), "eo"), eu2 = *Find(Dims(), "eu");
  EXPECT_EQ(eo2.y1 - eo2.y0, R(SC * 50));
  EXPECT_EQ((eu.y1 - eu.y0) - (eu2.y1 - eu2.y0), R(SC * 10));
  EXPECT_EQ(eo.y1 - eo.y0, R(SC * 40));
}

// Cleat sides: "et" and "pt" by the rows on the beam flange; a free column
// end moves "eo" 30 px away from the joint line on either side.
TEST_F(SketchAnnotations, CleatNames) {
  struct Case {
    int rows;
    bool et, pt;
  };
  for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
    JointData j = sketchtest::Base(JOINT_BEAM_COLUMN, 1, SIDE_FLANGE_ANGLE);
    j.model.side[0].angle_rows = c.rows;
    Sketch_Set_Mode(1, 0);
    ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
    EXPECT_EQ(Labels().count("et"), c.et ? 1u : 0u) << c.rows;
    EXPECT_EQ(Labels().count("pt"), c.pt ? 1u : 0u) << c.rows;
    for (const char* l : {"eo", "ga", "Schenkel 1", "Schenkel 2"}) EXPECT_EQ(Labels().count(l), 1u) << l;
    if (c.rows != 2) continue;
    // et runs from the row R(SC·(l_1 - e_t)) out to the leg's end; pt from the row before.
    const double SC = Ext().SC;
    const int x_j = Ext().x1 + 10 + R(SC * Ext().x0);
    const std::vector<Dim> dims = Dims();
    const Dim* et = Find(dims, "et");
    const Dim* pt = Find(dims, "pt");
    EXPECT_EQ(et->x0, x_j + R(SC * 150) - R(SC * 40));
    EXPECT_EQ(et->x1, x_j + R(SC * 150) - R(SC * 40) + R(SC * 40));
    EXPECT_EQ(pt->x1 - pt->x0, R(SC * 60));
    EXPECT_EQ(pt->x1, et->x0);
  }
  for (int side : {0, 1}) {
    const int dir = side == 0 ? 1 : -1;
    for (double e1 : {0.0, 100.0}) {
      JointData j = sketchtest::Cleats_On(side);
      j.model.side[side].column_end_distance = e1;
      Sketch_Set_Mode(1, side);
      ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
      EXPECT_EQ(Labels().count("e'1"), e1 > 0 ? 1u : 0u);
      // The column of names: beyond the cleat's leg and the bolt head, 40 px on.
      const double SC = Ext().SC;
      const int x_j = Ext().x1 + 10 + R(SC * Ext().x0);
      const int x_c = x_j + dir * (R(SC * 12) + R(SC * j.model.side[side].bolts.head_height) + 40);
      const int x_eo = Find(Dims(), "eo")->x0;
      if (e1 == 0) {
        EXPECT_EQ(x_eo, x_c) << side;
        continue;
      }
      EXPECT_EQ(Find(Dims(), "e'1")->x0, x_c) << side;
      EXPECT_EQ(x_eo - x_c, 30 * dir) << side;
    }
  }
}

// The inclination mark: on a welded side for any angle while the switch is
// on, on an end-plate side only beyond 0.1 degrees.
TEST_F(SketchAnnotations, InclinationMarks) {
  const std::string mark = "\xBA" "b";
  struct Case {
    int kind;
    int inclined;
    double angle;
    bool drawn;
  };
  const Case cases[] = {{SIDE_WELDED, 1, 0.05, true}, {SIDE_WELDED, 1, 0, true},   {SIDE_WELDED, 0, 5, false},
                        {SIDE_END_PLATE, 1, 0.05, false}, {SIDE_END_PLATE, 1, 5, true}, {SIDE_END_PLATE, 0, 5, false}};
  for (const Case& c : cases) {
    JointData j = sketchtest::Base(JOINT_BEAM_COLUMN, 1, c.kind);
    j.model.side[0].member.beam_inclined = c.inclined;
    j.model.side[0].member.beam_angle = c.angle;
    Sketch_Set_Mode(1, 0);
    ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
    EXPECT_EQ(Labels().count(mark), c.drawn ? 1u : 0u) << c.kind << " " << c.inclined << " " << c.angle;
  }
}

// The column's system line: once in a two-sided joint annotated on both
// sides, by the right pass unless the left beam sets the lower node.
TEST_F(SketchAnnotations, ColumnLineOfTwoSidedJoints) {
  int lower_left = 0;
  for (double offset : {0.0, 60.0, -60.0}) {
    JointData j = sketchtest::Base(JOINT_BEAM_COLUMN, 1, SIDE_END_PLATE);
    ConnectionModel& m = j.model;
    m.sides = SIDES_BOTH;
    m.beam_level_offset = offset;
    const double l = Joint_Beam_Level_Difference(&m);
    Sketch_Set_Mode(1, 2);
    ASSERT_GT(Sketch(&m, 0, 0, 900, 500), 0);
    EXPECT_EQ(Vertical_System_Lines(), 1) << offset;
    const double SC = Ext().SC;
    const int x_right = Ext().x1 + 10 + R(SC * Ext().x0);
    const int x_left = x_right - R(SC * 240);
    const int want = l < -0.001 ? x_left + R(SC * m.column.profile.z_s) : x_right - R(SC * (240 - m.column.profile.z_s));
    for (const Pts& p : System_Lines())
      if (p[0].first == p[1].first) {
        EXPECT_EQ(p[0].first, want) << offset << " level difference " << l;
      }
    lower_left += l < -0.001;
  }
  EXPECT_EQ(lower_left, 1) << "one fixture must put the left node lower";
}

// A beam splice: no column line and no column dots, both beam lines in the
// right pass. A diagonal corner: the continuation outlines, no column line.
TEST_F(SketchAnnotations, SpliceAndDiagonalCorner) {
  JointData j = sketchtest::Base(JOINT_BEAM_SPLICE, 1, SIDE_END_PLATE);
  j.model.sides = SIDES_BOTH;
  Sketch_Set_Mode(1, 0);
  ASSERT_GT(Sketch(&j.model, 0, 0, 700, 500), 0);
  EXPECT_EQ(Vertical_System_Lines(), 0);
  int beam_lines = 0;
  for (const Pts& p : System_Lines()) beam_lines += p[0].second == p[1].second;
  EXPECT_EQ(beam_lines, 2);
  EXPECT_EQ(Dots(g_screen_style.blue).size(), 1u);  // the beam point, no column points
  for (auto& fx : sketchtest::All_Fixtures()) {
    if (fx.joint.model.connection_type != JOINT_FRAME_CORNER || fx.joint.model.corner_variant != 3) continue;
    Sketch_Set_Mode(1, 0);
    ASSERT_GT(Sketch(&fx.joint.model, 0, 0, 700, 500), 0);
    EXPECT_EQ(Vertical_System_Lines(), 0) << fx.name;
    int outlines = 0;
    for (const PlatformDrawCall& c : Calls()) outlines += c.name == "pxTkLn" && c.line_style == PX_LINE_DASH_DOT;
    EXPECT_EQ(outlines, 4) << fx.name;
  }
}

// The haunched corner of variant 2: the column line starts at the project's
// haunch-flange offset (L_v (tan a_v - tan a_b) + (h + x)/cos a_b - t_fv/(2 cos a_v)),
// the bisector ends where it meets the beam line, and the blue dot, the
// beam line and the red node sit where the hand says.
TEST_F(SketchAnnotations, HaunchedCornerOfVariantTwo) {
  JointData j = sketchtest::Base(JOINT_FRAME_CORNER, 2, SIDE_WELDED);
  ConnectionModel& m = j.model;
  sketchtest::Haunch(&m.side[0], 20, 500);
  const SideMemberBlock& b = m.side[0].member;
  const double x = 240 - m.column.profile.z_s, deg = kPi / 180;
  const double offset = 500 * std::tan(20 * deg) + (300 + x) - 10.7 / (2 * std::cos(20 * deg));
  ASSERT_NEAR(Member_Haunch_Flange_Offset(&b, x), offset, 1e-9);
  Sketch_Set_Mode(1, 0);
  ASSERT_GT(Sketch(&m, 0, 0, 700, 600), 0);
  const double SC = Ext().SC;
  const int x_j = Ext().x1 + 10 + R(SC * Ext().x0), y_r = Ext().y1 + 10 + R(SC * Ext().top[0]);
  const int x_a = x_j - R(SC * x), y_a = y_r + R(SC * offset);
  const double d_a = Member_Haunch_Adjusted_Depth(&b, 1), phi = (kPi / 2 - 20 * deg) / 2;
  double cx = 0, cy = 0;
  const double yb = y_r + R(SC * d_a);
  ASSERT_EQ(Intersect_Lines(x_a, y_a, x_a + R(100 * SC * std::tan(phi)), y_a - R(100 * SC), x_a, yb,
                            x_a + R(100 * SC), yb, &cx, &cy),
            0);
  const std::pair<int, int> corner{R(cx), R(cy)};
  const std::vector<Pts> lines = System_Lines();
  EXPECT_TRUE(std::count(lines.begin(), lines.end(), Pts{{x_a, y_a}, {x_a, Ext().y2 - 10}}));
  EXPECT_TRUE(std::count(lines.begin(), lines.end(), Pts{{x_a, y_a}, corner})) << "the bisector";
  bool beam_line = false;
  for (const Pts& p : lines) beam_line |= p[1] == corner && p[0].second == corner.second && p[0].first > corner.first;
  EXPECT_TRUE(beam_line) << "the beam's line ends at the corner";
  EXPECT_EQ(Dots(g_screen_style.blue), (std::vector<std::pair<int, int>>{corner}));
  const int node_y = y_r + R(SC * d_a) + R(SC * offset) - R(SC * d_a);
  EXPECT_EQ(Dots(g_screen_style.red), (std::vector<std::pair<int, int>>{{x_a, node_y}}));
}
