#pragma once
// Fixture folders for DATA, DRAM and EXEC, made fresh for every test.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/platform_test.h"

namespace nadtest {

inline std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void Write_File(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
}

class Folders : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
    std::string tmpl = ::testing::TempDir() + "jc_nad_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    data_ = root_ + "/DATA";
    dram_ = root_ + "/DRAM";
    exec_ = root_ + "/EXEC";
    std::filesystem::create_directories(data_ + "/NAD");
    std::filesystem::create_directories(dram_);
    std::filesystem::create_directories(exec_);
    setenv("DATA", data_.c_str(), 1);
    setenv("DRAM", dram_.c_str(), 1);
    setenv("EXEC", exec_.c_str(), 1);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::string root_, data_, dram_, exec_;
};

}  // namespace nadtest
