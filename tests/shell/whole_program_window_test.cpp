// The interactive program end to end in a real window, as its user works
// with it: jointcalc opens the shipped example with grview beside it; the
// end plate made thicker on register 3 (the viewer's sketch follows), a
// moment of Grundkombination 2 typed into the load table of register 4, the
// results register, "Ende" with "speichern und beenden", which ends the
// viewer too; then the position file, the printout and the sketch of the
// saved file in a viewer of the test's own.

#include <map>

#include "mainsheet_fixture.h"

namespace {

using namespace mainsheettest;

// Room for the main sheet and, beside it, the viewer's window.
constexpr int kViewerX = kScreenW + 10, kViewerW = 800, kViewerH = 600;
constexpr int kServerW = kViewerX + kViewerW + 10;
// The viewer's sketch area's own background (the platform colour -21).
constexpr uint32_t kSketchBackground = 0xECE9D8;

// A rectangle of the screen.
struct Screen {
  std::vector<uint32_t> px;
  int w = 0, h = 0;
};

class WholeProgramWindow : public WindowSession {
 protected:
  WholeProgramWindow() : WindowSession(170000, kServerW, "whole_program") {}

  // The viewer's window as it is on the screen now.
  Screen Viewer() {
    Screen all, v;
    window_.Screen(&all.px, &all.w, &all.h);
    if (all.w < kViewerX + kViewerW || all.h < kViewerH) return v;
    v.w = kViewerW, v.h = kViewerH;
    for (int y = 0; y < kViewerH; ++y)
      for (int x = 0; x < kViewerW; ++x) v.px.push_back(all.px[size_t(y) * size_t(all.w) + size_t(kViewerX + x)]);
    return v;
  }
  // Waits (bounded) until the viewer shows a sketch that `ok` accepts and
  // that stays the same for a moment; the sketch then.
  Screen Viewer_Settled(const std::function<bool(const Screen&)>& ok, int ms) {
    auto end = xvfbtest::Clock::now() + std::chrono::milliseconds(window_.Budget().Left(ms));
    Screen last;
    while (xvfbtest::Clock::now() < end) {
      Screen now = Viewer();
      if (!now.px.empty() && ok(now) && now.px == last.px) return now;
      last = std::move(now);
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return last;
  }
  void Picture_Of_Viewer(const std::string& name) {
    EXPECT_TRUE(window_.Write_Screen(kViewerX, 0, kViewerW, kViewerH, pictures_ + "/" + name + ".png"));
  }
  // What jointcalc does: the record beside the hand-over, renamed into place.
  void Hand_Over(const std::string& text) {
    Write_File(Pos("B001_01.tmp.new"), text);
    ASSERT_EQ(std::rename(Pos("B001_01.tmp.new").c_str(), Pos("B001_01.tmp").c_str()), 0);
  }
  bool Gone_Within(const std::string& name, int ms) {
    auto end = xvfbtest::Clock::now() + std::chrono::milliseconds(window_.Budget().Left(ms));
    while (Exists(name) && xvfbtest::Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return !Exists(name);
  }
};

// The sketch drawn (more than its background in the area).
bool Drawn(const Screen& s) {
  int ink = 0;
  for (int y = 20; y < s.h - 40; y += 4)
    for (int x = 20; x < s.w - 20; x += 4) ink += s.px[size_t(y) * size_t(s.w) + size_t(x)] != kSketchBackground;
  return ink > 200;
}

// The end plate's thickness in the side view, edge to edge: the widest run
// of the plates' fill found in most rows, and one for its edge.
int Plate_Px(const Screen& s) {
  constexpr uint32_t kPlateFill = 0xC0C0D6;
  std::map<int, int> widths;
  for (int y = 0; y < s.h; ++y) {
    int widest = 0, run = 0;
    for (int x = 0; x < s.w / 2; ++x) {
      run = s.px[size_t(y) * size_t(s.w) + size_t(x)] == kPlateFill ? run + 1 : 0;
      widest = std::max(widest, run);
    }
    if (widest > 0) ++widths[widest];
  }
  int most = 0, width = 0;
  for (const auto& [w, n] : widths)
    if (n > most) most = n, width = w;
  return width + 1;
}

// The pixels in which two pictures of the viewer differ.
int Changed(const Screen& a, const Screen& b) {
  if (a.px.size() != b.px.size()) return -1;
  int n = 0;
  for (size_t i = 0; i < a.px.size(); ++i) n += a.px[i] != b.px[i];
  return n;
}

TEST_F(WholeProgramWindow, ThePlateAndALoadChangedSavedPrintedAndSketched) {
  // The headless session of the same steps: where its pages place the
  // thickness field and the moment's cell, and the results page it draws
  // (its figures checked against the hand calculation here).
  Run_Session("25", "110", "whole_program_headless_results");
  ASSERT_TRUE(done_);
  const Place field = seen_.field, moment = seen_.moment;
  const ExampleByHand hand = Example_By_Hand(25.0, 110.0);
  ASSERT_EQ(seen_.results.size(), 3u);
  EXPECT_NEAR(seen_.results[0].side[0].U_m, hand.U_m[0], 0.0005);
  EXPECT_NEAR(seen_.results[1].side[0].U_m, hand.U_m[1], 0.0005);
  pngtest::Picture headless;
  ASSERT_TRUE(pngtest::Read_Png(Pictures() + "/whole_program_headless_results.png", &headless));
  Fresh_Example();
  const std::string example = Read_File(Pos("B001_01.INP"));

  // jointcalc from the build folder: the viewer beside it is started as the
  // desktop would start it.
  // The reader's note on the example while the position is read; then the
  // hand-over starts the viewer.
  ASSERT_TRUE(Start_On_Example(JC_BINARY_DIR "/jointcalc")) << window_.Err();
  Keep("1_register_1");
  // The viewer's window, by its size; moved beside the main sheet, and its
  // process taken over, so that the test can end it by its id.
  const std::string viewer = window_.Find_Window("^Position 1", kViewerW, kViewerH);
  ASSERT_FALSE(viewer.empty()) << window_.Err();
  EXPECT_EQ(window_.Title(viewer), Cp850_To_Utf8("Position 1: Tr\x84ger-St\x81tzenanschluss IPE 300 an HEB 240"));
  const pid_t viewer_pid = window_.Adopt_Window_Process(viewer);
  EXPECT_GT(viewer_pid, 0) << "the viewer's window names no process of the program";
  ASSERT_TRUE(window_.Xdotool({"windowmove", "--sync", viewer, std::to_string(kViewerX), "0"}));
  const Screen before = Viewer_Settled(Drawn, 10000);
  ASSERT_TRUE(Drawn(before));
  Picture_Of_Viewer("grview_before");

  // Register 3: the end plate 25 mm thick. The viewer follows the hand-over.
  ASSERT_TRUE(Open_Register(3, "2_register_3"));
  Type_Into(field, "25", "3_register_3_thickness_25");

  // Register 4: the moment of Grundkombination 2 from 90 to 110 kNm.
  ASSERT_TRUE(Open_Register(4, "4_register_4"));
  const Screen after = Viewer_Settled([&](const Screen& s) { return Drawn(s) && Changed(s, before) > 0; }, 10000);
  EXPECT_GT(Changed(after, before), 0) << "the viewer's sketch did not follow the thicker plate";
  // The plate between its edges, by the hand fit of the viewer's window
  // test: SC = 551/640 = 0.86094 (the height governs; the plate only widens
  // the drawing, 751/865 = 0.8682 > SC), R(SC·t_p) = R(17.22) = 17 px for
  // 20 mm, R(21.52) = 22 px for 25 mm.
  EXPECT_EQ(Plate_Px(before), 17);
  EXPECT_EQ(Plate_Px(after), 22);
  Picture_Of_Viewer("grview_after_25");
  Type_Into(moment, "110", "5_register_4_moment_110");

  // Register 5: the results with both changes, as the headless session's.
  ASSERT_TRUE(Results_As(headless, "6_register_5"));
  EXPECT_TRUE(window_.Write_Screen(0, 0, kServerW, kScreenH, pictures_ + "/xvfb_results_and_viewer.png"));

  // "Ende" and "speichern und beenden".
  ASSERT_TRUE(End_With_Saving("7_end_dialog"));
  EXPECT_EQ(window_.Wait_Exit(30000), JC_EXIT_SAVED) << window_.Err();
  EXPECT_FALSE(Exists("B001_01_TMP.EXP"));
  EXPECT_FALSE(Exists("B001_01.tmp"));

  // The position file: the example with t_p = 25 and M = 110 kNm in
  // Grundkombination 2 (and what the session derives, see the fixture).
  Expect_Saved_As_Example(example, 25.0, 110.0);
  // The position before the save is in its backup, byte for byte.
  EXPECT_EQ(Read_File(Pos("B001_01_BAK.INP")), example);
  // The printout: t_p, the moment, M_j,Rd = 147.21 kNm by hand (6.25) and
  // U_m = 110/147.21 = 0.747 of Grundkombination 2 (6.2.7.1).
  const std::string oli = Read_File(Pos("B001_01.OLI"));
  Write_File(pictures_ + "/B001_01.OLI", oli);
  EXPECT_NE(oli.find(" Dicke t\xCE\\p\xCEr = 25.0 mm,"), std::string::npos);
  EXPECT_NE(oli.find("M\xCE\\j,Rd\xCEr = \xB2(F\xCE\\tr,Rd\xCEr\xCE/.\xCErh\xCE\\r\xCEr) = 147.2 kNm"), std::string::npos);
  EXPECT_NE(oli.find("N\xCE\\b,Ed\xCEr = 40.00 kN  M\xCE\\b,Ed\xCEr = 110.00 kNm"), std::string::npos);
  const size_t table = oli.find("#SHOWTABLE");
  ASSERT_NE(table, std::string::npos);
  const size_t lk2 = oli.find("\n 2 ", table);
  ASSERT_NE(lk2, std::string::npos);
  EXPECT_NEAR(std::strtod(oli.c_str() + lk2 + 3, nullptr), hand.U_m[1], 0.0005 + 0.0005);
  EXPECT_EQ(oli.find("Fehler bei der Berechnung"), std::string::npos);

  // The viewer ended with the program. A viewer of the test's own, handed
  // the saved position file, draws the same sketch, the thicker plate; the
  // example's file brings the old sketch back.
  EXPECT_FALSE(viewer_pid > 0 && window_.Running(viewer_pid)) << "the viewer outlived the program";
  Hand_Over(Read_File(Pos("B001_01.INP")));
  xvfbtest::EnvChanges env = Env();
  env.emplace_back("JOINTCALC_BESIDE", "0,0,1280,1024");
  xvfbtest::Child own;
  ASSERT_TRUE(own.Start({JC_BINARY_DIR "/grview", Pos("B001_01.tmp"),
                         "Position~1:~Tr\x84ger-St\x81tzenanschluss~IPE~300~an~HEB~240"},
                        env, false, -1, pos_));
  const std::string again = window_.Find_Window("^Position 1", kViewerW, kViewerH);
  ASSERT_FALSE(again.empty());
  ASSERT_TRUE(window_.Xdotool({"windowmove", "--sync", again, std::to_string(kViewerX), "0"}));
  const Screen saved = Viewer_Settled(Drawn, 8000);
  EXPECT_EQ(Changed(saved, after), 0) << "the saved file's sketch is not the one after the edit";
  Picture_Of_Viewer("grview_saved_file");
  Hand_Over(example);
  EXPECT_TRUE(Gone_Within("B001_01.tmp", 5000));
  const Screen old = Viewer_Settled([&](const Screen& s) { return Drawn(s) && Changed(s, saved) > 0; }, 5000);
  EXPECT_EQ(Changed(old, before), 0) << "the example's sketch is not the one at the start";
  // " 9999" ends the viewer, as jointcalc ends it.
  Hand_Over(" 9999\n");
  EXPECT_TRUE(Gone_Within("B001_01.tmp", 5000));
  EXPECT_EQ(own.Wait_Exit(window_.Budget().Left(5000)), 0) << "the viewer did not end on \" 9999\"";
}

}  // namespace
