// picgen, the welded element's load picture "schweisslast.bmp" (290 x 150 on
// white, the key colour): plate 2 welded on plate 1, on the left in section
// across the weld, on the right seen along the weld, with the design forces
// of plate 2 in the directions the sheet's fields count positive. A one-sided
// weld on the left face takes N/2 + M_par/t2, so a positive M_par pulls the
// left weld like a positive N; the shear forces and M_perp enter the check by
// their magnitude and are drawn in one direction only.

#include <cmath>
#include <cstdint>
#include <string>

#include "picgen_loads.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"

namespace {

void Colour(int r, int g, int b) { pxFgc(QVX_EXACT_COLOUR | r << 16 | g << 8 | b); }

void Label(int x, int y, const char* symbol, const char* index) {
  Colour(0, 0, 0);
  Set_RFont(RFONT_NORMAL);
  pxText(x, y, symbol);
  Set_RFont(RFONT_SMALL);
  pxText(x + 8, y + 3, index);
}

void Arrow(int x0, int y0, int x1, int y1) {
  Colour(200, 0, 0);
  pxTkLn(x0, y0, x1, y1, 2);
  const double dx = x1 - x0, dy = y1 - y0, l = std::hypot(dx, dy), ux = dx / l, uy = dy / l;
  pxTri(x1, y1, int(std::lround(x1 - 8 * ux - 4 * uy)), int(std::lround(y1 - 8 * uy + 4 * ux)),
        int(std::lround(x1 - 8 * ux + 4 * uy)), int(std::lround(y1 - 8 * uy - 4 * ux)));
}

// Three quarters of a circle, clockwise on the screen or not, with its head.
void Moment(double cx, double cy, double r, bool clockwise) {
  Colour(0, 0, 220);
  const double a0 = clockwise ? 0.75 * M_PI : 0.25 * M_PI, sweep = 1.5 * M_PI * (clockwise ? 1 : -1);
  double px = cx + r * std::cos(a0), py = cy + r * std::sin(a0);
  for (int i = 1; i <= 36; ++i) {
    const double a = a0 + sweep * i / 36, x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    pxTkLn(int(std::lround(px)), int(std::lround(py)), int(std::lround(x)), int(std::lround(y)), 2);
    px = x, py = y;
  }
  const double a1 = a0 + sweep, s = clockwise ? 1 : -1;
  const double tx = -std::sin(a1) * s, ty = std::cos(a1) * s, nx = std::cos(a1), ny = std::sin(a1);
  pxTri(int(std::lround(px + 4 * tx)), int(std::lround(py + 4 * ty)), int(std::lround(px - 6 * tx + 4 * nx)),
        int(std::lround(py - 6 * ty + 4 * ny)), int(std::lround(px - 6 * tx - 4 * nx)),
        int(std::lround(py - 6 * ty - 4 * ny)));
}

void Plate(int x0, int y0, int x1, int y1, int r, int g, int b) {
  Colour(r, g, b);
  pxRect(x0, y0, x1, y1);
  Colour(0, 0, 0);
  pxLine(x0, y0, x1, y0);
  pxLine(x1, y0, x1, y1);
  pxLine(x1, y1, x0, y1);
  pxLine(x0, y1, x0, y0);
}

void Fillet(int x, int y, int size, int dir) {
  Colour(196, 217, 196);
  pxTri(x, y, x + dir * size, y, x, y - size);
  Colour(0, 0, 0);
  pxLine(x + dir * size, y, x, y - size);
}

void Draw() {
  Colour(255, 255, 255);
  pxRect(0, 0, 289, 149);
  // Section across the weld.
  Plate(12, 112, 132, 124, 196, 196, 255);
  Plate(66, 44, 78, 112, 213, 213, 255);
  Fillet(66, 111, 8, -1);
  Fillet(78, 111, 8, 1);
  Arrow(72, 40, 72, 12);
  Label(78, 20, "N", "Ed");
  Arrow(84, 70, 112, 70);
  Label(102, 58, "V", "ç,Ed");
  Moment(72, 80, 17, true);
  Label(12, 84, "M", "å,Ed");
  Colour(0, 0, 0);
  Set_RFont(RFONT_SMALL);
  pxText(14, 140, "Blech 1");
  pxText(26, 50, "Blech 2");
  // Along the weld: plate 2 seen on its face.
  Plate(158, 112, 284, 124, 196, 196, 255);
  Plate(170, 44, 272, 112, 213, 213, 255);
  Colour(196, 217, 196);
  pxRect(170, 106, 272, 111);
  Colour(0, 0, 0);
  pxLine(170, 106, 272, 106);
  Arrow(230, 96, 266, 96);
  Label(234, 80, "V", "å,Ed");
  Moment(205, 72, 15, false);
  Label(224, 52, "M", "ç,Ed");
  Colour(0, 0, 0);
  Set_RFont(RFONT_SMALL);
  pxText(176, 140, "Naht l");
  pxText(206, 143, "w");
}

}  // namespace

bool Write_Weld_Load_Picture(const std::string& dir) {
  setenv("JOINTCALC_SCREEN", "400x300", 1);
  Platform_Log_Mute(1);
  Init_Grafik_Mode();
  Draw();
  int fw = 0, fh = 0;
  const uint32_t* px = Platform_Framebuffer(&fw, &fh);
  const bool ok = Picgen_Write_Pixels(290, 150, px, fw, dir + "/schweisslast.bmp");
  Exit_Grafik_Mode();
  return ok;
}
