#pragma once
// Shared state of the main module of jointcalc.

#include "core/runmode.h"

// Whether this program uses a national-annex rule; the rule counters of the
// annex module ask it rule by rule. jointcalc uses every rule.
int Nad_Rule_Used_Always(void);
