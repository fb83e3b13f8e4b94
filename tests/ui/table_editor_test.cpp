// The table editor in a view: its row buttons, the column menu's sorting,
// the fill dialog and the Up key's repetition, through the queue.

#include "ui/table_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view_fixture.h"

namespace {

using namespace viewtest;

struct Row {
  double value;
  double other;
};

int g_active = 1;

int Cells(int, int view, int x0, int y, void* row) {
  View_Add_Float_Field(view, x0 + 60, y + 14, &static_cast<Row*>(row)->value, "%8.2f", RFONT_NORMAL, 0, &g_active);
  return 0;
}

class TableTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Define_Sheet();
    view = View_Create_Area(100, 100, 600, 500, 0, 1);
    Activate_Prop_Sheet();
    View_Get_Screen_Origin(view, &ox, &oy);
    table = Table_Create(view, 40, 10, 400, 20, sizeof(Row), Cells);
    ASSERT_GE(table, 0);
    Table_Add_Column(table, 100, 20, 1, TABLE_SORTABLE | TABLE_FILLABLE, "%8.2f", 0);
  }
  void TearDown() override {
    Table_Free(table);
    ViewTest::TearDown();
  }
  void Rows(const std::vector<double>& values) {
    for (double v : values) {
      Row r{v, 0};
      Table_Append_Row(table, &r);
    }
  }
  std::vector<double> Values() {
    std::vector<double> out;
    for (void* r = Table_First_Row(table); r; r = Table_Next_Row(table)) out.push_back(static_cast<Row*>(r)->value);
    return out;
  }
  void Redraw() {
    View_Clear(view);
    Table_Draw(table);
    View_Update(view);
  }
  int Click(int x, int y) {
    Redraw();
    Platform_Queue_Click(ox + x, oy + y);
    return Table_Handle_Event(table);
  }
  int Tree_Images(int colour) {
    int n = 0;
    for (const PlatformDrawCall& c : Calls("Draw_TreeViewImage")) n += c.args[2] == colour;
    return n;
  }
  // The table drawn and a click on it queued first, before the answers.
  void Queue_Click(int x, int y) {
    Redraw();
    Platform_Queue_Click(ox + x, oy + y);
  }
  // A click on the column's button, "Spalte belegen", and in the dialog
  // "Zeilenausschnitt" and a click on the first row's field.
  void Queue_Fill_Dialog_Rows() {
    Queue_Click(100, 20);
    Platform_Queue_Menu_Pick("Spalte belegen");
    int x0 = NPIXEL_X / 2 - 163, y0 = NPIXEL_Y / 2 - 119;
    Platform_Queue_Code(10);
    Platform_Queue_Click(x0 + 130, y0 + 75);
    Platform_Queue_Code(10);
    Platform_Queue_Click(x0 + 100, y0 + 100);
  }
  int view = -1, table = -1;
  int ox = 0, oy = 0;
};

TEST_F(TableTest, TheColumnMenuSortsBothWays) {
  Rows({3, 1, 2});
  Platform_Queue_Menu_Pick("Spalte sortieren/aufsteigend");
  EXPECT_EQ(Click(100, 20), 1);
  EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3}));
  Platform_Queue_Menu_Pick("Spalte sortieren/absteigend");
  EXPECT_EQ(Click(100, 20), 1);
  EXPECT_EQ(Values(), (std::vector<double>{3, 2, 1}));
}

TEST_F(TableTest, FillingRowsTwoToFourLeavesTheOthers) {
  Rows({0, 0, 0, 0, 0, 0});
  Table_Fill_Column(table, g_table_editors[table].first_column, 2, 4, 10, 5);
  EXPECT_EQ(Values(), (std::vector<double>{0, 10, 15, 20, 0, 0}));
  Table_Fill_Column(table, g_table_editors[table].first_column, 0, 0, 1, 1);
  EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST_F(TableTest, TheFillDialogTakesItsFieldsAndKeepsTheRowsInOrder) {
  Rows({0, 0, 0, 0, 0, 0});
  Queue_Fill_Dialog_Rows();  // then the chain over its four fields
  Platform_Queue_Edit_Value(2, 1);
  Platform_Queue_Edit_Value(4, 1);
  Platform_Queue_Edit_Value(10, 1);
  Platform_Queue_Edit_Value(5, 0);
  Platform_Queue_Code(1);
  EXPECT_EQ(Table_Handle_Event(table), 1);
  EXPECT_EQ(Values(), (std::vector<double>{0, 10, 15, 20, 0, 0}));
}

TEST_F(TableTest, AFirstRowAboveTheLastRaisesIt) {
  Rows({0, 0});
  Queue_Fill_Dialog_Rows();
  Platform_Queue_Edit_Value(1200, 0);
  Platform_Queue_Code(2);
  // Pictures of the dialog on its way, before each event it takes.
  static int s_shot = 0;
  s_shot = 0;
  Define_Call_Allways_Function([] {
    if (s_shot < 8) Platform_Write_Png(Picture_Path(("jc-table-fill-" + std::to_string(s_shot++) + ".png").c_str()).c_str());
    return 0;
  });
  Activate_Call_Allways_Function(1);
  EXPECT_EQ(Table_Handle_Event(table), 1);
  Activate_Call_Allways_Function(0);
  double first = 0, last = 0;
  Table_Fill_Dialog_Rows(&first, &last);
  EXPECT_DOUBLE_EQ(first, 1200);
  EXPECT_DOUBLE_EQ(last, 1200);
  EXPECT_EQ(Values(), (std::vector<double>{0, 0})) << "cancelled";
}

TEST_F(TableTest, RowButtonsFollowTheMaximum) {
  Table_Enable_Control(table, TABLE_DELETE, 2, 2);
  Table_Enable_Control(table, TABLE_DUPLICATE, 20, 2);
  Table_Enable_Control(table, TABLE_APPEND, 2, 2);
  Table_Enable_Control(table, TABLE_NUMBERS, 400 - 10 - 5, 14);
  Row tmpl{9, 0};
  Table_Set_Row_Template(table, &tmpl);
  Table_Set_Max_Rows(table, 3);
  Rows({1, 2, 3});
  Platform_Draw_Calls_Record(1);
  Redraw();
  int grey = Nearest_RGB_Color(130, 130, 130), black = BLACK_CI;
  EXPECT_EQ(Tree_Images(grey), 3) << "duplicates greyed";
  int hinted = 0;
  for (ViewNode* n = g_view_areas[view].first; n; n = n->next) hinted += n->kind == VIEW_CLICK_AREA && n->text;
  EXPECT_EQ(hinted, 3) << "three deletes, no duplicates, no append";
  Platform_Write_Png(Picture_Path("jc-table-full.png").c_str());
  // Delete the second row: 2 and the new count; then both come back.
  EXPECT_EQ(Click(10 + 2 + 7, 40 + 20 + 2 + 8), 2);
  EXPECT_EQ(Values(), (std::vector<double>{1, 3}));
  Platform_Draw_Calls_Record(1);
  Redraw();
  EXPECT_EQ(Tree_Images(grey), 0);
  EXPECT_GE(Tree_Images(black), 2 + 2 + 1);
  Platform_Write_Png(Picture_Path("jc-table-rows.png").c_str());
  EXPECT_EQ(Click(10 + 20 + 9, 40 + 2 + 8), 2);  // duplicate the first
  EXPECT_EQ(Values(), (std::vector<double>{1, 1, 3}));
  View_Clear(view);
  Table_Set_Max_Rows(table, 0);
  EXPECT_EQ(Click(10 + 2 + 17, 40 + 3 * 20 + 2 + 8), 2);  // append the template
  EXPECT_EQ(Values(), (std::vector<double>{1, 1, 3, 9}));
  EXPECT_EQ(Table_Row_Count(table), 4);
  Platform_Draw_Calls_Record(0);
}

TEST_F(TableTest, UpRepeatsTheClickOneRowHigher) {
  Rows({1, 2, 3});
  Platform_Queue_Edit_Value(30, KEY_UP);  // the third row's field, left with Up
  Platform_Queue_Edit_Value(20, 0);
  EXPECT_EQ(Click(75, 40 + 2 * 20 + 14 - 3), 1);
  EXPECT_EQ(Values(), (std::vector<double>{1, 20, 30}));
}

// Up and Down leave a field for the row above or below, not for the next
// field of the view (which would be the row below on Up).
TEST_F(TableTest, UpAndDownInAMiddleRowGoToTheNeighbourRow) {
  struct Case {
    const char* name;
    int row;  // clicked, from 0
    int key;
    std::vector<double> want;
  };
  const Case cases[] = {
      {"Up from the third", 2, KEY_UP, {1, 20, 30, 4}},
      {"Down from the second", 1, KEY_DOWN, {1, 20, 30, 4}},
  };
  for (const Case& c : cases) {
    Table_Clear_Rows(table);
    View_Clear(view);
    Rows({1, 2, 3, 4});
    double first = c.key == KEY_UP ? 30 : 20, second = c.key == KEY_UP ? 20 : 30;
    Platform_Queue_Edit_Value(first, c.key);
    Platform_Queue_Edit_Value(second, 0);
    EXPECT_EQ(Click(75, 40 + c.row * 20 + 14 - 3), 1) << c.name;
    EXPECT_EQ(Values(), c.want) << c.name;
  }
}

TEST_F(TableTest, AClickBesideTheTableDoesNothingAndFreeSlotsAreIgnored) {
  Rows({1});
  EXPECT_EQ(Click(450, 45), 0);
  EXPECT_EQ(Table_Row_Count(54), 0);
  EXPECT_EQ(Table_First_Row(-1), nullptr);
  std::vector<int> made;
  for (int i = 0; i < TABLE_SLOTS; ++i) {
    int t = Table_Create(view, 0, 0, 10, 10, 8, nullptr);
    if (t < 0) break;
    made.push_back(t);
  }
  EXPECT_EQ(made.size(), size_t(TABLE_SLOTS - 1));
  EXPECT_EQ(Table_Create(view, 0, 0, 10, 10, 8, nullptr), -1);
  for (int t : made) Table_Free(t);
}

}  // namespace
