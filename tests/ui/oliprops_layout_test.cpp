// "Ausdrucksteuerung" keeps its rows where they are while the user picks the
// printout's mode: the choices of the tabular mode keep their rows in every
// mode (greyed outside it), so nothing moves under the pointer. Driven
// through the input queue; the dialog's page looked at before every wait.

#include <map>
#include <tuple>

#include "core/screen_style.h"
#include "oli/oliprops.h"
#include "platform/kvrowin.h"
#include "ui/oliprops_dialog.h"
#include "view_fixture.h"

namespace {

using viewtest::Picture_Path;
using viewtest::ViewTest;

// On 1024 x 768 the sheet is (327, 92) - (696, 676); its view starts at
// (337, 134). The mode's rows, and OK.
constexpr int kVx = 337, kVy = 134;
constexpr int kRowDetailed = 238, kRowStandard = 256, kRowTabular = 292;
constexpr int kOkX = 696 - 40 + 10, kOkY = 676 - 29 + 10;

// A control of the page by its kind, label and variable: its rectangle and
// whether it takes clicks.
using Key = std::tuple<int, std::string, const void*, int>;
struct Shape {
  int x0, y0, x1, y1;
  bool open;
  bool operator==(const Shape& o) const {
    return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1;
  }
};
struct Snapshot {
  std::map<Key, Shape> controls;
  int content_w = 0, content_h = 0;
  int mode = -1;
};

// The dialog's view: the one whose page has the mode's options.
int Dialog_View() {
  for (int v = 0; v < VIEW_MAX_AREAS; ++v)
    for (ViewNode* n = g_view_areas[v].first; g_view_areas[v].area >= 0 && n; n = n->next)
      if (n->kind == VIEW_OPTION && n->text && std::string(n->text) == "ausführlich") return v;
  return -1;
}

Snapshot Take(int view, int mode) {
  Snapshot s;
  s.mode = mode;
  const ScrollableViewArea& v = g_view_areas[view];
  s.content_w = v.content_width;
  s.content_h = v.content_height;
  for (ViewNode* n = v.first; n; n = n->next) {
    if (n->kind == VIEW_BOX || n->kind == VIEW_LINE) continue;
    const void* bound = n->kind == VIEW_NUMBER_FIELD ? static_cast<const void*>(n->number) : n->target;
    const int value = n->kind == VIEW_OPTION ? n->aux : 0;
    const std::string label = n->kind == VIEW_NUMBER_FIELD || !n->text ? "" : n->text;
    const int w = label.empty() ? 0 : View_Text_Extent(label.c_str(), int(label.size()));
    s.controls[{n->kind, label, bound, value}] = {n->x0 - 20, n->y0 - 13, n->x0 + w, n->y0 + 5,
                                                  !n->active || *n->active != 0};
  }
  return s;
}

std::vector<Snapshot> g_seen;
int* g_mode = nullptr;
int Look_At_The_Dialog() {
  const int view = Dialog_View();
  if (view >= 0 && g_mode && (g_seen.empty() || g_seen.back().mode != *g_mode)) g_seen.push_back(Take(view, *g_mode));
  return 0;
}

class OlipropsLayout : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    unsetenv("JOINTCALC_APP");
    Init_Screen_Style();
    Oliprops_Set_Defaults(&props);
    g_seen.clear();
  }
  void TearDown() override {
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    g_mode = nullptr;
    Oliprops_Set_Defaults(&props);
    unsetenv("DATA");
    unsetenv("JOINTCALC_SCREENSHOTS");
    ViewTest::TearDown();
  }
  static void Tick(int y) { Platform_Queue_Click(kVx + 55 + 5, kVy + y - 4); }
  Oliprops props{};
};

// Tabular, then "ausführlich", "standard" and tabular again, each a click on
// the option's label: every control of the page keeps its rectangle, the
// page its size; the tabular mode's choices stay and take clicks only in
// that mode. Pictures before and after "ausführlich".
TEST_F(OlipropsLayout, TheModeChoiceMovesNoControl) {
  props.detail_mode = 3;
  const std::string shots = Picture_Path("oliprops_layout");
  std::filesystem::create_directories(shots);
  setenv("JOINTCALC_SCREENSHOTS", shots.c_str(), 1);
  // The dialog edits a copy; the hook follows the copy's mode through the
  // option's variable.
  static int mode_seen = -1;
  g_mode = &mode_seen;
  Define_Call_Allways_Function([]() -> int {
    const int view = Dialog_View();
    if (view < 0) return 0;
    for (ViewNode* n = g_view_areas[view].first; n; n = n->next)
      if (n->kind == VIEW_OPTION && n->text && std::string(n->text) == "ausführlich" && n->target)
        mode_seen = *n->target;
    return Look_At_The_Dialog();
  });
  Activate_Call_Allways_Function(1);
  Platform_Queue_Code(0);  // the picture before
  Tick(kRowDetailed);
  Platform_Queue_Code(0);  // and after "ausführlich"
  Tick(kRowStandard);
  Tick(kRowTabular);
  Platform_Queue_Click(kOkX, kOkY);
  Oliprops_Dialog(&props);
  EXPECT_EQ(props.detail_mode, 3);
  ASSERT_EQ(g_seen.size(), 4u);
  EXPECT_EQ(g_seen[1].mode, 2);
  EXPECT_EQ(g_seen[2].mode, 1);
  const Snapshot& first = g_seen[0];
  for (const Snapshot& s : g_seen) {
    EXPECT_EQ(s.content_w, first.content_w) << "mode " << s.mode;
    EXPECT_EQ(s.content_h, first.content_h) << "mode " << s.mode;
    EXPECT_EQ(s.controls.size(), first.controls.size()) << "mode " << s.mode;
    for (const auto& [key, shape] : first.controls) {
      auto it = s.controls.find(key);
      ASSERT_NE(it, s.controls.end()) << "mode " << s.mode << ": \"" << std::get<1>(key) << "\" gone";
      EXPECT_TRUE(it->second == shape) << "mode " << s.mode << ": \"" << std::get<1>(key) << "\" moved from ("
                                       << shape.x0 << "," << shape.y0 << ") to (" << it->second.x0 << ","
                                       << it->second.y0 << ")";
    }
  }
  // The tabular mode's choices: open to clicks in that mode only.
  const std::string choice = "keine detaillierte Ausgabe";
  for (const Snapshot& s : g_seen)
    for (const auto& [key, shape] : s.controls) {
      if (std::get<1>(key) != choice) continue;
      EXPECT_EQ(shape.open, s.mode == 3) << "mode " << s.mode;
    }
  int pictures = 0;
  for (const auto& e : std::filesystem::directory_iterator(shots)) pictures += e.path().extension() == ".png";
  EXPECT_GE(pictures, 2);
}

// A click on a greyed choice of the tabular mode changes nothing.
TEST_F(OlipropsLayout, AGreyedChoiceTakesNoClick) {
  props.detail_mode = 2;
  props.detailed_combination = 1;
  const int design_values = props.design_values;
  Platform_Queue_Click(kVx + 75 + 5, kVy + kRowTabular + 54 - 4);  // "keine detaillierte Ausgabe"
  Platform_Queue_Click(kOkX, kOkY);
  Oliprops_Dialog(&props);
  EXPECT_EQ(props.detail_mode, 2);
  EXPECT_EQ(props.detailed_combination, 1);
  EXPECT_EQ(props.design_values, design_values);
}

}  // namespace
