#pragma once
// docs/position-file.md made from the reader: which field every token of the
// example file is read into (the reader names it), the range the reader takes
// for it, the value a new position writes, and what it means.

#include <string>
#include <vector>

// One row of the document's main table: a run of tokens the reader reads
// into one field, or into fields that differ only in their last index
// (written "name[first…last]").
struct PosdocRow {
  int first_line;
  int last_line;
  std::string field;   // "" for the annex link after the data
  std::string record;  // kind of an embedded record, "" for plain values
  std::vector<std::string> tokens;
  std::vector<std::string> names;  // the reader's field of each token
  std::vector<int> lines;          // the line of each token
  size_t first_token;              // index of its first token in the text
};

// The rows of a position file's text, in its order.
std::vector<PosdocRow> Posdoc_Rows(const std::string& text);

// The whole document for the example text and the text a new position
// writes; false with the reason when a field has no meaning in the tables or
// a record's tokens do not fit its form.
bool Posdoc_Document(const std::string& example, const std::string& new_position, std::string* document,
                     std::string* error);
