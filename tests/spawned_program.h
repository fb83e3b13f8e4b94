#pragma once
// A program started as a user starts it: by argument vector, with an
// environment of the test's choice, optionally in another folder, its two
// output streams caught in files and read back after it ended.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

struct SpawnedRun {
  int status;  // exit code, -1 when it did not start or end normally
  std::string out, err;
};

// The caller's environment without the variables named (each "NAME=").
inline std::vector<std::string> Environment_Without(const std::vector<std::string>& prefixes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    bool drop = false;
    for (const std::string& p : prefixes) drop = drop || std::string(*e).rfind(p, 0) == 0;
    if (!drop) env.push_back(*e);
  }
  return env;
}

// words[0] is the program's path; out_file and err_file take its streams.
inline SpawnedRun Run_Spawned(std::vector<std::string> words, std::vector<std::string> env,
                              const std::string& out_file, const std::string& err_file, const char* cwd = nullptr) {
  std::vector<char*> argv, envp;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (cwd) posix_spawn_file_actions_addchdir_np(&actions, cwd);
  posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  SpawnedRun r{-1, "", ""};
  pid_t pid = -1;
  if (posix_spawn(&pid, words[0].c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  for (auto [file, text] : {std::pair{&out_file, &r.out}, std::pair{&err_file, &r.err}}) {
    std::ifstream in(*file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    *text = s.str();
  }
  return r;
}
