// A sheet brought forward again keeps the view the user scrolled it to, when nothing moved its
// current cell or its rows while it was behind: by the Janela menu, and by a click on the title
// bars of the sheets' windows restored from maximised.
#include "tests/commands/FolhaNaFrente.h"
#include "tests/support/CliqueRapido.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

using namespace zk;
using namespace zk::test;

class ASheetBroughtBack : public FolhaNaFrente {
protected:
    // The sheet's entry of Janela chosen, its list made as the menu bar reaches the menu.
    void PeloMenu(QWidget* folha) {
        auto* menu = qobject_cast<QMenu*>(w->Menu(QStringLiteral("mnuJanela"))->menu());
        ASSERT_NE(menu, nullptr);
        emit w->menuBar()->hovered(menu->menuAction());
        const auto subs = w->mdiArea->subWindowList();
        const auto entradas = menu->actions();
        ASSERT_EQ(entradas.size(), subs.size());
        for (int i = 0; i < subs.size(); ++i)
            if (subs[i]->widget() == folha)
                entradas[i]->trigger();
        QCoreApplication::processEvents();
    }
    // A click on the title bar of the sheet's window.
    static void PelaBarra(QWidget* folha) {
        QMdiSubWindow* sub = Moldura(folha);
        ASSERT_NE(sub, nullptr);
        CliqueSegurado(sub, QPoint(sub->width() / 2, folha->y() / 2));
        QCoreApplication::processEvents();
    }
    // The two sheets' windows restored, side by side, each a title bar the user can click.
    void LadoALado() {
        int x = 0;
        for (QMdiSubWindow* sub : w->mdiArea->subWindowList()) {
            sub->showNormal();
            sub->setGeometry(x, 0, w->mdiArea->viewport()->width() / 2 - 10,
                             w->mdiArea->viewport()->height() - 10);
            x += w->mdiArea->viewport()->width() / 2;
        }
        QCoreApplication::processEvents();
    }
};

TEST_F(ASheetBroughtBack, KeepsTheViewTheUserScrolledTo) {
    for (const Tela f : {Tela::Itens, Tela::Resultados})
        for (const bool barra : {false, true}) {
            SCOPED_TRACE(std::string(f == Tela::Itens ? "items sheet" : "results sheet") +
                         (barra ? ", by the title bars" : ", by Janela"));
            ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(1, false));
            // A main window narrower than the sheets' columns.
            w->resize(900, 650);
            const Tela outra = f == Tela::Itens ? Tela::Resultados : Tela::Itens;
            ASSERT_NO_FATAL_FAILURE(AbreFolha(outra));
            ASSERT_NO_FATAL_FAILURE(AbreFolha(f));
            if (barra)
                LadoALado();
            QWidget* folha = Grade(f)->parentWidget();
            QWidget* atras = Grade(outra)->parentWidget();
            const auto traz = [&](QWidget* alvo) {
                if (barra)
                    PelaBarra(alvo);
                else
                    PeloMenu(alvo);
            };
            Celvix* g = Grade(f);
            CelvixLib::FlexGrid* grade = g->jvk_oFlexGrid;
            QTableView* v = grade->view();
            const int linha = grade->Row();
            const int coluna = grade->Col();
            // The user scrolls away from the current cell, to the last columns.
            QScrollBar* lado = v->horizontalScrollBar();
            // The results sheet's few columns scroll once zoomed in.
            auto* mais = folha->findChild<QPushButton*>(QStringLiteral("cmdZoomIn"));
            for (int i = 0; i < 10 && lado->maximum() == 0; ++i)
                QTest::mouseClick(mais, Qt::LeftButton);
            ASSERT_GT(lado->maximum(), 0) << "nothing to scroll";
            lado->setValue(lado->maximum());
            const int vista = lado->value();

            ASSERT_NO_FATAL_FAILURE(traz(atras));
            ASSERT_EQ(w->mdiArea->activeSubWindow(), Moldura(atras));
            ASSERT_NO_FATAL_FAILURE(traz(folha));
            ASSERT_EQ(w->mdiArea->activeSubWindow(), Moldura(folha));
            EXPECT_EQ(lado->value(), vista) << "the view went back to the current cell";
            EXPECT_EQ(grade->Row(), linha);
            EXPECT_EQ(grade->Col(), coluna);
            EXPECT_EQ(QApplication::focusWidget(), v)
                << "the keys go to " << NomeDe(QApplication::focusWidget());
            DescartaPlanilhas();
            Fecha();
        }
}

// Its rows changed while it was behind: the items sheet in front removed an item and was
// saved, which rewrote the results sheet. Back in front, the results' current cell is in sight
// again, wherever the user had scrolled.
TEST_F(ASheetBroughtBack, ShowsItsCurrentCellWhenItsRowsChangedBehind) {
    ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(1, false));
    w->resize(900, 650);
    ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Itens));
    ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Resultados));
    QWidget* resultados = frmResultados::Aberta();
    Celvix* g = Grade(Tela::Resultados);
    g->jvk_GoTo(2, g->jvk_oFlexGrid->Col());
    QScrollBar* lado = g->jvk_oFlexGrid->view()->horizontalScrollBar();
    auto* mais = resultados->findChild<QPushButton*>(QStringLiteral("cmdZoomIn"));
    for (int i = 0; i < 10 && lado->maximum() == 0; ++i)
        QTest::mouseClick(mais, Qt::LeftButton);
    ASSERT_GT(lado->maximum(), 0) << "nothing to scroll";
    lado->setValue(lado->maximum());

    ASSERT_NO_FATAL_FAILURE(PeloMenu(frmCadItens::Aberta()));
    ASSERT_NO_FATAL_FAILURE(Remove(Tela::Itens, 1));
    Faz(3);
    ASSERT_NO_FATAL_FAILURE(PeloMenu(resultados));
    Confere(Tela::Resultados, 1);
}

} // namespace
