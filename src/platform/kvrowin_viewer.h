#pragma once
// Windowing library stand-in: the viewer and printer of finished printouts, and help.
// Included by kvrowin.h; include kvrowin.h, not this file.
