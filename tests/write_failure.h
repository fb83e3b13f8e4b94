#pragma once
// Writes that fail part-way, as on a full disk: the write runs in a child
// process whose files may not grow beyond a size limit (RLIMIT_FSIZE; a
// read-only folder would not stop root). And what a folder holds afterwards.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// Runs `write` in a child whose files cannot pass `limit` bytes. 1 when it
// reported a failure, 0 when it reported success, -1 when the child did not
// end by itself (a crash, or the size signal it should have ignored).
inline int Failure_Reported_Under_Size_Limit(rlim_t limit, const std::function<bool()>& reports_failure) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    rlimit r{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &r) != 0) _exit(100);
    _exit(reports_failure() ? 1 : 0);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  int code = WEXITSTATUS(status);
  return code <= 1 ? code : -1;
}

inline std::string File_Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The names in a folder, sorted.
inline std::vector<std::string> Folder_Names(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Text of a given size whose lines tell where a cut happened.
inline std::string Numbered_Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "Zeile " + std::to_string(i) + " mit etwas Text zum Ersetzen\n";
  return text;
}
