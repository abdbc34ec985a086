// Study files a user can trust: the schema version, permission bits, leftovers of interrupted
// writes, the cause beneath a refusal, and a full disk.
#include "data/MotivoArquivo.h"
#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/folder/ProgramFolder.h"
#include "tests/data/EstudoFixture.h"
#include "tests/support/DiscoRecusa.h"
#include "tests/support/MorteAoFechar.h"
#include "tests/support/OutroUsuario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/mount.h>
#include <sys/stat.h>

namespace {

using zk::test::EstudoFixture;
using zk::test::LimiteTamanho;

// Several tests compare a study's bytes right after a step, so they need a way to drop the
// connection that does not rewrite the file. FecharEstudo compacts, which would replace both the
// study and its backup before they could be compared.
class ArquivoConfiavel : public EstudoFixture {
protected:
    // Lets the study's file go without the compaction of a close.
    void Solta() {
        gEstudo->Database->CloseDB();
        gEstudo->SetEstudoAtual(0);
    }
};

// Whatever is not a readable regular file gives an empty array, so one before-and-after comparison
// can run over a table that also holds folders, pipes, devices and paths that do not exist.
QByteArray Le(const QString& path) {
    // Only a file's bytes: a pipe would wait for a writer.
    struct stat info {};
    // stat follows links, so a link that points at itself fails here and also ends as an empty
    // array.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content; the bytes reach the disk when the QFile is destroyed at the end of
// the function. A failed ASSERT returns from this helper only: the test is marked as failed, but
// the caller goes on.
void Grava(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Returns only the nine permission bits, so results compare directly with octal values such as
// 0644. When stat fails it gives -1, which no real mode equals.
int Modo(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Expected messages are built with native separators, the form in which the program is expected to
// print a path.
QString Nativo(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The file's inode and its number of names; {0, 0} when there is none.
std::pair<ino_t, nlink_t> Inode(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {0, 0};
    // A link count of 2 means that the same file has a second name, as the study and its backup do
    // after a compaction is cut short; 1 means that the file stands alone.
    return {info.st_ino, info.st_nlink};
}

// Reads the version through a connection of its own, so the answer comes from the file and not
// from the open study. -1 means it could not be opened or read, which stays distinct from 0, the
// value SQLite reports for a database that was never given a version.
int VersaoGravada(const QString& path) {
    zk::db::Connection conn;
    if (!conn.open(path, zk::db::databaseKey()))
        return -1;
    auto rst = conn.query("PRAGMA user_version");
    return rst && !rst->eof() ? rst->value(0).toInt() : -1;
}

// Sets the process umask for one scope.
class Umask {
public:
    // umask sets the new mask and returns the former one in a single call, which is what the
    // destructor puts back. The mask belongs to the whole process, so it also governs the files
    // the program creates while the object lives.
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

TEST_F(ArquivoConfiavel, EveryModelFileAndNewStudyCarriesTheSchemaVersion) {
    const QString config = zk::folder::configFolder();
    for (const char* modelo : {"zuv.cfg", "zuv-PHA.cfg", "zuv-FMEA.cfg", "zuv-HACCP.cfg",
                               "zuv-WhatIf.cfg", "zuv-CheckList.cfg", "ModelsZUV.cfg"})
        EXPECT_EQ(VersaoGravada(zk::folder::findFileNoCase(config, modelo)),
                  MotivoArquivo::kVersaoEsquema)
            << modelo;
    const QString estudo = NovoEstudo(3, "versao.pha");
    const QString copia = folder.file("copia.pha");
    ASSERT_TRUE(gEstudo->DuplicaArquivo(copia));
    // The versions are read after the close, so they must also have survived the compaction that a
    // close does.
    gEstudo->FecharEstudo();
    EXPECT_EQ(VersaoGravada(estudo), MotivoArquivo::kVersaoEsquema);
    EXPECT_EQ(VersaoGravada(copia), MotivoArquivo::kVersaoEsquema);
}

TEST_F(ArquivoConfiavel, AStudyOfANewerVersionIsRefusedAndLeftAsItWas) {
    // The edge lies between the program's own version, which opens, and that version plus one,
    // which is refused. A file at 0, never given a version, must still open.
    const struct {
        int versao;
        bool abre;
    } casos[] = {{MotivoArquivo::kVersaoEsquema + 98, false},
                 {MotivoArquivo::kVersaoEsquema + 1, false},
                 {MotivoArquivo::kVersaoEsquema, true},
                 {0, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.versao);
        // A new object for each case keeps the refusal text and the current study of the previous
        // case from showing in this one.
        gEstudo = std::make_unique<cls_Estudo>();
        const QString path = NovoEstudo(1, "versao.zuv");
        // The version is written through the open study and the file is closed before its bytes
        // are taken, so the copy in antes already holds the version under test.
        Exec(QStringLiteral("PRAGMA user_version = %1").arg(c.versao));
        gEstudo->FecharEstudo();
        const QByteArray antes = Le(path);
        ui.clear();

        QString motivo;
        auto conferida = cls_Estudo::ConfereArquivo(path, motivo);
        EXPECT_EQ(bool(conferida), c.abre);
        // Whatever the check holds is released first, so that AbrirEstudo has to reach the same
        // verdict by itself from the bare path.
        conferida.reset();
        EXPECT_EQ(gEstudo->AbrirEstudo(path), c.abre);
        const QString esperado =
            c.abre ? QString()
                   : "O arquivo \"" + Nativo(path) +
                         "\" foi gravado por uma versão mais nova do ZUV-KEL e não pode ser "
                         "aberto por esta versão.";
        EXPECT_EQ(motivo, esperado);
        EXPECT_EQ(gEstudo->MotivoRecusa(), esperado);
        EXPECT_EQ(gEstudo->EstudoAtual(), c.abre ? 1 : 0);
        EXPECT_EQ(gEstudo->Database->Connected(), c.abre);
        gEstudo->FecharEstudo();
        // Only a refused file has to stay identical byte for byte; one that opened has also been
        // through a close, which may rewrite it.
        if (!c.abre)
            EXPECT_EQ(Le(path), antes);
    }
}

TEST_F(ArquivoConfiavel, EachRefusalSaysItsCauseNamingTheFile) {
    const QString bom = NovoEstudo(1, "bom.zuv");
    gEstudo->FecharEstudo();
    const QByteArray bytes = Le(bom);
    // The later damage goes to offset 2 * 4096 + 2000 = 10192, inside the third page of 4096
    // bytes, so the study must be longer than three pages for that byte to exist.
    ASSERT_GT(bytes.size(), 3 * 4096);

    const QString pasta = folder.file("protegida");
    QDir().mkpath(pasta);
    QFile::copy(bom, pasta + "/estudo.zuv");
    const QString outraChave = folder.file("outra-chave.zuv");
    {
        // This is a sound database with an Estudo table, so nothing but its key gives a reason to
        // refuse it. The block closes the connection before the file is checked.
        zk::db::Connection c;
        ASSERT_TRUE(c.open(outraChave, "uma-chave-que-nao-e-a-do-programa",
                           zk::db::Connection::OpenMode::Create));
        ASSERT_TRUE(c.execScript("CREATE TABLE Estudo (estu_Pkey TEXT)"));
    }
    // Flips the lowest bit of one byte in a copy of the good study, leaving bytes as it was for
    // the next use.
    auto danificado = [&](int deslocamento) {
        QByteArray b = bytes;
        b[deslocamento] = char(b[deslocamento] ^ 0x01);
        return b;
    };
    const QString protegido = folder.file("protegido.zuv");
    // Damage in page 1 shares its message with a wrong key and with plain text, because at the
    // first page the three cannot be told apart. Damage in page 3 is met after the key has already
    // proved right, so there the message can say outright that the file is damaged.
    Grava(folder.file("pagina1.zuv"), danificado(2000));
    Grava(folder.file("pagina3.zuv"), danificado(2 * 4096 + 2000));
    Grava(folder.file("texto.zuv"), "isto não é um estudo");
    Grava(protegido, bytes);
    const QString modelos = CopyModel("ModelsZUV.cfg", "modelos.zuv");
    const QString semEstudo = CopyModel("zuv.cfg", "sem-estudo.zuv");
    // A study row as a test fixture writes it by hand, without the methodology the program
    // always stores.
    const QString semMetodologia = CopyModel("zuv.cfg", "sem-metodologia.zuv");
    {
        zk::db::Connection c;
        ASSERT_TRUE(c.open(semMetodologia, zk::db::databaseKey()));
        ASSERT_TRUE(c.execScript("INSERT INTO Estudo (estu_Pkey, estu_empresa) VALUES ('1', 'A')"));
    }

    const QString pastaEstudos = folder.file("estudos.zuv");
    QDir().mkpath(pastaEstudos);
    const QString ciclo = folder.file("ciclo.zuv");
    // The link's target is its own name, resolved in its own folder, so following it never ends
    // and the system gives up with an error.
    ASSERT_EQ(::symlink("ciclo.zuv", QFile::encodeName(ciclo).constData()), 0);
    const QString fila = folder.file("fila.zuv");
    // Opening a pipe for reading waits until someone writes to it, so a check that opened the path
    // before looking at its type would hang the test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fila).constData(), 0600), 0);
    const QString danificadoOuOutro = "está danificado ou não é um arquivo do ZUV-KEL.";
    const struct {
        const char* caso;
        QString path;
        QString motivo; // %1: the file
    } casos[] = {
        {"damaged page 1", folder.file("pagina1.zuv"), "O arquivo \"%1\" " + danificadoOuOutro},
        {"damaged later page", folder.file("pagina3.zuv"),
         "O arquivo \"%1\" está danificado e não pode ser aberto."},
        {"not a database", folder.file("texto.zuv"), "O arquivo \"%1\" " + danificadoOuOutro},
        {"wrong key", outraChave, "O arquivo \"%1\" " + danificadoOuOutro},
        {"the models database", modelos, "O arquivo \"%1\" não é um arquivo de estudo do ZUV-KEL."},
        {"a model without its study", semEstudo,
         "O arquivo \"%1\" não é um arquivo de estudo do ZUV-KEL."},
        {"a study row without its methodology", semMetodologia,
         "O arquivo \"%1\" não é um arquivo de estudo do ZUV-KEL."},
        {"read-only file", protegido, "O arquivo \"%1\" está protegido contra gravação."},
        {"read-only folder", pasta + "/estudo.zuv",
         "Não é possível gravar na pasta \"" + Nativo(pasta) + "\"."},
        {"missing", folder.file("nenhum.zuv"), "O arquivo \"%1\" não existe ou está vazio."},
        {"a folder", pastaEstudos, "O caminho \"%1\" é uma pasta, não um arquivo."},
        {"a loop of links", ciclo,
         "O caminho \"%1\" é um ciclo de links simbólicos, não um arquivo."},
        {"a named pipe", fila, "O caminho \"%1\" é um pipe nomeado (FIFO), não um arquivo."},
        {"a device", "/dev/null", "O caminho \"%1\" é um dispositivo, não um arquivo."},
    };
    // Permissions are taken away only now, after every file of the table has been written.
    QFile::setPermissions(protegido, QFile::ReadOwner | QFile::ReadGroup);
    const auto modoPasta = QFile::permissions(pasta);
    // The folder can still be listed and entered but not written. SQLite creates its journal
    // beside the database, so a study there cannot be saved even though its own file is writable.
    QFile::setPermissions(pasta, QFile::ReadOwner | QFile::ExeOwner);
    // A path given relative to the current folder, as on a command line, is named in one form
    // whatever the cause: the whole path.
    const QString pastaAtual = QDir::currentPath();
    QDir::setCurrent(folder.path());
    for (const auto& c : casos) {
        // Each path is given twice, whole and relative: the study in the read-only folder also
        // arrives as protegida/estudo.zuv. The expected text is built from the whole path both
        // times.
        for (const QString& dado : {c.path, QDir::current().relativeFilePath(c.path)}) {
            SCOPED_TRACE(std::string(c.caso) + ": " + dado.toStdString());
            const QByteArray antes = Le(c.path);
            QString motivo;
            EXPECT_FALSE(cls_Estudo::ConfereArquivo(dado, motivo));
            const QString esperado =
                c.motivo.contains("%1") ? c.motivo.arg(Nativo(c.path)) : c.motivo;
            EXPECT_EQ(motivo, esperado);
            EXPECT_EQ(Le(c.path), antes);
            // A journal beside the file would show that the check had begun to write.
            EXPECT_FALSE(QFile::exists(c.path + "-journal"));
        }
    }
    QDir::setCurrent(pastaAtual);
    // The folder needs its write permission back, or the files in it could not be deleted when the
    // test's folder is cleaned up.
    QFile::setPermissions(pasta, modoPasta);
    // The check hands its reason back through motivo alone; showing it to the user is left to the
    // caller.
    EXPECT_TRUE(ui.messages.isEmpty());
}

// A study this user may not read is refused for that, not as a missing or a read-only file, by
// the check every road to an open passes. Permissions do not bind root: as root the check runs
// in a child process that has become an unprivileged user.
TEST_F(ArquivoConfiavel, AStudyThisUserMayNotReadIsRefusedAsUnreadable) {
    const QString bom = NovoEstudo(5, "bom.hac");
    gEstudo->FecharEstudo();
    const QString fechado = folder.file("fechado.hac");
    const QString pasta = folder.file("pasta-fechada");
    QDir().mkpath(pasta);
    ASSERT_TRUE(QFile::copy(bom, fechado));
    ASSERT_TRUE(QFile::copy(bom, pasta + "/estudo.hac"));
    // The way to the files is open to every user; the files themselves are not.
    auto modo = [](const QString& path, mode_t bits) {
        return ::chmod(QFile::encodeName(path).constData(), bits) == 0;
    };
    // Runs its function on every way out of the test, a failed ASSERT included, so the closed
    // folder can be entered and deleted again afterwards.
    const struct Devolve {
        std::function<void()> fn;
        ~Devolve() { fn(); }
    } devolve{[&] {
        modo(pasta, 0755);
        modo(folder.path(), 0700);
    }};
    // Another user must be able to pass through the test's own folder; otherwise all the cases
    // would fail on that folder and none would reach its own cause.
    ASSERT_TRUE(modo(folder.path(), 0755));
    ASSERT_TRUE(modo(bom, 0444));
    ASSERT_TRUE(modo(fechado, 0));
    // With no search permission on the folder, even stat on the file inside it is denied, which
    // must not be taken for a file that does not exist.
    ASSERT_TRUE(modo(pasta, 0));
    const struct {
        const char* caso;
        QString path;
        QString motivo; // %1: the file
    } casos[] = {
        {"no permission to read", fechado,
         "O arquivo \"%1\" não pode ser lido: não há permissão de leitura."},
        {"no way through its folder", pasta + "/estudo.hac",
         "O arquivo \"%1\" não pode ser lido: não há permissão de acesso à sua pasta."},
        // What else the user may not do is told as before.
        {"readable but not writable", bom, "O arquivo \"%1\" está protegido contra gravação."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QByteArray antes = Le(c.path);
        // The reason travels back as text, and a study that was let through comes back as
        // "aberto", which matches no expected message. An empty optional means that the check
        // could not be run as another user at all.
        const std::optional<QString> motivo = zk::test::ComoOutroUsuario([&c] {
            QString m;
            return cls_Estudo::ConfereArquivo(c.path, m) ? QStringLiteral("aberto") : m;
        });
        ASSERT_TRUE(motivo.has_value()) << "no unprivileged user to run the check as";
        EXPECT_EQ(*motivo, c.motivo.arg(Nativo(c.path))) << motivo->toStdString();
        EXPECT_EQ(Le(c.path), antes);
    }
}

TEST_F(ArquivoConfiavel, NewFilesFollowTheUmaskAndReplacedOnesKeepTheirBits) {
    // New files start from 0666 less the mask: 022 gives 0644 and 077 gives 0600. A file written
    // over an existing one must stay 0600 even under 022, or a save would open a private study to
    // other users.
    struct Caso {
        mode_t umask;
        bool sobreExistente; // an existing 0600 file stands at each target
        int estudo, copia, backup;
    };
    const Caso casos[] = {
        {022, false, 0644, 0644, 0644},
        {077, false, 0600, 0600, 0600},
        {022, true, 0600, 0600, 0600},
        {077, true, 0600, 0600, 0600},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("umask %1, over an existing file: %2")
                         .arg(c.umask, 3, 8, QLatin1Char('0'))
                         .arg(c.sobreExistente)
                         .toStdString());
        // An empty folder for each round, so that a backup left by the previous case cannot lend
        // its bits to this one.
        QDir(folder.file("modos")).removeRecursively();
        QDir().mkpath(folder.file("modos"));
        const QString estudo = folder.file("modos/estudo.zuv");
        const QString copia = folder.file("modos/copia.zuv");
        Umask mascara(c.umask);
        if (c.sobreExistente) {
            for (const QString& p : {estudo, copia}) {
                // Under mask 022 Grava creates the file as 0644, so the chmod that follows is what
                // makes it 0600.
                Grava(p, "antigo");
                ::chmod(QFile::encodeName(p).constData(), 0600);
            }
        }
        gEstudo = std::make_unique<cls_Estudo>();
        NovoEstudo(1, "modos/estudo.zuv");
        EXPECT_EQ(Modo(estudo), c.estudo);
        ASSERT_TRUE(gEstudo->DuplicaArquivo(copia));
        EXPECT_EQ(Modo(copia), c.copia);
        // The study open at this point is the copy, so this close compacts the copy and produces
        // the copy's backup. The first study gets its backup from the explicit CompactaBanco
        // below.
        gEstudo->FecharEstudo();
        EXPECT_EQ(Modo(mod_Model::CaminhoCopiaCompactacao(copia)), c.backup);
        EXPECT_EQ(Modo(copia), c.copia);
        ASSERT_TRUE(mod_Model::CompactaBanco(estudo));
        EXPECT_EQ(Modo(mod_Model::CaminhoCopiaCompactacao(estudo)), c.estudo);
        EXPECT_EQ(Modo(estudo), c.estudo);
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ArquivoConfiavel, LeftoversOfTheProgramAreRemovedAtTheNextOpenOrCompaction) {
    const QString estudo = NovoEstudo(1, "sobras.zuv");
    gEstudo->FecharEstudo();
    // The last name has two dots because a partial file puts a dot before the name it stands for:
    // sobras.zuv gives .sobras.zuv.partial, and .sobras.zuv.novo gives ..sobras.zuv.novo.partial.
    const QString proprios[] = {
        folder.file(".sobras.zuv.partial"),
        folder.file(".sobras.zuv.compacta"),
        folder.file(".sobras.zuv.compacta.partial"),
        folder.file(".sobras.zuv.compacta-journal"),
        folder.file(".sobras.zuv.novo"),
        folder.file("..sobras.zuv.novo.partial"),
    };
    // The user's own files of similar names, and another study's leftovers.
    const QString doUsuario[] = {
        folder.file("sobras.zuv.partial"),  folder.file(".sobras.zuv.partial.bak"),
        folder.file("sobras.zuv.compacta"), folder.file(".sobras.zuv.compactado"),
        folder.file(".outro.zuv.partial"),  folder.file(".sobras.zu.partial"),
        folder.file("copia de sobras.zuv"),
    };
    using Passo = std::function<bool()>;
    const std::pair<const char*, Passo> passos[] = {
        {"open", [&] { return gEstudo->AbrirEstudo(estudo); }},
        {"check before opening",
         [&] {
             QString motivo;
             return bool(cls_Estudo::ConfereArquivo(estudo, motivo));
         }},
        {"compaction", [&] { return mod_Model::CompactaBanco(estudo); }},
    };
    for (const auto& [nome, passo] : passos) {
        SCOPED_TRACE(nome);
        // Both sets are written again for each step, since the step before has removed the
        // program's own.
        for (const QString& p : proprios)
            Grava(p, "copia interrompida");
        // These names are near misses: .sobras.zuv.compactado begins like a real leftover and
        // .sobras.zu.partial lacks one letter, so a removal by prefix or by loose pattern would be
        // caught.
        for (const QString& p : doUsuario)
            Grava(p, "do usuário");
        EXPECT_TRUE(passo());
        Solta();
        for (const QString& p : proprios)
            EXPECT_FALSE(QFile::exists(p)) << p.toStdString();
        for (const QString& p : doUsuario)
            EXPECT_EQ(Le(p), "do usuário") << p.toStdString();
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Killed after its copy is written and before the copy takes its name, a save-as or a compaction
// leaves a hidden full copy beside the user's file; the next start removes it, whatever file is
// opened afterwards, and touches nothing else.
TEST_F(ArquivoConfiavel, ACopyLeftByAKillBeforeItsRenameGoesAtTheNextStart) {
    const QString estudo = NovoEstudo(1, "origem.zuv");
    const QString copia = folder.file("copia.zuv");
    const struct {
        const char* nome;
        QString sobra;
        std::function<void()> passo;
    } casos[] = {
        {"save-as", mod_Model::CaminhoParcial(copia), [&] { gEstudo->DuplicaArquivo(copia); }},
        {"compaction", mod_Model::CaminhoCompactado(estudo),
         [&] {
             // The study is still open from NovoEstudo, so it has to be let go before it can be
             // compacted. This happens in the process that dies, and the test's own connection
             // stays as it is.
             Solta();
             mod_Model::CompactaBanco(estudo);
         }},
    };
    const QString doUsuario = folder.file(".origem.zuv.partial.bak");
    Grava(doUsuario, "do usuário");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The kill is tied to the bare file name of the leftover, so each step dies at its own
        // hidden copy.
        ASSERT_TRUE(
            zk::test::MorreNoFilho(QFile::encodeName(QFileInfo(c.sobra).fileName()), c.passo));
        ASSERT_TRUE(QFile::exists(c.sobra)) << "the kill's leftover";
        const QByteArray antes = Le(estudo);

        // The call takes no path, so the leftover beside the user's file has to be found without
        // that study being opened again.
        zk::folder::deleteOwnTempFiles();
        EXPECT_FALSE(QFile::exists(c.sobra));
        EXPECT_FALSE(QFile::exists(copia));
        EXPECT_EQ(Le(estudo), antes);
        EXPECT_EQ(Le(doUsuario), "do usuário");
        // Nothing may stay behind in the program's own tmp folder either.
        EXPECT_EQ(QDir(zk::folder::programFolder() + "/tmp").entryList(QDir::Files), QStringList());
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Killed after its compacted copy is written and before that copy takes the study's name, a
// compaction leaves the study and its backup one file under two names. The next open makes the
// backup a copy of its own, which the study's later writes leave as it was; where no copy can be
// made, the backup goes rather than follow the study.
TEST_F(ArquivoConfiavel, ABackupLeftAsASecondNameOfTheStudyBecomesACopyOfItsOwn) {
    const QString estudo = NovoEstudo(1, "morto.zuv");
    gEstudo->FecharEstudo();
    const QString backup = mod_Model::CaminhoCopiaCompactacao(estudo);
    using Passo = std::function<bool()>;
    const struct {
        const char* nome;
        Passo abre;
        qint64 limite; // the process's file-size limit while it opens; 0 for none
    } casos[] = {
        {"open", [&] { return gEstudo->AbrirEstudo(estudo); }, 0},
        {"check before opening",
         [&] {
             QString motivo;
             // The result of the check is passed on to the open, so this case covers the two as
             // one road, where the first case opens from the bare path.
             return gEstudo->AbrirEstudo(estudo, cls_Estudo::ConfereArquivo(estudo, motivo));
         },
         0},
        {"open with no room for the copy", [&] { return gEstudo->AbrirEstudo(estudo); }, 4096},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each round needs the two names again, because the open in the round before has separated
        // them.
        ASSERT_TRUE(zk::test::MorreNoFilho(".morto.zuv.compacta",
                                           [&] { mod_Model::CompactaBanco(estudo); }));
        ASSERT_EQ(Inode(backup).first, Inode(estudo).first) << "the kill's leftovers";
        ASSERT_EQ(Inode(estudo).second, nlink_t(2));
        const QByteArray antes = Le(estudo);

        bool abriu = false;
        {
            // The limit lives only inside this block, so the save further down is not bound by it.
            // At 4096 bytes a full copy of the study cannot be finished, while the open itself
            // must still succeed.
            std::unique_ptr<LimiteTamanho> limite;
            if (c.limite)
                limite = std::make_unique<LimiteTamanho>(c.limite);
            abriu = c.abre();
        }
        ASSERT_TRUE(abriu);
        EXPECT_EQ(Inode(estudo).second, nlink_t(1));
        EXPECT_FALSE(QFile::exists(mod_Model::CaminhoCompactado(estudo)));
        if (c.limite) {
            EXPECT_FALSE(QFile::exists(backup));
        } else {
            EXPECT_NE(Inode(backup).first, Inode(estudo).first);
            EXPECT_EQ(Inode(backup).second, nlink_t(1));
            EXPECT_EQ(Le(backup), antes);
        }
        QString chave;
        // A real change to the study is what tells a separate copy from a second name: with a
        // shared inode the backup would change along with it.
        ASSERT_TRUE(gEstudo->SalvaSetor("Depois", "", QDateTime::currentDateTime(), "", chave,
                                        QDateTime(QDate(1001, 1, 1), QTime())));
        // FecharEstudo would compact here and put a newer backup in place of the one being
        // compared.
        Solta();
        EXPECT_NE(Le(estudo), antes);
        if (!c.limite)
            EXPECT_EQ(Le(backup), antes);
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

// A small tmpfs of its own, so the disk fills for real. Mounting needs root.
class DiscoCheio : public ArquivoConfiavel {
protected:
    void SetUp() override {
        // The base SetUp comes first because the mount point is made inside the test's folder.
        ArquivoConfiavel::SetUp();
        pasta = folder.file("disco");
        QDir().mkpath(pasta);
        if (::mount("tmpfs", QFile::encodeName(pasta).constData(), "tmpfs", 0,
                    "size=8m,mode=0700") != 0)
            GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root): " << std::strerror(errno);
        // Reached only after a successful mount, since GTEST_SKIP returns from SetUp; TearDown
        // relies on it so as not to unmount what was never mounted.
        montado = true;
    }
    void TearDown() override {
        // The study is closed before its disk goes away, and the disk is detached before the base
        // class cleans up the folder that holds it. MNT_DETACH lets the unmount go ahead even if
        // something there is still in use.
        gEstudo.reset();
        if (montado)
            ::umount2(QFile::encodeName(pasta).constData(), MNT_DETACH);
        ArquivoConfiavel::TearDown();
    }
    // Fills the disk to its last bytes.
    void Enche() {
        QFile f(pasta + "/enchimento");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray bloco(4096, 'x');
        // QFile buffers its writes, so a full disk may show only at the flush; each block is
        // therefore flushed before the next.
        while (f.write(bloco) == bloco.size() && f.flush()) {
        }
        f.close();
        // A second file goes on one byte at a time, to take up whatever room is too small for a
        // whole block.
        QFile g(pasta + "/enchimento2");
        g.open(QIODevice::WriteOnly);
        while (g.write("x", 1) == 1 && g.flush()) {
        }
    }
    QString pasta;
    bool montado = false;
};

TEST_F(DiscoCheio, ASaveOrCompactionSaysSoPlainlyAndLosesNothing) {
    const QString estudo = pasta + "/cheio.zuv";
    ASSERT_TRUE(gEstudo->CriaArquivo(estudo, 1));
    gEstudo->AbreArquivoDados(estudo);
    ASSERT_TRUE(Db().SetTransation(1));
    ASSERT_TRUE(gEstudo->SalvaDadosEstudo("Empresa", "Planta", QString(), 1));
    ASSERT_TRUE(Db().SetTransation(2));
    gEstudo->SetEstudoAtual(1);
    gEstudo->SetPkeyRevisao("101");
    QString chave;
    // This row is saved while there is still room; it is the one that must survive both failures
    // below.
    ASSERT_TRUE(gEstudo->SalvaSetor("Antes", "", QDateTime::currentDateTime(), "", chave,
                                    QDateTime(QDate(1001, 1, 1), QTime())));
    Enche();
    const QString cheio = MotivoArquivo::DiscoCheio(estudo);
    // Later checks compare the program's message with this same function's result, so its wording
    // is checked here on its own.
    EXPECT_TRUE(cheio.contains(Nativo(estudo)));
    EXPECT_TRUE(cheio.contains("Nada foi perdido"));

    // A save large enough to need new pages.
    ui.clear();
    // Even at one byte per letter, 300000 letters need at least 74 pages of 4096 bytes, far more
    // than the free space inside existing pages could hold.
    const QString grande(300000, QChar(u'a'));
    const bool salvou = gEstudo->SalvaSetor(grande, "", QDateTime::currentDateTime(), "", chave,
                                            QDateTime(QDate(1001, 1, 1), QTime()));
    EXPECT_FALSE(salvou);
    ASSERT_FALSE(ui.messages.isEmpty());
    EXPECT_EQ(ui.messages.first().prompt, cheio);
    // The first message must be the plain one, and none after it may fall back to the text for an
    // uncatalogued error.
    for (const auto& m : ui.messages)
        EXPECT_FALSE(m.prompt.contains("ERRO NÃO CATALOGADO")) << m.prompt.toStdString();
    // Counted on the connection whose save failed: one row means that nothing of the large one was
    // kept.
    EXPECT_EQ(Valor("select count(*) from setor").toInt(), 1);
    // A normal close would start a compaction of its own on the full disk, before the one under
    // test.
    Solta();

    // Compaction needs room for its copy beside the study (its backup goes elsewhere).
    ui.clear();
    const QByteArray antes = Le(estudo);
    EXPECT_FALSE(mod_Model::CompactaBanco(estudo));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.lastPrompt().contains("Não há espaço livre no disco"))
        << ui.lastPrompt().toStdString();
    EXPECT_FALSE(ui.lastPrompt().startsWith("Err "));
    EXPECT_EQ(Le(estudo), antes);
    // A new connection reads what is really on the disk, not what the program still holds in
    // memory.
    zk::db::Connection conn;
    ASSERT_TRUE(conn.open(estudo, zk::db::databaseKey()));
    EXPECT_EQ(conn.query("select seto_descri from setor")->value(0).toString(), "Antes");
}

// A limit a page above the study, as a user started under ulimit -f meets it: every write that
// would grow a file past it is refused as a full disk is, and the study stays as it was.
TEST_F(ArquivoConfiavel, AWritePastTheFileSizeLimitIsRefusedAsAFullDiskAndLosesNothing) {
    const QString estudo = NovoEstudo(1, "limite.zuv");
    QString chave;
    ASSERT_TRUE(gEstudo->SalvaSetor("Antes", "", QDateTime::currentDateTime(), "", chave,
                                    QDateTime(QDate(1001, 1, 1), QTime())));
    // Measured after the first save, so that the limit built on it leaves room for exactly one
    // more page of 4096 bytes, where the large save needs at least 74.
    const qint64 tamanho = QFileInfo(estudo).size();
    const QString copia = folder.file("copia.zuv");
    const QString novo = folder.file("novo.zuv");
    using Passo = std::function<bool()>;
    const struct {
        const char* nome;
        QString arquivo; // named by the message
        qint64 limite;
        Passo passo;
    } casos[] = {
        {"a save that needs new pages", estudo, tamanho + 4096,
         [&] {
             return gEstudo->SalvaSetor(QString(300000, QChar(u'a')), "",
                                        QDateTime::currentDateTime(), "", chave,
                                        QDateTime(QDate(1001, 1, 1), QTime()));
         }},
        {"a copy of the study", copia, 4096, [&] { return gEstudo->DuplicaArquivo(copia); }},
        {"a new study from its model", novo, 4096, [&] { return gEstudo->CriaArquivo(novo, 1); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ui.clear();
        const QByteArray antes = Le(estudo);
        bool feito = true;
        {
            // Only the step runs under the limit; the checks after it do not.
            LimiteTamanho limite(c.limite);
            feito = c.passo();
        }
        EXPECT_FALSE(feito);
        ASSERT_FALSE(ui.messages.isEmpty());
        // The message must name the file that could not be written: for a failed copy that is the
        // copy, not the study it was made from.
        EXPECT_EQ(ui.messages.first().prompt, MotivoArquivo::DiscoCheio(c.arquivo));
        for (const auto& m : ui.messages)
            EXPECT_FALSE(m.prompt.contains("ERRO NÃO CATALOGADO")) << m.prompt.toStdString();
        // When the target is another file the study is only a source, so its bytes must be
        // identical, and the unfinished target must be gone.
        if (c.arquivo != estudo) {
            EXPECT_FALSE(QFile::exists(c.arquivo)) << "no half file is left";
            EXPECT_EQ(Le(estudo), antes);
        }
        // A rolled-back page is written again under a new cipher IV: the rows tell.
        EXPECT_EQ(QFileInfo(estudo).size(), tamanho);
        EXPECT_EQ(Coluna("select seto_descri from setor"), QStringList{"Antes"});
    }

    // With the limit gone the same save goes through on the same connection.
    ui.clear();
    EXPECT_TRUE(gEstudo->SalvaSetor("Depois", "", QDateTime::currentDateTime(), "", chave,
                                    QDateTime(QDate(1001, 1, 1), QTime())));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.lastPrompt().toStdString();
}

} // namespace
