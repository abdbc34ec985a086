// The sheet's zoom buttons keep the user's place: the first row and column the view showed stay
// the first it shows, wherever the user had scrolled, and a current cell the user saw stays in
// sight.
#include "tests/commands/FolhasRolaveis.h"
#include "tests/support/CliqueRapido.h"

#include <QPushButton>

namespace {

using namespace zk;
using namespace zk::test;

class TheZoomButtons : public FolhasRolaveis, public testing::WithParamInterface<Tela> {
protected:
    QPushButton* Botao(bool aumenta) {
        QWidget* folha = GetParam() == Tela::Itens ? static_cast<QWidget*>(frmCadItens::Aberta())
                                                   : static_cast<QWidget*>(frmResultados::Aberta());
        return folha->findChild<QPushButton*>(aumenta ? QStringLiteral("cmdZoomIn")
                                                      : QStringLiteral("cmdZoomOut"));
    }
};

TEST_P(TheZoomButtons, KeepTheUsersPlace) {
    ASSERT_NO_FATAL_FAILURE(Prepara());
    for (const bool aumenta : {true, false})
        for (const double fracao : {0.5, 1.0})
            for (const bool celulaVista : {false, true}) {
                SCOPED_TRACE(
                    std::string(aumenta ? "+" : "−") + " from " + std::to_string(fracao) +
                    (celulaVista ? ", the current cell in sight" : ", the current cell far"));
                // The cell clicked into sight from a middle position.
                if (celulaVista && fracao == 1.0)
                    continue;
                ASSERT_NO_FATAL_FAILURE(Mostra(GetParam()));
                Celvix* g = Grade(GetParam());
                QTableView* v = g->jvk_oFlexGrid->view();
                if (!aumenta) {
                    CliqueRapido(Botao(true), Botao(true)->rect().center());
                    QCoreApplication::processEvents();
                }
                g->jvk_GoTo(1, g->jvk_FixedCols());
                for (QScrollBar* b : {v->verticalScrollBar(), v->horizontalScrollBar()})
                    b->setValue(int(b->maximum() * fracao));
                QCoreApplication::processEvents();
                const int linha = v->rowAt(0);
                const int coluna = v->columnAt(0);
                ASSERT_GT(linha, 2) << "the view did not move";
                if (celulaVista) {
                    int c = coluna;
                    while (!g->jvk_oFlexGrid->ColShown(c))
                        ++c;
                    // A click on the cell at the view's top left makes it the current one.
                    g->jvk_oFlexGrid->flushView();
                    CliqueRapido(v->viewport(),
                                 v->visualRect(v->model()->index(linha + 1, c)).center());
                    QCoreApplication::processEvents();
                    ASSERT_EQ(g->jvk_oFlexGrid->Row(), linha + 1);
                }
                const int atual = g->jvk_oFlexGrid->Row();

                CliqueRapido(Botao(aumenta), Botao(aumenta)->rect().center());
                QCoreApplication::processEvents();

                // Smaller rows may leave the view no room to reach as far: it then ends where the
                // rows do.
                // At the last position the view shows its first row cut, which the zoom may show
                // whole.
                const int folga = fracao < 1.0 ? 0 : 1;
                QScrollBar* vertical = v->verticalScrollBar();
                if (aumenta || vertical->value() < vertical->maximum())
                    EXPECT_NEAR(v->rowAt(0), linha, folga) << "the view's first row";
                else
                    EXPECT_LT(v->rowAt(0), linha);
                QScrollBar* horizontal = v->horizontalScrollBar();
                if (aumenta || horizontal->value() < horizontal->maximum())
                    EXPECT_NEAR(v->columnAt(0), coluna, folga) << "the view's first column";
                if (celulaVista) {
                    const QRect r =
                        v->visualRect(v->model()->index(atual, g->jvk_oFlexGrid->Col()));
                    EXPECT_TRUE(v->viewport()->rect().intersects(r))
                        << "the current cell left the view";
                }
            }
}

INSTANTIATE_TEST_SUITE_P(Sheets, TheZoomButtons, testing::Values(Tela::Itens, Tela::Resultados),
                         NomeDoTeste);

} // namespace
