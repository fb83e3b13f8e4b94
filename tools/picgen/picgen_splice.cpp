// picgen, the splice-plate pictures beside the bolt groups of the connection
// page: plain line drawings on white (the key colour) that name the
// distances the page asks for: a flange plate seen from above, the inner
// plates in the section through the flange, and the web plates seen from
// the side. Drawn with the platform's pixel calls into its headless
// framebuffer and copied out.

#include "picgen_splice.h"

#include <cstdlib>
#include <string>

#include "picgen_loads.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"

namespace {

void Colour(int r, int g, int b) { pxFgc(QVX_EXACT_COLOUR | r << 16 | g << 8 | b); }

void Label(int x, int y, const char* text) {
  Colour(0, 0, 160);
  Set_RFont(RFONT_SMALL);
  pxText(x, y, text);
}

void Frame(int x0, int y0, int x1, int y1) {
  pxLine(x0, y0, x1, y0);
  pxLine(x0, y1, x1, y1);
  pxLine(x0, y0, x0, y1);
  pxLine(x1, y0, x1, y1);
}

void Filled(int x0, int y0, int x1, int y1, int grey) {
  Colour(grey, grey, grey);
  pxRect(x0, y0, x1, y1);
  Colour(70, 70, 70);
  Frame(x0, y0, x1, y1);
}

// A chain piece along x at height y from x0 to x1 with end ticks; the name
// above it (or below with below set).
void Along(int x0, int x1, int y, const char* name, bool below = false) {
  Colour(0, 0, 160);
  pxLine(x0, y, x1, y);
  pxLine(x0, y - 3, x0, y + 3);
  pxLine(x1, y - 3, x1, y + 3);
  Label((x0 + x1) / 2 - 5, below ? y + 10 : y - 3, name);
}

// A chain piece along y at x from y0 to y1; the name to its left.
void Across(int y0, int y1, int x, const char* name, bool right = false) {
  Colour(0, 0, 160);
  pxLine(x, y0, x, y1);
  pxLine(x - 3, y0, x + 3, y0);
  pxLine(x - 3, y1, x + 3, y1);
  Label(right ? x + 4 : x - 14, (y0 + y1) / 2 + 4, name);
}

void Bolt(int x, int y) {
  Colour(0, 0, 0);
  pxCrcl(x, y, 3);
  pxLine(x - 5, y, x + 5, y);
  pxLine(x, y - 5, x, y + 5);
}

void White(int w, int h) {
  Colour(255, 255, 255);
  pxRect(0, 0, w - 1, h - 1);
}

// The beam ends at the gap: two vertical lines.
void Gap(int x, int y0, int y1) {
  Colour(70, 70, 70);
  pxLine(x - 3, y0, x - 3, y1);
  pxLine(x + 3, y0, x + 3, y1);
}

// lasche1.bmp, 160 x 114: the top flange from above, the outer plate over
// the gap, two rows in each beam, two bolt lines each side of the web.
void Flange_Plate() {
  White(160, 114);
  Filled(20, 26, 156, 88, 225);  // the flanges of both beams
  Colour(255, 255, 255);
  pxRect(77, 26, 83, 88);
  Gap(80, 26, 88);
  Colour(70, 70, 70);
  Frame(24, 30, 140, 84);        // the outer plate
  const int rows[] = {40, 56, 104, 120}, lines[] = {38, 50, 64, 76};
  for (int x : rows)
    for (int y : lines) Bolt(x, y);
  Along(24, 40, 20, "e1");
  Along(40, 56, 20, "p1");
  Along(56, 104, 20, "w");
  Along(56, 77, 98, "e11", true);
  Across(30, 38, 16, "e2");
  Across(38, 50, 16, "p2");
  Across(50, 64, 16, "w");
  Across(76, 84, 142, "e22", true);
}

// lasche2.bmp, 160 x 83: the section through the flange, the outer plate
// above it and the two inner plates beside the web below it.
void Inner_Plates() {
  White(160, 83);
  Filled(8, 24, 152, 31, 200);   // outer plate
  Filled(8, 32, 152, 40, 230);   // flange
  Filled(76, 41, 84, 80, 230);   // web
  Filled(12, 41, 70, 47, 200);   // inner plates
  Filled(90, 41, 148, 47, 200);
  Colour(0, 0, 0);
  for (int x : {26, 50, 110, 134}) pxLine(x, 18, x, 52);
  Along(12, 26, 62, "e2", true);
  Along(26, 50, 62, "p2", true);
  Along(50, 70, 62, "e22", true);
  Along(50, 110, 12, "w");
}

// lasche3.bmp, 167 x 109: the webs from the side with the pair of web
// plates over the gap, three rows in each beam, three bolt lines.
void Web_Plates() {
  White(167, 109);
  Filled(24, 17, 163, 23, 210);  // top flanges
  Filled(24, 96, 163, 102, 210); // bottom flanges
  Colour(235, 235, 235);
  pxRect(24, 24, 163, 95);
  Colour(255, 255, 255);
  pxRect(80, 17, 86, 102);
  Gap(83, 17, 102);
  Colour(70, 70, 70);
  Frame(30, 32, 136, 80);        // the web plates
  const int rows[] = {42, 56, 70, 96, 110, 124}, lines[] = {42, 56, 70};
  for (int x : rows)
    for (int y : lines) Bolt(x, y);
  Along(30, 42, 11, "e1");
  Along(42, 56, 11, "p1");
  Along(70, 96, 11, "w");
  Along(70, 80, 91, "e11");
  Across(32, 42, 18, "e2");
  Across(42, 56, 18, "p2");
  Across(70, 80, 144, "e22", true);
}

struct Picture {
  const char* name;
  int w, h;
  void (*draw)();
};

}  // namespace

bool Write_Splice_Pictures(const std::string& dir) {
  setenv("JOINTCALC_SCREEN", "400x300", 1);
  Platform_Log_Mute(1);
  Init_Grafik_Mode();
  const Picture pictures[] = {{"lasche1.bmp", 160, 114, Flange_Plate},
                              {"lasche2.bmp", 160, 83, Inner_Plates},
                              {"lasche3.bmp", 167, 109, Web_Plates}};
  bool ok = true;
  for (const Picture& p : pictures) {
    p.draw();
    int fw, fh;
    const uint32_t* px = Platform_Framebuffer(&fw, &fh);
    ok = ok && Picgen_Write_Pixels(p.w, p.h, px, fw, dir + "/" + p.name);
  }
  Exit_Grafik_Mode();
  return ok;
}
