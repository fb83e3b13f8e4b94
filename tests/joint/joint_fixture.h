#pragma once
// The set-up of the joint-record tests: the record fixture folders with the
// generated profile file, the application number of a test, the reader's
// modes reset, and helpers for records held in text.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../sections/profile_fixture.h"
#include "core/runmode.h"
#include "joint/jointdata.h"
#include "joint/jointdefaults.h"
#include "joint/jointfile.h"
#include "joint/jointread.h"
#include "platform/platform_test.h"

class JointTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Install_Profil();
    Start_Library();
    g_import_mode = 0;
    g_batch_mode = 0;
    Platform_Log_Clear();
  }
  void TearDown() override {
    for (JointData* j : owned_) {
      Free_Joint_Data(j);
      delete j;
    }
    owned_.clear();
    g_import_mode = 0;
    g_batch_mode = 0;
    unsetenv("JOINTCALC_APP");
    ProfileTest::TearDown();
  }
  // The running application from now on.
  static void Set_App(int app) {
    setenv("JOINTCALC_APP", std::to_string(app).c_str(), 1);
    Platform_Reset();
    Platform_Log_Mute(1);
  }
  // A zeroed record freed at the end of the test.
  JointData* New_Joint() {
    JointData* j = new JointData();
    owned_.push_back(j);
    return j;
  }
  // Everything the writer wrote.
  static std::string Written(JointData* j) {
    return nadtest::Written([&](FILE* f) { EXPECT_EQ(Write_Joint_Data(f, j), 0); });
  }
  // The reader's result on the text.
  static int Read_Text(const std::string& text, JointData* j) {
    FILE* f = nadtest::Stream_With(text);
    int r = Read_Joint_Data(f, j);
    std::fclose(f);
    return r;
  }
  static int Log_With(const std::string& text) { return nadtest::Folders::Log_Lines_With(text); }

 private:
  std::vector<JointData*> owned_;
};
