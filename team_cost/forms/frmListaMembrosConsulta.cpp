/*
 * Lets the user pick one person of the global member list and copies that person's fields out for
 * the caller. The constructor fills the list. Ok, a double click and Enter on the list all lead to
 * Confirma, which fills the ps members, sets pbEfetuouOperacao and accepts. The ps members hold a
 * choice only while that flag is true.
 */
#include "team_cost/forms/frmListaMembrosConsulta.h"

#include "data/forms/FiltroEnterEsc.h"
#include "data/forms/FiltroEscolhaLista.h"
#include "platform/ui/MsgBox.h"
#include "team_cost/forms/ListaMembrosView.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmListaMembrosConsulta::frmListaMembrosConsulta(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmListaMembrosConsulta"));
    setWindowTitle(QStringLiteral("Membros"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* fraMembros = new QGroupBox(QStringLiteral("Selecione o Membro:"), this);
    fraMembros->setObjectName(QStringLiteral("fraMembros"));
    lvwMembros = new QTreeWidget(fraMembros);
    lvwMembros->setObjectName(QStringLiteral("lvwMembros"));
    lista_membros::Configura(*lvwMembros, QStringLiteral("Nome"));
    auto* fraLayout = new QVBoxLayout(fraMembros);
    fraLayout->addWidget(lvwMembros);

    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(fraMembros, 1);
    raiz->addLayout(botoes);
    resize(640, 360);

    connect(cmdOk, &QPushButton::clicked, this, &frmListaMembrosConsulta::Confirma);
    connect(lvwMembros, &QTreeWidget::itemDoubleClicked, this, &frmListaMembrosConsulta::Confirma);
    FiltroEscolhaLista::Instalar(*lvwMembros)->AoEnter([this] { Confirma(); });
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Covers each way of rejecting the dialog, closing the window included, and not just the
    // Cancelar button.
    connect(this, &QDialog::rejected, this, [this] { pbEfetuouOperacao = false; });
    FiltroEnterEsc::Instalar(*this);

    CarregaListaMembros();
}

void frmListaMembrosConsulta::CarregaListaMembros() {
    lista_membros::PreencheDaListaGlobal(*lvwMembros);
}

void frmListaMembrosConsulta::Confirma() {
    const QTreeWidgetItem* item = lvwMembros->currentItem();
    // Qt can keep a current row that is not selected, for example one that only has the focus.
    // Both are tested so that a row the user does not see as chosen is not returned.
    if (!item || !item->isSelected()) {
        zk::ui::MsgBox(QStringLiteral("Selecione um membro."), zk::ui::vbInformation,
                       QString::fromLatin1(zk::ui::kAppTitle));
        return;
    }
    const Membro m = lista_membros::Selecionado(*lvwMembros);
    psNome = m.nome;
    // The same value is called funcao in Membro and psCargo here.
    psCargo = m.funcao;
    psEmpresa = m.empresa;
    psTelefone = m.telefone;
    psEmail = m.email;
    pbEfetuouOperacao = true;
    accept();
}
