#pragma once
// The final result of a calculation run ("Endergebnis"): the table of the
// combinations with stiffness, utilisation and the equilibrium of the node
// forces, the maximal utilisation, the combinations the method does not
// apply to, the minimal stiffness per side and the verdict with the user's
// tolerance. It reads the working copy g_joint_work and changes nothing in
// it.

#include "joint/last_anschluss.h"
#include "platform/olidocfwd.h"

struct JointData;

// The distances of the model between the system axes and the cuts (mm) that
// the equilibrium of the node forces needs.
struct EquilibriumDistances {
  double e1, e3, e5, e6, e7;
};

// The magnitudes of ΣH, ΣV (N) and ΣM (Nmm) of one combination entry of the
// load-set kind, the right and left inclinations in degrees. Kinds without a
// rule give 0.
void Nchw_Equilibrium_Sums(const LoadCaseEntry* entry, int kind, double alpha_right, double alpha_left,
                           const EquilibriumDistances& e, double* sum_H, double* sum_V, double* sum_M);

// mode: the working results mode; 0 writes the lines without bold and
// without the positive verdict. Nothing for a null document. Where no
// combination produced a utilisation it says that no check was made instead
// of a verdict.
void Nchw_Print_Summary(OliDoc* doc, int mode);

// 1 when the record was to be checked and its combinations, computed, gave
// no utilisation and no failure: the loads missed the computed side.
int Nchw_Summary_Checked_Nothing(const JointData* joint);

// The line that says that no check was made because no combination loads
// the side that is checked.
void Nchw_Print_No_Check(OliDoc* doc);
