#pragma once
// Windowing library stand-in: the viewer and printer of finished printouts, and help.
// Included by kvrowin.h; include kvrowin.h, not this file.

// Shows a finished printout (full path up to 260 characters): renders it to
// "<path>.html" beside it and opens the page in the desktop's browser when a
// desktop is present, otherwise prints the page's path. Writes a VIEW log line;
// the key is only logged. 1 when the page was written (also for a damaged
// document, whose problems the page shows), 0 when the document cannot be read.
int Quick_OLI_View(const char* key, const char* path);

// Prints a finished printout: renders it as Quick_OLI_View does and prints the
// page to "<path>.pdf" with a headless browser. Writes a PRINT log line, which
// names what is missing when no browser is installed. 1 when the PDF was
// written, 0 otherwise.
int Quick_OLI_Print(const char* key, const char* path);

// ---------------------------------------------------------------------------
// Ours: the browser behind the viewer and printer, and the oliview command.

// The headless browser: the program named by JOINTCALC_CHROMIUM when that is
// set (empty: none), else the first installed Chromium; null when there is none.
const char* OliView_Find_Browser(void);

// Runs the headless browser on a page, with a fresh profile in a temporary
// folder and nothing that reaches the network. what: "pdf" prints the page to
// out, "png" takes a screenshot into out, "dom" writes the page's DOM to out.
// 0 on success, -1 when no browser is installed, otherwise a positive failure.
int OliView_Browser_Run(const char* page, const char* what, const char* out);

// The command "oliview FILE.OLI [-o OUT.html] [--pdf OUT.pdf]". Exit status:
// 0 rendered, 1 usage or no document, 2 the document is truncated, 3 it holds
// records that cannot be read (the page shows them as notes), 4 no PDF.
int OliView_Command(int argc, const char* const argv[]);
