/*
 * Builds the shared parts of small prompts: the window setup with its key filter, the two standard
 * buttons and the refusal box. The caller places the buttons in its layout and connects the
 * confirming one itself.
 */
#include "wizard/forms/PromptAssistente.h"

#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelaPequena.h"

#include <QDialog>
#include <QPushButton>

namespace PromptAssistente {

FiltroEnterEsc* Configura(QDialog& dlg, const char* nome, const QString& titulo) {
    JanelaPequena::Configura(dlg, nome, titulo);
    FiltroEnterEsc* filtro = FiltroEnterEsc::Instalar(dlg, FiltroEnterEsc::EscCancela, true);
    JanelaPequena::Centraliza(dlg, false);
    return filtro;
}

QPushButton* BotaoOk(QDialog& dlg, const QString& texto, const char* nome) {
    auto* b = new QPushButton(texto, &dlg);
    b->setObjectName(QLatin1String(nome));
    // A changed copy is set back, so family and size stay those of the button.
    QFont negrito = b->font();
    negrito.setBold(true);
    b->setFont(negrito);
    return b;
}

QPushButton* BotaoCancelar(QDialog& dlg, const char* nome) {
    auto* b = new QPushButton(QStringLiteral("&Cancelar"), &dlg);
    b->setObjectName(QLatin1String(nome));
    QObject::connect(b, &QPushButton::clicked, &dlg, &QDialog::reject);
    return b;
}

void Aviso(const QString& sTexto) {
    zk::ui::MsgBox(sTexto, zk::ui::vbInformation, QString::fromUtf8(zk::ui::kAppTitle));
}

} // namespace PromptAssistente
