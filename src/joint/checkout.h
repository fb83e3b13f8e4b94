#pragma once
// The output conventions the data checks of the joint share: every line
// starts with the printout's line prefix, an error line ends with the failure
// mark and may also show a message box, a note ends with a note mark, a
// corrected value is announced without a mark. Each line or box counts as a
// finding of the check; the side groups of the printout read the count to
// know whether a side ends with "ok".

#include "platform/olidocfwd.h"

struct CheckRun {
  OliDoc* report;  // null: nothing is printed
  int detail;
  int msgbox;      // non-zero: errors also as message boxes
  int error;       // the check's result so far
};

// The running count of findings of all data checks of the program.
int Check_Findings(void);
// Counts a finding written by a callee (a validation that failed).
void Check_Count_Finding(void);

// An error: the line (when there is a report), then the box (when message
// boxes are on and box is not null); the result becomes 1.
void Check_Error(CheckRun* run, const char* box, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The same with the box first.
void Check_Error_Box_First(CheckRun* run, const char* box, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// A line that is no error: a note, a condition or a corrected value.
void Check_Note(const CheckRun* run, const char* format, ...) __attribute__((format(printf, 2, 3)));
// An error that a callee has reported already.
void Check_Failed(CheckRun* run);

// The group of one side of a two-sided joint: "<prefix>Anschluss rechts:"
// (or the given heading with "rechts"/"links") one step in; the end writes
// the violet "ok" when the group had no finding and steps out again.
void Check_Group_Begin(const CheckRun* run, const char* heading_format, int side);
void Check_Group_End(const CheckRun* run, bool ok);
