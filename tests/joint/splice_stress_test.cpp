// Net-section stresses of a spliced beam: which holes are deducted, the net
// area, centroid and second moment against hand calculations, the stresses at
// the six (or two) section points, the printout, and the refusals.

#include "joint/splice_stress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "joint_fixture.h"
#include "members/csstress.h"
#include "oli/verdict.h"
#include "sections/profcheck.h"

namespace {

// IPE 300 of EN 10365: h 300, b 150, t_w 7.1, t_f 10.7, r 15 (A 53.81 cm²).
constexpr double kH = 300.0, kB = 150.0, kTw = 7.1, kTf = 10.7, kR = 15.0;
constexpr double kD0 = 22.0;  // M20 in a normal hole
// The plate outlines of the model cut a hole within 1e-5 of d0·t.
constexpr double kModel = 1e-4;

class SpliceStress : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    // The plate outlines of the calculator, as every run has them once the
    // profile library is up.
    g_dwqb_plastic_enabled = 1;
    Init_Connection_Model(&m);
    for (ConnectionSide& s : m.side) s.member.beam_profile = Ipe300();
    Splice_Set_Defaults(&m.splice_top, SPLICE_TOP_FLANGE);
    Splice_Set_Defaults(&m.splice_web, SPLICE_WEB);
    Splice_Set_Defaults(&m.splice_bottom, SPLICE_BOTTOM_FLANGE);
    // One hole d0 22 in each flange half, 40 mm from its tip; web plates off.
    for (SplicePlateRecord* r : {&m.splice_top, &m.splice_bottom})
      for (SpliceBoltGroup* g : {&r->bolts_left, &r->bolts_right}) {
        g->bolts_per_row = 1;
        g->e2 = 40.0;
      }
    m.splice_web.outer_on = 0;
    gross = Ipe300();
    ASSERT_EQ(Profile_Validate(&gross, nullptr, 0, ""), 0);
  }
  static ProfileRecord Ipe300() { return Parametrised(PROFILE_I, kH, kTw, kB, kTf, kB, kTf, 1, kR); }
  // The six points of an I section (z from the upper edge).
  static double Point_Z(int i) {
    const double z[6] = {kTf + kR, kH - kR - kTf, kTf / 2, kTf / 2, kH - kTf / 2, kH - kTf / 2};
    return z[i];
  }
  int Stresses(double N, double M, double out[3], OliDoc* doc = nullptr, int detail = 0, int intermediate = 0,
               int side = 0, int mode = SPLICE_STRESS_BEAM) {
    return Splice_Net_Section_Stresses(&m, side, out, N, M, mode, doc, detail, intermediate);
  }
  // Net values of the gross model less holes d0 × t centred at z (each a
  // strip of the flange line with its own second moment d0·t³/12).
  struct Net {
    double A, z_s, I_y;
  };
  Net Less_Holes(const std::vector<double>& z_holes, double t) const {
    double A = gross.A, S = gross.A * gross.z_s;
    for (double z : z_holes) {
      A -= kD0 * t;
      S -= kD0 * t * z;
    }
    const double z_net = S / A;
    double I = gross.I_y + gross.A * std::pow(gross.z_s - z_net, 2);
    for (double z : z_holes) I -= kD0 * t * std::pow(z - z_net, 2) + kD0 * t * t * t / 12.0;
    return Net{A, z_net, I};
  }
  struct PrintedPoint {
    int number;
    double y, z, sigma;
  };
  // The point lines of a printout.
  static std::vector<PrintedPoint> Points_Of(const std::string& text) {
    std::vector<PrintedPoint> out;
    size_t at = 0;
    while ((at = text.find("Pkt.", at)) != std::string::npos) {
      PrintedPoint p{};
      if (std::sscanf(text.c_str() + at, "Pkt. %d: ╬ty = %lf mm  ╬tz = %lf mm  ╬t╠╬\\x╬r = %lf", &p.number, &p.y, &p.z,
                      &p.sigma) == 4)
        out.push_back(p);
      ++at;
    }
    return out;
  }
  ConnectionModel m;
  ProfileRecord gross;
};

// EN 1993-1-1 6.2.2.2 and 6.2.3: under N = 500 kN tension both flanges are in
// tension, so all four holes go: A_net = A − 4·22·10.7 = A − 941.6 mm², and
// with the holes symmetric σ = N/A_net at all six points (hand, on the
// model's A of about 5381 mm²: 500000/4439.5 = 112.6 N/mm²).
TEST_F(SpliceStress, TensionDeductsTheHolesOfBothFlanges) {
  EXPECT_NEAR(gross.A, 5381.0, 0.01 * 5381.0);
  const double A_net = gross.A - 4.0 * kD0 * kTf;
  double out[3] = {9, 9, 9};
  ASSERT_EQ(Stresses(500e3, 0.0, out), 0);
  const double sigma = 500e3 / A_net;
  EXPECT_NEAR(sigma, 112.6, 0.3);
  for (double v : out) EXPECT_NEAR(v, sigma, kModel * sigma);
}

// Bending (positive M_y: tension at the bottom): the compressed flange keeps
// its holes (EN 1993-1-1 6.2.5(4) lets holes in the compression flange
// stand), the tension flange loses its two. σ at each point by hand:
// N/A_net + M_net/I_net·(z − z_s,net) with M_net = M + N·(z_s,gross −
// z_s,net), the net values from the gross model less the two holes.
TEST_F(SpliceStress, BendingDeductsOnlyTheTensionFlange) {
  struct Case {
    double N, M;
    bool top_holes;
  };
  for (Case c :
       {Case{0.0, 100e6, false}, Case{500e3, 100e6, false}, Case{500e3, -100e6, true}, Case{-300e3, -100e6, true}}) {
    const double z_hole = c.top_holes ? kTf / 2 : kH - kTf / 2;
    const Net net = Less_Holes({z_hole, z_hole}, kTf);
    const double M_net = c.M + c.N * (gross.z_s - net.z_s);
    double sigma[6];
    for (int i = 0; i < 6; ++i) sigma[i] = c.N / net.A + M_net / net.I_y * (Point_Z(i) - net.z_s);
    DocCapture doc;
    double out[3];
    ASSERT_EQ(Stresses(c.N, c.M, out, doc.f, 1, 1), 0) << c.N << " " << c.M;
    Oli_End_Text_Block(doc.f);
    const std::string text = Lines_Of(doc.Bytes());
    const std::vector<PrintedPoint> printed = Points_Of(text);
    ASSERT_EQ(printed.size(), 6u) << text;
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(printed[size_t(i)].number, i + 1);
      EXPECT_NEAR(printed[size_t(i)].y, i < 2 ? 0.0 : (i % 2 == 0 ? kB / 2 : -kB / 2), 0.05);
      EXPECT_NEAR(printed[size_t(i)].z, Point_Z(i), 0.05);
      EXPECT_NEAR(printed[size_t(i)].sigma, sigma[i], 0.005 + kModel * std::fabs(sigma[i])) << i;
    }
    EXPECT_NEAR(out[0], std::fabs(sigma[0]) >= std::fabs(sigma[1]) ? sigma[0] : sigma[1], kModel * 350.0);
    EXPECT_NEAR(out[1], sigma[2], kModel * 350.0);
    EXPECT_NEAR(out[2], sigma[4], kModel * 350.0);
    EXPECT_EQ(text.find("Spannungen in den Querschnittspunkten:\n"), 0u) << text;
  }
}

// The gross stress at the flange's mid-plane decides: -0.0005 N/mm² is no
// compression and the holes are deducted, -0.002 N/mm² is and they stay.
TEST_F(SpliceStress, CompressionLimitOfTheFlangeHoles) {
  m.splice_bottom.outer_on = 0;  // only the top flange carries plates
  for (double sigma_o : {-0.0005, -0.002}) {
    // A moment alone that gives σ_o at the top flange's mid-plane.
    const double M = sigma_o * gross.I_y / (kTf / 2 - gross.z_s);
    double out[3];
    ASSERT_EQ(Stresses(0.0, M, out), 0);
    const bool deducted = sigma_o > -0.001;
    const Net net = deducted ? Less_Holes({kTf / 2, kTf / 2}, kTf) : Net{gross.A, gross.z_s, gross.I_y};
    const double expected = M / net.I_y * (kTf / 2 - net.z_s);
    EXPECT_NEAR(out[1], expected, kModel * std::fabs(expected)) << sigma_o;
  }
}

// Web holes: the row of the side's group lies from the web plates' upper edge
// z0 = z_s + e_w − b_w/2 (side 1 also − Δz_s). Three holes of the default web
// group (e2 30, p2 65) in a 190 mm plate: at z0 + 30, + 95, + 160, each 22 ×
// 7.1 mm² out of the web.
TEST_F(SpliceStress, WebHolesOfEachSide) {
  m.splice_top.outer_on = m.splice_bottom.outer_on = 0;
  m.splice_web.outer_on = 1;
  m.web_splice_offset = 10.0;
  m.splice_axis_offset = 4.0;
  for (int side : {0, 1}) {
    const double z0 = gross.z_s + 10.0 - 95.0 - (side == 1 ? 4.0 : 0.0);
    double A = gross.A, S = gross.A * gross.z_s;
    const double zh[3] = {z0 + 30.0, z0 + 95.0, z0 + 160.0};
    for (double z : zh) {
      A -= kD0 * kTw;
      S -= kD0 * kTw * z;
    }
    const double z_net = S / A;
    double I = gross.I_y + gross.A * std::pow(gross.z_s - z_net, 2);
    for (double z : zh) I -= kD0 * kTw * std::pow(z - z_net, 2) + kTw * kD0 * kD0 * kD0 / 12.0;
    const double N = 200e3, M = 50e6;
    const double M_net = M + N * (gross.z_s - z_net);
    double out[3];
    ASSERT_EQ(Stresses(N, M, out, nullptr, 0, 0, side), 0) << side;
    const double top = N / A + M_net / I * (kTf / 2 - z_net), bottom = N / A + M_net / I * (kH - kTf / 2 - z_net);
    EXPECT_NEAR(out[1], top, kModel * std::fabs(top)) << side;
    EXPECT_NEAR(out[2], bottom, kModel * std::fabs(bottom)) << side;
  }
}

// A flat-bar beam and a web plate as a flat bar: two points at its edges;
// the outputs of the flanges stay 0.
TEST_F(SpliceStress, FlatBarsHaveTwoPoints) {
  m.splice_top.outer_on = m.splice_bottom.outer_on = 0;
  m.splice_web.outer_on = 0;
  m.side[0].member.beam_profile = Parametrised(PROFILE_FLAT, 200, 10, 0, 0, 0, 0, 0, 0);
  double out[3] = {9, 9, 9};
  DocCapture doc;
  // σ = N/A ± M/W: 100 kN on 2000 mm², 10 kNm on 10·200²/6 mm³.
  ASSERT_EQ(Stresses(100e3, 10e6, out, doc.f, 2, 1), 0);
  EXPECT_NEAR(out[0], 50.0 + 150.0, 1e-6);
  EXPECT_EQ(out[1], 0.0);
  EXPECT_EQ(out[2], 0.0);
  Oli_End_Text_Block(doc.f);
  const std::string text = Lines_Of(doc.Bytes());
  EXPECT_NE(text.find("╬HSpannungen in den Querschnittspunkten\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Pkt.  1: ╬ty = 0.0 mm  ╬tz = 0.0 mm  ╬t╠╬\\x╬r = -100.00 N/mm²\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Pkt.  3"), std::string::npos);

  // One web plate 8 × 190 of the defaults with its three holes, z0 = 0:
  // A = 8·(190 − 3·22) = 992 mm² under N alone.
  m.splice_web.outer_on = 1;
  ASSERT_EQ(Stresses(99.2e3, 0.0, out, nullptr, 0, 0, 0, SPLICE_STRESS_WEB_PLATE), 0);
  EXPECT_NEAR(out[0], 100.0, 1e-6);
  EXPECT_EQ(out[1], 0.0);
}

// Nothing to compute, profiles the section points are not made for, and a
// hole over a section point.
TEST_F(SpliceStress, ZeroForcesUnsupportedProfilesAndFailures) {
  double out[3] = {9, 9, 9};
  DocCapture doc;
  EXPECT_EQ(Stresses(0.0009, -0.0009, out, doc.f, 2, 1), 0);
  for (double v : out) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(doc.Bytes(), "");
  for (int type : {PROFILE_C, PROFILE_RHS, PROFILE_TUBE, PROFILE_T, 18}) {
    m.side[1].member.beam_profile = Parametrised(type, 200, 8, 80, 10, 80, 10, 0, 0);
    out[0] = 9;
    EXPECT_EQ(Stresses(1e5, 0.0, out, doc.f, 2, 1, 1), 1) << type;
    EXPECT_EQ(out[0], 0.0);
  }
  EXPECT_EQ(doc.Bytes(), "");  // silently
  EXPECT_EQ(Splice_Net_Section_Stresses(&m, 2, out, 1e5, 0, 0, nullptr, 0, 0), 1);
  EXPECT_EQ(Splice_Net_Section_Stresses(nullptr, 0, out, 1e5, 0, 0, nullptr, 0, 0), 1);

  // A flange hole at the tip takes the section point there: no stresses.
  m.splice_top.bolts_left.e2 = 5.0;
  EXPECT_EQ(Stresses(1e5, 0.0, out, doc.f, 0, 0), 1);
  Oli_End_Text_Block(doc.f);
  EXPECT_EQ(Lines_Of(doc.Bytes()),
            "Querschnittsspannungen nicht ermittelbar " + std::string(Verdict_Failure_Mark()) + "\n");
  // The model's beam keeps its own values.
  EXPECT_EQ(m.side[0].member.beam_profile.A, 0.0);
}

// Detailed printout with intermediate results: the notes on the compression
// flange, the net section values, then the points.
TEST_F(SpliceStress, NotesAndSectionValuesAtDetailTwo) {
  DocCapture doc;
  double out[3];
  ASSERT_EQ(Stresses(0.0, 100e6, out, doc.f, 2, 1), 0);
  Oli_End_Text_Block(doc.f);
  const std::string text = Lines_Of(doc.Bytes());
  const std::string note = Verdict_Note_Mark();
  const size_t top = text.find("Im Druckflansch oben brauchen Schraubenlöcher nicht berücksichtigt zu werden " + note);
  const size_t all = text.find("Im Steg und im Zugflansch werden alle Schraubenlöcher berücksichtigt " + note);
  const size_t values = text.find("Querschnittswerte");
  const size_t points = text.find("╬HSpannungen in den Querschnittspunkten");
  EXPECT_NE(top, std::string::npos) << text;
  EXPECT_EQ(text.find("Im Druckflansch unten"), std::string::npos);
  EXPECT_LT(top, all);
  EXPECT_LT(all, values);
  EXPECT_LT(values, points);
  EXPECT_NE(points, std::string::npos);
  // Without intermediate results only the section values.
  DocCapture quiet;
  ASSERT_EQ(Stresses(0.0, 100e6, out, quiet.f, 2, 0), 0);
  Oli_End_Text_Block(quiet.f);
  const std::string q = Lines_Of(quiet.Bytes());
  EXPECT_EQ(q.find("Druckflansch"), std::string::npos);
  EXPECT_EQ(q.find("Pkt."), std::string::npos);
  EXPECT_NE(q.find("Querschnittswerte"), std::string::npos);
}

}  // namespace
