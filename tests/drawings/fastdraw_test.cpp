// The fastener drawing: the five kinds in side view, the size label, the
// detail mode, bolts in a tapped hole, and the plan view.

#include "drawings/fastdraw.h"

#include <gtest/gtest.h>

#include <string>

#include "drawings_fixture.h"

namespace {

using drawtest::Fills;
using drawtest::Segments;
using drawtest::Texts;

const char* kSteel = "30 150 30";
const char* kWasher = "255 50 50";

// A bolt with the dimensions of its size row, washers on both sides.
FastenerRecord Bolt(int size, int kind = FASTENER_BOLT) {
  FastenerRecord f;
  Fastener_Init(&f);
  const FastenerSizeRow& row = g_fastener_size_tables[size];
  f.kind = kind;
  f.size_index = size;
  f.diameter = row.d;
  f.clearance = row.clearance_normal;
  f.across_corners = row.e;
  f.washer_thickness = row.t_p;
  f.washer_diameter = row.d_p;
  f.head_height = row.t_k;
  f.nut_height = row.t_m;
  f.washers = 2;
  return f;
}

struct Drawn {
  std::string records;
  std::vector<drawtest::Fill> steel, washers;
  drawtest::Box shank;  // the first steel part
};

class FastenerDrawing : public DrawingTest {
 protected:
  // Plate 1 from -t1 to 0, plate 2 from t3 to t3 + t2 (y up here).
  Drawn Side(const FastenerRecord& f, double t1, double t2, double t3 = 0, double gap = 0, int thread1 = 0) {
    Elemdraw_Fastener_Side_View(nullptr, 10, 0, 0, &f, t1, t2, t3, gap, thread1);
    Drawn d;
    d.records = Take();
    drawtest::Expect_Sound(d.records, "side view");
    for (const auto& fill : Fills(d.records)) {
      if (fill.colour == kSteel) d.steel.push_back(fill);
      if (fill.colour == kWasher) d.washers.push_back(fill);
    }
    if (!d.steel.empty()) d.shank = drawtest::Extent(d.steel[0].points);
    return d;
  }
  static int Hexagons(const Drawn& d) {
    int n = 0;
    for (const auto& f : d.steel) n += f.points.size() == 8;
    return n;
  }
};

TEST_F(FastenerDrawing, SideViews) {
  // A pin: t1 + 2·t2 + 2·gap + 1.3·d from chamfer to chamfer.
  FastenerRecord pin = Bolt(FASTENER_SIZE_M20, FASTENER_PIN);
  pin.plate.width = 30;
  pin.plate.thickness = 31;
  Drawn d = Side(pin, 20, 10, 0, 2);
  ASSERT_EQ(d.steel.size(), 1u);
  EXPECT_NEAR(d.shank.Height(), 20 + 2 * 10 + 2 * 2 + 1.3 * 30, 1e-6);
  EXPECT_NEAR(d.shank.y0 + d.shank.y1, 0, 1e-9) << "symmetric about y0";

  // Size labels: the letter M and the diameter in three places.
  struct Label {
    int size;
    const char* text;
  };
  for (const Label l : {Label{FASTENER_SIZE_M12, "M12 "}, Label{2, "M8  "}}) {
    d = Side(Bolt(l.size), 15, 15);
    EXPECT_EQ(Texts(d.records), std::vector<std::string>{l.text});
    EXPECT_NE(d.records.find(" 7 7\n"), std::string::npos);
    EXPECT_EQ(Hexagons(d), 2) << "head and nut";
    EXPECT_EQ(d.washers.size(), 2u);
  }
  // A size not standardised has no label.
  FastenerRecord own = Bolt(FASTENER_SIZE_M20);
  own.user_dimensions = 1;
  EXPECT_TRUE(Texts(Side(own, 15, 15).records).empty());

  // Without plate 2 there is no nut, no nut-side washer, no chamfer, and
  // only the two long sides of the shank.
  FastenerRecord one_side = Bolt(FASTENER_SIZE_M20);
  one_side.washers = 1;
  d = Side(one_side, 15, 0.001);
  EXPECT_EQ(Hexagons(d), 1);
  EXPECT_TRUE(d.washers.empty());
  ASSERT_EQ(d.steel[0].points.size(), 6u);
  EXPECT_EQ(d.steel[0].points[1].y, d.steel[0].points[2].y) << "no chamfer";
  int long_sides = 0;
  for (const auto& l : Segments(d.records))
    long_sides += l.x1 == l.x2 && std::fabs(std::fabs(l.x1) - 10) < 1e-9 && l.y1 != l.y2;
  EXPECT_EQ(long_sides, 2);
}

TEST_F(FastenerDrawing, DetailModeZeroIsAPlainRepetition) {
  FastenerRecord anchor = Bolt(FASTENER_SIZE_M20, FASTENER_ANCHOR);
  anchor.tapped_hole = 1;
  anchor.thread_engagement = 200;
  anchor.anchorage_kind = ANCHORAGE_PLATE;
  anchor.anchor_plate_diameter = 60;
  anchor.anchor_plate_thickness = 10;
  for (const int mode : {1, 0}) {
    Elemdraw_Set_Fastener_Detail(mode);
    for (const FastenerRecord& f : {Bolt(FASTENER_SIZE_M20), anchor}) {
      const Drawn d = Side(f, 20, 300);
      const auto lines = Segments(d.records);
      ASSERT_FALSE(lines.empty());
      // The outlines in weight 2 or 1, the label and the anchor plate's
      // dimensions only in full detail.
      EXPECT_EQ(lines[0].weight, mode ? 2 : 1) << f.kind;
      EXPECT_EQ(Texts(d.records).empty(), mode == 0) << f.kind;
      if (f.kind == FASTENER_ANCHOR) {
        EXPECT_EQ(drawtest::Dimension_Texts(d.records).size(), mode ? 2u : 0u);
        EXPECT_EQ(d.steel.size(), 3u) << "rod, nut, anchor plate";
      }
    }
  }
  EXPECT_EQ(Elemdraw_Set_Fastener_Detail(1), 1);
}

TEST_F(FastenerDrawing, TappedHoleNeverTakesANut) {
  struct Case {
    double engagement;
    double shank_end;  // y of the shank's end with its chamfer
    size_t corners_apart;
  };
  // M20, c = 3: an engagement within the chamfer counts as none; 20 ends at
  // plate 2's face + 20, chamfer included.
  for (const Case c : {Case{0.0, 5.0, 0}, Case{3.0, 5.0, 0}, Case{20.0, 25.0, 1}}) {
    SCOPED_TRACE(c.engagement);
    FastenerRecord f = Bolt(FASTENER_SIZE_M20);
    f.tapped_hole = 1;
    f.thread_engagement = c.engagement;
    const Drawn d = Side(f, 15, 30, 5);
    EXPECT_EQ(Hexagons(d), 1) << "the head only";
    EXPECT_EQ(d.washers.size(), 1u) << "the head-side washer only";
    EXPECT_NEAR(d.shank.y1, c.shank_end, 1e-9);
    // The chamfer: the end's corners stand apart from the long sides.
    const auto& p = d.steel[0].points;
    EXPECT_EQ(p[1].y != p[2].y, c.corners_apart == 1);
  }
}

TEST_F(FastenerDrawing, RivetAndPlanView) {
  FastenerRecord rivet = Bolt(FASTENER_SIZE_M20, FASTENER_RIVET);
  rivet.plate.thickness = 21;
  const Drawn d = Side(rivet, 10, 12);
  // Shank and two half discs of 1.4·d0; the dimension of d0.
  EXPECT_EQ(d.steel.size(), 2u);
  const auto dims = drawtest::Dimension_Texts(d.records);
  ASSERT_EQ(dims.size(), 1u);
  EXPECT_EQ(dims[0].first, "21");

  // Plan view: washer disc, hexagon of width across corners, dashed shank.
  FastenerRecord bolt = Bolt(FASTENER_SIZE_M20);
  Elemdraw_Fastener_Plan_View(nullptr, 10, 0, 0, &bolt, 1);
  std::string r = Take();
  drawtest::Expect_Sound(r, "plan view");
  const auto fills = Fills(r);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].colour, "128 64 0");
  EXPECT_NEAR(drawtest::Extent(fills[1].points).Width(), bolt.across_corners, 1e-6);
  EXPECT_NE(r.find(" 38 2 0.1 0.1 0\n"), std::string::npos);
  EXPECT_GT(r.rfind(" 38 0   0\n"), r.find(" 38 2 0.1 0.1 0\n"));
  EXPECT_EQ(drawtest::Dimension_Texts(r).size(), 2u);
  // One washer: no disc; without dimensions none.
  bolt.washers = 1;
  Elemdraw_Fastener_Plan_View(nullptr, 10, 0, 0, &bolt, 0);
  r = Take();
  EXPECT_EQ(Fills(r).size(), 1u);
  EXPECT_TRUE(drawtest::Dimension_Texts(r).empty());
  // A kind above 4 draws nothing.
  bolt.kind = 5;
  Elemdraw_Fastener_Side_View(nullptr, 10, 0, 0, &bolt, 10, 10, 0, 0, 0);
  EXPECT_EQ(Take(), "");
}

}  // namespace
