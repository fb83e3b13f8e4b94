// The drawn forms of the asking calls, driven headless through the input
// queue with the window's forms switched on: the pop-up menu with its
// submenu, the letter sheet, the file chooser, a sheet's text field edited
// where it stands and the tool tips of buttons. Each form gives the screen
// back; pictures of each are written for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"
#include "platform/platform_test_forms.h"
#include "platform/platform_test_input.h"
#include "sheet_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string Picture(const char* name) { return Picture_File(name); }

std::vector<uint32_t> Screen() {
  int w, h;
  const uint32_t* p = Platform_Framebuffer(&w, &h);
  return std::vector<uint32_t>(p, p + size_t(w) * size_t(h));
}

uint32_t At(const std::vector<uint32_t>& s, int x, int y) { return s[size_t(y) * 640 + size_t(x)]; }

constexpr uint32_t kLit = 0x000080;  // a highlighted item or cell
constexpr uint32_t kRim = 0x404040;

// The always function copies the screen at its n-th call: the queued events
// before it have been answered, the form is still open.
int g_calls = 0, g_snap_at = 0;
std::vector<uint32_t> g_snap;
const char* g_snap_png = nullptr;
int Snap() {
  if (++g_calls == g_snap_at) {
    g_snap = Screen();
    if (g_snap_png) Platform_Write_Png(Picture(g_snap_png).c_str());
  }
  return 0;
}

class FormsTest : public sheettest::SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    // Something on the screen that the forms must give back.
    pxFgc(Nearest_RGB_Color(0, 160, 0));
    pxRect(0, 0, 639, 479);
    pxFgc(Nearest_RGB_Color(200, 60, 0));
    pxRect(100, 100, 500, 300);
    Platform_Test_Window_Forms(1);
    Define_Call_Allways_Function(Snap);
    Activate_Call_Allways_Function(1);
    Snap_At(0, nullptr);
  }
  static void Snap_At(int n, const char* png) {
    g_calls = 0;
    g_snap_at = n;
    g_snap.clear();
    g_snap_png = png;
  }
  static bool Logged(const std::string& line) {
    for (const std::string& l : Platform_Log_Lines())
      if (l == line) return true;
    return false;
  }
};

// ---------------------------------------------------------------------------
// The pop-up menu: it opens at the pointer (200, 150), items of 18 px from
// 2 px below its top; a submenu opens at its parent's right edge.

int g_picked = 0;
int Up() { return g_picked = 1; }
int Down() { return g_picked = 2; }
int Fill() { return g_picked = 3; }

const MenueItem kSortItems[] = {{"aufsteigend", 11, 1, nullptr, " ", Up}, {"absteigend", 11, 1, nullptr, " ", Down}};
const Menue kSort{2, kSortItems};
const MenueItem kItems[] = {{"Spalte sortieren", 16, 1, &kSort, " ", nullptr},
                            {"Spalte belegen", 16, 0, nullptr, " ", Fill}};
const Menue kMenu{2, kItems};

constexpr int kMx = 200, kMy = 150;
int Item_Y(int i) { return kMy + 2 + 18 * i + 9; }

// The right edge of the open top menu, read from a picture of it.
int Menu_Right_Edge() {
  Platform_Queue_Move(kMx, kMy);
  Platform_Queue_Idle();
  g_calls = 0;
  g_snap_at = 2;
  Menue_Manager(&kMenu);
  int x = kMx + 1;
  while (x < 639 && At(g_snap, x, kMy + 1) != kRim) ++x;
  return x;
}

TEST_F(FormsTest, TheMenuAnswersThePointerAndTheKeysAndGivesTheScreenBack) {
  M_XPOS = kMx;
  M_YPOS = kMy;
  std::vector<uint32_t> before = Screen();
  int right = Menu_Right_Edge();
  ASSERT_LT(right, 639);
  EXPECT_GE(right - kMx, 16 * 6) << "as wide as its items ask";
  EXPECT_EQ(Screen(), before) << "left without a choice";
  int sub_x = right - 2 + 20;
  struct Case {
    const char* name;
    std::vector<int> keys;
    bool mouse;  // the submenu's second item hovered and clicked
    int result;
    const char* logged;
  };
  const Case cases[] = {
      {"Down, Right, Down, Enter", {KEY_DOWN, KEY_RIGHT, KEY_DOWN, KEY_ENTER}, false, 2,
       "MENU Spalte sortieren/absteigend"},
      {"Down, Enter opens, Enter picks", {KEY_DOWN, KEY_ENTER, KEY_ENTER}, false, 1, "MENU Spalte sortieren/aufsteigend"},
      {"the disabled item is passed over", {KEY_DOWN, KEY_DOWN, KEY_ENTER, KEY_ENTER}, false, 1, nullptr},
      {"Escape closes the submenu, then the menu", {KEY_DOWN, KEY_RIGHT, KEY_ESCAPE, KEY_ESCAPE}, false, 0,
       nullptr},
      {"hovered and clicked", {}, true, 2, "MENU Spalte sortieren/absteigend"},
  };
  for (const Case& c : cases) {
    Platform_Log_Clear();
    g_picked = 0;
    M_XPOS = kMx;
    M_YPOS = kMy;
    for (int k : c.keys) Platform_Queue_Key(k);
    if (c.mouse) {
      Platform_Queue_Move(kMx + 20, Item_Y(0));
      Platform_Queue_Move(sub_x, Item_Y(1));
      Platform_Queue_Idle();
      Platform_Queue_Click(sub_x, Item_Y(1));
      Snap_At(3, "jc-forms-menu.png");
    }
    EXPECT_EQ(Menue_Manager(&kMenu), c.result) << c.name;
    EXPECT_EQ(g_picked, c.result) << c.name;
    if (c.logged) {
      EXPECT_TRUE(Logged(c.logged)) << c.name;
    }
    EXPECT_EQ(Screen(), before) << c.name;
    if (c.mouse) {
      ASSERT_FALSE(g_snap.empty());
      EXPECT_EQ(At(g_snap, kMx + 4, Item_Y(0)), kLit) << "the parent item stays lit";
      EXPECT_EQ(At(g_snap, right + 1, Item_Y(1)), kLit) << "the hovered item";
      EXPECT_NE(At(g_snap, right + 1, Item_Y(0)), kLit);
    }
    Snap_At(0, nullptr);
  }
  // A click on the disabled item chooses nothing; one outside closes it.
  g_picked = 0;
  Platform_Queue_Click(kMx + 20, Item_Y(1));
  Platform_Queue_Click(20, 20);
  EXPECT_EQ(Menue_Manager(&kMenu), 0);
  EXPECT_EQ(g_picked, 0);
  EXPECT_EQ(Screen(), before);
}

// ---------------------------------------------------------------------------
// The letter sheet: 16 columns of 22 px cells for the bytes 0x80 to 0xFF,
// centred (361 x 205 on 640 x 480, so its top left is 139, 137).

constexpr int kLx = 139, kLy = 137;
int Cell_X(int c) { return kLx + 5 + (c - 0x80) % 16 * 22 + 10; }
int Cell_Y(int c) { return kLy + 24 + (c - 0x80) / 16 * 22 + 10; }

TEST_F(FormsTest, TheLetterSheetGivesTheChosenLetter) {
  std::vector<uint32_t> before = Screen();
  struct Case {
    const char* name;
    void (*queue)();
    int result;
  };
  const Case cases[] = {
      {"a click on ä", [] { Platform_Queue_Click(Cell_X(0x84), Cell_Y(0x84)); }, 0x84},
      {"Right, Down, Enter",
       [] {
         Platform_Queue_Key(KEY_RIGHT);  // lights the first letter
         Platform_Queue_Key(KEY_RIGHT);
         Platform_Queue_Key(KEY_DOWN);
         Platform_Queue_Key(KEY_ENTER);
       },
       0x91},
      {"Escape", [] { Platform_Queue_Key(KEY_ESCAPE); }, -1},
      {"a click outside", [] { Platform_Queue_Click(20, 20); }, -1},
      {"nobody there", [] {}, -1},
  };
  for (const Case& c : cases) {
    c.queue();
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), c.result) << c.name;
    EXPECT_EQ(Screen(), before) << c.name;
  }
  Platform_Queue_Move(Cell_X(0xE1), Cell_Y(0xE1));  // ß
  Platform_Queue_Idle();
  Snap_At(2, "jc-forms-letters.png");
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
  ASSERT_FALSE(g_snap.empty());
  EXPECT_EQ(At(g_snap, Cell_X(0xE1) - 8, Cell_Y(0xE1) - 8), kLit);
  EXPECT_EQ(At(g_snap, Cell_X(0xE0) - 8, Cell_Y(0xE0) - 8), 0xFFFFFFu);
}

// ---------------------------------------------------------------------------
// The file chooser: 440 x 354 centred (top left 100, 63): the list of 18 px
// rows from y 113, the name field at y 340, OK and Abbrechen at the bottom.

constexpr int kFx0 = 100, kFy0 = 63, kFx1 = 539, kFy1 = 416;
int Row_Y(int i) { return kFy0 + 48 + 2 + 18 * i + 9; }
constexpr int kNameX = kFx0 + 80, kNameY = kFy0 + 277 + 10;
constexpr int kOkX = kFx1 - 188 + 40, kCancelX = kFx1 - 94 + 40, kButtonY = kFy1 - 32 + 11;

class FileChooserTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    dir = folder_.path;
    fs::create_directories(dir / "sub");
    std::ofstream(dir / "a.kw") << "x";
    std::ofstream(dir / "sub" / "b.kw") << "y";
  }
  void TearDown() override {
    fs::remove_all(dir);
    SheetTest::TearDown();
  }
  std::string Choose(int mode) {
    InitQVXGetFileNameEx(mode, "Dateiname", dir.string().c_str(), "alle Dateien (*.*)");
    const char* p = QVXGetFileNameEx();
    return p ? p : "(none)";
  }
  TestFolder folder_{"forms"};
  fs::path dir;
};

void Type(const char* text) {
  for (const char* p = text; *p; ++p) Platform_Queue_Key((unsigned char)*p);
}

TEST_F(FileChooserTest, FoldersAreEnteredFilesChosenAndBadNamesRefused) {
  std::vector<uint32_t> before = Screen();
  struct Case {
    const char* name;
    int mode;
    void (*queue)();
    std::string want;  // relative to the folder
  };
  // The rows: "..", "[sub]", "a.kw"; in sub: "..", "b.kw".
  const Case cases[] = {
      {"a file clicked twice", QVX_FILE_DIALOG_READ,
       [] {
         Platform_Queue_Click(kFx0 + 50, Row_Y(2));
         Platform_Queue_Click(kFx0 + 50, Row_Y(2));
       },
       "a.kw"},
      {"into the folder, a file and OK", QVX_FILE_DIALOG_READ,
       [] {
         Platform_Queue_Click(kFx0 + 50, Row_Y(1));
         Platform_Queue_Click(kFx0 + 50, Row_Y(1));
         Platform_Queue_Click(kOkX, kButtonY);
       },
       "sub/b.kw"},
      {"a new name to write", QVX_FILE_DIALOG_WRITE,
       [] {
         Platform_Queue_Click(kNameX, kNameY);
         Type("neu.kw");
         Platform_Queue_Key(KEY_ENTER);
       },
       "neu.kw"},
      {"a missing file to read is refused", QVX_FILE_DIALOG_READ,
       [] {
         Platform_Queue_Click(kNameX, kNameY);
         Type("neu.kw");
         Platform_Queue_Key(KEY_ENTER);
         Platform_Queue_Key(KEY_ESCAPE);
       },
       ""},
      {"a file in a folder that does not exist", QVX_FILE_DIALOG_WRITE,
       [] {
         Platform_Queue_Key(KEY_TAB);
         Type("fehlt/neu.kw");
         Platform_Queue_Key(KEY_ENTER);
         Platform_Queue_Click(kCancelX, kButtonY);
       },
       ""},
      {"a folder typed is entered", QVX_FILE_DIALOG_READ,
       [] {
         Platform_Queue_Key(KEY_TAB);
         Type("sub");
         Platform_Queue_Key(KEY_ENTER);
         Platform_Queue_Click(kFx0 + 50, Row_Y(1));
         Platform_Queue_Key(KEY_ENTER);
       },
       "sub/b.kw"},
      {"Abbrechen", QVX_FILE_DIALOG_READ, [] { Platform_Queue_Click(kCancelX, kButtonY); }, ""},
      {"nobody there", QVX_FILE_DIALOG_READ, [] {}, ""},
  };
  for (const Case& c : cases) {
    c.queue();
    std::string want = c.want.empty() ? "(none)" : (dir / c.want).string();
    EXPECT_EQ(Choose(c.mode), want) << c.name;
    EXPECT_EQ(Screen(), before) << c.name;
  }
  // The refusal stays on the sheet until the user goes on.
  Platform_Queue_Key(KEY_TAB);
  Type("fehlt.kw");
  Platform_Queue_Key(KEY_ENTER);
  Platform_Queue_Click(kFx0 + 50, Row_Y(2));
  Platform_Queue_Idle();
  Snap_At(0, nullptr);
  g_snap_at = 13;  // the tick after Tab, eight letters, Enter, the press and the release
  g_snap_png = "jc-forms-files.png";
  EXPECT_EQ(Choose(QVX_FILE_DIALOG_READ), "(none)");
  ASSERT_FALSE(g_snap.empty());
  EXPECT_EQ(At(g_snap, kFx0 + 14, Row_Y(2)), kLit) << "the chosen file";
}

// ---------------------------------------------------------------------------
// A sheet's text field edited where it stands.

TEST_F(FormsTest, ATextFieldIsEditedInPlaceAndEscapeKeepsTheOldText) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int code;
    const char* text;
  };
  const Case cases[] = {
      {"typed at the end", {KEY_BACKSPACE, KEY_BACKSPACE, 'x', 'y', KEY_ENTER}, 14, "alt.xy"},
      {"Home and Delete", {KEY_HOME, KEY_DEL, KEY_END, '2', KEY_TAB}, 14, "lt.kw2"},
      {"left and typed between", {KEY_LEFT, KEY_LEFT, KEY_LEFT, '_', KEY_ENTER}, 14, "alt_.kw"},
      {"Escape keeps it", {'z', 'z', KEY_ESCAPE}, -1, "alt.kw      "},
  };
  for (const Case& c : cases) {
    char buffer[41] = "alt.kw      ";
    Define_Prop_Sheet(40, 40, 400, 160, 1, 0, "Datei", 10, PS_KIND_MODAL);
    Add_Text_to_PS(60, 80, 30, buffer, 41, 14);
    Activate_Prop_Sheet();
    Platform_Queue_Click(70, 88);
    for (int k : c.keys) Platform_Queue_Key(k);
    // Before the last key: the press, its release and the other keys taken.
    if (c.code == 14) Snap_At(int(c.keys.size()) + 2, "jc-forms-textfield.png");
    EXPECT_EQ(Edit_Prop_Sheet(), c.code) << c.name;
    EXPECT_STREQ(buffer, c.text) << c.name;
    Undefine_Prop_Sheet();
    Snap_At(0, nullptr);
  }
}

// ---------------------------------------------------------------------------
// Tool tips: after five idle ticks over a commented button its comment shows
// below the pointer, kept 8 px off the right edge; it goes when the pointer
// leaves; an inactive button and the plain headless mode show none.

TEST_F(FormsTest, AToolTipShowsAfterTheIdleTicksAndGoesOnLeaving) {
  const int bx = 600, by = 100;
  struct Case {
    const char* name;
    bool forms;
    bool active;
    bool shown;
  };
  const Case cases[] = {{"shown", true, true, true},
                        {"inactive button", true, false, false},
                        {"plain headless", false, true, false}};
  for (const Case& c : cases) {
    Platform_Test_Window_Forms(c.forms ? 1 : 0);
    Define_Prop_Sheet(300, 60, 639, 200, 1, 0, "Tipps", 10, PS_KIND_MODAL);
    int button = Add_Single_Button_to_PS(bx, by, SYMBOLIC_OK_RASTER, 5);
    Set_Comment_to_Button_PS(button, "bestätigen");
    if (!c.active) Change_Activity_PS(button, -1);
    Activate_Prop_Sheet();
    std::vector<uint32_t> sheet = Screen();
    Platform_Queue_Move(bx + 10, by + 10);
    for (int i = 0; i < 6; ++i) Platform_Queue_Idle();
    Platform_Queue_Move(400, 150);
    Platform_Queue_Idle();
    Platform_Queue_Code(9);
    // Calls: the move, six ticks (the tip after the fifth), the move away,
    // the last tick, the code.
    Snap_At(7, c.shown ? "jc-forms-tooltip.png" : nullptr);
    std::vector<uint32_t> with_tip;
    EXPECT_EQ(Edit_Prop_Sheet(), 9) << c.name;
    with_tip = g_snap;
    ASSERT_FALSE(with_tip.empty()) << c.name;
    int black = 0, right = -1;
    for (int x = 560; x < 636; ++x)  // short of the sheet's frame
      if (At(with_tip, x, by + 10 + 20) == 0u) {
        ++black;
        right = x;
      }
    if (c.shown) {
      EXPECT_EQ(right, 640 - 9) << "ends at NPIXEL_X - 9";
      EXPECT_NE(with_tip, sheet);
    } else {
      EXPECT_EQ(with_tip, sheet) << c.name;
    }
    EXPECT_EQ(Screen(), sheet) << c.name << ": the tip has gone";
    Undefine_Prop_Sheet();
  }
}

}  // namespace
