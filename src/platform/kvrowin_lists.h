#pragma once
// Windowing library stand-in: string lists of choice fields in property sheets.
// Included by kvrowin.h; include kvrowin.h, not this file.
