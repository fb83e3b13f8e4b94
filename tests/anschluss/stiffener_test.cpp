// Rib-stiffener and tension-plate checks.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "anschluss/stiffener.h"
#include "stiffener_fixture.h"

namespace {

class StiffenerCheck : public StiffenerTest {
 public:
  // Welded I 400 × 200, t_w 10, t_f 15, a 5 (clear web height 370 mm).
  static ProfileRecord Welded_I() {
    ProfileRecord p = Parametrised(PROFILE_I, 400, 10, 200, 15, 200, 15, 0, 0);
    p.a_o = p.a_u = 5.0;
    return Validated(p);
  }
  // HE 300 B of EN 10365: h 300, b 300, t_w 11, t_f 19, r 27.
  static ProfileRecord He300b() { return Validated(Parametrised(PROFILE_H, 300, 11, 300, 19, 300, 19, 1, 27)); }

  struct Outcome {
    int result;
    double U, share;
    std::string text;
  };
  static Outcome Rib(const ProfileRecord& p, int kind, int weld_method, double F, int count, const PlateRecord& rib,
                     double cut, double a_f, double a_w, double contact, int detail) {
    DocCapture doc;
    Outcome o{-1, -1.0, -1.0, ""};
    o.result = Stiffener_Check_Rib(&p, kind, RIB_SECTIONS_BOTH, weld_method, F, count, &rib, cut, a_f, a_w, contact,
                                   0.0, 1.0, 1.25, &o.U, &o.share, doc.f, detail);
    o.text = Text_Of(doc);
    return o;
  }
  static Outcome Tension_Plate(const ProfileRecord& p, int kind, int weld_method, double F, const PlateRecord& plate,
                               double a_f, double a_w, int detail) {
    DocCapture doc;
    Outcome o{-1, -1.0, 0.0, ""};
    o.result = Stiffener_Check_Tension_Plate(&p, kind, weld_method, F, &plate, 0, a_f, a_w, 0.0, 1.0, 1.25, &o.U,
                                             doc.f, detail);
    o.text = Text_Of(doc);
    return o;
  }
  static std::string Format(const char* format, double value) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
  }
};

// Rib 100 × 10 on a welded profile with a_u 5 and no cut-out given: r_R =
// 1.5·√2·a_u = 10.61, b_1 = b_R − r_R = 89.39, e_F = b_R − 0.5·b_1 = 55.30
// mm; the flange welds carry F/(2·b_1) each.
TEST_F(StiffenerCheck, RibDimensionsAndLeverArms) {
  const ProfileRecord p = Welded_I();
  const PlateRecord rib = Plate(kS235, 10, 100, 369);
  Outcome o = Rib(p, RIB_TENSION, STIFFENER_WELDS_SIMPLIFIED, 100e3, 1, rib, 0.0, 5.0, 5.0, 0.0, 2);
  EXPECT_EQ(o.result, STIFFENER_DONE);
  const double r_R = 1.5 * std::sqrt(2.0) * 5.0, b_1 = 100.0 - r_R, e_F = 100.0 - 0.5 * b_1;
  EXPECT_NEAR(r_R, 10.61, 0.005);
  EXPECT_NEAR(b_1, 89.39, 0.005);
  EXPECT_NEAR(e_F, 55.30, 0.005);
  EXPECT_TRUE(Has(o.text, "b╬\\R╬r = b╬\\st╬r = 100.0 mm,  b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 89.4 mm,  e╬\\F╬r = "
                          "b╬\\R╬r-0.5╬/.╬rb╬\\1╬r = 55.3 mm  mit  r╬\\R╬r = 10.6 mm\n"))
      << o.text;
  // Two-sided: l_1 = l_R − r_R, e_H = l_R − l_1/3, H = F·e_F/e_H.
  const double l_1 = 369.0 - r_R, e_H = 369.0 - l_1 / 3.0, H = 100e3 * e_F / e_H;
  EXPECT_TRUE(Has(o.text, Format(",  H = F ╬/.╬r e╬\\F╬r/e╬\\H╬r = %.2lf kN\n", H * 1e-3))) << o.text;
  EXPECT_TRUE(Has(o.text, Format("(F² + H²)╬/1/2╬r / (2╬/.╬rb╬\\1╬r) = %.2lf kN/m",
                                 std::sqrt(100e3 * 100e3 + H * H) / (2.0 * b_1))))
      << o.text;
  EXPECT_GT(o.U, 0.0);
  // No cut-out: b_1 = b_R and l_1 = l_R.
  Outcome n = Rib(p, RIB_TENSION, STIFFENER_WELDS_SIMPLIFIED, 100e3, 1, rib, -1.0, 5.0, 5.0, 0.0, 2);
  EXPECT_TRUE(Has(n.text, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 100.0 mm")) << n.text;
  EXPECT_TRUE(Has(n.text, "l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = 369.0 mm")) << n.text;
}

// A rib as long as the clear web height (400 − 2·15 = 370 mm) is welded on
// three sides: e_H = l_R, the web section in shear with F_Ed = F; 1 mm
// shorter it is two-sided with F_Ed = (H² + 3F²)^1/2.
TEST_F(StiffenerCheck, ThreeAndTwoSidedRibs) {
  const ProfileRecord p = Welded_I();
  Outcome three = Rib(p, RIB_TENSION, STIFFENER_WELDS_SIMPLIFIED, 100e3, 1, Plate(kS235, 10, 100, 370), 0.0, 0.0,
                      0.0, 0.0, 2);
  EXPECT_TRUE(Has(three.text, "dreiseitiger Rippenanschluss:\n")) << three.text;
  EXPECT_TRUE(Has(three.text, "e╬\\H╬r = l╬\\R╬r = 370.0 mm")) << three.text;
  EXPECT_TRUE(Has(three.text, "Bemessungsgröße:  F╬\\Ed╬r = F = 100.00 kN\n")) << three.text;
  EXPECT_TRUE(Has(three.text, "Schubtragfähigkeit V╬\\Rd╬r")) << three.text;
  Outcome two = Rib(p, RIB_TENSION, STIFFENER_WELDS_SIMPLIFIED, 100e3, 1, Plate(kS235, 10, 100, 369), 0.0, 0.0, 0.0,
                    0.0, 2);
  EXPECT_TRUE(Has(two.text, "zweiseitiger Rippenanschluss:\n")) << two.text;
  EXPECT_TRUE(Has(two.text, "Bemessungsgröße:  F╬\\Ed╬r = (H² + 3╬/.╬rF²)╬/1/2╬r = ")) << two.text;
  // Both throats 0.1 or less: no weld block at all.
  EXPECT_FALSE(Has(three.text, "Schweißn")) << three.text;
  EXPECT_FALSE(Has(two.text, "Schweißn")) << two.text;
}

// Two ribs on a rolled H with b_fu 300, t_w 11, r_u 27: each takes
// F/2·(300 − 11 − 54)/300 = 0.392·F, the web 1 − 2·0.392 = 0.217·F.
TEST_F(StiffenerCheck, TwoRibsOnRolledProfile) {
  const ProfileRecord p = He300b();
  Outcome o = Rib(p, RIB_TENSION, STIFFENER_WELDS_SIMPLIFIED, 1000e3, 2, Plate(kS355, 15, 0, 0), 0.0, 0.0, 0.0, 0.0,
                  1);
  const double F = 1000e3 / 2.0 * (300.0 - 11.0 - 54.0) / 300.0;
  EXPECT_NEAR(F / 1000e3, 0.392, 0.0005);
  EXPECT_NEAR(o.share, 1000e3 - 2.0 * F, 1e-6);
  EXPECT_NEAR(o.share / 1000e3, 0.217, 0.0005);
  EXPECT_TRUE(Has(o.text, Format("F = 0.5╬/.╬rF╬\\t,Ed╬r ╬/.╬r (b╬\\f╬r-2╬/.╬rr-t╬\\w╬r)/b╬\\f╬r = %.2lf kN", F * 1e-3)))
      << o.text;
  EXPECT_TRUE(Has(o.text, Format("Steglastanteil F╬\\t,Ed╬r-2╬/.╬rF = %.2lf kN\n", o.share * 1e-3))) << o.text;
}

// A compression rib with partial contact: 40 % goes by contact, the welds
// carry 0.6 of their forces; a contact share of 0 or 1 scales nothing.
TEST_F(StiffenerCheck, ContactShare) {
  const ProfileRecord p = Welded_I();
  const PlateRecord rib = Plate(kS235, 10, 80, 369);
  const double b_1 = 80.0 - 1.5 * std::sqrt(2.0) * 5.0;
  const double l_1 = 369.0 - 1.5 * std::sqrt(2.0) * 5.0;
  const double e_H = 369.0 - l_1 / 3.0, e_F = 80.0 - 0.5 * b_1;
  const double F = 100e3, H = F * e_F / e_H;
  const double f_flange = std::sqrt(F * F + H * H) / (2.0 * b_1);  // kN/m
  struct {
    double share, factor;
    bool line;
  } rows[] = {{0.4, 0.6, true}, {0.0, 1.0, false}, {1.0, 1.0, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.share);
    Outcome o = Rib(p, RIB_COMPRESSION_CONTACT, STIFFENER_WELDS_SIMPLIFIED, F, 1, rib, 0.0, 4.0, 4.0, row.share, 1);
    EXPECT_EQ(o.result, STIFFENER_DONE) << o.text;
    EXPECT_EQ(Has(o.text, "40% Spannungsabtrag über Druckkontakt\n"), row.line) << o.text;
    EXPECT_TRUE(Has(o.text, Format("/ (2╬/.╬rb╬\\1╬r) = %.2lf kN/m", row.factor * f_flange))) << o.text;
  }
}

// A compression rib of class 4 (150 × 10 in S235 under 350 kN, close to its
// yield force: c/t 15 > 14, EN 1993-1-1 Table 5.2) is refused at once with
// utilisation 0; a tension rib of that size is never checked for buckling.
TEST_F(StiffenerCheck, ClassFourCompressionRib) {
  const ProfileRecord p = Welded_I();
  const PlateRecord rib = Plate(kS235, 10, 150, 369);
  Outcome o = Rib(p, RIB_COMPRESSION, STIFFENER_WELDS_SIMPLIFIED, 350e3, 1, rib, 0.0, 4.0, 4.0, 0.0, 1);
  EXPECT_EQ(o.result, STIFFENER_ERROR);
  EXPECT_EQ(o.U, 0.0);
  EXPECT_TRUE(Has(o.text, "Q-Klasse 4")) << o.text;
  EXPECT_FALSE(Has(o.text, "Querschnitt am Flansch")) << o.text;
  Outcome t = Rib(p, RIB_TENSION, STIFFENER_WELDS_SIMPLIFIED, 100e3, 1, rib, 0.0, 4.0, 4.0, 0.0, 1);
  EXPECT_EQ(t.result, STIFFENER_DONE);
  EXPECT_FALSE(Has(t.text, "Q-Klasse")) << t.text;
  EXPECT_GT(t.U, 0.0);
}

// The directional method checks each weld group by the single-weld check.
TEST_F(StiffenerCheck, DirectionalWelds) {
  const ProfileRecord p = Welded_I();
  const PlateRecord rib = Plate(kS235, 10, 100, 369);
  Outcome o = Rib(p, RIB_TENSION, STIFFENER_WELDS_DIRECTIONAL, 100e3, 1, rib, 0.0, 4.0, 4.0, 0.0, 1);
  EXPECT_EQ(o.result, STIFFENER_DONE) << o.text;
  const double b_1 = 100.0 - 1.5 * std::sqrt(2.0) * 5.0;
  EXPECT_TRUE(Has(o.text, Format("Bemessungsgrößen:  F╬\\Ed╬r(╠╬\\s╬r) = F / (2╬/.╬rb╬\\1╬r) = %.2lf kN/m",
                                 100e3 / (2.0 * b_1))))
      << o.text;
  EXPECT_GT(o.U, 0.0);
}

// Bad input: a rib without width, length and thickness ends with its failure
// line and a defined result; width and length 0 alone take the profile's
// outstand and clear web height.
TEST_F(StiffenerCheck, RibWithoutDimensions) {
  const ProfileRecord p = Welded_I();
  Outcome z = Rib(p, RIB_COMPRESSION, STIFFENER_WELDS_SIMPLIFIED, 100e3, 1, Plate(kS235, 0, 0, 0), 0.0, 4.0, 4.0, 0.0,
                  2);
  EXPECT_EQ(z.result, STIFFENER_ERROR);
  EXPECT_EQ(z.U, 0.0);
  EXPECT_TRUE(Has(z.text, "Abmessungen der Rippe nicht ausreichend " + std::string(Verdict_Failure_Mark()))) << z.text;
  Outcome d = Rib(p, RIB_COMPRESSION, STIFFENER_WELDS_SIMPLIFIED, 100e3, 1, Plate(kS235, 10, 0, 0), 0.0, 4.0, 4.0,
                  0.0, 2);
  EXPECT_EQ(d.result, STIFFENER_DONE) << d.text;
  EXPECT_TRUE(Has(d.text, "b╬\\R╬r = 95.0 mm (maximale Breite)")) << d.text;
  EXPECT_TRUE(Has(d.text, "l╬\\R╬r = h-2╬/.╬rt╬\\f╬r = 370.0 mm")) << d.text;
  Outcome n = Rib(p, RIB_TENSION, STIFFENER_WELDS_SIMPLIFIED, std::numeric_limits<double>::quiet_NaN(), 1,
                  Plate(kS235, 10, 100, 369), 0.0, 4.0, 4.0, 0.0, 1);
  EXPECT_EQ(n.result, STIFFENER_ERROR);
  EXPECT_EQ(n.U, 0.0);
}

// Tension plate 20 × 200 (S235) with 400 kN in tension: U = 400/940 = 0.426
// (N_t,Rd = b·t·f_y/gamma_M0, EN 1993-1-1 6.2.3(2)a).
TEST_F(StiffenerCheck, TensionPlateSection) {
  const ProfileRecord p = He300b();
  Outcome o = Tension_Plate(p, TENSION_PLATE_IN_TENSION, STIFFENER_WELDS_SIMPLIFIED, 400e3, Plate(kS235, 20, 200, 300),
                            0.0, 0.0, 1);
  EXPECT_EQ(o.result, STIFFENER_DONE);
  EXPECT_NEAR(o.U, 400.0 / 940.0, 1e-9);
  EXPECT_TRUE(Has(o.text, "F╬\\Ed╬r = 400.00 kN  <  F╬\\Rd╬r = 940.00 kN  ê  U = 0.426  <  1  " +
                              std::string(Verdict_Ok_Mark()) + "\n"))
      << o.text;
  // Both throats 0.1 or less: only the section.
  EXPECT_FALSE(Has(o.text, "Schweißn")) << o.text;
}

// Rolled HE 300 B (b_fu 300, t_w 11, r_u 27, d_w 208) with fillet flange
// welds: F_w = F·(300 − 11 − 54)/300 = 0.7833·F, each flange weld 0.5·F_w/b_k.
// A web weld as thick as the plate is a butt weld with F_w/d_w; 0.01 mm less
// makes two fillet welds with 0.5·F_w/d_w.
TEST_F(StiffenerCheck, TensionPlateWelds) {
  const ProfileRecord p = He300b();
  ASSERT_NEAR(p.d_w, 208.0, 1e-9);
  const PlateRecord plate = Plate(kS235, 20, 200, 300);
  const double F = 400e3, F_w = F * (300.0 - 11.0 - 54.0) / 300.0;
  EXPECT_NEAR(F_w / F, 0.7833, 0.00005);
  Outcome butt = Tension_Plate(p, TENSION_PLATE_IN_TENSION, STIFFENER_WELDS_SIMPLIFIED, F, plate, 6.0, 20.0, 1);
  EXPECT_TRUE(Has(butt.text, Format("Bemessungsgröße:  F╬\\Ed╬r = 0.5╬/.╬rF / b╬\\z╬r = %.2lf kN/m",
                                    0.5 * F_w / 200.0)))
      << butt.text;
  EXPECT_TRUE(Has(butt.text, Format("Bemessungsgröße:  F╬\\Ed╬r = F / d╬\\w╬r = %.2lf kN/m", F_w / 208.0)))
      << butt.text;
  Outcome fillet =
      Tension_Plate(p, TENSION_PLATE_IN_TENSION, STIFFENER_WELDS_SIMPLIFIED, F, plate, 6.0, 20.0 - 0.01, 1);
  EXPECT_TRUE(Has(fillet.text, Format("Bemessungsgröße:  F╬\\Ed╬r = F / (2╬/.╬rd╬\\w╬r) = %.2lf kN/m",
                                      0.5 * F_w / 208.0)))
      << fillet.text;
  EXPECT_EQ(fillet.result, STIFFENER_DONE) << fillet.text;
  EXPECT_GT(fillet.U, butt.U * 0.0);
}

// Bad input: a tension plate of thickness 0 gives its data-check line and 1.
TEST_F(StiffenerCheck, TensionPlateWithoutThickness) {
  const ProfileRecord p = He300b();
  Outcome o = Tension_Plate(p, TENSION_PLATE_IN_TENSION, STIFFENER_WELDS_SIMPLIFIED, 400e3, Plate(kS235, 0, 200, 300),
                            6.0, 6.0, 1);
  EXPECT_EQ(o.result, STIFFENER_ERROR);
  EXPECT_EQ(o.U, 0.0);
  EXPECT_TRUE(Has(o.text, "Fehler beim Datencheck")) << o.text;
  Outcome d = Tension_Plate(p, TENSION_PLATE_IN_TENSION, STIFFENER_WELDS_DIRECTIONAL, 400e3,
                            Plate(kS235, 0, 200, 300), 6.0, 6.0, 1);
  EXPECT_EQ(d.result, STIFFENER_ERROR);
}

}  // namespace
