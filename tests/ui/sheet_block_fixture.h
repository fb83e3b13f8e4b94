// A test sheet with one scroll view for the fastener and weld blocks, and
// what a build put into the view: its texts, fields and lists.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/screen_style.h"
#include "core/textutil.h"
#include "ui/sheet_fastener.h"
#include "view_fixture.h"

namespace sheetblock {

// The texts of labels, notes, check boxes and options, in the order added.
inline std::vector<std::string> Texts(int view) {
  std::vector<std::string> out;
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if ((n->kind == VIEW_TEXT || n->kind == VIEW_CHECK_BOX || n->kind == VIEW_OPTION) && n->text)
      out.push_back(n->text);
  return out;
}

inline bool Has(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

inline const ViewNode* Node_With_Text(int view, const std::string& t) {
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (n->text && n->kind != VIEW_NUMBER_FIELD && t == n->text) return n;
  return nullptr;
}

inline const ViewNode* Field_Of(int view, const double* value) {
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (n->kind == VIEW_NUMBER_FIELD && n->number == value) return n;
  return nullptr;
}

inline const ViewNode* List_Of(int view, const int* value) {
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (n->kind == VIEW_CHOICE_LIST && n->target == value) return n;
  return nullptr;
}

// The n-th choice list of the view.
inline const ViewNode* List_At(int view, int index) {
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (n->kind == VIEW_CHOICE_LIST && index-- == 0) return n;
  return nullptr;
}

inline const ViewChoiceEntry& Entry(const ViewNode* list, int i) {
  return static_cast<const ViewChoiceEntry*>(list->extra3)[i];
}

// A sheet with the view (20, 40) - (980, 740), 1024 x 768 screen.
class BlockTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Init_Screen_Style();
    Define_Sheet();
    view = View_Create_Area(30, 50, 990, 740, 0, 1);
    Activate_Prop_Sheet();
    g_ec3_edition = 1;
    Sheet_Reset_Fastener_List();
  }
  void TearDown() override {
    g_ec3_edition = 0;
    ViewTest::TearDown();
  }
  // A page build: the ring reset, slot 0, the block from (20, 30).
  int Build(FastenerRecord* f, int details, unsigned flags, int editable = 1) {
    View_Clear(view);
    Sheet_Reset_Field_Flags();
    Sheet_Set_Fastener_Block_Slot(0);
    int y = 30;
    Sheet_Fastener_Block(f, view, 20, &y, 22, 18, 400, editable, flags, details);
    View_Update(view);
    return y;
  }
  int Build_Weld(WeldGeometry* w, int layout, int editable = 1) {
    View_Clear(view);
    Sheet_Reset_Field_Flags();
    int y = 30;
    Sheet_Weld_Block(w, view, 20, &y, 22, 18, 0, editable, layout, "");
    View_Update(view);
    return y;
  }
  int view = -1;
};

}  // namespace sheetblock

namespace sheetblock {

// A fastener record in sheet units for as long as it lives: the default
// bolt M20 10.9 with HV set, changed by the caller before the conversion.
struct OnSheet {
  FastenerRecord f{};
  template <typename Change>
  explicit OnSheet(Change change) {
    Fastener_Defaults(&f);
    change(f);
    Fastener_To_Sheet_Units(&f);
  }
  OnSheet() : OnSheet([](FastenerRecord&) {}) {}
  OnSheet(const OnSheet&) = delete;
  OnSheet& operator=(const OnSheet&) = delete;
  ~OnSheet() { Fastener_From_Sheet_Units(&f); }
};

}  // namespace sheetblock
