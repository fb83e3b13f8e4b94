// The printout renderer on a generated large document (about 21 MB): in the
// process, and as the oliview program, whose peak memory is reported against
// the size of its input; and the program on 40 MiB of blank lines.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/codepage.h"
#include "render/olirender.h"

extern char** environ;

namespace {

const std::string kEsc = CP_OLI_ESCAPE_STR;
const std::string kOpen = CP_STRING_OPEN_STR;
const std::string kClose = CP_STRING_CLOSE_STR;

std::string Fixed(double v, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// One position of a printout as the writers put it down: contents line and
// bookmarks, headings, text with markup and tab stops, a result table, a
// drawing beside a paragraph, layout records and a page break.
std::string Position(int n) {
  std::string s;
  const std::string no = std::to_string(n);
  s += "#CONTENTS\n POS. " + no + ": Trägerstoß IPE 300 an HEB 240\n";
  s += "#OLI_BOOKMARK 16 " + kOpen + kEsc + "@" + no + ". Eingabe" + kClose + "\n";
  s += "\n#SHOWPARA\n0x0\n5\n-1\n " + kEsc + "@" + no + ". Eingabe\n#END_OF_TEXT\n0x0\n-1\n";
  s += "\n#SHOWPARA\n0x70\n4\n2 0.3\n2 0.6 2 0.3\n0x0 2\n2 4\n2 9\n-1\n";
  for (int i = 0; i < 24; ++i) {
    double f = 10.0 + 0.37 * i + n % 97;
    s += " F" + kEsc + "\\Ed" + kEsc + "r = " + Fixed(f, 2) + " kN" + kEsc + "tM" + kEsc + "\\Ed" + kEsc +
         "r = " + Fixed(f * 1.7, 2) + " kNm" + kEsc + "tV" + kEsc + "\\Ed" + kEsc + "r = " + Fixed(f / 3, 2) +
         " kN\n";
    s += " Nachweis " + kEsc + "bM" + kEsc + "\\Ed" + kEsc + "r / M" + kEsc + "\\j,Rd" + kEsc + "r = " +
         Fixed(f / 61.3, 3) + " " + CP_SIGN_LE_STR + " 1.0  " + kEsc + "{C 1 0 160 0}erfüllt" + kEsc +
         "{C 768}\n";
  }
  s += "#END_OF_TEXT\n0x1004\n2 0.5\n0x0\n7\n-1\n";
  for (int i = 0; i < 8; ++i)
    s += " a" + kEsc + "/2" + kEsc + "r + b" + kEsc + "/2" + kEsc + "r = " + Fixed(0.5 * i + n % 13, 4) +
         " cm" + kEsc + "/2" + kEsc + "r\n";
  s += "#END_OF_TEXT\n0x0\n-1\n";
  s += "#OLI_BOOKMARK 0 " + kOpen + kEsc + "@" + no + ".1. Schrauben" + kClose + "\n";
  s += "#SHOWTABLE\n0 1 1\n " + kEsc + "HSchraubenkräfte\n Reihen der Stirnplatte\n";
  s += "1 1 -1 -1 5\n 6 16 26 36 46\n";
  s += " Reihe F" + kEsc + "\\t,Ed" + kEsc + "r  F" + kEsc + "\\v,Ed" + kEsc + "r  F" + kEsc + "\\t,Rd" + kEsc +
       "r  F" + kEsc + "\\v,Rd" + kEsc + "r  Ausn.\n";
  s += "       kN        kN        kN        kN        -\n";
  for (int i = 0; i < 40; ++i) {
    double t = 12.0 + 3.1 * i + n % 17;
    char row[200];
    std::snprintf(row, sizeof row, " %4d %9.2f %9.2f %9.2f %9.2f %8.3f\n", i + 1, t, t / 4, 203.3, 121.0, t / 203.3);
    s += row;
    if (i % 10 == 9) s += kEsc + "{" + kEsc + "L 0 -1 -1 1 1 }\n";
  }
  s += "#END_OF_TEXT\n#OLI_YPOS 1 -0.6000\n";
  s += "#OLI_STORE_Y 1\n#OLI_MARGINS 1 0.0000 9.0000\n";
  s += "\n\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 8.000000 0.000000 6.000000\n";
  s += " 4 2\n 38 0   0\n";
  for (int i = 0; i < 240; ++i) {
    double x = 0.03 * i + (n % 7) * 0.01, y = 0.02 * i;
    s += " 1  " + Fixed(x, 6) + " " + Fixed(y, 6) + " " + Fixed(x + 1.25, 6) + " " + Fixed(6 - y, 6) + "\n";
  }
  s += "50 230 0 0\n 20  13\n";
  for (int i = 0; i < 30; ++i) {
    double x = 0.25 * i;
    s += " 18 4 " + Fixed(x, 6) + " 1.000000 " + Fixed(x + 0.4, 6) + " 1.000000 " + Fixed(x + 0.4, 6) +
         " 2.500000 " + Fixed(x, 6) + " 2.500000 \n";
    s += " 24  " + Fixed(x, 6) + " 4.000000 " + Fixed(x + 0.3, 6) + " 3.500000\n";
  }
  s += " 13 0.250000\n";
  for (int i = 0; i < 30; ++i)
    s += " 9 " + Fixed(0.25 * i, 6) + " 5.500000 " + Fixed(0.25 * i, 6) + " 5.500000 210 " + kOpen + "M" +
         std::to_string(16 + i % 8) + kClose + "\n";
  s += " -1\n";
  s += "#OLI_RESTORE_Y 1\n#OLI_MARGINS 1 9.0000 0.0000\n";
  s += "\n#SHOWPARA\n0x0\n8\n-1\n";
  for (int i = 0; i < 10; ++i) s += " Schraube M" + std::to_string(16 + i % 8) + " 10.9, Abstand e" + kEsc + "\\1" +
                                    kEsc + "r = " + Fixed(40 + i, 1) + " mm\n";
  s += "#END_OF_TEXT\n0x0\n-1\n";
  s += "#OLI_YPOS 4 0.3000\n#OLI_MARGINS 1 -1.0000 0.0000\n#OLI_BOOKMARK 17 -\n#NEWPAGE\n";
  return s;
}

std::string Large_Document(size_t at_least) {
  std::string doc;
  for (int n = 1; doc.size() < at_least; ++n) doc += Position(n);
  return doc;
}

constexpr size_t kDocumentBytes = size_t(21) << 20;

const std::string& Document() {
  static const std::string doc = Large_Document(kDocumentBytes);
  return doc;
}

void BM_OliView_Render(benchmark::State& state) {
  const std::string& doc = Document();
  std::string html;
  OliViewReport rep;
  for (auto _ : state) {
    OliView_Render(doc, "bench.OLI", &html, &rep);
    benchmark::DoNotOptimize(html.data());
  }
  if (rep.status != OLIVIEW_OK) state.SkipWithError(rep.message.c_str());
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.size()));
}
BENCHMARK(BM_OliView_Render)->Unit(benchmark::kMillisecond);

// A started program inherits the peak memory of the process that starts it,
// so oliview is started by a small process forked before the benchmarks grow:
// the peak it reports is oliview's own. Requests are argument vectors (a
// count, then each length and its bytes); answers the exit status and the
// peak in KiB.
struct Launcher {
  int to = -1, from = -1;
};

bool Read_All(int fd, void* p, size_t n) {
  char* c = static_cast<char*>(p);
  while (n > 0) {
    ssize_t r = read(fd, c, n);
    if (r <= 0) return false;
    c += r;
    n -= size_t(r);
  }
  return true;
}

bool Write_All(int fd, const void* p, size_t n) {
  const char* c = static_cast<const char*>(p);
  while (n > 0) {
    ssize_t w = write(fd, c, n);
    if (w <= 0) return false;
    c += w;
    n -= size_t(w);
  }
  return true;
}

[[noreturn]] void Launcher_Loop(int in, int out) {
  for (;;) {
    int count = 0;
    if (!Read_All(in, &count, sizeof count) || count <= 0 || count > 64) _exit(0);
    std::vector<std::string> args(static_cast<size_t>(count));
    for (std::string& a : args) {
      size_t n = 0;
      if (!Read_All(in, &n, sizeof n) || n > 4096) _exit(0);
      a.resize(n);
      if (!Read_All(in, a.data(), n)) _exit(0);
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    long answer[2] = {-1, 0};
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      struct rusage usage = {};
      wait4(pid, &status, 0, &usage);
      answer[0] = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      answer[1] = usage.ru_maxrss;
    }
    posix_spawn_file_actions_destroy(&actions);
    if (!Write_All(out, answer, sizeof answer)) _exit(0);
  }
}

Launcher Start_Launcher() {
  Launcher l;
  int request[2], reply[2];
  if (pipe(request) != 0 || pipe(reply) != 0) return l;
  pid_t pid = fork();
  if (pid == 0) {
    close(request[1]);
    close(reply[0]);
    Launcher_Loop(request[0], reply[1]);
  }
  close(request[0]);
  close(reply[1]);
  if (pid < 0) return l;
  l.to = request[1];
  l.from = reply[0];
  return l;
}

// Forked while the benchmark program is still small.
const Launcher s_launcher = Start_Launcher();

// Runs the program through the launcher: its exit status (-1 when it could
// not be started) and its peak memory in bytes.
int Launch(const std::vector<std::string>& args, double* peak_bytes) {
  int count = int(args.size());
  bool ok = s_launcher.to >= 0 && Write_All(s_launcher.to, &count, sizeof count);
  for (const std::string& a : args) {
    size_t n = a.size();
    ok = ok && Write_All(s_launcher.to, &n, sizeof n) && Write_All(s_launcher.to, a.data(), n);
  }
  long answer[2] = {-1, 0};
  if (!ok || !Read_All(s_launcher.from, answer, sizeof answer)) return -1;
  *peak_bytes = double(answer[1]) * 1024.0;
  return int(answer[0]);
}

// The program under test: the build's oliview, or the one JC_BENCH_OLIVIEW
// names (to measure another build with the same benchmark).
std::string Program() {
  const char* other = std::getenv("JC_BENCH_OLIVIEW");
  return other && *other ? other : std::string(JC_BINARY_DIR) + "/oliview";
}

// The program as a user starts it: the document read from a file, the page
// written beside it. Reports the peak memory over the input's size.
void Run_Program(benchmark::State& state, const std::string& doc) {
  char folder[] = "/tmp/jc_bench_oliview_XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::string input = std::string(folder) + "/LARGE.OLI", page = input + ".html";
  if (FILE* f = std::fopen(input.c_str(), "wb")) {
    std::fwrite(doc.data(), 1, doc.size(), f);
    std::fclose(f);
  }
  const std::vector<std::string> args = {Program(), input, "-o", page};
  double worst = 0;
  for (auto _ : state) {
    double peak = 0;
    int status = Launch(args, &peak);
    if (status < 0) {
      state.SkipWithError("oliview cannot be started");
      break;
    }
    if (status != 0 && status != 5) {  // 5: an empty document, as the blank lines are
      state.SkipWithError(("oliview ended with " + std::to_string(status)).c_str());
      break;
    }
    worst = std::max(worst, peak);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.size()));
  state.counters["peak_rss_MB"] = worst / 1048576.0;
  state.counters["rss_per_input"] = worst / double(doc.size());
  std::remove(page.c_str());
  std::remove(input.c_str());
  rmdir(folder);
}

void BM_Oliview_Program(benchmark::State& state) { Run_Program(state, Document()); }
BENCHMARK(BM_Oliview_Program)->Unit(benchmark::kMillisecond)->UseRealTime();

// The fuzzing case: 40 MiB of blank lines, which once took one string each.
void BM_Oliview_Program_Blank_Lines(benchmark::State& state) {
  static const std::string blank(size_t(40) << 20, '\n');
  Run_Program(state, blank);
}
BENCHMARK(BM_Oliview_Program_Blank_Lines)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
