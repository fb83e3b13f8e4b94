// The calculation model per load combination: when it is turned over, what
// the turned member, welds and rows look like, and the lever arms of the
// bolt rows (EN 1993-1-8 6.2.7.2: h_r from the row to the centre of
// compression, which lies at the compression flange's centre). Beam IPE 300
// (h 300, t_f 10.7, z_s 150).

#include "anschluss/nchw_combmodel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "anschluss/nchw_cutforces.h"
#include "joint/membercheck.h"
#include "stiffness_fixture.h"

namespace {

class SideModel : public StiffnessTest {
 protected:
  void SetUp() override {
    StiffnessTest::SetUp();
    m->connection_type = JOINT_BEAM_COLUMN;
    m->sides = SIDES_RIGHT;
    m->side[0].side_kind = SIDE_WELDED;
  }
  // Combinations of the first representation with the given moments (Nmm)
  // and axial forces (N), and a result block for each.
  void Combinations(std::initializer_list<std::pair<double, double>> moment_and_axial) {
    Load_Set_Free(&joint->loads);
    Load_Set_Alloc(&joint->loads, static_cast<int>(moment_and_axial.size()), LOADS_AT_CUT_SYSTEM_AXES);
    int k = 0;
    for (auto [M, N] : moment_and_axial) {
      joint->loads.at_cut_system_axes[k].values[1] = M;
      joint->loads.at_cut_system_axes[k].values[0] = N;
      ++k;
    }
    blocks.assign(moment_and_axial.size(), CombinationResults{});
  }
  // Every combination's models as a run sets them.
  void Prepare() {
    Nchw_Begin_Combination_Models(models.get(), joint);
    for (size_t k = 0; k < blocks.size(); ++k) Nchw_Set_Combination_Models(models.get(), int(k), &blocks[k]);
  }
  SideResults& Model(int k) { return blocks[size_t(k)].side[0]; }
  std::string Bytes() const {
    return std::string(reinterpret_cast<const char*>(blocks.data()), blocks.size() * sizeof blocks[0]);
  }

  std::vector<CombinationResults> blocks;
  std::unique_ptr<CombinationModels> models = std::make_unique<CombinationModels>();

  // End plate 400 long (80 above, 20 below the beam), rows from e_o 40 at
  // pitches 100 and 90: e_u = 400 − 40 − 190 = 170.
  void Three_Row_End_Plate() {
    ConnectionSide& s = m->side[0];
    s.side_kind = SIDE_END_PLATE;
    s.end_plate.thickness = 20.0;
    s.end_plate.length = 400.0;
    s.end_plate_overhang_top = 80.0;
    s.end_plate_overhang_bottom = 20.0;
    s.bolts_per_row = 2;
    s.bolt_rows = 3;
    s.bolt_e_top = 40.0;
    s.bolt_e_bottom = 170.0;
    s.row_pitch[0] = 100.0;
    s.row_pitch[1] = 90.0;
    s.tension_rows_top = 2;
    s.tension_rows_bottom = 1;
    s.shear_rows_top = 1;
    s.shear_rows_bottom = 2;
    s.row_flag_b[1] = 1;
  }
};

TEST_F(SideModel, TurnedOnlyForANegativeMomentBeyondTheThreshold) {
  // A moment of 0.01 Nmm or less counts as none.
  Combinations({{-0.005, 0.0}, {-0.02, 0.0}, {50e6, 0.0}, {-50e6, 0.0}});
  Prepare();
  EXPECT_EQ(Model(0).turned, 0);
  EXPECT_EQ(Model(1).turned, 1);
  EXPECT_EQ(Model(2).turned, 0);
  EXPECT_EQ(Model(3).turned, 1);
  // Each combination starts from the joint's own side: the record itself is
  // never turned.
  EXPECT_EQ(m->side[0].member.beam_profile.z_s, 150.0);
}

TEST_F(SideModel, TurnedMemberWithoutHaunch) {
  // An inclined welded plate girder, top flange 150×10.7, bottom 200×15:
  // turned over the flanges change places and α_b' = α_v' = −5°.
  SideMemberBlock& b = m->side[0].member;
  b.beam_profile = ProfileTest::Parametrised(PROFILE_I, 300, 7.1, 150, 10.7, 200, 15, 0, 5);
  b.beam_angle = b.haunch_angle = b.system_angle = 5.0;
  b.beam_inclined = 1;
  Check_Side_Member_Data(&b, 0, 0, 0, &m->column.profile, nullptr, 0, 0);
  const double z_s = b.beam_profile.z_s;
  ASSERT_GT(z_s, 150.0);  // the heavier bottom flange draws the centroid down
  m->side[0].welds[WELD_TOP_FLANGE].throat = 5.0;
  m->side[0].welds[WELD_BOTTOM_FLANGE].throat = 7.0;
  Combinations({{-50e6, 0.0}, {50e6, 0.0}});
  Prepare();
  const SideResults& t = Model(0);
  ASSERT_EQ(t.turned, 1);
  EXPECT_DOUBLE_EQ(t.member.beam_profile.b_fo, 200.0);
  EXPECT_DOUBLE_EQ(t.member.beam_profile.t_fo, 15.0);
  EXPECT_DOUBLE_EQ(t.member.beam_profile.b_fu, 150.0);
  EXPECT_DOUBLE_EQ(t.member.beam_profile.t_fu, 10.7);
  EXPECT_NEAR(t.member.beam_profile.z_s, 300.0 - z_s, 1e-6);
  EXPECT_DOUBLE_EQ(t.member.beam_angle, -5.0);
  EXPECT_DOUBLE_EQ(t.member.haunch_angle, -5.0);
  // The former bottom weld is on top; the angles of the turned model:
  // 90° − α_b' = 95° at the top, 90° + α_b' = 85° at the bottom.
  EXPECT_DOUBLE_EQ(t.welds[WELD_TOP_FLANGE].throat, 7.0);
  EXPECT_DOUBLE_EQ(t.welds[WELD_TOP_FLANGE].angle, 95.0);
  EXPECT_DOUBLE_EQ(t.welds[WELD_BOTTOM_FLANGE].angle, 85.0);
  const SideResults& u = Model(1);
  EXPECT_EQ(u.turned, 0);
  EXPECT_DOUBLE_EQ(u.welds[WELD_TOP_FLANGE].angle, 85.0);
  EXPECT_DOUBLE_EQ(u.welds[WELD_BOTTOM_FLANGE].angle, 95.0);
  EXPECT_DOUBLE_EQ(u.member.beam_profile.t_fo, 10.7);
}

TEST_F(SideModel, TurnedHaunchHasTheHaunchFlangeOnTop) {
  SideMemberBlock& b = m->side[0].member;
  b.haunch_angle = 10.0;
  b.haunch_length = 600.0;
  b.haunch_flange_b = 180.0;
  b.haunch_flange_t = 15.0;
  b.haunch_web_t = 8.0;
  Check_Side_Member_Data(&b, 0, 0, 0, &m->column.profile, nullptr, 0, 0);
  ASSERT_EQ(b.haunch, 1);
  m->side[0].rib_on = 1;
  m->side[0].rib_position = 2;
  Combinations({{-50e6, 0.0}});
  Prepare();
  const SideResults& t = Model(0);
  ASSERT_EQ(t.turned, 1);
  EXPECT_DOUBLE_EQ(t.member.beam_profile.b_fo, 180.0);
  EXPECT_DOUBLE_EQ(t.member.beam_profile.t_fo, 15.0);
  EXPECT_DOUBLE_EQ(t.member.haunch_flange_t, 10.7);
  EXPECT_DOUBLE_EQ(t.member.haunch_web_t, 7.1);
  // α_b' = −α_v, α_v' = −α_b.
  EXPECT_DOUBLE_EQ(t.member.beam_angle, -10.0);
  EXPECT_DOUBLE_EQ(t.member.haunch_angle, 0.0);
  EXPECT_EQ(t.member.haunch, 1);
  // The rib at the bottom flange is at the top of the turned model.
  EXPECT_EQ(t.rib_kind, 1);
}

// The models a run sets, each orientation made once, are those of each
// combination alone, byte for byte, turned or not, on both sides of a
// haunched and inclined end-plate joint, over blocks whose every byte is
// dirty.
TEST_F(SideModel, PreparedModelsAreEachCombinationsOwn) {
  Three_Row_End_Plate();
  SideMemberBlock& b = m->side[0].member;
  b.beam_profile = ProfileTest::Parametrised(PROFILE_I, 300, 7.1, 150, 10.7, 200, 15, 0, 5);
  b.beam_angle = b.system_angle = 5.0;
  b.beam_inclined = 1;
  b.haunch_angle = 12.0;
  b.haunch_length = 600.0;
  b.haunch_flange_b = 180.0;
  b.haunch_flange_t = 15.0;
  b.haunch_web_t = 8.0;
  Check_Side_Member_Data(&b, 0, 0, 0, &m->column.profile, nullptr, 0, 0);
  m->side[0].welds[WELD_TOP_FLANGE].throat = 5.0;
  m->side[0].welds[WELD_BOTTOM_FLANGE].throat = 7.0;
  m->sides = SIDES_BOTH;
  Copy_Connection_Side(&m->side[0], &m->side[1]);
  Combinations({{50e6, 0.0}, {-50e6, 0.0}, {0.0, -80e3}, {-20e6, 30e3}, {35e6, 0.0}});
  for (int k = 0; k < int(blocks.size()); ++k)
    for (int side = 0; side < 2; ++side) ASSERT_EQ(Nchw_Side_Model(joint, k, side, &blocks[size_t(k)]), 0);
  const std::string alone = Bytes();
  ASSERT_NE(Model(0).turned, Model(1).turned);
  for (CombinationResults& block : blocks) std::memset(static_cast<void*>(&block), 0x5A, sizeof block);
  Prepare();
  EXPECT_TRUE(Bytes() == alone);
}

// One block serves every combination of a run: what one combination left
// in it, results and a side that takes no part, never shows in the next.
TEST_F(SideModel, ABlockReusedHoldsOnlyTheNextCombinationsModel) {
  Three_Row_End_Plate();
  m->side[0].welds[WELD_TOP_FLANGE].throat = 5.0;
  Combinations({{50e6, 0.0}, {-50e6, 0.0}, {35e6, 0.0}});
  for (int k = 0; k < int(blocks.size()); ++k) ASSERT_EQ(Nchw_Side_Model(joint, k, 0, &blocks[size_t(k)]), 0);
  const std::vector<CombinationResults> alone = blocks;
  Nchw_Begin_Combination_Models(models.get(), joint);
  CombinationResults block;
  std::memset(static_cast<void*>(&block), 0x5A, sizeof block);
  for (int k = 0; k < int(blocks.size()); ++k) {
    Nchw_Set_Combination_Models(models.get(), k, &block);
    EXPECT_EQ(std::memcmp(&block, &alone[size_t(k)], sizeof block), 0) << "combination " << k + 1;
    // What a combination's computation writes: forces, a component,
    // the utilisation, and a stray byte in the side that takes no part.
    block.side[0].M_d = 1.0;
    block.side[0].components.F_t_ep_Rd_row[2] = 2.0;
    block.side[0].U = 0.5;
    block.side[1].V_d = 3.0;
    block.U = 0.5;
  }
}

// A run begun again on the same models makes them from the record as it
// is then, not from the run's before.
TEST_F(SideModel, ABegunAgainRunMakesItsModelsAfresh) {
  Three_Row_End_Plate();
  m->side[0].welds[WELD_TOP_FLANGE].throat = 5.0;
  Combinations({{50e6, 0.0}, {-50e6, 0.0}});
  Prepare();
  m->side[0].welds[WELD_TOP_FLANGE].throat = 6.0;
  m->side[0].row_pitch[0] = 110.0;
  std::vector<CombinationResults> alone(blocks.size());
  for (int k = 0; k < int(blocks.size()); ++k) ASSERT_EQ(Nchw_Side_Model(joint, k, 0, &alone[size_t(k)]), 0);
  Prepare();
  for (size_t k = 0; k < blocks.size(); ++k)
    EXPECT_EQ(std::memcmp(&blocks[k], &alone[k], sizeof blocks[k]), 0) << "combination " << k + 1;
}

TEST_F(SideModel, EndPlateRows) {
  Three_Row_End_Plate();
  Combinations({{50e6, 0.0}, {-50e6, 0.0}});
  Prepare();
  // z_1 = (h_b + h_p,o) − (t_fu/2 + e_o) = 380 − 45.35 = 334.65, then a pitch
  // lower each.
  const SideResults& u = Model(0);
  ASSERT_EQ(u.turned, 0);
  EXPECT_NEAR(u.h_r[0], 334.65, 1e-9);
  EXPECT_NEAR(u.h_r[1], 234.65, 1e-9);
  EXPECT_NEAR(u.h_r[2], 144.65, 1e-9);
  EXPECT_EQ(u.h_r[3], 0.0);
  EXPECT_EQ(u.individual_rows, 3);
  EXPECT_EQ(u.combined_rows, 2);
  EXPECT_EQ(u.n_b, 1);
  EXPECT_DOUBLE_EQ(u.h_po, 80.0);
  EXPECT_DOUBLE_EQ(u.e_o, 40.0);
  EXPECT_EQ(u.row_layout[1], 1);
  // Turned: from the bottom, z_1 = (300 + 20) − (5.35 + 170) = 144.65, the
  // pitches reversed: 54.65 and −45.35 below the compression centre.
  const SideResults& t = Model(1);
  ASSERT_EQ(t.turned, 1);
  EXPECT_NEAR(t.h_r[0], 144.65, 1e-9);
  EXPECT_NEAR(t.h_r[1], 54.65, 1e-9);
  EXPECT_NEAR(t.h_r[2], -45.35, 1e-9);
  EXPECT_DOUBLE_EQ(t.row_pitch[0], 90.0);
  EXPECT_DOUBLE_EQ(t.row_pitch[1], 100.0);
  EXPECT_DOUBLE_EQ(t.h_po, 20.0);
  EXPECT_DOUBLE_EQ(t.h_pu, 80.0);
  EXPECT_DOUBLE_EQ(t.e_o, 170.0);
  EXPECT_DOUBLE_EQ(t.e_u, 40.0);
  EXPECT_EQ(t.row_layout[1], 1);
  EXPECT_EQ(t.combined_rows, 1);
  EXPECT_EQ(t.n_b, 2);
  EXPECT_EQ(t.e1_free, 0.0);
}

TEST_F(SideModel, EndPlateUnderAxialForceAlone) {
  // The rows' mean lever arm (334.65 + 234.65 + 144.65)/3 = 237.98 lies
  // 237.98 − 144.65 = 93.33 mm above the centroid: turned.
  Three_Row_End_Plate();
  Combinations({{0.0, 100e3}});
  Prepare();
  EXPECT_EQ(Model(0).turned, 1);
  // A flush plate with one row 44.65 mm above the compression flange: the
  // row lies below the centroid, not turned.
  ConnectionSide& s = m->side[0];
  s.end_plate.length = 320.0;
  s.end_plate_overhang_top = 0.0;
  s.bolt_rows = 1;
  s.bolt_e_top = 250.0;
  Combinations({{0.0, 100e3}});
  Prepare();
  EXPECT_EQ(Model(0).turned, 0);
}

TEST_F(SideModel, FlangeAngleLeverArmUsesTheLegAgainstTheColumn) {
  // Angle 120×120×12 (leg 2 l2 = 120 along the column), 200 long, row
  // e_o 50 from the leg's end: z = (120 − 50) + 300 + 6 = 376 mm and the
  // rows 2·70 + 300 = 440 mm apart; the length b_a = 200 does not enter.
  ConnectionSide& s = m->side[0];
  s.side_kind = SIDE_FLANGE_ANGLE;
  s.angle_profile = ProfileTest::Parametrised(PROFILE_ANGLE, 120, 12, 120, 12, 0, 0, 1, 13);
  s.angle_length = 200.0;
  s.bolt_e_top = 50.0;
  s.bolts_per_row = 2;
  s.bolt_rows = 1;
  Combinations({{50e6, 0.0}});
  Prepare();
  const SideResults& r0 = Model(0);
  EXPECT_DOUBLE_EQ(r0.h_r[0], 376.0);
  EXPECT_DOUBLE_EQ(r0.row_pitch[0], 440.0);
  EXPECT_EQ(r0.individual_rows, 1);
  EXPECT_EQ(r0.combined_rows, 1);
  EXPECT_EQ(r0.tension_bolts_row[0], 2);
}

TEST_F(SideModel, WithoutABlockOrACombination) {
  Combinations({{1.0, 0.0}});
  EXPECT_EQ(Nchw_Side_Model(joint, 0, 0, nullptr), 1);
  EXPECT_EQ(Nchw_Side_Model(joint, 1, 0, &blocks[0]), 1);
  EXPECT_EQ(Nchw_Side_Model(joint, -1, 0, &blocks[0]), 1);
  EXPECT_EQ(Nchw_Side_Model(joint, 0, 2, &blocks[0]), 1);
  EXPECT_EQ(Nchw_Side_Model(joint, 0, 0, &blocks[0]), 0);
  EXPECT_EQ(Nchw_Side_Model_Turned(joint, 1, 0), 0);
  // Models never begun set nothing.
  auto none = std::make_unique<CombinationModels>();
  CombinationResults block{};
  block.side[0].U = 0.5;
  Nchw_Set_Combination_Models(none.get(), 0, &block);
  EXPECT_EQ(block.side[0].U, 0.5);
  Nchw_Begin_Combination_Models(nullptr, joint);
  Nchw_Set_Combination_Models(nullptr, 0, &block);
}

}  // namespace
