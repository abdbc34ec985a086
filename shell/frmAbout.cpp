#include "shell/frmAbout.h"

#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/MsgBox.h"
#include "shell/AbreNoDesktop.h"
#include "shell/JanelaPequena.h"
#include "shell/VersaoPrograma.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// System-information programs this desktop may have, tried in order; only their fixed names
// are ever started, never a command line read from a settings store.
const char* const kFerramentasSistema[] = {"hardinfo2", "hardinfo"};

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    JanelaPequena::Configura(*this, "frmAbout", QStringLiteral("Sobre o ZUV-KEL"));

    auto* imagem = new QLabel(this);
    imagem->setObjectName(QStringLiteral("imgLogo"));
    imagem->setFixedSize(64, 64);
    imagem->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #0b3d6b, stop:1 #3f86c6);"));

    auto* nome = JanelaPequena::NomeProduto(this, 22);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblCopy = new QLabel(this);
    lblCopy->setObjectName(QStringLiteral("lblCopy"));
    auto* fabricante = new QLabel(JanelaPequena::LinhaFabricante(), this);
    auto* direitos = new QLabel(JanelaPequena::LinhaDireitos(), this);

    // The text comes from the same function the click uses, so the address shown and the address
    // opened cannot differ.
    Label6 = new QLabel(EnderecoWeb().toDisplayString(), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    Label6->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the dialog watches the label's events itself.
    Label6->installEventFilter(this);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdSysInfo = new QPushButton(QStringLiteral("Informações de sistema"), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    auto* textos = new QVBoxLayout;
    textos->addWidget(nome);
    textos->addWidget(lblVersion);
    textos->addWidget(lblCopy);
    textos->addWidget(fabricante);
    textos->addWidget(direitos);
    textos->addWidget(Label6);
    auto* topo = new QHBoxLayout;
    topo->addWidget(imagem, 0, Qt::AlignTop);
    topo->addLayout(textos, 1);
    auto* botoes = JanelaPequena::LinhaBotoes({cmdOK, cmdSysInfo});
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addLayout(botoes);
    // OK is the cancel button, not a default one: Esc presses it, Enter moves on.
    FiltroEnterEsc::Instalar(*this)->DefinePadrao(nullptr, cmdOK);
}

QUrl frmAbout::EnderecoWeb() {
    return QUrl(QStringLiteral("https://www.zuv-kel.com.br/"));
}

// For version 1, 0 and 13 the first label reads "Versão: 1.0.13".
void frmAbout::showEvent(QShowEvent* event) {
    lblVersion->setText(QStringLiteral("Versão: ") + TextoVersao(VersaoAtual()));
    lblCopy->setText(QStringLiteral("Copyright © ZUV-KEL. Este programa é protegido pelas leis "
                                    "de direitos autorais."));
    JanelaPequena::Centraliza(*this, false);
    QDialog::showEvent(event);
}

// Only a left-button release on the label opens the address, and true ends that event's handling
// there. Other buttons, other events and other objects go on to QDialog.
bool frmAbout::eventFilter(QObject* obj, QEvent* event) {
    if (obj == Label6 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        AbreNoDesktop(EnderecoWeb(), QStringLiteral("o endereço"));
        return true;
    }
    return QDialog::eventFilter(obj, event);
}

// Tries the names in the order of the table and stops at the first that starts. A program that is
// found but fails to start does not end the search; the message appears only when the whole table
// has been tried.
void frmAbout::StartSysInfo() {
    for (const char* nome : kFerramentasSistema) {
        const QString programa = QStandardPaths::findExecutable(QString::fromLatin1(nome));
        // findExecutable gives an empty string for a program that is not installed. A detached
        // process keeps running after this dialog, and the program itself, have closed.
        if (!programa.isEmpty() && QProcess::startDetached(programa, {}))
            return;
    }
    zk::ui::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"),
                   zk::ui::vbOKOnly);
}
