// The verification run: the example generator writes every case's position
// into a fresh folder, the batch refresh runs on it exactly as a user starts
// it ("jointcalc KEY 0 1 1 -refresh", exit code 1), and every expected figure
// is read back from the printout by its label and compared with the hand
// calculation. Prints one table and ends non-zero when a figure is off by
// more than its bound or is not printed.
//   verify_joints <build folder> [--shift F] [--keep] [--steps] [--printouts DIR]
// --shift multiplies every expected value by F (a check that the run fails),
// --steps prints the hand calculations, --keep leaves the work folder,
// --printouts reads the printouts KEY_01.OLI of DIR instead of running (for
// printouts made elsewhere; the exit code of a refused case is not known
// there and only its printout is checked).

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../handcalc.h"
#include "../olifigures.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRefreshDone = 1;  // the batch refresh's exit code with its printout written

// Starts program with args in folder, with the given environment additions;
// the exit code, or -1 when it could not start or did not end normally.
// Standard error goes to errors when given, else with standard output nowhere.
int Run(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
        const std::vector<std::pair<std::string, std::string>>& env, const std::string& errors = "") {
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
    for (const auto& e : env) setenv(e.first.c_str(), e.second.c_str(), 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) dup2(null_fd, 2), dup2(null_fd, 1);
    if (!errors.empty()) {
      int err_fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (err_fd >= 0) dup2(err_fd, 2);
    }
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::string Read_File(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <build folder> [--shift F] [--keep] [--steps]\n", argv[0]);
    return 2;
  }
  fs::path build = fs::absolute(argv[1]);
  double shift = 1.0;
  bool keep = false, steps = false;
  std::string printouts;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--shift") == 0 && i + 1 < argc) shift = std::atof(argv[++i]);
    else if (std::strcmp(argv[i], "--keep") == 0) keep = true;
    else if (std::strcmp(argv[i], "--steps") == 0) steps = true;
    else if (std::strcmp(argv[i], "--printouts") == 0 && i + 1 < argc) printouts = argv[++i];
    else {
      std::fprintf(stderr, "verify_joints: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  const char* tmp = std::getenv("TMPDIR");
  std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/jc_verify_XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) {
    std::fprintf(stderr, "verify_joints: no work folder under %s\n", tmpl.c_str());
    return 2;
  }
  fs::path work = name.data();
  fs::create_directories(work / "dram");
  std::vector<std::pair<std::string, std::string>> env = {
      {"DATA", (build / "data").string()}, {"EXEC", build.string()}, {"DRAM", (work / "dram").string()},
      {"TEMP", work.string()}, {"JOINTCALC_PLATFORM_LOG", "0"}};

  fs::path gen = build / "tools" / "examplegen" / "examplegen";
  fs::path positions = work / "positions";
  fs::create_directories(positions);
  int gen_status = printouts.empty() ? Run(gen.string(), {"--verification", positions.string()}, "", env) : 0;

  int failures = 0, not_printed = 0, checked = 0;
  std::printf("%-5s %-44s %12s %12s %8s  %s\n", "Fall", "Größe", "erwartet", "gedruckt", "Abw. %", "Quelle");
  for (const VerificationCase& c : Verification_Cases()) {
    std::printf("%s  %s\n", c.key.c_str(), c.title.c_str());
    if (steps)
      for (const auto& s : c.steps) std::printf("        %s\n", s.c_str());
    fs::path folder = work / c.key;
    fs::create_directories(folder);
    std::string status_text;
    std::vector<std::string> lines;
    bool have_input = !printouts.empty() || fs::exists(positions / (c.key + "_01.INP"));
    if (gen_status != 0 || !have_input) {
      status_text = "Position nicht erzeugt";
      if (c.refused) {
        ++checked;
        ++failures;
        std::printf("      (%s)\n", status_text.c_str());
        continue;
      }
    } else {
      int rc = kRefreshDone;
      fs::path oli = fs::path(printouts) / (c.key + "_01.OLI");
      if (printouts.empty()) {
        for (const char* ext : {"_01.INP", "_01.TXT"})
          fs::copy_file(positions / (c.key + ext), folder / (c.key + ext), fs::copy_options::overwrite_existing);
        auto run_env = env;
        run_env.push_back({"JOINTCALC_APP", std::to_string(c.app)});
        rc = Run((build / "jointcalc").string(), {c.key, "0", "1", "1", "-refresh"}, folder.string(), run_env,
                 (work / (c.key + ".err")).string());
        oli = folder / (c.key + "_01.OLI");
      }
      if (c.refused && c.reader_exit != 0) {
        // Refused by the reader: its exit code, the field named on standard
        // error, no printout. From a printout folder only the missing
        // printout can be checked.
        bool printout = fs::exists(oli);
        bool named = !printouts.empty() ||
                     Read_File(work / (c.key + ".err")).find(c.reader_field) != std::string::npos;
        bool exit_ok = !printouts.empty() || rc == c.reader_exit;
        bool ok = !printout && named && exit_ok;
        ++checked;
        if (!ok) ++failures;
        std::string want = "Exit " + std::to_string(c.reader_exit) + ", " + c.reader_field;
        std::string got = "Exit " + std::to_string(rc) + (named ? ", " + c.reader_field : ", Feld nicht genannt") +
                          (printout ? ", Ausdruck" : "");
        std::printf("      %-44s %12s %12s %8s%s %s\n", "vom Leser abgewiesen, kein Ausdruck", want.c_str(), got.c_str(),
                    "-", ok ? " " : "!", c.fault.c_str());
        continue;
      }
      if (c.refused) {
        // Refused: a printout that shows no moment resistance, and an exit
        // code other than that of a design done.
        bool printout = fs::exists(oli);
        bool result = printout && Find_Printed_Figure(Oli_Text_Lines(Read_File(oli)), "Mj,Rd", 1).found;
        bool exit_ok = !printouts.empty() || (rc != kRefreshDone && rc > 0);
        bool ok = printout && !result && exit_ok;
        ++checked;
        if (!ok) ++failures;
        std::printf("      %-44s %12s %12s %8s%s %s\n", "abgewiesen (Exit ≠ 1, Ausdruck ohne M_j,Rd)", "ja",
                    (std::string("Exit ") + std::to_string(rc) + (printout ? (result ? ", M_j,Rd" : "") : ", kein Ausdruck")).c_str(),
                    "-", ok ? " " : "!", c.fault.c_str());
        continue;
      }
      // A run that does not end as a design done fails the case; what its
      // printout shows is read all the same.
      if (fs::exists(oli)) lines = Oli_Text_Lines(Read_File(oli));
      if (rc != kRefreshDone) {
        status_text = "Lauf endete mit " + std::to_string(rc) + (fs::exists(oli) ? "" : ", kein Ausdruck");
        ++checked;
        ++failures;
      }
    }
    for (const ExpectedFigure& f : c.figures) {
      ++checked;
      double expected = f.expected * shift;
      PrintedFigure p = lines.empty() ? PrintedFigure{} : Find_Printed_Figure(lines, f.label, f.occurrence);
      std::string q = f.quantity + (f.unit.empty() ? "" : " [" + f.unit + "]");
      if (!p.found) {
        ++not_printed;
        std::printf("      %-44s %12.3f %12s %8s  %s\n", q.c_str(), expected,
                    status_text.empty() ? "nicht gedruckt" : "nicht gedruckt", "-", f.source.c_str());
        continue;
      }
      double dev = expected != 0.0 ? (p.value - expected) / std::fabs(expected) * 100.0 : 0.0;
      bool ok = std::fabs(p.value - expected) <= Allowed_Deviation(expected, p.decimals);
      if (!ok) ++failures;
      std::printf("      %-44s %12.3f %12.*f %8.2f%s %s\n", q.c_str(), expected, p.decimals, p.value, dev, ok ? " " : "!",
                  f.source.c_str());
    }
    for (const ExpectedText& x : c.texts) {
      ++checked;
      bool ok = Printed_Text(lines, x.text);
      if (!ok) ++failures;
      std::printf("      %-44s %12s %12s %8s%s %s\n", x.quantity.c_str(), "Text", ok ? "gedruckt" : "fehlt", "-",
                  ok ? " " : "!", x.source.c_str());
    }
    if (!status_text.empty()) std::printf("      (%s)%s\n", status_text.c_str(), status_text.rfind("Lauf", 0) == 0 ? " !" : "");
  }
  std::printf("%d Prüfungen: %d außerhalb der Schranke oder Lauf fehlgeschlagen, %d nicht gedruckt\n", checked, failures,
              not_printed);
  if (!keep) {
    std::error_code ec;
    fs::remove_all(work, ec);
  } else {
    std::printf("Arbeitsordner: %s\n", work.c_str());
  }
  return failures == 0 && not_printed == 0 ? 0 : 1;
}
