// The bolts of a bracket's end plate against the rows in the overhangs, the
// welds and the flanges, as the printing connection check reports them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../oli/olitext_fixture.h"
#include "../render/olihtml_check.h"
#include "../test_folder.h"
#include "core/textutil.h"
#include "konsole_fixture.h"
#include "oli/verdict.h"

namespace {

class KonsoleSpacing : public KonsoleTest {
 protected:
  void SetUp() override {
    KonsoleTest::SetUp();
    edition = g_ec3_edition;
    Verdict_Begin_Run();
    g_konsole_validity_note_pending = 0;
  }
  void TearDown() override {
    g_ec3_edition = edition;
    g_konsole_validity_note_pending = 0;
    KonsoleTest::TearDown();
  }
  // The user's bracket, right side, bolted (HE 280 A: h 270, t_f 13, t_w 8;
  // end plate 20 x 280 with 20/20 mm overhangs, M20, e_o 55, e_2 60, three
  // rows at 85, welds 7 / 5 / 7; the load may stand up to L_v 300), changed,
  // then checked into a document.
  std::string Checked(const std::function<void(KonsoleSide&)>& change) {
    Konsole_Free(&d);
    Konsole_Init(&d);
    User_Bracket(KONSOLE_RIGHT, 300.0);
    change(d.part.side[0]);
    DocCapture out;
    result = Konsole_Check_Connection_Data(&d.part, out.f, 1, 0);
    return out.Bytes();
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  int edition = 0;
  int result = -1;
};

const std::string P() { return g_oli_line_prefix; }

// The washer of M20 (EN ISO 7089): d_p = 37 mm.
TEST_F(KonsoleSpacing, TheWasherOfTheUsersBolts) {
  Checked([](KonsoleSide&) {});
  EXPECT_NEAR(d.part.side[0].bolts.washer_diameter, 37.0, 1e-9);
}

void Row_In_Top_Overhang(KonsoleSide& s) {
  s.end_plate_overhang_top = 80.0;
  s.bolt_e_top = 40.0;
  s.pitch[0] = s.pitch[1] = 150.0;
}

// A row in an overhang: x = h_p - e, the next row's distance to the flange
// d = p + e - (t_f + h_p); the note when |e - h_p + d| > x.
TEST_F(KonsoleSpacing, ARowInAnOverhangIsNotedForTheTstubModel) {
  struct Case {
    const char* what;
    int edition;
    std::function<void(KonsoleSide&)> change;
    std::vector<std::string> has, lacks;
  } const cases[] = {
      // h_p,o 80, e_o 40, p 150: x 40, d = 150 + 40 - 93 = 97; |40 - 80 + 97| = 57 > 40.
      {"top, 2010",
       0,
       Row_In_Top_Overhang,
       {P() + "T-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch 97.0 mm >> 40.0 mm.\n",
        P() + " ê  Berechnung als L-Stummel " + Verdict_Note_Mark() + "\n"},
       {"vorletzten"}},
      {"top, 2025",
       1,
       Row_In_Top_Overhang,
       {P() + "T-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch 97.0 mm >> 40.0 mm.\n",
        "Die Gültigkeit des Verfahrens ist nicht gewährleistet"},
       {"L-Stummel"}},
      // p 85: d = 85 + 40 - 93 = 32; |40 - 80 + 32| = 8, not above 40.
      {"top, the next row near the flange",
       0,
       [](KonsoleSide& s) {
         s.end_plate_overhang_top = 80.0;
         s.bolt_e_top = 40.0;
       },
       {},
       {"T-Stummel"}},
      // h_p,u 80: l_p = 20 + 270 + 80 = 370, pitches 137.5: e_u = 370 - 55 -
      // 275 = 40, x 40, d = 137.5 + 40 - 93 = 84.5; |40 - 80 + 84.5| = 44.5 > 40.
      {"bottom",
       0,
       [](KonsoleSide& s) {
         s.end_plate_overhang_bottom = 80.0;
         s.pitch[0] = s.pitch[1] = 137.5;
       },
       {P() + "T-Stummel-Modell: Abstand der vorletzten Schraubenreihe zum Flansch 84.5 mm >> 40.0 mm.\n"},
       {"zweiten"}},
      {"no row in an overhang", 0, [](KonsoleSide&) {}, {}, {"T-Stummel"}},
  };
  for (const Case& c : cases) {
    g_ec3_edition = c.edition;
    g_konsole_validity_note_pending = 0;
    const std::string text = Checked(c.change);
    for (const std::string& part : c.has) EXPECT_TRUE(Has(text, part)) << c.what << ": " << part << "\n" << text;
    for (const std::string& part : c.lacks) EXPECT_FALSE(Has(text, part)) << c.what << ": " << part << "\n" << text;
    EXPECT_EQ(g_konsole_validity_note_pending, c.has.empty() ? 0 : 1) << c.what;
  }
}

// The washer (d_p/2 = 18.5) against the weld legs a·√2: top flange e_fl,o =
// x - (h_p,o + t_f + a_o·√2 + d_p/2), web e_w = (b_p - t_w)/2 - e_2 - (a_w·√2
// + d_p/2).
TEST_F(KonsoleSpacing, TheWashersStayClearOfTheWelds) {
  struct Case {
    const char* what;
    std::function<void(KonsoleSide&)> change;
    const char* values;  // null: no finding
  } const cases[] = {
      // 55 - (20 + 13 + 9.899 + 18.5) = -6.399.
      {"e_o 55 under the top flange weld", [](KonsoleSide&) {}, "úe╬\\fl,o╬r = -6.4 mm ¾ 0"},
      // 70 - 61.399 = 8.6; the bottom row 85 from the lower edge likewise.
      {"e_o 70 clear", [](KonsoleSide& s) { s.bolt_e_top = 70.0; }, nullptr},
      // Top 70 - (20 + 13 + 9.899 + 18.5) = 8.6; bottom: e_u = 310 - 70 - 170 =
      // 70 clear too; e_2 120 is cut to (b_p - t_w - d_p)/2 = 117.5 beside the
      // web, and then (280 - 8)/2 - 117.5 - (7.071 + 18.5) = -7.071.
      {"e_2 at the web weld",
       [](KonsoleSide& s) {
         s.bolt_e_top = 70.0;
         s.bolt_e2 = 120.0;
       },
       "úe╬\\w╬r = -7.1 mm ¾ 0"},
      // The rows to the bottom: 55 + 2 · 110 = 275, y = 35 from the lower edge:
      // 35 - 61.399 = -26.4, and the top -6.4 before it.
      {"both flanges",
       [](KonsoleSide& s) { s.pitch[0] = s.pitch[1] = 110.0; },
       "úe╬\\fl,o╬r = -6.4 mm ¾ 0, úe╬\\fl,u╬r = -26.4 mm ¾ 0"},
  };
  for (const Case& c : cases) {
    const std::string text = Checked(c.change);
    if (c.values) {
      EXPECT_TRUE(Has(text, P() + "Schraubenabstände zu den Schweißnähten überprüfen (" + c.values + ") " +
                                Verdict_Failure_Mark() + "\n"))
          << c.what << "\n" << text;
    } else {
      EXPECT_FALSE(Has(text, "Schweißnähten")) << c.what << "\n" << text;
    }
  }
}

// A bolt outside the bracket flange (e_fl < 0) is a finding of its own; the
// weld distances are then not looked at.
TEST_F(KonsoleSpacing, NoWeldDistancesForABoltOutsideTheFlange) {
  // b_p 400, e_2 50: e_fl = (100 - 400 + 280)/2 = -10.
  const std::string text = Checked([](KonsoleSide& s) {
    s.end_plate.width = 400.0;
    s.bolt_e2 = 50.0;
  });
  EXPECT_TRUE(Has(text, "úe╬\\2╬r = -10.0 mm < 0.")) << text;
  EXPECT_FALSE(Has(text, "Schweißnähten")) << text;
  EXPECT_EQ(result, 1);
}

// The flanges cross the end plate as its stiffeners: top flange centre at
// 20 + 6.5 = 26.5, bottom at 20 + 270 - 6.5 = 283.5 from the plate's top
// edge, each with a zone of t/2 + d_p/2 = 6.5 + 18.5 = 25 mm.
TEST_F(KonsoleSpacing, ARowAtAFlangeIsAFault) {
  struct Case {
    const char* what;
    std::function<void(KonsoleSide&)> change;
    int fault;
    std::vector<std::string> has;
  } const cases[] = {
      // Rows 70, 155, 240: clear of 258.5 ... 308.5.
      {"clear", [](KonsoleSide& s) { s.bolt_e_top = 70.0; }, 0, {}},
      // Rows 70, 155, 275: the third at the bottom flange; e_u = 310 - 275 = 35.
      {"third row at the bottom flange",
       [](KonsoleSide& s) {
         s.bolt_e_top = 70.0;
         s.pitch[1] = 120.0;
       },
       1,
       {"Schraubenreihe 3 befindet sich in Höhe einer Steife (eines Flanschs)"}},
      // A haunch of L_v 300 at 1°: h_v = 300 · tan 1° = 5.24 mm; the bracket's
      // bottom flange (263.5 from the section's top) and the haunch flange
      // (275.24 - 13.002/2 = 268.74) are 5.2 mm apart, less than 13.
      {"haunch flange on the bracket's bottom flange",
       [](KonsoleSide& s) {
         s.bolt_e_top = 70.0;
         s.haunch_length = 300.0;
         s.haunch_angle = 1.0;
       },
       1,
       {P() + "Abstand zwischen den Steifen (Flansche) p╬\\st,2-3╬r = 5.2 mm ¾ t╬\\st╬r = 13.0 mm\n"}},
  };
  for (const Case& c : cases) {
    const std::string text = Checked(c.change);
    EXPECT_EQ(result, c.fault) << c.what << "\n" << text;
    for (const std::string& part : c.has) EXPECT_TRUE(Has(text, part)) << c.what << ": " << part << "\n" << text;
    if (c.has.empty()) {
      EXPECT_FALSE(Has(text, "Steife")) << c.what << "\n" << text;
    }
  }
}

// Both bottom rows in the bottom overhang: the flanges are not looked at.
TEST_F(KonsoleSpacing, RowsInTheBottomOverhangAreNotCheckedAgainstTheFlanges) {
  // h_p,u 150: l_p = 20 + 270 + 150 = 440; rows 300 and 360 from the top, e_u
  // = 80 and 80 + 60 <= 150. The first row would lie at the bottom flange
  // (258.5 ... 308.5).
  const std::string text = Checked([](KonsoleSide& s) {
    s.end_plate_overhang_bottom = 150.0;
    s.bolt_rows = 2;
    s.bolt_e_top = 300.0;
    s.pitch[0] = 60.0;
  });
  EXPECT_NEAR(d.part.side[0].bolt_e_bottom, 80.0, 1e-9);
  EXPECT_FALSE(Has(text, "befindet sich in Höhe")) << text;
}

// The data check of a two-sided bolted bracket with a row in the top
// overhang (right) and washers on the weld legs (both sides) as a reader sees
// it; with JC_PICTURES the page is kept.
TEST_F(KonsoleSpacing, TheDataCheckAsTheReaderSeesIt) {
  Start_Printout_State();
  Verdict_Set_Plain_Mode(0);
  TestFolder folder{"konsole_spacing"};
  const std::string path = folder / "Konsole_Datencheck.OLI";
  User_Bracket(KONSOLE_BOTH, 300.0);
  Row_In_Top_Overhang(d.part.side[0]);
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  Konsole_Check_Connection_Data(&d.part, f, 1, 0);
  Oli_End_Text_Block(f);
  std::fclose(f);
  OliPage page = Oli_Page_From_File(path);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  const std::string text = Html_Text(Oli_Page_Main(page));
  for (const char8_t* part : {u8"Datencheck", u8"Schrauben rechts:", u8"Schrauben links:",
                              u8"T-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch 97.0 mm >> 40.0 mm.",
                              u8"Schraubenabstände zu den Schweißnähten überprüfen"})
    EXPECT_NE(text.find(Oli_U8(part)), std::string::npos) << Oli_U8(part) << "\n" << text;
  Keep_Page(path);
}

}  // namespace
