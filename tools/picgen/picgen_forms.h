// picgen, the form pages' pictures: the button strip of the program-hints
// page with its words, and the plain stress-strain lines of concrete and reinforcing
// steel beside the free definition of a grade. Included inside picgen's
// namespace, after Image.

// 5 x 7 letters of the button's words, rows top to bottom.
struct Letter {
  char c;
  const char* rows[7];
};
const Letter kLetters[] = {
    {'H', {"X...X", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    {'i', {"..X..", ".....", ".XX..", "..X..", "..X..", "..X..", ".XXX."}},
    {'n', {".....", ".....", "XXXX.", "X...X", "X...X", "X...X", "X...X"}},
    {'w', {".....", ".....", "X...X", "X...X", "X.X.X", "X.X.X", ".X.X."}},
    {'e', {".....", ".....", ".XXX.", "X...X", "XXXXX", "X....", ".XXX."}},
    {'s', {".....", ".....", ".XXXX", "X....", ".XXX.", "....X", "XXXX."}},
    {'r', {".....", ".....", "X.XX.", "XX..X", "X....", "X....", "X...."}},
    {'a', {".....", ".....", ".XXX.", "....X", ".XXXX", "X...X", ".XXXX"}},
    {'k', {"X....", "X....", "X..X.", "X.X..", "XX...", "X.X..", "X..X."}},
    {'t', {".X...", ".X...", "XXXX.", ".X...", ".X...", ".X..X", "..XX."}},
    {'v', {".....", ".....", "X...X", "X...X", "X...X", ".X.X.", "..X.."}},
};

// The words in the 5 x 7 letters from (x, y), 6 px a letter.
void Words(Image& img, int x, int y, const char* text, Rgb c) {
  for (const char* p = text; *p; ++p, x += 6)
    for (const Letter& l : kLetters)
      if (l.c == *p)
        for (int r = 0; r < 7; ++r)
          for (int k = 0; k < 5; ++k)
            if (l.rows[r][k] == 'X') img.Set(x + k, y + r, c);
}

// The button's strip on the page's key colour: two cells of 212 x 21, the
// inactive one (grey) at x 0 and the active one at x 212, each a raised face
// with "Hinweise reaktivieren" in the middle.
Image Reactivate_Button() {
  Image img(424, 21, Rgb{255, 251, 240});
  const char* words = "Hinweise reaktivieren";
  int w = int(std::char_traits<char>::length(words)) * 6 - 1;
  for (int cell = 0; cell < 2; ++cell) {
    int x0 = 212 * cell;
    bool active = cell == 1;
    img.Rect(x0 + 1, 1, x0 + 210, 19, active ? Rgb{236, 240, 232} : Rgb{228, 228, 228});
    for (int y = 11; y < 20; ++y) img.Rect(x0 + 1, y, x0 + 210, y, active ? Rgb{222, 230, 216} : Rgb{218, 218, 218});
    img.Frame(x0, 0, x0 + 211, 20, kWhite, active ? Rgb{110, 120, 104} : Rgb{160, 160, 160});
    Words(img, x0 + (212 - w) / 2, 7, words, active ? Rgb{0, 70, 0} : Rgb{150, 150, 150});
  }
  return img;
}

// Axes with arrows from the origin (ox, oy), x to the right, y upwards.
void Axes(Image& img, int ox, int oy, int x_end, int y_end) {
  img.Line(ox, oy, x_end, oy, kBlack);
  img.Line(ox, oy, ox, y_end, kBlack);
  img.Line(x_end, oy, x_end - 5, oy - 3, kBlack);
  img.Line(x_end, oy, x_end - 5, oy + 3, kBlack);
  img.Line(ox, y_end, ox - 3, y_end + 5, kBlack);
  img.Line(ox, y_end, ox + 3, y_end + 5, kBlack);
}

void Dashed(Image& img, double x0, double y0, double x1, double y1, Rgb c) {
  int n = int(std::hypot(x1 - x0, y1 - y0) / 4);
  for (int i = 0; i < n; i += 2)
    img.Line(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n, x0 + (x1 - x0) * (i + 1) / n,
             y0 + (y1 - y0) * (i + 1) / n, c);
}

// 220 x 192: the parabola-rectangle line of concrete, the parabola up to the
// strain at the peak and then flat to the ultimate strain.
Image Concrete_Law() {
  const Rgb key{239, 253, 238}, curve{0, 70, 160};
  Image img(220, 192, key);
  const int ox = 24, oy = 160, peak_x = 110, end_x = 186, top = 50;
  Axes(img, ox, oy, 208, 14);
  double px = ox, py = oy;
  for (int x = ox; x <= peak_x; ++x) {
    double t = double(x - ox) / (peak_x - ox);
    double y = oy - (oy - top) * (1 - (1 - t) * (1 - t));
    img.Line(px, py, x, y, curve, 2);
    px = x, py = y;
  }
  img.Line(peak_x, top, end_x, top, curve, 2);
  Dashed(img, peak_x, top, peak_x, oy, Rgb{90, 90, 90});
  Dashed(img, end_x, top, end_x, oy, Rgb{90, 90, 90});
  Dashed(img, ox, top, peak_x, top, Rgb{90, 90, 90});
  return img;
}

// 216 x 141: the bilinear line of reinforcing steel, elastic up to f_yk,
// then rising to f_tk at the ultimate strain.
Image Rebar_Law() {
  const Rgb key{239, 253, 238}, curve{160, 40, 0};
  Image img(216, 141, key);
  const int ox = 24, oy = 118;
  Axes(img, ox, oy, 206, 10);
  img.Line(ox, oy, 60, 46, curve, 2);
  img.Line(60, 46, 184, 32, curve, 2);
  Dashed(img, ox, 46, 60, 46, Rgb{90, 90, 90});
  Dashed(img, ox, 32, 184, 32, Rgb{90, 90, 90});
  Dashed(img, 184, 32, 184, oy, Rgb{90, 90, 90});
  return img;
}

// The form pages' pictures under their names in the data folder.
bool Write_Form_Pictures(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir + "/tools", ec);
  return Write_Bmp(Reactivate_Button(), dir + "/but_hinweise_reaktivieren.bmp") &&
         Write_Bmp(Concrete_Law(), dir + "/tools/bemop_fcd.bmp") &&
         Write_Bmp(Rebar_Law(), dir + "/tools/bemop_fyk.bmp");
}
