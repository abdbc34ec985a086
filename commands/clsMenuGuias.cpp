// Guide pickers on the current cell of the items worksheet, and the critical-control-point
// decision of a HACCP item.
#include "commands/CelulaItens.h"
#include "commands/SeletorGuia.h"
#include "commands/clsMenu.h"

#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/cls_Metodologia.h"
#include "methodologies/hazop/forms/JanelasHazop.h"
#include "methodologies/hazop/forms/frmGuias.h"
#include "shell/EscritaPlanilha.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/mod_Planilha.h"

using CelvixLib::Celvix;

namespace {

bool MesmaChave(const QString& a, const QString& b) {
    return !b.trimmed().isEmpty() && a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The HAZOP picker is built: it serves 99 to 101 whenever the dispatcher is linked.
const bool kGuiasHazop = [] {
    SeletoresGuia().insert(QStringLiteral("frmGuias"),
                           [](int pCampo, const QString& psPkeyCampo, const QString& psTexto) {
                               return frmGuias::Mostra(pCampo, psPkeyCampo, psTexto);
                           });
    return true;
}();

} // namespace

void clsMenu::InsereGuia() {
    const GuiaComandoDef* def = GuiaPorCodigo(m_ItemMenu);
    const std::optional<CelulaItens> atual = CelulaItensAtual();
    cls_Metodologia* metodologia = MetodologiaAtual();
    if (!def || !atual || !metodologia || atual->row < 1 || atual->Excluida())
        return;
    const int estudo = gEstudo->EstudoAtual();
    // Each command uses the methodology object of its own kind.
    if (estudo != def->estudos[0] && estudo != def->estudos[1])
        return;
    Celvix& flx = atual->flx;
    const qint16 iRow = atual->row, iCol = atual->col;
    const QString chave = flx.jvk_GetHideValue(0, iCol);
    int pCampo = -1;
    for (size_t i = 0; i < def->campos.size() && def->campos[i]; ++i) {
        if (MesmaChave(chave, metodologia->RetornaPkeyCampo(def->campos[i]))) {
            pCampo = def->pCampos[i];
            break;
        }
    }
    if (pCampo < 0) {
        if (def->recusaColuna)
            Recusa(CondicaoRecusa::ColunaSemGuia);
        return;
    }
    // The deviation cell of a traditional HAZOP study takes the deviation wizard instead.
    if (m_ItemMenu == 99 && estudo == 2) {
        InsereGuiaDesvioPerigo();
        return;
    }
    const SeletorGuia seletor = SeletoresGuia().value(QString::fromLatin1(def->seletor));
    if (!seletor)
        return;
    // The picker starts from the text typed so far.
    EscritaPlanilha escrita(flx, iRow, iCol);
    const std::optional<QString> texto = seletor(pCampo, chave, flx.jvk_GetValue(iRow, iCol));
    if (!texto)
        return;
    flx.jvk_SetValue(iRow, iCol, *texto, QString(), def->posiciona);
    // Coloured as a typed text is, whichever picker wrote it: the change list reads the colours.
    mod_Planilha::MarcaAlteracaoCelula(flx, iRow, iCol, *texto);
    escrita.Escrita(iRow);
}

void clsMenu::DefinirPCC() {
    const std::optional<CelulaItens> atual = CelulaItensAtual();
    cls_Metodologia* metodologia = MetodologiaAtual();
    if (!atual || !metodologia || gEstudo->EstudoAtual() != 5 || atual->row < 1 ||
        atual->Excluida())
        return;
    frmCadItens* itens = &atual->itens;
    Celvix& flx = atual->flx;
    const qint16 iRow = atual->row, iCol = atual->col;
    const QString chavePCC = metodologia->RetornaPkeyCampo(7);
    if (!MesmaChave(flx.jvk_GetHideValue(0, iCol), chavePCC))
        return;
    // Without a measures column the decision runs on empty measures and only the PCC cell is
    // written: no other column is read or written in its place.
    const QString chaveMedidas = metodologia->RetornaPkeyCampo(8);
    const int colMedidas =
        chaveMedidas.trimmed().isEmpty() ? 0 : itens->RetornaColunaCampo(chaveMedidas);
    const int colPCC = itens->RetornaColunaCampo(chavePCC);
    if (colPCC <= 0 || gEstudo->StatusRevisao() != 1 || !DefinePCCHACCP())
        return;
    EscritaPlanilha escrita(flx, iRow, iCol);
    const std::optional<DecisaoPCC> decisao =
        DefinePCCHACCP()(colMedidas > 0 ? flx.jvk_GetValue(iRow, colMedidas) : QString());
    if (!decisao)
        return;
    const QString pcc = decisao->bPCC ? QStringLiteral("S") : QStringLiteral("N");
    if (colMedidas > 0) {
        flx.jvk_SetValue(iRow, colMedidas, decisao->medidas);
        mod_Planilha::MarcaAlteracaoCelula(flx, iRow, colMedidas, decisao->medidas);
    }
    flx.jvk_SetValue(iRow, colPCC, pcc, QString(), false, 3);
    mod_Planilha::MarcaAlteracaoCelula(flx, iRow, colPCC, pcc);
    escrita.Escrita(iRow);
}
