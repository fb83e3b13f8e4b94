#include "anschluss/gktable.h"

#include <iterator>

#include "anschluss/gk01.h"
#include "anschluss/gk02.h"
#include "anschluss/gk03.h"
#include "anschluss/gk04.h"
#include "anschluss/gk05.h"
#include "anschluss/gk06.h"
#include "anschluss/gk07.h"
#include "anschluss/gk08.h"
#include "anschluss/gk09.h"
#include "anschluss/gk10.h"
#include "anschluss/gk12.h"
#include "anschluss/gk15.h"
#include "anschluss/gk20.h"
#include "anschluss/gkdriver_parts.h"
#include "elements/gk11.h"
#include "elements/gk19.h"
#include "joint/jointdata.h"

namespace {

// The operations of record type R through its own typed functions.
template <class R, auto Init, auto Prepare, auto Calc, auto Clear, auto Factors, auto Defaults, auto Copy, auto Save,
          auto Load>
constexpr GkRecordOps Ops() {
  return {sizeof(R),
          [](void* r) { Init(static_cast<R*>(r)); },
          [](void* r, OliDoc* d, int detail, int message) { return Prepare(static_cast<R*>(r), d, detail, message); },
          [](void* r, OliDoc* d, int detail) { return Calc(static_cast<R*>(r), d, detail); },
          [](void* r) { Clear(static_cast<R*>(r)); },
          [](void* r) { Factors(static_cast<R*>(r)); },
          [](void* r) { Defaults(static_cast<R*>(r)); },
          [](const void* s, void* t) { Copy(static_cast<const R*>(s), static_cast<R*>(t)); },
          [](FILE* f, const void* r) { return Save(f, static_cast<const R*>(r)); },
          [](FILE* f, void* r) { return Load(f, static_cast<R*>(r)); }};
}

// The components up to 5 name their operations after the first records.
#define GK_OPS_FIRST(NN)                                                                                          \
  Ops<Gk##NN##Record, Gk##NN##_Init_Record, Gk##NN##_Prepare_Input, Gk##NN##_Calc_Resistance,                    \
      Gk##NN##_Clear_Result, Gk##NN##_Update_Partial_Factors, Gk##NN##_Set_Demo_Values, Gk##NN##_Copy_Record,    \
      Gk##NN##_Save_Record, Gk##NN##_Load_Record>()
#define GK_OPS(NN)                                                                                                \
  Ops<Gk##NN##Record, Gk##NN##_Init_Record, Gk##NN##_Prepare_Input, Gk##NN##_Calc_Resistance,                    \
      Gk##NN##_Clear_Results, Gk##NN##_Refresh_Partial_Factors, Gk##NN##_Set_Defaults, Gk##NN##_Copy_Record,     \
      Gk##NN##_Save_Record, Gk##NN##_Load_Record>()

constexpr GkRecordOps kOps01 = GK_OPS_FIRST(01);
constexpr GkRecordOps kOps02 = GK_OPS_FIRST(02);
constexpr GkRecordOps kOps03 = GK_OPS_FIRST(03);
constexpr GkRecordOps kOps04 = GK_OPS_FIRST(04);
constexpr GkRecordOps kOps05 = GK_OPS_FIRST(05);
constexpr GkRecordOps kOps06 = GK_OPS(06);
constexpr GkRecordOps kOps07 = GK_OPS(07);
constexpr GkRecordOps kOps08 = GK_OPS(08);
constexpr GkRecordOps kOps09 = GK_OPS(09);
constexpr GkRecordOps kOps10 = GK_OPS(10);
constexpr GkRecordOps kOps11 =
    Ops<Gk11Record, Gk11_Init_Record, Gk11_Prepare_Input, Gk11_Calc_Resistance, Gk11_Clear_Results,
        Gk11_Take_Partial_Factors, Gk11_Defaults, Gk11_Copy, Gk11_Save, Gk11_Load>();
constexpr GkRecordOps kOps12 = GK_OPS(12);
constexpr GkRecordOps kOps15 = GK_OPS(15);
constexpr GkRecordOps kOps19 =
    Ops<Gk19Record, Gk19_Init_Record, Gk19_Prepare_Input, Gk19_Calc_Resistance, Gk19_Clear_Result,
        Gk19_Refresh_Gamma_M2, Gk19_Defaults, Gk19_Copy, Gk19_Save, Gk19_Load>();
constexpr GkRecordOps kOps20 = GK_OPS(20);

#undef GK_OPS_FIRST
#undef GK_OPS

constexpr unsigned T = GK_GOVERNS_TENSION, C = GK_GOVERNS_COMPRESSION, S = GK_GOVERNS_SHEAR;
// With a column, on every kind of side.
constexpr unsigned kColumn = GK_ON_WELDED | GK_ON_END_PLATE | GK_ON_FLANGE_ANGLE;
constexpr unsigned kEndPlates = GK_ON_END_PLATE | GK_ON_END_PLATE_SPLICE;
constexpr unsigned kBolted = kEndPlates | GK_ON_FLANGE_ANGLE;
constexpr unsigned kBeam = GK_ON_WELDED | kEndPlates;
// The list of a selection on a welded side shows the choice as on a joint
// with a column, also on a splice.
constexpr unsigned kWeldedList = GK_ON_WELDED | GK_ON_WELDED_SPLICE;

using namespace gkdriver;

// clang-format off
constexpr GkComponent kTable[] = {
  // n  short name, long name                                                             order governs sides selectable listed  sketch  driver  record
  {1,  "Stützenstegfeld mit Schub", "Stützenstegfeld mit Schubbeanspruchung",                 1, S,       kColumn, kColumn, kColumn | kWeldedList, 0.0, Component_1, &kOps01},
  {2,  "Stützensteg mit Querdruck", "Stützensteg mit Querdruckbeanspruchung",                 2, C,       kColumn, kColumn, kColumn | kWeldedList, 0.0, Component_2, &kOps02},
  {3,  "Stützensteg mit Querzug", "Stützensteg mit Querzugbeanspruchung",                     4, T,       kColumn, kColumn, kColumn | kWeldedList, 0.0, Component_3, &kOps03},
  {4,  "Stützenflansch mit Biegung", nullptr,                                                 3, T,       kColumn, kColumn, kColumn | kWeldedList, 0.0, Component_4, &kOps04},
  {5,  "Stirnblech mit Biegung", nullptr,                                                     5, T,       kEndPlates, kEndPlates, kEndPlates, 0.0, Component_5, &kOps05},
  {6,  "Flanschwinkel mit Biegung", nullptr,                                                  6, T,       GK_ON_FLANGE_ANGLE, GK_ON_FLANGE_ANGLE, GK_ON_FLANGE_ANGLE, 0.0, Component_6, &kOps06},
  {7,  "Trägerflansch und -steg mit Druck", "Trägerflansch und -steg mit Druckbeanspruchung", 7, C,       kBeam, kBeam, kBeam | kWeldedList, 0.0, Component_7, &kOps07},
  {8,  "Trägersteg mit Zug", "Trägersteg mit Zugbeanspruchung",                               8, T,       kEndPlates, kEndPlates, kEndPlates, 0.0, Component_8, &kOps08},
  // The plate can be chosen on a welded side; the summary does not run it.
  {9,  "Blech mit Zug, Druck oder Schub", "Blech mit Zug-, Druck- oder Schubbeanspruchung",   0, T | C | S, 0u, GK_ON_WELDED, kWeldedList, 0.6, Component_9, &kOps09},
  {10, "Schrauben mit Zug", "Schrauben mit Zugbeanspruchung",                                 9, T,       kBolted, kBolted, kBolted, 0.6, Component_10, &kOps10},
  {11, "Schrauben mit Abscheren", "Schrauben mit Abscherbeanspruchung",                      10, S,       kBolted, kBolted, kBolted, 0.6, Component_11, &kOps11},
  {12, "Blech mit Lochleibung", "Blech mit Lochleibungsbeanspruchung",                       11, S,       kBolted, kBolted, kBolted, 0.6, Component_12, &kOps12},
  // The layer between two end plates of a splice; the list shows a choice of it on any end plate.
  {15, "Stirnblech mit Trennschicht", "Stirnblech mit thermischer Trennschicht",             14, C,       GK_ON_END_PLATE_SPLICE, GK_ON_END_PLATE_SPLICE, kEndPlates, 0.0, Component_15, &kOps15},
  // The welds limit the joint as a whole, none of the zones.
  {19, "Schweißnaht", nullptr,                                                               12, 0u,      kBeam | GK_ON_WELDED_SPLICE, kBeam, kBeam | kWeldedList, 0.0, Component_19, &kOps19},
  {20, "Gevouteter Träger mit Druck", "Gevouteter Träger mit Druckbeanspruchung",            13, C,       kBeam, kBeam, kBeam | kWeldedList, 0.0, Component_20, &kOps20},
};
// clang-format on

}  // namespace

const GkComponent* Gk_Components(size_t* count) {
  if (count) *count = std::size(kTable);
  return kTable;
}

const GkComponent* Gk_Component(int n) {
  for (const GkComponent& row : kTable)
    if (row.n == n) return &row;
  return nullptr;
}

int Gk_Run_Order(int* numbers, int capacity) {
  int count = 0;
  for (int place = 1; count < capacity; ++place) {
    const GkComponent* at = nullptr;
    for (const GkComponent& row : kTable)
      if (row.run_order == place) at = &row;
    if (!at) break;
    numbers[count++] = at->n;
  }
  return count;
}

unsigned Gk_Side_Bit(int side_kind, bool splice) {
  switch (side_kind) {
    case SIDE_WELDED:
      return splice ? GK_ON_WELDED_SPLICE : GK_ON_WELDED;
    case SIDE_END_PLATE:
      return splice ? GK_ON_END_PLATE_SPLICE : GK_ON_END_PLATE;
    case SIDE_FLANGE_ANGLE:
      return GK_ON_FLANGE_ANGLE;
    default:
      return 0u;
  }
}

bool Gk_Runs_On(int n, int side_kind, bool splice) {
  const GkComponent* row = Gk_Component(n);
  if (!row) return false;
  const unsigned bit = Gk_Side_Bit(side_kind, splice);
  return bit == 0u || (row->sides & bit) != 0u;
}
