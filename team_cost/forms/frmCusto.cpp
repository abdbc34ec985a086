/*
 * Lets the user pick a cost analysis, see its total, maintain its header and go on to one of its
 * two cost sheets. The combo box holds each analysis's text with its key as item data, and that
 * key is what the actions on an existing analysis start from. Header work goes through a modal
 * frmCustoNovo, whose pbEfetuouOperacao tells whether the list must be read again. Configurar
 * passes the key on in the sheet's psPkeyCusto and then closes this window. The database is
 * fetched anew for each operation and may be null, so each use tests it first.
 */
#include "team_cost/forms/frmCusto.h"

#include "data/ModelsDatabase.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelaPequena.h"
#include "shell/mdiPrincipal.h"
#include "team_cost/forms/frmCustoNovo.h"
#include "team_cost/forms/frmCustoOrganizacao.h"
#include "team_cost/forms/frmCustoPessoas.h"
#include "team_cost/mod_Custo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmCusto::frmCusto(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmCusto"));
    setWindowTitle(QStringLiteral("Análise de Custo do Estudo"));
    // Closing destroys the window, which is what resets the guarded pointer kept by Mostra.
    setAttribute(Qt::WA_DeleteOnClose);

    cboAnalises = new QComboBox(this);
    cboAnalises->setObjectName(QStringLiteral("cboAnalises"));
    cboAnalises->setEditable(false);
    panTotal = new QLabel(this);
    panTotal->setObjectName(QStringLiteral("panTotal"));
    panTotal->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panTotal->setMinimumWidth(160);

    fraCusto = new QGroupBox(QStringLiteral("Análise de Custo do Estudo"), this);
    fraCusto->setObjectName(QStringLiteral("fraCusto"));
    optCustoPessoas =
        new QRadioButton(QStringLiteral("Custo das pessoas que participam do estudo"), fraCusto);
    optCustoPessoas->setObjectName(QStringLiteral("optCustoPessoas"));
    optCustoPessoas->setChecked(true);
    optCustoOrganizacao =
        new QRadioButton(QStringLiteral("Custo da organização do estudo"), fraCusto);
    optCustoOrganizacao->setObjectName(QStringLiteral("optCustoOrganizacao"));
    auto* opcoes = new QVBoxLayout(fraCusto);
    opcoes->addWidget(optCustoPessoas);
    opcoes->addWidget(optCustoOrganizacao);

    // The captions hold accented letters, so they are read as UTF-8; the object names are plain
    // ASCII.
    auto botao = [this](const char* texto, const char* nome) {
        auto* cmd = new QPushButton(QString::fromUtf8(texto), this);
        cmd->setObjectName(QString::fromLatin1(nome));
        return cmd;
    };
    cmdNova = botao("&Nova Análise", "cmdNova");
    QFont negrito = cmdNova->font();
    negrito.setBold(true);
    cmdNova->setFont(negrito);
    cmdEditar = botao("E&ditar Análise", "cmdEditar");
    cmdExcluir = botao("&Excluir Análise", "cmdExcluir");
    cmdConfigurar = botao("Configurar Custo", "cmdConfigurar");
    cmdSair = botao("Sair", "cmdSair");

    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Análises"), this), 0, 0);
    grade->addWidget(cboAnalises, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Custo Total"), this), 1, 0);
    grade->addWidget(panTotal, 1, 1, Qt::AlignLeft);
    grade->setColumnStretch(1, 1);
    auto* botoesAnalise = new QHBoxLayout;
    botoesAnalise->addWidget(cmdNova);
    botoesAnalise->addWidget(cmdEditar);
    botoesAnalise->addWidget(cmdExcluir);
    botoesAnalise->addStretch(1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(cmdConfigurar);
    rodape->addWidget(cmdSair);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grade);
    raiz->addLayout(botoesAnalise);
    raiz->addWidget(fraCusto);
    raiz->addLayout(rodape);
    resize(600, 280);

    // activated comes only from a choice by the user, not from setCurrentIndex, so filling the
    // list or selecting by code does not refresh the total.
    connect(cboAnalises, &QComboBox::activated, this, &frmCusto::MostraTotal);
    connect(cmdNova, &QPushButton::clicked, this, &frmCusto::Nova);
    connect(cmdEditar, &QPushButton::clicked, this, &frmCusto::Editar);
    connect(cmdExcluir, &QPushButton::clicked, this, &frmCusto::Excluir);
    connect(cmdConfigurar, &QPushButton::clicked, this, &frmCusto::Configurar);
    connect(cmdSair, &QPushButton::clicked, this, &QWidget::close);

    CarregaAnalises();
}

frmCusto* frmCusto::Mostra(bool bPessoas) {
    // The QPointer turns null when the window is destroyed, so a later call builds a new one
    // instead of using a dead pointer. The window has no parent, so nothing else deletes it.
    static QPointer<frmCusto> aberta;
    if (!aberta) {
        aberta = new frmCusto;
        JanelaPequena::CentralizaNaTela(*aberta, mdiPrincipal::Instancia());
    }
    (bPessoas ? aberta->optCustoPessoas : aberta->optCustoOrganizacao)->setChecked(true);
    aberta->show();
    aberta->raise();
    aberta->activateWindow();
    return aberta;
}

void frmCusto::CarregaAnalises() {
    cboAnalises->clear();
    if (cls_Database* db = ModelsDatabase())
        for (const mod_Custo::Analise& a : mod_Custo::CarregaAnalises(*db))
            cboAnalises->addItem(a.texto, a.chave);
    // A combo box selects its first item by itself when it is filled from empty. Going back to -1
    // means no analysis counts as chosen until the user, or the caller, picks one.
    cboAnalises->setCurrentIndex(-1);
}

QString frmCusto::CustoTotal(const QString& sPkey) {
    cls_Database* db = ModelsDatabase();
    return QString::number(db ? mod_Custo::CustoTotal(*db, sPkey) : 0.0, 'f', 4);
}

// An empty string stands for "nothing chosen", and callers test for it before they act.
QString frmCusto::ChaveEscolhida() const {
    return cboAnalises->currentIndex() < 0 ? QString() : cboAnalises->currentData().toString();
}

void frmCusto::MostraTotal() {
    const QString sPkey = ChaveEscolhida();
    if (sPkey.isEmpty())
        return;
    panTotal->setText(mod_Custo::FormataMoeda(CustoTotal(sPkey).toDouble()));
}

// After a save the reloaded list has no selection, so the first entry is selected here. That does
// not emit activated, hence the direct call to MostraTotal.
void frmCusto::Nova() {
    frmCustoNovo dlg(this);
    zk::ui::ShowModal(dlg);
    if (!dlg.pbEfetuouOperacao)
        return;
    CarregaAnalises();
    if (cboAnalises->count() > 0) {
        cboAnalises->setCurrentIndex(0);
        MostraTotal();
    }
}

void frmCusto::Editar() {
    const QString sPkey = ChaveEscolhida();
    if (sPkey.isEmpty())
        return;
    frmCustoNovo dlg(this);
    // The key must be set before the dialog is shown, because its showEvent reads the header with
    // it.
    dlg.psPkey = sPkey;
    zk::ui::ShowModal(dlg);
    if (dlg.pbEfetuouOperacao)
        CarregaAnalises();
}

void frmCusto::Excluir() {
    const QString sPkey = ChaveEscolhida();
    cls_Database* db = ModelsDatabase();
    if (sPkey.isEmpty() || !db)
        return;
    if (zk::ui::MsgBox(QStringLiteral("Deseja realmente excluir esta Análise de Custo ?"),
                       zk::ui::vbYesNo | zk::ui::vbQuestion,
                       QString::fromLatin1(zk::ui::kAppTitle)) != zk::ui::vbYes)
        return;
    if (mod_Custo::ExcluiAnalise(*db, sPkey)) {
        // A sheet of the deleted analysis could only save rows that belong to nothing.
        for (const char* nome : {"frmCustoOrganizacao", "frmCustoPessoas"}) {
            frmCustoPlanilha* planilha = frmCustoPlanilha::Aberta(QString::fromLatin1(nome));
            // Only a sheet showing the deleted key is dropped; a sheet open on another analysis
            // keeps its unsaved work.
            if (planilha && planilha->psPkeyCusto == sPkey)
                planilha->Descarta();
        }
    }
    // The reload below leaves no analysis chosen, so the panel goes back to zero.
    panTotal->setText(mod_Custo::FormataMoeda(0));
    CarregaAnalises();
}

// Three cases follow from the kind of sheet selected. One already open on this analysis is just
// brought forward with its edits; one open on another analysis is given the new key and reloaded
// in place; if there is none, a new one is created.
void frmCusto::Configurar() {
    const QString sPkey = ChaveEscolhida();
    if (sPkey.isEmpty()) {
        zk::ui::MsgBox(QStringLiteral("Selecione uma Análise de Custo"), zk::ui::vbInformation,
                       QString::fromLatin1(zk::ui::kAppTitle));
        return;
    }
    const bool bPessoas = optCustoPessoas->isChecked();
    frmCustoPlanilha* planilha = frmCustoPlanilha::Aberta(
        bPessoas ? QStringLiteral("frmCustoPessoas") : QStringLiteral("frmCustoOrganizacao"));
    if (planilha && planilha->psPkeyCusto != sPkey) {
        // The open sheet holds another analysis: it is reloaded, never saved under this key.
        if (!planilha->PodeFechar())
            return;
        // The key changes only after PodeFechar has agreed, since SalvaCusto stores the rows under
        // whatever psPkeyCusto holds at that moment.
        planilha->psPkeyCusto = sPkey;
        planilha->Carrega();
    }
    if (!planilha) {
        planilha = bPessoas ? static_cast<frmCustoPlanilha*>(new frmCustoPessoas)
                            : static_cast<frmCustoPlanilha*>(new frmCustoOrganizacao);
        // Set before Mostra, because the first showing loads the rows by this key.
        planilha->psPkeyCusto = sPkey;
    }
    frmCustoPlanilha::Mostra(*planilha);
    close();
}
