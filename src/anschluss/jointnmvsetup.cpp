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

bool Has(const SideResults& s, const GkComponent& row) { return (s.components_mask & Gk_Bit(row.n)) != 0; }

// The side's computed components that give the programme something.
template <class Visit>
void For_Nmv_Components(const SideResults& s, Visit&& visit) {
  size_t count = 0;
  const GkComponent* rows = Gk_Components(&count);
  for (size_t k = 0; k < count; ++k)
    if (rows[k].nmv && Has(s, rows[k])) visit(rows[k]);
}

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

// Whether a component of the zone (GK_NMV_GROUPS_*) was computed.
bool Zone_Computed(const SideResults& s, unsigned zone) {
  bool any = false;
  For_Nmv_Components(s, [&](const GkComponent& row) { any = any || (row.nmv->groups & zone); });
  return any;
}

// The zones in the order their groups enter the programme.
constexpr unsigned kZones[2] = {GK_NMV_GROUPS_COLUMN, GK_NMV_GROUPS_END_PLATE};

// Every group of rows of the side's table (EN 1993-1-8 6.2.7.2(8)): the
// plate in bending limited by the web in tension, for the column and the
// end plate, each by the layers of its computed components.
void Table_Groups(const RowGroupTable& T, const SideResults& s, int combined, Groups* g) {
  for (unsigned zone : kZones) {
    int layers[ROW_GROUP_LAYERS], n = 0;
    For_Nmv_Components(s, [&](const GkComponent& row) {
      const int layer = Row_Group_Layer(row.n);
      if ((row.nmv->groups & zone) && layer >= 0 && n < ROW_GROUP_LAYERS) layers[n++] = layer;
    });
    if (n == 0) continue;
    for (int a = 0; a < combined; ++a)
      for (int b = a + 1; b < combined; ++b) {
        double F = kNone;
        bool counts = false;
        for (int k = 0; k < n; ++k) {
          const double v = T.F[layers[k]][a][b];
          counts = counts || v > 0.001;
          F = Min_Given(F, v);
        }
        if (counts) g->Put(F, a, b);
      }
  }
}

// Results filled without a table: the groups the block lists, or its
// governing groups by their flags.
void Listed_Groups(const ConnectionModel& m, const SideResults& s, int combined, Groups* g) {
  const ComponentResults& C = s.components;
  const bool column = Zone_Computed(s, GK_NMV_GROUPS_COLUMN), end_plate = Zone_Computed(s, GK_NMV_GROUPS_END_PLATE);
  if (m.group_consideration == 2) {
    if (column)
      for (int k = 0; k < combined && k < RESULT_GROUPS; ++k)
        if (C.F_t_fc_Rd_group[k] > 0.001)
          g->Put(Min_Given(C.F_t_fc_Rd_group[k], C.F_t_wc_Rd_group[k]), C.fc_group_first[k], C.fc_group_last[k]);
    if (end_plate)
      for (int k = 0; k < RESULT_GROUPS; ++k)
        if (C.F_t_ep_Rd_group[k] > 0.001)
          g->Put(Min_Given(C.F_t_ep_Rd_group[k], C.F_t_wb_Rd_group[k]), C.ep_group_first[k], C.ep_group_last[k]);
    return;
  }
  int first, last;
  if (column && C.F_t_fc_Rd > 0.001 && Flagged_Rows(C.fc_group_flags, combined, &first, &last))
    g->Put(Min_Given(Min_Given(kNone, C.F_t_wc_Rd), C.F_t_fc_Rd), first, last);
  if (end_plate && C.F_t_ep_Rd > 0.001 && Flagged_Rows(C.ep_group_flags, RESULT_ROWS, &first, &last))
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

// EN 1993-1-8 6.2.7.2(7): the compression resistance at a flange, the
// least of its computed components'.
double Compression_Point(const SideResults& s, bool lower) {
  double F = kNone;
  For_Nmv_Components(s, [&](const GkComponent& row) {
    if (row.nmv->compression) F = Min_Given(F, row.nmv->compression(s, lower));
  });
  return Finite(F);
}

// EN 1993-1-8 6.2.7.2(6): the tension resistance of row i, the least of its
// computed components'.
double Row_Tension(const SideResults& s, int i) {
  double F = kNone;
  For_Nmv_Components(s, [&](const GkComponent& row) {
    if (row.nmv->row_tension) F = Min_Given(F, row.nmv->row_tension(s, i));
  });
  return Finite(F);
}

// EN 1993-1-8 Table 3.4: the shear resistance of row i, the least of the
// bolts in shear and in bearing; 0 without either.
double Row_Shear(const ConnectionModel& m, int side, const SideResults& s, int i) {
  double V = 0.0;
  bool given = false;
  For_Nmv_Components(s, [&](const GkComponent& row) {
    double F = 0.0;
    if (!row.nmv->row_shear || !row.nmv->row_shear(m, side, s, i, &F)) return;
    V = given ? std::min(V, F) : F;
    given = true;
  });
  return Finite(V);
}

// The solution into the side's results (N, mm).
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

// The programme of one side as the steps build and solve it (N and mm until
// it is handed to the programme in kN and m).
struct NmvSteps {
  bool high_strength = false;
  bool linear_check = false;  // the rows below a strong row limited by solving again
  bool bolt_limit = false;    // the bolts in tension were computed
  int nT = 0, individual = 0;
  double z_ref = 0.0, z_upper = 0.0;  // the lower and the upper compression point
  double lim[RESULT_ROWS] = {};       // 1.9·F_t,Rd of the row's bolts
  double row_F[RESULT_ROWS] = {}, point_F[2] = {};  // the resistances handed over (kN)
  int best = -1;                      // the distribution that carries most, -1 none
  bool solved = false;                // one distribution was solved
  bool failed = false;
};

// EN 1993-1-8 6.2.7.2(9): a row is strong above 1.9·F_t,Rd of two bolts,
// 0.95 of its bolts' resistance.
void Compute_Side(const ConnectionModel& m, int side, const SideResults& s, NmvSteps* st) {
  const ConnectionSide& cs = m.side[side];
  st->high_strength = Joint_Side_Has_High_Strength_Steel(&m, side) != 0;
  st->linear_check = st->high_strength || !m.limit_bolt_resistance;
  st->nT = std::clamp(cs.bolt_rows, 0, RESULT_ROWS);
  st->individual = std::clamp(s.individual_rows, 0, st->nT);
  const GkComponent* bolts = Gk_Component_With_Role(GK_ROLE_BOLTS_IN_TENSION);
  st->bolt_limit = bolts && Has(s, *bolts);
  const ProfileRecord& b = s.member.connection_section;
  st->z_ref = 0.5 * b.t_fu - b.h + b.z_s;
  st->z_upper = st->z_ref - 0.5 * (b.t_fo + b.t_fu) + b.h;
  for (int i = 0; i < st->individual; ++i)
    if (st->bolt_limit && cs.bolts_per_row > 0)
      st->lim[i] = 0.95 * s.tension_bolts_row[i] / cs.bolts_per_row * s.components.F_t_bolts_Rd;
}

// EN 1993-1-8 6.2.7.2(6), (7): the rows and the compression points with
// their resistances (N, mm).
void Compute_Rows(const ConnectionModel& m, int side, const SideResults& s, const NmvSteps& st, NmvProblem* p) {
  const int first_shear = st.nT - std::clamp(s.n_b, 0, st.nT);
  for (int i = 0; i < st.nT; ++i) {
    NmvRow& row = p->tension_rows[i];
    row.flags = 0;
    row.K = 0.0;
    row.F_R = 0.0;
    row.z = 0.0;
    if (i < st.individual) {
      double F = Row_Tension(s, i);
      if (!st.linear_check && st.bolt_limit) F = std::min(F, st.lim[i]);
      row.F_R = F;
      row.z = st.z_ref + s.h_r[i];
    }
    row.F_v_R = i >= first_shear ? Row_Shear(m, side, s, i) : 0.0;
  }
  for (int k = 0; k < 2; ++k) {
    NmvRow& point = p->compression_rows[k];
    point.flags = 0;
    point.K = 0.0;
    point.F_v_R = 0.0;
    point.F_R = Compression_Point(s, k == 1);
    point.z = k == 1 ? st.z_ref : st.z_upper;
  }
}

// The groups, the units of the programme (kN and m) and the side's forces.
void Hand_Over(const Groups& groups, const SideResults& s, NmvSteps* st, NmvProblem* p) {
  for (int k = 0; k < groups.n; ++k) {
    NmvGroup& g = p->tension_groups[k];
    g.F_R = groups.F[k];
    g.first = groups.first[k];
    g.last = groups.last[k];
    g.flags = 0;
  }
  for (int i = 0; i < st->nT; ++i) {
    NmvRow& row = p->tension_rows[i];
    row.F_R *= 0.001;
    row.F_v_R *= 0.001;
    row.z *= 0.001;
  }
  for (int k = 0; k < 2; ++k) {
    p->compression_rows[k].F_R *= 0.001;
    p->compression_rows[k].z *= 0.001;
  }
  for (int k = 0; k < groups.n; ++k) p->tension_groups[k].F_R *= 0.001;
  jointNMV_Clear_Forces(p);
  p->dN = -s.N_d / 1000.0;
  p->dM = s.M_d * 1e-6;
  p->dV = std::fabs(s.V_d) / 1000.0;
  for (int i = 0; i < st->nT; ++i) st->row_F[i] = p->tension_rows[i].F_R;
  for (int k = 0; k < 2; ++k) st->point_F[k] = p->compression_rows[k].F_R;
}

// EN 1993-1-8 6.2.7.2(2), (6.25): the largest load factor of the plastic
// distributions, the first one of equal ones, into r. They are solved in the order of what their
// resistances alone could carry: once that lies below the best load factor
// found, no distribution left can reach it.
void Solve_Plastic(NmvProblem* p, NmvResult*& r, NmvResult*& trial, NmvSteps* st) {
  const bool loaded_nm = std::fabs(p->dN) > p->tolerance || std::fabs(p->dM) > p->tolerance;
  double bound[kDistributions];
  int order[kDistributions];
  for (int d = 0; d < kDistributions; ++d) {
    Apply_Distribution(p, d, st->row_F, st->point_F);
    bound[d] = jointNMV_Load_Factor_Bound(p);
    order[d] = d;
  }
  std::stable_sort(order, order + kDistributions, [&](int x, int y) { return bound[x] > bound[y]; });
  double best_lambda = 0.0;
  for (int d : order) {
    if (st->best >= 0 && best_lambda > 0.0 && bound[d] < best_lambda * (1.0 - kUnreachable)) break;
    Apply_Distribution(p, d, st->row_F, st->point_F);
    if (!jointNMV_Solve(p, trial)) continue;
    st->solved = true;
    if (loaded_nm && trial->active_tension_rows == 0 && trial->active_compression_points == 0) continue;
    if (st->best < 0 || trial->lambda > best_lambda || (trial->lambda == best_lambda && d < st->best)) {
      st->best = d;
      best_lambda = trial->lambda;
      std::swap(r, trial);
    }
  }
  if (st->best >= 0) {
    Apply_Distribution(p, st->best, st->row_F, st->point_F);
  } else {
    // None carries the forces: the result is the last distribution's.
    Apply_Distribution(p, kDistributions - 1, st->row_F, st->point_F);
    jointNMV_Solve(p, r);
  }
}

// EN 1993-1-8 6.2.7.2(9): below (or above) a strong row the rows are
// limited to a linear distribution about the compression centre, solved
// again about each pivot row; the last solution into the side's results.
void Solve_Linear_Limitation(NmvProblem* p, NmvResult* r, NmvSteps* st, SideResults& s) {
  const int nT = st->nT, individual = st->individual;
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
  const double* lim = st->lim;
  auto is_pivot = [&](int x, bool end_row) {
    if (end_row) return st->high_strength ? lim[x] > 0.001 : latest[x] > lim[x] + 0.001;
    return latest[x] > (st->high_strength ? 0.0 : lim[x]) + 0.001;
  };
  if (s.F_c_Rd_lower > s.F_c_Rd_upper + 0.001) {
    const double z0 = p->compression_rows[1].z;
    for (int x = 0; x <= individual - 2 && !st->failed; ++x)
      if (is_pivot(x, x == 0) && !pivot(x, z0)) st->failed = true;
  } else if (s.F_c_Rd_upper > s.F_c_Rd_lower + 0.001) {
    const double z0 = p->compression_rows[0].z;
    for (int x = individual - 1; x >= 0 && !st->failed; --x)
      if (is_pivot(x, x == individual - 1) && !pivot(x, z0)) st->failed = true;
  }
  if (!st->failed && solved_again && r->F_c[1] > 0.0001 && s.F_c_Rd_lower > 0.1) Store(s, *r, st->z_ref, false);
}

}  // namespace

int Joint_Nmv_Interaction(const ConnectionModel* model, int side, SideResults* results) {
  if (!model || !results || side < 0 || side > 1) return 0;
  SideResults& s = *results;
  if (model->side[side].side_kind != SIDE_END_PLATE) return 0;
  if (s.flange_force_case == 1 && !g_component_tension_flag) return 0;
  if (std::fabs(s.N_d) < 0.01 && std::fabs(s.M_d) < 0.01 && std::fabs(s.V_d) < 0.01) return 0;

  NmvSteps st;
  Compute_Side(*model, side, s, &st);
  static Groups groups;
  groups.n = 0;
  Side_Groups(*model, side, s, &groups);
  const int nT = st.nT, nTG = groups.n;
  NmvProblem* p = jointNMV_Create_Problem(nT, 2, nTG, 0);
  NmvResult* r = jointNMV_Create_Result(nT, 2, nTG, 0);
  NmvResult* trial = jointNMV_Create_Result(nT, 2, nTG, 0);
  if (!p || !r || !trial) {
    st.failed = true;
  } else {
    jointNMV_Reset_Problem(p);
    Compute_Rows(*model, side, s, st, p);
    Hand_Over(groups, s, &st, p);
    Solve_Plastic(p, r, trial, &st);
    if (!st.solved) {
      st.failed = true;
    } else if (st.best < 0) {
      // Normal force or moment with nothing to carry them: the programme has
      // no N/M part and would leave U at 0, as if the side were unloaded.
      Store(s, *r, st.z_ref, true);
      s.U_m = 2.0 * kTooLarge;
    } else {
      Store(s, *r, st.z_ref, true);
      if (nT > 1 && st.linear_check && st.bolt_limit) Solve_Linear_Limitation(p, r, &st, s);
    }
  }
  jointNMV_Free_Problem(p);
  jointNMV_Free_Result(r);
  jointNMV_Free_Result(trial);
  if (s.U_m > kTooLarge) {
    s.U_m = 0.0;
    return 1;
  }
  return st.failed ? 1 : 0;
}
