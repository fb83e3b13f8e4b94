#pragma once
// Windowing library stand-in: mouse, keys, platform messages, menus, in-place editors, clipboard, file dialog.
// Included by kvrowin.h; include kvrowin.h, not this file.
