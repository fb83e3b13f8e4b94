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
