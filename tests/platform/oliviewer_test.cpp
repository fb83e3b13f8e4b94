// The viewer and printer calls and the oliview command, without a browser:
// what they write, print, log and return, for good and broken documents.

#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../render/olihtml_check.h"
#include "platform/kvrowin.h"
#include "platform/platform_internal.h"
#include "platform/platform_test.h"

namespace {

// Binary mode keeps the bytes as given. An existing file is truncated but keeps its permissions,
// so a stub script rewritten in the middle of a test stays executable. The stream closes on
// return, before anything runs or reads the file.
void Write_File(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// True for folders as well as files, since only the success of stat counts; a link whose target is
// gone counts as missing.
bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Sets or removes an environment value for the test and restores it after.
class Env {
 public:
  // A null value removes the variable, while "" sets it to empty, and the tests use both. The old
  // value is copied before setenv or unsetenv runs, because the pointer from getenv may not
  // survive the change.
  Env(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  // had_ tells a variable that was unset from one that was empty. Two objects for the same name in
  // one scope are destroyed in reverse order, so the later one gives back the earlier one's value
  // and the earlier one the original.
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

// Every line gets a line feed, the last one too, so the text ends in "0x0\n-1\n". The tests that
// cut the document short depend on this layout.
std::string Document_Bytes() {
  std::string s;
  for (const char* l : kDocument) s += std::string(l) + "\n";
  return s;
}

class Viewer : public ::testing::Test {
 protected:
  // A fatal failure here skips the test body, but TearDown still runs; dir_ is then empty, opendir
  // fails and nothing is removed.
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
    // mkdtemp replaces the X characters inside this string's own buffer, so dir_ may be taken from
    // it only after the call.
    std::string templ = ::testing::TempDir() + "oliviewer-XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    doc_ = dir_ + "/Pos 3_01.OLI";  // a blank in the name must not matter
    Write_File(doc_, Document_Bytes());
  }
  // Clears one level only: std::remove deletes files, links, pipes and empty folders, but a folder
  // with content stays and makes rmdir fail. A test that fills a subfolder has to empty it itself.
  void TearDown() override {
    if (DIR* d = opendir(dir_.c_str())) {
      while (dirent* e = readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
          std::remove((dir_ + "/" + e->d_name).c_str());
      closedir(d);
    }
    rmdir(dir_.c_str());
  }
  // Builds what main would receive: the program name first and a null pointer after the last
  // argument, which the count leaves out. Two arguments give a vector of four entries and a count
  // of 3. The pointers refer to the strings in args, which live until the call returns.
  int Command(std::vector<std::string> args) {
    std::vector<const char*> argv = {"oliview"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    return OliView_Command(int(argv.size()) - 1, argv.data());
  }
  // rfind with position 0 can match only at the beginning of a line, so this is a prefix test. An
  // empty part is found in any line, which leaves the prefix as the sole condition. Both have to
  // hold for the same line.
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
  // Without -o the page's name is the document's full name plus ".html", and that path is all that
  // standard output receives.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), doc_ + ".html\n");
  OliPage page;
  page.html = Oli_Read_File(doc_ + ".html");
  page.root = Html_Parse(page.html);
  ASSERT_NE(page.root, nullptr);
  auto headings = Oli_Page_Headings(page);
  ASSERT_EQ(headings.size(), 1u);
  // The heading comes from the paragraph line that begins with the markup and "@"; the codes are
  // gone from the text. The title checked next comes from the contents entry instead, without its
  // leading blank.
  EXPECT_EQ(headings[0].second, Oli_U8(u8"1. Trägerstoß"));
  EXPECT_NE(page.html.find("<title>POS. 3: " + Oli_U8(u8"Trägerstoß") + "</title>"), std::string::npos);

  // -o replaces an older page completely and leaves no temporary file.
  std::string out = dir_ + "/out.html";
  // Filler far longer than the page: if the old file were overwritten without being shortened, its
  // tail would remain and the comparison with the first page would fail.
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
  // The document, the page beside it and out.html. Names beginning with a dot are not counted.
  EXPECT_EQ(files, 3);
}

// "oliview doc.OLI" and "oliview ./doc.OLI" started in the document's folder
// find its pictures in that folder alike; a picture outside it, named so or
// through a link, stays out either way.
TEST_F(Viewer, CommandFindsThePicturesBesideADocumentNamedWithoutItsFolder) {
  // A folder one level below dir_, so that dir_ itself can hold a picture that is outside the
  // document's folder. TearDown does not reach into it, hence the removal further down.
  const std::string folder = dir_ + "/pos";
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  Write_File(folder + "/bild.png", "PNG-bild");
  Write_File(dir_ + "/aussen.png", "PNG-aussen");
  // The link's own name is inside the folder and only its target is outside, so comparing names is
  // not enough to keep this picture out; the link has to be followed.
  ASSERT_EQ(symlink((dir_ + "/aussen.png").c_str(), (folder + "/link.png").c_str()), 0);
  Write_File(folder + "/Bild_01.OLI", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 2\n 27 0 2 bild.png\n"
                                     " 27 0 2 ../aussen.png\n 27 0 2 link.png\n -1\n");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The working directory belongs to the whole process. Between here and the change back there is
  // no assertion that could leave the test early, so results are only collected in the loop and
  // judged afterwards.
  ASSERT_EQ(chdir(folder.c_str()), 0);
  std::vector<std::string> pages;
  std::vector<int> status;
  for (const char* name : {"Bild_01.OLI", "./Bild_01.OLI"}) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    status.push_back(Command({name, "-o", std::string(name) + ".html"}));
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    pages.push_back(Oli_Read_File(std::string(name) + ".html"));
    std::remove((std::string(name) + ".html").c_str());
  }
  ASSERT_EQ(chdir(cwd), 0);
  for (const char* f : {"/bild.png", "/link.png", "/Bild_01.OLI"}) std::remove((folder + f).c_str());
  rmdir(folder.c_str());
  // A picture's content is carried in the page itself as a data URL, so searching the page text
  // shows whether a file was taken in.
  const std::string embedded = "href=\"data:image/png;base64,UE5HLWJpbGQ=\"";
  for (const std::string& page : pages) {
    EXPECT_NE(page.find(embedded), std::string::npos);
    EXPECT_EQ(page.find("UE5HLWF1c3Nlbg"), std::string::npos) << "the picture outside the folder is embedded";
  }
  // Both spellings must give the same page byte for byte, so the page may not depend on how the
  // document was named. The statuses are likewise compared only with each other.
  EXPECT_EQ(pages[0], pages[1]);
  EXPECT_EQ(status[0], status[1]);
}

// One call that must fail. The message is a UTF-8 literal that goes through Oli_U8 before it is
// searched for, and it need only occur somewhere in the error text.
struct CommandCase {
  const char* name;
  std::vector<std::string> args;  // "$DOC" stands for the document
  int status;
  const char8_t* message;  // part of the standard error text
};

TEST_F(Viewer, CommandFailsWithAMessageAndItsStatus) {
  std::string full = Document_Bytes();
  // The cut falls after the heading line and before the value line, so the end of the block is
  // lost but the heading is still there to be counted below.
  Write_File(dir_ + "/cut.OLI", full.substr(0, full.find(" M╬")));  // cut inside the paragraph
  // A fixed seed makes the generator yield the same 5000 bytes on each run, so a failure can be
  // repeated.
  std::mt19937 gen(11);
  std::string noise;
  for (int i = 0; i < 5000; ++i) noise += char(gen() & 0xFF);
  Write_File(dir_ + "/noise.OLI", noise);
  Write_File(dir_ + "/empty.OLI", "");
  Write_File(dir_ + "/blank.OLI", "\n \n\n");
  // Opening a pipe for reading normally blocks until a writer comes, and none does here. If the
  // command stopped checking the kind of file first, this test would hang rather than fail.
  ASSERT_EQ(mkfifo((dir_ + "/pipe.OLI").c_str(), 0644), 0);
  const std::string none = dir_ + "/none.OLI", pipe = dir_ + "/pipe.OLI";
  const std::vector<CommandCase> cases = {
      {"no arguments", {}, OLIVIEW_EXIT_USAGE, u8"usage: oliview"},
      {"unknown option", {"$DOC", "--fast"}, OLIVIEW_EXIT_USAGE, u8"usage: oliview"},
      {"two documents", {"$DOC", "$DOC"}, OLIVIEW_EXIT_USAGE, u8"usage: oliview"},
      {"-o without its name", {"$DOC", "-o"}, OLIVIEW_EXIT_USAGE, u8"usage: oliview"},
      {"missing document", {none}, OLIVIEW_EXIT_UNREADABLE, u8"kann nicht gelesen werden: No such file or directory"},
      {"a folder", {dir_}, OLIVIEW_EXIT_UNREADABLE, u8"kann nicht gelesen werden: Is a directory"},
      {"a pipe, not waited for", {pipe}, OLIVIEW_EXIT_UNREADABLE, u8"ist keine gewöhnliche Datei"},
      {"truncated document", {dir_ + "/cut.OLI"}, OLIVIEW_EXIT_TRUNCATED, u8"unvollständig"},
      {"random bytes", {dir_ + "/noise.OLI"}, OLIVIEW_EXIT_DAMAGED, u8"kein lesbares Druckdokument"},
      {"empty file", {dir_ + "/empty.OLI"}, OLIVIEW_EXIT_EMPTY, u8"empty.OLI: Das Dokument ist leer"},
      {"blank lines only", {dir_ + "/blank.OLI"}, OLIVIEW_EXIT_EMPTY, u8"Das Dokument ist leer"},
      {"page in a missing folder", {"$DOC", "-o", dir_ + "/nicht/da.html"}, OLIVIEW_EXIT_UNWRITABLE,
       u8"/nicht/da.html: Die Seite kann nicht geschrieben werden: No such file or directory"},
  };
  for (const CommandCase& c : cases) {
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back(a == "$DOC" ? doc_ : a);
    // Both captures end before the expectations, so that a failure report of the test is printed
    // and not swallowed by the capture.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int status = Command(args);
    testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_NE(err.find(Oli_U8(c.message)), std::string::npos) << c.name << ": " << err;
    // The message names the path that failed.
    if (c.status == OLIVIEW_EXIT_UNREADABLE || c.status == OLIVIEW_EXIT_UNWRITABLE) {
      // In each case with one of these two statuses the failing path is the last argument, so
      // back() finds it.
      EXPECT_NE(err.find(args.back()), std::string::npos) << c.name << ": " << err;
    }
  }
  // The empty document still got a page that says so.
  OliPage empty;
  empty.html = Oli_Read_File(dir_ + "/empty.OLI.html");
  empty.root = Html_Parse(empty.html);
  ASSERT_NE(empty.root, nullptr);
  auto notes = Oli_Page_Notes(empty);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], "Das Dokument ist leer");
  // A missing target folder is reported, not created.
  EXPECT_FALSE(Exists(dir_ + "/nicht"));
  // The broken documents still got their page, with what could be read.
  OliPage cut;
  cut.html = Oli_Read_File(dir_ + "/cut.OLI.html");
  cut.root = Html_Parse(cut.html);
  ASSERT_NE(cut.root, nullptr);
  EXPECT_EQ(Oli_Page_Headings(cut).size(), 1u);
  // For random bytes only a page that parses is required; what it contains is left open.
  ASSERT_NE(Html_Parse(Oli_Read_File(dir_ + "/noise.OLI.html")), nullptr);
}

TEST_F(Viewer, ViewWithoutADesktopPrintsThePathAndLogs) {
  // With both variables removed there is no desktop to open the page on, so the call prints the
  // page's path instead and still returns 1.
  Env x("DISPLAY", nullptr), w("WAYLAND_DISPLAY", nullptr);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_View("7V-OR3", doc_.c_str()), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), doc_ + ".html\n");
  EXPECT_TRUE(Exists(doc_ + ".html"));
  EXPECT_TRUE(Log_Has("VIEW 7V-OR3 " + doc_, "-> " + doc_ + ".html"));

  // Emptying the log makes sure that the line found next comes from the second call, as both begin
  // with the same key.
  Platform_Log_Clear();
  EXPECT_EQ(Quick_OLI_View("7V-OR3", (dir_ + "/none.OLI").c_str()), 0);
  EXPECT_TRUE(Log_Has("VIEW 7V-OR3", "kann nicht gelesen werden"));
  // A null name is answered with 0, the same as a document that cannot be read.
  EXPECT_EQ(Quick_OLI_View("7V-OR3", nullptr), 0);
}

TEST_F(Viewer, ViewMarksADamagedDocumentInItsLogLine) {
  Env x("DISPLAY", nullptr), w("WAYLAND_DISPLAY", nullptr);
  std::string full = Document_Bytes();
  // The last four bytes are "\n-1\n", so the text now stops after "0x0" and the block's closing
  // value is missing. The view still succeeds; only its log line carries the mark.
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
  // The script writes under another name and then renames the file, so the marker appears only
  // when it is complete. The waiting loop below tests mere existence and would otherwise be able
  // to read a half-written file.
  Write_File(stub, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + marker + ".part\"\nmv \"" + marker +
                       ".part\" \"" + marker + "\"\n");
  chmod(stub.c_str(), 0755);
  // dir_ comes first in the search path, so the stub is found ahead of an installed xdg-open; the
  // rest stays because the script needs mv.
  std::string path = dir_ + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
  // No browser of its own: a program run as root would start that one.
  Env p("PATH", path.c_str()), x("DISPLAY", ":99"), w("WAYLAND_DISPLAY", nullptr), c("JOINTCALC_CHROMIUM", "");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_View("k", doc_.c_str()), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // nothing printed: the page is opened
  // The page is opened by a separate process that the view call need not wait for. The loop polls
  // every 10 ms, at most 2000 times, which is about 20 seconds before the test gives up.
  for (int i = 0; i < 2000 && !Exists(marker); ++i) usleep(10000);
  // One argument, the page's path with its blank intact.
  EXPECT_EQ(Oli_Read_File(marker), "1|" + doc_ + ".html");
  EXPECT_TRUE(Log_Has("SPAWN " + stub, "[" + doc_ + ".html]"));
}

// A browser that refuses the page is told in a box with its reason; run as
// root the browser is started itself, with the switch it needs there.
TEST_F(Viewer, ABrowserThatCannotStartIsToldInABox) {
  // A single run covers one of two ways: as root the configured browser is started directly,
  // otherwise the page goes to xdg-open. Both scripts fail, with different statuses and texts, so
  // the message shows which one ran.
  const bool root = geteuid() == 0;
  const std::string args = dir_ + "/browser-args.txt";
  std::string refusing = dir_ + "/refusing-browser";
  // Each argument is written with a blank after it, which is why the text expected from this file
  // ends in a blank.
  Write_File(refusing, "#!/bin/sh\nprintf '%s ' \"$@\" > \"" + args +
                           "\"\necho 'Running as root without --no-sandbox is not supported.' >&2\nexit 1\n");
  chmod(refusing.c_str(), 0755);
  // Not as root the page goes to xdg-open: one that fails.
  std::string stub = dir_ + "/xdg-open";
  Write_File(stub, "#!/bin/sh\necho 'no method available for opening' >&2\nexit 3\n");
  chmod(stub.c_str(), 0755);
  std::string path = dir_ + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
  Env p("PATH", path.c_str()), x("DISPLAY", ":99"), w("WAYLAND_DISPLAY", nullptr),
      c("JOINTCALC_CHROMIUM", refusing.c_str());
  Platform_Log_Clear();
  testing::internal::CaptureStdout();
  // The result is 1 even though the browser fails: it stands for the page having been written, and
  // the browser's failure is reported in the box alone.
  EXPECT_EQ(Quick_OLI_View("k", doc_.c_str()), 1);
  testing::internal::GetCapturedStdout();
  const std::string why = root ? refusing + " endete mit 1 (Running as root without --no-sandbox is not supported.)"
                               : stub + " endete mit 3 (no method available for opening)";
  EXPECT_TRUE(Log_Has("MSG Der Browser konnte nicht gestartet werden: " + why, "")) << why;
  if (root) {
    EXPECT_EQ(Oli_Read_File(args), "--no-sandbox " + doc_ + ".html ");
  }
  // A browser that starts and shows the page: no box.
  std::string showing = dir_ + "/showing-browser";
  // exec turns the shell into sleep, so the process is still running when the view looks at it. A
  // browser that keeps running has to count as started, just like the xdg-open stub that ends at
  // once with 0.
  Write_File(showing, "#!/bin/sh\nexec sleep 3\n");
  chmod(showing.c_str(), 0755);
  Write_File(stub, "#!/bin/sh\nexit 0\n");
  Env s("JOINTCALC_CHROMIUM", showing.c_str());
  Platform_Log_Clear();
  testing::internal::CaptureStdout();
  EXPECT_EQ(Quick_OLI_View("k", doc_.c_str()), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(Log_Has("MSG Der Browser", ""));
}

TEST_F(Viewer, PrintWithoutABrowserSaysWhatIsMissing) {
  // An empty value means no browser at all, so the test behaves the same on a machine that has one
  // installed.
  Env c("JOINTCALC_CHROMIUM", "");
  EXPECT_EQ(OliView_Find_Browser(), nullptr);
  // Printing returns 0 without a PDF, yet the page is written first and stays.
  EXPECT_EQ(Quick_OLI_Print("7V-OR3", doc_.c_str()), 0);
  EXPECT_TRUE(Exists(doc_ + ".html"));
  EXPECT_FALSE(Exists(doc_ + ".pdf"));
  EXPECT_TRUE(Log_Has("PRINT 7V-OR3 " + doc_, "Chromium ist nicht installiert"));
  EXPECT_TRUE(Log_Has("MSG Der Browser konnte nicht gestartet werden: Chromium ist nicht installiert", ""));
  EXPECT_EQ(OliView_Browser_Run((doc_ + ".html").c_str(), "pdf", (doc_ + ".pdf").c_str()), -1);

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(Command({doc_, "--pdf", dir_ + "/x.pdf"}), 4);
  // The page's path still goes to standard output when the PDF fails; the reason is kept apart on
  // standard error.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), doc_ + ".html\n");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Chromium ist nicht installiert"), std::string::npos);
}

TEST_F(Viewer, HelpGoesToStandardOutputAndAWrongCallToStandardError) {
  for (const char* help : {"--help", "-h"}) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Command({help}), OLIVIEW_EXIT_OK) << help;
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << help;
    EXPECT_EQ(out.rfind("usage: oliview FILE.OLI", 0), 0u) << out;
    EXPECT_NE(out.find("64 a wrong call"), std::string::npos) << out;
  }
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(Command({"--fast"}), OLIVIEW_EXIT_USAGE);
  // A wrong call leaves standard output empty, so a caller that reads paths from it does not take
  // the usage text for one.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("usage: oliview", 0), 0u);
}

TEST_F(Viewer, CommandIsQuietWhenItSucceedsEvenWithTheLogShown) {
  // The platform log shows on standard error outside the tests; the command
  // keeps it off, and turns it back on after.
  Platform_Log_Quiet(0);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(Command({doc_}), OLIVIEW_EXIT_OK);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), doc_ + ".html\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The second capture shows that the command put the log back to visible; without it a command
  // that left the log off would pass.
  testing::internal::CaptureStderr();
  Platform_Log("after");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
  // The setting outlives the command, so it is switched back here for what follows.
  Platform_Log_Quiet(1);
}

TEST_F(Viewer, ThePageTakesThePermissionsOfTheUmask) {
  // The expected mode is 0666 without the bits of the mask: 022 gives 0644, 077 gives 0600 and 002
  // gives 0664. From the second round on a page with the previous mode already exists, so its
  // replacement must not inherit that mode.
  for (mode_t mask : {mode_t(022), mode_t(077), mode_t(002)}) {
    mode_t old = umask(mask);
    testing::internal::CaptureStdout();
    int status = Command({doc_});
    testing::internal::GetCapturedStdout();
    // The mask applies to the whole process and is restored before any assertion can leave the
    // test.
    umask(old);
    EXPECT_EQ(status, OLIVIEW_EXIT_OK);
    struct stat st;
    ASSERT_EQ(stat((doc_ + ".html").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << std::oct << mask;
  }
}

// A stand-in for Chromium: it chatters on both outputs, writes the PDF it is
// asked for and ends with the given status.
std::string Fake_Browser(const std::string& dir, int status) {
  std::string path = dir + "/fake-chromium-" + std::to_string(status);
  Write_File(path, "#!/bin/sh\n"
                   "for a in \"$@\"; do case \"$a\" in\n"
                   "  --print-to-pdf=*) printf '%%PDF-1.4 fake' > \"${a#--print-to-pdf=}\";;\n"
                   "esac; done\n"
                   "echo 'Fontconfig chatter on stdout'\n"
                   "echo '[0101/ERROR:gpu_init.cc] chatter on stderr' >&2\n"
                   "exit " + std::to_string(status) + "\n");
  chmod(path.c_str(), 0755);
  return path;
}

TEST_F(Viewer, PrintIsQuietWhenTheBrowserSucceedsAndThePdfTakesTheUmask) {
  // The returned string lives only until the end of this declaration, which is enough because
  // setenv makes its own copy.
  Env c("JOINTCALC_CHROMIUM", Fake_Browser(dir_, 0).c_str());
  Platform_Log_Quiet(0);
  std::string pdf = dir_ + "/out.pdf";
  // 0666 without 027 is 0640, expected for both the page and the PDF. The mask has to be in place
  // before the command creates either.
  mode_t old = umask(027);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int status = Command({doc_, "--pdf", pdf});
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  umask(old);
  Platform_Log_Quiet(1);
  EXPECT_EQ(status, OLIVIEW_EXIT_OK);
  // The page's path comes first, then the PDF's, one per line.
  EXPECT_EQ(out, doc_ + ".html\n" + pdf + "\n");
  EXPECT_EQ(err, "");  // neither the SPAWN line nor the browser's chatter
  EXPECT_EQ(Oli_Read_File(pdf), "%PDF-1.4 fake");
  struct stat st;
  ASSERT_EQ(stat(pdf.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  ASSERT_EQ(stat((doc_ + ".html").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(Viewer, PrintShowsTheBrowsersOwnOutputWhenItFails) {
  Env c("JOINTCALC_CHROMIUM", Fake_Browser(dir_, 3).c_str());
  std::string pdf = dir_ + "/out.pdf";
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(Command({doc_, "--pdf", pdf}), OLIVIEW_EXIT_NO_PDF);
  testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("kein PDF: Chromium endete mit 3"), std::string::npos) << err;
  EXPECT_NE(err.find("chatter on stderr"), std::string::npos) << err;
  EXPECT_NE(err.find("chatter on stdout"), std::string::npos) << err;
  EXPECT_FALSE(Exists(pdf));
  // Neither the result's temporary file nor the browser's folder is left.
  int left = 0;
  if (DIR* d = opendir(dir_.c_str())) {
    while (dirent* e = readdir(d)) left += std::strstr(e->d_name, ".tmp-") != nullptr;
    closedir(d);
  }
  EXPECT_EQ(left, 0);
}

TEST_F(Viewer, PrintNamesThePdfPathThatCannotBeWritten) {
  // This browser succeeds, so the missing folder is the only cause of failure, and the message
  // must name the path without blaming the browser.
  Env c("JOINTCALC_CHROMIUM", Fake_Browser(dir_, 0).c_str());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  std::string pdf = dir_ + "/nicht/da.pdf";
  EXPECT_EQ(Command({doc_, "--pdf", pdf}), OLIVIEW_EXIT_NO_PDF);
  testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(pdf + ": kann nicht geschrieben werden: No such file or directory"), std::string::npos) << err;
  EXPECT_EQ(err.find("Chromium endete"), std::string::npos) << err;
}

}  // namespace
