// Values that can only be wrong: the data check refuses each with the
// field's name, its value and what is allowed, and changes nothing of it;
// the weld check asked for a weld without throat cannot be met; the
// finite-value test finds every real that is no number.

#include "joint/valuecheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "datacheck_fixture.h"

namespace {

class ValueCheck : public DataCheckTest {
 protected:
  // The error lines of the check of the example with one change.
  std::string Lines_After(const std::function<void(JointData*)>& change, int* result) {
    JointData* j = Example_Joint();
    change(j);
    DocCapture report;
    *result = Check(&j->model, report.f, 1, 1);
    return report.Bytes();
  }
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(ValueCheck, TheExampleHasNoValueThatCanOnlyBeWrong) {
  JointData* j = Example_Joint();
  DocCapture report;
  Check(&j->model, report.f, 1, 0);
  EXPECT_FALSE(Has(report.Bytes(), "Unzulässige Eingabe")) << report.Bytes();
  EXPECT_EQ(Check_Joint_Values(j, report.f, 0), 0);
  const char* field = nullptr;
  EXPECT_EQ(Joint_Values_Finite(j, &field), 1) << field;
}

// One value per row below what any part can have: one error line and one box
// naming it, the value itself kept (the data check does not make up a value
// the user never gave).
TEST_F(ValueCheck, NegativeLengthsThicknessesClearancesAndCountsAreRefused) {
  struct Case {
    const char* field;
    std::function<void(JointData*)> change;
    const char* line;
  };
  const Case cases[] = {
      {"s0.welds[1].throat", [](JointData* j) { j->model.side[0].welds[WELD_WEB].throat = -1.0; },
       "Unzulässige Eingabe: s0.welds[1].throat = -1 (zulässig: 0 oder mehr)"},
      {"s0.bolts.clearance", [](JointData* j) { j->model.side[0].bolts.clearance = -1.0; },
       "Unzulässige Eingabe: s0.bolts.clearance = -1 (zulässig: 0 oder mehr)"},
      {"s0.end_plate.thickness", [](JointData* j) { j->model.side[0].end_plate.thickness = -20.0; },
       "Unzulässige Eingabe: s0.end_plate.thickness = -20 (zulässig: 0 oder mehr)"},
      {"s0.row_pitch[1]", [](JointData* j) { j->model.side[0].row_pitch[1] = -5.0; },
       "Unzulässige Eingabe: s0.row_pitch[1] = -5 (zulässig: 0 oder mehr)"},
      {"s0.bolt_e2", [](JointData* j) { j->model.side[0].bolt_e2 = -40.0; },
       "Unzulässige Eingabe: s0.bolt_e2 = -40 (zulässig: 0 oder mehr)"},
      {"c.profile.t_w", [](JointData* j) { j->model.column.profile.t_w = -10.0; },
       "Unzulässige Eingabe: c.profile.t_w = -10 (zulässig: 0 oder mehr)"},
      {"s0.member.beam_profile.material.fy_40",
       [](JointData* j) { j->model.side[0].member.beam_profile.material.fy_40 = kNaN; },
       "Unzulässige Eingabe: s0.member.beam_profile.material.fy_40 = nan (zulässig: 0 oder mehr)"},
      {"s0.tension_rows_top", [](JointData* j) { j->model.side[0].tension_rows_top = -1; },
       "Unzulässige Eingabe: s0.tension_rows_top = -1 (zulässig: 0 oder mehr)"},
      {"s0.welds[0].angle", [](JointData* j) { j->model.side[0].welds[WELD_TOP_FLANGE].angle = INFINITY; },
       "Unzulässige Eingabe: s0.welds[0].angle = inf (zulässig: eine endliche Zahl)"},
  };
  for (const Case& c : cases) {
    Platform_Log_Clear();
    int result = 0;
    const std::string text = Lines_After(c.change, &result);
    EXPECT_EQ(result, 1) << c.field;
    EXPECT_EQ(Count(text, c.line), 1) << c.field << "\n" << text;
    EXPECT_EQ(Count(text, "Unzulässige Eingabe"), 1) << c.field << "\n" << text;
    EXPECT_EQ(Boxes_With(c.line), 1) << c.field;
  }
}

// What may lie below 0: inclinations, offsets, and overhangs down to 0.8 of
// the flange thickness (a flush end plate set into the flange), and the parts
// of the connection that take no part in it.
TEST_F(ValueCheck, SignedValuesAndPartsNotTakingPartAreNoFinding) {
  struct Case {
    const char* what;
    std::function<void(JointData*)> change;
  };
  const Case cases[] = {
      {"inclined beam", [](JointData* j) { j->model.side[0].member.beam_angle = -5.0; }},
      {"overhang -8 mm", [](JointData* j) { j->model.side[0].end_plate_overhang_top = -8.0; }},
      {"left side not taking part", [](JointData* j) { j->model.side[1].end_plate.thickness = -1.0; }},
      {"strap off", [](JointData* j) { j->model.tension_strap_b = -1.0; }},
      {"pitch after the last row", [](JointData* j) { j->model.side[0].row_pitch[5] = -1.0; }},
  };
  for (const Case& c : cases) {
    int result = 0;
    const std::string text = Lines_After(c.change, &result);
    EXPECT_FALSE(Has(text, "Unzulässige Eingabe")) << c.what << "\n" << text;
  }
}

// The record's own values: the edition, the partial factors in force and the
// welds the weld check is to verify.
TEST_F(ValueCheck, EditionFactorsAndWeldsOfTheRecord) {
  struct Case {
    const char* what;
    std::function<void(JointData*)> change;
    const char* line;  // null: no finding
  };
  const Case cases[] = {
      {"edition 99", [](JointData* j) { j->ec3_edition = 99; },
       "Unzulässige Eingabe: ec3_edition = 99 (zulässig: 0 (Ausgabe 2010) oder 1 (Ausgabe 2025))"},
      {"gamma_M2 0", [](JointData* j) { j->partial_factors.gamma_M2 = 0.0; },
       "Unzulässige Eingabe: partial_factors.gamma_M2 = 0 (zulässig: mehr als 0)"},
      {"gamma_M7 NaN", [](JointData* j) { j->partial_factors.gamma_M7 = kNaN; },
       "Unzulässige Eingabe: partial_factors.gamma_M7 = nan (zulässig: mehr als 0)"},
      {"gamma_M0 -1", [](JointData* j) { j->partial_factors.gamma_M0 = -1.0; },
       "Unzulässige Eingabe: partial_factors.gamma_M0 = -1 (zulässig: mehr als 0)"},
      {"web weld 0", [](JointData* j) { j->model.side[0].welds[WELD_WEB].throat = 0.0; },
       "Schweißnaht Trägersteg (s0.welds[1].throat = 0): keine Nahtdicke, U = unendlich > 1"},
      {"flange weld 0.005", [](JointData* j) { j->model.side[0].welds[WELD_TOP_FLANGE].throat = 0.005; },
       "Schweißnaht Trägerflansch oben (s0.welds[0].throat = 0.005): keine Nahtdicke, U = unendlich > 1"},
      {"web weld 0, weld check off",
       [](JointData* j) {
         j->model.side[0].welds[WELD_WEB].throat = 0.0;
         j->check_welds = 0;
       },
       nullptr},
      {"full-penetration butt weld",
       [](JointData* j) {
         WeldGeometry& w = j->model.side[0].welds[WELD_TOP_FLANGE];
         w.kind = WELD_BUTT;
         w.full_penetration = 1;
         w.throat = 0.0;
       },
       nullptr},
      {"flange angles", [](JointData* j) {
         j->model.side[0].side_kind = SIDE_FLANGE_ANGLE;
         j->model.side[0].welds[WELD_WEB].throat = 0.0;
       },
       nullptr},
  };
  for (const Case& c : cases) {
    JointData* j = Example_Joint();
    j->check_welds = 1;
    c.change(j);
    Platform_Log_Clear();
    DocCapture report;
    EXPECT_EQ(Check_Joint_Values(j, report.f, 1), c.line ? 1 : 0) << c.what;
    const std::string text = report.Bytes();
    if (!c.line) {
      EXPECT_EQ(text, "") << c.what;
      continue;
    }
    EXPECT_EQ(Count(text, c.line), 1) << c.what << "\n" << text;
    EXPECT_EQ(Boxes_With(c.line), 1) << c.what;
    // The weld's line is a check that is not met.
    if (Has(c.line, "Schweißnaht")) {
      EXPECT_TRUE(Has(text, "nicht ok")) << text;
    }
  }
}

// The finite-value test looks at every real of the record, also of the parts
// that take no part, the loads and the partial factors.
TEST_F(ValueCheck, TheFiniteValueTestNamesTheFirstRealThatIsNoNumber) {
  struct Case {
    const char* field;
    std::function<void(JointData*)> change;
  };
  const Case cases[] = {
      {"s1.end_plate.thickness", [](JointData* j) { j->model.side[1].end_plate.thickness = kNaN; }},
      {"m.tension_strap_pitch[19]", [](JointData* j) { j->model.tension_strap_pitch[19] = INFINITY; }},
      {"m.splice_web.bolts_right.p2", [](JointData* j) { j->model.splice_web.bolts_right.p2 = -INFINITY; }},
      {"partial_factors.gamma_Mu", [](JointData* j) { j->partial_factors.gamma_Mu = kNaN; }},
      {"loads.at_cut_system_axes[0].values[11]",
       [](JointData* j) { j->loads.at_cut_system_axes[0].values[11] = kNaN; }},
      {"print_control.tolerance", [](JointData* j) { j->print_control.tolerance = kNaN; }},
      {"uniform_fastener.plate.material.poisson", [](JointData* j) { j->uniform_fastener.plate.material.poisson = kNaN; }},
  };
  for (const Case& c : cases) {
    JointData* j = Example_Joint();
    c.change(j);
    const char* field = nullptr;
    EXPECT_EQ(Joint_Values_Finite(j, &field), 0) << c.field;
    EXPECT_STREQ(field, c.field);
  }
}

}  // namespace
