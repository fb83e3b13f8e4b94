#pragma once
// Section model build-up: the single entry through which a described section
// (a profile by name, a parametric shape, a section given by its values, or a
// section imported from the cross-section program) becomes the thin-walled
// model, placed, with its preset values, calculated, and with its stress
// points. The key of the section held is kept, so that an identical call
// reuses the model. Lengths in cm.

#include <cstdio>

#include "sections/dwqb.h"

// model_type of a key that stands for no section.
inline constexpr int XSMODEL_NO_SECTION = 99999;

// Model types of the build-up.
inline constexpr int XSMODEL_BY_VALUES = -1;  // section values only
inline constexpr int XSMODEL_BY_NAME = 0;     // rolled profile by name
inline constexpr int XSMODEL_I = 1;
inline constexpr int XSMODEL_T = 2;
inline constexpr int XSMODEL_CHANNEL = 3;
inline constexpr int XSMODEL_RHS = 4;
inline constexpr int XSMODEL_ANGLE = 5;
inline constexpr int XSMODEL_Z = 6;
inline constexpr int XSMODEL_CHS = 7;
inline constexpr int XSMODEL_TWO_WEBS = 8;    // two webs between equal flanges
inline constexpr int XSMODEL_TWIN_WEBS = 9;   // one top flange, two webs each with a bottom flange
inline constexpr int XSMODEL_BOX_PLATE = 10;  // two webs with a bottom plate between them
inline constexpr int XSMODEL_FLAT = 11;
inline constexpr int XSMODEL_ROUND = 12;
inline constexpr int XSMODEL_MONO_I = 13;     // I with unequal flanges
inline constexpr int XSMODEL_TURNED_I = 14;   // I turned by 90 degrees
inline constexpr int XSMODEL_TRAPEZOID = 15;  // top flange, two inclined webs with free feet
inline constexpr int XSMODEL_BOX = 16;        // box with own bottom flange, overhangs, inclined webs
inline constexpr int XSMODEL_IMPORTED = 99;

// The model tag: four characters, then the name (39 characters and the terminator).
inline constexpr int XSMODEL_TAG_SIZE = 41;
// Shape values of a key.
inline constexpr int XSMODEL_VALUE_COUNT = 36;

// What the build-up takes from a converted descriptor.
struct SectionModelInput {
  int grade_id;
  int profile_number;  // 0 for parametric and imported sections
  int model_type;      // -1 before conversion
  int extra;
};

// The eight model dimensions f0 to f7 of a parametric shape (cm).
struct SectionModelDims {
  float f[8];
};

extern DwqbModelKey g_xsmodel_current_key;

// Which preset values a build takes over: bits 1 to 4 for profiles by name,
// bits 13 to 16 for parametric shapes.
extern int g_xsmodel_presets;
inline constexpr int XSMODEL_PRESETS_DEFAULT = 0x1E;
inline constexpr int XSMODEL_PRESETS_PROFILES = 0x1E01E;

// The next build rebuilds the model.
void Xsmodel_Invalidate(void);

// placement: null or (y, z, angle in rad); tag: the model tag; stream: the open
// input file of the imported sections or null; report: null or a text stream
// for messages. 0 (or less) on success, else the error code of the
// calculation or 1.
int Xsmodel_Build_And_Evaluate(const double* placement, const SectionModelInput* input, const char* tag,
                               const SectionModelDims* dims, int section_kind, FILE* stream, FILE* report);
int Xsmodel_Evaluate(const SectionModelInput* input, const char* tag, const SectionModelDims* dims,
                     int section_kind, FILE* stream, FILE* report);
// The model dimensions of a parametric shape as shape values, and its name
// (at least 36 bytes); the number of values placed.
int Xsmodel_Shape_Values(int model_type, float* values, const SectionModelDims* dims, char* name);
