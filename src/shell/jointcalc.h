#pragma once
// Shared state of the main module of jointcalc.

// Non-zero while the program runs a batch refresh ("-refresh"); set once by
// main before any file is read. Nothing may block or wait for a person then.
extern int g_batch_mode;

// Non-zero in the graphics viewer grview, which shares this module without
// its main; set once by the viewer's main at start.
extern int g_viewer_program;

// Whether this program uses a national-annex rule; the rule counters of the
// annex module ask it rule by rule. jointcalc uses every rule.
int Nad_Rule_Used_Always(void);
