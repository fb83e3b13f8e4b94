#pragma once
// Section values of the thin-walled model: the line-model stage (second
// moments, principal axes, moduli, Wagner terms), the plastic axes and moduli
// of the line model, the regularised second-moment tensor, and the fuller
// record of the last calculation.

struct DwqbResultNode;
struct DwqbOutlineValues;
struct DwqbTorsionRecord;

// The fuller section-values record; two ints, then 85 doubles.
struct DwqbSectionValues {
  int part_count;
  int cell_count;
  double y_min, y_max, z_min, z_max;
  double e_y_min, e_y_max, e_z_min, e_z_max;  // box relative to the centroid
  double eta_min, eta_max, zeta_min, zeta_max;
  double width, height;
  double eta_extent, zeta_extent;
  double t_min, t_max;
  double outline_outer, outline_inner, outline_length;
  double A, y_s, z_s, alpha;
  double S_zz0, S_yy0, S_yz0;  // int z^2, int y^2, int yz dA about the origin
  double I_y, I_z, I_yz;
  double i_y, i_z, i_yz;
  double W_y_top, W_y_bottom, W_z_right, W_z_left, W_y_min, W_z_min;
  double I_eta, I_zeta, I_p;
  double I_pM;
  double i_eta, i_zeta, i_p;
  double W_eta_1, W_eta_2, W_zeta_1, W_zeta_2, W_eta_min, W_zeta_min;
  double y_M, z_M;
  double y_M_s, z_M_s;  // shear centre relative to the centroid
  double eta_M, zeta_M;
  double I_omega_c, I_omega;
  double c_omega;
  double I_omega_z, I_omega_y;
  double omega_1, omega_2;
  double W_omega_1, W_omega_2, W_omega_min;
  double I_T, I_T_open, I_T_cells;
  double shear_X, shear_Y, shear_Z;
  double A_v_y, A_v_z;
  double shear_eta, shear_zeta;
  double A_v_eta, A_v_zeta;
  double i_M;
  double wagner_eta, wagner_zeta;
  double beta_omega;
};

// The section-values stage of the line model.
void Dwqb_Line_Model_Values(void);
// Plastic values 30, 31, 34, 35 of the current lines.
void Dwqb_Plastic_Axes(double A, double y_s, double z_s);
// 1 when both principal values are regular; otherwise replaces the degenerate
// one, rewrites the tensor and returns 0. `inverse` gets 1/(I_1 I_2), or the
// product itself when it is not positive.
int Dwqb_Regularise_Inertia(double* I_yy, double* I_zz, double* I_yz, double* inverse);
int Dwqb_Section_Values_Record(DwqbSectionValues* out, const DwqbResultNode* root,
                               const DwqbOutlineValues* outline_values, const DwqbTorsionRecord* torsion);

// The outline section record of the last run with the presets of option bit 1
// in place of its area, centroid and principal values.
void Dwqb_Outline_Values_With_Presets(DwqbOutlineValues* out);
// The last stage of an outline-model run: g_dwqb_values from the result tree,
// the outline section record, the torsion record and the presets. 0 when no
// result root exists (nothing is written), else 1.
int Dwqb_Update_Section_Values(void);
