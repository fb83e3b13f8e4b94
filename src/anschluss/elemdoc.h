#pragma once
// The connection-element document: up to four single connection elements
// (a bolted or pinned connection, a welded connection, a T-stub in tension
// and one in compression on concrete) checked to EN 1993-1-8 on their own,
// with the document-wide settings, its text file and its printout. Lengths
// mm, forces N, as in the element records.

#include <cstdio>

#include "anschluss/tstub.h"
#include "anschluss/tstubc.h"
#include "elements/fgroup.h"
#include "elements/weld.h"
#include "material/stbgamma.h"
#include "material/stbmat.h"
#include "oli/oliprops.h"
#include "platform/olidocfwd.h"

// Version of the document's text form.
inline constexpr int ELEMDOC_VERSION = 1;

struct ElementDocument {
  int edition;  // 0 the 2010 rules, 1 the 2025 rules
  PartialFactorRecord partial_factors;
  int common_grade;  // one steel grade for the plates of all elements
  MaterialRecord common_material;
  int state_word;  // kept in the file; 0 after every initialisation and read
  int with_loads;  // checks against given design forces
  int bolted_element;
  FastenerGroupRecord group;
  int welded_element;
  WeldRecord weld;
  int tstub_element;
  TstubRecord tstub;
  int compression_element;
  TstubCompressionRecord compression;
  double max_utilisation;  // of the last Elemdoc_Print; negative after an input error
  Oliprops printout;
};

// The initial state. The record must be zero-filled or initialised before
// (the printout control's remarks are released).
void Elemdoc_Init(ElementDocument* document);
// How often a document was initialised (also by the defaults and every
// read), so that sheet state kept beside a document can tell a new one.
unsigned Elemdoc_Generation(void);
// The initial state with the example values of a new document; null does nothing.
void Elemdoc_Defaults(ElementDocument* document);
// The document's settings into the element records; the records then point
// at the document's partial factors, so they are refreshed before every check.
void Fgroup_Link_Document(ElementDocument* document);
void Weld_Link_Document(ElementDocument* document);
void Elemdoc_Link_Tstubs(ElementDocument* document);
// While the common-grade switch is on, the common material becomes the
// material of every plate of the four elements.
void Elemdoc_Apply_Common_Grade(ElementDocument* document);

// The text form: 0 on success, 1 when a write or a read fails. A failed
// read leaves the values read so far over the initial state, state word 0.
int Elemdoc_Save(FILE* stream, const ElementDocument* document);
int Elemdoc_Load(FILE* stream, ElementDocument* document);
// The document as a file: written to a temporary name and renamed; read
// into a scratch document that replaces the caller's only when the whole
// file was read. 0 on success, else 1 with a message in `error`.
int Elemdoc_Save_File(const char* path, const ElementDocument* document, char* error, int error_size);
int Elemdoc_Load_File(const char* path, ElementDocument* document, char* error, int error_size);
// Releases what the document holds on the heap (the remarks).
void Elemdoc_Release(ElementDocument* document);

// Checks every active element and, with a report, prints them, the overall
// result, the annex parameters and the codes; the largest utilisation stays
// in max_utilisation.
void Elemdoc_Print(ElementDocument* document, OliDoc* report);
// Parts of the printout: the partial factors a bolted element prints (the
// selection bits of Partial_Factors_Print), the merge of an element's
// utilisation u into the document's U, and the overall result block.
int Elemdoc_Bolted_Factor_Selection(const FastenerGroupRecord* group);
double Elemdoc_Merge_Utilisation(double U, double u);
void Elemdoc_Print_Result(const ElementDocument* document, OliDoc* report);
