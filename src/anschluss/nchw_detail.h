#pragma once
// The detail drawing as the calculation run places it in the printout. The
// drawing lives above this folder; the main program registers it at start.
// Without one the run writes the note line where the drawing would stand.

#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

using NchwDetailDrawing = double (*)(const JointData* joint, int view, const CombinationResults* results,
                                     double scale, int load_kind, OliDoc* doc, int print_mode, int spf_export);

void Nchw_Register_Detail_Drawing(NchwDetailDrawing drawing);
int Nchw_Detail_Drawing_Registered(void);

// Draws through the registered drawing and returns its result; without one
// writes "Detailzeichnung nicht dargestellt" and returns 0.
double Nchw_Draw_Detail(const JointData* joint, int view, double scale, int load_kind, OliDoc* doc, int print_mode,
                        int spf_export);

// The scale the run hands to its later drawings: 1:n, 0 automatic.
double Nchw_Remembered_Detail_Scale(void);
void Nchw_Remember_Detail_Scale(double scale);
// The scale a later drawing gets: the remembered one when the print
// control's scale is above 0.1, else 0.
double Nchw_Later_Detail_Scale(const JointData* joint);
