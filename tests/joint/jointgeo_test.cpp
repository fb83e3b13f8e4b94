// The tension plate and the stiffener plate of a side, on HE 280 A members
// (EN 10365: h 270, b 280, t_w 8, t_f 13): flange outstand (280 − 8)/2 = 136,
// straight depth between the flanges 270 − 2·13 = 244 mm.

#include <gtest/gtest.h>

#include "joint/jointgeo.h"
#include "joint_fixture.h"

namespace {

class TensionPlate : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    m_ = new ConnectionModel();
    Init_Connection_Model(m_);
    Profile_Default_HE280A(&m_->column.profile);
    Profile_Default_HE280A(&m_->side[0].member.beam_profile);
    m_->column.stiffener.thickness = 12.0;
    m_->column.stiffener_count = 1;
    m_->column.stiffener_cutout = 20.0;
    m_->column.stiffener_weld_flange = 5.0;
    m_->column.stiffener_weld_web = 4.0;
    m_->tension_plate_weld_flange = 7.0;
    m_->tension_plate_weld_web = 6.0;
  }
  void TearDown() override {
    delete m_;
    JointTest::TearDown();
  }
  void Get(int flag) {
    present_ = -1;
    v1_ = v2_ = v3_ = -1.0;
    Joint_Get_Tension_Plate(m_, 0, flag, &present_, &v1_, &v2_, &v3_, &plate_);
  }
  void Get_For_Side(int flag) {
    present_ = -1;
    v1_ = v2_ = v3_ = -1.0;
    Joint_Get_Tension_Plate_For_Side(m_, 0, flag, &present_, &v1_, &v2_, &v3_, &plate_);
  }
  ConnectionModel* m_ = nullptr;
  int present_ = 0;
  double v1_ = 0, v2_ = 0, v3_ = 0;
  PlateRecord plate_;
};

TEST_F(TensionPlate, NoneForSplicesDiagonalCornersAndHorizontalTJoints) {
  for (auto [type, variant] : {std::pair{JOINT_BEAM_SPLICE, 1}, std::pair{JOINT_FRAME_CORNER, 3},
                               std::pair{JOINT_T_JOINT, 2}}) {
    m_->connection_type = type;
    m_->corner_variant = variant;
    Get(0);
    EXPECT_EQ(present_, 0) << type;
    EXPECT_EQ(v1_ + v2_ + v3_, 0.0) << type;
    EXPECT_EQ(plate_.thickness, 0.0) << type;
  }
  Joint_Get_Tension_Plate(m_, 0, 0, nullptr, nullptr, nullptr, nullptr, &plate_);  // nothing happens
  Joint_Get_Tension_Plate_For_Side(m_, 0, 0, &present_, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(TensionPlate, WeldedFrameCornerTakesTheJointsPlate) {
  m_->connection_type = JOINT_FRAME_CORNER;
  m_->side[0].side_kind = SIDE_WELDED;
  Get(0);
  EXPECT_EQ(present_, 1);
  EXPECT_NEAR(plate_.thickness, 13.0, 1e-5);  // the beam's flange
  EXPECT_NEAR(plate_.width, 280.0, 1e-4);
  EXPECT_NEAR(plate_.length, 257.0, 1e-4);  // h_c − t_fo of the column
  EXPECT_EQ(v1_, 0.0);
  EXPECT_EQ(v2_, 7.0);
  EXPECT_EQ(v3_, 6.0);
  m_->tension_plate.thickness = 20.0;  // a given dimension stays
  Get(0);
  EXPECT_EQ(plate_.thickness, 20.0);
  // The stiffener plate of the side is that plate, its width as an outstand.
  Get_For_Side(1);
  EXPECT_EQ(present_, 1);
  EXPECT_NEAR(plate_.width, 136.0, 1e-4);
}

TEST_F(TensionPlate, HeadPlateOfABeamToColumnJoint) {
  m_->head_plate_effective = 1;
  m_->tension_strap_t = 15.0;
  Get(0);
  EXPECT_EQ(present_, 1);
  EXPECT_EQ(plate_.thickness, 15.0);
  EXPECT_NEAR(plate_.width, 280.0, 1e-4);
  EXPECT_NEAR(plate_.length, 244.0, 1e-4);
  // With the flag the column stiffener carries the force.
  Get(1);
  EXPECT_EQ(plate_.thickness, 12.0);
  EXPECT_NEAR(plate_.width, 136.0, 1e-4);
  EXPECT_NEAR(plate_.length, 244.0, 1e-4);
  EXPECT_EQ(v1_, 20.0);
  EXPECT_EQ(v2_, 5.0);
  EXPECT_EQ(v3_, 4.0);
  // The stiffener query with the flag hands back the head plate.
  Get_For_Side(1);
  EXPECT_EQ(plate_.thickness, 15.0);
}

TEST_F(TensionPlate, EndPlateFrameCorners) {
  m_->connection_type = JOINT_FRAME_CORNER;
  m_->side[0].side_kind = SIDE_END_PLATE;
  // Variant 1: the column stiffener; a first row below the top projection
  // makes the plate's thickness the weld values.
  m_->side[0].end_plate_overhang_top = 20.0;
  m_->side[0].bolt_e_top = 70.0;
  Get(0);
  EXPECT_EQ(present_, 1);
  EXPECT_EQ(plate_.thickness, 12.0);
  EXPECT_EQ(v1_, 20.0);
  EXPECT_EQ(v2_, 12.0);
  EXPECT_EQ(v3_, 12.0);
  m_->side[0].bolt_e_top = 15.0;
  Get(0);
  EXPECT_EQ(v2_, 5.0);
  // Variant 2 without head plate: the beam's stiffener.
  m_->corner_variant = 2;
  SideMemberBlock& b = m_->side[0].member;
  b.stiffener.thickness = 10.0;
  b.stiffener_weld_flange = 3.0;
  Get(0);
  EXPECT_EQ(present_, 0);  // the beam has no stiffeners
  EXPECT_EQ(plate_.thickness, 10.0);
  EXPECT_NEAR(plate_.width, 136.0, 1e-4);
  EXPECT_EQ(v2_, 3.0);
  b.stiffener_count = 1;
  Get(0);
  EXPECT_EQ(present_, 1);
  // With a head plate: the joint's plate of thickness t_k, sized to the beam.
  m_->head_plate_effective = 1;
  m_->tension_strap_t = 18.0;
  Get(0);
  EXPECT_EQ(plate_.thickness, 18.0);
  EXPECT_NEAR(plate_.width, 280.0, 1e-4);
  EXPECT_NEAR(plate_.length, 244.0, 1e-4);
  EXPECT_EQ(v2_, 7.0);
}

}  // namespace
