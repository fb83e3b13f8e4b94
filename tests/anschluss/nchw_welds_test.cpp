// The welds at the beam: the set-up of the weld group (lengths, throats,
// butt welds of a welded splice, the contact share) and the check of a
// plain end-plate side without deviation forces.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../members/csresist_fixture.h"
#include "anschluss/nchw_welds.h"
#include "elements/weld.h"
#include "elements/weldgroup.h"
#include "material/stbplate.h"
#include "oli/olipara.h"

namespace {

// Group positions of the welds 1 to 8.
int At(int weld) {
  const int order[8] = {1, 2, 4, 8, 6, 3, 5, 7};
  for (int p = 0; p < 8; ++p)
    if (order[p] == weld) return p;
  return -1;
}

class BeamWelds : public CsresistTest {
 protected:
  void SetUp() override {
    CsresistTest::SetUp();
    joint = JointData{};
    comb = CombinationResults{};
    joint.partial_factors.gamma_M2 = 1.25;
    joint.checks_performed = 1;
    joint.model.connection_type = JOINT_BEAM_COLUMN;
    joint.model.local_weld_resistance = 1;
    joint.model.column.profile = With_Plastic_Moduli(Parametrised(PROFILE_H, 240, 10, 240, 17, 240, 17, 1, 21), kS235);
    ConnectionSide& s = joint.model.side[0];
    s.side_kind = SIDE_END_PLATE;
    Plate_Init(&s.end_plate);
    s.end_plate.thickness = 20.0;
    s.end_plate.width = 180.0;
    s.end_plate.length = 400.0;
    Material_Set_Defaults(&s.end_plate.material);
    SideResults& sr = comb.side[0];
    sr.member.beam_profile = Ipe300(kS235);
    for (int w = 0; w < 3; ++w) {
      Weld_Defaults(&sr.welds[w]);
      sr.welds[w].throat = w == WELD_WEB ? 4.0 : 6.0;
    }
  }
  WeldGroupRecord Group() {
    WeldGroupRecord g;
    Nchw_Beam_Weld_Group(&joint, 0, &comb.side[0], &g);
    return g;
  }
  JointData joint;
  CombinationResults comb;
};

// Beam flange 150 mm on an end plate 180 mm wide: the outer welds are 150 long;
// on an end plate 120 mm wide they are 120 long, as wide as the plate.
TEST_F(BeamWelds, OuterWeldsNoLongerThanTheEndPlate) {
  WeldGroupRecord g = Group();
  EXPECT_EQ(g.l_w[At(1)], 150.0);
  EXPECT_EQ(g.l_w[At(8)], 150.0);
  EXPECT_EQ(g.a_w[At(1)], 6.0);
  EXPECT_EQ(g.a_w[At(4)], 4.0);
  EXPECT_NEAR(g.l_w[At(4)], comb.side[0].member.beam_profile.d_w, 1e-9);
  joint.model.side[0].end_plate.width = 120.0;
  g = Group();
  EXPECT_EQ(g.l_w[At(1)], 120.0);
  EXPECT_EQ(g.l_w[At(8)], 120.0);
  EXPECT_LE(g.profile.b_fo, 120.0);
}

// A welded splice without intermediate plate, butt option 1 (through-welded):
// no inner flange welds, each web weld a_w/2; option 2 keeps all eight.
// A contact share of 90 % counts as 75 % (the compression weld carries
// 0.25·N_b,c).
TEST_F(BeamWelds, WeldedSpliceButtWeldsAndContact) {
  joint.model.connection_type = JOINT_BEAM_SPLICE;
  ConnectionSide& s = joint.model.side[0];
  s.side_kind = SIDE_WELDED;
  s.butt_weld_kind = 1;
  s.contact_share = 0.9;
  WeldGroupRecord g = Group();
  EXPECT_EQ(g.kind, WELD_BUTT);
  EXPECT_EQ(g.theta, 0.0);
  EXPECT_EQ(g.full_penetration, 1);
  for (int w : {2, 3, 6, 7}) EXPECT_EQ(g.a_w[At(w)], 0.0) << w;
  for (int w : {4, 5}) EXPECT_EQ(g.a_w[At(w)], 2.0) << w;
  EXPECT_EQ(g.a_w[At(1)], 6.0);
  EXPECT_EQ(g.contact_share, 0.75);
  s.butt_weld_kind = 2;
  g = Group();
  EXPECT_EQ(g.full_penetration, 0);
  for (int w = 1; w <= 8; ++w) EXPECT_GT(g.a_w[At(w)], 0.0) << w;
}

// An end-plate side under M = 50 kNm and V = 80 kN without deviation forces:
// the group is checked, no "Nachweis der Umlenkkräfte", the weld
// utilisation is stored and raises the side and the combination.
TEST_F(BeamWelds, GroupWithoutDeviationForces) {
  comb.side[0].M_d = 50e6;
  comb.side[0].V_d = 80e3;
  DocCapture doc;
  const int r = Nchw_Check_Deviation_Forces(&joint, 0, &comb, nullptr, doc.f, 1, 0);
  Oli_End_Text_Block(doc.f);
  const std::string text = doc.Bytes();
  EXPECT_EQ(r, 0) << text;
  EXPECT_NE(text.find("Naht 1:  Trägerflansch mit Zug außen"), std::string::npos) << text;
  EXPECT_EQ(text.find("Nachweis der Umlenkkräfte"), std::string::npos);
  EXPECT_GT(comb.side[0].U_sb, 0.0);
  EXPECT_EQ(comb.side[0].U, comb.side[0].U_sb);
  EXPECT_EQ(comb.U, comb.side[0].U_sb);
}

// Deviation forces with flange welds at right angles: neither flange
// qualifies, the notice line with the failure mark; nothing changes the
// utilisation through it.
TEST_F(BeamWelds, DeviationForcesAtRightAnglesGiveTheNotice) {
  comb.side[0].M_d = 50e6;
  comb.side[0].V_bt = 5e3;
  comb.side[0].welds[WELD_TOP_FLANGE].angle = 90.05;
  DocCapture doc;
  Nchw_Check_Deviation_Forces(&joint, 0, &comb, "Stützen", doc.f, 1, 0);
  Oli_End_Text_Block(doc.f);
  const std::string text = doc.Bytes();
  EXPECT_NE(text.find("Nachweis der Umlenkkräfte╬r (richtungsbezogenes Verfahren)"), std::string::npos) << text;
  EXPECT_NE(text.find("Umlenkkräfte aus Flanschneigung sind gesondert nachzuweisen"), std::string::npos);
  EXPECT_NE(text.find("Stützenflansch mit Zug"), std::string::npos);
  EXPECT_GT(comb.side[0].U_sb, 0.0);
}

// The side checked without a printout, as in the runs of the results
// register, and with one, combination after combination: the forces change,
// then a throat, the end plate's width, and the tension flange inclined with
// its deviation force. Each check without a printout gives the weld
// utilisation of the same check with a printout, bit for bit.
TEST_F(BeamWelds, WithoutDocumentAsPrinted) {
  struct Step {
    double M, V, N;
    double flange_throat, plate_width;
    double flange_angle = 90.0, N_bt = 0.0;
  };
  const Step steps[] = {
      {50e6, 80e3, 0.0, 6.0, 180.0},    {65e6, 20e3, -100e3, 6.0, 180.0},        {-30e6, 40e3, 50e3, 6.0, 180.0},
      {65e6, 20e3, -100e3, 5.0, 180.0}, {65e6, 20e3, -100e3, 5.0, 120.0},        {50e6, 80e3, 0.0, 6.0, 180.0},
      {50e6, 80e3, 0.0, 6.0, 180.0, 80.0, 250e3}, {60e6, 80e3, 0.0, 6.0, 180.0, 80.0, 300e3},
      {60e6, 80e3, 0.0, 6.0, 180.0, 75.0, 300e3}, {60e6, 80e3, 0.0, 5.0, 180.0, 75.0, 300e3},
  };
  int n = 0;
  for (const Step& s : steps) {
    SideResults& sr = comb.side[0];
    sr.M_d = s.M;
    sr.V_d = s.V;
    sr.N_d = s.N;
    sr.welds[WELD_TOP_FLANGE].throat = sr.welds[WELD_BOTTOM_FLANGE].throat = s.flange_throat;
    joint.model.side[0].end_plate.width = s.plate_width;
    sr.welds[WELD_TOP_FLANGE].angle = s.flange_angle;
    sr.N_bt = s.N_bt;
    sr.V_bt = s.N_bt > 0.0 ? 0.1 * s.N_bt : 0.0;
    sr.U = comb.U = 0.0;
    const int quiet = Nchw_Check_Deviation_Forces(&joint, 0, &comb, nullptr, nullptr, 1, 0);
    const double u_quiet = sr.U_sb;
    sr.U = comb.U = 0.0;
    DocCapture doc;
    const int printed = Nchw_Check_Deviation_Forces(&joint, 0, &comb, nullptr, doc.f, 1, 0);
    EXPECT_EQ(quiet, printed) << n;
    EXPECT_EQ(std::memcmp(&u_quiet, &sr.U_sb, sizeof u_quiet), 0) << n << ": " << u_quiet << " " << sr.U_sb;
    EXPECT_GT(u_quiet, 0.0) << n;
    Oli_End_Text_Block(doc.f);
    EXPECT_EQ(doc.Bytes().find("Schweißnähte Zugflansch") != std::string::npos, s.N_bt > 0.0) << n;
    ++n;
  }
}

}  // namespace
