#include "CelvixInputFixture.h"

#include "gridcontrol/LikePattern.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using CelvixLib::ByRef;
using Cell = std::pair<int, int>;

class CelvixClipboard : public CelvixInputFixture {
protected:
    void editWith(const QString& text, int selStart, int selLength) {
        openTextEditor(2, 2);
        textEditor()->setPlainText(text);
        QTextCursor c = textEditor()->textCursor();
        c.setPosition(selStart);
        c.setPosition(selStart + selLength, QTextCursor::KeepAnchor);
        textEditor()->setTextCursor(c);
    }
    QClipboard* clipboard() { return QGuiApplication::clipboard(); }
};

TEST_F(CelvixClipboard, CutTakesTheSelectionFromTheEditorAndTheCell) {
    editWith(QStringLiteral("abcdef"), 2, 2);
    grid->jvk_Recortar();
    EXPECT_EQ(clipboard()->text(), QStringLiteral("cd"));
    EXPECT_EQ(textEditor()->toPlainText(), QStringLiteral("abef"));
    EXPECT_EQ(grid->jvk_GetValue(2, 2), QStringLiteral("abef"));
    EXPECT_EQ(grid->jvk_GetHideValue(2, 2), hidden(2, 2));
}

TEST_F(CelvixClipboard, PasteReplacesTheSelectionAndPutsTheCaretAfterIt) {
    editWith(QStringLiteral("abcdef"), 2, 0);
    grid->jvk_Colar(QStringLiteral("XY"));
    EXPECT_EQ(textEditor()->toPlainText(), QStringLiteral("abXYcdef"));
    EXPECT_EQ(grid->jvk_GetValue(2, 2), QStringLiteral("abXYcdef"));
    EXPECT_EQ(textEditor()->textCursor().position(), 4);
    EXPECT_TRUE(grid->IsEditing());
}

TEST_F(CelvixClipboard, InvisibleCharactersTypedOrPastedNeverReachTheCell) {
    const struct {
        const char* caso;
        QString entrada, celula;
    } casos[] = {
        {"NUL", QString("a") + QChar(0) + "b", "ab"},
        {"escape, bell, DEL and a C1 control",
         QString("a") + QChar(0x1B) + QChar(0x07) + QChar(0x7F) + QChar(0x9B) + "b", "ab"},
        {"tab and line breaks stay", "a\tb\nc", "a\tb\r\nc"},
        {"lone high surrogate", QString("a") + QChar(0xD800) + "b", QString("a\uFFFDb")},
        {"lone low surrogate at the end", QString("a") + QChar(0xDC00), QString("a\uFFFD")},
        {"a whole pair stays", QString("a\U0001F600b"), QString("a\U0001F600b")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Typed: what the text box holds when the user confirms it.
        editWith(QString(), 0, 0);
        textEditor()->setPlainText(c.entrada);
        grid->jvk_GoTo(1, 1); // commits the open editor
        EXPECT_EQ(grid->jvk_GetValue(2, 2), c.celula);
        // Pasted into the open editor.
        editWith(QString(), 0, 0);
        grid->jvk_Colar(c.entrada);
        EXPECT_EQ(grid->jvk_GetValue(2, 2), c.celula);
        grid->jvk_GoTo(1, 1);
        EXPECT_EQ(grid->jvk_GetValue(2, 2), c.celula);
    }
}

TEST_F(CelvixClipboard, CopyWorksOnlyInTheTextEditor) {
    editWith(QStringLiteral("abcdef"), 1, 3);
    grid->jvk_Copiar();
    EXPECT_EQ(clipboard()->text(), QStringLiteral("bcd"));
    QTest::keyClick(textEditor(), Qt::Key_Escape);

    clipboard()->setText(QStringLiteral("antes"));
    grid->jvk_Copiar(); // no editor
    grid->jvk_Recortar();
    grid->jvk_Colar(QStringLiteral("x"));
    goTo(1, 3);
    QTest::keyClick(gridView(), Qt::Key_Return); // the list editor
    ASSERT_TRUE(listEditor()->isVisible());
    grid->jvk_Copiar();
    EXPECT_EQ(clipboard()->text(), QStringLiteral("antes"));
    EXPECT_EQ(grid->jvk_GetValue(1, 3), QStringLiteral("Alta"));
}

TEST_F(CelvixClipboard, GotoRowRefusesRowsPastTheGrid) {
    EXPECT_FALSE(grid->jvk_GotoRow(static_cast<qint16>(grid->jvk_Rows())));
    EXPECT_TRUE(grid->jvk_GotoRow(static_cast<qint16>(grid->jvk_Rows() - 1)));
    EXPECT_EQ(current(), Cell(1, 1)); // the current cell stays
}

TEST_F(CelvixClipboard, GoToMakesTheCellCurrentAndCommitsAnOpenEditor) {
    QTest::keyClicks(gridView(), QStringLiteral("z"));
    grid->jvk_GoTo(3, 4);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("z"));
    EXPECT_EQ(current(), Cell(3, 4));
}

// Patterns read as the search reads them.
TEST(CelvixLikePattern, MatchesByTheRulesOfTheSearch) {
    struct Case {
        const char* text;
        const char* pattern;
        std::optional<bool> expected;
    } cases[] = {
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"x7y", "*#*", true},
        {"xy", "*#*", false},
        {"b", "[a-c]", true},
        {"d", "[a-c]", false},
        {"d", "[!a-c]", true},
        {"b", "[!a-c]", false},
        {"-", "[a-]", true},
        {"", "*", true},
        {"anything", "**", true},
        {"ab", "a[]b", true},
        {"abc", "a[b", std::nullopt},
        {"b", "[c-a]", std::nullopt},
        {"AB", "ab", false},
        {"xaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*c*", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            CelvixLib::LikePattern::match(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)),
            c.expected)
            << c.text << " like " << c.pattern;
    }
}

struct SearchCase {
    const char* name;
    int startRow;
    int startCol;
    QString text;
    bool keepCase;
    int minCol;
    std::optional<Cell> hit;
};

class CelvixSearch : public CelvixInputFixture, public ::testing::WithParamInterface<SearchCase> {
protected:
    void SetUp() override {
        CelvixInputFixture::SetUp();
        grid->jvk_SetValue(2, 2, QStringLiteral("xABy"));
        grid->jvk_SetValue(3, 1, QStringLiteral("Excluído"));
        grid->jvk_SetValue(1, 4, QStringLiteral("oculto"));
        grid->jvk_SetValue(3, 4, QStringLiteral("OCULTO 7"));
        grid->jvk_ColWidth(4, 0); // hidden column
        grid->jvk_SetValue(2, 1, QStringLiteral("apagado"));
        goTo(1, 1);
        recorder->log.clear();
    }
};

TEST_P(CelvixSearch, FindsTheNextVisibleMatchingCell) {
    const SearchCase& c = GetParam();
    qint16 endRow = -1;
    qint16 endCol = -1;
    qint16 startCol = static_cast<qint16>(c.startCol);
    QString text = c.text;
    const bool found = grid->jvk_Search(static_cast<qint16>(c.startRow), startCol, text, endRow,
                                        endCol, c.keepCase, static_cast<qint16>(c.minCol));
    EXPECT_EQ(found, c.hit.has_value());
    if (c.hit) {
        EXPECT_EQ(Cell(endRow, endCol), *c.hit);
        EXPECT_EQ(current(), *c.hit);
        EXPECT_EQ(recorder->only(QStringLiteral("ClickFlx")).size(), 1);
        EXPECT_TRUE(grid->IsEditing()); // Enter on the found cell opens its editor
    } else {
        EXPECT_EQ(Cell(endRow, endCol), Cell(-1, -1));
        EXPECT_EQ(current(), Cell(1, 1));
        EXPECT_TRUE(recorder->log.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Celvix, CelvixSearch,
    ::testing::Values(
        SearchCase{"IgnoringCase", 1, 1, QStringLiteral("ab"), false, 0, Cell(2, 2)},
        SearchCase{"KeepingCase", 1, 1, QStringLiteral("ab"), true, 0, std::nullopt},
        SearchCase{"PatternCharacters", 1, 1, QStringLiteral("x?b"), false, 0, Cell(2, 2)},
        SearchCase{"NotBeforeTheStartColumn", 2, 3, QStringLiteral("ab"), false, 0, std::nullopt},
        SearchCase{"TheLowestColumnOverridesTheStart", 2, 5, QStringLiteral("ab"), false, 2,
                   Cell(2, 2)},
        SearchCase{"SkipsAHiddenColumn", 1, 1, QStringLiteral("oculto"), false, 0, std::nullopt},
        SearchCase{"AnUnclosedBracketFindsNothing", 1, 1, QStringLiteral("[a"), false, 0,
                   std::nullopt},
        SearchCase{"NeverWrapsToTheTop", 3, 1, QStringLiteral("r1c"), false, 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CelvixSearch, SkipsAMergedRowAndGivesBackTheUpperCasedText) {
    QString text = QStringLiteral("apagado");
    QString colour = QStringLiteral("12632319");
    grid->jvk_MergeCells(2, text, true, colour);
    qint16 endRow = -1;
    qint16 endCol = -1;
    qint16 startCol = 1;
    qint16 minCol = 0;
    QString wanted = QStringLiteral("apagado");
    EXPECT_FALSE(grid->jvk_Search(1, startCol, wanted, endRow, endCol, false, minCol));
    EXPECT_EQ(wanted, QStringLiteral("APAGADO"));
    EXPECT_EQ(minCol, 1);
    EXPECT_EQ(startCol, 1);
}

} // namespace
