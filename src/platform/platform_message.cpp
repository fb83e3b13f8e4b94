// Message boxes. Every box writes its lines to the log. Headless every call
// returns at once and a question takes a queued answer or its preset; in the
// window a box is a modal sheet drawn by the stand-in (title, lines, "OK" or
// "Ja" and "Nein"), and Show_Message draws over the screen until Quit_Message.

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_draw_internal.h"
#include "platform/platform_input_queue.h"
#include "platform/platform_internal.h"
#include "platform/platform_sheets_internal.h"
#include "platform/platform_test.h"
#include "platform/platform_window.h"

namespace {

struct PendingBox {
  std::string title;
  std::vector<std::string> lines;
  int symbol = -1;
};

// Everything the message family carries from call to call;
// Platform_Reset_Messages makes it fresh.
struct PlatformMessageState {
  PendingBox box;
  std::deque<int> answers;
  // The box shown by Show_Message: its rectangle and the pixels beneath.
  bool shown = false;
  int shown_x0 = 0, shown_y0 = 0, shown_x1 = 0, shown_y1 = 0;
  std::vector<unsigned char> shown_beneath;
};
PlatformMessageState g_message;

enum class BoxKind { Note, Question, Shown };
constexpr int kCodeYes = 1;  // also "OK"
constexpr int kCodeNo = 2;
constexpr int kPadding = 20;
constexpr int kLineGap = 2;
constexpr int kButtonGap = 16;

struct BoxButton {
  std::string label;
  int x, y, code;
  bool is_default;
};

struct BoxLayout {
  int x0, y0, x1, y1;
  int text_x, first_baseline, line_step;
  std::vector<BoxButton> buttons;
  std::string title;
};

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

void Log_Box(const char* tag, const PendingBox& box) {
  if (!box.title.empty()) Log_Text(tag, box.title);
  for (const std::string& line : box.lines) Log_Text(tag, line);
}

// The lines of the box as shown: "\n" inside a line breaks it too.
std::vector<std::string> Shown_Lines(const PendingBox& box) {
  std::vector<std::string> out;
  for (const std::string& line : box.lines) {
    size_t start = 0;
    while (true) {
      size_t nl = line.find('\n', start);
      out.push_back(line.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
      if (nl == std::string::npos) break;
      start = nl + 1;
    }
  }
  return out;
}

int Width_Of(const std::string& text) {
  int x0, y0, x1, y1;
  pxQTxX(text.c_str(), -1, &x0, &y0, &x1, &y1);
  return x1 - x0;
}

// The box centred on the screen: frame and title bar, the lines, a row of
// buttons at the bottom.
BoxLayout Layout(const PendingBox& box, BoxKind kind, int preset) {
  OwnDrawing own;  // measured in font 4096
  const SheetLooks& looks = Sheet_Looks();
  BoxLayout l;
  l.title = !box.title.empty() ? box.title : kind == BoxKind::Question ? "Frage" : "Hinweis";
  std::vector<std::string> lines = Shown_Lines(box);
  int text_w = Width_Of(l.title) + 12;
  for (const std::string& line : lines) text_w = std::max(text_w, Width_Of(line));
  if (kind == BoxKind::Note) l.buttons.push_back({"OK", 0, 0, kCodeYes, true});
  if (kind == BoxKind::Question) {
    l.buttons.push_back({"Ja", 0, 0, kCodeYes, preset != 0});
    l.buttons.push_back({"Nein", 0, 0, kCodeNo, preset == 0});
  }
  int row_w = 0;
  for (const BoxButton& b : l.buttons) row_w += Sheet_Label_Button_Width(b.label.c_str()) + (row_w ? kButtonGap : 0);
  int w = std::max({text_w + 2 * kPadding, row_w + 2 * kPadding, 220});
  l.line_step = RFONT_HEIGHT + kLineGap;
  int top = looks.frame_width + looks.title_height + 14;
  int text_h = int(lines.size()) * l.line_step;
  int buttons_h = l.buttons.empty() ? 0 : looks.button_h + 14;
  int h = top + text_h + 14 + buttons_h + looks.frame_width;
  w = std::min(w, NPIXEL_X);
  h = std::min(h, NPIXEL_Y);
  l.x0 = std::max(0, (NPIXEL_X - w) / 2);
  l.y0 = std::max(0, (NPIXEL_Y - h) / 2);
  l.x1 = l.x0 + w - 1;
  l.y1 = l.y0 + h - 1;
  l.text_x = l.x0 + kPadding;
  FontMetrics fm = Font_Metrics(RFONT_NORMAL);
  l.first_baseline = l.y0 + top + fm.ascent;
  int bx = l.x0 + (w - row_w) / 2;
  for (BoxButton& b : l.buttons) {
    b.x = bx;
    b.y = l.y1 - looks.frame_width - 13 - looks.button_h;
    bx += Sheet_Label_Button_Width(b.label.c_str()) + kButtonGap;
  }
  return l;
}

void Draw_Lines(const BoxLayout& l, const PendingBox& box) {
  OwnDrawing own;
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  int y = l.first_baseline;
  for (const std::string& line : Shown_Lines(box)) {
    pxText(l.text_x, y, line.c_str());
    y += l.line_step;
  }
}

// A modal box in the window: its answer (the code of the button).
int Run_Box(const PendingBox& box, BoxKind kind, int preset) {
  BoxLayout l = Layout(box, kind, preset);
  Define_Prop_Sheet(l.x0, l.y0, l.x1, l.y1, 1, 1, l.title.c_str(), 10, PS_KIND_MODAL);
  Sheet* s = Sheet_Current();
  s->box = true;
  s->escape_code = kind == BoxKind::Question ? kCodeNo : kCodeYes;
  s->close_code = kind == BoxKind::Question && !preset ? kCodeNo : kCodeYes;
  for (const BoxButton& b : l.buttons) Sheet_Add_Label_Button(b.x, b.y, b.label.c_str(), b.code, b.is_default);
  Activate_Prop_Sheet();
  Draw_Lines(l, box);
  Sheet_Screenshot(l.title);
  int code;
  do {
    code = Sheet_Edit(true);
  } while (code != kCodeYes && code != kCodeNo);
  Undefine_Prop_Sheet();
  return code;
}

void Show_Box(const PendingBox& box, const char* tag) {
  Log_Box(tag, box);
  if (Platform_Windowed()) Run_Box(box, BoxKind::Note, 1);
}

}  // namespace

void Platform_Reset_Messages() { g_message = PlatformMessageState(); }

void Platform_Queue_Answer(int yes) { g_message.answers.push_back(yes ? 1 : 0); }

int Platform_Pending_Box_Button(int question, int index, int* x0, int* y0, int* x1, int* y1) {
  BoxLayout l = Layout(g_message.box, question ? BoxKind::Question : BoxKind::Note, 1);
  if (index < 0 || index >= int(l.buttons.size())) return 0;
  const BoxButton& b = l.buttons[size_t(index)];
  if (x0) *x0 = b.x;
  if (y0) *y0 = b.y;
  if (x1) *x1 = b.x + Sheet_Label_Button_Width(b.label.c_str()) - 1;
  if (y1) *y1 = b.y + Sheet_Looks().button_h - 1;
  return 1;
}

void Platform_Show_Note(const std::string& title, const std::vector<std::string>& lines) {
  PendingBox box;
  box.title = title;
  box.lines = lines;
  Show_Box(box, "MSG");
}

void Platform_Print_Message_Text(const char* text) {
  PendingBox box;
  box.lines.emplace_back(text ? text : "");
  Show_Box(box, "MSG");
}

void Init_Message(void) { g_message.box = PendingBox(); }

void Set_Message_Title(const char* title) { g_message.box.title = title ? title : ""; }

void Fill_Message(const char* line) { g_message.box.lines.emplace_back(line ? line : ""); }

void Set_Message_Symbol(int symbol, int, int, int) { g_message.box.symbol = symbol; }

void Draw_Message(void) { Show_Box(g_message.box, "MSG"); }

int Answer_is_Yes(int preset) {
  Log_Box("ASK", g_message.box);
  int answer = preset ? 1 : 0;
  bool given = !g_message.answers.empty();
  if (given) {
    answer = g_message.answers.front();
    g_message.answers.pop_front();
  } else if (Platform_Windowed()) {
    answer = Run_Box(g_message.box, BoxKind::Question, preset) == kCodeYes ? 1 : 0;
    given = true;
  }
  Platform_Log(std::string("ASK -> ") + (answer ? "ja" : "nein") + (given ? "" : " (Vorgabe)"));
  return answer;
}

void Show_Message(void) {
  Log_Box("MSG", g_message.box);
  Platform_Log("MSG (shown)");
  if (!Platform_Windowed()) return;
  if (g_message.shown) Quit_Message();
  BoxLayout l = Layout(g_message.box, BoxKind::Shown, 1);
  OwnDrawing own;
  g_message.shown_x0 = l.x0;
  g_message.shown_y0 = l.y0;
  g_message.shown_x1 = l.x1;
  g_message.shown_y1 = l.y1;
  g_message.shown_beneath.assign(size_t(pxQSvR(l.x0, l.y0, l.x1, l.y1)), 0);
  pxSvRc(l.x0, l.y0, l.x1, l.y1, g_message.shown_beneath.data());
  g_message.shown = true;
  Sheet s;
  s.x0 = l.x0;
  s.y0 = l.y0;
  s.x1 = l.x1;
  s.y1 = l.y1;
  s.framed = true;
  s.title_style = 1;
  s.title = l.title;
  Sheet_Draw(s);
  Draw_Lines(l, g_message.box);
  pxFlsh();
}

void Quit_Message(void) {
  Platform_Log("MSG (closed)");
  if (!g_message.shown) return;
  OwnDrawing own;
  pxStRc(g_message.shown_x0, g_message.shown_y0, g_message.shown_x1, g_message.shown_y1, g_message.shown_beneath.data());
  g_message.shown = false;
  pxFlsh();
}
