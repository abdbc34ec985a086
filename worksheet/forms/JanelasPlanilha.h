#pragma once

// Hands the worksheet's windows (items worksheet, results sheet, cover sheet, position prompt,
// save of the active sheet) to the main window, binds the cover sheet's team to the member
// dialogs and the member list, and places the cost sheets in the main window's work area.
void InstalaJanelasPlanilha();
