/*
 * Exercises the editor of the page header and footer, which has six slots, three above and three
 * below, each with a list of contents and a logo button. Saving writes one row per slot, positions
 * 01 to 06, and the list index is the number at the end of the content key, so index 8 is stored
 * as prcr0008. The logo buttons act on the choice on screen, saved or not. The previews save first
 * and then draw a page, which a queued script inspects inside the preview window before closing
 * it.
 */
#include "reports/config/forms/frmPrintConfigureCabecalho.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/MsgBox.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/frmPrintConfigureCabecalhoRodapePicture.h"
#include "tests/reports_config/PrintFixture.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace zk::test {
namespace {

using zk::reportprinter::Page;
using zk::reportprinter::TextsOf;

class PrintCabecalhoEditor : public PrintFixture {
protected:
    // One "position|content" entry per stored slot. The list is empty until the first save, which
    // the logo button test uses to prove that nothing was written.
    QStringList Tipos() {
        return Linhas(Estudo(), "select prcr_posicao, prcr_tipo_fkey from Print_CabecalhoRodape "
                                "order by prcr_posicao");
    }

    // Answers the next preview window with what it shows: orientation and pages.
    void CapturaPreview(int& orientacao, int& paginas, QStringList& textos) {
        // The script keeps references to the caller's variables and runs only when the preview
        // opens, so they must stay alive until the action has been triggered.
        ui.dialogScripts.push_back([&](QDialog& dlg) {
            auto& view = dynamic_cast<frmPrintConfigureAnexosView&>(dlg);
            paginas = view.vs->PageCount();
            // An empty report has no page 1 to ask, so -1 marks that case and cannot be mistaken
            // for portrait, which is 0.
            orientacao = paginas ? view.vs->page(1).orientation : -1;
            textos = paginas ? TextsOf(view.vs->page(1)) : QStringList();
            return int(QDialog::Rejected);
        });
    }
};

TEST_F(PrintCabecalhoEditor, OpensOnTheStoredSlotsAndSavesAllSix) {
    {
        frmPrintConfigureCabecalho frm;
        EXPECT_EQ(frm.windowTitle(), "Configuração do Cabeçalho e Rodapé");
        for (QComboBox* cbo : frm.findChildren<QComboBox*>()) {
            EXPECT_EQ(cbo->count(), 12);
            EXPECT_EQ(cbo->currentIndex(), 0) << cbo->objectName().toStdString();
            EXPECT_EQ(cbo->currentText(), " ");
        }
        // Nothing was chosen, yet all six rows are written, with prcr0000 standing for blank.
        frm.findChild<QAction*>("SALVAR")->trigger();
    }
    EXPECT_EQ(Tipos(), (QStringList{"01|prcr0000", "02|prcr0000", "03|prcr0000", "04|prcr0000",
                                    "05|prcr0000", "06|prcr0000"}));

    Exec(Estudo(), "UPDATE Print_CabecalhoRodape SET prcr_tipo_fkey = 'prcr0011' WHERE "
                   "prcr_posicao = '03'");
    // Created after the UPDATE because the slots are read while the window is constructed; show()
    // is never called here.
    frmPrintConfigureCabecalho frm;
    EXPECT_EQ(frm.cboCabecalhoDireita->currentText(), "Número e Data da Revisão");
    EXPECT_EQ(frm.cboCabecalhoDireita->currentIndex(), 11);
    // The middle of the footer is the fifth slot, so this choice must appear as "05|prcr0008" and
    // leave the stored 03 alone.
    frm.cboRodapeMeio->setCurrentIndex(8);
    frm.findChild<QAction*>("SALVAR")->trigger();
    EXPECT_EQ(Tipos(), (QStringList{"01|prcr0000", "02|prcr0000", "03|prcr0011", "04|prcr0000",
                                    "05|prcr0008", "06|prcr0000"}));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PrintCabecalhoEditor, LogoButtonsOpenTheLogoDialogOnlyForLogos) {
    // conteudo is the list index to choose and tipo the logo kind the dialog must receive: index 6
    // leads to kind 1 and index 7 to kind 2.
    struct Caso {
        const char* nome;
        const char* botao;
        int conteudo;
        int tipo; // 0: the message instead
    } casos[] = {
        {"page number in the header's left", "Command3", 8, 0},
        {"blank footer right", "Command7", 0, 0},
        {"contractor's logo, unsaved, in the footer middle", "Command6", 7, 2},
        {"contracting company's logo in the header right", "Command2", 6, 1},
    };
    frmPrintConfigureCabecalho frm;
    // The button numbers do not follow the slots: the header has 3, 1, 2 from left to right and
    // the footer 4, 6, 7. The map keeps each button with its own list.
    const std::map<QString, QComboBox*> listas = {
        {"Command3", frm.cboCabecalhoEsquerda}, {"Command1", frm.cboCabecalhoMeio},
        {"Command2", frm.cboCabecalhoDireita},  {"Command4", frm.cboRodapeEsquerda},
        {"Command6", frm.cboRodapeMeio},        {"Command7", frm.cboRodapeDireita}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ui.clear();
        listas.at(c.botao)->setCurrentIndex(c.conteudo);
        int tipo = 0;
        // Queued for every case, because a dialog opened by mistake would then be closed and
        // reported instead of blocking the test.
        ui.dialogScripts.push_back([&](QDialog& dlg) {
            tipo = dynamic_cast<frmPrintConfigureCabecalhoRodapePicture&>(dlg).pTipoLogotipo;
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(frm.findChild<QPushButton*>(c.botao), Qt::LeftButton);
        if (c.tipo == 0) {
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_EQ(ui.messages[0].prompt, "Não é possível editar este conteúdo. Edição "
                                             "disponível apenas para logotipos.");
            EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
            EXPECT_EQ(ui.messages[0].style, zk::ui::vbInformation);
            EXPECT_TRUE(ui.dialogs.isEmpty());
            // No dialog used the script in this case, so it is removed before it can answer for a
            // later one.
            ui.dialogScripts.clear();
        } else {
            EXPECT_TRUE(ui.messages.isEmpty());
            EXPECT_EQ(tipo, c.tipo);
        }
    }
    // The choices stay unsaved.
    EXPECT_TRUE(Tipos().isEmpty());
}

TEST_F(PrintCabecalhoEditor, PreviewsSaveFirstAndShowOnePageInTheirOrientation) {
    struct Caso {
        const char* nome;
        const char* acao;
        int orientacao; // of the page: 0 portrait, 1 landscape
    } casos[] = {
        {"Visualizar", "VISUALIZAR", 1},
        {"Formato Retrato", "RETRATO", 0},
        {"Formato Paisagem", "PAISAGEM", 1},
    };
    // One window serves all three actions, so each preview must replace what the one before it
    // saved.
    frmPrintConfigureCabecalho frm;
    int slot = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A page number slot that moves each time, so each preview shows its own save.
        for (QComboBox* cbo : frm.findChildren<QComboBox*>())
            cbo->setCurrentIndex(0);
        frm.cboCabecalhoEsquerda->setCurrentIndex(5);
        // slot goes up as it is read: the first case uses the footer's left list, then the middle,
        // then the right.
        QComboBox* numero =
            std::array{frm.cboRodapeEsquerda, frm.cboRodapeMeio, frm.cboRodapeDireita}[slot++];
        numero->setCurrentIndex(8);
        int orientacao = -1, paginas = 0;
        QStringList textos;
        CapturaPreview(orientacao, paginas, textos);
        // Returns only after the script has closed the preview, so the captured values are ready
        // to compare.
        frm.findChild<QAction*>(c.acao)->trigger();
        EXPECT_EQ(paginas, 1);
        EXPECT_EQ(orientacao, c.orientacao);
        EXPECT_TRUE(textos.contains("Página 1 de 1")) << textos.join(u'|').toStdString();
        // slot has already been raised, so the first case looks for position 3 + 1, the footer's
        // left. A single position can match because the page number was cleared from its former
        // slot before this save.
        EXPECT_EQ(Valor(Estudo(), "select prcr_posicao from Print_CabecalhoRodape where "
                                  "prcr_tipo_fkey = 'prcr0008'")
                      .toString(),
                  PrintVocabulary::Posicao(3 + slot));
        // Repeated saves overwrite the six rows and do not add to them.
        EXPECT_EQ(Tipos().size(), 6);
    }
}

TEST_F(PrintCabecalhoEditor, PreviewSetsTheStoredMarginsAndSkipsABlankOne) {
    print.SetMargin(1, "2,5");
    print.SetMargin(3, "1");
    // 4 (right) and 2 (bottom) never stored: blank.
    frmPrintConfigureCabecalho frm;
    zk::reportprinter::ReportDocument vp;
    // The report is filled directly, with no preview window. The argument 1 asks for portrait,
    // which the page itself reports as 0.
    frm.FazPreview(vp, 1);
    ASSERT_EQ(vp.PageCount(), 1);
    EXPECT_EQ(vp.page(1).orientation, 0);
    // Margins are stored in centimetres and applied in twips, 1440 to the inch: 2,5 cm is about
    // 1417 and 1 cm about 567. The tolerance of 1 allows for rounding to whole twips.
    EXPECT_NEAR(vp.MarginTop(), 2.5 / 2.54 * 1440, 1);
    EXPECT_NEAR(vp.MarginLeft(), 1440 / 2.54, 1);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Closed, each slot list shows its longest caption whole ("Número e Data da Revisão" was cut),
// its logo button beside it and the next list clear of both, all inside the window.
TEST_F(PrintCabecalhoEditor, ClosedListsShowTheirLongestCaptionWhole) {
    frmPrintConfigureCabecalho frm;
    // Shown so that the layout has given the lists and buttons their real sizes and places.
    frm.show();
    // Listed from left to right, header first, so that entry i + 1 is the right-hand neighbour
    // within a row of three.
    const std::pair<QComboBox*, QPushButton*> colunas[] = {
        {frm.cboCabecalhoEsquerda, frm.Command3}, {frm.cboCabecalhoMeio, frm.Command1},
        {frm.cboCabecalhoDireita, frm.Command2},  {frm.cboRodapeEsquerda, frm.Command4},
        {frm.cboRodapeMeio, frm.Command6},        {frm.cboRodapeDireita, frm.Command7}};
    for (int i = 0; i < 6; ++i) {
        const auto [cbo, botao] = colunas[i];
        SCOPED_TRACE(cbo->objectName().toStdString());
        // The longest caption is picked by its width in pixels, not its number of letters, since
        // the font is proportional.
        QString maior;
        for (int j = 0; j < cbo->count(); ++j)
            if (cbo->fontMetrics().horizontalAdvance(cbo->itemText(j)) >
                cbo->fontMetrics().horizontalAdvance(maior))
                maior = cbo->itemText(j);
        QStyleOptionComboBox opcao;
        opcao.initFrom(cbo);
        opcao.currentText = maior;
        opcao.subControls = QStyle::SC_All;
        // The style works out the text area that remains beside the frame and the arrow. Comparing
        // with the full width of the list would let a cut caption pass.
        const QRect campo = cbo->style()->subControlRect(QStyle::CC_ComboBox, &opcao,
                                                         QStyle::SC_ComboBoxEditField, cbo);
        EXPECT_GE(campo.width(), cbo->fontMetrics().horizontalAdvance(maior));
        // List and button are mapped to window coordinates, so they can be compared even if their
        // parents differ.
        const QRect naJanela(cbo->mapTo(&frm, QPoint(0, 0)), cbo->size());
        const QRect botaoNaJanela(botao->mapTo(&frm, QPoint(0, 0)), botao->size());
        EXPECT_TRUE(frm.rect().contains(naJanela.united(botaoNaJanela)));
        // Entries 2 and 5 end their rows and have no list to their right.
        if (i % 3 < 2) {
            const QRect proxima(colunas[i + 1].first->mapTo(&frm, QPoint(0, 0)),
                                colunas[i + 1].first->size());
            EXPECT_LT(naJanela.united(botaoNaJanela).right(), proxima.left());
        }
    }
}

} // namespace
} // namespace zk::test
