#pragma once
// The tables of data/profiles: comma-separated, first line the column names,
// fields in double quotes where they hold commas.

#include <map>
#include <string>
#include <vector>

struct CsvTable {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

// 0 when the file cannot be read or has no header line.
int Csv_Read(const std::string& path, CsvTable* table);
// Index of a column, -1 when the table has none of that name.
int Csv_Column(const CsvTable& table, const std::string& name);
// The field of a row by column name; "" when the column or field is missing.
std::string Csv_Field(const CsvTable& table, const std::vector<std::string>& row, const std::string& name);
// A numeric field; 0 and *given = 0 when it is empty or not a number.
double Csv_Number(const CsvTable& table, const std::vector<std::string>& row, const std::string& name, int* given);
