// What one calculation run leaves in the run's record never reaches the
// next: the forces at the cuts, the component outcomes kept within the run
// and the tables of row groups are all the record's, and the run's scope
// makes them afresh.

#include "anschluss/nchw_runstate.h"

#include <gtest/gtest.h>

#include <cstring>

#include "anschluss/gkkeep.h"
#include "anschluss/jointgroups.h"
#include "anschluss/nchw_cutforces.h"
#include "nad/nad.h"

namespace {

class RunState : public ::testing::Test {
 protected:
  void SetUp() override {
    edition_ = g_ec3_edition;
    Gk_Set_Keep(1);
  }
  void TearDown() override { Set_Ec3_Edition(edition_); }
  int edition_ = 0;
};

// A step as the driver keeps it: counted, its outcome from the record.
struct Record {
  double in;
  double out;
};

int Calls_In_Two_Runs(int (*run)(Record&, int*)) {
  int calls = 0;
  for (int k = 0; k < 2; ++k) {
    NchwRunScope scope(g_ec3_edition);
    Record r{4.0, 0.0};
    run(r, &calls);
    EXPECT_EQ(r.out, 8.0) << k;
  }
  return calls;
}

int Twice(Record& r, int* calls) {
  for (int i = 0; i < 2; ++i) {
    Record again{r.in, 0.0};  // the record as the driver prepares it again
    Gk_Kept_Step(3, 0, 0, false, again, [&] {
      ++*calls;
      again.out = 2.0 * again.in;
      return 0;
    });
    r = again;
  }
  return 0;
}

// The forces a run left at the cuts are not the next run's before it has
// computed its own.
TEST_F(RunState, TheScopeClearsTheForcesAtTheCuts) {
  g_cut_forces.M_d = 50e6;
  g_cut_forces.N_c2 = -250e3;
  g_cut_forces.alpha_2 = 0.1;
  NchwRunScope scope(g_ec3_edition);
  const CutForces zero{};
  EXPECT_EQ(std::memcmp(&g_cut_forces, &zero, sizeof zero), 0);
  EXPECT_EQ(&g_cut_forces, &g_nchw_run.cut_forces);
}

// Within a run the same record is calculated once; the next run's scope
// keeps nothing of the last, although the blocks are the same memory.
TEST_F(RunState, KeptOutcomesAreTheirRunsOnly) {
  EXPECT_EQ(Calls_In_Two_Runs(Twice), 2);
  Gk_Set_Keep(0);
  EXPECT_EQ(Calls_In_Two_Runs(Twice), 4);
  Gk_Set_Keep(1);
}

// A block stamped by a table in one run finds none in the next, on either
// side, and a run's start empties no table it does not need to.
TEST_F(RunState, RowGroupTablesAreTheirRunsOnly) {
  ComponentResults C[2] = {};
  {
    NchwRunScope scope(g_ec3_edition);
    for (int side = 0; side < 2; ++side) {
      RowGroupTable* t = Row_Groups_Begin(side, &C[side]);
      ASSERT_NE(t, nullptr);
      t->F[2][0][1] = 300e3;
      Row_Groups_Seal(side, &C[side]);
      ASSERT_EQ(Row_Groups_Of(side, &C[side]), &g_nchw_run.row_groups.tables[side]);
    }
  }
  NchwRunScope scope(g_ec3_edition);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(Row_Groups_Of(side, &C[side]), nullptr) << side;
    const RowGroupTable* fresh = Row_Groups_For(side, &C[side]);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->F[2][0][1], 0.0) << "a table given to a component is empty";
  }
}

}  // namespace
