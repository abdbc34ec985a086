/*
 * Prompt for one conformity's value and description. The caller sets peTipo, and for a change
 * (peTipo 2) also psConfValue and psConfDescri, before the first showing, when showEvent copies
 * them into the boxes. OK insists on a description, writes both texts back into the same two
 * fields and sets pbEfetuouOperacao. Leaving through reject() keeps the caller's texts and clears
 * that flag.
 */
#include "wizard/forms/frmCadEstudoNovaConformidade.h"

#include "data/CStr.h"
#include "shell/JanelaPequena.h"
#include "wizard/forms/PromptAssistente.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmCadEstudoNovaConformidade::frmCadEstudoNovaConformidade(QWidget* parent) : QDialog(parent) {
    txtValor = new QLineEdit(this);
    txtValor->setObjectName(QStringLiteral("txtValor"));
    txtValor->setMaxLength(3);
    txtNovoCampo = new QLineEdit(this);
    txtNovoCampo->setObjectName(QStringLiteral("txtNovoCampo"));
    txtNovoCampo->setMaxLength(100);
    txtNovoCampo->setMinimumWidth(360);
    cmdOK = PromptAssistente::BotaoOk(*this);
    cmdCancelar = PromptAssistente::BotaoCancelar(*this);
    connect(cmdOK, &QPushButton::clicked, this, &frmCadEstudoNovaConformidade::cmdOK_Click);

    auto* valor = new QGroupBox(QStringLiteral("Conformidade"), this);
    (new QHBoxLayout(valor))->addWidget(txtValor);
    auto* descricao = new QGroupBox(QStringLiteral("Descrição"), this);
    (new QHBoxLayout(descricao))->addWidget(txtNovoCampo);
    auto* linha = new QHBoxLayout;
    linha->addWidget(valor);
    linha->addWidget(descricao, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(linha);
    raiz->addLayout(JanelaPequena::LinhaBotoes({cmdOK, cmdCancelar}));
    PromptAssistente::Configura(*this, "frmCadEstudoNovaConformidade",
                                QStringLiteral("Nova Conformidade"));
}

void frmCadEstudoNovaConformidade::showEvent(QShowEvent* event) {
    // The fields are read here because the caller can only set them once the constructor has
    // returned. The guard keeps typed text when the same window is hidden and shown again.
    if (!carregado_) {
        carregado_ = true;
        pbEfetuouOperacao = false;
        if (peTipo == 2) {
            setWindowTitle(QStringLiteral("Alterar Conformidade"));
            txtNovoCampo->setText(psConfDescri);
            txtValor->setText(psConfValue);
        } else {
            setWindowTitle(QStringLiteral("Nova Conformidade"));
            txtNovoCampo->clear();
            txtValor->clear();
        }
        txtValor->setFocus();
    }
    QDialog::showEvent(event);
}

void frmCadEstudoNovaConformidade::cmdOK_Click() {
    // Only the description is required; the value may stay empty. Trimming serves the test alone,
    // so outer spaces in an accepted description are stored as typed.
    if (TrimEspacos(txtNovoCampo->text()).isEmpty()) {
        PromptAssistente::Aviso(QStringLiteral("Nomeie o novo campo."));
        txtNovoCampo->setFocus();
        return;
    }
    psConfDescri = txtNovoCampo->text();
    psConfValue = txtValor->text();
    pbEfetuouOperacao = true;
    accept();
}

void frmCadEstudoNovaConformidade::reject() {
    pbEfetuouOperacao = false;
    QDialog::reject();
}
