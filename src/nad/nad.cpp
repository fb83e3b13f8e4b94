// The national-annex set in force: its record, the lazy load behind every
// accessor, activation by name and the settings kept for the standard names.

#include "nad/nad.h"

static int g_nad_ec3_edition = 0;
static int g_nad_standard_context = 1;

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
