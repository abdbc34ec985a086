/*
 * Builds a fixed-size modal dialog with a coloured band at the left, an icon with the main
 * message, and a framed box with the captured error text. The constructor only lays out empty
 * labels. The texts come from ErrDesc and VBErrDesc, which showEvent copies into the labels, so
 * the caller has to fill both fields before showing the window.
 */
#include "shell/frmExibeErros.h"

#include "data/forms/FiltroEnterEsc.h"
#include "platform/ui/UiHandler.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Twips are 1/1440 inch; the window keeps its stored size on any screen density.
int TwipsToPixels(int twips, const QWidget* w) {
    // At 96 dpi the 6345 x 3240 twips used below give 423 x 216 pixels, and the 600-twip band
    // gives 40.
    return qRound(twips * w->logicalDpiX() / 1440.0);
}

} // namespace

frmExibeErros::frmExibeErros(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExibeErros"));
    setWindowTitle(QStringLiteral("Erro detectado durante operação do Sistema"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    auto* decoration = new QFrame(this);
    decoration->setObjectName(QStringLiteral("picLateral"));
    decoration->setFixedWidth(TwipsToPixels(600, this));
    decoration->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8b0000, stop:1 #3a0000);"));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcone"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));

    lblMsgErro = new QLabel(this);
    lblMsgErro->setObjectName(QStringLiteral("lblMsgErro"));
    lblMsgErro->setWordWrap(true);
    // Plain text keeps a message holding '<' or '&' from being taken for rich text and losing
    // characters.
    lblMsgErro->setTextFormat(Qt::PlainText);
    QFont msgFont(QStringLiteral("Liberation Sans"));
    msgFont.setPointSizeF(8.25);
    lblMsgErro->setFont(msgFont);

    fraErros = new QGroupBox(QStringLiteral("Erros Capturados"), this);
    fraErros->setObjectName(QStringLiteral("fraErros"));
    lblErroVB = new QLabel(fraErros);
    lblErroVB->setObjectName(QStringLiteral("lblErroVB"));
    lblErroVB->setWordWrap(true);
    lblErroVB->setTextFormat(Qt::PlainText);
    lblErroVB->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lets the user select the error text with the mouse to copy it.
    lblErroVB->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* frameLayout = new QVBoxLayout(fraErros);
    frameLayout->addWidget(lblErroVB);

    Command1 = new QPushButton(QStringLiteral("Fechar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(lblMsgErro, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Command1);
    auto* body = new QVBoxLayout;
    body->addLayout(top);
    body->addWidget(fraErros, 1);
    body->addLayout(bottom);
    auto* root = new QHBoxLayout(this);
    // With no left or top margin the band touches those two edges; the body then needs its own top
    // margin of 8.
    root->setContentsMargins(0, 0, 8, 8);
    body->setContentsMargins(0, 8, 0, 0);
    root->addWidget(decoration);
    root->addLayout(body, 1);

    setFixedSize(TwipsToPixels(6345, this), TwipsToPixels(3240, this));
    FiltroEnterEsc::Instalar(*this);
}

void frmExibeErros::showEvent(QShowEvent* event) {
    zk::ui::ResetMousePointer();
    // Copied at each show, so a reused window takes new texts; a field changed while it is open
    // stays unseen until the next show.
    lblMsgErro->setText(ErrDesc);
    lblErroVB->setText(VBErrDesc);
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
