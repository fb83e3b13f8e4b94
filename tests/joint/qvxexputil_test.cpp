// The joint's coordinate system from the cut points of a frame program and
// the member forces turned into it, against systems and rotations worked by
// hand.

#include "joint/qvxexputil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "qvx_fixture.h"

namespace {

using qvxtest::Cut_Point;
using qvxtest::QvxTest;
using qvxtest::V3;

constexpr double kTol = 1e-9;
constexpr double kPi = 3.14159265358979323846;

void Expect_Vec(const double* got, V3 want, const char* what) {
  EXPECT_NEAR(got[0], want.x, kTol) << what;
  EXPECT_NEAR(got[1], want.y, kTol) << what;
  EXPECT_NEAR(got[2], want.z, kTol) << what;
}

void Expect_System(const CoordSystem& s, V3 origin, V3 x, V3 y, V3 z, const char* what) {
  Expect_Vec(s.origin, origin, what);
  Expect_Vec(s.axes[0], x, what);
  Expect_Vec(s.axes[1], y, what);
  Expect_Vec(s.axes[2], z, what);
}

class QvxJoint : public QvxTest {
 protected:
  void TearDown() override {
    Qvx_Transform_Array_Free(&transforms_);
    QvxTest::TearDown();
  }
  const QvxExportObject* Cut(V3 start, V3 x, V3 y, V3 z, double t, double length) {
    cuts_.push_back(Keep(Cut_Point(start, x, y, z, t, length)));
    return cuts_.back();
  }
  CoordSystem System(double* deviation = nullptr, int mode = 0) {
    CoordSystem s;
    EXPECT_EQ(Qvx_Joint_System_From_Cuts(cuts_.data(), int(cuts_.size()), mode, &s, deviation), 1);
    return s;
  }
  std::vector<const QvxExportObject*> cuts_;
  QvxTransformArray* transforms_ = nullptr;
};

TEST_F(QvxJoint, SystemOfTwoMembersInTheXZPlane) {
  // A column from (0, 0, 0) up to the joint (0, 0, 3), a beam from the joint
  // to (5, 0, 3). The joint point is the column's end, as it lies next to the
  // beam. The far ends (0, 0, 0) and (5, 0, 3) and the mean of the near ends
  // M = (0, 0, 3) give the Newell normal n = (0, -15, 0): only the edge from
  // (0, 0, 0) to (5, 0, 3) adds to n.y, (0 - 3)(0 + 5). So y = (0, -1, 0); x
  // stays the column's axis (0, 0, 1), pointing at the joint; z = x × y =
  // (1, 0, 0), not pointing down.
  Cut({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, 0.9, 3.0);
  Cut({0, 0, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.1, 5.0);
  double deviation = -1.0;
  CoordSystem s = System(&deviation);
  Expect_System(s, {0, 0, 3}, {0, 0, 1}, {0, -1, 0}, {1, 0, 0}, "column and beam");
  EXPECT_NEAR(std::fabs(s.axes[1][1]), 1.0, kTol);
  EXPECT_GE(s.axes[2][2], 0.0);
  EXPECT_EQ(deviation, 0.0);
}

TEST_F(QvxJoint, LoneCutPointTakesTheNearerEnd) {
  struct Case {
    double t;
    V3 origin, x;
  };
  // A beam from (1, 2, 3) along +X of length 4: t 0.5 counts as the start,
  // so x points back along the member towards it; t 0.6 gives the end.
  const Case cases[] = {{0.5, {1, 2, 3}, {-1, 0, 0}}, {0.6, {5, 2, 3}, {1, 0, 0}}, {0.0, {1, 2, 3}, {-1, 0, 0}}};
  for (const Case& c : cases) {
    cuts_.clear();
    Cut({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, c.t, 4.0);
    double deviation = -1.0;
    CoordSystem s = System(&deviation);
    Expect_Vec(s.origin, c.origin, "origin");
    Expect_Vec(s.axes[0], c.x, "x");
    // z = x × y must not point down: with x = -X the y axis is negated too,
    // (-X) × (-Y) = +Z; with x = +X, X × Y = +Z.
    Expect_Vec(s.axes[2], {0, 0, 1}, "z");
    EXPECT_NEAR(deviation, 0.0, kTol);
  }
}

TEST_F(QvxJoint, CollinearMembersKeepTheFirstAxes) {
  // A right beam along +X from the joint (0, 0, 0) and a left beam along -X:
  // the far ends (4, 0, 0), (-3, 0, 0) and the joint lie on one line, so
  // n = 0 and the first cut's axes stay, turned to point at the joint:
  // x = -X, y = -Y, z = x × y = +Z.
  Cut({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.25, 4.0);
  Cut({0, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, 0.1, 3.0);
  CoordSystem s = System();
  Expect_System(s, {0, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, "collinear");
  // With the beams' y axes vertical (+Z): x = -X, y = -Z, z = (-X) × (-Z) =
  // -Y, which has no downward part and stays.
  cuts_.clear();
  Cut({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, 0.25, 4.0);
  Cut({0, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 0.1, 3.0);
  s = System();
  Expect_System(s, {0, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, -1, 0}, "collinear, y vertical");
}

TEST_F(QvxJoint, DeviationOfAnEndOutOfThePlane) {
  // A column below the joint (0, 0, 3) and two beams; the left beam's far end
  // is lifted 0.2 out of the x-z plane to (-5, 0.2, 3). Newell over the far
  // ends F0 (0, 0, 0), F1 (5, 0, 3), F2 (-5, 0.2, 3) and M (0, 0, 3):
  //   F0 -> F1: n.y += (0 - 3)(0 + 5) = -15
  //   F1 -> F2: n.x += (0 - 0.2)(3 + 3) = -1.2, n.z += (5 + 5)(0 + 0.2) = 2
  //   F2 -> M:  n.x += (0.2 - 0)(3 + 3) = 1.2,  n.z += (-5 - 0)(0.2 + 0) = -1
  // n = (0, -15, 1), y = n / sqrt(226) (then turned so that z is not down).
  // Distance of F2 from the plane through M: |(-5, 0.2, 0) · n| / sqrt(226) =
  // 3 / sqrt(226); of F0: |(0, 0, -3) · n| / sqrt(226), the same; 0.1996,
  // the lift of 0.2 less the plane's small tilt towards it.
  Cut({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, 0.9, 3.0);
  Cut({0, 0, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.1, 5.0);
  const double len = std::sqrt(25.0 + 0.04);
  Cut({0, 0, 3}, {-5 / len, 0.2 / len, 0}, {0.2 / len, 5 / len, 0}, {0, 0, -1}, 0.1, len);
  double deviation = 0.0;
  CoordSystem s = System(&deviation);
  EXPECT_NEAR(deviation, 3.0 / std::sqrt(226.0), kTol);
  EXPECT_NEAR(std::fabs(s.axes[1][1]), 15.0 / std::sqrt(226.0), kTol);
  EXPECT_GT(deviation, QVX_DEVIATION_LIMIT);
  // Without the lift: no deviation.
  cuts_.pop_back();
  Cut({0, 0, 3}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, 0.1, 5.0);
  System(&deviation);
  EXPECT_NEAR(deviation, 0.0, kTol);
}

TEST_F(QvxJoint, EmptyListsAndNullSystem) {
  CoordSystem s;
  double deviation = 7.0;
  EXPECT_EQ(Qvx_Joint_System_From_Cuts(nullptr, 3, 0, &s, &deviation), 1);
  Expect_System(s, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, "no cuts");
  EXPECT_EQ(deviation, 0.0);
  const QvxExportObject* none[1] = {nullptr};
  EXPECT_EQ(Qvx_Joint_System_From_Cuts(none, 0, 0, &s, nullptr), 1);
  EXPECT_EQ(Qvx_Joint_System_From_Cuts(none, 1, 0, nullptr, nullptr), 0);
  // A list holding a null object does not fail.
  EXPECT_EQ(Qvx_Joint_System_From_Cuts(none, 1, 0, &s, &deviation), 1);
  EXPECT_EQ(Qvx_Flip_System_YZ(nullptr), nullptr);
}

// ---------------------------------------------------------------------------
// The frame corner worked by hand: a right beam along +X, a left beam along
// -X and a column below along -Z, all meeting at (2, 0, 3) m.
//
// Members (start s, local axes, length L, cut at t):
//   right:  s (2, 0, 3), x +X, y +Y, z +Z,  L 5, t 0.05: cut (2.25, 0, 3)
//   left:   s (2, 0, 3), x -X, y -Y, z +Z,  L 4, t 0.1:  cut (1.6, 0, 3)
//   column: s (2, 0, 3), x -Z, y +Y, z +X,  L 3, t 0.1:  cut (2, 0, 2.7)
//
// Joint system: the right beam's start is the joint, x = -X and y = -Y from
// it. Far ends (7, 0, 3), (-2, 0, 3), (2, 0, 0), M (2, 0, 3); Newell: only
// (2, 0, 0) -> M adds, n.y += (0 - 3)(2 + 2) = -12, so y = -Y, x = -X,
// z = (-X) × (-Y) = +Z. J: origin (2, 0, 3), x -X, y -Y, z +Z.
//
// Per cut, v is the member axis pointed at the joint, then turned round (no
// side flags): right v = +X, left v = -X, column v = -Z; Q = (v, -Y, v × -Y).
//   right:  Q x +X, y -Y, z -Z; q0·c0 = 1, T[i][j] = qj·ci = diag(1, -1, -1)
//   left:   Q x -X, y -Y, z +Z; T = identity
//   column: Q x -Z, y -Y, z -X; c = (-Z, +Y, +X): T = diag(1, -1, -1)
// Forces f = (Fx 10, 0, Fz 5), moments m = (0, My 20, 0), f'j = Σk T[k][j] fk:
//   right:  f' (10, 0, -5), m' (0, -20, 0)
//   left:   f' (10, 0, 5),  m' (0, 20, 0)
//   column: f' (10, 0, -5), m' (0, -20, 0)
// The column turned about its axis (y +X, z = (-Z) × (+X) = -Y) gives rows
//   T[0] = (q0·c0, q1·c0, q2·c0) = (1, 0, 0)
//   T[1] = (q0·c1, q1·c1, q2·c1) = (0, 0, -1)      c1 = +X
//   T[2] = (q0·c2, q1·c2, q2·c2) = (0, 1, 0)       c2 = -Y
// so f' = (10, 5, 0): the global force 10 (-Z) + 5 (-Y) seen along Q's axes,
// (-Z)·F = 10, (-Y)·F = 5, (-X)·F = 0; and m = 20 c1 = 20 (+X) gives
// m' = (0, 0, -20).
class QvxCorner : public QvxJoint {
 protected:
  void Build(bool turned_column) {
    Cut({2, 0, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.05, 5.0);
    Cut({2, 0, 3}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, 0.1, 4.0);
    if (turned_column)
      Cut({2, 0, 3}, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}, 0.1, 3.0);
    else
      Cut({2, 0, 3}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}, 0.1, 3.0);
  }
  std::vector<double> Forces() const {
    std::vector<double> f;
    for (size_t i = 0; i < cuts_.size(); ++i) f.insert(f.end(), {10, 0, 5, 0, 20, 0});
    return f;
  }
  void Expect_Results(const std::vector<double>& got, const std::vector<std::vector<double>>& want) {
    for (size_t c = 0; c < want.size(); ++c)
      for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[6 * c + k], want[c][k], kTol) << "cut " << c << " value " << k;
  }
};

TEST_F(QvxCorner, ForcesTurnedByHand) {
  Build(false);
  double deviation = -1.0;
  CoordSystem j = System(&deviation);
  Expect_System(j, {2, 0, 3}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, "joint");
  EXPECT_NEAR(deviation, 0.0, kTol);

  CoordSystem cut_systems[3], joint_systems[3];
  ASSERT_EQ(Qvx_Prepare_Force_Transform(&j, cuts_.data(), nullptr, 3, 0, &transforms_, cut_systems, joint_systems), 1);
  ASSERT_EQ(transforms_->count, 3);
  Expect_System(joint_systems[0], {2.25, 0, 3}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}, "Q right");
  Expect_System(joint_systems[1], {1.6, 0, 3}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, "Q left");
  Expect_System(joint_systems[2], {2, 0, 2.7}, {0, 0, -1}, {0, -1, 0}, {-1, 0, 0}, "Q column");
  Expect_System(cut_systems[2], {2, 0, 2.7}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}, "C column");

  const double diag[9] = {1, 0, 0, 0, -1, 0, 0, 0, -1};
  const double unit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const double* want_t[3] = {diag, unit, diag};
  const double want_angles[3][3] = {{0, kPi, kPi}, {0, 0, 0}, {0, kPi, kPi}};
  for (int c = 0; c < 3; ++c) {
    const QvxForceTransform& e = transforms_->entries[c];
    for (int k = 0; k < 9; ++k) {
      EXPECT_NEAR(e.force[k], want_t[c][k], kTol) << c << " " << k;
      EXPECT_EQ(e.moment[k], e.force[k]) << c << " " << k;  // entries 9 to 17 repeat 0 to 8
    }
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(e.angle[k], want_angles[c][k], 1e-7) << c << " " << k;
  }
  std::vector<double> in = Forces(), out(in.size());
  ASSERT_EQ(Qvx_Transform_Forces(transforms_, in.data(), out.data()), 1);
  Expect_Results(out, {{10, 0, -5, 0, -20, 0}, {10, 0, 5, 0, 20, 0}, {10, 0, -5, 0, -20, 0}});
  // In place the same.
  ASSERT_EQ(Qvx_Transform_Forces(transforms_, in.data(), in.data()), 1);
  EXPECT_EQ(in, out);

  // With y and z of the joint negated, Q's y and z follow and so do the
  // second and third value of every triple.
  Qvx_Flip_System_YZ(&j);
  Expect_System(j, {2, 0, 3}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}, "flipped");
  ASSERT_EQ(Qvx_Prepare_Force_Transform(&j, cuts_.data(), nullptr, 3, 0, &transforms_, nullptr, nullptr), 1);
  std::vector<double> flipped = Forces();
  Qvx_Transform_Forces(transforms_, flipped.data(), flipped.data());
  Expect_Results(flipped, {{10, 0, 5, 0, 20, 0}, {10, 0, -5, 0, -20, 0}, {10, 0, 5, 0, 20, 0}});
}

TEST_F(QvxCorner, ColumnTurnedAboutItsAxis) {
  Build(true);
  CoordSystem j = System();
  ASSERT_EQ(Qvx_Prepare_Force_Transform_All(&j, cuts_.data(), 3, 0, &transforms_, nullptr, nullptr), 1);
  const double rows[9] = {1, 0, 0, 0, 0, -1, 0, 1, 0};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(transforms_->entries[2].force[k], rows[k], kTol) << k;
  // Angles: x axes along each other (0); Q's y = -Y against c1 = +X and Q's
  // z = -X against c2 = -Y are square (pi / 2).
  EXPECT_NEAR(transforms_->entries[2].angle[0], 0.0, 1e-7);
  EXPECT_NEAR(transforms_->entries[2].angle[1], kPi / 2, kTol);
  EXPECT_NEAR(transforms_->entries[2].angle[2], kPi / 2, kTol);
  std::vector<double> in = Forces(), out(in.size());
  Qvx_Transform_Forces(transforms_, in.data(), out.data());
  Expect_Results(out, {{10, 0, -5, 0, -20, 0}, {10, 0, 5, 0, 20, 0}, {10, 5, 0, 0, 0, -20}});
}

TEST_F(QvxCorner, SideFlagsAndTheSignOfTheEntry) {
  // Side flag 1 keeps v pointing at the joint: the right beam's Q x = -X, y =
  // -Y, z = (-X) × (-Y) = +Z. Its x axis runs against the member's +X, so
  // σ = -1 and T[i][j] = -(qj·ci): rows (1, 0, 0), (0, 1, 0), (0, 0, -1):
  // f' (10, 0, -5), m' (0, 20, 0), each the negative of Q·F = (-10, 0, 5),
  // Q·M = (0, -20, 0).
  Build(false);
  CoordSystem j = System();
  const int flags[3] = {1, 0, 0};
  CoordSystem q[3];
  ASSERT_EQ(Qvx_Prepare_Force_Transform(&j, cuts_.data(), flags, 3, 0, &transforms_, nullptr, q), 1);
  Expect_System(q[0], {2.25, 0, 3}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, "Q right, flag 1");
  Expect_System(q[1], {1.6, 0, 3}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, "Q left, flag 0");
  const double rows[9] = {1, 0, 0, 0, 1, 0, 0, 0, -1};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(transforms_->entries[0].force[k], rows[k], kTol) << k;
  EXPECT_NEAR(transforms_->entries[0].angle[0], kPi, 1e-7);  // the angle is taken without σ
  std::vector<double> in = Forces(), out(in.size());
  Qvx_Transform_Forces(transforms_, in.data(), out.data());
  Expect_Results(out, {{10, 0, -5, 0, 20, 0}, {10, 0, 5, 0, 20, 0}, {10, 0, -5, 0, -20, 0}});

  // The same against a system whose x axis runs against the member axis,
  // through the plain entry: all six values change sign against Q·F.
  const CoordSystem against = {{0, 0, 0}, {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}};
  QvxForceTransform e;
  ASSERT_EQ(Qvx_Cut_Transform_Entry_Plain(&against, cuts_[0], &e), 1);
  const double f[3] = {10, 0, 5}, m[3] = {0, 20, 0};
  double fo[3], mo[3];
  Qvx_Transform_One(&e, f, m, fo, mo);
  Expect_Vec(fo, {10, 0, 5}, "force against");  // Q·F = (-10, 0, -5)
  Expect_Vec(mo, {0, -20, 0}, "moment against");  // Q·M = (0, 20, 0)
}

TEST_F(QvxJoint, MemberAlongTheJointsYAxisTakesItsX) {
  const CoordSystem j = {{0, 0, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  Cut({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, 0.5, 2.0);
  const int keep[1] = {1};
  CoordSystem q[1];
  ASSERT_EQ(Qvx_Prepare_Force_Transform(&j, cuts_.data(), keep, 1, 0, &transforms_, nullptr, q), 1);
  Expect_Vec(q[0].axes[0], {1, 0, 0}, "v is J's x");
  Expect_Vec(q[0].axes[2], {0, 0, 1}, "z = x × y");
  // Without the flag it is turned round.
  ASSERT_EQ(Qvx_Prepare_Force_Transform(&j, cuts_.data(), nullptr, 1, 0, &transforms_, nullptr, q), 1);
  Expect_Vec(q[0].axes[0], {-1, 0, 0}, "v turned");
}

TEST_F(QvxJoint, ObjectsThatAreNoCutPointsPassUnchanged) {
  const CoordSystem j = {{0, 0, 0}, {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}};
  QvxExportObject* sys = Keep(Qvx_New_Export_Object(QVX_TYPE_SYSTEM, 1, 1, "System", 1, nullptr));
  Qvx_Param_Arrays_Resize(&sys->params, 0, 12, 0);
  const QvxExportObject* list[3] = {sys, nullptr, Cut({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.5, 2.0)};
  ASSERT_EQ(Qvx_Prepare_Force_Transform(&j, list, nullptr, 3, 0, &transforms_, nullptr, nullptr), 1);
  const double in[18] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 0, 0, 0, 0, 1};
  double out[18];
  ASSERT_EQ(Qvx_Transform_Forces(transforms_, in, out), 1);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(out[k], in[k]) << k;
  // The cut point runs along +X = -J.y: nothing of it is left in J's plane,
  // so v is J's x (0, 1, 0), turned round to (0, -1, 0); Q y = (-1, 0, 0),
  // z = v × y = (0, 0, -1). With c the unit axes (q0·c0 = 0, σ = +1), T[i][j]
  // = qj·ci has the rows (0, -1, 0), (-1, 0, 0), (0, 0, -1): f (1, 0, 0)
  // becomes (0, -1, 0) and m (0, 0, 1) becomes (0, 0, -1).
  const double turned[6] = {0, -1, 0, 0, 0, -1};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(out[12 + k], turned[k], kTol) << k;
  // No object list: identity for all.
  ASSERT_EQ(Qvx_Prepare_Force_Transform(&j, nullptr, nullptr, 3, 0, &transforms_, nullptr, nullptr), 1);
  Qvx_Transform_Forces(transforms_, in, out);
  for (int k = 0; k < 18; ++k) EXPECT_EQ(out[k], in[k]) << k;
  // A missing input writes zeros, a missing output is skipped, a missing
  // array fails.
  EXPECT_EQ(Qvx_Transform_Forces(transforms_, nullptr, out), 1);
  for (double v : out) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Qvx_Transform_Forces(transforms_, in, nullptr), 1);
  EXPECT_EQ(Qvx_Transform_Forces(nullptr, in, out), 0);
  EXPECT_EQ(Qvx_Prepare_Force_Transform(nullptr, list, nullptr, 3, 0, &transforms_, nullptr, nullptr), 0);
}

TEST_F(QvxJoint, AnglesOfAxesSlightlyLongerThanOne) {
  // Axes stored a little longer than 1 make the dot products exceed 1; the
  // angles are those of the limited values, never NaN.
  const double k = 1.0 + 1e-9;
  Cut({0, 0, 0}, {k, 0, 0}, {0, k, 0}, {0, 0, k}, 0.5, 2.0);
  const CoordSystem j = {{0, 0, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  QvxForceTransform e;
  ASSERT_EQ(Qvx_Cut_Transform_Entry_Plain(&j, cuts_[0], &e), 1);
  for (double a : e.angle) EXPECT_EQ(a, 0.0);
  // Half a right angle between two axes: arccos(cos 45°).
  const double a[3] = {1, 0, 0}, b[3] = {3, 3, 0}, none[3] = {0, 0, 0};
  EXPECT_NEAR(Qvx_Vector_Angle(a, b), kPi / 4, kTol);
  EXPECT_EQ(Qvx_Vector_Angle(a, none), 0.0);
  EXPECT_EQ(Qvx_Axis_Test(&j), 0);
}

TEST_F(QvxJoint, ArrayResize) {
  ASSERT_EQ(Qvx_Transform_Array_Resize(&transforms_, 2), 1);
  ASSERT_NE(transforms_, nullptr);
  EXPECT_EQ(transforms_->count, 2);
  transforms_->entries[1].force[1] = 5.0;
  ASSERT_EQ(Qvx_Transform_Array_Resize(&transforms_, 1), 1);  // shrinking lowers the count only
  EXPECT_EQ(transforms_->capacity, 2);
  ASSERT_EQ(Qvx_Transform_Array_Resize(&transforms_, 4), 1);  // new entries are the identity
  EXPECT_EQ(transforms_->entries[1].force[1], 0.0);
  EXPECT_EQ(transforms_->entries[3].force[8], 1.0);
  EXPECT_EQ(transforms_->entries[3].moment[4], 1.0);
  ASSERT_EQ(Qvx_Transform_Array_Resize(&transforms_, -1), 1);
  EXPECT_EQ(transforms_->count, 0);
  EXPECT_EQ(Qvx_Transform_Array_Resize(nullptr, 1), 0);
  Qvx_Transform_Array_Free(&transforms_);
  EXPECT_EQ(transforms_, nullptr);
}

}  // namespace
