#pragma once
// A headless screen of 1280 x 1024 with one sheet and a wide view for the load
// tables and the internal-forces register; a load set to build them from.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "joint/jointdata.h"
#include "joint/last_anschluss.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"
#include "platform/platform_test_input.h"
#include "ui/loads_page.h"
#include "ui/loads_table.h"
#include "ui/table_editor.h"
#include "ui/view.h"

namespace loadstest {

inline std::string Temp_Path(const std::string& name) { return Test_Own_Folder() / name; }

// A name of the running test's own, since test programs run side by side.
inline std::string Own_Path(const std::string& name) {
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  return Temp_Path(std::string(t ? t->name() : "jc") + "-" + name);
}

// A text file for the import, written byte for byte.
inline std::string Write_File(const std::string& name, const std::string& bytes) {
  std::string path = Own_Path(name);
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

inline std::vector<std::string> Log_Lines() {
  std::vector<std::string> out;
  for (const std::string& l : Platform_Log_Lines()) out.push_back(l);
  return out;
}

inline bool Log_Has(const std::string& part) {
  for (const std::string& l : Platform_Log_Lines())
    if (l.find(part) != std::string::npos) return true;
  return false;
}

class LoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("JOINTCALC_SCREEN", "1280x1024", 1);
    Platform_Reset();
    Platform_Log_Mute(1);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    View_Close_All();
    Loads_Table_Reset();
    Define_Prop_Sheet(0, 0, 1279, 1023, 1, 1, "Schnittgrößen", 20, 1);
    view = View_Create_Area(10, 40, 1269, 1013, 0, 0);
    Activate_Prop_Sheet();
    View_Get_Screen_Origin(view, &ox, &oy);
  }
  void TearDown() override {
    Loads_Close_Tables();
    Load_Set_Free(&set);
    View_Close_All();
    Exit_Prop_Sheets();
    Platform_Reset();
    unsetenv("JOINTCALC_SCREEN");
  }
  // count entries with values base + i (in N and Nmm of the rows' kN/kNm).
  void Fill_Set(int count, int kind) {
    Load_Set_Free(&set);
    Load_Set_Alloc(&set, count, kind);
    for (int k = 0; k < 3; ++k) {
      LoadCaseEntry* a = Load_Set_Array(&set, k);
      for (int i = 0; i < count; ++i) std::snprintf(a[i].name, sizeof a[i].name, "LK %d", i + 1);
    }
  }
  // The view's nodes of a kind, in order.
  std::vector<ViewNode*> Nodes(int kind) const {
    std::vector<ViewNode*> out;
    for (ViewNode* n = g_view_areas[view].first; n; n = n->next)
      if (n->kind == kind) out.push_back(n);
    return out;
  }
  // The view painted while the drawing calls are recorded.
  void Paint() {
    ScrollableViewArea& a = g_view_areas[view];
    Platform_Draw_Calls_Record(1);
    View_Area_Draw_Callback(0, 0, 0, a.x0, a.y0, a.x1, a.y1, &a);
    Platform_Draw_Calls_Record(0);
  }
  std::vector<PlatformDrawCall> Calls(const char* name) const {
    std::vector<PlatformDrawCall> out;
    for (const PlatformDrawCall& c : Platform_Draw_Calls())
      if (c.name == name) out.push_back(c);
    return out;
  }
  std::vector<LoadTableRow> Rows() const {
    std::vector<LoadTableRow> out;
    int t = Loads_Active_Table();
    for (void* r = Table_First_Row(t); r; r = Table_Next_Row(t)) out.push_back(*static_cast<LoadTableRow*>(r));
    return out;
  }
  // The file dialog's answers: browse, the name (null: cancel the browse), OK or cancel.
  static void Queue_File(const char* path, bool ok = true) {
    Platform_Queue_Code(17);
    Platform_Queue_File_Name(path);
    Platform_Queue_Code(ok ? 16 : 15);
  }
  LoadCaseSet set{};
  int view = -1;
  int ox = 0, oy = 0;
};

}  // namespace loadstest
