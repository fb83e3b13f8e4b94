#pragma once
// Windowing library stand-in: property sheets, scrollable areas and the calls of input pages.
// Included by kvrowin.h; include kvrowin.h, not this file.
