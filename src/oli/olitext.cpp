// Texts, boxed and circled labels, and the sample sheet of the fill patterns.

#include "oli/olitext.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/prefix.h"
#include "core/textline.h"
#include "core/textutil.h"
#include "core/ulmo.h"
#include "core/numeric.h"
#include "oli/oliarcs.h"
#include "oli/olilines.h"
#include "oli/olipara.h"
#include "oli/plotexp.h"
#include "oli/uoliplot.h"
#include "platform/kvrowin.h"

namespace {

// Longest formatted text in bytes. The four functions with a format argument expand into stack
// buffers one byte larger, which leaves room for the terminating zero.
constexpr int kFormattedLength = 255;

// How a text's plot entity gives its angle.
enum class PlotAngle { kZero, kNinety, kValue };

// The plot-file text entity; the position is in the block's frame, unscaled,
// and its y is flipped here.
void Write_Plot_Text(double x, double y, int alignment, PlotAngle angle, double degrees, const char* text) {
  FILE* f = g_cad_export.file;
  if (!f) return;  // no export open: the text goes only to the printout
  // The length is counted in bytes and written plus one, and the same count limits the piece
  // written below, so both must come from the same string. The text must not be null here; the
  // public functions pass it through Text_Or_Empty or format it into a buffer first.
  const size_t n = std::strlen(text);
  TextLine line(f);
  line.Text("-text / 1 ").Int(static_cast<int>(n) + 1).Char(' ').Int(g_cad_export.font).Text(" 2 1 ");
  line.Int(alignment).Char(' ').Fixed(x).Char(' ').Fixed(Cad_Plot_Y(y));
  switch (angle) {
    case PlotAngle::kZero: line.Text(" 0."); break;
    case PlotAngle::kNinety: line.Text(" 90."); break;
    case PlotAngle::kValue: line.Char(' ').Fixed(degrees); break;
  }
  line.Text(" 1.2 0. 0.\n    «").Piece(text, n).Text("»\n");
}

// The quoted text and the line end that close every text record.
void Write_Quoted(TextLine* line, const char* text) { line->Text(" «").Text(text).Text("»\n"); }

// Record 9 at the unrotated point, and its plot entity.
int Write_Aligned_Text(double x, double y, int code, int plot_alignment, PlotAngle angle, double degrees,
                       const char* text) {
  const OliGraphicState& g = g_oli_graphic;
  // Only the printout record is scaled. The plot entity below gets the plain x and y, so scaling
  // the parameters in place would shift it.
  const double bx = x * g.scale_x, by = y * g.scale_y;
  {
    // The braces end the TextLine before the status is read below. The record holds the same point
    // twice, followed by the alignment code.
    TextLine line(g.stream);
    line.Text(" 9 ").Fixed(bx).Char(' ').Fixed(by).Char(' ').Fixed(bx).Char(' ').Fixed(by).Char(' ').Int(code);
    Write_Quoted(&line, text);
  }
  Write_Plot_Text(x, y, plot_alignment, angle, degrees, text);
  return Oli_Graphic_Status();
}

// Angle of a turned text on the page (record 14) and in the plot file.
double Record_Angle() { return (g_oli_graphic.text_angle - g_oli_graphic.rotation) * NUM_RAD_TO_DEG; }
// The two angles treat the block rotation with opposite signs: a text angle of 30 degrees in a
// block rotated by 10 gives 20 in record 14 but 40 in the plot file. Both fields are kept in
// radians and converted here.
double Plot_Angle() { return (g_oli_graphic.rotation + g_oli_graphic.text_angle) * NUM_RAD_TO_DEG; }
void Write_Angle_Record(TextLine* line) { line->Text(" 14 ").Fixed(Record_Angle()).Text(" 0\n"); }

// Record 14, then record 10 at the turned point, and its plot entity.
int Write_Turned_Text(double x, double y, int code, int plot_alignment, const char* text) {
  const OliGraphicState& g = g_oli_graphic;
  // Turns the point in place before it is scaled. With different x and y scales, turning
  // afterwards would give another position. The plot entity below uses the turned point too, still
  // unscaled.
  Oli_Turn_Point(&x, &y);
  const double bx = x * g.scale_x, by = y * g.scale_y;
  {
    TextLine line(g.stream);
    Write_Angle_Record(&line);
    line.Text(" 10 ").Fixed(bx).Char(' ').Fixed(by).Char(' ').Fixed(bx).Char(' ').Fixed(by).Char(' ').Int(code);
    Write_Quoted(&line, text);
  }
  Write_Plot_Text(x, y, plot_alignment, PlotAngle::kValue, Plot_Angle(), text);
  return Oli_Graphic_Status();
}

// Adds a horizontal part of 1, 2 or 4 and a vertical part of 0, 8 or 24 to 200. Kinds (4, 4) give
// 200 + 2 + 8 = 210, the code the centred texts pass directly, and (0, 4) gives 202. Unlisted
// kinds fall into the last branch of each choice, whereas Plot_Alignment centres them, so the two
// results agree only for the listed kinds.
int Alignment_Code(int vertical, int horizontal) {
  const int h = horizontal == 1 ? 4 : (horizontal == 4 ? 2 : 1);
  const int v = vertical == 0 ? 0 : (vertical == 4 ? 8 : 24);
  return 200 + h + v;
}

// Plot alignment 1..9 of the kinds; any other combination is centred.
int Plot_Alignment(int vertical, int horizontal) {
  int row, column;
  switch (vertical) {
    case 0: row = 0; break;
    case 4: row = 1; break;
    case 2: row = 2; break;
    default: return 5;
  }
  switch (horizontal) {
    case 3: column = 1; break;
    case 4: column = 2; break;
    case 1: column = 3; break;
    default: return 5;
  }
  // Vertical 2 with horizontal 4 is row 2, column 2, so 3 * 2 + 2 = 8, the value
  // Oli_Draw_Text_Top_Centered passes beside code 226.
  return 3 * row + column;
}

}  // namespace

// Record 2 carries a single point and no alignment code. The plot entity needs an alignment, so it
// gets 7, which is what Plot_Alignment yields for kinds (2, 3).
int Oli_Draw_Text(double x, double y, const char* text) {
  const OliGraphicState& g = g_oli_graphic;
  text = Text_Or_Empty(text);
  {
    TextLine line(g.stream);
    line.Text(" 2 ").Fixed(x * g.scale_x).Char(' ').Fixed(y * g.scale_y);
    Write_Quoted(&line, text);
  }
  Write_Plot_Text(x, y, 7, PlotAngle::kZero, 0.0, text);
  return Oli_Graphic_Status();
}

int Oli_Draw_Text_Middle_Right(double x, double y, const char* text) {
  return Write_Aligned_Text(x, y, 212, 6, PlotAngle::kZero, 0.0, Text_Or_Empty(text));
}

int Oli_Draw_Text_Centered(double x, double y, const char* text) {
  return Write_Aligned_Text(x, y, 210, 5, PlotAngle::kZero, 0.0, Text_Or_Empty(text));
}

// The turn lies in the alignment code 466 for the printout and in the fixed 90 degrees for the
// plot file. The degrees argument is ignored with kNinety.
int Oli_Draw_Text_Vertical(double x, double y, const char* text) {
  return Write_Aligned_Text(x, y, 466, 5, PlotAngle::kNinety, 0.0, Text_Or_Empty(text));
}

int Oli_Draw_Text_Top_Centered(double x, double y, const char* text) {
  return Write_Aligned_Text(x, y, 226, 8, PlotAngle::kZero, 0.0, Text_Or_Empty(text));
}

int Oli_Draw_Text_Bottom_Centered(double x, double y, const char* text) {
  return Write_Aligned_Text(x, y, 202, 2, PlotAngle::kZero, 0.0, Text_Or_Empty(text));
}

int Oli_Draw_Text_Angled(double x, double y, const char* text) {
  const OliGraphicState& g = g_oli_graphic;
  text = Text_Or_Empty(text);
  // The point is turned once for both outputs, and the angle record has to precede the text record
  // it applies to.
  Oli_Turn_Point(&x, &y);
  {
    TextLine line(g.stream);
    Write_Angle_Record(&line);
    line.Text(" 3 ").Fixed(x * g.scale_x).Char(' ').Fixed(y * g.scale_y);
    Write_Quoted(&line, text);
  }
  Write_Plot_Text(x, y, 7, PlotAngle::kValue, Plot_Angle(), text);
  return Oli_Graphic_Status();
}

int Oli_Draw_Text_Rotated_Centered(double x, double y, const char* text) {
  return Write_Turned_Text(x, y, 210, 5, Text_Or_Empty(text));
}

int Oli_Draw_Text_Format(double x, double y, int vertical, int horizontal, const char* format, ...) {
  char text[kFormattedLength + 1];
  va_list ap;
  va_start(ap, format);
  Format_Va_Into(text, sizeof text, format, ap);
  va_end(ap);
  return Write_Aligned_Text(x, y, Alignment_Code(vertical, horizontal), Plot_Alignment(vertical, horizontal),
                            PlotAngle::kValue, Plot_Angle(), text);
}

int Oli_Draw_Text_Rotated_Format(double x, double y, int vertical, int horizontal, const char* format, ...) {
  char text[kFormattedLength + 1];
  va_list ap;
  va_start(ap, format);
  Format_Va_Into(text, sizeof text, format, ap);
  va_end(ap);
  // The same pair of kinds goes through both tables, so the printout and the plot file place the
  // text alike around the turned point.
  return Write_Turned_Text(x, y, Alignment_Code(vertical, horizontal), Plot_Alignment(vertical, horizontal), text);
}

int Oli_Draw_Boxed_Text(const char* text, double x, double y, double height, double scale) {
  text = Text_Or_Empty(text);
  Oli_Begin_Group();
  // The field stays blank whether filling is enabled or not.
  TextLine(g_oli_graphic.stream).Text(" 20  0\n");
  const size_t n = std::strlen(text);
  // Half height of the box; dividing by scale brings the text height to model units, so scale must
  // not be zero.
  const double b = 0.8 * height / scale;
  // Half width, estimated from the byte count and not measured. With height 0.5 and scale 1, b is
  // 0.4; "abc" gives a = 0.4 * 0.8 * 3 = 0.96, one character gives a square, and an empty text
  // gives width 0, so the box shrinks to a vertical line.
  const double a = n <= 1 ? b * static_cast<double>(n) : b * 0.8 * static_cast<double>(n);
  // The field is filled first, since the frame and text drawn later would otherwise be covered.
  Oli_Fill_Rectangle(x - a, y - b, x + a, y + b);
  Oli_Draw_Line(x - a, y - b, x - a, y + b);
  Oli_Draw_Line(x - a, y + b, x + a, y + b);
  Oli_Draw_Line(x + a, y + b, x + a, y - b);
  Oli_Draw_Line(x + a, y - b, x - a, y - b);
  Oli_Draw_Text_Rotated_Centered(x, y, text);
  return Oli_End_Group();
}

int Oli_Draw_Boxed_Text_Scaled(double x, double y, double height, double scale, const char* text) {
  // This record is written before the group of Oli_Draw_Boxed_Text opens, so it stands outside
  // that group, unlike the same record in Oli_Draw_Circled_Text.
  TextLine(g_oli_graphic.stream).Text(" 4 2\n");
  return Oli_Draw_Boxed_Text(text, x, y, height, scale);
}

int Oli_Draw_Boxed_Text_Format(double x, double y, double height, double scale, const char* format, ...) {
  char text[kFormattedLength + 1];
  va_list ap;
  va_start(ap, format);
  Format_Va_Into(text, sizeof text, format, ap);
  va_end(ap);
  return Oli_Draw_Boxed_Text_Scaled(x, y, height, scale, text);
}

int Oli_Draw_Boxed_Text_Height(double x, double y, double height, const char* text) {
  // The height goes out in record 13 ahead of the box's group, and the same value sizes the box
  // through the block's y scale, which keeps text and frame in proportion.
  TextLine(g_oli_graphic.stream).Text(" 13 ").Fixed(height).Char('\n');
  return Oli_Draw_Boxed_Text(text, x, y, height, g_oli_graphic.scale_y);
}

int Oli_Draw_Boxed_Number(double x, double y, double height, int number) {
  // The longest 32-bit value, -2147483648, takes 11 characters plus the terminator, so 16 is
  // enough.
  char text[16];
  *Text_Int(text, number) = '\0';
  return Oli_Draw_Boxed_Text_Height(x, y, height, text);
}

int Oli_Draw_Circled_Text(double x, double y, double height, double scale, const char* text) {
  OliDoc* s = g_oli_graphic.stream;
  text = Text_Or_Empty(text);
  Oli_Begin_Group();
  TextLine(s).Text(" 38 0   0\n 20  0\n 4 2\n");
  const size_t n = std::strlen(text);
  // The circle's size grows with the byte count: height 0.5 at scale 1 gives 2 * 0.5 * 1.52 = 1.52
  // for "42".
  double d = static_cast<double>(n) * (height / scale) * 1.52;
  // A single character would get too tight a circle, so 0.76 becomes 1.14 here. An empty text
  // stays at 0.
  if (n <= 1) d *= 1.5;
  Oli_Fill_Circle(x, y, d);
  Oli_Draw_Arc(x, y, d, 0.0, 360.0);
  Oli_Draw_Text_Rotated_Centered(x, y, text);
  return Oli_End_Group();
}

int Oli_Draw_Circled_Text_Format(double x, double y, double height, double scale, const char* format, ...) {
  char text[kFormattedLength + 1];
  va_list ap;
  va_start(ap, format);
  Format_Va_Into(text, sizeof text, format, ap);
  va_end(ap);
  return Oli_Draw_Circled_Text(x, y, height, scale, text);
}

int Oli_Draw_Circled_Number(double x, double y, double height, double scale, int number) {
  char text[16];
  *Text_Int(text, number) = '\0';
  return Oli_Draw_Circled_Text(x, y, height, scale, text);
}

int Oli_Write_Fill_Pattern_Sheet(OliDoc* stream) {
  Oli_Write_Text(stream, "╬bAuswahl an Füllmustern zur Schichtdarstellung im Ausdruck:\n");
  // A graphic block stands outside the paragraph blocks.
  Oli_End_Text_Block(stream);
  Oli_Begin_Graphic(stream, 0, 26, 15, 0, 1, 1, 0, nullptr);
  double x = 0.0, y = 0.0;
  // Draws 65 fields, six to a row: ten full rows and a last one with five, 15 wide and 22 high in
  // total.
  for (int i = 0; i <= 64; ++i) {
    Oli_Set_Fill_Pattern(i);
    Oli_Fill_Rectangle(x, y, x + 2.5, y + 2);
    Oli_Draw_Rectangle(x, y, x + 2.5, y + 2);
    // Pattern 0 is set for a small field in the middle of the sample, so that the number, centred
    // on the same point, does not stand on the pattern. The next pass sets its own pattern again.
    Oli_Set_Fill_Pattern(0);
    Oli_Fill_Rectangle(x + 1, y + 0.75, x + 1.5, y + 1.25);
    char number[16];
    *Text_Int(number, i) = '\0';
    Oli_Draw_Text_Centered(x + 1.25, y + 1, number);
    // Multiples of 2.5 are exact in binary, so the sixth field is at exactly 12.5 and the row
    // change cannot slip. Pattern 6 thus starts the second row at (0, 2).
    if (x >= 12.5) {
      y += 2;
      x = 0;
    } else {
      x += 2.5;
    }
  }
  TextLine(stream).Text(" -1\n");
  // The stream's error flag stays set once a write has failed, so one test at the end covers the
  // whole sheet.
  return stream && !std::ferror(stream) ? 0 : -1;
}

int Oli_Show_Fill_Pattern_Sheet(void) {
  FILE* f = Open_Prefixed_File(".TMP", "w");
  if (!f) return 0;  // the sheet file could not be made
  // The sheet's block takes the stream; the caller's stream comes back, so
  // that nothing is left pointing at the file closed here.
  OliDoc* previous = g_oli_graphic.stream;
  Oli_Write_Fill_Pattern_Sheet(f);
  g_oli_graphic.stream = previous;
  // Closing writes out what is still buffered, so it must come before the viewer opens the file by
  // name.
  std::fclose(f);
  char path[PREFIX_BUFFER_SIZE];
  // The name is built from the same suffix as the file opened above, so the two must be changed
  // together.
  if (!Build_Prefixed_Name(path, ".TMP", sizeof path)) return 0;
  return Quick_OLI_View(Get_File_Prefix(), path);
}
