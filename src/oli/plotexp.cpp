// Plot-file export: header tables, entity records and the export state.

#include "oli/plotexp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/polygon2d.h"
#include "core/sorting.h"
#include "core/streambuf.h"
#include "core/textformat.h"
#include "core/textline.h"
#include "core/textutil.h"
#include "core/ulmo.h"
#include "oli/olistate.h"
#include "oli/uoliplot.h"
#include "platform/kvrogrft.h"

CadExportState g_cad_export;
// Its file's names are not drawing state; the rest is.
[[maybe_unused]] const bool kStateRegistered =
    Oli_Register(g_cad_export.file) && Oli_Register(g_cad_export.scale) && Oli_Register(g_cad_export.color_count) &&
    Oli_Register(g_cad_export.pen) && Oli_Register(g_cad_export.filling) && Oli_Register(g_cad_export.line_type) &&
    Oli_Register(g_cad_export.font) && Oli_Register(g_cad_export.saved_pen) &&
    Oli_Register(g_cad_export.saved_filling) && Oli_Register(g_cad_export.saved_line_type) &&
    Oli_Register(g_cad_export.saved_font) && Oli_Register(g_cad_export.next_point) &&
    Oli_Register(g_cad_export.next_entity);

namespace {

constexpr int kTitleLength = 255;

// Line widths of the seven pens of each colour.
constexpr const char* kPenWidths[7] = {"0.180000", "0.200000", "0.350000", "0.500000",
                                       "0.750000", "1.000000", "0.020000"};

struct FontPair {
  const char* normal;
  const char* italic;
  int second;
  double height;
};
constexpr FontPair kFonts[6] = {
    {"0.18  normal", "0.18  kursiv", 0, 1.8}, {"0.20  normal", "0.20  kursiv", 0, 2.0},
    {"0.35  normal", "0.35  kursiv", 1, 3.5}, {"0.50  normal", "0.50  kursiv", 0, 5.0},
    {"0.70  normal", "0.70  kursiv", 1, 7.0}, {"1.0   normal", "1.0   kursiv", 1, 10.0},
};

// A line with a format of its own, through the program's formatter.
void Put_Format(TextLine* line, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Put_Format(TextLine* line, const char* format, ...) {
  thread_local std::string text;
  text.clear();
  va_list ap;
  va_start(ap, format);
  const int n = Text_Format_Append(&text, format, ap);
  va_end(ap);
  if (n > 0) line->Piece(text.data(), text.size());
}

void Write_Title_Lines(TextLine* line, const char* title, double width, double height) {
  line->Text("kvro-Linograf (1.0)A\n").Text(title ? title : "").Char('\n');
  line->Fixed(width).Char(' ').Fixed(height).Text("\n0\n\n");
}

void Write_Pens(TextLine* line, int color_count) {
  for (int c = 0; c <= color_count; ++c)
    for (int k = 0; k < 7; ++k)
      line->Char(' ').Int(7 * c + k).Text("  ").Text(kPenWidths[k]).Char(' ').Int(c).Char('\n');
}

// The coordinate system, the layers and the end of the tables.
void Write_Table_End(TextLine* line, double origin_x, double origin_y) {
  const double scale = g_cad_export.scale;
  line->Text("-coordinates 1\n 0 «1:").Fixed(100.0 / scale, 0).Text("» ").Fixed(100.0 / scale, 0).Text(" 0 ");
  line->Fixed(origin_x * scale).Char(' ').Fixed(origin_y * scale).Text(" 0 0.0 0.0 0 0.0 0.0\n");
  line->Text(
      "-layers 5\n"
      " 0 «Folie 1» 1 1 «Schnitt»\n"
      " 1 «Folie 2» 1 1 «Bewehrung»\n"
      " 2 «Folie 3» 1 1 «Vermaßung»\n"
      " 3 «Folie 4» 1 1 «Schraffur»\n"
      " 4 «Folie 5» 1 1 «Texte»\n"
      "*EOT\n"
      "\n");
  g_cad_export.next_point = 1;
  g_cad_export.next_entity = 1;
}

int Open_Export(FILE* file, double x1, double y1, double x2, double y2, double scale, double rotation,
                const char* title, CadHeaderWriter header) {
  CadExportState& c = g_cad_export;
  c.file = file;
  c.scale = scale;
  if (!file) return -1;  // no export file: nothing exported

  double xs[4] = {x1, x2, x1, x2};
  double ys[4] = {y1, y1, y2, y2};
  Transform_Points(xs, ys, 4, 0.0, 0.0, rotation, 1.0);
  const double min_x = xs[Index_Of_Extreme(4, xs, 0)], max_x = xs[Index_Of_Extreme(4, xs, 1)];
  const double min_y = ys[Index_Of_Extreme(4, ys, 0)], max_y = ys[Index_Of_Extreme(4, ys, 1)];
  header(file, title, -min_x, -min_y, (max_x - min_x) * scale, (max_y - min_y) * scale);

  TextLine(file).Text("*ENTITIES\n-setcoorsys 0\n-setlayer 0\n");
  Cad_Set_Pen(0);
  Cad_Set_Filling(0);
  Cad_Set_Line_Type(0);
  Cad_Set_Font(0);
  return std::ferror(file) ? -1 : 0;
}

int Open_Formatted(FILE* file, double x1, double y1, double x2, double y2, double scale, double rotation,
                   CadHeaderWriter header, const char* title_format, va_list ap) {
  char title[kTitleLength + 1] = "";
  if (title_format) Format_Va_Into(title, sizeof title, title_format, ap);
  return Open_Export(file, x1, y1, x2, y2, scale, rotation, title, header);
}

void Forget_Created_File() {
  g_cad_export.created_file = nullptr;
  g_cad_export.temp_path.clear();
  g_cad_export.final_path.clear();
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

void Write_Segment(int entity, int point, double x, double y, int next_point, const char* tail) {
  TextLine(g_cad_export.file)
      .Text(" 0 ( @")
      .Int(entity)
      .Text(" ( @")
      .Int(point)
      .Char(' ')
      .Fixed(x)
      .Char(' ')
      .Fixed(y)
      .Text(" ) #")
      .Int(next_point)
      .Char(' ')
      .Int(g_cad_export.pen)
      .Char(' ')
      .Text(tail)
      .Char('\n');
}

}  // namespace

void Cad_Write_Header(FILE* f, const char* title, double origin_x, double origin_y, double width,
                      double height) {
  const int n = g_cad_export.color_count;
  TextLine line(f);
  Write_Title_Lines(&line, title, width, height);
  line.Text("*TABLES\n-colors ").Int(n).Text(
      "\n 1  0 0 194\n"
      " 2  255 0 0\n"
      " 3  68 255 0\n"
      " 4  255 101 255\n"
      " 5  255 255 0\n");
  for (int i = 6; i <= n; ++i) {
    const int grey = 20 * (i - 5);
    line.Int(i).Text("  ").Int(grey).Char(' ').Int(grey).Char(' ').Int(grey).Char('\n');
  }

  line.Text("-pens ").Int(7 * n + 7).Char('\n');
  Write_Pens(&line, n);

  line.Text(
      "-linetypes 4\n"
      " 0 0 1\n"
      " 1 1 0 2.0 1.0\n"
      " 2 2 0 3.0 1.0 1.0 1.0\n"
      " 3 1 0 1.0 2.0\n"
      "-fonts 12\n");
  for (int i = 0; i < 6; ++i) {
    const FontPair& p = kFonts[i];
    for (int italic = 0; italic < 2; ++italic) {
      line.Char(' ').Int(2 * i + italic).Text(" « ").Text(italic ? p.italic : p.normal).Text("  » 0 ").Int(p.second);
      line.Char(' ').Fixed(p.height).Text(" 0.700000 3.000000 ").Text(italic ? "15.000000 1\n" : "0.000000 1\n");
    }
  }

  line.Text("-fillings ").Int(3 * n + 3).Char('\n');
  for (int c = 0; c <= n; ++c) {
    const int fine = 7 * c + 6;
    line.Char(' ').Int(3 * c).Text(" -45.000000 1   0 1.000000 ").Int(fine).Text(" 0\n");
    line.Char(' ').Int(3 * c + 1).Text(" 45.000000 2   0 1.000000 ").Int(fine).Text(" 0    1 1.000000 ").Int(fine);
    line.Text(" 1 \n ").Int(3 * c + 2).Text(" 0.000000 1   0 0.010000 ").Int(7 * c).Text(" 0\n");
  }

  Write_Table_End(&line, origin_x, origin_y);
}

void Cad_Write_Grey_Header(FILE* f, const char* title, double origin_x, double origin_y, double width,
                           double height) {
  g_cad_export.color_count = 5;
  TextLine line(f);
  Write_Title_Lines(&line, title, width, height);
  line.Text(
      "*TABLES\n"
      "-colors 5\n"
      " 1 100 100 100\n"
      " 2 133 133 133\n"
      " 3 165 165 165\n"
      " 4  198 198 198\n"
      " 5  230 230 230\n"
      "-pens 43\n");
  Write_Pens(&line, 5);
  line.Text(
      " 42  0.0001 5\n"
      "\n"
      "-linetypes 5\n"
      "0 0 1\n"
      "1 1 0 2.0 1.0\n"
      "2 2 0 3.0 1.0 0.5 1.0\n"
      "3 1 0 1.0 2.0\n"
      "4 1 0 0.1 20.0\n");

  // The grey layout: numbers right-aligned in three places, heights in nine.
  line.Text("-fonts 12\n");
  for (int i = 0; i < 6; ++i) {
    const FontPair& p = kFonts[i];
    const char* italic = i == 5 ? "1.00  kursiv" : p.italic;
    Put_Format(&line, "%3d « %s  » 0 %d %9.6lf 0.700000 3.000000 %lf 1\n", 2 * i, p.normal, p.second, p.height,
               0.0);
    Put_Format(&line, "%3d « %s  » 0 %d %9.6lf 0.700000 3.000000 %lf 1\n", 2 * i + 1, italic, p.second,
               p.height, 15.0);
  }

  line.Text("-fillings 8\n");
  for (int j = 0; j <= 5; ++j) line.Char(' ').Int(j).Text(" 00.0 1 0 0.20000 ").Int(7 * j + 2).Text(" 0\n");
  line.Text(
      " 6 0.000000 1   0 1.000000 1 0\n"
      " 7 0.000000 1   0 10000.000000 1 4\n");

  Write_Table_End(&line, origin_x, origin_y);
}

FILE* Cad_Create_Plot_File(const char* path) {
  // One plot file at a time: an earlier one that was not closed is dropped.
  if (g_cad_export.created_file) Cad_Discard_Export();
  if (!path || !*path) return nullptr;

  std::string pattern = std::string(path) + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return nullptr;
  // mkstemp makes the file private; the plot file is an ordinary user file.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  FILE* f = fdopen(fd, "w");
  if (!f) {
    close(fd);
    unlink(name.data());
    return nullptr;
  }
  // A plot file runs to hundreds of kilobytes, all through Print_To_File.
  Stream_Give_Buffer(f, size_t(1) << 16);
  Platform_Count_Stream(f);
  g_cad_export.created_file = f;
  g_cad_export.temp_path = name.data();
  g_cad_export.final_path = path;
  return f;
}

void Cad_Discard_Export(void) {
  CadExportState& c = g_cad_export;
  FILE* f = c.created_file ? c.created_file : c.file;
  Platform_Forget_Stream(f);
  if (f) Stream_Close(f);
  if (c.created_file) std::remove(c.temp_path.c_str());
  if (c.file == f) c.file = nullptr;
  Forget_Created_File();
}

int Cad_Open_Export(FILE* file, double x1, double y1, double x2, double y2, double scale, double rotation,
                    const char* title_format, ...) {
  va_list ap;
  va_start(ap, title_format);
  const int r = Open_Formatted(file, x1, y1, x2, y2, scale, rotation, Cad_Write_Header, title_format, ap);
  va_end(ap);
  return r;
}

int Cad_Open_Grey_Export(FILE* file, double x1, double y1, double x2, double y2, double scale,
                         double rotation, const char* title_format, ...) {
  va_list ap;
  va_start(ap, title_format);
  const int r = Open_Formatted(file, x1, y1, x2, y2, scale, rotation, Cad_Write_Grey_Header, title_format, ap);
  va_end(ap);
  return r;
}

int Cad_Open_Export_Custom(FILE* file, double x1, double y1, double x2, double y2, double scale,
                           double rotation, const char* title, CadHeaderWriter header) {
  return Open_Export(file, x1, y1, x2, y2, scale, rotation, title, header ? header : Cad_Write_Header);
}

int Cad_Close_Export(void) {
  CadExportState& c = g_cad_export;
  FILE* f = c.file;
  if (!f) return 0;  // no export open: nothing to close
  TextLine(f).Text("*EOI\n\n");
  const bool write_failed = std::ferror(f) != 0;
  Platform_Forget_Stream(f);
  int result = Stream_Close(f);
  c.file = nullptr;
  if (f == c.created_file) {
    // Only a file that was written completely takes the real name.
    if (write_failed || result != 0 || std::rename(c.temp_path.c_str(), c.final_path.c_str()) != 0) {
      std::remove(c.temp_path.c_str());
      result = EOF;
    }
    Forget_Created_File();
  } else if (write_failed) {
    result = EOF;
  }
  return result;
}

void Cad_Set_Pen(int pen) { g_cad_export.pen = Clamp(pen, 0, 7 * g_cad_export.color_count + 6); }

void Cad_Set_Filling(int filling) {
  g_cad_export.filling = Clamp(filling, -1, 3 * g_cad_export.color_count + 2);
}

void Cad_Set_Line_Type(int type) { g_cad_export.line_type = Clamp(type, 0, 3); }
void Cad_Set_Font(int font) { g_cad_export.font = Clamp(font, 0, 11); }
void Cad_Set_Layer(int layer) {
  TextLine(g_cad_export.file).Text("-setlayer ").Int(Clamp(layer, 0, 4)).Char('\n');
}

double Cad_Plot_Y(double y) { return g_oli_graphic.flip_mode == 2 ? g_oli_graphic.flip_sum - y : y; }

int Cad_Areas_On(void) { return g_cad_export.file && g_cad_export.filling >= 0 ? 1 : 0; }

void Cad_Write_Line(double x1, double y1, double x2, double y2) {
  if (!g_cad_export.file) return;
  TextLine line(g_cad_export.file);
  Cad_Write_Line_Into(&line, x1, y1, x2, y2);
}

void Cad_Write_Line_Into(TextLine* line, double x1, double y1, double x2, double y2) {
  if (!g_cad_export.file) return;
  char from[CAD_POINT_ROOM], to[CAD_POINT_ROOM];
  const size_t from_n = Cad_Point_Text(from, x1, y1);
  Cad_Write_Line_Texts(line, from, from_n, to, Cad_Point_Text(to, x2, y2));
}

size_t Cad_Point_Text(char* out, double x, double y) {
  size_t n = Text_Fixed_Kept(out, x);
  out[n++] = ' ';
  return n + Text_Fixed_Kept(out + n, Cad_Plot_Y(y));
}

void Cad_Write_Line_Texts(TextLine* line, const char* from, size_t from_n, const char* to, size_t to_n) {
  CadExportState& c = g_cad_export;
  if (!c.file) return;
  const int e = c.next_entity, p = c.next_point, pen = c.pen, type = c.line_type;
  // Eight numbers of up to 11 bytes, 34 bytes of text and the points.
  line->Made(from_n + to_n + 128, [&](char* out) {
    out = Text_Int(Text_Put(out, "-line @", 7), e);
    out = Text_Int(Text_Put(out, " ( @", 4), p);
    *out++ = ' ';
    out = Text_Put(Text_Put(out, from, from_n), " ) #", 4);
    char* const next = out;
    out = Text_Int(out, p + 1);
    const size_t next_n = size_t(out - next);
    *out++ = ' ';
    out = Text_Int(out, pen);
    *out++ = ' ';
    out = Text_Int(out, type);
    out = Text_Put(Text_Put(out, " 1 0.0\n-point @", 15), next, next_n);
    *out++ = ' ';
    out = Text_Put(out, to, to_n);
    *out++ = '\n';
    return out;
  });
  c.next_entity += 1;
  c.next_point += 2;
}

void Cad_Open_Group(void) { TextLine(g_cad_export.file).Piece("-opengroup\n", 11); }
void Cad_Close_Group(void) { TextLine(g_cad_export.file).Piece("-closegroup\n", 12); }

void Cad_Begin_Area(int holes) { Print_To_File(g_cad_export.file, "-area / %d %d\n", holes, g_cad_export.filling); }

void Cad_Write_Boundary(int n, const double* xs, const double* ys, CadSegmentForm form) {
  CadExportState& c = g_cad_export;
  if (!c.file || n < 1) return;
  const int e = c.next_entity, p = c.next_point;
  const char* tail = form == CAD_SEGMENT_POLYGON ? "0 1 0.0 )" : "0 0 0.0 )";
  Print_To_File(c.file, " %d", n);
  for (int i = 0; i < n; ++i) {
    const int next = i + 1 < n ? p + i + 1 : p;
    const double y = Cad_Plot_Y(ys[i]);
    if (form == CAD_SEGMENT_RECTANGLE && i == n - 1)
      Print_To_File(c.file, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d %s\n", e + i, p + i, xs[i], y, next, c.pen, tail);
    else
      Write_Segment(e + i, p + i, xs[i], y, next, tail);
  }
  c.next_entity += n;
  c.next_point += n;
}

void Cad_Write_Circle_Boundary(double x, double y, double r) {
  CadExportState& c = g_cad_export;
  if (!c.file) return;
  const int e = c.next_entity, p = c.next_point;
  const double py = Cad_Plot_Y(y);
  Print_To_File(c.file, " %d", 2);
  Print_To_File(c.file, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", e, p, x, py + r, p + 1, c.pen, r);
  Print_To_File(c.file, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", e + 1, p + 1, x, py - r, p, c.pen, r);
  c.next_entity += 2;
  c.next_point += 2;
}
