// A user edits the end-plate bolts of the shipped example on a test sheet,
// through the platform's input queue, as the register frame runs it: after
// each change the record goes back to model units, is validated, comes to
// the sheet again and the block is rebuilt. Also pictures of the blocks.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "joint/jointfile.h"
#include "platform/platform_input_queue.h"
#include "ui/view_popup.h"
#include "sheet_block_fixture.h"

namespace {

using namespace sheetblock;
using viewtest::Calls;

// Holds the joint and a pointer to its bolts. Between the steps the bolts are in sheet units, the
// state in which the block can be edited; a test that wants model units converts them, checks, and
// converts them back.
class FastenerScenarioTest : public BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    FILE* file = std::fopen(JC_SOURCE_DIR "/examples/B001_01.INP", "rb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(Read_Joint_Data(file, &joint), JOINT_READ_OK);
    std::fclose(file);
    bolts = &joint.model.side[0].bolts;
    // Has to come before the first Page: a record that is not in sheet units would be shown locked
    // and no click could change it.
    Fastener_To_Sheet_Units(bolts);
    Page();
    View_Get_Screen_Origin(view, &ox, &oy);
  }
  // The bolts lie inside the joint, so they are converted back before the joint is freed.
  void TearDown() override {
    Fastener_From_Sheet_Units(bolts);
    Free_Joint_Data(&joint);
    BlockTest::TearDown();
  }
  void Page() {
    // Recording is on only while the block is built, so that Drawn looks at the block's own texts
    // and not at those of an open list.
    Platform_Draw_Calls_Record(1);
    Build(bolts, 1, 2);
    Platform_Draw_Calls_Record(0);
  }
  // One event of the queue; a change goes round the frame's cycle.
  int Event() {
    int changed = View_Handle_Event(view);
    if (changed) {
      // The way back and forth is made as a pair, so the record is in sheet units again when the
      // page is rebuilt. An event without a change skips all of this.
      Fastener_From_Sheet_Units(bolts);
      Fastener_To_Sheet_Units(bolts);
      Page();
    }
    return changed;
  }
  // The queue wants screen coordinates, hence the view's origin. The click lands 4 px above the
  // node's y and dx to the right of its x.
  void Click_On(const ViewNode* n, int dx) { Platform_Queue_Click(ox + n->x0 + dx, oy + n->y0 - 4); }
  bool Drawn(const std::string& text) {
    for (const PlatformDrawCall& c : Calls("pxText"))
      if (c.text == text) return true;
    return false;
  }
  JointData joint{};
  FastenerRecord* bolts = nullptr;
  int ox = 0, oy = 0;
};

// Each step works on the page that the step before has rebuilt, so the nodes are looked up anew
// after each change and not kept.
TEST_F(FastenerScenarioTest, TheUserPicksM24MakesTheJointSlipResistantAndTypesThePreload) {
  // The rows as the example holds them.
  EXPECT_TRUE(Drawn("M20"));
  EXPECT_TRUE(Drawn("10.9"));
  EXPECT_TRUE(Drawn("große Schlüsselweite"));
  EXPECT_TRUE(Drawn("FK 8.8 oder 10.9: HV-Schraube"));
  EXPECT_EQ(Platform_Write_Png(viewtest::Picture_Path("jc-sheet-bolts-example.png").c_str()), 0);

  // The list opens; M24 is the eleventh entry.
  const ViewNode* sizes = List_At(view, 0);
  ASSERT_NE(sizes, nullptr);
  EXPECT_STREQ(Entry(sizes, *sizes->target).text, "M20");
  // Worked out before the list is open, because the second click must already be in the queue when
  // the event starts.
  const ViewPopup open = Choice_Popup_Layout(ox + sizes->x0, oy + sizes->y0, sizes);
  Click_On(sizes, 5);
  // Aims at the middle of the row for index 10. If the list opened with index 4 at the top, that
  // would be the seventh row, 10 - 4 = 6 rows down.
  Platform_Queue_Click(open.text_x + 5, open.top + 2 + (10 - open.first) * open.row_height + open.row_height / 2);
  EXPECT_EQ(Event(), 1);
  // The diameter and the stress area are checked in model units; afterwards the record goes back
  // to the sheet, or the next page would be locked.
  Fastener_From_Sheet_Units(bolts);
  EXPECT_EQ(bolts->size_index, 8);
  EXPECT_DOUBLE_EQ(bolts->diameter, 24);
  EXPECT_NEAR(bolts->stress_area, 352.5, 1e-9);
  Fastener_To_Sheet_Units(bolts);
  Page();
  EXPECT_TRUE(Drawn("M24"));

  // Slip-resistant: the preload row appears.
  ASSERT_EQ(Field_Of(view, &bolts->preload_force), nullptr);
  const ViewNode* slip = Node_With_Text(view, "gleitfeste Verbindung");
  ASSERT_NE(slip, nullptr);
  Click_On(slip, 5);
  EXPECT_EQ(Event(), 1);
  EXPECT_EQ(bolts->slip_resistant, 1);
  const ViewNode* preload = Field_Of(view, &bolts->preload_force);
  ASSERT_NE(preload, nullptr);
  EXPECT_TRUE(Drawn("kontrolliert voll vorgespannt"));
  Click_On(preload, 5);
  // Queued behind the click, as the answer to the input that the click opens.
  Platform_Queue_Edit_Value(150, 0);
  EXPECT_EQ(Event(), 1);
  Fastener_From_Sheet_Units(bolts);
  // 150 kN on the sheet are 150000 N in the model.
  EXPECT_DOUBLE_EQ(bolts->preload_force, 150000);
  Fastener_To_Sheet_Units(bolts);
  Page();
  EXPECT_EQ(Platform_Write_Png(viewtest::Picture_Path("jc-sheet-bolts-slip.png").c_str()), 0);

  // A negative preload is refused at the field, which keeps its value; the
  // page's clamp to 0 is for values the program derives, not for typed ones.
  FastenerRecord before{};
  // The whole record is copied, still in sheet units, so that a change to any other field shows up
  // as well.
  std::memcpy(&before, bolts, sizeof before);
  Click_On(Field_Of(view, &bolts->preload_force), 5);
  Platform_Queue_Edit_Value(-150, 0);
  Platform_Log_Clear();
  // Handled directly and not through Event, whose conversion and rebuild could alter the record
  // before it is compared. The return value is 1 although the input is refused.
  EXPECT_EQ(View_Handle_Event(view), 1);
  EXPECT_EQ(bolts->preload_force, 150);
  EXPECT_EQ(std::memcmp(&before, bolts, sizeof before), 0) << "every field unchanged";
  bool boxed = false;
  for (const std::string& l : Platform_Log_Lines())
    boxed = boxed || l.find("Zulässig: 0 ... 1000000000 kN") != std::string::npos;
  EXPECT_TRUE(boxed) << "the box gives the field's range and unit";
}

// ---------------------------------------------------------------------------
// Pictures of the blocks

class FastenerWeldPictureTest : public BlockTest {};

// The checks only prove that the files were written; whether the blocks look right is for the
// person who opens the pictures.
TEST_F(FastenerWeldPictureTest, TheBlocksAsAPersonSeesThem) {
  struct Picture {
    const char* file;
    unsigned flags;
    void (*set)(FastenerRecord&);
  } pictures[] = {
      {"jc-sheet-bolt-all-rows.png", 0x40,
       [](FastenerRecord& f) {
         f.user_dimensions = 1, f.user_strengths = 1, f.slip_resistant = 1, f.hole_kind = HOLE_LONG_SLOT_ACROSS;
       }},
      {"jc-sheet-bolt-countersunk.png", 0,
       [](FastenerRecord& f) { f.hv_set = 0, f.countersunk = 1, f.head_countersink = 8; }},
      {"jc-sheet-rivet.png", 0,
       [](FastenerRecord& f) { f.kind = FASTENER_RIVET, f.plate.thickness = 21, f.countersunk = 1; }},
      {"jc-sheet-pin.png", 0, [](FastenerRecord& f) { f.kind = FASTENER_PIN, f.plate.width = 30; }},
      {"jc-sheet-rivet-steel.png", 0,
       [](FastenerRecord& f) { f.kind = FASTENER_RIVET, f.plate.thickness = 21, f.material_choice = 2; }},
      {"jc-sheet-anchor.png", 0,
       [](FastenerRecord& f) {
         f.kind = FASTENER_ANCHOR, f.anchorage_kind = ANCHORAGE_PLATE, f.material_choice = 3, f.tapped_hole = 1;
       }},
  };
  for (const Picture& p : pictures) {
    // A new record for each picture, so nothing set for one appears in the next.
    OnSheet s(p.set);
    Build(&s.f, 1, p.flags);
    EXPECT_EQ(Platform_Write_Png(viewtest::Picture_Path(p.file).c_str()), 0) << p.file;
  }
  OnSheet locked;
  Build(&locked.f, 1, 2, 0);
  EXPECT_EQ(Platform_Write_Png(viewtest::Picture_Path("jc-sheet-bolt-locked.png").c_str()), 0);

  WeldGeometry w{};
  w.kind = 0, w.throat = 5, w.length = 200, w.angle = 90, w.filler_metal = 1, w.filler_user = 1;
  Build_Weld(&w, 0);
  EXPECT_EQ(Platform_Write_Png(viewtest::Picture_Path("jc-sheet-weld-full.png").c_str()), 0);
  // The same weld is changed and used again, so its length and filler metal carry over from the
  // first picture.
  w.kind = 2, w.full_penetration = 1, w.angle = 0;
  Build_Weld(&w, 0);
  EXPECT_EQ(Platform_Write_Png(viewtest::Picture_Path("jc-sheet-weld-butt.png").c_str()), 0);
  // The compact form is placed by hand beside a label at the same y, the label at x 20 and the
  // block at x 200, so the view and the flags are cleared here first.
  View_Clear(view);
  Sheet_Reset_Field_Flags();
  int y = 30;
  View_Add_Text(view, 20, y, "Nahtdicke Flansch", g_screen_style.font_normal, g_screen_style.text_colour, 0);
  Sheet_Weld_Block(&w, view, 200, &y, 22, 18, 0, 1, -1, "f");
  View_Update(view);
  EXPECT_EQ(Platform_Write_Png(viewtest::Picture_Path("jc-sheet-weld-compact.png").c_str()), 0);
}

}  // namespace
