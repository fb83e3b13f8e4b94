#pragma once
// Small helpers of the tests of the text and data file modules: streams with
// given bytes, whole-file reads and a fresh folder with a headless platform.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/platform_test.h"
#include "platform/platform_test_input.h"
#include "core/runmode.h"

// A read-write stream holding the given bytes, positioned at the start.
inline FILE* Stream_With(const std::string& bytes) {
  FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

// What is left to read in the stream.
inline std::string Rest_Of(FILE* f) {
  std::string s;
  int c;
  while ((c = std::fgetc(f)) != EOF) s += char(c);
  return s;
}

inline std::string Read_File(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "<missing>";
  std::string s = Rest_Of(f);
  std::fclose(f);
  return s;
}

inline void Write_File(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A fresh folder (dir ends in '/'), an empty platform log and input queue,
// and no batch mode; the folder goes with its files at the end.
struct FolderFixture : ::testing::Test {
  std::string dir;
  void SetUp() override {
    Platform_Reset();
    Platform_Reset_Sheets_And_Input();
    Platform_Log_Mute(1);
    g_batch_mode = 0;
    std::string templ = ::testing::TempDir() + "textfileXXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir = templ + "/";
  }
  void TearDown() override {
    g_batch_mode = 0;
    Platform_Reset_Sheets_And_Input();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string Path(const char* name) const { return dir + name; }
  static bool Logged(const std::string& line) {
    for (const std::string& l : Platform_Log_Lines())
      if (l == line) return true;
    return false;
  }
};
