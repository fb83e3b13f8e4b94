// The M-N-V interaction of one end-plate side.

#include "anschluss/jointnmvsetup.h"

#include <algorithm>
#include <cmath>

#include "anschluss/gktable.h"
#include "anschluss/jointNMV.h"
#include "anschluss/jointgroups.h"
#include "anschluss/jointresist.h"
#include "joint/jointgeo.h"

namespace {

constexpr double kNone = 1e10;
constexpr double kTooLarge = 1e9;
// A distribution whose bound lies this share below the best load factor
// cannot reach it, whatever the programme's rounding.
constexpr double kUnreachable = 1e-6;

bool Has(const SideResults& s, int n) { return (s.components_mask & Gk_Bit(n)) != 0; }

// The smaller of F and v when v counts (above 0.001).
double Min_Given(double F, double v) { return v > 0.001 ? std::min(F, v) : F; }
double Finite(double F) { return F > kTooLarge ? 0.0 : F; }

// The groups of rows the programme gets: the column's and the end plate's.
constexpr int kMaxGroups = RESULT_ROWS * (RESULT_ROWS - 1);
struct Groups {
  int n = 0;
  double F[kMaxGroups];
  int first[kMaxGroups], last[kMaxGroups];
  void Put(double value, int a, int b) {
    if (n >= kMaxGroups) return;
    F[n] = Finite(value);
    first[n] = a;
    last[n] = b;
    ++n;
  }
};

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

// Every group of rows of the side's table (EN 1993-1-8 6.2.7.2(8)): the
// plate in bending limited by the web in tension, for the column (layers 1
// and 0) and the end plate (layers 2 and 3).
void Table_Groups(const RowGroupTable& T, const SideResults& s, int combined, Groups* g) {
  const int plates[2] = {1, 2}, webs[2] = {0, 3};
  const int plate_components[2] = {4, 5}, web_components[2] = {3, 8};
  for (int k = 0; k < 2; ++k) {
    const bool plate = Has(s, plate_components[k]), web = Has(s, web_components[k]);
    if (!plate && !web) continue;
    for (int a = 0; a < combined; ++a)
      for (int b = a + 1; b < combined; ++b) {
        const double P = plate ? T.F[plates[k]][a][b] : 0.0, W = web ? T.F[webs[k]][a][b] : 0.0;
        if (P <= 0.001 && W <= 0.001) continue;
        g->Put(Min_Given(Min_Given(kNone, P), W), a, b);
      }
  }
}

// Results filled without a table: the groups the block lists, or its
// governing groups by their flags.
void Listed_Groups(const ConnectionModel& m, const SideResults& s, int combined, Groups* g) {
  const ComponentResults& C = s.components;
  if (m.group_consideration == 2) {
    if (Has(s, 3) || Has(s, 4))
      for (int k = 0; k < combined && k < RESULT_GROUPS; ++k)
        if (C.F_t_fc_Rd_group[k] > 0.001)
          g->Put(Min_Given(C.F_t_fc_Rd_group[k], C.F_t_wc_Rd_group[k]), C.fc_group_first[k], C.fc_group_last[k]);
    if (Has(s, 5) || Has(s, 8))
      for (int k = 0; k < RESULT_GROUPS; ++k)
        if (C.F_t_ep_Rd_group[k] > 0.001)
          g->Put(Min_Given(C.F_t_ep_Rd_group[k], C.F_t_wb_Rd_group[k]), C.ep_group_first[k], C.ep_group_last[k]);
    return;
  }
  int first, last;
  if ((Has(s, 3) || Has(s, 4)) && C.F_t_fc_Rd > 0.001 && Flagged_Rows(C.fc_group_flags, combined, &first, &last))
    g->Put(Min_Given(Min_Given(kNone, C.F_t_wc_Rd), C.F_t_fc_Rd), first, last);
  if ((Has(s, 5) || Has(s, 8)) && C.F_t_ep_Rd > 0.001 && Flagged_Rows(C.ep_group_flags, RESULT_ROWS, &first, &last))
    g->Put(Min_Given(Min_Given(kNone, C.F_t_ep_Rd), C.F_t_wb_Rd), first, last);
}

void Side_Groups(const ConnectionModel& m, int side, const SideResults& s, Groups* g) {
  const int combined = std::min(s.combined_rows, RESULT_ROWS);
  if ((m.auto_bolt_groups && m.group_consideration == 1) || combined < 2) return;
  if (const RowGroupTable* T = Row_Groups_Of(side, &s.components))
    Table_Groups(*T, s, combined, g);
  else
    Listed_Groups(m, s, combined, g);
}

// The rows and flange points one plastic distribution lets act: the
// compression centre at one flange with the rows on the other side of it in
// tension, both flanges in compression without tension, or tension alone.
// A row beyond a flange in compression carries no tension: the free
// programme would press the top flange with the row above it in tension,
// which no rotation of the joint gives.
enum Distribution { kAboutLower, kAboutUpper, kCompressionOnly, kTensionOnly, kDistributions };

void Apply_Distribution(NmvProblem* p, int d, const double* row_F, const double* point_F) {
  const double z_lower = p->compression_rows[1].z, z_upper = p->compression_rows[0].z;
  for (int i = 0; i < p->nT; ++i) {
    const double z = p->tension_rows[i].z;
    bool acts = true;
    if (d == kAboutLower) acts = z > z_lower;
    if (d == kAboutUpper) acts = z < z_upper;
    if (d == kCompressionOnly) acts = false;
    p->tension_rows[i].F_R = acts ? row_F[i] : 0.0;
  }
  p->compression_rows[0].F_R = d == kAboutUpper || d == kCompressionOnly ? point_F[0] : 0.0;
  p->compression_rows[1].F_R = d == kAboutLower || d == kCompressionOnly ? point_F[1] : 0.0;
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
  static Groups groups;
  groups.n = 0;
  Side_Groups(*model, side, s, &groups);
  const int nTG = groups.n;
  const bool has_10 = Has(s, 10);

  NmvProblem* p = jointNMV_Create_Problem(nT, 2, nTG, 0);
  NmvResult* r = jointNMV_Create_Result(nT, 2, nTG, 0);
  NmvResult* trial = jointNMV_Create_Result(nT, 2, nTG, 0);
  bool failed = false;
  if (!p || !r || !trial) {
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
    for (int k = 0; k < nTG; ++k) {
      NmvGroup& g = p->tension_groups[k];
      g.F_R = groups.F[k];
      g.first = groups.first[k];
      g.last = groups.last[k];
      g.flags = 0;
    }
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
    // The largest load factor of the plastic distributions, the first one
    // of equal ones. They are solved in the order of what their
    // resistances alone could carry: once that lies below the best load
    // factor found, no distribution left can reach it.
    double row_F[RESULT_ROWS], point_F[2];
    for (int i = 0; i < nT; ++i) row_F[i] = p->tension_rows[i].F_R;
    for (int k = 0; k < 2; ++k) point_F[k] = p->compression_rows[k].F_R;
    double bound[kDistributions];
    int order[kDistributions];
    for (int d = 0; d < kDistributions; ++d) {
      Apply_Distribution(p, d, row_F, point_F);
      bound[d] = jointNMV_Load_Factor_Bound(p);
      order[d] = d;
    }
    std::stable_sort(order, order + kDistributions, [&](int x, int y) { return bound[x] > bound[y]; });
    int best = -1;
    double best_lambda = 0.0;
    bool solved = false;
    for (int d : order) {
      if (best >= 0 && best_lambda > 0.0 && bound[d] < best_lambda * (1.0 - kUnreachable)) break;
      Apply_Distribution(p, d, row_F, point_F);
      if (!jointNMV_Solve(p, trial)) continue;
      solved = true;
      if (loaded_nm && trial->active_tension_rows == 0 && trial->active_compression_points == 0) continue;
      if (best < 0 || trial->lambda > best_lambda || (trial->lambda == best_lambda && d < best)) {
        best = d;
        best_lambda = trial->lambda;
        std::swap(r, trial);
      }
    }
    if (best >= 0) {
      Apply_Distribution(p, best, row_F, point_F);
    } else {
      // None carries the forces: the result is the last distribution's.
      Apply_Distribution(p, kDistributions - 1, row_F, point_F);
      jointNMV_Solve(p, r);
    }
    if (!solved) {
      failed = true;
    } else if (best < 0) {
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
  jointNMV_Free_Result(trial);
  if (s.U_m > kTooLarge) {
    s.U_m = 0.0;
    return 1;
  }
  return failed ? 1 : 0;
}
