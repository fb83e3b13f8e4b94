// Basic component 8, the beam web in tension: F_t,wb,Rd = b_eff·t_wb·f_y/
// gamma_M0 of EN 1993-1-8 6.2.6.8 with the web welds of 4.5.3, the weld
// limit of 0.01 N and the text form.

#include <cmath>
#include <string>

#include "anschluss/gk08.h"
#include "component_fixture.h"
#include "core/textutil.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kSqrt3 = 1.7320508075688772;
// f_vw,d of S235 with gamma_M2 1.25: 360/(sqrt(3)·0.8·1.25) (EN 1993-1-8 (4.4)).
constexpr double kFvwd = 360.0 / (kSqrt3 * 0.8 * 1.25);

class Gk08Test : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Web();
  }
  // b_eff 100, t_wb 8 of S235, gamma_M0 1.0, gamma_M2 1.25.
  void Web() {
    Gk08_Init_Record(&gk);
    gk.kind_word = 0;
    gk.gamma_M0 = 1.0;
    gk.gamma_M2 = 1.25;
    gk.t_wb = 8.0;
    gk.b_eff_t_wb = 100.0;
    gk.material = Grade(kGradeS235, 8.0);
  }
  int Compute(OliDoc* report, int detail) {
    EXPECT_EQ(Gk08_Prepare_Input(&gk, nullptr, 0, 0), 0);
    return Gk08_Calc_Resistance(&gk, report, detail);
  }
  Gk08Record gk;
};

// 100·8·235/1.0 = 188.0 kN (EN 1993-1-8 (6.22)); the fracture form
// 100·8·360/1.25 = 230.4 kN.
TEST_F(Gk08Test, WebInTension) {
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_NEAR(gk.F_t_wb_Rd * 0.001, 188.0, 1e-9);
  EXPECT_TRUE(Printed_Has(" = 188.00 kN,  f╬\\y,wb╬r = 235.0 N/mm²\n")) << Printed();
  EXPECT_TRUE(Printed_Has("b╬\\eff,t,wb╬r = 100.0 mm  (l╬\\eff╬r aus Gk 5)\n")) << Printed();
  EXPECT_EQ(Oli_Para_Get_Left_Indent(), 0.0);
  gk.fracture_form = 1;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_t_wb_Rd * 0.001, 230.4, 1e-9);
}

// Simplified method: F_t,w,Rd = 2·f_vw,d·a·b_eff. A weld 0.005 N weaker
// than the web counts as equal; 0.02 N weaker it governs and sets the flag.
TEST_F(Gk08Test, WeldLimitOfOneHundredthNewton) {
  gk.web_welds = 1;
  gk.a = (188000.0 - 0.005) / (2.0 * kFvwd * 100.0);
  EXPECT_EQ(Compute(doc.f, 2), 0);
  EXPECT_EQ(gk.F_t_wb_Rd, 188000.0);
  EXPECT_EQ(g_weld_governs, 0);
  EXPECT_TRUE(Printed_Has("  (‗ 188.00 kN, nicht maßgebend)\n")) << Printed();

  gk.a = (188000.0 - 0.02) / (2.0 * kFvwd * 100.0);
  DocCapture weaker;
  EXPECT_EQ(Compute(weaker.f, 1), 0);
  EXPECT_NEAR(gk.F_t_wb_Rd, 188000.0 - 0.02, 1e-6);
  EXPECT_EQ(g_weld_governs, 1);
  EXPECT_NE(weaker.Bytes().find("Gesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r = 188.00 kN"),
            std::string::npos)
      << weaker.Bytes();
}

// a 4 mm: simplified 2·207.85·4·100 = 166.28 kN governs; directional
// sqrt(2)·360·4·100 = 203.65 kN (f_1w,d = 360/(0.8·1.25), 4.5.3.2) does
// not; a throat of the web thickness is a butt weld with f_sw,d =
// min(0.9·360/1.25, 235/1.0) = 235, 235·8·100 = 188.0 kN, equal to the web.
TEST_F(Gk08Test, WeldMethods) {
  gk.web_welds = 1;
  gk.a = 4.0;
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_t_wb_Rd * 0.001, 2.0 * kFvwd * 4.0 * 100.0 * 0.001, 1e-9);
  EXPECT_NEAR(gk.F_t_wb_Rd * 0.001, 166.28, 0.005);
  g_weld_governs = 0;
  gk.simplified_method = 0;
  EXPECT_EQ(Compute(doc.f, 1), 0);
  EXPECT_EQ(gk.F_t_wb_Rd, 188000.0);
  EXPECT_EQ(g_weld_governs, 0);
  EXPECT_TRUE(Printed_Has(" = 203.65 kN  (‗ 188.00 kN, nicht maßgebend)\n")) << Printed();
  EXPECT_NEAR(kSqrt2 * 360.0 / (0.8 * 1.25) * 4.0 * 100.0 * 0.001, 203.65, 0.005);
  gk.a = 9.0;  // above t_wb: limited to it
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_EQ(gk.a, 8.0);
  EXPECT_EQ(gk.F_t_wb_Rd, 188000.0);
  EXPECT_EQ(g_weld_governs, 0);
}

TEST_F(Gk08Test, MissingInput) {
  gk.t_wb = 0.0;
  EXPECT_EQ(Gk08_Prepare_Input(&gk, nullptr, 0, 0), 1);
  Web();
  gk.b_eff_t_wb = 0.005;
  EXPECT_EQ(Gk08_Prepare_Input(&gk, nullptr, 0, 0), 1);
  gk.b_eff_t_wb = 0.0;
  EXPECT_EQ(Gk08_Calc_Resistance(&gk, doc.f, 0), 1);
  EXPECT_TRUE(Printed_Has("Widerstand = 0")) << Printed();
}

// Version 5 round trip; version 3 stores the weld flag in the opposite
// sense; newer versions and values that are no number are refused.
TEST_F(Gk08Test, TextForm) {
  gk.web_welds = 1;
  gk.a = 4.5;
  gk.filler_rule = 1;
  gk.filler_class = 1;
  gk.filler_given = 1;
  gk.f_u_fm = 600.0;
  std::string text = Text_Of(gk, Gk08_Save_Record);
  ASSERT_EQ(text.substr(0, 3), " 5\n");
  Gk08Record back;
  Gk08_Init_Record(&back);
  ASSERT_EQ(Read_Text(text, &back, Gk08_Load_Record), 0);
  EXPECT_EQ(back.t_wb, 8.0);
  EXPECT_EQ(back.b_eff_t_wb, 100.0);
  EXPECT_EQ(back.gamma_M0, 1.0);
  EXPECT_EQ(back.material.grade, kGradeS235);
  EXPECT_EQ(back.kind_word, 0);
  EXPECT_EQ(back.web_welds, 1);
  EXPECT_EQ(back.a, 4.5);
  EXPECT_EQ(back.gamma_M2, 1.25);
  EXPECT_EQ(back.from_library, 0);
  EXPECT_EQ(back.filler_rule, 1);
  EXPECT_EQ(back.filler_class, 1);
  EXPECT_EQ(back.filler_given, 1);
  EXPECT_EQ(back.f_u_fm, 600.0);

  // Version 3: " 0" meant the welds were designed.
  std::string v3 = " 3" + text.substr(2, text.find(" 0 1 4.5") - 2) + " 0 0 4.5 1.25\n";
  Gk08Record old;
  Gk08_Init_Record(&old);
  ASSERT_EQ(Read_Text(v3, &old, Gk08_Load_Record), 0) << v3;
  EXPECT_EQ(old.web_welds, 1);
  EXPECT_EQ(old.a, 4.5);

  Gk08Record r;
  Gk08_Init_Record(&r);
  EXPECT_EQ(Read_Text(" 9999" + text.substr(2), &r, Gk08_Load_Record), 1);
  EXPECT_EQ(r.t_wb, 0.0);
  EXPECT_EQ(Read_Text(" 5\n 8 inf 1\n", &r, Gk08_Load_Record), 1);
  EXPECT_EQ(r.t_wb, 8.0);
  EXPECT_EQ(r.b_eff_t_wb, 0.0);
}

TEST_F(Gk08Test, DefaultsCopyAndInputPrintout) {
  Install_Profil();
  Start_Library();
  Gk08_Set_Defaults(&gk);
  EXPECT_EQ(gk.t_wb, 8.0);
  EXPECT_EQ(gk.b_eff_t_wb, 100.0);
  EXPECT_EQ(gk.from_library, 1);
  EXPECT_EQ(gk.gamma_M0, 1.0);
  EXPECT_EQ(gk.gamma_M2, 1.25);
  EXPECT_EQ(Compute(nullptr, 0), 0);
  EXPECT_NEAR(gk.F_t_wb_Rd * 0.001, 188.0, 1e-3);  // HE 280 A: t_w 8
  Gk08Record copy;
  Gk08_Copy_Record(&gk, &copy);
  EXPECT_EQ(copy.F_t_wb_Rd, 0.0);
  EXPECT_EQ(copy.b_eff_t_wb, 100.0);
  Gk08_Print_Input(&gk, doc.f, 0);
  EXPECT_TRUE(Printed_Has("Die Schweißnähte werden bei Ermittlung der Zugtragfähigkeit nicht berücksichtigt.\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Materialsicherheitsbeiwert:  └╬\\M0╬r = 1.00  (genormt)\n")) << Printed();
}

}  // namespace
