/*
 * Describes the FMEA sheets as a column table handed to the shared sheet class, and adds what FMEA
 * does differently: continuing the item above and filling the failure-category cell from a
 * checklist. The checklist is reached through a function slot that the window code fills, so the
 * sheet needs no dialog header.
 */
#include "methodologies/fmea/PlanilhaFMEA.h"

#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/fmea/TipoCampoFMEA.h"
#include "methodologies/fmea/cls_FMEA.h"
#include "methodologies/hazop/mod_HazopPalavraGuiaPlanilha.h"
#include "worksheet/mod_Planilha.h"

namespace tc = TipoCampoFMEA;

TabelaPlanilha TabelaPlanilhaFMEA() {
    using C = ColunaPlanilha;
    const TabelaTipoCampo& t = tc::Tabela();
    TabelaPlanilha tabela;
    tabela.tipoNumero = t.Chave(tc::Numero);
    // Fields 16 and 17 have width 0 on the items sheet, so their default is taken from sheet 2:
    // 2000 and 1200.
    tabela.colunas = {
        {t.Chave(tc::Frequencia), C::Lista, 550, true},
        {t.Chave(tc::Severidade), C::Lista, 550, true},
        {t.Chave(tc::Risco), C::Nenhum, 550, true},
        {t.Chave(tc::CategoriaFalha), C::Nenhum, 750},
        {t.Chave(tc::Acompanhamento1), C::Texto, 2000, false, true,
         t.LarguraPadrao(t.Chave(tc::Acompanhamento1), 2)},
        {t.Chave(tc::Acompanhamento2), C::Texto, 2000, false, true,
         t.LarguraPadrao(t.Chave(tc::Acompanhamento2), 2)},
    };
    // The component and the text the results sheet shows too, when the study has them.
    tabela.resultados = {
        {{t.Chave(tc::Componente1)}, 1700},
        {{t.Chave(tc::Resultado)}, 3500},
    };
    return tabela;
}

PlanilhaFMEA::PlanilhaFMEA() : PlanilhaPadrao(TabelaPlanilhaFMEA()) {}

void PlanilhaFMEA::ContinuaItemAnterior(CelvixLib::Celvix& flxItem, int iRow) {
    mod_HazopPalavraGuia::CopiaItemAnterior(flxItem, iRow);
}

std::function<std::optional<QString>(const QString&)>& PlanilhaFMEA::AbreCategoriasFalha() {
    // One slot for the whole program, returned by reference so that assigning to the result
    // installs the checklist. It starts empty, which is why ClicaCelula tests it before calling.
    static std::function<std::optional<QString>(const QString&)> abre;
    return abre;
}

bool PlanilhaFMEA::ClicaCelula(CelvixLib::Celvix& flx, int iRow, int iCol) {
    cls_FMEA* fmea = gEstudo ? gEstudo->Estudo_FMEA.get() : nullptr;
    // A closed revision's sheet is never saved: the checklist would write what no one keeps.
    if (!fmea || gEstudo->StatusRevisao() == 2 || !AbreCategoriasFalha() || iRow < 1 ||
        iRow >= flx.jvk_Rows() || iCol < 1 || flx.jvk_VerifyMerge(qint16(iRow)))
        return false;
    // The category column is recognised by the field key hidden in its header cell, not by
    // position. An empty key means the study lacks the field and must be refused here, or it would
    // match a column with no hidden key.
    const QString sColuna = fmea->RetornaPkeyCampo(tc::CategoriaFalha).trimmed();
    if (sColuna.isEmpty() ||
        flx.jvk_GetHideValue(0, qint16(iCol)).trimmed().compare(sColuna, Qt::CaseInsensitive) != 0)
        return false;
    const std::optional<QString> texto =
        AbreCategoriasFalha()(flx.jvk_GetValue(qint16(iRow), qint16(iCol)));
    // Cancelling gives no value at all; an empty text is a confirmed answer and is written,
    // clearing the cell.
    if (!texto)
        return false;
    flx.jvk_SetValue(qint16(iRow), qint16(iCol), *texto);
    mod_Planilha::MarcaAlteracaoCelula(flx, iRow, iCol, *texto);
    return true;
}
