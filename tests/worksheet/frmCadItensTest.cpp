#include "tests/worksheet/HazopSheet.h"

#include "gridcontrol/FlexGrid.h"
#include "gridcontrol/FlexGridModel.h"
#include "platform/ui/MsgBox.h"
#include "shell/frmFindReplace.h"
#include "tests/worksheet/FolhasDoSetor.h"
#include "worksheet/forms/SalvaTelaAtiva.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

using CelvixLib::Celvix;
using zk::test::HazopSheet;

class ItemsWorksheetWindow : public HazopSheet {
protected:
    std::unique_ptr<frmCadItens> Abre() { return zk::test::AbreItensDoSetor(setor); }
    // The texts of a column, row by row ("AAA|BBB").
    static std::string Textos(const Celvix& flx, int col) {
        QStringList out;
        for (int r = 1; r < flx.jvk_Rows(); ++r)
            out << flx.jvk_GetValue(r, col);
        return out.join(QLatin1Char('|')).toStdString();
    }
    // A click on a cell of the shown worksheet, as the user's.
    static void Clica(Celvix& flx, int row, int col) {
        CelvixLib::FlexGrid& f = *flx.jvk_oFlexGrid;
        f.flushView();
        const QRect cell = f.view()->visualRect(f.model()->index(row, col));
        QTest::mouseClick(f.view()->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(ItemsWorksheetWindow, MarksEveryChangeUnsavedAndAsksBeforeDroppingIt) {
    Cria(1);
    auto form = Abre();
    Celvix& flx = *form->flxItem;
    EXPECT_TRUE(form->bItensSalvos());
    qint16 row = 0;
    ASSERT_TRUE(form->NovoItem(row, true));
    ASSERT_TRUE(form->SalvaItens());
    // A picked frequency marks the sheet unsaved too, and fills the risk.
    Digita(flx, row,
           form->RetornaColunaCampo(
               Db().GetField("esco_pkey", "EstudoColuna", "esco_tipo_fkey = 'esco0009'")),
           "S1", true);
    Digita(flx, row, Coluna(flx, "esco0010"), "F1", true);
    EXPECT_FALSE(form->bItensSalvos());
    EXPECT_EQ(flx.jvk_GetValue(row, Coluna(flx, "esco0011")), zk::test::RiscoEsperado(1, 1));
    ASSERT_TRUE(form->SalvaItens());
    Digita(flx, row, Coluna(flx, "esco0002"), "Bomba");
    EXPECT_FALSE(form->bItensSalvos());

    ui.messageAnswers.push_back(zk::ui::vbNo);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(ui.lastPrompt(),
              "Atenção, os Dados do Estudo não foram salvos. Deseja sair mesmo assim ?");
    ASSERT_TRUE(form->SalvaItens());
    ui.messages.clear();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(ui.messages.isEmpty());

    auto again = Abre();
    EXPECT_EQ(again->flxItem->jvk_GetValue(1, Coluna(flx, "esco0002")), "Bomba");
    EXPECT_EQ(again->flxItem->jvk_GetValue(1, Coluna(flx, "esco0011")),
              zk::test::RiscoEsperado(1, 1));
}

TEST_F(ItemsWorksheetWindow, ReplaceAllRewritesTheRiskOfAReplacedFrequencyAndMarksTheSheet) {
    Cria(1);
    auto form = Abre();
    Celvix& flx = *form->flxItem;
    qint16 row = 0;
    ASSERT_TRUE(form->NovoItem(row, true));
    const int f = Coluna(flx, "esco0010"), s = Coluna(flx, "esco0009"), r = Coluna(flx, "esco0011");
    Digita(flx, row, s, "S2", true);
    Digita(flx, row, f, "F1", true);
    ASSERT_EQ(flx.jvk_GetValue(row, r), zk::test::RiscoEsperado(1, 2));
    ASSERT_TRUE(form->SalvaItens());

    frmFindReplace::SetOptionFindFromHere(false);
    frmFindReplace dlg;
    dlg.frm = form.get();
    dlg.pSearch = 2;
    dlg.show();
    dlg.txtTextoProcurar->setText("F1");
    dlg.txtTextoSubstituir->setText("F3");
    dlg.optTodoDocSubst->setChecked(true);
    dlg.cmdSubstituir->click();
    EXPECT_EQ(flx.jvk_GetValue(row, f), "F3");
    EXPECT_EQ(flx.jvk_GetValue(row, r), zk::test::RiscoEsperado(3, 2));
    for (int c : {f, r}) {
        flx.jvk_oFlexGrid->setRow(row);
        flx.jvk_oFlexGrid->setCol(c);
        EXPECT_EQ(flx.jvk_oFlexGrid->CellAlignment(), 3) << c;
    }
    EXPECT_FALSE(form->bItensSalvos());
    ASSERT_TRUE(form->SalvaItens());

    // Picking the frequency the cell already shows still rewrites the risk: the sheet must ask.
    flx.jvk_SetValue(row, r, "R9");
    Digita(flx, row, f, "F3", true);
    EXPECT_EQ(flx.jvk_GetValue(row, r), zk::test::RiscoEsperado(3, 2));
    EXPECT_FALSE(form->bItensSalvos());
    ASSERT_TRUE(form->SalvaItens());
}

TEST_F(ItemsWorksheetWindow, AFailedSaveKeepsTheSheetUnsaved) {
    Cria(1);
    auto form = Abre();
    qint16 row = 0;
    ASSERT_TRUE(form->NovoItem(row, true));
    ASSERT_TRUE(Db().sqlExec("create trigger falha before insert on Item "
                             "begin select raise(abort, 'disco cheio'); end"));
    QStringList errors;
    zk::test::RecordErrorWindows(ui, errors);
    EXPECT_FALSE(form->SalvaItens());
    EXPECT_FALSE(form->bItensSalvos());
    ui.messageAnswers.push_back(zk::ui::vbYes);
    EXPECT_TRUE(form->close());
}

TEST_F(ItemsWorksheetWindow, ResultsAndItemsOfOneSectorKeepEachOthersNewerTexts) {
    Cria(1);
    auto form = Abre();
    qint16 row = 0;
    ASSERT_TRUE(form->NovoItem(row, true));
    ASSERT_TRUE(form->NovoItem(row, true));
    ASSERT_TRUE(form->SalvaItens());
    auto res = zk::test::AbreResultadosDoSetor(setor);
    Digita(*res->flxItem, 2, 3, "Ação do item 2");
    EXPECT_FALSE(res->bResultadosSalvos);
    ASSERT_TRUE(res->SalvaDadosResultado());
    // The worksheet moves item 2 to the top and saves: the result text goes with its item.
    ASSERT_TRUE(form->RemanejaOrdemItem(2, 1, true));
    ASSERT_TRUE(form->SalvaItens());
    EXPECT_EQ(res->flxItem->jvk_GetValue(1, 3), "Ação do item 2");
    Digita(*res->flxItem, 1, 4, "amanhã");
    ASSERT_TRUE(res->SalvaDadosResultado());
    ASSERT_TRUE(form->SalvaItens());
    auto again = Abre();
    EXPECT_EQ(again->flxItem->jvk_GetValue(1, Coluna(*again->flxItem, "esco0013")),
              "Ação do item 2");
    EXPECT_EQ(again->flxItem->jvk_GetValue(1, Coluna(*again->flxItem, "esco0014")), "amanhã");
    // The results sheet undoes its own edits.
    Digita(*res->flxItem, 1, 4, "depois");
    res->OperacaoVoltar();
    EXPECT_EQ(res->flxItem->jvk_GetValue(1, 4), "amanhã");
    EXPECT_FALSE(res->bResultadosSalvos);
    ui.messageAnswers.push_back(zk::ui::vbYes);
    EXPECT_TRUE(res->close());
    EXPECT_EQ(ui.lastPrompt(),
              "Atenção, os dados de Resultados não foram salvos. Deseja sair mesmo assim ?");
}

TEST_F(ItemsWorksheetWindow, SaveReachesTheActiveSheetOnlyWhileTheRevisionIsOpen) {
    Cria(1);
    auto form = Abre();
    qint16 row = 0;
    ASSERT_TRUE(form->NovoItem(row, true));
    gEstudo->SetTelaAtiva("frmResultados"); // not open: nothing to save
    SalvaTelaAtiva();
    EXPECT_EQ(Count("Item"), 0);
    gEstudo->SetTelaAtiva("frmCadItens");
    SalvaTelaAtiva();
    EXPECT_EQ(Count("Item"), 1);
    EXPECT_TRUE(form->bItensSalvos());
    ASSERT_TRUE(form->NovoItem(row, true));
    ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Rev 0"));
    gEstudo->SetPkeyRevisao("101");
    SalvaTelaAtiva();
    EXPECT_EQ(Count("Item"), 1);
}

TEST_F(ItemsWorksheetWindow, AnEditOpenWhileItemsMoveStaysWithItsOwnItem) {
    // The Item cell of row 1 is being edited when rows move: by the move command, by its undo
    // or by its redo. No editor stays over another item's cell, a typed text stays with the item
    // it was typed into, and undo and the saved study agree. A redo over a typed text has nothing
    // to redo: the edit stays open, and the click that follows commits it.
    enum Caminho { Move, Undo, Redo };
    const struct {
        const char* name;
        Caminho caminho; // Undo and Redo start from the move (undone, for Redo)
        const char* digitado;
        const char *depois, *desfeito; // the Item column after the road, and after one more undo
        bool aberta = false;           // the edit is still open after the road
    } cases[] = {
        {"Move", Move, "", "BBB|AAA", "AAA|BBB"},
        {"MoveTyped", Move, "X", "BBB|AAAX", "AAAX|BBB"},
        {"UndoOfAMove", Undo, "", "AAA|BBB", "AAA|BBB"},
        // The typed text is the latest change: the undo takes it back, the move stays.
        {"UndoOfAMoveTyped", Undo, "X", "BBB|AAA", "AAA|BBB"},
        {"RedoOfAMove", Redo, "", "BBB|AAA", "AAA|BBB"},
        // A new change ends what could be redone.
        {"RedoOfAMoveTyped", Redo, "X", "AAAX|BBB", "AAA|BBB", true},
    };
    Cria(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = Abre();
        Celvix& flx = *form->flxItem;
        const int item = Coluna(flx, "esco0002");
        for (const char* texto : {"AAA", "BBB"}) {
            qint16 row = 0;
            ASSERT_TRUE(form->NovoItem(row, false));
            flx.jvk_SetValue(row, item, texto);
        }
        if (c.caminho != Move)
            ASSERT_TRUE(form->RemanejaOrdemItem(1, 2, true));
        if (c.caminho == Redo)
            form->OperacaoVoltar();
        form->resize(1000, 700);
        form->show();
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        Clica(flx, 1, item);
        ASSERT_TRUE(flx.IsEditing());
        QTest::keyClicks(flx.jvk_oTextBox, QString::fromLatin1(c.digitado));

        switch (c.caminho) {
        case Move:
            ASSERT_TRUE(form->RemanejaOrdemItem(1, 2, true));
            break;
        case Undo:
            form->OperacaoVoltar();
            break;
        case Redo:
            form->operacaoAvancar();
            break;
        }
        EXPECT_EQ(flx.IsEditing(), c.aberta);
        EXPECT_EQ(Textos(flx, item), c.depois);
        // A click elsewhere commits nothing into the rows that moved.
        Clica(flx, 2, Coluna(flx, "esco0004"));
        if (flx.IsEditing())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(Textos(flx, item), c.depois);
        form->OperacaoVoltar();
        EXPECT_EQ(Textos(flx, item), c.desfeito);
        ASSERT_TRUE(form->SalvaItens());
        auto again = Abre();
        EXPECT_EQ(Textos(*again->flxItem, item), c.desfeito);
        ASSERT_TRUE(Db().sqlExec("delete from Item"));
    }
}

} // namespace
