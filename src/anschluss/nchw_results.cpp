#include "anschluss/nchw_results.h"

#include <cstring>

#include "anschluss/nchw_welds.h"
#include "core/memory.h"
#include "elements/fastener.h"
#include "joint/jointdefaults.h"
#include "joint/jointforces.h"
#include "joint/last_anschluss.h"
#include "material/stbgamma.h"
#include "material/stbmat.h"
#include "oli/oliprops.h"

namespace {

constexpr const char* kSource = "nchw_results";
constexpr const char* kTag = "CombinationResults";

void Reset_Governing(JointData* j) {
  j->governing_combination = -1;
  j->governing_U = 0.0;
  for (int i = 0; i < 2; ++i) {
    j->governing_S_j[i] = 0.0;
    j->governing_S_j_ini[i] = 0.0;
    j->governing_phi_j[i] = 0.0;
    j->governing_min_S_j_ini[i] = 0.0;
  }
  j->proof_failed = 0;
  j->checks_performed = 0;
  j->loaded_combinations = 0;
}

// What an allocation leaves in the blocks: all cleared; kept ones as they
// are and new ones cleared; or kept and new ones uncleared.
enum class Blocks { kCleared, kKept, kUncleared };

CombinationResults* Alloc_Results(JointData* j, Blocks blocks) {
  if (!j) return nullptr;
  if (j->loads.count < 1) j->loads.count = 1;
  const int count = j->loads.count;
  // A run after a run of the same position keeps the blocks it has: a
  // fresh block of a thousand combinations would cost a page fault every
  // 4 kB once more.
  if (j->results && j->results_count == count) {
    if (blocks == Blocks::kCleared)
      std::memset(static_cast<void*>(j->results), 0, static_cast<size_t>(count) * sizeof(CombinationResults));
    Reset_Governing(j);
    return j->results;
  }
  Mem_Free(kSource, __LINE__, kTag, j->results);
  j->results = nullptr;
  j->results_count = 0;
  // Blocks their user clears one by one are not cleared here as well.
  void* block = blocks == Blocks::kUncleared
                    ? Mem_Malloc(kSource, __LINE__, kTag, static_cast<size_t>(count) * sizeof(CombinationResults))
                    : Mem_Calloc(kSource, __LINE__, kTag, static_cast<size_t>(count), sizeof(CombinationResults));
  if (!block) Abort_Out_Of_Memory();
  j->results = static_cast<CombinationResults*>(block);
  j->results_count = count;
  Reset_Governing(j);
  return j->results;
}

}  // namespace

CombinationResults* Nchw_Alloc_Combination_Results(JointData* j) { return Alloc_Results(j, Blocks::kCleared); }

CombinationResults* Nchw_Keep_Combination_Results(JointData* j) { return Alloc_Results(j, Blocks::kKept); }

void Nchw_Clear_Combination_Result(JointData* j, int combination) {
  if (!j || !j->results || combination < 0 || combination >= j->results_count) return;
  std::memset(static_cast<void*>(&j->results[combination]), 0, sizeof j->results[combination]);
}

void Nchw_Clear_Combination_Results(JointData* j) {
  if (!j || !j->results || j->results_count < 1) return;
  std::memset(static_cast<void*>(j->results), 0, static_cast<size_t>(j->results_count) * sizeof(CombinationResults));
}

void Clear_Component_Results(ComponentResults* c) {
  if (c) std::memset(static_cast<void*>(c), 0, sizeof *c);
}

namespace {

void Copy_Data(const JointData* source, JointData* target, Blocks blocks) {
  if (!source || !target || source == target) return;
  Clear_Joint_Data(target);
  // The clear state is the 2010 edition; a working copy computes under the
  // position's own.
  target->ec3_edition = source->ec3_edition;
  target->custom_settings = source->custom_settings;
  Partial_Factors_Copy(&source->partial_factors, &target->partial_factors);
  target->uniform_grade = source->uniform_grade;
  Material_Copy(&source->uniform_material, &target->uniform_material);
  target->uniform_bolts = source->uniform_bolts;
  Fastener_Copy(&source->uniform_fastener, &target->uniform_fastener);

  target->component_mask = source->component_mask;
  target->do_checks = source->do_checks;
  target->section_check_method = source->section_check_method;
  target->splice_load_split = source->splice_load_split;
  target->check_cut_section = source->check_cut_section;
  target->check_component_method = source->check_component_method;
  target->check_welds = source->check_welds;
  target->include_shear = source->include_shear;
  target->partial_forces_method = source->partial_forces_method;
  target->check_rotational_stiffness = source->check_rotational_stiffness;
  target->check_additional = source->check_additional;
  target->check_web_stiffeners = source->check_web_stiffeners;
  target->check_buckling = source->check_buckling;
  target->buckling_method = source->buckling_method;
  target->check_shear_panel = source->check_shear_panel;
  target->check_column_web_panel = source->check_column_web_panel;
  target->check_members_too = source->check_members_too;
  target->weld_method = source->weld_method;
  target->neglect_deviation_forces = source->neglect_deviation_forces;
  target->calc_scope = source->calc_scope;
  target->equilibrium_column_forces = source->equilibrium_column_forces;
  target->equilibrium_check = source->equilibrium_check;

  Copy_Connection_Model(&source->model, &target->model);
  Load_Set_Copy(&source->loads, &target->loads);
  Oliprops_Copy(&source->print_control, &target->print_control);
  // A target made by a plain struct copy still points at the source's
  // blocks: they are the source's to free, not the target's.
  if (target->results == source->results) {
    target->results = nullptr;
    target->results_count = 0;
  }
  Alloc_Results(target, blocks);
  // The printout's force table reads the utilisations before the run has
  // computed one: an uncleared block must not show a stale or random U.
  if (blocks == Blocks::kUncleared)
    for (int i = 0; i < target->results_count; ++i) target->results[i].U = 0.0;
}

}  // namespace

void Copy_Joint_Data(const JointData* source, JointData* target) { Copy_Data(source, target, Blocks::kCleared); }

void Copy_Joint_Data_Uncleared(const JointData* source, JointData* target) {
  Copy_Data(source, target, Blocks::kUncleared);
}

int Nchw_Combination_Utilisation(const JointData* j, int combination, double* u) {
  if (!j || !u || !j->results || combination < 0 || combination >= j->results_count) return 0;
  *u = j->results[combination].U;
  return 1;
}

void Nchw_Register_Result_Readers(void) {
  Joint_Register_Utilisation_Reader(Nchw_Combination_Utilisation);
  Joint_Register_Beam_Weld_Lengths(Nchw_Beam_Weld_Lengths);
}

void Nchw_Enter_Utilisation(double* target, double u) {
  if (!target) return;
  if (u < -0.001) *target = u;
  else if (u > *target && *target >= -0.001) *target = u;
}
