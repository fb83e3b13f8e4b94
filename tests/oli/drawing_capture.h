#pragma once
// Shared by the drawing writer's tests: a stream that collects the records in
// memory, and a clean writer state for each test.

#include <stdio.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "oli/plotexp.h"
#include "oli/uoliplot.h"
#include "platform/platform_test.h"

// A FILE* whose bytes the test reads back; Take() returns what was written
// since the previous Take().
struct RecordCapture {
  char* buffer = nullptr;
  size_t length = 0;
  size_t taken = 0;
  FILE* file = nullptr;

  RecordCapture() { file = open_memstream(&buffer, &length); }
  ~RecordCapture() {
    if (file) fclose(file);
    std::free(buffer);
  }
  RecordCapture(const RecordCapture&) = delete;
  RecordCapture& operator=(const RecordCapture&) = delete;

  // Ends the plot export written into this capture; the export closes the
  // stream, the bytes stay readable.
  int Close_Export() {
    const int r = Cad_Close_Export();
    file = nullptr;
    return r;
  }
  std::string All() {
    if (file) fflush(file);
    return std::string(buffer, length);
  }
  std::string Take() {
    if (file) fflush(file);
    std::string s(buffer + taken, length - taken);
    taken = length;
    return s;
  }
};

inline std::vector<std::string> Split_Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Lines that start with the given prefix.
inline int Count_Lines_Starting(const std::string& text, const std::string& prefix) {
  int n = 0;
  for (const std::string& line : Split_Lines(text))
    if (line.compare(0, prefix.size(), prefix) == 0) ++n;
  return n;
}

// The numbers after the record number of one record line (" 18 6 x y ...").
inline std::vector<double> Record_Numbers(const std::string& line) {
  std::vector<double> values;
  std::istringstream in(line);
  int record = 0;
  in >> record;
  for (double v; in >> v;) values.push_back(v);
  return values;
}

// Start of every drawing test: the writer's and the plot export's initial
// state. Each test closes the streams it opened itself.
inline void Reset_Drawing_State() {
  g_oli_graphic = OliGraphicState{};
  g_cad_export = CadExportState{};
  Platform_Reset();
  Platform_Log_Mute(1);
}
