#include "shell/JanelaPequena.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

namespace JanelaPequena {

void Configura(QDialog& dlg, const char* nome, const QString& titulo) {
    dlg.setObjectName(QString::fromUtf8(nome));
    dlg.setWindowTitle(titulo);
    dlg.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    dlg.setModal(true);
}

void Centraliza(QWidget& w, bool noDono) {
    w.adjustSize();
    QWidget* dono = noDono ? w.parentWidget() : nullptr;
    if (dono && dono->isVisible()) {
        const QPoint centro = dono->mapToGlobal(dono->rect().center());
        w.move(centro - w.rect().center());
    } else if (const QScreen* tela = QApplication::primaryScreen()) {
        w.move(tela->availableGeometry().center() - w.rect().center());
    }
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
