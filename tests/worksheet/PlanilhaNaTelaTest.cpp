/*
 * Sends mouse and key events to the items form in an active window, then checks the grid, its
 * events and what the save wrote. Abre comes first in a test: it shows the form, adds one item and
 * sets flx and row, which the helpers and tests rely on. Screen changes may still be pending in
 * the Qt view, so positions and sizes are read after flushView.
 */
#include "tests/worksheet/HazopSheet.h"

#include "gridcontrol/FlexGrid.h"
#include "methodologies/hazop/mod_HazopPalavraGuiaPlanilha.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/TecladoAbnt2.h"
#include "tests/worksheet/FolhasDoSetor.h"
#include "worksheet/forms/frmCadItens.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

using CelvixLib::Celvix;
using zk::test::Composicao;
using zk::test::HazopSheet;

// The items worksheet on the screen, as a user meets it: clicked, typed into, zoomed.
class WorksheetOnScreen : public HazopSheet {
protected:
    // The form is destroyed before the base fixture is torn down. The deviation handler is
    // installed outside the form and can hold references to a test's locals, so it is cleared
    // here.
    void TearDown() override {
        form.reset();
        mod_HazopPalavraGuia::InstalaAssistenteDesvio({});
        HazopSheet::TearDown();
    }

    void Abre(int kind) {
        Cria(kind);
        form = zk::test::AbreItensDoSetor(setor);
        form->resize(1400, 700);
        form->show();
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        // Without an active window QApplication::focusWidget() is null, and the tests send keys to
        // it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_TRUE(form->NovoItem(row, true));
        flx = form->flxItem;
    }

    QTableView* View() { return flx->jvk_oFlexGrid->view(); }

    void Clica(int r, int c) {
        // With changes pending, visualRect could give an old place. Its coordinates are the
        // viewport's, so the click goes there and not to the view.
        flx->jvk_oFlexGrid->flushView();
        const QRect cell = View()->visualRect(View()->model()->index(r, c));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Selects by column type alone, which is enough while the study holds a single item.
    QString Armazenado(const QString& tipo) {
        return Db().GetField("itco_descri",
                             "ItemConteudo inner join EstudoColuna on itco_esco_fkey = esco_pkey",
                             "esco_tipo_fkey = ?", {tipo});
    }

    std::unique_ptr<frmCadItens> form;
    // Belongs to form, and is null until Abre has run.
    Celvix* flx = nullptr;
    qint16 row = 0;
};

TEST_F(WorksheetOnScreen, TypedTextReachesTheCellTheEventsAndTheFileWhole) {
    Abre(1);
    EXPECT_TRUE(flx->logo()->isHidden());
    QList<int> codigos;
    QObject::connect(flx, &Celvix::jvkKeyPress, flx,
                     [&](qint16&, qint16&, qint16& k) { codigos << k; });
    const QString frase = zk::test::FraseAbnt2();
    const int no = Coluna(*flx, "esco0002");
    flx->jvk_oFlexGrid->setCol(no);
    flx->jvk_oFlexGrid->setRow(row);
    // Focus goes to the grid, not to the text box, so the phrase's first key has to reach the cell
    // too.
    View()->setFocus();
    zk::test::DigitaAbnt2(frase, Composicao::Teclas);
    EXPECT_EQ(codigos, zk::test::CodigosEsperadosAbnt2(frase, Composicao::Teclas));
    // Right at the end of the text commits and moves on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_FALSE(flx->IsEditing());
    EXPECT_EQ(flx->jvk_GetValue(row, no), frase);
    EXPECT_FALSE(form->bItensSalvos());
    ASSERT_TRUE(form->SalvaItens());
    EXPECT_EQ(Armazenado("esco0002").toUtf8(), frase.toUtf8());
    zk::test::KeepOutput(path);
}

TEST_F(WorksheetOnScreen, OneClickOpensTheEditorAndTheDeviationWizard) {
    Abre(2);
    int assistente = 0;
    // Takes the wizard's place: it counts the calls and leaves dados as it is.
    mod_HazopPalavraGuia::InstalaAssistenteDesvio(
        [&](Celvix&, mod_HazopPalavraGuia::DadosDesvio& dados) {
            ++assistente;
            EXPECT_EQ(dados.pCampo, 3);
        });
    EXPECT_TRUE(flx->jvk_AutoEditMode());
    Clica(row, Coluna(*flx, "esco0002"));
    EXPECT_TRUE(flx->IsEditing());
    EXPECT_EQ(QApplication::focusWidget(), flx->jvk_oTextBox);
    EXPECT_EQ(assistente, 0);
    // Closes the text box, so the next click starts with no edit open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Clica(row, Coluna(*flx, "esco0003"));
    EXPECT_EQ(assistente, 1);
}

TEST_F(WorksheetOnScreen, ZoomChangesTheScreenAndTheNextSaveStoresTheSizes) {
    Abre(1);
    const int no = Coluna(*flx, "esco0002");
    const QString chaveNo = Db().GetField("esco_pkey", "EstudoColuna", "esco_tipo_fkey = ?",
                                          {QStringLiteral("esco0002")});
    // Stores the sizes from before the zoom, so the second save has to replace them.
    ASSERT_TRUE(form->SalvaItens());
    const auto medidas = [&] {
        flx->jvk_oFlexGrid->flushView();
        return std::tuple{View()->font().pointSizeF(), View()->columnWidth(no),
                          View()->rowHeight(row), flx->jvk_GetColWidth(no),
                          flx->jvk_oFlexGrid->RowHeight(0)};
    };
    const auto [fonte, largura, altura, twips, cabecalho] = medidas();
    QTest::mouseClick(form->cmdZoomIn, Qt::LeftButton);
    const auto [fonte2, largura2, altura2, twips2, cabecalho2] = medidas();
    EXPECT_GT(fonte2, fonte);
    EXPECT_GT(largura2, largura);
    EXPECT_GT(altura2, altura);
    // One zoom step adds 350 to the grid's own column width and 650 to the heading row's height,
    // while the view's font, width and height are only required to grow.
    EXPECT_EQ(twips2, twips + 350);
    EXPECT_EQ(cabecalho2, cabecalho + 650);

    ASSERT_TRUE(form->SalvaItens());
    const QString onde = QStringLiteral("esct_esco_fkey = ? and esct_tipo_fkey = 'plan0001'");
    EXPECT_EQ(Db().GetField("esct_Width_Value", "EstudoColunaTamanhos", onde, {chaveNo}).toDouble(),
              twips2);
    // The heading row's height is stored in the column's own size record, beside its width.
    EXPECT_EQ(
        Db().GetField("esct_Height_Value", "EstudoColunaTamanhos", onde, {chaveNo}).toDouble(),
        cabecalho2);

    QTest::mouseClick(form->cmdZoomOut, Qt::LeftButton);
    const auto [fonte3, largura3, altura3, twips3, cabecalho3] = medidas();
    EXPECT_LT(fonte3, fonte2); // whole points: 8.25 comes back as 8
    // The 350 comes off again exactly, unlike the font size, so the column returns to its first
    // width.
    EXPECT_EQ(twips3, twips);
    EXPECT_EQ(largura3, largura);
}

} // namespace
