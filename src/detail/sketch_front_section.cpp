// The front view's beam section, drawn with the profile sketch, the haunch
// sections under and over it, and the triangular ribs seen edge-on with
// their welds. Every profile drawn is a local copy: the profile sketch
// validates what it is given.

#include <cmath>

#include "detail/pixkit.h"
#include "detail/pixprofile.h"
#include "detail/sketch_front_internal.h"

namespace {

// Draws the beam's section with its haunches and the ribs above and below it. Front_Beam_Section
// lets Member_Path choose between the beam as entered, which brings the haunches along, and the
// section at the joint, drawn alone. Either way a local profile goes to Draw_Section, which packs
// it into a sketch with the view's scale and colours. Ribs are a separate pass that places plate
// and welds from the flange edges.
void Draw_Section(const SketchFrame& f, int x, int y, ProfileRecord* p, int flip) {
  PixProfileSketch k;
  Pix_Clear_Profile_Sketch(&k);
  k.x1 = x, k.y1 = y;
  k.scale = f.SC;
  k.fill_colour = f.flange;
  k.outline_thickness = 1;
  k.outline_colour = f.black;
  k.flip = flip;
  k.profile = p;
  Pix_Draw_Profile_Sketch(&k, 0);
}

bool Member_Path(const SketchFrame& f, const FrontView& v) {
  const bool rolled = v.member->rolled != 0;
  const int type = f.m->connection_type;
  if (f.fc == 1) return rolled;
  if (f.fc == 2 || type == JOINT_T_JOINT) return true;
  return type == JOINT_BEAM_COLUMN && rolled;
}

void Haunch_Section(const FrontView& v, ProfileRecord* p) {
  Profile_Init(p);
  p->status = PROFILE_PARAMETRISED;
  p->type = PROFILE_T;
  p->rolled = v.s->member.haunch_rolled;
  p->h = v.h_v, p->t_w = v.t_wv, p->b_fo = v.b_fv, p->t_fo = v.t_fv / v.cos_v;
  p->r_o = v.r_v, p->a_o = v.a_v;
  // A welded haunch loses its weld when the throat reaches the thickness of web or flange: t_wv =
  // 5 with a_v = 5 gives 4.999 < 5, so a_o becomes 0.
  if (!p->rolled && ((v.t_wv > 0.1 && v.t_wv - 0.001 < v.a_v) || (v.t_fv > 0.1 && v.t_fv - 0.001 < v.a_v)))
    p->a_o = 0;
}

void Member_Sections(const SketchFrame& f, const FrontView& v) {
  const double SC = f.SC;
  ProfileRecord p;
  Profile_Copy(v.member, &p);
  // An upright cut through a sloping beam is taller than its true section: h = 300 with cos_b =
  // 0.8 becomes 375. The flanges stretch alike, the web's thickness does not.
  if (v.s->member.beam_inclined) p.h /= v.cos_b, p.t_fo /= v.cos_b, p.t_fu /= v.cos_b;
  // With haunches on both flanges the upper one takes the place at y_r, so the beam moves down by
  // h_v.
  Draw_Section(f, v.x_m, v.y_r + (v.both ? Sk_R(SC * v.h_v) : 0), &p, 0);
  if (!v.sd->haunch) return;
  Haunch_Section(v, &p);
  int y = v.y_r + Sk_R(SC * v.h);
  if (Sketch_Front_Horizontal(f)) {
    if (v.kind == SIDE_END_PLATE) y += Sk_R(SC * v.t_p / v.cos_b);
    y += Sk_R(v.h_v * SC);
  }
  Draw_Section(f, v.x_m, y, &p, 1);
  if (v.both) Draw_Section(f, v.x_m, v.y_r, &p, 0);
}

// The rib's snipe: given, or room for the flange weld beneath it.
double Cutout(const FrontView& v, double a, double t_f) {
  const double c = v.s->rib_cutout;
  if (c >= 0.1) return c;
  // The factor is 1.5 times the root of two, so a = 4 leaves about 8.5 mm. A throat not thinner
  // than the flange gets no snipe.
  return a < t_f - 0.001 ? 2.121320343559643 * a : 0;
}

// One rib from y0 along dir (-1 up, +1 down), reaching l px, with its welds.
void Rib(const SketchFrame& f, const FrontView& v, int y0, int dir, int l, double cut) {
  const double SC = f.SC;
  const ConnectionSide& s = *v.s;
  const int xl = v.x_m - Sk_R(SC * s.rib_plate.thickness / 2), xr = v.x_m + Sk_R(SC * s.rib_plate.thickness / 2);
  const double a = s.rib_weld;
  // Welds are drawn only up to a throat just under the plate's thickness; beyond that the bare rib
  // remains.
  if (a > 0.1 && a <= s.rib_plate.thickness - 0.001) {
    const int w = Sk_R(SC * a * SK_SQRT2), c = Sk_R(cut * SC);
    Pix_Draw_Weld_Triangle(xl, y0, w, dir < 0 ? PIX_QUADRANT_LEFT_ABOVE : PIX_QUADRANT_LEFT_BELOW, f.grey130, 1,
                           f.black);
    Pix_Draw_Weld_Triangle(xr, y0, w, dir < 0 ? PIX_QUADRANT_RIGHT_ABOVE : PIX_QUADRANT_RIGHT_BELOW, f.grey130, 1,
                           f.black);
    Pix_Draw_Rect(xl - w, y0 + dir * c, xl, y0 + dir * l, f.lilac, 1, f.grey130);
    Pix_Draw_Rect(xr, y0 + dir * c, xr + w, y0 + dir * l, f.lilac, 1, f.grey130);
  }
  // Last, so that its black outline stays on the edges it shares with the weld strips.
  Pix_Draw_Rect(xl, y0, xr, y0 + dir * l, f.grey224, 1, f.black);
}

}  // namespace

void Front_Beam_Section(const SketchFrame& f, const FrontView& v) {
  if (Member_Path(f, v)) return Member_Sections(f, v);
  ProfileRecord p = v.conn;
  Draw_Section(f, v.x_m, v.y_r, &p, 0);
}

void Front_Ribs(const SketchFrame& f, const FrontView& v) {
  const ConnectionSide& s = *v.s;
  if (!s.rib_on) return;
  const double SC = f.SC;
  const ProfileRecord& m = *v.member;
  const int l = Sk_R(SC * s.rib_plate.length), y_h = v.y_r + Sk_R(SC * v.h);
  const double cut_top = Cutout(v, v.a[WELD_TOP_FLANGE], m.t_fo);
  const double cut_bottom = Cutout(v, v.a[WELD_BOTTOM_FLANGE], m.t_fu);
  if (Sketch_Front_Horizontal(f)) {
    const int y0 = y_h + (v.kind == SIDE_END_PLATE && v.h_pu > 0.1 ? Sk_R(SC * v.t_p) : 0);
    // Without a usable width the rib's length stands in for it.
    const double seen = s.rib_plate.width > 0.01 ? s.rib_plate.width : s.rib_plate.length;
    return Rib(f, v, y0, 1, Sk_R(SC * seen), cut_bottom);
  }
  // Position 1 means the top rib only, 2 the bottom rib only, and other values draw both.
  if (s.rib_position != 2) Rib(f, v, v.y_r, -1, l, cut_top);
  if (s.rib_position != 1) Rib(f, v, y_h, 1, l, cut_bottom);
}
