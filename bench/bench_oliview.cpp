// The printout renderer on a generated large document (about 21 MB): in the
// process, and as the oliview program, whose peak memory is reported against
// the size of its input.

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

// The program as a user starts it: the document read from a file, the page
// written beside it. Reports the peak memory over the input's size.
void BM_Oliview_Program(benchmark::State& state) {
  const std::string& doc = Document();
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
  const std::string program = std::string(JC_BINARY_DIR) + "/oliview";
  double worst_rss = 0;
  for (auto _ : state) {
    const char* argv[] = {program.c_str(), input.c_str(), "-o", page.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
      state.SkipWithError("oliview cannot be started");
      break;
    }
    int status = 0;
    struct rusage usage = {};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("oliview failed");
      break;
    }
    worst_rss = std::max(worst_rss, double(usage.ru_maxrss) * 1024.0);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.size()));
  state.counters["peak_rss_MB"] = worst_rss / 1048576.0;
  state.counters["rss_per_input"] = worst_rss / double(doc.size());
  std::remove(page.c_str());
  std::remove(input.c_str());
  rmdir(folder);
}
BENCHMARK(BM_Oliview_Program)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
