// The command lines of jointcalc and grview: the usage on request, a wrong
// call and an application number the program does not know (jointcalc refuses
// the start with 4, grview ends with 2).

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "core/codepage.h"

extern char** environ;

namespace {

std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct Outcome {
  int status;  // exit code, -1 when it did not start or end normally
  std::string out, err;
};

// Runs a built program with the arguments, its two output streams caught in
// files of the folder; `app` is the JOINTCALC_APP it gets (none when null).
Outcome Run_Program(const TestFolder& folder, const std::string& program, const std::vector<std::string>& args,
            const char* app = nullptr) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("JOINTCALC_APP=", 0) != 0) env.push_back(*e);
  if (app) env.push_back(std::string("JOINTCALC_APP=") + app);
  std::vector<char*> envp, argv;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = std::string(JC_BINARY_DIR) + "/" + program;
  std::vector<std::string> words = {path};
  words.insert(words.end(), args.begin(), args.end());
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const std::string out = folder / "out", err = folder / "err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid;
  Outcome o{-1, "", ""};
  if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) o.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  o.out = Read_File(out);
  o.err = Read_File(err);
  return o;
}

const std::string kJointcalcUsage = " Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]\n";
const std::string kGrviewUsage = " Datei [Titel]\n";

TEST(CommandLine, HelpPrintsTheUsageToStandardOutput) {
  TestFolder folder("usage");
  for (const char* program : {"jointcalc", "grview"}) {
    const std::string usage =
        "usage: " + std::string(JC_BINARY_DIR) + "/" + program +
        (std::string(program) == "jointcalc" ? kJointcalcUsage : kGrviewUsage);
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
