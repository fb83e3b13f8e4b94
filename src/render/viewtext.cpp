// Text and numbers of the page: code page 850 with the document font's
// symbols to escaped UTF-8, numbers, colours; and the words and numbers of
// record lines.

#include "render/viewtext.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "core/codepage.h"

namespace oliview {

// ---------------------------------------------------------------------------
// Text: code page 850 with the document font's symbols, to escaped UTF-8.

char32_t Doc_Code_Point(unsigned char c) {
  switch (c) {
    case 0x86: return U'\u2225';  // parallel
    case 0x87: return U'\u22A5';  // perpendicular
    case 0x88: return U'\u21D2';  // arrow before a governing value
    case 0x89: return U'\u2030';  // per mille
    case CP_DIAMETER: return U'\u2300';
    case 0xA3: return U'\u0394';  // Delta
    case 0xA5: return U'\u03A6';  // Phi
    case 0xB0: return U'\u03B8';  // theta
    case 0xB2: return U'\u03A3';  // Sigma
    case 0xB8: return U'\u03C8';  // psi
    case 0xBA: return U'\u03B1';  // alpha
    case 0xBB: return U'\u03B2';  // beta
    case 0xBC: return U'\u03C7';  // chi
    case 0xBD: return U'\u03B4';  // delta
    case 0xBE: return U'\u03B5';  // epsilon
    case 0xC0: return U'\u03B3';  // gamma
    case 0xC1: return U'\u03B7';  // eta
    case 0xC5: return U'\u03BB';  // lambda
    case 0xC6: return U'\u03BC';  // mu
    case 0xC7: return U'\u03BD';  // nu
    case 0xC9: return U'\u03C0';  // pi
    case 0xCA: return U'\u03D1';  // theta (twist)
    case 0xCB: return U'\u03C1';  // rho
    case 0xCC: return U'\u03C3';  // sigma
    case 0xD0: return U'\u03C9';  // omega
    case 0xD2: return U'\u03C8';  // psi
    case 0xD3: return U'\u03B6';  // zeta
    case 0xD6: return U'\u03C4';  // tau
    case 0xDA: return U'\u03C6';  // phi
    case 0xE0: return U'\u03B1';  // alpha
    case 0xEC: return U'\u221E';  // infinity
    case CP_SIGN_GE: return U'\u2265';
    case CP_SIGN_LE: return U'\u2264';
    case 0xF7: return U'\u2248';  // approximately equal
    case 0xFA: return U'\u00B3';  // superscript three
    default: return Cp850_Code_Point(c);
  }
}

namespace {

// Escaped UTF-8 of every byte, worked out once.
struct Byte_Texts {
  char text[256][8];
  unsigned char length[256];
};

void Put_Escaped(char (&text)[8], unsigned char& length, char32_t cp) {
  std::string out;
  switch (cp) {
    case U'&': out = "&amp;"; break;
    case U'<': out = "&lt;"; break;
    case U'>': out = "&gt;"; break;
    case U'"': out = "&quot;"; break;
    default:
      // Control bytes have no place in a page; they only come from broken files.
      if ((cp < 0x20 && cp != U'\t') || cp == 0x7F) cp = U'\uFFFD';
      Append_Utf8(out, cp);
      break;
  }
  std::memcpy(text, out.data(), out.size());
  length = static_cast<unsigned char>(out.size());
}

Byte_Texts Texts_Of(char32_t (*code_point)(unsigned char)) {
  Byte_Texts b{};
  for (int c = 0; c < 256; ++c) Put_Escaped(b.text[c], b.length[c], code_point(static_cast<unsigned char>(c)));
  return b;
}

const Byte_Texts& Doc_Texts() {
  static const Byte_Texts t = Texts_Of(&Doc_Code_Point);
  return t;
}

const Byte_Texts& Cp850_Texts() {
  static const Byte_Texts t = Texts_Of(&Cp850_Code_Point);
  return t;
}

void Put_Texts(std::string& out, std::string_view text, const Byte_Texts& t) {
  size_t i = 0;
  while (i < text.size()) {
    // Runs of plain printable ASCII go in one piece.
    size_t j = i;
    while (j < text.size()) {
      unsigned char c = static_cast<unsigned char>(text[j]);
      if (c < 0x20 || c >= 0x7F || c == '&' || c == '<' || c == '>' || c == '"') break;
      ++j;
    }
    if (j > i) out.append(text.data() + i, j - i);
    if (j == text.size()) break;
    unsigned char c = static_cast<unsigned char>(text[j]);
    out.append(t.text[c], t.length[c]);
    i = j + 1;
  }
}

}  // namespace

void Put_Doc_Text(std::string& out, std::string_view text) { Put_Texts(out, text, Doc_Texts()); }

std::string Html_Cp850(std::string_view text) {
  std::string out;
  Put_Texts(out, text, Cp850_Texts());
  return out;
}

void Put_Num(std::string& out, double v) {
  if (!std::isfinite(v) || std::fabs(v) < 5e-5) {
    out += '0';
    return;
  }
  char buf[400];
  char* end = buf;
  double t = v * 10000.0;
  double frac = t - std::floor(t);
  if (std::fabs(t) < 1e12 && std::fabs(frac - 0.5) > 1e-3) {
    // Far from a tie the product rounds as the exact value does.
    long long r = std::llround(t);
    if (r == 0) {
      out += '0';
      return;
    }
    unsigned long long u = r < 0 ? static_cast<unsigned long long>(-r) : static_cast<unsigned long long>(r);
    if (r < 0) *end++ = '-';
    auto whole = std::to_chars(end, buf + sizeof buf, u / 10000);
    end = whole.ptr;
    unsigned f = static_cast<unsigned>(u % 10000);
    if (f) {
      *end++ = '.';
      char d[4] = {char('0' + f / 1000), char('0' + f / 100 % 10), char('0' + f / 10 % 10), char('0' + f % 10)};
      int n = 4;
      while (d[n - 1] == '0') --n;
      std::memcpy(end, d, size_t(n));
      end += n;
    }
    out.append(buf, size_t(end - buf));
    return;
  }
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4);
  end = r.ptr;
  while (end > buf && end[-1] == '0') --end;
  if (end > buf && end[-1] == '.') --end;
  if (end - buf == 2 && buf[0] == '-' && buf[1] == '0') {
    out += '0';
    return;
  }
  out.append(buf, size_t(end - buf));
}

std::string Num(double v) {
  std::string s;
  Put_Num(s, v);
  return s;
}

void Put_Hex_Color(std::string& out, int rgb) {
  static const char* hex = "0123456789abcdef";
  char buf[7] = {'#'};
  unsigned v = static_cast<unsigned>(rgb) & 0xFFFFFF;
  for (int i = 6; i >= 1; --i, v >>= 4) buf[i] = hex[v & 15];
  out.append(buf, 7);
}

std::string Hex_Color(int rgb) {
  std::string s;
  Put_Hex_Color(s, rgb);
  return s;
}

int Clamp_Byte(double v) { return v < 0 ? 0 : v > 255 ? 255 : int(v + 0.5); }

long Clamp_Long(double v, long lo, long hi) {
  if (!(v >= double(lo))) return lo;
  if (v >= double(hi)) return hi;
  return long(v);
}

bool Fits_Int(double v) { return v >= double(INT_MIN) && v <= double(INT_MAX); }

// ---------------------------------------------------------------------------
// Numbers and words of record lines (C locale, independent of setlocale).

namespace {

// Hands each word between blanks and tabs to take, until take returns false;
// false then.
template <class Take>
bool Each_Word(std::string_view s, Take take) {
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    if (j > i && !take(s.substr(i, j - i))) return false;
    i = j;
  }
  return true;
}

}  // namespace

void Words(std::string_view s, std::vector<std::string_view>* w) {
  w->clear();
  Each_Word(s, [w](std::string_view word) {
    w->push_back(word);
    return true;
  });
}

bool To_Double(std::string_view w, double* v) {
  if (!w.empty() && w[0] == '+') w.remove_prefix(1);
  double d = 0;
  auto r = std::from_chars(w.data(), w.data() + w.size(), d);
  if (r.ec != std::errc() || r.ptr != w.data() + w.size() || !std::isfinite(d)) return false;
  *v = d;
  return true;
}

bool To_Int(std::string_view w, long* v) {
  double d = 0;
  if (!To_Double(w, &d) || d != std::floor(d) || std::fabs(d) > 2147483647.0) return false;
  *v = long(d);
  return true;
}

bool To_Hex(std::string_view w, long* v) {
  if (w.size() < 3 || w[0] != '0' || (w[1] != 'x' && w[1] != 'X')) return false;
  unsigned long u = 0;
  auto r = std::from_chars(w.data() + 2, w.data() + w.size(), u, 16);
  if (r.ec != std::errc() || r.ptr != w.data() + w.size() || u > 0xFFFFFFFFul) return false;
  *v = long(u);
  return true;
}

bool Numbers(std::string_view line, std::vector<double>* out) {
  out->clear();
  return Each_Word(line, [out](std::string_view word) {
    double d = 0;
    if (!To_Double(word, &d)) return false;
    out->push_back(d);
    return true;
  });
}

bool Delimited_Text(std::string_view line, std::string_view* text) {
  size_t a = line.find(char(CP_STRING_OPEN));
  if (a == std::string_view::npos) return false;
  size_t b = line.rfind(char(CP_STRING_CLOSE));
  if (b == std::string_view::npos || b < a) b = line.size();
  *text = line.substr(a + 1, b - a - 1);
  return true;
}

int Mix_White(int rgb, double share) {
  int r = rgb >> 16 & 255, g = rgb >> 8 & 255, b = rgb & 255;
  auto mix = [&](int c) { return Clamp_Byte(255 - (255 - c) * share); };
  return mix(r) << 16 | mix(g) << 8 | mix(b);
}

}  // namespace oliview
