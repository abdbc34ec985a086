#pragma once

#include <QString>

// The program's start-up, from the configuration object to the main window's event loop, run
// inside the application object that main makes. Gives back the process's exit status. From its
// start a write past the file-size limit fails with EFBIG rather than ending the process.
int IniciaPrograma();

// The lock file a running copy holds, so a second start of the same user is refused.
QString ArquivoTrava();
