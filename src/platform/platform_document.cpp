// Layout calls of the document library. Each writes one record line
// "#OLI_..." into the printout stream (form: docs/oli-records.md), always on
// a fresh line, through the program's stdio table when it is registered.

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "core/codepage.h"
#include "core/jc_assert.h"
#include "platform/kvrogrft.h"
#include "platform/kvrowin.h"
#include "render/olimarkup.h"

namespace {

struct StreamState {
  long position = -1;  // stream position after the last noted output
  bool at_line_start = true;
  // A document written only through the reporting writers: its position is
  // counted instead of asked of the stream after every piece of text.
  bool counted = false;
  std::string* capture = nullptr;  // receives a copy of what is noted
};

std::mutex g_doc_mutex;
std::map<FILE*, StreamState> g_streams;  // entries are never erased

// The state of the stream, made on first use. The printout alternates
// between its document and its plot file thousands of times: the thread
// keeps the last few, and the map's nodes stay where they are.
struct Recent {
  FILE* stream;
  StreamState* state;
};
thread_local Recent t_recent[4] = {};
thread_local int t_next_recent = 0;
// The stream written last, found without a search: most writes follow one
// to the same stream.
thread_local Recent t_last = {};

[[gnu::noinline]] StreamState* Find_State(FILE* stream) {
  for (const Recent& r : t_recent)
    if (r.stream == stream) return (t_last = r).state;
  StreamState* state;
  {
    std::lock_guard<std::mutex> lock(g_doc_mutex);
    state = &g_streams[stream];
  }
  t_recent[t_next_recent] = {stream, state};
  t_next_recent = (t_next_recent + 1) % 4;
  t_last = {stream, state};
  return state;
}

inline StreamState* State_Of(FILE* stream) {
  return t_last.stream == stream ? t_last.state : Find_State(stream);
}

bool At_Line_Start(FILE* doc) {
  long pos = std::ftell(doc);
  if (pos <= 0) return true;
  StreamState* st = State_Of(doc);
  if (st->position != pos) {
    // Nothing we know of was written last; the writers end their own lines.
    // A counted document counts on from here.
    if (st->counted) st->position = pos;
    return true;
  }
  return st->at_line_start;
}

PlatformFormatter g_formatter = nullptr;

void Write_Record(FILE* doc, const char* format, ...) {
  if (!doc) return;  // null doc: the caller computes without printing
  // A line break first when the stream is inside a line, the record of at
  // most 1199 bytes, its line end.
  char text[1 + 1200 + 1];
  char* line = text + 1;
  va_list ap;
  va_start(ap, format);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int n = g_formatter ? g_formatter(line, 1200, format, ap) : std::vsnprintf(line, 1200, format, ap);
#pragma GCC diagnostic pop
  va_end(ap);
  size_t length = n < 0 ? 0 : std::strlen(line);
  line[length++] = '\n';
  line[length] = '\0';
  char* record = line;
  if (!At_Line_Start(doc)) *--record = '\n';
  if (QVX_STDIO_FCT && QVX_STDIO_FCT->fprintf_fn) {
    QVX_STDIO_FCT->fprintf_fn(doc, "%s", record);
  } else {
    std::fputs(record, doc);
  }
  // Whether or not the forwarder reported it, the record ended its line
  // where the stream now stands.
  StreamState* st = State_Of(doc);
  st->position = std::ftell(doc);
  st->at_line_start = true;
}

}  // namespace

namespace {

inline void Note(FILE* stream, StreamState* st, const char* bytes, size_t count) {
  if (st->capture) st->capture->append(bytes, count);
  st->at_line_start = bytes[count - 1] == '\n';
  if (st->counted)
    st->position += long(count);
  else
    st->position = std::ftell(stream);
}

}  // namespace

void Platform_Set_Formatter(PlatformFormatter formatter) { g_formatter = formatter; }

void Platform_Note_Stream_Output(FILE* stream, const char* bytes, size_t count) {
  if (!stream || !bytes || count == 0) return;
  Note(stream, State_Of(stream), bytes, count);
}

namespace {

// The bytes into a stream of one thread without its lock. Where they fit
// the room left in its buffer they are put there as putc_unlocked puts a
// character (the C library's own macro moves the same pointer); a printout
// line costs fwrite more than its copy. A stream not in writing, or one
// buffered by lines whose end marker stands behind its pointer, has no room
// here and goes through fwrite.
inline size_t Write_Unlocked(FILE* stream, const char* bytes, size_t count) {
#ifdef __GLIBC__
  if (stream->_IO_write_ptr && stream->_IO_write_end > stream->_IO_write_ptr &&
      count <= size_t(stream->_IO_write_end - stream->_IO_write_ptr)) {
    std::memcpy(stream->_IO_write_ptr, bytes, count);
    stream->_IO_write_ptr += count;
    return count;
  }
#endif
  return fwrite_unlocked(bytes, 1, count, stream);
}

}  // namespace

size_t Platform_Write_Stream(FILE* stream, const char* bytes, size_t count) {
  if (!stream || !bytes || count == 0) return 0;
  StreamState& st = *State_Of(stream);
  // A counted document is the program's own and written from one thread:
  // its writes need not take the stream's lock.
  const size_t written = st.counted ? Write_Unlocked(stream, bytes, count) : std::fwrite(bytes, 1, count, stream);
  // A write the stream did not take whole is not noted.
  if (written == count) Note(stream, &st, bytes, count);
  return written;
}

void Platform_Count_Stream(FILE* stream) {
  if (JC_NEVER(!stream)) return;
  StreamState& st = *State_Of(stream);
  st.counted = true;
  st.position = std::ftell(stream);
  st.at_line_start = true;
}

void Platform_Capture_Stream(FILE* stream, std::string* sink) {
  if (stream) State_Of(stream)->capture = sink;
}

bool Platform_Stream_At_Line_Start(FILE* stream) { return !stream || At_Line_Start(stream); }

void Platform_Forget_Stream(FILE* stream) {
  if (JC_NEVER(!stream)) return;
  // A stream opened later at the same address starts afresh.
  *State_Of(stream) = StreamState{};
}

void OLI_setYPositionCM(OliDoc* doc, int mode, double cm) { Write_Record(doc, "#OLI_YPOS %d %.4f", mode, cm); }

void OLI_reserveSpaceCM(OliDoc* doc, double cm) { Write_Record(doc, "#OLI_RESERVE %.4f", cm); }

void OLI_storeYPosition(OliDoc* doc, int slot) { Write_Record(doc, "#OLI_STORE_Y %d", slot); }

void OLI_restoreYPosition(OliDoc* doc, int slot) { Write_Record(doc, "#OLI_RESTORE_Y %d", slot); }

void OLI_setMarginsCM(OliDoc* doc, int mode, double left, double right) {
  Write_Record(doc, "#OLI_MARGINS %d %.4f %.4f", mode, left, right);
}

void OLI_pushMargins(OliDoc* doc, int flags) { Write_Record(doc, "#OLI_PUSH_MARGINS %d", flags); }

void OLI_popMargins(OliDoc* doc, int flags) { Write_Record(doc, "#OLI_POP_MARGINS %d", flags); }

void OLI_resetMaxMargin(OliDoc* doc) { Write_Record(doc, "#OLI_RESET_MAX_MARGIN"); }

void OLI_setBookmark(OliDoc* doc, int kind, const char* text) {
  if (!text) {
    Write_Record(doc, "#OLI_BOOKMARK %d -", kind);
    return;
  }
  // A line end inside the text would break the one-line record.
  std::string t(text);
  for (char& c : t) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  Write_Record(doc, "#OLI_BOOKMARK %d %s%s%s", kind, CP_STRING_OPEN_STR, t.c_str(), CP_STRING_CLOSE_STR);
}

void OLI_setBookmark(OliDoc* doc, int kind, int value) { Write_Record(doc, "#OLI_BOOKMARK %d =%d", kind, value); }

void OLI_setFlags(OliDoc* doc, int flags) { Write_Record(doc, "#OLI_FLAGS %d", flags); }

void OLI_setLayout(OliDoc* doc, int layout) { Write_Record(doc, "#OLI_LAYOUT %d", layout); }

void OLI_setConvertionFlags(OliDoc* doc, int on) { Write_Record(doc, "#OLI_CONVERSION %d", on); }

int MT_String_Length(const char* text) {
  if (!text) return 0;  // null text measures 0, tests rely on it
  int count = 0;
  for (size_t i = 0; text[i];) {
    size_t m = Oli_Markup_Length(text + i);
    if (m) {
      i += m;
    } else {
      ++count;
      ++i;
    }
  }
  return count;
}
