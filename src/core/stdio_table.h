#pragma once
// The program's stdio functions handed to the platform, so that the platform
// writes into the program's own streams; and the umlaut conversions between
// code page 850, the ANSI code page and HTML entities.

#include <cstdarg>
#include <cstdio>

#include "platform/kvrogrft.h"
#include "platform/kvrowin.h"

// 18 slots in the fixed order; the variadic slots forward to the v-functions.
extern StdioFunctionTable g_stdio_table;

// Hands g_stdio_table to the platform (QVXSetStdioFctPtr).
void Register_Stdio_Table(void);

// vfprintf that tells the platform what went into the stream, so that the
// platform's layout records start on a fresh line. A null stream writes nothing.
int Stdio_Write_Formatted(FILE* stream, const char* format, va_list args);
// The bytes into the stream, told to the platform as the formatted write
// tells them: count, or -1 when the stream took fewer; 0 for nothing.
// Inline: every printout line passes here.
inline int Stdio_Write_Bytes(FILE* stream, const char* bytes, size_t count) {
  if (!stream || !bytes || count == 0) return 0;
  if (Platform_Write_Stream(stream, bytes, count) != count) return -1;
  return int(count);
}
// Whether the table's fprintf is the program's own (which writes as
// Stdio_Write_Bytes does).
inline bool Stdio_Own_Fprintf(const StdioFunctionTable* table) {
  return table && table->fprintf_fn == g_stdio_table.fprintf_fn;
}

// Each returns its own static 512-byte buffer, valid until its next call.
const char* Ansi_To_Oem_Umlauts(const char* text);
const char* Oem_To_Ansi_Umlauts(const char* text);
// Umlauts as "&auml;" ...; the output is cut once it exceeds 503 characters.
const char* Umlauts_To_Html(const char* text);
