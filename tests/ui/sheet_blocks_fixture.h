#pragma once
// A test sheet for the material blocks: a headless screen, one scroll view
// that a test fills with blocks, and readers of the nodes they added.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/screen_style.h"
#include "core/textutil.h"
#include "sections/csvalues.h"
#include "sections/dwqb.h"
#include "sections/proflib.h"
#include "ui/sheet_blocks.h"
#include "view_fixture.h"

namespace blocktest {

using namespace viewtest;

inline std::vector<ViewNode*> Nodes(int view, int kind = 0) {
  std::vector<ViewNode*> out;
  for (ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (kind == 0 || n->kind == kind) out.push_back(n);
  return out;
}

// The first text node with this text, or null.
inline ViewNode* Text(int view, const std::string& text) {
  for (ViewNode* n : Nodes(view, VIEW_TEXT))
    if (n->text && text == n->text) return n;
  return nullptr;
}

inline ViewNode* Field_Of(int view, const double* value) {
  for (ViewNode* n : Nodes(view, VIEW_NUMBER_FIELD))
    if (n->number == value) return n;
  return nullptr;
}

inline ViewNode* Node_Bound_To(int view, int kind, const void* target) {
  for (ViewNode* n : Nodes(view, kind))
    if (n->target == target || n->text == target) return n;
  return nullptr;
}

inline int Count_Log(const std::string& line) {
  int n = 0;
  for (const std::string& l : Platform_Log_Lines()) n += l == line;
  return n;
}

// The view (10, 40) - (1010, 740) on the sheet, with a vertical slider.
class BlockTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Init_Screen_Style();
    saved_edition = g_ec3_edition;
    g_ec3_edition = 1;
    Sheet_Reset_Grade_List();
    Open_View();
  }
  void Open_View() {
    Define_Sheet();
    view = View_Create_Area(10, 40, 1010, 740, 0, 1);
    Activate_Prop_Sheet();
    View_Get_Screen_Origin(view, &ox, &oy);
  }
  // The platform started afresh for another application number (null: the
  // default one).
  void Restart_As(const char* app) {
    View_Close_All();
    Exit_Prop_Sheets();
    if (app)
      setenv("JOINTCALC_APP", app, 1);
    else
      unsetenv("JOINTCALC_APP");
    Platform_Reset();
    Platform_Log_Mute(1);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    View_Close_All();
    Init_Screen_Style();
    Open_View();
  }
  void TearDown() override {
    unsetenv("JOINTCALC_APP");
    g_ec3_edition = saved_edition;
    Sheet_Reset_Grade_List();
    ViewTest::TearDown();
  }
  // Builds the page as every page does: a cleared view, an empty ring, the
  // first slots, then the blocks from y = 40.
  int Build(const std::function<void(int view, int* y)>& blocks, int grade_slot = 0) {
    View_Clear(view);
    Sheet_Reset_Field_Flags();
    Sheet_Set_Grade_Block_Slot(grade_slot);
    Sheet_Set_Profile_Block_Slot(0);
    int y = 40;
    blocks(view, &y);
    View_Update(view);
    return y;
  }
  void Click(int x, int y) {
    Platform_Queue_Click(ox + x, oy + y);
    View_Handle_Event(view);
  }
  // A click into the field whose text starts at (x, y), then the typed text.
  void Type(int x, int y, const char* text) {
    Platform_Queue_Click(ox + x + 5, oy + y - 3);
    Platform_Queue_Edit_Text(text, 0);
    View_Handle_Event(view);
  }
  bool Active(const ViewNode* n) const { return n && n->active && *n->active != 0; }
  int view = -1;
  int ox = 0, oy = 0;
  int saved_edition = 0;
};

// The same with the profile library started afresh on the profile file of
// the build (without the profile-manager tool), left as a reset leaves it.
class LibraryBlockTest : public BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    Profile_Library_Reset();
    Profile_Read_Reset_Notices();
    g_profile_message_shown = 0;
  }
  void TearDown() override {
    Dwqb_Reset();
    Profile_Library_Reset();
    Profile_Read_Reset_Notices();
    Csclass_Set_Plastic_Moduli_Flag(0);
    g_dwqb_plastic_enabled = 0;
    g_dwqb_thick_moments = 0;
    unsetenv("DATA");
    BlockTest::TearDown();
  }
};

}  // namespace blocktest
