#pragma once

#include "data/ErrorReporter.h"
#include "data/ModelsDatabase.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "reports/config/cls_Print.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"

#include <QStringList>
#include <QTreeWidget>
#include <QVariant>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace zk::test {

// A study of the methodology open on its own model file, the models database lent, and the
// error codes the program reports recorded instead of shown.
class PrintFixture : public ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        SetErrorReporter(this, [this](int codigo, const QString& descricao) {
            erros << codigo;
            descricoesErros << descricao;
        });
        AbreEstudo(1, QStringLiteral("estudo.zuv"));
    }

    void TearDown() override {
        ReleaseErrorReporter(this);
        if (gEstudo && gEstudo->Database && gEstudo->Database->Connected())
            KeepOutput(gEstudo->Database->Connection().path());
        ZuvFixture::TearDown();
    }

    // Opens a new study of CodigoMetodologia codigo, made from its model file.
    void AbreEstudo(int codigo, const QString& nome) {
        static const char* kModelos[] = {"zuv.cfg",          "zuv.cfg",       "zuv-PHA.cfg",
                                         "zuv-FMEA.cfg",     "zuv-HACCP.cfg", "zuv-WhatIf.cfg",
                                         "zuv-CheckList.cfg"};
        // Named after the test (a parameterised one's "/" made a dash), so kept copies do not
        // overwrite each other.
        const QString path = CopyModel(
            QString::fromLatin1(kModelos[codigo - 1]),
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name())
                    .replace(u'/', u'-') +
                u'-' + nome);
        ASSERT_FALSE(path.isEmpty());
        if (!gEstudo->Database)
            gEstudo->Database = std::make_unique<cls_Database>();
        ASSERT_TRUE(gEstudo->Database->OpenDB(path));
        gEstudo->SetEstudoAtual(codigo);
    }

    cls_Database& Estudo() { return *gEstudo->Database; }
    cls_Database& Modelos() { return *ModelsDatabase(); }

    static void Exec(cls_Database& db, const QString& sql, const QVariantList& params = {}) {
        ASSERT_TRUE(db.sqlExec(sql, params)) << sql.toStdString();
    }

    // The first value of the first row; an invalid QVariant for Null or no row.
    static QVariant Valor(cls_Database& db, const QString& sql, const QVariantList& params = {}) {
        Recordset rst;
        if (!db.OpenRst(rst, sql, params))
            return {};
        return rst->value(0);
    }

    // Every row of the query, its columns as texts joined by "|".
    static QStringList Linhas(cls_Database& db, const QString& sql,
                              const QVariantList& params = {}) {
        QStringList linhas;
        Recordset rst;
        if (!db.OpenRst(rst, sql, params))
            return linhas;
        for (; !rst->eof(); rst->moveNext()) {
            QStringList campos;
            for (int i = 0; i < rst->fieldCount(); ++i) {
                const QVariant v = rst->value(i);
                campos << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            linhas << campos.join(u'|');
        }
        return linhas;
    }

    // The study's template row "mtdo000001", whose key prefixes its sections.
    void ModeloDoEstudo() {
        Exec(Estudo(), "INSERT INTO Print_Templates (prte_pkey, prte_tipo_fkey, prte_sequen, "
                       "prte_desc) VALUES ('mtdo000001', 'mtdo0000', '01', 'Modelo')");
    }
    // A standard section of the study under its template key.
    void Secao(const QString& chave, const QString& tipo, int ordem) {
        Exec(Estudo(),
             "INSERT INTO print (prin_pkey, prin_prte_fkey, prin_sequen, prin_tipo_fkey, "
             "prin_desc, prin_ordemimpre, prin_retrato) VALUES (?, ?, '01', ?, ?, ?, 1)",
             {chave, chave.left(10), tipo, tipo, ordem});
    }

    cls_Print print;
    QList<int> erros;
    QStringList descricoesErros;
};

// Ticks the entries of a column list (the worksheet or results editor's) with their widths.
inline void MarcaColunas(QTreeWidget& lista,
                         std::initializer_list<std::pair<int, const char*>> entradas) {
    for (const auto& [i, largura] : entradas) {
        lista.topLevelItem(i)->setCheckState(0, Qt::Checked);
        lista.topLevelItem(i)->setText(1, QString::fromUtf8(largura));
    }
}

} // namespace zk::test
