/*
 * Edits the company, project and description of one analysis in a modal dialog. The caller sets
 * psPkey, shows the dialog and afterwards reads pbEfetuouOperacao. Showing it fills the fields,
 * Salva stores them, and done clears the key whichever way the dialog ends.
 */
#include "team_cost/forms/frmCustoNovo.h"

#include "data/CStr.h"
#include "data/ModelsDatabase.h"
#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextoDigitado.h"
#include "team_cost/mod_Custo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmCustoNovo::frmCustoNovo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCustoNovo"));
    setWindowTitle(QStringLiteral("Análise de Custo"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    txtEmpresa = new QLineEdit(this);
    txtEmpresa->setObjectName(QStringLiteral("txtEmpresa"));
    txtEmpresa->setMaxLength(100);
    txtPlanta = new QLineEdit(this);
    txtPlanta->setObjectName(QStringLiteral("txtPlanta"));
    txtPlanta->setMaxLength(100);
    txtDesc = new QPlainTextEdit(this);
    txtDesc->setObjectName(QStringLiteral("txtDesc"));
    txtDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons instead of entering a tab character in the description.
    txtDesc->setTabChangesFocus(true);

    cmdSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
    cmdSalvar->setObjectName(QStringLiteral("cmdSalvar"));
    QFont negrito = cmdSalvar->font();
    negrito.setBold(true);
    cmdSalvar->setFont(negrito);
    cmdFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Empresa"), txtEmpresa);
    campos->addRow(QStringLiteral("Projeto / Sistema"), txtPlanta);
    campos->addRow(QStringLiteral("Descrição"), txtDesc);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdSalvar);
    botoes->addWidget(cmdFechar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(campos, 1);
    raiz->addLayout(botoes);
    resize(520, 300);

    connect(cmdSalvar, &QPushButton::clicked, this, &frmCustoNovo::Salva);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    FiltroEnterEsc::Instalar(*this);
}

void frmCustoNovo::showEvent(QShowEvent* event) {
    pbEfetuouOperacao = false;
    // Stays blank for a new analysis or without a database, so the fields are cleared of what an
    // earlier showing left in them.
    mod_Custo::CabecalhoAnalise cab;
    if (cls_Database* db = ModelsDatabase(); db && !psPkey.trimmed().isEmpty())
        mod_Custo::LeCabecalho(*db, psPkey.trimmed(), cab);
    txtEmpresa->setText(cab.empresa);
    txtPlanta->setText(cab.planta);
    txtDesc->setPlainText(cab.descricao);
    txtEmpresa->setFocus();
    QDialog::showEvent(event);
}

void frmCustoNovo::Salva() {
    // Only the first two fields are required; the description may be empty. Trimming serves this
    // test alone, and the texts go to SalvaCabecalho as typed.
    if (TrimEspacos(txtEmpresa->text()).isEmpty() || TrimEspacos(txtPlanta->text()).isEmpty()) {
        zk::ui::MsgBox(QStringLiteral("Preencha os campos."), zk::ui::vbInformation,
                       QString::fromLatin1(zk::ui::kAppTitle));
        return;
    }
    cls_Database* db = ModelsDatabase();
    QString sPkey = psPkey.trimmed();
    // A failed save leaves the dialog open with the typed text and the flag still false.
    if (!db || !mod_Custo::SalvaCabecalho(
                   *db, sPkey,
                   {txtEmpresa->text(), txtPlanta->text(), zk::ui::TextoDe(*txtDesc->document())}))
        return;
    pbEfetuouOperacao = true;
    accept();
}

// accept and reject both end here, so saving and cancelling alike clear the key.
void frmCustoNovo::done(int r) {
    // The next opening is a new analysis unless the caller names one again.
    psPkey.clear();
    QDialog::done(r);
}
