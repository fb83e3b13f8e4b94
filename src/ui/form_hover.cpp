// The dialog pages' area registry and the idle routine that shows hover
// looks and tooltips directly on the screen, putting back what it covered.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kvrowin.h"
#include "ui/form_internal.h"
#include "ui/view.h"

namespace {

constexpr int kMaxItems = 100;

struct HoverItem {
  int owner, view;
  std::string normal, hover;
  int x0, y0, x1, y1;
  int key;
  std::string text;
  bool has_text;
  int font, tx, ty, colour;
};
struct Tooltip {
  int owner, view;
  int x0, y0, x1, y1;
  std::vector<std::string> lines;
  int width, height;
  int placement, alignment;
};

// What is on the screen now: the rectangle and the pixels it covered.
struct Shown {
  bool on = false;
  int index = -1;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::vector<unsigned char> saved;
};

// The registered areas, the page's hover items and tooltips and what of them
// is shown; Form_Hover_Fresh makes it fresh.
struct FormHoverState {
  FormArea areas[FORM_MAX_AREAS];
  int area_count = 0;
  bool hover_active = false;
  std::vector<HoverItem> items;
  std::vector<Tooltip> tips;
  Shown tip_shown, item_shown;
};
FormHoverState s_hover;

void Save(Shown& s, int x0, int y0, int x1, int y1) {
  s.x0 = x0, s.y0 = y0, s.x1 = x1, s.y1 = y1;
  s.saved.resize(size_t(std::max(pxQSvR(x0, y0, x1, y1), 1)));
  pxSvRc(x0, y0, x1, y1, s.saved.data());
  s.on = true;
}

void Restore(Shown& s) {
  if (!s.on) return;
  pxStRc(s.x0, s.y0, s.x1, s.y1, s.saved.data());
  pxFlsh();
  s.on = false;
  s.index = -1;
}

// The pointer in view coordinates of the element's view.
bool Pointer_In(int view, int x0, int y0, int x1, int y1) {
  int sx = 0, sy = 0, ox = 0, oy = 0;
  View_Get_Screen_Origin(view, &sx, &sy);
  View_Get_Scroll_Origin(view, &ox, &oy);
  int vx = M_XPOS - sx + ox, vy = M_YPOS - sy + oy;
  return vx > x0 && vx < x1 && vy > y0 && vy < y1;
}

// View coordinates to the screen.
void To_Screen(int view, int* x, int* y) {
  int sx = 0, sy = 0, ox = 0, oy = 0;
  View_Get_Screen_Origin(view, &sx, &sy);
  View_Get_Scroll_Origin(view, &ox, &oy);
  *x += sx - ox;
  *y += sy - oy;
}

struct DrawState {
  int colour, vx0, vy0, vx1, vy1;
  DrawState() {
    colour = pxQFgc();
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  }
  ~DrawState() {
    pxFgc(colour);
    pxView(vx0, vy0, vx1, vy1);
    pxFlsh();
  }
};

void Show_Tip(int i) {
  const Tooltip& t = s_hover.tips[size_t(i)];
  int ax = Form_Round((t.x0 + t.x1) / 2.0), top0 = t.y0, bx = 0, bottom0 = t.y1;
  To_Screen(t.view, &ax, &top0);
  To_Screen(t.view, &bx, &bottom0);
  int left = t.alignment == 3 ? ax - t.width : ax;
  int top = t.placement == 0 ? top0 - 5 - t.height : bottom0 + 5;
  int right = left + t.width, bottom = top + t.height;
  DrawState keep;
  Save(s_hover.tip_shown, left, top, right, bottom);
  s_hover.tip_shown.index = i;
  pxFgc(WHITE_CI);
  pxRect(left, top, right, bottom);
  pxFgc(Nearest_RGB_Color(64, 64, 64));
  pxLine(left, top, right, top);
  pxLine(right, top, right, bottom);
  pxLine(right, bottom, left, bottom);
  pxLine(left, bottom, left, top);
  pxFgc(BLACK_CI);
  Pop_RFont(FORM_FONT_NORMAL);
  for (size_t k = 0; k < t.lines.size(); ++k) pxText(left + 3, top + 12 + 12 * int(k), t.lines[k].c_str());
  Push_RFont();
}

void Show_Item(int i) {
  const HoverItem& h = s_hover.items[size_t(i)];
  int x0 = h.x0, y0 = h.y0, x1 = h.x1, y1 = h.y1, tx = h.tx, ty = h.ty;
  To_Screen(h.view, &x0, &y0);
  To_Screen(h.view, &x1, &y1);
  To_Screen(h.view, &tx, &ty);
  DrawState keep;
  Save(s_hover.item_shown, x0, y0, x1, y1);
  s_hover.item_shown.index = i;
  if (!h.hover.empty()) {
    int r, g, b;
    pxQCR(h.key, &r, &g, &b);
    pxDrawPartialTransparentDIB(h.hover.c_str(), 0, 0, -1, -1, x0, y0, x1, y1, 201, -1, r, g, b);
  }
  if (h.has_text) {
    pxView(x0, y0, x1, y1);
    pxFgc(h.colour);
    Pop_RFont(h.font & ~FORM_STYLE_BITS);
    pxText(tx, ty, h.text.c_str());
    if (h.font & FORM_BOLD) pxText(tx + 1, ty, h.text.c_str());
    Push_RFont();
  }
}

bool Owner_Active(int owner) { return ActivState_of_Button_PS(owner) == 1; }

void Start_Routine() {
  Define_Call_Allways_Function(Form_Hover_Tick);
  Activate_Call_Allways_Function(1);
}

}  // namespace

int Form_Area_Count(void) { return s_hover.area_count; }

const FormArea* Form_Area_Of_View(int view) {
  for (int i = 0; i < s_hover.area_count; ++i)
    if (s_hover.areas[i].view == view) return &s_hover.areas[i];
  return nullptr;
}

bool Form_Hover_Active(void) { return s_hover.hover_active; }

void Form_Register_Area(int area, int view, int x0, int y0, int x1, int y1, int* dx, int* dy) {
  if (s_hover.area_count >= FORM_MAX_AREAS) return;
  s_hover.areas[s_hover.area_count++] = {area, view, x0, y0, x1, y1, dx, dy};
  if (s_hover.area_count == 1) {
    Start_Routine();
    s_hover.hover_active = true;
  }
}

namespace {

void Stop_If_Empty() {
  if (s_hover.area_count > 0) return;
  Form_Hover_Hide();
  Activate_Call_Allways_Function(0);
  Define_Call_Allways_Function(nullptr);
  s_hover.hover_active = false;
}

}  // namespace

void Form_Unregister_Area(void) {
  if (s_hover.area_count > 0) --s_hover.area_count;
  Stop_If_Empty();
}

void Form_Unregister_Area_Of(int area) {
  for (int i = s_hover.area_count - 1; i >= 0; --i) {
    if (s_hover.areas[i].area != area) continue;
    // Items of that page would be tested against a removed area.
    std::erase_if(s_hover.items, [area](const HoverItem& h) { return h.owner == area; });
    std::erase_if(s_hover.tips, [area](const Tooltip& t) { return t.owner == area; });
    Form_Hover_Hide();
    std::copy(s_hover.areas + i + 1, s_hover.areas + s_hover.area_count, s_hover.areas + i);
    --s_hover.area_count;
    break;
  }
  Stop_If_Empty();
}

void Form_Hover_Pause(int on) {
  if (on && s_hover.hover_active) {
    Start_Routine();
  } else {
    Activate_Call_Allways_Function(0);
  }
}

void Form_Hover_Hide(void) {
  Restore(s_hover.item_shown);
  Restore(s_hover.tip_shown);
}

void Form_Hover_Fresh(void) {
  // The routine is the platform's to call: it must not outlive the areas.
  if (s_hover.hover_active) {
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
  }
  s_hover = FormHoverState();
}

void Form_Hover_Reset(void) {
  Form_Hover_Hide();
  s_hover.items.clear();
  s_hover.tips.clear();
  g_form.tooltip_count = g_form.hover_count = 0;
}

int Form_Hover_Tick(void) {
  int over = -1;
  for (size_t i = 0; i < s_hover.tips.size() && over < 0; ++i) {
    const Tooltip& t = s_hover.tips[i];
    if (Owner_Active(t.owner) && Pointer_In(t.view, t.x0, t.y0, t.x1, t.y1)) over = int(i);
  }
  if (over >= 0 && !s_hover.tip_shown.on) Show_Tip(over);
  if (over < 0 && s_hover.tip_shown.on) Restore(s_hover.tip_shown);
  over = -1;
  for (size_t i = 0; i < s_hover.items.size() && over < 0; ++i) {
    const HoverItem& h = s_hover.items[i];
    if (Owner_Active(h.owner) && Pointer_In(h.view, h.x0, h.y0, h.x1, h.y1)) over = int(i);
  }
  if (over >= 0 && !s_hover.item_shown.on) Show_Item(over);
  // Putting back the saved screen gives the button its own look again,
  // label included.
  if (over < 0 && s_hover.item_shown.on) Restore(s_hover.item_shown);
  return 0;
}

// ---------------------------------------------------------------------------
// Registration by the buttons and Form_Tooltip.

void Form_Add_Hover_Item(const char* normal, const char* hover, int x0, int y0, int x1, int y1, int key,
                         const char* text, int font, int tx, int ty, int colour) {
  if (!s_hover.hover_active || g_form.screen_x == -1000 || int(s_hover.items.size()) >= kMaxItems) return;
  s_hover.items.push_back({g_form.area_handle, g_form.view, normal ? normal : "", hover ? hover : "", x0, y0, x1, y1,
                     key, text ? text : "", text != nullptr, font, tx, ty, colour});
  g_form.hover_count = int(s_hover.items.size());
}

void Form_Tooltip(const char* text, int placement, int alignment) {
  if (!s_hover.hover_active || !g_form.last_marker || !text || g_form.screen_x == -1000 ||
      int(s_hover.tips.size()) >= kMaxItems)
    return;
  Tooltip t{g_form.area_handle, g_form.view, g_form.last_x0, g_form.last_y0, g_form.last_x1, g_form.last_y1,
            {}, 0, 0, placement, alignment};
  const char* p = text;
  while (int(t.lines.size()) < 5) {
    const char* nl = std::strchr(p, '\n');
    size_t n = nl ? size_t(nl - p) : std::strlen(p);
    if (n > 99) {
      t.lines.emplace_back(p, 99);
      p += 99;
      continue;
    }
    t.lines.emplace_back(p, n);
    if (!nl) break;
    p = nl + 1;
  }
  int widest = 0;
  for (const std::string& l : t.lines) {
    int m = Form_Measured(l.c_str(), FORM_FONT_NORMAL);
    widest = std::max(widest, m > 0 ? m + 3 : 0);
  }
  t.width = widest + 6;
  t.height = int(t.lines.size()) * 12 + 6;
  s_hover.tips.push_back(std::move(t));
  g_form.tooltip_count = int(s_hover.tips.size());
}
