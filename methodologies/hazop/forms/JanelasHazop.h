#pragma once

// The HAZOP windows as the rest of the program reaches them. Run InstalaJanelasHazop once at
// start-up: it lends the deviation wizard to the worksheet's deviation cells, and the guide
// viewer and the deviation tree to the commands that open them.
void InstalaJanelasHazop();

// Commands on the open items worksheet; each does nothing while none is open.
// "Informações de Desvio/Perigo": the deviation tree of the worksheet.
void MostraInformacoesDesvioPerigo();
// Insert guide: the deviation wizard for the current cell when it is a Desvio/Perigo cell of a
// "HAZOP tradicional" worksheet.
void InsereGuiaDesvioPerigo();
