#pragma once
// The stand-in for the maker's tools (tests/sections/standin), put at a
// tool's place, and the environment values the exchange tests set for a
// while.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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

// The lines of a text (the stand-in's argument file), without their ends.
inline std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t nl = text.find('\n', at);
    out.push_back(text.substr(at, nl - at));
    if (nl == std::string::npos) break;
    at = nl + 1;
  }
  return out;
}

inline bool File_Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// A stand-in process that runs until the object goes (at most timeout_ms),
// for the tests of a program that is already running.
struct RunningStandin {
  int pid = -1;
  explicit RunningStandin(int timeout_ms = 30000) {
    const std::string program = std::string(JC_BINARY_DIR) + "/tool_standin";
    const std::string sleep = "STANDIN_SLEEP_MS=" + std::to_string(timeout_ms);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    char* envp[] = {const_cast<char*>(sleep.c_str()), nullptr};
    pid_t p = -1;
    if (posix_spawn(&p, program.c_str(), nullptr, nullptr, argv, envp) == 0) pid = int(p);
  }
  // Ends it and waits for its end.
  void Stop() {
    if (pid <= 0) return;
    kill(pid_t(pid), SIGKILL);
    waitpid(pid_t(pid), nullptr, 0);
    pid = -1;
  }
  ~RunningStandin() { Stop(); }
  RunningStandin(const RunningStandin&) = delete;
  RunningStandin& operator=(const RunningStandin&) = delete;
};
