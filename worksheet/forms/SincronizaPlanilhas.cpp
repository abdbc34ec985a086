/*
 * Carries a save in one of the two sheets over to the other while both are open. Saved results are
 * copied cell by cell into the worksheet of the same sector, matching rows by item key and columns
 * by field key, not by position. A saved worksheet instead makes the results sheet reload, or only
 * renumber when it shows another sector.
 */
#include "worksheet/forms/SincronizaPlanilhas.h"

#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"
#include "worksheet/mod_Planilha.h"

#include <QHash>

namespace SincronizaPlanilhas {

namespace {

// Grid row of each item key.
QHash<QString, int> LinhasPorItem(const CelvixLib::Celvix& flx) {
    QHash<QString, int> linhas;
    // Starts at 1 to pass the header, and leaves out merged rows, which hold deleted items. Keys
    // are upper-cased here and at the lookup, so case cannot break a match.
    for (int r = 1; r < flx.jvk_Rows(); ++r)
        if (!flx.jvk_VerifyMerge(r))
            linhas.insert(flx.jvk_GetHideValue(r, 0).toUpper(), r);
    return linhas;
}

} // namespace

void ResultadosSalvos(frmResultados& resultados) {
    frmCadItens* itens = frmCadItens::Aberta();
    if (!itens || itens->psPkeySetor != resultados.psPkeySetor)
        return;
    const CelvixLib::Celvix& origem = *resultados.flxItem;
    CelvixLib::Celvix& destino = *itens->flxItem;
    const QHash<QString, int> linhas = LinhasPorItem(destino);
    QHash<QString, QHash<QString, QString>> salvos;
    for (int c = 1; c < origem.jvk_Cols(); ++c) {
        // Only columns with an editor can hold results typed by the user; the rest are not copied.
        if (origem.jvk_GetControl(c) == CelvixLib::Control_None)
            continue;
        const QString chaveColuna = origem.jvk_GetHideValue(0, c);
        const int coluna = mod_Planilha::RetornaColunaCampo(destino, chaveColuna);
        // The grid keeps a hidden column hidden, off the current cell and out of the rows'
        // heights.
        for (int r = 1; r < origem.jvk_Rows(); ++r) {
            if (origem.jvk_VerifyMerge(r))
                continue;
            const QString item = origem.jvk_GetHideValue(r, 0).toUpper();
            // Recorded even when the worksheet lacks the row or column, so the full set of saved
            // texts reaches the call at the end.
            salvos[item].insert(chaveColuna.toUpper(), origem.jvk_GetValue(r, c));
            // Row 0 is the header and never in the map, so 0 can stand for "not found".
            const int linha = linhas.value(item, 0);
            if (coluna > 0 && linha > 0)
                destino.jvk_SetValue(linha, coluna, origem.jvk_GetValue(r, c));
        }
    }
    // Called after the cells are written; the map goes from item key to column key to text, both
    // keys in upper case.
    itens->Planilha().ResultadosSalvos(salvos);
}

void ItensSalvos(frmCadItens& itens, const QHash<QString, QString>& chavesNovas) {
    frmResultados* resultados = frmResultados::Aberta();
    if (!resultados)
        return;
    if (resultados->psPkeySetor == itens.psPkeySetor)
        resultados->RecarregaAposItens(chavesNovas);
    else
        resultados->AtualizaNumeros();
}

} // namespace SincronizaPlanilhas
