#pragma once

// Hands the shell's own windows (splash, start-up message, new-study notice, the user's company
// data) to the start-up procedure, the main window and the commands.
void InstalaJanelasShell();
