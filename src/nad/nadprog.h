#pragma once
// Programs installed beside this one (their APP*.DEF descriptions) and the
// rules of each Eurocode part that the printouts show.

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

// Builds the registry once per run (again later while EXEC is missing); the
// functions below that read it build it when first asked.
void Nad_Scan_Programs(void);
int Nad_Application_Number(void);
int Nad_Rule_Shown(int part_index, int rule_position);
int Nad_Rule_Strings_Given(void);
int Nad_Program_Count(void);
const NadProgramEntry* Nad_Program_Entry(int i);
void Nad_Reset_Program_Registry(void);

// The display options' choice. optimise 1 with a registered program: the
// printouts follow that program's rules, with its parts mask and application
// number; otherwise every rule is shown (mask 623, number 0). Show-all
// becomes the opposite of the optimise flag.
void Nad_Set_Program_Selection(int optimise, int selected);
int Nad_Optimise_Rules(void);
int Nad_Selected_Program(void);
int Nad_Parts_Mask(void);

// 1 when the running program has no registry entry: printouts show every rule.
extern int g_nad_show_all_rules;

// The running program's answer whether it uses a rule, asked rule by rule by
// the counters below. A program installs its own at start-up (jointcalc:
// Nad_Rule_Used_Always); until then, and after null, every rule is used.
using NadRulePredicate = int (*)(void);
void Nad_Set_Rule_Predicate(NadRulePredicate predicate);

// Rules of each part whose parameters this program can use.
int Nad_Rule_Count_Ec2(void);
int Nad_Rule_Count_Ec3(void);
int Nad_Rule_Count_Ec5(void);
int Nad_Rule_Count_Ec6(void);
int Nad_Rule_Count_Ec9(void);
