// The drawings on a printed page: one printout with every part drawing
// primitive, a section of every profile type with dimensions and axes, the
// five fasteners and a bolt in plan, weld sections and the four element
// drawings, rendered as the viewer shows it; and a joint printout with a
// weld group's calculation section and the sketch of an effective section.
// With JC_PICTURES naming a folder the documents, pages and screenshots are
// kept there to be looked at.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../drawings/drawings_fixture.h"
#include "../render/olihtml_check.h"
#include "../test_folder.h"
#include "anschluss/tstub_draw.h"
#include "anschluss/webbuckling.h"
#include "component_fixture.h"
#include "core/ulmo.h"
#include "drawings/elemdraw.h"
#include "drawings/fastdraw.h"
#include "drawings/partdraw.h"
#include "drawings/profdraw.h"
#include "drawings/welddraw.h"
#include "elements/weldgroup.h"
#include "elements/weldgroup_check.h"
#include "oli/olicollect.h"
#include "oli/olicolor.h"
#include "oli/olipara.h"
#include "oli/uoliplot.h"
#include "oli/uoliwrt.h"
#include "platform/kvrowin.h"
#include "sections/profcheck.h"
#include "sections/proflib.h"

namespace {

// Writes printouts full of drawings to a file, turns each into a page and compares the number of
// graphics found there with the number expected. Open sets doc, the drawing methods write to it,
// and Render closes the file and reads it back, so nothing may be drawn after Render. In the test
// of every drawing the expected number is blocks, which Block raises by itself and the other
// drawings raise by hand. The browser steps come last because they are skipped where no browser is
// found, after the page checks have run.
class DrawingsPage : public ComponentTest {
 protected:
  // The base class goes first, as it starts the profile library afresh, and Library needs the
  // installed profiles. The four factors are assigned after Partial_Factors_Init, so they hold
  // whatever that call puts there.
  void SetUp() override {
    ComponentTest::SetUp();
    Install_Profil();
    Start_Printout_State();
    Plot_Reset_Palette();
    Partial_Factors_Init(&pf);
    pf.gamma_M0 = 1.0, pf.gamma_M1 = 1.0, pf.gamma_M2 = 1.25, pf.gamma_M7 = 1.1;
  }
  void TearDown() override {
    // doc is still open only when a failed assertion ended the test before Render. Render sets it
    // to null, and fclose must not be given a null pointer.
    if (doc) std::fclose(doc);
    // The section drawer is set through a free function and would outlive this fixture, so it is
    // taken out again for the tests that follow.
    Weldgroup_Set_Section_Drawer(nullptr);
    Oli_Free_All_Y_Slots();
    ComponentTest::TearDown();
  }
  // The path is kept in a member because Render reads the file again by name and the tests form
  // the .html, .dom and .png names from it.
  void Open(const std::string& name) {
    path = folder / name;
    doc = std::fopen(path.c_str(), "w");
    ASSERT_NE(doc, nullptr);
  }
  // A block of w by h model mm at f cm per mm, y downward.
  void Block(const char* title, double w, double h, double f) {
    // Text is ended both before and after the heading, so that neither the heading nor the graphic
    // starts inside an open text block.
    Oli_End_Text_Block(doc);
    Oli_Write_Heading(doc, 2, "%s", title);
    Oli_End_Text_Block(doc);
    // The corners are passed as (0, h) and (w, 0), which is what makes y run downward. The paper
    // size is the model size times f: 160 by 120 mm at 0.1 gives 16 by 12 cm.
    Oli_Begin_Graphic(doc, 0, h, w, 0, f, f, 0, nullptr);
    Oli_Set_Color_Records(1);
    Plot_Reset_Palette();
    ++blocks;
  }
  // Ends the graphic that Block began. It has to come after the last drawing call of that block
  // and before any further text.
  void End_Block() { Print_To_File(doc, " -1\n"); }
  // Closes the document and renders it; the page's path.
  std::string Render(OliPage* page) {
    // Closing the file flushes it, so the page is built from the complete printout. The null
    // pointer then tells TearDown that there is nothing left to close.
    Oli_End_Text_Block(doc);
    std::fclose(doc);
    doc = nullptr;
    *page = Oli_Page_From_File(path);
    return path + ".html";
  }
  // Kept for looking at when asked.
  void Keep(const std::string& file) {
    // An unset and an empty variable both mean that nothing is kept. Only the file name is carried
    // over, so the files of both tests land in one folder; their names differ, and a second run
    // replaces the files of the first instead of failing on them.
    const char* pictures = std::getenv("JC_PICTURES");
    if (!pictures || !*pictures) return;
    std::filesystem::create_directories(pictures);
    std::filesystem::copy_file(file, std::string(pictures) + "/" + std::filesystem::path(file).filename().string(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  // A name that the library refuses fails the test and is shown in the message, but a record still
  // comes back, since a function that returns a value cannot use ASSERT. The material gets its
  // defaults before the name is set and the record is validated.
  static ProfileRecord Library(const char* name) {
    ProfileRecord p;
    Profile_Init(&p);
    Material_Set_Defaults(&p.material);
    EXPECT_EQ(Profile_Set_Library_Name(&p, name), 0) << name;
    Profile_Validate(&p, nullptr, 0, "");
    return p;
  }
  // Callers pass 0 for the dimensions they do not give: the round bar has h = 60 and no other
  // size. The record comes back validated, so a caller that changes it afterwards validates it
  // again, as Sections does for its weld sizes.
  static ProfileRecord Made(int type, double h, double t_w, double b_fo, double t_fo, double b_fu, double t_fu,
                            int rolled, double r) {
    ProfileRecord p = Parametrised(type, h, t_w, b_fo, t_fo, b_fu, t_fu, rolled, r);
    Profile_Validate(&p, nullptr, 0, "");
    return p;
  }
  // Gives a fastener of any of the five kinds, not only a bolt. The kind is set between the
  // defaults, which would overwrite it, and the validation, which has to see it.
  static FastenerRecord Bolt(int kind) {
    FastenerRecord f;
    Fastener_Defaults(&f);
    f.kind = kind;
    Fastener_Validate(&f, nullptr, 0);
    return f;
  }

  // These five need doc to be open. They add 1, 18, 1, 1 and 6 to blocks, 27 in all.
  void Parts();
  void Sections();
  void Fasteners();
  void Welds();
  void Elements();

  TestFolder folder{"drawings_page"};
  std::string path;
  // Hides the captured printout of the same name in ComponentTest. Printed and its relatives still
  // read that capture, not this file.
  FILE* doc = nullptr;
  int blocks = 0;
  // The element records keep a pointer to these factors, so they live in the fixture and not in a
  // drawing method.
  PartialFactorRecord pf;
};

void DrawingsPage::Parts() {
  // 1:10 on paper: 0.1 cm per mm, s = 10 mm per cm.
  Block("Teile", 160, 120, 0.1);
  // s is the inverse of the block's scale: 1 / 0.1 cm per mm = 10 mm per cm. The two must agree,
  // since the graphic gets one and the symbols the other.
  const double s = 10;
  const double px[5] = {5, 15, 17, 10, 3}, py[5] = {5, 5, 14, 18, 14};
  Partdraw_Polygon(5, px, py, 3, 34, 1, 0);
  Partdraw_Band(25, 6, 40, 16, 0, 6, 8, 34, 1, 0);
  Partdraw_Rectangle(45, 5, 55, 16, 11, 34, 2, 0);
  Partdraw_Rotated_Rectangle(70, 11, 12, 6, 0.5, 19, 34, 1, 0);
  Partdraw_Circle(5, 34, 1, 90, 11, 6, 0);
  Partdraw_Hexagon(10, 34, 1, 110, 11, 6, 0);
  Partdraw_Regular_Polygon(130, 11, 6, 8, 8, 34, 1, 0);
  Partdraw_Slotted_Hole(150, 11, 4, 10, 20, 3, 34, 1, 0);
  // The four orientations 0 to 3 stand side by side at x = 8, 20, 32 and 44.
  for (int o = 0; o < 4; ++o) Partdraw_Fillet_Weld_Section(8 + 12 * o, 32, 5, o, 2, 1, 0);
  Partdraw_Weld_Triangle(1, 2, 0, 55, 29, 6, 4, 0);
  Partdraw_Fillet_Weld_Symbol(75, 34, 5, 0, s, 2, 1, 0);
  Partdraw_Double_Fillet_Weld_Symbol(115, 34, 12, 1, s, 2, 1, 0);
  Partdraw_Radius_Label(140, 30, 8, 2, s, 2, 1, 0);
  // M12 bolts: r_s 6, r_c 10, k 7.5, m 10, washers 2.5, r_w 12; the four
  // directions, one turned by 0.6 rad, one in plan.
  Partdraw_Bolt_Side_View(45, 55, 25, 55, 6, 10, 7.5, 10, 2.5, 2.5, 12, 0, 10, 34, 0);
  Partdraw_Bolt_Side_View(100, 55, 80, 55, 6, 10, 7.5, 10, 2.5, 2.5, 12, 2, 10, 34, 0);
  Partdraw_Bolt_Plan_View(140, 55, 6.5, 10, 12, 10, 34, 0, 1);
  // Directions 1 and 3 run along y, so the two ends share x and lie 15 mm apart. Directions 0 and
  // 2 above share y = 55 and have their ends 20 mm apart in x.
  Partdraw_Bolt_Side_View(15, 80, 15, 95, 6, 10, 7.5, 10, 2.5, 2.5, 12, 1, 10, 34, 0);
  Partdraw_Bolt_Side_View(45, 80, 45, 95, 6, 10, 7.5, 10, 2.5, 2.5, 12, 3, 10, 34, 0);
  // The turned bolt takes one point, a length of 20 and an angle in place of two end points; 0.6
  // rad is about 34 degrees.
  Partdraw_Bolt_Side_View_Rotated(90, 90, 20, 6, 10, 7.5, 10, 2.5, 2.5, 12, 0.6, 10, 34, 0);
  End_Block();
}

void DrawingsPage::Sections() {
  Oli_End_Text_Block(doc);
  Oli_Write_Heading(doc, 2, "%s", "Querschnitte");
  // Seventeen profiles: six from the library and eleven built from dimensions.
  const ProfileRecord profiles[] = {
      Library("IPE300"), Library("HE240B"), Library("U200"), Library("L120X12"), Library("MSH200X100X8.0"),
      Library("R168.3X8.0"), Made(PROFILE_FLAT, 120, 12, 0, 0, 0, 0, 1, 0), Made(PROFILE_ROUND, 60, 0, 0, 0, 0, 0, 1, 0),
      Made(PROFILE_C, 200, 8.5, 75, 11.5, 0, 0, 1, 11.5), Made(PROFILE_DIL, 300, 10, 200, 15, 200, 15, 1, 20),
      Made(PROFILE_S, 200, 7.5, 90, 11.3, 90, 11.3, 1, 7.5), Made(PROFILE_T, 100, 11, 100, 11, 0, 0, 1, 11),
      Made(PROFILE_W, 400, 10, 180, 16, 220, 20, 0, 0), Made(PROFILE_Z, 200, 8, 160, 10, 0, 0, 1, 8),
      Made(PROFILE_HALF_I, 150, 7.1, 150, 10.7, 0, 0, 1, 15), Made(PROFILE_BOX, 400, 10, 300, 20, 240, 20, 0, 0),
      Made(PROFILE_TRAPEZOID, 300, 10, 200, 15, 300, 0, 0, 0)};
  for (const ProfileRecord& p : profiles) {
    Oli_End_Text_Block(doc);
    Oli_Write_Text(doc, "%s%s\n", g_oli_line_prefix, Profile_Type_Name(p.type));
    Oli_End_Text_Block(doc);
    // The second argument is 0 here, while the welded section below passes 100, the mm per cm of
    // its block. No Block is opened in this loop: the drawing makes its own graphic, which is why
    // blocks is raised by hand.
    const SectionDrawOptions o = drawtest::Section_Options(&p, 0, 15, 2);
    Partdraw_Profile_Section(&o, doc, SECTION_LEG_NUMBERS, SECTION_AXES_LABELLED, 1);
    ++blocks;
  }
  // A welded I with plates on both web faces and a pair of stiffeners.
  ProfileRecord welded = Made(PROFILE_I, 400, 10, 250, 20, 250, 20, 0, 0);
  // The weld sizes are set after Made has validated the record, hence the second validation.
  welded.a_o = welded.a_u = 6;
  Profile_Validate(&welded, nullptr, 0, "");
  PlateRecord plate, stiffener;
  Plate_Init(&plate);
  Plate_Init(&stiffener);
  plate.thickness = 10;
  stiffener.thickness = 12;
  // At 0.01 cm per mm the block is 4 by 4.4 cm, and the matching scale below is 1 / 0.01 = 100 mm
  // per cm.
  Block("Geschweißtes I mit Stegblechen und Steifen", 400, 440, 0.01);
  SectionDrawOptions o = drawtest::Section_Options(&welded, 100, 15, 2);
  // x is the middle of the 400 mm wide block. With y = 20 the 400 mm high section leaves 20 mm
  // free above and below in the height of 440.
  o.x = 200, o.y = 20;
  o.web_plates = 2, o.web_plate = &plate, o.web_plate_weld_a = 5;
  o.stiffeners = 1, o.stiffener_plate = &stiffener;
  Partdraw_Profile_Section(&o, doc, 0, SECTION_AXES_DOT, 1);
  End_Block();
}

void DrawingsPage::Fasteners() {
  // The block is 15.2 by 10.4 cm on paper, and s = 1 / 0.04 = 25 mm per cm.
  Block("Verbindungsmittel", 380, 260, 0.04);
  const double s = 25;
  struct Item {
    int kind;
    double x;
  };
  // The fasteners stand 60 mm apart and their plates reach 25 mm to each side, which leaves 10 mm
  // between neighbours.
  for (const Item it : {Item{FASTENER_BOLT, 30}, Item{FASTENER_INJECTION, 90}, Item{FASTENER_ANCHOR, 150},
                        Item{FASTENER_RIVET, 210}, Item{FASTENER_PIN, 270}}) {
    FastenerRecord f = Bolt(it.kind);
    // The values for rivet, pin and anchor are set after Bolt has validated the record, so they
    // reach the drawing as given here.
    if (it.kind == FASTENER_RIVET) f.plate.thickness = 21;
    if (it.kind == FASTENER_PIN) f.plate.width = 30, f.plate.thickness = 31;
    if (it.kind == FASTENER_ANCHOR) {
      // The 120 mm stay within the 160 mm deep lower part drawn for the anchor below.
      f.thread_engagement = 120;
      f.anchorage_kind = ANCHORAGE_PLATE;
      f.anchor_plate_diameter = 60;
      f.anchor_plate_thickness = 10;
    }
    // For all kinds but the pin this is the joint between the two parts: the upper one covers y =
    // 45 to 60, the lower one 60 to 75, or 60 to 220 for the anchor.
    const double y0 = 60;
    if (it.kind == FASTENER_PIN) {
      // The pin joins three plates: 36 to 48, 50 to 70 and 72 to 84, so the middle one is 20
      // thick, the outer ones 12, with gaps of 2. The same 20, 12 and 2 go to the fastener drawing
      // and must follow any change here. Comparing y with y0 - 10 is exact, as both sides come
      // from the same expression.
      for (const double y : {y0 - 10 - 2 - 12, y0 - 10, y0 + 10 + 2})
        Partdraw_Rectangle(it.x - 25, y, it.x + 25, y + (y == y0 - 10 ? 20 : 12), 6, 59, 1, 0);
      Elemdraw_Fastener_Side_View(doc, s, it.x, y0, &f, 20, 12, 0, 2, 0);
    } else {
      Partdraw_Rectangle(it.x - 25, y0 - 15, it.x + 25, y0, 6, 59, 1, 0);
      Partdraw_Rectangle(it.x - 25, y0, it.x + 25, y0 + (it.kind == FASTENER_ANCHOR ? 160 : 15), 5, 59, 1, 0);
      Elemdraw_Fastener_Side_View(doc, s, it.x, y0, &f, 15, it.kind == FASTENER_ANCHOR ? 160 : 15, 0, 0, 0);
    }
  }
  const FastenerRecord plan = Bolt(FASTENER_BOLT);
  Elemdraw_Fastener_Plan_View(doc, s, 340, 60, &plan, 1);
  End_Block();
}

void DrawingsPage::Welds() {
  Block("Schweißnähte", 400, 150, 0.035);
  struct Item {
    int kind;
    double a, angle;
    int side, full;
    double D, t2, x;
  };
  const double s = 1 / 0.035;
  // The rows vary one thing at a time where they can: a right-angled fillet, one at 60 degrees,
  // one with D = 10, then a butt weld and one with full penetration.
  for (const Item it : {Item{WELD_FILLET, 5, 90, 0, 0, 0, 10, 40}, Item{WELD_FILLET, 5, 60, 0, 0, 0, 10, 120},
                        Item{WELD_FILLET, 5, 90, 0, 0, 10, 10, 200}, Item{WELD_BUTT, 5, 90, 0, 0, 0, 12, 270},
                        Item{WELD_BUTT, 10, 0, 0, 1, 0, 12, 350}}) {
    WeldGeometry g;
    Weld_Init_Geometry(&g);
    g.kind = it.kind, g.throat = it.a, g.angle = it.angle, g.full_penetration = it.full;
    // The plates are drawn first and the weld section over them. The range of 35 mm to each side
    // of x keeps neighbours apart: 165 to 235 for the third item just meets 235 to 305 for the
    // fourth.
    Elemdraw_Welded_Plates(doc, s, it.x, 100, &g, it.side, it.D, 15, it.t2, 1, 2, it.x - 35, 20, it.x + 35, 0);
    Elemdraw_Weld_Section(doc, s, it.x, 100, &g, it.side, it.D, it.t2, 0);
  }
  End_Block();
}

void DrawingsPage::Elements() {
  Oli_End_Text_Block(doc);
  Oli_Write_Heading(doc, 2, "%s", "Verbindungselemente");
  Oli_End_Text_Block(doc);
  FastenerGroupRecord g;
  Fgroup_Init(&g);
  g.fastener = Bolt(FASTENER_BOLT);
  // The plates carry a grade and a thickness, with width and length 0; the layout is given by the
  // edge distances and p1.
  g.plate1 = Plate(kGradeS235, 12, 0, 0);
  g.plate2 = Plate(kGradeS235, 10, 0, 0);
  g.e1_1 = g.e1_2 = 50, g.e2_1 = g.e2_2 = 50, g.p1 = 75;
  g.partial_factors = &pf;
  Elemdraw_Bolted_Connection(&g, doc, 5);
  WeldRecord w;
  Weld_Init(&w);
  w.geometry.kind = WELD_FILLET, w.geometry.throat = 5, w.geometry.length = 100, w.geometry.angle = 90;
  w.plate1 = Plate(kGradeS235, 15, 0, 0);
  w.plate2 = Plate(kGradeS235, 10, 0, 0);
  w.partial_factors = &pf;
  Elemdraw_Welded_Connection(&w, doc, 0);
  // The record is used again for the slot weld, so the throat of 5, the length of 100 and the
  // angle of 90 carry over from the fillet weld.
  w.geometry.kind = WELD_SLOT, w.geometry.opening_diameter = 20, w.geometry.opening_length = 60;
  w.plate1 = Plate(kGradeS235, 5, 0, 0);
  w.plate2 = Plate(kGradeS235, 5, 0, 0);
  Elemdraw_Welded_Connection(&w, doc, 0);
  TstubRecord t;
  Tstub_Init_Record(&t);
  // With lengths_given set, the record states its effective lengths itself: 300 each, the same as
  // the length of the flange.
  t.bolts_per_row = 4, t.rows = 3, t.four_bolt_method = TSTUB_FOUR_BOLTS_TEXTBOOK, t.lengths_given = 1;
  t.l_eff_1 = t.l_eff_2 = 300, t.e = 40, t.m = 40, t.w2 = 60, t.p = 90, t.t_w = 10, t.a_st = 5;
  t.flange = Plate(kGradeS355, 20, 0, 300);
  t.second = Plate(kGradeS355, 15, 0, 200);
  t.fastener = Bolt(FASTENER_BOLT);
  t.partial_factors = &pf;
  // The same T-stub is drawn twice, with the last argument 1 and then 0, and counts as two
  // graphics.
  Elemdraw_Tstub_Tension(&t, doc, 0, 1);
  Elemdraw_Tstub_Tension(&t, doc, 0, 0);
  TstubCompressionRecord c;
  Tstub_Comp_Init_Record(&c);
  c.plate = Plate(kGradeS235, 20, 300, 300);
  c.concrete.user_values = 1, c.f_ck = 25, c.c1 = 50, c.t_s = 10, c.b_s = 200;
  c.partial_factors = &pf;
  Elemdraw_Tstub_Compression(&c, doc, 0);
  // One for each of the six calls above, which open their graphics without Block.
  blocks += 6;
}

TEST_F(DrawingsPage, EveryDrawingOnThePage) {
  Open("Drawings_01.OLI");
  Oli_Write_Heading(doc, 1, "%s", "Zeichnungen");
  Parts();
  Sections();
  Fasteners();
  Welds();
  Elements();
  OliPage page;
  const std::string html = Render(&page);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  EXPECT_TRUE(Oli_Page_Notes(page).empty());
  EXPECT_EQ(static_cast<int>(Oli_Page_Graphics(page).size()), blocks);
  // Printout and page are kept before the browser is looked for, so they are there to be looked at
  // even when the rest is skipped.
  Keep(path);
  Keep(html);
  if (!OliView_Find_Browser()) GTEST_SKIP() << "Chromium is not installed: the browser's view is not checked";
  // What the browser builds: one SVG per block, the dimension texts of the
  // read-back (IPE 300: 300 and 150; HE 240 B: 240).
  const std::string dom = path + ".dom", png = path + ".png";
  ASSERT_EQ(OliView_Browser_Run(html.c_str(), "dom", dom.c_str()), 0) << OliView_Browser_Last_Error();
  const std::string text = Oli_Read_File(dom);
  // Counts by moving on one character after each find.
  auto count = [&text](const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("<svg"), blocks);
  // The angle brackets tie the number to a whole text in the page, so 1300 or 300.5 would not
  // count as 300.
  for (const char* t : {">300<", ">150<", ">240<"}) EXPECT_GE(count(t), 1) << t;
  ASSERT_EQ(OliView_Browser_Run(html.c_str(), "png", png.c_str()), 0) << OliView_Browser_Last_Error();
  // Shows only that a picture of some size was written; its content is left to the eye.
  EXPECT_GT(Oli_Read_File(png).size(), 1000u);
  Keep(png);
}

TEST_F(DrawingsPage, JointPrintoutWithWeldGroupAndEffectiveSection) {
  Open("Joint_01.OLI");
  Oli_Write_Heading(doc, 1, "%s", "Nachweis der Schweißnähte am Trägerprofil");
  // The drawer has to be in place before Weldgroup_Check runs, since the check draws the section
  // through it.
  Weldgroup_Set_Section_Drawer(&Partdraw_Weldgroup_Section);
  WeldGroupRecord g;
  Weldgroup_Clear(&g);
  g.profile = Library("IPE300");
  g.plate = Plate(kGradeS235, 20, 0, 0);
  g.gamma_m2 = 1.25;
  double lengths[WELDGROUP_POSITIONS];
  Weldgroup_Default_Lines(&g.profile, lengths, g.line_number);
  g.a_w[0] = g.a_w[3] = 6.0;
  g.a_w[2] = g.a_w[6] = 4.0;
  g.n_ed = 100e3;
  EXPECT_EQ(Weldgroup_Check(&g, doc, 2, 0, 1, 0), 0);
  Oli_End_Text_Block(doc);
  Oli_Write_Heading(doc, 1, "%s", "Beulnachweis");
  // The web is slender: 1000 - 2 * 12 - 2 * 10 = 956 mm clear height over 6 mm gives about 159,
  // too much for a web in S355 to stay fully effective in bending. That leaves a reduced section
  // to sketch.
  ProfileRecord column = Parametrised(PROFILE_I, 1000, 6, 386, 12, 386, 12, 1, 10);
  column.material = Grade(kGradeS355, 12);
  Profile_Validate(&column, nullptr, 0, "");
  double slot = 0;
  EXPECT_EQ(Web_Buckling_Effective_Section(&column, 0, 1, 0.0, 3000, 0.0, 600e6, 0.0, 1.0, 1.0, 0, &slot, doc, 2, 1),
            0);
  OliPage page;
  const std::string html = Render(&page);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  // The profile, the weld group's lines over it, the effective section.
  EXPECT_EQ(Oli_Page_Graphics(page).size(), 3u);
  Keep(path);
  Keep(html);
  if (!OliView_Find_Browser()) GTEST_SKIP() << "Chromium is not installed: no screenshot";
  const std::string png = path + ".png";
  ASSERT_EQ(OliView_Browser_Run(html.c_str(), "png", png.c_str()), 0) << OliView_Browser_Last_Error();
  Keep(png);
}

}  // namespace
