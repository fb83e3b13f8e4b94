// The run on frame corners and the rotated connections: the model lines of
// the printout, the column cuts of a tension-plate side, the contents
// bookmarks of every corner variant, and the inclinations of the two cuts
// of a diagonal corner.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../joint/joint_fixture.h"
#include "run_positions.h"
#include "anschluss/gkdriver.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_cutforces.h"
#include "anschluss/nchw_frame.h"
#include "anschluss/nchw_second.h"
#include "material/dwqbblock.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"

namespace {

constexpr double kDegree = 0.017453292519943295;

class RunModels : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Install_Shipped_Sets();
    Nad_Reset_Module_State();
    g_dwqb_plastic_enabled = 1;
    // The headings numbered as the batch document numbers them.
    Oli_Init_Heading_Numbering(0, 0, OLI_HEADINGS_INLINE);
    Oli_Set_Numbered_Levels(6);
    Oli_Set_Bookmark_Levels(1);
  }
  void TearDown() override {
    Nchw_Register_Column_Cut_Geometry(nullptr);
    JointTest::TearDown();
  }
  static std::string Printout(JointData* j) {
    return nadtest::Written([&](FILE* f) {
      Nchw_Run_Calculation(j, f);
      Oli_End_Text_Block(f);
    });
  }
  // A default connection of the frame-corner program with two loaded
  // combinations, the second bending the other way.
  JointData* Joint(int type, int variant, int side_kind) {
    Set_App(154);
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    runtest::Corner_Loads(j, type, variant, side_kind);
    j->print_control.detail_mode = 1;
    j->print_control.input_parameters = 1;
    j->print_control.design_values = 1;
    return j;
  }
  // A tension plate on the end plate: the plate reaches over the beam's top
  // flange, so the two rows sit at 70 and 170 mm, clear of the flange welds
  // and of the column stiffeners.
  static void Add_Tension_Plate(JointData* j) {
    j->model.tension_strap_on = 1;
    j->model.side[0].bolt_rows = 2;
    j->model.side[0].row_pitch[0] = 100.0;
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  }
};

const char* kInputError = "Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!";

// --- Model lines -----------------------------------------------------------

// The rotated and the diagonal connections name the model they are computed
// as, after the combination's heading and before the sides. The diagonal
// corner of two HE 280 A at right angles is mitred at 45° (hand: the cut
// bisects the corner of equal depths, atan2(h_c, h) = atan2(270, 270)), so
// the beam-side splice is inclined at -45° and the column-side one too.
TEST_F(RunModels, ModelLineNamesTheModel) {
  struct Case {
    int type, variant;
    const char* model;
  };
  const Case cases[] = {
      {JOINT_FRAME_CORNER, 2, "vertikale Rahmenecke"},
      {JOINT_T_JOINT, 2, "vertikaler Träger-Stütze-Anschluss"},
      {JOINT_FRAME_CORNER, 3, "Trägerstoß mit einer Neigung von -45.00° gegen die Horizontale"},
  };
  const std::string prefix = g_oli_line_prefix;
  for (const Case& c : cases) {
    for (int mode : {0, 1, 2}) {
      for (int graphics : {0, 1}) {
        JointData* j = Joint(c.type, c.variant, SIDE_WELDED);
        j->print_control.detail_mode = mode;
        j->print_control.graphics = graphics;
        j->print_control.sketches = 1;
        const std::string text = Printout(j);
        const std::string label = std::string(c.model) + " mode " + std::to_string(mode) + " graphics " +
                                  std::to_string(graphics);
        ASSERT_EQ(text.find(kInputError), std::string::npos) << label << "\n" << text;
        const size_t lk = text.find("Lk 1»");
        ASSERT_NE(lk, std::string::npos) << label;
        if (mode == 0) {
          EXPECT_EQ(text.find("Berechnungsmodell:"), std::string::npos) << label;
          continue;
        }
        const std::string line = prefix + (graphics && mode > 1 ? "╬_" : "") + "Berechnungsmodell:╬r " + c.model + "\n";
        const size_t at = text.find(line, lk);
        ASSERT_NE(at, std::string::npos) << label << "\n" << text.substr(lk, 2000);
        // One line per combination.
        EXPECT_EQ(Count(text, line), 2) << label;
        // The detail drawing is not drawn yet; where it would stand the
        // printout says so, otherwise the line is followed by the space.
        const bool drawn = graphics && (c.variant == 3 || mode > 1);
        const std::string after = text.substr(at + line.size(), 200);
        if (drawn) {
          EXPECT_NE(after.find("Detailzeichnung nicht dargestellt !"), std::string::npos) << label << "\n" << after;
        } else {
          EXPECT_EQ(after.find("#OLI_YPOS 1 0.3000\n"), 0u) << label << "\n" << after;
          EXPECT_EQ(after.find("Detailzeichnung"), std::string::npos) << label;
        }
        if (c.variant != 3) continue;
        // The column-side splice names its model too; its drawing would
        // follow whenever graphics and sketches are on.
        const std::string copy_line = prefix + (graphics && mode > 1 ? "╬_" : "") +
                                      "Berechnungsmodell:╬r Stützenstoß mit einer Neigung von -45.00° gegen die "
                                      "Horizontale\n";
        const size_t copy_at = text.find(copy_line, at);
        ASSERT_NE(copy_at, std::string::npos) << label;
        EXPECT_EQ(Count(text, copy_line), 2) << label;
        const std::string copy_after = text.substr(copy_at + copy_line.size(), 200);
        EXPECT_EQ(copy_after.find("Detailzeichnung nicht dargestellt !") != std::string::npos, graphics == 1) << label;
      }
    }
  }
}

// A beam-to-column joint and a vertical corner are computed as what they
// are: no model line.
TEST_F(RunModels, NoModelLineWhereTheModelIsTheConnection) {
  for (int type : {JOINT_BEAM_COLUMN, JOINT_FRAME_CORNER, JOINT_T_JOINT}) {
    JointData* j = Joint(type, 1, SIDE_END_PLATE);
    j->print_control.detail_mode = 2;
    const std::string text = Printout(j);
    EXPECT_EQ(text.find("Berechnungsmodell:"), std::string::npos) << type;
  }
}

// --- Tension-plate side ------------------------------------------------------

struct CutsSeen {
  int side_kind;
  double top, spacing;
};
std::vector<CutsSeen> s_cuts;
int Recording_Cuts(const ConnectionModel* m, double* e6, double* top) {
  s_cuts.push_back({m->side[0].side_kind, m->column.stiffener_top_level, m->column.stiffener_spacing});
  if (!(m->column.stiffener_spacing > 0.001)) return 0;
  *e6 = m->column.stiffener_spacing;
  *top = m->column.stiffener_top_level;
  return 1;
}

// The side with the tension plate is computed as welded to the column, so
// the 20 mm end plate no longer lies between beam and column: with the beam
// inclined at α_b = 10° the upper column cut moves up by tan(10°)·20 =
// 3.527 mm (hand); with a haunch at α_v = 20° as well, the haunch flange
// meets the column tan(20°)·20 = 7.279 mm higher, so the distance between
// the cuts changes by 3.527 - 7.279 = -3.753 mm (hand). Side kind and cuts
// are back as they were after every combination, whatever their number.
TEST_F(RunModels, TensionPlateSideMovesTheColumnCuts) {
  for (bool haunched : {false, true}) {
    JointData* j = Joint(JOINT_FRAME_CORNER, 1, SIDE_END_PLATE);
    Add_Tension_Plate(j);
    SideMemberBlock& b = j->model.side[0].member;
    b.beam_angle = 10.0;
    b.haunch_angle = haunched ? 20.0 : 10.0;
    b.haunch_length = haunched ? 300.0 : 0.0;
    b.haunch = haunched;
    Load_Set_Alloc(&j->loads, 100, LOADS_AT_CUT_SYSTEM_AXES);
    for (int i = 0; i < 100; ++i) j->loads.at_cut_system_axes[i].values[1] = 40e6 + 1e5 * i;
    s_cuts.clear();
    Nchw_Register_Column_Cut_Geometry(Recording_Cuts);
    Nchw_Run_Calculation(j, nullptr);
    Nchw_Register_Column_Cut_Geometry(nullptr);
    const ColumnBlock& given = g_joint_work.model.column;
    ASSERT_EQ(g_joint_work.model.side[0].member.haunch, haunched ? 1 : 0);
    const double shift_b = std::tan(10.0 * kDegree) * 20.0;
    const double shift_v = std::tan(20.0 * kDegree) * 20.0;
    EXPECT_NEAR(shift_b, 3.527, 0.0005);
    EXPECT_NEAR(shift_b - shift_v, -3.753, 0.0005);
    ASSERT_GT(given.stiffener_spacing, 0.001);
    int welded = 0;
    for (const CutsSeen& c : s_cuts) {
      if (c.side_kind == SIDE_WELDED) {
        ++welded;
        EXPECT_NEAR(c.top, given.stiffener_top_level - shift_b, 1e-9) << haunched;
        EXPECT_NEAR(c.spacing, given.stiffener_spacing + (haunched ? shift_b - shift_v : 0.0), 1e-9) << haunched;
      } else {
        EXPECT_EQ(c.top, given.stiffener_top_level);
        EXPECT_EQ(c.spacing, given.stiffener_spacing);
      }
    }
    EXPECT_EQ(welded, 100) << haunched;
    EXPECT_EQ(g_joint_work.model.side[0].side_kind, SIDE_END_PLATE);
  }
}

// --- Contents bookmarks ------------------------------------------------------

// Every 16 opens a level that a 17 closes: the depth never falls below the
// start, each combination (19 … 20) ends at the depth it began with, and the
// printout ends where it began.
struct Walk {
  int depth = 0, lowest = 0, combinations = 0, unbalanced_combinations = 0;
};
Walk Walk_Bookmarks(const std::string& text) {
  Walk w;
  int at_start = 0;
  const std::string record = "#OLI_BOOKMARK ";
  for (size_t p = text.find(record); p != std::string::npos; p = text.find(record, p + 1)) {
    const int kind = std::atoi(text.c_str() + p + record.size());
    if (kind == 16) ++w.depth;
    if (kind == 17) --w.depth;
    if (kind == 19) {
      at_start = w.depth;
      ++w.combinations;
    }
    if (kind == 20 && w.depth != at_start) ++w.unbalanced_combinations;
    if (w.depth < w.lowest) w.lowest = w.depth;
  }
  return w;
}

TEST_F(RunModels, BookmarksBalanceOnEveryCorner) {
  enum Extra { kNone, kSecondModel, kTensionPlate, kLeftSide };
  struct Case {
    int variant, side_kind;
    Extra extra;
    bool designed;  // else a component fails: the summary's error path
  };
  const Case cases[] = {
      {1, SIDE_WELDED, kNone, true},          {1, SIDE_WELDED, kSecondModel, true},
      {1, SIDE_WELDED, kLeftSide, true},      {1, SIDE_END_PLATE, kNone, true},
      {1, SIDE_END_PLATE, kTensionPlate, true}, {2, SIDE_WELDED, kNone, false},
      {2, SIDE_END_PLATE, kNone, true},       {2, SIDE_END_PLATE, kTensionPlate, true},
      {3, SIDE_WELDED, kNone, true},          {3, SIDE_WELDED, kLeftSide, true},
  };
  for (const Case& c : cases) {
    for (int mode : {1, 2, 4}) {
      for (int intermediate : {0, 1}) {
        JointData* j = Joint(JOINT_FRAME_CORNER, c.variant, c.side_kind);
        if (c.extra == kSecondModel) runtest::Add_Splice_Model(j);
        if (c.extra == kTensionPlate) Add_Tension_Plate(j);
        if (c.extra == kLeftSide) {
          // The left beam carries the forces, given at the cut with the
          // signs of statics, which the model moves onto the right side.
          j->model.sides = SIDES_LEFT;
          j->loads.kind = LOADS_AT_CUT_STATICS;
          j->loads.at_cut_system_axes[0].values[4] = 50e6;
          j->loads.at_cut_system_axes[1].values[4] = -30e6;
        }
        j->print_control.detail_mode = mode;
        j->print_control.detailed_combination = 1;
        j->print_control.intermediate_results = intermediate;
        const std::string text = Printout(j);
        char label[96];
        std::snprintf(label, sizeof label, "variant %d kind %d extra %d mode %d intermediate %d", c.variant,
                      c.side_kind, static_cast<int>(c.extra), mode, intermediate);
        // Each case gets through its data check, so its sections are all
        // written.
        ASSERT_EQ(text.find(kInputError), std::string::npos) << label << "\n" << text;
        if (c.designed) {
          EXPECT_NE(text.find("Nachweisergebnis"), std::string::npos) << label;
        } else {
          EXPECT_NE(text.find("Fehler bei der Berechnung der Grundkomponente(n)"), std::string::npos) << label;
        }
        if (c.extra == kSecondModel) {
          EXPECT_NE(text.find("Stirnblechstoß╬r"), std::string::npos) << label;
        }
        if (c.variant == 3) {
          EXPECT_NE(text.find("Stützenstoß╬r"), std::string::npos) << label;
        }
        if (c.extra == kTensionPlate) {
          EXPECT_NE(text.find("Zuglasche - Schraubenverbindungen"), std::string::npos) << label;
        }
        const Walk w = Walk_Bookmarks(text);
        EXPECT_EQ(w.lowest, 0) << label << "\n" << text;
        EXPECT_EQ(w.depth, 0) << label;
        EXPECT_EQ(w.unbalanced_combinations, 0) << label;
        EXPECT_EQ(w.combinations, mode == 4 ? 1 : 2) << label;
        EXPECT_EQ(g_check_heading_number, NCHW_START_LEVEL) << label;
      }
    }
  }
}

// --- The two cuts of a diagonal corner -------------------------------------

// An IPE 400 (h 400) on an HE 280 A (h_c 270) at right angles: the mitre
// runs at φ = atan2(h_c, h) = atan2(270, 400) = 34.02° to the beam's
// cross-section and θ = 90° - 34.02° = 55.98° to the column's (hand,
// the data check's mitre of equal widths). The beam-side splice is cut at
// -34.02°, the column-side splice keeps β = -θ = -55.98° through its data
// checks (a frame corner's rule would have made it 0°, a square cut).
TEST_F(RunModels, DiagonalCornerCutsAtTheMitre) {
  JointData* j = Joint(JOINT_FRAME_CORNER, 3, SIDE_WELDED);
  j->model.side[0].member.beam_profile = ProfileTest::Parametrised(PROFILE_I, 400, 8.6, 180, 13.5, 180, 13.5, 1, 21);
  const std::string text = Printout(j);
  ASSERT_EQ(text.find(kInputError), std::string::npos) << text;
  const double phi = std::atan2(270.0, 400.0) / kDegree;
  EXPECT_NEAR(phi, 34.02, 0.005);
  EXPECT_NEAR(g_joint_work.model.side[0].member.beam_angle, -phi, 1e-6);
  EXPECT_NEAR(g_joint_mirror.model.side[0].member.beam_angle, -(90.0 - phi), 1e-6);
  EXPECT_NEAR(g_joint_mirror.model.side[0].member.haunch_angle, -(90.0 - phi), 1e-6);
  EXPECT_NE(text.find("Berechnungsmodell:╬r Trägerstoß mit einer Neigung von -34.02° gegen die Horizontale\n"),
            std::string::npos);
  EXPECT_NE(text.find("Berechnungsmodell:╬r Stützenstoß mit einer Neigung von -55.98° gegen die Horizontale\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(j->proof_failed, 0);
}

// A column cut steeper than any beam may be inclined (an IPE 600 on an
// HE 200 A: θ = atan2(600, 190) = 72.43° > 70°) is not designed at the data
// check's 70° instead: the printout says why and the position is not
// designed.
TEST_F(RunModels, DiagonalCornerTooSteepForTheColumnSplice) {
  JointData* j = Joint(JOINT_FRAME_CORNER, 3, SIDE_WELDED);
  j->model.side[0].member.beam_profile = ProfileTest::Parametrised(PROFILE_I, 600, 12, 220, 19, 220, 19, 1, 24);
  j->model.column.profile = ProfileTest::Parametrised(PROFILE_H, 190, 6.5, 200, 10, 200, 10, 1, 18);
  const std::string text = Printout(j);
  EXPECT_NEAR(std::atan2(600.0, 190.0) / kDegree, 72.43, 0.005);
  EXPECT_NE(text.find("Stützenstoß: Neigung der Anschlussebene ║ = -72.43° außerhalb des Bereichs ±70°"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(kInputError), std::string::npos);
  EXPECT_EQ(j->proof_failed, 1);
}

// A position computed after a diagonal corner in the same program (as the
// interactive program computes one position after the other) is computed as
// alone: the corner's column-splice copy is no second model of the next
// joint. It used to replace the next joint's stiffness and column-cut
// utilisations by the copy's.
TEST_F(RunModels, PositionAfterADiagonalCornerIsComputedAsAlone) {
  auto beam_column = [&]() {
    JointData* j = Joint(JOINT_BEAM_COLUMN, 0, SIDE_END_PLATE);
    j->model.sides = SIDES_RIGHT;
    j->check_rotational_stiffness = 1;
    return j;
  };
  JointData* alone = beam_column();
  const std::string expected = runtest::Run_Printout(alone);
  ASSERT_GT(alone->results[0].side[0].S_j_ini, 1e9) << expected;
  const double S_j = alone->results[0].side[0].S_j;

  JointData* corner = Joint(JOINT_FRAME_CORNER, 3, SIDE_WELDED);
  corner->model.side[0].member.beam_profile =
      ProfileTest::Parametrised(PROFILE_I, 400, 8.6, 180, 13.5, 180, 13.5, 1, 21);
  runtest::Run_Printout(corner);
  ASSERT_NE(g_joint_mirror.results, nullptr);

  JointData* after = beam_column();
  const std::string text = runtest::Run_Printout(after);
  size_t k = 0;
  while (k < text.size() && k < expected.size() && text[k] == expected[k]) ++k;
  EXPECT_EQ(text.size(), expected.size());
  EXPECT_EQ(k, expected.size()) << "first difference: " << text.substr(k > 80 ? k - 80 : 0, 200);
  EXPECT_EQ(after->results[0].side[0].S_j, S_j);
  EXPECT_EQ(g_joint_mirror.results, nullptr);
}

}  // namespace
