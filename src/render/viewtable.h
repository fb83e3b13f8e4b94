#pragma once
// Table blocks ("#SHOWTABLE") of the printout on the renderer's page.

#include "render/viewpage.h"

namespace oliview {

// Reads the block after its "#SHOWTABLE" line up to its "#END_OF_TEXT".
void Read_Table(Doc& d, Reader& r);

}  // namespace oliview
