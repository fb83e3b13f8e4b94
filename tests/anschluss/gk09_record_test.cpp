// The record operations of basic component 9: defaults, copy, the text form
// of version 5 and the older ones, and the input printout.

#include <string>

#include "anschluss/gk09.h"
#include "component_fixture.h"

namespace {

class Gk09RecordTest : public ComponentTest {
 protected:
  // A 15 × 240 plate of S355 in tension and compression under the 2025
  // rules, 200 mm net with slotted holes, class 4 with 180 mm effective
  // width, the user's k of 0.8 and category C, user partial factors.
  void Plate() {
    Set_Ec3_Edition(1);
    Gk09_Init_Record(&gk);
    gk.kind_word = 0;
    gk.gamma_m0 = 1.05;
    gk.gamma_m2 = 1.3;
    gk.t = 15.0;
    gk.b = 240.0;
    gk.l = 500.0;
    gk.material = Grade(kGradeS355, 15.0);
    gk.tension = 1;
    gk.compression = 1;
    gk.shear = 0;
    gk.b_net = 200.0;
    gk.section_class = 4;
    gk.b_eff = 180.0;
    gk.net_width_given = 1;
    gk.category_c = 1;
    gk.k_option = GK09_K_USER;
    gk.k = 0.8;
    gk.hole_kind = GK09_HOLE_SLOTTED;
  }
  Gk09Record gk;
};

// Version 5 writes and reads back every field of the text form; the reader
// prepares the record, so the material has its strengths for t afterwards.
TEST_F(Gk09RecordTest, TextFormRoundTrip) {
  Plate();
  const std::string text = Text_Of(gk, Gk09_Save_Record);
  ASSERT_EQ(text.substr(0, 3), " 5\n");
  EXPECT_EQ(text.substr(3, 10), " 1 1 0 4\n ");
  Gk09Record back;
  Gk09_Init_Record(&back);
  ASSERT_EQ(Read_Text(text, &back, Gk09_Load_Record), 0);
  EXPECT_EQ(back.tension, 1);
  EXPECT_EQ(back.compression, 1);
  EXPECT_EQ(back.shear, 0);
  EXPECT_EQ(back.section_class, 4);
  EXPECT_EQ(back.b_net, 200.0);
  EXPECT_EQ(back.b, 240.0);
  EXPECT_EQ(back.t, 15.0);
  EXPECT_EQ(back.gamma_m0, 1.05);
  EXPECT_EQ(back.gamma_m2, 1.3);
  EXPECT_EQ(back.material.grade, kGradeS355);
  EXPECT_EQ(back.material.yield_strength, 355.0);  // EN 10025-2, t ≤ 40 mm
  EXPECT_EQ(back.kind_word, 0);
  EXPECT_EQ(back.b_eff, 180.0);
  EXPECT_EQ(back.k_option, GK09_K_USER);
  EXPECT_EQ(back.k, 0.8);
  EXPECT_EQ(back.category_c, 1);
  EXPECT_EQ(back.hole_kind, GK09_HOLE_SLOTTED);
  EXPECT_EQ(back.net_width_given, 1);
  // The length is only for the sketch and not part of the text form.
  EXPECT_EQ(back.l, 0.0);
}

// Older versions: version 1 has no gamma_M2 in its third line, version 2 no
// kind word, version 4 no k line; each keeps the INIT values of what it
// lacks (prepared: the 2010 rules set k to 0.9).
TEST_F(Gk09RecordTest, OlderVersions) {
  Gk09Record r;
  Gk09_Init_Record(&r);
  MaterialRecord m = Grade(kGradeS235, 8.0);
  std::string material = Text_Of(m, Material_Write);
  ASSERT_EQ(Read_Text(" 1\n 1 0 1 1\n 236 280 8 99 1.1\n" + material, &r, Gk09_Load_Record), 0);
  EXPECT_EQ(r.b, 280.0);
  EXPECT_EQ(r.t, 8.0);
  EXPECT_EQ(r.gamma_m0, 1.1);
  EXPECT_EQ(r.gamma_m2, 0.0);
  EXPECT_EQ(r.kind_word, 1);
  EXPECT_EQ(r.b_net, 280.0);  // no net width given: b_net := b
  EXPECT_EQ(r.k, 0.9);
  Gk09_Init_Record(&r);
  ASSERT_EQ(Read_Text(" 4\n 0 1 0 4\n 236 280 8 0 1 1.25\n" + material + " 0 150", &r, Gk09_Load_Record), 0);
  EXPECT_EQ(r.gamma_m2, 1.25);
  EXPECT_EQ(r.kind_word, 0);
  EXPECT_EQ(r.b_eff, 150.0);
  EXPECT_EQ(r.net_width_given, 0);
}

// A version above the reader's own, a cut text and "nan" are refused with
// the record as far as it was read.
TEST_F(Gk09RecordTest, BadTextsAreRefused) {
  Plate();
  const std::string text = Text_Of(gk, Gk09_Save_Record);
  Gk09Record r;
  Gk09_Init_Record(&r);
  EXPECT_EQ(Read_Text(" 9999" + text.substr(2), &r, Gk09_Load_Record), 1);
  EXPECT_EQ(r.tension, 0);
  EXPECT_EQ(Read_Text(" 6" + text.substr(2), &r, Gk09_Load_Record), 1);
  EXPECT_EQ(Read_Text(" 5\n 1 1 0 4\n 200 240 nan 0 1 1\n", &r, Gk09_Load_Record), 1);
  EXPECT_EQ(r.b, 240.0);
  EXPECT_EQ(r.t, 0.0);
  Gk09_Init_Record(&r);
  EXPECT_EQ(Read_Text(text.substr(0, text.size() - 6), &r, Gk09_Load_Record), 1);
  EXPECT_EQ(r.b_eff, 180.0);
  EXPECT_EQ(r.net_width_given, 0);
  EXPECT_EQ(Read_Text("", &r, Gk09_Load_Record), 1);
}

// Defaults: 8 × 280 S235 in tension and shear; without a net width the
// tension resistance is N_pl,Rd = 280·8·235/1.0 = 526.40 kN (EN 1993-1-1
// (6.6), gamma_M0 1.0 of the recommended set) and V_pl,Rd = 280·8·235/
// (√3·1.0) = 303.92 kN.
TEST_F(Gk09RecordTest, DefaultsAndCopy) {
  Gk09_Set_Defaults(&gk);
  EXPECT_EQ(gk.t, 8.0);
  EXPECT_EQ(gk.b, 280.0);
  EXPECT_EQ(gk.b_net, 236.0);
  EXPECT_EQ(gk.b_eff, 236.0);
  EXPECT_EQ(gk.section_class, 1);
  EXPECT_EQ(gk.k_option, GK09_K_ROUGH);
  EXPECT_EQ(gk.gamma_m0, 1.0);
  EXPECT_EQ(gk.gamma_m2, 1.25);
  ASSERT_EQ(Gk09_Prepare_Input(&gk, nullptr, 0, 0), 0);
  ASSERT_EQ(Gk09_Calc_Resistance(&gk, nullptr, 0), 0);
  EXPECT_NEAR(gk.N_t_Rd * 0.001, 526.40, 0.005);
  EXPECT_NEAR(gk.V_Rd * 0.001, 303.92, 0.005);
  Gk09Record copy;
  Gk09_Copy_Record(&gk, &copy);
  EXPECT_EQ(copy.t, 8.0);
  EXPECT_EQ(copy.material.grade, kGradeS235);
  EXPECT_EQ(copy.N_t_Rd, 0.0);
  EXPECT_EQ(copy.V_Rd, 0.0);
  EXPECT_EQ(Gk09_Clear_Results(&gk)->N_t_Rd, 0.0);
  // User factors stay when the annex is refreshed.
  gk.kind_word = 0;
  gk.gamma_m0 = 1.2;
  Gk09_Refresh_Partial_Factors(&gk);
  EXPECT_EQ(gk.gamma_m0, 1.2);
}

TEST_F(Gk09RecordTest, InputPrintout) {
  Plate();
  ASSERT_EQ(Gk09_Prepare_Input(&gk, nullptr, 0, 0), 0);
  Gk09_Print_Input(&gk, doc.f, 0);
  EXPECT_TRUE(Printed_Has("Blechdicke t = 15.0 mm,  Blechbreite b = 240.0 mm,  Netto-Breite b╬\\net╬r = 200.0 mm,  "
                          "wirksame Breite b╬\\eff╬r = 180.0 mm,  Stahlgüte S355\n"))
      << Printed();
  EXPECT_TRUE(Printed_Has("Zug: Abminderungsbeiwert k = 0.80 ╬S(benutzerdefiniert)╬r,  gleitfeste Scherverbindung im "
                          "GZT (Kategorie C)\n"))
      << Printed();
  EXPECT_TRUE(Printed_Has("Druck: Querschnittsklasse 4,  Langloch\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.05,  └╬\\M2╬r = 1.30  (benutzerdefiniert)\n"))
      << Printed();
  // Compression alone under the 2010 rules: one factor, no hole line.
  DocCapture alone;
  gk.tension = 0;
  Set_Ec3_Edition(0);
  Gk09_Print_Input(&gk, alone.f, 0);
  const std::string s = alone.Bytes();
  EXPECT_NE(s.find("Druck: Querschnittsklasse 4\n"), std::string::npos) << s;
  EXPECT_NE(s.find("Materialsicherheitsbeiwert:  └╬\\M0╬r = 1.05  (benutzerdefiniert)\n"), std::string::npos) << s;
  EXPECT_EQ(s.find("Zug:"), std::string::npos) << s;
}

}  // namespace
