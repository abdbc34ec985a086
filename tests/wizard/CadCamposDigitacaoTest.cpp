/*
 * Types an accented phrase into the caption cells of a new field template, once through key
 * presses and once through an input method, and checks that it survives editing, saving and
 * reloading. Key codes are recorded during typing, so a lost or altered character can be placed
 * before or after the grid's key event.
 */
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TecladoAbnt2.h"
#include "tests/support/ZuvFixture.h"
#include "tests/wizard/PromptScripts.h"
#include "wizard/cls_CadCampos.h"
#include "wizard/forms/frmCadCampos.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using zk::test::Composicao;

class FieldTemplateTyping : public zk::test::ZuvFixture {};

TEST_F(FieldTemplateTyping, ACaptionTypedOnAnAbnt2KeyboardIsSavedWhole) {
    auto frm = std::make_unique<frmCadCampos>();
    frm->Metodologia = 1;
    frm->show();
    // Typed keys go to the focused widget, so the window must be active before typing starts.
    QApplication::setActiveWindow(frm.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    zk::test::NameTemplate(ui, "Meus campos");
    frm->cmdNovoTemplate->click();
    frm->cboTemplates->setCurrentIndex(1);
    CelvixLib::Celvix& grid = *frm->flxCampos;
    ASSERT_EQ(grid.jvk_Rows(), 6);
    QList<int> codigos;
    QObject::connect(&grid, &CelvixLib::Celvix::jvkKeyPress, &grid,
                     [&](qint16&, qint16&, qint16& k) { codigos << k; });

    const QString frase = zk::test::FraseAbnt2();
    for (Composicao modo : {Composicao::Teclas, Composicao::MetodoEntrada}) {
        // Each mode gets its own row, and the row number is added to the phrase, so text landing
        // in the wrong row is noticed.
        const int linha = modo == Composicao::Teclas ? 2 : 3;
        grid.jvk_oFlexGrid->setCol(0);
        grid.jvk_oFlexGrid->setRow(linha);
        grid.jvk_oFlexGrid->view()->setFocus();
        // Cleared for each mode, or the second comparison would include the first mode's codes.
        codigos.clear();
        zk::test::DigitaAbnt2(frase + QString::number(linha), modo);
        EXPECT_EQ(codigos, zk::test::CodigosEsperadosAbnt2(frase + QString::number(linha), modo));
        // Enter is this grid's navigation key: it commits.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_EQ(grid.jvk_GetValue(linha, 0), frase + QString::number(linha));
    }
    // Saving refuses blank descriptions, so the three rows not typed into are filled directly.
    for (int r : {1, 4, 5})
        grid.jvk_SetValue(r, 0, QStringLiteral("Campo %1").arg(r));
    ui.clear();
    frm->cmdSalvar->click();
    EXPECT_EQ(ui.lastPrompt(), "Campos salvos com sucesso.");

    cls_CadCampos lido;
    lido.PreencheVetorCampos(1);
    lido.PKeyCampoTemplate = "mtdo000001";
    const QList<LinhaCampo> linhas = lido.AplicarCamposTemplate();
    ASSERT_EQ(linhas.size(), 5);
    // Grid row 0 is the header while this list starts at 0, so rows 2 and 3 are read back as
    // entries 1 and 2.
    EXPECT_EQ(linhas[1].sDescricao.toUtf8(), (frase + "2").toUtf8());
    EXPECT_EQ(linhas[2].sDescricao.toUtf8(), (frase + "3").toUtf8());
}

} // namespace
