// Basic component 10, bolts in tension: F_tp,Rd = n·min(F_t,Rd, B_p,Rd)
// with F_t,Rd = k2·f_ub·A_s/gamma_M2 and B_p,Rd = 0.6·pi·d_m·t_p·f_u/
// gamma_M2 of EN 1993-1-8 Table 3.4, and the text form.

#include <string>

#include "anschluss/gk10.h"
#include "component_fixture.h"
#include "elements/fgroup.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class Gk10Test : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Bolts(2, kGradeS355, 20.0);
  }
  // n bolts M20 10.9 with the HV set's head and nut (s 32, e 35.03 mm),
  // gamma_M2 1.25, on a plate of thickness t.
  void Bolts(int n, int grade, double t) {
    Gk10_Init_Record(&gk);
    gk.kind_word = 0;
    gk.gamma_M2 = 1.25;
    gk.gamma_M7 = 1.1;
    Fastener_Defaults(&gk.fastener);
    gk.n = n;
    gk.plate = Plate(grade, t, 0.0, 0.0);
  }
  int Compute(OliDoc* report, int detail) {
    EXPECT_EQ(Gk10_Prepare_Input(&gk, nullptr, 0, 0), 0);
    return Gk10_Calc_Resistance(&gk, report, detail);
  }
  Gk10Record gk;
};

// 2 × M20 10.9 on 20 mm S355 (f_u 490): F_t,Rd = 0.9·1000·244.8/1.25 =
// 176.26 kN; d_m = (32 + 35.03)/2 = 33.515 mm, B_p,Rd = 0.6·pi·33.515·20·
// 490/1.25 = 495.29 kN; F_tp,Rd = 2·176.26 = 352.51 kN (Table 3.4).
TEST_F(Gk10Test, TwoBoltsOnAThickPlate) {
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_NEAR(gk.F_tp_Rd * 0.001, 352.51, 0.005);
  EXPECT_NEAR(0.6 * kPi * 33.515 * 20.0 * 490.0 / 1.25 * 0.001, 495.29, 0.005);
  EXPECT_TRUE(Printed_Has("Kategorie der Zugverbindung D:\n")) << Printed();
  EXPECT_TRUE(Printed_Has("= 176.26 kN")) << Printed();
  EXPECT_TRUE(Printed_Has("= 495.29 kN")) << Printed();
  EXPECT_TRUE(Printed_Has("Zug-/Durchstanztragfähigkeit für 2 Schrauben:  ▓F╬\\tp,Rd╬r = 2")) << Printed();
  EXPECT_TRUE(Printed_Has("min(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = 352.51 kN\n")) << Printed();
  // The slip-resistance option of the bolt is cleared.
  gk.fastener.slip_resistant = 1;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_EQ(gk.fastener.slip_resistant, 0);
}

// n = 4 on 5 mm S235 (f_u 360): B_p,Rd = 0.6·pi·33.515·5·360/1.25 = 90.97 kN
// < F_t,Rd, so F_tp,Rd = 4·90.97 = 363.88 kN; n = 0 is prepared to 1.
TEST_F(Gk10Test, PunchingGovernsAndBoltCount) {
  Bolts(4, kGradeS235, 5.0);
  EXPECT_EQ(Compute(doc.f, 1), 0);
  const double B = 0.6 * kPi * 33.515 * 5.0 * 360.0 / 1.25;
  EXPECT_NEAR(gk.F_tp_Rd, 4.0 * B, 1e-6 * B);
  EXPECT_NEAR(gk.F_tp_Rd * 0.001, 363.88, 0.005);
  EXPECT_TRUE(Printed_Has("für 4 Schrauben:  ▓F╬\\tp,Rd╬r = 4")) << Printed();
  gk.n = 0;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_EQ(gk.n, 1);
  EXPECT_NEAR(gk.F_tp_Rd, B, 1e-6 * B);
}

// One check at a time, the short line, category E, and neither check.
TEST_F(Gk10Test, ChecksAndCategory) {
  gk.punching_check = 0;
  EXPECT_EQ(Compute(doc.f, 0), 0);
  EXPECT_NEAR(gk.F_tp_Rd * 0.001, 352.51, 0.005);
  EXPECT_TRUE(Printed_Has("Zugtragfähigkeit F╬\\t,Rd╬r = 352.51 kN  (2 Schrauben)\n")) << Printed();
  gk.punching_check = 1;
  gk.tension_check = 0;
  gk.category = FGROUP_CATEGORY_E;
  DocCapture other;
  EXPECT_EQ(Compute(other.f, 2), 0);
  EXPECT_NEAR(gk.F_tp_Rd * 0.001, 2.0 * 495.29, 0.01);
  EXPECT_NE(other.Bytes().find("Kategorie der Zugverbindung E:\n"), std::string::npos) << other.Bytes();
  gk.punching_check = 0;
  DocCapture none;
  EXPECT_EQ(Compute(none.f, 2), 1);
  EXPECT_EQ(gk.F_tp_Rd, 0.0);
  EXPECT_NE(none.Bytes().find("Widerstand = 0"), std::string::npos) << none.Bytes();
}

TEST_F(Gk10Test, TextForm) {
  gk.n = 3;
  gk.punching_check = 0;
  std::string text = Text_Of(gk, Gk10_Save_Record);
  ASSERT_EQ(text.substr(0, 3), " 6\n");
  Gk10Record back;
  Gk10_Init_Record(&back);
  ASSERT_EQ(Read_Text(text, &back, Gk10_Load_Record), 0);
  EXPECT_EQ(back.gamma_M2, 1.25);
  EXPECT_EQ(back.fastener.size_index, FASTENER_SIZE_M20);
  EXPECT_EQ(back.fastener.grade_index, FASTENER_GRADE_10_9);
  EXPECT_EQ(back.kind_word, 0);
  EXPECT_EQ(back.n, 3);
  EXPECT_EQ(back.plate.thickness, 20.0);
  EXPECT_EQ(back.plate.material.grade, kGradeS355);
  EXPECT_EQ(back.gamma_M7, 1.1);
  EXPECT_EQ(back.tension_check, 1);
  EXPECT_EQ(back.punching_check, 0);
  EXPECT_EQ(back.category, FGROUP_CATEGORY_D);  // not written

  // Version 2 ends after the kind word: n, the plate and the rest stay.
  size_t cut = text.find(" 0 3\n");
  ASSERT_NE(cut, std::string::npos);
  Gk10Record old;
  Gk10_Init_Record(&old);
  ASSERT_EQ(Read_Text(" 2" + text.substr(2, cut + 2 - 2), &old, Gk10_Load_Record), 0);
  EXPECT_EQ(old.kind_word, 0);
  EXPECT_EQ(old.n, 1);
  EXPECT_EQ(old.plate.thickness, 0.0);

  Gk10Record r;
  Gk10_Init_Record(&r);
  EXPECT_EQ(Read_Text(" 9999" + text.substr(2), &r, Gk10_Load_Record), 1);
  EXPECT_EQ(r.gamma_M2, 0.0);
  EXPECT_EQ(Read_Text(" 6\n nan\n", &r, Gk10_Load_Record), 1);
  EXPECT_EQ(r.gamma_M2, 0.0);
}

TEST_F(Gk10Test, DefaultsAndInputPrintout) {
  Gk10_Set_Defaults(&gk);
  EXPECT_EQ(gk.plate.thickness, 20.0);
  EXPECT_EQ(gk.gamma_M2, 1.25);
  EXPECT_EQ(gk.n, 1);
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_tp_Rd * 0.001, 176.26, 0.005);
  Gk10Record copy;
  Gk10_Copy_Record(&gk, &copy);
  EXPECT_EQ(copy.F_tp_Rd, 0.0);
  EXPECT_EQ(copy.plate.thickness, 20.0);
  gk.n = 2;
  Gk10_Print_Input(&gk, doc.f, 0);
  EXPECT_TRUE(Printed_Has("Nachweis gegen Zugversagen und Durchstanzen, ")) << Printed();
  EXPECT_TRUE(Printed_Has("(Kategorie D)\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Anzahl Schrauben n╬\\s╬r = 2\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Materialsicherheitsbeiwerte:  └╬\\M2╬r = 1.25  (genormt)\n")) << Printed();
}

}  // namespace
