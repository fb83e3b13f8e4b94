// Pictures of the screen: the framebuffer as a PNG read back with libpng,
// a folder that takes no file, and the numbered pictures before each wait.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"
#include "platform/platform_test_input.h"
#include "png_reader.h"

namespace {

class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = folder_.path;
    Platform_Log_Mute(1);
  }
  void TearDown() override {
    unsetenv("JOINTCALC_SCREEN");
    unsetenv("JOINTCALC_SCREENSHOTS");
    Platform_Reset();
    std::filesystem::remove_all(dir_);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  TestFolder folder_{"png"};
  std::string dir_;
};

TEST_F(Pictures, SixColoursComeBackPixelForPixel) {
  setenv("JOINTCALC_SCREEN", "3x2", 1);
  Platform_Reset();
  Init_Grafik_Mode();
  const uint32_t colours[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x123456};
  for (int i = 0; i < 6; ++i) {
    uint32_t c = colours[i];
    pxFgc(Nearest_RGB_Color(int(c >> 16), int(c >> 8 & 0xFF), int(c & 0xFF)));
    pxDot(i % 3, i / 3);
  }
  std::string path = dir_ + "/screen.png";
  ASSERT_EQ(Platform_Write_Png(path.c_str()), 0);
  pngtest::Picture p;
  ASSERT_TRUE(pngtest::Read_Png(path, &p));
  EXPECT_EQ(p.width, 3);
  EXPECT_EQ(p.height, 2);
  EXPECT_EQ(p.bit_depth, 8);
  EXPECT_EQ(p.colour_type, PNG_COLOR_TYPE_RGB);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.At(i % 3, i / 3), colours[i]) << i;
  EXPECT_EQ(Names(), (std::vector<std::string>{"screen.png"}));
}

TEST_F(Pictures, APlaceThatTakesNoFileGivesMinusOneAndLeavesNothing) {
  Platform_Reset();
  std::ofstream(dir_ + "/plain") << "x";
  std::filesystem::create_directories(dir_ + "/folder");
  const std::string paths[] = {dir_ + "/missing/screen.png", dir_ + "/plain/screen.png", dir_ + "/folder", ""};
  for (const std::string& path : paths) EXPECT_EQ(Platform_Write_Png(path.c_str()), -1) << path;
  EXPECT_EQ(Platform_Write_Png(nullptr), -1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"folder", "plain"}));
  EXPECT_TRUE(std::filesystem::is_empty(dir_ + "/folder"));
}

TEST_F(Pictures, EveryWaitOfASheetIsPicturedWithANumberAndASafeName) {
  setenv("JOINTCALC_SCREEN", "200x100", 1);
  setenv("JOINTCALC_SCREENSHOTS", dir_.c_str(), 1);
  Platform_Reset();
  Init_Grafik_Mode();
  Define_Prop_Sheet(10, 10, 189, 89, 1, 1, "Schrauben: M20 / 10.9 (Prüfung)", 10, 1);
  Activate_Prop_Sheet();
  Platform_Queue_Code(1);
  Platform_Queue_Code(2);
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  Define_Prop_Sheet(0, 0, 10, 10, 0, 0, nullptr, 10, -2);
  Platform_Queue_Code(3);
  EXPECT_EQ(Edit_Prop_Sheet(), 3);
  std::vector<std::string> names = Names();
  ASSERT_EQ(names.size(), 3u);
  int first = std::atoi(names[0].c_str());
  char want[3][64];
  std::snprintf(want[0], sizeof want[0], "%04d-Schrauben_M20_10_9_Pr_fung.png", first);
  std::snprintf(want[1], sizeof want[1], "%04d-Schrauben_M20_10_9_Pr_fung.png", first + 1);
  std::snprintf(want[2], sizeof want[2], "%04d.png", first + 2);
  EXPECT_EQ(names, (std::vector<std::string>{want[0], want[1], want[2]}));
  pngtest::Picture p;
  ASSERT_TRUE(pngtest::Read_Png(dir_ + "/" + names[0], &p));
  EXPECT_EQ(p.At(15, 15), 0x0A246Au);  // the emphasised title bar
}

}  // namespace
