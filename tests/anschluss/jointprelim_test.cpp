// The preliminary values of a side: the transformation parameter beta
// (EN 1993-1-8 5.3(7)-(9), Table 5.4), the column stiffeners at the beam
// flanges, the longitudinal stresses in the column and beam webs, the beam's
// class and V_Ed of an inclined beam.

#include "anschluss/jointprelim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sections/profcheck.h"
#include "stiffness_fixture.h"

namespace {

class Preliminary : public StiffnessTest {
 protected:
  void Run(int n, OliDoc* out = nullptr, int detail = 0) {
    Joint_Preliminary_Values(m, 0, n, results, 0, 1.0, out, detail);
  }
};

TEST_F(Preliminary, TransformationParameter) {
  r->M_d = 200e6;
  struct Case {
    double M_j1, M_j2;  // kNm
    double beta;
  };
  const Case cases[] = {
      {100.0, -100.0, 2.0},                          // |1 − (−1)|
      {100.0, 250.0, 1.5},                           // |1 − 2.5|
      {100.0, 100.0, 0.0},                           // M_j2 = M_j1
      {100.0, 99.95, 0.0},                           // 0.0005 below 0.001
      {100.0, -99.95, 2.0},                          // 1.9995: within 0.001 of 2
      {100.0, 0.0, 1.0},                             // one moment
      {0.0, 50.0, 1.0},     {0.00005e-6, 0.0, 1.0},  // no panel moments: Table 5.4 from M_d (200 kNm)
  };
  for (const Case& c : cases) {
    r->M_j1 = c.M_j1 * 1e6;
    r->M_j2 = c.M_j2 * 1e6;
    r->components.beta = -1.0;
    Run(1);
    EXPECT_NEAR(r->components.beta, c.beta, 1e-9) << c.M_j1 << " " << c.M_j2;
  }
  // |M_j2| = 0.1 Nmm exactly takes the formula: |1 − 0.1/1e8| = 1.
  r->M_j1 = 100e6;
  r->M_j2 = 0.1;
  r->components.beta = -1.0;
  Run(1);
  EXPECT_EQ(r->components.beta, 1.0);
  // Both moments below 0.1 Nmm, and no moment at all.
  r->M_j1 = 0.05;
  r->M_j2 = 0.05;
  Run(2);
  EXPECT_EQ(r->components.beta, 0.0);
  r->M_j1 = r->M_j2 = 0.0;
  r->M_d = 0.0;
  Run(3);
  EXPECT_EQ(r->components.beta, 0.0);
  // A preset of 0.0005 is ignored, 0.8 taken.
  r->M_j1 = 100e6;
  r->M_j2 = 250e6;
  m->side[0].beta_j = 0.0005;
  Run(1);
  EXPECT_NEAR(r->components.beta, 1.5, 1e-12);
  m->side[0].beta_j = 0.8;
  Run(2, doc.f, 1);
  EXPECT_EQ(r->components.beta, 0.8);
  EXPECT_NE(Text().find("Übertragungsparameter ╗╬\\j╬r = 0.80 (Vorgabewert)\n"), std::string::npos);
  // Other components take no beta.
  m->side[0].beta_j = 0.0;
  r->components.beta = -1.0;
  Run(4);
  Run(5);
  EXPECT_EQ(r->components.beta, -1.0);
}

TEST_F(Preliminary, PrintedBeta) {
  r->M_d = 200e6;
  r->M_j1 = 100e6;
  r->M_j2 = 250e6;
  Run(1, doc.f, 1);
  Set_Ec3_Edition(1);
  r->M_j1 = r->M_j2 = 0.0;
  Run(1, doc.f, 1);
  std::string text = Text();
  EXPECT_NE(text.find("Übertragungsparameter (EC 3-1-8, 5.3(9)) ╗╬\\j╬r = |1 - M╬\\j2╬r/M╬\\j1╬r| = 1.50 ¾ 2  für "
                      "M╬\\j1╬r = 100.00 kNm,  M╬\\j2╬r = 250.00 kNm\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Übertragungsparameter (Tabelle 7.4) ╗╬\\j╬r = 1.0  für  M╬\\1╬r = 200.00 kNm (M╬\\2╬r = 0)\n"),
            std::string::npos)
      << text;
}

TEST_F(Preliminary, StiffenersAtTheFlanges) {
  ColumnBlock& c = m->column;
  // Stiffeners 10 mm thick at the flange centres of IPE 300: spacing 289.3.
  c.stiffener_count = 1;
  c.stiffener.thickness = 10.0;
  c.stiffener_spacing = 289.3;
  c.stiffener_full_height = 1;
  ComponentResults& k = r->components;
  for (int n : {1, 2, 3, 4}) {
    k.flange_stiffeners_effective = 0;
    Run(n);
    EXPECT_EQ(k.flange_stiffeners_effective, 1) << n;
  }
  // Only the upper stiffener at its flange: the lower one 40 mm off (> 3·10).
  c.stiffener_spacing = 329.3;
  for (int n : {1, 2}) {
    k.flange_stiffeners_effective = 0;
    Run(n);
    EXPECT_EQ(k.flange_stiffeners_effective, 0) << n;
  }
  k.flange_stiffeners_effective = 0;
  Run(4);
  EXPECT_EQ(k.flange_stiffeners_effective, 1);
  // A turned model has its tension at the lower flange.
  r->turned = 1;
  k.flange_stiffeners_effective = 0;
  Run(4);
  EXPECT_EQ(k.flange_stiffeners_effective, 0);
  k.flange_stiffeners_effective = 0;
  Run(2);
  EXPECT_EQ(k.flange_stiffeners_effective, 1);
  // Stiffener thickness 0: three times the mean flange thickness, 32.1 mm.
  r->turned = 0;
  c.stiffener.thickness = 0.0;
  c.stiffener_spacing = 289.3 + 32.0;
  k.flange_stiffeners_effective = 0;
  Run(2);
  EXPECT_EQ(k.flange_stiffeners_effective, 1);
  // Component 1 with stiffeners short of the full height: not effective.
  c.stiffener_spacing = 289.3;
  c.stiffener_full_height = 0;
  Run(1, doc.f, 1);
  EXPECT_EQ(k.flange_stiffeners_effective, 0);
  EXPECT_NE(Text().find("Stegsteifen können nur als zwischenliegende Quersteifen zur Tragfähigkeit beitragen  ê  "
                        "nicht wirksam !\n"),
            std::string::npos);
  // A web panel with diagonal stiffeners: component 1 takes nothing.
  c.diagonal_stiffener_on = 1;
  k.beta = -1.0;
  Run(1);
  EXPECT_EQ(k.beta, -1.0);
}

TEST_F(Preliminary, LongitudinalStresses) {
  // Column HE 240 B: N_c = 500 kN, M_c = −50 kNm: 500000/10600 +
  // 50e6/(112.6e6/82) = 47.17 + 36.41 = 83.58 N/mm² (z_w,c = d/2 = 82).
  r->N_c = 500e3;
  r->M_c = -50e6;
  Run(2, doc.f, 2);
  EXPECT_NEAR(r->components.sigma_com_Ed_column, 500e3 / 10600.0 + 50e6 * 82.0 / 112.6e6, 1e-9);
  EXPECT_NE(Text().find("Längsdruckspannung im Stützensteg ╠╬\\com,Ed╬r = N╬\\c╬r/A╬\\c╬r + M╬\\c╬r/W╬\\w,c╬r = 83.58 "
                        "N/mm²\n"),
            std::string::npos)
      << Text();
  // Tension in the column: stored as 0.
  r->N_c = -900e3;
  r->M_c = 0.0;
  Run(2);
  EXPECT_EQ(r->components.sigma_com_Ed_column, 0.0);
  // Beam web at the haunch, IPE 300: z_w,b = 300 − 15 − (150 + 10.7) = 124.3;
  // 200000/5381 + 60e6·124.3/83.56e6 = 37.17 + 89.25 = 126.42 N/mm².
  r->N_vd = 200e3;
  r->M_vd = 60e6;
  Joint_Preliminary_Values(m, 0, 20, results, 1, 1.0, nullptr, 0);
  EXPECT_NEAR(r->components.sigma_com_Ed_beam, 200e3 / 5381.0 + 60e6 * 124.3 / 83.56e6, 1e-9);
  EXPECT_EQ(r->components.beam_stiffener, 0);
  r->member.stiffener_count = 1;
  Joint_Preliminary_Values(m, 0, 20, results, 1, 1.0, nullptr, 0);
  EXPECT_EQ(r->components.beam_stiffener, 1);
  Joint_Preliminary_Values(m, 0, 20, results, 0, 1.0, nullptr, 0);
  EXPECT_EQ(r->components.beam_stiffener, 0);
}

TEST_F(Preliminary, BeamClassAndShear) {
  // IPE 300 of S355 in bending only is class 1 (EN 1993-1-1 Table 5.2:
  // flange c/t = 56.45/10.7 = 5.3 <= 9·0.81, web 248.6/7.1 = 35 <= 72·0.81).
  Profile_Validate(&r->member.beam_profile, nullptr, 0, "");
  r->N_d = 0.0;
  r->M_d = 100e6;
  r->V_d = 80e3;
  r->components.beam_class = 0;
  Run(7);
  EXPECT_EQ(r->components.beam_class, 1);
  // No force at all: class 1 without classifying.
  r->M_d = 0.0;
  r->components.beam_class = 0;
  Run(9);
  EXPECT_EQ(r->components.beam_class, 1);
  // V_Ed = |N_d·sin α − V_d·cos α|: a beam at 10° with N_d 100 kN, V_d 80 kN:
  // |17.365 − 78.785| = 61.42 kN.
  r->N_d = 100e3;
  r->V_d = 80e3;
  r->member.beam_angle = 10.0;
  Run(7);
  EXPECT_NEAR(r->components.V_Ed_beam, std::fabs(100e3 * std::sin(10 * M_PI / 180) - 80e3 * std::cos(10 * M_PI / 180)),
              1e-6);
  r->N_d = 0.0;
  r->V_d = 0.0;
  Run(20);
  EXPECT_EQ(r->components.V_Ed_beam, 0.0);
  // A turned model with a haunch at one flange: the note of component 20.
  r->turned = 1;
  r->member.haunch = 1;
  Run(7, doc.f, 1);
  EXPECT_NE(Text().find("gespiegeltes Modell  ê  Grundkomponente 20 nicht maßgebend"), std::string::npos);
}

// What a component takes from the forces is what the preliminary values
// give it, in the order the component takes them: β (1 to 3), σ_com,Ed of
// the column web (2) and of the beam web (20), the class (7, 9, 20) and
// V_Ed (7, 20); the sense of V_d for 12 and the forces themselves for 15;
// nothing for the others. Hand: β = |1 − 60/100| = 0.4; σ_c of the HE 240 B
// as above, 83.58 N/mm².
TEST_F(Preliminary, ForceInputsAreThePreliminaryValues) {
  Profile_Validate(&r->member.beam_profile, nullptr, 0, "");
  Profile_Validate(&r->member.connection_section, nullptr, 0, "");
  r->M_j1 = 100e6;
  r->M_j2 = 60e6;
  r->N_c = 500e3;
  r->M_c = -50e6;
  r->N_vd = 200e3;
  r->M_vd = 60e6;
  r->N_d = 150e3;
  r->M_d = 90e6;
  r->V_d = -40e3;
  r->member.beam_angle = 10.0;
  double v[JOINT_FORCE_INPUTS] = {};
  ASSERT_EQ(Joint_Component_Force_Inputs(m, 0, 1, r, 1.0, v), 1);
  EXPECT_NEAR(v[0], 0.4, 1e-12);
  ASSERT_EQ(Joint_Component_Force_Inputs(m, 0, 2, r, 1.0, v), 2);
  EXPECT_NEAR(v[1], 500e3 / 10600.0 + 50e6 * 82.0 / 112.6e6, 1e-9);
  for (int n : {1, 2, 3, 7, 9, 20}) {
    const int count = Joint_Component_Force_Inputs(m, 0, n, r, 1.0, v);
    r->components = ComponentResults{};
    Run(n);
    const ComponentResults& c = r->components;
    std::vector<double> given;
    if (n <= 3) given.push_back(c.beta);
    if (n == 2) given.push_back(c.sigma_com_Ed_column);
    if (n == 20) given.push_back(c.sigma_com_Ed_beam);
    if (n >= 7) given.push_back(c.beam_class);
    if (n == 7 || n == 20) given.push_back(c.V_Ed_beam);
    EXPECT_EQ(std::vector<double>(v, v + count), given) << n;
  }
  ASSERT_EQ(Joint_Component_Force_Inputs(m, 0, 12, r, 1.0, v), 1);
  EXPECT_EQ(v[0], -1.0);
  r->V_d = 0.0005;
  Joint_Component_Force_Inputs(m, 0, 12, r, 1.0, v);
  EXPECT_EQ(v[0], 0.0);
  ASSERT_EQ(Joint_Component_Force_Inputs(m, 0, 15, r, 1.0, v), 3);
  EXPECT_EQ(v[0], 150e3);
  EXPECT_EQ(v[1], 90e6);
  for (int n : {4, 5, 6, 8, 10, 11, 19})
    EXPECT_EQ(Joint_Component_Force_Inputs(m, 0, n, r, 1.0, v), 0) << n;
  // Diagonal column stiffeners take component 1 off the preliminary values.
  m->column.stiffener_count = 1;
  m->column.diagonal_stiffener_on = 1;
  EXPECT_EQ(Joint_Component_Force_Inputs(m, 0, 1, r, 1.0, v), 0);
  EXPECT_EQ(Joint_Component_Force_Inputs(nullptr, 0, 1, r, 1.0, v), 0);
}

// The same values with how a kept summary compares them: component 2's
// column-web stress through k_wc, component 7's shear force through rho,
// everything else (the haunched beam's shear force among it) exactly.
TEST_F(Preliminary, ForceReadsNameTheThresholdOfEachValue) {
  Profile_Validate(&r->member.beam_profile, nullptr, 0, "");
  Profile_Validate(&r->member.connection_section, nullptr, 0, "");
  r->M_j1 = 100e6;
  r->N_c = 500e3;
  r->N_vd = 200e3;
  r->M_vd = 60e6;
  r->N_d = 150e3;
  r->M_d = 90e6;
  r->V_d = -40e3;
  struct Case {
    int n;
    std::vector<unsigned char> reads;
  };
  const Case cases[] = {
      {1, {JOINT_READ_EXACT}},
      {2, {JOINT_READ_EXACT, JOINT_READ_WEB_STRESS}},
      {7, {JOINT_READ_EXACT, JOINT_READ_SHEAR}},
      {20, {JOINT_READ_EXACT, JOINT_READ_EXACT, JOINT_READ_EXACT}},
      {15, {JOINT_READ_EXACT, JOINT_READ_EXACT, JOINT_READ_EXACT}},
      {4, {}},
  };
  for (const Case& c : cases) {
    double v[JOINT_FORCE_INPUTS] = {}, w[JOINT_FORCE_INPUTS] = {};
    unsigned char reads[JOINT_FORCE_INPUTS] = {};
    const int count = Joint_Component_Force_Reads(m, 0, c.n, r, 1.0, v, reads);
    ASSERT_EQ(count, Joint_Component_Force_Inputs(m, 0, c.n, r, 1.0, w)) << c.n;
    EXPECT_EQ(std::vector<double>(v, v + count), std::vector<double>(w, w + count)) << c.n;
    EXPECT_EQ(std::vector<unsigned char>(reads, reads + count), c.reads) << c.n;
  }
}

}  // namespace
