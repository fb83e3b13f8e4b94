#pragma once
// Checks of the stiffening plates of a member at the connection: a rib (or a
// pair of equal ribs) in the corner between a flange and the web, and a
// tension or head plate welded across the flanges and the web. Each checks
// the plate's cross-section as basic component 9 and its welds by the
// directional method (single weld) or by basic component 19 (simplified
// method), and writes the check into the printout. mm, N, N/mm²; weld forces
// per unit length in N/m.

#include "material/stbplate.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

// Kinds of rib.
inline constexpr int RIB_COMPRESSION_CONTACT = 0;  // in compression, partly by direct contact
inline constexpr int RIB_TENSION = 1;
inline constexpr int RIB_COMPRESSION = 2;
inline constexpr int RIB_COLUMN_BEAM = 3;  // between column and beam, in compression

// Which cross-sections of a rib are checked.
inline constexpr int RIB_SECTIONS_BOTH = 1;
inline constexpr int RIB_SECTION_FLANGE = 2;
inline constexpr int RIB_SECTION_WEB = 3;

// Weld methods: 1 the directional method with the single-weld check; any
// other value goes to basic component 19 as its method (0 simplified); a
// negative value counts as 0 and leaves the method line out.
inline constexpr int STIFFENER_WELDS_DIRECTIONAL = 1;
inline constexpr int STIFFENER_WELDS_SIMPLIFIED = 0;

// Kinds of tension plate.
inline constexpr int TENSION_PLATE_IN_TENSION = 0;
inline constexpr int TENSION_PLATE_IN_COMPRESSION = 1;

// Results of both checks.
inline constexpr int STIFFENER_DONE = 0;   // the utilisation tells the outcome
inline constexpr int STIFFENER_ERROR = 1;  // input error, class 4, or a resistance not positive

// corner_cut: 0 (or below 0.01) derives the cut-out from the profile, below
// -0.001 there is none. web_share may be null.
int Stiffener_Check_Rib(const ProfileRecord* profile, int rib_kind, int sections, int weld_method, double force,
                        int rib_count, const PlateRecord* rib_plate, double corner_cut, double flange_weld,
                        double web_weld, double contact_share, double filler_strength, double gamma_m0,
                        double gamma_m2, double* utilisation, double* web_share, OliDoc* doc, int detail);

// The first argument is the member's profile; a caller holding a column
// block passes its profile.
int Stiffener_Check_Tension_Plate(const ProfileRecord* profile, int plate_kind, int weld_method, double force,
                                  const PlateRecord* plate, int butt_flange_weld, double flange_weld, double web_weld,
                                  double filler_strength, double gamma_m0, double gamma_m2, double* utilisation,
                                  OliDoc* doc, int detail);
