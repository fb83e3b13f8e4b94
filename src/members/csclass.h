#pragma once
// Cross-section classes of EN 1993-1-1 Table 5.2 (both editions, chosen by
// g_ec3_edition) and of EN 1999-1-1 Table 6.2 for aluminium: one plate part
// against its width-to-thickness limits, the stress distribution over the
// plate parts of a profile, the class of a whole profile, and the small checks
// built on them (stiffener plates, verification method, plate and shear
// buckling, flange widths). Forces in N, moments in Nmm, axial force positive
// in compression; lengths in mm, stresses in N/mm².
//
// A class is 1 to 4; 0 means not classified (nothing in compression, no plate
// parts, a zero ratio); -1 an unsupported profile type.

#include "material/stbmat.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

// Kinds of plate part.
using PlatePartKind = int;
inline constexpr PlatePartKind PART_INTERNAL = 0;         // supported on both edges
inline constexpr PlatePartKind PART_OUTSTAND = 1;         // supported on one edge
inline constexpr PlatePartKind PART_CIRCULAR_HOLLOW = 2;  // wall of a tube, c/t = d/t
inline constexpr PlatePartKind PART_ANGLE_COND1 = 3;      // angle, larger leg ratio
inline constexpr PlatePartKind PART_ANGLE_COND2 = 4;      // angle, mean leg ratio

// alpha: the compressed portion of the part from its most compressed edge;
// above 1 the whole part is compressed with psi = 1 - 1/alpha, 1000 or more
// uniform compression. For outstands (and the angle conditions) a negative
// alpha means that the supported edge is the most compressed one.
// sigma_com: the largest compressive stress (0: none known); gamma scales it
// in the stress-dependent class-3 limit (0 switches that off).
// utilisation_class: the class (1 to 3, more counts as 3) whose limit the
// utilisation c/t / lim refers to; 0 or less for none.
// detail: 0 no printout, 1 one short text, 2 or more the full derivation; the
// text is left without its line end.
int Csclass_Part_Class(const MaterialRecord* material, PlatePartKind kind, int without_welds, double c_t, double alpha,
                       double sigma_com_Nmm2, double gamma, int utilisation_class, double* utilisation, OliDoc* doc,
                       int detail, const char* name);

// The compressed portion alpha (in the form Csclass_Part_Class reads it) and
// the largest compressive stress of the upper flange (second leg of an angle),
// the lower flange and the web (first leg, wall of a tube) from the elastic
// stress plane of the section. The flange pointers may be null. 1 when the
// note on the elastic alpha was written.
int Csclass_Part_Stress_Ratios(const ProfileRecord* profile, double n_N, double m_y_Nmm, double m_z_Nmm,
                               double* alpha_upper, double* alpha_lower, double* alpha_web, double* sigma_upper,
                               double* sigma_lower, double* sigma_web, OliDoc* doc);

// The governing class of the profile under n, m_y and m_z; the classes of the
// upper flange, the lower flange and the web (each pointer may be null; 0
// where the profile has no such part) and the largest c/t utilisation with
// respect to utilisation_class. no_stress_relief switches the stress-dependent
// class-3 limit off; plain_epsilon takes epsilon without the modulus ratio (E
// is treated as 210000 for the call and restored). -1 leaves the outputs
// untouched.
int Csclass_Classify_Profile(ProfileRecord* profile, double n_N, double m_y_Nmm, double m_z_Nmm, double gamma,
                             int no_stress_relief, int plain_epsilon, int* class_upper, int* class_lower,
                             int* class_web, int utilisation_class, double* utilisation, OliDoc* doc, int detail,
                             const char* title);

// One plate c × t under the compressive force n, uniformly compressed.
int Csclass_Plate_Part_Class(PlatePartKind kind, double c_mm, double t_mm, const MaterialRecord* material, double n_N,
                             double gamma, OliDoc* doc, int detail);

// Verification methods: elastic-elastic admits class 3, elastic-plastic
// (any positive value) class 2; a negative method checks nothing.
inline constexpr int CSCLASS_METHOD_NONE = -1;
inline constexpr int CSCLASS_METHOD_ELASTIC = 0;
inline constexpr int CSCLASS_METHOD_PLASTIC = 1;

// 1 when a stiffener plate b × t under n is class 4.
int Csclass_Stiffener_Class_Check(double b_mm, double t_mm, const MaterialRecord* material, double n_N, double gamma,
                                  OliDoc* doc, int detail);
// The c/t utilisation of the profile with respect to the class the method admits.
double Csclass_Ct_Utilisation(ProfileRecord* profile, int method, double n_N, double m_y_Nmm, double m_z_Nmm,
                              double gamma, int no_stress_relief, int plain_epsilon, OliDoc* doc, int detail);
// 1 when the class of the profile exceeds the class the method admits.
int Csclass_Check_Method_Class(ProfileRecord* profile, int method, double n_N, double m_y_Nmm, double m_z_Nmm,
                               double gamma, int no_stress_relief, int plain_epsilon, OliDoc* doc, int detail);
// Plate buckling: the same without the stress relief, for the profile and
// for its web alone.
int Csclass_Check_Method_Profile(ProfileRecord* profile, int method, double n_N, double m_y_Nmm, double m_z_Nmm,
                                 double gamma, OliDoc* doc, int detail);
int Csclass_Check_Method_Web_Plate(ProfileRecord* profile, int method, double n_N, double m_y_Nmm, double m_z_Nmm,
                                   double gamma, OliDoc* doc, int detail);
// 1 when h_p/t_p of a web plate exceeds 72·epsilon/eta.
int Csclass_Check_Shear_Buckling(double h_p_mm, double t_p_mm, double f_y_Nmm2, double E_Nmm2, OliDoc* doc, int detail);
// 1 when a flange of a parametrised I-like profile is narrower than the web
// with its corners and twice the web thickness.
int Csclass_Flange_Too_Narrow(const ProfileRecord* profile);
// The outstand of the narrower flange beyond the web, mm, not below 0.
double Csclass_Flange_Outstand(const ProfileRecord* profile);
