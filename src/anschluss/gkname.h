#pragma once
// The names of the basic components as the printout writes them.

// Size of the name buffer.
inline constexpr int GK_COMPONENT_NAME_SIZE = 48;

// The last name Gk_Component_Name made; overwritten by its next call.
extern char g_component_name_text[GK_COMPONENT_NAME_SIZE];

// The name of basic component n, short or long ("Grundkomponente n" for a
// number without a name). Returns g_component_name_text: copy the text
// before the next call.
const char* Gk_Component_Name(int n, int short_form);
