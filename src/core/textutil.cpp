// Text and token helpers of the data files.

#include "core/textutil.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "core/codepage.h"
#include "core/textformat.h"
#include "core/fileguard.h"
#include "platform/kvrowin.h"
#include "platform/osl.h"
#include "core/jc_assert.h"
#include "core/runmode.h"
#include "core/msg.h"

int g_ec3_edition = 0;

namespace {

constexpr int kStaticSize = 512;  // 511 characters and the terminator

// The acute accent in the Windows code page, which data files use in place of
// an apostrophe (the apostrophe delimits texts elsewhere).
constexpr unsigned char kAcuteAccentAnsi = 0xB4;

char g_trim_copy[kStaticSize];
char g_pad_copy[kStaticSize];
char g_acute_copy[kStaticSize];

// Blank, tab and line end; a carriage return counts with the line end, so
// that files written on Windows read the same.
bool Is_Separator_Byte(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int Skip_Separators(FILE* file) {
  int c;
  do {
    c = std::fgetc(file);
  } while (c != EOF && Is_Separator_Byte(c));
  return c;
}

// Reads a guillemet string into buf (capacity bytes). A string longer than the
// buffer is cut, and the rest of it up to the closing guillemet is skipped, so
// that the next read starts after the string.
int Read_Guillemet_String(FILE* file, char* buf, int capacity, int not_quoted_result) {
  buf[0] = 0;
  int c = Skip_Separators(file);
  if (c != CP_STRING_OPEN) return not_quoted_result;
  int n = 0;
  while ((c = std::fgetc(file)) != EOF && c != CP_STRING_CLOSE) {
    if (n < capacity - 1) buf[n++] = char(c);
  }
  buf[n] = 0;
  return n;
}

}  // namespace

// ---------------------------------------------------------------------------
// Version check and edition

int Check_Data_Version(int file_version, int program_version, int is_import) {
  if (file_version <= program_version || file_version > 9998) return 1;
  Msg_Show_Text_Box(is_import ? "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                                "Bitte fordern Sie eine neue Programmversion an."
                              : "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                                "Bitte aktualisieren Sie das Programm.");
  return 0;
}

// ---------------------------------------------------------------------------
// Formatting

void Format_Va_Into(char* dest, size_t capacity, const char* format, va_list ap) {
  if (!dest || capacity == 0) return;
  dest[0] = '\0';
  if (!format) return;  // null format: an empty text, as its test expects
  // The program's formatter: vsnprintf's bytes at a fraction of its cost.
  thread_local std::string text;
  text.clear();
  const int n = Text_Format_Append(&text, format, ap);
  if (n <= 0) return;
  const size_t kept = std::min(size_t(n), capacity - 1);
  std::memcpy(dest, text.data(), kept);
  dest[kept] = '\0';
}

// ---------------------------------------------------------------------------
// In-place conversions

namespace {

// Code page 850 byte to Windows-1252: the same character where both have it,
// else a near sign.
unsigned char Cp850_To_Ansi(unsigned char c) {
  switch (c) {
    case 0x0F: return 0xA4;  // ¤
    case 0x14: return 0xB6;  // ¶
    case 0x15: return 0xA7;  // §
    case 0xDF: return 0xB7;  // upper half block: middle dot
    case 0xD5: return 'i';   // dotless i
    case 0xFF: return ' ';   // no-break space
    default: break;
  }
  if (c < 0x80) return c;
  char32_t cp = Cp850_Code_Point(c);
  if (cp >= 0xA0 && cp <= 0xFF) return static_cast<unsigned char>(cp);
  if (cp == 0x0192) return 0x83;  // ƒ
  if (cp == 0x2500 || cp == 0x2550) return '-';
  if (cp == 0x2502 || cp == 0x2551) return 0xA6;  // ¦
  if (cp >= 0x2500 && cp <= 0x257F) return '+';
  return '_';  // shades, blocks, the black square, the double low line
}

}  // namespace

void Oli_Strip_Markup(char* text, int strip, int to_ansi) {
  if (!text) return;  // null text: nothing to strip, as its test expects
  if (strip) {
    char* out = text;
    const char* in = text;
    while (*in) {
      if (static_cast<unsigned char>(*in) != CP_OLI_ESCAPE) {
        *out++ = *in++;
        continue;
      }
      if (in[1] == '\0') {
        ++in;
      } else if (in[1] == '{') {
        in += 2;
        while (*in && *in != '}' && *in != '\n') ++in;
        if (*in == '}') ++in;
      } else {
        in += 2;
      }
    }
    *out = '\0';
  }
  if (to_ansi) {
    for (char* p = text; *p; ++p) *p = static_cast<char>(Cp850_To_Ansi(static_cast<unsigned char>(*p)));
  }
}

int Tilde_To_Blank(char* text) {
  if (JC_NEVER(!text)) return 0;
  int other = 0;
  for (char* p = text; *p; ++p) {
    if (*p == '~')
      *p = ' ';
    else
      other = 1;
  }
  return other;
}

int Blank_To_Tilde(char* text) {
  if (text)
    for (char* p = text; *p; ++p)
      if (*p == ' ') *p = '~';
  return 1;
}

namespace {

int Replace_Byte(char* text, char from, char to) {
  if (JC_NEVER(!text)) return 0;
  int n = 0;
  for (; text[n]; ++n)
    if (text[n] == from) text[n] = to;
  return n;
}

}  // namespace

int Blank_To_Question(char* text) { return Replace_Byte(text, ' ', '?'); }

int Question_To_Blank(char* text) { return Replace_Byte(text, '?', ' '); }

int Trim_Blanks(char* text) {
  if (!text || !text[0]) return 0;
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = 0;
  size_t lead = 0;
  while (text[lead] == ' ') ++lead;
  if (lead) std::memmove(text, text + lead, n - lead + 1);
  return 1;
}

int Remove_Blanks(char* text) {
  Trim_Blanks(text);
  if (!text || !text[0]) return 0;
  char* out = text;
  for (const char* p = text; *p; ++p)
    if (*p != ' ') *out++ = *p;
  *out = 0;
  return 1;
}

void Pad_With_Blanks(char* text, int width) {
  if (!text || width < 1) return;
  int n = int(std::strlen(text));
  if (n < width - 1) std::memset(text + n, ' ', size_t(width - 1 - n));
  text[width - 1] = 0;
}

void To_Upper_Case(char* text) {
  if (JC_NEVER(!text)) return;
  for (char* p = text; *p; ++p) *p = char(std::toupper((unsigned char)*p));
}

void Overwrite_Text(char* dest, const char* source, int size) {
  if (!dest || !source || !dest[0] || !source[0] || size < 1) return;
  Copy_String_Bounded(dest, source, size);
}

int Trim_String(char* text, int flags) {
  if (!text || !text[0]) return 0;
  size_t n = std::strlen(text);
  if (flags & 2)
    while (n > 0 && std::isspace((unsigned char)text[n - 1])) text[--n] = 0;
  if (flags & 1) {
    size_t lead = 0;
    while (lead < n && std::isspace((unsigned char)text[lead])) ++lead;
    if (lead) {
      std::memmove(text, text + lead, n - lead + 1);
      n -= lead;
    }
  }
  return int(n);
}

// ---------------------------------------------------------------------------
// Copies

char* Copy_String_Bounded(char* dest, const char* source, int size) {
  if (!dest || !source || size <= 0) return dest;
  int n = 0;
  while (n < size - 1 && source[n]) {
    dest[n] = source[n];
    ++n;
  }
  std::memset(dest + n, 0, size_t(size - n));
  return dest;
}

int Copy_String_Fitted(const char* source, char* dest, int size, int flags) {
  if (!dest || size <= 0) return 0;
  dest[0] = 0;
  int n = 0;
  if (source)
    while (n < size - 1 && source[n]) {
      dest[n] = source[n];
      ++n;
    }
  dest[n] = 0;
  if (flags & 3) n = Trim_String(dest, flags & 3);
  if (flags & 4) {
    while (n < size - 1) dest[n++] = ' ';
    dest[n] = 0;
  }
  return n;
}

char* Trim_Copy(const char* text) {
  Copy_String_Fitted(text, g_trim_copy, kStaticSize, 0);
  int n = Trimmed_Length(g_trim_copy);
  g_trim_copy[n] = 0;
  char* p = g_trim_copy;
  while (*p == ' ') ++p;
  return p;
}

char* Pad_Copy(const char* text, int len) {
  if (len > kStaticSize - 1) len = kStaticSize - 1;
  if (len < 0) len = 0;
  Copy_String_Fitted(text, g_pad_copy, len + 1, 4);
  return g_pad_copy;
}

char* Quote_To_Acute(const char* text) {
  Copy_String_Fitted(text, g_acute_copy, kStaticSize, 0);
  for (char* p = g_acute_copy; *p; ++p)
    if (*p == '\'') *p = char(kAcuteAccentAnsi);
  return g_acute_copy;
}

int Trimmed_Length(const char* text) {
  if (JC_NEVER(!text)) return 0;
  int n = int(std::strlen(text));
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

// ---------------------------------------------------------------------------
// File-name check

int Check_File_Name(const char* name, int show) {
  if (JC_NEVER(!name)) return 0;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
    if (show) {
      const char* line = "Eine Datei darf weder '.' noch '..' heißen!";
      Msg_Show_Lines_Box(&line, 1, -1);
    }
    return 0;
  }
  if (std::strpbrk(name, "\"*/:<>?\\|")) {
    if (show) {
      const char* line = "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!";
      Msg_Show_Lines_Box(&line, 1, -1);
    }
    return 0;
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Readers and writers on open text files

int Skip_White_Space(FILE* file) {
  if (JC_NEVER(!file)) return EOF;
  return Skip_Separators(file);
}

int Read_Quoted_Text(FILE* file, char* buf) {
  if (JC_NEVER(!file || !buf)) return -1;
  return Read_Guillemet_String(file, buf, 256, -1);
}

int Read_Quoted_String(FILE* file, char* buf) {
  if (JC_NEVER(!buf)) return 0;
  if (!file) {
    buf[0] = 0;
    return 0;
  }
  return Read_Guillemet_String(file, buf, 100, 0);
}

int Write_Quoted_String(FILE* file, const char* text) {
  return Write_Delimited_String(file, text, CP_STRING_OPEN, CP_STRING_CLOSE);
}

int Read_Delimited_String(FILE* file, char* buf, int size, int open, int close) {
  if (!file || !buf || size <= 0) return -1;
  buf[0] = 0;
  char first;
  if (std::fscanf(file, " %c", &first) != 1) return 0;
  if ((unsigned char)first != (unsigned char)open) return 0;
  int n = 0, c;
  while ((c = std::fgetc(file)) != EOF && (unsigned char)c != (unsigned char)close) {
    if (n < size - 1) buf[n++] = char(c);
  }
  buf[n] = 0;
  return n;
}

int Write_Delimited_String(FILE* file, const char* text, int open, int close) {
  if (!file) return 1;  // null file: a failure, as its test expects
  if (!text) text = "";
  // A text holding the closing byte would end early when read back: refuse it
  // rather than write a record that reads back different.
  if (close != 0 && std::strchr(text, char(close))) return 1;
  return std::fprintf(file, "%c%s%c", open, text, close) <= 0 ? 1 : 0;
}

int Find_Key_Int(const char* key, FILE* file, int* value) {
  if (JC_NEVER(!key || !file)) return 0;
  std::rewind(file);
  size_t klen = std::strlen(key);
  char piece[511];
  while (std::fgets(piece, sizeof piece, file)) {
    if (std::strncmp(piece, key, klen) != 0) continue;
    int v;
    if (value && std::sscanf(piece + klen, "%d", &v) == 1) *value = v;
    return 1;
  }
  return 0;
}

int Seek_Line_With_Prefix(FILE* file, const char* prefix, int rewind_first) {
  if (!file || !prefix || !prefix[0]) return 0;
  if (rewind_first) std::rewind(file);
  size_t n = std::strlen(prefix);
  if (n > 100) n = 100;
  char head[101];
  while (true) {
    // Read one whole line, keeping its first n bytes.
    size_t len = 0;
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n')
      if (len < n) head[len++] = char(c);
    if (len == n && std::memcmp(head, prefix, n) == 0) return 1;
    if (c == EOF) return 0;
  }
}

int Skip_Rest_Of_Line(FILE* file) {
  if (JC_NEVER(!file)) return EOF;
  int r = std::fscanf(file, "%*[^\n]");
  (void)r;
  return std::fgetc(file);
}

char* Read_Line_Chomped(char* buf, int size, FILE* file) {
  if (!buf || size < 1 || !file) return nullptr;
  if (!std::fgets(buf, size, file)) return nullptr;
  size_t n = std::strlen(buf);
  if (n > 0 && buf[n - 1] == '\n') buf[--n] = 0;
  if (n > 0 && buf[n - 1] == '\r') buf[--n] = 0;
  return buf;
}

int Read_Line_Bounded(FILE* file, char* buf, int size) {
  if (!buf || size < 1) return -1;
  buf[0] = 0;
  if (!file) return 1;  // null file: a failure, as its test expects
  int n = 0, c;
  while ((c = std::fgetc(file)) != EOF && c != '\n')
    if (n < size - 1) buf[n++] = char(c);
  buf[n] = 0;
  return n + 1;
}

// ---------------------------------------------------------------------------
// Replacing a file as a whole

FILE* Open_Replacement(const char* path, char* tmp, int tmp_size) {
  if (!path || !path[0] || !tmp || tmp_size < 1) return nullptr;
  // The rename would put a regular file where a link or a special file
  // stands; such a target is not this program's to replace.
  if (!Replaceable_Target(path, nullptr)) return nullptr;
  std::string target = path;
  size_t slash = target.rfind('/');
  // Beside the target, so that the rename stays on one file system.
  std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  int fd = Os_Temp_File(folder.c_str(), (base + ".tmp").c_str(), tmp, tmp_size);
  if (fd < 0) return nullptr;
  FILE* f = fdopen(fd, "w");
  if (!f) {
    close(fd);
    std::remove(tmp);
  }
  return f;
}

int Finish_Replacement(FILE* file, const char* tmp, const char* path, int ok) {
  if (JC_NEVER(!file || !tmp || !path)) return 0;
  struct stat st;
  mode_t mode;
  if (stat(path, &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  fchmod(fileno(file), mode);
  if (std::fclose(file) != 0) ok = 0;
  if (ok && std::rename(tmp, path) == 0) return 1;
  std::remove(tmp);
  return 0;
}

int Text_Width(const char* text) {
  if (!text) return 0;  // null text has no width
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  pxQTxX(text, -1, &x0, &y0, &x1, &y1);
  return x1 - x0;
}

int Text_Width_In_Font(const char* text, int font) {
  if (JC_NEVER(!text)) return 0;
  Pop_RFont(font);
  int width = Text_Width(text);
  Push_RFont();
  return width;
}
