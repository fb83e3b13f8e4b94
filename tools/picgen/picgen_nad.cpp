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

#include "nad/nadec0.h"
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
    if (id == 17)
      Colour(150, 150, 150);
    else if (id == 18)
      Colour(230, 180, 30);
    else if (id == 19)
      Colour(40, 70, 170);
    else
      Colour(200, 210, 220);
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

// One label beside a row of fields: y is the fields' line on the sheet.
struct Label {
  const char* text;
  int y;
  bool psi;  // combination factors (psi0 psi1 psi2) instead of gamma sup/inf
};

struct Page {
  const char* name;
  int w, h;
  int sheet_top;  // where the sheet draws the page
  const char* title;
  bool psi;  // the page's rows are combination factors
  std::vector<Label> rows;
  std::vector<Label> groups;  // a title over the heads of the group of rows from y
};

// Rows first ... last of a text table from sheet line y, 22 px apart.
void Rows(std::vector<Label>& out, const char* const* texts, int first, int last, int y, bool psi) {
  for (int r = first; r <= last; ++r, y += 22) out.push_back({texts[r], y, psi});
}

void Draw_Page(const Page& p) {
  Clear(p.w, p.h, 255, 255, 255);
  Frame(2, 2, p.w - 3, p.h - 3);
  Text(10, 22, p.title, 0x11000);
  for (const Label& g : p.groups) Text(12, g.y - p.sheet_top - 40, g.text, 0x11000);
  int prev = -100;
  for (const Label& l : p.rows) {
    int y = l.y - p.sheet_top;
    if (y - prev > 30) {
      // Column heads over a new group of rows.
      if (l.psi) {
        Text(236, y - 22,
             "\xB8"
             "0",
             4098);
        Text(286, y - 22,
             "\xB8"
             "1",
             4098);
        Text(336, y - 22,
             "\xB8"
             "2",
             4098);
      } else {
        Text(266, y - 22,
             "\xC0"
             ",sup",
             4098);
        Text(325, y - 22,
             "\xC0"
             ",inf",
             4098);
      }
      Colour(180, 180, 180);
      pxLine(8, y - 17, p.w - 10, y - 17);
    }
    Text(12, y, l.text, 4098);
    prev = y;
  }
}

bool Pages(const std::string& dir) {
  std::vector<Page> pages;
  {
    Page b{"NAD-Kbws.bmp", 519, 1500, 30, "Teilsicherheitsbeiwerte und Kombinationsbeiwerte (Hochbau)", false, {}, {}};
    Rows(b.rows, g_nad_ec0_building_actions, 0, 4, 124, b.psi);
    Rows(b.rows, g_nad_ec0_building_actions, 0, 5, 369, b.psi);
    Rows(b.rows, g_nad_ec0_building_actions, 0, 4, 613, b.psi);
    Rows(b.rows, g_nad_ec0_building_actions, 6, 6, 745, b.psi);
    Rows(b.rows, g_nad_ec0_building_actions, 0, 4, 861, b.psi);
    // The combination factors, with an empty row after rows 2 and 5.
    Rows(b.rows, g_nad_ec0_building_psi_actions, 0, 2, 1113, true);
    Rows(b.rows, g_nad_ec0_building_psi_actions, 3, 5, 1201, true);
    Rows(b.rows, g_nad_ec0_building_psi_actions, 6, 11, 1289, true);
    b.groups = {{"ständige und vorübergehende Bemessungssituation", 124, false},
                {"außergewöhnliche Bemessungssituation", 369, false},
                {"Erdbebenbemessungssituation", 613, false},
                {"Gebrauchstauglichkeits- und Ermüdungsnachweise", 861, false},
                {"Kombinationsbeiwerte", 1113, false}};
    pages.push_back(b);
  }
  const char* const* bridge = g_nad_ec0_bridge_actions;
  struct Situation {
    const char* name;
    const char* title;
    int top, first, row12;
  };
  const Situation situations[4] = {
      {"NAD_bridge_str_b.bmp", "Brücken: ständige und vorübergehende Situation", 59, 153, 417},
      {"NAD_bridge_ausser.bmp", "Brücken: außergewöhnliche Situation", 445, 539, 803},
      {"NAD_bridge_erdbeben.bmp", "Brücken: Erdbebensituation", 853, 947, 1211},
      {"NAD_bridge_gebrauch.bmp", "Brücken: Gebrauchstauglichkeit", 1261, 1355, 1619}};
  const int heights[4] = {375, 400, 400, 375};
  for (int s = 0; s < 4; ++s) {
    Page p{situations[s].name, 381, heights[s], situations[s].top, situations[s].title, false, {}, {}};
    Rows(p.rows, bridge, 0, 10, situations[s].first, p.psi);
    Rows(p.rows, bridge, 12, 12, situations[s].row12, p.psi);
    if (s == 1) Rows(p.rows, bridge, 13, 13, 825, p.psi);
    if (s == 2) Rows(p.rows, bridge, 14, 14, 1233, p.psi);
    pages.push_back(p);
  }
  {
    Page p{"NAD_bridge_str_psi.bmp", 381, 400, 1647, "Kombinationsbeiwerte Straßenbrücken", true, {}, {}};
    Rows(p.rows, g_nad_ec0_road_bridge_actions, 0, 13, 1722, p.psi);
    pages.push_back(p);
  }
  {
    Page p{"NAD_bridge_fuss_psi.bmp", 381, 241, 2035, "Kombinationsbeiwerte Fußgängerbrücken", true, {}, {}};
    Rows(p.rows, g_nad_ec0_footbridge_actions, 0, 6, 2110, p.psi);
    pages.push_back(p);
  }
  {
    Page p{"NAD_bridge_bahn_psi.bmp", 381, 864, 2269, "Kombinationsbeiwerte Eisenbahnbrücken", true, {}, {}};
    Rows(p.rows, g_nad_ec0_rail_bridge_actions, 0, 1, 2344, p.psi);
    Rows(p.rows, g_nad_ec0_rail_bridge_actions, 2, 7, 2388, p.psi);
    Rows(p.rows, g_nad_ec0_rail_bridge_actions, 8, 8, 2520, p.psi);
    Rows(p.rows, g_nad_ec0_rail_bridge_actions, 9, 30, 2560, p.psi);
    static const char* const kTracks[3] = {"a: 1 Gleis belastet", "a: 2 Gleise belastet", "a: 3 und mehr Gleise"};
    Rows(p.rows, kTracks, 0, 2, 3074, p.psi);
    pages.push_back(p);
  }
  for (const Page& p : pages) {
    Draw_Page(p);
    if (!Out(dir, p.name, p.w, p.h)) return false;
  }
  return true;
}

// The EN 1995 strip: nine cells whose labels stand where the sheet puts
// its fields (offsets from the cell's top).
bool Ec5_Strip(const std::string& dir) {
  struct L {
    int x, dy;
    const char* text;
  };
  struct C {
    int w, h, y;
    const char* title;
    std::vector<L> labels;
  };
  const C cells[9] = {
      {368,
       130,
       0,
       "Materialsicherheitsbeiwerte \xC0"
       "M",
       {{12, 62, "ständig/vorübergehend: Vollholz"},
        {12, 84, "ständig/vorübergehend: BSH"},
        {12, 106, "außergewöhnlich: alle Arten"}}},
      {368, 95, 142, "Brandschutz", {{12, 52, "alle Arten"}}},
      {368, 60, 244, "k mod", {{12, 30, "KLED"}, {98, 30, "NKL 1"}, {152, 30, "NKL 2"}, {206, 30, "NKL 3"}}},
      {368, 105, 310, "Tab. NA.1 Index (b)", {{60, 60, "Index (b) anwenden"}}},
      {368, 123, 418, "k def", {{96, 58, "NKL 1"}, {150, 58, "NKL 2"}, {204, 58, "NKL 3"}, {12, 80, "k def"}}},
      {376,
       157,
       540,
       "Grenzwerte l/n",
       {{106, 58, "normal"}, {170, 58, "Kragarm"}, {12, 80, "w inst"}, {12, 101, "w fin"}, {12, 122, "w net,fin"}}},
      {376,
       129,
       700,
       "Rissfaktor k cr",
       {{12, 40, "EC 5: Voll-/BSH"}, {12, 60, "EC 5: andere"}, {12, 90, "NA-DE: 2.0/fv,k; 0.67; 2.5/fv,k; 1.0"}}},
      {376, 112, 832, "Torsion", {{12, 60, "k shape = 1 + ... h/b"}, {12, 82, "höchstens"}}},
      {376,
       109,
       940,
       "Netto-Enddurchbiegung",
       {{12, 60, "charakteristische Kombination"}, {12, 85, "quasi-ständige Komb. (NA.A1)"}}}};
  Clear(376, 1049, 255, 251, 240);
  for (const C& c : cells) {
    Colour(255, 255, 255);
    pxRect(0, c.y, c.w - 1, c.y + c.h - 1);
    Frame(0, c.y, c.w - 1, c.y + c.h - 1);
    Text(8, c.y + 16, c.title, 0x11000);
    for (const L& l : c.labels) Text(l.x, c.y + l.dy, l.text, 4098);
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
