/*
 * Puts a PHA study file on disk for a test and supplies the data to fill it. SetUp only creates
 * and opens the file; the test itself passes the result of Definicao to CriaEstudo, and then reads
 * the tables through Field and Count. RiscoPha both fills the matrix and gives the codes a test
 * expects from it, so the two cannot drift apart.
 */
#pragma once

#include "data/cls_Estudo.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/pha/TipoCampoPHA.h"
#include "methodologies/pha/cls_Pha.h"
#include "methodologies/pha/mod_PHA.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"

#include <QFile>

namespace zk::test {

// Risk code of a frequency and a severity in the matrices the PHA tests write.
inline QString RiscoPha(int f, int s, int n) {
    // The remainder keeps the number between 1 and n, so the code is one of the risk categories
    // that Definicao makes: f = 2, s = 3, n = 4 gives 6 % 4 + 1 = 3, "R3".
    return QStringLiteral("R%1").arg((f * s) % n + 1);
}

// A new PHA study file made from its model file and opened as the open study, with a fresh
// methodology object in its member, as the creation wizard leaves them.
class PhaStudy : public ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        path = folder.file("pha.pha");
        ASSERT_TRUE(gEstudo->CriaArquivo(path, 3));
        gEstudo->AbreArquivoDados(path);
        ASSERT_TRUE(gEstudo->Database && gEstudo->Database->Connected());
        gEstudo->Estudo_PHA = std::make_shared<cls_Pha>();
    }
    void TearDown() override {
        // The study is let go before its file is copied below and before the base class cleans up.
        gEstudo.reset();
        if (!qEnvironmentVariable("ZUVKEL_KEEP_OUTPUT").isEmpty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const QString copy = folder.file(QString::fromUtf8(info->test_suite_name()) + '.' +
                                             QString::fromUtf8(info->name()) + ".pha");
            // QFile::copy does not overwrite, so a file already under this name has to go first.
            QFile::remove(copy);
            if (QFile::copy(path, copy))
                KeepOutput(copy);
        }
        ZuvFixture::TearDown();
    }

    // A definition with the fields of types (in that order, all ticked), an n × n matrix and
    // the given factors.
    static DefinicaoEstudo Definicao(const QList<int>& tipos, int n = 4,
                                     const QStringList& fatores = {"Fator humano", "Manutenção"}) {
        DefinicaoEstudo def;
        def.empresa = "Refinaria d'Oeste";
        def.planta = "Unidade 2";
        def.descricao = "Esferas de GLP";
        for (int t : tipos)
            def.campos.append(
                {QStringLiteral("Campo %1").arg(t), "mtdo000300" + TipoCampoPHA::Chave(t), true});
        def.guias[TipoCampoPHA::GuiaPerigoEvento] = {"Liberação de GLP"};
        def.guias[TipoCampoPHA::GuiaCausas] = {"Ruptura", "Furo"};
        def.guias[TipoCampoPHA::GuiaConsequencias] = {"Incêndio"};
        def.guias[TipoCampoPHA::GuiaPerigo] = {"Inflamável"};
        def.guias[TipoCampoPHA::GuiaEvento] = {"Vazamento", "Explosão"};
        // The kind picks the letter from "FSR": kind 2 with i = 3 gives "S3".
        for (int kind = 1; kind <= 3; ++kind)
            for (int i = 1; i <= n; ++i)
                def.categorias[kind].append(
                    {QStringLiteral("%1%2").arg(QChar("FSR"[kind - 1])).arg(i), "Nome", "Desc"});
        for (int i = 1; i <= n; ++i) {
            def.matrizFrequencias << QStringLiteral("F%1").arg(i);
            def.matrizSeveridades << QStringLiteral("S%1").arg(i);
        }
        // One row per frequency and one column per severity, so F2 with S3 is matrizRiscos[1][2].
        for (int f = 1; f <= n; ++f) {
            QStringList row;
            for (int s = 1; s <= n; ++s)
                row << RiscoPha(f, s, n);
            def.matrizRiscos << row;
        }
        def.fatores = fatores;
        def.bExibirFatoresAutomatico = true;
        return def;
    }

    // The reference is good until TearDown resets gEstudo.
    cls_Pha& Pha() { return *gEstudo->Estudo_PHA; }
    cls_Database& Db() { return *gEstudo->Database; }
    QString Field(const QString& field, const QString& table, const QString& where = QString(),
                  const QVariantList& params = {}) {
        return Db().GetField(field, table, where, params);
    }
    // The count comes back as text; toInt makes 0 of an empty or non-numeric answer.
    int Count(const QString& table, const QString& where = QString(),
              const QVariantList& params = {}) {
        return Field("count(*)", table, where, params).toInt();
    }

    QString path;
};

} // namespace zk::test
