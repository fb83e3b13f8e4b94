// The form kit's drawings in world coordinates, mapped into the current view.

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/polygon2d.h"
#include "platform/kvrowin.h"
#include "ui/form_internal.h"
#include "ui/view.h"

namespace {

struct Transform {
  double ox = 0, oy = 0, angle = 0, scale = 1.0;
};

// A filled polygon keeps its own points: several polygons may share a view,
// and a node of a page drawn earlier finds its serial gone and draws nothing.
struct FilledPolygon {
  int view;
  intptr_t serial;
  int colour;
  std::vector<int> xs, ys;
};
// The world transform, the line switch and the filled polygons;
// Form_World_Fresh makes them fresh.
struct FormWorldState {
  Transform tf;
  int line_switch = 1;
  std::vector<FilledPolygon> polygons;
  intptr_t next_serial = 1;
};
FormWorldState s_world;

void Map(double x, double y, int* px, int* py) {
  Form_World_To_View(&x, &y);
  *px = Form_Round(x);
  *py = Form_Round(y);
}

void Line_Node(double x1, double y1, double x2, double y2) {
  int a, b, c, d;
  Map(x1, y1, &a, &b);
  Map(x2, y2, &c, &d);
  View_Add_Line(g_form.view, a, b, c, d, g_form.text_colour);
}

void Draw_Polygon(int sx0, int sy0, int, int, void* user) {
  intptr_t serial = reinterpret_cast<intptr_t>(user);
  for (const FilledPolygon& p : s_world.polygons) {
    if (p.serial != serial) continue;
    std::vector<int> xs(p.xs), ys(p.ys);
    for (size_t i = 0; i < xs.size(); ++i) xs[i] += sx0, ys[i] += sy0;
    int old = pxQFgc();
    pxFgc(p.colour);
    pxFill(int(xs.size()), xs.data(), ys.data());
    pxFgc(old);
    return;
  }
}

}  // namespace

void Form_World_Forget_View(int view) {
  std::erase_if(s_world.polygons, [view](const FilledPolygon& p) { return p.view == view; });
}

void Form_Set_Transform(double origin_x, double origin_y, double angle, double scale) {
  s_world.tf = {origin_x, origin_y, angle, scale};
}

double Form_Get_Scale(void) { return s_world.tf.scale; }

void Form_Set_Line_Switch(int on) { s_world.line_switch = on; }

void Form_World_To_View(double* x, double* y) {
  double c = std::cos(s_world.tf.angle), s = std::sin(s_world.tf.angle);
  double u = s_world.tf.scale * *x - s_world.tf.ox, v = s_world.tf.scale * *y - s_world.tf.oy;
  *x = c * u + s * v;
  *y = c * v - s * u;
}

void Form_View_To_World(double* x, double* y) {
  double c = std::cos(s_world.tf.angle), s = std::sin(s_world.tf.angle);
  double X = *x, Y = *y;
  *x = (c * X - s * Y + s_world.tf.ox) / s_world.tf.scale;
  *y = (s * X + c * Y + s_world.tf.oy) / s_world.tf.scale;
}

double Form_World_Distance(double x1, double y1, double x2, double y2) {
  Form_World_To_View(&x1, &y1);
  Form_World_To_View(&x2, &y2);
  return std::hypot(x2 - x1, y2 - y1);
}

void Form_World_Line(double x1, double y1, double x2, double y2) {
  if (g_form.view < 0 || s_world.line_switch != 1) return;
  Line_Node(x1, y1, x2, y2);
}

void Form_World_Rectangle(double x1, double y1, double x2, double y2) {
  Form_World_Line(x1, y1, x2, y1);
  Form_World_Line(x2, y1, x2, y2);
  Form_World_Line(x2, y2, x1, y2);
  Form_World_Line(x1, y2, x1, y1);
}

void Form_World_Box(double x1, double y1, double x2, double y2) {
  if (g_form.view < 0) return;
  int a, b, c, d;
  Map(x1, y1, &a, &b);
  Map(x2, y2, &c, &d);
  View_Add_Box(g_form.view, a, b, c, d, g_form.fill_colour);
}

void Form_World_Circle(double cx, double cy, double r) {
  const double step = M_PI / 36;
  for (int k = 0; k < 72; ++k)
    Form_World_Line(cx + r * std::cos(k * step), cy + r * std::sin(k * step), cx + r * std::cos((k + 1) * step),
                    cy + r * std::sin((k + 1) * step));
}

void Form_World_Arc(double cx, double cy, double r, double a0, double a1) {
  const double step = M_PI / 36;
  for (double a = a0; a + step < a1; a += step)
    Form_World_Line(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(a + step),
                    cy + r * std::sin(a + step));
}

void Form_World_Polygon_Outline(int n, const double x[], const double y[]) {
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    Form_World_Line(x[i], y[i], x[j], y[j]);
  }
}

void Form_World_Filled_Circle(double cx, double cy, double r) {
  double d = r < 10 ? M_PI / 32 : r < 100 ? M_PI / 64 : M_PI / 128;
  for (int k = 0;; ++k) {
    double t = k * d;
    Form_World_Box(cx + r * std::sin(t), cy + r * std::cos(t), cx - r * std::sin(t), cy - r * std::cos(t));
    if ((k + 1) * d >= M_PI / 2 - 1e-12) break;
  }
}

void Form_World_Filled_Polygon(int n, const double x[], const double y[]) {
  if (g_form.view < 0 || n < 1) return;
  FilledPolygon p{g_form.view, s_world.next_serial++, g_form.fill_colour, std::vector<int>(size_t(n)),
                  std::vector<int>(size_t(n))};
  for (int i = 0; i < n; ++i) Map(x[i], y[i], &p.xs[size_t(i)], &p.ys[size_t(i)]);
  View_Add_Draw_Callback(g_form.view, 0, 0, 0, 0, reinterpret_cast<void*>(p.serial), Draw_Polygon);
  s_world.polygons.push_back(std::move(p));
}

void Form_World_Dimension(int mode, double x1, double y1, double x2, double y2, double extension) {
  if (g_form.view < 0) return;
  double sc = s_world.tf.scale;
  if (mode == 0 || mode == 3) {
    y1 = (y1 + s_world.tf.oy) / sc;
    y2 = (y2 + s_world.tf.oy) / sc;
  }
  if (mode == 1 || mode == 3) {
    x1 = (x1 + s_world.tf.ox) / sc;
    x2 = (x2 + s_world.tf.ox) / sc;
  }
  double a = Line_Angle(x1, y1, x2, y2);
  double px[2] = {x1, x2}, py[2] = {y1, y2};
  Transform_Points(px, py, 2, 0, 0, a, 1);
  double t = 5 / sc, e = extension / sc;
  if (px[1] < px[0]) t = -t;
  double lx[6] = {px[0] - t, px[1] + t, px[0], px[0], px[1], px[1]};
  double ly[6] = {py[0], py[1], py[0] - t, py[0] + e, py[1] - t, py[1] + e};
  Untransform_Points(lx, ly, 6, 0, 0, a, 1);
  for (int i = 0; i < 6; i += 2) Line_Node(lx[i], ly[i], lx[i + 1], ly[i + 1]);
}

void Form_World_Fresh(void) {
  // The serials run on: a view node of the session before must not find a
  // new polygon under its old serial.
  intptr_t next = s_world.next_serial;
  s_world = FormWorldState();
  s_world.next_serial = next;
}
