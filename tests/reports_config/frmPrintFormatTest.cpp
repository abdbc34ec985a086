/*
 * Opens the dialog that sets the font, colours and alignment of one print area through
 * mod_Print::ConfiguraFonteArea, works its buttons from a script, and compares the sample cell and
 * the resulting database row with what is expected. Abre queues the script before it calls the
 * launcher, since the launcher opens the dialog and answers with its outcome. Armazena seeds a
 * format where a test needs one, and Gravado reads the row back as one string. Colours are stored
 * as decimal numbers with red in the lowest byte, so 255 is red and 65280 green.
 */
#include "reports/config/forms/frmPrintFormat.h"
#include "reports/config/forms/mod_Print.h"
#include "tests/reports_config/PrintFixture.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace zk::test {
namespace {

const QString kItens = QStringLiteral("mtdo000001prin000401");
constexpr int kArea = 23;

class PrintFormat : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        Secao(kItens, "prin0004", 1);
    }

    // Runs the launcher with a script for the dialog; the launcher's answer.
    bool Abre(std::function<void(frmPrintFormat&)> script, bool alinhamento = true) {
        // The result that a button click left on the dialog is passed on as its outcome, so a
        // script has to click cmdOK or cmdCancelar itself. The cast is unchecked: the launcher
        // must open a frmPrintFormat here.
        ui.dialogScripts.push_back([script](QDialog& dlg) {
            script(static_cast<frmPrintFormat&>(dlg));
            return dlg.result();
        });
        return mod_Print::ConfiguraFonteArea(kItens, true, alinhamento, true, kArea);
    }

    // The stored row: name|size|bold italic strike underline|colour|back|alignment.
    QString Gravado() {
        // SQL's || glues the four flags into one field, so bold with underline reads 1001 and
        // italic with strikethrough 0110.
        const QStringList linhas =
            Linhas(Estudo(), "select prcf_FontName, prcf_FontSize, prcf_FontBold || "
                             "prcf_FontItalic || prcf_FontStrikethrough || prcf_FontUnderline, "
                             "prcf_FontColor, prcf_BackColor, prcf_FontAlin from "
                             "print_configureFont");
        // No row gives an empty string; several would be joined by a slash, so a save that added a
        // row instead of replacing it fails the comparisons.
        return linhas.isEmpty() ? QString() : linhas.join(u'/');
    }

    // Seeds a format in bold Arial, italic and strikethrough off, so the flags read 1000 or 1001.
    // A failed ASSERT leaves only this helper; the test goes on.
    void Armazena(double tamanho, bool sublinhado, QString cor, QString fundo, int alinhamento) {
        ASSERT_TRUE(print.SetFontConfigure(kItens, kArea, QStringLiteral("Arial"), tamanho, true,
                                           false, false, sublinhado, cor, fundo, alinhamento));
    }

    static Qt::Alignment Alinhamento(frmPrintFormat& frm) {
        return Qt::Alignment(frm.msfSample->item(0, 0)->textAlignment());
    }
};

TEST_F(PrintFormat, AnAreaWithoutFormatOpensInTimesNewRoman11AndSavesTheStoreDefaults) {
    const bool salvo = Abre([](frmPrintFormat& frm) {
        EXPECT_EQ(frm.windowTitle(), "Formatação");
        EXPECT_EQ(frm.msfSample->rowCount(), 1);
        EXPECT_EQ(frm.msfSample->columnCount(), 1);
        EXPECT_EQ(frm.msfSample->item(0, 0)->text(), "ABC");
        const QFont f = frm.msfSample->item(0, 0)->font();
        EXPECT_EQ(f.family(), "Times New Roman");
        EXPECT_EQ(f.pointSizeF(), 11);
        EXPECT_FALSE(f.bold() || f.italic() || f.underline() || f.strikeOut());
        EXPECT_EQ(Alinhamento(frm), Qt::AlignLeft | Qt::AlignTop);
        EXPECT_EQ(frm.iIndexAlinhamento, 0);
        EXPECT_EQ(frm.mnuAlinhamento->actions().size(), 12);
        EXPECT_EQ(frm.mnuAlinhamento->actions()[4]->text(), "Justificado - Meio");
        QTest::mouseClick(frm.cmdOK, Qt::LeftButton);
    });
    EXPECT_TRUE(salvo);
    // Colours never chosen go as none: the store's black text on white, never a system code.
    EXPECT_EQ(Gravado(), "Times New Roman|11|0000|0|16777215|0");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PrintFormat, AJustifiedAlignmentShowsCentredAndStoresItsPosition) {
    // entrada counts the menu entries from 1, as the dialog and the store do, while the actions
    // count from 0: entry 5 is actions()[4].
    const struct {
        int entrada;
        Qt::Alignment amostra;
    } casos[] = {
        {5, Qt::AlignHCenter | Qt::AlignVCenter}, {1, Qt::AlignHCenter | Qt::AlignBottom},
        {9, Qt::AlignLeft | Qt::AlignTop},        {10, Qt::AlignRight | Qt::AlignBottom},
        {12, Qt::AlignRight | Qt::AlignTop},      {8, Qt::AlignLeft | Qt::AlignVCenter},
    };
    // Each round opens on the row the round before it saved, so a choice also has to replace a
    // stored alignment.
    for (const auto& c : casos) {
        EXPECT_TRUE(Abre([&](frmPrintFormat& frm) {
            frm.mnuAlinhamento->actions()[c.entrada - 1]->trigger();
            EXPECT_EQ(Alinhamento(frm), c.amostra) << c.entrada;
            EXPECT_EQ(frm.iIndexAlinhamento, c.entrada);
            QTest::mouseClick(frm.cmdOK, Qt::LeftButton);
        }));
        EXPECT_TRUE(Gravado().endsWith(QStringLiteral("|%1").arg(c.entrada))) << c.entrada;
    }
    // The grid codes of the twelve entries, justified shown centred.
    const int grade[] = {5, 4, 3, 5, 4, 3, 2, 1, 0, 8, 7, 6};
    // Twelve entries share nine codes: 1 to 3 and 4 to 6 both give 5, 4 and 3. Entry 9, left and
    // top, gives 0.
    for (int codigo = 1; codigo <= 12; ++codigo)
        EXPECT_EQ(mod_Print::RetornaAlinhamentoGrade(codigo), grade[codigo - 1]) << codigo;
    // Nothing chosen (0) and values past either end fall back to the left and top code.
    for (int fora : {0, 13, -1})
        EXPECT_EQ(mod_Print::RetornaAlinhamentoGrade(fora), 0);
}

TEST_F(PrintFormat, ADisabledAlignmentKeepsTheStoredOne) {
    Armazena(12, false, QStringLiteral("255"), QStringLiteral("65535"), 8);
    EXPECT_TRUE(Abre(
        [](frmPrintFormat& frm) {
            EXPECT_FALSE(frm.btnAlinhamento->isEnabled());
            EXPECT_FALSE(frm.btnAlinhamentoMenu->isEnabled());
            EXPECT_TRUE(frm.btnFonte->isEnabled());
            // Calls the handler directly, since the button is disabled; the sample must still show
            // entry 8, left and middle, and OK must store 8 again.
            frm.mnuAlinhamento_Click(2);
            EXPECT_EQ(Alinhamento(frm), Qt::AlignLeft | Qt::AlignVCenter);
            QTest::mouseClick(frm.cmdOK, Qt::LeftButton);
        },
        false));
    EXPECT_EQ(Gravado(), "Arial|12|1000|255|65535|8");
}

TEST_F(PrintFormat, AStoredUnderlineAndColoursSurviveASaveAndASizeOf0OpensAs11) {
    // The size of 0 is replaced when the dialog opens, so OK writes 11 to the store and leaves the
    // other values as they were.
    Armazena(0, true, QStringLiteral("255"), QStringLiteral("65535"), 0);
    EXPECT_TRUE(Abre([](frmPrintFormat& frm) {
        const QTableWidgetItem* c = frm.msfSample->item(0, 0);
        EXPECT_TRUE(c->font().underline());
        EXPECT_EQ(c->font().pointSizeF(), 11);
        EXPECT_EQ(c->foreground().color(), QColor(255, 0, 0));
        EXPECT_EQ(c->background().color(), QColor(255, 255, 0));
        QTest::mouseClick(frm.cmdOK, Qt::LeftButton);
    }));
    EXPECT_EQ(Gravado(), "Arial|11|1001|255|65535|0");
}

TEST_F(PrintFormat, ChosenFontAndColoursAreStoredAndANegativeStoredColourIsNone) {
    // A legacy system-colour code in the store: shown as the sample's own, saved as none.
    Armazena(10, false, QStringLiteral("1"), QStringLiteral("-2147483643"), 0);
    QFont escolhida(QStringLiteral("Courier New"));
    escolhida.setPointSizeF(14);
    escolhida.setItalic(true);
    escolhida.setStrikeOut(true);
    ui.fontAnswers.push_back(escolhida);
    ui.colorAnswers.push_back(QColor(0, 0, 255)); // text colour after the font
    EXPECT_TRUE(Abre([](frmPrintFormat& frm) {
        EXPECT_FALSE(frm.CorFundoAmostra().has_value());
        frm.btnFonte->trigger();
        EXPECT_EQ(frm.msfSample->item(0, 0)->font().family(), "Courier New");
        EXPECT_EQ(frm.CorTextoAmostra(), QColor(0, 0, 255));
        QTest::mouseClick(frm.cmdOK, Qt::LeftButton);
    }));
    // The chosen font replaces the seeded one whole, so bold is gone and italic with strikethrough
    // gives 0110. Blue is 255 * 65536 = 16711680, and the absent background is saved as white,
    // 16777215.
    EXPECT_EQ(Gravado(), "Courier New|14|0110|16711680|16777215|0");

    // A cancelled colour dialog changes nothing; a chosen background is stored.
    ui.colorAnswers.push_back(std::nullopt);
    ui.colorAnswers.push_back(QColor(0, 255, 0));
    EXPECT_TRUE(Abre([](frmPrintFormat& frm) {
        frm.btnCorDeFundo->trigger();
        // The save above turned the missing background into a stored white, so the call that gave
        // no value before gives a colour now.
        EXPECT_EQ(frm.CorFundoAmostra(), QColor(Qt::white)); // as stored
        frm.btnCorDeFundo->trigger();
        EXPECT_EQ(frm.msfSample->item(0, 0)->background().color(), QColor(0, 255, 0));
        QTest::mouseClick(frm.cmdOK, Qt::LeftButton);
    }));
    EXPECT_EQ(Gravado(), "Courier New|14|0110|16711680|65280|0");
}

TEST_F(PrintFormat, FecharStoresNothing) {
    const bool salvo = Abre([](frmPrintFormat& frm) {
        frm.mnuAlinhamento->actions()[1]->trigger();
        QTest::mouseClick(frm.cmdCancelar, Qt::LeftButton);
    });
    EXPECT_FALSE(salvo);
    EXPECT_EQ(Gravado(), "");
}

TEST_F(PrintFormat, AFailingStoreKeepsTheDialogOpenWithItsValues) {
    // Without its table the format cannot be written, so OK has to fail.
    Exec(Estudo(), "DROP TABLE print_configureFont");
    const bool salvo = Abre([](frmPrintFormat& frm) {
        frm.mnuAlinhamento->actions()[2]->trigger();
        QTest::mouseClick(frm.cmdOK, Qt::LeftButton);
        // These checks run inside the script, while the dialog is still open after the failed OK;
        // Cancelar then ends it and the launcher answers false.
        EXPECT_TRUE(frm.isVisible());
        EXPECT_FALSE(frm.pbEfetuouOperacao);
        EXPECT_EQ(frm.iIndexAlinhamento, 3);
        QTest::mouseClick(frm.cmdCancelar, Qt::LeftButton);
    });
    EXPECT_FALSE(salvo);
    EXPECT_EQ(ui.lastPrompt(), "Não foi possível salvar a formatação.");
}

} // namespace
} // namespace zk::test
