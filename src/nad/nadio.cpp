// Bounded text readers of the national-annex files.

#include "nad/nadio.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/jc_assert.h"
#include "core/numscan.h"

// Code page 850 bytes of the quotes around names.
static const int kQuoteOpen = 0xAE;
static const int kQuoteClose = 0xAF;

static const int kLineCapacity = 512;

namespace {

bool Is_Blank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The first byte after blanks and line ends (EOF at the end).
int Skip_Blanks(FILE* file) {
  int c;
  do {
    c = std::fgetc(file);
  } while (Is_Blank(c));
  return c;
}

}  // namespace

int Nad_Read_Line(FILE* file, char* buf, int capacity) {
  if (file == nullptr || buf == nullptr || capacity < 1) return 0;
  // A key is looked for line by line through a whole position file, with
  // one line per load combination: the stream is locked once per line, not
  // once per byte.
  flockfile(file);
  int n = 0;
  int c = getc_unlocked(file);
  if (c == EOF) {
    funlockfile(file);
    buf[0] = 0;
    return 0;
  }
  while (c != EOF && c != '\n') {
    if (n < capacity - 1) buf[n++] = (char)c;
    c = getc_unlocked(file);
  }
  funlockfile(file);
  if (n > 0 && buf[n - 1] == '\r') --n;
  buf[n] = 0;
  return 1;
}

int Nad_Read_Quoted(FILE* file, char* buf, int capacity) {
  if (buf != nullptr && capacity > 0) buf[0] = 0;
  if (file == nullptr || buf == nullptr || capacity < 1) return 0;
  int c = Skip_Blanks(file);
  if (c != kQuoteOpen) {
    if (c != EOF) std::ungetc(c, file);
    return 0;
  }
  int n = 0;
  while ((c = std::fgetc(file)) != EOF && c != kQuoteClose) {
    if (n < capacity - 1) buf[n++] = (char)c;
  }
  buf[n] = 0;
  return 1;
}

int Nad_Parse_Quoted(const char* text, char* buf, int capacity) {
  if (buf != nullptr && capacity > 0) buf[0] = 0;
  if (text == nullptr || buf == nullptr || capacity < 1) return 0;
  const char* open = std::strchr(text, kQuoteOpen);
  if (open == nullptr) return 0;  // a text without quotes
  const char* close = std::strchr(open + 1, kQuoteClose);
  size_t len = close ? (size_t)(close - open - 1) : std::strlen(open + 1);
  if (len > (size_t)capacity - 1) len = (size_t)capacity - 1;
  std::memcpy(buf, open + 1, len);
  buf[len] = 0;
  return 1;
}

int Nad_Read_Word(FILE* file, char* buf, int capacity) {
  if (buf != nullptr && capacity > 0) buf[0] = 0;
  if (file == nullptr || buf == nullptr || capacity < 1) return 0;
  int c = Skip_Blanks(file);
  if (c == EOF) return 0;
  int n = 0;
  while (c != EOF && !Is_Blank(c)) {
    if (n < capacity - 1) buf[n++] = (char)c;
    c = std::fgetc(file);
  }
  if (c != EOF) std::ungetc(c, file);
  buf[n] = 0;
  return 1;
}

namespace {

// The next line as Nad_Read_Line gives it, into *line (getline's buffer);
// false at the end.
bool Next_Line(FILE* file, char** line, size_t* capacity) {
  ssize_t got = getline(line, capacity, file);
  if (got <= 0) return false;
  size_t n = size_t(got);
  if ((*line)[n - 1] == '\n') --n;
  if (n > size_t(kLineCapacity - 1)) n = kLineCapacity - 1;
  if (n > 0 && (*line)[n - 1] == '\r') --n;
  (*line)[n] = 0;
  return true;
}

// Nad_Find_Key_Line on a stream whose position is unknown (a pipe).
int Find_Key_Line_By_Lines(FILE* file, const char* key, const char* stop_key, char* rest, int capacity) {
  size_t key_len = std::strlen(key);
  size_t stop_len = stop_key ? std::strlen(stop_key) : 0;
  char* line = nullptr;
  size_t line_capacity = 0;
  int found = 0;
  while (found == 0 && Next_Line(file, &line, &line_capacity)) {
    if (std::strncmp(line, key, key_len) == 0) {
      if (rest != nullptr && capacity > 0) std::snprintf(rest, (size_t)capacity, "%s", line + key_len);
      found = 1;
    } else if (stop_len > 0 && std::strncmp(line, stop_key, stop_len) == 0) {
      found = 2;
    }
  }
  std::free(line);
  if (found == 0) std::clearerr(file);
  return found;
}

// The rest of a file from its position, read at once: the keys are found in
// it without a read per line.
struct Rest {
  long start;
  std::string bytes;
};

Rest Read_Rest(FILE* file, long start) {
  Rest r{start, {}};
  char chunk[8192];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) r.bytes.append(chunk, n);
  return r;
}

// The line that starts at `at` as Next_Line gives it: its length and where
// the next line starts.
size_t Line_At(const std::string& bytes, size_t at, size_t* next) {
  size_t end = bytes.find('\n', at);
  *next = end == std::string::npos ? bytes.size() : end + 1;
  size_t n = (end == std::string::npos ? bytes.size() : end) - at;
  if (n > size_t(kLineCapacity - 1)) n = kLineCapacity - 1;
  if (n > 0 && bytes[at + n - 1] == '\r') --n;
  return n;
}

// The start of the first line from `from` on that begins with key, or npos.
size_t Line_With(const std::string& bytes, const char* key, size_t from) {
  const size_t key_len = std::strlen(key);
  if (key_len == 0) return from < bytes.size() ? from : std::string::npos;
  for (size_t at = bytes.find(key, from, key_len); at != std::string::npos; at = bytes.find(key, at + 1, key_len)) {
    size_t next;
    if ((at == from || bytes[at - 1] == '\n') && Line_At(bytes, at, &next) >= key_len) return at;
  }
  return std::string::npos;
}

// The stream left just past the line at `at`, as reading that line leaves
// it: at the end with the end seen when no line end follows.
void Seek_Past_Line(FILE* file, const Rest& r, size_t at) {
  size_t next;
  Line_At(r.bytes, at, &next);
  std::fseek(file, r.start + long(next), SEEK_SET);
  if (next == r.bytes.size() && (next == 0 || r.bytes[next - 1] != '\n')) std::fgetc(file);
}

}  // namespace

int Nad_Find_Key_Line(FILE* file, const char* key, const char* stop_key, char* rest, int capacity) {
  if (rest != nullptr && capacity > 0) rest[0] = 0;
  if (JC_NEVER(file == nullptr || key == nullptr)) return 0;
  long start = std::ftell(file);
  if (start < 0) return Find_Key_Line_By_Lines(file, key, stop_key, rest, capacity);
  const Rest r = Read_Rest(file, start);
  size_t at = Line_With(r.bytes, key, 0);
  if (stop_key != nullptr && *stop_key != 0) {
    size_t stop = Line_With(r.bytes, stop_key, 0);
    if (stop < at) {
      std::fseek(file, start, SEEK_SET);
      return 2;
    }
  }
  if (at == std::string::npos) {
    std::clearerr(file);
    std::fseek(file, start, SEEK_SET);
    return 0;
  }
  if (rest != nullptr && capacity > 0) {
    size_t next;
    const size_t n = Line_At(r.bytes, at, &next);
    const std::string line = r.bytes.substr(at, n);
    std::snprintf(rest, (size_t)capacity, "%s", line.c_str() + std::strlen(key));
  }
  Seek_Past_Line(file, r, at);
  return 1;
}

void Nad_Find_Keys(FILE* file, const char* const* keys, int count, long* after) {
  for (int i = 0; i < count; ++i) after[i] = -1;
  if (file == nullptr) return;  // no set file: every key stays not found
  std::rewind(file);
  const Rest r = Read_Rest(file, 0);
  size_t last = 0;
  bool all = true;
  for (int i = 0; i < count; ++i) {
    const size_t at = Line_With(r.bytes, keys[i], 0);
    if (at == std::string::npos) {
      all = false;
      continue;
    }
    size_t next;
    Line_At(r.bytes, at, &next);
    after[i] = long(next);
    if (at >= last) last = at;
  }
  // Left where a search line by line stops: past the last key's line, or at
  // the end.
  if (count <= 0) std::rewind(file);
  else if (all) Seek_Past_Line(file, r, last);
  std::clearerr(file);
}

int Nad_Find_Section(FILE* file, const char* key, const char* stop_key, int* value) {
  char rest[kLineCapacity];
  int found = Nad_Find_Key_Line(file, key, stop_key, rest, sizeof rest);
  if (found == 1 && value != nullptr) {
    int v;
    if (std::sscanf(rest, "%d", &v) == 1) *value = v;
  }
  return found;
}

int Nad_Find_Key(FILE* file, const char* key, int* value) {
  if (JC_NEVER(file == nullptr)) return 0;
  std::rewind(file);
  return Nad_Find_Section(file, key, nullptr, value) == 1 ? 1 : 0;
}

void Nad_Scan_Int(FILE* file, bool* ok, int* value) {
  int v;
  if (*ok && file != nullptr && Scan_Numbers(file, "%d", &v) == 1) {
    *value = v;
  } else {
    *ok = false;
  }
}

void Nad_Scan_Double(FILE* file, bool* ok, double* value) {
  double v;
  if (*ok && file != nullptr && Scan_Numbers(file, "%lf", &v) == 1) {
    *value = v;
  } else {
    *ok = false;
  }
}

void Nad_Scan_Doubles(FILE* file, bool* ok, double* values, int count) {
  for (int i = 0; i < count; ++i) Nad_Scan_Double(file, ok, &values[i]);
}

void Nad_Scan_Word(FILE* file, bool* ok, char* buf, int capacity) {
  if (*ok && !Nad_Read_Word(file, buf, capacity)) *ok = false;
}

void Nad_Seek_Back(FILE* file, long position) {
  if (JC_NEVER(file == nullptr)) return;
  std::clearerr(file);
  if (position >= 0) std::fseek(file, position, SEEK_SET);
}
