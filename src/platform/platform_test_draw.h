#pragma once
// Test hooks of the pixel drawing; program code does not use them.

#include <cstdint>

// The framebuffer (0x00RRGGBB, row-major, w x h); valid until the next drawing
// call that changes the screen size.
const uint32_t* Platform_Framebuffer(int* w, int* h);
// One pixel, 0xFFFFFFFF outside the framebuffer.
uint32_t Platform_Pixel(int x, int y);
// The flushes so far (pxFlsh and the end of buffered drawing).
long long Platform_Flush_Count();
// The drawing state, framebuffer, saved screens, bitmap cache and graphic-text
// settings back to their start values; the screen size from the environment.
void Platform_Reset_Drawing();

#include <string>
#include <vector>

// Writes the framebuffer as an 8-bit RGB PNG: through a temporary name in
// the same folder, renamed into place. 0, or -1 with nothing left behind.
int Platform_Write_Png(const char* path);

// The record of the program's drawing calls, for the screen tests: each px
// call with its arguments and the drawing state it drew with.
struct PlatformDrawCall {
  std::string name;       // "pxLine", "pxRect", "pxText" ...
  std::vector<int> args;  // the int arguments in order (pxFill: n, then x0, y0, x1, y1 ...)
  std::string text;       // a text or file name argument (code page 850 bytes)
  int colour = 0;         // the drawing colour index
  uint32_t rgb = 0;       // its 0x00RRGGBB (0 for no colour)
  int font = 0;           // the raster font in force
  int line_style = 0;     // pxSLn's style; -1 for a user pattern
  unsigned int pattern = 0;  // the user pattern
  int mode = 0;           // pxSBop's mode
};
// 1 starts a fresh record, 0 stops recording (the record is kept).
void Platform_Draw_Calls_Record(int on);
const std::vector<PlatformDrawCall>& Platform_Draw_Calls();
