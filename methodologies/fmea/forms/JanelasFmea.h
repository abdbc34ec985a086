#pragma once

// The FMEA windows as the rest of the program reaches them. Run InstalaJanelasFmea once at
// start-up: it lends the three pickers to the guide commands and the failure-mode and category
// pickers to the FMEA band, the viewers and editors to the commands that open them, the
// category checklist to the worksheet's failure-category cells and the library editor to the
// new-study wizard.
void InstalaJanelasFmea();
