#pragma once

#include "data/cls_Estudo.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"

#include <QFile>

namespace zk::test {

// A new HAZOP study file made from its model file and opened as the open study, with a fresh
// methodology object in its member, as the creation wizard leaves them.
class HazopStudy : public ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        path = folder.file("hazop.zuv");
        ASSERT_TRUE(gEstudo->CriaArquivo(path, 2));
        gEstudo->AbreArquivoDados(path); // no study row yet: False, connection open
        ASSERT_TRUE(gEstudo->Database && gEstudo->Database->Connected());
        gEstudo->Estudo_HAZOP = std::make_shared<cls_Hazop>();
    }
    // Keeps the study the test wrote (ZUVKEL_KEEP_OUTPUT), named after the test.
    void TearDown() override {
        gEstudo.reset();
        if (!qEnvironmentVariable("ZUVKEL_KEEP_OUTPUT").isEmpty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const QString copy = folder.file(QString::fromUtf8(info->test_suite_name()) + '.' +
                                             QString::fromUtf8(info->name()) + ".zuv");
            QFile::remove(copy);
            if (QFile::copy(path, copy))
                KeepOutput(copy);
        }
        ZuvFixture::TearDown();
    }

    cls_Hazop& Hazop() { return *gEstudo->Estudo_HAZOP; }
    cls_Database& Db() { return *gEstudo->Database; }
    QString Field(const QString& field, const QString& table, const QString& where = QString(),
                  const QVariantList& params = {}) {
        return Db().GetField(field, table, where, params);
    }
    int Count(const QString& table, const QString& where = QString(),
              const QVariantList& params = {}) {
        return Field("count(*)", table, where, params).toInt();
    }
    QByteArray FileBytes() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString path;
};

} // namespace zk::test
