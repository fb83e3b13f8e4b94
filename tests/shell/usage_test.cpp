// The command lines of jointcalc and grview: the usage on request, a wrong
// call and an application number the program does not know (jointcalc refuses
// the start with 4, grview ends with 2).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../spawned_program.h"
#include "../test_folder.h"
#include "core/codepage.h"

namespace {

using Outcome = SpawnedRun;

// Runs a built program with the arguments, its two output streams caught in
// files of the folder; `app` is the JOINTCALC_APP it gets (none when null).
Outcome Run_Program(const TestFolder& folder, const std::string& program, const std::vector<std::string>& args,
                    const char* app = nullptr) {
  std::vector<std::string> env = Environment_Without({"JOINTCALC_APP="});
  if (app) env.push_back(std::string("JOINTCALC_APP=") + app);
  std::vector<std::string> words = {std::string(JC_BINARY_DIR) + "/" + program};
  words.insert(words.end(), args.begin(), args.end());
  return Run_Spawned(words, env, folder / "out", folder / "err");
}

const std::string kJointcalcUsage = " Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]\n";
const std::string kGrviewUsage = " Datei [Titel]\n";

TEST(CommandLine, HelpPrintsTheUsageToStandardOutput) {
  TestFolder folder("usage");
  for (const char* program : {"jointcalc", "grview"}) {
    const bool jointcalc = std::string(program) == "jointcalc";
    // Besides the usage one line on what the program does and where its
    // description is; that file is there.
    const std::string readme = std::string(JC_SOURCE_DIR) + "/README.md";
    const std::string usage =
        "usage: " + std::string(JC_BINARY_DIR) + "/" + program + (jointcalc ? kJointcalcUsage : kGrviewUsage) +
        Cp850_To_Utf8(jointcalc ? "jointcalc weist biegesteife Stahlbauverbindungen nach EN 1993-1-8 mit der "
                                  "Komponentenmethode nach und schreibt eine prüffähige Druckliste; Anleitung: "
                                : "grview zeigt die Skizze der Verbindung, die jointcalc bearbeitet, in einem eigenen "
                                  "Fenster und folgt jeder Änderung; Anleitung: ") +
        readme + "\n";
    EXPECT_TRUE(std::filesystem::is_regular_file(readme));
    for (const char* help : {"--help", "-h"}) {
      SCOPED_TRACE(std::string(program) + " " + help);
      Outcome o = Run_Program(folder, program, {help});
      EXPECT_EQ(o.status, 0);
      EXPECT_EQ(o.out, usage);
      EXPECT_EQ(o.err, "");
    }
  }
}

TEST(CommandLine, AWrongCallPrintsTheUsageToStandardErrorAndFails) {
  TestFolder folder("usage");
  struct Case {
    const char* program;
    std::vector<std::string> args;
    std::string usage_tail;
  };
  const Case cases[] = {
      {"jointcalc", {}, kJointcalcUsage},
      {"jointcalc", {"BT01", "1", "1"}, kJointcalcUsage},  // three of the four
      {"jointcalc", {"--hilfe"}, kJointcalcUsage},
      {"jointcalc", {"", "0", "1", "1", "-refresh"}, kJointcalcUsage},  // an empty key names no position
      {"grview", {}, kGrviewUsage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.program << " with " << c.args.size() << " arguments");
    Outcome o = Run_Program(folder, c.program, c.args);
    EXPECT_EQ(o.status, std::string(c.program) == "jointcalc" ? 4 : 2);  // jointcalc: a refused start
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "usage: " + std::string(JC_BINARY_DIR) + "/" + c.program + c.usage_tail);
  }
}

TEST(CommandLine, AnUnknownApplicationNumberIsNamedWithTheValidOnes) {
  TestFolder folder("usage");
  struct Case {
    const char* program;
    std::vector<std::string> args;
    const char* app;
    std::string err;  // empty: accepted
  };
  // The programs write UTF-8 to the terminal.
  const std::string jointcalc_valid = Cp850_To_Utf8("; gültig sind 153, 154, 161 oder 165.\n");
  const std::string grview_valid = Cp850_To_Utf8("; gültig sind 153, 154, 161, 165 oder 181.\n");
  const std::vector<std::string> position = {"BT01", "1", "1", "1"};
  const Case cases[] = {
      {"jointcalc", position, "abc", "jointcalc: JOINTCALC_APP=abc ist keine Anwendungsnummer dieses Programms" +
                                         jointcalc_valid},
      {"jointcalc", position, "7", "jointcalc: JOINTCALC_APP=7 ist keine Anwendungsnummer dieses Programms" +
                                       jointcalc_valid},
      {"jointcalc", position, "153x", "jointcalc: JOINTCALC_APP=153x ist keine Anwendungsnummer dieses Programms" +
                                          jointcalc_valid},
      {"jointcalc", position, "181", "jointcalc: JOINTCALC_APP=181 ist keine Anwendungsnummer dieses Programms" +
                                         jointcalc_valid},
      {"grview", {"hand-over"}, "7", "grview: JOINTCALC_APP=7 ist keine Anwendungsnummer dieses Programms" +
                                        grview_valid},
      {"grview", {"hand-over"}, "181", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.program << " JOINTCALC_APP=" << c.app);
    Outcome o = Run_Program(folder, c.program, c.args, c.app);
    if (c.err.empty()) {
      EXPECT_EQ(o.err.find("JOINTCALC_APP"), std::string::npos) << o.err;
    } else {
      EXPECT_EQ(o.status, std::string(c.program) == "jointcalc" ? 4 : 2);
      EXPECT_EQ(o.err, c.err);
    }
  }
  // The four numbers, and none at all, pass the check.
  for (const char* app : {"153", "154", "161", "165", ""}) {
    Outcome o = Run_Program(folder, "jointcalc", position, app);
    EXPECT_EQ(o.err.find("JOINTCALC_APP"), std::string::npos) << app << ": " << o.err;
  }
}

}  // namespace
