#include "tests/support/ZuvFixture.h"

#include "data/cls_Estudo.h"
#include "data/cls_Model.h"
#include "data/forms/frmSenhaArquivo.h"
#include "methodologies/MetodologiaFactory.h"
#include "platform/folder/ProgramFolder.h"
#include "shell/cls_Zuv.h"

#include <QFile>

namespace zk::test {

void ZuvFixture::SetUp() {
    gModel = std::make_unique<cls_Model>();
    gZuv = std::make_unique<cls_Zuv>();
    ASSERT_TRUE(gZuv->Database.Connected()) << "models database did not open";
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
    QFile::remove(target);
    if (!QFile::copy(source, target))
        return {};
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

} // namespace zk::test
