#pragma once
// Fixture folders for DATA, DRAM and EXEC, made fresh for every test.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../tool_standin.h"
#include "nad/nad.h"
#include "platform/platform_test.h"
#include "core/runmode.h"

// The build names the repository's data folder; a lone compile uses the
// folder relative to the repository.
#ifndef JC_DATA_DIR
#define JC_DATA_DIR "data"
#endif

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

// A temporary stream that holds text, positioned at its start.
inline FILE* Stream_With(const std::string& text) {
  FILE* f = std::tmpfile();
  if (f == nullptr) return nullptr;
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

// Everything a writer put into a fresh stream.
template <class Write>
std::string Written(Write write) {
  FILE* f = std::tmpfile();
  if (f == nullptr) return {};
  write(f);
  std::string text;
  std::rewind(f);
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  return text;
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
    unsetenv("JOINTCALC_APP");
    g_batch_mode = 0;
    Nad_Set_Ec3_Edition(0);
    Nad_Set_Standard_Context(1);
    Nad_Reset_Module_State();
  }
  void TearDown() override {
    g_batch_mode = 0;
    Nad_Reset_Module_State();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // The shipped set files of the repository, as the program finds them.
  void Install_Shipped_Sets() {
    for (const char* name : {"Standard.NAD", "Deutschland.NAD"})
      std::filesystem::copy_file(std::string(JC_DATA_DIR) + "/NAD/" + name, data_ + "/NAD/" + name,
                                 std::filesystem::copy_options::overwrite_existing);
  }
  // Log lines of message boxes that contain the text.
  static int Log_Lines_With(const std::string& text) {
    int n = 0;
    for (const std::string& line : Platform_Log_Lines())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }
  std::string root_, data_, dram_, exec_;
  // The folders as the test found them, back when it ends: a later test's
  // scan of the sets would make this test's removed folders again.
  ScopedEnv kept_[3] = {{"DATA", std::getenv("DATA")}, {"DRAM", std::getenv("DRAM")}, {"EXEC", std::getenv("EXEC")}};
};

// Folders with the shipped sets, and a running program by its number and
// description (APP*.DEF).
class Programs : public Folders {
 protected:
  void SetUp() override {
    Folders::SetUp();
    Install_Shipped_Sets();
  }
  void Program(int number, const std::string& description) {
    char name[32];
    std::snprintf(name, sizeof name, "/7V-OR301/APP%04d.DEF", number);
    Write_File(exec_ + name, description);
    setenv("JOINTCALC_APP", std::to_string(number).c_str(), 1);
  }
  // The platform reads the program number once per run.
  static void Next_Program() {
    Platform_Reset();
    Platform_Log_Mute(1);
    Nad_Reset_Module_State();
  }
};

}  // namespace nadtest
