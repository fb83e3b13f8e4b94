// The profile-manager tool exchange against the stand-in tool: command lines,
// the answer file, the wait box with its animation, and the failures.

#include "material/profman.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../test_folder.h"
#include "../tool_standin.h"
#include "material/profcat.h"
#include "platform/platform_test.h"
#include "platform/kvrowin_draw.h"
#include "platform/platform_test_draw.h"

namespace {

// The animation strip: 18 frames of 63 x 63 px side by side on white, the
// key colour; frame k holds a square of the grey 10·k + 20 (px 10 to 52), so
// that each frame shows which one it is.
void Write_Strip(const std::string& path) {
  const int w = 18 * 63, h = 63, stride = (w * 3 + 3) / 4 * 4;
  std::string f(54 + size_t(stride) * h, '\0');
  auto le = [&](size_t at, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) f[at + size_t(i)] = char((v >> (8 * i)) & 0xFF);
  };
  f[0] = 'B', f[1] = 'M';
  le(2, uint32_t(f.size()), 4), le(10, 54, 4), le(14, 40, 4), le(18, uint32_t(w), 4), le(22, uint32_t(h), 4);
  le(26, 1, 2), le(28, 24, 2);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        const bool inside = x % 63 >= 10 && x % 63 <= 52 && y >= 10 && y <= 52;
        f[54 + size_t(y) * stride + size_t(x) * 3 + size_t(c)] = char(inside ? 10 * (x / 63) + 20 : 255);
      }
  Write_Whole_File(path, f);
}

bool Logged(const std::string& line) {
  const auto& log = Platform_Log_Lines();
  return std::find(log.begin(), log.end(), line) != log.end();
}

class ProfileManager : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
    Profile_Catalogue_Reset();
    Profile_Manager_Reset();
    exec_ = dir_ / "exec";
    temp_ = dir_ / "temp";
    std::filesystem::create_directories(temp_);
    std::filesystem::create_directories(exec_);
  }
  void TearDown() override {
    if (HasFailure())
      for (const std::string& l : Platform_Log_Lines()) std::printf("log: %s\n", l.c_str());
    Profile_Catalogue_Reset();
    Profile_Manager_Reset();
  }
  // The tool at its place; catalogue: the newer tool with the catalogue in use.
  void Tool(bool catalogue) {
    if (catalogue) Profile_Catalogue_Enable();
    ASSERT_TRUE(Put_Tool_Standin(exec_ + (catalogue ? "/Qdbtool" : "/PROFILE")));
  }
  std::vector<std::string> Arguments() { return Lines_Of(Read_Whole_File(temp_ + "/argv.txt")); }
  std::string Answer(const char* got) { return got ? got : "(null)"; }

  TestFolder dir_{"profman"};
  std::string exec_, temp_;
  ScopedEnv e_{"EXEC", (dir_ / "exec").c_str()}, t_{"TEMP", (dir_ / "temp").c_str()};
  ScopedEnv argv_{"STANDIN_ARGV", (dir_ / "temp/argv.txt").c_str()};
};

TEST_F(ProfileManager, TheToolsAnswerIsReturnedTrimmedAndTheFileIsGone) {
  Tool(true);
  ScopedEnv a("STANDIN_ANSWER", "  HE 200 A  \nsecond line\n"), s("STANDIN_SLEEP_MS", "200");
  EXPECT_EQ(Answer(Profile_Manager_Select(1)), "HE 200 A");
  EXPECT_FALSE(File_Exists(temp_ + "/PROFIL"));
  // A second call without a new answer: the tool wrote none this time.
  ScopedEnv none("STANDIN_ANSWER", nullptr), quick("STANDIN_SLEEP_MS", nullptr);
  EXPECT_EQ(Profile_Manager_Select(1), nullptr);
}

TEST_F(ProfileManager, CommandLines) {
  struct Case {
    bool catalogue;
    const char* default_name;
    const char* filter;
    std::vector<std::string> tail;  // after the program's path
  };
  const Case cases[] = {
      {true, "HE 200 A", nullptr, {"TRANSFER", "DEFAULT=HE~200~A"}},
      {true, nullptr, nullptr, {"TRANSFER"}},
      {true, "IPE 200", "D,U", {"TRANSFER", "DEFAULT=IPE~200", "FILTER=D,U"}},
      {true, "   ", "D", {"TRANSFER", "FILTER=D"}},  // blanks only: no default
      // The default reaches the tool as one word; nothing of it is ever a command.
      {true, "HE 200 A; rm -rf", nullptr, {"TRANSFER", "DEFAULT=HE~200~A;~rm~-rf"}},
      // The older tool never gets default or filter.
      {false, "HE 200 A", "D", {"TRANSFER"}},
  };
  for (const Case& c : cases) {
    Profile_Catalogue_Reset();
    Tool(c.catalogue);
    Profile_Manager_Set_Default(c.default_name);
    Profile_Manager_Set_Filter(c.filter);
    EXPECT_EQ(Profile_Manager_Select(1), nullptr);
    std::vector<std::string> want = {exec_ + (c.catalogue ? "/Qdbtool" : "/PROFILE")};
    want.insert(want.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(Arguments(), want) << (c.default_name ? c.default_name : "(none)");
    std::remove((temp_ + "/argv.txt").c_str());
  }
}

TEST_F(ProfileManager, TheAnimationTurnsWhileTheToolRuns) {
  Tool(true);
  Write_Strip(exec_ + "/Anima1.bmp");
  // The tool ends once the wait has run its 30 polls of 100 ms and 25
  // frames of 60 ms on the virtual clock, however slow the machine is.
  const std::string go = temp_ + "/go";
  ScopedEnv a("STANDIN_ANSWER", "IPE 200\n"), s("STANDIN_WAIT_FOR", go.c_str());
  const long long start = Platform_Virtual_Time_Ms();
  std::thread release([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Platform_Virtual_Time_Ms() < start + 30 * 100 + 25 * 60 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ofstream(go) << "go\n";
  });
  Platform_Draw_Calls_Record(1);
  EXPECT_EQ(Answer(Profile_Manager_Select(1)), "IPE 200");
  Platform_Draw_Calls_Record(0);
  release.join();
  std::vector<int> frames;
  for (const PlatformDrawCall& c : Platform_Draw_Calls()) {
    if (c.name != "pxDrawPartialTransparentDIB") continue;
    ASSERT_EQ(c.text, "Anima1.bmp");
    ASSERT_EQ(c.args[0] % 63, 0);
    const int k = c.args[0] / 63;
    EXPECT_EQ(c.args, (std::vector<int>{63 * k, 0, 63 * k + 62, 62, 540, 482, 602, 544, 201, -1, -1, -1, -1}));
    frames.push_back(k);
  }
  ASSERT_GE(frames.size(), 19u);
  // Headless the tool's window never opens: after the 30 polls the first frame is 30 mod 18.
  EXPECT_EQ(frames[0], 12);
  bool wrapped = false;
  for (size_t i = 1; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i], (frames[i - 1] + 1) % 18);
    wrapped = wrapped || (frames[i - 1] == 17 && frames[i] == 0);
  }
  EXPECT_TRUE(wrapped);
  EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](int k) { return k == 0; }));
}

TEST_F(ProfileManager, AToolAlreadyOpenIsNotStartedAgain) {
  Tool(true);
  Platform_Add_Window_Title("QVX - Sektorbank 2.0");
  EXPECT_EQ(Profile_Manager_Select(1), nullptr);
  Platform_Remove_Window_Title("QVX - Sektorbank 2.0");
  EXPECT_TRUE(Logged("MSG Der Sektorbank ist bereits aktiv."));
  EXPECT_TRUE(Logged("MSG Bitte schließen Sie das Fenster"));
  EXPECT_TRUE(Logged("MSG und versuchen es erneut."));
  EXPECT_FALSE(File_Exists(temp_ + "/argv.txt"));
}

TEST_F(ProfileManager, AnswersThatAreNoChoice) {
  Tool(true);
  // Left from before: removed before the start, so a tool that answers nothing gives null.
  Write_Whole_File(temp_ + "/PROFIL", "HE 300 B\n");
  EXPECT_EQ(Profile_Manager_Select(1), nullptr);
  EXPECT_FALSE(File_Exists(temp_ + "/PROFIL"));
  {
    ScopedEnv a("STANDIN_ANSWER", "");  // a file of 0 bytes
    EXPECT_EQ(Profile_Manager_Select(1), nullptr);
    EXPECT_FALSE(File_Exists(temp_ + "/PROFIL"));
  }
  {
    const std::string line(500, 'A');
    ScopedEnv a("STANDIN_ANSWER", (line + "\n").c_str());
    EXPECT_EQ(Answer(Profile_Manager_Select(1)), line.substr(0, 100));
    EXPECT_FALSE(File_Exists(temp_ + "/PROFIL"));
  }
  {
    ScopedEnv no_temp("TEMP", nullptr);
    EXPECT_EQ(Profile_Manager_Select(1), nullptr);
  }
  ScopedEnv no_exec("EXEC", nullptr);
  EXPECT_EQ(Profile_Manager_Select(1), nullptr);
}

TEST_F(ProfileManager, AMissingToolSaysSoAndDrawsNothing) {
  Profile_Catalogue_Enable();  // catalogue on, but no tool: the older one is asked for
  Platform_Draw_Calls_Record(1);
  EXPECT_EQ(Profile_Manager_Select(1), nullptr);
  EXPECT_EQ(Profile_Manager_Select(0), nullptr);
  Platform_Draw_Calls_Record(0);
  EXPECT_TRUE(Platform_Draw_Calls().empty());  // no wait box
  EXPECT_TRUE(Logged("MSG Installationsproblem"));
  EXPECT_TRUE(Logged("MSG Das QVX-Werkzeug"));
  EXPECT_TRUE(Logged("MSG - Sektorbank -"));
  EXPECT_TRUE(Logged("MSG ist nicht installiert!"));
  // Nothing saved: a restore without a rectangle has nothing to put back.
  int w = 0, h = 0;
  Platform_Framebuffer(&w, &h);
  const uint32_t before = Platform_Pixel(w / 2, h / 2);
  Restore_Screen_Rectangle();
  EXPECT_EQ(Platform_Pixel(w / 2, h / 2), before);
}

TEST_F(ProfileManager, BrowsingStartsTheOlderToolWithItsPathAlone) {
  Tool(false);
  EXPECT_EQ(Profile_Manager_Select(0), nullptr);
  for (int i = 0; i < 500 && !File_Exists(temp_ + "/argv.txt"); ++i) usleep(2000);
  EXPECT_EQ(Arguments(), std::vector<std::string>{exec_ + "/PROFILE"});
}

TEST_F(ProfileManager, TheWaitBoxOnTheScreenAndWhatItLeavesBehind) {
  Write_Strip(exec_ + "/Anima1.bmp");
  int w = 0, h = 0;
  const uint32_t* fb = Platform_Framebuffer(&w, &h);
  ASSERT_EQ(w, 1280);
  ASSERT_EQ(h, 1024);
  // A pattern underneath, so that the restore shows.
  pxFgc(Nearest_Color_Index(30, 60, 90));
  pxRect(500, 450, 800, 600);
  const std::vector<uint32_t> before(fb, fb + size_t(w) * size_t(h));
  Profile_Manager_Show_Wait_Box();
  pxDrawPartialTransparentDIB("Anima1.bmp", 0, 0, 62, 62, 540, 482, 602, 544, 201, -1, -1, -1, -1);
  // Hand: cx = 640, cy = 512; inner rectangle (522, 469)-(758, 555) grey 192.
  EXPECT_EQ(Platform_Pixel(522, 469), 0xC0C0C0u);
  EXPECT_EQ(Platform_Pixel(758, 555), 0xC0C0C0u);
  // The property-sheet frame (520, 467)-(760, 557) around it, the pattern outside.
  EXPECT_NE(Platform_Pixel(521, 469), 0x1E3C5Au);
  EXPECT_NE(Platform_Pixel(759, 555), 0x1E3C5Au);
  EXPECT_NE(Platform_Pixel(520, 467), 0x1E3C5Au);
  EXPECT_EQ(Platform_Pixel(519, 467), 0x1E3C5Au);
  EXPECT_EQ(Platform_Pixel(761, 557), 0x1E3C5Au);
  // Frame 0 at (540, 482)-(602, 544): its square from (550, 492) to (592, 534), the white around it the key.
  EXPECT_EQ(Platform_Pixel(550, 492), 0x141414u);
  EXPECT_EQ(Platform_Pixel(592, 534), 0x141414u);
  EXPECT_EQ(Platform_Pixel(549, 492), 0xC0C0C0u);
  EXPECT_EQ(Platform_Pixel(540, 482), 0xC0C0C0u);
  // Text in black to the right of x = 615, between the baselines' rows.
  int dark = 0;
  for (int y = 495; y <= 527; ++y)
    for (int x = 615; x < 758; ++x) dark += Platform_Pixel(x, y) == 0 ? 1 : 0;
  EXPECT_GT(dark, 100);
  for (int y = 469; y <= 555; ++y)
    for (int x = 604; x < 615; ++x) ASSERT_EQ(Platform_Pixel(x, y), 0xC0C0C0u) << x << "," << y;
  ASSERT_EQ(Platform_Write_Png((dir_ / "wait-box.png").c_str()), 0);
  Profile_Manager_Remove_Wait_Box();
  for (int y = 467; y <= 567; ++y)
    for (int x = 520; x <= 770; ++x)
      ASSERT_EQ(fb[size_t(y) * size_t(w) + size_t(x)], before[size_t(y) * size_t(w) + size_t(x)]) << x << "," << y;
}

TEST_F(ProfileManager, TheModellerTestIsAskedOnce) {
  EXPECT_EQ(Profile_Manager_Modeller_Installed(), 0);
  ASSERT_TRUE(Put_Tool_Standin(exec_ + "/7R-XSEK/Korbisal"));
  EXPECT_EQ(Profile_Manager_Modeller_Installed(), 0);  // the answer of the run
  Profile_Manager_Reset();
  EXPECT_EQ(Profile_Manager_Modeller_Installed(), 1);
}

}  // namespace
