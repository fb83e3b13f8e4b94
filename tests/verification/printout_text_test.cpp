// Every text of the real printouts reaches the page and the PDF: the shipped
// example and the verification positions, refreshed as a user does it; each
// word of a printout's text runs is looked for in order in the text of its
// page and, for the example and a few others, in pdftotext of the PDF that
// the oliview program prints.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../render/olipdf_check.h"
#include "../test_folder.h"
#include "../render/olitext_check.h"
#include "handcalc.h"

namespace {

namespace fs = std::filesystem;

// Starts the program in the folder with the environment additions; waits
// only when asked, so that several can run at once.
pid_t Start(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
            const std::vector<std::pair<std::string, std::string>>& env) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
  for (const auto& e : env) setenv(e.first.c_str(), e.second.c_str(), 1);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  if (std::freopen("/dev/null", "w", stdout) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr) _exit(126);
  execv(program.c_str(), argv.data());
  _exit(127);
}

int Wait(pid_t pid) {
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

struct Printout {
  std::string key;
  fs::path oli;
};

class PrintoutText : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Pdf_Tools_Present()) GTEST_SKIP() << "pdftotext is not installed (Debian package poppler-utils): test skipped";
    if (access("/usr/lib/chromium/chromium", X_OK) != 0 && access("/usr/bin/chromium", X_OK) != 0)
      GTEST_SKIP() << "Chromium is not installed (Debian package chromium): test skipped";
    work_ = folder_.path;
    fs::create_directories(work_ / "dram");
    fs::create_directories(work_ / "positions");
    env_ = {{"DATA", JC_BINARY_DIR "/data"},
            {"EXEC", JC_BINARY_DIR},
            {"DRAM", (work_ / "dram").string()},
            {"TEMP", work_.string()},
            {"JOINTCALC_PLATFORM_LOG", "0"}};
  }
  void TearDown() override {
    std::error_code ec;
    if (!work_.empty()) fs::remove_all(work_, ec);
  }

  // Refreshes the position of the folder as a user starts it.
  void Refresh(const std::string& key, int app, const fs::path& folder) {
    auto env = env_;
    env.push_back({"JOINTCALC_APP", std::to_string(app)});
    const int rc = Wait(Start(JC_BINARY_DIR "/jointcalc", {key, "0", "1", "1", "-refresh"}, folder.string(), env));
    EXPECT_TRUE(rc == 1 || rc == 7) << key << " ended with " << rc;
    if (fs::exists(folder / (key + "_01.OLI"))) printouts_.push_back({key, folder / (key + "_01.OLI")});
  }

  TestFolder folder_{"printout_text"};
  fs::path work_;
  std::vector<std::pair<std::string, std::string>> env_;
  std::vector<Printout> printouts_;
};

TEST_F(PrintoutText, EveryWordOfTheExampleAndTheVerificationPrintoutsReachesPageAndPdf) {
  const fs::path example = work_ / "B001";
  fs::create_directories(example);
  for (const char* ext : {"_01.INP", "_01.TXT"})
    fs::copy_file(fs::path(JC_SOURCE_DIR) / "examples" / (std::string("B001") + ext), example / (std::string("B001") + ext));
  Refresh("B001", 153, example);

  ASSERT_EQ(Wait(Start(JC_BINARY_DIR "/tools/examplegen/examplegen", {"--verification", (work_ / "positions").string()},
                       "", env_)),
            0);
  for (const VerificationCase& c : Verification_Cases()) {
    if (c.reader_exit != 0) continue;  // refused by the reader: no printout
    const fs::path folder = work_ / c.key;
    fs::create_directories(folder);
    for (const char* ext : {"_01.INP", "_01.TXT"})
      fs::copy_file(work_ / "positions" / (c.key + ext), folder / (c.key + ext));
    Refresh(c.key, c.app, folder);
  }
  ASSERT_GE(printouts_.size(), 12u);

  // The page of each, rendered here; the PDF of each printed by the oliview
  // program, four at a time, each bounded in time (timeout ends the whole
  // process group): headless Chromium now and then stops answering on a
  // loaded machine, so a run that timed out is tried once more, and a
  // second one fails the test instead of holding it up.
  // The browser takes about a minute over the hundred pages of a large
  // printout, so the PDF is made of the example and of three smaller
  // printouts of other kinds; the page of every printout is checked.
  const std::set<std::string> kPdfKeys = {"B001", "V005", "V011", "V012"};
  constexpr size_t kAtOnce = 4;
  std::vector<int> status(printouts_.size(), 124);
  for (size_t i = 0; i < printouts_.size(); ++i)
    if (!kPdfKeys.count(printouts_[i].key)) status[i] = -1;
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::vector<size_t> left;
    for (size_t i = 0; i < printouts_.size(); ++i)
      if (status[i] == 124) left.push_back(i);
    for (size_t from = 0; from < left.size(); from += kAtOnce) {
      std::vector<pid_t> running;
      for (size_t k = from; k < left.size() && k < from + kAtOnce; ++k) {
        const std::string oli = printouts_[left[k]].oli.string();
        running.push_back(Start("/usr/bin/timeout", {"240", JC_BINARY_DIR "/oliview", oli, "-o", oli + ".print.html",
                                                     "--pdf", oli + ".pdf"},
                                "", env_));
      }
      for (size_t k = 0; k < running.size(); ++k) status[left[from + k]] = Wait(running[k]);
    }
  }
  // The pages rendered here take their pictures from the program's data
  // folder, as the oliview program does.
  setenv("DATA", JC_BINARY_DIR "/data", 1);
  for (size_t i = 0; i < printouts_.size(); ++i) {
    const Printout& p = printouts_[i];
    const std::vector<OliWord> words = Oli_Text_Words(Oli_Read_File(p.oli.string()));
    ASSERT_GT(words.size(), 50u) << p.key;
    const std::string page = p.oli.string() + ".html";
    OliViewReport rep;
    EXPECT_EQ(OliView_Render_File(p.oli.string().c_str(), page.c_str(), &rep), OLIVIEW_OK) << p.key << ": " << rep.message;
    const std::vector<OliWord> in_html = Oli_Words_Missing(words, Oli_Html_Page_Text(Oli_Read_File(page)));
    EXPECT_TRUE(in_html.empty()) << p.key << " page:\n" << Oli_Describe_Missing(in_html);
    if (status[i] == -1) continue;  // no PDF made of this one
    EXPECT_EQ(status[i], 0) << p.key << ": oliview ended with " << status[i] << (status[i] == 124 ? " (too slow)" : "");
    if (status[i] != 0) continue;
    std::string pdf_text;
    for (const std::string& text : Pdf_Page_Texts(p.oli.string() + ".pdf")) pdf_text += text;
    const std::vector<OliWord> in_pdf = Oli_Words_Missing(words, pdf_text);
    EXPECT_TRUE(in_pdf.empty()) << p.key << " PDF:\n" << Oli_Describe_Missing(in_pdf);
  }
}

}  // namespace
