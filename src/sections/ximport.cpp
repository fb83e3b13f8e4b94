// Imported sections of the sibling cross-section program.

#include "sections/ximport.h"

#include "sections/dwqb.h"

int g_ximport_enabled = 0;

void Ximport_Enable(void) {
  g_ximport_enabled = 1;
  g_dwqb_plastic_enabled = 1;
}
