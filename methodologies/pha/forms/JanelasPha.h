#pragma once

// The PHA windows as the rest of the program reaches them. Run InstalaJanelasPha once at
// start-up: it lends the guide picker to the guide commands, the viewers, editors and the
// sector's factor checklist to the commands that open them, and the checklist to the hazard
// and event cells of the PHA worksheet.
void InstalaJanelasPha();

// The factor checklist of the open worksheet's sector, shown modally; nothing while no
// worksheet is open.
void MostraFatoresSetor();
