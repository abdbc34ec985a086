// A link below Compacta/ at a name the program gives its backups is the user's: on every road that
// writes a backup there, the link and what it leads to stay exactly as they were, no backup lands
// through it, and the live file is as it was. The compaction is refused with the message of a
// backup that cannot be made. So it is, naming the file, where a file stands in a backup
// folder's place.
#include "data/cls_Estudo.h"
#include "data/mod_Model.h"
#include "platform/folder/ProgramFolder.h"
#include "shell/frmCompacta.h"
#include "tests/commands/ComandoFixture.h"
#include "tests/support/RetratoDeArquivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <unistd.h>

namespace {

using zk::test::Arvore;
using zk::test::ComandoFixture;
using zk::test::Retrato;

void Escreve(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

void Link(const QString& alvo, const QString& link) {
    ASSERT_EQ(::symlink(QFile::encodeName(alvo).constData(), QFile::encodeName(link).constData()),
              0)
        << link.toStdString();
}

void SegundoNome(const QString& arquivo, const QString& nome) {
    ASSERT_EQ(::link(QFile::encodeName(arquivo).constData(), QFile::encodeName(nome).constData()),
              0)
        << nome.toStdString();
}

QString PastaDaCopia(const QString& arquivo) {
    return QFileInfo(mod_Model::CaminhoCopiaCompactacao(arquivo)).absolutePath();
}

// A road that writes backups into Compacta/: the files it works on (made before the user's links
// are), and what the user does.
struct Estrada {
    const char* nome;
    bool compacta; // the road compacts; the open only looks at the backup
    std::function<QStringList()> arquivos;
    std::function<void(const QStringList&)> faz;
};

class CopiaSemSeguirLink : public ComandoFixture {
protected:
    std::vector<Estrada> Estradas();

    int n_ = 0;
    QString copia_; // the save-as road's new file
};

std::vector<Estrada> CopiaSemSeguirLink::Estradas() {
    return {
        {"closing a study", true,
         [this] { return QStringList{CreateStudy(QString("fecha%1.zuv").arg(++n_), 1)}; },
         [this](const QStringList& f) {
             Abre(f[0]);
             Faz(5);
         }},
        {"the original after a save-as", true,
         [this] {
             copia_ = folder.file(QString("copia%1.zuv").arg(++n_));
             return QStringList{CreateStudy(QString("original%1.zuv").arg(n_), 1)};
         },
         [this](const QStringList& f) {
             Abre(f[0]);
             ui.fileAnswers.push_back(copia_);
             Faz(4);
             EXPECT_EQ(gEstudo->FileName(), copia_);
             EXPECT_TRUE(QFileInfo(copia_).isFile());
         }},
        {"the system files", true,
         [] {
             QStringList sistema;
             for (int i = 0; i < frmCompacta::kPassos; ++i)
                 sistema << zk::folder::findFileNoCase(
                     zk::folder::configFolder(),
                     QString::fromUtf8(frmCompacta::Passos()[i].arquivo));
             return sistema;
         },
         [this](const QStringList&) {
             ui.dialogScripts.push_back([](QDialog& dlg) {
                 QTest::mouseClick(dlg.findChild<QPushButton*>("cmdCompacta"), Qt::LeftButton);
                 return int(QDialog::Accepted);
             });
             Faz(251);
         }},
        {"opening a study", false,
         [this] { return QStringList{CreateStudy(QString("abre%1.zuv").arg(++n_), 1)}; },
         [this](const QStringList& f) { Abre(f[0]); }},
    };
}

TEST_F(CopiaSemSeguirLink, NoRoadWritesABackupThroughALinkBelowCompacta) {
    // Where the user's link lies: the folder the program names for the files' folder, the
    // backup's name in a real folder of the program, or the name of the backup's unfinished copy.
    enum class Onde { Pasta, Copia, Parcial };
    const struct {
        const char* caso;
        Onde onde;
    } casos[] = {
        {"the folder named by the files' folder a link to the user's folder", Onde::Pasta},
        {"the backup's name a link to a user's file", Onde::Copia},
        {"the backup's unfinished name a link to a user's file", Onde::Parcial},
    };
    for (const Estrada& e : Estradas()) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(e.nome) + ", " + c.caso);
            const QStringList arquivos = e.arquivos();
            // Compacta/ holds only what this case puts there.
            QDir(zk::folder::backupFolder()).removeRecursively();
            QDir().mkpath(zk::folder::backupFolder());
            QTemporaryDir usuario;
            const QString u = usuario.path();
            QStringList links;
            QStringList esperadas; // the refusal each compacted file gives
            for (const QString& f : arquivos) {
                const QString nome = QFileInfo(f).fileName();
                const QString pasta = PastaDaCopia(f);
                const QString copiaDe = mod_Model::CaminhoCopiaCompactacao(f);
                // The user's files: one named as the file, with a second name, and one named as
                // its unfinished backup.
                Escreve(u + "/" + nome, "do usuário");
                SegundoNome(u + "/" + nome, u + "/par-" + nome);
                Escreve(u + "/" + nome + ".partial", "do usuário");
                switch (c.onde) {
                case Onde::Pasta:
                    if (!QFileInfo(pasta).isSymLink()) {
                        Link(u, pasta);
                        links << pasta;
                    }
                    esperadas << "Err 76: Não foi possível criar a pasta " + pasta +
                                     "\n\nO caminho \"" + pasta + "\" é um link simbólico para \"" +
                                     u +
                                     "\". As cópias da compactação são gravadas somente em pastas "
                                     "do próprio programa, nunca através de um link, para não "
                                     "alterar pastas ou arquivos do usuário.";
                    break;
                case Onde::Copia:
                    QDir().mkpath(pasta);
                    Link(u + "/" + nome, copiaDe);
                    links << copiaDe;
                    esperadas << "Err 75: Não foi possível criar o arquivo " + copiaDe;
                    break;
                case Onde::Parcial:
                    QDir().mkpath(pasta);
                    Link(u + "/" + nome + ".partial", copiaDe + ".partial");
                    links << copiaDe + ".partial";
                    esperadas << "Err 75: Não foi possível criar o arquivo " + copiaDe + ".partial";
                    break;
                }
            }
            QStringList antes = Arvore(u);
            for (const QString& l : std::as_const(links))
                antes << l + " " + Retrato(l);
            QStringList vivosAntes;
            for (const QString& f : arquivos)
                vivosAntes << Retrato(f);
            ui.clear();

            e.faz(arquivos);

            QStringList depois = Arvore(u);
            for (const QString& l : std::as_const(links))
                depois << l + " " + Retrato(l);
            EXPECT_EQ(depois.join('\n').toStdString(), antes.join('\n').toStdString());
            QStringList vivos;
            for (const QString& f : arquivos)
                vivos << Retrato(f);
            EXPECT_EQ(vivos.join('\n').toStdString(), vivosAntes.join('\n').toStdString());
            EXPECT_EQ(ui.prompts().join('\n').toStdString(),
                      (e.compacta ? esperadas : QStringList()).join('\n').toStdString());
            // The links go before their folder, so that nothing of the user's is reached.
            for (const QString& l : std::as_const(links))
                QFile::remove(l);
        }
    }
}

// Compacta/ kept on a backup disk that is not mounted, or a folder the program names inside it a
// link to what is not there: every compaction is refused naming that link and where it leads,
// nothing is made where it leads, and the live files are as they were. So with a file standing
// in the place of either folder: the message says a file stands there, and the file is as it was.
TEST_F(CopiaSemSeguirLink, ALinkToNothingOrAFileOnTheBackupsWayIsNamed) {
    QTemporaryDir disco;
    const QString ausente = disco.path() + "/desmontado/Compacta";
    const QString compacta = zk::folder::backupFolder();
    const struct {
        const char* caso;
        bool pasta;   // the folder named for the files' folder, not Compacta/ itself
        bool arquivo; // a file there, not a link to nothing
    } casos[] = {{"Compacta/ a link to nothing", false, false},
                 {"the folder named for the files' folder a link to nothing", true, false},
                 {"Compacta/ a file", false, true},
                 {"the folder named for the files' folder a file", true, true}};
    for (const Estrada& e : Estradas()) {
        if (!e.compacta)
            continue;
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(e.nome) + ", " + c.caso);
            const QStringList arquivos = e.arquivos();
            QFile::remove(compacta);
            QDir(compacta).removeRecursively();
            QStringList esperadas;
            QStringList noCaminho; // what the case put in the backups' way
            for (const QString& f : arquivos) {
                const QString lugar = c.pasta ? PastaDaCopia(f) : compacta;
                if (!noCaminho.contains(lugar)) {
                    QDir().mkpath(QFileInfo(lugar).absolutePath());
                    if (c.arquivo)
                        Escreve(lugar, "do usuário");
                    else
                        Link(ausente, lugar);
                    noCaminho << lugar;
                }
                esperadas << "Err 76: Não foi possível criar a pasta " + lugar +
                                 "\n\nO caminho \"" + lugar +
                                 (c.arquivo
                                      ? "\" é um arquivo, não uma pasta. Renomeie-o ou mova-o "
                                        "para outra pasta e tente novamente."
                                      : "\" é um link simbólico para \"" + ausente +
                                            "\", que não existe.");
            }
            QStringList antes;
            for (const QString& l : std::as_const(noCaminho))
                antes << Retrato(l);
            QStringList vivosAntes;
            for (const QString& f : arquivos)
                vivosAntes << Retrato(f);
            ui.clear();

            e.faz(arquivos);

            EXPECT_EQ(ui.prompts().join('\n').toStdString(), esperadas.join('\n').toStdString());
            QStringList depois;
            for (const QString& l : std::as_const(noCaminho))
                depois << Retrato(l);
            EXPECT_EQ(depois, antes);
            QStringList vivos;
            for (const QString& f : arquivos)
                vivos << Retrato(f);
            EXPECT_EQ(vivos.join('\n').toStdString(), vivosAntes.join('\n').toStdString());
            EXPECT_EQ(Arvore(disco.path()), QStringList());
            QFile::remove(compacta);
            QDir(compacta).removeRecursively();
            QDir().mkpath(compacta);
        }
    }
}

// Compacta/ itself may be a link, to keep the backups on another disk: every road still takes
// its backups there.
TEST_F(CopiaSemSeguirLink, CompactaItselfALinkStillTakesTheBackups) {
    QTemporaryDir disco;
    ASSERT_TRUE(QDir(zk::folder::backupFolder()).removeRecursively());
    Link(disco.path(), zk::folder::backupFolder());
    for (const Estrada& e : Estradas()) {
        if (!e.compacta)
            continue;
        SCOPED_TRACE(e.nome);
        const QStringList arquivos = e.arquivos();
        ui.clear();

        e.faz(arquivos);

        EXPECT_EQ(ui.lastPrompt(), "");
        for (const QString& f : arquivos) {
            const QString noDisco = disco.path() + "/" + QFileInfo(PastaDaCopia(f)).fileName() +
                                    "/" + QFileInfo(f).fileName();
            EXPECT_EQ(Retrato(mod_Model::CaminhoCopiaCompactacao(f)), Retrato(noDisco));
            EXPECT_TRUE(QFileInfo(noDisco).isFile() && !QFileInfo(noDisco).isSymLink());
        }
    }
    EXPECT_TRUE(QFileInfo(zk::folder::backupFolder()).isSymLink());
}

} // namespace
