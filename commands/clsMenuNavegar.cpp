// Navigation, sector, revision and item commands.
#include "commands/clsMenu.h"

#include "commands/CelulaItens.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "data/forms/GradeCelvix.h"
#include "gridcontrol/Celvix.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/PlanilhaEditavel.h"
#include "shell/mdiPrincipal.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmCadItensInfoConteudoRevisao.h"
#include "worksheet/forms/frmCadItensInserir.h"
#include "worksheet/forms/frmFolhaRosto.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

using CelvixLib::Celvix;

namespace {

// Background colour, kept as text, that a cell must have for ConteudoRevisaoAnterior to accept it
// as changed. The comparison is on the string, so the form must match what the grid returns.
const QString kCorAlterada = QStringLiteral("12648447");

// Reloads the revision selector and makes its last revision the current one.
void SelecionaUltimaRevisao(mdiPrincipal& principal) {
    principal.CarregaRevisoes();
    // With an empty list this index is -1, which leaves nothing selected.
    principal.cboRevisao->setCurrentIndex(principal.cboRevisao->count() - 1);
    // Called directly so that it runs even when the index was already the last one, a case in
    // which Qt emits no change signal.
    principal.cboRevisao_Click();
}

// The active sheet's grid for the first and last row commands.
Celvix* GradeAtiva(mdiPrincipal* principal) {
    // Gives null without a main window, or when the active window is neither the items worksheet
    // nor the results sheet. The worksheet's grid comes from its open form; otherwise it is
    // searched for in the active subwindow.
    if (!principal)
        return nullptr;
    // Upper case makes the name test independent of how the window name is written.
    const QString nome = principal->NomeJanelaAtiva().toUpper();
    if (nome != u"FRMCADITENS" && nome != u"FRMRESULTADOS")
        return nullptr;
    if (nome == u"FRMCADITENS" && frmCadItens::Aberta())
        return frmCadItens::Aberta()->flxItem;
    QMdiSubWindow* sub = principal->mdiArea->activeSubWindow();
    return sub ? mod_Planilha::GradeDe(sub->widget()) : nullptr;
}

// Ties the wait cursor to a scope. Qt stacks override cursors, so each set needs exactly one
// restore, and the destructor provides it on early returns too.
class CursorEspera {
public:
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

void clsMenu::IrSetor() {
    mdiPrincipal* principal = Principal();
    if (!principal)
        return;
    bool ok = false;
    QString setor;
    // The results are copied out of the dialog in the callback, by property name. If the dialog
    // never reports success, ok stays false and the tree is left alone.
    AbreJanela(QStringLiteral("frmSetor"), {}, true, [&](QDialog& dlg) {
        ok = dlg.property("pbEfetuouOperacao").toBool();
        setor = dlg.property("psPkeySetor").toString();
    });
    if (!ok)
        return;
    // The panel is shown before the search, so the sector is located in a tree the user can see.
    principal->MostraPainel(true);
    principal->ProcuraSetorNaArvore(setor);
}

void clsMenu::FolhaRostoSetor() {
    frmFolhaRosto dlg;
    dlg.psPkeySetor = gEstudo->PkeySetor();
    // Operation 2 goes with the current sector's key; NovoSetor opens the same form with operation
    // 1 and no key.
    dlg.pOperacao = 2;
    zk::ui::ShowModal(dlg);
}

void clsMenu::PlanilhaSetor() {
    AbrePlanilhaSetor(false);
}

void clsMenu::ResultadosSetor() {
    AbrePlanilhaSetor(true);
}

// Shared by the worksheet and results commands. The window of the same kind must close first, and
// if FechaFilha refuses, nothing is opened. The new window comes from a registered factory; when
// none is registered janela stays null and the command ends there.
void clsMenu::AbrePlanilhaSetor(bool bResultados) {
    mdiPrincipal* principal = Principal();
    if (!principal)
        return;
    const QString setor = gEstudo->PkeySetor().trimmed();
    if (!principal->FechaFilha(bResultados ? QStringLiteral("frmResultados")
                                           : QStringLiteral("frmCadItens")))
        return;
    // The sector's own description, so the title strip and the factors window have it.
    const QString desc =
        gEstudo->Database
            ? gEstudo->Database->GetField(QStringLiteral("seto_Descri"), QStringLiteral("setor"),
                                          QStringLiteral("seto_pkey = ?"), {setor})
            : QString();
    QWidget* janela = nullptr;
    if (bResultados && Janelas().Resultados)
        janela = Janelas().Resultados(setor);
    else if (!bResultados && Janelas().PlanilhaItens)
        janela = Janelas().PlanilhaItens(setor, desc);
    if (!janela)
        return;
    principal->MostraFilha(janela);
}

void clsMenu::IrItem() {
    AbreJanela(QStringLiteral("frmIrItem"), {}, true);
}

void clsMenu::InicioPlanilha() {
    // Row 0 holds the column titles, so the first item row is 1.
    if (Celvix* flx = GradeAtiva(Principal()); flx && flx->jvk_Rows() != 0)
        flx->jvk_GotoRow(1);
}

void clsMenu::FimPlanilha() {
    // The row count includes the title row: with 10 rows the indexes run from 0 to 9, and the jump
    // goes to 9.
    if (Celvix* flx = GradeAtiva(Principal()); flx && flx->jvk_Rows() != 0)
        flx->jvk_GotoRow(flx->jvk_Rows() - 1);
}

void clsMenu::NovaRevisao() {
    mdiPrincipal* principal = Principal();
    if (!principal)
        return;
    // The open sheets go first: each asks about its unsaved edits.
    if (!principal->DescarregaJanelas())
        return;
    // Set only after the sheets have closed, so their questions appear with the normal cursor. It
    // lasts through the reload of the revision list.
    CursorEspera espera;
    if (!gEstudo->AbrirRevisao())
        return;
    SelecionaUltimaRevisao(*principal);
}

// Runs as a chain in which any refusal stops the rest: confirmation, closing date, unloading the
// sheets, then the closing itself. The revision list is reloaded only after the closing has
// succeeded.
void clsMenu::FecharRevisao() {
    mdiPrincipal* principal = Principal();
    if (!principal)
        return;
    if (zk::ui::MsgBox(QStringLiteral("Deseja fechar a revisão atual ? \r\n\r\nAtenção, com a "
                                      "revisão fechada os dados só poderão ser visualizados "),
                       zk::ui::vbYesNo | zk::ui::vbQuestion,
                       QString::fromUtf8(zk::ui::kAppTitle)) != zk::ui::vbYes)
        return;
    bool ok = false;
    QDateTime data;
    QString descricao;
    // Date and description are copied out here because they are needed after the dialog call has
    // returned.
    AbreJanela(QStringLiteral("frmDataFinalRevisao"), {}, true, [&](QDialog& dlg) {
        ok = dlg.property("pbEfetuouOperacao").toBool();
        data = dlg.property("pdDataEncerramento").toDateTime();
        descricao = dlg.property("psDescricao").toString();
    });
    // A closed revision's sheets are never saved: the open sheet is saved or dropped first,
    // and only once the closing is confirmed, so a cancelled date leaves the sheets open.
    if (!ok || !principal->DescarregaJanelas() || !gEstudo->FecharRevisao(data, descricao))
        return;
    SelecionaUltimaRevisao(*principal);
    principal->cboRevisao_Click();
}

void clsMenu::NovoSetor() {
    frmFolhaRosto dlg;
    dlg.pOperacao = 1;
    zk::ui::ShowModal(dlg);
}

void clsMenu::NovoItem() {
    if (frmCadItens* itens = frmCadItens::Aberta())
        itens->IncluiItem();
}

void clsMenu::ExcluirItem() {
    if (frmCadItens* itens = frmCadItens::Aberta())
        itens->RemoverItem();
}

// Moves the current item to another position. It needs a real item row, so the title row and
// deleted rows are passed over silently.
void clsMenu::RemanejarItem() {
    const std::optional<CelulaItens> p = CelulaItensAtual();
    if (!p || p->row < 1 || p->Excluida())
        return;
    frmCadItens* itens = &p->itens;
    Celvix& flx = p->flx;
    // Column 0 shows the item's number, which is its position. Text such as " 7 " is trimmed to 7,
    // and text that is not a number gives 0.
    const int numero = flx.jvk_GetValue(p->row, 0).trimmed().toInt();
    frmCadItensInserir dlg;
    dlg.psTitle = QStringLiteral("Posição Atual: ") + QString::number(numero);
    dlg.piPosicaoAtual = numero;
    zk::ui::ShowModal(dlg);
    if (dlg.pbEfetuouOperacao)
        itens->RemanejaOrdemItem(numero, dlg.piNovaPosicao, true);
}

// Shows the previous revision's content of a changed cell. The deleted-row test comes first, so a
// deleted row gets its own refusal whatever colour its cell has.
void clsMenu::ConteudoRevisaoAnterior() {
    const std::optional<CelulaItens> atual = CelulaItensAtual();
    if (!atual)
        return;
    const CelulaItens& p = *atual;
    Celvix& flx = p.flx;
    if (p.Excluida()) {
        Recusa(CondicaoRecusa::LinhaExcluida);
        return;
    }
    if (flx.jvk_GetCellBackColor(p.row, p.col) != kCorAlterada) {
        Recusa(CondicaoRecusa::CelulaNaoAlterada);
        return;
    }
    frmCadItensInfoConteudoRevisao dlg;
    dlg.psItemConteudo = flx.jvk_GetValue(p.row, p.col);
    // Only the first 12 characters of the hidden value form the key handed to the dialog; a
    // shorter value is passed whole.
    dlg.psPkeyItemConteudoRevisaoAnterior = flx.jvk_GetHideValue(p.row, p.col).left(12);
    // The column title from row 0 names the field in the dialog.
    dlg.psCampo = flx.jvk_GetValue(0, p.col);
    zk::ui::ShowModal(dlg);
}

void clsMenu::CompararItem() {
    const std::optional<CelulaItens> atual = CelulaItensAtual();
    if (!atual)
        return;
    const CelulaItens& p = *atual;
    Celvix& flx = p.flx;
    // An item that is new in the current revision is refused before the comparison window opens.
    if (mod_Generic::LinhaItemNovo(GradeCelvix(flx), gEstudo->PkeyRevisao(), p.row)) {
        Recusa(CondicaoRecusa::CelulaItemNovo);
        return;
    }
    // The window gets its inputs by property name: the item's key, from the second hidden value of
    // column 0, and the row it came from.
    AbreJanela(QStringLiteral("frmCadItensCorrespondencia"),
               {{QStringLiteral("psPkeyItem"), flx.jvk_GetHideValue2(p.row, 0)},
                {QStringLiteral("piRow"), int(p.row)}},
               true);
}

void clsMenu::AlteracoesRevisao() {
    AbreJanela(QStringLiteral("frmCadItensInformaAlteracoes"), {}, true);
}

void clsMenu::ExcluirSetor() {
    AbreJanela(QStringLiteral("frmExcluirSetor"), {}, true);
}
