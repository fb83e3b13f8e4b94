#pragma once
// The material of one part of the joint: a steel of the built-in grade list,
// a steel of the extension library's older table, an aluminium alloy, or
// user-given values. Every profile, plate, fastener, weld and component record
// embeds one. Strengths and moduli in N/mm², thicknesses in mm.

#include <cstdint>
#include <cstdio>

#include "platform/olidocfwd.h"

// Kinds of material.
inline constexpr int MATERIAL_KIND_STEEL = 0;        // the 48-grade list
inline constexpr int MATERIAL_KIND_STEEL_TABLE = 1;  // the older extension table
inline constexpr int MATERIAL_KIND_ALUMINIUM = 2;

// The name is kept blank-padded to this many characters.
inline constexpr int MATERIAL_NAME_CHARS = 25;

struct MaterialRecord {
  // Kind 0: index into the 48-grade list; kind 1: position 0..10 of the
  // kind-1 grade list; kind 2: aluminium grade id.
  int32_t grade;
  char name[28];        // free label ("Kennung")
  int32_t user_values;  // 1: the user gave the strengths ("Vorgabe")
  double fy_40, fu_40;            // range 1: t <= 40
  double fy_80, fu_80;            // range 2: 40 < t <= 80
  double fy_over_80, fu_over_80;  // range 3: t > 80
  double modulus;                 // E
  double beta_w;                  // kind 1: the weld factor of the table row
  int32_t buckling_class_b;       // aluminium: 0 class A, 1 class B
  // The built-in grade whose class tests apply: the grade itself, or the
  // nearest built-in grade for user values.
  int32_t reference_grade;
  int32_t kind;
  // For the thickness of the part (aluminium: f_o and f_u; a concrete plate
  // holds f_ck in yield_strength).
  double yield_strength;
  double tensile_strength;
  double shear_modulus;  // G
  double poisson;        // nu
  double alpha_t;        // thermal expansion in 1e-5 1/K
};

// All operations accept a null record: they do nothing and return 0, the
// file operations 1.
void Material_Init(MaterialRecord* rec);
// S235 with its strengths filled in.
void Material_Set_Defaults(MaterialRecord* rec);
// Fills and checks the record for a part of thickness t; 1 when a value had to
// be reset or failed a check. Failures go to the report (null: none) and, with
// show_messages, to a message box; prefix stands in front of each text.
int Material_Validate(MaterialRecord* rec, double t, OliDoc* report, int show_messages, const char* prefix);
void Material_Copy(const MaterialRecord* source, MaterialRecord* target);
// As Material_Copy, with the current strengths of the range of t.
void Material_Copy_For_Thickness(const MaterialRecord* source, MaterialRecord* target, double t);
// The name and the reference grade are not compared; the ranges, E and beta_w
// only when a holds user values.
int Material_Equal(const MaterialRecord* a, const MaterialRecord* b);

// The versioned text form of the position file: 0 on success, 1 on failure.
// A failed read leaves the record as it was.
int Material_Write(FILE* file, const MaterialRecord* rec);
int Material_Read(FILE* file, MaterialRecord* rec);

// Printouts. flags: 0x02 beta_w, 0x04 E, 0x80 alpha_T (Material_Print_Steel
// only); mode non-zero adds the calculation values to a built-in grade;
// suffix is appended to the index of each symbol.
void Material_Print(const MaterialRecord* rec, OliDoc* report, int flags, int mode, const char* suffix);
void Material_Print_Steel(const MaterialRecord* rec, OliDoc* report, int flags, int mode, const char* suffix);
void Material_Print_Steel_Parameters(const MaterialRecord* rec, OliDoc* report, int flags, int mode,
                                     const char* suffix);
void Material_Print_Concrete(const MaterialRecord* rec, OliDoc* report, int mode);
