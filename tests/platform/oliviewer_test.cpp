// The viewer and printer calls and the oliview command, without a browser:
// what they write, print, log and return, for good and broken documents.

#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../render/olihtml_check.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"

namespace {

void Write_File(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Sets or removes an environment value for the test and restores it after.
class Env {
 public:
  Env(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~Env() {
    if (had_) setenv(name_.c_str(), old_.c_str(), 1);
    else unsetenv(name_.c_str());
  }

 private:
  std::string name_, old_;
  bool had_ = false;
};

// A small complete document: its head, a heading and a line.
const char* const kDocument[] = {
    "#CONTENTS",                             // contents entry
    " POS. 3: Trägerstoß",                   // position and title
    "",
    "#SHOWPARA", "0x0", "4", "-1",           // paragraph block, default format
    " ╬H╬@1. Trägerstoß╬r",                  // heading line
    " M╬\\Ed╬r = 120 kNm",                   // a value with an index
    "#END_OF_TEXT", "0x0", "-1",             // end of the block
};

std::string Document_Bytes() {
  std::string s;
  for (const char* l : kDocument) s += std::string(l) + "\n";
  return s;
}

class Viewer : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
    std::string templ = ::testing::TempDir() + "oliviewer-XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    doc_ = dir_ + "/Pos 3_01.OLI";  // a blank in the name must not matter
    Write_File(doc_, Document_Bytes());
  }
  void TearDown() override {
    std::string cmd_free_cleanup[] = {doc_, doc_ + ".html", doc_ + ".pdf", dir_ + "/out.html", dir_ + "/cut.OLI",
                                      dir_ + "/cut.OLI.html", dir_ + "/noise.OLI", dir_ + "/noise.OLI.html",
                                      dir_ + "/opened.txt", dir_ + "/xdg-open"};
    for (const std::string& f : cmd_free_cleanup) std::remove(f.c_str());
    rmdir(dir_.c_str());
  }
  int Command(std::vector<std::string> args) {
    std::vector<const char*> argv = {"oliview"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    return OliView_Command(int(argv.size()) - 1, argv.data());
  }
  bool Log_Has(const std::string& start, const std::string& part) {
    for (const std::string& l : Platform_Log_Lines())
      if (l.rfind(start, 0) == 0 && l.find(part) != std::string::npos) return true;
    return false;
  }
  std::string dir_, doc_;
};

TEST_F(Viewer, CommandRendersBesideTheDocumentOrWhereAsked) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(Command({doc_}), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), doc_ + ".html\n");
  OliPage page;
  page.html = Oli_Read_File(doc_ + ".html");
  page.root = Html_Parse(page.html);
  ASSERT_NE(page.root, nullptr);
  auto headings = Oli_Page_Headings(page);
  ASSERT_EQ(headings.size(), 1u);
  EXPECT_EQ(headings[0].second, Oli_U8(u8"1. Trägerstoß"));
  EXPECT_NE(page.html.find("<title>POS. 3: " + Oli_U8(u8"Trägerstoß") + "</title>"), std::string::npos);

  // -o replaces an older page completely and leaves no temporary file.
  std::string out = dir_ + "/out.html";
  Write_File(out, std::string(100000, 'x'));
  testing::internal::CaptureStdout();
  EXPECT_EQ(Command({doc_, "-o", out}), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Oli_Read_File(out), page.html);
  int files = 0;
  if (DIR* d = opendir(dir_.c_str())) {
    while (dirent* e = readdir(d)) files += e->d_name[0] != '.';
    closedir(d);
  }
  EXPECT_EQ(files, 3);
}

struct CommandCase {
  const char* name;
  std::vector<std::string> args;  // "$DOC" stands for the document
  int status;
  const char8_t* message;  // part of the standard error text
};

TEST_F(Viewer, CommandFailsWithAMessageAndItsStatus) {
  std::string full = Document_Bytes();
  Write_File(dir_ + "/cut.OLI", full.substr(0, full.find(" M╬")));  // cut inside the paragraph
  std::mt19937 gen(11);
  std::string noise;
  for (int i = 0; i < 5000; ++i) noise += char(gen() & 0xFF);
  Write_File(dir_ + "/noise.OLI", noise);
  const std::vector<CommandCase> cases = {
      {"no arguments", {}, 1, u8"usage: oliview"},
      {"unknown option", {"$DOC", "--fast"}, 1, u8"usage: oliview"},
      {"two documents", {"$DOC", "$DOC"}, 1, u8"usage: oliview"},
      {"missing document", {dir_ + "/none.OLI"}, 1, u8"kann nicht gelesen werden"},
      {"a folder", {dir_}, 1, u8"kann nicht gelesen werden"},
      {"truncated document", {dir_ + "/cut.OLI"}, 2, u8"unvollständig"},
      {"random bytes", {dir_ + "/noise.OLI"}, 3, u8"kein lesbares Druckdokument"},
  };
  for (const CommandCase& c : cases) {
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back(a == "$DOC" ? doc_ : a);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int status = Command(args);
    testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_NE(err.find(Oli_U8(c.message)), std::string::npos) << c.name << ": " << err;
  }
  // The broken documents still got their page, with what could be read.
  OliPage cut;
  cut.html = Oli_Read_File(dir_ + "/cut.OLI.html");
  cut.root = Html_Parse(cut.html);
  ASSERT_NE(cut.root, nullptr);
  EXPECT_EQ(Oli_Page_Headings(cut).size(), 1u);
  ASSERT_NE(Html_Parse(Oli_Read_File(dir_ + "/noise.OLI.html")), nullptr);
}

TEST_F(Viewer, ViewWithoutADesktopPrintsThePathAndLogs) {
  Env x("DISPLAY", nullptr), w("WAYLAND_DISPLAY", nullptr);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_View("7V-OR3", doc_.c_str()), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), doc_ + ".html\n");
  EXPECT_TRUE(Exists(doc_ + ".html"));
  EXPECT_TRUE(Log_Has("VIEW 7V-OR3 " + doc_, "-> " + doc_ + ".html"));

  Platform_Log_Clear();
  EXPECT_EQ(Quick_OLI_View("7V-OR3", (dir_ + "/none.OLI").c_str()), 0);
  EXPECT_TRUE(Log_Has("VIEW 7V-OR3", "kann nicht gelesen werden"));
  EXPECT_EQ(Quick_OLI_View("7V-OR3", nullptr), 0);
}

TEST_F(Viewer, ViewMarksADamagedDocumentInItsLogLine) {
  Env x("DISPLAY", nullptr), w("WAYLAND_DISPLAY", nullptr);
  std::string full = Document_Bytes();
  Write_File(doc_, full.substr(0, full.size() - 4));
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_View("k", doc_.c_str()), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(Log_Has("VIEW k", "(abgeschnitten)"));
}

TEST_F(Viewer, ViewOnADesktopOpensThePageThroughXdgOpen) {
  // A stand-in for xdg-open that notes its arguments.
  std::string stub = dir_ + "/xdg-open";
  std::string marker = dir_ + "/opened.txt";
  Write_File(stub, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + marker + ".part\"\nmv \"" + marker +
                       ".part\" \"" + marker + "\"\n");
  chmod(stub.c_str(), 0755);
  std::string path = dir_ + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
  Env p("PATH", path.c_str()), x("DISPLAY", ":99"), w("WAYLAND_DISPLAY", nullptr);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_View("k", doc_.c_str()), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // nothing printed: the page is opened
  for (int i = 0; i < 2000 && !Exists(marker); ++i) usleep(10000);
  // One argument, the page's path with its blank intact.
  EXPECT_EQ(Oli_Read_File(marker), "1|" + doc_ + ".html");
  EXPECT_TRUE(Log_Has("SPAWN " + stub, "[" + doc_ + ".html]"));
}

TEST_F(Viewer, PrintWithoutABrowserSaysWhatIsMissing) {
  Env c("JOINTCALC_CHROMIUM", "");
  EXPECT_EQ(OliView_Find_Browser(), nullptr);
  EXPECT_EQ(Quick_OLI_Print("7V-OR3", doc_.c_str()), 0);
  EXPECT_TRUE(Exists(doc_ + ".html"));
  EXPECT_FALSE(Exists(doc_ + ".pdf"));
  EXPECT_TRUE(Log_Has("PRINT 7V-OR3 " + doc_, "Chromium ist nicht installiert"));
  EXPECT_EQ(OliView_Browser_Run((doc_ + ".html").c_str(), "pdf", (doc_ + ".pdf").c_str()), -1);

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(Command({doc_, "--pdf", dir_ + "/x.pdf"}), 4);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), doc_ + ".html\n");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Chromium ist nicht installiert"), std::string::npos);
}

}  // namespace
