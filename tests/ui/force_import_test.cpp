// The selection tool's result files read into the store, the accessors at
// and beyond its ends, and the start of the tool with what it receives.

#include "ui/force_import.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "force_import_fixture.h"
#include "platform/kvrowin.h"
#include "platform/platform_test.h"

namespace {

using namespace fitest;

class BeamCutReaders : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
    BeamCut_Reset();
  }
  void TearDown() override { BeamCut_Reset(); }
  std::string Put(const std::string& bytes) {
    const std::string path = dir_ / "Kfwahl.res";
    Write_Whole_File(path, bytes);
    return path;
  }
  TestFolder dir_{"beamcut"};
};

TEST_F(BeamCutReaders, SingleSetFiles) {
  const std::string two = "V:3\n2 3\n" + Entry({1, 2, 3}, "eins", "") + Entry({4, 5, 6});
  const std::string info = "2 Info\n" + Q("KP 1") + Q("b") + Q("c") + Q("d") + Q("e") + "\n" + Q("KP 2") + Q("") +
                           Q("") + Q("") + Q("f") + "\n";
  struct Case {
    const char* what;
    std::string file;
    int result;
    const char* control0;
    const char* info5_1;
  };
  const Case cases[] = {
      {"without Info", two, 2, nullptr, nullptr},
      {"with Info", two + info, 2, "KP 1", "f"},
      {"Info count not R", two + "3 Info\n" + Q("KP 1") + Q("b") + Q("c") + Q("d") + Q("e"), 2, nullptr, nullptr},
      {"Info breaks off", two + "2 Info\n" + Q("KP 1") + Q("b"), 2, "KP 1", nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BeamCut_Read_Single_File(Put(c.file).c_str()), c.result) << c.what;
    EXPECT_EQ(BeamCut_Value_Count(), 3) << c.what;
    float v[3] = {};
    ASSERT_EQ(BeamCut_Result_Values(1, v), 1) << c.what;
    EXPECT_EQ(std::vector<float>(v, v + 3), (std::vector<float>{4, 5, 6})) << c.what;
    EXPECT_EQ(BeamCut_Result_Number(0), 7);
    EXPECT_DOUBLE_EQ(BeamCut_Result_Value(0), 0.5);
    EXPECT_STREQ(BeamCut_Result_Text_1(0), "eins");
    // An empty pair is no text at all.
    EXPECT_EQ(BeamCut_Result_Text_2(0), nullptr);
    if (c.control0)
      EXPECT_STREQ(BeamCut_Result_Control_Point(0), c.control0) << c.what;
    else
      EXPECT_EQ(BeamCut_Result_Control_Point(0), nullptr) << c.what;
    if (c.info5_1)
      EXPECT_STREQ(BeamCut_Result_Info_5(1), c.info5_1) << c.what;
    else
      EXPECT_EQ(BeamCut_Result_Info_5(1), nullptr) << c.what;
    EXPECT_EQ(BeamCut_Result_Info_2(1), nullptr) << c.what;
  }
}

TEST_F(BeamCutReaders, MultiCutFiles) {
  const std::string objects = Labelled_Objects({"Träger", "Stütze (unten)"});
  std::vector<std::vector<double>> five;
  for (int r = 0; r < 5; ++r) {
    std::vector<double> e;
    for (int k = 0; k < 12; ++k) e.push_back(r * 100 + k);
    five.push_back(e);
  }
  const std::string path = Put(Multi_File(2, objects, {2, 3}, five));
  ASSERT_EQ(BeamCut_Read_Multi_File(path.c_str(), 2), 5);
  EXPECT_EQ(BeamCut_Value_Count(), 12);
  EXPECT_EQ(BeamCut_Cut_Result_Count(0), 2);
  EXPECT_EQ(BeamCut_Cut_Result_Count(1), 3);
  ASSERT_NE(BeamCut_Cut_Object(1), nullptr);
  EXPECT_EQ(BeamCut_Cut_Object(1)->header.type, QVX_TYPE_CUT_POINT);
  EXPECT_EQ(BeamCut_Cut_Object(2), nullptr);
  float v[12] = {};
  ASSERT_EQ(BeamCut_Result_Values(4, v), 1);
  EXPECT_FLOAT_EQ(v[0], 400);
  EXPECT_FLOAT_EQ(v[11], 411);
  EXPECT_EQ(BeamCut_Result_Control_Point(0), nullptr);
  // The count after MULTICUT must be the number of names passed.
  EXPECT_EQ(BeamCut_Read_Multi_File(path.c_str(), 3), 0);
  EXPECT_EQ(BeamCut_Last_Stop()->outcome, BEAMCUT_BAD_FILE);
  EXPECT_STREQ(BeamCut_Last_Stop()->item, "Anzahl");
  EXPECT_EQ(BeamCut_Last_Stop()->line, 3);
  // An object that cannot be read leaves its slot empty; the rest is read.
  std::string broken = Multi_File(2, "#QXP_OBJECT\nkaputt\n#QXP_OBJECT_EOD\n" + Labelled_Objects({"Stütze (unten)"}),
                                  {1, 0}, {five[0]});
  ASSERT_EQ(BeamCut_Read_Multi_File(Put(broken).c_str(), 2), 1);
  EXPECT_EQ(BeamCut_Cut_Object(0), nullptr);
  EXPECT_NE(BeamCut_Cut_Object(1), nullptr);
}

TEST_F(BeamCutReaders, BadFilesTellWhereReadingStopped) {
  const std::string head = "V:1\n2 3\n";
  const std::string first = Entry({1, 2, 3});  // lines 3 and 4
  struct Case {
    const char* what;
    std::string file;
    int line;
    const char* item;
  };
  const Case cases[] = {
      {"a letter for a number", head + first + "1 x 3\n7 0.5 «» «»\n", 5, "Zahl"},
      {"nan", head + first + "1 nan 3\n7 0.5 «» «»\n", 5, "Zahl"},
      {"inf", head + first + "inf 2 3\n7 0.5 «» «»\n", 5, "Zahl"},
      {"beyond a float", head + first + "1 2 1e400\n7 0.5 «» «»\n", 5, "Zahl"},
      {"1e39 is no float either", head + first + "1 2 1e39\n7 0.5 «» «»\n", 5, "Zahl"},
      {"no opening mark", head + first + "1 2 3\n7 0.5 eins «»\n", 6, "«"},
      {"a text of 300 bytes", head + first + "1 2 3\n7 0.5 \n«" + std::string(300, 'a') + "» «»\n", 7, "»"},
      {"broken off", head + first + "1 2", 5, "Zahl"},
      {"no version", "2 3\n" + first, 1, "V:"},
      {"no count", "V:1\n0 3\n" + first, 2, "Anzahl"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BeamCut_Read_Single_File(Put(c.file).c_str()), 0) << c.what;
    const BeamCutStop* s = BeamCut_Last_Stop();
    EXPECT_EQ(s->outcome, BEAMCUT_BAD_FILE) << c.what;
    EXPECT_EQ(s->line, c.line) << c.what;
    EXPECT_STREQ(s->item, c.item) << c.what;
    // An invalid store answers nothing, not even the entries read before the stop.
    EXPECT_EQ(BeamCut_Result_Count(), 0) << c.what;
    EXPECT_EQ(BeamCut_Result_Number(0), 0) << c.what;
  }
  // 255 bytes still fit.
  EXPECT_EQ(BeamCut_Read_Single_File(Put("V:1\n1 1\n1\n7 0.5 «" + std::string(255, 'b') + "» «»\n").c_str()), 1);
  EXPECT_EQ(std::strlen(BeamCut_Result_Text_1(0)), 255u);
  std::string multi_no_results = "V:1\nMULTICUT\n1\n" + Labelled_Objects({"Träger"});
  EXPECT_EQ(BeamCut_Read_Multi_File(Put(multi_no_results).c_str(), 1), 0);
  EXPECT_STREQ(BeamCut_Last_Stop()->item, "RESULTS");
  EXPECT_EQ(BeamCut_Read_Multi_File(Put("V:1\n").c_str(), 1), 0);
  EXPECT_STREQ(BeamCut_Last_Stop()->item, "MULTICUT");
}

TEST_F(BeamCutReaders, AccessorsOutsideTheStoreAnswerNothing) {
  float v[3] = {9, 9, 9};
  auto Nothing = [&](int i, const char* what) {
    EXPECT_EQ(BeamCut_Result_Values(i, v), 0) << what;
    EXPECT_EQ(v[0], 9) << what;
    EXPECT_EQ(BeamCut_Result_Number(i), 0) << what;
    EXPECT_EQ(BeamCut_Result_Value(i), 0.0) << what;
    EXPECT_EQ(BeamCut_Result_Text_1(i), nullptr) << what;
    EXPECT_EQ(BeamCut_Result_Text_2(i), nullptr) << what;
    EXPECT_EQ(BeamCut_Result_Control_Point(i), nullptr) << what;
    EXPECT_EQ(BeamCut_Result_Info_3(i), nullptr) << what;
    EXPECT_EQ(BeamCut_Result_Info_4(i), nullptr) << what;
    EXPECT_EQ(BeamCut_Cut_Object(i), nullptr) << what;
    EXPECT_EQ(BeamCut_Cut_Result_Count(i), 0) << what;
  };
  Nothing(0, "before any import");
  EXPECT_EQ(BeamCut_Component_Path(), nullptr);
  ASSERT_EQ(BeamCut_Read_Single_File(Put("V:1\n2 3\n" + Entry({1, 2, 3}) + Entry({4, 5, 6})).c_str()), 2);
  Nothing(2, "index R");
  Nothing(-1, "negative");
  BeamCut_Clear();
  BeamCut_Clear();
  Nothing(0, "after clearing");
}

class ForceTool : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
    BeamCut_Reset();
    std::snprintf(component_.name, sizeof component_.name, "Rahmen 1");
    std::snprintf(component_.last_action, sizeof component_.last_action, "Lastfall 3");
    std::snprintf(component_.path, sizeof component_.path, "%s", (tools_.dir / "Rahmen 1").c_str());
  }
  void TearDown() override {
    BeamCut_Reset();
    if (HasFailure())
      for (const std::string& l : Platform_Log_Lines()) std::printf("log: %s\n", l.c_str());
  }
  int Multi() {
    const char* names[] = {"Träger", "Stütze (unten)", "Stütze (oben)"};
    return Import_BeamCutMultiResults0(&component_, 10000, 28735, 0, 58, 3, names);
  }
  std::string Three() {
    return Multi_File(3, Labelled_Objects({"Träger", "Stütze (unten)", "Stütze (oben)"}), {1, 0, 0},
                      {std::vector<double>(18, 1.0)});
  }
  ToolFolder tools_;
  ComponentSelection component_{};
};

TEST_F(ForceTool, TheToolGetsEveryArgumentWholeAndItsResultIsRead) {
  const std::string file = Three();
  tools_.Result(&file);
  ASSERT_EQ(Multi(), 1);
  EXPECT_EQ(tools_.Arguments("Kfwahl"),
            (std::vector<std::string>{tools_.exec + "/Kfwahl.exe", tools_.dir / "Rahmen 1.EX2", "10000", "28735", "0",
                                      "58", "3", "Träger", "Stütze (unten)", "Stütze (oben)"}));
  EXPECT_EQ(std::string(BeamCut_Component_Path()), tools_.dir / "Rahmen 1");
  EXPECT_EQ(Force_Import_Tool_Installed(), 1);
}

TEST_F(ForceTool, AnEarlierResultIsNeverTakenForThisRunsOne) {
  Write_Whole_File(tools_.temp + "/Kfwahl.res", Three());
  tools_.Result(nullptr);
  EXPECT_EQ(Multi(), 0);
  EXPECT_EQ(BeamCut_Last_Stop()->outcome, BEAMCUT_NO_RESULT);
  EXPECT_FALSE(File_Exists(tools_.temp + "/Kfwahl.res"));
}

TEST_F(ForceTool, AToolWithoutAWindowIsWaitedForUntilItEnds) {
  ScopedEnv slow("STANDIN_SLEEP_MS", "300");
  const std::string file = Three();
  tools_.Result(&file);
  const long long before = Platform_Virtual_Time_Ms();
  ASSERT_EQ(Multi(), 1);
  EXPECT_GE(Platform_Virtual_Time_Ms() - before, 3000);
}

TEST_F(ForceTool, RefusedStartsStartNothing) {
  const std::string file = Three();
  tools_.Result(&file);
  Platform_Add_Window_Title("QVX - Schnittgr\xF6\xDF" "enauswahl");
  EXPECT_EQ(Multi(), 0);
  EXPECT_TRUE(Logged("MSG Das QVX-Werkzeug zur Auswahl von Schnittgrößen-"));
  EXPECT_TRUE(Logged("MSG sätzen ist bereits aktiv. Bitte schließen Sie"));
  EXPECT_TRUE(Logged("MSG das Fenster und versuchen es erneut."));
  EXPECT_EQ(Spawns(), 0);
  struct Case {
    const char* what;
    const char* exec;
  };
  const Case cases[] = {{"EXEC unset", nullptr}, {"EXEC relative", "exec"}, {"EXEC no folder", "/nonexistent/exec"}};
  for (const Case& c : cases) {
    Platform_Reset();
    Platform_Log_Mute(1);
    ScopedEnv e("EXEC", c.exec);
    EXPECT_EQ(Multi(), 0) << c.what;
    EXPECT_EQ(Spawns(), 0) << c.what;
    EXPECT_EQ(Force_Import_Tool_Installed(), 0) << c.what;
  }
  // More than ten cuts are refused before anything starts.
  Platform_Reset();
  Platform_Log_Mute(1);
  std::vector<const char*> names(11, "Schnitt");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Import_BeamCutMultiResults0(&component_, 10000, 28735, 0, 58, 11, names.data()), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
  EXPECT_EQ(Spawns(), 0);
}

TEST_F(ForceTool, AnArchivedComponentIsExtractedIntoAFolderOfItsOwn) {
  const std::string archive = tools_.dir / "Rahmen (alt).7z";
  Write_Whole_File(archive, "7z");
  component_.archived = 1;
  std::snprintf(component_.archive, sizeof component_.archive, "%s", archive.c_str());
  const std::string file = Three();
  tools_.Result(&file);
  ASSERT_EQ(Multi(), 1);
  const std::vector<std::string> z = tools_.Arguments("7za");
  ASSERT_EQ(z.size(), 6u);
  EXPECT_EQ(z[1], "e");
  EXPECT_EQ(z[2], archive);
  EXPECT_EQ(z[3], "AAAA.EX2");
  ASSERT_EQ(z[4].rfind("-o" + tools_.temp + "/", 0), 0u) << z[4];
  EXPECT_EQ(z[5], "-y");
  const std::string folder = z[4].substr(2);
  EXPECT_EQ(tools_.Arguments("Kfwahl").at(1), folder + "/AAAA.EX2");
  EXPECT_FALSE(File_Exists(folder));
  // Also after a run that brought nothing.
  tools_.Result(nullptr);
  EXPECT_EQ(Multi(), 0);
  EXPECT_FALSE(File_Exists(tools_.Arguments("7za").at(4).substr(2)));
}

TEST_F(ForceTool, WithoutAComponentTheLastOneIsOfferedAgain) {
  const std::string file = "V:1\n1 3\n" + Entry({1, 2, 3});
  tools_.Result(&file);
  ASSERT_EQ(Import_BeamCutResults0(&component_, 10000, 4117, 1, 58), 1);
  EXPECT_EQ(tools_.Arguments("Kfwahl"), (std::vector<std::string>{tools_.exec + "/Kfwahl.exe",
                                                                   tools_.dir / "Rahmen 1.EX2", "10000", "4117", "1",
                                                                   "58"}));
  Platform_Log_Clear();
  ASSERT_EQ(Import_BeamCutResults(10000, 4117, 1, 58), 1);
  EXPECT_TRUE(Logged("ASK Gleiches Bauteil"));
  EXPECT_TRUE(Logged("ASK (Rahmen 1)"));
}

}  // namespace
