// The utilisation table of the tabular results mode.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "anschluss/nchw_checks.h"
#include "anschluss/nchw_results.h"
#include "core/constants.h"
#include "core/utilisation.h"
#include "joint/jointdata.h"
#include "oli/olidoc.h"
#include "oli/olipara.h"
#include "oli/verdict.h"
#include "platform/kvrogrft.h"
#include "render/olirecords.h"

namespace {

using jc::kTol;
constexpr double kSame = 0.0001;
constexpr double kRigid = 1e20;
constexpr int kFlagsTable = 0x280;
constexpr int kFlagsAfter = 0x380;
constexpr int kUColumns = 17;
constexpr int kLayerColumns = 2;
constexpr int kItemsPerLine = 3;

struct Column {
  const char* header;
  const char* legend;
};

// The utilisation of column j (0-based, 0..18) of a side.
double Value(const SideValues& r, int j) {
  switch (j) {
    case 0: return r.cut_checks[CUT_BEAM][CUT_U];
    case 1: return r.cut_checks[CUT_COLUMN][CUT_U];
    case 2: return r.cut_checks[CUT_HAUNCH][CUT_U];
    case 3: return r.U_m;
    case 4: return r.U_v;
    case 5: return r.U_v2;
    case 6: return r.U_wp;
    case 7: return r.U_pl;
    case 8: return r.U_bw;
    case 9: return r.U_ep;
    case 10: return r.U_cf;
    case 11: return r.U_sb;
    case 12: return r.U_ss;
    case 13: return r.U_Gk;
    case 14: return r.U_sc;
    case 15: return r.U_sw;
    case 16: return r.U_z;
    case 17: return r.U_tt;
    case 18: return r.U_ts;
    default: return 0.0;
  }
}

const char* const kHeaders[kUColumns + kLayerColumns] = {
    "    U╬\\╠,b╬r", "    U╬\\╠,c╬r", "    U╬\\╠,v╬r", nullptr,         "    U╬\\v╬r  ", "    U╬\\v2╬r ",
    "    U╬\\wp╬r ", "    U╬\\pl╬r ", "    U╬\\bw╬r ", "    U╬\\ep╬r ", "    U╬\\cf╬r ", "    U╬\\sb╬r ",
    "    U╬\\ss╬r ", "    U╬\\Gk╬r ", "    U╬\\sc╬r ", "    U╬\\sw╬r ", "    U╬\\z╬r  ", "    U╬\\tt╬r ",
    "    U╬\\ts╬r "};

const char* const kLegends[kUColumns + kLayerColumns] = {
    "U╬\\╠,b╬r: Spannungsausnutzung am Träger",
    "U╬\\╠,c╬r: Spannungsausnutzung an der Stütze",
    "U╬\\╠,v╬r: Spannungsausnutzung am Träger (Voutenanschnitt)",
    nullptr,
    "U╬\\v╬r: Ausnutzung aus Abscheren/Lochleibung",
    "U╬\\v2╬r: Ausnutzung aus Abscheren/Lochleibung (Winkelschenkel 2)",
    "U╬\\wp╬r: Ausnutzung aus Schub im Stützensteg",
    "U╬\\pl╬r: Ausnutzung aus Schub (plastisch)",
    "U╬\\bw╬r: Ausnutzung aus Schub im Trägersteg",
    "U╬\\ep╬r: Ausnutzung aus Schub im Stirnblech",
    "U╬\\cf╬r: Ausnutzung aus Schub im Stützenflansch",
    "U╬\\sb╬r: Ausnutzung aus Schweißnaht",
    "U╬\\ss╬r: Ausnutzung aus Steifen/Rippen",
    "U╬\\Gk╬r: Ausnutzung aus Teilschnittgrößen",
    "U╬\\sc╬r: Ausnutzung aus Beulen",
    "U╬\\sw╬r: Ausnutzung aus Schubfeld",
    "U╬\\z╬r: Ausnutzung aus Zuglasche (Schraubanschluss)",
    "U╬\\tt╬r: Auslastung der thermischen Trennschicht",
    "U╬\\ts╬r: Auslastung der Schrauben (Trennschicht)"};

void Print_Side(const JointData* joint, OliDoc* doc, const char* caption, int side) {
  const int count = joint->results ? std::max(0, std::min(joint->results_count, joint->loads.count)) : 0;
  const CombinationValues* res = joint->results;
  const ConnectionModel& m = joint->model;
  const bool mnv = m.side[side].side_kind == SIDE_END_PLATE && m.mnv_interaction;
  bool shown[kUColumns + kLayerColumns] = {};
  bool stiffness = false;
  double U_max = 0.0;
  for (int k = 0; k < count; ++k) {
    const SideValues& r = res[k].side[side];
    for (int j = 0; j < kUColumns + kLayerColumns; ++j) shown[j] = shown[j] || Value(r, j) > kTol;
    stiffness = stiffness || r.S_j_ini > kTol;
    if (r.U > U_max) U_max = r.U;
  }
  if (joint->proof_failed) U_max = -1.0;
  int n_sigma = 0, n_U = 0, n_T = 0;
  for (int j = 0; j < 3; ++j) n_sigma += shown[j];
  for (int j = 0; j < kUColumns; ++j) n_U += shown[j];
  for (int j = kUColumns; j < kUColumns + kLayerColumns; ++j) n_T += shown[j];
  const int n = n_U + n_T + (stiffness ? 3 : 0);
  double a = 8.0 * n_sigma + 4.4, b = 8.0 * n_sigma + 4.6, c = 8.0 * n_U + 4.5, e1 = 8.0 * (n_U + 1) + 4.5,
         e2 = 8.0 * (n_U + n_T + 1) + 4.5, e3 = 8.0 * (n + 1) + 4.5;
  if (count == 0) {
    a = 4.4;
    b = 4.6;
    c = 4.5;
    e1 = e2 = e3 = 12.5;
  }
  if (n == 1)
    for (bool& s : shown) s = false;
  const bool two_sided = m.sides == SIDES_BOTH;
  const char* p = g_oli_line_prefix;
  Oli_Write_Text(doc, "%s╬HAusnutzung", p);
  if (stiffness) Oli_Write_Text(doc, "/Rotation");
  if (two_sided)
    Oli_Write_Text(doc, " je Anschlussseite (%s)", side == 0 ? "rechts" : "links");
  else if (caption && std::strlen(caption) > 1)
    Oli_Write_Text(doc, " %s", caption);
  Oli_Write_Text(doc, "\n");
  Oli_End_Text_Block(doc);
  OLI_setFlags(doc, kFlagsTable);
  Oli_Stream_Printf(doc, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8");
  if (n > 11 || joint->loads.count > 20) Oli_Stream_Printf(doc, " 0 0 0 0 0 0 0 %d", 2);
  Oli_Stream_Printf(doc, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf %.1lf\n", a, b, c, e1, e2, e3);
  // Header and unit lines.
  Oli_Stream_Printf(doc, " Lk  ");
  for (int j = 0; j < kUColumns; ++j)
    if (shown[j]) Oli_Stream_Printf(doc, "%s", j == 3 ? (mnv ? "    U╬\\MNV╬r" : "    U╬\\m╬r  ") : kHeaders[j]);
  Oli_Stream_Printf(doc, "   U    ");
  for (int j = kUColumns; j < kUColumns + kLayerColumns; ++j)
    if (shown[j]) Oli_Stream_Printf(doc, "%s", kHeaders[j]);
  if (stiffness) Oli_Stream_Printf(doc, "   S╬\\j,ini╬r  S╬\\j╬r      ┌╬\\j╬r   ");
  Oli_Stream_Printf(doc, "\n --  ");
  for (int j = 0; j < kUColumns; ++j)
    if (shown[j]) Oli_Stream_Printf(doc, "    --- ");
  Oli_Stream_Printf(doc, "   ---  ");
  for (int j = kUColumns; j < kUColumns + kLayerColumns; ++j)
    if (shown[j]) Oli_Stream_Printf(doc, "    --- ");
  if (stiffness) Oli_Stream_Printf(doc, "  MNm/rad MNm/rad  °    ");
  Oli_Stream_Printf(doc, "\n");
  for (int k = 0; k < count; ++k) {
    const SideValues& r = res[k].side[side];
    if (r.components_mask & COMPONENTS_METHOD_NOT_APPLICABLE) {
      Oli_Stream_Printf(doc, " %s%-4d  Verfahren nicht anwendbar%s\n", Verdict_Color_Red(), k + 1, Verdict_Color_Reset());
      continue;
    }
    Oli_Stream_Printf(doc, " %-4d", k + 1);
    for (int j = 0; j < kUColumns; ++j)
      if (shown[j]) Oli_Write_Utilisation_Cell(doc, r.U, Value(r, j));
    const bool top = std::fabs(r.U - U_max) < kSame;
    if (r.U <= kTol) {
      Oli_Stream_Printf(doc, "  ---   ");
    } else {
      const char* colour = Utilisation_Over(r.U) ? Verdict_Color_Red() : top ? Verdict_Color_Blue() : "";
      Oli_Stream_Printf(doc, "%s%7.3lf", colour, r.U);
      if (!two_sided && top)
        Oli_Stream_Printf(doc, "╬H*╬r");
      else
        Oli_Stream_Printf(doc, "%s", Utilisation_Over(r.U) ? "╬H!╬r" : " ");
    }
    Oli_Stream_Printf(doc, "%s", Verdict_Color_Reset());
    for (int j = kUColumns; j < kUColumns + kLayerColumns; ++j) {
      if (!shown[j]) continue;
      const double v = Value(r, j);
      if (!Utilisation_Over(v))
        Oli_Write_Utilisation_Cell(doc, r.U, v);
      else
        Oli_Stream_Printf(doc, "%s %7.3lf%s", Verdict_Color_Red(), v, Verdict_Color_Reset());
    }
    if (stiffness) {
      if (r.S_j_ini < 0.1) {
        Oli_Stream_Printf(doc, "    ---     ---     --- ");
      } else {
        if (r.S_j_ini >= kRigid)
          Oli_Stream_Printf(doc, "   ý    ");
        else
          Oli_Stream_Printf(doc, "%7.1lf ", r.S_j_ini * 1e-9);
        // S_j of 0 is not determined (no moment resistance or no moment):
        // neither it nor the rotation is a figure.
        if (r.S_j <= kTol) {
          Oli_Stream_Printf(doc, "    ---     --- ");
        } else {
          if (r.S_j >= kRigid)
            Oli_Stream_Printf(doc, "   ý    ");
          else
            Oli_Stream_Printf(doc, "%7.1lf ", r.S_j * 1e-9);
          if (r.phi_j > 1e-8)
            Oli_Stream_Printf(doc, "%7.3lf ", r.phi_j * 57.29577951308232);
          else
            Oli_Stream_Printf(doc, "   0    ");
        }
      }
    }
    Oli_Stream_Printf(doc, "\n");
  }
  Oli_Stream_Printf(doc, "#END_OF_TEXT\n");
  OLI_setYPositionCM(doc, OLI_YPOS_MOVE, -0.5);
  OLI_setFlags(doc, kFlagsAfter);
  Oli_Para_Set_Mode(3);
  Oli_Write_Text(doc, "%s", p);
  int index = 0;
  auto item = [&](const std::string& text) { Oli_Write_List_Item(doc, index++, kItemsPerLine, text.c_str()); };
  for (int j = 0; j < kUColumns; ++j) {
    if (!shown[j]) continue;
    if (j == 0)
      item(std::string(kLegends[0]) + (shown[2] ? " (Anschnitt)" : ""));
    else if (j == 3)
      item(mnv ? "U╬\\MNV╬r: Ausnutzung aus MNV-Interaktion"
               : std::string("U╬\\m╬r: Ausnutzung aus Biegung") +
                     (m.tension_strap_on ? " / Zuglasche (Schweißanschluss)" : ""));
    else
      item(kLegends[j]);
  }
  item(two_sided ? "U: Ausnutzung je Anschlussseite" : "U: Ausnutzung der Verbindung");
  for (int j = kUColumns; j < kUColumns + kLayerColumns; ++j)
    if (shown[j]) item(kLegends[j]);
  if (stiffness) {
    item("S╬\\j,ini╬r: Anfangsrotationssteifigkeit");
    item("S╬\\j╬r: Rotationssteifigkeit");
    item("┌╬\\j╬r: Verdrehung");
  }
  Oli_Write_Text(doc, "\n");
  if (!two_sided) Oli_Write_Text(doc, "╬H*╬r) maximale Ausnutzung\n");
  // The two marks the table sets besides the star, each explained where it
  // is set: the cell of the check that gives the row's U, and a U above 1.
  if (n > 1) Oli_Write_Text(doc, "╬_unterstrichen╬r: maßgebender Nachweis der Zeile (gibt U)\n");
  bool over = false;
  for (int k = 0; k < count; ++k) {
    const SideValues& r = res[k].side[side];
    over = over || (r.U > kTol && Utilisation_Over(r.U) && (two_sided || std::fabs(r.U - U_max) >= kSame));
  }
  if (over) Oli_Write_Text(doc, "╬H!╬r) Ausnutzung über 1.0: Nachweis nicht erbracht\n");
  Oli_Para_Set_Mode(4);
  Oli_Para_Add_Space_Before(0.3);
}

}  // namespace

void Nchw_Print_Utilisation_Table(const JointData* joint, OliDoc* doc, const char* caption) {
  if (!joint || !doc) return;
  const int sides = joint->model.sides;
  if (sides == SIDES_RIGHT || sides == SIDES_BOTH) Print_Side(joint, doc, caption, 0);
  if (sides == SIDES_LEFT || sides == SIDES_BOTH) Print_Side(joint, doc, caption, 1);
}
