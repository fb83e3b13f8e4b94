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
#include "material/dwqbblock.h"
#include "sections/csvalues.h"
#include "../drawings/drawings_fixture.h"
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
  EXPECT_TRUE(Printed_Has("h╬\\p╬r/t╬\\p╬r = 20.60 ¾ 72╬/.╬r¥/┴ = 58.58")) << Printed();
  // With eta 1.2 the limit is 48.82 and still kept.
  Nad_Ec3_Parameters()->part8.eta = 1.2;
  r->U_sc = 0.25;
  EXPECT_EQ(Web_Buckling_Check(joint, 0, results, doc.f, 2), 0);
  EXPECT_EQ(r->U_sc, 0.25);
  EXPECT_TRUE(Printed_Has("h╬\\p╬r/t╬\\p╬r = 20.60 ¾ 72╬/.╬r¥/┴ = 48.82")) << Printed();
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

TEST_F(WebBuckling, ColumnPanelMarkerSurvivesTheHaunchPanel) {
  // The column panel cannot be checked (its section values are damaged) and
  // leaves -1 in U_sc; the haunch panel checked after it does not wipe it.
  Slender_Column();
  Bounded();
  m->column.profile.A_vz = 0.0;
  r->M_c = 300e6;
  r->V_c = 200e3;
  joint->check_additional = 1;
  SideMemberBlock& b = r->member;
  b.haunch = 1;
  b.haunch_length = 600.0;
  b.stiffener_count = 1;
  b.stiffener_full_height = 1;
  b.beam_profile = ProfileTest::Parametrised(PROFILE_I, 300, 6, 150, 10, 150, 10, 0, 0);
  b.beam_profile.a_o = b.beam_profile.a_u = 4.0;
  b.beam_profile.material = Grade(kGradeS355, 10);
  ASSERT_EQ(Profile_Validate(&b.beam_profile, nullptr, 0, ""), 0);
  b.connection_section = ProfileTest::Parametrised(PROFILE_I, 700, 6, 150, 10, 150, 10, 0, 0);
  b.connection_section.a_o = b.connection_section.a_u = 4.0;
  b.connection_section.material = Grade(kGradeS355, 10);
  ASSERT_EQ(Profile_Validate(&b.connection_section, nullptr, 0, ""), 0);
  r->M_d = 200e6;
  r->V_d = 150e3;
  EXPECT_EQ(Web_Buckling_Check(joint, 0, results, doc.f, 1), 1);
  const std::string out = Printed();
  const size_t beam = out.find("╬HTrägersteg\n");
  ASSERT_NE(beam, std::string::npos) << out;
  EXPECT_NE(out.find("Nachweis: ", beam), std::string::npos) << out.substr(beam);  // the beam panel was checked
  EXPECT_TRUE(Printed_Has("Fehler bei der Berechnung")) << out;
  EXPECT_EQ(r->U_sc, CHECK_ERROR_MARK);
  EXPECT_EQ(r->U, CHECK_ERROR_MARK);
  EXPECT_EQ(results->U, CHECK_ERROR_MARK);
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

namespace {

const double kSigmaE1 = M_PI * M_PI / 12.0 * 210000.0 / 0.91;  // sigma_E for t/b = 1

class EffectiveSection : public WebBuckling {
 protected:
  // The plastic moduli come from the plate outlines, as once the profile
  // library has started in the program.
  void SetUp() override {
    WebBuckling::SetUp();
    old_plastic = g_dwqb_plastic_enabled;
    g_dwqb_plastic_enabled = 1;
  }
  void TearDown() override {
    g_dwqb_plastic_enabled = old_plastic;
    WebBuckling::TearDown();
  }
  int old_plastic = 0;
  // A rolled I 1000 × 386, r 10 in S355 with flanges t_f and web t_w.
  static ProfileRecord Column(double t_f, double t_w = 6.0) {
    ProfileRecord p = ProfileTest::Parametrised(PROFILE_I, 1000, t_w, 386, t_f, 386, t_f, 1, 10);
    p.material = Grade(kGradeS355, t_f);
    Profile_Validate(&p, nullptr, 0, "");
    return p;
  }
  double Printed_Value(const std::string& label) {
    const std::string s = Printed();
    const size_t pos = s.rfind(label);
    return pos == std::string::npos ? -1.0 : std::atof(s.c_str() + pos + label.size());
  }
};

TEST_F(EffectiveSection, ClassFourWebInPureBending) {
  // M 600 kNm, bottom flange in compression: sigma_u = (1000 - 500 - 6)·M/I_y = 107.9.
  // Bottom outstand c/t 180/12, psi 1: k 0.431, lambda_p = (355/(0.431·843.6))^½ = 0.988,
  // rho = (0.988 - 0.188)/0.988² = 0.820 (EN 1993-1-5 Table 4.2, 4.4(2)); b_fu,eff =
  // 2(rho·c + r) + t_w. The top flange in tension stays whole.
  ProfileRecord p = Column(12.0);
  ASSERT_NEAR(p.material.yield_strength, 355.0, 1e-9);
  ASSERT_NEAR(p.c_fu, 180.0, 1e-9);
  const double M = 600e6, a = 3000.0;
  const double lp_f = std::sqrt(355.0 / (0.578 / 1.34 * kSigmaE1 * 144.0 / 32400.0));
  const double rho_f = (lp_f - 0.188) / (lp_f * lp_f);
  const double b_fu = 2.0 * (rho_f * 180.0 + 10.0) + 6.0;
  // The web's edge stresses on the section with that flange (A', I', z_s').
  ProfileRecord w = p;
  w.b_fu = b_fu;
  ASSERT_EQ(Profile_Validate(&w, nullptr, 0, ""), 0);
  const double kappa = M / w.I_y;
  const double s_top = (12.0 - w.z_s + 10.0) * kappa, s_bottom = (1000.0 - 10.0 - 12.0 - w.z_s) * kappa;
  // Web 956 × 6, psi = s_top/s_bottom (Table 4.1), rho = (lambda_p - 0.055(3 + psi))/lambda_p²,
  // b_c,eff = rho·d/(1 - psi), b_t,eff = d·(-psi)/(1 - psi), b_e1 = 0.4·b_c,eff.
  const double psi = s_top / s_bottom;
  const double k = psi > -1.0 ? 7.81 - 6.29 * psi + 9.78 * psi * psi : 5.98 * (1 - psi) * (1 - psi);
  const double lp_w = std::sqrt(355.0 / (k * kSigmaE1 * 36.0 / (956.0 * 956.0)));
  const double rho_w = (lp_w - 0.055 * (3 + psi)) / (lp_w * lp_w);
  const double b_c = rho_w * 956.0 / (1 - psi), b_t = 956.0 * -psi / (1 - psi), b_e1 = 0.4 * b_c;
  const double g = 956.0 - b_t - b_c;
  const double z_g = 1000.0 - 10.0 - 12.0 - b_e1 - g / 2.0;
  const double A_eff = w.A - 6.0 * g;
  const double z_eff = (w.A * w.z_s - 6.0 * g * z_g) / A_eff;
  const double I_eff = w.I_y - 6.0 * g * g * g / 12.0 - 6.0 * g * (w.z_s - z_g) * (w.z_s - z_g) -
                       A_eff * (z_eff - w.z_s) * (z_eff - w.z_s);
  const double W_eff = I_eff / std::max(z_eff, 1000.0 - z_eff);

  double slot = 0;
  const ProfileRecord before = p;
  EXPECT_EQ(Web_Buckling_Effective_Section(&p, 0, 1, 0.0, a, 0.0, M, 0.0, 1.0, 1.0, 0, &slot, doc.f, 2, 1), 0);
  EXPECT_NEAR(slot, M / (355.0 * W_eff), 1e-6);
  EXPECT_NEAR(Printed_Value("Querschnittsfläche A╬\\eff╬r = "), A_eff * 0.01, 0.006);
  EXPECT_NEAR(Printed_Value("Flächenträgheitsmoment I╬\\y,eff╬r = "), I_eff * 1e-4, 0.006);
  EXPECT_NEAR(Printed_Value("Schwerpunktabstand von oben z╬\\s,eff╬r = "), z_eff, 0.06);
  EXPECT_TRUE(Printed_Has("Flansch unten: ")) << Printed();
  // The top flange in tension stays whole.
  EXPECT_TRUE(Printed_Has("Zugblech:  b = 180.0 mm")) << Printed();
  char split[96];
  std::snprintf(split, sizeof split, "(b╬\\e1╬r = %.1lf mm,  b╬\\e2╬r = %.1lf mm)", b_e1, b_c - b_e1);
  EXPECT_TRUE(Printed_Has(split)) << split << "\n" << Printed();
  // Flange-induced buckling: class-4 web, k 0.3 (EN 1993-1-5 8(1)).
  EXPECT_TRUE(Printed_Has("  mit k = 0.30 für Q-Klasse 4,")) << Printed();
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);

  // The sketch of the effective section (sketch switch on) stands beside
  // the resistance lines: drawn at f cm per mm (the box's y1 is h·f +
  // 0.05), its z_s,eff dimension reads the printed value, the ineffective
  // zone is t_w wide and g high at z_g, the axes stand at the effective
  // centroid in the web's middle.
  const std::string out = Printed();
  EXPECT_EQ(out.find("Skizze nicht dargestellt"), std::string::npos);
  const size_t at = out.find("#SHOWGRAFIC");
  ASSERT_NE(at, std::string::npos) << out;
  const std::string sketch = out.substr(at, out.find("\n -1\n", at) - at);
  const size_t box = sketch.find("\n-1\n");
  ASSERT_NE(box, std::string::npos);
  double x1, x2, y1, y2;
  ASSERT_EQ(std::sscanf(sketch.c_str() + box + 4, "%lf %lf %lf %lf", &x1, &x2, &y1, &y2), 4);
  const double f = (y1 - 0.05) / 1000.0;
  ASSERT_GT(f, 0.0);
  EXPECT_LE(1000.0 * f, 5.0 + 1e-9);
  char z_text[16];
  std::snprintf(z_text, sizeof z_text, "%.1lf", Printed_Value("Schwerpunktabstand von oben z╬\\s,eff╬r = "));
  bool z_dimension = false;
  for (const auto& d : drawtest::Dimension_Texts(sketch)) z_dimension |= d.first + "." + d.second == z_text;
  EXPECT_TRUE(z_dimension) << z_text << "\n" << sketch;
  int zones = 0;
  for (const auto& fill : drawtest::Fills(sketch)) {
    if (fill.pattern != 64 || fill.colour != "255 255 255") continue;
    ++zones;
    const drawtest::Box b = drawtest::Extent(fill.points);
    EXPECT_NEAR(b.Width() / f, 6.0, 1e-3);
    EXPECT_NEAR(b.Height() / f, g, 1e-3);
    EXPECT_NEAR((b.y0 + b.y1) / 2 / f, z_g, 1e-3);
  }
  EXPECT_EQ(zones, 1);
  bool axes = false;
  for (const auto& l : drawtest::Segments(sketch))
    axes |= std::fabs(l.x1 - 193.0 * f) < 1e-5 && std::fabs(l.y1 - z_eff * f) < 1e-3;
  EXPECT_TRUE(axes) << z_eff;
  // Beside it from 9.0 cm, then the margin back and below the sketch.
  const size_t beside = out.find("#OLI_MARGINS 1 9.0000", at);
  ASSERT_NE(beside, std::string::npos);
  const size_t lines = out.find("Traglasten bezogen auf den reduzierten Querschnitt:", at);
  EXPECT_LT(beside, lines);
  const size_t back = out.find("#OLI_MARGINS 1 0.0000", lines);
  ASSERT_NE(back, std::string::npos);
  EXPECT_GT(back, out.find("M╬\\Rd╬r = (f╬\\y╬r", lines));
  EXPECT_NE(out.find("#OLI_YPOS 4 0.0000", back), std::string::npos);
  // The tab stop counts from the 9.0 cm margin: at 2.0 the resistances stand
  // 11.0 cm from the left as without the sketch, not 20 cm, off the page.
  const size_t tab = out.find("\n0x0 1\n2 2\n", lines);
  EXPECT_LT(tab, back) << out.substr(lines);
}

TEST_F(EffectiveSection, FlangeInducedLimit) {
  // Compact flanges 386 × 20 (c/t 9, rho 1): A_fc = 386·20, A_w = 960·6, k 0.3;
  // E chosen so that h_w/t_w = 160 lies 0.0005 above k·E/f_y·(A_w/A_fc)^½: passes and
  // prints equality; 0.002 above fails.
  for (double excess : {0.0005, 0.002}) {
    ProfileRecord p = Column(20.0);
    p.material.modulus = (160.0 - excess) * 355.0 / (0.3 * std::sqrt(5760.0 / 7720.0));
    double slot = 0;
    const int rc = Web_Buckling_Effective_Section(&p, 0, 1, 0.0, 3000.0, 0.0, 600e6, 0.0, 1.0, 1.0, 0, &slot, doc.f,
                                                  1, 0);
    if (excess < 0.001) {
      EXPECT_EQ(rc, 0);
      EXPECT_TRUE(Printed_Has("h╬\\w╬r/t╬\\w╬r = 160.00  ¾  ")) << Printed();
      // Without the sketch the stop of the resistances stands at 11.0 cm.
      EXPECT_TRUE(Printed_Has("\n0x0 1\n2 11\n")) << Printed();
      EXPECT_GT(slot, 0.0);
    } else {
      EXPECT_EQ(rc, 1);
      EXPECT_TRUE(Printed_Has("flanschinduziertes Stegbeulen kann nicht ausgeschlossen werden")) << Printed();
      EXPECT_EQ(slot, 0.0);  // no cross-section check
    }
  }
}

TEST_F(EffectiveSection, BendingShearInteraction) {
  // Web 960 × 7 (class 4, flange-induced buckling excluded with k 0.3), a 3000, S355,
  // rigid end post: k_tau = 5.34 + 4/3.125² (A.3), lambda_w = 0.76·(355/tau_cr)^½,
  // chi_w = 1.37/(0.7 + lambda_w) (Table 5.1), V_bw,Rd = chi_w·355·960·7/3^½ (5.2);
  // eta_3 0.501 needs no interaction (7.1(1)), 0.502 does.
  const double tau_cr = (5.34 + 4.0 / (3.125 * 3.125)) * kSigmaE1 * 49.0 / (960.0 * 960.0);
  const double lw = 0.76 * std::sqrt(355.0 / tau_cr);
  const double V_bw = 1.37 / (0.7 + lw) * 355.0 * 960.0 * 7.0 / std::sqrt(3.0);
  for (double eta : {0.501, 0.502}) {
    ProfileRecord p = Column(20.0, 7.0);
    double slot = 0;
    const std::string before = Printed();
    Web_Buckling_Effective_Section(&p, 0, 1, 0.0, 3000.0, 0.0, 900e6, eta * V_bw, 1.0, 1.0, 1, &slot, doc.f, 1, 0);
    const std::string out = Printed().substr(before.size());
    if (eta < 0.5015) {
      EXPECT_NE(out.find("nicht erforderlich, da Ausnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = "
                         "0.501  ¾  0.5"),
                std::string::npos)
          << out;
    } else {
      EXPECT_NE(out.find("╬_Interaktion\n"), std::string::npos) << out;
      EXPECT_NE(out.find("= 0.502  >  0.5\n"), std::string::npos) << out;
      EXPECT_NE(out.find("Ausnutzung aus Plattenbeulen ┴╬\\1╬r = M╬\\Ed╬r/M╬\\pl,Rd╬r = "), std::string::npos) << out;
    }
  }
  // eta_1 above eta_1,lim: eta_1 + (1 - M_f,Rd/M_pl,Rd)·(2·eta_3 - 1)² (7.1(1)) with
  // M_f,Rd = 386·20·(1000 - 20)·355 = 2685.8 kNm and W_pl,y of the section
  // (2·386·20·490 + 7·960²/4 + fillets = 9.22e6 mm³).
  {
    ProfileRecord q = Column(20.0, 7.0);
    double u = 0;
    const std::string mark = Printed();
    Web_Buckling_Effective_Section(&q, 0, 1, 0.0, 3000.0, 0.0, 3000e6, 0.8 * V_bw, 1.0, 1.0, 1, &u, doc.f, 1, 0);
    const double M_pl = Printed_Value("  mit M╬\\pl,Rd╬r = ") * 1e6;
    EXPECT_NEAR(M_pl, 9.22e6 * 355.0, 0.005 * M_pl);
    const double M_f = 386.0 * 20.0 * 980.0 * 355.0;
    const double U_int = 3000e6 / M_pl + (1.0 - M_f / M_pl) * 0.36;
    EXPECT_NEAR(Printed_Value("(2╬/.╬r┴╬\\3╬r-1)² = "), U_int, 0.002) << Printed().substr(mark.size());
    EXPECT_GE(u, U_int - 0.002);
  }
  // N = 0.05 N is no axial force: no reduction of M_pl,Rd or M_f,Rd and no remark.
  ProfileRecord p = Column(20.0, 7.0);
  double slot = 0;
  const std::string before = Printed();
  Web_Buckling_Effective_Section(&p, 0, 1, 0.0, 3000.0, 0.05, 900e6, 0.6 * V_bw, 1.0, 1.0, 1, &slot, doc.f, 1, 0);
  const std::string out = Printed().substr(before.size());
  EXPECT_NE(out.find("  mit M╬\\pl,Rd╬r = "), std::string::npos) << out;
  EXPECT_EQ(out.find("Normalkraft"), std::string::npos) << out;
}

TEST_F(EffectiveSection, WebPlates) {
  // One 8 mm plate on an 8 mm web: 8 + 8/2 = 12 mm for plate buckling, 8 + 8 = 16 mm
  // for shear; two plates 16 mm for both.
  ProfileRecord p = ProfileTest::Parametrised(PROFILE_I, 1000, 8, 386, 20, 386, 20, 1, 10);
  p.material = Grade(kGradeS355, 20);
  Profile_Validate(&p, nullptr, 0, "");
  const ProfileRecord before = p;
  double slot = 0;
  Web_Buckling_Effective_Section(&p, 1, 1, 8.0, 3000.0, 0.0, 600e6, 300e3, 1.0, 1.0, 1, &slot, doc.f, 2, 0);
  EXPECT_TRUE(Printed_Has("Vergrößerung der Stegdicke auf t╬\\w╬r = 12.0 mm (analog Gk 2")) << Printed();
  EXPECT_TRUE(Printed_Has("Vergrößerung der Stegdicke auf t╬\\w╬r = 16.0 mm (analog Gk 1")) << Printed();
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
  const std::string mark = Printed();
  Web_Buckling_Effective_Section(&p, 2, 1, 8.0, 3000.0, 0.0, 600e6, 300e3, 1.0, 1.0, 1, &slot, doc.f, 2, 0);
  const std::string out = Printed().substr(mark.size());
  EXPECT_NE(out.find("= 16.0 mm (analog Gk 2"), std::string::npos) << out;
  EXPECT_NE(out.find("= 16.0 mm (analog Gk 1"), std::string::npos) << out;
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
}

}  // namespace

