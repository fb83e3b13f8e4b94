#pragma once
// What a PDF of the printout holds, read back with poppler's pdftotext (the
// Debian package poppler-utils, installed by scripts/install-deps.sh): its
// text in the order of its pages, and the box of every word.
//
//   if (!Pdf_Tools_Present()) GTEST_SKIP() << ...;
//   std::vector<std::string> pages = Pdf_Page_Texts(pdf);   // UTF-8, one per page
//   std::vector<PdfWord> words = Pdf_Word_Boxes(pdf);        // points, page from 1

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "olihtml_check.h"

extern char** environ;

inline const char* Pdf_To_Text_Program() { return "/usr/bin/pdftotext"; }

inline bool Pdf_Tools_Present() { return access(Pdf_To_Text_Program(), X_OK) == 0; }

// pdftotext with the options before the PDF, its text into out; false when
// it did not end with 0.
inline bool Pdf_To_Text(const std::string& pdf, const std::vector<std::string>& options, const std::string& out) {
  std::vector<std::string> args = {Pdf_To_Text_Program()};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(pdf);
  args.push_back(out);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The text of each page, in the order pdftotext reads the page's contents.
inline std::vector<std::string> Pdf_Page_Texts(const std::string& pdf) {
  std::vector<std::string> pages;
  const std::string out = pdf + ".txt";
  if (!Pdf_To_Text(pdf, {"-raw", "-enc", "UTF-8"}, out)) return pages;
  std::string text = Oli_Read_File(out);
  std::remove(out.c_str());
  size_t at = 0;
  for (;;) {
    size_t ff = text.find('\f', at);
    if (ff == std::string::npos) break;
    pages.push_back(text.substr(at, ff - at));
    at = ff + 1;
  }
  return pages;
}

struct PdfWord {
  int page;
  double x_min, y_min, x_max, y_max;  // points from the page's top left
  double page_width;
  std::string text;  // UTF-8
};

inline double Pdf_Attr(const std::string& tag, const char* name) {
  size_t at = tag.find(std::string(name) + "=\"");
  return at == std::string::npos ? 0.0 : std::atof(tag.c_str() + at + std::string(name).size() + 2);
}

// Every word with its box.
inline std::vector<PdfWord> Pdf_Word_Boxes(const std::string& pdf) {
  std::vector<PdfWord> words;
  const std::string out = pdf + ".box.html";
  if (!Pdf_To_Text(pdf, {"-bbox", "-enc", "UTF-8"}, out)) return words;
  std::string x = Oli_Read_File(out);
  std::remove(out.c_str());
  int page = 0;
  double width = 0.0;
  size_t at = 0;
  for (;;) {
    size_t p = x.find("<page ", at), w = x.find("<word ", at);
    if (p == std::string::npos && w == std::string::npos) break;
    if (p != std::string::npos && (w == std::string::npos || p < w)) {
      ++page;
      size_t end = x.find('>', p);
      width = Pdf_Attr(x.substr(p, end - p), "width");
      at = end;
      continue;
    }
    size_t end = x.find('>', w), close = x.find("</word>", w);
    if (end == std::string::npos || close == std::string::npos) break;
    std::string tag = x.substr(w, end - w);
    words.push_back({page, Pdf_Attr(tag, "xMin"), Pdf_Attr(tag, "yMin"), Pdf_Attr(tag, "xMax"), Pdf_Attr(tag, "yMax"),
                     width, Html_Decode(x.substr(end + 1, close - end - 1))});
    at = close;
  }
  return words;
}
