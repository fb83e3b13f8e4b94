// The buckling check of the joint's web panels: the reduced-stress method on
// a column web, the panel the check finds and its preconditions, and the
// bookkeeping of the utilisations, against hand calculations to EN 1993-1-5.

#include "anschluss/webbuckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "anschluss/checkutil.h"
#include "anschluss/jointstiff.h"
#include "members/csclass.h"
#include "sections/profcheck.h"
#include "stiffness_fixture.h"

namespace {

constexpr double kDeg = M_PI / 180.0;

class WebBuckling : public StiffnessTest {
 protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    Nad_Ec3_Parameters()->part8.eta = 1.0;
    joint->partial_factors.gamma_M0 = 1.0;
    joint->partial_factors.gamma_M1 = 1.0;
    joint->check_buckling = 1;
    joint->buckling_method = BUCKLING_REDUCED_STRESS;
    m->connection_type = JOINT_BEAM_COLUMN;
    m->sides = SIDES_RIGHT;
    m->side[0].side_kind = SIDE_WELDED;
    ColumnBlock& c = m->column;
    c.profile.material = Grade(kGradeS355, 17);
    Profile_Validate(&c.profile, nullptr, 0, "");
    Plate_Init(&c.stiffener);
    c.stiffener.thickness = 12.0;
    c.stiffener.width = 100.0;
    c.stiffener.length = 206.0;
    c.stiffener.material = Grade(kGradeS355, 12);
  }
  void TearDown() override {
    Nad_Ec3_Parameters()->part8.eta = 1.0;
    StiffnessTest::TearDown();
  }
  // Stiffeners at both beam flanges, no diagonal.
  void Bounded() {
    m->column.stiffener_count = 1;
    m->column.stiffeners_all_flanges = 1;
    m->column.diagonal_stiffener_on = 0;
    m->column.stiffener_spacing = 500.0;
  }
  // A slender rolled column 800 × 300, t_w 6, t_f 20, r 10 in S355: h_w/t_w =
  // 760/6 = 126.7 > 72·0.814 = 58.58 and a class-4 web in bending.
  void Slender_Column() {
    ProfileRecord& p = m->column.profile;
    p = ProfileTest::Parametrised(PROFILE_I, 800, 6, 300, 20, 300, 20, 1, 10);
    p.material = Grade(kGradeS355, 20);
    ASSERT_EQ(Profile_Validate(&p, nullptr, 0, ""), 0);
  }
  static ProfileRecord Column_Heb240() {
    ProfileRecord p;
    Heb240(&p);
    p.material = Grade(kGradeS355, 17);
    Profile_Validate(&p, nullptr, 0, "");
    return p;
  }
  // The printed panel length of the reduced-stress header.
  double Printed_Panel_Length() {
    const std::string s = Printed();
    size_t pos = s.rfind("lech: a = ");
    if (pos == std::string::npos) pos = s.rfind("feld: a = ");
    if (pos == std::string::npos) return -1.0;
    return std::atof(s.c_str() + pos + 10);
  }
};

TEST_F(WebBuckling, UtilisationBookkeeping) {
  struct Case {
    double slot, u, expected;
  } raise[] = {{0.0, 0.4, 0.4}, {0.5, 0.4, 0.5}, {0.5, -1.0, -1.0}, {-1.0, 2.0, -1.0}, {0.3, -0.0005, 0.3}};
  for (const Case& c : raise) {
    double slot = c.slot;
    Check_Raise_Utilisation(&slot, c.u);
    EXPECT_EQ(slot, c.expected) << c.slot << " raised by " << c.u;
  }
  // The side's U and the combination's U.
  SideResults& s = results->side[0];
  s.U = 0.2;
  results->U = 0.3;
  EXPECT_EQ(Check_Enter_Utilisation(0.5, &s, results), 0);
  EXPECT_EQ(s.U, 0.5);
  EXPECT_EQ(results->U, 0.5);
  EXPECT_EQ(Check_Enter_Utilisation(-1.0, &s, results), 1);
  EXPECT_EQ(s.U, -1.0);
  EXPECT_EQ(results->U, -1.0);
  // A later, larger ordinary value never replaces the marker.
  EXPECT_EQ(Check_Enter_Utilisation(3.0, &s, results), 0);
  EXPECT_EQ(s.U, -1.0);
  EXPECT_EQ(results->U, -1.0);
  // A marker of the combination stays when the side is fine.
  SideResults& t = results->side[1];
  t.U = 0.1;
  Check_Enter_Utilisation(0.9, &t, results);
  EXPECT_EQ(t.U, 0.9);
  EXPECT_EQ(results->U, -1.0);
}

TEST_F(WebBuckling, ReducedStressOnAColumnWeb) {
  // HEB 240, S355, M 200 kNm: kappa = M/I_y; the web ends at r + t_f = 38 mm from
  // the flange faces: sigma_1,2 = ∓(120 - 38)·kappa = ∓145.7 N/mm², psi -1, k 23.92,
  // sigma_cr = 23.92·189800·(10/164)² = 16880, lambda_p = ((355/145.7)/(16880/145.7))^½
  // = 0.145 ≤ lambda_lim: rho 1, sigma_Rd = 355 (EN 1993-1-5 10(5)); u = 145.7/355.
  ProfileRecord p = Column_Heb240();
  const ProfileRecord before = p;
  double slot = 9.0;
  EXPECT_EQ(Web_Buckling_Reduced_Stress(&p, 0, 1, 0.0, 500.0, 0.0, 200e6, 0.0, 1.0, 1.0, 0, &slot, doc.f, 2), 0);
  const double sigma = 82.0 * 200e6 / p.I_y;
  EXPECT_NEAR(slot, sigma / 355.0, 1e-6);
  EXPECT_TRUE(Printed_Has("╬HMethode der reduzierten Spannungen\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Beulfeld: a = 500.0 mm, b = 164.0 mm, t = 10.0 mm")) << Printed();
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);

  // Shear only (direct-stress switch off): sqrt3·tau_Ed/tau_Rd.
  EXPECT_EQ(Web_Buckling_Reduced_Stress(&p, 0, 0, 0.0, 500.0, 0.0, 200e6, 300e3, 1.0, 1.0, 1, &slot, doc.f, 1), 0);
  EXPECT_TRUE(Printed_Has("Nachweis: 3╬/1/2╬r")) << Printed();
  EXPECT_GT(slot, 0.0);

  // Pure tension without shear: no buckling risk, no check lines.
  const std::string mark = Printed();
  EXPECT_EQ(Web_Buckling_Reduced_Stress(&p, 0, 1, 0.0, 500.0, -500e3, 0.0, 0.0, 1.0, 1.0, 1, &slot, doc.f, 1), 0);
  EXPECT_EQ(slot, 0.0);
  EXPECT_TRUE(Printed_Has("  ê  keine Beulgefahr ")) << Printed();
  EXPECT_EQ(Printed().substr(mark.size()).find("Nachweis"), std::string::npos);
}

TEST_F(WebBuckling, SupplementaryWebPlates) {
  // Half of each plate counts: one 10 mm plate on the 10 mm web gives 15 mm,
  // two give 20 mm; the profile comes back as it was.
  ProfileRecord p = Column_Heb240();
  const ProfileRecord before = p;
  double slot = 0;
  Web_Buckling_Reduced_Stress(&p, 1, 1, 10.0, 500.0, 0.0, 200e6, 0.0, 1.0, 1.0, 0, &slot, doc.f, 2);
  EXPECT_TRUE(Printed_Has("Vergrößerung der Stegdicke auf t╬\\w╬r = 15.0 mm")) << Printed();
  EXPECT_TRUE(Printed_Has("b = 164.0 mm, t = 15.0 mm")) << Printed();
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
  Web_Buckling_Reduced_Stress(&p, 2, 1, 0.0, 500.0, 0.0, 200e6, 0.0, 1.0, 1.0, 0, &slot, doc.f, 2);
  EXPECT_TRUE(Printed_Has("b = 164.0 mm, t = 20.0 mm")) << Printed();
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
}

TEST_F(WebBuckling, DamagedProfileGivesTheErrorMarker) {
  ProfileRecord p = Column_Heb240();
  p.I_y = 0.0;
  const ProfileRecord before = p;
  double slot = 0;
  EXPECT_EQ(Web_Buckling_Reduced_Stress(&p, 0, 1, 0.0, 500.0, 0.0, 200e6, 0.0, 1.0, 1.0, 0, &slot, doc.f, 1), 1);
  EXPECT_EQ(slot, CHECK_ERROR_MARK);
  EXPECT_TRUE(Printed_Has("Fehler bei der Berechnung")) << Printed();
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
  p = Column_Heb240();
  EXPECT_EQ(Web_Buckling_Effective_Section(&p, 0, 1, 0.0, 500.0, std::nan(""), 200e6, 0.0, 1.0, 1.0, 0, &slot,
                                           doc.f, 1, 0),
            1);
  EXPECT_EQ(slot, CHECK_ERROR_MARK);
}

TEST_F(WebBuckling, PanelsWithoutBoundingStiffeners) {
  // No stiffeners: the red line and 1.
  EXPECT_EQ(Web_Buckling_Check(joint, 0, results, doc.f, 1), 1);
  EXPECT_TRUE(Printed_Has("keine Steifen zur Begrenzung des Beulfelds vorhanden  ê  ")) << Printed();
  EXPECT_TRUE(Printed_Has("kein Nachweis möglich")) << Printed();
  EXPECT_EQ(g_lever_arm_approximate, 0);
  // Diagonal stiffeners: the note and 0.
  m->column.stiffener_count = 2;
  m->column.diagonal_stiffener_on = 1;
  EXPECT_EQ(Web_Buckling_Check(joint, 0, results, doc.f, 1), 0);
  EXPECT_TRUE(Printed_Has("Kraftübertragung durch Diagonalsteifen  ê  Beulnachweis nicht erforderlich ")) << Printed();
  // A beam splice without a haunch: nothing, not even the heading.
  m->connection_type = JOINT_BEAM_SPLICE;
  const std::string before = Printed();
  EXPECT_EQ(Web_Buckling_Check(joint, 0, results, doc.f, 1), 0);
  EXPECT_EQ(Printed(), before);
}

TEST_F(WebBuckling, StockyColumnRunsNoMethod) {
  // HEB 240 in S355: h_w/t_w = (240 - 2·17)/10 = 20.6 ≤ 72·epsilon/eta = 58.58
  // (eta 1.0; 48.82 with eta 1.2) (EN 1993-1-5 5.1(2)); class 1 under bending.
  Bounded();
  r->M_c = 100e6;
  r->V_c = 200e3;
  const ProfileRecord& c = m->column.profile;
  EXPECT_EQ(Csclass_Check_Shear_Buckling(206.0, 10.0, 355.0, 210000.0, nullptr, 0), 0);
  Nad_Ec3_Parameters()->part8.eta = 1.2;
  EXPECT_EQ(Csclass_Check_Shear_Buckling(206.0, 10.0, 355.0, 210000.0, nullptr, 0), 0);
  Nad_Ec3_Parameters()->part8.eta = 1.0;
  ASSERT_NEAR(c.material.yield_strength, 355.0, 1e-9);
  for (int method : {BUCKLING_REDUCED_STRESS, BUCKLING_EFFECTIVE_SECTION}) {
    joint->buckling_method = method;
    r->U_sc = 0.25;
    EXPECT_EQ(Web_Buckling_Check(joint, 0, results, doc.f, 2), 0);
    EXPECT_EQ(r->U_sc, 0.25);
  }
  EXPECT_FALSE(Printed_Has("Methode der reduzierten Spannungen"));
  EXPECT_FALSE(Printed_Has("Verfahren der wirksamen Querschnittsflächen"));
  EXPECT_TRUE(Printed_Has("╬HStützensteg\n")) << Printed();
  EXPECT_TRUE(Printed_Has("╬HStütze\n")) << Printed();
  EXPECT_TRUE(Printed_Has("Anforderungen an die Steifen: Nachweis der Stegsteifen erforderlich ")) << Printed();
}

TEST_F(WebBuckling, PanelLengthOfAnInclinedBeam) {
  // Welded side, stiffeners 12 mm, s 500, the lower stiffener horizontal
  // (option 1 off): a_1 = s + t_fu/2·tan(alpha) - (t_1/cos(alpha) + t_2)/2 and
  // a_2 = a_1 - h_w·tan(alpha); 10° takes the smaller, above 10.001° the larger.
  Slender_Column();
  Bounded();
  m->column.stiffener_inclination_on = 0;
  r->member.beam_inclined = 1;
  r->M_c = 300e6;
  r->V_c = 200e3;
  auto a_1 = [](double deg) { return 500.0 + 10.0 * std::tan(deg * kDeg) - 0.5 * (12.0 / std::cos(deg * kDeg) + 12.0); };
  r->member.beam_angle = 10.0;
  EXPECT_EQ(Web_Buckling_Check(joint, 0, results, doc.f, 1), 0);
  EXPECT_NEAR(Printed_Panel_Length(), a_1(10.0) - 760.0 * std::tan(10.0 * kDeg), 0.05);  // 355.7
  EXPECT_GT(r->U_sc, 0.0);
  r->member.beam_angle = 10.002;
  EXPECT_EQ(Web_Buckling_Check(joint, 0, results, doc.f, 1), 0);
  EXPECT_NEAR(Printed_Panel_Length(), a_1(10.002), 0.05);  // 489.7
  // Both stiffeners following the beam: a_1 = a_2 = s - (t_1 + t_2)/(2 cos(alpha)).
  m->column.stiffener_inclination_on = 1;
  EXPECT_EQ(Web_Buckling_Check(joint, 0, results, doc.f, 1), 0);
  EXPECT_NEAR(Printed_Panel_Length(), 500.0 - 12.0 / std::cos(10.002 * kDeg), 0.05);
}

TEST_F(WebBuckling, PanelLengthOfAnEndPlateSide) {
  // One tension row: z = 334.65 mm; a = z - t_2/2 = 328.65 mm.
  Slender_Column();
  Bounded();
  const double pitches[] = {0.0};
  End_Plate_Side(1, pitches);
  r->tension_rows = 1;
  r->M_c = 300e6;
  r->V_c = 200e3;
  g_lever_arm_approximate = 1;
  const double z = Joint_Inner_Lever_Arm(m, 0, r, nullptr, nullptr, nullptr, 0);
  g_lever_arm_approximate = 0;
  EXPECT_NEAR(z, 334.65, 0.01);
  EXPECT_EQ(Web_Buckling_Check(joint, 0, results, doc.f, 1), 0);
  EXPECT_NEAR(Printed_Panel_Length(), z - 6.0, 0.05) << "z = " << z;
}

TEST_F(WebBuckling, ErrorMarkerInTheSideStays) {
  Slender_Column();
  Bounded();
  r->M_c = 300e6;
  r->V_c = 200e3;
  r->U = -1.0;
  results->U = 0.5;
  EXPECT_EQ(Web_Buckling_Check(joint, 0, results, nullptr, 0), 0);
  EXPECT_GT(r->U_sc, 0.0);
  EXPECT_EQ(r->U, -1.0);
  EXPECT_EQ(results->U, -1.0);
}

}  // namespace
