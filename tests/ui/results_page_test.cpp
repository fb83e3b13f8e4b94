// The results register built from result blocks set by hand: header, rows,
// verdict, the button and its hook, the check rows of both lists, the
// splice page, and records without or with broken blocks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/textutil.h"
#include "results_fixture.h"
#include "sections/profile.h"

namespace {

using resultstest::Fresh_Joint;
using resultstest::Set_Combination;
using resultstest::Shown;

const char kVerdict[] = "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!";
const char kNotApplicable[] = "Verfahren nicht anwendbar (s. Druckliste) !!";

int s_spy_calls = 0;
void Spy(void) { ++s_spy_calls; }

class ResultsPage : public ::testing::Test, protected resultstest::ResultsScreen {
 protected:
  void SetUp() override {
    Open(153);
    before_ = Sheet_Set_Results_Printout_Hook(&Spy);
    s_spy_calls = 0;
  }
  void TearDown() override {
    Sheet_Set_Results_Printout_Hook(before_);
    Free_Joint_Data(&g_joint);
    Close();
  }
  void Use_App(int app) {
    Close();
    Open(app);
  }
  static int Red() { return g_screen_style.red; }
  static int Green() { return g_screen_style.green; }
  ResultsPrintoutHook before_ = nullptr;
};

// The cases of the header, the "Gesamt" row and the line below it.
TEST_F(ResultsPage, HeaderGesamtAndVerdict) {
  struct Case {
    double governing, tolerance;
    int error, not_applicable;
    const char* header;
    bool header_red;
    const char* gesamt;  // the percentage at 392, "" none
    int gesamt_bar;      // filled pixels, -1 the red box
    const char* below;   // the line at G + 30, "" none
  };
  const Case cases[] = {
      {1.02, 3, 0, 0, "102%", true, "102%", -1, "Ausnutzung innerhalb der Toleranz von 3%"},
      {1.04, 3, 0, 0, "104%", true, "104%", -1, kVerdict},
      {0.85, 0, 0, 0, "85%", false, "85%", 85, ""},
      {1.00, 0, 0, 0, "100%", false, "100%", 100, ""},
      {-0.05, 0, 0, 0, "XXXXXX", true, "-5%", -1, kVerdict},
      {-1.0, 0, 0, 0, "XXXXXX", true, "", -1, kVerdict},
      {0.5, 0, 1, 0, "XXXXXX", true, "", -1, kVerdict},
      {0.5, 0, 0, 1, "50%", false, "", -1, kNotApplicable},
      {1.12, 25, 0, 0, "112%", true, "112%", -1, kVerdict},  // at most 10 % count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.governing);
    Fresh_Joint(1);
    Set_Combination(0, c.governing);
    g_joint.governing_U = c.governing;
    g_joint.proof_failed = c.error;
    g_joint.print_control.tolerance = c.tolerance;
    if (c.not_applicable) g_joint.results[0].side[0].components_mask = COMPONENTS_METHOD_NOT_APPLICABLE;
    Build();
    if (c.governing == 1.02) Png("jc-results-tolerance.png");
    if (c.not_applicable) Png("jc-results-not-applicable.png");
    const Shown h = Find(c.header);
    EXPECT_EQ(h.x, 880);
    EXPECT_EQ(h.y, 50);
    EXPECT_TRUE(h.bold);
    EXPECT_EQ(h.colour, c.header_red ? Red() : Green());
    // One combination row at 80; no check values: "Gesamt" at 80 + 40.
    const int g = 120;
    EXPECT_EQ(Text_At(120, g), "Gesamt");
    EXPECT_EQ(Text_At(392, g, true), c.gesamt);
    EXPECT_EQ(Bar(g), c.gesamt_bar);
    const std::string below = Text_At(120, g + 30);
    EXPECT_EQ(below, c.below);
    if (!below.empty()) {
      EXPECT_EQ(Find(below).colour, Red());
    }
    EXPECT_EQ(Count(kVerdict), std::string(c.below) == kVerdict ? 1 : 0);
    EXPECT_EQ(Count(kNotApplicable), std::string(c.below) == kNotApplicable ? 1 : 0);
  }
}

// A position the data check refused leaves its blocks as the run found them,
// all zeros: each combination shows the red box and no "0%", as the header
// and "Gesamt" show no result; a computed 0 of a run without error stays 0 %.
TEST_F(ResultsPage, BlocksTheRunNeverReachedShowNoUtilisation) {
  for (int refused : {1, 0}) {
    SCOPED_TRACE(refused);
    Fresh_Joint(2);
    g_joint.proof_failed = refused;
    g_joint.governing_U = refused ? -1.0 : 0.0;
    if (!refused)
      for (int n = 0; n < 2; ++n) Set_Combination(n, 0.0);
    Build();
    EXPECT_EQ(Text_At(392, 80, true), refused ? "" : "0%");
    EXPECT_EQ(Bar(80), refused ? -1 : 0);
    EXPECT_EQ(Count("0%"), refused ? 0 : 4);  // both rows, "Gesamt" and the header
    EXPECT_EQ(Find("maximale").y, 35);
  }
}

// More than ten combinations: the side rows of a two-sided joint, no check
// rows; ten: the check rows.
TEST_F(ResultsPage, ElevenCombinationsDropTheCheckRows) {
  for (int count : {11, 10}) {
    SCOPED_TRACE(count);
    Fresh_Joint(count);
    g_joint.model.sides = SIDES_BOTH;
    for (int n = 0; n < count; ++n)
      for (int s = 0; s < 2; ++s) {
        Set_Combination(n, 0.5, s);
        g_joint.results[n].side[s].U_m = 0.5;
      }
    g_joint.governing_U = 0.5;
    Build();
    EXPECT_EQ(int(Column(120).size()), count * 3 + 1);  // combination, both sides; "Gesamt"
    EXPECT_EQ(Count("Anschluss rechts"), count);
    EXPECT_EQ(Count("Anschluss links"), count);
    EXPECT_EQ(Count("Biegung"), count == 11 ? 0 : 2 * count);
    // Rows 17 apart, the next combination 20 below the last row.
    EXPECT_EQ(All("Lastkombination 2").front().y, count == 11 ? 80 + 2 * 17 + 20 : 80 + 4 * 17 + 20);
  }
}

// Each combination by the name the user gave it (without trailing
// blanks, cut to the label column), by its number where it has none.
TEST_F(ResultsPage, CombinationsByTheirNames) {
  Fresh_Joint(3);
  LoadCaseEntry* e = Load_Set_Array(&g_joint.loads, g_joint.loads.kind);
  std::snprintf(e[0].name, sizeof e[0].name, "%s", "Wind von links   ");
  std::snprintf(e[2].name, sizeof e[2].name, "%s", "Eigengewicht und Schnee auf dem ganzen Dach");
  for (int n = 0; n < 3; ++n) Set_Combination(n, 0.5);
  g_joint.governing_U = 0.5;
  Build();
  EXPECT_EQ(Count("Wind von links"), 1);
  EXPECT_EQ(Count("Lastkombination 2"), 1);
  EXPECT_EQ(Count("Lastkombination 1") + Count("Lastkombination 3"), 0);
  // The long name: its start, within the column left of the separator.
  const std::vector<std::string> labels = Labels(120);
  const auto cut = std::find_if(labels.begin(), labels.end(),
                                [](const std::string& t) { return t.rfind("Eigengewicht und", 0) == 0; });
  ASSERT_NE(cut, labels.end());
  EXPECT_LE(120 + Text_Width_In_Font(cut->c_str(), RFONT_NORMAL | VIEW_FONT_BOLD), 347 - 12);
}

// No combination: the header, the empty frame, "Gesamt" at 100 and the
// verdict at 130 when due.
TEST_F(ResultsPage, NoCombination) {
  for (int error : {0, 1}) {
    Fresh_Joint(0);
    g_joint.proof_failed = error;
    Build();
    EXPECT_EQ(Find("maximale").y, 35);
    EXPECT_EQ(Count("Lastkombination 1"), 0);
    EXPECT_TRUE(Has_Line(120, 80, 540, 80));
    EXPECT_TRUE(Has_Line(347, 55, 347, 80));
    EXPECT_EQ(Text_At(120, 100), "Gesamt");
    EXPECT_EQ(Text_At(120, 130), error ? kVerdict : "");
    EXPECT_EQ(Bar(100), error ? -1 : 0);
  }
}

// A one-sided joint's absent side draws nothing: the page is the same
// whatever side the joint has, apart from the side that carries the values.
TEST_F(ResultsPage, AbsentSideDrawsNothing) {
  Fresh_Joint(1);
  Set_Combination(0, 0.6);
  g_joint.results[0].side[0].U_m = 0.6;
  g_joint.governing_U = 0.6;
  Build();
  const size_t texts = Texts().size();
  EXPECT_EQ(Labels(130), (std::vector<std::string>{"Biegung"}));
  EXPECT_EQ(Count("Anschluss links") + Count("Anschluss rechts"), 0);
  // Left only: the values on side 1, side 0 empty.
  g_joint.model.sides = SIDES_LEFT;
  std::swap(g_joint.results[0].side[0], g_joint.results[0].side[1]);
  Build();
  EXPECT_EQ(Texts().size(), texts);
  EXPECT_EQ(Labels(130), (std::vector<std::string>{"Biegung"}));
}

// Where the button stands and what it says; the stiffness columns.
TEST_F(ResultsPage, ButtonAndValues) {
  struct Case {
    std::vector<double> u;
    double governing;
    int not_applicable;  // 1-based combination with bit 20, 0 none
    int row;             // 1-based combination of the button
    const char* label;
  };
  const Case cases[] = {
      {{0.5, 0.8, 0.8}, 0.8, 0, 2, "maßgeb. Lk anzeigen"},
      {{0.5, -1.0, 0.8}, -1.0, 0, 2, "Fehler, Lk anzeigen"},
      {{0.5, 0.6, 0.8}, 0.8, 1, 1, "Fehler, Lk anzeigen"},
      {{0.5, -0.05, 0.8}, 0.8, 0, 2, "maßgeb. Lk anzeigen"},
      {{0.9, 0.95, 0.7}, 0.95, 0, 2, "maßgeb. Lk anzeigen"},
  };
  for (int stiffness : {0, 1}) {
    const int x = stiffness ? 795 : 555, x0 = stiffness ? 765 : 525, x1 = stiffness ? 920 : 680;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.row);
      Fresh_Joint(int(c.u.size()));
      g_joint.check_rotational_stiffness = stiffness;
      for (size_t n = 0; n < c.u.size(); ++n) g_joint.results[n].U = c.u[n];
      if (c.not_applicable) g_joint.results[c.not_applicable - 1].components = COMPONENTS_METHOD_NOT_APPLICABLE;
      g_joint.governing_U = c.governing;
      Build();
      const int y = 80 + 20 * (c.row - 1);
      EXPECT_EQ(Button_Rows(), std::vector<int>{y});
      EXPECT_EQ(Text_At(x, y), c.label);
      EXPECT_TRUE(Has_Box(x0, y - 16, x1, y + 7, g_screen_style.yellow_pale));
    }
  }
  // S_j and φ_j of the one side.
  struct Stiff {
    double S_j, phi_j;
    const char* s;
    const char* phi;
  };
  const Stiff stiff[] = {{2.5e10, 0.01, "25000", "0.573°"},
                         {1e20, 0.0, "\xEC", "0.000°"},
                         {3e20, 0.002, "\xEC", "0.115°"},
                         {0.001, 0.01, "---", "---"},
                         {0.0, 0.0, "---", "---"},
                         {std::nan(""), 0.01, "---", "---"}};
  for (const Stiff& s : stiff) {
    SCOPED_TRACE(s.s);
    Fresh_Joint(1);
    g_joint.check_rotational_stiffness = 1;
    Set_Combination(0, 0.5);
    g_joint.results[0].side[0].S_j = s.S_j;
    g_joint.results[0].side[0].phi_j = s.phi_j;
    Build();
    EXPECT_EQ(Text_At(610, 80, true), s.s);
    EXPECT_EQ(Text_At(752, 80, true), s.phi);
    EXPECT_EQ(Text_At(615, 80), std::string(s.s) == "---" ? "" : "kNm/rad");
    if (s.S_j == 1e20) Png("jc-results-rigid.png");
    EXPECT_EQ(Count("0"), 0);
  }
  // A check value of exactly 0.01 is not shown, 0.0101 is shown as 1%.
  for (double v : {0.01, 0.0101}) {
    Fresh_Joint(1);
    Set_Combination(0, 0.5);
    g_joint.results[0].side[0].U_ep = v;
    Build();
    EXPECT_EQ(Text_At(130, 97), v > 0.01 ? "Schub im Stirnblech" : "");
    EXPECT_EQ(Text_At(392, 97, true), v > 0.01 ? "1%" : "");
  }
}

// The button's hook: none, no button; a click runs the hook once, at the
// next build, and clears the flag.
TEST_F(ResultsPage, ButtonRunsTheHookOncePerClick) {
  Fresh_Joint(2);
  Set_Combination(0, 0.4);
  Set_Combination(1, 0.7);
  g_joint.governing_U = 0.7;
  Sheet_Set_Results_Printout_Hook(nullptr);
  Build();
  EXPECT_TRUE(Button_Rows().empty());
  EXPECT_EQ(Count("maßgeb. Lk anzeigen"), 0);
  EXPECT_EQ(Sheet_Set_Results_Printout_Hook(&Spy), nullptr);
  EXPECT_EQ(Sheet_Results_Printout_Hook(), &Spy);
  Build();
  ASSERT_EQ(Button_Rows(), std::vector<int>{100});
  EXPECT_EQ(s_spy_calls, 0);
  Click_Button(555, 100);
  EXPECT_EQ(s_spy_calls, 0);  // the click is served by the build
  Build();
  EXPECT_EQ(s_spy_calls, 1);
  Build();
  Build();
  EXPECT_EQ(s_spy_calls, 1);
  Click_Button(555, 100);
  Build();
  EXPECT_EQ(s_spy_calls, 2);
  // A click beside the button does nothing.
  Click(300, 100);
  Build();
  EXPECT_EQ(s_spy_calls, 2);
}

// Layout: the header, the column head, the first row, its bar and "Gesamt".
TEST_F(ResultsPage, LayoutReadBack) {
  for (int stiffness : {0, 1}) {
    const int r = stiffness ? 770 : 540;
    Fresh_Joint(2);
    g_joint.check_rotational_stiffness = stiffness;
    Set_Combination(0, 1.0);
    Set_Combination(1, 0.5);
    g_joint.governing_U = 1.0;
    Build();
    EXPECT_EQ(Text_At(800, 35), "maximale");
    EXPECT_EQ(Text_At(800, 50), "Ausnutzung");
    EXPECT_EQ(Text_At(880, 50), "100%");
    EXPECT_EQ(Text_At(370, 50), "Ausnutzung");
    EXPECT_EQ(Text_At(570, 50), stiffness ? "Steifigkeit" : "");
    EXPECT_EQ(Text_At(690, 50), stiffness ? "Verdrehung" : "");
    EXPECT_TRUE(Has_Line(120, 60, r, 60));
    EXPECT_TRUE(Has_Line(347, 35, 347, 60));
    EXPECT_EQ(Has_Line(547, 35, 547, 60), bool(stiffness));
    EXPECT_EQ(Has_Line(667, 35, 667, 60), bool(stiffness));
    const Shown first = Find("Lastkombination 1");
    EXPECT_EQ(first.x, 120);
    EXPECT_EQ(first.y, 80);
    EXPECT_TRUE(first.bold);
    const Shown p = Find("100%");
    EXPECT_EQ(Text_At(392, 80, true), "100%");
    EXPECT_EQ(Text_At(392, 100, true), "50%");
    EXPECT_GE(p.x, 0);
    EXPECT_EQ(Bar(80), 100);
    EXPECT_EQ(Bar(100), 50);
    EXPECT_TRUE(Has_Line(347, 60, 347, 80));
    // The last row at 100: the frame at 120, "Gesamt" at 140, no verdict.
    EXPECT_TRUE(Has_Line(120, 120, r, 120));
    EXPECT_TRUE(Has_Line(347, 95, 347, 120));
    EXPECT_EQ(Text_At(120, 140), "Gesamt");
    EXPECT_EQ(Bar(140), 100);
    EXPECT_EQ(Text_At(120, 170), "");
    const Shown gesamt = Find("Gesamt");
    EXPECT_TRUE(gesamt.bold);
    EXPECT_EQ(gesamt.font, RFONT_NORMAL);
    // Numbers in the fixed font 0, labels in 4096.
    EXPECT_EQ(Find("50%").font, RFONT_FIXED);
  }
}

// One check value of the side list.
struct Check {
  const char* what;
  std::function<void(SideValues&, JointData&)> set;
  std::vector<std::string> labels;  // at x 130 and 150, in order
};

// Every row of the side list from its own field alone.
TEST_F(ResultsPage, CheckRowsOfTheSideList) {
  const Check checks[] = {
      {"1", [](SideValues& r, JointData&) { r.cut_checks[CUT_COLUMN][CUT_U] = 0.3; }, {"Querschnitt Stütze"}},
      {"1a",
       [](SideValues& r, JointData&) {
         r.cut_checks[CUT_COLUMN][CUT_U] = 0.3;
         r.cut_checks[CUT_COLUMN][CUT_CT] = 0.3;
       },
       {"Querschnitt Stütze", "c/t-Verhältnis"}},
      {"1a alone", [](SideValues& r, JointData&) { r.cut_checks[CUT_COLUMN][CUT_CT] = 0.3; }, {}},
      {"2", [](SideValues& r, JointData&) { r.cut_checks[CUT_BEAM][CUT_U] = 0.3; }, {"Querschnitt Träger"}},
      {"2a",
       [](SideValues& r, JointData&) {
         r.cut_checks[CUT_BEAM][CUT_U] = 0.3;
         r.cut_checks[CUT_BEAM][CUT_CT] = 0.3;
       },
       {"Querschnitt Träger", "c/t-Verhältnis"}},
      {"3", [](SideValues& r, JointData&) { r.cut_checks[CUT_HAUNCH][CUT_U] = 0.3; },
       {"Querschnitt Träger ohne Voute"}},
      {"3a",
       [](SideValues& r, JointData&) {
         r.cut_checks[CUT_HAUNCH][CUT_U] = 0.3;
         r.cut_checks[CUT_HAUNCH][CUT_CT] = 0.3;
       },
       {"Querschnitt Träger ohne Voute", "c/t-Verhältnis"}},
      {"4", [](SideValues& r, JointData&) { r.U_m = 0.3; }, {"Biegung"}},
      {"4 MNV",
       [](SideValues& r, JointData& j) {
         r.U_m = 0.3;
         j.model.side[0].side_kind = SIDE_END_PLATE;
         j.model.mnv_interaction = 1;
       },
       {"MNV-Interaktion"}},
      {"4 MNV welded",
       [](SideValues& r, JointData& j) {
         r.U_m = 0.3;
         j.model.mnv_interaction = 1;
       },
       {"Biegung"}},
      {"4 tension plate",
       [](SideValues& r, JointData& j) {
         r.U_m = 0.3;
         r.U_z = 0.3;
         j.model.tension_strap_on = 1;
       },
       {"Zuglasche - Schweißverbindungen", "Zuglasche - Schraubenverbindungen"}},
      {"4 tension plate without 16",
       [](SideValues& r, JointData& j) {
         r.U_m = 0.3;
         j.model.tension_strap_on = 1;
       },
       {"Biegung"}},
      {"5", [](SideValues& r, JointData&) { r.U_v = 0.3; }, {"Abscheren/Lochleibung"}},
      {"5 leg 2", [](SideValues& r, JointData&) { r.U_v2 = 0.3; }, {"Abscheren/Lochleibung"}},
      {"6", [](SideValues& r, JointData&) { r.U_ep = 0.3; }, {"Schub im Stirnblech"}},
      // U_pl and U_bw as the printout's legend names them.
      {"7", [](SideValues& r, JointData&) { r.U_pl = 0.3; }, {"Schub (plastisch)"}},
      {"8", [](SideValues& r, JointData&) { r.U_cf = 0.3; }, {"Schub im Stützenflansch"}},
      {"9", [](SideValues& r, JointData&) { r.U_bw = 0.3; }, {"Schub im Trägersteg"}},
      {"7 and 9",
       [](SideValues& r, JointData&) {
         r.U_pl = 0.3;
         r.U_cf = 0.3;
         r.U_bw = 0.3;
       },
       {"Schub (plastisch)", "Schub im Stützenflansch", "Schub im Trägersteg"}},
      {"10", [](SideValues& r, JointData&) { r.U_wp = 0.3; }, {"Stützenstegfeld (Gk 1)"}},
      {"11", [](SideValues& r, JointData&) { r.U_Gk = 0.3; }, {"Teilschnittgrößen"}},
      {"12", [](SideValues& r, JointData&) { r.U_sb = 0.3; }, {"Schweißnähte"}},
      {"13", [](SideValues& r, JointData&) { r.U_ss = 0.3; }, {"Stegsteifen (Rippen)"}},
      {"13 corner",
       [](SideValues& r, JointData& j) {
         r.U_ss = 0.3;
         j.model.connection_type = JOINT_FRAME_CORNER;
         j.model.corner_variant = 1;
       },
       {"Stegsteifen / Zugblech"}},
      {"14", [](SideValues& r, JointData&) { r.U_sw = 0.3; }, {"Schubfeldnachweis"}},
      {"15", [](SideValues& r, JointData&) { r.U_sc = 0.3; }, {"Beulnachweis"}},
      {"15a", [](SideValues& r, JointData&) { r.U_mirror = 0.3; }, {"Stirnblechstoß"}},
      {"16", [](SideValues& r, JointData&) { r.U_z = 0.3; }, {"Zuglasche - Schraubenverbindungen"}},
      {"17", [](SideValues& r, JointData&) { r.U_tt = 0.3; }, {"Thermische Trennschicht"}},
      {"17 bolts", [](SideValues& r, JointData&) { r.U_ts = 0.3; }, {"Thermische Trennschicht"}},
      {"variant 3",
       [](SideValues& r, JointData& j) {
         r.U_m = 0.3;
         j.model.connection_type = JOINT_FRAME_CORNER;
         j.model.corner_variant = 3;
       },
       {"Trägeranschluss"}},
      {"variant 3 column",
       [](SideValues& r, JointData& j) {
         r.U_mirror = 0.3;
         j.model.connection_type = JOINT_FRAME_CORNER;
         j.model.corner_variant = 3;
       },
       {"Trägeranschluss", "Stützenanschluss"}},
  };
  for (const Check& c : checks) {
    SCOPED_TRACE(c.what);
    Fresh_Joint(1);
    Set_Combination(0, 0.5);
    g_joint.governing_U = 0.5;
    c.set(g_joint.results[0].side[0], g_joint);
    Build();
    std::vector<Shown> rows;
    for (int x : {130, 150})
      for (const Shown& s : Column(x)) rows.push_back(s);
    std::sort(rows.begin(), rows.end(), [](const Shown& a, const Shown& b) { return a.y < b.y; });
    std::vector<std::string> labels;
    for (const Shown& s : rows) labels.push_back(s.text);
    EXPECT_EQ(labels, c.labels);
    int before = 80;
    for (const Shown& s : rows) {
      EXPECT_EQ(s.y, before + 17) << s.text;
      EXPECT_EQ(s.font, RFONT_NORMAL);
      EXPECT_FALSE(s.bold);
      EXPECT_TRUE(Has_Line(347, before - 3, 347, s.y)) << s.text;
      EXPECT_EQ(Text_At(392, s.y, true), s.text == "Trägeranschluss" ? "50%" : "30%") << s.text;
      EXPECT_EQ(Bar(s.y), s.text == "Trägeranschluss" ? 50 : 30) << s.text;
      before = s.y;
    }
    EXPECT_EQ(Text_At(120, before + 40), "Gesamt");
  }
  // With the stiffness option the check rows carry the other separators too;
  // a haunched side's beam row says so.
  Fresh_Joint(1);
  Set_Combination(0, 0.5);
  g_joint.check_rotational_stiffness = 1;
  g_joint.model.side[0].member.haunch = 1;
  g_joint.results[0].side[0].cut_checks[CUT_BEAM][CUT_U] = 0.3;
  Build();
  EXPECT_EQ(Text_At(245, 97), "mit Voute");
  EXPECT_TRUE(Has_Line(547, 77, 547, 97));
  EXPECT_TRUE(Has_Line(667, 77, 667, 97));
  // Two values, one of them failed: the row shows the failure.
  Fresh_Joint(1);
  Set_Combination(0, 0.5);
  g_joint.results[0].side[0].U_v = 0.4;
  g_joint.results[0].side[0].U_v2 = -1.0;
  Build();
  EXPECT_EQ(Text_At(130, 97), "Abscheren/Lochleibung");
  EXPECT_EQ(Bar(97), -1);
  EXPECT_EQ(Text_At(392, 97, true), "");
}

// Records without blocks, with fewer blocks than combinations, with NaN.
TEST_F(ResultsPage, BadData) {
  // Freed after a run, three combinations.
  Fresh_Joint(3);
  Set_Combination(0, 0.5);
  g_joint.governing_U = 0.5;
  Nchw_Clear_Combination_Results(&g_joint);
  Free_Joint_Data(&g_joint);
  Load_Set_Alloc(&g_joint.loads, 3, LOADS_AT_CUT_SYSTEM_AXES);
  g_joint.governing_U = 0.5;
  for (int count : {-1, 0, 1}) {
    SCOPED_TRACE(count);
    if (count == 1) {
      Nchw_Alloc_Combination_Results(&g_joint);
      // One block for three combinations: the two others had no run.
      g_joint.results_count = 1;
      Set_Combination(0, 0.5);
      g_joint.governing_U = 0.5;
    }
    if (count == 0) g_joint.results_count = 0;
    Build();
    EXPECT_EQ(Find("XXXXXX").y, 50);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(Bar(80 + 20 * n), n < count ? 50 : -1) << n;
    EXPECT_EQ(Count(kVerdict), 1);
    EXPECT_EQ(Bar(80 + 40 + 40), -1);
    if (count == 1) g_joint.results_count = 3;  // freed with the count it was made with
  }
  // A side with NaN values: the red box where a value stood.
  Free_Joint_Data(&g_joint);
  Fresh_Joint(1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  SideValues& r = g_joint.results[0].side[0];
  g_joint.results[0].U = nan;
  r.U = nan;
  r.U_m = nan;
  r.S_j = nan;
  r.phi_j = nan;
  g_joint.governing_U = nan;
  g_joint.check_rotational_stiffness = 1;
  Build();
  EXPECT_EQ(Find("XXXXXX").y, 50);
  EXPECT_EQ(Bar(80), -1);
  EXPECT_EQ(Text_At(610, 80, true), "---");
  for (const Shown& s : Texts()) EXPECT_EQ(s.text.find("nan"), std::string::npos) << s.text;
  EXPECT_EQ(Count(kVerdict), 1);
}

// ---------------------------------------------------------------------------
// The cover-plate splice (application 165).

class SplicePage : public ResultsPage {
 protected:
  void SetUp() override {
    ResultsPage::SetUp();
    Use_App(165);
  }
};

TEST_F(SplicePage, HeaderCombinationsAndVerdict) {
  // The header always; R 570; no stiffness columns.
  Fresh_Joint(1);
  Set_Combination(0, 0.4);
  g_joint.governing_U = 0.4;
  g_joint.check_rotational_stiffness = 1;
  Build();
  EXPECT_EQ(Text_At(880, 50), "40%");
  EXPECT_TRUE(Has_Line(120, 60, 570, 60));
  EXPECT_EQ(Count("Steifigkeit"), 0);
  // Six combinations: no check rows, 17 px apart; five: check rows, the next
  // combination 20 below the last row.
  for (int count : {6, 5}) {
    Fresh_Joint(count);
    for (int n = 0; n < count; ++n) {
      Set_Combination(n, 0.4);
      g_joint.results[n].side[0].splice_U = 0.4;
    }
    g_joint.governing_U = 0.4;
    Build();
    EXPECT_EQ(Find("Lastkombination 2").y, count == 6 ? 97 : 80 + 17 + 20);
    EXPECT_EQ(Count("Laschennachweis"), count == 6 ? 0 : count);
    const int end = count == 6 ? 80 + 6 * 17 : 80 + 5 * 37;  // where the next would start
    EXPECT_TRUE(Has_Line(120, end, 570, end));
    EXPECT_EQ(Text_At(120, end + 20), "Gesamt");
  }
  // A combination at or below -0.1: a red box and the error button.
  Fresh_Joint(2);
  Set_Combination(0, 0.4);
  Set_Combination(1, -0.1);
  g_joint.governing_U = 0.9;  // no combination equals it: the failed one gets the button
  Build();
  EXPECT_EQ(Bar(100 + 0), -1);
  EXPECT_EQ(Button_Rows(), std::vector<int>{100});
  EXPECT_EQ(Text_At(555, 100), "Fehler, Lk anzeigen");
  EXPECT_TRUE(Has_Box(525, 84, 680, 107, g_screen_style.yellow_pale));
  // The verdict: below -0.001, above 1 + τ/100, the error flag.
  struct Case {
    double governing, tolerance;
    int error;
    const char* below;
  };
  const Case cases[] = {{-0.05, 0, 0, kVerdict},
                        {1.02, 3, 0, "Ausnutzung innerhalb der Toleranz von 3%"},
                        {1.04, 3, 0, kVerdict},
                        {0.9, 0, 1, kVerdict},
                        {0.9, 0, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.governing);
    Fresh_Joint(1);
    Set_Combination(0, c.governing);
    g_joint.governing_U = c.governing;
    g_joint.proof_failed = c.error;
    g_joint.print_control.tolerance = c.tolerance;
    Build();
    // No check values: the next combination would start at 100.
    EXPECT_EQ(Text_At(120, 170), c.below);
    EXPECT_EQ(Bar(120), c.error || c.governing < 0 || c.governing > 1 ? -1 : 90);
  }
}

// One check value of the splice list on side 0 (the left beam).
struct SpliceCheck {
  const char* what;
  std::function<void(CombinationValues&, JointData&)> set;
  std::vector<std::string> labels;  // at x 130, 140 and 150, in order
  std::vector<std::string> values;  // the percentages
};

TEST_F(SplicePage, CheckRowsOfTheSpliceList) {
  auto top = [](CombinationValues& c) { return c.side[0].splice_groups[SPLICE_GROUP_TOP]; };
  auto web = [](CombinationValues& c) { return c.side[0].splice_groups[SPLICE_GROUP_WEB]; };
  auto bottom = [](CombinationValues& c) { return c.side[0].splice_groups[SPLICE_GROUP_BOTTOM]; };
  const SpliceCheck checks[] = {
      {"1", [](CombinationValues&, JointData&) {}, {"Laschennachweis"}, {"50%"}},
      {"1 both", [](CombinationValues& c, JointData&) { c.side[1].splice_U = 0.6; },
       {"Laschennachweis links", "Laschennachweis rechts"}, {"50%", "60%"}},
      {"2", [&](CombinationValues& c, JointData&) { top(c)[SPLICE_U_STRESS] = 0.3; },
       {"Laschennachweis", "Spannungen im Obergurt"}, {"50%", "30%"}},
      {"3", [&](CombinationValues& c, JointData&) { top(c)[SPLICE_U_OUTER] = 0.3; },
       {"Laschennachweis", "Laschen"}, {"50%", "30%"}},
      {"3 inner larger",
       [&](CombinationValues& c, JointData&) {
         top(c)[SPLICE_U_OUTER] = 0.3;
         top(c)[SPLICE_U_INNER] = 0.45;
       },
       {"Laschennachweis", "Laschen"}, {"50%", "45%"}},
      {"3 inner 0.01",
       [&](CombinationValues& c, JointData&) {
         top(c)[SPLICE_U_OUTER] = 0.3;
         top(c)[SPLICE_U_INNER] = 0.01;
       },
       {"Laschennachweis", "Laschen"}, {"50%", "30%"}},
      {"3 inner alone", [&](CombinationValues& c, JointData&) { top(c)[SPLICE_U_INNER] = 0.45; },
       {"Laschennachweis"}, {"50%"}},
      {"4",
       [&](CombinationValues& c, JointData&) {
         top(c)[SPLICE_U_SHEAR] = 0.3;
         top(c)[SPLICE_U_BEARING] = 0.4;
       },
       {"Laschennachweis", "Schrauben"}, {"50%", "40%"}},
      {"4 one value", [&](CombinationValues& c, JointData&) { top(c)[SPLICE_U_SHEAR] = 0.3; },
       {"Laschennachweis"}, {"50%"}},
      {"4 both failed",
       [&](CombinationValues& c, JointData&) {
         top(c)[SPLICE_U_SHEAR] = -1.0;
         top(c)[SPLICE_U_BEARING] = -1.0;
       },
       {"Laschennachweis", "Schrauben"}, {"50%", ""}},
      {"5", [&](CombinationValues& c, JointData&) { bottom(c)[SPLICE_U_STRESS] = 0.3; },
       {"Laschennachweis", "Spannungen im Untergurt"}, {"50%", "30%"}},
      {"6", [&](CombinationValues& c, JointData&) { bottom(c)[SPLICE_U_OUTER] = 0.3; },
       {"Laschennachweis", "Laschen"}, {"50%", "30%"}},
      {"7",
       [&](CombinationValues& c, JointData&) {
         bottom(c)[SPLICE_U_SHEAR] = 0.35;
         bottom(c)[SPLICE_U_BEARING] = 0.2;
       },
       {"Laschennachweis", "Schrauben"}, {"50%", "35%"}},
      {"8", [&](CombinationValues& c, JointData&) { web(c)[SPLICE_U_STRESS] = 0.3; },
       {"Laschennachweis", "Spannungen im Steg"}, {"50%", "30%"}},
      {"8 flat bar",
       [&](CombinationValues& c, JointData& j) {
         web(c)[SPLICE_U_STRESS] = 0.3;
         j.model.side[0].member.beam_profile.type = PROFILE_FLAT;
       },
       {"Laschennachweis", "Spannungen im Blech"}, {"50%", "30%"}},
      {"9",
       [&](CombinationValues& c, JointData&) {
         web(c)[SPLICE_U_OUTER] = 0.3;
         web(c)[SPLICE_U_INNER] = 0.45;  // the web plates have one value
       },
       {"Laschennachweis", "Laschen"}, {"50%", "30%"}},
      {"10",
       [&](CombinationValues& c, JointData&) {
         web(c)[SPLICE_U_SHEAR] = 0.3;
         web(c)[SPLICE_U_BEARING] = 0.3;
       },
       {"Laschennachweis", "Schrauben"}, {"50%", "30%"}},
      {"11", [](CombinationValues& c, JointData&) { c.side[0].splice_cut_U_sigma = 0.3; },
       {"Laschennachweis", "Querschnittsnachweis"}, {"50%", "30%"}},
      {"11 both",
       [](CombinationValues& c, JointData&) {
         c.side[0].splice_cut_U_sigma = 0.3;
         c.side[1].splice_cut_U_sigma = 0.2;
       },
       {"Laschennachweis", "Querschnittsnachweis links", "Querschnittsnachweis rechts"}, {"50%", "30%", "20%"}},
      {"11 both failed",
       [](CombinationValues& c, JointData&) {
         c.side[0].splice_cut_U_sigma = -1.0;
         c.side[1].splice_cut_U_sigma = -1.0;
       },
       {"Laschennachweis", "Querschnittsnachweis links", "Querschnittsnachweis rechts"}, {"50%", "", ""}},
      {"12",
       [](CombinationValues& c, JointData&) {
         c.side[0].splice_cut_U_sigma = 0.3;
         c.side[0].splice_cut_U_ct = 0.2;
       },
       {"Laschennachweis", "Querschnittsnachweis", "Nachweis c/t-Wert"}, {"50%", "30%", "20%"}},
      {"12 both",
       [](CombinationValues& c, JointData&) {
         c.side[0].splice_cut_U_sigma = 0.3;
         c.side[0].splice_cut_U_ct = 0.2;
         c.side[1].splice_cut_U_sigma = 0.3;
         c.side[1].splice_cut_U_ct = 0.2;
       },
       {"Laschennachweis", "Querschnittsnachweis links", "Nachweis c/t-Wert links", "Querschnittsnachweis rechts",
        "Nachweis c/t-Wert rechts"},
       {"50%", "30%", "20%", "30%", "20%"}},
      {"12 alone",
       [](CombinationValues& c, JointData&) {
         c.side[0].splice_U = 0.0;
         c.side[0].splice_cut_U_ct = 0.2;
       },
       {}, {}},
  };
  for (const SpliceCheck& c : checks) {
    SCOPED_TRACE(c.what);
    Fresh_Joint(1);
    Set_Combination(0, 0.5);
    g_joint.results[0].side[0].splice_U = 0.5;
    g_joint.governing_U = 0.5;
    c.set(g_joint.results[0], g_joint);
    Build();
    std::vector<Shown> rows;
    for (int x : {130, 140, 150})
      for (const Shown& s : Column(x)) rows.push_back(s);
    std::sort(rows.begin(), rows.end(), [](const Shown& a, const Shown& b) { return a.y < b.y; });
    std::vector<std::string> labels, values;
    int before = 80;
    for (const Shown& s : rows) {
      labels.push_back(s.text);
      values.push_back(Text_At(392, s.y, true));
      EXPECT_EQ(s.y, before + 17) << s.text;
      EXPECT_TRUE(Has_Line(347, before - 3, 347, s.y)) << s.text;
      if (values.back().empty()) {
        EXPECT_EQ(Bar(s.y), -1) << s.text;
      }
      before = s.y;
    }
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(values, c.values);
    EXPECT_TRUE(Has_Line(120, before + 20, 570, before + 20));
  }
}

}  // namespace
