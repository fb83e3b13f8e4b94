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

// model: the working copy's connection; n the basic component (1, 2, 3, 4,
// 7, 9 and 20 take values, others return at once); additional_checks: the
// joint's option of that name; lines only with a document and detail >= 1.
void Joint_Preliminary_Values(const ConnectionModel* model, int side, int n, CombinationResults* results,
                              int additional_checks, double gamma_M0, OliDoc* doc, int detail);
