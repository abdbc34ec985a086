#include "data/cls_Database.h"
#include "shell/cls_Zuv.h"
#include "shell/frmSuporteTecnico.h"
#include "tests/support/ZuvFixture.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using zk::test::ZuvFixture;

// Receives the addresses the program hands to the desktop.
class Receptor : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void abre(const QUrl& url) { urls << url; }
};

class SuporteTecnico : public ZuvFixture {};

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
    Receptor receptor;
    QDesktopServices::setUrlHandler("mailto", &receptor, "abre");

    frmSuporteTecnico f;
    f.show();
    EXPECT_EQ(f.txtNome->text(), "");
    EXPECT_EQ(f.txtTel->text(), "(11) 1234-5678");
    EXPECT_EQ(f.txtFax->text(), "(11) 8765-4321");
    EXPECT_EQ(f.txtEmail->text(), "eu@empresa.com.br");
    f.txtNome->setText("José");
    f.txtProblema->setPlainText("Não abre.\nJá tentei.");
    QTest::mouseClick(f.cmdEnviar, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("mailto");

    ASSERT_EQ(receptor.urls.size(), 1);
    const QString corpo = Item(receptor.urls[0], "body");
    EXPECT_TRUE(corpo.contains("Nome: José\r\nTelefone: (11) 1234-5678\r\n"));
    EXPECT_TRUE(corpo.endsWith("\r\nNão abre.\r\nJá tentei."));
    EXPECT_FALSE(f.isVisible());

    // Cancel sends nothing.
    QDesktopServices::setUrlHandler("mailto", &receptor, "abre");
    frmSuporteTecnico g;
    g.show();
    QTest::mouseClick(g.cmdCancelar, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("mailto");
    EXPECT_EQ(receptor.urls.size(), 1);
}

} // namespace

#include "SuporteTecnicoTest.moc"
