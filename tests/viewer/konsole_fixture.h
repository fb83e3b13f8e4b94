#pragma once
// The set-up of the bracket tests: the records of the joint tests with the
// profile library, a bracket record started as the viewer starts it, and the
// bracket of the hand checks.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../joint/datacheck_fixture.h"
#include "../oli/drawing_capture.h"
#include "../render/olihtml_check.h"
#include "platform/kvrowin_viewer.h"
#include "oli/verdict.h"
#include "viewer/konsole.h"

class KonsoleTest : public DataCheckTest {
 protected:
  void SetUp() override {
    DataCheckTest::SetUp();
    Konsole_Init(&d);
  }
  void TearDown() override {
    Konsole_Free(&d);
    Konsole_Free(&g_konsole);
    DataCheckTest::TearDown();
  }

  // HE 280 A column (h_c 270, z_s,c 135) with a welded HE 280 A bracket on
  // each side of the given sides; the bracket loads stand at a = 245 mm and
  // h = 100 mm.
  void Hand_Bracket(int sides = KONSOLE_BOTH) {
    KonsolePart& p = d.part;
    p.sides = sides;
    Library(&p.column, "HE280A");
    for (KonsoleSide& s : p.side) {
      Library(&s.profile, "HE280A");
      s.load_distance_a = 245.0;
      s.load_distance_h = 100.0;
    }
  }
  // A bolted bracket as a user builds one: end plate 20 × 280 with 20 mm
  // overhangs, M20 10.9, three rows at 85 mm, e_o 55, e_2 60, welds 7/5.
  void Bolted(KonsoleSide* s) {
    s->bolted = 1;
    Fastener_Defaults(&s->bolts);
    s->end_plate.thickness = 20.0;
    s->end_plate.width = 280.0;
    Material_Set_Defaults(&s->end_plate.material);
    s->end_plate_overhang_top = 20.0;
    s->end_plate_overhang_bottom = 20.0;
    s->bolt_rows = 3;
    s->bolt_e_top = 55.0;
    s->bolt_e2 = 60.0;
    s->pitch[0] = 85.0;
    s->pitch[1] = 85.0;
    for (WeldGeometry& w : s->welds) Weld_Defaults(&w);
    s->welds[0].throat = s->welds[2].throat = 7.0;
    s->welds[1].throat = 5.0;
  }
  // The bracket a user builds: HE 280 A column and bracket, bolted, the load
  // from a crossing IPE 200.
  void User_Bracket(int sides, double L_v = 0.0) {
    Hand_Bracket(sides);
    for (KonsoleSide& s : d.part.side) {
      Bolted(&s);
      s.load_beam = 1;
      Library(&s.load_beam_profile, "IPE200");
      s.load_length = 60.0;
      if (L_v > 0) s.haunch_length = L_v;
    }
    Konsole_Derive_Values(&d);
  }
  // With JC_PICTURES naming a folder, a copy of the file is kept there for a
  // person to look at.
  static void Keep(const std::string& file) {
    const char* pictures = std::getenv("JC_PICTURES");
    if (!pictures || !*pictures) return;
    std::filesystem::create_directories(pictures);
    std::filesystem::copy_file(file, std::string(pictures) + "/" + std::filesystem::path(file).filename().string(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  // The document, its page and, when pictures are asked for, the browser's
  // screenshot of the page for a person to look at.
  static void Keep_Page(const std::string& path) {
    Keep(path);
    Keep(path + ".html");
    const char* pictures = std::getenv("JC_PICTURES");
    if (!pictures || !*pictures) return;
    if (!OliView_Find_Browser()) GTEST_SKIP() << "Chromium is not installed: no screenshot";
    const std::string png = path + ".png";
    const std::string html = path + ".html";
    ASSERT_EQ(OliView_Browser_Run(html.c_str(), "png", png.c_str()), 0) << OliView_Browser_Last_Error();
    EXPECT_GT(Oli_Read_File(png).size(), 1000u);
    Keep(png);
  }
  // The bracket's printout written to path as a run writes it, then rendered
  // as a reader sees it: the page's text (empty when it does not render),
  // with the run's result in result; the page kept as Keep_Page does.
  std::string Rendered_Page(const std::string& path, int* result) {
    Start_Printout_State();
    Verdict_Set_Plain_Mode(0);
    FILE* f = std::fopen(path.c_str(), "w");
    EXPECT_NE(f, nullptr) << path;
    if (!f) return "";
    *result = Konsole_Calculate_And_Print(&d, f);
    Oli_End_Text_Block(f);
    std::fclose(f);
    OliPage page = Oli_Page_From_File(path);
    EXPECT_NE(page.root, nullptr) << path;
    if (!page.root) return "";
    // The fixture's data folder holds the annex sets, not the pictures: a
    // page that names its missing sketch is complete otherwise.
    EXPECT_TRUE(page.report.status == OLIVIEW_OK || page.report.status == OLIVIEW_INCOMPLETE)
        << page.report.status << ": " << page.report.message;
    std::string text = Html_Text(Oli_Page_Main(page));
    Keep_Page(path);
    return text;
  }
  // The text a writer gives; the reader's result on a text.
  static std::string Written(const KonsoleData& k) {
    char* buf = nullptr;
    size_t len = 0;
    FILE* f = open_memstream(&buf, &len);
    EXPECT_EQ(Konsole_Write_Load_Cases(f, &k), 0);
    std::fclose(f);
    std::string s(buf, len);
    std::free(buf);
    return s;
  }
  static int Read(const std::string& text, KonsoleData* k) {
    std::string copy = text.empty() ? std::string(" ") : text;
    FILE* f = fmemopen(copy.data(), copy.size(), "r");
    int r = Konsole_Read_Load_Cases(f, k);
    std::fclose(f);
    return r;
  }

  KonsoleData d{};
};
