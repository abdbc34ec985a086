/*
 * Takes a new password typed twice and keeps it in psSenha once both entries agree. The caller
 * must find pbEfetuouOperacao True before using psSenha.
 */
#include "data/forms/frmSenhaArquivoNovo.h"

#include "data/forms/SenhaLayout.h"
#include "platform/ui/MsgBox.h"

#include <QLineEdit>
#include <QPushButton>

frmSenhaArquivoNovo::frmSenhaArquivoNovo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSenhaArquivoNovo"));
    senha_layout::Monta(
        *this, QStringLiteral("Atribuição de Senha"),
        {{"Nova Senha:", "txtSenha", &txtSenha}, {"Confirmar Senha:", "txtSenha2", &txtSenha2}},
        cmdOK, cmdCancelar);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // Checking the first box is enough: the second must equal it to pass.
        if (!senha_layout::SenhaDigitavel(*txtSenha))
            return;
        if (txtSenha2->text() != txtSenha->text()) {
            zk::ui::MsgBox(QStringLiteral("Confirmação de Senha inválida."),
                           zk::ui::vbOKOnly | zk::ui::vbInformation,
                           QLatin1String(zk::ui::kAppTitle));
            txtSenha2->setFocus();
            // The dialog stays open with both texts, and psSenha is not touched.
            return;
        }
        pbEfetuouOperacao = true;
        psSenha = txtSenha->text();
        accept();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        pbEfetuouOperacao = false;
        reject();
    });
}
