// Shared state of the main module; the start-up itself lives in jointcalc_main.cpp.

#include "shell/jointcalc.h"

int g_batch_mode = 0;
int g_viewer_program = 0;

int Nad_Rule_Used_Always(void) { return 1; }
