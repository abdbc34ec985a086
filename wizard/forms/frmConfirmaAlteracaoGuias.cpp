/*
 * Question shown after guide lists were changed: update the template, create a new one or leave
 * the templates alone. The caller sets AceitaNovasTemplates before the showing, since showEvent
 * reads it to enable the second option. The answer is in pOperacao, with psNomeTemplate for a new
 * template, and not in the dialog's result code, because OK can also end with 3.
 */
#include "wizard/forms/frmConfirmaAlteracaoGuias.h"

#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelaPequena.h"
#include "wizard/forms/PromptAssistente.h"
#include "wizard/forms/frmNovoTemplate.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmConfirmaAlteracaoGuias::frmConfirmaAlteracaoGuias(QWidget* parent) : QDialog(parent) {
    Label1 = new QLabel(QStringLiteral("O conteúdo das guias foram alteradas."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont negrito = Label1->font();
    negrito.setBold(true);
    Label1->setFont(negrito);
    Label2 = new QLabel(QStringLiteral("Você pode definir modelos padrões para utilização de suas "
                                       "guias e, assim, evitar o mesmo trabalho futuramente."),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);

    auto* moldura = new QGroupBox(QStringLiteral("O que deseja fazer? "), this);
    auto* opcoes = new QVBoxLayout(moldura);
    const QString textos[3] = {QStringLiteral("Atualizar o modelo atual"),
                               QStringLiteral("Criar um novo modelo"),
                               QStringLiteral("Utilizar as palavras sem alteração no modelo")};
    const char* cores[3] = {"color: #0000C0", "color: #0000C0", "color: #C00000"};
    // The position in Option1 decides the answer in cmdOK_Click: 0 gives pOperacao 2, 1 gives 1
    // and 2 gives 3. Texts and colours follow the same order.
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(textos[i], moldura);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->setStyleSheet(QLatin1String(cores[i]));
        opcoes->addWidget(Option1[i]);
    }
    // The preset choice is the option that is never disabled by showEvent, so OK has an answer
    // even when new templates are not accepted.
    Option1[0]->setChecked(true);

    cmdOK = PromptAssistente::BotaoOk(*this);
    cmdCancelar = PromptAssistente::BotaoCancelar(*this);
    connect(cmdOK, &QPushButton::clicked, this, &frmConfirmaAlteracaoGuias::cmdOK_Click);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Label1);
    raiz->addWidget(Label2);
    raiz->addWidget(moldura);
    raiz->addLayout(JanelaPequena::LinhaBotoes({cmdOK, cmdCancelar}));
    setObjectName(QStringLiteral("frmConfirmaAlteracaoGuias"));
    setWindowTitle(QStringLiteral("Confirmar Alterações"));
    // No close box: the answer comes from the buttons (Esc works Cancelar).
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint);
    setModal(true);
    setMinimumWidth(440);
    FiltroEnterEsc::Instalar(*this)->DefinePadrao(nullptr, cmdCancelar);
}

void frmConfirmaAlteracaoGuias::showEvent(QShowEvent* event) {
    if (!carregado_) {
        carregado_ = true;
        Option1[1]->setEnabled(mvarAceitaNovasTemplates);
        // 3 is the neutral answer, and it stands until OK finds another one.
        pOperacao = 3;
    }
    QDialog::showEvent(event);
}

// Turns the checked option into pOperacao and closes the window in every case. For a new template
// the name is asked first. If that second window ends without a name, pOperacao keeps the 3 set by
// showEvent and psNomeTemplate is not touched, so the templates stay unchanged although the dialog
// is accepted.
void frmConfirmaAlteracaoGuias::cmdOK_Click() {
    if (Option1[0]->isChecked()) {
        pOperacao = 2;
    } else if (Option1[1]->isChecked()) {
        frmNovoTemplate nome(this);
        zk::ui::ShowModal(nome);
        if (nome.mvarEfetuouOperacao) {
            pOperacao = 1;
            psNomeTemplate = nome.mvarDescricao;
        }
    } else {
        pOperacao = 3;
    }
    accept();
}

// Cancelling counts as leaving the templates unchanged, whatever option is checked.
void frmConfirmaAlteracaoGuias::reject() {
    pOperacao = 3;
    QDialog::reject();
}
