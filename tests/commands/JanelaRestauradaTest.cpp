// A sheet's window restored from maximised (its title bar's restore button) takes the sheet's
// design size, the items sheet's 9135 x 5895 twips and the results sheet's 9135 x 5955, with
// rows of its grid on view; once the user gave it a size of their own, it takes that one.
#include "tests/commands/FolhaNaFrente.h"

namespace {

using namespace zk;
using namespace zk::test;

using ASheetRestored = FolhaNaFrente;

std::string Medida(QSize s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

TEST_F(ASheetRestored, TakesItsDesignSizeOrTheOneTheUserGaveIt) {
    struct Caso {
        Tela folha;
        QSize twips;
    };
    for (const Caso& caso :
         {Caso{Tela::Itens, {9135, 5895}}, Caso{Tela::Resultados, {9135, 5955}}}) {
        SCOPED_TRACE(caso.folha == Tela::Itens ? "items sheet" : "results sheet");
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(1, false));
        ASSERT_NO_FATAL_FAILURE(AbreFolha(caso.folha));
        Celvix* g = Grade(caso.folha);
        ASSERT_NE(g, nullptr);
        QWidget* folha = g->parentWidget();
        QMdiSubWindow* sub = Moldura(folha);
        ASSERT_NE(sub, nullptr);
        ASSERT_TRUE(sub->isMaximized());

        sub->showNormal();
        QCoreApplication::processEvents();
        // Fifteen twips a pixel, as the main window's own size.
        EXPECT_EQ(Medida(folha->size()), Medida(caso.twips / 15));
        QTableView* v = g->jvk_oFlexGrid->view();
        g->jvk_oFlexGrid->flushView();
        EXPECT_TRUE(v->visualRect(v->model()->index(1, 1)).intersects(v->viewport()->rect()))
            << "no row of the grid shows: the view is " << v->viewport()->height() << " high";

        // The user's own size, kept through another maximise.
        sub->resize(700, 450);
        const QSize dado = folha->size();
        sub->showMaximized();
        QCoreApplication::processEvents();
        sub->showNormal();
        QCoreApplication::processEvents();
        EXPECT_EQ(Medida(folha->size()), Medida(dado));
        DescartaPlanilhas();
        Fecha();
    }
}

} // namespace
