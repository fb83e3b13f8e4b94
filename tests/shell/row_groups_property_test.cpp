// The distribution of the bolt rows' tension resistances over the groups of
// rows (EN 1993-1-8 6.2.7.2(6)-(9)) never gives a resistance above a group's:
// over the generator's joints and random end plates (pitches, plate
// thickness, 2 to 6 rows, flush and extended, both editions, bending and the
// M-N-V programme), for every component that forms groups, the rows of any
// group of adjacent rows carry together no more than the group resists, and
// no row more than it resists alone.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "anschluss/jointgroups.h"
#include "anschluss/nchw_anschluss.h"
#include "anschluss/nchw_results.h"
#include "joint/jointcheck.h"
#include "joint/jointdata.h"
#include "joint/last_anschluss.h"
#include "material/dwqbblock.h"
#include "nad/nadprog.h"
#include "shell/jointcalc.h"
#include "shell/posfiles.h"
#include "shell_fixture.h"

namespace {

constexpr int kComponents[ROW_GROUP_LAYERS] = {3, 4, 5, 8};

// Every group [a, b] of every computed component of one side against the
// rows' F_tr,Rd; false when the side's table is not the one of its results
// (another side or model was calculated after it).
bool Check_Side(const SideResults& s, int side, int rows, const std::string& what, int* groups_checked) {
  const RowGroupTable* T = Row_Groups_Of(side, &s.components);
  if (!T) return false;
  const ComponentResults& C = s.components;
  const double* alone[ROW_GROUP_LAYERS] = {C.F_t_wc_Rd_row, C.F_t_fc_Rd_row, C.F_t_ep_Rd_row, C.F_t_wb_Rd_row};
  const int n = std::min(rows, RESULT_ROWS);
  for (int layer = 0; layer < ROW_GROUP_LAYERS; ++layer) {
    if (!(s.components_mask & (1 << (kComponents[layer] - 1)))) continue;
    for (int a = 0; a < n; ++a)
      for (int b = a; b < n; ++b) {
        const double G = a == b ? alone[layer][a] : T->F[layer][a][b];
        if (!(G > 0.001)) continue;
        double sum = 0.0;
        for (int i = a; i <= b; ++i) sum += s.F_tr_Rd[i];
        if (a < b) ++*groups_checked;
        EXPECT_LE(sum, G * (1.0 + 1e-9) + 0.01)
            << what << " side " << side << ": component " << kComponents[layer] << ", rows " << a + 1 << "-" << b + 1;
      }
  }
  return true;
}

// The end-plate sides of the combination computed last, where they could be
// checked. The groups' table belongs to the working block the components
// were computed into, not to the record's values of them.
int Check_Joint(const JointData* j, const std::string& what, int* groups_checked) {
  const JointData& w = g_joint_work;
  if (!w.results || w.results_count < 1) return 0;
  int checked = 0;
  for (int side = 0; side < 2; ++side) {
    const ConnectionSide& s = j->model.side[side];
    if (s.side_kind != SIDE_END_PLATE) continue;
    if (Check_Side(g_joint_work_block.side[side], side, s.bolt_rows, what, groups_checked)) ++checked;
  }
  return checked;
}

class RowGroupsProperty : public shelltest::ShellTest {
 protected:
  // Loads position key of the folder into g_joint; false when the reader
  // refuses it (a case made for that).
  bool Load(const char* key) {
    Nad_Reset_Module_State();
    char* argv[] = {const_cast<char*>("jointcalc"), const_cast<char*>(key), const_cast<char*>("0"),
                    const_cast<char*>("1"), const_cast<char*>("1"), const_cast<char*>("-refresh"), nullptr};
    if (Jointcalc_Start(6, argv) != JC_START_GO) return false;
    return Load_Position() == 0;
  }
  // One combination: the record's first.
  static void First_Combination_Only(JointData* j) {
    if (j->loads.count > 1) j->loads.count = 1;
  }
};

TEST_F(RowGroupsProperty, NoGroupOfRowsCarriesMoreThanItResists) {
  ASSERT_TRUE(shelltest::Run_Example_Generator({"--verification"}, pos_));
  ASSERT_TRUE(shelltest::Run_Example_Generator({}, pos_));
  const shelltest::StartedProgramState restore;
  g_dwqb_plastic_enabled = 1;
  g_dwqb_thick_moments = 1;
  setenv("DATA", JC_BINARY_DIR "/data", 1);
  ASSERT_EQ(chdir(pos_.c_str()), 0);
  int sides = 0, groups = 0;

  // The generator's joints, in both editions.
  for (const char* key : {"B001", "V001", "V002", "V003", "V004", "V008", "V013", "V014", "V015", "V016",
                                 "V017", "V018", "V019", "V020", "V021"}) {
    for (int edition = 0; edition <= 1; ++edition) {
      if (!Load(key)) continue;
      JointData* j = &g_joint;
      First_Combination_Only(j);
      j->ec3_edition = edition;
      Nchw_Run_Calculation(j, nullptr);
      sides += Check_Joint(j, std::string(key) + " edition " + std::to_string(edition), &groups);
      Free_Joint_Data(j);
    }
  }

  // Random end plates on V001's beam (400 mm deep) and column: 2 to 6 rows
  // (5 on a flush plate), pitches of 60 to 160 mm, plates of 10 to 30 mm,
  // flush or extended, both editions, in bending or through the M-N-V
  // programme with an axial force. The layouts stay within what the data
  // check accepts: every pitch at least 60 mm (> 2.2·d_0) and at most 14·t_p,
  // no row at the height of a beam flange or nearer its welds than about
  // 35 mm (the rows between the flanges from 60 mm below the plate's top
  // edge, or 150 mm on an extended plate, to 55 mm above the beam's lower
  // face), the lower edge distance then far above 1.2·d_0.
  std::mt19937 random(20240611u);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const double plates[] = {10.0, 12.0, 15.0, 20.0, 25.0, 30.0};
  for (int k = 0; k < 60; ++k) {
    if (!Load("V001")) break;
    JointData* j = &g_joint;
    j->ec3_edition = pick(0, 1);
    ConnectionModel& m = j->model;
    ConnectionSide& s = m.side[0];
    const bool extended = pick(0, 1) == 1;
    s.end_plate_overhang_top = extended ? 100.0 : 0.0;
    s.bolt_e_top = extended ? 40.0 : 60.0 + 5.0 * pick(0, 4);
    s.end_plate.thickness = plates[pick(0, 5)];
    const double p_max = std::min(160.0, 14.0 * s.end_plate.thickness);
    // The first row between the flanges and the lowest place for a row,
    // from the plate's top edge.
    double first = s.bolt_e_top;
    if (extended) {
      s.row_pitch[0] = std::min(p_max, 5.0 * pick(22, 30));
      first += s.row_pitch[0];
    }
    const double lowest = s.end_plate_overhang_top + 400.0 - 55.0;
    const double room = lowest - first;
    const int inner_pitches = std::min(pick(extended ? 0 : 1, extended ? 4 : 5), static_cast<int>(room / 60.0));
    s.bolt_rows = 1 + (extended ? 1 : 0) + inner_pitches;
    if (s.bolt_rows < 2) s.bolt_rows = 2;
    const int from = extended ? 1 : 0;
    double used = 0.0;
    for (int i = from; i + 1 < s.bolt_rows; ++i) {
      s.row_pitch[i] = std::min(p_max, 5.0 * pick(12, 32));
      used += s.row_pitch[i];
    }
    if (used > room) {
      double scaled = 0.0;
      for (int i = from; i + 1 < s.bolt_rows; ++i) {
        s.row_pitch[i] = std::max(60.0, std::floor(s.row_pitch[i] * room / used));
        scaled += s.row_pitch[i];
      }
      if (scaled > room)
        for (int i = from; i + 1 < s.bolt_rows; ++i) s.row_pitch[i] = std::floor(room / (s.bolt_rows - 1 - from));
    }
    m.group_consideration = pick(0, 1) == 1 ? 2 : 0;
    LoadCaseEntry* e = Load_Set_Array(&j->loads, j->loads.kind);
    ASSERT_NE(e, nullptr);
    First_Combination_Only(j);
    e[0].values[0] = 0.0;
    if (pick(0, 2) == 0) {
      m.mnv_interaction = 1;
      e[0].values[0] = 1e3 * (pick(0, 1) ? 200.0 : -200.0);
    }
    Check_Connection_Data(&m, Joint_Frame_Corner_Geometry(&m), nullptr, 0, 0);
    const std::string what = "random " + std::to_string(k) + " (" + std::to_string(s.bolt_rows) + " rows, t_p " +
                             std::to_string(s.end_plate.thickness) + ", edition " + std::to_string(j->ec3_edition) +
                             (m.mnv_interaction ? ", M-N-V" : "") + ")";
    Nchw_Run_Calculation(j, nullptr);
    sides += Check_Joint(j, what, &groups);
    Free_Joint_Data(j);
  }
  RecordProperty("sides", sides);
  RecordProperty("groups", groups);
  // Most of them are checked, with many groups; never none.
  ASSERT_GT(sides, 0);
  EXPECT_GE(sides, 60);
  EXPECT_GE(groups, 300);
}

}  // namespace
