// The plausibility checks of a cover-plate splice record: the web plate's
// room between the flanges and its position, flange plate widths, the
// computed distances and packings by hand, and the bolt distances against
// EN 1993-1-8 Table 3.3 with their printout and message boxes.

#include "joint/splice_check.h"

#include <gtest/gtest.h>

#include <string>

#include "joint_fixture.h"
#include "material/steelgrade.h"
#include "oli/verdict.h"
#include "sections/profcheck.h"

namespace {

class SpliceCheck : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    // HE 280 A of EN 10365: h 270, b 280, t_w 8, t_f 13, r 24.
    ASSERT_EQ(Profile_Default_HE280A(&he280a), 0);
    // The library holds cm values: mm within rounding.
    ASSERT_NEAR(he280a.h, 270.0, 1e-6);
    ASSERT_NEAR(he280a.t_w, 8.0, 1e-6);
    ASSERT_NEAR(he280a.t_fo, 13.0, 1e-6);
    ASSERT_NEAR(he280a.r_o, 24.0, 1e-6);
    ASSERT_NEAR(he280a.z_s, 135.0, 1e-6);
  }
  static SplicePlateRecord Defaults(int kind) {
    SplicePlateRecord r;
    Splice_Set_Defaults(&r, kind);
    return r;
  }
  // A validated rolled I section.
  static ProfileRecord Beam(double h, double t_w, double b, double t_f, double r) {
    ProfileRecord p = Parametrised(PROFILE_I, h, t_w, b, t_f, b, t_f, 1, r);
    EXPECT_EQ(Profile_Validate(&p, nullptr, 0, ""), 0);
    return p;
  }
  std::string Text(DocCapture& doc) {
    Oli_End_Text_Block(doc.f);
    return Lines_Of(doc.Bytes());
  }
  int Widths(SplicePlateRecord* r, const ProfileRecord* b0, const ProfileRecord* b1, int kind, DocCapture* doc,
             const char* prefix = "", double dz = 0.0, double e_w = 0.0, double gap = 10.0) {
    return Splice_Check_Plate_Widths(r, b0, b1, dz, e_w, gap, kind, doc ? doc->f : nullptr, 1, 0, prefix);
  }
  ProfileRecord he280a;
  const std::string fail = Verdict_Failure_Mark();
};

// Plates off: nothing is checked or changed.
TEST_F(SpliceCheck, RecordWithoutPlatesIsLeftAlone) {
  SplicePlateRecord r = Defaults(SPLICE_WEB);
  r.outer_on = 0;
  r.row_gap = 7.0;
  r.bolts_left.e1_beam = 3.0;
  r.outer_plate.width = 900.0;
  EXPECT_EQ(Widths(&r, &he280a, &he280a, SPLICE_WEB, nullptr), 0);
  EXPECT_EQ(Splice_Check_Bolt_Spacing(&r, &he280a, &he280a, SPLICE_WEB, nullptr, 1, 1), 0);
  EXPECT_EQ(r.row_gap, 7.0);
  EXPECT_EQ(r.bolts_left.e1_beam, 3.0);
  EXPECT_EQ(r.inner_on, 1);
  EXPECT_EQ(Splice_Check_Plate_Widths(nullptr, nullptr, nullptr, 0, 0, 0, 0, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(Splice_Check_Bolt_Spacing(nullptr, nullptr, nullptr, 0, nullptr, 0, 0), 0);
  // A group without rows: no plate checks, the computed fields cleared.
  r.outer_on = 1;
  r.bolts_right.rows = 0;
  EXPECT_EQ(Widths(&r, &he280a, &he280a, SPLICE_WEB, nullptr), 0);
  EXPECT_EQ(r.row_gap, 0.0);
  EXPECT_EQ(r.bolts_left.e1_beam, 0.0);
  EXPECT_EQ(r.inner_on, 1);
  EXPECT_EQ(Log_With("zu breit"), 0);
}

// The defaults on two HE 280 A with a gap of 10 mm, by hand: w_L = 30 + 2·60
// = 150, row gap 400 − 30 − (150 + 120) = 100, half = (400 − 10)/2 = 195,
// e1_beam = 195 − 150 = 45; flanges: bolt-line gap 260 − 50 − 50 = 160 and
// e2_far = 100 − 50 = 50 at the inner plates (max b_i = (260 − 8)/2 − 24 =
// 102); web: room 135 − 13 − 24 = 98 above and below, max b = 196, e2_far =
// 190 − 30 − 2·65 = 30.
TEST_F(SpliceCheck, ComputedDistancesOfTheDefaults) {
  SplicePlateRecord top = Defaults(SPLICE_TOP_FLANGE);
  DocCapture doc;
  EXPECT_EQ(Widths(&top, &he280a, &he280a, SPLICE_TOP_FLANGE, &doc, "Gurtlasche oben: "), 0);
  EXPECT_EQ(top.row_gap, 100.0);
  EXPECT_EQ(top.bolts_left.e1_beam, 45.0);
  EXPECT_EQ(top.bolts_right.e1_beam, 45.0);
  EXPECT_EQ(top.bolt_line_gap, 160.0);
  EXPECT_EQ(top.bolts_left.e2_far, 50.0);
  EXPECT_EQ(top.filler_outer, 0.0);
  EXPECT_EQ(top.filler_inner, 0.0);
  EXPECT_EQ(top.inner_plate.length, 400.0);
  SplicePlateRecord web = Defaults(SPLICE_WEB);
  web.filler_inner = 5.0;
  EXPECT_EQ(Widths(&web, &he280a, &he280a, SPLICE_WEB, &doc, "Steglasche: "), 0);
  EXPECT_EQ(web.inner_on, 0);
  EXPECT_EQ(web.bolts_right.e2_far, 30.0);
  EXPECT_EQ(web.bolt_line_gap, 0.0);
  EXPECT_EQ(web.filler_inner, 0.0);
  EXPECT_EQ(Text(doc), "");
  // Without beams the distances along the beam still come, the rest not.
  SplicePlateRecord alone = Defaults(SPLICE_WEB);
  EXPECT_EQ(Widths(&alone, nullptr, &he280a, SPLICE_WEB, nullptr), 0);
  EXPECT_EQ(alone.bolts_left.e1_beam, 45.0);
  EXPECT_EQ(alone.bolts_left.e2_far, 0.0);
}

// Two different beams with the axis of beam 1 5 mm lower (dz = 5): beam 0
// HE 280 A (z_s 135), beam 1 like HE 300 A (h 290, t_w 8.5, t_f 14, r 27,
// z_s 145). Packings by hand from the faces the plates bear on:
// top outer 135 − 145 + 5 = −5 (on beam 0), inner (13 − 135) − (14 − 145 + 5)
// = 4; bottom outer 135 − (145 + 5) = −15, inner (290 − 145 − 14 + 5) − (270
// − 135 − 13) = 14; web (8 − 8.5)/2 = −0.25. Unequal rows: the right group of
// 2 rows gives a row gap of 400 − 30 − (150 + 60) = 160 and e1_beam 195 − 30
// − 60 = 105.
TEST_F(SpliceCheck, PackingsBetweenDifferentBeams) {
  const ProfileRecord he300a = Beam(290, 8.5, 300, 14, 27);
  struct Case {
    int kind;
    double outer, inner;
  };
  for (Case c :
       {Case{SPLICE_TOP_FLANGE, -5.0, 4.0}, Case{SPLICE_BOTTOM_FLANGE, -15.0, 14.0}, Case{SPLICE_WEB, -0.25, 0.0}}) {
    SplicePlateRecord r = Defaults(c.kind);
    r.bolts_right.rows = 2;
    r.inner_on = c.kind == SPLICE_WEB ? 1 : 0;  // the inner packing is set all the same
    EXPECT_EQ(Widths(&r, &he280a, &he300a, c.kind, nullptr, "", 5.0), 0) << c.kind;
    EXPECT_NEAR(r.filler_outer, c.outer, 1e-6) << c.kind;
    EXPECT_NEAR(r.filler_inner, c.inner, 1e-6) << c.kind;
    EXPECT_EQ(r.row_gap, 160.0);
    EXPECT_EQ(r.bolts_right.e1_beam, 105.0);
    EXPECT_EQ(r.bolts_left.e1_beam, 45.0);
    if (c.kind != SPLICE_WEB) {
      EXPECT_EQ(r.bolts_left.e2_far, 0.0);  // no inner plates
    }
  }
}

// Room 95 mm above and below the axis (h 240, t_f 10, r 15: 120 − 10 − 15)
// gives max b = 190: a web plate of 200 is too wide, result 1; with chamfered
// edges the roundings give no room away (max b = 220). A plate that fits but
// sits 15 mm above the axis reaches 10 mm beyond the room: reported with the
// failure mark, result 0, and its e2_far is set all the same.
TEST_F(SpliceCheck, WebPlateRoomAndPosition) {
  const ProfileRecord beam = Beam(240, 6, 120, 10, 15);
  SplicePlateRecord r = Defaults(SPLICE_WEB);
  r.outer_plate.width = 200.0;
  DocCapture doc;
  EXPECT_EQ(Widths(&r, &beam, &beam, SPLICE_WEB, &doc, "Steglasche: "), 1);
  std::string text = Text(doc);
  EXPECT_NE(text.find("Breite der Steglasche 200.0 mm > max b = 190.0 mm " + fail + "\n"), std::string::npos) << text;
  EXPECT_EQ(Log_With("Steglasche zu breit !"), 1);

  r.edges_chamfered = 1;
  DocCapture chamfered;
  EXPECT_EQ(Widths(&r, &beam, &beam, SPLICE_WEB, &chamfered, "Steglasche: "), 0);
  EXPECT_EQ(Text(chamfered), "");

  r.edges_chamfered = 0;
  r.outer_plate.width = 180.0;
  DocCapture high;
  Platform_Log_Clear();
  EXPECT_EQ(Widths(&r, &beam, &beam, SPLICE_WEB, &high, "Steglasche: ", 0.0, -15.0), 0);
  EXPECT_EQ(Text(high), "Steglasche zu weit oben (úz = -10.0 mm) " + fail + "\n");
  EXPECT_EQ(Log_With("Steglasche zu weit oben !"), 1);
  EXPECT_EQ(r.bolts_left.e2_far, 180.0 - 30.0 - 130.0);
  DocCapture low;
  EXPECT_EQ(Widths(&r, &beam, &beam, SPLICE_WEB, &low, "Steglasche: ", 0.0, 12.0), 0);
  EXPECT_EQ(Text(low), "Steglasche zu weit unten (úz = -7.0 mm) " + fail + "\n");
  // The offset of beam 1 counts too: 10 mm lower leaves it 85 mm above.
  DocCapture offset;
  EXPECT_EQ(Widths(&r, &beam, &beam, SPLICE_WEB, &offset, "Steglasche: ", 10.0), 0);
  EXPECT_EQ(Text(offset), "Steglasche zu weit oben (úz = -5.0 mm) " + fail + "\n");
  // A flat-bar beam names the plate "Lasche".
  ProfileRecord flat = Parametrised(PROFILE_FLAT, 170, 10, 0, 0, 0, 0, 0, 0);
  ASSERT_EQ(Profile_Validate(&flat, nullptr, 0, ""), 0);
  DocCapture bar;
  EXPECT_EQ(Widths(&r, &flat, &flat, SPLICE_WEB, &bar, "Lasche: "), 1);
  EXPECT_EQ(Text(bar).find("Breite der Lasche 180.0 mm > max b = 170.0 mm"), 0u);
}

// Flange plates wider than the narrower flange, inner plates wider than the
// room beside the web and the roundings, an invalid plate; the caller's prefix
// is printed as it stands, "%s%n" included.
TEST_F(SpliceCheck, FlangePlateWidths) {
  const ProfileRecord narrow = Beam(270, 8, 250, 13, 24);
  SplicePlateRecord r = Defaults(SPLICE_BOTTOM_FLANGE);
  DocCapture doc;
  EXPECT_EQ(Widths(&r, &he280a, &narrow, SPLICE_BOTTOM_FLANGE, &doc, "%s%n"), 1);
  EXPECT_EQ(Text(doc), "%s%nBreite der Außenlasche 260.0 mm > max b = 250.0 mm " + fail + "\n");
  EXPECT_EQ(Log_With("%s%nAußenlasche zu breit !"), 1);

  // Inner plates: max b_i = (260 − 8)/2 − 24 = 102.
  r = Defaults(SPLICE_TOP_FLANGE);
  r.inner_plate.width = 102.5;
  DocCapture inner;
  EXPECT_EQ(Widths(&r, &he280a, &he280a, SPLICE_TOP_FLANGE, &inner, "Gurtlasche oben: "), 1);
  EXPECT_EQ(Text(inner), "Gurtlasche oben: Breite der Innenlaschen 102.5 mm > max b = 102.0 mm " + fail + "\n");
  EXPECT_EQ(Log_With("Gurtlasche oben: Innenlasche zu breit !"), 1);
  EXPECT_EQ(r.bolts_left.e2_far, 52.5);
  r.inner_plate.width = 102.0;
  EXPECT_EQ(Widths(&r, &he280a, &he280a, SPLICE_TOP_FLANGE, nullptr), 0);

  // A plate without thickness is invalid; the validation says so.
  r.outer_plate.thickness = 0.0;
  DocCapture invalid;
  EXPECT_EQ(Widths(&r, &he280a, &he280a, SPLICE_TOP_FLANGE, &invalid), 1);
  EXPECT_NE(Text(invalid).find("Außenlasche: Blechdicke t"), std::string::npos);
}

// The defaults with M20 (d0 22) on HE 280 A keep every minimum of EN 1993-1-8
// Table 3.3 (e1 30 and e2 50 or 30 ≥ 1.2·22 = 26.4, p1 60 ≥ 2.2·22 = 48.4, p2
// 65 ≥ 2.4·22 = 52.8); only the flanges' bolt-line gap of 160 exceeds p_max =
// min(14·8, 200) = 112 and gets the note, which is no error.
TEST_F(SpliceCheck, BoltSpacingOfTheDefaults) {
  for (int kind : {SPLICE_TOP_FLANGE, SPLICE_WEB, SPLICE_BOTTOM_FLANGE}) {
    SplicePlateRecord r = Defaults(kind);
    ASSERT_EQ(Widths(&r, &he280a, &he280a, kind, nullptr), 0);
    DocCapture doc;
    EXPECT_EQ(Splice_Check_Bolt_Spacing(&r, &he280a, &he280a, kind, doc.f, 1, 0), 0) << kind;
    const std::string text = Text(doc);
    if (kind == SPLICE_WEB) {
      EXPECT_EQ(text, "") << text;
    } else {
      EXPECT_EQ(text,
                "╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion sowie zur Verhinderung "
                "lokalen Beulens eingehalten werden.\n")
          << text;
    }
  }
  EXPECT_EQ(Log_With("Schraubenabst"), 0);
  // Every distance printed at detail 1, under one heading for both beams.
  SplicePlateRecord top = Defaults(SPLICE_TOP_FLANGE);
  Widths(&top, &he280a, &he280a, SPLICE_TOP_FLANGE, nullptr);
  DocCapture doc;
  EXPECT_EQ(Splice_Check_Bolt_Spacing(&top, &he280a, &he280a, SPLICE_TOP_FLANGE, doc.f, 0, 1), 0);
  const std::string text = Text(doc);
  EXPECT_EQ(text.find("╬_Schraubenabstände am Obergurt\n"), 0u) << text;
  EXPECT_EQ(text.find("Träger: "), std::string::npos);
  EXPECT_NE(text.find("p╬\\2╬r = 160.0 mm"), std::string::npos) << text;
  EXPECT_NE(text.find("min(14" + std::string(g_oli_mult_dot) + "t, 200 mm) = 112.0 mm"), std::string::npos) << text;
  EXPECT_NE(text.find("e╬\\1╬r = 45.0 mm"), std::string::npos) << text;
}

// Zero distances: one row needs no pitch, two rows do; and a minimum missed.
TEST_F(SpliceCheck, ZeroAndTooSmallDistances) {
  struct Case {
    const char* what;
    int rows;
    double p1, e1;
    int result;
    const char* box;
  };
  const Case cases[] = {
      {"one row, p1 0", 1, 0.0, 30.0, 0, nullptr},
      {"two rows, p1 0", 2, 0.0, 30.0, 1, "Schraubenabstand p1 = 0"},
      {"e1 0", 3, 60.0, 0.0, 1, "Schraubenabstand e1 = 0"},
      {"e1 20 < 26.4", 3, 60.0, 20.0, 1, "Schraubenabstände überprüfen !"},
  };
  for (const Case& c : cases) {
    Platform_Log_Clear();
    SplicePlateRecord r = Defaults(SPLICE_WEB);
    for (SpliceBoltGroup* g : {&r.bolts_left, &r.bolts_right}) {
      g->rows = c.rows;
      g->p1 = c.p1;
      g->e1 = c.e1;
    }
    Widths(&r, &he280a, &he280a, SPLICE_WEB, nullptr);
    DocCapture doc;
    EXPECT_EQ(Splice_Check_Bolt_Spacing(&r, &he280a, &he280a, SPLICE_WEB, doc.f, 1, 0), c.result) << c.what;
    const std::string text = Text(doc);
    if (c.box) {
      EXPECT_EQ(Log_With(c.box), 1) << c.what;
    }
    if (c.result == 0) {
      EXPECT_EQ(text.find(fail), std::string::npos) << c.what << text;
    }
    if (c.rows == 2 && c.p1 == 0.0) {
      EXPECT_NE(text.find("Schraubenabstand p╬\\1╬r = 0"), std::string::npos) << text;
    }
    if (c.e1 == 20.0) {
      EXPECT_NE(text.find("╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden " + fail),
                std::string::npos);
      EXPECT_NE(text.find("Schraubenabstände überprüfen " + fail), std::string::npos);
    }
  }
}

// Unequal groups are checked one by one under "linker" and "rechter"; a
// flat-bar beam leaves out " am Steg". Weathering steel lowers p_max to
// min(14t, 175 mm): with t = 14 a row gap of 180 mm exceeds 175 but not 196.
TEST_F(SpliceCheck, GroupsOneByOneAndWeatheringSteel) {
  SplicePlateRecord r = Defaults(SPLICE_WEB);
  r.bolts_right.e1 = 35.0;
  Widths(&r, &he280a, &he280a, SPLICE_WEB, nullptr);
  DocCapture doc;
  EXPECT_EQ(Splice_Check_Bolt_Spacing(&r, &he280a, &he280a, SPLICE_WEB, doc.f, 0, 1), 0);
  std::string text = Text(doc);
  const size_t left = text.find("╬_linker Träger: Schraubenabstände am Steg\n");
  const size_t right = text.find("╬_rechter Träger: Schraubenabstände am Steg\n");
  EXPECT_NE(left, std::string::npos) << text;
  EXPECT_LT(left, right);
  EXPECT_NE(right, std::string::npos) << text;
  const ProfileRecord flat = Parametrised(PROFILE_FLAT, 300, 10, 0, 0, 0, 0, 0, 0);
  DocCapture bar;
  Splice_Check_Bolt_Spacing(&r, &flat, &flat, SPLICE_WEB, bar.f, 0, 1);
  EXPECT_NE(Text(bar).find("╬_linker Träger: Schraubenabstände\n"), std::string::npos);

  for (int weathering : {0, 1}) {
    SplicePlateRecord w = Defaults(SPLICE_TOP_FLANGE);
    w.outer_plate.thickness = 14.0;
    w.outer_plate.material.grade = weathering ? 12 : 0;
    ASSERT_EQ(Plate_Validate(&w.outer_plate, nullptr, 0, PLATE_MATERIAL, ""), 0);
    ASSERT_EQ(Steel_Grade_Is_Weathering(w.outer_plate.material.reference_grade), weathering);
    for (SpliceBoltGroup* g : {&w.bolts_left, &w.bolts_right}) g->e2 = 80.0;  // bolt-line gap 100
    w.outer_plate.length = 30 + 120 + 180 + 120 + 30;                         // row gap 180
    w.inner_on = 0;
    Widths(&w, nullptr, nullptr, SPLICE_TOP_FLANGE, nullptr, "", 0.0, 0.0, 10.0);
    ASSERT_EQ(w.row_gap, 180.0);
    DocCapture d;
    EXPECT_EQ(Splice_Check_Bolt_Spacing(&w, nullptr, nullptr, SPLICE_TOP_FLANGE, d.f, 0, 0), 0);
    EXPECT_EQ(Text(d).find("Maximale Rand-") != std::string::npos, weathering == 1) << weathering;
  }
}

}  // namespace
