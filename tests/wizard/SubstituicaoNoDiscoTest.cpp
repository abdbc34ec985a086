// Every whole-file write of a study (a new study, a save-as, a close and a compaction, the model
// copy of a new file) puts the file that takes the study's name on disk before the rename, and the
// rename after it: a power cut right after the operation loses neither the data nor the new name.
#include "data/MotivoArquivo.h"
#include "data/cls_Estudo.h"
#include "data/mod_Model.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/db/Recordset.h"
#include "tests/methodologies_hazop/DefinicaoHazop.h"
#include "tests/support/RegistroDeDisco.h"
#include "tests/support/ZuvFixture.h"
#include "wizard/CriacaoEstudo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <vector>

namespace {

// One whole-file write of a study: the file that takes the study's name, whether the study is
// then open under it, and the write, true when it succeeded.
struct Escrita {
    const char* caso;
    QString alvo;
    bool abre;
    std::function<bool()> faz;
};

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether the file at path opens with the key and every page of it reads.
bool Inteiro(const QString& path) {
    zk::db::Connection db;
    if (!db.open(path, zk::db::databaseKey()))
        return false;
    auto rst = db.query("pragma integrity_check");
    return rst && !rst->eof() && rst->value(0).toString() == "ok";
}

// The hidden names the program writes beside the files of folder while it writes them whole.
QStringList Ocultos(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\."));
}

class SubstituicaoNoDisco : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        gEstudo->Estudo_HAZOP = std::make_shared<cls_Hazop>();
        estudo = CreateStudy("estudo.zuv", 2, {"Setor A"});
    }

    // Each write starts with no study open. A close tells its failure by a message only.
    std::vector<Escrita> Escritas() {
        return {
            {"a new study from the wizard", folder.file("novo.zuv"), true,
             [this] {
                 return mod_CriacaoEstudo::CriaArquivoEstudo(folder.file("novo.zuv"), 2,
                                                             zk::test::DefinicaoHazop(),
                                                             {true, true, true}, {});
             }},
            {"a save-as", folder.file("copia.zuv"), true,
             [this] {
                 return gEstudo->AbrirEstudo(estudo) &&
                        gEstudo->DuplicaArquivo(folder.file("copia.zuv"));
             }},
            {"a close", estudo, false,
             [this] {
                 if (!gEstudo->AbrirEstudo(estudo))
                     return false;
                 const qsizetype antes = ui.messages.size() + ui.dialogs.size();
                 gEstudo->FecharEstudo();
                 return ui.messages.size() + ui.dialogs.size() == antes;
             }},
            {"a compaction", estudo, false, [this] { return mod_Model::CompactaBanco(estudo); }},
            {"the model copy of a new file", folder.file("modelo.zuv"), false,
             [this] { return gEstudo->CriaArquivo(folder.file("modelo.zuv"), 2); }},
        };
    }

    void FechaEstudoAberto() {
        if (gEstudo->EstudoAtual() != 0)
            gEstudo->FecharEstudo();
    }

    QString estudo;
};

TEST_F(SubstituicaoNoDisco, EveryWholeFileWriteOfAStudyPutsItsDataAndItsRenameOnDisk) {
    for (const Escrita& e : Escritas()) {
        SCOPED_TRACE(e.caso);
        FechaEstudoAberto();
        const zk::test::RegistroDeDisco registro;
        ASSERT_TRUE(e.faz());
        EXPECT_EQ(registro.FaltaNoDisco(e.alvo).toStdString(), "");
    }
    EXPECT_EQ(ui.lastPrompt(), "");
}

// A file system whose folders take no sync (VirtualBox's shared folders, some network and FUSE
// mounts) refuses it with EINVAL or EOPNOTSUPP: every write still succeeds, its file whole. A
// folder sync that fails otherwise (EIO) is still a failure, and told.
TEST_F(SubstituicaoNoDisco, AFolderSyncTheFileSystemDoesNotOfferIsNoFailure) {
    for (const auto& c : zk::test::kRecusasDePasta) {
        for (const Escrita& e : Escritas()) {
            SCOPED_TRACE(std::string(c.nome) + ", " + e.caso);
            FechaEstudoAberto();
            ui.clear();
            bool fez = false;
            {
                zk::test::RegistroDeDisco registro;
                registro.RecusaSincronizarPastas(c.erro);
                fez = e.faz();
            }
            EXPECT_EQ(fez, c.naoOferecida);
            if (c.naoOferecida) {
                EXPECT_EQ(ui.lastPrompt(), "");
                EXPECT_EQ(ui.dialogs.join(' ').toStdString(), "");
                if (e.abre)
                    EXPECT_EQ(gEstudo->FileName(), e.alvo);
                FechaEstudoAberto();
                EXPECT_TRUE(Inteiro(e.alvo));
            } else {
                EXPECT_EQ(ui.messages.size() + ui.dialogs.size(), 1);
            }
            EXPECT_EQ(Ocultos(folder.path()).join(' ').toStdString(), "");
        }
    }
}

// A rename refused for want of room (the folder has none for the name) is a full disk, told in
// the user's words: the file at the name is as it was.
TEST_F(SubstituicaoNoDisco, ARenameRefusedForSpaceIsAFullDiskThatLostNothing) {
    for (const Escrita& e : Escritas()) {
        SCOPED_TRACE(e.caso);
        FechaEstudoAberto();
        if (e.alvo != estudo) {
            QFile anterior(e.alvo);
            ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
            anterior.write("arquivo anterior");
        }
        const QByteArray antes = Bytes(e.alvo);
        ui.clear();
        bool fez = true;
        {
            zk::test::RegistroDeDisco registro;
            registro.RecusaRenomearPara(e.alvo, ENOSPC);
            fez = e.faz();
        }
        EXPECT_FALSE(fez);
        EXPECT_EQ(ui.dialogs.join(' ').toStdString(), "");
        const QStringList mensagens = ui.prompts();
        EXPECT_EQ(mensagens.join('\n').toStdString(),
                  MotivoArquivo::DiscoCheio(e.alvo).toStdString());
        EXPECT_TRUE(mensagens.join('\n').contains("Nada foi perdido"));
        EXPECT_EQ(Bytes(e.alvo), antes);
        EXPECT_EQ(Ocultos(folder.path()).join(' ').toStdString(), "");
    }
}

} // namespace
