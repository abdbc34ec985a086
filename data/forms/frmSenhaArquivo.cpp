/*
 * Asks for a password in a modal dialog and offers that as a plain function, which
 * InstalaPedidoSenha registers as the password prompt.
 */
#include "data/forms/frmSenhaArquivo.h"

#include "data/PasswordPrompt.h"
#include "data/forms/SenhaLayout.h"
#include "platform/ui/UiHandler.h"

#include <QLineEdit>
#include <QPushButton>

frmSenhaArquivo::frmSenhaArquivo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSenhaArquivo"));
    senha_layout::Monta(*this, QStringLiteral("Atribuição de Senha"),
                        {{"Informe a Senha para o Arquivo:", "txtSenha", &txtSenha}}, cmdOK,
                        cmdCancelar);
    // Taken as given, line breaks included: a password stored before new ones were checked
    // still opens its study.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // Set only by Ok, so closing the dialog in another way leaves it False.
        pbEfetuouOperacao = true;
        psSenha = txtSenha->text();
        accept();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmSenhaArquivo::PedeSenha(QString& sSenha) {
    frmSenhaArquivo form;
    zk::ui::ShowModal(form);
    if (!form.pbEfetuouOperacao)
        return false;
    // Written only after Ok: on a cancel the caller's text stays as it was.
    sSenha = form.psSenha;
    return true;
}

void InstalaPedidoSenha() {
    SetPasswordPrompt(&frmSenhaArquivo::PedeSenha);
}
