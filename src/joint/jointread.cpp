#include "joint/jointread.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/jc_assert.h"
#include "core/numscan.h"
#include "core/prefix.h"
#include "core/textutil.h"

int g_import_mode = 0;

namespace {

JointReadStop g_stop = {READ_STOP_NONE, 0, "", "", 0.0, 0.0, ""};

// Longest token taken as a number; longer ones are not numbers.
constexpr int kTokenSize = 64;

// Versions above this are the hand-over sentinel.
constexpr int kSentinelVersion = 9998;

// The first stop only; value and limits as JointReadStop describes them.
void Record(FILE* f, long offset, const char* field, int reason, const char* value = nullptr, double low = 0.0,
            double high = 0.0) {
  if (g_stop.reason != READ_STOP_NONE) return;
  g_stop.reason = reason;
  g_stop.line = f ? Line_Of_Offset(f, offset) : 0;
  Copy_String_Bounded(g_stop.field, field ? field : "", READ_FIELD_SIZE);
  Copy_String_Bounded(g_stop.value, value ? value : "", READ_FIELD_SIZE);
  g_stop.low = low;
  g_stop.high = high;
  g_stop.limit[0] = '\0';
}

// A value as the stop shows it.
void Value_Text(double v, char (&out)[kTokenSize]) { std::snprintf(out, sizeof out, "%g", v); }

// The next token; false at the end of the stream. *length is the number of
// its bytes (0 at the end), *cut tells that it was longer than the buffer
// (the rest is consumed). A position file holds thousands of tokens: the
// stream is locked once per token, not once per byte, and where the token
// began is only asked (Token_Start) when a stop needs it, since ftell on a
// stream read back with ungetc costs a system call.
// White space of the C locale (the program never sets another), without a
// library call per byte.
bool Blank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool Next_Token(FILE* f, char* buf, int size, long* length, bool* cut) {
  *cut = false;
  *length = 0;
  flockfile(f);
  int c;
  do {
    c = getc_unlocked(f);
  } while (c != EOF && Blank(c));
  if (c == EOF) {
    funlockfile(f);
    return false;
  }
  int n = 0;
  long read = 0;
  while (c != EOF && !Blank(c)) {
    ++read;
    if (n < size - 1)
      buf[n++] = static_cast<char>(c);
    else
      *cut = true;
    c = getc_unlocked(f);
  }
  if (c != EOF) std::ungetc(c, f);
  funlockfile(f);
  buf[n] = '\0';
  *length = read;
  return true;
}

// The offset of the first byte of the token of length just read (-1 when the
// stream cannot tell); at the end of the stream, where it stands.
long Token_Start(FILE* f, long length) {
  long here = std::ftell(f);
  return here < 0 ? -1 : here - length;
}

}  // namespace

void Joint_Read_Clear_Stop(void) {
  g_stop.reason = READ_STOP_NONE;
  g_stop.line = 0;
  g_stop.field[0] = '\0';
  g_stop.value[0] = '\0';
  g_stop.low = 0.0;
  g_stop.high = 0.0;
  g_stop.limit[0] = '\0';
}

const JointReadStop* Joint_Read_Last_Stop(void) { return &g_stop; }

const char* Joint_Read_Reason_Text(int reason) {
  switch (reason) {
    case READ_STOP_SHORT: return "short";
    case READ_STOP_NOT_A_NUMBER: return "not a number";
    case READ_STOP_OUT_OF_RANGE: return "out of range";
    case READ_STOP_NEWER_VERSION: return "newer version";
    case READ_STOP_REFUSED: return "refused";
    case READ_STOP_RECORD: return "record not readable";
    case READ_STOP_TRAILING: return "data after the end";
    case READ_STOP_TOO_LONG: return "too long";
    case READ_STOP_NOT_ONE_OF: return "not one of";
    case READ_STOP_GEOMETRY: return "outside the geometry";
    default: return "";
  }
}

void Joint_Read_Stop_Outside(int line, const char* field, const char* value, const char* limit) {
  if (g_stop.reason != READ_STOP_NONE) return;
  Record(nullptr, -1, field, READ_STOP_GEOMETRY, value);
  g_stop.line = line > 0 ? line : 0;
  Copy_String_Bounded(g_stop.limit, limit ? limit : "", READ_FIELD_SIZE);
}

void Joint_Read_Stop(FILE* file, const char* field, int reason) {
  Record(file, file ? std::ftell(file) : -1, field, reason);
}

void Joint_Read_Name_Stop(const char* field) {
  if (g_stop.reason == READ_STOP_NONE || g_stop.field[0] != '\0') return;
  Copy_String_Bounded(g_stop.field, field ? field : "", READ_FIELD_SIZE);
}

bool Joint_Read_Int(FILE* file, const char* field, int* out, int lo, int hi) {
  if (JC_NEVER(!file || !out)) return false;
  char buf[kTokenSize];
  long length = 0;
  bool cut = false;
  if (!Next_Token(file, buf, kTokenSize, &length, &cut)) {
    Record(file, Token_Start(file, length), field, READ_STOP_SHORT);
    return false;
  }
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(buf, &end, 10);
  if (cut || end == buf || *end != '\0') {
    Record(file, Token_Start(file, length), field, READ_STOP_NOT_A_NUMBER, cut ? "" : buf);
    return false;
  }
  if (errno == ERANGE || v < lo || v > hi) {
    Record(file, Token_Start(file, length), field, READ_STOP_OUT_OF_RANGE, buf, lo, hi);
    return false;
  }
  *out = static_cast<int>(v);
  return true;
}

bool Joint_Read_Int(FILE* file, const char* field, int* out) {
  return Joint_Read_Int(file, field, out, INT_MIN, INT_MAX);
}

bool Joint_Read_Double(FILE* file, const char* field, double* out) {
  if (JC_NEVER(!file || !out)) return false;
  char buf[kTokenSize];
  long length = 0;
  bool cut = false;
  if (!Next_Token(file, buf, kTokenSize, &length, &cut)) {
    Record(file, Token_Start(file, length), field, READ_STOP_SHORT);
    return false;
  }
  // A plain decimal is converted without strtod's cost: the same value, and
  // never one strtod would flag.
  double v;
  bool underflow = false, range_error = false;
  if (cut || !Plain_Decimal_Value(buf, size_t(length), &v)) {
    char* end = nullptr;
    errno = 0;
    v = std::strtod(buf, &end);
    if (cut || end == buf || *end != '\0' || std::isnan(v)) {
      Record(file, Token_Start(file, length), field, READ_STOP_NOT_A_NUMBER, cut ? "" : buf);
      return false;
    }
    // An underflow to (nearly) zero is a value of zero.
    underflow = errno == ERANGE && std::fabs(v) < 1.0;
    range_error = errno == ERANGE && !underflow;
  }
  if (!std::isfinite(v) || range_error || std::fabs(v) > READ_MAX_MAGNITUDE) {
    Record(file, Token_Start(file, length), field, READ_STOP_OUT_OF_RANGE, buf, -READ_MAX_MAGNITUDE, READ_MAX_MAGNITUDE);
    return false;
  }
  *out = underflow ? 0.0 : v;
  return true;
}

bool Joint_Read_Name(FILE* file, const char* field, char* out, int size) {
  if (!file || !out || size < 1) return false;
  long length = 0;
  bool cut = false;
  if (!Next_Token(file, out, size, &length, &cut)) {
    out[0] = '\0';
    Record(file, Token_Start(file, length), field, READ_STOP_SHORT);
    return false;
  }
  if (cut) {
    Record(file, Token_Start(file, length), field, READ_STOP_TOO_LONG, "", 0.0, size - 1);
    return false;
  }
  return true;
}

bool Joint_Read_Version(FILE* file, const char* field, int* version, int own, int pass_sentinel) {
  int v = 0;
  if (!Joint_Read_Int(file, field, &v)) return false;
  *version = v;
  return Joint_Read_Check_Version(file, field, v, own, pass_sentinel);
}

bool Joint_Read_Check_Version(FILE* file, const char* field, int v, int own, int pass_sentinel) {
  if (v <= own || (pass_sentinel && v > kSentinelVersion)) return true;
  // The sentinel is refused with the message of any newer file.
  Check_Data_Version(v > kSentinelVersion ? own + 1 : v, own, g_import_mode);
  char value[kTokenSize];
  std::snprintf(value, sizeof value, "%d", v);
  Record(file, file ? std::ftell(file) : -1, field, READ_STOP_NEWER_VERSION, value, 0.0, own);
  return false;
}

bool Joint_Read_At_End(FILE* file, const char* field, const char* const* may_follow) {
  char buf[kTokenSize];
  long length = 0;
  bool cut = false;
  if (!Next_Token(file, buf, kTokenSize, &length, &cut)) return true;
  const long start = Token_Start(file, length);
  for (const char* const* key = may_follow; key && *key; ++key) {
    if (!cut && std::strcmp(buf, *key) == 0 && start >= 0 && std::fseek(file, start, SEEK_SET) == 0) return true;
  }
  Record(file, Token_Start(file, length), field, READ_STOP_TRAILING);
  return false;
}

bool Joint_Read_Record(FILE* file, const char* field, int reader_result) {
  if (reader_result == 0) return true;
  Joint_Read_Stop(file, field, READ_STOP_RECORD);
  return false;
}

bool Joint_Read_Check_Int(FILE* file, const char* field, int value, int lo, int hi) {
  if (value >= lo && value <= hi) return true;
  char text[kTokenSize];
  std::snprintf(text, sizeof text, "%d", value);
  Record(file, file ? std::ftell(file) : -1, field, READ_STOP_OUT_OF_RANGE, text, lo, hi);
  return false;
}

bool Joint_Read_Check_One_Of(FILE* file, const char* field, int value, int a, int b) {
  if (value == a || value == b) return true;
  char text[kTokenSize];
  std::snprintf(text, sizeof text, "%d", value);
  Record(file, file ? std::ftell(file) : -1, field, READ_STOP_NOT_ONE_OF, text, a, b);
  return false;
}

bool Joint_Read_Check_Values(FILE* file, const char* field, const double* values, int n) {
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(values[i]) || std::fabs(values[i]) > READ_MAX_MAGNITUDE) {
      char value[kTokenSize];
      Value_Text(values[i], value);
      Record(file, file ? std::ftell(file) : -1, field, READ_STOP_OUT_OF_RANGE, value, -READ_MAX_MAGNITUDE,
             READ_MAX_MAGNITUDE);
      return false;
    }
  }
  return true;
}
