#include "anschluss/gkname.h"

#include <cstdio>

#include "anschluss/gktable.h"

char g_component_name_text[GK_COMPONENT_NAME_SIZE];

const char* Gk_Component_Name(int n, int short_form) {
  if (const GkComponent* row = Gk_Component(n)) {
    const char* text = short_form || !row->long_name ? row->short_name : row->long_name;
    std::snprintf(g_component_name_text, sizeof g_component_name_text, "%s", text);
    return g_component_name_text;
  }
  std::snprintf(g_component_name_text, sizeof g_component_name_text, "Grundkomponente %d", n);
  return g_component_name_text;
}
