#pragma once

// The HACCP windows as the rest of the program reaches them. Run InstalaJanelasHaccp once at
// start-up: it lends the critical-control-point decision to its command and to the PCC cells
// of the worksheet, the hazard picker to the guide commands, and the hazard list and template
// editor to the commands that open them.
void InstalaJanelasHaccp();
