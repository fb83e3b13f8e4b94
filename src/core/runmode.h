#pragma once
// How the running program was started; every level reads these, only the
// programs' main functions set them.

// Non-zero while the program runs a batch refresh ("-refresh"); set once by
// main before any file is read. Nothing may block or wait for a person then.
extern int g_batch_mode;

// Non-zero in the graphics viewer grview, which shares the libraries of
// jointcalc without its main; set once by the viewer's main at start.
extern int g_viewer_program;
