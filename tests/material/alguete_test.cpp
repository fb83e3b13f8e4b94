// Aluminium grade table: built-in rows, default row and user rows.

#include "material/alguete.h"

#include <gtest/gtest.h>

#include <string>

#include "core/codepage.h"

namespace {

// User rows live in the module, not in the fixture. They are cleared before and after each test so
// that neither the order of the tests nor rows left by others can change a result.
class Alguete : public ::testing::Test {
 protected:
  void SetUp() override { Alguete_Clear_User_Rows(); }
  void TearDown() override { Alguete_Clear_User_Rows(); }

  // Starts from a copy of the default row, so fields not set here keep its values. The row only
  // points to the texts passed in; they must outlive its use.
  static AluminiumGradeRow User_Row(int id, const char* designation, const char* cls) {
    AluminiumGradeRow row = *Alguete_Default_Row();
    row.id = id;
    row.designation = designation;
    row.alloy = "6082";
    row.temper = "T6";
    row.f_o = 250;
    row.f_u = 290;
    row.buckling_class = cls;
    return row;
  }
};

// The sign comes from the program's code page, so the expected names are joined from it instead of
// being typed into the literals.
const std::string kLe = CP_SIGN_LE_STR;

// EN 1999-1-1 Table 3.2a: EN AW-6082 T6 sheet up to 6 mm, f_o 260, f_u 310, class A.
TEST_F(Alguete, BuiltInRows) {
  EXPECT_DOUBLE_EQ(Alguete_Fo(42), 260.0);
  EXPECT_DOUBLE_EQ(Alguete_Fu(42), 310.0);
  EXPECT_EQ(Alguete_Is_Class_B(42), 0);
  EXPECT_EQ(Alguete_Is_Class_B(0), 1);  // 3004 H14
  EXPECT_EQ(Alguete_Name(42), "6082 T6/T651 " + kLe + " 6");
  EXPECT_EQ(Alguete_Temper(42), "T6/T651, t " + kLe + " 6 mm");
  EXPECT_STREQ(Alguete_Alloy(42), "6082");
  EXPECT_EQ(Alguete_Name(83), "6082 T6 " + kLe + " 5 (EP,ET)");
  EXPECT_STREQ(Alguete_Name(64), "6061 T4 < 25");
  EXPECT_STREQ(Alguete_Name(96), "6082 T6 (T)");
  EXPECT_STREQ(Alguete_Temper(92), "H112, längs");
  // The 6005A rows carry the alloy text 6000A.
  EXPECT_STREQ(Alguete_Alloy(75), "6000A");
  EXPECT_EQ(Alguete_Name(75), "6005A T6 " + kLe + " 5");
  // Only the low 16 bits count.
  EXPECT_STREQ(Alguete_Name(0x10000), "3004 H14");
  // Starting at 50.001 keeps a thickness of exactly 50 mm out of this row.
  EXPECT_DOUBLE_EQ(Alguete_T_Min(31), 50.001);
  EXPECT_DOUBLE_EQ(Alguete_T_Max(31), 80.0);
  double g = 0;
  // The elastic modulus is the return value; the shear modulus comes back through the pointer.
  EXPECT_DOUBLE_EQ(Alguete_Moduli(42, &g), 70000.0);
  EXPECT_DOUBLE_EQ(g, 27000.0);
}

// Every built-in row: a usable thickness range, f_o below f_u, texts present.
TEST_F(Alguete, EveryBuiltInRowIsConsistent) {
  for (int id = 0; id < ALGUETE_ROW_COUNT; ++id) {
    const AluminiumGradeRow* row = Alguete_Get_Row(id);
    // The position in the table is the id, so a row inserted in the middle would shift every id
    // after it.
    EXPECT_EQ(row->id, id);
    EXPECT_LT(row->t_min, row->t_max) << id;
    EXPECT_GT(row->f_o, 0.0) << id;
    EXPECT_LE(row->f_o, row->f_u) << id;
    EXPECT_GT(std::string(row->designation).size(), 3u) << id;
    EXPECT_GT(std::string(row->alloy).size(), 3u) << id;
    EXPECT_FALSE(std::string(row->temper).empty()) << id;
    EXPECT_TRUE(row->buckling_class[0] == 'A' || row->buckling_class[0] == 'B') << id;
    // A designation has to use the code page's sign; a plain "<", as in row 64, is allowed.
    EXPECT_EQ(std::string(row->designation).find("<="), std::string::npos) << id;
  }
}

// EN 1999-1-1 3.2.2: rho_o,haz = f_o,haz / f_o and rho_u,haz = f_u,haz / f_u
// (the table rounds to two decimals).
TEST_F(Alguete, HeatAffectedZoneFactorsMatchTheirStrengths) {
  // The tolerance is half a unit of the second decimal, the most that rounding can take away.
  for (int id : {0, 12, 42, 66}) {
    const AluminiumGradeRow* row = Alguete_Get_Row(id);
    EXPECT_NEAR(row->rho_o_haz, row->f_o_haz / row->f_o, 0.005) << id;
    EXPECT_NEAR(row->rho_u_haz, row->f_u_haz / row->f_u, 0.005) << id;
  }
  const AluminiumGradeRow* r66 = Alguete_Get_Row(66);
  EXPECT_DOUBLE_EQ(r66->A, 8.0);
  EXPECT_DOUBLE_EQ(r66->n_p, 55.0);
  const AluminiumGradeRow* r95 = Alguete_Get_Row(95);
  EXPECT_DOUBLE_EQ(r95->f_o_haz, 125.0);
  // Row 95 has a strength of 125 in the heat-affected zone but a factor of 0, so the ratio test
  // above cannot simply be widened to all rows.
  EXPECT_DOUBLE_EQ(r95->rho_o_haz, 0.0);
  EXPECT_DOUBLE_EQ(r95->n_p, 0.0);
}

TEST_F(Alguete, IdsThatNameNoRow) {
  // 97 follows the last built-in row, 0x8001 is a user id with no row stored, and 0x10061 becomes
  // 0x61 = 97 once cut to 16 bits. All three fall back to the default row's values.
  for (int id : {97, 0x8001, 0x10061}) {
    EXPECT_DOUBLE_EQ(Alguete_Fo(id), 180.0) << id;
    EXPECT_DOUBLE_EQ(Alguete_Fu(id), 220.0) << id;
    EXPECT_DOUBLE_EQ(Alguete_T_Min(id), 0.0) << id;
    EXPECT_DOUBLE_EQ(Alguete_T_Max(id), 10.0) << id;
    EXPECT_STREQ(Alguete_Name(id), "?????") << id;
    EXPECT_STREQ(Alguete_Alloy(id), "?????") << id;
    EXPECT_STREQ(Alguete_Temper(id), "?????") << id;
    EXPECT_EQ(Alguete_Is_Class_B(id), 0) << id;
  }
  // The pointers themselves are compared: a failed lookup returns the default row, not null.
  EXPECT_EQ(Alguete_Get_Row(-1), Alguete_Default_Row());
  EXPECT_EQ(Alguete_User_Row_At(0), Alguete_Default_Row());
}

TEST_F(Alguete, UserRowBucklingClassIsStoredInUpperCase) {
  struct Case {
    int number;
    const char* given;
    const char* stored;
  };
  // Only a text that is exactly "b" or "B" gives class B. "Bx" shows that looking at the first
  // letter is not enough, and null counts as A.
  const Case kCases[] = {{1, "b", "B"}, {2, "B", "B"}, {3, "x", "A"}, {4, nullptr, "A"}, {5, "Bx", "A"}, {6, "a", "A"}};
  for (const Case& c : kCases) {
    AluminiumGradeRow row = User_Row(c.number, "eigene", c.given);
    int id = Alguete_Add_User_Row(&row);
    ASSERT_EQ(id, 0x8000 | c.number);
    EXPECT_STREQ(Alguete_Get_Row(id)->buckling_class, c.stored) << c.number;
    EXPECT_EQ(Alguete_Is_Class_B(id), c.stored[0] == 'B' ? 1 : 0) << c.number;
  }
}

TEST_F(Alguete, UserRowsOwnTheirTextsAndReplaceByNumber) {
  char designation[] = "AlMgSi frei";
  // The bits above 16 are dropped and 0x8000 marks a user row: 0x10007 becomes 7, then 0x8007.
  AluminiumGradeRow row = User_Row(0x10007, designation, "A");
  EXPECT_EQ(Alguete_Add_User_Row(&row), 0x8007);
  // Overwrites the caller's buffer after the call; the stored name must not follow.
  designation[0] = 'X';
  EXPECT_STREQ(Alguete_Name(0x8007), "AlMgSi frei");
  EXPECT_STREQ(Alguete_Alloy(0x8007), "6082");
  EXPECT_DOUBLE_EQ(Alguete_Fo(0x8007), 250.0);

  // Passing the full id reaches the same number 7, so the row is replaced and the count stays 1.
  // Texts given as null read back as question marks.
  AluminiumGradeRow again = User_Row(0x8007, nullptr, "B");
  again.alloy = nullptr;
  EXPECT_EQ(Alguete_Add_User_Row(&again), 0x8007);
  EXPECT_EQ(Alguete_User_Row_Count(), 1);
  EXPECT_STREQ(Alguete_Name(0x8007), "?????");
  EXPECT_STREQ(Alguete_Alloy(0x8007), "?????");
  EXPECT_STREQ(Alguete_Temper(0x8007), "T6");
  EXPECT_EQ(Alguete_Add_User_Row(nullptr), 0);

  AluminiumGradeRow other = User_Row(8, "zweite", "A");
  Alguete_Add_User_Row(&other);
  EXPECT_EQ(Alguete_Remove_User_Row(0x8007), 1);
  EXPECT_EQ(Alguete_Remove_User_Row(0x8007), 0);
  // Removal needs the full user id; the bare number 7 removes nothing.
  EXPECT_EQ(Alguete_Remove_User_Row(7), 0);
  // Removing row 7 moves row 8 to position 0: positions shift, while ids stay valid.
  EXPECT_STREQ(Alguete_User_Row_At(0)->designation, "zweite");
  EXPECT_STREQ(Alguete_Name(0x8008), "zweite");
}

}  // namespace
