// The fastener drawing: side views of the five kinds, the plan view of a
// bolt and the hexagon in side view.

#include "drawings/fastdraw.h"

#include <cstdio>

#include "core/constants.h"
#include "drawings/drawrec.h"
#include "oli/oliarcs.h"
#include "oli/olistate.h"
#include "oli/uoliplot.h"

int g_fastener_detail_mode = 1;
[[maybe_unused]] const bool kStateRegistered = Oli_Register(g_fastener_detail_mode);


namespace {

constexpr int kPenBlack = 0;
constexpr int kSteelPen = 10;
constexpr int kSteelPattern = 34;
constexpr int kWasherPen = 4;
constexpr int kWasherPattern = 26;
constexpr int kWasherPlanPen = 13;
constexpr double kGiven = jc::kGivenValue;

// Fill pattern, palette colour, the fill, then the outline in black.
void Part(int pen, int pattern, int n, const double* xs, const double* ys, bool outline = true) {
  if (!Dr_Finite_Points(n, xs, ys)) return;
  Oli_Set_Fill_Pattern(pattern);
  Dr_Pen(pen);
  Dr_Fill_Polygon(n, xs, ys);
  Dr_Pen(kPenBlack);
  if (outline) Dr_Outline(n, xs, ys);
}

void Steel(int n, const double* xs, const double* ys) { Part(kSteelPen, kSteelPattern, n, xs, ys); }

// A rectangle of width w centred on the axis from y1 to y2.
void Centred_Rectangle(int pen, int pattern, double x0, double w, double y1, double y2) {
  const double xs[4] = {x0 - w / 2, x0 + w / 2, x0 + w / 2, x0 - w / 2}, ys[4] = {y1, y1, y2, y2};
  Part(pen, pattern, 4, xs, ys);
}

int Detail_Weight() { return g_fastener_detail_mode ? 2 : 1; }

// Thread lines across at y_t and y_end, root lines to y_root_end and the
// two run-out strokes to y_run.
void Thread_Lines(double x0, double d, double c, double y_t, double y_end, double y_root_end, double y_run) {
  Dr_Weight(1);
  Dr_Pen(kPenBlack);
  Dr_Line(x0 - d / 2, y_t, x0 + d / 2, y_t);
  Dr_Line(x0 - d / 2, y_end, x0 + d / 2, y_end);
  Dr_Line(x0 - d / 2 + c, y_t, x0 - d / 2 + c, y_root_end);
  Dr_Line(x0 + d / 2 - c, y_t, x0 + d / 2 - c, y_root_end);
  Dr_Line(x0 - d / 2 + c, y_t, x0 - d / 2, y_run);
  Dr_Line(x0 + d / 2 - c, y_t, x0 + d / 2, y_run);
  Dr_Weight(Detail_Weight());
}

bool Fastener_Finite(const FastenerRecord& f) {
  return Dr_Finite({f.diameter, f.washer_thickness, f.washer_diameter, f.across_corners, f.head_height,
                    f.nut_height, f.head_countersink, f.nut_countersink, f.countersunk_head_diameter,
                    f.thread_engagement, f.anchor_plate_diameter, f.anchor_plate_thickness, f.plate.thickness,
                    f.plate.width});
}

void Size_Label(const FastenerRecord& f, double x0, double y) {
  if (f.user_dimensions || !g_fastener_detail_mode || f.size_index < 0 || f.size_index >= FASTENER_SIZE_COUNT)
    return;
  char text[16];
  std::snprintf(text, sizeof text, "M%-3.0f", g_fastener_size_tables[f.size_index].d);
  Dr_Style(7);
  Dr_Text(x0, y, 2, 4, text);
  Dr_Style(9);
}

// Bolts, injection bolts and anchor bolts.
void Bolt_Side(const FastenerRecord& f, double s, double x0, double y0, double t1, double t2, double t3,
               int thread_in_plate_1) {
  const bool anchor = f.kind == FASTENER_ANCHOR;
  const double d = f.diameter, t_k = f.head_height, t_m = f.nut_height, d_e = f.across_corners;
  const bool sunk_head = f.countersunk && f.head_countersink > kGiven;
  const bool sunk_nut = f.countersunk && f.nut_countersink > kGiven;
  const bool plate_2 = t2 > kGiven;
  // Chamfer and washers.
  double c = anchor ? 0.0 : 0.15 * d;
  double w_n = sunk_nut ? 0.0 : f.washer_thickness;
  const double w_h = f.washers == 2 && !sunk_head ? f.washer_thickness : 0.0;
  // Shank length. A tapped hole (every anchor bolt) never takes a nut
  // or a nut-side washer; an engagement not beyond the chamfer counts as
  // none, the shank ending at plate 2's face without a chamfer.
  const bool tapped = f.tapped_hole || anchor;
  const double y_h = y0 - t1 - w_h;
  double L = t1 + t3 + w_h, e_t = 0.0;
  if (tapped) {
    w_n = 0.0;
    if (f.thread_engagement > c + kGiven) {
      e_t = f.thread_engagement - c;
      if (plate_2)
        L += e_t;
      else
        c = 0.0;
    } else {
      c = 0.0;
    }
  } else if (!plate_2) {
    c = 0.0;
  } else {
    L += w_n + t2;
    if (sunk_nut)
      c = 0.0;  // flush with plate 2
    else
      L += 0.5 * t_k + t_m;
  }
  const double y_e = y_h + L;
  // The shank.
  Dr_Weight(Detail_Weight());
  double y_b = y_h;
  if (anchor) {
    c = 0.15 * d;
    y_b = y_h - 1.5 * t_k;
    const double xs[8] = {x0 - d / 2, x0 - d / 2, x0 - d / 2, x0 + d / 2, x0 + d / 2, x0 + d / 2, x0 + d / 2 - c,
                          x0 - d / 2 + c};
    const double ys[8] = {y_b, y_e, y_e, y_e, y_e, y_b, y_b - c, y_b - c};
    Part(kSteelPen, kSteelPattern, 8, xs, ys, plate_2);
    if (!plate_2) Dr_Line(xs[0], ys[0], xs[1], ys[1]), Dr_Line(xs[4], ys[4], xs[5], ys[5]);
  } else {
    const double xs[6] = {x0 - d / 2, x0 - d / 2, x0 - d / 2 + c, x0 + d / 2 - c, x0 + d / 2, x0 + d / 2};
    const double ys[6] = {y_h, y_e, y_e + c, y_e + c, y_e, y_h};
    Part(kSteelPen, kSteelPattern, 6, xs, ys, plate_2);
    if (!plate_2) Dr_Line(xs[0], ys[0], xs[1], ys[1]), Dr_Line(xs[4], ys[4], xs[5], ys[5]);
  }
  // Thread.
  if (c > kGiven) {
    if (anchor) {
      const double y_t = thread_in_plate_1 ? y_e - c : y0 - t1 / 2;
      const double y_r = thread_in_plate_1 ? y_e : y_t + c;
      Thread_Lines(x0, d, c, y_t, y_b, y_b - c, y_r);
    } else {
      const double y_t = f.kind == FASTENER_INJECTION ? y0 + t3 + t2
                         : thread_in_plate_1         ? y0 - t1 / 2
                                                     : y0 + t3 + t2 / 2;
      Thread_Lines(x0, d, c, y_t, y_e, y_e + c, y_t - c);
    }
  }
  // Washers.
  const double d_p = f.washer_diameter;
  if (plate_2 && w_n > kGiven) Centred_Rectangle(kWasherPen, kWasherPattern, x0, d_p, y0 + t3 + t2, y0 + t3 + t2 + w_n);
  if (w_h > kGiven) Centred_Rectangle(kWasherPen, kWasherPattern, x0, d_p, y_h, y0 - t1);
  // Nut.
  if (plate_2 && e_t < kGiven && !tapped) {
    if (sunk_nut) {
      const double y_p = y0 + t3 + t2, D = f.countersunk_head_diameter, t = f.nut_countersink;
      const double xs[4] = {x0 - d / 2, x0 - D / 2, x0 + D / 2, x0 + d / 2}, ys[4] = {y_p - t, y_p, y_p, y_p - t};
      Steel(4, xs, ys);
    } else {
      Elemdraw_Hexagon_Side_View(kSteelPen, kSteelPattern, x0, y0 + t3 + t2 + w_n + t_m, 0.7 * t_m, 0.15 * t_m,
                                 0.15 * t_m, d_e);
    }
  }
  // Anchor plate at the embedment depth.
  const double d_h = f.anchor_plate_diameter, t_h = f.anchor_plate_thickness;
  if (anchor && e_t > kGiven && f.anchorage_kind == ANCHORAGE_PLATE && d_h > 0.1) {
    const double ya = y0 + t3 + e_t;
    Centred_Rectangle(kSteelPen, kSteelPattern, x0, d_h, ya, ya + t_h);
    if (g_fastener_detail_mode) {
      Dr_Dimension(x0 + d_h / 2, ya + t_h + s / 2, x0 - d_h / 2, ya + t_h + s / 2, -2);
      Dr_Dimension(x0 + d_h / 2 + s / 2, ya, x0 + d_h / 2 + s / 2, ya + t_h, -2);
    }
  }
  // Head; an anchor bolt's nut on the plate-1 side.
  if (anchor) {
    Elemdraw_Hexagon_Side_View(kSteelPen, kSteelPattern, x0, y_h, 0.7 * t_m, 0.15 * t_m, 0.15 * t_m, d_e);
  } else if (sunk_head) {
    const double D = f.countersunk_head_diameter, t = f.head_countersink;
    const double xs[4] = {x0 - D / 2, x0 - d / 2, x0 + d / 2, x0 + D / 2}, ys[4] = {y0 - t1, y0 - t1 + t, y0 - t1 + t, y0 - t1};
    Steel(4, xs, ys);
  } else {
    Elemdraw_Hexagon_Side_View(kSteelPen, kSteelPattern, x0, y_h, 0.8 * t_k, 0.2 * t_k, 0.0, d_e);
  }
  Size_Label(f, x0, y_h - (0.05 * s + t_k));
  Dr_Weight(1);
}

void Rivet_Side(const FastenerRecord& f, double s, double x0, double y0, double t1, double t2, double t3) {
  const double d0 = f.plate.thickness, r = 0.2 * d0;
  const bool sunk = f.countersunk != 0;
  const double t_ks = f.head_countersink, t_ms = f.nut_countersink;
  double L = t1 + t2 + t3, t1p = t1;
  if (sunk && t_ks > 0.01) t1p = t1 - t_ks, L -= t_ks;
  if (sunk && t_ms > 0.01) L -= t_ms;
  Dr_Weight(2);
  const double ya = y0 - t1p, yb = ya + L, D = 1.4 * d0;
  Oli_Set_Fill_Pattern(kSteelPattern);
  Dr_Pen(kSteelPen);
  Dr_Fill_Rectangle(x0 - d0 / 2, ya, x0 + d0 / 2, yb);
  Dr_Fill_Sector(x0, ya, D, 180, 180);
  Dr_Fill_Sector(x0, yb, D, 0, 180);
  Dr_Pen(kPenBlack);
  for (double x : {x0 - d0 / 2, x0 + d0 / 2}) Dr_Line(x, ya, x, yb);
  Dr_Line(x0 - d0 / 2, ya, x0 - d0 / 2 - r, ya);
  Dr_Line(x0 - d0 / 2, yb, x0 - d0 / 2 - r, yb);
  Dr_Line(x0 + d0 / 2, yb, x0 + d0 / 2 + r, yb);
  Dr_Line(x0 + d0 / 2, ya, x0 + d0 / 2 + r, ya);
  Dr_Arc(x0, ya, D, 180, 180);
  Dr_Arc(x0, yb, D, 0, 180);
  Dr_Dimension(x0 + d0 / 2, y0 - t1p / 2, x0 - d0 / 2, y0 - t1p / 2, 2);
  if (sunk && t_ks > 0.01) Dr_Dimension(x0 + s + d0 / 2, ya - t_ks, x0 + s + d0 / 2, ya, 2);
  if (sunk && t_ms > 0.01) Dr_Dimension(x0 + s + d0 / 2, yb, x0 + s + d0 / 2, yb + t_ms, 2);
  Dr_Weight(1);
}

void Pin_Side(const FastenerRecord& f, double x0, double y0, double t1, double t2, double gap) {
  const double d = f.plate.width, d0 = f.plate.thickness, c = 0.15 * d;
  Dr_Weight(2);
  // The pin stands out of each outer plate by half its diameter.
  const double ya = y0 - gap - t1 / 2 - t2 - d / 2, yb = y0 + gap + t1 / 2 + t2 + d / 2;
  const double xs[8] = {x0 - d / 2, x0 - d / 2, x0 - d / 2 + c, x0 + d / 2 - c,
                        x0 + d / 2, x0 + d / 2, x0 + d / 2 - c, x0 - d / 2 + c};
  const double ys[8] = {ya, yb, yb + c, yb + c, yb, ya, ya - c, ya - c};
  Steel(8, xs, ys);
  Dr_Dimension(x0 + d / 2, y0, x0 - d / 2, y0, 2);
  Dr_Dimension(x0 + d0 / 2, yb, x0 - d0 / 2, yb, 2);
  Dr_Weight(1);
}

}  // namespace

int Elemdraw_Set_Fastener_Detail(int mode) { return g_fastener_detail_mode = mode; }

void Elemdraw_Hexagon_Side_View(int pen, int pattern, double x, double y, double h1, double h2, double h3, double w) {
  if (!Dr_Finite({x, y, h1, h2, h3, w})) return;
  const double c = w / 12, y1 = y - h3, y2 = y - h3 - h1, y3 = y - h3 - h1 - h2;
  const double xs[8] = {x - w / 2, x - w / 2, x - w / 2 + c, x + w / 2 - c, x + w / 2, x + w / 2, x + w / 2 - c,
                        x - w / 2 + c};
  const double ys[8] = {y1, y2, y3, y3, y2, y1, y, y};
  Dr_Group_Begin();
  Part(pen, pattern, 8, xs, ys);
  for (double xf : {x - w / 4, x + w / 4}) {
    Dr_Line(xf, y1, xf, y2);
    if (h2 > 0) {
      Dr_Line(xf, y2, xf - c, y3);
      Dr_Line(xf, y2, xf + c, y3);
    }
    if (h3 > 0) {
      Dr_Line(xf, y1, xf - c, y);
      Dr_Line(xf, y1, xf + c, y);
    }
  }
  Dr_Group_End();
}

void Elemdraw_Fastener_Side_View(OliDoc* /*document*/, double s, double x0, double y0, const FastenerRecord* fastener,
                                 double t1, double t2, double t3, double gap, int thread_in_plate_1) {
  if (!fastener || fastener->kind < 0 || fastener->kind > FASTENER_ANCHOR) return;
  if (!Fastener_Finite(*fastener) || !Dr_Finite({s, x0, y0, t1, t2, t3, gap})) return;
  Dr_Group_Begin();
  switch (fastener->kind) {
    case FASTENER_RIVET: Rivet_Side(*fastener, s, x0, y0, t1, t2, t3); break;
    case FASTENER_PIN: Pin_Side(*fastener, x0, y0, t1, t2, gap); break;
    default: Bolt_Side(*fastener, s, x0, y0, t1, t2, t3, thread_in_plate_1); break;
  }
  Dr_Group_End();
}

void Elemdraw_Fastener_Plan_View(OliDoc* /*document*/, double s, double x0, double y0, const FastenerRecord* fastener,
                                 int with_dimensions) {
  if (!fastener || !Fastener_Finite(*fastener) || !Dr_Finite({s, x0, y0})) return;
  const FastenerRecord& f = *fastener;
  const double R = f.across_corners / 2, w = f.washers == 2 ? f.washer_thickness : 0.0, d_p = f.washer_diameter;
  Dr_Group_Begin();
  Dr_Weight(Detail_Weight());
  if (w > kGiven) {
    Oli_Set_Fill_Pattern(kWasherPattern);
    Dr_Pen(kWasherPlanPen);
    Dr_Fill_Circle(x0, y0, d_p);
    Dr_Pen(kPenBlack);
    Dr_Arc(x0, y0, d_p, 0, 360);
    if (with_dimensions) Dr_Dimension(x0 + s + R, y0 - d_p / 2, x0 + s + R, y0 + d_p / 2, 2);
  }
  const double h = 0.866 * R;
  const double xs[6] = {x0 - R, x0 - R / 2, x0 + R / 2, x0 + R, x0 + R / 2, x0 - R / 2};
  const double ys[6] = {y0, y0 + h, y0 + h, y0, y0 - h, y0 - h};
  Steel(6, xs, ys);
  if (with_dimensions) Dr_Dimension(x0 + R, y0 + s / 2 + R, x0 - R, y0 + s / 2 + R, 2);
  Dr_Weight(1);
  Dr_Line_Type(2, "0.1 0.1");
  Dr_Arc(x0, y0, f.diameter, 0, 360);
  Dr_Solid();
  Dr_Group_End();
}
