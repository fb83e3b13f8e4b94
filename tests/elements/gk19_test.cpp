// Basic component 19: preparation with the angle option, the resistance by
// both methods, the text form with its older versions and the printout.

#include <cmath>
#include <filesystem>
#include <string>

#include "elements/gk19.h"
#include "weld_fixture.h"

#include "sections/proflib.h"

#ifndef JC_BINARY_DIR
// Fallback when the build passes no directory. It is relative, so the tests must then run from the
// directory that contains build.
#define JC_BINARY_DIR "build"
#endif

// Fixture that gives each test a record with default values, backed by a profile file copied into
// the test's data directory. The library is reset before and after each test, so no test relies on
// profiles read by another.
class Gk19Test : public WeldTest {
 protected:
  void SetUp() override {
    WeldTest::SetUp();
    // The angle L 120 x 10 comes from the profile file the build generates.
    std::filesystem::copy_file(std::string(JC_BINARY_DIR) + "/data/PROFIL", data_ + "/PROFIL",
                               std::filesystem::copy_options::overwrite_existing);
    // The reset comes after the copy and before the defaults, because the defaults already include
    // the angle (h 120, t_w 10).
    Profile_Library_Reset();
    Gk19_Defaults(&gk);
  }
  void TearDown() override {
    Profile_Library_Reset();
    WeldTest::TearDown();
  }
  Gk19Record gk;
};

TEST_F(Gk19Test, Defaults) {
  EXPECT_EQ(gk.gamma_m2_from_annex, 1);
  EXPECT_EQ(gk.gamma_m2, 1.25);
  EXPECT_EQ(gk.weld.throat, 4.0);
  EXPECT_EQ(gk.weld.length, 130.0);
  EXPECT_EQ(gk.plate1.thickness, 13.0);
  EXPECT_EQ(gk.plate2.thickness, 20.0);
  EXPECT_EQ(gk.plate2.material.grade, kS235);
  EXPECT_EQ(gk.directional, 0);
  EXPECT_EQ(gk.angle_leg, 1);
  EXPECT_EQ(gk.angle_profile.h, 120.0);
  EXPECT_EQ(gk.angle_profile.t_w, 10.0);
  EXPECT_EQ(gk.total_resistance, 0.0);
}

// Simplified method with F_w,Rd = 1000 kN/m and l_eff = l_w = 150 mm: 150 kN.
TEST_F(Gk19Test, SimplifiedTotal) {
  gk.weld.throat = 5.0;
  gk.weld.length = 150.0;
  // The expected 150 kN depends on the factor given here: with 1.25 the strength would be 207.8
  // N/mm² and the total 155.9 kN.
  gk.gamma_m2_from_annex = 0;
  gk.gamma_m2 = 360.0 / (std::sqrt(3.0) * 0.8 * 200.0);  // f_vw,d = 200 N/mm², times a = 5
  ASSERT_EQ(Gk19_Prepare_Input(&gk, nullptr, 0, 0), 0);
  ASSERT_EQ(Gk19_Calc_Resistance(&gk, doc.f, 1), 0);
  EXPECT_NEAR(gk.total_resistance, 150000.0, 1e-6);
  EXPECT_TRUE(Printed_Has("Gesamt F╬\\w,Rd╬r = 150.0 kN\n")) << Printed();
  // Without a length the resistance stays per length (N/m).
  gk.weld.length = 0.0;
  // Only the length changed, so the preparation is not repeated. The same field now holds 200 * 5
  // * 1000 = 1e6 N/m instead of a force in N.
  ASSERT_EQ(Gk19_Calc_Resistance(&gk, nullptr, 0), 0);
  EXPECT_NEAR(gk.total_resistance, 1e6, 1e-3);
}

// Directional method on S235, gamma_M2 1.25: 360/(0.8*1.25) and 0.9*360/1.25.
TEST_F(Gk19Test, DirectionalStrengths) {
  gk.directional = 1;
  ASSERT_EQ(Gk19_Prepare_Input(&gk, nullptr, 0, 0), 0);
  ASSERT_EQ(Gk19_Calc_Resistance(&gk, nullptr, 0), 0);
  // The directional method has no single resistance; its results are the two strengths below, and
  // the total stays 0.
  EXPECT_EQ(gk.total_resistance, 0.0);
  EXPECT_NEAR(gk.f_1w_d, 360.0, 1e-9);
  EXPECT_NEAR(gk.f_2w_d, 259.2, 1e-9);
}

TEST_F(Gk19Test, AngleOptionOnlyUnderThe2025Rules) {
  gk.angle_leg_option = 1;
  gk.angle_leg = 2;
  // The option is dropped without an error: the call returns 0, and the leg falls back to 1.
  ASSERT_EQ(Gk19_Prepare_Input(&gk, nullptr, 0, 0), 0);
  EXPECT_EQ(gk.angle_leg_option, 0);
  EXPECT_EQ(gk.angle_leg, 1);
  EXPECT_EQ(gk.sides, 0);
}

// L 120 x 10 of S355 connected by leg 1 with a = 12: a becomes 10; the weld
// record's plate 2 is the angle: t = 120 and its material (f_u 470 above
// 40 mm), f_vw,d = 470/sqrt3/(0.9*1.25) = 241.2 N/mm².
TEST_F(Gk19Test, AngleOption) {
  Set_Ec3_Edition(1);
  // SetUp filled the record before the edition was switched, so it is filled again under the new
  // rules.
  Gk19_Defaults(&gk);
  gk.angle_leg_option = 1;
  gk.weld.throat = 12.0;
  gk.weld.angle = 60.0;
  gk.filler_plate = 1;
  gk.plate1 = Plate(kS355, 20);
  gk.angle_profile.material.grade = kS355;
  // Validated for the 10 mm leg, where S355 has f_u 490. The 470 expected below shows that the
  // strength is taken again for t = 120.
  Material_Validate(&gk.angle_profile.material, 10.0, nullptr, 0, "");
  ASSERT_EQ(Gk19_Prepare_Input(&gk, nullptr, 0, 0), 0);
  EXPECT_EQ(gk.weld.throat, 10.0);
  EXPECT_EQ(gk.weld.angle, 90.0);
  EXPECT_EQ(gk.filler_plate, 0);
  ASSERT_EQ(Gk19_Calc_Resistance(&gk, doc.f, 2), 0);
  EXPECT_TRUE(Printed_Has("Blechdicke t╬\\2╬r = 120.0 mm")) << Printed();
  EXPECT_TRUE(Printed_Has("f╬\\u╬r = 470.0 N/mm² (Blech 2)")) << Printed();
  // About 313.6 kN: 241.2 N/mm² over the reduced throat of 10 and the full default length of 130,
  // with no end deduction.
  EXPECT_NEAR(gk.total_resistance, 470.0 / std::sqrt(3.0) / 1.125 * 10.0 * 130.0, 1e-3);
}

TEST_F(Gk19Test, TextForm) {
  gk.directional = 1;
  gk.filler_plate = 1;
  gk.filler_plate_thickness = 4.0;
  gk.angle_leg = 2;
  gk.gamma_m2_from_annex = 0;
  gk.gamma_m2 = 1.3;
  std::string text = Record_Text(gk, Gk19_Save);
  // rfind with position 0 is a prefix test: the text must start with version 4.
  EXPECT_EQ(text.rfind(" 4\n", 0), 0u);
  Gk19Record b;
  Gk19_Init_Record(&b);
  ASSERT_EQ(Read_Record_Text(text, &b, Gk19_Load), 0);
  EXPECT_EQ(b.directional, 1);
  EXPECT_EQ(b.filler_plate_thickness, 4.0);
  EXPECT_EQ(b.angle_leg, 2);
  EXPECT_EQ(b.gamma_m2_from_annex, 0);
  EXPECT_EQ(b.gamma_m2, 1.3);
  EXPECT_EQ(b.plate1.thickness, 13.0);
  EXPECT_EQ(Weld_Geometry_Equal(&b.weld, &gk.weld), 1);

  // Version 1: the later fields stay as initialised.
  std::string v1 = " 1\n" + text.substr(text.find('\n') + 1);
  Gk19Record c;
  Gk19_Init_Record(&c);
  // The body still holds the version 4 values, so this also shows that they are ignored. gamma_m2
  // is read as 1.3, while its annex flag keeps the initial 1.
  ASSERT_EQ(Read_Record_Text(v1, &c, Gk19_Load), 0);
  EXPECT_EQ(c.gamma_m2, 1.3);
  EXPECT_EQ(c.gamma_m2_from_annex, 1);
  EXPECT_EQ(c.directional, 0);
  EXPECT_EQ(c.angle_leg, 1);
  EXPECT_EQ(c.angle_leg_option, 0);

  for (const char* newer : {" 5\n", " 9999\n"}) {
    // Cleared in each pass so that the count of 1 applies to one version alone.
    Platform_Log_Clear();
    EXPECT_EQ(Read_Record_Text(newer, &c, Gk19_Load), 1) << newer;
    EXPECT_EQ(Messages_With("Die Eingabedatei ist aktueller als die Programmversion"), 1) << newer;
  }
  // The version is accepted here; the nan among the numbers makes the load fail.
  EXPECT_EQ(Read_Record_Text(" 4\n 1.25 0 nan 2.0\n", &c, Gk19_Load), 1);
}

TEST_F(Gk19Test, Printout) {
  gk.filler_plate = 1;
  gk.filler_plate_thickness = 2.0;
  // Printed straight from the defaults, without preparation or calculation.
  Gk19_Print(&gk, doc.f, 1);
  std::string text = Printed();
  EXPECT_NE(text.find("Schweißnaht:\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm"), std::string::npos) << text;
  EXPECT_NE(text.find("Blech 1:  Dicke t╬\\1╬r = 13.0 mm"), std::string::npos) << text;
  EXPECT_NE(text.find("Futterblech mit t╬\\p╬r = 2.0 mm\n"), std::string::npos) << text;
  EXPECT_NE(text.find("vereinfachtes Verfahren\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Materialsicherheitsbeiwert:  └╬\\M2╬r = 1.25  (genormt)\n"), std::string::npos) << text;
}
