/*
 * Drives the annexes dialog against a real study database and checks both what its list shows and
 * what its buttons store. The fixture seeds three annexes without a sequence; each test then
 * selects rows, clicks buttons and compares the rows on screen with the table. Moves change only
 * the list until cmdOk writes the sequence, while an edit or a deletion reaches the table at once.
 * Answers for message boxes and scripts for child dialogs are queued before the click that needs
 * them, because the click returns only after they have been used.
 */
#include "reports/config/forms/frmPrintConfigureAnexos.h"
#include "platform/ui/MsgBox.h"
#include "reports/config/forms/frmPrintConfigureAnexoAdd.h"
#include "reports/config/forms/frmPrintFormat.h"
#include "tests/reports_config/PrintFixture.h"

#include <QCheckBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace zk::test {
namespace {

// The fixture, the dialog and the direct reads of the flag must share this key, or the flag checks
// would look at another section.
const QString kAnexos = QStringLiteral("mtdo000001prin000601");

// The annexes section's dialog over a study with three annexes A, B and C created in that
// order and never placed.
class AnnexList : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        ModeloDoEstudo();
        Secao(kAnexos, "prin0006", 1);
        // pran_sequen is left out on purpose: the tests start from annexes that have a key order
        // but no print order.
        Exec(Estudo(), "INSERT INTO print_anexos (pran_pkey, pran_titulo) VALUES (1, 'A'), "
                       "(2, 'B'), (3, 'C')");
    }

    // The rows as "position:title".
    static QStringList Lista(const frmPrintConfigureAnexos& frm) {
        // Column 0 holds the position and column 1 the title. This reads the widget alone, so it
        // also shows moves that have not been saved.
        QStringList t;
        for (int i = 0; i < frm.lvwAnexos->topLevelItemCount(); ++i)
            t << frm.lvwAnexos->topLevelItem(i)->text(0) + u':' +
                     frm.lvwAnexos->topLevelItem(i)->text(1);
        return t;
    }

    static void Abre(frmPrintConfigureAnexos& frm) {
        // The section key is set before show(), so whatever the dialog loads on opening already
        // has it.
        frm.psPkeySecao = kAnexos;
        frm.show();
    }

    static void Seleciona(frmPrintConfigureAnexos& frm, int i) {
        // A negative index clears the selection. An index past the end does the same, since
        // topLevelItem() then returns null, so a wrong row number would quietly test the
        // unselected case.
        frm.lvwAnexos->setCurrentItem(i < 0 ? nullptr : frm.lvwAnexos->topLevelItem(i));
    }

    QStringList Ordem() {
        // Rows come in key order, not print order, so a move shows up in the number: B placed
        // before A reads "A|2", "B|1".
        return Linhas(Estudo(), "select pran_titulo, pran_sequen from print_anexos "
                                "order by pran_pkey");
    }
};

TEST_F(AnnexList, MovesAtTheEdgesChangeNothing) {
    frmPrintConfigureAnexos frm;
    Abre(frm);
    EXPECT_EQ(Lista(frm), (QStringList{"1:A", "2:B", "3:C"}));
    Seleciona(frm, 0);
    frm.cmdUP->click();
    Seleciona(frm, 2);
    // The refused move leaves the last row selected, so the next click on cmdUP lifts C without a
    // new selection.
    frm.cmdDOWN->click();
    EXPECT_EQ(Lista(frm), (QStringList{"1:A", "2:B", "3:C"}));
    // Moved, the selected row rises and stays selected; the numbers follow.
    frm.cmdUP->click();
    EXPECT_EQ(Lista(frm), (QStringList{"1:A", "2:C", "3:B"}));
    EXPECT_EQ(frm.lvwAnexos->currentItem()->text(1), "C");
    frm.cmdUP->click();
    EXPECT_EQ(Lista(frm), (QStringList{"1:C", "2:A", "3:B"}));
    frm.cmdDOWN->click();
    EXPECT_EQ(Lista(frm), (QStringList{"1:A", "2:C", "3:B"}));
    // Nothing selected: no move.
    Seleciona(frm, -1);
    frm.cmdUP->click();
    frm.cmdDOWN->click();
    EXPECT_EQ(Lista(frm), (QStringList{"1:A", "2:C", "3:B"}));
}

TEST_F(AnnexList, TheOrderIsKeptAcrossReopeningAndANewAnnexComesLast) {
    {
        frmPrintConfigureAnexos frm;
        Abre(frm);
        Seleciona(frm, 1);
        // B rises over A, so the list is B, A, C and the save gives them 1, 2 and 3.
        frm.cmdUP->click();
        frm.cmdOk->click();
        EXPECT_FALSE(frm.isVisible());
    }
    EXPECT_EQ(Ordem(), (QStringList{"A|2", "B|1", "C|3"}));
    {
        // Reopened in print order, a save without moves keeps it.
        frmPrintConfigureAnexos frm;
        Abre(frm);
        EXPECT_EQ(Lista(frm), (QStringList{"1:B", "2:A", "3:C"}));
        // A new annex from the editor is listed at once, last.
        ui.dialogScripts.push_back([](QDialog& d) {
            auto& editor = dynamic_cast<frmPrintConfigureAnexoAdd&>(d);
            EXPECT_EQ(editor.pTipo, 2);
            // A new annex opens the editor with key 0, whereas the editing test finds the row's
            // own key there.
            EXPECT_EQ(editor.piPkeyAnexo, 0);
            editor.txtTitulo->setPlainText("D");
            editor.cmdOk->click();
            return editor.result();
        });
        // The script queued above runs inside this click, so the list can be compared as soon as
        // it returns.
        frm.cmdNovoAnexo->click();
        EXPECT_EQ(Lista(frm), (QStringList{"1:B", "2:A", "3:C", "4:D"}));
        frm.cmdOk->click();
    }
    EXPECT_EQ(Ordem(), (QStringList{"A|2", "B|1", "C|3", "D|4"}));
    // An annex never placed (an older file) comes after the placed ones.
    Exec(Estudo(), "INSERT INTO print_anexos (pran_pkey, pran_titulo) VALUES (0, 'Z')");
    // Z has key 0, the lowest, so a list sorted by key alone would start with it. Ending up fifth
    // shows that the missing sequence decides.
    frmPrintConfigureAnexos frm;
    Abre(frm);
    EXPECT_EQ(Lista(frm), (QStringList{"1:B", "2:A", "3:C", "4:D", "5:Z"}));
}

TEST_F(AnnexList, EditingOpensTheAnnexAndKeepsItsPlace) {
    // Reverses the print order against the key order: A with key 1 gets 3, B gets 2 and C gets 1.
    // Row 1 is still B, but its neighbours have changed places.
    Exec(Estudo(), "UPDATE print_anexos SET pran_sequen = 4 - pran_pkey");
    frmPrintConfigureAnexos frm;
    Abre(frm);
    EXPECT_EQ(Lista(frm), (QStringList{"1:C", "2:B", "3:A"}));
    ui.dialogScripts.push_back([](QDialog& d) {
        auto& editor = dynamic_cast<frmPrintConfigureAnexoAdd&>(d);
        EXPECT_EQ(editor.piPkeyAnexo, 2);
        EXPECT_EQ(editor.txtTitulo->toPlainText(), "B");
        editor.txtTitulo->setPlainText("B2");
        editor.cmdOk->click();
        return editor.result();
    });
    Seleciona(frm, 1);
    // Emitting the signal stands in for a real double click and needs no mouse position. It passes
    // the current item, so a row must be selected first.
    emit frm.lvwAnexos->itemDoubleClicked(frm.lvwAnexos->currentItem(), 0);
    EXPECT_EQ(Lista(frm), (QStringList{"1:C", "2:B2", "3:A"}));
    // The new title is already stored although the list's own cmdOk was never clicked, and B2
    // still has sequence 2.
    EXPECT_EQ(Ordem(), (QStringList{"A|3", "B2|2", "C|1"}));
}

TEST_F(AnnexList, DeletingAsksFirst) {
    frmPrintConfigureAnexos frm;
    Abre(frm);
    Seleciona(frm, 1);
    ui.messageAnswers.push_back(zk::ui::vbNo);
    frm.cmdExcluiAnexo->click();
    EXPECT_EQ(ui.lastPrompt(), "Deseja apagar este anexo ?");
    EXPECT_EQ(ui.messages.last().style, zk::ui::vbYesNo | zk::ui::vbQuestion);
    EXPECT_EQ(Lista(frm).size(), 3);
    // After the refusal B is still the selected row, so the second click asks about the same
    // annex.
    ui.messageAnswers.push_back(zk::ui::vbYes);
    frm.cmdExcluiAnexo->click();
    // The numbers stay until the next move; the save numbers by place.
    EXPECT_EQ(Lista(frm), (QStringList{"1:A", "3:C"}));
    // Checked before cmdOk: the confirmed deletion does not wait for the list to be saved.
    EXPECT_EQ(Valor(Estudo(), "select count(*) from print_anexos where pran_pkey = 2").toInt(), 0);
    frm.cmdOk->click();
    EXPECT_EQ(Ordem(), (QStringList{"A|1", "C|2"}));
}

TEST_F(AnnexList, TheRevisionCommentsFlag) {
    // One round trip per case: antes is stored, marcado is the box expected on opening, marcar is
    // the state then set, and depois is the value expected after the save.
    struct Case {
        const char* antes; // nullptr: none stored
        bool marcado;
        bool marcar;
        const char* depois;
    } cases[] = {
        {nullptr, false, true, "1"},
        {"1", true, false, "0"},
        {"0", false, false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depois);
        // Emptied each time so that a case starts from its own antes and not from what the
        // previous case saved.
        Exec(Estudo(), "DELETE FROM print_configure");
        if (c.antes)
            ASSERT_TRUE(print.SetConfigure(kAnexos, 33, 1, c.antes, false));
        frmPrintConfigureAnexos frm;
        Abre(frm);
        EXPECT_EQ(frm.chkIncluiComentarios->isChecked(), c.marcado);
        // isVisible() is true only when the dialog itself is shown too, so this check depends on
        // Abre having run.
        EXPECT_EQ(frm.fraFormatacao->isVisible(), c.marcado);
        frm.chkIncluiComentarios->setChecked(c.marcar);
        EXPECT_EQ(frm.fraFormatacao->isVisible(), c.marcar);
        frm.cmdOk->click();
        EXPECT_EQ(print.GetConfigure(kAnexos, 33, 1), c.depois);
    }
    // "Fechar" stores neither flag nor order.
    frmPrintConfigureAnexos frm;
    // The last case left "0" stored. Ticking the box and closing must leave that "0", so the order
    // of the cases matters here.
    Abre(frm);
    frm.chkIncluiComentarios->setChecked(true);
    frm.cmdCancelar->click();
    EXPECT_EQ(print.GetConfigure(kAnexos, 33, 1), "0");
}

TEST_F(AnnexList, AnEmptyListSavesOnlyTheFlagAndTheFontButtonsOpenTheirAreas) {
    Exec(Estudo(), "DELETE FROM print_anexos");
    frmPrintConfigureAnexos frm;
    Abre(frm);
    // With no rows there is nothing to select, so these four buttons must stay silent: no question
    // and no editor. cmdNovoAnexo is not among them because it needs no selected row.
    for (QPushButton* b : {frm.cmdEditar, frm.cmdExcluiAnexo, frm.cmdUP, frm.cmdDOWN})
        b->click();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.dialogs.isEmpty());
    frm.chkIncluiComentarios->setChecked(true);
    QList<int> areas;
    for (int i = 0; i < 2; ++i)
        ui.dialogScripts.push_back([&](QDialog& d) {
            // The cast is to a reference, so it throws if a button opens some other dialog.
            areas << dynamic_cast<frmPrintFormat&>(d).psecao;
            return int(QDialog::Rejected);
        });
    // The two queued scripts are used up one per click, so areas records the buttons in click
    // order.
    frm.SSCommand2->click();
    frm.SSCommand3->click();
    EXPECT_EQ(areas, (QList<int>{34, 35}));
    frm.cmdOk->click();
    EXPECT_EQ(print.GetConfigure(kAnexos, 33, 1), "1");
    EXPECT_EQ(Valor(Estudo(), "select count(*) from print_anexos").toInt(), 0);
}

} // namespace
} // namespace zk::test
