// The row rules the column flange and the end plate share: which bolts of a
// row form its T-stub and where the input leaves the rows' bolt counts.

#include "anschluss/gkplate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RowCase {
  int bolts_per_row, other_bolts, row_bolts;
  bool inner_pair;
  bool ok;
  int bolts;
  double e, w2;
};

TEST(GkPlateRows, BoltsEdgeDistanceAndW2OfARow) {
  const double e_2 = 40.0, w_2 = 60.0;
  const RowCase cases[] = {
      {2, 2, 2, false, true, 2, 40.0, 0.0},   // two bolts: at e_2
      {4, 2, 4, true, true, 4, 40.0, 60.0},   // four bolts: the outer at e_2, w_2 to the inner
      {4, 2, 2, true, true, 2, 100.0, 0.0},   // only the inner pair: w_2 further in
      {4, 2, 2, false, true, 2, 40.0, 0.0},   // only the outer pair
      {2, 2, 2, true, true, 2, 40.0, 0.0},    // a two-bolt connection has no inner pair
      {4, 2, 3, false, false, 3, 40.0, 0.0},  // three bolts in a row: refused
      {3, 3, 2, false, false, 3, 40.0, 0.0},  // an unprepared count stays refused
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bolts_per_row << "/" << c.row_bolts << (c.inner_pair ? " inner" : ""));
    double e = -1.0, w2 = -1.0;
    int bolts = -1;
    EXPECT_EQ(Gk_Plate_Row_Bolts(c.bolts_per_row, c.other_bolts, c.row_bolts, c.inner_pair, e_2, w_2, &e, &w2, &bolts),
              c.ok);
    EXPECT_EQ(bolts, c.bolts);
    EXPECT_DOUBLE_EQ(e, c.e);
    EXPECT_DOUBLE_EQ(w2, c.w2);
  }
}

TEST(GkPlateRows, SettledBoltCountsAndPlaces) {
  constexpr int kInner = 7, kOuter = 3;
  // Four bolts per row: a four-bolt row marks its inner pair, a two-bolt
  // row keeps its place; the unused slots take the connection's count.
  int bolts4[5] = {4, 2, 4, 0, 0};
  int place4[5] = {kOuter, kInner, kOuter, kInner, kInner};
  Gk_Plate_Settle_Row_Bolts(3, 5, 4, bolts4, place4, kInner, kOuter);
  EXPECT_EQ((std::vector<int>(bolts4, bolts4 + 5)), (std::vector<int>{4, 2, 4, 4, 4}));
  EXPECT_EQ((std::vector<int>(place4, place4 + 5)), (std::vector<int>{kInner, kInner, kInner, kOuter, kOuter}));
  // Two bolts per row: every used row has two at the outer place, an empty
  // row stays empty.
  int bolts2[4] = {4, 0, 2, 9};
  int place2[4] = {kInner, kInner, kInner, kInner};
  Gk_Plate_Settle_Row_Bolts(3, 4, 2, bolts2, place2, kInner, kOuter);
  EXPECT_EQ((std::vector<int>(bolts2, bolts2 + 4)), (std::vector<int>{2, 0, 2, 2}));
  EXPECT_EQ((std::vector<int>(place2, place2 + 4)), (std::vector<int>{kOuter, kOuter, kOuter, kOuter}));
}

TEST(GkPlateRows, RowPitchesBelowTheWasherAreRefusedAndTheRestCleared) {
  double pitches[5] = {80.0, 20.0, 70.0, 55.0, 66.0};
  // Three rows: two pitches; the second is below d_p = 30 mm.
  EXPECT_EQ(Gk_Plate_Check_Row_Pitches(pitches, 3, 5, 30.0, nullptr, 0), 1);
  EXPECT_EQ((std::vector<double>(pitches, pitches + 5)), (std::vector<double>{80.0, 20.0, 0.0, 0.0, 0.0}));
  double fine[3] = {30.0, 31.0, 5.0};
  EXPECT_EQ(Gk_Plate_Check_Row_Pitches(fine, 3, 3, 30.0, nullptr, 0), 0);  // equal to d_p passes
  EXPECT_EQ(Gk_Plate_Check_Row_Count(20, 20, 20, nullptr, 0), 0);
  EXPECT_EQ(Gk_Plate_Check_Row_Count(3, 21, 20, nullptr, 0), 1);
  EXPECT_EQ(Gk_Plate_Check_Inner_Bolt_Distance(30.0, 30.0, nullptr, 0), 0);
  EXPECT_EQ(Gk_Plate_Check_Inner_Bolt_Distance(29.9, 30.0, nullptr, 0), 1);
}

}  // namespace
