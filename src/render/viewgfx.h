#pragma once
// Graphic blocks ("#SHOWGRAFIC") of the printout on the renderer's page.

#include <string>

#include "render/viewpage.h"

namespace oliview {

// Reads the block after its "#SHOWGRAFIC" line up to its end line; pictures
// of the document are looked for in base_folder.
void Read_Graphic(Doc& d, Reader& r, const std::string& base_folder);

}  // namespace oliview
