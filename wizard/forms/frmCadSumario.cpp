/*
 * Window for reading and changing the summary of the study in gEstudo. Mostra builds it and runs
 * it modally, the first showing loads the text from the study's database, and Salvar writes it
 * back and closes only when that succeeded. Both the load and the save first check that a study
 * with a connected database is there.
 */
#include "wizard/forms/frmCadSumario.h"

#include "data/cls_Estudo.h"
#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/TextoDigitado.h"
#include "platform/ui/UiHandler.h"
#include "wizard/mod_DadosEstudo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmCadSumario::frmCadSumario(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCadSumario"));
    setWindowTitle(QStringLiteral("Sumário"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    lblAviso = new QLabel(
        QStringLiteral("Para configuração de fonte e alinhamento, acesse o recurso de impressão"),
        this);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setFrameShape(QFrame::StyledPanel);
    txtSumario = new QPlainTextEdit(this);
    txtSumario->setObjectName(QStringLiteral("txtSumario"));
    txtSumario->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtSumario->setMinimumSize(480, 300);

    cmdSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
    cmdSalvar->setObjectName(QStringLiteral("cmdSalvar"));
    // font() gives a read-only view of the button's font, so a copy is made bold and set back.
    QFont negrito = cmdSalvar->font();
    negrito.setBold(true);
    cmdSalvar->setFont(negrito);
    cmdFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    connect(cmdSalvar, &QPushButton::clicked, this, &frmCadSumario::cmdSalvar_Click);
    // Fechar leaves through reject(), without asking about or saving changed text.
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdSalvar);
    botoes->addWidget(cmdFechar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(lblAviso);
    raiz->addWidget(txtSumario);
    raiz->addLayout(botoes);

    FiltroEnterEsc::Instalar(*this);
}

// The form lives on the stack, so it and its text are gone once the modal run ends, and the next
// call reads the database afresh.
void frmCadSumario::Mostra(QWidget* parent) {
    frmCadSumario form(parent);
    zk::ui::ShowModal(form);
}

void frmCadSumario::showEvent(QShowEvent* event) {
    if (!carregado_) {
        carregado_ = true;
        // The checks run left to right, each one guarding the next. Without a connected study the
        // box simply stays empty.
        if (gEstudo && gEstudo->Database && gEstudo->Database->Connected())
            txtSumario->setPlainText(mod_DadosEstudo::LeSumario(*gEstudo->Database));
    }
    QDialog::showEvent(event);
}

void frmCadSumario::cmdSalvar_Click() {
    // Without a connected study the click does nothing, and the window stays open with its text.
    if (!gEstudo || !gEstudo->Database || !gEstudo->Database->Connected())
        return;
    // A failed save (the data layer has said why) keeps the text for another try.
    if (mod_DadosEstudo::SalvaSumario(*gEstudo->Database, zk::ui::TextoDe(*txtSumario->document())))
        accept();
}
