// The text import of load combinations: where the values of a line go, and
// the files it refuses as a whole, leaving the table and the set as they were.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "loads_fixture.h"

namespace {

using namespace loadstest;

const char kNothing[] = "Es wurden keine Schnittgrößenkombinationen eingelesen.";

std::string Line(int n, const char* name = "") {
  std::string s;
  for (int i = 0; i < n; ++i) s += std::to_string(i + 1) + " ";
  return s + name + "\n";
}

class LoadImportTest : public LoadsTest {
 protected:
  // A node-load (or another kind's) table of `rows` combinations for the configuration.
  void Open(const LoadTableConfig& c, int rows = 1, int kind = LOADS_TABLE_NODE) {
    Loads_Close_Tables();
    Fill_Set(rows, LOADS_AT_AXES_INTERSECTION);
    for (int i = 0; i < rows; ++i)
      for (int k = 0; k < 3; ++k) Load_Set_Array(&set, k)[i].values[0] = 1000.0 * (i + 1);
    int y = 100;
    View_Clear(view);
    if (kind == LOADS_TABLE_NODE) Loads_Build_Node_Table(&set, c, view, 10, &y), Loads_Show_Node_Table();
    if (kind == LOADS_TABLE_PLANE) Loads_Build_Plane_Table(&set, c, view, 10, &y), Loads_Show_Plane_Table();
    if (kind == LOADS_TABLE_CONNECTION)
      Loads_Build_Connection_Table(&set, c, 0, view, 10, &y), Loads_Show_Connection_Table(0);
    ASSERT_GE(Loads_Active_Table(), 0);
  }
  // Confirms the format dialog (or cancels it) and chooses the file (null: none).
  int Import(const std::string* path, bool confirm = true) {
    Platform_Log_Clear();
    Platform_Queue_Code(confirm ? 2 : 1);
    if (confirm) {
      if (path)
        Queue_File(path->c_str());
      else
        Platform_Queue_Code(15);
    }
    g_forces_page_requests.text_import = 1;
    int result = Loads_Table_Event();
    EXPECT_EQ(g_forces_page_requests.text_import, 0);
    return result;
  }
  int Import_Text(const std::string& bytes) {
    std::string path = Write_File("jc-loads-import.txt", bytes);
    return Import(&path);
  }
  // The rows and the set's arrays as bytes.
  std::string Snapshot() const {
    std::string s;
    for (const LoadTableRow& r : Rows()) s.append(reinterpret_cast<const char*>(&r), sizeof r);
    s.append(reinterpret_cast<const char*>(&set.count), sizeof set.count);
    for (int k = 0; k < 3; ++k)
      s.append(reinterpret_cast<const char*>(Load_Set_Array(&set, k)), sizeof(LoadCaseEntry) * size_t(set.count));
    return s;
  }
};

TEST_F(LoadImportTest, ALineFillsTheColumnsOfAOneSidedJointInTheirOrder) {
  for (int kind : {LOADS_TABLE_NODE, LOADS_TABLE_CONNECTION}) {
    SCOPED_TRACE(kind);
    Open(LoadTableConfig{});
    if (kind == LOADS_TABLE_CONNECTION) Open(LoadTableConfig{}, 1, kind);
    EXPECT_EQ(Import_Text("#S\n10;20;5 -3 0 4 1 2 0 LK 1\n"), -1);
    std::vector<LoadTableRow> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    const LoadTableRow& r = rows[1];
    EXPECT_EQ(std::vector<double>(r.v, r.v + 9), (std::vector<double>{10, 20, 5, 0, 0, 0, -3, 0, 4}));
    if (kind == LOADS_TABLE_CONNECTION)
      EXPECT_EQ(std::vector<double>(r.v + 9, r.v + 12), (std::vector<double>{0, 1, 2}));  // held V, N, M
    else
      EXPECT_EQ(std::vector<double>(r.v + 9, r.v + 12), (std::vector<double>{1, 2, 0}));
    // Held without trailing blanks: the field takes its full length.
    EXPECT_EQ(std::string(r.name), "LK 1");
    EXPECT_EQ(r.config, LoadTableConfig{});
  }
}

TEST_F(LoadImportTest, ADecimalCommaIsAPointAndLongNamesAreCutToForty) {
  Open(LoadTableConfig{0, 0, 1, 0, 0, 0});  // a splice: three values
  std::string name(45, 'n');
  name[0] = 'A';
  EXPECT_EQ(Import_Text("#S\n1,5 2 3 " + name + "\n"), -1);
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_DOUBLE_EQ(Rows()[1].v[0], 1.5);
  EXPECT_EQ(std::string(Rows()[1].name), name.substr(0, 40));
}

TEST_F(LoadImportTest, RowsAreAppendedAfterThoseInTheTable) {
  Open(LoadTableConfig{}, 3);
  EXPECT_EQ(Import_Text("#S\n" + Line(9, "a") + Line(9, "b")), -1);
  std::vector<LoadTableRow> rows = Rows();
  ASSERT_EQ(rows.size(), 5u);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(rows[size_t(i)].v[0], i + 1.0);
  EXPECT_EQ(rows[3].name[0], 'a');
  EXPECT_EQ(rows[4].name[0], 'b');
}

TEST_F(LoadImportTest, ThePlaneTableOfTwoSidesTakesTheValuesInTheNodeTablesColumns) {
  LoadTableConfig both{2, 0, 0, 0, 0, 0};
  std::string file = "#S\n1 2 3 4 5 6 7 8 9 10 11 12 K\n";
  Open(both);
  Import_Text(file);
  LoadTableRow node = Rows().at(1);
  Open(both, 1, LOADS_TABLE_PLANE);
  Import_Text(file);
  LoadTableRow plane = Rows().at(1);
  // Triple 1, triple 3, triple 2, triple 4, as the row shows them.
  EXPECT_EQ(std::vector<double>(node.v, node.v + 12), (std::vector<double>{1, 2, 3, 7, 8, 9, 4, 5, 6, 10, 11, 12}));
  EXPECT_EQ(std::vector<double>(plane.v, plane.v + 12), std::vector<double>(node.v, node.v + 12));
}

TEST_F(LoadImportTest, TheValueCountIsWhatTheRowShows) {
  struct Case {
    LoadTableConfig c;
    int n;
  } cases[] = {{{0, 3, 0, 0, 0, 0}, 3}, {{1, 0, 0, 1, 0, 0}, 3}, {{0, 1, 0, 0, 0, 0}, 5}, {{0, 0, 0, 1, 0, 0}, 6},
               {{0, 0, 0, 0, 1, 0}, 9}, {{2, 0, 0, 0, 0, 0}, 12}, {{1, 0, 0, 0, 0, 0}, 9}, {{0, 0, 3, 0, 0, 0}, 3}};
  for (const Case& k : cases) EXPECT_EQ(Loads_Row_Value_Count(k.c), k.n);
  // A diagonal frame corner reads triple 1 only, and the dialog says 3.
  Open(LoadTableConfig{0, 3, 0, 0, 0, 0});
  Platform_Log_Clear();
  EXPECT_EQ(Import_Text("#S\n4 5 6 Diagonal\n"), -1);
  std::vector<LoadTableRow> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(std::vector<double>(rows[1].v, rows[1].v + 6), (std::vector<double>{4, 5, 6, 0, 0, 0}));
}

TEST_F(LoadImportTest, CancelOrNoFileLeavesTheTable) {
  Open(LoadTableConfig{}, 2);
  std::string before = Snapshot();
  EXPECT_EQ(Import(nullptr, false), -1);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_FALSE(Log_Has(kNothing));
  EXPECT_EQ(Import(nullptr), -1);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(Log_Has(kNothing));
}

TEST_F(LoadImportTest, AFileWithOneWrongLineIsRefusedAsAWhole) {
  std::string good = Line(9, "gut");
  std::string many;
  for (int i = 0; i < 10001; ++i) many += Line(9);
  std::string eleven;
  for (int i = 0; i < 11; ++i) eleven += Line(9);
  std::string nul_lines;
  for (int i = 0; i < 200; ++i) nul_lines += std::string("1 2\0 3 4 5 6 7 8 9\n", 19);
  struct Case {
    const char* name;
    std::string file;
    int rows;
    std::vector<std::string> said;
  } cases[] = {
      {"letters", "#S\n" + good + "x1 2 3 4 5 6 7 8 9\n", 1, {"Zeile 3: \"x1\" ist keine Zahl"}},
      {"unit", "#S\n10kN 2 3 4 5 6 7 8 9\n", 1, {"Zeile 2: \"10kN\" ist keine Zahl"}},
      {"nan", "#S\n1 nan 3 4 5 6 7 8 9\n", 1, {"Zeile 2: \"nan\" ist keine Zahl"}},
      {"hex", "#S\n0x10 2 3 4 5 6 7 8 9\n", 1, {"Zeile 2: \"0x10\" ist keine Zahl"}},
      {"huge", "#S\n1 1e300 3 4 5 6 7 8 9\n", 1, {"Zeile 2: \"1e300\" ist betragsmäßig größer als 1e9"}},
      {"short", "#S\n" + Line(8), 1, {"Zeile 2: nur 8 von 9 Werten"}},
      {"another joint", "#S\n" + Line(12, "LK"), 1, {"Zeile 2: mehr als 9 Werte"}},
      {"long", "#S\n" + Line(9, std::string(300, 'z').c_str()), 1, {"Zeile 2: länger als 255 Zeichen"}},
      {"line 3 of 4", "#S\n" + good + good + "1 2 x 4 5 6 7 8 9\n" + good, 1, {"Zeile 4: \"x\" ist keine Zahl"}},
      {"too many", "#S\n" + many, 1,
       {"Die Tabelle kann noch 9999 Lastkombinationen aufnehmen, die Datei enthält 10001."}},
      {"almost full", "#S\n" + eleven, 9990,
       {"Die Tabelle kann noch 10 Lastkombinationen aufnehmen, die Datei enthält 11."}},
      {"empty section", "#S\n", 1, {kNothing}},
      {"no section", good + good, 1, {kNothing}},
      // The section reader took the NUL for the end of the line and skipped
      // the "#S" after it: the check passed a row that was never appended.
      {"NUL in a keyword line", std::string("#X\0\n#S\n", 7) + good, 1, {"Zeile 1: enthält ein Steuerzeichen"}},
      {"NUL bytes", "#S\n" + nul_lines, 1,
       {"Zeile 2: enthält ein Steuerzeichen", "Zeile 21: enthält ein Steuerzeichen",
        "... und 180 weitere fehlerhafte Zeilen"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Open(LoadTableConfig{}, k.rows);
    std::string before = Snapshot();
    EXPECT_EQ(Import_Text(k.file), -1);
    EXPECT_EQ(Snapshot(), before);
    for (const std::string& s : k.said) EXPECT_TRUE(Log_Has(s)) << s;
    bool listed = k.said[0].rfind("Zeile", 0) == 0;
    EXPECT_EQ(Log_Has("Schnittgrößen nicht eingelesen"), listed);
    if (listed) {
      EXPECT_TRUE(Log_Has("jc-loads-import.txt"));
    }
  }
  EXPECT_FALSE(Log_Has("Zeile 22:"));
}

TEST_F(LoadImportTest, FileTextEntersTheMessageCutAndWithoutControlBytes) {
  Open(LoadTableConfig{});
  EXPECT_EQ(Import_Text("#S\n%s%n%dabcdefghijklmnopqrstuvwxyz 2 3 4 5 6 7 8 9\n\x1b[2J\n"), -1);
  EXPECT_TRUE(Log_Has("Zeile 2: \"%s%n%dabcdefghijklmn\" ist keine Zahl"));
  EXPECT_TRUE(Log_Has("Zeile 3: enthält ein Steuerzeichen"));
}

TEST_F(LoadImportTest, TheFormatNoteNamesTheValuesPerCombination) {
  LoadsInfoFormat info{1, 5, LOAD_TABLE_MAX_ROWS};
  int y = 20;
  View_Clear(view);
  Loads_Info_Text_Format(view, 20, &y, &info);
  std::vector<ViewNode*> texts = Nodes(VIEW_TEXT);
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_STREQ(texts[4]->text, "Es können maximal 10000 Lastkombinationen");
  EXPECT_STREQ(texts[5]->text, "mit genau 5 Werten je Kombination eingelesen werden.");
  EXPECT_EQ(texts[7]->y0 - texts[0]->y0, 139);
  info.shown = 0;
  View_Clear(view);
  Loads_Info_Text_Format(view, 20, &y, &info);
  EXPECT_TRUE(Nodes(VIEW_TEXT).empty());
}

}  // namespace
