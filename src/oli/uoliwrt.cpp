// Recurring elements of the printout: headings, positions, margins, formula
// and check lines, tab lines; then the collections: result tables, footnotes,
// text lists, the symbol and literature lists, pictures, cell drawings and the
// factor table.

#include "oli/uoliwrt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/codepage.h"
#include "core/numeric.h"
#include "core/textutil.h"
#include "core/ulmo.h"
#include "oli/olilines.h"
#include "oli/olipara.h"
#include "oli/uoliplot.h"
#include "core/msg.h"
#include "platform/kvrogrft.h"

namespace {

constexpr int kLevels = 6;
constexpr int kSlots = 10;
constexpr int kTextSize = 256;  // formatted texts: at most 255 characters

struct HeadingState {
  int counters[kLevels] = {};
  int width_kinds[kLevels] = {1, 1, 1, 1, 1, 1};
  double widths[kLevels] = {0.28, 0.28, 0.28, 0.28, 0.28, 0.28};
  int deepest = 3;
  int numbered_levels = 2;
  int bookmark_levels = 3;
  int open_depth = -1;
  int suppress = 0;
  int inline_number = 0;
  char last_number[64] = "???";
  int write_flag = 1;
};

struct TabLineState {
  int mode = 7;
  int count = 0;
  int column = -1;
  int open = 0;
  int close_pending = 0;
  int skip_first = 0;
  // The stops of the block begun last, so that they survive the end of the
  // block still open when it was begun.
  int pending_count = 0;
  double pending_positions[100] = {};
};

struct WriterModule {
  double page_width = 17.0;
  float left_margin = 0.0f;
  float right_margin = 0.0f;
  int slots[kSlots] = {};
  HeadingState heading;
  int formula_mode = 7;
  int trim_zeros = 0;
  int formula_write = 1;
  int title_write = 1;
  TabLineState tabs;
};

WriterModule s_mod;

__attribute__((format(printf, 1, 0))) std::string Format_Cut(const char* format, va_list ap) {
  char buffer[kTextSize];
  Format_Va_Into(buffer, sizeof buffer, format, ap);
  return std::string(buffer);
}

bool Text_Form() { return Oli_Get_Layout_Version() > 334; }

void Apply_Margins(OliDoc* stream) { OLI_setMarginsCM(stream, OLI_MARGINS_CM, s_mod.left_margin, s_mod.right_margin); }

double Width_For_Kind(int kind) { return kind == 1 ? 0.28 : 0.48; }

double Tab_Position() {
  const HeadingState& h = s_mod.heading;
  if (h.inline_number) return 0.0;
  double sum = 0.0;
  int deepest = h.deepest < 1 ? 1 : h.deepest > kLevels ? kLevels : h.deepest;
  for (int i = 0; i < deepest; ++i) sum += h.widths[i];
  switch (deepest) {
    case 3: return sum + 0.3;
    case 4: return sum + 0.2;
    default: return sum + 0.35;
  }
}

enum HeadingKind { kAuto, kCallerKind, kPlain };

// The common path of the heading writers (levels 1 to 6).
int Write_Numbered_Heading(OliDoc* stream, int n, HeadingKind how, int caller_kind, int write_flag,
                           const std::string& title) {
  HeadingState& h = s_mod.heading;
  if (n > kLevels) n = kLevels;

  // Contents bookmark.
  int kind = 0;
  if (how == kAuto) {
    int top = h.bookmark_levels < h.numbered_levels - 1 ? h.bookmark_levels : h.numbered_levels - 1;
    if (n >= 1 && n <= top) {
      kind = 16;
      int closes = 0;
      if (n == h.open_depth) {
        closes = 1;
      } else if (h.open_depth > n) {
        closes = h.open_depth - n + 1;
      }
      for (int i = 0; i < closes; ++i) OLI_setBookmark(stream, OLI_BOOKMARK_CLOSE_LEVEL, nullptr);
      h.open_depth = n;
    }
  } else if (how == kCallerKind) {
    kind = caller_kind;
  }

  // Numbering.
  if (n > h.deepest) h.deepest = n;
  ++h.counters[n - 1];
  for (int i = n; i < kLevels; ++i) h.counters[i] = 0;
  const bool level_one = n == 1;
  const int mode = level_one ? 5 : 4;
  const bool emphasis = !level_one;

  std::string number;
  for (int i = 0; i < n; ++i) number += std::to_string(h.counters[i]) + ".";
  const double tab_position = Tab_Position();
  std::string heading_text;
  std::string bookmark_text;
  if (h.suppress) {
    heading_text = title;
    bookmark_text = title;
  } else {
    std::snprintf(h.last_number, sizeof h.last_number, "%s", number.c_str());
    heading_text = "╬@" + number + (h.inline_number ? " " : "╬t") + title;
    bookmark_text = "╬@" + number + " " + title;
  }

  if (!Text_Form()) {
    // The older graphic form: one graphic block with text records.
    double row_a = level_one ? 0.2 : 0.1;
    double row_b = level_one ? 0.21 : 0.11;
    double box_height = level_one ? 0.8 : 0.7;
    int size = level_one ? 5 : 4;
    bool bold = n == 2 || n == 3;
    if (stream) {
      s_mod.left_margin = 0.0f;
      Apply_Margins(stream);
      OLI_reserveSpaceCM(stream, 3.0);
      Oli_Stream_Printf(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
      Oli_Stream_Printf(stream, "%d\n", -1);
      Oli_Stream_Printf(stream, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, box_height);
      Oli_Stream_Printf(stream, " 7 %d\n", size);
      auto record = [&](double x, const std::string& text) {
        if (bold) {
          Oli_Stream_Printf(stream, " 2 %lf %lf «%s»\n", x, row_a, text.c_str());
          Oli_Stream_Printf(stream, " 2 %lf %lf «%s»\n", x + 0.01, row_a, text.c_str());
          Oli_Stream_Printf(stream, " 2 %lf %lf «%s»\n", x, row_b, text.c_str());
          Oli_Stream_Printf(stream, " 2 %lf %lf «%s»\n", x + 0.01, row_b, text.c_str());
        } else {
          Oli_Stream_Printf(stream, " 2 %lf %lf «%s»\n", x, row_a, text.c_str());
        }
      };
      if (h.suppress) {
        record(0.0, title);
      } else if (h.inline_number) {
        record(0.0, number + " " + title);
      } else {
        for (int i = 0; i < n; ++i) record(i * h.widths[i], std::to_string(h.counters[i]) + ".");
        record(tab_position, title);
      }
      Oli_Stream_Printf(stream, " -1\n");
    }
    if (how != kPlain && h.numbered_levels >= n) OLI_setBookmark(stream, kind, bookmark_text.c_str());
    OLI_setBookmark(stream, OLI_BOOKMARK_AFTER_GRAPHIC, "");
    OLI_setYPositionCM(stream, OLI_YPOS_MOVE, -0.6);
    s_mod.left_margin = static_cast<float>(h.inline_number ? 0.0 : tab_position);
    Apply_Margins(stream);
    return 0;
  }

  if (write_flag && !h.inline_number) {
    s_mod.left_margin = 0.0f;
    Apply_Margins(stream);
  }
  if (write_flag) {
    OLI_setYPositionCM(stream, OLI_YPOS_MOVE, 0.254);
    OLI_reserveSpaceCM(stream, 3.0);
  }
  if (how != kPlain && h.numbered_levels >= n) OLI_setBookmark(stream, kind, bookmark_text.c_str());
  if (!write_flag) return 0;

  Oli_Para_Set_Mode(mode);
  if (!h.suppress && !h.inline_number) Oli_Para_Set_Tabs(17, nullptr, &tab_position, 1);
  int r = Oli_Write_Text(stream, emphasis ? "╬H%s╬r\n" : "%s\n", heading_text.c_str());
  if (level_one) {
    Oli_Para_Add_Space_Before(0.1);
    Oli_End_Text_Block(stream);
    OLI_setYPositionCM(stream, OLI_YPOS_MOVE, 0.1);
  } else {
    Oli_End_Text_Block(stream);
  }
  if (!h.inline_number) {
    s_mod.left_margin = static_cast<float>(tab_position);
    Apply_Margins(stream);
  }
  return r;
}

int Write_Level_Zero(OliDoc* stream, const std::string& title) {
  if (!stream) return -1;
  OLI_setYPositionCM(stream, OLI_YPOS_MOVE, 0.114);
  const int previous = Oli_Para_Get_Mode();
  Oli_Para_Set_Mode(4);
  int r = Oli_Write_Text(stream, "╬H%s╬r\n", title.c_str());
  Oli_End_Text_Block(stream);
  if (previous != 4) Oli_Para_Set_Mode(previous);
  return r;
}

int Heading(OliDoc* stream, int level, HeadingKind how, int caller_kind, int write_flag, const std::string& title) {
  if (level < 0) return -1;
  if (level == 0) return Write_Level_Zero(stream, title);
  return Write_Numbered_Heading(stream, level, how, caller_kind, write_flag, title);
}

}  // namespace

// ---------------------------------------------------------------------------
// Headings.

int Oli_Write_Heading(OliDoc* stream, int level, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string title = Format_Cut(format, ap);
  va_end(ap);
  int r = Heading(stream, level, kAuto, 0, s_mod.heading.write_flag, title);
  if (level == 1 && Text_Form() && s_mod.heading.write_flag) OLI_setYPositionCM(stream, OLI_YPOS_MOVE, -0.19);
  return r;
}

int Oli_Write_Heading_Bookmark(OliDoc* stream, int level, int bookmark_kind, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string title = Format_Cut(format, ap);
  va_end(ap);
  return Heading(stream, level, kCallerKind, bookmark_kind, s_mod.heading.write_flag, title);
}

int Oli_Write_Heading_Plain(OliDoc* stream, int level, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string title = Format_Cut(format, ap);
  va_end(ap);
  return Heading(stream, level, kPlain, 0, s_mod.heading.write_flag, title);
}

int Oli_Count_Heading(OliDoc* stream, int level, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string title = Format_Cut(format, ap);
  va_end(ap);
  if (level < 1) return 0;
  return Heading(stream, level, kAuto, 0, 0, title);
}

void Oli_Close_Bookmarks(OliDoc* stream) {
  for (int i = 0; i < s_mod.heading.open_depth; ++i) OLI_setBookmark(stream, OLI_BOOKMARK_CLOSE_LEVEL, nullptr);
  // Closed now: a later heading must not close them a second time.
  s_mod.heading.open_depth = -1;
}

void Oli_Init_Heading_Numbering(int depth, int width_kind, int mode) {
  HeadingState& h = s_mod.heading;
  for (int i = 0; i < kLevels; ++i) {
    h.counters[i] = 0;
    h.width_kinds[i] = width_kind;
    h.widths[i] = Width_For_Kind(width_kind);
  }
  h.deepest = depth < kLevels ? depth : kLevels;
  h.inline_number = mode & 1;
  h.suppress = (mode >> 1) & 1;
  h.open_depth = -1;
}

void Oli_Set_Numbered_Levels(int levels) { s_mod.heading.numbered_levels = levels; }

void Oli_Set_Bookmark_Levels(int levels) { s_mod.heading.bookmark_levels = levels; }

namespace {
int Clamp_Level(int level) { return level < 1 ? 1 : level > kLevels ? kLevels : level; }
}  // namespace

int Oli_Get_Heading_Counter(int level) { return s_mod.heading.counters[Clamp_Level(level) - 1]; }

void Oli_Set_Heading_Counter(int level, int value) { s_mod.heading.counters[Clamp_Level(level) - 1] = value; }

int Oli_Increment_Heading_Counter(int level) { return ++s_mod.heading.counters[Clamp_Level(level) - 1]; }

void Oli_Set_Number_Width_Kinds(const int* kinds) {
  if (!kinds) return;
  HeadingState& h = s_mod.heading;
  for (int i = 0; i < h.deepest && i < kLevels; ++i) {
    h.width_kinds[i] = kinds[i];
    h.widths[i] = Width_For_Kind(kinds[i]);
  }
}

void Oli_Suppress_Numbering_On(void) { s_mod.heading.suppress = 1; }

void Oli_Suppress_Numbering_Off(void) { s_mod.heading.suppress = 0; }

const char* Oli_Last_Heading_Number(void) { return s_mod.heading.suppress ? nullptr : s_mod.heading.last_number; }

void Oli_Set_Heading_Write_Flag(int flag) { s_mod.heading.write_flag = flag; }

// ---------------------------------------------------------------------------
// Positions and margins.

void Oli_Move_Lines(OliDoc* stream, double lines) {
  if (stream) OLI_setYPositionCM(stream, OLI_YPOS_MOVE, lines * 0.38);
}

void Oli_Move_Cm(OliDoc* stream, double cm) {
  if (stream) OLI_setYPositionCM(stream, OLI_YPOS_MOVE, cm);
}

void Oli_Set_Y_Position_4(OliDoc* stream) {
  if (stream) OLI_setYPositionCM(stream, OLI_YPOS_BELOW_LOWEST, 0.0);
}

void Oli_Reserve_Lines(OliDoc* stream, double lines) {
  if (stream) OLI_reserveSpaceCM(stream, lines * 0.38);
}

void Oli_Reserve_Small_Lines(OliDoc* stream, double lines) {
  if (stream) OLI_reserveSpaceCM(stream, lines * 0.286);
}

namespace {
// Slots 1 and 4 belong to the side-by-side bands that store them directly.
bool Slot_Reserved(int slot) { return slot == 1 || slot == 4; }
}  // namespace

int Oli_Store_Y_Slot(OliDoc* stream) {
  if (!stream) return -1;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (Slot_Reserved(slot) || s_mod.slots[slot]) continue;
    s_mod.slots[slot] = 1;
    OLI_storeYPosition(stream, slot);
    return slot;
  }
  std::printf("Fehler in 'uoliwrt': Kein Positionierungsindex mehr frei!\n");
  std::fflush(nullptr);
  return -1;
}

void Oli_Restore_Y_Slot(OliDoc* stream, int slot) {
  if (!stream || slot < 0 || slot >= kSlots) return;
  if (s_mod.slots[slot]) OLI_restoreYPosition(stream, slot);
  s_mod.slots[slot] = 0;
}

void Oli_Restore_Y_Slot_Keep(OliDoc* stream, int slot) {
  if (!stream || slot < 0 || slot >= kSlots) return;
  if (s_mod.slots[slot]) OLI_restoreYPosition(stream, slot);
}

void Oli_Free_Y_Slot(int slot) {
  if (slot >= 0 && slot < kSlots) s_mod.slots[slot] = 0;
}

void Oli_Free_All_Y_Slots(void) {
  for (int& s : s_mod.slots) s = 0;
}

void Oli_Set_Left_Margin(OliDoc* stream, double cm) {
  s_mod.left_margin = static_cast<float>(cm);
  Apply_Margins(stream);
}

void Oli_Set_Right_Margin(OliDoc* stream, double cm) {
  s_mod.right_margin = static_cast<float>(cm);
  Apply_Margins(stream);
}

double Oli_Get_Left_Margin(void) { return s_mod.left_margin; }

double Oli_Get_Right_Margin(void) { return s_mod.right_margin; }

void Oli_Set_Page_Width(double cm) { s_mod.page_width = cm; }

double Oli_Get_Page_Width(void) { return s_mod.page_width; }

int Oli_Chars_Per_Line(int font_index) {
  static const int kChars[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
  int c = font_index >= 0 && font_index <= 10 ? kChars[font_index] : 96;
  if (s_mod.page_width <= 0.0) return 0;
  double v = c * (s_mod.page_width - s_mod.left_margin) / s_mod.page_width;
  return static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

int Oli_Chars_Per_Line_Current(void) { return Oli_Chars_Per_Line(s_mod.formula_mode); }

// ---------------------------------------------------------------------------
// Formatted lines.

namespace {

// 12.50 -> 12.5, 12.00 -> 12: trailing zeros of every decimal number.
std::string Trim_Zeros(const std::string& t) {
  std::string out;
  const size_t n = t.size();
  size_t i = 0;
  while (i < n) {
    char c = t[i];
    if (c == '.' && i > 0 && i + 1 < n && std::isdigit(static_cast<unsigned char>(t[i - 1]))) {
      size_t j = i + 1;
      while (j < n && std::isdigit(static_cast<unsigned char>(t[j]))) ++j;
      size_t last = j;
      while (last > i + 1 && t[last - 1] == '0') --last;
      if (last > i + 1) out.append(t, i, last - i);
      i = j;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

std::string Prepare_Formula(const std::string& formatted) {
  std::string t = s_mod.trim_zeros ? Trim_Zeros(formatted) : formatted;
  char buffer[4 * kTextSize];
  std::snprintf(buffer, sizeof buffer, "%s", t.c_str());
  Oli_Replace_Keep_Markup(buffer, "²", "╬/2╬r", sizeof buffer);
  Oli_Replace_Keep_Markup(buffer, "·", "╬/3╬r", sizeof buffer);
  return buffer;
}

int Formula_Text(OliDoc* stream, const std::string& text) {
  if (!s_mod.formula_write) return 0;
  if (!stream) return -1;
  if (Text_Form()) {
    Oli_Para_Set_Mode(s_mod.formula_mode);
    int r = Oli_Write_Text(stream, "%s%s", text.c_str(), !text.empty() && text.back() == '\n' ? "" : "\n");
    Oli_End_Text_Block(stream);
    return r;
  }
  const bool subtitle = text.find("╬_") != std::string::npos;
  Oli_Stream_Printf(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
  Oli_Stream_Printf(stream, " %s%s", text.c_str(), !text.empty() && text.back() == '\n' ? "" : "\n");
  if (subtitle) Oli_Stream_Printf(stream, " \n");
  int r = Oli_Stream_Printf(stream, "#END_OF_TEXT\n");
  if (subtitle) OLI_setYPositionCM(stream, OLI_YPOS_MOVE, -0.38);
  OLI_setYPositionCM(stream, OLI_YPOS_MOVE, -0.6011333);
  return r;
}

int Title_Text(OliDoc* stream, const std::string& text, int mode, bool forced) {
  if (!forced && !s_mod.title_write) return static_cast<int>(text.size());
  if (!stream) return -1;
  const char* end = !text.empty() && text.back() == '\n' ? "" : "\n";
  if (Text_Form()) {
    Oli_Para_Set_Mode(mode);
    int r = Oli_Write_Text(stream, "%s%s", text.c_str(), end);
    Oli_End_Text_Block(stream);
    return r;
  }
  if (mode == 5) {
    Oli_Stream_Printf(stream, "#SHOWTABLE\n 1 0 0\n");
  } else {
    Oli_Stream_Printf(stream, "#SHOWTABLE\n 0 0 1\n");
  }
  Oli_Stream_Printf(stream, " %s%s", text.c_str(), end);
  int r = Oli_Stream_Printf(stream, " 0 0 0 0\n");
  OLI_setYPositionCM(stream, OLI_YPOS_MOVE, mode == 5 ? -0.9 : -0.85);
  return r;
}

bool Relation_Holds(const char* relation, double value, double limit, int decimals) {
  if (!relation) return false;
  double d = Round_To_Decimals(value - limit, decimals);
  if (std::isnan(d)) return false;
  if (!std::strcmp(relation, "<=") || !std::strcmp(relation, "=<")) return d <= 0;
  if (!std::strcmp(relation, ">=") || !std::strcmp(relation, "=>")) return d >= 0;
  if (!std::strcmp(relation, "<")) return d < 0;
  if (!std::strcmp(relation, ">")) return d > 0;
  return false;
}

std::string Comparison_Text(double v, double l, int d) {
  char b[kTextSize];
  std::snprintf(b, sizeof b, "%.*f %c %.*f", d, v, Oli_Relation_Char_Exact(v, l, d), d, l);
  return b;
}

}  // namespace

int Oli_Write_Formula_Line(OliDoc* stream, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string text = Format_Cut(format, ap);
  va_end(ap);
  return Formula_Text(stream, Prepare_Formula(text));
}

int Oli_Write_Tabbed_Text(OliDoc* stream, double position_cm, const char* text) {
  if (!stream) return -1;
  Oli_Para_Set_Mode(s_mod.formula_mode);
  Oli_Para_Set_Tabs(50, nullptr, &position_cm, 1);
  int r = Oli_Write_Text(stream, "%s", text ? text : "");
  Oli_Para_Clear_Tabs();
  Oli_End_Text_Block(stream);
  return r;
}

int Oli_Write_Tabbed_Format(OliDoc* stream, double position_cm, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string text = Format_Cut(format, ap);
  va_end(ap);
  return Oli_Write_Tabbed_Text(stream, position_cm, text.c_str());
}

int Oli_Write_Title_Line(OliDoc* stream, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string text = Format_Cut(format, ap);
  va_end(ap);
  return Title_Text(stream, text, 3, false);
}

int Oli_Write_Title_Line_Forced(OliDoc* stream, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string text = Format_Cut(format, ap);
  va_end(ap);
  return Title_Text(stream, text, 3, true);
}

int Oli_Write_Main_Title_Line(OliDoc* stream, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string text = Format_Cut(format, ap);
  va_end(ap);
  return Title_Text(stream, text, 5, false);
}

void Oli_Set_Title_Write_Flag(int flag) { s_mod.title_write = flag; }

int Oli_Get_Title_Write_Flag(void) { return s_mod.title_write; }

void Oli_Set_Formula_Write_Flag(int flag) { s_mod.formula_write = flag; }

int Oli_Write_Version_Line(OliDoc* stream, const char* product_folder) {
  if (!stream) return -1;
  const char* read = Read_Program_Version(product_folder);
  char text[100];
  if (read) {
    std::snprintf(text, sizeof text, "%s", read);
  } else {
    std::string upper = product_folder ? product_folder : "";
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::snprintf(text, sizeof text, "%s Version: ???", upper.c_str());
  }
  const float saved = s_mod.left_margin;
  s_mod.left_margin = static_cast<float>(saved - static_cast<double>(std::strlen(text)) * 0.13333 + s_mod.page_width + 1.0);
  Apply_Margins(stream);
  int r = Oli_Write_Title_Line_Forced(stream, "%s", text);
  s_mod.left_margin = saved;
  Apply_Margins(stream);
  return r;
}

int Oli_Write_Check_Result_Line(OliDoc* stream, const char* text, int ok) {
  if (!stream) return -1;
  OLI_reserveSpaceCM(stream, 0.76);
  int r = Oli_Write_Formula_Line(stream, "%s", text ? text : "");
  if (!ok) {
    OLI_setYPositionCM(stream, OLI_YPOS_MOVE, -0.38);
    const float saved = s_mod.left_margin;
    s_mod.left_margin = static_cast<float>(s_mod.page_width);
    Apply_Margins(stream);
    Oli_Write_Formula_Line(stream, "╬b!!");
    s_mod.left_margin = saved;
    Apply_Margins(stream);
  }
  return r;
}

int Oli_Write_Check_Line(OliDoc* stream, const char* label, double value, const char* relation, double limit,
                         int decimals, const char* unit, const char* ok_note, const char* fail_note) {
  const bool holds = Relation_Holds(relation, value, limit, decimals);
  if (stream) {
    char line[4 * kTextSize];
    const char* bold = holds ? "" : "╬b";
    std::snprintf(line, sizeof line, "%s %s%s╬r %s %s%s", label ? label : "", bold,
                  Comparison_Text(value, limit, decimals).c_str(), unit ? unit : "", bold,
                  holds ? (ok_note ? ok_note : "") : (fail_note ? fail_note : ""));
    const bool fail_marked = fail_note && !holds;
    Oli_Write_Check_Result_Line(stream, line, fail_marked ? 0 : 1);
  }
  return holds ? 1 : 0;
}

char* Oli_Format_Check(const char* symbol, double value, const char* relation, double limit, int decimals,
                       char* buffer) {
  if (!buffer) return buffer;
  std::string t = Comparison_Text(value, limit, decimals);
  if (!Relation_Holds(relation, value, limit, decimals)) {
    char more[kTextSize];
    std::snprintf(more, sizeof more, "  ê  %s = %.*f", symbol ? symbol : "", decimals, limit);
    t += more;
  }
  std::snprintf(buffer, kTextSize, "%s", t.c_str());
  return buffer;
}

const char* Oli_Format_Comparison(double a, double b, int decimals, double tolerance, int kind, const char* symbol,
                                  const char* unit) {
  static char buffer[512];
  const int d = decimals;
  const char rel = Oli_Relation_Char(a, b, d, tolerance);
  if (unit) {
    std::snprintf(buffer, sizeof buffer, "%.*f %s %c %.*f %s", d, a, unit, rel, d, b, unit);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.*f %c %.*f", d, a, rel, d, b);
  }
  if (symbol) {
    const double diff = Round_To_Decimals(a - b, d);
    bool show = false;
    double governing = 0.0;
    switch (kind) {
      case 2: show = diff > 0; governing = a; break;
      case 3: show = diff < 0; governing = b; break;
      case 4: show = diff > 0; governing = b; break;
      default: show = diff < 0; governing = a; break;
    }
    if (show) {
      size_t used = std::strlen(buffer);
      std::snprintf(buffer + used, sizeof buffer - used, "  ê %s = %.*f %s", symbol, d, governing, unit ? unit : "");
    }
  }
  return buffer;
}

char Oli_Relation_Char(double a, double b, int decimals, double tolerance) {
  if (Round_To_Decimals(std::fabs(a - b), decimals) == 0) return '=';
  if (Round_To_Decimals(a - b, decimals) > 0) return '>';
  if (Round_To_Decimals(std::fabs(a - b) - tolerance, decimals) <= 0) return "¸"[0];  // approximately equal
  return '<';
}

char Oli_Relation_Char_Exact(double a, double b, int decimals) {
  if (Round_To_Decimals(std::fabs(a - b), decimals) == 0) return '=';
  if (Round_To_Decimals(a - b, decimals) > 0) return '>';
  return '<';
}

int Text_Length_Without_Trailing_Blanks(const char* text) {
  if (!text) return 0;
  int n = static_cast<int>(std::strlen(text));
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

void Oli_Set_Formula_Mode(int mode) { s_mod.formula_mode = mode; }

int Oli_Get_Formula_Mode(void) { return s_mod.formula_mode; }

void Oli_Set_Trim_Zeros(int on) { s_mod.trim_zeros = on; }

int Oli_Get_Trim_Zeros(void) { return s_mod.trim_zeros; }

// ---------------------------------------------------------------------------
// Tab lines.

namespace {

void Apply_Tab_Line_Stops(int count, const double* positions) {
  TabLineState& t = s_mod.tabs;
  Oli_Para_Set_Mode(t.mode);
  t.skip_first = 0;
  if (Round_To_Decimals(positions[0], 2) != 0) {
    Oli_Para_Set_Tabs(2, nullptr, positions, count);
  } else {
    Oli_Para_Set_Tabs(2, nullptr, positions + 1, count - 1);
    t.skip_first = 1;
  }
}

void Reset_Tab_Lines() {
  TabLineState& t = s_mod.tabs;
  t.count = 0;
  t.column = -1;
  t.open = 0;
  t.close_pending = 0;
  t.skip_first = 0;
}

}  // namespace

void Oli_Set_Tab_Line_Mode(int mode) { s_mod.tabs.mode = mode; }

int Oli_Get_Tab_Line_Mode(void) { return s_mod.tabs.mode; }

void Oli_Begin_Tab_Lines(int count, const double* positions) {
  TabLineState& t = s_mod.tabs;
  Oli_Para_Set_Mode(t.mode);
  if (count <= 0 || !positions) {
    t.open = 0;
    return;
  }
  if (count > 100) count = 100;
  Apply_Tab_Line_Stops(count, positions);
  t.pending_count = count;
  std::memcpy(t.pending_positions, positions, sizeof(double) * static_cast<size_t>(count));
  t.count = count;
  if (t.open) t.close_pending = 1;
  t.open = 1;
  t.column = 0;
}

void Oli_Begin_Tab_Lines_2(double p1, double p2) {
  const double p[2] = {p1, p2};
  Oli_Begin_Tab_Lines(2, p);
}

void Oli_Begin_Tab_Lines_3(double p1, double p2, double p3) {
  const double p[3] = {p1, p2, p3};
  Oli_Begin_Tab_Lines(3, p);
}

namespace {

int Tab_Cell(OliDoc* stream, const std::string& text) {
  TabLineState& t = s_mod.tabs;
  if (!t.open) return t.column;
  if (t.close_pending) {
    // The block still open ends here; the stops of the block begun last stay.
    Oli_End_Text_Block(stream);
    const int count = t.pending_count;
    t.close_pending = 0;
    Apply_Tab_Line_Stops(count, t.pending_positions);
    t.count = count;
    t.column = 0;
  }
  Oli_Para_Set_Mode(t.mode);
  std::string cell = text;
  const bool last = t.column >= t.count - 1;
  if (last) cell += "\n";
  if (!(t.column == 0 && t.skip_first)) cell = "╬t" + cell;
  Oli_Write_Text(stream, "%s", cell.c_str());
  t.column = last ? 0 : t.column + 1;
  return t.column;
}

}  // namespace

int Oli_Write_Tab_Cell(OliDoc* stream, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string text = Format_Cut(format, ap);
  va_end(ap);
  return Tab_Cell(stream, text);
}

int Oli_Write_Tab_Row(OliDoc* stream, const char* cell_1, const char* cell_2, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string text = Format_Cut(format, ap);
  va_end(ap);
  Tab_Cell(stream, cell_1 ? cell_1 : "");
  Tab_Cell(stream, cell_2 ? cell_2 : "");
  return Tab_Cell(stream, text);
}

namespace {

std::string Format_One(const char* format, double v) {
  char b[kTextSize];
  if (!format) return std::string();
  std::snprintf(b, sizeof b, format, v);
  return b;
}

}  // namespace

int Oli_Write_Comparison_Row(OliDoc* stream, const char* label, const char* symbol, const char* format_a, double a,
                             char relation, const char* format_b, double b) {
  return Oli_Write_Comparison_Row_Marked(stream, label, symbol, format_a, a, relation, format_b, b, 1, nullptr);
}

int Oli_Write_Comparison_Row_Marked(OliDoc* stream, const char* label, const char* symbol, const char* format_a,
                                    double a, char relation, const char* format_b, double b, int ok,
                                    const char* note) {
  Tab_Cell(stream, label ? label : "");
  Tab_Cell(stream, symbol ? symbol : "");
  char rel[8];
  std::snprintf(rel, sizeof rel, " %c ", relation);
  std::string third;
  if (ok) {
    third = Format_One(format_a, a) + rel + Format_One(format_b, b);
  } else {
    third = "╬b" + Format_One(format_a, a) + "╬b" + rel + "╬b" + Format_One(format_b, b) + "╬b";
    if (note) third += std::string("  ") + note;
  }
  int r = Tab_Cell(stream, third);
  if (!ok) {
    const double indent = Oli_Para_Get_Left_Indent();
    Oli_Para_Add_Space_Before(-0.38);
    Oli_Para_Set_Left_Indent(s_mod.page_width);
    Oli_Write_Text(stream, "╬b!!\n");
    Oli_Para_Set_Left_Indent(indent);
  }
  return r;
}

void Oli_End_Tab_Lines(OliDoc* stream) {
  Oli_End_Text_Block(stream);
  Reset_Tab_Lines();
}

void Oli_Add_Space_Lines(OliDoc*, double lines) { Oli_Para_Add_Space_Before(lines * 0.38); }

// ---------------------------------------------------------------------------
// Markup-aware helpers.

int Oli_Is_Markup_Open(const char* text, char escape, int position) {
  if (!text || position <= 0) return 0;
  const int n = static_cast<int>(std::strlen(text));
  if (position > n) position = n;
  int last_open = -1;
  for (int i = 0; i + 1 < position; ++i) {
    if (static_cast<unsigned char>(text[i]) == 0xCE && text[i + 1] == escape) last_open = i;
  }
  if (last_open < 0) return 0;
  for (int i = last_open + 2; i + 1 < position; ++i) {
    if (static_cast<unsigned char>(text[i]) == 0xCE && text[i + 1] == 'r') return 0;
  }
  return 1;
}

int Oli_In_Subscript(const char* text, int position) { return Oli_Is_Markup_Open(text, '\\', position); }
int Oli_In_Superscript(const char* text, int position) { return Oli_Is_Markup_Open(text, '/', position); }
int Oli_In_Subtitle(const char* text, int position) { return Oli_Is_Markup_Open(text, '_', position); }
int Oli_In_Bold(const char* text, int position) { return Oli_Is_Markup_Open(text, 'b', position); }
int Oli_In_Small(const char* text, int position) { return Oli_Is_Markup_Open(text, 's', position); }

void Oli_Replace_Keep_Markup(char* text, const char* pattern, const char* replacement, int size) {
  if (!text || !pattern || !*pattern || size <= 0) return;
  if (!replacement) replacement = "";
  static const char kStyles[] = {'\\', '/', '_', 'u', 'b', 's'};
  const std::string original(text);
  const size_t plen = std::strlen(pattern);
  std::string out;
  size_t i = 0;
  while (i < original.size()) {
    if (original.compare(i, plen, pattern) == 0) {
      out += replacement;
      for (char style : kStyles) {
        if (Oli_Is_Markup_Open(original.c_str(), style, static_cast<int>(i))) {
          out += "╬";
          out += style;
        }
      }
      i += plen;
    } else {
      out += original[i++];
    }
  }
  std::snprintf(text, static_cast<size_t>(size), "%s", out.c_str());
}

// ===========================================================================
// Collections: result tables, footnotes, pictures, cell drawings, text lists,
// the symbol and literature lists and the factor table.

namespace {

struct FootNote {
  std::string key;
  std::string mark;  // at most 9 characters
  std::string text;  // at most 199 characters
  int uses = 0;
};

struct TextList {
  int open = 0;
  int kind = 1;
  int text_lines = 0;
  int blank_lines = 0;
  int widest = 0;
  std::vector<std::string> lines;
};

struct SymbolEntry {
  std::string symbol;  // at most 25 characters
  std::string text;    // at most 200 characters
  std::string line;    // "symbol╬r - text╬r", at most 235 characters
};

struct CollectionState {
  int table_switch = 1;
  int row_limit = 100;
  int allocated_columns = 0;
  std::vector<FootNote> notes;
  char picture_folder[100] = "";
  TextList lists[OLI_LIST_COUNT];
  double list_distance = 0.0;
  double list_extra_width = 0.0;
  std::vector<SymbolEntry> symbols;
  int symbols_mark = 0;
  int symbols_switch = 1;
  std::vector<std::string> literature;
  int literature_switch = 1;
  const OliFactorTable* factor_table = nullptr;
};

CollectionState s_col;

std::string Cut(const std::string& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

std::string Blanks(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

bool Is_Special(double v) { return std::fabs(v) >= 1e100; }

bool Kind_Starts(const OliTableColumn& c, const char* prefix) {
  return std::strncmp(c.kind, prefix, std::strlen(prefix)) == 0;
}

bool Is_Text_Kind(const OliTableColumn& c) { return Kind_Starts(c, "TXT"); }
bool Is_Rebar_Kind(const OliTableColumn& c) { return Kind_Starts(c, "GEW"); }
bool Is_Char_Kind(const OliTableColumn& c) { return Kind_Starts(c, "CHAR"); }
bool Is_Row_Number_Kind(const OliTableColumn& c) { return std::strcmp(c.kind, "ZZ") == 0; }

// The unit printed under a column: the kind of a number column, the text
// after the fourth character of a text or reinforcement column.
std::string Column_Unit(const OliTableColumn& c) {
  if (OliTableColumn_Is_Numeric(&c)) return c.kind;
  if ((Is_Text_Kind(c) || Is_Rebar_Kind(c)) && std::strlen(c.kind) > 4) return c.kind + 4;
  return std::string();
}

const unsigned char* Row_Address(const OliTableColumn& c, int row, size_t element) {
  const unsigned char* base = static_cast<const unsigned char*>(c.values);
  if (!base) return nullptr;
  size_t step = c.value_stride > 0 ? static_cast<size_t>(c.value_stride) : element;
  return base + static_cast<size_t>(row) * step;
}

double Raw_Value(const OliTableColumn& c, int row) {
  const unsigned char* p = Row_Address(c, row, sizeof(double));
  if (!p) return 0.0;
  double v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The printed value: special values stay as they are.
double Shown_Value(const OliTableColumn& c, int row) {
  double v = Raw_Value(c, row);
  return Is_Special(v) ? v : v * c.factor;
}

const char* Text_Value(const OliTableColumn& c, int row) {
  if (!c.values) return "";
  if (c.value_stride > 0) return reinterpret_cast<const char*>(Row_Address(c, row, 1));
  const char* const* texts = static_cast<const char* const*>(c.values);
  return texts[row] ? texts[row] : "";
}

char Char_Value(const OliTableColumn& c, int row) {
  const unsigned char* p = Row_Address(c, row, 1);
  return p ? static_cast<char>(*p) : ' ';
}

OliRebarCell Rebar_Value(const OliTableColumn& c, int row) {
  OliRebarCell cell{0, 0, 0};
  const unsigned char* p = Row_Address(c, row, sizeof(OliRebarCell));
  if (p) std::memcpy(&cell, p, sizeof cell);
  return cell;
}

std::string formatNumber(double value, int decimals, int width) {
  char b[128];
  std::snprintf(b, sizeof b, "%*.*f", width, decimals < 0 ? 0 : decimals, value);
  return b;
}

std::string Special_Text(double v) {
  if (v == OLI_VALUE_INFINITE) return " ý ";
  if (v == -OLI_VALUE_INFINITE) return "-ý ";
  if (v == OLI_VALUE_NOT_DETERMINED) return "n.e.";
  if (v == OLI_VALUE_AUTO) return "auto";
  if (v == OLI_VALUE_BLANK) return "   ";
  if (v == OLI_VALUE_DASHES) return "---";
  return v > 0 ? " ý " : "-ý ";
}

std::string Right_Align(const std::string& text, int width) {
  return Blanks(width - Oli_Printed_Length(text.c_str())) + text;
}

std::string Centre(const std::string& text, int width) {
  int len = Oli_Printed_Length(text.c_str());
  int left = (width - len) / 2;
  return Blanks(left) + text + Blanks(width - len - left);
}

// Blanks before a cell's field: two for texts, one for the others.
int Lead_Of(const OliTableColumn& c) { return Is_Text_Kind(c) ? 2 : 1; }

FootNote* Find_Note(const char* key) {
  if (!key) return nullptr;
  for (FootNote& n : s_col.notes) {
    if (n.key == key) return &n;
  }
  return nullptr;
}

int Widest_Mark() {
  int w = 0;
  for (const FootNote& n : s_col.notes) w = std::max(w, Oli_Printed_Length(n.mark.c_str()));
  return w;
}

}  // namespace

// ---------------------------------------------------------------------------
// Result tables.

OliTableColumn* OliTableColumn_Alloc(int count, OliTableColumn** columns) {
  if (!columns) return nullptr;
  if (count <= 0) {
    Free_Block(columns);
    s_col.allocated_columns = 0;
    return nullptr;
  }
  *columns = static_cast<OliTableColumn*>(Resize_Block(*columns, sizeof(OliTableColumn) * count, 1));
  for (int i = 0; i < count; ++i) {
    OliTableColumn& c = (*columns)[i];
    std::strcpy(c.unit, "Nr");
    std::strcpy(c.kind, "ZZ");
    c.width = 4;
    c.value_stride = -1;
    c.factor = 1.0;
    c.visible = 1;
  }
  s_col.allocated_columns = count;
  return *columns;
}

int OliTableColumn_Is_Numeric(const OliTableColumn* column) {
  if (!column) return 0;
  if (Is_Text_Kind(*column) || Is_Char_Kind(*column) || Is_Rebar_Kind(*column) || Is_Row_Number_Kind(*column))
    return 0;
  return 1;
}

void Oli_Set_Table_Switch(int on) { s_col.table_switch = on; }

void Oli_Set_Row_Limit(int rows) { s_col.row_limit = rows; }

int Oli_Extreme_Index(int kind, int count, const double* values, const int* row_filter) {
  if (!values) return -1;
  int best = -1;
  double best_key = 0.0;
  for (int i = 0; i < count; ++i) {
    if (row_filter && !row_filter[i]) continue;
    const double v = values[i];
    if (Is_Special(v) || std::isnan(v)) continue;
    double key = kind == 2 || kind == 3 ? std::fabs(v) : v;
    bool better = best < 0 || ((kind == 0 || kind == 2) ? key > best_key : key < best_key);
    if (better) {
      best = i;
      best_key = key;
    }
  }
  return best;
}

int Oli_Printed_Length(const char* text) {
  if (!text) return 0;
  int in_script = 0;
  int scripted = 0;
  for (size_t i = 0; text[i];) {
    if (static_cast<unsigned char>(text[i]) == 0xCE) {
      char code = text[i + 1];
      if (code == '\0') break;
      if (code == '{') {
        size_t j = i + 2;
        while (text[j] && text[j] != '}') ++j;
        i = text[j] ? j + 1 : j;
        continue;
      }
      if (code == '\\' || code == '/') in_script = 1;
      if (code == 'r') in_script = 0;
      i += 2;
      continue;
    }
    if (in_script) ++scripted;
    ++i;
  }
  return static_cast<int>(MT_String_Length(text) - 0.2 * scripted);
}

int Oli_Format_Cell(const OliTableColumn* column, int row, int width, const double* value, int underline, int bold,
                    char* out, int size, const char* note_key) {
  if (!out || size <= 0) return 0;
  out[0] = '\0';
  if (!column) return 0;
  const OliTableColumn& c = *column;
  std::string cell;
  if (Is_Text_Kind(c)) {
    const char* t = Text_Value(c, row);
    if (std::strlen(t) > 999) t = "???";
    char b[1100];
    std::snprintf(b, sizeof b, "  %-*.*s", width, width, t);
    cell = b;
    // The markup in the text takes no room on paper.
    cell += Blanks(static_cast<int>(cell.size()) - 2 - Oli_Printed_Length(cell.c_str() + 2));
  } else if (Is_Char_Kind(c)) {
    cell = " " + Centre(std::string(1, Char_Value(c, row)), width);
  } else if (Is_Rebar_Kind(c)) {
    static const double kDiameters[12] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};
    OliRebarCell r = Rebar_Value(c, row);
    std::string body;
    if (r.count < 0) {
      body = "---  ";
    } else if (r.count > 0) {
      int k = r.diameter_index >= 0 && r.diameter_index < 12 ? r.diameter_index : 0;
      char b[128];
      if (r.bundle >= 2) {
        std::snprintf(b, sizeof b, " ╬b%s%d %s %.0f %der Bnd.╬r", underline ? "╬u" : "", r.count, CP_DIAMETER_STR,
                      kDiameters[k], r.bundle);
      } else {
        std::snprintf(b, sizeof b, " ╬b%s%d %s %.0f╬r", underline ? "╬u" : "", r.count, CP_DIAMETER_STR,
                      kDiameters[k]);
      }
      body = b;
    }
    cell = " " + Right_Align(body, width);
  } else if (Is_Row_Number_Kind(c)) {
    std::string number = formatNumber(row + std::max(1, c.option), 0, width);
    cell = underline ? " ╬u" + number + "╬r" : bold ? " ╬b" + number + "╬r" : " " + number;
  } else {
    const double raw = value ? *value : Raw_Value(c, row);
    std::string number;
    if (Is_Special(raw)) {
      number = Right_Align(Special_Text(raw), width);
    } else {
      const double v = value ? raw : raw * c.factor;
      if (std::strstr(c.kind, "cm╬/2") && std::fabs(v) < 1e-8) {
        number = Centre("-", width);
      } else {
        number = formatNumber(v, c.decimals, width);
      }
    }
    cell = underline ? " ╬u" + number + "╬r" : bold ? " ╬b" + number + "╬r" : " " + number;
  }
  if (c.notes) {
    const int widest = Widest_Mark();
    FootNote* note = Find_Note(note_key);
    if (note) {
      ++note->uses;
      cell += "╬/" + note->mark + "╬r";
      cell += Blanks(widest - Oli_Printed_Length(note->mark.c_str()));
    } else {
      cell += Blanks(widest);
    }
  } else if (note_key) {
    if (FootNote* note = Find_Note(note_key)) {
      ++note->uses;
      cell += "╬/" + note->mark + "╬r";
    }
  }
  std::snprintf(out, static_cast<size_t>(size), "%s", cell.c_str());
  return static_cast<int>(std::strlen(out));
}

namespace {

// The rows a table prints.
std::vector<int> Select_Rows(const std::vector<OliTableColumn>& cols, int m, int flags, const int* filter,
                             int reference) {
  std::vector<char> keep(static_cast<size_t>(m), 0);
  const bool thin = flags & OLI_TABLE_THIN_ROWS;
  const bool extremes = flags & OLI_TABLE_EXTREMES_ONLY;
  if (!thin && !extremes) {
    std::fill(keep.begin(), keep.end(), 1);
  } else {
    if (thin) keep[0] = keep[static_cast<size_t>(m - 1)] = 1;
    const OliTableColumn* ref = reference >= 0 && reference < static_cast<int>(cols.size()) &&
                                        OliTableColumn_Is_Numeric(&cols[static_cast<size_t>(reference)])
                                    ? &cols[static_cast<size_t>(reference)]
                                    : nullptr;
    for (const OliTableColumn& c : cols) {
      if (!OliTableColumn_Is_Numeric(&c)) continue;
      std::vector<double> v(static_cast<size_t>(m));
      for (int i = 0; i < m; ++i) v[static_cast<size_t>(i)] = Shown_Value(c, i);
      int hi = Oli_Extreme_Index(0, m, v.data(), filter);
      int lo = Oli_Extreme_Index(1, m, v.data(), filter);
      if (hi >= 0) keep[static_cast<size_t>(hi)] = 1;
      if (lo >= 0) keep[static_cast<size_t>(lo)] = 1;
      if (!thin) continue;
      auto r = [&](int i) { return Round_To_Decimals(v[static_cast<size_t>(i)], c.decimals); };
      for (int i = 0; i + 2 < m; ++i) {
        double d1 = r(i + 1) - r(i);
        double d2 = r(i + 2) - r(i + 1);
        if (d1 != 0 && d2 != 0 && (d1 > 0) != (d2 > 0)) keep[static_cast<size_t>(i + 1)] = 1;
        if (r(i) != 0 && r(i + 1) != 0 && (r(i) > 0) != (r(i + 1) > 0)) {
          keep[static_cast<size_t>(i)] = keep[static_cast<size_t>(i + 1)] = 1;
        }
        if (ref) {
          double a = Round_To_Decimals(Shown_Value(*ref, i), ref->decimals);
          double b = Round_To_Decimals(Shown_Value(*ref, i + 1), ref->decimals);
          if (a == b && r(i) != r(i + 1)) keep[static_cast<size_t>(i)] = keep[static_cast<size_t>(i + 1)] = 1;
        }
      }
    }
  }
  std::vector<int> rows;
  for (int i = 0; i < m; ++i) {
    if (keep[static_cast<size_t>(i)] && (!filter || filter[i])) rows.push_back(i);
  }
  return rows;
}

// The governing row of the selector, -1 for none.
int Governing_Row(const std::vector<OliTableColumn>& cols, const std::vector<int>& rows, int selector) {
  const int n = static_cast<int>(cols.size());
  if (selector == 0 || rows.empty()) return -1;
  int best = -1;
  double best_value = 0.0;
  auto consider = [&](const OliTableColumn& c, bool largest) {
    if (!OliTableColumn_Is_Numeric(&c)) return;
    for (int row : rows) {
      double v = Shown_Value(c, row);
      if (Is_Special(v) || std::isnan(v)) continue;
      if (best < 0 || (largest ? v > best_value : v < best_value)) {
        best = row;
        best_value = v;
      }
    }
  };
  const int magnitude = selector < 0 ? -selector : selector;
  if (magnitude > n) {
    for (const OliTableColumn& c : cols) consider(c, true);
  } else {
    consider(cols[static_cast<size_t>(magnitude - 1)], selector > 0);
  }
  return best;
}

// Rows whose cells a column's markings make bold.
void Mark_Rows(const OliTableColumn& c, const std::vector<int>& rows, int m, std::vector<char>& bold) {
  if (!OliTableColumn_Is_Numeric(&c)) return;
  std::vector<double> v(static_cast<size_t>(m));
  std::vector<int> filter(static_cast<size_t>(m), 0);
  for (int i = 0; i < m; ++i) v[static_cast<size_t>(i)] = Shown_Value(c, i);
  for (int r : rows) filter[static_cast<size_t>(r)] = 1;
  for (int code : {c.first_marking, c.second_marking}) {
    std::vector<int> kinds;
    switch (code) {
      case 1: kinds = {0}; break;
      case -1: kinds = {1}; break;
      case 2: kinds = {2}; break;
      case -2: kinds = {3}; break;
      case 3: kinds = {2, 3}; break;
      default: break;
    }
    for (int kind : kinds) {
      int i = Oli_Extreme_Index(kind, m, v.data(), filter.data());
      if (i >= 0) bold[static_cast<size_t>(i)] = 1;
    }
  }
}

std::string Cell_Text(const OliTableColumn& c, int row, int width, const double* value, bool underline, bool bold) {
  char b[1400];
  Oli_Format_Cell(&c, row, width, value, underline ? 1 : 0, bold ? 1 : 0, b, sizeof b, nullptr);
  return b;
}

std::string Total_Cell(const OliTableColumn& c, int m, int width) {
  double sum = 0.0;
  double special = 0.0;
  for (int i = 0; i < m; ++i) {
    double raw = Raw_Value(c, i);
    if (raw == OLI_VALUE_NOT_DETERMINED) special = OLI_VALUE_NOT_DETERMINED;
    if (!Is_Special(raw)) {
      sum += raw * c.factor;
    } else if (std::fabs(raw) == OLI_VALUE_INFINITE && special == 0.0) {
      special = raw;
    }
  }
  const double shown = special != 0.0 ? special : sum;
  return Cell_Text(c, 0, width, &shown, false, false);
}

// Column widths in characters: the given widths, widened by the units, the
// widest values and a first heading too long for its group.
std::vector<int> Column_Widths(const std::vector<OliTableColumn>& cols, int m, int flags) {
  const int n = static_cast<int>(cols.size());
  std::vector<int> width(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) {
    const OliTableColumn& c = cols[static_cast<size_t>(j)];
    int w = c.width;
    if (!(flags & OLI_TABLE_GIVEN_WIDTHS)) {
      w = std::max(w, Oli_Printed_Length(c.unit) + (j > 0 ? 1 : 0));
      std::string unit = Column_Unit(c);
      if (!unit.empty()) w = std::max(w, Oli_Printed_Length(unit.c_str()) + 1);
    }
    if ((flags & OLI_TABLE_FIT_NUMBERS) && OliTableColumn_Is_Numeric(&c)) {
      double largest = 0.0;
      for (int i = 0; i < m; ++i) {
        double v = Shown_Value(c, i);
        if (!Is_Special(v)) largest = std::max(largest, std::fabs(v));
      }
      w = std::max(w, static_cast<int>(formatNumber(largest, c.decimals, 0).size()) + 1);
    }
    width[static_cast<size_t>(j)] = w;
  }
  // A first heading too long for its group widens the group's columns in turn.
  for (int j = 0; j < n; ++j) {
    const OliTableColumn& c = cols[static_cast<size_t>(j)];
    if (!c.name[0] || c.name[0] == '=' || (flags & OLI_TABLE_GIVEN_WIDTHS)) continue;
    int end = j + 1;
    while (end < n && (!cols[static_cast<size_t>(end)].name[0] || cols[static_cast<size_t>(end)].name[0] == '='))
      ++end;
    const int need = Oli_Printed_Length(c.name);
    for (int turn = 0;; ++turn) {
      int have = 0;
      for (int k = j; k < end; ++k) have += width[static_cast<size_t>(k)] + Lead_Of(cols[static_cast<size_t>(k)]);
      if (have >= need) break;
      ++width[static_cast<size_t>(j + turn % (end - j))];
    }
  }
  return width;
}

// Room of each column on paper: its lead, its field and the footnote marks.
std::vector<int> Column_Rooms(const std::vector<OliTableColumn>& cols, const std::vector<int>& width) {
  const int widest_mark = Widest_Mark();
  std::vector<int> room(cols.size());
  for (size_t j = 0; j < cols.size(); ++j) room[j] = width[j] + Lead_Of(cols[j]) + (cols[j].notes ? widest_mark : 0);
  return room;
}

// The block head: heading texts, the column line with the column positions,
// the heading line of the names and the unit lines.
int Write_Table_Head(OliDoc* stream, const std::vector<OliTableColumn>& cols, const std::vector<int>& room, int flags,
                     const int* header_counts, const char* const* header_texts) {
  const int n = static_cast<int>(cols.size());
  const int widest_mark = Widest_Mark();
  int r = 0;
  if (header_counts) {
    r |= Oli_Stream_Printf(stream, "#SHOWTABLE\n %d %d %d\n", header_counts[0], header_counts[1], header_counts[2]);
    const int texts = header_counts[0] + header_counts[1] + header_counts[2];
    for (int i = 0; i < texts && header_texts; ++i)
      r |= Oli_Stream_Printf(stream, " %s\n", header_texts[i] ? header_texts[i] : "");
  } else {
    r |= Oli_Stream_Write(stream, "#SHOWTABLE\n 0 0 0\n");
  }

  bool any_name = false;
  int visible = 0;
  for (const OliTableColumn& c : cols) {
    if (c.name[0]) any_name = true;
    if (c.visible) ++visible;
  }
  if (n == 1) visible = 0;
  std::string column_line = Format_Static_Text((flags & OLI_TABLE_COMPACT_HEAD) ? " %d 0 -1 -1 %d" : " %d 1 -1 -1 %d",
                                               any_name ? 2 : 1, visible);
  if (flags & OLI_TABLE_COLUMN_OPTIONS) column_line += Format_Static_Text(" 0 0 0 0 0 0 0 %d", 2);
  r |= Oli_Stream_Printf(stream, "%s\n", column_line.c_str());
  if (visible > 0) {
    std::string positions;
    int at = 0;
    for (int j = 0; j < n; ++j) {
      at += room[static_cast<size_t>(j)];
      const bool joins_next = j + 1 < n && cols[static_cast<size_t>(j + 1)].name[0] == '=';
      if (!cols[static_cast<size_t>(j)].visible || joins_next) continue;
      positions += Format_Static_Text(" %f", static_cast<double>(at));
    }
    r |= Oli_Stream_Printf(stream, "%s\n", positions.c_str());
  }

  // Heading lines.
  if (any_name) {
    std::string line;
    for (int j = 0; j < n;) {
      int end = j + 1;
      while (end < n && (!cols[static_cast<size_t>(end)].name[0] || cols[static_cast<size_t>(end)].name[0] == '='))
        ++end;
      int group = 0;
      for (int k = j; k < end; ++k) group += room[static_cast<size_t>(k)];
      const char* name = cols[static_cast<size_t>(j)].name[0] == '=' ? "" : cols[static_cast<size_t>(j)].name;
      const int len = Oli_Printed_Length(name);
      const int left = (group - len) / 2;
      line += Blanks(left) + "╬r" + name + Blanks(group - len - left);
      j = end;
    }
    r |= Oli_Stream_Printf(stream, " %s\n", line.c_str());
  }
  auto heading_row = [&](auto text_of) {
    std::string line;
    for (int j = 0; j < n; ++j) {
      const OliTableColumn& c = cols[static_cast<size_t>(j)];
      std::string t = text_of(c);
      const int space = room[static_cast<size_t>(j)];
      if (Is_Text_Kind(c)) {
        line += "  " + t + Blanks(space - 2 - Oli_Printed_Length(t.c_str()));
      } else {
        line += Right_Align(t, space - (c.notes ? widest_mark : 0)) + Blanks(c.notes ? widest_mark : 0);
      }
    }
    return line;
  };
  r |= Oli_Stream_Printf(stream, " %s\n", heading_row([](const OliTableColumn& c) { return std::string(c.unit); }).c_str());
  if (!(flags & OLI_TABLE_COMPACT_HEAD)) {
    r |= Oli_Stream_Printf(stream, " %s\n", heading_row([](const OliTableColumn& c) { return Column_Unit(c); }).c_str());
  }
  return r;
}

// The selected rows with their markings and separators.
int Write_Table_Rows(OliDoc* stream, const std::vector<OliTableColumn>& cols, const std::vector<int>& rows, int m,
                     const std::vector<int>& width, int selector, const int* separators, const int* half_separators) {
  const size_t n = cols.size();
  int r = 0;
  const int governing = Governing_Row(cols, rows, selector);
  std::vector<std::vector<char>> bold(n, std::vector<char>(static_cast<size_t>(m), 0));
  for (size_t j = 0; j < n; ++j) Mark_Rows(cols[j], rows, m, bold[j]);
  for (size_t k = 0; k < rows.size(); ++k) {
    const int row = rows[k];
    std::string line;
    for (size_t j = 0; j < n; ++j) {
      line += Cell_Text(cols[j], row, width[j], nullptr, row == governing, bold[j][static_cast<size_t>(row)] != 0);
    }
    if (half_separators && half_separators[row]) line += Format_Static_Text("\n ╬{╬L 0 -1 -1 %f %f }", 0.5, 0.5);
    if (separators && separators[row] && k + 1 < rows.size())
      line += Format_Static_Text(" ╬{╬L 0 -1 -1 %f %f }", 1.0, 1.0);
    r |= Oli_Stream_Printf(stream, "%s\n", line.c_str());
  }
  return r;
}

// The totals row of the columns that ask for one, under a line.
int Write_Totals_Row(OliDoc* stream, const std::vector<OliTableColumn>& cols, int m, const std::vector<int>& width,
                     const std::vector<int>& room) {
  bool any_total = false;
  for (const OliTableColumn& c : cols) any_total = any_total || (c.total && OliTableColumn_Is_Numeric(&c));
  if (!any_total) return 0;
  std::string line;
  bool sign_placed = false;
  for (size_t j = 0; j < cols.size(); ++j) {
    const OliTableColumn& c = cols[j];
    if (c.total && OliTableColumn_Is_Numeric(&c)) {
      line += Total_Cell(c, m, width[j]);
    } else if (!sign_placed) {
      line += Blanks(room[j] - 1) + "▓";
      sign_placed = true;
    } else {
      line += Blanks(room[j]);
    }
  }
  line += Format_Static_Text(" ╬{╬L 0 -1 -1 %f %f }", 0.0, 0.0);
  return Oli_Stream_Printf(stream, "%s\n", line.c_str());
}

// Footnotes used by the cells, then the caller's extra lines.
void Write_Table_Notes(OliDoc* stream, int extra_count, const char* const* extra_lines) {
  if (!s_col.notes.empty()) {
    OLI_reserveSpaceCM(stream, 0.286 * static_cast<double>(s_col.notes.size()));
    OLI_setYPositionCM(stream, OLI_YPOS_MOVE, -0.114);
    for (const FootNote& note : s_col.notes) {
      if (note.uses > 0) Oli_Write_Title_Line(stream, "╬/%s╬r %s", note.mark.c_str(), note.text.c_str());
    }
    OLI_setYPositionCM(stream, OLI_YPOS_MOVE, 0.228);
    Apply_Margins(stream);
  }
  if (extra_count > 0 && extra_lines) {
    OLI_reserveSpaceCM(stream, 0.286 * extra_count);
    OLI_setYPositionCM(stream, OLI_YPOS_MOVE, -0.19);
    for (int i = 0; i < extra_count; ++i) Oli_Write_Title_Line(stream, "%s", extra_lines[i] ? extra_lines[i] : "");
    OLI_setYPositionCM(stream, OLI_YPOS_MOVE, 0.19);
  }
}

int Print_Table(OliDoc* stream, int n, int m, const OliTableColumn* columns, int selector, int flags,
                const int* row_filter, const int* separators, const int* half_separators, int reference,
                const int* header_counts, const char* const* header_texts, int extra_count,
                const char* const* extra_lines) {
  if (!stream || !s_col.table_switch || n <= 0 || m <= 0 || !columns) return -1;
  if (n > s_col.allocated_columns) {
    // A caller's mistake: the table is left out, the run goes on.
    Msg_Print("Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert!");
    return -1;
  }
  const std::vector<OliTableColumn> cols(columns, columns + n);
  const std::vector<int> rows = Select_Rows(cols, m, flags, row_filter, reference);
  const std::vector<int> width = Column_Widths(cols, m, flags);
  const std::vector<int> room = Column_Rooms(cols, width);

  if (flags & OLI_TABLE_NORMAL_FLAGS) OLI_setFlags(stream, OLI_FLAGS_NORMAL);
  if ((flags & OLI_TABLE_BREAKABLE) && m >= s_col.row_limit) OLI_setFlags(stream, OLI_FLAGS_BREAKABLE_TABLES);
  if (!(flags & OLI_TABLE_NO_MOVES)) OLI_setYPositionCM(stream, OLI_YPOS_MOVE, 0.1);

  int r = Write_Table_Head(stream, cols, room, flags, header_counts, header_texts);
  r |= Write_Table_Rows(stream, cols, rows, m, width, selector, separators, half_separators);
  r |= Write_Totals_Row(stream, cols, m, width, room);
  r |= Oli_Stream_Write(stream, "#END_OF_TEXT\n");
  if (!(flags & OLI_TABLE_NO_MOVES)) OLI_setYPositionCM(stream, OLI_YPOS_MOVE, -0.4);

  Write_Table_Notes(stream, extra_count, extra_lines);
  if (flags & OLI_TABLE_NORMAL_FLAGS) OLI_setFlags(stream, OLI_FLAGS_NORMAL);
  return r < 0 ? -1 : 0;
}

}  // namespace

int OliTabelle(OliDoc* stream, int n, int m, const OliTableColumn* columns, const int* row_filter,
               const int* separator_rows, int selector, int flags, const int* header_counts,
               const char* const* header_texts, int extra_count, const char* const* extra_lines) {
  return Print_Table(stream, n, m, columns, selector, flags, row_filter, separator_rows, nullptr, -1, header_counts,
                     header_texts, extra_count, extra_lines);
}

void OliTable_Options_Init(OliTableOptions* options, int rows) {
  if (!options) return;
  options->flags = 0;
  options->row_filter = nullptr;
  if (rows > 0) {
    options->row_filter = static_cast<int*>(Resize_Block(nullptr, sizeof(int) * rows, 0));
    for (int i = 0; i < rows; ++i) options->row_filter[i] = 1;
  }
  options->separator_rows = nullptr;
  options->half_separator_rows = nullptr;
  options->reference_column = -1;
  options->extra_count = 0;
  options->extra_lines = nullptr;
}

void OliTable_Options_Free(OliTableOptions* options) {
  if (!options) return;
  Free_Block(&options->row_filter);
}

int OliTable_Print_With_Options(OliDoc* stream, int n, int m, const OliTableColumn* columns, int selector,
                                const OliTableOptions* options) {
  if (!options) {
    OliTableOptions fresh;
    OliTable_Options_Init(&fresh, m);
    int r = Print_Table(stream, n, m, columns, selector, 0, fresh.row_filter, nullptr, nullptr, -1, nullptr,
                        nullptr, 0, nullptr);
    OliTable_Options_Free(&fresh);
    return r;
  }
  return Print_Table(stream, n, m, columns, selector, options->flags, options->row_filter, options->separator_rows,
                     options->half_separator_rows, options->reference_column, nullptr, nullptr,
                     options->extra_count, options->extra_lines);
}

int OliTable_Transposed(OliDoc* stream, int n, int m, const OliTableColumn* records) {
  if (!stream || !s_col.table_switch || n < 1 || m < 1 || !records) return -1;
  int widest_name = 0, widest_unit = 0, widest_value = 0;
  for (int i = 0; i < n; ++i) {
    const OliTableColumn& c = records[i];
    widest_name = std::max(widest_name, Oli_Printed_Length(Cut(c.name, 44).c_str()));
    if (!Is_Rebar_Kind(c)) widest_unit = std::max(widest_unit, Oli_Printed_Length(Column_Unit(c).c_str()));
    for (int k = 0; k < m; ++k) {
      std::string cell = Cell_Text(c, k, c.width, nullptr, false, false);
      widest_value = std::max(widest_value, Oli_Printed_Length(cell.c_str()));
    }
  }
  OLI_setYPositionCM(stream, OLI_YPOS_MOVE, 0.1);
  int r = Oli_Stream_Printf(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", m + 1);
  std::string positions;
  double at = widest_name + 1;
  positions += Format_Static_Text(" %f", at);
  at += widest_unit + 3;
  positions += Format_Static_Text(" %f", at);
  for (int k = 1; k < m; ++k) {
    at += widest_value + 1;
    positions += Format_Static_Text(" %f", at);
  }
  r |= Oli_Stream_Printf(stream, "%s\n", positions.c_str());
  for (int i = 0; i < n; ++i) {
    const OliTableColumn& c = records[i];
    const bool rebar = Is_Rebar_Kind(c);
    const std::string name = Cut(c.name, 44);
    std::string shown = rebar ? "╬u╬b" + name + "╬r╬u" : "╬b" + name + "╬r";
    shown += Blanks(widest_name - Oli_Printed_Length(name.c_str()));
    std::string unit = rebar ? std::string() : Column_Unit(c);
    std::string unit_text = unit + "╬r" + Blanks(widest_unit - Oli_Printed_Length(unit.c_str()));
    std::string line = " " + shown + " " + " " + unit_text;
    for (int k = 0; k < m; ++k) line += Cell_Text(c, k, c.width, nullptr, rebar, false);
    if (i + 1 < n) line += Format_Static_Text(" ╬{╬L 0 -1 -1 %f %f }", 1.0, 1.0);
    r |= Oli_Stream_Printf(stream, "%s\n", line.c_str());
  }
  r |= Oli_Stream_Write(stream, "#END_OF_TEXT\n");
  return r < 0 ? -1 : 0;
}

// ---------------------------------------------------------------------------
// Footnotes.

int Oli_Note_Register(const char* key, const char* mark, const char* text) {
  const std::string m = Cut(mark ? mark : "", 9);
  for (const FootNote& n : s_col.notes) {
    if (n.mark == m) return 0;
  }
  FootNote note;
  note.key = key ? key : "";
  note.mark = m;
  note.text = Cut(text ? text : "", 199);
  s_col.notes.push_back(note);
  return static_cast<int>(s_col.notes.size());
}

int Oli_Note_Count(void) { return static_cast<int>(s_col.notes.size()); }

void Oli_Notes_Clear(void) { s_col.notes.clear(); }

// ---------------------------------------------------------------------------
// Pictures and cell drawings.

void Oli_Set_Picture_Folder(const char* folder) {
  std::snprintf(s_col.picture_folder, sizeof s_col.picture_folder, "%s", folder ? folder : "");
}

namespace {

int Picture(OliDoc* stream, double w, double h, const char* name, bool framed) {
  if (!stream) return -1;
  int r = Oli_Stream_Write(stream, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  r |= Oli_Stream_Write(stream, "-1\n");
  r |= Oli_Stream_Printf(stream, "0 %.1lf 0 %.1lf\n", w, h);
  if (framed) {
    r |= Oli_Stream_Printf(stream, " 27 0 %.1lf %%FONT%%\\%s\n", h, name ? name : "");
    r |= Oli_Stream_Printf(stream, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, h);
    r |= Oli_Stream_Printf(stream, " 1  %lf %lf %lf %lf\n", 0.0, h, w, h);
    r |= Oli_Stream_Printf(stream, " 1  %lf %lf %lf %lf\n", w, h, w, 0.0);
    r |= Oli_Stream_Printf(stream, " 1  %lf %lf %lf %lf\n", w, 0.0, 0.0, 0.0);
  } else {
    r |= Oli_Stream_Printf(stream, " 27 0 %.1lf %%FONT%%\\%s%s\n", h, s_col.picture_folder, name ? name : "");
  }
  r |= Oli_Stream_Write(stream, "-1\n");
  OLI_setYPositionCM(stream, OLI_YPOS_MOVE, -0.3);
  return r < 0 ? -1 : 0;
}

double Clamp01(double f) { return f < 0.0 ? 0.0 : f > 1.0 ? 1.0 : f; }

int Bar_Pattern(int flag, int pattern) {
  int p = pattern > 64 ? 0 : pattern;
  return flag ? p + 3840 : p;
}

}  // namespace

int Oli_Picture_Block(OliDoc* stream, double width, double height, const char* name) {
  return Picture(stream, width, height, name, false);
}

int Oli_Picture_Block_Framed(OliDoc* stream, double width, double height, const char* name) {
  return Picture(stream, width, height, name, true);
}

int Oli_Cell_Line(OliDoc* stream, double x1, double y1, double a, double b) {
  return Oli_Stream_Printf(stream, " ╬{╬L 0 %f %f %f %f } ", x1, y1, Clamp01(a), Clamp01(b));
}

int Oli_Cell_Vertical(OliDoc* stream, double f) {
  return Oli_Stream_Printf(stream, " ╬{╬L 0 -1 -1 %f %f }", Clamp01(f), Clamp01(f));
}

int Oli_Cell_Double_Line(OliDoc* stream, double f) {
  int r = Oli_Stream_Printf(stream, " ╬{╬L 0 -1 -1 %f %f } ", Clamp01(f - 0.1), Clamp01(f - 0.1));
  return r | Oli_Stream_Printf(stream, " ╬{╬L 0 -1 -1 %f %f } ", Clamp01(f + 0.1), Clamp01(f + 0.1));
}

int Oli_Cell_Bar(OliDoc* stream, int flag, int pattern, double x1, double y1, double a, double b) {
  const double ca = Clamp01(a), cb = Clamp01(b);
  return Oli_Stream_Printf(stream, " ╬{╬R %d %f %f %f %f } ", Bar_Pattern(flag, pattern), x1, y1, std::min(ca, cb),
                           std::max(ca, cb));
}

int Oli_Cell_Bar_Full(OliDoc* stream, int flag, int pattern) {
  return Oli_Stream_Printf(stream, " ╬{╬R %d -1 -1 -1 -1} ", Bar_Pattern(flag, pattern));
}

// ---------------------------------------------------------------------------
// Text lists.

namespace {

TextList* List_At(int list) {
  return list >= 0 && list < OLI_LIST_COUNT ? &s_col.lists[list] : nullptr;
}

bool Is_Blank_Line(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

void Open_List(int list, int kind) {
  TextList* l = List_At(list);
  if (!l) return;
  *l = TextList();
  l->open = 1;
  l->kind = kind;
}

int Print_Box(OliDoc* stream, int list, double w, bool small) {
  TextList* l = List_At(list);
  if (!stream || !l || !l->open) return -1;
  const double row = small ? 0.286 : 0.38;
  const int per_row = l->kind == 2 ? 2 : l->kind == 3 ? 3 : 1;
  const int rows = (l->text_lines + per_row - 1) / per_row;
  double h = (rows + 0.8) * row + l->blank_lines * (per_row == 1 ? 0.38 : 0.19);
  if (w < 0) w = 0.18 * l->widest;
  OLI_reserveSpaceCM(stream, h + 0.5);
  const int slot = Oli_Store_Y_Slot(stream);
  Oli_Begin_Graphic_Uniform(stream, 0.0, 0.0, w, h, 1.0, 0.0, nullptr);
  Oli_Draw_Rectangle(0.0, 0.0, w, h);
  Oli_Stream_Write(stream, " -1\n");
  if (slot >= 0) Oli_Restore_Y_Slot(stream, slot);
  OLI_setYPositionCM(stream, OLI_YPOS_MOVE, 0.19);
  const double margin = Oli_Get_Left_Margin();
  Oli_Set_Left_Margin(stream, margin + 0.3);
  const int title_flag = Oli_Get_Title_Write_Flag();
  if (small) Oli_Set_Title_Write_Flag(1);
  int r = Oli_List_Print(list, small ? 4 : 0, stream);
  if (small) Oli_Set_Title_Write_Flag(title_flag);
  Oli_Set_Left_Margin(stream, margin);
  return r;
}

}  // namespace

void Oli_List_Open(int list) { Open_List(list, 1); }

void Oli_List_Open_2(int list, double distance, double extra_width) {
  Open_List(list, 2);
  s_col.list_distance = distance;
  s_col.list_extra_width = extra_width;
}

void Oli_List_Open_3(int list, double distance, double extra_width) {
  Open_List(list, 3);
  s_col.list_distance = distance;
  s_col.list_extra_width = extra_width;
}

int Oli_List_Is_Open(int list) {
  TextList* l = List_At(list);
  return l && l->open ? 1 : 0;
}

int Oli_List_Add(int list, const char* format, ...) {
  TextList* l = List_At(list);
  if (!l || !l->open) return 0;
  if (static_cast<int>(l->lines.size()) >= OLI_LIST_LINES) return static_cast<int>(l->lines.size());
  char buffer[512];
  va_list ap;
  va_start(ap, format);
  std::vsnprintf(buffer, sizeof buffer, format ? format : "", ap);
  va_end(ap);
  std::string line = Cut(buffer, 299);
  if (Is_Blank_Line(line)) {
    ++l->blank_lines;
  } else {
    const int index = l->text_lines;
    ++l->text_lines;
    int len = MT_String_Length(line.c_str());
    if (l->kind == 1) {
      l->widest = std::max(l->widest, len);
    } else if ((l->kind == 2 && index % 2 == 1) || (l->kind == 3 && index % 3 == 2)) {
      l->widest = std::max(l->widest, len + static_cast<int>(s_col.list_extra_width));
    }
  }
  l->lines.push_back(line);
  return static_cast<int>(l->lines.size());
}

const char* Oli_List_Line(int list, int index) {
  TextList* l = List_At(list);
  if (!l || !l->open || index < 0 || index >= static_cast<int>(l->lines.size())) return "?????";
  return l->lines[static_cast<size_t>(index)].c_str();
}

int Oli_List_Print(int list, int style, OliDoc* stream) {
  TextList* l = List_At(list);
  if (!l || !l->open || !stream) return -1;
  int r = 0;
  if (l->kind == 2 || l->kind == 3) {
    const double d = s_col.list_distance;
    if (l->kind == 2) {
      Oli_Begin_Tab_Lines_2(0.0, d);
    } else {
      Oli_Begin_Tab_Lines_3(0.0, d, 2 * d);
    }
    for (const std::string& line : l->lines) {
      if (Is_Blank_Line(line)) {
        Oli_Para_Add_Space_Before(0.19);
      } else {
        Oli_Write_Tab_Cell(stream, "%s", line.c_str());
      }
    }
    Oli_End_Tab_Lines(stream);
    l->kind = 1;
  } else if (style == 4) {
    for (const std::string& line : l->lines) {
      if (Is_Blank_Line(line)) {
        Oli_Write_Title_Line(stream, "%s", "");
      } else if (line[0] != '+') {
        Oli_Write_Title_Line(stream, "%s", line.c_str());
      }
    }
  } else {
    r |= Oli_Stream_Write(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    for (size_t i = 0; i < l->lines.size(); ++i) {
      const std::string& line = l->lines[i];
      if (Is_Blank_Line(line)) {
        r |= Oli_Stream_Write(stream, " \n");
        continue;
      }
      const bool more = line[0] == '+';
      const char* body = more ? line.c_str() + 1 : line.c_str();
      switch (style) {
        case 1: r |= Oli_Stream_Printf(stream, more ? "   %s\n" : " ╬/o╬r %s\n", body); break;
        case 2:
          if (more) {
            r |= Oli_Stream_Printf(stream, "    %s\n", body);
          } else {
            r |= Oli_Stream_Printf(stream, " %2d %s\n", static_cast<int>(i), body);
          }
          break;
        case 3: r |= Oli_Stream_Printf(stream, more ? "     %s !\n" : " >>> %s !\n", body); break;
        default: r |= Oli_Stream_Printf(stream, " %s\n", body); break;
      }
    }
    r |= Oli_Stream_Write(stream, "#END_OF_TEXT\n");
  }
  l->open = 0;
  return r < 0 ? -1 : 0;
}

int Oli_List_Print_Box(OliDoc* stream, int list, double width_cm) { return Print_Box(stream, list, width_cm, false); }

int Oli_List_Print_Box_Small(OliDoc* stream, int list, double width_cm) {
  return Print_Box(stream, list, width_cm, true);
}

int Oli_List_Line_Count(int list) {
  TextList* l = List_At(list);
  return l ? l->text_lines : 0;
}

void Oli_List_Drop_Lines(int list, int n) {
  TextList* l = List_At(list);
  if (!l) return;
  for (int i = static_cast<int>(l->lines.size()) - 1; i >= 0 && n > 0; --i) {
    if (Is_Blank_Line(l->lines[static_cast<size_t>(i)])) continue;
    l->lines.erase(l->lines.begin() + i);
    --l->text_lines;
    --n;
  }
}

// ---------------------------------------------------------------------------
// Symbols and literature.

namespace {

int Add_Symbol(const std::string& symbol_in, const std::string& text_in) {
  const std::string symbol = Cut(symbol_in, 25);
  for (const SymbolEntry& e : s_col.symbols) {
    if (e.symbol == symbol) return static_cast<int>(s_col.symbols.size());
  }
  SymbolEntry e;
  e.symbol = symbol;
  e.text = Cut(text_in, 200);
  e.line = Cut(e.symbol + "╬r - " + e.text + "╬r", 235);
  s_col.symbols.push_back(e);
  return static_cast<int>(s_col.symbols.size());
}

__attribute__((format(printf, 1, 0))) std::string Format_Va_Text(const char* format, va_list ap) {
  char b[512];
  Format_Va_Into(b, sizeof b, format, ap);
  return b;
}

std::string Symbol_From(const char* symbol_format, int number) {
  char b[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(b, sizeof b, symbol_format ? symbol_format : "", number);
#pragma GCC diagnostic pop
  return b;
}

std::string Cited_Note(const char* note_format, const char* literature) {
  const int number = Oli_Cite(literature);
  char b[256];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(b, sizeof b, note_format ? note_format : "", number);
#pragma GCC diagnostic pop
  return b;
}

}  // namespace

void Oli_Symbols_Clear(void) {
  s_col.symbols.clear();
  s_col.symbols_mark = 0;
}

int Oli_Symbol_Add(const char* symbol, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string text = Format_Va_Text(format, ap);
  va_end(ap);
  return Add_Symbol(symbol ? symbol : "", text);
}

int Oli_Symbol_Add_Number(const char* symbol_format, int number, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string text = Format_Va_Text(format, ap);
  va_end(ap);
  return Add_Symbol(Symbol_From(symbol_format, number), text);
}

int Oli_Symbol_Add_Cited(const char* symbol, const char* note_format, const char* literature) {
  return Add_Symbol(symbol ? symbol : "", Cited_Note(note_format, literature));
}

int Oli_Symbol_Add_Number_Cited(const char* symbol_format, int number, const char* note_format,
                                const char* literature) {
  return Add_Symbol(Symbol_From(symbol_format, number), Cited_Note(note_format, literature));
}

int Oli_Symbols_Count(void) { return static_cast<int>(s_col.symbols.size()); }

void Oli_Symbols_Mark(void) { s_col.symbols_mark = Oli_Symbols_Count(); }

void Oli_Symbols_Back_To_Mark(void) {
  if (s_col.symbols_mark < Oli_Symbols_Count()) s_col.symbols.resize(static_cast<size_t>(s_col.symbols_mark));
}

void Oli_Symbols_Drop(int n) {
  if (n <= 0) return;
  const int keep = std::max(0, Oli_Symbols_Count() - n);
  s_col.symbols.resize(static_cast<size_t>(keep));
}

void Oli_Set_Symbols_Switch(int on) { s_col.symbols_switch = on; }

int Oli_Print_Symbols(OliDoc* stream) {
  if (!stream) return -1;
  if (!s_col.symbols_switch) {
    OLI_setYPositionCM(stream, OLI_YPOS_MOVE, 0.19);
    return 0;
  }
  if (s_col.symbols.empty()) return 0;
  const double width = s_mod.page_width;
  const int longest = width > 0 ? static_cast<int>((width - s_mod.left_margin) * 160.0 / width) : 0;
  std::string line;
  int r = 0;
  for (const SymbolEntry& e : s_col.symbols) {
    const std::string piece = e.line + "     ";
    if (!line.empty() && MT_String_Length((line + piece).c_str()) > longest) {
      r |= Oli_Write_Title_Line(stream, "%s", line.c_str());
      line.clear();
    }
    line += piece;
  }
  if (!line.empty()) r |= Oli_Write_Title_Line(stream, "%s", line.c_str());
  OLI_setYPositionCM(stream, OLI_YPOS_MOVE, 0.4);
  return r < 0 ? -1 : 0;
}

int Oli_Print_Symbols_Table(OliDoc* stream) {
  if (!stream || s_col.symbols.empty()) return -1;
  int widest = 0;
  for (const SymbolEntry& e : s_col.symbols) widest = std::max(widest, Oli_Printed_Length(e.symbol.c_str()));
  Oli_Begin_Tab_Lines_2(0.0, 0.18 * (widest + 1));
  for (const SymbolEntry& e : s_col.symbols) {
    Oli_Write_Tab_Cell(stream, "%s╬r", e.symbol.c_str());
    Oli_Write_Tab_Cell(stream, "%s╬r", e.text.c_str());
  }
  Oli_End_Tab_Lines(stream);
  return 0;
}

void Oli_Literature_Clear(void) { s_col.literature.clear(); }

int Oli_Cite(const char* text) {
  const std::string t = Cut(text ? text : "", 200);
  for (size_t i = 0; i < s_col.literature.size(); ++i) {
    if (s_col.literature[i] == t) return static_cast<int>(i + 1);
  }
  s_col.literature.push_back(t);
  return static_cast<int>(s_col.literature.size());
}

void Oli_Set_Literature_Switch(int on) { s_col.literature_switch = on; }

int Oli_Print_Literature(OliDoc* stream) {
  if (!stream) return -1;
  if (!s_col.literature_switch || s_col.literature.empty()) return 0;
  const int count = static_cast<int>(s_col.literature.size());
  OLI_reserveSpaceCM(stream, (count + 3) * 0.286);
  int r = Oli_Stream_Write(stream, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
  r |= Oli_Stream_Write(stream, "0 0 -1 -1\n");
  r |= Oli_Stream_Write(stream, "#END_OF_TEXT\n");
  OLI_setYPositionCM(stream, OLI_YPOS_MOVE, -0.8);
  OLI_setConvertionFlags(stream, 1);
  r |= Oli_Stream_Printf(stream, "#SHOWTABLE\n 0 0 %d\n", count);
  for (int i = 0; i < count; ++i)
    r |= Oli_Stream_Printf(stream, "  [%d] %s\n", i + 1, s_col.literature[static_cast<size_t>(i)].c_str());
  r |= Oli_Stream_Write(stream, "0 0 -1 -1\n");
  r |= Oli_Stream_Write(stream, "#END_OF_TEXT\n");
  OLI_setConvertionFlags(stream, 0);
  return r < 0 ? -1 : 0;
}

// ---------------------------------------------------------------------------
// Factor table.

void Oli_Factors_Init(int load_cases, int combinations, OliFactorTable* table) {
  if (!table) return;
  Oli_Factors_Free(table);
  table->load_cases = load_cases > 0 ? load_cases : 0;
  table->combinations = combinations > 0 ? combinations : 0;
  const int n = table->load_cases;
  const int k = table->combinations;
  if (n > 0) {
    table->numbers = static_cast<int*>(Resize_Block(nullptr, sizeof(int) * n, 1));
    for (int i = 0; i < n; ++i) table->numbers[i] = i + 1;
  }
  if (k > 0) {
    table->factors_a = static_cast<double**>(Resize_Block(nullptr, sizeof(double*) * k, 1));
    table->factors_b = static_cast<double**>(Resize_Block(nullptr, sizeof(double*) * k, 1));
    table->texts = static_cast<char**>(Resize_Block(nullptr, sizeof(char*) * k, 1));
    for (int c = 0; c < k; ++c) {
      if (n > 0) {
        table->factors_a[c] = static_cast<double*>(Resize_Block(nullptr, sizeof(double) * n, 0));
        table->factors_b[c] = static_cast<double*>(Resize_Block(nullptr, sizeof(double) * n, 0));
        for (int i = 0; i < n; ++i) table->factors_a[c][i] = table->factors_b[c][i] = 1.0;
      }
      table->texts[c] = static_cast<char*>(Resize_Block(nullptr, 1, 1));
    }
  }
  s_col.factor_table = table;
}

void Oli_Factors_Free(OliFactorTable* table) {
  if (!table) return;
  for (int c = 0; c < table->combinations; ++c) {
    if (table->factors_a) Free_Block(&table->factors_a[c]);
    if (table->factors_b) Free_Block(&table->factors_b[c]);
    if (table->texts) Free_Block(&table->texts[c]);
  }
  Free_Block(&table->factors_a);
  Free_Block(&table->factors_b);
  Free_Block(&table->texts);
  Free_Block(&table->numbers);
  if (s_col.factor_table == table) s_col.factor_table = nullptr;
}

const char* Oli_Load_Case_Name(int i) {
  static char name[11];
  const OliFactorTable* t = s_col.factor_table;
  if (!t || !t->names || i < 0 || i >= t->load_cases) return "???";
  std::snprintf(name, sizeof name, "%.10s", t->names + static_cast<size_t>(i) * 10);
  return name;
}

namespace {

// "1.35╬/.╬r(Lf1+Lf2)+Lf3": the load cases of a combination grouped by their
// two factors.
std::string Factor_Text(const OliFactorTable& t, int combination) {
  const int n = t.load_cases;
  std::vector<char> used(static_cast<size_t>(n), 0);
  std::string text;
  for (int i = 0; i < n; ++i) {
    const double a = t.factors_a[combination][i];
    const double b = t.factors_b[combination][i];
    if (used[static_cast<size_t>(i)] || a == 0.0 || b == 0.0) continue;
    std::string names;
    for (int j = i; j < n; ++j) {
      if (used[static_cast<size_t>(j)]) continue;
      if (t.factors_a[combination][j] != a || t.factors_b[combination][j] != b) continue;
      used[static_cast<size_t>(j)] = 1;
      if (!names.empty()) names += "+";
      names += "Lf" + std::to_string(t.numbers ? t.numbers[j] : j + 1);
    }
    std::string front;
    char f[32];
    if (a != 1.0) {
      std::snprintf(f, sizeof f, "%.2f╬/.╬r", a);
      front += f;
    }
    if (b != 1.0) {
      std::snprintf(f, sizeof f, "%.2f╬/.╬r", b);
      front += f;
    }
    if (!text.empty()) text += "+";
    text += front.empty() ? names : front + "(" + names + ")";
  }
  return text;
}

}  // namespace

int Oli_Print_Factor_Table(OliDoc* stream, OliFactorTable* table) {
  if (!table || table->combinations <= 0 || table->load_cases <= 0) return -1;
  const int k = table->combinations;
  std::vector<const char*> texts(static_cast<size_t>(k));
  for (int c = 0; c < k; ++c) {
    std::string t = Factor_Text(*table, c);
    table->texts[c] = static_cast<char*>(Resize_Block(table->texts[c], t.size() + 1, 0));
    std::memcpy(table->texts[c], t.c_str(), t.size() + 1);
    texts[static_cast<size_t>(c)] = table->texts[c];
  }
  auto widest = [&](const char* const* list) {
    int w = 1;
    for (int c = 0; list && c < k; ++c) w = std::max(w, Oli_Printed_Length(list[c] ? list[c] : ""));
    return w;
  };
  OliTableColumn* cols = nullptr;
  OliTableColumn_Alloc(4, &cols);
  int n = 0;
  OliTableColumn& number = cols[n++];
  std::strcpy(number.unit, "LK");
  number.width = 3;
  if (!table->skip_names) {
    OliTableColumn& c = cols[n++];
    std::strcpy(c.unit, "Bezeichnung");
    std::strcpy(c.kind, "TXT");
    c.values = table->combination_names;
    c.width = widest(table->combination_names);
  }
  if (!table->skip_situations) {
    OliTableColumn& c = cols[n++];
    std::strcpy(c.unit, "Bemessungssit.");
    std::strcpy(c.kind, "TXT");
    c.values = table->situations;
    c.width = widest(table->situations);
  }
  OliTableColumn& factors = cols[n++];
  std::strcpy(factors.unit, "Faktorisierung");
  std::strcpy(factors.kind, "TXT");
  factors.values = texts.data();
  factors.width = widest(texts.data());
  int r = OliTabelle(stream, n, k, cols, nullptr, nullptr, 0, table->counter ? OLI_TABLE_COMPACT_HEAD | OLI_TABLE_COLUMN_OPTIONS : OLI_TABLE_COMPACT_HEAD, nullptr, nullptr, 0, nullptr);
  OLI_setFlags(stream, OLI_FLAGS_NORMAL);
  Free_Block(&cols);
  s_col.allocated_columns = 0;
  return r;
}

void Oli_Writer_Reset_Module_State(void) { s_mod = WriterModule{}; }
