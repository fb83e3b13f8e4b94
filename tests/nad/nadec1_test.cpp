// EN 1991 tables: definitions, value sets chosen by their exact name, the
// emptying before a set's values are read, the group switch, the writer and
// the comparison.

#include "nad/nadec1.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "nad/nad.h"
#include "nad_fixture.h"

namespace {

using nadtest::Write_File;

// Tables 1 (2 columns x 3 rows), 3 (1 x 2), 8 and 9 (1 x 1); the numbers 0
// and 11 define nothing.
const char* kDefinitions =
    "Tabellen der Lastnormen\n"
    "#TAB 1\nWindzonen\nGeschwindigkeitsdruck\n10 20 30 40\n15 25 35 45\n2 3 wind\n"
    "#TAB0\nNull\nNull\n1 1 1 1\n1 1 1 1\n1 1 null\n"
    "#TAB 11\nElf\nElf\n1 1 1 1\n1 1 1 1\n1 1 elf\n"
    "#TAB3\nSchneelast\nZonen\n0 0 0 0\n0 0 0 0\n1 2 schnee\n"
    "#TAB 8\nAcht\nGruppe 0\n0 0 0 0\n0 0 0 0\n1 1 acht\n"
    "#TAB 9\nNeun\nandere Gruppen\n0 0 0 0\n0 0 0 0\n1 1 neun\n";

const char* kShippedValues =
    "#NAD\nEC-Standardparameter\n1\n~DATA\n1 4 5\n"
    "~TAB1\nEmpfehlung\n 1 2\n 3 4\n 5 6\n"
    "~TAB2\nnicht definiert\n 9 9\n"
    "~TAB8\nacht\n 8\n~TAB9\nneun\n 9\n"
    "~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n"
    "#NAD\nDeutschland\n2\n"
    "~TAB1\nDIN EN 1991-1-4/NA\n 0.32 22.5\n 0.39 25.0\n 0.47 27.5\n"
    "~TAB3\nZonen\n 0.65\n 0.85\n~TAB8\nacht\n 8.5\n~TAB9\nneun\n 9.5\n"
    "#NAD\nDeutschland 2\n2\n~TAB1\nfalsch\n 7 7\n 7 7\n 7 7\n"
    "#NAD\nDIN 1055-(4+5) alt\n1\n~TAB3\nfalsch\n 7\n 7\n"
    "#NAD\nDIN 1055-(4+5)\n1\n~TAB1\nDIN 1055-4\n 0.32 0\n 0.39 0\n 0.47 0\n";

class Ec1Tables : public nadtest::Folders {
 protected:
  void SetUp() override {
    nadtest::Folders::SetUp();
    Write_File(data_ + "/NAD/WUSL-Tabs.def", kDefinitions);
    Write_File(data_ + "/NAD/WUSL-Tabs.val", kShippedValues);
  }
  static double Value(const NadEc1Tables* t, int table, int index) { return t->tables[table - 1]->values[index]; }
};

TEST_F(Ec1Tables, OnlyTheNumbersOneToTenDefineTables) {
  NadEc1Tables t = {};
  EXPECT_EQ(Nad_Ec1_Load_Definitions(&t), 4);
  const bool defined[10] = {true, false, true, false, false, false, false, true, true, false};
  for (int n = 0; n < 10; ++n) EXPECT_EQ(t.tables[n] != nullptr, defined[n]) << n + 1;
  const NadEc1Table* wind = t.tables[0];
  EXPECT_STREQ(wind->title, "Windzonen");
  EXPECT_STREQ(wind->subtitle, "Geschwindigkeitsdruck");
  EXPECT_STREQ(wind->tag, "wind");
  EXPECT_EQ(wind->columns, 2);
  EXPECT_EQ(wind->rows, 3);
  EXPECT_EQ(wind->frame_a[3], 40);
  // The second frame is kept relative to the first.
  EXPECT_EQ(wind->frame_b[0], 5);
  EXPECT_EQ(wind->frame_b[1], 5);
  EXPECT_EQ(wind->frame_b[2], 35);
  Nad_Ec1_Release(&t);
  for (const NadEc1Table* table : t.tables) EXPECT_EQ(table, nullptr);
}

TEST_F(Ec1Tables, ADefinitionCutShortEndsTheFileAndTakesNoValues) {
  Write_File(data_ + "/NAD/WUSL-Tabs.def", "#TAB 1\nEins\nA\n1 2 3 4\n1 2 3 4\n1 1 eins\n#TAB 2\nZwei\nB\n1 2 3\n");
  NadEc1Tables t = {};
  EXPECT_EQ(Nad_Ec1_Load_Definitions(&t), 1);
  ASSERT_NE(t.tables[1], nullptr);
  EXPECT_EQ(t.tables[1]->values, nullptr);
  FILE* f = nadtest::Stream_With("~TAB2\nZwei\n 5\n~TAB1\nEins\n 6\n");
  Nad_Ec1_Read_Values(f, &t);
  std::fclose(f);
  EXPECT_EQ(t.tables[1]->has_values, 0);
  EXPECT_DOUBLE_EQ(Value(&t, 1, 0), 6);
  Nad_Ec1_Release(&t);
}

TEST_F(Ec1Tables, OnlyDefinedTablesAreFilledAndTab99TakesTenValues) {
  NadEc1Tables t = {};
  Nad_Ec1_Load_Definitions(&t);
  Nad_Ec1_Standard_Values(&t);
  EXPECT_EQ(t.variant, 1);
  EXPECT_EQ(t.data_a, 4);
  EXPECT_EQ(t.data_b, 5);
  EXPECT_EQ(t.tables[1], nullptr);
  ASSERT_EQ(t.tables[0]->has_values, 1);
  EXPECT_STREQ(t.tables[0]->values_label, "Empfehlung");
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(Value(&t, 1, i), i + 1) << i;
  EXPECT_EQ(t.tables[2]->has_values, 0);
  // A count of 12 reads ten values; the two further ones are skipped.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(t.extra[i], i + 1) << i;
  Nad_Ec1_Release(&t);
}

TEST_F(Ec1Tables, TheGroupEmptiesTableEightOrNine) {
  struct Case {
    int group, variant, emptied, kept;
  } cases[] = {{0, 1, 8, 9}, {1, 2, 9, 8}, {-3, 2, 9, 8}};
  for (const Case& c : cases) {
    NadEc1Tables t = {};
    Nad_Ec1_Load_Definitions(&t);
    Nad_Ec1_Standard_Values(&t);
    Nad_Ec1_Apply_Group(&t, c.group);
    EXPECT_EQ(t.variant, c.variant) << c.group;
    EXPECT_EQ(t.tables[c.emptied - 1]->has_values, 0) << c.group;
    EXPECT_EQ(t.tables[c.emptied - 1]->values_label, nullptr) << c.group;
    EXPECT_EQ(t.tables[c.kept - 1]->has_values, 1) << c.group;
    Nad_Ec1_Release(&t);
  }
}

TEST_F(Ec1Tables, ActivationFillsTheTablesOfTheSetByItsExactName) {
  Install_Shipped_Sets();
  ASSERT_EQ(Nad_Activate_Set("Deutschland"), 0);
  const NadEc1Tables* t = Nad_Ec1_Tables();
  ASSERT_NE(t->tables[0], nullptr);
  // The fixture's wind table: DIN EN 1991-1-4/NA, Table NA.A.1, zones 1 to 3,
  // v_b,0 22.5, 25.0, 27.5 m/s and q_b,0 = 1.25/2 v_b,0² = 0.32, 0.39,
  // 0.47 kN/m². "Deutschland 2" is another set and must not overlay it.
  EXPECT_STREQ(t->tables[0]->values_label, "DIN EN 1991-1-4/NA");
  EXPECT_DOUBLE_EQ(Value(t, 1, 0), 0.32);
  EXPECT_DOUBLE_EQ(Value(t, 1, 5), 27.5);
  EXPECT_DOUBLE_EQ(Value(t, 3, 1), 0.85);
  // Group 1: variant 2, table 9 emptied, table 8 kept.
  EXPECT_EQ(t->variant, 2);
  EXPECT_EQ(t->tables[8]->has_values, 0);
  EXPECT_DOUBLE_EQ(Value(t, 8, 0), 8.5);
  // Germany's value set has no ~DATA and ~TAB99: nothing of the standard
  // set's remains.
  EXPECT_EQ(t->data_a, 2);
  EXPECT_EQ(t->extra[0], 0);

  ASSERT_EQ(Nad_Activate_Set("EC-Standardparameter"), 0);
  EXPECT_EQ(t->variant, 1);
  EXPECT_EQ(t->tables[7]->has_values, 0);
  EXPECT_EQ(t->tables[8]->has_values, 1);
  // Table 3 had values only in Germany's set: after the switch it is empty.
  EXPECT_EQ(t->tables[2]->has_values, 0);
  EXPECT_DOUBLE_EQ(Value(t, 3, 1), 0);
  EXPECT_DOUBLE_EQ(Value(t, 1, 0), 1);
}

TEST_F(Ec1Tables, TheDin1055TablesLeaveNothingOfTheSetBefore) {
  Install_Shipped_Sets();
  Nad_Activate_Set("Deutschland");
  EXPECT_EQ(Nad_Load_Din1055_Tables(), 1);
  const NadEc1Tables* t = Nad_Ec1_Tables();
  EXPECT_STREQ(t->tables[0]->values_label, "DIN 1055-4");
  EXPECT_DOUBLE_EQ(Value(t, 1, 1), 0);
  // Neither Germany's table 3 nor the set "DIN 1055-(4+5) alt".
  EXPECT_EQ(t->tables[2]->has_values, 0);
  EXPECT_DOUBLE_EQ(Value(t, 3, 0), 0);
}

TEST_F(Ec1Tables, UserSetsTakeTheirValuesFromTheUserFile) {
  Write_File(dram_ + "/NADS/1.NAD", "NAD/Version 1\n\n 4 «Büro» 0\n");
  Write_File(dram_ + "/WUSL-NADs.def", "#NAD\nBüro\n1\n~TAB3\neigen\n 1.5\n 2.5\n");
  Nad_Activate_Set("Büro");
  const NadEc1Tables* t = Nad_Ec1_Tables();
  EXPECT_DOUBLE_EQ(Value(t, 3, 1), 2.5);
  EXPECT_EQ(t->tables[0]->has_values, 0);
  EXPECT_EQ(t->variant, 1);
}

TEST_F(Ec1Tables, AWrittenValueSetReadsBackAtThreeDecimals) {
  NadEc1Tables t = {};
  Nad_Ec1_Load_Definitions(&t);
  Nad_Ec1_Load_Values(0, "Deutschland", &t);
  t.tables[0]->values[2] = 0.38765;
  t.extra[9] = 42;
  ASSERT_EQ(Nad_Ec1_Write_User_Set(0, "Mein Satz", &t), 1);
  ASSERT_EQ(Nad_Ec1_Write_User_Set(1, "Zweiter Satz", &t), 1);

  NadEc1Tables back = {};
  Nad_Ec1_Load_Definitions(&back);
  EXPECT_EQ(Nad_Ec1_Load_Values(1, "Mein Satz", &back), 1);
  EXPECT_DOUBLE_EQ(Value(&back, 1, 2), 0.388);
  EXPECT_EQ(back.extra[9], 42);
  EXPECT_EQ(back.variant, t.variant);
  t.tables[0]->values[2] = 0.388;
  EXPECT_EQ(Nad_Ec1_Compare(&t, &back), 0);
  // The appended set stands behind the first one.
  EXPECT_EQ(Nad_Ec1_Load_Values(1, "Zweiter Satz", &back), 1);
  back.tables[2]->values[0] += 0.0002;
  EXPECT_EQ(Nad_Ec1_Compare(&t, &back), 1);
  Nad_Ec1_Release(&t);
  Nad_Ec1_Release(&back);
}

TEST_F(Ec1Tables, ACopyMarksItsTablesAsEdited) {
  NadEc1Tables src = {}, dst = {};
  Nad_Ec1_Load_Definitions(&src);
  Nad_Ec1_Load_Definitions(&dst);
  Nad_Ec1_Load_Values(0, "Deutschland", &src);
  Nad_Ec1_Apply_Group(&src, 1);
  Nad_Ec1_Standard_Values(&dst);
  Nad_Ec1_Copy(&dst, &src);
  EXPECT_STREQ(dst.tables[0]->values_label, "benutzerdefiniert, editierbar");
  EXPECT_DOUBLE_EQ(Value(&dst, 1, 5), 27.5);
  EXPECT_EQ(dst.tables[2]->has_values, 1);
  // Table 9 has no values in the source: the copy empties it.
  EXPECT_EQ(dst.tables[8]->has_values, 0);
  EXPECT_EQ(dst.data_a, src.data_a);
  EXPECT_EQ(Nad_Ec1_Compare(&dst, &src), 0);
  Nad_Ec1_Release(&src);
  Nad_Ec1_Release(&dst);
}

TEST_F(Ec1Tables, MissingFilesLeaveTheTablesAsTheyAre) {
  std::remove((data_ + "/NAD/WUSL-Tabs.val").c_str());
  NadEc1Tables t = {};
  EXPECT_EQ(Nad_Ec1_Load_Definitions(&t), 4);
  EXPECT_EQ(Nad_Ec1_Load_Values(0, "Deutschland", &t), 0);
  unsetenv("DATA");
  EXPECT_EQ(Nad_Ec1_Load_Values(0, "Deutschland", &t), 0);
  EXPECT_EQ(Nad_Ec1_Load_Definitions(&t), 0);
  EXPECT_NE(t.tables[0], nullptr);
  Nad_Ec1_Release(&t);
}

}  // namespace
