#pragma once

// Installs every subsystem's hooks and windows as the program starts them: the methodologies,
// the password prompt, the menu and its dispatcher, then each window family. The globals the
// hooks reach (gZuv, gEstudo, gModel) are made before.
void InstalaPrograma();
