// Built-in steel grades: strengths by thickness and edition, beta_w with the
// national annex, classes, names and the link to the extension table.

#include "material/steelgrade.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <string>

#include "core/textutil.h"
#include "material/stguete.h"
#include "nad/nad.h"
#include "platform/platform_test.h"
#include "core/runmode.h"

namespace {

constexpr double kDefault = -7.5;

class SteelGrade : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
    // An empty installation: the annex in force is the built-in standard set.
    std::string tmpl = ::testing::TempDir() + "jc_steelgrade_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    for (const char* var : {"DATA", "DRAM", "EXEC"}) {
      std::filesystem::create_directories(root_ + "/" + var);
      setenv(var, (root_ + "/" + var).c_str(), 1);
    }
    g_batch_mode = 1;
    Nad_Reset_Module_State();
    Set_Ec3_Edition(0);
  }
  void TearDown() override {
    Set_Ec3_Edition(0);
    Nad_Reset_Module_State();
    g_batch_mode = 0;
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // Group number of the EN 1993 block in force: 0 standard, non-zero national.
  static void Use_Annex_Group(int group) {
    NadEc3Block* ec3 = Nad_Ec3_Parameters();
    ASSERT_NE(ec3, nullptr);
    ec3->group = group;
  }
  std::string root_;
};

// EN 1993-1-1:2005 Table 3.1: S235 f_y 235 up to 40 mm, 215 above.
TEST_F(SteelGrade, YieldStrengthStepsJustAbove40mm) {
  EXPECT_DOUBLE_EQ(Steel_Grade_Fy(0, kDefault, 40.0), 235.0);
  EXPECT_DOUBLE_EQ(Steel_Grade_Fy(0, kDefault, 40.0009), 235.0);
  EXPECT_DOUBLE_EQ(Steel_Grade_Fy(0, kDefault, 40.01), 215.0);
  EXPECT_DOUBLE_EQ(Steel_Grade_Fu(0, kDefault, 40.01), 360.0);
}

TEST_F(SteelGrade, IndexOutOfRangeReturnsTheDefault) {
  for (int index : {48, -1, 1000, INT_MIN}) {
    EXPECT_DOUBLE_EQ(Steel_Grade_Fy(index, kDefault, 10.0), kDefault) << index;
    EXPECT_DOUBLE_EQ(Steel_Grade_Fu(index, kDefault, 50.0), kDefault) << index;
    EXPECT_DOUBLE_EQ(Steel_Grade_Beta_W(index, kDefault), kDefault) << index;
  }
}

// 2010 rules: EN 1993-1-1:2005 Table 3.1, S275 f_u 430 (t <= 40), f_y 255 (40 < t <= 80).
// 2025 rules: EN 1993-1-1:2022 nominal values, S275 f_u 390 (t <= 40), f_y 245 (t > 40).
TEST_F(SteelGrade, S275FollowsTheEdition) {
  EXPECT_DOUBLE_EQ(Steel_Grade_Fu(1, kDefault, 20.0), 430.0);
  EXPECT_DOUBLE_EQ(Steel_Grade_Fy(1, kDefault, 50.0), 255.0);
  Set_Ec3_Edition(1);
  EXPECT_DOUBLE_EQ(Steel_Grade_Fu(1, kDefault, 20.0), 390.0);
  EXPECT_DOUBLE_EQ(Steel_Grade_Fy(1, kDefault, 50.0), 245.0);
  // Hollow sections (EN 10210 S275H) keep the 2010 values under both editions.
  EXPECT_DOUBLE_EQ(Steel_Grade_Fu(16, kDefault, 20.0), 430.0);
  EXPECT_DOUBLE_EQ(Steel_Grade_Fy(16, kDefault, 50.0), 255.0);
}

// EN 1993-1-8 Table 4.1: beta_w 1.0 for S420 and S460; national annexes (e.g. the
// German one) give 0.88 and 0.85.
TEST_F(SteelGrade, S420BetaWFollowsTheAnnexGroup) {
  Use_Annex_Group(0);
  EXPECT_DOUBLE_EQ(Steel_Grade_Beta_W(6, kDefault), 1.0);   // S420 N/NL
  EXPECT_DOUBLE_EQ(Steel_Grade_Beta_W(7, kDefault), 1.0);   // S460 N/NL
  EXPECT_DOUBLE_EQ(Steel_Grade_Beta_W(2, kDefault), 0.9);   // S355
  Use_Annex_Group(1);
  EXPECT_DOUBLE_EQ(Steel_Grade_Beta_W(6, kDefault), 0.88);
  EXPECT_DOUBLE_EQ(Steel_Grade_Beta_W(7, kDefault), 0.85);
  EXPECT_DOUBLE_EQ(Steel_Grade_Beta_W(2, kDefault), 0.9);
}

TEST_F(SteelGrade, BetaWOf2025RulesForHotRolledGrades) {
  Set_Ec3_Edition(1);
  Use_Annex_Group(0);
  EXPECT_DOUBLE_EQ(Steel_Grade_Beta_W(3, kDefault), 1.05);  // S450
  EXPECT_DOUBLE_EQ(Steel_Grade_Beta_W(6, kDefault), 0.88);  // S420 N/NL
  EXPECT_DOUBLE_EQ(Steel_Grade_Beta_W(20, kDefault), 1.0);  // S420 NH/NLH keeps the 2010 value
}

// EN 1993-1-8 Table 4.1 gives no beta_w for the cold-forming MC and NC grades;
// they take 1.0, its most conservative value. With a national set the S420 and
// S460 classes among them take the national values.
TEST_F(SteelGrade, ColdFormingGradesTakeTheLargestBetaW) {
  const int kNoTableValue[] = {35, 36, 37, 38, 44, 45, 46, 47};
  Use_Annex_Group(0);
  for (int index : kNoTableValue) EXPECT_DOUBLE_EQ(Steel_Grade_Beta_W(index, kDefault), 1.0) << index;
  Use_Annex_Group(1);
  EXPECT_DOUBLE_EQ(Steel_Grade_Beta_W(37, kDefault), 0.88);  // S420 MC
  EXPECT_DOUBLE_EQ(Steel_Grade_Beta_W(47, kDefault), 0.88);  // S420 NC
  EXPECT_DOUBLE_EQ(Steel_Grade_Beta_W(38, kDefault), 0.85);  // S460 MC
  for (int index : {35, 36, 44, 45, 46}) EXPECT_DOUBLE_EQ(Steel_Grade_Beta_W(index, kDefault), 1.0) << index;
}

// Every weld check divides by beta_w: no built-in grade may give 0 in any case.
TEST_F(SteelGrade, BetaWIsPositiveForEveryGradeEditionAndGroup) {
  for (int edition : {0, 1}) {
    Set_Ec3_Edition(edition);
    for (int group : {0, 1}) {
      Use_Annex_Group(group);
      for (int index = 0; index < STEEL_GRADE_COUNT; ++index)
        EXPECT_GE(Steel_Grade_Beta_W(index, 0.0), 0.8) << index << " edition " << edition << " group " << group;
    }
  }
}

// EN 10149-3: minimum yield strength of the normalised cold-forming grades is the
// number of their name, f_u the lower bound of their tensile range.
TEST_F(SteelGrade, NcGradesCarryTheirOwnYieldStrength) {
  struct Case {
    int index;
    double f_y, f_u;
  };
  const Case kCases[] = {{44, 260, 370}, {45, 315, 430}, {46, 355, 470}, {47, 420, 530}};
  for (const Case& c : kCases) {
    for (double t : {10.0, 50.0}) {
      EXPECT_DOUBLE_EQ(Steel_Grade_Fy(c.index, kDefault, t), c.f_y) << c.index << " t " << t;
      EXPECT_DOUBLE_EQ(Steel_Grade_Fu(c.index, kDefault, t), c.f_u) << c.index << " t " << t;
    }
  }
}

// EN 1993-1-1:2005 Table 3.1: S460 N/NL f_u 540 in both thickness ranges.
TEST_F(SteelGrade, S460NTensileStrength) {
  EXPECT_DOUBLE_EQ(Steel_Grade_Fu(7, kDefault, 20.0), 540.0);
  EXPECT_DOUBLE_EQ(Steel_Grade_Fu(7, kDefault, 60.0), 540.0);
}

TEST_F(SteelGrade, GradesWithoutValuesAbove40mmGiveZero) {
  for (int index = 22; index <= 30; ++index) {
    EXPECT_DOUBLE_EQ(Steel_Grade_Fy(index, kDefault, 41.0), 0.0) << index;
    EXPECT_DOUBLE_EQ(Steel_Grade_Fu(index, kDefault, 41.0), 0.0) << index;
    EXPECT_GT(Steel_Grade_Fy(index, kDefault, 40.0), 0.0) << index;
  }
}

TEST_F(SteelGrade, HighStrengthFromYieldStrength) {
  EXPECT_EQ(Is_High_Strength_Steel(460.0), 1);
  EXPECT_EQ(Is_High_Strength_Steel(459.9995), 1);
  EXPECT_EQ(Is_High_Strength_Steel(459.99), 0);
  EXPECT_EQ(Is_High_Strength_Steel(355.0), 0);
}

TEST_F(SteelGrade, ClassMembership) {
  struct Case {
    int index;
    int (*predicate)(int);
  };
  const Case kCases[] = {
      {44, Steel_Grade_Is_S235_Class},  // S260 NC
      {35, Steel_Grade_Is_S275_Class},  // S315 MC
      {36, Steel_Grade_Is_S355_Class},  // S350 MC
      {47, Steel_Grade_Is_S420_Class},  // S420 NC
      {14, Steel_Grade_Is_S460_Class},  // S460 Q/QL/QL1
      {13, Steel_Grade_Is_Weathering},  // S355 W
      {39, Steel_Grade_Is_S500_Class},  // S500 MC
      {32, Steel_Grade_Is_S550_Class},  // S550 Q/QL/QL1
      {33, Steel_Grade_Is_S600_Class},  // S620 Q/QL/QL1
      {43, Steel_Grade_Is_S690_Class},  // S700 MC
  };
  for (const Case& c : kCases) EXPECT_EQ(c.predicate(c.index), 1) << c.index;

  // Each grade belongs to at most one strength class; S450 and the stainless
  // steels to none.
  int (*const kStrength[])(int) = {Steel_Grade_Is_S235_Class, Steel_Grade_Is_S275_Class,
                                   Steel_Grade_Is_S355_Class, Steel_Grade_Is_S420_Class,
                                   Steel_Grade_Is_S460_Class, Steel_Grade_Is_S500_Class,
                                   Steel_Grade_Is_S550_Class, Steel_Grade_Is_S600_Class,
                                   Steel_Grade_Is_S690_Class};
  for (int index = -1; index <= STEEL_GRADE_COUNT; ++index) {
    int classes = 0;
    for (auto* predicate : kStrength) classes += predicate(index);
    bool classless = index == 3 || (index >= 26 && index <= 30) || index < 0 || index >= STEEL_GRADE_COUNT;
    EXPECT_EQ(classes, classless ? 0 : 1) << index;
  }
}

TEST_F(SteelGrade, AvailabilityByEdition) {
  EXPECT_EQ(Steel_Grade_Is_Available(25), 1);
  EXPECT_EQ(Steel_Grade_Is_Available(26), 0);
  EXPECT_EQ(Steel_Grade_Is_Available(-1), 0);
  Set_Ec3_Edition(1);
  EXPECT_EQ(Steel_Grade_Is_Available(47), 1);
  EXPECT_EQ(Steel_Grade_Is_Available(48), 0);
}

TEST_F(SteelGrade, NamesAreTrimmedAndRingBuffered) {
  EXPECT_STREQ(Steel_Grade_Name(0, 13), "S355 W");
  EXPECT_STREQ(Steel_Grade_Name(0, 14), "S460 Q/QL/QL1");
  EXPECT_STREQ(Steel_Grade_Name(1, 13), "");
  EXPECT_STREQ(Steel_Grade_Name(0, 48), "");
  EXPECT_STREQ(Steel_Grade_Name(0, -1), "");

  const char* first = Steel_Grade_Name(0, 0);
  for (int i = 1; i < 10; ++i) {
    const char* other = Steel_Grade_Name(0, i);
    EXPECT_NE(other, first);
    EXPECT_STREQ(first, "S235") << "overwritten after " << i << " calls";
  }
  const char* eleventh = Steel_Grade_Name(0, 2);
  EXPECT_EQ(eleventh, first);
  EXPECT_STREQ(first, "S355");
}

// The twelve rows that stand for built-in grades carry the same name in the EN
// table, and the two mappings are inverse to each other.
TEST_F(SteelGrade, TableRowsAndGradesCorrespond) {
  for (int row : {5, 6, 7, 8, 9, 10, 11, 12, 13, 32, 33, 34}) {
    int grade = Steel_Grade_From_Table_Row(row);
    ASSERT_GE(grade, 0) << row;
    EXPECT_EQ(Steel_Grade_Table_Row(grade), row) << row;
    EXPECT_STREQ(Stguete_Name(STGUETE_EN_TABLE | row), Steel_Grade_Name(0, grade)) << row;
  }
  EXPECT_EQ(Steel_Grade_Table_Row(44), 5);   // S260 NC
  EXPECT_EQ(Steel_Grade_Table_Row(38), 12);  // S460 MC
  for (int grade : {26, 30, 31, 34, 39, 43, 48, -1}) EXPECT_EQ(Steel_Grade_Table_Row(grade), -1) << grade;
  for (int row : {0, 4, 14, 31, 35, 44, -1}) EXPECT_EQ(Steel_Grade_From_Table_Row(row), -1) << row;
}

TEST_F(SteelGrade, GradeNameCacheIsFilledOnce) {
  Grade_Name_Cache_Fill();
  const char* kExpected[11] = {"S235 (St37)", "S275 (St44)", "S355 (St52)", "---",
                               "S275 N/NL",   "S355 N/NL",   "S460 N/NL",   "---",
                               "S275 M/ML",   "S355 M/ML",   "S460 M/ML"};
  EXPECT_EQ(g_grade_name_cache.filled, 1);
  for (int i = 0; i < 11; ++i) EXPECT_STREQ(g_grade_name_cache.names[i], kExpected[i]) << i;
  g_grade_name_cache.names[0][0] = 'X';
  Grade_Name_Cache_Fill();
  EXPECT_EQ(g_grade_name_cache.names[0][0], 'X');
  g_grade_name_cache.names[0][0] = 'S';
}

TEST_F(SteelGrade, AnchorSteelElongation) {
  EXPECT_DOUBLE_EQ(Anchor_Steel_Elongation(0, 0, 1), 120.0);
  EXPECT_DOUBLE_EQ(Anchor_Steel_Elongation(1, 7, 0), 150.0);
}

}  // namespace
