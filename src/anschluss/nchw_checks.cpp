// The checks of one side after its component summary.

#include "anschluss/nchw_checks.h"

#include "oli/olipara.h"
#include "oli/verdict.h"

int Nchw_Print_Component_Needed(OliDoc* doc, int n) {
  if (doc)
    Oli_Write_Text(doc, "%sGrundkomponente %d muss zur Bestimmung der effektiven Breiten ebenfalls berechnet werden %s\n",
                   g_oli_line_prefix, n, Verdict_Note_Mark());
  return 0;
}

void Nchw_Print_Component_Not_Required(OliDoc* doc) {
  if (doc)
    Oli_Write_Text(doc, "%sDie Berechnung der Grundkomponente ist nicht erforderlich %s\n", g_oli_line_prefix,
                   Verdict_Note_Mark());
}
