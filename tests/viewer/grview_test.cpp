// grview headless: its command line, the hand-over files it takes and
// refuses, the waiting text, the window's rebuild at a new size and the
// bracket's load values for the sketch. The platform queue plays the user;
// an empty queue closes the window.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "core/codepage.h"
#include "detail/sketch_internal.h"
#include "joint/jointdefaults.h"
#include "joint/jointfile.h"
#include "handover_fixture.h"
#include "konsole_fixture.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"
#include "platform/platform_test_input.h"
#include "ui/view.h"
#include "viewer/grview.h"

namespace {

struct Ended {
  int code;
};
void Throw_End(int code) { throw Ended{code}; }

void Put(const std::string& path, const std::string& text) {
  std::string tmp = path + ".part";
  std::ofstream(tmp, std::ios::binary) << text;
  ASSERT_EQ(std::rename(tmp.c_str(), path.c_str()), 0);
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// One poll of the hand-over: the code the viewer ended with (-1 when it went
// on) and what it wrote to standard error.
int Poll_Until_End(std::string* err) {
  testing::internal::CaptureStderr();
  int code = -1;
  try {
    Viewer_Poll_Data_File();
  } catch (const Ended& e) {
    code = e.code;
  }
  *err = testing::internal::GetCapturedStderr();
  return code;
}

std::string Read_Whole_File_Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The screen as the user saw it when the window was closed, and a picture of
// it in JC_PICTURES when that is set.
std::vector<uint32_t> g_seen;
int g_seen_w = 0, g_seen_h = 0;
std::string g_picture_name;
int Close_And_Keep_The_Screen(void) {
  const uint32_t* px = Platform_Framebuffer(&g_seen_w, &g_seen_h);
  g_seen.assign(px, px + size_t(g_seen_w) * size_t(g_seen_h));
  const char* pictures = std::getenv("JC_PICTURES");
  if (pictures && *pictures && !g_picture_name.empty())
    Platform_Write_Png((std::string(pictures) + "/" + g_picture_name + ".png").c_str());
  return Viewer_On_Close();
}
uint32_t Seen(int x, int y) { return g_seen[size_t(y) * size_t(g_seen_w) + size_t(x)]; }

class GrviewTest : public KonsoleTest {
 protected:
  void SetUp() override {
    KonsoleTest::SetUp();
    // EXEC and DATA are the profile tests' folders; what the test sets it
    // takes back (TEMP names the temporary folder of every later test).
    for (const char* n : {"EXEC", "DRAM", "TEMP", "DATA"}) {
      if (std::getenv(n)) continue;
      setenv(n, folder.path.c_str(), 1);
      set_here.push_back(n);
    }
    setenv("JOINTCALC_SCREEN", "800x600", 1);
    Set_App(153);
    Platform_Set_Exit_Hook(&Throw_End);
    Viewer_Set_Exit(&Throw_End);
  }
  void TearDown() override {
    Platform_Set_Exit_Hook(nullptr);
    Viewer_Set_Exit(nullptr);
    unsetenv("JOINTCALC_SCREEN");
    for (const char* n : set_here) unsetenv(n);
    View_Close_All();  // each start opens its view; a repeated run would run out
    KonsoleTest::TearDown();
  }
  // The whole program: its exit code and what it wrote on standard error.
  int Run(std::vector<std::string> words, std::string* err = nullptr) {
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStderr();
    int code = -1;
    try {
      code = Viewer_Main(int(words.size()), argv.data());
    } catch (const Ended& e) {
      code = e.code;
    }
    std::string text = testing::internal::GetCapturedStderr();
    if (err) *err = text;
    return code;
  }
  // One pass of the window loop after the start; the code the window ended with.
  int Pass() {
    try {
      for (;;) Viewer_Window_Pass();
    } catch (const Ended& e) {
      return e.code;
    }
  }
  bool Logged(const std::string& line) {
    for (const std::string& l : Platform_Log_Lines())
      if (l == line) return true;
    return false;
  }
  std::string handover() const { return folder / "B001_01.tmp"; }
  // Starts the viewer on the hand-over and shows its window until the empty
  // queue closes it; the screen is then in g_seen.
  int Show(const char* picture) {
    std::vector<std::string> words = {"grview", handover()};
    std::vector<char*> v = {words[0].data(), words[1].data(), nullptr};
    if (Viewer_Start(2, v.data()) != -1) return -1;
    g_picture_name = picture;
    QVXSetCloseFct(&Close_And_Keep_The_Screen);
    return Pass();
  }

  TestFolder folder{"grview"};
  std::vector<const char*> set_here;
};

TEST_F(GrviewTest, TheCommandLineAndTheEnvironment) {
  std::string err;
  EXPECT_EQ(Run({"grview"}, &err), VIEWER_EXIT_WRONG_CALL);
  EXPECT_NE(err.find("usage: grview Datei [Titel]"), std::string::npos) << err;
  EXPECT_TRUE(Platform_Log_Lines().empty()) << "no platform call before the arguments are known";
  EXPECT_EQ(Run({"grview", "--help"}), 0);
  for (const char* name : {"EXEC", "DRAM", "TEMP", "DATA"}) {
    std::string kept = std::getenv(name);
    unsetenv(name);
    EXPECT_EQ(Run({"grview", handover()}, &err), VIEWER_EXIT_WRONG_CALL) << name;
    EXPECT_EQ(err, std::string("grview: Umgebungswert ") + name + " fehlt\n");
    setenv(name, kept.c_str(), 1);
  }
}

TEST_F(GrviewTest, OnlyAHandOverFileOfJointcalcIsTakenAndDeleted) {
  std::string long_path = folder.path + "/" + std::string(300, 'P') + "_07.tmp";
  ASSERT_EQ(mkdir((folder / "x_01.tmp").c_str(), 0700), 0);
  Put(folder / "B001_01.INP", "keep");
  Put(folder / "notes.txt", "keep");
  Put(folder / "B001_1.tmp", "keep");
  struct Case {
    std::string path;
    bool taken;
  } const cases[] = {
      {folder / "B001_01.tmp", true}, {long_path, true},           {folder / "B001_01.INP", false},
      {folder / "notes.txt", false},  {folder / "x_01.tmp", false}, {folder / "B001_1.tmp", false},
  };
  for (const Case& c : cases) {
    std::string refused = Viewer_Refuse_Path(c.path.c_str());
    EXPECT_EQ(refused.empty(), c.taken) << c.path;
    if (c.taken) continue;
    EXPECT_EQ(refused, "grview: " + c.path + ": " + Cp850_To_Utf8("keine Übergabedatei (erwartet <Name>_NN.tmp)"));
    std::string err;
    EXPECT_EQ(Run({"grview", c.path}, &err), VIEWER_EXIT_WRONG_CALL);
    EXPECT_EQ(err, refused + "\n");
    EXPECT_TRUE(Exists(c.path)) << c.path << " was deleted";
  }
}

TEST_F(GrviewTest, TheEndRecordAndUnreadableHandOversEndTheViewer) {
  std::string example = Example_Text();
  ASSERT_GT(example.size(), 1000u);
  std::string random(512, '\0');
  for (size_t i = 0; i < random.size(); ++i) random[i] = char((i * 7919u + 13u) % 256u);
  struct Case {
    const char* what;
    std::string text;
    int code;
    const char* field;  // named in the message; null: no message
  } const cases[] = {
      {"the end record", " 9999\n", 0, nullptr},
      {"a file without data", " -1\n", 0, nullptr},
      {"cut in the middle", example.substr(0, example.size() / 2), VIEWER_EXIT_UNREADABLE, ""},
      {"empty", "", VIEWER_EXIT_UNREADABLE, "format_version"},
      {"random bytes", random, VIEWER_EXIT_UNREADABLE, ""},
  };
  for (const Case& c : cases) {
    Put(handover(), c.text);
    Joint_Read_Clear_Stop();
    std::string err;
    EXPECT_EQ(Run({"grview", handover()}, &err), c.code) << c.what;
    EXPECT_FALSE(Exists(handover())) << c.what;
    if (!c.field) {
      EXPECT_EQ(err, "") << c.what;
      continue;
    }
    std::string head = "grview: " + handover() + ": nicht lesbar (";
    EXPECT_EQ(err.rfind(head, 0), 0u) << c.what << ": " << err;
    std::string field = Joint_Read_Last_Stop()->field;
    EXPECT_FALSE(field.empty()) << c.what;
    EXPECT_EQ(err, head + field + ")\n") << c.what;
    if (*c.field) {
      EXPECT_EQ(field, c.field) << c.what;
    }
  }
}

TEST_F(GrviewTest, WaitsWithItsTextThenDrawsTheHandOverThePollFindsAndDeletesIt) {
  std::vector<std::string> words = {"grview", handover(), "Pos~12~Rahmen"};
  std::vector<char*> v = {words[0].data(), words[1].data(), words[2].data(), nullptr};
  ASSERT_EQ(Viewer_Start(3, v.data()), -1);
  EXPECT_EQ(Viewer_State()->title, "Pos 12 Rahmen");
  EXPECT_TRUE(Logged("TITLE Pos 12 Rahmen"));
  EXPECT_EQ(Viewer_State()->have_record, 0);
  // The first drawing, before any hand-over: the waiting text in the
  // normal font; the first poll then finds the hand-over.
  Platform_Draw_Calls_Record(1);
  Put(handover(), Example_Text());
  EXPECT_EQ(Pass(), 0);
  EXPECT_FALSE(Exists(handover()));
  EXPECT_EQ(Viewer_State()->have_record, 1);
  EXPECT_GT(Viewer_State()->draws, 0);
  bool waited = false, note = false;
  for (const PlatformDrawCall& c : Platform_Draw_Calls()) {
    if (c.name != "pxText") continue;
    if (c.text == Viewer_Waiting_Text(handover().c_str())) {
      waited = true;
      EXPECT_EQ(c.font, 4096);
    }
    note = note || c.text == VIEWER_NOTE;
  }
  EXPECT_TRUE(waited);
  EXPECT_TRUE(note);
  EXPECT_EQ(Viewer_Waiting_Text(handover().c_str()), "Warte auf die Daten der Position (B001_01.tmp)");
}

TEST_F(GrviewTest, TheWaitingTextStandsWhereTheSketchWillBe) {
  ASSERT_EQ(Show("grview-waiting"), 0);
  ASSERT_EQ(g_seen_w, 800);
  // The text in the view's area 10 px inside the view at (4, 4); the note in
  // green 10 px above the view's lower edge (y 595).
  int text_pixels = 0, note_pixels = 0;
  for (int y = 14; y < 40; ++y)
    for (int x = 14; x < 260; ++x) text_pixels += Seen(x, y) == 0x000000;
  for (int y = 575; y < 595; ++y)
    for (int x = 14; x < 300; ++x) note_pixels += Seen(x, y) != Seen(400, 300) && Seen(x, y) != 0x000000;
  EXPECT_GT(text_pixels, 200);
  EXPECT_GT(note_pixels, 100);
  for (int y = 60; y < 560; y += 20)
    for (int x = 20; x < 780; x += 20) ASSERT_EQ(Seen(x, y), Seen(400, 300)) << x << "," << y << ": no sketch yet";
}

TEST_F(GrviewTest, TheBracketViewOfANewBracket) {
  Set_App(VIEWER_BRACKET_APPLICATION);
  Konsole_Set_Defaults(&d);
  FILE* f = std::fopen(handover().c_str(), "w");
  ASSERT_EQ(Konsole_Write(f, &d), 0);
  std::fclose(f);
  ASSERT_EQ(Show("grview-bracket"), 0);
  EXPECT_FALSE(Exists(handover()));
  EXPECT_EQ(Viewer_State()->have_record, 1);
  EXPECT_EQ(std::string(g_konsole.part.side[0].load_beam_profile.name).rfind("IPE200", 0), 0u);
  const SketchExtents* e = Sketch_Last_Extents();
  ASSERT_GT(e->SC, 0.0) << "drawn to a scale";
  // No red profile error: the sketch stands in the area.
  int red = 0, drawn = 0;
  for (int y = 14; y < 580; ++y)
    for (int x = 14; x < 786; ++x) {
      red += Seen(x, y) == 0xFF0000;
      drawn += Seen(x, y) != Seen(15, 15);
    }
  EXPECT_LT(red, 50);
  EXPECT_GT(drawn, 20000);
}

// Per column of the area, the first row below its top edge that is not the
// area's background.
std::vector<int> First_Drawn_Rows(int x0, int x1, int y0, int y1) {
  std::vector<int> rows;
  uint32_t bg = Seen(x0 + 2, y1 - 2);
  for (int x = x0; x <= x1; ++x) {
    int y = y0;
    while (y < y1 && Seen(x, y) == bg) ++y;
    rows.push_back(y);
  }
  return rows;
}

// From the first drawn rows, left to right: the column band at the top, then
// the end plate's top edge, then the beam's top edge beside it (the row most
// of the next 150 columns show).
struct PlateTop {
  int plate, beam;
};
PlateTop Plate_And_Beam_Top(const std::vector<int>& rows) {
  size_t x = 0;
  while (x < rows.size() && rows[x] < rows[0] + 10) ++x;
  PlateTop t{x < rows.size() ? rows[x] : -1, -1};
  while (x < rows.size() && rows[x] == t.plate) ++x;
  std::map<int, int> count;
  for (size_t k = x; k < std::min(rows.size(), x + 150); ++k) ++count[rows[k]];
  int most = 0;
  for (const auto& [row, n] : count)
    if (n > most) most = n, t.beam = row;
  return t;
}

TEST_F(GrviewTest, ALargerTopOverhangRaisesThePlatesTopEdgeByTheHandValue) {
  std::vector<int> rows[2];
  double SC[2], H[2];
  const double h_po[2] = {80.0, 120.0};
  for (int i = 0; i < 2; ++i) {
    Put(handover(), Example_With_Overhang(h_po[i]));
    ASSERT_EQ(Show(i == 0 ? "grview-example" : "grview-example-hpo120"), 0);
    SC[i] = Sketch_Last_Extents()->SC;
    H[i] = Sketch_Last_Extents()->H;
    rows[i] = First_Drawn_Rows(30, 780, 16, 580);  // from inside the column band
  }
  // The fit of the extents (W 860 mm; H 640 mm, and 40 mm more for the
  // higher plate) into the area of the 800 x 600 window: the view 4 px inside
  // (791 x 591), the area 10 px inside that, the sketch 10 px inside the area:
  // SC = min(751/860, 551/H) = 551/640 = 0.8609 and 551/680 = 0.8103.
  const double hand_H[2] = {640.0, 680.0};
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(H[i], hand_H[i], 1e-9);
    EXPECT_NEAR(SC[i], 551.0 / hand_H[i], 1e-12);
    // The plate's top edge stands R(SC h_p,o) above the beam's: R(68.88) = 69
    // and R(97.24) = 97 px.
    PlateTop t = Plate_And_Beam_Top(rows[i]);
    EXPECT_EQ(t.beam - t.plate, i == 0 ? 69 : 97) << t.beam << " " << t.plate;
  }
}

TEST_F(GrviewTest, AResizeRebuildsTheAreaHeldAtTheSmallestWindow) {
  std::vector<std::string> words = {"grview", handover()};
  std::vector<char*> v = {words[0].data(), words[1].data(), nullptr};
  Put(handover(), Example_Text());
  ASSERT_EQ(Viewer_Start(2, v.data()), -1);
  struct Case {
    int w, h;    // asked for
    int ew, eh;  // the window it gets
  } const cases[] = {{300, 200, 380, 320}, {1000, 700, 1000, 700}, {4000, 2500, 3000, 2000}};
  for (const Case& c : cases) {
    Platform_Queue_Resize(c.w, c.h);
    EXPECT_EQ(Pass(), 0);
    EXPECT_EQ(NPIXEL_X, c.ew);
    EXPECT_EQ(NPIXEL_Y, c.eh);
    const ScrollableViewArea& a = g_view_areas[Viewer_State()->view];
    EXPECT_EQ(a.x0, 4);
    EXPECT_EQ(a.y0, 4);
    EXPECT_EQ(a.x1, c.ew - 5);
    EXPECT_EQ(a.y1, c.eh - 5);
    int vw = 0, vh = 0;
    View_Get_Size(Viewer_State()->view, &vw, &vh);
    const ViewNode* area = a.first;
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->kind, VIEW_CALLBACK);
    EXPECT_EQ(area->x0, 10);
    EXPECT_EQ(area->y0, 10);
    EXPECT_EQ(area->x1, vw - 10);
    EXPECT_EQ(area->y1, vh - 10);
    ASSERT_NE(area->next, nullptr);
    EXPECT_EQ(area->next->y0, vh - 10);
  }
}

TEST_F(GrviewTest, TheBracketHandsItsLoadBeamAndRibPlateToTheSketch) {
  Konsole_Set_Defaults(&g_konsole);
  KonsoleSide& s = g_konsole.part.side[0];
  const ProfileRecord& ipe = s.load_beam_profile;
  // IPE 200: h 200, t_f 8.5, t_w 5.6.
  ASSERT_NEAR(ipe.h, 200.0, 1e-9);
  struct Case {
    int ribs;
    bool plate;
  } const cases[] = {{1, true}, {0, false}};
  for (const Case& c : cases) {
    s.load_ribs = c.ribs;
    s.load_length = 60.0;
    Viewer_Draw_Konsole(10, 10, 770, 560, &g_konsole.part);
    EXPECT_EQ(g_sketch.profile[0], &s.load_beam_profile);
    EXPECT_NEAR(s.load_length, 60.0, 1e-12) << "the record keeps s_s";
    if (!c.plate) {
      EXPECT_EQ(g_sketch.plate[0], nullptr);
      EXPECT_EQ(g_sketch.s_s[0], 0.0);
      continue;
    }
    ASSERT_NE(g_sketch.plate[0], nullptr);
    EXPECT_NEAR(g_sketch.plate[0]->thickness, 10.0, 1e-12);
    // The library holds single precision.
    EXPECT_NEAR(g_sketch.plate[0]->length, 200.0 - 2 * 8.5, 1e-5);   // h - (t_fo + t_fu) = 183
    EXPECT_NEAR(g_sketch.plate[0]->width, (60.0 - 5.6) / 2.0, 1e-5);  // (s_s - t_w)/2 = 27.2
  }
}

}  // namespace

namespace {

// The poll checks each hand-over as it opens it: planted while the viewer
// waits, a FIFO blocked the poll until a writer came, a link to the endless
// device kept it reading for good, and a link showed another position's
// record and deleted it. Each ends the viewer with the reason and stays.
TEST_F(GrviewTest, ThePollRefusesAnEntryThatIsNoHandOverFile) {
  const std::string other = folder / "B002_01.tmp";
  struct Case {
    const char* what;
    int (*plant)(const std::string& at, const std::string& other);
    const char* reason;
  } const cases[] = {
      {"fifo", [](const std::string& at, const std::string&) { return mkfifo(at.c_str(), 0600); },
       "keine gewöhnliche Datei (FIFO)"},
      {"/dev/zero", [](const std::string& at, const std::string&) { return symlink("/dev/zero", at.c_str()); },
       "symbolischer Verweis"},
      {"another position's record",
       [](const std::string& at, const std::string& o) { return symlink(o.c_str(), at.c_str()); },
       "symbolischer Verweis"},
  };
  for (const Case& c : cases) {
    Put(other, Example_Text());
    std::vector<std::string> words = {"grview", handover()};
    std::vector<char*> v = {words[0].data(), words[1].data(), nullptr};
    ASSERT_EQ(Viewer_Start(2, v.data()), -1) << c.what;
    ASSERT_EQ(c.plant(handover(), other), 0) << c.what;
    std::string err;
    const int code = Poll_Until_End(&err);
    EXPECT_EQ(code, VIEWER_EXIT_UNREADABLE) << c.what;
    EXPECT_EQ(err, "grview: " + handover() + ": " + Cp850_To_Utf8(c.reason) + "\n") << c.what;
    EXPECT_EQ(Viewer_State()->have_record, 0) << c.what;
    struct stat st;
    EXPECT_EQ(lstat(handover().c_str(), &st), 0) << c.what << ": the planted entry is not the viewer's to delete";
    EXPECT_EQ(Read_Whole_File_Text(other), Example_Text()) << c.what;
    std::remove(handover().c_str());
  }
}

// A record read half-written (rewritten in place, not renamed) is kept for
// one more poll; read whole then it is drawn, unreadable still it ends.
TEST_F(GrviewTest, AnUnreadableRecordIsKeptForOneMorePoll) {
  const std::string example = Example_Text();
  for (bool completed : {true, false}) {
    std::vector<std::string> words = {"grview", handover()};
    std::vector<char*> v = {words[0].data(), words[1].data(), nullptr};
    ASSERT_EQ(Viewer_Start(2, v.data()), -1);
    Put(handover(), example.substr(0, example.size() / 2));
    EXPECT_EQ(Viewer_Poll_Data_File(), 0) << completed;
    EXPECT_TRUE(Exists(handover())) << completed;
    EXPECT_EQ(Viewer_State()->have_record, 0);
    if (completed) {
      Put(handover(), example);
      EXPECT_EQ(Pass(), 0);
      EXPECT_EQ(Viewer_State()->have_record, 1);
      EXPECT_FALSE(Exists(handover()));
      continue;
    }
    std::string err;
    const int code = Poll_Until_End(&err);
    EXPECT_EQ(code, VIEWER_EXIT_UNREADABLE);
    EXPECT_EQ(err.rfind("grview: " + handover() + ": nicht lesbar (", 0), 0u) << err;
    EXPECT_FALSE(Exists(handover()));
  }
}

// A link given as the hand-over at the start is refused like any other
// name that is no hand-over of jointcalc.
TEST_F(GrviewTest, ALinkAsTheHandOverIsRefusedAtTheStart) {
  const std::string other = folder / "B002_01.tmp";
  Put(other, Example_Text());
  ASSERT_EQ(symlink(other.c_str(), handover().c_str()), 0);
  std::string err;
  EXPECT_EQ(Run({"grview", handover()}, &err), VIEWER_EXIT_WRONG_CALL);
  EXPECT_EQ(err, Viewer_Refuse_Path(handover().c_str()) + "\n");
  EXPECT_TRUE(Exists(other));
}

}  // namespace
