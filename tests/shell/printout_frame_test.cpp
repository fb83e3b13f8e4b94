// The example's printout as oliview makes it for a checker: every picture
// from the data folder beside the program when DATA is unset (or a message
// naming the picture and the folder and the status of an incomplete page),
// the PDF with the document's headings as its outline and the contents on
// its first page, and on every page's foot the date of the printout and the
// program that wrote it beside the page number.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "build_version.h"
#include "core/codepage.h"
#include "platform/kvrowin_viewer.h"
#include "shell/jointcalc.h"
#include "shell_fixture.h"
#include "../spawned_program.h"

namespace {

using shelltest::Read_File;

// A PDF text string: "(literal)" in the document's 8-bit encoding or
// "<FEFF...>" in UTF-16 (the outline's titles need nothing beyond the BMP).
std::string Pdf_String(const std::string& s) {
  std::string out;
  if (s.size() >= 6 && s.compare(0, 5, "<FEFF") == 0) {
    for (size_t i = 5; i + 4 <= s.size() - 1; i += 4)
      Append_Utf8(out, char32_t(std::stoul(s.substr(i, 4), nullptr, 16)));
    return out;
  }
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] == '\\' && i + 2 < s.size()) ++i;
    Append_Utf8(out, static_cast<unsigned char>(s[i]));
  }
  return out;
}

// The outline of a PDF as its items' titles, each with its parent's title
// ("" for an item at the top).
std::map<std::string, std::string> Outline(const std::string& pdf) {
  std::map<int, std::string> objects;
  const std::regex object(R"((\d+) 0 obj\s)");
  for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), object); it != std::sregex_iterator(); ++it) {
    const size_t from = size_t(it->position()) + size_t(it->length());
    const size_t to = pdf.find("endobj", from);
    if (to == std::string::npos) break;
    objects[std::stoi((*it)[1])] = pdf.substr(from, std::min<size_t>(to - from, 4096));
  }
  const std::regex title(R"(^<</Title (\([^\n]*\)|<FEFF[0-9A-F]*>))");
  const std::regex parent(R"(/Parent (\d+) 0 R)");
  auto title_of = [&](const std::string& dict) {
    std::smatch m;
    return std::regex_search(dict, m, title) ? Pdf_String(m[1]) : std::string();
  };
  std::map<std::string, std::string> out;
  for (const auto& [number, dict] : objects) {
    const std::string t = title_of(dict);
    std::smatch m;
    if (t.empty() || !std::regex_search(dict, m, parent)) continue;
    out[t] = title_of(objects[std::stoi(m[1])]);
  }
  return out;
}

// The entries of the page's contents list, in order.
std::vector<std::string> Contents_Entries(const std::string& page) {
  std::vector<std::string> out;
  const size_t nav = page.find("<nav class=\"toc\">"), end = page.find("</nav>");
  if (nav == std::string::npos || end == std::string::npos) return out;
  const std::string list = page.substr(nav, end - nav);
  const std::regex entry(R"(<a href="#[^"]*">(.*?)</a>)");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), entry); it != std::sregex_iterator(); ++it) {
    std::string text;
    bool tag = false;
    for (char c : std::string((*it)[1])) {
      if (c == '<') tag = true;
      else if (c == '>') tag = false;
      else if (!tag) text += c;
    }
    out.push_back(std::regex_replace(text, std::regex("&amp;"), "&"));
  }
  return out;
}

// Empty picture boxes: a drawing block without anything drawn in it.
int Empty_Boxes(const std::string& page) {
  int n = 0;
  const std::regex empty(R"(<svg [^>]*></svg>)");
  for (auto it = std::sregex_iterator(page.begin(), page.end(), empty); it != std::sregex_iterator(); ++it) ++n;
  return n;
}

class PrintoutFrame : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Install_Example();
    // The date every printout of the tests carries (the test environment
    // sets it; a run by hand gets it here).
    setenv("SOURCE_DATE_EPOCH", "1800000000", 1);
    const shelltest::RunResult r = Run({"B001", "0", "1", "1", "-refresh"}, {{"SOURCE_DATE_EPOCH", "1800000000"}});
    ASSERT_EQ(r.code, JC_EXIT_SAVED) << r.err;
    oli_ = Pos("B001_01.OLI");
  }
  // oliview as a user starts it, with the environment given.
  SpawnedRun View(const std::vector<std::string>& env, const std::vector<std::string>& args) {
    std::vector<std::string> words{JC_BINARY_DIR "/oliview", oli_};
    words.insert(words.end(), args.begin(), args.end());
    return Run_Spawned(words, env, root_ + "/out/oliview.out", root_ + "/out/oliview.err", pos_.c_str());
  }
  SpawnedRun Tool(const std::vector<std::string>& words) {
    return Run_Spawned(words, Environment_Without({}), root_ + "/out/tool.out", root_ + "/out/tool.err");
  }
  std::string oli_;
};

// 15 January 2027, 08:00 UTC.
constexpr const char* kFixedDate = "15.01.2027 08:00";

TEST_F(PrintoutFrame, DocumentRecordsWhenAndByWhat) {
  const std::string doc = Read_File(oli_);
  EXPECT_NE(doc.find(std::string("#OLI_PRINTED ") + kFixedDate + " jointcalc " + JC_BUILD_VERSION + "\n"),
            std::string::npos);
}

// Without DATA the pictures come from the data folder beside the program:
// the sign sketch beside the internal forces and the calculation's steps.
TEST_F(PrintoutFrame, PicturesWithoutDataFromBesideTheProgram) {
  const std::string html = Pos("x.html");
  const SpawnedRun r = View(Environment_Without({"DATA=", "EXEC="}), {"-o", html});
  EXPECT_EQ(r.status, OLIVIEW_EXIT_OK) << r.err;
  const std::string page = Read_File(html);
  EXPECT_EQ(Empty_Boxes(page), 0);
  EXPECT_EQ(page.find("class=\"blk oli-note\""), std::string::npos) << "a note on the page";
}

// A data folder that lacks a picture: the message names the picture and the
// folder, the page says it in the picture's place, and the status is the
// incomplete page's.
TEST_F(PrintoutFrame, MissingPictureNamedWithTheIncompleteStatus) {
  const std::string data = root_ + "/data-without";
  std::filesystem::copy(JC_BINARY_DIR "/data", data, std::filesystem::copy_options::recursive);
  ASSERT_TRUE(std::filesystem::remove(data + "/kos_lasten1_0.ocm"));
  std::vector<std::string> env = Environment_Without({"DATA="});
  env.push_back("DATA=" + data);
  const std::string html = Pos("missing.html");
  const SpawnedRun r = View(env, {"-o", html});
  EXPECT_EQ(r.status, OLIVIEW_EXIT_INCOMPLETE);
  EXPECT_NE(r.err.find("kos_lasten1_0.ocm"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(data), std::string::npos) << r.err;
  const std::string page = Read_File(html);
  EXPECT_NE(page.find("Bild kos_lasten1_0.ocm fehlt im Ordner " + data), std::string::npos);
  // The other three pictures are there.
  EXPECT_EQ(Empty_Boxes(page), 1);
}

// The PDF: its outline holds every entry of the contents, nested as the
// document nests its headings; the contents stand on the first page; every
// page's foot carries the page number, the printout's date and the program.
TEST_F(PrintoutFrame, PdfOutlineContentsAndFootLine) {
  if (!OliView_Find_Browser()) GTEST_SKIP() << "Chromium is not installed: no PDF";
  if (!std::filesystem::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const std::string html = Pos("x.html"), pdf = Pos("x.pdf");
  const SpawnedRun r = View(Environment_Without({"DATA=", "EXEC="}), {"-o", html, "--pdf", pdf});
  ASSERT_EQ(r.status, OLIVIEW_EXIT_OK) << r.err;
  const std::vector<std::string> contents = Contents_Entries(Read_File(html));
  ASSERT_GE(contents.size(), 10u);
  const std::map<std::string, std::string> outline = Outline(Read_File(pdf));
  for (const std::string& c : contents) EXPECT_EQ(outline.count(c), 1u) << c;
  const std::string lk = Cp850_To_Utf8("5. Lk 1 (maßgebend)");
  const std::string strength = Cp850_To_Utf8("5.2. Anschlusstragfähigkeit");
  ASSERT_EQ(outline.count(lk), 1u);
  EXPECT_EQ(outline.at(lk), outline.at("1. Eingabeprotokoll"));
  EXPECT_EQ(outline.at(strength), lk);
  EXPECT_EQ(outline.at(Cp850_To_Utf8("5.2.1. Biegetragfähigkeit")), strength);
  EXPECT_EQ(outline.at("5.3.3. Nachweisergebnis"), "5.3. Nachweise");

  const SpawnedRun info = Tool({"/usr/bin/pdfinfo", pdf});
  const size_t at = info.out.find("Pages:");
  ASSERT_NE(at, std::string::npos) << info.err;
  const int pages = std::atoi(info.out.c_str() + at + 6);
  ASSERT_GE(pages, 5);
  const std::string foot = std::string(kFixedDate) + " jointcalc " + JC_BUILD_VERSION;
  for (int p = 1; p <= pages; ++p) {
    SCOPED_TRACE(p);
    const std::string n = std::to_string(p);
    const SpawnedRun text = Tool({"/usr/bin/pdftotext", "-f", n, "-l", n, "-layout", pdf, "-"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Seite " + n + " von " + std::to_string(pages)), std::string::npos) << text.out;
    EXPECT_NE(text.out.find(foot), std::string::npos) << text.out;
    if (p == 1) {
      EXPECT_NE(text.out.find("Inhalt"), std::string::npos);
      EXPECT_NE(text.out.find("1. Eingabeprotokoll"), std::string::npos);
    }
    // The first detail views follow the joint's drawing on its page, and
    // no heading of views is left at a page's foot without them.
    if (p > 1 && text.out.find("1. Eingabeprotokoll\n") != std::string::npos) {
      EXPECT_NE(text.out.find("Details (Schnitt A - A)"), std::string::npos) << text.out;
    }
    std::vector<std::string> lines;
    std::istringstream in(text.out);
    for (std::string l; std::getline(in, l);)
      if (l.find_first_not_of(" \f") != std::string::npos) lines.push_back(l);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].find("Details"), std::string::npos) << text.out;
  }
}

}  // namespace
