// picgen: the screen kit's pictures, our own plain drawings in the sizes the
// program expects: the main bar with its button cells, the busy animation's
// twelve frames, the sand clock's twelve frames, and the small dialogs'
// buttons and remark-editor pictures, the form kit's import, desk and text
// buttons and the family mark, and the profile block's library picture and
// options button, the splice plates' pictures, and the bolt arrangements
// of a row of four bolts.
//   picgen OUTDIR

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "picgen_loads.h"
#include "picgen_nad.h"
#include "picgen_splice.h"

namespace {

struct Rgb {
  uint8_t r, g, b;
};

struct Image {
  int w, h;
  std::vector<Rgb> px;
  Image(int width, int height, Rgb fill) : w(width), h(height), px(size_t(width) * size_t(height), fill) {}
  void Set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[size_t(y) * size_t(w) + size_t(x)] = c;
  }
  void Rect(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Set(x, y, c);
  }
  void Frame(int x0, int y0, int x1, int y1, Rgb light, Rgb dark) {
    for (int x = x0; x <= x1; ++x) Set(x, y0, light), Set(x, y1, dark);
    for (int y = y0; y <= y1; ++y) Set(x0, y, light), Set(x1, y, dark);
  }
  void Line(double x0, double y0, double x1, double y1, Rgb c, double thick = 1.0) {
    int n = int(std::ceil(std::hypot(x1 - x0, y1 - y0))) + 1;
    for (int i = 0; i <= n; ++i) {
      double x = x0 + (x1 - x0) * i / n, y = y0 + (y1 - y0) * i / n;
      for (int dy = -int(thick / 2); dy <= int(thick / 2); ++dy)
        for (int dx = -int(thick / 2); dx <= int(thick / 2); ++dx) Set(int(std::lround(x)) + dx, int(std::lround(y)) + dy, c);
    }
  }
};

// A 24-bit uncompressed BMP, written to a temporary name and renamed.
bool Write_Bmp(const Image& img, const std::string& path) {
  int row = (img.w * 3 + 3) & ~3;
  uint32_t data = uint32_t(row) * uint32_t(img.h), size = 54 + data;
  std::vector<uint8_t> out(size, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + size_t(i)] = uint8_t(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(img.w));
  put32(22, uint32_t(img.h));
  out[26] = 1;
  out[28] = 24;
  put32(34, data);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const Rgb& c = img.px[size_t(y) * size_t(img.w) + size_t(x)];
      size_t at = 54 + size_t(img.h - 1 - y) * size_t(row) + size_t(x) * 3;
      out[at] = c.b;
      out[at + 1] = c.g;
      out[at + 2] = c.r;
    }
  std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  ok = std::fclose(f) == 0 && ok;
  if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(tmp.c_str());
  return ok;
}

const Rgb kBarKey{219, 213, 203};
const Rgb kBlack{0, 0, 0};
const Rgb kWhite{255, 255, 255};

// The sign of button column k, in the order of the cells (x 1 + 43k):
// print, plot, save, help, end, preview, print settings, national annex.
void Sign(Image& img, int k, int x, int y, Rgb c) {
  int cx = x + 21, cy = y + 18;
  switch (k) {
    case 0:  // a printer: body and paper
      img.Rect(cx - 10, cy - 2, cx + 10, cy + 6, c);
      img.Rect(cx - 6, cy - 9, cx + 6, cy - 3, c);
      break;
    case 1:  // a pen on its line
      img.Line(cx - 10, cy + 8, cx + 10, cy - 8, c, 2);
      img.Line(cx - 10, cy + 8, cx + 10, cy + 8, c, 2);
      break;
    case 2:  // a disk with its label
      img.Rect(cx - 9, cy - 9, cx + 9, cy + 9, c);
      img.Rect(cx - 5, cy - 9, cx + 5, cy - 3, kWhite);
      break;
    case 3:  // a ring with an i
      for (int a = 0; a < 360; a += 3)
        img.Set(int(cx + 9 * std::cos(a * M_PI / 180)), int(cy + 9 * std::sin(a * M_PI / 180)), c);
      img.Set(cx, cy - 5, c);
      img.Line(cx, cy - 2, cx, cy + 5, c, 2);
      break;
    case 4:  // a cross
      img.Line(cx - 8, cy - 8, cx + 8, cy + 8, c, 3);
      img.Line(cx - 8, cy + 8, cx + 8, cy - 8, c, 3);
      break;
    case 5:  // a page on the screen
      img.Rect(cx - 9, cy - 7, cx + 9, cy + 7, c);
      img.Rect(cx - 6, cy - 4, cx + 6, cy + 4, kWhite);
      break;
    case 6:  // the lines of a settings list
      for (int i = -8; i <= 8; i += 4) img.Line(cx - 9, cy + i, cx + 9, cy + i, c);
      break;
    default:  // a flag on its pole
      img.Line(cx - 8, cy - 9, cx - 8, cy + 9, c, 2);
      img.Rect(cx - 6, cy - 9, cx + 9, cy - 1, c);
      break;
  }
}

// 552 x 202: the bar's face in rows 0 to 47; below it eight columns of cells
// (x 1 + 43k), rows normal 51, mouse-over 89, inactive 127, selected 165.
Image Buttons() {
  Image img(552, 202, kBarKey);
  img.Rect(0, 0, 551, 47, Rgb{226, 222, 214});
  img.Frame(0, 0, 551, 47, kWhite, Rgb{128, 124, 116});
  const int rows[4] = {51, 89, 127, 165};
  const Rgb face[4] = {{236, 233, 226}, {250, 248, 240}, {222, 219, 212}, {190, 196, 214}};
  const Rgb sign[4] = {{40, 60, 110}, {0, 90, 200}, {160, 158, 152}, {20, 30, 70}};
  for (int k = 0; k < 8; ++k)
    for (int r = 0; r < 4; ++r) {
      int x = 1 + 43 * k, y = rows[r];
      img.Rect(x + 1, y + 1, x + 40, y + 35, face[r]);
      if (r == 3)
        img.Frame(x + 1, y + 1, x + 40, y + 35, Rgb{90, 90, 100}, kWhite);
      else
        img.Frame(x + 1, y + 1, x + 40, y + 35, kWhite, Rgb{120, 116, 110});
      Sign(img, k, x, y, sign[r]);
    }
  return img;
}

// 1021 x 86: twelve frames of 84 x 84 at x 1 + 85k, y 1, on the key yellow:
// a ring with one bright spoke turning by 30 degrees a frame.
Image Busy_Frames() {
  Image img(1021, 86, Rgb{255, 255, 0});
  for (int f = 0; f < 12; ++f) {
    double cx = 1 + 85 * f + 41.5, cy = 1 + 41.5;
    for (int s = 0; s < 12; ++s) {
      double a = (s * 30 - 90) * M_PI / 180;
      int age = (s - f + 12) % 12;  // 0: the spoke of this frame
      uint8_t v = uint8_t(40 + age * 17);
      Rgb c = age == 0 ? Rgb{0, 90, 200} : Rgb{v, v, v};
      img.Line(cx + 18 * std::cos(a), cy + 18 * std::sin(a), cx + 36 * std::cos(a), cy + 36 * std::sin(a), c, 5);
    }
  }
  return img;
}

// 372 x 62: twelve frames of 31 x 62 at x 31k, on the key grey: a sand
// clock whose upper sand runs down into the lower half.
Image Sand_Frames() {
  Image img(372, 62, Rgb{192, 192, 192});
  const Rgb glass{60, 60, 70}, sand{214, 170, 70};
  for (int f = 0; f < 12; ++f) {
    int x = 31 * f;
    img.Rect(x + 3, 1, x + 27, 3, glass);
    img.Rect(x + 3, 58, x + 27, 60, glass);
    img.Line(x + 5, 4, x + 15, 30, glass);
    img.Line(x + 25, 4, x + 15, 30, glass);
    img.Line(x + 5, 57, x + 15, 31, glass);
    img.Line(x + 25, 57, x + 15, 31, glass);
    int upper = 24 - 2 * f, lower = 2 * f + 2;  // rows of sand
    for (int i = 0; i < upper; ++i) {
      int y = 29 - i, half = (30 - y) * 10 / 26;
      img.Line(x + 15 - half + 1, y, x + 15 + half - 1, y, sand);
    }
    for (int i = 0; i < lower; ++i) {
      int y = 56 - i, half = (y - 31) * 10 / 26;
      img.Line(x + 15 - half + 1, y, x + 15 + half - 1, y, sand);
    }
    if (f < 11) img.Line(x + 15, 30, x + 15, 56 - lower, sand);
  }
  return img;
}

// 13 x 13 on white (the key colour): a raised square with an arrow (the
// action button) or a gear-like plus (the work button).
Image Small_Button(bool work) {
  Image img(13, 13, kWhite);
  img.Rect(1, 1, 11, 11, Rgb{212, 208, 200});
  img.Frame(1, 1, 11, 11, Rgb{250, 250, 250}, Rgb{96, 96, 96});
  const Rgb sign = work ? Rgb{150, 60, 0} : Rgb{0, 70, 160};
  if (work) {
    img.Rect(4, 6, 8, 6, sign);
    img.Rect(6, 4, 6, 8, sign);
    img.Frame(3, 3, 9, 9, sign, sign);
  } else {
    for (int i = 0; i < 4; ++i) img.Rect(4 + i, 3 + i, 4 + i, 9 - i, sign);
  }
  return img;
}

// 15 x 17: an upper and a lower half, each with its triangle.
Image Updown_Button() {
  Image img(15, 17, Rgb{212, 208, 200});
  img.Frame(0, 0, 14, 8, kWhite, Rgb{96, 96, 96});
  img.Frame(0, 9, 14, 16, kWhite, Rgb{96, 96, 96});
  for (int i = 0; i < 4; ++i) {
    img.Rect(7 - i, 2 + i, 7 + i, 2 + i, kBlack);
    img.Rect(7 - i, 14 - i, 7 + i, 14 - i, kBlack);
  }
  return img;
}

// 61 x 65 on the editor's key colour: a sheet of paper with lines and a pen.
Image Comment_Picture() {
  const Rgb key{255, 251, 240};
  Image img(61, 65, key);
  img.Rect(8, 4, 46, 58, kWhite);
  img.Frame(8, 4, 46, 58, Rgb{120, 120, 120}, Rgb{60, 60, 60});
  for (int y = 14; y <= 48; y += 7) img.Line(13, y, 41, y, Rgb{80, 110, 170});
  img.Line(56, 20, 34, 52, Rgb{170, 110, 20}, 3);
  img.Line(34, 52, 32, 57, kBlack, 1);
  return img;
}

// 144 x 108: rows 0, 36 and 72 (cancel, help, confirm) of four 36-px cells
// (normal, normal, the pointer over it, pressed) on the editor's key colour.
Image Glory_Buttons() {
  const Rgb key{255, 251, 240};
  Image img(144, 108, key);
  const Rgb face[4] = {{236, 233, 226}, {236, 233, 226}, {250, 248, 240}, {200, 204, 220}};
  const Rgb sign[3] = {{190, 20, 20}, {0, 0, 160}, {0, 130, 0}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      int x = 36 * c, y = 36 * r;
      img.Rect(x + 2, y + 2, x + 33, y + 33, face[c]);
      img.Frame(x + 2, y + 2, x + 33, y + 33, c == 3 ? Rgb{90, 90, 100} : kWhite,
                c == 3 ? kWhite : Rgb{120, 116, 110});
      double cx = x + 18, cy = y + 18;
      if (r == 0) {
        img.Line(cx - 8, cy - 8, cx + 8, cy + 8, sign[r], 3);
        img.Line(cx - 8, cy + 8, cx + 8, cy - 8, sign[r], 3);
      } else if (r == 1) {
        for (int a = 200; a < 520; a += 4)
          img.Set(int(cx + 6 * std::cos(a * M_PI / 180)), int(cy - 4 + 6 * std::sin(a * M_PI / 180)), sign[r]);
        img.Line(cx, cy + 2, cx, cy + 5, sign[r], 2);
        img.Rect(int(cx) - 1, int(cy) + 8, int(cx) + 1, int(cy) + 10, sign[r]);
      } else {
        img.Line(cx - 9, cy, cx - 3, cy + 7, sign[r], 3);
        img.Line(cx - 3, cy + 7, cx + 9, cy - 8, sign[r], 3);
      }
    }
  return img;
}


// Bitmap buttons have three cells a row: inactive, normal, the pointer over it.
const Rgb kCellFace[3] = {{214, 214, 214}, {236, 233, 226}, {250, 248, 240}};

Rgb Cell_Sign(int cell, Rgb c) { return cell == 0 ? Rgb{160, 160, 160} : c; }

// 153 x 112 on white: the import strip, rows 0 (51 x 33, import from a
// model), 36 and 76 (51 x 36, delete and import from a file).
Image Import_Buttons() {
  Image img(153, 112, kWhite);
  const int rows[3] = {0, 36, 76}, heights[3] = {33, 36, 36};
  const Rgb sign[3] = {{0, 90, 170}, {190, 20, 20}, {0, 130, 0}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      int x = 51 * c, y = rows[r], h = heights[r];
      Rgb ink = Cell_Sign(c, sign[r]);
      img.Rect(x + 2, y + 2, x + 48, y + h - 3, kCellFace[c]);
      img.Frame(x + 2, y + 2, x + 48, y + h - 3, kWhite, Rgb{120, 116, 110});
      double cx = x + 25, cy = y + h / 2.0;
      if (r == 1) {
        img.Line(cx - 7, cy - 7, cx + 7, cy + 7, ink, 3);
        img.Line(cx - 7, cy + 7, cx + 7, cy - 7, ink, 3);
      } else {
        // An arrow into a tray.
        img.Line(cx, cy - 9, cx, cy + 4, ink, 3);
        for (int i = 0; i < 5; ++i) img.Rect(int(cx) - 5 + i, int(cy) + i, int(cx) + 5 - i, int(cy) + i, ink);
        img.Rect(int(cx) - 10, int(cy) + 8, int(cx) + 10, int(cy) + 9, Rgb{90, 90, 90});
      }
    }
  return img;
}

// 55 x 14 on white: the family mark, a plain "7R" in two blocks.
Image Family_Logo() {
  Image img(55, 14, kWhite);
  const Rgb c{170, 20, 30};
  img.Line(2, 2, 9, 2, c, 2);
  img.Line(9, 2, 4, 12, c, 2);
  img.Line(12, 2, 12, 12, c, 2);
  img.Line(12, 2, 17, 2, c, 2);
  img.Line(17, 2, 17, 7, c, 2);
  img.Line(12, 7, 17, 7, c, 2);
  img.Line(13, 7, 18, 12, c, 2);
  return img;
}

// 114 x 288 on the editor's key colour: the desk buttons' strip with cells
// of 38 x 38, the folder search button in row 250.
Image Desk_Buttons() {
  const Rgb key{255, 251, 240};
  Image img(114, 288, key);
  for (int c = 0; c < 3; ++c) {
    int x = 38 * c, y = 250;
    img.Rect(x + 2, y + 2, x + 35, y + 35, kCellFace[c]);
    img.Frame(x + 2, y + 2, x + 35, y + 35, kWhite, Rgb{120, 116, 110});
    Rgb folder = Cell_Sign(c, Rgb{230, 190, 80}), edge = Cell_Sign(c, Rgb{150, 110, 30});
    img.Rect(x + 8, y + 12, x + 29, y + 28, folder);
    img.Rect(x + 8, y + 9, x + 17, y + 12, folder);
    img.Frame(x + 8, y + 12, x + 29, y + 28, edge, edge);
  }
  return img;
}

// The text buttons' backgrounds, 200 x 19: a light face with a soft band
// (the pointer over it: warmer); inactive ones flat grey.
Image Text_Button_Back(bool inactive, bool over) {
  Rgb top = inactive ? Rgb{226, 226, 226} : over ? Rgb{255, 246, 214} : Rgb{246, 246, 246};
  Rgb low = inactive ? Rgb{214, 214, 214} : over ? Rgb{246, 222, 160} : Rgb{222, 226, 232};
  Image img(200, 19, top);
  for (int y = 10; y < 19; ++y) img.Rect(0, y, 199, y, low);
  return img;
}

// The profile block's pictures, in bmp_t/: the library picture, 56 x 49 on
// white (a rolled I section over a shelf of catalogue pages), and the
// options button strip of three 50 x 24 cells (inactive, normal, the
// pointer over it) with a page and a magnifier.
Image Library_Picture() {
  Image img(56, 49, kWhite);
  const Rgb steel{70, 90, 130}, page{236, 233, 226}, edge{120, 116, 110};
  for (int k = 0; k < 3; ++k) {
    img.Rect(6 + 4 * k, 34 - 3 * k, 49 + 4 * k - 8, 46 - 3 * k, page);
    img.Frame(6 + 4 * k, 34 - 3 * k, 49 + 4 * k - 8, 46 - 3 * k, edge, edge);
  }
  img.Rect(14, 3, 42, 7, steel);
  img.Rect(14, 24, 42, 28, steel);
  img.Rect(26, 7, 30, 24, steel);
  return img;
}

// 70 x 39: the three arrangements of a row of four bolts (all four, the
// outer pair, the inner pair), one 35 x 13 cell each from the top; the left
// half active, the right half the same in grey. Key colour white.
Image Bolt_Arrangements() {
  Image img(70, 39, kWhite);
  const int xs[4] = {5, 13, 21, 29};
  const bool shown[3][4] = {{true, true, true, true}, {true, false, false, true}, {false, true, true, false}};
  for (int half = 0; half < 2; ++half) {
    const Rgb ink = half == 0 ? Rgb{0, 0, 0} : Rgb{150, 150, 150};
    const Rgb edge = half == 0 ? Rgb{90, 90, 90} : Rgb{190, 190, 190};
    for (int cell = 0; cell < 3; ++cell) {
      const int ox = 35 * half, oy = 13 * cell;
      img.Line(ox + 1, oy + 6, ox + 33, oy + 6, edge);
      for (int b = 0; b < 4; ++b) {
        if (!shown[cell][b]) continue;
        img.Rect(ox + xs[b] - 2, oy + 4, ox + xs[b] + 2, oy + 8, ink);
      }
    }
  }
  return img;
}

Image Options_Button() {
  Image img(150, 24, kWhite);
  for (int c = 0; c < 3; ++c) {
    int x = 50 * c;
    img.Rect(x + 1, 1, x + 48, 22, kCellFace[c]);
    img.Frame(x + 1, 1, x + 48, 22, kWhite, Rgb{120, 116, 110});
    Rgb ink = Cell_Sign(c, Rgb{0, 70, 160});
    img.Rect(x + 10, 5, x + 22, 19, kWhite);
    img.Frame(x + 10, 5, x + 22, 19, ink, ink);
    for (int a = 0; a < 360; a += 6)
      img.Set(int(x + 31 + 5 * std::cos(a * M_PI / 180)), int(10 + 5 * std::sin(a * M_PI / 180)), ink);
    img.Line(x + 35, 14, x + 40, 19, ink, 2);
  }
  return img;
}

#include "picgen_forms.h"

}  // namespace

bool Picgen_Write_Pixels(int w, int h, const uint32_t* px, int stride, const std::string& path) {
  Image img(w, h, kWhite);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t c = px[size_t(y) * size_t(stride) + size_t(x)];
      img.Set(x, y, Rgb{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
    }
  return Write_Bmp(img, path);
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir + "/bmp_t", ec);
  struct Out {
    const char* name;
    Image img;
  } outs[] = {{"Buttons.bmp", Buttons()},          {"Anima2.bmp", Busy_Frames()},
              {"animsandclock.bmp", Sand_Frames()}, {"act_but.bmp", Small_Button(false)},
              {"work_but.bmp", Small_Button(true)}, {"updown_but.bmp", Updown_Button()},
              {"UComment.bmp", Comment_Picture()},  {"Glory3.bmp", Glory_Buttons()},
              {"VozGrImportButton.bmp", Import_Buttons()}, {"Voz7R.bmp", Family_Logo()},
              {"deskbuts.bmp", Desk_Buttons()},
              // The same picture under two spellings, as the form kit names it.
              {"textbuttonbg.bmp", Text_Button_Back(false, false)},
              {"TextButtonBg.bmp", Text_Button_Back(false, false)},
              {"TextButtonBg_ro.bmp", Text_Button_Back(false, true)},
              {"TextButtonBgInaktive.bmp", Text_Button_Back(true, false)},
              {"TextButtonBgInaktive_ro.bmp", Text_Button_Back(true, true)},
              {"bmp_t/SektorbankS.bmp", Library_Picture()},
              {"bmp_t/but_options.bmp", Options_Button()},
              {"NSRI_list.bmp", Bolt_Arrangements()}};
  for (const Out& o : outs)
    if (!Write_Bmp(o.img, dir + "/" + o.name)) {
      std::fprintf(stderr, "picgen: cannot write %s/%s\n", dir.c_str(), o.name);
      return 1;
    }
  if (!Write_Load_Pictures(dir)) {
    std::fprintf(stderr, "picgen: cannot write the load tables' pictures to %s\n", dir.c_str());
    return 1;
  }
  if (!Write_Nad_Pictures(dir)) {
    std::fprintf(stderr, "picgen: cannot write the annex sheets' pictures into %s/NAD\n", dir.c_str());
    return 1;
  }
  if (!Write_Weld_Load_Picture(dir)) {
    std::fprintf(stderr, "picgen: cannot write %s/schweisslast.bmp\n", dir.c_str());
    return 1;
  }
  if (!Write_Splice_Pictures(dir)) {
    std::fprintf(stderr, "picgen: cannot write the splice-plate pictures to %s\n", dir.c_str());
    return 1;
  }
  if (!Write_Form_Pictures(dir)) {
    std::fprintf(stderr, "picgen: cannot write the form pictures into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
