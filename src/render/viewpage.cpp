// The renderer's page as it is written: the open lanes (flows of blocks),
// bands (lanes laid over each other, for content side by side after a stored
// position) and keep groups (reserved space that must not be split by a page
// break); the lines of the document as they are read; the layout records.

#include "render/viewpage.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "core/codepage.h"
#include "render/olirecords.h"
#include "render/viewtext.h"

namespace oliview {

namespace {

constexpr int kMaxNotesShown = 200;
constexpr int kMaxNesting = 64;

}  // namespace

// ---------------------------------------------------------------------------
// The page as it is written: the open lanes and the groups they belong to.

void Page_Out::Flush() {
  if (fd < 0 || s.empty()) return;
  size_t off = 0;
  while (!failed && off < s.size()) {
    ssize_t w = write(fd, s.data() + off, s.size() - off);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      failed = true;
      error = w < 0 ? errno : ENOSPC;
    } else {
      off += size_t(w);
    }
  }
  s.clear();
}

void Settle(Doc& d) {
  if (!d.band_to_close) return;
  d.out.s += "</div>";
  d.band_to_close = 0;
}

void Begin_Append(Doc& d) {
  Settle(d);
  Top(d).lane_empty = false;
}

void Flush_Pending_Spacer(Doc& d) {
  if (d.pending > 0.0005) {
    Begin_Append(d);
    d.out.s += "<div class=\"mv\" style=\"height:";
    Put_Num(d.out.s, d.pending);
    d.out.s += "cm\"></div>";
  }
  d.pending = 0;
}

// Ends the innermost frame. A band's lane keeps its trailing space, so that the
// band reaches down to the lowest content written in it; a keep group hands its
// pending move on to the flow around it. The band itself stays open until
// something follows it, for a later lane of it.
void Pop_Frame(Doc& d) {
  if (d.frames.size() <= 1) return;
  Frame f = d.frames.back();
  if (f.kind == OWNER_BAND) Flush_Pending_Spacer(d);
  Settle(d);
  d.out.s += "</div>";  // the lane
  d.frames.pop_back();
  if (f.kind == OWNER_BAND) d.band_to_close = f.owner;
  else d.out.s += "</div>";
}

namespace {

void Close_Satisfied_Keeps(Doc& d) {
  while (d.frames.size() > 1 && Top(d).kind == OWNER_KEEP && Top(d).have >= Top(d).need - 1e-9) Pop_Frame(d);
}

}  // namespace

std::string Block_Style(Doc& d, double extra_top) {
  double top = d.pending + extra_top;
  d.pending = 0;
  std::string s;
  if (std::fabs(top) > 0.0005) s += "margin-top:" + Num(top) + "cm;";
  if (std::fabs(d.left) > 0.0005) s += "margin-left:" + Num(d.left) + "cm;";
  if (std::fabs(d.right) > 0.0005) s += "margin-right:" + Num(d.right) + "cm;";
  return s;
}

void Place(Doc& d, std::string_view html, double height, double slack) {
  Begin_Append(d);
  d.out.s += html;
  d.pending = slack;
  d.content = true;
  for (Frame& f : d.frames)
    if (f.kind == OWNER_KEEP) f.have += height + slack;
  Close_Satisfied_Keeps(d);
  d.out.Maybe_Flush();
}

void Place_Marker(Doc& d, std::string_view html) {
  Begin_Append(d);
  d.out.s += html;
}

namespace {

// A band or keep group with its first lane at the current place; what follows
// goes into that lane. style: the band's own style.
long Open_Frame(Doc& d, OwnerKind kind, double need, const std::string& style) {
  Begin_Append(d);
  if (kind == OWNER_BAND) {
    d.out.s += "<div class=\"band\"";
    if (!style.empty()) d.out.s += " style=\"" + style + "\"";
    d.out.s += ">";
  } else if (d.pending < -0.0005) {
    // A move upward before the group is the group's: taken by its first
    // block, it would leave that block above the group, on the page before
    // when the group goes to the next one.
    d.out.s += "<div class=\"keep\" style=\"margin-top:" + Num(d.pending) + "cm\">";
    d.pending = 0;
  } else {
    d.out.s += "<div class=\"keep\">";
  }
  d.out.s += "<div class=\"lane\">";
  Frame f;
  f.kind = kind;
  f.owner = ++d.owners;
  f.need = need;
  d.frames.push_back(f);
  return f.owner;
}

void Open_Keep(Doc& d, double need) {
  if (need <= 0.0005) return;
  for (size_t i = 1; i < d.frames.size(); ++i) {
    const Frame& f = d.frames[i];
    if (f.kind != OWNER_KEEP || f.have <= 0.0 || f.need - f.have > need + 1e-9) continue;
    while (d.frames.size() > i) Pop_Frame(d);
    break;
  }
  if (d.frames.size() > 1 && Top(d).kind == OWNER_KEEP && Top(d).lane_empty) {
    Top(d).need = std::max(Top(d).need, need);
    return;
  }
  if (d.frames.size() >= size_t(kMaxNesting)) return;
  Open_Frame(d, OWNER_KEEP, need, std::string());
}

void Store_Position(Doc& d, long slot) {
  if (slot < 0 || slot > 9) return;
  if (d.frames.size() >= size_t(kMaxNesting)) {
    d.slot[slot] = 0;
    return;
  }
  std::string style;
  if (std::fabs(d.pending) > 0.0005) style = "margin-top:" + Num(d.pending) + "cm";
  long band = Open_Frame(d, OWNER_BAND, 0, style);
  d.pending = 0;
  d.slot[slot] = band;
  d.last_store = band;
}

int Frame_Of(const Doc& d, long owner) {
  for (size_t i = d.frames.size(); i-- > 1;)
    if (d.frames[i].owner == owner) return int(i);
  return -1;
}

// Back to a stored position: what follows is laid over what came after the
// store, in a new lane of the same band.
void Restore_Position(Doc& d, long slot) {
  if (slot < 0 || slot > 9 || !d.slot[slot]) return;
  long band = d.slot[slot];
  int j = Frame_Of(d, band);
  if (j < 0) {
    // A band already ended may take another lane while nothing follows it.
    if (d.band_to_close != band) return;
    if (d.frames.size() >= size_t(kMaxNesting)) return;
    d.band_to_close = 0;
    d.out.s += "<div class=\"lane\">";
    Frame f;
    f.kind = OWNER_BAND;
    f.owner = band;
    d.frames.push_back(f);
    d.pending = 0;
    return;
  }
  while (int(d.frames.size()) - 1 > j) Pop_Frame(d);
  Flush_Pending_Spacer(d);
  Settle(d);
  d.out.s += "</div><div class=\"lane\">";
  Top(d).lane_empty = true;
  d.pending = 0;
}

// Mode 4: below the lowest content since the last store (the end of a band).
void Move_Below_Band(Doc& d, double cm) {
  int j = d.last_store ? Frame_Of(d, d.last_store) : -1;
  d.last_store = 0;
  if (j < 0) {
    d.pending = std::max(d.pending, 0.0) + cm;
    return;
  }
  while (int(d.frames.size()) > j) Pop_Frame(d);
  Close_Satisfied_Keeps(d);
  d.pending = cm;
}

}  // namespace

void Page_Break(Doc& d) {
  while (d.frames.size() > 1 && Top(d).kind == OWNER_KEEP) Pop_Frame(d);
  d.pending = 0;
  if (!d.content) return;  // a break before the first content makes no empty page
  Place_Marker(d, "<div class=\"pb\"></div>");
}

void Note(Doc& d, size_t line_no, const std::string& what_cp850, std::string_view raw) {
  ++d.notes;
  std::string text = what_cp850;
  if (line_no) text = "Zeile " + std::to_string(line_no) + ": " + text;
  if (d.first_message.empty()) d.first_message = text;
  if (d.notes_shown >= kMaxNotesShown) return;
  ++d.notes_shown;
  std::string html = "<div class=\"blk oli-note\">" + Html_Cp850(text);
  if (!raw.empty()) {
    if (raw.size() > 160) raw = raw.substr(0, 160);
    html += ": " + Html_Cp850(CP_STRING_OPEN_STR + std::string(raw) + CP_STRING_CLOSE_STR);
  }
  html += "</div>";
  Place_Marker(d, html);
  d.content = true;
}

// ---------------------------------------------------------------------------
// Reading lines.

void Unread(Reader& r) {
  if (r.lines_read == 0) return;
  size_t end = r.at;
  if (end > 0 && r.data[end - 1] == '\n') --end;
  size_t start = end;
  while (start > 0 && r.data[start - 1] != '\n') --start;
  r.at = start;
  --r.lines_read;
}

void Mark_Truncated(Doc& d, const Reader& r) {
  if (!d.truncated) d.truncated_line = r.Line_Count();
  d.truncated = 1;
}

// ---------------------------------------------------------------------------
// Layout records.

bool Is_Record_Line(std::string_view line) {
  return Starts_With(line, "#OLI_") || Starts_With(line, "#SETFLAGS") || Starts_With(line, "#SETYPOS") ||
         Starts_With(line, "#SETMARGINS");
}

namespace {

std::string Bookmark_Html(Doc& d, std::string_view text) {
  Style st;
  Scan_Text(text, st, false, d.markup, d.scratch);
  std::string out;
  Put_Text_Tokens(out, d.markup);
  return out;
}

void Bookmark(Doc& d, long kind, bool has_text, std::string_view text) {
  if (kind == OLI_BOOKMARK_OPEN_LEVEL || (kind == OLI_BOOKMARK_HEADING && has_text && !Trim(text).empty())) {
    TocEntry e;
    e.depth = d.toc_depth;
    e.html = Bookmark_Html(d, text);
    e.id = "bm" + std::to_string(++d.anchors);
    e.combination = d.next_combination && kind == OLI_BOOKMARK_OPEN_LEVEL;
    if (kind == OLI_BOOKMARK_OPEN_LEVEL) d.next_combination = false;
    Place_Marker(d, "<div class=\"anchor\" id=\"" + e.id + "\"></div>");
    d.toc.push_back(std::move(e));
    if (kind == OLI_BOOKMARK_OPEN_LEVEL && d.toc_depth < 20) ++d.toc_depth;
  } else if (kind == OLI_BOOKMARK_CLOSE_LEVEL) {
    if (d.toc_depth > 0) --d.toc_depth;
  } else if (kind == OLI_BOOKMARK_BEFORE_COMBINATION) {
    d.next_combination = true;
  }
}

void Set_Margins(Doc& d, long mode, double left, double right) {
  if ((mode & OLI_MARGINS_MODE_MASK) != OLI_MARGINS_CM) return;
  if (left < 0) {
    d.left = d.before_left;
    d.right = d.before_right;
    return;
  }
  d.before_left = d.left;
  d.before_right = d.right;
  d.left = left;
  d.right = right;
}

}  // namespace

void Layout_Record(Doc& d, std::string_view line, size_t line_no) {
  std::vector<std::string_view>& w = d.words;
  Words(line, &w);
  std::string_view key = w.empty() ? std::string_view() : w[0];
  auto num = [&](size_t i, double* v) { return i < w.size() && To_Double(w[i], v); };
  auto inum = [&](size_t i, long* v) { return i < w.size() && To_Int(w[i], v); };
  double a = 0, b = 0;
  long m = 0;
  bool ok = true;
  d.recognised = true;
  if (key == "#OLI_YPOS" || key == "#SETYPOS") {
    ok = inum(1, &m) && num(2, &a);
    if (ok && m == OLI_YPOS_MOVE) d.pending += a;
    if (ok && m == OLI_YPOS_BELOW_LOWEST) Move_Below_Band(d, a);
  } else if (key == "#OLI_RESERVE") {
    ok = num(1, &a);
    if (ok) Open_Keep(d, a);
  } else if (key == "#OLI_STORE_Y") {
    ok = inum(1, &m);
    if (ok) Store_Position(d, m);
  } else if (key == "#OLI_RESTORE_Y") {
    ok = inum(1, &m);
    if (ok) Restore_Position(d, m);
  } else if (key == "#OLI_MARGINS" || key == "#SETMARGINS") {
    ok = inum(1, &m) && num(2, &a) && num(3, &b);
    if (ok) Set_Margins(d, m, a, b);
  } else if (key == "#OLI_PUSH_MARGINS") {
    if (d.margin_stack.size() < 1000) d.margin_stack.emplace_back(d.left, d.right);
  } else if (key == "#OLI_POP_MARGINS") {
    if (d.margin_stack.empty()) {
      d.left = d.right = 0;
    } else {
      d.left = d.margin_stack.back().first;
      d.right = d.margin_stack.back().second;
      d.margin_stack.pop_back();
    }
  } else if (key == "#OLI_RESET_MAX_MARGIN") {
    // side-by-side columns are bands already; nothing to track
  } else if (key == "#OLI_BOOKMARK") {
    ok = inum(1, &m) && w.size() >= 3;
    if (ok) {
      std::string_view text;
      if (Delimited_Text(line, &text)) {
        Bookmark(d, m, true, text);
      } else if (w[2] == "-" || w[2][0] == '=') {
        Bookmark(d, m, false, std::string_view());
      } else {
        ok = false;
      }
    }
  } else if (key == "#OLI_FLAGS" || key == "#SETFLAGS") {
    ok = inum(1, &m);
    if (ok) {
      d.flags = m;
      d.flags_set = true;
    }
  } else if (key == "#OLI_LAYOUT") {
    ok = inum(1, &m);
  } else if (key == "#OLI_PRINTED") {
    // When and by what the printout was written, for the pages' foot; a
    // continued printout names its last writing.
    ok = w.size() >= 3;
    if (ok) {
      d.printed.clear();
      const std::string_view rest = Trim(line.substr(key.size()));
      for (unsigned char c : rest) Append_Utf8(d.printed, Doc_Code_Point(c));
    }
  } else if (key == "#OLI_CONVERSION") {
    ok = inum(1, &m);
    if (ok) d.conversion = m;
  } else {
    Note(d, line_no, "Unbekannter Steuersatz", line);
    return;
  }
  if (!ok) Note(d, line_no, "Steuersatz nicht lesbar", line);
}

bool Record_Or_Unread(Doc& d, Reader& r, const std::string& line) {
  if (Is_Record_Line(line)) {
    Layout_Record(d, line, r.Line_No());
    return true;
  }
  Unread(r);
  return false;
}

}  // namespace oliview
