#pragma once
// Small fixtures of the profile tests: temporary folders, profile files and
// catalogue files written record by record, and the tables of data/profiles.

#include <map>
#include <string>
#include <vector>

// A new empty folder under the test's temporary folder; removed with its files.
std::string Make_Temp_Folder(const char* tag);
void Remove_Folder(const std::string& folder);
void Write_Bytes(const std::string& path, const std::string& bytes);
// The profile modules as at the start of a run: no catalogue switch, tool
// test, cache, last look-up or registry left by an earlier test.
void Reset_Profile_Modules();

// One record of a profile file "PROFIL".
struct ProfilFixtureRecord {
  std::string name;
  std::vector<float> values;  // up to 35, the rest 0
  std::string tag;            // 4 characters
};
// Writes the records in the order given, followed by `extra` stray bytes.
void Write_Profil_Fixture(const std::string& path, const std::vector<ProfilFixtureRecord>& records, int extra = 0);

// One record of a catalogue "ProfilData.bin".
struct CatalogueFixtureRecord {
  int shape_class;
  int rotation;  // the text bytes are stored rotated left by this count
  std::string name;
  std::string alt_name;
  int series;
  std::vector<float> values;  // C0 … C38 as stored
  int l1 = -1, l2 = -1;       // header lengths when they are to lie
};
void Write_Catalogue_Fixture(const std::string& path, const std::vector<CatalogueFixtureRecord>& records);

// A table of data/profiles: rows by name, fields by column name.
struct ProfileTable {
  std::vector<std::string> columns;
  std::vector<std::map<std::string, std::string>> rows;
};
ProfileTable Read_Profile_Table(const std::string& file);
