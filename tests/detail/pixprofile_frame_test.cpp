// The profile sketch's frame: fitting into a box or drawing at a given
// scale, the reference point, the centroid, the turn, the axes, and the
// input it refuses.

#include <cmath>

#include "pixprofile_fixture.h"

// A box of 200 x 100 px and an I section 100 mm wide, 200 mm high:
// sx = 180/100 = 1.8, sy = 80/200 = 0.4, so s = 0.4; the box shrinks to
// x1 + 20 + 40 and the reference point is (x1 + 10 + 20, y1 + 10).
TEST_F(ProfileSketch, FitsTheSectionIntoTheBox) {
  ProfileRecord p = Ipe200();
  Draw(Fit(&p, 40, 50, 240, 150));
  auto rects = Named("pxRect");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].args, (std::vector<int>{40, 50, 100, 150}));
  EXPECT_EQ(rects[0].colour, GetQVXColor(-21));
  Pts o = Outline(blue);
  ASSERT_EQ(o.size(), 44u);
  EXPECT_EQ(o[0], (std::pair{70 - 20, 60}));  // P0 = (X - Bo, Y), Bo = R(0.4 * 50)
  EXPECT_EQ(o[21].second - o[0].second, 80);  // h = 200 mm at 0.4
}

// A scale of 0.001 or more is used as given about (x1, y1); below it the
// section is fitted.
TEST_F(ProfileSketch, ScaleFromOneThousandthOnIsUsedAsGiven) {
  struct {
    double scale;
    bool fitted;
  } rows[] = {{0.001, false}, {0.0009, true}, {0.5, false}, {0, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.scale);
    ProfileRecord p = Ipe200();
    PixProfileSketch k = Fit(&p, 100, 60, 400, 300);
    k.scale = r.scale;
    Draw(k);
    EXPECT_EQ(Named("pxRect").size(), r.fitted ? 1u : 0u);
    Pts o = Outline(blue);
    ASSERT_EQ(o.size(), 44u);
    if (!r.fitted) {
      EXPECT_EQ(o[0], (std::pair{100 - Px_Round(r.scale * 50), 60}));
    }
  }
}

// The beam of the shipped example, IPE 300 (b 150, h 300, t_w 7.1, t_f 10.7,
// r 15), fitted into (x1, y1)-(x1 + 200, y1 + 400): sx = 180/150 = 1.2 is
// below sy = 380/300, so s = 1.2, the box ends at y1 + 20 + 360 and the
// reference point is (x1 + 10 + 90, y1 + 10).
TEST_F(ProfileSketch, ExampleBeamReadsBackItsDimensions) {
  ProfileRecord p = Library("IPE300");
  ASSERT_EQ(p.b_fo, 150);
  ASSERT_EQ(p.r_o, 15);
  const int x1 = 20, y1 = 30;
  Draw(Fit(&p, x1, y1, x1 + 200, y1 + 400));
  auto rects = Named("pxRect");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].args, (std::vector<int>{x1, y1, x1 + 200, y1 + 380}));
  Pts o = Outline(blue);
  ASSERT_EQ(o.size(), 44u);
  EXPECT_EQ(o[0], (std::pair{x1 + 10, y1 + 10}));
  EXPECT_EQ(o[43], (std::pair{x1 + 190, y1 + 10}));
  EXPECT_DOUBLE_EQ((o[43].first - o[0].first) / 1.2, 150.0);  // flange width
  EXPECT_EQ(o[21].second - o[0].second, 360);                  // 300 mm
  // Web faces R(1.2 * 3.55) = R(4.26) = 4 px either side of the middle; the
  // root arcs R(1.2 * 15) = 18 px about (web face - 18, flange underside + 18),
  // the flange R(1.2 * 10.7) = 13 px thick.
  const int X = x1 + 100, Yf = y1 + 10 + 13;
  EXPECT_EQ(o[10], (std::pair{X - 4, Yf + 18}));
  EXPECT_EQ(o[33], (std::pair{X + 4, Yf + 18}));
  EXPECT_EQ(o[6], (std::pair{X - 4 - 18, Yf}));
  for (int i = 7; i <= 9; ++i)
    EXPECT_NEAR(std::hypot(o[i].first - (X - 22), o[i].second - (Yf + 18)), 18, 0.8) << i;
}

// The example's column HE 240 B at s = 1 with the axes: the centroid at
// mid-height, "y" pointing left and "z" down, R(0.2 * 240) = 48 px long.
TEST_F(ProfileSketch, AxesStartAtTheCentroid) {
  ProfileRecord p = Library("HE240B");
  PixProfileSketch k = At(&p, 1, 300, 100);
  k.axes = 1;
  Draw(k);
  auto arrows = Lines(g_screen_style.green, 2);
  ASSERT_GE(arrows.size(), 2u);
  EXPECT_EQ(arrows[0], (Pts{{300, 220}, {252, 220}}));  // y
  EXPECT_EQ(arrows[1], (Pts{{300, 220}, {300, 268}}));  // z
  EXPECT_EQ(Text_At("S"), (std::pair{304, 220}));
  EXPECT_EQ(Text_At("M"), (std::pair{-1, -1}));  // doubly symmetric: no shear-centre mark
}

// Within 0.001 rad of a quarter turn the turn is exact: every point of the
// unturned outline turned by 90 degrees about the reference point.
TEST_F(ProfileSketch, NinetyDegreesAndAHairAreAnExactQuarterTurn) {
  ProfileRecord p = Ipe200();
  PixProfileSketch k = At(&p, 1, 200, 100);
  Draw(k);
  Pts flat = Outline(blue);
  k.rotation = 90.02;
  Draw(k);
  Pts turned = Outline(blue);
  ASSERT_EQ(turned.size(), flat.size());
  for (size_t i = 0; i < flat.size(); ++i)
    EXPECT_EQ(turned[i], (std::pair{200 + (flat[i].second - 100), 100 - (flat[i].first - 200)})) << i;
}

// Turned by 30 degrees about the top middle, the centroid 100 mm below it
// moves to (X + 100 sin 30, Y + 100 cos 30).
TEST_F(ProfileSketch, CentroidTurnsWithTheOutline) {
  ProfileRecord p = Ipe200();
  PixProfileSketch k = At(&p, 1, 200, 100);
  k.rotation = 30;
  k.axes = 1;
  Draw(k);
  EXPECT_EQ(Text_At("S"), (std::pair{200 + 50 + 4, 100 + 87}));
}

// The shear-centre mark: drawn from 0.1 mm off the centroid on. A tee's shear
// centre lies in its flange, above the centroid by -z_M; turned by 90
// degrees "z" points right, so the mark lies left of the centroid.
TEST_F(ProfileSketch, ShearCentreMarkFollowsTheTurn) {
  ProfileRecord t = Parametrised(PROFILE_T, 100, 11, 100, 11, 0, 0, 1, 11);
  ASSERT_EQ(Profile_Validate(&t, nullptr, 0, ""), 0);
  ASSERT_LT(t.z_M, -20);
  PixProfileSketch k = At(&t, 1, 200, 100);
  k.axes = 1;
  for (double rot : {0.0, 90.0}) {
    SCOPED_TRACE(rot);
    k.rotation = rot;
    Draw(k);
    auto s = Text_At("S"), m = Text_At("M");
    ASSERT_NE(m.first, -1);
    const int off = static_cast<int>(t.z_M);  // negative: towards the flange
    if (rot == 0)
      EXPECT_NEAR(m.second, s.second + off, 1);
    else
      EXPECT_NEAR(m.first, s.first + off, 1);
    auto masks = Named("pxMask");
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(masks[0].args[2] - masks[0].args[0], 4);
  }
}

// The 0.1 mm threshold of the shear-centre mark on two welded I sections
// whose flanges differ a little (z_M computed by the validation).
TEST_F(ProfileSketch, ShearCentreMarkFromOneTenthMillimetreOn) {
  struct {
    double t_fu;
    bool mark;
  } rows[] = {{15.0, false}, {15.02, false}, {15.1, true}, {16.0, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.t_fu);
    ProfileRecord p = Welded(PROFILE_I, 400, 10, 200, 15, 200, r.t_fu, 5);
    PixProfileSketch k = At(&p, 1, 200, 20);
    k.axes = 1;
    Draw(k);
    EXPECT_EQ(std::fabs(p.z_M) > 0.1, r.mark) << p.z_M;
    EXPECT_EQ(Text_At("M").first != -1, r.mark) << p.z_M;
  }
}

// An angle's own axes: z along leg h (left), y down. Its shear centre lies
// where the legs' middle lines meet, (X + 2 * 5, Y - 2 * 5) at s = 2 for an
// L 100 x 50 x 10 with its corner at (X, Y).
TEST_F(ProfileSketch, AngleShearCentreSitsInTheCornerOfTheLegs) {
  ProfileRecord p = Parametrised(PROFILE_ANGLE, 100, 10, 50, 10, 0, 0, 1, 8);
  PixProfileSketch k = At(&p, 2, 100, 200);
  k.axes = 1;
  Draw(k);
  auto m = Text_At("M");
  EXPECT_NEAR(m.first - 4, 110, 3);
  EXPECT_NEAR(m.second, 190, 3);
  // The centroid: 100 - z_s from the corner along h, -y_s up.
  auto s = Text_At("S");
  EXPECT_NEAR(s.first - 4, 100 + 2 * 37.1, 2);
  EXPECT_NEAR(s.second, 200 - 2 * 12.1, 2);
}

// Everything the sketch refuses draws nothing at all, clears nothing and
// leaves the caller's colour (checked by Draw).
TEST_F(ProfileSketch, RefusedInputDrawsNothing) {
  struct Row {
    const char* what;
    void (*change)(ProfileRecord*, PixProfileSketch*);
  } rows[] = {
      {"null profile", [](ProfileRecord*, PixProfileSketch* k) { k->profile = nullptr; }},
      {"status none", [](ProfileRecord* p, PixProfileSketch*) { p->status = PROFILE_NONE; }},
      {"type 0", [](ProfileRecord* p, PixProfileSketch*) { p->type = PROFILE_DEFAULT; }},
      {"type 18", [](ProfileRecord* p, PixProfileSketch*) { p->type = 18; }},
      {"type -3", [](ProfileRecord* p, PixProfileSketch*) { p->type = -3; }},
      {"h 0", [](ProfileRecord* p, PixProfileSketch*) { p->h = 0; }},
      // (An I section's flange narrower than its web is raised to the web by
      // the validation and drawn so.)
      {"negative width of a hollow section", [](ProfileRecord* p, PixProfileSketch*) {
         p->type = PROFILE_RHS;
         p->b_fo = -100;
       }},
      {"NaN height", [](ProfileRecord* p, PixProfileSketch*) { p->h = NAN; }},
      {"infinite flange", [](ProfileRecord* p, PixProfileSketch*) { p->b_fu = INFINITY; }},
      {"NaN scale", [](ProfileRecord*, PixProfileSketch* k) { k->scale = NAN; }},
      {"NaN rotation", [](ProfileRecord*, PixProfileSketch* k) { k->rotation = NAN; }},
      {"scale beyond the screen", [](ProfileRecord*, PixProfileSketch* k) { k->scale = 1e7; }},
      {"box 15 x 300", [](ProfileRecord*, PixProfileSketch* k) { k->x2 = k->x1 + 15; }},
      {"box 300 x 20", [](ProfileRecord*, PixProfileSketch* k) { k->y2 = k->y1 + 20; }},
      {"box turned round", [](ProfileRecord*, PixProfileSketch* k) { std::swap(k->x1, k->x2); }},
      {"corner (0, 0) below the scale", [](ProfileRecord*, PixProfileSketch* k) {
         k->scale = 0.0005;
         k->x2 = k->y2 = 0;
       }},
      {"garbage corner", [](ProfileRecord*, PixProfileSketch* k) { k->x1 = -2000000000; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ProfileRecord p = Ipe200();
    PixProfileSketch k = Fit(&p, 100, 60, 400, 360);
    r.change(&p, &k);
    Draw(k);
    EXPECT_TRUE(Calls().empty()) << Calls().size() << " calls, first " << Calls()[0].name;
  }
  Restart();
  Pix_Draw_Profile_Sketch(nullptr, 0);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Pix_Clear_Profile_Sketch(nullptr), nullptr);
}

TEST_F(ProfileSketch, ClearedRecordHasNoColoursNoOptionsAndNoProfile) {
  PixProfileSketch k;
  std::memset(&k, 0x5a, sizeof k);
  EXPECT_EQ(Pix_Clear_Profile_Sketch(&k), &k);
  EXPECT_EQ(k.x1 | k.y1 | k.x2 | k.y2 | k.outline_thickness | k.flip | k.mirror | k.axes, 0);
  EXPECT_EQ(k.web_plate_option | k.stiffener_option | k.short_stiffener_top, 0);
  EXPECT_EQ(k.fill_colour, -1);
  EXPECT_EQ(k.outline_colour, -1);
  EXPECT_EQ(k.hole_colour, -1);
  EXPECT_EQ(k.profile, nullptr);
  EXPECT_EQ(k.web_plate, nullptr);
  EXPECT_EQ(k.stiffener, nullptr);
  EXPECT_EQ(k.scale + k.web_plate_weld + k.stiffener_snip + k.rotation, 0.0);
  // Cleared, it draws nothing.
  Draw(k);
  EXPECT_TRUE(Calls().empty());
}
