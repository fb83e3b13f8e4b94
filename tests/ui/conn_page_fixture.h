#pragma once
// The connection page's tests: a sample read into the program's record and
// unpacked, the page built into a view of the main sheet's size, and the
// nodes it added looked up by kind, text or bound variable.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/screen_style.h"
#include "sheet_frame_fixture.h"
#include "ui/conn_page.h"
#include "ui/sheet_blocks.h"
#include "ui/sheet_fastener.h"
#include "ui/sheet_frame.h"
#include "ui/sheet_mirror.h"
#include "ui/view.h"

namespace conntest {

struct Args {
  int side = 0;
  int editable = 1;
  int no_flange_angles = 0;
  int mode = 0;
  int further = 1;
  int separate = 0;
};

class ConnPageTest : public frametest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    Init_Screen_Style();
    Sheet_Register_Connection_Parameter_Page();
    g_settings_hint_flag = 1;
  }
  // A sample into g_joint, in the sheet state.
  void Load(const char* key) {
    Sheet_Pack_Joint(&g_joint);
    Read(key, &g_joint);  // a fresh screen: the view goes with it
    view = -1;
    // Another position in the same record: the blocks read it anew, as the
    // program does after reading or pasting a position.
    Sheet_Reset_Fastener_List();
    Sheet_Reset_Grade_List();
    Sheet_Unpack_Joint(&g_joint);
  }
  // The page as the right register builds it (x0 0, x1 1023): the page's
  // lower end.
  int Build(const Args& args = Args()) {
    if (view < 0) {
      Define_Sheet();
      view = View_Create_Area(0, 40, 1023, 767, 0, 0);
      Activate_Prop_Sheet();
      View_Get_Screen_Origin(view, &ox, &oy);
    } else {
      View_Clear(view);
    }
    Sheet_Reset_Field_Flags();
    int y = 20;
    Sheet_Connection_Parameter_Page(&g_joint.model, args.side, view, 10, &y, 22, 18, 1023 - 40, args.editable,
                                    args.no_flange_angles, args.mode, args.further, args.separate);
    View_Update(view);
    return y;
  }
  std::vector<ViewNode*> Nodes(int kind = 0) const {
    std::vector<ViewNode*> out;
    for (ViewNode* n = g_view_areas[view].first; n; n = n->next)
      if (kind == 0 || n->kind == kind) out.push_back(n);
    return out;
  }
  // The bold headings and the option and check-box labels in build order.
  std::vector<std::string> Headings() const {
    std::vector<std::string> out;
    for (ViewNode* n : Nodes())
      if ((n->kind == VIEW_TEXT && n->x1 == 1) || n->kind == VIEW_OPTION) out.push_back(n->text ? n->text : "");
    return out;
  }
  ViewNode* Text(const char* text) const {
    for (ViewNode* n : Nodes())
      if ((n->kind == VIEW_TEXT || n->kind == VIEW_CHECK_BOX || n->kind == VIEW_OPTION) && n->text &&
          std::strcmp(n->text, text) == 0)
        return n;
    return nullptr;
  }
  bool Has(const char* text) const { return Text(text) != nullptr; }
  ViewNode* Field(const double* value) const {
    for (ViewNode* n : Nodes(VIEW_NUMBER_FIELD))
      if (n->number == value) return n;
    return nullptr;
  }
  ViewNode* Bound(int kind, const int* target) const {
    for (ViewNode* n : Nodes(kind))
      if (n->target == target) return n;
    return nullptr;
  }
  static bool Active(const ViewNode* n) { return n && n->active && *n->active == g_screen_style.active_value; }
  // The nodes' texts in build order that start with prefix.
  std::vector<std::string> Texts_From(const char* prefix) const {
    std::vector<std::string> out;
    for (ViewNode* n : Nodes(VIEW_TEXT))
      if (n->text && std::strncmp(n->text, prefix, std::strlen(prefix)) == 0) out.push_back(n->text);
    return out;
  }
  ConnectionSide& S(int side = 0) { return g_joint.model.side[side]; }
  SheetMirrorSide& M(int side = 0) { return g_sheet_mirror.side[side]; }
  void Picture(const char* name) {
    Paint(view);
    Platform_Write_Png(viewtest::Picture_Path(name).c_str());
  }
  int view = -1;
  int ox = 0, oy = 0;
};

}  // namespace conntest
