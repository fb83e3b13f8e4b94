// picgen, the annex sheets' pictures, drawn with the platform's own pixel
// calls and fonts into its headless framebuffer and copied out: plain colour
// fields for the flags of the local set (17), "Deutschland" (18) and the
// recommended values (19); the buttons of the annex folder; the EN 1990
// pages with their labels; the EN 1995 strip of nine cells; the EN 1992
// function pictures.

#include "picgen_nad.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "picgen_loads.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"

namespace {

void Colour(int r, int g, int b) { pxFgc(QVX_EXACT_COLOUR | r << 16 | g << 8 | b); }

void Clear(int w, int h, int r, int g, int b) {
  Colour(r, g, b);
  pxRect(0, 0, w - 1, h - 1);
}

void Text(int x, int y, const char* s, int font = RFONT_NORMAL) {
  Set_RFont(font);
  Colour(0, 0, 0);
  pxText(x, y, s);
}

void Frame(int x0, int y0, int x1, int y1) {
  Colour(90, 90, 90);
  pxLine(x0, y0, x1, y0);
  pxLine(x1, y0, x1, y1);
  pxLine(x1, y1, x0, y1);
  pxLine(x0, y1, x0, y0);
}

bool Out(const std::string& dir, const char* name, int w, int h) {
  int fw = 0, fh = 0;
  const uint32_t* px = Platform_Framebuffer(&fw, &fh);
  return Picgen_Write_Pixels(w, h, px, fw, dir + "/NAD/" + name);
}

bool Flags(const std::string& dir) {
  Clear(25, 380, 255, 251, 240);
  for (int id = 0; id < 20; ++id) {
    if (id == 17) Colour(150, 150, 150);
    else if (id == 18) Colour(230, 180, 30);
    else if (id == 19) Colour(40, 70, 170);
    else Colour(200, 210, 220);
    pxRect(0, 19 * id, 24, 19 * id + 17);
  }
  return Out(dir, "EuroFlags.bmp", 25, 380);
}

// A raised cell with its words, the key colour around it: the inactive
// face at x 0, the active one at x w.
void Cell(int x0, int y0, int w, int h, const char* words, bool active) {
  if (active)
    Colour(222, 226, 232);
  else
    Colour(200, 200, 200);
  pxRect(x0 + 1, y0 + 1, x0 + w - 2, y0 + h - 2);
  Frame(x0 + 1, y0 + 1, x0 + w - 2, y0 + h - 2);
  int y = y0 + 11;
  std::string all = words;
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    Text(x0 + 4, y, all.substr(start, end - start).c_str(), 4098);
    y += 11;
    start = end + 1;
  }
}

bool Buttons(const std::string& dir) {
  Clear(160, 640, 255, 251, 240);
  for (int a = 0; a < 2; ++a) {
    Cell(80 * a, 435, 80, 23, "abbrechen", a == 1);
    Cell(80 * a, 458, 80, 23, "ok", a == 1);
    Cell(40 * a, 587, 40, 15, "NAD", a == 1);
    Cell(40 * a, 598, 40, 41, "NAD\nwählen", a == 1);
  }
  return Out(dir, "Buttons.bmp", 160, 640);
}

struct Page {
  const char* name;
  int w, h;
  std::vector<const char*> labels;
};

bool Pages(const std::string& dir) {
  const Page pages[] = {
      {"NAD-Kbws.bmp", 519, 1500, {"Teilsicherheitsbeiwerte: ständig/vorübergehend", "außergewöhnlich", "Erdbeben",
                                   "Gebrauchstauglichkeit", "Kombinationsbeiwerte psi0 psi1 psi2 psi2,E"}},
      {"NAD_bridge_str_b.bmp", 381, 375, {"Brücken: ständig/vorübergehend", "gamma,sup  gamma,inf"}},
      {"NAD_bridge_ausser.bmp", 381, 400, {"Brücken: außergewöhnlich"}},
      {"NAD_bridge_erdbeben.bmp", 381, 400, {"Brücken: Erdbeben"}},
      {"NAD_bridge_gebrauch.bmp", 381, 375, {"Brücken: Gebrauchstauglichkeit"}},
      {"NAD_bridge_str_psi.bmp", 381, 400, {"Straßenbrücken: psi0 psi1 psi2"}},
      {"NAD_bridge_fuss_psi.bmp", 381, 241, {"Fußgängerbrücken: psi0 psi1 psi2"}},
      {"NAD_bridge_bahn_psi.bmp", 381, 864, {"Eisenbahnbrücken: psi0 psi1 psi2", "Gleise: a"}},
  };
  for (const Page& p : pages) {
    Clear(p.w, p.h, 255, 255, 255);
    Frame(2, 2, p.w - 3, p.h - 3);
    int step = (p.h - 40) / int(p.labels.size());
    for (size_t i = 0; i < p.labels.size(); ++i) {
      int y = 30 + step * int(i);
      Text(12, y + 12, p.labels[i], 0x11000);
      Colour(180, 180, 180);
      pxLine(8, y + 18, p.w - 10, y + 18);
    }
    if (!Out(dir, p.name, p.w, p.h)) return false;
  }
  return true;
}

bool Ec5_Strip(const std::string& dir) {
  struct C {
    int w, h, y;
    const char* label;
  };
  const C cells[9] = {{368, 130, 0, "ständig / vorübergehend, außergewöhnlich"}, {368, 95, 142, "Brandschutz"},
                      {368, 60, 244, "k_mod: Nutzungsklasse 1 2 3"},              {368, 105, 310, "Tab. NA.1 Index (b)"},
                      {368, 123, 418, "k_def: Nutzungsklasse 1 2 3"},             {376, 157, 540, "w_inst, w_fin, w_net,fin"},
                      {376, 129, 700, "k_cr"},                                     {376, 112, 832, "k_shape"},
                      {376, 109, 940, "w_net,fin"}};
  Clear(376, 1049, 255, 251, 240);
  for (const C& c : cells) {
    Colour(255, 255, 255);
    pxRect(0, c.y, c.w - 1, c.y + c.h - 1);
    Frame(0, c.y, c.w - 1, c.y + c.h - 1);
    Text(8, c.y + 16, c.label, 0x11000);
  }
  return Out(dir, "EC5BrenkNads.bmp", 376, 1049);
}

bool Functions(const std::string& dir) {
  const char* names[] = {"1", "2a", "2b", "2c", "2d", "3a", "3b", "4", "5", "6", "7a", "7b", "8"};
  for (const char* n : names) {
    Clear(81, 37, 255, 255, 255);
    Frame(0, 0, 80, 36);
    Colour(40, 70, 170);
    pxLine(6, 30, 40, 10);
    pxLine(40, 10, 74, 10);
    std::string label = std::string("f ") + n;
    Text(50, 28, label.c_str(), 4098);
    std::string file = std::string("NAD_Func") + n + ".bmp";
    if (!Out(dir, file.c_str(), 81, 37)) return false;
  }
  return true;
}

}  // namespace

bool Write_Nad_Pictures(const std::string& dir) {
  std::filesystem::create_directories(dir + "/NAD");
  setenv("JOINTCALC_SCREEN", "1200x1600", 1);
  Platform_Log_Mute(1);
  Init_Grafik_Mode();
  bool ok = Flags(dir) && Buttons(dir) && Pages(dir) && Ec5_Strip(dir) && Functions(dir);
  Exit_Grafik_Mode();
  return ok;
}
