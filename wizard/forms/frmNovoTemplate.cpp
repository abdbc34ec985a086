/*
 * Asks for the description of a new template and keeps it in mvarDescricao for the caller.
 * cmdOK_Click refuses a blank text and leaves the dialog open, otherwise it sets the flag and the
 * text and accepts. The reject override lowers the flag, so mvarEfetuouOperacao tells the two
 * outcomes apart.
 */
#include "wizard/forms/frmNovoTemplate.h"

#include "data/CStr.h"
#include "shell/JanelaPequena.h"
#include "wizard/forms/PromptAssistente.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmNovoTemplate::frmNovoTemplate(QWidget* parent) : QDialog(parent) {
    txtNovoTemplate = new QLineEdit(this);
    txtNovoTemplate->setObjectName(QStringLiteral("txtNovoTemplate"));
    txtNovoTemplate->setMaxLength(50);
    txtNovoTemplate->setMinimumWidth(320);
    cmdOK = PromptAssistente::BotaoOk(*this);
    cmdCancelar = PromptAssistente::BotaoCancelar(*this);
    connect(cmdOK, &QPushButton::clicked, this, &frmNovoTemplate::cmdOK_Click);

    auto* moldura = new QGroupBox(QStringLiteral("Descrição"), this);
    auto* dentro = new QHBoxLayout(moldura);
    dentro->addWidget(txtNovoTemplate);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(moldura);
    raiz->addLayout(JanelaPequena::LinhaBotoes({cmdOK, cmdCancelar}));
    PromptAssistente::Configura(*this, "frmNovoTemplate", QStringLiteral("Novo Modelo"));
}

void frmNovoTemplate::cmdOK_Click() {
    // Blanks are trimmed only for this test. The stored description is the text as typed, so "
    // Modelo A " keeps its outer blanks.
    if (TrimEspacos(txtNovoTemplate->text()).isEmpty()) {
        PromptAssistente::Aviso(QStringLiteral("Informe a descrição do novo Modelo"));
        txtNovoTemplate->setFocus();
        return;
    }
    mvarEfetuouOperacao = true;
    mvarDescricao = txtNovoTemplate->text();
    accept();
}

// QDialog also comes here for Escape and for the window's close button, so the flag is lowered on
// those ways out too. This matters when an instance is shown again after an accepted run had left
// the flag true.
void frmNovoTemplate::reject() {
    mvarEfetuouOperacao = false;
    QDialog::reject();
}
