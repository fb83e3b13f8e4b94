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

struct KonsolePart;
// The bolts of a bolted side against the flanges, welds and edges of
// bracket, end plate and column (EN 1993-1-8 Table 3.3); 1 on a fault.
int Konsole_Check_Bolt_Spacing(const KonsoleReport& r, const KonsolePart& k, int side);
