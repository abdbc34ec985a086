#include "data/CorRevisao.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextoDigitado.h"
#include "shell/frmSimbolos.h"
#include "tests/shell/PlanilhaFalsa.h"
#include "tests/support/TextoVisivel.h"
#include "tests/support/ZuvFixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using zk::test::ZuvFixture;

class Simbolos : public ZuvFixture {
protected:
    // Scripts the next picker: picks the entry of code iCodigo (none for 0) and presses Ok.
    void EscolheNoProximo(int iCodigo) {
        ui.dialogScripts.push_back([iCodigo](QDialog& dlg) {
            auto& f = static_cast<frmSimbolos&>(dlg);
            if (iCodigo)
                f.lvwSimbolos->setCurrentRow(iCodigo - 123);
            QTest::mouseClick(f.cmdOK, Qt::LeftButton);
            return f.result();
        });
    }
    // Columns 1 on open a text editor, as a sheet's text columns do.
    static void Digitaveis(PlanilhaFalsa& sheet) {
        for (int c = 1; c < sheet.flxItem->jvk_Cols(); ++c)
            sheet.flxItem->jvk_SetControl(qint16(c), CelvixLib::Control_TextBox);
    }
};

TEST_F(Simbolos, ListsCodes123To255OfTheWesternCodePage) {
    frmSimbolos dlg;
    ASSERT_EQ(dlg.lvwSimbolos->count(), 133);
    // Characters as the Windows Western code page (1252) shows them.
    const struct {
        int codigo;
        char16_t caractere;
    } casos[] = {{123, u'{'}, {126, u'~'}, {127, 0x7F}, {128, u'€'}, {129, 0x81}, {130, u'‚'},
                 {131, u'ƒ'}, {133, u'…'}, {138, u'Š'}, {140, u'Œ'}, {141, 0x8D}, {142, u'Ž'},
                 {145, u'‘'}, {148, u'”'}, {149, u'•'}, {150, u'–'}, {151, u'—'}, {152, u'˜'},
                 {153, u'™'}, {156, u'œ'}, {159, u'Ÿ'}, {160, 0xA0}, {169, u'©'}, {174, u'®'},
                 {186, u'º'}, {199, u'Ç'}, {227, u'ã'}, {255, u'ÿ'}};
    for (const auto& c : casos)
        EXPECT_EQ(dlg.lvwSimbolos->item(c.codigo - 123)->text(), QString(QChar(c.caractere)))
            << c.codigo;
}

TEST_F(Simbolos, OkWithoutASelectionAsksForOneAndCancelReportsNoChoice) {
    frmSimbolos dlg;
    dlg.show();
    dlg.lvwSimbolos->setCurrentRow(5);
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(dlg.pbEfetuouOperacao);
    EXPECT_EQ(dlg.psSimbolo, "€");

    // Shown again in the same run: no selection, then Cancel after the earlier choice.
    dlg.show();
    dlg.lvwSimbolos->clearSelection();
    dlg.lvwSimbolos->setCurrentItem(nullptr);
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_EQ(ui.lastPrompt(), "Selecione um símbolo.");
    EXPECT_EQ(ui.messages.last().style, zk::ui::vbInformation);
    EXPECT_EQ(ui.messages.last().title, "ZUV - KEL");
    EXPECT_TRUE(dlg.isVisible());
    QTest::mouseClick(dlg.cmdCancelar, Qt::LeftButton);
    EXPECT_FALSE(dlg.pbEfetuouOperacao);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(Simbolos, InsertsAtTheEndOfATextBoxOrOfTheCurrentCellAndMarksTheSheet) {
    PlanilhaFalsa sheet(QStringLiteral("frmCadItens"));
    sheet.Preenche(3, {{"a", "b"}, {"c", "d"}});
    Digitaveis(sheet);
    auto* box = new QLineEdit(&sheet);
    box->setText(QStringLiteral("texto"));
    box->setCursorPosition(1);

    EscolheNoProximo(169);
    EXPECT_TRUE(InsereSimbolo(box));
    EXPECT_EQ(box->text(), "texto©");
    EXPECT_EQ(sheet.marcas, 1);

    sheet.Posiciona(2, 2);
    EscolheNoProximo(174);
    EXPECT_TRUE(InsereSimbolo(sheet.flxItem));
    EXPECT_EQ(sheet.Linha(2), QStringList({"c", "d®"}));
    EXPECT_EQ(sheet.escritas, std::set<int>{2});

    // The item number is never written, a cancel writes nothing.
    sheet.Posiciona(1, 0);
    EscolheNoProximo(174);
    EXPECT_FALSE(InsereSimbolo(sheet.flxItem));
    EXPECT_EQ(sheet.flxItem->jvk_GetValue(1, 0), "1");
    sheet.Posiciona(1, 1);
    ui.dialogScripts.push_back([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_FALSE(InsereSimbolo(sheet.flxItem));
    EXPECT_EQ(sheet.Linha(1), QStringList({"a", "b"}));
    EXPECT_EQ(sheet.marcas, 1);
    EXPECT_EQ(sheet.escritas, std::set<int>{2});
}

// A current cell on the header row (a sheet without items) or in a hidden column takes no
// symbol: the user would never see it written.
TEST_F(Simbolos, AHeaderCellOrAHiddenColumnsCellTakesNoSymbol) {
    const struct {
        const char* caso;
        std::vector<QStringList> linhas;
        int row, col;
    } casos[] = {
        {"no items", {}, 0, 1},
        {"header above items", {{"a", "b"}}, 0, 1},
        {"hidden column", {{"a", "b"}}, 1, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        PlanilhaFalsa sheet(QStringLiteral("frmCadItens"));
        sheet.Preenche(3, c.linhas);
        Digitaveis(sheet);
        sheet.flxItem->jvk_ColWidth(2, 0);
        sheet.Posiciona(c.row, c.col);
        EscolheNoProximo(169);
        EXPECT_FALSE(InsereSimbolo(sheet.flxItem));
        for (int r = 0; r < sheet.flxItem->jvk_Rows(); ++r)
            for (int col = 0; col < 3; ++col)
                EXPECT_FALSE(sheet.flxItem->jvk_GetValue(r, col).contains(u'©')) << r << "," << col;
        EXPECT_TRUE(sheet.escritas.empty());
    }
}

// Only a cell the user could type into takes a symbol: a list's cell would hold an entry the list
// lacks, a column only a dialog fills (or any column of a closed revision, which opens no editor)
// a text no one typed, and a deleted item's row words that are never stored.
TEST_F(Simbolos, ACellWithoutATextEditorTakesNoSymbol) {
    const struct {
        const char* caso;
        CelvixLib::eControl controle;
        bool excluido;
    } casos[] = {
        {"list", CelvixLib::Control_ComboBox, false},
        {"no editor", CelvixLib::Control_None, false},
        {"deleted item", CelvixLib::Control_TextBox, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        PlanilhaFalsa sheet(QStringLiteral("frmCadItens"));
        sheet.Preenche(3, {{"a", "b"}, {"c", "d"}});
        Digitaveis(sheet);
        sheet.flxItem->jvk_SetControl(2, c.controle);
        if (c.excluido) {
            QString texto = QStringLiteral("Excluído item número 2 da revisão anterior.");
            QString cor = mod_Generic::CorItemExcluido;
            sheet.flxItem->jvk_MergeCells(2, texto, true, cor);
        }
        const QStringList antes = sheet.Linha(2);
        sheet.Posiciona(2, 2);
        EscolheNoProximo(169);
        EXPECT_FALSE(InsereSimbolo(sheet.flxItem));
        EXPECT_EQ(sheet.Linha(2), antes);
        EXPECT_TRUE(sheet.escritas.empty());
    }
}

// The codes the code page leaves undefined are listed, shown blank; choosing one inserts
// nothing, in a box or a cell, rather than a control character a commit drops again.
TEST_F(Simbolos, AnUndefinedCodeInsertsNothing) {
    PlanilhaFalsa sheet(QStringLiteral("frmCadItens"));
    sheet.Preenche(3, {{"a", "b"}});
    Digitaveis(sheet);
    auto* box = new QLineEdit(&sheet);
    box->setText(QStringLiteral("texto"));
    for (int codigo : {129, 141, 143, 144, 157}) {
        SCOPED_TRACE(codigo);
        EscolheNoProximo(codigo);
        EXPECT_FALSE(InsereSimbolo(box));
        EXPECT_EQ(box->text(), "texto");
        sheet.Posiciona(1, 2);
        EscolheNoProximo(codigo);
        EXPECT_FALSE(InsereSimbolo(sheet.flxItem));
        EXPECT_EQ(sheet.Linha(1), QStringList({"a", "b"}));
    }
    EXPECT_EQ(sheet.marcas, 0);
    EXPECT_TRUE(sheet.escritas.empty());
}

TEST_F(Simbolos, AppendsToARichTextBoxToo) {
    PlanilhaFalsa sheet(QStringLiteral("frmCadItens"));
    auto* box = new QTextEdit(&sheet);
    box->setPlainText(QStringLiteral("linha 1\nlinha 2"));
    EscolheNoProximo(169);
    EXPECT_TRUE(InsereSimbolo(box));
    EXPECT_EQ(box->toPlainText(), "linha 1\nlinha 2©");
    EXPECT_EQ(sheet.marcas, 1);
}

// A non-breaking space (code 160) and then another symbol in a text box: the space stays
// what it was, beside the box's tab and line break.
TEST_F(Simbolos, KeepsTheSymbolsBeforeInATextBox) {
    PlanilhaFalsa sheet(QStringLiteral("frmCadItens"));
    const QString antes = QStringLiteral("a\tb\nc");
    auto* rica = new QTextEdit(&sheet);
    rica->setPlainText(antes);
    const std::pair<const char*, QWidget*> caixas[] = {
        {"a plain text box", new QPlainTextEdit(antes, &sheet)},
        {"a rich text box", rica},
    };
    for (const auto& [nome, caixa] : caixas) {
        SCOPED_TRACE(nome);
        for (const int codigo : {160, 169}) {
            EscolheNoProximo(codigo);
            EXPECT_TRUE(InsereSimbolo(caixa));
        }
        auto* simples = qobject_cast<QPlainTextEdit*>(caixa);
        const QTextDocument* doc =
            simples ? simples->document() : static_cast<QTextEdit*>(caixa)->document();
        EXPECT_EQ(zk::test::Visivel(zk::ui::TextoDe(*doc)),
                  zk::test::Visivel(antes + QStringLiteral("\u00A0©")));
    }
}

} // namespace
