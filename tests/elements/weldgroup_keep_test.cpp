// The lines a weld group check without a printout keeps for the next check
// of the same group: a group that differs in one input byte, the edition or
// the annex values gets its own lines, and changing forces give what a check
// with a printout (which never keeps anything) gives, bit for bit.

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "core/textutil.h"
#include "weldgroup_fixture.h"

namespace {

constexpr int kS355 = 2;

class WeldgroupKeepTest : public WeldgroupTest {
 protected:
  void SetUp() override {
    WeldgroupTest::SetUp();
    edition_ = g_ec3_edition;
    g_ec3_edition = 0;
  }
  void TearDown() override {
    g_ec3_edition = edition_;
    WeldgroupTest::TearDown();
  }

  // The IPE 300 group checked weld by weld under N, M_y and V_z.
  static WeldGroupRecord Loaded_Group() {
    WeldGroupRecord g = Ipe300_Group();
    g.mode = 1;
    g.directional = 1;
    g.n_ed = 80e3;
    g.m_y_ed = 50e6;
    g.v_z_ed = 100e3;
    return g;
  }

  static PlateRecord S355_Plate(double t) {
    PlateRecord p = Plate(t);
    p.material.grade = kS355;
    Plate_Validate(&p, nullptr, 0, PLATE_MATERIAL, "");
    return p;
  }

  struct Outcome {
    int result = 0;
    WeldGroupRecord record{};
  };

  // Without a printout: the kept lines when there are any.
  static Outcome Quiet(const WeldGroupRecord& g) {
    Outcome o;
    o.record = g;
    o.result = Weldgroup_Check(&o.record, nullptr, 0, 0, 0, 0);
    return o;
  }
  // With a printout: everything built anew.
  static Outcome Printed(const WeldGroupRecord& g) {
    Outcome o;
    o.record = g;
    DocCapture doc;
    o.result = Weldgroup_Check(&o.record, doc.f, 1, 0, 0, 0);
    return o;
  }

  template <class T>
  static bool Same_Bits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  }
  // Every result of the check bit for bit, and what the check leaves of the input.
  static void Expect_Same(const Outcome& a, const Outcome& b, const std::string& what) {
    EXPECT_EQ(a.result, b.result) << what;
    EXPECT_TRUE(Same_Bits(a.record.u_w, b.record.u_w)) << what << ": " << a.record.u_w << " " << b.record.u_w;
    EXPECT_TRUE(Same_Bits(a.record.u_position, b.record.u_position)) << what;
    EXPECT_TRUE(Same_Bits(a.record.governing, b.record.governing)) << what;
    EXPECT_TRUE(Same_Bits(a.record.sigma_max, b.record.sigma_max)) << what;
    EXPECT_TRUE(Same_Bits(a.record.sigma_min, b.record.sigma_min)) << what;
    EXPECT_TRUE(Same_Bits(a.record.contact_share, b.record.contact_share)) << what;
    EXPECT_EQ(a.record.full_penetration_work, b.record.full_penetration_work) << what;
  }

 private:
  int edition_ = 0;
};

// One input changed after the group was checked and kept: the check of the
// changed group equals its check with a printout, and differs from the kept
// group's result (so the kept lines would have given a wrong figure).
TEST_F(WeldgroupKeepTest, ChangedInputGetsItsOwnLines) {
  struct Case {
    const char* what;
    std::function<void(WeldGroupRecord&)> base;    // both groups
    std::function<void(WeldGroupRecord&)> change;  // the second one only
    std::function<void()> globals = [] {};         // set before the second check
    int first_edition = 0;
  };
  const auto none = [](WeldGroupRecord&) {};
  const Case cases[] = {
      {"throat of weld 1 from 6 to 5 mm", none, [](WeldGroupRecord& g) { g.a_w[0] = 5.0; }},
      {"web welds 150 mm long", none, [](WeldGroupRecord& g) { g.l_w[2] = g.l_w[6] = 150.0; }},
      {"opening angle 60°", none, [](WeldGroupRecord& g) { g.theta = 60.0; }},
      {"ends deducted", none, [](WeldGroupRecord& g) { g.ends_deducted = 1; }},
      {"simplified method", none, [](WeldGroupRecord& g) { g.directional = 0; }},
      {"plate and profile S355", none,
       [](WeldGroupRecord& g) {
         g.plate = S355_Plate(g.plate.thickness);
         g.profile.material.grade = kS355;
         Material_Validate(&g.profile.material, 10.7, nullptr, 0, "");
       }},
      {"profile flange 12 mm thick", none,
       [](WeldGroupRecord& g) {
         g.profile.t_fo = g.profile.t_fu = 12.0;
         Profile_Validate(&g.profile, nullptr, 0, "");
       }},
      // A 50 mm plate of S355 has f_u 470 N/mm² (EN 1993-1-1 Table 3.1), the
      // profile's 10.7 mm flange 510 N/mm²; the German annex takes the 510
      // N/mm² up to 40 mm for the plate as well.
      {"German annex with a 50 mm plate of S355",
       [](WeldGroupRecord& g) {
         g.plate = S355_Plate(50.0);
         g.profile.material.grade = kS355;
         Material_Validate(&g.profile.material, 10.7, nullptr, 0, "");
       },
       none, [] { Nad_Ec3_Parameters()->group = 1; }},
      // A 3.5 mm plate is thick enough under the 2025 rules (3 mm), not under
      // the 2010 rules (4 mm): the group cannot be checked.
      {"2010 rules with a 3.5 mm plate", [](WeldGroupRecord& g) { g.plate = Plate(3.5); }, none,
       [] { g_ec3_edition = 0; }, 1},
  };
  for (const Case& c : cases) {
    g_ec3_edition = c.first_edition;
    Nad_Ec3_Parameters()->group = 0;
    WeldGroupRecord first = Loaded_Group();
    c.base(first);
    WeldGroupRecord second = first;
    c.change(second);
    const Outcome kept = Quiet(first);
    c.globals();
    const Outcome quiet = Quiet(second);
    const Outcome printed = Printed(second);
    Expect_Same(quiet, printed, c.what);
    EXPECT_NE(quiet.record.u_w, kept.record.u_w) << c.what;
    // And back: the first group again, without and with a printout.
    Expect_Same(Quiet(first), Printed(first), std::string(c.what) + ", back");
  }
  Nad_Ec3_Parameters()->group = 0;
}

// The forces change from check to check of the same group: symmetric and
// unsymmetric loading, no forces, a force that is not a number. Each check
// equals the same check with a printout. The last one is the hand check of
// the IPE 300 group: σ_w,x = -147.80 at the top flange face, σ_1 =
// √2·147.80 = 209.02 N/mm² against f_u/(β_w γM2) = 360/(0.8·1.25) = 360 N/mm²
// (EN 1993-1-8 (4.1)): U_w = 0.581.
TEST_F(WeldgroupKeepTest, ChangingForcesAsCheckedAfresh) {
  struct Forces {
    double n, m_y, m_z, v_y, v_z;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Forces series[] = {
      {80e3, 50e6, 0.0, 0.0, 100e3}, {200e3, 0.0, 0.0, 0.0, 0.0},   {0.0, -30e6, 5e6, 20e3, 40e3},
      {0.0, 0.0, 0.0, 0.0, 0.0},     {0.0, nan, 0.0, 0.0, 0.0},      {-150e3, 20e6, 0.0, 0.0, -60e3},
      {80e3, 50e6, 0.0, 0.0, 100e3}, {0.0, 50e6, 0.0, 0.0, 100e3},
  };
  int step = 0;
  Outcome last;
  for (const Forces& f : series) {
    WeldGroupRecord g = Loaded_Group();
    g.n_ed = f.n;
    g.m_y_ed = f.m_y;
    g.m_z_ed = f.m_z;
    g.v_y_ed = f.v_y;
    g.v_z_ed = f.v_z;
    last = Quiet(g);
    Expect_Same(last, Printed(g), "step " + std::to_string(step++));
  }
  EXPECT_NEAR(last.record.governing[WG_SIGMA_X], -147.80, 0.01);
  EXPECT_NEAR(last.record.u_w, 0.581, 0.001);
}

// Two groups in turn (the two sides of a joint): each keeps its own lines.
TEST_F(WeldgroupKeepTest, TwoGroupsInTurn) {
  WeldGroupRecord left = Loaded_Group();
  WeldGroupRecord right = Loaded_Group();
  right.a_w[0] = right.a_w[3] = 8.0;
  for (int round = 0; round < 3; ++round) {
    left.m_y_ed = 50e6 + 10e6 * round;
    right.m_y_ed = 40e6 - 10e6 * round;
    Expect_Same(Quiet(left), Printed(left), "left " + std::to_string(round));
    Expect_Same(Quiet(right), Printed(right), "right " + std::to_string(round));
  }
}

// Lines that failed their checks are never kept; lines of a round section
// depend on the forces and are never kept either.
TEST_F(WeldgroupKeepTest, FailedAndRoundGroupsAsCheckedAfresh) {
  WeldGroupRecord thin = Loaded_Group();
  thin.plate = Plate(3.5);
  for (int i = 0; i < 2; ++i) {
    const Outcome o = Quiet(thin);
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.record.u_w, -1.0);
    Expect_Same(o, Printed(thin), "thin plate");
  }
  WeldGroupRecord tube = Group(Validated(Parametrised(PROFILE_TUBE, 88.9, 5.0, 0, 0, 0, 0, 0, 0)));
  tube.a_w[0] = 4.0;
  tube.mode = 1;
  tube.directional = 1;
  for (double m : {2e6, 3.5e6, -1e6}) {
    tube.m_y_ed = m;
    tube.v_z_ed = 0.5 * m * 1e-3;
    Expect_Same(Quiet(tube), Printed(tube), "tube");
  }
}

}  // namespace
