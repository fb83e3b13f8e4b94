// The calculation run as far as this version has it: the head of the
// printout (title by application and connection, standard and annex, the
// remarks) and the note that no check is made; never a value or a verdict.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>

#include "anschluss/gkdriver.h"

#include "../joint/joint_fixture.h"
#include "run_printout.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_combmodel.h"
#include "material/dwqbblock.h"
#include "anschluss/nchw_frame.h"
#include "anschluss/nchw_results.h"
#include "anschluss/nchw_second.h"
#include "core/codepage.h"
#include "core/memory.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

namespace {

class CalculationRun : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Install_Shipped_Sets();
    Nad_Reset_Module_State();
  }
  // The printout of one run on the record.
  static std::string Printout(JointData* j) {
    return nadtest::Written([&](FILE* f) {
      Nchw_Run_Calculation(j, f);
      Oli_End_Text_Block(f);
    });
  }
  JointData* Joint_Of(int app, int type, int right_side_kind) {
    Set_App(app);
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    j->model.connection_type = type;
    j->model.side[0].side_kind = right_side_kind;
    return j;
  }
};

TEST_F(CalculationRun, TitleByApplicationAndConnection) {
  struct Case {
    int app, type, side_kind;
    const char* title;
  };
  const Case cases[] = {
      {161, JOINT_BEAM_SPLICE, SIDE_END_PLATE, "Biegestoß mit thermischer Trennschicht"},
      {161, JOINT_BEAM_COLUMN, SIDE_END_PLATE, "Biegestoß mit thermischer Trennschicht"},
      {153, JOINT_BEAM_COLUMN, SIDE_END_PLATE, "Biegesteifer Trägeranschluss"},
      {153, JOINT_BEAM_SPLICE, SIDE_END_PLATE, "Biegesteifer Trägerstoß"},
      {165, JOINT_BEAM_SPLICE, SIDE_SPLICE_PLATES, "Biegesteifer Laschenstoß"},
      {154, JOINT_FRAME_CORNER, SIDE_END_PLATE, "Rahmenecke"},
      {154, JOINT_T_JOINT, SIDE_WELDED, "T-Verbindung"},
  };
  for (const Case& c : cases) {
    JointData* j = Joint_Of(c.app, c.type, c.side_kind);
    EXPECT_STREQ(Nchw_Printout_Title(j), c.title) << c.app << " " << c.type;
    std::string text = Printout(j);
    EXPECT_NE(text.find(std::string("\n ") + c.title + "  ╬SEN 1993-1-8 (EC 3, Anschlüsse, 04.25), NA: Deutschland\n"),
              std::string::npos)
        << c.app << " " << c.type << "\n" << text;
  }
}

// The head: layout flags, the standard of the position's edition, the
// annex in force; the remarks when there are any, before the input record.
TEST_F(CalculationRun, HeadAndRemarks) {
  JointData* j = Joint_Of(153, JOINT_BEAM_COLUMN, SIDE_END_PLATE);
  j->ec3_edition = 0;
  Nad_Activate_Set(NAD_NAME_STANDARD);
  std::string text = Printout(j);
  EXPECT_EQ(text.find("#OLI_FLAGS 896\n"), 0u) << text;
  EXPECT_NE(text.find("  ╬SEN 1993-1-8 (EC 3, Anschlüsse, 12.10), NA: EC-Standardparameter\n"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("Vorbemerkungen"), std::string::npos);

  j->print_control.remarks = Mem_Strdup("test", __LINE__, "remarks", "Vorbemerkung zur Position");
  j->print_control.input_parameters = 1;
  text = Printout(j);
  size_t head = text.find("NA: EC-Standardparameter\n");
  size_t remarks = text.find("╬HVorbemerkungen");
  ASSERT_NE(remarks, std::string::npos);
  EXPECT_LT(head, remarks);
  EXPECT_LT(text.find("Vorbemerkung zur Position"), text.find("Eingabeprotokoll"));
}

// A loaded position whose combinations cannot be computed (a component or
// a check that fails): the printout says so per combination, the position is not
// designed (the proof-impossible flag, the first failed combination
// governing), and no maximum utilisation or positive verdict appears. The
// caller gets one result block per combination, the working copy blocks of
// its own; a run without a document gives the same answer and writes
// nothing.
TEST_F(CalculationRun, CheckNotComputedLeavesThePositionNotDesigned) {
  JointData* j = Joint_Of(153, JOINT_BEAM_COLUMN, SIDE_END_PLATE);
  Load_Set_Alloc(&j->loads, 2, LOADS_AT_CUT_SYSTEM_AXES);
  j->loads.at_cut_system_axes[0].values[1] = 120e6;
  j->loads.at_cut_system_axes[1].values[1] = 90e6;
  j->check_web_stiffeners = 1;
  j->print_control.detail_mode = 1;
  std::string text = Printout(j);
  // The default joint's component 7 fails before its checks.
  EXPECT_NE(text.find("Fehler bei der Berechnung"), std::string::npos) << text;
  EXPECT_NE(text.find("#OLI_BOOKMARK 19 =1"), std::string::npos);
  EXPECT_NE(text.find("#OLI_BOOKMARK 19 =2"), std::string::npos);
  EXPECT_EQ(j->proof_failed, 1);
  EXPECT_EQ(j->governing_combination, 1);
  for (const char* figure : {"Maximale Ausnutzung", Verdict_Proof_Ok_Text()})
    EXPECT_EQ(text.find(figure), std::string::npos) << figure;
  EXPECT_NE(text.find(Verdict_Not_Assured_Text()), std::string::npos);
  EXPECT_NE(text.find("Lk 1, Lk 2"), std::string::npos) << text;
  ASSERT_NE(j->results, nullptr);
  EXPECT_EQ(j->results_count, j->loads.count);
  EXPECT_NE(g_joint_work.results, j->results);
  EXPECT_EQ(j->results[0].U, -1.0);
  std::string before = Written(j);
  Nchw_Run_Calculation(j, nullptr);
  Nchw_Run_Calculation(nullptr, nullptr);
  EXPECT_EQ(Written(j), before);
  EXPECT_EQ(j->proof_failed, 1);
}

// Every combination the run opens it closes (each bookmark 19 has its 20);
// the heading level is back at its start.
TEST_F(CalculationRun, SectionsBalance) {
  for (int mode : {1, 3, 4}) {
    JointData* j = Joint_Of(153, JOINT_BEAM_COLUMN, SIDE_END_PLATE);
    Load_Set_Alloc(&j->loads, 3, LOADS_AT_CUT_SYSTEM_AXES);
    j->loads.at_cut_system_axes[0].values[1] = 120e6;
    j->loads.at_cut_system_axes[2].values[1] = 60e6;
    j->print_control.detail_mode = mode;
    j->print_control.detailed_combination = 1;
    j->print_control.codes = 1;
    const std::string text = Printout(j);
    auto count = [&](const std::string& what) {
      size_t n = 0;
      for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
      return n;
    };
    EXPECT_EQ(count("#OLI_BOOKMARK 19 "), count("#OLI_BOOKMARK 20 ")) << mode << "\n" << text;
    EXPECT_EQ(g_check_heading_number, NCHW_START_LEVEL);
    if (mode == 1) {
      // The middle combination has no loads and is skipped.
      EXPECT_NE(text.find("#OLI_BOOKMARK 19 =1"), std::string::npos);
      EXPECT_EQ(text.find("#OLI_BOOKMARK 19 =2"), std::string::npos) << text;
      EXPECT_NE(text.find("#OLI_BOOKMARK 19 =3"), std::string::npos);
    }
  }
}

// Frame corners with a second model: the diagonal corner and the vertical
// one with the beam's end-plate splice; their sections balance. The diagonal
// corner's second model, the column-side splice, gets its design values and
// checks like the beam side: the column HE 280 A (h 270, t_f 13) cut at
// 45°, so z_b = (h - t_f)/cos 45° = 257/0.70711 = 363.45 mm and the flange
// force N_b,t = M/(z_b·cos 45°) = 50000/(363.45·0.70711) = 194.55 kN (hand,
// the split of 6.2.7.1 on the inclined cut); the corner is designed. The
// vertical corner's default end-plate splice has no plate: its input error
// stops the run.
TEST_F(CalculationRun, SecondModelSectionsBalance) {
  for (int variant : {3, 1}) {
    JointData* j = Joint_Of(154, JOINT_FRAME_CORNER, SIDE_WELDED);
    j->model.corner_variant = variant;
    if (variant == 1) {
      j->check_additional = 1;
      j->model.side[0].member.end_plate_splice = 1;
    }
    Load_Set_Alloc(&j->loads, 1, LOADS_AT_CUT_SYSTEM_AXES);
    j->loads.at_cut_system_axes[0].values[1] = 50e6;
    j->print_control.detail_mode = 1;
    j->print_control.input_parameters = 1;
    const std::string text = Printout(j);
    auto count = [&](const std::string& what) {
      size_t n = 0;
      for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
      return n;
    };
    EXPECT_EQ(count("#OLI_BOOKMARK 19 "), count("#OLI_BOOKMARK 20 ")) << variant << "\n" << text;
    EXPECT_EQ(text.find("Berechnung nicht durchgeführt"), std::string::npos) << variant << "\n" << text;
    EXPECT_EQ(g_check_heading_number, NCHW_START_LEVEL);
    if (variant == 1) {
      EXPECT_EQ(j->proof_failed, 1);
      EXPECT_NE(text.find("Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!"), std::string::npos);
      continue;
    }
    EXPECT_EQ(j->proof_failed, 0) << text;
    const size_t second = text.find("Stützenstoß");
    ASSERT_NE(second, std::string::npos) << text;
    const std::string copy = text.substr(second);
    EXPECT_NE(copy.find("Bemessungsgrößen"), std::string::npos) << copy;
    const std::string label = "N╬\\b,t╬r ╬t= (-N╬\\d╬r╬/.╬rz╬\\bu╬r/z╬\\b╬r + M╬\\d╬r/z╬\\b╬r) / cos(║╬\\b╬r) = ";
    const size_t at = copy.find(label);
    ASSERT_NE(at, std::string::npos) << copy;
    EXPECT_NEAR(std::strtod(copy.c_str() + at + label.size(), nullptr), 194.55, 0.005 + 0.01);
    EXPECT_NE(copy.find("Nachweisergebnis"), std::string::npos);
    EXPECT_NE(copy.find("Nachweis des Zwischenblechs"), std::string::npos) << copy;
    ASSERT_NE(j->results, nullptr);
    EXPECT_GT(j->results[0].side[0].U_mirror, 0.0);
    EXPECT_EQ(j->governing_combination, 1);
  }
}

// The vertical corner whose welded beam has an end-plate splice: its second
// model, that splice ("Stirnblechstoß"), is computed from the forces at the
// splice: design values, resistances, checks and result, and its
// utilisation reaches the working side as the second model's. The beam
// HE 280 A (h 270, t_f 13) under M = 50 kNm: z_b = h - t_f = 257 mm and the
// flange force N_b,t = M/z_b = 50000/257 = 194.55 kN (hand, 6.2.7.1).
TEST_F(CalculationRun, SpliceModelCornerComputesItsSecondModel) {
  // The calculator's plate outlines, as the program has them once its
  // profile library is up (the beam's plastic modulus in component 7).
  g_dwqb_plastic_enabled = 1;
  JointData* j = Joint_Of(154, JOINT_FRAME_CORNER, SIDE_WELDED);
  j->model.corner_variant = 1;
  runtest::Add_Splice_Model(j);
  Load_Set_Alloc(&j->loads, 1, LOADS_AT_CUT_SYSTEM_AXES);
  j->loads.at_cut_system_axes[0].values[1] = 50e6;
  j->print_control.detail_mode = 1;
  const std::string text = Printout(j);
  EXPECT_EQ(text.find("Berechnung nicht durchgeführt"), std::string::npos) << text;
  const size_t second = text.find("Stirnblechstoß╬r");
  ASSERT_NE(second, std::string::npos) << text;
  const std::string copy = text.substr(second, text.find("Endergebnis", second) - second);
  for (const char* heading : {"Bemessungsgrößen", "Biegetragfähigkeit", "Nachweise", "Nachweisergebnis",
                              "Maximale Ausnutzung: max U = "})
    EXPECT_NE(copy.find(heading), std::string::npos) << heading << "\n" << copy;
  const std::string label = "N╬\\b,t╬r ╬t= -N╬\\d╬r╬/.╬rz╬\\bu╬r/z╬\\b╬r + M'╬\\d╬r/z╬\\b╬r = ";
  const size_t at = copy.find(label);
  ASSERT_NE(at, std::string::npos) << copy;
  EXPECT_NEAR(std::strtod(copy.c_str() + at + label.size(), nullptr), 194.55, 0.005 + 0.01);
  const std::string max_label = "Maximale Ausnutzung: max U = ";
  const double u_copy = std::strtod(copy.c_str() + copy.find(max_label) + max_label.size(), nullptr);
  ASSERT_NE(j->results, nullptr);
  EXPECT_NEAR(j->results[0].side[0].U_mirror, u_copy, 0.0005);
  EXPECT_GT(u_copy, 0.0);
  EXPECT_EQ(g_check_heading_number, NCHW_START_LEVEL);
}

// Faulty input ends the run with the red input-error line: no combination,
// no final result, the position not designed.
TEST_F(CalculationRun, FaultyInputEndsWithTheInputErrorLine) {
  for (int rows : {1, 0}) {
    JointData* j = Joint_Of(153, JOINT_BEAM_COLUMN, SIDE_END_PLATE);
    if (rows) j->model.side[0].end_plate.thickness = 0.0;  // no end plate
    else j->model.side[0].bolt_rows = 0;
    std::string text = Printout(j);
    const size_t error = text.find("Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!");
    ASSERT_NE(error, std::string::npos) << text;
    EXPECT_NE(text.find(std::string(Verdict_Color_Red()) + "Fehler in den Eingabedaten"), std::string::npos);
    EXPECT_EQ(text.find("Endergebnis"), std::string::npos) << text;
    EXPECT_EQ(text.find("#OLI_BOOKMARK 19"), std::string::npos);
    EXPECT_EQ(j->proof_failed, 1);
    if (!rows) {
      EXPECT_NE(text.find("Keine Schraubenreihe im Stirnblech angegeben"), std::string::npos) << text;
    }
  }
}

// Nothing goes to standard error any more.
TEST_F(CalculationRun, NothingOnStandardError) {
  JointData* j = Joint_Of(153, JOINT_BEAM_COLUMN, SIDE_END_PLATE);
  std::string err = root_ + "/stderr.txt";
  std::fflush(stderr);
  int kept = dup(STDERR_FILENO);
  int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(fd, STDERR_FILENO);
  close(fd);
  Printout(j);
  Nchw_Run_Calculation(j, nullptr);
  std::fflush(stderr);
  dup2(kept, STDERR_FILENO);
  close(kept);
  EXPECT_EQ(nadtest::Read_File(err).find("jointcalc:"), std::string::npos);
}

// The run without a document (the results register) computes what the
// printout run computes: the result blocks of the record and of the working
// copy agree byte for byte with those of the run with the printout, however
// often the runs follow each other, for every combination of a loaded joint.
TEST_F(CalculationRun, WithoutDocumentTheSameResults) {
  struct Case {
    int app, type, side_kind, detail, sides, haunch;
  };
  const Case cases[] = {{153, JOINT_BEAM_COLUMN, SIDE_END_PLATE, 1, SIDES_RIGHT, 0},
                        {153, JOINT_BEAM_COLUMN, SIDE_END_PLATE, 2, SIDES_RIGHT, 0},
                        {153, JOINT_BEAM_COLUMN, SIDE_END_PLATE, 2, SIDES_BOTH, 0},
                        {153, JOINT_BEAM_COLUMN, SIDE_WELDED, 2, SIDES_RIGHT, 0},
                        {154, JOINT_FRAME_CORNER, SIDE_WELDED, 2, SIDES_RIGHT, 0},
                        {153, JOINT_BEAM_COLUMN, SIDE_WELDED, 2, SIDES_BOTH, 1}};
  for (const Case& c : cases) {
    JointData* j = Joint_Of(c.app, c.type, c.side_kind);
    if (c.type == JOINT_FRAME_CORNER) j->model.corner_variant = 3;
    if (c.haunch) {
      // A haunch under the right beam: its model turns over with the moment.
      SideMemberBlock& b = j->model.side[0].member;
      b.haunch_angle = 10.0;
      b.haunch_length = 600.0;
      b.haunch_flange_b = 180.0;
      b.haunch_flange_t = 15.0;
      b.haunch_web_t = 8.0;
    }
    if (c.sides == SIDES_BOTH) {
      j->model.sides = SIDES_BOTH;
      Copy_Connection_Side(&j->model.side[0], &j->model.side[1]);
    }
    // Every force a value kept between combinations could depend on
    // changes, and two combinations repeat their predecessor: the second
    // beam's moment gives β, the column's normal force σ_com,Ed.
    constexpr int kCount = 8;
    Load_Set_Alloc(&j->loads, kCount, LOADS_AT_CUT_SYSTEM_AXES);
    for (int i = 0; i < kCount; ++i) {
      const int k = i == 3 || i == 6 ? i - 1 : i;
      double* v = j->loads.at_cut_system_axes[i].values;
      v[0] = (k % 3 - 1) * 20e3;                         // N
      v[1] = (k % 2 ? -1.0 : 1.0) * (30e6 + 15e6 * k);  // M, both signs
      v[2] = 40e3 + 10e3 * k;                            // V
      v[4] = k % 3 ? 0.4 * v[1] : 0.0;                   // M of the second beam
      v[6] = -150e3 - 100e3 * (k % 4);                   // N of the lower column
    }
    j->print_control.detail_mode = c.detail;
    j->print_control.intermediate_results = 1;
    auto blocks = [](const JointData* d) {
      return std::string(reinterpret_cast<const char*>(d->results),
                         static_cast<size_t>(d->results_count) * sizeof(CombinationValues));
    };
    Nchw_Run_Calculation(j, nullptr);
    const std::string cold = blocks(j), cold_work = blocks(&g_joint_work);
    Printout(j);
    const std::string printed = blocks(j), printed_work = blocks(&g_joint_work);
    const double u = j->governing_U;
    const int governing = j->governing_combination;
    ASSERT_EQ(j->results_count, kCount);
    if (c.haunch) {
      int turned = 0;
      for (int k = 0; k < kCount; ++k) turned += Nchw_Side_Model_Turned(j, k, 0);
      EXPECT_GT(turned, 0);
      EXPECT_LT(turned, kCount);
      EXPECT_EQ(j->model.side[0].member.haunch, 1);
    }
    // The corner is designed; the default end-plate joints stop in
    // component 7 after their T-stubs, welds and stiffnesses.
    if (c.type == JOINT_FRAME_CORNER) {
      EXPECT_EQ(j->proof_failed, 0);
    }
    for (int run = 0; run < 2; ++run) {
      Nchw_Run_Calculation(j, nullptr);
      EXPECT_TRUE(blocks(j) == printed) << c.app << " " << c.side_kind << " " << c.detail << " run " << run;
      EXPECT_TRUE(blocks(&g_joint_work) == printed_work) << c.app << " " << c.side_kind << " " << c.detail;
      EXPECT_EQ(j->governing_U, u);
      EXPECT_EQ(j->governing_combination, governing);
    }
    EXPECT_TRUE(cold == printed) << c.app << " " << c.side_kind << " " << c.detail;
    EXPECT_TRUE(cold_work == printed_work) << c.app << " " << c.side_kind << " " << c.detail;
  }
}

// Result blocks kept from an earlier run leave nothing of it: a run after
// a run with other forces, over working blocks whose every byte is dirty,
// gives the blocks of a run over blocks allocated anew, for the record, the
// working copy and the second model, byte for byte, and the same printout.
// So does a run after a run with more or fewer combinations. The cases: a
// joint with a combination without values (skipped), both sides, the
// diagonal frame corner with its second model merged, input the run refuses
// (no combination computed) and the printout of the table with the reprint
// of one combination, and of the governing one.
TEST_F(CalculationRun, KeptBlocksLeaveNoPreviousResults) {
  struct Case {
    const char* what;
    int app, type, side_kind, sides, variant, rows, detail, chosen;
    bool printed;
  };
  const Case cases[] = {
      {"one-sided, skipped combination", 153, JOINT_BEAM_COLUMN, SIDE_END_PLATE, SIDES_RIGHT, 0, -1, 2, 0, false},
      {"two-sided", 153, JOINT_BEAM_COLUMN, SIDE_END_PLATE, SIDES_BOTH, 0, -1, 2, 0, false},
      {"diagonal corner", 154, JOINT_FRAME_CORNER, SIDE_WELDED, SIDES_RIGHT, 3, -1, 2, 0, false},
      {"refused input", 153, JOINT_BEAM_COLUMN, SIDE_END_PLATE, SIDES_RIGHT, 0, 0, 2, 0, false},
      {"table and reprint", 153, JOINT_BEAM_COLUMN, SIDE_END_PLATE, SIDES_RIGHT, 0, -1, 3, -2, true},
      {"governing reprint", 154, JOINT_FRAME_CORNER, SIDE_WELDED, SIDES_RIGHT, 3, -1, 4, 0, true},
  };
  auto blocks = [](const JointData* d) {
    if (!d->results || d->results_count < 1) return std::string();
    return std::string(reinterpret_cast<const char*>(d->results),
                       static_cast<size_t>(d->results_count) * sizeof(CombinationValues));
  };
  auto drop = [](JointData* d) {
    Mem_Free("test", __LINE__, "CombinationResults", d->results);
    d->results = nullptr;
    d->results_count = 0;
  };
  auto dirty = [](JointData* d, CombinationResults* block) {
    if (d->results)
      std::memset(static_cast<void*>(d->results), 0x5A, static_cast<size_t>(d->results_count) * sizeof(CombinationValues));
    std::memset(static_cast<void*>(block), 0x5A, sizeof *block);
  };
  for (const Case& c : cases) {
    JointData* j = Joint_Of(c.app, c.type, c.side_kind);
    j->model.corner_variant = c.variant;
    if (c.sides == SIDES_BOTH) {
      j->model.sides = SIDES_BOTH;
      Copy_Connection_Side(&j->model.side[0], &j->model.side[1]);
    }
    if (c.rows >= 0) j->model.side[0].bolt_rows = c.rows;
    j->print_control.detail_mode = c.detail;
    j->print_control.detailed_combination = c.chosen;
    j->print_control.intermediate_results = 1;
    auto loads = [&](int count, double scale) {
      Load_Set_Alloc(&j->loads, count, LOADS_AT_CUT_SYSTEM_AXES);
      for (int i = 0; i < count; ++i) {
        if (i == 2) continue;  // no values: skipped
        double* v = j->loads.at_cut_system_axes[i].values;
        v[0] = scale * (i % 3 - 1) * 20e3;
        v[1] = scale * (i % 2 ? -1.0 : 1.0) * (30e6 + 15e6 * i);
        v[2] = scale * (40e3 + 10e3 * i);
        v[4] = i % 3 ? 0.4 * v[1] : 0.0;
        v[6] = scale * (-150e3 - 100e3 * (i % 4));
      }
    };
    struct Seen {
      std::string record, work, mirror, text;
    };
    auto run = [&]() {
      Seen seen;
      // The data check mends the caller's rows: each run is given none.
      if (c.rows >= 0) j->model.side[0].bolt_rows = c.rows;
      if (c.printed) seen.text = runtest::Run_Printout(j);
      else Nchw_Run_Calculation(j, nullptr);
      seen.record = blocks(j);
      seen.work = blocks(&g_joint_work);
      if (c.type == JOINT_FRAME_CORNER) seen.mirror = blocks(&g_joint_mirror);
      return seen;
    };
    auto fresh = [&](int count) {
      loads(count, 1.0);
      drop(j);
      drop(&g_joint_work);
      drop(&g_joint_mirror);
      return run();
    };
    auto expect_same = [&](const Seen& seen, const Seen& ref, const char* step) {
      ASSERT_FALSE(ref.record.empty()) << c.what;
      EXPECT_TRUE(seen.record == ref.record) << c.what << ", " << step;
      EXPECT_TRUE(seen.work == ref.work) << c.what << ", " << step;
      EXPECT_TRUE(seen.mirror == ref.mirror) << c.what << ", " << step;
      EXPECT_TRUE(seen.text == ref.text) << c.what << ", " << step;
    };
    // A run with other forces and working blocks dirty all through.
    auto before = [&](int count) {
      loads(count, 1.7);
      run();
      dirty(&g_joint_work, &g_joint_work_block);
      dirty(&g_joint_mirror, &g_joint_mirror_block);
    };
    const Seen five = fresh(5);
    if (c.rows == 0) {
      EXPECT_EQ(j->proof_failed, 1) << c.what;
      EXPECT_EQ(five.record, std::string(five.record.size(), '\0')) << c.what;
    }
    if (c.type == JOINT_FRAME_CORNER) {
      EXPECT_FALSE(five.mirror.empty()) << c.what;
    }
    before(5);
    loads(5, 1.0);
    expect_same(run(), five, "after other forces");
    const Seen three = fresh(3);
    before(3);
    loads(5, 1.0);
    expect_same(run(), five, "after fewer combinations");
    before(5);
    loads(3, 1.0);
    expect_same(run(), three, "after more combinations");
  }
}

// A combination named like a format prints literally.
TEST_F(CalculationRun, CombinationNamesAreText) {
  JointData* j = Joint_Of(153, JOINT_BEAM_COLUMN, SIDE_END_PLATE);
  Load_Set_Alloc(&j->loads, 1, LOADS_AT_CUT_SYSTEM_AXES);
  std::snprintf(j->loads.at_cut_system_axes[0].name, LOAD_NAME_SIZE, "%s", "%s%n%x");
  std::memset(j->loads.at_cut_system_axes[0].name + 6, 'A', LOAD_NAME_SIZE - 7);
  j->loads.at_cut_system_axes[0].name[LOAD_NAME_SIZE - 1] = '\0';
  j->loads.at_cut_system_axes[0].values[1] = 1e6;
  j->print_control.detail_mode = 1;
  const std::string text = Printout(j);
  EXPECT_NE(text.find("%s%n%xAAAA"), std::string::npos) << text;
}

// The failure list: failures 1 to 11 list 1 to 9 and " ..."; 10 to 20
// list 10 to 17 and " ...". It never passes 60 characters.
TEST(FailureList, BoundedWithTheMark) {
  char list[NCHW_FAILURE_LIST_SIZE] = {};
  for (int k = 1; k <= 11; ++k) Nchw_Append_Failure(list, sizeof list, k);
  EXPECT_STREQ(list, " Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 6, Lk 7, Lk 8, Lk 9 ...");
  char high[NCHW_FAILURE_LIST_SIZE] = {};
  for (int k = 10; k <= 20; ++k) Nchw_Append_Failure(high, sizeof high, k);
  EXPECT_STREQ(high, " Lk 10, Lk 11, Lk 12, Lk 13, Lk 14, Lk 15, Lk 16, Lk 17 ...");
  EXPECT_LE(std::strlen(high), 60u);
  char eight[NCHW_FAILURE_LIST_SIZE] = {};
  for (int k = 1; k <= 8; ++k) Nchw_Append_Failure(eight, sizeof eight, k);
  EXPECT_EQ(std::string(eight).find("..."), std::string::npos);
  char tiny[8] = {};
  for (int k = 1; k <= 5; ++k) Nchw_Append_Failure(tiny, sizeof tiny, k);
  EXPECT_LT(std::strlen(tiny), sizeof tiny);
}

// The governing combination: equal maxima keep the earlier one; a failed
// value (-1) is never hidden by a later combination.
TEST(GoverningCombination, EqualKeepEarlierFailureSticks) {
  JointData j{};
  CombinationValues r[3]{};
  j.results = r;
  j.results_count = 2;
  r[0].side[0].U = 0.7;
  r[1].side[1].U = 0.7;
  double u = 0.0;
  EXPECT_EQ(Nchw_Governing_Combination(&j, &u), 1);
  EXPECT_EQ(u, 0.7);
  // U 0.5 | U 0.2, U2 0.9, U3 -1.0 | U 0.3: combination 2 with -1.0, with and
  // without combination 3.
  r[0] = r[1] = r[2] = CombinationValues{};
  r[0].side[0].U = 0.5;
  r[1].side[0].U = 0.2;
  r[1].side[0].U_mirror = 0.9;
  r[1].side[0].U_zp = -1.0;
  r[2].side[0].U = 0.3;
  for (int count : {3, 2}) {
    j.results_count = count;
    EXPECT_EQ(Nchw_Governing_Combination(&j, &u), 2) << count;
    EXPECT_EQ(u, -1.0) << count;
  }
  j.results = nullptr;
  EXPECT_EQ(Nchw_Governing_Combination(&j, &u), -1);
  EXPECT_EQ(u, 0.0);
}

}  // namespace
