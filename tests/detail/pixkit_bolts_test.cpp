// Bolts of the drawing kit: heads, nuts and tips point by point, a whole bolt
// worked by hand, and the turned bolt against the axis-parallel one.

#include <cmath>
#include <vector>

#include "core/pixel_shapes.h"
#include "pixkit_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST_F(KitTest, ChamferedBlocksStandUprightOrLieAndTurnIntoEitherForm) {
  struct Case {
    const char* what;
    int a, b, c, w, orientation;
    Points p;
  };
  const Case cases[] = {
      {"head rising", 40, 20, 0, 132, 1,
       {{34, 100}, {34, 60}, {45, 40}, {155, 40}, {166, 60}, {166, 100}, {155, 100}, {45, 100}}},
      {"orientation 3 is upright too", 40, 20, 0, 132, 3,
       {{34, 100}, {34, 60}, {45, 40}, {155, 40}, {166, 60}, {166, 100}, {155, 100}, {45, 100}}},
      {"nut going down", -53, -11, -11, 132, 1,
       {{34, 111}, {34, 164}, {45, 175}, {155, 175}, {166, 164}, {166, 111}, {155, 100}, {45, 100}}},
      {"odd width: half 6, inset 1", 10, 2, 0, 13, 1,
       {{94, 100}, {94, 90}, {95, 88}, {105, 88}, {106, 90}, {106, 100}, {105, 100}, {95, 100}}},
      {"head lying to the right", 40, 20, 0, 132, 0,
       {{100, 34}, {140, 34}, {160, 45}, {160, 155}, {140, 166}, {100, 166}, {100, 155}, {100, 45}}},
      {"any other orientation lies", 40, 20, 0, 132, 7,
       {{100, 34}, {140, 34}, {160, 45}, {160, 155}, {140, 166}, {100, 166}, {100, 155}, {100, 45}}},
      {"lying with a near chamfer", 40, 20, 11, 132, 2,
       {{111, 34}, {151, 34}, {171, 45}, {171, 155}, {151, 166}, {111, 166}, {100, 155}, {100, 45}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Pix_Draw_Chamfered_Block(100, 100, c.a, c.b, c.c, c.w, c.orientation, fill, 1, line);
    ASSERT_EQ(Fills().size(), 1u);
    EXPECT_EQ(Fills()[0], c.p);
    EXPECT_EQ(Named("pxTkLn").size(), 8u);
  }
  // Turned: angle 0 gives the lying block, pi/2 the upright one; pi and
  // 3pi/2 their mirror images, the same outline traced the other way.
  struct Turn {
    double angle;
    int orientation, sign;
  };
  for (Turn t : {Turn{0, 0, 1}, Turn{kPi / 2, 1, 1}, Turn{kPi, 0, -1}, Turn{3 * kPi / 2, 1, -1}}) {
    SCOPED_TRACE(t.angle);
    Restart();
    Pix_Draw_Chamfered_Block(100, 100, t.sign * 40, t.sign * 20, t.sign * 11, 132, t.orientation, fill, 1, line);
    Points plain = Fills()[0];
    Restart();
    Pix_Draw_Rotated_Chamfered_Block(100, 100, 40, 20, 11, 132, t.angle, fill, 1, line);
    Points turned = Fills()[0];
    std::sort(plain.begin(), plain.end());
    std::sort(turned.begin(), turned.end());
    EXPECT_EQ(turned, plain);
  }
  // The outline switch: below 0 the block is outlined in its fill colour.
  Restart();
  Pix_Draw_Chamfered_Block(100, 100, 40, 20, 0, 132, 1, fill, -1, line);
  for (const auto& e : Named("pxTkLn")) EXPECT_EQ(e.colour, fill);
}

TEST_F(KitTest, BoltTipsAreCappedBeyondTheirFarEndInTheDirectionOfTheirLength) {
  struct Case {
    int h, orientation;
    Points p;
  };
  const Case cases[] = {
      {38, 1, {{60, 100}, {60, 138}, {72, 150}, {128, 150}, {140, 138}, {140, 100}}},
      {-38, 3, {{60, 100}, {60, 62}, {72, 50}, {128, 50}, {140, 62}, {140, 100}}},
      {38, 0, {{100, 60}, {62, 60}, {50, 72}, {50, 128}, {62, 140}, {100, 140}}},
      {-38, 2, {{100, 60}, {138, 60}, {150, 72}, {150, 128}, {138, 140}, {100, 140}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << " " << c.orientation);
    Restart();
    Pix_Draw_Bolt_Tip(100, 100, 80, c.h, c.orientation, fill, 1, line);
    ASSERT_EQ(Fills().size(), 1u);
    EXPECT_EQ(Fills()[0], c.p);
    EXPECT_EQ(Named("pxTkLn").size(), 6u);
  }
}

// M20 10.9 with washers under head and nut, at 4 px/mm: d 20, e 32.95, k 12.5,
// m 19, h_w 3, d_w 37 mm.
struct BoltPixels {
  int f, g, h, l, m, o, t;
};
BoltPixels M20_At_4() {
  const double sc = 4.0;
  return {Px_Round(0.5 * sc * 20), Px_Round(0.5 * sc * 32.95), Px_Round(sc * 12.5), Px_Round(sc * 19),
          Px_Round(sc * 3), Px_Round(sc * 3), Px_Round(0.5 * sc * 37)};
}

TEST_F(KitTest, TheExampleBoltWorkedByHandInSideAndEndView) {
  BoltPixels b = M20_At_4();
  // 40, R(65.9) = 66, 50, 76, 12, 12, 74.
  EXPECT_EQ(b.f, 40);
  EXPECT_EQ(b.g, 66);
  EXPECT_EQ(b.h, 50);
  EXPECT_EQ(b.l, 76);
  EXPECT_EQ(b.m, 12);
  EXPECT_EQ(b.t, 74);
  // Head up between the faces y = 100 and y = 180 on the axis x = 200.
  Pix_Draw_Bolt_Side(200, 100, 200, 180, b.f, b.g, b.h, b.l, b.m, b.o, b.t, PIX_BOLT_HEAD_UP, fill, 1, line);
  const std::vector<Points> expected = {
      // the shank from the head washer to the nut washer, 80 px wide
      {{160, 88}, {240, 192}},
      // head washer 88 ... 100
      {{126, 88}, {126, 100}, {274, 100}, {274, 88}},
      // head from 88 up to 28: 40 straight, 20 chamfer, corners in by 11
      {{134, 88}, {134, 48}, {145, 28}, {255, 28}, {266, 48}, {266, 88}, {255, 88}, {145, 88}},
      // nut washer 180 ... 192
      {{126, 180}, {126, 192}, {274, 192}, {274, 180}},
      // nut 192 ... 267: 11 + 53 + 11
      {{134, 203}, {134, 256}, {145, 267}, {255, 267}, {266, 256}, {266, 203}, {255, 192}, {145, 192}},
      // tip 38 px to 305, 80 wide, capped 12 px beyond
      {{160, 267}, {160, 305}, {172, 317}, {228, 317}, {240, 305}, {240, 267}},
  };
  EXPECT_EQ(Fills(), expected);
  ASSERT_EQ(Calls()[0].name, "pxRect");
  EXPECT_EQ(Calls()[0].colour, fill);
  // The shank's two long edges follow it, 1 px, black.
  EXPECT_EQ(Calls()[1].args, (std::vector<int>{160, 88, 160, 192, 1}));
  EXPECT_EQ(Calls()[2].args, (std::vector<int>{240, 88, 240, 192, 1}));
  EXPECT_EQ(Calls()[1].colour, line);
  // 2 shank edges, 4 + 4 washer edges, 8 + 8 block edges, 6 tip edges.
  EXPECT_EQ(Named("pxTkLn").size(), 32u);

  Restart();
  pxSLn(PX_LINE_SOLID);
  Pix_Draw_Bolt_End_View(200, 150, b.f, b.g, b.t, fill, line);
  auto fills = Named("pxFill");
  ASSERT_EQ(fills.size(), 2u);
  Points washer = Pts(fills[0]);
  ASSERT_EQ(washer.size(), 16u);
  EXPECT_EQ(washer[0], std::make_pair(200, 224));
  EXPECT_EQ(washer[4], std::make_pair(274, 150));
  EXPECT_EQ(Pts(fills[1]), (Points{{200, 216}, {257, 183}, {257, 117}, {200, 84}, {143, 117}, {143, 183}}));
  auto edges = Named("pxTkLn");
  ASSERT_EQ(edges.size(), 16u + 6u + 16u);
  const uint32_t grey = Rgb(130, 130, 130);
  EXPECT_EQ(edges[0].rgb, grey);   // washer behind
  EXPECT_EQ(edges[16].rgb, black);  // hexagon in front
  // The shank hidden behind the head: a dashed circle of radius 40.
  EXPECT_EQ(Pts(edges[22])[0], std::make_pair(200, 190));
  for (size_t i = 22; i < edges.size(); ++i) {
    EXPECT_EQ(edges[i].line_style, PX_LINE_DASHED);
    EXPECT_EQ(edges[i].rgb, black);
  }
  for (size_t i = 0; i < 22; ++i) EXPECT_EQ(edges[i].line_style, PX_LINE_SOLID);
  // Solid again afterwards.
  pxTkLn(0, 0, 9, 0, 1);
  EXPECT_EQ(Calls().back().line_style, PX_LINE_SOLID);
}

TEST_F(KitTest, AnEndViewWithoutAHiddenShankSwapsItsEdgeColoursAndKeepsTheLineStyle) {
  struct Case {
    int hidden, line_colour;
    uint32_t circle, hexagon;
  };
  const uint32_t grey = Rgb(130, 130, 130);
  const Case cases[] = {{40, line, grey, black}, {0, line, black, grey}, {40, -1, grey, grey}, {0, -1, grey, grey}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hidden << " " << c.line_colour);
    Restart();
    pxSLn(PX_LINE_DASH_DOT);
    Pix_Draw_Bolt_End_View(200, 150, c.hidden, 66, 74, fill, c.line_colour);
    auto edges = Named("pxTkLn");
    // Without a hidden shank (or a colour for it) no dashed circle.
    ASSERT_EQ(edges.size(), c.hidden > 0 && c.line_colour >= 0 ? 38u : 22u);
    EXPECT_EQ(edges[0].rgb, c.circle);
    EXPECT_EQ(edges[16].rgb, c.hexagon);
    if (edges.size() == 22u) {
      // The line style was never touched.
      pxTkLn(0, 0, 9, 0, 1);
      EXPECT_EQ(Calls().back().line_style, PX_LINE_DASH_DOT);
    }
  }
  // Radii of 0 leave their parts out.
  Restart();
  Pix_Draw_Bolt_End_View(200, 150, 0, 0, 74, fill, line);
  EXPECT_EQ(Named("pxFill").size(), 1u);
  Restart();
  Pix_Draw_Bolt_End_View(200, 150, 0, 66, 0, fill, line);
  EXPECT_EQ(Pts(Named("pxFill")[0]).size(), 6u);
}

TEST_F(KitTest, WithoutWashersHeadAndNutSitOnThePlateFaces) {
  BoltPixels b = M20_At_4();
  for (int direction = 0; direction < 4; ++direction) {
    SCOPED_TRACE(direction);
    Restart();
    bool vertical = direction % 2 == 1;
    if (vertical) {
      Pix_Draw_Bolt_Side(200, 100, 200, 180, b.f, b.g, b.h, b.l, 0, 0, b.t, direction, fill, 1, line);
    } else {
      Pix_Draw_Bolt_Side(240, 150, 160, 150, b.f, b.g, b.h, b.l, 0, 0, b.t, direction, fill, 1, line);
    }
    // Shank, head, nut, tip: no washers.
    std::vector<Points> fills = Fills();
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[1].size(), 8u);
    EXPECT_EQ(fills[2].size(), 8u);
    // The head's base corners lie on the face under it, the nut's on the other.
    int head_face = direction == 0 ? 240 : direction == 1 ? 100 : direction == 2 ? 160 : 180;
    int nut_face = direction == 0 ? 160 : direction == 1 ? 180 : direction == 2 ? 240 : 100;
    auto coord = [&](std::pair<int, int> p) { return vertical ? p.second : p.first; };
    EXPECT_EQ(coord(fills[1][0]), head_face);
    EXPECT_EQ(coord(fills[1][7]), head_face);
    EXPECT_EQ(coord(fills[2][6]), nut_face);
    // The shank runs from face to face.
    Points s = fills[0];
    EXPECT_EQ(std::min(coord(s[0]), coord(s[1])), std::min(head_face, nut_face));
    EXPECT_EQ(std::max(coord(s[0]), coord(s[1])), std::max(head_face, nut_face));
  }
}

std::vector<uint32_t> Snapshot() {
  int w, h;
  const uint32_t* p = Platform_Framebuffer(&w, &h);
  return std::vector<uint32_t>(p, p + size_t(w) * size_t(h));
}

// The largest distance (in px, up to 3) from a drawn pixel of a to the
// nearest pixel of the same colour in b.
int Farthest(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int w, int h, uint32_t background) {
  int worst = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t v = a[size_t(y) * w + x];
      if (v == background) continue;
      int best = 4;
      for (int d = 0; d < best && d <= 3; ++d)
        for (int dy = -d; dy <= d && best > d; ++dy)
          for (int dx = -d; dx <= d; ++dx) {
            int u = x + dx, t = y + dy;
            if (u < 0 || t < 0 || u >= w || t >= h) continue;
            if (b[size_t(t) * w + u] == v) {
              best = d;
              break;
            }
          }
      worst = std::max(worst, best);
    }
  return worst;
}

TEST_F(KitTest, TheTurnedBoltLiesWithinAPixelOfTheAxisParallelOneInEveryDirection) {
  struct Size {
    const char* what;
    BoltPixels b;
    int grip;
  };
  const Size sizes[] = {
      {"M20 at 4 px/mm", M20_At_4(), 80},
      {"M20 at 0.75 px/mm", {8, 12, 9, 14, 2, 2, 14}, 30},
      // The axis-parallel tip starts at the nut's drawn face (7l/10 + 2 * 3l/20),
      // the turned one at l: a nut height whose parts add up to it keeps the
      // two alike.
      {"no washers", {6, 10, 8, 20, 0, 0, 11}, 25},
  };
  for (const Size& s : sizes) {
    const BoltPixels& b = s.b;
    for (int direction = 0; direction < 4; ++direction) {
      SCOPED_TRACE(testing::Message() << s.what << ", direction " << direction);
      // The plates' faces about the screen's middle; the face under the head
      // is where the turned bolt starts.
      int lo = 160 - s.grip / 2, hi = lo + s.grip;
      Restart();
      int hx = 200, hy = 160;
      switch (direction) {
        case 0: Pix_Draw_Bolt_Side(hi + 40, 160, lo + 40, 160, b.f, b.g, b.h, b.l, b.m, b.o, b.t, 0, fill, 1, line);
          hx = hi + 40; break;
        case 1: Pix_Draw_Bolt_Side(200, lo, 200, hi, b.f, b.g, b.h, b.l, b.m, b.o, b.t, 1, fill, 1, line);
          hy = lo; break;
        case 2: Pix_Draw_Bolt_Side(hi + 40, 160, lo + 40, 160, b.f, b.g, b.h, b.l, b.m, b.o, b.t, 2, fill, 1, line);
          hx = lo + 40; break;
        default: Pix_Draw_Bolt_Side(200, lo, 200, hi, b.f, b.g, b.h, b.l, b.m, b.o, b.t, 3, fill, 1, line);
          hy = hi; break;
      }
      std::vector<uint32_t> plain = Snapshot();
      Restart();
      Pix_Draw_Rotated_Bolt_Side(hx, hy, s.grip, b.f, b.g, b.h, b.l, b.m, b.o, b.t, direction * kPi / 2, fill, 1,
                                 line);
      std::vector<uint32_t> turned = Snapshot();
      int w, h;
      Platform_Framebuffer(&w, &h);
      EXPECT_LE(Farthest(plain, turned, w, h, background), 1);
      EXPECT_LE(Farthest(turned, plain, w, h, background), 1);
    }
  }
}

TEST_F(KitTest, TheTurnedBoltKeepsItsPartsInOrderAndTurnsWhole) {
  BoltPixels b = M20_At_4();
  Pix_Draw_Rotated_Bolt_Side(200, 160, 80, b.f, b.g, b.h, b.l, b.m, b.o, b.t, 0.0, fill, 1, line);
  // Shank, head washer, head, nut washer, tip, nut.
  std::vector<Points> fills = Fills();
  ASSERT_EQ(fills.size(), 6u);
  EXPECT_EQ(fills[0], (Points{{108, 120}, {212, 120}, {212, 200}, {108, 200}}));
  EXPECT_EQ(fills[1], (Points{{200, 86}, {212, 86}, {212, 234}, {200, 234}}));
  EXPECT_EQ(fills[2][0], std::make_pair(212, 94));  // the head's first corner
  EXPECT_EQ(fills[3], (Points{{108, 86}, {120, 86}, {120, 234}, {108, 234}}));
  // The tip starts one nut height beyond the nut washer and points away.
  EXPECT_EQ(fills[4].size(), 6u);
  EXPECT_EQ(fills[4][0], std::make_pair(32, 120));
  EXPECT_EQ(fills[4][2], std::make_pair(-18, 132));
  EXPECT_EQ(fills[5].size(), 8u);
  // Turned by 30 degrees about the face point, every corner keeps its
  // distance from it (within the rounding).
  std::vector<Points> flat = fills;
  Restart();
  Pix_Draw_Rotated_Bolt_Side(200, 160, 80, b.f, b.g, b.h, b.l, b.m, b.o, b.t, kPi / 6, fill, 1, line);
  std::vector<Points> turned = Fills();
  ASSERT_EQ(turned.size(), flat.size());
  for (size_t i = 0; i < flat.size(); ++i) {
    ASSERT_EQ(turned[i].size(), flat[i].size());
    for (size_t j = 0; j < flat[i].size(); ++j) {
      double r0 = std::hypot(flat[i][j].first - 200, flat[i][j].second - 160);
      double r1 = std::hypot(turned[i][j].first - 200, turned[i][j].second - 160);
      EXPECT_NEAR(r1, r0, 2.0) << i << " " << j;
    }
  }
}

}  // namespace
