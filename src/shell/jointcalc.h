#pragma once
// Shared state of the main module of jointcalc.

// Non-zero while the program runs a batch refresh ("-refresh"); set once by
// main before any file is read. Nothing may block or wait for a person then.
extern int g_batch_mode;

// Non-zero in the graphics viewer grview, which shares this module without
// its main; set once by the viewer's main at start.
extern int g_viewer_program;
