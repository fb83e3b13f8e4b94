// Partial factors of a national-annex set that are no usable numbers: the
// section counts as damaged and the recommended value stands in; factors
// outside 1.0 … 2.0 are used as read and reported.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "nad/nad.h"
#include "nad/nadec3.h"
#include "nad_fixture.h"
#include "../quiet_log.h"

namespace {

using nadtest::Stream_With;
using nadtest::Write_File;

// A set file whose EN 1993-1-1 factors and gamma_M7 are the given words.
std::string Set_Text(const std::string& name, const std::string& m0, const std::string& m1, const std::string& m2,
                     const std::string& m7) {
  return "NAD/Version 1\n\n 7 «" + name + "» 1\n\n\n#EC3\n EC3-1 Parameter\n 5 " + m0 + " " + m1 + " " + m2 +
         " 1 1 1.25 0 1\n 0.4 0.75 0 1 1 1\n 1 2 3 4 5 6 7 8 9 10\n EC3-8 Parameter\n 5 1.25 1 1 1 " + m7 +
         " 1.1\n 3 1.2\n 1 1.15 1.15 1.35\n 1 1.1\n";
}

class Factors : public nadtest::Folders {
 protected:
  void Activate(const std::string& text) {
    Write_File(dram_ + "/NADS/1.NAD", text);
    Nad_Activate_Set("Satz");
  }
};

struct BadCase {
  const char* what;
  const char* m0;
  const char* m1;
  const char* m2;
  int replaced;
};

TEST_F(Factors, AFactorThatIsNoNumberAboveZeroDamagesTheSectionAndTakesTheRecommendedValue) {
  // The fuzzing case: gamma_M0 = 0, gamma_M1 = -1.1, gamma_M2 = nan loaded as
  // an undamaged set; a design strength f_y / gamma_M0 would be infinite.
  const BadCase cases[] = {
      {"zero, negative, nan", "0", "-1.1", "nan", 3},
      {"infinite", "inf", "1.0", "1.25", 1},
      {"beyond double", "1e400", "1.0", "1.25", 1},
      {"negative zero", "-0", "1.0", "1.25", 1},
  };
  for (const BadCase& c : cases) {
    Platform_Log_Clear();
    Activate(Set_Text("Satz", c.m0, c.m1, c.m2, "1.1"));
    const NadEc3Block* ec3 = Nad_Ec3_Parameters();
    // Recommended values, EN 1993-1-1 6.1(1) Note 2B: 1.00, 1.00, 1.25.
    EXPECT_DOUBLE_EQ(ec3->part1.gamma_M0, 1.0) << c.what;
    EXPECT_DOUBLE_EQ(ec3->part1.gamma_M1, 1.0) << c.what;
    EXPECT_DOUBLE_EQ(ec3->part1.gamma_M2, 1.25) << c.what;
    EXPECT_TRUE(std::isfinite(235.0 / ec3->part1.gamma_M0)) << c.what;
    // The rest of the section is still read.
    EXPECT_DOUBLE_EQ(ec3->part8.gamma_M3, 1.25) << c.what;
    EXPECT_DOUBLE_EQ(ec3->part8.gamma_Mu, 1.1) << c.what;
    EXPECT_NE(Nad_Active_Set()->damaged & (1 << 3), 0) << c.what;
    EXPECT_STREQ(Nad_Active_Display_Name(), "Satz (benutzerdefiniert) (beschädigt)") << c.what;
    EXPECT_EQ(Log_Lines_With("«Satz» ist beschädigt"), 1) << c.what;
    EXPECT_EQ(Log_Lines_With("ist kein Teilsicherheitsbeiwert"), c.replaced) << c.what;
  }
}

TEST_F(Factors, FactorsOutsideTheUsualRangeAreUsedAndReported) {
  Activate(Set_Text("Satz", "0.9", "1.1", "2.5", "1.1"));
  const NadEc3Block* ec3 = Nad_Ec3_Parameters();
  EXPECT_DOUBLE_EQ(ec3->part1.gamma_M0, 0.9);
  EXPECT_DOUBLE_EQ(ec3->part1.gamma_M2, 2.5);
  EXPECT_EQ(Nad_Active_Set()->damaged, 0);
  EXPECT_STREQ(Nad_Active_Display_Name(), "Satz (benutzerdefiniert)");
  EXPECT_EQ(Log_Lines_With("auffällige Teilsicherheitsbeiwerte"), 1);
  EXPECT_EQ(Log_Lines_With("gamma_M0 = 0.9 liegt außerhalb von 1.0 bis 2.0"), 1);
  EXPECT_EQ(Log_Lines_With("gamma_M2 = 2.5 liegt außerhalb"), 1);
  EXPECT_EQ(Log_Lines_With("gamma_M1"), 0);

  // The limits themselves are usual; so is a set without remarks.
  Platform_Log_Clear();
  Activate(Set_Text("Satz", "1.0", "1.1", "2.0", "1.1"));
  EXPECT_EQ(Log_Lines_With("Teilsicherheitsbeiwert"), 0);
  EXPECT_EQ(Nad_Active_Set()->damaged, 0);
}

TEST_F(Factors, InBatchModeTheRemarksGoToTheErrorOutput) {
  g_batch_mode = 1;
  ProgramStreams streams;
  testing::internal::CaptureStderr();
  Activate(Set_Text("Satz", "1.0", "1.1", "1.25", "0"));
  std::string log = testing::internal::GetCapturedStderr();
  const char8_t* told = u8"NAD: gamma_M7 = 0 ist kein Teilsicherheitsbeiwert; es gilt 1.10.";
  EXPECT_NE(log.find(reinterpret_cast<const char*>(told)), std::string::npos) << log;
  EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part8.gamma_M7, 1.1);  // EN 1993-1-8 Table 2.1
}

struct PartCase {
  const char* text;
  int result;
  double gamma_M0;
};

TEST(Ec3Factors, EachPartReaderSaysWhetherItReplacedAFactor) {
  const PartCase part1[] = {
      {"0 1.05 1.1 1.3", NAD_EC3_PART_READ, 1.05},
      {"0 0 1.1 1.3", NAD_EC3_PART_BAD_FACTOR, 1.0},
      {"0 -1 1.1 1.3", NAD_EC3_PART_BAD_FACTOR, 1.0},
      {"1 -1 1.1 1.3 1 1", NAD_EC3_PART_UNREADABLE, 1.0},  // cut short: checked all the same
      {"1 1.0 1.0 1.25 1 1 nan", NAD_EC3_PART_BAD_FACTOR, 1.0},
  };
  for (const PartCase& c : part1) {
    FILE* f = Stream_With(c.text);
    NadEc3Part1Block b;
    EXPECT_EQ(Nad_Ec3_1_Read(f, &b), c.result) << c.text;
    std::fclose(f);
    EXPECT_DOUBLE_EQ(b.gamma_M0, c.gamma_M0) << c.text;
    EXPECT_TRUE(std::isfinite(b.gamma_M2_acc) && b.gamma_M2_acc > 0) << c.text;
  }
  FILE* f = Stream_With("3 1.25 1 1 1 1.1 1.1 3 1.2 1 -1.15 1.15 1.35");
  NadEc3Part8Block b8;
  EXPECT_EQ(Nad_Ec3_8_Read(f, &b8), NAD_EC3_PART_BAD_FACTOR);
  std::fclose(f);
  EXPECT_DOUBLE_EQ(b8.gamma_Mf[1], 1.15);  // EN 1993-1-9 Table 3.1, recommended
  // The oldest form of the combined file: group, EN 1993-1-1, six joint factors.
  f = Stream_With("#NAD\n EC3-8 Parameter\n 1\n 0 1.0 1.1 1.25\n 0 1 1 1 1.1 1.1\n#NAD\n");
  char line[64];
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  NadEc3Block block;
  EXPECT_EQ(Nad_Ec3_Read(f, &block, 0), NAD_EC3_READ_BAD_FACTOR);
  std::fclose(f);
  EXPECT_DOUBLE_EQ(block.part8.gamma_M3, 1.25);
  EXPECT_NE(std::string(Nad_Ec3_Factor_Notes()).find("gamma_M3 = 0"), std::string::npos);
}

}  // namespace
