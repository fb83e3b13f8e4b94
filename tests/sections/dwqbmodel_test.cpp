// The model of nodes and lines: building, clearing, errors of the start
// checks, export, look-ups, model keys, and what a run does when memory runs out.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "dwqb_fixture.h"
#include "sections/dwqb.h"
#include "sections/dwqbshear.h"
#include "sections/xsmodel.h"

namespace {

// Builds small section models through the public calls and checks what those calls leave behind.
// Most of the path is the same: nodes first, then lines that name them by id, then a run, an
// export or a look-up, with the outcome read from the return value and from globals such as
// g_dwqb_section and g_dwqb_values. The model and those globals outlive a single call, so what one
// step leaves stays visible to the next until a reset or clear. The key tests work on local
// DwqbModelKey objects instead. The memory tests install an allocation hook that refuses one
// buffer tag and take it out again before expecting success.
class DwqbModel : public DwqbTest {};

// Builders of faulty models, each with the code every run then returns.
struct ErrorCase {
  const char* what;
  void (*build)();
  int code;
};

// Order is the fault here: the line names nodes 1 and 2 before they exist. Adding both afterwards
// does not repair the model, so the run still answers DWQB_ERR_NO_NODE.
void LineBeforeNodes() {
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
}
void NullParameters() {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, nullptr);
}
void NanThickness() {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Plain_Line(1, 1, 2, std::numeric_limits<double>::quiet_NaN());
}
void NegativeThickness() {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Plain_Line(1, 1, 2, -1.0);
}
void BothEndsOnOneNode() {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  Dwqb_Add_Plain_Line(2, 2, 2, 1.0);
}
void NodesWithoutLines() {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
}
// The plates lie at z = 0 and z = 5 and share no node, so no path of lines joins them.
void TwoSeparatePlates() {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Node(3, 0, 5);
  Dwqb_Add_Node(4, 10, 5);
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  Dwqb_Add_Plain_Line(2, 3, 4, 1.0);
}

TEST_F(DwqbModel, FaultyModelsAnswerTheirCodeUntilCleared) {
  const ErrorCase cases[] = {
      {"line added before its nodes", LineBeforeNodes, DWQB_ERR_NO_NODE},
      {"null parameters: thickness 0", NullParameters, DWQB_ERR_THICKNESS},
      {"NaN thickness", NanThickness, DWQB_ERR_THICKNESS},
      {"negative thickness", NegativeThickness, DWQB_ERR_THICKNESS},
      {"both ends on one node", BothEndsOnOneNode, DWQB_ERR_ZERO_LENGTH},
      {"nodes without lines", NodesWithoutLines, DWQB_ERR_EMPTY},
      {"two separate plates in line mode", TwoSeparatePlates, DWQB_ERR_NOT_CONNECTED},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case from an empty model, even if an expectation failed in the case before.
    Dwqb_Reset();
    c.build();
    EXPECT_EQ(Dwqb_Calculate(), c.code);
    EXPECT_EQ(Dwqb_Calculate(), c.code);  // sticky
    EXPECT_EQ(g_dwqb_section.error, c.code);
    Dwqb_Clear_Model();
    EXPECT_EQ(g_dwqb_section.error, DWQB_OK);
    EXPECT_EQ(Dwqb_Calculate(), DWQB_ERR_EMPTY);  // cleared: nothing left
  }
}

TEST_F(DwqbModel, LineOnOneNodeCountsTwiceAndStoresEarlierLengths) {
  BothEndsOnOneNode();
  const DwqbNode* n2 = Dwqb_First_Node()->next;
  EXPECT_EQ(n2->line_count, 3);  // one end of line 1, both ends of line 2
  EXPECT_EQ(Dwqb_Calculate(), DWQB_ERR_ZERO_LENGTH);
  EXPECT_DOUBLE_EQ(Dwqb_Find_Line(1)->length, 10.0);
}

TEST_F(DwqbModel, ErrorRunStillRefreshesThePresetsAndTheBuildUpForgets) {
  LineBeforeNodes();
  // Both values are planted before a run that must fail. The 12.5 has to arrive in preset[8], and
  // the key's model type 3 has to give way to XSMODEL_NO_SECTION, so neither step may be skipped
  // on the error path.
  g_dwqb_values[8] = 12.5;
  g_xsmodel_current_key.fixed.model_type = 3;
  EXPECT_EQ(Dwqb_Calculate(), DWQB_ERR_NO_NODE);
  EXPECT_EQ(Dwqb_Run_State()->preset[8], 12.5);
  EXPECT_EQ(g_xsmodel_current_key.fixed.model_type, XSMODEL_NO_SECTION);
}

TEST_F(DwqbModel, EitherSwitchRunsTheOutlineModel) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  for (int mode = 0; mode < 2; ++mode) {
    SCOPED_TRACE(mode ? "g_dwqb_plastic_enabled" : "option bit 12");
    // Exactly one of the two switches is on in each pass: the option bit in pass 0, the global in
    // pass 1. The model is built once and run twice, so the first run must leave it usable.
    g_dwqb_section.options = mode ? 0 : DWQB_OPT_OUTLINE_MODEL;
    g_dwqb_plastic_enabled = mode;
    // If the run did not write the area afresh, 99 would show up in place of 10.
    g_dwqb_values[0] = 99.0;  // an earlier section's area
    EXPECT_EQ(Dwqb_Calculate(), DWQB_OK);
    // Hand: plate 10 x 1 with square ends, A = 10, I_y = 10 * 1^3 / 12.
    EXPECT_NEAR(V(0), 10.0, 1e-12);
    EXPECT_NEAR(V(9), 10.0 / 12.0, 1e-12);
    ASSERT_NE(Dwqb_Run_State()->root, nullptr);
    EXPECT_EQ(Dwqb_Run_State()->root->count, 1);
  }
}

TEST_F(DwqbModel, ResetKeepsArraysAndSwitches) {
  Dwqb_Add_Node(1, 0, 0);
  std::strcpy(g_dwqb_section.name, "IPE200");
  g_dwqb_section.options = DWQB_OPT_PRESET_TORSION;
  g_dwqb_section.node_id[0] = 77;
  g_dwqb_values[3] = 1.0;
  g_dwqb_plastic_enabled = 1;
  Dwqb_Reset();
  // A reset name is a single blank, not an empty string.
  EXPECT_STREQ(g_dwqb_section.name, " ");
  EXPECT_EQ(g_dwqb_section.section_type, -1);
  EXPECT_EQ(g_dwqb_section.options, 0);
  // Reset leaves old array entries in place, so the contents of node_id mean nothing beyond the
  // current node count.
  EXPECT_EQ(g_dwqb_section.node_id[0], 77);
  EXPECT_EQ(g_dwqb_plastic_enabled, 1);
  for (double v : g_dwqb_values) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Dwqb_First_Node(), nullptr);
}

TEST_F(DwqbModel, ExportCutsAtOneHundredNodes) {
  for (int i = 0; i < 101; ++i) Dwqb_Add_Node(i + 1, i, 0);
  for (int i = 0; i < 100; ++i) Dwqb_Add_Plain_Line(i + 1, i + 1, i + 2, 1.0);
  EXPECT_EQ(Dwqb_Export_Arrays(), 1);
  EXPECT_EQ(g_dwqb_section.node_count, 100);
  // Too many nodes end the export before any line is written, although all 100 lines exist. A
  // return of 1 means the arrays are incomplete.
  EXPECT_EQ(g_dwqb_section.line_count, 0);
  const DwqbNode* n = Dwqb_First_Node();
  // A hundred steps from the first node lead to the 101st, the one left out of the arrays. It
  // still carries its list index 100 as mark.
  for (int i = 0; i < 100; ++i) n = n->next;
  EXPECT_EQ(n->mark, 100);
}

TEST_F(DwqbModel, ExportOfASmallModel) {
  Dwqb_Add_Node(10, 1.5, 2.5);
  Dwqb_Add_Node(20, 3.5, 2.5);
  DwqbLineParams p = {};
  p.t_start = 1.0;
  p.t_end = 2.0;
  Dwqb_Add_Line(7, DWQB_LINE_PLATE, 20, 10, &p);
  EXPECT_EQ(Dwqb_Export_Arrays(), 0);
  EXPECT_EQ(g_dwqb_section.node_count, 2);
  EXPECT_EQ(g_dwqb_section.line_count, 1);
  EXPECT_EQ(g_dwqb_section.node_id[1], 20);
  EXPECT_EQ(g_dwqb_section.node_y[0], 1.5f);
  EXPECT_EQ(g_dwqb_section.line_id[0], 7);
  // Line ends are exported as positions in the node arrays, not as node ids. The line runs from
  // node 20 to node 10, which sit at positions 1 and 0.
  EXPECT_EQ(g_dwqb_section.line_start[0], 1);
  EXPECT_EQ(g_dwqb_section.line_end[0], 0);
  // One thickness is exported per line, the mean of both ends: (1 + 2) / 2 = 1.5.
  EXPECT_EQ(g_dwqb_section.line_t[0], 1.5f);
}

TEST_F(DwqbModel, ExportCutsAtOneHundredLines) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 1, 0);
  // All 101 lines join the same two nodes, so parallel duplicates are accepted and only the line
  // limit is reached.
  for (int i = 0; i < 101; ++i) Dwqb_Add_Plain_Line(i + 1, 1, 2, 1.0);
  EXPECT_EQ(Dwqb_Export_Arrays(), 1);
  EXPECT_EQ(g_dwqb_section.line_count, 100);
  EXPECT_EQ(g_dwqb_section.line_id[99], 100);
}

TEST_F(DwqbModel, FindLineCachesHitsOnly) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 1, 0);
  Dwqb_Add_Plain_Line(5, 1, 2, 1.0);
  Dwqb_Add_Plain_Line(6, 1, 2, 1.0);
  DwqbLine* six = Dwqb_Find_Line(6);
  ASSERT_NE(six, nullptr);
  EXPECT_EQ(Dwqb_Find_Line(42), nullptr);
  six->id = 5;  // the cache answers 5 with the record it holds for 6
  // No record carries id 6 any more, so a fresh search would return null. Only the remembered hit
  // can give this answer, which also shows that the miss for 42 did not displace it.
  EXPECT_EQ(Dwqb_Find_Line(6), six);
  EXPECT_EQ(Dwqb_Line_Outline_Segments(6), six->segments);
  EXPECT_EQ(Dwqb_Line_Outline_Segments(43), nullptr);
  double a, b;
  // An unknown line is reported by 0; a and b were never initialised, so they must not be read
  // here.
  EXPECT_EQ(Dwqb_Line_Warping_Ends(44, &a, &b), 0);
}

TEST_F(DwqbModel, NewLinesStartClean) {
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 3, 4);
  DwqbLineParams p = {2.0, 4.0, 0.0, 0.1, 0.2, 1, 2, 3, 4};
  Dwqb_Add_Line(9, DWQB_LINE_CONNECTING, 1, 2, &p);
  const DwqbLine* l = Dwqb_Find_Line(9);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->kind, DWQB_LINE_CONNECTING);
  EXPECT_EQ(l->t_mean, 3.0);
  EXPECT_EQ(l->corner_4, 4.0);
  EXPECT_EQ(l->end_angle_2, 0.2);
  EXPECT_EQ(l->element, nullptr);
  EXPECT_DOUBLE_EQ(l->geometry.length, 5.0);
  for (const DwqbOutlineSegment& s : l->segments) EXPECT_EQ(s.flags, DWQB_SEG_UNSET);
  // A reused record is reset as well.
  Dwqb_Clear_Model();
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 1, 0);
  Dwqb_Add_Plain_Line(3, 1, 2, 1.0);
  EXPECT_EQ(Dwqb_Find_Line(3)->kind, DWQB_LINE_PLATE);
  EXPECT_EQ(Dwqb_Find_Line(3)->corner_4, 0.0);
}

TEST(DwqbModelKey, CompareAndCopy) {
  DwqbModelKey a = {}, b = {};
  unsigned char da[4] = {1, 2, 3, 4}, db[4] = {9, 9, 9, 9};
  a.data = da;
  b.data = db;
  EXPECT_EQ(Dwqb_Key_Compare(&a, &b), 0);  // length 0: the data do not count
  EXPECT_EQ(Dwqb_Key_Compare(nullptr, nullptr), 0);
  EXPECT_EQ(Dwqb_Key_Compare(nullptr, &b), -1);
  EXPECT_EQ(Dwqb_Key_Compare(&a, nullptr), 1);
  a.length = b.length = 4;
  // With equal lengths the bytes decide: 1 is below 9 at the first position.
  EXPECT_LT(Dwqb_Key_Compare(&a, &b), 0);
  b.data = nullptr;
  EXPECT_EQ(Dwqb_Key_Compare(&a, &b), 1);  // null data ranks below
  b.fixed.model_type = 5;
  EXPECT_NE(Dwqb_Key_Compare(&a, &b), 0);

  DwqbModelKey c = {};
  EXPECT_EQ(Dwqb_Key_Copy(&c, &a), 1);
  EXPECT_EQ(Dwqb_Key_Compare(&c, &a), 0);
  // The copy owns a buffer of its own. That is why c is released with Dwqb_Key_Free, while a and b
  // point at local arrays and must not be.
  EXPECT_NE(c.data, a.data);
  EXPECT_GE(c.capacity, 4);
  EXPECT_EQ(Dwqb_Key_Copy(nullptr, &a), 0);
  EXPECT_EQ(Dwqb_Key_Copy(&c, nullptr), 0);
  Dwqb_Key_Free(&c);
  EXPECT_EQ(c.data, nullptr);
  Dwqb_Key_Free(nullptr);
}

// A nonzero answer makes the allocation fail; other tags pass.
int RefuseKeyGrowth(const char* tag, size_t) { return std::string(tag) == "dwqb key"; }

TEST(DwqbModelKey, FailedGrowthLeavesAnEmptyTarget) {
  unsigned char d[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  DwqbModelKey src = {};
  src.length = 8;
  src.data = d;
  DwqbModelKey dst = {};
  Mem_Set_Fail_Hook(RefuseKeyGrowth);
  EXPECT_EQ(Dwqb_Key_Copy(&dst, &src), 0);
  Mem_Set_Fail_Hook(nullptr);
  EXPECT_EQ(dst.length, 0);
  EXPECT_EQ(dst.data, nullptr);
  // The same target is used again after the failure, so a refused copy must leave it fit for
  // another attempt.
  EXPECT_EQ(Dwqb_Key_Copy(&dst, &src), 1);
  EXPECT_EQ(std::memcmp(dst.data, d, 8), 0);
  Dwqb_Key_Free(&dst);
}

// Memory running out: every grown buffer of the line model in turn.
class DwqbMemory : public DwqbTest {
 protected:
  // Static because the hook is a plain function pointer without user data, so Refuse can only
  // reach the tag this way.
  static std::string refused;
  static int Refuse(const char* tag, size_t) { return refused == tag; }
  void TearDown() override {
    refused.clear();
    DwqbTest::TearDown();
  }
};
std::string DwqbMemory::refused;

TEST_F(DwqbMemory, EachWorkBufferEndsTheRunIncompleteThenTheModelSucceeds) {
  const char* buffers[] = {"dwqb node tree", "dwqb tree links", "dwqb cell link",
                           "dwqb cell table", "dwqb cell matrix", "dwqb cell twist"};
  for (const char* tag : buffers) {
    SCOPED_TRACE(tag);
    // A buffer kept from the previous pass could already be large enough and would never ask the
    // allocator, so the refusal would not take effect.
    Dwqb_Free_Work_Buffers();
    Dwqb_Reset();
    BuildLadder(2, 10.0, 1.0);  // two cells
    g_dwqb_values[0] = 123.0;
    // Set only after the model is built, so the refusal strikes during the run and not while nodes
    // and lines are added.
    refused = tag;
    Mem_Set_Fail_Hook(Refuse);
    EXPECT_EQ(Dwqb_Calculate(), DWQB_ERR_INCOMPLETE);
    // The failed run must wipe the planted 123 too, leaving no stale result to be taken for a new
    // one.
    for (double v : g_dwqb_values) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(g_dwqb_section.cell_count, 0);
    Mem_Set_Fail_Hook(nullptr);
    EXPECT_EQ(g_dwqb_section.error, DWQB_OK);  // not pending: the same model goes through
    ASSERT_EQ(Dwqb_Calculate(), DWQB_OK);
    // Two 10 x 10 cells, t 1 (hand, Bredt for two cells: M = [[40, -10], [-10, 40]],
    // a = [200, 200], X = 200/30): I_T = 7 * 10/3 + 2 * 200 * 200/30 = 2690.
    EXPECT_NEAR(g_dwqb_values[8], 2690.0, 1e-9);
  }
}

TEST_F(DwqbMemory, FailedRecordsKeepTheModelAndStayPending) {
  Dwqb_Free_Work_Buffers();
  Dwqb_Reset();
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 10, 0);
  refused = "dwqb line";
  Mem_Set_Fail_Hook(Refuse);
  Dwqb_Add_Plain_Line(1, 1, 2, 1.0);
  Mem_Set_Fail_Hook(nullptr);
  EXPECT_EQ(Dwqb_Line_Count(), 0);
  // The refused line must not be counted at its nodes either, or they would claim a line that is
  // not in the list.
  EXPECT_EQ(Dwqb_First_Node()->line_count, 0);
  Dwqb_Add_Plain_Line(2, 1, 2, 1.0);  // later lines do not make the model whole
  EXPECT_EQ(Dwqb_Calculate(), DWQB_ERR_INCOMPLETE);
  EXPECT_EQ(Dwqb_Calculate(), DWQB_ERR_INCOMPLETE);
  Dwqb_Clear_Model();
  EXPECT_EQ(g_dwqb_section.error, DWQB_OK);

  Dwqb_Free_Work_Buffers();  // empty pools: a new node needs the allocator
  refused = "dwqb node";
  Mem_Set_Fail_Hook(Refuse);
  Dwqb_Add_Node(3, 0, 0);
  Mem_Set_Fail_Hook(nullptr);
  EXPECT_EQ(Dwqb_Node_Count(), 0);
  // Unlike a buffer refused during a run, a refused record sets the error at once, before any
  // calculation, because the model now lacks a part.
  EXPECT_EQ(g_dwqb_section.error, DWQB_ERR_INCOMPLETE);
}

TEST_F(DwqbMemory, CellBufferGrowsByTenAndKeepsItsCellsWhenItCannot) {
  Dwqb_Free_Work_Buffers();
  DwqbCellList* list = Dwqb_Cell_List();
  DwqbLine lines[23] = {};
  for (int i = 0; i < 11; ++i) ASSERT_EQ(Dwqb_Register_Cell(&lines[i], i), 1);
  // Growth asks for the cells needed plus ten: 1 + 10 = 11 for the first cell, then 12 + 10 = 22
  // when the twelfth no longer fits.
  EXPECT_EQ(list->capacity, 11);
  ASSERT_EQ(Dwqb_Register_Cell(&lines[11], 11), 1);
  EXPECT_EQ(list->capacity, 22);
  EXPECT_EQ(list->count, 12);
  // The matrix and the vectors follow the cells, laid out for the count.
  EXPECT_EQ(reinterpret_cast<char*>(list->matrix), reinterpret_cast<char*>(list->cells + 12));
  // Twelve cells need a 12 x 12 matrix, hence 144 values before the first vector. The positions
  // depend on the count, so pointers taken earlier are stale once another cell is registered.
  EXPECT_EQ(list->rhs1, list->matrix + 144);
  EXPECT_EQ(list->rhs3, list->rhs2 + 12);
  for (int i = 12; i < 22; ++i) ASSERT_EQ(Dwqb_Register_Cell(&lines[i], i), 1);
  refused = "dwqb cells";
  Mem_Set_Fail_Hook(Refuse);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Dwqb_Register_Cell(&lines[22], 22), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "REALLOC_DWQB_CELLS_BUFFER: ncells = 23, Speicherfehler !!!\n");
  Mem_Set_Fail_Hook(nullptr);
  EXPECT_EQ(list->count, 22);
  EXPECT_EQ(list->capacity, 22);
  EXPECT_EQ(list->cells[21].cell_line, &lines[21]);
  // The cells hold addresses of the local lines, so the list is emptied before those go out of
  // scope.
  Dwqb_Free_Cell_List();
}

}  // namespace
