#pragma once
// A folder of the fuzz run's own in TMPDIR (or /tmp), made once, and the
// writing of an input under a name in it: the readers driven from a file
// read it where the program would find it.

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <string>

inline const std::string& Fuzz_Folder(void) {
  static const std::string folder = [] {
    const char* t = std::getenv("TMPDIR");
    std::string pattern = std::string(t && *t ? t : "/tmp") + "/jc_fuzz_XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return folder;
}

inline void Fuzz_Write(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}
