// The load tables: which row value each field shows and where, the geometry
// and bitmaps of every configuration, the unit conversion, the cache across
// redraws and the store step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "loads_fixture.h"

namespace {

using namespace loadstest;

// The two origins are non-zero and differ, so a position that ignores or swaps them fails the
// comparison.
constexpr int kX = 10, kY = 100;

// One expected node-load table. A row value index counts through four triples of N, M and V, so 7
// is the moment of the third triple. The second line is empty for tables whose rows have a single
// line.
struct Layout {
  const char* name;
  LoadTableConfig config;
  std::vector<int> line1, line2;  // row value indices, -1 the name
  int width, row_height;
  const char* header;   // of the node-load table
  const char* picture;
  // Left, top, right and bottom of the system picture, as offsets from the table's origin.
  int rect[4];
};

// The configurations differ in which triples they show. One side right takes values 0 to 2 for the
// beam, one side left 3 to 5, and both sides need two lines per row, hence a row height of 44 and
// not 22. Frame corner 1 leaves out value 3, so its indices jump from 2 to 4.
const Layout kLayouts[] = {
    {"one side right", {0, 0, 0, 0, 0, 0}, {0, 1, 2, 6, 7, 8, 9, 10, 11, -1}, {}, 1130, 22,
     "EC3_knotenlasten0.bmp", "EC3_knotenlasten0_pic.bmp", {570, 260, 940, 630}},
    {"one side left", {1, 0, 0, 0, 0, 0}, {3, 4, 5, 6, 7, 8, 9, 10, 11, -1}, {}, 1130, 22,
     "EC3_knotenlasten1.bmp", "EC3_knotenlasten1_pic.bmp", {570, 260, 940, 630}},
    {"both sides", {2, 0, 0, 0, 0, 0}, {0, 1, 2, 6, 7, 8, -1}, {3, 4, 5, 9, 10, 11}, 875, 44,
     "EC3_knotenlasten2.bmp", "EC3_knotenlasten2_pic.bmp", {570, 260, 940, 630}},
    {"beam splice", {0, 0, 1, 0, 0, 0}, {0, 1, 2, -1}, {}, 630, 22, "EC3_knotenlasten_stoss.bmp",
     "EC3_knotenlasten_stoss_pic.bmp", {570, 260, 940, 630}},
    {"frame corner 1", {0, 1, 0, 0, 0, 0}, {0, 1, 2, 4, 5, -1}, {}, 785, 22, "EC3_knotenlasten_ecke2.bmp",
     "EC3_knotenlasten_ecke2_pic.bmp", {570, 260, 940, 630}},
    {"frame corner 3", {0, 3, 0, 0, 0, 0}, {0, 1, 2, -1}, {}, 785, 22, "EC3_knotenlasten_diag.bmp",
     "EC3_knotenlasten_diag_pic.bmp", {600, 360, 910, 580}},
    {"T-joint equilibrium", {0, 0, 0, 1, 0, 0}, {0, 1, 2, 3, 4, 5, -1}, {}, 875, 22, "EC3_knotenlasten4.bmp",
     "EC3_knotenlasten4_pic.bmp", {570, 260, 940, 630}},
    {"T-joint equilibrium left", {1, 0, 0, 1, 0, 0}, {3, 4, 5, -1}, {}, 875, 22, "EC3_knotenlasten4.bmp",
     "EC3_knotenlasten4_pic.bmp", {570, 260, 940, 630}},
    {"T-joint variant", {0, 0, 0, 0, 1, 0}, {0, 1, 2, 6, 7, 8, -1}, {3, 4, 5}, 875, 44, "EC3_knotenlasten3.bmp",
     "EC3_knotenlasten3_pic.bmp", {570, 260, 940, 630}},
};

// The middle value of each triple is a moment, stored in Nmm and shown in kNm; the other two are
// forces, stored in N and shown in kN.
double Factor(int i) { return i % 3 == 1 ? 1e6 : 1e3; }

class LoadTableTest : public LoadsTest {
 protected:
  // One combination whose row value i reads 101 + i in the node-load table.
  void Node_Table(const LoadTableConfig& c) {
    // Each value gets its own number, so a field bound to the wrong value cannot go unnoticed:
    // value 4 is stored as 105e6 and reads 105. The assertion ends only this helper, not the
    // calling test.
    Fill_Set(1, LOADS_AT_AXES_INTERSECTION);
    for (int i = 0; i < LOAD_VALUE_COUNT; ++i) set.at_axes_intersection[0].values[i] = (101 + i) * Factor(i);
    int y = kY;
    View_Clear(view);
    Loads_Build_Node_Table(&set, c, view, kX, &y);
    ASSERT_GE(Loads_Show_Node_Table(), 0);
  }
  std::vector<ViewNode*> Pictures() const { return Nodes(VIEW_PICTURE); }
};

TEST_F(LoadTableTest, EachConfigurationShowsItsValuesInTheOrderAndPlacesOfTheRowRule) {
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.name);
    // Closed without a store, so that no configuration starts from the table of the one before.
    Loads_Close_Tables();
    Node_Table(l.config);
    LoadTableGeometry g = Loads_Table_Geometry(l.config, kY);
    LoadTableRow* row = static_cast<LoadTableRow*>(Table_First_Row(Loads_Active_Table()));
    // The fields as nodes: which value, at which place.
    std::vector<std::pair<int, int>> expected;  // value, line
    for (int v : l.line1) expected.push_back({v, 0});
    for (int v : l.line2) expected.push_back({v, 1});
    std::vector<ViewNode*> fields;
    // Walks the node list itself because number and text fields have to be seen in their common
    // order; Nodes gives only one kind at a time.
    for (ViewNode* n = g_view_areas[view].first; n; n = n->next)
      if (n->kind == VIEW_NUMBER_FIELD || n->kind == VIEW_TEXT_FIELD) fields.push_back(n);
    ASSERT_EQ(fields.size(), expected.size());
    // One column counter for each line, as the second line starts again at the left.
    int column[2] = {0, 0};
    for (size_t k = 0; k < fields.size(); ++k) {
      auto [value, line] = expected[k];
      ViewNode* n = fields[k];
      if (value < 0)
        EXPECT_EQ(n->text, row->name) << k;
      else
        EXPECT_EQ(n->number, &row->v[value]) << k;
      // The third field of a line, column 2, stands at 10 + 5 + 47 + 164 = 226. Fields of the
      // second line lie 21 below those of the first.
      EXPECT_EQ(n->x0, kX + 5 + 47 + 82 * column[line]++) << k;
      EXPECT_EQ(n->y0, g.first_row_y + (line ? 31 : 10)) << k;
    }
    // The same order read back from what was drawn.
    Paint();
    // The map sorts by y and then x, which gives the reading order however the fields were drawn.
    std::map<std::pair<int, int>, int> drawn;  // (y, x) -> value
    for (const PlatformDrawCall& c : Calls("pxText")) {
      double v = std::atof(c.text.c_str());
      // Picks the row values out of all drawn text: only whole numbers from 101 to 112 count. A
      // heading turns into 0 through atof and drops out.
      if (v >= 100.5 && v < 113 && std::fabs(v - std::round(v)) < 1e-9) drawn[{c.args[1], c.args[0]}] = int(v) - 101;
    }
    std::vector<int> order;
    for (auto& [at, value] : drawn) order.push_back(value);
    // The name is not a number and never enters the map, so it is left out of the expected order
    // too.
    std::vector<int> numbers;
    for (auto [value, line] : expected)
      if (value >= 0) numbers.push_back(value);
    EXPECT_EQ(order, numbers);
    // Geometry, header and system picture.
    EXPECT_EQ(g.width, l.width);
    EXPECT_EQ(g.row_height, l.row_height);
    // Tables with two lines per row have the taller header: their rows start at 188, those of the
    // others at 170.
    EXPECT_EQ(g.first_row_y, kY + (l.row_height == 44 ? 88 : 70));
    EXPECT_EQ(g_table_editors[Loads_Active_Table()].x1, kX + l.width + 10);
    std::vector<ViewNode*> p = Pictures();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_STREQ(p[0]->text, l.header);
    // The header bitmap covers the full table width and ends 5 above the first row.
    EXPECT_EQ(std::vector<int>({p[0]->x0, p[0]->y0, p[0]->x1, p[0]->y1}),
              std::vector<int>({kX, kY, kX + l.width, g.first_row_y - 5}));
    EXPECT_STREQ(p[1]->text, l.picture);
    EXPECT_EQ(std::vector<int>({p[1]->x0, p[1]->y0, p[1]->x1, p[1]->y1}),
              std::vector<int>({kX + l.rect[0], kY + l.rect[1], kX + l.rect[2], kY + l.rect[3]}));
  }
}

TEST_F(LoadTableTest, TheBitmapNamesFollowTheTableKindAndRepresentation) {
  // Table kind and configuration choose the names together. Splice kind 3 has bitmaps of its own
  // only in the node table, while the connection table shows the ordinary splice. With a frame
  // corner the connection tables have a wider picture that starts at 510, the node table one that
  // starts at 570.
  struct Case {
    int kind;
    LoadTableConfig c;
    const char* header;
    const char* picture;
    int rect[4];
  } cases[] = {
      {LOADS_TABLE_CONNECTION, {0, 0, 0, 0, 0, 0}, "EC3_anschlusslasten0.bmp", "EC3_anschlusslasten0_pic.bmp", {570, 260, 940, 630}},
      {LOADS_TABLE_CONNECTION_4, {0, 0, 0, 0, 0, 0}, "EC3_anschlusslasten0.bmp", "EC3_anschlusslasten0_1_pic.bmp", {570, 260, 940, 630}},
      {LOADS_TABLE_PLANE, {2, 0, 0, 0, 0, 0}, "EC3_lasten2.bmp", "EC3_lasten2_pic.bmp", {570, 260, 940, 630}},
      {LOADS_TABLE_CONNECTION, {1, 1, 0, 0, 0, 0}, "EC3_anschlusslasten_ecke2.bmp", "EC3_anschlusslasten_ecke2_2_pic.bmp", {510, 260, 940, 630}},
      {LOADS_TABLE_CONNECTION_4, {1, 2, 0, 0, 0, 0}, "EC3_anschlusslasten_ecke2.bmp", "EC3_anschlusslasten_ecke2_3_pic.bmp", {510, 260, 940, 630}},
      {LOADS_TABLE_NODE, {1, 1, 0, 0, 0, 0}, "EC3_knotenlasten_ecke2.bmp", "EC3_knotenlasten_ecke2_2_pic.bmp", {570, 260, 940, 630}},
      {LOADS_TABLE_CONNECTION_4, {0, 3, 0, 0, 0, 0}, "EC3_anschlusslasten_diag.bmp", "EC3_anschlusslasten_diag_1_pic.bmp", {600, 360, 910, 580}},
      {LOADS_TABLE_PLANE, {1, 3, 0, 0, 0, 0}, "EC3_lasten_diag.bmp", "EC3_lasten_diag_2_pic.bmp", {600, 360, 910, 580}},
      {LOADS_TABLE_NODE, {0, 0, 3, 0, 0, 0}, "EC3_knotenlasten_stoss2.bmp", "EC3_knotenlasten_stoss2_pic.bmp", {650, 460, 930, 630}},
      {LOADS_TABLE_CONNECTION, {0, 0, 3, 0, 0, 0}, "EC3_anschlusslasten_stoss.bmp", "EC3_anschlusslasten_stoss_pic.bmp", {570, 260, 940, 630}},
      {LOADS_TABLE_CONNECTION_4, {0, 0, 1, 0, 0, 0}, "EC3_anschlusslasten_stoss.bmp", "EC3_anschlusslasten_stoss_1_pic.bmp", {570, 260, 940, 630}},
      {LOADS_TABLE_CONNECTION_4, {0, 0, 0, 0, 2, 0}, "EC3_anschlusslasten3.bmp", "EC3_anschlusslasten3_1_pic.bmp", {570, 260, 940, 630}},
  };
  for (const Case& c : cases) {
    // A lookup from kind and configuration alone, so no table has to be built.
    LoadTablePictures p = Loads_Table_Pictures(c.kind, c.c);
    EXPECT_STREQ(p.header, c.header);
    EXPECT_STREQ(p.picture, c.picture);
    // Copied into vectors because comparing the arrays directly would compare their addresses.
    EXPECT_EQ(std::vector<int>(p.rect, p.rect + 4), std::vector<int>(c.rect, c.rect + 4)) << c.picture;
  }
}

TEST_F(LoadTableTest, RowsAndEntriesConvertKilonewtonsAndMetres) {
  // The pairs name only the values that matter; all others must come out as zero. The connection
  // flag changes the order in the last triple: the row holds V, N, M there while the entry holds
  // N, M, V, so 7 at row index 10 becomes 7000 at entry index 9.
  struct Case {
    const char* name;
    LoadTableConfig c;
    int connection;
    std::vector<std::pair<int, double>> row;    // row value, kN or kNm
    std::vector<std::pair<int, double>> entry;  // entry value, N or Nmm
  } cases[] = {
      {"units", {0, 0, 0, 0, 0, 0}, 0, {{0, 12.5}, {1, 3.2}, {2, 1.0}}, {{0, 12500.0}, {1, 3200000.0}, {2, 1000.0}}},
      // Shown N, M, V, held V, N, M, stored N, M, V.
      {"connection triple 4", {0, 0, 0, 0, 0, 0}, 1, {{10, 7.0}, {11, 8.0}, {9, 9.0}}, {{9, 7000.0}, {10, 8e6}, {11, 9000.0}}},
      {"node triple 4", {0, 0, 0, 0, 0, 0}, 0, {{9, 7.0}, {10, 8.0}, {11, 9.0}}, {{9, 7000.0}, {10, 8e6}, {11, 9000.0}}},
      // A left-sided frame corner shows the left beam first.
      {"left frame corner", {1, 1, 0, 0, 0, 0}, 0, {{0, 1.0}, {1, 2.0}, {2, 3.0}, {4, 5.0}}, {{3, 1000.0}, {4, 2e6}, {5, 3000.0}, {1, 5e6}}},
      {"right frame corner", {0, 1, 0, 0, 0, 0}, 0, {{0, 1.0}, {4, 5.0}}, {{0, 1000.0}, {4, 5e6}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    LoadTableRow row;
    // Fills in zeros and the configuration. The way to the entry has no configuration argument and
    // can only take it from the row, which is how the left frame corner gets its two beam triples
    // exchanged: row value 0 goes to entry value 3, row value 4 to entry value 1.
    Loads_Blank_Row(k.c, &row);
    for (auto [i, v] : k.row) row.v[i] = v;
    LoadCaseEntry e;
    Loads_Row_To_Entry(&row, k.connection, &e);
    // Starts at zero, so the loop below also catches a value written to a place where none
    // belongs.
    double expected[LOAD_VALUE_COUNT] = {};
    for (auto [i, v] : k.entry) expected[i] = v;
    for (int i = 0; i < LOAD_VALUE_COUNT; ++i) EXPECT_DOUBLE_EQ(e.values[i], expected[i]) << i;
    LoadTableRow back;
    // The way back has to restore the row exactly, so that repeated storing and rebuilding does
    // not move values about.
    Loads_Entry_To_Row(&e, k.c, k.connection, &back);
    for (int i = 0; i < LOAD_VALUE_COUNT; ++i) EXPECT_DOUBLE_EQ(back.v[i], row.v[i]) << i;
    EXPECT_EQ(back.config, k.c);
  }
}

// In a connection table the row keeps the last triple as V, N, M, but its fields are placed so
// that the user reads N, M, V. Code that goes through the row by index has to allow for this: the
// shear force of 9 kN is in v[9], although its field comes last.
TEST_F(LoadTableTest, TheConnectionTableShowsTripleFourAsNMV) {
  Fill_Set(1, LOADS_AT_CUT_SYSTEM_AXES);
  LoadCaseEntry& e = set.at_cut_system_axes[0];
  e.values[9] = 7000, e.values[10] = 8e6, e.values[11] = 9000;
  int y = kY;
  Loads_Build_Connection_Table(&set, LoadTableConfig{}, 0, view, kX, &y);
  ASSERT_GE(Loads_Show_Connection_Table(0), 0);
  std::vector<double> shown;
  for (ViewNode* n : Nodes(VIEW_NUMBER_FIELD)) shown.push_back(*n->number);
  EXPECT_EQ(shown, (std::vector<double>{0, 0, 0, 0, 0, 0, 7, 8, 9}));
  EXPECT_DOUBLE_EQ(Rows()[0].v[9], 9.0);  // held V, N, M
}

// The page is rebuilt on every redraw, so a build with an unchanged configuration must keep the
// open table and the values typed into it. Only the position may change.
TEST_F(LoadTableTest, ARedrawWithTheSameConfigurationKeepsUnsavedRows) {
  Fill_Set(2, LOADS_AT_AXES_INTERSECTION);
  LoadTableConfig c{};
  for (int pass = 0; pass < 3; ++pass) {
    int y = kY + 10 * pass;  // the page may have moved
    View_Clear(view);
    Loads_Build_Node_Table(&set, c, view, kX, &y);
    int t = Loads_Show_Node_Table();
    ASSERT_GE(t, 0);
    // Written straight into the row, as an edit would do. The passes after it must find the 55
    // although the set still holds 0.
    if (pass == 0) static_cast<LoadTableRow*>(Table_First_Row(t))->v[1] = 55.0;
    EXPECT_DOUBLE_EQ(Rows()[0].v[1], 55.0);
    // The rows move with the page: they start 70 below the y of this pass.
    EXPECT_EQ(g_table_editors[t].y0, y + 70);
  }
  EXPECT_DOUBLE_EQ(set.at_axes_intersection[0].values[1], 0.0);  // not yet stored
}

// A new configuration needs other columns, so the old table cannot stay open. Its rows go into the
// set first, otherwise the edits made since the last store would be lost, and the new table is
// then filled from the set.
TEST_F(LoadTableTest, AnotherConfigurationStoresTheRowsFirstAndRebuildsTheColumns) {
  struct Case {
    LoadTableConfig from, to;
  } cases[] = {{{0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}}, {{0, 1, 0, 0, 0, 0}, {0, 3, 0, 0, 0, 0}}};
  for (const Case& k : cases) {
    Loads_Close_Tables();
    Fill_Set(1, LOADS_AT_AXES_INTERSECTION);
    int y = kY;
    View_Clear(view);
    Loads_Build_Node_Table(&set, k.from, view, kX, &y);
    // The edit exists only in the row. The second build has to carry it over into the set.
    static_cast<LoadTableRow*>(Table_First_Row(Loads_Show_Node_Table()))->v[0] = 42.0;
    View_Clear(view);
    Loads_Build_Node_Table(&set, k.to, view, kX, &y);
    Loads_Show_Node_Table();
    // 42 kN become 42000 N. The array of another representation holds it too, because a store
    // writes all of them.
    EXPECT_DOUBLE_EQ(set.at_axes_intersection[0].values[0], 42000.0);
    EXPECT_DOUBLE_EQ(set.at_cut_system_axes[0].values[0], 42000.0);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].config, k.to);
    EXPECT_DOUBLE_EQ(Rows()[0].v[0], 42.0);
    // The layout counts the name as a slot, so it equals number and text fields together: from 10
    // to 13 in the first case, from 6 to 4 in the second.
    LoadFieldSlot slots[14];
    EXPECT_EQ(Nodes(VIEW_NUMBER_FIELD).size() + Nodes(VIEW_TEXT_FIELD).size(),
              size_t(Loads_Row_Layout(k.to, 0, slots)));
  }
}

// The load set never becomes empty through a store; a table without rows leaves a single
// combination with zeros and a blank name. The store also closes the table, after which both the
// active table and its entry in g_load_tables read -1.
TEST_F(LoadTableTest, StoringZeroRowsLeavesOneBlankCombination) {
  Fill_Set(3, LOADS_AT_CUT_NORMAL);
  // A non-zero value from before, so that blanking can be told from leaving the array alone.
  set.at_cut_normal[0].values[0] = 5;
  int y = kY;
  Loads_Build_Plane_Table(&set, LoadTableConfig{}, view, kX, &y);
  Table_Clear_Rows(Loads_Show_Plane_Table());
  Loads_Store_Table(&set);
  EXPECT_EQ(set.count, 1);
  EXPECT_EQ(Loads_Active_Table(), -1);
  EXPECT_EQ(g_load_tables[LOADS_TABLE_PLANE], -1);
  for (int k = 0; k < 3; ++k) {
    const LoadCaseEntry& e = Load_Set_Array(&set, k)[0];
    // Holds for an empty name as well as for one made of spaces.
    EXPECT_EQ(std::string(e.name).find_first_not_of(' '), std::string::npos) << k;
    for (double v : e.values) EXPECT_EQ(v, 0.0) << k;
  }
}

// Storing has to bring all three arrays to the same state whichever table was open, so that
// changing the representation finds the same combinations. The appended row tests this for the
// count, the name and the values.
TEST_F(LoadTableTest, AfterAStoreAllThreeArraysHoldTheSameCombinations) {
  for (int kind : {LOADS_TABLE_CONNECTION, LOADS_TABLE_NODE, LOADS_TABLE_PLANE}) {
    Loads_Close_Tables();
    Fill_Set(2, LOADS_AT_AXES_INTERSECTION);
    int y = kY;
    View_Clear(view);
    if (kind == LOADS_TABLE_CONNECTION) Loads_Build_Connection_Table(&set, LoadTableConfig{}, 0, view, kX, &y);
    if (kind == LOADS_TABLE_NODE) Loads_Build_Node_Table(&set, LoadTableConfig{}, view, kX, &y);
    if (kind == LOADS_TABLE_PLANE) Loads_Build_Plane_Table(&set, LoadTableConfig{}, view, kX, &y);
    int t = kind == LOADS_TABLE_CONNECTION ? Loads_Show_Connection_Table(0)
            : kind == LOADS_TABLE_NODE     ? Loads_Show_Node_Table()
                                           : Loads_Show_Plane_Table();
    // The row is blanked first, so only the name and the moment are set: 2.5 kNm arrives as 2.5e6
    // Nmm.
    LoadTableRow extra;
    Loads_Blank_Row(LoadTableConfig{}, &extra);
    Loads_Set_Row_Name(&extra, "neu");
    extra.v[1] = 2.5;
    Table_Append_Row(t, &extra);
    Loads_Store_Table(&set);
    ASSERT_EQ(set.count, 3);
    for (int a = 0; a < 3; ++a) {
      const LoadCaseEntry* e = Load_Set_Array(&set, a);
      // Compares just the leading characters, so padding behind the name does not matter.
      EXPECT_EQ(std::string(e[0].name, 4), "LK 1");
      EXPECT_EQ(std::string(e[2].name, 3), "neu");
      EXPECT_DOUBLE_EQ(e[2].values[1], 2.5e6);
    }
  }
}

TEST_F(LoadTableTest, TheAppendButtonGoesAtTenThousandRows) {
  // One row below the limit and exactly at it: the button must still be there with the first count
  // and gone with the second.
  for (int rows : {LOAD_TABLE_MAX_ROWS - 1, LOAD_TABLE_MAX_ROWS}) {
    Loads_Close_Tables();
    Fill_Set(rows, LOADS_AT_AXES_INTERSECTION);
    int y = kY;
    View_Clear(view);
    Loads_Build_Node_Table(&set, LoadTableConfig{}, view, kX, &y);
    Loads_Show_Node_Table();
    int append_boxes = 0;
    // The append button is known by the height of its box, 22 - 5 = 17. Each match adds 1 to the
    // count.
    for (ViewNode* n : Nodes(VIEW_BOX)) append_boxes += n->y1 - n->y0 == 22 - 5;
    EXPECT_EQ(append_boxes, rows < LOAD_TABLE_MAX_ROWS ? 1 : 0) << rows;
  }
}

// The limit of 1e9 applies to the absolute value and is itself allowed. A refused entry leaves the
// row as it was and is reported in the log.
TEST_F(LoadTableTest, ATypedValueTooLargeForThePositionFileKeepsTheOldOne) {
  Fill_Set(1, LOADS_AT_AXES_INTERSECTION);
  set.at_axes_intersection[0].values[1] = 7e6;
  int y = kY;
  Loads_Build_Node_Table(&set, LoadTableConfig{}, view, kX, &y);
  LoadTableRow* row = static_cast<LoadTableRow*>(Table_First_Row(Loads_Show_Node_Table()));
  View_Update(view);
  ViewNode* m = nullptr;
  for (ViewNode* n : Nodes(VIEW_NUMBER_FIELD))
    if (n->number == &row->v[1]) m = n;
  ASSERT_NE(m, nullptr);
  // The cases share one row, so their order matters: both refusals must still find the 7 from the
  // set (7e6 Nmm), and only then do accepted values replace it.
  struct Case {
    double typed, kept;
    bool told;
  } cases[] = {{1e12, 7, true}, {-2e9, 7, true}, {1e9, 1e9, false}, {-4.5, -4.5, false}};
  for (const Case& k : cases) {
    // Cleared for each entry, otherwise the message of an earlier refusal would count for an
    // accepted value.
    Platform_Log_Clear();
    Platform_Queue_Click(ox + m->x0 + 5, oy + m->y0 - 3);
    Platform_Queue_Edit_Value(k.typed, 0);
    EXPECT_EQ(Loads_Table_Event(), -1) << k.typed;
    EXPECT_DOUBLE_EQ(row->v[1], k.kept) << k.typed;
    // The field's own check refuses what the table's would (the same 1e9).
    EXPECT_EQ(Log_Has("Der Wert ist betragsmäßig größer als 1e9 kN bzw. kNm.") ||
                  Log_Has("Außerhalb des zulässigen Bereichs: "),
              k.told)
        << k.typed;
  }
}

// Anything positive is stored as 1 and a negative value as 0, so code reading the flag meets no
// other numbers. The function returns what it stored.
TEST_F(LoadTableTest, TheUpperCutFlagIsZeroOrOne) {
  EXPECT_EQ(Loads_Set_Upper_Cut_Flag(5), 1);
  EXPECT_EQ(g_load_upper_cut, 1);
  EXPECT_EQ(Loads_Set_Upper_Cut_Flag(-1), 0);
  EXPECT_EQ(g_load_upper_cut, 0);
  EXPECT_EQ(Loads_Table_Event(), 0);  // no table active
}

}  // namespace
