#pragma once
// The viewer grview, which follows the connection sketch in a window of its
// own: one process per session, raised instead of started again while it runs.

// Raises the running viewer (its window to the front); 1 when one runs, else 0.
int Raise_Running_Viewer(void);
// Raises the running viewer, which reads the new hand-over by itself, or
// starts "grview_<application>.exe" with the hand-over path and the title
// (blanks as '~') and keeps its handle in g_viewer_process.
void Start_Viewer(const char* path, const char* title, int application);
