/*
 * Edits a grid control's properties through its property dialog and checks what reaches the
 * control. SetUp gives grid known values first, because the pages are filled from them when the
 * dialog is built. Each test then picks a page by its type, changes its widgets and presses
 * cmdAplicar or cmdOK, and reads the properties back from the control. The last test goes through
 * the control's own ShowPropertyPages, with a queued script in the user's place.
 */
#include "CelvixFixture.h"

#include "gridcontrol/CelvixPropertyPages.h"
#include "gridcontrol/prpAbout.h"
#include "gridcontrol/prpConfig.h"
#include "gridcontrol/prpControlsConfig.h"
#include "platform/controls/StdFont.h"
#include "tests/support/RecordingUiHandler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace CelvixLib;

class CelvixPropertyPagesTest : public CelvixFixture {
protected:
    void SetUp() override {
        CelvixFixture::SetUp();
        // Keeps its initial values: its row zoom step of 0 against grid's 650 tells whether an
        // apply reached it.
        second = new Celvix(form.get());
        grid->setJvk_ZoomFontSize(2);
        grid->setJvk_ZoomColWidth(350);
        grid->setJvk_ZoomRowHeight(650);
        grid->setJvk_cboAlign(3);
        grid->setJvk_FixedRowHeight(QStringLiteral("300"));
    }

    // Gives the first page whose runtime type is Page or derives from it, or null when the dialog
    // has none.
    template <class Page> Page* page(CelvixPropertyPages& dlg) {
        for (CelvixPropertyPage* p : dlg.pages()) {
            if (auto* found = qobject_cast<Page*>(p)) {
                return found;
            }
        }
        return nullptr;
    }

    Celvix* second = nullptr;
};

TEST_F(CelvixPropertyPagesTest, ListsThePagesInTheControlsOrder) {
    CelvixPropertyPages dlg({grid});
    QStringList names;
    for (CelvixPropertyPage* p : dlg.pages()) {
        names << p->objectName();
    }
    EXPECT_EQ(names, Celvix::propertyPages());
    EXPECT_EQ(page<prpAbout>(dlg)->lblVersao->text(), QStringLiteral("VS.: 1.0.0"));
    EXPECT_FALSE(dlg.cmdAplicar->isEnabled()); // filled, not yet edited
}

TEST_F(CelvixPropertyPagesTest, AFixedHeightShowsItsBoxAndUncheckingItEmptiesTheHeight) {
    CelvixPropertyPages dlg({grid, second});
    prpConfig* p = page<prpConfig>(dlg);
    // The box has no property set here: the fixed height "300" from SetUp is what checks it.
    EXPECT_TRUE(p->chk_TamanhoFixo->isChecked());
    EXPECT_EQ(p->txtjvk_ZoomRowHeight->text(), QStringLiteral("650"));
    QTest::mouseClick(p->chk_TamanhoFixo, Qt::LeftButton);
    EXPECT_EQ(p->txtjvk_FixedRowHeight->text(), QString());
    EXPECT_TRUE(dlg.cmdAplicar->isEnabled());
    dlg.cmdAplicar->click();
    EXPECT_EQ(grid->jvk_FixedRowHeight(), QString());
    // An apply that wrote the page's 650 to both controls would show here.
    EXPECT_EQ(second->jvk_ZoomRowHeight(), 0); // only the first selected control changes
}

TEST_F(CelvixPropertyPagesTest, AFixedHeightAppliedLastTurnsAutomaticSizingOff) {
    CelvixPropertyPages dlg({grid});
    prpConfig* p = page<prpConfig>(dlg);
    p->chkjvk_AutoSize->click();
    // Without this the final check would prove nothing, as automatic sizing could have been off
    // all along.
    ASSERT_TRUE(p->chkjvk_AutoSize->isChecked());
    p->txtjvk_FixedRowHeight->setText(QStringLiteral("400"));
    p->txtjvk_NavegacaoAutomatica_Key->setText(QStringLiteral("13"));
    dlg.cmdAplicar->click();
    EXPECT_FALSE(grid->jvk_AutoSize());
    EXPECT_EQ(grid->jvk_FixedRowHeight(), QStringLiteral("400"));
    EXPECT_EQ(grid->jvk_NavegacaoAutomatica_Key(), QStringLiteral("13"));
}

TEST_F(CelvixPropertyPagesTest, AZoomStepThatIsNoNumberStopsTheApplyWithItsError) {
    zk::test::RecordingUiHandler ui;
    CelvixPropertyPages dlg({grid});
    prpConfig* p = page<prpConfig>(dlg);
    // One good value on each side of the bad one shows the order of the apply: the row step
    // becomes 100, "largo" stops it, and the font step stays 2 although 5 was valid. What was
    // written before the error is not undone.
    p->txtjvk_ZoomRowHeight->setText(QStringLiteral("100"));
    p->txtjvk_ZoomColWidth->setText(QStringLiteral("largo"));
    p->txtjvk_ZoomFontSize->setText(QStringLiteral("5"));
    dlg.cmdOK->click();
    EXPECT_EQ(grid->jvk_ZoomRowHeight(), 100);
    EXPECT_EQ(grid->jvk_ZoomColWidth(), 350);
    EXPECT_EQ(grid->jvk_ZoomFontSize(), 2);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(dlg.result(), 0); // still open
}

TEST_F(CelvixPropertyPagesTest, TheAlignmentListsStandForTheirPositions) {
    CelvixPropertyPages dlg({grid});
    prpControlsConfig* p = page<prpControlsConfig>(dlg);
    EXPECT_EQ(p->SSTab1->tabText(1), QStringLiteral("Combo Box"));
    EXPECT_EQ(p->cbo_cboAlinhamento->currentText(), QStringLiteral("flexAlignCenterTop"));
    p->cbo_cboAlinhamento->setCurrentIndex(9);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // itself.
    emit p->cbo_cboAlinhamento->activated(9);
    EXPECT_EQ(p->cbo_cboAlinhamento->currentText(), QStringLiteral("flexAlignGeneral"));
    dlg.cmdAplicar->click();
    EXPECT_EQ(grid->jvk_cboAlign(), 9);
    EXPECT_EQ(grid->jvk_txtAlign(), 0);
}

TEST_F(CelvixPropertyPagesTest, TheControlShowsItsPagesThroughTheDialogHandler) {
    zk::test::RecordingUiHandler ui;
    auto* font = new zk::controls::StdFont(QStringLiteral("Arial"), 10, grid);
    grid->setJvk_Font(font);
    // Must be queued before ShowPropertyPages, which returns the script's result. The script sees
    // a plain QDialog, so it finds the widgets by object name.
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto* negrito = dlg.findChild<QCheckBox*>(QStringLiteral("chkNegrito"));
        negrito->click();
        dlg.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        return dlg.result();
    });
    EXPECT_EQ(grid->ShowPropertyPages(), QDialog::Accepted);
    EXPECT_EQ(ui.dialogs, QList<QString>{QStringLiteral("CelvixPropertyPages")});
    ASSERT_NE(grid->jvk_Font(), nullptr);
    EXPECT_TRUE(grid->jvk_Font()->Bold());
    // Only bold was edited; the size must survive the apply.
    EXPECT_EQ(grid->jvk_Font()->Size(), 10);
}

} // namespace
