#pragma once
// Register 5 of the main sheet: the outcome of the last calculation run in
// g_joint, per load combination and side, with the overall utilisation, its
// verdict and one button that prints and shows the governing combination.
// The page computes nothing and writes nothing into the record.

// The printout behind the page's button; it lives above this folder and is
// registered at start-up. Without one the page adds no button.
using ResultsPrintoutHook = void (*)(void);
// Installs the hook (null removes it); returns the one installed before.
ResultsPrintoutHook Sheet_Set_Results_Printout_Hook(ResultsPrintoutHook hook);
ResultsPrintoutHook Sheet_Results_Printout_Hook(void);
// Back to the start: no click pending; the installed hook stays.
void Results_Page_Reset(void);

// Builds the register into the (cleared) scroll view; the cover-plate
// splice of application 165 gets its own page. The other four arguments
// are not used. A click on the button, reported at the next build, runs the
// hook once at the end of that build.
void Sheet_Page_Results(int view, int x0, int y0, int x1, int y1);
// The page of the cover-plate splice.
void Sheet_Page_Splice_Results(int view);
