/*
 * Edits the five text fields of one person and exchanges them with its caller through public
 * members. The caller sets peOpcaoMembro and, for an edit, the ps fields before the dialog is
 * shown; showEvent then copies them into the boxes. Ok checks the name, copies the boxes back,
 * sets pbEfetuouOperacao and accepts. A cancel leaves the ps fields as they were, so the flag
 * tells the caller whether they hold a new answer.
 */
#include "team_cost/forms/frmListaMembrosCadastro.h"

#include "data/CStr.h"
#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/MsgBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmListaMembrosCadastro::frmListaMembrosCadastro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmListaMembrosCadastro"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto campo = [this](const char* nome) {
        auto* txt = new QLineEdit(this);
        txt->setObjectName(QString::fromLatin1(nome));
        return txt;
    };
    txtNome = campo("txtNome");
    txtFuncao = campo("txtFuncao");
    txtEmpresa = campo("txtEmpresa");
    txtTelefone = campo("txtTelefone");
    txtEmail = campo("txtEmail");

    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picMembro"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(48, 48));

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Nome"), txtNome);
    campos->addRow(QStringLiteral("Função"), txtFuncao);
    campos->addRow(QStringLiteral("Empresa"), txtEmpresa);
    campos->addRow(QStringLiteral("Telefone"), txtTelefone);
    campos->addRow(QStringLiteral("E-mail"), txtEmail);
    auto* topo = new QHBoxLayout;
    topo->addWidget(picture, 0, Qt::AlignTop);
    topo->addLayout(campos, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addLayout(botoes);
    setMinimumWidth(420);

    connect(cmdOk, &QPushButton::clicked, this, [this] {
        if (!VerificaCampos())
            return;
        // The texts go back as typed. Only the check trims, so a name entered as " Ana " passes
        // and keeps its spaces.
        psNome = txtNome->text();
        psFuncao = txtFuncao->text();
        psEmpresa = txtEmpresa->text();
        psTelefone = txtTelefone->text();
        psEmail = txtEmail->text();
        pbEfetuouOperacao = true;
        accept();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Tied to the rejected signal and not to the button, so that closing the window clears the
    // flag too.
    connect(this, &QDialog::rejected, this, [this] { pbEfetuouOperacao = false; });
    // Esc on the name field cancels; elsewhere it moves back.
    FiltroEnterEsc::Instalar(*this, FiltroEnterEsc::EscVolta);
}

// Loads the boxes at show time, not in the constructor, because the caller sets the public members
// after construction. For a new member the boxes start empty even if the ps fields still hold the
// previous person, so one dialog object can be used again.
void frmListaMembrosCadastro::showEvent(QShowEvent* event) {
    pbEfetuouOperacao = false;
    const bool bNovo = peOpcaoMembro == 1;
    setWindowTitle(bNovo ? QStringLiteral("Novo Membro") : QStringLiteral("Alterar Membro"));
    txtNome->setText(bNovo ? QString() : psNome);
    txtFuncao->setText(bNovo ? QString() : psFuncao);
    txtEmpresa->setText(bNovo ? QString() : psEmpresa);
    txtTelefone->setText(bNovo ? QString() : psTelefone);
    txtEmail->setText(bNovo ? QString() : psEmail);
    txtNome->setFocus();
    QDialog::showEvent(event);
}

// A name of spaces alone counts as blank. The other four fields may stay empty.
bool frmListaMembrosCadastro::VerificaCampos() {
    if (!TrimEspacos(txtNome->text()).isEmpty())
        return true;
    zk::ui::MsgBox(QStringLiteral("Preencha o nome do Membro."), zk::ui::vbCritical,
                   QString::fromLatin1(zk::ui::kAppTitle));
    txtNome->setFocus();
    return false;
}
