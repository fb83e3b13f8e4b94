// The internal-force selection tool: whether it is there.

#include "ui/force_import.h"

#include <cstdio>

#include "platform/kvrowin.h"
#include "platform/osl.h"

int Force_Import_Tool_Installed(void) {
  const char* exec = QVXGetEnv("EXEC");
  if (!exec) return 0;
  char path[600];
  if (std::snprintf(path, sizeof path, "%s\\Kfwahl.exe", exec) >= int(sizeof path)) return 0;
  return Os_Access(path, 0) == 0 ? 1 : 0;
}
