#pragma once
// Where the bracket checks report: lines in the printout (with a document),
// message boxes (with the message flag), or nothing.

#include "platform/olidocfwd.h"

struct KonsoleReport {
  OliDoc* doc;
  int message;
};

// A printout line, formatted; nothing without a document.
void Konsole_Report_Line(const KonsoleReport& r, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A message box; nothing without the message flag.
void Konsole_Report_Box(const KonsoleReport& r, const char* text);
