#include "viewer/konsole_report.h"

#include <cstdarg>
#include <cstdio>

#include "oli/olipara.h"
#include "platform/kvrowin.h"

void Konsole_Report_Line(const KonsoleReport& r, const char* format, ...) {
  if (!r.doc) return;
  char text[1024];
  va_list ap;
  va_start(ap, format);
  std::vsnprintf(text, sizeof text, format, ap);
  va_end(ap);
  Oli_Write_Text(r.doc, "%s", text);
}

void Konsole_Report_Box(const KonsoleReport& r, const char* text) {
  if (r.message) PrintMessage(text);
}
