// Closed cells: the cell search of the line model and its iterators; the cell
// list, cell walk, cell systems and shear values of the outline stages, on
// hand-built elements.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "dwqb_fixture.h"
#include "sections/dwqb.h"
#include "sections/dwqbcells.h"
#include "sections/dwqbshear.h"

namespace {

class DwqbCells : public DwqbTest {
 protected:
  void TearDown() override {
    Dwqb_Release_Cells();
    Dwqb_Run_State()->root = nullptr;
    Dwqb_Cell_List()->count = 0;
    DwqbTest::TearDown();
  }
  static void ExpectClosedChain(int cell, size_t records) {
    std::vector<const DwqbCellLink*> chain;
    for (const DwqbCellLink* k = Dwqb_Cell_Chain(cell); k; k = k->next) chain.push_back(k);
    ASSERT_EQ(chain.size(), records);
    std::set<const DwqbLine*> lines;
    for (size_t i = 0; i < chain.size(); ++i) {
      EXPECT_EQ(chain[i]->node1, chain[(i + 1) % chain.size()]->node0) << i;
      ASSERT_NE(chain[i]->line, nullptr);
      const DwqbLine* l = chain[i]->line;
      EXPECT_TRUE((l->start == chain[i]->node0 && l->end == chain[i]->node1) ||
                  (l->end == chain[i]->node0 && l->start == chain[i]->node1));
      lines.insert(l);
    }
    EXPECT_EQ(lines.size(), records);
  }
};

TEST_F(DwqbCells, OpenSectionHasNone) {
  BuildI(20, 10, 1, 10, 1, 0.5);
  EXPECT_EQ(Dwqb_Find_Cells(), 6);
  EXPECT_EQ(g_dwqb_section.cell_count, 0);
  EXPECT_EQ(Dwqb_Cell_Chain_Count(), 0);
}

TEST_F(DwqbCells, BoxIsOneClosedChainOfFourRecords) {
  BuildBox(10, 10, 1);
  Dwqb_Find_Cells();
  ASSERT_EQ(g_dwqb_section.cell_count, 1);
  ExpectClosedChain(0, 4);
  // The iterator gives each line with +1 where the chain runs along it.
  Dwqb_Start_Cell_Lines(0, -1);
  int sign, count = 0;
  while (const DwqbLine* l = Dwqb_Next_Cell_Line(&sign)) {
    const DwqbCellLink* k = Dwqb_Cell_Chain(0);
    for (int i = 0; i < count; ++i) k = k->next;
    EXPECT_EQ(sign, l->start == k->node0 ? 1 : -1);
    ++count;
  }
  EXPECT_EQ(count, 4);
}

TEST_F(DwqbCells, TwoCellBoxSharesTheMiddleWeb) {
  BuildLadder(2, 10.0, 1.0);
  Dwqb_Find_Cells();
  ASSERT_EQ(g_dwqb_section.cell_count, 2);
  ExpectClosedChain(0, 4);
  // The second cell closes through the first one's closing line or its own:
  // every chain is a closed cycle of the graph.
  std::vector<const DwqbCellLink*> second;
  for (const DwqbCellLink* k = Dwqb_Cell_Chain(1); k; k = k->next) second.push_back(k);
  ASSERT_GE(second.size(), 4u);
  for (size_t i = 0; i < second.size(); ++i) EXPECT_EQ(second[i]->node1, second[(i + 1) % second.size()]->node0);
  // Shared lines of the two chains, with their relative direction.
  Dwqb_Start_Cell_Lines(0, 1);
  int sign, shared = 0;
  while (Dwqb_Next_Cell_Line(&sign)) {
    EXPECT_TRUE(sign == 1 || sign == -1);
    ++shared;
  }
  EXPECT_GE(shared, 1);
  Dwqb_Start_Cell_Lines(0, 5);  // no such chain
  EXPECT_EQ(Dwqb_Next_Cell_Line(&sign), nullptr);
}

TEST_F(DwqbCells, WalkSourceCutsACellAtItsClosingLine) {
  BuildBox(10, 10, 1);
  Dwqb_Find_Cells();
  for (DwqbNode* n = Dwqb_First_Node(); n; n = n->next) n->mark = n->line_count;
  Dwqb_Reset_Pass_Counts();
  DwqbLine* cut = nullptr;
  DwqbNode* n = Dwqb_Next_Walk_Node(&cut);
  ASSERT_NE(n, nullptr);
  ASSERT_NE(cut, nullptr);
  EXPECT_TRUE(cut->start == n || cut->end == n);
  EXPECT_EQ(Dwqb_Next_Walk_Node(&cut), nullptr);  // one cut per cell
  // A node with one open line comes first, without a cut.
  Dwqb_First_Node()->mark = 1;
  EXPECT_EQ(Dwqb_Next_Walk_Node(&cut), Dwqb_First_Node());
  EXPECT_EQ(cut, nullptr);
}

TEST(DwqbSolveCells, SymmetricSystemsAndRowsWithoutFlexibility) {
  // M = [[4, 1, 0], [1, 3, 0], [0, 0, 0]]; x = (1, 2, 0) for b = (6, 7, 5).
  double M[9] = {4, 1, 0, 1, 3, 0, 0, 0, 0};
  double b1[3] = {6, 7, 5}, b2[3] = {4, 1, 0}, b3[3] = {1, 3, 9};
  Dwqb_Solve_Cells(M, b1, b2, b3, 3, 3);
  EXPECT_NEAR(b1[0], 1.0, 1e-14);
  EXPECT_NEAR(b1[1], 2.0, 1e-14);
  EXPECT_EQ(b1[2], 0.0);  // a cell without flexibility keeps no flow
  EXPECT_NEAR(b2[0], 1.0, 1e-14);
  EXPECT_NEAR(b2[1], 0.0, 1e-14);
  EXPECT_NEAR(b3[1], 1.0, 1e-14);
  EXPECT_NEAR(b3[0], 0.0, 1e-14);
  double N[4] = {2, -1, -1, 2}, r[2] = {1, 1};
  Dwqb_Solve_Cells_1(N, r, 2);
  EXPECT_NEAR(r[0], 1.0, 1e-14);
  EXPECT_NEAR(r[1], 1.0, 1e-14);
}

// The two-cell box as the outline stages see it: cell A (left) is represented
// by line 4, cell B (right) by line 6; a side with the cell on its right
// carries bit 1.
class DwqbCellSystems : public DwqbCells {
 protected:
  DwqbResultNode elements[7] = {};
  DwqbResultNode* kids[7] = {};
  DwqbResultNode part = {};
  static constexpr int kA = DWQB_SIDE_FACES_CELL | 0x10;
  static constexpr int kB = DWQB_SIDE_FACES_CELL | 0x20;

  void SetUp() override {
    DwqbCells::SetUp();
    Dwqb_Free_Cell_List();
    BuildLadder(2, 10.0, 1.0);  // lines 1..3 rungs at y 0, 10, 20; 4, 5 left flanges; 6, 7 right
    DwqbLine* L[8] = {};
    for (int i = 1; i <= 7; ++i) L[i] = Dwqb_Find_Line(i);
    auto face = [](DwqbLine* l, bool left, DwqbLine* cell, int flags) {
      if (left) {
        l->left_outline = cell;
        l->left_flags = flags;
      } else {
        l->right_outline = cell;
        l->right_flags = flags | DWQB_SIDE_REVERSED;
      }
    };
    face(L[1], false, L[4], kA);
    face(L[2], true, L[4], kA);
    face(L[2], false, L[6], kB);
    face(L[3], true, L[6], kB);
    face(L[4], true, L[4], kA);
    face(L[5], false, L[4], kA);
    face(L[6], true, L[6], kB);
    face(L[7], false, L[6], kB);
    for (int i = 0; i < 7; ++i) {
      DwqbLine* l = L[i + 1];
      elements[i].kind = DWQB_NODE_ELEMENT;
      elements[i].count = 1;
      elements[i].items.line = l;
      elements[i].slot[24] = l->geometry.length / l->t_mean;  // oint ds / t of the wall
      // Twice the area the line sweeps about the origin.
      elements[i].slot[27] = l->start->y * l->end->z - l->end->y * l->start->z;
      l->element = &elements[i];
      kids[i] = &elements[i];
    }
    part.kind = DWQB_NODE_GROUP;
    part.count = 7;
    part.items.children = kids;
  }
  void TearDown() override {
    for (DwqbLine* l = Dwqb_First_Line(); l; l = l->next) l->element = nullptr;
    Dwqb_Free_Cell_List();
    DwqbCells::TearDown();
  }
  static int Register(DwqbLine* cell_line, int flags, void*) { return Dwqb_Register_Cell(cell_line, flags); }
  void Each(int (*step)(DwqbLine*, int, void*)) {
    for (DwqbResultNode* e : kids) step(e->items.line, e->kind, nullptr);
  }
};

TEST_F(DwqbCellSystems, TwoCellBoxByBredt) {
  DwqbCellList* list = Dwqb_Cell_List();
  list->count = 0;
  DwqbCellWalk walk = {};
  walk.cell_begin = Register;
  ASSERT_EQ(Dwqb_Visit_Part_Cells(&part, &walk), 1);
  ASSERT_EQ(list->count, 2);
  const int n = 2;
  for (int i = 0; i < n * n + 3 * n; ++i) list->matrix[i] = 0.0;
  Each(Dwqb_Cell_Torsion_Assemble);
  const int a = Dwqb_Side_Cell_Index(Dwqb_Find_Line(4), kA), b = Dwqb_Side_Cell_Index(Dwqb_Find_Line(6), kB);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  // The middle web is in both diagonals and, with opposite side signs, -oint ds/t off them.
  EXPECT_DOUBLE_EQ(list->matrix[a * n + a], 40.0);
  EXPECT_DOUBLE_EQ(list->matrix[b * n + b], 40.0);
  EXPECT_DOUBLE_EQ(list->matrix[a * n + b], -10.0);
  EXPECT_DOUBLE_EQ(list->matrix[b * n + a], -10.0);
  // Right-hand sides: twice the cell areas (sign of the cells' sense).
  EXPECT_DOUBLE_EQ(std::fabs(list->rhs1[a]), 200.0);
  EXPECT_DOUBLE_EQ(list->rhs1[b], list->rhs1[a]);
  const double twice_area[2] = {list->rhs1[0], list->rhs1[1]};
  Dwqb_Solve_Cells_1(list->matrix, list->rhs1, n);
  // Bredt for two equal cells: sum 2A_i X_i = 2 * 200 * 200 / 30.
  EXPECT_NEAR(twice_area[0] * list->rhs1[0] + twice_area[1] * list->rhs1[1], 2 * 200.0 * 200.0 / 30.0, 1e-9);
  Each(Dwqb_Cell_Torsion_Distribute);
  // The shared web carries no torsion flow; the outer walls 200 / 30.
  EXPECT_NEAR(elements[1].slot[16], 0.0, 1e-12);
  EXPECT_NEAR(std::fabs(elements[0].slot[16]), 200.0 / 30.0, 1e-12);
  EXPECT_NEAR(std::fabs(elements[4].slot[17]), 200.0 / 30.0, 1e-12);
}

TEST_F(DwqbCellSystems, ShearSystemCarriesThreeRightHandSides) {
  DwqbCellList* list = Dwqb_Cell_List();
  list->count = 0;
  DwqbCellWalk walk = {};
  walk.cell_begin = Register;
  ASSERT_EQ(Dwqb_Visit_Part_Cells(&part, &walk), 1);
  const int n = list->count;
  ASSERT_EQ(n, 2);
  for (int i = 0; i < n * n + 3 * n; ++i) list->matrix[i] = 0.0;
  elements[0].slot[25] = 3.0;  // circulation of the open flow S1 on line 1 (cell A on its right)
  elements[1].slot[26] = 2.0;  // of S2 on the web
  elements[1].slot[0] = 5.0;   // sectorial ordinates of the web
  elements[1].slot[1] = 1.0;
  Each(Dwqb_Cell_Shear_Assemble);
  const int a = Dwqb_Side_Cell_Index(Dwqb_Find_Line(4), kA), b = Dwqb_Side_Cell_Index(Dwqb_Find_Line(6), kB);
  EXPECT_DOUBLE_EQ(list->rhs1[a], 3.0);   // bit 1 set: +
  EXPECT_DOUBLE_EQ(list->rhs2[a], -2.0);  // web faces A on its left: -
  EXPECT_DOUBLE_EQ(list->rhs2[b], 2.0);
  EXPECT_DOUBLE_EQ(list->rhs3[a], -4.0);
  EXPECT_DOUBLE_EQ(list->rhs3[b], 4.0);
  Dwqb_Solve_Cells(list->matrix, list->rhs1, list->rhs2, list->rhs3, n, 3);
  const double x1a = list->rhs1[a], x3a = list->rhs3[a], x3b = list->rhs3[b];
  Each(Dwqb_Cell_Shear_Distribute);
  EXPECT_NEAR(elements[0].slot[4], -x1a, 1e-15);  // cell on the right: d = -1
  EXPECT_NEAR(elements[3].slot[5], list->rhs1[a], 1e-15);
  // The web's end ordinate takes both cells' sectorial flows times its wall term.
  EXPECT_NEAR(elements[1].slot[1], 1.0 - 10.0 * (x3a - x3b), 1e-12);
}

TEST_F(DwqbCellSystems, WalkStopsAtARefusingStep) {
  DwqbCellWalk walk = {};
  walk.cell_begin = [](DwqbLine*, int, void*) { return 0; };
  EXPECT_EQ(Dwqb_Visit_Part_Cells(&part, &walk), 0);
  EXPECT_EQ(Dwqb_Visit_Part_Cells(&elements[0], &walk), 0);  // not a group
  int steps = 0;
  walk.cell_begin = nullptr;
  walk.cell_line_step = [](DwqbLine*, DwqbLine*, int, void* user) {
    ++*static_cast<int*>(user);
    return 1;
  };
  walk.line_user = &steps;
  EXPECT_EQ(Dwqb_Visit_Part_Cells(&part, &walk), 1);
  EXPECT_EQ(steps, 8);  // every side that faces a cell, once per cell
}

TEST_F(DwqbCellSystems, ShearValuesAtAPoint) {
  DwqbResultNode& E = elements[0];
  DwqbLine* l = E.items.line;
  for (int k = 4; k <= 15; ++k) E.slot[k] = k * 0.5;
  E.slot[22] = 7.0;
  double out[5] = {0, 0, 0, 0, 0};
  Dwqb_Line_Shear_Values(l, 0, out, -1.0, 0.0, 0);
  EXPECT_DOUBLE_EQ(out[0], E.slot[4]);
  EXPECT_DOUBLE_EQ(out[1], E.slot[10]);
  EXPECT_DOUBLE_EQ(out[2], 7.0);
  EXPECT_DOUBLE_EQ(out[4], 1.0);
  Dwqb_Line_Shear_Values(l, 0, out, 1.0, 0.0, 0);
  EXPECT_DOUBLE_EQ(out[0], E.slot[5]);
  EXPECT_DOUBLE_EQ(out[1], E.slot[11]);
  // A quarter turn exchanges the two flows.
  Dwqb_Line_Shear_Values(l, 0, out, 1.0, M_PI / 2, 0);
  EXPECT_NEAR(out[0], E.slot[11], 1e-12);
  EXPECT_NEAR(out[1], -E.slot[5], 1e-12);
  // Primary torsion from the root: t / I_T as a stress.
  DwqbResultNode root = {};
  root.kind = DWQB_NODE_GROUP;
  root.torsion = 4.0;
  root.torsion_cells = 6.0;
  Dwqb_Run_State()->root = &root;
  Dwqb_Line_Shear_Values(l, 0, out, 0.0, 0.0, 1);
  EXPECT_DOUBLE_EQ(out[3], 0.1);
  Dwqb_Run_State()->root = nullptr;
  // A line of thickness 0 at the point: no 1/t and no stresses.
  l->t_start = l->t_end = 0.0;
  double z[5] = {0, 0, 0, 0, 0};
  Dwqb_Line_Shear_Values(l, 0, z, 0.0, 0.0, 1);
  for (double v : z) EXPECT_EQ(v, 0.0);
  l->t_start = l->t_end = 1.0;
}

TEST_F(DwqbCellSystems, ExtremesOverElevenPoints) {
  DwqbResultNode& E = elements[0];
  E.slot[4] = -2.0;
  E.slot[5] = 3.0;
  DwqbShearExtremes ex = {};
  ex.n = 11;
  Dwqb_Line_Shear_Extremes_Step(E.items.line, 1, &ex);
  EXPECT_DOUBLE_EQ(ex.minimum[0], -2.0);
  EXPECT_DOUBLE_EQ(ex.maximum[0], 3.0);
  Dwqb_Line_Shear_Extremes_Step(nullptr, 1, &ex);  // a missing line counts as zeros
  EXPECT_DOUBLE_EQ(ex.minimum[0], -2.0);
  DwqbShearExtremes none = {};
  none.n = 0;
  EXPECT_EQ(Dwqb_Line_Shear_Extremes_Step(E.items.line, 1, &none), 1);
  EXPECT_EQ(none.first, 0);
}

TEST(DwqbStripValues, RectangleFromItsStripSums) {
  // A strip 10 x 2 with centroid (3, 4): A 20, about the origin
  // int y^2 = A (9 + 100/12), int z^2 = A (16 + 4/12), int yz = A * 12.
  DwqbResultNode g = {};
  g.kind = DWQB_NODE_GROUP;
  const double A = 20;
  const double s[6] = {A, A * 3, A * 4, A * (9 + 100.0 / 12), A * 12, A * (16 + 4.0 / 12)};
  for (int k = 0; k < 6; ++k) g.strip[k] = s[k];
  DwqbStripValues v;
  EXPECT_EQ(Dwqb_Strip_Values(&g, &v), 0);
  EXPECT_DOUBLE_EQ(v.y_s, 3.0);
  EXPECT_DOUBLE_EQ(v.z_s, 4.0);
  EXPECT_NEAR(v.I_z, A * 100.0 / 12, 1e-12);
  EXPECT_NEAR(v.I_y, A * 4.0 / 12, 1e-12);
  EXPECT_NEAR(v.I_yz, 0.0, 1e-12);
  EXPECT_EQ(v.alpha, 0.0);
  EXPECT_EQ(Dwqb_Strip_Values(&g, nullptr), 0);
}

}  // namespace
