#pragma once
// Register 4 of the main sheet: the internal forces of the position.

#include "joint/jointdata.h"
#include "ui/loads_table.h"

// The load-table configuration of the joint under the application number.
LoadTableConfig Loads_Page_Config(const JointData& j, int app);
// Builds the register into the scroll view from g_joint; the table's index
// or -1. The right edge is not used.
int Sheet_Page_Forces(int view, int x, int y, int right);
// The selection tool is asked again at the next build (a new program run).
void Loads_Page_Forget_Tool(void);
// Back to the start: the tool asked again, the activity word on again.
void Loads_Page_Reset(void);
