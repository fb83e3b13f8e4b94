#pragma once
// Reads figures back from a printout (OLI document) by their printed label:
// the document's text lines with the markup removed, in UTF-8, and the first
// number after an equals sign that follows the label.

#include <string>
#include <vector>

struct PrintedFigure {
  bool found = false;
  double value = 0.0;
  int decimals = 0;   // digits printed after the point
  std::string line;   // the text line it came from
};

// The text lines of a document in code page 850: records and control lines
// ("#..." lines) dropped, markup removed (a tab mark becomes a space), runs of
// blanks made one, converted to UTF-8.
std::vector<std::string> Oli_Text_Lines(const std::string& cp850);

// The figure after label on the occurrence-th line that holds the label
// (1 = first, -1 = last). The label is compared with blanks made one; the
// value is the first number that directly follows an "=" after the label.
PrintedFigure Find_Printed_Figure(const std::vector<std::string>& lines, const std::string& label, int occurrence);

// Whether a line holds text (compared with blanks made one).
bool Printed_Text(const std::vector<std::string>& lines, const std::string& text);

// The allowed deviation of a printed figure: 0.5 % of the expected value or
// half a unit of the last printed digit, whichever is larger.
double Allowed_Deviation(double expected, int decimals);
