// Every help topic the programs can open stands in the help file of each
// application that opens it. The topics are found in the sources: every call
// of a routine that opens a topic (Helpview, a help button, the dialogs that
// make one) with its topic argument; an argument that is no literal must be
// one of the known hand-overs below, so that a new way of opening a topic
// cannot slip past. The register topics come from the main sheet's table
// for each application's registers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "platform/platform_help.h"
#include "shell/mainsheet.h"
#include "ui/sheet_frame.h"

namespace {

// A routine that opens a topic and the place of its topic argument (0 first).
struct Opener {
  const char* name;
  size_t topic_argument;
};
constexpr Opener kOpeners[] = {
    {"Helpview", 0}, {"Add_Help_to_PS", 2}, {"Sheet_Query_Dialog", 3}, {"Form_Run_Simple_Register_Dialog", 6}};

// Arguments that hand a topic on from elsewhere (their sources are the
// calls found here, or the table of the registers), and the declarations.
const std::set<std::string> kHandOvers = {
    "element.text.c_str()",
    "topic.c_str()",  // the help button's own topic
    "d.help_topic",
    "L.d->help_topic",                      // the form kit's dialog record
    "d.help",                               // the small dialogs' record
    "Main_Help_Topic(g_current_register)",  // the register shown
    "const char* topic",
    "const char* help_topic",  // declarations and definitions
    "nullptr",                 // no help button
};

// The arguments of the call whose "(" is at `open`, at the top level.
std::vector<std::string> Arguments(const std::string& text, size_t open) {
  std::vector<std::string> args;
  std::string current;
  int depth = 0;
  for (size_t i = open + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      const size_t start = i;
      for (++i; i < text.size() && text[i] != c; ++i)
        if (text[i] == '\\') ++i;
      current += text.substr(start, i - start + 1);
      continue;
    }
    if (c == '(' || c == '{' || c == '[') ++depth;
    if ((c == ')' || c == '}' || c == ']') && depth-- == 0) break;
    if (c == ',' && depth == 0) {
      args.push_back(current);
      current.clear();
      continue;
    }
    current += c;
  }
  args.push_back(current);
  for (std::string& a : args) {
    const size_t b = a.find_first_not_of(" \n\t"), e = a.find_last_not_of(" \n\t");
    a = b == std::string::npos ? std::string() : a.substr(b, e - b + 1);
    size_t ws;
    while ((ws = a.find("\n")) != std::string::npos) a.replace(ws, 1, " ");
    while ((ws = a.find("  ")) != std::string::npos) a.erase(ws, 1);
  }
  return args;
}

struct Found {
  std::set<std::string> topics;      // code page 850, as the program passes them
  std::vector<std::string> unknown;  // places whose topic the test cannot read
};

// The topics that the sources of a folder open.
void Scan(const std::filesystem::path& folder, Found* found) {
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string ext = e.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    for (const Opener& o : kOpeners) {
      const std::string name = o.name;
      for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const bool word_start =
            at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
        size_t open = at + name.size();
        while (open < text.size() && text[open] == ' ') ++open;
        if (!word_start || open >= text.size() || text[open] != '(') continue;
        // A line comment mentioning the routine is no call.
        const size_t line_start = text.rfind('\n', at) + 1;
        if (text.substr(line_start, at - line_start).find("//") != std::string::npos) continue;
        const std::vector<std::string> args = Arguments(text, open);
        const std::string where =
            e.path().filename().string() + ": " + name + "(" + (args.empty() ? "" : args[0]) + ", ...)";
        if (args.size() <= o.topic_argument) {
          if (!(args.size() == 1 && (args[0] == "void" || args[0].empty()))) found->unknown.push_back(where);
          continue;
        }
        const std::string& a = args[o.topic_argument];
        if (a.size() >= 2 && a.front() == '"' && a.back() == '"') {
          // Names are ASCII: the same bytes in the UTF-8 source and in the program.
          const std::string topic = a.substr(1, a.size() - 2);
          bool ascii = true;
          for (unsigned char c : topic) ascii = ascii && c >= 0x20 && c < 0x7F && c != '\\';
          if (ascii)
            found->topics.insert(topic);
          else
            found->unknown.push_back(where + " with " + a);
          continue;
        }
        if (!kHandOvers.count(a)) found->unknown.push_back(where + " with " + a);
      }
    }
  }
}

HelpBook Book(const std::string& file) {
  HelpBook book;
  std::string error;
  EXPECT_TRUE(Help_Read_File(std::string(JC_BINARY_DIR) + "/data/" + file, &book, &error)) << error;
  return book;
}

TEST(HelpTopics, EveryTopicTheProgramsOpenIsInTheirHelpFiles) {
  Found jointcalc, grview;
  // grview's own sources open no dialog of the sheets below it that has help.
  for (const auto& folder : std::filesystem::directory_iterator(std::filesystem::path(JC_SOURCE_DIR) / "src"))
    Scan(folder.path(), folder.path().filename() == "viewer" ? &grview : &jointcalc);
  EXPECT_EQ(jointcalc.unknown, std::vector<std::string>{});
  EXPECT_EQ(grview.unknown, std::vector<std::string>{});
  // The dialogs found are the ones we know of; a new one is checked below too.
  for (const char* t : {"ec3ht_ausdruck", "NAD_SELECTION_SHEET", "USER_COMMENT", ""})
    EXPECT_TRUE(jointcalc.topics.count(t)) << t;
  for (const int app : {153, 154, 161, 165}) {
    SCOPED_TRACE(app);
    const HelpBook book = Book(Main_Help_File(app));
    std::set<std::string> wanted = jointcalc.topics;
    SheetRegister regs[SHEET_REGISTER_COUNT];
    const int n = Sheet_Registers(app, regs);
    for (int i = 0; i < n; ++i) {
      wanted.insert(Main_Help_Topic(regs[i].number));
      wanted.insert(regs[i].help_topic);
    }
    // A register the application does not have opens the settings' topic.
    wanted.insert(Main_Help_Topic(0));
    for (const std::string& t : wanted)
      EXPECT_NE(Help_Find(book, t), nullptr) << Main_Help_File(app) << " lacks \"" << t << "\"";
  }
  const HelpBook viewer = Book("BlaBla.HLP");
  grview.topics.insert("");  // its overview
  for (const std::string& t : grview.topics)
    EXPECT_NE(Help_Find(viewer, t), nullptr) << "BlaBla.HLP lacks \"" << t << "\"";
}

// The scan on sources of its own: a literal topic is found, a topic handed
// over in a way the test does not know is named, a comment and a longer
// name are no calls.
TEST(HelpTopics, TheScanFindsLiteralsAndNamesWhatItCannotRead) {
  TestFolder folder("help_scan");
  std::ofstream(folder / "a.cpp") << "void f(const char* name) {\n"
                                     "  Add_Help_to_PS(x0 + 1, f(2, 3), \"NEU_DIALOG\");\n"
                                     "  Sheet_Query_Dialog(1, 300, 80, nullptr, &u, Body);\n"
                                     "  // Helpview(\"KOMMENTAR\")\n"
                                     "  My_Helpview(\"ANDERES\");\n"
                                     "  Helpview(name);\n"
                                     "}\n";
  Found found;
  Scan(folder.path, &found);
  EXPECT_EQ(found.topics, std::set<std::string>{"NEU_DIALOG"});
  EXPECT_EQ(found.unknown, std::vector<std::string>{"a.cpp: Helpview(name, ...) with name"});
}

}  // namespace
