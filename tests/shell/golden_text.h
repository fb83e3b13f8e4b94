#pragma once
// A printout as the text a reviewer reads: code page 850 turned into UTF-8,
// one printout line to one line, so that a changed clause or figure shows in
// a review as the changed line. Only the geometry of the drawings is folded:
// a run of at least kFoldedRun records of numbers inside a graphic block
// becomes one line with its count and hash (the coordinates are two thirds
// of the bytes and say nothing to a reader); every text line, every table
// row and every label of a drawing stays as printed.
//
// Lines of the golden's own start with "~ ": the exit status first, the
// folded runs, and a last line when the printout does not end in a newline.
// A printout line that starts with '~' gets one more '~' in front, so no
// printout line is taken for one of ours.

#include <cinttypes>
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/codepage.h"

namespace golden_text {

// Shorter runs cost less as they are than as a hash line.
constexpr size_t kFoldedRun = 4;

inline uint64_t Fnv1a(std::string_view bytes) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// A record of a drawing that holds nothing but numbers: no label, no name.
inline bool Numbers_Only(std::string_view line) {
  if (line.empty()) return false;
  for (char c : line)
    if (!((c >= '0' && c <= '9') || c == ' ' || c == '.' || c == '-' || c == '+' || c == 'e')) return false;
  return true;
}

// The printout's lines, each without its newline; the flag says whether the
// last one had one.
inline std::vector<std::string_view> Split_Lines(std::string_view text, bool* final_newline) {
  std::vector<std::string_view> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(at));
      at = text.size();
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  *final_newline = text.empty() || text.back() == '\n';
  return lines;
}

inline void Append_Printout_Line(std::string& out, std::string_view line) {
  if (!line.empty() && line.front() == '~') out += '~';
  out += Cp850_To_Utf8(line);
  out += '\n';
}

// The run's lines are one stretch of the printout: hashed as they stand,
// the newlines between them included.
inline void Append_Folded(std::string& out, const std::vector<std::string_view>& lines, size_t from, size_t to) {
  const char* begin = lines[from].data();
  const char* end = lines[to - 1].data() + lines[to - 1].size();
  char line[96];
  std::snprintf(line, sizeof line, "~ %zu graphic records %016" PRIx64 "\n", to - from,
                Fnv1a(std::string_view(begin, static_cast<size_t>(end - begin))));
  out += line;
}

// The record of when the printout was written is left out: it is the one
// line that differs from run to run and from build to build.
inline std::string Without_Printed_Record(const std::string& printout) {
  std::string out;
  out.reserve(printout.size());
  for (size_t at = 0; at < printout.size();) {
    size_t end = printout.find('\n', at);
    end = end == std::string::npos ? printout.size() : end + 1;
    if (printout.compare(at, 13, "#OLI_PRINTED ") != 0) out.append(printout, at, end - at);
    at = end;
  }
  return out;
}

// The golden text of a printout (code page 850) and its exit status.
inline std::string From_Printout(std::string_view printout, int status) {
  bool final_newline = true;
  const std::vector<std::string_view> lines = Split_Lines(printout, &final_newline);
  std::string out = "~ exit status " + std::to_string(status) + "\n";
  out.reserve(printout.size() / 3);
  bool in_graphic = false;
  for (size_t k = 0; k < lines.size();) {
    const std::string_view line = lines[k];
    if (!line.empty() && line.front() == '#') in_graphic = line.substr(0, 11) == "#SHOWGRAFIC";
    size_t run = k;
    if (in_graphic)
      while (run < lines.size() && Numbers_Only(lines[run])) ++run;
    if (run - k >= kFoldedRun) {
      Append_Folded(out, lines, k, run);
      k = run;
      continue;
    }
    Append_Printout_Line(out, line);
    ++k;
  }
  if (!final_newline) out += "~ no newline at the end\n";
  return out;
}

// Differing lines shown of a printout that differs.
constexpr int kShownDifferences = 3;

inline std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first lines where two golden texts part, each with its line number.
inline std::string First_Differences(const std::string& golden, const std::string& now) {
  const std::vector<std::string> a = Lines_Of(golden), b = Lines_Of(now);
  std::ostringstream out;
  int shown = 0;
  for (size_t k = 0; k < std::max(a.size(), b.size()) && shown < kShownDifferences; ++k) {
    const std::string* was = k < a.size() ? &a[k] : nullptr;
    const std::string* is = k < b.size() ? &b[k] : nullptr;
    if (was && is && *was == *is) continue;
    out << "  line " << k + 1 << "\n    golden: " << (was ? *was : "(ends before)") << "\n    now:    "
        << (is ? *is : "(ends before)") << "\n";
    ++shown;
  }
  return out.str();
}


}  // namespace golden_text
