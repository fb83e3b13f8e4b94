// The detail drawing of a joint: scale and fallback, plot file, face views
// and the geometry they stand on.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "../test_folder.h"
#include "detail_fixture.h"
#include "core/runmode.h"
#include "oli/oliutil.h"
#include "oli/plotexp.h"

namespace {

using drawtest::Count;
using detailtest::I_Profile;

// The box of the n-th graphic block as the header holds it: x1, x2, y1, y2
// in paper cm.
std::vector<double> Block_Box(const std::string& text, int n = 0) {
  size_t at = 0;
  for (int i = 0; i <= n; ++i) {
    at = text.find("#SHOWGRAFIC", at);
    if (at == std::string::npos) return {};
    at += 1;
  }
  std::vector<std::string> lines = Split_Lines(text.substr(at));
  if (lines.size() < 5) return {};
  std::istringstream in(lines[4]);
  std::vector<double> v;
  for (double x; in >> x;) v.push_back(x);
  return v;
}

// The record line of a text, "" when none.
std::string Text_Line(const std::string& records, const std::string& text) {
  for (const std::string& line : Split_Lines(records))
    if (line.find(std::string("\xAE") + text + "\xAF") != std::string::npos) return line;
  return "";
}

std::string Dims(const std::string& records) {
  std::string all;
  for (const auto& d : drawtest::Dimension_Texts(records)) all += " " + d.first + "|" + d.second;
  return all;
}

bool Has_Dimension(const std::string& records, const std::string& value) {
  // The decimals stand raised behind the whole number.
  for (const auto& d : drawtest::Dimension_Texts(records))
    if ((d.second.empty() ? d.first : d.first + "." + d.second) == value) return true;
  return false;
}

TEST_F(DetailTest, GivenScaleCaptionAndFittedScale) {
  struct Case {
    int sides, view;
    double scale;
  } cases[] = {{SIDES_RIGHT, 0, 20.0}, {SIDES_BOTH, 1, 20.0}, {SIDES_BOTH, 2, 20.0}, {SIDES_RIGHT, 0, 0.0}};
  double caption_x[3] = {};
  for (const Case& c : cases) {
    joint.model.sides = c.sides;
    double u = 0.0;
    const std::string text = Draw(c.view, c.scale, 0, &u);
    const std::string line = Text_Line(text, "Maßstab 1:20.0");
    const std::string what = "sides " + std::to_string(c.sides) + " view " + std::to_string(c.view);
    if (c.scale > 0) {
      // 1:20 is 200 mm of the joint on a centimetre; the run makes 20 of it.
      EXPECT_DOUBLE_EQ(u, 200.0) << what;
      EXPECT_DOUBLE_EQ(std::trunc(0.1 * u), 20.0) << what;
      ASSERT_FALSE(line.empty()) << what;
      const std::vector<double> v = Record_Numbers(line);
      EXPECT_NEAR(v[1], -0.4, 1e-9) << what;  // 0.4 cm above the drawing
      caption_x[c.view] = v[0];
      // Green as the scale caption is.
      const size_t at = text.find(line);
      EXPECT_NE(text.rfind("50 30 150 30", at), std::string::npos) << what;
    } else {
      EXPECT_TRUE(line.empty());
      EXPECT_EQ(text.find("Maßstab"), std::string::npos);
      // 100/m with m whole: the denominator u/10 has three decimals.
      EXPECT_NEAR(u * 100.0, std::round(u * 100.0), 1e-6) << u;
      const std::vector<double> box = Block_Box(text);
      ASSERT_EQ(box.size(), 4u);
      EXPECT_LE(box[1] - box[0], 16.0 + 1e-9);
      EXPECT_LE(box[2] - box[3], 22.0 + 1e-9);
    }
  }
  // Left edge for view 0, the right edge for view 1, the middle for view 2.
  EXPECT_NEAR(caption_x[0], -0.4, 1e-9);
  EXPECT_GT(caption_x[1], caption_x[2]);
  EXPECT_GT(caption_x[2], 0.0);
  // The alignment codes of the three differ (left, right, centred).
  joint.model.sides = SIDES_BOTH;
  const std::string c1 = Text_Line(Draw(1, 20.0), "Maßstab 1:20.0"), c2 = Text_Line(Draw(2, 20.0), "Maßstab 1:20.0");
  EXPECT_NE(Record_Numbers(c1)[4], Record_Numbers(c2)[4]);
}

TEST_F(DetailTest, FittedBlocksStayOnThePage) {
  // Wide and tall joints of every kind the paper allowances differ for.
  JointData splice;
  detailtest::Cover_Splice(&splice);
  splice.model.splice_top.bolts_right.e2 += 5.0;  // unequal groups
  for (int kind = 0; kind < 4; ++kind) {
    JointData j = kind == 3 ? splice : joint;
    if (kind == 1) j.model.sides = SIDES_BOTH;
    if (kind == 2) {
      j.model.connection_type = JOINT_BEAM_SPLICE;
      j.model.sides = SIDES_BOTH;
    }
    for (double plate : {180.0, 2000.0}) {
      j.model.side[0].end_plate.width = plate;
      joint = j;
      const std::string text = Draw(2, 0.0);
      const std::vector<double> box = Block_Box(text);
      ASSERT_EQ(box.size(), 4u) << kind;
      EXPECT_LE(box[1] - box[0], 16.0 + 1e-9) << kind << " " << plate;
      EXPECT_LE(box[2] - box[3], 22.0 + 1e-9) << kind << " " << plate;
    }
  }
}

TEST_F(DetailTest, UndrawableBeamGivesTheProfileDrawing) {
  ProfileRecord& b = joint.model.side[0].member.beam_profile;
  Profile_Init(&b);
  b.status = PROFILE_PARAMETRISED;
  b.type = PROFILE_U;
  b.h = 200.0, b.t_w = 8.5, b.b_fo = b.b_fu = 75.0, b.t_fo = b.t_fu = 11.5;
  Profile_Validate(&b, nullptr, 0, "");
  double u = -1.0;
  const std::string text = Draw(0, 20.0, 0, &u);
  EXPECT_NE(text.find("Trägerprofil:"), std::string::npos) << text;
  EXPECT_EQ(Count(text, "#SHOWGRAFIC"), 1);
  EXPECT_EQ(text.find("Schnitt A-A"), std::string::npos);
  // The profile drawing chose its own scale, and that is the result.
  EXPECT_GT(u, 0.0);
  EXPECT_NE(u, 200.0);
  // Without a document nothing is written.
  EXPECT_EQ(Draw_Joint_Detail_Drawing(&joint, 0, nullptr, 20.0, -1, nullptr, 1, 0), 0.0);
}

TEST_F(DetailTest, NothingToDrawWritesNothing) {
  // A splice whose beams are flat bars of no size has no extent.
  joint.model.connection_type = JOINT_BEAM_SPLICE;
  joint.model.sides = SIDES_RIGHT;
  joint.model.side[0].side_kind = SIDE_WELDED;
  ProfileRecord& b = joint.model.side[0].member.beam_profile;
  I_Profile(&b, 300.0, 7.1, 150.0, 10.7, 15.0);
  b.h = b.b_fo = b.b_fu = 0.0;
  RecordCapture doc;
  const double u = Draw_Joint_Detail_Drawing(&joint, 0, nullptr, 20.0, -1, doc.file, 1, 0);
  EXPECT_EQ(doc.All().find("#SHOWGRAFIC"), std::string::npos);
  EXPECT_TRUE(u == 0.0 || doc.All().find("Trägerprofil") != std::string::npos);
}

TEST_F(DetailTest, FaceViewOfTheExampleReadsItsDimensions) {
  const std::string text = Draw(0, 0.0);
  EXPECT_EQ(Count(text, "«Schnitt A-A»"), 1);
  for (const char* v : {"40", "100", "150", "7.1", "80", "90", "170", "20", "400", "300"})
    EXPECT_TRUE(Has_Dimension(text, v)) << v << Dims(text);
  // The plate chain 40 | 100 | 40 and the rows numbered 1 to 3.
  int forty = 0;
  for (const auto& d : drawtest::Dimension_Texts(text)) forty += d.first == "40";
  EXPECT_GE(forty, 3);
  for (const char* n : {"1", "2", "3"}) EXPECT_TRUE(Has_Text(text, n)) << n;
  EXPECT_FALSE(Has_Text(text, "4"));
  // The block is closed; with the column, bolts and welds drawn no note
  // line stands under it.
  EXPECT_NE(text.rfind(" -1\n"), std::string::npos);
  EXPECT_EQ(text.find("Stütze, Schrauben und Schweißnähte nicht dargestellt"), std::string::npos);
}

TEST_F(DetailTest, FaceViewCaptionsAndSections) {
  struct Case {
    const char* what;
    int sides, view, type;
    double alpha;
    const char* caption;  // null: none
  } cases[] = {
      {"one-sided", SIDES_RIGHT, 0, JOINT_BEAM_COLUMN, 0.0, "Schnitt A-A"},
      {"left of one-sided", SIDES_LEFT, 1, JOINT_BEAM_COLUMN, 0.0, "Schnitt A-A"},
      {"left of two-sided", SIDES_BOTH, 1, JOINT_BEAM_COLUMN, 0.0, "Schnitt B-B"},
      {"inclined", SIDES_RIGHT, 0, JOINT_BEAM_COLUMN, 10.0, "Schnitt A-A"},
      {"welded splice", SIDES_BOTH, 0, JOINT_BEAM_SPLICE, 0.0, nullptr},
  };
  for (const Case& c : cases) {
    detailtest::Example_Joint(&joint);
    joint.model.sides = c.sides;
    joint.model.connection_type = c.type;
    for (ConnectionSide& s : joint.model.side) {
      s.member.beam_angle = c.alpha;
      s.member.beam_inclined = c.alpha != 0.0;
      if (c.type == JOINT_BEAM_SPLICE) s.side_kind = SIDE_WELDED;
    }
    const std::string text = Draw(c.view, 10.0);
    if (c.caption) {
      EXPECT_EQ(Count(text, std::string("«") + c.caption + "»"), 1) << c.what;
    } else {
      EXPECT_EQ(text.find("«Schnitt"), std::string::npos) << c.what;
    }
    if (c.alpha > 0) {
      // The vertical cut through a 10° beam is h / cos 10° = 304.6 deep.
      char depth[16];
      std::snprintf(depth, sizeof depth, "%.1f", 300.0 / std::cos(10.0 * 0.017453292519943295));
      EXPECT_TRUE(Has_Dimension(text, depth)) << depth << Dims(text);
    }
  }
}

TEST_F(DetailTest, HaunchStandsBelowTheBeamSection) {
  SideMemberBlock& b = joint.model.side[0].member;
  b.haunch = 1;
  b.haunch_length = 1000.0, b.haunch_angle = 20.0, b.beam_angle = 0.0;
  b.haunch_web_t = 7.1, b.haunch_flange_b = 150.0, b.haunch_flange_t = 10.7, b.haunch_root_radius = 15.0;
  b.haunch_rolled = 1;
  DetailLayout L;
  Detail_Compute_Layout(&joint.model, 0, &L);
  // h_v = L_v tan 20° = 364.0 mm below the beam.
  EXPECT_NEAR(L.side[0].haunch, 1000.0 * std::tan(20.0 * 0.017453292519943295), 1e-6);
  EXPECT_GE(L.H, L.side[0].y_b + L.side[0].haunch);
  const double u = 100.0;  // scale 1:10
  const std::string text = Draw(0, 10.0);
  // A filled part of the face view reaches down to the haunch's lower edge.
  double lowest = -1e9;
  for (const drawtest::Fill& f : drawtest::Fills(text))
    if (f.colour == "30 30 255")
      for (const drawtest::Point& p : f.points) lowest = std::max(lowest, p.y);
  EXPECT_NEAR(lowest, (L.side[0].y_b + L.side[0].haunch) / u, 1e-3);
}

TEST_F(DetailTest, SideGeometryOfTwoSides) {
  joint.model.sides = SIDES_BOTH;
  joint.model.side[1].end_plate_overhang_top = 0.0;
  joint.model.beam_level_offset = 50.0;  // the right beam's top 50 mm higher
  DetailLayout L;
  Detail_Compute_Layout(&joint.model, 2, &L);
  const DetailSideGeometry &r = L.side[0], &l = L.side[1];
  ASSERT_TRUE(r.drawn && l.drawn);
  EXPECT_EQ(L.right_columns, 6);
  EXPECT_EQ(r.d, 1.0);
  EXPECT_EQ(l.d, -1.0);
  // Connection faces at the column's flanges, the faces of the views outside.
  EXPECT_DOUBLE_EQ(r.x_c - l.x_c, 240.0);
  EXPECT_LT(l.face_x, l.x_c);
  EXPECT_GT(r.face_x, r.x_c);
  // Both on the lower reference, the left one then 50 mm lower.
  EXPECT_DOUBLE_EQ(r.y_t, 80.0);
  EXPECT_DOUBLE_EQ(l.y_t, 130.0);
  EXPECT_DOUBLE_EQ(r.y_b - r.y_t, 300.0);
  EXPECT_NEAR(r.y_a - r.y_t, 150.0, 1e-6);
  EXPECT_DOUBLE_EQ(r.l_s, 240.0);
  EXPECT_GE(L.H, 80.0 + 300.0 + 20.0 + 50.0);
  EXPECT_NEAR(L.W, l.face_w + L.gap + 2 * r.extent + L.gap + r.face_w, 1e-9);
}

TEST_F(DetailTest, PlotFileHoldsTheDrawing) {
  const TestFolder own("detailplot");
  const char* folder = own.path.c_str();
  ASSERT_FALSE(own.path.empty());
  const std::string path = std::string(folder) + "/P0010001.SPF";
  std::snprintf(g_spf_path, sizeof g_spf_path, "%s", path.c_str());
  std::snprintf(g_position_label.number, sizeof g_position_label.number, "%s", "12");
  std::snprintf(g_position_label.title, sizeof g_position_label.title, "%s", "Stütze A");
  // Flag clear: no file.
  Draw(0, 0.0, 0);
  EXPECT_NE(access(path.c_str(), F_OK), 0);
  const std::string text = Draw(0, 0.0, 1);
  std::ifstream in(path, std::ios::binary);
  std::stringstream plot;
  plot << in.rdbuf();
  const std::string p = plot.str();
  EXPECT_NE(p.find("12: Stütze A"), std::string::npos) << p.substr(0, 200);
  for (const char* layer : {"-setlayer 0", "-setlayer 1", "-setlayer 2"}) EXPECT_NE(p.find(layer), std::string::npos);
  // The face view's chain stands in it on the dimension layer.
  EXPECT_NE(p.find("-setlayer 2"), std::string::npos);
  EXPECT_NE(p.find("170"), std::string::npos);
  EXPECT_EQ(p.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("Plotdatei nicht geschrieben"), std::string::npos);
  std::remove(path.c_str());
  rmdir(folder);
}

// In a batch run and at the screen alike (where the message box is logged
// headless) the file and the system's reason are told.
TEST_F(DetailTest, UnwritablePlotFileIsReported) {
  std::snprintf(g_spf_path, sizeof g_spf_path, "%s", "/nonexistent-folder/X0010001.SPF");
  for (int batch : {1, 0}) {
    SCOPED_TRACE(batch);
    Platform_Log_Clear();
    g_batch_mode = batch;
    const std::string text = Draw(0, 0.0, 1);
    g_batch_mode = 0;
    EXPECT_NE(text.find("«Schnitt A-A»"), std::string::npos);
    const size_t note = text.find("Plotdatei nicht geschrieben");
    ASSERT_NE(note, std::string::npos);
    EXPECT_LT(text.rfind(" -1\n"), note);
    bool logged = false;
    for (const std::string& line : Platform_Log_Lines())
      logged |= line.find("X0010001.SPF") != std::string::npos && line.find("No such file") != std::string::npos;
    EXPECT_TRUE(logged);
  }
}

TEST_F(DetailTest, BadInputDrawsNothingThatIsNotFinite) {
  struct Case {
    const char* what;
    void (*spoil)(JointData*);
  } cases[] = {
      {"beam depth 0", [](JointData* j) { j->model.side[0].member.beam_profile.h = 0.0; }},
      {"beam depth NaN", [](JointData* j) { j->model.side[0].member.beam_profile.h = std::nan(""); }},
      {"column depth NaN", [](JointData* j) { j->model.column.profile.h = std::nan(""); }},
      {"plate 1e9", [](JointData* j) { j->model.side[0].end_plate.width = 1e9; }},
      {"rows 1000", [](JointData* j) { j->model.side[0].bolt_rows = 1000; }},
      {"pitch NaN", [](JointData* j) { j->model.side[0].row_pitch[0] = std::nan(""); }},
  };
  // The printout and the plot file alike.
  const TestFolder own("detailtitle");
  const char* folder = own.path.c_str();
  ASSERT_FALSE(own.path.empty());
  const std::string spoilt = std::string(folder) + "/B.SPF";
  std::snprintf(g_spf_path, sizeof g_spf_path, "%s", spoilt.c_str());
  for (const Case& c : cases) {
    detailtest::Example_Joint(&joint);
    c.spoil(&joint);
    for (double scale : {0.0, 20.0}) {
      const std::string text = Draw(0, scale, 1);
      drawtest::Expect_Sound(text, c.what);
      std::ifstream in(spoilt, std::ios::binary);
      std::stringstream plot;
      plot << in.rdbuf();
      for (const std::string& line : Split_Lines(plot.str()))
        if (line.rfind("-", 0) == 0) {
          EXPECT_TRUE(line.find("nan") == std::string::npos && line.find("inf") == std::string::npos)
              << c.what << ": " << line;
        }
      std::remove(spoilt.c_str());
    }
  }
  // A title with format characters is printed as typed.
  const std::string path = std::string(folder) + "/T.SPF";
  std::snprintf(g_spf_path, sizeof g_spf_path, "%s", path.c_str());
  std::snprintf(g_position_label.number, sizeof g_position_label.number, "%s", "%n%s");
  std::snprintf(g_position_label.title, sizeof g_position_label.title, "%s",
                "%s%n%x Titel mit fünfzig Zeichen, Formatzeichen..");
  detailtest::Example_Joint(&joint);
  Draw(0, 0.0, 1);
  std::ifstream in(path, std::ios::binary);
  std::stringstream plot;
  plot << in.rdbuf();
  EXPECT_NE(plot.str().find(std::string("%n%s: ") + g_position_label.title), std::string::npos);
  std::remove(path.c_str());
  rmdir(folder);
}

}  // namespace
