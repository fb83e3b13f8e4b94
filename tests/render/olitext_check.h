#pragma once
// Does every text of a printout reach the page? The text runs of an OLI
// document (paragraph lines, table titles and rows, the contents line, the
// texts and captions of drawings; not the bookmarks, which make the
// screen's contents list) with their markup removed, word by word, looked for
// in order in the text of the page (its HTML, or pdftotext of its PDF).
// Read from the document's structure here, not with the renderer's reader,
// so that the check does not share the renderer's faults.
//
// Words are compared in printable ASCII only: letters outside it (umlauts,
// Greek, the document font's signs) and all blanks are left out on both
// sides, ligatures of a PDF are taken apart first. So the check finds lost,
// cut or reordered text, not the look of a sign.
//
//   std::vector<OliWord> words = Oli_Text_Words(bytes);           // code page 850
//   std::vector<OliWord> lost = Oli_Words_Missing(words, text);    // text: UTF-8
//   std::string page = Oli_Html_Page_Text(html);                   // the page's text

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "olihtml_check.h"

struct OliWord {
  std::string word;  // printable ASCII, no blanks
  size_t line;       // 1-based line of the document
  std::string text;  // the whole text run it stands in, code page 850
};

namespace olitext {

constexpr unsigned char kEscape = 0xCE;

inline std::string_view Trim_Line(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return s.substr(i);
}

// A run of document text without its markup: an escape byte with its code,
// a "{...}" group whole; a tab jump parts words.
inline std::string Strip_Markup(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c != kEscape) {
      out += s[i];
      continue;
    }
    if (i + 1 >= s.size()) break;
    char code = s[i + 1];
    if (code == '{') {
      size_t end = s.find('}', i + 2);
      i = end == std::string_view::npos ? s.size() : end;
      continue;
    }
    if (code == 't') out += ' ';
    ++i;
  }
  return out;
}

// The words of a run, in printable ASCII.
inline void Add_Words(std::vector<OliWord>& out, std::string_view run, size_t line) {
  std::string plain = Strip_Markup(run);
  std::string word;
  auto flush = [&]() {
    if (!word.empty()) out.push_back({word, line, std::string(run)});
    word.clear();
  };
  for (char ch : plain) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == ' ' || c == '\t') flush();
    else if (c > 0x20 && c < 0x7F) word += ch;
  }
  flush();
}

struct Lines {
  std::vector<std::string_view> v;
  size_t at = 0;
  bool Next(std::string_view* l) {
    if (at >= v.size()) return false;
    *l = v[at++];
    return true;
  }
};

inline Lines Split(const std::string& bytes) {
  Lines r;
  size_t i = 0;
  while (i < bytes.size()) {
    size_t j = bytes.find('\n', i);
    if (j == std::string::npos) j = bytes.size();
    std::string_view l(bytes.data() + i, j - i);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    r.v.push_back(l);
    i = j + 1;
  }
  return r;
}

// The text of a line in a block: the one blank that starts it is dropped.
inline std::string_view Text_Of(std::string_view l) { return !l.empty() && l[0] == ' ' ? l.substr(1) : l; }

inline void Paragraph(Lines& r, std::vector<OliWord>& out) {
  std::string_view l;
  // Headers end with "-1"; a block-end record may continue with a header.
  auto header = [&]() {
    while (r.Next(&l))
      if (Trim_Line(l) == "-1") return true;
    return false;
  };
  if (!header()) return;
  while (r.Next(&l)) {
    if (l == "#END_OF_TEXT") {
      std::string_view word;
      if (!r.Next(&word)) return;
      long flags = std::strtol(std::string(Trim_Line(word)).c_str(), nullptr, 16);
      if (flags & 0x1000) r.Next(&l);
      if (flags & 0x4) {
        if (!header()) return;
        continue;
      }
      r.Next(&l);  // "-1"
      return;
    }
    if (!l.empty() && l[0] == '#') continue;  // layout records inside the block
    Add_Words(out, Text_Of(l), r.at);
  }
}

inline void Table(Lines& r, std::vector<OliWord>& out) {
  std::string_view l;
  if (!r.Next(&l)) return;
  long titles = 0;
  {
    std::string counts(Trim_Line(l));
    char* p = counts.data();
    for (int k = 0; k < 3; ++k) titles += std::strtol(p, &p, 10);
  }
  for (long i = 0; i < titles && r.Next(&l); ++i) Add_Words(out, Text_Of(l), r.at);
  if (!r.Next(&l)) return;  // the column line
  std::string column(Trim_Line(l));
  std::vector<double> v;
  for (char* p = column.data(); *p;) {
    char* e = p;
    double x = std::strtod(p, &e);
    if (e == p) break;
    v.push_back(x);
    p = e;
  }
  if (v.size() >= 5 && v[4] > 0) r.Next(&l);  // the column positions
  while (r.Next(&l)) {
    if (l == "#END_OF_TEXT") return;
    if (!l.empty() && l[0] == '#') continue;
    Add_Words(out, Text_Of(l), r.at);
  }
}

inline void Graphic(Lines& r, std::vector<OliWord>& out) {
  std::string_view l;
  for (int group = 0; group < 2; ++group) {
    if (!r.Next(&l)) return;
    std::string counts(Trim_Line(l));
    char* p = counts.data();
    long n = 0;
    for (int k = 0; k < 3; ++k) n += std::strtol(p, &p, 10);
    std::string_view rest = Trim_Line(p);
    if (!rest.empty()) Add_Words(out, rest, r.at);
    else
      for (long i = 0; i < n && r.Next(&l); ++i) Add_Words(out, Text_Of(l), r.at);
  }
  // The kind ("-999 flags kind" with flags), a second box with flag 0x10000,
  // the box, one more value for kind 3; then the records up to their end.
  if (!r.Next(&l)) return;
  std::string kind_line(Trim_Line(l));
  char* p = kind_line.data();
  long kind = std::strtol(p, &p, 10), flags = 0;
  if (kind == -999) {
    flags = std::strtol(p, &p, 10);
    kind = std::strtol(p, &p, 10);
  }
  if (flags & 0x10000) r.Next(&l);
  r.Next(&l);
  if (kind == 3) r.Next(&l);
  while (r.Next(&l)) {
    std::string_view t = Trim_Line(l);
    if (t == "-1" || t == "0") return;
    if (!t.empty() && t[0] == '#') continue;
    size_t open = t.find(char(0xAE));
    if (open == std::string_view::npos) continue;
    size_t close = t.rfind(char(0xAF));
    if (close == std::string_view::npos || close < open) close = t.size();
    Add_Words(out, t.substr(open + 1, close - open - 1), r.at);
  }
}

}  // namespace olitext

// Every word of the document's text runs, in the order of the document.
inline std::vector<OliWord> Oli_Text_Words(const std::string& bytes) {
  std::vector<OliWord> out;
  olitext::Lines r = olitext::Split(bytes);
  std::string_view l;
  while (r.Next(&l)) {
    if (l == "#SHOWPARA") olitext::Paragraph(r, out);
    else if (l == "#SHOWTABLE") olitext::Table(r, out);
    else if (l == "#SHOWGRAFIC") olitext::Graphic(r, out);
    else if (l == "#CONTENTS" && r.Next(&l)) olitext::Add_Words(out, olitext::Trim_Line(l), r.at);
  }
  return out;
}

// UTF-8 text as the words compare: printable ASCII without blanks, the
// ligatures of a PDF taken apart.
inline std::string Oli_Comparable(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    unsigned long cp = c;
    size_t n = 1;
    if (c >= 0xF0) n = 4, cp = c & 0x07;
    else if (c >= 0xE0) n = 3, cp = c & 0x0F;
    else if (c >= 0xC0) n = 2, cp = c & 0x1F;
    for (size_t k = 1; k < n && i + k < utf8.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    static const char* const kLigatures[] = {"ff", "fi", "fl", "ffi", "ffl", "st", "st"};
    if (cp >= 0xFB00 && cp <= 0xFB06) out += kLigatures[cp - 0xFB00];
    else if (cp > 0x20 && cp < 0x7F) out += char(cp);
  }
  return out;
}

// The words that cannot be found in order in the text: each is looked for
// after the one found before it; a word not found is listed and the search
// goes on from the same place.
inline std::vector<OliWord> Oli_Words_Missing(const std::vector<OliWord>& words, std::string_view text_utf8) {
  const std::string page = Oli_Comparable(text_utf8);
  std::vector<OliWord> missing;
  size_t at = 0;
  for (const OliWord& w : words) {
    size_t found = page.find(w.word, at);
    if (found == std::string::npos) {
      missing.push_back(w);
      continue;
    }
    at = found + w.word.size();
  }
  return missing;
}

// The text a reader of the page sees: the body without the screen's
// contents list, the style sheet and the title.
inline std::string Oli_Html_Page_Text(const std::string& html) {
  std::unique_ptr<HtmlNode> root = Html_Parse(html);
  std::string out;
  if (!root) return out;
  struct Walk {
    static void Go(const HtmlNode& n, std::string& out) {
      if (n.tag == "style" || n.tag == "title" || n.tag == "head") return;
      if (n.tag == "nav") return;
      if (n.tag.empty()) out += n.text + " ";
      for (const auto& k : n.kids) Go(*k, out);
    }
  };
  Walk::Go(*root, out);
  return out;
}

// The missing words for a message: line and word, then the run.
inline std::string Oli_Describe_Missing(const std::vector<OliWord>& missing, size_t most = 12) {
  std::string s;
  for (size_t i = 0; i < missing.size() && i < most; ++i) {
    std::string run;
    for (unsigned char c : missing[i].text) run += c < 0x80 ? char(c) : '?';
    s += "  line " + std::to_string(missing[i].line) + ": \"" + missing[i].word + "\" in \"" + run + "\"\n";
  }
  if (missing.size() > most) s += "  ... " + std::to_string(missing.size() - most) + " more\n";
  return s;
}
