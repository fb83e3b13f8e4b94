// The stress-analysis section: the record's clearing, the net section values
// and their printout, the limits on points and stiffeners, and the stresses
// at the points against hand calculations. The calculator runs its plate
// outlines here, as every run does once the profile catalogue is up.

#include "members/csstress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "csclass_fixture.h"

namespace {

class StressSection : public CsclassTest {
 protected:
  void SetUp() override {
    CsclassTest::SetUp();
    g_dwqb_plastic_enabled = 1;
    s = std::make_unique<StressSectionRecord>();
    Csclass_Init_Stress_Section(s.get());
  }
  std::string Text(DocCapture& doc) {
    Oli_End_Text_Block(doc.f);
    return Lines_Of(doc.Bytes());
  }
  void Add_Point(int id, int part, double y, double z) {
    s->points[s->point_count++] = StressPoint{id, part, 0, y, z, 0.0, 0.0, 0.0};
  }
  std::unique_ptr<StressSectionRecord> s;
};

TEST_F(StressSection, InitClearsTheRecord) {
  std::memset(static_cast<void*>(s.get()), 0x5A, sizeof *s);
  Csclass_Init_Stress_Section(s.get());
  EXPECT_EQ(s->profile.type, PROFILE_DEFAULT);
  EXPECT_EQ(s->profile.h, 0.0);
  for (int part = 0; part < 3; ++part) {
    EXPECT_EQ(s->stiffener_blocks[part].count, 0);
    EXPECT_EQ(s->stiffener_blocks[part].profile.type, PROFILE_DEFAULT);
    EXPECT_EQ(s->stiffener_blocks[part].spacing[299], 0.0);
    EXPECT_EQ(s->opening_blocks[part].width[200], 0.0);
    EXPECT_EQ(s->opening_blocks[part].position[0], 0.0);
  }
  EXPECT_EQ(s->mirror_angle, 0);
  EXPECT_EQ(s->point_count, 0);
  for (const StressPoint& p : s->points) {
    EXPECT_EQ(p.id + p.part + p.line, 0);
    EXPECT_EQ(p.y + p.z + p.sigma + p.tau + p.sigma_v, 0.0);
  }
  SectionForces f{1, 2, 3, 4, 5, 6};
  EXPECT_EQ(Csclass_Clear_Section_Forces(&f), &f);
  EXPECT_EQ(f.N + f.M_y + f.V_z + f.M_z + f.V_y + f.sixth_component, 0.0);
  EXPECT_EQ(Csclass_Clear_Section_Forces(nullptr), nullptr);
}

// 49 stress points are taken, 50 refused with the message; the record still
// has 50 slots. 199 stiffeners (dividers) on a part are taken, 200 refused.
TEST_F(StressSection, LimitsOnPointsAndStiffeners) {
  s->profile = Ipe200();
  for (int i = 0; i < 49; ++i) Add_Point(i, PART_WEB, 0.0, 10.0 + 3.5 * i);
  EXPECT_EQ(Csclass_Section_Stresses(s.get(), nullptr, nullptr), 0);
  for (int i = 0; i < 49; ++i) EXPECT_EQ(s->points[i].line, 5) << i;
  Add_Point(49, PART_WEB, 0.0, 100.0);
  DocCapture doc;
  EXPECT_EQ(Csclass_Section_Stresses(s.get(), nullptr, doc.f), 1);
  EXPECT_EQ(Text(doc), "max. Anzahl Spannungspunkte überschritten " + std::string(Verdict_Failure_Mark()) + "\n");
  const SectionForces f{1000.0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Csclass_Section_Stresses(s.get(), &f, nullptr), 1);

  s->point_count = 0;
  s->profile = Parametrised(PROFILE_FLAT, 400, 10, 0, 0, 0, 0, 0, 0);
  StiffenerBlock& web = s->stiffener_blocks[CSCLASS_BLOCK_WEB];
  web.count = 199;
  for (int k = 0; k < 199; ++k) web.spacing[k] = 2.0;
  EXPECT_EQ(Csclass_Section_Stresses(s.get(), nullptr, nullptr), 0);
  EXPECT_NEAR(s->profile.A, 4000.0, 1e-6);
  web.count = 200;
  web.spacing[199] = 1.0;
  DocCapture doc2;
  EXPECT_EQ(Csclass_Section_Stresses(s.get(), nullptr, doc2.f), 1);
  EXPECT_EQ(Text(doc2), "max. Anzahl Steifen überschritten " + std::string(Verdict_Failure_Mark()) + "\n");
}

// IPE 200 (EN 10365: A 28.5 cm², I_y 1943 cm⁴) under N = 100 kN and
// M_y = 20 kNm: on the flanges' mid-planes, 95.75 mm from the centroid,
// σ = N/A ± M·95.75/I_y = 35.1 ± 98.6 N/mm²; the centroid itself takes N/A.
// Under V_z alone the web's centre carries τ ≈ V·S/(I·t_w) (S of the half
// section 110.0 cm³ from the table's W_pl,y/2 = 220.6/2): 100 kN gives
// 1e5·110.3e3/(1943e4·5.6) = 101.4 N/mm², and σ_v = √3·τ there.
TEST_F(StressSection, StressesOfAnISection) {
  s->profile = Ipe200();
  Add_Point(1, PART_TOP_FLANGE, 25.0, 4.25);
  Add_Point(2, PART_BOTTOM_FLANGE, -25.0, 195.75);
  Add_Point(3, PART_WEB, 0.0, 100.0);
  Add_Point(-1, PART_WEB, 0.0, 100.0);  // an unused slot
  ASSERT_EQ(Csclass_Section_Stresses(s.get(), nullptr, nullptr), 0);
  s->points[3].sigma = 55.0;
  const ProfileRecord& p = s->profile;
  EXPECT_NEAR(p.A / 2848.4, 1.0, 0.005);
  EXPECT_NEAR(p.I_y / 1943e4, 1.0, 0.005);
  EXPECT_EQ(s->points[3].line, 0);  // neither placed
  SectionForces f;
  Csclass_Clear_Section_Forces(&f);
  f.N = 1e5;
  f.M_y = 2e7;
  ASSERT_EQ(Csclass_Section_Stresses(s.get(), &f, nullptr), 0);
  const double sn = 1e5 / p.A, sm = 2e7 * 95.75 / p.I_y;
  EXPECT_NEAR(std::fabs(s->points[0].sigma - s->points[1].sigma), 2.0 * sm, 1e-6 * sm);
  EXPECT_NEAR(std::fabs(s->points[0].sigma + s->points[1].sigma), 2.0 * sn, 1e-6 * sm);
  EXPECT_NEAR(std::fabs(s->points[2].sigma), sn, 1e-6 * sm);
  EXPECT_NEAR(sn, 35.1, 0.1);
  EXPECT_NEAR(sm, 98.6, 0.3);
  EXPECT_EQ(s->points[3].sigma, 55.0);  // not evaluated
  // Shear alone.
  Csclass_Clear_Section_Forces(&f);
  f.V_z = 1e5;
  ASSERT_EQ(Csclass_Section_Stresses(s.get(), &f, nullptr), 0);
  EXPECT_NEAR(std::fabs(s->points[2].tau) / 101.4, 1.0, 0.03);
  EXPECT_NEAR(s->points[2].sigma_v, std::sqrt(3.0) * std::fabs(s->points[2].tau), 1e-9);
  // Forces all below 0.001 leave the stresses as they are.
  const double before = s->points[2].tau;
  const SectionForces tiny{0.0009, -0.0009, 0.0, 0.0, 0.0, 0.0005};
  EXPECT_EQ(Csclass_Section_Stresses(s.get(), &tiny, nullptr), 0);
  EXPECT_EQ(s->points[2].tau, before);
  // The sixth component alone counts as a force.
  const SectionForces sixth{0, 0, 0, 0, 0, 1.0};
  EXPECT_EQ(Csclass_Section_Stresses(s.get(), &sixth, nullptr), 0);
  EXPECT_EQ(s->points[2].tau, 0.0);
}

// A point the model cannot take (here in a flange opening) fails the
// preparation with the message of the section values.
TEST_F(StressSection, UnplacedPointFailsThePreparation) {
  s->profile = Ipe200();
  s->opening_blocks[CSCLASS_BLOCK_TOP].width[0] = 22;
  s->opening_blocks[CSCLASS_BLOCK_TOP].position[0] = 25;
  Add_Point(1, PART_TOP_FLANGE, 25.0, 4.25);
  DocCapture doc;
  EXPECT_EQ(Csclass_Section_Stresses(s.get(), nullptr, doc.f), 1);
  EXPECT_EQ(Text(doc), "Querschnittswerte nicht ermittelbar " + std::string(Verdict_Failure_Mark()) + "\n");
  EXPECT_EQ(s->points[0].line, 0);
}

// The net section values: a section without openings shows no shift of the
// centroid (0.0 mm). Holes d 22 in the top flange 25 mm from each tip take
// 2·22·8.5 = 374 mm²: A = 2848.4 − 374 = 2474.4 mm² and z_s = (2848.4·100 −
// 374·4.25)/2474.4 = 114.47 mm (hand, on the table's gross values).
TEST_F(StressSection, NetSectionValues) {
  ProfileRecord p = Ipe200();
  DocCapture doc;
  ASSERT_EQ(Csclass_Section_Values_Report(s.get(), &p, doc.f, 1, 1), 0);
  std::string text = Text(doc);
  EXPECT_EQ(text.find("Querschnittswerte: A = 28.4"), 0u) << text;
  EXPECT_NE(text.find(",  y╬\\s╬r = 0.0 mm, I╬\\z╬r = "), std::string::npos) << text;
  EXPECT_EQ(text.find("W╬\\pl"), std::string::npos);  // no plastic moduli computed
  EXPECT_EQ(text.find("-0.0"), std::string::npos);

  s->opening_blocks[CSCLASS_BLOCK_TOP].width[0] = 22;
  s->opening_blocks[CSCLASS_BLOCK_TOP].position[0] = 25;
  ProfileRecord q = Ipe200();
  DocCapture doc2;
  ASSERT_EQ(Csclass_Section_Values_Report(s.get(), &q, doc2.f, 2, 0), 0);
  EXPECT_NEAR(q.A, 2474.4, 0.005 * 2474.4);
  EXPECT_NEAR(q.z_s, 114.47, 0.005 * 114.47);
  text = Text(doc2);
  EXPECT_EQ(text.find("╬_Querschnittswerte\nA = 24.7"), 0u) << text;
  // Without a document or with level 0: the values, no text.
  ProfileRecord r = Ipe200();
  EXPECT_EQ(Csclass_Section_Values_Report(s.get(), &r, nullptr, 2, 1), 0);
  EXPECT_NEAR(r.A, q.A, 1e-9);
}

// Openings that do not fit their plate: an opening 22 wide centred 5 mm
// before the end of the web's only segment (its lower node at z = 195.75)
// refuses the section, which the report says with the failure mark.
TEST_F(StressSection, RefusedNetSection) {
  s->opening_blocks[CSCLASS_BLOCK_WEB].width[0] = 22;
  s->opening_blocks[CSCLASS_BLOCK_WEB].position[0] = 190.75;
  ProfileRecord p = Ipe200();
  DocCapture doc;
  EXPECT_EQ(Csclass_Section_Values_Report(s.get(), &p, doc.f, 1, 0), 1);
  EXPECT_EQ(Text(doc), "Querschnittswerte nicht ermittelbar " + std::string(Verdict_Failure_Mark()) + "\n");
  EXPECT_EQ(p.A, 0.0);
  // A profile that does not validate returns the validation's code.
  ProfileRecord bad = Ipe200();
  bad.h = 0.0;
  EXPECT_NE(Csclass_Section_Values_Report(s.get(), &bad, nullptr, 1, 0), 0);
}

}  // namespace
