// The column-web shear force and the flange forces of a side (EN 1993-1-8
// 5.3(3): V_wp,Ed = (M_b1 − M_b2)/z − (V_c1 − V_c2)/2) and the five shear
// checks of the web panel, the webs, the end plate and the column flange.

#include "anschluss/nchw_webpanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stiffness_fixture.h"

namespace {

class WebPanel : public StiffnessTest {
 protected:
  // One-sided end plate with one tension row: z = 334.65 mm, the tension
  // centre 190 mm above and the compression centre 144.65 mm below the
  // centroid.
  void One_Row() {
    const double pitches[] = {0.0};
    End_Plate_Side(1, pitches);
    r->tension_rows = 1;
  }
};

TEST_F(WebPanel, ColumnWebShearForce) {
  // A welded side: z between the flange centres, 289.3 mm. For z = 250
  // (M_d = 50 kNm, V_c 10 kN below, V_c2 4 kN above): 50e6/250 − (10 − 4)/2 kN
  // = 200 − 3 = 197 kN. A profile of depth 260 with flanges of 10: z = 250.
  r->member.connection_section.h = 260.0;
  r->member.connection_section.t_fo = r->member.connection_section.t_fu = 10.0;
  r->M_d = 50e6;
  r->V_c = 10e3;
  r->V_c2 = 4e3;
  EXPECT_NEAR(Nchw_Column_Web_Shear_Force(m, 0, results->side, doc.f, 1), 197e3, 1e-6);
  EXPECT_NE(Text().find("V╬\\c,w,Ed╬r = M╬\\d╬r/z - (V╬\\c1╬r-V╬\\c2╬r)/2 = 197.00 kN,  z = 250.0 mm\n"),
            std::string::npos)
      << Text();
  // The other side's moment and a two-sided joint.
  m->sides = SIDES_BOTH;
  r->M_d2 = 20e6;
  EXPECT_NEAR(Nchw_Column_Web_Shear_Force(m, 0, results->side, nullptr, 0), 30e6 / 250.0 - 3e3, 1e-6);
  // Side 1 reads its own block.
  results->side[1] = *r;
  results->side[1].M_d = 80e6;
  EXPECT_NEAR(Nchw_Column_Web_Shear_Force(m, 1, results->side, nullptr, 0), 60e6 / 250.0 - 3e3, 1e-6);
  // A splice has none; nor below 0.001 N.
  m->connection_type = JOINT_BEAM_SPLICE;
  EXPECT_EQ(Nchw_Column_Web_Shear_Force(m, 0, results->side, doc.f, 1), 0.0);
  m->connection_type = JOINT_BEAM_COLUMN;
  r->M_d = r->M_d2;
  r->V_c = r->V_c2;
  EXPECT_EQ(Nchw_Column_Web_Shear_Force(m, 0, results->side, nullptr, 0), 0.0);
  EXPECT_EQ(Nchw_Column_Web_Shear_Force(m, 0, nullptr, nullptr, 0), 0.0);
}

TEST_F(WebPanel, FlangeForcesOfAnEndPlate) {
  One_Row();
  // N'_b,t = (M_d − N_d·z_bu)/z = (200e6 − 100e3·144.65)/334.65 = 554.42 kN;
  // N'_b,c = (N_d·z_bo + M_d)/z = (100e3·190 + 200e6)/334.65 = 654.42 kN.
  r->M_d = 200e6;
  r->N_d = 100e3;
  EXPECT_NEAR(Nchw_Tension_Flange_Force(m, 0, r, doc.f, 1), (200e6 - 100e3 * 144.65) / 334.65, 1e-6);
  EXPECT_NEAR(Nchw_Compression_Flange_Force(m, 0, r, doc.f, 1), (100e3 * 190.0 + 200e6) / 334.65, 1e-6);
  std::string text = Text();
  EXPECT_NE(text.find("N'╬\\b,t╬r = (-N╬\\d╬r╬/.╬rz╬\\bu╬r + M╬\\d╬r) / z = 554.42 kN,  z = z╬\\eq╬r = 334.6 mm,  "
                      "z╬\\bu╬r = 144.7 mm\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("N'╬\\b,c╬r = (N╬\\d╬r╬/.╬rz╬\\bo╬r + M╬\\d╬r) / z = 654.42 kN"), std::string::npos) << text;
  // An end plate on a beam inclined at 5° (t_p 20): z_bu − tan 5°·20 and
  // z_bo + tan 5°·20.
  r->member.system_angle = 5.0;
  double shift = std::tan(5.0 * M_PI / 180.0) * 20.0;
  EXPECT_NEAR(Nchw_Tension_Flange_Force(m, 0, r, nullptr, 0), (200e6 - 100e3 * (144.65 - shift)) / 334.65, 1e-6);
  EXPECT_NEAR(Nchw_Compression_Flange_Force(m, 0, r, nullptr, 0), (100e3 * (190.0 + shift) + 200e6) / 334.65, 1e-6);
  // Compression only: the tension flange force is negative, marked irrelevant.
  r->member.system_angle = 0.0;
  r->M_d = 0.0;
  DocCapture out;
  double F = Nchw_Tension_Flange_Force(m, 0, r, out.f, 1);
  Oli_End_Text_Block(out.f);
  EXPECT_LT(F, 0.0);
  EXPECT_NE(out.Bytes().find(" ╬t< 0 (nicht relevant)\n"), std::string::npos) << out.Bytes();
}

TEST_F(WebPanel, FlangeForceFallbacks) {
  // A welded side takes the model's flange forces, along an inclined beam.
  r->N_bt = 300e3;
  r->N_bc = 350e3;
  EXPECT_EQ(Nchw_Tension_Flange_Force(m, 0, r, nullptr, 0), 300e3);
  r->member.beam_inclined = 1;
  r->member.beam_angle = 10.0;
  EXPECT_NEAR(Nchw_Tension_Flange_Force(m, 0, r, nullptr, 0), 300e3 * std::cos(10 * M_PI / 180), 1e-6);
  EXPECT_NEAR(Nchw_Compression_Flange_Force(m, 0, r, nullptr, 0), 350e3 * std::cos(10 * M_PI / 180), 1e-6);
  r->member.haunch = 1;
  r->member.haunch_angle = 20.0;  // the haunch flange wins
  EXPECT_NEAR(Nchw_Compression_Flange_Force(m, 0, r, nullptr, 0), 350e3 * std::cos(20 * M_PI / 180), 1e-6);
  // A vertical frame corner keeps the tension flange force unchanged.
  m->connection_type = JOINT_FRAME_CORNER;
  m->corner_variant = 1;
  EXPECT_EQ(Nchw_Tension_Flange_Force(m, 0, r, nullptr, 0), 300e3);
  // A bolted side whose flange force cancels falls back too.
  m->connection_type = JOINT_BEAM_COLUMN;
  One_Row();
  r->N_d = 100e3;
  r->M_d = 100e3 * 144.65;
  DocCapture out;
  EXPECT_NEAR(Nchw_Tension_Flange_Force(m, 0, r, out.f, 1), 300e3 * std::cos(10 * M_PI / 180), 1e-6);
  Oli_End_Text_Block(out.f);
  EXPECT_NE(out.Bytes().find("N'╬\\b,t╬r = N╬\\b,t╬r\n"), std::string::npos);
  EXPECT_EQ(Nchw_Tension_Flange_Force(m, 0, nullptr, nullptr, 0), 0.0);
  EXPECT_EQ(Nchw_Compression_Flange_Force(nullptr, 0, r, nullptr, 0), 0.0);
}

TEST_F(WebPanel, ShearChecks) {
  r->V_wp_Rd = 1000e3;
  r->V_ep_Rd = 500e3;
  // 1000.5/1000 counts as 1.000 and passes; 1.001 fails.
  Nchw_Check_Web_Panel_Shear(r, nullptr, doc.f, 0.0, 1000.5e3, 500.5e3, 1);
  EXPECT_EQ(r->U_wp, 1.0);
  EXPECT_EQ(r->U_ep, 1.001);
  EXPECT_EQ(r->U_pl, 0.0);  // V_Ed = 0: skipped
  EXPECT_EQ(r->U_bw, 0.0);  // no resistance
  EXPECT_EQ(r->U, 1.001);
  std::string text = Text();
  EXPECT_NE(text.find(std::string("V╬\\c,w,Ed╬r/V╬\\wp,Rd╬r = 1.000  ") + Oli_Sign_Le(1.0f, 1.0f) + "  1  " +
                      Verdict_Ok_Mark() + "\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("V╬\\b,w,Ed╬r/V╬\\ep,Rd╬r = 1.001  >  1  "), std::string::npos) << text;
  EXPECT_NE(text.find("nicht ok"), std::string::npos);
  EXPECT_EQ(text.find("Schubtragfähigkeit des"), std::string::npos);  // headings at detail 2 only
  // Without a web-panel resistance U_wp stays 0; detail 2 with the member
  // name heads each check.
  SideResults s{};
  s.V_pl_Rd = 400e3;
  DocCapture out;
  Nchw_Check_Web_Panel_Shear(&s, "Stützen", out.f, 100e3, 500e3, 0.0, 2);
  Oli_End_Text_Block(out.f);
  EXPECT_EQ(s.U_wp, 0.0);
  EXPECT_EQ(s.U_pl, 0.25);
  EXPECT_NE(out.Bytes().find("Schubtragfähigkeit des Stützenstegs\n"), std::string::npos) << out.Bytes();
  Nchw_Check_Web_Panel_Shear(&s, nullptr, out.f, 100e3, 0.0, 0.0, 2);
  Oli_End_Text_Block(out.f);
  EXPECT_NE(out.Bytes().find("Schubtragfähigkeit des Trägerstegs\n"), std::string::npos) << out.Bytes();
  // An error mark in the side's U stays.
  s.U = -1.0;
  s.V_cf_Rd = 100e3;
  Nchw_Check_Web_Panel_Shear(&s, nullptr, nullptr, 0.0, 0.0, 50e3, 0);
  EXPECT_EQ(s.U_cf, 0.5);
  EXPECT_EQ(s.U, -1.0);
  Nchw_Check_Web_Panel_Shear(nullptr, nullptr, nullptr, 0.0, 0.0, 0.0, 0);
}

}  // namespace
