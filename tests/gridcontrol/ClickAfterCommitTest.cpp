// A click on another cell while an editor is open: taking the focus commits the editor, and the
// committed row may grow or shrink before the press is placed. The press, and a double click on
// it, act on the cell that was under the pointer when the button went down, whatever the commit
// did to the rows; the rest of the click (a drag, a release across a border) follows the pointer
// over the cells as they show now.
#include "CelvixInputFixture.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

namespace {

using CelvixLib::FlexGrid;

enum class Row { Grows, Shrinks, GrowsPastTheBottom };
enum class Editor { Text, List };
// Single and Double come to the view itself; the others through the window, as a display sends
// them: Qt gives the focus there and makes a double click of the second press itself.
// DoubleOnEditor: the first click opens the cell's editor, the second lands on it. Drag: the
// button held down to another cell. Slip: released just past the pressed cell's border.
enum class Click { Single, Double, DoubleOnEditor, Drag, Slip };
enum class Where { Cells, FixedColumn, ListCells };

struct Case {
    const char* name;
    Row row;
    Editor editor;
    Click click;
    Where where;
    // The host's focus handler lets pending events through (a status-bar refresh) between the
    // focus change and the press.
    bool loopOnFocus = false;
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

    // Opens an editor on row 2, changes it so that its commit grows or shrinks the row, clicks
    // row 3 as k says and checks what the click did.
    void run(const Case& k);

    QWindow* window() const { return form->windowHandle(); }
    QPoint inWindow(const QTableView* v, QPoint p) const {
        return v->viewport()->mapTo(form.get(), p);
    }

    // Presses at the centre of (row, col) as it shows now, and releases there; with Double the
    // second click follows as a real display sends it (a double-click event, then a release).
    // A drag or a slip ends on a cell of the grid as it shows once the press is placed: the cell
    // under the pointer then goes in `under`. (Rows 1 to 3 are the ones that grow or shrink.)
    void clickAt(int row, int col, Click click, std::pair<int, int>& under) {
        auto [v, rect] = cellOnScreen(row, col);
        ASSERT_TRUE(rect.isValid());
        const QPoint p = rect.center();
        switch (click) {
        case Click::Single:
        case Click::Double:
            QTest::mousePress(v->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, p);
            if (click == Click::Double) {
                QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, p);
                QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, p);
            }
            break;
        case Click::DoubleOnEditor:
            QTest::mouseDClick(window(), Qt::LeftButton, {}, inWindow(v, p));
            break;
        case Click::Drag:
        case Click::Slip: {
            // The slip crosses the right border, a few pixels; the drag goes two rows away, the
            // way the rows moved, off the pressed cell's old place.
            const QPoint from = click == Click::Slip ? QPoint(rect.right() - 2, p.y()) : p;
            const int shift = flex().RowHeight(2);
            QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(v, from));
            const int away = flex().RowHeight(2) > shift ? row + 2 : row - 2;
            const QPoint to = click == Click::Slip ? QPoint(rect.right() + 3, p.y())
                                                   : cellOnScreen(away, col).second.center();
            EXPECT_FALSE(rect.contains(to));
            const QModelIndex there = v->indexAt(to);
            ASSERT_TRUE(there.isValid());
            under = {there.row(), there.column()};
            QTest::mouseMove(window(), inWindow(v, to));
            QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(v, to));
            break;
        }
        }
    }
};

void ClickAfterCommit::run(const Case& k) {
    ASSERT_NO_FATAL_FAILURE(prepare());
    grid->setJvk_AutoEditMode(k.click != Click::Double);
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
    const int targetCol = k.where == Where::Cells ? 2 : k.where == Where::ListCells ? 3 : 0;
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
    QStringList column;
    for (int r = 0; r <= 6; ++r) {
        column << grid->jvk_GetValue(r, targetCol);
    }
    recorder->log.clear();
    if (k.loopOnFocus) {
        QObject::connect(qApp, &QApplication::focusChanged, form.get(),
                         [] { QCoreApplication::processEvents(); });
    }
    std::pair<int, int> under{-1, -1};
    ASSERT_NO_FATAL_FAILURE(clickAt(target, targetCol, k.click, under));
    // The commit did move the rows.
    if (k.row != Row::Shrinks)
        EXPECT_GT(flex().RowHeight(2), before);
    else
        EXPECT_LT(flex().RowHeight(2), before);
    const std::string log = recorder->log.join("; ").toStdString();
    const QStringList clicked{QStringLiteral("ClickFlx %1 %2 %3")
                                  .arg(target)
                                  .arg(targetCol)
                                  .arg(text(target, targetCol))};
    if (k.click == Click::Drag || k.click == Click::Slip) {
        // The press made the cell pressed current, and the pointer took it on to the cell it
        // let go over; nothing was clicked.
        const QStringList moves = recorder->only("RowColChange");
        ASSERT_FALSE(moves.isEmpty()) << log;
        EXPECT_EQ(moves.first(), QStringLiteral("RowColChange %1 %2").arg(target).arg(targetCol));
        EXPECT_EQ(current(), under) << log;
        EXPECT_TRUE(recorder->only("ClickFlx").isEmpty()) << log;
        EXPECT_FALSE(grid->IsEditing());
    } else if (k.click == Click::DoubleOnEditor) {
        // The first click opened the list on the cell, the second shows its entries.
        EXPECT_EQ(current(), std::make_pair(target, targetCol)) << log;
        EXPECT_EQ(recorder->only("ClickFlx"), clicked) << log;
        ASSERT_TRUE(listEditor()->isVisible()) << log;
        ASSERT_TRUE(listEditor()->view()->isVisible()) << log;
        QTest::keyClick(listEditor()->view(), Qt::Key_Escape);
        listEditor()->setCurrentIndex(listEditor()->findText(QStringLiteral("Média")));
        QTest::keyClick(listEditor(), Qt::Key_Return);
        EXPECT_EQ(grid->jvk_GetValue(target, targetCol), QStringLiteral("Média"));
    } else if (targetCol == 0) {
        EXPECT_EQ(current().first, target) << log;
        for (const QString& line : recorder->only("ClickFlx"))
            EXPECT_TRUE(line.startsWith(QStringLiteral("ClickFlx %1 ").arg(target)))
                << line.toStdString();
    } else {
        EXPECT_EQ(current().first, target) << log;
        EXPECT_EQ(recorder->only("ClickFlx"), clicked);
        // The editor opened on the clicked cell: what is typed goes there.
        ASSERT_TRUE(textEditor()->isVisible());
        QTest::keyClicks(textEditor(), QStringLiteral(" mais"));
        QTest::keyClick(textEditor(), Qt::Key_Tab);
        EXPECT_EQ(grid->jvk_GetValue(target, targetCol),
                  text(target, targetCol) + QStringLiteral(" mais"));
    }
    for (int r = 1; r <= 6; ++r) {
        if (r != target && r != 2) {
            EXPECT_EQ(grid->jvk_GetValue(r, targetCol), column.at(r)) << "row " << r;
        }
    }
}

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
        {"a text that grows its row, click, events let through on the focus change", Row::Grows,
         Editor::Text, Click::Single, Where::Cells, true},
        {"a text that grows its row, double click on a list cell", Row::Grows, Editor::Text,
         Click::DoubleOnEditor, Where::ListCells},
        {"a text that shrinks its row, double click on a list cell", Row::Shrinks, Editor::Text,
         Click::DoubleOnEditor, Where::ListCells},
        {"a text that grows its row, double click on a list cell, events let through", Row::Grows,
         Editor::Text, Click::DoubleOnEditor, Where::ListCells, true},
        {"a text that grows its row, drag", Row::Grows, Editor::Text, Click::Drag, Where::Cells},
        {"a text that shrinks its row, drag", Row::Shrinks, Editor::Text, Click::Drag,
         Where::Cells},
        {"a text that grows its row, drag, events let through", Row::Grows, Editor::Text,
         Click::Drag, Where::Cells, true},
        {"a text that grows its row, released past the border", Row::Grows, Editor::Text,
         Click::Slip, Where::Cells},
        {"a text that shrinks its row, released past the border", Row::Shrinks, Editor::Text,
         Click::Slip, Where::Cells},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        run(k);
        recorder.reset();
        grid = nullptr;
        form.reset();
    }
}

// The focus taken by the mouse from the editor, and no press of it reaching the cells (it went
// elsewhere, or never came): what was held goes, and the next click acts on the cell under the
// pointer as the grid shows it by then.
TEST_F(ClickAfterCommit, AFocusWhosePressNeverReachesTheCellsLeavesNothingHeld) {
    struct Instead {
        const char* name;
        std::function<void(QWidget& form)> act;
    };
    const Instead cases[] = {
        {"a key", [](QWidget&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Control); }},
        {"a press on another control",
         [](QWidget& form) {
             auto* button = new QPushButton(QStringLiteral("Ok"), &form);
             button->show();
             QTest::mouseClick(button, Qt::LeftButton);
         }},
        {"a focus moved by code, as a sheet activated from code moves it, and back",
         [](QWidget& form) {
             auto* box = new QLineEdit(&form);
             box->show();
             box->setFocus(Qt::OtherFocusReason);
             QWidget* cells = form.findChild<QTableView*>();
             ASSERT_NE(cells, nullptr);
             cells->setFocus(Qt::OtherFocusReason);
         }},
        {"the pointer leaving the cells",
         [](QWidget& form) {
             for (QTableView* v : form.findChildren<QTableView*>()) {
                 QEvent leave(QEvent::Leave);
                 QApplication::sendEvent(v->viewport(), &leave);
             }
         }},
        {"another window, and back",
         [](QWidget& form) {
             QWidget other;
             other.show();
             other.activateWindow();
             QApplication::setActiveWindow(&other);
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
             form.activateWindow();
             QApplication::setActiveWindow(&form);
             ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
         }},
    };
    for (const Instead& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_NO_FATAL_FAILURE(prepare());
        grid->setJvk_AutoEditMode(true);
        // Row 2 shrinks: row 4 then shows where row 2 was.
        flex().setRowHeight(2, 6 * flex().defaultRowHeight());
        recorder->onValidateText = [this](qint16&, qint16&, QString&, bool&) {
            flex().setRowHeight(2, -1);
        };
        openTextEditor(2, 1);
        QTest::keyClicks(textEditor(), QStringLiteral("x"));
        const qint32 before = flex().RowHeight(2);
        gridView()->setFocus(Qt::MouseFocusReason);
        ASSERT_LT(flex().RowHeight(2), before);
        ASSERT_NO_FATAL_FAILURE(k.act(*form));
        recorder->log.clear();
        auto [v, rect] = cellOnScreen(4, 2);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, rect.center());
        EXPECT_EQ(recorder->only("ClickFlx"), QStringList{QStringLiteral("ClickFlx 4 2 r4c2")});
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
