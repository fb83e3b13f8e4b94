#pragma once
// The position input file: the joint record as text, written byte for byte in
// the current layout and read from every earlier layout, which is brought up
// to the current record with notices where results of older files can
// change. The same layout serves the position's own file, the viewer's
// hand-over file and the copy-and-paste file (g_import_mode).

#include <cstdio>

#include "joint/jointdata.h"
#include "joint/jointread.h"

// The format version (first value of the file) and the joint-block version.
inline constexpr int JOINT_FILE_FORMAT_VERSION = 20;
inline constexpr int JOINT_BLOCK_VERSION = 52;

// The values a whole-number field of the joint record may hold in the file,
// from the field table (joint/jointlayout.h): every switch, choice and count
// is checked against its range as it is read (the same name stands for the
// field of the column, of either side and of the model). A value outside is
// a read error.
struct JointFieldRange {
  const char* name;
  int low;
  int high;
};
// The table, and one field's entry (null when the name is none of them).
const JointFieldRange* Joint_File_Int_Ranges(int* count);
const JointFieldRange* Joint_File_Int_Range(const char* name);

// The values a real field may hold: the reader takes any real within its
// magnitude (what cannot be designed, a negative thickness, the data check
// refuses in the printout). What the user types into the sheet lies within,
// so that no save writes a file the reader refuses: a length in mm within
// JOINT_LENGTH_RANGE, so that the lengths the program derives from several
// of them (an end plate's length from the overhangs and the profile's
// height) stay within what the reader takes; any other value within
// JOINT_TYPED_RANGE, which a sheet unit of up to a million file units (kNm
// for Nmm) keeps within the reader's magnitude. A value the page never takes
// below 0 starts at 0.
struct JointRealRange {
  const char* name;
  double low;
  double high;
};
inline constexpr JointRealRange JOINT_REAL_RANGE{"real", -READ_MAX_MAGNITUDE, READ_MAX_MAGNITUDE};
inline constexpr JointRealRange JOINT_LENGTH_RANGE{"length", -1e6, 1e6};
inline constexpr JointRealRange JOINT_TYPED_RANGE{"typed", -1e9, 1e9};

// Results of Read_Joint_Data.
inline constexpr int JOINT_READ_OK = 0;
inline constexpr int JOINT_READ_ERROR = 1;    // the record holds what was read, on the defaults
inline constexpr int JOINT_READ_NO_DATA = 2;  // negative format version: the record is reset

// The connection of the file last read, as its file held it: after the
// migrations of older layouts, before the running application's rules change
// it (a paste is judged by what it holds). After a file without data, the
// defaults it got; connection_type -1 after a read error.
struct JointFileConnection {
  int connection_type;
  int sides;
  int corner_variant;
  int right_side_kind;
  int right_separation_layer_mode;
};
const JointFileConnection* Joint_File_Connection(void);

// The partial factors the last read position file held itself (from_annex 0)
// and the annex's replace because the further settings are off; nullptr when
// the last read replaced none.
const PartialFactorRecord* Joint_File_Factors_Replaced(void);

// 0, or 1 at the first failed write (also for row counts the record cannot
// hold). Each load-combination name is left trimmed and cut as written.
int Write_Joint_Data(FILE* file, JointData* joint);
// Where a failed read stopped: Joint_Read_Last_Stop.
int Read_Joint_Data(FILE* file, JointData* joint);
// The fields as the file holds them, on the cleared record, with what older
// layouts lack: none of the migrations, application rules and the check of
// the model that Read_Joint_Data applies after. For the tests of the layout.
int Read_Joint_Fields(FILE* file, JointData* joint);
// The member block of a side as the joint-block version lays it out, with the
// migrations of older blocks; 1 on a read error, else 0. prefix names the
// side's fields in the stop ("s0.member.").
int Read_Side_Member_Block(FILE* file, SideMemberBlock* block, int block_version,
                           const char* prefix = "member.");
