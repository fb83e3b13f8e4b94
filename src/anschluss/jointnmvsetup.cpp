// The M-N-V interaction of one end-plate side.

#include "anschluss/jointnmvsetup.h"

#include <algorithm>
#include <cmath>

#include "anschluss/jointNMV.h"
#include "anschluss/jointresist.h"
#include "joint/jointgeo.h"

namespace {

constexpr double kNone = 1e10;
constexpr double kTooLarge = 1e9;

bool Has(const SideResults& s, int n) { return (s.components_mask & (1 << (n - 1))) != 0; }

// The smaller of F and v when v counts (above 0.001).
double Min_Given(double F, double v) { return v > 0.001 ? std::min(F, v) : F; }
double Finite(double F) { return F > kTooLarge ? 0.0 : F; }

// The groups of rows the programme gets: the column's and the end plate's.
int Group_Count(const ConnectionModel& m, const SideResults& s) {
  const ComponentResults& C = s.components;
  const int combined = std::min(s.combined_rows, RESULT_ROWS);
  const int evaluation = m.group_consideration;
  if ((m.auto_bolt_groups && evaluation == 1) || combined < 2) return 0;
  int g = 0;
  if (Has(s, 3) || Has(s, 4)) {
    if (evaluation == 2) {
      for (int k = 0; k < combined && k < RESULT_GROUPS; ++k)
        if (C.F_t_fc_Rd_group[k] > 0.001) ++g;
    } else {
      bool flagged = false;
      for (int i = 0; i < combined; ++i)
        if (C.fc_group_flags[i]) flagged = true;
      if (flagged && C.F_t_fc_Rd > 0.001) ++g;
    }
  }
  if (Has(s, 5) || Has(s, 8)) {
    if (evaluation == 2) {
      for (int k = 0; k < RESULT_GROUPS; ++k)
        if (C.F_t_ep_Rd_group[k] > 0.001) ++g;
    } else {
      bool flagged = false;
      for (int i = 0; i < RESULT_ROWS; ++i)
        if (C.ep_group_flags[i]) flagged = true;
      if (flagged && C.F_t_ep_Rd > 0.001) ++g;
    }
  }
  return g;
}

// First and last flagged row; false when none is.
bool Flagged_Rows(const int* flags, int n, int* first, int* last) {
  *first = -1;
  *last = -1;
  for (int i = 0; i < n; ++i)
    if (flags[i]) {
      if (*first < 0) *first = i;
      *last = i;
    }
  return *first >= 0;
}

void Fill_Groups(const ConnectionModel& m, const SideResults& s, NmvProblem* p) {
  const ComponentResults& C = s.components;
  const int combined = std::min(s.combined_rows, RESULT_ROWS);
  int slot = 0;
  auto put = [&](double F, int first, int last) {
    if (slot >= p->nTG) return;
    NmvGroup& g = p->tension_groups[slot++];
    g.F_R = Finite(F);
    g.first = first;
    g.last = last;
    g.flags = 0;
  };
  if (m.group_consideration == 2) {
    if (Has(s, 3) || Has(s, 4))
      for (int k = 0; k < combined && k < RESULT_GROUPS; ++k)
        if (C.F_t_fc_Rd_group[k] > 0.001)
          put(Min_Given(C.F_t_fc_Rd_group[k], C.F_t_wc_Rd_group[k]), C.fc_group_first[k], C.fc_group_last[k]);
    if (Has(s, 5) || Has(s, 8))
      for (int k = 0; k < RESULT_GROUPS; ++k)
        if (C.F_t_ep_Rd_group[k] > 0.001)
          put(Min_Given(C.F_t_ep_Rd_group[k], C.F_t_wb_Rd_group[k]), C.ep_group_first[k], C.ep_group_last[k]);
    return;
  }
  int first, last;
  if ((Has(s, 3) || Has(s, 4)) && C.F_t_fc_Rd > 0.001 && Flagged_Rows(C.fc_group_flags, combined, &first, &last))
    put(Min_Given(Min_Given(kNone, C.F_t_wc_Rd), C.F_t_fc_Rd), first, last);
  if ((Has(s, 5) || Has(s, 8)) && C.F_t_ep_Rd > 0.001 && Flagged_Rows(C.ep_group_flags, RESULT_ROWS, &first, &last))
    put(Min_Given(Min_Given(kNone, C.F_t_ep_Rd), C.F_t_wb_Rd), first, last);
}

// The compression resistance at a flange.
double Compression_Point(const SideResults& s, bool lower) {
  const ComponentResults& C = s.components;
  double F = kNone;
  if (Has(s, 1) && C.beta > 0.001) {
    const double q = C.V_wp_Rd / C.beta;
    if (q > 0.001 && q < kNone) F = q;
  }
  if (Has(s, 2)) F = Min_Given(F, lower ? C.F_c_wc_Rd_lower : C.F_c_wc_Rd_upper);
  if (Has(s, 7)) F = Min_Given(F, lower ? C.F_c_fb_Rd_lower : C.F_c_fb_Rd_upper);
  if (Has(s, 20)) F = Min_Given(F, lower ? C.F_c_v_Rd_lower : C.F_c_v_Rd_upper);
  if (Has(s, 15)) F = Min_Given(F, C.F_c_e_Rd);
  return Finite(F);
}

// Step 9: the solution into the side's results (N, mm).
void Store(SideResults& s, const NmvResult& r, double z_ref, bool rows_star) {
  s.F_c_Rd_lower = 1000.0 * r.F_c[1];
  s.F_c_Rd_upper = 1000.0 * r.F_c[0];
  for (int i = 0; i < r.nT && i < RESULT_ROWS; ++i) {
    s.F_tr_Rd[i] = 1000.0 * r.F_t[i];
    if (rows_star) s.F_tr_Rd_star[i] = s.F_tr_Rd[i];
    s.F_vr_Rd[i] = 1000.0 * r.F_v[i];
  }
  s.V_j_Rd = 1000.0 * r.V;
  s.U_m = r.U;
  s.h_c = 1000.0 * r.z_c - z_ref;
  s.h_t = 1000.0 * r.z_t - z_ref;
  s.F_c = 1000.0 * r.sum_F_c;
  s.F_t = 1000.0 * r.sum_F_t;
}

}  // namespace

int Joint_Nmv_Interaction(const ConnectionModel* model, int side, SideResults* results) {
  if (!model || !results || side < 0 || side > 1) return 0;
  const ConnectionSide& cs = model->side[side];
  SideResults& s = *results;
  const ComponentResults& C = s.components;
  if (cs.side_kind != SIDE_END_PLATE) return 0;
  if (s.flange_force_case == 1 && !g_component_tension_flag) return 0;
  if (std::fabs(s.N_d) < 0.01 && std::fabs(s.M_d) < 0.01 && std::fabs(s.V_d) < 0.01) return 0;

  const bool high_strength = Joint_Side_Has_High_Strength_Steel(model, side) != 0;
  const bool linear_check = high_strength || !model->limit_bolt_resistance;
  const int nT = std::clamp(cs.bolt_rows, 0, RESULT_ROWS);
  const int individual = std::clamp(s.individual_rows, 0, nT);
  const int nTG = Group_Count(*model, s);
  const bool has_10 = Has(s, 10);

  NmvProblem* p = jointNMV_Create_Problem(nT, 2, nTG, 0);
  NmvResult* r = jointNMV_Create_Result(nT, 2, nTG, 0);
  bool failed = false;
  if (!p || !r) {
    failed = true;
  } else {
    jointNMV_Reset_Problem(p);
    const ProfileRecord& b = s.member.connection_section;
    const double z_ref = 0.5 * b.t_fu - b.h + b.z_s;
    const double z_upper = z_ref - 0.5 * (b.t_fo + b.t_fu) + b.h;
    double lim[RESULT_ROWS] = {};
    for (int i = 0; i < individual; ++i)
      if (has_10 && cs.bolts_per_row > 0)
        lim[i] = 0.95 * s.tension_bolts_row[i] / cs.bolts_per_row * C.F_t_bolts_Rd;
    const int first_shear = nT - std::clamp(s.n_b, 0, nT);
    for (int i = 0; i < nT; ++i) {
      NmvRow& row = p->tension_rows[i];
      row.flags = 0;
      row.K = 0.0;
      row.F_R = 0.0;
      row.z = 0.0;
      if (i < individual) {
        double F = kNone;
        if (Has(s, 3) && C.F_t_wc_Rd_row[i] > 0.001 && C.F_t_wc_Rd_row[i] < kNone) F = C.F_t_wc_Rd_row[i];
        if (Has(s, 4)) F = Min_Given(F, C.F_t_fc_Rd_row[i]);
        if (Has(s, 5)) F = Min_Given(F, C.F_t_ep_Rd_row[i]);
        if (Has(s, 8)) F = Min_Given(F, C.F_t_wb_Rd_row[i]);
        F = Finite(F);
        if (!linear_check && has_10) F = std::min(F, lim[i]);
        row.F_R = F;
        row.z = z_ref + s.h_r[i];
      }
      double V = 0.0;
      if (i >= first_shear) {
        if (Has(s, 11) && cs.bolts_per_row > 0) {
          const int n = model->simplified_shear_resistance ? cs.bolts_per_row : s.shear_bolts_row[i];
          V = static_cast<double>(n) / cs.bolts_per_row * C.F_v_bolts_Rd;
          if (Has(s, 12)) V = std::min(V, C.F_b_Rd_row[i]);
        } else if (Has(s, 12) && C.F_b_Rd_row[i] < kNone) {
          V = C.F_b_Rd_row[i];
        }
      }
      row.F_v_R = Finite(V);
    }
    for (int k = 0; k < 2; ++k) {
      NmvRow& point = p->compression_rows[k];
      point.flags = 0;
      point.K = 0.0;
      point.F_v_R = 0.0;
      point.F_R = Compression_Point(s, k == 1);
      point.z = k == 1 ? z_ref : z_upper;
    }
    Fill_Groups(*model, s, p);
    // The programme works in kN and m.
    for (int i = 0; i < nT; ++i) {
      NmvRow& row = p->tension_rows[i];
      row.F_R *= 0.001;
      row.F_v_R *= 0.001;
      row.z *= 0.001;
    }
    for (int k = 0; k < 2; ++k) {
      p->compression_rows[k].F_R *= 0.001;
      p->compression_rows[k].z *= 0.001;
    }
    for (int k = 0; k < nTG; ++k) p->tension_groups[k].F_R *= 0.001;
    jointNMV_Clear_Forces(p);
    p->dN = -s.N_d / 1000.0;
    p->dM = s.M_d * 1e-6;
    p->dV = std::fabs(s.V_d) / 1000.0;
    const bool loaded_nm = std::fabs(p->dN) > p->tolerance || std::fabs(p->dM) > p->tolerance;
    if (!jointNMV_Solve(p, r)) {
      failed = true;
    } else if (loaded_nm && r->active_tension_rows == 0 && r->active_compression_points == 0) {
      // Normal force or moment with nothing to carry them: the programme has
      // no N/M part and would leave U at 0, as if the side were unloaded.
      Store(s, *r, z_ref, true);
      s.U_m = 2.0 * kTooLarge;
    } else {
      Store(s, *r, z_ref, true);
      if (nT > 1 && linear_check && has_10) {
        double latest[RESULT_ROWS];
        for (int i = 0; i < nT; ++i) latest[i] = s.F_tr_Rd[i];
        p->options |= NMV_LINEAR_LIMITATION;
        bool solved_again = false;
        auto pivot = [&](int x, double z0) {
          p->pivot_row = x;
          p->pivot_z0 = z0;
          if (!jointNMV_Solve(p, r)) return false;
          for (int i = 0; i < nT; ++i) latest[i] = 1000.0 * r->F_t[i];
          solved_again = true;
          return true;
        };
        auto is_pivot = [&](int x, bool end_row) {
          if (end_row) return high_strength ? lim[x] > 0.001 : latest[x] > lim[x] + 0.001;
          return latest[x] > (high_strength ? 0.0 : lim[x]) + 0.001;
        };
        if (s.F_c_Rd_lower > s.F_c_Rd_upper + 0.001) {
          const double z0 = p->compression_rows[1].z;
          for (int x = 0; x <= individual - 2 && !failed; ++x)
            if (is_pivot(x, x == 0) && !pivot(x, z0)) failed = true;
        } else if (s.F_c_Rd_upper > s.F_c_Rd_lower + 0.001) {
          const double z0 = p->compression_rows[0].z;
          for (int x = individual - 1; x >= 0 && !failed; --x)
            if (is_pivot(x, x == individual - 1) && !pivot(x, z0)) failed = true;
        }
        if (!failed && solved_again && r->F_c[1] > 0.0001 && s.F_c_Rd_lower > 0.1) Store(s, *r, z_ref, false);
      }
    }
  }
  jointNMV_Free_Problem(p);
  jointNMV_Free_Result(r);
  if (s.U_m > kTooLarge) {
    s.U_m = 0.0;
    return 1;
  }
  return failed ? 1 : 0;
}
