// The detail drawing in the printouts of the generator's verification
// positions, written in-process as the batch refresh writes them with the
// drawing registered as the program's main registers it. The drawing's
// records are read back and set beside the joint's own values: every
// dimension's drawn length is its printed value at the drawing's scale,
// and the parts each position is about stand where the joint puts them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../detail/detail_records.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_detail.h"
#include "anschluss/nchw_results.h"
#include "core/codepage.h"
#include "detail/detaildraw.h"
#include "detail/detailgeo.h"
#include "detail/detailview.h"
#include "joint/jointcheck.h"
#include "joint/jointforces.h"
#include "joint/jointgeo.h"
#include "joint/jointparams.h"
#include "joint/splice.h"
#include "nad/nadprog.h"
#include "oli/oliutil.h"
#include "platform/kvrowin_viewer.h"
#include "sections/profile.h"
#include "shell/jointcalc.h"
#include "shell/posfiles.h"
#include "shell_fixture.h"

namespace {

using detailrec::Dim;
using detailrec::Near;

// The records of the first graphic block that carries a section-cut
// letter: the whole joint's drawing in the input record.
std::string Drawing_Block(const std::string& printout) {
  for (size_t at = printout.find("#SHOWGRAFIC"); at != std::string::npos; at = printout.find("#SHOWGRAFIC", at + 1)) {
    const size_t end = printout.find("\n#", at + 1);
    const std::string block = printout.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!detailrec::Lines_Of(block, "A").empty()) return block;
  }
  return "";
}

// Model millimetres of one record unit: the median of value over drawn
// length of the longer dimensions.
double Scale_Of(const std::vector<Dim>& dims) {
  std::vector<double> r;
  for (const Dim& d : dims) {
    const double l = std::hypot(d.x2 - d.x1, d.y2 - d.y1), v = std::atof(d.value.c_str());
    if (l > 0.3 && v > 0.0) r.push_back(v / l);
  }
  if (r.empty()) return 0.0;
  std::nth_element(r.begin(), r.begin() + r.size() / 2, r.end());
  return r[r.size() / 2];
}

// The graphic blocks that follow a block of the printout, each to its end
// record.
std::vector<std::string> Blocks_After(const std::string& printout, const std::string& block) {
  std::vector<std::string> out;
  const size_t from = printout.find(block);
  if (from == std::string::npos) return out;
  for (size_t at = printout.find("#SHOWGRAFIC", from + 1); at != std::string::npos;
       at = printout.find("#SHOWGRAFIC", at + 1)) {
    const size_t end = printout.find("\n -1\n", at);
    out.push_back(printout.substr(at, end == std::string::npos ? std::string::npos : end + 5 - at));
  }
  return out;
}

// The first graphic block of a text, to its end record.
std::string First_Block(const std::string& text) {
  const size_t at = text.find("#SHOWGRAFIC");
  if (at == std::string::npos) return "";
  const size_t end = text.find("\n -1\n", at);
  return text.substr(at, end == std::string::npos ? std::string::npos : end + 5 - at);
}

// The first block holding a text.
std::string Block_With(const std::vector<std::string>& blocks, const std::string& text) {
  for (const std::string& b : blocks)
    if (!detailrec::Lines_Of(b, text).empty()) return b;
  return "";
}

// Lengths as the dimensions print them.
std::vector<std::string> Printed(const std::vector<double>& lengths) {
  std::vector<std::string> out;
  for (double l : lengths) out.push_back(detailrec::Dim_Value(l));
  return out;
}

// A chain: the first piece, then n - 1 times the repeated one.
void Chain(std::vector<double>* v, double first, double repeated, int n) {
  v->push_back(first);
  for (int i = 1; i < n; ++i) v->push_back(repeated);
}

// One splice plate's dimensions as its record gives them: the plate length,
// across it at the left end the left group's chain (the overall width when
// both groups are equal), along it the left rows, the gap between the
// groups and the right rows (or only to the left beam's end across an
// open joint), and across it at the right end the right group's chain.
std::vector<std::string> Splice_Plate_Values(const SplicePlateRecord& r, int kind, double gap) {
  const SpliceBoltGroup &L = r.bolts_left, &R = r.bolts_right;
  const bool flange = kind != SPLICE_WEB;
  const auto across = [&](std::vector<double>* v, const SpliceBoltGroup& g) {
    Chain(v, g.e2, g.p2, g.bolts_per_row);
    if (flange) {
      v->push_back(r.bolt_line_gap);
      for (int j = 1; j < g.bolts_per_row; ++j) v->push_back(g.p2);
      v->push_back(g.e2);
    } else {
      v->push_back(g.e2_far);
    }
  };
  std::vector<double> v{r.outer_plate.length};
  const bool equal = Splice_Equal_Bolt_Groups(&L, &R);
  if (equal) v.push_back(r.outer_plate.width);
  else across(&v, L);
  Chain(&v, L.e1, L.p1, L.rows);
  if (gap <= 0.1) {
    v.push_back(r.row_gap);
    for (int i = 1; i < R.rows; ++i) v.push_back(R.p1);
    v.push_back(R.e1);
  } else {
    v.push_back(L.e1_beam);
  }
  across(&v, R);
  if (flange && r.outer_on && r.inner_on) {
    const double bi = r.inner_plate.width;
    Chain(&v, R.e2, R.p2, R.bolts_per_row);
    v.push_back(R.e2_far);
    v.push_back(r.outer_plate.width - 2 * bi);
    if (equal) {
      v.push_back(bi);
    } else {
      Chain(&v, L.e2, L.p2, L.bolts_per_row);
      v.push_back(L.e2_far);
    }
  }
  return Printed(v);
}

// A text of a rendered drawing as the page shows it: its baseline's anchor
// on the page (cm, y downward), the angle it reads at (degrees,
// counter-clockwise), its size, anchor and characters.
struct SvgText {
  double x = 0, y = 0, angle = 0, size = 0;
  std::string anchor, text;
};

double Svg_Number(const std::string& element, const std::string& name) {
  const size_t at = element.find(" " + name + "=\"");
  return at == std::string::npos ? 0.0 : std::atof(element.c_str() + at + name.size() + 3);
}

std::vector<SvgText> Svg_Texts(const std::string& page) {
  std::vector<SvgText> out;
  for (size_t at = page.find("<text "); at != std::string::npos; at = page.find("<text ", at + 1)) {
    const size_t head_end = page.find('>', at), end = page.find("</text>", at);
    if (head_end == std::string::npos || end == std::string::npos) break;
    const std::string head = page.substr(at, head_end - at);
    SvgText t;
    t.x = Svg_Number(head, "x"), t.y = Svg_Number(head, "y"), t.size = Svg_Number(head, "font-size");
    const size_t anchor = head.find("text-anchor=\"");
    if (anchor != std::string::npos) t.anchor = head.substr(anchor + 13, head.find('"', anchor + 13) - anchor - 13);
    const size_t turn = head.find("rotate(");
    if (turn != std::string::npos) {
      std::istringstream in(head.substr(turn + 7));
      double a = 0, cx = 0, cy = 0;
      in >> a >> cx >> cy;
      // The baseline's anchor turned about the centre as the page turns it
      // (SVG angles turn clockwise on the page).
      const double r = a * std::acos(-1.0) / 180.0, dx = t.x - cx, dy = t.y - cy;
      t.x = cx + dx * std::cos(r) - dy * std::sin(r);
      t.y = cy + dx * std::sin(r) + dy * std::cos(r);
      t.angle = -a;
    }
    bool in_tag = false;
    for (size_t i = head_end + 1; i < end; ++i) {
      if (page[i] == '<') in_tag = true;
      else if (page[i] == '>') in_tag = false;
      else if (!in_tag) t.text += page[i];
    }
    out.push_back(t);
  }
  return out;
}

// Every dimension text with a tenth as a reader reads it off the page: each
// raised digit (three quarters of the size of the number the page writes
// just before it) with its number, in the order they stand along the
// number's reading direction, the raised one written ".d"; one that is not
// above the number's baseline, or does not read on from its point the same
// way, "?d". A tenth before its number or below it reads wrong (".710",
// "?710").
std::vector<std::string> Read_Tenths(const std::string& page) {
  const std::vector<SvgText> texts = Svg_Texts(page);
  std::vector<std::string> out;
  const double kDeg = std::acos(-1.0) / 180.0;
  for (size_t i = 1; i < texts.size(); ++i) {
    const SvgText& raised = texts[i];
    const SvgText* number = &texts[i - 1];
    if (raised.text.empty() || raised.text == " " || raised.size <= 0 || number->text.empty()) continue;
    if (std::fabs(number->size * 0.75 - raised.size) > 1e-3) continue;
    const double a = number->angle * kDeg;
    const double dx = raised.x - number->x, dy = raised.y - number->y;
    const double along = dx * std::cos(a) - dy * std::sin(a), up = -dx * std::sin(a) - dy * std::cos(a);
    const bool same_way = std::fabs(std::remainder(raised.angle - number->angle, 360.0)) < 0.01;
    // The raised digit reads on from its point (no anchor) above the baseline.
    const std::string tenth = (up > 0.01 && same_way && raised.anchor.empty() ? "." : "?") + raised.text;
    out.push_back(along > 0 ? number->text + tenth : tenth + number->text);
  }
  std::sort(out.begin(), out.end());
  return out;
}

class DetailPositions : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(shelltest::Run_Example_Generator({"--verification"}, pos_));
    Install_Example();
    Nad_Set_Rule_Predicate(&Nad_Rule_Used_Always);
    Nchw_Register_Result_Readers();
    Nchw_Register_Detail_Drawing(&Draw_Joint_Detail_Drawing);
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    restore_ = std::make_unique<shelltest::StartedProgramState>();
    const char* app = std::getenv("JOINTCALC_APP");
    kept_app_ = app ? app : "";
    had_app_ = app != nullptr;
    ASSERT_EQ(chdir(pos_.c_str()), 0);
  }
  void TearDown() override {
    // Back in the folder the test started in before the position folder goes.
    restore_.reset();
    if (had_app_) setenv("JOINTCALC_APP", kept_app_.c_str(), 1);
    else unsetenv("JOINTCALC_APP");
    Nchw_Register_Detail_Drawing(nullptr);
    Nad_Set_Rule_Predicate(nullptr);
    Joint_Register_Utilisation_Reader(nullptr);
    Joint_Register_Beam_Weld_Lengths(nullptr);
    ShellTest::TearDown();
  }
  // The position's drawing as its standard printout holds it; u and the
  // layout of the working joint it was drawn from.
  // A print scale of 0 or more replaces the position's own.
  std::string Drawing(const std::string& key, int app, void (*edit)(JointData*) = nullptr, double scale = -1.0) {
    if (!Start_Refresh(key, app)) return "";
    if (edit) edit(&g_joint);
    g_joint.print_control.detail_mode = 1;
    if (scale >= 0.0) g_joint.print_control.scale = scale;
    EXPECT_EQ(Write_Printout_File(), 0) << key;
    printout = shelltest::Read_File(key + "_01.OLI");
    const std::string block = Drawing_Block(printout);
    Remove_Temporary_Files();
    Detail_Compute_Layout(&g_joint_work.model, g_joint_work.model.sides, &L);
    u = Scale_Of(detailrec::Dims(block));
    EXPECT_GT(u, 0.0) << key;
    Expect_Dimensions_True(key, block);
    return block;
  }
  // Every dimension's drawn length is its value (printed to 0.1 mm).
  void Expect_Dimensions_True(const std::string& key, const std::string& block) {
    int n = 0;
    for (const Dim& d : detailrec::Dims(block)) {
      const double v = std::atof(d.value.c_str());
      if (v <= 0.0) continue;
      ++n;
      EXPECT_NEAR(std::hypot(d.x2 - d.x1, d.y2 - d.y1) * u, v, 0.06 + 1e-3 * v) << key << ": " << d.value;
    }
    EXPECT_GT(n, 3) << key;
  }
  // Paper coordinates of model ones.
  double P(double model) const { return model / u; }
  // The quads of a colour slot inside the elevation (left of the right face view).
  std::vector<drawtest::Box> Elevation_Quads(const std::string& block, int slot) const {
    std::vector<drawtest::Box> out;
    for (const drawtest::Fill& f : detailrec::Quads_In(block, slot)) {
      const drawtest::Box b = drawtest::Extent(f.points);
      if (In_Elevation(b.x0, b.x1)) out.push_back(b);
    }
    return out;
  }
  // Whether paper x0 … x1 lies in the elevation, between the face views.
  bool In_Elevation(double x0, double x1) const {
    const double left = L.side[1].drawn ? L.side[1].face_left + L.side[1].face_w : 0.0;
    const double right = L.side[0].drawn ? L.side[0].face_left : L.W;
    return std::min(x0, x1) > P(left) - 1e-3 && std::max(x0, x1) < P(right) + 1e-3;
  }
  const ConnectionModel& Model() const { return g_joint_work.model; }
  // V006 as a diagonal corner, checked, drawn alone into the file; its
  // block, with u and the layout it was drawn from.
  std::string Diagonal_Drawing(const std::string& file) {
    if (!Start_Refresh("V006", 154)) return "";
    Diagonal_V006(&g_joint);
    Check_Connection_Data(&g_joint.model, Joint_Frame_Corner_Geometry(&g_joint.model), nullptr, 0, 0);
    FILE* doc = std::fopen(file.c_str(), "w");
    if (!doc) return "";
    Draw_Joint_Detail_Drawing(&g_joint, g_joint.model.sides, nullptr, 0.0, 0, doc, 1, 0);
    Oli_End_Text_Block(doc);
    std::fclose(doc);
    const std::string block = Drawing_Block(shelltest::Read_File(file));
    Detail_Compute_Layout(&g_joint.model, g_joint.model.sides, &L);
    u = Scale_Of(detailrec::Dims(block));
    EXPECT_GT(u, 0.0);
    Expect_Dimensions_True("V006D", block);
    return block;
  }
  // The position's drawing, as Drawing() makes it, written alone into a file.
  bool Drawing_Alone(const std::string& key, int app, const std::string& file) {
    Drawing(key, app);
    FILE* doc = std::fopen(file.c_str(), "w");
    if (!doc) return false;
    Draw_Joint_Detail_Drawing(&g_joint_work, g_joint_work.model.sides, nullptr, 0.0, 0, doc, 1, 0);
    Oli_End_Text_Block(doc);
    return std::fclose(doc) == 0;
  }
  static void Diagonal_V006(JointData* j) {
    j->model.corner_variant = 3;
    j->model.side[0].member.haunch = 0;
    j->model.side[0].member.haunch_length = 0.0;
  }
  // A horizontal dimension of the value below the elevation from x1 to x2 (paper).
  bool Has_Dim_Below(const std::string& block, const std::string& value, double x1, double x2) const {
    for (const Dim& d : detailrec::Dims_Of(block, value))
      if (Near(d.y1, d.y2) && d.y1 > P(L.H) && Near(std::min(d.x1, d.x2), x1) && Near(std::max(d.x1, d.x2), x2))
        return true;
    return false;
  }
  DetailLayout L{};
  double u = 0.0;
  std::string printout;  // the position's whole printout
  std::unique_ptr<shelltest::StartedProgramState> restore_;
  std::string kept_app_;
  bool had_app_ = false;
};

// V002: the column's stiffeners at the mid-planes of the beam's flanges,
// each 15 thick with its thickness dimensioned.
TEST_F(DetailPositions, V002StiffenersAtTheFlanges) {
  const std::string block = Drawing("V002", 153);
  const ColumnBlock& c = Model().column;
  const ProfileRecord& beam = Model().side[0].member.beam_profile;
  // IPE 400: flanges 13.5 thick.
  EXPECT_NEAR(c.stiffener_top_level, 0.5 * beam.t_fo, 1e-6);
  EXPECT_NEAR(c.stiffener_top_level + c.stiffener_spacing, beam.h - 0.5 * beam.t_fu, 1e-6);
  const DetailSideGeometry& g = L.side[0];
  std::vector<double> levels;
  for (const drawtest::Box& b : Elevation_Quads(block, g_detail_style.stiffener_colour))
    if (Near(b.Height(), P(15.0))) levels.push_back(0.5 * (b.y0 + b.y1) * u - g.y_t);
  std::sort(levels.begin(), levels.end());
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_NEAR(levels[0], 6.75, 0.05);
  EXPECT_NEAR(levels[1], 400 - 6.75, 0.05);
  // Dimensioned in the elevation and again beside their halves in the face view.
  int in_elevation = 0, in_face_view = 0;
  for (const Dim& d : detailrec::Dims_Of(block, "15"))
    if (Near(d.x1, d.x2)) ++(In_Elevation(d.x1, d.x2) ? in_elevation : in_face_view);
  EXPECT_EQ(in_elevation, 2);
  EXPECT_EQ(in_face_view, 2);
}

// V003: both sides in one drawing: the column once, its stiffeners once
// across the web for both beams, an end plate at each face, and the left
// side's parts the mirror image of the right side's about the column axis.
TEST_F(DetailPositions, V003BothSidesMirrored) {
  const std::string block = Drawing("V003", 153);
  ASSERT_TRUE(L.side[0].drawn && L.side[1].drawn);
  int column = 0;
  for (const drawtest::Box& b : Elevation_Quads(block, g_detail_style.member_colour))
    column += Near(b.Width(), P(300.0)) && Near(0.5 * (b.x0 + b.x1), P(L.column_x));
  EXPECT_EQ(column, 1);
  int stiffeners = 0;
  for (const drawtest::Box& b : Elevation_Quads(block, g_detail_style.stiffener_colour))
    stiffeners += Near(b.Height(), P(15.0));
  EXPECT_EQ(stiffeners, 2);
  std::vector<drawtest::Box> plates;
  for (const drawtest::Box& b : Elevation_Quads(block, g_detail_style.plate_colour))
    if (Near(b.Width(), P(20.0))) plates.push_back(b);
  ASSERT_EQ(plates.size(), 2u);
  const double axis = P(L.column_x);
  EXPECT_NEAR(plates[0].x0 + plates[1].x1, 2 * axis, 2e-3);
  EXPECT_NEAR(plates[0].y0, plates[1].y0, 2e-3);
  // Every beam part of the right side has its mirror image on the left.
  for (int slot : {g_detail_style.accent_colour, g_detail_style.plate_colour}) {
    const std::vector<drawtest::Box> q = Elevation_Quads(block, slot);
    for (const drawtest::Box& b : q) {
      if (b.x0 < P(L.side[0].x_c) - 1e-3) continue;
      bool mirrored = false;
      for (const drawtest::Box& m : q)
        mirrored |= Near(m.x0 + b.x1, 2 * axis) && Near(m.x1 + b.x0, 2 * axis) && Near(m.y0, b.y0) && Near(m.y1, b.y1);
      EXPECT_TRUE(mirrored) << "slot " << slot << " at " << b.x0 << " " << b.y0;
    }
  }
  EXPECT_EQ(detailrec::Lines_Of(block, "B").size(), 2u);
  // The left side's cut "B" 1 cm of paper beyond its end plate, "A" beyond the right one's.
  int cut_a = 0, cut_b = 0;
  for (const drawtest::Segment& c : drawtest::Segments(block)) {
    if (c.colour != detailrec::Colour(16) || !Near(c.x1, c.x2) || c.Length() < P(400.0)) continue;
    cut_a += Near(c.x1, P(L.side[0].x_c + 20.0) + 1.0);
    cut_b += Near(c.x1, P(L.side[1].x_c - 20.0) - 1.0);
  }
  EXPECT_EQ(cut_a, 1);
  EXPECT_EQ(cut_b, 1);
}

// V004: the end-plate splice shows both end plates, 20 and 20 on the
// chain, and the bolts of the four rows through both.
TEST_F(DetailPositions, V004EndPlateSplice) {
  const std::string block = Drawing("V004", 153);
  const DetailSideGeometry& g = L.side[0];
  std::vector<drawtest::Box> plates;
  for (const drawtest::Box& b : Elevation_Quads(block, g_detail_style.plate_colour))
    if (Near(b.Width(), P(20.0))) plates.push_back(b);
  ASSERT_EQ(plates.size(), 2u);
  for (const drawtest::Box& b : plates) EXPECT_NEAR((b.y1 - b.y0) * u, 100 + 400 + 100, 0.1);
  int chain = 0;
  for (const Dim& d : detailrec::Dims_Of(block, "20")) chain += Near(d.y1, d.y2) && d.y1 > P(L.H);
  EXPECT_EQ(chain, 2);
  const ConnectionSide& s = Model().side[0];
  std::vector<double> rows;
  for (const drawtest::Box& b : detailrec::Shanks_Of(block, P(s.bolts.diameter)))
    if (b.x1 < P(g.face_left)) rows.push_back(0.5 * (b.y0 + b.y1) * u - (g.y_t - 100));
  std::sort(rows.begin(), rows.end());
  const std::vector<double> want = {40, 170, 430, 560};
  ASSERT_EQ(rows.size(), want.size());
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(rows[i], want[i], 0.1);
}

// V005: the welded beam's flange welds against the column flange, legs
// 8·√2, double symbols a8, the web's symbol a5 at half the beam's depth.
TEST_F(DetailPositions, V005FlangeWeldsAgainstTheColumn) {
  const std::string block = Drawing("V005", 153);
  const DetailSideGeometry& g = L.side[0];
  int outer = 0;
  for (const drawtest::Fill& f : detailrec::Fills_In(block, g_detail_style.weld_colour)) {
    if (f.points.size() != 3 || !Near(f.points[0].x, P(g.x_c))) continue;
    const double leg = std::hypot(f.points[1].x - f.points[0].x, f.points[1].y - f.points[0].y) * u;
    if (Near(f.points[0].y, P(g.y_t)) || Near(f.points[0].y, P(g.y_b))) {
      ++outer;
      EXPECT_NEAR(leg, 8 * std::sqrt(2.0), 0.02);
    }
  }
  EXPECT_EQ(outer, 2);
  int a8 = 0;
  for (const std::string& l : detailrec::Lines_Of(block, "a8")) a8 += Record_Numbers(l)[0] < P(g.face_left);
  EXPECT_EQ(a8, 2);
  EXPECT_GE(detailrec::Lines_Of(block, "a5").size(), 1u);
}

// V006: the haunched frame corner: the haunch broken off with its length
// as the label, its angle mark 20°, and the plate at the column head as
// the joint reports it, with its thickness.
TEST_F(DetailPositions, V006HaunchAndColumnHead) {
  // The printed drawing itself: the input record stands before the run's
  // data check, which alone derives the haunch flag again after the options
  // of the connection type cleared it.
  const std::string block = Drawing("V006", 154);
  EXPECT_EQ(detailrec::Lines_Of(block, "Lv = 1000.0 mm").size(), 1u);
  EXPECT_EQ(detailrec::Lines_Of(block, "20°").size(), 1u);
  int present = 0;
  PlateRecord plate{};
  Joint_Get_Tension_Plate(&Model(), 0, 0, &present, nullptr, nullptr, nullptr, &plate);
  const ConnectionSide& s = Model().side[0];
  if (present && plate.thickness > 0.1) {
    const std::string t = detailrec::Dim_Value(plate.thickness);
    EXPECT_GE(detailrec::Dims_Of(block, t).size(), 1u) << t;
  }
  // No stiffener in the unstiffened corner.
  int stiffeners = 0;
  for (const drawtest::Box& b : Elevation_Quads(block, g_detail_style.stiffener_colour))
    stiffeners += b.x1 < P(L.side[0].x_c) + 1e-3 && !(present && plate.thickness > 0.1);
  EXPECT_EQ(stiffeners, 0);
  EXPECT_EQ(s.member.haunch, 1);
}

// V007: the splice's bolts: in plan view each beam's web group of rows by
// bolts per row, in side view each flange's three rows through outer plate
// and flange at e1 50 and p1 70 from the plate's ends.
TEST_F(DetailPositions, V007SpliceBolts) {
  const std::string block = Drawing("V007", 165);
  const ConnectionModel& m = Model();
  const DetailSideGeometry& g = L.side[0];
  const FastenerRecord& f = m.splice_top.bolts_right.fastener;
  std::vector<double> along;
  for (const drawtest::Box& b : detailrec::Shanks_Of(block, P(f.diameter)))
    if (b.x1 < P(g.face_left)) along.push_back(0.5 * (b.x0 + b.x1) * u - g.x_c);
  std::sort(along.begin(), along.end());
  const std::vector<double> want = {-190, -190, -120, -120, -50, -50, 50, 50, 120, 120, 190, 190};
  ASSERT_EQ(along.size(), want.size());
  for (size_t i = 0; i < along.size(); ++i) EXPECT_NEAR(along[i], want[i], 0.1);
  // The web's bolts seen end-on: their hexagons.
  const SpliceBoltGroup& w = m.splice_web.bolts_right;
  const double across = P(w.fastener.across_corners);
  int plan = 0;
  for (const drawtest::Fill& x : detailrec::Fills_In(block, g_detail_style.bolt_colour)) {
    const drawtest::Box b = drawtest::Extent(x.points);
    plan += x.points.size() == 6 && std::fabs(std::max(b.Width(), b.Height()) - across) < 0.01 && b.x1 < P(g.face_left);
  }
  EXPECT_EQ(plan, 2 * w.rows * w.bolts_per_row);
  // The chains: the gap s between the beam ends and the flange plates'
  // length, both centred on the joint plane below the elevation; beside the
  // right beam the web plate's height in its vertical chain.
  EXPECT_LE(m.splice_gap, 0.001);
  EXPECT_TRUE(Has_Dim_Below(block, "480", P(g.x_c - 240), P(g.x_c + 240)));
  const double xw = P(g.x_c) + 0.6 + P(g.l_s);
  bool web_height = false;
  for (const Dim& d : detailrec::Dims_Of(block, detailrec::Dim_Value(m.splice_web.outer_plate.width)))
    web_height |= Near(d.x1, xw) && Near(d.x2, xw) && std::fabs(std::fabs(d.y2 - d.y1) - P(m.splice_web.outer_plate.width)) < 2e-3;
  EXPECT_TRUE(web_height) << xw;
  // The run draws the splice from its right side, the left beam its mirror
  // image: one cut "A" 1 cm of paper beyond the joint plane, no "B".
  int cuts = 0;
  for (const drawtest::Segment& c : drawtest::Segments(block))
    cuts += c.colour == detailrec::Colour(16) && Near(c.x1, c.x2) && c.Length() > P(400.0) && Near(c.x1, P(g.x_c) + 1.0);
  EXPECT_EQ(cuts, 1);
  EXPECT_TRUE(L.mirrored_left);
  EXPECT_EQ(detailrec::Lines_Of(block, "B").size(), 0u);
}

// V007 with a gap of 10 mm between the beam ends: the gap centred on the
// joint plane on the chain, the flange plates' 480 a line further down.
TEST_F(DetailPositions, V007GapOnTheChain) {
  const std::string block = Drawing("V007", 165, [](JointData* j) { j->model.splice_gap = 10.0; });
  const DetailSideGeometry& g = L.side[0];
  ASSERT_NEAR(Model().splice_gap, 10.0, 1e-9);
  double y_gap = -1.0, y_plates = -1.0;
  for (const Dim& d : detailrec::Dims(block)) {
    if (!Near(d.y1, d.y2) || d.y1 < P(L.H)) continue;
    if (d.value == "10" && Near(std::min(d.x1, d.x2), P(g.x_c - 5)) && Near(std::max(d.x1, d.x2), P(g.x_c + 5))) y_gap = d.y1;
    if (d.value == "480" && Near(std::min(d.x1, d.x2), P(g.x_c - 240))) y_plates = d.y1;
  }
  ASSERT_GT(y_gap, 0.0);
  EXPECT_NEAR(y_plates - y_gap, 0.6, 2e-3);
}

// V006 as a diagonal corner (no haunch): both end plates along the plane
// the data check derives, the beam's rows turned across both, the plane's
// inclination rounded half away from zero, the cut "A" along the plane.

TEST_F(DetailPositions, V006AsDiagonalCorner) {
  // The run draws the corner as its two models; the corner itself, as the
  // data check leaves it, is drawn here.
  const std::string block = Diagonal_Drawing(pos_ + "/V006D_page.OLI");
  const ConnectionSide& s = g_joint.model.side[0];
  ASSERT_EQ(g_joint.model.connection_type, JOINT_FRAME_CORNER);
  ASSERT_EQ(g_joint.model.corner_variant, 3);
  const double theta = s.end_plate_inclination;
  ASSERT_GT(theta, 1.0);
  char angle[16];
  std::snprintf(angle, sizeof angle, "%d°", Detail_Round_Degrees(theta));
  EXPECT_EQ(detailrec::Lines_Of(block, angle).size(), 1u) << angle;
  // The plates: quads in the plate colour whose edges run along the plane.
  const double ex = std::cos(theta * 3.141592653589793 / 180), ey = std::sin(theta * 3.141592653589793 / 180);
  int along = 0;
  for (const drawtest::Fill& f : detailrec::Quads_In(block, g_detail_style.plate_colour)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    if (!In_Elevation(b.x0, b.x1)) continue;
    const double dx = f.points[1].x - f.points[0].x, dy = f.points[1].y - f.points[0].y, l = std::hypot(dx, dy);
    along += l > 0.0 && std::fabs(dx * ey - dy * ex) / l < 1e-3 &&
             std::fabs(l * u - s.end_plate.length) < 0.1;
  }
  EXPECT_EQ(along, 2);
  // The rows' bolts: turned shanks, as many as the rows.
  int shanks = 0;
  for (const drawtest::Fill& f : detailrec::Quads_In(block, g_detail_style.bolt_colour)) {
    const drawtest::Box b = drawtest::Extent(f.points);
    const double w = std::hypot(f.points[1].x - f.points[0].x, f.points[1].y - f.points[0].y) * u;
    const double h = std::hypot(f.points[2].x - f.points[1].x, f.points[2].y - f.points[1].y) * u;
    shanks += In_Elevation(b.x0, b.x1) && std::fabs(std::min(w, h) - s.bolts.diameter) < 0.1 &&
              std::max(w, h) > 2.0 * s.end_plate.thickness - 0.1 && b.Width() > 1e-3 && b.Height() > 1e-3;
  }
  EXPECT_EQ(shanks, s.bolt_rows);
  EXPECT_EQ(detailrec::Lines_Of(block, "A").size(), 2u);
}

// The positions' drawings on pages of their own, rendered by the viewer and
// the browser: the page's DOM holds the labels and values read back above.
// The pictures are kept under JC_PICTURES when that is set.
TEST_F(DetailPositions, RenderedPages) {
  if (!OliView_Find_Browser()) GTEST_SKIP() << "Chromium is not installed: the browser's view is not checked";
  struct Page {
    const char* key;
    int app;
    std::vector<const char*> texts;
  };
  const Page pages[] = {
      {"B001", 153, {">a6<", ">a4<", ">S355,M20,10.9(HV)<"}},
      {"V002", 153, {">15<", ">a5<"}},
      {"V003", 153, {">B<", ">15<"}},
      {"V004", 153, {">20<"}},
      {"V005", 153, {">a8<", ">a5<"}},
      {"V006", 154, {">Lv = 1000.0 mm<", ">a8<"}},
      {"V007", 165, {">480<", ">50<", ">70<"}},
      {"V006D", 154, {">a8<"}},
  };
  const char* pictures = std::getenv("JC_PICTURES");
  for (const Page& page : pages) {
    SCOPED_TRACE(page.key);
    const std::string oli = pos_ + "/" + page.key + "_page.OLI", html = oli + ".html", dom = oli + ".dom";
    if (std::string(page.key) == "V006D") {
      ASSERT_FALSE(Diagonal_Drawing(oli).empty());
    } else {
      ASSERT_TRUE(Drawing_Alone(page.key, page.app, oli));
    }
    const char* argv[] = {"oliview", oli.c_str(), "-o", html.c_str()};
    ASSERT_EQ(OliView_Command(4, argv), OLIVIEW_EXIT_OK);
    ASSERT_EQ(OliView_Browser_Run(html.c_str(), "dom", dom.c_str()), 0) << OliView_Browser_Last_Error();
    std::ifstream in(dom);
    std::stringstream text;
    text << in.rdbuf();
    for (const char* t : page.texts) EXPECT_NE(text.str().find(t), std::string::npos) << t;
    if (pictures && *pictures) {
      const std::string png = oli + ".png";
      EXPECT_EQ(OliView_Browser_Run(html.c_str(), "png", png.c_str()), 0) << OliView_Browser_Last_Error();
      std::filesystem::create_directories(pictures);
      std::filesystem::copy_file(png, std::string(pictures) + "/detail_" + page.key + ".png",
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
}

// The dimension texts with a tenth read back from oliview's page of the
// example's drawing, an end-plate splice's and a frame corner's: each the
// number with its tenth after it, raised, as the joint's value.
TEST_F(DetailPositions, TenthsReadBackFromThePage) {
  const struct {
    const char* key;
    int app;
    std::vector<std::string> values;  // among them
  } positions[] = {
      {"B001", 153, {"10.7", "278.6", "7.1"}},  // IPE 300: t_f, the web between the flanges, t_w
      {"V004", 153, {}},
      {"V006", 154, {}},
  };
  for (const auto& p : positions) {
    SCOPED_TRACE(p.key);
    const std::string oli = pos_ + "/" + p.key + "_tenths.OLI", html = oli + ".html";
    ASSERT_TRUE(Drawing_Alone(p.key, p.app, oli));
    const char* argv[] = {"oliview", oli.c_str(), "-o", html.c_str()};
    ASSERT_EQ(OliView_Command(4, argv), OLIVIEW_EXIT_OK);
    std::vector<std::string> expected;
    for (const Dim& d : detailrec::Dims(shelltest::Read_File(oli)))
      if (d.value.find('.') != std::string::npos) expected.push_back(d.value);
    std::sort(expected.begin(), expected.end());
    ASSERT_FALSE(expected.empty());
    const std::vector<std::string> read = Read_Tenths(shelltest::Read_File(html));
    EXPECT_EQ(detailrec::Joined(read), detailrec::Joined(expected));
    for (const std::string& v : p.values) EXPECT_NE(std::find(read.begin(), read.end(), v), read.end()) << v;
  }
}

// The band below an end-plate side's drawing, value by value from the
// joint: the member section against the end plate (the overhangs beside
// the flange, the plate's width, then the flanges, the clear web and the
// depth; a haunch adds h_v = L_v·tan α_v below the beam, its flange seen
// t_f,v / cos α_v deep), the end plate from the front (e2 | gauge | e2 and
// the width b_p; e_o, the pitches and the rest to the plate's length l_p)
// with its rows numbered both ways, and the beam's section on the plate
// (the overhangs, t_f | clear | t_f, then above | h | below).
TEST_F(DetailPositions, BandsOfTheEndPlateSidesReadBack) {
  const struct {
    const char* key;
    int app;
  } positions[] = {{"V002", 153}, {"V004", 153}, {"V006", 154}};
  for (const auto& p : positions) {
    SCOPED_TRACE(p.key);
    const std::string block = Drawing(p.key, p.app);
    const std::vector<std::string> band = Blocks_After(printout, block);
    ASSERT_GE(band.size(), 3u);
    const ConnectionSide& s = Model().side[0];
    const SideMemberBlock& m = s.member;
    const ProfileRecord& b = m.beam_profile;
    const PlateRecord& plate = s.end_plate;
    ASSERT_EQ(s.side_kind, SIDE_END_PLATE);
    ASSERT_EQ(s.bolts_per_row, 2);
    ASSERT_EQ(m.beam_angle, 0.0);
    const double ov = 0.5 * (plate.width - b.b_fo);
    const double kDeg = std::acos(-1.0) / 180.0;
    const double h_v = m.haunch ? m.haunch_length * std::tan(m.haunch_angle * kDeg) : 0.0;
    const double lower = m.haunch ? m.haunch_flange_t / std::cos(m.haunch_angle * kDeg) : b.t_fu;
    std::vector<double> section{ov, b.b_fo, ov, plate.width, lower, b.h + h_v - lower - b.t_fo, b.t_fo, b.h + h_v};
    if (m.haunch) section.push_back(h_v);
    EXPECT_EQ(detailrec::Joined(detailrec::Values(band[0])), detailrec::Joined(Printed(section)));
    std::vector<double> front{s.bolt_e2, plate.width - 2 * s.bolt_e2, s.bolt_e2, plate.width, s.bolt_e_top};
    double rest = plate.length - s.bolt_e_top;
    for (int i = 0; i + 1 < s.bolt_rows; ++i) front.push_back(s.row_pitch[i]), rest -= s.row_pitch[i];
    front.push_back(rest);
    front.push_back(plate.length);
    EXPECT_EQ(detailrec::Joined(detailrec::Values(band[1])), detailrec::Joined(Printed(front)));
    std::string numbers;
    for (int i = 1; i <= s.bolt_rows; ++i) numbers += std::to_string(i) + " " + std::to_string(s.bolt_rows + 1 - i) + " ";
    std::string texts;
    for (const std::string& t : drawtest::Texts(band[1])) texts += t + " ";
    EXPECT_NE(texts.find(numbers + "oben Zug unten Zug"), std::string::npos) << texts;
    std::vector<double> beam{ov, b.b_fo, ov, b.t_fo, b.h - b.t_fo - b.t_fu, b.t_fu};
    if (s.end_plate_overhang_top > 0.1) beam.push_back(s.end_plate_overhang_top);
    beam.push_back(b.h);
    if (s.end_plate_overhang_bottom > 0.1) beam.push_back(s.end_plate_overhang_bottom);
    EXPECT_EQ(detailrec::Joined(detailrec::Values(band[2])), detailrec::Joined(Printed(beam)));
  }
}

// V007's splice plates on their band, each chain from its record: the top
// and bottom flange plates and the web plates, with the groups of both
// beams equal.
TEST_F(DetailPositions, V007SplicePlatesReadBack) {
  const std::string block = Drawing("V007", 165);
  const std::vector<std::string> band = Blocks_After(printout, block);
  const ConnectionModel& m = Model();
  const struct {
    const char* label;
    const SplicePlateRecord* record;
    int kind;
  } plates[] = {{"Obergurt", &m.splice_top, SPLICE_TOP_FLANGE},
                {"Untergurt", &m.splice_bottom, SPLICE_BOTTOM_FLANGE},
                {"Steg", &m.splice_web, SPLICE_WEB}};
  for (const auto& p : plates) {
    SCOPED_TRACE(p.label);
    EXPECT_TRUE(Splice_Equal_Bolt_Groups(&p.record->bolts_left, &p.record->bolts_right));
    const std::string view = Block_With(band, p.label);
    ASSERT_FALSE(view.empty());
    EXPECT_EQ(detailrec::Joined(detailrec::Values(view)),
              detailrec::Joined(Splice_Plate_Values(*p.record, p.kind, m.splice_gap)));
    // On the page, which is 16 cm wide.
    const std::vector<double> right = detailrec::Right_Edges_Of(printout, p.label);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_LE(right[0], 16.0 + 1e-3);
  }
}

// V007's beams carry the same bolt groups: one section without caption at
// the face view, the bottom flange's width below it. With the left beam's
// top flange rows set 10 mm further apart the groups differ: two sections
// "Träger links" and "Träger rechts", each with its bottom flange width,
// each with its flange widths below and above.
TEST_F(DetailPositions, V007SectionsAsTheBoltGroupsAreEqualOrNot) {
  const std::string block = Drawing("V007", 165);
  ConnectionModel& m = g_joint_work.model;
  ASSERT_EQ(m.side[0].side_kind, SIDE_SPLICE_PLATES);
  bool equal = Profile_Equal(&m.side[0].member.beam_profile, &m.side[1].member.beam_profile) &&
               std::fabs(m.splice_axis_offset) < 0.001;
  for (const SplicePlateRecord* r : {&m.splice_top, &m.splice_web, &m.splice_bottom})
    equal = equal && Splice_Equal_Bolt_Groups(&r->bolts_left, &r->bolts_right);
  EXPECT_TRUE(equal);
  const std::string width = detailrec::Dim_Value(m.side[0].member.beam_profile.b_fu);
  const auto across = [&](const std::string& records) {
    int n = 0;
    for (const Dim& d : detailrec::Dims_Of(records, width)) n += Near(d.y1, d.y2);
    return n;
  };
  EXPECT_TRUE(detailrec::Lines_Of(block, "Träger links").empty());
  EXPECT_TRUE(detailrec::Lines_Of(block, "Träger rechts").empty());
  EXPECT_EQ(across(block), 1);
  m.splice_top.bolts_left.p1 += 10.0;
  const std::string path = pos_ + "/V007_unequal.OLI";
  FILE* doc = std::fopen(path.c_str(), "w");
  ASSERT_NE(doc, nullptr);
  Draw_Joint_Detail_Drawing(&g_joint_work, m.sides, nullptr, 0.0, -1, doc, 1, 0);
  Oli_End_Text_Block(doc);
  std::fclose(doc);
  const std::string unequal = Drawing_Block(shelltest::Read_File(path));
  EXPECT_EQ(detailrec::Lines_Of(unequal, "Träger links").size(), 1u);
  EXPECT_EQ(detailrec::Lines_Of(unequal, "Träger rechts").size(), 1u);
  EXPECT_EQ(across(unequal), 4);
}

// V003 in the input record: first the whole joint (view 2: both face
// views, six right columns, no band), then "Anschluss rechts" with view 0
// and "Anschluss links" with view 1, each with its band. The later
// drawings' scale is a tenth of the larger of the two sides' results, each
// cut to an integer; at 1:20 both are 200 and it is 20.
TEST_F(DetailPositions, V003WholeJointThenEachSide) {
  for (double scale : {0.0, 20.0}) {
    SCOPED_TRACE(scale);
    const std::string block = Drawing("V003", 153, nullptr, scale);
    EXPECT_EQ(detailrec::Lines_Of(block, "Schnitt A-A").size(), 1u);
    EXPECT_EQ(detailrec::Lines_Of(block, "Schnitt B-B").size(), 1u);
    // The block's width: 0.4 cm left, the drawing, its right gap of 0.6 cm
    // and 0.4 cm with 0.6 cm per right column; drawn with view 1 or 2 a
    // two-sided joint has six and 1.2 cm more gap, with view 0 four.
    const auto width = [&](const std::string& b) {
      const std::vector<std::string> head = Split_Lines(b.substr(0, 400));
      const std::vector<double> box = head.size() > 4 ? Record_Numbers(" 0 " + head[4]) : std::vector<double>{};
      return box.size() >= 4 ? box[1] - box[0] : 0.0;
    };
    const double r2 = Draw_Joint_Detail_Drawing(&g_joint_work, 2, nullptr, scale, -1, nullptr, 1, 0);
    ASSERT_GT(r2, 0.0);
    EXPECT_NEAR(width(block) - L.W / r2, 0.4 + 0.6 + 1.2 + 0.4 + 0.6 * 6, 1e-3);
    const size_t whole = printout.find(block), right = printout.find("Anschluss rechts\n"),
                 left = printout.find("Anschluss links\n");
    ASSERT_NE(right, std::string::npos);
    ASSERT_NE(left, std::string::npos);
    ASSERT_LT(whole, right);
    ASSERT_LT(right, left);
    const double r0 = Draw_Joint_Detail_Drawing(&g_joint_work, 0, nullptr, scale, -1, nullptr, 1, 0);
    const double r1 = Draw_Joint_Detail_Drawing(&g_joint_work, 1, nullptr, scale, -1, nullptr, 1, 0);
    ASSERT_GT(r0, 0.0);
    ASSERT_GT(r1, 0.0);
    EXPECT_EQ(printout.substr(whole, right - whole).find("Details"), std::string::npos);
    const std::string view0 = First_Block(printout.substr(right)), view1 = First_Block(printout.substr(left));
    for (int view : {0, 1}) {
      DetailLayout one{};
      Detail_Compute_Layout(&Model(), view, &one);
      const double margins = view ? 0.4 + 0.6 + 1.2 + 0.4 + 0.6 * 6 : 0.4 + 0.6 + 0.4 + 0.6 * 4;
      EXPECT_NEAR(width(view ? view1 : view0) - one.W / (view ? r1 : r0), margins, 1e-3) << view;
    }
    EXPECT_EQ(detailrec::Lines_Of(view0, "Schnitt B-B").size(), 0u);
    EXPECT_EQ(detailrec::Lines_Of(view1, "Schnitt A-A").size(), 0u);
    EXPECT_EQ(detailrec::Lines_Of(view1, "Schnitt B-B").size(), 1u);
    EXPECT_LT(printout.find("Details ╬S(Schnitt A - A)", right), left);
    EXPECT_NE(printout.find("Details ╬S(Schnitt B - B)", left), std::string::npos);
    // The printed drawings are at those scales.
    EXPECT_NEAR(Scale_Of(detailrec::Dims(view0)), r0, 1e-3 * r0);
    EXPECT_NEAR(Scale_Of(detailrec::Dims(view1)), r1, 1e-3 * r1);
    EXPECT_DOUBLE_EQ(Nchw_Remembered_Detail_Scale(), 0.1 * std::max(std::trunc(r0), std::trunc(r1)));
    if (scale > 0.0) {
      EXPECT_DOUBLE_EQ(r0, 200.0);
      EXPECT_DOUBLE_EQ(r1, 200.0);
      EXPECT_DOUBLE_EQ(Nchw_Remembered_Detail_Scale(), 20.0);
      EXPECT_EQ(drawtest::Count(printout, "«Maßstab 1:20.0»"), 3);
    } else {
      EXPECT_EQ(printout.find("Maßstab"), std::string::npos);
    }
  }
}

// The whole printouts of V003 and V007 rendered by the viewer and the
// browser: every graphic block is an SVG of the page, and the page holds the
// captions and the chain values read back above. With JC_PICTURES set the
// first screen of each page is kept there.
TEST_F(DetailPositions, PrintoutsInTheBrowser) {
  if (!OliView_Find_Browser()) GTEST_SKIP() << "Chromium is not installed: the browser's view is not checked";
  const char* pictures = std::getenv("JC_PICTURES");
  for (const auto& [key, app] : {std::pair<std::string, int>{"V003", 153}, {"V007", 165}}) {
    SCOPED_TRACE(key);
    Drawing(key, app);
    const ConnectionModel& m = Model();
    std::vector<std::string> texts;
    const auto whole = [&](double v) { texts.push_back(">" + std::to_string(static_cast<long>(std::trunc(v + 0.05))) + "<"); };
    if (key == "V003") {
      texts = {"Anschluss rechts", "Anschluss links", ">Schnitt A-A<", ">Schnitt B-B<", "Schnitt B - B", ">oben Zug<"};
      const ConnectionSide& s = m.side[1];
      for (double v : {s.bolt_e2, s.end_plate.width - 2 * s.bolt_e2, s.end_plate.width, s.end_plate.length}) whole(v);
    } else {
      texts = {">Obergurt<", ">Untergurt<", ">Steg<"};
      for (const SplicePlateRecord* r : {&m.splice_top, &m.splice_bottom, &m.splice_web})
        for (double v : {r->outer_plate.length, r->outer_plate.width, r->bolts_left.e1, r->bolts_left.p1, r->row_gap,
                         r->bolts_right.e2})
          whole(v);
    }
    const std::string oli = pos_ + "/" + key + "_01.OLI", html = oli + ".html", dom = oli + ".dom";
    {
      std::ofstream out(oli, std::ios::binary);
      out << printout;
    }
    const char* argv[] = {"oliview", oli.c_str(), "-o", html.c_str()};
    ASSERT_EQ(OliView_Command(4, argv), OLIVIEW_EXIT_OK);
    ASSERT_EQ(OliView_Browser_Run(html.c_str(), "dom", dom.c_str()), 0) << OliView_Browser_Last_Error();
    const std::string page = shelltest::Read_File(dom);
    // One graphic per block; a picture of the data folder is drawn inside its block's.
    EXPECT_EQ(drawtest::Count(page, "<svg") - drawtest::Count(page, "<svg class=\"pic\""),
              drawtest::Count(printout, "#SHOWGRAFIC"));
    for (const std::string& t : texts) EXPECT_NE(page.find(Cp850_To_Utf8(t)), std::string::npos) << t;
    if (pictures && *pictures) {
      const std::string png = oli + ".png";
      EXPECT_EQ(OliView_Browser_Run(html.c_str(), "png", png.c_str()), 0) << OliView_Browser_Last_Error();
      std::filesystem::create_directories(pictures);
      std::filesystem::copy_file(png, std::string(pictures) + "/printout_" + key + ".png",
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
}

// The shipped example's batch refresh as scripts/run-example.sh runs it:
// the drawing stands in the input record, and its face view, the last part
// drawn, dimensions the joint: the web 7.1, across the plate 40 | 100 | 40,
// the flange 150, along it the rows at 40 | 90 | 170 | 100, numbered 1 to
// 3, the plate beside the beam 80 | 300 | 20 and the plate 400. The plot
// file the run writes beside the printout holds the same chain on its
// dimension layer 2, under the position's "number: title" and with the
// drawing block's extent; the page the
// viewer makes of the printout holds every graphic block as an SVG with
// these values.
class ExampleBatchRun : public shelltest::ShellTest {};

// The texts of a plot file's entities on a layer, from a text on; a raised
// decimal (alignment 7) joins the number before it.
std::vector<std::string> Plot_Texts(const std::string& plot, int layer, const std::string& from) {
  std::vector<std::string> out;
  const std::vector<std::string> lines = Split_Lines(plot);
  int current = 0, alignment = 0;
  bool started = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.rfind("-setlayer ", 0) == 0) current = std::atoi(l.c_str() + 10);
    if (l.rfind("-text / ", 0) == 0) {
      const std::vector<double> v = Record_Numbers(" 0 " + l.substr(8));
      alignment = v.size() > 5 ? static_cast<int>(v[5]) : 0;
      continue;
    }
    const size_t open = l.find('\xAE'), close = l.rfind('\xAF');
    if (l.rfind("    ", 0) != 0 || open == std::string::npos || close == std::string::npos || close <= open) continue;
    const std::string t = l.substr(open + 1, close - open - 1);
    started |= t == from;
    if (!started || current != layer || t == from) continue;
    if (alignment == 7) {
      if (t != " " && !out.empty()) out.back() += "." + t;
    } else {
      out.push_back(t);
    }
  }
  return out;
}

TEST_F(ExampleBatchRun, DrawingInThePrintoutAndItsPlotFile) {
  Install_Example();
  const shelltest::RunResult r = Run({"B001", "0", "1", "1", "-refresh"});
  ASSERT_EQ(r.code, JC_EXIT_SAVED) << r.err;
  const std::string printout = shelltest::Read_File(Pos("B001_01.OLI"));
  const std::string block = Drawing_Block(printout);
  ASSERT_FALSE(block.empty());
  const size_t input = printout.find("Eingabeprotokoll"), drawing = printout.find(block);
  ASSERT_NE(input, std::string::npos);
  EXPECT_LT(input, drawing);
  EXPECT_EQ(printout.find("Detailzeichnung nicht dargestellt"), std::string::npos);
  const std::vector<std::string> chain = {"7.1", "40", "100", "40", "150", "40", "90", "170", "100",
                                          "80",  "300", "20", "400"};
  const size_t caption = block.find("«Schnitt A-A»");
  ASSERT_NE(caption, std::string::npos);
  const std::string face = block.substr(caption);
  EXPECT_EQ(detailrec::Joined(detailrec::Values(face)), detailrec::Joined(chain));
  std::string rows;
  for (const TextRecord& t : Text_Records(face))
    if (t.record == 9 && t.text.size() == 1 && std::isdigit(static_cast<unsigned char>(t.text[0]))) rows += t.text;
  EXPECT_EQ(rows, "123");
  // The plot file: header, the face view's chain and the row numbers on
  // layer 2, and its end.
  const std::string plot = shelltest::Read_File(Pos("B0010001.SPF"));
  const std::vector<std::string> head = Split_Lines(plot.substr(0, 300));
  ASSERT_GE(head.size(), 2u);
  EXPECT_EQ(head[1], "1: Träger-Stützenanschluss IPE 300 an HEB 240");
  // Its extent is the drawing block's own box (x1 x2 y1 y2 in paper cm).
  ASSERT_GE(head.size(), 3u);
  const std::vector<std::string> block_head = Split_Lines(block.substr(0, 300));
  ASSERT_GE(block_head.size(), 5u);
  const std::vector<double> box = Record_Numbers(" 0 " + block_head[4]), extent = Record_Numbers(" 0 " + head[2]);
  ASSERT_EQ(box.size(), 4u);
  ASSERT_EQ(extent.size(), 2u);
  EXPECT_NEAR(extent[0], box[1] - box[0], 1e-5);
  EXPECT_NEAR(extent[1], box[2] - box[3], 1e-5);
  std::vector<std::string> with_rows = chain;
  with_rows.insert(with_rows.begin() + 9, {"1", "2", "3"});
  EXPECT_EQ(detailrec::Joined(Plot_Texts(plot, 2, "Schnitt A-A")), detailrec::Joined(with_rows));
  EXPECT_NE(plot.find("*EOI"), std::string::npos);
  for (const std::string& l : Split_Lines(plot))
    if (l.rfind("-", 0) == 0) {
      EXPECT_TRUE(l.find("nan") == std::string::npos && l.find("inf") == std::string::npos) << l;
    }
  // The page.
  const std::string oli = Pos("B001_01.OLI"), html = oli + ".html", dom = oli + ".dom";
  const char* argv[] = {"oliview", oli.c_str(), "-o", html.c_str()};
  // The printout's pictures are in the program's data folder; the test's
  // own holds only the sets the run reads.
  setenv("DATA", JC_BINARY_DIR "/data", 1);
  ASSERT_EQ(OliView_Command(4, argv), OLIVIEW_EXIT_OK);
  if (!OliView_Find_Browser()) GTEST_SKIP() << "Chromium is not installed: the browser's view is not checked";
  ASSERT_EQ(OliView_Browser_Run(html.c_str(), "dom", dom.c_str()), 0) << OliView_Browser_Last_Error();
  const std::string page = shelltest::Read_File(dom);
  // One drawing on the page for each block (the pictures of graphic records
  // are drawings inside theirs).
  EXPECT_EQ(drawtest::Count(page, "class=\"blk gfx\""), drawtest::Count(printout, "#SHOWGRAFIC"));
  for (const char* t : {">Schnitt A-A<", ">7<", ">40<", ">100<", ">150<", ">90<", ">170<", ">80<", ">300<", ">400<",
                        ">oben Zug<", ">unten Zug<", ">278<", ">a6<", ">a4<"})
    EXPECT_NE(page.find(t), std::string::npos) << t;
  const char* pictures = std::getenv("JC_PICTURES");
  if (!pictures || !*pictures) return;
  const std::string png = oli + ".png";
  EXPECT_EQ(OliView_Browser_Run(html.c_str(), "png", png.c_str()), 0) << OliView_Browser_Last_Error();
  std::filesystem::create_directories(pictures);
  std::filesystem::copy_file(png, std::string(pictures) + "/printout_B001.png",
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
