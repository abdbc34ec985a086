#include "data/mod_Model.h"
#include "platform/folder/ProgramFolder.h"
#include "shell/cls_Zuv.h"
#include "shell/frmCompacta.h"
#include "tests/support/CliqueRapido.h"
#include "tests/support/ZuvFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace {

using zk::test::ZuvFixture;

class Compacta : public ZuvFixture {};

// The window in front, Iniciar with the keys, as the menu leaves it.
bool MostraComIniciar(frmCompacta& f) {
    f.show();
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f))
        return false;
    f.cmdCompacta->setFocus();
    return true;
}

TEST_F(Compacta, CompactsTheSevenFilesAndNamesTheOneThatFailed) {
    const QString config = zk::folder::configFolder();
    const QString pha = zk::folder::findFileNoCase(config, "zuv-PHA.cfg");
    ASSERT_TRUE(QFile::exists(pha));
    ASSERT_TRUE(QFile::setPermissions(pha, QFile::ReadOwner | QFile::ReadGroup));
    // The Check-List model is found whatever the case of its name.
    ASSERT_TRUE(QFile::exists(zk::folder::findFileNoCase(config, "zuv-CHECKLIST.cfg")));

    QMainWindow principal;
    auto* autoSalva = new QTimer(&principal);
    autoSalva->setObjectName("Timer1");
    autoSalva->setInterval(60000);
    autoSalva->start();
    principal.show();

    frmCompacta f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Compactação de Arquivos de Sistema");
    EXPECT_EQ(f.lblProgress->text(), "Clique no botão ao lado para iniciar a compactação...");
    EXPECT_FALSE(f.cmdFechar->isVisible());

    QStringList rotulos;
    bool timerParado = true;
    bool semConfiguracao = true;
    QObject::connect(f.pgbCompact, &QProgressBar::valueChanged, &f, [&] {
        rotulos << f.lblProgress->text();
        timerParado = timerParado && !autoSalva->isActive();
        semConfiguracao = semConfiguracao && !gZuv;
        // A second press while it runs starts nothing.
        QTest::mouseClick(f.cmdCompacta, Qt::LeftButton);
    });
    QTest::mouseClick(f.cmdCompacta, Qt::LeftButton);
    QFile::setPermissions(pha, QFile::ReadOwner | QFile::WriteOwner);

    EXPECT_EQ(rotulos, QStringList({"Compactando arquivo de Configurações do Sistema",
                                    "Compactando arquivo de Modelo da Metodologia HAZOP",
                                    "Compactando arquivo de Modelo da Metodologia PHA",
                                    "Compactando arquivo de Modelo da Metodologia FMEA",
                                    "Compactando arquivo de Modelo da Metodologia HACCP",
                                    "Compactando arquivo de Modelo da Metodologia CheckList",
                                    "Compactando arquivo de Modelo da Metodologia WhatIf"}));
    EXPECT_TRUE(timerParado);
    EXPECT_TRUE(semConfiguracao);
    EXPECT_EQ(f.pgbCompact->maximum(), 7);
    EXPECT_EQ(f.Falhas(), QStringList({"Modelo da Metodologia PHA"}));
    EXPECT_EQ(f.lblProgress->text(), "Não foi possível compactar: Modelo da Metodologia PHA.");
    EXPECT_TRUE(autoSalva->isActive());
    ASSERT_TRUE(gZuv);
    EXPECT_TRUE(gZuv->Database.Connected());
    EXPECT_EQ(gZuv->Setting("ShowInitMessage"), "1");
    EXPECT_FALSE(f.cmdCompacta->isVisible());
    EXPECT_TRUE(f.cmdFechar->isVisible());

    // The read-only file was reported by the compaction itself; the others left their backup.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.lastPrompt().contains("zuv-PHA.cfg"));
    const QStringList copias =
        QDir(zk::folder::backupFolder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_FALSE(copias.isEmpty());

    QTest::mouseClick(f.cmdFechar, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Compacta, SaysSoWhenEveryFileWasCompacted) {
    frmCompacta f;
    f.show();
    QTest::mouseClick(f.cmdCompacta, Qt::LeftButton);
    EXPECT_TRUE(f.Falhas().isEmpty());
    EXPECT_EQ(f.lblProgress->text(), "Arquivos Compactados com Sucesso");
    EXPECT_EQ(f.pgbCompact->value(), 7);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.lastPrompt().toStdString();
}

// Every text the window shows, at the program's font and at a large one, is shown whole: the
// window grows to the wrapped texts' height at its fixed width, and stays on the screen. The
// longest outcome names all seven steps: a file standing where the folder of the backups of
// config/ goes makes each compaction fail.
TEST_F(Compacta, TheWholeOfEveryTextIsShown) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        int falhas;
    };
    const QString config = zk::folder::configFolder();
    const QString whatIf = zk::folder::findFileNoCase(config, "zuv-WhatIf.cfg");
    const QString pastaCopias =
        QFileInfo(mod_Model::CaminhoCopiaCompactacao(config + "/ModelsZUV.cfg")).absolutePath();
    // Each case adds its fault to those of the cases before it.
    const Caso casos[] = {
        {"every file compacted", [] {}, 0},
        {"a folder where the What-If model should be",
         [&] {
             ASSERT_TRUE(QFile::remove(whatIf));
             ASSERT_TRUE(QDir().mkpath(whatIf));
         },
         1},
        {"a file where the folder of the backups goes",
         [&] {
             ASSERT_TRUE(QDir(pastaCopias).removeRecursively());
             QFile arquivo(pastaCopias);
             ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
         },
         frmCompacta::kPassos},
    };
    const QFont fonteDoPrograma = QApplication::font();
    QFont grande = fonteDoPrograma;
    grande.setPointSize(20);
    struct Restaura {
        QFont fonte;
        ~Restaura() { QApplication::setFont(fonte); }
    } restaura{fonteDoPrograma};

    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        for (const QFont& fonte : {fonteDoPrograma, grande}) {
            SCOPED_TRACE(fonte.pointSize());
            QApplication::setFont(fonte);
            ui.messages.clear();
            frmCompacta f;
            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            // Each label of the window is given the height its wrapped text needs.
            const auto inteiro = [&f] {
                QApplication::processEvents();
                for (const QLabel* rotulo : f.findChildren<QLabel*>())
                    if (rotulo->height() < rotulo->heightForWidth(rotulo->width()) ||
                        !f.rect().contains(rotulo->geometry()))
                        return false;
                return f.screen()->availableGeometry().contains(f.frameGeometry());
            };
            EXPECT_TRUE(inteiro()) << "before the run";
            QStringList cortados;
            QObject::connect(f.pgbCompact, &QProgressBar::valueChanged, &f, [&] {
                if (!inteiro())
                    cortados << f.lblProgress->text();
            });
            QTest::mouseClick(f.cmdCompacta, Qt::LeftButton);
            EXPECT_EQ(f.Falhas().size(), c.falhas);
            if (c.falhas == frmCompacta::kPassos)
                EXPECT_TRUE(!ui.messages.isEmpty() && ui.lastPrompt().startsWith("Err 76: "));
            EXPECT_TRUE(cortados.isEmpty()) << cortados.join('\n').toStdString();
            EXPECT_TRUE(inteiro()) << f.lblProgress->text().toStdString();
        }
    }
}

// The data folder's config/ linked to a folder elsewhere, and in it a models file and a model
// file linked on to a third: each is compacted where its links lead, every link stays a link,
// and each backup is a file of its own with the file's content before the compaction.
TEST_F(Compacta, FilesReachedThroughLinksAreCompactedWhereTheLinksLead) {
    const QString config = zk::folder::configFolder();
    const QString outra = folder.file("outra-config");
    const QString modelos = folder.file("modelos");
    gZuv.reset();
    ASSERT_TRUE(QDir().rename(config, outra));
    ASSERT_TRUE(QFile::link(outra, config));
    QDir().mkpath(modelos);
    for (const char* nome : {"ModelsZUV.cfg", "zuv-PHA.cfg"}) {
        ASSERT_TRUE(QFile::rename(outra + "/" + nome, modelos + "/" + nome));
        ASSERT_EQ(::symlink((QStringLiteral("../modelos/") + nome).toUtf8().constData(),
                            QFile::encodeName(outra + "/" + nome).constData()),
                  0);
    }
    gZuv = std::make_unique<cls_Zuv>();
    ASSERT_TRUE(gZuv->Database.Connected());
    auto le = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString arquivos[] = {modelos + "/ModelsZUV.cfg", modelos + "/zuv-PHA.cfg",
                                outra + "/zuv.cfg"};
    QList<QByteArray> antes;
    for (const QString& f : arquivos)
        antes << le(f);

    frmCompacta f;
    f.show();
    QTest::mouseClick(f.cmdCompacta, Qt::LeftButton);
    EXPECT_EQ(f.lblProgress->text(), "Arquivos Compactados com Sucesso");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.lastPrompt().toStdString();
    ASSERT_TRUE(gZuv->Database.Connected());

    EXPECT_EQ(QFileInfo(config).symLinkTarget(), outra);
    EXPECT_EQ(QFileInfo(outra + "/ModelsZUV.cfg").symLinkTarget(), modelos + "/ModelsZUV.cfg");
    EXPECT_EQ(QFileInfo(outra + "/zuv-PHA.cfg").symLinkTarget(), modelos + "/zuv-PHA.cfg");
    for (int i = 0; i < 3; ++i) {
        const QString& arquivo = arquivos[i];
        SCOPED_TRACE(arquivo.toStdString());
        const QFileInfo backup(mod_Model::CaminhoCopiaCompactacao(arquivo));
        EXPECT_TRUE(backup.isFile() && !backup.isSymLink());
        EXPECT_EQ(le(backup.filePath()), antes[i]);
        EXPECT_NE(le(arquivo), antes[i]) << "compacted anew";
        EXPECT_FALSE(QFileInfo(arquivo).isSymLink());
    }
    EXPECT_EQ(QDir(modelos).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"ModelsZUV.cfg", "zuv-PHA.cfg"}));
}

// "Fechar" takes the place of "Iniciar": a click there, through the window, reaches it.
TEST_F(Compacta, AClickWhereFecharStandsClosesTheWindow) {
    frmCompacta f;
    f.show();
    QTest::mouseClick(f.cmdCompacta, Qt::LeftButton);
    ASSERT_EQ(f.lblProgress->text(), "Arquivos Compactados com Sucesso");
    QApplication::processEvents();

    const QRect botao = f.cmdFechar->geometry();
    // Beside the progress label, as "Iniciar" was.
    EXPECT_GT(botao.left(), f.lblProgress->geometry().right());
    const QPoint centro = botao.center();
    QWidget* alvo = f.childAt(centro);
    ASSERT_EQ(alvo, f.cmdFechar);
    QTest::mouseClick(alvo, Qt::LeftButton, {}, alvo->mapFrom(&f, centro));
    EXPECT_FALSE(f.isVisible());
}

// Run from the keyboard: Iniciar loses the focus while it runs, and the Fechar that takes its
// place gets it, so Space closes the window, and so does Esc. Fechar is the window's only button,
// so Enter presses it too, from the keypad as well.
TEST_F(Compacta, FecharTakesTheFocusSoTheKeyboardClosesTheWindow) {
    struct Caso {
        const char* nome;
        Qt::Key tecla;
        bool fica;
        QDialog::DialogCode resultado;
    };
    const Caso casos[] = {{"Space", Qt::Key_Space, false, QDialog::Accepted},
                          {"Esc", Qt::Key_Escape, false, QDialog::Rejected},
                          {"Enter", Qt::Key_Return, false, QDialog::Accepted},
                          {"keypad Enter", Qt::Key_Enter, false, QDialog::Accepted}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        frmCompacta f;
        ASSERT_TRUE(MostraComIniciar(f));
        QTest::keyClick(f.cmdCompacta, Qt::Key_Space);
        ASSERT_EQ(f.lblProgress->text(), "Arquivos Compactados com Sucesso");
        ASSERT_EQ(f.focusWidget(), f.cmdFechar);
        QTest::keyClick(f.focusWidget(), c.tecla);
        EXPECT_EQ(f.isVisible(), c.fica);
        EXPECT_EQ(f.result(), c.resultado);
    }
}

} // namespace

// Input made during the run, waiting as a user's does while the program works: a double click on
// Iniciar, or a key, a click or the window manager's close at the first step or at the last. None
// of it presses the Fechar that takes Iniciar's place or closes the window: the outcome stays on
// screen, a failure's included.
TEST_F(Compacta, InputMadeDuringTheRunLeavesTheOutcomeOnScreen) {
    enum Quando { AntesDeIniciar, NoPrimeiroPasso, NoUltimoPasso };
    struct Caso {
        const char* nome;
        Quando quando;
        std::function<void(frmCompacta&)> entrada;
    };
    const auto tecla = [](Qt::Key k, const char* texto) {
        return [k, texto](frmCompacta& f) {
            zk::test::EnfileiraTecla(f.cmdCompacta, k, {}, QString::fromLatin1(texto));
        };
    };
    const auto clique = [](frmCompacta& f) {
        zk::test::EnfileiraClique(f.cmdCompacta, f.cmdCompacta->rect().center());
    };
    const Caso casos[] = {
        {"a double click on Iniciar", AntesDeIniciar,
         [](frmCompacta& f) {
             zk::test::EnfileiraClique(f.cmdCompacta, f.cmdCompacta->rect().center(), 2);
         }},
        {"Space at the first step", NoPrimeiroPasso, tecla(Qt::Key_Space, " ")},
        {"Esc at the first step", NoPrimeiroPasso, tecla(Qt::Key_Escape, "\x1b")},
        {"Enter at the last step", NoUltimoPasso, tecla(Qt::Key_Return, "\r")},
        {"Space at the last step", NoUltimoPasso, tecla(Qt::Key_Space, " ")},
        {"a click at the last step", NoUltimoPasso, clique},
        {"the window manager's close at the last step", NoUltimoPasso,
         [](frmCompacta& f) { zk::test::EnfileiraFechamento(&f); }},
    };
    // One model that cannot be compacted: a folder stands where its file should be.
    const QString whatIf = zk::folder::findFileNoCase(zk::folder::configFolder(), "zuv-WhatIf.cfg");
    ASSERT_TRUE(QFile::remove(whatIf));
    ASSERT_TRUE(QDir().mkpath(whatIf));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        frmCompacta f;
        ASSERT_TRUE(MostraComIniciar(f));
        QObject::connect(f.pgbCompact, &QProgressBar::valueChanged, &f, [&](int passo) {
            if ((c.quando == NoPrimeiroPasso && passo == 1) ||
                (c.quando == NoUltimoPasso && passo == frmCompacta::kPassos))
                c.entrada(f);
        });
        if (c.quando == AntesDeIniciar)
            c.entrada(f);
        else
            zk::test::EnfileiraClique(f.cmdCompacta, f.cmdCompacta->rect().center());
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        QTest::qWait(50);
        EXPECT_EQ(f.lblProgress->text(),
                  "Não foi possível compactar: Modelo da Metodologia WhatIf.");
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.cmdFechar->isVisible());
        EXPECT_EQ(f.result(), 0);
        f.reject();
    }
}
