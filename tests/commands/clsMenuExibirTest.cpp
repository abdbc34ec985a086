/*
 * Runs by number the commands that show or hide parts of the main window, set its icons, auto-save
 * and password, and open help, then checks that elements, check marks and stored settings agree. A
 * function pushed to ui.dialogScripts works a dialog in the user's place and returns its result,
 * while ui.dialogs records the names of those opened. The help tests put a recorder in place of
 * the shell's opener, except the last one, which takes it out again and lets a script found
 * through PATH answer as the desktop's launcher.
 */
#include "data/cls_Estudo.h"
#include "data/forms/frmSenhaArquivoNovo.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/shell/Shell.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "shell/frmAbout.h"
#include "shell/frmAutoSalvamento.h"
#include "tests/commands/ComandoFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace zk;
using zk::test::ComandoFixture;

using ViewCommands = ComandoFixture;

// Each show-or-hide command flips its element and its check mark together, and back again.
TEST_F(ViewCommands, ShowOrHideKeepsElementAndCheckMarkInStep) {
    Abre(CreateStudy("exibir.zuv", 1, {"Setor A"}));
    struct Caso {
        int codigo;
        // The elements have different classes, so each case returns its own as a plain QWidget,
        // fetched when the case runs.
        std::function<QWidget*()> elemento;
        const char* item;
    };
    const Caso casos[] = {
        {40, [this] { return static_cast<QWidget*>(w->cBarPrincipal); }, "mnuExibirBarra"},
        {41, [this] { return static_cast<QWidget*>(w->panZUV); }, "mnuExibirEstrutura"},
        {42, [this] { return static_cast<QWidget*>(w->stbZUV); }, "mnuExibirStatus"},
        {46, [this] { return static_cast<QWidget*>(w->cbarLegenda); }, "mnuExibirLegenda"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        QWidget* elemento = c.elemento();
        QAction* item = w->Menu(c.item);
        // Element and mark must agree before the first command, or the flips below would say
        // nothing about keeping step.
        ASSERT_EQ(item->isChecked(), !elemento->isHidden());
        // The first pass flips the state and the second brings it back, whichever state the
        // element started in.
        for (int vez = 0; vez < 2; ++vez) {
            const bool antes = item->isChecked();
            Faz(c.codigo);
            EXPECT_EQ(item->isChecked(), !antes);
            // isHidden tells the element's own state even while the main window is not shown, when
            // isVisible would be false for everything in it.
            EXPECT_EQ(!elemento->isHidden(), !antes);
            // The structure panel has a toolbar button besides its menu item, and that must follow
            // too.
            if (c.codigo == 41)
                EXPECT_EQ(w->Botao("tBarFile", "TreeView")->isChecked(), !antes);
        }
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ViewCommands, IconSizeCommandsTickTheirItemAndStoreTheSize) {
    Faz(45);
    EXPECT_FALSE(w->Menu("mnuExibirTamanhoIconesPequeno")->isChecked());
    EXPECT_FALSE(w->Menu("mnuExibirTamanhoIconesMedio")->isChecked());
    EXPECT_TRUE(w->Menu("mnuExibirTamanhoIconesGrande")->isChecked());
    // The size is kept as a number: 3 goes with 32-pixel icons, and 2, set below, with 24.
    EXPECT_EQ(w->TamanhoBarraFerramentas(), 3);
    const auto* banda = w->findChild<QToolBar*>("tBarFile");
    ASSERT_NE(banda, nullptr);
    EXPECT_EQ(banda->iconSize(), QSize(32, 32));

    // Going from large to medium also shows that the earlier tick is taken away, so one item stays
    // ticked.
    Faz(44);
    EXPECT_FALSE(w->Menu("mnuExibirTamanhoIconesPequeno")->isChecked());
    EXPECT_TRUE(w->Menu("mnuExibirTamanhoIconesMedio")->isChecked());
    EXPECT_FALSE(w->Menu("mnuExibirTamanhoIconesGrande")->isChecked());
    EXPECT_EQ(w->TamanhoBarraFerramentas(), 2);
    EXPECT_EQ(banda->iconSize(), QSize(24, 24));
}

TEST_F(ViewCommands, AutoSaveCancelledTurnsItOff) {
    w->Menu("mnuUtilidadesAutoSalvamento")->setChecked(true);
    // Auto-save is put in its running state by hand: mark, timer and stored minutes all say it is
    // on, and all three must be undone.
    w->Timer1->start(60000);
    gZuv->SetMinutosAutoSalvamento("10");
    bool mostrouLigado = false;
    ui.dialogScripts.push_back([&mostrouLigado](QDialog& dlg) {
        // Read before Cancel is pressed, this shows that the dialog opens with the state in force.
        mostrouLigado = dlg.findChild<QCheckBox*>("chkAutoSalvamento")->isChecked();
        dlg.findChild<QPushButton*>("cmdCancelar")->click();
        return dlg.result();
    });
    Faz(250);
    EXPECT_EQ(ui.dialogs, QList<QString>{"frmAutoSalvamento"});
    EXPECT_TRUE(mostrouLigado);
    EXPECT_FALSE(w->Menu("mnuUtilidadesAutoSalvamento")->isChecked());
    EXPECT_FALSE(w->Timer1->isActive());
    // The interval goes back to 0 as well, so the timer is not merely stopped with its old period
    // kept.
    EXPECT_EQ(w->Timer1->interval(), 0);
    EXPECT_EQ(gZuv->MinutosAutoSalvamento(), "0");
}

TEST_F(ViewCommands, AutoSaveConfirmedWithFiveMinutesTicksEveryMinute) {
    ui.dialogScripts.push_back([](QDialog& dlg) {
        // A click, unlike setChecked, goes the way a user's does and sends the clicked signal too.
        dlg.findChild<QCheckBox*>("chkAutoSalvamento")->click();
        dlg.findChild<QLineEdit*>("txtMinutos")->setText("5");
        dlg.findChild<QPushButton*>("cmdOK")->click();
        return dlg.result();
    });
    Faz(250);
    EXPECT_TRUE(w->Menu("mnuUtilidadesAutoSalvamento")->isChecked());
    EXPECT_TRUE(w->Timer1->isActive());
    // The timer's period stays one minute whatever number is chosen: five minutes as a period
    // would be 300000. The 5 is found only in the setting.
    EXPECT_EQ(w->Timer1->interval(), 60000);
    EXPECT_EQ(gZuv->MinutosAutoSalvamento(), "5");
}

TEST_F(ViewCommands, StartupMessageTwiceStoresBothValuesAndKeepsTheMark) {
    QAction* item = w->Menu("mnuAjudaExibirMensagemInicial");
    // The starting mark is taken as found, and the expected values follow from it: if marked, the
    // first command stores "0" and the second "1".
    const bool marcado = item->isChecked();
    Faz(304);
    EXPECT_EQ(gZuv->Setting("ShowInitMessage"), marcado ? "0" : "1");
    EXPECT_EQ(item->isChecked(), !marcado);
    Faz(304);
    EXPECT_EQ(gZuv->Setting("ShowInitMessage"), marcado ? "1" : "0");
    EXPECT_EQ(item->isChecked(), marcado);
}

TEST_F(ViewCommands, SetPasswordStoresOnlyItsHash) {
    Abre(CreateStudy("senha.zuv", 1));
    ui.dialogScripts.push_back([](QDialog& dlg) {
        dlg.findChild<QLineEdit*>("txtSenha")->setText("Segredo1");
        dlg.findChild<QLineEdit*>("txtSenha2")->setText("Segredo1");
        dlg.findChild<QPushButton*>("cmdOK")->click();
        return dlg.result();
    });
    Faz(252);
    EXPECT_EQ(ui.dialogs, QList<QString>{"frmSenhaArquivoNovo"});
    // What is stored must not contain the password's text and must still let ConfereSenha accept
    // it, so both halves are checked.
    const QString guardada = gEstudo->GetPassword();
    EXPECT_FALSE(guardada.isEmpty());
    EXPECT_FALSE(guardada.contains("Segredo1"));
    EXPECT_TRUE(gEstudo->ConfereSenha("Segredo1"));
    for (const auto& m : ui.messages)
        EXPECT_FALSE(m.prompt.contains("Segredo1"));

    // With a password the change window opens; the set command refuses.
    ui.clear();
    Faz(253);
    // Run after the change window on purpose: the list of dialogs below still holds a single name,
    // so this command stopped at its message.
    Faz(252);
    EXPECT_EQ(ui.dialogs, QList<QString>{"frmSenhaArquivoAlterar"});
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].prompt,
              "Este arquivo já possui uma senha, utilize a opção de alteração.");
}

TEST_F(ViewCommands, ShellWindowsOpenModally) {
    ui.dialogScripts.push_back([](QDialog&) { return int(QDialog::Rejected); });
    Faz(251);
    Faz(303);
    Faz(305);
    EXPECT_EQ(ui.dialogs, (QList<QString>{"frmCompacta", "frmAbout", "frmSuporteTecnico"}));
    Faz(254); // the toolbar editor is not registered: nothing
    EXPECT_EQ(ui.dialogs.size(), 3);
    // With a window registered under that name, the command that did nothing above now opens it.
    RegistraFalsa("frmBarraFerramentas", true);
    Faz(254);
    EXPECT_EQ(ui.dialogs.last(), "frmBarraFerramentas");
    EXPECT_TRUE(ui.messages.isEmpty());
}

class HelpCommands : public ComandoFixture {
protected:
    void SetUp() override {
        ComandoFixture::SetUp();
        // Records the address in place of opening it. Returning true reports success, so no
        // failure message follows.
        shell::setOpener([this](const QUrl& url) {
            abertas << url;
            return true;
        });
        Janelas().ArquivoAjuda = folder::helpFolder() + "/ajuda.html";
    }
    void TearDown() override {
        // The opener holds this fixture's address and has to go before the fixture does, or a
        // later call would write to a list that no longer exists.
        shell::setOpener(nullptr);
        ComandoFixture::TearDown();
    }
    QList<QUrl> abertas;
};

TEST_F(HelpCommands, ContentsAndIndexOpenTheShippedPages) {
    // Both pages must really be there, since a missing one would lead to a message and no address.
    ASSERT_TRUE(QFileInfo(folder::helpFolder() + "/ajuda.html").isFile());
    ASSERT_TRUE(QFileInfo(folder::helpFolder() + "/indice.html").isFile());
    Faz(301);
    Faz(302);
    // ArquivoAjuda names only the contents page; the index is looked for beside it, in the same
    // folder.
    EXPECT_EQ(abertas, (QList<QUrl>{QUrl::fromLocalFile(folder::helpFolder() + "/ajuda.html"),
                                    QUrl::fromLocalFile(folder::helpFolder() + "/indice.html")}));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(HelpCommands, AMissingHelpFileIsSaidAndNothingOpens) {
    // The folder does not exist either, so the index derived from this path is missing along with
    // the contents page.
    Janelas().ArquivoAjuda = folder.file("nenhuma/ajuda.html");
    Faz(301);
    Faz(302);
    EXPECT_TRUE(abertas.isEmpty());
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(ui.messages[0].prompt.startsWith("O arquivo de ajuda não foi encontrado"));
    EXPECT_TRUE(ui.messages[1].prompt.endsWith("indice.html"));
}

// The desktop's launcher runs, is handed the page or the address and answers by its exit
// status: one it has no program for, or whose program fails, is said with what it is, where,
// and the cause, after the launcher has answered; one it opens is not. With no launcher at all,
// the desktop's other roads are tried, and their failure is said too. Nothing was said: the
// launcher is started detached by the desktop services, which report success whatever it then
// says. Help (F1) and Sobre's web address take the same road.
TEST_F(HelpCommands, APageTheDesktopCannotOpenIsSaidWithItsCause) {
    // Takes out the recorder that SetUp installed, so that the real opening code runs and looks
    // for a launcher.
    shell::setOpener(nullptr);
    const QByteArray path = qgetenv("PATH");
    struct Estrada {
        const char* nome;
        std::function<void()> abre;
        QString entregue; // what the launcher is handed, and the message names
        QString oQue;     // what the message says could not be opened
        QString tipo;     // how the causes name it
    };
    const Estrada estradas[] = {
        {"help", [this] { Faz(301); }, Janelas().ArquivoAjuda, "o arquivo de ajuda", "arquivo"},
        {"Sobre's web address",
         [] {
             // This window is gone when the lambda returns, while the launcher's answer is waited
             // for later, so the message must be able to come without it.
             frmAbout sobre;
             sobre.show();
             QTest::mouseClick(sobre.Label6, Qt::LeftButton);
         },
         frmAbout::EnderecoWeb().toString(), "o endereço", "endereço"},
    };
    struct Caso {
        const char* nome;
        int saida; // the launcher's exit status; -1: there is no launcher
        const char* causa;
    };
    // In the causes %1 becomes the road's tipo, so exit status 4 reads "abrir o arquivo falhou"
    // for help and "abrir o endereço falhou" for the web address. A null cause means nothing may
    // be said.
    const Caso casos[] = {
        {"no program for it", 3, "Não há nenhum programa instalado para abrir este tipo de %1."},
        {"the program failed", 4, "O programa que deveria abrir o %1 falhou."},
        {"no launcher", -1, "Não foi encontrado nenhum programa para abrir o %1."},
        {"opened", 0, nullptr},
    };
    int n = 0;
    for (const Estrada& e : estradas) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(e.nome) + ", " + c.nome);
            ui.messages.clear();
            // Two roads of four cases give desktop-1 to desktop-8. With a folder of its own, a
            // round cannot mistake an earlier round's recebido or launcher for its own.
            const QString pasta = folder.file(QStringLiteral("desktop-%1").arg(++n));
            ASSERT_TRUE(QDir().mkpath(pasta));
            const QString recebido = pasta + "/recebido";
            if (c.saida >= 0) {
                QFile script(pasta + "/xdg-open");
                ASSERT_TRUE(script.open(QIODevice::WriteOnly));
                // Written aside and renamed, so the file is never seen before it is whole.
                script.write(
                    QStringLiteral(
                        "#!/bin/sh\nprintf '%s' \"$1\" > '%1.tmp' && mv '%1.tmp' '%1'\nexit %2\n")
                        .arg(recebido)
                        .arg(c.saida)
                        .toUtf8());
                script.close();
                script.setPermissions(script.permissions() | QFile::ExeOwner);
            }
            // With a launcher, its folder comes first and the old PATH stays behind it, since the
            // script needs mv. Without one, PATH is just the empty folder, so no other program on
            // the machine can be found.
            qputenv("PATH", c.saida >= 0 ? pasta.toUtf8() + ":" + path : pasta.toUtf8());
            e.abre();
            // Put back at once, before any check can leave the test, so that nothing after this
            // runs with the altered PATH.
            qputenv("PATH", path);
            if (c.saida >= 0) {
                // The launcher runs as a separate process, so its file is waited for, up to 10
                // seconds, and not expected right after the call.
                EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(recebido); }, 10000));
                QFile f(recebido);
                EXPECT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(QString::fromUtf8(f.readAll()), e.entregue);
            }
            if (c.causa) {
                // The cause depends on the exit status, so the message comes after the call has
                // returned. qWaitFor keeps events running meanwhile, so it can arrive.
                EXPECT_TRUE(QTest::qWaitFor([&] { return !ui.messages.isEmpty(); }, 10000));
                ASSERT_EQ(ui.messages.size(), 1);
                EXPECT_EQ(ui.messages[0].prompt.toStdString(),
                          ("Não foi possível abrir " + e.oQue + ":\n" + e.entregue + "\n\n" +
                           QString::fromUtf8(c.causa).arg(e.tipo))
                              .toStdString());
                EXPECT_EQ(ui.messages[0].style, zk::ui::vbExclamation);
            } else {
                // There is no event to wait for when all goes well, so a late message is given 300
                // ms to appear before its absence counts.
                QTest::qWait(300);
                EXPECT_TRUE(ui.messages.isEmpty());
            }
        }
    }
    // Still empty after eight rounds, so none of them went through the recorder.
    EXPECT_TRUE(abertas.isEmpty());
}

} // namespace
