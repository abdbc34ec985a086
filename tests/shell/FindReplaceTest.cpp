#include "data/cls_Database.h"
#include "gridcontrol/Celvix.h"
#include "platform/ui/MsgBox.h"
#include "shell/BuscaGrade.h"
#include "shell/frmFindReplace.h"
#include "shell/frmIrItem.h"
#include "tests/shell/PlanilhaFalsa.h"
#include "tests/support/ZuvFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace {

using zk::test::ZuvFixture;

class FindReplace : public ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        frmFindReplace::SetTextFind({});
        frmFindReplace::SetTextReplace({});
        frmFindReplace::SetOptionFindFromHere(true);
        frmFindReplace::SetOptionMatchCase(false);
    }

    // Rows 1 to 5 with columns 1 to 3; row 3 stands for a deleted item, column 2 is hidden.
    void Prepara(PlanilhaFalsa& sheet) {
        sheet.Preenche(4, {{"abc", "ABC x", "Abc abc"},
                           {"nada", "abc", "aBc"},
                           {"abc", "abc", "abc"},
                           {"xabcx", "abc", "zzz"},
                           {"?abc*", "abc", "abcabc"}});
        QString texto = QStringLiteral("Item excluído abc");
        QString cor = QStringLiteral("12632256");
        sheet.flxItem->jvk_MergeCells(3, texto, true, cor);
        sheet.flxItem->jvk_ColWidth(2, 0);
    }

    // Find dialog on sheet: types sText, picks the options and presses "Localizar Próxima".
    // The hit, or (-1, -1) when the dialog stayed open.
    std::pair<int, int> Localiza(PlanilhaFalsa& sheet, const QString& sText, bool destePonto,
                                 bool diferenciar) {
        frmFindReplace f;
        f.frm = &sheet;
        f.pSearch = 1;
        f.show();
        f.txtSearch->setText(sText);
        (destePonto ? f.optPonto : f.optTodoDoc)->click();
        if (f.chkDiferenciar->isChecked() != diferenciar)
            f.chkDiferenciar->click();
        QTest::mouseClick(f.cmdLocalizar, Qt::LeftButton);
        if (f.isVisible())
            return {-1, -1};
        qint16 r = 0, c = 0;
        sheet.flxItem->jvk_ReturnPosition(r, c);
        return {r, c};
    }

    // Replace dialog on sheet, from here or on the whole document.
    void Substitui(QWidget& sheet, const QString& de, const QString& por, bool destePonto,
                   bool diferenciar) {
        frmFindReplace f;
        f.frm = &sheet;
        f.pSearch = 2;
        f.show();
        f.txtTextoProcurar->setText(de);
        f.txtTextoSubstituir->setText(por);
        (destePonto ? f.optPontoSubst : f.optTodoDocSubst)->click();
        if (f.chkDiferenciarSubstituir->isChecked() != diferenciar)
            f.chkDiferenciarSubstituir->click();
        QTest::mouseClick(f.cmdSubstituir, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible()) << "replace keeps the dialog open";
    }
};

TEST_F(FindReplace, FindNextWalksForwardPastDeletedItemsAndHiddenColumns) {
    PlanilhaFalsa sheet("frmCadItens");
    Prepara(sheet);
    sheet.Posiciona(1, 0);
    using P = std::pair<int, int>;
    EXPECT_EQ(Localiza(sheet, "abc", false, false), P(1, 1));
    const P seguintes[] = {{1, 3}, {2, 3}, {4, 1}, {5, 1}, {5, 3}};
    for (const P& esperado : seguintes)
        EXPECT_EQ(Localiza(sheet, "abc", true, false), esperado);
    ui.clear();
    EXPECT_EQ(Localiza(sheet, "abc", true, false), P(-1, -1));
    EXPECT_EQ(ui.lastPrompt(), "Nenhuma ocorrência encontrada.");
    EXPECT_EQ(ui.messages.last().title, "ZUV - KEL");

    // Case, pattern characters typed as text, a bracket that never closes, spaces only.
    EXPECT_EQ(Localiza(sheet, "aBc", false, true), P(2, 3));
    EXPECT_EQ(Localiza(sheet, "?abc*", false, false), P(5, 1));
    ui.clear();
    EXPECT_EQ(Localiza(sheet, "[a", false, false), P(-1, -1));
    EXPECT_EQ(ui.lastPrompt(), "Nenhuma ocorrência encontrada.");
    ui.clear();
    EXPECT_EQ(Localiza(sheet, "   ", false, false), P(-1, -1));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(sheet.marcas, 0);
    EXPECT_TRUE(sheet.escritas.empty());
}

// The editor still open on a cell holds what the user means the cell to hold: a word typed there
// is found there, a word typed over is not, and the dialog's search does not leave it behind.
TEST_F(FindReplace, FindReadsTheTextStillBeingTyped) {
    const struct {
        const char* nome;
        int linha, coluna;
        QString digitado, procurado;
        std::pair<int, int> achada; // (-1, -1): none
    } casos[] = {
        {"a word typed in is found there", 4, 1, "zzz", "zzz", {4, 1}},
        {"a word typed over is not", 5, 3, "nada mais", "abcabc", {-1, -1}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        PlanilhaFalsa sheet("frmCadItens");
        Prepara(sheet);
        for (const qint16 col : {1, 3})
            sheet.flxItem->jvk_SetControl(col, CelvixLib::Control_TextBox);
        sheet.Posiciona(c.linha, c.coluna);
        ASSERT_TRUE(sheet.flxItem->openTextEditorAt(qint16(c.linha), qint16(c.coluna)));
        sheet.flxItem->jvk_oTextBox->setPlainText(c.digitado);
        EXPECT_EQ(Localiza(sheet, c.procurado, false, true), c.achada);
        EXPECT_EQ(sheet.flxItem->jvk_GetValue(qint16(c.linha), qint16(c.coluna)), c.digitado);
        // What is open now is the found cell's editor, as Enter on it opens, or none.
        qint16 r = -1, col = -1;
        sheet.flxItem->openEditorCell(r, col);
        EXPECT_EQ(std::pair(int(r), int(col)), c.achada);
    }
}

TEST_F(FindReplace, ReplacesOccurrencesAsTypedIgnoringCaseUnlessAsked) {
    const struct {
        QString texto, de, por;
        bool diferenciar;
        QString esperado;
    } casos[] = {
        {"ABC Abc abc", "abc", "xyz", false, "xyz xyz xyz"},
        {"ABC Abc abc", "abc", "xyz", true, "ABC Abc xyz"},
        {"aaaa", "aa", "a", false, "aa"},
        {"a?b*c", "?b*", "-", false, "a-c"},
        {"[abc]", "[a", "", false, "bc]"},
        {"abc", "abc", "", false, ""},
        {" a  a ", " a ", "b", false, "bb"},
        {"a a a", "a a", "b", false, "b a"},
        {"Ação", "AÇÃO", "x", false, "x"},
        // A replacement typed or pasted with invisible characters goes in without them.
        {"abc", "b", QString("x") + QChar(0) + QChar(0x1B) + "\ty", false, "ax\tyc"},
        {"abc", "b", QString(QChar(0xDC00)), false, QString("a\uFFFDc")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(BuscaGrade::SubstituiOcorrencias(c.texto, c.de, c.por, c.diferenciar), c.esperado)
            << c.texto.toStdString() << " / " << c.de.toStdString();
}

TEST_F(FindReplace, ReplaceAllPassesOverDeletedItemsAndHiddenColumns) {
    PlanilhaFalsa sheet("frmCadItens");
    Prepara(sheet);
    Substitui(sheet, "abc", "xyz", false, false);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(sheet.Linha(1), QStringList({"xyz", "ABC x", "xyz xyz"}));
    EXPECT_EQ(sheet.Linha(2), QStringList({"nada", "abc", "xyz"}));
    EXPECT_EQ(sheet.flxItem->jvk_GetValue(3, 1), "Item excluído abc");
    EXPECT_EQ(sheet.Linha(5), QStringList({"?xyz*", "abc", "xyzxyz"}));
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(sheet.flxItem->jvk_GetValue(r, 0), QString::number(r));
    // The sheet hears of every row written (and so is unsaved).
    EXPECT_EQ(sheet.escritas, (std::set<int>{1, 2, 4, 5}));

    // Nothing left to replace: the message, and the sheet hears of no write.
    sheet.escritas.clear();
    Substitui(sheet, "abc", "xyz", false, true);
    EXPECT_EQ(ui.lastPrompt(), "Nenhuma ocorrência encontrada.");
    EXPECT_EQ(ui.messages.last().style, zk::ui::vbInformation);
    EXPECT_EQ(ui.messages.last().title, "ZUV - KEL");
    EXPECT_TRUE(sheet.escritas.empty());
}

// Each replacement made its cell the current one: the keys were left on the last cell written,
// which may be one the user cannot type in (the deviation a wizard composed), far from where
// they were.
TEST_F(FindReplace, ReplaceLeavesTheCurrentCellWhereTheUserWas) {
    for (const bool destePonto : {false, true}) {
        PlanilhaFalsa sheet("frmCadItens");
        Prepara(sheet);
        sheet.flxItem->jvk_GoTo(2, 1);
        Substitui(sheet, "abc", "xyz", destePonto, false);
        EXPECT_EQ(sheet.flxItem->jvk_GetValue(5, 3), "xyzxyz") << destePonto;
        qint16 r = 0, c = 0;
        sheet.flxItem->jvk_ReturnPosition(r, c);
        EXPECT_EQ(std::pair(int(r), int(c)), std::pair(2, 1)) << destePonto;
    }
}

TEST_F(FindReplace, ReplaceFromHereLeavesEarlierRowsAndColumnsAlone) {
    PlanilhaFalsa sheet("frmCadItens");
    sheet.Preenche(4, {{"a", "a", "a"}, {"a", "a", "a"}, {"a", "a", "a"}});
    sheet.Posiciona(2, 2);
    Substitui(sheet, "a", "b", true, false);
    EXPECT_EQ(sheet.Linha(1), QStringList({"a", "a", "a"}));
    EXPECT_EQ(sheet.Linha(2), QStringList({"a", "b", "b"}));
    EXPECT_EQ(sheet.Linha(3), QStringList({"a", "b", "b"}));

    // Replacing a text by itself with match case changes nothing.
    ui.clear();
    Substitui(sheet, "b", "b", false, true);
    EXPECT_EQ(ui.lastPrompt(), "Nenhuma ocorrência encontrada.");
    // A text of spaces only does nothing at all.
    ui.clear();
    Substitui(sheet, "   ", "x", false, false);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(sheet.Linha(1), QStringList({"a", "a", "a"}));
}

// On a sheet without items the current cell is a caption: replacing from there finds nothing,
// the captions being no data.
TEST_F(FindReplace, ReplaceFromHereLeavesTheCaptionsAlone) {
    PlanilhaFalsa sheet("frmCadItens");
    sheet.Preenche(4, {});
    sheet.Posiciona(0, 1);
    Substitui(sheet, "C", "X", true, false);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(sheet.flxItem->jvk_GetValue(0, qint16(c)), QStringLiteral("C%1").arg(c));
    EXPECT_EQ(ui.lastPrompt(), "Nenhuma ocorrência encontrada.");
    EXPECT_TRUE(sheet.escritas.empty());
}

TEST_F(FindReplace, OnAResultsSheetOnlyTheResultsColumnsChange) {
    // A PHA study whose last three columns are results columns.
    const QString arquivo = CopyModel("zuv-PHA.cfg", "estudo.pha");
    cls_Database estudo;
    ASSERT_TRUE(estudo.OpenDB(arquivo));
    for (const char* sql :
         {"insert into Tipo (tipo_Pkey) values ('esco0101'), ('esco0109'), ('esco0110')",
          "insert into EstudoColuna (esco_pkey, esco_tipo_fkey) values ('c1', 'esco0101'), "
          "('c2', 'esco0109'), ('c3', 'esco0110'), ('c4', 'esco0109')"})
        ASSERT_TRUE(estudo.sqlExec(sql));

    const struct {
        const char* nome;
        int metodologia;
        int resultados; // the first results column: the item columns before it have no editor
        QStringList esperado;
    } casos[] = {
        {"HAZOP", 1, 3, {"a", "a", "b", "b", "b", "b"}},
        {"PHA", 3, 3, {"a", "a", "a", "b", "b", "b"}},
        {"What-If, three item columns", 6, 4, {"a", "a", "a", "b", "b", "b"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        PlanilhaFalsa sheet("FRMRESULTADOS");
        sheet.Preenche(7, {{"a", "a", "a", "a", "a", "a"}});
        for (int col = c.resultados; col < 7; ++col)
            sheet.flxItem->jvk_SetControl(col, CelvixLib::Control_TextBox);
        frmFindReplace f;
        f.frm = &sheet;
        f.pSearch = 2;
        f.EstudoAtual = c.metodologia;
        f.BancoEstudo = &estudo;
        f.show();
        f.txtTextoProcurar->setText("a");
        f.txtTextoSubstituir->setText("b");
        f.optTodoDocSubst->click();
        QTest::mouseClick(f.cmdSubstituir, Qt::LeftButton);
        EXPECT_EQ(sheet.Linha(1), c.esperado);
    }
}

TEST_F(FindReplace, OpensOnThePageOfItsModeWithTheRememberedChoices) {
    PlanilhaFalsa sheet("frmCadItens");
    {
        frmFindReplace f;
        f.frm = &sheet;
        f.pSearch = 2;
        f.show();
        EXPECT_EQ(f.windowTitle(), "Substituir");
        EXPECT_TRUE(f.txtTextoProcurar->isVisible());
        EXPECT_FALSE(f.txtSearch->isVisible());
        EXPECT_TRUE(f.optPontoSubst->isChecked());
        EXPECT_TRUE(f.cmdSubstituir->isDefault());
        f.txtTextoProcurar->setText(" Válvula ");
        QTest::keyClicks(f.txtTextoSubstituir, "Bomba");
        f.optTodoDocSubst->click();
        f.chkDiferenciarSubstituir->click();
    }
    frmFindReplace f;
    f.frm = &sheet;
    f.pSearch = 1;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Procurar");
    EXPECT_TRUE(f.txtSearch->isVisible());
    EXPECT_FALSE(f.txtTextoProcurar->isVisible());
    EXPECT_EQ(f.txtSearch->text(), " Válvula ");
    EXPECT_TRUE(f.optTodoDoc->isChecked());
    EXPECT_TRUE(f.chkDiferenciar->isChecked());
    EXPECT_TRUE(f.cmdLocalizar->isEnabled());
    EXPECT_TRUE(f.cmdLocalizar->isDefault());
    EXPECT_EQ(frmFindReplace::TextReplace(), "Bomba");

    // Neither sheet: the dialog can only be cancelled.
    PlanilhaFalsa custo("frmCustoPessoas");
    frmFindReplace g;
    g.frm = &custo;
    g.pSearch = 1;
    g.show();
    EXPECT_FALSE(g.cmdLocalizar->isEnabled());
    EXPECT_FALSE(g.cmdSubstituir->isEnabled());
}

// Tab walks the page of the mode round and back to its first box, through what is shown only:
// the pages' hidden tabs took the focus out of sight, and the next keys went nowhere.
TEST_F(FindReplace, TabWalksOnlyWhatThePageShows) {
    PlanilhaFalsa sheet("frmCadItens");
    Prepara(sheet);
    const struct {
        int modo;
        const char* volta;
    } casos[] = {
        {1, "txtSearch optPonto chkDiferenciar cmdLocalizar cmdCancelar txtSearch"},
        {2, "txtTextoProcurar txtTextoSubstituir optPontoSubst chkDiferenciarSubstituir "
            "cmdSubstituir cmdCancelaSubstituir txtTextoProcurar"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        frmFindReplace f;
        f.frm = &sheet;
        f.pSearch = c.modo;
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QWidget* primeiro = c.modo == 1 ? f.txtSearch : f.txtTextoProcurar;
        primeiro->setFocus();
        QStringList focos{primeiro->objectName()};
        while (focos.size() < 12) {
            QWidget* foco = f.focusWidget();
            ASSERT_NE(foco, nullptr);
            QTest::keyClick(foco, Qt::Key_Tab);
            foco = f.focusWidget();
            focos << (foco && foco->isVisible() ? foco->objectName() : QStringLiteral("?"));
            if (foco == primeiro)
                break;
        }
        EXPECT_EQ(focos.join(u' ').toStdString(), c.volta);
    }
}

TEST_F(FindReplace, GoToItemComparesTheItemNumberAsText) {
    PlanilhaFalsa sheet("frmCadItens");
    sheet.Preenche(2, std::vector<QStringList>(12, {"x"}));
    for (const char* invalido : {"01", "1.0", "abc", "", "13"}) {
        frmIrItem f;
        f.show();
        f.txtItem->setText(invalido);
        QTest::mouseClick(f.cmdOK, Qt::LeftButton);
        EXPECT_EQ(ui.lastPrompt(), "Item inválido!") << invalido;
        EXPECT_TRUE(f.isVisible());
    }
    EXPECT_EQ(BuscaGrade::LinhaDoItem(*sheet.flxItem, " 7 "), 7);
    frmIrItem f;
    f.show();
    ui.clear();
    QTest::keyClicks(f.txtItem, "12");
    QTest::keyClick(f.txtItem, Qt::Key_Return);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(f.isVisible());
}

} // namespace
