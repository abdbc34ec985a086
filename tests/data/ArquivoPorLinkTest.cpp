// A study reached through a symbolic link (a study kept on a shared folder and linked from the
// user's own): every write lands in the file the link leads to, the link stays a link, and the
// compaction's backup is a file of its own.
#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "tests/data/EstudoFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using zk::test::EstudoFixture;

class ArquivoPorLink : public EstudoFixture {
protected:
    // Lets the study's file go without the compaction of a close.
    static void Solta() {
        gEstudo->Database->CloseDB();
        gEstudo->SetEstudoAtual(0);
    }

    // A link at link whose text is alvo.
    void Link(const QString& alvo, const QString& link) {
        QDir().mkpath(QFileInfo(link).absolutePath());
        ASSERT_EQ(
            ::symlink(QFile::encodeName(alvo).constData(), QFile::encodeName(link).constData()), 0)
            << link.toStdString();
    }

    // The text of the link at path; empty when path is no link.
    static QString TextoDoLink(const QString& path) {
        char texto[4096];
        const ssize_t n = ::readlink(QFile::encodeName(path).constData(), texto, sizeof texto);
        return n > 0 ? QFile::decodeName(QByteArray(texto, int(n))) : QString();
    }

    static struct stat Info(const QString& path) {
        struct stat info {};
        ::lstat(QFile::encodeName(path).constData(), &info);
        return info;
    }

    // The sector descriptions a study file holds, read with a connection of its own.
    static QStringList Setores(const QString& path) {
        zk::db::Connection conn;
        if (!conn.open(path, zk::db::databaseKey()))
            return {QStringLiteral("(does not open)")};
        QStringList out;
        auto rst = conn.query("select seto_descri from setor order by seto_pkey");
        for (; rst && !rst->eof(); rst->moveNext())
            out << rst->value(0).toString();
        return out;
    }

    void Setor(const QString& texto) {
        QString chave;
        ASSERT_TRUE(gEstudo->SalvaSetor(texto, "", QDateTime::currentDateTime(), "", chave,
                                        QDateTime(QDate(1001, 1, 1), QTime())));
    }

    // The names in folder, hidden ones included.
    static QStringList Nomes(const QString& pasta) {
        return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

// Each road that writes a whole study by a rename, through a relative link and through a chain
// of two links: the file the links lead to gets the write, the links keep their text, nothing
// of the program's is left beside either, and a compaction's backup is a copy of its own.
TEST_F(ArquivoPorLink, EveryRoadWritesWhereTheLinkLeadsAndTheLinkStays) {
    struct Estrada {
        const char* nome;
        bool compacta;                           // the road compacts the file and keeps a backup
        std::function<void(const QString&)> faz; // given the link's path
        QStringList setores;                     // what the file the link leads to then holds
    };
    const QString outro = folder.file("outro.zuv");
    const Estrada estradas[] = {
        {"close",
         true,
         [&](const QString& link) {
             ASSERT_TRUE(gEstudo->AbrirEstudo(link));
             Setor("segunda edicao");
             gEstudo->FecharEstudo();
         },
         {"primeira", "segunda edicao"}},
        {"compaction of the original after a save-as",
         true,
         [&](const QString& link) {
             ASSERT_TRUE(gEstudo->AbrirEstudo(link));
             ASSERT_TRUE(gEstudo->DuplicaArquivo(outro));
             Solta();
             ASSERT_TRUE(mod_Model::CompactaBanco(link));
         },
         {"primeira"}},
        {"save-as onto the link",
         false,
         [&](const QString& link) {
             ASSERT_TRUE(gEstudo->AbrirEstudo(outro));
             Setor("do outro");
             ASSERT_TRUE(gEstudo->DuplicaArquivo(link));
             EXPECT_EQ(gEstudo->FileName(), link);
             Setor("na copia");
             Solta();
         },
         {"outro", "do outro", "na copia"}},
        {"new study onto the link",
         false,
         [&](const QString& link) { ASSERT_TRUE(gEstudo->CriaArquivo(link, 1)); },
         {}},
    };
    const struct {
        const char* nome;
        QString link;
        QString texto; // the link's own text
    } links[] = {
        {"relative link", folder.file("meus/link.zuv"), "../compartilhada/alvo.zuv"},
        {"chain of links", folder.file("meus/cadeia.zuv"), "link.zuv"},
        // ".." leads up from where the linked folder leads, not from the name it was reached by.
        {"relative link reached through a linked folder", folder.file("atalhos/meus/link.zuv"),
         "../compartilhada/alvo.zuv"},
    };
    const QString alvo = folder.file("compartilhada/alvo.zuv");
    QDir().mkpath(folder.file("compartilhada"));
    Link("../compartilhada/alvo.zuv", folder.file("meus/link.zuv"));
    Link("link.zuv", folder.file("meus/cadeia.zuv"));
    Link("../meus", folder.file("atalhos/meus"));

    for (const auto& l : links) {
        for (const Estrada& e : estradas) {
            SCOPED_TRACE(std::string(l.nome) + ", " + e.nome);
            gEstudo = std::make_unique<cls_Estudo>();
            QFile::remove(outro);
            QFile::remove(alvo);
            QDir(zk::folder::backupFolder()).removeRecursively();
            NovoEstudo(1, "outro.zuv");
            Setor("outro");
            Solta();
            NovoEstudo(1, "compartilhada/alvo.zuv");
            Setor("primeira");
            gEstudo->FecharEstudo();
            const QByteArray antes = [&] {
                QFile f(alvo);
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            }();
            ui.clear();

            e.faz(l.link);

            EXPECT_EQ(TextoDoLink(l.link), l.texto);
            EXPECT_EQ(TextoDoLink(folder.file("meus/link.zuv")), "../compartilhada/alvo.zuv");
            EXPECT_TRUE(S_ISREG(Info(alvo).st_mode));
            EXPECT_EQ(Info(alvo).st_nlink, nlink_t(1));
            EXPECT_EQ(Setores(alvo), e.setores);
            EXPECT_EQ(Nomes(folder.file("meus")), QStringList({"cadeia.zuv", "link.zuv"}));
            EXPECT_EQ(Nomes(folder.file("compartilhada")), QStringList({"alvo.zuv"}));
            const QString backup = mod_Model::CaminhoCopiaCompactacao(l.link);
            EXPECT_EQ(backup, mod_Model::CaminhoCopiaCompactacao(alvo));
            if (e.compacta) {
                const struct stat info = Info(backup);
                EXPECT_TRUE(S_ISREG(info.st_mode)) << "the backup is no link";
                EXPECT_EQ(info.st_nlink, nlink_t(1));
                EXPECT_NE(info.st_ino, Info(alvo).st_ino);
                if (QString(e.nome) == "close")
                    EXPECT_EQ(Setores(backup), e.setores);
                else {
                    QFile f(backup);
                    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                    EXPECT_EQ(f.readAll(), antes);
                }
            }
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.lastPrompt().toStdString();
        }
    }
}

// Reopened through the link after its close, the study goes on being written where the link
// leads, and its backup stays as the close left it.
TEST_F(ArquivoPorLink, LaterEditsAfterACloseStillReachTheFileTheLinkNames) {
    QDir().mkpath(folder.file("compartilhada"));
    const QString alvo = NovoEstudo(6, "compartilhada/alvo.whf");
    gEstudo->FecharEstudo();
    const QString link = folder.file("link.whf");
    Link("compartilhada/alvo.whf", link);
    for (const char* texto : {"primeira edicao", "segunda edicao", "terceira edicao"}) {
        SCOPED_TRACE(texto);
        ASSERT_TRUE(gEstudo->AbrirEstudo(link));
        EXPECT_EQ(gEstudo->FileName(), link);
        Setor(texto);
        gEstudo->FecharEstudo();
        EXPECT_EQ(TextoDoLink(link), "compartilhada/alvo.whf");
        EXPECT_EQ(Setores(alvo).last(), texto);
        EXPECT_EQ(Setores(mod_Model::CaminhoCopiaCompactacao(link)).last(), texto);
    }
    const QByteArray backup = [&] {
        QFile f(mod_Model::CaminhoCopiaCompactacao(link));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_TRUE(gEstudo->AbrirEstudo(link));
    Setor("sem fechar");
    Solta();
    QFile f(mod_Model::CaminhoCopiaCompactacao(link));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), backup);
    EXPECT_EQ(Setores(alvo).last(), "sem fechar");
}

// A link that leads into a folder that takes no new file, or that leads round in a loop, is
// refused on each road before anything is written, by a message that says why; the link and
// the file stay as they were.
TEST_F(ArquivoPorLink, ALinkWhoseFileCannotBeWrittenIsRefusedWithItsCause) {
    const QString protegida = folder.file("protegida");
    QDir().mkpath(protegida);
    const QString alvo = NovoEstudo(1, "protegida/alvo.zuv");
    Setor("protegido");
    gEstudo->FecharEstudo();
    const QString link = folder.file("link.zuv");
    Link("protegida/alvo.zuv", link);
    Link("ciclo2.zuv", folder.file("ciclo1.zuv"));
    Link("ciclo1.zuv", folder.file("ciclo2.zuv"));
    const QString ciclo = folder.file("ciclo1.zuv");
    const QString naPasta =
        "Não é possível gravar na pasta \"" + QDir::toNativeSeparators(protegida) + "\".";
    const QString emCiclo = "O caminho \"" + QDir::toNativeSeparators(ciclo) +
                            "\" é um ciclo de links simbólicos, não um arquivo.";
    const QString outro = NovoEstudo(1, "outro.zuv");

    const QByteArray antes = [&] {
        QFile f(alvo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ::chmod(QFile::encodeName(protegida).constData(), 0555);
    const struct {
        const char* nome;
        std::function<bool()> faz;
        QString mensagem; // shown in a box; empty: none (given back instead)
    } casos[] = {
        {"open through the link",
         [&] {
             QString motivo;
             const bool aberto = bool(cls_Estudo::ConfereArquivo(link, motivo));
             EXPECT_EQ(motivo, naPasta);
             return aberto;
         },
         ""},
        {"save-as onto the link", [&] { return gEstudo->DuplicaArquivo(link); }, naPasta},
        {"save-as onto a loop", [&] { return gEstudo->DuplicaArquivo(ciclo); }, emCiclo},
        {"compaction through the link", [&] { return mod_Model::CompactaBanco(link); },
         "O arquivo \"link.zuv\" está protegido contra gravação e não foi compactado."},
        {"compaction of a loop", [&] { return mod_Model::CompactaBanco(ciclo); }, emCiclo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ui.clear();
        EXPECT_FALSE(c.faz());
        if (c.mensagem.isEmpty())
            EXPECT_TRUE(ui.messages.isEmpty());
        else
            EXPECT_EQ(ui.lastPrompt(), c.mensagem);
        EXPECT_EQ(gEstudo->FileName(), outro);
        EXPECT_EQ(TextoDoLink(link), "protegida/alvo.zuv");
        EXPECT_EQ(TextoDoLink(ciclo), "ciclo2.zuv");
        EXPECT_EQ(Nomes(protegida), QStringList({"alvo.zuv"}));
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), antes);
    }
    // A new study onto either is refused by the error window, with the same cause.
    for (const QString& destino : {link, ciclo}) {
        ui.clear();
        EXPECT_FALSE(gEstudo->CriaArquivo(destino, 1));
        EXPECT_TRUE(ui.dialogs.contains("frmExibeErros"));
        EXPECT_EQ(Nomes(protegida), QStringList({"alvo.zuv"}));
        EXPECT_FALSE(TextoDoLink(destino).isEmpty());
    }
    ::chmod(QFile::encodeName(protegida).constData(), 0755);
}

} // namespace
