// Basic component 9: a plate in tension, compression or shear.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "anschluss/gk09.h"
#include "stiffener_fixture.h"

namespace {

using PlateComponent = StiffenerTest;

// A 20 × 200 plate of S235 (f_y 235, f_u 360 up to 40 mm), gamma_M0 1.0,
// gamma_M2 1.25.
Gk09Record Plate_20x200() {
  Gk09Record r;
  Gk09_Init_Record(&r);
  r.kind_word = 0;
  r.gamma_m0 = 1.0;
  r.gamma_m2 = 1.25;
  r.t = 20.0;
  r.b = 200.0;
  Material_Set_Defaults(&r.material);
  return r;
}

// One 22 mm hole, 2010 rules: N_t,Rd = min(A·f_y/gamma_M0, 0.9·A_net·f_u/
// gamma_M2) = min(200·20·235, 0.9·178·20·360/1.25) = min(940.0, 922.8) kN
// (EN 1993-1-1 6.2.3(2)). A k option 0 with k 1.0 is the 2010 rules' 0.9.
TEST_F(PlateComponent, TensionWithOneHole) {
  Gk09Record r = Plate_20x200();
  r.tension = 1;
  r.net_width_given = 1;
  r.b_net = 178.0;
  r.k_option = GK09_K_SMOOTH;
  r.k = 1.0;
  r.category_c = 1;
  ASSERT_EQ(Gk09_Prepare_Input(&r, nullptr, 0, 0), 0);
  EXPECT_EQ(r.k, 0.9);
  EXPECT_EQ(r.category_c, 0);
  ASSERT_EQ(Gk09_Calc_Resistance(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.N_t_Rd, 0.9 * 178.0 * 20.0 * 360.0 / 1.25, 1e-6);
  EXPECT_NEAR(r.N_t_Rd * 1e-3, 922.8, 0.05);
  // Without a hole deduction the gross section governs.
  r.b_net = 200.0;
  ASSERT_EQ(Gk09_Calc_Resistance(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.N_t_Rd, 200.0 * 20.0 * 235.0, 1e-6);
}

// 2025 rules: k by the hole edges; a user's k above 1 becomes 1, below 0.01
// becomes 0.9.
TEST_F(PlateComponent, NetSectionFactorOf2025) {
  Set_Ec3_Edition(1);
  struct {
    int option;
    double k_in, k;
  } rows[] = {{GK09_K_SMOOTH, 0.5, 1.0}, {GK09_K_ROUGH, 0.5, 0.9}, {GK09_K_FATIGUE, 0.5, 0.9},
              {GK09_K_USER, 1.2, 1.0},   {GK09_K_USER, 0.0, 0.9},  {GK09_K_USER, 0.95, 0.95}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.option);
    Gk09Record r = Plate_20x200();
    r.tension = 1;
    r.k_option = row.option;
    r.k = row.k_in;
    EXPECT_EQ(Gk09_Prepare_Input(&r, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(r.k, row.k);
  }
}

// Shear without a net width under the 2025 rules: gamma_M2 0 goes to the
// shear routine, which then gives V_pl,Rd = t·b·f_y/(√3·gamma_M0) =
// 20·200·235/√3 = 542.7 kN alone.
TEST_F(PlateComponent, ShearWithoutNetWidthOf2025) {
  Set_Ec3_Edition(1);
  Gk09Record r = Plate_20x200();
  r.shear = 1;
  ASSERT_EQ(Gk09_Prepare_Input(&r, nullptr, 0, 0), 0);
  ASSERT_EQ(Gk09_Calc_Resistance(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.V_Rd, 20.0 * 200.0 * 235.0 / std::sqrt(3.0), 1e-6);
  EXPECT_NEAR(r.V_Rd * 1e-3, 542.7, 0.05);
  EXPECT_DOUBLE_EQ(r.V_Rd, Plate_Shear_Resistance(235.0, 360.0, 20.0, 200.0, 200.0, 1.0, 0.0, nullptr, 0, "b"));
}

// Compression under the 2025 rules, b 280, b_net 200, t 10: normal holes use
// the gross area (280·10·235 = 658.0 kN), slotted holes the net one (470.0).
TEST_F(PlateComponent, CompressionWithHolesOf2025) {
  Set_Ec3_Edition(1);
  struct {
    int hole;
    double N;
  } rows[] = {{GK09_HOLE_NORMAL, 280.0 * 10.0 * 235.0}, {GK09_HOLE_SLOTTED, 200.0 * 10.0 * 235.0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.hole);
    Gk09Record r = Plate_20x200();
    r.t = 10.0;
    r.b = 280.0;
    r.compression = 1;
    r.section_class = 3;
    r.net_width_given = 1;
    r.b_net = 200.0;
    r.hole_kind = row.hole;
    ASSERT_EQ(Gk09_Prepare_Input(&r, nullptr, 0, 0), 0);
    ASSERT_EQ(Gk09_Calc_Resistance(&r, nullptr, 0), 0);
    EXPECT_NEAR(r.N_c_Rd, row.N, 1e-6);
  }
}

// Input errors are all reported in one pass, with their message boxes.
TEST_F(PlateComponent, InputErrors) {
  Gk09Record r = Plate_20x200();
  r.compression = 1;
  r.section_class = 5;
  r.tension = 1;
  r.net_width_given = 1;
  r.b_net = 250.0;
  DocCapture doc;
  EXPECT_EQ(Gk09_Prepare_Input(&r, doc.f, 0, 1), 1);
  const std::string text = Text_Of(doc);
  EXPECT_TRUE(Has(text, "Querschnittsklasse 5 nicht zulässig !\n")) << text;
  EXPECT_TRUE(Has(text, "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n")) << text;
  EXPECT_EQ(Messages_With("Querschnittsklasse 5 nicht zulässig!"), 1);
  // A plate of thickness 0 (or not a number) is refused without a message.
  Gk09Record z = Plate_20x200();
  z.tension = 1;
  z.t = 0.0;
  EXPECT_EQ(Gk09_Prepare_Input(&z, nullptr, 0, 0), 1);
  z.t = std::nan("");
  EXPECT_EQ(Gk09_Prepare_Input(&z, nullptr, 0, 0), 1);
  // The 2025 rules check the net width of oversized holes in compression.
  Set_Ec3_Edition(1);
  Gk09Record h = Plate_20x200();
  h.compression = 1;
  h.section_class = 1;
  h.hole_kind = GK09_HOLE_OVERSIZED;
  DocCapture doc2;
  EXPECT_EQ(Gk09_Prepare_Input(&h, doc2.f, 0, 0), 1);
  EXPECT_EQ(Text_Of(doc2), "Druck - übergroßes Loch: Netto-Blechbreite = 0 ?\n");
}

// A class-4 plate without an effective width has no compression resistance:
// its line, the "Widerstand = 0" line and 1.
TEST_F(PlateComponent, ClassFourWithoutEffectiveWidth) {
  Gk09Record r = Plate_20x200();
  r.compression = 1;
  r.section_class = 4;
  ASSERT_EQ(Gk09_Prepare_Input(&r, nullptr, 0, 0), 0);
  DocCapture doc;
  EXPECT_EQ(Gk09_Calc_Resistance(&r, doc.f, 0), 1);
  EXPECT_EQ(r.N_c_Rd, 0.0);
  EXPECT_EQ(Text_Of(doc), "Druckbeanspruchbarkeit für Querschnittsklasse 4 nicht ermittelbar\n╬HWiderstand = 0 " +
                              std::string(Verdict_Note_Mark()) + "\n");
  // With b_eff 150 mm: 150·20·235 = 705.0 kN.
  r.b_eff = 150.0;
  EXPECT_EQ(Gk09_Calc_Resistance(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.N_c_Rd, 150.0 * 20.0 * 235.0, 1e-6);
}

// Headings: bold in the full form, a colon in the short one, none at 0.
TEST_F(PlateComponent, Headings) {
  Gk09Record r = Plate_20x200();
  r.compression = 1;
  r.section_class = 2;
  ASSERT_EQ(Gk09_Prepare_Input(&r, nullptr, 0, 0), 0);
  struct {
    int detail;
    const char* text;
  } rows[] = {
      {0, "Drucktragfähigkeit N╬\\c,Rd╬r = 940.00 kN\n"},
      {1, "Tragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse 2):\nDrucktragfähigkeit N╬\\c,Rd╬r = "
          "(A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 940.00 kN\n"},
      {2, "╬HTragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse 2)\nDrucktragfähigkeit N╬\\c,Rd╬r = "
          "(A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 940.00 kN,  A = b╬/.╬rt = 40.00 cm²,  b = 200.0 mm\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.detail);
    DocCapture doc;
    EXPECT_EQ(Gk09_Calc_Resistance(&r, doc.f, row.detail), 0);
    EXPECT_EQ(Text_Of(doc), row.text);
  }
}

}  // namespace
