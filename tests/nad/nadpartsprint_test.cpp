// Printouts of the EN 1995 and the EN 1992 parameters of the set in force,
// their switches by program, and the combined printout of the parts used.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "nad/nad.h"
#include "nad/nadec2print.h"
#include "nad/nadec5print.h"
#include "nad/nadprog.h"
#include "nad_fixture.h"

namespace {

using nadtest::Write_File;
using nadtest::Written;

class PartsPrint : public nadtest::Programs {
 protected:
  template <class Print>
  static std::string Printed(Print print) {
    return Written([&](FILE* f) { print(f); });
  }
  static std::string Ec5() {
    return Printed([](FILE* f) { Nad_Ec5_Print(f); });
  }
};

std::string Golden(const char* name) { return nadtest::Read_File(std::string(JC_TEST_DIR) + "/golden/" + name); }

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Every rule shown (no registry entry). The figures of the golden texts were
// checked by hand: EN 1995-1-1 Table 3.1 (k_mod of solid timber, "ständig"
// 0.60 0.60 0.50), Table 3.2 (k_def 0.60 0.80 2.00), Table 7.2 (l/300, l/150
// ...), (6.15) k_shape = 1 + 0.15 h/b <= 2.0, Table 2.3 (LVL 1.20, nail plates
// 1.25; glulam 1.30 is the block's German default, EN recommends 1.25).
TEST_F(PartsPrint, En1995OfTheStandardSetAndOfDeutschland) {
  Nad_Activate_Set("EC-Standardparameter");
  const std::string standard = Ec5();
  EXPECT_EQ(standard, Golden("ec5_standard.oli"));
  // Group 0: the crack factor after the tables and again after the chapter
  // table, the fixed values with a leading blank there.
  EXPECT_EQ(Count(standard, "Rissfaktor k╬\\cr╬r"), 2u);
  EXPECT_NE(standard.find("0 0 -1 -1 0\nk╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"), std::string::npos);
  EXPECT_NE(standard.find("0 0 -1 -1 0\n k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"), std::string::npos);
  EXPECT_NE(standard.find(" ständig    0.60  0.60  0.50\n"), std::string::npos);

  Nad_Activate_Set("Deutschland");
  const std::string germany = Ec5();
  EXPECT_EQ(germany, Golden("ec5_deutschland.oli"));
  // A national set: its rule in the first place, the chapter table without
  // a second block.
  EXPECT_EQ(Count(germany, "Rissfaktor k╬\\cr╬r"), 1u);
  EXPECT_NE(germany.find("Stahl in Verbindungen"), std::string::npos);
}

// EN 1992-1-1 with the recommended values: C_Rd,c = 0.18/gamma_c (6.2.2(1)),
// nu_min = 0.035 k^3/2 f_ck^1/2 (6.3N), stored as 0.0525/gamma_c, equal for
// gamma_c 1.5; theta_0 = 1/200 of 5.2(5); k1 ... k6 0.44, 1.25, 0.54, 1.25,
// 0.7, 0.8 (5.5(4)); K 1.0, 1.3, 1.5, 1.2, 0.4 (Table 7.4N); rho_w,min
// 0.08 f_ck^1/2 / f_yk (9.5N); EN 1992-2 7.2: k1 0.6, k2 0.45, k3 0.8, k4 1.0
// (k5 0.65 is the block's value, EN recommends 0.75).
TEST_F(PartsPrint, En1992AllThreeTables) {
  Nad_Activate_Set("EC-Standardparameter");
  const std::string printed = Printed(Nad_Ec2_Print);
  EXPECT_EQ(printed, Golden("ec2_standard.oli"));
  const NadEc2Block* b = Nad_Ec2_Parameters();
  EXPECT_NEAR(b->v_min / b->gamma_c[0], 0.035, 1e-12);
  EXPECT_NE(printed.find("              Ã╬\\min╬r = 0.0525/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n"), std::string::npos);
  EXPECT_NE(printed.find(" 6.2.2(1)     C╬\\Rd,c╬r =  0.18 / └╬\\c╬r"), std::string::npos);
  EXPECT_NE(printed.find(" 5.2(5)       ░╬\\0╬r = 1/200  "), std::string::npos);
  EXPECT_EQ(printed.find("5.2(6)"), std::string::npos);
  // The layout records in their order.
  std::vector<std::string> records;
  for (size_t at = printed.find("#OLI_"); at != std::string::npos; at = printed.find("#OLI_", at + 1))
    records.push_back(printed.substr(at, printed.find('\n', at) - at));
  const std::vector<std::string> expected = {
      "#OLI_FLAGS 896",      "#OLI_RESERVE 6.0000",         "#OLI_YPOS 1 -0.5000",          "#OLI_YPOS 1 -0.5000",
      "#OLI_RESERVE 4.0000", "#OLI_YPOS 1 -0.5000",         "#OLI_MARGINS 1 0.0000 0.0000", "#OLI_RESERVE 4.0000",
      "#OLI_YPOS 1 -0.5000", "#OLI_MARGINS 1 0.0000 0.0000"};
  EXPECT_EQ(records, expected);
  EXPECT_EQ(Printed([](FILE*) { Nad_Ec2_Print(nullptr); }), "");
}

TEST_F(PartsPrint, En1995LayoutRecords) {
  const std::string printed = Ec5();
  std::vector<std::string> records;
  for (size_t at = printed.find("#OLI_"); at != std::string::npos; at = printed.find("#OLI_", at + 1))
    records.push_back(printed.substr(at, printed.find('\n', at) - at));
  const std::vector<std::string> expected = {"#OLI_FLAGS 896",
                                             "#OLI_MARGINS 1 0.0000 0.0000",
                                             "#OLI_RESERVE 6.0000",
                                             "#OLI_YPOS 1 -0.5000",
                                             "#OLI_STORE_Y 4",
                                             "#OLI_RESTORE_Y 4",
                                             "#OLI_MARGINS 1 11.0000 0.0000",
                                             "#OLI_MARGINS 1 0.0000 0.0000",
                                             "#OLI_YPOS 1 -6.2000"};
  EXPECT_EQ(records, expected);
  EXPECT_EQ(Nad_Ec5_Print(nullptr), 0);
}

TEST_F(PartsPrint, En1995Switches) {
  struct Case {
    int number;
    const char* on;  // switches 0 ... 8
  };
  for (const Case& c : {Case{73, "000000010"}, Case{76, "000000010"}, Case{220, "111111100"}, Case{242, "111111101"},
                        Case{999, "111111111"}}) {
    Next_Program();
    Program(c.number, "#NADS 8\n");
    Nad_Ec5_Rule_Flags();
    for (int k = 0; k < NAD_EC5_RULE_SWITCHES; ++k)
      EXPECT_EQ(Nad_Ec5_Rule_Switch(k), c.on[k] - '0') << c.number << " switch " << k;
  }
  // 242: every table but the chapter table.
  Next_Program();
  Program(242, "#NADS 8\n");
  std::string printed;
  int result = 0;
  printed = Written([&](FILE* f) { result = Nad_Ec5_Print(f); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(printed.find("Kapitel"), std::string::npos);
  EXPECT_NE(printed.find("Modifikationsbeiwerte"), std::string::npos);
  // A rule word: switch k is the word's character k.
  Next_Program();
  Program(153, "#NADS -1\n 1 1 1 1 1 101000001 1 1 1 1\n");
  Nad_Ec5_Rule_Flags();
  for (int k = 0; k < NAD_EC5_RULE_SWITCHES; ++k) EXPECT_EQ(Nad_Ec5_Rule_Switch(k), "101000001"[k] - '0') << k;
}

TEST_F(PartsPrint, En1995EdgeCases) {
  // Switch 7 off: no chapter table.
  Program(153, "#NADS -1\n 1 1 1 1 1 111111101 1 1 1 1\n");
  EXPECT_EQ(Ec5().find("Kapitel"), std::string::npos);
  // A national set with the crack factor hidden: the four national lines
  // after the chapter table.
  Next_Program();
  Program(153, "#NADS -1\n 1 1 1 1 1 111110111 1 1 1 1\n");
  Nad_Activate_Set("Deutschland");
  std::string printed = Ec5();
  size_t chapter = printed.find("Kapitel");
  ASSERT_NE(chapter, std::string::npos);
  EXPECT_GT(printed.find(" k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n"), chapter);
  // crack_rule 1: the fixed texts whatever the fields hold.
  Next_Program();
  Nad_Activate_Set("EC-Standardparameter");
  NadEc5Block* b = Nad_Ec5_Parameters();
  b->crack_rule = 1;
  b->k_cr_timber = 0.33;
  b->k_cr_other = 0.44;
  printed = Ec5();
  EXPECT_NE(printed.find("k╬\\cr╬r = 0.67   für Voll"), std::string::npos);
  EXPECT_NE(printed.find("k╬\\cr╬r = 1.00   sonst"), std::string::npos);
  EXPECT_EQ(printed.find("0.33"), std::string::npos);
  EXPECT_EQ(printed.find("0.44"), std::string::npos);
}

TEST_F(PartsPrint, En1992EdgeCases) {
  // An unlisted program without rule words: the 2.4.2.4 rows and 3.1.6(1)P.
  Program(999, "#NADS 8\n");
  std::string printed = Printed(Nad_Ec2_Print);
  EXPECT_NE(printed.find(" 2.4.2.4(1)"), std::string::npos);
  EXPECT_NE(printed.find(" 3.1.6(1)P"), std::string::npos);
  for (const char* absent : {" 3.1.6(2)P", " 6.2.2", " 9.", "EN 1992-1-2", "EN 1992-2 "})
    EXPECT_EQ(printed.find(absent), std::string::npos) << absent;

  // A national group with mode 2, every rule shown.
  std::remove((exec_ + "/7V-OR301/APP0999.DEF").c_str());
  Next_Program();
  Nad_Activate_Set("Deutschland");
  NadEc2Block* b = Nad_Ec2_Parameters();
  ASSERT_NE(b->group, 0);
  b->lambda_lim_mode = b->as_min_beam_mode = b->rho_w_min_mode = b->as_vmin_wall_mode = 2;
  b->as_min_column_floor = 0.0001;
  b->ec2_as_min_column_floor = 0.0001;
  printed = Printed(Nad_Ec2_Print);
  for (const char* row :
       {" 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE", " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE", " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE",
        " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE", " 12.6.3(2)    k╬\\p╬r s. NA-DE"})
    EXPECT_NE(printed.find(row), std::string::npos) << row;
  // A floor of 0.0001 prints no lower limit.
  EXPECT_EQ(printed.find("‗ 0.000"), std::string::npos);
  // Mode 1: the values, except 12.6.3(2) under a national group.
  b->lambda_lim_mode = b->as_min_beam_mode = b->rho_w_min_mode = b->as_vmin_wall_mode = 1;
  printed = Printed(Nad_Ec2_Print);
  EXPECT_EQ(Count(printed, "s. NA-DE"), 1u);
  EXPECT_NE(printed.find(" 12.6.3(2)    k╬\\p╬r s. NA-DE"), std::string::npos);
}

// Set names are data: a name holding conversions prints as it stands.
TEST_F(PartsPrint, NamesWithConversionsPrintLiterally) {
  Write_File(dram_ + "/NADS/1.NAD", nadtest::Read_File(data_ + "/NAD/Standard.NAD"));
  std::string file = nadtest::Read_File(dram_ + "/NADS/1.NAD");
  size_t open = file.find("\xAE"), close = file.find("\xAF");
  ASSERT_NE(open, std::string::npos);
  file.replace(open + 1, close - open - 1, "%s%n");
  Write_File(dram_ + "/NADS/1.NAD", file);
  Nad_Reset_Module_State();
  Nad_Activate_Set("%s%n");
  ASSERT_STREQ(Nad_Active_Name(), "%s%n");
  EXPECT_NE(Ec5().find(" %s%n\n"), std::string::npos);
  EXPECT_NE(Printed(Nad_Ec2_Print).find(", NA %s%n\n"), std::string::npos);
}

TEST_F(PartsPrint, UsedPartsPrintEveryPartWithRules) {
  const std::string printed = Printed(Nad_Print_Used_Parts);
  size_t ec2 = printed.find("EN 1992-1-1"), ec3 = printed.find("EN 1993-1-1"), ec5 = printed.find("DIN EN 1995-1-1"),
         ec9 = printed.find("EN 1999-1-1");
  EXPECT_NE(ec2, std::string::npos);
  EXPECT_LT(ec2, ec3);
  EXPECT_LT(ec3, ec5);
  EXPECT_LT(ec5, ec9);
  // EN 1996 counts no rule of this program.
  EXPECT_EQ(printed.find("EN 1996"), std::string::npos);
}

// The display options' choice of a program.
TEST_F(PartsPrint, ProgramSelection) {
  Program(153, "#NADS 8\n");
  Write_File(exec_ + "/OTHER/APP0242.DEF", "#NADS 4\n#NAME \xAEOther\xAF\n");
  Nad_Scan_Programs();
  ASSERT_EQ(Nad_Program_Count(), 2);
  int other = Nad_Program_Entry(0)->application_number == 242 ? 0 : 1;
  Nad_Set_Program_Selection(1, other);
  EXPECT_EQ(Nad_Application_Number(), 242);
  EXPECT_EQ(Nad_Parts_Mask(), 4);
  EXPECT_EQ(g_nad_show_all_rules, 0);
  Nad_Set_Program_Selection(0, other);
  EXPECT_EQ(Nad_Application_Number(), 0);
  EXPECT_EQ(Nad_Parts_Mask(), 623);
  EXPECT_EQ(g_nad_show_all_rules, 1);
  Nad_Set_Program_Selection(1, 7);  // no such program
  EXPECT_EQ(Nad_Optimise_Rules(), 0);
}

// The screen program registers its sheets; without them the warning is a
// report and the selection changes nothing.
int g_warned = 0;
std::string g_warned_names;
int Fake_Warning(const char* requested, const char* active) {
  ++g_warned;
  g_warned_names = std::string(requested) + "|" + active;
  return 7;
}
int Fake_Selection(void) { return 5; }

TEST_F(PartsPrint, SheetsOnlyWhenRegisteredAndNeverInBatchRuns) {
  g_warned = 0;  // a repeated run counts afresh
  g_warned_names.clear();
  EXPECT_EQ(Nad_Selection_Dialog(), 0);
  EXPECT_EQ(Nad_Activate_Set("Gibt es nicht"), 0);
  EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
  Nad_Register_Sheets(Fake_Warning, Fake_Selection);
  EXPECT_EQ(Nad_Selection_Dialog(), 5);
  EXPECT_EQ(Nad_Activate_Set("Gibt es nicht"), 7);
  EXPECT_EQ(g_warned_names, "Gibt es nicht|Deutschland");
  EXPECT_EQ(Nad_Activate_Set("Deutschland"), 0);
  EXPECT_EQ(g_warned, 1) << "a set that is found warns of nothing";
  g_batch_mode = 1;
  EXPECT_EQ(Nad_Activate_Set("Gibt es nicht"), 0);
  EXPECT_EQ(g_warned, 1);
  EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
  Nad_Register_Sheets(nullptr, nullptr);
}

}  // namespace
