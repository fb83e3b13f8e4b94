// Stands in for the maker's tools in the exchange tests: the profile-manager
// tools (Qdbtool, PROFILE) and the cross-section program (X). Copied by the
// tests to the tool's place under EXEC; what it does is set through the
// environment it inherits:
//   STANDIN_ARGV      file that receives the argument vector, one per line
//                     (STANDIN_ARGV_<name>: of the tool of that name)
//   STANDIN_SLEEP_MS  milliseconds to sleep before answering
//   STANDIN_WAIT_FOR  a file whose appearing the tool waits for before
//                     answering (30 s at most): the test says when
//   STANDIN_ANSWER    text written into TEMP/PROFIL (unset: no answer)
//   STANDIN_EXCHANGE  "keep", "delete" or the path of a file copied over the
//                     exchange file (the third argument)
//   STANDIN_OUTPUT_FROM, STANDIN_OUTPUT_TO  a file copied whole to a path
//                     (the answer files of the desktop's tools)
//   STANDIN_OUTPUT_FROM_<name>, STANDIN_OUTPUT_TO_<name>  the same for the
//                     tool of that name only (two tools in one run)
//   STANDIN_STDOUT    text written to standard output
//   STANDIN_EXIT      the exit status (default 0)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

const char* Env(const char* name) { return std::getenv(name); }

bool Copy(const char* from, const char* to) {
  FILE* in = std::fopen(from, "rb");
  if (!in) return false;
  std::string tmp = std::string(to) + ".part";
  FILE* out = std::fopen(tmp.c_str(), "wb");
  if (!out) {
    std::fclose(in);
    return false;
  }
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) std::fwrite(buf, 1, n, out);
  std::fclose(in);
  std::fclose(out);
  return std::rename(tmp.c_str(), to) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* base = std::strrchr(argv[0], '/');
  base = base ? base + 1 : argv[0];
  std::string own(base);
  if (own.size() > 4 && (own.compare(own.size() - 4, 4, ".exe") == 0 || own.compare(own.size() - 4, 4, ".EXE") == 0))
    own.resize(own.size() - 4);
  const char* log = Env(("STANDIN_ARGV_" + own).c_str());
  if (!log) log = Env("STANDIN_ARGV");
  if (log) {
    // Whole or not at all: a test may look for it while the tool runs.
    const std::string tmp = std::string(log) + ".part";
    if (FILE* f = std::fopen(tmp.c_str(), "w")) {
      for (int i = 0; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
      std::fclose(f);
      std::rename(tmp.c_str(), log);
    }
  }
  if (const char* ms = Env("STANDIN_SLEEP_MS")) std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(ms)));
  if (const char* go = Env("STANDIN_WAIT_FOR"))
    for (int i = 0; i < 3000 && !std::ifstream(go); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (base[0] == 'X' && (base[1] == '\0' || base[1] == '.')) {
    const char* what = Env("STANDIN_EXCHANGE");
    if (argc < 3 || !what || std::strcmp(what, "keep") == 0) return 0;
    if (std::strcmp(what, "delete") == 0) return std::remove(argv[2]) == 0 ? 0 : 1;
    return Copy(what, argv[2]) ? 0 : 1;
  }
  if (const char* text = Env("STANDIN_STDOUT")) std::fputs(text, stdout);
  const char* from = Env(("STANDIN_OUTPUT_FROM_" + own).c_str());
  const char* to = Env(("STANDIN_OUTPUT_TO_" + own).c_str());
  if (!from || !to) {
    from = Env("STANDIN_OUTPUT_FROM");
    to = Env("STANDIN_OUTPUT_TO");
  }
  if (from && to && !Copy(from, to)) return 2;
  const int status = Env("STANDIN_EXIT") ? std::atoi(Env("STANDIN_EXIT")) : 0;
  const char* answer = Env("STANDIN_ANSWER");
  const char* temp = Env("TEMP");
  if (answer && temp) {
    std::string path = std::string(temp) + "/PROFIL";
    if (FILE* f = std::fopen(path.c_str(), "w")) {
      std::fputs(answer, f);
      std::fclose(f);
    }
  }
  return status;
}
