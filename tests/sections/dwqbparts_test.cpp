// Plate parts of the thin-walled model and the regularised second-moment tensor.

#include "sections/dwqbparts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_fixture.h"
#include "sections/dwqb.h"
#include "sections/dwqbplace.h"

namespace {

class DwqbPlateParts : public DwqbTest {
 protected:
  static void Lengths() {
    for (DwqbLine* l = Dwqb_First_Line(); l; l = l->next) {
      l->length = l->geometry.length;
      l->area = l->length * l->t_mean;
    }
  }
};

TEST_F(DwqbPlateParts, FiveLineIHasFiveParts) {
  BuildI(20, 10, 1, 10, 1, 0.5);
  ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);  // the driver divides the parts
  EXPECT_EQ(Dwqb_Plate_Parts(0, 0), 5);
  EXPECT_EQ(Dwqb_Find_Line(1)->part_support, DWQB_PART_END_SUPPORTED);    // tip -> web
  EXPECT_EQ(Dwqb_Find_Line(2)->part_support, DWQB_PART_START_SUPPORTED);  // web -> tip
  EXPECT_EQ(Dwqb_Find_Line(5)->part_support, DWQB_PART_BOTH_SUPPORTED);
  EXPECT_DOUBLE_EQ(Dwqb_Find_Line(1)->part_c, 5.0);
  EXPECT_DOUBLE_EQ(Dwqb_Find_Line(5)->part_c, 20.0);
  EXPECT_DOUBLE_EQ(Dwqb_Find_Line(5)->part_t, 0.5);
  EXPECT_NE(Dwqb_Find_Line(1)->mark, Dwqb_Find_Line(2)->mark);
}

TEST_F(DwqbPlateParts, CollinearLinesFormOnePart) {
  // An I whose web is split at 12: lines 5 (5 -> 7) and 6 (7 -> 2).
  Dwqb_Add_Node(1, -5, 20);
  Dwqb_Add_Node(2, 0, 20);
  Dwqb_Add_Node(3, 5, 20);
  Dwqb_Add_Node(4, -5, 0);
  Dwqb_Add_Node(5, 0, 0);
  Dwqb_Add_Node(6, 5, 0);
  Dwqb_Add_Node(7, 0, 12);
  Dwqb_Add_Plain_Line(1, 1, 2, 1);
  Dwqb_Add_Plain_Line(2, 2, 3, 1);
  Dwqb_Add_Plain_Line(3, 4, 5, 1);
  Dwqb_Add_Plain_Line(4, 5, 6, 1);
  Dwqb_Add_Plain_Line(5, 5, 7, 0.4);
  Dwqb_Add_Plain_Line(6, 7, 2, 0.6);
  Lengths();
  EXPECT_EQ(Dwqb_Plate_Parts(0, 0), 5);
  const DwqbLine* a = Dwqb_Find_Line(5);
  const DwqbLine* b = Dwqb_Find_Line(6);
  EXPECT_EQ(a->mark, b->mark);
  EXPECT_EQ(a->part_support, DWQB_PART_BOTH_SUPPORTED);
  EXPECT_EQ(b->part_support, -DWQB_PART_BOTH_SUPPORTED);
  EXPECT_DOUBLE_EQ(a->part_c, 20.0);
  EXPECT_NEAR(a->part_t, (12 * 0.4 + 8 * 0.6) / 20, 1e-15);  // length-weighted mean
  EXPECT_EQ(a->part_first, 4);  // list index of line 5
  EXPECT_EQ(a->part_last, 5);
  EXPECT_EQ(a->part_orient_start, 0);
  EXPECT_EQ(a->part_orient_end, 1);
  EXPECT_EQ(Dwqb_Next_Part_Line(a, a, a->end), b);
  EXPECT_EQ(Dwqb_Next_Part_Line(Dwqb_Find_Line(1), Dwqb_Find_Line(1), Dwqb_Find_Line(1)->end),
            Dwqb_Find_Line(2));  // a flange continues across the web
  int support = 0;
  double c = 0, t = 0;
  EXPECT_EQ(Dwqb_Line_Plate_Part_Data(6, &support, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &c, &t), 1);
  EXPECT_EQ(support, -3);
  EXPECT_DOUBLE_EQ(c, 20.0);
  EXPECT_EQ(Dwqb_Line_Plate_Part_Data(77, &support, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &c, &t), 0);
}

TEST_F(DwqbPlateParts, FlatPlateAndCorner) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 12, 0);
  Dwqb_Add_Plain_Line(1, 1, 2, 1);
  Lengths();
  EXPECT_EQ(Dwqb_Plate_Parts(0, 0), 1);
  EXPECT_EQ(Dwqb_Find_Line(1)->part_support, DWQB_PART_BOTH_FREE);
  EXPECT_DOUBLE_EQ(Dwqb_Find_Line(1)->part_c, 12.0);

  Dwqb_Reset();
  Dwqb_Add_Node(1, 10, 0);
  Dwqb_Add_Node(2, 0, 0);
  Dwqb_Add_Node(3, 0, 10);
  Dwqb_Add_Plain_Line(1, 1, 2, 1);
  Dwqb_Add_Plain_Line(2, 2, 3, 1);
  Lengths();
  EXPECT_EQ(Dwqb_Plate_Parts(0, 0), 2);  // the corner node has two lines that do not continue
  EXPECT_EQ(Dwqb_Find_Line(1)->part_support, DWQB_PART_END_SUPPORTED);
  EXPECT_EQ(Dwqb_Find_Line(2)->part_support, DWQB_PART_START_SUPPORTED);
  EXPECT_EQ(Dwqb_Next_Part_Line(Dwqb_Find_Line(1), Dwqb_Find_Line(1), Dwqb_First_Node()->next), nullptr);
  Dwqb_Reset();
  EXPECT_EQ(Dwqb_Plate_Parts(0, 0), 0);
}

TEST_F(DwqbPlateParts, OutlineReductionsAtSupportedEnds) {
  // Leg 1 from (10, 0) to the corner (0, 0); its right middle segment ends at
  // s_end, so the outline takes (1 - s_end)/2 of the line off at the corner.
  Dwqb_Add_Node(1, 10, 0);
  Dwqb_Add_Node(2, 0, 0);
  Dwqb_Add_Node(3, 0, 10);
  Dwqb_Add_Plain_Line(1, 1, 2, 1);
  Dwqb_Add_Plain_Line(2, 2, 3, 1);
  Lengths();
  DwqbOutlineSegment& mid = Dwqb_Find_Line(1)->segments[2];
  mid.flags = DWQB_SEG_VALID;
  mid.s_start = -1.0;
  mid.s_end = 0.8;
  ASSERT_EQ(Dwqb_Plate_Parts(1, 0), 2);
  const DwqbLine* l = Dwqb_Find_Line(1);
  EXPECT_NEAR(l->part_c, 9.0, 1e-12);  // 10 - 0.1 * 10
  EXPECT_NEAR(l->reduce_end, 0.1, 1e-12);
  EXPECT_EQ(l->reduce_start, 0.0);  // the free end keeps its width
  EXPECT_NEAR(l->part_t, 1.0, 1e-12);
  ASSERT_EQ(Dwqb_Plate_Parts(1, 1), 2);  // the other variant: only widenings count
  EXPECT_DOUBLE_EQ(Dwqb_Find_Line(1)->part_c, 10.0);
  // A fillet that takes more than the whole line.
  mid.s_end = -1.5;
  ASSERT_EQ(Dwqb_Plate_Parts(1, 0), 2);
  EXPECT_EQ(Dwqb_Find_Line(1)->part_c, 0.0);
  EXPECT_EQ(Dwqb_Find_Line(1)->part_t, 1e-6);
}

TEST(DwqbRegulariseInertia, RegularTensorUnchanged) {
  double yy = 4, zz = 2, yz = 1, inv = 0;
  EXPECT_EQ(Dwqb_Regularise_Inertia(&yy, &zz, &yz, &inv), 1);
  EXPECT_EQ(yy, 4.0);
  EXPECT_EQ(zz, 2.0);
  EXPECT_EQ(yz, 1.0);
  EXPECT_NEAR(inv, 1.0 / (4 * 2 - 1), 1e-15);  // 1 / (I_1 I_2) = 1 / det
}

TEST(DwqbRegulariseInertia, DegeneratePrincipalValueReplaced) {
  {
    SCOPED_TRACE("a plate along y");
    double yy = 1e-9, zz = 1.0, yz = 0.0, inv = 0;
    EXPECT_EQ(Dwqb_Regularise_Inertia(&yy, &zz, &yz, &inv), 0);
    EXPECT_NEAR(yy, 1e-6, 1e-18);
    EXPECT_NEAR(zz, 1.0, 1e-15);
    EXPECT_NEAR(inv, 1e6, 1e-6);
  }
  {
    SCOPED_TRACE("a plate at 45 degrees: principal values 1 and 0");
    double yy = 0.5, zz = 0.5, yz = 0.5, inv = 0;
    EXPECT_EQ(Dwqb_Regularise_Inertia(&yy, &zz, &yz, &inv), 0);
    // The tensor keeps its axes and gets the principal values 1 and 1e-6.
    const double tr = yy + zz, det = yy * zz - yz * yz;
    EXPECT_NEAR(tr, 1.0 + 1e-6, 1e-15);
    EXPECT_NEAR(det, 1e-6, 1e-15);
    EXPECT_NEAR(std::fabs(yz), (1 - 1e-6) / 2, 1e-15);
    EXPECT_NEAR(inv, 1e6, 1e-4);
  }
}

}  // namespace
