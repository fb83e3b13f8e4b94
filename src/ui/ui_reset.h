#pragma once
// Every module of the user interface back to the start, as in a process that
// has shown nothing yet: a second session in one process then begins as the
// first. What the shell registered at its start (exchange, import services)
// stays.

void Ui_Reset(void);
