#pragma once
// Our stand-in for the maker's document library: the layout calls on the open
// printout stream. Each call writes one record line of our own form (see
// docs/oli-records.md) into the stream through the program's stdio table, so
// records and the program's own lines stand in the file in call order.

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/olidocfwd.h"
#include "render/olirecords.h"

// The modes, flags and kinds of these calls are named in render/olirecords.h.
void OLI_setYPositionCM(OliDoc* doc, int mode, double cm);
void OLI_reserveSpaceCM(OliDoc* doc, double cm);
void OLI_storeYPosition(OliDoc* doc, int slot);
void OLI_restoreYPosition(OliDoc* doc, int slot);
void OLI_setMarginsCM(OliDoc* doc, int mode, double left, double right);
void OLI_pushMargins(OliDoc* doc, int flags = 0);
void OLI_popMargins(OliDoc* doc, int flags);
void OLI_resetMaxMargin(OliDoc* doc);
// Pass nullptr for a missing text: NULL would be ambiguous between the two.
void OLI_setBookmark(OliDoc* doc, int kind, const char* text);
void OLI_setBookmark(OliDoc* doc, int kind, int value);
void OLI_setFlags(OliDoc* doc, int flags);
void OLI_setLayout(OliDoc* doc, int layout);
void OLI_setConvertionFlags(OliDoc* doc, int on);

// Printed length of a text in characters; markup escapes are not counted.
int MT_String_Length(const char* text);

// The program's stdio forwarders and its formatted write report the bytes they
// put into a stream here, so that a layout record always starts on a fresh line.
void Platform_Note_Stream_Output(FILE* stream, const char* bytes, size_t count);
// Writes the bytes and notes them: the count written.
size_t Platform_Write_Stream(FILE* stream, const char* bytes, size_t count);
// Formats as vsnprintf does, into room bytes with an ending NUL: the length
// of the whole text, or negative. The program hands its own, faster, for the
// layout records; until then they use vsnprintf.
using PlatformFormatter = int (*)(char* out, size_t room, const char* format, va_list args);
void Platform_Set_Formatter(PlatformFormatter formatter);
// A stream written from where it stands only through writers that report
// here (the printout, its plot file): its position is counted from the
// reports instead of asked of the stream after each one. Forget it before
// it is closed.
void Platform_Count_Stream(FILE* stream);
void Platform_Forget_Stream(FILE* stream);
// While sink is set, every piece the reporting writers put into the stream
// is also appended to it; null ends that.
void Platform_Capture_Stream(FILE* stream, std::string* sink);
// Whether the next layout record would start without a line break first.
bool Platform_Stream_At_Line_Start(FILE* stream);

#include "platform/kvrogrft_tables.h"
