// A click on another cell while an editor is open: taking the focus commits the editor, and the
// committed row may grow or shrink before the press is placed. The click acts on the cell that
// was under the pointer when the button went down, whatever the commit did to the rows.
#include "CelvixInputFixture.h"

#include <QScrollBar>

namespace {

using CelvixLib::FlexGrid;

enum class Row { Grows, Shrinks, GrowsPastTheBottom };
enum class Editor { Text, List };
enum class Click { Single, Double };
enum class Where { Cells, FixedColumn };

struct Case {
    const char* name;
    Row row;
    Editor editor;
    Click click;
    Where where;
};

class ClickAfterCommit : public CelvixInputFixture {
protected:
    // Each case starts from a fresh grid: six rows, the cells fitted to their texts.
    void SetUp() override {}
    void prepare() {
        CelvixInputFixture::SetUp();
        grid->setJvk_AutoSize(true);
        for (int r = 4; r <= 6; ++r) {
            qint16 row = 0;
            ASSERT_TRUE(grid->jvk_AddRow(row));
            for (int c = 0; c < 5; ++c) {
                grid->jvk_SetValue(row, c, text(r, c));
            }
        }
        grid->jvk_ColWidth(1, 1200);
        grid->jvk_ColWidth(3, 1200);
    }

    static QString longText() {
        return QStringLiteral("um texto longo que toma mais de uma linha da celula ao ser "
                              "confirmado e faz a linha crescer");
    }

    // The pixel rectangle of (row, col) in the view that shows it, and that view.
    std::pair<QTableView*, QRect> cellOnScreen(int row, int col) {
        FlexGrid& g = flex();
        g.flushView();
        QTableView* v = col < g.FixedCols() ? g.fixedColsView() : g.view();
        return {v, v->visualRect(v->model()->index(row, col))};
    }

    // Presses at the centre of (row, col) as it shows now, and releases there; with Double the
    // second click follows as a real display sends it (a double-click event, then a release).
    void clickAt(int row, int col, Click click) {
        auto [v, rect] = cellOnScreen(row, col);
        ASSERT_TRUE(rect.isValid());
        const QPoint p = rect.center();
        QTest::mousePress(v->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, p);
        if (click == Click::Double) {
            QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, p);
        }
    }
};

// Every case opens an editor on row 2, changes it so that its commit grows or shrinks the row,
// and clicks the cell of row 3 (or row 4) in column 2 as it shows before the commit.
TEST_F(ClickAfterCommit, ActsOnTheCellUnderThePointerWhenTheButtonWentDown) {
    const Case cases[] = {
        {"a text that grows its row, click", Row::Grows, Editor::Text, Click::Single, Where::Cells},
        {"a text that grows its row, double click", Row::Grows, Editor::Text, Click::Double,
         Where::Cells},
        {"a text that shrinks its row, click", Row::Shrinks, Editor::Text, Click::Single,
         Where::Cells},
        {"a text that shrinks its row, double click", Row::Shrinks, Editor::Text, Click::Double,
         Where::Cells},
        {"a list whose entry grows its row, click", Row::Grows, Editor::List, Click::Single,
         Where::Cells},
        {"a row that grows past the bottom, click", Row::GrowsPastTheBottom, Editor::Text,
         Click::Single, Where::Cells},
        {"a text that grows its row, click on the fixed column", Row::Grows, Editor::Text,
         Click::Single, Where::FixedColumn},
        {"a text that shrinks its row, click on the fixed column", Row::Shrinks, Editor::Text,
         Click::Single, Where::FixedColumn},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_NO_FATAL_FAILURE(prepare());
        grid->setJvk_AutoEditMode(k.click == Click::Single);
        const int editCol = k.editor == Editor::Text ? 1 : 3;
        // The control only ever grows a row to its text; a host may size it as it likes when
        // the edit is committed.
        const qint32 tall = 6 * flex().defaultRowHeight();
        if (k.row == Row::Shrinks) {
            flex().setRowHeight(2, tall);
            recorder->onValidateText = [this](qint16&, qint16&, QString&, bool&) {
                flex().setRowHeight(2, -1);
            };
        } else if (k.row == Row::GrowsPastTheBottom) {
            recorder->onValidateText = [this](qint16&, qint16&, QString&, bool&) {
                flex().setRowHeight(2, flex().Height() * 2);
            };
        } else if (k.editor == Editor::List) {
            recorder->onValidateCombo = [this, tall](qint16&, qint16&, QString&, bool&) {
                flex().setRowHeight(2, tall);
            };
        }
        // Row 3 is the target; where the row shrinks, the click on row 3 must not reach row 4.
        const int target = 3;
        const int targetCol = k.where == Where::Cells ? 2 : 0;
        const qint32 before = flex().RowHeight(2);
        if (k.editor == Editor::Text) {
            openTextEditor(2, editCol);
            textEditor()->selectAll();
            QTest::keyClicks(textEditor(), k.row == Row::Grows ? longText() : QStringLiteral("x"));
        } else {
            goTo(2, editCol);
            QTest::keyClick(gridView(), Qt::Key_Return);
            ASSERT_TRUE(listEditor()->isVisible());
            listEditor()->setCurrentIndex(listEditor()->currentIndex() == 1 ? 2 : 1);
        }
        recorder->log.clear();
        ASSERT_NO_FATAL_FAILURE(clickAt(target, targetCol, k.click));
        // The commit did move the rows.
        if (k.row != Row::Shrinks)
            EXPECT_GT(flex().RowHeight(2), before);
        else
            EXPECT_LT(flex().RowHeight(2), before);
        EXPECT_EQ(current().first, target) << recorder->log.join("; ").toStdString();
        if (targetCol == 0) {
            for (const QString& line : recorder->only("ClickFlx"))
                EXPECT_TRUE(line.startsWith(QStringLiteral("ClickFlx %1 ").arg(target)))
                    << line.toStdString();
        } else {
            EXPECT_EQ(recorder->only("ClickFlx"), QStringList{QStringLiteral("ClickFlx %1 %2 %3")
                                                                  .arg(target)
                                                                  .arg(targetCol)
                                                                  .arg(text(target, targetCol))});
            // The editor opened on the clicked cell: what is typed goes there.
            ASSERT_TRUE(textEditor()->isVisible());
            QTest::keyClicks(textEditor(), QStringLiteral(" mais"));
            QTest::keyClick(textEditor(), Qt::Key_Tab);
            EXPECT_EQ(grid->jvk_GetValue(target, targetCol),
                      text(target, targetCol) + QStringLiteral(" mais"));
        }
        for (int r = 1; r <= 6; ++r) {
            if (r != target && r != 2) {
                EXPECT_EQ(grid->jvk_GetValue(r, targetCol), text(r, targetCol)) << "row " << r;
            }
        }
        recorder.reset();
        grid = nullptr;
        form.reset();
    }
}

} // namespace

namespace {

// Two grids showing the same items side by side, as the items and results sheets do: the
// commit in one rewrites and grows a row of the other, which the click lands on.
TEST_F(ClickAfterCommit, OnAnotherGridActsOnTheCellUnderThePointerWhenTheButtonWentDown) {
    ASSERT_NO_FATAL_FAILURE(prepare());
    grid->resize(380, 580);
    auto* other = new CelvixLib::Celvix(form.get());
    other->move(400, 0);
    other->resize(380, 580);
    other->show();
    other->setJvk_AutoEditMode(true);
    for (int c = 0; c < 3; ++c) {
        other->jvk_AddCol(QStringLiteral("C%1").arg(c));
    }
    other->setJvk_FixedCols(1);
    other->jvk_SetControl(1, CelvixLib::Control_TextBox);
    other->jvk_SetControl(2, CelvixLib::Control_TextBox);
    for (int r = 1; r <= 4; ++r) {
        qint16 row = 0;
        ASSERT_TRUE(other->jvk_AddRow(row));
        for (int c = 0; c < 3; ++c) {
            other->jvk_SetValue(row, c, text(r, c));
        }
    }
    recorder->onValidateText = [other](qint16& r, qint16&, QString&, bool&) {
        other->jvk_oFlexGrid->setRowHeight(r, 6 * other->jvk_oFlexGrid->defaultRowHeight());
    };
    QStringList clicks;
    QObject::connect(other, &CelvixLib::Celvix::jvkClickFlx, other,
                     [&clicks](qint16& r, qint16& c, QString&) {
                         clicks << QStringLiteral("%1 %2").arg(r).arg(c);
                     });
    openTextEditor(1, 1);
    QTest::keyClicks(textEditor(), QStringLiteral(" mais"));
    FlexGrid& g = *other->jvk_oFlexGrid;
    g.flushView();
    const QRect cell = g.view()->visualRect(g.model()->index(2, 2));
    const QPoint p(cell.center().x(), cell.top() + 2);
    QTest::mousePress(g.view()->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(g.view()->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(grid->jvk_GetValue(1, 1), text(1, 1) + QStringLiteral(" mais"));
    EXPECT_GT(g.RowHeight(1), g.defaultRowHeight());
    EXPECT_EQ(clicks, QStringList{QStringLiteral("2 2")});
    ASSERT_TRUE(other->IsEditing());
    qint16 r = 0, c = 0;
    other->jvk_ReturnPosition(r, c);
    EXPECT_EQ(std::make_pair(int(r), int(c)), std::make_pair(2, 2));
}

} // namespace
