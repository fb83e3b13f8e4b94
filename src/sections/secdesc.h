#pragma once
// Member cross-section descriptor: the section of one member for the
// thin-walled section model, as a rolled profile by name, a parametric shape
// (constant or varying linearly from the member start to its end) or a section
// imported from the cross-section program; its text form, the operations of
// tapered members, and the conversion into the input of the section model
// build-up. Lengths in cm.

#include <cstdio>

#include "sections/ximport.h"
#include "sections/xsmodel.h"

// Shape kinds.
inline constexpr int SECDESC_I = 0;
inline constexpr int SECDESC_RHS = 1;
inline constexpr int SECDESC_CHANNEL = 2;
inline constexpr int SECDESC_T = 3;
inline constexpr int SECDESC_ANGLE = 4;
inline constexpr int SECDESC_Z = 5;
inline constexpr int SECDESC_CHS = 6;
inline constexpr int SECDESC_TWO_WEBS = 7;   // two webs between equal flanges with equal overhangs
inline constexpr int SECDESC_TWIN_WEBS = 8;  // one top flange, two webs each with a bottom flange
inline constexpr int SECDESC_BOX_PLATE = 9;  // two webs, two flanges with overhangs
inline constexpr int SECDESC_FLAT = 10;
inline constexpr int SECDESC_ROUND = 11;
inline constexpr int SECDESC_MONO_I = 12;     // I with unequal flanges
inline constexpr int SECDESC_TRAPEZOID = 13;  // top flange, two inclined webs, foot width
inline constexpr int SECDESC_BOX = 14;        // box of the profile record: own bottom flange, overhangs
inline constexpr int SECDESC_LAST_SHAPE = 14;
inline constexpr int SECDESC_IMPORTED = 999;

// Indices of the flag words.
inline constexpr int SECDESC_PARAMETRIC = 0;
inline constexpr int SECDESC_SERIES = 1;
inline constexpr int SECDESC_SERIES_ENTRY = 2;
inline constexpr int SECDESC_TAPERED = 3;
inline constexpr int SECDESC_SERIES_ENTRY_2 = 4;
inline constexpr int SECDESC_PROFILE_NUMBER = 5;
inline constexpr int SECDESC_TURNED = 7;
inline constexpr int SECDESC_FLAG_9 = 9;

// An entry number of a series that keeps the name.
inline constexpr int SECDESC_KEEP_NAME = 65536;

inline constexpr int SECDESC_NAME_SIZE = 36;

// The ten shape dimensions in the order the profile code uses (cm).
struct SectionShapeDims {
  double h;     // height; tube diameter; width of a flat bar
  double b;     // width
  double t_w;   // web or wall; thickness of a flat bar; diameter of a round bar
  double t_f;
  double b_fo, b_fu;  // top and bottom flange widths
  double b_uo, b_uu;  // top and bottom overhangs beyond the webs
  double t_fo, t_fu;
};

struct SectionDescriptor {
  int type;
  int grade_id;  // steel grade id of the grade tables; the model does not use it
  int code;      // kept and written
  int flags[10];
  double values[10];  // kept and written
  double dims_start[10];  // the type's slots D0 to D9 at the member start
  double dims_end[10];    // and at its end
  char name[SECDESC_NAME_SIZE];
  ImportedSection* imported;  // type 999: one reference held on it
};

// Each returns 0 for a null descriptor (or null arguments), else 1, unless
// said otherwise.
int Section_Desc_Init(SectionDescriptor* d);
int Section_Desc_Set_By_Name(SectionDescriptor* d, int grade_id, int code, const char* name);
int Section_Desc_Set_Parametric(SectionDescriptor* d, int grade_id, int code, int type, int tapered,
                                const SectionShapeDims* start, const SectionShapeDims* end);
int Section_Desc_Set_Imported(SectionDescriptor* d, int grade_id, int code, ImportedSection* section);
void Section_Desc_Set_Shape_Dims(SectionDescriptor* d, const SectionShapeDims* start, const SectionShapeDims* end);
void Section_Desc_Shape_Dims(const SectionDescriptor* d, SectionShapeDims* start, SectionShapeDims* end);
int Section_Desc_Complete_By_Name(SectionDescriptor* d);
// At the relative position x along the member (0 start, 1 end). 0 also for a
// type without a model or an imported section no longer listed.
int Section_Desc_To_Model_Input(const SectionDescriptor* d, double x, SectionModelInput* input,
                                SectionModelDims* dims, char* tag);
// 1 when the build-up succeeded, 0 otherwise.
int Section_Desc_Evaluate(const SectionDescriptor* d, double x, const double* placement, int section_kind);
int Section_Desc_Evaluate_Input(const double* placement, const SectionModelInput* input,
                                const SectionModelDims* dims, const char* tag, int section_kind);
int Section_Desc_Copy(SectionDescriptor* target, const SectionDescriptor* source);
void Section_Desc_Release(SectionDescriptor* d);
int Section_Desc_Copy_At(SectionDescriptor* target, const SectionDescriptor* source, double x);
int Section_Desc_Taper_Segment(SectionDescriptor* d, double a, double b);
// 1 with the two sides of a flat bar, else 0 and both 0.
int Section_Desc_Flat_Size(const SectionDescriptor* d, double x, double* width, double* thickness);
// The shape kind of a profile name, -1 when it has none.
int Section_Desc_Type_Of_Name(const char* name);
int Section_Desc_Change_Type(int type, SectionDescriptor* d);
// 1 on success, 0 on a null argument or a failed write or read.
int Section_Desc_Write(FILE* file, const SectionDescriptor* d);
int Section_Desc_Read(FILE* file, SectionDescriptor* d);
