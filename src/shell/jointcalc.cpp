// Shared state of the main module and the program's start; main itself lives
// in jointcalc_main.cpp.

#include "shell/jointcalc.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "anschluss/nchw_anschluss.h"
#include "core/codepage.h"
#include "core/memory.h"
#include "core/textutil.h"
#include "joint/jointdata.h"
#include "joint/last_anschluss.h"
#include "oli/olipara.h"
#include "oli/oliutil.h"
#include "oli/verdict.h"
#include "platform/kvrowin.h"
#include "platform/osl.h"
#include "sections/proflib.h"
#include "shell/mainsheet.h"
#include "shell/posfiles.h"
#include "ui/conn_page.h"
#include "ui/results_page.h"
#include "ui/sheet_frame.h"

char g_component_key[PREFIX_BUFFER_SIZE] = "";
char g_exec_dir[JC_DIR_SIZE] = "";
char g_data_dir[JC_DIR_SIZE] = "";
char g_input_file_name[16] = "";
int g_current_register = 1;
int g_ask_before_print_all = 1;
int g_viewer_process = -1;

namespace {

constexpr const char* kSource = "jointcalc";
// The batch word as the desktop environment passes it, and the spellings a
// user types from the habits of other programs.
constexpr const char* kBatchWords[] = {"-refresh", "--refresh", "-R"};
constexpr const char* kUsage = "usage: %s Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]\n";
// What --help says besides the usage: what the program does, where to read on.
constexpr const char* kAbout =
    "jointcalc weist biegesteife Stahlbauverbindungen nach EN 1993-1-8 mit der Komponentenmethode "
    "nach und schreibt eine prüffähige Druckliste; Anleitung: " JC_SOURCE_DIR "/README.md\n";
constexpr int kKnownApplications[] = {153, 154, 161, 165};

// Every file of a position after "_NN"; the longest decides whether a key fits.
constexpr const char* kPositionExtensions[] = {".INP", ".OLI", ".TXT", ".EXP", "_TMP.EXP", ".tmp", "_TMP.OLI", "_BAK.INP", ".LCK"};

// One line "jointcalc: " on standard error: the argument or value as the
// system gave it, then the reason (code page 850).
void Tell(const std::string& what, const char* reason) {
  std::fprintf(stderr, "jointcalc: %s: %s\n", what.c_str(), Cp850_To_Utf8(reason).c_str());
}

// A whole decimal number within lo ... hi; false after the refusal's line.
bool Read_Id(const char* name, const char* text, int lo, int hi, int* out) {
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text, &end, 10);
  std::string what = std::string(name) + " " + text;
  if (!*text || end == text || *end != '\0') {
    Tell(what, "keine ganze Zahl");
    return false;
  }
  if (errno == ERANGE || v < lo || v > hi) {
    std::string reason = "außerhalb " + std::to_string(lo) + " ... " + std::to_string(hi);
    Tell(what, reason.c_str());
    return false;
  }
  *out = static_cast<int>(v);
  return true;
}

// An environment value the program cannot start without, into its copy.
bool Read_Folder(const char* name, char* copy, int size) {
  const char* value = QVXGetEnv(name);
  std::string what = std::string("Umgebungsvariable ") + name;
  if (!value || !*value) {
    Tell(what, "nicht gesetzt");
    return false;
  }
  if (std::strlen(value) >= static_cast<size_t>(size)) {
    std::string reason = "länger als " + std::to_string(size - 1) + " Zeichen";
    Tell(what, reason.c_str());
    return false;
  }
  Copy_String_Bounded(copy, value, size);
  return true;
}

// A batch word up to the first blank of the argument, letter case as written.
bool Is_Batch_Word(const char* arg) {
  size_t n = std::strcspn(arg, " ");
  for (const char* word : kBatchWords)
    if (n == std::strlen(word) && std::strncmp(arg, word, n) == 0) return true;
  return false;
}

bool Unset(const char* name) {
  const char* v = std::getenv(name);
  return !v || !*v;
}

void Set_If_Unset(const char* name, const std::string& value) {
  if (Unset(name)) setenv(name, value.c_str(), 1);
}

bool Writable_Folder(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISDIR(st.st_mode) && access(path, W_OK | X_OK) == 0;
}

}  // namespace

int Nad_Rule_Used_Always(void) { return 1; }

void Jointcalc_Register_Screen_Hooks(void) { Sheet_Set_Results_Printout_Hook(&Show_Results_Printout); }

void Jointcalc_Default_Environment(const char* program_folder) {
  const std::string exec = Unset("EXEC") ? std::string(program_folder) : std::getenv("EXEC");
  Set_If_Unset("EXEC", exec);
  Set_If_Unset("DATA", exec + "/data");
  if (!Unset("XDG_DATA_HOME"))
    Set_If_Unset("DRAM", std::string(std::getenv("XDG_DATA_HOME")) + "/jointcalc");
  else if (!Unset("HOME"))
    Set_If_Unset("DRAM", std::string(std::getenv("HOME")) + "/.local/share/jointcalc");
  else
    Set_If_Unset("DRAM", exec + "/user-data");
  // Temporary files must be writable somewhere; a TEMP that is no writable
  // folder would fail every run late.
  const char* temp = std::getenv("TEMP");
  if (temp && *temp && !Writable_Folder(temp)) {
    const char* fallback = Unset("TMPDIR") ? "/tmp" : std::getenv("TMPDIR");
    // The paths go out as the system gave them.
    std::fprintf(stderr, "jointcalc: TEMP=%s ist kein beschreibbarer Ordner; %s wird verwendet\n", temp, fallback);
    unsetenv("TEMP");
  }
  Set_If_Unset("TEMP", Unset("TMPDIR") ? std::string("/tmp") : std::string(std::getenv("TMPDIR")));
}

int Form_Position_Names(const char* key, int file_id, int position_id, const char** too_long) {
  static std::string refused;
  if (too_long) *too_long = nullptr;
  key = Text_Or_Empty(key);
  // Set_File_Prefix keeps what fits; a key that does not fit is refused whole.
  if (std::strlen(key) > static_cast<size_t>(PREFIX_MAX_LENGTH)) {
    refused = key;
    if (too_long) *too_long = refused.c_str();
    return 1;
  }
  Copy_String_Bounded(g_component_key, key, sizeof g_component_key);
  Set_File_Prefix(key);
  g_file_id = file_id;
  const char* suffix = Get_File_Id_Suffix();
  for (const char* extension : kPositionExtensions) {
    std::string name = std::string(suffix) + extension;
    char joined[PREFIX_BUFFER_SIZE];
    if (!Build_Prefixed_Name(joined, name.c_str(), sizeof joined)) {
      refused = std::string(key) + name;
      if (too_long) *too_long = refused.c_str();
      return 1;
    }
  }
  char spf_name[16];
  std::snprintf(spf_name, sizeof spf_name, "%04d.SPF", position_id);
  std::string spf = std::string(key) + spf_name;
  if (spf.size() > static_cast<size_t>(PREFIX_MAX_LENGTH)) {
    refused = spf;
    if (too_long) *too_long = refused.c_str();
    return 1;
  }
  std::snprintf(g_input_file_name, sizeof g_input_file_name, "%s.INP", suffix);
  std::snprintf(g_oli_file_path, sizeof g_oli_file_path, "%s.OLI", suffix);
  std::snprintf(g_position_text_suffix, sizeof g_position_text_suffix, "%s.TXT", suffix);
  Copy_String_Bounded(g_spf_path, spf.c_str(), sizeof g_spf_path);
  return 0;
}

int Jointcalc_Start(int argc, char** argv) {
  CurOb_Application_Number();
  // Asked for, the usage goes to standard output; after a wrong call to
  // standard error, and the start is refused.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::printf(kUsage, argv[0]);
    std::fputs(Cp850_To_Utf8(kAbout).c_str(), stdout);
    return JC_EXIT_USAGE;
  }
  // An empty key would name the files "_01.OLI" and the like of no position.
  if (argc < 5 || !argv[1][0]) {
    std::fprintf(stderr, kUsage, argv[0]);
    return JC_EXIT_START_REFUSED;
  }
  if (!Os_Check_Application_Number(kSource, kKnownApplications, int(std::size(kKnownApplications))))
    return JC_EXIT_START_REFUSED;
  // The Icon-Id is read and not used.
  int icon_id = 0, file_id = 0, position_id = 0;
  if (!Read_Id("Icon-Id", argv[2], INT_MIN, INT_MAX, &icon_id) ||
      !Read_Id("File-Id", argv[3], 0, JC_FILE_ID_MAX, &file_id) ||
      !Read_Id("Pos-Id", argv[4], 0, JC_POSITION_ID_MAX, &position_id))
    return JC_EXIT_START_REFUSED;
  g_batch_mode = argc > 5 && Is_Batch_Word(argv[5]) ? 1 : 0;

  const char* too_long = nullptr;
  if (Form_Position_Names(argv[1], file_id, position_id, &too_long)) {
    std::string reason = "Pfad länger als " + std::to_string(PREFIX_MAX_LENGTH) + " Zeichen";
    Tell(too_long, reason.c_str());
    return JC_EXIT_START_REFUSED;
  }
  // A missing text file leaves number and title empty.
  Read_Position_Label(g_component_key);
  Jointcalc_Default_Environment(CurOb_Programpath());
  if (!Read_Folder("EXEC", g_exec_dir, sizeof g_exec_dir) || !Read_Folder("DATA", g_data_dir, sizeof g_data_dir))
    return JC_EXIT_START_REFUSED;
  Init_Platform_Stdio();
  Init_RFont();
  // The library switches the outlines on once per process; a second start
  // in the same process (the tests run the program in theirs) after
  // something switched them off would compute no plastic moduli.
  Profile_Library_Use_Outlines();
  // The input pages' copy and paste run through the position files.
  Sheet_Register_Exchange(Export_Position_Data, Import_Position_Data);
  Sheet_Register_Connection_Parameter_Page();

  // What later steps free or replace starts empty.
  Load_Set_Free(&g_joint.loads);
  Mem_Free(kSource, __LINE__, "remarks", g_joint.print_control.remarks);
  g_joint.print_control.remarks = nullptr;
  return JC_START_GO;
}

int Run_Batch_Refresh(void) {
  if (Check_Position_Label() != 0 || Load_Position() != 0) {
    Remove_Temporary_Files();
    return JC_EXIT_INPUT_UNREADABLE;
  }
  int written = Write_Printout_File();
  Remove_Temporary_Files();
  if (written != 0) return JC_EXIT_PRINTOUT_FAILED;
  // A printout that says why the position could not be designed is no
  // design, nor is one that checked nothing: the caller must not take it
  // for one. A part's data check that failed counts too, whatever the
  // design's result says.
  return g_joint.proof_failed || g_oli_data_check_error_seen || Nchw_Run_Checked_Nothing()
             ? JC_EXIT_NOT_DESIGNED
             : JC_EXIT_SAVED;
}

int Jointcalc_Run(int argc, char** argv) {
  int start = Jointcalc_Start(argc, argv);
  if (start != JC_START_GO) return start;
  // One session per position; the batch refresh is one too.
  if (g_batch_mode && Lock_Position() != 0) return JC_EXIT_START_REFUSED;
  const int code = g_batch_mode ? Run_Batch_Refresh() : Jointcalc_Interactive();
  Unlock_Position();
  return code;
}
