// Shared state of the main module; the start-up itself lives in jointcalc_main.cpp.

#include "shell/jointcalc.h"

int Nad_Rule_Used_Always(void) { return 1; }
