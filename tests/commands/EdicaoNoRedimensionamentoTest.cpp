// An edit left open through a resize keeps every key typed: FMEA's items, results and people cost
// sheets, a text or a list editor open over the rightmost cell of its kind in sight, at the first,
// a middle and the last scroll position; the main window made 40 px narrower or 300 px wider, the
// sheet restored, maximised or its border dragged 40 px in, the study panel hidden. The editor
// stays open over its cell, what is typed next goes on from what was typed before (a list keeps
// its choice), and the save stores both. A list's entries left dropped never hang where the list
// was: they go with it or close, the choice kept.
#include "tests/commands/FolhasRolaveis.h"
#include "tests/support/CliqueRapido.h"

#include <QAction>

namespace {

using namespace zk;
using namespace zk::test;

enum class Mudanca { Estreitada, Alargada, Restaurada, Maximizada, BordaArrastada, SemPainel };

std::string NomeDa(Mudanca v) {
    switch (v) {
    case Mudanca::Estreitada:
        return "the main window 40 px narrower";
    case Mudanca::Alargada:
        return "the main window 300 px wider";
    case Mudanca::Restaurada:
        return "the sheet restored";
    case Mudanca::Maximizada:
        return "the sheet maximised";
    case Mudanca::BordaArrastada:
        return "the sheet's right border dragged 40 px in";
    case Mudanca::SemPainel:
        return "the study panel hidden";
    }
    return {};
}

class AnEditLeftOpen : public FolhasRolaveis, public testing::WithParamInterface<Tela> {
protected:
    // The window the list editor drops its entries in.
    static QWidget* Entradas(const Celvix* g) { return g->jvk_oComboBox->view()->window(); }

    // The change made, through the window system where a user's hand makes it.
    void Muda(Mudanca via, QMdiSubWindow* sub) {
        switch (via) {
        case Mudanca::Estreitada:
            w->resize(w->width() - 40, w->height());
            break;
        case Mudanca::Alargada:
            w->resize(w->width() + 300, w->height());
            break;
        case Mudanca::Restaurada:
            sub->showNormal();
            break;
        case Mudanca::Maximizada:
            sub->showMaximized();
            break;
        case Mudanca::BordaArrastada: {
            const QPoint borda(sub->width() - 2, sub->height() / 2);
            EnfileiraArrastoSegurado(sub, borda, borda - QPoint(40, 0));
            break;
        }
        case Mudanca::SemPainel:
            Banda("tBarFile", "TreeView");
            break;
        }
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

TEST_P(AnEditLeftOpen, KeepsEveryKeyTypedThroughAResize) {
    ASSERT_NO_FATAL_FAILURE(Prepara());
    const Tela f = GetParam();
    int casos = 0;
    for (const int tipo : {0, 1, 2})
        for (const Mudanca via : {Mudanca::Estreitada, Mudanca::Alargada, Mudanca::Restaurada,
                                  Mudanca::Maximizada, Mudanca::BordaArrastada, Mudanca::SemPainel})
            for (const Posicao p : {Posicao::Primeira, Posicao::Meio, Posicao::Ultima}) {
                const bool lista = tipo > 0;
                // Its entries dropped: a press on the border would close them itself.
                const bool caida = tipo == 2;
                if (caida && via == Mudanca::BordaArrastada)
                    continue;
                SCOPED_TRACE(NomeDa(f) +
                             (caida   ? ", a list dropped"
                              : lista ? ", a list"
                                      : ", text") +
                             ", " + NomeDa(via) + " " + NomeDa(p));
                ASSERT_NO_FATAL_FAILURE(Mostra(f));
                Celvix* g = Grade(f);
                QMdiSubWindow* sub = Moldura(g);
                if (via == Mudanca::Maximizada || via == Mudanca::BordaArrastada) {
                    sub->showNormal();
                    QCoreApplication::processEvents();
                }
                CelvixLib::FlexGrid& grade = *g->jvk_oFlexGrid;
                QTableView* v = grade.view();
                Posiciona(v, p);
                // The rightmost cell of the kind wholly in sight, else the one most in sight, on
                // the row in the middle.
                const int r = v->rowAt(v->viewport()->height() / 2);
                int c = -1, visto = 0;
                for (int i = grade.FixedCols(); i < grade.Cols(); ++i) {
                    const int x = v->columnViewportPosition(i);
                    const int parte =
                        std::min(x + v->columnWidth(i), v->viewport()->width()) - std::max(x, 0);
                    const bool inteira = parte == v->columnWidth(i);
                    if (Editavel(f, i, lista) && parte > 0 &&
                        (inteira ? parte > 0 : parte > visto && visto < v->columnWidth(i) + 1)) {
                        if (inteira || c < 0 || parte > visto)
                            c = i;
                        visto = inteira ? v->columnWidth(i) + 1 : std::max(visto, parte);
                    }
                }
                if (c < 0 && lista)
                    continue; // the sheet has no list in sight there
                ASSERT_GE(c, 0) << "no column to type in";
                ASSERT_GE(r, grade.FixedRows());
                ++casos;
                const QRect celula(v->columnViewportPosition(c), v->rowViewportPosition(r),
                                   v->columnWidth(c), v->rowHeight(r));
                CliqueRapido(v->viewport(), celula.center());
                QCoreApplication::processEvents();
                ASSERT_EQ(std::make_pair(grade.Row(), grade.Col()), std::make_pair(r, c));
                QString antes, depois;
                if (lista) {
                    // The click opened it where a click opens the editors.
                    if (!g->IsEditing())
                        TeclaNaFila(w.get(), Qt::Key_Return);
                    ASSERT_TRUE(g->jvk_oComboBox->isVisible()) << "no list opened";
                    TeclaNaFila(w.get(), Qt::Key_Down);
                    antes = depois = g->jvk_oComboBox->currentText();
                    ASSERT_FALSE(antes.isEmpty());
                    if (caida) {
                        TeclaNaFila(w.get(), Qt::Key_Down, Qt::AltModifier);
                        ASSERT_TRUE(Entradas(g)->isVisible()) << "no entries dropped";
                    }
                } else {
                    // Over what a click's editor shows of the cell, all of it chosen first.
                    if (g->IsEditing())
                        TeclaNaFila(w.get(), Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
                    DigitaNaFila(w.get(),
                                 Valor(f, c) ? QStringLiteral("7") : QStringLiteral("abç"));
                    ASSERT_TRUE(g->jvk_oTextBox->isVisible()) << "typing opened no editor";
                    antes = g->jvk_oTextBox->toPlainText();
                    depois = antes + (Valor(f, c) ? QStringLiteral("8") : QStringLiteral("dé"));
                }

                // Where the entries lie from their list.
                const QPoint caidas = Entradas(g)->pos() - g->jvk_oComboBox->mapToGlobal(QPoint());

                ASSERT_NO_FATAL_FAILURE(Muda(via, sub));

                if (!g->IsEditing()) {
                    ADD_FAILURE() << "the editor closed";
                    continue;
                }
                QWidget* editor = lista ? static_cast<QWidget*>(g->jvk_oComboBox)
                                        : static_cast<QWidget*>(g->jvk_oTextBox);
                if (caida && Entradas(g)->isVisible()) {
                    EXPECT_EQ(Entradas(g)->pos() - g->jvk_oComboBox->mapToGlobal(QPoint()), caidas)
                        << "the entries hang where the list was";
                    EXPECT_EQ(QApplication::focusWidget(), g->jvk_oComboBox->view());
                } else {
                    EXPECT_EQ(QApplication::focusWidget(), editor)
                        << "the keys go to " << NomeDe(QApplication::focusWidget());
                }
                const QRect sobre = grade.cellRectPx().translated(grade.pos());
                EXPECT_EQ(Retangulo(QRect(editor->pos(), QSize(editor->width(), sobre.height()))),
                          Retangulo(sobre))
                    << "the editor is off its cell";
                if (lista) {
                    EXPECT_EQ(g->jvk_oComboBox->currentText(), antes);
                    TeclaNaFila(w.get(), Qt::Key_Return);
                } else {
                    EXPECT_EQ(g->jvk_oTextBox->toPlainText(), antes);
                    DigitaNaFila(w.get(), Valor(f, c) ? QStringLiteral("8") : QStringLiteral("dé"));
                    EXPECT_EQ(g->jvk_oTextBox->toPlainText(), depois);
                }
                Faz(3);
                const QString guardado = Guardado(f, r, c);
                if (Valor(f, c) && !lista)
                    EXPECT_EQ(guardado.toDouble(), depois.toDouble()) << guardado.toStdString();
                else
                    EXPECT_EQ(guardado, depois);
                if (via == Mudanca::SemPainel)
                    Banda("tBarFile", "TreeView");
            }
    EXPECT_GE(casos, 18);
}

INSTANTIATE_TEST_SUITE_P(FMEA, AnEditLeftOpen,
                         testing::Values(Tela::Itens, Tela::Resultados, Tela::CustoPessoas),
                         [](const testing::TestParamInfo<Tela>& info) {
                             return info.param == Tela::Itens        ? std::string("ItemsSheet")
                                    : info.param == Tela::Resultados ? std::string("ResultsSheet")
                                                                     : std::string("CostSheet");
                         });

} // namespace
