#pragma once
// picgen's block of the splice-plate pictures.

#include <string>

// "lasche1.bmp", "lasche2.bmp" and "lasche3.bmp" into dir.
bool Write_Splice_Pictures(const std::string& dir);
