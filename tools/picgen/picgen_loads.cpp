// picgen, the load tables' pictures: the column headers (N, M, V of each
// triple in the order the rows show them) and the system pictures with the
// positive directions of each representation, drawn with the platform's own
// pixel calls and fonts into its headless framebuffer and copied out.
//
// Signs: the node-load table and representation 4 use the signs of statics
// (N > 0 tension, M > 0 tension at the bottom fibre, beams' bottom, columns'
// right side); the connection-load table of representation 0 and the
// plane-load table those of EN 1993-1-8 (N > 0 compression, M > 0 tension at
// the top). V > 0 acts towards the member's bottom fibre at a positive cut
// face (the end the member's axis runs into) in all of them.

#include "picgen_loads.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"

namespace {

void Colour(int r, int g, int b) { pxFgc(QVX_EXACT_COLOUR | r << 16 | g << 8 | b); }

void Text(int x, int y, const std::string& s, int font = RFONT_NORMAL) {
  Set_RFont(font);
  pxText(x, y, s.c_str());
}

int Text_Width(const std::string& s, int font = RFONT_NORMAL) {
  Set_RFont(font);
  int x0, y0, x1, y1;
  pxQTxX(s.c_str(), -1, &x0, &y0, &x1, &y1);
  return x1 - x0;
}

// ---------------------------------------------------------------------------
// Headers.

constexpr int kFieldX = 5 + 47;  // the first field relative to the header's left edge
constexpr int kFieldStep = 82;
constexpr int kFieldWidth = 64;

struct Group {
  int triple;  // 1..4, 0 the name
  bool m_v_only;
};

struct HeaderKind {
  const char* suffix;
  int width;
  std::vector<Group> line1, line2;
};

const HeaderKind kHeaders[] = {
    {"0", 1130, {{1, false}, {3, false}, {4, false}, {0, false}}, {}},
    {"1", 1130, {{2, false}, {3, false}, {4, false}, {0, false}}, {}},
    {"2", 875, {{1, false}, {3, false}, {0, false}}, {{2, false}, {4, false}}},
    {"3", 875, {{1, false}, {3, false}, {0, false}}, {{2, false}}},
    {"4", 875, {{1, false}, {2, false}, {0, false}}, {}},
    {"_stoss", 630, {{1, false}, {0, false}}, {}},
    {"_ecke2", 785, {{1, false}, {2, true}, {0, false}}, {}},
    {"_diag", 785, {{1, false}, {0, false}}, {}},
};

std::string Group_Label(const std::string& suffix, int triple) {
  bool corner = suffix == "_ecke2" || suffix == "_diag";
  switch (triple) {
    case 1: return suffix == "_stoss" ? "Träger am Stoß" : corner ? "Riegel" : "Träger rechts";
    case 2: return corner ? "Kragarm" : "Träger links";
    case 3: return "Stütze unten";
    default: return "Stütze oben";
  }
}

// One line of heads: the group over its fields, below it N, M, V with units.
void Header_Line(const std::string& suffix, const std::vector<Group>& groups, int group_y, int head_y) {
  int column = 0;
  for (const Group& g : groups) {
    int x = kFieldX + kFieldStep * column;
    if (g.triple == 0) {
      Colour(0, 0, 0);
      Text(x, head_y, "Bezeichnung");
      continue;
    }
    int fields = g.m_v_only ? 2 : 3;
    int x1 = x + kFieldStep * (fields - 1) + kFieldWidth;
    std::string label = Group_Label(suffix, g.triple) + " (" + std::to_string(g.triple) + ")";
    Colour(0, 0, 120);
    Text((x + x1 - Text_Width(label)) / 2, group_y, label);
    Colour(150, 160, 180);
    pxLine(x, group_y + 4, x1, group_y + 4);
    const char* heads[3] = {"N [kN]", "M [kNm]", "V [kN]"};
    for (int k = g.m_v_only ? 1 : 0; k < 3; ++k, ++column) {
      int fx = kFieldX + kFieldStep * column;
      Colour(0, 0, 0);
      Text(fx + (kFieldWidth - Text_Width(heads[k])) / 2, head_y, heads[k]);
    }
  }
}

void Draw_Header(const HeaderKind& h, int height) {
  Colour(255, 255, 255);
  pxRect(0, 0, h.width, height - 1);
  Colour(232, 236, 244);
  pxRect(2, 2, h.width - 2, height - 3);
  Colour(150, 160, 180);
  pxLine(2, height - 3, h.width - 2, height - 3);
  if (h.line2.empty()) {
    Header_Line(h.suffix, h.line1, 24, 50);
    return;
  }
  Header_Line(h.suffix, h.line1, 18, 38);
  Colour(200, 206, 220);
  pxLine(8, 44, h.width - 8, 44);
  Header_Line(h.suffix, h.line2, 62, 78);
}

// ---------------------------------------------------------------------------
// System pictures.

struct Sign {
  bool statics;
  bool at_node;   // forces at the intersection of the system axes
  bool normal;    // at the connection face, perpendicular to the connection plane
};

struct End {
  int triple;
  double cx, cy;  // the cut
  double ux, uy;  // from the cut into the member
  bool positive;  // the member's axis runs into the cut
  bool m_v_only;
  bool at_cut = false;  // drawn at the cut itself (a splice), else on the member near it
};

void Arrow(double x0, double y0, double x1, double y1, int r, int g, int b, const std::string& label) {
  Colour(r, g, b);
  pxTkLn(int(std::lround(x0)), int(std::lround(y0)), int(std::lround(x1)), int(std::lround(y1)), 2);
  double dx = x1 - x0, dy = y1 - y0, l = std::hypot(dx, dy);
  dx /= l, dy /= l;
  pxTri(int(std::lround(x1)), int(std::lround(y1)), int(std::lround(x1 - 9 * dx - 4 * dy)),
        int(std::lround(y1 - 9 * dy + 4 * dx)), int(std::lround(x1 - 9 * dx + 4 * dy)),
        int(std::lround(y1 - 9 * dy - 4 * dx)));
  if (!label.empty()) Text(int(std::lround(x1 + 4 - 2 * dy)), int(std::lround(y1 + 12 + 2 * dx)), label, RFONT_SMALL);
}

// A moment of radius r: three quarters of a circle, clockwise on the screen or not.
void Moment(double cx, double cy, double r, bool clockwise, const std::string& label) {
  Colour(0, 0, 220);
  double a0 = clockwise ? 0.75 * M_PI : 0.25 * M_PI, sweep = 1.5 * M_PI * (clockwise ? 1 : -1);
  // Screen angles: y downwards, so a growing angle turns clockwise.
  double px = cx + r * std::cos(a0), py = cy + r * std::sin(a0);
  for (int i = 1; i <= 36; ++i) {
    double a = a0 + sweep * i / 36;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    pxTkLn(int(std::lround(px)), int(std::lround(py)), int(std::lround(x)), int(std::lround(y)), 2);
    px = x, py = y;
  }
  double a1 = a0 + sweep, s = clockwise ? 1 : -1;
  double tx = -std::sin(a1) * s, ty = std::cos(a1) * s;  // direction of travel
  double nx = std::cos(a1), ny = std::sin(a1);
  pxTri(int(std::lround(px + 4 * tx)), int(std::lround(py + 4 * ty)), int(std::lround(px - 6 * tx + 4 * nx)),
        int(std::lround(py - 6 * ty + 4 * ny)), int(std::lround(px - 6 * tx - 4 * nx)),
        int(std::lround(py - 6 * ty - 4 * ny)));
  if (!label.empty()) Text(int(cx - 6), int(cy - r - 4), label, RFONT_SMALL);
}

// The forces at one cut in the representation's signs, drawn as the pairs
// that act on both faces of a cut through the member near the joint.
void Forces(const End& e, const Sign& s) {
  std::string k = std::to_string(e.triple);
  // The bottom fibre: below a beam, right of a column.
  bool beam = std::fabs(e.ux) > 0.5;
  double zx = -e.uy, zy = e.ux;
  if ((beam && zy < 0) || (!beam && zx < 0)) zx = -zx, zy = -zy;
  // The member's axis: beams left to right, columns upwards.
  double ax = e.positive ? -e.ux : e.ux, ay = e.positive ? -e.uy : e.uy;
  double d = e.at_cut ? 0 : 80;
  double mx = e.cx + e.ux * d, my = e.cy + e.uy * d;
  Colour(0, 0, 0);
  pxSLn(PX_LINE_DASHED);
  pxLine(int(std::lround(mx - zx * 22)), int(std::lround(my - zy * 22)), int(std::lround(mx + zx * 22)),
         int(std::lround(my + zy * 22)));
  pxSLn(PX_LINE_SOLID);
  // N: tension pulls both faces apart, compression presses them together.
  if (!e.m_v_only)
    for (int side : {-1, 1}) {
      double x0 = mx + side * e.ux * 4, y0 = my + side * e.uy * 4;
      double x1 = mx + side * e.ux * 30, y1 = my + side * e.uy * 30;
      std::string label = side > 0 ? "N" + k : "";
      if (s.statics)
        Arrow(x0, y0, x1, y1, 200, 0, 0, label);
      else
        Arrow(x1, y1, x0, y0, 200, 0, 0, label);
    }
  // V towards the bottom fibre on the positive face (the axis leaves it),
  // the other way on the negative face.
  for (int side : {1, -1}) {
    double px = mx - side * ax * 8, py = my - side * ay * 8;
    double dx = side * zx, dy = side * zy;
    Arrow(px - dx * 14, py - dy * 14, px + dx * 14, py + dy * 14, 0, 140, 0, side > 0 ? "V" + k : "");
  }
  // M: statics' positive moment (bottom fibre in tension) turns the positive
  // face anticlockwise on the screen and the negative face clockwise; the
  // signs of EN 1993-1-8 (top in tension) turn both round. A column's frame
  // is a beam's turned anticlockwise, which keeps the sense.
  for (int side : {1, -1}) {
    bool anticlockwise = (side > 0) == s.statics;
    Moment(mx - side * ax * 46, my - side * ay * 46, 9, !anticlockwise, side > 0 ? "M" + k : "");
  }
}

struct Scene {
  int w, h;
  bool column_above, column_below, beam_right, beam_left, splice, diagonal;
  bool cantilever_left, cantilever_right;
  bool mirrored;
};

void Member_Box(double x0, double y0, double x1, double y1) {
  Colour(200, 200, 200);
  pxRect(int(x0), int(y0), int(x1), int(y1));
  Colour(90, 90, 90);
  pxLine(int(x0), int(y0), int(x1), int(y0));
  pxLine(int(x0), int(y1), int(x1), int(y1));
  pxLine(int(x0), int(y0), int(x0), int(y1));
  pxLine(int(x1), int(y0), int(x1), int(y1));
}

void Draw_Members(const Scene& s, double cx, double cy) {
  const double a = 15;
  if (s.column_above) Member_Box(cx - a, 36, cx + a, cy - a);
  if (s.column_below) Member_Box(cx - a, cy - a, cx + a, s.h - 8);
  if (s.beam_right || s.cantilever_right) Member_Box(s.splice ? cx : cx + a, cy - a, s.w - 8, cy + a);
  if (s.beam_left || s.cantilever_left) Member_Box(8, cy - a, s.splice ? cx : cx - a, cy + a);
  if (s.column_above || s.column_below) {
    Colour(200, 200, 200);
    pxRect(int(cx - a), int(cy - a), int(cx + a), int(cy + a));
  }
  // System axes, dash-dotted.
  Colour(120, 120, 120);
  pxSLn(PX_LINE_DASH_DOT);
  pxLine(8, int(cy), s.w - 8, int(cy));
  if (s.column_above || s.column_below) pxLine(int(cx), s.column_above ? 36 : int(cy), int(cx), s.h - 8);
  pxSLn(PX_LINE_SOLID);
  Colour(0, 0, 0);
  if (s.splice) pxTkLn(int(cx), int(cy - 24), int(cx), int(cy + 24), 2);
  double m = s.mirrored ? -1 : 1;
  if (s.diagonal) pxTkLn(int(cx - m * a), int(cy - a), int(cx + m * a), int(cy + a), 2);
}

void Caption(const Sign& s, int w) {
  Colour(128, 64, 0);
  Text(6, 14, s.statics ? "Statik: N > 0 Zug, M > 0 unten Zug" : "EC 3-1-8: N > 0 Druck, M > 0 oben Zug",
       RFONT_SMALL);
  std::string where = s.at_node ? "im Schnittpunkt der Systemachsen"
                      : s.normal ? "im Anschnitt senkrecht zur Anschlussebene"
                                 : "im Anschnitt bezogen auf die Systemachsen";
  Text(6, 28, where, RFONT_SMALL);
  Colour(160, 160, 160);
  pxLine(2, 33, w - 3, 33);
}

void Draw_Picture(const Scene& sc, const Sign& sg, const std::vector<End>& ends) {
  Colour(255, 255, 255);
  pxRect(0, 0, sc.w, sc.h);
  double cx = sc.w / 2.0, cy = sc.h / 2.0 + 14;
  Draw_Members(sc, cx, cy);
  Caption(sg, sc.w);
  for (End e : ends) {
    // The ends come relative to the centre; node pictures cut at the axes.
    double face = sg.at_node ? 0 : 15;
    if (sc.splice) face = 0, e.at_cut = true;
    bool inclined = std::fabs(e.ux) > 0.1 && std::fabs(e.uy) > 0.1;
    e.cx = cx + e.ux * (inclined ? 0 : face);
    e.cy = cy + e.uy * (inclined ? 0 : face);
    Forces(e, sg);
  }
}

// ---------------------------------------------------------------------------

struct Out {
  std::string name;
  int w, h;
};

bool Copy_Out(const std::string& dir, const Out& o) {
  int fw, fh;
  const uint32_t* px = Platform_Framebuffer(&fw, &fh);
  return Picgen_Write_Pixels(o.w, o.h, px, fw, dir + "/" + o.name);
}

End Right(int t, bool mv = false) { return End{t, 0, 0, 1, 0, false, mv}; }
End Left(int t, bool mv = false) { return End{t, 0, 0, -1, 0, true, mv}; }
End Below(int t) { return End{t, 0, 0, 0, 1, true, false}; }
End Above(int t) { return End{t, 0, 0, 0, -1, false, false}; }

struct PictureKind {
  std::string suffix;  // "0", "_ecke2" ... ; the mirrored and own variants follow
  Scene scene;
  std::vector<End> ends, mirrored;
};

std::vector<PictureKind> Picture_Kinds(int w, int h) {
  Scene base{w, h, false, false, false, false, false, false, false, false, false};
  auto With = [&](auto f) { Scene s = base; f(s); return s; };
  return {
      {"0", With([](Scene& s) { s.column_above = s.column_below = s.beam_right = true; }), {Right(1), Below(3), Above(4)}, {}},
      {"1", With([](Scene& s) { s.column_above = s.column_below = s.beam_left = true; }), {Left(2), Below(3), Above(4)}, {}},
      {"2", With([](Scene& s) { s.column_above = s.column_below = s.beam_right = s.beam_left = true; }),
       {Right(1), Left(2), Below(3), Above(4)}, {}},
      {"3", With([](Scene& s) { s.column_below = s.beam_right = s.beam_left = true; }), {Right(1), Left(2), Below(3)}, {}},
      {"4", With([](Scene& s) { s.column_below = s.beam_right = s.beam_left = true; }), {Right(1), Left(2)}, {}},
      {"_stoss", With([](Scene& s) { s.splice = s.beam_right = s.beam_left = true; }), {Left(1)}, {}},
      {"_ecke2", With([](Scene& s) { s.column_below = s.beam_right = s.cantilever_left = true; }),
       {Right(1), Left(2, true)}, {Left(1), Right(2, true)}},
      {"_diag", With([](Scene& s) { s.column_below = s.beam_right = s.diagonal = true; }), {Right(1)}, {Left(1)}},
  };
}

Scene Mirror(Scene s) {
  std::swap(s.beam_left, s.beam_right);
  std::swap(s.cantilever_left, s.cantilever_right);
  s.mirrored = true;
  return s;
}

bool Write_Picture(const std::string& dir, const std::string& name, const Scene& sc, const Sign& sg,
                   std::vector<End> ends) {
  // Perpendicular to the diagonal connection plane, into the beam.
  if (sc.diagonal && sg.normal)
    for (End& e : ends) e.ux = e.ux > 0 ? std::sqrt(0.5) : -std::sqrt(0.5), e.uy = -std::sqrt(0.5);
  Draw_Picture(sc, sg, ends);
  return Copy_Out(dir, Out{name, sc.w, sc.h});
}

int Picture_Width(const std::string& stem, const std::string& suffix) {
  if (suffix == "_diag") return 310;
  if (suffix == "_ecke2" && stem != "EC3_knotenlasten") return 430;
  return 370;
}

bool Write_System_Pictures(const std::string& dir) {
  struct Stem {
    const char* name;
    Sign sign;
  } stems[] = {{"EC3_anschlusslasten", {false, false, false}},
               {"EC3_knotenlasten", {true, true, false}},
               {"EC3_lasten", {false, false, true}}};
  size_t kinds = Picture_Kinds(0, 0).size();
  for (const Stem& st : stems)
    for (size_t i = 0; i < kinds; ++i) {
      std::string suffix = Picture_Kinds(0, 0)[i].suffix;
      int w = Picture_Width(st.name, suffix), h = suffix == "_diag" ? 220 : 370;
      PictureKind k = Picture_Kinds(w, h)[i];
      std::string base = std::string(st.name) + k.suffix;
      bool ok = Write_Picture(dir, base + "_pic.bmp", k.scene, st.sign, k.ends);
      if (!k.mirrored.empty())
        ok = ok && Write_Picture(dir, base + "_2_pic.bmp", Mirror(k.scene), st.sign, k.mirrored);
      if (std::string(st.name) == "EC3_anschlusslasten") {
        Sign own{true, false, false};
        ok = ok && Write_Picture(dir, base + "_1_pic.bmp", k.scene, own, k.ends);
        if (!k.mirrored.empty()) ok = ok && Write_Picture(dir, base + "_3_pic.bmp", Mirror(k.scene), own, k.mirrored);
      }
      if (!ok) return false;
    }
  // Application 165: the splice at the system axis of the right beam.
  PictureKind splice = Picture_Kinds(280, 170)[5];
  return Write_Picture(dir, "EC3_knotenlasten_stoss2_pic.bmp", splice.scene, Sign{true, true, false}, splice.ends);
}

bool Write_Headers(const std::string& dir) {
  for (const char* stem : {"EC3_anschlusslasten", "EC3_knotenlasten", "EC3_lasten"})
    for (const HeaderKind& h : kHeaders) {
      int height = h.line2.empty() ? 65 : 83;
      Draw_Header(h, height);
      if (!Copy_Out(dir, Out{std::string(stem) + h.suffix + ".bmp", h.width + 1, height})) return false;
    }
  Draw_Header(kHeaders[5], 65);
  return Copy_Out(dir, Out{"EC3_knotenlasten_stoss2.bmp", kHeaders[5].width + 1, 65});
}

}  // namespace

bool Write_Load_Pictures(const std::string& dir) {
  setenv("JOINTCALC_SCREEN", "1200x700", 1);
  Platform_Log_Mute(1);
  Init_Grafik_Mode();
  bool ok = Write_Headers(dir) && Write_System_Pictures(dir);
  Exit_Grafik_Mode();
  return ok;
}
