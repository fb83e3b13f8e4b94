#pragma once
// Paragraph blocks ("#SHOWPARA") of the printout on the renderer's page.

#include "render/viewpage.h"

namespace oliview {

// Reads the block after its "#SHOWPARA" line, with the blocks that continue it
// in another format, up to its end record.
void Read_Paragraph(Doc& d, Reader& r);

}  // namespace oliview
