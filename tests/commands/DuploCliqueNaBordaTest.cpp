// A double or triple click on a cell the sheet shows cut at its right or bottom edge, as a real
// mouse sends it: the first click opens the cell's editor, which brings the cell into sight and
// scrolls the view; the clicks after it still act on that cell. What is typed next is stored in
// the cell clicked, and the cell that took its place under the pointer keeps its text.
#include "gridcontrol/TextFitting.h"
#include "tests/commands/FolhaNaFrente.h"
#include "tests/support/CliqueRapido.h"

namespace {

using namespace zk;
using namespace zk::test;

enum class Borda { Direita, Baixo };

class ADoubleClickOnACutCell : public FolhaNaFrente {
protected:
    // The last shown column of kind tipo that has a shown column to its right; -1 when none.
    static int Coluna(const Celvix& g, CelvixLib::eControl tipo) {
        int achada = -1;
        int candidata = -1;
        for (int c = g.jvk_FixedCols(); c < g.jvk_Cols(); ++c) {
            if (!g.jvk_oFlexGrid->ColShown(c))
                continue;
            achada = std::max(achada, candidata);
            candidata = g.jvk_GetControl(c) == tipo ? c : -1;
        }
        return achada;
    }
    // The main window sized so that the cell (r, c) of g shows cut at the edge, about half of it
    // in sight, the view scrolled to its top and to the cell's column.
    void Corta(Celvix& g, int r, int c, Borda borda) {
        QTableView* v = g.jvk_oFlexGrid->view();
        const auto mostra = [&] {
            g.jvk_oFlexGrid->flushView();
            v->horizontalScrollBar()->setValue(0);
            if (borda == Borda::Baixo)
                v->scrollTo(v->model()->index(g.jvk_FixedRows(), c));
            v->verticalScrollBar()->setValue(0);
            return v->visualRect(v->model()->index(r, c));
        };
        for (int i = 0; i < 4; ++i) {
            const QRect celula = mostra();
            const QRect vista = v->viewport()->rect();
            const int sobra = borda == Borda::Direita
                                  ? vista.width() - (celula.left() + celula.width() / 2)
                                  : vista.height() - (celula.top() + celula.height() / 2);
            if (std::abs(sobra) <= 2)
                break;
            if (borda == Borda::Direita)
                w->resize(w->width() - sobra, w->height());
            else
                w->resize(w->width(), w->height() - sobra);
            QCoreApplication::processEvents();
        }
        const QRect celula = mostra();
        ASSERT_TRUE(celula.intersects(v->viewport()->rect())) << "the cell is out of sight";
        ASSERT_FALSE(v->viewport()->rect().contains(celula)) << "the cell is not cut";
    }
};

TEST_F(ADoubleClickOnACutCell, StoresWhatIsTypedNextInTheCellClicked) {
    struct Caso {
        int metodologia;
        Tela folha;
        CelvixLib::eControl tipo;
        Borda borda;
        int cliques;
    };
    std::vector<Caso> casos;
    for (const int metodologia : {4, 7}) // FMEA, Check-List
        for (const Tela folha : {Tela::Itens, Tela::Resultados})
            for (const auto tipo : {CelvixLib::Control_TextBox, CelvixLib::Control_ComboBox}) {
                casos.push_back({metodologia, folha, tipo, Borda::Direita, 2});
                casos.push_back({metodologia, folha, tipo, Borda::Baixo, 2});
                casos.push_back({metodologia, folha, tipo, Borda::Direita, 3});
            }
    for (const Caso& k : casos) {
        const bool lista = k.tipo == CelvixLib::Control_ComboBox;
        SCOPED_TRACE(std::string(k.metodologia == 4 ? "FMEA" : "Check-List") +
                     (k.folha == Tela::Itens ? ", items sheet" : ", results sheet") +
                     (lista ? ", list" : ", text") +
                     (k.borda == Borda::Direita ? ", cut at the right" : ", cut at the bottom") +
                     (k.cliques == 2 ? ", double click" : ", triple click"));
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(k.metodologia, false));
        if (k.borda == Borda::Baixo) {
            // More items than the sheet shows at once, saved for the results sheet to show.
            w->resize(1600, 600);
            ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Itens));
            for (int i = 0; i < 20; ++i)
                Banda("tbarItens", "NOVO");
            Faz(3);
        }
        ASSERT_NO_FATAL_FAILURE(AbreFolha(k.folha));
        Celvix* g = Grade(k.folha);
        ASSERT_NE(g, nullptr);
        const int c = Coluna(*g, k.tipo);
        // The results sheets' lists, where they have one, are their last columns.
        if (c < 0) {
            DescartaPlanilhas();
            Fecha();
            continue;
        }
        // A row that shows cut at the bottom, with rows under it.
        QTableView* v = g->jvk_oFlexGrid->view();
        const int r = k.borda == Borda::Baixo ? v->rowAt(v->viewport()->height() - 1) : 1;
        ASSERT_GT(r, 0);
        if (k.borda == Borda::Baixo)
            ASSERT_LT(r + 1, g->jvk_Rows());
        if (!lista)
            g->jvk_SetValue(r, c, QString());
        ASSERT_NO_FATAL_FAILURE(Corta(*g, r, c, k.borda));
        const QRect visto = v->visualRect(v->model()->index(r, c)) & v->viewport()->rect();
        const QPoint p = visto.center();
        // The cells the user types in (a risk follows its frequency and severity).
        const auto textos = [g] {
            QStringList t;
            for (int i = 1; i < g->jvk_Rows(); ++i)
                for (int j = 0; j < g->jvk_Cols(); ++j)
                    t << (g->jvk_GetControl(j) == CelvixLib::Control_None ? QString()
                                                                          : g->jvk_GetValue(i, j));
            return t;
        };
        const QStringList antes = textos();
        const QString guardadoAntes = Guardado(k.folha, r, c);

        EnfileiraClique(v->viewport(), p, k.cliques);
        QCoreApplication::processEvents();
        qint16 er = 0, ec = 0;
        ASSERT_TRUE(g->openEditorCell(er, ec)) << "no editor open";
        EXPECT_EQ(std::make_pair(int(er), int(ec)), std::make_pair(r, c));
        if (lista) {
            // An entry picked by the keys from the entries the second click shows.
            TeclaNaFila(w.get(), Qt::Key_Down);
            TeclaNaFila(w.get(), Qt::Key_Return);
        } else {
            DigitaNaFila(w.get(), QStringLiteral("dd"));
            TeclaNaFila(w.get(), Qt::Key_Right);
        }
        EXPECT_FALSE(g->IsEditing());
        Faz(3);
        const QString guardado = Guardado(k.folha, r, c);
        if (lista) {
            EXPECT_NE(guardado, guardadoAntes);
            EXPECT_EQ(guardado, g->jvk_GetValue(r, c));
        } else {
            EXPECT_EQ(guardado, QStringLiteral("dd"));
        }
        // The cell that came under the pointer, and every other, as they were.
        const QStringList agora = textos();
        for (int i = 0; i < antes.size(); ++i)
            if (i != (r - 1) * g->jvk_Cols() + c)
                EXPECT_EQ(agora.at(i), antes.at(i))
                    << "row " << 1 + i / g->jvk_Cols() << ", col " << i % g->jvk_Cols();
        DescartaPlanilhas();
        Fecha();
    }
}

// The second click acts on the point of the cell the first one was made on, as the user saw it:
// on a wide text cell cut at the right, the word clicked, which the typing replaces; on a tall
// list cell cut at the bottom, clicked low in its part in sight, the cell's list, which opens
// (its editor lies over the cell's top only).
TEST_F(ADoubleClickOnACutCell, ActsOnTheWordOrTheListClicked) {
    struct Caso {
        int metodologia;
        CelvixLib::eControl tipo;
    };
    const Caso casos[] = {
        {4, CelvixLib::Control_TextBox},  // FMEA
        {2, CelvixLib::Control_TextBox},  // HAZOP tradicional
        {2, CelvixLib::Control_ComboBox}, // HAZOP tradicional
        {3, CelvixLib::Control_ComboBox}, // PHA
        {4, CelvixLib::Control_ComboBox}, // FMEA
    };
    const QString palavras = QStringLiteral("aa bb cc dd ee ff gg hh");
    for (const Caso& k : casos) {
        const bool lista = k.tipo == CelvixLib::Control_ComboBox;
        SCOPED_TRACE(std::string(k.metodologia == 2   ? "HAZOP tradicional"
                                 : k.metodologia == 3 ? "PHA"
                                                      : "FMEA") +
                     (lista ? ", a list cut at the bottom" : ", a word cut at the right"));
        ASSERT_NO_FATAL_FAILURE(EstudoSemPlanilha(k.metodologia, false));
        if (lista) {
            // More items than the sheet shows at once.
            w->resize(1600, 600);
            ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Itens));
            for (int i = 0; i < 20; ++i)
                Banda("tbarItens", "NOVO");
            Faz(3);
        }
        ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Itens));
        Celvix* g = Grade(Tela::Itens);
        ASSERT_NE(g, nullptr);
        const int c = Coluna(*g, k.tipo);
        ASSERT_GT(c, 0);
        QTableView* v = g->jvk_oFlexGrid->view();
        const int r = lista ? v->rowAt(v->viewport()->height() - 1) : 1;
        ASSERT_GT(r, 0);
        // The cell larger than what the view scrolls by to bring it into sight (whole columns,
        // whole rows): the pointer lies on the cell still once it is in sight.
        CelvixLib::FlexGrid& flex = *g->jvk_oFlexGrid;
        if (lista) {
            flex.setRowHeight(r, 6 * flex.defaultRowHeight());
        } else {
            g->jvk_ColWidth(c, static_cast<qint32>(flex.pxToTwipsX(400)));
            g->jvk_SetValue(r, c, palavras);
        }
        ASSERT_NO_FATAL_FAILURE(Corta(*g, r, c, lista ? Borda::Baixo : Borda::Direita));
        const QRect celula = v->visualRect(v->model()->index(r, c));
        const QRect visto = celula & v->viewport()->rect();
        QPoint p;
        if (lista) {
            p = QPoint(visto.center().x(), visto.bottom() - 2);
        } else {
            // `bb` as the sheet draws it, inside the margin the text editor keeps too.
            const QFontMetrics fm(v->font());
            const int margem = CelvixLib::TextFitting::kTextBoxMarginPx / 2;
            p = QPoint(celula.left() + margem + fm.horizontalAdvance(QStringLiteral("aa ")) +
                           fm.horizontalAdvance(QStringLiteral("bb")) / 2,
                       celula.top() + margem + fm.height() / 2);
        }
        ASSERT_TRUE(visto.contains(p)) << "the point is out of sight";
        const QString guardadoAntes = Guardado(Tela::Itens, r, c);

        EnfileiraClique(v->viewport(), p, 2);
        QCoreApplication::processEvents();
        qint16 er = 0, ec = 0;
        if (!g->openEditorCell(er, ec)) {
            ADD_FAILURE() << "no editor open";
            DescartaPlanilhas();
            Fecha();
            continue;
        }
        EXPECT_EQ(std::make_pair(int(er), int(ec)), std::make_pair(r, c));
        if (lista) {
            EXPECT_TRUE(g->jvk_oComboBox->view()->isVisible()) << "its list did not open";
            TeclaNaFila(w.get(), Qt::Key_Down);
            TeclaNaFila(w.get(), Qt::Key_Return);
        } else {
            DigitaNaFila(w.get(), QStringLiteral("X"));
            // Right at the end of the text leaves the cell.
            TeclaNaFila(w.get(), Qt::Key_End, Qt::ControlModifier);
            TeclaNaFila(w.get(), Qt::Key_Right);
        }
        EXPECT_FALSE(g->IsEditing());
        Faz(3);
        const QString guardado = Guardado(Tela::Itens, r, c);
        if (lista) {
            EXPECT_NE(guardado, guardadoAntes);
            EXPECT_EQ(guardado, g->jvk_GetValue(r, c));
        } else {
            EXPECT_EQ(guardado, QStringLiteral("aa X cc dd ee ff gg hh"));
        }
        DescartaPlanilhas();
        Fecha();
    }
}

} // namespace
