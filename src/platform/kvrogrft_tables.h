#pragma once
// Document library stand-in: OLI tables shown in a sheet, and icons.
// Included by kvrogrft.h; include kvrogrft.h, not this file.
