#include "core/runmode.h"

int g_batch_mode = 0;
int g_viewer_program = 0;
