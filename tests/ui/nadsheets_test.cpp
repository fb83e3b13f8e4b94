// The annex sheets through the input queue: the choice of a set with its
// flags and the set editor, the warning of a missing set, the display
// options, and the parameter sheets of every Eurocode part, with pictures.

#include "ui/nadsheets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "../tool_standin.h"
#include "core/runmode.h"
#include "nad/nad.h"
#include "nad/nadec2print.h"
#include "nad/nadfile.h"
#include "nad/nadprog.h"
#include "view_fixture.h"

namespace {

using namespace viewtest;
namespace fs = std::filesystem;

// A file that is missing or can't be opened reads as an empty string, the same as an empty file.
// Binary mode keeps bytes such as \xAE and the line ends as they are on disk.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Makes the missing parent folders first, since ofstream creates no folders, and replaces an
// existing file. The stream closes on return, so a script written here is complete before a test
// starts it.
void Write(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The selection sheet of 290 x 289 centred on the 1024 x 768 screen.
constexpr int kX0 = 512 - 145, kY0 = 384 - 144, kX1 = kX0 + 289;
// Clicks are in screen pixels, so these corners must follow the sheet's real place: kX0 = 367, kY0
// = 240, kX1 = 656, and the list begins at (371, 300).
constexpr int kListX = kX0 + 4, kListY = kY0 + 60;

// Gives each test its own DATA, DRAM and EXEC folders with two shipped sets, so user sets,
// programs and editors are just what the test writes. The sheets run until they are closed, so a
// test queues its whole input first, calls the sheet, and then checks the active set, the log and
// the recorded drawing.
class NadSheets : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    root_ = folder_.path;
    data_ = root_ + "/DATA";
    dram_ = root_ + "/DRAM";
    exec_ = root_ + "/EXEC";
    fs::create_directories(data_ + "/NAD");
    fs::create_directories(dram_);
    fs::create_directories(exec_);
    // copy_file without options throws if the target exists, so the test folder has to be empty of
    // these files when SetUp runs.
    for (const char* name : {"Standard.NAD", "Deutschland.NAD"})
      fs::copy_file(std::string(JC_DATA_DIR) + "/NAD/" + name, data_ + "/NAD/" + name);
    // The pictures come from the build tree, the sets above from the source data; both must lie in
    // the same NAD folder.
    for (const auto& e : fs::directory_iterator(std::string(JC_BINARY_DIR) + "/data/NAD"))
      if (e.path().extension() == ".bmp") fs::copy_file(e.path(), data_ + "/NAD/" + e.path().filename().string());
    // The three folders are named before the module state is reset, so what is read after the
    // reset comes from them and not from the folders of the test before.
    setenv("DATA", data_.c_str(), 1);
    setenv("DRAM", dram_.c_str(), 1);
    setenv("EXEC", exec_.c_str(), 1);
    // En1996And1999 ends with this variable set, so it is dropped at the start of the next test
    // rather than relied on to be absent.
    unsetenv("JOINTCALC_APP");
    g_batch_mode = 0;
    Nad_Reset_Module_State();
    Nad_Sheet_Clear_Refusal();
    Nad_Register_Ui_Sheets();
    Platform_Draw_Calls_Record(1);
  }
  // The sheets are unregistered and the state reset while the folders still exist; the folders go
  // last. The members in kept_ are destroyed after TearDown, which is when the three variables
  // return to their old values.
  void TearDown() override {
    Nad_Register_Sheets(nullptr, nullptr);
    Nad_Reset_Module_State();
    g_batch_mode = 0;
    unsetenv("JOINTCALC_SCREENSHOTS");
    ViewTest::TearDown();
    fs::remove_all(root_);
  }
  // User set n named name: the standard set's file under another name.
  void User_Set(int n, const std::string& name) {
    // Swaps the text between the marks \xAE and \xAF, both of which the shipped file must hold.
    // What the set contains otherwise stays equal to the standard set, which TheUserPicksHisSet
    // relies on for gamma_M1.
    std::string text = Read(data_ + "/NAD/Standard.NAD");
    size_t open = text.find("\xAE"), close = text.find("\xAF");
    text.replace(open + 1, close - open - 1, name);
    // The search runs after the name was replaced, yet open is still right because the new name
    // lies behind it. The test against open keeps a " 19 " further down, among the values, from
    // being changed.
    size_t id = text.find(" 19 ");
    if (id != std::string::npos && id < open) text.replace(id, 4, " 20 ");
    Write(dram_ + "/NADS/" + std::to_string(n) + ".NAD", text);
  }
  // Rows count from 0 and are 25 px high. Row 2, the first user set below the two shipped ones, is
  // clicked at (431, 300 + 5 + 50 + 10) = (431, 365).
  static void Click_Row(int i) { Platform_Queue_Click(kListX + 60, kListY + 5 + 25 * i + 10); }
  static void Cancel() { Platform_Queue_Click(kX0 + 14 + 10, kY0 + 261 + 10); }
  static void Ok() { Platform_Queue_Click(kX1 - 40 + 10, kY0 + 261 + 10); }
  static void Editor_Button() { Platform_Queue_Click(kX0 + 237 + 10, kY0 + 113 + 10); }
  // The folder is emptied first so that pictures of an earlier run don't mix with the new ones.
  // The variable stays set until TearDown.
  void Shots(const char* name) {
    std::string dir = Picture_Path(name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    setenv("JOINTCALC_SCREENSHOTS", dir.c_str(), 1);
  }
  // Compares the whole text, so a name cut short with dots does not count as drawn.
  static bool Drawn(const std::string& text) {
    for (const PlatformDrawCall& c : Calls("pxText"))
      if (c.text == text) return true;
    return false;
  }
  // The pointers lead into the static vector, which the next call overwrites: use one result up
  // before asking for another.
  static std::vector<const PlatformDrawCall*> Texts_With(const std::string& part) {
    static std::vector<PlatformDrawCall> calls;
    calls = Calls("pxText");
    std::vector<const PlatformDrawCall*> out;
    for (const PlatformDrawCall& c : calls)
      if (c.text.find(part) != std::string::npos) out.push_back(&c);
    return out;
  }
  // Declared before kept_ and therefore destroyed after it, so the variables no longer name this
  // folder when its object goes.
  TestFolder folder_{"nadsheets"};
  // The folders as the test found them, back when it ends: a later test's
  // scan of the sets would make this test's removed folders again.
  ScopedEnv kept_[3] = {{"DATA", std::getenv("DATA")}, {"DRAM", std::getenv("DRAM")}, {"EXEC", std::getenv("EXEC")}};
  std::string root_, data_, dram_, exec_;
};

// The click alone already switches to the user set, so cancel has to activate the former set
// again; a group above 0 shows that its parameters were prepared and not just its name put back.
TEST_F(NadSheets, CancelAfterAClickRestoresThePreviousSet) {
  User_Set(1, "Meine Werte");
  Nad_Activate_Set("Deutschland");
  Shots("jc-nad-selection");
  Click_Row(2);
  Platform_Queue_Code(0);  // a picture with the white box on row 3
  Cancel();
  Nad_Selection_Sheet();
  EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
  EXPECT_GT(Nad_Active_Group(), 0) << "prepared again";
}

TEST_F(NadSheets, TheTwoShippedSetsInBlue) {
  Platform_Queue_Code(0);
  Ok();
  Nad_Selection_Sheet();
  // The list may be drawn more than once while the sheet is open, so the count has a lower bound
  // of 2 and the check is that as many names are blue as were found.
  int blue = 0, rows = 0;
  for (const PlatformDrawCall* c : Texts_With("")) {
    if (c->text != "EC-Standardparameter" && c->text != "Deutschland") continue;
    ++rows;
    blue += c->colour == Nearest_RGB_Color(0, 100, 150);
  }
  EXPECT_GE(rows, 2);
  EXPECT_EQ(blue, rows);
  EXPECT_EQ(Nad_Set_List_Count(), 2);
  EXPECT_EQ(Platform_Write_Png(Picture_Path("jc-nad-selection-shipped.png").c_str()), 0);
}

TEST_F(NadSheets, ALongNameIsCutButStaysWhole) {
  const std::string name(99, 'W');
  User_Set(1, name);
  Nad_Activate_Set(name.c_str());
  ASSERT_EQ(Nad_Active_Name(), name);
  Platform_Queue_Code(0);
  Ok();
  Nad_Selection_Sheet();
  EXPECT_EQ(Nad_Active_Name(), name);
  // A hit holds at least the four characters "W...", so size() - 3 can't wrap below zero. It must
  // also end in the dots and be shorter than the 99 letters of the name.
  bool cut = false;
  for (const PlatformDrawCall* c : Texts_With("W..."))
    cut = cut || (c->text.size() < name.size() && c->text.compare(c->text.size() - 3, 3, "...") == 0);
  EXPECT_TRUE(cut);
  EXPECT_EQ(Platform_Write_Png(Picture_Path("jc-nad-selection-long.png").c_str()), 0);
}

TEST_F(NadSheets, TheEditorGetsOneArgumentAndItsNewSetShows) {
  const std::string name = "Mein \"NAD\" (Test) mit Blanks";
  User_Set(1, name);
  Nad_Activate_Set(name.c_str());
  const std::string args = root_ + "/args.txt";
  const std::string script = exec_ + "/Anhangpflege";
  std::string std_file = data_ + "/NAD/Standard.NAD";
  // The script makes 2.NAD by redirection, which creates no folder; DRAM/NADS is there because
  // User_Set(1) ran before.
  Write(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + args +
                    "'\nsed 's/EC-Standardparameter/Neu vom Editor/' '" + std_file + "' > '" + dram_ +
                    "/NADS/2.NAD'\n");
  // A file from ofstream has no execute permission, and the editor could not be started without
  // it.
  chmod(script.c_str(), 0755);
  Editor_Button();
  Platform_Queue_Code(0);
  Ok();
  Nad_Selection_Sheet();
  EXPECT_EQ(Read(args), "1\n" + name + "\n");
  // Two shipped sets, the user's 1.NAD and the editor's 2.NAD. The list must have been read again
  // after the editor ended, while the sheet was still open.
  EXPECT_EQ(Nad_Set_List_Count(), 4);
  EXPECT_TRUE(Drawn("Neu vom Editor"));
}

// Without the editor the button says so, as every absent tool of the
// desktop does; without a usable EXEC the folder is named instead.
TEST_F(NadSheets, TheEditorButtonReportsAnAbsentEditor) {
  // Wants the complete log line with its "MSG " prefix; the lines of one message box are logged
  // one by one.
  auto logged = [](const std::string& line) {
    for (const std::string& l : Platform_Log_Lines())
      if (l == line) return true;
    return false;
  };
  Shots("jc-nad-editor-absent");
  Editor_Button();
  Platform_Queue_Code(0);
  Ok();
  Nad_Selection_Sheet();
  for (const char* line : {"MSG Installationsproblem", "MSG Das QVX-Werkzeug", "MSG - Anhangpflege -",
                           "MSG ist nicht installiert!"})
    EXPECT_TRUE(logged(line)) << line;
  // The list is still there, the set as before.
  EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
  EXPECT_TRUE(Drawn("Deutschland"));
  EXPECT_EQ(Platform_Write_Png(Picture_Path("jc-nad-editor-absent.png").c_str()), 0);

  // Without this the lines of the first half would still be in the log, and the last check, that
  // "ist nicht installiert!" is absent, would fail.
  Platform_Log_Clear();
  setenv("EXEC", "EXEC", 1);  // relative: never trusted
  Editor_Button();
  Platform_Queue_Code(0);
  Ok();
  Nad_Selection_Sheet();
  EXPECT_TRUE(logged("MSG Das EXEC-Verzeichnis"));
  EXPECT_TRUE(logged("MSG ist nicht ermittelbar!"));
  EXPECT_FALSE(logged("MSG ist nicht installiert!"));
}

TEST_F(NadSheets, ControlBytesAndAMissingExecStartNothing) {
  const std::string script = exec_ + "/Anhangpflege";
  const std::string mark = root_ + "/ran";
  Write(script, "#!/bin/sh\ntouch '" + mark + "'\n");
  chmod(script.c_str(), 0755);
  // The escape \x01 ends before the z, which is no hex digit, so the name holds one control byte
  // between the two words.
  User_Set(1, "Zeile\x01zwei");
  Nad_Activate_Set("Zeile\x01zwei");
  EXPECT_EQ(Nad_Start_Set_Editor(), 0);
  EXPECT_FALSE(fs::exists(mark));
  bool box = false;
  for (const std::string& l : Platform_Log_Lines())
    box = box || l.find("Steuerzeichen; das Bearbeitungsprogramm wird nicht gestartet.") != std::string::npos;
  EXPECT_TRUE(box);
  // Back to a name without control bytes, so that the unset EXEC is the one reason left for the
  // second refusal.
  Nad_Activate_Set("Deutschland");
  unsetenv("EXEC");
  EXPECT_EQ(Nad_Start_Set_Editor(), 0);
  EXPECT_FALSE(fs::exists(mark));
  setenv("EXEC", exec_.c_str(), 1);
  // The counter-check: with a plain name and EXEC set the same script runs, so the missing mark
  // above was not due to the script. The mark is looked for at once, so the call must have waited
  // for the script.
  EXPECT_EQ(Nad_Start_Set_Editor(), 1);
  EXPECT_TRUE(fs::exists(mark));
}

TEST_F(NadSheets, AnUnknownSetOpensTheWarning) {
  Shots("jc-nad-warning");
  // Both codes are queued for the warning, which Nad_Activate_Set opens by itself and which has to
  // be closed before the call returns.
  Platform_Queue_Code(0);
  Platform_Queue_Code(2);
  EXPECT_EQ(Nad_Activate_Set("Gibt es nicht"), 0);
  EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
  const int yellow = Nearest_RGB_Color(232, 232, 0);
  int bands = 0;
  for (const PlatformDrawCall& c : Calls("pxRect")) bands += c.colour == yellow;
  // A lower bound, as a redraw records the bands again; their exact places are checked below.
  EXPECT_GE(bands, 2);
  // The sheet (260 x 258 centred) and its view 10 px in, 40 px down: the
  // names at x 14 on the view's rows 38 and 113, inside their bands.
  const int vx = 512 - 130 + 10, vy = 384 - 129 + 40;
  auto at = [&](const std::string& text, int y) {
    for (const PlatformDrawCall& c : Calls("pxText"))
      if (c.text == text && c.args[0] == vx + 14 && c.args[1] == vy + y) return true;
    return false;
  };
  EXPECT_TRUE(at("Gibt es nicht", 38));
  EXPECT_TRUE(at("Deutschland", 113));
  // The view starts at (392, 295), so the bands run from x 402 to 622, at y 322 to 337 and 397 to
  // 412. The names are drawn at y 333 and 408, 11 px below the top of their band.
  auto band = [&](int y0, int y1) {
    for (const PlatformDrawCall& c : Calls("pxRect"))
      if (c.colour == yellow && c.args[0] == vx + 10 && c.args[2] == vx + 230 && c.args[1] == vy + y0 &&
          c.args[3] == vy + y1)
        return true;
    return false;
  };
  EXPECT_TRUE(band(27, 42));
  EXPECT_TRUE(band(102, 117));
  // Batch mode: no sheet, only the log line.
  Platform_Log_Clear();
  // Set after the log was cleared, so a "SHEET" line from the warning above can't be taken for one
  // opened in batch mode.
  g_batch_mode = 1;
  EXPECT_EQ(Nad_Activate_Set("Gibt es nicht"), 0);
  bool sheet = false, logged = false;
  for (const std::string& l : Platform_Log_Lines()) {
    sheet = sheet || l.find("SHEET") == 0;
    logged = logged || l.find("Gibt es nicht") != std::string::npos;
  }
  EXPECT_FALSE(sheet);
  EXPECT_TRUE(logged);
}

TEST_F(NadSheets, TheWarningsButtonOpensTheSelection) {
  User_Set(1, "Meine Werte");
  // Warning (centred 260 x 258): its view at (512 - 130 + 10, 384 - 129 + 40).
  Platform_Queue_Click(512 - 130 + 10 + 173 + 10, 384 - 129 + 40 + 124 + 10);
  // These two clicks are meant for the selection sheet that the warning's button opens. The name
  // asked for is still unknown, but the call returns 1 because the user chose an existing set
  // instead.
  Click_Row(2);
  Ok();
  EXPECT_EQ(Nad_Activate_Set("Gibt es nicht"), 1);
  EXPECT_STREQ(Nad_Active_Name(), "Meine Werte");
}

TEST_F(NadSheets, TheUserPicksHisSet) {
  User_Set(1, "Eigene Faktoren");
  std::string file = Read(dram_ + "/NADS/1.NAD");
  Nad_Activate_Set("Deutschland");
  // Keeps the last match, so the result belongs to the latest drawing of the list; -1 means no
  // white box. The left edge x 373 tells the box from other white areas.
  auto white_box_top = [] {
    int top = -1;
    for (const PlatformDrawCall& c : Calls("pxRect"))
      if (c.colour == Nearest_RGB_Color(255, 255, 255) && c.args[0] == kListX + 2) top = c.args[1];
    return top;
  };
  Platform_Queue_Code(0);
  Click_Row(2);
  Platform_Queue_Code(0);
  Ok();
  Platform_Draw_Calls_Record(1);
  Nad_Selection_Sheet();
  EXPECT_STREQ(Nad_Active_Name(), "Eigene Faktoren");
  // The last drawing of the list has the white box on the user set's row.
  EXPECT_EQ(white_box_top(), kListY + 5 + 25 * 2 - 1);
  // The user set is the standard set's file: gamma_M1 1.00 (EN 1993-1-1 6.1).
  EXPECT_DOUBLE_EQ(Nad_Ec3_Parameters()->part1.gamma_M1, 1.0);
}

TEST_F(NadSheets, ThreeHundredSetsScroll) {
  // The percent signs must arrive as plain text: used as a printf format, %s and %n would reach
  // for arguments that don't exist. With the two shipped sets the 298 files make 300 rows.
  for (int n = 1; n <= 298; ++n) User_Set(n, "Satz %s%n " + std::to_string(n));
  Nad_Activate_Set("Satz %s%n 298");
  ASSERT_STREQ(Nad_Active_Name(), "Satz %s%n 298");
  Platform_Queue_Wheel(-5);
  Ok();
  Nad_Selection_Sheet();
  EXPECT_EQ(Nad_Set_List_Count(), 300);
  // The active row, the last, was scrolled into the list.
  bool inside = false;
  // The text must lie between the list's top at y 300 and y 492, 37 px above the sheet's lower
  // edge; being recorded is not enough.
  for (const PlatformDrawCall& c : Calls("pxText"))
    inside = inside || (c.text == "Satz %s%n 298" && c.args[1] > kListY && c.args[1] < kY0 + 289 - 37);
  EXPECT_TRUE(inside);
}

TEST_F(NadSheets, DisplayOptions) {
  // The literal is split after \xAE because the E of "Eins" is a hex digit and would otherwise
  // become part of the escape; the D of "Dienst" below is one too.
  Write(exec_ + "/EINS/APP0153.DEF",
        "#NADS 8\n#NAME \xAE"
        "Eins\xAF\n");
  Write(exec_ + "/ZWEI/APP0242.DEF",
        "#NADS 4\n#NAME \xAE"
        "Zwei\xAF\n#SERVICE \xAE"
        "Dienst\xAF\n");
  Nad_Scan_Programs();
  ASSERT_EQ(Nad_Program_Count(), 2);
  // The order in which the two folders are found is not fixed, so the row of application 242 is
  // looked up and its click shifted by 18 px if it stands second.
  int second = Nad_Program_Entry(0)->application_number == 242 ? 0 : 1;
  // Sheet 320 x (130 + 36), centred; the options view from 35 below its top.
  const int x0 = 512 - 160, y0 = 384 - 83, h = 166;
  Shots("jc-nad-options");
  Platform_Queue_Click(x0 + 10 + 40, y0 + 35 + 34 - 4);                // "Darstellung optimieren für"
  Platform_Queue_Click(x0 + 10 + 60, y0 + 35 + 52 + 18 * second - 4);  // the second program
  Platform_Queue_Code(0);
  Platform_Queue_Click(x0 + 320 - 110 + 20, y0 + h - 45 + 12);  // "ok"
  EXPECT_EQ(Nad_Display_Options_Sheet(), 1);
  // The number 242 comes from the file name APP0242.DEF and the mask 4 from its "#NADS 4"; the
  // other program would have given 153 and 8.
  EXPECT_EQ(Nad_Application_Number(), 242);
  EXPECT_EQ(Nad_Parts_Mask(), 4);
  EXPECT_EQ(g_nad_show_all_rules, 0);
  // "abbrechen" changes nothing.
  Platform_Queue_Click(x0 + 10 + 40, y0 + 35 + 16 - 4);
  // The click before it chose the other option, so the unchanged 242 shows that the choice is
  // taken over on "ok" and not at the click.
  Platform_Queue_Click(x0 + 10 + 20, y0 + h - 45 + 12);
  EXPECT_EQ(Nad_Display_Options_Sheet(), 0);
  EXPECT_EQ(Nad_Application_Number(), 242);
}

// EXEC is an empty folder here, so there is no program whose rules could be chosen, and the
// optimisation must stay off.
TEST_F(NadSheets, DisplayOptionsWithoutPrograms) {
  Platform_Queue_Code(9);
  EXPECT_EQ(Nad_Display_Options_Sheet(), 0);
  EXPECT_EQ(Nad_Optimise_Rules(), 0);
}

// ---------------------------------------------------------------------------
// Parameter sheets in a test sheet's scroll view.

class NadParameterSheets : public NadSheets {
 protected:
  void SetUp() override {
    NadSheets::SetUp();
    Define_Prop_Sheet(20, 20, 1003, 747, 1, 1, "NAD", 20, 1);
    view = View_Create_Area(30, 60, 700, 740, 0, 1);
    Activate_Prop_Sheet();
    // The origin turns view coordinates into screen pixels for the clicks, so it is read once the
    // sheet is active and the view in place.
    View_Get_Screen_Origin(view, &ox, &oy);
  }
  // Kind 0 gives the nodes of every kind. Drawing a sheet again replaces the nodes, so look them
  // up anew after each drawing and save a y0 that is needed later.
  std::vector<ViewNode*> Nodes(int kind = 0) const {
    std::vector<ViewNode*> out;
    for (ViewNode* n = g_view_areas[view].first; n; n = n->next)
      if (kind == 0 || n->kind == kind) out.push_back(n);
    return out;
  }
  // Finds a field by the address it edits, so it must be given a member of the very block the
  // sheet was drawn with, not of a copy. A null result means the field is not on the sheet, as in
  // a collapsed section.
  ViewNode* Field(const void* v) const {
    for (ViewNode* n : Nodes(VIEW_NUMBER_FIELD))
      if (n->number == v) return n;
    return nullptr;
  }
  // Options of one group share a target and differ in aux; a negative value takes the first node
  // bound to the target.
  ViewNode* Bound(int kind, const int* t, int value = -1) const {
    for (ViewNode* n : Nodes(kind))
      if (n->target == t && (value < 0 || n->aux == value)) return n;
    return nullptr;
  }
  ViewNode* Text(const std::string& t) const {
    for (ViewNode* n : Nodes(VIEW_TEXT))
      if (n->text && t == n->text) return n;
    return nullptr;
  }
  // A missing node counts as not active, like one whose flag is null or not 1.
  static bool Active(const ViewNode* n) { return n && n->active && *n->active == 1; }
  // A click on a node after scrolling it into sight.
  void Click_Scrolled(const ViewNode* n, int dx) {
    // The scroll position is read after scrolling, as the click depends on it: a node at y 700 in
    // a view scrolled by 500 is clicked at oy + 196. This just queues the click; View_Handle_Event
    // must follow.
    View_Scroll_Into_View(view, 0, n->y0 - 20, 300, n->y0 + 20);
    View_Update(view);
    int sx, sy;
    View_Get_Scroll_Origin(view, &sx, &sy);
    Platform_Queue_Click(ox + n->x0 + dx - sx, oy + n->y0 - 4 - sy);
  }
  void Png(const char* name) {
    View_Update(view);
    EXPECT_EQ(Platform_Write_Png(Picture_Path(name).c_str()), 0);
  }
  int view = 0, ox = 0, oy = 0;
};

TEST_F(NadParameterSheets, En1993) {
  // The sheets write into the block they are given, so the tests edit a copy and leave the active
  // set's parameters alone.
  NadEc3Block b = *Nad_Ec3_Parameters();
  // With f given directly, kc and the choice of its source have no use: f can be edited and the
  // others are grey.
  b.part1.f_given = 1;
  Nad_Ec3_View(view, &b, 1);
  EXPECT_TRUE(Active(Field(&b.part1.f)));
  EXPECT_FALSE(Active(Field(&b.part1.kc)));
  EXPECT_FALSE(Active(Bound(VIEW_OPTION, &b.part1.kc_from_table, 1)));
  EXPECT_FALSE(Active(Bound(VIEW_OPTION, &b.part1.kc_from_table, 0)));
  Png("jc-nad-ec3.png");
  // Collapsing EN 1993-1-1 moves EN 1993-1-2 up by the section's height.
  int before = Text("EN 1993-1-2 (Eurocode 3, Brandfall)") ? 0 : 0;
  (void)before;
  ViewNode* fire_box = nullptr;
  for (ViewNode* n : Nodes(VIEW_CHECK_BOX))
    if (n->text && std::string(n->text) == "EN 1993-1-2 (Eurocode 3, Brandfall)") fire_box = n;
  ASSERT_NE(fire_box, nullptr);
  // Both heights are saved as numbers because the next drawing replaces the nodes they come from.
  int fire_y = fire_box->y0;
  int last_row = Field(&b.part1.kc)->y0;
  Nad_Sheet_Sections()->ec3[0] = 0;
  Nad_Ec3_View(view, &b, 1);
  for (ViewNode* n : Nodes(VIEW_CHECK_BOX))
    if (n->text && std::string(n->text) == "EN 1993-1-2 (Eurocode 3, Brandfall)") fire_box = n;
  // Collapsed, the section is its bar: the next bar's box 30 px below it.
  EXPECT_EQ(fire_box->y0, 20 + 6 + 17 + 30);
  EXPECT_GT(fire_y - fire_box->y0, last_row - 60);
  EXPECT_EQ(Field(&b.part1.gamma_M0), nullptr);
  Png("jc-nad-ec3-collapsed.png");
  // The open and closed sections are shared state outside the block, so the section has to be
  // opened again before its fields can be found.
  Nad_Sheet_Sections()->ec3[0] = 1;
  // Editable 0: every field grey.
  Nad_Ec3_View(view, &b, 0);
  for (ViewNode* n : Nodes(VIEW_NUMBER_FIELD)) EXPECT_FALSE(Active(n));
  // gamma_M0 typed as -1.1: refused, the block unchanged, the red note.
  Nad_Ec3_View(view, &b, 1);
  const NadEc3Block before_edit = b;
  ViewNode* g0 = Field(&b.part1.gamma_M0);
  ASSERT_NE(g0, nullptr);
  // No scroll offset is taken off here, which holds while the view stands at its top. Click and
  // value are both queued before View_Handle_Event, which handles them in one call.
  Platform_Queue_Click(ox + g0->x0 + 4, oy + g0->y0 - 4);
  Platform_Queue_Edit_Value(-1.1, 0);
  View_Handle_Event(view);
  // Comparing the whole block also shows a value that landed in a neighbouring field.
  EXPECT_EQ(std::memcmp(&before_edit, &b, sizeof b), 0);
  // The refusal is remembered by the event, but the red note appears with the next drawing. The
  // valid 1.05 below clears it again.
  Nad_Ec3_View(view, &b, 1);
  EXPECT_NE(Text("Teilsicherheitsbeiwerte müssen größer als 0 sein"), nullptr);
  Png("jc-nad-ec3-refused.png");
  g0 = Field(&b.part1.gamma_M0);
  Platform_Queue_Click(ox + g0->x0 + 4, oy + g0->y0 - 4);
  Platform_Queue_Edit_Value(1.05, 0);
  View_Handle_Event(view);
  EXPECT_DOUBLE_EQ(b.part1.gamma_M0, 1.05);
  EXPECT_EQ(Nad_Sheet_Factor_Refused(), 0);
}

TEST_F(NadParameterSheets, En1990) {
  NadEc0Block b = *Nad_Ec0_Parameters();
  Nad_Ec0_Sheet(view, &b, 1);
  Png("jc-nad-ec0.png");
  ViewNode* first_bridge = Field(&b.bridge_gamma[0][0][0]);
  ASSERT_NE(first_bridge, nullptr);
  // The first bridge factor stands below section 0, so its y shows how much height the section
  // gives up when closed: exactly 1511 px.
  int expanded = first_bridge->y0;
  Nad_Sheet_Sections()->ec0[0] = 0;
  Nad_Ec0_Sheet(view, &b, 1);
  EXPECT_EQ(expanded - Field(&b.bridge_gamma[0][0][0])->y0, 1511);
  Png("jc-nad-ec0-collapsed.png");
  Nad_Sheet_Sections()->ec0[0] = 1;
  Nad_Ec0_Sheet(view, &b, 1);
  // Two decimals, as the set file keeps them.
  ViewNode* f = Field(&b.building_gamma[0][0][0]);
  ASSERT_NE(f, nullptr);
  Click_Scrolled(f, 4);
  Platform_Queue_Edit_Value(1.356, 0);
  View_Handle_Event(view);
  EXPECT_DOUBLE_EQ(b.building_gamma[0][0][0], 1.36);
}

TEST_F(NadParameterSheets, En1995) {
  Nad_Activate_Set("Deutschland");
  NadEc5Block b = *Nad_Ec5_Parameters();
  ASSERT_NE(b.group, 0);
  // Rule 1 uses the typed k_cr, so its field is open. Ticking the box turns the rule to 2 and a
  // second click back to 1; the field follows only after the sheet is drawn again.
  b.crack_rule = 1;
  Nad_Ec5_Sheet(view, &b, 1);
  Png("jc-nad-ec5.png");
  EXPECT_TRUE(Active(Field(&b.k_cr_timber)));
  ViewNode* box = nullptr;
  for (ViewNode* n : Nodes(VIEW_CHECK_BOX))
    if (n->text && std::string(n->text) == "   cr nach NA-DE anwenden") box = n;
  ASSERT_NE(box, nullptr);
  Click_Scrolled(box, 5);
  View_Handle_Event(view);
  EXPECT_EQ(b.crack_rule, 2);
  Nad_Ec5_Sheet(view, &b, 1);
  EXPECT_FALSE(Active(Field(&b.k_cr_timber)));
  for (ViewNode* n : Nodes(VIEW_CHECK_BOX))
    if (n->text && std::string(n->text) == "   cr nach NA-DE anwenden") box = n;
  Click_Scrolled(box, 5);
  View_Handle_Event(view);
  EXPECT_EQ(b.crack_rule, 1);
  // Two decimals at once, as the set file keeps them; a factor of 0 refused.
  ViewNode* solid = Field(&b.gamma_m_solid);
  ASSERT_NE(solid, nullptr);
  Click_Scrolled(solid, 4);
  Platform_Queue_Edit_Value(1.234, 0);
  View_Handle_Event(view);
  EXPECT_DOUBLE_EQ(b.gamma_m_solid, 1.23);
  // Compared exactly afterwards: a refused 0 must leave the old factor untouched, not rounded or
  // written again.
  const double lvl = b.gamma_m_lvl;
  Nad_Ec5_Sheet(view, &b, 1);
  Click_Scrolled(Field(&b.gamma_m_lvl), 4);
  Platform_Queue_Edit_Value(0, 0);
  View_Handle_Event(view);
  EXPECT_EQ(b.gamma_m_lvl, lvl);
  Nad_Ec5_Sheet(view, &b, 1);
  EXPECT_NE(Text("Teilsicherheitsbeiwerte müssen größer als 0 sein"), nullptr);
  for (int k = 0; k < 10; ++k) Nad_Sheet_Sections()->ec5[k] = 0;
  Nad_Ec5_Sheet(view, &b, 1);
  Png("jc-nad-ec5-collapsed.png");
  for (int k = 0; k < 10; ++k) Nad_Sheet_Sections()->ec5[k] = 1;
}

TEST_F(NadParameterSheets, En1996And1999) {
  // A program whose EN 1996 rule word hides the special situations.
  Write(exec_ + "/P/APP0153.DEF", "#NADS -1\n 1 1 1 1 1 1 10 1 1 1\n");
  setenv("JOINTCALC_APP", "153", 1);
  // The rules of application 153 take effect after a reset; without it the state from SetUp, which
  // knew no program, would still hold.
  Nad_Reset_Module_State();
  NadEc6Block b6 = *Nad_Ec6_Parameters();
  Nad_Ec6_Sheet(view, &b6, 1);
  EXPECT_NE(Field(&b6.gamma_m_persistent), nullptr);
  EXPECT_EQ(Field(&b6.gamma_m_accidental), nullptr) << "special situations off";
  Png("jc-nad-ec6.png");
  Nad_Sheet_Sections()->ec6 = 0;
  Nad_Ec6_Sheet(view, &b6, 1);
  Png("jc-nad-ec6-collapsed.png");
  Nad_Sheet_Sections()->ec6 = 1;
  unsetenv("JOINTCALC_APP");
  // File and variable both go before the reset, so EN 1999 is first drawn with no program's rules.
  std::remove((exec_ + "/P/APP0153.DEF").c_str());
  Nad_Reset_Module_State();
  NadEc9Block b9 = *Nad_Ec9_Parameters();
  Nad_Ec9_Sheet(view, &b9, 1);
  Png("jc-nad-ec9.png");
  // Without the section factors the 6.2 block starts at y 83.
  setenv("JOINTCALC_APP", "153", 1);
  // Now the tenth number, for EN 1999, carries the rules: the leading 0 of 011 drops the section
  // factors, and the text "6.2" moves up to y 83.
  Write(exec_ + "/P/APP0153.DEF", "#NADS -1\n 1 1 1 1 1 1 1 1 1 011\n");
  Nad_Reset_Module_State();
  Nad_Ec9_Sheet(view, &b9, 1);
  EXPECT_EQ(Field(&b9.gamma_m0), nullptr);
  ASSERT_NE(Text("6.2"), nullptr);
  EXPECT_EQ(Text("6.2")->y0, 83);
}

TEST_F(NadParameterSheets, En1992) {
  NadEc2Block b = *Nad_Ec2_Parameters();  // Deutschland: a national group
  ASSERT_NE(b.group, 0);
  // Values below 1 are put in on purpose: drawing the sheet alone raises both to 1.0 in the block,
  // without any input.
  b.k_hsc_column = b.k_m_hsc = 0.5;
  Nad_Ec2_Sheet(view, &b, 1);
  EXPECT_DOUBLE_EQ(b.k_hsc_column, 1.0);
  EXPECT_DOUBLE_EQ(b.k_m_hsc, 1.0);
  ASSERT_NE(Text("5.8.3.1"), nullptr);
  ASSERT_NE(Text("s. NA-DE"), nullptr);
  EXPECT_EQ(Text("s. NA-DE")->y0, Text("5.8.3.1")->y0);
  Png("jc-nad-ec2.png");
  ASSERT_NE(Text("6.2.3"), nullptr);
  View_Scroll_Into_View(view, 0, Text("6.2.3")->y0 - 200, 300, Text("6.2.3")->y0 + 400);
  Png("jc-nad-ec2-shear.png");
  // Back to the top, so that the pictures below show the start of the sheet again.
  View_Scroll_Into_View(view, 0, 0, 300, 20);
  // k2: mode 2 keeps the field on line 2, mode 1 on line 1 with the note.
  b.k2_mode = 2;
  Nad_Ec2_Sheet(view, &b, 1);
  int line2 = Field(&b.k2_redistribution)->y0;
  b.k2_mode = 1;
  Nad_Ec2_Sheet(view, &b, 1);
  // One text row is 18 px, so in mode 1 the field stands exactly one line higher than in mode 2.
  EXPECT_EQ(Field(&b.k2_redistribution)->y0, line2 - 18);
  EXPECT_NE(Text("(Funktion wird ignoriert)"), nullptr);
  // Not editable: every field grey, the two notes.
  Nad_Ec2_Sheet(view, &b, 0);
  for (ViewNode* n : Nodes(VIEW_NUMBER_FIELD)) EXPECT_FALSE(Active(n));
  EXPECT_NE(Text("(vgl. Tabelle 4.4N)"), nullptr);
  EXPECT_NE(Text("(vgl. Tabelle 7.4N)"), nullptr);
  Png("jc-nad-ec2-readonly.png");
  for (int k = 0; k < 3; ++k) Nad_Sheet_Sections()->ec2[k] = 0;
  Nad_Ec2_Sheet(view, &b, 1);
  Png("jc-nad-ec2-collapsed.png");
  Nad_Sheet_Sections()->ec2[0] = Nad_Sheet_Sections()->ec2[2] = 1;
}

}  // namespace
