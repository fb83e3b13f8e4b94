// The printout of the bracket loads: the conversion lines of both
// representations and both sides, the load table with its picture, split
// when it is wide, the short fatigue list; asserted on the written records
// and rendered as the viewer shows the printout. With JC_PICTURES naming a
// folder the document, page and screenshot are kept there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../oli/drawing_capture.h"
#include "../render/olihtml_check.h"
#include "../test_folder.h"
#include "konsole_fixture.h"
#include "oli/uoliwrt.h"
#include "platform/kvrowin_viewer.h"

namespace {

constexpr double kN = 1000.0;
constexpr double kNm = 1e6;

class KonsolePrint : public KonsoleTest {
 protected:
  void SetUp() override {
    KonsoleTest::SetUp();
    Start_Printout_State();
    Verdict_Set_Plain_Mode(0);
    // The inclined bracket of the hand check on both sides (φ = 10°,
    // F = 100 kN, H = 20 kN, a = 245 mm, h = 100 mm).
    Hand_Bracket(KONSOLE_BOTH);
    for (KonsoleSide& s : d.part.side) s.system_angle = 10.0;
    Konsole_Alloc_Load_Cases(&d, 2, 0);
    for (KonsoleSideLoads& s : d.loads.ultimate[0].side) s.F = 100 * kN, s.H = 20 * kN;
    std::snprintf(d.loads.ultimate[0].name, KONSOLE_NAME_SIZE, "Kranlast");
    d.loads.ultimate[1].side[0].F = 40 * kN;
    d.print_control.sketches = 1;
  }
};

// The lines of F = 100 kN, H = 20 kN at φ = 10° (hand check of the load
// tests): N = -37.06 kN, M = -35.52 kNm, V = ±95.01 kN; and back.
TEST_F(KonsolePrint, ConversionPrintsBothRepresentationsForBothSides) {
  Konsole_Convert_Loads(&d, 1, 0, doc.f);
  std::string bytes = doc.Bytes();
  EXPECT_EQ(Count(bytes, "Umrechnung Konsollasten -> Knotenschnittgrößen:"), 2) << bytes;
  // Each line leads with its combination; the symbols carry the side.
  EXPECT_TRUE(Has(bytes, "GZT 1: N╬\\j,b1,Ed╬r = -37.06 kN, M╬\\j,b1,Ed╬r = -35.52 kNm, V╬\\j,b1,Ed╬r = 95.01 kN\n"))
      << bytes;
  EXPECT_TRUE(Has(bytes, "GZT 1: N╬\\j,b2,Ed╬r = -37.06 kN, M╬\\j,b2,Ed╬r = -35.52 kNm, V╬\\j,b2,Ed╬r = -95.01 kN\n"))
      << bytes;
  // The second entry loads only the right side; on the left all is zero.
  EXPECT_TRUE(Has(bytes, "GZT 2: N╬\\j,b2,Ed╬r = M╬\\j,b2,Ed╬r = V╬\\j,b2,Ed╬r = 0\n")) << bytes;
  d.loads.representation = KONSOLE_LOADS_JOINT;
  d.loads.ultimate[1].side[0].M -= 5 * kNm;  // no longer what F and H give
  DocCapture back;
  Konsole_Convert_Loads(&d, 1, 0, back.f);
  bytes = back.Bytes();
  EXPECT_EQ(Count(bytes, "Umrechnung Knotenschnittgrößen -> Konsollasten"), 2) << bytes;
  EXPECT_TRUE(Has(bytes, "Momentenfehler úM╬\\Ed╬r = M╬\\j,b,Ed╬r+F╬\\Ed╬r╬/.╬rúa-H╬\\Ed╬r╬/.╬rúh mit úa = 380.0 mm, "
                         "úh = 123.8 mm"))
      << bytes;
  EXPECT_TRUE(Has(bytes, "GZT 1: F╬\\1,Ed╬r = 100.00 kN, H╬\\1,Ed╬r = 20.00 kN\n")) << bytes;
  EXPECT_TRUE(Has(bytes, "GZT 1: F╬\\2,Ed╬r = 100.00 kN, H╬\\2,Ed╬r = 20.00 kN\n")) << bytes;
  // Entry 2 on the right: F = 40 kN, M = -15.2 - 5 kNm; ΔM = M + F·ax - H·z
  // = -20.2 + 40 · 0.380 = -5 kNm, above 0.001 · |M| = 0.02 kNm.
  EXPECT_TRUE(Has(bytes, "GZT 2: F╬\\1,Ed╬r = 40.00 kN, úM╬\\1,Ed╬r = -5.00 kNm > 0.0 kNm  " +
                             std::string(Verdict_Not_Ok_Mark()) + "\n"))
      << bytes;
  EXPECT_EQ(Count(bytes, " kNm > "), 1) << bytes;  // only entry 2 on the right
}

TEST_F(KonsolePrint, LoadTableShowsTheLoadedColumnsWithItsPicture) {
  d.loads.ultimate[1].column[0][1] = 12 * kNm;
  EXPECT_EQ(Konsole_Print_Loads(&d, 0, doc.f, 0), 0);
  const std::string bytes = doc.Bytes();
  EXPECT_TRUE(Has(bytes, "kos_lasten2b_1")) << bytes;
  EXPECT_TRUE(Has(bytes, "╬HKonsolbelastung und Schnittgrößen im Schnittpunkt der Systemachsen (GZT)")) << bytes;
  EXPECT_EQ(Count(bytes, "#SHOWTABLE"), 1);
  EXPECT_TRUE(Has(bytes, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6 0 0 0 0 0 0 0 0\n4.4 4.6 24.5 44.5 54.5 54.5\n")) << bytes;
  EXPECT_TRUE(Has(bytes, " Lk      F╬\\1,Ed╬r     H╬\\1,Ed╬r     F╬\\2,Ed╬r     H╬\\2,Ed╬r   M╬\\j,c1,Ed╬r\n")) << bytes;
  EXPECT_TRUE(Has(bytes, " 1      100.00     20.00    100.00     20.00      ---    Kranlast\n")) << bytes;
  EXPECT_TRUE(Has(bytes, " 2       40.00      ---       ---       ---      12.00 \n")) << bytes;
  EXPECT_TRUE(Has(bytes, "F╬\\1,Ed╬r,H╬\\1,Ed╬r,F╬\\2,Ed╬r,H╬\\2,Ed╬r: Belastung der Konsole")) << bytes;
  EXPECT_TRUE(Has(bytes, "M╬\\j,c1,Ed╬r: Knotenschnittgrößen")) << bytes;
  EXPECT_EQ(Konsole_Print_Loads(&d, 0, nullptr, 0), 1);
  EXPECT_EQ(Konsole_Print_Loads(nullptr, 0, doc.f, 0), 1);
}

// Twelve columns: the six joint forces of both sides and the six column
// values; the table is written as a bracket table and a column table.
TEST_F(KonsolePrint, WideTableIsSplitInTwo) {
  d.loads.representation = KONSOLE_LOADS_JOINT;
  KonsoleLoadCase& e = d.loads.ultimate[0];
  for (KonsoleSideLoads& s : e.side) s.N = 10 * kN, s.M = 20 * kNm, s.V = 30 * kN;
  for (auto& c : e.column)
    for (double& v : c) v = 5 * kNm;
  Konsole_Print_Loads(&d, 0, doc.f, 0);
  const std::string bytes = doc.Bytes();
  EXPECT_EQ(Count(bytes, "#SHOWTABLE"), 2) << bytes;
  EXPECT_TRUE(Has(bytes, "kos_lasten1b_1")) << bytes;
  EXPECT_TRUE(Has(bytes, "╬HSchnittgrößen im Schnittpunkt der Systemachsen (GZT)")) << bytes;
  // Six columns each: side 1 and 2 in the first, the cuts in the second.
  EXPECT_TRUE(Has(bytes, "4.4 4.6 34.5 64.5 64.5 64.5\n")) << bytes;
  EXPECT_TRUE(Has(bytes, "4.4 4.6 4.5 4.5 34.5 64.5\n")) << bytes;
  EXPECT_EQ(Count(bytes, "#END_OF_TEXT\n#OLI_YPOS 1 -0.5000"), 2);
}

TEST_F(KonsolePrint, FatigueListOfOneEntryPrintsItsNotice) {
  d.loads.fatigue = static_cast<KonsoleLoadCase*>(std::calloc(1, sizeof(KonsoleLoadCase)));
  d.loads.fatigue_count = 1;
  EXPECT_EQ(Konsole_Print_Loads(&d, 1, doc.f, 0), 0);
  const std::string bytes = doc.Bytes();
  EXPECT_TRUE(Has(bytes, "Ermüdung: Weniger als 2 Lastkombinationen vorhanden")) << bytes;
  EXPECT_FALSE(Has(bytes, "#SHOWTABLE"));
  std::free(d.loads.fatigue);
  d.loads.fatigue = nullptr;
}

// The whole printout as the viewer shows it.
TEST_F(KonsolePrint, PageOfTheLoadsAsTheReaderSeesIt) {
  TestFolder folder{"konsole_print"};
  const std::string path = folder / "Konsole_Lasten.OLI";
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  d.fatigue_check = 1;
  Konsole_Alloc_Load_Cases(&d, 3, 1);
  d.loads.fatigue[0].side[0].F = 30 * kN;
  d.loads.fatigue[2].side[1].H = 5 * kN;
  for (KonsoleSideLoads& s : d.loads.ultimate[0].side) s.F = 100 * kN, s.H = 20 * kN;
  d.loads.ultimate[1].side[0].F = 40 * kN;
  d.loads.ultimate[1].column[0][1] = 12 * kNm;
  Oli_Write_Heading(f, 1, "%s", "Belastung");
  Konsole_Print_Loads(&d, 0, f, 0);
  Konsole_Print_Loads(&d, 1, f, 0);
  Konsole_Convert_Loads(&d, 1, 1, f);
  // Joint forces as the input, one of them off by 5 kNm.
  d.loads.representation = KONSOLE_LOADS_JOINT;
  d.loads.ultimate[1].side[0].M -= 5 * kNm;
  Konsole_Print_Loads(&d, 0, f, 0);
  Konsole_Convert_Loads(&d, 1, 0, f);
  Oli_End_Text_Block(f);
  std::fclose(f);
  OliPage page = Oli_Page_From_File(path);
  ASSERT_NE(page.root, nullptr);
  // The test's data folder holds no pictures: the page names the sketch it lacks.
  EXPECT_TRUE(page.report.status == OLIVIEW_OK || page.report.status == OLIVIEW_INCOMPLETE) << page.report.message;
  const auto table = Oli_Page_Table(page, 0);
  ASSERT_GE(table.size(), 4u);
  // Cells by column group: side 1, side 2, first cut.
  EXPECT_EQ(table[2][0], "1");
  EXPECT_EQ(table[2][2], "100.00     20.00");
  EXPECT_EQ(table[3][4], "12.00");
  for (const std::string& note : Oli_Page_Notes(page))
    EXPECT_NE(note.find("fehlt im Ordner"), std::string::npos) << note;
  const std::string text = Html_Text(Oli_Page_Main(page));
  EXPECT_NE(text.find(Oli_U8(u8"Knotenschnittgrößen")), std::string::npos);
  EXPECT_NE(text.find("-35.52 kNm"), std::string::npos) << text;
  EXPECT_NE(text.find("-5.00 kNm > 0.0 kNm"), std::string::npos) << text;
  EXPECT_EQ(Oli_Page_Tables(page).size(), 3u);
  Keep_Page(path);
}

}  // namespace
