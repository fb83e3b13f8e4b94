#pragma once
// A plate of the joint (end plate, splice plate, stiffener, rib, tension
// plate, base plate, round plate or disc): its material with thickness, width
// and length; also the concrete under a base plate. And the resistances of a
// plate in shear and in tension. mm, N/mm², forces in N (printed in kN).

#include <cstdio>

#include "material/stbmat.h"
#include "platform/olidocfwd.h"

struct PlateRecord {
  MaterialRecord material;  // first, so that a plate can stand for its material
  double thickness;         // t
  double width;             // b; the diameter of a round plate
  double length;            // l; set to the diameter for a round plate
};

// Flags of validation and printout.
inline constexpr int PLATE_MATERIAL = 0x001;    // validate with report / print the material
inline constexpr int PLATE_PRINT_BETA_W = 0x002;
inline constexpr int PLATE_PRINT_E = 0x004;
inline constexpr int PLATE_LENGTH = 0x010;
inline constexpr int PLATE_WIDTH = 0x020;
inline constexpr int PLATE_THICKNESS = 0x040;
inline constexpr int PLATE_ROUND = 0x100;       // b is the diameter
inline constexpr int PLATE_CONCRETE = 0x200;    // printout: the concrete grade

void Plate_Init(PlateRecord* plate);
// 1 when a checked dimension or (with PLATE_MATERIAL) the material failed.
int Plate_Validate(PlateRecord* plate, OliDoc* report, int show_messages, int flags, const char* prefix);
void Plate_Copy(const PlateRecord* source, PlateRecord* target);
int Plate_Equal(const PlateRecord* a, const PlateRecord* b);
// 0 on success, 1 on failure; a failed read leaves the plate as it was.
int Plate_Write(FILE* file, const PlateRecord* plate);
int Plate_Read(FILE* file, PlateRecord* plate);
void Plate_Print(const PlateRecord* plate, OliDoc* report, int flags, int mode, const char* suffix);

// f/(sqrt(3) gamma) and f/gamma.
double Shear_Design_Strength(double f, double gamma);
double Design_Strength(double f, double gamma);

// V_Rd of a plate of thickness t and height h (net height h_net) in N; the
// printout names the height by the one-character symbol ("h" otherwise).
double Plate_Shear_Resistance(double f_y, double f_u, double t, double h, double h_net, double gamma_M0,
                              double gamma_M2, OliDoc* report, int detail, const char* symbol);
// N_t,Rd of a plate of width b (net width b_net) in N. k is the net-section
// factor of the 2025 rules (0.9 under the 2010 rules); with net_yield the net
// section is checked against f_y instead of f_u.
double Plate_Tension_Resistance(double f_y, double f_u, double t, double b, double b_net, double k,
                                int net_yield, double gamma_M0, double gamma_M2, OliDoc* report, int detail);
