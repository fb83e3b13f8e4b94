// The table of the utilisations per load combination of one bracket side.

#include <algorithm>
#include <cmath>
#include <vector>

#include "oli/olidoc.h"
#include "oli/olipara.h"
#include "oli/verdict.h"
#include "platform/kvrogrft.h"
#include "viewer/konsole_print.h"

namespace {

constexpr double kShown = 0.001;
constexpr double kInvalid = -0.1;
constexpr int kSideValues = 16;
constexpr int kWideCount = 20;

enum Group { kJoint, kLoad, kJointPart, kLoadPart };

struct Column {
  int index;  // in the side's 16 values
  Group group;
  const char* label;
  const char* legend;
};

// In the order of the table's columns.
const Column kColumns[] = {
    {0, kJoint, "   U╬\\j╬r   ", "U╬\\j╬r: res. Ausnutzung aus Träger-Stütze-Anschluss"},
    {7, kLoad, "   U╬\\l╬r   ", "U╬\\l╬r: res. Ausnutzung aus Lasteinleitung"},
    {1, kJointPart, "  U╬\\j,c╬r  ", "U╬\\j,c╬r: Querschnittsausnutzung Stütze"},
    {2, kJointPart, "  U╬\\j,b╬r  ", "U╬\\j,b╬r: Querschnittsausnutzung Träger"},
    {3, kJointPart, "  U╬\\j,╠╬r  ", "U╬\\j,╠╬r: Ausnutzung aus Biegung"},
    {4, kJointPart, "  U╬\\j,Í╬r  ", "U╬\\j,Í╬r: Ausnutzung aus Querkraft"},
    {5, kJointPart, "  U╬\\j,w╬r  ", "U╬\\j,w╬r: Ausnutzung aus Schweißnaht"},
    {6, kJointPart, "  U╬\\j,r╬r  ", "U╬\\j,r╬r: Ausnutzung aus Steifen/Rippen"},
    {8, kLoadPart, "  U╬\\l,╠╬r  ", "U╬\\l,╠╬r: Ausnutzung aus Spannungen am Steganschnitt"},
    {9, kLoadPart, "  U╬\\l,b╬r  ", "U╬\\l,b╬r: Ausnutzung aus Querlastbeulen"},
    {10, kLoadPart, "  U╬\\l,i╬r  ", "U╬\\l,i╬r: Ausnutzung aus Interaktion"},
    {11, kLoadPart, "  U╬\\l,r╬r  ", "U╬\\l,r╬r: Ausnutzung aus Rippen"},
};
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];

double Value(const KonsoleResults& r, int combination, int side, int index) {
  return r.values[combination * KONSOLE_RESULT_DOUBLES + side * kSideValues + index];
}

// The largest of U_j and U_l; none valid when either is not.
double Row_U(const KonsoleResults& r, int i, int side) {
  const double j = Value(r, i, side, 0), l = Value(r, i, side, 7);
  if (j < kInvalid || l < kInvalid) return -1.0;
  return std::max({j, l, 0.0});
}

}  // namespace

std::vector<int> Konsole_Result_Columns(const KonsoleResults& r, int side) {
  std::vector<int> shown;
  int parts[4] = {};
  for (int c = 0; c < kColumnCount; ++c)
    for (int i = 0; i < r.count; ++i)
      if (Value(r, i, side, kColumns[c].index) > kShown) {
        shown.push_back(c);
        ++parts[kColumns[c].group];
        break;
      }
  // A single component says no more than its resulting value.
  std::erase_if(shown, [&](int c) {
    const Group g = kColumns[c].group;
    return (g == kJointPart || g == kLoadPart) && parts[g] == 1;
  });
  return shown;
}

void Konsole_Print_Results_Table(const KonsoleData* d, int side, OliDoc* doc) {
  const KonsoleResults& r = d->results;
  if (!doc || !r.values) return;
  const bool two = d->part.sides == KONSOLE_BOTH;
  const std::vector<int> shown = Konsole_Result_Columns(r, side);
  int k[5] = {};
  for (int c : shown) ++k[kColumns[c].group];
  k[4] = 1;
  Oli_Write_Text(doc, "%s╬HAusnutzungen%s\n", g_oli_line_prefix, two ? " je Anschlussseite" : "");
  Oli_End_Text_Block(doc);
  OLI_setFlags(doc, 0x280);
  const int wide = static_cast<int>(shown.size()) == kColumnCount || r.count > kWideCount ? 2 : 0;
  Oli_Stream_Printf(doc, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7");
  Oli_Stream_Printf(doc, " 0 0 0 0 0 0 0 %d", wide);
  double at[5];
  int sum = 0;
  for (int g = 0; g < 5; ++g) at[g] = 8.0 * (sum += k[g]) + 4.5;
  Oli_Stream_Printf(doc, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf\n", at[0], at[1], at[2], at[3], at[4]);
  Oli_Stream_Printf(doc, " Lk  ");
  for (int c : shown) Oli_Stream_Printf(doc, "%s", kColumns[c].label);
  Oli_Stream_Printf(doc, "   U    \n --  ");
  for (size_t c = 0; c <= shown.size(); ++c) Oli_Stream_Printf(doc, "    --- ");
  Oli_Stream_Printf(doc, "\n");
  std::vector<double> top(shown.size(), -2.0);
  double top_U = -2.0;
  for (int i = 0; i < r.count; ++i) {
    for (size_t c = 0; c < shown.size(); ++c) top[c] = std::max(top[c], Value(r, i, side, kColumns[shown[c]].index));
    top_U = std::max(top_U, Row_U(r, i, side));
  }
  for (int i = 0; i < r.count; ++i) {
    Oli_Stream_Printf(doc, " %-4d", i + 1);
    for (size_t c = 0; c < shown.size(); ++c)
      Oli_Write_Utilisation_Cell(doc, top[c], Value(r, i, side, kColumns[shown[c]].index));
    Oli_Write_Utilisation_Cell(doc, top_U, Row_U(r, i, side));
    Oli_Stream_Printf(doc, "\n");
  }
  Oli_Stream_Printf(doc, "#END_OF_TEXT\n");
  OLI_setYPositionCM(doc, OLI_YPOS_MOVE, -0.5);
  OLI_setFlags(doc, 0x380);
  Oli_Para_Set_Mode(3);
  int item = 0;
  for (int c : shown) Oli_Write_List_Item(doc, item++, 3, kColumns[c].legend);
  Oli_Write_List_Item(doc, item, 3, two ? "U: Ausnutzung je Anschlussseite" : "U: Ausnutzung der Verbindung");
  Oli_Write_Text(doc, "\n%s╬H*╬r) maximale Ausnutzung%s\n", g_oli_line_prefix, two ? " je Anschlussseite" : "");
  Oli_End_Text_Block(doc);
  Oli_Para_Set_Mode(4);
  Oli_Para_Add_Space_Before(0.3);
}
