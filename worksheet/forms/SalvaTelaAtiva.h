#pragma once

// Saves the sheet window that is the active screen: the items worksheet or the results sheet,
// only while the current revision is open. Anything else does nothing.
void SalvaTelaAtiva();
