/*
 * Drives the program's small dialogs (splash, about box, start-up message, new study notice and
 * auto-save) with real clicks and keys. What they leave behind is then read back from the settings
 * held by gZuv, a menu action, a timer, or the messages and dialogs that the fixture's ui records.
 * Those records pile up within a test, so they are cleared before a step that counts them.
 */
#include "platform/ui/MsgBox.h"
#include "shell/FrmNovoEstudo.h"
#include "shell/VersaoPrograma.h"
#include "shell/cls_Zuv.h"
#include "shell/frmAbout.h"
#include "shell/frmAutoSalvamento.h"
#include "shell/frmInitMessage.h"
#include "shell/frmSplash.h"
#include "tests/support/ZuvFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using zk::test::ZuvFixture;

class JanelasPequenas : public ZuvFixture {};

TEST_F(JanelasPequenas, VersionNumbersAreWrittenWithoutLeadingZeros) {
    EXPECT_EQ(TextoVersao({1, 0, 13}), "1.0.13");
    EXPECT_EQ(TextoVersao({2, 10, 0}), "2.10.0");
    // Taken from the program itself, so the titles below are checked against whatever version is
    // current and need no edit when it changes.
    const QString atual = TextoVersao(VersaoAtual());

    frmSplash splash;
    splash.show();
    EXPECT_EQ(splash.windowTitle(), "ZUV-KEL");
    EXPECT_EQ(splash.panTitulo->text(), "ZUV-KEL  " + atual);
    frmAbout about;
    about.show();
    EXPECT_EQ(about.windowTitle(), "Sobre o ZUV-KEL");
    EXPECT_EQ(about.lblVersion->text(), "Versão: " + atual);
}

TEST_F(JanelasPequenas, TheSplashClosesByItsTimerOrAtOnceOnOk) {
    {
        frmSplash splash;
        EXPECT_EQ(splash.Timer1->interval(), 6000);
        // The real wait is checked first and then cut to 50 ms, before the window is shown, so the
        // test need not last six seconds.
        splash.Timer1->setInterval(50);
        splash.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 2000));
    }
    // A new splash has its full six seconds again, so being closed right after the click can only
    // come from Ok. Its timer must be stopped too, or it would still fire for a window already
    // gone.
    frmSplash splash;
    splash.show();
    QTest::mouseClick(splash.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer1->isActive());
}

TEST_F(JanelasPequenas, TheAboutBoxSaysWhenNoSystemInformationToolIsThere) {
    // With either tool installed the button would have something to run, and the message expected
    // below would not be due.
    for (const char* nome : {"hardinfo", "hardinfo2"})
        if (!QStandardPaths::findExecutable(nome).isEmpty())
            GTEST_SKIP() << nome << " is installed";
    frmAbout about;
    about.show();
    QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
    // This one has to stop the test on failure, since the lines after it read the last message.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastPrompt(), "System Information Is Unavailable At This Time");
    EXPECT_EQ(ui.messages.last().style, zk::ui::vbOKOnly);
}

TEST_F(JanelasPequenas, TheStartUpMessageChoiceIsStoredAndCheckedOnTheHelpMenu) {
    QMainWindow principal;
    auto* item = new QAction(&principal);
    // The dialog is handed neither the window nor the action, so it can reach the item only by
    // looking it up; the object name has to stay the one the program's menu uses.
    item->setObjectName("mnuAjudaExibirMensagemInicial");
    item->setCheckable(true);
    item->setChecked(true);
    principal.show();

    frmInitMessage dlg;
    dlg.show();
    EXPECT_TRUE(dlg.chkExibir->isChecked());
    EXPECT_EQ(dlg.lblDescricao->text().count("\n\n"), 3);
    // The whole text fits: nothing is cut off at the bottom.
    EXPECT_GE(dlg.lblDescricao->height(),
              dlg.lblDescricao->heightForWidth(dlg.lblDescricao->width()));
    // The box starts ticked, so three clicks give off, on, off; the setting and the menu item must
    // follow at every step.
    for (const bool marcado : {false, true, false}) {
        QTest::mouseClick(dlg.chkExibir, Qt::LeftButton);
        EXPECT_EQ(gZuv->Setting("ShowInitMessage"), marcado ? "1" : "0");
        EXPECT_EQ(item->isChecked(), marcado);
    }
}

// One Enter closes the start-up message, from the control that has the focus as it opens and
// from its check box after a click; the check box keeps what the user chose. The first Enter only
// took the focus to Ok.
TEST_F(JanelasPequenas, OneEnterClosesTheStartUpMessage) {
    for (const bool clica : {false, true}) {
        SCOPED_TRACE(clica);
        frmInitMessage dlg;
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        if (clica)
            QTest::mouseClick(dlg.chkExibir, Qt::LeftButton);
        // When no child has the focus focusWidget() is null, and the key then goes to the dialog
        // itself.
        QWidget* foco = dlg.focusWidget() ? dlg.focusWidget() : &dlg;
        QTest::keyClick(foco, Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible()) << foco->objectName().toStdString();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        // The box opens ticked and a click clears it. Enter must close the dialog without toggling
        // the box again.
        EXPECT_EQ(dlg.chkExibir->isChecked(), !clica);
    }
}

TEST_F(JanelasPequenas, TheNewStudyNoticeFollowsItsSetting) {
    MostraAvisoNovoEstudo();
    ASSERT_EQ(ui.dialogs, QList<QString>({"FrmNovoEstudo"}));

    FrmNovoEstudo dlg;
    dlg.show();
    EXPECT_EQ(dlg.lblMsg->text(),
              "Ao se criar um novo estudo, os dados do usuário serão replicados para este "
              "estudo. \nCertifique-se que os dados do usuário estão corretos.");
    EXPECT_FALSE(dlg.chkExibir->isChecked());
    QTest::mouseClick(dlg.chkExibir, Qt::LeftButton);
    // The stored value works the opposite way to its name: "1" is written when the box is ticked,
    // and from then on the notice is no longer shown, as the last call of this test checks.
    EXPECT_EQ(gZuv->Setting("ShowMessageNewFile"), "1");

    // The user-data button opens the editable form on top of the notice.
    QTest::mouseClick(dlg.cmdDadosUsuario, Qt::LeftButton);
    EXPECT_EQ(ui.dialogs.last(), "frmDadosUsuario");
    EXPECT_TRUE(dlg.isVisible());

    // Clears the names of the dialogs opened so far, so an empty list proves that the second call
    // opened none.
    ui.clear();
    MostraAvisoNovoEstudo();
    EXPECT_TRUE(ui.dialogs.isEmpty());
}

TEST_F(JanelasPequenas, AutoSaveAppliesAnOkAndRefusesMinutesOutsideOneTo99) {
    // Each case starts with 7 minutes stored, so a "7" in guardado means nothing was written.
    // Switching off stores "0" and needs no minutes. A refused entry leaves both the stored value
    // and the running timer as they were.
    struct Caso {
        const char* nome;
        bool ligado; // check mark of the menu item before
        bool marca;  // box ticked when Ok is pressed
        const char* minutos;
        bool cancela;
        const char* guardado; // stored minutes afterwards
        bool timerAtivo;
        bool recusado; // "Informe corretamente os minutos."
    } casos[] = {
        {"on with 15", false, true, "15", false, "15", true, false},
        {"on with 99", false, true, "99", false, "99", true, false},
        {"switched off", true, false, "", false, "0", false, false},
        {"cancel keeps auto-save on", true, true, "30", true, "7", true, false},
        {"empty", false, true, "", false, "7", true, true},
        {"spaces", false, true, "  ", false, "7", true, true},
        {"zero", false, true, "0", false, "7", true, true},
        {"letters", false, true, "1a", false, "7", true, true},
        {"sign", false, true, "-5", false, "7", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(gZuv->SetMinutosAutoSalvamento("7"));
        QAction menu;
        menu.setCheckable(true);
        menu.setChecked(c.ligado);
        // Already running before the dialog opens, so timerAtivo shows whether the dialog stopped
        // it, which is expected only when auto-save is switched off.
        QTimer timer;
        timer.setInterval(60000);
        timer.start();
        ui.clear();
        bool mostrado = false;
        // The script must be queued before Executa, which opens the dialog it acts on. It captures
        // the case and mostrado by reference, and both outlive the call.
        ui.dialogScripts.push_back([&](QDialog& dlg) {
            auto& f = static_cast<frmAutoSalvamento&>(dlg);
            EXPECT_EQ(f.chkAutoSalvamento->isChecked(), c.ligado);
            // The stored 7 appears only when the menu item was ticked; otherwise the field opens
            // empty and disabled, even though a value is stored.
            EXPECT_EQ(f.txtMinutos->text(), c.ligado ? "7" : "");
            EXPECT_EQ(f.txtMinutos->isEnabled(), c.ligado);
            if (f.chkAutoSalvamento->isChecked() != c.marca)
                QTest::mouseClick(f.chkAutoSalvamento, Qt::LeftButton);
            EXPECT_EQ(f.txtMinutos->isEnabled(), c.marca);
            f.txtMinutos->setText(QString::fromLatin1(c.minutos));
            QTest::mouseClick(c.cancela ? f.cmdCancelar : f.cmdOK, Qt::LeftButton);
            // A refused Ok leaves the dialog open, which is how the refusal is noticed. The script
            // then ends it as Rejected, so Executa returns as after a cancel; otherwise the
            // dialog's own result is passed on.
            mostrado = f.isVisible();
            return f.isVisible() ? int(QDialog::Rejected) : f.result();
        });
        frmAutoSalvamento::Executa(&menu, &timer);
        EXPECT_TRUE(ui.dialogs.size() == 1);
        EXPECT_EQ(mostrado, c.recusado);
        EXPECT_EQ(ui.messages.size(), c.recusado ? 1 : 0);
        if (c.recusado)
            EXPECT_EQ(ui.lastPrompt(), "Informe corretamente os minutos.");
        EXPECT_EQ(gZuv->MinutosAutoSalvamento(), c.guardado);
        EXPECT_EQ(timer.isActive(), c.timerAtivo);
        if (!c.recusado && !c.cancela) {
            EXPECT_EQ(menu.isChecked(), c.marca);
            // The interval stays at one minute for 15 and for 99 alike: the chosen number goes
            // into the setting and not into the timer.
            if (c.marca)
                EXPECT_EQ(timer.interval(), 60000);
        }
    }
}

} // namespace
