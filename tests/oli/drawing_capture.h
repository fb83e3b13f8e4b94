#pragma once
// Shared by the drawing writer's tests: a stream that collects the records in
// memory, and a clean writer state for each test.

#include <stdio.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/codepage.h"
#include "oli/olicollect.h"
#include "oli/olipara.h"
#include "oli/plotexp.h"
#include "oli/uoliplot.h"
#include "oli/uoliwrt.h"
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

// The texts of the text records (2, 3, 9, 10) in order, with their record
// number: what stands between the guillemets.
struct TextRecord {
  int record;
  std::string text;
};
inline std::vector<TextRecord> Text_Records(const std::string& records) {
  std::vector<TextRecord> texts;
  for (const std::string& line : Split_Lines(records)) {
    const size_t open = line.find(static_cast<char>(CP_STRING_OPEN));
    const size_t close = line.rfind(static_cast<char>(CP_STRING_CLOSE));
    if (open == std::string::npos || close == std::string::npos || close < open) continue;
    texts.push_back({std::atoi(line.c_str()), line.substr(open + 1, close - open - 1)});
  }
  return texts;
}

// The document and plot streams of a drawing test, with a graphic block and
// a plot export opened on them; what the opening writes is dropped.
struct DrawingStreams {
  RecordCapture doc;
  RecordCapture plot;

  void Block(double x1, double y1, double x2, double y2, double sx = 1, double sy = 1, double rot = 0) {
    Oli_Begin_Graphic(doc.file, x1, y1, x2, y2, sx, sy, rot, nullptr);
    doc.Take();
  }
  void Plot(double x1, double y1, double x2, double y2) {
    Cad_Open_Export(plot.file, x1, y1, x2, y2, 1, 0, "t");
    plot.Take();
  }
  // Closes an export still open on the plot stream.
  void End_Plot() {
    if (plot.file && g_cad_export.file == plot.file) plot.Close_Export();
  }
};

// Start of every drawing test: the writer's and the plot export's initial
// state. Each test closes the streams it opened itself.
inline void Reset_Drawing_State() {
  g_oli_graphic = OliGraphicState{};
  g_cad_export = CadExportState{};
  Platform_Reset();
  Platform_Log_Mute(1);
}

// Start of a test that writes a whole printout: the drawing state, and the
// writer with its collections as at the start of a run (heading and title
// write flags on), whatever a test before left.
inline void Start_Printout_State() {
  Reset_Drawing_State();
  Init_Platform_Stdio();
  Oli_End_Text_Block(nullptr);
  Oli_Para_Reset();
  Oli_Writer_Reset_Module_State();
  Oli_Collect_Reset_Module_State();
  Oli_Init_Heading_Numbering(6, 0, 0);
}
