// Installed programs and the version text of a program folder.

#include "nad/nadprog.h"

#include <cstdio>
#include <cstring>

#include "platform/kvrowin.h"
#include "platform/osl.h"

static char g_version_text[256];

// Cuts the line end (and the carriage return of files written on Windows).
static void _Cut_Line_End(char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r')) text[--n] = 0;
}

const char* Read_Program_Version(const char* folder) {
  const char* exec = QVXGetEnv("EXEC");
  if (exec == nullptr || folder == nullptr) return nullptr;
  char path[1024];
  char mapped[1024];
  if (std::snprintf(path, sizeof path, "%s/%s/VERSION", exec, folder) >= (int)sizeof path) return nullptr;
  const char* name = Os_Map_Path(path, mapped, sizeof mapped) ? mapped : path;
  FILE* file = std::fopen(name, "r");
  if (file == nullptr) return nullptr;

  g_version_text[0] = 0;
  if (std::fgets(g_version_text, sizeof g_version_text, file) == nullptr) {
    std::fclose(file);
    return nullptr;
  }
  // A first line longer than the buffer: its rest is not a later line.
  if (std::strchr(g_version_text, '\n') == nullptr) {
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
    }
  }
  _Cut_Line_End(g_version_text);

  // A later line "...<31" patches the last two characters (the build letters).
  char line[256];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    _Cut_Line_End(line);
    size_t len = std::strlen(g_version_text);
    for (const char* p = std::strchr(line, '<'); p != nullptr; p = std::strchr(p + 1, '<')) {
      if (len >= 2 && p[1] != 0 && p[2] != 0) {
        g_version_text[len - 2] = p[1];
        g_version_text[len - 1] = p[2];
      }
    }
  }
  std::fclose(file);
  return g_version_text;
}
