#pragma once
// The fields of the position file, each once: its name as the reader's
// messages give it, its place in the joint record, its kind (which fixes how
// it is written), the range a whole number may hold, the value a file of a
// version without it gets, and the versions that hold it. The writer, the
// reader under every version, the range table of the sheet's field checks
// (Joint_File_Int_Range) and docs/position-file.md are all made from it.
//
// The file is a run of sections; a field of a side is placed in the right
// side's section and in the left side's, in each at its own place and from
// its own version, but defined once.

#include <string>
#include <vector>

#include "sections/profile.h"

struct JointData;
struct ConnectionModel;
struct ColumnBlock;
struct SideMemberBlock;
struct ConnectionSide;

// What a field is. A plain value is written " %d" or " %lf"; a record by its
// own writer, which lays out its own lines.
enum class JointFieldKind {
  Int,
  Real,
  Pitches,       // reals, one fewer than the rows of `rows`
  RowInts,       // a whole number per bolt row; a run of them is written row by row
  Plate,
  Profile,
  Fastener,
  Welds,         // the three welds of a side
  Splice,
  Factors,       // partial factors
  Material,
  Loads,
  PrintControl,
};

// Values of retired and reserved fields, which older layouts held (and the
// current one still writes where their place remains); the migrations read
// the first two.
struct JointFileRetired {
  int column_flag;  // the column block's integer, block versions 7 to 37
  int corner_flag;  // after the tension-plate welds, from block version 13
  int dropped_int;
  double dropped_real;
  ProfileRecord dropped_profile;
};

// The record a section's fields lie in, with the prefix of their names.
struct JointFilePlace {
  JointData* joint;
  ConnectionModel* model;
  ColumnBlock* column;
  SideMemberBlock* member;
  ConnectionSide* side;
  JointFileRetired* retired;
  const char* member_prefix;  // "s0.member."
  const char* side_prefix;    // "s0."
  const char* own_prefix;     // the section's, for its retired fields
};

inline constexpr int JOINT_FIELD_WRITTEN = 1 << 30;  // `until` of a field the current layout holds

struct JointFileField {
  const char* name;
  JointFieldKind kind;
  void* (*at)(const JointFilePlace&);
  const char* (*prefix)(const JointFilePlace&);
  int* (*rows)(const JointFilePlace&);  // Pitches and RowInts: the count of rows
  int since;                            // the first version that holds it
  int until;                            // the last
  int low;                              // Int, RowInts: the range the reader takes
  int high;
  bool ends_only;   // only low or high (bolts per row: 2 or 4)
  bool retired;     // no place in the record (JointFileRetired): what is read is dropped or migrated
  bool has_absent;  // a file before `since` gets `absent`; else the cleared record's value stays
  double absent;
  double written;   // what the writer puts for a retired field
  const char* after;  // what the writer puts after the value: "", "\n" or " "
};

// Which version gates a section.
enum class JointVersionKind { Format, Block };

struct JointFileSection {
  const char* name;  // "header", "column", "member", "right", "left", "strap", "options" ...
  JointVersionKind version;
  const JointFileField* fields;
  int count;
};

// A section by its name (the member's section stands once, for both
// sides); null for none. Joint_File_Entries gives the file's order.
const JointFileSection* Joint_File_Section(const char* name);

// The place of a section's fields in the record: side 0 or 1 for the
// sections of a side and of a member.
JointFilePlace Joint_File_Place(JointData* joint, JointFileRetired* retired, int side, const char* member_prefix,
                                const char* side_prefix, const char* own_prefix);

// One field of the file as the reader names it ("s0.bolt_rows"), with the
// field, its section and the side; in file order, each side's fields once.
struct JointFileEntry {
  std::string name;
  const JointFileField* field;
  const JointFileSection* section;
  int side;
};
std::vector<JointFileEntry> Joint_File_Entries();
