#pragma once
// Taking internal forces over from a structural model through the desktop's
// internal-force selection tool.

// 1 when the selection tool stands in the program folder (EXEC), else 0.
int Force_Import_Tool_Installed(void);
