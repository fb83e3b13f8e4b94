// The outlines of the polygon types, the holes of hollow sections and the
// round sections, and the welds, joint marks and leg numbers on them.

#include <cmath>
#include <set>

#include "pixprofile_fixture.h"

namespace {

ProfileRecord With(ProfileRecord p, void (*change)(ProfileRecord*)) {
  if (change) change(&p);
  return p;
}

std::set<std::pair<int, int>> Vertices(const std::vector<Pts>& polygons) {
  std::set<std::pair<int, int>> out;
  for (const Pts& p : polygons) out.insert(p.begin(), p.end());
  return out;
}

}  // namespace

// One row per type: the polygons filled in the fill colour and in the hole
// colour, with their point counts.
TEST_F(ProfileSketch, EveryTypeHasItsFixedNumberOfPoints) {
  struct Row {
    const char* what;
    ProfileRecord p;
    int flags;
    std::vector<size_t> fills, holes;
  } rows[] = {
      {"rolled I, toes unrounded", Library("IPE300"), 0, {44}, {}},
      {"welded I", Welded(PROFILE_I, 400, 10, 200, 15, 160, 20, 5), 0, {44}, {}},
      {"flat bar", Parametrised(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 1, 0), 0, {4}, {}},
      {"angle", Parametrised(PROFILE_ANGLE, 100, 10, 50, 10, 0, 0, 1, 8), 0, {18}, {}},
      {"C", Parametrised(PROFILE_C, 200, 8, 75, 11, 75, 11, 1, 11), 0, {24}, {}},
      {"U", Parametrised(PROFILE_U, 200, 8, 75, 11, 75, 11, 1, 11), 0, {24}, {}},
      {"T", Parametrised(PROFILE_T, 100, 11, 100, 11, 0, 0, 1, 11), 0, {24}, {}},
      {"half I", Parametrised(PROFILE_HALF_I, 200, 8.6, 180, 13.5, 0, 0, 1, 21), 0, {24}, {}},
      {"Z", Parametrised(PROFILE_Z, 200, 8, 150, 10, 150, 10, 1, 10), 0, {24}, {}},
      {"trapezoid", Parametrised(PROFILE_TRAPEZOID, 100, 8, 120, 10, 200, 0, 0, 0), 0, {8}, {}},
      {"RHS bridged round its hole", Parametrised(PROFILE_RHS, 200, 8, 100, 8, 0, 0, 1, 12), 0, {42}, {}},
      {"RHS solid", Parametrised(PROFILE_RHS, 200, 8, 100, 8, 0, 0, 1, 12), PIX_PROFILE_SOLID_RHS, {20}, {}},
      {"box", With(Parametrised(PROFILE_BOX, 300, 10, 200, 15, 160, 20, 0, 0),
                   [](ProfileRecord* p) { p->b_uo = 20, p->b_uu = 10; }),
       0, {12}, {4}},
      {"tube", Parametrised(PROFILE_TUBE, 88.9, 5, 0, 0, 0, 0, 1, 0), 0, {66}, {}},
      {"tube as a disc", Parametrised(PROFILE_TUBE, 88.9, 5, 0, 0, 0, 0, 1, 0), PIX_PROFILE_NO_INNER_LINE, {32}, {}},
      {"round bar", Parametrised(PROFILE_ROUND, 60, 0, 0, 0, 0, 0, 1, 0), 0, {32}, {}},
  };
  const int hole = GetQVXColor(-21);
  for (Row& r : rows) {
    SCOPED_TRACE(r.what);
    Draw(At(&r.p, 1, 300, 200), r.flags);
    std::vector<size_t> fills, holes;
    for (const Pts& f : Fills(blue)) fills.push_back(f.size());
    for (const Pts& f : Fills(hole)) holes.push_back(f.size());
    EXPECT_EQ(fills, r.fills);
    EXPECT_EQ(holes, r.holes);
  }
}

// Welded I, a_o = 5 mm, so r1 = 7.07 mm, at s = 1 with t_w 10, t_f 15: P6
// lies R(7.07) = 7 px left of the web face on the flange's underside, P7 to
// P9 in the square corner, P10 7 px down the web; the seam runs from P6 to
// its mirror P37, and the weld triangles sit below the flange either side of
// the web. Through-welded, the upper triangles go and the seam stays.
TEST_F(ProfileSketch, WeldedISectionShowsItsSeamsAndFilletWelds) {
  ProfileRecord p = Welded(PROFILE_I, 400, 10, 200, 15, 200, 15, 5);
  const int X = 200, Y = 20, face = X - 5, under = Y + 15;
  Draw(At(&p, 1, X, Y));
  Pts o = Outline(blue);
  ASSERT_EQ(o.size(), 44u);
  EXPECT_EQ(o[6], (std::pair{face - 7, under}));
  for (int i = 7; i <= 9; ++i) EXPECT_EQ(o[i], (std::pair{face, under})) << i;
  EXPECT_EQ(o[10], (std::pair{face, under + 7}));
  EXPECT_EQ(o[37], (std::pair{X + 5 + 7, under}));
  EXPECT_TRUE(Has_Line(face - 7, under, X + 5 + 7, under));
  auto welds = Fills(grey);
  ASSERT_EQ(welds.size(), 4u);
  EXPECT_EQ(welds[0], (Pts{{face, under}, {face - 7, under}, {face, under + 7}}));
  EXPECT_EQ(welds[1], (Pts{{X + 5, under}, {X + 5, under + 7}, {X + 5 + 7, under}}));

  p.through_welded_o = 1;
  Draw(At(&p, 1, X, Y));
  welds = Fills(grey);
  EXPECT_EQ(welds.size(), 2u);
  for (const Pts& w : welds)
    for (auto v : w) EXPECT_GT(v.second, Y + 200) << "an upper weld is left";
  EXPECT_TRUE(Has_Line(face, under, X + 5, under));  // the seam, now between the web faces
}

// A welded tee: two triangles below the flange and the seam across the web
// from P6 to P17 along the flange's underside.
TEST_F(ProfileSketch, WeldedTeeSeamCrossesTheWeb) {
  ProfileRecord p = Welded(PROFILE_T, 100, 10, 120, 12, 0, 0, 5);
  const int X = 150, Y = 40;
  for (int flip : {0, 1}) {
    SCOPED_TRACE(flip);
    PixProfileSketch k = At(&p, 1, X, Y);
    k.flip = flip;
    Draw(k);
    const int under = flip ? Y - 12 : Y + 12, leg = flip ? -7 : 7;
    EXPECT_TRUE(Has_Line(X - 12, under, X + 12, under));
    auto welds = Fills(grey);
    ASSERT_EQ(welds.size(), 2u);
    EXPECT_EQ(Vertices(welds),
              (std::set<std::pair<int, int>>{
                  {X - 5, under}, {X - 12, under}, {X - 5, under + leg}, {X + 5, under}, {X + 12, under}, {X + 5, under + leg}}));
  }
}

// A channel takes its lower flange from the upper one: symmetric about
// mid-height whatever the record says of the lower flange.
TEST_F(ProfileSketch, ChannelIsSymmetricAboutMidHeight) {
  ProfileRecord p = Parametrised(PROFILE_C, 200, 8, 75, 11, 60, 20, 1, 11);
  Draw(At(&p, 1.5, 100, 250));
  Pts o = Outline(blue);
  ASSERT_EQ(o.size(), 24u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(o[23 - i], (std::pair{o[i].first, 2 * 250 - o[i].second})) << i;
  EXPECT_EQ(Bounds(o).y1 - Bounds(o).y0, 300);
  EXPECT_EQ(Bounds(o).x1 - Bounds(o).x0, Px_Round(1.5 * 75));
}

// Flipped, a tee stands on its flange and an angle's second leg hangs down;
// the joint mark of a welded angle stays in its corner square on the side of
// leg h, flipped or mirrored.
TEST_F(ProfileSketch, FlipAndMirrorKeepMarksInTheirCorners) {
  ProfileRecord t = Parametrised(PROFILE_T, 100, 11, 100, 11, 0, 0, 1, 11);
  PixProfileSketch k = At(&t, 2, 200, 300);
  k.flip = 1;
  Draw(k);
  Pts o = Outline(blue);
  ASSERT_EQ(o.size(), 24u);
  EXPECT_EQ(o[0], (std::pair{100, 300}));
  EXPECT_EQ(o[11].second, 100);  // the stem's end 200 px up
  EXPECT_EQ(Bounds(o).y1, 300);

  ProfileRecord a = Welded(PROFILE_ANGLE, 100, 10, 50, 10, 0, 0, 4);
  const int X = 300, Y = 200, T = 20;  // s = 2: legs 20 px thick
  struct {
    int flip, mirror;
    std::set<std::pair<int, int>> mark;
  } rows[] = {
      {0, 0, {{X + T, Y - T}, {X, Y}, {X + T, Y}}},
      {1, 0, {{X + T, Y + T}, {X, Y}, {X + T, Y}}},
      {0, 1, {{X - T, Y - T}, {X, Y}, {X - T, Y}}},
      {1, 1, {{X - T, Y + T}, {X, Y}, {X - T, Y}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "flip " << r.flip << " mirror " << r.mirror);
    PixProfileSketch ka = At(&a, 2, X, Y);
    ka.flip = r.flip, ka.mirror = r.mirror;
    Draw(ka);
    Pts ao = Outline(blue);
    ASSERT_EQ(ao.size(), 18u);
    EXPECT_EQ(ao[0], (std::pair{X, r.flip ? Y + 100 : Y - 100}));  // the second leg's end
    EXPECT_EQ(ao[2], (std::pair{r.mirror ? X - 200 : X + 200, Y}));
    auto marks = Fills(grey);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(Vertices(marks), r.mark);
  }
}

// A mirrored Z keeps its two marks on the web's side: the mirror image of the
// unmirrored marks. A channel's marks reach the back of its web.
TEST_F(ProfileSketch, MarksOfZAndChannelLieOnTheWebsSide) {
  ProfileRecord z = Welded(PROFILE_Z, 200, 8, 150, 10, 150, 10, 4);
  PixProfileSketch k = At(&z, 1, 200, 100);
  Draw(k);
  auto plain = Vertices(Fills(grey));
  ASSERT_EQ(Fills(grey).size(), 2u);
  k.mirror = 1;
  Draw(k);
  std::set<std::pair<int, int>> mirrored;
  for (auto v : plain) mirrored.insert({400 - v.first, v.second});
  EXPECT_EQ(Vertices(Fills(grey)), mirrored);
  // Unmirrored, the upper mark spans the web's top corner square [X - 4, X + 4] x [Y, Y + 10].
  EXPECT_TRUE(plain.count({196, 110}) && plain.count({204, 100}) && plain.count({204, 110}));

  ProfileRecord c = Welded(PROFILE_C, 200, 8, 75, 11, 75, 11, 4);
  Draw(At(&c, 1, 100, 200));
  EXPECT_EQ(Vertices(Fills(grey)), (std::set<std::pair<int, int>>{
                                       {108, 111}, {100, 100}, {100, 111}, {108, 289}, {100, 300}, {100, 289}}));
}

// A parametrised angle with flag bit 1 gets "1" on leg h and "2" on the
// second leg, each in a circle of radius 6.
TEST_F(ProfileSketch, LegNumbersOfAParametrisedAngle) {
  ProfileRecord a = Parametrised(PROFILE_ANGLE, 100, 10, 50, 10, 0, 0, 1, 8);
  Draw(At(&a, 2, 300, 200), PIX_PROFILE_LEG_NUMBERS);
  auto circles = Named("pxCrcl");
  auto texts = Named("pxBTxt");
  ASSERT_EQ(circles.size(), 2u);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "2");
  EXPECT_EQ(texts[1].text, "1");
  // "2": between P0 (300, 100) and P12 (320, 200 - 20 - 16); "1": between
  // P1 (300, 200) and P7 (500, 180).
  EXPECT_EQ(circles[0].args, (std::vector<int>{310, 132, 6}));
  EXPECT_EQ(circles[1].args, (std::vector<int>{400, 190, 6}));
  EXPECT_EQ(texts[1].args[0], 394);
  Draw(At(&a, 2, 300, 200), 0);
  EXPECT_TRUE(Named("pxCrcl").empty());
  a.status = PROFILE_LIBRARY;  // not parametrised: no numbers
  Draw(At(&a, 2, 300, 200), PIX_PROFILE_LEG_NUMBERS);
  EXPECT_TRUE(Named("pxCrcl").empty());
}

// Tubes: with flag bit 2 a full disc; with a thick outline the outer circle
// lies half the thickness outside (R + 3/2 = R + 1), then the true circle
// in 1 px black and the hole in the hole colour.
TEST_F(ProfileSketch, TubeOutlines) {
  ProfileRecord p = Parametrised(PROFILE_TUBE, 88.9, 5, 0, 0, 0, 0, 1, 0);
  const int X = 300, Y = 100, R = Px_Round(2 * 44.45), r = R - 10;
  PixProfileSketch k = At(&p, 2, X, Y);
  k.outline_thickness = 3;
  k.hole_colour = g_screen_style.white;
  Draw(k);
  auto fills = Fills();
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0][0], (std::pair{X + R + 1, Y + R}));
  EXPECT_EQ(fills[1][0], (std::pair{X + r, Y + R}));
  EXPECT_EQ(Fills(g_screen_style.white).size(), 1u);
  EXPECT_EQ(Lines(black, 1).size(), 64u);  // the true circle and the hole's edge
  Draw(k, PIX_PROFILE_NO_INNER_LINE);
  EXPECT_EQ(Fills().size(), 1u);
  EXPECT_EQ(Lines(black, 1).size(), 32u);
}

// Rectangular hollow sections: bridged round the hole, with the hole's
// outline; flag bit 8 fills it solid without inner outline; flag bit 2
// leaves the hole open but unoutlined. The welded one has four marks at the
// inner corners, on the side of the top and bottom plates.
TEST_F(ProfileSketch, RectangularHollowSectionHoleRules) {
  ProfileRecord p = Parametrised(PROFILE_RHS, 200, 8, 100, 8, 0, 0, 1, 12);
  struct {
    int flags;
    size_t fill, black_lines;
  } rows[] = {{0, 42, 40}, {PIX_PROFILE_SOLID_RHS, 20, 20}, {PIX_PROFILE_NO_INNER_LINE, 42, 20}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.flags);
    Draw(At(&p, 1, 300, 100), r.flags);
    ASSERT_EQ(Fills(blue).size(), 1u);
    EXPECT_EQ(Fills(blue)[0].size(), r.fill);
    EXPECT_EQ(Lines(black).size(), r.black_lines);
  }
  ProfileRecord w = Welded(PROFILE_RHS, 200, 8, 100, 8, 0, 0, 4);
  Draw(At(&w, 1, 300, 100));
  EXPECT_EQ(Vertices(Fills(grey)), (std::set<std::pair<int, int>>{{342, 108}, {350, 100}, {342, 100},
                                                                    {342, 292}, {350, 300}, {342, 300},
                                                                    {258, 292}, {250, 300}, {258, 300},
                                                                    {258, 108}, {250, 100}, {258, 100}}));
  Draw(At(&w, 1, 300, 100), PIX_PROFILE_SOLID_RHS);
  EXPECT_TRUE(Fills(grey).empty());
}

// A box of upper flange 200 and lower 160 between the webs' outer faces: the
// webs lean by atan2(20, 265); each web end gets a wedge of Ta = R(10 /
// cos a) = 10 px with one side along its flange and one along the web's
// outer face. A thick outline: 12 wide edges outside, 12 + 4 black 1-px
// edges of the contour and the hole.
TEST_F(ProfileSketch, BoxSectionWedgesAndThickOutline) {
  ProfileRecord p = Parametrised(PROFILE_BOX, 300, 10, 200, 15, 160, 20, 0, 0);
  p.b_uo = 20, p.b_uu = 10;
  const int X = 300, Y = 60, red = g_screen_style.red;
  PixProfileSketch k = At(&p, 1, X, Y);
  k.outline_thickness = 3;
  k.outline_colour = red;
  Draw(k);
  Pts o = Outline(blue);
  ASSERT_EQ(o.size(), 12u);
  EXPECT_EQ(o[2], (std::pair{X - 100, Y + 15}));
  EXPECT_EQ(o[3], (std::pair{X - 80, Y + 280}));
  EXPECT_EQ(o[0], (std::pair{X - 120, Y}));
  EXPECT_EQ(Lines(red, 3).size(), 12u);
  EXPECT_EQ(Lines(black, 1).size(), 16u);
  // The thick edges run outside the contour: offset by 1.5 px, truncated.
  Box2 thick;
  for (const Pts& l : Lines(red, 3)) {
    Box2 b = Bounds(l);
    thick.x0 = std::min(thick.x0, b.x0), thick.x1 = std::max(thick.x1, b.x1);
    thick.y0 = std::min(thick.y0, b.y0), thick.y1 = std::max(thick.y1, b.y1);
  }
  EXPECT_EQ(thick.x0, X - 120 - 2);
  EXPECT_EQ(thick.y0, Y - 2);
  auto wedges = Fills(grey);
  ASSERT_EQ(wedges.size(), 4u);
  const double wx = 20, wy = 265;  // the web's outer face from P2 down to P3 (left web)
  for (size_t i = 0; i < wedges.size(); ++i) {
    SCOPED_TRACE(i);
    const Pts& w = wedges[i];
    const int fx = w[1].first - w[0].first, fy = w[1].second - w[0].second;
    const int ex = w[2].first - w[0].first, ey = w[2].second - w[0].second;
    EXPECT_EQ(fy, 0);  // along the flange
    EXPECT_EQ(std::abs(fx), 10);
    // Along the web: the left web leans out downwards, the right one mirrored.
    const double sx = (i == 0 || i == 2) ? wx : -wx;
    EXPECT_LT(std::fabs(ex * wy - ey * sx) / std::hypot(sx, wy), 0.7);  // px off the web's line
    EXPECT_NEAR(std::hypot(ex, ey), 10, 0.6);
  }
  EXPECT_EQ(wedges[0][0], o[2]);
  EXPECT_EQ(wedges[2][0], o[3]);
}

// With fill and outline colours of -1 neither the area nor the outline are
// drawn, but the welds, stiffeners and web plates are.
TEST_F(ProfileSketch, WithoutFillAndOutlineTheWeldsAndPlatesStay) {
  ProfileRecord p = Welded(PROFILE_I, 400, 10, 200, 15, 200, 15, 5);
  PlateRecord stiffener{}, web{};
  stiffener.thickness = 10;
  web.thickness = 8;
  PixProfileSketch k = At(&p, 1, 300, 20);
  k.fill_colour = k.outline_colour = -1;
  k.stiffener_option = 1, k.stiffener = &stiffener;
  k.web_plate_option = 2, k.web_plate = &web, k.web_plate_weld = 4;
  Draw(k);
  EXPECT_TRUE(Fills(blue).empty());
  EXPECT_EQ(Fills(grey).size(), 4u + 4u);  // the section's welds and the web plates'
  EXPECT_EQ(Fills(light).size(), 4u);      // two stiffeners, two plates
  EXPECT_TRUE(Lines(black, 1).size() == 4u * 3u) << "only the web plates' weld edges are black";
}
