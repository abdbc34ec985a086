// A sheet's window restored from maximised (its title bar's restore button) takes the sheet's
// design size, turned into pixels as its grid turns twips (by the screen's resolution): the items
// sheet's 9135 x 5895 twips, the results sheet's 9135 x 5955, a cost sheet its grid with every
// column whole. It shows rows of its grid, and once the user gave it a size of their own, it takes
// that one. Restored into a work area too small for it, it comes back whole inside it; maximised
// in a narrow main window, it lays out no wider or higher than the area that shows it, and its
// grid scrolls instead.
#include "tests/commands/FolhaNaFrente.h"
#include "tests/support/CliqueRapido.h"
#include "tests/support/OutraRodada.h"

#include <QHeaderView>

namespace {

using namespace zk;
using namespace zk::test;

class ASheetRestored : public FolhaNaFrente {
protected:
    // The sheet f of a HAZOP study shown by its road, maximised; its window.
    QMdiSubWindow* Abre(Tela f) {
        gEstudo->SetPkeySetor(setor);
        if (Custo(f))
            AbreCusto(f);
        else
            Faz(f == Tela::Itens ? 62 : 63);
        Celvix* g = Grade(f);
        EXPECT_NE(g, nullptr) << "no sheet";
        QMdiSubWindow* sub = g ? Moldura(g) : nullptr;
        EXPECT_NE(sub, nullptr);
        EXPECT_TRUE(sub && sub->isMaximized());
        return sub;
    }
    // The sheet's window whole inside the work area, its title bar's buttons among it.
    void Dentro(QMdiSubWindow* sub) {
        const QRect area = w->mdiArea->viewport()->rect();
        EXPECT_TRUE(area.contains(sub->geometry()))
            << "the window lies at " << Retangulo(sub->geometry()) << " in a work area of "
            << Medida(area.size());
    }
    // Rows of the grid of f on view: the first item's row among them.
    void MostraLinhas(Tela f) {
        QTableView* v = Grade(f)->jvk_oFlexGrid->view();
        Grade(f)->jvk_oFlexGrid->flushView();
        const int y = v->rowViewportPosition(1);
        EXPECT_TRUE(y >= 0 && y < v->viewport()->height())
            << "no row of the grid shows: the view is " << Medida(v->viewport()->size());
    }
};

TEST_F(ASheetRestored, TakesItsDesignSizeOrTheOneTheUserGaveIt) {
    ASSERT_NO_FATAL_FAILURE(Analises());
    struct Caso {
        Tela folha;
        QSize twips;
    };
    // A cost sheet is its grid, its columns side by side; the people's are wider than the work
    // area, which it then fills across.
    for (const Caso& caso :
         {Caso{Tela::Itens, {9135, 5895}}, Caso{Tela::Resultados, {9135, 5955}},
          Caso{Tela::CustoOrganizacao, {12000, 5895}}, Caso{Tela::CustoPessoas, {23600, 5895}}}) {
        SCOPED_TRACE(NomeDa(caso.folha));
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(1, false));
        QMdiSubWindow* sub = Abre(caso.folha);
        ASSERT_NE(sub, nullptr);
        CelvixLib::FlexGrid* grade = Grade(caso.folha)->jvk_oFlexGrid;
        QWidget* folha = sub->widget();

        sub->showNormal();
        QCoreApplication::processEvents();
        // By the grid's own rule: fifteen twips a pixel only on a screen of 96 dots an inch.
        const QMargins moldura = sub->contentsMargins();
        const QSize projeto(grade->twipsToPxX(caso.twips.width()),
                            grade->twipsToPxY(caso.twips.height()));
        EXPECT_EQ(Medida(folha->size()), Medida(projeto.grownBy(moldura)
                                                    .boundedTo(w->mdiArea->viewport()->size())
                                                    .shrunkBy(moldura)));
        MostraLinhas(caso.folha);
        Dentro(sub);

        // The user's own size, kept through another maximise.
        sub->resize(700, 450);
        const QSize dado = folha->size();
        sub->showMaximized();
        QCoreApplication::processEvents();
        sub->showNormal();
        QCoreApplication::processEvents();
        EXPECT_EQ(Medida(folha->size()), Medida(dado));
        DescartaCustos();
        DescartaPlanilhas();
        Fecha();
    }
}

// A main window of 800 x 520: each sheet restored from maximised comes back whole inside the
// work area, made smaller where its design size does not fit, and shows rows of its grid.
TEST_F(ASheetRestored, ComesBackWholeIntoASmallWorkArea) {
    ASSERT_NO_FATAL_FAILURE(Analises());
    for (const Tela f :
         {Tela::Itens, Tela::Resultados, Tela::CustoOrganizacao, Tela::CustoPessoas}) {
        SCOPED_TRACE(NomeDa(f));
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(1, false));
        QMdiSubWindow* sub = Abre(f);
        ASSERT_NE(sub, nullptr);
        w->resize(800, 520);
        QCoreApplication::processEvents();
        sub->showNormal();
        QCoreApplication::processEvents();
        Dentro(sub);
        MostraLinhas(f);
        DescartaCustos();
        DescartaPlanilhas();
        Fecha();
    }
}

// The same beside another sheet's window that lies beyond the narrowed work area: the work area
// scrolls to that one, and the window restored comes back whole inside the part the scroll bars
// leave in sight.
TEST_F(ASheetRestored, ComesBackWholeBesideAWindowBeyondTheWorkArea) {
    for (const Tela f : {Tela::Itens, Tela::Resultados}) {
        SCOPED_TRACE(NomeDa(f));
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(1, false));
        const Tela outra = f == Tela::Itens ? Tela::Resultados : Tela::Itens;
        QMdiSubWindow* alem = Abre(outra);
        ASSERT_NE(alem, nullptr);
        alem->showNormal();
        alem->setGeometry(820, 0, 560, w->mdiArea->viewport()->height() - 10);
        QMdiSubWindow* sub = Abre(f);
        ASSERT_NE(sub, nullptr);
        w->resize(800, 520);
        QCoreApplication::processEvents();
        sub->showNormal();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->mdiArea->horizontalScrollBar()->isVisible())
            << "the work area does not scroll to the window beyond it";
        Dentro(sub);
        MostraLinhas(f);
        DescartaPlanilhas();
        Fecha();
    }
}

// The same sizes on a screen of 144 dots an inch, in a run of its own.
TEST(ASheetRestoredOnAnotherScreen, TakesItsDesignSizeByTheScreensResolution) {
    RodaComResolucao(QStringLiteral("ASheetRestored.*"), 144);
}

using ASheetMaximised = ASheetRestored;

// A sheet maximised in a main window narrower than its captions and buttons: the sheet is no
// larger than the work area that shows it, its buttons and its grid's scroll bar in sight, and End
// leaves the current cell whole in view.
TEST_F(ASheetMaximised, LaysOutNoLargerThanTheWorkArea) {
    struct Caso {
        Tela folha;
        QSize principal;
    };
    // The sizes a user met it at on a desktop, and narrower ones, where the captions of the
    // test's fonts no longer fit either.
    for (const Caso& caso : {Caso{Tela::Resultados, {820, 330}}, Caso{Tela::Itens, {690, 330}},
                             Caso{Tela::Resultados, {560, 330}}, Caso{Tela::Itens, {560, 330}}}) {
        SCOPED_TRACE(NomeDa(caso.folha) + " in a main window of " + Medida(caso.principal));
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(1, false));
        w->MostraPainel(true);
        QMdiSubWindow* sub = Abre(caso.folha);
        ASSERT_NE(sub, nullptr);
        w->resize(caso.principal);
        QCoreApplication::processEvents();
        ASSERT_TRUE(sub->isMaximized());
        // A sheet that holds the main window wider or higher than the window system made it is
        // cut by the window's edge.
        EXPECT_EQ(Medida(w->size()), Medida(caso.principal)) << "the sheet holds the main window";
        QWidget* area = w->mdiArea->viewport();
        QWidget* folha = sub->widget();
        const QRect mostrada(folha->mapTo(area, QPoint(0, 0)), folha->size());
        EXPECT_TRUE(area->rect().contains(mostrada))
            << "the sheet lies at " << Retangulo(mostrada) << " in a work area of "
            << Medida(area->size());
        for (const char* botao : {"cmdZoomIn", "cmdZoomOut"}) {
            auto* b = folha->findChild<QWidget*>(QString::fromLatin1(botao));
            ASSERT_NE(b, nullptr) << botao;
            EXPECT_TRUE(area->rect().contains(QRect(b->mapTo(area, QPoint(0, 0)), b->size())))
                << botao << " out of sight";
        }

        Celvix* g = Grade(caso.folha);
        CelvixLib::FlexGrid* grade = g->jvk_oFlexGrid;
        QTableView* v = grade->view();
        g->jvk_GoTo(1, g->jvk_FixedCols());
        TeclaNaFila(w.get(), Qt::Key_End);
        grade->flushView();
        const QRect celula = v->visualRect(v->model()->index(grade->Row(), grade->Col()));
        const QRect vista(v->viewport()->mapTo(area, celula.topLeft()), celula.size());
        EXPECT_TRUE(v->viewport()->rect().contains(celula) && area->rect().contains(vista))
            << "the current cell lies at " << Retangulo(vista) << " in a work area of "
            << Medida(area->size()) << "; at " << Retangulo(celula) << " in a view of "
            << Medida(v->viewport()->size());
        DescartaPlanilhas();
        Fecha();
    }
}

} // namespace
