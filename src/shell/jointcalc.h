#pragma once
// Shared state of the main module of jointcalc, and its start: the command
// line "Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]" and the environment
// turned into one open position, then the batch refresh.

#include "core/memory.h"
#include "core/prefix.h"
#include "core/runmode.h"

// Exit codes of the program. A caller that tests for JC_EXIT_SAVED reads every
// other code as "not saved".
inline constexpr int JC_EXIT_USAGE = 0;             // usage text asked for; interactive end without saving
inline constexpr int JC_EXIT_NOT_SAVED = 0;         // interactive end, the data not saved since start
inline constexpr int JC_EXIT_SAVED = 1;             // batch refresh done with its printout; data saved
inline constexpr int JC_EXIT_OUT_OF_MEMORY = MEM_EXIT_OUT_OF_MEMORY;
inline constexpr int JC_EXIT_INPUT_GUARD = 3;       // the platform ended a loop that never ends
inline constexpr int JC_EXIT_START_REFUSED = 4;     // call, ids or environment refused, nothing touched
inline constexpr int JC_EXIT_INPUT_UNREADABLE = 5;  // batch: the input file cannot be read
inline constexpr int JC_EXIT_PRINTOUT_FAILED = 6;   // batch: the printout cannot be written
inline constexpr int JC_EXIT_NOT_DESIGNED = 7;      // batch: printout written, the position could not be designed
// Jointcalc_Start: the position is set up and the program goes on.
inline constexpr int JC_START_GO = -1;

// Ranges of the ids of the command line.
inline constexpr int JC_FILE_ID_MAX = 99;      // two digits in every file name
inline constexpr int JC_POSITION_ID_MAX = 9999;  // four digits in the plot file name

inline constexpr int JC_DIR_SIZE = 1024;

// The component key of the command line, whole (the platform calls take it
// as given); also the file prefix.
extern char g_component_key[PREFIX_BUFFER_SIZE];
// The environment values EXEC and DATA.
extern char g_exec_dir[JC_DIR_SIZE];
extern char g_data_dir[JC_DIR_SIZE];
// "_%02d.INP" of the File-Id, after the file prefix.
extern char g_input_file_name[16];
// The main sheet's register, the question before printing all combinations,
// the viewer's process (-1 none): set up here for the interactive program.
extern int g_current_register;
extern int g_ask_before_print_all;
extern int g_viewer_process;

// Whether this program uses a national-annex rule; the rule counters of the
// annex module ask it rule by rule. jointcalc uses every rule.
int Nad_Rule_Used_Always(void);

// Every call of the lower folders into this program (messages, annex rules,
// result readers, drawings, the load register's file, the screens' hooks).
void Jointcalc_Register_Hooks(void);
// The screens' calls into this program: the results register's button
// prints and shows the governing combination (Show_Results_Printout).
void Jointcalc_Register_Screen_Hooks(void);

// The file prefix and every per-position name from the key, the File-Id and
// the Pos-Id (the ids in their ranges). 0 when all fit; 1 when the key or a
// path is longer than PREFIX_MAX_LENGTH, with that text in *too_long.
int Form_Position_Names(const char* key, int file_id, int position_id, const char** too_long);

// The values of the environment the program reads that are unset or empty,
// as scripts/env.sh sets them, from the program's own folder: EXEC that
// folder, DATA its data/, DRAM $XDG_DATA_HOME/jointcalc, ~/.local/share/jointcalc
// or, without HOME, the folder's user-data/, TEMP $TMPDIR or /tmp (also in
// place of a TEMP that is no writable folder, with a line on standard error).
// A value that is set is kept.
void Jointcalc_Default_Environment(const char* program_folder);

// The start up to the point where the batch refresh or the window takes over:
// JC_START_GO, or the exit code (usage text, refused start with its line on
// standard error).
int Jointcalc_Start(int argc, char** argv);
// Reads the position, writes its printout and removes the temporary files;
// the exit code.
int Run_Batch_Refresh(void);
// Everything after the program's hooks: the exit code.
int Jointcalc_Run(int argc, char** argv);
