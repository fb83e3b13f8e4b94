#pragma once
// A headless screen with the data folder's pictures and one form dialog page
// whose drawing a test supplies, for the ready-made pages.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "core/msg.h"
#include "ui/form_kit.h"
#include "view_fixture.h"

namespace formpages {

inline std::function<void(int)> g_draw;
inline int g_view = -1, g_ox = 0, g_oy = 0;

inline void Draw_Page(int view, int) {
  g_view = view;
  View_Get_Screen_Origin(view, &g_ox, &g_oy);
  Form_Begin(view);
  if (g_draw) g_draw(view);
}

inline void Click_View(int x, int y) { Platform_Queue_Click(g_ox + x, g_oy + y); }

inline std::vector<ViewNode*> Nodes(int view, int kind) {
  std::vector<ViewNode*> out;
  for (ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (n->kind == kind) out.push_back(n);
  return out;
}

// The number field as the user reads it.
inline std::string Shown(const ViewNode* field) {
  char s[64];
  std::snprintf(s, sizeof s, field->text, *field->number);
  std::string t = s;
  return t.erase(0, t.find_first_not_of(' '));
}

inline std::vector<std::string> Texts(int view) {
  std::vector<std::string> out;
  for (ViewNode* n : Nodes(view, VIEW_TEXT)) out.push_back(n->text);
  return out;
}

inline bool Has(const std::vector<std::string>& v, const std::string& s) {
  for (const std::string& t : v)
    if (t == s) return true;
  return false;
}

inline bool Logged(const std::string& text) {
  for (const std::string& l : Platform_Log_Lines())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

// The running test's own folder unless JC_TEST_PNG_DIR names one to keep.
inline std::string g_png_dir;
inline std::string Png_Path(const char* name) {
  const char* dir = std::getenv("JC_TEST_PNG_DIR");
  return (dir ? std::string(dir) : g_png_dir) + "/" + name;
}

// The screen as a PNG at the next pass of the sheet's wait, once the page
// or dialog open then is drawn.
inline std::string g_png;
inline int Snap_Idle() {
  if (!g_png.empty()) Platform_Write_Png(Png_Path(g_png.c_str()).c_str());
  g_png.clear();
  return 0;
}
inline void Snap_Next_Pass(const char* name) {
  g_png = name;
  Set_CallSometimesFunc_to_PS(Snap_Idle);
}

class FormPagesTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    g_png_dir = folder_.path;
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    g_draw = nullptr;
    g_view = -1;
    Form_Dialog_Init(&d);
    Form_Pages_Init(1, &page);
    d.content_width = 560;
    d.content_height = 300;
    std::snprintf(d.title, sizeof d.title, "%s", "Test");
    page.draw = Draw_Page;
    Msg_Enable();
  }
  void TearDown() override {
    g_draw = nullptr;
    g_png.clear();
    g_png_dir.clear();
    Set_CallSometimesFunc_to_PS(nullptr);
    unsetenv("DATA");
    ViewTest::TearDown();
  }
  int Run() { return Form_Run_Dialog(&d, &page); }
  TestFolder folder_{"form_pages"};
  FormDialog d;
  FormPage page;
};

}  // namespace formpages
