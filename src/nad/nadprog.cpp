// Installed programs, the rules each shows, and the version text of a
// program folder.

#include "nad/nadprog.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "nad/nadio.h"
#include "platform/kvrowin.h"
#include "platform/osl.h"

static const int kPathCapacity = 1024;
static const int kTextCapacity = 100;
static const int kRuleCapacity = 128;

// Text storage of the registry entries.
struct NadProgramText {
  char name[kTextCapacity];
  char service[kTextCapacity];
  char rules[10][kRuleCapacity];
};

struct NadProgramRegistry {
  NadProgramEntry entries[NAD_PROGRAM_TABLE_SIZE];
  NadProgramText texts[NAD_PROGRAM_TABLE_SIZE];
  int count;
  int done;
  int selected;
  int optimise;  // 1: printouts reduced to the selected program's rules
  int parts_mask;
  int application_number;  // -1 until determined
};

// Bits of EN 1990, 1991, 1992, 1993, 1995, 1996 and 1999.
static const int kAllPartsMask = 623;

static NadProgramRegistry g_nad_programs = {{}, {}, 0, 0, 0, 0, kAllPartsMask, -1};
int g_nad_show_all_rules = 1;

void Nad_Reset_Program_Registry(void) {
  g_nad_programs.count = 0;
  g_nad_programs.done = 0;
  g_nad_programs.selected = 0;
  g_nad_programs.optimise = 0;
  g_nad_programs.parts_mask = kAllPartsMask;
  g_nad_programs.application_number = -1;
  g_nad_show_all_rules = 1;
}

namespace {

// The registry is built when something first asks for it: a run that only
// computes with the annex never lists the program folders.
void Ensure_Scanned(void) {
  if (!g_nad_programs.done) Nad_Scan_Programs();
}

}  // namespace

int Nad_Program_Count(void) {
  Ensure_Scanned();
  return g_nad_programs.count;
}

const NadProgramEntry* Nad_Program_Entry(int i) {
  Ensure_Scanned();
  if (i < 0 || i >= g_nad_programs.count) return nullptr;
  return &g_nad_programs.entries[i];
}

namespace {

// The quoted text that belongs to a key: on the key's line, else on the
// lines after it. skip_line: the key's line holds something else.
bool Read_Key_Text(FILE* file, const char* key, bool skip_line, char* buf, int capacity) {
  char rest[512];
  std::rewind(file);
  if (Nad_Find_Key_Line(file, key, nullptr, rest, sizeof rest) != 1) return false;
  if (!skip_line && Nad_Parse_Quoted(rest, buf, capacity)) return true;
  return Nad_Read_Quoted(file, buf, capacity) != 0;
}

// The next word of a line, at most capacity - 1 bytes kept; false at its end.
bool Next_Word(const char** text, char* buf, int capacity) {
  const char* p = *text;
  while (*p == ' ' || *p == '\t') ++p;
  if (*p == 0) {
    *text = p;
    return false;
  }
  int n = 0;
  for (; *p != 0 && *p != ' ' && *p != '\t'; ++p)
    if (n < capacity - 1) buf[n++] = *p;
  buf[n] = 0;
  *text = p;
  return true;
}

// Reads one description file into the next entry; false when the program
// uses no national annex or the file cannot be read.
bool Register_Program(const char* path, const char* folder, int application_number) {
  FILE* file = std::fopen(path, "r");
  if (file == nullptr) return false;  // a program without a readable file uses no annex
  char rest[512];
  int nads = 0, used = 0;
  if (Nad_Find_Key_Line(file, "#NADS", nullptr, rest, sizeof rest) != 1 ||
      std::sscanf(rest, "%d%n", &nads, &used) != 1 || nads == 0) {
    std::fclose(file);
    return false;
  }
  int i = g_nad_programs.count;
  NadProgramEntry* e = &g_nad_programs.entries[i];
  NadProgramText* t = &g_nad_programs.texts[i];
  *e = NadProgramEntry{};
  e->name = t->name;
  e->service = t->service;
  if (nads < 0) {
    // Ten rule words follow the value, one per part index, on the key's line
    // or on the lines after it.
    int mask = 0;
    const char* words = rest + used;
    for (int part = 0; part < 10; ++part) {
      if (!Next_Word(&words, t->rules[part], kRuleCapacity) && !Nad_Read_Word(file, t->rules[part], kRuleCapacity))
        break;
      if (std::strlen(t->rules[part]) > 1 || t->rules[part][0] == '1') {
        mask |= 1 << part;
        e->rules[part] = t->rules[part];
      }
    }
    e->parts = mask;
    e->has_rule_strings = 1;
  } else {
    e->parts = nads;
    e->has_rule_strings = 0;
  }
  if (!Read_Key_Text(file, "#NAME", false, t->name, kTextCapacity))
    std::snprintf(t->name, kTextCapacity, "%.99s", folder);
  if (!Read_Key_Text(file, "#SERVICE", false, t->service, kTextCapacity))
    std::snprintf(t->service, kTextCapacity, "%s", "Bauteil");
  char group[kTextCapacity];
  if (Read_Key_Text(file, "#GROUP", true, group, kTextCapacity))
    std::snprintf(t->service, kTextCapacity, "%s", group);
  e->application_number = application_number;
  for (char* p = t->name; *p; ++p) *p = (char)std::toupper((unsigned char)*p);
  std::fclose(file);
  g_nad_programs.count++;
  return true;
}

int Choose_Running_Program(void);

void Scan_Folder(const char* exec, const char* folder) {
  char pattern[kPathCapacity];
  if (std::snprintf(pattern, sizeof pattern, "%s/%s/APP*.DEF", exec, folder) >= (int)sizeof pattern) return;
  DOSFindRecord rec;
  if (!DOSFindFirstFile(pattern, &rec)) return;
  do {
    if (g_nad_programs.count >= NAD_PROGRAM_TABLE_SIZE) break;
    int number = 0;
    if (std::sscanf(rec.name + 3, "%4d", &number) != 1 || number <= 0) continue;
    char path[kPathCapacity], mapped[kPathCapacity];
    if (std::snprintf(path, sizeof path, "%s/%s/%s", exec, folder, rec.name) >= (int)sizeof path) continue;
    Register_Program(Os_Map_Path(path, mapped, sizeof mapped) ? mapped : path, folder, number);
  } while (DOSFindNext(&rec));
  DOSFindClose(&rec);
}

}  // namespace

void Nad_Scan_Programs(void) {
  if (g_nad_programs.done) return;
  const char* exec = QVXGetEnv("EXEC");
  if (exec == nullptr) return;  // no EXEC folder: no programs to scan
  DOSFindRecord rec;
  if (DOSFindFirstDirectory(exec, &rec)) {
    do {
      if (g_nad_programs.count >= NAD_PROGRAM_TABLE_SIZE) break;
      char folder[sizeof rec.name];
      std::snprintf(folder, sizeof folder, "%s", rec.name);
      Scan_Folder(exec, folder);
    } while (DOSFindNext(&rec));
    DOSFindClose(&rec);
  }
  g_nad_programs.application_number = -1;
  Choose_Running_Program();
  g_nad_programs.done = 1;
}

int Nad_Application_Number(void) {
  Ensure_Scanned();
  return Choose_Running_Program();
}

namespace {

// The running program's entry, once chosen: its rules show in the printouts.
int Choose_Running_Program(void) {
  NadProgramRegistry* r = &g_nad_programs;
  if (r->application_number >= 0) return r->application_number;
  int number = CurOb_Application_Number();
  if (number != 0) {
    for (int i = 0; i < r->count; ++i) {
      if (r->entries[i].application_number == number) {
        r->selected = i;
        r->optimise = 1;
        r->parts_mask = r->entries[i].parts;
        r->application_number = number;
        g_nad_show_all_rules = 0;
        return number;
      }
    }
  }
  r->optimise = 0;
  r->selected = 0;
  r->application_number = 0;
  r->parts_mask = kAllPartsMask;
  g_nad_show_all_rules = 1;
  return 0;
}

}  // namespace

void Nad_Set_Program_Selection(int optimise, int selected) {
  Ensure_Scanned();
  NadProgramRegistry* r = &g_nad_programs;
  bool take = optimise && selected >= 0 && selected < r->count;
  r->optimise = take ? 1 : 0;
  r->selected = take ? selected : 0;
  r->parts_mask = take ? r->entries[selected].parts : kAllPartsMask;
  r->application_number = take ? r->entries[selected].application_number : 0;
  g_nad_show_all_rules = take ? 0 : 1;
}

int Nad_Optimise_Rules(void) {
  Ensure_Scanned();
  return g_nad_programs.optimise;
}

int Nad_Selected_Program(void) {
  Ensure_Scanned();
  return g_nad_programs.selected;
}

int Nad_Parts_Mask(void) {
  Ensure_Scanned();
  return g_nad_programs.parts_mask;
}

int Nad_Rule_Shown(int part_index, int rule_position) {
  Ensure_Scanned();
  const NadProgramRegistry* r = &g_nad_programs;
  if (!r->optimise || part_index < 0 || part_index > 9) return 1;
  const char* rules = r->entries[r->selected].rules[part_index];
  if (rules == nullptr) return 1;  // a program without rules for the part shows them all
  if (rule_position < 0 || (size_t)rule_position >= std::strlen(rules)) return 0;
  return rules[rule_position] != '0';
}

int Nad_Rule_Strings_Given(void) {
  Ensure_Scanned();
  const NadProgramRegistry* r = &g_nad_programs;
  if (!r->optimise) return 1;
  return r->entries[r->selected].has_rule_strings;
}

namespace {

int Every_Rule_Used(void) { return 1; }

}  // namespace

static NadRulePredicate g_nad_rule_used = &Every_Rule_Used;

void Nad_Set_Rule_Predicate(NadRulePredicate predicate) {
  g_nad_rule_used = predicate ? predicate : &Every_Rule_Used;
}

namespace {

int Count_Rules(int rules) {
  int used = 0;
  for (int i = 0; i < rules; ++i) used += g_nad_rule_used();
  return used;
}

}  // namespace

int Nad_Rule_Count_Ec2(void) { return Count_Rules(16); }
int Nad_Rule_Count_Ec3(void) { return Count_Rules(4); }
int Nad_Rule_Count_Ec5(void) { return Count_Rules(4); }
int Nad_Rule_Count_Ec6(void) { return 0; }
int Nad_Rule_Count_Ec9(void) { return Count_Rules(2); }
