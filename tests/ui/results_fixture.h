#pragma once
// A headless screen of 1280 x 1024 with one sheet and a wide view for the
// results register; g_joint with result blocks to build it from, and the
// page's nodes read back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "anschluss/nchw_results.h"
#include "core/screen_style.h"
#include "core/textutil.h"
#include "joint/jointdata.h"
#include "joint/last_anschluss.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"
#include "platform/platform_test_input.h"
#include "ui/results_page.h"
#include "ui/view.h"

namespace resultstest {

// One text of the page as the view holds it.
struct Shown {
  int x, y;  // where it starts (a right-aligned text: its left edge)
  int right;  // where it ends
  std::string text;
  int font;  // without the bold bit
  bool bold;
  int colour;
};

inline std::string Picture_Path(const std::string& name) {
  return Picture_File(name);
}

class ResultsScreen {
 public:
  int view = -1, ox = 0, oy = 0;

  // The screen, the sheet and the view; app is the running application.
  void Open(int app) {
    setenv("JOINTCALC_SCREEN", "1280x1024", 1);
    setenv("JOINTCALC_APP", std::to_string(app).c_str(), 1);
    Platform_Reset();
    Platform_Log_Mute(1);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Init_Screen_Style();
    View_Close_All();
    Define_Prop_Sheet(0, 0, 1279, 1023, 1, 1, "Ergebnisse", 20, 1);
    Add_Escape_Area_to_PS(10, 40, 1269, 1013, 1, 20);
    view = View_Create_Area(10, 40, 1269, 1013, 0, 0);
    Activate_Prop_Sheet();
    View_Get_Screen_Origin(view, &ox, &oy);
  }
  void Close() {
    View_Close_All();
    Exit_Prop_Sheets();
    Platform_Reset();
    unsetenv("JOINTCALC_SCREEN");
    unsetenv("JOINTCALC_APP");
  }
  // What the main loop does around the page: clear, build, update.
  void Build() const {
    View_Clear(view);
    Sheet_Page_Results(view, 0, 0, 1279, 1023);
    View_Update(view);
  }
  // A click at content point (x, y), handed to the view as the loop would.
  void Click(int x, int y) const {
    Platform_Queue_Click(ox + x, oy + y);
    Edit_Prop_Sheet();
    View_Handle_Event(view);
  }
  // A click on the button picture of a button at (x, y).
  void Click_Button(int x, int y) const { Click(x - 14, y - 3); }

  std::vector<const ViewNode*> Nodes(int kind) const {
    std::vector<const ViewNode*> out;
    for (const ViewNode* n = g_view_areas[view].first; n; n = n->next)
      if (n->kind == kind) out.push_back(n);
    return out;
  }
  std::vector<Shown> Texts() const {
    std::vector<Shown> out;
    for (const ViewNode* n : Nodes(VIEW_TEXT))
      out.push_back({n->x0, n->y0, n->x0 + Text_Width_In_Font(n->text, n->font), n->text, n->font, n->x1 == 1,
                     n->colour});
    return out;
  }
  // Every text equal to t.
  std::vector<Shown> All(const std::string& t) const {
    std::vector<Shown> out;
    for (const Shown& s : Texts())
      if (s.text == t) out.push_back(s);
    return out;
  }
  int Count(const std::string& t) const { return int(All(t).size()); }
  // The first text equal to t, or an empty one at (-1, -1).
  Shown Find(const std::string& t) const {
    std::vector<Shown> all = All(t);
    return all.empty() ? Shown{-1, -1, -1, "", -1, false, -1} : all.front();
  }
  // The text at (x, y) that starts there, or ends there when right is set.
  std::string Text_At(int x, int y, bool right = false) const {
    for (const Shown& s : Texts())
      if (s.y == y && (right ? s.right == x : s.x == x)) return s.text;
    return {};
  }
  // The texts at x (left edges), in order.
  std::vector<Shown> Column(int x) const {
    std::vector<Shown> out;
    for (const Shown& s : Texts())
      if (s.x == x) out.push_back(s);
    return out;
  }
  std::vector<std::string> Labels(int x) const {
    std::vector<std::string> out;
    for (const Shown& s : Column(x)) out.push_back(s.text);
    return out;
  }
  // The bar on row y: its filled length in pixels, -1 for the red box, -2
  // when there is no bar.
  int Bar(int y) const {
    const int red = Nearest_RGB_Color(255, 0, 0), fill = Nearest_RGB_Color(0, 230, 0);
    bool framed = false;
    for (const ViewNode* n : Nodes(VIEW_BOX)) {
      if (n->x0 == 400 && n->y0 == y - 8 && n->x1 == 500 && n->colour == red) return -1;
      if (n->x0 == 400 && n->y0 == y - 9 && n->x1 == 500) framed = true;
    }
    if (!framed) return -2;
    for (const ViewNode* n : Nodes(VIEW_LINE))
      if (n->x0 == 400 && n->y0 == y - 4 && n->y1 == y - 4 && n->colour == fill) return n->x1 - n->x0 + 1;
    return 0;
  }
  bool Has_Line(int x0, int y0, int x1, int y1) const {
    for (const ViewNode* n : Nodes(VIEW_LINE))
      if (n->x0 == x0 && n->y0 == y0 && n->x1 == x1 && n->y1 == y1) return true;
    return false;
  }
  bool Has_Box(int x0, int y0, int x1, int y1, int colour) const {
    for (const ViewNode* n : Nodes(VIEW_BOX))
      if (n->x0 == x0 && n->y0 == y0 && n->x1 == x1 && n->y1 == y1 && n->colour == colour) return true;
    return false;
  }
  // The button pictures' rows (the picture stands 9 px above the row).
  std::vector<int> Button_Rows() const {
    std::vector<int> out;
    for (const ViewNode* n : Nodes(VIEW_PICTURE))
      if (std::string(n->text) == "act_but.bmp") out.push_back(n->y0 + 9);
    return out;
  }
  void Png(const std::string& name) const {
    ScrollableViewArea& a = g_view_areas[view];
    View_Area_Draw_Callback(0, 0, 0, a.x0, a.y0, a.x1, a.y1, &a);
    Platform_Write_Png(Picture_Path(name).c_str());
  }
};

// The results register's label of combination n (1 first): the user's
// name of it, its number where it has none.
inline std::string Combination_Label_Of(int n) {
  const LoadCaseEntry* e = Load_Set_Array(&g_joint.loads, g_joint.loads.kind);
  std::string name = e && n >= 1 && n <= g_joint.loads.count ? e[n - 1].name : "";
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name.empty() ? "Lastkombination " + std::to_string(n) : name;
}

// count combinations with zeroed result blocks in g_joint, one-sided.
inline void Fresh_Joint(int count) {
  Free_Joint_Data(&g_joint);
  if (count > 0) {
    Load_Set_Alloc(&g_joint.loads, count, LOADS_AT_CUT_SYSTEM_AXES);
    Nchw_Alloc_Combination_Results(&g_joint);
  }
  g_joint.governing_U = 0.0;
  g_joint.governing_combination = -1;
}

// Combination n (0-based) with utilisation u on side s.
inline void Set_Combination(int n, double u, int side = 0) {
  g_joint.results[n].U = u;
  g_joint.results[n].side[side].U = u;
}

}  // namespace resultstest
