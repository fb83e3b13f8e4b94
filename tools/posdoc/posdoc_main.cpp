// Writes docs/position-file.md, the position file line by line, from the
// reader of the position file:
//   posdoc EXAMPLE.INP DOCUMENT.md          writes the document
//   posdoc --check EXAMPLE.INP DOCUMENT.md  fails when the document differs
// The profiles come from the DATA folder (the build's data/).

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "joint/jointdata.h"
#include "joint/jointdefaults.h"
#include "joint/jointfile.h"
#include "posdoc.h"

namespace {

bool Read(const char* path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  *text = s.str();
  return true;
}

// What a new position writes: the defaults of its application.
std::string New_Position_Text() {
  JointData j{};
  Reset_Joint_Data(&j);
  char* buffer = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&buffer, &size);
  if (!f) return std::string();
  Write_Joint_Data(f, &j);
  std::fclose(f);
  std::string text(buffer, size);
  std::free(buffer);
  Free_Joint_Data(&j);
  return text;
}

// Under a temporary name beside the target, then renamed over it.
bool Write(const std::string& path, const std::string& text) {
  std::string temp = path + ".part";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fclose(f) == 0 && ok;
  if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
  std::remove(temp.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  bool check = argc == 4 && std::strcmp(argv[1], "--check") == 0;
  if (argc != 3 && !check) {
    std::fprintf(stderr, "usage: %s [--check] EXAMPLE.INP DOCUMENT.md\n", argv[0]);
    return 2;
  }
  const char* example_path = argv[check ? 2 : 1];
  const char* document_path = argv[check ? 3 : 2];
  std::string example, document, error;
  if (!Read(example_path, &example)) {
    std::fprintf(stderr, "posdoc: %s cannot be read\n", example_path);
    return 1;
  }
  if (!Posdoc_Document(example, New_Position_Text(), &document, &error)) {
    std::fprintf(stderr, "posdoc: %s\n", error.c_str());
    return 1;
  }
  if (check) {
    std::string current;
    if (Read(document_path, &current) && current == document) return 0;
    std::fprintf(stderr, "posdoc: %s is not what the reader gives; write it with cmake --build build --target "
                 "position_doc\n", document_path);
    return 1;
  }
  if (!Write(document_path, document)) {
    std::fprintf(stderr, "posdoc: %s cannot be written\n", document_path);
    return 1;
  }
  return 0;
}
