/*
 * Builds the global objects around each test and makes study files for it. SetUp creates gModel,
 * gZuv and gEstudo in that order, and TearDown drops them in reverse. CreateStudy takes gEstudo
 * through create, open, fill and close, so the test finds a finished file and no open study.
 */
#include "tests/support/ZuvFixture.h"

#include "data/cls_Estudo.h"
#include "data/cls_Model.h"
#include "data/forms/frmSenhaArquivo.h"
#include "methodologies/MetodologiaFactory.h"
#include "platform/folder/ProgramFolder.h"
#include "shell/cls_Zuv.h"

#include <QDateTime>
#include <QFile>

#include <stdexcept>

namespace zk::test {

void ZuvFixture::SetUp() {
    gModel = std::make_unique<cls_Model>();
    gZuv = std::make_unique<cls_Zuv>();
    // Thrown, not asserted: an assertion would end this function only, and the fixture built on
    // this one would go on without the models database. gtest reports the throw as the test's
    // failure and runs TearDown, which finds no study.
    if (!gZuv->Database.Connected())
        throw std::runtime_error(
            ("the models database did not open: " + gZuv->MotivoFalhaModelos() +
             "\n(the model files are built with the database key in force at build time: "
             "ZUVKEL_DB_KEY)")
                .toStdString());
    gEstudo = std::make_unique<cls_Estudo>();
    InstalaMetodologias();
    InstalaPedidoSenha();
}

void ZuvFixture::TearDown() {
    gEstudo.reset();
    gZuv.reset();
    gModel.reset();
}

QString ZuvFixture::CopyModel(const QString& modelName, const QString& studyName) {
    const QString source = folder::findFileNoCase(folder::configFolder(), modelName);
    const QString target = folder.file(studyName);
    // QFile::copy refuses to overwrite, so an earlier study of the same name goes first.
    QFile::remove(target);
    // A failed copy is told only by the empty path, which the caller has to check.
    if (!QFile::copy(source, target))
        return {};
    // QFile::copy carries the source's permissions over, and a read-only model would give a study
    // that can't be written.
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QString ZuvFixture::CreateStudy(const QString& fileName, int tipo, const QStringList& sectors,
                                int revisions) {
    const QString path = folder.file(fileName);
    // EXPECT is used throughout, as gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(gEstudo->CriaArquivo(path, tipo));
    gEstudo->AbreArquivoDados(path);
    EXPECT_TRUE(gEstudo->Database->SetTransation(1));
    EXPECT_TRUE(gEstudo->SalvaDadosEstudo("Empresa " + fileName, "Planta", "Descrição", tipo));
    EXPECT_TRUE(gEstudo->Database->SetTransation(2));
    gEstudo->SetEstudoAtual(tipo);
    gEstudo->SetPkeyRevisao("101");
    for (const QString& s : sectors) {
        QString chave;
        EXPECT_TRUE(gEstudo->SalvaSetor(s, "", QDateTime::currentDateTime(), "", chave,
                                        QDateTime(QDate(1001, 1, 1), QTime(0, 0))));
    }
    // Revision keys count up from 101. With revisions = 3 the loop closes 101 and 102 and leaves
    // 103 open; with 1 it doesn't run.
    for (int r = 1; r < revisions; ++r) {
        EXPECT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "fim"));
        EXPECT_TRUE(gEstudo->AbrirRevisao());
        gEstudo->SetPkeyRevisao(QString::number(101 + r));
    }
    gEstudo->FecharEstudo();
    // Drops the messages recorded while the study was built, so the test counts only its own.
    ui.clear();
    return path;
}

} // namespace zk::test
