#pragma once
// picgen's block of the load tables' pictures.

#include <cstdint>
#include <string>

// Writes w x h pixels (0x00RRGGBB, rows of `stride` pixels) as a BMP
// (picgen_main.cpp).
bool Picgen_Write_Pixels(int w, int h, const uint32_t* px, int stride, const std::string& path);
// The load tables' column headers and system pictures into dir.
bool Write_Load_Pictures(const std::string& dir);
// The welded element sheet's picture of its weld loads (picgen_weld.cpp).
bool Write_Weld_Load_Picture(const std::string& dir);
