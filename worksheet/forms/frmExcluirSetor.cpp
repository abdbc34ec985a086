#include "worksheet/forms/frmExcluirSetor.h"

#include "data/MainWindowHook.h"
#include "data/cls_Estudo.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/mdiPrincipal.h"
#include "worksheet/Setores.h"
#include "worksheet/forms/ListaSetores.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

namespace {

bool DoSetor(const QString& sPkeySetor, const QString& sPkeyJanela) {
    return sPkeyJanela.compare(sPkeySetor, Qt::CaseInsensitive) == 0;
}

// Closes a sheet window by code; in the main window as the program's own closing, so the
// study panel stays shown.
void Fecha(QWidget& janela) {
    mdiPrincipal* principal = mdiPrincipal::Instancia();
    if (principal && qobject_cast<QMdiSubWindow*>(janela.parentWidget()))
        principal->FechaFilha(janela.objectName());
    else
        janela.close();
}

// The sheets of a deleted sector close without their question: their rows are gone, and the
// user confirmed the deletion.
void FechaPlanilhasDoSetor(const QString& sPkeySetor) {
    if (frmCadItens* itens = frmCadItens::Aberta();
        itens && DoSetor(sPkeySetor, itens->psPkeySetor)) {
        itens->SetItensSalvos(true);
        Fecha(*itens);
    }
    if (frmResultados* resultados = frmResultados::Aberta();
        resultados && DoSetor(sPkeySetor, resultados->psPkeySetor)) {
        resultados->bResultadosSalvos = true;
        Fecha(*resultados);
    }
}

} // namespace

frmExcluirSetor::frmExcluirSetor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExcluirSetor"));
    setWindowTitle(QStringLiteral("Excluir Setores Existentes"));
    const ListaSetores l =
        MontaListaSetores(*this, QStringLiteral("Excluir"), QStringLiteral("Cancelar"), 219);
    lvwSetores = l.lvwSetores;
    cmdOK = l.cmdOK;
    cmdCancelar = l.cmdCancelar;
    connect(cmdOK, &QPushButton::clicked, this, &frmExcluirSetor::cmdOK_Click);
    CarregaSetores();
}

void frmExcluirSetor::CarregaSetores() {
    CarregaListaSetores(*lvwSetores);
}

void frmExcluirSetor::cmdOK_Click() {
    const QString chave = ChaveSetorSelecionado(*lvwSetores);
    if (chave.isEmpty() || !gEstudo)
        return;
    const QString descricao = lvwSetores->selectedItems().first()->text(0);
    if (zk::ui::MsgBox(QStringLiteral("Todas as informações e dados do estudo do setor ") +
                           descricao + QStringLiteral(" serão apagadas.\n\nDeseja continuar?"),
                       zk::ui::vbYesNo | zk::ui::vbQuestion,
                       QString::fromLatin1(zk::ui::kAppTitle)) != zk::ui::vbYes)
        return;
    // A failed deletion has already shown the data layer's box and changed nothing.
    if (Setores::ExcluiSetor(*gEstudo, chave)) {
        FechaPlanilhasDoSetor(chave);
        if (MainWindowHook* principal = MainWindow())
            principal->MontaArvoreEstudo();
    }
    accept();
}

void frmExcluirSetor::Mostra() {
    frmExcluirSetor dlg;
    zk::ui::ShowModal(dlg);
}
