// Lines, rectangles, polygons, bands and arrows of the drawing writer.

#include "oli/olilines.h"

#include <cmath>
#include <utility>

#include "core/polygon2d.h"
#include "core/sorting.h"
#include "core/textline.h"
#include "core/ulmo.h"
#include "core/numeric.h"
#include "oli/plotexp.h"
#include "oli/uoliplot.h"

namespace {

// A rectangle's corners, turned and put in the block's axis order: x1 at the
// start of the block's x axis, y1 at the start of the plot file's y axis.
struct OrderedRect {
  double x1, y1, x2, y2;
};

OrderedRect Order_Rectangle(double x1, double y1, double x2, double y2) {
  const OliGraphicState& g = g_oli_graphic;
  Oli_Turn_Point(&x1, &y1);
  Oli_Turn_Point(&x2, &y2);
  if ((x1 > x2 && g.x_mode == 1) || (x1 < x2 && g.x_mode == 3)) std::swap(x1, x2);
  if ((y1 > y2 && g.flip_mode == 0) || (y1 < y2 && g.flip_mode == 2)) std::swap(y1, y2);
  return {x1, y1, x2, y2};
}

void Write_Rectangle_Record(const OrderedRect& r) {
  const OliGraphicState& g = g_oli_graphic;
  Print_To_File(g.stream, " 24  %lf %lf %lf %lf\n", r.x1 * g.scale_x, r.y2 * g.scale_y, r.x2 * g.scale_x,
                r.y1 * g.scale_y);
}

// The boundary of an ordered rectangle: (x1, y1), (x1, y2), (x2, y2), (x2, y1).
void Write_Rectangle_Boundary(const OrderedRect& r, CadSegmentForm form) {
  const double xs[4] = {r.x1, r.x1, r.x2, r.x2};
  const double ys[4] = {r.y1, r.y2, r.y2, r.y1};
  Cad_Write_Boundary(4, xs, ys, form);
}

// Record 1, a line in the block frame (points already turned).
void Write_Line_Record(TextLine* line, double x1, double y1, double x2, double y2) {
  const OliGraphicState& g = g_oli_graphic;
  line->Text(" 1  ")
      .Fixed(x1 * g.scale_x)
      .Char(' ')
      .Fixed(y1 * g.scale_y)
      .Char(' ')
      .Fixed(x2 * g.scale_x)
      .Char(' ')
      .Fixed(y2 * g.scale_y)
      .Char('\n');
}

// A line's ends as its records take them: the box widened, then turned.
void Turned_Ends(double* x1, double* y1, double* x2, double* y2) {
  Oli_Extend_Bounding_Box(*x1, *y1);
  Oli_Extend_Bounding_Box(*x2, *y2);
  Oli_Turn_Point(x1, y1);
  Oli_Turn_Point(x2, y2);
}

void Widen_By_Extremes(int n, const double* xs, const double* ys) {
  Oli_Extend_Bounding_Box(xs[Index_Of_Extreme(n, xs, 0)], ys[Index_Of_Extreme(n, ys, 0)]);
  Oli_Extend_Bounding_Box(xs[Index_Of_Extreme(n, xs, 1)], ys[Index_Of_Extreme(n, ys, 1)]);
}

}  // namespace

OliLineBatch::OliLineBatch() : OliLineBatch(nullptr) {}

OliLineBatch::OliLineBatch(TextLine* line)
    : own_(line ? nullptr : g_oli_graphic.stream),
      oli_(line ? line : &own_),
      cad_(g_cad_export.file),
      shared_(g_oli_graphic.stream && g_oli_graphic.stream == g_cad_export.file) {}

// The box widened by the point as given, then the point turned.
void OliLineBatch::Make(double x, double y, PointTexts* p) {
  const OliGraphicState& g = g_oli_graphic;
  Oli_Extend_Bounding_Box(x, y);
  Oli_Turn_Point(&x, &y);
  if (g.stream) {
    size_t n = Text_Fixed_Kept(p->oli, x * g.scale_x);
    p->oli[n++] = ' ';
    p->oli_n = n + Text_Fixed_Kept(p->oli + n, y * g.scale_y);
  }
  if (g_cad_export.file) p->plot_n = Cad_Point_Text(p->plot, x, y);
}

// Record 1 and the plot line between two made points.
void OliLineBatch::Emit(const PointTexts& from, const PointTexts& to) {
  oli_->Made(from.oli_n + to.oli_n + 6, [&](char* out) {
    out = Text_Put(Text_Put(out, " 1  ", 4), from.oli, from.oli_n);
    *out++ = ' ';
    out = Text_Put(out, to.oli, to.oli_n);
    *out++ = '\n';
    return out;
  });
  if (shared_) oli_->Write();
  Cad_Write_Line_Texts(&cad_, from.plot, from.plot_n, to.plot, to.plot_n);
  if (shared_) cad_.Write();
}

void OliLineBatch::Start(double x, double y) { Make(x, y, &points_[last_]); }

void OliLineBatch::To(double x, double y) {
  const int next = 1 - last_;
  Make(x, y, &points_[next]);
  Emit(points_[last_], points_[next]);
  last_ = next;
}

void Oli_Draw_Line_Into(TextLine* line, double x1, double y1, double x2, double y2) {
  Turned_Ends(&x1, &y1, &x2, &y2);
  Write_Line_Record(line, x1, y1, x2, y2);
  Oli_Before_Plot_Write(line);
  Cad_Write_Line(x1, y1, x2, y2);
}

int Oli_Draw_Line(double x1, double y1, double x2, double y2) {
  {
    TextLine line(g_oli_graphic.stream);
    Oli_Draw_Line_Into(&line, x1, y1, x2, y2);
  }
  return Oli_Graphic_Status();
}

int Oli_Draw_Line_Offset(double x1, double y1, double x2, double y2, double dx, double dy) {
  Oli_Extend_Bounding_Box(x1 + dx, y1 + dy);
  Oli_Extend_Bounding_Box(x2 + dx, y2 + dy);
  Oli_Turn_Point(&x1, &y1);
  Oli_Turn_Point(&x2, &y2);
  Oli_Turn_Point(&dx, &dy);
  TextLine line(g_oli_graphic.stream);
  Write_Line_Record(&line, x1 + dx, y1 + dy, x2 + dx, y2 + dy);
  line.Write();
  return Oli_Graphic_Status();
}

int Oli_Draw_Rectangle(double x1, double y1, double x2, double y2) {
  {
    OliLineBatch batch;
    batch.Start(x1, y1);
    batch.To(x1, y2);
    batch.To(x2, y2);
    batch.To(x2, y1);
    batch.To(x1, y1);
  }
  return Oli_Graphic_Status();
}

int Oli_Draw_Rectangle_Centered(double x, double y, double w, double h) {
  return Oli_Draw_Rectangle(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
}

int Oli_Fill_Rectangle(double x1, double y1, double x2, double y2) {
  Oli_Extend_Bounding_Box(x1, y1);
  Oli_Extend_Bounding_Box(x2, y2);
  const OrderedRect r = Order_Rectangle(x1, y1, x2, y2);
  Write_Rectangle_Record(r);
  if (Cad_Areas_On()) {
    Cad_Begin_Area(0);
    Write_Rectangle_Boundary(r, CAD_SEGMENT_RECTANGLE);
  }
  return Oli_Graphic_Status();
}

int Oli_Fill_Rectangle_Centered(double x, double y, double w, double h) {
  return Oli_Fill_Rectangle(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
}

int Oli_Fill_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double hx1, double hy1,
                                 double hx2, double hy2) {
  const OliGraphicState& g = g_oli_graphic;
  Oli_Extend_Bounding_Box(x1, y1);
  Oli_Extend_Bounding_Box(x2, y2);
  const OrderedRect outer = Order_Rectangle(x1, y1, x2, y2);
  Write_Rectangle_Record(outer);
  Print_To_File(g.stream, " 20  0\n");

  // The hole takes the outer rectangle's axis order, so that it is drawn in
  // every block orientation; it must lie strictly inside.
  const OrderedRect hole = Order_Rectangle(hx1, hy1, hx2, hy2);
  const bool inside = std::fmin(hole.x1, hole.x2) > std::fmin(outer.x1, outer.x2) &&
                      std::fmax(hole.x1, hole.x2) < std::fmax(outer.x1, outer.x2) &&
                      std::fmin(hole.y1, hole.y2) > std::fmin(outer.y1, outer.y2) &&
                      std::fmax(hole.y1, hole.y2) < std::fmax(outer.y1, outer.y2);
  if (inside) Write_Rectangle_Record(hole);

  if (Cad_Areas_On()) {
    Cad_Begin_Area(inside ? 1 : 0);
    Write_Rectangle_Boundary(outer, CAD_SEGMENT_RECTANGLE);
    if (inside) Write_Rectangle_Boundary(hole, CAD_SEGMENT_PLAIN);
  }
  return Oli_Graphic_Status();
}

void Oli_Write_Point_Record(int n, const double* xs, const double* ys, const char* end) {
  const OliGraphicState& g = g_oli_graphic;
  TextLine line(g.stream);
  line.Text(" 18 ").Int(n);
  for (int i = 0; i < n; ++i) line.Char(' ').Fixed(xs[i] * g.scale_x).Char(' ').Fixed(ys[i] * g.scale_y);
  line.Text(end);
}

int Oli_Draw_Polygon(int n, const double* xs, const double* ys) {
  const int count = n < 0 ? -n : n;
  if (count < 2) return Oli_Graphic_Status();
  {
    OliLineBatch batch;
    batch.Start(xs[0], ys[0]);
    for (int i = 1; i < count; ++i) batch.To(xs[i], ys[i]);
    if (n > 0) batch.To(xs[0], ys[0]);
  }
  return Oli_Graphic_Status();
}

int Oli_Fill_Polygon(int n, double* xs, double* ys) {
  if (!g_oli_graphic.filling_enabled) return Oli_Graphic_Status();
  return Oli_Write_Filled_Polygon(n, xs, ys);
}

int Oli_Write_Filled_Polygon(int n, double* xs, double* ys) {
  const OliGraphicState& g = g_oli_graphic;
  if (n < 1) return Oli_Graphic_Status();
  Widen_By_Extremes(n, xs, ys);
  Transform_Points(xs, ys, n, 0.0, 0.0, g.rotation, 1.0);
  Oli_Write_Point_Record(n, xs, ys, " \n");
  if (Cad_Areas_On()) {
    Cad_Begin_Area(0);
    Cad_Write_Boundary(n, xs, ys, CAD_SEGMENT_POLYGON);
  }
  Untransform_Points(xs, ys, n, 0.0, 0.0, g.rotation, 1.0);
  return Oli_Graphic_Status();
}

int Oli_Fill_Triangle(double xs[3], double ys[3]) { return Oli_Write_Filled_Polygon(3, xs, ys); }
int Oli_Fill_Quad(double xs[4], double ys[4]) { return Oli_Write_Filled_Polygon(4, xs, ys); }

int Oli_Draw_Band(double x1, double y1, double x2, double y2, double width, int outline) {
  const double a = Line_Angle_Full(x1, y1, x2, y2);
  double xs[4] = {x1, x2, x2, x1};
  double ys[4] = {y1, y2, y2, y1};
  Transform_Points(xs, ys, 4, x1, y1, a, 1.0);
  ys[0] = ys[1] = -width / 2;
  ys[2] = ys[3] = width / 2;
  Untransform_Points(xs, ys, 4, x1, y1, a, 1.0);
  if (g_oli_graphic.filling_enabled) Oli_Fill_Quad(xs, ys);
  if (outline) Oli_Draw_Polygon(4, xs, ys);
  return Oli_Graphic_Status();
}

int Oli_Draw_Arrow_Line(double x1, double y1, double x2, double y2, double head_length, double head_width) {
  const double w = std::hypot(x2 - x1, y2 - y1);
  const double a = std::atan2(y2 - y1, x2 - x1) + NUM_PI;
  const double r = head_length, t = head_width;
  double xs[5] = {0.0, -r, -r, -w, -r};
  double ys[5] = {0.0, -t / 2, t / 2, 0.0, 0.0};
  Untransform_Points(xs, ys, 5, x1, y1, a, 1.0);
  Oli_Begin_Group();
  Oli_Draw_Line(xs[0], ys[0], xs[3], ys[3]);
  Oli_Draw_Line(xs[0], ys[0], xs[1], ys[1]);
  Oli_Draw_Line(xs[0], ys[0], xs[2], ys[2]);
  return Oli_End_Group();
}
