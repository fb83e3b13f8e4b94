// Per-line resultant records and their array: the record of a plate, the
// pieces of arcs, the correction of the shares, reuse and growth of the
// block, the sort and allocation failures.

#include "sections/dwqblres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/memory.h"
#include "dwqb_outline_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class LineResultants : public DwqbOutlineTest {
 protected:
  void SetUp() override {
    DwqbOutlineTest::SetUp();
    g_dwqb_thick_moments = 1;
  }
  void TearDown() override {
    Dwqb_Free_Line_Resultants(array_);
    array_ = nullptr;
    DwqbOutlineTest::TearDown();
  }
  // Tube of centre-line radius R, t 1, as four quarter arcs (half angle π/4).
  static void Tube(double R = 10.0) {
    const double f = R - R / std::sqrt(2.0);
    Dwqb_Add_Node(1, R, 0);
    Dwqb_Add_Node(2, 0, R);
    Dwqb_Add_Node(3, -R, 0);
    Dwqb_Add_Node(4, 0, -R);
    const DwqbLineParams p = {1, 1, -f, 0, 0, 0, 0, 0, 0};
    for (int i = 1; i <= 4; ++i) Dwqb_Add_Line(i, DWQB_LINE_PLATE, i, i % 4 + 1, &p);
  }
  void Build(int minimum = 0) { ASSERT_EQ(Dwqb_Build_Line_Resultants(&array_, minimum), 1); }
  void ExpectUnitShares() {
    const double* t = array_->totals;
    EXPECT_NEAR(t[0], 1.0, 1e-5);  // Σvy_y
    EXPECT_NEAR(t[5], 1.0, 1e-5);  // Σvz_z
    EXPECT_NEAR(t[1], 0.0, 1e-5);  // Σvz_y
    EXPECT_NEAR(t[4], 0.0, 1e-5);  // Σvy_z
  }
  DwqbLineResultants* array_ = nullptr;
};

// Plate 10 × 1 cm upright: A 10 cm², L 10, t_eq 1; the plate alone carries
// V_z (its flow) and, after the correction, V_y (no flow across a thin
// plate); its share of the open-section torsion is 1; plastic torsion
// modulus t²(2b − t)/4 = 19/4 cm³, so 4/19 per cm³.
TEST_F(LineResultants, RecordOfAPlate) {
  Dwqb_Add_Node(1, 0, -5);
  Dwqb_Add_Node(2, 0, 5);
  Dwqb_Add_Plain_Line(7, 1, 2, 1.0);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  Build();
  ASSERT_EQ(array_->count, 1);
  const DwqbLineResultant& r = array_->items[0];
  EXPECT_EQ(r.line_id, 7);
  EXPECT_EQ(r.kind, DWQB_LINE_PLATE);
  EXPECT_EQ(r.pieces, nullptr);
  EXPECT_NEAR(r.y, 0.0, 1e-12);
  EXPECT_NEAR(r.z, 0.0, 1e-12);
  EXPECT_NEAR(r.angle, kPi / 2, 1e-12);
  EXPECT_NEAR(r.area, 10.0, 1e-9);
  EXPECT_NEAR(r.length, 10.0, 1e-12);
  EXPECT_NEAR(r.t_eq, 1.0, 1e-9);
  EXPECT_NEAR(r.vz_z, 1.0, 1e-9);
  EXPECT_NEAR(r.vy_y, 1.0, 1e-9);  // by the correction
  EXPECT_NEAR(r.torsion_share, 1.0, 1e-9);
  EXPECT_NEAR(r.inv_area_y, 0.1, 1e-12);
  EXPECT_NEAR(r.inv_area_z, 0.1, 1e-12);
  EXPECT_NEAR(r.inv_torsion_modulus, 4.0 / 19.0, 1e-9);
  EXPECT_NEAR(r.omega_mean, 0.0, 1e-9);
  ExpectUnitShares();
  EXPECT_NEAR(array_->totals[15], 1.0, 1e-9);  // the unit torque
  for (int k = 11; k <= 14; ++k) EXPECT_EQ(array_->totals[k], 0.0);
}

// IPE 200: the shares add up to the unit forces; the web carries V_z, the
// flanges V_y; the reference point is the shear centre.
TEST_F(LineResultants, SharesOfAnIAddUpToTheUnitForces) {
  BuildRolledI(20.0, 10.0, 0.56, 0.85, 1.2);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  Build();
  ASSERT_EQ(array_->count, 5);
  EXPECT_EQ(array_->cell_count, 0);
  EXPECT_NEAR(array_->ref_y, 0.0, 1e-9);
  EXPECT_NEAR(array_->ref_z, 0.0, 1e-9);
  ExpectUnitShares();
  EXPECT_NEAR(array_->totals[15], 1.0, 1e-9);
  EXPECT_EQ(Dwqb_Sort_Line_Resultants(array_), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(array_->items[i].line_id, i + 1);
  EXPECT_NEAR(array_->items[4].vz_z, 1.0, 1e-6);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(array_->items[i].vy_y, 0.25, 1e-6);
}

// A section within 1e-5 of the unit forces keeps the values the calculation
// stored; a defect is spread over the lines by area.
TEST_F(LineResultants, CorrectionOnlyForADefect) {
  BuildBox(19, 9, 1);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  Build();
  for (int i = 0; i < array_->count; ++i) {
    const DwqbLineResultant& r = array_->items[i];
    const DwqbResultNode* E = Dwqb_Find_Line(r.line_id)->element;
    EXPECT_EQ(r.vy_y, E->value[DWQB_VAL_VY_Y]);
    EXPECT_EQ(r.vz_z, E->value[DWQB_VAL_VZ_Z]);
    EXPECT_EQ(r.vz_y, E->value[DWQB_VAL_VZ_Y]);
  }
  // A defect of 0.01 in Σvy_y and of 0.002 in Σvy_z.
  DwqbResultNode* E = Dwqb_Find_Line(1)->element;
  E->value[DWQB_VAL_VY_Y] += 0.01;
  E->value[DWQB_VAL_VY_Z] += 0.002;
  Build();
  ExpectUnitShares();
  double W = 0.0;
  for (int i = 0; i < array_->count; ++i) W += array_->items[i].area;
  for (int i = 0; i < array_->count; ++i) {
    const DwqbLineResultant& r = array_->items[i];
    const DwqbResultNode* L = Dwqb_Find_Line(r.line_id)->element;
    EXPECT_NEAR(r.vy_y, L->value[DWQB_VAL_VY_Y] - 0.01 * r.area / W, 1e-12);
    EXPECT_NEAR(r.vy_z, L->value[DWQB_VAL_VY_Z] - 0.002 * r.area / W, 1e-12);
  }
}

// Quarter arcs (half angle π/4) come in 16·(π/4)/π + 0.5 = 4.5 → 4 pieces
// whose shares are the line's divided among them; the totals run over the
// pieces and still give the unit forces and the unit torque.
TEST_F(LineResultants, ArcsInPieces) {
  Tube();
  ASSERT_EQ(Dwqb_Calculate(), 0);
  Build();
  ASSERT_EQ(array_->count, 4);
  EXPECT_EQ(array_->cell_count, 1);
  ExpectUnitShares();
  // Closed cell: the torque is carried by the cell flow along the arcs; the
  // pieces' straight forces at their centroids give it within 1 %.
  EXPECT_NEAR(array_->totals[15], 1.0, 0.01);
  const DwqbLineResultant& r = array_->items[0];
  ASSERT_NE(r.pieces, nullptr);
  ASSERT_EQ(r.pieces->count, 4);
  EXPECT_EQ(r.pieces->capacity, 4);
  double vy = 0, vz = 0, area = 0, share = 0;
  for (int j = 0; j < 4; ++j) {
    const DwqbLineResultant& p = r.pieces->items[j];
    EXPECT_EQ(p.line_id, r.line_id);
    EXPECT_EQ(p.pieces, nullptr);
    // The tangent at the piece centre: the chord angle minus φ u_j.
    const double u = -1.0 + (2.0 * j + 1.0) / 4.0;
    const DwqbLineGeometry& g = Dwqb_Find_Line(r.line_id)->geometry;
    EXPECT_NEAR(p.angle, g.direction - g.half_angle * u, 1e-12);
    // The centroid of an arc of π/8: R sin(π/16) / (π/16) = 9.9359 from the centre.
    EXPECT_NEAR(std::hypot(p.y, p.z), 10.0 * std::sin(kPi / 16) / (kPi / 16), 1e-9);
    EXPECT_NEAR(p.length, r.length / 4, 1e-12);
    EXPECT_NEAR(p.inv_area_y, 4 * r.inv_area_y, 1e-12);
    vy += p.vy_y;
    vz += p.vz_z;
    area += p.area;
    share += p.torsion_share;
  }
  EXPECT_NEAR(vy, r.vy_y, 1e-12);
  EXPECT_NEAR(vz, r.vz_z, 1e-12);
  EXPECT_NEAR(area, r.area, 1e-12);
  EXPECT_NEAR(share, r.torsion_share, 1e-12);
}

TEST_F(LineResultants, PieceCountOfTheArc) {
  // A semicircle (φ = π/2) gives 8 pieces, a flat arc of φ = π/16 below 1.5
  // none.
  struct Row {
    double half_angle;
    int pieces;
  } rows[] = {{kPi / 2, 8}, {kPi / 4, 4}, {kPi / 8, 2}, {kPi / 16, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.half_angle);
    Dwqb_Reset();
    const double R = 10.0, c = 2 * R * std::sin(row.half_angle), f = R * (1 - std::cos(row.half_angle));
    Dwqb_Add_Node(1, -c / 2, 0);
    Dwqb_Add_Node(2, c / 2, 0);
    const DwqbLineParams p = {0.5, 0.5, f, 0, 0, 0, 0, 0, 0};
    Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &p);
    ASSERT_EQ(Dwqb_Calculate(), 0);
    Build();
    const DwqbLineResultant& r = array_->items[0];
    EXPECT_NEAR(r.length, 2 * R * row.half_angle, 1e-9);
    if (row.pieces == 0) {
      EXPECT_EQ(r.pieces, nullptr);
    } else {
      ASSERT_NE(r.pieces, nullptr);
      EXPECT_EQ(r.pieces->count, row.pieces);
    }
  }
}

TEST_F(LineResultants, BlockIsReusedWhenLargeEnough) {
  BuildRolledI(20.0, 10.0, 0.56, 0.85, 1.2);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  Build(8);
  EXPECT_EQ(array_->capacity, 8);
  EXPECT_EQ(array_->count, 5);
  DwqbLineResultants* first = array_;
  // Fewer lines: the same block.
  Dwqb_Reset();
  Tube();
  ASSERT_EQ(Dwqb_Calculate(), 0);
  Build();
  EXPECT_EQ(array_, first);
  EXPECT_EQ(array_->count, 4);
  EXPECT_EQ(array_->capacity, 8);
  // More than it holds: a new block.
  Build(12);
  EXPECT_EQ(array_->capacity, 12);
  EXPECT_EQ(array_->count, 4);
  EXPECT_EQ(Dwqb_Build_Line_Resultants(nullptr, 0), 0);
}

TEST_F(LineResultants, FullArrayStopsTheWalk) {
  BuildRolledI(20.0, 10.0, 0.56, 0.85, 1.2);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  Build();
  DwqbShearEntry entry = {0, Dwqb_Find_Line(1)};
  EXPECT_EQ(array_->count, array_->capacity);
  EXPECT_EQ(Dwqb_Line_Resultant_Step(&entry, array_), 0);
  EXPECT_EQ(array_->count, 5);
  DwqbShearEntry empty = {0, nullptr};
  EXPECT_EQ(Dwqb_Line_Resultant_Step(&empty, array_), 1);
  array_->count = 4;
  EXPECT_EQ(Dwqb_Line_Resultant_Step(&entry, array_), 1);
  EXPECT_EQ(array_->count, 5);
  EXPECT_EQ(array_->items[4].line_id, 1);
}

TEST_F(LineResultants, SortOfOneRecordAndOfNone) {
  Dwqb_Add_Node(1, 0, -5);
  Dwqb_Add_Node(2, 0, 5);
  Dwqb_Add_Plain_Line(3, 1, 2, 1.0);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  Build();
  const DwqbLineResultant before = array_->items[0];
  EXPECT_EQ(Dwqb_Sort_Line_Resultants(array_), 1);
  EXPECT_EQ(std::memcmp(&before, &array_->items[0], sizeof before), 0);
  EXPECT_EQ(Dwqb_Sort_Line_Resultants(nullptr), 0);
  Dwqb_Free_Line_Resultants(nullptr);
}

// A line without area keeps its reciprocals and its mean ordinate at 0.
TEST_F(LineResultants, LineWithoutArea) {
  Dwqb_Add_Node(1, 0, -5);
  Dwqb_Add_Node(2, 0, 5);
  Dwqb_Add_Plain_Line(3, 1, 2, 1.0);
  ASSERT_EQ(Dwqb_Calculate(), 0);
  DwqbLine* l = Dwqb_Find_Line(3);
  l->element->poly[0] = 0.0;
  l->element->strip[0] = 0.0;
  DwqbLineResultant r;
  std::memset(&r, 0x55, sizeof r);
  EXPECT_EQ(Dwqb_Clear_And_Fill_Line_Resultant(l, &r), 1);
  EXPECT_EQ(r.inv_area_y, 0.0);
  EXPECT_EQ(r.inv_area_z, 0.0);
  EXPECT_EQ(r.inv_torsion_modulus, 0.0);
  EXPECT_EQ(r.omega_mean, 0.0);
  EXPECT_EQ(r.t_eq, 0.0);
  EXPECT_EQ(r.pieces, nullptr);
  EXPECT_EQ(Dwqb_Clear_And_Fill_Line_Resultant(nullptr, &r), 0);
}

std::string fail_tag;
int FailTag(const char* tag, size_t) { return fail_tag == tag ? 1 : 0; }

TEST_F(LineResultants, AllocationFailures) {
  Tube();
  ASSERT_EQ(Dwqb_Calculate(), 0);
  // The block: 0 and null stored, also over an old block too small.
  Build();
  fail_tag = "dwqb line resultants";
  Mem_Set_Fail_Hook(FailTag);
  EXPECT_EQ(Dwqb_Build_Line_Resultants(&array_, 10), 0);
  EXPECT_EQ(array_, nullptr);
  // The pieces: every line keeps its single record.
  fail_tag = "dwqb";
  Build();
  for (int i = 0; i < array_->count; ++i) EXPECT_EQ(array_->items[i].pieces, nullptr);
  ExpectUnitShares();
  Mem_Set_Fail_Hook(nullptr);
}

}  // namespace
