#pragma once

#include "data/cls_Estudo.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/fmea/cls_FMEA.h"
#include "shell/cls_Zuv.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"

#include <QFile>

namespace zk::test {

// Every FMEA field in the wizard's order, by key.
inline const QStringList kCamposFmea{"esco0200", "esco0201", "esco0202", "esco0203", "esco0204",
                                     "esco0205", "esco0206", "esco0207", "esco0208", "esco0210",
                                     "esco0209", "esco0211", "esco0212", "esco0213", "esco0214",
                                     "esco0215", "esco0216", "esco0217"};

// An FMEA definition with the fields of kCamposFmea, the ticked ones in use, and nothing else.
inline DefinicaoEstudo DefinicaoFmea(const QStringList& ticked = kCamposFmea) {
    DefinicaoEstudo def;
    def.empresa = "Petroquímica d'Oeste";
    def.planta = "Utilidades";
    def.descricao = "FMEA das bombas de água de resfriamento";
    for (const QString& tipo : kCamposFmea)
        def.campos.append({"Campo " + tipo.right(2), "mtdo000400" + tipo, ticked.contains(tipo)});
    return def;
}

// A new FMEA study file made from its model file and opened as the open study, with a fresh
// methodology object in its member, as the creation wizard leaves them.
class FmeaStudy : public ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        path = folder.file("fmea.fme");
        ASSERT_TRUE(gEstudo->CriaArquivo(path, 4));
        gEstudo->AbreArquivoDados(path); // no study row yet: False, connection open
        ASSERT_TRUE(gEstudo->Database && gEstudo->Database->Connected());
        gEstudo->Estudo_FMEA = std::make_shared<cls_FMEA>();
    }
    // Keeps the study the test wrote (ZUVKEL_KEEP_OUTPUT), named after the test.
    void TearDown() override {
        gEstudo.reset();
        if (!qEnvironmentVariable("ZUVKEL_KEEP_OUTPUT").isEmpty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const QString copy = folder.file(QString::fromUtf8(info->test_suite_name()) + '.' +
                                             QString::fromUtf8(info->name()) + ".fme");
            QFile::remove(copy);
            if (QFile::copy(path, copy))
                KeepOutput(copy);
        }
        ZuvFixture::TearDown();
    }

    cls_FMEA& Fmea() { return *gEstudo->Estudo_FMEA; }
    cls_Database& Db() { return *gEstudo->Database; }
    cls_Database& Models() { return gZuv->Database; }
    QString Field(const QString& field, const QString& table, const QString& where = QString(),
                  const QVariantList& params = {}) {
        return Db().GetField(field, table, where, params);
    }
    int Count(const QString& table, const QString& where = QString(),
              const QVariantList& params = {}) {
        return Field("count(*)", table, where, params).toInt();
    }
    int ModelsCount(const QString& table, const QString& where = QString(),
                    const QVariantList& params = {}) {
        return Models().GetField("count(*)", table, where, params).toInt();
    }

    QString path;
};

} // namespace zk::test
