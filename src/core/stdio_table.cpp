// The stdio table handed to the platform, and the umlaut conversions.

#include "core/stdio_table.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/textformat.h"

#include "platform/kvrogrft.h"

namespace {

int Forward_Fscanf(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int result = std::vfscanf(stream, format, args);
  va_end(args);
  return result;
}

int Forward_Fprintf(FILE* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int result = Stdio_Write_Formatted(stream, format, args);
  va_end(args);
  return result;
}

int Forward_Sscanf(const char* text, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int result = std::vsscanf(text, format, args);
  va_end(args);
  return result;
}

int Forward_Sprintf(char* dest, const char* format, ...) {
  va_list args;
  va_start(args, format);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  int result = std::vsprintf(dest, format, args);
#pragma GCC diagnostic pop
  va_end(args);
  return result;
}

// vsnprintf's work for the platform's layout records, by the program's own
// formatter.
int Format_Into(char* out, size_t room, const char* format, va_list args) {
  thread_local std::string text;
  text.clear();
  const int n = Text_Format_Append(&text, format, args);
  if (n < 0 || room == 0) return n;
  const size_t kept = std::min(size_t(n), room - 1);
  std::memcpy(out, text.data(), kept);
  out[kept] = '\0';
  return n;
}

struct UmlautBytes {
  unsigned char oem;
  unsigned char ansi;
  const char* html;
};

constexpr UmlautBytes kUmlauts[] = {
    {0x84, 0xE4, "&auml;"}, {0x94, 0xF6, "&ouml;"}, {0x81, 0xFC, "&uuml;"}, {0x8E, 0xC4, "&Auml;"},
    {0x99, 0xD6, "&Ouml;"}, {0x9A, 0xDC, "&Uuml;"}, {0xE1, 0xDF, "&szlig;"},
};

constexpr size_t kBufferSize = 512;
// The HTML conversion stops once its output exceeds this many characters, so
// that the longest entity still fits the buffer.
constexpr size_t kHtmlLimit = 503;

const UmlautBytes* Find_Oem(unsigned char c) {
  for (const UmlautBytes& u : kUmlauts) {
    if (u.oem == c) return &u;
  }
  return nullptr;
}

const UmlautBytes* Find_Ansi(unsigned char c) {
  for (const UmlautBytes& u : kUmlauts) {
    if (u.ansi == c) return &u;
  }
  return nullptr;
}

// Copies at most 511 bytes of text into buffer, mapping the umlaut bytes.
void Map_Umlauts(const char* text, char* buffer, bool to_oem) {
  size_t n = 0;
  if (text) {
    for (; n < kBufferSize - 1 && text[n]; ++n) {
      unsigned char c = static_cast<unsigned char>(text[n]);
      const UmlautBytes* u = to_oem ? Find_Ansi(c) : Find_Oem(c);
      buffer[n] = u ? char(to_oem ? u->oem : u->ansi) : char(c);
    }
  }
  buffer[n] = '\0';
}

}  // namespace

StdioFunctionTable g_stdio_table = {
    18,          std::fopen, std::fclose,    std::fread, std::fwrite, std::ferror, Forward_Fscanf,
    Forward_Fprintf, std::fseek, std::ftell, std::fsetpos, std::fgetpos, std::fgets, std::fgetc,
    std::fputs,  std::fputc, std::ungetc, Forward_Sscanf, Forward_Sprintf,
};

void Register_Stdio_Table(void) {
  QVXSetStdioFctPtr(&g_stdio_table);
  Platform_Set_Formatter(Format_Into);
}

int Stdio_Write_Formatted(FILE* stream, const char* format, va_list args) {
  if (!stream || !format) return 0;  // a stream the platform hands in may be null: nothing written
  // One buffer for the thread's writes: most printout lines are longer than
  // a string holds without the heap.
  thread_local std::string text;
  text.clear();
  const int length = Text_Format_Append(&text, format, args);
  if (length <= 0) return length;
  return Stdio_Write_Bytes(stream, text.data(), size_t(length));
}

const char* Ansi_To_Oem_Umlauts(const char* text) {
  static char buffer[kBufferSize];
  Map_Umlauts(text, buffer, true);
  return buffer;
}

const char* Oem_To_Ansi_Umlauts(const char* text) {
  static char buffer[kBufferSize];
  Map_Umlauts(text, buffer, false);
  return buffer;
}

const char* Umlauts_To_Html(const char* text) {
  static char buffer[kBufferSize];
  size_t out = 0;
  for (size_t i = 0; text && text[i]; ++i) {
    const UmlautBytes* u = Find_Oem(static_cast<unsigned char>(text[i]));
    if (u) {
      size_t len = std::strlen(u->html);
      std::memcpy(buffer + out, u->html, len);
      out += len;
    } else {
      buffer[out++] = text[i];
    }
    if (out > kHtmlLimit) break;
  }
  buffer[out] = '\0';
  return buffer;
}
