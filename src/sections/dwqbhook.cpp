// Hook table of the outline evaluation.

#include "sections/dwqbhook.h"

#include <cmath>

#include "sections/dwqb.h"

namespace {

struct HookState {
  const DwqbHookOps* ops;
  double cached_key;
  int failed;
  void* handle;
};

HookState hook = {};

bool OutlineEvaluationEnabled() {
  return (g_dwqb_section.options & DWQB_OPT_OUTLINE_MODEL) != 0 || g_dwqb_plastic_enabled != 0;
}

}  // namespace

const DwqbHookOps* Dwqb_Set_Hook_Ops(const DwqbHookOps* ops) {
  const DwqbHookOps* old = hook.ops;
  hook.ops = ops;
  return old;
}

const DwqbHookOps* Dwqb_Get_Hook_Ops(void) { return hook.ops; }

void* Dwqb_Acquire_Hook_Handle(const double* key) {
  if (!key || !OutlineEvaluationEnabled()) return nullptr;
  if (std::fabs(hook.cached_key - key[0]) <= 1e-8) {
    if (hook.failed) return nullptr;
    if (hook.handle) return hook.handle;
  } else {
    if (hook.handle && hook.ops && hook.ops->free) hook.ops->free(hook.handle, hook.ops->user);
    hook.handle = nullptr;
    hook.cached_key = key[0];
  }
  hook.failed = 1;
  if (hook.ops && hook.ops->evaluate) {
    hook.handle = hook.ops->evaluate(key, hook.ops->user);
    if (hook.handle) {
      hook.failed = 0;
      return hook.handle;
    }
  }
  return nullptr;
}

void* Dwqb_Current_Hook_Handle(void) {
  if (!OutlineEvaluationEnabled() || hook.failed) return nullptr;
  return hook.handle;
}

int Dwqb_Call_Hook(void* handle, void* a, void* b, void* c, void* d, void* e) {
  if (!hook.ops || !hook.ops->call) return 0;
  return hook.ops->call(handle, a, b, c, d, e, hook.ops->user);
}

void Dwqb_Drop_Hook_Handle(void) {
  if (hook.handle && hook.ops && hook.ops->free) hook.ops->free(hook.handle, hook.ops->user);
  hook.handle = nullptr;
  hook.failed = 0;
}

double Dwqb_Hook_Cached_Key(void) { return hook.cached_key; }
int Dwqb_Hook_Failed(void) { return hook.failed; }
