#pragma once
// picgen's block of the national-annex sheets' pictures.

#include <string>

// The flag strip, the button strip, the EN 1990 pages, the EN 1995 strip and
// the EN 1992 function pictures into dir/NAD.
bool Write_Nad_Pictures(const std::string& dir);
