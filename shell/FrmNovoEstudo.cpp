/*
 * Shows a modal notice before a new study is created, with a shortcut to the user data dialog and
 * a check box that silences the notice. The choice lives in one setting of gZuv, read when
 * deciding whether to show the notice and again as it appears, and written as soon as the box is
 * clicked.
 */
#include "shell/FrmNovoEstudo.h"

#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelaPequena.h"
#include "shell/cls_Zuv.h"
#include "shell/frmDadosUsuario.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The stored value runs against the name: "0" shows the notice and "1" silences it.
constexpr auto kSetting = "ShowMessageNewFile";

} // namespace

FrmNovoEstudo::FrmNovoEstudo(QWidget* parent) : QDialog(parent) {
    JanelaPequena::Configura(*this, "FrmNovoEstudo", QStringLiteral("Dados do Usuário"));

    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setWordWrap(true);
    lblMsg->setTextFormat(Qt::PlainText);

    chkExibir = new QCheckBox(QStringLiteral("Não mostrar esta mensagem novamente"), this);
    chkExibir->setObjectName(QStringLiteral("chkExibir"));
    // Connected to clicked, which setChecked does not emit, so filling the box in showEvent does
    // not write the setting back.
    connect(chkExibir, &QCheckBox::clicked, this, &FrmNovoEstudo::chkExibir_Click);

    cmdDadosUsuario = new QPushButton(QStringLiteral("Dados do Usuário"), this);
    cmdDadosUsuario->setObjectName(QStringLiteral("cmdDadosUsuario"));
    connect(cmdDadosUsuario, &QPushButton::clicked, this, &FrmNovoEstudo::cmdDadosUsuario_Click);
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(chkExibir, 1);
    botoes->addWidget(cmdDadosUsuario);
    botoes->addWidget(cmdOK);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(lblMsg);
    raiz->addLayout(botoes);
    setFixedWidth(520);
    FiltroEnterEsc::Instalar(*this);
}

void FrmNovoEstudo::showEvent(QShowEvent* event) {
    lblMsg->setText(QStringLiteral("Ao se criar um novo estudo, os dados do usuário serão "
                                   "replicados para este estudo. ") +
                    u'\n' +
                    QStringLiteral("Certifique-se que os dados do usuário estão corretos."));
    // Empty or non-numeric text converts to 0 and leaves the box clear, as does a missing gZuv.
    const int valor = gZuv ? gZuv->Setting(QString::fromLatin1(kSetting)).trimmed().toInt() : 0;
    chkExibir->setChecked(valor != 0);
    JanelaPequena::Centraliza(*this, false);
    QDialog::showEvent(event);
}

// Saved at once, so the choice holds however the notice is then closed.
void FrmNovoEstudo::chkExibir_Click() {
    if (gZuv)
        gZuv->SetSetting(QString::fromLatin1(kSetting),
                         chkExibir->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void FrmNovoEstudo::cmdDadosUsuario_Click() {
    frmDadosUsuario dlg(this);
    dlg.DadosExibir = 1;
    zk::ui::ShowModal(dlg);
}

void MostraAvisoNovoEstudo() {
    // Only the exact text "0" shows the notice; an empty value counts as silenced, although
    // showEvent would read it as an unchecked box.
    if (!gZuv || gZuv->Setting(QString::fromLatin1(kSetting)) != u"0")
        return;
    FrmNovoEstudo dlg(QApplication::activeWindow());
    zk::ui::ShowModal(dlg);
}
