// The forces at the cuts of a side: the three representations of the entered
// forces, the mirror of a left side into the right-hand model and the forces
// that follow from the equilibrium of the node. Column HE 240 B (h_c 240,
// z_c 120), beam IPE 300 (z_s 150); the column cuts 500 mm apart, the right
// beam's top edge 100 mm above the upper cut, so for a horizontal welded beam
// e1 = 240 − 120 = 120 mm and e3 = e2 = 500 + 100 − 150 = 450 mm.

#include "anschluss/nchw_cutforces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "joint/jointderive.h"
#include "stiffness_fixture.h"

namespace {

constexpr double kE6 = 500.0;
constexpr double kTop = 100.0;

// The column-cut distances of the test joints: the right beam's top edge
// lies kTop above the upper cut, or Δv less when the left beam is higher, so
// that a joint and its mirror image see the same beams at the same levels.
int Test_Column_Cuts(const ConnectionModel* model, double* e6, double* top_offset) {
  *e6 = kE6;
  *top_offset = kTop + std::fmin(0.0, model->beam_level_offset);
  return 1;
}

const char* kFieldNames[18] = {"alpha_2", "M_j2", "M_j", "V_c2", "M_c2", "N_c2", "V_c", "N_c", "M_c",
                               "M_d2",    "V_d2", "N_d2", "M_vd", "V_vd", "N_vd", "M_d", "V_d", "N_d"};

void Expect_Same(const CutForces& a, const CutForces& b, const char* what) {
  const double* x = &a.alpha_2;
  const double* y = &b.alpha_2;
  for (int i = 0; i < 18; ++i) EXPECT_NEAR(x[i], y[i], 1e-6 * (1.0 + std::fabs(x[i]))) << what << ": " << kFieldNames[i];
}

class CutForces_ : public StiffnessTest {
 protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    Nchw_Register_Column_Cut_Geometry(Test_Column_Cuts);
    m->connection_type = JOINT_BEAM_COLUMN;
    m->sides = SIDES_RIGHT;
    m->side[0].side_kind = SIDE_WELDED;
    Ipe300(&m->side[1].member.beam_profile);
  }
  void TearDown() override {
    Nchw_Register_Column_Cut_Geometry(nullptr);
    StiffnessTest::TearDown();
  }
  // One combination of the given kind with the twelve values (kN, kNm).
  void Loads(int kind, const double (&v)[12]) {
    Load_Set_Free(&joint->loads);
    Load_Set_Alloc(&joint->loads, 1, kind);
    LoadCaseEntry* e = Load_Set_Array(&joint->loads, kind == LOADS_AT_CUT_STATICS ? 0 : kind);
    ASSERT_NE(e, nullptr);
    for (int i = 0; i < 12; ++i) e[0].values[i] = v[i] * ((i % 3 == 1) ? 1e6 : 1e3);
  }
  CutForces Cut(int side, int variant = 0) {
    Nchw_Cut_Forces(joint, 0, side, nullptr, 0, 0, 0, variant);
    return g_cut_forces;
  }
  void Incline(int side, double degrees) {
    SideMemberBlock& b = m->side[side].member;
    b.beam_inclined = 1;
    b.beam_angle = b.system_angle = degrees;
  }
};

TEST_F(CutForces_, RepresentationsOfAHorizontalBeam) {
  const double v[12] = {100, 50, 20, 0, 0, 0, 300, 10, 8, 250, 6, 4};
  Loads(LOADS_AT_CUT_SYSTEM_AXES, v);
  CutForces k0 = Cut(0);
  Loads(LOADS_AT_CUT_NORMAL, v);
  CutForces k2 = Cut(0);
  Expect_Same(k0, k2, "kind 2 against kind 0");
  // Kind 4 holds the same forces at the cut with the signs of statics: N and
  // M turned in every triple, V in the left beam's and the lower column's.
  const double statics[12] = {-100, -50, 20, 0, 0, 0, -300, -10, -8, -250, -6, 4};
  Loads(LOADS_AT_CUT_STATICS, statics);
  Expect_Same(k0, Cut(0), "kind 4 against kind 0");
  // The same numbers in kind 4 are other forces: tension, not compression.
  Loads(LOADS_AT_CUT_STATICS, v);
  EXPECT_DOUBLE_EQ(Cut(0).N_d, -100e3);
  EXPECT_DOUBLE_EQ(k0.N_d, 100e3);
  EXPECT_DOUBLE_EQ(k0.M_d, 50e6);
  EXPECT_DOUBLE_EQ(k0.V_d, 20e3);
  EXPECT_DOUBLE_EQ(k0.M_j, 50e6);

  // Node forces, statics signs: N_d = −N, M_d = −M − e1·V = −50 − 0.120·20
  // = −52.4 kNm, M_j = −M; column: N_c = −N_c1, M_c = −M_c1 + V_c1·e2
  // = −10 + 8·0.450 = −6.4 kNm, M_c2 = −M_c2 + V_c2·(e2 − e6) = −6 + 4·(−0.05)
  // = −6.2 kNm.
  Loads(LOADS_AT_AXES_INTERSECTION, v);
  CutForces k1 = Cut(0);
  EXPECT_DOUBLE_EQ(k1.N_d, -100e3);
  EXPECT_NEAR(k1.M_d, -52.4e6, 1e-6);
  EXPECT_DOUBLE_EQ(k1.V_d, 20e3);
  EXPECT_DOUBLE_EQ(k1.M_j, -50e6);
  EXPECT_DOUBLE_EQ(k1.N_c, -300e3);
  EXPECT_NEAR(k1.M_c, -6.4e6, 1e-6);
  EXPECT_DOUBLE_EQ(k1.V_c, -8e3);
  EXPECT_DOUBLE_EQ(k1.N_c2, -250e3);
  EXPECT_NEAR(k1.M_c2, -6.2e6, 1e-6);
  EXPECT_DOUBLE_EQ(k1.V_c2, 4e3);
}

TEST_F(CutForces_, InclinedBeamAndOtherBeamOfAOneSidedJoint) {
  // α = 10°: N_d = N·cos α − V·sin α, V_d = N·sin α + V·cos α; the other
  // beam of a one-sided joint is turned by α_2 = −α.
  Incline(0, 10.0);
  const double v[12] = {100, 50, 20, 30, 0, 10, 0, 0, 0, 0, 0, 0};
  Loads(LOADS_AT_CUT_SYSTEM_AXES, v);
  CutForces f = Cut(0);
  const double c = std::cos(10.0 * M_PI / 180.0), s = std::sin(10.0 * M_PI / 180.0);
  EXPECT_NEAR(f.alpha_2, -10.0 * M_PI / 180.0, 1e-12);
  EXPECT_NEAR(f.N_d, 100e3 * c - 20e3 * s, 1e-6);
  EXPECT_NEAR(f.V_d, 100e3 * s + 20e3 * c, 1e-6);
  EXPECT_NEAR(f.N_d2, 30e3 * c + 10e3 * s, 1e-6);
  EXPECT_NEAR(f.V_d2, -30e3 * s + 10e3 * c, 1e-6);
}

// The left side of a two-sided joint is computed in the mirror image: the
// same 18 values as the right side of the joint drawn the other way round.
TEST_F(CutForces_, LeftSideEqualsRightSideOfTheMirrorImage) {
  struct Case {
    int kind;
    double right_angle, left_angle, level_offset;
  };
  const Case cases[] = {{LOADS_AT_CUT_SYSTEM_AXES, 0, 0, 0},
                        {LOADS_AT_CUT_SYSTEM_AXES, 5, -3, 30},
                        {LOADS_AT_AXES_INTERSECTION, 0, 0, 30},
                        {LOADS_AT_AXES_INTERSECTION, 5, -3, -20},
                        {LOADS_AT_CUT_NORMAL, 5, -3, 30}};
  const double v[12] = {100, 50, 20, 60, -30, 15, 300, 10, 8, 250, 6, 4};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << k.kind << ", angles " << k.right_angle << "/" << k.left_angle
                                    << ", offset " << k.level_offset);
    m->sides = SIDES_BOTH;
    Init_Side_Member_Block(&m->side[0].member);
    Init_Side_Member_Block(&m->side[1].member);
    Ipe300(&m->side[0].member.beam_profile);
    // The left beam is an IPE 240 (h 240, z_s 120).
    m->side[1].member.beam_profile = ProfileTest::Parametrised(PROFILE_I, 240, 6.2, 120, 9.8, 120, 9.8, 1, 15);
    m->side[1].member.beam_profile.z_s = 120.0;
    m->side[1].side_kind = SIDE_WELDED;
    Incline(0, k.right_angle);
    Incline(1, k.left_angle);
    m->beam_level_offset = k.level_offset;
    Loads(k.kind, v);
    CutForces left = Cut(1);

    // The mirror image: sides exchanged, the offset turned round, the beams'
    // values exchanged and the column moments and shears (with node forces
    // the beam shears too) of the other sense.
    std::swap(m->side[0], m->side[1]);
    m->beam_level_offset = -k.level_offset;
    double w[12] = {v[3], v[4], v[5], v[0], v[1], v[2], v[6], -v[7], -v[8], v[9], -v[10], -v[11]};
    if (k.kind == LOADS_AT_AXES_INTERSECTION) {
      w[2] = -w[2];
      w[5] = -w[5];
    }
    Loads(k.kind, w);
    Expect_Same(left, Cut(0), "left against mirrored right");
    std::swap(m->side[0], m->side[1]);
  }
}

TEST_F(CutForces_, ForcesFromEquilibrium) {
  // Kind 0, horizontal: N_d 50, M_d 100, V_d 80; column below N_c 300,
  // M_c 20, V_c 10; above only V_c2 = 5 entered.
  const double v[12] = {50, 100, 80, 0, 0, 0, 300, 20, 10, 0, 0, 5};
  Loads(LOADS_AT_CUT_SYSTEM_AXES, v);
  // Without the option nothing is completed.
  CutForces f = Cut(0);
  EXPECT_EQ(f.N_c2, 0.0);
  EXPECT_EQ(f.M_c2, 0.0);
  joint->equilibrium_column_forces = 1;
  f = Cut(0);
  // N_c2 = N_c − V_d = 220 kN; V_c2 stays as entered; M_c2 = M_c + V_c·e6 −
  // M_d − V_d·e1 − N_d·(e6 − e3) = 20 + 5 − 100 − 9.6 − 2.5 = −87.1 kNm.
  EXPECT_NEAR(f.N_c2, 220e3, 1e-6);
  EXPECT_DOUBLE_EQ(f.V_c2, 5e3);
  EXPECT_NEAR(f.M_c2, -87.1e6, 1e-3);
  // An entered moment above the column stays; a value up to 0.001 counts as
  // not entered.
  const double v2[12] = {50, 100, 80, 0, 0, 0, 300, 20, 10, 0.0000005, 7, 5};
  Loads(LOADS_AT_CUT_SYSTEM_AXES, v2);
  f = Cut(0);
  EXPECT_NEAR(f.N_c2, 220e3, 1e-6);
  EXPECT_DOUBLE_EQ(f.M_c2, 7e6);
  // The printout names the computed values with their formulas.
  Nchw_Cut_Forces(joint, 0, 0, doc.f, 1, 0, 0, 0);
  std::string text = Text();
  EXPECT_NE(text.find("Berechnung der Schnittgrößen am Anschnitt Stütze (oben)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("N╬\\c2╬r ╬t= N╬\\c╬r - V╬\\d╬r = 220.00 kN\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("V╬\\c2╬r ╬t="), std::string::npos) << text;

  // A two-sided joint is never completed.
  m->sides = SIDES_BOTH;
  m->side[1].side_kind = SIDE_WELDED;
  Loads(LOADS_AT_CUT_SYSTEM_AXES, v);
  f = Cut(0);
  EXPECT_EQ(f.N_c2, 0.0);
  EXPECT_EQ(f.M_c2, 0.0);
}

TEST_F(CutForces_, FrameCornerColumnFromEquilibrium) {
  m->connection_type = JOINT_FRAME_CORNER;
  m->corner_variant = 1;
  // Whatever was entered below, variant 1: N_c = V_d + V_d2 = 80 + 7,
  // V_c = N_d − N_d2 = 50 − 20, M_c = M_d + V_d·e1 − N_d·e3 − M_d2 − V_d2·e5
  // + N_d2·e7 (e5 = z_c = 120, e7 = 0 one-sided) = 100 + 9.6 − 22.5 − 0 − 0.84.
  const double v[12] = {50, 100, 80, 20, 0, 7, 999, 999, 999, 0, 0, 0};
  Loads(LOADS_AT_CUT_SYSTEM_AXES, v);
  CutForces f = Cut(0, 1);
  EXPECT_NEAR(f.N_c, 87e3, 1e-6);
  EXPECT_NEAR(f.V_c, 30e3, 1e-6);
  EXPECT_NEAR(f.M_c, (100 + 9.6 - 22.5 - 0.84) * 1e6, 1e-3);
  // Another variant argument: the beam alone.
  f = Cut(0, 0);
  EXPECT_NEAR(f.N_c, 80e3, 1e-6);
  EXPECT_NEAR(f.V_c, 50e3, 1e-6);
  EXPECT_NEAR(f.M_c, (100 + 9.6 - 22.5) * 1e6, 1e-3);
}

TEST_F(CutForces_, MissingColumnCutsAreReported) {
  Nchw_Register_Column_Cut_Geometry(nullptr);
  // Node forces move the column moments by e2: not computable without it.
  const double v[12] = {50, 100, 80, 0, 0, 0, 300, 20, 10, 0, 0, 0};
  Loads(LOADS_AT_AXES_INTERSECTION, v);
  EXPECT_EQ(Nchw_Cut_Forces(joint, 0, 0, nullptr, 0, 0, 0, 0), CUT_FORCES_DISTANCES_MISSING);
  // Forces at the cuts need no distance of the column.
  Loads(LOADS_AT_CUT_SYSTEM_AXES, v);
  EXPECT_EQ(Nchw_Cut_Forces(joint, 0, 0, nullptr, 0, 0, 0, 0), CUT_FORCES_DONE);
  EXPECT_DOUBLE_EQ(g_cut_forces.M_d, 100e6);
  // A combination outside the set and a null record give zero forces.
  EXPECT_EQ(Nchw_Cut_Forces(joint, 5, 0, nullptr, 0, 0, 0, 0), CUT_FORCES_DONE);
  EXPECT_EQ(g_cut_forces.M_d, 0.0);
  EXPECT_EQ(Nchw_Cut_Forces(nullptr, 0, 0, nullptr, 0, 0, 0, 0), CUT_FORCES_DONE);
}

TEST_F(CutForces_, ModelDistances) {
  double e1, e2, e2_, e3, e5, e6, e7;
  Nchw_Model_Distances(m, &e1, &e2, &e2_, &e3, &e5, &e6, &e7);
  EXPECT_DOUBLE_EQ(e1, 120.0);
  EXPECT_DOUBLE_EQ(e3, 450.0);
  EXPECT_DOUBLE_EQ(e2, 450.0);
  EXPECT_DOUBLE_EQ(e2_, 0.0);
  EXPECT_DOUBLE_EQ(e5, 120.0);
  EXPECT_DOUBLE_EQ(e6, kE6);
  EXPECT_DOUBLE_EQ(e7, 0.0);
  // An end plate of 20 with a thermal layer of 10: e1 = 0.5·t_e.
  m->side[0].side_kind = SIDE_END_PLATE;
  m->side[0].end_plate.thickness = 20.0;
  m->side[0].separation_layer_mode = LAYER_APPROVED_2016;
  m->side[0].separation_layer.thickness = 10.0;
  Nchw_Model_Distances(m, &e1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(e1, 5.0);
}

}  // namespace

namespace {

// Without a provider of their own the cuts are the column-stiffener levels
// the data check derives: for a welded IPE 300 (h 300, t_f 10.7) the flange
// centres, e6 = 300 − 10.7 = 289.3 mm, the upper one 10.7/2 = 5.35 mm below
// the top edge; nothing before the data check and nothing for a splice.
TEST_F(CutForces_, DerivedColumnCutsAreTheFlangeLevels) {
  Nchw_Register_Column_Cut_Geometry(nullptr);
  Ipe300(&m->side[0].member.connection_section);
  double e6 = -1.0, top = -1.0;
  EXPECT_EQ(Nchw_Column_Cut_Geometry(m, &e6, &top), 0);
  EXPECT_EQ(e6, 0.0);
  Joint_Derive_Stiffener_Levels(m);
  ASSERT_EQ(Nchw_Column_Cut_Geometry(m, &e6, &top), 1);
  EXPECT_NEAR(e6, 289.3, 1e-9);
  EXPECT_NEAR(top, 5.35, 1e-9);
  m->connection_type = JOINT_BEAM_SPLICE;
  EXPECT_EQ(Nchw_Column_Cut_Geometry(m, &e6, &top), 0);
}

}  // namespace
