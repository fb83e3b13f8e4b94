// Frame corners and T-joints in their calculation model: the left corner
// mirrored onto the right, the rotated model of variant 2 with the forces of
// the model beam from the equilibrium of the node.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_checks.h"
#include "anschluss/nchw_results.h"
#include "stiffness_fixture.h"

namespace {

class Model : public StiffnessTest {
 protected:
  void TearDown() override {
    Free_Joint_Data(&g_joint_work);
    StiffnessTest::TearDown();
  }
  void Loads(int kind, std::initializer_list<double> values) {
    Load_Set_Alloc(&joint->loads, 1, kind);
    LoadCaseEntry* e = Load_Set_Array(&joint->loads, kind);
    int i = 0;
    for (double v : values) e[0].values[i++] = v;
  }
  void Work() { Copy_Joint_Data(joint, &g_joint_work); }
  const double* Out() { return Load_Set_Array(&g_joint_work.loads, g_joint_work.loads.kind)[0].values; }
};

TEST_F(Model, LeftFrameCornerInStatics) {
  m->connection_type = JOINT_FRAME_CORNER;
  m->corner_variant = 1;
  m->sides = SIDES_LEFT;
  Loads(LOADS_AT_CUT_STATICS, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  Work();
  Nchw_Build_Calculation_Model(joint, nullptr, 0);
  const double expected[9] = {4, 5, -6, 1, 2, -3, 7, 8, 9};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Out()[i], expected[i]) << i;
  EXPECT_EQ(g_joint_work.model.sides, SIDES_RIGHT);
  // The caller's record keeps what the user entered.
  EXPECT_EQ(Load_Set_Array(&joint->loads, LOADS_AT_CUT_STATICS)[0].values[0], 1.0);
  EXPECT_EQ(joint->model.sides, SIDES_LEFT);
}

// The statics mirror in the EN 1993-1-8 signs: T1 and T2 to statics
// (−N1, −M1, V1) and (−N2, −M2, −V2), mirrored (−N2, −M2, V2) and
// (−N1, −M1, −V1), back (N2, M2, V2) and (N1, M1, V1): the beams exchange
// places with their signs.
TEST_F(Model, LeftFrameCornerInTheEc3KindsExchangesTheBeams) {
  for (int kind : {LOADS_AT_CUT_SYSTEM_AXES, LOADS_AT_CUT_NORMAL}) {
    m->connection_type = JOINT_FRAME_CORNER;
    m->corner_variant = 1;
    m->sides = SIDES_LEFT;
    Loads(kind, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    Work();
    Nchw_Build_Calculation_Model(joint, nullptr, 0);
    const double expected[9] = {4, 5, 6, 1, 2, 3, 7, 8, 9};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Out()[i], expected[i]) << kind << " " << i;
    EXPECT_EQ(g_joint_work.model.sides, SIDES_RIGHT) << kind;
  }
}

TEST_F(Model, RotatedModelByEquilibrium) {
  // Frame corner of variant 2, forces at the cut (kind 0), A = 0. Model beam
  // = HE 240 B (e = 240 − 120 = 120), model column = IPE 300 (z_c 150,
  // t_f 10.7): d1 = d2 = 150 − 5.35 = 144.65, d3 = d4 = 120.
  // T1 = (100 kN, 50 kNm, 20 kN), T2 = (40 kN, 10 kNm, 5 kN):
  // N = V1 + V2 = 25 kN, V = N1 − N2 = 60 kN,
  // M = 40e6 + 144.65·20e3 − 120·100e3 + 120·40e3 − 144.65·5e3 = 34.96975e6.
  m->connection_type = JOINT_FRAME_CORNER;
  m->corner_variant = 2;
  m->sides = SIDES_RIGHT;
  m->side[0].side_kind = SIDE_WELDED;
  Loads(LOADS_AT_CUT_SYSTEM_AXES, {100e3, 50e6, 20e3, 40e3, 10e6, 5e3});
  Work();
  Nchw_Build_Calculation_Model(joint, nullptr, 0);
  ASSERT_NEAR(g_joint_work.model.side[0].member.system_angle, 0.0, 1e-9);
  EXPECT_NEAR(Out()[0], 25e3, 1e-6);
  EXPECT_NEAR(Out()[1], 34.96975e6, 1e-3);
  EXPECT_NEAR(Out()[2], 60e3, 1e-6);
  for (int i = 3; i < 6; ++i) EXPECT_EQ(Out()[i], 0.0);
  EXPECT_EQ(Out()[6], 100e3);
  EXPECT_EQ(Out()[9], 40e3);
  EXPECT_EQ(g_joint_work.model.corner_variant, 1);
  // The input's beam is the model's column.
  EXPECT_NEAR(g_joint_work.model.column.profile.h, 300.0, 1e-9);
  EXPECT_NEAR(g_joint_work.model.side[0].member.beam_profile.h, 240.0, 1e-9);
}

TEST_F(Model, TJointOfVariant2CopiesTheColumnForces) {
  // Without computed beam values the model beam takes the input's T3; the
  // model's columns below and above are the input's T1 and T2.
  m->connection_type = JOINT_T_JOINT;
  m->corner_variant = 2;
  m->side[0].side_kind = SIDE_WELDED;
  joint->equilibrium_column_forces = 0;
  Loads(LOADS_AT_CUT_SYSTEM_AXES, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  joint->print_control.detail_mode = 5;
  joint->print_control.detailed_combination = -1;
  Work();
  Nchw_Build_Calculation_Model(joint, doc.f, 0);
  const double expected[12] = {7, 8, 9, 0, 0, 0, 1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Out()[i], expected[i]) << i;
  EXPECT_EQ(g_joint_work.model.connection_type, JOINT_BEAM_COLUMN);
  std::string t = Text();
  EXPECT_NE(t.find("Transformation der Schnittgrößen in das Berechnungsmodell für Lk 1"), std::string::npos) << t;
  EXPECT_NE(t.find("Transformation: Stütze -> Träger\n"), std::string::npos) << t;
}

TEST_F(Model, OtherTypesAreLeftAlone) {
  m->connection_type = JOINT_BEAM_COLUMN;
  Loads(LOADS_AT_CUT_SYSTEM_AXES, {1, 2, 3});
  Work();
  EXPECT_EQ(Nchw_Build_Calculation_Model(joint, nullptr, 0), 0);
  EXPECT_EQ(Out()[0], 1.0);
  m->connection_type = JOINT_FRAME_CORNER;
  m->corner_variant = 7;
  Work();
  EXPECT_EQ(Nchw_Build_Calculation_Model(joint, nullptr, 0), 0);
  EXPECT_EQ(Nchw_Build_Calculation_Model(nullptr, nullptr, 0), 0);
}

}  // namespace
