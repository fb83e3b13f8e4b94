// printf formatting of the printout's own formats without the C library's
// printf; to_chars rounds as printf does (the exact binary value, halves to
// even), so the bytes are the same.

#include "core/textformat.h"

#include <charconv>
#include <cstring>

namespace {

constexpr int kMaxPrecision = 40;

// One conversion of the fast set, parsed.
struct Conversion {
  char kind = 0;       // 'd', 'u', 'x', 's', 'c', 'f', 'g'
  bool is_long = false;
  int precision = -1;  // -1: none given
  const char* next = nullptr;
};

// The conversion at p (just after '%'); kind 0 when it is not one of ours.
Conversion Parse(const char* p) {
  Conversion c;
  if (*p == '.') {
    ++p;
    c.precision = 0;
    while (*p >= '0' && *p <= '9') {
      c.precision = c.precision * 10 + (*p - '0');
      if (c.precision > kMaxPrecision) return Conversion{};
      ++p;
    }
  }
  if (*p == 'l') {
    c.is_long = true;
    ++p;
  }
  switch (*p) {
    case 'd':
    case 'i': c.kind = 'd'; break;
    case 's': c.kind = c.is_long ? 0 : 's'; break;
    case 'c': c.kind = c.is_long ? 0 : 'c'; break;
    case 'u': c.kind = 'u'; break;
    case 'x': c.kind = 'x'; break;
    case 'f': c.kind = 'f'; break;
    case 'g': c.kind = 'g'; break;
    default: return Conversion{};
  }
  if (c.precision >= 0 && c.kind != 'f' && c.kind != 'g') return Conversion{};
  c.next = p + 1;
  return c;
}

void Append_Double(std::string* out, double value, std::chars_format form, int precision) {
  char buffer[320 + kMaxPrecision];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, form, precision);
  out->append(buffer, r.ptr);
}

template <class T>
void Append_Integer(std::string* out, T value, int base = 10) {
  char buffer[24];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, base);
  out->append(buffer, r.ptr);
}

// The formats of the fast set into out; false (out partly written) at the
// first conversion that is not.
bool Format_Fast(std::string* out, const char* format, va_list args) {
  for (const char* p = format; *p;) {
    const char* percent = std::strchr(p, '%');
    if (!percent) {
      out->append(p);
      return true;
    }
    out->append(p, percent);
    if (percent[1] == '%') {
      out->push_back('%');
      p = percent + 2;
      continue;
    }
    const Conversion c = Parse(percent + 1);
    switch (c.kind) {
      case 'd':
        if (c.is_long)
          Append_Integer(out, va_arg(args, long));
        else
          Append_Integer(out, va_arg(args, int));
        break;
      case 'u':
      case 'x': {
        const int base = c.kind == 'x' ? 16 : 10;
        if (c.is_long)
          Append_Integer(out, va_arg(args, unsigned long), base);
        else
          Append_Integer(out, va_arg(args, unsigned), base);
        break;
      }
      case 'c': out->push_back(static_cast<char>(va_arg(args, int))); break;
      case 'f':
        Append_Double(out, va_arg(args, double), std::chars_format::fixed, c.precision < 0 ? 6 : c.precision);
        break;
      case 'g':
        // printf takes a precision of 0 as 1.
        Append_Double(out, va_arg(args, double), std::chars_format::general,
                      c.precision < 0 ? 6 : c.precision == 0 ? 1 : c.precision);
        break;
      case 's': {
        // printf's own text for a null pointer is left to printf.
        const char* s = va_arg(args, const char*);
        if (!s) return false;
        out->append(s);
        break;
      }
      default: return false;
    }
    p = c.next;
  }
  return true;
}

}  // namespace

int Text_Format_Append(std::string* out, const char* format, va_list args) {
  if (!out || !format) return -1;
  const size_t start = out->size();
  va_list fast;
  va_copy(fast, args);
  const bool done = Format_Fast(out, format, fast);
  va_end(fast);
  if (done) return static_cast<int>(out->size() - start);
  out->resize(start);
  va_list measure;
  va_copy(measure, args);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int n = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (n < 0) return n;
  out->resize(start + static_cast<size_t>(n) + 1);
  va_list again;
  va_copy(again, args);
  std::vsnprintf(out->data() + start, static_cast<size_t>(n) + 1, format, again);
  va_end(again);
#pragma GCC diagnostic pop
  out->resize(start + static_cast<size_t>(n));
  return n;
}
