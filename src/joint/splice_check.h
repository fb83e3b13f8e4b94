#pragma once
// The plausibility checks of one cover-plate splice record: the plates against
// the two beams (widths, the position of the web plates) with the distances
// and packings the design reads afterwards, and the bolt distances of both
// groups against zero and EN 1993-1-8 Table 3.3. Lengths in mm.

#include "joint/splice.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

// record: the splice record; its computed fields are filled. beam_0, beam_1:
// the beams of side 0 (left) and side 1 (right); without both the checks
// against the beams are skipped. dz: how far the axis of beam 1 lies below
// that of beam 0; e_w: the web plates' centre below the axis of beam 0 (0 for
// the flanges); gap: between the beam ends; kind: SPLICE_*. doc null writes
// nothing; messages shows message boxes; detail is not used; prefix stands
// before this record's lines and is printed as it is. 1 when a plate is
// invalid or too wide, else 0; a web plate too high or too low is reported
// with the failure mark but leaves the result.
int Splice_Check_Plate_Widths(SplicePlateRecord* record, const ProfileRecord* beam_0, const ProfileRecord* beam_1,
                              double dz, double e_w, double gap, int kind, OliDoc* doc, int messages, int detail,
                              const char* prefix);

// Runs after Splice_Check_Plate_Widths, whose distances it checks too. Equal
// groups are checked once. detail > 0 with a document writes the heading of
// each group and every checked distance, otherwise only the errors. 1 when a
// distance is zero, a bolt is invalid or a minimum distance is not kept;
// exceeded maxima give a note only.
int Splice_Check_Bolt_Spacing(SplicePlateRecord* record, const ProfileRecord* beam_0, const ProfileRecord* beam_1,
                              int kind, OliDoc* doc, int messages, int detail);
