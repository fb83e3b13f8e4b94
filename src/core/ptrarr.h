#pragma once
// Growable array of pointers. It owns its slot array, never the items. Slots
// at and beyond count are always null; slots below count may be null (gaps).

struct PtrArray {
  void** items;  // null when no slots are allocated
  int count;     // slots in use
  int capacity;  // slots allocated
};

using PtrArrayCompare = int (*)(const void* item_a, const void* item_b);
using PtrArrayPredicate = int (*)(const void* item, const void* key);
// Receives pointers to the item slot and to the key, as bsearch does.
using PtrArraySearchCompare = int (*)(const void* item_slot, const void* key_slot);

PtrArray* Ptrarr_New(int capacity);
int Ptrarr_Init(PtrArray* array, int capacity);
int Ptrarr_Resize(PtrArray* array, int capacity);
void Ptrarr_Clear(PtrArray* array);
void Ptrarr_Delete(PtrArray* array);
int Ptrarr_Count(const PtrArray* array);
int Ptrarr_Capacity(const PtrArray* array);
void* Ptrarr_Get(const PtrArray* array, int index);
void* Ptrarr_Set(PtrArray* array, int index, void* item);
void* Ptrarr_Insert(PtrArray* array, int index, void* item);
void* Ptrarr_Remove(PtrArray* array, int index);
// Null items sort after all others and never reach cmp. Not reentrant.
void Ptrarr_Sort(PtrArray* array, PtrArrayCompare cmp);
// The searches always write *index (count when nothing is found; for the
// binary search the place where the key would be inserted).
void* Ptrarr_Find(const PtrArray* array, const void* key, PtrArrayPredicate predicate, int* index);
void* Ptrarr_Lsearch(const PtrArray* array, const void* key, PtrArraySearchCompare cmp, int* index);
void* Ptrarr_Bsearch(const PtrArray* array, const void* key, PtrArraySearchCompare cmp, int* index);
