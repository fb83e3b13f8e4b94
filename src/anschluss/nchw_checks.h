#pragma once
// The checks of one side of the joint that follow its component summary.
// So far the two notes the component driver writes about a component.

#include "platform/olidocfwd.h"

// "Grundkomponente n muss zur Bestimmung der effektiven Breiten ebenfalls
// berechnet werden" with the note mark; 0, nothing for a null document.
int Nchw_Print_Component_Needed(OliDoc* doc, int n);
// "Die Berechnung der Grundkomponente ist nicht erforderlich" with the note
// mark; nothing for a null document.
void Nchw_Print_Component_Not_Required(OliDoc* doc);

// --- Calculation model, utilisation table, intermediate plate ---------------

struct JointData;
struct SideResults;
struct CombinationResults;

// Frame corners and T-joints in their calculation model: rewrites the run's
// working copy g_joint_work (made from input by Copy_Joint_Data before the
// call) and the forces of all its combinations (a left frame corner onto the
// right model, the rotated model of variant 2, a diagonal corner as a
// splice); input keeps what the user entered. Prints the transformation of
// the combination chosen for the detailed printout. Returns the data check's
// result on the model, 0 when nothing needed transforming; pass_through goes
// to the data check unchanged.
int Nchw_Build_Calculation_Model(const JointData* input, OliDoc* doc, int pass_through);

// Enters a check's utilisation u into a target (the check's own value, the
// side's U, the combination's U): a value below -0.001 marks an error,
// replaces the target and sticks; otherwise a larger value replaces the
// target unless the target already holds an error.
void Nchw_Enter_Utilisation(double* target, double u);

// The intermediate plate ("Zwischenblech") of a welded splice or a diagonal
// frame corner under the flanges' normal force and the web's shear, with
// its welds to the beam (and to the column with a second block). U_zp goes
// into side 0 of each block, with the side's and the combination's U.
// 1 on an input error of the plate, a resistance that is not positive or an
// error marker; 0 otherwise and when there is nothing to check.
int Nchw_Check_Intermediate_Plate(JointData* joint, CombinationResults* first, CombinationResults* second,
                                  OliDoc* doc, int detail);

// The table "Ausnutzung" of each computed side over all combinations of the
// record's result blocks (tabular results mode): the kinds of utilisation
// that occur, U, the thermal layer and the rotational stiffness, with the
// legend. caption null for joints computed in one model.
void Nchw_Print_Utilisation_Table(const JointData* joint, OliDoc* doc, const char* caption);
