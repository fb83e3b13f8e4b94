// The national-annex set in force: its record, the lazy load behind every
// accessor, activation by name and the settings kept for the standard names.

#include "nad/nad.h"

#include "core/codepage.h"
#include "core/jc_assert.h"
#include "nad/nadpos.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/codepage.h"
#include "core/textutil.h"
#include "core/ulmo.h"
#include "nad/nadec2print.h"
#include "nad/nadec5print.h"
#include "nad/nadfile.h"
#include "nad/nadprint.h"
#include "nad/nadpos.h"
#include "nad/nadprog.h"
#include "platform/kvrowin.h"
#include "core/runmode.h"

static NadSet g_nad_active = {-1, -1, -1, "", {}, {}, {}, {}, {}, {}, {}, 0};

// Name under which the set in force was chosen (a name of the set list); null
// until the first choice. Kept in a buffer of its own so that a caller may pass
// the current name back in.
static char g_nad_active_name_text[256];
static char* g_nad_active_name = nullptr;

static int g_nad_active_id = NAD_ID_STANDARD;
static int g_nad_tables_pending = 1;
static int g_nad_ec3_edition = 0;
static int g_nad_standard_context = 1;
// Long enough for a list name (99 characters) with both suffixes, or the
// standard set's name with the set that failed and its path.
static char g_nad_display_name[1600];

// The reports a batch run has written.
static std::vector<std::string> g_nad_batch_reports;

// The set that could not be loaded, where it was looked for and why; shown in
// the printout's annex line while the standard set stands in for it.
static std::string g_nad_failed_name;
static std::string g_nad_failed_path;
static std::string g_nad_failed_reason;

// How the last preparation ended.
enum NadPrepareOutcome { NAD_PREPARED_LOADED, NAD_PREPARED_NOT_LISTED, NAD_PREPARED_LOAD_FAILED };
static NadPrepareOutcome g_nad_prepare_outcome = NAD_PREPARED_LOADED;

// The position read under way (0: none) and what was last prepared in it.
struct NadPreparedInRead {
  unsigned read;  // 0: nothing to take again
  int index;
  int file_number;
  int context;  // the EN 1992 defaults follow it; the edition is read only by printing
  std::string name;
};
static unsigned g_nad_read_number = 0;
static unsigned g_nad_reads_begun = 0;
static NadPreparedInRead g_nad_prepared_in_read{};

// ---------------------------------------------------------------------------
// Reports: a box when a person is there, the log of the run in batch mode.

void Nad_Report(const char* title, const char* const lines[], int count) {
  if (g_batch_mode) {
    // Nobody answers a box in a batch run: the lines go to the run's error
    // output, each report once however often the set is prepared. Names come
    // from files: no control byte of them reaches the terminal.
    std::string text;
    for (int i = 0; i < count; ++i) text += "NAD: " + Terminal_Safe_Text(Cp850_To_Utf8(lines[i])) + "\n";
    for (const std::string& told : g_nad_batch_reports)
      if (told == text) return;
    g_nad_batch_reports.push_back(text);
    Log_Error_Printf("%s", text.c_str());
    return;
  }
  Init_Message();
  Set_Message_Title(title);
  for (int i = 0; i < count; ++i) Fill_Message(lines[i]);
  Draw_Message();
}

namespace {

// A set that cannot be loaded and one that loads damaged are told alike:
// the set, then the file looked at with what is wrong with it, then what
// the run uses instead.
void Report_Load_Failure(const char* requested) {
  char first[320];
  std::snprintf(first, sizeof first, "Das NAD «%s» kann nicht geladen werden.", requested);
  std::string second = std::string(Nad_Load_Path()) + ": " + Nad_Load_Failure() + ".";
  const char* lines[] = {first, second.c_str(), "Es gelten die EC-Standardparameter;",
                         "der Ausdruck nennt das fehlende NAD."};
  Nad_Report("Lesefehler", lines, 4);
}

void Report_Damage(const char* name, int damaged) {
  char first[320], sections[200];
  std::snprintf(first, sizeof first, "Die Datei des NAD «%s» ist beschädigt:", name);
  sections[0] = 0;
  for (int part = 0; part < 10; ++part) {
    if (damaged & (1 << part)) {
      size_t len = std::strlen(sections);
      std::snprintf(sections + len, sizeof sections - len, "%s#EC%d", len ? ", " : "Abschnitt ", part);
    }
  }
  std::string second = std::string(Nad_Load_Path()) + ": " + sections + " unvollständig.";
  const char* lines[] = {first, second.c_str(), "Fehlende Werte sind die EC-Standardwerte;",
                         "der Ausdruck kennzeichnet das NAD als beschädigt."};
  Nad_Report("Lesefehler", lines, 4);
}

// Partial factors of the set that were replaced or lie outside the usual
// range, as the reader noted them.
void Report_Factor_Notes(const char* name) {
  const char* notes = Nad_Ec3_Factor_Notes();
  if (!notes || !*notes) return;
  char first[320];
  std::snprintf(first, sizeof first, "Das NAD «%s» hat auffällige Teilsicherheitsbeiwerte:", name);
  std::vector<std::string> texts = {first};
  for (const char* p = notes; *p;) {
    const char* end = std::strchr(p, '\n');
    if (!end) end = p + std::strlen(p);
    texts.emplace_back(p, size_t(end - p));
    p = *end ? end + 1 : end;
  }
  std::vector<const char*> lines;
  for (const std::string& t : texts) lines.push_back(t.c_str());
  Nad_Report("Warnung", lines.data(), int(lines.size()));
}

NadWarningSheetFn g_nad_warning_sheet = nullptr;
NadSelectionSheetFn g_nad_selection_sheet = nullptr;

void Report_Not_Found(const char* requested, const char* active) {
  char wanted[300], used[300];
  std::snprintf(wanted, sizeof wanted, "«%s»", requested);
  std::snprintf(used, sizeof used, "«%s»", active);
  const char* lines[] = {"Das mit dem Programm verknüpfte NAD",
                         wanted,
                         "kann nicht gefunden werden.",
                         "Um die Stabilität des Programms zu",
                         "gewährleisten, wird auf das NAD",
                         used,
                         "umgeschaltet. Wenn Sie dies",
                         "nicht wünschen, wählen Sie",
                         "bitte ein anderes NAD aus."};
  Nad_Report("Warnung", lines, 9);
}

// ---------------------------------------------------------------------------
// The set in force

// The built-in standard set. keep_tables: the set's EN 1991 table definitions
// stay (the set in force reads them once per run) and only their values are
// reset; otherwise the set starts without tables.
void Set_Defaults(NadSet* set, bool keep_tables) {
  NadEc1Table* tables[NAD_EC1_TABLE_COUNT] = {};
  if (keep_tables) std::memcpy(tables, set->ec1.tables, sizeof tables);
  std::memset(set, 0, sizeof *set);
  set->id = NAD_ID_STANDARD;
  set->user_defined = 0;
  set->group = 0;
  std::snprintf(set->name, sizeof set->name, "%s", "EC-Standard");
  Nad_Ec0_Defaults(&set->ec0);
  std::memcpy(set->ec1.tables, tables, sizeof tables);
  if (keep_tables && g_nad_tables_pending) Nad_Ec1_Load_Definitions(&set->ec1);
  Nad_Ec1_Standard_Values(&set->ec1);
  Nad_Ec2_Init(&set->ec2);
  Nad_Ec3_Defaults(&set->ec3);
  Nad_Ec5_Defaults(&set->ec5);
  Nad_Ec6_Defaults(&set->ec6);
  Nad_Ec9_Defaults(&set->ec9);
  set->damaged = 0;
}

}  // namespace

void Nad_Set_Defaults(NadSet* set) {
  if (JC_NEVER(set == nullptr)) return;
  Set_Defaults(set, false);
}

namespace {

// Every rebuild starts from the built-in set, so no value of an earlier set
// survives. The EN 1991 table definitions are due once per run.
void Rebuild_Builtin(void) {
  Set_Defaults(&g_nad_active, true);
  g_nad_tables_pending = 0;
}

}  // namespace

const char* Nad_Chosen_Name(void) { return g_nad_active_name; }

void Nad_Choose_Name(const char* name) {
  if (name == nullptr) {
    g_nad_active_name = nullptr;
    return;
  }
  char copy[sizeof g_nad_active_name_text];
  std::snprintf(copy, sizeof copy, "%s", name);
  std::memcpy(g_nad_active_name_text, copy, sizeof copy);
  g_nad_active_name = g_nad_active_name_text;
}

int Nad_Prepare_Active_Set(void) {
  if (Nad_Set_List_Count() < 2) Nad_Load_Set_List();
  if (g_nad_active_name == nullptr) Nad_Choose_Name(NAD_NAME_GERMANY);

  int index = -1;
  for (int i = 0; i < Nad_Set_List_Count(); ++i) {
    if (std::strcmp(Nad_Set_List_Entry(i, nullptr, nullptr), g_nad_active_name) == 0) {
      index = i;
      break;
    }
  }
  g_nad_prepare_outcome = NAD_PREPARED_LOADED;
  if (index < 0) {
    Nad_Choose_Name(NAD_NAME_GERMANY);
    index = 1;
    g_nad_prepare_outcome = NAD_PREPARED_NOT_LISTED;
  }
  int id = NAD_ID_GERMANY, file_number = 0;
  Nad_Set_List_Entry(index, &id, &file_number);
  g_nad_active_id = id;
  const char* shipped = index == 0 ? "Standard" : "Deutschland";

  const NadPreparedInRead& last = g_nad_prepared_in_read;
  if (g_nad_read_number != 0 && last.read == g_nad_read_number && last.index == index && last.file_number == file_number &&
      last.context == g_nad_standard_context && last.name == g_nad_active_name)
    return 1;
  g_nad_prepared_in_read.read = 0;

  Rebuild_Builtin();
  char requested[sizeof g_nad_active_name_text];
  std::snprintf(requested, sizeof requested, "%s", g_nad_active_name);
  int loaded = Nad_Load_Set(file_number, shipped, &g_nad_active);
  g_nad_failed_name.clear();
  if (!loaded) {
    // The built-in values are in force, and so is their name: a printout must
    // never show a set's name over values that are not that set's.
    Rebuild_Builtin();
    Nad_Choose_Name(NAD_NAME_STANDARD);
    g_nad_active_id = NAD_ID_STANDARD;
    g_nad_prepare_outcome = NAD_PREPARED_LOAD_FAILED;
    g_nad_failed_name = requested;
    g_nad_failed_path = Nad_Load_Path();
    g_nad_failed_reason = Nad_Load_Failure();
    Report_Load_Failure(requested);
  } else {
    if (g_nad_active.damaged) Report_Damage(requested, g_nad_active.damaged);
    Report_Factor_Notes(requested);
    // A set with something to tell is prepared again, and tells it again.
    const char* notes = Nad_Ec3_Factor_Notes();
    if (g_nad_read_number != 0 && !g_nad_active.damaged && (!notes || !*notes))
      g_nad_prepared_in_read = {g_nad_read_number, index, file_number, g_nad_standard_context,
                                g_nad_active_name};
  }
  return loaded;
}

void Nad_Begin_Position_Read(void) {
  if (++g_nad_reads_begun == 0) g_nad_reads_begun = 1;
  g_nad_read_number = g_nad_reads_begun;
  g_nad_prepared_in_read.read = 0;
}

void Nad_End_Position_Read(void) {
  g_nad_read_number = 0;
  g_nad_prepared_in_read.read = 0;
}

int Nad_Activate_Set(const char* name) {
  Nad_Load_Set_List();
  if (name == nullptr) {
    Nad_Choose_Name(NAD_NAME_GERMANY);
    return Nad_Prepare_Active_Set();
  }
  char requested[sizeof g_nad_active_name_text];
  std::snprintf(requested, sizeof requested, "%s", name);
  // The local set of an old position is computed with "Deutschland".
  int local = std::strcmp(requested, NAD_NAME_LOCAL) == 0;
  Nad_Choose_Name(local ? NAD_NAME_GERMANY : requested);
  Nad_Prepare_Active_Set();
  if (local || g_nad_prepare_outcome != NAD_PREPARED_NOT_LISTED) return 0;
  // Nobody answers a sheet in a batch run: the report's log line is all.
  if (g_nad_warning_sheet && !g_batch_mode) {
    char taken[sizeof g_nad_active_name_text];
    std::snprintf(taken, sizeof taken, "%s", g_nad_active_name);
    return g_nad_warning_sheet(requested, taken);
  }
  Report_Not_Found(requested, g_nad_active_name);
  return 0;
}

void Nad_Register_Sheets(NadWarningSheetFn warning, NadSelectionSheetFn selection) {
  g_nad_warning_sheet = warning;
  g_nad_selection_sheet = selection;
}

int Nad_Selection_Dialog(void) { return g_nad_selection_sheet ? g_nad_selection_sheet() : 0; }

namespace {

// Steps shared by every accessor: a chosen and prepared set, and a built set
// even before any file was read. The program registry is built by whoever
// asks for the rules it selects.
void Ensure_Chosen(void) {
  if (g_nad_active_name == nullptr) {
    Nad_Load_Set_List();
    Nad_Choose_Name(NAD_NAME_GERMANY);
    Nad_Prepare_Active_Set();
  }
}

NadSet* Ensure_Loaded(void) {
  Ensure_Chosen();
  if (g_nad_active.id < 0) Rebuild_Builtin();
  return &g_nad_active;
}

}  // namespace

NadEc0Block* Nad_Ec0_Parameters(void) { return &Ensure_Loaded()->ec0; }
NadEc1Tables* Nad_Ec1_Tables(void) { return &Ensure_Loaded()->ec1; }
NadEc2Block* Nad_Ec2_Parameters(void) { return &Ensure_Loaded()->ec2; }
NadEc3Block* Nad_Ec3_Parameters(void) { return &Ensure_Loaded()->ec3; }
NadEc5Block* Nad_Ec5_Parameters(void) { return &Ensure_Loaded()->ec5; }
NadEc6Block* Nad_Ec6_Parameters(void) { return &Ensure_Loaded()->ec6; }
NadEc9Block* Nad_Ec9_Parameters(void) { return &Ensure_Loaded()->ec9; }
int Nad_Active_Group(void) { return Ensure_Loaded()->group; }
const NadSet* Nad_Active_Set(void) { return Ensure_Loaded(); }

const char* Nad_Active_Name(void) {
  Ensure_Chosen();
  return g_nad_active_name;
}

const char* Nad_Active_Display_Name(void) {
  const char* name = Nad_Active_Name();
  int shipped = std::strcmp(name, NAD_NAME_GERMANY) == 0 || std::strcmp(name, NAD_NAME_STANDARD) == 0;
  int damaged = Ensure_Loaded()->damaged != 0;
  // The set asked for that could not be loaded is named with its file.
  std::string failed;
  if (!g_nad_failed_name.empty() && std::strcmp(name, NAD_NAME_STANDARD) == 0)
    failed = " (NAD «" + g_nad_failed_name + "» nicht geladen: " + g_nad_failed_path + ": " + g_nad_failed_reason + ")";
  std::snprintf(g_nad_display_name, sizeof g_nad_display_name, "%s%s%s%s", name, shipped ? "" : " (benutzerdefiniert)",
                damaged ? " (beschädigt)" : "", failed.c_str());
  return g_nad_display_name;
}

int Nad_Active_Flag_Index(void) {
  Ensure_Chosen();
  return g_nad_active_id;
}

// ---------------------------------------------------------------------------
// Settings and hooks

void Set_Ec3_Edition(int edition) {
  if (g_viewer_program) edition = 0;
  g_ec3_edition = edition;
  Nad_Set_Ec3_Edition(edition);
}

int Nad_Set_Ec3_Edition(int edition) {
  g_nad_ec3_edition = edition;
  return g_nad_ec3_edition;
}

int Nad_Ec3_Edition(void) { return g_nad_ec3_edition; }

int Nad_Set_Standard_Context(int word) {
  g_nad_standard_context = word;
  return g_nad_standard_context;
}

int Nad_Standard_Context(void) { return g_nad_standard_context; }

void Nad_Nop(void) {}

void Nad_Write_Position_Link(FILE* file) {
  const char* name = Nad_Active_Name();
  if (JC_NEVER(file == nullptr)) return;
  std::fprintf(file, "\n\nACTIV_NADNAME\n");
  std::fprintf(file, "«%s»\n", name);
}

void Nad_Write_Position_Link(FILE* file, int) { Nad_Write_Position_Link(file); }

void Nad_Print_Parameters_If_Used(OliDoc* doc) {
  if (Nad_Rule_Count_Ec2() || Nad_Rule_Count_Ec3() || Nad_Rule_Count_Ec5() || Nad_Rule_Count_Ec6() ||
      Nad_Rule_Count_Ec9())
    Nad_Ec0_Print(doc);
}

void Nad_Print_Used_Parts(OliDoc* doc) {
  if (Nad_Rule_Count_Ec2()) Nad_Ec2_Print(doc);
  if (Nad_Rule_Count_Ec3()) Nad_Ec3_Print(doc);
  if (Nad_Rule_Count_Ec5()) Nad_Ec5_Print(doc);
  if (Nad_Rule_Count_Ec6()) Nad_Ec6_Print(doc);
  if (Nad_Rule_Count_Ec9()) Nad_Ec9_Print(doc);
}

int Nad_Load_Din1055_Tables(void) { return Nad_Ec1_Load_Values(0, "DIN 1055-(4+5)", Nad_Ec1_Tables()); }

void Nad_Reset_Module_State(void) {
  Nad_Ec1_Release(&g_nad_active.ec1);
  Nad_Ec2_Reset_Germany_Block();
  g_nad_active = NadSet{-1, -1, -1, "", {}, {}, {}, {}, {}, {}, {}, 0};
  g_nad_active_name = nullptr;
  g_nad_active_id = NAD_ID_STANDARD;
  g_nad_tables_pending = 1;
  g_nad_prepare_outcome = NAD_PREPARED_LOADED;
  g_nad_read_number = 0;
  g_nad_prepared_in_read.read = 0;
  g_nad_batch_reports.clear();
  g_nad_failed_name.clear();
  Nad_Reset_Set_List();
  Nad_Reset_Program_Registry();
  Nad_Reset_Legacy_Sets();
}
