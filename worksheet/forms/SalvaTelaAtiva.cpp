#include "worksheet/forms/SalvaTelaAtiva.h"

#include "data/cls_Estudo.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

void SalvaTelaAtiva() {
    if (!gEstudo || gEstudo->StatusRevisao() != 1)
        return;
    const QString tela = gEstudo->TelaAtiva();
    if (tela == QLatin1String("frmCadItens")) {
        if (frmCadItens* form = frmCadItens::Aberta())
            form->SalvaItens();
    } else if (tela == QLatin1String("frmResultados")) {
        if (frmResultados* form = frmResultados::Aberta())
            form->SalvaDadosResultado();
    }
}
