#pragma once

// Hands the shell's own windows (splash, start-up message, new-study notice) to the
// start-up procedure and the main window.
void InstalaJanelasShell();
