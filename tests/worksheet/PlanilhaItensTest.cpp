/*
 * Exercises the items worksheet's logic without a window: PlanilhaItens edits a Celvix grid, and
 * the tests read the outcome back from the grid as text. A test makes a study with Cria, directly
 * or through SegundaRevisao, before Abre loads the current sector and revision into a new grid.
 * Item changes are stored by mod_Hazop::SalvaItens, so reopening without it starts from the stored
 * items again. Answers to questions are queued in ui before the call that asks.
 */
#include "tests/worksheet/HazopSheet.h"

#include "data/CorRevisao.h"
#include "platform/ui/MsgBox.h"
#include "worksheet/PlanilhaItens.h"

namespace {

using CelvixLib::Celvix;
using zk::test::HazopSheet;

// A sector's items worksheet with items named "i1" .. "iN" in the Item column.
class WorksheetItems : public HazopSheet {
protected:
    // Items already stored for the sector come first and the n new ones follow, so Abre(0) shows
    // just what was saved. Tests that undo an insertion call NovoItem themselves, with true.
    void Abre(int n) {
        flx = Planilha();
        planilha = std::make_unique<PlanilhaItens>(*flx);
        planilha->sPkeySetor = setor;
        item = Coluna(*flx, "esco0002");
        for (int i = 1; i <= n; ++i) {
            qint16 row = 0;
            ASSERT_TRUE(planilha->NovoItem(row, false));
            flx->jvk_SetValue(row, item, QStringLiteral("i%1").arg(i));
        }
    }
    // Items i1 .. i3 saved in revision 0, which is closed; revision 1 open and current.
    void SegundaRevisao() {
        Cria(1);
        Abre(3);
        // Saved before the revision closes, so that revision 1 has three items to carry over.
        ASSERT_TRUE(mod_Hazop::SalvaItens(*flx, setor));
        ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Rev 0"));
        ASSERT_TRUE(gEstudo->AbrirRevisao());
        gEstudo->SetPkeyRevisao("102");
    }
    // "text:number" of every row, merged rows as "-".
    QStringList Linhas() const {
        // Row 0 is the heading and is left out. A deleted item keeps a merged row without a number
        // of its own, hence the dash.
        QStringList out;
        for (int r = 1; r < flx->jvk_Rows(); ++r)
            out << (flx->jvk_VerifyMerge(r)
                        ? QStringLiteral("-")
                        : flx->jvk_GetValue(r, item) + ":" + flx->jvk_GetValue(r, 0));
        return out;
    }
    std::unique_ptr<Celvix> flx;
    // Declared after flx, so it is destroyed before the grid it works on.
    std::unique_ptr<PlanilhaItens> planilha;
    int item = 0;
};

TEST_F(WorksheetItems, MovesAnItemAndRenumbersAndUndoTakesItBack) {
    const struct {
        qint16 from, to;
        QStringList order;
    } cases[] = {
        {2, 4, {"i1:1", "i3:2", "i4:3", "i2:4", "i5:5"}},
        {4, 2, {"i1:1", "i4:2", "i2:3", "i3:4", "i5:5"}},
        {5, 1, {"i5:1", "i1:2", "i2:3", "i3:4", "i4:5"}},
    };
    // The loop saves nothing, so one study serves the three cases. In the first, i2 goes to place
    // 4 while i3 and i4 close up to 2 and 3.
    Cria(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from * 10 + c.to);
        Abre(5);
        const QStringList before = Linhas();
        // Set by hand, since the insertions may have cleared it: the false expected below then
        // comes from the move.
        planilha->bItensSalvos = true;
        ASSERT_TRUE(planilha->RemanejaOrdemItem(c.from, c.to, true));
        EXPECT_EQ(Linhas(), c.order);
        EXPECT_FALSE(planilha->bItensSalvos);
        planilha->OperacaoVoltar();
        EXPECT_EQ(Linhas(), before);
        planilha->operacaoAvancar();
        EXPECT_EQ(Linhas(), c.order);
    }
    EXPECT_FALSE(planilha->RemanejaOrdemItem(2, 9, true));
    EXPECT_EQ(ui.lastPrompt(), "Posição Inválida.");
}

TEST_F(WorksheetItems, NumbersNewItemsAfterTheStudysSavedItemsAndRefusesThe1000th) {
    Cria(1);
    Abre(2);
    ASSERT_TRUE(mod_Hazop::SalvaItens(*flx, setor));
    QString outro;
    ASSERT_TRUE(gEstudo->SalvaSetor("Setor 2", "", QDateTime::currentDateTime(), "", outro,
                                    QDateTime(QDate(1001, 1, 1), QTime())));
    setor = outro;
    Abre(1);
    EXPECT_EQ(Linhas(), QStringList({"i1:3"}));
    // i1 is already there, so this fills the sector to 999 items. With the two saved in the first
    // sector the study then counts 1001: the limit is per sector.
    for (int i = 2; i <= 999; ++i) {
        qint16 row = 0;
        ASSERT_TRUE(planilha->NovoItem(row, false));
    }
    qint16 row = 0;
    EXPECT_FALSE(planilha->NovoItem(row, false));
    EXPECT_EQ(ui.lastPrompt(), "Não é possível incluir mais de 999 itens em um setor.");
    EXPECT_EQ(flx->jvk_Rows(), 1000);
}

TEST_F(WorksheetItems, KeepsFourUndoStepsAndDropsTheRedoTailOnANewEdit) {
    Cria(1);
    Abre(1);
    // Five edits, from i1 to v1 up to v4 to v5, are one more than the history holds. The oldest
    // drops out, so four undos lead back to v1 and the fifth changes nothing.
    for (int i = 1; i <= 5; ++i) {
        const QString antes = flx->jvk_GetValue(1, item);
        const QString depois = QStringLiteral("v%1").arg(i);
        flx->jvk_SetValue(1, item, depois);
        ASSERT_TRUE(planilha->VerificaOperacaoAlteracao(1, item, antes, depois));
    }
    // Texts that differ only in outer blanks are no edit and use up no undo step: the first undo
    // still gives v4.
    EXPECT_FALSE(planilha->VerificaOperacaoAlteracao(1, item, "v5", " v5 "));
    for (const char* expected : {"v4", "v3", "v2", "v1", "v1"}) {
        planilha->OperacaoVoltar();
        EXPECT_EQ(flx->jvk_GetValue(1, item), expected);
    }
    planilha->operacaoAvancar();
    EXPECT_EQ(flx->jvk_GetValue(1, item), "v2");
    // Both texts are passed in, so a step can be recorded before the cell is written as well as
    // after it. Recording this one discards the steps to v3, v4 and v5, and the next redo finds
    // nothing.
    ASSERT_TRUE(planilha->VerificaOperacaoAlteracao(1, item, "v2", "novo"));
    flx->jvk_SetValue(1, item, "novo");
    planilha->operacaoAvancar();
    EXPECT_EQ(flx->jvk_GetValue(1, item), "novo");
    // An insertion undone removes the row; redone, it appends one with the next number.
    qint16 row = 0;
    ASSERT_TRUE(planilha->NovoItem(row, true));
    planilha->OperacaoVoltar();
    EXPECT_EQ(flx->jvk_Rows(), 2);
    planilha->operacaoAvancar();
    EXPECT_EQ(flx->jvk_GetValue(2, 0), "2");
}

TEST_F(WorksheetItems, RemovesInTheFirstRevisionAndForgetsTheUndoHistory) {
    Cria(1);
    Abre(5);
    // Leaves i2, i1, i3 in rows 1 to 3 and one undo step, which the removal has to discard.
    ASSERT_TRUE(planilha->RemanejaOrdemItem(1, 2, true));
    flx->jvk_GoTo(3, item);
    ui.messageAnswers.push_back(zk::ui::vbYes);
    planilha->RemoverItem();
    EXPECT_EQ(Linhas(), QStringList({"i2:1", "i1:2", "i4:3", "i5:4"}));
    EXPECT_EQ(ui.lastPrompt(),
              "Voce deseja Remover o item 3 ?\rAtenção, Esta operação é IRREVERSSÍVEL!");
    EXPECT_NE(flx->jvk_GetCellBackColor(4, item), mod_Generic::CorItemNovo);
    planilha->OperacaoVoltar();
    EXPECT_EQ(Linhas(), QStringList({"i2:1", "i1:2", "i4:3", "i5:4"}));
    // No keeps the item.
    ui.messageAnswers.push_back(zk::ui::vbNo);
    planilha->RemoverItem();
    EXPECT_EQ(flx->jvk_Rows(), 5);
}

TEST_F(WorksheetItems, RemovesACarriedItemOfALaterRevisionAsADeletedRowThatSurvivesASave) {
    ASSERT_NO_FATAL_FAILURE(SegundaRevisao());
    Abre(0);
    qint16 novo = 0;
    ASSERT_TRUE(planilha->NovoItem(novo, false));
    flx->jvk_SetValue(novo, item, "i4");
    EXPECT_EQ(flx->jvk_GetCellBackColor(novo, item), mod_Generic::CorItemNovo);
    flx->jvk_GoTo(2, item);
    ui.messageAnswers.push_back(zk::ui::vbYes);
    planilha->RemoverItem();
    EXPECT_EQ(Linhas(), QStringList({"i1:1", "-", "i3:2", "i4:3"}));
    ASSERT_TRUE(mod_Hazop::SalvaItens(*flx, setor));

    Abre(0);
    EXPECT_EQ(Linhas(), QStringList({"i1:1", "-", "i3:2", "i4:3"}));
    EXPECT_EQ(flx->jvk_GetValue(2, 1), "Excluído item número 2 da revisão anterior.");
    // A carried item points at its predecessor, a new one at itself.
    EXPECT_EQ(flx->jvk_GetHideValue2(1, 0), "101" + setor + "001");
    EXPECT_EQ(flx->jvk_GetHideValue2(4, 0), flx->jvk_GetHideValue(4, 0));
    EXPECT_EQ(flx->jvk_GetCellBackColor(4, item), mod_Generic::CorItemNovo);
    // Removing a deleted row again is refused.
    flx->jvk_GoTo(2, 1);
    // No answer is queued here: the refusal comes before the question.
    planilha->RemoverItem();
    EXPECT_EQ(ui.lastPrompt(), "Item já excluído.");
}

// In a later revision a new item moved across a deleted item's row: undoing the move puts every
// row back where it stood, so undoing the insertion then takes the new row away, not the deleted
// item's, and the redos give back what the undos took.
TEST_F(WorksheetItems, UndoesAMoveAcrossADeletedRowOntoTheRowsItLeft) {
    const struct {
        qint16 to;
        const char* moved;
    } cases[] = {
        {1, "n:1 i1:2 i2:3 -"},
        {2, "i1:1 n:2 i2:3 -"},
    };
    ASSERT_NO_FATAL_FAILURE(SegundaRevisao());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        Abre(0);
        flx->jvk_GoTo(3, item);
        ui.messageAnswers.push_back(zk::ui::vbYes);
        planilha->RemoverItem();
        const QString removido = Linhas().join(' ');
        ASSERT_EQ(removido, "i1:1 i2:2 -");
        qint16 novo = 0;
        ASSERT_TRUE(planilha->NovoItem(novo, true));
        flx->jvk_SetValue(novo, item, "n");
        const QString inserido = Linhas().join(' ');
        // The 3 is n's number, not its row: the deleted item's unnumbered row stands before it, so
        // n is in row 4. Moving n up pushes that deleted row from 3 to 4, where n was.
        ASSERT_TRUE(planilha->RemanejaOrdemItem(3, c.to, true));
        EXPECT_EQ(Linhas().join(' '), c.moved);
        planilha->OperacaoVoltar();
        EXPECT_EQ(Linhas().join(' '), inserido);
        planilha->OperacaoVoltar();
        EXPECT_EQ(Linhas().join(' '), removido);
        planilha->operacaoAvancar();
        // The row has to come back with its text n, although that was written after NovoItem had
        // returned.
        EXPECT_EQ(Linhas().join(' '), inserido);
        planilha->operacaoAvancar();
        EXPECT_EQ(Linhas().join(' '), c.moved);
    }
}

} // namespace
