/*
 * Tests the dialog that sets a worksheet row above the same item as stored in the previous
 * revision and colours the cells that differ. The fixture saves one item, opens revision 102 and
 * keeps the previous item's key in anterior. The tests edit planilha in memory, open the dialog
 * through Compara and read texts, colours, widths or sizes from its two grids; the last one calls
 * LeItemAnterior directly. The upper grid, flxItemOriginal, shows the worksheet row as it stands,
 * unsaved edits included, while the lower one, flxItem, shows what the database holds under the
 * key.
 */
#include "tests/worksheet/SecondRevision.h"

#include "data/CorRevisao.h"
#include "tests/support/OutputFiles.h"
#include "worksheet/ComparacaoItens.h"
#include "worksheet/forms/frmCadItensCorrespondencia.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <cstdlib>
#include <functional>

namespace {

using CelvixLib::Celvix;
using mod_Generic::CorConteudoAlterado;

class ItemComparison : public zk::test::SecondRevision {
protected:
    void SetUp() override {
        SecondRevision::SetUp();
        Cria(1);
        // The item has to be stored before revision 102 opens, for only then can it be carried
        // over with a link to its earlier self.
        NovoItem(1, "1", {{"esco0002", "Bomba"}, {"esco0004", "Falha"}, {"esco0013", "Trocar"}});
        AbreRevisao102();
        planilha = Planilha();
        ASSERT_EQ(planilha->jvk_Rows(), 2);
        // The second hidden value of column 0 is the item's key in the previous revision. It must
        // not be empty here: the dialog opens on an empty key too and would show a blank lower
        // row, so the tests would fail far from the cause.
        anterior = planilha->jvk_GetHideValue2(1, 0);
        ASSERT_FALSE(anterior.isEmpty());
    }
    // The comparison dialog of worksheet row 1 against sPkeyItem, loaded.
    std::unique_ptr<frmCadItensCorrespondencia> Compara(const QString& sPkeyItem) {
        // The dialog gets a plain pointer and planilha stays the owner, so the grid must not be
        // rebuilt while the dialog is open.
        auto dlg = std::make_unique<frmCadItensCorrespondencia>(planilha.get());
        // Key and row are set before show(), because callers read the grids as soon as Compara
        // returns.
        dlg->psPkeyItem = sPkeyItem;
        dlg->piRow = 1;
        dlg->show();
        return dlg;
    }
    static bool Marcada(Celvix& flx, int c) {
        // Row 1 is the item's row in both grids. A cell in any other colour counts as unmarked.
        return flx.jvk_GetCellBackColor(1, static_cast<qint16>(c)) == CorConteudoAlterado;
    }
    std::unique_ptr<Celvix> planilha;
    QString anterior;
};

TEST_F(ItemComparison, MarksTheCellsWhoseTrimmedTextDiffersFromThePreviousItem) {
    struct Caso {
        const char* nome;
        std::function<void(Celvix&)> edita; // what the user typed, unsaved
        QStringList marcadas;               // field types of the marked cells
    };
    const Caso casos[] = {
        {"as carried over", [](Celvix&) {}, {}},
        {"outer blanks only",
         [](Celvix& flx) { flx.jvk_SetValue(1, Coluna(flx, "esco0002"), "  Bomba "); },
         {}},
        {"emptied and newly filled cells",
         [](Celvix& flx) {
             // Emptying "Falha" and filling a blank cell are both differences, so a text missing
             // on one side is marked like a changed one.
             flx.jvk_SetValue(1, Coluna(flx, "esco0004"), "");
             flx.jvk_SetValue(1, Coluna(flx, "esco0003"), "Mais pressão");
         },
         {"esco0003", "esco0004"}},
        {"a changed number is never compared",
         [](Celvix& flx) { flx.jvk_SetValue(1, 0, "9"); },
         {}},
        {"a changed hidden column",
         [](Celvix& flx) { flx.jvk_SetValue(1, Coluna(flx, "esco0013"), "Reparar"); },
         {"esco0013"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Rebuilding from the database drops the unsaved edit of the case before, so each case
        // starts from the carried-over texts.
        planilha = Planilha();
        caso.edita(*planilha);
        // The worksheet's present widths: Prazo stays hidden whatever the case.
        QList<bool> ocultas;
        for (int c = 0; c < planilha->jvk_Cols(); ++c)
            ocultas << (planilha->jvk_GetColWidth(c) == 0);
        ASSERT_TRUE(ocultas[Coluna(*planilha, "esco0014")]);
        auto dlg = Compara(anterior);
        Celvix& cima = *dlg->flxItemOriginal;
        Celvix& baixo = *dlg->flxItem;
        ASSERT_EQ(cima.jvk_Cols(), planilha->jvk_Cols());
        ASSERT_EQ(baixo.jvk_Cols(), planilha->jvk_Cols());
        EXPECT_EQ(cima.jvk_Rows(), 2);
        EXPECT_EQ(cima.jvk_FixedRows(), 1);
        EXPECT_EQ(cima.jvk_FixedCols(), 1);
        EXPECT_EQ(baixo.jvk_GetValue(1, 0), "1");
        EXPECT_EQ(cima.jvk_GetValue(1, 0), planilha->jvk_GetValue(1, 0));
        EXPECT_FALSE(Marcada(cima, 0));
        // The hidden value of a heading cell is the column's key, which the lower grid must have
        // in common with the worksheet.
        EXPECT_EQ(baixo.jvk_GetHideValue(0, 2), planilha->jvk_GetHideValue(0, 2));
        // These are the stored texts, so they hold in all five cases, also where the row above
        // reads "Reparar".
        EXPECT_EQ(baixo.jvk_GetValue(1, Coluna(*planilha, "esco0002")), "Bomba");
        EXPECT_EQ(baixo.jvk_GetValue(1, Coluna(*planilha, "esco0013")), "Trocar");
        for (int c = 1; c < planilha->jvk_Cols(); ++c) {
            const QString tipo = planilha->jvk_GetHideValue2(0, static_cast<qint16>(c));
            SCOPED_TRACE(tipo.toStdString());
            EXPECT_EQ(cima.jvk_GetValue(1, c), planilha->jvk_GetValue(1, c));
            EXPECT_EQ(cima.jvk_GetValue(0, c), planilha->jvk_GetValue(0, c));
            // This checks both ways: a listed type must be marked and an unlisted one must not.
            EXPECT_EQ(Marcada(cima, c), caso.marcadas.contains(tipo));
            EXPECT_FALSE(Marcada(baixo, c));
            // A column the worksheet hides stays hidden in both grids, texts and all.
            EXPECT_EQ(cima.jvk_GetColWidth(c) == 0, ocultas[c]);
            EXPECT_EQ(baixo.jvk_GetColWidth(c) == 0, ocultas[c]);
        }
    }
}

// A hidden column's text, however long, makes neither grid's row taller: the comparison shows
// the row as the worksheet shows it.
TEST_F(ItemComparison, ALongTextInAHiddenColumnMakesNoRowTaller) {
    const qint16 prazo = static_cast<qint16>(Coluna(*planilha, "esco0014"));
    ASSERT_EQ(planilha->jvk_GetColWidth(prazo), 0);
    // Opens the comparison, checks that the text reached both grids although the column has no
    // width, and returns the height of row 1, upper grid first.
    auto alturas = [&](const QString& texto) {
        auto dlg = Compara(anterior);
        // Lets pending layout and paint events run before the heights are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(dlg->flxItemOriginal->jvk_GetValue(1, prazo), texto);
        EXPECT_EQ(dlg->flxItem->jvk_GetValue(1, prazo), texto);
        QList<qint32> h;
        for (Celvix* g : {dlg->flxItemOriginal, dlg->flxItem}) {
            EXPECT_EQ(g->jvk_GetColWidth(prazo), 0);
            h << g->jvk_oFlexGrid->RowHeight(1);
        }
        return h;
    };
    const QList<qint32> semTexto = alturas("");
    const QString longo = QString("Prazo a combinar com a manutenção. ").repeated(60);
    // The upper grid reads the worksheet and the lower one the database, so the text goes into
    // both. It is 35 characters repeated 60 times, 2100 in all, which would wrap over many lines
    // if the row were sized by it.
    planilha->jvk_SetValue(1, prazo, longo);
    ASSERT_TRUE(Db().sqlExec("update ItemConteudo set itco_descri = ? where itco_item_fkey = ? "
                             "and itco_esco_fkey = ?",
                             {longo, anterior, ChaveColuna("esco0014")}));
    EXPECT_EQ(alturas(longo), semTexto);
}

TEST_F(ItemComparison, ADeletedItemShowsItsMergedRowAboveThePreviousTexts) {
    QString texto = mod_Generic::TextoItemExcluido("1");
    // The merge exists on the grid in memory alone. The upper grid has to take over its text and
    // colour, while the lower one still shows the separate stored cells.
    planilha->jvk_MergeCells(1, texto, true, mod_Generic::CorItemExcluido);
    auto dlg = Compara(anterior);
    EXPECT_EQ(dlg->windowTitle(), "Comparação de Itens");
    EXPECT_EQ(dlg->SSPanel1->text(), "Item Atual");
    EXPECT_EQ(dlg->SSPanel2->text(), "Item Revisão Anterior");
    Celvix& cima = *dlg->flxItemOriginal;
    EXPECT_TRUE(cima.jvk_VerifyMerge(1));
    EXPECT_EQ(cima.jvk_GetValue(1, 2), texto);
    EXPECT_EQ(cima.jvk_GetCellBackColor(1, 2), mod_Generic::CorItemExcluido);
    EXPECT_FALSE(dlg->flxItem->jvk_VerifyMerge(1));
    EXPECT_EQ(dlg->flxItem->jvk_GetValue(1, Coluna(*planilha, "esco0004")), "Falha");
}

TEST_F(ItemComparison, AFixedWindowWhoseOneLineCaptionsLeaveTheGridsTheRest) {
    auto dlg = Compara(anterior);
    const Qt::WindowFlags flags = dlg->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    // Qt fixes a window's size when its minimum and maximum sizes are equal.
    EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize()) << "a fixed border";
    EXPECT_EQ(dlg->size(), QSize(763, 433));
    // At 96 dpi a pixel is 15 twips, so 315 / 15 = 21 pixels.
    EXPECT_EQ(dlg->SSPanel1->height(), 21) << "315 twips";
    EXPECT_EQ(dlg->SSPanel2->height(), 21);
    // Each grid directly below its caption, sharing what is left.
    Celvix& cima = *dlg->flxItemOriginal;
    Celvix& baixo = *dlg->flxItem;
    // QRect::bottom() is top + height - 1, so a difference of 1 means the two touch, and the limit
    // of 10 leaves at most 9 pixels between them.
    EXPECT_LE(cima.geometry().top() - dlg->SSPanel1->geometry().bottom(), 10);
    EXPECT_LE(baixo.geometry().top() - dlg->SSPanel2->geometry().bottom(), 10);
    // An odd number of pixels cannot be halved evenly, hence the tolerance of 1.
    EXPECT_LE(std::abs(cima.height() - baixo.height()), 1);
    // The grids need at least 433 - 70 = 363 pixels. The captions take 42, which leaves 28 for
    // margins and gaps.
    EXPECT_GE(cima.height() + baixo.height(), dlg->height() - 70);
    const QString tela = folder.file("comparacao-itens.png");
    ASSERT_TRUE(dlg->grab().save(tela));
    zk::test::KeepOutput(tela);
}

TEST_F(ItemComparison, AnEmptyPreviousKeyMarksEveryFilledCellAndShowsAnEmptyRow) {
    auto dlg = Compara(QString());
    Celvix& cima = *dlg->flxItemOriginal;
    Celvix& baixo = *dlg->flxItem;
    for (int c = 0; c < planilha->jvk_Cols(); ++c) {
        EXPECT_EQ(baixo.jvk_GetValue(1, c), "");
        // Against an empty row a cell differs as soon as it holds more than blanks. Column 0 stays
        // unmarked although it holds the number.
        const bool cheia = !planilha->jvk_GetValue(1, c).trimmed().isEmpty();
        EXPECT_EQ(Marcada(cima, c), c > 0 && cheia) << c;
    }
}

TEST_F(ItemComparison, EscLeavesTheWindowOpenAndOnlyTheCloseBoxClosesIt) {
    auto dlg = Compara(anterior);
    for (Celvix* g : {dlg->flxItemOriginal, dlg->flxItem}) {
        EXPECT_TRUE(g->jvk_AutoEditMode());
        EXPECT_EQ(g->jvk_cboAlign(), 3);
    }
    // QDialog rejects itself on Escape by default, and a key that a child ignores travels up to
    // its parent. The key is therefore sent both to the window and to the inner grid.
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    QTest::keyClick(dlg->flxItem->jvk_oFlexGrid, Qt::Key_Escape);
    EXPECT_TRUE(dlg->isVisible());
    dlg->close();
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(ItemComparison, ReadsThePreviousItemByItsKeyAsABoundValue) {
    // A key with an apostrophe reaches SQL as a value: it finds nothing and breaks nothing.
    const auto nada = ComparacaoItens::LeItemAnterior(Db(), "x' or '1'='1");
    EXPECT_TRUE(nada.numero.isEmpty());
    EXPECT_TRUE(nada.textos.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
    const auto item = ComparacaoItens::LeItemAnterior(Db(), anterior);
    EXPECT_EQ(item.numero, "1");
    // The texts are keyed by the column's key in upper case, so a lookup has to convert the key
    // first.
    EXPECT_EQ(item.textos.value(ChaveColuna("esco0002").toUpper()), "Bomba");
}

} // namespace
