#pragma once
// Windowing library stand-in: pixel drawing, colours, raster fonts, bitmaps and screen saves.
// Included by kvrowin.h; include kvrowin.h, not this file.
