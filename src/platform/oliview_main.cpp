// oliview: renders a printout document to an HTML page and, on request, to PDF.

#include "platform/kvrowin.h"

int main(int argc, char** argv) {
  OliView_Default_Environment();
  return OliView_Command(argc, argv);
}
