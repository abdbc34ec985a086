/*
 * Checks that the texts, the two hidden values per cell and the editor kinds stay matched while
 * rows and columns are added, removed and resized. Most tests call fill first and then use
 * expectRowIs(position, original row, columns) to tell which original row now sits where. The
 * hidden tables and the editor-kind list have one spare entry past the grid: an index equal to the
 * count can be read, and the next one raises error 9. Refused calls are checked for their error
 * and for what they left unchanged. The last test sends real key events to the view and follows
 * the current cell.
 */
#include "CelvixFixture.h"

#include "gridcontrol/cls_CboValues.h"

#include <QComboBox>
#include <QTest>

using namespace CelvixLib;

namespace {

class CelvixContentModel : public CelvixFixture {};

// newCol returns the index of the added column, which equals the old column count. Leaving out the
// alignment is allowed, as the second call shows.
TEST_F(CelvixContentModel, AddColAppendsCaptionWidthAndNoEditor) {
    const int before = grid->jvk_Cols();
    qint16 newCol = -1;
    grid->jvk_AddCol(QStringLiteral("Item"), newCol, QStringLiteral("400"), 4);
    EXPECT_EQ(grid->jvk_Cols(), before + 1);
    EXPECT_EQ(newCol, before);
    EXPECT_EQ(grid->jvk_GetValue(0, newCol), QStringLiteral("Item"));
    EXPECT_EQ(grid->jvk_GetColWidth(newCol), 400);
    EXPECT_EQ(grid->jvk_GetControl(newCol), Control_None);
    flex().setRow(0);
    flex().setCol(newCol);
    EXPECT_EQ(flex().CellAlignment(), 4);

    grid->jvk_AddCol(QStringLiteral("Desc"), newCol, QStringLiteral("7000"));
    EXPECT_EQ(newCol, before + 1);
    // The width getter also takes the column as text. The grid starts without columns, so "1"
    // names the second one added.
    EXPECT_EQ(grid->jvk_GetColWidth(QStringLiteral("1")), 7000);
    // The editor-kind list has a spare entry beyond the last column.
    EXPECT_EQ(grid->jvk_GetControl(grid->jvk_Cols()), Control_None);
    EXPECT_EQ(errorOf([&] { grid->jvk_GetControl(grid->jvk_Cols() + 1); }), 9);
}

// The width is checked before the column is appended: after the refusal the count is still 1, with
// no half-made column.
TEST_F(CelvixContentModel, AddColRefusesABadWidthBeforeChangingAnything) {
    grid->jvk_AddCol(QStringLiteral("A"));
    EXPECT_EQ(errorOf([&] { grid->jvk_AddCol(QStringLiteral("B"), {}, QStringLiteral("wide")); }),
              13);
    EXPECT_EQ(grid->jvk_Cols(), 1);
}

// The editor-kind list has no entries at all until the first column is added, so even index 0
// fails for reading and writing.
TEST_F(CelvixContentModel, EditorKindsFailBeforeTheFirstColumn) {
    EXPECT_EQ(errorOf([&] { grid->jvk_GetControl(0); }), 9);
    EXPECT_EQ(errorOf([&] { grid->jvk_SetControl(0, Control_TextBox); }), 9);
    grid->jvk_AddCol(QStringLiteral("A"));
    grid->jvk_SetControl(0, Control_TextBox);
    EXPECT_EQ(grid->jvk_GetControl(0), Control_TextBox);
}

TEST_F(CelvixContentModel, RefusedNewRowAddsNothing) {
    fill(2, 2);
    // The handler answers through a reference, so it must run directly, inside the call that
    // raised the event; the answer is needed before the row is added.
    QObject::connect(
        grid, &Celvix::jvkNewRow, grid, [](bool& confirm) { confirm = false; },
        Qt::DirectConnection);
    // 77 is a marker: a refused row must leave the caller's variable as it was.
    qint16 row = 77;
    EXPECT_FALSE(grid->jvk_AddRow(row));
    EXPECT_EQ(row, 77);
    EXPECT_EQ(grid->jvk_Rows(), 3);
    // Raising the count asks the same handler, so with every row refused the grid stays at 3.
    grid->setJvk_Rows(grid->jvk_Rows() + 3);
    EXPECT_EQ(grid->jvk_Rows(), 3);
}

TEST_F(CelvixContentModel, RowsSetterRaisesOneNewRowEventPerRow) {
    fill(2, 1);
    int events = 0;
    // Refuses the second request alone. Growing from 2 rows to 5 asks three times, and one refusal
    // skips that row without ending the loop, so 2 + 2 = 4 rows remain.
    QObject::connect(grid, &Celvix::jvkNewRow, grid,
                     [&](bool& confirm) { confirm = ++events != 2; });
    grid->setJvk_Rows(5); // the second of three rows is refused
    EXPECT_EQ(events, 3);
    EXPECT_EQ(grid->jvk_Rows(), 4);
}

// 0 and -1 are refused outright, with the count and the first row unchanged. 1 is accepted here,
// because it leaves just the fixed caption row.
TEST_F(CelvixContentModel, RowsBelowOneAreRefusedBeforeAnythingChanges) {
    fill(2, 3);
    for (qint16 n : {0, -1}) {
        EXPECT_EQ(errorOf([&] { grid->setJvk_Rows(n); }), 380) << n;
        EXPECT_EQ(grid->jvk_Rows(), 4);
        expectRowIs(1, 1, 2);
    }
    // Shrinking stops at the fixed rows and keeps the header's hidden values.
    grid->jvk_SetHideValue(0, 1, QStringLiteral("key"));
    grid->setJvk_Rows(1);
    EXPECT_EQ(grid->jvk_Rows(), 1);
    EXPECT_EQ(grid->jvk_GetHideValue(0, 1), QStringLiteral("key"));
}

TEST_F(CelvixContentModel, ShrinkingRowsKeepsTheRemainingRowsValues) {
    fill(3, 6);
    grid->setJvk_Rows(4);
    EXPECT_EQ(grid->jvk_Rows(), 4);
    for (int r = 1; r <= 3; ++r) {
        expectRowIs(r, r, 3);
    }
    // Row 4 held values before the shrink and is now the spare entry. It has to read empty, or the
    // old values would surface in the next row added.
    EXPECT_EQ(grid->jvk_GetHideValue(4, 0), QString()); // the spare row
}

struct RemoveCase {
    const char* name;
    int rows;                     // scrolling rows filled
    qint16 remove;                // argument of jvk_RemoveRow
    int expectRows;               // grid rows afterwards
    // The first element is the original row expected at row 1. An empty list means that no
    // scrolling row is left.
    std::vector<int> expectOrder; // original rows now at 1, 2, ...
};

void PrintTo(const RemoveCase& c, std::ostream* os) {
    *os << c.name;
}

class CelvixRemoveRowCases : public CelvixContentModel,
                             public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(CelvixRemoveRowCases, HiddenValuesStayWithTheirRows) {
    const RemoveCase& p = GetParam();
    fill(3, p.rows);
    // Hidden values in row 0 belong to the caption row, so a removal further down must not shift
    // or clear them.
    grid->jvk_SetHideValue(0, 0, QStringLiteral("col key"));
    grid->jvk_SetHideValue2(0, 0, QStringLiteral("type key"));
    grid->jvk_RemoveRow(p.remove);
    EXPECT_EQ(grid->jvk_Rows(), p.expectRows);
    for (size_t i = 0; i < p.expectOrder.size(); ++i) {
        expectRowIs(static_cast<int>(i) + 1, p.expectOrder[i], 3);
    }
    EXPECT_EQ(grid->jvk_GetHideValue(0, 0), QStringLiteral("col key"));
    EXPECT_EQ(grid->jvk_GetHideValue2(0, 0), QStringLiteral("type key"));
    // The freed row and the spare entry read empty; one beyond fails.
    EXPECT_EQ(grid->jvk_GetHideValue(p.expectRows, 0), QString());
    // The corner where the spare row and the spare column meet, which a shift that stops at the
    // grid's own size would miss.
    EXPECT_EQ(grid->jvk_GetHideValue(p.expectRows, 3), QString());
    EXPECT_EQ(errorOf([&] { grid->jvk_GetHideValue(p.expectRows + 1, 0); }), 9);
}

INSTANTIATE_TEST_SUITE_P(Celvix, CelvixRemoveRowCases,
                         ::testing::Values(RemoveCase{"middle", 5, 3, 5, {1, 2, 4, 5}},
                                           RemoveCase{"first", 5, 1, 5, {2, 3, 4, 5}},
                                           RemoveCase{"last", 5, 5, 5, {1, 2, 3, 4}},
                                           RemoveCase{"only scrolling row", 1, 1, 1, {}},
                                           RemoveCase{"second of two", 2, 2, 2, {1}}),
                         [](const auto& info) {
                             // googletest does not accept blanks in test names, so "only scrolling
                             // row" becomes "only_scrolling_row".
                             std::string n = info.param.name;
                             for (char& ch : n) {
                                 if (ch == ' ') {
                                     ch = '_';
                                 }
                             }
                             return n;
                         });

// 0 stands for the current row, and the number actually removed is written back into the variable.
// Removing row 2 of four leaves 1, 3, 4; removing row 1 next leaves 3, 4, so original row 3 ends
// up at row 1.
TEST_F(CelvixContentModel, RemoveRowWithoutArgumentRemovesTheCurrentRowAndWritesItBack) {
    fill(2, 4);
    flex().setRow(2);
    qint16 row = 0;
    grid->jvk_RemoveRow(row);
    EXPECT_EQ(row, 2);
    expectRowIs(2, 3, 2);
    flex().setRow(1);
    grid->jvk_RemoveRow(); // left out: the same as 0
    expectRowIs(1, 3, 2);
    EXPECT_EQ(grid->jvk_Rows(), 3);
}

// Compare the next test: a wrong row number is an error only while more than one scrolling row is
// left.
TEST_F(CelvixContentModel, RemoveRowOutsideTheGridChangesNothing) {
    fill(2, 3);
    EXPECT_EQ(errorOf([&] { grid->jvk_RemoveRow(9); }), ErrorNumber::InvalidRowValue);
    EXPECT_EQ(errorOf([&] { grid->jvk_RemoveRow(-2); }), ErrorNumber::InvalidRowValue);
    EXPECT_EQ(grid->jvk_Rows(), 4);
    for (int r = 1; r <= 3; ++r) {
        expectRowIs(r, r, 2);
    }
}

TEST_F(CelvixContentModel, RemovingTheLastScrollingRowIgnoresTheRowAsked) {
    // With one scrolling row left the grid keeps only its fixed rows, whatever row is named.
    fill(2, 1);
    grid->jvk_RemoveRow(9);
    EXPECT_EQ(grid->jvk_Rows(), 1);
    EXPECT_EQ(grid->jvk_GetHideValue(1, 0), QString());
}

// "-1" is the one negative size accepted, and it asks for the default. It is checked against a
// column added without a width, so no particular default is assumed. "-2" is refused.
TEST_F(CelvixContentModel, MinusOneGivesTheDefaultSize) {
    qint16 plain = 0;
    grid->jvk_AddCol(QStringLiteral("A"), plain);
    qint16 col = 0;
    grid->jvk_AddCol(QStringLiteral("B"), col, QStringLiteral("-1"));
    EXPECT_EQ(flex().ColWidth(col), flex().ColWidth(plain));
    grid->setJvk_FixedRowHeight(QStringLiteral("-1"));
    qint16 row = 0;
    EXPECT_TRUE(grid->jvk_AddRow(row));
    EXPECT_EQ(errorOf([&] { grid->jvk_AddCol(QStringLiteral("B"), col, QStringLiteral("-2")); }),
              ErrorNumber::InvalidPropertyValue);
}

TEST_F(CelvixContentModel, RemoveRowAfterTheHostGrewTheGridKeepsValuesInStep) {
    fill(2, 3);
    // The grid now has rows 0 to 5, while the hidden tables still end at their spare row 4. The
    // removal has to bring the tables to the grid's size as well as shift them.
    flex().setRows(6); // directly, without the control's members
    grid->jvk_RemoveRow(2);
    EXPECT_EQ(grid->jvk_Rows(), 5);
    expectRowIs(1, 1, 2);
    expectRowIs(2, 3, 2);
    EXPECT_EQ(grid->jvk_GetHideValue(3, 0), QString());
    EXPECT_EQ(grid->jvk_GetHideValue2(5, 2), QString()); // the tables now match the grid
}

TEST_F(CelvixContentModel, RemovingAFixedRowBesideTheLastScrollingRowDropsWhatTheGridDrops) {
    fill(2, 2);
    grid->setJvk_FixedRows(2);
    // The grid keeps only its fixed rows: row 2 goes, whatever row was asked for.
    grid->jvk_RemoveRow(1);
    EXPECT_EQ(grid->jvk_Rows(), 2);
    // Row 1 was the one asked for, yet it stays, and its hidden values stay with it.
    expectRowIs(1, 1, 2);
    EXPECT_EQ(grid->jvk_GetHideValue(2, 0), QString());
}

// With no scrolling row there is nothing to remove: the call raises no error and leaves even the
// values in the spare row and column.
TEST_F(CelvixContentModel, RemoveRowOnAllFixedRowsKeepsEverything) {
    fill(2, 0);
    grid->jvk_SetHideValue(0, 1, QStringLiteral("a"));
    grid->jvk_SetHideValue2(1, 2, QStringLiteral("spare"));
    grid->jvk_RemoveRow(0);
    EXPECT_EQ(grid->jvk_Rows(), 1);
    EXPECT_EQ(grid->jvk_GetHideValue(0, 1), QStringLiteral("a"));
    EXPECT_EQ(grid->jvk_GetHideValue2(1, 2), QStringLiteral("spare"));
}

// Without fixed rows, row 0 is an ordinary row and its hidden values go with it. "h0" marks them:
// if they survived, row 0 would not read as original row 1.
TEST_F(CelvixContentModel, RemovingRowZeroWithoutFixedRowsMovesTheOthersUp) {
    fill(2, 3);
    grid->setJvk_FixedRows(0);
    grid->jvk_SetHideValue(0, 0, QStringLiteral("h0"));
    flex().setRow(0);
    // 0 reads as the current row, which is row 0 itself.
    grid->jvk_RemoveRow(0);
    EXPECT_EQ(grid->jvk_Rows(), 3);
    for (int r = 0; r < 3; ++r) {
        expectRowIs(r, r + 1, 2);
    }
}

// A new row takes over the spare entry as it stands, so a hidden value written to row 3 beforehand
// becomes that row's value, while its visible text starts empty. The order "hidden value first,
// then the row" therefore works.
TEST_F(CelvixContentModel, AddingRowsKeepsHiddenValuesAndUsesTheSpareRow) {
    fill(2, 2);
    grid->jvk_SetHideValue(3, 1, QStringLiteral("left in spare"));
    qint16 row = 0;
    grid->jvk_AddRow(row);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(grid->jvk_GetHideValue(3, 1), QStringLiteral("left in spare"));
    EXPECT_EQ(grid->jvk_GetValue(3, 1), QString());
    expectRowIs(1, 1, 2);
    expectRowIs(2, 2, 2);
}

// An empty or blank hidden argument means "leave it as it is", and any other is stored with its
// blanks. To empty a hidden value, jvk_SetHideValue must be called, as the last lines do. The
// second hidden value is never touched.
TEST_F(CelvixContentModel, SetValueHiddenValueRules) {
    fill(2, 2);
    struct Case {
        QString hide;
        QString expect;
    } cases[] = {
        {QString(), hidden(1, 1)},
        {QStringLiteral("   "), hidden(1, 1)},
        {QStringLiteral("  key 7 "), QStringLiteral("  key 7 ")},
    };
    for (const auto& c : cases) {
        grid->jvk_SetHideValue(1, 1, hidden(1, 1));
        grid->jvk_SetValue(1, 1, QStringLiteral("x"), c.hide);
        EXPECT_EQ(grid->jvk_GetHideValue(1, 1), c.expect) << c.hide.toStdString();
        EXPECT_EQ(grid->jvk_GetHideValue2(1, 1), hidden2(1, 1));
    }
    grid->jvk_SetHideValue(1, 1, QString());
    EXPECT_EQ(grid->jvk_GetHideValue(1, 1), QString());
}

TEST_F(CelvixContentModel, SetValueMakesTheCellCurrentAndAlignsByEditorKind) {
    fill(3, 2);
    grid->setJvk_cboAlign(3);
    grid->setJvk_txtAlign(7);
    grid->jvk_SetControl(1, Control_TextBox);
    grid->jvk_SetControl(2, Control_ComboBox);
    // An alignment of 0 means "choose by the column's editor": 7 for the text box, 3 for the combo
    // box, and 0 where there is no editor. Any other value wins over the editor's, as 5 does in
    // column 2.
    struct Case {
        qint16 col;
        qint16 alignment;
        int expect;
    } cases[] = {{0, 0, 0}, {1, 0, 7}, {2, 0, 3}, {2, 5, 5}};
    for (const auto& c : cases) {
        grid->jvk_SetValue(2, c.col, QStringLiteral("v"), QString(), false, c.alignment);
        qint16 r = -1;
        qint16 col = -1;
        grid->jvk_ReturnPosition(r, col);
        EXPECT_EQ(r, 2);
        EXPECT_EQ(col, c.col);
        EXPECT_EQ(flex().CellAlignment(), c.expect) << c.col;
    }
}

TEST_F(CelvixContentModel, SetValueOutsideTheGridChangesNothing) {
    fill(2, 2);
    flex().setRow(1);
    flex().setCol(1);
    // A column or row outside the grid is refused before the position changes, so the current cell
    // is still (1, 1).
    EXPECT_EQ(errorOf([&] { grid->jvk_SetValue(1, 5, QStringLiteral("x")); }),
              ErrorNumber::InvalidColValue);
    EXPECT_EQ(errorOf([&] { grid->jvk_SetValue(7, 0, QStringLiteral("x")); }),
              ErrorNumber::InvalidRowValue);
    EXPECT_EQ(flex().Row(), 1);
    EXPECT_EQ(flex().Col(), 1);
    // A grid grown directly has no hidden entry for the new rows yet.
    flex().setRows(10);
    // Row 8 exists in the grid but not in the hidden tables. The hidden entry is checked before
    // the text is written, so the cell stays empty.
    EXPECT_EQ(errorOf([&] { grid->jvk_SetValue(8, 0, QStringLiteral("x"), QStringLiteral("k")); }),
              9);
    EXPECT_EQ(grid->jvk_GetValue(8, 0), QString());
}

TEST_F(CelvixContentModel, ComboListsOnePerColumnCopied) {
    fill(3, 1);
    QStringList first{QStringLiteral("a"), QStringLiteral("b")};
    grid->jvk_SetCboValues(2, first);
    first << QStringLiteral("c"); // later changes do not reach the stored list
    grid->jvk_SetCboValues(2, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    ASSERT_NE(grid->cboValues(2), nullptr);
    // Setting a column's list twice must replace it. A second holder object under the grid would
    // mean that the old one had been left behind.
    EXPECT_EQ(grid->findChildren<cls_CboValues*>().size(), 1);
    QStringList out;
    grid->cboValues(2)->GetVetValues(out);
    EXPECT_EQ(out, (QStringList{"x", "y", "z"}));
    EXPECT_EQ(grid->cboValues(2)->Col().toInt(), 2);

    QComboBox combo;
    grid->CarregaComboColuna(2, &combo);
    EXPECT_EQ(combo.count(), 3);
    try {
        // Column 1 was never given a list, so filling a combo box from it must raise the control's
        // own error.
        grid->CarregaComboColuna(1, &combo);
        FAIL() << "no error";
    } catch (const CelvixError& e) {
        EXPECT_EQ(e.number(), -1000);
        EXPECT_EQ(e.description(),
                  QStringLiteral("Vetor de valores para o combo não especificado."));
    }
}

// Clearing empties contents and keeps structure: the row count, the captions, the hidden values of
// row 0 and the editor kinds all remain.
TEST_F(CelvixContentModel, ClearFlxEmptiesRowsOneOnward) {
    fill(3, 3);
    grid->jvk_SetHideValue(0, 0, QStringLiteral("col key"));
    grid->jvk_SetControl(1, Control_TextBox);
    grid->jvk_ClearFlx();
    EXPECT_EQ(grid->jvk_Rows(), 4);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(grid->jvk_GetValue(r, c), QString());
            EXPECT_EQ(grid->jvk_GetHideValue(r, c), QString());
            EXPECT_EQ(grid->jvk_GetHideValue2(r, c), QString());
        }
    }
    EXPECT_EQ(grid->jvk_GetValue(0, 2), QStringLiteral("C2"));
    EXPECT_EQ(grid->jvk_GetHideValue(0, 0), QStringLiteral("col key"));
    EXPECT_EQ(grid->jvk_GetControl(1), Control_TextBox);
}

TEST_F(CelvixContentModel, FixedRowHeightTurnsAutoSizeOffAndSizesNewRows) {
    fill(2, 1);
    grid->setJvk_AutoSize(true);
    grid->setJvk_FixedRowHeight(QStringLiteral("300"));
    EXPECT_FALSE(grid->jvk_AutoSize());
    qint16 row = 0;
    grid->jvk_AddRow(row);
    EXPECT_EQ(flex().RowHeight(row), 300);
    // Taking the fixed height away does not switch automatic sizing back on; it stays off until it
    // is set again.
    grid->setJvk_FixedRowHeight(QString());
    EXPECT_FALSE(grid->jvk_AutoSize());
    // The setter takes any text. The error comes when a row is added, and before the grid grows,
    // so the count stays at 3.
    grid->setJvk_FixedRowHeight(QStringLiteral("tall"));
    EXPECT_EQ(errorOf([&] { grid->jvk_AddRow(); }), 13);
    EXPECT_EQ(grid->jvk_Rows(), 3);
}

TEST_F(CelvixContentModel, FixedCountsBeyondTheGridFailWithTheControlsError) {
    fill(3, 2);
    struct Case {
        // Wrapping each setter in a function lets both share the one try block that checks number
        // and description.
        std::function<void()> set;
    } cases[] = {{[&] { grid->setJvk_FixedCols(4); }}, {[&] { grid->setJvk_FixedRows(9); }}};
    for (const auto& c : cases) {
        try {
            c.set();
            FAIL() << "no error";
        } catch (const CelvixError& e) {
            EXPECT_EQ(e.number(), -1001);
            EXPECT_EQ(
                e.description(),
                QStringLiteral("Numero de linhas / colunas fixas é maior que a quantidade atual"));
        }
    }
    // The refused counts must not have been stored, not even in part.
    EXPECT_EQ(grid->jvk_FixedCols(), 0);
    EXPECT_EQ(grid->jvk_FixedRows(), 1);
    grid->setJvk_FixedCols(1);
    EXPECT_EQ(grid->jvk_FixedCols(), 1);
}

// Lowering the column count has to clear what it cuts off, or raising it again would bring back
// old hidden values under new columns. Column 2 matters most: after the cut to 2 columns it is the
// spare entry, and it must be empty as well.
TEST_F(CelvixContentModel, ColsLoweredAndRaisedAgainKeepsHiddenValuesInStep) {
    fill(4, 3);
    grid->setJvk_Cols(2);
    grid->setJvk_Cols(4);
    // The dropped columns come back empty, keys included.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(grid->jvk_GetValue(r, 3), QString());
        EXPECT_EQ(grid->jvk_GetHideValue(r, 3), QString());
        EXPECT_EQ(grid->jvk_GetHideValue2(r, 2), QString());
        EXPECT_EQ(grid->jvk_GetHideValue(r, 1), hidden(r, 1));
    }
    // Lowered, then a column or row added: the tables follow the narrower grid.
    grid->setJvk_Cols(2);
    qint16 row = 0;
    EXPECT_TRUE(grid->jvk_AddRow(row));
    qint16 col = 0;
    grid->jvk_AddCol(QStringLiteral("new"), col);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(grid->jvk_GetHideValue(1, 1), hidden(1, 1));
    EXPECT_EQ(grid->jvk_GetHideValue(1, 2), QString());
    // Two columns and the added one make 0 to 2, with 3 as the spare, so 4 is the first index to
    // fail.
    EXPECT_EQ(errorOf([&] { grid->jvk_GetHideValue(1, 4); }), 9);
}

TEST_F(CelvixContentModel, EditValueFollowsTheCurrentCell) {
    fill(2, 2);
    QString seen;
    // The handler keeps the last value reported. Setting the row and then the column passes
    // through a cell in between, so only the value after both calls is compared.
    QObject::connect(grid, &Celvix::jvkRowColChange, grid,
                     [&](qint16&, qint16&, QString& value) { seen = value; });
    flex().setRow(1);
    flex().setCol(0);
    EXPECT_EQ(seen, text(1, 0));
    flex().setRow(2);
    flex().setCol(1);
    EXPECT_EQ(seen, text(2, 1));
    EXPECT_EQ(grid->jvk_GetEditValue(), text(2, 1));
    grid->jvk_SetEditValue(QStringLiteral("typed"));
    EXPECT_EQ(grid->jvk_GetEditValue(), QStringLiteral("typed"));
    // The edit value and the text box are two views of one text, so setting the value must show in
    // the box too.
    EXPECT_EQ(grid->jvk_oTextBox->toPlainText(), QStringLiteral("typed"));
}

} // namespace

namespace {

class CelvixGridKeys : public CelvixFixture {};

TEST_F(CelvixGridKeys, ReportsKeysAndMovesTheCurrentCell) {
    fill(3, 120);
    std::vector<int> down;
    std::vector<int> pressed;
    // Both recorders take the code by reference, as the signals pass it, but leave it unchanged,
    // so the grid still acts on the keys.
    QObject::connect(&flex(), &FlexGrid::KeyDown, grid,
                     [&](qint16& code, qint16) { down.push_back(code); });
    QObject::connect(&flex(), &FlexGrid::KeyPress, grid,
                     [&](qint16& ascii) { pressed.push_back(ascii); });
    flex().setRow(1);
    flex().setCol(0);
    QTest::keyClick(flex().view(), Qt::Key_Right);
    QTest::keyClick(flex().view(), Qt::Key_Down);
    QTest::keyClick(flex().view(), Qt::Key_A);
    QTest::keyClick(flex().view(), Qt::Key_Comma);
    EXPECT_EQ(flex().Row(), 2);
    EXPECT_EQ(flex().Col(), 1);
    // All four keys raise KeyDown, but only the two that produce a character raise KeyPress. The A
    // key therefore appears as code 65 in one list and as 'a' in the other.
    ASSERT_EQ(down.size(), 4u);
    EXPECT_EQ(down[0], 39);
    EXPECT_EQ(down[1], 40);
    EXPECT_EQ(down[2], 65);
    EXPECT_EQ(pressed, (std::vector<int>{'a', ','}));
    // Up stops at the fixed rows; a key the host takes moves nothing.
    flex().setRow(1);
    QTest::keyClick(flex().view(), Qt::Key_Up);
    EXPECT_EQ(flex().Row(), 1);
    // Setting the code to 0 tells the grid that the host has used the key, so the move is dropped.
    QObject::connect(&flex(), &FlexGrid::KeyDown, grid, [](qint16& code, qint16) { code = 0; });
    QTest::keyClick(flex().view(), Qt::Key_Down);
    EXPECT_EQ(flex().Row(), 1);
    // Moving down past the bottom of the view scrolls it.
    QObject::disconnect(&flex(), &FlexGrid::KeyDown, grid, nullptr);
    // From row 1, 119 steps reach row 120, the last one. A top row above 1 then shows that the
    // view followed the current cell.
    for (int i = 0; i < 119; ++i) {
        QTest::keyClick(flex().view(), Qt::Key_Down);
    }
    EXPECT_EQ(flex().Row(), 120);
    EXPECT_GT(flex().TopRow(), 1);
}

} // namespace
