#pragma once
// What a calculation run prepares once per side for the combinations it
// computes without a document: the outcome of the component summary, the
// basic components and the joint resistances assembled from them. They
// depend on a combination's forces only through what it hands to them: the
// side's model (its orientation, and the other side's, whose beam
// component 1 compares), the rows the design values leave active, the
// options the design values may switch, the run-wide state the summary
// reads and the few values the components take from the forces (β, the web
// stresses, the beam's classes and shear force, the sense of the shear
// force). A combination that hands over the same as an earlier one takes
// its outcome; in M-N-V mode the resistances take the forces themselves and
// are computed for each combination from the components taken. A side
// whose combinations keep handing over something new stops keeping
// outcomes for the rest of the run.
//
// Nothing is kept outside a run, nor from one run to the next.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// A calculation run begins and ends: whatever was prepared is forgotten.
void Nchw_Prepared_Begin_Run(void);
void Nchw_Prepared_End_Run(void);
struct PreparedRunScope {
  PreparedRunScope() { Nchw_Prepared_Begin_Run(); }
  ~PreparedRunScope() { Nchw_Prepared_End_Run(); }
  PreparedRunScope(const PreparedRunScope&) = delete;
  PreparedRunScope& operator=(const PreparedRunScope&) = delete;
};

// Switches taking prepared outcomes on (1, the default) or off (0) and
// returns the old state; off, every combination is computed in full (the
// tests compare the two).
int Nchw_Set_Prepared_Outcomes(int on);

// Joint_Summarise_Components on side of the working copy's block; without a
// document and inside a run the outcome prepared for what the block hands
// over is taken (block, the run-wide state and the side's table of groups
// as after the summary), and made where there is none yet.
int Nchw_Summarise_Prepared(JointData* work, int side, CombinationResults* block, OliDoc* doc, int detail,
                            int sketches, int intermediate, int message_box);
