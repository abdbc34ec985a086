#pragma once

#include "data/cls_Estudo.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/haccp/TipoCampoHACCP.h"
#include "methodologies/haccp/cls_HACCP.h"
#include "methodologies/haccp/mod_HACCP.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"

#include <QFile>

namespace zk::test {

// Risk code of a frequency and a severity in the matrices the HACCP tests write.
inline QString RiscoHaccp(int f, int s, int n) {
    return QStringLiteral("R%1").arg((f + 2 * s) % n + 1);
}

// A new HACCP study file made from its model file and opened as the open study, with a fresh
// methodology object in its member, as the creation wizard leaves them.
class HaccpStudy : public ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        path = folder.file("haccp.hac");
        ASSERT_TRUE(gEstudo->CriaArquivo(path, 5));
        gEstudo->AbreArquivoDados(path);
        ASSERT_TRUE(gEstudo->Database && gEstudo->Database->Connected());
        gEstudo->Estudo_HACCP = std::make_shared<cls_HACCP>();
    }
    void TearDown() override {
        gEstudo.reset();
        if (!qEnvironmentVariable("ZUVKEL_KEEP_OUTPUT").isEmpty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const QString copy = folder.file(QString::fromUtf8(info->test_suite_name()) + '.' +
                                             QString::fromUtf8(info->name()) + ".hac");
            QFile::remove(copy);
            if (QFile::copy(path, copy))
                KeepOutput(copy);
        }
        ZuvFixture::TearDown();
    }

    // A definition with the fields of types (in that order, all ticked), a hazard entry or two
    // in each bank and an n × n matrix.
    static DefinicaoEstudo Definicao(const QList<int>& tipos, int n = 4) {
        DefinicaoEstudo def;
        def.empresa = "Laticínios d'Oeste";
        def.planta = "Pasteurização";
        def.descricao = "Leite pasteurizado";
        const TabelaTipoCampo& t = TipoCampoHACCP::Tabela();
        for (int tipo : tipos)
            def.campos.append(
                {QStringLiteral("Campo %1").arg(tipo), "mtdo000500" + t.Chave(tipo), true});
        def.guias[TipoCampoHACCP::GuiaBiologico] = {"Salmonella spp.", "Listeria"};
        def.guias[TipoCampoHACCP::GuiaFisico] = {"Fragmentos de vidro"};
        def.guias[TipoCampoHACCP::GuiaQuimico] = {"Resíduo de soda cáustica"};
        def.guias[TipoCampoHACCP::GuiaOutros] = {"Rótulo trocado", "Embalagem d'outro lote"};
        for (int kind = 1; kind <= 3; ++kind)
            for (int i = 1; i <= n; ++i)
                def.categorias[kind].append(
                    {QStringLiteral("%1%2").arg(QChar("FSR"[kind - 1])).arg(i), "Nome", "Desc"});
        for (int i = 1; i <= n; ++i) {
            def.matrizFrequencias << QStringLiteral("F%1").arg(i);
            def.matrizSeveridades << QStringLiteral("S%1").arg(i);
        }
        for (int f = 1; f <= n; ++f) {
            QStringList row;
            for (int s = 1; s <= n; ++s)
                row << RiscoHaccp(f, s, n);
            def.matrizRiscos << row;
        }
        return def;
    }
    // Every field type once, in number order.
    static QList<int> TodosOsCampos() {
        QList<int> tipos;
        for (int i = TipoCampoHACCP::kPrimeiro; i <= TipoCampoHACCP::kUltimo; ++i)
            tipos << i;
        return tipos;
    }

    cls_HACCP& Haccp() { return *gEstudo->Estudo_HACCP; }
    cls_Database& Db() { return *gEstudo->Database; }
    QString Field(const QString& field, const QString& table, const QString& where = QString(),
                  const QVariantList& params = {}) {
        return Db().GetField(field, table, where, params);
    }
    int Count(const QString& table, const QString& where = QString(),
              const QVariantList& params = {}) {
        return Field("count(*)", table, where, params).toInt();
    }

    QString path;
};

} // namespace zk::test
