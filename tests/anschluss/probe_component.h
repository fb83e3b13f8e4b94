#pragma once
// A basic component that exists only in the tests: its row and its module
// (record, driver section, the check's resistance and force). Registered, it
// shows whether the summary, the checks, the lists and the settings page
// take a new component from its row alone.

#include <cstdio>

#include "anschluss/gkdriver.h"
#include "anschluss/gkdriver_parts.h"
#include "anschluss/gktable.h"
#include "anschluss/nchw_results.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

namespace probe {

// A number the built-in rows leave free.
inline constexpr int kNumber = 22;
inline constexpr double kResistance = 250e3;  // N
inline constexpr double kForce = 100e3;       // N

struct Record {
  double F_Rd;
};

inline int g_drives = 0;

inline void Init(void* r) { static_cast<Record*>(r)->F_Rd = 0.0; }
inline int Prepare(void*, OliDoc*, int, int) { return 0; }
inline int Calc(void* r, OliDoc*, int) {
  static_cast<Record*>(r)->F_Rd = kResistance;
  return 0;
}
inline void Nothing(void*) {}
inline void Copy(const void* s, void* t) { *static_cast<Record*>(t) = *static_cast<const Record*>(s); }
inline int Save(FILE* f, const void* r) { return std::fprintf(f, "%g\n", static_cast<const Record*>(r)->F_Rd) > 0 ? 0 : 1; }
inline int Load(FILE* f, void* r) { return std::fscanf(f, "%lg", &static_cast<Record*>(r)->F_Rd) == 1 ? 0 : 1; }

inline constexpr GkRecordOps kOps = {sizeof(Record), Init, Prepare, Calc, Nothing, Nothing, Nothing, Copy, Save, Load};

// The driver's section: computes, prints one line, marks the component computed.
inline int Drive(gkdriver::Call& c) {
  ++g_drives;
  Record r{};
  kOps.init(&r);
  kOps.calc(&r, c.report, c.detail);
  if (c.report) Oli_Write_Text(c.report, "%sProbe F╬\\Rd╬r = %.1lf kN\n", g_oli_line_prefix, r.F_Rd * 0.001);
  c.S->components_mask |= Gk_Bit(c.n);
  return GK_COMPONENT_DONE;
}

inline double Resistance(int n, int p, const ConnectionModel*, int, const SideResults* r, OliDoc* doc, int) {
  if (p != 0 || !(r->components_mask & Gk_Bit(n))) return 0.0;
  if (doc) Oli_Write_Text(doc, "%sF╬\\Rd╬r = %.1lf kN", g_oli_line_prefix, kResistance * 0.001);
  return kResistance;
}

inline double Force(int, int p, const ConnectionModel*, int, const CombinationResults*, OliDoc* doc, int detail) {
  if (p != 0) return 0.0;
  if (doc && detail >= 1) Oli_Write_Text(doc, "F╬\\Ed╬r = %.1lf kN", kForce * 0.001);
  return kForce;
}

inline constexpr GkCheckLabels kLabels = {{"Probe:╬t", "", ""}, 1};

// On end plates with a column, in tension, last in the run and the check,
// its box after the others.
inline GkComponent Row() {
  GkComponent row{};
  row.n = kNumber;
  row.short_name = "Probe mit Zug";
  row.long_name = "Probe mit Zugbeanspruchung";
  row.run_order = 15;
  row.check_order = 16;
  row.governs = GK_GOVERNS_TENSION;
  row.sides = row.selectable = row.listed = row.named = GK_ON_END_PLATE;
  row.drive = Drive;
  row.ops = &kOps;
  row.check_heading = GK_CHECK_ROW_TENSION;
  row.resistance = Resistance;
  row.force = Force;
  row.labels = &kLabels;
  row.box = 16;
  return row;
}

// What it gives the assembly of a side's resistances on end plates: a row
// tension from the second bolt row on and a flange compression.
inline constexpr double kRowTension = 150e3;   // N
inline constexpr double kCompression = 300e3;  // N
inline double Row_Tension(const SideResults&, int i) { return i >= 1 ? kRowTension : 0.0; }
inline double Compression(const SideResults&, bool) { return kCompression; }
inline constexpr GkAssemblyFacts kAssembly = {Row_Tension, "t,p,Rd", nullptr, 0u, Compression, "F╬\\c,p,Rd╬r",
                                              GK_ON_END_PLATE};

// The row with its part in the assembly, named among the components that
// reduced an end plate's resistance.
inline GkComponent Row_In_The_Assembly() {
  GkComponent row = Row();
  row.assembly = &kAssembly;
  row.failure_named = GK_ON_END_PLATE;
  return row;
}

// Registers the row for the life of the object.
struct Registered {
  Registered() {
    g_drives = 0;
    ok = Gk_Register_Component(Row());
  }
  ~Registered() { Gk_Unregister_Component(kNumber); }
  Registered(const Registered&) = delete;
  Registered& operator=(const Registered&) = delete;
  int ok = 0;
};

// Takes away a row a test registered itself, however the test ends.
struct Unregistered {
  Unregistered() = default;
  ~Unregistered() { Gk_Unregister_Component(kNumber); }
  Unregistered(const Unregistered&) = delete;
  Unregistered& operator=(const Unregistered&) = delete;
};

}  // namespace probe
