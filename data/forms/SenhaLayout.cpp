/*
 * Builds a password dialog from a list of fields, then checks what was typed in it. Monta runs in
 * the dialog's constructor and writes each new box and button back through the caller's pointers;
 * it connects neither button, so the dialog must do that afterwards. SenhaDigitavel is for the Ok
 * step of dialogs that set a new password.
 */
#include "data/forms/SenhaLayout.h"

#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextoDigitado.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

void senha_layout::Monta(QDialog& dlg, const QString& caption, std::initializer_list<Campo> campos,
                         QPushButton*& cmdOK, QPushButton*& cmdCancelar) {
    dlg.setWindowTitle(caption);
    dlg.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    dlg.setModal(true);

    auto* grade = new QGridLayout;
    int linha = 0;
    for (const Campo& c : campos) {
        auto* rotulo = new QLabel(QString::fromUtf8(c.rotulo), &dlg);
        auto* caixa = new QLineEdit(&dlg);
        caixa->setObjectName(QLatin1String(c.nome));
        // A longer text, typed or pasted, is cut to 8 characters.
        caixa->setMaxLength(8);
        caixa->setEchoMode(QLineEdit::Password);
        // 42 is the character code of "*", shown in place of each character.
        caixa->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
        rotulo->setBuddy(caixa);
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(caixa, linha, 1);
        *c.caixa = caixa;
        ++linha;
    }

    // Created after the boxes, because Qt's default tab order follows creation.
    cmdOK = new QPushButton(QStringLiteral("&Ok"), &dlg);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), &dlg);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdOK);
    botoes->addWidget(cmdCancelar);

    auto* layout = new QVBoxLayout(&dlg);
    layout->addLayout(grade);
    layout->addLayout(botoes);
    // Holds the dialog at the size its contents ask for, so the user cannot stretch it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Enter moves to the next box; Esc works as "&Cancelar".
    FiltroEnterEsc::Instalar(dlg);
}

bool senha_layout::SenhaDigitavel(QLineEdit& caixa) {
    if (!zk::ui::TemQuebraOuTabulacao(caixa.text()))
        return true;
    zk::ui::MsgBox(QStringLiteral("A senha não pode conter quebras de linha nem tabulações."),
                   zk::ui::vbOKOnly | zk::ui::vbInformation, QLatin1String(zk::ui::kAppTitle));
    // With the text selected, the next key typed replaces all of it.
    caixa.setFocus();
    caixa.selectAll();
    return false;
}
