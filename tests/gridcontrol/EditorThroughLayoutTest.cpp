// A resize or a layout is no scroll by the user: whatever lays the grid out anew under an open
// editor (the grid narrowed, widened, made lower or taller, a row grown above it, a column added,
// another hidden or widened), at the first, a middle or the last scroll position, leaves the
// editor open over its whole cell with its text, caret and selection, or a list with its choice,
// and the host hears no Scroll of it: what is typed next goes on from what was typed before. A
// list's dropped entries never hang where the list was: they go with it or close.
#include "CelvixWideFixture.h"

#include <QSignalSpy>

#include <string>
#include <tuple>

namespace {

enum class Via {
    Estreita,
    Alarga,
    Baixa,
    Eleva,
    LinhaCresce,
    ColunaNova,
    ColunaRemovida,
    ColunaOculta,
    ColunaLarga
};
enum class Posicao { Primeira, Meio, Ultima };
enum class Editor { Texto, Lista, ListaAberta };

using Caso = std::tuple<Via, Posicao, Editor>;

std::string NomeDo(const testing::TestParamInfo<Caso>& info) {
    static const char* const vias[] = {"Narrowed",       "Widened",        "MadeLower",
                                       "MadeTaller",     "ARowAboveGrown", "AColumnAdded",
                                       "AColumnRemoved", "AColumnHidden",  "AColumnWidened"};
    static const char* const posicoes[] = {"AtTheFirst", "AtAMiddle", "AtTheLast"};
    const auto [via, posicao, editor] = info.param;
    static const char* const editores[] = {"Text", "List", "DroppedList"};
    return std::string(vias[int(via)]) + posicoes[int(posicao)] + "Position" +
           editores[int(editor)];
}

std::string Texto(QRect r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// The wide grid with lists in the even columns from 6 on, text in the odd ones, and a narrow
// column at the end that takes no typing.
class CelvixEditorThroughLayout : public CelvixWideFixture,
                                  public testing::WithParamInterface<Caso> {
protected:
    void SetUp() override {
        CelvixWideFixture::SetUp();
        listasNasColunasPares();
        grid->jvk_AddCol(QStringLiteral("fim"), {}, QStringLiteral("600"));
        goTo(1, 1);
        QCoreApplication::processEvents();
    }

    // The turns of the event loop a layout takes: the sizes it put off, the scroll it owes.
    static void assenta() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // The cells' view in the control's coordinates.
    QRect areaDasCelulas() {
        QWidget* vp = cells()->viewport();
        return QRect(vp->mapTo(grid, QPoint(0, 0)), vp->size());
    }

    // The rightmost column of the editor's kind and the lowest row wholly in sight: where a
    // layout cuts the cell first.
    std::pair<int, int> celulaNaBorda(Editor e) {
        const QRect area = areaDasCelulas();
        const CelvixLib::eControl tipo =
            e == Editor::Texto ? CelvixLib::Control_TextBox : CelvixLib::Control_ComboBox;
        int r = -1, c = -1;
        for (int i = 1; i <= 60; ++i) {
            const QRect cell = cellRect(i, 1);
            if (area.top() <= cell.top() && cell.bottom() <= area.bottom())
                r = i;
        }
        for (int j = 1; j < flex().Cols(); ++j) {
            const QRect cell = cellRect(r, j);
            if (grid->jvk_GetControl(static_cast<qint16>(j)) == tipo &&
                area.left() <= cell.left() && cell.right() <= area.right())
                c = j;
        }
        return {r, c};
    }

    QRect cellRect(int r, int c) {
        QTableView* v = cells();
        QRect cell(v->columnViewportPosition(c), v->rowViewportPosition(r), v->columnWidth(c),
                   v->rowHeight(r));
        return cell.translated(areaDasCelulas().topLeft());
    }

    void anda(Via via, int r, int c) {
        switch (via) {
        case Via::Estreita:
            grid->resize(grid->width() - 40, grid->height());
            break;
        case Via::Alarga:
            grid->resize(grid->width() + 300, grid->height());
            break;
        case Via::Baixa:
            grid->resize(grid->width(), grid->height() - 40);
            break;
        case Via::Eleva:
            grid->resize(grid->width(), grid->height() + 150);
            break;
        case Via::LinhaCresce:
            flex().setRowHeight(r - 1, flex().RowHeight(r - 1) * 3);
            break;
        case Via::ColunaNova:
            grid->setJvk_Cols(grid->jvk_Cols() + 1);
            break;
        case Via::ColunaRemovida:
            grid->setJvk_Cols(grid->jvk_Cols() - 1);
            break;
        case Via::ColunaOculta:
        case Via::ColunaLarga: {
            // The shown column left of the edit cell nearest to it.
            int k = c - 1;
            while (k > 1 && grid->jvk_GetColWidth(k) == 0)
                --k;
            grid->jvk_ColWidth(static_cast<qint16>(k),
                               via == Via::ColunaOculta ? 0 : grid->jvk_GetColWidth(k) + 900);
            break;
        }
        }
    }
};

TEST_P(CelvixEditorThroughLayout, StaysOpenOverItsCellAndTypingGoesOn) {
    const auto [via, posicao, editor] = GetParam();
    scrollTo(posicao == Posicao::Primeira ? 0.0 : posicao == Posicao::Meio ? 0.5 : 1.0);
    const auto [r, c] = celulaNaBorda(editor);
    ASSERT_GE(r, 2);
    ASSERT_GE(c, 1);
    goTo(r, c);
    if (editor == Editor::Texto) {
        QTest::keyClicks(gridView(), QStringLiteral("a"));
        ASSERT_TRUE(textEditor()->isVisible());
        QTest::keyClicks(textEditor(), QStringLiteral("bc"));
        // "b" selected from its end back.
        QTextCursor cursor = textEditor()->textCursor();
        cursor.setPosition(2);
        cursor.setPosition(1, QTextCursor::KeepAnchor);
        textEditor()->setTextCursor(cursor);
    } else {
        QTest::keyClick(gridView(), Qt::Key_Return);
        ASSERT_TRUE(listEditor()->isVisible());
        QTest::keyClick(listEditor(), Qt::Key_Down);
        QTest::keyClick(listEditor(), Qt::Key_Down);
        ASSERT_EQ(listEditor()->currentText(), QStringLiteral("Baixa"));
    }
    QWidget* entradas = listEditor()->view()->window();
    if (editor == Editor::ListaAberta) {
        QTest::keyClick(listEditor(), Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(entradas->isVisible()) << "no entries dropped";
    }
    assenta();
    // Where the entries lie from their list.
    const QPoint caidas = entradas->pos() - listEditor()->mapToGlobal(QPoint());
    const QPoint posicaoAntes(position().first, position().second);
    QSignalSpy rolagens(&flex(), &CelvixLib::FlexGrid::Scroll);
    recorder->log.clear();

    anda(via, r, c);
    assenta();

    ASSERT_TRUE(grid->IsEditing()) << "the editor closed";
    EXPECT_EQ(rolagens.count(), 0) << "the host heard of a scroll";
    EXPECT_EQ(recorder->only(QStringLiteral("Validate")), QStringList());
    EXPECT_EQ(current(), std::make_pair(r, c));
    QWidget* aberto = editor == Editor::Texto ? static_cast<QWidget*>(textEditor()) : listEditor();
    if (editor == Editor::ListaAberta && entradas->isVisible()) {
        EXPECT_EQ(entradas->pos() - listEditor()->mapToGlobal(QPoint()), caidas)
            << "the entries hang where the list was";
        EXPECT_EQ(QApplication::focusWidget(), listEditor()->view());
    } else {
        EXPECT_EQ(QApplication::focusWidget(), aberto);
    }
    // Over the whole of its cell as the cells lie now.
    const QRect cell = cellRect(r, c);
    const QRect sobre = aberto->geometry();
    EXPECT_EQ(sobre.topLeft(), cell.topLeft())
        << "scrolled from " << posicaoAntes.x() << "," << posicaoAntes.y();
    EXPECT_EQ(sobre.width(), cell.width());
    if (editor == Editor::Texto)
        EXPECT_EQ(sobre.height(), cell.height());
    EXPECT_TRUE(areaDasCelulas().contains(cell)) << "the edit cell is cut";

    if (editor == Editor::Texto) {
        EXPECT_EQ(textEditor()->toPlainText(), QStringLiteral("abc"));
        EXPECT_EQ(textEditor()->textCursor().anchor(), 2);
        EXPECT_EQ(textEditor()->textCursor().position(), 1);
        QTest::keyClick(textEditor(), Qt::Key_End);
        QTest::keyClicks(textEditor(), QStringLiteral("def"));
        EXPECT_EQ(grid->jvk_GetValue(qint16(r), qint16(c)), QStringLiteral("abcdef"));
    } else {
        EXPECT_EQ(listEditor()->currentText(), QStringLiteral("Baixa"));
        QTest::keyClick(listEditor(), Qt::Key_Down);
        QTest::keyClick(listEditor(), Qt::Key_Return);
        EXPECT_FALSE(grid->IsEditing());
        EXPECT_EQ(grid->jvk_GetValue(qint16(r), qint16(c)), QStringLiteral("Média"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Celvix, CelvixEditorThroughLayout,
    testing::Combine(testing::Values(Via::Estreita, Via::Alarga, Via::Baixa, Via::Eleva,
                                     Via::LinhaCresce, Via::ColunaNova, Via::ColunaRemovida,
                                     Via::ColunaOculta, Via::ColunaLarga),
                     testing::Values(Posicao::Primeira, Posicao::Meio, Posicao::Ultima),
                     testing::Values(Editor::Texto, Editor::Lista, Editor::ListaAberta)),
    NomeDo);

} // namespace
