#pragma once
// The register frame's tests: the sample positions (the shipped example and
// the generator's positions, one kind of joint each, with their application
// numbers), records read from them and written back as text, and a test
// that leaves no record in the sheet state behind.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "../spawned_program.h"
#include "joint/jointdata.h"
#include "joint/jointfile.h"
#include "sections/proflib.h"
#include "ui/loads_table.h"
#include "ui/sheet_frame.h"
#include "ui/view.h"
#include "view_fixture.h"

namespace frametest {

struct Sample {
  std::string key;
  int app;
  std::string path;
};

// Written once per test process into a folder of its own in the test's
// temporary folder: CTest runs the tests side by side, and a shared folder
// would be rewritten under a reader.
inline const std::vector<Sample>& Samples() {
  static std::vector<Sample> samples;
  if (!samples.empty()) return samples;
  namespace fs = std::filesystem;
  samples.push_back({"B001", 153, JC_SOURCE_DIR "/examples/B001_01.INP"});
  const std::string program = std::string(JC_BINARY_DIR) + "/tools/examplegen/examplegen";
  static const TestFolder own("sheet_frame_samples");
  const fs::path folder = own.path;
  fs::create_directories(folder);
  SpawnedRun run = Run_Spawned({program, "--verification", folder.string()}, Environment_Without({}),
                               (folder / "out.txt").string(), (folder / "err.txt").string());
  EXPECT_EQ(run.status, 0) << run.err;
  const std::pair<const char*, int> generated[] = {{"V001", 153}, {"V002", 153}, {"V003", 153}, {"V004", 153},
                                                   {"V005", 153}, {"V006", 154}, {"V007", 165}, {"S001", 161},
                                                   {"S002", 154}, {"S003", 153}};
  for (const auto& [key, app] : generated) samples.push_back({key, app, (folder / (std::string(key) + "_01.INP")).string()});
  return samples;
}

// The record of a position file (read under its application, which the
// caller has set).
inline bool Read_File(const Sample& s, JointData* j) {
  Free_Joint_Data(j);
  FILE* f = std::fopen(s.path.c_str(), "rb");
  if (!f) return false;
  const int r = Read_Joint_Data(f, j);
  std::fclose(f);
  return r == JOINT_READ_OK;
}

// The position file the record gives.
inline std::string Written(JointData* j) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* mem = open_memstream(&buffer, &size);
  const int failed = Write_Joint_Data(mem, j);
  std::fclose(mem);
  std::string text(buffer, size);
  std::free(buffer);
  EXPECT_EQ(failed, 0);
  return text;
}

// The first line where two texts differ, for the failure message.
inline std::string First_Difference(const std::string& a, const std::string& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return "";
  const size_t start = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
  return "before: " + a.substr(start, a.find('\n', at) - start) + "\nafter:  " +
         b.substr(start, b.find('\n', at) - start);
}

class FrameTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // The positions' library profiles come from the build's data folder,
    // whatever an earlier test left of DATA.
    const char* data = std::getenv("DATA");
    data_ = data ? data : "";
    had_data_ = data != nullptr;
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    Profile_Library_Reset();
    Loads_Close_Tables();
    Sheet_Frame_Reset();
    Sheet_Register_Exchange(nullptr, nullptr);
    Sheet_Register_Column_Page(nullptr);
    Sheet_Register_Connection_Page(nullptr);
  }
  void TearDown() override {
    for (JointData* j : {&a, &g_joint}) {
      Sheet_Pack_Joint(j);
      Free_Joint_Data(j);
    }
    Sheet_Frame_Reset();
    Sheet_Register_Column_Page(nullptr);
    Sheet_Register_Connection_Page(nullptr);
    unsetenv("JOINTCALC_APP");
    Profile_Library_Reset();
    if (had_data_)
      setenv("DATA", data_.c_str(), 1);
    else
      unsetenv("DATA");
    ViewTest::TearDown();
  }
  // The running application from now on (the platform caches it): a fresh
  // headless screen without sheets.
  static void App(int app) {
    setenv("JOINTCALC_APP", std::to_string(app).c_str(), 1);
    View_Close_All();
    Exit_Prop_Sheets();
    Platform_Reset();
    Platform_Log_Mute(1);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
  }
  // A sample under its application.
  static void Read_Sample(const Sample& s, JointData* j) {
    App(s.app);
    ASSERT_TRUE(Read_File(s, j)) << s.key;
  }
  void Read(const char* key, JointData* j) {
    for (const Sample& s : Samples())
      if (s.key == key) {
        App(s.app);
        ASSERT_TRUE(Read_File(s, j)) << key;
        return;
      }
    FAIL() << key;
  }
  // One view over most of the screen on a shown sheet.
  int Open_View() {
    Define_Sheet();
    int view = View_Create_Area(30, 60, 990, 740, 0, 0);
    Activate_Prop_Sheet();
    return view;
  }
  static void Paint(int view) {
    ScrollableViewArea& v = g_view_areas[view];
    View_Area_Draw_Callback(0, 0, 0, v.x0, v.y0, v.x1, v.y1, &v);
  }
  JointData a{};

 private:
  std::string data_;
  bool had_data_ = false;
};

}  // namespace frametest
