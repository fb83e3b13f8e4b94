// The band of detail views below the detail drawing: the member section,
// the end plate with its rows and the member sections, the end-plate
// splice and the splice plates, read back from their graphic records.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "../render/olihtml_check.h"
#include "detail/detailband.h"
#include "detail/detailview.h"
#include "detail_fixture.h"
#include "detail_records.h"
#include "oli/oliutil.h"
#include "platform/kvrowin_viewer.h"

namespace {

using drawtest::Count;

// The graphic blocks of a printout, each from its start to its end record.
std::vector<std::string> Blocks(const std::string& text) {
  std::vector<std::string> out;
  for (size_t at = text.find("#SHOWGRAFIC"); at != std::string::npos; at = text.find("#SHOWGRAFIC", at + 1)) {
    const size_t end = text.find("\n -1\n", at);
    out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end + 5 - at));
  }
  return out;
}

// What stands between the graphic blocks.
std::vector<std::string> Outside_Lines(const std::string& text) {
  std::vector<std::string> out;
  bool inside = false;
  for (const std::string& line : Split_Lines(text)) {
    if (line.rfind("#SHOWGRAFIC", 0) == 0) inside = true;
    if (!inside) out.push_back(line);
    if (line == " -1") inside = false;
  }
  return out;
}

// No drawing-state record outside a block: there they would be text.
void Expect_No_State_Outside(const std::string& text, const std::string& what) {
  for (const std::string& line : Outside_Lines(text))
    for (const char* record : {" 8 ", " 7 ", " 4 ", " 38 "})
      EXPECT_NE(line.rfind(record, 0), 0u) << what << ": " << line;
}

// Dimension values in order, decimals joined ("278.6").
std::vector<std::string> Dims(const std::string& records) {
  std::vector<std::string> out;
  for (const auto& d : drawtest::Dimension_Texts(records))
    out.push_back(d.second.empty() ? d.first : d.first + "." + d.second);
  return out;
}

std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += x + " ";
  return s;
}

// The pieces of a sequence standing one after another in the values.
bool Has_Run(const std::vector<std::string>& values, const std::vector<std::string>& run) {
  for (size_t i = 0; i + run.size() <= values.size(); ++i) {
    size_t k = 0;
    while (k < run.size() && values[i + k] == run[k]) ++k;
    if (k == run.size()) return true;
  }
  return false;
}

// Texts with the colour they stand in.
struct ColouredText {
  std::string colour, text;
};
std::vector<ColouredText> Coloured_Texts(const std::string& records) {
  std::vector<ColouredText> out;
  std::string colour;
  for (const std::string& line : Split_Lines(records)) {
    if (line.rfind("50 ", 0) == 0) colour = line.substr(3);
    for (const TextRecord& t : Text_Records(line + "\n")) out.push_back({colour, t.text});
  }
  return out;
}

// The layout records in order.
std::vector<std::string> Layout(const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& line : Split_Lines(text))
    if (line.rfind("#OLI_", 0) == 0) out.push_back(line);
  return out;
}

class BandTest : public DetailTest {
 protected:
  void SetUp() override {
    DetailTest::SetUp();
    Example_Welds(&joint.model.side[0]);
  }
  // The example's welds: flanges a6, web a4.
  static void Example_Welds(ConnectionSide* s) {
    s->welds[WELD_TOP_FLANGE].throat = s->welds[WELD_BOTTOM_FLANGE].throat = 6.0;
    s->welds[WELD_WEB].throat = 4.0;
  }
  std::string Member(int parts, double u = 100.0, int side = 0, double* width = nullptr) {
    RecordCapture doc;
    const double w =
        Draw_Member_Details(16, 43, &joint.model, 0, 0, u, side, nullptr, doc.file, parts, 0);
    if (width) *width = w;
    return Finish(doc, "member details");
  }
  std::string Section(double u = 100.0, int side = 0, double* width = nullptr) {
    RecordCapture doc;
    const double w = Draw_Section_Detail(5, 34, &joint.model, u, side, nullptr, doc.file);
    if (width) *width = w;
    return Finish(doc, "section");
  }
  std::string Finish(RecordCapture& doc, const char* what) {
    Oli_End_Text_Block(doc.file);
    std::string text = doc.All();
    drawtest::Expect_Sound(text, what);
    Expect_No_State_Outside(text, what);
    return text;
  }
};

TEST_F(BandTest, ExampleEndPlateAndBeamReadBack) {
  double width = 0;
  const std::string text = Member(MEMBER_DETAIL_PLATE | MEMBER_DETAIL_BEAM, 100.0, 0, &width);
  const std::vector<std::string> blocks = Blocks(text);
  ASSERT_EQ(blocks.size(), 2u);
  const std::vector<std::string> a = Dims(blocks[0]), b = Dims(blocks[1]);
  EXPECT_TRUE(Has_Run(a, {"40", "100", "40", "180"})) << Joined(a);
  EXPECT_TRUE(Has_Run(a, {"40", "90", "170", "100", "400"})) << Joined(a);
  EXPECT_TRUE(Has_Run(b, {"15", "150", "15"})) << Joined(b);
  EXPECT_TRUE(Has_Run(b, {"10.7", "278.6", "10.7", "80", "300", "20"})) << Joined(b);
  // 1:10: 18 cm of plate and 18 cm of section, 2.4 cm beside each.
  EXPECT_NEAR(width, 2 * (1.8 + 2.4), 1e-9);
  // Left 1 2 3 in blue for tension at the top, right 3 2 1 in red.
  std::vector<std::string> left, right;
  for (const ColouredText& t : Coloured_Texts(blocks[0])) {
    if (t.colour == "30 30 255") left.push_back(t.text);
    if (t.colour == "255 50 50") right.push_back(t.text);
  }
  EXPECT_EQ(Joined(left), "1 2 3 oben Zug ");
  EXPECT_EQ(Joined(right), "3 2 1 unten Zug ");
  // One heading for the band; the beam to the right of the plate.
  EXPECT_EQ(Count(text, "Details"), 1);
  EXPECT_EQ(Joined(Layout(text)), "#OLI_RESERVE 7.0000 #OLI_STORE_Y 1 #OLI_RESTORE_Y 1 #OLI_MARGINS 1 4.2000 0.0000 "
                                  "#OLI_MARGINS 1 0.0000 0.0000 #OLI_YPOS 4 0.0000 #OLI_YPOS 1 -0.5000 ");
}

TEST_F(BandTest, MemberDetailCases) {
  struct Case {
    const char* what;
    int bolts_per_row, type, kind, variant, haunch, print_mode;
    int blocks;
    std::vector<std::string> across;  // the chain across the plate ({} no plate)
  } cases[] = {
      {"two bolts", 2, JOINT_BEAM_COLUMN, SIDE_END_PLATE, 1, 0, 1, 2, {"40", "100", "40"}},
      {"four bolts", 4, JOINT_BEAM_COLUMN, SIDE_END_PLATE, 1, 0, 1, 2, {"20", "30", "80", "30", "20"}},
      {"welded side", 2, JOINT_BEAM_COLUMN, SIDE_WELDED, 1, 0, 1, 1, {}},
      {"level 2 haunched", 2, JOINT_BEAM_COLUMN, SIDE_END_PLATE, 1, 1, 2, 3, {"40", "100", "40"}},
      {"level 1 haunched", 2, JOINT_BEAM_COLUMN, SIDE_END_PLATE, 1, 1, 1, 2, {"40", "100", "40"}},
      {"variant-2 corner", 2, JOINT_FRAME_CORNER, SIDE_END_PLATE, 2, 0, 1, 2, {"40", "100", "40"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    detailtest::Example_Joint(&joint);
    ConnectionModel& m = joint.model;
    ConnectionSide& s = m.side[0];
    m.connection_type = c.type, m.corner_variant = c.variant;
    s.side_kind = c.kind;
    s.bolts_per_row = c.bolts_per_row;
    if (c.bolts_per_row == 4) {
      s.bolt_e2 = 20.0, s.bolt_w = 30.0;
      for (int i = 0; i < 3; ++i) s.row_flag_a[i] = 4;
    }
    if (c.haunch) {
      s.member.haunch = 1, s.member.haunch_length = 600.0, s.member.haunch_angle = 20.0;
      s.member.haunch_flange_b = 150.0, s.member.haunch_flange_t = 10.7, s.member.haunch_web_t = 7.1;
    }
    const std::string text = Member(Detail_Member_Parts(&m, c.print_mode));
    const std::vector<std::string> blocks = Blocks(text);
    ASSERT_EQ(static_cast<int>(blocks.size()), c.blocks);
    if (c.across.empty()) {
      // Part B alone: the beam section.
      EXPECT_TRUE(Has_Run(Dims(blocks[0]), {"10.7", "278.6", "10.7"})) << Joined(Dims(blocks[0]));
      EXPECT_EQ(text.find("oben Zug"), std::string::npos);
      continue;
    }
    std::vector<std::string> run = c.across;
    run.push_back("180");
    EXPECT_TRUE(Has_Run(Dims(blocks[0]), run)) << Joined(Dims(blocks[0]));
    EXPECT_EQ(Count(blocks[0], "#GRUPPE"), Count(blocks[0], "#GRUPPE"));
    if (c.type == JOINT_FRAME_CORNER) {
      // Plate and column: the column's 240 wide flanges and its 17 thick ones.
      EXPECT_EQ(Count(text, "(Schnitt B-B)"), 1);
      EXPECT_TRUE(Has_Run(Dims(blocks[1]), {"17", "206", "17"})) << Joined(Dims(blocks[1]));
    }
    if (c.blocks == 3) {
      // The haunch adds h_v = 600 tan 20° = 218.4 below the beam: the beam
      // and haunch with the haunch flange 10.7 as its lower flange.
      // h = 300 + 218.4; clear 518.4 - 2 · 10.7 = 497.0.
      EXPECT_TRUE(Has_Run(Dims(blocks[2]), {"10.7", "497", "10.7", "80", "518.4"})) << Joined(Dims(blocks[2]));
    }
  }
}

TEST_F(BandTest, FourBoltRowsDrawFourBoltsAndFlaggedRowsFewer) {
  ConnectionSide& s = joint.model.side[0];
  s.bolts_per_row = 4, s.bolt_e2 = 20.0, s.bolt_w = 30.0;
  s.row_flag_a[0] = 4, s.row_flag_b[0] = 1;  // four
  s.row_flag_a[1] = 2, s.row_flag_b[1] = 1;  // the inner pair
  s.row_flag_a[2] = 2, s.row_flag_b[2] = 2;  // none
  const std::string a = Blocks(Member(MEMBER_DETAIL_PLATE))[0];
  // Each bolt's hole is a dashed circle of its own.
  EXPECT_EQ(Count(a, " 38 2 "), 6) << "4 + 2 + 0 bolts";
}

// Where the fills and rectangles in a colour slot reach (paper cm), of the
// parts between x_min and x_max.
drawtest::Box Reach_Of(const std::string& records, int slot, double x_min = -1e9, double x_max = 1e9) {
  drawtest::Box all;
  std::vector<drawtest::Box> parts = detailrec::Rectangles_In(records, slot);
  for (const drawtest::Fill& f : detailrec::Fills_In(records, slot)) parts.push_back(drawtest::Extent(f.points));
  for (const drawtest::Box& b : parts)
    if (b.x0 > x_min - 1e-6 && b.x1 < x_max + 1e-6) all.Add(b.x0, b.y0), all.Add(b.x1, b.y1);
  return all;
}

// An end plate that starts below the beam's upper edge, as the data check
// puts it at a strap's corner (-0.8 t_f: -8.6 on the IPE 300): l_p = -8.6 +
// 300 + 20 = 311.4 from 8.6 below the beam's edge to 20 below its lower one,
// the rows 40, 90 and 170 below the plate's edge, the last 11.4 above its
// lower edge. The elevation, the face view, the plate's detail view and the
// beam's and the member's sections draw it there.
TEST_F(BandTest, EndPlateBelowTheBeamsEdgeInEveryView) {
  ConnectionSide& s = joint.model.side[0];
  s.end_plate_overhang_top = -8.6;
  s.end_plate.length = 311.4;
  const std::string text = Draw(0, 10.0, 0, nullptr, true);
  const std::vector<std::string> blocks = Blocks(text);
  ASSERT_EQ(blocks.size(), 4u) << "the drawing, the section, the plate, the beam";
  DetailLayout L;
  Detail_Compute_Layout(&joint.model, 0, &L);
  const DetailSideGeometry& g = L.side[0];
  const double u = 100.0, top = (g.y_t + 8.6) / u, bottom = (g.y_t + 320.0) / u;
  // The elevation: the plate between the column's face and the beam, the
  // bolts through it at the rows.
  const drawtest::Box plate = Reach_Of(blocks[0], g_detail_style.plate_colour, g.x_c / u, (g.x_c + 20.0) / u);
  EXPECT_NEAR(plate.y0, top, 1e-3);
  EXPECT_NEAR(plate.y1, bottom, 1e-3);
  std::vector<double> rows;
  for (const drawtest::Box& b : detailrec::Shanks_Of(blocks[0], s.bolts.diameter / u))
    if (b.Width() > b.Height() && b.x1 < g.face_left / u) rows.push_back(0.5 * (b.y0 + b.y1));
  ASSERT_EQ(rows.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(rows[i], top + (40.0 + (i > 0 ? 90.0 : 0.0) + (i > 1 ? 170.0 : 0.0)) / u, 1e-3);
  // The face view: the plate, its rows' chain to its lower edge, and beside
  // the beam's depth the gap to the beam's edge and the plate's length.
  const drawtest::Box face = Reach_Of(blocks[0], g_detail_style.plate_colour, g.face_left / u);
  EXPECT_NEAR(face.y0, top, 1e-3);
  EXPECT_NEAR(face.y1, bottom, 1e-3);
  std::vector<std::string> chain;
  for (const detailrec::Dim& d : detailrec::Dims(blocks[0]))
    if (std::min(d.x1, d.x2) > g.face_left / u && detailrec::Near(d.x1, d.x2)) chain.push_back(d.value);
  EXPECT_TRUE(Has_Run(chain, {"40", "90", "170", "11.4", "300", "20", "8.6", "311.4"})) << Joined(chain);
  // The plate's own view, and the sections with the plate behind them.
  EXPECT_TRUE(Has_Run(Dims(blocks[2]), {"40", "90", "170", "11.4", "311.4"})) << Joined(Dims(blocks[2]));
  for (const int k : {1, 3}) {
    SCOPED_TRACE(k);
    const drawtest::Box behind = Reach_Of(blocks[k], g_detail_style.plate_colour);
    const drawtest::Box beam = Reach_Of(blocks[k], g_detail_style.member_colour);
    EXPECT_NEAR(behind.y0 - beam.y0, 8.6 / u, 1e-3);
    EXPECT_NEAR(behind.y1 - beam.y1, 20.0 / u, 1e-3);
  }
}

TEST_F(BandTest, ExampleSectionReadsBack) {
  double width = 0;
  const std::string text = Section(100.0, 0, &width);
  ASSERT_EQ(Blocks(text).size(), 1u);
  const std::vector<std::string> d = Dims(text);
  EXPECT_TRUE(Has_Run(d, {"15", "150", "15", "180"})) << Joined(d);
  EXPECT_TRUE(Has_Run(d, {"10.7", "278.6", "10.7", "300"})) << Joined(d);
  EXPECT_EQ(Count(text, "«a6»"), 2);  // each flange weld once
  EXPECT_EQ(Count(text, "«a4»"), 1);
  EXPECT_EQ(Count(text, "(Schnitt A - A)"), 1);
  EXPECT_NEAR(width, 1.8 + 2.0, 1e-9);
}

TEST_F(BandTest, SectionCases) {
  struct Case {
    const char* what;
    int sides, side, type, variant;
    double plate_b, throat, alpha;
    const char* label;
    std::vector<std::string> widths, depths;
    int welds;
  } cases[] = {
      {"side 1 of two", SIDES_BOTH, 1, JOINT_BEAM_COLUMN, 1, 180, 6, 0, "(Schnitt B - B)", {"15", "150", "15", "180"},
       {"10.7", "278.6", "10.7", "300"}, 2},
      {"side 1 alone", SIDES_LEFT, 1, JOINT_BEAM_COLUMN, 1, 180, 6, 0, "(Schnitt A - A)", {"15", "150", "15"}, {}, 2},
      // The overhangs of 0 have no length to dimension: the flange, then the plate.
      {"plate as wide", SIDES_RIGHT, 0, JOINT_BEAM_COLUMN, 1, 150.0005, 6, 0, "(Schnitt A - A)",
       {"150", "150", "10.7"}, {}, 2},
      {"throat 0.1", SIDES_RIGHT, 0, JOINT_BEAM_COLUMN, 1, 180, 0.1, 0, "(Schnitt A - A)", {}, {}, 0},
      {"inclined 20°", SIDES_RIGHT, 0, JOINT_BEAM_COLUMN, 1, 180, 6, 20, "(Schnitt A - A)", {},
       {"11.4", "296.5", "11.4", "319.3"}, 2},
      {"variant-2 corner", SIDES_RIGHT, 0, JOINT_FRAME_CORNER, 2, 180, 6, 0, "(Schnitt B-B)", {}, {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    detailtest::Example_Joint(&joint);
    ConnectionModel& m = joint.model;
    m.sides = c.sides, m.connection_type = c.type, m.corner_variant = c.variant;
    ConnectionSide& s = m.side[c.side];
    s.end_plate.width = c.plate_b;
    Example_Welds(&s);
    s.welds[WELD_TOP_FLANGE].throat = s.welds[WELD_BOTTOM_FLANGE].throat = c.throat;
    s.member.beam_angle = c.alpha;
    s.member.beam_inclined = c.alpha != 0;
    const std::string text = Section(100.0, c.side);
    EXPECT_EQ(Count(text, c.label), 1);
    const std::vector<std::string> d = Dims(text);
    if (!c.widths.empty()) {
      EXPECT_TRUE(Has_Run(d, c.widths)) << Joined(d);
    }
    if (!c.depths.empty()) {
      EXPECT_TRUE(Has_Run(d, c.depths)) << Joined(d);
    }
    EXPECT_EQ(Count(text, "«a" + std::to_string(static_cast<int>(c.throat)) + "»"), c.welds);
  }
}

// A view that draws nothing uses no width: part A of a welded side, a
// member the views cannot show, no document.
TEST_F(BandTest, ViewsThatDrawNothingUseNoWidth) {
  joint.model.side[0].side_kind = SIDE_WELDED;
  double width = -1;
  EXPECT_EQ(Blocks(Member(MEMBER_DETAIL_PLATE, 100.0, 0, &width)).size(), 0u);
  EXPECT_EQ(width, 0.0);
  detailtest::Example_Joint(&joint);
  joint.model.side[0].member.beam_profile.status = PROFILE_NONE;
  EXPECT_EQ(Blocks(Section(100.0, 0, &width)).size(), 0u);
  EXPECT_EQ(width, 0.0);
  detailtest::Example_Joint(&joint);
  EXPECT_EQ(Draw_Section_Detail(5, 34, &joint.model, 0.0, 0, nullptr, nullptr), 0.0);
  EXPECT_EQ(Draw_Member_Details(16, 43, &joint.model, 0, 0, 0.0, 0, nullptr, nullptr, MEMBER_DETAIL_PLATE, 0), 0.0);
}

// Damaged end plates and rows: the section and the member details draw
// nothing or what they can, with finite records and no state record
// outside their blocks (the checks of Finish).
TEST_F(BandTest, DamagedPlatesAndRowsStayFinite) {
  struct Case {
    const char* what;
    void (*spoil)(ConnectionSide*);
    double u;
  } cases[] = {
      {"plate width NaN", [](ConnectionSide* s) { s->end_plate.width = NAN; }, 100.0},
      {"plate 0.5 wide", [](ConnectionSide* s) { s->end_plate.width = 0.5; }, 100.0},
      {"plate length NaN", [](ConnectionSide* s) { s->end_plate.length = NAN; }, 0.0},
      {"1000 rows", [](ConnectionSide* s) { s->bolt_rows = 1000; }, 100.0},
      {"pitch NaN", [](ConnectionSide* s) { s->row_pitch[0] = NAN; }, 0.0},
      {"no rows", [](ConnectionSide* s) { s->bolt_rows = 0; }, 100.0},
      {"u 1e-12", [](ConnectionSide*) {}, 1e-12},
      {"beam depth NaN", [](ConnectionSide* s) { s->member.beam_profile.h = NAN; }, 100.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    detailtest::Example_Joint(&joint);
    Example_Welds(&joint.model.side[0]);
    c.spoil(&joint.model.side[0]);
    double width = -1;
    Member(MEMBER_DETAIL_PLATE | MEMBER_DETAIL_BEAM | MEMBER_DETAIL_COLUMN, c.u, 0, &width);
    EXPECT_TRUE(std::isfinite(width) && width >= 0.0) << width;
    Section(c.u, 0, &width);
    EXPECT_TRUE(std::isfinite(width) && width >= 0.0) << width;
  }
}

// A welded variant-1 corner's tension plate, 15 × 200, welded to the
// column flanges with a_z,f = 7 and to the column web with a_z,w: the web
// weld is drawn only above 0.1 mm and thinner than the plate, once, with a
// double symbol on the plate's upper face beside the column web.
TEST_F(BandTest, SectionTensionPlateWebWeld) {
  struct Case {
    const char* what;
    double a_w;
    int symbols;
  } cases[] = {{"a_z,w 5", 5.0, 1}, {"as thick as the plate", 14.9995, 0}, {"0.1", 0.1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    detailtest::Example_Joint(&joint);
    ConnectionModel& m = joint.model;
    m.connection_type = JOINT_FRAME_CORNER, m.corner_variant = 1;
    m.side[0].side_kind = SIDE_WELDED;
    Example_Welds(&m.side[0]);
    m.tension_plate.thickness = 15.0, m.tension_plate.width = 200.0;
    m.tension_plate_weld_flange = 7.0, m.tension_plate_weld_web = c.a_w;
    const std::string text = Section(100.0, 0);
    char label[32];
    std::snprintf(label, sizeof label, "«a%g»", c.a_w);
    EXPECT_EQ(Count(text, label), c.symbols);
    EXPECT_EQ(Count(text, "«a7»"), 1);
  }
}

// A haunched member of a variant-2 corner: beside the depths, 1.8 u out,
// the haunch length L_v / cos alpha_b above the member, and 1.2 u out at its
// end the haunch flange's cut t_f,v / sin(alpha_v - alpha_b).
TEST_F(BandTest, SectionOfAHorizontalCornersHaunch) {
  struct Case {
    const char* what;
    double alpha_b;
    const char *run, *flange;
  } cases[] = {
      // 600 / cos 0 = 600; 10.7 / sin 20° = 31.28.
      {"level beam", 0.0, "600", "31.3"},
      // 600 / cos 10° = 609.26; 10.7 / sin 10° = 61.62.
      {"beam at 10°", 10.0, "609.3", "61.6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    detailtest::Example_Joint(&joint);
    ConnectionModel& m = joint.model;
    m.connection_type = JOINT_FRAME_CORNER, m.corner_variant = 2;
    SideMemberBlock& b = m.side[0].member;
    b.beam_angle = c.alpha_b, b.beam_inclined = c.alpha_b != 0.0;
    b.haunch = 1, b.haunch_length = 600.0, b.haunch_angle = 20.0;
    b.haunch_flange_b = 150.0, b.haunch_flange_t = 10.7, b.haunch_web_t = 7.1;
    double width = 0;
    const std::string text = Section(100.0, 0, &width);
    ASSERT_EQ(Blocks(text).size(), 1u);
    const std::vector<detailrec::Dim> run = detailrec::Dims_Of(text, c.run), flange = detailrec::Dims_Of(text, c.flange);
    ASSERT_EQ(run.size(), 1u) << Joined(Dims(text));
    ASSERT_EQ(flange.size(), 1u) << Joined(Dims(text));
    // Both upright, the flange's cut where the length ends, 0.6 cm nearer.
    EXPECT_NEAR(run[0].x1, run[0].x2, 1e-6);
    EXPECT_NEAR(flange[0].x1, flange[0].x2, 1e-6);
    EXPECT_NEAR(run[0].x1 - flange[0].x1, 0.6, 1e-6);
    EXPECT_NEAR(std::min(run[0].y1, run[0].y2), std::max(flange[0].y1, flange[0].y2), 1e-6);
    // The plate 180 wide at 1:10, and room for the chain 1.8 cm out.
    EXPECT_NEAR(width, 1.8 + 2.6, 1e-9);
  }
  // Without the haunch, neither.
  joint.model.side[0].member.haunch = 0;
  EXPECT_TRUE(detailrec::Dims_Of(Section(100.0, 0), "600").empty());
}

// A variant-1 frame corner whose welded beam holds a bolted end-plate
// splice: 2 × 2 bolts at e2 = 40, e_o = 100 and p = 150 on a plate 180 × 400.
class SpliceDetailTest : public BandTest {
 protected:
  void SetUp() override {
    BandTest::SetUp();
    ConnectionModel& m = joint.model;
    m.connection_type = JOINT_FRAME_CORNER, m.corner_variant = 1;
    ConnectionSide& s = m.side[0];
    s.side_kind = SIDE_WELDED;
    SideMemberBlock& b = s.member;
    b.end_plate_splice = 1;
    b.splice_end_plate.thickness = 20.0, b.splice_end_plate.width = 180.0, b.splice_end_plate.length = 400.0;
    b.splice_e2 = 40.0, b.splice_e_top = 100.0, b.splice_pitch = 150.0;
    b.splice_weld_top = b.splice_weld_bottom = 5.0, b.splice_weld_web = 4.0;
    s.bolts.washers = 2;
  }
  std::string Splice_Detail(double left = 3.0) {
    RecordCapture doc;
    Draw_End_Plate_Splice_Detail(16, 43, &joint.model, left, 100.0, 0, nullptr, doc.file);
    return Finish(doc, "end-plate splice");
  }
};

TEST_F(SpliceDetailTest, PlateBoltsWeldsAndChains) {
  const std::string text = Splice_Detail();
  ASSERT_EQ(Blocks(text).size(), 1u);
  EXPECT_EQ(Count(text, "«Stirnblechstoß»"), 1);
  const std::vector<std::string> d = Dims(text);
  EXPECT_TRUE(Has_Run(d, {"40", "100", "40", "180"})) << Joined(d);
  EXPECT_TRUE(Has_Run(d, {"100", "150", "150", "400"})) << Joined(d);
  EXPECT_EQ(Count(text, "«a5»"), 2);
  EXPECT_EQ(Count(text, "«a4»"), 1);
  EXPECT_EQ(Count(text, " 38 2 "), 4);  // the four holes
  // Beside the views before it, no heading of its own.
  EXPECT_EQ(Joined(Layout(text)),
            "#OLI_RESTORE_Y 1 #OLI_MARGINS 1 3.0000 0.0000 #OLI_MARGINS 1 0.0000 0.0000 #OLI_YPOS 4 0.0000 "
            "#OLI_YPOS 1 -0.5000 ");
  EXPECT_EQ(text.find("Details"), std::string::npos);
}

TEST_F(SpliceDetailTest, Cases) {
  struct Case {
    const char* what;
    int kind, variant, flag, washers;
    double weld_top;
    int blocks, a5, washer_rings;
  } cases[] = {
      {"as built", SIDE_WELDED, 1, 1, 2, 5.0, 1, 2, 4},
      {"bolted side", SIDE_END_PLATE, 1, 1, 2, 5.0, 0, 0, 0},
      {"no splice", SIDE_WELDED, 1, 0, 2, 5.0, 0, 0, 0},
      {"variant 2", SIDE_WELDED, 2, 1, 2, 5.0, 0, 0, 0},
      {"top weld 0.1", SIDE_WELDED, 1, 1, 2, 0.1, 1, 1, 4},
      {"washers one side", SIDE_WELDED, 1, 1, 1, 5.0, 1, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    ConnectionSide& s = joint.model.side[0];
    s.side_kind = c.kind, joint.model.corner_variant = c.variant, s.member.end_plate_splice = c.flag;
    s.bolts.washers = c.washers;
    s.member.splice_weld_top = c.weld_top;
    const std::string text = Splice_Detail();
    EXPECT_EQ(static_cast<int>(Blocks(text).size()), c.blocks);
    EXPECT_EQ(Count(text, "«a5»"), c.a5);
    // Washers are the round fills (16 corners) under the hexagons; the
    // dimensions' dots (16 corners too) are 0.075 cm across.
    int rings = 0;
    for (const drawtest::Fill& f : drawtest::Fills(text)) {
      if (f.points.size() != 16) continue;
      double x0 = f.points[0].x, x1 = x0;
      for (const drawtest::Point& p : f.points) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      rings += x1 - x0 > 0.1;
    }
    EXPECT_EQ(rings, c.washer_rings);
  }
}

// Splice plates of the cover-plate fixture: flange plates 480 long.
class SplicePlateTest : public BandTest {
 protected:
  void SetUp() override {
    BandTest::SetUp();
    detailtest::Cover_Splice(&joint);
    for (SplicePlateRecord* p : Records()) Computed(p);
  }
  std::vector<SplicePlateRecord*> Records() {
    ConnectionModel& m = joint.model;
    return {&m.splice_top, &m.splice_web, &m.splice_bottom};
  }
  // What the plate check computes, from the record's own distances.
  static void Computed(SplicePlateRecord* p) {
    for (SpliceBoltGroup* g : {&p->bolts_left, &p->bolts_right}) {
      g->e1_beam = 0.5 * p->outer_plate.length - g->e1 - (g->rows - 1) * g->p1 - 5.0;
      g->e2_far = p->outer_plate.width - g->e2 - (g->bolts_per_row - 1) * g->p2;
    }
    p->row_gap = p->outer_plate.length - 2.0 * p->bolts_left.e1 - 2.0 * (p->bolts_left.rows - 1) * p->bolts_left.p1;
    p->bolt_line_gap = p->outer_plate.width - 2.0 * p->bolts_left.e2 - 2.0 * (p->bolts_left.bolts_per_row - 1) *
                                                                            p->bolts_left.p2;
  }
  std::string Plate(const SplicePlateRecord& r, int kind, int flags, double gap, double u = 100.0) {
    RecordCapture doc;
    Draw_Splice_Plate_Detail(16, 43, &r, u, Pos(r.outer_plate.length), 2 * r.outer_plate.width, gap, kind, doc.file,
                             flags);
    return Finish(doc, "splice plate");
  }
  static double Pos(double v) { return std::isfinite(v) && v > 0 ? v : 0; }
  static std::string Num(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%g", v);
    return t;
  }
};

TEST_F(SplicePlateTest, ChainsFromTheRecord) {
  const SplicePlateRecord& r = joint.model.splice_top;
  const SpliceBoltGroup &L = r.bolts_left, &R = r.bolts_right;
  struct Case {
    const char* what;
    int unequal;
    double gap;
  } cases[] = {{"equal, closed joint", 0, 0.1}, {"unequal, closed joint", 1, 0.0}, {"equal, gap 10", 0, 10.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SplicePlateRecord p = r;
    if (c.unequal) p.bolts_left.e2 += 5.0, p.bolts_left.e2_far -= 5.0;
    const std::string text = Plate(p, SPLICE_TOP_FLANGE, 6, c.gap);
    const std::vector<std::string> d = Dims(text);
    EXPECT_EQ(Count(text, "«Obergurt»"), 1);
    // The right side always carries the full chain across the plate.
    std::vector<std::string> right{Num(R.e2)};
    for (int j = 1; j < R.bolts_per_row; ++j) right.push_back(Num(R.p2));
    right.push_back(Num(r.bolt_line_gap));
    EXPECT_TRUE(Has_Run(d, right)) << Joined(d);
    const std::string b = Num(r.outer_plate.width);
    std::vector<std::string> left{Num(p.bolts_left.e2)};
    const bool left_chain = Has_Run(d, left) && p.bolts_left.e2 != R.e2;
    EXPECT_EQ(left_chain, c.unequal == 1) << Joined(d);
    EXPECT_EQ(Count(Joined(d), " " + b + " ") + (Joined(d).rfind(b + " ", 0) == 0), c.unequal ? 0 : 1) << Joined(d);
    std::vector<std::string> along{Num(L.e1)};
    for (int i = 1; i < L.rows; ++i) along.push_back(Num(L.p1));
    if (c.gap <= 0.1) {
      along.push_back(Num(r.row_gap));
      for (int i = 1; i < R.rows; ++i) along.push_back(Num(R.p1));
      along.push_back(Num(R.e1));
    } else {
      along.push_back(Num(L.e1_beam));
    }
    EXPECT_TRUE(Has_Run(d, along)) << Joined(d);
    // Dashed beam ends on the outer and both inner plates only with a gap.
    EXPECT_EQ(Count(text, " 38 2 0.1 0.1"), c.gap > 0.001 ? 3 : 0);
  }
}

TEST_F(SplicePlateTest, PlatesDrawnAsTheRecordSays) {
  struct Case {
    const char* what;
    int kind, outer, inner;
    double top_extra;  // 0.4 u more above the plate
    int plates;        // plate rectangles (light fills)
    bool bolts;
  } cases[] = {
      {"flange with inner plates", SPLICE_TOP_FLANGE, 1, 1, 0.4, 3, true},
      {"flange without", SPLICE_TOP_FLANGE, 1, 0, 0.0, 1, true},
      {"web inner only", SPLICE_WEB, 0, 1, 0.0, 0, false},
      {"web", SPLICE_WEB, 1, 0, 0.0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SplicePlateRecord r = c.kind == SPLICE_WEB ? joint.model.splice_web : joint.model.splice_top;
    r.outer_on = c.outer, r.inner_on = c.inner;
    const double u = 100.0, b = r.outer_plate.width;
    const std::string text = Plate(r, c.kind, c.kind == SPLICE_WEB ? 2 : 6, 10.0, u);
    ASSERT_EQ(Blocks(text).size(), 1u);
    EXPECT_EQ(Count(text, c.kind == SPLICE_WEB ? "«Steg»" : "«Obergurt»"), 1);
    // The block's box in paper cm: from u above the plate to u below the
    // band's height 2b, 0.4 u more above inner plates.
    const std::vector<std::string> lines = Split_Lines(Blocks(text)[0]);
    const std::vector<double> box = Record_Numbers(" 0 " + lines[4]);
    ASSERT_GE(box.size(), 4u) << lines[4];
    EXPECT_NEAR(std::fabs(box[3] - box[2]), (2 * b + 2 * u + c.top_extra * u) / u, 1e-6) << lines[4];
    int plates = 0;
    for (const drawtest::Fill& f : drawtest::Fills(text)) plates += f.colour == "72 69 126";
    EXPECT_EQ(plates, c.plates);
    EXPECT_EQ(Count(text, " 38 2 0.03") > 0, c.bolts);
  }
}

TEST_F(SplicePlateTest, BadRecordsDrawFiniteOrNothing) {
  struct Case {
    const char* what;
    int rows, per_row;
    double width, u;
    int blocks;
  } cases[] = {
      {"no rows", 0, 2, 180, 100, 1},       {"1000 per row", 2, 1000, 180, 100, 1},
      {"zero per row", 2, 0, 180, 100, 1},  {"NaN width", 2, 2, NAN, 100, 0},
      {"u 1e-12", 2, 2, 180, 1e-12, 0},     {"narrower than 1 mm", 2, 2, 0.5, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SplicePlateRecord r = joint.model.splice_top;
    for (SpliceBoltGroup* g : {&r.bolts_left, &r.bolts_right}) g->rows = c.rows, g->bolts_per_row = c.per_row;
    r.outer_plate.width = c.width;
    const std::string text = Plate(r, SPLICE_TOP_FLANGE, 6, 10.0, c.u);
    EXPECT_EQ(static_cast<int>(Blocks(text).size()), c.blocks);
    if (c.per_row == 0 || c.per_row == 1000 || c.rows == 0) {
      EXPECT_EQ(Count(text, " 38 2 0.03"), 0);
    }
  }
}

TEST_F(SplicePlateTest, BandOfTheSpliceSideBySide) {
  RecordCapture doc;
  Detail_Side_Band(&joint.model, 0, 100.0, doc.file, 1, 0.0);
  const std::string text = Finish(doc, "splice band");
  EXPECT_EQ(Count(text, "«Obergurt»"), 1);
  EXPECT_EQ(Count(text, "«Untergurt»"), 1);
  EXPECT_EQ(Count(text, "«Steg»"), 1);
  // From the widest view before (the beam section, 15 cm · 0.01 + 2.4 cm)
  // on, each plate one step of L · s + 2 cm further right, L the longest
  // outer plate.
  double L = 0;
  for (const SplicePlateRecord* p : Records()) L = std::max(L, p->outer_plate.length);
  const std::string layout = Joined(Layout(text));
  const size_t at = layout.find("#OLI_YPOS 4 0.0000 #OLI_YPOS 1 -0.5000 #OLI_STORE_Y 1");
  ASSERT_NE(at, std::string::npos) << layout;
  char expected[256];
  const double step = L / 100.0 + 2.0;
  // From the widest view on, unless the plates would then leave the page.
  const double left = std::min(3.9, std::max(0.0, 16.0 - 3 * step));
  std::snprintf(expected, sizeof expected,
                "#OLI_STORE_Y 1 #OLI_MARGINS 1 %.4f 0.0000 #OLI_RESTORE_Y 1 #OLI_MARGINS 1 %.4f 0.0000 "
                "#OLI_RESTORE_Y 1 #OLI_MARGINS 1 %.4f 0.0000 #OLI_MARGINS 1 0.0000 0.0000 #OLI_YPOS 4 0.0000 "
                "#OLI_YPOS 1 -0.5000 ",
                left, left + step, left + 2 * step);
  EXPECT_EQ(layout.substr(at + std::strlen("#OLI_YPOS 4 0.0000 #OLI_YPOS 1 -0.5000 ")), expected);
  // Fitted, the plates stay on the 16 cm of the page, three of them or two.
  const SplicePlateRecord web = joint.model.splice_web;
  for (int plates : {3, 2}) {
    SCOPED_TRACE(plates);
    if (plates == 2) joint.model.splice_web.outer_on = joint.model.splice_web.inner_on = 0;
    RecordCapture fitted;
    Detail_Side_Band(&joint.model, 0, 0.0, fitted.file, 1, 0.0);
    const std::string page = Finish(fitted, "fitted splice band");
    std::vector<double> edges;
    for (const char* label : {"Obergurt", "Untergurt", "Steg"})
      for (double e : detailrec::Right_Edges_Of(page, label)) edges.push_back(e);
    ASSERT_EQ(static_cast<int>(edges.size()), plates);
    for (double e : edges) EXPECT_LE(e, 16.0 + 1e-3);
  }
  joint.model.splice_web = web;
  // A flat bar spliced at its web alone with equal groups: no web plate.
  joint.model.splice_top.outer_on = joint.model.splice_top.inner_on = 0;
  joint.model.splice_bottom.outer_on = joint.model.splice_bottom.inner_on = 0;
  for (ConnectionSide& s : joint.model.side) s.member.beam_profile.type = PROFILE_FLAT;
  RecordCapture flat;
  Detail_Side_Band(&joint.model, 0, 100.0, flat.file, 1, 0.0);
  EXPECT_EQ(Count(Finish(flat, "flat"), "«Steg»"), 0);
}

TEST_F(BandTest, DrawingOfAVariantTwoCornerCarriesThePlateIntoThePlotFile) {
  joint.model.connection_type = JOINT_FRAME_CORNER, joint.model.corner_variant = 2;
  const TestFolder own("detailband");
  const char* folder = own.path.c_str();
  ASSERT_FALSE(own.path.empty());
  const std::string spf = std::string(folder) + "/R.SPF";
  std::snprintf(g_spf_path, sizeof g_spf_path, "%s", spf.c_str());
  const std::string text = Draw(0, 10.0, 1, nullptr, true);
  Expect_No_State_Outside(text, "variant-2 corner");
  // The plate part's own layers in the plot file: plate (0), the beam's
  // section marker (3), back to 0, the bolts (1).
  std::string layers;
  for (const std::string& l : Split_Lines(Oli_Read_File(spf)))
    if (l.rfind("-setlayer", 0) == 0) layers += l.substr(10) + " ";
  EXPECT_NE(layers.find("0 0 3 0 1 0"), std::string::npos) << layers;
  // On the band: the plate and the column.
  EXPECT_EQ(Count(text, "«oben Zug»"), 1);
  std::remove(spf.c_str());
  rmdir(folder);
}

TEST_F(BandTest, NoStateRecordBetweenBlocksOfAnyBand) {
  const auto check = [&](const char* what) {
    SCOPED_TRACE(what);
    for (int view : {0, 1}) Expect_No_State_Outside(Draw(view, 0.0, 0, nullptr, true), what);
  };
  check("example");
  joint.model.sides = SIDES_BOTH;
  check("two sides");
  detailtest::Cover_Splice(&joint);
  check("cover splice");
  detailtest::Example_Joint(&joint);
  joint.model.connection_type = JOINT_FRAME_CORNER, joint.model.corner_variant = 1;
  joint.model.side[0].side_kind = SIDE_WELDED;
  joint.model.side[0].member.end_plate_splice = 1;
  joint.model.side[0].member.splice_end_plate.width = 180, joint.model.side[0].member.splice_end_plate.length = 400;
  const std::string text = Draw(0, 0.0, 0, nullptr, true);
  Expect_No_State_Outside(text, "end-plate splice");
  EXPECT_EQ(Count(text, "«Stirnblechstoß»"), 1);
}

}  // namespace

namespace {

// The example's drawing with its band and a cover-plate splice with
// unequal groups and its plate band, on one page as the viewer shows it
// (jc-detailband.OLI, .html and, with JC_PICTURES set, .png in the
// temporary folder).
TEST_F(BandTest, BandsOnTheRenderedPage) {
  const std::string path = Picture_File("jc-detailband.OLI");
  FILE* doc = std::fopen(path.c_str(), "w");
  ASSERT_NE(doc, nullptr);
  Draw_Joint_Detail_Drawing(&joint, 0, nullptr, 10.0, -1, doc, 1, 0);
  detailtest::Cover_Splice(&joint);
  joint.model.splice_top.bolts_right.e2 += 5.0;
  Draw_Joint_Detail_Drawing(&joint, 0, nullptr, 10.0, -1, doc, 1, 0);
  Oli_End_Text_Block(doc);
  std::fclose(doc);
  const std::string text = Oli_Read_File(path);
  Expect_No_State_Outside(text, "page");
  const int blocks = Count(text, "#SHOWGRAFIC");
  OliPage page = Oli_Page_From_File(path);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  EXPECT_EQ(static_cast<int>(Oli_Page_Graphics(page).size()), blocks);
  if (!OliView_Find_Browser()) GTEST_SKIP() << "Chromium is not installed: the browser's view is not checked";
  const std::string html = path + ".html", dom = path + ".dom", png = path + ".png";
  ASSERT_EQ(OliView_Browser_Run(html.c_str(), "dom", dom.c_str()), 0) << OliView_Browser_Last_Error();
  const std::string built = Oli_Read_File(dom);
  EXPECT_EQ(Count(built, "<svg"), blocks);
  for (const char* t : {">oben Zug<", ">unten Zug<", ">278<", ">Obergurt<", ">Untergurt<", ">Steg<", ">a6<"})
    EXPECT_GE(Count(built, t), 1) << t;
  // The screenshot only when asked for: the browser is slow on a busy machine.
  if (!std::getenv("JC_PICTURES")) return;
  ASSERT_EQ(OliView_Browser_Run(html.c_str(), "png", png.c_str()), 0) << OliView_Browser_Last_Error();
  EXPECT_GT(Oli_Read_File(png).size(), 1000u);
}

}  // namespace

namespace {

// When no view before them drew anything (members the views cannot show),
// the splice plates and the end-plate splice still follow a paragraph that
// is closed: the page reads without a note, the text after it in its own
// paragraph.
TEST_F(BandTest, ViewsAfterAnOpenParagraphLeaveThePageReadable) {
  struct Case {
    const char* what;
    void (*set)(JointData*);
    const char* label;
  } cases[] = {
      {"cover splice", [](JointData* j) { detailtest::Cover_Splice(j); }, "«Obergurt»"},
      {"end-plate splice",
       [](JointData* j) {
         ConnectionModel& m = j->model;
         m.connection_type = JOINT_FRAME_CORNER, m.corner_variant = 1;
         m.side[0].side_kind = SIDE_WELDED;
         SideMemberBlock& b = m.side[0].member;
         b.end_plate_splice = 1, b.splice_end_plate.width = 180, b.splice_end_plate.length = 400;
         b.splice_e2 = 40, b.splice_e_top = 100, b.splice_pitch = 150;
       },
       "«Stirnblechstoß»"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    detailtest::Example_Joint(&joint);
    c.set(&joint);
    // A beam no view shows: nothing stands before the last view.
    for (ConnectionSide& s : joint.model.side) s.member.beam_profile.status = PROFILE_NONE;
    RecordCapture doc;
    Oli_Write_Text(doc.file, "%s", "Vorher\n");
    Detail_Side_Band(&joint.model, 0, 100.0, doc.file, 1, 0.0);
    Oli_Write_Text(doc.file, "%s", "Nachher\n");
    const std::string text = Finish(doc, c.what);
    EXPECT_EQ(Count(text, c.label), 1);
    EXPECT_EQ(Count(text, "Details"), 0);
    const OliPage page = Oli_Page_From_Bytes(text);
    ASSERT_NE(page.root, nullptr);
    EXPECT_TRUE(Oli_Page_Notes(page).empty()) << Joined(Oli_Page_Notes(page));
    EXPECT_NE(page.html.find("Nachher"), std::string::npos);
  }
}

}  // namespace
