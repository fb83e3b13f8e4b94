#pragma once
// Registers 1 and 2 on the sample positions: a test sheet with one scroll
// view, the samples unpacked into g_joint, and readers of the pages' nodes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screen_style.h"
#include "core/textutil.h"
#include "joint/jointdefaults.h"
#include "sheet_blocks_fixture.h"
#include "sheet_frame_fixture.h"
#include "ui/sheet_mirror.h"
#include "ui/sheet_page_tools.h"
#include "ui/sheet_pages.h"

namespace pagestest {

using blocktest::Field_Of;
using blocktest::Nodes;
using blocktest::Text;

// The check box or option with this label, or null.
inline ViewNode* Toggle(int view, const std::string& label, int from = 0) {
  int k = 0;
  for (ViewNode* n : Nodes(view))
    if ((n->kind == VIEW_CHECK_BOX || n->kind == VIEW_OPTION) && n->text && label == n->text && k++ >= from) return n;
  return nullptr;
}

inline bool Active(const ViewNode* n) { return n && n->active && *n->active != 0; }

// The bold texts at x in their order.
inline std::vector<std::string> Headings_At(int view, int x) {
  std::vector<std::string> out;
  for (ViewNode* n : Nodes(view, VIEW_TEXT))
    if (n->x0 == x && n->x1 == 1) out.push_back(n->text);
  return out;
}

// A node bound into [record, record + size).
inline bool Binds_Into(int view, const void* record, size_t size) {
  const char* a = static_cast<const char*>(record);
  for (ViewNode* n : Nodes(view)) {
    for (const void* p : {static_cast<const void*>(n->target), static_cast<const void*>(n->number)}) {
      const char* q = static_cast<const char*>(p);
      if (q && q >= a && q < a + size) return true;
    }
  }
  return false;
}

class PagesTest : public frametest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    Init_Screen_Style();
    saved_edition = g_ec3_edition;
    g_ec3_edition = 0;
    Sheet_Register_Column_Page(Sheet_Column_Page);
  }
  void TearDown() override {
    g_ec3_edition = saved_edition;
    FrameTest::TearDown();
  }
  // The sample in g_joint, in the sheet state, and a view with a slider.
  void Load(const char* key) {
    Read(key, &g_joint);
    Sheet_Unpack_Joint(&g_joint);
    Define_Sheet();
    view = View_Create_Area(30, 60, 990, 740, 0, 1);
    Activate_Prop_Sheet();
    View_Get_Screen_Origin(view, &ox, &oy);
  }
  // Register 2 (or 1) built afresh as the main loop builds it.
  int Column_Register() {
    View_Clear(view);
    const int y = Sheet_Page_Column(view, 0, 0, 1023);
    View_Update(view);
    return y;
  }
  int Settings_Register() {
    View_Clear(view);
    const int y = Sheet_Page_Settings(view, 0, 0, 1023);
    View_Update(view);
    return y;
  }
  // The column page alone at X = 10 with the column register's width.
  int Column_Page(int variant, int mode = 0) {
    View_Clear(view);
    Sheet_Reset_Field_Flags();
    Sheet_Set_Profile_Block_Slot(0);
    Sheet_Set_Grade_Block_Slot(0);
    int y = 20;
    Sheet_Column_Page(&g_joint.model, view, kX, &y, 22, 18, kWidth, 1, variant, mode, g_joint.custom_settings);
    View_Update(view);
    return y;
  }
  // After a change on a register: what the main loop runs.
  void Change() {
    Sheet_Pack_Joint(&g_joint);
    Apply_Uniform_Settings(&g_joint);
    Sheet_Unpack_Joint(&g_joint);
    Sheet_After_Edit(&g_joint);
  }
  void Click_Node(const ViewNode* n) {
    ASSERT_NE(n, nullptr);
    Platform_Queue_Click(ox + n->x0 + 5, oy + n->y0 - 3);
    View_Handle_Event(view);
  }
  void Type_Into(const ViewNode* n, const char* text) {
    ASSERT_NE(n, nullptr);
    Platform_Queue_Click(ox + n->x0 + 5, oy + n->y0 - 3);
    Platform_Queue_Edit_Text(text, 0);
    View_Handle_Event(view);
  }
  void Picture(const std::string& name) {
    Paint(view);
    ASSERT_EQ(Platform_Write_Png(viewtest::Picture_Path(name.c_str()).c_str()), 0);
  }
  static constexpr int kX = 10;
  static constexpr int kWidth = 1023 - 40;
  int view = -1, ox = 0, oy = 0;
  int saved_edition = 0;
};

}  // namespace pagestest
