// Printouts of the EN 1990, EN 1996 and EN 1999 parameters of the set in
// force, byte for byte, with the rules the running program shows.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "nad/nad.h"
#include "nad_fixture.h"

namespace {

using nadtest::Written;
using nadtest::Write_File;

// Fills up on the right and returns longer text unchanged. size() counts bytes, so in UTF-8 an
// umlaut uses two places: "Stabilitätsversagen" has 19 letters but 20 bytes and gets 20 blanks for
// a width of 40.
std::string Pad(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

class BlockPrint : public nadtest::Folders {
 protected:
  void SetUp() override {
    // The override replaces the base class's SetUp, so that one is called by hand, and before the
    // shipped sets are installed.
    nadtest::Folders::SetUp();
    Install_Shipped_Sets();
  }
  // The running program 153 with the given description.
  void Program(const std::string& description) {
    Write_File(exec_ + "/7V-OR301/APP0153.DEF", description);
    // The last argument 1 replaces a value that is already set, so a test may call this once per
    // case.
    setenv("JOINTCALC_APP", "153", 1);
  }
  // Print is a template parameter so that both a plain print function and a lambda fit. The result
  // is the whole printout as one string.
  template <class Print>
  static std::string Printed(Print print) {
    return Written([&](FILE* f) { print(f); });
  }
};

// Goes as far as the row of column headings and leaves the table open, so the expected text that
// continues it has to bring the closing #END_OF_TEXT itself.
const std::string kEc9Head =
    "#OLI_FLAGS 896\n#OLI_RESERVE 6.0000\n"
    "#SHOWTABLE\n0 0 1\n EN 1999-1-1 (EC 9)\n0 0 -1 -1\n#END_OF_TEXT\n#OLI_YPOS 1 -0.5000\n"
    "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";

// One row of the factor table. The name with its markup is already 13 bytes long for "M0" in UTF-8
// and so gets no blanks from the width of 11, while a value such as "1.10" gets one blank to reach
// 5.
std::string Ec9_Factor(const std::string& subscript, const std::string& value, const std::string& meaning) {
  return "              " + Pad("└╬\\" + subscript + "╬r", 11) + " = " + Pad(value, 5) + "               " +
         Pad(meaning, 40) + "\n";
}

// No program description is written here, and the expected text holds the sections, fracture and
// connection rows together. The reduced printouts are covered by RuleWordsOfTheProgram.
TEST_F(BlockPrint, En1999WithEveryRuleShown) {
  // EN 1999-1-1 6.1.3(1) and 8.1.1(2), recommended values (Deutschland keeps them).
  std::string expected = kEc9Head + " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n" +
                         Ec9_Factor("M0", "1.10", "Querschnittsversagen") +
                         Ec9_Factor("M1", "1.10", "Stabilitätsversagen") +
                         Ec9_Factor("M2", "1.25", "Bruchversagen infolge Zug") +
                         " 6.2.1(5)     Beanspruchbark. d. Querschn.\n" + "              " + Pad("C", 7) +
                         " = 1.20                " + Pad("Konstante, ANMERKUNG 2", 40) + "\n" +
                         " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n" +
                         Ec9_Factor("Mp", "1.25", "Bolzenverbindungen") +
                         Ec9_Factor("Mw", "1.25", "Schweißverbindungen") +
                         Ec9_Factor("Ms,ser", "1.10", "Gleitwiderstand im GZ d. Gebrauchst.") +
                         Ec9_Factor("Ms,ult", "1.25", "Gleitwiderstand im GZ d. Tragf.") +
                         Ec9_Factor("Ma", "3.00", "Geklebte Verbindungen") +
                         Ec9_Factor("Mp,ser", "1.00", "Bolzen im GZ d. Gebrauchst.") + "\n#END_OF_TEXT\n";
  EXPECT_EQ(Printed(Nad_Ec9_Print), expected);
  // The lambda ignores the stream it is offered and passes null instead. The print function has to
  // return without a crash, and the captured text stays empty.
  EXPECT_EQ(Printed([](FILE*) { Nad_Ec9_Print(nullptr); }), "");
}

TEST_F(BlockPrint, En1996OfAProgramWithoutRuleWords) {
  // The description ends after its #NADS line, with no row of rule words. The accidental and
  // earthquake factors are then missing from the printout, just as for the rule word "1" further
  // down.
  Program("#NADS 8\n");
  std::string expected =
      "#OLI_FLAGS 896\n#OLI_RESERVE 6.0000\n"
      "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n"
      "#END_OF_TEXT\n#OLI_YPOS 1 -0.5000\n"
      "#SHOWTABLE\n0 0 1\n EN 1996-1-1 (EC 6)\n0 0 -1 -1\n#END_OF_TEXT\n#OLI_YPOS 1 -0.5000\n"
      "#OLI_MARGINS 1 0.0000 0.0000\n"
      "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
      " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"
      "                                            im Grenzzustand der Tragfähigkeit für die\n"
      "              └╬\\M╬r = 1.50                     - ständige und vorübergehende Bemessungssituation\n"
      " 2.4.4        └╬\\M╬r = 1.00                     im Grenzzustand der Gebrauchstauglichkeit\n"
      "#END_OF_TEXT\n";
  EXPECT_EQ(Printed(Nad_Ec6_Print), expected);
}

TEST_F(BlockPrint, En1990BuildingTableAndRailwayRows) {
  std::string printed = Printed(Nad_Ec0_Print);
  // EN 1990 Table A1.2(B) and DIN EN 1990/NA: gamma_G 1.35/1.00, gamma_Q 1.50/0.
  const std::string first =
      "#OLI_FLAGS 896\n#OLI_RESERVE 6.0000\n"
      "#SHOWTABLE\n1 1 0\n Lastfaktoren (Hochbau) des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"
      "#OLI_YPOS 1 -0.5000\n#OLI_STORE_Y 4\n#OLI_MARGINS 1 0.0000 0.0000\n"
      "#SHOWTABLE\n0 1 1\n ╬HTeilsicherheitsfaktoren für Einwirkungen\n"
      "  der ständigen und vorübergehenden Bemessungssituation\n1 0 -1 -1 2\n 34 40\n" +
      std::string(" ") + Pad("Einwirkungsart", 33) + "  └╬\\Fsup╬r └╬\\Finf╬r\n" + " " + Pad("ständige Lasten", 33) +
      "  1.35  1.00\n" + " " + Pad("veränderliche Lasten", 33) + "  1.50  0.00\n" + " " +
      Pad("Flüssigkeitsdruck/Maschinenlasten", 33) + "  1.35  0.00\n" + " " + Pad("Zwang", 33) + "  1.00  0.00\n" + " " +
      Pad("Vorspannung", 33) + "  1.00  1.00\n" + "#END_OF_TEXT\n#OLI_RESTORE_Y 4\n#OLI_MARGINS 65537 9.5000 0.0000\n";
  // Only the start is compared as a block; the later tables are probed row by row. substr cuts at
  // the end of the text, so a printout that is too short fails here instead of throwing.
  EXPECT_EQ(printed.substr(0, first.size()), first);
  // EN 1990 Table A1.1, category A: psi0 0.7, psi1 0.5, psi2 0.3.
  EXPECT_NE(printed.find(" " + Pad("Wohn-, Büroräume", 30) + "   A, B     0.70  0.50  0.30  0.30\n"), std::string::npos);
  // psi1 of LM 71 is the factor a of the loaded tracks.
  EXPECT_NE(printed.find(" " + Pad("LM 71", 34) + "  0.80   a    0.00\n"), std::string::npos);
  // This name is too long for one line. The values stand beside its first half, and the second
  // line holds nothing but the padded rest of the name.
  EXPECT_NE(printed.find(" " + Pad("Horizontaler Erddruck infolge", 34) + "  0.80   a    0.00\n " +
                         Pad("Überschreitung der Verkehrslasten", 34) + "\n"),
            std::string::npos);
  // The note explains the letter a by the number of loaded tracks: 0.80 for one, 0.70 for two,
  // 0.60 for three or more. The search is exact to the byte, spelling and line breaks included.
  EXPECT_NE(printed.find(" ╬Ha ╬r 0.80 wenn nur 1 Gleis belastet wird\n    0.70 wenn 2 Gleise gleichzeitg belastet "
                         "werden\n    0.60 wenn 3 oder mehrere Gleise gleichzeitig\n    belastet werden\n#END_OF_TEXT\n"
                         "#OLI_MARGINS 1 0.0000 0.0000\n#OLI_RESET_MAX_MARGIN\n"),
            std::string::npos);
  // Bridge row 11 (construction) is not printed, row 12 (temperature) is.
  EXPECT_EQ(printed.find("\n " + Pad("Bauausführung", 37)), std::string::npos);
  // The width of the name column tells the tables apart: 33 in the building factors, 30 in the
  // building psi rows, 34 in the railway rows and 37 in these bridge rows.
  EXPECT_NE(printed.find(" " + Pad("Temperatur", 37) + "  1.50  0.00\n"), std::string::npos);
  // The combined printout prints the same.
  EXPECT_EQ(Printed(Nad_Print_Parameters_If_Used), printed);
}

// The rule words of the running program's description decide what each
// printout shows. EN 1999 is part index 9 (rule 0 sections, 1 fracture, 2
// connections); EN 1996 index 6 (rule 1 the special situations); EN 1990
// index 0 (rule 0 buildings, 1 bridges).
TEST_F(BlockPrint, RuleWordsOfTheProgram) {
  struct Case {
    const char* name;
    const char* description;
    void (*print)(FILE*);
    // Left empty, this compares two empty strings and so checks nothing.
    std::string starts;                  // the printout begins with it
    std::vector<std::string> shown, not_shown;
  };
  // The row after #NADS holds one word per part, counted from 0, and the digits of a word are its
  // rules from left to right. In the first case word 9 is "101": sections and connections are
  // shown, fracture is not, so "M2" must be missing. In "11" the second digit switches on the
  // special situations of EN 1996; a word "1" has no second digit and leaves them out.
  const Case cases[] = {
      {"EN 1999 without fracture", "#NADS -1\n 1 1 1 1 1 1 1 1 1 101\n", Nad_Ec9_Print, "",
       {"M0", "Anschlüsse", "Konstante"}, {"M2"}},
      {"EN 1996 with the special situations", "#NADS -1\n 1 1 1 1 1 1 11 1 1 1\n", Nad_Ec6_Print, "",
       {"- außergewöhnliche Bemessungssituation", "- Erdbeben-Bemessungssituation"}, {}},
      {"EN 1996 without them", "#NADS -1\n 1 1 1 1 1 1 1 1 1 1\n", Nad_Ec6_Print, "",
       {"- ständige und vorübergehende Bemessungssituation"},
       {"- außergewöhnliche Bemessungssituation", "- Erdbeben-Bemessungssituation"}},
      {"EN 1990 bridges only", "#NADS -1\n 01 1 1 1 1 1 1 1 1 1\n", Nad_Ec0_Print,
       "#OLI_FLAGS 896\n#OLI_RESERVE 6.0000\n#SHOWTABLE\n1 0 0\n Nationale Anhänge zu den Eurocodes\n0 0 -1 -1\n"
       "#END_OF_TEXT\n#SHOWTABLE\n1 1 0\n Lastfaktoren (Brückenbau) des nationalen Anhangs\n",
       {}, {"Hochbau"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset comes before the new description is written, so that nothing the previous case
    // left in the module decides this printout.
    Nad_Reset_Module_State();
    Program(c.description);
    const std::string printed = Printed(c.print);
    EXPECT_EQ(printed.substr(0, c.starts.size()), c.starts);
    // The text searched for is added to the message, because a case may look for several and the
    // trace names only the case.
    for (const std::string& t : c.shown) EXPECT_NE(printed.find(t), std::string::npos) << t;
    for (const std::string& t : c.not_shown) EXPECT_EQ(printed.find(t), std::string::npos) << t;
  }
  // Neither rule of EN 1990: nothing at all.
  Nad_Reset_Module_State();
  // Word 0 is now "00", so buildings and bridges are both off. The headings have to go as well,
  // not just the tables.
  Program("#NADS -1\n 00 1 1 1 1 1 1 1 1 1\n");
  EXPECT_EQ(Printed(Nad_Ec0_Print), "");
}

}  // namespace
