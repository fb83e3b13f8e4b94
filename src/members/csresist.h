#pragma once
// Resistance checks of a connected member's cross-section at the cuts of the
// connection: the elastic check (closed form for compact flat and round bars,
// every other section through the general cross-section check) and the
// plastic check of EN 1993-1-1 6.2 (section 8.2 of the 2025 edition) with
// torsion, shear and axial interaction; both write their printout.
//
// Units differ between the two entries, as their callers hold the forces:
// the elastic check takes kN, kNm and kNm², the plastic check N, Nmm and
// Nmm². Stresses in N/mm², lengths in mm.

#include "platform/olidocfwd.h"
#include "sections/profile.h"
#include "sections/xscheck.h"
#include "sections/xsvalues.h"

struct SectionDescriptor;

// Flag words of the elastic check and of the general-section route.
inline constexpr int CSRESIST_NOT_CHECKED = 0;        // forces zero, refused, or no section to be had
inline constexpr int CSRESIST_CHECKED = 0x100;        // the check was carried out
inline constexpr int CSRESIST_PLASTIC_RESULT = 0x4000;  // a result for the plastic method is available
inline constexpr int CSRESIST_NOT_CHECKABLE = 0x8000;   // the section cannot be checked
inline constexpr int CSRESIST_GRADE_MISMATCH = 0x80000;  // grade table and profile disagree on f_y

// Verification methods of the joint setting (any positive value is plastic).
inline constexpr int CSRESIST_ELASTIC = 0;          // "Elastisch-Elastisch"
inline constexpr int CSRESIST_ELASTIC_PLASTIC = 1;  // "Elastisch-Plastisch"
inline constexpr int CSRESIST_PLASTIC_WITH_FLAT = 3;  // also admits flat bars

// The ten option words of the general-section route.
struct SectionCheckOptions {
  int method;     // below 1 elastic, else plastic
  int flag_1;     // bit 1 of the switch code
  int flag_2;     // bit 2 of the switch code
  int reserved[6];
  int pair_code;  // second parameter code of the check
};

// The member check of one profile under one set of design forces (kN, kNm,
// kNm²): the closed form for round bars and compact flat bars under the
// elastic method, the general route for everything else. The eight result
// slots (each may be null): utilisation, stress utilisation, c/t utilisation
// (given, it also asks for the classification of the closed form), the
// greater and the smaller extreme normal stress, the greatest shear and
// comparison stress, and the plastic limit moment M_pl,N,Q (kNm). detail: 0
// or less only the check line, 1 also the heading, 2 and more the stresses.
// The flag word above; any other value is the general route's. A force that
// is not a number is not checked: its failure line, the utilisation slots at
// 1000, and CSRESIST_NOT_CHECKED.
int Csresist_Elastic_Check(ProfileRecord* profile, double gamma_m0, int no_stress_relief, int plain_epsilon,
                           int verify, int method, double n_ed_kN, double m_y_ed_kNm, double m_z_ed_kNm,
                           double v_y_ed_kN, double v_z_ed_kN, double t_t_ed_kNm, double t_w_ed_kNm,
                           double b_ed_kNm2, double* utilisation, double* stress_utilisation,
                           double* ct_utilisation, double* sigma_max, double* sigma_min, double* tau_max,
                           double* sigma_v, double* plastic_moment, OliDoc* doc, int detail);

// The general route on a section descriptor; forces in kN, kNm, kNm². hollow
// leaves the support words out of the c/t lines.
int Csresist_General_Section_Check(const SectionDescriptor* descriptor, const SectionCheckOptions* options,
                                   int verify, double gamma_m0, int hollow, double n_ed_kN, double m_y_ed_kNm,
                                   double m_z_ed_kNm, double v_y_ed_kN, double v_z_ed_kN, double t_t_ed_kNm,
                                   double t_w_ed_kNm, double b_ed_kNm2, double* utilisation,
                                   double* stress_utilisation, double* ct_utilisation, double* sigma_max,
                                   double* sigma_min, double* tau_max, double* sigma_v, double* plastic_moment,
                                   OliDoc* doc, int detail);

// What the general route hands to the cross-section check: the request
// (EN 1993, with the 2025 bit under the 2025 rules), and the model input of
// the descriptor at mid-length with the four option words (method, second,
// switch and fixed pair; for a plastic method the partial-internal-forces
// method prepared). 1 when the descriptor was converted, else 0 with the
// words unset.
XscheckRequest Csresist_General_Request(void);
int Csresist_General_Model_Input(const SectionDescriptor* descriptor, const SectionCheckOptions* options,
                                 XsmodelInput* input, XsmodelValues* values, char* tag);

// Results of the plastic check.
inline constexpr int CSRESIST_PLASTIC_DONE = 0;          // the utilisations tell the outcome
inline constexpr int CSRESIST_PLASTIC_NOT_POSSIBLE = 2;  // check the section elastically

// The plastic check (forces in N, Nmm, Nmm²) of I-shaped profiles, hollow
// sections and flat bars. The utilisations are set to 0 at entry; a check
// that cannot be completed because a resistance became 0 gives 1000.
// verify 0 only computes and prints the plastic resistances.
int Csresist_Plastic_Check(ProfileRecord* profile, double gamma_m0, int no_stress_relief, int plain_epsilon,
                           int verify, double n_ed_N, double m_y_ed_Nmm, double m_z_ed_Nmm, double v_y_ed_N,
                           double v_z_ed_N, double t_t_ed_Nmm, double t_w_ed_Nmm, double b_ed_Nmm2,
                           double* utilisation, double* stress_utilisation, double* ct_utilisation, OliDoc* doc,
                           int detail);

// The c/t check of a profile with its printout: ratios of the section model's
// plate parts to their class limits (factor and switch go to the limit-ratio
// computation; fire with its reduction factor of epsilon, 0.85 below 0.001);
// method below 1 refers to class 3, else class 2. Forces in kN, kNm, kNm². 1
// when the ratios cannot be computed, else 0.
int Csresist_Print_Ct_Check(ProfileRecord* profile, double factor, int limit_switch, int fire, double fire_factor,
                            int method, double n_ed_kN, double m_y_ed_kNm, double m_z_ed_kNm, double v_y_ed_kN,
                            double v_z_ed_kN, double t_t_ed_kNm, double t_w_ed_kNm, double b_ed_kNm2,
                            double* ct_utilisation, OliDoc* doc, int detail);

// An index the module keeps, and "_%d" of it (static buffer).
int Csresist_Set_Index(int index);
const char* Csresist_Index_Suffix(void);
