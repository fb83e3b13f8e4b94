#pragma once
// The files the renderer opens besides the document's own: the name mapping a
// caller installs (OliView_Set_Path_Map), and pictures read from their folders
// only as regular files inside them.

#include <cstddef>
#include <string>

#include "render/olirender.h"

namespace oliview {

// The most bytes a picture may have.
inline constexpr size_t kMaxPictureBytes = size_t(16) << 20;

// The name of a file as this system opens it; dest, or null when it does not
// fit. Names stay as they are until a mapping is installed.
char* Map_Path(const char* path, char* dest, int capacity);
// Installs the mapping; null restores names as they are.
void Set_Path_Map(OliViewPathMap map);

// How reading a picture of a folder ended.
enum PictureRead { PICTURE_READ, PICTURE_MISSING, PICTURE_REFUSED, PICTURE_NO_FILE, PICTURE_TOO_LARGE };

// Reads the picture `name` (a relative name, '/' as separator) of the folder:
// it must lie inside the folder after every link is followed, be a regular
// file and not larger than kMaxPictureBytes. A pipe is never waited for.
PictureRead Read_Folder_Picture(const std::string& folder, const std::string& name, std::string* bytes);
// The name as a relative path inside its folder: '\' as '/', no empty
// leading part; false for an absolute name, a drive or a ".." step.
bool Relative_Picture_Name(std::string name, std::string* out);

}  // namespace oliview
