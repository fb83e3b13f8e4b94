#pragma once
// Section values of a profile through the thin-walled calculator: the model
// of a profile's plate mid-lines in centimetres, its calculation, and the
// values written back into the profile record in mm units. Compact flat bars
// and round bars are computed in closed form. The profile record calls this
// service from its validation.

#include "sections/profile.h"
#include "sections/sectab.h"
#include "sections/valueskey.h"

// The stiffeners standing on one plate part of a stress-analysis section:
// stiffener k lies spacing[k] further along the plate than stiffener k - 1,
// the first measured from the part's origin. A cleared profile (type 0) makes
// plain dividers that only split the plate.
inline constexpr int CSCLASS_MAX_STIFFENERS = 199;
inline constexpr int CSCLASS_SPACINGS = 300;
struct StiffenerBlock {
  int count;
  ProfileRecord profile;
  double spare_value;
  double spacing[CSCLASS_SPACINGS];
  int spare_1, spare_2;
};

// The openings of one plate part: entry k lies in the segment before
// stiffener k, entry count in the segment after the last; a width of 0.001
// mm or less is none. Positions are the openings' centres from the part's
// origin.
inline constexpr int CSCLASS_SEGMENTS = CSCLASS_MAX_STIFFENERS + 2;
struct OpeningBlock {
  double width[CSCLASS_SEGMENTS];
  double position[CSCLASS_SEGMENTS];
};

// The three blocks of each kind: the web (the plate itself of a flat bar, the
// side walls of a rectangle), the top flange and the bottom flange.
inline constexpr int CSCLASS_BLOCK_WEB = 0;
inline constexpr int CSCLASS_BLOCK_TOP = 1;
inline constexpr int CSCLASS_BLOCK_BOTTOM = 2;

// Part flags of a stress point.
inline constexpr int PART_TOP_FLANGE = 0x20;
inline constexpr int PART_BOTTOM_FLANGE = 0x40;
inline constexpr int PART_WEB = 0x80;

// A point of a stress-analysis section: a negative id marks an unused slot;
// line is the model line the build placed it on (0: not placed); y and z in
// mm in the model's coordinates; the stresses in N/mm².
struct StressPoint {
  int id;
  int part;
  int line;
  double y, z;
  double sigma, tau, sigma_v;
};

// Non-zero: also compute the plastic section moduli.
extern int g_csclass_plastic_moduli;
int Csclass_Set_Plastic_Moduli_Flag(int flag);

// Fills A, y_s, z_s, y_M, z_M, I_y, I_z, I_yz, I_T, I_w, alpha and, with the
// plastic switch on, W_pl_y and W_pl_z. The blocks are null or arrays of
// three; mirror_angle puts the vertical leg of an angle on the −y side; the
// stress points get the line they lie on. 0 on success, non-zero when the
// model was refused (openings or stiffeners that do not fit their plate), its
// calculation failed, or a stress point was left unplaced. A profile of
// status 2 only has its section descriptor built.
int Csclass_Compute_Section_Values(ProfileRecord* profile, const StiffenerBlock* stiffener_blocks,
                                   const OpeningBlock* opening_blocks, int mirror_angle, int point_count,
                                   StressPoint* points);
// A bare profile (no blocks, no stress points) whose fields and calculator
// settings equal one computed before gets the values kept from then; the
// calculator's model and public values are then those of the last profile
// actually computed. Forget drops what is kept; Hits counts the reuses.
void Csclass_Forget_Section_Values(void);
// The same for the whole of Profile_Compute_Section_Values: compute(profile)
// runs only when no values are kept for the profile and the settings.
int Csclass_Kept_Profile_Values(ProfileRecord* profile, int (*compute)(ProfileRecord*));
int Csclass_Kept_Section_Value_Hits(void);
// Profile values that are neither kept nor found in the build's table are
// computed; while a recorder is set (the table's generator) the table is not
// read and every such computation is told: the profile's key fields, the
// settings, the default steel's law before and after it (null: none made)
// and the values.
using CsclassValuesRecorder = void (*)(const ValuesKey& section, const ValuesKey& settings, const double* law_before,
                                       const double* law_after, const SectionValueSet& values, void* user);
void Csclass_Record_Computed_Values(CsclassValuesRecorder record, void* user);
// Builds the thin-walled model of the profile (after Dwqb_Reset); a profile
// of status 2 builds nothing and leaves the calculator alone.
void Csclass_Build_Section_Model(const ProfileRecord* profile, const StiffenerBlock* stiffener_blocks,
                                 const OpeningBlock* opening_blocks, int mirror_angle, int point_count,
                                 StressPoint* points);
// 1 when the last build refused its openings or stiffeners (they leave their
// segment or run past the plate's end); the model is then incomplete.
int Csclass_Model_Refused(void);

// Stiffener shapes, for whoever lays stiffeners out. Channels, U profiles
// and trapezoids stand on two feet.
int Csclass_Stiffener_Has_Two_Feet(const ProfileRecord* stiffener);
// A trapezoid standing on a plate of thickness X: web inclination alpha
// (rad), horizontal web thickness T, the shift u from a foot to its top and
// the half distance v of the feet. Each output may be null and is 0 for a
// null profile.
void Csclass_Sloped_Web_Geometry(const ProfileRecord* stiffener, double X, double* alpha, double* T, double* u,
                                 double* v);
// The same outputs for the feet of any stiffener: a channel's half foot
// distance (h - t_fo)/2 in v, a trapezoid's sloped-web values, else zeros.
void Csclass_Stiffener_Foot_Geometry(const ProfileRecord* stiffener, double X, double* alpha, double* T, double* u,
                                     double* v);
// The thickness of a foot: t_fo of a channel, t_w/cos(alpha) of a trapezoid,
// else t_w.
double Csclass_Stiffener_Foot_Thickness(const ProfileRecord* stiffener);
// Whether a footprint includes the feet's own thickness (initially 1).
extern int g_csclass_footprint_mode;
int Csclass_Set_Footprint_Mode(int mode);
int Csclass_Get_Footprint_Mode(void);
// The width a stiffener takes on a plate of thickness X.
double Csclass_Stiffener_Footprint_Width(const ProfileRecord* stiffener, double X);
