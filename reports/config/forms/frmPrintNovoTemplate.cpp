/*
 * Asks for the description of a new template in a small prompt. The constructor builds the line
 * edit and the two buttons, and cmdOK_Click turns the typed text into the dialog's result:
 * psDescricao holds it and pbEfetuouOperacao tells the caller whether to use it.
 */
#include "reports/config/forms/frmPrintNovoTemplate.h"

#include "data/forms/FiltroEnterEsc.h"
#include "reports/config/PrintDatabases.h"
#include "shell/JanelaPequena.h"
#include "wizard/forms/PromptAssistente.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmPrintNovoTemplate::frmPrintNovoTemplate(QWidget* parent) : QDialog(parent) {
    txtNovoTemplate = new QLineEdit(this);
    txtNovoTemplate->setObjectName(QStringLiteral("txtNovoTemplate"));
    txtNovoTemplate->setMaxLength(50);
    // 6870 / 15 is 458, less 120 gives a minimum of 338 pixels.
    txtNovoTemplate->setMinimumWidth(6870 / 15 - 120);
    cmdOK = PromptAssistente::BotaoOk(*this, QStringLiteral("Ok"));
    cmdCancelar = PromptAssistente::BotaoCancelar(*this, "cmdCancelar");
    cmdCancelar->setText(QStringLiteral("Cancelar"));
    connect(cmdOK, &QPushButton::clicked, this, &frmPrintNovoTemplate::cmdOK_Click);

    auto* SSPanel4 = new QLabel(QStringLiteral("Descrição"), this);
    SSPanel4->setObjectName(QStringLiteral("SSPanel4"));
    SSPanel4->setFrameShape(QFrame::Panel);
    SSPanel4->setFrameShadow(QFrame::Raised);
    auto* icone = new QLabel(this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_FileDialogNewFolder).pixmap(24, 24));
    auto* linha = new QHBoxLayout;
    linha->addWidget(icone);
    linha->addWidget(SSPanel4);
    linha->addWidget(txtNovoTemplate, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(linha);
    raiz->addLayout(JanelaPequena::LinhaBotoes({cmdOK, cmdCancelar}));
    PromptAssistente::Configura(*this, "frmPrintNovoTemplate", QStringLiteral("Novo Modelo"))
        ->DefinePadrao(cmdOK, cmdCancelar);
}

void frmPrintNovoTemplate::cmdOK_Click() {
    // A blank description is a change of mind: the prompt closes without one.
    pbEfetuouOperacao = !PrintDatabases::EmBranco(txtNovoTemplate->text());
    // The text goes out exactly as typed, with any spaces around it. A blank one leaves
    // psDescricao null, and pbEfetuouOperacao is false in step with the rejected result, so a
    // caller may test either.
    psDescricao = pbEfetuouOperacao ? txtNovoTemplate->text() : QString();
    if (pbEfetuouOperacao)
        accept();
    else
        reject();
}
