#pragma once
// Registration point through which a host may plug an evaluator into the
// outline evaluation. Nothing in this program registers a table, so every
// acquisition yields no handle and every call returns 0.

struct DwqbHookOps {
  void* (*evaluate)(const double* key, void* user);  // a handle for the key, or null
  int (*call)(void* handle, void* a, void* b, void* c, void* d, void* e, void* user);
  void (*free)(void* handle, void* user);
  void* user;
};

// Registers `ops` (null unregisters); returns the table registered before.
const DwqbHookOps* Dwqb_Set_Hook_Ops(const DwqbHookOps* ops);
const DwqbHookOps* Dwqb_Get_Hook_Ops(void);
// `key` is a record whose first double identifies the evaluation.
void* Dwqb_Acquire_Hook_Handle(const double* key);
void* Dwqb_Current_Hook_Handle(void);
int Dwqb_Call_Hook(void* handle, void* a, void* b, void* c, void* d, void* e);

// Releases the handle through the table and clears the failed flag (the model
// clear does this).
void Dwqb_Drop_Hook_Handle(void);
// State for tests: the cached key and the failed flag.
double Dwqb_Hook_Cached_Key(void);
int Dwqb_Hook_Failed(void);
