// oliview: renders a printout document to an HTML page and, on request, to PDF.

#include "platform/kvrowin.h"

int main(int argc, char** argv) { return OliView_Command(argc, argv); }
