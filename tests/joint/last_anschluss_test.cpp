// Load combinations: allocation, copy, conversion, the value test, removal of
// combinations without values, and the text form with the migrations of its
// older versions.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "joint/last_anschluss.h"
#include "joint_fixture.h"

namespace {

class LoadSet : public JointTest {
 protected:
  void TearDown() override {
    for (LoadCaseSet* s : {&a_, &b_}) Load_Set_Free(s);
    JointTest::TearDown();
  }
  static void Name(LoadCaseEntry* e, const char* name) { std::snprintf(e->name, sizeof e->name, "%s", name); }
  // Three combinations with signed values in all three arrays.
  void Fill(LoadCaseSet* s) {
    Load_Set_Alloc(s, 3, LOADS_AT_CUT_SYSTEM_AXES);
    s->include_upper_column = 1;
    s->unhaunched_axis = 1;
    const char* names[3] = {"LC 1", "", "Wind links"};
    for (int a = 0; a < 3; ++a) {
      LoadCaseEntry* e = Array(s, a);
      for (int i = 0; i < 3; ++i) {
        Name(&e[i], names[i]);
        for (int k = 0; k < LOAD_VALUE_COUNT; ++k) e[i].values[k] = (k % 2 ? -1.0 : 1.0) * (1000.0 * a + 100.0 * i + k + 0.25);
      }
    }
  }
  static LoadCaseEntry* Array(LoadCaseSet* s, int a) {
    return a == 0 ? s->at_cut_system_axes : a == 1 ? s->at_axes_intersection : s->at_cut_normal;
  }
  static std::string Text_Of(LoadCaseSet* s) {
    return nadtest::Written([&](FILE* f) { EXPECT_EQ(Load_Set_Write(f, s), 0); });
  }
  static int Read(const std::string& text, LoadCaseSet* s) {
    FILE* f = nadtest::Stream_With(text);
    int r = Load_Set_Read(f, s);
    std::fclose(f);
    return r;
  }
  // The layout of an older version: one combination per array with the values
  // given in file order.
  static std::string Old_Text(int version, int kind, const std::string& first, const std::string& second,
                              const std::string& third) {
    std::string t = " " + std::to_string(version) + "\n " + std::to_string(kind) + " 1";
    if (version >= 4) t += " 0";
    if (version >= 6) t += " 0";
    t += "\n 0 A\n" + first + "\n 0 B\n" + second + "\n 0 C\n" + third + "\n";
    return t;
  }
  LoadCaseSet a_{}, b_{};
};

TEST_F(LoadSet, AllocGivesBlankNamedZeroCombinations) {
  for (int count : {0, -5, 1}) {
    Load_Set_Alloc(&a_, count, 2);
    EXPECT_EQ(a_.count, 1) << count;
    EXPECT_EQ(a_.kind, 2);
    for (int arr = 0; arr < 3; ++arr) {
      ASSERT_NE(Array(&a_, arr), nullptr);
      EXPECT_STREQ(Array(&a_, arr)[0].name, " ");
      for (double v : Array(&a_, arr)[0].values) EXPECT_EQ(v, 0.0);
    }
  }
  a_.include_upper_column = 1;
  Load_Set_Alloc(&a_, 4, 1);
  EXPECT_EQ(a_.count, 4);
  EXPECT_EQ(a_.include_upper_column, 0);
  Load_Set_Alloc(nullptr, 3, 0);
}

TEST_F(LoadSet, CopyAndConvert) {
  Fill(&a_);
  Load_Set_Copy(&a_, &b_);
  EXPECT_EQ(b_.count, 3);
  EXPECT_EQ(b_.unhaunched_axis, 1);
  EXPECT_STREQ(b_.at_cut_normal[2].name, "Wind links");
  EXPECT_EQ(b_.at_axes_intersection[1].values[5], a_.at_axes_intersection[1].values[5]);
  Load_Set_Convert(&b_, LOADS_AT_CUT_NORMAL, LOADS_AT_CUT_SYSTEM_AXES);
  EXPECT_EQ(b_.at_cut_system_axes[2].values[7], a_.at_cut_normal[2].values[7]);
  EXPECT_STREQ(b_.at_cut_system_axes[0].name, "LC 1");
  // The same kind twice or a kind without array changes nothing.
  Load_Set_Convert(&b_, 1, 1);
  Load_Set_Convert(&b_, 3, 1);
  EXPECT_EQ(b_.at_axes_intersection[0].values[0], a_.at_axes_intersection[0].values[0]);
}

TEST_F(LoadSet, ValueThresholdAndKinds) {
  Load_Set_Alloc(&a_, 2, LOADS_AT_CUT_STATICS);
  a_.at_cut_system_axes[0].values[4] = 0.001;
  a_.at_cut_system_axes[1].values[11] = -0.0011;
  EXPECT_EQ(Load_Case_Has_Values(&a_, 0), 0);  // 0.001 itself is no value
  EXPECT_EQ(Load_Case_Has_Values(&a_, 1), 1);
  EXPECT_EQ(Load_Case_Has_Values(&a_, 2), 0);
  EXPECT_EQ(Load_Case_Has_Values(&a_, -1), 0);
  a_.kind = LOADS_NO_VALUES;
  EXPECT_EQ(Load_Case_Has_Values(&a_, 1), 0);
  EXPECT_EQ(Load_Case_Has_Values(nullptr, 0), 0);
}

TEST_F(LoadSet, DropZeroCases) {
  // [A zero, B, C zero] leaves B.
  Load_Set_Alloc(&a_, 3, LOADS_AT_AXES_INTERSECTION);
  Name(&a_.at_axes_intersection[0], "A");
  Name(&a_.at_axes_intersection[1], "B");
  Name(&a_.at_axes_intersection[2], "C");
  a_.at_axes_intersection[1].values[1] = 5e6;
  Load_Set_Drop_Zero_Cases(&a_);
  EXPECT_EQ(a_.count, 1);
  EXPECT_STREQ(a_.at_axes_intersection[0].name, "B");
  EXPECT_EQ(a_.at_axes_intersection[0].values[1], 5e6);
  // One zero combination stays.
  Load_Set_Alloc(&b_, 1, 0);
  Load_Set_Drop_Zero_Cases(&b_);
  EXPECT_EQ(b_.count, 1);
  // All zero: one stays.
  Load_Set_Alloc(&b_, 4, 2);
  Load_Set_Drop_Zero_Cases(&b_);
  EXPECT_EQ(b_.count, 1);
  // Kind 3 stays as it is; another kind without array keeps the first.
  Load_Set_Alloc(&b_, 4, LOADS_NO_VALUES);
  Load_Set_Drop_Zero_Cases(&b_);
  EXPECT_EQ(b_.count, 4);
  Load_Set_Alloc(&b_, 4, 7);
  Load_Set_Drop_Zero_Cases(&b_);
  EXPECT_EQ(b_.count, 1);
}

TEST_F(LoadSet, TextFormRoundTrip) {
  Fill(&a_);
  std::snprintf(a_.at_cut_normal[1].name, sizeof a_.at_cut_normal[1].name, "  %s", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRS");
  std::string text = Text_Of(&a_);
  EXPECT_NE(text.find("\n 0 LC~1" + std::string(36, '~') + "\n"), std::string::npos);
  EXPECT_EQ(text.rfind(" 6\n 0 3 1 1\n", 0), 0u);
  // A name is written cut to 40 characters, its leading blanks included, and
  // left so in the record, trimmed.
  EXPECT_NE(text.find(" 0 ~~abcdefghijklmnopqrstuvwxyzABCDEFGHIJKL\n"), std::string::npos);
  EXPECT_STREQ(a_.at_cut_normal[1].name, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKL");
  ASSERT_EQ(Read(text, &b_), 0);
  EXPECT_EQ(b_.count, 3);
  EXPECT_EQ(b_.kind, 0);
  EXPECT_EQ(b_.include_upper_column, 1);
  EXPECT_EQ(b_.unhaunched_axis, 1);
  for (int arr = 0; arr < 3; ++arr)
    for (int i = 0; i < 3; ++i) {
      EXPECT_STREQ(Array(&b_, arr)[i].name, Array(&a_, arr)[i].name);
      for (int k = 0; k < LOAD_VALUE_COUNT; ++k) EXPECT_EQ(Array(&b_, arr)[i].values[k], Array(&a_, arr)[i].values[k]);
    }
  EXPECT_STREQ(b_.at_cut_system_axes[0].name, "LC 1");
  EXPECT_STREQ(b_.at_cut_system_axes[1].name, "");
  // From then on the same bytes.
  std::string again = Text_Of(&b_);
  EXPECT_EQ(Text_Of(&a_), again);
  ASSERT_EQ(Read(again, &b_), 0);
  EXPECT_EQ(Text_Of(&b_), again);
}

// One fixture per row of the migrations.
TEST_F(LoadSet, OlderVersions) {
  const std::string twelve = " 1 2 3 4 5 6 7 8 9 10 11 12";
  // Version 3: no options, value 9 moves to place 11.
  ASSERT_EQ(Read(Old_Text(3, 1, twelve, twelve, " 1 2 3 4 5 6 7 8 9 10 11 12"), &a_), 0);
  EXPECT_EQ(a_.include_upper_column, 0);
  EXPECT_EQ(a_.unhaunched_axis, 0);
  for (LoadCaseEntry* e : {a_.at_cut_system_axes, a_.at_axes_intersection, a_.at_cut_normal}) {
    EXPECT_EQ(e[0].values[11], 10.0);
    EXPECT_EQ(e[0].values[9], 0.0);
    EXPECT_EQ(e[0].values[10], 0.0);
    EXPECT_EQ(e[0].values[8], 9.0);
  }
  // Version 2: the third array holds four numbers after the first three.
  ASSERT_EQ(Read(Old_Text(2, 2, twelve, twelve, " 7 8 9 1 2 3 4 5 6 7 8 9 10"), &b_), 0);
  const double* v = b_.at_cut_normal[0].values;
  EXPECT_EQ(v[3], 2.0);
  EXPECT_EQ(v[4], 1.0);
  EXPECT_EQ(v[5], 4.0);
  EXPECT_EQ(v[6], 5.0);
  EXPECT_EQ(v[11], 8.0);  // values 9-11 read as 8 9 10, then 9 moved to 11
  // Version 0: the third array has no column values.
  ASSERT_EQ(Read(Old_Text(0, 0, twelve, twelve, " 1 2 3 4 5 6 7"), &b_), 0);
  EXPECT_EQ(b_.at_cut_normal[0].values[5], 7.0);
  EXPECT_EQ(b_.at_cut_normal[0].values[6], 0.0);
  // Version 5 keeps value 9.
  ASSERT_EQ(Read(Old_Text(5, 0, twelve, twelve, twelve), &b_), 0);
  EXPECT_EQ(b_.at_cut_system_axes[0].values[9], 10.0);
}

TEST_F(LoadSet, ApplicationRules) {
  const std::string twelve = " 1 2 3 4 5 6 7 8 9 10 11 12";
  const std::string text = Old_Text(6, 0, twelve, twelve, twelve);
  Set_App(165);
  ASSERT_EQ(Read(text, &a_), 0);
  EXPECT_EQ(a_.kind, LOADS_AT_AXES_INTERSECTION);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(a_.at_cut_system_axes[0].values[k], 0.0);
    EXPECT_EQ(a_.at_cut_normal[0].values[k], 0.0);
    EXPECT_EQ(a_.at_axes_intersection[0].values[k], k < 6 ? k + 1.0 : 0.0);
  }
  Set_App(161);
  ASSERT_EQ(Read(text, &a_), 0);
  EXPECT_EQ(a_.kind, 0);
  EXPECT_EQ(a_.at_cut_normal[0].values[5], 6.0);
  EXPECT_EQ(a_.at_cut_normal[0].values[6], 0.0);
  // An old frame-corner file with a cantilever load is pointed out.
  Set_App(154);
  ASSERT_EQ(Read(Old_Text(4, 0, twelve, twelve, twelve), &a_), 0);
  EXPECT_EQ(Log_With("*** Rahmeneckvariante 2 ***"), 1);
  g_batch_mode = 1;
  ASSERT_EQ(Read(Old_Text(4, 0, twelve, twelve, twelve), &a_), 0);
  EXPECT_EQ(Log_With("*** Rahmeneckvariante 2 ***"), 1);
}

TEST_F(LoadSet, RefusedAndDamagedForms) {
  Fill(&a_);
  const std::string text = Text_Of(&a_);
  struct Case {
    const char* what;
    std::string text;
    const char* field;
    int reason;
  };
  const Case cases[] = {
      {"version 7", " 7" + text.substr(2), "loads.version", READ_STOP_NEWER_VERSION},
      {"version 9999", " 9999" + text.substr(2), "loads.version", READ_STOP_NEWER_VERSION},
      {"count 0", " 6\n 0 0 1 1\n", "loads.count", READ_STOP_OUT_OF_RANGE},
      {"count 1e9", " 6\n 0 1000000000 1 1\n", "loads.count", READ_STOP_OUT_OF_RANGE},
      {"count 10001", " 6\n 0 10001 1 1\n", "loads.count", READ_STOP_OUT_OF_RANGE},
      {"cut", text.substr(0, text.size() / 2), nullptr, READ_STOP_SHORT},
      {"inf", Old_Text(6, 0, " inf 2 3 4 5 6 7 8 9 10 11 12", "", ""), "loads.at_cut_system_axes[0].values[0]",
       READ_STOP_OUT_OF_RANGE},
      {"1e400", Old_Text(6, 0, " 1e400 2 3 4 5 6 7 8 9 10 11 12", "", ""),
       "loads.at_cut_system_axes[0].values[0]", READ_STOP_OUT_OF_RANGE},
      {"nan", Old_Text(6, 0, " nan 2 3 4 5 6 7 8 9 10 11 12", "", ""), "loads.at_cut_system_axes[0].values[0]",
       READ_STOP_NOT_A_NUMBER},
      {"word", Old_Text(6, 0, " 1 x 3 4 5 6 7 8 9 10 11 12", "", ""), "loads.at_cut_system_axes[0].values[1]",
       READ_STOP_NOT_A_NUMBER},
      {"word in the second array", Old_Text(6, 0, " 1 2 3 4 5 6 7 8 9 10 11 12", " 1 2 x 4 5 6 7 8 9 10 11 12", ""),
       "loads.at_axes_intersection[0].values[2]", READ_STOP_NOT_A_NUMBER},
      {"number before a name", " 6\n 0 1 0 0\n x A\n", "loads.at_cut_system_axes[0].name", READ_STOP_NOT_A_NUMBER},
  };
  for (const Case& c : cases) {
    Platform_Log_Clear();
    EXPECT_EQ(Read(c.text, &b_), 1) << c.what;
    const JointReadStop* stop = Joint_Read_Last_Stop();
    EXPECT_EQ(stop->reason, c.reason) << c.what;
    if (c.field) {
      EXPECT_STREQ(stop->field, c.field) << c.what;
    }
    EXPECT_GT(stop->line, 0) << c.what;
  }
  // The newer versions were told in the wording of the position's own file,
  // and in that of the import while the paste file is read.
  Platform_Log_Clear();
  Read(" 7" + text.substr(2), &b_);
  EXPECT_EQ(Log_With("Die Eingabedatei ist aktueller"), 1);
  g_import_mode = 1;
  Read(" 9999" + text.substr(2), &b_);
  EXPECT_EQ(Log_With("Die Importdatei ist aktueller"), 1);
  // A name longer than its field (47 characters) stops the read there; one
  // of 47 fits.
  std::string text_of_names = Old_Text(6, 0, " 1 2 3 4 5 6 7 8 9 10 11 12", " 1 2 3 4 5 6 7 8 9 10 11 12",
                                       " 1 2 3 4 5 6 7 8 9 10 11 12");
  size_t name_at = std::string(" 6\n 0 1 0 0\n 0 ").size();
  EXPECT_EQ(Read(std::string(text_of_names).replace(name_at, 1, std::string(300, 'x')), &b_), 1);
  EXPECT_EQ(Joint_Read_Last_Stop()->reason, READ_STOP_TOO_LONG);
  EXPECT_STREQ(Joint_Read_Last_Stop()->field, "loads.at_cut_system_axes[0].name");
  ASSERT_EQ(Read(std::string(text_of_names).replace(name_at, 1, std::string(47, 'x')), &b_), 0);
  EXPECT_EQ(std::string(b_.at_cut_system_axes[0].name), std::string(47, 'x'));
  EXPECT_EQ(b_.at_axes_intersection[0].values[0], 1.0);
  EXPECT_EQ(Load_Set_Write(nullptr, &a_), 1);
  EXPECT_EQ(Load_Set_Read(nullptr, &b_), 1);
}

}  // namespace
