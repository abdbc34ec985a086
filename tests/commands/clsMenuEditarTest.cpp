/*
 * Checks the Edit menu's commands on a worksheet: copying and pasting a whole item, the clipboard
 * commands and the refusal to replace. A copied item is kept in gEstudo by column number, and the
 * paste writes it into another row, which marks the sheet unsaved. The clipboard commands act on
 * the widget that has the focus, so those tests show and activate a window and confirm the focus
 * before calling Faz. Cells start as "r1c2" for row 1, column 2, with "h1c2" as the hidden value,
 * so a result shows which cell it came from.
 */
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "tests/commands/PlanilhaComando.h"
#include "worksheet/forms/frmCadItens.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using CelvixLib::Celvix;
using namespace zk;

// The results-only field types of each methodology, as listed for the whole-item paste.
struct Metodologia {
    int estudo;
    const char* somenteResultado[2];
};
const Metodologia kMetodologias[] = {
    {1, {"esco0013", "esco0014"}}, {2, {"esco0013", "esco0014"}}, {3, {"esco0109", "esco0110"}},
    {4, {"esco0215", "esco0216"}}, {5, {"esco0313", "esco0314"}}, {6, {"esco0410", "esco0411"}},
    {7, {"esco0507", "esco0508"}},
};

// Back colour that marks an item as new when its first column carries it.
const QString kVerde = QStringLiteral("12648384");

using EditCommands = zk::test::PlanilhaComando;

TEST_F(EditCommands, PasteItemFillsEveryColumnButTheResultsOnlyOnesAndKeepsTheCellsLinks) {
    for (const Metodologia& m : kMetodologias) {
        SCOPED_TRACE(m.estudo);
        // The two results-only types stand between ordinary columns, so the paste has to step over
        // them without stopping or shifting the columns that follow.
        Planilha(m.estudo, {"x1", m.somenteResultado[0], "x3", m.somenteResultado[1], "x5"});
        CopiaLinha(1);
        ColaLinha(2);
        EXPECT_TRUE(ui.messages.isEmpty());
        for (int c = 1; c <= 5; ++c) {
            SCOPED_TRACE(c);
            const bool resultado = c == 2 || c == 4;
            // Column 3 of row 2 ends as "r1c3", taken from the copied row, while column 2 stays
            // "r2c2".
            EXPECT_EQ(flx->jvk_GetValue(2, c),
                      QStringLiteral("r%1c%2").arg(resultado ? 2 : 1).arg(c));
            // The hidden value stays the target row's own, "h2c3" for column 3: the paste brings
            // the text and not the link.
            EXPECT_EQ(flx->jvk_GetHideValue(2, c), QStringLiteral("h2c%1").arg(c));
        }
        EXPECT_FALSE(itens->bItensSalvos());
        Recomeca();
    }
}

TEST_F(EditCommands, PasteItemKeepsTheRiskColumnsAlignedAsTheSheetLoadsThem) {
    const QStringList tipos = {"esco0010", "esco0009", "esco0011", "esco0002"};
    Planilha(1, tipos);
    // The study's columns of those types, each named in its header as the sheet builds it.
    for (int c = 1; c <= 4; ++c) {
        const QString chave = QStringLiteral("coluna%1").arg(c);
        // The type goes in before the column that refers to it, and one that is already there is
        // left as it is.
        ASSERT_TRUE(gEstudo->Database->sqlExec("insert or ignore into Tipo (tipo_Pkey) values (?)",
                                               {tipos[c - 1]}));
        ASSERT_TRUE(gEstudo->Database->sqlExec(
            "insert into EstudoColuna (esco_pkey, esco_tipo_fkey) values (?, ?)",
            {chave, tipos[c - 1]}));
        // The header cell's hidden value holds the column's key, which leads from the grid column
        // to its EstudoColuna row and so to its type.
        flx->jvk_SetHideValue(0, c, chave);
    }
    CopiaLinha(1);
    ColaLinha(2);
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(flx->jvk_GetValue(2, c), QStringLiteral("r1c%1").arg(c));
        // CellAlignment answers for the current cell, so row and column have to be set before it
        // is read.
        flx->jvk_oFlexGrid->setRow(2);
        flx->jvk_oFlexGrid->setCol(c);
        // Alignment 3 is expected in the first three columns and must not appear in the fourth,
        // whose type is an ordinary one.
        EXPECT_EQ(flx->jvk_oFlexGrid->CellAlignment() == 3, c <= 3);
    }
}

TEST_F(EditCommands, PasteItemStopsAtTheFirstColumnNotCopiedAndNeedsACopyFirst) {
    Planilha(1, {"x1", "x2", "x3"});
    ColaLinha(2); // nothing copied since start
    EXPECT_EQ(flx->jvk_GetValue(2, 1), "r2c1");
    EXPECT_TRUE(itens->bItensSalvos());

    // Fills the copied item directly with text, hidden value and column number. Columns 1 and 2
    // are given, so column 3 has nothing to receive.
    gEstudo->CopyItem("a", "ha", 1);
    gEstudo->CopyItem("b", "hb", 2); // an item of a sheet with fewer columns
    ColaLinha(2);
    EXPECT_EQ(flx->jvk_GetValue(2, 1), "a");
    EXPECT_EQ(flx->jvk_GetValue(2, 2), "b");
    EXPECT_EQ(flx->jvk_GetValue(2, 3), "r2c3");
}

TEST_F(EditCommands, ADeletedItemIsRefusedOnCopyAndSkippedOnPaste) {
    Planilha(1, {"x1", "x2"});
    // A good copy is made first, so that the paste below has something to write and leaves the row
    // alone because it is deleted.
    CopiaLinha(1);
    QString texto = "Item excluído";
    flx->jvk_MergeCells(2, texto, true);
    ui.clear();
    CopiaLinha(2);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].prompt, "Não é possível copiar um item excluído!");
    EXPECT_EQ(ui.messages[0].style, ui::vbOKOnly | ui::vbInformation);
    EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
    ui.clear();
    // Unlike the copy, the paste passes over a deleted item without a message, and the sheet stays
    // saved.
    ColaLinha(2);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(flx->jvk_VerifyMerge(2));
    EXPECT_TRUE(itens->bItensSalvos());
}

TEST_F(EditCommands, PasteItemColoursOnlyChangesOfALaterRevisionOutsideANewItem) {
    struct Caso {
        int revisoes;
        bool verde;
        bool colore;
    };
    // One revision gives no colour, a second gives none to a new item, and only a second revision
    // with an ordinary item is coloured.
    const Caso casos[] = {{1, false, false}, {2, true, false}, {2, false, true}};
    for (const Caso& caso : casos) {
        // Packs both inputs into one number for the trace: two revisions and a new item read 21,
        // two and an ordinary one 20.
        SCOPED_TRACE(caso.revisoes * 10 + caso.verde);
        Planilha(1, {"x1", "x2"}, caso.revisoes);
        // Key "101" is the first revision's, so this confirms which side of the rule the case
        // stands on.
        ASSERT_EQ(gEstudo->PkeyRevisao() == "101", caso.revisoes == 1);
        if (caso.verde)
            flx->jvk_CellBackColor(2, 1, kVerde);
        // The colour is compared in column 2 while the new item's mark sits in column 1, so the
        // mark itself cannot pass for a change.
        const QString antes = flx->jvk_GetCellBackColor(2, 2);
        CopiaLinha(1);
        ColaLinha(2);
        EXPECT_EQ(flx->jvk_GetValue(2, 2), "r1c2");
        EXPECT_EQ(flx->jvk_GetCellBackColor(2, 2) != antes, caso.colore);
        Recomeca();
    }
}

TEST_F(EditCommands, ClipboardCommandsActOnTheFocusedTextBox) {
    QWidget janela;
    auto* linha = new QLineEdit("abcdef", &janela);
    auto* outro = new QPlainTextEdit("xyz", &janela);
    janela.show();
    QApplication::setActiveWindow(&janela);
    linha->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), linha);
    QClipboard* area = QGuiApplication::clipboard();

    // A known text on the clipboard, so that a cut which wrongly stores an empty string would
    // show.
    area->setText("velho");
    linha->deselect();
    Faz(20); // cut with nothing selected changes nothing, the clipboard included
    EXPECT_EQ(area->text(), "velho");
    EXPECT_EQ(linha->text(), "abcdef");

    linha->setSelection(1, 2);
    Faz(21);
    EXPECT_EQ(area->text(), "bc");
    EXPECT_EQ(linha->text(), "abcdef");
    // Start 3, length 2 takes "de" out of "abcdef" and leaves "abcf".
    linha->setSelection(3, 2);
    Faz(20);
    EXPECT_EQ(area->text(), "de");
    EXPECT_EQ(linha->text(), "abcf");
    // The paste replaces the selected "a" with "de", giving "debcf".
    linha->setSelection(0, 1);
    Faz(22);
    EXPECT_EQ(linha->text(), "debcf");
    EXPECT_EQ(area->text(), "de");

    outro->setFocus();
    QApplication::processEvents();
    outro->selectAll();
    Faz(22);
    EXPECT_EQ(outro->toPlainText(), "de");

    // Any other control: nothing.
    janela.setFocus();
    QApplication::processEvents();
    area->setText("fica");
    Faz(20);
    EXPECT_EQ(area->text(), "fica");
}

TEST_F(EditCommands, ClipboardCommandsActOnTheGridsOpenEditor) {
    Planilha(1, {"x1"}, 1, 1);
    flx->jvk_SetControl(1, CelvixLib::Control_TextBox);
    w->show();
    QApplication::setActiveWindow(w.get());
    flx->jvk_GoTo(1, 1);
    QTableView* vista = flx->findChild<CelvixLib::FlexGrid*>()->view();
    vista->setFocus();
    // Return on the focused view opens the current cell's text editor.
    QTest::keyClick(vista, Qt::Key_Return);
    QPlainTextEdit* editor = flx->jvk_oTextBox;
    ASSERT_TRUE(editor->isVisible());
    editor->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), editor);
    QClipboard* area = QGuiApplication::clipboard();
    // The first setPosition drops the old selection and sets the anchor, the second extends from
    // it; a length of 0 just places the cursor.
    const auto seleciona = [&](int inicio, int tamanho) {
        QTextCursor c = editor->textCursor();
        c.setPosition(inicio);
        c.setPosition(inicio + tamanho, QTextCursor::KeepAnchor);
        editor->setTextCursor(c);
    };

    seleciona(1, 2); // "r1c1"
    Faz(21);
    EXPECT_EQ(area->text(), "1c");
    seleciona(0, 1);
    Faz(20);
    EXPECT_EQ(area->text(), "r");
    // The cut reaches the cell's value while the editor is still open, without waiting for the
    // edit to end.
    EXPECT_EQ(flx->jvk_GetValue(1, 1), "1c1");
    // Position 3 is the end of "1c1", so the "r" on the clipboard lands last.
    seleciona(3, 0);
    Faz(22);
    EXPECT_EQ(flx->jvk_GetValue(1, 1), "1c1r");
    EXPECT_EQ(flx->jvk_GetHideValue(1, 1), "h1c1");
    EXPECT_FALSE(itens->bItensSalvos());
}

// Typing after a real cut goes on where the cut text was, the chosen text at the start, the
// middle and the end.
TEST_F(EditCommands, TypingAfterACutGoesWhereTheCutTextWas) {
    Planilha(1, {"x1"}, 1, 1);
    flx->jvk_SetControl(1, CelvixLib::Control_TextBox);
    w->show();
    QApplication::setActiveWindow(w.get());
    const struct {
        int inicio;
        const char* depois;
    } casos[] = {{0, "Xbc"}, {1, "aXc"}, {2, "abX"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.depois);
        flx->jvk_GoTo(1, 1);
        QTableView* vista = flx->findChild<CelvixLib::FlexGrid*>()->view();
        vista->setFocus();
        QTest::keyClick(vista, Qt::Key_Return);
        QPlainTextEdit* editor = flx->jvk_oTextBox;
        ASSERT_TRUE(editor->isVisible());
        editor->setFocus();
        // Selecting everything lets the typed "abc" replace what the cell held, so each round
        // starts from the same text.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("abc"));
        QTextCursor c = editor->textCursor();
        c.setPosition(k.inicio);
        c.setPosition(k.inicio + 1, QTextCursor::KeepAnchor);
        editor->setTextCursor(c);
        Faz(20);
        // Typed into whatever has the focus, not into the editor by name, so a cut that moved the
        // focus away would be noticed.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("X"));
        EXPECT_EQ(editor->toPlainText().toStdString(), k.depois);
        // Ends the edit, so that Return can open the editor anew in the next round.
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

TEST_F(EditCommands, GridCutAndPasteWithNoOpenEditorLeaveTheSheetSaved) {
    Planilha(1, {"x1"}, 1, 1);
    w->show();
    QApplication::setActiveWindow(w.get());
    flx->jvk_GoTo(1, 1);
    QTableView* vista = flx->findChild<CelvixLib::FlexGrid*>()->view();
    vista->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), vista);
    ASSERT_FALSE(flx->IsEditing());
    // There is text to paste, so an unchanged cell is due to the closed editor and not to an empty
    // clipboard.
    QGuiApplication::clipboard()->setText("colado");
    Faz(22);
    Faz(20);
    EXPECT_EQ(flx->jvk_GetValue(1, 1), "r1c1");
    EXPECT_TRUE(itens->bItensSalvos());
}

TEST_F(EditCommands, ReplaceIsRefusedInAClosedRevision) {
    Abre(CreateStudy("fechada.zuv", 1, {"Setor A"}, 2));
    w->cboRevisao->setCurrentIndex(0);
    w->cboRevisao_Click();
    // Status 2 is the closed revision, reached by choosing the first of the two in the list.
    ASSERT_EQ(gEstudo->StatusRevisao(), 2);
    ui.clear();
    Faz(26);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].prompt, "Não é possível substituir dados em um Revisão Fechada.");
    EXPECT_TRUE(ui.dialogs.isEmpty());
}

} // namespace
