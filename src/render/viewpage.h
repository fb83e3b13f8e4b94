#pragma once
// The renderer's page as it is written, the document as it is read, and the
// layout records between the blocks. The page is a nesting of lanes (flows of
// blocks), bands (lanes laid over each other, for content side by side after a
// stored position) and keep groups (reserved space that must not be split by
// a page break), so that the browser works out every height itself. Only the
// open elements are remembered, and a band's end waits until the next thing
// after it shows that no further lane returns into it.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "render/viewmarkup.h"

namespace oliview {

// Page metrics of the printout, in cm.
inline constexpr double kPageWidth = 17.0;
inline constexpr double kLine = 0.38;
// Page held before it is handed on, and the most a block of text or a table
// holds before what it has is shown as a block of its own.
inline constexpr size_t kFlushBytes = size_t(1) << 20;
inline constexpr size_t kBlockBytes = size_t(4) << 20;

enum OwnerKind { OWNER_PAGE, OWNER_BAND, OWNER_KEEP };

// One open lane of the page and the group it belongs to.
struct Frame {
  OwnerKind kind = OWNER_PAGE;  // what this lane belongs to
  long owner = 0;               // the band or keep group (numbered from 1); 0 for the page
  bool lane_empty = true;       // nothing written into the lane yet
  double need = 0, have = 0;    // keep groups: reserved and placed height
};

// A line of the contents, with the anchor it links to.
struct TocEntry {
  int depth = 0;
  std::string html;
  std::string id;
  bool combination = false;
};

// The lines of the document, read in place.
struct Reader {
  const char* data = nullptr;
  size_t size = 0;
  size_t at = 0;          // where the next line starts
  size_t lines_read = 0;  // 1-based number of the line read last
  bool last_unterminated = false;
  size_t Line_No() const { return lines_read; }
  bool At_End() const { return at >= size; }
  // The line that starts at `from` without its line end, and where the next starts.
  std::string_view Line_At(size_t from, size_t* next) const {
    const void* nl = std::memchr(data + from, '\n', size - from);
    size_t end = nl ? size_t(static_cast<const char*>(nl) - data) : size;
    *next = nl ? end + 1 : size;
    std::string_view l(data + from, end - from);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    return l;
  }
  size_t Line_Count() const {
    size_t n = size_t(std::count(data, data + size, '\n'));
    return last_unterminated ? n + 1 : n;
  }
};

// Where the page goes: into a string, handed on in pieces when a sink is set.
struct Page_Out {
  std::string s;
  int fd = -1;       // the sink, or -1: everything stays in s
  bool failed = false;
  int error = 0;
  void Flush();
  void Maybe_Flush() {
    if (s.size() >= kFlushBytes) Flush();
  }
};

// The rendering under way: the page, what is in force (margins, stored
// positions, flags), the contents and the notes; and the room the readers reuse.
struct Doc {
  Page_Out out;
  std::vector<Frame> frames;
  long owners = 0;            // bands and keep groups opened so far
  long band_to_close = 0;     // a band whose end is not written yet, 0 when none
  double pending = 0;  // vertical move waiting for the next block, cm
  double left = 0, right = 0;
  double before_left = 0, before_right = 0;  // margins before the last non-negative set
  std::vector<std::pair<double, double>> margin_stack;
  long slot[10] = {};
  long last_store = 0;
  long flags = 0;
  bool flags_set = false;
  long conversion = 0;
  bool content = false;
  bool recognised = false;  // at least one block or record was read
  int anchors = 0;
  std::vector<TocEntry> toc;
  int toc_depth = 0;
  bool next_combination = false;
  int notes = 0;
  int notes_shown = 0;
  int missing_pictures = 0;  // shown as notes, not counted among them
  std::string first_missing;  // code page 850
  std::string first_message;  // code page 850
  int truncated = 0;
  size_t truncated_line = 0;
  std::string title;       // escaped for the page
  std::string title_text;  // UTF-8
  std::string printed;     // date, time and program of the writing, UTF-8
  Line_Markup markup;
  std::string scratch;
  std::vector<std::string_view> words;
  std::vector<double> numbers;
};

inline Frame& Top(Doc& d) { return d.frames.back(); }

// Writes the end of a band that is done: something else follows it.
void Settle(Doc& d);
// The start of an element in the innermost lane.
void Begin_Append(Doc& d);
// The waiting vertical move as a spacer of its own.
void Flush_Pending_Spacer(Doc& d);
// Ends the innermost frame; a band stays open until something follows it.
void Pop_Frame(Doc& d);
// The style of a block placed now: the waiting vertical move and the margins.
std::string Block_Style(Doc& d, double extra_top);
// Width left between the margins, cm.
inline double Free_Width(const Doc& d) { return kPageWidth - d.left - d.right; }
// Places a finished block; height is our estimate of what it takes on paper,
// slack the room below it that the next move may take back.
void Place(Doc& d, std::string_view html, double height, double slack);
// An element that takes no room (an anchor, a break, a note).
void Place_Marker(Doc& d, std::string_view html);
void Page_Break(Doc& d);
// A visible note for what could not be read; line_no 0 names no line.
void Note(Doc& d, size_t line_no, const std::string& what_cp850, std::string_view raw);

// The next line without its line end; false at the end of the document.
// Called for every line: kept inline.
inline bool Next_Line(Reader& r, std::string* line) {
  if (r.At_End()) return false;
  size_t next = 0;
  std::string_view l = r.Line_At(r.at, &next);
  line->assign(l.data(), l.size());
  r.at = next;
  ++r.lines_read;
  return true;
}
// Steps back over the line read last.
void Unread(Reader& r);
void Mark_Truncated(Doc& d, const Reader& r);

bool Is_Record_Line(std::string_view line);
// Applies a layout record (or notes it as unknown or unreadable).
void Layout_Record(Doc& d, std::string_view line, size_t line_no);
// A command line inside a table or graphic block: a layout record is applied
// and the block goes on (true); any other command ends the block and is read
// again after it (false).
bool Record_Or_Unread(Doc& d, Reader& r, const std::string& line);

}  // namespace oliview
