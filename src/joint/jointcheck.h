#pragma once
// The data check of a whole connection ("Datencheck"): it brings the model
// into a consistent state (options that do not apply switched off, values
// clamped, dependent values derived), refuses values that can only be wrong
// (joint/valuecheck.h), checks the plausibility of its parts and reports each
// finding as a printout line and/or a message box.

#include "joint/jointdata.h"
#include "joint/splice.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

// frame_corner_geometry: non-zero adds the end-plate rule of an inclined
// beam of a frame corner; the reader, the paste and the calculation run pass
// 1 for a frame corner of variant 2 and 0 otherwise. report may be null;
// headings only with detail > 0. msgbox: errors also as message boxes.
// 1 when an error was found, else 0 (also for a null model).
int Check_Connection_Data(ConnectionModel* model, int frame_corner_geometry, OliDoc* report, int detail,
                          int msgbox);

// The second argument the callers pass: 1 for a frame corner of variant 2.
int Joint_Frame_Corner_Geometry(const ConnectionModel* model);

// Set by the bolt-distance check when a bolt axis lies outside a beam
// flange (the validity of the T-stub method is not assured); the calculation
// run clears it at its start and its summary reads it.
extern int g_method_validity_note_pending;

// The checks of the cover plates of a splice-plate joint: the splice
// checks of this level unless others are installed (tests record the calls
// through them); null leaves the cover plates unchecked.
using SplicePlateWidthsCheck = int (*)(SplicePlateRecord* record, const ProfileRecord* beam_0,
                                       const ProfileRecord* beam_1, double dz, double e_w, double gap, int kind,
                                       OliDoc* doc, int message_flag, int detail, const char* prefix);
using SpliceBoltSpacingCheck = int (*)(SplicePlateRecord* record, const ProfileRecord* beam_0,
                                       const ProfileRecord* beam_1, int kind, OliDoc* doc, int message_flag,
                                       int detail);
void Joint_Register_Splice_Checks(SplicePlateWidthsCheck widths, SpliceBoltSpacingCheck spacing);
// Back to the splice checks of this level.
void Joint_Reset_Splice_Checks(void);
SplicePlateWidthsCheck Joint_Splice_Widths_Check(void);
SpliceBoltSpacingCheck Joint_Splice_Spacing_Check(void);
