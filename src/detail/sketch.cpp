// The joint sketch's spine: the state of the setters, the check of the
// member profiles with its message, the fit, the background, the reference
// positions of each side and the order of the passes.

#include "detail/sketch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/pixel_shapes.h"
#include "core/screen_style.h"
#include "core/textutil.h"
#include "detail/pixkit_internal.h"
#include "detail/sketch_front_internal.h"
#include "detail/sketch_joint_plates.h"
#include "detail/sketch_internal.h"
#include "joint/jointdefaults.h"
#include "joint/jointgeo.h"
#include "platform/kvrowin.h"

SketchState g_sketch = {0, 0, -1, {0, 0}, {0, 0}, {nullptr, nullptr}, {nullptr, nullptr}, {0, 0}, 1};

namespace {

constexpr char kErrorText[] = "Der Anschluss kann mit diesem Profil nicht ausgeführt werden";
constexpr int kErrorFont = 4097;
constexpr int kTextFlags = 192;
// 10 px per mm about (0, 0): the measuring run of the connections whose
// extents follow what their passes draw.
constexpr double kMeasureScale = 10.0;

char g_error_text[128];
char g_name_list[SK_NAME_LIST_SIZE];
SketchExtents g_last;

void Add_Failed_Name(const ProfileRecord* p) {
  if (p->status != PROFILE_LIBRARY) return;
  char name[PROFILE_NAME_SIZE + 1];
  std::memcpy(name, p->name, PROFILE_NAME_SIZE);
  name[PROFILE_NAME_SIZE] = '\0';
  Trim_Blanks(name);
  Sketch_Append_Profile_Name(g_name_list, sizeof g_name_list, name);
}

// One member profile against the allowed kinds; true when it passes.
bool Check_One(ProfileRecord* p, const int* allowed) {
  if (Check_Member_Profile_Kind(p, allowed, nullptr, 0, nullptr) == 0) return true;
  Add_Failed_Name(p);
  return false;
}

ProfileRecord* Checked_Profile(ConnectionSide* s) {
  return s->side_kind == SIDE_FLANGE_ANGLE ? &s->angle_profile : &s->member.beam_profile;
}

bool Profiles_Pass(ConnectionModel* m) {
  g_name_list[0] = '\0';
  int allowed[4], n = 0;
  allowed[n++] = PROFILE_KIND_I;
  if (m->side[0].side_kind == SIDE_FLANGE_ANGLE || m->side[1].side_kind == SIDE_FLANGE_ANGLE)
    allowed[n++] = PROFILE_KIND_ANGLE;
  if (m->side[0].side_kind == SIDE_SPLICE_PLATES) allowed[n++] = PROFILE_KIND_FLAT;
  allowed[n] = PROFILE_KIND_LIST_END;
  bool left = m->sides == SIDES_LEFT || m->sides == SIDES_BOTH;
  bool right = m->sides == SIDES_RIGHT || m->sides == SIDES_BOTH;
  bool ok = true;
  if (m->connection_type != JOINT_BEAM_SPLICE)
    ok = Check_One(&m->column.profile, allowed);
  else if (right)
    ok = Check_One(Checked_Profile(&m->side[0]), allowed);
  // The left side is checked even after a failure, so that its name is listed too.
  if (left) ok = Check_One(Checked_Profile(&m->side[1]), allowed) && ok;
  return ok;
}

int Error_Exit(int x1, int y1, int x2, int y2) {
  Pop_RFont(kErrorFont);
  pxFgc(g_screen_style.red);
  std::memcpy(g_error_text, kErrorText, sizeof kErrorText);
  pxBTxt(x1, y1, x2, y2, g_error_text, int(std::strlen(g_error_text)), kTextFlags);
  if (g_name_list[0]) pxBTxt(x1, y1 + 40, x2, y2, g_name_list, int(std::strlen(g_name_list)), kTextFlags);
  Push_RFont();
  return 0;
}

void Frame_Flags(SketchFrame* f) {
  ConnectionModel* m = f->m;
  int type = m->connection_type;
  f->column = type != JOINT_BEAM_SPLICE;
  f->fc = type == JOINT_FRAME_CORNER ? m->corner_variant : 0;
  f->tj = type == JOINT_T_JOINT ? m->corner_variant : 0;
  f->splice_plates = type == JOINT_BEAM_SPLICE && m->side[0].side_kind == SIDE_SPLICE_PLATES;
  const ProfileRecord& c = m->column.profile;
  f->h_c = f->column ? c.h : 0;
  f->t_fo = f->column ? c.t_fo : 0;
  f->t_fu = f->column ? c.t_fu : 0;
  f->c_w = f->h_c - f->t_fo - f->t_fu;
  f->beta = Joint_Column_Head_Angle(m, 0);
  f->delta = m->beam_level_offset;
  f->mode = g_sketch.mode;
  f->filter = g_sketch.filter;
  f->bracket = m->ribs_bottom_only != 0;
  bool right = m->sides != SIDES_LEFT && (m->sides != SIDES_BOTH || f->filter != 1);
  f->first_side = right ? 0 : 1;
  const ScreenStyle& s = g_screen_style;
  f->body = s.blue_pale, f->flange = s.blue_soft, f->grey224 = s.grey_224;
  f->lilac = s.lilac_grey, f->green = s.green_light, f->grey130 = s.grey_130;
  f->black = s.text_colour, f->red = s.red;
}

// The first side loop: the elevation.
void Elevation(const SketchFrame& f) {
  for (int k = 0; k < 2; ++k) {
    if (!Sketch_Drawn(f, k)) continue;
    SketchSide sd;
    Sketch_Read_Side(f, k, &sd);
    if (k == f.first_side) {
      Sketch_Draw_Column(f, sd);
      Sketch_Draw_Corner_Plates(f, sd);
    }
    Sketch_Draw_Stiffeners(f, sd);
    Sketch_Draw_Beam_Ends(f, sd);
    Sketch_Draw_Bracket_Loads(f, sd);
    // The parts at the joint line, then the bolt stage, the lines and names.
    Sketch_Draw_Joint_Plates(f, sd);
    Sketch_Draw_Cleats(f, sd);
    Sketch_Draw_Welds(f, sd);
    Sketch_Draw_Cover_Plates(f, sd);
    Sketch_Draw_Bolt_Stage(f, sd);
    Sketch_Draw_Annotations(f, sd);
  }
}

// The extents of the connections whose passes decide them: a measuring run at
// the given scale about (0, 0) of the elevation with the rule extents, its
// box widening them.
void Measure_By_Passes(SketchFrame* f, SketchExtents* e, double scale) {
  SketchFrame g = *f;
  g.measuring = true;
  g.box = SketchBox{0, 0, 0, 0, false};
  g.SC = scale;
  g.x1 = g.y1 = -10;
  g.x2 = Sk_R(scale * e->W) + 10;
  g.y2 = Sk_R(scale * e->H) + 10;
  g.x0 = e->x0, g.top[0] = e->top[0], g.top[1] = e->top[1];
  Elevation(g);
  if (!g.box.any) return;
  double left = std::max(0.0, -g.box.x0 / scale), up = std::max(0.0, -g.box.y0 / scale);
  e->x0 += left;
  e->top[0] += up, e->top[1] += up;
  double W = e->W;
  e->W = std::max(e->W, g.box.x1 / scale) + left;
  if (e->s0 > 0) e->s0 += e->W - W;
  e->H = std::max(e->H, g.box.y1 / scale) + up;
}

bool By_Passes(const SketchFrame& f) { return f.fc == 2 || f.fc == 3 || f.tj == 2; }

// Fits the scale; false when there is no room. The plans of splice plates
// below the drawing take their room of the rectangle's height.
bool Fit(SketchFrame* f, const SketchExtents& e) {
  if (!(e.W >= 1) || !(e.H >= 1)) return false;
  const SketchPlanRoom plans = Sketch_Plan_Room(*f);
  double sx = (f->x2 - f->x1 - 20) / e.W, sy = (f->y2 - f->y1 - 20 - plans.px) / (e.H + plans.mm);
  if (sy <= sx) {
    f->SC = sy;
    f->x2 = f->x1 + 20 + Sk_R(e.W * sy);
    if (plans.px) f->y2 = f->y1 + 20 + Sk_R(e.H * sy);
  } else {
    f->SC = sx;
    f->y2 = f->y1 + 20 + Sk_R(e.H * sx);
  }
  return std::isfinite(f->SC) && f->SC > 0;
}

bool Extra_Bottom_Room(const SketchFrame& f) {
  return f.fc == 3 || (f.m->connection_type == JOINT_BEAM_SPLICE && f.m->side[0].side_kind == SIDE_END_PLATE);
}

int Draw(SketchFrame* f, double scale) {
  ConnectionModel* m = f->m;
  if (!Profiles_Pass(m)) return Error_Exit(f->x1, f->y1, f->x2, f->y2);
  Frame_Flags(f);
  SketchExtents e{};
  const int x1 = f->x1, x2 = f->x2;
  // The rules read every value the passes scale: a value that is no number ends here.
  if (!Sketch_Rule_Extents(f, &e)) return 0;
  if (scale < 0.001) {
    if (By_Passes(*f)) {
      // The names stand at fixed pixel distances from what they measure:
      // measured again at about the scale the fit will take.
      const SketchExtents rule = e;
      Measure_By_Passes(f, &e, kMeasureScale);
      for (int i = 0; i < 2; ++i) {
        const double s = std::min((f->x2 - f->x1 - 20) / e.W, (f->y2 - f->y1 - 20) / e.H);
        if (!(s > 0.001) || !std::isfinite(s)) break;
        e = rule;
        Measure_By_Passes(f, &e, s);
      }
    }
    if (f->x2 - f->x1 <= 20 || f->y2 - f->y1 <= 20 || !Fit(f, e)) return 0;
    f->x0 = e.x0, f->top[0] = e.top[0], f->top[1] = e.top[1];
    f->s0 = e.s0, f->d1 = e.d1;
    if (Extra_Bottom_Room(*f)) f->y2 += 40;
  } else {
    f->SC = scale;
    // The front views keep their places beside the elevation's joint line.
    f->s0 = e.s0 - e.x0, f->d1 = e.d1 - e.x0;
    f->x0 = f->top[0] = f->top[1] = 0;
    f->x1 = x1, f->x2 = x2;  // the bracket view's margins belong to the fit
  }
  e.x0 = f->x0, e.top[0] = f->top[0], e.top[1] = f->top[1];
  e.SC = f->SC, e.x1 = f->x1, e.y1 = f->y1, e.x2 = f->x2, e.y2 = f->y2;
  g_last = e;
  pxFgc(GetQVXColor(-21));
  pxRect(f->x1, f->y1, f->x2, f->y2);
  Elevation(*f);
  if (f->mode != 0) return f->y2 - f->y1;
  return Sketch_Draw_Front_Views(*f) - f->y1;
}

}  // namespace

int Sk_R(double v) {
  constexpr double kLimit = PIX_MAX_COORD;
  if (!(v == v)) return 0;
  return Px_Round(std::clamp(v, -kLimit, kLimit));
}

void Sketch_Append_Profile_Name(char* list, size_t size, const char* name) {
  if (!list || !name || size < 4) return;
  size_t len = strnlen(list, size);
  if (len >= size) return;
  if (len >= 3 && std::strcmp(list + len - 3, "...") == 0) return;  // already ended
  const char* sep = len ? ", " : "";
  size_t need = std::strlen(sep) + std::strlen(name);
  if (len + need < size) {
    std::strcat(list, sep);
    std::strcat(list, name);
    return;
  }
  if (len + 3 >= size) len = size - 4;
  std::memcpy(list + len, "...", 4);
}

int Sketch_Set_Mode(int mode, int value) {
  if (!g_sketch.styles_ready) {
    Init_Screen_Style();
    g_sketch.styles_ready = 1;
  }
  g_sketch.mode = mode;
  g_sketch.filter = value;
  return value;
}

void Sketch_Set_Side_Values(int side, double a, double b, ProfileRecord* profile, PlateRecord* plate, double s_s,
                            int v) {
  if (side < 0 || side > 1) return;
  g_sketch.a[side] = a;
  g_sketch.h[side] = b;
  g_sketch.profile[side] = profile;
  g_sketch.plate[side] = profile ? plate : nullptr;
  g_sketch.s_s[side] = profile && !plate ? 0.0 : s_s;
  g_sketch.v = v;
}

const SketchExtents* Sketch_Last_Extents(void) { return &g_last; }

int Draw_Joint_Sketch(int x1, int y1, int x2, int y2, double scale, ConnectionModel* m) {
  g_last = SketchExtents{};
  if (!m || !std::isfinite(scale)) return 0;
  if (!g_sketch.styles_ready) {
    Init_Screen_Style();
    g_sketch.styles_ready = 1;
  }
  PixKeepColour keep;
  SketchFrame f{};
  f.m = m;
  f.x1 = x1, f.y1 = y1, f.x2 = x2, f.y2 = y2;
  return Draw(&f, scale);
}
