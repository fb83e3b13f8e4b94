// A cover-plate splice in the front view: the section through the joint
// with the flange and web cover plates, their packings, the left beam and
// the bolts through them; below the drawing the plans of the flange plates.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/pixel_shapes.h"
#include "core/screen_style.h"
#include "detail/pixkit.h"
#include "detail/pixprofile.h"
#include "detail/sketch_front_internal.h"
#include "platform/kvrowin.h"

namespace {

// A bolt group's counts as far as a group can hold them.
int Count(int n) { return std::clamp(n, 0, SPLICE_MAX_GROUP_BOLTS); }
// Keeps rows times bolts per row within the group's limit. The divisor is at least 1, so a group
// without rows does not divide by zero.
int Per_Row(const SpliceBoltGroup& g) { return std::min(Count(g.bolts_per_row), SPLICE_MAX_GROUP_BOLTS / std::max(1, Count(g.rows))); }

// Turns a negative packing, or one that is not a number, into 0, so that it cannot shift the parts
// stacked beyond it.
double Positive(double x) { return x > 0 ? x : 0; }

// The values of the three records the section reads, mm.
struct Splice {
  const SplicePlateRecord *top, *web, *bottom;
  // Thicknesses of the outer and inner plate, half the outer width, the full inner width, then the
  // outer and inner packing. The next line holds the same for the bottom flange.
  double t_to, t_ti, b_to2, b_ti, fa_t, fi_t;
  double t_bo, t_bi, b_bo2, b_bi, fa_b, fi_b;
  double t_wo, b_wo2, f_w;
  // dz is how far the left beam's top lies below the right one's; z_w is the web plates' centre
  // measured down from the left beam's top.
  double dz, z_w;
  const ProfileRecord* left;
};

// The pointers in the result lead into the frame's model, so it must not outlive that model.
Splice Read(const SketchFrame& f) {
  const ConnectionModel& m = *f.m;
  Splice s{};
  s.top = &m.splice_top, s.web = &m.splice_web, s.bottom = &m.splice_bottom;
  auto flange = [](const SplicePlateRecord& r, double* t_o, double* t_i, double* b_o2, double* b_i, double* fa,
                   double* fi) {
    *t_o = r.outer_on ? r.outer_plate.thickness : 0;
    *t_i = r.inner_on ? r.inner_plate.thickness : 0;
    *b_o2 = r.outer_plate.width / 2, *b_i = r.inner_plate.width;
    *fa = r.filler_outer, *fi = r.inner_on ? r.filler_inner : 0;
  };
  // A plate that is switched off gets thickness 0, which is what the drawing code tests. Its width
  // is still read, because the inner plates and the bolts are placed from the outer plate's half
  // width.
  flange(*s.top, &s.t_to, &s.t_ti, &s.b_to2, &s.b_ti, &s.fa_t, &s.fi_t);
  flange(*s.bottom, &s.t_bo, &s.t_bi, &s.b_bo2, &s.b_bi, &s.fa_b, &s.fi_b);
  s.t_wo = s.web->outer_on ? s.web->outer_plate.thickness : 0;
  s.b_wo2 = s.web->outer_plate.width / 2, s.f_w = s.web->filler_outer;
  const ProfileRecord &right = m.side[0].member.beam_profile, &left = m.side[1].member.beam_profile;
  // With no axis offset, z_s = 200 on the right and 150 on the left give dz = 50: the left beam
  // starts 50 mm lower.
  s.dz = m.splice_axis_offset + right.z_s - left.z_s;
  s.z_w = left.z_s + m.web_splice_offset - m.splice_axis_offset;
  s.left = &left;
  return s;
}

// Lengths are rounded one by one and then added, not summed first. Parts that touch must add the
// same pieces, or a gap of a pixel can open between them.
int R(const SketchFrame& f, double mm) { return Sk_R(f.SC * mm); }

void Cover(const SketchFrame& f, int x0, int y0, int x1, int y1) { Pix_Draw_Rect(x0, y0, x1, y1, f.lilac, 1, f.black); }
void Packing(const SketchFrame& f, int x0, int y0, int x1, int y1) {
  Pix_Draw_Rect(x0, y0, x1, y1, f.grey224, 1, f.grey130);
}

// The top of the left beam's section.
int Left_Top(const SketchFrame& f, const FrontView& v, const Splice& s) {
  // Under an outer plate the beam's top follows from plate and packing; only without that plate
  // does dz set it.
  if (s.t_to > 0.001) return v.y_r + R(f, s.t_to) + R(f, Positive(s.fa_t));
  return v.y_r + R(f, s.dz);
}

// The underside of the left beam's bottom flange, before its packing.
int Bottom_Face(const SketchFrame& f, const FrontView& v, const Splice& s) {
  return v.y_r + R(f, s.t_to) + R(f, std::max(s.fa_t, s.dz)) + R(f, s.left->h);
}

int Web_Centre(const SketchFrame& f, const FrontView& v, const Splice& s) {
  // Starts from the same height as Left_Top, so the web plates move with the left beam in both
  // cases.
  return v.y_r + R(f, s.z_w) + (s.t_to > 0.001 ? R(f, s.t_to) + R(f, Positive(s.fa_t)) : R(f, s.dz));
}

void Top_Plates(const SketchFrame& f, const FrontView& v, const Splice& s) {
  // The inner plates take their outer edges from these as well and reach inwards by b_ti, leaving
  // the middle free for the web.
  const int xl = v.x_m - R(f, s.b_to2), xr = v.x_m + R(f, s.b_to2);
  if (s.t_to > 0.001) {
    const int ya = v.y_r + R(f, s.t_to);
    if (s.fa_t > 0.001) Packing(f, xl, ya, xr, ya + R(f, s.fa_t));
    Cover(f, xl, ya, xr, v.y_r);
  }
  if (!(s.t_ti > 0.001)) return;
  // The stack runs down from y_r: outer plate 20, packing 5 and flange 15 put the inner plates, or
  // their packing, 40 mm below it.
  int yb = v.y_r + R(f, s.t_to) + R(f, Positive(s.fa_t)) + R(f, s.left->t_fo);
  const int bi = R(f, s.b_ti);
  if (s.fi_t > 0.001) {
    const int d = R(f, s.fi_t);
    Packing(f, xl, yb, xl + bi, yb + d);
    Packing(f, xr, yb, xr - bi, yb + d);
    yb += d;
  }
  Cover(f, xl, yb, xl + bi, yb + R(f, s.t_ti));
  Cover(f, xr, yb, xr - bi, yb + R(f, s.t_ti));
}

void Bottom_Plates(const SketchFrame& f, const FrontView& v, const Splice& s) {
  const int xl = v.x_m - R(f, s.b_bo2), xr = v.x_m + R(f, s.b_bo2);
  const int face = Bottom_Face(f, v, s);
  if (s.t_bo > 0.001) {
    int yc = face;
    if (s.fa_b > 0.001) {
      Packing(f, xl, yc, xr, yc + R(f, s.fa_b));
      yc += R(f, s.fa_b);
    }
    Cover(f, xl, yc, xr, yc + R(f, s.t_bo));
  }
  if (!(s.t_bi > 0.001)) return;
  // Mirrors the top flange: inner packing and plates grow upwards from the flange's inner side,
  // while the outer ones grow downwards from its underside.
  int yd = face - R(f, s.left->t_fu);
  const int bi = R(f, s.b_bi);
  if (s.fi_b > 0.001) {
    const int d = R(f, s.fi_b);
    Packing(f, xl, yd, xl + bi, yd - d);
    Packing(f, xr, yd, xr - bi, yd - d);
    yd -= d;
  }
  Cover(f, xl, yd, xl + bi, yd - R(f, s.t_bi));
  Cover(f, xr, yd, xr - bi, yd - R(f, s.t_bi));
}

void Web_Plates(const SketchFrame& f, const FrontView& v, const Splice& s) {
  if (!(s.t_wo > 0.001)) return;
  int x1 = v.x_m - Sk_R(s.left->t_w * 0.5 * f.SC), x2 = v.x_m + Sk_R(s.left->t_w * 0.5 * f.SC);
  const int yw = Web_Centre(f, v, s), h = R(f, s.b_wo2);
  if (s.f_w > 0.001) {
    const int d = R(f, s.f_w);
    Packing(f, x1, yw - h, x1 - d, yw + h);
    Packing(f, x2, yw - h, x2 + d, yw + h);
    // The packing pushes both plates outwards. A web of 10 with packing 2 and plates of 8 puts
    // each plate from 7 to 15 mm off the centre.
    x1 -= d, x2 += d;
  }
  Cover(f, x1, yw - h, x1 - R(f, s.t_wo), yw + h);
  Cover(f, x2, yw - h, x2 + R(f, s.t_wo), yw + h);
}

void Bolt_Down(const SketchFrame& f, const SketchBoltPx& b, int x, int y0, int y1) {
  Pix_Draw_Bolt_Side(x, y0, x, y1, b.shank, b.head_w, b.head, b.nut, b.head_washer, b.nut_washer, b.washer,
                     PIX_BOLT_HEAD_UP, f.green, 1, f.black);
}

// The bolts of a flange group beside both edges, stepping in towards the web.
void Flange_Bolts(const SketchFrame& f, const FrontView& v, const SpliceBoltGroup& g, double half, int y0, int y1) {
  const SketchBoltPx b = Sketch_Bolt_Px(g.fastener, f.SC);
  int xr = v.x_m + R(f, half) - R(f, g.e2), xl = v.x_m - R(f, half) + R(f, g.e2);
  const int step = R(f, g.p2);
  // Draws one pair even for a count of 0. With half = 150, e2 = 40 and p2 = 60, two bolts per side
  // stand 110 and 50 mm from the centre.
  for (int i = 0; i < std::max(1, Count(g.bolts_per_row)); ++i) {
    if (i > 0) xr -= step, xl += step;
    Bolt_Down(f, b, xr, y0, y1);
    Bolt_Down(f, b, xl, y0, y1);
  }
}

void Label(const SketchFrame& f, int x, int y, const char* text) { Px_Label(x, y, text, 0, f.black, 1); }

}  // namespace

void Front_Splice_Plates(const SketchFrame& f, const FrontView& v) {
  const Splice s = Read(f);
  Top_Plates(f, v, s);
  Bottom_Plates(f, v, s);
  Web_Plates(f, v, s);
}

void Front_Splice_Section(const SketchFrame& f, const FrontView& v) {
  const Splice s = Read(f);
  ProfileRecord p;
  Profile_Copy(s.left, &p);
  PixProfileSketch k;
  Pix_Clear_Profile_Sketch(&k);
  // A flat profile is placed half its thickness left of the centre; the other types are placed on
  // the centre itself.
  k.x1 = v.x_m - (Profile_Type_Group_Equals(p.type, PROFILE_FLAT) ? Sk_R(p.t_w * 0.5 * f.SC) : 0);
  k.y1 = Left_Top(f, v, s);
  k.scale = f.SC;
  k.fill_colour = f.flange;
  k.outline_thickness = 1;
  k.outline_colour = f.black;
  k.profile = &p;
  Pix_Draw_Profile_Sketch(&k, 0);
}

void Front_Splice_Bolts(const SketchFrame& f, const FrontView& v) {
  const Splice s = Read(f);
  if (s.t_to > 0.001 || s.t_ti > 0.001) {
    // Adds up the same rounded pieces as Top_Plates, so the bolt ends at the underside of the
    // inner plate. Plates that are off add 0.
    const int y1 = v.y_r + R(f, s.t_to) + R(f, Positive(s.fa_t)) + R(f, s.left->t_fo) + R(f, Positive(s.fi_t)) +
                   R(f, s.t_ti);
    Flange_Bolts(f, v, s.top->bolts_right, s.b_to2, v.y_r, y1);
  }
  if (s.t_bi > 0.001 || s.t_bo > 0.001) {
    const int face = Bottom_Face(f, v, s);
    const int y0 = face - R(f, s.left->t_fu) - R(f, Positive(s.fi_b)) - R(f, s.t_bi);
    Flange_Bolts(f, v, s.bottom->bolts_left, s.b_bo2, y0, face + R(f, Positive(s.fa_b)) + R(f, s.t_bo));
  }
  if (!(s.t_wo > 0.001)) return;
  const SpliceBoltGroup& g = s.web->bolts_right;
  const SketchBoltPx b = Sketch_Bolt_Px(g.fastener, f.SC);
  const int half_web = Sk_R(s.left->t_w * 0.5 * f.SC), fw = R(f, Positive(s.f_w)), t = R(f, s.t_wo);
  // Web bolts lie level and span both plates, both packings and the web, running from the right
  // outer face to the left one.
  const int xr = v.x_m + t + half_web + fw, xl = v.x_m - half_web - fw - t;
  int y = Web_Centre(f, v, s) - R(f, s.b_wo2) + R(f, g.e2);
  // Unlike Flange_Bolts this loop has no minimum, so a count of 0 draws no web bolt.
  for (int i = 0; i < Count(g.bolts_per_row); ++i, y += R(f, g.p2))
    Pix_Draw_Bolt_Side(xr, y, xl, y, b.shank, b.head_w, b.head, b.nut, b.head_washer, b.nut_washer, b.washer,
                       PIX_BOLT_HEAD_LEFT, f.green, 1, f.black);
}

int Front_Splice_Plans(const SketchFrame& f, const FrontView& v) {
  const ConnectionModel& m = *f.m;
  const bool top = m.splice_top.outer_on, bottom = m.splice_bottom.outer_on;
  // Identical plates share one plan that carries both names; the bottom plate's own plan is then
  // left out.
  const bool equal = top && bottom && Splice_Equal(&m.splice_top, &m.splice_bottom);
  int y = f.y2 + 10;
  if (top) {
    Label(f, f.x1 + 10, f.y2 + 20, "Obergurtlasche");
    if (equal) Label(f, f.x1 + 90, f.y2 + 20, "= Untergurtlasche");
    y = f.y2 + 30;
    // Moves y from the plan's upper edge to its lower one. From y2 = 500 the plan starts at 530,
    // and a drawn width of 200 leaves y at 730 before the gap of 10.
    Pix_Draw_Splice_Plate_Plan(v.sd->x_j, &y, &m.splice_top, f.SC, m.splice_gap);
    y += 10;
  }
  if (bottom && !equal) {
    Label(f, f.x1 + 10, y + 10, "Untergurtlasche");
    y += 20;
    Pix_Draw_Splice_Plate_Plan(v.sd->x_j, &y, &m.splice_bottom, f.SC, m.splice_gap);
    y += 10;
  }
  // y already includes the 10 pixels added after the last plan.
  return top || bottom ? y : f.y2;
}

// Has to stay in step with Front_Splice_Plans. The first plan needs 30 pixels above it, 10 below
// and 1 for rounding, hence 41; widths are kept apart in mm because they grow with the scale.
SketchPlanRoom Sketch_Plan_Room(const SketchFrame& f) {
  SketchPlanRoom room{0, 0};
  if (f.mode != 0 || !f.splice_plates) return room;
  const ConnectionModel& m = *f.m;
  const bool top = m.splice_top.outer_on, bottom = m.splice_bottom.outer_on;
  const bool equal = top && bottom && Splice_Equal(&m.splice_top, &m.splice_bottom);
  auto width = [](const SplicePlateRecord& r) {
    const double b = r.outer_plate.width;
    // A width that is negative or not finite counts as 0, so a bad record cannot spoil the sum.
    return std::isfinite(b) && b > 0 ? b : 0.0;
  };
  // One pixel more per plan for the rounding of its two half widths.
  if (top || bottom) room.px = 41;
  if (top) room.mm += width(m.splice_top);
  if (bottom && !equal) {
    room.mm += width(m.splice_bottom);
    // A second plan adds 20 pixels for its name, 10 below it and 1 for rounding.
    if (top) room.px += 31;
  }
  return room;
}

void Pix_Draw_Splice_Plate_Plan(int x, int* y, const SplicePlateRecord* rec, double scale, double gap) {
  if (!y || !rec || !(scale >= 0.001) || !rec->outer_on) return;
  const ScreenStyle& st = g_screen_style;
  const double s = scale;
  auto r = [s](double mm) { return Sk_R(s * mm); };
  const int x0 = x - r(rec->outer_plate.length * 0.5), x1 = x + r(rec->outer_plate.length * 0.5);
  // Twice the rounded half width can differ by a pixel from the rounded full width, which is what
  // the spare pixel in Sketch_Plan_Room covers.
  const int yt = *y, yb = *y + 2 * r(rec->outer_plate.width * 0.5);
  static int xs[4], ys[4];
  xs[0] = x0, ys[0] = yt, xs[1] = x1, ys[1] = yt, xs[2] = x1, ys[2] = yb, xs[3] = x0, ys[3] = yb;
  Pix_Draw_Polygon(4, xs, ys, st.lilac_grey, -1, 0);
  for (int i = 0; i < 4; ++i) Pix_Draw_Line(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], st.text_colour, 2);
  if (rec->inner_on) {
    const int bi = r(rec->inner_plate.width);
    Pix_Draw_Line(x0, yt + bi, x1, yt + bi, st.grey_130, 2);
    Pix_Draw_Line(x0, yb - bi, x1, yb - bi, st.grey_130, 2);
  }
  pxSLn(PX_LINE_DASHED);
  Pix_Draw_Line(x - r(gap * 0.5), yt, x - r(gap * 0.5), yb, st.grey_130, 1);
  // For a gap of 0.1 mm or less the one line before this marks the joint; a second would fall on
  // it or right beside it.
  if (gap > 0.1) Pix_Draw_Line(x + r(gap * 0.5), yt, x + r(gap * 0.5), yb, st.grey_130, 1);
  pxSLn(PX_LINE_SOLID);
  for (int side : {-1, 1}) {
    const SpliceBoltGroup& g = side < 0 ? rec->bolts_left : rec->bolts_right;
    const FastenerRecord& b = g.fastener;
    const int shank = r(b.diameter * 0.5), head = r(b.across_corners * 0.5), washer = r(b.washer_diameter * 0.5);
    // Rows start e1 inside the plate's end and step towards the joint. On the right, an end at 400
    // with e1 = 30 and p1 = 60 gives 370, then 310; the left side mirrors this.
    int bx = (side < 0 ? x0 : x1) - side * r(g.e1);
    for (int row = 0; row < Count(g.rows); ++row, bx -= side * r(g.p1)) {
      int ya = yt + r(g.e2), yu = yb - r(g.e2);
      // Each pass sets two bolts, one counted from the upper edge and one from the lower, so
      // bolts_per_row is the number on each side of the plate's middle.
      for (int i = 0; i < Per_Row(g); ++i, ya += r(g.p2), yu -= r(g.p2)) {
        Pix_Draw_Bolt_End_View(bx, ya, shank, head, washer, st.green_light, st.text_colour);
        Pix_Draw_Bolt_End_View(bx, yu, shank, head, washer, st.green_light, st.text_colour);
      }
    }
  }
  *y = yb;
}
