// The calculation run on a tension-plate side with many load combinations:
// a vertical frame corner whose beam is bolted by an end plate to the
// column and whose tension flange force goes through a tension plate
// ("Zuglasche") welded to the column. Every combination is computed, the
// governing one is the one the load set makes governing, the failure list
// stays bounded, and repeated runs neither grow nor change the model.
//
// The position: the program's default frame corner, HE 280 A beam and
// column (EN 10365: h 270, b 280, t_w 8, t_f 13, r 24 mm), S235 (f_y 235,
// f_u 360 N/mm², EN 1993-1-1 Table 3.1), end plate 20 mm with two rows of
// M20 10.9 at e_o 50 and p 120 mm; tension plate t_z 15 mm, as wide as the
// beam flange (b_z 280 mm), two rows of M20 10.9 (d0 22 mm), e_z2 50 mm.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <string>

#include "../joint/joint_fixture.h"
#include "run_positions.h"
#include "anschluss/gkdriver.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_frame.h"
#include "anschluss/nchw_results.h"
#include "anschluss/nchw_tension.h"
#include "core/memory.h"
#include "material/dwqbblock.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"

namespace {

constexpr int kCount = 100;
constexpr int kGoverning = 73;  // 1-based

// Heap requests of the program, counted without failing any.
long s_requests = 0;
double s_requested_bytes = 0.0;
int Counting_Hook(const char*, size_t size) {
  ++s_requests;
  s_requested_bytes += static_cast<double>(size);
  return 0;
}

class TensionPlateRun : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_App(154);
    Install_Shipped_Sets();
    Nad_Reset_Module_State();
    g_dwqb_plastic_enabled = 1;
  }
  void TearDown() override {
    Mem_Set_Fail_Hook(nullptr);
    JointTest::TearDown();
  }
  static std::string Printout(JointData* j) { return runtest::Run_Printout(j); }
  // The moment of combination k (1-based), kNm: every tenth one bends the
  // corner the other way (-10 kNm: the tension plate does not act, the end
  // plate alone carries it); the others lie between 30 and 33.6 kNm, and
  // combination 73 carries 50 kNm. All have V = 30 kN and no axial force,
  // so each check's force grows with |M|: combination 73 governs.
  static double Moment(int k) {
    if (k == kGoverning) return 50.0;
    if (k % 10 == 0) return -10.0;
    return 30.0 + 0.1 * (k % 37);
  }
  JointData* Position() {
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    runtest::Tension_Plate_Corner(j);
    Load_Set_Alloc(&j->loads, kCount, LOADS_AT_CUT_SYSTEM_AXES);
    for (int k = 1; k <= kCount; ++k) {
      LoadCaseEntry& e = j->loads.at_cut_system_axes[k - 1];
      std::snprintf(e.name, sizeof e.name, "LK-%03d", k);
      e.values[1] = Moment(k) * 1e6;
      e.values[2] = 30e3;
    }
    j->print_control.detail_mode = 1;
    return j;
  }
  // The printout of combination k: from its bookmark 19 to its 20.
  static std::string Section(const std::string& text, int k) {
    const std::string open = "#OLI_BOOKMARK 19 =" + std::to_string(k) + "\n";
    const std::string close = "#OLI_BOOKMARK 20 =" + std::to_string(k) + "\n";
    const size_t a = text.find(open);
    const size_t b = text.find(close, a == std::string::npos ? 0 : a);
    if (a == std::string::npos || b == std::string::npos) return {};
    return text.substr(a, b - a);
  }
  static bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

// All 100 combinations computed and printed; the tension-plate sections
// only where the plate acts. Hand, combination 73 (M = 50 kNm, V = 30 kN):
//   N_b,t = M/z_b, z_b = h - t_f = 270 - 13 = 257 mm: 50000/257 = 194.55 kN;
//   plate in tension (EN 1993-1-1 8.2.3, k = 1.0 for drilled holes):
//   N_t,Rd = min(A·f_y/γ_M0, k·A_net·f_u/γ_M2)
//          = min(280·15·235/1.0 = 987.00 kN, (280 - 2·22)·15·360/1.25 =
//            1019.52 kN) = 987.00 kN, U = 194.55/987.00 = 0.197;
//   plate bolts in shear (EN 1993-1-8 Table 3.4, shank in the shear plane):
//   F_v,Rd = 2·0.6·1000·314.16/1.25 = 301.59 kN per row of two, F_Ed =
//   N_b,t/2 = 97.28 kN, U = 0.323;
//   end-plate bolts: V_b,w/2 = 15.00 kN against 301.59 kN, U = 0.050.
TEST_F(TensionPlateRun, HundredCombinationsTheLoadedOneGoverns) {
  JointData* j = Position();
  const std::string text = Printout(j);
  ASSERT_EQ(j->results_count, kCount);
  ASSERT_NE(j->results, nullptr);
  EXPECT_EQ(j->proof_failed, 0) << text.substr(text.find(". Endergebnis"));
  for (int k = 1; k <= kCount; ++k) {
    const std::string s = Section(text, k);
    ASSERT_FALSE(s.empty()) << "Lk " << k;
    const CombinationValues& r = j->results[k - 1];
    EXPECT_GT(r.U, 0.0) << k;
    EXPECT_NE(s.find("Nachweisergebnis"), std::string::npos) << k;
    const bool plate = Moment(k) > 0.0;
    EXPECT_EQ(s.find(". Zuglasche - Schraubenverbindungen") != std::string::npos, plate) << k;
    if (plate) {
      EXPECT_GT(r.side[0].U_z, 0.0) << k;
    } else {
      EXPECT_EQ(r.side[0].U_z, 0.0) << k;
    }
  }
  EXPECT_EQ(j->governing_combination, kGoverning);
  EXPECT_DOUBLE_EQ(j->governing_U, j->results[kGoverning - 1].U);
  for (int k = 1; k <= kCount; ++k) {
    if (k != kGoverning) {
      EXPECT_LT(j->results[k - 1].U, j->governing_U) << k;
    }
  }
  char line[96];
  std::snprintf(line, sizeof line, "Maximale Ausnutzung [Lk %d]:╬r ╬tmax U = %.3lf", kGoverning, j->governing_U);
  EXPECT_NE(text.find(line), std::string::npos);

  const std::string s = Section(text, kGoverning);
  const double N_bt = 50e6 / (270.0 - 13.0);
  const double N_tRd = std::fmin(280.0 * 15.0 * 235.0 / 1.0, 1.0 * (280.0 - 2.0 * 22.0) * 15.0 * 360.0 / 1.25);
  const double F_vRd = 2.0 * 0.6 * 1000.0 * (M_PI * 20.0 * 20.0 / 4.0) / 1.25;
  char expected[3][200];
  std::snprintf(expected[0], sizeof expected[0],
                "Nachweis: ╬tF╬\\Ed╬r = N╬\\b,t╬r = %.2lf kN  <  F╬\\t,Rd╬r = N╬\\t,Rd╬r = %.2lf kN  ê  U = %.3lf",
                N_bt * 1e-3, N_tRd * 1e-3, N_bt / N_tRd);
  std::snprintf(expected[1], sizeof expected[1],
                "Nachweis: ╬tF╬\\Ed╬r = N╬\\b,t╬r/2 = %.2lf kN  <  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf",
                N_bt / 2.0 * 1e-3, F_vRd * 1e-3, N_bt / 2.0 / F_vRd);
  std::snprintf(expected[2], sizeof expected[2],
                "Nachweis: ╬tF╬\\Ed╬r = V╬\\b,w╬r/2 = %.2lf kN  <  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf", 15.0,
                F_vRd * 1e-3, 15e3 / F_vRd);
  EXPECT_STREQ(expected[0] + std::strlen(expected[0]) - 9, "U = 0.197");
  EXPECT_STREQ(expected[1] + std::strlen(expected[1]) - 9, "U = 0.323");
  for (const char* e : expected) EXPECT_NE(s.find(e), std::string::npos) << e << "\n" << s;
  EXPECT_GE(j->results[kGoverning - 1].side[0].U_z, N_bt / 2.0 / F_vRd - 0.0005);

  EXPECT_EQ(Section(text, kCount + 1), "");
  EXPECT_EQ(g_check_heading_number, NCHW_START_LEVEL);
}

// The stiffness asked for on a tension-plate side: the side is computed as a
// welded one whose tension plate Table 6.11 gives no coefficient, so its
// section says that the stiffness is not determined, where the end plate
// alone (the corner bent the other way) has its S_j,ini.
TEST_F(TensionPlateRun, StiffnessAskedForGetsItsSection) {
  JointData* j = Position();
  Load_Set_Alloc(&j->loads, 2, LOADS_AT_CUT_SYSTEM_AXES);
  j->loads.at_cut_system_axes[0].values[1] = 30e6;
  j->loads.at_cut_system_axes[1].values[1] = -10e6;
  j->check_rotational_stiffness = 1;
  const std::string text = Printout(j);
  const std::string plate = Section(text, 1), end_plate = Section(text, 2);
  EXPECT_NE(plate.find("Die Rotationssteifigkeit wird für Anschlüsse mit Zuglasche nicht ermittelt"), std::string::npos)
      << plate;
  EXPECT_EQ(plate.find("Anfangsrotationssteifigkeit"), std::string::npos);
  EXPECT_NE(end_plate.find("Anfangsrotationssteifigkeit"), std::string::npos) << end_plate;
  EXPECT_EQ(end_plate.find("Zuglasche nicht ermittelt"), std::string::npos);
}

// Every section the printout opens (bookmark 16) it closes (17), also the
// joint resistance and the checks of the welded model one level deeper
// under "Zuglasche - Schweißverbindung".
TEST_F(TensionPlateRun, SectionsOfTheTensionPlateSideBalance) {
  JointData* j = Position();
  const std::string text = Printout(j);
  size_t opened = 0, closed = 0;
  for (size_t p = text.find("#OLI_BOOKMARK 16 "); p != std::string::npos; p = text.find("#OLI_BOOKMARK 16 ", p + 1))
    ++opened;
  for (size_t p = text.find("#OLI_BOOKMARK 17 "); p != std::string::npos; p = text.find("#OLI_BOOKMARK 17 ", p + 1))
    ++closed;
  EXPECT_EQ(opened, closed);
  for (int k = 1; k <= kCount; ++k) {
    const std::string s = Section(text, k);
    EXPECT_NE(s.find(". Anschlusstragfähigkeit»"), std::string::npos) << k;
    EXPECT_NE(s.find(". Nachweise»"), std::string::npos) << k;
  }
}

// After 100 combinations, half of them computed as a welded side, the
// working copy's side is an end plate again and its column cuts are the
// ones the data check gave, bit for bit; a run of one combination leaves the
// same values.
TEST_F(TensionPlateRun, SideKindAndColumnCutsComeBackUnchanged) {
  JointData* one = Position();
  Load_Set_Alloc(&one->loads, 1, LOADS_AT_CUT_SYSTEM_AXES);
  one->loads.at_cut_system_axes[0].values[1] = 30e6;
  Nchw_Run_Calculation(one, nullptr);
  const ColumnBlock reference = g_joint_work.model.column;
  ASSERT_GT(reference.stiffener_spacing, 0.0);

  JointData* j = Position();
  Nchw_Run_Calculation(j, nullptr);
  const ColumnBlock& c = g_joint_work.model.column;
  EXPECT_EQ(g_joint_work.model.side[0].side_kind, SIDE_END_PLATE);
  EXPECT_EQ(g_joint_work.model.tension_strap_on, 1);
  for (const auto& [name, a, b] :
       {std::tuple{"stiffener_spacing", c.stiffener_spacing, reference.stiffener_spacing},
        std::tuple{"stiffener_top_level", c.stiffener_top_level, reference.stiffener_top_level},
        std::tuple{"extra_stiffener_level_1", c.extra_stiffener_level_1, reference.extra_stiffener_level_1},
        std::tuple{"extra_stiffener_level_2", c.extra_stiffener_level_2, reference.extra_stiffener_level_2},
        std::tuple{"flange_offset_right", c.flange_offset_right, reference.flange_offset_right},
        std::tuple{"caller's stiffener_spacing", j->model.column.stiffener_spacing, reference.stiffener_spacing}})
    EXPECT_TRUE(Same_Bits(a, b)) << name << ": " << a << " / " << b;
  EXPECT_EQ(j->model.side[0].side_kind, SIDE_END_PLATE);
  EXPECT_EQ(j->governing_combination, kGoverning);
}

// Every combination failing (the web-panel buckling check cannot be made
// without stiffeners): the failure list of the proof-impossible line stops
// at " Lk 9 ..." (never past 60 characters), the first failed combination
// governs, the position is not designed.
TEST_F(TensionPlateRun, FailureListStaysBounded) {
  JointData* j = Position();
  j->check_buckling = 1;
  const std::string text = Printout(j);
  EXPECT_EQ(j->proof_failed, 1);
  EXPECT_EQ(j->governing_combination, 1);
  const std::string list = " Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 6, Lk 7, Lk 8, Lk 9 ...";
  ASSERT_LE(list.size(), 60u);
  const size_t at = text.find(std::string("s. ") + list + " ");
  ASSERT_NE(at, std::string::npos) << text.substr(text.find(". Endergebnis"));
  const std::string line = text.substr(at, text.find('\n', at) - at);
  EXPECT_EQ(line.find("Lk 10"), std::string::npos) << line;
  EXPECT_NE(text.find(Verdict_Not_Assured_Text()), std::string::npos);
  EXPECT_EQ(text.find(Verdict_Proof_Ok_Text()), std::string::npos);
  // Every combination was still computed and printed.
  for (int k = 1; k <= kCount; ++k) EXPECT_FALSE(Section(text, k).empty()) << k;
}

// A tension plate that passes the data check but cannot be checked (no
// thickness): in every combination the plate's step reports it was not
// completed, the side's plate utilisation and the combination's are -1, and
// the final result is the negative verdict.
TEST_F(TensionPlateRun, PlateThatCannotBeCheckedIsACalculationError) {
  JointData* j = Position();
  j->model.tension_strap_t = 0.0;
  const std::string text = Printout(j);
  ASSERT_EQ(j->results_count, kCount);
  for (int k = 1; k <= kCount; ++k) {
    if (Moment(k) < 0.0) continue;
    EXPECT_EQ(j->results[k - 1].side[0].U_z, -1.0) << k;
    EXPECT_EQ(j->results[k - 1].U, -1.0) << k;
  }
  EXPECT_LE(j->governing_U, 0.0);
  EXPECT_NE(text.find(Verdict_Not_Assured_Text()), std::string::npos);
  EXPECT_EQ(text.find(Verdict_Proof_Ok_Text()), std::string::npos);
  // The plate's step on the first combination's block once more, without
  // and with a thickness: the run computes combination 1 last.
  const LoadCaseEntry first = j->loads.at_cut_system_axes[0];
  Load_Set_Alloc(&j->loads, 1, LOADS_AT_CUT_SYSTEM_AXES);
  j->loads.at_cut_system_axes[0] = first;
  Nchw_Run_Calculation(j, nullptr);
  EXPECT_EQ(Nchw_Check_Tension_Plate(0, &g_joint_work_block, nullptr, 0), 1);
  g_joint_work.model.tension_strap_t = 15.0;
  EXPECT_EQ(Nchw_Check_Tension_Plate(0, &g_joint_work_block, nullptr, 0), 0);
}

// Such a combination is not designed: it is listed, the proof-impossible
// flag is set (the batch refresh's answer), the first one governs. (Without
// that, combination 10, which bends the corner the other way and fails for
// its own reason, is the first failed one and governs, and combinations 1
// to 9 are not listed.)
TEST_F(TensionPlateRun, PlateThatCannotBeCheckedLeavesThePositionNotDesigned) {
  JointData* j = Position();
  j->model.tension_strap_t = 0.0;
  const std::string text = Printout(j);
  EXPECT_EQ(j->proof_failed, 1);
  EXPECT_EQ(j->governing_combination, 1);
  EXPECT_NE(text.find("s.  Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 6, Lk 7, Lk 8, Lk 9 ... "), std::string::npos)
      << text.substr(text.find(". Endergebnis"));
  Nchw_Run_Calculation(j, nullptr);
  EXPECT_EQ(j->proof_failed, 1);
}

// Runs after the first (which may fill caches of the program) ask the heap
// for the same blocks each time, with and without a document: nothing
// accumulates from run to run (the sanitizer pass checks that nothing
// leaks).
TEST_F(TensionPlateRun, RepeatedRunsDoNotGrow) {
  JointData* j = Position();
  long requests[6] = {};
  double bytes[6] = {};
  for (int run = 0; run < 6; ++run) {
    s_requests = 0;
    s_requested_bytes = 0.0;
    Mem_Set_Fail_Hook(Counting_Hook);
    if (run < 3) Nchw_Run_Calculation(j, nullptr);
    else Printout(j);
    Mem_Set_Fail_Hook(nullptr);
    requests[run] = s_requests;
    bytes[run] = s_requested_bytes;
    EXPECT_EQ(j->results_count, kCount);
    EXPECT_EQ(g_joint_work.results_count, kCount);
    EXPECT_EQ(j->governing_combination, kGoverning) << run;
  }
  EXPECT_GT(requests[1], 0);
  EXPECT_EQ(requests[2], requests[1]);
  EXPECT_EQ(bytes[2], bytes[1]);
  EXPECT_EQ(requests[5], requests[4]);
  EXPECT_EQ(bytes[5], bytes[4]);
}

}  // namespace
