/*
 * Prompt for a single line of text, either new or a rewording. The caller sets peTipo, psTitulo
 * and, for peTipo 2, psNovoCampoDescri before the first showing, when Form_Load turns them into
 * the window's title and text. OK stores the text in psNovoCampoDescri and sets pbEfetuouOperacao;
 * reject() leaves the text alone and clears the flag.
 */
#include "wizard/forms/frmCadEstudoNovoCampo.h"

#include "data/CStr.h"
#include "shell/JanelaPequena.h"
#include "wizard/forms/PromptAssistente.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmCadEstudoNovoCampo::frmCadEstudoNovoCampo(QWidget* parent) : QDialog(parent) {
    txtNovoCampo = new QLineEdit(this);
    txtNovoCampo->setObjectName(QStringLiteral("txtNovoCampo"));
    txtNovoCampo->setMinimumWidth(360);
    cmdOK = PromptAssistente::BotaoOk(*this);
    cmdCancelar = PromptAssistente::BotaoCancelar(*this);
    connect(cmdOK, &QPushButton::clicked, this, &frmCadEstudoNovoCampo::cmdOK_Click);

    auto* moldura = new QGroupBox(QStringLiteral("Descrição"), this);
    auto* dentro = new QHBoxLayout(moldura);
    dentro->addWidget(txtNovoCampo);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(moldura);
    raiz->addLayout(JanelaPequena::LinhaBotoes({cmdOK, cmdCancelar}));
    PromptAssistente::Configura(*this, "frmCadEstudoNovoCampo", QStringLiteral("Novo Campo"));
}

void frmCadEstudoNovoCampo::showEvent(QShowEvent* event) {
    if (!carregado_) {
        carregado_ = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

// Runs once per window. The text is selected at the end, so typing replaces an old wording at
// once.
void frmCadEstudoNovoCampo::Form_Load() {
    pbEfetuouOperacao = false;
    if (peTipo == 2) {
        txtNovoCampo->setText(psNovoCampoDescri);
        setWindowTitle(QStringLiteral("Alterar"));
    } else {
        txtNovoCampo->clear();
        // psTitulo counts only for a new entry, and a blank one falls back to the standard title.
        setWindowTitle(TrimEspacos(psTitulo).isEmpty() ? QStringLiteral("Novo Campo") : psTitulo);
    }
    txtNovoCampo->setFocus();
    txtNovoCampo->selectAll();
}

void frmCadEstudoNovoCampo::cmdOK_Click() {
    if (TrimEspacos(txtNovoCampo->text()).isEmpty()) {
        PromptAssistente::Aviso(QStringLiteral("Nomeie o novo campo."));
        txtNovoCampo->setFocus();
        return;
    }
    psNovoCampoDescri = txtNovoCampo->text();
    pbEfetuouOperacao = true;
    // Both ways out clear psTitulo, so the title given for one question does not stay in the
    // object after it.
    psTitulo.clear();
    accept();
}

void frmCadEstudoNovoCampo::reject() {
    pbEfetuouOperacao = false;
    psTitulo.clear();
    QDialog::reject();
}
