#pragma once
// A line of a file built piece by piece without a format, for the graphic
// records that write hundreds of thousands of numbers: texts, integers as
// printf's "%d" and numbers as its "%lf" (or "%.*f") write them, gathered
// and written to the stream in large pieces through the program's reporting
// writer. With a null stream nothing is formatted or written.

#include <cstddef>
#include <cstdio>

class TextLine {
 public:
  explicit TextLine(FILE* stream) : stream_(stream) {}
  TextLine(const TextLine&) = delete;
  TextLine& operator=(const TextLine&) = delete;
  ~TextLine() { Write(); }

  TextLine& Text(const char* text);
  TextLine& Char(char c);
  TextLine& Int(int value);
  TextLine& Fixed(double value, int precision = 6);
  // Writes what is gathered; false when the stream took less.
  bool Write();

 private:
  void Room(size_t count);

  FILE* stream_;
  char buffer_[2048];
  size_t used_ = 0;
  bool failed_ = false;
};
