// Material record: defaults, validation for a thickness (built-in grades, the
// older table, aluminium, user values), copies, comparison, text form and
// printouts. Figures from EN 1993-1-1:2005 Table 3.1 and 3.2.6, EN 1993-1-8
// Table 4.1, EN 1999-1-1 Table 3.2b, and the extension table's rows.

#include "material/stbmat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "record_fixture.h"
#include "core/textutil.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/verdict.h"
#include "material/stguete.h"

namespace {

class Material : public RecordTest {
 protected:
  // A record of user strengths: ranges 1, 2, 3 as given.
  static MaterialRecord User_Values(int grade, double fy1, double fu1, double fy2, double fu2, double fy3,
                                    double fu3) {
    MaterialRecord m;
    Material_Set_Defaults(&m);
    m.user_values = 1;
    m.grade = grade;
    m.fy_40 = fy1;
    m.fu_40 = fu1;
    m.fy_80 = fy2;
    m.fu_80 = fu2;
    m.fy_over_80 = fy3;
    m.fu_over_80 = fu3;
    return m;
  }
  static std::string Text_Of(const MaterialRecord& m) {
    return Record_Text(m, &Material_Write);
  }
  // Reads the text into rec; returns the reader's result.
  static int Read_Text(const std::string& text, MaterialRecord* rec) {
    return Read_Record_Text(text, rec, &Material_Read);
  }
};

// EN 1993-1-1 Table 3.1, S235: f_y 235 / f_u 360 (t <= 40 mm), 215 / 360
// (40 < t <= 80 mm); EN 1993-1-8 Table 4.1: beta_w 0.8; EN 1993-1-1 3.2.6:
// E 210000, nu 0.3, G = E / (2 (1 + nu)) = 210000 / 2.6 = 80769.23 N/mm²,
// alpha_T 12e-6 1/K.
TEST_F(Material, DefaultsAreS235) {
  MaterialRecord m;
  std::memset(&m, 0x5A, sizeof m);
  Material_Set_Defaults(&m);
  EXPECT_EQ(m.grade, 0);
  EXPECT_EQ(m.kind, MATERIAL_KIND_STEEL);
  EXPECT_EQ(m.user_values, 0);
  EXPECT_EQ(m.reference_grade, 0);
  EXPECT_DOUBLE_EQ(m.yield_strength, 235.0);
  EXPECT_DOUBLE_EQ(m.tensile_strength, 360.0);
  EXPECT_DOUBLE_EQ(m.fy_40, 235.0);
  EXPECT_DOUBLE_EQ(m.fu_40, 360.0);
  EXPECT_DOUBLE_EQ(m.fy_80, 215.0);
  EXPECT_DOUBLE_EQ(m.fu_80, 360.0);
  EXPECT_DOUBLE_EQ(m.fy_over_80, 215.0);
  EXPECT_DOUBLE_EQ(m.fu_over_80, 360.0);
  EXPECT_DOUBLE_EQ(m.beta_w, 0.8);
  EXPECT_DOUBLE_EQ(m.modulus, 210000.0);
  EXPECT_NEAR(m.shear_modulus, 80769.23, 0.005);
  EXPECT_DOUBLE_EQ(m.poisson, 0.3);
  EXPECT_DOUBLE_EQ(m.alpha_t, 1.2);
  EXPECT_EQ(std::string(m.name), std::string(25, ' '));
  EXPECT_EQ(m.buckling_class_b, 0);
}

TEST_F(Material, NullRecordsAreHarmless) {
  Material_Init(nullptr);
  Material_Set_Defaults(nullptr);
  EXPECT_EQ(Material_Validate(nullptr, 10.0, nullptr, 1, nullptr), 0);
  Material_Copy(nullptr, nullptr);
  EXPECT_EQ(Material_Equal(nullptr, nullptr), 0);
  FILE* f = std::tmpfile();
  EXPECT_EQ(Material_Write(f, nullptr), 1);
  EXPECT_EQ(Material_Read(f, nullptr), 1);
  std::fclose(f);
  MaterialRecord m;
  Material_Set_Defaults(&m);
  EXPECT_EQ(Material_Write(nullptr, &m), 1);
  EXPECT_EQ(Material_Read(nullptr, &m), 1);
}

// A grade the edition does not offer is replaced by S235 and reported by the
// result, without a message.
TEST_F(Material, GradeOutsideTheEditionIsResetToS235) {
  struct Case {
    int edition;
    int grade;
    int expected_grade;
    int expected_result;
    double fy, fu;  // t = 10 mm
  };
  const Case cases[] = {
      {0, 31, 0, 1, 235, 360},   // S500 Q: not under the 2010 rules
      {0, 26, 0, 1, 235, 360},   // stainless 1.4301: not under the 2010 rules
      {0, -1, 0, 1, 235, 360},
      {0, 25, 25, 0, 460, 530},  // S460 MH/MLH, the last grade of the 2010 rules
      {1, 31, 31, 0, 500, 580},  // the 2025 rules offer all 48 (EN 1993-1-12 S500 Q)
      {1, 48, 0, 1, 235, 360},   // 48 means user values; without the flag it names no grade
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "edition " << c.edition << " grade " << c.grade);
    Set_Ec3_Edition(c.edition);
    MaterialRecord m;
    Material_Init(&m);
    m.grade = c.grade;
    Platform_Log_Clear();
    EXPECT_EQ(Material_Validate(&m, 10.0, nullptr, 1, ""), c.expected_result);
    EXPECT_EQ(m.grade, c.expected_grade);
    EXPECT_EQ(m.reference_grade, c.expected_grade);
    EXPECT_DOUBLE_EQ(m.yield_strength, c.fy);
    EXPECT_DOUBLE_EQ(m.tensile_strength, c.fu);
    EXPECT_EQ(Log_Lines_With("MSG"), 0);
  }
}

// EN 1993-1-1 Table 3.1, S355: 355 / 490 up to 40 mm, 335 / 470 above; the
// 2025 rules give 325 / 470 above 40 mm (EN 1993-1-1:2022 nominal values).
TEST_F(Material, BuiltInStrengthsFollowTheThickness) {
  struct Case {
    int edition;
    double t;
    double fy, fu;
  };
  const Case cases[] = {
      {0, 0.0, 355, 490}, {0, 40.0, 355, 490}, {0, 40.0009, 355, 490},
      {0, 40.01, 335, 470}, {0, 80.0, 335, 470}, {1, 50.0, 325, 470},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "edition " << c.edition << " t " << c.t);
    Set_Ec3_Edition(c.edition);
    MaterialRecord m;
    Material_Init(&m);
    m.grade = 2;
    EXPECT_EQ(Material_Validate(&m, c.t, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(m.yield_strength, c.fy);
    EXPECT_DOUBLE_EQ(m.tensile_strength, c.fu);
    EXPECT_DOUBLE_EQ(m.beta_w, 0.9);  // EN 1993-1-8 Table 4.1
  }
}

// Table 3.1 ends at 80 mm: a thicker part keeps the values up to 80 mm, the
// result stays 0, and the report and the box say so.
TEST_F(Material, BuiltInSteelThickerThan80mmKeepsItsValuesWithAWarning) {
  DocCapture doc;
  MaterialRecord m;
  Material_Set_Defaults(&m);
  EXPECT_EQ(Material_Validate(&m, 100.0, doc.f, 1, "Stirnblech: "), 0);
  EXPECT_DOUBLE_EQ(m.yield_strength, 215.0);
  EXPECT_DOUBLE_EQ(m.tensile_strength, 360.0);
  Oli_End_Text_Block(nullptr);
  EXPECT_NE(doc.Bytes().find(" Stirnblech: Hinweis: EN 1993-1-1, Tab. 3.1 endet bei t = 80 mm; für t = 100.0 mm "
                             "sind die Werte für t = 80 mm angesetzt  " +
                             std::string(Verdict_Note_Mark()) + "\n"),
            std::string::npos)
      << doc.Bytes();
  EXPECT_EQ(Log_Lines_With("MSG Stirnblech: Hinweis: EN 1993-1-1, Tab. 3.1 endet bei t = 80 mm;"), 1);
  // The older table of kind 1 ends there as well.
  m.kind = MATERIAL_KIND_STEEL_TABLE;
  Platform_Log_Clear();
  EXPECT_EQ(Material_Validate(&m, 81.0, nullptr, 1, ""), 0);
  EXPECT_EQ(Log_Lines_With("Tab. 3.1 endet bei t = 80 mm"), 1);
  // Up to 80 mm nothing is said.
  Platform_Log_Clear();
  EXPECT_EQ(Material_Validate(&m, 80.0, nullptr, 1, ""), 0);
  EXPECT_EQ(Log_Lines_With("MSG"), 0);
}

// User strengths: f_u a hair below f_y is raised to f_y; clearly below it is
// refused with its line in the report and its box.
TEST_F(Material, UserStrengthsAreCheckedAgainstEachOther) {
  MaterialRecord m = User_Values(2, 300, 299.9995, 280, 400, 260, 380);
  EXPECT_EQ(Material_Validate(&m, 10.0, nullptr, 1, ""), 0);
  EXPECT_DOUBLE_EQ(m.yield_strength, 300.0);
  EXPECT_DOUBLE_EQ(m.tensile_strength, 300.0);
  EXPECT_DOUBLE_EQ(m.fu_40, 299.9995);  // the user's range stays as given

  DocCapture doc;
  m = User_Values(2, 300, 299, 280, 400, 260, 380);
  Platform_Log_Clear();
  EXPECT_EQ(Material_Validate(&m, 10.0, doc.f, 1, "Blech 1: "), 1);
  EXPECT_DOUBLE_EQ(m.tensile_strength, 299.0);
  Oli_End_Text_Block(nullptr);
  EXPECT_NE(doc.Bytes().find(" Blech 1: Zugfestigkeit f╬\\u╬r = 299.0 N/mm² < Streckgrenze f╬\\y╬r = 300.0 N/mm²  " +
                             std::string(Verdict_Not_Ok_Mark()) + "\n"),
            std::string::npos)
      << doc.Bytes();
  EXPECT_EQ(Log_Lines_With("MSG Blech 1: Zugfestigkeit fu = 299.0 N/mm² < Streckgrenze fy = 300.0 N/mm²"), 1);
}

TEST_F(Material, UserValueFailures) {
  struct Case {
    const char* name;
    MaterialRecord rec;
    const char* box;
  };
  MaterialRecord no_fy = User_Values(2, 0.5, 360, 0, 0, 0, 0);
  MaterialRecord no_e = User_Values(2, 235, 360, 215, 360, 215, 360);
  no_e.modulus = 0.5;
  MaterialRecord alu_no_fo = User_Values(0, 0.5, 100, 0, 0, 0, 0);
  alu_no_fo.kind = MATERIAL_KIND_ALUMINIUM;
  MaterialRecord alu_low_fu = User_Values(0, 200, 198, 0, 0, 0, 0);
  alu_low_fu.kind = MATERIAL_KIND_ALUMINIUM;
  const Case cases[] = {
      {"f_y < 1", no_fy, "MSG Streckgrenze fy = 0.5 N/mm² < 1 N/mm²"},
      {"E < 1", no_e, "MSG E-Modul E = 0.5 N/mm² < 1.0 N/mm²"},
      {"f_o < 1", alu_no_fo, "MSG 0,2%-Dehngrenze fo = 0.5 N/mm² < 1 N/mm²"},
      {"f_u < f_o - 1", alu_low_fu, "MSG Zugfestigkeit fu = 198.0 N/mm² < fo = 200 N/mm²"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MaterialRecord m = c.rec;
    Platform_Log_Clear();
    EXPECT_EQ(Material_Validate(&m, 10.0, nullptr, 1, nullptr), 1);
    EXPECT_EQ(Log_Lines_With(c.box), 1);
    // Without show_messages nothing is shown, the result is the same.
    m = c.rec;
    Platform_Log_Clear();
    EXPECT_EQ(Material_Validate(&m, 10.0, nullptr, 0, nullptr), 1);
    EXPECT_EQ(Log_Lines_With("MSG"), 0);
  }
  // Aluminium user values with f_u a little below f_o pass with f_u := f_o.
  MaterialRecord m = User_Values(0, 200, 199.5, 0, 0, 0, 0);
  m.kind = MATERIAL_KIND_ALUMINIUM;
  EXPECT_EQ(Material_Validate(&m, 10.0, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(m.tensile_strength, 200.0);
  EXPECT_EQ(m.reference_grade, 0);
}

// The current strengths of user values come from the user's range for the
// thickness, whatever the grade index, and follow every change of the ranges.
TEST_F(Material, UserStrengthsComeFromTheRangeOfTheThickness) {
  for (int grade : {2, 48, 27, 40}) {
    for (int edition : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "grade " << grade << " edition " << edition);
      Set_Ec3_Edition(edition);
      MaterialRecord m = User_Values(grade, 355, 490, 335, 470, 300, 450);
      m.yield_strength = m.tensile_strength = 0.0;
      const struct {
        double t, fy, fu;
      } ranges[] = {{10, 355, 490}, {40.0009, 355, 490}, {50, 335, 470}, {80.0, 335, 470}, {100, 300, 450}};
      for (const auto& r : ranges) {
        EXPECT_EQ(Material_Validate(&m, r.t, nullptr, 0, ""), 0) << r.t;
        EXPECT_DOUBLE_EQ(m.yield_strength, r.fy) << r.t;
        EXPECT_DOUBLE_EQ(m.tensile_strength, r.fu) << r.t;
      }
      // A changed range is taken at the next validation.
      m.fy_40 = 275;
      m.fu_40 = 430;
      Material_Validate(&m, 10.0, nullptr, 0, "");
      EXPECT_DOUBLE_EQ(m.yield_strength, 275.0);
      EXPECT_DOUBLE_EQ(m.tensile_strength, 430.0);
    }
  }
}

TEST_F(Material, UserStrengthsReadFromAFileAreNeverZero) {
  // Grade 48 (user values), ranges 355/490, 335/470, 300/450.
  const std::string text =
      " 3\n 48 1 0.000000 0.000000 0.900000 210000.000000 0.300000 80769.230769 1.200000 355.000000 490.000000"
      " 335.000000 470.000000 300.000000 450.000000\n ~~~~~~~~~~~~~~~~~~~~~~~~~\n 0\n";
  MaterialRecord m;
  Material_Init(&m);
  ASSERT_EQ(Read_Text(text, &m), 0);
  EXPECT_EQ(Material_Validate(&m, 50.0, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(m.yield_strength, 335.0);
  EXPECT_DOUBLE_EQ(m.tensile_strength, 470.0);
}

// The nearest built-in grade classes user values (f_y of EN 1993-1-1
// Table 3.1, of EN 1993-1-12 for 31..34); ties go to the lower index.
TEST_F(Material, ReferenceGradeOfUserValues) {
  struct Case {
    const char* why;
    int grade;
    double t, fy_40, fy_80, fy_over_80;
    int reference;
  };
  const Case cases[] = {
      {"t = 100: 300 is 35 from 335 (S355, first row 2) and 45 from 255", 2, 100, 355, 335, 300, 2},
      {"270 is 5 from 275 (S275, grade 1), 35 from 235", 0, 10, 270, 250, 250, 1},
      {"255 is 20 from both 235 and 275: the lower index", 5, 10, 255, 235, 235, 0},
      {"up to 40 mm 500/550/620/690: 600 is 20 from 620", 33, 10, 600, 560, 560, 33},
      {"above 40 mm 450/500/560/630: 480 is 20 from 500", 31, 50, 600, 480, 480, 32},
      {"other grade indices keep their reference grade", 48, 50, 600, 480, 480, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    MaterialRecord m = User_Values(c.grade, c.fy_40, 800, c.fy_80, 800, c.fy_over_80, 800);
    m.reference_grade = 13;
    EXPECT_EQ(Material_Validate(&m, c.t, nullptr, 0, ""), 0);
    EXPECT_EQ(m.reference_grade, c.reference);
  }
}

// Kind 1 takes the rows of the older table that its list shows; positions 6
// and 10 show "S460 N/NL" and "S460 M/ML" and use those rows (f_y 460 / 430,
// f_u 540 and 530 as in EN 1993-1-1 Table 3.1), never the S420 rows (f_y 420,
// f_u 520). beta_w is that of the grade the row stands for, EN 1993-1-8
// Table 4.1: S235 0.80, S355 0.90, S460 1.0 (not the row's older weld factor
// 0.95 / 0.8 / 0.6).
TEST_F(Material, OlderTableRowsAreTheRowsTheListShows) {
  struct Case {
    int position;
    int expected_position;
    int result;
    double t;
    double fy, fu, fy_40, fy_80, beta_w;
    int reference;
    const char* printed;
  };
  const Case cases[] = {
      {6, 6, 0, 10, 460, 540, 460, 430, 1.0, 7, " Stahlgüte S460 N/NL\n"},
      {10, 10, 0, 50, 430, 530, 460, 430, 1.0, 11, " Stahlgüte S460 M/ML\n"},
      {0, 0, 0, 10, 240, 360, 240, 215, 0.8, 0, " Stahlgüte S235\n"},  // "S235 (St37)" of the older rules
      {3, 2, 0, 10, 360, 490, 360, 335, 0.9, 2, " Stahlgüte S355\n"},   // the "---" slot after S355 (St52)
      {5, 5, 0, 50, 335, 470, 360, 335, 0.9, 5, " Stahlgüte S355 N/NL\n"},  // older rules: 360
      {1, 1, 0, 10, 275, 410, 275, 255, 0.85, 1, " Stahlgüte S275\n"},
      {12, 0, 1, 10, 240, 360, 240, 215, 0.8, 0, " Stahlgüte S235\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position);
    MaterialRecord m;
    Material_Init(&m);
    m.kind = MATERIAL_KIND_STEEL_TABLE;
    m.grade = c.position;
    EXPECT_EQ(Material_Validate(&m, c.t, nullptr, 0, ""), c.result);
    EXPECT_EQ(m.grade, c.expected_position);
    EXPECT_DOUBLE_EQ(m.yield_strength, c.fy);
    EXPECT_DOUBLE_EQ(m.tensile_strength, c.fu);
    EXPECT_DOUBLE_EQ(m.fy_40, c.fy_40);
    EXPECT_DOUBLE_EQ(m.fy_80, c.fy_80);
    EXPECT_DOUBLE_EQ(m.fy_over_80, c.fy_80);
    EXPECT_DOUBLE_EQ(m.fu_over_80, c.fu);
    EXPECT_DOUBLE_EQ(m.beta_w, c.beta_w);
    EXPECT_EQ(m.reference_grade, c.reference);
    EXPECT_DOUBLE_EQ(m.modulus, 210000.0);
    DocCapture doc;
    Material_Print_Steel(&m, doc.f, 0, 0, "");
    Oli_End_Text_Block(nullptr);
    EXPECT_NE(doc.Bytes().find(c.printed), std::string::npos) << doc.Bytes();
  }
}

// The weld checks of EN 1993-1-8 4.5.3 read beta_w from the record: a kind-1
// plate prints the beta_w of EN 1993-1-8 Table 4.1 (S235 0.80, S355 0.90,
// S460 1.0), and the older table's row keeps its own weld factor (0.8 for the
// S355 row) for whatever reads it there.
TEST_F(Material, OlderTablePlatePrintsTheBetaWOfItsGrade) {
  struct Case {
    int position;
    const char* line;
  };
  const Case cases[] = {
      {0, " Korrelationsbeiwert für Kehlnähte ╗╬\\w╬r = 0.80\n"},
      {2, " Korrelationsbeiwert für Kehlnähte ╗╬\\w╬r = 0.90\n"},
      {6, " Korrelationsbeiwert für Kehlnähte ╗╬\\w╬r = 1.00\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position);
    MaterialRecord m;
    Material_Init(&m);
    m.kind = MATERIAL_KIND_STEEL_TABLE;
    m.grade = c.position;
    ASSERT_EQ(Material_Validate(&m, 20.0, nullptr, 0, ""), 0);
    DocCapture doc;
    Material_Print_Steel(&m, doc.f, 0x02, 1, "");
    Oli_End_Text_Block(doc.f);
    EXPECT_NE(doc.Bytes().find(c.line), std::string::npos) << doc.Bytes();
  }
  EXPECT_DOUBLE_EQ(Stguete_Get_Row(7)->weld_factor, 0.8);  // the S355 row of the older table
}

// With a national set in force the S460 class takes the national beta_w 0.85,
// for a kind-1 plate as for a kind-0 one (EN 1993-1-8 Table 4.1 note, the
// German annex).
TEST_F(Material, OlderTablePlateFollowsTheNationalBetaW) {
  NadEc3Block* ec3 = Nad_Ec3_Parameters();
  ASSERT_NE(ec3, nullptr);
  const int group = ec3->group;
  ec3->group = 1;
  MaterialRecord m;
  Material_Init(&m);
  m.kind = MATERIAL_KIND_STEEL_TABLE;
  m.grade = 6;  // S460 N/NL
  Material_Validate(&m, 20.0, nullptr, 0, "");
  ec3->group = group;
  EXPECT_DOUBLE_EQ(m.beta_w, 0.85);
}

// EN 1999-1-1 Table 3.2b, 6082 T6 sheet up to 6 mm: f_o 260, f_u 310,
// buckling class A; E 70000, G = 70000 / 2.6 = 26923.08, alpha_T 23e-6 1/K.
TEST_F(Material, BuiltInAluminium) {
  MaterialRecord m;
  Material_Init(&m);
  m.kind = MATERIAL_KIND_ALUMINIUM;
  m.grade = 42;
  EXPECT_EQ(Material_Validate(&m, 5.0, nullptr, 0, ""), 0);
  EXPECT_DOUBLE_EQ(m.yield_strength, 260.0);
  EXPECT_DOUBLE_EQ(m.fy_over_80, 260.0);
  EXPECT_DOUBLE_EQ(m.tensile_strength, 310.0);
  EXPECT_DOUBLE_EQ(m.fu_80, 310.0);
  EXPECT_EQ(m.buckling_class_b, 0);
  EXPECT_DOUBLE_EQ(m.modulus, 70000.0);
  EXPECT_NEAR(m.shear_modulus, 26923.08, 0.005);
  EXPECT_DOUBLE_EQ(m.alpha_t, 2.3);
  EXPECT_EQ(m.reference_grade, 42);
  m.grade = 0;  // 3004 H14: class B
  Material_Validate(&m, 5.0, nullptr, 0, "");
  EXPECT_EQ(m.buckling_class_b, 1);
}

TEST_F(Material, CopyForThicknessTakesTheRange) {
  MaterialRecord src = User_Values(2, 355, 490, 335, 470, 300, 450);
  std::strcpy(src.name, "Kopfplatte");
  MaterialRecord dst;
  Material_Copy(&src, &dst);
  EXPECT_EQ(std::memcmp(&src, &dst, sizeof src), 0);
  const struct {
    double t, fy, fu;
  } cases[] = {{40.0, 355, 490}, {40.0009, 355, 490}, {80.0005, 335, 470}, {80.01, 300, 450}};
  for (const auto& c : cases) {
    Material_Copy_For_Thickness(&src, &dst, c.t);
    EXPECT_DOUBLE_EQ(dst.yield_strength, c.fy) << c.t;
    EXPECT_DOUBLE_EQ(dst.tensile_strength, c.fu) << c.t;
    EXPECT_STREQ(dst.name, "Kopfplatte");
  }
  // A null source leaves the initialised target.
  Material_Copy(nullptr, &dst);
  MaterialRecord init;
  Material_Init(&init);
  EXPECT_EQ(std::memcmp(&init, &dst, sizeof init), 0);
  // Copying a record onto itself keeps it.
  Material_Copy(&src, &src);
  EXPECT_STREQ(src.name, "Kopfplatte");
  EXPECT_DOUBLE_EQ(src.fy_over_80, 300.0);
}

TEST_F(Material, EqualComparesRangesOnlyForUserValues) {
  MaterialRecord a, b;
  Material_Set_Defaults(&a);
  Material_Set_Defaults(&b);
  b.fy_80 = 100;
  std::strcpy(b.name, "anders");
  b.reference_grade = 7;
  EXPECT_EQ(Material_Equal(&a, &b), 1);
  b.yield_strength += 0.02;
  EXPECT_EQ(Material_Equal(&a, &b), 0);
  b = a;
  b.grade = 1;
  EXPECT_EQ(Material_Equal(&a, &b), 0);

  a = User_Values(2, 355, 490, 335, 470, 300, 450);
  b = a;
  b.fy_over_80 += 0.009;
  EXPECT_EQ(Material_Equal(&a, &b), 1);
  b.fy_over_80 += 0.002;
  EXPECT_EQ(Material_Equal(&a, &b), 0);
  b = a;
  b.beta_w = 1.0;
  EXPECT_EQ(Material_Equal(&a, &b), 0);
}

// The text form of version 3, byte for byte, and back.
TEST_F(Material, TextFormRoundTrip) {
  MaterialRecord m = User_Values(48, 355.5, 490.25, 335, 470, 300, 450);
  std::strcpy(m.name, "Stahl nach Zulassung");
  Pad_With_Blanks(m.name, 26);
  m.beta_w = 0.95;
  m.modulus = 205000;
  m.poisson = 0.28;
  m.shear_modulus = 80000;
  m.alpha_t = 1.1;
  m.buckling_class_b = 1;
  const std::string text = Text_Of(m);
  EXPECT_EQ(text,
            " 3\n 48 1 0.000000 0.000000 0.950000 205000.000000 0.280000 80000.000000 1.100000"
            " 355.500000 490.250000 335.000000 470.000000 300.000000 450.000000\n"
            " Stahl~nach~Zulassung~~~~~\n 1\n");
  EXPECT_STREQ(m.name, "Stahl nach Zulassung     ");  // the record keeps its blanks

  MaterialRecord r;
  Material_Init(&r);
  r.kind = 1;
  r.reference_grade = 9;
  r.yield_strength = 11;
  ASSERT_EQ(Read_Text(text, &r), 0);
  EXPECT_EQ(r.grade, 48);
  EXPECT_EQ(r.user_values, 1);
  EXPECT_STREQ(r.name, m.name);
  EXPECT_DOUBLE_EQ(r.beta_w, 0.95);
  EXPECT_DOUBLE_EQ(r.modulus, 205000);
  EXPECT_DOUBLE_EQ(r.poisson, 0.28);
  EXPECT_DOUBLE_EQ(r.shear_modulus, 80000);
  EXPECT_DOUBLE_EQ(r.alpha_t, 1.1);
  EXPECT_DOUBLE_EQ(r.fy_40, 355.5);
  EXPECT_DOUBLE_EQ(r.fu_40, 490.25);
  EXPECT_DOUBLE_EQ(r.fy_80, 335);
  EXPECT_DOUBLE_EQ(r.fu_80, 470);
  EXPECT_DOUBLE_EQ(r.fy_over_80, 300);
  EXPECT_DOUBLE_EQ(r.fu_over_80, 450);
  EXPECT_EQ(r.buckling_class_b, 1);
  // What the form does not hold stays as it was.
  EXPECT_EQ(r.kind, 1);
  EXPECT_EQ(r.reference_grade, 9);
  EXPECT_DOUBLE_EQ(r.yield_strength, 11);
  // Written again, the same bytes.
  EXPECT_EQ(Text_Of(r), text);
}

TEST_F(Material, OlderTextVersions) {
  const std::string head = " 2 1 275.000000 430.000000 0.850000 210000.000000 0.300000 80769.230769 1.200000";
  const std::string ranges = " 355.000000 490.000000 335.000000 470.000000 315.000000 450.000000\n";
  MaterialRecord before;
  Material_Init(&before);
  std::strcpy(before.name, "alt");
  before.buckling_class_b = 1;

  // Version 0: the two placeholders give f_y and f_u of all three ranges.
  MaterialRecord m = before;
  ASSERT_EQ(Read_Text(" 0\n" + head + "\n", &m), 0);
  for (double fy : {m.fy_40, m.fy_80, m.fy_over_80}) EXPECT_DOUBLE_EQ(fy, 275.0);
  for (double fu : {m.fu_40, m.fu_80, m.fu_over_80}) EXPECT_DOUBLE_EQ(fu, 430.0);
  EXPECT_STREQ(m.name, "alt");
  EXPECT_DOUBLE_EQ(m.beta_w, 0.85);

  // Version 1: the six range strengths, no name.
  m = before;
  ASSERT_EQ(Read_Text(" 1\n" + head + ranges, &m), 0);
  EXPECT_DOUBLE_EQ(m.fy_40, 355.0);
  EXPECT_DOUBLE_EQ(m.fu_over_80, 450.0);
  EXPECT_STREQ(m.name, "alt");
  EXPECT_EQ(m.buckling_class_b, 1);

  // Version 2: also the name; the buckling class stays.
  m = before;
  ASSERT_EQ(Read_Text(" 2\n" + head + ranges + " Platte~A\n", &m), 0);
  EXPECT_EQ(std::string(m.name), "Platte A" + std::string(17, ' '));
  EXPECT_EQ(m.buckling_class_b, 1);
}

// A file newer than the program is refused; the record is left as it was,
// and only an interactive run shows the message.
TEST_F(Material, NewerVersionIsRefused) {
  const std::string text = " 4\n 2 0 0 0 0.9 210000 0.3 80769 1.2 355 490 335 470 335 470\n ~\n 0\n";
  for (int batch : {0, 1}) {
    SCOPED_TRACE(batch ? "batch" : "interactive");
    g_batch_mode = batch;
    MaterialRecord m, before;
    Material_Set_Defaults(&m);
    before = m;
    Platform_Log_Clear();
    EXPECT_EQ(Read_Text(text, &m), 1);
    EXPECT_EQ(std::memcmp(&m, &before, sizeof m), 0);
    EXPECT_EQ(Log_Lines_With("MSG Die Eingabedatei ist aktueller als die Programmversion"), batch ? 0 : 1);
  }
}

TEST_F(Material, BrokenTextIsRefusedAndLeavesTheRecord) {
  const char* texts[] = {
      "",
      " x\n",
      " 3\n 2 0 0 0\n",
      " 3\n 2 0 0 0 0.9 210000 0.3\n",
      " 3\n 2 0 0 0 0.9 210000 0.3 80769 1.2 355 490 335\n",
      " 3\n 2 0 0 0 0.9 210000 0.3 80769 1.2 355 490 335 470 335 470\n",
      " 3\n 2 0 0 0 0.9 210000 0.3 80769 1.2 355 490 335 470 335 470\n ~\n",
      " -1\n 2 0 0 0 0.9 210000 0.3 80769 1.2\n",
  };
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    MaterialRecord m, before;
    Material_Set_Defaults(&m);
    before = m;
    EXPECT_EQ(Read_Text(t, &m), 1);
    EXPECT_EQ(std::memcmp(&m, &before, sizeof m), 0);
  }
}

// An overlong name token is cut to the field and the rest of the token
// skipped, so that the buckling class after it is still read.
TEST_F(Material, OverlongNameIsCutToTheField) {
  const std::string text = " 3\n 2 0 0 0 0.9 210000 0.3 80769 1.2 355 490 335 470 335 470\n " +
                           std::string(300, 'N') + "\n 1\n";
  MaterialRecord m;
  Material_Init(&m);
  ASSERT_EQ(Read_Text(text, &m), 0);
  EXPECT_EQ(std::string(m.name), std::string(25, 'N'));
  EXPECT_EQ(m.buckling_class_b, 1);
}

// A name that is empty or holds only blanks still writes one token.
TEST_F(Material, EmptyNameWritesOneToken) {
  MaterialRecord m;
  Material_Set_Defaults(&m);
  m.name[0] = 0;
  m.buckling_class_b = 1;
  MaterialRecord r;
  Material_Init(&r);
  ASSERT_EQ(Read_Text(Text_Of(m), &r), 0);
  EXPECT_EQ(std::string(r.name), std::string(25, ' '));
  EXPECT_EQ(r.buckling_class_b, 1);
}

// Golden printout of S355 at t = 20 mm with beta_w, E and alpha_T:
// f_y 355 and f_u 490 from EN 1993-1-1 Table 3.1 (t <= 40 mm), beta_w 0.90
// from EN 1993-1-8 Table 4.1, E 210000 N/mm² and alpha_T 1.2e-5 1/K from
// EN 1993-1-1 3.2.6. The value lines stand 0.3 cm further in.
TEST_F(Material, GoldenPrintoutOfS355) {
  MaterialRecord m;
  Material_Set_Defaults(&m);
  m.grade = 2;
  std::strcpy(m.name, "Stirnblech");
  ASSERT_EQ(Material_Validate(&m, 20.0, nullptr, 0, ""), 0);
  DocCapture doc;
  Material_Print_Steel(&m, doc.f, 0x86, 1, "1");
  Oli_End_Text_Block(doc.f);
  EXPECT_EQ(doc.Bytes(),
            "\n#SHOWPARA\n0x0\n4\n-1\n"
            " Stahlgüte S355  (Stirnblech), Rechenparameter:\n"
            "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
            " char. Streckgrenze f╬\\y1╬r = 355.0 N/mm²\n"
            " char. Zugfestigkeit f╬\\u1╬r = 490.0 N/mm²\n"
            " Korrelationsbeiwert für Kehlnähte ╗╬\\w1╬r = 0.90\n"
            " Elastizitätsmodul E╬\\1╬r = 210000.0 N/mm²\n"
            " Temperaturausdehnungskoeffizient ║╬\\T1╬r = 1.20╬/.╬r10╬/-5╬r 1/K\n"
            "#END_OF_TEXT\n0x0\n-1\n");
  // The indent is back where it was.
  EXPECT_DOUBLE_EQ(Oli_Para_Get_Left_Indent(), 0.0);
}

struct PrintCase {
  const char* name;
  MaterialRecord rec;
  int flags;
  int mode;
  bool parameters;  // Material_Print_Steel_Parameters instead of Material_Print
  const char* text;  // the text lines without the paragraph records
};

// The printed lines without the paragraph records.
std::string Lines_Of(const std::string& bytes) {
  std::string out;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t nl = bytes.find('\n', pos);
    if (nl == std::string::npos) nl = bytes.size();
    std::string line = bytes.substr(pos, nl - pos);
    if (!line.empty() && line[0] == ' ') out += line.substr(1) + "\n";
    pos = nl + 1;
  }
  return out;
}

TEST_F(Material, PrintoutVariants) {
  MaterialRecord user = User_Values(48, 300, 420, 280, 410, 260, 400);
  std::strcpy(user.name, "Sonderstahl");
  Material_Validate(&user, 50.0, nullptr, 0, "");
  MaterialRecord user_unnamed = user;
  std::strcpy(user_unnamed.name, " ");
  MaterialRecord s690;
  Material_Init(&s690);
  s690.grade = 34;
  Set_Ec3_Edition(1);
  Material_Validate(&s690, 10.0, nullptr, 0, "");  // EN 1993-1-12: S690 Q 690 / 770
  Set_Ec3_Edition(0);
  MaterialRecord alu;
  Material_Init(&alu);
  alu.kind = MATERIAL_KIND_ALUMINIUM;
  alu.grade = 42;
  Material_Validate(&alu, 5.0, nullptr, 0, "");
  MaterialRecord alu_user = User_Values(0, 200, 250, 0, 0, 0, 0);
  alu_user.kind = MATERIAL_KIND_ALUMINIUM;
  std::strcpy(alu_user.name, "Guss");
  Material_Validate(&alu_user, 5.0, nullptr, 0, "");
  MaterialRecord other;
  Material_Init(&other);
  other.kind = 3;
  const PrintCase cases[] = {
      {"user values", user, 0, 0, false,
       "Sonderstahl, Stahlparameter:\nchar. Streckgrenze f╬\\y╬r = 280.0 N/mm²\n"
       "char. Zugfestigkeit f╬\\u╬r = 410.0 N/mm²\n"},
      {"user values without a name", user_unnamed, 0x02, 0, true,
       "Stahlparameter:\nchar. Streckgrenze f╬\\y╬r = 280.0 N/mm²\nchar. Zugfestigkeit f╬\\u╬r = 410.0 N/mm²\n"
       "Korrelationsbeiwert für Kehlnähte ╗╬\\w╬r = 0.80\n"},
      {"built-in, mode 0", s690, 0x86, 0, false, "Stahlgüte S690 Q/QL/QL1 (hochfest)\n"},
      {"parameters, high strength", s690, 0x84, 1, true,
       "Stahlgüte S690 Q/QL/QL1, hochfester Stahl, Rechenparameter:\nchar. Streckgrenze f╬\\y╬r = 690.0 N/mm²\n"
       "char. Zugfestigkeit f╬\\u╬r = 770.0 N/mm²\nElastizitätsmodul E╬\\╬r = 210000.0 N/mm²\n"},
      {"aluminium", alu, 0x04, 1, false,
       "Legierung 6082, T6/T651, t ¾ 6 mm, Rechenparameter:\nchar. Wert der 0,2%-Dehngrenze f╬\\o╬r = 260.0 N/mm²\n"
       "char. Zugfestigkeit f╬\\u╬r = 310.0 N/mm²\nElastizitätsmodul E╬\\╬r = 70000.0 N/mm²\nBeulklasse A\n"},
      {"aluminium, mode 0", alu, 0x04, 0, true, "Legierung 6082, T6/T651, t ¾ 6 mm\n"},
      {"aluminium user values", alu_user, 0, 0, false,
       "Guss, Parameter:\nchar. Wert der 0,2%-Dehngrenze f╬\\o╬r = 200.0 N/mm²\n"
       "char. Zugfestigkeit f╬\\u╬r = 250.0 N/mm²\nBeulklasse A\n"},
      {"another kind", other, 0x86, 1, false, ""},
  };
  for (const PrintCase& c : cases) {
    SCOPED_TRACE(c.name);
    DocCapture doc;
    if (c.parameters)
      Material_Print_Steel_Parameters(&c.rec, doc.f, c.flags, c.mode, "");
    else
      Material_Print(&c.rec, doc.f, c.flags, c.mode, "");
    Oli_End_Text_Block(nullptr);
    EXPECT_EQ(Lines_Of(doc.Bytes()), c.text);
  }
  Material_Print(&user, nullptr, 0, 0, "");
}

TEST_F(Material, ConcretePrintout) {
  MaterialRecord c;
  Material_Init(&c);
  c.kind = 3;
  std::strcpy(c.name, "C20/25");
  c.yield_strength = 20.0;  // f_ck of C20/25, EN 1992-1-1 Table 3.1
  struct Case {
    int user;
    int mode;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "C20/25"},
      {0, 1, "C20/25, Rechenparameter: char. Druckfestigkeit f╬\\ck╬r = 20.0 N/mm²\n"},
      {1, 0, "C20/25, Betonparameter: char. Druckfestigkeit f╬\\ck╬r = 20.0 N/mm²\n"},
  };
  for (const Case& k : cases) {
    c.user_values = k.user;
    DocCapture doc;
    Material_Print_Concrete(&c, doc.f, k.mode);
    Oli_End_Text_Block(nullptr);
    EXPECT_EQ(doc.Bytes(), std::string("\n#SHOWPARA\n0x0\n4\n-1\n ") + k.text) << k.user << k.mode;
  }
}

}  // namespace
