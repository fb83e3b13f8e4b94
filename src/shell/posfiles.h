#pragma once
// The files of the open position and what the program does with them: its
// input file read at start and saved, the backup of the internal-force file
// of the frame programs, the printout written by a calculation run, the
// reduced results printout, the hand-over file of the viewer, and copy and
// paste of a whole position through a file in the TEMP folder. Every file the
// program writes is written under a temporary name and renamed when complete,
// so a failure leaves the old file as it was.

#include "core/prefix.h"

// The copy-and-paste file in the TEMP folder.
inline constexpr const char* POSITION_EXCHANGE_FILE = "7V-OR3RQ#export.dat";
// The hand-over line that ends the viewer (a version that passes, a record that fails).
inline constexpr const char* VIEWER_HANDOVER_END = " 9999\n";

// The hand-over file and the viewer's title (blanks as '~'), kept for the
// viewer's start.
extern char g_handover_path[PREFIX_BUFFER_SIZE];
extern char g_viewer_title[80];

// The lock of the open position, "_NN.LCK" beside its input file (see
// core/poslock.h): 0 when this session holds it, a stale lock taken over
// with a note; 1 when another running session holds it or it cannot be made,
// told (interactively in a box naming the other process, in batch mode on
// standard error) with nothing touched.
int Lock_Position(void);
// Removes the lock when this process holds it.
void Unlock_Position(void);

// Reads the input file into g_joint and activates its annex set; backs the
// internal-force file up whenever it exists. Only a regular file within
// FILE_LIMIT_POSITION is read, and only a regular internal-force file within
// FILE_LIMIT_FORCES is copied. Interactively a missing input file is a new
// position with the defaults of the application. 0 when g_joint holds the
// file's data or the defaults of a new position; 1 after a read error or a
// refused file: in batch mode one line on standard error names the file (and
// line, field and reason, or the reason it was refused, a missing input file
// too) and nothing is written; otherwise the user is told and g_joint holds
// the defaults. A record the main sheet holds is packed before the read and
// unpacked after it.
int Load_Position(void);
// Load_Position at the end of a session that saved: the backup of the
// internal-force file made at start is kept, not made again.
int Reload_Position(void);
// 0 when the position's text file was read or is missing; 1 after telling
// why the file that stands there was refused (Read_Position_Label).
int Check_Position_Label(void);
// Writes g_joint and its annex link to the input file; with confirm the user
// is told. 0 when written, 1 otherwise (the old file is kept and the user is
// told).
int Save_Position(int confirm);
// Runs the calculation with the printout file attached. 0 when the printout
// was written, 1 otherwise (the old printout is kept; the user is told, in
// batch mode on standard error). A link or a special file under the
// printout's name or its part file's name is refused and left as it is.
int Write_Printout_File(void);
// The printout of the results register (governing combination, design
// values, no graphics), shown by the platform's viewer; the print control is
// left as it was.
void Show_Results_Printout(void);
// Puts back the internal-force file as it was when the position was read;
// without a backup the file is left alone.
void Restore_Exp_Backup(void);
// Removes the backup of the internal-force file, the viewer's hand-over and
// the printout's part file, each only when it is a regular file.
void Remove_Temporary_Files(void);
// Writes the hand-over file (the record while the separate graphics window
// is on, else VIEWER_HANDOVER_END) and forms the viewer's title.
void Write_Viewer_Handover(void);
// Ends the viewer of this session: " 9999" handed over, a short wait for
// it to end, then ended by its id. Nothing when none was started.
void End_Viewer(void);
// Copy: g_joint and its annex link to the copy-and-paste file; 0 when
// written, else 1; the user is told either way.
int Export_Position_Data(void);
// Paste: the copy-and-paste file into g_joint when it reads and the running
// application accepts its connection; then the internal forces of cuts the
// connection does not have are cleared and its annex set activated. On a
// read error or a refusal g_joint and the annex set are kept. 0 when pasted,
// else 1; the user is told either way.
int Import_Position_Data(void);
