// The printout of the connection-element document: the order of the
// elements, the overall result with its verdicts, the merge of the
// utilisations, the partial factors of a bolted element, a figure against the
// hand calculation, and the page rendered by the viewer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "elemdoc_fixture.h"
#include "../oli/drawing_capture.h"
#include "../test_folder.h"
#include "../tool_standin.h"
#include "anschluss/elemdoc.h"
#include "component_fixture.h"
#include "core/codepage.h"
#include "elements/fgroup_check.h"
#include "platform/kvrowin_viewer.h"

namespace {

using Doc = ElemdocPtr;

// Prints connection-element documents into a captured text and searches that text, while the
// figures the check leaves in the document are compared directly. Default_Doc gives each test its
// own document with the defaults, and the test then changes the switches or results it is about.
// Most go through Print, which runs the whole printout; the verdict, the merge of utilisations and
// the choice of partial factors are called on their own. The edition of the rules is shared by the
// whole program and is put back after each test.
Doc Default_Doc() {
  Doc d(new ElementDocument{});
  Elemdoc_Defaults(d.get());
  return d;
}

class ElemdocPrintTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Start_Printout_State();
  }
  void TearDown() override {
    Set_Ec3_Edition(0);
    ComponentTest::TearDown();
  }
  // Each call has its own capture and restarts the printout state, so a text holds one printout
  // only and does not depend on what was printed before it.
  std::string Print(ElementDocument* d) {
    DocCapture c;
    Start_Printout_State();
    Elemdoc_Print(d, c.f);
    return c.Bytes();
  }
  static size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(ElemdocPrintTest, WhichBlocksArePrinted) {
  struct Case {
    const char* what;
    int bolted, welded, tstub, compression, with_loads;
    bool result;
  };
  // The overall result needs loads and more than one element. A single element with loads has
  // none, nor do all four without loads.
  const Case cases[] = {
      {"no element", 0, 0, 0, 0, 1, false},
      {"one element with loads", 1, 0, 0, 0, 1, false},
      {"all without loads", 1, 1, 1, 1, 0, false},
      {"two with loads", 0, 1, 0, 1, 1, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Doc d = Default_Doc();
    d->bolted_element = k.bolted, d->welded_element = k.welded, d->tstub_element = k.tstub;
    d->compression_element = k.compression, d->with_loads = k.with_loads;
    // Without the annex parameters in the printout, the check on the concrete factor below would
    // find nothing for a base plate either.
    d->printout.annex_parameters = 1;
    const std::string out = Print(d.get());
    EXPECT_EQ(out.find("Ergebnis") != std::string::npos, k.result);
    EXPECT_EQ(Count(out, "Schraubenverbindung") > 0, k.bolted == 1);
    EXPECT_EQ(Count(out, "Tragfähigkeit") > 0, k.bolted + k.welded + k.tstub + k.compression > 0);
    // The concrete's annex parameters follow the steel's for a base plate only.
    EXPECT_EQ(Count(out, "Abminderungsbeiwert für die Betondruckfestigkeit") > 0, k.compression == 1);
    if (k.bolted + k.welded + k.tstub + k.compression == 0) {
      EXPECT_EQ(d->max_utilisation, 0.0);
    }
  }
}

TEST_F(ElemdocPrintTest, HeadingsInTheirOrder) {
  Doc d = Default_Doc();
  const std::string out = Print(d.get());
  // Each search starts where the last heading was found, so a heading that is printed only before
  // its predecessor is not found and the test fails.
  size_t at = 0;
  for (const char* h : {"Schraubenverbindung", "Schweißverbindung", "T-Stummel mit Zugbeanspruchung",
                        "T-Stummel mit Druckbeanspruchung", "Ergebnis", "Vorschriften"}) {
    const size_t next = out.find(h, at);
    ASSERT_NE(next, std::string::npos) << h;
    at = next;
  }
}

// EN 1993-1-8 Table 3.4: F_v,Rd = alpha_v f_ub A_s / gamma_M2 with the thread in
// the shear plane, alpha_v = 0.5 for grade 10.9: 0.5 * 1000 * 244.8 / 1.25 = 97 920 N.
TEST_F(ElemdocPrintTest, ShearResistanceOfTheDefaultBolt) {
  Doc d = Default_Doc();
  d->edition = 0;
  // With the other three elements off, the utilisation of the document can only come from the bolt
  // group.
  d->welded_element = d->tstub_element = d->compression_element = 0;
  d->group.options |= FGROUP_OPT_THREAD;
  d->group.f_v_ed = 80000.0;
  const std::string out = Print(d.get());
  EXPECT_NEAR(d->group.f_v_rd, 97920.0, 0.5);
  EXPECT_NEAR(d->max_utilisation, d->group.u_max, 1e-12);
  // The shear alone gives 80000 / 97920 = 0.817. This is a lower bound because another check of
  // the group may govern.
  EXPECT_GE(d->max_utilisation, 80000.0 / 97920.0 - 1e-9);
  // The group checked alone prints the same lines.
  FastenerGroupRecord alone = d->group;
  // Both printouts start from the same printout state and use the same detail mode; otherwise the
  // lines could differ in form and not in content.
  DocCapture c;
  Start_Printout_State();
  Fgroup_Check(&alone, c.f, d->printout.detail_mode);
  const std::string lines = c.Bytes();
  int shear_lines = 0;
  // Takes the text line by line with the newline included, so a match in the document's printout
  // has to reach the end of the line as well.
  for (size_t at = 0, end; (end = lines.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = lines.substr(at, end - at + 1);
    if (line.find("v,Rd") == std::string::npos) continue;
    ++shear_lines;
    EXPECT_NE(out.find(line), std::string::npos) << line;
  }
  // Guards the loop above, which would pass without comparing anything if no line named the
  // resistance.
  EXPECT_GT(shear_lines, 0) << lines;
  EXPECT_NE(out.find("97.92"), std::string::npos);
}

TEST_F(ElemdocPrintTest, OverallResult) {
  // The newline directly after the text tells this verdict from the one with tolerance, where the
  // note stands between the two.
  const std::string ok = std::string("╬B") + Verdict_Proof_Ok_Text() + "\n";
  const std::string no = std::string("╬B") + Verdict_Not_Assured_Text() + "\n";
  const std::string tol = std::string("╬B") + Verdict_Proof_Ok_Text() + "╬r  (3% Toleranz)\n";
  struct Case {
    double U, tolerance;
    int detail, group_flags;
    bool max_line;
    std::string verdict;  // empty: none
  };
  // U = 1.02 passes with 3 % tolerance, as the limit is 1.03, but not with 2 %, where it stands
  // right at the limit. Detail 0 prints the maximum without a verdict. A result flag of the group
  // denies the proof even at U = 0.5, and a negative U, the mark of an input error, drops the line
  // with the maximum.
  const Case cases[] = {
      {1.0, 0, 1, 0, true, ok}, {1.02, 3, 1, 0, true, tol}, {1.02, 2, 1, 0, true, no}, {0.5, 0, 0, 0, true, ""},
      {0.5, 0, 1, 1, true, no}, {-1.0, 0, 1, 0, false, no}, {1.02, 3, 1, 1, true, no},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "U " << k.U << " tolerance " << k.tolerance);
    Doc d = Default_Doc();
    // The results are set by hand and only the result block is printed, so no check of an element
    // can change them.
    d->max_utilisation = k.U;
    d->printout.tolerance = k.tolerance;
    d->printout.detail_mode = k.detail;
    d->group.result_flags = k.group_flags;
    DocCapture c;
    Elemdoc_Print_Result(d.get(), c.f);
    const std::string out = c.Bytes();
    EXPECT_EQ(out.find("Maximale Ausnutzung") != std::string::npos, k.max_line) << out;
    EXPECT_EQ(out.find("Fehler - Schraubenverbindung") != std::string::npos, k.group_flags != 0);
    if (k.verdict.empty()) {
      EXPECT_EQ(out.find(ok), std::string::npos);
      EXPECT_EQ(out.find(no), std::string::npos);
    } else {
      EXPECT_NE(out.find(k.verdict), std::string::npos) << out;
    }
  }
}

TEST_F(ElemdocPrintTest, TheFirstInputErrorFixesTheUtilisation) {
  struct Case {
    std::vector<double> u;
    double U;
  };
  // Without an error the larger value wins, in either order. Once a negative value is in, neither
  // 2.0 nor a later -2.0 replaces it.
  for (const Case& k :
       {Case{{0.5, 0.8}, 0.8}, Case{{0.9, 0.2}, 0.9}, Case{{0.5, -1.0, 2.0}, -1.0}, Case{{-1.0, 0.3, -2.0}, -1.0}}) {
    double U = 0.0;
    for (double u : k.u) U = Elemdoc_Merge_Utilisation(U, u);
    EXPECT_EQ(U, k.U);
  }
}

TEST_F(ElemdocPrintTest, PartialFactorsOfABoltedElement) {
  struct Case {
    int kind, shear, tension, preloaded, slip_resistant, bits;
  };
  // The expected bits add up. 1 is in every row; a rivet adds 0x10, an injection bolt 0x20 and a
  // pin 0x40; shear category 2 adds 0x80 and 3 adds 0x100. For kind 0, tension category 5 with a
  // slip-resistant fastener adds 0x200, so shear 2 gives 1 + 0x80 + 0x200 = 0x281. The anchor
  // stays at 1 although its row sets the same switches.
  const Case cases[] = {
      {FASTENER_RIVET, 1, 0, 0, 0, 0x11},
      {FASTENER_PIN, 1, 0, 0, 0, 0x41},
      {FASTENER_ANCHOR, 1, 5, 1, 1, 1},
      {FASTENER_INJECTION, 1, 0, 0, 0, 0x21},
      {FASTENER_INJECTION, 2, 0, 0, 0, 0xA1},
      {FASTENER_INJECTION, 3, 0, 0, 0, 0x121},
      {0, 1, 4, 1, 1, 1},
      {0, 2, 5, 1, 1, 0x281},
      {0, 3, 5, 1, 1, 0x301},
      {0, 1, 5, 1, 1, 0x201},
      {0, 1, 5, 1, 0, 1},
      {0, 2, 5, 1, 0, 0x81},
      {0, 3, 5, 1, 0, 0x101},
  };
  for (const Case& k : cases) {
    FastenerGroupRecord g;
    Fgroup_Init(&g);
    g.fastener.kind = k.kind, g.shear_category = k.shear, g.tension_category = k.tension;
    g.fastener.preloaded = k.preloaded, g.fastener.slip_resistant = k.slip_resistant;
    EXPECT_EQ(Elemdoc_Bolted_Factor_Selection(&g), k.bits) << k.kind << " " << k.shear << " " << k.tension;
  }
}

// The default document with loads as a reader sees it.
TEST_F(ElemdocPrintTest, TheDefaultDocumentRendered) {
  Doc d = Default_Doc();
  const std::string out = Print(d.get());
  TestFolder folder("elemdoc_print");
  const std::string oli = folder / "elemdoc.OLI", html = folder / "elemdoc.html";
  Write_Whole_File(oli, out);
  // The count passed on is 4; the closing null pointer is not part of it.
  const char* argv[] = {"oliview", oli.c_str(), "-o", html.c_str(), nullptr};
  ASSERT_EQ(OliView_Command(4, argv), 0);
  const std::string page = Read_Whole_File(html);
  // The printout is in code page 850 and the page in UTF-8, so the headings are converted before
  // the search.
  for (const char* h : {"Schraubenverbindung", "Schweißverbindung", "T-Stummel mit Zugbeanspruchung",
                        "T-Stummel mit Druckbeanspruchung", "Ergebnis"})
    EXPECT_NE(page.find(Cp850_To_Utf8(h)), std::string::npos) << h;
  EXPECT_GE(Count(page, "<svg"), 5u) << "bolted, welded, the T-stub in tension twice, the base plate";
  const char* pictures = std::getenv("JC_PICTURES");
  // The screenshot is an extra: without the variable or without a browser the test ends here and
  // still passes.
  if (pictures && *pictures && OliView_Find_Browser()) {
    std::filesystem::create_directories(pictures);
    EXPECT_EQ(OliView_Browser_Run(html.c_str(), "png", (std::string(pictures) + "/jc-elemdoc.png").c_str()), 0);
  }
}

}  // namespace
