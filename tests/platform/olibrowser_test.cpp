// End to end in a real browser: headless Chromium prints the rendered printout
// to PDF and to a screenshot, and dumps the DOM it built from the page. Skipped
// with a message when Chromium is not installed.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>

#include "core/codepage.h"
#include "../render/olihtml_check.h"
#include "../render/olipdf_check.h"
#include "../render/olistress.h"
#include "../render/olitext_check.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"

namespace {

// Page objects of a PDF: "/Type /Page", not "/Type /Pages".
int Pdf_Pages(const std::string& pdf) {
  int pages = 0;
  for (size_t at = pdf.find("/Type"); at != std::string::npos; at = pdf.find("/Type", at + 5)) {
    size_t p = at + 5;
    while (p < pdf.size() && (pdf[p] == ' ' || pdf[p] == '\n' || pdf[p] == '\r')) ++p;
    if (pdf.compare(p, 5, "/Page") == 0 && (p + 5 >= pdf.size() || !std::isalnum((unsigned char)pdf[p + 5]))) ++pages;
  }
  return pages;
}

// Three pages: the head with a heading, a table and a drawing; two page
// breaks. Printed, the contents come first on a page of their own.
std::string Test_Document() {
  const char* const lines[] = {
      "#CONTENTS", " POS. 7: Trägerstoß",                    // contents entry
      "#OLI_BOOKMARK 16 «╬@1. Trägerstoß»",                  // contents level
      "", "#SHOWPARA", "0x0", "5", "-1",                     // level-1 heading in mode 5
      " ╬@1. Trägerstoß",
      "#END_OF_TEXT", "0x0", "-1",
      "", "#SHOWPARA", "0x0", "4", "-1",                     // running text
      " M╬\\Ed╬r = 120 kNm @LE@ M╬\\j,Rd╬r = 150 kNm  ╬{C 1 40 140 255}╬Hok╬{C 768}",
      "#END_OF_TEXT", "0x0", "-1",
      "#SHOWTABLE", " 0 0 0", "1 0 -1 -1 1", " 8",           // table with one column boundary
      " Lk      Ausnutzung",
      " 1       0.850",
      "#END_OF_TEXT",
      "#NEWPAGE",                                            // page 2
      "", "", "#SHOWGRAFIC", " 0 0 0", " 0 0 0", "-1",       // a drawing of 10 cm by 4 cm
      "0.000000 10.000000 0.000000 4.000000",
      " 1  0.000000 0.000000 10.000000 4.000000",
      " 13 0.300000",
      " 9 5.000000 2.000000 5.000000 2.000000 210 «Stirnplatte»",
      " -1",
      "#NEWPAGE",                                            // page 3
      "", "#SHOWPARA", "0x0", "4", "-1", " Ende", "#END_OF_TEXT", "0x0", "-1",
  };
  std::string s;
  for (const char* l : lines) s += std::string(l) + "\n";
  size_t at = s.find("@LE@");
  s.replace(at, 4, CP_SIGN_LE_STR);
  return s;
}

class Browser : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OliView_Find_Browser())
      GTEST_SKIP() << "Chromium is not installed (Debian package chromium; scripts/install-deps.sh installs it): "
                      "browser test skipped";
    Platform_Reset();
    Platform_Log_Mute(1);
    std::string templ = ::testing::TempDir() + "olibrowser-XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    doc_ = dir_ + "/Pos 7_01.OLI";
    std::ofstream(doc_, std::ios::binary) << Test_Document();
    OliViewReport rep;
    page_ = doc_ + ".html";
    ASSERT_EQ(OliView_Render_File(doc_.c_str(), page_.c_str(), &rep), OLIVIEW_OK) << rep.message;
  }
  void TearDown() override {
    for (const char* ext : {"", ".html", ".pdf", ".png", ".dom", ".cmd.pdf"}) std::remove((doc_ + ext).c_str());
    if (!dir_.empty()) rmdir(dir_.c_str());
  }
  std::string dir_, doc_, page_;
};

TEST_F(Browser, PrintsThePrintoutToPdfPages) {
  std::string pdf = doc_ + ".pdf";
  ASSERT_EQ(OliView_Browser_Run(page_.c_str(), "pdf", pdf.c_str()), 0);
  std::string bytes = Oli_Read_File(pdf);
  ASSERT_EQ(bytes.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(Pdf_Pages(bytes), 4);
  // The heading's bookmark is the PDF's outline.
  EXPECT_NE(bytes.find("/Type /Outlines"), std::string::npos);
}

TEST_F(Browser, TakesAScreenshotOfThePage) {
  std::string png = doc_ + ".png";
  ASSERT_EQ(OliView_Browser_Run(page_.c_str(), "png", png.c_str()), 0);
  std::string bytes = Oli_Read_File(png);
  ASSERT_GT(bytes.size(), 1000u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(Browser, DomHoldsTheTextsWithTheirUmlautsAndSigns) {
  std::string dom = doc_ + ".dom";
  ASSERT_EQ(OliView_Browser_Run(page_.c_str(), "dom", dom.c_str()), 0);
  std::string text = Oli_Read_File(dom);
  EXPECT_NE(text.find(Oli_U8(u8"Trägerstoß")), std::string::npos);
  EXPECT_NE(text.find(Oli_U8(u8"1. Trägerstoß</h1>")), std::string::npos);
  const std::string relation = Oli_U8(u8"kNm ≤ M<sub>j,Rd</sub>");
  EXPECT_NE(text.find(relation), std::string::npos);
  EXPECT_NE(text.find("Stirnplatte</tspan>"), std::string::npos);
  EXPECT_NE(text.find("<td>1       </td>"), std::string::npos);
}

TEST_F(Browser, PrintCallAndCommandWriteThePdf) {
  EXPECT_EQ(Quick_OLI_Print("7V-OR3", doc_.c_str()), 1);
  std::string pdf = Oli_Read_File(doc_ + ".pdf");
  EXPECT_EQ(Pdf_Pages(pdf), 4);
  bool logged = false;
  for (const std::string& l : Platform_Log_Lines()) logged = logged || l == "PRINT 7V-OR3 " + doc_ + " -> " + doc_ + ".pdf";
  EXPECT_TRUE(logged);

  std::string out = doc_ + ".cmd.pdf";
  const char* argv[] = {"oliview", doc_.c_str(), "--pdf", out.c_str(), nullptr};
  testing::internal::CaptureStdout();
  EXPECT_EQ(OliView_Command(4, argv), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), page_ + "\n" + out + "\n");
  EXPECT_EQ(Pdf_Pages(Oli_Read_File(out)), 4);
}

// The document made to push text off the page, printed: every word of it is
// in the PDF in order, no word stands beyond the right edge, the type keeps
// its size (nothing wider than the page makes the browser shrink the
// pages), and every page carries the position and its number of all.
TEST_F(Browser, EveryWordOfTheStressDocumentIsPrintedInItsSize) {
  if (!Pdf_Tools_Present()) GTEST_SKIP() << "pdftotext is not installed (Debian package poppler-utils): test skipped";
  const std::string doc = dir_ + "/Stress_01.OLI", page = doc + ".html", pdf = doc + ".pdf";
  const std::string bytes = Oli_Stress_Document();
  std::ofstream(doc, std::ios::binary) << bytes;
  OliViewReport rep;
  ASSERT_EQ(OliView_Render_File(doc.c_str(), page.c_str(), &rep), OLIVIEW_OK) << rep.message;
  ASSERT_EQ(OliView_Browser_Run(page.c_str(), "pdf", pdf.c_str()), 0) << OliView_Browser_Last_Error();
  const std::vector<std::string> pages = Pdf_Page_Texts(pdf);
  const std::vector<PdfWord> boxes = Pdf_Word_Boxes(pdf);
  for (const std::string& f : {doc, page, pdf}) std::remove(f.c_str());
  // The contents page, then the document's two.
  ASSERT_EQ(pages.size(), 3u);
  std::string all;
  for (const std::string& p : pages) all += p;
  const std::vector<OliWord> missing = Oli_Words_Missing(Oli_Text_Words(bytes), all);
  EXPECT_TRUE(missing.empty()) << Oli_Describe_Missing(missing);
  for (size_t k = 0; k < pages.size(); ++k) {
    EXPECT_NE(pages[k].find("POS. 9: Probe der Tabulatoren zz00"), std::string::npos) << "page " << k + 1;
    EXPECT_NE(pages[k].find("Seite " + std::to_string(k + 1) + " von 3"), std::string::npos) << "page " << k + 1;
  }
  ASSERT_FALSE(boxes.empty());
  bool found = false;
  for (const PdfWord& w : boxes) {
    // A4 is 595 pt wide: no word reaches into the last centimetre (the text
    // area ends 2 cm, 56.7 pt, before the edge).
    EXPECT_LE(w.x_max, w.page_width - 28.3) << w.text;
    if (w.text != "zz34") continue;
    found = true;
    // Running text is set in 10 pt: its box is about 1.16 times that high.
    EXPECT_GT(w.y_max - w.y_min, 10.0) << "the pages are shrunk";
    EXPECT_LT(w.y_max - w.y_min, 13.0);
  }
  EXPECT_TRUE(found);
}

}  // namespace
