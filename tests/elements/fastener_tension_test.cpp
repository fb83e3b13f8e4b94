// Tension resistance (EN 1993-1-8 Table 3.4: F_t,Rd = k2·f_ub·A_s/γM2, k2 0.9,
// countersunk 0.63; rivets 0.6·f_ur·A0/γM2), the preload limit of slip-
// resistant bolts (F_p,C = 0.7·f_ub·A_s, 3.9.1), the elongation length L_b of
// Table 6.11 and the two preload values for information. A_s from the size
// table: M20 2.448 cm², M16 1.567 cm².

#include <gtest/gtest.h>

#include <string>

#include "core/textutil.h"
#include "elements/fastener.h"
#include "fastener_fixture.h"

namespace {

class Tension : public FastenerTest {
 protected:
  // The printed text with '@' for the multiplication dot.
  static std::string Dotted(const char* text) { return Marked(text); }
  static std::string Printed(const FastenerRecord& f, int fracture, double gamma_M2, double gamma_M7, int detail,
                             double* result = nullptr) {
    DocCapture doc;
    double F = Fastener_Tension_Resistance(&f, fracture, gamma_M2, gamma_M7, doc.f, detail);
    if (result) *result = F;
    return Lines_Of(doc);
  }
};

TEST_F(Tension, BoltsOfTable34) {
  FastenerRecord f;
  Fastener_Defaults(&f);  // M20 10.9
  // hand: 0.9·1000·244.8/1.25 = 176 256 N
  EXPECT_NEAR(Fastener_Tension_Resistance(&f, 0, 1.25, 0, nullptr, 0), 176256.0, 1e-6);
  double F = 0;
  EXPECT_EQ(Printed(f, 0, 1.25, 0, 0, &F), "F╬\\t,Rd╬r = 176.26 kN\n");
  EXPECT_NEAR(F, 176256.0, 1e-6);
  EXPECT_EQ(Printed(f, 0, 1.25, 0, 2),
            Dotted("F╬\\t,Rd╬r = (k╬\\2╬r@f╬\\ub╬r@A╬\\s╬r) / └╬\\M2╬r = 176.26 kN,  k╬\\2╬r = 0.90,  "
                   "f╬\\ub╬r = 1000.0 N/mm²\n"));
  // γM2 = 1: the characteristic value, hand 0.9·1000·244.8 = 220 320 N.
  EXPECT_EQ(Printed(f, 0, 1.0, 0, 1, &F), Dotted("F╬\\t,Rk╬r = k╬\\2╬r@f╬\\ub╬r@A╬\\s╬r = 220.32 kN,  k╬\\2╬r = 0.90\n"));
  EXPECT_NEAR(F, 220320.0, 1e-6);
  // Fracture of the bolt, k2 = 1: hand 1000·244.8/1.25 = 195 840 N.
  EXPECT_EQ(Printed(f, 1, 1.25, 0, 2, &F),
            Dotted("F╬\\t,Rd╬r = (f╬\\ub╬r@A╬\\s╬r) / └╬\\M2╬r = 195.84 kN (Bruchversagen),  f╬\\ub╬r = 1000.0 N/mm²\n"));
  EXPECT_NEAR(F, 195840.0, 1e-6);

  // M16 8.8: hand 0.9·800·156.7/1.25 = 90 259.2 N.
  FastenerRecord m16 = Bolt(5, FASTENER_GRADE_8_8);
  EXPECT_NEAR(Fastener_Tension_Resistance(&m16, 0, 1.25, 1.1, nullptr, 0), 90259.2, 1e-6);
  // M20 8.8: hand 0.9·800·244.8/1.25 = 141 004.8 N (141.1 kN with A_s rounded to 245 mm²).
  FastenerRecord m20 = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8);
  EXPECT_NEAR(Fastener_Tension_Resistance(&m20, 0, 1.25, 0, nullptr, 0), 141004.8, 1e-6);

  // No partial factor: 0 and nothing printed.
  EXPECT_EQ(Fastener_Tension_Resistance(&f, 0, 0.0, 1.1, nullptr, 0), 0.0);
  EXPECT_EQ(Printed(f, 0, 0.0, 1.1, 2, &F), "");
  EXPECT_EQ(F, 0.0);
  EXPECT_EQ(Fastener_Tension_Resistance(&f, 0, -1.25, 1.1, nullptr, 0), 0.0);
  EXPECT_EQ(Fastener_Tension_Resistance(nullptr, 0, 1.25, 1.1, nullptr, 0), 0.0);
}

TEST_F(Tension, CountersunkBoltsByEdition) {
  FastenerRecord f;
  Fastener_Defaults(&f);
  f.countersunk = 1;
  Fastener_Validate(&f, nullptr, 0);
  // 2010: k2 = 0.63, hand 0.63·1000·244.8/1.25 = 123 379.2 N.
  double F = 0;
  EXPECT_EQ(Printed(f, 0, 1.25, 0, 2, &F),
            Dotted("F╬\\t,Rd╬r = (k╬\\2╬r@f╬\\ub╬r@A╬\\s╬r) / └╬\\M2╬r = 123.38 kN,  k╬\\2╬r = 0.63 (Senkschraube),  "
                   "f╬\\ub╬r = 1000.0 N/mm²\n"));
  EXPECT_NEAR(F, 123379.2, 1e-6);
  // 2025: k2 = 0.9.
  Set_Ec3_Edition(1);
  EXPECT_NEAR(Fastener_Tension_Resistance(&f, 0, 1.25, 0, nullptr, 0), 176256.0, 1e-6);
}

TEST_F(Tension, PreloadLimitOfSlipResistantBolts) {
  FastenerRecord f;
  Fastener_Defaults(&f);
  f.slip_resistant = 1;
  Fastener_Validate(&f, nullptr, 0);
  ASSERT_EQ(f.preloaded, 1);
  ASSERT_EQ(f.slip_resistant, 1);
  // Full preload: 0.7·1000·244.8/1.1 = 155 781.8 N < 176 256 N.
  double F = 0;
  EXPECT_EQ(Printed(f, 0, 1.25, 1.1, 1, &F),
            Dotted("F╬\\t,Rd╬r = F╬\\p,Cd╬r = 0.7@f╬\\ub╬r@A╬\\s╬r / └╬\\M7╬r = 155.8 kN\n"));
  EXPECT_NEAR(F, 155781.818, 1e-3);
  // A given preload: 120 kN / 1.1 = 109.1 kN.
  f.preload_force = 120000.0;
  EXPECT_EQ(Printed(f, 0, 1.25, 1.1, 1, &F), "F╬\\t,Rd╬r = F╬\\p,Cd╬r = F╬\\p,C╬r / └╬\\M7╬r = 109.1 kN\n");
  EXPECT_NEAR(F, 109090.909, 1e-3);
  // A preload above the bolt's resistance does not raise it.
  f.preload_force = 250000.0;
  EXPECT_NEAR(Fastener_Tension_Resistance(&f, 0, 1.25, 1.1, nullptr, 0), 176256.0, 1e-6);
  // Without γM7 there is no limit; a bolt that is not slip-resistant has none.
  f.preload_force = 0.0;
  EXPECT_NEAR(Fastener_Tension_Resistance(&f, 0, 1.25, 0.0, nullptr, 0), 176256.0, 1e-6);
  f.slip_resistant = 0;
  EXPECT_NEAR(Fastener_Tension_Resistance(&f, 0, 1.25, 1.1, nullptr, 0), 176256.0, 1e-6);
}

TEST_F(Tension, Rivets) {
  FastenerRecord r;
  Fastener_Defaults(&r);
  r.kind = FASTENER_RIVET;
  r.material_choice = 0;  // USt 36, f_ur 330
  r.plate.thickness = 17.0;
  Fastener_Validate(&r, nullptr, 0);
  // hand: A0 = π·17²/4 = 226.98 mm², 0.6·330·226.98/1.25 = 35 953.6 N
  double F = 0;
  EXPECT_EQ(Printed(r, 0, 1.25, 0, 2, &F),
            Dotted("F╬\\t,Rd╬r = (0.6@f╬\\ur╬r@A╬\\0╬r) / └╬\\M2╬r = 35.95 kN,  f╬\\ur╬r = 330.0 N/mm²,  "
                   "A╬\\0╬r = 227.0 mm²\n"));
  EXPECT_NEAR(F, 35953.64, 0.01);
  // Countersunk (2025 rules): 0.7 of it, hand 25 167.6 N.
  Set_Ec3_Edition(1);
  r.countersunk = 1;
  // γM2 = 1: 0.42·330·226.98 = 31 459.4 N.
  EXPECT_EQ(Printed(r, 0, 1.0, 0, 1, &F), Dotted("F╬\\t,Rk╬r = 0.7@0.6@f╬\\ur╬r@A╬\\0╬r = 31.46 kN\n"));
  EXPECT_NEAR(F, 0.7 * 44942.05, 0.01);
  EXPECT_NEAR(Fastener_Tension_Resistance(&r, 0, 1.25, 0, nullptr, 0), 25167.55, 0.01);
}

TEST_F(Tension, PreloadForces) {
  // F_p,C = 0.7·1000·244.8 = 171 360 N (3.9.1, Eq. 3.7), no γM7.
  DocCapture doc;
  EXPECT_NEAR(Fgroup_Preload_Force(1000, 244.8, 0, doc.f, 2), 171360.0, 1e-6);
  EXPECT_EQ(Lines_Of(doc),
            Dotted("F╬\\p,C╬r = 0.7@f╬\\ub╬r@A╬\\s╬r = 171.4 kN,  f╬\\ub╬r = 1000.0 N/mm²,  A╬\\s╬r = 244.8 mm²\n"));
  // M20 8.8: 0.7·800·244.8 = 137 088 N (137.2 kN with A_s 245 mm²).
  EXPECT_NEAR(Fgroup_Preload_Force(800, 244.8, 0, nullptr, 0), 137088.0, 1e-6);
  EXPECT_NEAR(Fgroup_Preload_Force(1000, 244.8, 1.1, nullptr, 0), 155781.818, 1e-3);

  // For information: F_p,C* = 0.7·f_yb·A_s = 0.7·900·244.8 = 154 224 N and half of it.
  DocCapture regular;
  EXPECT_NEAR(Fastener_Regular_Preload(900, 244.8, regular.f, 1), 154224.0, 1e-6);
  EXPECT_EQ(Lines_Of(regular), Dotted("F╬\\p,C╬r* = 0.7@f╬\\yb╬r@A╬\\s╬r = 154.2 kN\n"));
  DocCapture loosening;
  EXPECT_NEAR(Fastener_Loosening_Preload(900, 244.8, loosening.f, 1), 77112.0, 1e-6);
  EXPECT_EQ(Lines_Of(loosening),
            Dotted("0.5@F╬\\p,C╬r* = 77.1 kN\n  F╬\\p,C╬r* = 0.7@f╬\\yb╬r@A╬\\s╬r = 154.2 kN\n"));
  EXPECT_NEAR(Fastener_Loosening_Preload(900, 244.8, nullptr, 0), 77112.0, 1e-6);
}

TEST_F(Tension, ElongationLength) {
  // M20 with two washers t_p 3, t_k 12.5, t_m 19, t_ges 30:
  // L_b = 30 + 2·3 + (12.5 + 19)/2 = 51.75 mm.
  FastenerRecord f = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8);
  f.washers = 2;
  DocCapture doc;
  EXPECT_DOUBLE_EQ(Fastener_Elongation_Length(&f, 30, doc.f, 2), 51.75);
  EXPECT_EQ(Lines_Of(doc), Dotted("Dehnlänge einer Schraube L╬\\b╬r = t╬\\ges╬r + 2@t╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = "
                                  "51.8 mm,  t╬\\ges╬r = 30.0 mm\n"));
  // One washer: 30 + 3 + 15.75.
  f.washers = 1;
  DocCapture inline_doc;
  EXPECT_DOUBLE_EQ(Fastener_Elongation_Length(&f, 30, inline_doc.f, 1), 48.75);
  EXPECT_EQ(Lines_Of(inline_doc), "L╬\\b╬r = t╬\\ges╬r + t╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = 48.8 mm,  t╬\\ges╬r = 30.0 mm\n");
  DocCapture silent;
  EXPECT_DOUBLE_EQ(Fastener_Elongation_Length(&f, 30, silent.f, 0), 48.75);
  EXPECT_EQ(Lines_Of(silent), "");

  // The table's washer for a table size, whatever the record holds; HV M20: t_p 4,
  // L_b = 30 + 2·4 + (12.5 + 18)/2 = 53.25.
  FastenerRecord hv;
  Fastener_Defaults(&hv);
  hv.washer_thickness = 9.0;
  EXPECT_DOUBLE_EQ(Fastener_Elongation_Length(&hv, 30, nullptr, 2), 53.25);
  // Typed dimensions keep the typed washer of 6 mm: 30 + 2·6 + 15.25 = 57.25.
  hv.user_dimensions = 1;
  hv.washer_thickness = 6.0;
  Fastener_Validate(&hv, nullptr, 0);
  ASSERT_EQ(hv.size_index, FASTENER_SIZE_M20);
  EXPECT_DOUBLE_EQ(Fastener_Elongation_Length(&hv, 30, nullptr, 0), 57.25);

  // Anchor bolt M20 (t_k = t_m = 19, t_p 3): 8·20 + 30 + 3 + 9.5 = 202.5.
  FastenerRecord a;
  Fastener_Defaults(&a);
  a.kind = FASTENER_ANCHOR;
  Fastener_Validate(&a, nullptr, 0);
  DocCapture anchor;
  EXPECT_DOUBLE_EQ(Fastener_Elongation_Length(&a, 30, anchor.f, 2), 202.5);
  EXPECT_EQ(Lines_Of(anchor), Dotted("Dehnlänge einer Ankerschraube L╬\\b╬r = 8@d + t╬\\ges╬r + t╬\\p╬r + t╬\\k╬r/2 = "
                                     "202.5 mm,  t╬\\ges╬r = 30.0 mm\n"));

  // Countersunk head (t_k,s 8), nut side plain: 30 + 3 + 19/2 = 42.5.
  FastenerRecord c = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8);
  c.countersunk = 1;
  c.head_countersink = 8.0;
  Fastener_Validate(&c, nullptr, 0);
  DocCapture sunk;
  EXPECT_DOUBLE_EQ(Fastener_Elongation_Length(&c, 30, sunk.f, 2), 42.5);
  EXPECT_EQ(Lines_Of(sunk), "Dehnlänge einer Senkschraube L╬\\b╬r = t╬\\ges╬r + t╬\\p╬r + t╬\\m╬r/2 = 42.5 mm,  "
                            "t╬\\ges╬r = 30.0 mm\n");
  // Neither side countersunk in depth, two washers: 30 + 3 + 6.25 + 3 + 9.5 = 51.75.
  c.head_countersink = 0.0;
  c.head_height = 12.5;
  c.washers = 2;
  DocCapture both;
  EXPECT_DOUBLE_EQ(Fastener_Elongation_Length(&c, 30, both.f, 1), 51.75);
  EXPECT_EQ(Lines_Of(both), "L╬\\b╬r = t╬\\ges╬r + t╬\\k╬r/2 + t╬\\p╬r + t╬\\p╬r + t╬\\m╬r/2 = 51.8 mm,  "
                            "t╬\\ges╬r = 30.0 mm\n");
  EXPECT_EQ(Fastener_Elongation_Length(nullptr, 30, nullptr, 0), 0.0);
}

}  // namespace
