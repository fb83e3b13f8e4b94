// The bracket printout: the results table of a side, the input protocol and
// the closing blocks, and a run that prints no pass for a side it did not
// check.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../oli/drawing_capture.h"
#include "../oli/olitext_fixture.h"
#include "../render/olihtml_check.h"
#include "../test_folder.h"
#include "core/memory.h"
#include "platform/kvrowin_viewer.h"
#include "konsole_fixture.h"
#include "oli/verdict.h"
#include "viewer/konsole_print.h"

namespace {

// Drives the bracket printout into a captured document and searches the text that comes out. The
// table tests write utilisations by hand into the record's results block and print that table
// alone; the others set switches and loads on the record and let one call calculate and print.
// Results has to come before Set, because Set writes through the pointer that Results renews. The
// last test reads the rendered page instead of the raw document.
constexpr int kSideValues = 16;

// The member values points to the same block as d.results.values and does not own it, so this
// class has no release of its own; freeing it here as well would free the block twice.
class KonsolePrintout : public KonsoleTest {
 protected:
  void SetUp() override {
    KonsoleTest::SetUp();
    Verdict_Begin_Run();
    Konsole_Set_Defaults(&d);
  }
  // The results block belongs to the record, as the calculation's own does:
  // the record's free releases whichever block it holds at the end.
  // A results block of n combinations, all zero; Set fills one value.
  void Results(int n) {
    Mem_Free(__FILE__, __LINE__, "null", d.results.values);
    // The zeros matter, because a column is chosen by the values in it: whatever no Set call
    // touches stays out of the table.
    values = static_cast<double*>(
        Mem_Calloc(__FILE__, __LINE__, "null", size_t(n) * KONSOLE_RESULT_DOUBLES, sizeof(double)));
    d.results = KonsoleResults{};
    d.results.values = values;
    d.results.count = n;
  }
  // One combination takes KONSOLE_RESULT_DOUBLES values and a side 16 of them, so Set(1, 0, 7, u)
  // lands at KONSOLE_RESULT_DOUBLES + 7. No index is checked: combination must be below the n of
  // the last Results call and index below 16.
  void Set(int combination, int side, int index, double u) {
    values[combination * KONSOLE_RESULT_DOUBLES + side * kSideValues + index] = u;
  }
  std::string Table(int side = 0) {
    DocCapture out;
    Konsole_Print_Results_Table(&d, side, out.f);
    return out.Bytes();
  }
  // Calculates before it prints, so the table shows the calculation's results and not values from
  // Set. The return code stays in result for the test to read afterwards.
  std::string Run() {
    DocCapture out;
    result = Konsole_Calculate_And_Print(&d, out.f);
    return out.Bytes();
  }
  // The search is by bytes: a part must carry the markup, such as ╬H or ╬r, and the character
  // encoding exactly as the document has them.
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  double* values = nullptr;
  int result = -1;
};

// Columns in the table's order: 0 U_j, 1 U_l, 2 U_j,c, 3 U_j,b, 4 U_j(0xCC),
// 5 U_j(0xD6), 6 U_j,w, 7 U_j,r, 8 U_l(0xCC), 9 U_l,b, 10 U_l,i, 11 U_l,r.
TEST_F(KonsolePrintout, TheColumnsShownAndASinglePartLeftOut) {
  // The two lists count differently: indices are positions in the stored block, shown are column
  // numbers of the table. Stored 0 and 7 are columns 0 and 1, stored 1 and 2 are columns 2 and 3.
  // A part of U_j or U_l is shown when at least two parts of the same group have values.
  struct Case {
    std::vector<int> indices;  // of the side's 16 values set to 0.5
    std::vector<int> shown;
  } const cases[] = {
      {{0}, {0}},
      {{0, 3}, {0}},                    // U_j with U_j(0xCC) alone: the part says nothing new
      {{0, 1, 2}, {0, 2, 3}},           // two parts of U_j stay
      {{7, 9}, {1}},                    // U_l with U_l,b alone
      {{7, 8, 11}, {1, 8, 11}},
      {{0, 5, 7, 10}, {0, 1}},          // one part of each
      {{12, 13, 14, 15}, {}},           // values not shown
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
  };
  for (const Case& c : cases) {
    Results(2);
    // Filling the second combination and leaving the first at zero shows that one row with a value
    // is enough for its column.
    for (int i : c.indices) Set(1, 0, i, 0.5);
    EXPECT_EQ(Konsole_Result_Columns(d.results, 0), c.shown) << c.indices.size();
    EXPECT_TRUE(Konsole_Result_Columns(d.results, 1).empty());
  }
}

// The last number of the option line turns from 0 to 2 when the table has more than 20 rows or
// when all twelve columns are shown; 20 and 21 rows stand on either side of that limit.
TEST_F(KonsolePrintout, TheOptionLineOfALongOrWideTable) {
  struct Case {
    int combinations;
    bool all_columns;
    const char* option;
  } const cases[] = {
      {20, false, "1 1 -1 -1 7 0 0 0 0 0 0 0 0\n"},
      {21, false, "1 1 -1 -1 7 0 0 0 0 0 0 0 2\n"},
      {1, true, "1 1 -1 -1 7 0 0 0 0 0 0 0 2\n"},
  };
  for (const Case& c : cases) {
    Results(c.combinations);
    for (int i = 0; i < 12; ++i) Set(0, 0, i, c.all_columns || i == 0 ? 0.5 : 0.0);
    EXPECT_TRUE(Has(Table(), std::string("#SHOWTABLE\n0 0 0\n") + c.option)) << c.combinations;
  }
}

TEST_F(KonsolePrintout, TheTableOfOneSide) {
  // U_l has a value in the first row alone and the two parts in the second alone, so the columns
  // must be gathered over both rows.
  Results(2);
  Set(0, 0, 0, 0.5);  // U_j
  Set(0, 0, 7, 0.7);  // U_l
  Set(1, 0, 0, 0.9);
  Set(1, 0, 1, 0.4);  // U_j,c
  Set(1, 0, 2, 0.3);  // U_j,b
  // The column line adds the groups up: 4.5 + 8 = 12.5, + 8 = 20.5, + 16 = 36.5, + 0 = 36.5, + 8 =
  // 44.5. An empty group keeps its entry and repeats the position before it.
  const std::string text = Table();
  // Groups U_j 1, U_l 1, U_j parts 2, U_l parts 0, U 1 column of 8 units from 4.5.
  EXPECT_TRUE(Has(text, "\n4.4 4.6 12.5 20.5 36.5 36.5 44.5\n")) << text;
  EXPECT_TRUE(Has(text, " Lk     U╬\\j╬r      U╬\\l╬r     U╬\\j,c╬r    U╬\\j,b╬r     U    \n")) << text;
  EXPECT_TRUE(Has(text, " --      ---     ---     ---     ---     --- \n")) << text;
  EXPECT_TRUE(Has(text, "╬HAusnutzungen\n")) << text;
  EXPECT_FALSE(Has(text, "je Anschlussseite")) << text;
  // Row 1: U = max(0.5, 0.7); row 2: U = max(0.9, 0).
  const size_t row1 = text.find("\n 1   "), row2 = text.find("\n 2   ");
  ASSERT_NE(row1, std::string::npos) << text;
  ASSERT_NE(row2, std::string::npos) << text;
  EXPECT_TRUE(Has(text.substr(row1, row2 - row1), "0.700")) << text;
  EXPECT_TRUE(Has(text.substr(row2), "0.900")) << text;
  EXPECT_TRUE(Has(text, "U╬\\j,c╬r: Querschnittsausnutzung Stütze")) << text;
  EXPECT_TRUE(Has(text, "U: Ausnutzung der Verbindung")) << text;
  EXPECT_TRUE(Has(text, "╬H*╬r) maximale Ausnutzung\n")) << text;
}

// A plain maximum of -1.0 and 0.4 would be 0.4 and read as a pass; the negative value has to turn
// the row's U into an error instead.
TEST_F(KonsolePrintout, ARowWithoutValidUtilisationIsNoPass) {
  Results(1);
  Set(0, 0, 0, -1.0);
  Set(0, 0, 7, 0.4);
  d.part.sides = KONSOLE_BOTH;
  const std::string text = Table();
  EXPECT_TRUE(Has(text, "╬HAusnutzungen je Anschlussseite\n")) << text;
  EXPECT_TRUE(Has(text, "U: Ausnutzung je Anschlussseite")) << text;
  const std::string row = text.substr(text.find("\n 1   "));
  // The row begins with its own line break, so the search for its end starts at 1; from 0 the cut
  // would be empty.
  EXPECT_TRUE(Has(row.substr(0, row.find('\n', 1)), "Fehler")) << text;
}

TEST_F(KonsolePrintout, TheInputProtocolOfABoltedBracket) {
  User_Bracket(KONSOLE_RIGHT);
  // Replaces the three rows that User_Bracket gives, so it has to follow that call.
  d.part.side[0].bolt_rows = 5;
  d.print_control.input_parameters = 1;
  d.print_control.graphics = 1;
  d.print_control.safety_factors = 1;
  d.fatigue_check = 1;
  d.part.gamma_mf_from_concept = 1;
  d.part.fatigue_concept = 1;       // safe life
  d.part.fatigue_consequence = 0;   // low: EN 1993-1-9 Table 3.1 gives 1.15
  d.part.gamma_mf = 1.15;
  const std::string text = Run();
  const std::string P = g_oli_line_prefix;
  for (const std::string& line : {
           std::string("Eingabeprotokoll"),
           std::string("Skizze nicht dargestellt"),
           P + "╬HParameter der Stütze\n",
           P + "╬HParameter des Trägers\n",
           P + "geschraubter Stirnblechanschluss:\n",
           P + "Überstände h╬\\p,o╬r = 20.0 mm,  h╬\\p,u╬r = 20.0 mm\n",
           P + "5 Schraubenreihen mit je 2 Schrauben\n",
           P + "╬HErmittlung der Tragfähigkeiten\n",
           P + "Ermüdungsnachweise der Verbindung sowie des Konsolprofils, Grenzzustand der Ermüdung (GZE)\n",
           P + "╬HMaterialsicherheitsbeiwert (GZE)\n",
           std::string("Bemessungskonzept: Versagen ohne Vorankündigung,  Schadensfolgen: niedrig  ê  "
                       "Ermüdungsfestigkeit └╬\\Mf╬r = 1.15\n"),
       })
    EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
}

// HE 280 A (h 270) with overhangs 20/20: l_p = 310 mm; e_o 55 and two pitches
// of 85 leave e_u = 310 - 55 - 2 * 85 = 85 mm at the lower edge.
TEST_F(KonsolePrintout, TheBoltRowsOfTheEndPlate) {
  User_Bracket(KONSOLE_RIGHT);
  Konsole_Prepare_Check(&d);
  d.print_control.input_parameters = 1;
  const std::string text = Run();
  const std::string P = g_oli_line_prefix;
  for (const std::string& line : {
           P + "Achsabstand der Schrauben zum seitlichen Rand des Stirnblechs e╬\\2╬r = 60.0 mm\n",
           P + "Achsabstand der ersten Schraubenreihe zum oberen Rand des Stirnblechs (Endreihe) e╬\\o╬r = 55.0 mm\n",
           P + "Achsabstand der letzten Schraubenreihe zum unteren Rand des Stirnblechs (Endreihe) e╬\\u╬r = 85.0 mm\n",
           P + "Achsabstand der Schraubenreihen voneinander  p╬\\1-2╬r = 85.0 mm,  p╬\\2-3╬r = 85.0 mm\n",
           P + "Abstand der Querbelastung úa = 245.0 mm\n",
           P + "Abstand der Horizontalbelastung úh = 100.0 mm\n",
       })
    EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
}

TEST_F(KonsolePrintout, EachSideOfATwoSidedBracketHasItsHeading) {
  struct Case {
    int sides;
    double v;
    // The offset joins the two-sided heading when it is not zero, and a one-sided bracket gets no
    // side headings.
    std::vector<std::string> has, lacks;
  } const cases[] = {
      {KONSOLE_RIGHT, 0.0, {}, {"╬HAnschluss", "Zweiseitiger"}},
      {KONSOLE_BOTH, 0.0, {"╬HZweiseitiger Träger-Stützenanschluss╬r\n", "╬HAnschluss rechts\n", "╬HAnschluss links\n"},
       {"Versatz der Trägeroberkanten"}},
      {KONSOLE_BOTH, 15.0, {"╬HZweiseitiger Träger-Stützenanschluss╬r, Versatz der Trägeroberkanten rechts-links úv = 15.0 mm\n"}, {}},
  };
  for (const Case& c : cases) {
    User_Bracket(c.sides);
    d.part.top_offset = c.v;
    d.print_control.input_parameters = 1;
    const std::string text = Run();
    for (const std::string& part : c.has) EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
    for (const std::string& part : c.lacks) EXPECT_FALSE(Has(text, part)) << part << "\n" << text;
  }
}

// HE 280 A: t_w 8; clear web depth 270 - 2 * 13 - 2 * 24 = 196 mm (the root
// radius governs over a 5 mm weld).
TEST_F(KonsolePrintout, AWebPlateLeftAtZeroIsShownAsTheCheckTakesIt) {
  User_Bracket(KONSOLE_BOTH);
  d.part.web_plates = 1;
  // An empty plate record means that thickness and width are taken from the column: its web's 8 mm
  // and the clear depth of 196 mm.
  d.part.web_plate = PlateRecord{};
  d.part.web_plate_weld = 5.0;
  d.print_control.input_parameters = 1;
  d.connection_check = 1;
  const std::string text = Run();
  const std::string P = g_oli_line_prefix;
  for (const std::string& part : {
           P + "Verstärkung des Profils durch 1 Stegblech(e):\n",
           std::string("8.0"),
           std::string("196.0"),
           P + "Schweißnahtdicke a╬\\s╬r = 5.0 mm\n",
           P + "Nach EC 3-1-8, 5.3 wird bei zweiseitigen Träger-Stützen-Verbindungen jede Anschlussseite unabhängig\n",
           P + "von der anderen untersucht. ",
       })
    EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
}

TEST_F(KonsolePrintout, OneRowIsWrittenInTheSingular) {
  User_Bracket(KONSOLE_RIGHT);
  // One is the border case: the word for the rows changes to the singular while the bolts in the
  // row stay at two.
  d.part.side[0].bolt_rows = 1;
  d.print_control.input_parameters = 1;
  const std::string text = Run();
  EXPECT_TRUE(Has(text, std::string(g_oli_line_prefix) + "1 Schraubenreihe mit je 2 Schrauben\n")) << text;
}

TEST_F(KonsolePrintout, ALoadedSideIsReportedUncheckedAndNeverPassed) {
  d.fatigue_check = 1;
  // A load is entered but User_Bracket is not called, so the run meets a loaded side that it
  // cannot verify.
  d.loads.ultimate[0].side[0].F = 100e3;
  d.print_control.detail_mode = 3;
  const std::string text = Run();
  EXPECT_EQ(result, 1);
  for (const char* heading :
       {"Nachweise", "Ergebnistabelle (GZT)", "Anschluss an die Stütze (GZT)", "Lasteinleitung in die Konsole (GZT)",
        "Ermüdung der Verbindung Konsole-Stütze (GZE)", "Ermüdung des Konsolprofils (GZE)", "Endergebnis",
        "der maximalen Ausnutzung"})
    EXPECT_TRUE(Has(text, heading)) << heading << "\n" << text;
  // Neither the pass text nor the text for a missing load may appear, since either would hide that
  // a load is there and was not verified.
  EXPECT_FALSE(Has(text, Verdict_Proof_Ok_Text())) << text;
  EXPECT_FALSE(Has(text, "keine Belastung vorhanden")) << text;
  // The table's row shows the unchecked combination as an error, not as 0.
  const size_t row = text.find("\n 1   ", text.find("Ergebnistabelle"));
  // The search for the row starts at the table's heading, so that a line numbered 1 in an earlier
  // block is not taken for it.
  ASSERT_NE(row, std::string::npos) << text;
  EXPECT_TRUE(Has(text.substr(row, text.find('\n', row + 1) - row), "Fehler")) << text;
}

TEST_F(KonsolePrintout, TheAnnexAndStandardsBlocks) {
  d.print_control.annex_parameters = 1;
  d.print_control.codes = 1;
  d.fatigue_check = 0;
  std::string text = Run();
  EXPECT_TRUE(Has(text, "Ausgewählte Bemessungsparameter des nationalen Anhangs")) << text;
  EXPECT_TRUE(Has(text, "Vorschriften")) << text;
  EXPECT_TRUE(Has(text, "EN 1993-1-8, Eurocode 3")) << text;
  EXPECT_FALSE(Has(text, "EN 1993-1-9, Eurocode 3")) << text;
  d.fatigue_check = 1;
  text = Run();
  EXPECT_TRUE(Has(text, "EN 1993-1-9, Eurocode 3")) << text;
}

// The printout of a new bracket with one load, as the viewer shows it; with
// JC_PICTURES naming a folder the document, page and screenshot are kept.
TEST_F(KonsolePrintout, ThePageAsTheReaderSeesIt) {
  TestFolder folder{"konsole_printout"};
  d.loads.ultimate[0].side[0].F = 100e3;
  Oliprops& pc = d.print_control;
  pc.input_parameters = pc.safety_factors = pc.graphics = pc.annex_parameters = pc.codes = 1;
  pc.detail_mode = 3;
  // Takes the place of Run and fills result in the same way. The text is that of the rendered
  // page, so the parts below are UTF-8 and carry no ╬ markup.
  const std::string text = Rendered_Page(folder / "Konsole.OLI", &result);
  EXPECT_EQ(result, 1);
  for (const char8_t* part : {u8"Eingabeprotokoll", u8"Skizze nicht dargestellt", u8"Parameter der Stütze",
                           u8"geschweißter Anschluss", u8"Ergebnistabelle (GZT)", u8"Endergebnis",
                           u8"Vorschriften"})
    EXPECT_NE(text.find(Oli_U8(part)), std::string::npos) << Oli_U8(part) << "\n" << text;
}

}  // namespace
