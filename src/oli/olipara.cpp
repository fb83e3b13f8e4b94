// Paragraph writer of the printout: block headers, block ends, tab blocks,
// picture records and the markup helpers.

#include "oli/olipara.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "core/codepage.h"
#include "core/jc_assert.h"
#include "core/prefix.h"
#include "core/stdio_table.h"
#include "core/textformat.h"
#include "core/textutil.h"
#include "oli/olistate.h"
#include "platform/kvrogrft.h"
#include "platform/kvrowin.h"

namespace {

enum StreamState { kUninitialised = 0, kNoBlock = 1, kLineStart = 2, kInLine = 3 };

constexpr int kMaxTabs = 100;

struct OliWriterState {
  int state = kUninitialised;
  OliParaFormat current{};
  OliParaFormat written{};
  int current_version = 0;
  int written_version = 0;
  // The current format is known to be the written one: the format was
  // compared, or written, since either last changed.
  bool same_as_written = false;
  int tab_count = 0;  // 0 none, 1..100 explicit stops, -1 one regular distance
  double tab_positions[kMaxTabs] = {};
  int tab_kinds[kMaxTabs] = {};
};

OliWriterState s_writer;
[[maybe_unused]] const bool kStateRegistered = Oli_Register(s_writer);


// The text of the format in the thread's buffer, valid until the thread
// formats the next one; null when the format is refused. Most printout lines
// are longer than a string holds without the heap.
const std::string* Format_Va(const char* format, va_list ap) {
  thread_local std::string text;
  text.clear();
  return Text_Format_Append(&text, format, ap) >= 0 ? &text : nullptr;
}

// The bytes into the stream as Oli_Stream_Write writes a text.
int Write_Through(OliDoc* stream, const char* bytes, size_t n) {
  int r;
  if (Stdio_Own_Fprintf(QVX_STDIO_FCT)) {
    // What the program's fprintf would do with "%s", without formatting
    // the text once more; it has told the platform already.
    return Stdio_Write_Bytes(stream, bytes, n) >= 0 ? 0 : -1;
  } else if (QVX_STDIO_FCT && QVX_STDIO_FCT->fprintf_fn) {
    r = QVX_STDIO_FCT->fprintf_fn(stream, "%.*s", static_cast<int>(n), bytes);
  } else {
    r = std::fwrite(bytes, 1, n, stream) == n ? static_cast<int>(n) : -1;
  }
  Platform_Note_Stream_Output(stream, bytes, n);
  return r < 0 ? -1 : 0;
}

// What one writer call puts into its stream, gathered and written in one
// piece: a printout line is half a dozen pieces of a few bytes each, and
// every write costs more than the bytes it moves.
struct Gathered {
  OliDoc* stream = nullptr;
  std::string bytes;
  int depth = 0;
};
thread_local Gathered t_gathered;

bool Gathering_For(const OliDoc* stream) { return t_gathered.depth > 0 && t_gathered.stream == stream; }

// Writes what is gathered: before the writer hands the stream to a function
// that may write to it in its own way, and at the end.
int Flush_Gathered() {
  Gathered& g = t_gathered;
  if (g.bytes.empty()) return 0;
  const int r = Write_Through(g.stream, g.bytes.data(), g.bytes.size());
  g.bytes.clear();
  return r;
}

// Gathers the writes to the stream while it lives (the outermost one for
// that stream writes them); a writer for another stream meanwhile writes
// through.
class Gathering {
 public:
  explicit Gathering(OliDoc* stream) {
    Gathered& g = t_gathered;
    if (g.depth > 0 && g.stream != stream) return;
    if (g.depth == 0) g.stream = stream;
    ++g.depth;
    counted_ = true;
  }
  Gathering(const Gathering&) = delete;
  Gathering& operator=(const Gathering&) = delete;
  ~Gathering() { Finish(0); }
  // The writer's result, or -1 when the gathered bytes did not all go out.
  int Finish(int result) {
    if (!counted_) return result;  // finished before: the bytes went out then
    counted_ = false;
    if (--t_gathered.depth > 0) return result;
    return Flush_Gathered() < 0 ? -1 : result;
  }

 private:
  bool counted_ = false;
};

// A function handed the stream writes into it after what is gathered, and
// as it likes: nothing it writes is gathered with what comes before it.
int Call_Writer(OliParaWriter writer, OliDoc* stream, void* data) {
  if (writer == Oli_Para_Tab_Writer) return writer(stream, data);
  if (Flush_Gathered() < 0) return 0;
  Gathered& g = t_gathered;
  const int depth = g.depth;
  OliDoc* const gathering = g.stream;
  g.depth = 0;
  const int r = writer(stream, data);
  g.depth = depth;
  g.stream = gathering;
  return r;
}

int Stream_Write_Bytes(OliDoc* stream, const char* bytes, size_t n) {
  if (!stream || !bytes) return -1;  // null doc: the caller computes without printing
  if (n == 0) return 0;
  if (Gathering_For(stream)) {
    t_gathered.bytes.append(bytes, n);
    return 0;
  }
  return Write_Through(stream, bytes, n);
}

void Ensure_Initialised() {
  if (s_writer.state != kUninitialised) return;
  s_writer.state = kNoBlock;
  s_writer.current = Oli_Para_Default_Format();
  s_writer.written = Oli_Para_Default_Format();
  s_writer.same_as_written = false;
  s_writer.tab_count = 0;
  s_writer.current_version = 0;
  s_writer.written_version = 0;
}

// The format the setters change, the writer state initialised first.
OliParaFormat& Current() {
  Ensure_Initialised();
  s_writer.same_as_written = false;
  return s_writer.current;
}

// A NaN equals a NaN here: the test is whether the format changed.
bool Same_Double(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool Same_Format(const OliParaFormat& a, const OliParaFormat& b) {
  return a.flags == b.flags && a.writer_1 == b.writer_1 && a.writer_2 == b.writer_2 && a.mode == b.mode &&
         Same_Double(a.space_before, b.space_before) && Same_Double(a.extra_distance, b.extra_distance) &&
         a.space_before_unit == b.space_before_unit && a.extra_distance_unit == b.extra_distance_unit &&
         Same_Double(a.left_indent, b.left_indent) && Same_Double(a.second_indent, b.second_indent) &&
         a.left_indent_unit == b.left_indent_unit && a.second_indent_unit == b.second_indent_unit &&
         Same_Double(a.line_factor, b.line_factor) && a.pair_a == b.pair_a && a.pair_b == b.pair_b &&
         a.tab_writer == b.tab_writer && a.writer_data == b.writer_data;
}

// "Not v" for the header bits; a NaN counts as equal.
bool Differs(double x, double v) { return !std::isnan(x) && x != v; }

int Header_Flag_Word(const OliParaFormat& f) {
  int w = f.flags & ~OLI_PARA_COMPUTED;
  if (f.writer_1) w |= OLI_PARA_WRITER_1;
  if (f.writer_2) w |= OLI_PARA_WRITER_2;
  if (Differs(f.space_before, 0.0)) w |= OLI_PARA_SPACE_BEFORE;
  if (Differs(f.left_indent, 0.0) || Differs(f.second_indent, 0.0)) w |= OLI_PARA_INDENTS;
  if (f.tab_writer) w |= OLI_PARA_TABS;
  if (f.pair_a != 0 || f.pair_b != 0) w |= OLI_PARA_PAIR;
  if (Differs(f.line_factor, 1.0)) w |= OLI_PARA_LINE_FACTOR;
  if (Differs(f.extra_distance, 0.0)) w |= OLI_PARA_EXTRA_DISTANCE;
  return w;
}

int Write_Header_Records(OliDoc* stream, const OliParaFormat* format, bool with_showpara) {
  OliParaFormat f = format ? *format : Oli_Para_Default_Format();
  int w = Header_Flag_Word(f);
  if (with_showpara && Oli_Stream_Write(stream, "\n#SHOWPARA\n") < 0) return -1;
  if (Oli_Stream_Printf(stream, "0x%x\n", static_cast<unsigned>(w)) < 0) return -1;
  if ((w & OLI_PARA_WRITER_1) && !Call_Writer(f.writer_1, stream, f.writer_data)) return -1;
  if ((w & OLI_PARA_WRITER_2) && !Call_Writer(f.writer_2, stream, f.writer_data)) return -1;
  if (Oli_Stream_Printf(stream, "%d\n", f.mode) < 0) return -1;
  if ((w & OLI_PARA_SPACE_BEFORE) &&
      Oli_Stream_Printf(stream, "%d %.6g\n", Oli_Unit_Code(f.space_before_unit), f.space_before) < 0)
    return -1;
  if ((w & OLI_PARA_INDENTS) && Oli_Stream_Printf(stream, "%d %.6g %d %.6g\n", Oli_Unit_Code(f.left_indent_unit),
                                                  f.left_indent, Oli_Unit_Code(f.second_indent_unit),
                                                  f.second_indent) < 0)
    return -1;
  if ((w & OLI_PARA_TABS) && !Call_Writer(f.tab_writer, stream, f.writer_data)) return -1;
  if ((w & OLI_PARA_LINE_FACTOR) && Oli_Stream_Printf(stream, "%.6g\n", f.line_factor) < 0) return -1;
  if ((w & OLI_PARA_EXTRA_DISTANCE) &&
      Oli_Stream_Printf(stream, "%d %.6g\n", Oli_Unit_Code(f.extra_distance_unit), f.extra_distance) < 0)
    return -1;
  if ((w & OLI_PARA_PAIR) && Oli_Stream_Printf(stream, "%d %d\n", f.pair_a, f.pair_b) < 0) return -1;
  return 0;
}

// What a header's records come from when no writer function of the caller's
// takes part: the format and the writer's tab stops; false otherwise. The
// key is built in place, without a growing text.
bool Header_Key(const OliParaFormat& f, bool with_showpara, std::string* out) {
  if (f.writer_1 || f.writer_2 || (f.tab_writer && f.tab_writer != Oli_Para_Tab_Writer)) return false;
  const int ints[] = {with_showpara ? 1 : 0, f.tab_writer ? 1 : 0, f.flags, f.mode, f.space_before_unit,
                      f.extra_distance_unit, f.left_indent_unit, f.second_indent_unit, f.pair_a, f.pair_b};
  const double doubles[] = {f.space_before, f.extra_distance, f.left_indent, f.second_indent, f.line_factor};
  const size_t stops = !f.tab_writer ? 0 : s_writer.tab_count < 0 ? 1 : size_t(std::min(s_writer.tab_count, kMaxTabs));
  const size_t tab_bytes = f.tab_writer ? sizeof(int) + stops * (sizeof(double) + sizeof(int)) : 0;
  out->resize(sizeof ints + sizeof doubles + tab_bytes);
  char* k = out->data();
  std::memcpy(k, ints, sizeof ints);
  std::memcpy(k += sizeof ints, doubles, sizeof doubles);
  if (f.tab_writer) {
    std::memcpy(k += sizeof doubles, &s_writer.tab_count, sizeof(int));
    std::memcpy(k += sizeof(int), s_writer.tab_positions, stops * sizeof(double));
    std::memcpy(k + stops * sizeof(double), s_writer.tab_kinds, stops * sizeof(int));
  }
  return true;
}

// The records of recent headers: a printout changes between a handful of
// formats thousands of times, and each header is a dozen numbers.
struct KeptHeader {
  std::string key, bytes;
};
constexpr size_t kKeptHeaders = 16;
thread_local std::vector<KeptHeader> t_kept_headers;
thread_local size_t t_next_kept_header = 0;

const KeptHeader* Find_Header(const std::string& key) {
  for (const KeptHeader& k : t_kept_headers)
    if (k.key == key) return &k;
  return nullptr;
}

void Keep_Header(std::string key, std::string bytes) {
  if (t_kept_headers.size() < kKeptHeaders) {
    t_kept_headers.push_back({std::move(key), std::move(bytes)});
    return;
  }
  t_kept_headers[t_next_kept_header] = {std::move(key), std::move(bytes)};
  t_next_kept_header = (t_next_kept_header + 1) % kKeptHeaders;
}

int Write_Header(OliDoc* stream, const OliParaFormat* format, bool with_showpara) {
  if (!stream) return -1;  // null doc: the caller computes without printing
  Gathering gathering(stream);
  thread_local std::string key;
  if (!Header_Key(format ? *format : Oli_Para_Default_Format(), with_showpara, &key) || !Gathering_For(stream))
    return gathering.Finish(Write_Header_Records(stream, format, with_showpara));
  if (const KeptHeader* kept = Find_Header(key)) {
    t_gathered.bytes += kept->bytes;
    return gathering.Finish(0);
  }
  const size_t start = t_gathered.bytes.size();
  const int r = Write_Header_Records(stream, format, with_showpara);
  if (r == 0) Keep_Header(key, t_gathered.bytes.substr(start));
  return gathering.Finish(r);
}

// The end record of the open block, with x the space asked for before the
// next block.
OliBlockEnd Closing_Record(double x) {
  int word = 0;
  int c = OLI_BLOCK_END_CLOSED | OLI_BLOCK_END_DISTANCE;
  if ((s_writer.current.flags & OLI_PARA_ALIGN_REPEATED) && (s_writer.written.flags & OLI_PARA_ALIGN_REPEATED)) {
    word = OLI_BLOCK_END_ALIGNED;
    c |= OLI_BLOCK_END_ALIGNED;
  }
  double distance = 0.0;
  if (Differs(x, 0.0)) {
    word = c & ~OLI_BLOCK_END_CLOSED;
    distance = x;
  } else {
    c &= ~OLI_BLOCK_END_DISTANCE;
  }
  if (s_writer.written.flags & OLI_PARA_CLOSE_FLAG) word = c;
  return OliBlockEnd{word, distance, 2};
}

void Reset_Writer(int version) {
  s_writer.current = Oli_Para_Default_Format();
  s_writer.same_as_written = false;
  s_writer.tab_count = 0;
  s_writer.current_version = version;
  s_writer.state = kNoBlock;
}

void Install_Tab_Writer() {
  s_writer.current.tab_writer = Oli_Para_Tab_Writer;
  s_writer.same_as_written = false;
  ++s_writer.current_version;
}

}  // namespace

// ---------------------------------------------------------------------------
// Output path.

int Oli_Stream_Write(OliDoc* stream, const char* text) {
  if (!stream || !text) return -1;  // null doc: the caller computes without printing
  return Stream_Write_Bytes(stream, text, std::strlen(text));
}

int Oli_Stream_Printf(OliDoc* stream, const char* format, ...) {
  if (!stream || !format) return -1;  // null doc: the caller computes without printing
  va_list ap;
  va_start(ap, format);
  if (Gathering_For(stream)) {
    std::string& bytes = t_gathered.bytes;
    const size_t start = bytes.size();
    bool nul = false;
    const int n = Text_Format_Append(&bytes, format, ap, &nul);
    va_end(ap);
    if (n < 0) return -1;
    // As a text: up to a NUL the format may have put in.
    if (nul) bytes.resize(bytes.find('\0', start));
    return 0;
  }
  const std::string* text = Format_Va(format, ap);
  va_end(ap);
  if (!text) return -1;  // a format that fails to expand writes nothing
  // As a text: up to a NUL the format may have put in.
  return Stream_Write_Bytes(stream, text->data(), std::strlen(text->c_str()));
}

// ---------------------------------------------------------------------------
// Format and state.

OliParaFormat Oli_Para_Default_Format(void) {
  OliParaFormat f{};
  f.flags = 0;
  f.writer_1 = nullptr;
  f.writer_2 = nullptr;
  f.mode = OLI_PARA_MODE_TEXT;
  f.space_before = 0.0;
  f.extra_distance = 0.0;
  f.space_before_unit = 2;
  f.extra_distance_unit = 2;
  f.left_indent = 0.0;
  f.second_indent = 0.0;
  f.left_indent_unit = 2;
  f.second_indent_unit = 2;
  f.line_factor = 1.0;
  f.pair_a = 0;
  f.pair_b = 0;
  f.tab_writer = nullptr;
  f.writer_data = nullptr;
  return f;
}

int Oli_Unit_Code(int unit_kind) {
  if (unit_kind & 2) return 2;
  if (unit_kind & 1) return 1;
  return 4;
}

void Oli_Para_Reset(void) {
  Ensure_Initialised();
  s_writer.current = Oli_Para_Default_Format();
  s_writer.same_as_written = false;
  s_writer.tab_count = 0;
  ++s_writer.current_version;
}

void Oli_Para_Set_Mode(int mode) { Current().mode = mode; }

int Oli_Para_Get_Mode(void) { return Current().mode; }

void Oli_Para_Add_Space_Before(double cm) { Current().space_before += cm; }

void Oli_Para_Set_Left_Indent(double cm) { Current().left_indent = cm; }

double Oli_Para_Get_Left_Indent(void) { return Current().left_indent; }

void Oli_Para_Set_Second_Indent(double cm) { Current().second_indent = cm; }

double Oli_Para_Get_Second_Indent(void) { return Current().second_indent; }

void Oli_Para_Set_Extra_Distance(double cm) { Current().extra_distance = cm; }

double Oli_Para_Get_Extra_Distance(void) { return Current().extra_distance; }

void Oli_Para_Set_Line_Factor(double factor) { Current().line_factor = factor; }

double Oli_Para_Get_Line_Factor(void) { return Current().line_factor; }

void Oli_Para_Set_Alignment(int bits) {
  OliParaFormat& f = Current();
  f.flags = (f.flags & ~OLI_PARA_ALIGNMENT) | (bits & OLI_PARA_ALIGNMENT);
}

void Oli_Para_Set_Close_Flag(void) {
  Ensure_Initialised();
  s_writer.written.flags |= OLI_PARA_CLOSE_FLAG;
  s_writer.same_as_written = false;
}

void Oli_Para_Clear_Tabs(void) {
  Ensure_Initialised();
  if (s_writer.tab_count == 0) return;
  s_writer.tab_count = 0;
  Install_Tab_Writer();
}

void Oli_Para_Set_Tabs(int unit_kind, const int* unit_kinds, const double* positions, int count) {
  Ensure_Initialised();
  if (count <= 0 || !positions) {
    Oli_Para_Clear_Tabs();
    return;
  }
  if (count > kMaxTabs) count = kMaxTabs;
  for (int i = 0; i < count; ++i) {
    s_writer.tab_positions[i] = positions[i];
    s_writer.tab_kinds[i] = unit_kinds ? unit_kinds[i] : unit_kind;
  }
  s_writer.tab_count = count;
  Install_Tab_Writer();
}

void Oli_Para_Set_Tab_Distance(int unit_kind, double distance) {
  Ensure_Initialised();
  if (!(distance > 0.0)) {
    Oli_Para_Clear_Tabs();
    return;
  }
  s_writer.tab_positions[0] = distance;
  s_writer.tab_kinds[0] = unit_kind;
  s_writer.tab_count = -1;
  Install_Tab_Writer();
}

// ---------------------------------------------------------------------------
// Record writers.

int Oli_Write_Para_Header(OliDoc* stream, const OliParaFormat* format) { return Write_Header(stream, format, false); }

int Oli_Open_Paragraph(OliDoc* stream, const OliParaFormat* format) { return Write_Header(stream, format, true); }

namespace {

__attribute__((format(printf, 2, 3))) bool Append_Formatted(std::string* out, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = Text_Format_Append(out, format, ap);
  va_end(ap);
  return n >= 0;
}

// The block end's word and distance; the text of the last one is kept, as
// the blocks of a printout mostly end alike.
bool Write_End_Word(OliDoc* stream, int word, int unit, double distance) {
  const bool with_distance = (word & OLI_BLOCK_END_DISTANCE) != 0;
  struct Kept {
    int word = 0, unit = 0;
    double distance = 0.0;
    std::string text;
  };
  thread_local Kept kept;
  if (kept.text.empty() || kept.word != word ||
      (with_distance && (kept.unit != unit || std::memcmp(&kept.distance, &distance, sizeof distance) != 0))) {
    std::string text;
    const bool formatted = with_distance ? Append_Formatted(&text, "0x%x\n%d %.6g\n", unsigned(word), unit, distance)
                                         : Append_Formatted(&text, "0x%x\n", unsigned(word));
    if (!formatted) return false;  // a format that fails to expand keeps nothing
    kept = {word, unit, distance, std::move(text)};
  }
  return Stream_Write_Bytes(stream, kept.text.data(), kept.text.size()) == 0;
}

}  // namespace

int Oli_Write_Block_End_Record(OliDoc* stream, const OliBlockEnd* end, int continuing) {
  if (!stream) return -1;  // null doc: the caller computes without printing
  OliBlockEnd e = end ? *end : OliBlockEnd{0, 0.0, 0};
  int word = e.flags;
  if (Differs(e.distance, 0.0)) word |= OLI_BLOCK_END_DISTANCE;
  if (continuing) {
    word |= OLI_BLOCK_END_CONTINUES;
  } else {
    word &= ~OLI_BLOCK_END_CONTINUES;
  }
  if (!Write_End_Word(stream, word, Oli_Unit_Code(e.unit_kind), e.distance)) return -1;
  if (!continuing && Oli_Write_End_Marker(stream) < 0) return -1;
  return 0;
}

int Oli_Write_Block_End(OliDoc* stream, const OliBlockEnd* end) { return Oli_Write_Block_End_Record(stream, end, 0); }

int Oli_Write_Block_Change(OliDoc* stream, const OliBlockEnd* end, const OliParaFormat* format) {
  if (!stream) return -1;  // null doc: the caller computes without printing
  Gathering gathering(stream);
  if (Oli_Write_Block_End_Record(stream, end, 1) < 0) return gathering.Finish(-1);
  return gathering.Finish(Oli_Write_Para_Header(stream, format));
}

int Oli_Write_End_Marker(OliDoc* stream) { return Oli_Stream_Write(stream, "-1\n"); }

int Oli_Write_End_Of_Text(OliDoc* stream) { return Oli_Stream_Write(stream, "#END_OF_TEXT\n"); }

int Oli_Write_Tab_Stops(OliDoc* stream, int unit_kind, const int* unit_kinds, const double* positions, int count) {
  if (!stream) return 0;  // null doc: the caller computes without printing
  if (count < 0) count = 0;
  if (Oli_Stream_Printf(stream, "0x%x %d\n", 0u, count) < 0) return 0;
  for (int i = 0; i < count && positions; ++i) {
    int kind = unit_kinds ? unit_kinds[i] : unit_kind;
    if (Oli_Stream_Printf(stream, "%d %.6g\n", Oli_Unit_Code(kind), positions[i]) < 0) return 0;
  }
  return 1;
}

int Oli_Write_Tab_Distance(OliDoc* stream, int unit_kind, double distance) {
  if (!stream) return 0;  // null doc: the caller computes without printing
  if (Oli_Stream_Printf(stream, "0x%x\n", static_cast<unsigned>(OLI_TABS_DISTANCE)) < 0) return 0;
  if (Oli_Stream_Printf(stream, "%d %.6g\n", Oli_Unit_Code(unit_kind), distance) < 0) return 0;
  return 1;
}

int Oli_Para_Tab_Writer(OliDoc* stream, void*) {
  if (s_writer.tab_count < 0) return Oli_Write_Tab_Distance(stream, s_writer.tab_kinds[0], s_writer.tab_positions[0]);
  return Oli_Write_Tab_Stops(stream, 0, s_writer.tab_kinds, s_writer.tab_positions, s_writer.tab_count);
}

// ---------------------------------------------------------------------------
// Running text.

namespace {

// The text of Oli_Write_Text's format; the records below format texts of
// their own, and a writer they call may write a text itself.
class BodyText {
 public:
  BodyText() : level_(t_depth++) {}
  BodyText(const BodyText&) = delete;
  BodyText& operator=(const BodyText&) = delete;
  ~BodyText() { --t_depth; }
  std::string& Get() {
    if (level_ >= kKept) return own_;
    t_kept[level_].clear();
    return t_kept[level_];
  }

 private:
  static constexpr int kKept = 4;
  static thread_local std::string t_kept[kKept];
  static thread_local int t_depth;
  int level_;
  std::string own_;
};
thread_local std::string BodyText::t_kept[BodyText::kKept];
thread_local int BodyText::t_depth = 0;

// Whether the open block's header is that of the current format.
bool Format_Written() {
  if (s_writer.current_version != s_writer.written_version) return false;
  if (!s_writer.same_as_written) s_writer.same_as_written = Same_Format(s_writer.current, s_writer.written);
  return s_writer.same_as_written;
}

// The writer's state before the text: a block opened, or changed when its
// format did.
int Prepare_Block(OliDoc* stream) {
  switch (s_writer.state) {
    case kNoBlock:
      if (Write_Header(stream, &s_writer.current, true) < 0) return -1;
      if (Oli_Write_End_Marker(stream) < 0) return -1;
      s_writer.current.space_before = 0.0;
      s_writer.written = s_writer.current;
      s_writer.same_as_written = true;
      s_writer.current_version = 0;
      s_writer.written_version = 0;
      s_writer.state = kLineStart;
      return 0;
    case kLineStart:
    case kInLine:
      if (!Format_Written()) {
        if (s_writer.state == kInLine) {
          if (Oli_Stream_Write(stream, "\n") < 0) return -1;
          s_writer.state = kLineStart;
        }
        double x = s_writer.current.space_before;
        s_writer.current.space_before = 0.0;
        OliBlockEnd end = Closing_Record(x);
        if (Oli_Write_End_Of_Text(stream) < 0) return -1;
        if (Oli_Write_Block_Change(stream, &end, &s_writer.current) < 0) return -1;
        if (Oli_Write_End_Marker(stream) < 0) return -1;
        s_writer.written = s_writer.current;
        s_writer.same_as_written = true;
        s_writer.written_version = s_writer.current_version;
      }
      return 0;
    default:
      return -1;
  }
}

// The text's lines, each started with a blank; with nul, a NUL ends the
// text of its line, as a text of its own would end.
int Write_Text_Lines(OliDoc* stream, const char* text, size_t size, bool nul) {
  size_t start = 0;
  while (true) {
    const char* nl = static_cast<const char*>(std::memchr(text + start, '\n', size - start));
    const size_t end = nl ? size_t(nl - text) : size;
    if (s_writer.state != kInLine) {
      if (Stream_Write_Bytes(stream, " ", 1) < 0) return -1;
      s_writer.state = kInLine;
    }
    size_t length = end - start;
    if (nul) {
      if (const void* z = std::memchr(text + start, '\0', length)) length = size_t(static_cast<const char*>(z) - (text + start));
    }
    if (length > 0 && Stream_Write_Bytes(stream, text + start, length) < 0) return -1;
    if (!nl) break;
    if (Stream_Write_Bytes(stream, "\n", 1) < 0) return -1;
    s_writer.state = kLineStart;
    start = end + 1;
    if (start >= size) break;
  }
  return 0;
}

}  // namespace

namespace {

// The block stays as it is: its format did not change since its header.
bool Block_Unchanged() {
  return (s_writer.state == kLineStart || s_writer.state == kInLine) && Format_Written();
}

// The text formatted straight behind what is gathered, a blank before it
// unless the line is open, when the block stays as it is. A text of one
// line, or the end of one, stays there; any other goes through
// Write_Text_Lines. -1 when the format fails to expand (nothing written).
int Gather_Text(OliDoc* stream, const char* format, va_list ap) {
  std::string& bytes = t_gathered.bytes;
  const size_t mark = bytes.size();
  const bool open = s_writer.state == kInLine;
  if (!open) bytes += ' ';
  const size_t start = bytes.size();
  bool nul = false;
  const int n = Text_Format_Append(&bytes, format, ap, &nul);
  if (n <= 0) {
    bytes.resize(mark);
    return n < 0 ? -1 : 0;
  }
  const char* t = bytes.data() + start;
  const void* nl = std::memchr(t, '\n', size_t(n));
  if (!nul && (!nl || nl == t + n - 1)) {
    s_writer.state = nl ? kLineStart : kInLine;
    return 0;
  }
  BodyText body;
  std::string& text = body.Get();
  text.assign(t, size_t(n));
  bytes.resize(mark);
  return Write_Text_Lines(stream, text.data(), text.size(), nul);
}

}  // namespace

int Oli_Write_Text(OliDoc* stream, const char* format, ...) {
  if (!stream || !format) return -1;  // null doc: the caller computes without printing
  va_list ap;
  va_start(ap, format);
  Ensure_Initialised();
  if (Block_Unchanged()) {
    Gathering gathering(stream);
    if (Gathering_For(stream)) {
      const int r = Gather_Text(stream, format, ap);
      va_end(ap);
      return gathering.Finish(r);
    }
  }
  // A block to open or change first: the text is formatted before, so that
  // a format that fails to expand writes nothing. No printout line may
  // vanish: a long text is written in full.
  BodyText body;
  std::string& text = body.Get();
  bool nul = false;
  const int formatted = Text_Format_Append(&text, format, ap, &nul);
  va_end(ap);
  if (formatted < 0) return -1;

  Gathering gathering(stream);
  if (Prepare_Block(stream) < 0) return gathering.Finish(-1);
  if (text.empty()) return gathering.Finish(0);
  return gathering.Finish(Write_Text_Lines(stream, text.data(), text.size(), nul));
}

int Oli_End_Text_Block(OliDoc* stream) {
  if (s_writer.state == kUninitialised) {
    s_writer.written_version = 0;
    s_writer.written = Oli_Para_Default_Format();
    Reset_Writer(1);
    return -1;
  }
  if (s_writer.state == kNoBlock) {
    Reset_Writer(s_writer.current_version + 1);
    return -1;
  }
  if (s_writer.state == kInLine && stream) Oli_Stream_Write(stream, "\n");
  if (!stream || Oli_Write_End_Of_Text(stream) < 0) {
    Reset_Writer(s_writer.current_version + 1);
    return -1;
  }
  OliBlockEnd end = Closing_Record(s_writer.current.space_before);
  int r = Oli_Write_Block_End(stream, &end);
  Reset_Writer(s_writer.current_version + 1);
  return r;
}

// ---------------------------------------------------------------------------
// Graphic header and pictures.

int Oli_Write_Graphic_Header(OliDoc* stream, const OliGraphicHeader* header) {
  if (!stream) return -1;  // null doc: the caller computes without printing
  OliGraphicHeader h = header ? *header
                              : OliGraphicHeader{0, nullptr, nullptr, 1, 0, 10, 0, 5, 50, 0, 0, 0, 0, nullptr};
  if (Oli_Stream_Write(stream, "\n\n#SHOWGRAFIC\n") < 0) return -1;
  OliParaWriter captions[2] = {h.caption_1, h.caption_2};
  for (OliParaWriter w : captions) {
    if (w) {
      if (!w(stream, h.writer_data)) return -1;
    } else if (Oli_Stream_Write(stream, "0 0 0\n") < 0) {
      return -1;
    }
  }
  if (h.flags != 0) {
    if (Oli_Stream_Printf(stream, "%d %d %d\n", OLI_GRAPHIC_FLAGS_MARK, h.flags, h.kind) < 0) return -1;
  } else if (Oli_Stream_Printf(stream, "%d\n", h.kind) < 0) {
    return -1;
  }
  if ((h.flags & OLI_GRAPHIC_SECOND_BOX) &&
      Oli_Stream_Printf(stream, "%.6g %.6g %.6g %.6g\n", h.s1, h.s2, h.s3, h.s4) < 0)
    return -1;
  if (Oli_Stream_Printf(stream, "%.6g %.6g %.6g %.6g\n", h.b1, h.b2, h.b3, h.b4) < 0) return -1;
  if (h.kind == OLI_GRAPHIC_KIND_VALUE && Oli_Stream_Printf(stream, "%.6g\n", h.kind3_value) < 0) return -1;
  return 0;
}

int Oli_Write_Graphic_End(OliDoc* stream) { return Oli_Stream_Write(stream, "0\n\n"); }

int Oli_Write_Picture_Record(OliDoc* stream, double x, double y, const char* path, const OliPictureOptions* options) {
  if (!stream || !path) return -1;  // no doc or path: refused with -1, callers test for it
  OliPictureOptions o = options ? *options : OliPictureOptions{0, 300, 1.0, 1.0, 10.0, 10.0};
  const bool embed = (o.flags & OLI_PICTURE_EMBEDDED) != 0;
  FILE* picture = nullptr;
  if (embed) {
    // Opened first, so that a missing file leaves no half record behind.
    picture = std::fopen(path, "rb");
    if (!picture) return -1;  // a missing picture file is refused
  }
  std::string line = Format_Static_Text("75 %d %.6g %.6g", o.flags, x, y);
  char part[128];
  if (o.flags & OLI_PICTURE_RESOLUTION) {
    std::snprintf(part, sizeof part, " %d", o.resolution);
    line += part;
  }
  if (o.flags & OLI_PICTURE_SCALE) {
    std::snprintf(part, sizeof part, " %.6g %.6g", o.scale_a, o.scale_b);
    line += part;
  }
  if (o.flags & OLI_PICTURE_SIZE) {
    std::snprintf(part, sizeof part, " %.6g %.6g", o.size_a, o.size_b);
    line += part;
  }
  line += ' ';
  line += CP_STRING_OPEN_STR;
  if (embed) {
    const char* dot = std::strrchr(path, '.');
    if (dot) line += dot;
  } else {
    line += path;
  }
  line += CP_STRING_CLOSE_STR;
  line += '\n';
  int r = Oli_Stream_Write(stream, line.c_str());
  if (embed) {
    std::string hex = "{";
    int c;
    long count = 0;
    char two[12];
    while ((c = std::fgetc(picture)) != EOF) {
      std::snprintf(two, sizeof two, "%.2x", static_cast<unsigned>(c));
      hex += two;
      if (++count % 64 == 0) hex += '\n';
    }
    std::fclose(picture);
    hex += "}\n";
    if (r == 0) r = Oli_Stream_Write(stream, hex.c_str());
  }
  return r;
}

void Oli_Picture_Info_Defaults(OliPictureInfo* info) {
  if (!info) return;  // Oli_Fetch_Picture_Info passes its info before checking it
  std::memset(info, 0, sizeof *info);
  std::strcpy(info->name, "???");
  info->resolution = 300;
}

int Oli_Write_Picture_Info(FILE* file, const OliPictureInfo* info) {
  if (JC_NEVER(!file || !info)) return 0;
  if (std::fprintf(file, "OLI_GRAPHIC_Picture_Info\n") < 0) return 0;
  if (std::fprintf(file, "%s%s%s\n", CP_STRING_OPEN_STR, info->name, CP_STRING_CLOSE_STR) < 0) return 0;
  if (std::fprintf(file, "%d %d\n", info->width, info->height) < 0) return 0;
  if (std::fprintf(file, "%d\n", info->resolution) < 0) return 0;
  if (std::fprintf(file, "%.4f %.4f\n", info->value_a, info->value_b) < 0) return 0;
  return 1;
}

int Oli_Read_Picture_Info(FILE* file, OliPictureInfo* info) {
  if (JC_NEVER(!info)) return 0;
  Oli_Picture_Info_Defaults(info);
  if (!file) return 0;  // no file: the defaults stand
  char word[64];
  if (std::fscanf(file, " %63s", word) != 1 || std::strcmp(word, "OLI_GRAPHIC_Picture_Info") != 0) return 0;
  if (Read_Delimited_String(file, info->name, sizeof info->name, CP_STRING_OPEN, CP_STRING_CLOSE) < 0) return 0;
  if (std::fscanf(file, " %d%d", &info->width, &info->height) != 2) return 0;
  if (std::fscanf(file, " %d", &info->resolution) != 1) return 0;
  if (std::fscanf(file, " %lf%lf", &info->value_a, &info->value_b) != 2) return 0;
  return 1;
}

int Oli_Fetch_Picture_Info(const char* picture_path, OliPictureInfo* info) {
  Oli_Picture_Info_Defaults(info);
  if (JC_NEVER(!info || !picture_path)) return 0;
  const char* exec = QVXGetEnv("EXEC");
  if (!exec) return 0;  // no EXEC folder: no tool to ask
  char answer[300];
  if (!Make_Temp_File_Name(answer)) return 0;
  std::string tool = std::string(exec) + "/qzlist.exe";
  const char* argv[] = {tool.c_str(), picture_path, answer, nullptr};
  QVXSpawnv(0, tool.c_str(), argv);
  FILE* f = std::fopen(answer, "r");
  int ok = 0;
  if (f) {
    ok = Oli_Read_Picture_Info(f, info) ? 1 : 0;
    std::fclose(f);
  }
  QVXRemoveFile(answer);
  return ok;
}

// ---------------------------------------------------------------------------
// Small helpers.

const char* Format_Static_Text(const char* format, ...) {
  static char buffer[100];
  if (JC_NEVER(!format)) return "";
  va_list ap;
  va_start(ap, format);
  int n = std::vsnprintf(buffer, sizeof buffer, format, ap);
  va_end(ap);
  if (n < 0 || n >= static_cast<int>(sizeof buffer)) {
    buffer[0] = '\0';
  }
  return buffer;
}

void Init_Platform_Stdio(void) {
  Register_Stdio_Table();
  Set_MouseWheel_Activity(1);
}
