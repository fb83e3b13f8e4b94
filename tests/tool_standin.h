#pragma once
// The stand-in for the maker's tools (tests/sections/standin), put at a
// tool's place, and the environment values the exchange tests set for a
// while.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// Copies the stand-in to path (folders made as needed), executable.
inline bool Put_Tool_Standin(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::filesystem::copy_file(std::string(JC_BINARY_DIR) + "/tool_standin", path,
                             std::filesystem::copy_options::overwrite_existing, ec);
  return !ec && chmod(path.c_str(), 0755) == 0;
}

// An environment value set (or, with null, removed) until the object goes.
struct ScopedEnv {
  std::string name;
  std::optional<std::string> old;
  ScopedEnv(const char* n, const char* value) : name(n) {
    if (const char* o = std::getenv(n)) old = o;
    if (value)
      setenv(n, value, 1);
    else
      unsetenv(n);
  }
  ScopedEnv(const char* n, const std::string& value) : ScopedEnv(n, value.c_str()) {}
  ~ScopedEnv() {
    if (old)
      setenv(name.c_str(), old->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
};

inline std::string Read_Whole_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void Write_Whole_File(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline bool File_Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}
