#include "anschluss/nchw_prepared.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "anschluss/gkkeep.h"
#include "anschluss/jointgroups.h"
#include "anschluss/jointprelim.h"
#include "anschluss/jointresist.h"
#include "anschluss/jointsum.h"

namespace {

constexpr int kComponents = 20;
// Outcomes kept per side: the orientations, loading cases and force
// values a run's combinations come in; the oldest makes room.
constexpr int kOutcomes = 8;

// The run-wide state the summary reads and changes.
struct SummaryState {
  GkKeepState kept;
  int listed;
  int tension;
  int component_mask;
};

SummaryState State_Of(const JointData& work) {
  SummaryState s;
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  s.kept = Gk_Keep_State();
  s.listed = g_components_listed;
  s.tension = g_component_tension_flag;
  s.component_mask = work.component_mask;
  return s;
}

void Put_State(const SummaryState& s, JointData& work) {
  Gk_Keep_Restore_Flags(s.kept);
  g_components_listed = s.listed;
  g_component_tension_flag = s.tension;
  work.component_mask = s.component_mask;
}

// Everything the summary takes from a combination. Cleared as a whole, so
// that equal keys are equal bytes.
struct StageKey {
  int turned[2];
  int flange_force_case, individual_rows, combined_rows, row_force_count, n_b, flags, tension_rows;
  double h_r[RESULT_ROWS], row_pitch[RESULT_ROWS], e_u;
  int tension_bolts_row[RESULT_ROWS], shear_bolts_row[RESULT_ROWS];
  int component_method, partial_forces, mnv, welds, stiffness, bolts_per_row;
  SummaryState before;
  int components[kComponents];
  int component_count;
  double forces[kComponents * JOINT_FORCE_INPUTS];
  int force_count;
  int mnv_live;  // the resistances take the forces: computed every time
};
static_assert(std::is_trivially_copyable_v<StageKey>);

StageKey Key_Of(const JointData& work, int side, const CombinationResults& block) {
  StageKey k;
  std::memset(static_cast<void*>(&k), 0, sizeof k);
  const SideResults& r = block.side[side];
  const ConnectionModel& m = work.model;
  for (int s = 0; s < 2; ++s) k.turned[s] = block.side[s].turned;
  k.flange_force_case = r.flange_force_case;
  k.individual_rows = r.individual_rows;
  k.combined_rows = r.combined_rows;
  k.row_force_count = r.row_force_count;
  k.n_b = r.n_b;
  k.flags = r.flags;
  k.tension_rows = r.tension_rows;
  std::copy(r.h_r, r.h_r + RESULT_ROWS, k.h_r);
  std::copy(r.row_pitch, r.row_pitch + RESULT_ROWS, k.row_pitch);
  k.e_u = r.e_u;
  std::copy(r.tension_bolts_row, r.tension_bolts_row + RESULT_ROWS, k.tension_bolts_row);
  std::copy(r.shear_bolts_row, r.shear_bolts_row + RESULT_ROWS, k.shear_bolts_row);
  k.component_method = work.check_component_method;
  k.partial_forces = work.partial_forces_method;
  k.mnv = m.mnv_interaction;
  k.welds = work.check_welds;
  k.stiffness = work.check_rotational_stiffness;
  k.bolts_per_row = m.side[side].bolts_per_row;
  k.before = State_Of(work);
  k.component_count = Joint_Summary_Components(&work, side, &r, k.components, kComponents);
  for (int i = 0; i < k.component_count; ++i)
    k.force_count += Joint_Component_Force_Inputs(&m, side, k.components[i], &r, work.partial_factors.gamma_M0,
                                                  k.forces + k.force_count);
  k.mnv_live = m.side[side].side_kind == SIDE_END_PLATE && m.mnv_interaction;
  return k;
}

// What the joint resistances write into a side's block.
void Copy_Resistances(const SideResults& from, SideResults& to) {
  to.F_t_Rd = from.F_t_Rd;
  to.F_Rd = from.F_Rd;
  to.F_c_Rd_lower = from.F_c_Rd_lower;
  to.F_c_Rd_upper = from.F_c_Rd_upper;
  std::copy(from.F_tr_Rd, from.F_tr_Rd + RESULT_ROWS, to.F_tr_Rd);
  to.M_j_Rd = from.M_j_Rd;
  to.N_j_t_Rd = from.N_j_t_Rd;
  to.U_m = from.U_m;
  std::copy(from.F_tr_Rd_star, from.F_tr_Rd_star + RESULT_ROWS, to.F_tr_Rd_star);
  std::copy(from.F_vr_Rd, from.F_vr_Rd + RESULT_ROWS, to.F_vr_Rd);
  to.V_j_Rd = from.V_j_Rd;
  to.V_j_b_Rd = from.V_j_b_Rd;
  to.N_j_c_Rd = from.N_j_c_Rd;
  to.V_wp_Rd = from.V_wp_Rd;
  to.V_pl_Rd = from.V_pl_Rd;
  to.V_ep_Rd = from.V_ep_Rd;
  to.V_cf_Rd = from.V_cf_Rd;
  to.V_bw_Rd = from.V_bw_Rd;
  to.h_c = from.h_c;
  to.h_t = from.h_t;
  to.F_c = from.F_c;
  to.F_t = from.F_t;
  std::copy(from.F_vr_Rd_unreduced, from.F_vr_Rd_unreduced + RESULT_ROWS, to.F_vr_Rd_unreduced);
}

// The summary's outcome for one key: after the basic components, and after
// the resistances where they followed.
struct Part {
  ComponentResults components;
  int components_mask;
  SummaryState state;
  int status;
};
struct Outcome {
  bool valid;
  StageKey key;
  Part basic;
  bool has_table;
  RowGroupTable table;
  bool resisted;
  Part full;
  SideResults resisted_side;  // its resistances
  double bolt_row_limit[RESULT_ROWS];
};

struct PreparedSide {
  Outcome outcomes[kOutcomes];
  int next;
  // The outcome whose table the side's table is, while it has not changed.
  const Outcome* table_of;
  unsigned table_changes;
};

PreparedSide s_sides[2];
int s_runs_open = 0;
bool s_on = true;

void Forget() {
  for (PreparedSide& p : s_sides) {
    for (Outcome& o : p.outcomes) o.valid = false;
    p.next = 0;
    p.table_of = nullptr;
  }
}

Part Part_Of(const JointData& work, const SideResults& r, int status) {
  Part p;
  std::memcpy(static_cast<void*>(&p.components), &r.components, sizeof p.components);
  p.components_mask = r.components_mask;
  p.state = State_Of(work);
  p.status = status;
  return p;
}

void Put_Part(const Part& p, JointData& work, SideResults& r) {
  std::memcpy(static_cast<void*>(&r.components), &p.components, sizeof r.components);
  r.components_mask = p.components_mask;
  Put_State(p.state, work);
}

void Put_Table(PreparedSide& p, int side, const Outcome& o) {
  if (!o.has_table) return;
  if (p.table_of == &o && p.table_changes == Row_Groups_Changes(side)) return;
  Row_Groups_Put(side, &o.table);
  p.table_of = &o;
  p.table_changes = Row_Groups_Changes(side);
}

const Outcome* Find(const PreparedSide& p, const StageKey& key) {
  for (const Outcome& o : p.outcomes)
    if (o.valid && std::memcmp(&o.key, &key, sizeof key) == 0) return &o;
  return nullptr;
}

int Take(PreparedSide& p, const Outcome& o, JointData* work, int side, CombinationResults* block, OliDoc* doc,
         int detail) {
  SideResults& r = block->side[side];
  Put_Table(p, side, o);
  if (o.resisted && !o.key.mnv_live) {
    Put_Part(o.full, *work, r);
    Copy_Resistances(o.resisted_side, r);
    std::copy(o.bolt_row_limit, o.bolt_row_limit + RESULT_ROWS, g_bolt_row_limit);
    return o.full.status;
  }
  Put_Part(o.basic, *work, r);
  if (o.basic.status != SUMMARY_RESISTANCES) return o.basic.status;
  return Joint_Summarise_Resistances(work, side, block, doc, detail);
}

int Make(PreparedSide& p, const StageKey& key, JointData* work, int side, CombinationResults* block, OliDoc* doc,
         int detail, int sketches, int intermediate, int message_box) {
  Outcome& o = p.outcomes[p.next];
  p.next = (p.next + 1) % kOutcomes;
  if (p.table_of == &o) p.table_of = nullptr;
  o.valid = false;
  o.key = key;
  SideResults& r = block->side[side];
  int status = Joint_Summarise_Basic_Components(work, side, block, doc, detail, sketches, intermediate, message_box);
  o.basic = Part_Of(*work, r, status);
  const RowGroupTable* table = Row_Groups_Of(side, &r.components);
  o.has_table = table != nullptr;
  if (table) {
    std::memcpy(static_cast<void*>(&o.table), table, sizeof o.table);
    p.table_of = &o;
    p.table_changes = Row_Groups_Changes(side);
  }
  o.resisted = status == SUMMARY_RESISTANCES;
  if (o.resisted) {
    status = Joint_Summarise_Resistances(work, side, block, doc, detail);
    o.full = Part_Of(*work, r, status);
    Copy_Resistances(r, o.resisted_side);
    std::copy(g_bolt_row_limit, g_bolt_row_limit + RESULT_ROWS, o.bolt_row_limit);
  }
  o.valid = true;
  return status;
}

}  // namespace

void Nchw_Prepared_Begin_Run(void) {
  ++s_runs_open;
  Forget();
}

void Nchw_Prepared_End_Run(void) {
  if (s_runs_open > 0) --s_runs_open;
  Forget();
}

int Nchw_Set_Prepared_Outcomes(int on) {
  const int old = s_on ? 1 : 0;
  s_on = on != 0;
  return old;
}

int Nchw_Summarise_Prepared(JointData* work, int side, CombinationResults* block, OliDoc* doc, int detail,
                            int sketches, int intermediate, int message_box) {
  if (doc || !s_on || s_runs_open == 0 || !work || !block || side < 0 || side > 1 || Gk_Keep_Run() == 0)
    return Joint_Summarise_Components(work, side, block, doc, detail, sketches, intermediate, message_box);
  PreparedSide& p = s_sides[side];
  const StageKey key = Key_Of(*work, side, *block);
  if (const Outcome* o = Find(p, key)) return Take(p, *o, work, side, block, doc, detail);
  return Make(p, key, work, side, block, doc, detail, sketches, intermediate, message_box);
}
