#include "anschluss/gkname.h"

#include <cstdio>

char g_component_name_text[GK_COMPONENT_NAME_SIZE];

namespace {

struct Name {
  int n;
  const char* short_form;
  const char* long_form;  // null: as the short form
};

constexpr Name kNames[] = {
    {1, "Stützenstegfeld mit Schub", "Stützenstegfeld mit Schubbeanspruchung"},
    {2, "Stützensteg mit Querdruck", "Stützensteg mit Querdruckbeanspruchung"},
    {3, "Stützensteg mit Querzug", "Stützensteg mit Querzugbeanspruchung"},
    {4, "Stützenflansch mit Biegung", nullptr},
    {5, "Stirnblech mit Biegung", nullptr},
    {6, "Flanschwinkel mit Biegung", nullptr},
    {7, "Trägerflansch und -steg mit Druck", "Trägerflansch und -steg mit Druckbeanspruchung"},
    {8, "Trägersteg mit Zug", "Trägersteg mit Zugbeanspruchung"},
    {9, "Blech mit Zug, Druck oder Schub", "Blech mit Zug-, Druck- oder Schubbeanspruchung"},
    {10, "Schrauben mit Zug", "Schrauben mit Zugbeanspruchung"},
    {11, "Schrauben mit Abscheren", "Schrauben mit Abscherbeanspruchung"},
    {12, "Blech mit Lochleibung", "Blech mit Lochleibungsbeanspruchung"},
    {15, "Stirnblech mit Trennschicht", "Stirnblech mit thermischer Trennschicht"},
    {19, "Schweißnaht", nullptr},
    {20, "Gevouteter Träger mit Druck", "Gevouteter Träger mit Druckbeanspruchung"},
};

}  // namespace

const char* Gk_Component_Name(int n, int short_form) {
  for (const Name& name : kNames) {
    if (name.n != n) continue;
    const char* text = short_form || !name.long_form ? name.short_form : name.long_form;
    std::snprintf(g_component_name_text, sizeof g_component_name_text, "%s", text);
    return g_component_name_text;
  }
  std::snprintf(g_component_name_text, sizeof g_component_name_text, "Grundkomponente %d", n);
  return g_component_name_text;
}
