#pragma once

#include "data/MainWindowHook.h"
#include "data/MethodologyFactory.h"
#include "data/cls_Estudo.h"
#include "data/forms/frmSenhaArquivo.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shell/cls_Zuv.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace zk::test {

// The main window as the study object sees it: records what it was asked to do.
class MainWindowRecorder final : public MainWindowHook {
public:
    MainWindowRecorder() { SetMainWindow(this); }
    ~MainWindowRecorder() override { ReleaseMainWindow(this); }

    QStringList calls;
    QStringList visibleBands;

    void ControlaMenu(int menu) override { calls << QStringLiteral("ControlaMenu(%1)").arg(menu); }
    void SetToolBandVisible(const QString& sKey, bool bVisible) override {
        calls << (bVisible ? "show " : "hide ") + sKey;
        visibleBands.removeAll(sKey);
        if (bVisible)
            visibleBands << sKey;
    }
    void ClearCustomToolbar() override { calls << QStringLiteral("ClearCustomToolbar"); }
};

// A study made as the creation wizard makes it, open in revision 0.
class EstudoFixture : public ZuvFixture {
protected:
    // Keeps the study files a test wrote (ZUVKEL_KEEP_OUTPUT), named after the test.
    void TearDown() override {
        gEstudo.reset();
        if (!qEnvironmentVariable("ZUVKEL_KEEP_OUTPUT").isEmpty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const QString prefixo = QString::fromUtf8(info->test_suite_name()) + '.' +
                                    QString::fromUtf8(info->name()) + '.';
            const QStringList estudos =
                QDir(folder.path())
                    .entryList({"*.zuv", "*.pha", "*.fme", "*.hac", "*.whf", "*.chl"}, QDir::Files);
            for (const QString& nome : estudos) {
                const QString copia = folder.file(prefixo + nome);
                if (QFile::copy(folder.file(nome), copia))
                    KeepOutput(copia);
            }
        }
        ZuvFixture::TearDown();
    }

    QString NovoEstudo(int codigo = 1, const QString& nome = QStringLiteral("estudo.zuv")) {
        const QString path = folder.file(nome);
        EXPECT_TRUE(gEstudo->CriaArquivo(path, codigo));
        EXPECT_FALSE(gEstudo->AbreArquivoDados(path)); // no study row yet
        cls_Database& db = *gEstudo->Database;
        EXPECT_TRUE(db.SetTransation(1));
        EXPECT_TRUE(gEstudo->SalvaDadosEstudo(QStringLiteral("Empresa"), QStringLiteral("Planta"),
                                              QString(), codigo));
        EXPECT_TRUE(db.SetTransation(2));
        gEstudo->SetEstudoAtual(codigo);
        EXPECT_TRUE(CreateMethodologyObject(*gEstudo, codigo));
        gEstudo->SetPkeyRevisao(QStringLiteral("101"));
        return path;
    }

    cls_Database& Db() { return *gEstudo->Database; }

    void Exec(const QString& sql, const QVariantList& params = {}) {
        ASSERT_TRUE(Db().sqlExec(sql, params)) << sql.toStdString();
    }

    // One value of the open study; an invalid QVariant for Null or no row.
    QVariant Valor(const QString& sql, const QVariantList& params = {}) {
        Recordset rst;
        if (!Db().OpenRst(rst, sql, params))
            return {};
        return rst->value(0);
    }

    QStringList Coluna(const QString& sql, const QVariantList& params = {}) {
        QStringList out;
        Recordset rst;
        if (!Db().OpenRst(rst, sql, params))
            return out;
        for (; !rst->eof(); rst->moveNext())
            out << rst->value(0).toString();
        return out;
    }

    // Queues the user's answer to the next study-password dialog; a null text cancels it.
    void RespondeSenha(const QString& senha) {
        ui.dialogScripts.push_back([senha](QDialog& dlg) {
            if (senha.isNull()) {
                QTest::mouseClick(dlg.findChild<QPushButton*>("cmdCancelar"), Qt::LeftButton);
            } else {
                dlg.findChild<QLineEdit*>("txtSenha")->setText(senha);
                QTest::mouseClick(dlg.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
            }
            return dlg.result();
        });
    }

    // How many of the recorded message boxes said text.
    int Mensagens(const QString& text) const {
        int n = 0;
        for (const auto& m : ui.messages)
            n += m.prompt == text ? 1 : 0;
        return n;
    }
};

} // namespace zk::test
