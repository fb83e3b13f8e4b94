// Message boxes. Headless a box is written to the log line by line and every
// call returns at once; a question takes a queued answer or its preset.

#include <deque>
#include <string>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_internal.h"
#include "platform/platform_test.h"

namespace {

struct PendingBox {
  std::string title;
  std::vector<std::string> lines;
  int symbol = -1;
};

PendingBox g_box;
std::deque<int> g_answers;

// Each text line of a message becomes one log line with the tag in front.
void Log_Text(const char* tag, const std::string& text) {
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    Platform_Log(std::string(tag) + " " + text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
}

void Log_Box(const char* tag) {
  if (!g_box.title.empty()) Log_Text(tag, g_box.title);
  for (const std::string& line : g_box.lines) Log_Text(tag, line);
}

}  // namespace

void Platform_Reset_Messages() {
  g_box = PendingBox();
  g_answers.clear();
}

void Platform_Queue_Answer(int yes) { g_answers.push_back(yes ? 1 : 0); }

void Platform_Print_Message_Text(const char* text) { Log_Text("MSG", text ? text : ""); }

void Init_Message(void) { g_box = PendingBox(); }

void Set_Message_Title(const char* title) { g_box.title = title ? title : ""; }

void Fill_Message(const char* line) { g_box.lines.emplace_back(line ? line : ""); }

void Set_Message_Symbol(int symbol, int, int, int) { g_box.symbol = symbol; }

void Draw_Message(void) { Log_Box("MSG"); }

int Answer_is_Yes(int preset) {
  Log_Box("ASK");
  int answer = preset ? 1 : 0;
  bool queued = !g_answers.empty();
  if (queued) {
    answer = g_answers.front();
    g_answers.pop_front();
  }
  Platform_Log(std::string("ASK -> ") + (answer ? "ja" : "nein") + (queued ? "" : " (Vorgabe)"));
  return answer;
}

void Show_Message(void) {
  Log_Box("MSG");
  Platform_Log("MSG (shown)");
}

void Quit_Message(void) { Platform_Log("MSG (closed)"); }
