#pragma once
// The design of a cover-plate beam splice for one load combination: the two
// beams in turn ("Träger rechts" with bolts_right, then "Träger links" with
// bolts_left), the beam forces split over the top flange, web and bottom
// flange plates by stiffness, the check of each plate group with its bolts,
// and the governing utilisations in the combination's results. Lengths mm,
// forces N, moments Nmm, stresses N/mm².

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

// Kinds of flange group for Splice_Check_Flange_Group.
inline constexpr int SPLICE_KIND_TOP = 1;
inline constexpr int SPLICE_KIND_BOTTOM = 3;

// The largest bolt pattern of one group the checks take (n1·n2 below it):
// the flange pattern is mirrored about the web, so the point table holds
// twice as many points.
inline constexpr int SPLICE_MAX_PATTERN_BOLTS = 500;

// Positions of the split results.
inline constexpr int SPLIT_N_TOP = 0;
inline constexpr int SPLIT_N_WEB = 1;
inline constexpr int SPLIT_M_WEB = 2;
inline constexpr int SPLIT_V_WEB = 3;
inline constexpr int SPLIT_N_BOTTOM = 4;

// combination: 0-based, printed + 1 in the final summary, negative: no final
// summary. res: the combination's block; side 0's N_d, M_d, V_d are the beam
// forces at the cut, side 1's are filled from them (the axis offset moves the
// moment). doc null computes only; show is for message boxes outside batch
// mode. 0 when both sides (one side in the one-side mode) were designed, 1
// when a step failed or there is nothing to design.
int Splice_Design(JointData* j, int combination, CombinationResults* res, OliDoc* doc, int show);

// The forces of the beam split by the stiffness of the plates taken as a line
// section: the top flange plates (or with top_from_beam the beam's own top
// flange), both web plates, the bottom plates (bottom_from_beam likewise).
// out: N_fo, N_w, M_y,w, V_z,w, N_fu. 0 on success, else the line-section
// check's failure with all five 0.
int Splice_Split_By_Plates(ProfileRecord* beam, SplicePlateRecord* top, SplicePlateRecord* web,
                           SplicePlateRecord* bottom, int top_from_beam, int bottom_from_beam, double N, double M_y,
                           double V_z, double out[5], OliDoc* doc, int detail, int sketches);
// The same by the stiffness of the profile's parts (flanges and web at their
// mid-planes); a part not taken carries no line.
int Splice_Split_By_Profile(ProfileRecord* beam, int top, int web, int bottom, double N, double M_y, double V_z,
                            double out[5], OliDoc* doc, int detail, int sketches);

// One flange group of one side: the beam flange's stresses, the outer and
// inner plates, the flange as a plate, the bolts in shear and in bearing.
// stresses: σ_web, σ_top, σ_bottom of the net section; kind SPLICE_KIND_*.
// Reads the flange force from the side's result group and raises its values.
// 0 checked or nothing to check, 1 on an input or calculation error or a
// pattern of SPLICE_MAX_PATTERN_BOLTS bolts or more.
int Splice_Check_Flange_Group(ConnectionModel* m, const double stresses[3], CombinationResults* res, double gamma_M0,
                              double gamma_M2, double gamma_M3, int side, int kind, OliDoc* doc, int detail,
                              int sketches, int additional, int intermediate);

// The web group of one side (a flat-bar beam: the beam itself): the web's
// stresses, the two web plates, the bolt forces of the pattern, the bolts in
// shear and in bearing, the shear at the middle of the pattern. e_web: the
// web's mid-height below the beam's centroid (with the axis offset in the
// pass of side 1). 0, or 1 when a step failed.
int Splice_Check_Web_Group(JointData* j, int side, SideResults* res, double e_web, OliDoc* doc, int detail,
                           int additional, int intermediate, int sketches, int show);
