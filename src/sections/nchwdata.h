#pragma once
// Design-check data record of a member check: a type id, a buffer of n
// doubles followed by c ints and the extra ints the check's definition asks
// for. Allocated through the tracking allocator and owned by its creator.

// Definition of a design check; its third int is the count of extra ints
// (negative counts as 0).
struct NchwDefinition {
  int id;
  int flags;
  int extra_count;
};

using NchwDefinitionCallback = const NchwDefinition* (*)(int type);

struct NchwData {
  int type;
  int n_doubles;
  double* doubles;  // the buffer: n doubles, then the c ints, then the extra ints
  int n_ints;
  int* ints;
  int* extra;
  const NchwDefinition* definition;
  int reserved;  // 0
};

// A member as the design checks see it: its first slot points to its record.
struct NchwMember {
  NchwData* check;
};

// Null when the record or its buffer cannot be had; negative counts count as 0.
NchwData* Nchwdata_New(int type, int n_doubles, int n_ints, NchwDefinitionCallback definition);
void Nchwdata_Free(NchwData* record);
NchwData* Nchwdata_Of(const NchwMember* member);
const NchwDefinition* Nchwdata_Definition_Of(const NchwMember* member);
int Nchwdata_Type_Of(const NchwMember* member);
