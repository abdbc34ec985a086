// A sheet brought forward again keeps the view the user scrolled it to, when nothing moved its
// current cell or its rows while it was behind: by the Janela menu, and by a click on the title
// bars of the sheets' windows restored from maximised. A scroll made while it was behind (the
// wheel over it) is part of that view, and a click on one of its cells brings it forward on the
// cell the user saw under the pointer.
#include "tests/commands/FolhaNaFrente.h"
#include "tests/support/CliqueRapido.h"

#include <QHeaderView>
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
    // Localizar opened over the sheet in front and closed; the main window then has the
    // activation back, as the window manager gives it.
    void Localiza() {
        ui.dialogScripts.push_back([](QDialog& d) {
            auto& f = static_cast<frmFindReplace&>(d);
            f.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            f.txtSearch->setText(QStringLiteral("Dois"));
            QTest::mouseClick(f.cmdCancelar, Qt::LeftButton);
            return f.result();
        });
        w->Menu(QStringLiteral("mnuEditarLocalizar"))->trigger();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QCoreApplication::processEvents();
    }
    // An FMEA study of 32 items whose results sheet and items sheet stand side by side, the
    // items in front.
    void ResultadosAoLado() {
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(4, false));
        w->resize(1000, 650);
        ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Resultados));
        ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Itens));
        LadoALado();
        Janela(frmCadItens::Aberta());
        for (int i = 0; i < 30; ++i)
            ASSERT_GT(frmCadItens::Aberta()->IncluiItem(), 0);
        Faz(3);
        ASSERT_EQ(Grade(Tela::Resultados)->jvk_Rows(), 33);
    }
    // The click a user makes on cell (r, c) of the sheet f, as they see it: its editor opens
    // there and what they type next goes into it, Right at its end committing it.
    void ClicaEDigita(Tela f, int r, int c, const QString& texto) {
        Celvix* g = Grade(f);
        QTableView* v = g->jvk_oFlexGrid->view();
        CliqueRapido(v->viewport(), v->visualRect(v->model()->index(r, c)).center());
        ASSERT_EQ(w->mdiArea->activeSubWindow(), Moldura(g));
        qint16 er = -1, ec = -1;
        EXPECT_TRUE(g->openEditorCell(er, ec)) << "the click opened no editor";
        EXPECT_EQ(er, r) << "the editor opened on another row than the one clicked";
        EXPECT_EQ(ec, c) << "the editor opened on another column than the one clicked";
        DigitaNaFila(w.get(), texto);
        TeclaNaFila(w.get(), Qt::Key_Right);
        EXPECT_TRUE(g->jvk_GetValue(r, c).endsWith(texto)) << g->jvk_GetValue(r, c).toStdString();
    }
    // The last column of row r whose cell the user sees whole and types text in; -1 for none.
    static int UltimaDeTexto(Celvix& g, int r) {
        CelvixLib::FlexGrid* grade = g.jvk_oFlexGrid;
        QTableView* v = grade->view();
        grade->flushView();
        int c = -1;
        for (int i = grade->FixedCols(); i < grade->Cols(); ++i)
            if (grade->ColShown(i) &&
                v->viewport()->rect().contains(v->visualRect(v->model()->index(r, i))) &&
                g.jvk_GetControl(i) == CelvixLib::Control_TextBox)
                c = i;
        return c;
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

// The items sheet beside the results sheet in front, turned sideways by six notches of the wheel
// over its grid: brought forward by any road, it shows the columns the wheel brought. A click on
// one of those cells opens its editor there, and what is typed next is stored there.
TEST_F(ASheetBroughtBack, KeepsAScrollMadeWhileBehind) {
    enum class Via { Barra, Janela, Localizar, Celula };
    struct Caminho {
        Via via;
        const char* nome;
    };
    const Caminho caminhos[] = {
        {Via::Barra, "a click on its title bar"},
        {Via::Janela, "Janela and its number, by the keys"},
        {Via::Localizar, "Localizar over the sheet in front, then its title bar"},
        {Via::Celula, "a click on one of its cells"},
    };
    for (const int metodologia : {4, 7})
        for (const Caminho& caminho : caminhos) {
            SCOPED_TRACE(std::string(metodologia == 4 ? "FMEA, " : "Check-List, ") + caminho.nome);
            ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(metodologia, false));
            w->resize(1000, 650);
            ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Itens));
            ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Resultados));
            LadoALado();
            QWidget* itens = Grade(Tela::Itens)->parentWidget();
            QWidget* resultados = Grade(Tela::Resultados)->parentWidget();
            Janela(resultados);
            Celvix* g = Grade(Tela::Itens);
            CelvixLib::FlexGrid* grade = g->jvk_oFlexGrid;
            QTableView* v = grade->view();
            QScrollBar* lado = v->horizontalScrollBar();
            const int linha = grade->Row();
            const int coluna = grade->Col();
            ASSERT_EQ(lado->value(), 0);

            grade->flushView();
            const QPoint meio(v->viewport()->width() / 2,
                              v->visualRect(v->model()->index(1, 1)).center().y());
            EnfileiraRoda(v->viewport(), meio, 6);
            QCoreApplication::processEvents();
            ASSERT_EQ(w->mdiArea->activeSubWindow(), Moldura(resultados));
            const int vista = lado->value();
            ASSERT_GT(vista, 0) << "the wheel scrolled nothing";
            // The last text cell of the first item wholly on view, as the user sees it now.
            const int c = UltimaDeTexto(*g, 1);
            ASSERT_GE(c, 0) << "no text cell on view";

            switch (caminho.via) {
            case Via::Barra:
                ASSERT_NO_FATAL_FAILURE(PelaBarra(itens));
                break;
            case Via::Janela:
                ASSERT_NO_FATAL_FAILURE(JanelaPelasTeclas(itens));
                break;
            case Via::Localizar:
                ASSERT_NO_FATAL_FAILURE(Localiza());
                EXPECT_EQ(lado->value(), vista) << "Localizar moved the sheet behind";
                ASSERT_NO_FATAL_FAILURE(PelaBarra(itens));
                break;
            case Via::Celula:
                ASSERT_NO_FATAL_FAILURE(ClicaEDigita(Tela::Itens, 1, c, QStringLiteral("sã")));
                break;
            }
            ASSERT_EQ(w->mdiArea->activeSubWindow(), Moldura(itens));
            EXPECT_EQ(lado->value(), vista) << "the view went back to where it was before";
            if (caminho.via != Via::Celula) {
                EXPECT_EQ(grade->Row(), linha);
                EXPECT_EQ(grade->Col(), coluna);
                EXPECT_EQ(QApplication::focusWidget(), v)
                    << "the keys go to " << NomeDe(QApplication::focusWidget());
            } else {
                Faz(3);
                EXPECT_TRUE(Guardado(Tela::Itens, 1, c).endsWith(QStringLiteral("sã")))
                    << Guardado(Tela::Itens, 1, c).toStdString();
            }
            DescartaPlanilhas();
            Fecha();
        }
}

// The results sheet beside the items sheet in front, rewritten by the items' save with rows
// added, then turned down by the wheel: a click on one of its cells brings it forward on that
// cell, though its rows changed while it was behind (its current cell comes into sight only by
// the other roads).
TEST_F(ASheetBroughtBack, TakesTheClickWhereTheUserSawItWhenItsRowsChangedBehind) {
    ASSERT_NO_FATAL_FAILURE(ResultadosAoLado());
    Celvix* g = Grade(Tela::Resultados);
    CelvixLib::FlexGrid* grade = g->jvk_oFlexGrid;
    QTableView* v = grade->view();
    QScrollBar* baixo = v->verticalScrollBar();
    EnfileiraRoda(v->viewport(), QPoint(v->viewport()->width() / 2, 5), 6, QPoint(0, -120));
    QCoreApplication::processEvents();
    ASSERT_EQ(w->mdiArea->activeSubWindow(), Moldura(frmCadItens::Aberta()));
    const int vista = baixo->value();
    ASSERT_GT(vista, 0) << "the wheel scrolled nothing";
    grade->flushView();
    ASSERT_FALSE(v->viewport()->rect().intersects(
        v->visualRect(v->model()->index(grade->Row(), grade->Col()))))
        << "the current cell is on view";
    const int r = v->rowAt(v->viewport()->height() / 2);
    ASSERT_GT(r, grade->Row());

    ASSERT_NO_FATAL_FAILURE(ClicaEDigita(Tela::Resultados, r, grade->Col(), QStringLiteral("sg")));
    EXPECT_EQ(baixo->value(), vista) << "the view moved under the click";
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

// The results sheet behind, turned down by the wheel, then rewritten alike by a save of the
// items' texts (the same rows, the same current cell, the same sizes): it is another view, and
// back in front its current cell is in sight.
TEST_F(ASheetBroughtBack, ShowsItsCurrentCellWhenItsRowsWereRewrittenAlike) {
    ASSERT_NO_FATAL_FAILURE(ResultadosAoLado());
    QWidget* resultados = frmResultados::Aberta();
    Janela(resultados);
    Janela(frmCadItens::Aberta());
    QTableView* v = Grade(Tela::Resultados)->jvk_oFlexGrid->view();
    EnfileiraRoda(v->viewport(), QPoint(v->viewport()->width() / 2, 5), 6, QPoint(0, -120));
    QCoreApplication::processEvents();
    ASSERT_GT(v->verticalScrollBar()->value(), 0) << "the wheel scrolled nothing";

    Celvix* gi = Grade(Tela::Itens);
    ASSERT_NO_FATAL_FAILURE(
        PlanilhaCompleta::Digita(*gi, 2, gi->jvk_FixedCols(), QStringLiteral("x")));
    Faz(3);
    ASSERT_NO_FATAL_FAILURE(PelaBarra(resultados));
    ASSERT_EQ(w->mdiArea->activeSubWindow(), Moldura(resultados));
    Confere(Tela::Resultados, 1);
}

} // namespace

// The sheet behind maximised, its current cell in sight at its far right; the sheet in front
// minimised and restored, which restores every window of the work area: the sheet behind comes
// back smaller. Brought forward, it shows its current cell, where typing goes next: the user
// never scrolled it away.
TEST_F(ASheetBroughtBack, ShowsItsCurrentCellWhenItsWindowCameBackSmallerBehind) {
    for (const Tela f : {Tela::Itens, Tela::Resultados}) {
        SCOPED_TRACE(f == Tela::Itens ? "items sheet" : "results sheet");
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(3, false));
        w->resize(1400, 650);
        const Tela outra = f == Tela::Itens ? Tela::Resultados : Tela::Itens;
        ASSERT_NO_FATAL_FAILURE(AbreFolha(f));
        Celvix* g = Grade(f);
        CelvixLib::FlexGrid* grade = g->jvk_oFlexGrid;
        ASSERT_TRUE(Moldura(g)->isMaximized());
        const int coluna = UltimaDeTexto(*g, 1);
        ASSERT_GT(coluna, grade->FixedCols());
        grade->setCol(coluna);
        grade->setRow(1);
        grade->showCurrent();
        ASSERT_TRUE(grade->currentShown());
        ASSERT_NO_FATAL_FAILURE(AbreFolha(outra));
        QMdiSubWindow* frente = Moldura(Grade(outra));
        ASSERT_EQ(w->mdiArea->activeSubWindow(), frente);
        frente->showMinimized();
        QCoreApplication::processEvents();
        frente->showNormal();
        QCoreApplication::processEvents();
        ASSERT_FALSE(Moldura(g)->isMaximized());
        ASSERT_NO_FATAL_FAILURE(PeloMenu(g->parentWidget()));
        ASSERT_EQ(w->mdiArea->activeSubWindow(), Moldura(g));
        EXPECT_EQ(grade->Col(), coluna);
        EXPECT_TRUE(grade->currentShown()) << "the current cell is out of sight";
        DescartaPlanilhas();
        Fecha();
    }
}

// The sheet behind, its current cell in sight at the right edge of its view, its window made
// narrower under it until the view ends where that cell starts: the view scrolls by itself to keep
// the cell in sight. Brought forward by Janela, it shows its current cell: the view the user left
// showed it, and they never scrolled it away.
TEST_F(ASheetBroughtBack, ShowsItsCurrentCellWhenItsWindowShrankBehind) {
    for (const Tela f : {Tela::Itens, Tela::Resultados}) {
        SCOPED_TRACE(f == Tela::Itens ? "items sheet" : "results sheet");
        ASSERT_NO_FATAL_FAILURE(ResultadosAoLado());
        w->resize(1500, 700);
        LadoALado();
        const Tela outra = f == Tela::Itens ? Tela::Resultados : Tela::Itens;
        Celvix* g = Grade(f);
        CelvixLib::FlexGrid* grade = g->jvk_oFlexGrid;
        QTableView* v = grade->view();
        Janela(g->parentWidget());
        const int linha = grade->Row();
        const int coluna = UltimaDeTexto(*g, linha);
        ASSERT_GE(coluna, grade->FixedCols()) << "no cell the user types in on view";
        grade->setCol(coluna);
        grade->showCurrent();
        ASSERT_TRUE(grade->currentShown());
        const int inicio = v->visualRect(v->model()->index(linha, coluna)).left();
        Janela(Grade(outra)->parentWidget());
        ASSERT_EQ(w->mdiArea->activeSubWindow(), Moldura(Grade(outra)));

        QScrollBar* lado = v->horizontalScrollBar();
        const int antes = lado->value();
        QMdiSubWindow* sub = Moldura(g);
        sub->resize(sub->width() - (v->viewport()->width() - inicio), sub->height());
        QCoreApplication::processEvents();
        ASSERT_NE(lado->value(), antes) << "the view behind did not follow its current cell";

        ASSERT_NO_FATAL_FAILURE(PeloMenu(g->parentWidget()));
        ASSERT_EQ(w->mdiArea->activeSubWindow(), sub);
        EXPECT_EQ(grade->Row(), linha);
        EXPECT_EQ(grade->Col(), coluna);
        EXPECT_TRUE(grade->currentShown()) << "the current cell is out of sight";
        DescartaPlanilhas();
        Fecha();
    }
}
