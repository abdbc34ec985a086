/*
 * Lets the user pick a sector in a modal list and returns its key. Mostra builds the dialog, whose
 * constructor fills the list; cmdOK_Click sets psPkeySetor and pbEfetuouOperacao before accepting,
 * and Mostra copies the key only if the flag is still set.
 */
#include "worksheet/forms/frmSetor.h"

#include "platform/ui/UiHandler.h"
#include "worksheet/forms/ListaSetores.h"

#include <QPushButton>
#include <QTreeWidget>

frmSetor::frmSetor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSetor"));
    setWindowTitle(QStringLiteral("Setores Disponíveis"));
    const ListaSetores l =
        MontaListaSetores(*this, QStringLiteral("&Ok"), QStringLiteral("&Cancelar"), 220);
    lvwSetores = l.lvwSetores;
    cmdOK = l.cmdOK;
    cmdCancelar = l.cmdCancelar;
    connect(cmdOK, &QPushButton::clicked, this, &frmSetor::cmdOK_Click);
    CarregaSetores();
}

void frmSetor::CarregaSetores() {
    CarregaListaSetores(*lvwSetores);
}

void frmSetor::showEvent(QShowEvent* event) {
    // Forgets the outcome of an earlier showing.
    pbEfetuouOperacao = false;
    QDialog::showEvent(event);
}

void frmSetor::cmdOK_Click() {
    const QString chave = ChaveSetorSelecionado(*lvwSetores);
    if (chave.isEmpty())
        return;
    psPkeySetor = chave;
    pbEfetuouOperacao = true;
    accept();
}

void frmSetor::done(int r) {
    // reject() ends here too, so a cancelled dialog cannot report a choice.
    if (r != QDialog::Accepted)
        pbEfetuouOperacao = false;
    QDialog::done(r);
}

bool frmSetor::Mostra(QString& sPkeySetor) {
    frmSetor dlg;
    zk::ui::ShowModal(dlg);
    if (!dlg.pbEfetuouOperacao)
        return false;
    sPkeySetor = dlg.psPkeySetor;
    return true;
}
