// Strain states and resultant vectors: forms, sums, neutral axes, frame
// transformations; the integration settings; the shapes, segments and curves.

#include <gtest/gtest.h>

#include <cmath>

#include "sections/xmasque.h"
#include "sections/xsinteg.h"
#include "xsection_fixture.h"

namespace {

using xstest::kPi;
using xstest::SettingsGuard;
using xstest::V4;

// Compares all four slots with one absolute tolerance. The checks are EXPECT, so a mismatch in one
// slot still lets the others report. Polar states, Cartesian states and resultants share this
// helper, so the meaning of a slot depends on the caller.
void Expect_Vector(const XsintegVector4& v, double a, double b, double c, double d, double tol = 1e-12) {
  EXPECT_NEAR(v.v[0], a, tol);
  EXPECT_NEAR(v.v[1], b, tol);
  EXPECT_NEAR(v.v[2], c, tol);
  EXPECT_NEAR(v.v[3], d, tol);
}

// The two forms order their slots differently: Cartesian is (e0, y gradient, z gradient, e4),
// polar is (theta, e0, kappa, e4), so the constant strain moves from slot 0 to slot 1. For example
// (0.5, 3, 4, 7) becomes theta = atan2(4, 3), e0 = 0.5, kappa = 5, e4 = 7.
TEST(XsintegForms, PolarAndCartesian) {
  struct Case {
    XsintegVector4 cart;
    double theta, kappa;
  } cases[] = {
      {V4(1, 0, -2, 0), 3 * kPi / 2, 2},
      {V4(0.5, 3, 4, 7), std::atan2(4.0, 3.0), 5},
      {V4(-1, -1, 0, 0), kPi, 1},
      {V4(2, 0, 0, 1), 0, 0},
  };
  for (const Case& c : cases) {
    XsintegVector4 p, back;
    ASSERT_EQ(Xsinteg_Cartesian_To_Polar(&c.cart, &p), 1);
    Expect_Vector(p, c.theta, c.cart.v[0], c.kappa, c.cart.v[3]);
    // The angle must lie in the half-open range [0, 2 pi). The first case has its gradient along
    // -z, so -pi/2 has to come back as 3 pi/2.
    EXPECT_GE(p.v[0], 0.0);
    EXPECT_LT(p.v[0], 2 * kPi);
    Xsinteg_Polar_To_Cartesian(&p, &back);
    Expect_Vector(back, c.cart.v[0], c.cart.v[1], c.cart.v[2], c.cart.v[3]);
  }
  // The polar form of -s × plane drops e4.
  XsintegVector4 in = V4(1, 0, 2, 9), out;
  // -0.5 times (1, 0, 2) is e0 = -0.5 with gradient (0, -1). The sign of the gradient goes into
  // the angle, 3 pi/2, and kappa stays positive at 1.
  Xsinteg_Negated_Polar(&in, 0.5, &out);
  Expect_Vector(out, 3 * kPi / 2, -0.5, 1.0, 0.0);
  EXPECT_EQ(Xsinteg_Cartesian_To_Polar(nullptr, &out), 0);
}

// States add as planes, not slot by slot: the constants add directly and the gradients add as
// vectors, so two polar angles must never be summed.
TEST(XsintegForms, CombinedStates) {
  XsintegVector4 a = V4(0, 1, 1, 0), b = V4(0, 2, 1, 0), c = V4(kPi / 2, 0, 1, 0), out;
  Xsinteg_Combine_States(&a, &b, &out);
  Expect_Vector(out, 0, 3, 2, 0);
  // Unit gradients along y and z give (1, 1), hence the angle pi/4 and kappa = sqrt(2); the
  // constants give 1 + 0.
  Xsinteg_Combine_States(&a, &c, &out);
  Expect_Vector(out, kPi / 4, 1, std::sqrt(2.0), 0);
  // Opposite gradients cancel; a null input is the zero state.
  XsintegVector4 d = V4(kPi, 0.5, 1, 2);
  // The gradients (1, 0) and (-1, 0) leave rounding at most, so theta has no meaning here and is
  // not checked. The constants still add to 1.5, and e4 to 2.
  Xsinteg_Combine_States(&a, &d, &out);
  EXPECT_NEAR(out.v[1], 1.5, 1e-15);
  EXPECT_NEAR(out.v[2], 0.0, 1e-15);
  EXPECT_EQ(out.v[3], 2.0);
  Xsinteg_Combine_States(nullptr, &b, &out);
  Expect_Vector(out, 0, 2, 1, 0);
}

TEST(XsintegForms, StrainAtPointAndNeutralAxis) {
  XsintegVector4 s = V4(kPi / 2, 1, 2, 0);
  double e = 0;
  // The strain is e0 + kappa (y cos theta + z sin theta), here 1 + 2 · 3 = 7; y = 5 drops out at
  // theta = pi/2. The section may be null in this call, unlike in the neutral axis call below.
  EXPECT_EQ(Xsinteg_Strain_At_Point(nullptr, &s, 5, 3, &e), 1);
  EXPECT_NEAR(e, 7.0, 1e-12);

  XmasqueSection* section = Xmasque_New_Section(1, 0);
  double axis[3];
  XsintegVector4 a = V4(0, 2, 1, 0);
  // The strain 2 + 1 · y vanishes at y = -2, which is the expected second value. The first value
  // is the direction of the axis itself, a quarter turn from the gradient.
  ASSERT_EQ(Xsinteg_Neutral_Axis_Of_State(section, &a, axis), 1);
  EXPECT_NEAR(axis[0], kPi / 2, 1e-15);
  EXPECT_NEAR(axis[1], -2.0, 1e-15);
  EXPECT_NEAR(axis[2], 0.0, 1e-15);
  XsintegVector4 flat = V4(0, 1, 1e-12, 0);
  Xsinteg_Neutral_Axis_Of_State(section, &flat, axis);
  // -e0 / kappa would be -1e12, but a nearly flat state reports exactly 1e10 in magnitude. The
  // sign still follows -e0, as the next state shows.
  EXPECT_EQ(axis[1], -1e10);
  XsintegVector4 flat2 = V4(0, -1, 1e-12, 0);
  Xsinteg_Neutral_Axis_Of_State(section, &flat2, axis);
  EXPECT_EQ(axis[1], 1e10);
  // theta below -pi/2 still gives an axis angle in [0, 2 pi).
  XsintegVector4 low = V4(-2.0, 0, 1, 0);
  Xsinteg_Neutral_Axis_Of_State(section, &low, axis);
  // -2 + pi/2 is about -0.43, so a full turn is added to reach the range.
  EXPECT_NEAR(axis[0], -2.0 + 2.5 * kPi, 1e-15);
  // The zero state has no axis: 0 and zeros, never NaN.
  XsintegVector4 zero = V4(0.3, 0, 0, 0);
  // Preset to 7 so that the zeros found afterwards must have been written by the failing call.
  axis[0] = axis[1] = axis[2] = 7;
  EXPECT_EQ(Xsinteg_Neutral_Axis_Of_State(section, &zero, axis), 0);
  for (double v : axis) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Xsinteg_Neutral_Axis_Of_State(nullptr, &a, axis), 0);
  Xmasque_Free_Section(section);
}

// Each frame is tried in both modes. The round trip alone would also pass if both directions
// shared a wrong sign, so the strain at a fixed point is compared as well.
TEST(XsintegForms, FrameTransformations) {
  const double frames[][3] = {{0, 0, 0}, {0.3, -0.2, 0}, {1.5, 2.0, 0.7}, {-1, 0.5, -2.1}};
  XsintegVector4 r = V4(120, -35, 48, 3);
  XsintegVector4 state = V4(0.4, -0.5, 2.5, 0.1);
  for (const auto& f : frames) {
    for (int mode : {0, XMASQUE_FRAME_INVERT}) {
      XsintegVector4 to, back;
      ASSERT_EQ(Xsinteg_Resultants_To_Stored_Frame(&r, f, &to, mode), 1);
      Xsinteg_Resultants_From_Frame(&to, f[0], f[1], f[2], &back, mode);
      Expect_Vector(back, r.v[0], r.v[1], r.v[2], r.v[3], 1e-12);
      // The same state gives the same strain at a point in both coordinates.
      double fr[3];
      // Yields the frame that the mode stands for, so that the point can be transformed by hand
      // with the same origin and angle as the state.
      Xmasque_Duplicate_Frame(f, fr, mode);
      XsintegVector4 in_frame;
      Xsinteg_State_To_Frame(&state, f[0], f[1], f[2], &in_frame, mode);
      double y = 0.7, z = -1.3, c = std::cos(fr[2]), s = std::sin(fr[2]);
      // Shift to the frame origin first, then turn into its axes; the other order would give a
      // different point whenever both origin and angle are nonzero.
      double yf = c * (y - fr[0]) + s * (z - fr[1]), zf = c * (z - fr[1]) - s * (y - fr[0]);
      double e1, e2;
      Xsinteg_Strain_At_Point(nullptr, &state, y, z, &e1);
      Xsinteg_Strain_At_Point(nullptr, &in_frame, yf, zf, &e2);
      EXPECT_NEAR(e1, e2, 1e-12);
    }
  }
  // Moments about a shifted origin: My - z0 N, Mz + y0 N.
  XsintegVector4 shifted;
  Xsinteg_Resultants_To_Frame(&r, 0.5, 0.25, 0.0, &shifted, 0);
  Expect_Vector(shifted, 120, -35 - 0.25 * 120, 48 + 0.5 * 120, 3);
  // In place.
  XsintegVector4 same = r;
  // Input and output are the same vector here, so the result must not depend on a component
  // already overwritten. Expected: -35 - 30 = -65 and 48 + 60 = 108.
  Xsinteg_Resultants_To_Frame(&same, 0.5, 0.25, 0.0, &same, 0);
  Expect_Vector(same, 120, -65, 108, 3);
}

TEST(XsintegForms, NodeBounds) {
  XmasqueSection* s = Xmasque_New_Section(1, 0);
  double b[4] = {9, 9, 9, 9};
  // Success does not mean that bounds were written: without nodes the call returns 1 and the
  // caller's values stay, so they must be preset.
  EXPECT_EQ(Xsinteg_Node_Bounds(s, b, 0), 1);
  EXPECT_EQ(b[0], 9.0);  // no nodes: untouched
  Xmasque_Add_Node(s, Xmasque_New_Node(0, 1, 2));
  Xmasque_Add_Node(s, Xmasque_New_Node(0, -3, 5));
  Xmasque_Set_Frame(s, 1, 0, 0, 0);
  Xmasque_Prepare_Section(s, 0);
  // The order is y min, y max, z min, z max. The last argument 0 asks for the given coordinates; 1
  // asks for those in the section frame, whose origin at y = 1 turns -3 and 1 into -4 and 0.
  Xsinteg_Node_Bounds(s, b, 0);
  EXPECT_EQ(b[0], -3.0);
  EXPECT_EQ(b[1], 1.0);
  EXPECT_EQ(b[2], 2.0);
  EXPECT_EQ(b[3], 5.0);
  Xsinteg_Node_Bounds(s, b, 1);
  EXPECT_EQ(b[0], -4.0);
  EXPECT_EQ(b[1], 0.0);
  Xmasque_Free_Section(s);
}

TEST(XsintegSettings, ResultScalesAndVectors) {
  // The settings are global and this test has no fixture to restore them. The guard does so even
  // when an ASSERT leaves the test early.
  SettingsGuard guard;
  EXPECT_EQ(Xsinteg_Get_Result_Scales(nullptr), nullptr);  // off by default
  XsintegVector4 two = V4(2, 2, 2, 2), got;
  Xsinteg_Set_Result_Scales(&two);
  ASSERT_NE(Xsinteg_Get_Result_Scales(nullptr), nullptr);
  EXPECT_EQ(Xsinteg_Get_Result_Scales(&got), &got);
  Expect_Vector(got, 2, 2, 2, 2);
  XsintegVector4 v = V4(1, 2, 3, 4);
  Xsinteg_Apply_Result_Scales(&v);
  Expect_Vector(v, 2, 4, 6, 8);
  // Saved and handed back: the earlier setting returns, "off" included.
  XsintegVector4* saved = Xsinteg_Get_Result_Scales(nullptr);
  Xsinteg_Set_Result_Scales(saved);
  EXPECT_EQ(g_xsinteg_result_scales.active, 1);
  Xsinteg_Set_Result_Scales(nullptr);
  // Switched off, the getter returns null yet still fills the buffer with ones, so a caller may
  // multiply by it without asking whether scaling is on.
  EXPECT_EQ(Xsinteg_Get_Result_Scales(&got), nullptr);
  Expect_Vector(got, 1, 1, 1, 1);
  // Null from the getter means "off" to the setter, so saving and restoring needs no special case.
  Xsinteg_Set_Result_Scales(Xsinteg_Get_Result_Scales(nullptr));
  EXPECT_EQ(Xsinteg_Get_Result_Scales(nullptr), nullptr);
  Xsinteg_Apply_Result_Scales(&v);
  Expect_Vector(v, 2, 4, 6, 8);

  XsintegVector4 sum;
  // A null summand counts as zero, but a null output is an error and returns 0.
  EXPECT_EQ(Xsinteg_Add_Vectors(nullptr, nullptr, &sum), 1);
  Expect_Vector(sum, 0, 0, 0, 0);
  EXPECT_EQ(Xsinteg_Add_Vectors(&v, nullptr, &sum), 1);
  Expect_Vector(sum, 2, 4, 6, 8);
  EXPECT_EQ(Xsinteg_Add_Vectors(&v, &v, nullptr), 0);
  XsintegVector4 f = V4(0.5, 0.25, 2, -1);
  Xsinteg_Multiply_Vectors(&v, &f);
  Expect_Vector(v, 1, 1, 12, -8);
  EXPECT_EQ(Xsinteg_Multiply_Vectors(&v, nullptr), 0);
}

TEST(XsintegSettings, GroupPlanes) {
  SettingsGuard guard;
  XsintegVector4 w = V4(0.5, 2, -1, 0);
  // The plain sum would be 0.5 + 2 - 1 = 1.5. It counts only when the plane carries the active
  // flag and the global fourth mode is on; either one missing gives 0.
  EXPECT_EQ(Xsinteg_Plane_Value(&w, 1, 1), 0.0);  // no flag, no mode
  Xsinteg_Set_Plane_Flags(&w, XSINTEG_PLANE_ACTIVE);
  EXPECT_EQ(Xsinteg_Plane_Flags(&w), XSINTEG_PLANE_ACTIVE);
  EXPECT_EQ(Xsinteg_Plane_Value(&w, 1, 1), 0.0);  // mode off
  Xsinteg_Set_Flags(XSINTEG_FOURTH_MODE);
  EXPECT_EQ(Xsinteg_Plane_Is_Active(&w), 1);
  EXPECT_DOUBLE_EQ(Xsinteg_Plane_Value(&w, 1, 3), 0.5 + 2 - 3);
  // The flags word survives the transformation into a frame.
  XsintegVector4 t;
  Xmasque_Strain_Plane_To_Frame(&w, 1, 2, 0.4, &t);
  EXPECT_EQ(Xsinteg_Plane_Flags(&t), XSINTEG_PLANE_ACTIVE);
  XsintegVector4 zero = V4(0, 0, 0, 0);
  Xsinteg_Set_Plane_Flags(&zero, XSINTEG_PLANE_ACTIVE);
  // A plane with zero coefficients is not active even with its flag set.
  EXPECT_EQ(Xsinteg_Plane_Is_Active(&zero), 0);
  EXPECT_EQ(Xsinteg_Plane_Value(&zero, 4, 4), 0.0);
  EXPECT_EQ(Xsinteg_Section_Has_Group_Planes(nullptr), 0);
  // A null plane returns 0 and also clears the result left in t by the earlier call.
  EXPECT_EQ(Xmasque_Strain_Plane_To_Frame(nullptr, 0, 0, 0, &t), 0);
  Expect_Vector(t, 0, 0, 0, 0);
}

// ---------------------------------------------------------------------------
// Shapes, segments, curves

TEST(XsintegCurves, ShapeSlopesAreDerivatives) {
  struct Case {
    int shape;
    double p;
  } cases[] = {{1, 0}, {2, 0}, {3, 2.0}, {3, 1.75}, {3, 1.4}, {4, 3.0}, {4, 1.5}, {5, 0}, {6, 0}, {6, 8.0}};
  // Step of the central difference. Its error falls with h², while a much smaller step would let
  // rounding dominate the quotient.
  const double h = 1e-6;
  for (const Case& c : cases) {
    // Stops short of x = 1, where the limited shapes level off; a difference taken across that
    // point could mix both branches.
    for (double x = -0.6; x < 0.95; x += 0.05) {
      double fd = (Xsinteg_Shape(c.shape, x + h, c.p) - Xsinteg_Shape(c.shape, x - h, c.p)) / (2 * h);
      double slope = Xsinteg_Shape_Slope(c.shape, x, c.p);
      EXPECT_NEAR(slope, fd, 1e-6 * (1 + std::fabs(slope))) << "shape " << c.shape << " p " << c.p << " x " << x;
    }
    // From x = 1 the limited shapes stay at 1 with no slope.
    if (c.shape >= 3) {
      EXPECT_EQ(Xsinteg_Shape(c.shape, 1.3, c.p), 1.0);
      EXPECT_EQ(Xsinteg_Shape_Slope(c.shape, 1.3, c.p), 0.0);
    }
  }
  EXPECT_EQ(Xsinteg_Shape(-1, 0.5, 2), 0.0);
  EXPECT_EQ(Xsinteg_Shape(0, 0.5, 2), 0.0);
  // Unknown shapes are shape 3.
  EXPECT_EQ(Xsinteg_Shape(9, 0.5, 2), Xsinteg_Shape(3, 0.5, 2));
}

TEST(XsintegCurves, SegmentAndCurveStress) {
  SettingsGuard guard;
  // Parabola of a concrete line: c1 = -20000, scale 1/(-2).
  XmasqueSegment parabola = {0, 0, 0, 0, 0, -20000, -0.5, 0, XMASQUE_SHAPE_PARABOLA};
  double s = 0, t = 0;
  // x = -1 · -0.5 = 0.5 and the parabola gives 1 - (1 - x)² = 0.75, so the stress is -15000. The
  // tangent carries the strain scale too: -20000 · 2 (1 - 0.5) · -0.5 = 10000.
  ASSERT_EQ(Xsinteg_Segment_Stress(&parabola, 1.0, -1.0, &s, &t), 1);
  EXPECT_DOUBLE_EQ(s, -15000.0);
  EXPECT_DOUBLE_EQ(t, 10000.0);
  Xsinteg_Segment_Stress(&parabola, 2.0, -1.0, &s, nullptr);
  EXPECT_DOUBLE_EQ(s, -30000.0);
  XmasqueSegment none = parabola;
  none.shape = XMASQUE_SHAPE_NONE;
  Xsinteg_Segment_Stress(&none, 1.0, -1.0, &s, &t);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(t, 0.0);

  // A strain above the last bound leaves the outputs alone.
  XsintegCurve c = {0, 0, 1, &parabola};
  // Marker values: the curve call returns 1 even when no segment covers the strain, so callers
  // must preset the outputs to whatever should hold there.
  s = t = 77;
  EXPECT_EQ(Xsinteg_Curve_Stress(&c, 1.0, 0.5, &s, &t), 1);
  EXPECT_EQ(s, 77.0);
  EXPECT_EQ(t, 77.0);
  XsintegCurve empty = {0, 0, 0, nullptr};
  EXPECT_EQ(Xsinteg_Curve_Stress(&empty, 1.0, -0.5, &s, &t), 1);
  EXPECT_EQ(s, 77.0);

  // Upper-side modifier: a strain of 4 is read as 2, the stress doubled; -4 untouched.
  XmasqueSegment line = {0, 100, 0, 0, 0, 1000, 1.0, 0, XMASQUE_SHAPE_LINEAR};
  XsintegCurve lc = {0, 0, 1, &line};
  XsintegCurveModifier m;
  // Read the current modifier first, so that fields not set below keep their present values.
  Xsinteg_Get_Curve_Modifier(&m);
  m.flags = XSINTEG_MODIFY_UPPER;
  m.threshold = 0.0;
  m.upper_strain = 0.5;
  m.upper_stress = 2.0;
  m.upper_tangent = 3.0;
  Xsinteg_Set_Curve_Modifier(&m);
  // Strain 4 · 0.5 = 2 gives 2000, doubled to 4000. The tangent takes its own factor 3 and is not
  // rederived from the strain and stress factors.
  Xsinteg_Curve_Stress(&lc, 1.0, 4.0, &s, &t);
  EXPECT_DOUBLE_EQ(s, 2.0 * 2000.0);
  EXPECT_DOUBLE_EQ(t, 3.0 * 1000.0);
  Xsinteg_Curve_Stress(&lc, 1.0, -4.0, &s, &t);
  EXPECT_DOUBLE_EQ(s, -4000.0);
  double sf, tf;
  Xsinteg_Modifier_Factors(4.0, &sf, &tf);
  EXPECT_EQ(sf, 2.0);
  Xsinteg_Modifier_Factors(-4.0, &sf, &tf);
  EXPECT_EQ(sf, 1.0);
  Xsinteg_Set_Curve_Modifier(nullptr);  // null leaves it
  Xsinteg_Get_Curve_Modifier(&m);
  EXPECT_EQ(m.flags, XSINTEG_MODIFY_UPPER);
}

// Bilinear S235: sigma = E eps below eps_y = 1.119 per mille, f_y above.
TEST(XsintegCurves, MaterialStressOfTheBilinearLine) {
  double p[XMASQUE_PARAM_COUNT];
  Xmasque_Bilinear_Material_Params(210000, 235, 0, 0, p);
  XmasqueMaterial* m = Xmasque_New_Material(1, XMASQUE_TYP_STEEL, nullptr, p);
  double s;
  ASSERT_EQ(Xsinteg_Material_Stress(m, 0.5, &s), 1);
  // 210000 N/mm² times 0.5 per mille is 105 N/mm², or 105000 kN/m². With strains in per mille and
  // stresses in kN/m², E keeps its number.
  EXPECT_NEAR(s, 105000.0, 1e-8);
  Xsinteg_Material_Stress(m, 5.0, &s);
  EXPECT_NEAR(s, 235000.0, 1e-8);
  Xsinteg_Material_Stress(m, -5.0, &s);
  EXPECT_NEAR(s, -235000.0, 1e-8);
  EXPECT_EQ(m->segment_count, 0);  // the line itself is not prepared
  EXPECT_EQ(Xsinteg_Material_Stress(nullptr, 1.0, &s), 0);
  EXPECT_EQ(s, 0.0);
  Xmasque_Free_Material(m);
}

TEST(XsintegCurves, GroupPointStress) {
  SettingsGuard guard;
  double p[XMASQUE_PARAM_COUNT];
  Xmasque_Bilinear_Material_Params(210000, 235, 0, 0, p);
  p[XMASQUE_P_EPS_V] = 0.2;  // prestrain of the line
  XmasqueMaterial* m = Xmasque_New_Material(1, XMASQUE_TYP_STEEL, nullptr, p);
  // The group stress below works on a prepared curve, whereas the material stress call in the test
  // above accepts an unprepared line.
  Xmasque_Prepare_Material_Curve(m, nullptr);
  XmasqueGroup* g = Xmasque_New_Point_Group(1, m);
  XsintegVector4 state = V4(0, 0.1, 1.0, 0);
  double e = 0, s = 0;
  // State strain 0.1 + 1.0 · 0.2 plus the line's prestrain 0.2 gives 0.5, still elastic. z = 5 has
  // no effect at theta = 0.
  ASSERT_EQ(Xsinteg_Group_Point_Stress(g, &state, 0.2, 5.0, &e, &s), 1);
  EXPECT_NEAR(e, 0.1 + 0.2 + 0.2, 1e-15);
  EXPECT_NEAR(s, 210000.0 * 0.5, 1e-6);
  // The global factor scales the prestrain part alone: 0.3 + 0.5 · 0.2 = 0.4.
  g_xsinteg_prestrain_factor = 0.5;
  Xsinteg_Group_Point_Stress(g, &state, 0.2, 5.0, &e, nullptr);
  EXPECT_NEAR(e, 0.4, 1e-15);
  // The strain alone needs no group; a stress does.
  EXPECT_EQ(Xsinteg_Group_Point_Stress(nullptr, &state, 0.2, 0, &e, nullptr), 1);
  EXPECT_NEAR(e, 0.3, 1e-15);
  s = 5;
  EXPECT_EQ(Xsinteg_Group_Point_Stress(nullptr, &state, 0.2, 0, &e, &s), 0);
  EXPECT_EQ(s, 0.0);
  Xmasque_Set_Group_Material(g, nullptr);
  s = 5;
  EXPECT_EQ(Xsinteg_Group_Point_Stress(g, &state, 0.2, 0, nullptr, &s), 0);
  EXPECT_EQ(s, 0.0);
  // Neither the group nor the material was added to a section, so the test frees both itself.
  Xmasque_Free_Group(g);
  Xmasque_Free_Material(m);
}

}  // namespace
