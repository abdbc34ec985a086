/*
 * Asks for one name and returns it through public members. The caller reads pbEfetuouOperacao once
 * the dialog has closed, and uses psModeloDescricao only when it is true.
 */
#include "methodologies/fmea/forms/frmCadEquipamento.h"

#include "data/CStr.h"
#include "shell/JanelaPequena.h"
#include "wizard/forms/PromptAssistente.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmCadEquipamento::frmCadEquipamento(QWidget* parent) : QDialog(parent) {
    txtNovoTemplate = new QLineEdit(this);
    txtNovoTemplate->setObjectName(QStringLiteral("txtNovoTemplate"));
    txtNovoTemplate->setMaxLength(255);
    txtNovoTemplate->setMinimumWidth(360);
    cmdOK = PromptAssistente::BotaoOk(*this);
    cmdCancelar = PromptAssistente::BotaoCancelar(*this);
    connect(cmdOK, &QPushButton::clicked, this, &frmCadEquipamento::cmdOK_Click);

    auto* moldura = new QGroupBox(QStringLiteral("Descrição"), this);
    auto* dentro = new QHBoxLayout(moldura);
    dentro->addWidget(txtNovoTemplate);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(moldura);
    raiz->addLayout(JanelaPequena::LinhaBotoes({cmdOK, cmdCancelar}));
    PromptAssistente::Configura(*this, "frmCadEquipamento", QStringLiteral("Novo Item"));
}

void frmCadEquipamento::cmdOK_Click() {
    // Trimming serves only this test: three spaces are refused and the dialog stays open, but "
    // Bomba " is stored with its spaces.
    if (TrimEspacos(txtNovoTemplate->text()).isEmpty()) {
        PromptAssistente::Aviso(QStringLiteral("Informe o nome do novo modelo."));
        txtNovoTemplate->setFocus();
        return;
    }
    psModeloDescricao = txtNovoTemplate->text();
    pbEfetuouOperacao = true;
    accept();
}

// Esc and the window's close button also end here in Qt. Clearing the flag matters when the same
// object is shown again after an earlier Ok; psModeloDescricao keeps its old text.
void frmCadEquipamento::reject() {
    pbEfetuouOperacao = false;
    QDialog::reject();
}
