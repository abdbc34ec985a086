/*
 * Builds the inside of a one-line text prompt in a dialog the caller owns: text box, two buttons,
 * layouts, size and key filter. It returns pointers to the three controls; the caller connects
 * cmdOK, since only the cancel button is wired here.
 */
#include "wizard/forms/PromptTexto.h"

#include "data/forms/FiltroEnterEsc.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PromptTexto MontaPromptTexto(QDialog& dlg, const char* sNome, const char* sNomeTexto,
                             const char* sTitulo, int iLargura) {
    dlg.setObjectName(QString::fromLatin1(sNome));
    dlg.setWindowTitle(QString::fromUtf8(sTitulo));
    dlg.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    dlg.setModal(true);

    auto* fraDescricao = new QGroupBox(QStringLiteral("Descrição"), &dlg);
    auto* txt = new QLineEdit(fraDescricao);
    txt->setObjectName(QString::fromLatin1(sNomeTexto));
    (new QVBoxLayout(fraDescricao))->addWidget(txt);

    // No default button: Enter moves on, it never confirms.
    auto* cmdOK = new QPushButton(QStringLiteral("&Ok"), &dlg);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    QFont negrito = cmdOK->font();
    negrito.setBold(true);
    cmdOK->setFont(negrito);
    // Qt makes a button in a dialog auto-default, so without this Enter could click it.
    cmdOK->setAutoDefault(false);
    auto* cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), &dlg);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setAutoDefault(false);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdOK);
    botoes->addWidget(cmdCancelar);
    auto* raiz = new QVBoxLayout(&dlg);
    raiz->addWidget(fraDescricao);
    raiz->addLayout(botoes);
    // The size hint is asked after the layouts are filled, so the height fits the controls; only
    // the width comes from the caller.
    dlg.resize(iLargura, dlg.sizeHint().height());

    QObject::connect(cmdCancelar, &QPushButton::clicked, &dlg, &QDialog::reject);
    FiltroEnterEsc::Instalar(dlg);
    // The dialog owns the controls, so these pointers end with it.
    return {txt, cmdOK, cmdCancelar};
}
