// The drawing kit as a person sees it: the bolts and weld triangles of three
// positions in the sketch colours, and every shape at three angles with and
// without its colours, written as PNG pictures (under the temporary folder,
// jc-kit-*.png) and checked at chosen pixels.

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "core/pixel_shapes.h"
#include "elements/fastener.h"
#include "pixkit_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A bolt set and the plates it clamps, in mm.
struct Position {
  const char* name;
  double d, e, k, m, h_w, d_w;  // size table: shank, across corners, head, nut, washer
  double grip;                  // the plates between head and nut
  double weld_a[2];             // fillet weld throats shown beside it
};

const FastenerSizeRow& Size(double d) {
  for (const FastenerSizeRow& r : g_fastener_size_tables)
    if (r.d == d) return r;
  return g_fastener_size_tables[0];
}

Position From_Table(const char* name, double d, double grip, double a0, double a1) {
  const FastenerSizeRow& r = Size(d);
  return {name, r.d, r.e, r.t_k, r.t_m, r.t_p, r.d_p, grip, {a0, a1}};
}

// The pixel sizes a sketch of scale sc gives a bolt, each rounded on its own.
struct BoltPx {
  int f, g, h, l, m, o, t, grip;
};
BoltPx To_Pixels(const Position& p, double sc) {
  return {Px_Round(sc * p.d / 2), Px_Round(sc * p.e / 2), Px_Round(sc * p.k), Px_Round(sc * p.m),
          Px_Round(sc * p.h_w),   Px_Round(sc * p.h_w),   Px_Round(sc * p.d_w / 2), Px_Round(sc * p.grip)};
}

class KitPictures : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    setenv("JOINTCALC_SCREEN", "1180x760", 1);
    Platform_Reset_Drawing();
    Init_Screen_Style();
    Platform_Draw_Calls_Record(1);
  }
  static std::string Picture(const char* name) {
    return Picture_File(name);
  }
  static uint32_t Rgb_Of(int colour) {
    int r, g, b;
    Platform_Colour_Rgb(colour, &r, &g, &b);
    return Rgb(r, g, b);
  }
};

// A position's bolt head right, left, up, down and turned by 30 degrees
// between its plates, its end view, and its weld triangles; enlarged, the
// upright bolts start a second line at y2.
void Draw_Position(const Position& p, double sc, int y, int y2) {
  const ScreenStyle& s = g_screen_style;
  const int bolt = s.green_light, plate = s.lilac_grey, black = s.text_colour;
  BoltPx b = To_Pixels(p, sc);
  const int reach = b.t + Px_Round(sc * 10);  // the plates beyond the washers
  Px_Label(10, y - reach - 8, p.name, 0, black, 0);
  int x = 40 + b.h + b.l + b.grip / 2;
  for (int direction : {PIX_BOLT_HEAD_RIGHT, PIX_BOLT_HEAD_LEFT}) {
    int x2 = x - b.grip / 2, x1 = x2 + b.grip;
    Pix_Draw_Rect(x2, y - reach, x1, y + reach, plate, 1, black);
    Pix_Draw_Bolt_Side(x1, y, x2, y, b.f, b.g, b.h, b.l, b.m, b.o, b.t, direction, bolt, 1, black);
    x += 2 * (b.h + b.l) + b.grip + 30;
  }
  if (y2 != y) x = 40, y = y2;
  x += reach;
  for (int direction : {PIX_BOLT_HEAD_UP, PIX_BOLT_HEAD_DOWN}) {
    int y1 = y - b.grip / 2, yb = y1 + b.grip;
    Pix_Draw_Rect(x - reach, y1, x + reach, yb, plate, 1, black);
    Pix_Draw_Bolt_Side(x, y1, x, yb, b.f, b.g, b.h, b.l, b.m, b.o, b.t, direction, bolt, 1, black);
    x += 2 * reach + 30;
  }
  // Turned by 30 degrees: the face under the head at (x, y).
  x += b.grip + b.l;
  int xs[4] = {x, x, x - b.grip, x - b.grip}, ys[4] = {y - reach, y + reach, y + reach, y - reach};
  Pix_Rotate_Quad(x, y, xs, ys, kPi / 6);
  Pix_Draw_Quad(xs, ys, plate, 1, black);
  Pix_Draw_Rotated_Bolt_Side(x, y, b.grip, b.f, b.g, b.h, b.l, b.m, b.o, b.t, kPi / 6, bolt, 1, black);
  x += 2 * b.h + b.t + 30;
  // End view: the shank hidden behind head and washer.
  Pix_Draw_Bolt_End_View(x, y, b.f, b.g, b.t, bolt, black);
  x += b.t + 40 + 4 * Px_Round(sc * p.weld_a[0] * std::sqrt(2.0));
  // Fillet welds on both faces of a plate edge: legs a * sqrt(2).
  for (double a : p.weld_a) {
    int leg = Px_Round(sc * a * std::sqrt(2.0)), half = Px_Round(sc * 10);
    Pix_Draw_Rect(x - half, y - 4 * leg, x + half, y - 1, s.blue_soft, 1, black);
    Pix_Draw_Rect(x - 4 * leg, y, x + 4 * leg, y + half, s.lilac_grey, 1, black);
    Pix_Draw_Weld_Triangle(x + half, y - 1, leg, PIX_QUADRANT_RIGHT_ABOVE, s.grey_130, 1, black);
    Pix_Draw_Weld_Triangle(x - half, y - 1, leg, PIX_QUADRANT_LEFT_ABOVE, s.grey_130, 1, black);
    Pix_Draw_Lower_Weld_Triangle(x - half, y + half, leg, PIX_QUADRANT_LEFT_BELOW, s.grey_130, 1, black);
    Pix_Draw_Lower_Weld_Triangle(x + half, y + half, leg, PIX_QUADRANT_RIGHT_BELOW, s.grey_130, 1, black);
    x += 8 * leg + 30;
  }
}

TEST_F(KitPictures, TheBoltsAndWeldsOfThreePositionsAtSketchSizeAndEnlarged) {
  // The shipped example: M20 through a 20 mm end plate and a 19 mm column
  // flange, flange welds 6 mm. V001: M24 through the 20 mm end plate and the
  // 19 mm flange of the HE 300 B, welds 8 and 5 mm. V007: M24 through the
  // 20 mm cover plate, the 13.5 mm flange of the IPE 400 and an inner plate
  // taken as thick as the outer one.
  const Position positions[3] = {From_Table("Beispiel: M20, a = 6", 20, 39, 6, 6),
                                 From_Table("V001: M24, a = 8 / 5", 24, 39, 8, 5),
                                 From_Table("V007: M24 durch die Laschen", 24, 53.5, 6, 6)};
  ASSERT_EQ(positions[0].e, 32.95);
  ASSERT_EQ(positions[1].e, 39.55);
  ASSERT_EQ(positions[1].d_w, 44);
  // At the scale of a joint sketch (1 px/mm) all three in one picture, then
  // each at 2.5 px/mm in a picture of its own.
  struct Picture_Of {
    const char* file;
    double sc;
    int first, last;
    const char* screen;
  };
  const Picture_Of pictures[] = {{"jc-kit-bolts-sketch.png", 1.0, 0, 2, "1180x760"},
                                 {"jc-kit-bolts-example.png", 2.5, 0, 0, "1320x560"},
                                 {"jc-kit-bolts-v001.png", 2.5, 1, 1, "1320x560"},
                                 {"jc-kit-bolts-v007.png", 2.5, 2, 2, "1320x560"}};
  for (const Picture_Of& pic : pictures) {
    SCOPED_TRACE(pic.file);
    setenv("JOINTCALC_SCREEN", pic.screen, 1);
    Restart();
    int w, h;
    Platform_Framebuffer(&w, &h);
    Px_Filled_Rect(0, 0, w - 1, h - 1, g_screen_style.sketch_fill);
    for (int i = pic.first; i <= pic.last; ++i) {
      int y = pic.sc < 2 ? 110 + 240 * i : 100;
      Draw_Position(positions[i], pic.sc, y, pic.sc < 2 ? y : 360);
    }
    EXPECT_EQ(Platform_Write_Png(Picture(pic.file).c_str()), 0);
    // The first bolt: its head right of the plates on the axis in the bolt
    // colour, the head's end black; the shank over the plates between the
    // faces, the plates beyond its edges.
    BoltPx b = To_Pixels(positions[pic.first], pic.sc);
    int x2 = 40 + b.h + b.l, x1 = x2 + b.grip, y = pic.sc < 2 ? 110 + 240 * pic.first : 100;
    EXPECT_EQ(Px(x1 + b.m + b.h / 2, y), Rgb(219, 232, 219));
    EXPECT_EQ(Px(x1 + b.m + (4 * b.h / 5 + 2 * b.h / 5), y), Rgb(0, 0, 0));
    EXPECT_EQ(Px((x1 + x2) / 2, y), Rgb(219, 232, 219));
    EXPECT_EQ(Px((x1 + x2) / 2, y - b.f - 3), Rgb(192, 192, 214));
  }
}

TEST_F(KitPictures, EveryShapeAtThreeAnglesWithAndWithoutItsColours) {
  using Shape = std::function<void(int cx, int cy, double angle, int fill, int line)>;
  struct Row {
    const char* name;
    Shape draw;
  };
  auto turned_points = [](int cx, int cy, double a, int n, const int* px, const int* py, int* xs, int* ys) {
    for (int i = 0; i < n; ++i) xs[i] = cx + px[i], ys[i] = cy + py[i];
    Pix_Rotate_Points(cx, cy, xs, ys, n, a);
  };
  const Row rows[] = {
      {"Linie", [](int cx, int cy, double a, int, int l) {
         int x = cx + 25, y = cy;
         Pix_Rotate_Point(cx, cy, &x, &y, a);
         Pix_Draw_Line(cx, cy, x, y, l, 2);
       }},
      {"Viereck", [&](int cx, int cy, double a, int f, int l) {
         const int px[4] = {-25, 20, 25, -15}, py[4] = {-15, -20, 15, 20};
         int xs[4], ys[4];
         turned_points(cx, cy, a, 4, px, py, xs, ys);
         Pix_Draw_Quad(xs, ys, f, 1, l);
       }},
      {"Sechseck", [&](int cx, int cy, double a, int f, int l) {
         const int px[6] = {-25, -10, 10, 25, 10, -10}, py[6] = {0, -20, -20, 0, 20, 20};
         int xs[6], ys[6];
         turned_points(cx, cy, a, 6, px, py, xs, ys);
         Pix_Draw_Hexagon_Points(xs, ys, f, 1, l);
       }},
      {"Achteck", [&](int cx, int cy, double a, int f, int l) {
         const int px[8] = {-25, -25, -10, 10, 25, 25, 10, -10}, py[8] = {-10, 10, 25, 25, 10, -10, -25, -25};
         int xs[8], ys[8];
         turned_points(cx, cy, a, 8, px, py, xs, ys);
         Pix_Draw_Octagon_Points(xs, ys, f, l);
       }},
      {"Vieleck", [&](int cx, int cy, double a, int f, int l) {
         const int px[5] = {-25, 25, 10, 0, -10}, py[5] = {-20, -20, 20, 0, 20};
         int xs[5], ys[5];
         turned_points(cx, cy, a, 5, px, py, xs, ys);
         Pix_Draw_Polygon(5, xs, ys, f, 2, l);
       }},
      {"Rechteck", [](int cx, int cy, double, int f, int l) { Pix_Draw_Rect(cx - 25, cy - 15, cx + 25, cy + 15, f, 1, l); }},
      {"gedreht", [](int cx, int cy, double a, int f, int l) { Pix_Draw_Rotated_Rect(cx, cy, 50, 24, a, f, 1, l); }},
      {"Kreis", [](int cx, int cy, double, int f, int l) { Pix_Draw_Circle16(cx, cy, 24, f, 1, l); }},
      {"Sechskant", [](int cx, int cy, double, int f, int l) { Pix_Draw_Hexagon(cx, cy, 24, f, 1, l); }},
      {"Keil", [](int cx, int cy, double a, int f, int l) { Pix_Draw_Wedge(cx - 15, cy + 10, 35, a, 0.8, f, 1, l); }},
      {"Naht", [](int cx, int cy, double a, int f, int l) {
         Pix_Draw_Weld_Triangle(cx, cy, 25, int(std::lround(a / (kPi / 2))) % 4, f, 1, l);
         Pix_Draw_Lower_Weld_Triangle(cx, cy, 15, 2, f, 1, l);
       }},
      {"Dreieck", [](int cx, int cy, double a, int f, int l) {
         Pix_Draw_Rotated_Right_Triangle(cx + 15, cy - 15, 30, 30, a, 1, f, l);
       }},
      {"Band", [](int cx, int cy, double, int f, int l) { Pix_Draw_Band(cx - 20, cy - 15, cx + 20, cy + 15, 12, -8, f, 1, l); }},
      {"Langloch", [](int cx, int cy, double a, int f, int l) { Pix_Draw_Slot(cx, cy, 10, 30, a * 180 / kPi, f, 1, l); }},
      {"Loch", [](int cx, int cy, double, int f, int l) { Pix_Draw_Hole(cx, cy, 14, f, 1, l); }},
      {"Kopf", [](int cx, int cy, double a, int f, int l) {
         Pix_Draw_Rotated_Chamfered_Block(cx - 10, cy, 16, 8, 4, 40, a, f, 1, l);
       }},
      {"Mutter", [](int cx, int cy, double, int f, int l) { Pix_Draw_Chamfered_Block(cx - 20, cy, 20, 5, 5, 40, 0, f, 1, l); }},
      {"Ende", [](int cx, int cy, double, int f, int l) { Pix_Draw_Bolt_Tip(cx, cy - 15, 30, 20, 1, f, 1, l); }},
      {"Schraube", [](int cx, int cy, double a, int f, int l) {
         Pix_Draw_Rotated_Bolt_Side(cx, cy, 14, 5, 8, 6, 9, 2, 2, 9, a, f, 1, l);
       }},
      {"Ansicht", [](int cx, int cy, double, int f, int l) { Pix_Draw_Bolt_End_View(cx, cy, 8, 16, 20, f, l); }},
      {"Umriss", [](int cx, int cy, double, int, int l) { Pix_Draw_Bolt_End_View_Outline(cx, cy, 8, 16, 20, 1, l); }},
  };
  const double angles[3] = {0.0, kPi / 6, kPi / 2};
  const int fill_colour = g_screen_style.blue_soft, line_colour = g_screen_style.text_colour;
  const int kinds[3][2] = {{fill_colour, line_colour}, {-1, line_colour}, {fill_colour, -1}};
  Px_Filled_Rect(0, 0, 1179, 759, g_screen_style.sketch_fill);
  const int n = int(sizeof rows / sizeof rows[0]);
  // Two blocks of rows side by side, the cells 52 px apart.
  for (int i = 0; i < n; ++i) {
    int block = i < (n + 1) / 2 ? 0 : 1, row = block == 0 ? i : i - (n + 1) / 2;
    int y = 50 + 64 * row, x0 = 100 + block * 590;
    Px_Label(x0 - 90, y + 4, rows[i].name, 0, line_colour, 0);
    for (int k = 0; k < 3; ++k)
      for (int a = 0; a < 3; ++a) rows[i].draw(x0 + 30 + (k * 3 + a) * 52, y, angles[a], kinds[k][0], kinds[k][1]);
  }
  EXPECT_EQ(Platform_Write_Png(Picture("jc-kit-shapes.png").c_str()), 0);
  // Circle row: filled and outlined, outline only, fill only.
  int y = 50 + 64 * 7;
  EXPECT_EQ(Px(130, y), Rgb_Of(fill_colour));
  EXPECT_EQ(Px(130, y + 24), Rgb(0, 0, 0));
  EXPECT_EQ(Px(130 + 3 * 52, y), Rgb(236, 233, 216));
  EXPECT_EQ(Px(130 + 3 * 52, y + 24), Rgb(0, 0, 0));
  EXPECT_EQ(Px(130 + 6 * 52, y), Rgb_Of(fill_colour));
  EXPECT_EQ(Px(130 + 6 * 52, y + 24), Rgb_Of(fill_colour));
}

}  // namespace
