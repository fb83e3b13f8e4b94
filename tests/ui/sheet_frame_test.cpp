// The register frame: the record moved into the sheet state and back around
// every edit without changing it, and never twice; the component boxes; the
// requests of the pages; the calling order of the main loop; the wrappers of
// registers 2, 3 and 6; the overview sketch of every sample position.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "anschluss/gktable.h"
#include "detail/sketch.h"
#include "joint/jointdefaults.h"
#include "platform/platform_test.h"
#include "sheet_frame_fixture.h"
#include "ui/sheet_fastener.h"
#include "ui/view.h"
#include "view_fixture.h"

namespace {

using frametest::Samples;
using frametest::Written;

using SheetFrame = frametest::FrameTest;

// Unpacking and packing give the same position file, for every kind of joint.
TEST_F(SheetFrame, UnpackAndPackLeaveEveryPositionAsItWas) {
  for (const frametest::Sample& s : Samples()) {
    Read_Sample(s, &a);
    const std::string before = Written(&a);
    Sheet_Unpack_Joint(&a);
    EXPECT_TRUE(Sheet_Joint_In_Sheet_State(&a));
    Sheet_Pack_Joint(&a);
    EXPECT_FALSE(Sheet_Joint_In_Sheet_State(&a));
    const std::string after = Written(&a);
    EXPECT_EQ(before, after) << s.key << "\n" << frametest::First_Difference(before, after);
  }
}

// A second unpack, or a pack in the record state, changes nothing.
TEST_F(SheetFrame, ASecondStepOfTheSameKindDoesNothing) {
  for (const frametest::Sample& s : Samples()) {
    Read_Sample(s, &a);
    std::vector<char> record(sizeof(JointData));
    auto same = [&] { return std::memcmp(record.data(), &a, sizeof a) == 0; };
    std::memcpy(record.data(), &a, sizeof a);
    Sheet_Pack_Joint(&a);
    EXPECT_TRUE(same()) << s.key << ": a pack in the record state";
    Sheet_Unpack_Joint(&a);
    std::memcpy(record.data(), &a, sizeof a);
    const SheetMirror mirror = g_sheet_mirror;
    Sheet_Unpack_Joint(&a);
    EXPECT_TRUE(same()) << s.key << ": a second unpack";
    EXPECT_EQ(std::memcmp(&mirror, &g_sheet_mirror, sizeof mirror), 0) << s.key;
    Sheet_Pack_Joint(&a);
  }
}

// What the pages changed in the sheet state survives a second unpack and a
// second load of the mirror: neither converts the record (nor reads the
// mirror from the model) again. A record converted twice would lose the
// user's component boxes and typed counts, which the inner steps' own
// guards would not show.
TEST_F(SheetFrame, ASecondUnpackOrMirrorLoadKeepsWhatThePagesChanged) {
  for (const frametest::Sample& s : Samples()) {
    SCOPED_TRACE(s.key);
    Read_Sample(s, &a);
    Sheet_Unpack_Joint(&a);
    const int box = g_component_checkboxes[0];
    g_component_checkboxes[0] = !box;
    Sheet_Unpack_Joint(&a);
    EXPECT_EQ(g_component_checkboxes[0], !box) << "the unpack read the mask again";
    const double rows = g_sheet_mirror.head_plate_rows;
    g_sheet_mirror.head_plate_rows = rows + 1;
    Sheet_Mirror_Load(&a.model);
    EXPECT_EQ(g_sheet_mirror.head_plate_rows, rows + 1) << "the mirror was read again";
    g_sheet_mirror.head_plate_rows = rows;
    Sheet_Pack_Joint(&a);
    EXPECT_EQ(int((a.component_mask & Gk_Bit(Gk_Component_Of_Box(0)->n)) != 0), !box);
  }
}

// The sketch callback stores and loads the mirror: once or five times, the
// record comes out the same, and as it went in.
TEST_F(SheetFrame, TheSketchCallbackLeavesTheRecordAsItFoundIt) {
  for (const frametest::Sample& s : Samples()) {
    std::string once;
    for (int calls : {1, 5}) {
      Read_Sample(s, &a);
      const int view = Open_View();
      const std::string before = Written(&a);
      Sheet_Unpack_Joint(&a);
      Sheet_Add_Joint_Sketch(view, 0, 0, 600, 500, &a.model);
      for (int i = 0; i < calls; ++i) Paint(view);
      EXPECT_TRUE(Sheet_Joint_In_Sheet_State(&a));
      Sheet_Pack_Joint(&a);
      const std::string after = Written(&a);
      if (calls == 1) once = after;
      EXPECT_EQ(once, after) << s.key;
      EXPECT_EQ(before, after) << s.key << " " << calls << "\n" << frametest::First_Difference(before, after);
    }
  }
}

// The documented normalisations of the first pack.
TEST_F(SheetFrame, ThePackNormalisesOnlyWhatItSays) {
  Read("B001", &a);
  a.component_mask |= 1 << 12 | 1 << 13 | 1 << 16 | 1 << 25;
  ColumnBlock& c = a.model.column;
  c.stiffener_count = 2;
  c.stiffener.thickness = 1.0;
  c.diagonal_stiffener.thickness = 0.005;
  a.model.side[0].separation_layer_mode = LAYER_APPROVED_2016;
  a.model.side[0].separation_layer.thickness = 12.0;
  Sheet_Unpack_Joint(&a);
  EXPECT_EQ(g_sheet_mirror.side[0].layer_thickness_index, MIRROR_LAYER_AS_STORED);
  EXPECT_DOUBLE_EQ(g_sheet_mirror.side[0].layer_thickness_stored, 12.0);
  Sheet_Pack_Joint(&a);
  EXPECT_EQ(a.component_mask, JOINT_DEFAULT_COMPONENT_MASK);
  EXPECT_DOUBLE_EQ(c.stiffener.thickness, 2.5);
  EXPECT_DOUBLE_EQ(c.diagonal_stiffener.thickness, 0.005);
  EXPECT_DOUBLE_EQ(a.model.side[0].separation_layer.thickness, 12.0);
  // Only the user's choice of one of the four sets it.
  Sheet_Unpack_Joint(&a);
  g_sheet_mirror.side[0].layer_thickness_index = 2;
  Sheet_Pack_Joint(&a);
  EXPECT_DOUBLE_EQ(a.model.side[0].separation_layer.thickness, 15.0);
}

// A combination whose values are all 0 is not kept, and the pack says
// which one goes, by number and name; a record without one says nothing.
TEST_F(SheetFrame, TheCombinationsThePackDropsAreNamed) {
  Read("B001", &a);
  const int kind = a.loads.kind;
  LoadCaseSet three{};
  Load_Set_Alloc(&three, 3, kind);
  LoadCaseEntry* e = Load_Set_Array(&three, kind);
  ASSERT_NE(e, nullptr);
  const LoadCaseEntry* first = Load_Set_Array(&a.loads, kind);
  e[0] = first[0];
  e[2] = first[0];
  std::snprintf(e[1].name, sizeof e[1].name, "%s", "Nullfall");
  Load_Set_Free(&a.loads);
  a.loads = three;
  Sheet_Unpack_Joint(&a);
  Platform_Log_Clear();
  Sheet_Pack_Joint(&a);
  EXPECT_EQ(a.loads.count, 2);
  std::vector<std::string> log = Platform_Log_Lines();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "MSG Lastkollektive, deren Werte alle 0 sind, werden nicht gespeichert:");
  EXPECT_EQ(log[1], "MSG 2 Nullfall");
  Platform_Log_Clear();
  Sheet_Unpack_Joint(&a);
  Sheet_Pack_Joint(&a);
  EXPECT_TRUE(Platform_Log_Lines().empty());
}

// Boxes and bits of components 1 to 12, 19, 20 and 15 go both ways.
TEST_F(SheetFrame, TheComponentBoxesHoldTheMask) {
  Read("B001", &a);
  const int bits[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 19, 14};
  const int boxes = int(std::size(bits));
  ASSERT_EQ(Gk_Box_Count(), boxes);
  for (int box = 0; box < boxes; ++box) {
    a.component_mask = 1 << bits[box];
    Sheet_Unpack_Joint(&a);
    for (int k = 0; k < boxes; ++k) EXPECT_EQ(g_component_checkboxes[k], k == box) << box << " " << k;
    Sheet_Pack_Joint(&a);
    EXPECT_EQ(a.component_mask, 1 << bits[box]) << box;
  }
  // "alle an/aus": on leaves 9, 15 and 19 off; off clears every box.
  Sheet_Unpack_Joint(&a);
  g_components_toggle = SHEET_COMPONENTS_ALL_ON;
  Sheet_After_Edit(&a);
  EXPECT_EQ(g_components_toggle, 0);
  for (int k = 0; k < boxes; ++k) {
    const int component = bits[k] + 1;
    EXPECT_EQ(g_component_checkboxes[k], component != 9 && component != 15 && component != 19) << component;
  }
  Sheet_Pack_Joint(&a);
  EXPECT_EQ(a.component_mask, 0xFF | 0xE00 | 1 << 19);
  Sheet_Unpack_Joint(&a);
  g_components_toggle = SHEET_COMPONENTS_ALL_OFF;
  Sheet_After_Edit(&a);
  for (int k = 0; k < boxes; ++k) EXPECT_EQ(g_component_checkboxes[k], 0);
  Sheet_Pack_Joint(&a);
  EXPECT_EQ(a.component_mask, 0);
}

// The fields of a side the copy must bring over, compared one by one.
void Expect_Sides_Equal(const ConnectionSide& x, const ConnectionSide& y) {
  EXPECT_EQ(std::memcmp(&x.bolts, &y.bolts, sizeof x.bolts), 0);
  EXPECT_EQ(std::memcmp(&x.angle_bolts, &y.angle_bolts, sizeof x.angle_bolts), 0);
  EXPECT_EQ(std::memcmp(&x.welds, &y.welds, sizeof x.welds), 0);
  EXPECT_EQ(std::memcmp(&x.end_plate, &y.end_plate, sizeof x.end_plate), 0);
  EXPECT_EQ(std::memcmp(&x.member.beam_profile, &y.member.beam_profile, sizeof x.member.beam_profile), 0);
  EXPECT_EQ(std::memcmp(x.row_pitch, y.row_pitch, sizeof x.row_pitch), 0);
  EXPECT_EQ(x.layer_preload, y.layer_preload);
  EXPECT_EQ(x.bolt_rows, y.bolt_rows);
  EXPECT_EQ(x.bolts_per_row, y.bolts_per_row);
  EXPECT_EQ(x.side_kind, y.side_kind);
  EXPECT_EQ(x.end_plate_overhang_top, y.end_plate_overhang_top);
  EXPECT_EQ(x.bolt_e_top, y.bolt_e_top);
}

void Expect_Mirror_Sides_Equal(const SheetMirrorSide& x, const SheetMirrorSide& y) {
  EXPECT_EQ(x.bolt_rows, y.bolt_rows);
  EXPECT_EQ(x.four_bolts, y.four_bolts);
  EXPECT_EQ(x.contact_share, y.contact_share);
  EXPECT_EQ(x.layer_on, y.layer_on);
  EXPECT_EQ(x.web_stiffener_orientation, y.web_stiffener_orientation);
  EXPECT_EQ(x.in_sheet_units, y.in_sheet_units);
  EXPECT_EQ(std::memcmp(x.row_arrangement, y.row_arrangement, sizeof x.row_arrangement), 0);
}

// "wie links" copies the left side onto the right one as the pages show it:
// fastener records in cm² and kN and the preload in kN included.
TEST_F(SheetFrame, LikeLeftMakesBothSidesEqual) {
  Read("V003", &a);
  a.uniform_bolts = 0;  // the sides' own bolts
  ConnectionSide& left = a.model.side[1];
  left.bolts.user_dimensions = 1;
  left.bolts.stress_area = 245.0;
  left.layer_preload = 150000.0;
  left.bolt_rows = 3;
  left.row_pitch[1] = 60.0;
  Sheet_Unpack_Joint(&a);
  g_sheet_mirror.copy_like_left_request = 1;
  Sheet_After_Edit(&a);
  EXPECT_EQ(g_sheet_mirror.copy_like_left_request, 0);
  ConnectionSide& right = a.model.side[0];
  Expect_Sides_Equal(right, left);
  Expect_Mirror_Sides_Equal(g_sheet_mirror.side[0], g_sheet_mirror.side[1]);
  EXPECT_TRUE(Fastener_In_Sheet_Units(&right.bolts));
  EXPECT_DOUBLE_EQ(right.bolts.stress_area, 2.45);
  EXPECT_DOUBLE_EQ(right.layer_preload, 150.0);
  EXPECT_DOUBLE_EQ(g_sheet_mirror.side[0].bolt_rows, 3.0);
  Sheet_Pack_Joint(&a);
  EXPECT_DOUBLE_EQ(right.layer_preload, 150000.0);
  EXPECT_DOUBLE_EQ(right.bolts.stress_area, 245.0);
  // Both at once: "wie links" first, so both sides end as the left one was.
  Sheet_Unpack_Joint(&a);
  g_sheet_mirror.side[0].bolt_rows = 2;
  g_sheet_mirror.side[1].bolt_rows = 4;
  g_sheet_mirror.copy_like_left_request = g_sheet_mirror.copy_like_right_request = 1;
  Sheet_After_Edit(&a);
  EXPECT_EQ(right.bolt_rows, 4);
  EXPECT_EQ(left.bolt_rows, 4);
  Expect_Sides_Equal(right, left);
}

// The test dispatcher: the steps of Sheet_Change_Steps, recorded as run.
struct Dispatcher {
  JointData* j;
  int view;
  std::vector<std::string> calls;
  void Change(int reg) {
    SheetChangeStep steps[SHEET_MAX_CHANGE_STEPS];
    const int n = Sheet_Change_Steps(reg, steps);
    SheetRegister regs[SHEET_REGISTER_COUNT];
    const int count = Sheet_Registers(CurOb_Application_Number(), regs);
    for (int i = 0; i < n; ++i) switch (steps[i]) {
        case SHEET_STEP_BUILD_AGAIN:
          calls.push_back("build " + std::to_string(reg));
          for (int k = 0; k < count; ++k)
            if (regs[k].number == reg && regs[k].builder) regs[k].builder(view, 0, 0, 1023, 767);
          break;
        case SHEET_STEP_PACK:
          calls.push_back("pack");
          Sheet_Pack_Joint(j);
          break;
        case SHEET_STEP_DERIVE:
          calls.push_back("derive");
          Apply_Uniform_Settings(j);
          break;
        case SHEET_STEP_UNPACK:
          calls.push_back("unpack");
          Sheet_Unpack_Joint(j);
          break;
        case SHEET_STEP_AFTER_EDIT:
          calls.push_back("after edit");
          Sheet_After_Edit(j);
          break;
        case SHEET_STEP_HANDOVER:
          calls.push_back("handover");
          break;
        case SHEET_STEP_STORE_FORCES:
          calls.push_back("store forces");
          break;
      }
  }
};

TEST_F(SheetFrame, TheChangeStepsOfEachRegisterFollowTheTable) {
  Read("B001", &g_joint);
  Sheet_Unpack_Joint(&g_joint);
  Dispatcher d{&g_joint, Open_View(), {}};
  const std::vector<std::string> page = {"pack", "derive", "unpack", "after edit", "handover"};
  auto with_build = [](int reg, std::vector<std::string> steps) {
    steps.insert(steps.begin(), "build " + std::to_string(reg));
    return steps;
  };
  struct Case {
    int reg;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {1, with_build(1, page)},
      {2, with_build(2, {"pack", "derive", "unpack", "handover"})},
      {3, with_build(3, page)},
      {6, with_build(6, page)},
      {4, {"pack", "derive", "unpack", "store forces"}},
      {5, {"pack", "derive", "unpack"}},
  };
  for (const Case& c : cases) {
    d.calls.clear();
    d.Change(c.reg);
    EXPECT_EQ(d.calls, c.calls) << c.reg;
    EXPECT_TRUE(Sheet_Joint_In_Sheet_State(&g_joint)) << c.reg;
  }
  // A request set on register 2 waits through registers 2, 4 and 5 for the
  // next change on register 1, 3 or 6.
  for (int last : {1, 3, 6}) {
    for (int& box : g_component_checkboxes) box = 1;
    g_components_toggle = SHEET_COMPONENTS_ALL_OFF;
    for (int reg : {2, 4, 5}) {
      d.Change(reg);
      EXPECT_EQ(g_components_toggle, SHEET_COMPONENTS_ALL_OFF) << reg;
      EXPECT_EQ(g_component_checkboxes[0], 1) << reg;
    }
    d.Change(last);
    EXPECT_EQ(g_components_toggle, 0) << last;
    EXPECT_EQ(g_component_checkboxes[0], 0) << last;
  }
}

// The registers of each application as the strip shows them.
TEST_F(SheetFrame, TheRegistersFollowTheApplication) {
  struct Case {
    int app;
    std::vector<int> numbers, x0;
  };
  const Case cases[] = {
      {153, {1, 2, 3, 6, 4, 5}, {4, 75, 146, 217, 288, 359}},
      {154, {1, 2, 3, 6, 4, 5}, {4, 75, 146, 217, 288, 359}},
      {161, {1, 3, 4, 5}, {4, 75, 146, 217}},
      {165, {1, 3, 4, 5}, {4, 75, 146, 217}},
  };
  for (const Case& c : cases) {
    SheetRegister regs[SHEET_REGISTER_COUNT];
    const int n = Sheet_Registers(c.app, regs);
    ASSERT_EQ(n, int(c.numbers.size())) << c.app;
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(regs[k].number, c.numbers[k]) << c.app;
      EXPECT_EQ(regs[k].code, 10000 + c.numbers[k]);
      EXPECT_EQ(Sheet_Register_Of_Code(regs[k].code), c.numbers[k]);
      EXPECT_EQ(regs[k].x0, c.x0[k]) << c.app << " " << k;
      EXPECT_EQ(regs[k].x1, c.x0[k] + 70);
      const int topic = c.numbers[k] == 6 ? 3 : c.numbers[k];
      EXPECT_EQ(std::string(regs[k].help_topic), "ec3nq_register" + std::to_string(topic));
    }
  }
  EXPECT_EQ(Sheet_Register_Of_Code(10007), 0);
  EXPECT_EQ(Sheet_Register_Of_Code(100), 0);
}

// What each wrapper does, by application and connection.
TEST_F(SheetFrame, TheWrappersChooseMessageOrPageByTheTable) {
  constexpr const char* kNone = nullptr;
  const char* kNotNeeded = "Parameter nicht erforderlich";
  const char* kNoRight = "Anschluss rechts nicht vorhanden";
  const char* kNoLeft = "Anschluss links nicht vorhanden";
  struct Expect {
    const char* message;
    int page, profile, grade, fastener, flag, mode;
  };
  struct Case {
    int app, type, sides, kind0, variant;
    Expect column, right, left;
  };
  const Expect none{kNone, 0, 0, 0, 0, 0, 0};
  const Case cases[] = {
      // 153
      {153, JOINT_BEAM_COLUMN, SIDES_RIGHT, SIDE_END_PLATE, 0,
       {kNone, 1, 0, 0, 0, 0, 0}, {kNone, 2, 3, 8, 0, 0, 0}, {kNoLeft, 0, 0, 0, 0, 0, 0}},
      {153, JOINT_BEAM_COLUMN, SIDES_BOTH, SIDE_END_PLATE, 0,
       {kNone, 1, 0, 0, 0, 0, 0}, {kNone, 2, 3, 8, 0, 0, 0}, {kNone, 2, 4, 10, 2, 0, 0}},
      {153, JOINT_BEAM_COLUMN, SIDES_LEFT, SIDE_END_PLATE, 0,
       {kNone, 1, 0, 0, 0, 0, 0}, {kNoRight, 0, 0, 0, 0, 0, 0}, {kNone, 2, 4, 10, 2, 0, 0}},
      {153, JOINT_BEAM_SPLICE, SIDES_BOTH, SIDE_SPLICE_PLATES, 0,
       {kNotNeeded, 0, 0, 0, 0, 0, 0}, {kNone, 2, 3, 8, 0, 0, 3}, {kNotNeeded, 0, 0, 0, 0, 0, 0}},
      {153, JOINT_BEAM_SPLICE, SIDES_BOTH, SIDE_END_PLATE, 0,
       {kNone, 1, 0, 0, 0, 0, 0}, {kNone, 2, 3, 8, 0, 0, 0}, {kNotNeeded, 0, 0, 0, 0, 0, 0}},
      {153, JOINT_FRAME_CORNER, SIDES_BOTH, SIDE_END_PLATE, 2,
       {kNone, 1, 0, 0, 0, 1, 0}, {kNone, 2, 3, 8, 0, 1, 0}, {kNone, 2, 4, 10, 2, 1, 0}},
      // 154
      {154, JOINT_FRAME_CORNER, SIDES_RIGHT, SIDE_END_PLATE, 1,
       {kNone, 1, 0, 0, 0, 1, 0}, {kNone, 2, 3, 8, 0, 1, 0}, {kNoLeft, 0, 0, 0, 0, 0, 0}},
      {154, JOINT_T_JOINT, SIDES_BOTH, SIDE_END_PLATE, 1,
       {kNone, 1, 0, 0, 0, 1, 0}, {kNone, 2, 3, 8, 0, 1, 0}, {kNone, 2, 4, 10, 2, 1, 0}},
      {154, JOINT_T_JOINT, SIDES_BOTH, SIDE_END_PLATE, 2,
       {kNone, 1, 0, 0, 0, 1, 0}, {kNone, 2, 3, 8, 0, 1, 0}, {kNotNeeded, 0, 0, 0, 0, 0, 0}},
      {154, JOINT_FRAME_CORNER, SIDES_LEFT, SIDE_END_PLATE, 3,
       {kNone, 1, 0, 0, 0, 1, 0}, {kNoRight, 0, 0, 0, 0, 0, 0}, {kNone, 2, 4, 10, 2, 1, 0}},
      // 161 and 165
      {161, JOINT_BEAM_SPLICE, SIDES_BOTH, SIDE_END_PLATE, 0, none, {kNone, 2, 3, 8, 0, 0, 2}, none},
      {165, JOINT_BEAM_SPLICE, SIDES_BOTH, SIDE_SPLICE_PLATES, 0,
       {kNotNeeded, 0, 0, 0, 0, 0, 0}, {kNone, 2, 2, 2, 0, 0, 3}, none},
      {165, JOINT_BEAM_SPLICE, SIDES_LEFT, SIDE_SPLICE_PLATES, 0,
       {kNotNeeded, 0, 0, 0, 0, 0, 0}, {kNoRight, 0, 0, 0, 0, 0, 0}, none},
  };
  auto check = [](const SheetPageCall& got, const Expect& e, int side, const std::string& what) {
    EXPECT_EQ(got.message ? std::string(got.message) : "", e.message ? std::string(e.message) : "") << what;
    EXPECT_EQ(got.page, e.page) << what;
    if (e.page == 0) return;
    EXPECT_EQ(got.side, side) << what;
    EXPECT_EQ(got.slot_profile, e.profile) << what;
    EXPECT_EQ(got.slot_grade, e.grade) << what;
    EXPECT_EQ(got.slot_fastener, e.fastener) << what;
    EXPECT_EQ(got.flag, e.flag) << what;
    EXPECT_EQ(got.mode, e.mode) << what;
  };
  for (const Case& c : cases) {
    ConnectionModel m{};
    m.connection_type = c.type;
    m.sides = c.sides;
    m.side[0].side_kind = c.kind0;
    m.corner_variant = c.variant;
    const std::string what = std::to_string(c.app) + " type " + std::to_string(c.type) + " sides " +
                             std::to_string(c.sides) + " variant " + std::to_string(c.variant);
    check(Sheet_Column_Page_Call(&m, c.app), c.column, 0, what + " column");
    check(Sheet_Right_Connection_Page_Call(&m, c.app), c.right, 0, what + " right");
    check(Sheet_Left_Connection_Page_Call(&m, c.app), c.left, 1, what + " left");
  }
}

// What a spy page was handed.
struct PageArgs {
  int calls = 0;
  ConnectionModel* m = nullptr;
  int side = -1, view = -1, x = 0, y = 0, step = 0, small_step = 0, right = 0, editable = 0, flag = -1, mode = -1;
  int further = -1, separate = -1;
  int profile_slot = -1;
};
PageArgs g_spy;

void Spy_Connection_Page(ConnectionModel* m, int side, int view, int x, int* y, int step, int small_step, int right,
                         int editable, int flag, int mode, int further, int separate) {
  g_spy = PageArgs{g_spy.calls + 1, m, side, view, x, *y, step, small_step, right, editable, flag, mode,
                   further, separate, -1};
  *y += 100;
}

int Spy_Column_Page(ConnectionModel* m, int view, int x, int* y, int step, int small_step, int width, int editable,
                    int variant, int mode, int further) {
  g_spy = PageArgs{g_spy.calls + 1, m, -1, view, x, *y, step, small_step, width, editable, variant, mode,
                   further, -1, -1};
  return *y + 200;
}

// The first text node of a view, and where it stands.
const ViewNode* First_Text(int view) {
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next)
    if (n->kind == VIEW_TEXT) return n;
  return nullptr;
}

TEST_F(SheetFrame, TheWrappersHandThePageItsLayoutOrShowAMessage) {
  Read("V003", &g_joint);  // two-sided
  const int view = Open_View();
  g_joint.custom_settings = 1;
  g_joint.separate_graphics_window = 0;
  // While the pages are missing: the placeholder, in bold, never an empty page.
  for (auto wrapper : {Sheet_Page_Column, Sheet_Page_Right_Connection, Sheet_Page_Left_Connection}) {
    View_Clear(view);
    wrapper(view, 5, 7, 1023);
    const ViewNode* t = First_Text(view);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->text, SHEET_PAGE_MISSING_TEXT);
    EXPECT_EQ(t->x0, 45);
    EXPECT_EQ(t->y0, 57);
    EXPECT_EQ(t->x1, 1) << "bold";
  }
  View_Clear(view);
  Sheet_Page_Left_Connection(view, 0, 0, 1023);
  View_Update(view);
  Paint(view);
  ASSERT_EQ(Platform_Write_Png(viewtest::Picture_Path("jc-sheet-register-placeholder.png").c_str()), 0);
  // The pages, once there, get the model, the side and the layout.
  Sheet_Register_Connection_Page(Spy_Connection_Page);
  Sheet_Register_Column_Page(Spy_Column_Page);
  g_spy = {};
  View_Clear(view);
  EXPECT_EQ(Sheet_Page_Left_Connection(view, 5, 7, 1023), 127);
  EXPECT_EQ(g_spy.calls, 1);
  EXPECT_EQ(g_spy.m, &g_joint.model);
  EXPECT_EQ(g_spy.side, 1);
  EXPECT_EQ(g_spy.x, 15);
  EXPECT_EQ(g_spy.y, 27);
  EXPECT_EQ(g_spy.step, 22);
  EXPECT_EQ(g_spy.small_step, 18);
  EXPECT_EQ(g_spy.right, 1023 - 5 - 40);
  EXPECT_EQ(g_spy.editable, 1);
  EXPECT_EQ(g_spy.flag, 0);
  EXPECT_EQ(g_spy.mode, 0);
  EXPECT_EQ(g_spy.further, 1);
  EXPECT_EQ(g_spy.separate, 0);
  EXPECT_EQ(g_fastener_block_slot, 2);
  EXPECT_EQ(First_Text(view), nullptr);
  EXPECT_EQ(Sheet_Page_Right_Connection(view, 0, 0, 1023), 120);
  EXPECT_EQ(g_spy.side, 0);
  EXPECT_EQ(g_fastener_block_slot, 0);
  EXPECT_EQ(Sheet_Page_Column(view, 0, 0, 1023), 220);
  EXPECT_EQ(g_spy.calls, 3);
  EXPECT_EQ(g_spy.flag, 0);
  EXPECT_EQ(g_spy.mode, 0);
  // A message stands where the table says, for a one-sided joint.
  g_joint.model.sides = SIDES_RIGHT;
  View_Clear(view);
  Sheet_Page_Left_Connection(view, 0, 0, 1023);
  EXPECT_EQ(g_spy.calls, 3);
  ASSERT_NE(First_Text(view), nullptr);
  EXPECT_STREQ(First_Text(view)->text, "Anschluss links nicht vorhanden");
  EXPECT_EQ(First_Text(view)->x0, 40);
  EXPECT_EQ(First_Text(view)->y0, 50);
  // Application 161 has no left register: its builder adds nothing.
  App(161);
  const int view161 = Open_View();
  Sheet_Page_Left_Connection(view161, 0, 0, 1023);
  EXPECT_EQ(g_view_areas[view161].first, nullptr);
}

TEST_F(SheetFrame, TheSettingsHintFollowsItsSwitch) {
  EXPECT_EQ(g_settings_hint_flag, 1);
  Sheet_Show_Settings_Hint(0);
  EXPECT_EQ(g_settings_hint_flag, 0);
  Sheet_Show_Settings_Hint(1);
  EXPECT_EQ(g_settings_hint_flag, 1);
  char buf[MAIN_SPRINTF_SIZE];
  EXPECT_EQ(Main_Sprintf(buf, "Gk %d: %s", 5, "Stirnblech mit Biegung"), 28);
  EXPECT_STREQ(buf, "Gk 5: Stirnblech mit Biegung");
  // A text longer than the buffer is cut, not written past it.
  std::string long_text(400, 'x');
  EXPECT_EQ(Main_Sprintf(buf, "%s", long_text.c_str()), 400);
  EXPECT_EQ(std::strlen(buf), size_t(MAIN_SPRINTF_SIZE - 1));
}

// The overview of every sample position, as register 1 shows it.
TEST_F(SheetFrame, TheOverviewSketchShowsEverySamplePosition) {
  for (const frametest::Sample& s : Samples()) {
    Read_Sample(s, &a);
    const int view = Open_View();
    Sheet_Unpack_Joint(&a);
    EXPECT_GE(Sheet_Add_Joint_Sketch(view, 0, 0, 900, 660, &a.model), 0);
    EXPECT_EQ(g_sketch_mode, 1);
    EXPECT_EQ(g_sketch_side, a.model.sides);
    View_Update(view);
    g_sketch_height = 0;
    Paint(view);
    EXPECT_GT(g_sketch_height, 0) << s.key;
    const std::string name = "jc-sheet-overview-" + s.key + ".png";
    ASSERT_EQ(Platform_Write_Png(viewtest::Picture_Path(name.c_str()).c_str()), 0);
    Sheet_Pack_Joint(&a);
  }
}

}  // namespace
