// Internal forces taken over from a component: where each cut lands in the
// row for every configuration, the forces turned into the joint's axes (by
// hand below), the filling of the table, the log, the notes, and refusals
// that leave table and log as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>
#include <string>
#include <vector>

#include "force_import_fixture.h"
#include "loads_fixture.h"
#include "ui/desktop_tools.h"
#include "ui/force_import.h"
#include "ui/loads_table.h"
#include "ui/ui_dialogs.h"

namespace {

using namespace fitest;
using namespace loadstest;

long long Fixed_Clock() {
  std::tm t{};
  t.tm_year = 2026 - 1900, t.tm_mon = 2, t.tm_mday = 5, t.tm_hour = 14, t.tm_min = 7, t.tm_isdst = -1;
  return (long long)std::mktime(&t);
}

const char kTail[] = "Import erfolgreich: 05.03.26 14:07\n----------------------\n";

// Cut j of every combination m: Fx 10 + j + 100 m, Fz 20 + j, My 30 + j.
std::vector<double> Cut_Values(int cuts, int m = 0) {
  std::vector<double> v;
  for (int j = 0; j < cuts; ++j) {
    const double add = 100.0 * m;
    v.insert(v.end(), {10.0 + j + add, 0, 20.0 + j, 0, 30.0 + j, 0});
  }
  return v;
}

std::string Result_For(const LoadTableConfig& c, int upper, int combinations, std::vector<double> extra = {}) {
  const LoadsCutPlan plan = Loads_Component_Cut_Plan(c, upper);
  if (!plan.multi) {
    std::string s = "V:1\n" + std::to_string(combinations) + " 3\n";
    for (int m = 0; m < combinations; ++m) s += Entry({10.0 + 100 * m, 20, 30});
    return s;
  }
  std::vector<std::string> labels(plan.labels, plan.labels + plan.cuts);
  std::vector<int> counts(size_t(plan.cuts), 0);
  counts[0] = combinations;
  std::vector<std::vector<double>> entries;
  for (int m = 0; m < combinations; ++m) {
    std::vector<double> v = Cut_Values(plan.cuts, m);
    if (m == 0)
      for (size_t k = 0; k < extra.size(); ++k) v[k] += extra[k];
    entries.push_back(v);
  }
  return Multi_File(plan.cuts, Labelled_Objects(labels), counts, entries);
}

class ComponentImport : public LoadsTest {
 protected:
  void SetUp() override {
    LoadsTest::SetUp();
    BeamCut_Reset();
    Exp_Open_File(1, 0);
    Loads_Set_Import_Clock(&Fixed_Clock);
    Loads_Register_Component_Import(&Loads_Import_From_Component);
    tools_.Component(Component_Answer(tools_.dir / "Rahmen 1"));
  }
  void TearDown() override {
    if (HasFailure())
      for (const std::string& l : Platform_Log_Lines()) std::printf("log: %s\n", l.c_str());
    Loads_Register_Component_Import(nullptr);
    Loads_Set_Import_Clock(nullptr);
    Exp_Open_File(1, 0);
    BeamCut_Reset();
    LoadsTest::TearDown();
  }
  // A table of the kind with zero rows, then the values given per row.
  void Open(const LoadTableConfig& c, int rows, int kind = LOADS_TABLE_NODE) {
    Loads_Close_Tables();
    Fill_Set(rows, LOADS_AT_AXES_INTERSECTION);
    int y = 100;
    View_Clear(view);
    if (kind == LOADS_TABLE_NODE) Loads_Build_Node_Table(&set, c, view, 10, &y), Loads_Show_Node_Table();
    if (kind == LOADS_TABLE_PLANE) Loads_Build_Plane_Table(&set, c, view, 10, &y), Loads_Show_Plane_Table();
    if (kind == LOADS_TABLE_CONNECTION_4)
      Loads_Build_Connection_Table(&set, c, 1, view, 10, &y), Loads_Show_Connection_Table(1);
    ASSERT_GE(Loads_Active_Table(), 0);
  }
  LoadTableRow* Row(int i) {
    const int t = Loads_Active_Table();
    void* r = Table_First_Row(t);
    for (int k = 0; k < i && r; ++k) r = Table_Next_Row(t);
    return static_cast<LoadTableRow*>(r);
  }
  void Import(bool confirm = true) {
    Platform_Log_Clear();
    Platform_Queue_Code(confirm ? 2 : 1);
    g_forces_page_requests.component_import = 1;
    Loads_Table_Event();
    EXPECT_EQ(g_forces_page_requests.component_import, 0);
  }
  std::string Log() {
    FILE* f = Exp_Open_File(0, 1);
    if (!f) return "";
    std::string s;
    int ch;
    while ((ch = std::fgetc(f)) != EOF) s += char(ch);
    std::fclose(f);
    return s;
  }
  std::string Rows_Bytes() {
    std::string s;
    for (const LoadTableRow& r : Rows()) s.append(reinterpret_cast<const char*>(&r), sizeof r);
    return s;
  }
  // Dialogs of the platform log by their title.
  int Dialogs(const char* title) {
    int n = 0;
    for (const std::string& l : Platform_Log_Lines())
      if (l.find("SHEET") != std::string::npos && l.find(title) != std::string::npos) ++n;
    return n;
  }
  ToolFolder tools_;
};

void Expect_Row(const LoadTableRow* r, const std::vector<double>& v, const char* what) {
  ASSERT_NE(r, nullptr) << what;
  for (size_t k = 0; k < 12; ++k) EXPECT_NEAR(r->v[k], v[k], 0.01) << what << " value " << k;
}

TEST_F(ComponentImport, EachCutLandsInItsTripleTurnedIntoTheJointsAxes) {
  // Per cut Fx, Fz, My = 10 + j, 20 + j, 30 + j. The joint's axes from the
  // cuts: x = (-1, 0, 0), y normal to the X-Z plane, z up, then y and z
  // negated (not for one side left). Per cut the x axis points along the
  // member towards the joint (flag 0 turns it round): the right beam and
  // both columns keep their own axes (N, M, V = Fx, My, Fz); the left beam,
  // whose local x runs along -X and z down, gets sigma = -1 with T =
  // diag(1, -1, 1): M = -My. One side left keeps y = (0, -1, 0): the beam
  // (flag 1) T = diag(1, 1, -1): V = -Fz; the columns T = diag(1, -1, -1):
  // M = -My, V = -Fz.
  struct Case {
    const char* what;
    LoadTableConfig c;
    int upper;
    std::vector<double> row;  // N, M, V per triple
    int cuts;
  };
  const Case cases[] = {
      {"both sides", {2, 0, 0, 0, 0, 0}, 0, {10, 30, 20, 12, -32, 22, 11, 31, 21, 13, 33, 23}, 4},
      {"one side right", {0, 0, 0, 0, 0, 0}, 0, {10, 30, 20, 0, 0, 0, 11, 31, 21, 12, 32, 22}, 3},
      {"one side left", {1, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 10, 30, -20, 11, -31, -21, 12, -32, -22}, 3},
      {"T-joint with equilibrium", {0, 0, 0, 1, 0, 0}, 0, {10, 30, 20, 12, -32, 22, 0, 0, 0, 0, 0, 0}, 3},
      {"frame corner", {0, 1, 0, 0, 0, 0}, 0, {10, 30, 20, 0, 0, 0, 11, 31, 21, 0, 0, 0}, 2},
      {"frame corner, upper cut", {0, 1, 0, 0, 0, 0}, 1, {10, 30, 20, 12, -32, 22, 11, 31, 21, 0, 0, 0}, 3},
      // N, V, M of the single set into triple 1.
      {"beam splice", {0, 0, 1, 0, 0, 0}, 0, {10, 30, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
  };
  for (const Case& k : cases) {
    g_load_upper_cut = k.upper;
    Open(k.c, 1);
    const std::string file = Result_For(k.c, k.upper, 1);
    tools_.Result(&file);
    Import();
    Expect_Row(Row(0), k.row, k.what);
    EXPECT_EQ(Rows().size(), 1u) << k.what;
    const std::vector<std::string> args = tools_.Arguments("Kfwahl");
    const LoadsCutPlan plan = Loads_Component_Cut_Plan(k.c, k.upper);
    if (k.cuts == 0) {
      EXPECT_EQ(args.size(), 6u) << k.what;
      EXPECT_EQ(args.at(3), "4117") << k.what;
    } else {
      ASSERT_EQ(args.size(), size_t(7 + k.cuts)) << k.what;
      EXPECT_EQ(args[6], std::to_string(k.cuts)) << k.what;
      for (int j = 0; j < k.cuts; ++j) EXPECT_EQ(args[size_t(7 + j)], plan.labels[j]) << k.what;
    }
    // Nothing here leaves the plane.
    EXPECT_EQ(Dialogs("Info"), 0) << k.what;
  }
  g_load_upper_cut = 0;
  // The frame corner's labels and direction flags by side.
  const LoadsCutPlan left = Loads_Component_Cut_Plan({1, 1, 0, 0, 0, 0}, 1);
  EXPECT_STREQ(left.labels[2], "Träger (Kragarm)");
  EXPECT_EQ(std::vector<int>(left.flags, left.flags + 3), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(left.values, 5);
}

TEST_F(ComponentImport, LeadingEmptyRowsAreFilledAndTheRestAppended) {
  const LoadTableConfig c{0, 0, 0, 0, 0, 0};
  Open(c, 3);
  Row(2)->v[0] = 5.0;
  const std::string file = Result_For(c, 0, 3);
  tools_.Result(&file);
  Import();
  ASSERT_EQ(Rows().size(), 4u);
  const char* names[] = {"Import Lk 1", "Import Lk 2", nullptr, "Import Lk 3"};
  const double n[] = {10, 110, 5, 210};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(Row(i)->v[0], n[i], 0.01) << i;
    if (names[i]) {
      // Held without trailing blanks: the field takes its full length.
      EXPECT_EQ(std::string(Row(i)->name), names[i]);
    }
  }
  EXPECT_EQ(Log(),
            "QVX-Export-Bauteil: Rahmen 1 (letzte Aktion: Lastfall 3)\nKontrollpunkte:\nTräger: Schnitt\n"
            "Stütze (unten): Schnitt\nStütze (oben): Schnitt\n" +
                std::string(kTail));
}

TEST_F(ComponentImport, ForcesOutOfThePlaneAreNotedOnceAndNotStored) {
  const LoadTableConfig c{2, 0, 0, 0, 0, 0};
  Open(c, 1);
  // Mz 0.2 at the right beam, Mx 0.5 at the column below.
  std::vector<double> extra(24, 0.0);
  extra[5] = 0.2;
  extra[9] = 0.5;
  const std::string file = Result_For(c, 0, 2, extra);
  tools_.Result(&file);
  Import();
  EXPECT_EQ(Dialogs("Info"), 1);
  Expect_Row(Row(0), {10, 30, 20, 12, -32, 22, 11, 31, 21, 13, 33, 23}, "spatial");
  EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(ComponentImport, TheSingleSetLogsItsControlPoint) {
  const LoadTableConfig c{0, 0, 1, 0, 0, 0};
  Open(c, 1);
  const std::string file = "V:1\n1 3\n" + Entry({1, 2, 3}) + "1 Info\n" + Q("Knoten 4") + Q("") + Q("") + Q("") + Q("");
  tools_.Result(&file);
  Import();
  EXPECT_EQ(Log(), "QVX-Export-Bauteil: Rahmen 1 (letzte Aktion: Lastfall 3)\nKontrollpunkt: Knoten 4\n" +
                       std::string(kTail));
}

TEST_F(ComponentImport, AGeometryOutOfTheLimitsIsShownWithItsFailingLines) {
  // The right beam turned 10 degrees about its axis: its z axis leaves the joint's.
  const double a = 10.0 * M_PI / 180.0;
  std::vector<QvxExportObject*> cuts{
      qvxtest::Cut_Point({0, 0, 0}, {1, 0, 0}, {0, std::cos(a), std::sin(a)}, {0, -std::sin(a), std::cos(a)}, 0.1,
                         5.0, 0.0, 1),
      Cut_Of("Stütze (unten)", 2), Cut_Of("Stütze (oben)", 3)};
  const std::string file = Multi_File(3, Objects_Text(cuts), {1, 0, 0}, {Cut_Values(3)});
  const LoadTableConfig c{0, 0, 0, 0, 0, 0};
  Open(c, 1);
  tools_.Result(&file);
  Import();
  // The warning, then the note on spatial forces: the turned beam's Fz and
  // My reach the joint's y and z as T = [1 0 0; 0 cos sin; 0 -sin cos]
  // (rows: local x, y, z): V = 20 cos 10 = 19.70, M = 30 cos 10 = 29.54,
  // Fy = -3.47 and Mz = 5.21 are dropped.
  EXPECT_EQ(Dialogs("Info"), 2);
  // The import goes on.
  Expect_Row(Row(0), {10, 29.54, 19.70, 0, 0, 0, 11, 31, 21, 12, 32, 22}, "turned beam");
  // The warning's lines, each test alone.
  View_Clear(view);
  const struct {
    LoadsGeometryInfo info;
    std::vector<std::string> lines;
  } bodies[] = {
      {{0, 1, 1}, {"Die Systemachsen sind zueinander verdreht."}},
      {{1, 1, 0}, {"Die Systemachsen liegen nicht in einer Ebene."}},
      {{1, 0, 1}, {"Die Systemachsen sind nicht parallel."}},
  };
  for (const auto& b : bodies) {
    View_Clear(view);
    int y = 20;
    LoadsGeometryInfo info = b.info;
    Loads_Info_Geometry_Warning(view, 20, &y, &info);
    std::vector<std::string> texts;
    for (ViewNode* n = g_view_areas[view].first; n; n = n->next)
      if (n->kind == VIEW_TEXT) texts.push_back(n->text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], b.lines[0]);
    EXPECT_EQ(y, 20 + 22 + 18 + 22);
  }
}

TEST_F(ComponentImport, RefusalsChangeNothing) {
  const LoadTableConfig c{2, 0, 0, 0, 0, 0};
  const std::string good = Result_For(c, 0, 1);
  std::string bad_line = good;
  const size_t at = bad_line.find("10.000000", bad_line.rfind("RESULTS\n"));
  bad_line.replace(at, 9, "x");
  const std::string bad_box =
      "MSG Kfwahl.res, Zeile " + std::to_string(1 + std::count(good.begin(), good.begin() + long(at), '\n')) +
      ": Zahl erwartet";
  std::string no_object = Multi_File(4, "#QXP_OBJECT\nkaputt\n#QXP_OBJECT_EOD\n" +
                                            Labelled_Objects({"Stütze (unten)", "Träger (links)", "Stütze (oben)"}),
                                     {1, 0, 0, 0}, {Cut_Values(4)});
  std::string huge = good;
  huge.replace(huge.find("10.000000", huge.rfind("RESULTS\n")), 9, "2e9");
  struct Case {
    const char* what;
    bool confirm;
    bool component;
    const std::string* result;
    int kind;
    std::vector<std::string> box;
  };
  const Case cases[] = {
      {"cancel", false, true, &good, LOADS_TABLE_NODE, {}},
      {"no component", true, false, &good, LOADS_TABLE_NODE, {}},
      {"no result file", true, true, nullptr, LOADS_TABLE_NODE, {"MSG Es wurden keine Schnittgrößen übernommen."}},
      {"a bad line", true, true, &bad_line, LOADS_TABLE_NODE,
       {"MSG Die Schnittgrößen können nicht übernommen werden:", bad_box}},
      {"a missing cut object", true, true, &no_object, LOADS_TABLE_NODE,
       {"MSG Die Schnittgrößen können nicht übernommen werden:",
        "MSG Kfwahl.res: Exportobjekt für \"Träger (rechts)\" fehlt"}},
      {"a force beyond the table's reach", true, true, &huge, LOADS_TABLE_NODE,
       {"MSG Die Schnittgrößen können nicht übernommen werden:",
        "MSG Kfwahl.res: eine Schnittgröße ist betragsmäßig größer als 1e9"}},
      {"a plane-load table", true, true, &good, LOADS_TABLE_PLANE, {}},
  };
  for (const Case& k : cases) {
    Open(c, 2, k.kind);
    Row(0)->v[0] = 1.0;
    ASSERT_EQ(Exp_Append_Log("frühere Zeile\n"), "") << k.what;
    const std::string rows = Rows_Bytes(), log = Log();
    if (k.component)
      tools_.Component(Component_Answer(tools_.dir / "Rahmen 1"));
    else
      tools_.Hand_Back("Teilwahl", nullptr, "");
    tools_.Result(k.result);
    Import(k.confirm);
    EXPECT_EQ(Rows_Bytes(), rows) << k.what;
    EXPECT_EQ(Log(), log) << k.what;
    for (const std::string& line : k.box) EXPECT_TRUE(Logged(line)) << k.what << ": " << line;
    int boxes = 0;
    for (const std::string& l : Platform_Log_Lines())
      if (l.rfind("MSG ", 0) == 0) ++boxes;
    EXPECT_EQ(boxes, int(k.box.size())) << k.what;
    if (k.kind == LOADS_TABLE_PLANE) {
      EXPECT_EQ(Spawns(), 0) << k.what;
    }
    Exp_Open_File(1, 0);
  }
}

TEST_F(ComponentImport, TheConfirmationNamesTheCutsOfTheJoint) {
  struct Case {
    LoadTableConfig c;
    int upper;
    const char* second;
    const char* third;
  };
  const Case cases[] = {
      {{2, 0, 0, 0, 0, 0}, 0, "sind vier Schnitte festzulegen", "(Träger rechts/links, Stütze unten/oben)."},
      {{0, 0, 0, 1, 0, 0}, 0, "sind drei Schnitte festzulegen", "(Träger rechts/links, Stütze unten)."},
      {{0, 0, 0, 0, 0, 0}, 0, "sind drei Schnitte festzulegen", "(Träger, Stütze unten/oben)."},
      {{0, 1, 0, 0, 0, 0}, 0, "sind zwei Schnitte (Träger, Stütze) festzulegen.", "Im exportierenden 7R-Programm müssen also"},
  };
  for (const Case& k : cases) {
    const LoadsCutPlan plan = Loads_Component_Cut_Plan(k.c, k.upper);
    LoadsCutsInfo info{plan.cuts, plan.values, 10000, k.c, k.upper};
    View_Clear(view);
    int y = 20;
    Loads_Info_Component_Cuts(view, 20, &y, &info);
    std::vector<std::string> texts;
    for (ViewNode* n = g_view_areas[view].first; n; n = n->next)
      if (n->kind == VIEW_TEXT) texts.push_back(n->text);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1], k.second);
    EXPECT_EQ(texts[2], k.third);
    EXPECT_EQ(texts.back(), "mit je " + std::to_string(plan.values) + " Werten in die Tabelle übernommen werden.");
  }
}

TEST_F(ComponentImport, PicturesOfTheDialogsAndTheWaitBox) {
  const std::string dir = Temp_Path("jc-component-import-dialogs");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  struct Shot {
    const char* folder;
    LoadTableConfig c;
    int upper;
    std::vector<double> extra;
  };
  const Shot shots[] = {
      {"one-cut", {0, 0, 1, 0, 0, 0}, 0, {}},
      {"two-sided-spatial", {2, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0, 0.2}},
      {"corner-upper-cut", {0, 1, 0, 0, 0, 0}, 1, {}},
  };
  for (const Shot& k : shots) {
    const std::string folder = dir + "/" + k.folder;
    std::filesystem::create_directories(folder);
    g_load_upper_cut = k.upper;
    Open(k.c, 1);
    const std::string file = Result_For(k.c, k.upper, 1, k.extra);
    tools_.Result(&file);
    ScopedEnv shot("JOINTCALC_SCREENSHOTS", folder);
    Import();
  }
  g_load_upper_cut = 0;
  // The geometry warning of a beam turned about its axis.
  const double a = 10.0 * M_PI / 180.0;
  std::vector<QvxExportObject*> cuts{
      qvxtest::Cut_Point({0, 0, 0}, {1, 0, 0}, {0, std::cos(a), std::sin(a)}, {0, -std::sin(a), std::cos(a)}, 0.1,
                         5.0, 0.0, 1),
      Cut_Of("Stütze (unten)", 2), Cut_Of("Stütze (oben)", 3)};
  const std::string turned = Multi_File(3, Objects_Text(cuts), {1, 0, 0}, {Cut_Values(3)});
  Open(LoadTableConfig{}, 1);
  tools_.Result(&turned);
  {
    std::filesystem::create_directories(dir + "/geometry");
    ScopedEnv shot("JOINTCALC_SCREENSHOTS", dir + "/geometry");
    Import();
  }
  // The wait box while the slow Kfwahl runs (after the as slow Teilwahl),
  // taken beside the wait.
  ScopedEnv slow("STANDIN_SLEEP_MS", "600");
  const std::string file = Result_For(LoadTableConfig{}, 0, 1);
  tools_.Result(&file);
  Open(LoadTableConfig{}, 1);
  std::thread picture([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(950));
    Platform_Write_Png((dir + "/wait-box.png").c_str());
  });
  Import();
  picture.join();
  int pictures = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) pictures += e.path().extension() == ".png";
  EXPECT_GE(pictures, 8);
}

}  // namespace
