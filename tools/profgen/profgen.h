#pragma once
// The profile file "PROFIL" made from the public section tables: one 160-byte
// record per profile name (16 name bytes, 35 little-endian floats, 4 tag
// bytes), sorted by the byte order of the upper-case names.

#include <string>
#include <vector>

#include "shapes.h"

struct ProfgenRecord {
  std::string name;  // upper case, at most 15 characters
  ProfileRecordValues values;
};

// A section value compared with the figure of the public table.
struct ProfgenCheck {
  std::string name;
  std::string quantity;  // column of the table
  double computed;
  double tabulated;
  std::string source;    // the table's source of the value columns
};

// Reads the tables of the folder (names.csv and the shape tables) and builds
// the records of every name with data, and the checks against every
// tabulated value. 0 with a message in *error when a table or row is unusable.
int Profgen_Build(const std::string& folder, std::vector<ProfgenRecord>* records, std::vector<ProfgenCheck>* checks,
                  std::string* error);
// Sorts the records and writes the file under a temporary name beside it,
// then renames it over the target. 0 on failure.
int Profgen_Write(const std::string& path, std::vector<ProfgenRecord> records);
// Relative deviation of a check (0 when both are 0).
double Profgen_Deviation(const ProfgenCheck& c);
