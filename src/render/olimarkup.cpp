// Scanner of the printout's in-text markup.

#include "render/olimarkup.h"

#include "core/codepage.h"

size_t Oli_Markup_Length(const char* text) {
  if (!text || static_cast<unsigned char>(text[0]) != CP_OLI_ESCAPE) return 0;
  if (text[1] == '\0') return 1;
  if (text[1] == '{') {
    // A group runs to its closing brace; a group left open ends at the text's end.
    size_t i = 2;
    while (text[i] && text[i] != '}') ++i;
    return text[i] == '}' ? i + 1 : i;
  }
  return 2;
}
