// Tests of the profile-file generator: the outline integrals against exact
// formulas, the rolled shapes against hand calculations, and the record layout.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "outline.h"
#include "profgen.h"
#include "shapes.h"

namespace {

constexpr double PI = 3.14159265358979323846;

Outline Polygon(const std::vector<Corner>& corners) {
  Outline o;
  Loop l;
  EXPECT_TRUE(Loop_From_Corners(corners, 0, &l));
  o.loops.push_back(l);
  return o;
}

ShapeDims I_Section(double h, double b, double tw, double tf, double r) {
  ShapeDims d{};
  d.kind = SHAPE_I;
  d.h = h;
  d.b = b;
  d.tw = tw;
  d.tf = tf;
  d.r1 = r;
  return d;
}

SectionValues Values_Of(const ShapeDims& d) {
  Outline o;
  EXPECT_TRUE(Shape_Outline(d, &o));
  return Outline_Section_Values(o);
}

TEST(OutlineIntegrals, RectangleGivesTheTextbookValues) {
  // b = 40, h = 100 with its corner at the origin: A = bh, I = bh³/12,
  // W_pl = bh²/4 (any strength-of-materials text).
  Outline r = Polygon({{{0, 0}, 0}, {{40, 0}, 0}, {{40, 100}, 0}, {{0, 100}, 0}});
  SectionValues s = Outline_Section_Values(r);
  EXPECT_NEAR(s.A, 4000.0, 1e-9);
  EXPECT_NEAR(s.y_s, 20.0, 1e-9);
  EXPECT_NEAR(s.z_s, 50.0, 1e-9);
  EXPECT_NEAR(s.I_y, 40.0 * 1e6 / 12.0, 1e-6);
  EXPECT_NEAR(s.I_z, 100.0 * 64000.0 / 12.0, 1e-6);
  EXPECT_NEAR(s.I_yz, 0.0, 1e-6);
  EXPECT_NEAR(s.W_pl_y, 40.0 * 1e4 / 4.0, 1e-6);
  EXPECT_NEAR(s.W_pl_z, 100.0 * 1600.0 / 4.0, 1e-6);
}

TEST(OutlineIntegrals, AnnulusGivesTheExactValues) {
  // D = 88.9, t = 5: A = π(D² − d²)/4, I = π(D⁴ − d⁴)/64, W_pl = (D³ − d³)/6.
  ShapeDims d{};
  d.kind = SHAPE_CHS;
  d.h = d.b = 88.9;
  d.tw = d.tf = 5.0;
  SectionValues v = Values_Of(d);
  double D = 88.9, di = 78.9;
  EXPECT_NEAR(v.A, PI * (D * D - di * di) / 4.0, 1e-8);
  EXPECT_NEAR(v.I_y, PI * (std::pow(D, 4) - std::pow(di, 4)) / 64.0, 1e-4);
  EXPECT_NEAR(v.I_z, v.I_y, 1e-4);
  EXPECT_NEAR(v.W_pl_y, (D * D * D - di * di * di) / 6.0, 1e-4);
  EXPECT_NEAR(v.y_s, -D / 2, 1e-9);
  EXPECT_NEAR(Shape_Torsion_Constant(d), 2.0 * v.I_y, 1e-4);
}

TEST(OutlineIntegrals, RoundedCornerRemovesTheSpandrel) {
  // A spandrel of radius r has the area (1 − π/4)r² and its centroid at
  // (10 − 3π)/(12 − 3π)·r from both straight edges.
  double r = 10.0;
  Outline o = Polygon({{{0, 0}, 0}, {{50, 0}, r}, {{50, 50}, 0}, {{0, 50}, 0}});
  AreaMoments m = Outline_Moments(o);
  double spandrel = (1.0 - PI / 4.0) * r * r;
  double c = (10.0 - 3.0 * PI) / (12.0 - 3.0 * PI) * r;
  EXPECT_NEAR(m.A, 2500.0 - spandrel, 1e-9);
  EXPECT_NEAR(m.Sy, 2500.0 * 25.0 - spandrel * (50.0 - c), 1e-7);
  EXPECT_NEAR(m.Sz, 2500.0 * 25.0 - spandrel * c, 1e-7);
}

TEST(OutlineIntegrals, MomentsAboveACutAddUpToTheWhole) {
  // An arc is cut in two by the line; both parts must make up the whole.
  ShapeDims d = I_Section(200, 100, 5.6, 8.5, 12);
  Outline o;
  ASSERT_TRUE(Shape_Outline(d, &o));
  AreaMoments all = Outline_Moments(o);
  Outline flipped = Outline_Transform(o, {0, 0}, PI);
  for (double cut : {-195.0, -190.0, -187.0, -100.0, -3.0}) {
    AreaMoments up = Outline_Moments_Above(o, cut);
    AreaMoments down = Outline_Moments_Above(flipped, -cut);
    EXPECT_NEAR(up.A + down.A, all.A, 1e-8) << cut;
    EXPECT_NEAR(up.Sz - down.Sz, all.Sz, 1e-5) << cut;  // the turned half has z of opposite sign
  }
}

TEST(OutlineIntegrals, RoundingsThatDoNotFitAreRefused) {
  Loop l;
  EXPECT_FALSE(Loop_From_Corners({{{0, 0}, 6}, {{10, 0}, 6}, {{10, 10}, 0}, {{0, 10}, 0}}, 0, &l));
  EXPECT_TRUE(Loop_From_Corners({{{0, 0}, 5}, {{10, 0}, 5}, {{10, 10}, 0}, {{0, 10}, 0}}, 0, &l));
}

TEST(RolledShapes, IPE200WithRootRadiusMatchesTheClosedForm) {
  // IPE 200 (h 200, b 100, t_w 5.6, t_f 8.5, r 12), the closed forms of the
  // European section tables: A = 2 b t_f + (h − 2t_f) t_w + (4 − π) r²,
  // I_y = [b h³ − (b − t_w)(h − 2t_f)³]/12 + 0.03 r⁴ + 0.2146 r² (h − 2t_f − 0.4468 r)²,
  // W_pl,y = t_w h²/4 + (b − t_w)(h − t_f)t_f + (4 − π)/2 r²(h − 2t_f) + (3π − 10)/3 r³.
  double h = 200, b = 100, tw = 5.6, tf = 8.5, r = 12;
  SectionValues v = Values_Of(I_Section(h, b, tw, tf, r));
  double a = 2 * b * tf + (h - 2 * tf) * tw + (4 - PI) * r * r;
  double iy = (b * h * h * h - (b - tw) * std::pow(h - 2 * tf, 3)) / 12 + 0.03 * std::pow(r, 4) +
              0.2146 * r * r * std::pow(h - 2 * tf - 0.4468 * r, 2);
  double wpl = tw * h * h / 4 + (b - tw) * (h - tf) * tf + (4 - PI) / 2 * r * r * (h - 2 * tf) + (3 * PI - 10) / 3 * r * r * r;
  EXPECT_NEAR(v.A, a, 1e-6);
  EXPECT_NEAR(v.A, 2848.4, 0.05);
  EXPECT_NEAR(v.I_y / iy, 1.0, 2e-5);  // the table form rounds the fillet's own moment
  EXPECT_NEAR(v.W_pl_y / wpl, 1.0, 1e-9);
  EXPECT_NEAR(v.z_s, -100.0, 1e-9);
  EXPECT_NEAR(v.alpha, 0.0, 1e-12);
}

TEST(RolledShapes, SlopedFlangeHasTheThicknessAtItsReferencePoint) {
  // An I without radii whose flanges thicken by 14 % towards the web, t_f
  // given at a quarter of the width from the tip: each flange outstand is a
  // trapezoid whose mean thickness is that at its middle.
  ShapeDims d = I_Section(200, 90, 7.5, 11.3, 0);
  d.slope = 0.14;
  d.tf_at = 90.0 / 4.0;
  double out = (90 - 7.5) / 2;
  double t_tip = 11.3 - 0.14 * 22.5, t_root = t_tip + 0.14 * out;
  double flange = 2 * out * (t_tip + t_root) / 2 + 7.5 * t_root;
  double a = 2 * flange + 7.5 * (200 - 2 * t_root);
  EXPECT_NEAR(Values_Of(d).A, a, 1e-8);
}

TEST(RolledShapes, AngleCentroidAndPrincipalAxes) {
  // L 100 x 10 without radii: A = 1900, centroid (1000·5 + 900·55)/1900 =
  // 28.684 mm from the back of each leg, principal axis at 45°.
  ShapeDims d{};
  d.kind = SHAPE_ANGLE;
  d.h = d.b = 100;
  d.tw = d.tf = 10;
  SectionValues v = Values_Of(d);
  EXPECT_NEAR(v.A, 1900.0, 1e-9);
  EXPECT_NEAR(-v.y_s, 54500.0 / 1900.0, 1e-9);
  EXPECT_NEAR(-v.z_s, 54500.0 / 1900.0, 1e-9);
  EXPECT_NEAR(v.alpha, PI / 4, 1e-9);
  EXPECT_GT(v.I_eta, v.I_zeta);
  EXPECT_NEAR(v.I_eta + v.I_zeta, v.I_y + v.I_z, 1e-6);
  // The plastic axis parallel to the leg b lies 9.5 mm from its back (half
  // the area in the leg b); W_pl = 100·9.5²/2 + 100·0.5²/2 + 10·(90.5² − 0.5²)/2.
  EXPECT_NEAR(v.W_pl_y, 4512.5 + 12.5 + 40950.0, 1e-6);
}

TEST(RolledShapes, TorsionConstantsOfTheTableFormulas) {
  // SCI P363 formulas; the tables list IPE 300: 20.1 cm⁴, HE 200 A: 21.0 cm⁴,
  // L 100 x 10: 6.97 cm⁴; EN 10210-2 lists the hollow 100 x 100 x 5: 439 cm⁴.
  EXPECT_NEAR(Shape_Torsion_Constant(I_Section(300, 150, 7.1, 10.7, 15)) / 1e4, 20.1, 0.2);
  EXPECT_NEAR(Shape_Torsion_Constant(I_Section(190, 200, 6.5, 10, 18)) / 1e4, 21.0, 0.2);
  ShapeDims l{};
  l.kind = SHAPE_ANGLE;
  l.h = l.b = 100;
  l.tw = l.tf = 10;
  l.r1 = 12;
  l.r2 = 6;
  EXPECT_NEAR(Shape_Torsion_Constant(l) / 1e4, 6.97, 0.07);
  ShapeDims rhs{SHAPE_RHS, 100, 100, 5, 5, 7.5, 5, 0, 0, 0};
  EXPECT_NEAR(Shape_Torsion_Constant(rhs) / 1e4, 439.0, 4.4);
}

TEST(RecordValues, SlotsHoldTheValuesTheReadersExpect) {
  ProfileRecordValues r;
  ShapeDims d = I_Section(300, 150, 7.1, 10.7, 15);
  ASSERT_TRUE(Shape_Record_Values(d, &r));
  EXPECT_EQ(r.letter, 'D');
  EXPECT_DOUBLE_EQ(r.p[PROFIL_H], 30.0);
  EXPECT_DOUBLE_EQ(r.p[PROFIL_B], 15.0);
  EXPECT_DOUBLE_EQ(r.p[PROFIL_R_1], 1.5);
  EXPECT_NEAR(r.p[PROFIL_Z_S], 15.0, 1e-9);  // centroid at half the height
  EXPECT_NEAR(r.p[PROFIL_Y_S], 7.5, 1e-9);
  EXPECT_NEAR(r.p[PROFIL_MASS], r.p[PROFIL_A] * 0.785, 1e-12);
  EXPECT_DOUBLE_EQ(r.p[PROFIL_I_ETA], r.p[PROFIL_I_Y]);
  EXPECT_DOUBLE_EQ(r.p[PROFIL_I_ZETA], r.p[PROFIL_I_Z]);
  EXPECT_NEAR(r.p[PROFIL_W_ETA_LOWER], r.p[PROFIL_I_Y] / 15.0, 1e-9);
  EXPECT_DOUBLE_EQ(r.p[PROFIL_W_PL_Y], r.p[PROFIL_W_PL_Y_MODEL]);
  EXPECT_DOUBLE_EQ(r.p[PROFIL_W_PL_Z], r.p[PROFIL_W_PL_Z_MODEL]);
  EXPECT_NEAR(r.p[PROFIL_RADIUS_Y], std::sqrt(r.p[PROFIL_I_Y] / r.p[PROFIL_A]), 1e-12);
  // Z: the record holds the overall width, two flanges less one web.
  ShapeDims z{};
  z.kind = SHAPE_Z;
  z.h = 100;
  z.b = 55;
  z.tw = 6.5;
  z.tf = 8;
  ASSERT_TRUE(Shape_Record_Values(z, &r));
  EXPECT_DOUBLE_EQ(r.p[PROFIL_B], (2 * 55 - 6.5) / 10.0);
  EXPECT_NEAR(r.p[PROFIL_A], (2 * 55 * 8 + (100 - 16) * 6.5) / 100.0, 1e-9);
}

std::string Temp_Path(const char* name) { return ::testing::TempDir() + name + std::to_string(getpid()); }

TEST(Writer, RecordsAreSortedByBytesAndLaidOutInFull) {
  std::vector<ProfgenRecord> recs(3);
  recs[0].name = "R108.0X5.0";
  recs[1].name = "R1016.0X12.5";
  recs[2].name = "1/2I300";
  for (int i = 0; i < 3; ++i) {
    recs[i].values = ProfileRecordValues{};
    recs[i].values.p[PROFIL_H] = i + 0.5;
    recs[i].values.letter = 'K';
  }
  std::string path = Temp_Path("profgen_sorted");
  ASSERT_TRUE(Profgen_Write(path, recs));
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  ASSERT_EQ(bytes.size(), 3u * 160u);
  EXPECT_EQ(bytes.substr(0, 16), std::string("1/2I300        ") + '\0');
  EXPECT_EQ(bytes.substr(160, 12), "R1016.0X12.5");  // '1' sorts before '8'
  EXPECT_EQ(bytes.substr(320, 10), "R108.0X5.0");
  float p0;
  std::memcpy(&p0, bytes.data() + 160 + 16, 4);  // little-endian host
  EXPECT_FLOAT_EQ(p0, 1.5f);
  EXPECT_EQ(bytes.substr(156, 4), "   K");
}

TEST(Writer, DuplicateOrOverlongNamesAreRefused) {
  std::vector<ProfgenRecord> recs(2);
  recs[0].name = recs[1].name = "IPE200";
  std::string path = Temp_Path("profgen_dup");
  EXPECT_FALSE(Profgen_Write(path, recs));
  recs[1].name = "MSH100X100X10.00";
  EXPECT_FALSE(Profgen_Write(path, recs));
  EXPECT_NE(access(path.c_str(), F_OK), 0);
}

TEST(Build, EveryCoveredNameBecomesARecord) {
  std::vector<ProfgenRecord> recs;
  std::vector<ProfgenCheck> checks;
  std::string error;
  ASSERT_TRUE(Profgen_Build(std::string(JC_DATA_DIR) + "/profiles", &recs, &checks, &error)) << error;
  // 834 names of the series lists with data, the 1237 tubes, two default names.
  EXPECT_EQ(recs.size(), 834u + 1237u + 2u);
  EXPECT_GT(checks.size(), 7000u);
  std::string missing;
  EXPECT_FALSE(Profgen_Build("/nonexistent", &recs, &checks, &missing));
  EXPECT_NE(missing.find("cannot read"), std::string::npos);
}

}  // namespace
