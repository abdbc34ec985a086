/*
 * Places the small dialogs and builds their common parts. Placement runs through DentroDe:
 * CentralizaNaTela gives it a centred corner, MantemNaTela the corner the window already has.
 * Centraliza first shrinks the window to its content, because the centring uses the present size.
 */
#include "shell/JanelaPequena.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace JanelaPequena {

// The min runs before the max, so the left and top edges win when the frame is too big. With livre
// from 0 to 999, x 900 and a frame 300 wide give 700; a frame 1200 wide gives -200, then 0.
QPoint DentroDe(const QRect& livre, const QSize& moldura, QPoint canto) {
    canto.setX(std::max(livre.left(), std::min(canto.x(), livre.right() + 1 - moldura.width())));
    canto.setY(std::max(livre.top(), std::min(canto.y(), livre.bottom() + 1 - moldura.height())));
    return canto;
}

void Configura(QDialog& dlg, const char* nome, const QString& titulo) {
    dlg.setObjectName(QString::fromUtf8(nome));
    dlg.setWindowTitle(titulo);
    dlg.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    dlg.setModal(true);
}

void Centraliza(QWidget& w, bool noDono) {
    w.adjustSize();
    CentralizaNaTela(w, noDono ? w.parentWidget() : nullptr);
}

void CentralizaNaTela(QWidget& w, const QWidget* dono) {
    const QScreen* tela = nullptr;
    QPoint centro;
    // A hidden owner counts as none; without any screen the window stays put.
    if (dono && dono->isVisible()) {
        centro = dono->mapToGlobal(dono->rect().center());
        tela = QGuiApplication::screenAt(centro);
        // screenAt gives null when the owner's centre lies off every screen.
        if (!tela)
            tela = dono->screen();
    } else if ((tela = QGuiApplication::primaryScreen())) {
        centro = tela->availableGeometry().center();
    } else {
        return;
    }
    // Centred on a small or half-hidden owner the window could lose its title bar off the
    // screen's edge: it stays whole on the screen, its top-left corner first when too big.
    w.move(
        DentroDe(tela->availableGeometry(), w.frameGeometry().size(), centro - w.rect().center()));
}

void MantemNaTela(QWidget& w) {
    const QScreen* tela = w.screen();
    if (!tela)
        return;
    const QRect moldura = w.frameGeometry();
    const QPoint canto = DentroDe(tela->availableGeometry(), moldura.size(), moldura.topLeft());
    if (canto != moldura.topLeft())
        w.move(canto);
}

QLabel* NomeProduto(QWidget* pai, int pontos) {
    auto* nome = new QLabel(QStringLiteral("ZUV-KEL<sup>®</sup>"), pai);
    nome->setTextFormat(Qt::RichText);
    QFont f = nome->font();
    f.setPointSize(pontos);
    f.setBold(true);
    nome->setFont(f);
    return nome;
}

QHBoxLayout* LinhaBotoes(std::initializer_list<QWidget*> botoes) {
    // Made without a parent: the caller must put it in a layout or widget, which then owns it.
    auto* linha = new QHBoxLayout;
    linha->addStretch(1);
    for (QWidget* b : botoes)
        linha->addWidget(b);
    return linha;
}

QString LinhaFabricante() {
    return QStringLiteral("Desenvolvido pela equipe ZUV-KEL");
}

QString LinhaDireitos() {
    return QStringLiteral("Todos os direitos reservados.");
}

} // namespace JanelaPequena
