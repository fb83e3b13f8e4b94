#pragma once
// Programs installed beside this one (their APP*.DEF descriptions), the rules
// of each Eurocode part that the printouts show, and the version text of a
// program folder.

// Largest number of registered programs.
inline constexpr int NAD_PROGRAM_TABLE_SIZE = 300;

struct NadProgramEntry {
  char* name;      // "#NAME" or the folder name, upper case
  char* service;   // "#SERVICE", "Bauteil", or the "#GROUP" text
  char* rules[10];  // rule word per part index (3 = EN 1993); null = no selection
  int parts;        // "#NADS" value, or the mask of the parts given rule words
  int application_number;
  int has_rule_strings;
};

// Builds the registry once per run (again later while EXEC is missing).
void Nad_Scan_Programs(void);
int Nad_Application_Number(void);
int Nad_Rule_Shown(int part_index, int rule_position);
int Nad_Rule_Strings_Given(void);
int Nad_Program_Count(void);
const NadProgramEntry* Nad_Program_Entry(int i);
void Nad_Reset_Program_Registry(void);

// 1 when the running program has no registry entry: printouts show every rule.
extern int g_nad_show_all_rules;

// Rules of each part whose parameters this program can use.
int Nad_Rule_Count_Ec2(void);
int Nad_Rule_Count_Ec3(void);
int Nad_Rule_Count_Ec5(void);
int Nad_Rule_Count_Ec6(void);
int Nad_Rule_Count_Ec9(void);

// The version text of the product folder under EXEC (its VERSION file), in a
// static buffer valid until the next call; null when EXEC is unset, the file
// cannot be read or it holds no text.
const char* Read_Program_Version(const char* folder);
