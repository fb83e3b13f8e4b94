#pragma once
// Section model build-up: the key of the section the thin-walled model holds.
// Every direct calculation of the model makes the next build rebuild.

#include "sections/dwqb.h"

// model_type of a key that stands for no section.
inline constexpr int XSMODEL_NO_SECTION = 99999;

extern DwqbModelKey g_xsmodel_current_key;

// The next build rebuilds the model.
void Xsmodel_Invalidate(void);
