// Reader of the comma-separated profile tables.

#include "csv.h"

#include <cstdlib>
#include <fstream>

namespace {

// Walks the line once, with `quoted` deciding whether a comma separates or is text: `a,"b,
// ""c""",` gives three fields: a, then b, "c", then an empty one.
std::vector<std::string> Split_Line(const std::string& line) {
  std::vector<std::string> fields;
  std::string cur;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      // This test must precede the closing-quote test, or a doubled quote would end the quoted
      // part.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cur += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cur += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.push_back(cur);
      cur.clear();
    } else if (c != '\r') {
      cur += c;
    }
  }
  // No comma follows the last field, so it is stored here, even when empty.
  fields.push_back(cur);
  return fields;
}

}  // namespace

int Csv_Read(const std::string& path, CsvTable* table) {
  *table = CsvTable{};
  // Binary mode can leave a carriage return at the line end; Split_Line drops it outside quotes.
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  std::string line;
  if (!std::getline(in, line)) return 0;
  table->columns = Split_Line(line);
  while (std::getline(in, line)) {
    if (line.empty() || line == "\r") continue;
    table->rows.push_back(Split_Line(line));
  }
  return 1;
}

int Csv_Column(const CsvTable& table, const std::string& name) {
  for (size_t i = 0; i < table.columns.size(); ++i)
    if (table.columns[i] == name) return static_cast<int>(i);
  return -1;
}

std::string Csv_Field(const CsvTable& table, const std::vector<std::string>& row, const std::string& name) {
  int i = Csv_Column(table, name);
  // Rows are stored unpadded, so one may be shorter than the header.
  if (i < 0 || static_cast<size_t>(i) >= row.size()) return "";
  return row[i];
}

double Csv_Number(const CsvTable& table, const std::vector<std::string>& row, const std::string& name, int* given) {
  std::string f = Csv_Field(table, row, name);
  char* end = nullptr;
  double v = f.empty() ? 0.0 : std::strtod(f.c_str(), &end);
  // The whole field must be consumed: "12.5" passes, "12.5 mm" stops at the space and yields 0.
  int ok = !f.empty() && end && *end == '\0';
  if (given) *given = ok;
  return ok ? v : 0.0;
}
