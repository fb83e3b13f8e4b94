#pragma once
// Result files of the internal-force selection tool, the cut objects of a
// beam along global X and columns along global Z meeting at the origin, and
// the program folder with the stand-ins for Kfwahl, Teilwahl and 7za.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../joint/qvx_fixture.h"
#include "../test_folder.h"
#include "../tool_standin.h"
#include "core/prefix.h"
#include "joint/qvxexport.h"
#include "platform/platform_test.h"
#include "ui/force_import.h"

namespace fitest {

inline std::string Q(const std::string& text) { return "«" + text + "»"; }

// One entry: values, number, value, two texts.
inline std::string Entry(const std::vector<double>& values, const std::string& t1 = "", const std::string& t2 = "") {
  std::string s;
  for (double v : values) s += std::to_string(v) + " ";
  return s + "\n7 0.5 " + Q(t1) + " " + Q(t2) + "\n";
}

// The member of a cut by its label: the right beam from the joint along +X,
// the left beam (or cantilever) from the joint along -X, the column below up
// to the joint and the column above from it; cut near the joint.
inline QvxExportObject* Cut_Of(const std::string& label, int id) {
  using qvxtest::V3;
  if (label == "Träger" || label == "Träger (rechts)")
    return qvxtest::Cut_Point({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.1, 5.0, 0.0, id);
  if (label == "Träger (links)" || label == "Träger (Kragarm)")
    return qvxtest::Cut_Point({0, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 0.1, 5.0, 0.0, id);
  if (label == "Stütze (unten)")
    return qvxtest::Cut_Point({0, 0, -3}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, 0.9, 3.0, 0.0, id);
  return qvxtest::Cut_Point({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, 0.1, 3.0, 0.0, id);
}

inline std::string Objects_Text(const std::vector<QvxExportObject*>& cuts) {
  std::string s;
  for (QvxExportObject* o : cuts) {
    s += qvxtest::Object_Text(o);
    Qvx_Free_Export_Object(o);
  }
  return s;
}

inline std::string Labelled_Objects(const std::vector<std::string>& labels) {
  std::vector<QvxExportObject*> cuts;
  for (size_t j = 0; j < labels.size(); ++j) cuts.push_back(Cut_Of(labels[j], int(j) + 1));
  return Objects_Text(cuts);
}

// A multi-cut file: head, objects, counts, entries.
inline std::string Multi_File(int n, const std::string& objects, const std::vector<int>& counts,
                              const std::vector<std::vector<double>>& entries) {
  std::string s = "V:1\nMULTICUT\n" + std::to_string(n) + "\n" + objects + "RESULTS\n";
  for (int c : counts) s += std::to_string(c) + " ";
  s += "\n";
  for (const auto& e : entries) s += Entry(e);
  return s;
}

// The program folder with the stand-ins and TEMP, both in a folder of the test.
class ToolFolder {
 public:
  ToolFolder() {
    std::filesystem::create_directories(exec);
    std::filesystem::create_directories(temp);
    for (const char* t : {"Kfwahl", "Teilwahl", "7za"}) EXPECT_TRUE(Put_Tool_Standin(exec + "/" + t));
    // The position's files (the import's log) in the test's folder.
    old_prefix_ = Get_File_Prefix();
    Set_File_Prefix((dir / "B001").c_str());
  }
  ~ToolFolder() { Set_File_Prefix(old_prefix_.c_str()); }
  ToolFolder(const ToolFolder&) = delete;
  ToolFolder& operator=(const ToolFolder&) = delete;
  // What a tool writes when it runs (null: nothing).
  void Hand_Back(const char* tool, const std::string* text, const std::string& to) {
    std::optional<ScopedEnv>& from = tool[0] == 'K' ? kf_from_ : tw_from_;
    std::optional<ScopedEnv>& dest = tool[0] == 'K' ? kf_to_ : tw_to_;
    from.reset();
    dest.reset();
    if (!text) return;
    const std::string src = dir / (std::string(tool) + ".src");
    Write_Whole_File(src, *text);
    from.emplace((std::string("STANDIN_OUTPUT_FROM_") + tool).c_str(), src);
    dest.emplace((std::string("STANDIN_OUTPUT_TO_") + tool).c_str(), to);
  }
  void Result(const std::string* text) { Hand_Back("Kfwahl", text, temp + "/Kfwahl.res"); }
  void Component(const std::string& answer) { Hand_Back("Teilwahl", &answer, temp + "/Teilwahl.tmp"); }
  std::vector<std::string> Arguments(const char* tool) {
    return Lines_Of(Read_Whole_File(dir / (std::string("argv_") + tool + ".txt")));
  }

  TestFolder dir{"forceimp"};
  std::string exec = dir / "exec", temp = dir / "temp";

 private:
  ScopedEnv e_{"EXEC", (dir / "exec").c_str()}, t_{"TEMP", (dir / "temp").c_str()};
  ScopedEnv a1_{"STANDIN_ARGV_Kfwahl", (dir / "argv_Kfwahl.txt").c_str()};
  ScopedEnv a2_{"STANDIN_ARGV_Teilwahl", (dir / "argv_Teilwahl.txt").c_str()};
  ScopedEnv a3_{"STANDIN_ARGV_7za", (dir / "argv_7za.txt").c_str()};
  std::optional<ScopedEnv> kf_from_, kf_to_, tw_from_, tw_to_;
  std::string old_prefix_;
};

// The selection tool's answer for a component at path.
inline std::string Component_Answer(const std::string& path, int archived = 0, const std::string& archive = "") {
  std::string a = "12 34\n«Rahmen 1»\n«zwei»\n«Lastfall 3»\n«" + path + "»\n«fünf»\n«sechs»\n" +
                  std::to_string(archived) + "\n";
  if (archived) a += "«" + archive + "»\n";
  return a;
}

inline bool Logged(const std::string& line) {
  for (const std::string& l : Platform_Log_Lines())
    if (l == line) return true;
  return false;
}

inline int Spawns() {
  int n = 0;
  for (const std::string& l : Platform_Log_Lines())
    if (l.rfind("SPAWN ", 0) == 0 && l.rfind("SPAWN Fenster", 0) != 0) ++n;
  return n;
}

}  // namespace fitest
