// Start of jointcalc: "Bauteilkennung Icon-Id File-Id Pos-Id" [-refresh].

#include "shell/jointcalc.h"

int main(int argc, char** argv) {
  Jointcalc_Register_Hooks();
  return Jointcalc_Run(argc, argv);
}
