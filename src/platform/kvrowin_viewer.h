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
// out, "png" takes a screenshot into out, "dom" writes the page's DOM to out;
// the result gets the permissions of the umask. The browser's own output is
// kept and told only when it fails. 0 on success, -1 when no browser is
// installed, otherwise a positive failure (OLIVIEW_BROWSER_...).
int OliView_Browser_Run(const char* page, const char* what, const char* out);
inline constexpr int OLIVIEW_BROWSER_CALL = 1;       // a wrong call: no page, kind or result name
inline constexpr int OLIVIEW_BROWSER_NO_ROOM = 2;    // the temporary folder or the result cannot be made
inline constexpr int OLIVIEW_BROWSER_FAILED = 3;     // the browser failed or wrote nothing
// Why the last OliView_Browser_Run failed: the path and the system's reason,
// or the browser's status and its own output (code page 850; the browser's
// words as it wrote them); "" after a success.
const char* OliView_Browser_Last_Error(void);

// The command "oliview FILE.OLI [-o OUT.html] [--pdf OUT.pdf]", "oliview
// --help" for its usage on standard output. Quiet when it succeeds except for
// the names of what it wrote; every failure names the file and the reason.
// Exit status (OLIVIEW_EXIT_...).
int OliView_Command(int argc, const char* const argv[]);
// The program's picture folder as jointcalc finds its data folder: DATA when
// set, else the folder data in EXEC, else beside the program.
void OliView_Default_Environment(void);
inline constexpr int OLIVIEW_EXIT_OK = 0;          // the page (and the PDF) written
inline constexpr int OLIVIEW_EXIT_UNREADABLE = 1;  // the document cannot be read
inline constexpr int OLIVIEW_EXIT_TRUNCATED = 2;   // the document ends inside a block (page written)
inline constexpr int OLIVIEW_EXIT_DAMAGED = 3;     // it holds records that cannot be read (page written)
inline constexpr int OLIVIEW_EXIT_NO_PDF = 4;      // the page written, the PDF not
inline constexpr int OLIVIEW_EXIT_EMPTY = 5;       // the document is empty (page written, saying so)
inline constexpr int OLIVIEW_EXIT_UNWRITABLE = 6;  // the page cannot be written
inline constexpr int OLIVIEW_EXIT_INCOMPLETE = 7;  // a picture was not found (page written, saying which)
inline constexpr int OLIVIEW_EXIT_USAGE = 64;      // a wrong call

// ---------------------------------------------------------------------------
// Help.

// The help file of the program: a folder and a file ("MRGH_153.HLP"); a
// missing file is no error.
void Init_Helpview(const char* folder, const char* file);
// Shows a topic: a HELP log line. In the window the topic of the help file
// opens in a help window of the program's own (platform_help.h); a topic
// the file lacks, or a file that is missing, gives a box saying so.
void Helpview(const char* topic);
