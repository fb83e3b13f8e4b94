// Register 4: the representation and its options, the buttons with and
// without the selection tool, the clear request, and a user's session on the
// shipped example through the input queue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "joint/jointdefaults.h"
#include "joint/jointfile.h"
#include "force_import_fixture.h"
#include "loads_fixture.h"
#include "ui/desktop_tools.h"
#include "ui/force_import.h"
#include "platform/platform_internal.h"

namespace {

using namespace loadstest;

// The counters and the log switch are plain globals because the page takes bare function pointers,
// which cannot carry a test's state. SetUp puts them back before each test.
int g_deletes = 0, g_opens = 0;
bool g_log_exists = false;
std::string g_log_path;

// Stands in for the opener of the import log. A non-zero delete_file wins over read: it only
// counts and returns null. Otherwise the call counts as an open and yields a handle only when
// reading is asked for and g_log_exists is set; null stands for "no log". The receiver has to
// close the handle.
FILE* Spy_Exp_File(int delete_file, int read) {
  if (delete_file) {
    ++g_deletes;
    return nullptr;
  }
  ++g_opens;
  return read && g_log_exists ? std::fopen(g_log_path.c_str(), "rb") : nullptr;
}
const char* Spy_Info(void) { return "Schnittgrößenimport"; }
int g_component_imports = 0;
void Spy_Component_Import(void) { ++g_component_imports; }

class LoadPageTest : public LoadsTest {
 protected:
  // The joint, the registrations and the environment are process-wide, so each test starts by
  // resetting them. Free_Joint_Data comes before Reset_Joint_Data so that the arrays of the
  // previous joint are released before the defaults are written. No component import is registered
  // here; a test that wants one calls Install_Tool.
  void SetUp() override {
    LoadsTest::SetUp();
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    Free_Joint_Data(&g_joint);
    Reset_Joint_Data(&g_joint);
    g_deletes = g_opens = g_component_imports = 0;
    g_log_exists = false;
    g_log_path = Write_File("jc-loads-log.EXP", "QVX-Export-Bauteil: B\n");
    Loads_Register_Exp_File(Spy_Exp_File, Spy_Info);
    Loads_Register_Component_Import(nullptr);
    Loads_Page_Forget_Tool();
  }
  // Undoes SetUp, App and Install_Tool whether or not the test used them. The platform is reset
  // after JOINTCALC_APP is removed, the tables are closed before the joint whose loads they show
  // is freed, and the base class goes last.
  void TearDown() override {
    Loads_Register_Exp_File(nullptr, nullptr);
    Loads_Register_Component_Import(nullptr);
    Loads_Page_Forget_Tool();
    unsetenv("JOINTCALC_APP");
    Platform_Reset_Environment();
    unsetenv("EXEC");
    unsetenv("DATA");
    Loads_Close_Tables();
    Free_Joint_Data(&g_joint);
    std::filesystem::remove_all(Own_Path("jc-loads-exec"));
    LoadsTest::TearDown();
  }
  // The reset has to follow setenv, so that a number read earlier does not outlive the change.
  static void App(const char* number) {
    setenv("JOINTCALC_APP", number, 1);
    Platform_Reset_Environment();
  }
  // The selection tool in EXEC, with the import from a component installed.
  void Install_Tool() {
    // The tool counts as installed through three steps together: a Kfwahl.exe in the folder named
    // by EXEC, a registered import, and the page forgetting its earlier finding. An empty file is
    // enough, as the page tests never run it. Nothing takes the tool away again before TearDown.
    std::string folder = Own_Path("jc-loads-exec");
    std::filesystem::create_directories(folder);
    std::fclose(std::fopen((folder + "/Kfwahl.exe").c_str(), "wb"));
    setenv("EXEC", folder.c_str(), 1);
    Loads_Register_Component_Import(Spy_Component_Import);
    Loads_Page_Forget_Tool();
  }
  // Sets just these four fields. Everything else in g_joint keeps its value from SetUp or from the
  // previous pass of a loop, so tests assign options such as unhaunched_axis themselves.
  void Joint(int type, int sides, int variant, int kind) {
    g_joint.model.connection_type = type;
    g_joint.model.sides = sides;
    g_joint.model.corner_variant = variant;
    g_joint.loads.kind = kind;
  }
  // Draws the register from g_joint as it stands and returns the page's table number, which is
  // negative when there is none. The view is cleared first, so nodes fetched before a build must
  // be looked up again after it.
  int Build() {
    View_Clear(view);
    int t = Sheet_Page_Forces(view, 0, 0, 1259);
    View_Update(view);
    return t;
  }
  // Compares whole strings, unlike Drawn, which looks for a part. Check boxes carry their label in
  // their own node and may have none, hence the second loop with its null test.
  bool Has_Text(const char* text) const {
    for (ViewNode* n : Nodes(VIEW_TEXT))
      if (std::string(n->text) == text) return true;
    for (ViewNode* n : Nodes(VIEW_CHECK_BOX))
      if (n->text && std::string(n->text) == text) return true;
    return false;
  }
  // The representation number behind each option, in the order the options stand on the page
  // rather than sorted.
  std::vector<int> Option_Values() const {
    std::vector<int> out;
    for (ViewNode* n : Nodes(VIEW_OPTION)) out.push_back(n->aux);
    return out;
  }
  // The aux value of each bitmap button in page order. The value 0 turns up only where the import
  // from a component is offered.
  std::vector<int> Button_Rows() const {
    std::vector<int> out;
    for (ViewNode* n : Nodes(VIEW_BITMAP_BUTTON)) out.push_back(n->aux);
    return out;
  }
  ViewNode* Text_Node(const char* text) const {
    for (ViewNode* n : Nodes(VIEW_TEXT))
      if (std::string(n->text) == text) return n;
    return nullptr;
  }
  void Picture(const char* name) {
    Paint();
    Platform_Write_Png(Temp_Path(name).c_str());
  }
};

// The joint is given a representation and a haunch axis setting that this application does not
// allow. Building the page has to overwrite both in the record itself, and since no option is
// shown the user cannot choose them back.
TEST_F(LoadPageTest, Application165ShowsTheNodeTableUnderItsFixedTitle) {
  App("165");
  Joint(JOINT_BEAM_SPLICE, SIDES_BOTH, 0, LOADS_AT_CUT_SYSTEM_AXES);
  g_joint.loads.unhaunched_axis = 1;
  EXPECT_GE(Build(), 0);
  EXPECT_EQ(g_joint.loads.kind, LOADS_AT_AXES_INTERSECTION);
  EXPECT_EQ(g_joint.loads.unhaunched_axis, 0);
  EXPECT_EQ(Loads_Active_Kind(), LOADS_TABLE_NODE);
  EXPECT_TRUE(Has_Text("Schnittgrößen in der Systemachse des rechten Trägers am positiven Schnittufer"));
  EXPECT_TRUE(Option_Values().empty());
  EXPECT_STREQ(Nodes(VIEW_PICTURE).at(0)->text, "EC3_knotenlasten_stoss2.bmp");
  EXPECT_STREQ(Nodes(VIEW_PICTURE).at(1)->text, "EC3_knotenlasten_stoss2_pic.bmp");
  // One cut, whatever the record's sides say.
  EXPECT_EQ(g_load_table_config.current.sides, 0);
  EXPECT_EQ(g_load_table_config.current.splice_kind, 3);
  Picture("jc-loads-165.png");
}

TEST_F(LoadPageTest, TheButtonsFollowTheSelectionToolAndTheRepresentation) {
  // Representation 4 is offered only with the tool, and the additional button only in
  // representations 1 and 4. The cases without the tool must come first, because Install_Tool
  // stays in force for the rest of the test.
  struct Case {
    bool tool;
    int kind;
    std::vector<int> options, buttons;
  } cases[] = {
      {false, 1, {1, 0, 2}, {76, 36}},    {false, 4, {1, 0, 2}, {76, 36}},
      {true, 1, {1, 4, 0, 2}, {0, 76, 36}}, {true, 4, {1, 4, 0, 2}, {0, 76, 36}},
      {true, 0, {1, 4, 0, 2}, {76, 36}},    {true, 2, {1, 4, 0, 2}, {76, 36}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.tool) + " " + std::to_string(k.kind));
    if (k.tool) Install_Tool();
    Joint(JOINT_BEAM_COLUMN, SIDES_RIGHT, 0, k.kind);
    // Raised before the build to show that the page drops a request whose button it does not draw.
    // With the tool and kind 1 the flag stays 1; with the tool and kind 2 it falls to 0.
    g_forces_page_requests.component_import = 1;
    Build();
    EXPECT_EQ(Option_Values(), k.options);
    EXPECT_EQ(Button_Rows(), k.buttons);
    EXPECT_EQ(g_forces_page_requests.component_import, k.tool && (k.kind == 1 || k.kind == 4) ? 1 : 0);
    EXPECT_EQ(Has_Text("Schnittgrößen aus       Bauteil importieren"), k.tool && (k.kind == 1 || k.kind == 4));
    ViewNode* text_import = Text_Node("Schnittgrößen aus Text-Datei einlesen");
    ASSERT_NE(text_import, nullptr);
    EXPECT_EQ(text_import->x0, 370);
    ASSERT_NE(Text_Node("Tabelle löschen"), nullptr);
    EXPECT_EQ(Text_Node("Tabelle löschen")->x0, 710);
    // Where the button is shown the request survives the build, so it is cleared by hand. Storing
    // then closes the table, and the next case builds its own.
    g_forces_page_requests = {};
    Loads_Store_Table(&g_joint.loads);
  }
  // A served component import goes to the installed import.
  Build();
  // Raised only after the build: the last case left representation 2, in which a build would drop
  // the request. The build itself is needed because the store in the loop closed the table, and
  // without an active table the event function returns 0 and not -1.
  g_forces_page_requests.component_import = 1;
  EXPECT_EQ(Loads_Table_Event(), -1);
  EXPECT_EQ(g_component_imports, 1);
  EXPECT_EQ(g_forces_page_requests.component_import, 0);
}

TEST_F(LoadPageTest, ASpliceAtTheNodeShowsTheShearSignNoteAndNoHaunchAxis) {
  struct Case {
    int type;
    bool note, axis_box;
  } cases[] = {{JOINT_BEAM_SPLICE, true, false}, {JOINT_BEAM_COLUMN, false, true}};
  for (const Case& k : cases) {
    Joint(k.type, SIDES_BOTH, 0, LOADS_AT_AXES_INTERSECTION);
    // Starts as 1 in both cases. Where the check box is missing the page must set it back to 0, or
    // a hidden setting would stay in force.
    g_joint.loads.unhaunched_axis = 1;
    Build();
    EXPECT_EQ(Has_Text("Das Vorzeichen der Trägerquerkraft ist bei negativem Schnittufer zu invertieren"), k.note);
    EXPECT_EQ(Nodes(VIEW_CHECK_BOX).size(), k.axis_box ? 1u : 0u);
    EXPECT_EQ(g_joint.loads.unhaunched_axis, k.axis_box ? 1 : 0);
    Loads_Store_Table(&g_joint.loads);
  }
  EXPECT_EQ(g_load_table_config.current.sides, 2);  // the beam-to-column joint keeps both sides
}

TEST_F(LoadPageTest, OnlyAVerticalOrHorizontalFrameCornerKeepsTheCantilever) {
  Install_Tool();
  App("154");
  for (int variant : {1, 2, 3}) {
    Joint(JOINT_FRAME_CORNER, SIDES_RIGHT, variant, LOADS_AT_AXES_INTERSECTION);
    // Requested for every variant. Variants 1 and 2 keep it and show two check boxes; variant 3
    // loses it in the record as well as in g_load_upper_cut and shows one.
    g_joint.loads.include_upper_column = 1;
    Build();
    EXPECT_EQ(g_joint.loads.include_upper_column, variant == 3 ? 0 : 1) << variant;
    EXPECT_EQ(Nodes(VIEW_CHECK_BOX).size(), variant == 3 ? 1u : 2u) << variant;  // with the haunch axis
    EXPECT_EQ(g_load_upper_cut, variant == 3 ? 0 : 1);
    EXPECT_EQ(g_load_table_config.current.corner_variant, variant);
    Loads_Store_Table(&g_joint.loads);
  }
}

TEST_F(LoadPageTest, TheClearRequestAsksFirstAndDeletesTheLogOnlyOnOk) {
  Joint(JOINT_BEAM_COLUMN, SIDES_BOTH, 0, LOADS_AT_CUT_NORMAL);
  Load_Set_Alloc(&g_joint.loads, 3, LOADS_AT_CUT_NORMAL);
  Build();
  // A copy, since g_load_table_config.current is rewritten by later builds and is compared with
  // this value at the end.
  LoadTableConfig before = g_load_table_config.current;
  g_log_exists = true;
  // Code 1 declines, code 2 confirms, and an empty queue has to act like declining. The confirming
  // answer stands last because it empties the table: the first two passes must still find three
  // rows and no deletion.
  struct Answer {
    int code;  // -1: nothing queued, the headless way out
    size_t rows;
    int deletes;
  } answers[] = {{1, 3, 0}, {-1, 3, 0}, {2, 0, 1}};
  for (const Answer& a : answers) {
    if (a.code >= 0) Platform_Queue_Code(a.code);
    g_forces_page_requests.clear = 1;
    // The question exists only while the event function runs, so its texts are taken from the draw
    // calls recorded around that one call.
    Platform_Draw_Calls_Record(1);
    EXPECT_EQ(Loads_Table_Event(), -1);
    Platform_Draw_Calls_Record(0);
    EXPECT_EQ(g_forces_page_requests.clear, 0);
    bool asked = false, told = false;
    for (const PlatformDrawCall& c : Calls("pxText")) {
      asked |= c.text == "Alle Lastkombinationen der Tabelle löschen?";
      told |= c.text == "Das Protokoll der Schnittgrößenimporte wird ebenfalls gelöscht.";
    }
    EXPECT_TRUE(asked);
    EXPECT_TRUE(told);
    EXPECT_EQ(Rows().size(), a.rows) << a.code;
    EXPECT_EQ(g_deletes, a.deletes) << a.code;
  }
  // Building again after the deletion must neither bring the rows back from the joint nor change
  // the configuration.
  Build();
  EXPECT_EQ(g_load_table_config.current, before);
  EXPECT_EQ(Rows().size(), 0u);
  LoadFieldSlot slots[14];
  // Both sides give twelve values and the name, 13 slots, so the array of 14 leaves one spare.
  EXPECT_EQ(Loads_Row_Layout(before, 0, slots), 13);
}

TEST_F(LoadPageTest, PicturesOfTheRegister) {
  struct Case {
    const char* png;
    int app, type, sides, variant, equilibrium, kind;
  } cases[] = {
      {"jc-loads-one-sided.png", 153, JOINT_BEAM_COLUMN, SIDES_RIGHT, 0, 0, LOADS_AT_CUT_SYSTEM_AXES},
      {"jc-loads-two-sided.png", 153, JOINT_BEAM_COLUMN, SIDES_BOTH, 0, 0, LOADS_AT_AXES_INTERSECTION},
      {"jc-loads-frame-corner.png", 154, JOINT_FRAME_CORNER, SIDES_RIGHT, 1, 0, LOADS_AT_CUT_NORMAL},
      {"jc-loads-t-joint.png", 154, JOINT_T_JOINT, SIDES_RIGHT, 1, 1, LOADS_AT_AXES_INTERSECTION},
  };
  for (const Case& k : cases) {
    App(std::to_string(k.app).c_str());
    Joint(k.type, k.sides, k.variant, k.kind);
    g_joint.equilibrium_column_forces = k.equilibrium;
    Load_Set_Alloc(&g_joint.loads, 2, k.kind);
    // All three arrays get the same values, so the picture is filled whichever representation the
    // case shows.
    for (int a = 0; a < 3; ++a)
      for (int i = 0; i < 2; ++i) {
        LoadCaseEntry& e = Load_Set_Array(&g_joint.loads, a)[i];
        std::snprintf(e.name, sizeof e.name, "LK %d", i + 1);
        // Gives each field its own number once converted. Value 1 of the second combination is (1
        // + 1 + 20) * 1e6 = 22e6 Nmm, shown as 22 kNm; value 0 of the first is 1e3 N, shown as 1
        // kN.
        for (int v = 0; v < LOAD_VALUE_COUNT; ++v) e.values[v] = (v + 1 + 20 * i) * (v % 3 == 1 ? 1e6 : 1e3);
      }
    Build();
    Picture(k.png);
    // Closed before the next pass allocates the load set anew, so no table is left over the old
    // one.
    Loads_Close_Tables();
  }
}

// The shipped example: three combinations in representation 0.
class LoadScenarioTest : public LoadPageTest {
 protected:
  // Replaces the default joint by the one in the example file. The defaults are freed first
  // because reading fills the same record.
  void SetUp() override {
    LoadPageTest::SetUp();
    FILE* f = std::fopen(JC_SOURCE_DIR "/examples/B001_01.INP", "rb");
    ASSERT_NE(f, nullptr);
    Free_Joint_Data(&g_joint);
    ASSERT_EQ(Read_Joint_Data(f, &g_joint), JOINT_READ_OK);
    std::fclose(f);
  }
  // Index 1 is the moment of the first triple, in kNm as the table holds it.
  std::vector<double> Moments() const {
    std::vector<double> out;
    for (const LoadTableRow& r : Rows()) out.push_back(r.v[1]);
    return out;
  }
  // Paints and searches the text that was really drawn, so it also proves the number format, for
  // example "120.00".
  bool Drawn(const char* text) {
    Paint();
    for (const PlatformDrawCall& c : Calls("pxText"))
      if (c.text.find(text) != std::string::npos) return true;
    return false;
  }
  // Runs one text import from request to redrawn page. The answers must be queued before the event
  // call, which runs all dialogs before it returns: code 2 is for the format note, the path for
  // the file dialog. The log is cleared so that Log_Has speaks of this import alone, and the
  // picture is taken before the rebuild.
  void Import(const std::string& bytes, const char* png = nullptr) {
    std::string path = Write_File("jc-loads-scenario.txt", bytes);
    Platform_Log_Clear();
    Platform_Queue_Code(2);
    Queue_File(path.c_str());
    g_forces_page_requests.text_import = 1;
    EXPECT_EQ(Loads_Table_Event(), -1);
    if (png) Platform_Write_Png(Temp_Path(png).c_str());
    Build();
  }
};

TEST_F(LoadScenarioTest, TypingAMomentStoresItAndAWrongFileChangesNothing) {
  ASSERT_EQ(g_joint.loads.kind, LOADS_AT_CUT_SYSTEM_AXES);
  ASSERT_EQ(g_joint.loads.count, 3);
  Build();
  EXPECT_EQ(Moments(), (std::vector<double>{120, 90, 60}));
  EXPECT_TRUE(Drawn("120.00"));
  EXPECT_TRUE(Drawn("90.00"));
  EXPECT_TRUE(Drawn("60.00"));
  Picture("jc-loads-example.png");
  // Type 130 into M of row 1.
  ViewNode* m = nullptr;
  // A number field points straight at the value in its row, so the address of v[1] tells which
  // node is M of the first row.
  LoadTableRow* first = static_cast<LoadTableRow*>(Table_First_Row(Loads_Active_Table()));
  for (ViewNode* n : Nodes(VIEW_NUMBER_FIELD))
    if (n->number == &first->v[1]) m = n;
  ASSERT_NE(m, nullptr);
  // Node positions are relative to the sheet; ox and oy turn them into the coordinates of the
  // input queue. Click and value are both queued first and used up by the single event call below.
  Platform_Queue_Click(ox + m->x0 + 5, oy + m->y0 - 3);
  Platform_Queue_Edit_Value(130, 0);
  EXPECT_EQ(Loads_Table_Event(), -1);
  Loads_Store_Table(&g_joint.loads);
  // The table holds 130 kNm and the record Nmm: 130 * 1e6 = 1.3e8.
  EXPECT_DOUBLE_EQ(g_joint.loads.at_cut_system_axes[0].values[1], 1.3e8);
  // Written and read back.
  std::string path = Own_Path("jc-loads-scenario.INP");
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_EQ(Write_Joint_Data(f, &g_joint), 0);
  std::fclose(f);
  JointData back{};
  f = std::fopen(path.c_str(), "rb");
  ASSERT_EQ(Read_Joint_Data(f, &back), JOINT_READ_OK);
  std::fclose(f);
  EXPECT_DOUBLE_EQ(back.loads.at_cut_system_axes[0].values[1], 1.3e8);
  Free_Joint_Data(&back);
  // A file with a wrong second line.
  Build();
  Import("#S\n1 2 3 4 5 6 7 8 9 10 schlecht\n1 2 3 4 5 6 7 8 9 gut\n", "jc-loads-refused.png");
  EXPECT_TRUE(Log_Has("Zeile 2: mehr als 9 Werte"));
  EXPECT_FALSE(Log_Has("Zeile 3"));
  EXPECT_EQ(Moments(), (std::vector<double>{130, 90, 60}));
  // A good one of two combinations.
  Import("#S\n1 2 3 4 5 6 7 8 9 LK 4\n1 2 3 4 5 6 7 8 9 LK 5\n");
  // Imported rows are appended behind the existing ones. Their moment is the second number of the
  // line, here 2 in both.
  EXPECT_EQ(Moments(), (std::vector<double>{130, 90, 60, 2, 2}));
  EXPECT_TRUE(Drawn("130.00"));
}

TEST_F(LoadScenarioTest, PicturesOfTheDialogs) {
  // Every sheet and box as it waits, into a folder of pictures.
  std::string dir = Own_Path("jc-loads-dialogs");
  // Pictures of an earlier run would be counted below, so the folder starts empty.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  setenv("JOINTCALC_SCREENSHOTS", dir.c_str(), 1);
  Build();
  Import("#S\n1 2 3 4 5 6 7 8 9 gut\nx 2 3\n1 2 3 4 5 6 7 8 9 10 schlecht\n");
  g_log_exists = true;
  // Code 1 declines the deletion. Together with the refused import this leaves the three rows of
  // the example.
  Platform_Queue_Code(1);
  g_forces_page_requests.clear = 1;
  Loads_Table_Event();
  unsetenv("JOINTCALC_SCREENSHOTS");
  EXPECT_EQ(Rows().size(), 3u);
  int pictures = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) pictures += e.path().extension() == ".png";
  EXPECT_GE(pictures, 4);  // the format note, the file dialog, the refusal, the question
}

// The import from a component as a user runs it on the shipped example in
// representation 1, with the stand-ins for the selection tools in EXEC.
class ComponentScenarioTest : public LoadScenarioTest {
 protected:
  // Replaces the spies of the base fixture by the real log and import functions. The log left by
  // an earlier run is deleted, then one old entry is written, which lets the tests see that an
  // import appends to the log and does not replace it.
  void SetUp() override {
    LoadScenarioTest::SetUp();
    BeamCut_Reset();
    // As the shell registers them.
    Loads_Register_Exp_File(&Exp_Open_File, &Exp_Import_Info_Text);
    Loads_Register_Component_Import(&Loads_Import_From_Component);
    Loads_Set_Import_Clock(&Clock);
    Exp_Open_File(1, 0);
    ASSERT_EQ(Exp_Append_Log("QVX-Export-Bauteil: alt\n"), "");
    tools_.Component(fitest::Component_Answer(tools_.dir / "Rahmen 1"));
    // The example's combinations, given in representation 1 (its node-load
    // array is empty).
    g_joint.loads.kind = LOADS_AT_AXES_INTERSECTION;
    for (int i = 0; i < g_joint.loads.count; ++i)
      g_joint.loads.at_axes_intersection[i] = g_joint.loads.at_cut_system_axes[i];
  }
  // The platform log is printed only after a failure, and before the base class tears down. The
  // clock and the log file are shared by the whole process and would otherwise reach into later
  // tests.
  void TearDown() override {
    if (HasFailure())
      for (const std::string& l : Platform_Log_Lines()) std::printf("log: %s\n", l.c_str());
    Exp_Open_File(1, 0);
    Loads_Set_Import_Clock(nullptr);
    BeamCut_Reset();
    LoadScenarioTest::TearDown();
  }
  static long long Clock() { return 1772716020; }  // a fixed moment
  // Returns the whole log, or an empty string when there is none. The character is kept as int so
  // that EOF differs from every byte.
  std::string Log() {
    FILE* f = Exp_Open_File(0, 1);
    std::string s;
    for (int c; f && (c = std::fgetc(f)) != EOF;) s += char(c);
    if (f) std::fclose(f);
    return s;
  }
  // The one-sided joint's three cuts, two combinations: cut j of
  // combination m has Fx 10 + j + 100 m, Fz 20 + j, My 30 + j (kN, kNm).
  std::string Result() {
    // Each cut gives six components, of which Fx, Fz and My are non-zero. Cut 0 of the second
    // combination is 110, 0, 20, 0, 30, 0, which a table row shows as N 110, M 30, V 20.
    std::vector<std::vector<double>> entries;
    for (int m = 0; m < 2; ++m) {
      std::vector<double> e;
      for (int j = 0; j < 3; ++j) e.insert(e.end(), {10.0 + j + 100 * m, 0, 20.0 + j, 0, 30.0 + j, 0});
      entries.push_back(e);
    }
    return fitest::Multi_File(3, fitest::Labelled_Objects({"Träger", "Stütze (unten)", "Stütze (oben)"}), {2, 0, 0},
                              entries);
  }
  // The register's request, answered OK in the confirmation.
  void Import_From_Component() {
    // The result file must have been handed to tools_ before this call, because the import runs
    // completely inside the event function. The rebuild then shows the rows it added.
    Platform_Log_Clear();
    Platform_Queue_Code(2);
    g_forces_page_requests.component_import = 1;
    EXPECT_EQ(Loads_Table_Event(), -1);
    Build();
  }
  // Constructed with the fixture and therefore usable in SetUp; destroyed only after TearDown has
  // finished.
  fitest::ToolFolder tools_;
};

TEST_F(ComponentScenarioTest, TheCombinationsOfAComponentFollowTheExamplesRows) {
  ASSERT_GE(Build(), 0);
  ASSERT_EQ(Loads_Active_Kind(), LOADS_TABLE_NODE);
  const std::vector<LoadTableRow> before = Rows();
  ASSERT_EQ(before.size(), 3u);
  const std::string file = Result();
  tools_.Result(&file);
  std::string shots = Own_Path("jc-component-dialogs");
  std::filesystem::remove_all(shots);
  std::filesystem::create_directories(shots);
  setenv("JOINTCALC_SCREENSHOTS", shots.c_str(), 1);
  Import_From_Component();
  unsetenv("JOINTCALC_SCREENSHOTS");
  Picture("jc-component-table.png");
  const std::vector<LoadTableRow> rows = Rows();
  ASSERT_EQ(rows.size(), 5u);
  // One side right: beam and columns keep their own axes (see the import's
  // own tests): triple 1 the beam, 3 the column below, 4 the column above.
  const double hand[2][12] = {{10, 30, 20, 0, 0, 0, 11, 31, 21, 12, 32, 22},
                              {110, 30, 20, 0, 0, 0, 111, 31, 21, 112, 32, 22}};
  // The example's three rows come first, so imported combination m stands in row 3 + m. Its name
  // counts from 1.
  for (int m = 0; m < 2; ++m) {
    EXPECT_EQ(std::string(rows[size_t(3 + m)].name), "Import Lk " + std::to_string(m + 1));
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(rows[size_t(3 + m)].v[k], hand[m][k], 0.01) << m << " " << k;
  }
  Loads_Store_Table(&g_joint.loads);
  ASSERT_EQ(g_joint.loads.count, 5);
  const LoadCaseEntry& e = g_joint.loads.at_axes_intersection[4];
  EXPECT_NEAR(e.values[0], 110e3, 1.0);  // N
  EXPECT_NEAR(e.values[1], 30e6, 1.0);   // Nmm
  const std::string log = Log();
  // rfind with position 0 tests for a beginning: the old entry must come first with the new one
  // directly behind it.
  EXPECT_EQ(log.rfind("QVX-Export-Bauteil: alt\nQVX-Export-Bauteil: Rahmen 1 (letzte Aktion: Lastfall 3)\n", 0), 0u)
      << log;
  // The last 23 characters are 22 hyphens and the line end that close an entry.
  EXPECT_EQ(log.substr(log.size() - 23), "----------------------\n");
  EXPECT_NE(log.find("Stütze (oben): Schnitt\nImport erfolgreich: "), std::string::npos);
}

TEST_F(ComponentScenarioTest, ALetterForANumberNamesItsLineAndChangesNothing) {
  ASSERT_GE(Build(), 0);
  // The rows are kept as raw bytes, so a change in any value, name or configuration would show,
  // not just one in the moments.
  const std::string rows = [&] {
    std::string s;
    for (const LoadTableRow& r : Rows()) s.append(reinterpret_cast<const char*>(&r), sizeof r);
    return s;
  }();
  std::string file = Result();
  // 110 is Fx of the first cut in the second combination. The first combination therefore stays
  // readable, and the test shows that it is not taken over alone.
  const size_t at = file.find("110.000000");
  file.replace(at, 10, "x");
  // Line numbers count from 1: the line ends before the damaged place, plus one.
  const int line = 1 + int(std::count(file.begin(), file.begin() + long(at), '\n'));
  tools_.Result(&file);
  const std::string log = Log();
  Import_From_Component();
  EXPECT_TRUE(Log_Has("Kfwahl.res, Zeile " + std::to_string(line) + ": Zahl erwartet"));
  std::string after;
  for (const LoadTableRow& r : Rows()) after.append(reinterpret_cast<const char*>(&r), sizeof r);
  EXPECT_EQ(after, rows);
  // A refused import leaves no entry in the log.
  EXPECT_EQ(Log(), log);
  Loads_Store_Table(&g_joint.loads);
  EXPECT_EQ(g_joint.loads.count, 3);
}

}  // namespace
