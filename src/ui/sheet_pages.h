#pragma once
// Register 1 (the settings of the position) and register 2 (the column with
// its reinforcements and one section per beam) of the main sheet.

#include "joint/jointdata.h"
#include "ui/view.h"

// The edition list ("Vorschrift") and the filler-metal classes of register
// 1, built at its first build.
inline constexpr int SETTINGS_EDITIONS = 2;
inline constexpr int SETTINGS_FILLERS = 4;
extern ViewChoiceEntry (&g_edition_choices)[SETTINGS_EDITIONS];
extern ViewChoiceEntry (&g_filler_choices)[SETTINGS_FILLERS];
// Back to the start: the lists made anew with the screen's colours.
void Sheet_Settings_Page_Reset(void);

// Register 1 of g_joint for the running application: x0, y0 the sheet's
// displacement, x1 the screen width - 1. Nothing for applications other
// than 153, 154, 161 and 165.
int Sheet_Page_Settings(int view, int x0, int y0, int x1);

// The column page: mode 2 shows only the profiles of the beams (register 1
// of application 161); variant 1 allows the variant-only reinforcements.
// Returns the new y, also left in *y.
int Sheet_Column_Page(ConnectionModel* m, int view, int x, int* y, int step, int small_step, int width,
                      int editable, int variant, int mode, int further_settings);
// One beam section of the column page (side 0 right, 1 left); count numbers
// the profile blocks of the page and is raised by one.
int Beam_Page(ConnectionModel* m, int side, int view, int x, int* y, int step, int small_step, int width,
              int editable, int variant, int mode, int further_settings, int* count);

// The texts the pages use for their notes.
inline constexpr const char* PAGES_SETTINGS_HINT = "Für weitere Einstellungen Button (s. Register 1) aktivieren";
