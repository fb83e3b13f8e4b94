// Basic component 11, bolts in shear (EN 1993-1-8 Table 6.1 with Table 3.4
// and 3.9), and the group resistance printouts of 3.7.

#include "elements/gk11.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "core/textutil.h"
#include "elements/fastener_text.h"
#include "elements/fgroup_sums.h"
#include "fgroup_fixture.h"

namespace {

class Gk11 : public FgroupTest {
 protected:
  // n bolts of the size and grade, m shear planes, γM2 = γM3 = 1.25.
  static Gk11Record Component(int grade, int hv, int n, int m) {
    Gk11Record r;
    Gk11_Init_Record(&r);
    r.fastener = Bolt(FASTENER_SIZE_M20, grade, hv);
    r.bolts = n;
    r.shear_planes = m;
    r.standard_factors = 0;
    r.gamma_M2 = 1.25;
    r.gamma_M3 = 1.25;
    return r;
  }
  static Gk11Record Slip_Component(int n, int m) {
    Gk11Record r = Component(FASTENER_GRADE_10_9, 1, n, m);
    r.fastener.slip_resistant = 1;
    EXPECT_EQ(Gk11_Prepare_Input(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.shear_category, FGROUP_CATEGORY_C);
    return r;
  }
  static int Calc(Gk11Record& r, std::string* text = nullptr, int detail = 1) {
    DocCapture doc;
    int result = Gk11_Calc_Resistance(&r, doc.f, detail);
    if (text) *text = Lines_Of(doc);
    return result;
  }
};

TEST_F(Gk11, InitAndPreparation) {
  Gk11Record r;
  std::memset(&r, 0x5A, sizeof r);
  Gk11_Init_Record(&r);
  EXPECT_EQ(r.standard_factors, 1);
  EXPECT_EQ(r.shear_planes, 1);
  EXPECT_EQ(r.bolts, 1);
  EXPECT_EQ(r.shear_category, FGROUP_CATEGORY_A);
  EXPECT_EQ(r.tension_category, 1);  // replaced by the preparation
  EXPECT_EQ(r.fastener.kind, FASTENER_BOLT);
  EXPECT_EQ(r.sum_f_v_rd, 0.0);

  r = Component(FASTENER_GRADE_10_9, 1, 0, 1);
  EXPECT_EQ(Gk11_Prepare_Input(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(r.bolts, 1);
  EXPECT_EQ(r.tension_category, FGROUP_CATEGORY_E);
  EXPECT_EQ(r.shear_category, FGROUP_CATEGORY_A);
  r.flags = 2;
  EXPECT_EQ(Gk11_Prepare_Input(&r, nullptr, 0, 0), 1);
  r.flags = 6;
  EXPECT_EQ(Gk11_Prepare_Input(&r, nullptr, 0, 0), 0);
  // A fitted bolt has its shank in the shear plane.
  r.flags = GK11_THREAD;
  r.fastener.hv_set = 0;
  r.fastener.fitted = 1;
  DocCapture doc;
  EXPECT_EQ(Gk11_Prepare_Input(&r, doc.f, 0, 0), 1);
  EXPECT_EQ(r.tension_category, FGROUP_CATEGORY_D);
  EXPECT_EQ(Lines_Of(doc), Marked("Bei Passschrauben liegt der Schaft in der Scherfuge #\n"));
  EXPECT_EQ(Gk11_Prepare_Input(nullptr, nullptr, 0, 0), 0);
}

TEST_F(Gk11, BearingTypeTotals) {
  // 4 bolts M20 8.8, shank, double shear: F_v,Rd = 0.6·800·314.16/1.25 =
  // 120 637 N per plane; ΣF_v,Rd = 4·2·120 637 ≈ 965 097 N.
  Gk11Record r = Component(FASTENER_GRADE_8_8, 0, 4, 2);
  ASSERT_EQ(Gk11_Prepare_Input(&r, nullptr, 0, 0), 0);
  const double per_plane = 0.6 * 800.0 * std::numbers::pi * 100.0 / 1.25;
  std::string text;
  EXPECT_EQ(Calc(r, &text), 0);
  EXPECT_NEAR(r.sum_f_v_rd, 8.0 * per_plane, 1e-6);
  EXPECT_NEAR(r.sum_f_v_rd, 965097.0, 1.0);
  EXPECT_NE(text.find(Marked("Abschertragfähigkeit für 4 Schrauben (2-schnittig):  ▓F╬\\v,Rd╬r = 4@2@F╬\\v,Rd╬r = 965.10 kN\n")),
            std::string::npos)
      << text;
  EXPECT_EQ(r.sum_f_t_rd, 0.0);
  Calc(r, &text, 0);
  EXPECT_EQ(text, "F╬\\v,Rd╬r = 965.10 kN\n");

  // With a tension per bolt: ΣF_t,Rd = 4·0.9·800·244.8/1.25.
  r.with_tension = 1;
  r.f_t_ed = 20000.0;
  EXPECT_EQ(Calc(r, &text), 0);
  EXPECT_NEAR(r.sum_f_t_rd, 4.0 * 0.9 * 800.0 * 244.8 / 1.25, 1e-6);
  EXPECT_NE(text.find(Marked("Zugtragfähigkeit für 4 Schrauben:  ▓F╬\\t,Rd╬r = 4@F╬\\t,Rd╬r = 564.02 kN\n")),
            std::string::npos)
      << text;

  // m = 0: no shear total, "Widerstand = 0" and 1, also with the tension part sound.
  r.shear_planes = 0;
  EXPECT_EQ(Calc(r, &text), 1);
  EXPECT_EQ(r.sum_f_v_rd, 0.0);
  EXPECT_GT(r.sum_f_t_rd, 0.0);
  EXPECT_NE(text.find(Marked("╬HWiderstand = 0 ~\n")), std::string::npos);

  // An oversized hole without the 2 mm rule is exempt: 0, zero totals, no verdict.
  r = Component(FASTENER_GRADE_8_8, 0, 2, 1);
  r.fastener.hole_kind = HOLE_OVERSIZED;
  r.fastener.large_clearance = 6.0;
  Gk11_Prepare_Input(&r, nullptr, 0, 0);
  r.sum_f_v_rd = 5.0;
  EXPECT_EQ(Calc(r, &text), 0);
  EXPECT_EQ(r.sum_f_v_rd, 0.0);
  EXPECT_EQ(r.sum_f_t_rd, 0.0);
  EXPECT_EQ(text.find("Widerstand"), std::string::npos);
}

// Category C, 2 bolts M20 10.9, class A, m 2: F_s,Rd = 1.0·2·0.5·171 360/1.25
// = 137 088 N per bolt, ΣF_v,Rd = 274 176 N; with 20 kN tension per bolt
// 2·0.5·(171 360 - 16 000)/1.25 = 124 288 N per bolt.
TEST_F(Gk11, SlipResistantTotals) {
  Gk11Record r = Slip_Component(2, 2);
  std::string text;
  EXPECT_EQ(Calc(r, &text), 0);
  EXPECT_NEAR(r.sum_f_v_rd, 274176.0, 1e-6);
  EXPECT_NE(text.find("Kategorie der Scherverbindung C,  Gleitflächenklasse A:\n"), std::string::npos);
  // The total line has no factor m.
  EXPECT_NE(text.find(Marked("Abschertragfähigkeit für 2 Schrauben (2-schnittig):  ▓F╬\\v,Rd╬r = 2@F╬\\s,Rd╬r = 274.18 kN\n")),
            std::string::npos)
      << text;
  r.with_tension = 1;
  r.f_t_ed = 20000.0;
  EXPECT_EQ(Calc(r), 0);
  EXPECT_NEAR(r.sum_f_v_rd, 2.0 * 124288.0, 1e-6);
  // The tension part has no preload limit (γM7 0): 2·0.9·1000·244.8/1.25.
  EXPECT_NEAR(r.sum_f_t_rd, 2.0 * 176256.0, 1e-6);

  // A slip class outside the table reads a defined row: 2010 class D, μ 0.2.
  r.with_tension = 0;
  r.slip_class = 12;
  EXPECT_EQ(Calc(r), 0);
  EXPECT_NEAR(r.sum_f_v_rd, 2.0 * 2.0 * 0.2 * 171360.0 / 1.25, 1e-6);
  r.slip_class = -7;
  EXPECT_EQ(Calc(r), 0);
  EXPECT_NEAR(r.sum_f_v_rd, 274176.0, 1e-6);
}

// Under the 2025 rules L_j = 40 d reduces category A by β_Lf = 0.875 (3.8);
// the 2010 rules and the slip path have no long-joint reduction here.
TEST_F(Gk11, LongJointsOnlyUnder2025InCategoryA) {
  Gk11Record a = Component(FASTENER_GRADE_8_8, 0, 1, 1);
  Gk11_Prepare_Input(&a, nullptr, 0, 0);
  Calc(a);
  const double plain = a.sum_f_v_rd;
  a.l_j = 800.0;
  Calc(a);
  EXPECT_DOUBLE_EQ(a.sum_f_v_rd, plain);
  Set_Ec3_Edition(1);
  Calc(a);
  EXPECT_NEAR(a.sum_f_v_rd, 0.875 * plain, 1e-6);
  Gk11Record c = Slip_Component(1, 1);
  c.l_j = 800.0;
  Calc(c);
  EXPECT_NEAR(c.sum_f_v_rd, 68544.0, 1e-6);
}

TEST_F(Gk11, TextForm) {
  Gk11Record a = Slip_Component(3, 2);
  a.flags = GK11_THREAD;
  a.filler_thickness = 4.0;
  a.slip_class = 2;
  a.with_tension = 1;
  a.l_j = 350.0;
  a.f_t_ed = 15000.0;
  const std::string text = Record_Text(a, Gk11_Save);
  EXPECT_EQ(text.rfind(" 9\n 0 4 1.250000\n", 0), 0u);
  Gk11Record b;
  Gk11_Init_Record(&b);
  ASSERT_EQ(Read_Record_Text(text, &b, Gk11_Load), 0);
  EXPECT_EQ(Record_Text(b, Gk11_Save), text);

  // Version 4 ends after n: the later groups keep their values.
  const size_t end_of_v4 = text.find('\n', text.rfind(" 4.000000 0 3"));
  ASSERT_NE(end_of_v4, std::string::npos);
  std::string v4 = " 4" + text.substr(2, end_of_v4 + 1 - 2);
  Gk11Record c;
  Gk11_Init_Record(&c);
  c.slip_class = 1;
  c.gamma_M3 = 1.1;
  c.with_tension = 0;
  c.shear_planes = 1;
  c.l_j = 77.0;
  c.f_t_ed = 5.0;
  ASSERT_EQ(Read_Record_Text(v4, &c, Gk11_Load), 0);
  EXPECT_EQ(c.bolts, 3);
  EXPECT_DOUBLE_EQ(c.filler_thickness, 4.0);
  EXPECT_EQ(c.slip_class, 1);
  EXPECT_DOUBLE_EQ(c.gamma_M3, 1.1);
  EXPECT_EQ(c.with_tension, 0);
  EXPECT_EQ(c.shear_planes, 1);
  EXPECT_DOUBLE_EQ(c.l_j, 77.0);
  EXPECT_DOUBLE_EQ(c.f_t_ed, 5.0);

  // Newer versions, the end sentinel and a damaged file are refused; the record stays.
  for (const std::string& bad : {" 10" + text.substr(2), " 9999" + text.substr(2), text.substr(0, text.rfind('\n', text.size() - 2) + 4),
                                 std::string(" 9\n 0 x")}) {
    Gk11Record d = a;
    EXPECT_EQ(Read_Record_Text(bad, &d, Gk11_Load), 1) << bad;
    EXPECT_EQ(std::memcmp(&d, &a, sizeof d), 0);
  }
  EXPECT_EQ(Gk11_Save(nullptr, &a), 1);
}

TEST_F(Gk11, CopyDefaultsAndPrint) {
  Gk11Record a = Slip_Component(3, 2);
  a.sum_f_v_rd = 9.0;
  Gk11Record b;
  Gk11_Copy(&a, &b);
  EXPECT_EQ(b.bolts, 3);
  EXPECT_EQ(Fastener_Equal(&a.fastener, &b.fastener), 1);
  EXPECT_EQ(b.sum_f_v_rd, 0.0);
  Gk11_Defaults(&b);
  EXPECT_EQ(b.fastener.size_index, FASTENER_SIZE_M20);
  EXPECT_DOUBLE_EQ(b.gamma_M2, 1.25);  // the recommended γM2 of the built-in set

  a.filler_thickness = 4.0;
  a.with_tension = 1;
  a.f_t_ed = 15000.0;
  DocCapture doc;
  Gk11_Print(&a, doc.f, 0);
  const std::string text = Lines_Of(doc);
  EXPECT_NE(text.find("2-schnittige Verbindung mit Futterblech, Blechdicke t╬\\p╬r = 4.0 mm\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Gleiten:  Gleitflächenklasse A (Reibungszahl ã = 0.50)\n"), std::string::npos);
  EXPECT_NE(text.find("Abscheren mit Zug,  Zugkraft je Schraube F╬\\t,Ed╬r = 15.0 kN\n"), std::string::npos);
  EXPECT_NE(text.find("Anzahl Schrauben n╬\\s╬r = 3\n"), std::string::npos);
  EXPECT_NE(text.find("Materialsicherheitsbeiwerte:  └╬\\M2╬r = 1.25,  └╬\\M3╬r = 1.25  (benutzerdefiniert)\n"),
            std::string::npos);
  EXPECT_EQ(text.find("Schraube: "), std::string::npos);  // no kind name
}

// 3.7: the sum of the bearing resistances when every F_v,Rd,i ≥ F_b,Rd,i (the
// 2025 rules allow 0.8 F_b,Rd,i below S460), else n times the weakest.
TEST_F(Gk11, GroupSums) {
  const double v[] = {100000.0, 100000.0, 100000.0};
  const double b120[] = {80000.0, 90000.0, 120000.0};
  const double b130[] = {80000.0, 90000.0, 130000.0};
  const double t[] = {50000.0, 60000.0, 70000.0};
  const double indent = Oli_Para_Get_Left_Indent();
  // 2025 in S355 (f_y 355): 0.8·120 = 96 ≤ 100, plastic: 80 + 90 + 100 = 270 kN.
  Set_Ec3_Edition(1);
  DocCapture doc;
  Fgroup_Print_Group_Distribution(3, 355.0, v, b120, t, 1, doc.f, 2);
  std::string text = Lines_Of(doc);
  EXPECT_NE(text.find("plastische Umverteilung:  ▓F╬\\v,Rd╬r = ▓min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) = 270.00 kN\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Tragfähigkeit:  ▓F╬\\v,Rd╬r = 270.00 kN\n"), std::string::npos);
  EXPECT_NE(text.find("▓F╬\\t,Rd╬r = ▓F╬\\t,Rd,i╬r = 180.00 kN\n"), std::string::npos);
  EXPECT_DOUBLE_EQ(Oli_Para_Get_Left_Indent(), indent);
  // 130 kN: 0.8·130 = 104 > 100, elastic: 3·min(80, 90, 100) = 240 kN.
  DocCapture doc2;
  Fgroup_Print_Group_Distribution(3, 355.0, v, b130, t, 1, doc2.f, 1);
  text = Lines_Of(doc2);
  EXPECT_NE(text.find(Marked("elastische Verteilung:  ▓F╬\\v,Rd╬r = min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r)@n╬\\s╬r = 240.00 kN\n")),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(Marked("min(F╬\\t,Rd,i╬r)@n╬\\s╬r = 150.00 kN\n")), std::string::npos);
  // 2010 (k 1.0): 120 > 100 already gives the elastic form, and plastic
  // allowed 0 always does.
  Set_Ec3_Edition(0);
  DocCapture doc3;
  Fgroup_Print_Group_Distribution(3, 355.0, v, b120, nullptr, 1, doc3.f, 0);
  EXPECT_NE(Lines_Of(doc3).find("Tragfähigkeit ▓F╬\\v,Rd╬r = 240.00 kN\n"), std::string::npos);
  DocCapture doc4;
  const double b_low[] = {80000.0, 90000.0, 95000.0};
  Fgroup_Print_Group_Distribution(3, 355.0, v, b_low, nullptr, 0, doc4.f, 1);
  EXPECT_NE(Lines_Of(doc4).find("elastische Verteilung"), std::string::npos);

  // The slip-resistant group: ΣF_s,Rd,i.
  DocCapture doc5;
  Fgroup_Print_Slip_Group_Sum(3, t, doc5.f, 2);
  EXPECT_EQ(Lines_Of(doc5), "╬_Verbindungsmittelgruppe mit 3 Verbindungsmitteln (gleitfest)\n"
                            "gleitfest:  ▓F╬\\s,Rd╬r = ▓F╬\\s,Rd,i╬r = 180.00 kN\n");
  EXPECT_DOUBLE_EQ(Oli_Para_Get_Left_Indent(), indent);

  // One fastener or a missing array: nothing.
  DocCapture doc6;
  Fgroup_Print_Slip_Group_Sum(1, t, doc6.f, 2);
  Fgroup_Print_Group_Distribution(1, 355.0, v, b120, t, 1, doc6.f, 2);
  Fgroup_Print_Slip_Group_Sum(3, nullptr, doc6.f, 2);
  Fgroup_Print_Group_Distribution(3, 355.0, nullptr, b120, nullptr, 1, doc6.f, 2);
  Fgroup_Print_Group_Distribution(3, 355.0, v, nullptr, t, 1, doc6.f, 2);
  EXPECT_EQ(Lines_Of(doc6), "");
}

}  // namespace
