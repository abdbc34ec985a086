// A double or triple click on a cell the sheet shows cut at its right or bottom edge, as a real
// mouse sends it: the first click opens the cell's editor, which brings the cell into sight and
// scrolls the view; the clicks after it still act on that cell. What is typed next is stored in
// the cell clicked, and the cell that took its place under the pointer keeps its text.
#include "gridcontrol/TextFitting.h"
#include "methodologies/fmea/forms/frmCadCatFalhasDefault.h"
#include "methodologies/fmea/mod_FMEA.h"
#include "tests/commands/FolhaNaFrente.h"
#include "tests/support/CliqueRapido.h"

namespace {

using namespace zk;
using namespace zk::test;

// At the left: the sheet scrolled to its right end shows the cell's column first, cut.
enum class Borda { Direita, Baixo, Esquerda };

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
    // The items sheet saved with more items than it shows at once, as the results sheet shows
    // them too.
    void MaisItensQueAVista() {
        w->resize(1600, 600);
        ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Itens));
        for (int i = 0; i < 20; ++i)
            Banda("tbarItens", "NOVO");
        Faz(3);
    }
    // The main window (or janela) sized so that the cell (r, c) of g shows cut at the edge,
    // about half of it in sight, the view scrolled to its top and to its left end (at the left:
    // to its right end).
    void Corta(Celvix& g, int r, int c, Borda borda, QWidget* janela = nullptr) {
        QWidget* const jan = janela ? janela : w.get();
        QTableView* v = g.jvk_oFlexGrid->view();
        const auto mostra = [&] {
            g.jvk_oFlexGrid->flushView();
            QScrollBar* lado = v->horizontalScrollBar();
            lado->setValue(borda == Borda::Esquerda ? lado->maximum() : 0);
            if (borda == Borda::Baixo)
                v->scrollTo(v->model()->index(g.jvk_FixedRows(), c));
            v->verticalScrollBar()->setValue(0);
            return v->visualRect(v->model()->index(r, c));
        };
        for (int i = 0; i < 4; ++i) {
            const QRect celula = mostra();
            const QRect vista = v->viewport()->rect();
            const int sobra =
                borda == Borda::Direita    ? vista.width() - (celula.left() + celula.width() / 2)
                : borda == Borda::Esquerda ? celula.left() + celula.width() / 2
                                           : vista.height() - (celula.top() + celula.height() / 2);
            if (std::abs(sobra) <= 2)
                break;
            if (borda == Borda::Baixo)
                jan->resize(jan->width(), jan->height() - sobra);
            else
                jan->resize(jan->width() - sobra, jan->height());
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
        if (k.borda == Borda::Baixo)
            ASSERT_NO_FATAL_FAILURE(MaisItensQueAVista());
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
        if (lista)
            ASSERT_NO_FATAL_FAILURE(MaisItensQueAVista());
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

// A word drag (a click, then the second press dragged from a word to the end of the word two
// after it) and a triple click, on a cell cut at the sheet's or the dialog's edge: they end as on
// the whole cell, the same text selected, or the caret in the same place, and what is typed next
// is stored the same. The sheets open the editor at the first click, the failure-category dialog
// at the double click; the clicks after it went to an editor that lay elsewhere once it brought
// its cell into sight, and their moves and releases went nowhere.
enum class GestoNoTexto { ArrastoDePalavras, CliqueTriplo };
enum class GradeDoGesto { FmeaItens, WhatIfItens, CategoriasDeFalha };

class AWordDragOrATripleClick : public ADoubleClickOnACutCell {
protected:
    struct Caso {
        GradeDoGesto onde;
        Borda borda;
        GestoNoTexto gesto;
    };
    // What the editor held selected after the gesture, and what was stored once "X" was typed.
    struct Feito {
        QString selecionado;
        QString guardado;
    };

    // The gesture on the words primeira .. primeira + 2 of the cell's first line as the grid draws
    // it; primeira < 0 picks the first three but one in sight. "X" typed then, and the cell left.
    void Gesticula(Celvix& g, int r, int c, GestoNoTexto gesto, int& primeira, Feito& feito) {
        QTableView* v = g.jvk_oFlexGrid->view();
        g.jvk_oFlexGrid->flushView();
        const QRect celula = v->visualRect(v->model()->index(r, c));
        const QRect visto = (celula & v->viewport()->rect()).adjusted(4, 4, -4, -4);
        const QFontMetrics fm(v->font());
        const int margem = CelvixLib::TextFitting::kTextBoxMarginPx / 2;
        const auto em = [&](int i, int quartos) {
            const QString antes = kPalavras.mid(0, i).join(' ') + (i > 0 ? " " : "");
            return QPoint(celula.left() + margem + fm.horizontalAdvance(antes) +
                              fm.horizontalAdvance(kPalavras[i]) * quartos / 4,
                          celula.top() + margem + fm.height() / 2);
        };
        for (int i = 1; primeira < 0 && i + 2 < kPalavras.size(); ++i)
            if (visto.contains(em(i, 0)) && visto.contains(em(i + 2, 4)))
                primeira = i;
        ASSERT_GE(primeira, 0) << "no three words in sight";
        const QScrollBar* lado = v->horizontalScrollBar();
        const QScrollBar* cima = v->verticalScrollBar();
        const int rolagem = lado->value() + cima->value();
        if (gesto == GestoNoTexto::ArrastoDePalavras)
            EnfileiraCliqueEArrasto(v->viewport(), em(primeira, 2), em(primeira + 2, 3));
        else
            EnfileiraClique(v->viewport(), em(primeira, 2), 3);
        QCoreApplication::processEvents();
        if (!v->viewport()->rect().contains(celula))
            EXPECT_NE(lado->value() + cima->value(), rolagem)
                << "the editor did not bring its cell into sight";
        qint16 er = 0, ec = 0;
        ASSERT_TRUE(g.openEditorCell(er, ec)) << "no editor open";
        ASSERT_EQ(std::make_pair(int(er), int(ec)), std::make_pair(r, c));
        feito.selecionado = g.jvk_oTextBox->textCursor().selectedText();
        DigitaNaFila(&g, QStringLiteral("X"));
        // Right at the end of the text leaves the cell.
        TeclaNaFila(&g, Qt::Key_End, Qt::ControlModifier);
        TeclaNaFila(&g, Qt::Key_Right);
        EXPECT_FALSE(g.IsEditing());
    }

    // The words across the cell, a line of them, in a row three lines high: cut in half, the
    // line shows whole.
    void Palavras(Celvix& g, int r, int c) {
        CelvixLib::FlexGrid& flex = *g.jvk_oFlexGrid;
        const QFontMetrics fm(flex.view()->font());
        const QString linha = kPalavras.join(' ');
        g.jvk_ColWidth(
            c, static_cast<qint32>(flex.pxToTwipsX(fm.horizontalAdvance(linha) +
                                                   CelvixLib::TextFitting::kTextBoxMarginPx + 20)));
        g.jvk_SetValue(r, c, linha);
        flex.setRowHeight(r, static_cast<qint32>(flex.pxToTwipsY(
                                 3 * fm.lineSpacing() + CelvixLib::TextFitting::kTextBoxMarginPx)));
    }

    // The gesture on a sheet of the study, the cell cut or shown whole.
    void NaFolha(const Caso& k, bool cortada, int& primeira, Feito& feito) {
        ASSERT_NO_FATAL_FAILURE(
            EstudoSemPlanilha(k.onde == GradeDoGesto::FmeaItens ? 4 : 6, false));
        if (k.borda == Borda::Baixo)
            ASSERT_NO_FATAL_FAILURE(MaisItensQueAVista());
        ASSERT_NO_FATAL_FAILURE(AbreFolha(Tela::Itens));
        Celvix* g = Grade(Tela::Itens);
        ASSERT_NE(g, nullptr);
        const int c = Coluna(*g, CelvixLib::Control_TextBox);
        ASSERT_GT(c, 0);
        QTableView* v = g->jvk_oFlexGrid->view();
        const int r = k.borda == Borda::Baixo ? v->rowAt(v->viewport()->height() - 1) : 1;
        ASSERT_GT(r, 0);
        Palavras(*g, r, c);
        if (cortada) {
            ASSERT_NO_FATAL_FAILURE(Corta(*g, r, c, k.borda));
        } else {
            g->jvk_oFlexGrid->flushView();
            v->scrollTo(v->model()->index(r, c));
        }
        ASSERT_NO_FATAL_FAILURE(Gesticula(*g, r, c, k.gesto, primeira, feito));
        Faz(3);
        feito.guardado = Guardado(Tela::Itens, r, c);
        DescartaPlanilhas();
        Fecha();
    }

    // The gesture in Ferramentas › FMEA › Categorias de Falha, over more categories than it
    // shows at once, the cell cut or shown whole; Salvar stores them in the models database.
    void NoDialogo(const Caso& k, bool cortada, int& primeira, Feito& feito) {
        ASSERT_NO_FATAL_FAILURE(Categorias(30, QStringLiteral("falha")));
        frmCadCatFalhasDefault dialogo(w.get());
        ASSERT_NO_FATAL_FAILURE(NaFrente(dialogo));
        Celvix& g = *dialogo.flxCatFalha;
        QTableView* v = g.jvk_oFlexGrid->view();
        const int c = 1;
        Palavras(g, 1, c); // the rows as tall as the one clicked
        g.jvk_oFlexGrid->flushView();
        const int r = v->rowAt(v->viewport()->height() - 1);
        ASSERT_GT(r, 1);
        ASSERT_LT(r + 1, g.jvk_Rows());
        Palavras(g, r, c);
        const QString codigo = g.jvk_GetValue(r, 0);
        if (cortada) {
            ASSERT_NO_FATAL_FAILURE(Corta(g, r, c, k.borda, &dialogo));
        } else {
            g.jvk_oFlexGrid->flushView();
            v->scrollTo(v->model()->index(r, c));
        }
        ASSERT_NO_FATAL_FAILURE(Gesticula(g, r, c, k.gesto, primeira, feito));
        QTest::mouseClick(dialogo.cmdSalvar, Qt::LeftButton);
        EXPECT_FALSE(dialogo.isVisible()) << "the dialog did not save";
        Recordset rst;
        ASSERT_TRUE(gZuv->Database.OpenRst(
            rst, QStringLiteral("select deca_desc from DefaultCategorias where deca_pkey = ?"),
            {QStringLiteral("fa") + codigo}));
        feito.guardado = rst && !rst->eof() ? rst->value(0).toString() : QStringLiteral("(none)");
    }

    Feito Faz(const Caso& k, bool cortada, int& primeira) {
        Feito feito;
        if (k.onde == GradeDoGesto::CategoriasDeFalha)
            NoDialogo(k, cortada, primeira, feito);
        else
            NaFolha(k, cortada, primeira, feito);
        return feito;
    }
    using ADoubleClickOnACutCell::Faz;

    const QStringList kPalavras =
        QStringLiteral("aa bb cc dd ee ff gg hh ii jj kk ll mm").split(' ');
};

TEST_F(AWordDragOrATripleClick, OnACutCellEndsAsOnTheWholeCell) {
    const std::pair<Caso, const char*> casos[] = {
        {{GradeDoGesto::FmeaItens, Borda::Direita, GestoNoTexto::ArrastoDePalavras},
         "FMEA items, cut at the right, word drag"},
        {{GradeDoGesto::FmeaItens, Borda::Baixo, GestoNoTexto::ArrastoDePalavras},
         "FMEA items, cut at the bottom, word drag"},
        {{GradeDoGesto::WhatIfItens, Borda::Esquerda, GestoNoTexto::ArrastoDePalavras},
         "What-If items, cut at the left, word drag"},
        {{GradeDoGesto::FmeaItens, Borda::Direita, GestoNoTexto::CliqueTriplo},
         "FMEA items, cut at the right, triple click"},
        {{GradeDoGesto::WhatIfItens, Borda::Esquerda, GestoNoTexto::CliqueTriplo},
         "What-If items, cut at the left, triple click"},
        {{GradeDoGesto::CategoriasDeFalha, Borda::Baixo, GestoNoTexto::CliqueTriplo},
         "failure categories, cut at the bottom, triple click"},
        {{GradeDoGesto::CategoriasDeFalha, Borda::Baixo, GestoNoTexto::ArrastoDePalavras},
         "failure categories, cut at the bottom, word drag"},
    };
    for (const auto& [k, nome] : casos) {
        SCOPED_TRACE(nome);
        int primeira = -1;
        const Feito cortada = Faz(k, true, primeira);
        if (HasFatalFailure())
            return;
        const Feito inteira = Faz(k, false, primeira);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(cortada.selecionado.toStdString(), inteira.selecionado.toStdString());
        EXPECT_EQ(cortada.guardado.toStdString(), inteira.guardado.toStdString());
        // What the whole cell does: the sheets' drag selects the three words; the dialog's third
        // click puts the caret where it was made.
        if (k.onde != GradeDoGesto::CategoriasDeFalha && k.gesto == GestoNoTexto::ArrastoDePalavras)
            EXPECT_EQ(inteira.selecionado.split(' ').size(), 3)
                << inteira.selecionado.toStdString();
        if (k.onde == GradeDoGesto::CategoriasDeFalha && k.gesto == GestoNoTexto::CliqueTriplo)
            EXPECT_TRUE(inteira.selecionado.isEmpty()) << inteira.selecionado.toStdString();
    }
}

} // namespace
