// Every number field of the connection page, for every sample, against the
// range it takes: the position reader's, narrowed where the joint's geometry
// allows less now (an overhang kept above -0.8·t_f). The lowest and the
// highest value are taken, saved and read back as typed; one step beyond, the
// reader's ends the geometry does not allow, a hex spelling and a negative
// dimension are refused with a box that names the field, and the field keeps
// its value. No typed value is ever moved.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "conn_page_fixture.h"
#include "joint/jointfile.h"
#include "joint/splice.h"
#include "joint/valuecheck.h"
#include "platform/platform_input_queue.h"
#include "platform/platform_test.h"
#include "ui/field_check.h"

namespace {

using conntest::ConnPageTest;

class FieldLimits : public ConnPageTest {
 protected:
  // The text typed into the field bound to value; the page is built again.
  void Type(double* value, const std::string& text) {
    ViewNode* n = Field(value);
    ASSERT_NE(n, nullptr);
    // The page is longer than its view: the field scrolled to where it shows.
    View_Scroll_Into_View(view, n->x0 - 10, n->y0 - 20, n->x0 + 60, n->y0 + 10);
    int sx = 0, sy = 0;
    View_Get_Scroll_Origin(view, &sx, &sy);
    Platform_Log_Clear();
    Platform_Queue_Click(ox + n->x0 - sx + 5, oy + n->y0 - sy - 3);
    Platform_Queue_Edit_Text(text.c_str(), 0);
    View_Handle_Event(view);
    Build();
  }
  // A click on the node, as the user makes it; the page is built again.
  void Click(const ViewNode* n) {
    View_Scroll_Into_View(view, n->x0 - 10, n->y0 - 20, n->x0 + 60, n->y0 + 10);
    int sx = 0, sy = 0;
    View_Get_Scroll_Origin(view, &sx, &sy);
    Platform_Queue_Click(ox + n->x0 - sx + 5, oy + n->y0 - sy - 3);
    View_Handle_Event(view);
    Build();
  }
  static bool Boxed(const std::string& line) {
    for (const std::string& l : Platform_Log_Lines())
      if (l == "MSG " + line) return true;
    return false;
  }
  // The record saved, read back from its file and unpacked: the file reads,
  // and the data check's value rules (a negative plate dimension is its
  // refusal, exit 7, not the reader's) find nothing to refuse in it.
  testing::AssertionResult Saved_And_Read_Back() {
    Sheet_Pack_Joint(&g_joint);
    const std::string file = frametest::Written(&g_joint);
    FILE* f = fmemopen(const_cast<char*>(file.data()), file.size(), "rb");
    Free_Joint_Data(&g_joint);
    const int read = Read_Joint_Data(f, &g_joint);
    std::fclose(f);
    CheckRun values{nullptr, 0, 0, 0};
    Check_Model_Values(&values, &g_joint.model);
    Sheet_Unpack_Joint(&g_joint);
    Build();
    if (read != JOINT_READ_OK)
      return testing::AssertionFailure() << "the reader refuses the saved file at " << Joint_Read_Last_Stop()->field;
    if (values.error) return testing::AssertionFailure() << "the data check refuses a value the sheet saved";
    return testing::AssertionSuccess();
  }
  static std::string Number(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
  }
};

struct Probe {
  double* value;
  FieldRange range;
  std::string name;
  std::string unit;
};

// What the position reader takes of a field: a length in mm within its
// magnitude, any other value within the typed one.
FieldRange Reader_Range(const Probe& p) {
  const JointRealRange& r = p.unit == "mm" ? JOINT_LENGTH_RANGE : JOINT_TYPED_RANGE;
  return {r.low, r.high, "", ""};
}

// One step beyond a bound of the range: outward by a millionth of it.
std::string Beyond(double bound, bool high) {
  char text[64];
  const double step = std::max(std::fabs(bound) * 1e-6, 1e-3);
  std::snprintf(text, sizeof text, "%.17g", high ? bound + step : bound - step);
  return text;
}

TEST_F(FieldLimits, EveryFieldTakesWhatTheReaderTakesAndRefusesTheRest) {
  int probed = 0;
  std::set<std::string> moved;
  for (const frametest::Sample& s : frametest::Samples()) {
    SCOPED_TRACE(s.key);
    Load(s.key.c_str());
    Build();
    std::vector<Probe> probes;
    for (ViewNode* n : Nodes(VIEW_NUMBER_FIELD))
      if (Active(n)) {
        const FieldLabel l = Field_Label_Of(g_view_areas[view], *n);
        probes.push_back({n->number, Field_Range_Of(g_view_areas[view], *n), l.name, l.unit});
      }
    for (const Probe& p : probes) {
      SCOPED_TRACE(p.name);
      Load(s.key.c_str());
      Build();
      ViewNode* n = Field(p.value);
      if (!n || !Active(n)) continue;  // a field an earlier one of this page hides
      ++probed;
      EXPECT_FALSE(p.name.empty()) << "every field has a name for its box";
      const double kept = *p.value;
      const bool count = p.range.high <= SPLICE_MAX_GROUP_BOLTS;
      std::vector<std::string> refused = {"0x10", count ? Number(p.range.high + 1) : Beyond(p.range.high, true)};
      if (p.range.low >= 0) refused.push_back("-1");
      if (!count && p.range.low != 0) refused.push_back(Beyond(p.range.low, false));
      if (p.range.low >= 0 && !count) refused.push_back("1e-300");
      for (const std::string& typed : refused) {
        Type(p.value, typed);
        EXPECT_EQ(*p.value, kept) << typed;
        EXPECT_TRUE(Boxed(p.name)) << typed << ": the box names the field";
      }
      // The reader's ends that the joint's geometry does not allow now (an
      // overhang below -0.8·t_f, a throat beyond the plate) are refused with
      // the box that names the field; the field keeps its value.
      const FieldRange reader = Reader_Range(p);
      for (double end : {reader.low, reader.high}) {
        if (count || (end >= p.range.low && end <= p.range.high)) continue;
        Load(s.key.c_str());
        Build();
        if (!Field(p.value)) continue;
        const double before = *p.value;
        Type(p.value, Number(end));
        EXPECT_EQ(*p.value, before) << Number(end) << ": outside what the geometry allows";
        EXPECT_TRUE(Boxed(p.name)) << Number(end) << ": the box names the field";
      }
      // At its limits the field takes the value as typed, saves it into a
      // file the reader takes and reads it back equal: nothing moves it.
      for (double limit : {p.range.low, p.range.high}) {
        Load(s.key.c_str());
        Build();
        if (!Field(p.value)) continue;
        Type(p.value, Number(limit));
        EXPECT_EQ(*p.value, limit) << "typed " << Number(limit);
        ASSERT_TRUE(Saved_And_Read_Back()) << limit;
        EXPECT_EQ(*p.value, limit) << "saved and read back, typed " << Number(limit);
        if (*p.value != limit) moved.insert(s.key + " " + p.name);
      }
    }
  }
  EXPECT_GT(probed, 100);
  std::string list;
  for (const std::string& m : moved) list += m + "; ";
  EXPECT_TRUE(moved.empty()) << "typed values moved: " << list;
}

}  // namespace

namespace {

// The beam's flange made thinner after an overhang was typed near the old
// bound: the data check raises the overhang to the new -0.8·t_f, as the
// geometry requires, and the page says so in a box that names the field
// with its old and new value; the overhang is never moved without a word.
TEST_F(FieldLimits, AnOverhangTheNewFlangeDoesNotAllowIsRaisedWithANote) {
  Load("B001");
  Build();
  Type(&S().end_plate_overhang_top, "-8");
  ASSERT_EQ(S().end_plate_overhang_top, -8.0);
  Platform_Log_Clear();
  S().member.beam_profile.t_fo = 5.0;
  S().member.beam_profile.t_fu = 5.0;
  Build();  // the sketch's store runs the data check
  Build();  // and the page built next tells what it moved
  EXPECT_DOUBLE_EQ(S().end_plate_overhang_top, -4.0);
  EXPECT_TRUE(Boxed("Überstandshöhe oben h_p,o: -8 mm -> -4 mm (mindestens -0.8·t_f,o)"));
  Platform_Log_Clear();
  Build();
  EXPECT_FALSE(Boxed("Überstandshöhe oben h_p,o: -8 mm -> -4 mm (mindestens -0.8·t_f,o)")) << "told once";
}

}  // namespace

namespace {

// The beam's inclination of a beam-to-column joint stops at ±70°: 80° typed
// is refused with the box (not cut to 70° by the data check), 70° is taken
// and kept through the data check.
TEST_F(FieldLimits, AnInclinationBeyondWhatTheJointAllowsIsRefused) {
  Load("B001");
  M().beam_inclined = 1;
  Build();
  ASSERT_NE(Field(&M().beam_angle), nullptr);
  const FieldRange r = Field_Range_Of(g_view_areas[view], *Field(&M().beam_angle));
  EXPECT_EQ(r.low, -70.0);
  EXPECT_EQ(r.high, 70.0);
  const double before = M().beam_angle;
  Type(&M().beam_angle, "80");
  EXPECT_EQ(M().beam_angle, before);
  EXPECT_TRUE(Boxed("Außerhalb des zulässigen Bereichs: 80"));
  Type(&M().beam_angle, "70");
  Build();
  EXPECT_EQ(M().beam_angle, 70.0);
  ASSERT_TRUE(Saved_And_Read_Back());
  EXPECT_EQ(S().member.beam_angle, 70.0) << "the record, read back";
}

}  // namespace

namespace {

// The kind of joint changed after α_b was typed: a frame corner of variant 1
// takes any inclination, one of variant 2 only -45° to 60°. The click on
// variant 2 moves α_b to -45°, as the joint's kind requires, and the page
// says so in the box that names the field, the old and the new value and the
// rule; α_b is never moved without a word.
TEST_F(FieldLimits, AnInclinationTheNewKindDoesNotAllowIsMovedWithANote) {
  Load("V006");
  Build();
  ASSERT_EQ(g_joint.model.connection_type, JOINT_FRAME_CORNER);
  ASSERT_EQ(g_joint.model.corner_variant, 1);
  ViewNode* inclined = Text("Trägerneigung");
  ASSERT_NE(inclined, nullptr);
  if (!M().beam_inclined) Click(inclined);
  ASSERT_EQ(M().beam_inclined, 1);
  Type(&M().beam_angle, "-50");
  ASSERT_EQ(M().beam_angle, -50.0) << "variant 1 takes it";
  const std::string told = "Trägerneigung \xBA_b: -50 ° -> -45 ° (mindestens Grenze der Rahmenecke)";
  EXPECT_FALSE(Boxed(told));
  ViewNode* variant_2 = Text("Variante 2: horizontale Träger-Stütze-Verbindung");
  ASSERT_NE(variant_2, nullptr);
  Click(variant_2);
  ASSERT_EQ(g_joint.model.corner_variant, 2);
  Build();  // the sketch's store runs the data check
  EXPECT_DOUBLE_EQ(M().beam_angle, -45.0);
  EXPECT_TRUE(Boxed(told));
  Platform_Log_Clear();
  Build();
  EXPECT_FALSE(Boxed(told)) << "told once";
}

}  // namespace
