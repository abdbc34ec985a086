/*
 * Exercises the configuration object held in gZuv: its named settings, the error window it raises,
 * the user's company data and the way it opens on a program folder that fails it. Most tests use
 * the shared fixture, which supplies the global objects, a temporary folder and `ui`, a recorder
 * of message boxes and dialogs. A dialog is answered by a script, so the script has to be queued
 * in ui.dialogScripts before the call that opens the dialog. The last two tests set up their own
 * folder and recorder, because the files must be altered before the constructor of cls_Zuv runs.
 */
#include "shell/cls_Zuv.h"
#include "data/cls_Estudo.h"
#include "data/cls_Model.h"
#include "platform/db/Connection.h"
#include "platform/folder/ProgramFolder.h"
#include "shell/CodigoErro.h"
#include "shell/frmExibeErros.h"
#include "tests/support/ZuvFixture.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using zk::test::ZuvFixture;

class ConfigurationObject : public ZuvFixture {};

// An unknown name reads as empty text, and writing to it returns false without creating the
// setting, which the second read confirms.
TEST_F(ConfigurationObject, ReadsAndWritesSettingsByName) {
    EXPECT_EQ(gZuv->Setting("NaoExiste"), "");
    EXPECT_FALSE(gZuv->SetSetting("NaoExiste", "1"));
    EXPECT_EQ(gZuv->Setting("NaoExiste"), "");

    // Each value must come back exactly as written, the blank one and those with apostrophes
    // included. The last one stays stored and serves as the reference for the check after the
    // loop.
    const QString values[] = {"0", "it's", "a'b'c", "", "O'Brien; DROP TABLE Setting"};
    for (const QString& value : values) {
        EXPECT_TRUE(gZuv->SetSetting("ShowInitMessage", value));
        EXPECT_EQ(gZuv->Setting("ShowInitMessage"), value);
    }
    // A name with an apostrophe reaches the database as a value, not as SQL.
    EXPECT_EQ(gZuv->Setting("x' or '1'='1"), "");
    // Joined into the SQL text, this name would match every row and put "9" in all of them.
    // ShowInitMessage still holding values[4] shows that no row was touched.
    EXPECT_FALSE(gZuv->SetSetting("x' or '1'='1", "9"));
    EXPECT_EQ(gZuv->Setting("ShowInitMessage"), values[4]);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// The update goes straight to the row with key '02', past SetSetting, so the read by name proves
// that TamanhoBFerramentas and key '02' stand for the same row.
TEST_F(ConfigurationObject, IconSizeWrittenByKeyIsReadByName) {
    ASSERT_TRUE(
        gZuv->Database.sqlExec("UPDATE Setting SET sett_value = '3' WHERE sett_pkey = '02'"));
    EXPECT_EQ(gZuv->Setting("TamanhoBFerramentas"), "3");
}

TEST_F(ConfigurationObject, AutoSaveMinutesSurviveANewObject) {
    EXPECT_TRUE(gZuv->SetMinutosAutoSalvamento("15"));
    // The new object is built before the assignment destroys the old one, so both exist for a
    // moment. Reading "15" from the new one shows that the value was stored and not just
    // remembered.
    gZuv = std::make_unique<cls_Zuv>();
    EXPECT_EQ(gZuv->MinutosAutoSalvamento(), "15");
    EXPECT_TRUE(gZuv->SetMinutosAutoSalvamento("0"));
    EXPECT_EQ(gZuv->MinutosAutoSalvamento(), "0");
}

// The program's error codes and their messages, as the user must see them.
const struct {
    // The table has 28 rows: 25 codes with a message of their own, then -10, 91 and 0, which share
    // the general message.
    int code;
    // UTF-8 text, so it is turned into a QString with fromUtf8 before it is compared.
    const char* message;
} kCodigosErro[] = {
    {-1021, "Não foi possível abrir o conteúdo dos dados."},
    {-1020, "Não foi possível abrir o arquivo de Modelos."},
    {-1001, "AddNew ou Edit não especificados."},
    {-1000, "O tipo de dados informado ao método não é válido!"},
    {-270, "Não foi possível salvar as configurações da barra personalizada."},
    {-260, "Não foi possível compactar o arquivo de dados."},
    {-254, "O número de modelos já chegou ao limite."},
    {-253, "Não é permitida a exclusão de modelos padrões."},
    {-252, "Não foi possível aplicar o modelo atual."},
    {-251, "Não foi possível salvar o modelo atual."},
    {-250, "Não foi possível excluir o modelo atual."},
    {-201, "Não foi possível carregar a figura."},
    {-200, "Não foi possível salvar a figura."},
    {-102, "Erro ao exportar o arquivo."},
    {-101, "Não foi possível copiar o arquivo de Modelos."},
    {-100, "Não foi possível criar o arquivo de estudos."},
    {-11, "Não foi possível inserir a seção atual."},
    {-9, "Não foi possível salvar as guias necessárias para o estudo."},
    {-8, "Não foi possível crias as guias necessárias para o estudo."},
    {-7, "Não foi possível salvar a lista de membros atual."},
    {-6, "Não foi possível salvar o anexo atual."},
    {-5, "Não foi possível salvar as configurações atuais."},
    {-4, "Não foi possível salvar a planilha de itens."},
    {-3, "Não foi possível salvar a folha de rosto do arquivo."},
    {-2, "Não foi possível salvar os dados da equipe atual."},
    {-10, "Ocorreu um erro durante a execução do programa."},
    {91, "Ocorreu um erro durante a execução do programa."},
    {0, "Ocorreu um erro durante a execução do programa."},
};

TEST_F(ConfigurationObject, ShowErrorShowsTheCataloguedMessage) {
    for (const auto& c : kCodigosErro) {
        QString shownMessage, shownDescription, caption;
        // The script runs while ShowError has its dialog open. It copies the texts out while the
        // labels still exist, closes the window through its button and hands back the result of
        // that click.
        ui.dialogScripts.push_back([&](QDialog& dlg) {
            caption = dlg.windowTitle();
            shownMessage = dlg.findChild<QLabel*>("lblMsgErro")->text();
            shownDescription = dlg.findChild<QLabel*>("lblErroVB")->text();
            QTest::mouseClick(dlg.findChild<QPushButton*>("Command1"), Qt::LeftButton);
            return dlg.result();
        });
        gZuv->ShowError(c.code, "descrição do erro");
        EXPECT_EQ(caption, "Erro detectado durante operação do Sistema");
        EXPECT_EQ(shownMessage, QString::fromUtf8(c.message)) << c.code;
        EXPECT_EQ(shownDescription, "descrição do erro");
    }
    // One dialog for each row, 28 in all; a code that was silently skipped or shown twice would
    // change the count.
    EXPECT_EQ(ui.dialogs.size(), int(std::size(kCodigosErro)));
    EXPECT_EQ(ui.dialogs.first(), "frmExibeErros");
    // The table lists no code the catalogue does not.
    EXPECT_EQ(CodigoErroEnd() - CodigoErroBegin(), 25);
}

TEST_F(ConfigurationObject, DataLayerErrorsReachTheErrorWindowOfTheNewestObject) {
    // The compaction utility replaces the object: the old one goes after the new one exists.
    gZuv = std::make_unique<cls_Zuv>();
    // Gives the table a row first, so that the absent picture file is what makes SaveBinary fail
    // below.
    ASSERT_TRUE(gZuv->SalvaDadosUsuario("Empresa", "", false, "", "", "", "", "", "", "", "", "",
                                        "", "", "", "", ""));
    QString shownMessage;
    ui.dialogScripts.push_back([&](QDialog& dlg) {
        shownMessage = dlg.findChild<QLabel*>("lblMsgErro")->text();
        return 0;
    });
    // Nothing ever creates sumiu.png. The call is made on the database object, not on gZuv, so the
    // window can appear only if the data layer's error is passed on to the current configuration
    // object.
    EXPECT_FALSE(
        gZuv->Database.SaveBinary("dadosusuario", "", "daus_logotipo", folder.file("sumiu.png")));
    EXPECT_TRUE(ui.messages.isEmpty()) << "not the fallback box";
    ASSERT_EQ(ui.dialogs, QList<QString>{"frmExibeErros"});
    EXPECT_EQ(shownMessage, "Não foi possível salvar a figura.");
}

TEST_F(ConfigurationObject, LaysOutTheErrorWindow) {
    frmExibeErros form;
    EXPECT_EQ(form.findChild<QGroupBox*>("fraErros")->title(), "Erros Capturados");
    EXPECT_EQ(form.Command1->text(), "Fechar");
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
}

// Writes the bytes and returns the path, so a call can stand directly as an argument. The file
// closes as the function returns, which puts the content on disk before the save reads it.
QString WriteLogo(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

class UserCompanyData : public ZuvFixture {
protected:
    // Varies just the company name and the logo path; the other fields are fixed, so tests can
    // compare them with known text. The address has an apostrophe to put quoting to the test in an
    // ordinary field.
    bool Salva(const QString& empresa, const QString& logo) {
        return gZuv->SalvaDadosUsuario(empresa, "Apelido", true, "11.222.333/0001-44", "", "",
                                       "Rua d'Ajuda, 1", "Centro", "São Paulo", "SP", "Brasil",
                                       "01000-000", "11 5555-0000", "", "a@b.com",
                                       "www.exemplo.com.br", logo);
    }
    // Reads one column of the row with key 1. The database is a parameter because the same table
    // exists in the configuration and in a study.
    QString Campo(cls_Database& db, const QString& campo) {
        return db.GetField(campo, "DadosUsuario", "daus_pkey = 1");
    }
};

TEST_F(UserCompanyData, SaveKeepsOneRowWithItsLogo) {
    const QByteArray logo(1500, 'L');
    ASSERT_TRUE(Salva("Empresa d'Água", WriteLogo(folder.file("logo.png"), logo)));
    EXPECT_EQ(Campo(gZuv->Database, "daus_nome"), "Empresa d'Água");
    EXPECT_EQ(Campo(gZuv->Database, "daus_endereco"), "Rua d'Ajuda, 1");
    EXPECT_EQ(Campo(gZuv->Database, "daus_isente"), "True");
    EXPECT_EQ(gZuv->Database.GetField("count(*)", "DadosUsuario", ""), "1");
    Recordset rst;
    ASSERT_TRUE(gZuv->Database.OpenRst(rst, "select daus_logotipo from dadosusuario"));
    EXPECT_EQ(rst->value("daus_logotipo").toByteArray(), logo);
    // Lets go of the open query before the next save writes to the same table.
    rst.reset();

    // A blank logo path drops the logo stored earlier.
    ASSERT_TRUE(Salva("Outra", ""));
    // Counting the rows whose logo is null checks two things at once: the second save replaced the
    // row instead of adding one without a logo beside it being missed, and the old picture is
    // gone.
    EXPECT_EQ(gZuv->Database.GetField("count(*)", "DadosUsuario", "daus_logotipo is null"), "1");
    EXPECT_TRUE(ui.messages.isEmpty());
}

// The second save fails on its logo, yet the name read afterwards is still "Primeira": the row and
// its picture change together or not at all.
TEST_F(UserCompanyData, ALogoThatCannotBeStoredKeepsThePreviousData) {
    ASSERT_TRUE(Salva("Primeira", ""));
    EXPECT_FALSE(Salva("Segunda", folder.file("sumiu.png")));
    EXPECT_EQ(Campo(gZuv->Database, "daus_nome"), "Primeira");
    ASSERT_EQ(ui.dialogs.size(), 1); // the error window, with "Não foi possível salvar a figura."
}

TEST_F(UserCompanyData, ReplicaCopiesRowAndLogoIntoTheStudy) {
    // No study open: nothing to copy into.
    EXPECT_FALSE(gZuv->ReplicaDadosUsuario());

    const QString studyPath = CopyModel("zuv.cfg", "estudo.zuv");
    gEstudo->AbreArquivoDados(studyPath);
    // Bound after the study is opened, since it refers to the object that gEstudo->Database points
    // to at this moment.
    cls_Database& study = *gEstudo->Database;

    // No user data yet: False, the study's table stays empty.
    EXPECT_FALSE(gZuv->ReplicaDadosUsuario());
    EXPECT_EQ(study.GetField("count(*)", "DadosUsuario", ""), "0");

    const QByteArray logo(2048, 'x');
    ASSERT_TRUE(Salva("Empresa d'Água", WriteLogo(folder.file("logo.png"), logo)));
    ASSERT_TRUE(gZuv->ReplicaDadosUsuario());
    // The fields are read from the study's own database, so they show the copy and not the source
    // row.
    EXPECT_EQ(Campo(study, "daus_nome"), "Empresa d'Água");
    EXPECT_EQ(Campo(study, "daus_cidade"), "São Paulo");
    EXPECT_EQ(Campo(study, "daus_isente"), "True");
    Recordset rst;
    ASSERT_TRUE(study.OpenRst(rst, "select daus_logotipo from DadosUsuario"));
    EXPECT_EQ(rst->value("daus_logotipo").toByteArray(), logo);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST(ConfigurationObjectOpen, NamesTheProgramFolderThatCannotBeWritten) {
    zk::test::TempProgramFolder folder;
    zk::test::RecordingUiHandler ui;
    const QString config = zk::folder::configFolder();
    const auto before = QFile::permissions(config);
    // Leaves the folder readable but not writable for just the time the constructor runs. The old
    // permissions return before the checks, so the temporary folder can be removed whatever their
    // outcome.
    QFile::setPermissions(config, QFile::ReadOwner | QFile::ExeOwner);
    cls_Zuv zuv;
    QFile::setPermissions(config, before);
    EXPECT_FALSE(zuv.Database.Connected());
    // The reason is left in the connection's lastError, with the path in the platform's notation,
    // and no message box appears: telling the user is left to the caller.
    EXPECT_EQ(zuv.Database.Connection().lastError(),
              "Não é possível gravar na pasta \"" + QDir::toNativeSeparators(config) + "\".");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST(ConfigurationObjectOpen, MissingModelsDatabaseLeavesTheObjectClosed) {
    zk::test::TempProgramFolder folder;
    zk::test::RecordingUiHandler ui;
    // The file has to go before the object is built, because the constructor is what opens it.
    QFile::remove(cls_Zuv::CaminhoModelos());
    cls_Zuv zuv;
    EXPECT_FALSE(zuv.Database.Connected());
    EXPECT_TRUE(ui.messages.isEmpty());
}

} // namespace
