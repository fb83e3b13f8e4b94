#pragma once
// The values several basic components need before they are computed, for
// one side and one load combination: the transformation parameter beta of
// the column web panel (EN 1993-1-8 5.3, 7.2.3 of the 2025 edition), whether
// the column stiffeners act at the beam flanges, the longitudinal
// compressive stresses in the column web and the beam web, the class of the
// beam and the shear force of the beam for the moment-shear interaction.
// Each component n fills only what it needs, into the side's component
// results. Lengths mm, forces N, moments Nmm, stresses N/mm².

#include "anschluss/nchw_results.h"
#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// model: the working copy's connection; n the basic component (what its row
// of the component table needs, GkComponent::needs; a component that needs
// none of these returns at once); additional_checks: the joint's option of
// that name; lines only with a document and detail >= 1.
void Joint_Preliminary_Values(const ConnectionModel* model, int side, int n, CombinationResults* results,
                              int additional_checks, double gamma_M0, OliDoc* doc, int detail);

// What component n takes from the combination's forces into values (at
// most JOINT_FORCE_INPUTS of them), everything else it takes being the
// side's model, the joint and the run-wide settings: of what its row needs,
// β, the compressive stress in the column web, in the beam web, the beam's
// class and shear force, as the preliminary values give them, the sense of
// the side's shear force and the forces themselves, in that order. Their
// count; 0 for a component that takes none.
inline constexpr int JOINT_FORCE_INPUTS = 5;
int Joint_Component_Force_Inputs(const ConnectionModel* model, int side, int n, const SideResults* results,
                                 double gamma_M0, double* values);

// The same values and how a kept summary compares each (reads): exactly, or
// through the one threshold the component reads it by: the column web's
// stress by 0.7 f_y,wc for k_wc (component 2, EN 1993-1-8 6.2.6.2(2)), the
// beam's shear force by 0.5 V_pl,Rd for rho (component 7, EN 1993-1-1
// 6.2.8(2)). The value given is the one the component results take.
enum : unsigned char { JOINT_READ_EXACT, JOINT_READ_WEB_STRESS, JOINT_READ_SHEAR };
int Joint_Component_Force_Reads(const ConnectionModel* model, int side, int n, const SideResults* results,
                                double gamma_M0, double* values, unsigned char* reads);
