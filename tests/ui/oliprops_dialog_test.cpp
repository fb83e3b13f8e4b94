// "Ausdrucksteuerung" driven as a user would: on the shipped example's print
// control, ticks, choices and typed numbers through the input queue; OK takes
// them over, cancel leaves the record's bytes as they were.

#include "ui/oliprops_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/memory.h"
#include "core/screen_style.h"
#include "joint/jointdata.h"
#include "joint/jointfile.h"
#include "view_fixture.h"

namespace {

using viewtest::Picture_Path;
using viewtest::ViewTest;

// On 1024 x 768 the sheet is (327, 92) - (696, 676); its view starts at
// (337, 134). Rows of the page for application 153 in the tabular mode.
constexpr int kVx = 337, kVy = 134;
constexpr int kRowNumber = 328, kRowIntermediate = 413, kRowTolerance = 479;

// What a writer puts into a stream.
template <typename Write>
std::string Stream_Text(Write write) {
  FILE* f = std::tmpfile();
  write(f);
  std::fflush(f);
  std::string out(size_t(std::ftell(f)), '\0');
  std::rewind(f);
  out.resize(std::fread(out.data(), 1, out.size(), f));
  std::fclose(f);
  return out;
}

std::string Written(const Oliprops& p) {
  return Stream_Text([&](FILE* f) { EXPECT_EQ(Oliprops_Write(f, &p), 0); });
}

class OlipropsDialogTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    setenv("DATA", JC_BINARY_DIR "/data", 1);
    unsetenv("JOINTCALC_APP");
    Init_Screen_Style();
    Oliprops_Set_Defaults(&props);
  }
  void TearDown() override {
    Oliprops_Set_Defaults(&props);
    unsetenv("DATA");
    unsetenv("JOINTCALC_SCREENSHOTS");
    ViewTest::TearDown();
  }
  // A click on the label of a check box or an option in the row at y.
  static void Tick(int x, int y) { Platform_Queue_Click(kVx + x + 5, kVy + y - 4); }
  static void Type_Number(int x, int y, double v) {
    Platform_Queue_Click(kVx + x + 4, kVy + y - 4);
    Platform_Queue_Edit_Value(v, 0);
  }
  static void Ok() { Platform_Queue_Click(696 - 40 + 10, 676 - 29 + 10); }
  static void Cancel() { Platform_Queue_Click(327 + 14 + 10, 676 - 29 + 10); }
  static void Shots(const char* name) {
    std::string dir = Picture_Path(name);
    std::filesystem::create_directories(dir);
    setenv("JOINTCALC_SCREENSHOTS", dir.c_str(), 1);
  }
  Oliprops props{};
};

TEST_F(OlipropsDialogTest, CombinationNumberMapsToItsNegative) {
  props.detail_mode = 3;
  props.detailed_combination = 1;
  Tick(75, kRowNumber);  // "Lastkombination detailliert: Nr."
  Type_Number(285, kRowNumber, 3);
  Ok();
  Oliprops_Dialog(&props);
  EXPECT_EQ(props.detailed_combination, -3);
  // A stored -3 opens as choice 2 with 3: OK at once gives -3 back.
  Ok();
  Oliprops_Dialog(&props);
  EXPECT_EQ(props.detailed_combination, -3);
  // Choice 1 and 0 store 1 and 0.
  Tick(75, kRowNumber - 18);
  Ok();
  Oliprops_Dialog(&props);
  EXPECT_EQ(props.detailed_combination, 1);
  Tick(75, kRowNumber + 18);
  Ok();
  Oliprops_Dialog(&props);
  EXPECT_EQ(props.detailed_combination, 0);
}

TEST_F(OlipropsDialogTest, CancelCloseAndWayOutLeaveTheRecord) {
  props.detail_mode = 3;
  props.remarks = Mem_Strdup("test", __LINE__, "test", "Alte Bemerkung\n");
  const std::string before = Written(props);
  enum End { kCancel, kClose, kNobody };
  for (End end : {kCancel, kClose, kNobody}) {
    Tick(55, kRowIntermediate);
    Tick(75, kRowNumber);
    Type_Number(285, kRowNumber, 7);
    if (end == kCancel) Cancel();
    if (end == kClose) Platform_Queue_Close();
    Oliprops_Dialog(&props);
    EXPECT_EQ(Written(props), before) << end;
  }
}

TEST_F(OlipropsDialogTest, ToleranceAndScaleAreKeptInTheirRangesWithAHint) {
  props.detail_mode = 3;
  Type_Number(215, kRowTolerance, 12);
  Type_Number(215, 69, -2);
  Ok();
  Platform_Log_Clear();
  Oliprops_Dialog(&props);
  EXPECT_DOUBLE_EQ(props.tolerance, 10.0);
  EXPECT_DOUBLE_EQ(props.scale, 0.0);
  int tolerance_hints = 0, scale_hints = 0;
  for (const std::string& l : Platform_Log_Lines()) {
    tolerance_hints += l.find("Die Toleranz im Endergebnis muss zwischen 0 und 10 % liegen.") != std::string::npos;
    scale_hints += l.find("Der Maßstab kann nicht negativ sein.") != std::string::npos;
  }
  EXPECT_EQ(tolerance_hints, 1);
  EXPECT_EQ(scale_hints, 1);
}

TEST_F(OlipropsDialogTest, RemarkLineCount) {
  std::string words;
  for (int i = 0; i < 26; ++i) words.append("wort ");  // 130 characters
  std::string line = words;
  line.push_back('\n');
  std::string solid(130, 'x');
  solid.push_back('\n');
  EXPECT_EQ(Oliprops_Remark_Lines(line.c_str()), 2);   // broken at its last blank within 110
  EXPECT_EQ(Oliprops_Remark_Lines(solid.c_str()), 1);  // no blank: one line
  EXPECT_EQ(Oliprops_Remark_Lines("kurz\nzwei\n"), 2);
  EXPECT_EQ(Oliprops_Remark_Lines(words.c_str()), 0);  // the last line without a line end is not wrapped
  EXPECT_EQ(Oliprops_Remark_Lines(""), 0);
  std::string copy = line;
  Oliprops_Remark_Lines(line.c_str());
  EXPECT_EQ(line, copy);  // the text stays as typed
}

TEST_F(OlipropsDialogTest, RowsOverTheApplications) {
  struct Case {
    const char* app;
    bool design_box;
  };
  for (Case c : {Case{"153", true}, Case{"154", true}, Case{"161", true}, Case{"165", false}}) {
    setenv("JOINTCALC_APP", c.app, 1);
    Platform_Reset();
    Platform_Log_Mute(1);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Oliprops work{};
    Oliprops_Set_Defaults(&work);
    EXPECT_EQ(work.detail_mode, 3) << c.app;
    Define_Sheet();
    int view = View_Create_Area(100, 100, 500, 700, 0, 1);
    Activate_Prop_Sheet();
    Oliprops_Dialog_Page(view, &work);
    bool box = false, tabular = false, intermediate = false;
    for (ViewNode* n = g_view_areas[view].first; n; n = n->next) {
      if (!n->text) continue;
      std::string t = n->text;
      box |= n->kind == VIEW_CHECK_BOX && t == "Bemessungsgrößen" && n->target == &work.design_values;
      tabular |= n->kind == VIEW_OPTION && t == "tabellarisch";
      intermediate |= n->kind == VIEW_CHECK_BOX && t == "Zwischenergebnisse";
    }
    EXPECT_EQ(box, c.design_box) << c.app;
    EXPECT_TRUE(tabular) << c.app;
    EXPECT_TRUE(intermediate) << c.app;
    View_Close(view);
    Undefine_Prop_Sheet();
    Oliprops_Set_Defaults(&work);
  }
  unsetenv("JOINTCALC_APP");
}

// The example position as a user edits it: only the changed fields differ,
// and in the written position only the print-control line.
TEST_F(OlipropsDialogTest, OnTheShippedExample) {
  FILE* f = std::fopen(JC_SOURCE_DIR "/examples/B001_01.INP", "rb");
  ASSERT_NE(f, nullptr);
  auto* joint = new JointData();
  ASSERT_EQ(Read_Joint_Data(f, joint), JOINT_READ_OK);
  std::fclose(f);
  Oliprops& pc = joint->print_control;
  ASSERT_EQ(pc.intermediate_results, 0);
  ASSERT_EQ(pc.detail_mode, 3);
  Oliprops before{};
  Oliprops_Copy(&pc, &before);
  auto position = [&] { return Stream_Text([&](FILE* out) { EXPECT_EQ(Write_Joint_Data(out, joint), 0); }); };
  const std::string written_before = position();
  const std::string props_before = Written(pc);

  // The same clicks ended with cancel change nothing.
  Tick(55, kRowIntermediate);
  Tick(75, kRowNumber);
  Type_Number(285, kRowNumber, 2);
  Cancel();
  Oliprops_Dialog(&pc);
  EXPECT_EQ(Written(pc), props_before);

  Shots("jc-oliprops-shots");
  Platform_Queue_Code(0);  // a picture before the edits
  Tick(55, kRowIntermediate);
  Tick(75, kRowNumber);
  Type_Number(285, kRowNumber, 2);
  Platform_Queue_Code(0);  // and after them
  Ok();
  Oliprops_Dialog(&pc);
  unsetenv("JOINTCALC_SCREENSHOTS");
  Oliprops expect{};
  Oliprops_Copy(&before, &expect);
  expect.intermediate_results = 1;
  expect.detailed_combination = -2;
  EXPECT_EQ(Written(pc), Written(expect));
  EXPECT_EQ(pc.intermediate_results, 1);
  EXPECT_EQ(pc.detailed_combination, -2);

  // Line by line: only the print-control line changed.
  const std::string written_after = position();
  auto lines = [](const std::string& s) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < s.size()) {
      size_t e = s.find('\n', at);
      if (e == std::string::npos) e = s.size();
      out.push_back(s.substr(at, e - at));
      at = e + 1;
    }
    return out;
  };
  std::vector<std::string> a = lines(written_before), b = lines(written_after);
  ASSERT_EQ(a.size(), b.size());
  int differing = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) {
      ++differing;
      EXPECT_EQ(a[i], " 1 0 1 1 3 0.000000 0 1 1 0 1 1 0 0 0.000000");
      EXPECT_EQ(b[i], " 1 0 1 1 3 0.000000 0 1 1 1 1 -2 0 0 0.000000");
    }
  EXPECT_EQ(differing, 1);

  // "Vorbemerkungen" opens the editor; typed and confirmed, the remark and
  // its line count show.
  Shots("jc-oliprops-remarks");
  Platform_Queue_Click(kVx + 55 - 14, kVy + 47 - 3);  // the action button
  // In the editor (600 x 400 centred): type, then "bestätigen".
  Platform_Queue_Click(217 + 20, 218 + 80);
  for (char c : std::string("Bitte prüfen.")) Platform_Queue_Key(static_cast<unsigned char>(c));
  Platform_Queue_Click(217 + 300, 218 + 30);
  Platform_Queue_Code(0);  // a picture of the editor
  Platform_Queue_Click(217 + 589 - 40 + 18, 218 + 15 + 18);
  Platform_Queue_Code(0);  // and of the dialog with "(1 Zeilen)"
  Ok();
  Oliprops_Dialog(&pc);
  unsetenv("JOINTCALC_SCREENSHOTS");
  ASSERT_NE(pc.remarks, nullptr);
  EXPECT_STREQ(pc.remarks, "Bitte prüfen.\n");
  EXPECT_EQ(Oliprops_Remark_Lines(pc.remarks), 1);

  Oliprops_Set_Defaults(&before);
  Oliprops_Set_Defaults(&expect);
  Free_Joint_Data(joint);
  delete joint;
}

}  // namespace
