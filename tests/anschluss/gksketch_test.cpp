// The component sketches: extents, the common start, and what the sketches
// draw, read back from their graphic records in the frame the component
// driver opens for them.

#include "anschluss/gksketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../drawings/drawings_fixture.h"
#include "drawings/sketchframe.h"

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
