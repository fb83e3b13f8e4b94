#pragma once
// Unit shear flows of the outline model: the part-end step of the stage walk
// turns the first moments of every line into the flows of a unit V_y and a
// unit V_z on the whole section, adds the closed-cell corrections, and
// integrates per element the circulations, resultants, shear-deformation
// integrals and the torque of the cell torsion flow.

struct DwqbLine;
struct DwqbResultNode;
struct DwqbStageContext;

// Integrand values at xi for the integration rule; mode 1..11 fills out[0]
// .. out[mode - 1]: q_y L/t, q_z L/t, L/t, dy q_y, dy q_z, dz q_y, dz q_z,
// (y dz - z dy) q_t, q_y^2 L/t, q_z^2 L/t, q_y q_z L/t.
inline constexpr int DWQB_INTEGRAND_COUNT = 11;
void Dwqb_Shear_Integrand(const DwqbLine* line, int mode, double xi, double out[DWQB_INTEGRAND_COUNT]);

// The part-end step; returns 1.
int Dwqb_Unit_Shear_Part_End(DwqbResultNode* part, DwqbStageContext* context);
// Its walk wrapper (1 for a null part or context).
int Dwqb_Unit_Shear_Part_End_Step(DwqbResultNode* part, void* context);
