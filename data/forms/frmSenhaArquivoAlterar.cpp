#include "data/forms/frmSenhaArquivoAlterar.h"

#include "data/CStr.h"
#include "data/cls_Estudo.h"
#include "data/forms/SenhaLayout.h"
#include "platform/ui/MsgBox.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

void Informa(const QString& texto) {
    zk::ui::MsgBox(texto, zk::ui::vbOKOnly | zk::ui::vbInformation,
                   QLatin1String(zk::ui::kAppTitle));
}

} // namespace

frmSenhaArquivoAlterar::frmSenhaArquivoAlterar(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSenhaArquivoAlterar"));
    senha_layout::Monta(*this, QStringLiteral("Alteração de Senha"),
                        {{"Senha Atual:", "txtOldSenha", &txtOldSenha},
                         {"Nova Senha:", "txtNovaSenha1", &txtNovaSenha1},
                         {"Confirmar Senha:", "txtNovaSenha2", &txtNovaSenha2}},
                        cmdOK, cmdCancelar);
    connect(cmdOK, &QPushButton::clicked, this, &frmSenhaArquivoAlterar::Confirma);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSenhaArquivoAlterar::Confirma() {
    if (!gEstudo || TrimEspacos(gEstudo->GetPassword()).isEmpty()) {
        Informa(QStringLiteral("Informe corretamente a senha atual!"));
        return;
    }
    if (!gEstudo->ConfereSenha(txtOldSenha->text())) {
        Informa(QStringLiteral("Senha Atual incorreta!"));
        return;
    }
    // The current password is taken as given: one stored before new ones were checked still
    // opens the way to a password that can be typed.
    if (!senha_layout::SenhaDigitavel(*txtNovaSenha1))
        return;
    if (txtNovaSenha2->text() != txtNovaSenha1->text()) {
        Informa(QStringLiteral("Especifique corretamente a nova senha!"));
        return;
    }
    // The data layer has said why; the dialog stays open with what was typed.
    if (!gEstudo->NewPassword(txtNovaSenha1->text()))
        return;
    accept();
}
