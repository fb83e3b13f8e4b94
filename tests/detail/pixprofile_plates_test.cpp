// Stiffener pairs and web plates on I sections.

#include <cmath>

#include "pixprofile_fixture.h"

namespace {

PlateRecord Plate(double t, double b, double l) {
  PlateRecord p{};
  p.thickness = t, p.width = b, p.length = l;
  return p;
}

double Distance(std::pair<int, int> a, int x, int y) { return std::hypot(a.first - x, a.second - y); }

}  // namespace

// The upper corner of the left stiffener (points P1 to P5) at s = 1:
// - rolled, r_o = 24, snip 0: a round snip of 1.5 * 24 = 36 mm about the
//   junction corner;
// - rolled, snip -1: no snip, the corner follows the root fillet;
// - welded, a_o = 5 (leg 7.07), snip -1: a straight 45-degree chamfer of 7 px;
// - welded, snip 0: a round snip of 1.5 * 7.07 = 10.6 mm.
TEST_F(ProfileSketch, StiffenerCornersSnippedChamferedOrAlongTheFillet) {
  struct Row {
    const char* what;
    ProfileRecord p;
    double snip;
    int cut;  // px along flange and web
    bool round, about_corner;
  } rows[] = {
      {"rolled, snip 0", Parametrised(PROFILE_H, 270, 8, 280, 13, 280, 13, 1, 24), 0, 36, true, true},
      {"rolled, snip 20", Parametrised(PROFILE_H, 270, 8, 280, 13, 280, 13, 1, 24), 20, 20, true, true},
      {"rolled, no snip", Parametrised(PROFILE_H, 270, 8, 280, 13, 280, 13, 1, 24), -1, 24, true, false},
      {"welded, no snip", Welded(PROFILE_H, 270, 8, 280, 13, 280, 13, 5), -1, 7, false, false},
      {"welded, snip 0", Welded(PROFILE_H, 270, 8, 280, 13, 280, 13, 5), 0, 11, true, true},
  };
  for (Row& r : rows) {
    SCOPED_TRACE(r.what);
    PlateRecord st = Plate(10, 0, 0);
    PixProfileSketch k = At(&r.p, 1, 300, 20);
    k.stiffener_option = 1, k.stiffener = &st, k.stiffener_snip = r.snip;
    Draw(k);
    auto plates = Fills(light);
    ASSERT_EQ(plates.size(), 2u);
    const Pts& s = plates[0];
    ASSERT_EQ(s.size(), 12u);
    const int xw = 296, yt = 33, yb = 277;
    EXPECT_EQ(s[0], (std::pair{296 - 136, yt}));  // the free edge: half of 280 - 8
    EXPECT_EQ(s[11], (std::pair{296 - 136, yb}));
    EXPECT_EQ(s[1], (std::pair{xw - r.cut, yt}));
    EXPECT_EQ(s[5], (std::pair{xw, yt + r.cut}));
    for (int i = 2; i <= 4; ++i) {
      if (!r.round)
        EXPECT_EQ(s[i], s[1]) << i;
      else if (r.about_corner)
        EXPECT_NEAR(Distance(s[i], xw, yt), r.cut, 0.8) << i;
      else
        EXPECT_NEAR(Distance(s[i], xw - r.cut, yt + r.cut), r.cut, 0.8) << i;
    }
    // The right stiffener is the mirror image about the web's middle.
    const Pts& m = plates[1];
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(m[i], (std::pair{600 - s[i].first, s[i].second})) << i;
    EXPECT_EQ(Lines(grey, 1).size(), 24u);  // 12 grey edges each
  }
}

// A stiffener 100 mm long on a clear web of 300 mm sits against the lower
// flange, or against the upper one with the placement field set; one with
// no length spans the clear web.
TEST_F(ProfileSketch, ShortStiffenerSitsOnTheChosenFlange) {
  ProfileRecord p = Parametrised(PROFILE_H, 330, 10, 300, 15, 300, 15, 1, 20);
  struct {
    double l;
    int top;
    int y0, y1;
  } rows[] = {{0, 0, 35, 335}, {100, 0, 235, 335}, {100, 1, 35, 135}, {400, 0, 35, 335}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "l " << r.l << " top " << r.top);
    PlateRecord st = Plate(12, 100, r.l);
    PixProfileSketch k = At(&p, 1, 300, 20);
    k.stiffener_option = 1, k.stiffener = &st, k.short_stiffener_top = r.top;
    Draw(k);
    auto plates = Fills(light);
    ASSERT_EQ(plates.size(), 2u);
    Box2 b = Bounds(plates[0]);
    EXPECT_EQ(b.y0, r.y0);
    EXPECT_EQ(b.y1, r.y1);
    EXPECT_EQ(b.x0, 295 - 100);  // width b = 100
  }
}

// Web plates on an IPE 300 (d = 248.6, r = 15) at s = 2:
// - b = 0 takes d and lies against the web face, R(2 * 3.55) = 7 px off the middle;
// - 20 mm longer than d its ends run into the fillets: e = 10,
//   c = 15 (1 - cos(asin(10/15))) = 3.82 mm, R(7.64) = 8 px further out;
// - option 1 the left plate only, 2 both; weld 0 no welds; fillet welds
//   against the web above and below each plate; the full weld (a above t)
//   two triangles inside the plate's corners at the web.
TEST_F(ProfileSketch, WebPlatesClearTheFilletsAndCarryTheirWelds) {
  ProfileRecord p = Library("IPE300");
  const double d = p.d_w;
  ASSERT_NEAR(d, 248.6, 1e-4);
  const int X = 300, Y = 20;
  struct Row {
    const char* what;
    double b, weld;
    int option;
    int x_face;  // Q0.x of the left plate
    size_t plates, welds;
  } rows[] = {
      {"length d, both, fillet", 0, 4, 2, X - 7, 2, 4},
      {"20 mm longer, both, fillet", d + 20, 4, 2, X - 7 - 8, 2, 4},
      {"left only", d + 20, 4, 1, X - 7 - 8, 1, 2},
      {"no weld", d + 20, 0, 2, X - 7 - 8, 2, 0},
      {"full weld", 0, 12, 2, X - 7, 2, 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    PlateRecord web = Plate(10, r.b, 0);
    PixProfileSketch k = At(&p, 2, X, Y);
    k.web_plate_option = r.option, k.web_plate = &web, k.web_plate_weld = r.weld;
    Draw(k);
    auto plates = Fills(light);
    ASSERT_EQ(plates.size(), r.plates);
    const Pts& q = plates[0];
    EXPECT_EQ(q[0].first, r.x_face);
    EXPECT_EQ(q[3].first, r.x_face - 20);  // 10 mm thick
    const double len = r.b >= 0.1 ? r.b : d;
    EXPECT_EQ(q[1].second - q[0].second, Px_Round(2 * len));
    // Centred on the straight web: the plate's middle where the web's is.
    const int web_mid = Y + Px_Round(2 * 10.7) + Px_Round(2 * 15) + Px_Round(d);
    EXPECT_NEAR((q[0].second + q[1].second) / 2.0, web_mid, 1);
    auto welds = Fills(grey);
    ASSERT_EQ(welds.size(), r.welds);
    if (r.welds == 0) continue;
    EXPECT_EQ(welds[0][0], q[0]);  // each weld's apex at a plate corner against the web
    EXPECT_EQ(welds[1][0], q[1]);
    if (r.weld > 10) {
      // Full weld: legs of the plate's thickness, inside the plate.
      EXPECT_EQ(welds[0][1], (std::pair{q[0].first - 20, q[0].second}));
      EXPECT_EQ(welds[0][2], (std::pair{q[0].first, q[0].second + 20}));
    } else {
      // Fillet: leg R(2 * 4 * sqrt 2) = 11 px along the web face, away from the plate.
      EXPECT_EQ(welds[0][1], (std::pair{q[0].first - 11, q[0].second}));
      EXPECT_LT(welds[0][2].second, q[0].second);
    }
  }
}

// A web plate longer than the clear web reaches the flanges; its welds run
// between its outer face and the flanges.
TEST_F(ProfileSketch, WebPlateReachingTheFlangesIsWeldedToThem) {
  ProfileRecord p = Welded(PROFILE_I, 400, 10, 200, 15, 200, 15, 5);
  PlateRecord web = Plate(8, 380, 0);
  PixProfileSketch k = At(&p, 1, 300, 20);
  k.web_plate_option = 1, k.web_plate = &web, k.web_plate_weld = 3;
  Draw(k);
  auto plates = Fills(light);
  ASSERT_EQ(plates.size(), 1u);
  const Pts& q = plates[0];
  auto welds = Fills(grey);
  ASSERT_EQ(welds.size(), 4u + 2u);
  EXPECT_EQ(welds[4][0], q[3]);
  EXPECT_EQ(welds[5][0], q[2]);
  EXPECT_EQ(welds[4][1], (std::pair{q[3].first - 4, q[3].second}));  // R(3 sqrt 2) along the flange
}

// Options on a section other than an I, a null plate, a stiffener without
// thickness or a plate that holds no number: the section alone.
TEST_F(ProfileSketch, OptionsDroppedWithoutAUsablePlate) {
  PlateRecord good = Plate(10, 0, 0), thin = Plate(0.05, 0, 0), nan_plate = Plate(NAN, 0, 0);
  struct Row {
    const char* what;
    ProfileRecord p;
    PlateRecord* stiffener;
    PlateRecord* web;
    double snip, weld;
  } rows[] = {
      {"channel", Parametrised(PROFILE_C, 200, 8, 75, 11, 75, 11, 1, 11), &good, &good, 0, 4},
      {"null plates", Ipe200(), nullptr, nullptr, 0, 4},
      {"stiffener without thickness", Ipe200(), &thin, nullptr, 0, 4},
      {"NaN plate", Ipe200(), &nan_plate, &nan_plate, 0, 4},
      {"NaN snip and weld", Ipe200(), &good, &good, NAN, NAN},
  };
  for (Row& r : rows) {
    SCOPED_TRACE(r.what);
    PixProfileSketch k = At(&r.p, 1, 300, 20);
    k.stiffener_option = 1, k.stiffener = r.stiffener, k.stiffener_snip = r.snip;
    k.web_plate_option = 2, k.web_plate = r.web, k.web_plate_weld = r.weld;
    Draw(k);
    EXPECT_EQ(Fills(blue).size(), 1u);
    EXPECT_TRUE(Fills(light).empty());
  }
  // A thin stiffener drops only the stiffeners.
  ProfileRecord p = Ipe200();
  PixProfileSketch k = At(&p, 1, 300, 20);
  k.stiffener_option = 1, k.stiffener = &thin;
  k.web_plate_option = 1, k.web_plate = &good;
  Draw(k);
  EXPECT_EQ(Fills(light).size(), 1u);
}
