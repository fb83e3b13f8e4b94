// What a user reads on every register of the main sheet: no text, field or
// mark drawn over another, none cut by a box drawn after it or by the
// page's right edge, and the units beside the fields legible against the
// sheet (WCAG contrast at least 4.5:1). Measured from the drawing calls of
// each page, drawn whole, on the shipped example and on generated welded
// and splice positions.

#include <cmath>
#include <map>
#include <sstream>

#include "../spawned_program.h"
#include "mainsheet_fixture.h"

namespace {

using namespace mainsheettest;

struct Box {
  int x0, y0, x1, y1;
};
bool Meet(const Box& a, const Box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }
bool Holds(const Box& outer, const Box& inner) {
  return outer.x0 <= inner.x0 && inner.x1 <= outer.x1 && outer.y0 <= inner.y0 && inner.y1 <= outer.y1;
}

// One thing a reader tells apart: a run of text, a field's frame, a mark,
// a box filled over the page, the sketch.
struct Item {
  enum Kind { kText, kFrame, kMark, kFill, kSketch } kind;
  Box box;
  std::string what;
  uint32_t rgb = 0;
  size_t order = 0;  // its place in the drawing
};

std::string Describe(const Item& i) {
  static const char* kinds[] = {"text", "field", "mark", "box", "sketch"};
  std::ostringstream o;
  o << kinds[i.kind] << " \"" << i.what << "\" (" << i.box.x0 << "," << i.box.y0 << ")-(" << i.box.x1 << ","
    << i.box.y1 << ")";
  return o.str();
}

// The character cells of a text drawn at its baseline in its font. Runs of
// two blanks and more are gaps (an index is set into them), so each run
// between them is a text of its own.
void Add_Texts(const PlatformDrawCall& c, size_t order, std::vector<Item>* out) {
  const std::string& t = c.text;
  Pop_RFont(c.font);
  int ax = 0, ascent = 0, bx = 0, descent = 0;
  pxQTxX("A", 1, &ax, &ascent, &bx, &descent);
  for (size_t at = 0; at < t.size();) {
    while (at < t.size() && t[at] == ' ') ++at;
    size_t end = t.find("  ", at);
    if (end == std::string::npos) end = t.size();
    while (end > at && t[end - 1] == ' ') --end;
    if (end > at) {
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0, lead = 0;
      pxQTxX(t.c_str(), int(at), &x0, &y0, &lead, &y1);
      pxQTxX(t.c_str() + at, int(end - at), &x0, &y0, &x1, &y1);
      const int x = c.args[0] + lead, y = c.args[1];
      out->push_back({Item::kText, {x, y + ascent, x + x1 - 1, y + descent - 1}, t.substr(at, end - at), c.rgb, order});
    }
    at = end;
  }
  Push_RFont();
}

// A text drawn again one pixel right (bold) or as a shadow is the same text.
bool Again(const std::vector<Item>& items, const Item& t) {
  for (auto it = items.rbegin(); it != items.rend() && it - items.rbegin() < 4; ++it)
    if (it->kind == Item::kText && it->what == t.what && it->box.y0 == t.box.y0 && std::abs(it->box.x0 - t.box.x0) == 1)
      return true;
  return false;
}

// Everything the page's nodes draw, in content coordinates (the view drawn
// whole from its origin, over the screen), the sketch as one item.
constexpr int kWhole = 20000;
std::vector<Item> Page_Items(int view) {
  ScrollableViewArea& v = g_view_areas[view];
  std::vector<std::pair<ViewNode*, ViewDrawFn>> sketches;
  for (ViewNode* n = v.first; n; n = n->next)
    if (n->kind == VIEW_CALLBACK) sketches.emplace_back(n, n->draw_callback);
  for (auto& [n, fn] : sketches) n->draw_callback = nullptr;
  // The screen as the user sees it comes back afterwards.
  Save_Screen_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Platform_Draw_Calls_Record(1);
  View_Draw_Nodes(0, 0, 0, 0, kWhole, kWhole, &v);
  Platform_Draw_Calls_Record(0);
  Restore_Screen_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  for (auto& [n, fn] : sketches) n->draw_callback = fn;
  std::vector<Item> items;
  for (auto& [n, fn] : sketches) items.push_back({Item::kSketch, {n->x0, n->y0, n->x1, n->y1}, "Skizze"});
  const std::vector<PlatformDrawCall>& calls = Platform_Draw_Calls();
  for (size_t i = 0; i < calls.size(); ++i) {
    const PlatformDrawCall& c = calls[i];
    if (c.name == "pxText" && c.args.size() >= 2 && !c.text.empty()) {
      std::vector<Item> texts;
      Add_Texts(c, i, &texts);
      for (const Item& t : texts)
        if (!Again(items, t)) items.push_back(t);
    } else if (c.name == "pxLine" && c.line_style == -1 && i + 1 < calls.size() && calls[i + 1].name == "pxLine" &&
               calls[i + 1].line_style == -1 && c.args[1] == c.args[3] && c.args[0] < c.args[2]) {
      // A dotted frame: its top edge, then its right one down.
      items.push_back({Item::kFrame, {c.args[0], c.args[1], c.args[2], calls[i + 1].args[3]}, "", 0, i});
      i += 3;
    } else if (c.name == "pxMask" && c.args.size() >= 4) {
      items.push_back({Item::kMark, {c.args[0], c.args[1], c.args[2], c.args[3]}, "", 0, i});
    } else if (c.name == "pxRect" && c.args.size() >= 4 && c.args[2] < kWhole) {
      items.push_back({Item::kFill, {c.args[0], c.args[1], c.args[2], c.args[3]}, "", c.rgb, i});
    }
  }
  // What stands inside a field (its value, its drop-down mark) is the field.
  std::vector<Item> kept;
  for (const Item& i : items) {
    bool inside = false;
    for (const Item& f : items)
      inside |= f.kind == Item::kFrame && &f != &i && i.kind != Item::kFrame && i.kind != Item::kFill &&
                Holds(f.box, i.box);
    if (!inside) kept.push_back(i);
  }
  return kept;
}

// Each pair that meets, and each text or field a box drawn later cuts or a
// text the page's right edge cuts.
std::vector<std::string> Clashes(const std::vector<Item>& items, int page_width) {
  std::vector<std::string> out;
  for (size_t a = 0; a < items.size(); ++a) {
    const Item& A = items[a];
    if (A.kind == Item::kFill) continue;
    if (A.kind == Item::kText && A.box.x1 >= page_width)
      out.push_back("cut by the page (" + std::to_string(page_width) + " px wide): " + Describe(A));
    for (size_t b = a + 1; b < items.size(); ++b) {
      const Item& B = items[b];
      if (!Meet(A.box, B.box)) continue;
      if (B.kind == Item::kFill) {
        // A field's own white face lies under its frame; a box drawn later
        // over a text hides what it covers.
        if (B.order > A.order && !(A.kind == Item::kFrame && Holds(A.box, B.box)))
          out.push_back("cut by a box drawn later: " + Describe(A) + " under " + Describe(B));
        continue;
      }
      out.push_back(Describe(A) + " over " + Describe(B));
    }
  }
  return out;
}

double Luminance(uint32_t rgb) {
  auto channel = [](int c) {
    const double s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}
// WCAG 2 contrast ratio of two colours.
double Contrast(uint32_t a, uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool Is_Unit(const std::string& t) {
  static const char* units[] = {"mm", "kN", "kNm", "N/mm²", "cm", "%", "°", "m"};
  for (const char* u : units)
    if (t == u) return true;
  return false;
}

// What stands under a text: the last box drawn before it that holds it, or
// the page's background.
uint32_t Ground(const std::vector<Item>& items, const Item& text, uint32_t page) {
  uint32_t ground = page;
  for (const Item& f : items)
    if (f.kind == Item::kFill && f.order < text.order && Holds(f.box, text.box)) ground = f.rgb;
  return ground;
}

struct Position {
  const char* key;  // the example or a generated position
  int app;
  const char* kind;
};

class PageLayout : public MainSheet {
 protected:
  // The generated positions once per test program, in a folder of its own.
  static const std::string& Generated() {
    static const TestFolder own("page_layout_positions");
    static bool made = false;
    if (!made) {
      const std::string program = std::string(JC_BINARY_DIR) + "/tools/examplegen/examplegen";
      SpawnedRun run = Run_Spawned({program, "--verification", own.path}, Environment_Without({}), own / "out.txt",
                                   own / "err.txt");
      EXPECT_EQ(run.status, 0) << run.err;
      made = true;
    }
    return own.path;
  }
  void Install(const Position& p) {
    if (std::string(p.key) == "B001") {
      Install_Example();
    } else {
      std::filesystem::copy_file(Generated() + "/" + p.key + "_01.INP", pos_ + "/B001_01.INP",
                                 std::filesystem::copy_options::overwrite_existing);
      std::filesystem::remove(pos_ + "/B001_01.TXT");
    }
    App(p.app);
  }

  struct Seen {
    int reg;
    std::vector<Item> items;
    int width;
    uint32_t page;
  };
  // Every register of the position in turn, its page's items when shown;
  // further: the further settings on (1), off (0) or as stored (-1).
  std::vector<Seen> Walk(const Position& p, int further) {
    Install(p);
    SheetRegister regs[SHEET_REGISTER_COUNT];
    const int n = Sheet_Registers(p.app, regs);
    std::vector<Seen> seen;
    int next = 0;
    bool settled = further < 0;
    // Each wait: the further settings as asked (the page built again), then
    // the page of the register asked for looked at and the next one asked.
    // The session ends when nothing is left in the queue.
    Call_While_Waiting([&] {
      if (!settled) {
        settled = true;
        g_joint.custom_settings = further;
        Tab(regs[next++].number);
        Platform_Queue_Idle();
        return;
      }
      if (next == 0 || g_current_register != regs[next - 1].number || int(seen.size()) >= next) return;
      const int view = g_main_sheet.view;
      const ScrollableViewArea& v = g_view_areas[view];
      if (g_current_register == 3)
        Shot(std::string("layout_") + p.key + "_further_" + std::to_string(further) + "_register_3");
      seen.push_back({g_current_register, Page_Items(view), v.x1 - v.x0 + 1,
                      Rgb_Of(v.background)});
      if (next < n) {
        Tab(regs[next++].number);
        Platform_Queue_Idle();
      }
    });
    if (settled) Tab(regs[next++].number);
    Platform_Queue_Idle();
    EXPECT_EQ(Session(), JC_EXIT_NOT_SAVED) << p.key;
    EXPECT_EQ(int(seen.size()), n) << p.key;
    return seen;
  }
  static uint32_t Rgb_Of(int colour) {
    int r = 0, g = 0, b = 0;
    Platform_Colour_Rgb(colour, &r, &g, &b);
    return Rgb(r, g, b);
  }
};

const Position kPositions[] = {
    {"B001", 153, "Stirnblech (Beispiel)"}, {"V005", 153, "geschweißt"}, {"V004", 153, "Stirnblechstoß"},
    {"V007", 165, "Laschenstoß"},          {"S001", 161, "Stirnblechstoß, Trennschicht"},
    {"V006", 154, "Rahmenecke mit Voute"},  {"S002", 154, "T-Anschluss Variante 1, beidseitig"},
};

TEST_F(PageLayout, NoTextOrFieldOverlapsAnotherOnAnyRegister) {
  for (const Position& p : kPositions)
    for (int further : {0, 1}) {
      for (const Seen& s : Walk(p, further)) {
        const std::vector<std::string> clashes = Clashes(s.items, s.width);
        std::string all;
        for (const std::string& c : clashes) all += "\n  " + c;
        EXPECT_TRUE(clashes.empty()) << p.key << " (" << p.kind << "), weitere Einstellungen " << further
                                     << ", Register " << s.reg << ":" << all;
      }
    }
}

TEST_F(PageLayout, TheUnitsAreLegibleOnTheSheet) {
  int units = 0;
  for (const Position& p : kPositions)
    for (const Seen& s : Walk(p, 1))
      for (const Item& i : s.items) {
        if (i.kind != Item::kText || !Is_Unit(i.what)) continue;
        // Greyed units of a row that cannot be edited stay greyed.
        if (i.rgb == Rgb(130, 130, 130) || i.rgb == Rgb(192, 192, 192)) continue;
        ++units;
        const uint32_t ground = Ground(s.items, i, s.page);
        EXPECT_GE(Contrast(i.rgb, ground), 4.5)
            << p.key << ", Register " << s.reg << ": " << Describe(i) << std::hex << " colour " << i.rgb << " on "
            << ground;
      }
  EXPECT_GT(units, 50);
}

}  // namespace
