// A click that opens a modal window, with the second click of a double click landing on it.
#include "platform/ui/QtUiHandler.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A modal window with a list of three entries and a button that counts its pushes, shown through
// the program's handler; faz runs inside it, then it closes.
struct Janela {
    QDialog dlg;
    QListWidget* lista = new QListWidget(&dlg);
    QPushButton* botao = new QPushButton(QStringLiteral("OK"), &dlg);
    int empurrado = 0;

    Janela() {
        auto* layout = new QVBoxLayout(&dlg);
        layout->addWidget(lista);
        layout->addWidget(botao);
        lista->addItems(
            {QStringLiteral("Pressão"), QStringLiteral("Nível"), QStringLiteral("Vazão")});
        QObject::connect(botao, &QPushButton::clicked, &dlg, [this] { ++empurrado; });
    }
    void Mostra(const std::function<void()>& faz) {
        QTimer::singleShot(0, &dlg, [this, faz] {
            faz();
            dlg.reject();
        });
        zk::ui::QtUiHandler handler;
        handler.showModal(dlg);
    }
    QPoint Entrada(int i) const { return lista->visualItemRect(lista->item(i)).center(); }
};

// The second half of a double click, as a window gets it when the first press went elsewhere.
void SegundoClique(QWidget* w, QPoint p) {
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}

// A whole double click, both presses on the window.
void CliqueDuplo(QWidget* w, QPoint p) {
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    SegundoClique(w, p);
}

TEST(DoubleClickOnAModalWindow, TheSecondClickOfOneBegunElsewhereAddsNothing) {
    Janela j;
    j.Mostra([&] {
        SegundoClique(j.lista->viewport(), j.Entrada(1));
        SegundoClique(j.botao, j.botao->rect().center());
    });
    EXPECT_NE(j.lista->currentRow(), 1);
    EXPECT_TRUE(j.lista->selectedItems().isEmpty());
    EXPECT_EQ(j.empurrado, 0);
}

TEST(DoubleClickOnAModalWindow, AWholeOneOnTheWindowActs) {
    Janela j;
    j.Mostra([&] {
        CliqueDuplo(j.lista->viewport(), j.Entrada(2));
        CliqueDuplo(j.botao, j.botao->rect().center());
    });
    EXPECT_EQ(j.lista->currentRow(), 2);
    EXPECT_EQ(j.lista->selectedItems().size(), 1);
    EXPECT_EQ(j.empurrado, 2) << "a button pushed by each click";
}

} // namespace
