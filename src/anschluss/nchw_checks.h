#pragma once
// The checks of one side of the joint that follow its component summary:
// the section "Nachweise" with the joint resistance, the check with partial
// internal forces, the welds, the thermal layer, the intermediate plate, the
// web stiffeners, the shear panel and the buckling check, closed by
// "Nachweisergebnis"; and the two notes the component driver writes about a
// component.

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// Failure bits of one call of Nchw_Run_Checks.
inline constexpr int CHECKS_FAILED_JOINT = 0x1;
inline constexpr int CHECKS_FAILED_PARTIAL_FORCES = 0x4;
inline constexpr int CHECKS_FAILED_WELDS = 0x8;
inline constexpr int CHECKS_FAILED_STIFFENERS = 0x10;
inline constexpr int CHECKS_FAILED_SHEAR_PANEL = 0x20;
inline constexpr int CHECKS_FAILED_BUCKLING = 0x40;
inline constexpr int CHECKS_FAILED_LAYER = 0x80;
inline constexpr int CHECKS_FAILED_INTERMEDIATE_PLATE = 0x100;

// One side (0 right, 1 left) of one combination. variant: the frame-corner
// variant of the caller's record (0 for other connections); prefix: null or
// the member word of the weld heading ("Stützen"); mode: the working results
// mode; sketches: the sketch flag. 1 when a check failed or could not be
// computed, else 0. A null document runs the checks silently.
int Nchw_Run_Checks(JointData* joint, int side, CombinationResults* comb, int variant, const char* prefix,
                    OliDoc* doc, int mode, int sketches);

// The result lines under "Nachweisergebnis" for the side's results and the
// failure bits (mode: the working results mode); used by Nchw_Run_Checks.
void Nchw_Print_Check_Result(const SideResults& sr, int failed, OliDoc* doc, int mode);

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
