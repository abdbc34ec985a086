#pragma once

// Saves the sheet window that is the active screen: the items worksheet or the results sheet
// only while the current revision is open, a cost sheet whatever the revision. Anything else
// does nothing.
void SalvaTelaAtiva();

// Before the current revision is closed: saves the open items worksheet and results sheet that
// hold unsaved edits, which a closed revision could no longer take. False, with the save's own
// error window shown, when one of them could not be saved: the revision must then stay open.
bool SalvaPlanilhasAntesDeFecharRevisao();
