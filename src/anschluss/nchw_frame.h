#pragma once
// The frame of the calculation printout: its head (the title of the
// connection, the standard and the national annex it was designed with, the
// user's remarks), the input record ("Eingabeprotokoll") and the closing
// sections (annex parameters, "Vorschriften" and the literature).

#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// Layout flags of the document while the run writes.
inline constexpr int NCHW_RUN_LAYOUT_FLAGS = 0x380;
// The level of the run's top headings.
inline constexpr int NCHW_START_LEVEL = 1;

// g_check_heading_number, the level of the checks' headings, is the
// component driver's (anschluss/gkdriver.h).

// The title of the connection for the running application.
const char* Nchw_Printout_Title(const JointData* joint);
// The head of the printout; nothing for a null document or record.
void Nchw_Print_Head(const JointData* joint, OliDoc* doc);

// The input record of the run: joint is the caller's record (print control,
// options, notes), work the working copy whose parameters and forces are
// printed, mode the working results mode. *parameters_result receives the
// answer of the joint-parameter printout (non-zero: faulty input; 0 when it
// was not printed). Returns the scale for the run's later drawings (a tenth
// of the detail drawing's result, of two sides the larger one cut to an
// integer) and remembers it; 0 while no drawing is made.
double Nchw_Print_Input_Record(const JointData* joint, const JointData* work, OliDoc* doc, int mode,
                               int* parameters_result);

// The annex parameters, the codes and the literature, as far as the print
// control asks for them. work is the working copy.
void Nchw_Print_Closing_Sections(const JointData* work, OliDoc* doc);
