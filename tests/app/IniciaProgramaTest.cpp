#include "app/IniciaPrograma.h"
#include "data/cls_Estudo.h"
#include "data/cls_Model.h"
#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/db/Recordset.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelasExternas.h"
#include "shell/cls_Zuv.h"
#include "shell/frmExibeErros.h"
#include "shell/mdiPrincipal.h"
#include "tests/support/ProcessoFilho.h"
#include "tests/support/ZuvFixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

class ProgramStart : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        // A runtime folder of the test's own, so a copy of the program running beside it
        // changes nothing.
        antes = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    }
    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", antes);
        ZuvFixture::TearDown();
    }
    QTemporaryDir runtime;
    QByteArray antes;
};

// The environment of a copy of the program started by a test: this test's program folder, lock
// and desktop folders, so nothing of the user's is read or written.
QProcessEnvironment AmbienteDoPrograma(const QString& runtime, const QString& desktop) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZUVKEL_HOME", zk::folder::programFolder());
    env.insert("ZUVKEL_INSTALLED_CONFIG", zk::folder::installedConfigFolder());
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("XDG_CONFIG_HOME", desktop + "/config");
    env.insert("XDG_DATA_HOME", desktop + "/data");
    return env;
}

// Whether the program has shown the study: it heads the recent files of the models database.
bool EstudoMostrado(const QString& estudo) {
    zk::db::Connection modelos;
    if (!modelos.open(cls_Zuv::CaminhoModelos(), zk::db::databaseKey()))
        return false;
    auto rst = modelos.query("select count(*) from files where file_path = ?", {estudo});
    return rst && !rst->eof() && rst->value(0).toInt() > 0;
}

// The start-up run whole in a child process, with this test's folders; once the main window is
// up, naJanela gives the child's exit status (2 when the event loop ends without it). Gives the
// child's wait status.
int PartidaNumFilho(const QString& runtime, const std::function<int(mdiPrincipal&)>& naJanela) {
    QTemporaryDir desktop;
    return zk::test::NumFilho([&](int) {
               const QProcessEnvironment env = AmbienteDoPrograma(runtime, desktop.path());
               for (const char* nome : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
                   qputenv(nome, env.value(nome).toUtf8());
               auto* espera = new QTimer;
               QObject::connect(espera, &QTimer::timeout, [naJanela] {
                   for (QWidget* w : QApplication::topLevelWidgets()) {
                       auto* principal = qobject_cast<mdiPrincipal*>(w);
                       if (principal && principal->isVisible())
                           std::exit(naJanela(*principal));
                   }
               });
               espera->start(10);
               IniciaPrograma();
               return 2;
           })
        .estado;
}

// Left to the process's exit, the study and configuration objects closed their databases after
// the application object was gone, which could abort the refused copy.
TEST_F(ProgramStart, ASecondStartIsRefusedAndReleasesTheGlobalObjectsBeforeItEnds) {
    QLockFile primeira(ArquivoTrava());
    ASSERT_TRUE(primeira.tryLock(0));
    gEstudo.reset();
    gModel.reset();
    gZuv.reset();

    EXPECT_EQ(IniciaPrograma(), 1);

    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastPrompt(), "O ZUV-KEL já está sendo executado.");
    EXPECT_EQ(ui.messages.last().style, zk::ui::vbCritical | zk::ui::vbOKOnly);
    EXPECT_EQ(ui.messages.last().title, "ZUV - KEL");
    EXPECT_FALSE(gZuv);
    EXPECT_FALSE(gEstudo);
    EXPECT_FALSE(gModel);
    EXPECT_FALSE(gMenu);
}

struct Nome {
    ino_t inode;
    nlink_t nomes;
    bool operator==(const Nome&) const = default;
};

Nome NomeDe(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return {info.st_ino, info.st_nlink};
}

QByteArray Le(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A system-file compaction killed after the models file's backup took its name leaves that
// backup a second name of the live file, and a study's compaction the same of the study. Gives
// the two live files; their backups share their data.
QStringList BackupsDeixadosComoSegundoNome(const QString& estudo) {
    const QStringList vivos = {cls_Zuv::CaminhoModelos(), estudo};
    for (const QString& f : vivos) {
        const QString backup = mod_Model::CaminhoCopiaCompactacao(f);
        QDir().mkpath(QFileInfo(backup).absolutePath());
        QFile::remove(backup);
        EXPECT_EQ(::link(QFile::encodeName(f).constData(), QFile::encodeName(backup).constData()),
                  0);
    }
    return vivos;
}

// A second start is refused before it touches a file: the running copy may be compacting, and a
// backup it is linking or copying is its own.
TEST_F(ProgramStart, ARefusedSecondStartTouchesNoFileOfTheProgram) {
    const QString estudo = CreateStudy("morto.zuv", 1, {"Setor A"});
    gEstudo.reset();
    gModel.reset();
    gZuv.reset();
    const QStringList vivos = BackupsDeixadosComoSegundoNome(estudo);
    const QString parcial =
        QFileInfo(mod_Model::CaminhoCopiaCompactacao(estudo)).absolutePath() + "/outro.zuv.partial";
    QFile(parcial).open(QIODevice::WriteOnly);
    const QString temporario = zk::folder::newTempFile();
    QMap<QString, Nome> antes;
    for (const QString& f : vivos)
        antes[f] = NomeDe(mod_Model::CaminhoCopiaCompactacao(f));
    QLockFile primeira(ArquivoTrava());
    ASSERT_TRUE(primeira.tryLock(0));

    EXPECT_EQ(IniciaPrograma(), 1);

    for (const QString& f : vivos) {
        SCOPED_TRACE(f.toStdString());
        EXPECT_EQ(NomeDe(mod_Model::CaminhoCopiaCompactacao(f)), antes[f]);
        EXPECT_EQ(NomeDe(f).nomes, nlink_t(2));
    }
    EXPECT_TRUE(QFileInfo::exists(parcial));
    EXPECT_TRUE(QFileInfo::exists(temporario));
}

// A start that goes on makes each backup left sharing its file's data a copy of its own, with
// what the file held, before anything writes the models database or opens a study; and it does
// so with the splash on screen, not before any window, since the copy of a large file takes
// long.
TEST_F(ProgramStart, ABackupLeftAsASecondNameIsACopyOfItsOwnMadeWithTheSplashOnScreen) {
    const QString estudo = CreateStudy("morto.zuv", 1, {"Setor A"});
    gEstudo.reset();
    gModel.reset();
    gZuv.reset();
    const QStringList vivos = BackupsDeixadosComoSegundoNome(estudo);
    const QByteArray modelos = Le(vivos[0]);
    auto compartilhados = [vivos] {
        int n = 0;
        for (const QString& f : vivos)
            n += NomeDe(mod_Model::CaminhoCopiaCompactacao(f)).nomes > 1;
        return n;
    };
    // 1: copied before the splash showed; 3: not copied while it was on screen.
    int falha = 0;
    ui.dialogScripts.push_back([&](QDialog& splash) {
        if (splash.objectName() != "frmSplash" || compartilhados() != 2)
            falha = 1;
        else if (!QTest::qWaitFor([&] { return compartilhados() == 0; }, 10000) ||
                 !splash.isVisible())
            falha = 3;
        return int(QDialog::Accepted);
    });

    const int estado =
        PartidaNumFilho(runtime.path(), [&](mdiPrincipal&) { return falha ? falha : 7; });

    ASSERT_TRUE(WIFEXITED(estado)) << estado;
    EXPECT_EQ(WEXITSTATUS(estado), 7)
        << "1: copied before any window; 3: not copied with the splash on screen; 2: no window";
    for (const QString& f : vivos) {
        const QString backup = mod_Model::CaminhoCopiaCompactacao(f);
        SCOPED_TRACE(backup.toStdString());
        EXPECT_EQ(NomeDe(f).nomes, nlink_t(1));
        EXPECT_EQ(NomeDe(backup).nomes, nlink_t(1));
        EXPECT_NE(NomeDe(backup).inode, NomeDe(f).inode);
    }
    // The models file is open from the start's first step: a write to it before the check
    // would have reached its backup too.
    EXPECT_EQ(Le(mod_Model::CaminhoCopiaCompactacao(vivos[0])), modelos)
        << "the models file was written before its backup became a copy of its own";
}

// A models database that cannot be opened is named in the error window, with its cause in the
// user's words (a data folder's config/ linked to nothing names that link), and the program
// ends.
TEST_F(ProgramStart, AModelsDatabaseThatCannotBeOpenedIsNamedWithItsCause) {
    gEstudo.reset();
    gModel.reset();
    gZuv.reset();
    const QString modelos = cls_Zuv::CaminhoModelos();
    const QString config = zk::folder::configFolder();
    const QString disco = folder.file("disco-removido/config");
    const struct {
        const char* caso;
        std::function<void()> prepara;
        QString motivo;
    } casos[] = {
        {"the file is not there", [&] { ASSERT_TRUE(QFile::remove(modelos)); },
         "O arquivo \"" + QDir::toNativeSeparators(modelos) + "\" não existe ou está vazio."},
        {"config/ a link to nothing",
         [&] {
             ASSERT_TRUE(QDir(config).removeRecursively());
             ASSERT_TRUE(QFile::link(disco, config));
         },
         "O caminho \"" + QDir::toNativeSeparators(config) + "\" é um link simbólico para \"" +
             disco + "\", que não existe."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.prepara();
        ui.clear();
        QString mensagem, descricao;
        ui.dialogScripts.push_back([&](QDialog& d) {
            auto& erro = static_cast<frmExibeErros&>(d);
            mensagem = erro.ErrDesc;
            descricao = erro.VBErrDesc;
            return int(QDialog::Accepted);
        });

        EXPECT_EQ(IniciaPrograma(), 1);

        EXPECT_EQ(ui.dialogs, QList<QString>{"frmExibeErros"});
        EXPECT_EQ(mensagem, "Não foi possível abrir o arquivo de Modelos.");
        EXPECT_EQ(descricao, c.motivo);
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

// Started under ulimit -f, a save that grows the study past the limit must reach the data
// layer as an error (EFBIG) it can report, not end the program with the edits unsaved.
TEST_F(ProgramStart, AWritePastTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    struct sigaction padrao {
    }, antes{};
    padrao.sa_handler = SIG_DFL;
    ::sigaction(SIGXFSZ, &padrao, &antes);
    QLockFile primeira(ArquivoTrava());
    ASSERT_TRUE(primeira.tryLock(0));
    gEstudo.reset();
    gModel.reset();
    gZuv.reset();
    EXPECT_EQ(IniciaPrograma(), 1) << "even a refused start";

    // In a child, so the test itself outlives a fault.
    const QByteArray arquivo = QFile::encodeName(runtime.filePath("grande"));
    const int estado = zk::test::NumFilho([&](int) {
                           const rlimit limite{4096, RLIM_INFINITY};
                           ::setrlimit(RLIMIT_FSIZE, &limite);
                           const int fd =
                               ::open(arquivo.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                           static char bloco[8192];
                           const ssize_t escritos = ::write(fd, bloco, sizeof bloco);
                           const ssize_t alem = ::write(fd, bloco, sizeof bloco);
                           return escritos == 4096 && alem == -1 && errno == EFBIG ? 0 : 1;
                       }).estado;
    ::sigaction(SIGXFSZ, &antes, nullptr);
    ASSERT_NE(estado, -1);
    EXPECT_FALSE(WIFSIGNALED(estado)) << "signal " << WTERMSIG(estado);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
}

// exit() from inside the event loop (the road Qt's X platform takes when its display goes away)
// with a study open: the process ends with the status given, not with an abort from the global
// objects closing their databases after the statics that closing uses.
TEST_F(ProgramStart, AnExitFromTheEventLoopWithAStudyOpenEndsWithTheStatusGiven) {
    const QString estudo = CreateStudy("aberto.zuv", 1, {"Setor"});
    gEstudo.reset();
    gModel.reset();
    gZuv.reset();
    // Once the main window is up, the study is opened through it and the program ends.
    const int estado = PartidaNumFilho(runtime.path(), [estudo](mdiPrincipal& principal) {
        QString caminho = estudo;
        principal.Abre(caminho);
        return gEstudo && gEstudo->EstudoAtual() == 1 ? 7 : 3;
    });
    ASSERT_FALSE(WIFSIGNALED(estado)) << "signal " << strsignal(WTERMSIG(estado));
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 7) << "3: the study did not open; 2: the loop ended";
}

// The program itself on a virtual display of its own, with a study open; the display goes away.
TEST_F(ProgramStart, TheDisplayGoingAwayWithAStudyOpenEndsTheProgramWithoutAnAbort) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "no Xvfb on this machine";
    const QString estudo = CreateStudy("aberto.zuv", 1, {"Setor"});
    QTemporaryDir desktop;

    // The server writes the number of the display it took on its standard output.
    QProcess servidor;
    servidor.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    ASSERT_TRUE(servidor.waitForStarted());
    QByteArray tela;
    for (QDeadlineTimer prazo(30000); !tela.endsWith('\n') && !prazo.hasExpired();)
        if (servidor.waitForReadyRead(200))
            tela += servidor.readAllStandardOutput();
    ASSERT_TRUE(tela.endsWith('\n')) << "the virtual display did not start";

    QProcess programa;
    QProcessEnvironment env = AmbienteDoPrograma(runtime.path(), desktop.path());
    env.insert("DISPLAY", ":" + QString::fromLatin1(tela.trimmed()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    programa.setProcessEnvironment(env);
    programa.start(QStringLiteral(ZK_PROGRAMA), {estudo});
    ASSERT_TRUE(programa.waitForStarted());
    bool mostrado = false;
    for (QDeadlineTimer prazo(60000); !(mostrado = EstudoMostrado(estudo)) && !prazo.hasExpired() &&
                                      programa.state() == QProcess::Running;)
        QThread::msleep(100);
    servidor.kill();
    servidor.waitForFinished();
    const bool terminou = programa.waitForFinished(30000);
    if (!terminou)
        programa.kill();
    const QString erros = QString::fromLocal8Bit(programa.readAllStandardError());
    ASSERT_TRUE(mostrado) << erros.toStdString();
    ASSERT_TRUE(terminou);
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit) << erros.toStdString();
    EXPECT_EQ(programa.exitCode(), 1) << erros.toStdString();
    EXPECT_TRUE(erros.contains("X11 connection broke")) << erros.toStdString();
    EXPECT_FALSE(erros.contains("terminate called")) << erros.toStdString();
}

} // namespace
