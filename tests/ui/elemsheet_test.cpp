// The change callbacks of the connection-element sheets and the compression
// T-stub's force in the sheet's units.

#include "ui/elemsheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "../anschluss/elemdoc_fixture.h"
#include "anschluss/elemdoc.h"

namespace {

// The clamp callbacks work on the field in place and also return the value kept, so the test
// checks both. A clamp that corrected one of them alone would fail here.
TEST(ElemsheetClamps, FieldsStayWithinTheirLimits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double (*clamp)(double*);
    double typed, kept;
  };
  // The lower limit of a clamp need not be its fallback: 0.01 passes Elemdoc_Clamp_Beta_J, while 0
  // and NaN become 2/3. The bolt rows are limited to 1 to 20 but not rounded, so 2.6 stays 2.6.
  const Case cases[] = {
      {Elemdoc_Clamp_Beta_J, 0.0, 2.0 / 3.0}, {Elemdoc_Clamp_Beta_J, 0.01, 0.01},
      {Elemdoc_Clamp_Beta_J, 3.0, 3.0},       {Elemdoc_Clamp_Beta_J, nan, 2.0 / 3.0},
      {Elemdoc_Clamp_Bolt_Rows, 0.0, 1.0},    {Elemdoc_Clamp_Bolt_Rows, 25.0, 20.0},
      {Elemdoc_Clamp_Bolt_Rows, 2.6, 2.6},    {Elemdoc_Clamp_Bolt_Rows, nan, 1.0},
      {Elemdoc_Clamp_Alpha_M, 0.5, 1.0},      {Elemdoc_Clamp_Alpha_M, 2.5, 2.0},
      {Elemdoc_Clamp_Alpha_M, 1.5, 1.5},
  };
  for (const Case& k : cases) {
    double v = k.typed;
    EXPECT_EQ(k.clamp(&v), k.kept) << k.typed;
    EXPECT_EQ(v, k.kept);
  }
  // Without a field to correct, the callback still has to return its fallback and must not
  // dereference the pointer.
  EXPECT_EQ(Elemdoc_Clamp_Beta_J(nullptr), 2.0 / 3.0);
}

TEST(ElemsheetUnits, CompressionForceInKilonewtonOnTheSheet) {
  TstubCompressionRecord t;
  Tstub_Comp_Init_Record(&t);
  t.F_c_Ed = 450000.0;
  Tstub_Comp_To_Sheet_Units(&t);
  EXPECT_DOUBLE_EQ(t.F_c_Ed, 450.0);
  Tstub_Comp_From_Sheet_Units(&t);
  EXPECT_DOUBLE_EQ(t.F_c_Ed, 450000.0);
}

// Builds a group in record units (N, mm, mm²) on top of Fgroup_Init. The seven forces all differ,
// so a conversion that mixes up two fields shows in the comparisons.
FastenerGroupRecord Group(int kind, int tension_category, int options, double l_j) {
  FastenerGroupRecord g;
  Fgroup_Init(&g);
  g.fastener.kind = kind;
  g.tension_category = tension_category;
  g.options = options;
  g.l_j = l_j;
  g.f_v_ed = 80000, g.f_v_ed_ser = 60000, g.sum_f_v_ed = 320000, g.f_t_ed = 50000;
  g.f_t_ed_ser = 40000, g.v_eff_ed = 90000, g.n_ed = 100000;
  g.a_net = 1234.0;
  g.m_ed_Nm = 150.0;
  g.bolts_per_row = 3;
  return g;
}

TEST(ElemsheetUnits, GroupRoundTrip) {
  // Option bits that have to come through the sheet and back unchanged. They are set together with
  // the single-lap bit in one case.
  constexpr int kOthers =
      FGROUP_OPT_NO_PIN_SHEAR | FGROUP_OPT_NO_PIN_BEARING | FGROUP_OPT_PIN_MOMENT | FGROUP_OPT_SEPARATING_LAYER;
  struct Case {
    // The sheet numbers the tension category 0, 1, 2, where the record holds 0, FGROUP_CATEGORY_D
    // and FGROUP_CATEGORY_E. options_back differs from options just where the sheet cannot show a
    // bit for that fastener.
    int kind, category, sheet_category, options, options_back;
  };
  const Case cases[] = {
      {0, 0, 0, FGROUP_OPT_THREAD, FGROUP_OPT_THREAD},
      {0, FGROUP_CATEGORY_D, 1, FGROUP_OPT_SINGLE_LAP | kOthers, FGROUP_OPT_SINGLE_LAP | kOthers},
      // plate 1 is checked unless the fastener is a pin
      {0, FGROUP_CATEGORY_E, 2, FGROUP_OPT_NO_PLATE1 | FGROUP_OPT_CONCENTRIC, FGROUP_OPT_CONCENTRIC},
      {FASTENER_PIN, 0, 0, FGROUP_OPT_NO_PLATE1 | FGROUP_OPT_NO_PLATE2 | FGROUP_OPT_PIN_MOMENT,
       FGROUP_OPT_NO_PLATE1 | FGROUP_OPT_NO_PLATE2 | FGROUP_OPT_PIN_MOMENT},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << k.kind << " options " << k.options);
    // g_bolted_sheet is global, so each case starts from a reset state and cannot pass on what the
    // case before it left.
    Elemdoc_Reset_Sheet_State();
    FastenerGroupRecord g = Group(k.kind, k.category, k.options, 120.0);
    Fgroup_To_Sheet_Units(&g);
    EXPECT_EQ(g.tension_category, k.sheet_category);
    EXPECT_DOUBLE_EQ(g.f_v_ed, 80.0);
    EXPECT_DOUBLE_EQ(g.n_ed, 100.0);
    // An area goes from mm² to cm²: 1234 / 100 = 12.34. The forces above are divided by 1000
    // instead.
    EXPECT_DOUBLE_EQ(g.a_net, 12.34);
    // The switch is derived from the joint length: 120 mm is not zero, so it comes up on.
    EXPECT_EQ(g_bolted_sheet.long_joint, 1);
    EXPECT_EQ(g_bolted_sheet.bolts_per_row, 3.0);
    EXPECT_DOUBLE_EQ(g_bolted_sheet.slip_coefficient, 0.50);  // class A
    Fgroup_From_Sheet_Units(&g);
    EXPECT_EQ(g.tension_category, k.category);
    EXPECT_EQ(g.options, k.options_back);
    EXPECT_DOUBLE_EQ(g.f_v_ed, 80000.0);
    EXPECT_DOUBLE_EQ(g.f_v_ed_ser, 60000.0);
    EXPECT_DOUBLE_EQ(g.sum_f_v_ed, 320000.0);
    EXPECT_DOUBLE_EQ(g.f_t_ed, 50000.0);
    EXPECT_DOUBLE_EQ(g.f_t_ed_ser, 40000.0);
    EXPECT_DOUBLE_EQ(g.v_eff_ed, 90000.0);
    EXPECT_DOUBLE_EQ(g.a_net, 1234.0);
    EXPECT_DOUBLE_EQ(g.l_j, 120.0);
    EXPECT_DOUBLE_EQ(g.m_ed_Nm, 150.0) << "a pin keeps its moment";
    EXPECT_EQ(g.bolts_per_row, 3);
  }
}

TEST(ElemsheetUnits, LongJointSwitch) {
  Elemdoc_Reset_Sheet_State();
  FastenerGroupRecord g = Group(0, 0, 0, 120.0);
  Fgroup_To_Sheet_Units(&g);
  // The record still holds 120 mm at this point. The way back reads the switch, and when it is off
  // the length is cleared to 0.
  g_bolted_sheet.long_joint = 0;  // switched off on the sheet
  Fgroup_From_Sheet_Units(&g);
  EXPECT_EQ(g.l_j, 0.0);

  // A document without a joint length, then one with 120 mm: the second keeps it.
  ElemdocPtr d(new ElementDocument{});
  Elemdoc_Init(d.get());
  Fgroup_To_Sheet_Units(&d->group);
  EXPECT_EQ(g_bolted_sheet.long_joint, 0);
  // Closes the pair of conversions before the record is set up again. The record keeps its
  // address, so a switch remembered from this first pass would wrongly clear the 120 mm below.
  Fgroup_From_Sheet_Units(&d->group);
  Elemdoc_Init(d.get());  // the same record set up anew
  d->group.l_j = 120.0;
  Fgroup_To_Sheet_Units(&d->group);
  EXPECT_EQ(g_bolted_sheet.long_joint, 1);
  Fgroup_From_Sheet_Units(&d->group);
  EXPECT_DOUBLE_EQ(d->group.l_j, 120.0);
}

// The tension T-stub: forces per bolt in kN on the sheet, the switches from
// the record and back; rows beyond the count keep their force in N.
TEST(ElemsheetUnits, TstubRoundTrip) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    int bolts, rows;
    int four_typed;      // the sheet's switch after the conversion to the sheet, -1 kept
    double rows_typed;   // n_b typed on the sheet, -1 kept
    int switch_shown, bolts_back, rows_back;
  };
  // The typed count gets 0.1 added and is then truncated: 2.95 gives 3.05 and so 3 rows. The
  // result is held to 1 to 20, and NaN ends at 1.
  const Case cases[] = {
      {2, 2, -1, -1, 0, 2, 2},  // unchanged
      {4, 3, -1, -1, 1, 4, 3},
      {2, 2, 1, -1, 0, 4, 2},   // four bolts chosen
      {4, 1, 0, 2.95, 1, 2, 3},  // 2.95 + 0.1 truncated
      {2, 2, -1, 25.0, 0, 2, 20},  // beyond the record's rows
      {2, 2, -1, 0.0, 0, 2, 1},
      {2, 2, -1, nan, 0, 2, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.bolts << " bolts, " << k.rows << " rows, n_b " << k.rows_typed);
    TstubRecord t;
    Tstub_Init_Record(&t);
    Fastener_Defaults(&t.fastener);
    t.bolts_per_row = k.bolts, t.rows = k.rows;
    // Row i holds i + 1 kN, so each row can be told from its neighbours and a row scaled twice or
    // not at all stands out.
    for (int i = 0; i < TSTUB_MAX_ROWS; ++i) t.F_t_Ed[i] = 1000.0 * (i + 1);
    const double preload = t.fastener.preload_force;
    EXPECT_EQ(Tstub_To_Sheet_Units(&t), k.switch_shown);
    EXPECT_EQ(g_tstub_sheet.four_bolts, k.switch_shown);
    EXPECT_EQ(g_tstub_sheet.rows, double(k.rows));
    EXPECT_DOUBLE_EQ(t.F_t_Ed[0], 1.0);
    EXPECT_DOUBLE_EQ(t.F_t_Ed[k.rows - 1], double(k.rows));
    EXPECT_DOUBLE_EQ(t.F_t_Ed[k.rows], 1000.0 * (k.rows + 1)) << "not counted: N";
    EXPECT_DOUBLE_EQ(t.fastener.preload_force, preload * 0.001);
    if (k.four_typed >= 0) g_tstub_sheet.four_bolts = k.four_typed;
    // NaN differs from -1, so the NaN case is written to the sheet as well.
    if (k.rows_typed != -1) g_tstub_sheet.rows = k.rows_typed;
    Tstub_From_Sheet_Units(&t);
    EXPECT_EQ(t.bolts_per_row, k.bolts_back);
    EXPECT_EQ(t.rows, k.rows_back);
    // The way back must scale the rows that were converted, not the rows now typed. In the case of
    // 1 row raised to 3, row 0 alone went to kN; multiplying by the new count would turn the 2000
    // N of row 1 into 2000000.
    for (int i = 0; i < TSTUB_MAX_ROWS; ++i) EXPECT_DOUBLE_EQ(t.F_t_Ed[i], 1000.0 * (i + 1)) << "row " << i;
    EXPECT_DOUBLE_EQ(t.fastener.preload_force, preload);
  }
}

TEST(ElemsheetUnits, TstubRowCountRaisedOnTheSheet) {
  TstubRecord t;
  Tstub_Init_Record(&t);
  t.rows = 2;
  // The third force is set although two rows count, to follow a value that lies beyond the count.
  t.F_t_Ed[0] = 50000.0, t.F_t_Ed[1] = 60000.0, t.F_t_Ed[2] = 70000.0;
  Tstub_To_Sheet_Units(&t);
  g_tstub_sheet.rows = 3.0;
  Tstub_From_Sheet_Units(&t);
  EXPECT_EQ(t.rows, 3);
  EXPECT_DOUBLE_EQ(t.F_t_Ed[2], 70000.0) << "kept in N while not counted";
  Tstub_To_Sheet_Units(&t);
  EXPECT_DOUBLE_EQ(t.F_t_Ed[1], 60.0);
  EXPECT_DOUBLE_EQ(t.F_t_Ed[2], 70.0) << "counted now: kN";
  Tstub_From_Sheet_Units(&t);

  // A row count no record holds (a damaged file) scales only the record's rows.
  t.rows = 25;
  // The sheet shows the damaged count of 25 as it is; the limit of 20 is applied on the way back.
  // The forces must survive both steps without a write past the array.
  Tstub_To_Sheet_Units(&t);
  EXPECT_EQ(g_tstub_sheet.rows, 25.0);
  Tstub_From_Sheet_Units(&t);
  EXPECT_EQ(t.rows, 20);
  EXPECT_DOUBLE_EQ(t.F_t_Ed[2], 70000.0);
}

}  // namespace
