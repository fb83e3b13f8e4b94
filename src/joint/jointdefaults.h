#pragma once
// The values of the joint record where no file gives them: the neutral clear
// state, the default model of a new position, the rules by which the running
// application restricts the connection and presets options, the option
// defaults derived again while the user has not taken the options over, the
// spread of the uniform grade and bolt over all parts, and the check of the
// kinds of profile a member may have.

#include "joint/jointdata.h"
#include "platform/kvrogrft.h"
#include "sections/profile.h"

// Application numbers the program serves (CurOb_Application_Number).
inline constexpr int APP_BEAM_COLUMN = 153;   // beam-to-column joints and beam splices
inline constexpr int APP_FRAME_CORNER = 154;  // frame corners and T-joints
inline constexpr int APP_THERMAL = 161;       // end-plate splices with a separation layer
inline constexpr int APP_SPLICE_PLATES = 165; // cover-plate splices
inline constexpr int APP_SPLICE_PLATES_2 = 167;

// Kinds of member profile for Check_Member_Profile_Kind.
inline constexpr int PROFILE_KIND_FLAT = 1;      // "Flachstähle"
inline constexpr int PROFILE_KIND_ANGLE = 3;     // "L-Profile"
inline constexpr int PROFILE_KIND_I = 4;         // "Doppel-T-Profile", every I-like type
inline constexpr int PROFILE_KIND_LIST_END = -1;

// Each does nothing for a null record.
void Clear_Joint_Data(JointData* joint);
void Reset_Joint_Data(JointData* joint);
void Default_Connection_Model(ConnectionModel* model);
void Restrict_Connection_Types(ConnectionModel* model);
void Apply_Application_Defaults(JointData* joint);
// Returns the result of Apply_Uniform_Settings.
int Default_Joint_Options(JointData* joint);
// Nothing when keep is non-zero.
void Default_Connection_Options(ConnectionModel* model, int keep);
// Returns uniform_bolts.
int Apply_Uniform_Settings(JointData* joint);
int Is_Frame_Corner_Variant_Enabled(void);
// allowed: kinds ended by a negative entry. 0 when the profile is of an
// allowed kind (it is then validated), 1 when not; the message goes to the
// report (null: none) and, with box, to a message box, headed by prefix.
int Check_Member_Profile_Kind(ProfileRecord* profile, const int* allowed, OliDoc* report, int box,
                              const char* prefix);

// The default angle of a new position: L 150 × 90 × 12, rolled, S235,
// validated; the validation's result.
int Joint_Default_Angle(ProfileRecord* profile);
