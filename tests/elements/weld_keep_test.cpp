// The validation a weld check without a printout keeps for the next check
// of the same weld: a weld that differs in one input, the edition or the
// annex values is validated anew, and changing forces give what a check with
// a printout (which never keeps anything) gives, bit for bit.

#include <cstring>
#include <functional>
#include <iterator>
#include <string>

#include "weld_fixture.h"

namespace {

class WeldKeepTest : public WeldTest {
 protected:
  // A double fillet weld a 5, l_w 200 between plates of 10 and 12 mm of
  // S235 under N and a shear along the weld, by the directional method.
  WeldRecord Loaded() {
    WeldRecord r = Fillet(5.0, 200.0, 90.0, kS235, 10.0, 12.0);
    r.sides = WELD_SIDES_BOTH;
    r.options = WELD_OPT_DIRECTIONAL;
    r.force_input = WELD_FORCES_SECTIONAL;
    r.n_ed = 100e3;
    r.v_p_ed = 50e3;
    return r;
  }

  struct Outcome {
    int result = 0;
    WeldRecord record{};
  };
  static Outcome Quiet(const WeldRecord& w) {
    Outcome o;
    o.record = w;
    o.result = Weld_Check(&o.record, nullptr, 0, 0, "");
    return o;
  }
  static Outcome Printed(const WeldRecord& w) {
    Outcome o;
    o.record = w;
    DocCapture d;
    o.result = Weld_Check(&o.record, d.f, 2, 0, "");
    return o;
  }

  static bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
  static void Expect_Same(const Outcome& a, const Outcome& b, const std::string& what) {
    const WeldRecord &x = a.record, &y = b.record;
    EXPECT_EQ(a.result, b.result) << what;
    EXPECT_EQ(x.result_flags, y.result_flags) << what;
    const double pairs[][2] = {{x.u_max, y.u_max},
                               {x.sigma_1, y.sigma_1},
                               {x.sigma_2, y.sigma_2},
                               {x.f_1w_d, y.f_1w_d},
                               {x.f_2w_d, y.f_2w_d},
                               {x.f_w_ed, y.f_w_ed},
                               {x.f_w_rd, y.f_w_rd},
                               {x.sigma_perp, y.sigma_perp},
                               {x.tau_par, y.tau_par},
                               {x.effective_length, y.effective_length},
                               {x.geometry.angle, y.geometry.angle},
                               {x.geometry.throat, y.geometry.throat},
                               {x.plate1.material.beta_w, y.plate1.material.beta_w},
                               {x.plate1.material.tensile_strength, y.plate1.material.tensile_strength},
                               {x.plate2.material.beta_w, y.plate2.material.beta_w},
                               {x.plate2.material.tensile_strength, y.plate2.material.tensile_strength}};
    for (size_t i = 0; i < std::size(pairs); ++i)
      EXPECT_TRUE(Same_Bits(pairs[i][0], pairs[i][1])) << what << ", value " << i << ": " << pairs[i][0] << " "
                                                       << pairs[i][1];
  }
};

// One input changed after the weld was checked and its validation kept:
// the check of the changed weld equals its check with a printout and
// differs from the first weld's utilisation.
TEST_F(WeldKeepTest, ChangedInputIsValidatedAnew) {
  struct Case {
    const char* what;
    std::function<void(WeldRecord&)> base;    // both welds
    std::function<void(WeldRecord&)> change;  // the second one only
    std::function<void()> globals = [] {};    // set before the second check
    int first_edition = 0;
  };
  const auto none = [](WeldRecord&) {};
  const Case cases[] = {
      {"throat 4 mm", none, [](WeldRecord& w) { w.geometry.throat = 4.0; }},
      {"length 150 mm", none, [](WeldRecord& w) { w.geometry.length = 150.0; }},
      // Both plates S355: f_u 510, β_w 0.9 instead of 360 and 0.8.
      {"plates of S355", none,
       [](WeldRecord& w) {
         w.plate1.material.grade = w.plate2.material.grade = kS355;
       }},
      // Above 120° the validation checks the weld at 120° (EN 1993-1-8 4.3.2.1).
      {"opening angle 130°", none, [](WeldRecord& w) { w.geometry.angle = 130.0; }},
      // S460: β_w 1.0 of the recommended values, 0.85 of the German annex.
      {"German annex with plates of S460",
       [](WeldRecord& w) { w.plate1.material.grade = w.plate2.material.grade = kS460N; }, none,
       [] { Use_Annex_Group(1); }},
      // A 3.5 mm plate is thick enough under the 2025 rules (3 mm), not under
      // the 2010 rules (4 mm): an input error.
      {"2010 rules with a 3.5 mm plate", [](WeldRecord& w) { w.plate1.thickness = 3.5; }, none,
       [] { Set_Ec3_Edition(0); }, 1},
  };
  for (const Case& c : cases) {
    Set_Ec3_Edition(c.first_edition);
    Use_Annex_Group(0);
    WeldRecord first = Loaded();
    c.base(first);
    WeldRecord second = first;
    c.change(second);
    const Outcome kept = Quiet(first);
    c.globals();
    const Outcome quiet = Quiet(second);
    Expect_Same(quiet, Printed(second), c.what);
    EXPECT_NE(quiet.record.u_max, kept.record.u_max) << c.what;
    Expect_Same(Quiet(first), Printed(first), std::string(c.what) + ", back");
  }
  Use_Annex_Group(0);
  Set_Ec3_Edition(0);
}

// The forces change from check to check of the same weld. Each check equals
// the check with a printout; the last one is the hand check: F_N = 100 kN /
// 2 / 200 mm = 250 kN/m, σ⊥ = τ⊥ = 250/√2/5 = 35.36 N/mm², τ∥ = 50 kN / 2 /
// 200 mm / 5 mm = 25 N/mm²; σ_1 = √(35.36² + 3·(35.36² + 25²)) = 82.92 N/mm²
// against 360/(0.8·1.25) = 360 N/mm² (EN 1993-1-8 (4.1)): U = 0.230.
TEST_F(WeldKeepTest, ChangingForcesAsCheckedAfresh) {
  const double series[][3] = {{100e3, 50e3, 0.0}, {-300e3, 0.0, 2e3}, {0.0, 0.0, 0.0}, {100e3, 50e3, 0.0}};
  Outcome last;
  int step = 0;
  for (const auto& f : series) {
    WeldRecord w = Loaded();
    w.n_ed = f[0];
    w.v_p_ed = f[1];
    w.m_s_ed_Nm = f[2];
    last = Quiet(w);
    Expect_Same(last, Printed(w), "step " + std::to_string(step++));
  }
  EXPECT_EQ(last.result, 0);
  EXPECT_NEAR(last.record.sigma_1, 82.92, 0.01);
  EXPECT_NEAR(last.record.u_max, 0.230, 0.001);
}

}  // namespace
