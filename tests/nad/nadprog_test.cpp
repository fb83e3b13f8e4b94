/*
 * Checks how a program's version text is read, how program descriptions in the folders below EXEC
 * become a registry, and how that registry decides which rules a printout shows. The registry
 * tests write APPnnnn.DEF files, set the running program's number, and then scan, either directly
 * or through the first rule query. Rule queries answer from the running program's entry and fall
 * back to showing every rule without one. The last tests count rules through a replaceable
 * predicate, which is global state and has to be put back.
 */
#include "nad/nadprog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/ulmo.h"
#include "nad_fixture.h"

namespace {

using nadtest::Write_File;

class ProgramVersion : public nadtest::Folders {};

// The two characters after '<' replace the "20" of V5.20, so "<31" gives V5.31. The first line "X"
// has no room for a patch and comes back unchanged.
TEST_F(ProgramVersion, FirstLineWithTheLastPatchOfTheLaterLines) {
  struct Case {
    const char* file;
    const char* expected;
  } cases[] = {
      {"7V-OR3 Version V5.20\n", "7V-OR3 Version V5.20"},
      {"7V-OR3 Version V5.20\n<31\n", "7V-OR3 Version V5.31"},
      // Every '<' patches; the last one wins.
      {"7V-OR3 Version V5.20\nBuild <12 then <34\n<56\n", "7V-OR3 Version V5.56"},
      {"7V-OR3 Version V5.20\r\n<31\r\n", "7V-OR3 Version V5.31"},
      // No line end on the only line: nothing of the text is lost.
      {"7V-OR3 Version V5.20", "7V-OR3 Version V5.20"},
      // A '<' without two characters after it patches nothing.
      {"7V-OR3 Version V5.20\n<3\n", "7V-OR3 Version V5.20"},
      {"X\n<31\n", "X"},
  };
  for (const Case& c : cases) {
    Write_File(exec_ + "/7V-OR301/VERSION", c.file);
    const char* text = Read_Program_Version("7V-OR301");
    ASSERT_NE(text, nullptr) << c.file;
    EXPECT_STREQ(text, c.expected) << c.file;
  }
}

TEST_F(ProgramVersion, LongFirstLineIsCutAndItsRestIsNoPatchLine) {
  std::string first(300, 'A');
  // The line has 303 characters and 255 are kept. The 48 left over contain "<99", which would
  // count as a patch if the remainder were read as a new line.
  first += "<99";
  Write_File(exec_ + "/P/VERSION", first + "\n");
  const char* text = Read_Program_Version("P");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(text), std::string(255, 'A'));
}

TEST_F(ProgramVersion, NullWithoutExecFileOrText) {
  EXPECT_EQ(Read_Program_Version("missing"), nullptr);
  Write_File(exec_ + "/Empty/VERSION", "");
  EXPECT_EQ(Read_Program_Version("Empty"), nullptr);
  Write_File(exec_ + "/P/VERSION", "V1.00\n");
  // The file for P exists by now, so the null result can come only from the unset EXEC.
  unsetenv("EXEC");
  EXPECT_EQ(Read_Program_Version("P"), nullptr);
}

}  // namespace

namespace {

class Registry : public nadtest::Folders {
 protected:
  void Description(const std::string& folder, const std::string& file, const std::string& text) {
    Write_File(exec_ + "/" + folder + "/" + file, text);
  }
  // Call this before the scan, which matches the number set here against the application numbers
  // of the descriptions.
  void Run_As(int application_number) {
    setenv("JOINTCALC_APP", std::to_string(application_number).c_str(), 1);
    Platform_Reset();
    Platform_Log_Mute(1);
  }
};

TEST_F(Registry, RuleWordsChooseTheShownRules) {
  Description("7V-OR301", "APP0153.DEF",
              "#NAME «Anschluss»\n#SERVICE «Stahlbau»\n#NADS -1\n 0 1 1111111111111111 1011 0 1 1 0 0 11\n");
  Run_As(153);
  Nad_Scan_Programs();
  ASSERT_EQ(Nad_Program_Count(), 1);
  EXPECT_EQ(Nad_Application_Number(), 153);
  EXPECT_EQ(g_nad_show_all_rules, 0);
  EXPECT_EQ(Nad_Rule_Strings_Given(), 1);
  // EN 1993 (part index 3): "1011" shows rules 0, 2 and 3 and nothing beyond.
  const int expected[] = {1, 0, 1, 1, 0, 0};
  for (int rule = 0; rule < 6; ++rule) EXPECT_EQ(Nad_Rule_Shown(3, rule), expected[rule]) << rule;
  // A one-character word other than "1" is no selection: every rule shows.
  EXPECT_EQ(Nad_Rule_Shown(0, 5), 1);
  // "1" selects the first rule only.
  EXPECT_EQ(Nad_Rule_Shown(1, 0), 1);
  EXPECT_EQ(Nad_Rule_Shown(1, 1), 0);
  // The description has ten words, for parts 0 to 9. Part 12 has none, so its rules are shown.
  EXPECT_EQ(Nad_Rule_Shown(12, 0), 1);
  const NadProgramEntry* e = Nad_Program_Entry(0);
  EXPECT_STREQ(e->name, "ANSCHLUSS");
  EXPECT_STREQ(e->service, "Stahlbau");
  EXPECT_EQ(e->application_number, 153);
  EXPECT_EQ(e->has_rule_strings, 1);
  // Bits of the parts whose word was given: 1, 2, 3, 5, 6, 9.
  EXPECT_EQ(e->parts, 0x26E);
}

TEST_F(Registry, DescriptionKeysAndTheirFallbacks) {
  Description("Alpha", "APP0161.DEF", "#NADS 8\n");
  Description("Beta", "APP0170.DEF", "#NADS 0\n#NAME «Ohne»\n");
  Description("Gamma", "APP0171.DEF", "#SERVICE «Dienst»\n#GROUP 2\n «Gruppe»\n#NAME\n «Mit Namen»\n#NADS 4\n");
  Description("Delta", "APPX.DEF", "#NADS 4\n");
  Description("Delta", "NOTES.TXT", "#NADS 4\n");
  Run_As(999);
  Nad_Scan_Programs();
  // Beta drops out because its #NADS value is 0, and both Delta files because their names lack the
  // APP number pattern.
  ASSERT_EQ(Nad_Program_Count(), 2);
  const NadProgramEntry* alpha = Nad_Program_Entry(0);
  // Without #NAME the folder name serves, in upper case like a given name.
  EXPECT_STREQ(alpha->name, "ALPHA");
  EXPECT_STREQ(alpha->service, "Bauteil");
  EXPECT_EQ(alpha->parts, 8);
  EXPECT_EQ(alpha->has_rule_strings, 0);
  const NadProgramEntry* gamma = Nad_Program_Entry(1);
  EXPECT_STREQ(gamma->name, "MIT NAMEN");
  EXPECT_STREQ(gamma->service, "Gruppe");
  EXPECT_EQ(gamma->application_number, 171);
  // The running program has no entry: printouts show every rule.
  EXPECT_EQ(Nad_Application_Number(), 0);
  EXPECT_EQ(g_nad_show_all_rules, 1);
  EXPECT_EQ(Nad_Rule_Shown(3, 7), 1);
  // Without an entry this reports 1 although no words were read.
  EXPECT_EQ(Nad_Rule_Strings_Given(), 1);
}

TEST_F(Registry, ProgramWithoutRuleWordsShowsAllRules) {
  Description("7V-OR301", "APP0153.DEF", "#NADS 8\n");
  Run_As(153);
  Nad_Scan_Programs();
  EXPECT_EQ(Nad_Application_Number(), 153);
  // Here the program has an entry, so the missing words are reported as 0, unlike the case without
  // an entry.
  EXPECT_EQ(Nad_Rule_Strings_Given(), 0);
  EXPECT_EQ(Nad_Rule_Shown(3, 2), 1);
}

TEST_F(Registry, ScanWaitsForExecAndRunsOnce) {
  unsetenv("EXEC");
  // A scan without EXEC does not count as done, so the next call still reads the folders. After
  // that one succeeds, the later description Q is ignored.
  Nad_Scan_Programs();
  EXPECT_EQ(Nad_Program_Count(), 0);
  setenv("EXEC", exec_.c_str(), 1);
  Description("P", "APP0153.DEF", "#NADS 1\n");
  Nad_Scan_Programs();
  EXPECT_EQ(Nad_Program_Count(), 1);
  Description("Q", "APP0154.DEF", "#NADS 1\n");
  Nad_Scan_Programs();
  EXPECT_EQ(Nad_Program_Count(), 1);
}

// The annex's values need no registry: the program folders are listed when
// the rules are first asked for, so a description written in between counts.
TEST_F(Registry, AnnexValuesLeaveTheScanToTheFirstRuleAsked) {
  Install_Shipped_Sets();
  Run_As(153);
  ASSERT_NE(Nad_Ec3_Parameters(), nullptr);
  EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
  Description("7V-OR301", "APP0153.DEF", "#NADS -1\n 0 0 0 1011 0 0 0 0 0 0\n");
  // Character 1 of "1011" is 0. Had the parameter call above already scanned, the entry would be
  // missing and this rule would show.
  EXPECT_EQ(Nad_Rule_Shown(3, 1), 0);
  EXPECT_EQ(Nad_Application_Number(), 153);
  EXPECT_EQ(Nad_Program_Count(), 1);
}

TEST_F(Registry, TheScanStopsAtItsTableSize) {
  char name[32];
  // The number of files must stay above NAD_PROGRAM_TABLE_SIZE, or the limit is not reached.
  for (int n = 1; n <= 305; ++n) {
    std::snprintf(name, sizeof name, "APP%04d.DEF", n);
    Description("Viele", name, "#NADS 1\n");
  }
  Nad_Scan_Programs();
  EXPECT_EQ(Nad_Program_Count(), NAD_PROGRAM_TABLE_SIZE);
}

TEST(RuleCounters, EveryRuleOfThePartsThisProgramUses) {
  EXPECT_EQ(Nad_Rule_Count_Ec2(), 16);
  EXPECT_EQ(Nad_Rule_Count_Ec3(), 4);
  EXPECT_EQ(Nad_Rule_Count_Ec5(), 4);
  EXPECT_EQ(Nad_Rule_Count_Ec6(), 0);
  EXPECT_EQ(Nad_Rule_Count_Ec9(), 2);
}

int s_asked = 0;
int No_Rule_Used(void) {
  ++s_asked;
  return 0;
}

TEST(RuleCounters, AskTheInstalledPredicateRuleByRule) {
  s_asked = 0;
  Nad_Set_Rule_Predicate(&No_Rule_Used);
  EXPECT_EQ(Nad_Rule_Count_Ec2(), 0);
  // A refused rule is still asked about: 16 calls for EC2, then 4 more for EC3 make 20.
  EXPECT_EQ(s_asked, 16);
  EXPECT_EQ(Nad_Rule_Count_Ec3(), 0);
  EXPECT_EQ(s_asked, 20);
  // Null restores counting without a predicate, so the counter stays at 20. Leaving No_Rule_Used
  // installed would turn later counts to 0.
  Nad_Set_Rule_Predicate(nullptr);
  EXPECT_EQ(Nad_Rule_Count_Ec3(), 4);
  EXPECT_EQ(s_asked, 20);
}

}  // namespace
