#include "data/cls_Database.h"
#include "platform/shell/Shell.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "shell/frmSuporteTecnico.h"
#include "tests/support/ZuvFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using zk::test::ZuvFixture;

// The desktop replaced: it records the addresses the program hands it and opens them.
class SuporteTecnico : public ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        zk::shell::setOpener([this](const QUrl& url) {
            abertas << url;
            return true;
        });
    }
    void TearDown() override {
        zk::shell::setOpener(nullptr);
        ZuvFixture::TearDown();
    }
    QList<QUrl> abertas;
};

QString Item(const QUrl& url, const char* nome) {
    return QUrlQuery(url).queryItemValue(QString::fromLatin1(nome), QUrl::FullyDecoded);
}

TEST_F(SuporteTecnico, EveryLabelIsInTheBodyEvenWithEmptyBoxes) {
    const QUrl url = frmSuporteTecnico::UrlSuporte({}, {}, {}, {}, {}, QDate(2026, 3, 7));
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), frmSuporteTecnico::EnderecoSuporte());
    EXPECT_EQ(Item(url, "subject"), "Suporte Técnico");
    const QString tracos(34, '-');
    EXPECT_EQ(Item(url, "body"), "Dados do Suporte Técnico:\r\n" + tracos +
                                     "\r\nNome: \r\nTelefone: \r\nFax: \r\nE-Mail: \r\n"
                                     "Data de Envio: 07/03/2026\r\n\r\n"
                                     "Descrição do Problema:\r\n" +
                                     tracos + "\r\n");
}

TEST_F(SuporteTecnico, TypedValuesCannotAddRecipientsOrHeaders) {
    const QString nome = "Ana&cc=intruso@x.com";
    const QString problema = "linha 1\r\nlinha 2 %0D%0ABcc: outro@x.com # 100%";
    const QUrl url =
        frmSuporteTecnico::UrlSuporte(nome, "?to=a@b.c", "", "x@y.z", problema, QDate(2026, 1, 2));
    ASSERT_TRUE(url.isValid());
    const QUrlQuery q(url);
    QStringList nomes;
    for (const auto& item : q.queryItems())
        nomes << item.first;
    EXPECT_EQ(nomes, QStringList({"subject", "body"}));
    EXPECT_EQ(url.fragment(), QString());
    const QString corpo = Item(url, "body");
    EXPECT_TRUE(corpo.contains("Nome: " + nome + "\r\n"));
    EXPECT_TRUE(corpo.contains("Telefone: ?to=a@b.c\r\n"));
    EXPECT_TRUE(corpo.endsWith(problema));
}

TEST_F(SuporteTecnico, SendHandsTheRequestToTheMailProgramWithTheStoredContacts) {
    ASSERT_TRUE(gZuv->Database.sqlExec(
        "insert into dadosusuario (daus_Pkey, daus_nome, daus_telefone, daus_fax, daus_email) "
        "values (1, 'Empresa', '(11) 1234-5678', '(11) 8765-4321', 'eu@empresa.com.br')"));

    frmSuporteTecnico f;
    f.show();
    EXPECT_EQ(f.txtNome->text(), "");
    EXPECT_EQ(f.txtTel->text(), "(11) 1234-5678");
    EXPECT_EQ(f.txtFax->text(), "(11) 8765-4321");
    EXPECT_EQ(f.txtEmail->text(), "eu@empresa.com.br");
    f.txtNome->setText("José");
    f.txtProblema->setPlainText("Não abre.\nJá tentei.");
    QTest::mouseClick(f.cmdEnviar, Qt::LeftButton);

    ASSERT_EQ(abertas.size(), 1);
    const QString corpo = Item(abertas[0], "body");
    EXPECT_TRUE(corpo.contains("Nome: José\r\nTelefone: (11) 1234-5678\r\n"));
    EXPECT_TRUE(corpo.endsWith("\r\nNão abre.\r\nJá tentei."));
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(ui.messages.isEmpty());

    // Cancel sends nothing.
    frmSuporteTecnico g;
    g.show();
    QTest::mouseClick(g.cmdCancelar, Qt::LeftButton);
    EXPECT_EQ(abertas.size(), 1);
}

// The desktop's launcher, handed the request, answers by its exit status. One it has no program
// for, or whose program fails, is said with the address and the cause, as for help and Sobre's
// address, and the window stays with what was typed, Enviar ready again; so when there is no
// launcher and the desktop's other roads fail. One it opens closes the window, and so does a
// launcher still running when the wait ends: it waits for the mail program it started. The
// window closed at once, saying nothing, and the description was lost.
TEST_F(SuporteTecnico, ARequestTheDesktopCannotOpenIsSaidAndTheWindowKeepsItsText) {
    zk::shell::setOpener(nullptr);
    const QByteArray path = qgetenv("PATH");
    const QString problema = "Ação d'água não \"salva\";\nO relatório sai em branco.";
    struct Caso {
        const char* nome;
        const char* launcher; // the launcher's script after the line that keeps what it got;
                              // nullptr: there is no launcher
        const char* causa;    // nullptr: the window closes and nothing is said
    };
    const Caso casos[] = {
        {"no program for it", "exit 3",
         "Não há nenhum programa instalado para abrir este tipo de endereço."},
        {"the program failed", "exit 4", "O programa que deveria abrir o endereço falhou."},
        {"no launcher", nullptr, "Não foi encontrado nenhum programa para abrir o endereço."},
        {"opened", "exit 0", nullptr},
        {"still running when the wait ends", "exec sleep 60", nullptr},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ui.messages.clear();
        const QString pasta = folder.file(QStringLiteral("desktop-%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(pasta));
        const QString recebido = pasta + "/recebido";
        if (c.launcher) {
            QFile script(pasta + "/xdg-open");
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            // Written aside and renamed, so the file is never seen before it is whole.
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.tmp' && mv '%1.tmp' "
                                        "'%1'\n%2\n")
                             .arg(recebido, QString::fromLatin1(c.launcher))
                             .toUtf8());
            script.close();
            script.setPermissions(script.permissions() | QFile::ExeOwner);
        }
        frmSuporteTecnico f;
        f.show();
        f.txtNome->setText("José");
        f.txtProblema->setPlainText(problema);
        qputenv("PATH", c.launcher ? pasta.toUtf8() + ":" + path : pasta.toUtf8());
        QTest::mouseClick(f.cmdEnviar, Qt::LeftButton);
        qputenv("PATH", path);
        if (c.launcher) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(recebido); }, 10000));
            QFile entregue(recebido);
            EXPECT_TRUE(entregue.open(QIODevice::ReadOnly));
            // The mail's lines end as mail programs expect them.
            EXPECT_TRUE(Item(QUrl(QString::fromUtf8(entregue.readAll())), "body")
                            .endsWith(QString(problema).replace("\n", "\r\n")));
        }
        if (c.causa) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !ui.messages.isEmpty(); }, 10000));
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_EQ(ui.messages[0].prompt.toStdString(),
                      ("Não foi possível abrir a mensagem para o Suporte Técnico:\n" +
                       frmSuporteTecnico::EnderecoSuporte() + "\n\n" + QString::fromUtf8(c.causa))
                          .toStdString());
            EXPECT_EQ(ui.messages[0].style, zk::ui::vbExclamation);
            // Past the wait, once: the window stays.
            if (n == 1)
                QTest::qWait(frmSuporteTecnico::kEsperaDesktopMs + 500);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.txtProblema->toPlainText(), problema);
            EXPECT_EQ(f.txtNome->text(), "José");
            EXPECT_TRUE(f.cmdEnviar->isEnabled());
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); },
                                        frmSuporteTecnico::kEsperaDesktopMs + 10000));
            QTest::qWait(300);
            EXPECT_TRUE(ui.messages.isEmpty());
        }
    }
    EXPECT_TRUE(abertas.isEmpty());
}

} // namespace
