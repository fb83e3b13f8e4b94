// The component sketches: extents, the common start, and what the sketches
// draw, read back from their graphic records in the frame the component
// driver opens for them.

#include "anschluss/gksketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "../drawings/dimension_records.h"
#include "../drawings/drawings_fixture.h"
#include "drawings/sketchframe.h"
#include "oli/olipara.h"
#include "oli/olistate.h"
#include "platform/kvrowin_viewer.h"
#include "sections/profile.h"

namespace {

using drawtest::Count;

class Sketches : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Drawing_State();
    Plot_Reset_Palette();
    Fastener_Defaults(&m20);
  }
  // The sketch in its driver frame; k the frame's scale.
  template <class R>
  std::string Framed(const R& r, bool splice = false) {
    k = Gksketch_Driver_Frame(r, doc.file, splice);
    return doc.Take();
  }
  // The dimension texts of the records in order, the raised decimal after
  // a point ("10" with "7" reads "10.7").
  static std::vector<std::string> Dims(const std::string& text) {
    std::vector<std::string> out;
    for (const auto& d : drawtest::Dimension_Texts(text))
      out.push_back(d.first + (d.second.empty() ? "" : "." + d.second));
    return out;
  }
  static bool Has(const std::vector<std::string>& v, const std::string& s) {
    for (const std::string& x : v)
      if (x == s) return true;
    return false;
  }
  RecordCapture doc;
  FastenerRecord m20;
  double k = 0;
};

// HE 240 B as the column of the example: d_c 164, t_fc 17, s_c 21.
Gk01Record Web_Panel() {
  Gk01Record r{};
  r.d_c = 164, r.t_wc = 10, r.t_fc = 17, r.b_fc = 240, r.s_c = 21, r.h_b = 300, r.t_fb = 10.7, r.b_fb = 150;
  return r;
}

// A sketch drawn a third time from the same record and placement, in the
// same state of the writers, is written from what it wrote before, byte for
// byte and leaving the same state. Another record, any state that
// differs, a plot file open beside the printout or keeping turned off have
// it drawn.
TEST_F(Sketches, ASketchIsWrittenAgainOnlyFromWhatItWasDrawnFrom) {
  Init_Platform_Stdio();
  Gksketch_Forget_Kept_Sketches();
  const Gk01Record r = Web_Panel();
  std::string before, left, again;
  Oli_Save_State(&before);
  const long taken = Gksketch_Kept_Sketches_Taken();
  const std::string first = Framed(r);
  ASSERT_NE(Count(first, "#SHOWGRAFIC"), 0);
  Oli_Save_State(&left);
  // Drawn again, and kept; then written from what was kept.
  for (int i = 0; i < 2; ++i) {
    Oli_Restore_State(before);
    EXPECT_EQ(Framed(r), first);
  }
  EXPECT_EQ(Gksketch_Kept_Sketches_Taken(), taken + 1);
  Oli_Save_State(&again);
  EXPECT_TRUE(again == left);

  Gk01Record deeper = r;
  deeper.d_c = 200;
  Oli_Restore_State(before);
  EXPECT_NE(Framed(deeper), first);
  Oli_Restore_State(before);
  g_fastener_detail_mode = 1 - g_fastener_detail_mode;
  EXPECT_EQ(Framed(r), first);
  g_fastener_detail_mode = 1 - g_fastener_detail_mode;
  EXPECT_EQ(Gksketch_Kept_Sketches_Taken(), taken + 1);

  RecordCapture plot;
  g_cad_export.file = plot.file;
  for (int i = 0; i < 2; ++i) {
    Oli_Restore_State(before);
    g_cad_export.file = plot.file;
    EXPECT_EQ(Framed(r), first);
    EXPECT_NE(Count(plot.Take(), "-line"), 0);
  }
  g_cad_export.file = nullptr;

  const int was = Gksketch_Keep_Sketches(0);
  Oli_Restore_State(before);
  EXPECT_EQ(Framed(r), first);
  Gksketch_Keep_Sketches(was);
  EXPECT_EQ(Gksketch_Kept_Sketches_Taken(), taken + 1);
}

TEST_F(Sketches, ExtentsWithNullPointers) {
  Gk01Record g1 = Web_Panel();
  const double h_c = 164 + 2 * (17 + 21);
  double e1 = -1, e2 = -1, e3 = -1, e4 = -1;
  Gksketch_Extent_Gk01(&g1, nullptr, &e2, nullptr, &e4);
  EXPECT_DOUBLE_EQ(e2, 1.5 * h_c);
  EXPECT_DOUBLE_EQ(e4, h_c + 4 * 21);
  g1.stiffeners = 1;
  Gksketch_Extent_Gk01(&g1, &e1, &e2, &e3, nullptr);
  EXPECT_DOUBLE_EQ(e2, h_c + std::min(h_c, 300.0) / 2);
  EXPECT_DOUBLE_EQ(e1, 240);
  EXPECT_DOUBLE_EQ(e3, h_c);

  Gk02Record g2{};
  g2.d_wc = 164, g2.t_fc = 17, g2.s_c = 21, g2.kind = GK02_FLANGE_CLEAT, g2.t_fb = 12;
  Gksketch_Extent_Gk02(&g2, nullptr, nullptr, &e3, &e4);
  EXPECT_GE(e4, e3 + 1.4 * 164);

  Gk09Record g9{};
  g9.b = 120, g9.l = 0.005, g9.compression = 1, g9.section_class = 4, g9.b_eff = 90;
  Gksketch_Extent_Gk09(&g9, &e1, &e2, &e3, &e4);
  EXPECT_DOUBLE_EQ(e1, 240);
  EXPECT_DOUBLE_EQ(e2, 240);
  EXPECT_DOUBLE_EQ(e4, 90);

  Gk12Record g12{};
  g12.fastener = m20;
  g12.n_s1 = g12.n_s2 = 1, g12.e1 = 50, g12.e2 = 40;
  Gksketch_Extent_Gk12(&g12, &e1, &e2, nullptr, &e4);
  EXPECT_DOUBLE_EQ(e1, 50 + 5 * 20);
  EXPECT_DOUBLE_EQ(e4, 2 * 40);
  g12.e2 = 0.05;
  Gksketch_Extent_Gk12(&g12, nullptr, nullptr, nullptr, &e4);
  EXPECT_DOUBLE_EQ(e4, 6 * 20);

  Gk19Record g19{};
  g19.weld.kind = WELD_BUTT, g19.weld.angle = 0, g19.plate1.thickness = 10, g19.plate2.thickness = 16;
  Gksketch_Extent_Gk19(&g19, &e1, &e2, &e3, &e4);
  EXPECT_DOUBLE_EQ(e1, 48);
  EXPECT_DOUBLE_EQ(e3, 16);

  Gk15Record g15{};
  g15.h_b = 300, g15.t_p = 20, g15.layer.thickness = 10, g15.layer.length = 340;
  Gksketch_Extent_Gk15(&g15, &e1, &e2, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(e2, 0);
  EXPECT_DOUBLE_EQ(e1, 2 * 200 + 40 + 10);
}

TEST_F(Sketches, CommonStartFillsTheStylesAndDrawsNothingForAnotherLayout) {
  const Gk01Record r = Web_Panel();
  const SketchStyle want[SKETCH_STYLES] = {{26, 13}, {43, 5}, {34, 6}, {59, 2}, {59, 10}, {43, 16}, {26, 15}, {34, 6}};
  for (int layout : {3, 0}) {
    for (SketchStyle& s : g_sketch_styles) s = {-7, -7};
    Gksketch_Draw_Gk01(&r, doc.file, 1.0, 0, 0, 0.6, 0.6, layout);
    EXPECT_EQ(doc.Take(), "") << layout;
    for (int i = 0; i < SKETCH_STYLES; ++i) {
      EXPECT_EQ(g_sketch_styles[i].pattern, want[i].pattern) << i;
      EXPECT_EQ(g_sketch_styles[i].pen, want[i].pen) << i;
    }
  }
  Gk01Record narrow{};
  Gksketch_Draw_Gk01(&narrow, doc.file, 1.0, 0, 0, 0.6, 0.6, 2);
  EXPECT_EQ(doc.Take(), "");
  // An extent of 0: no open, no drawing, no close.
  EXPECT_EQ(Framed(narrow), "");
  EXPECT_EQ(k, 0);
}

// Sketch 1 of the example's column: d_c and t_fc read back, the arrows'
// names, and without plates or stiffeners the lower pair at y0 + s_c + t_fc/2.
TEST_F(Sketches, WebPanelDimensionsAndArrows) {
  const std::string text = Framed(Web_Panel());
  drawtest::Expect_Sound(text, "sketch 1");
  const std::vector<std::string> d = Dims(text);
  EXPECT_TRUE(Has(d, "164")) << text;
  EXPECT_TRUE(Has(d, "17"));
  EXPECT_EQ(Count(text, "Vwp"), 2);
}

// The example's end plate: 20 thick on a 17 mm column flange, first row 40
// from the plate's edge, pitches 90 and 170, 80 from the last row to the
// beam's far flange.
Gk05Record End_Plate(const FastenerRecord& bolts) {
  Gk05Record r{};
  r.end_plate.thickness = 20, r.end_plate.width = 240, r.end_plate.length = 380;
  r.rows = 3, r.e_1 = 40, r.pitches[0] = 90, r.pitches[1] = 170;
  r.h_b = 300, r.t_fb = r.t_fb2 = 10.7, r.t_wb = 7.1, r.b_b = 150, r.h_pu = 80;
  r.a_f = r.a_f2 = 7, r.a_w = 4, r.b_fc = 240, r.t_fc = 17, r.bolts_per_row = 2;
  r.bolts = bolts;
  for (int i = 0; i < 3; ++i) r.row_bolts[i] = 2;
  return r;
}

TEST_F(Sketches, EndPlateChainAndWeldSymbols) {
  struct Case {
    const char* what;
    double h_pu;
    int free_edge;
    double t_fc;
    std::vector<std::string> dims;
    int fep;
  };
  const Case cases[] = {
      {"extended", 80, 0, 17, {"20", "17", "40", "90", "170", "80"}, 1},
      {"flush", 0, 0, 17, {"20", "17", "40", "90", "170"}, 1},
      {"free edge", 80, 1, 17, {"20", "17", "40", "90", "170"}, 1},
      {"no column flange", 80, 0, 0, {"20", "40", "90", "170", "80"}, 1},
  };
  for (const Case& c : cases) {
    Gk05Record r = End_Plate(m20);
    r.h_pu = c.h_pu, r.free_edge = c.free_edge, r.t_fc = c.t_fc;
    const std::string text = Framed(r);
    drawtest::Expect_Sound(text, c.what);
    std::vector<std::string> d = Dims(text);
    EXPECT_EQ(d, c.dims) << c.what;
    EXPECT_EQ(Count(text, "Fep"), c.fep) << c.what;
    EXPECT_EQ(Count(text, "M20"), 3) << c.what;
  }
}

// The block's box as written behind its header: x1 x2 y1 y2 in cm.
std::vector<double> Block_Box(const std::string& text) {
  const std::vector<std::string> lines = Split_Lines(text);
  for (size_t i = 0; i + 4 < lines.size(); ++i)
    if (lines[i] == "#SHOWGRAFIC") return Record_Numbers("0 " + lines[i + 4]);
  return {};
}

// Every line end lies inside the frame's block.
void Expect_Inside_Block(const std::string& text, const std::string& what) {
  const std::vector<double> box = Block_Box(text);
  ASSERT_EQ(box.size(), 4u) << what;
  for (const drawtest::Segment& s : drawtest::Segments(text)) {
    for (double x : {s.x1, s.x2}) {
      EXPECT_GE(x, box[0] - 1e-6) << what;
      EXPECT_LE(x, box[1] + 1e-6) << what;
    }
    for (double y : {s.y1, s.y2}) {
      EXPECT_GE(y, box[3] - 1e-6) << what;
      EXPECT_LE(y, box[2] + 1e-6) << what;
    }
  }
}

// The front view of the end plate (layout 2, which the driver does not
// ask for): the plate's widths, the beam's width, depth, overhang, flange
// and web thickness read back from the dimension records, each the
// record's own value; a column flange of the plate's width and a flush
// plate leave their dimension out.
TEST_F(Sketches, EndPlateFrontViewGivesTheJointsDimensionsBack) {
  struct Case {
    const char* what;
    double b_fc, h_pu;
    int rib, stiffener, free_edge, four;
    std::vector<std::string> dims;  // in the order drawn
  };
  // Beam section: h_pü, h_b, t_fb, t_wb; then l_p, b_p, e_2 (w_2) e_2, b_fc,
  // and b_b below.
  const Case cases[] = {
      {"the example", 240, 80, 0, 0, 0, 0, {"80", "300", "10.7", "7.1", "380", "240", "60", "60", "150"}},
      {"wider column flange", 260, 80, 0, 0, 0, 0,
       {"80", "300", "10.7", "7.1", "380", "240", "60", "60", "260", "150"}},
      {"flush plate", 240, 0, 0, 0, 0, 0, {"300", "10.7", "7.1", "380", "240", "60", "60", "150"}},
      {"rib and stiffener", 240, 80, 1, 1, 0, 0,
       {"80", "300", "10.7", "7.1", "12", "15", "380", "240", "60", "60", "150"}},
      {"free edge, four bolts a row", 240, 80, 0, 0, 1, 1,
       {"80", "300", "10.7", "7.1", "380", "240", "60", "50", "60", "150"}},
  };
  SketchPlacement front;
  front.layout = 2;
  for (const Case& c : cases) {
    Gk05Record r = End_Plate(m20);
    r.e_2 = 60, r.b_fc = c.b_fc, r.h_pu = c.h_pu, r.free_edge = c.free_edge;
    r.rib = c.rib, r.rib_plate.thickness = 12, r.rib_plate.length = 70, r.a_R = 5;
    r.intermediate_stiffener = c.stiffener, r.t_st = 15, r.p_st = 150, r.a_st = 5;
    if (c.four) r.bolts_per_row = 4, r.w_2 = 50, r.row_bolts[1] = 4;
    k = Gksketch_Frame(r, doc.file, front);
    const std::string text = doc.Take();
    drawtest::Expect_Sound(text, c.what);
    Expect_Inside_Block(text, c.what);
    EXPECT_EQ(Dims(text), c.dims) << c.what;
    // Two bolts in plan view per row (hexagon and washer outlines), four in
    // the second row of the four-bolt case.
    EXPECT_EQ(Count(text, "Fep"), 0) << c.what;
    const int bolts = c.four ? 8 : 6;
    int washers = 0;
    for (const drawtest::Fill& f : drawtest::Fills(text))
      if (f.points.size() == 16 && std::fabs(drawtest::Extent(f.points).Width() * k - 37) < 0.5) ++washers;
    EXPECT_EQ(washers, bolts) << c.what;
  }
}

// With JC_PICTURES set: the example's end plate in its side view and in
// the front view, then the front view with rib, stiffener and four bolts a
// row, on a page as the viewer shows it (sketch5-front.png).
TEST_F(Sketches, EndPlateFrontViewPicture) {
  const char* pictures = std::getenv("JC_PICTURES");
  if (!pictures || !*pictures || !OliView_Find_Browser()) GTEST_SKIP() << "no pictures asked for";
  std::filesystem::create_directories(pictures);
  const std::string oli = std::string(pictures) + "/sketch5-front.OLI", html = oli + ".html";
  FILE* f = std::fopen(oli.c_str(), "w");
  ASSERT_NE(f, nullptr);
  Gk05Record r = End_Plate(m20);
  r.e_2 = 60;
  SketchPlacement side, front;
  front.layout = 2;
  Gksketch_Frame(r, f, side);
  Gksketch_Frame(r, f, front);
  r.rib = 1, r.rib_plate.thickness = 12, r.rib_plate.length = 70, r.a_R = 5;
  r.intermediate_stiffener = 1, r.t_st = 15, r.p_st = 150, r.a_st = 5;
  r.bolts_per_row = 4, r.w_2 = 50, r.row_bolts[1] = 4, r.b_fc = 260;
  Gksketch_Frame(r, f, front);
  Oli_End_Text_Block(f);
  std::fclose(f);
  const char* argv[] = {"oliview", oli.c_str(), "-o", html.c_str()};
  EXPECT_EQ(OliView_Command(4, argv), OLIVIEW_EXIT_OK);
  EXPECT_EQ(OliView_Browser_Run(html.c_str(), "png", (std::string(pictures) + "/sketch5-front.png").c_str()), 0)
      << OliView_Browser_Last_Error();
}

Gk04Record Column_Flange(const FastenerRecord& bolts) {
  Gk04Record r{};
  r.t_wc = 10, r.column_flange.thickness = 17, r.column_flange.width = 240, r.s_c = 21, r.d_c = 164;
  r.connection_kind = GK04_END_PLATE, r.rows = 3, r.group_rows = 3, r.bolts = bolts, r.bolts_per_row = 2;
  r.pitches[0] = 90, r.pitches[1] = 170, r.b_ep = 240, r.t_ep = 20, r.e_fb = -40;
  r.beam_flange.thickness = 10.7, r.beam_flange.width = 150;
  for (int i = 0; i < 3; ++i) r.row_bolts[i] = 2;
  return r;
}

TEST_F(Sketches, ColumnFlangeRowsLabelsWashersAndBackingPlate) {
  struct Case {
    const char* what;
    int bolts_per_row, row2_position, user_size, hv, backing;
    int labels;
  };
  const Case cases[] = {
      {"two bolts a row", 2, 0, 0, 1, 0, 3},
      {"four a row, a pair at position 2", 4, GK04_BOLTS_NONE, 0, 1, 0, 2},
      {"a bolt of the user's size", 2, 0, 1, 1, 0, 0},
      {"no HV set", 2, 0, 0, 0, 0, 3},
      {"backing plate", 2, 0, 0, 1, 1, 3},
  };
  for (const Case& c : cases) {
    Gk04Record r = Column_Flange(m20);
    r.bolts_per_row = c.bolts_per_row;
    if (c.bolts_per_row == 4) r.row_bolts[0] = r.row_bolts[2] = 4, r.row_bolt_position[1] = c.row2_position;
    r.bolts.user_dimensions = c.user_size, r.bolts.hv_set = c.hv;
    r.backing_plates = c.backing, r.backing_plate.thickness = 8;
    const std::string text = Framed(r);
    drawtest::Expect_Sound(text, c.what);
    const std::vector<std::string> d = Dims(text);
    EXPECT_TRUE(Has(d, "90") && Has(d, "170") && Has(d, "17")) << c.what;
    EXPECT_EQ(Has(d, "8"), c.backing != 0) << c.what;
    EXPECT_EQ(Count(text, "M20"), c.labels) << c.what;
    EXPECT_EQ(Count(text, "Ffc"), 1) << c.what;
  }
  // Welded, no web depth: the web is drawn 8·s_c deep and d_c is not given.
  Gk04Record w = Column_Flange(m20);
  w.connection_kind = GK04_WELDED, w.d_c = 0, w.a_b = 5;
  double e1 = 0;
  Gksketch_Extent_Gk04(&w, &e1, nullptr, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(e1, 2 * 8 * 21 + 21 + 17);
  EXPECT_FALSE(Has(Dims(Framed(w)), "164"));
}

// The example's beam flange (IPE 300): t_f and h read back, every record
// inside the frame's block (the sketch is centred in its frame).
TEST_F(Sketches, BeamFlangeInsideItsFrame) {
  Gk07Record r{};
  r.h = 300, r.t_f = 10.7, r.welds = 1, r.a_f = 5, r.l_w = 150, r.V_Ed = 5e4;
  const std::string text = Framed(r);
  drawtest::Expect_Sound(text, "sketch 7");
  const std::vector<std::string> d = Dims(text);
  EXPECT_TRUE(Has(d, "10.7") && Has(d, "300")) << text;
  EXPECT_EQ(Count(text, "VEd"), 1);
  const std::vector<std::string> lines = Split_Lines(text);
  std::vector<double> box;
  for (size_t i = 0; i + 4 < lines.size() && box.empty(); ++i)
    if (lines[i] == "#SHOWGRAFIC") box = Record_Numbers("0 " + lines[i + 4]);
  ASSERT_EQ(box.size(), 4u);
  for (const drawtest::Segment& s : drawtest::Segments(text))
    for (double x : {s.x1, s.x2}) {
      EXPECT_GE(x, box[0] - 1e-6);
      EXPECT_LE(x, box[1] + 1e-6);
    }
}

TEST_F(Sketches, PlateBoltsAndBearing) {
  Gk09Record p{};
  p.t = 12, p.b = 100, p.tension = 1, p.shear = 1;
  std::string text = Framed(p);
  EXPECT_EQ(Count(text, "Ft"), 2);
  EXPECT_EQ(Count(text, "Vp"), 2);
  EXPECT_NE(text.find("Blechdicke 12.0 mm"), std::string::npos);
  EXPECT_EQ(Count_Lines_Starting(text, " 12 "), 0) << "no hole";
  p.net_width_given = 1, p.b_net = 78;
  text = Framed(p);
  EXPECT_TRUE(Has(Dims(text), "39"));
  Gk09Record c4{};
  c4.b = 100, c4.compression = 1, c4.section_class = 4, c4.b_eff = 70;
  EXPECT_EQ(Framed(c4), "") << "a class-4 plate draws nothing";

  Gk10Record t{};
  t.fastener = m20;
  EXPECT_EQ(Count(Framed(t), "M20"), 1);
  Gk11Record v{};
  v.fastener = m20;
  EXPECT_EQ(Count(Framed(v), "M20"), 1);
  v.fastener.washer_diameter = 0;
  EXPECT_EQ(Framed(v), "") << "d_w = 0";

  Gk12Record b{};
  b.fastener = m20, b.n_s1 = b.n_s2 = 1, b.e1 = 50, b.e2 = 40, b.plate.thickness = 10;
  text = Framed(b);
  EXPECT_EQ(Count(text, "Fb"), 1);
  EXPECT_TRUE(Has(Dims(text), "50"));
  b.n_s1 = 3, b.n_s2 = 2, b.p1 = 70, b.p2 = 80;
  text = Framed(b);
  EXPECT_EQ(Count(text, "Fb/6"), 2);
  EXPECT_TRUE(Has(Dims(text), "70") && Has(Dims(text), "80"));
}

// A splice plate group's bearing sketches, placed as the splice checks
// place them: the later ones at the first's scale with its caption, which
// no dimension line of the sketch meets.
TEST_F(Sketches, BearingSketchesOfAGroupShareTheScaleWithACaptionClearOfTheDimensions) {
  Gk12Record b{};
  b.fastener = m20, b.n_s1 = b.n_s2 = 2, b.e1 = 50, b.e2 = 40, b.p1 = 70, b.p2 = 80, b.plate.thickness = 10;
  SketchPlacement p;
  p.layout = 2, p.m4 = 0.4;
  const double first = Gksketch_Frame(b, doc.file, p);
  EXPECT_EQ(Count(doc.Take(), "M 1:"), 0);
  p.n = 0.1 * first;
  b.n_s1 = 3;
  EXPECT_DOUBLE_EQ(Gksketch_Frame(b, doc.file, p), first);
  const std::vector<std::string> records = Split_Lines(doc.Take());
  ASSERT_TRUE(dimrec::Caption_Box(records).found);
  EXPECT_GE(dimrec::Dimension_Lines(records).size(), 5u);
  EXPECT_EQ(dimrec::Lines_Under_Caption(records), 0);
}

TEST_F(Sketches, WeldLayerAndHaunch) {
  Gk19Record w{};
  w.weld.kind = WELD_BUTT, w.weld.full_penetration = 1, w.plate1.thickness = 10, w.plate2.thickness = 16;
  w.weld.length = 0.05;
  std::string text = Framed(w);
  drawtest::Expect_Sound(text, "sketch 19");
  EXPECT_EQ(Count(text, "lw ="), 0);
  const std::vector<std::string> t = drawtest::Texts(text);
  const auto one = std::find(t.begin(), t.end(), "1"), two = std::find(t.begin(), t.end(), "2");
  ASSERT_TRUE(one != t.end() && two != t.end());
  EXPECT_LT(two - t.begin(), one - t.begin()) << "the thicker plate first, labelled 2";

  Gk15Record l{};
  l.h_b = 300, l.t_fb = 10.7, l.t_p = 20, l.layer.thickness = 10, l.layer.length = 340, l.u_e = 20;
  l.z_se = 170, l.e_s = 150, l.n_s = 5, l.bolts = m20;
  for (int i = 0; i < 5; ++i) l.z_r[i] = -120 + 60 * i;
  const std::vector<std::string> five = Dims(Framed(l));
  l.n_s = 4;
  const std::vector<std::string> four = Dims(Framed(l));
  EXPECT_EQ(four.size(), five.size()) << "four rows: one row dimension less, l_e back";
  EXPECT_TRUE(Has(four, "340") && !Has(five, "340"));

  Gk20Record h{};
  h.h_b = 300, h.t_fb = 10.7, h.b_fb = 150, h.t_wb = 7.1, h.L_v = 600, h.alpha_v = 0, h.t_fv = 12, h.b_fv = 150;
  text = Framed(h);
  EXPECT_EQ(Count(text, "Fc"), 1);
  EXPECT_EQ(Count(text, "Fcw"), 0);
  EXPECT_TRUE(Has(Dims(text), "600"));
  h.alpha_v = 20, h.joint_beam = 1;
  text = Framed(h);
  EXPECT_EQ(Count(text, "Fcw"), 1);
  EXPECT_NE(text.find("20°"), std::string::npos);
}

// The position (cm in the frame) of the first text record holding the text
// and a number of model mm per cm; found false when there is none.
struct Place {
  double x = 0, y = 0;
  bool found = false;
};
Place Text_At(const std::string& records, const std::string& text, bool (*take)(double x, double y) = nullptr) {
  for (const std::string& line : Split_Lines(records)) {
    if (line.find("\xAE" + text + "\xAF") == std::string::npos) continue;
    const std::vector<double> v = Record_Numbers(line);
    if (v.size() < 2 || (take && !take(v[0], v[1]))) continue;
    return {v[0], v[1], true};
  }
  return {};
}

// The fills of a pattern, each with its extent in model mm.
std::vector<drawtest::Box> Fills_Of(const std::string& text, int pattern, double k, const char* colour = nullptr) {
  std::vector<drawtest::Box> out;
  for (const drawtest::Fill& f : drawtest::Fills(text)) {
    if (f.pattern != pattern || (colour && f.colour != colour)) continue;
    drawtest::Box b = drawtest::Extent(f.points);
    b.x0 *= k, b.x1 *= k, b.y0 *= k, b.y1 *= k;
    out.push_back(b);
  }
  return out;
}

bool Has_Width(const std::vector<drawtest::Box>& boxes, double w, double tolerance = 0.01) {
  for (const drawtest::Box& b : boxes)
    if (std::fabs(b.Width() - w) < tolerance) return true;
  return false;
}

// Sketch 1: without plates and stiffeners the lower arrow pair stands at
// y0 + s_c + t_fc/2; a web plate wider than d_c + 2·s_c - 0.01 is drawn
// b_s - 2·w_s wide inside its weld zone; a library name with format
// characters stands in the cross-section's caption as it is.
TEST_F(Sketches, WebPanelArrowsPlateAndCaption) {
  std::string text = Framed(Web_Panel());
  bool lower = false;
  for (const drawtest::Fill& f : drawtest::Fills(text))
    if (f.points.size() == 3 && std::fabs(f.points[0].y * k - (21 + 17 / 2.0)) < 0.01) lower = true;
  EXPECT_TRUE(lower) << "an arrow's tip at y0 + s_c + t_fc/2";

  Gk01Record r = Web_Panel();
  r.n_wp = 1, r.web_plate.thickness = 10, r.web_plate.width = 210, r.a_s = 4;
  text = Framed(r);
  const double w_s = std::sqrt(2.0) * 4;
  const std::vector<drawtest::Box> plates = Fills_Of(text, 26, k), zones = Fills_Of(text, 64, k);
  EXPECT_TRUE(Has_Width(plates, 210 - 2 * w_s)) << "the plate inside its weld zone";
  EXPECT_TRUE(Has_Width(zones, 164 + 2 * 21)) << "the zone up to the root radii";

  r = Web_Panel();
  r.profiles_given = 1;
  Profile_Init(&r.column_profile);
  r.column_profile.status = PROFILE_LIBRARY, r.column_profile.type = PROFILE_H;
  r.column_profile.h = 240, r.column_profile.b_fo = r.column_profile.b_fu = 240, r.column_profile.t_w = 10;
  r.column_profile.t_fo = r.column_profile.t_fu = 17, r.column_profile.r_o = r.column_profile.r_u = 21;
  r.column_profile.rolled = 1;
  std::snprintf(r.column_profile.name, sizeof r.column_profile.name, "%s", "%s%n");
  SketchPlacement cross;
  Gksketch_Frame(r, doc.file, cross);
  text = doc.Take();
  drawtest::Expect_Sound(text, "library name");
  EXPECT_NE(text.find("tzenprofil %s%n"), std::string::npos) << text;
}

// Sketch 4: without an HV set the bolt has no washer under its head; a
// backing plate's thickness is dimensioned one unit beyond the origin.
TEST_F(Sketches, ColumnFlangeWashersAndBackingPlate) {
  Gk04Record r = Column_Flange(m20);
  const double t_w = m20.washer_thickness, d_w = m20.washer_diameter;
  ASSERT_GT(t_w, 0.1);
  int washers[2] = {0, 0};
  for (int hv : {0, 1}) {
    r.bolts.hv_set = hv;
    const std::string text = Framed(r);
    for (const drawtest::Fill& f : drawtest::Fills(text)) {
      const drawtest::Box b = drawtest::Extent(f.points);
      if (std::fabs(b.Width() * k - t_w) < 0.05 && std::fabs(b.Height() * k - d_w) < 0.05) ++washers[hv];
    }
  }
  EXPECT_EQ(washers[1], 6) << "three bolts with a washer on both sides";
  EXPECT_EQ(washers[0], 3) << "no washer under the head";

  r.backing_plates = 1, r.backing_plate.thickness = 8;
  const std::vector<std::string> records = Split_Lines(Framed(r));
  bool found = false;
  for (const auto& d : dimrec::Dimensions(records))
    if (d.text == "8") found = std::fabs(d.lines[0].y1 - (-0.6)) < 1e-6 && std::fabs(d.lines[0].y2 - (-0.6)) < 1e-6;
  EXPECT_TRUE(found) << "t_bp at y0 - u";
}

// Sketch 5's welds at the flange of the overhang side: a flush plate draws
// the section at the flange's outer face turned to the beam (orientation 3)
// with a single symbol; an overhang above 2·a_f draws it into the overhang
// (orientation 0) with a double symbol. The free edge leaves out the
// opposite flange and its weld; a column flange of t_fc = 0 is 0.05·b_fc.
TEST_F(Sketches, EndPlateWeldsFreeEdgeAndThinColumnFlange) {
  struct Case {
    const char* what;
    double h_pu;
    int free_edge;
    bool into_overhang;
    int flanges;  // filled in pattern 34: column flange and beam flanges
    int a7;       // weld labels of the two flanges
  };
  const Case cases[] = {
      {"extended", 80, 0, true, 3, 2},
      {"flush", 0, 0, false, 3, 2},
      {"free edge", 80, 1, true, 2, 1},
  };
  for (const Case& c : cases) {
    Gk05Record r = End_Plate(m20);
    r.h_pu = c.h_pu, r.free_edge = c.free_edge;
    const std::string text = Framed(r);
    const double x_b = 0.9 * 240 + 17 + 20, y_f = m20.across_corners + c.h_pu;
    // The flange's outer face: the weld section's corner and its side.
    int sections = 0;
    for (const drawtest::Fill& f : drawtest::Fills(text)) {
      if (f.colour != "110 110 110") continue;
      const drawtest::Box b = drawtest::Extent(f.points);
      if (std::fabs(b.x0 * k - x_b) > 0.01) continue;
      if (c.into_overhang && std::fabs(b.y1 * k - y_f) < 0.01) ++sections;
      if (!c.into_overhang && std::fabs(b.y0 * k - y_f) < 0.01) ++sections;
    }
    EXPECT_GE(sections, 1) << c.what;
    // The symbol's label at its knee: a single symbol one unit (0.1 cm)
    // beyond the weld point (x_b + a_f/2, y_f), a double two units beyond
    // (x_b + a_f/2, y_f - a_f/2).
    const Place a = Text_At(text, "a7");
    ASSERT_TRUE(a.found) << c.what;
    EXPECT_NEAR(a.x, (x_b + 3.5) / k + 0.1, 1e-4) << c.what;
    EXPECT_NEAR(a.y, c.into_overhang ? (y_f - 3.5) / k - 0.2 : y_f / k - 0.1, 1e-4) << c.what;
    EXPECT_EQ(static_cast<int>(Fills_Of(text, 34, k).size()), c.flanges) << c.what;
    EXPECT_EQ(Count(text, "\xAE" "a7" "\xAF"), c.a7) << c.what;
  }
  Gk05Record r = End_Plate(m20);
  r.t_fc = 0;
  const std::string text = Framed(r);
  EXPECT_TRUE(Has_Width(Fills_Of(text, 34, k), 0.05 * 240)) << "the column flange 0.05·b_fc thick";
}

// Sketches 9 to 12: a plate without a length is 2·b long; a net width equal
// to the gross width draws no hole; a bolt without a washer draws neither
// sketch 10 nor sketch 11; sketch 11 passes the thread flag on; with washers
// on both sides a 37 mm washer of sketch 12 has the radius 18.
TEST_F(Sketches, PlateBoltAndBearingDetails) {
  Gk09Record p{};
  p.t = 12, p.b = 100, p.tension = 1, p.net_width_given = 1, p.b_net = 100;
  std::string text = Framed(p);
  EXPECT_TRUE(Has_Width(Fills_Of(text, 34, k), 200)) << "2·b long";
  EXPECT_EQ(Count_Lines_Starting(text, " 12 "), 0) << "no hole";

  Gk10Record t{};
  t.fastener = m20, t.fastener.washer_diameter = 0;
  EXPECT_EQ(Framed(t), "");

  EXPECT_EQ(GK11_THREAD, 4);
  Gk11Record v{};
  v.fastener = m20;
  const std::string plain = Framed(v);
  v.flags = GK11_THREAD;
  EXPECT_NE(Framed(v), plain) << "the thread in the shear plane is drawn";

  Gk12Record b{};
  b.fastener = m20, b.fastener.washers = 2, b.n_s1 = b.n_s2 = 1, b.e1 = 50, b.e2 = 40, b.plate.thickness = 10;
  ASSERT_NEAR(b.fastener.washer_diameter, 37, 0.5);
  text = Framed(b);
  bool radius_18 = false;
  for (const drawtest::Fill& f : drawtest::Fills(text))
    if (f.points.size() >= 16 && std::fabs(drawtest::Extent(f.points).Width() * k - 36) < 0.01) radius_18 = true;
  EXPECT_TRUE(radius_18);
}

// Sketches 15 and 20: five rows leave out the beam depth and the layer's
// length, four only the depth; a layer centred on the system axis within
// 1 mm draws no centre line of its own; a haunch of 0° draws column, beam,
// dimensions and arrows but no haunch; without the web check no "Fcw" and
// no dimension of s_s.
TEST_F(Sketches, LayerRowsCentreLineAndHaunchWithoutAngle) {
  Gk15Record l{};
  l.h_b = 300, l.t_fb = 10.7, l.t_p = 20, l.layer.thickness = 10, l.layer.length = 340, l.u_e = 20;
  l.z_se = 170, l.e_s = 150, l.bolts = m20;
  for (int i = 0; i < 5; ++i) l.z_r[i] = -120 + 60 * i;
  for (int n : {3, 4, 5}) {
    l.n_s = n;
    const std::vector<std::string> d = Dims(Framed(l));
    EXPECT_EQ(Has(d, "300"), n < 4) << n;
    EXPECT_EQ(Has(d, "340"), n < 5) << n;
  }
  const std::string brown = "128 64 0";
  l.n_s = 3;
  for (double z_se : {170.0, 170.9, 171.5}) {
    l.z_se = z_se;
    int lines = 0;
    for (const drawtest::Segment& s : drawtest::Segments(Framed(l))) lines += s.colour == brown ? 1 : 0;
    EXPECT_EQ(lines, z_se > 171 ? 1 : 0) << z_se;
  }

  Gk20Record h{};
  h.h_b = 300, h.t_fb = 10.7, h.b_fb = 150, h.t_wb = 7.1, h.L_v = 600, h.alpha_v = 0, h.t_fv = 12, h.b_fv = 150;
  std::string text = Framed(h);
  EXPECT_TRUE(Fills_Of(text, 43, k, "72 69 126").empty()) << "no haunch";
  EXPECT_FALSE(Fills_Of(text, 34, k).empty()) << "column and beam";
  EXPECT_EQ(Count(text, "Fc"), 1);
  h.alpha_v = 20;
  const size_t plain = Dims(Framed(h)).size();
  EXPECT_FALSE(Fills_Of(Framed(h), 43, k, "72 69 126").empty()) << "the haunch";
  h.joint_beam = 1;
  text = Framed(h);
  EXPECT_EQ(Count(text, "Fcw"), 1);
  EXPECT_EQ(Dims(text).size(), plain + 1) << "s_s";
}

// Values no record should hold (not a number, negative, 1e9 mm; 20 rows
// whose later pitches are 0; 1000 by 1000 bolts): every frame stays within
// 16 x 5 cm and no record carries a number that is not finite.
TEST_F(Sketches, BadRecordsStayWithinTheFrame) {
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(), -50.0, 1e9};
  for (double v : bad) {
    Gk05Record r = End_Plate(m20);
    r.e_1 = r.pitches[0] = r.t_fc = v;
    r.rows = 20;
    Gk04Record f = Column_Flange(m20);
    f.rows = 20, f.t_ep = v, f.column_flange.thickness = v;
    Gk12Record b{};
    b.fastener = m20, b.n_s1 = b.n_s2 = 1000, b.e1 = v, b.p1 = v;
    Gk01Record g = Web_Panel();
    g.d_c = v, g.n_wp = 2, g.a_s = v;
    Gk07Record fl{};
    fl.h = v, fl.t_f = 10.7, fl.welds = 1, fl.a_f = v, fl.l_w = 150;
    Gk09Record pl{};
    pl.t = v, pl.b = v, pl.l = 300, pl.tension = pl.shear = 1, pl.net_width_given = 1, pl.b_net = v;
    Gk10Record bt{};
    bt.fastener = m20, bt.fastener.diameter = v;
    Gk11Record bs{};
    bs.fastener = m20, bs.fastener.head_height = v;
    Gk15Record ly{};
    ly.h_b = 300, ly.t_p = v, ly.layer.thickness = 10, ly.layer.length = v, ly.n_s = 20, ly.bolts = m20;
    Gk19Record wd{};
    wd.weld.kind = WELD_BUTT, wd.plate1.thickness = v, wd.plate2.thickness = 16, wd.weld.length = v;
    Gk20Record hn{};
    hn.h_b = 300, hn.t_fb = v, hn.b_fb = 150, hn.L_v = v, hn.alpha_v = 20, hn.t_fv = 12, hn.b_fv = 150;
    Gk02Record cw{};
    cw.d_wc = v, cw.t_fc = 17, cw.s_c = 21, cw.kind = GK02_END_PLATE, cw.t_fb = 20, cw.n_wp = 2, cw.stiffeners = 1;
    cw.stiffener.length = v;
    for (const std::string& text : {Framed(r), Framed(f), Framed(b), Framed(g), Framed(fl), Framed(pl), Framed(bt),
                                    Framed(bs), Framed(ly), Framed(wd), Framed(hn), Framed(cw)}) {
      drawtest::Expect_Sound(text, std::to_string(v));
      if (text.empty()) continue;
      EXPECT_LE(g_sketch_frame_width, 16.0 + 1e-9) << v;
      EXPECT_LE(g_sketch_frame_height, 5.0 + 1e-9) << v;
    }
  }
}

}  // namespace
