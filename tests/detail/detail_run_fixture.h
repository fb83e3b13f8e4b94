#pragma once
// Calculation runs with the detail drawing registered: the shipped sets and
// annex values, the drawing set as the main program sets it, and the plot
// file in a folder of the test's own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../test_folder.h"
#include "../anschluss/run_printout.h"
#include "../joint/joint_fixture.h"
#include "anschluss/nchw_detail.h"
#include "detail/detaildraw.h"
#include "material/dwqbblock.h"
#include "nad/nad.h"
#include "oli/oliutil.h"

class DetailRunFixture : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Install_Shipped_Sets();
    Nad_Reset_Module_State();
    g_dwqb_plastic_enabled = 1;
    Nchw_Register_Detail_Drawing(Draw_Joint_Detail_Drawing);
    folder = own_.path;
    ASSERT_FALSE(own_.path.empty());
    std::snprintf(g_spf_path, sizeof g_spf_path, "%s", (folder / "R0010001.SPF").string().c_str());
  }
  void TearDown() override {
    Nchw_Register_Detail_Drawing(nullptr);
    Nchw_Remember_Detail_Scale(0.0);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    JointTest::TearDown();
  }
  TestFolder own_{"detailrun"};
  std::filesystem::path folder;
};
