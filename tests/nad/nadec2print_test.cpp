// The EN 1992-1-1 table of the selected national-annex parameters: the rows
// each program selects, byte for byte where the values are the German
// annex's.

#include "nad/nadec2print.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "nad/nad.h"
#include "nad/nadnorm.h"
#include "nad_fixture.h"

namespace {

using nadtest::Write_File;
using nadtest::Written;

class Ec2Print : public nadtest::Programs {
 protected:
  static std::string Printed() { return Written([](FILE* f) { Nad_Ec2_Print_Parameters(f); }); }
};

// A registered program without rule words whose number the table does not
// list: the partial factors and alpha_cc only. DIN EN 1992-1-1/NA: gamma_c
// 1.50, gamma_s 1.15 (2.4.2.4(1)), 1.00 both at the serviceability limit
// state, alpha_cc 0.85 (3.1.6(1)P).
TEST_F(Ec2Print, ProgramWithoutRuleWords) {
  Program(153, "#NADS 8\n");
  const std::string expected =
      "#SHOWTABLE\n0 0 1\n " + std::string(Nad_Standard_Name(4, 0, 0)) +
      ", NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n#OLI_YPOS 1 -0.5000\n"
      "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
      " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"
      "              └╬\\c╬r = 1.50   └╬\\s╬r = 1.15         ständige und vorübergehende Bemessungssituation\n"
      " 2.4.2.4(2)   └╬\\c╬r = 1.00   └╬\\s╬r = 1.00         Grenzzustand der Gebrauchstauglichkeit\n"
      " 3.1.6(1)P    Ó╬\\cc╬r = 0.85                    Abminderungsbeiwert für die Betondruckfestigkeit\n"
      "#END_OF_TEXT\n";
  EXPECT_EQ(Printed(), expected);
  EXPECT_EQ(Written([](FILE*) { Nad_Ec2_Print_Parameters(nullptr); }), "");
}

TEST_F(Ec2Print, EveryRuleShownPrintsEveryRow) {
  // No registry entry for the program: every rule is shown.
  Program(153, "");
  std::remove((exec_ + "/7V-OR301/APP0153.DEF").c_str());
  const std::string printed = Printed();
  for (int k = 0; k < NAD_EC2_ROW_SWITCHES; ++k) EXPECT_EQ(Nad_Ec2_Row_Switch(k), 1) << k;
  for (const char* clause : {" 2.4.2.4(1)", "Bemessungssituation für Ermüdung", " 3.1.6(2)P", " 4.4.1.2(5)",
                             " 4.4.1.3(1)P", " 5.2(5)", " 5.5(4)", " 5.8.3.1(1)", " 5.8.6(3)", " 6.2.2(1)",
                             " 6.2.2(6)", " 6.3.2(4)", " 6.2.3(2)", " 6.2.4(4)", " 6.2.5(1)", " 6.8.4(1)",
                             " 6.8.7(1)", " 7.3.4(3)", " 7.4.2(2)", " 8.2(2)", " 9.2.1.1(1)", " 9.2.1.2(1)",
                             " 9.2.1.4(1)", " 9.2.2(5)", " 9.5.2(2)", " 9.6.2(1)", " 11.3.5(1)", " 11.6.1(1)",
                             " 11.6.2(1)", " 12.3.1(1)", " 12.6.3(2)", "Kragträger"})
    EXPECT_NE(printed.find(clause), std::string::npos) << clause;
  EXPECT_EQ(printed.find('%'), std::string::npos) << "every format filled";
}

// Rule words whose positions 30 and 31 are both off: the bridge programs
// get the EN 1992-2 table, every other the EN 1992-1-1 rows of buildings.
TEST_F(Ec2Print, RuleWordsWithoutBuildingsOrBridges) {
  const std::string word = "1" + std::string(32, '0');
  const std::string description = "#NADS -1\n 1 1 " + word + " 1 1 1 1 1 1 1\n";
  struct Case {
    int number, buildings, bridges;
  };
  for (const Case& c : {Case{114, 0, 1}, Case{115, 0, 1}, Case{153, 1, 0}}) {
    Next_Program();
    Program(c.number, description);
    Nad_Ec2_Rule_Flags();
    EXPECT_EQ(Nad_Ec2_Row_Switch(0), 1) << c.number;
    EXPECT_EQ(Nad_Ec2_Row_Switch(2), 0) << c.number;
    EXPECT_EQ(Nad_Ec2_Row_Switch(30), c.buildings) << c.number;
    EXPECT_EQ(Nad_Ec2_Row_Switch(31), c.bridges) << c.number;
  }
  EXPECT_EQ(Nad_Ec2_Row_Switch(-1), 0);
  EXPECT_EQ(Nad_Ec2_Row_Switch(33), 0);
}

TEST_F(Ec2Print, ApplicationNumbersWithoutRuleWords) {
  struct Case {
    int number;
    std::vector<int> on, off;
  };
  const Case cases[] = {
      {58, {0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30}, {1, 31}},
      {114, {0, 1, 2, 3, 10, 31}, {30, 4}},
      {94, {0, 1, 2, 3, 4, 8, 18, 25, 26, 30}, {10, 31}},
      {32, {0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30}, {5, 8, 9, 11, 25, 28, 31, 32}},
      {114, {11, 17, 18, 21, 24}, {25}},
      {242, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30}, {5, 6, 27, 31}},
      {999, {0, 2, 30}, {1, 3, 4, 10, 27, 31}},
  };
  for (const Case& c : cases) {
    Next_Program();
    Program(c.number, "#NADS 8\n");
    Nad_Ec2_Rule_Flags();
    for (int k : c.on) EXPECT_EQ(Nad_Ec2_Row_Switch(k), 1) << c.number << " " << k;
    for (int k : c.off) EXPECT_EQ(Nad_Ec2_Row_Switch(k), 0) << c.number << " " << k;
  }
}

}  // namespace
