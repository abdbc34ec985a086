// Creating, opening, closing and duplicating study files, and the study password.
#include "data/forms/frmSenhaArquivoAlterar.h"
#include "data/forms/frmSenhaArquivoNovo.h"
#include "data/mod_Model.h"
#include "methodologies/fmea/cls_FMEA.h"
#include "methodologies/haccp/cls_HACCP.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "methodologies/pha/cls_Pha.h"
#include "methodologies/whatif_checklist/cls_CheckList.h"
#include "methodologies/whatif_checklist/cls_WhatIf.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/folder/ProgramFolder.h"
#include "tests/data/EstudoFixture.h"
#include "tests/support/ColagemDoPrograma.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>

namespace {

using zk::test::EstudoFixture;
using zk::test::MainWindowRecorder;

class EstudoArquivo : public EstudoFixture {};

const QString kSenhaIncorreta = QStringLiteral("A senha informada não é correta!");

bool ErroMostrado(const zk::test::RecordingUiHandler& ui) {
    // The list of dialogs keeps growing until ui.clear(), so a test that expects errors clears it
    // before each attempt.
    return ui.dialogs.contains(QStringLiteral("frmExibeErros"));
}

// Which methodology member holds an object.
QString MembroCriado(const cls_Estudo& e) {
    // Collects every member that is set, so an object too many shows up as "HAZOP,PHA" and fails
    // the comparison, and none at all gives an empty text.
    QStringList membros;
    if (e.Estudo_HAZOP)
        membros << "HAZOP";
    if (e.Estudo_PHA)
        membros << "PHA";
    if (e.Estudo_FMEA)
        membros << "FMEA";
    if (e.Estudo_HACCP)
        membros << "HACCP";
    if (e.Estudo_WHATIF)
        membros << "WHATIF";
    if (e.Estudo_CHECKLIST)
        membros << "CHECKLIST";
    return membros.join(',');
}

TEST_F(EstudoArquivo, CreatesAndReopensAStudyOfEveryMethodology) {
    // Codes 1 and 2 are both HAZOP. They share the type mtdo0000 and the member, so it is the key
    // that tells them apart when the file is read again.
    struct Case {
        int codigo;
        QString nome, chave, tipo, membro;
    } cases[] = {
        {1, "HAZOP baseado no conhecimento", "mtdo0001", "mtdo0000", "HAZOP"},
        {2, "HAZOP tradicional", "mtdo0002", "mtdo0000", "HAZOP"},
        {3, "PHA", "mtdo0003", "mtdo0003", "PHA"},
        {4, "FMEA", "mtdo0004", "mtdo0004", "FMEA"},
        {5, "HACCP", "mtdo0005", "mtdo0005", "HACCP"},
        {6, "WHAT-IF", "mtdo0006", "mtdo0006", "WHATIF"},
        {7, "CHECK-LIST", "mtdo0007", "mtdo0007", "CHECKLIST"},
    };
    // The type catalogue of the models database goes into every new study (here one of the
    // test's own in place of the shipped rows).
    ASSERT_TRUE(gZuv->Database.sqlExec("DELETE FROM tipo"));
    // The second row has a NULL description, which must get through the copying. It reads back as
    // an empty text below.
    ASSERT_TRUE(gZuv->Database.sqlExec(
        "INSERT INTO tipo (tipo_Pkey, tipo_Tabl, tipo_sequen, tipo_desc) VALUES "
        "('tipo0001', 'Metodologia', '01', 'HAZOP'), ('tipo0002', 'Metodologia', '02', NULL)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codigo);
        // A new object for each case keeps the methodology member of the case before from being
        // counted.
        gEstudo = std::make_unique<cls_Estudo>();
        const QString path = NovoEstudo(c.codigo, QStringLiteral("estudo%1.zuv").arg(c.codigo));
        EXPECT_EQ(Valor("select estu_tipo_fkey from estudo").toString(), c.chave);
        // The two rows put into the models database must turn up in the new study, in place of
        // whatever the model file brought.
        EXPECT_EQ(Coluna("select tipo_desc from Tipo order by tipo_Pkey"),
                  QStringList({"HAZOP", ""}));
        gEstudo->FecharEstudo();
        EXPECT_EQ(gEstudo->EstudoAtual(), 0);

        // Starting again from an empty object shows that code, name and methodology come from the
        // file and are not left over from creating it.
        gEstudo = std::make_unique<cls_Estudo>();
        ASSERT_TRUE(gEstudo->AbrirEstudo(path));
        EXPECT_EQ(gEstudo->EstudoAtual(), c.codigo);
        EXPECT_EQ(gEstudo->FileName(), path);
        EXPECT_EQ(gEstudo->RetornaDescricaoMetodologia(), c.nome);
        EXPECT_EQ(gEstudo->RetornaMetodologiaPkey(), c.chave);
        EXPECT_EQ(gEstudo->TipoEstudoAtual(), c.tipo);
        EXPECT_EQ(MembroCriado(*gEstudo), c.membro);
        // No password was stored, so this succeeds without asking.
        EXPECT_TRUE(gEstudo->VerifyPassword());
        gEstudo->FecharEstudo();
    }
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(ErroMostrado(ui));
}

TEST_F(EstudoArquivo, EstudoAtualGivesTheTemplateKey) {
    const struct {
        int codigo;
        const char* tipo;
        // Codes 0 and 8 lie just outside the range 1 to 7 and give empty texts. For HAZOP the type
        // and the key differ: both variants share a type, and each has a key of its own. No file
        // has to be open for this.
        const char* chave;
    } cases[] = {{0, "", ""},
                 {1, "mtdo0000", "mtdo0001"},
                 {2, "mtdo0000", "mtdo0002"},
                 {3, "mtdo0003", "mtdo0003"},
                 {7, "mtdo0007", "mtdo0007"},
                 {8, "", ""}};
    for (const auto& c : cases) {
        gEstudo->SetEstudoAtual(c.codigo);
        EXPECT_EQ(gEstudo->TipoEstudoAtual(), QLatin1String(c.tipo)) << c.codigo;
        EXPECT_EQ(gEstudo->RetornaMetodologiaPkey(), QLatin1String(c.chave)) << c.codigo;
    }
}

TEST_F(EstudoArquivo, OpeningAnotherStudyReplacesTheMethodologyObject) {
    NovoEstudo(1, "a.zuv");
    gEstudo->FecharEstudo();
    ASSERT_TRUE(gEstudo->AbrirEstudo(folder.file("a.zuv")));
    // The same file is opened twice, so only the identity of the object can show that the second
    // opening built a new one.
    const auto primeiro = gEstudo->Estudo_HAZOP;
    gEstudo->FecharEstudo();
    ASSERT_TRUE(gEstudo->AbrirEstudo(folder.file("a.zuv")));
    EXPECT_NE(gEstudo->Estudo_HAZOP, primeiro);
    EXPECT_TRUE(gEstudo->Estudo_HAZOP);
}

TEST_F(EstudoArquivo, RefusesToCreateFromAnUnknownKindOrAMissingModel) {
    // With this model gone, code 4 fails although it is a known kind.
    QFile::remove(zk::folder::findFileNoCase(zk::folder::configFolder(), "zuv-FMEA.cfg"));
    const struct {
        int tipo;
        // Codes 0 and 8 are unknown kinds, 4 has lost its model, and 1 is asked to write into a
        // folder that does not exist.
        QString arquivo;
    } cases[] = {{0, "a.zuv"}, {8, "a.zuv"}, {4, "b.fme"}, {1, "naoexiste/d.zuv"}};
    for (const auto& c : cases) {
        ui.clear();
        EXPECT_FALSE(gEstudo->CriaArquivo(folder.file(c.arquivo), c.tipo)) << c.tipo;
        EXPECT_TRUE(ErroMostrado(ui)) << c.tipo;
        // A refused creation must not leave a partial file at the target either.
        EXPECT_FALSE(QFile::exists(folder.file(c.arquivo)));
    }
}

TEST_F(EstudoArquivo, CreatingOverAnExistingFileReplacesIt) {
    const QString path = folder.file("velho.zuv");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Plain text, which could not be opened as a database. The queries below succeed only if the
    // old content was replaced.
    f.write("texto qualquer");
    f.close();
    ASSERT_TRUE(gEstudo->CriaArquivo(path, 3));
    // False here does not mean that the file failed to open. A new file has no study row yet, but
    // the connection stays open, as the next check shows.
    EXPECT_FALSE(gEstudo->AbreArquivoDados(path));
    EXPECT_TRUE(gEstudo->Database->Connected());
    EXPECT_EQ(Valor("select sett_value from Setting where sett_pkey = '01'").toString(), "0");
}

TEST_F(EstudoArquivo, ModelFilesAreFoundWithoutRegardToCase) {
    const QString config = zk::folder::configFolder();
    // Changes just the letter case of the model's name. On a file system that tells case apart, an
    // exact lookup would no longer find it.
    ASSERT_TRUE(QFile::rename(zk::folder::findFileNoCase(config, "zuv-CheckList.cfg"),
                              config + "/zuv-CHECKLIST.cfg"));
    const QString path = folder.file("lista.chl");
    ASSERT_TRUE(gEstudo->CriaArquivo(path, 7));
    EXPECT_FALSE(gEstudo->AbreArquivoDados(path));
    EXPECT_EQ(Valor("select sett_value from Setting where sett_pkey = '02'").toString(), "0");
}

TEST_F(EstudoArquivo, OpeningFailuresLeaveNoStudyOpen) {
    const QString texto = folder.file("texto.zuv");
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto não é um banco de dados");
    f.close();
    // One path has no file and the other a file that is no database. Both must show the error
    // dialog and leave the file name empty.
    for (const QString& path : {folder.file("naoexiste.zuv"), texto}) {
        ui.clear();
        EXPECT_FALSE(gEstudo->AbrirEstudo(path));
        EXPECT_TRUE(gEstudo->FileName().isEmpty());
        EXPECT_TRUE(ErroMostrado(ui));
        EXPECT_EQ(gEstudo->EstudoAtual(), 0);
    }

    // A fresh copy of a model file has no study row: False, yet connected for the writer.
    ui.clear();
    const QString modelo = CopyModel("zuv.cfg", "copia.zuv");
    EXPECT_FALSE(gEstudo->AbrirEstudo(modelo));
    EXPECT_EQ(gEstudo->FileName(), modelo);
    EXPECT_TRUE(gEstudo->Database->Connected());
    // Without a study row the methodology is unknown, so no object is created for it.
    EXPECT_FALSE(gEstudo->Estudo_HAZOP);

    // An unknown methodology key opens nothing and says nothing.
    Exec("INSERT INTO Estudo (estu_Pkey, estu_tipo_fkey) VALUES ('1', 'MTDO0001')");
    // The stored key differs from mtdo0001 just in letter case, so this also pins that keys are
    // matched exactly.
    EXPECT_FALSE(gEstudo->AbrirEstudo(modelo));
    EXPECT_EQ(gEstudo->EstudoAtual(), 0);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(ErroMostrado(ui));
}

TEST_F(EstudoArquivo, ClosingCompactsTheFileAndKeepsABackup) {
    // Has to exist before the study is closed, since it records the calls that closing makes.
    MainWindowRecorder janela;
    const QString path = NovoEstudo(5, "fechar.hac");
    QString chave;
    ASSERT_TRUE(gEstudo->SalvaSetor("Setor", "", QDateTime::currentDateTime(), "", chave,
                                    QDateTime(QDate(1001, 1, 1), QTime())));
    // Leaves something to paste, so that the failing PasteItem below shows that closing empties
    // the copied item.
    gEstudo->CopyItem("texto", "oculto", 1);

    gEstudo->FecharEstudo();
    // The whole list is compared, so an extra call or another order fails too.
    EXPECT_EQ(janela.calls, QStringList({"ControlaMenu(2)", "ClearCustomToolbar"}));
    EXPECT_EQ(gEstudo->EstudoAtual(), 0);
    EXPECT_EQ(gEstudo->TipoEstudoAtual(), "");
    EXPECT_FALSE(gEstudo->Database->Connected());
    // A normal close keeps the file name, while a refused password clears it.
    EXPECT_EQ(gEstudo->FileName(), path);
    QString texto, oculto;
    EXPECT_FALSE(gEstudo->PasteItem(1, texto, oculto));

    const QString backup = mod_Model::CaminhoCopiaCompactacao(path);
    ASSERT_TRUE(QFile::exists(backup));
    zk::db::Connection copia;
    // The backup opens with the same key as the study, and the sector read from it shows that it
    // holds the data saved before closing.
    ASSERT_TRUE(copia.open(backup, zk::db::databaseKey()));
    EXPECT_EQ(copia.query("select seto_descri from setor")->value(0).toString(), "Setor");

    ASSERT_TRUE(gEstudo->AbrirEstudo(path));
    EXPECT_EQ(Valor("select seto_descri from setor").toString(), "Setor");
    // Closing again after a failed open completes.
    gEstudo->FecharEstudo();
    EXPECT_FALSE(gEstudo->AbrirEstudo(folder.file("naoexiste.zuv")));
    gEstudo->FecharEstudo();
    EXPECT_EQ(gEstudo->EstudoAtual(), 0);
}

TEST_F(EstudoArquivo, SaveAsReplacesTheTargetAndContinuesOnTheCopy) {
    const QString original = NovoEstudo(6, "original.whf");
    QString chave;
    ASSERT_TRUE(gEstudo->SalvaSetor("Antes", "", QDateTime::currentDateTime(), "", chave,
                                    QDateTime(QDate(1001, 1, 1), QTime())));
    // The target already exists with other content, so saving there has to replace it rather than
    // fail.
    const QString copia = folder.file("copia.whf");
    QFile f(copia);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("um arquivo que será substituído");
    f.close();

    ASSERT_TRUE(gEstudo->DuplicaArquivo(copia));
    EXPECT_TRUE(ui.messages.isEmpty());
    // From here on the object works on the copy, so the next sector must go there and not into the
    // original.
    EXPECT_EQ(gEstudo->FileName(), copia);
    EXPECT_EQ(gEstudo->EstudoAtual(), 6);
    EXPECT_TRUE(gEstudo->Estudo_WHATIF);
    ASSERT_TRUE(gEstudo->SalvaSetor("Depois", "", QDateTime::currentDateTime(), "", chave,
                                    QDateTime(QDate(1001, 1, 1), QTime())));
    EXPECT_EQ(Coluna("select seto_descri from setor order by seto_pkey"),
              QStringList({"Antes", "Depois"}));

    zk::db::Connection velho;
    ASSERT_TRUE(velho.open(original, zk::db::databaseKey()));
    // The original keeps the one sector it had when it was copied, because "Depois" was saved
    // after the switch.
    EXPECT_EQ(velho.query("select count(*) from setor")->value(0).toInt(), 1);

    // The open file itself is no target, under any spelling of its path.
    for (const QString& alvo : {copia, folder.path() + "/./copia.whf"}) {
        // The second spelling adds "/./" to the folder. Comparing the paths as plain text would
        // miss that it names the open file, and replacing the target would then destroy the study
        // in use.
        ui.clear();
        EXPECT_FALSE(gEstudo->DuplicaArquivo(alvo));
        EXPECT_TRUE(ErroMostrado(ui));
        EXPECT_EQ(gEstudo->FileName(), copia);
        // The two sectors are still there, so the refusal came before the open file was touched.
        EXPECT_EQ(Valor("select count(*) from setor").toInt(), 2);
    }
}

TEST_F(EstudoArquivo, ThePasswordIsKeptOnlyAsASaltedHash) {
    NovoEstudo(1, "a.zuv");
    EXPECT_EQ(gEstudo->GetPassword(), "");
    ASSERT_TRUE(gEstudo->NewPassword("Segr'do1"));
    // Read straight from the column, so the check covers what the file holds and not just what
    // GetPassword returns.
    const QString primeiro = Valor("select estu_senha from estudo").toString();
    EXPECT_FALSE(primeiro.isEmpty());
    EXPECT_FALSE(primeiro.contains("Segr"));
    EXPECT_EQ(gEstudo->GetPassword(), primeiro);
    EXPECT_TRUE(gEstudo->ConfereSenha("Segr'do1"));
    // Letter case counts, and once a password is set an empty entry does not match.
    EXPECT_FALSE(gEstudo->ConfereSenha("segr'do1"));
    EXPECT_FALSE(gEstudo->ConfereSenha(""));

    // Salted: the same password stores differently each time.
    ASSERT_TRUE(gEstudo->NewPassword("Segr'do1"));
    // Equal passwords must not give equal hashes, so a stored value cannot be compared with an
    // earlier one to see whether the password changed. ConfereSenha is the way to test a text.
    EXPECT_NE(Valor("select estu_senha from estudo").toString(), primeiro);

    // Empty or blank removes it.
    for (const QString& vazia : {QString(""), QString("   ")}) {
        // Sets a password again in each round, as otherwise the second round would have nothing to
        // remove.
        ASSERT_TRUE(gEstudo->NewPassword("x"));
        ASSERT_TRUE(gEstudo->NewPassword(vazia));
        EXPECT_EQ(gEstudo->GetPassword(), "");
        EXPECT_TRUE(gEstudo->VerifyPassword());
    }
    // Neither storing nor removing a password asks anything, and VerifyPassword opens no dialog
    // for a study without one.
    EXPECT_TRUE(ui.dialogs.isEmpty());
}

TEST_F(EstudoArquivo, TheStudyFileHoldsOnlyTheHashAsTheShellReadsIt) {
    // Depends on a program that need not be installed, so the test is skipped rather than failed
    // without it.
    if (!QFile::exists("/usr/bin/sqlcipher"))
        GTEST_SKIP() << "no sqlcipher shell";
    const QString path = NovoEstudo(3, "hash.pha");
    ASSERT_TRUE(gEstudo->NewPassword("Claro123"));
    // Closed first, so that the other process reads a finished file that nobody holds open.
    gEstudo->FecharEstudo();

    QProcess shell;
    shell.start("/usr/bin/sqlcipher", {"-batch", path});
    ASSERT_TRUE(shell.waitForStarted(10000));
    shell.write(
        ("PRAGMA key = '" + zk::db::databaseKey() + "';\n" + "select estu_senha from estudo;\n")
            .toUtf8());
    // The end of input is what makes the shell quit. Without it the wait below would run until its
    // limit of 30 seconds.
    shell.closeWriteChannel();
    ASSERT_TRUE(shell.waitForFinished(30000));
    const QStringList linhas =
        QString::fromUtf8(shell.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(linhas.last().startsWith("pbkdf2-sha256$")) << linhas.last().toStdString();
    EXPECT_FALSE(linhas.join(' ').contains("Claro123"));
}

TEST_F(EstudoArquivo, VerifyPasswordAsksAtMostThreeTimes) {
    struct Case {
        // The number of dialogs is given apart from the number of answers, so a dialog too many or
        // too few is noticed.
        const char* nome;
        QString armazenada;    // stored as is when it starts with "=", else through NewPassword
        QStringList respostas; // a null entry cancels, "<esc>" presses Esc
        bool esperado;
        int dialogos;
    };
    // A null string, not an empty one: an empty answer would be a typed entry, while null stands
    // for cancelling.
    const QString cancela;
    // These rows fix the limits: success ends the asking at once, a third wrong entry ends it too,
    // and cancelling ends it without further tries. Case and outer blanks count. A stored value of
    // just spaces is treated as no password.
    const Case cases[] = {
        {"no password", "", {}, true, 0},
        {"only spaces, as an older file may hold", "=   ", {}, true, 0},
        {"right at once", "Abc12345", {"Abc12345"}, true, 1},
        {"right at the third try", "Abc12345", {"x", "abc12345", "Abc12345"}, true, 3},
        {"other letter case three times",
         "Abc12345",
         {"abc12345", "ABC12345", "aBC12345"},
         false,
         3},
        {"not trimmed", "Abc1234", {" Abc1234", "Abc1234 ", "Abc123"}, false, 3},
        {"cancel at once", "Abc12345", {cancela}, false, 1},
        {"Esc after a wrong one", "Abc12345", {"x", "<esc>"}, false, 2},
        {"a password an older file keeps as typed", "=Velha", {"Velha"}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        gEstudo = std::make_unique<cls_Estudo>();
        const QString path = NovoEstudo(1, "senha.zuv");
        // The first character is a marker for the test and is cut off. The rest goes straight into
        // the column, which gets round the hashing of NewPassword and reproduces older content.
        if (c.armazenada.startsWith('='))
            Exec("update estudo set estu_senha = ?", {c.armazenada.mid(1)});
        else
            ASSERT_TRUE(gEstudo->NewPassword(c.armazenada));
        // Closes just the connection. FecharEstudo would compact the file and leave a backup, and
        // the check further down that no backup exists could then not hold.
        gEstudo->Database->CloseDB();
        // Clears the code that creating the study had set, so that what is checked later comes
        // from opening it.
        gEstudo->SetEstudoAtual(0);

        ui.clear();
        ASSERT_TRUE(gEstudo->AbrirEstudo(path));
        // Answers are queued before the call, one for each expected dialog, because VerifyPassword
        // returns only when the asking is over.
        for (const QString& r : c.respostas) {
            if (r == "<esc>") {
                ui.dialogScripts.push_back([](QDialog& dlg) {
                    QTest::keyClick(&dlg, Qt::Key_Escape);
                    return dlg.result();
                });
            } else {
                RespondeSenha(r);
            }
        }
        EXPECT_EQ(gEstudo->VerifyPassword(), c.esperado);
        EXPECT_EQ(ui.dialogs.size(), c.dialogos);
        // One message for each refusal, not one for each wrong entry: three wrong texts and an
        // immediate cancel both give exactly one.
        EXPECT_EQ(Mensagens(kSenhaIncorreta), c.esperado ? 0 : 1);
        EXPECT_EQ(ui.messages.size(), c.esperado ? 0 : 1);
        if (!c.esperado) {
            // Refused: closed at once, not compacted, nothing left to act on.
            EXPECT_EQ(gEstudo->EstudoAtual(), 0);
            EXPECT_FALSE(gEstudo->Database->Connected());
            EXPECT_TRUE(gEstudo->FileName().isEmpty());
            EXPECT_FALSE(QFile::exists(mod_Model::CaminhoCopiaCompactacao(path)));
        } else {
            // A successful check leaves the study open under the code it was created with.
            EXPECT_EQ(gEstudo->EstudoAtual(), 1);
        }
    }
}

TEST_F(EstudoArquivo, OlderPasswordFormsOpenAndAreStoredAgainAsACurrentHash) {
    // Hashes made by an older version: 120,000 iterations of the text as typed.
    const QString antigoSimples = QStringLiteral("pbkdf2-sha256$120000$MDEyMzQ1Njc4OWFiY2RlZg==$"
                                                 "6R4chzPbPx6syYzdnr8oamIgtw9tvd5FSywVF0vT8ac=");
    // The same word in two Unicode spellings: here é is one code point, and below it is an e
    // followed by the combining accent U+0301. They look alike but differ as bytes, so they hash
    // differently unless they are brought to one form first.
    const QString cafeComposto = QStringLiteral("Caf\u00e91");
    const QString cafeDecomposto = QStringLiteral("Cafe\u03011");
    const QString antigoDecomposto = QStringLiteral("pbkdf2-sha256$120000$MDEyMzQ1Njc4OWFiY2RlZg==$"
                                                    "37NebqCvg4CgOP85CSA0RXzWlqk9UG45UvlpTsyFGVA=");
    // Being let in and being stored again are separate results, since a current hash opens the
    // study but must stay as it is.
    struct Case {
        const char* nome;
        QString armazenada; // stored as is when it starts with "=", else through NewPassword
        QString digitada;
        bool entra;
        bool renovada; // stored again as a current hash after the entry
    };
    // Older hashes and plain texts are replaced once the right password is typed. The older hash
    // of the decomposed word was made from the text as typed, so it opens only if that form is
    // tried as well. The last row has the prefix of a hash but no valid content, and typing
    // exactly that text must not open the study.
    const Case cases[] = {
        {"old hash, right password", "=" + antigoSimples, "Segredo1", true, true},
        {"old hash, wrong password", "=" + antigoSimples, "segredo1", false, false},
        {"old hash of a decomposed text, typed decomposed", "=" + antigoDecomposto, cafeDecomposto,
         true, true},
        {"plain text of an older file", "=Velha", "Velha", true, true},
        {"plain text, typed decomposed", "=" + cafeComposto, cafeDecomposto, true, true},
        {"current hash, typed composed", cafeComposto, cafeComposto, true, false},
        {"current hash, typed decomposed", cafeComposto, cafeDecomposto, true, false},
        {"current hash of a decomposed text, typed composed", cafeDecomposto, cafeComposto, true,
         false},
        {"a malformed hash is never compared as text", "=pbkdf2-sha256$x$y$z",
         "pbkdf2-sha256$x$y$z", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        gEstudo = std::make_unique<cls_Estudo>();
        const QString path = NovoEstudo(1, "renova.zuv");
        if (c.armazenada.startsWith('='))
            Exec("update estudo set estu_senha = ?", {c.armazenada.mid(1)});
        else
            ASSERT_TRUE(gEstudo->NewPassword(c.armazenada));
        // Read before closing, to be compared with the value stored after the password was
        // accepted.
        const QString antes = gEstudo->GetPassword();
        gEstudo->Database->CloseDB();
        gEstudo->SetEstudoAtual(0);

        ui.clear();
        ASSERT_TRUE(gEstudo->AbrirEstudo(path));
        // A wrong text has to be given three times, because the dialog comes back until the tries
        // are used up. A right one is asked for once.
        for (int i = 0; i < (c.entra ? 1 : 3); ++i)
            RespondeSenha(c.digitada);
        EXPECT_EQ(gEstudo->VerifyPassword(), c.entra);
        // A refusal closes the study, so there is no stored value left to look at.
        if (!c.entra)
            continue;
        const QString depois = gEstudo->GetPassword();
        // A current hash must stay the same character for character. Storing it again would give
        // another value even for the same password, because of the salt.
        EXPECT_EQ(depois != antes, c.renovada);
        // The number after the algorithm is the iteration count, so an older value with 120000
        // must have been replaced by one with 600000.
        EXPECT_TRUE(depois.startsWith("pbkdf2-sha256$600000$")) << depois.toStdString();
        // The stored value still opens with the same password, in either spelling.
        EXPECT_TRUE(gEstudo->ConfereSenha(c.digitada));
        // Form C gives the composed spelling. After renewal the password must also open when it is
        // typed on a system that composes accents.
        EXPECT_TRUE(gEstudo->ConfereSenha(c.digitada.normalized(QString::NormalizationForm_C)));
    }
}

TEST_F(EstudoArquivo, PasswordDialogsMaskEightCharacters) {
    frmSenhaArquivo senha;
    frmSenhaArquivoNovo novo;
    frmSenhaArquivoAlterar alterar;
    // Holds the three dialogs by their common base, so boxes, labels and buttons are looked up by
    // object name and one loop serves them all.
    const struct {
        QDialog* dlg;
        QString caption;
        QStringList caixas;
        QStringList rotulos;
    } cases[] = {
        {&senha, "Atribuição de Senha", {"txtSenha"}, {"Informe a Senha para o Arquivo:"}},
        {&novo,
         "Atribuição de Senha",
         {"txtSenha", "txtSenha2"},
         {"Nova Senha:", "Confirmar Senha:"}},
        {&alterar,
         "Alteração de Senha",
         {"txtOldSenha", "txtNovaSenha1", "txtNovaSenha2"},
         {"Senha Atual:", "Nova Senha:", "Confirmar Senha:"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.dlg->windowTitle(), c.caption);
        QStringList rotulos;
        for (QLabel* l : c.dlg->findChildren<QLabel*>())
            rotulos << l->text();
        // Compared in the order findChildren gives, so a label too many, a missing one or a
        // changed order is noticed.
        EXPECT_EQ(rotulos, c.rotulos);
        for (const QString& nome : c.caixas) {
            auto* caixa = c.dlg->findChild<QLineEdit*>(nome);
            ASSERT_TRUE(caixa) << nome.toStdString();
            EXPECT_EQ(caixa->echoMode(), QLineEdit::Password);
            caixa->setFocus();
            // Typed key by key, ten characters into a box that takes eight. The last two must be
            // dropped without any message.
            QTest::keyClicks(caixa, "1234567890");
            EXPECT_EQ(caixa->text(), "12345678");
        }
        // The & marks the letter that works as a keyboard shortcut and is part of the button's
        // text.
        EXPECT_EQ(c.dlg->findChild<QPushButton*>("cmdOK")->text(), "&Ok");
        EXPECT_EQ(c.dlg->findChild<QPushButton*>("cmdCancelar")->text(), "&Cancelar");
    }
}

TEST_F(EstudoArquivo, EnterMovesThroughTheBoxesAndEscCancels) {
    NovoEstudo(1, "teclas.zuv");
    ASSERT_TRUE(gEstudo->NewPassword("Velha"));
    frmSenhaArquivoAlterar form;
    QList<QWidget*> foco;
    // The script runs inside ShowModal while the form is still alive, so it may use the form's
    // members by reference.
    ui.dialogScripts.push_back([&](QDialog& dlg) {
        form.txtOldSenha->setFocus();
        QTest::keyClicks(form.txtOldSenha, "Velha");
        // Three presses start in the first box and pass through the second and the third to the OK
        // button. Enter just moves on here: the dialog is still open for the Esc that follows.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
            foco << dlg.focusWidget();
        }
        QTest::keyClick(dlg.focusWidget(), Qt::Key_Escape);
        return dlg.result();
    });
    EXPECT_EQ(zk::ui::ShowModal(form), QDialog::Rejected);
    // Each entry is the widget that had the focus after one press, so the list also shows that no
    // step was skipped.
    EXPECT_EQ(foco, QList<QWidget*>({form.txtNovaSenha1, form.txtNovaSenha2, form.cmdOK}));
    EXPECT_TRUE(ui.messages.isEmpty());
    // Leaving with Esc must keep the stored password, even though the right current one had been
    // typed.
    EXPECT_TRUE(gEstudo->ConfereSenha("Velha"));
}

TEST_F(EstudoArquivo, NewPasswordDialogWantsTheSameTextTwice) {
    struct Case {
        QString senha, confirmacao;
        bool fechou;
    } cases[] = {
        {"abc", "abd", false}, {"abc", "ABC", false}, {"abc", "abc", true}, {"", "", true}};
    for (const Case& c : cases) {
        ui.clear();
        frmSenhaArquivoNovo form;
        ui.dialogScripts.push_back([&](QDialog& dlg) {
            form.txtSenha->setText(c.senha);
            form.txtSenha2->setText(c.confirmacao);
            QTest::mouseClick(form.cmdOK, Qt::LeftButton);
            // Still visible after OK means refused. It must then be cancelled, or ShowModal would
            // not return.
            if (dlg.isVisible()) {
                // After a mismatch the focus goes to the confirmation box.
                EXPECT_EQ(dlg.focusWidget(), form.txtSenha2);
                QTest::mouseClick(form.cmdCancelar, Qt::LeftButton);
            }
            return dlg.result();
        });
        zk::ui::ShowModal(form);
        // This flag tells the caller whether a password was chosen, and psSenha carries the text.
        // This dialog hands the password over, whereas the change dialog stores it itself.
        EXPECT_EQ(form.pbEfetuouOperacao, c.fechou);
        EXPECT_EQ(Mensagens("Confirmação de Senha inválida."), c.fechou ? 0 : 1);
        if (c.fechou)
            EXPECT_EQ(form.psSenha, c.senha);
    }
}

TEST_F(EstudoArquivo, ChangePasswordDialogChecksInOrder) {
    struct Case {
        const char* nome;
        QString atual, antiga, nova1, nova2;
        QString mensagem; // empty: the dialog closes and stores nova1
    } cases[] = {
        {"no password", "", "", "a", "a", "Informe corretamente a senha atual!"},
        {"wrong current", "Segredo1", "segredo1", "a", "a", "Senha Atual incorreta!"},
        {"confirmation differs", "Segredo1", "Segredo1", "novo", "Novo",
         "Especifique corretamente a nova senha!"},
        {"changed", "Segredo1", "Segredo1", "Novo'1", "Novo'1", ""},
        {"removed", "Segredo1", "Segredo1", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        gEstudo = std::make_unique<cls_Estudo>();
        NovoEstudo(1, "alterar.zuv");
        // In the first row this stores an empty text, so the study has no password.
        ASSERT_TRUE(gEstudo->NewPassword(c.atual));
        ui.clear();
        frmSenhaArquivoAlterar form;
        bool ficouAberto = false;
        ui.dialogScripts.push_back([&](QDialog& dlg) {
            form.txtOldSenha->setText(c.antiga);
            form.txtNovaSenha1->setText(c.nova1);
            form.txtNovaSenha2->setText(c.nova2);
            QTest::mouseClick(form.cmdOK, Qt::LeftButton);
            // Noted while the script runs, since the dialog is closed by the time the checks are
            // made.
            ficouAberto = dlg.isVisible();
            if (ficouAberto)
                QTest::mouseClick(form.cmdCancelar, Qt::LeftButton);
            return dlg.result();
        });
        zk::ui::ShowModal(form);
        EXPECT_EQ(ficouAberto, !c.mensagem.isEmpty());
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(ui.messages.isEmpty());
            // In the last row both are empty: with no password stored, an empty entry matches.
            // With one stored it would not.
            EXPECT_TRUE(gEstudo->ConfereSenha(c.nova1));
            EXPECT_EQ(gEstudo->GetPassword().isEmpty(), c.nova1.isEmpty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_EQ(ui.messages[0].prompt, c.mensagem);
            EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
            // Whatever the reason for refusing, the stored password must still be the old one.
            EXPECT_TRUE(gEstudo->ConfereSenha(c.atual));
        }
    }
}

// A pasted password with a line break or a tab could only ever be pasted again: both dialogs
// that set one refuse it with a message and stay open on the box, and nothing is stored.
TEST_F(EstudoArquivo, APastedPasswordWithALineBreakOrATabIsRefused) {
    const zk::test::ColagemDoPrograma guarda;
    // A single break at the very end is covered too, since it is easily copied along unseen.
    struct Case {
        const char* nome;
        QString colado;
        bool alterar; // the change dialog; else the one that sets a first password
    } cases[] = {
        {"set, a line break", "senha1\nlinha2", false},
        {"set, a tab", "abc\tdef", false},
        {"set, a line ending", "senha1\r\n", false},
        {"change, a line break", "senha1\nlinha2", true},
        {"change, a tab", "abc\tdef", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        gEstudo = std::make_unique<cls_Estudo>();
        NovoEstudo(1, "quebra.zuv");
        if (c.alterar)
            ASSERT_TRUE(gEstudo->NewPassword("Segredo1"));
        ui.clear();
        // The text goes through the clipboard because a key press could not put a line break into
        // the box.
        QGuiApplication::clipboard()->setText(c.colado);
        // The two dialogs have different classes, so the script reaches their boxes through object
        // names on the base class.
        std::unique_ptr<QDialog> form;
        if (c.alterar)
            form = std::make_unique<frmSenhaArquivoAlterar>();
        else
            form = std::make_unique<frmSenhaArquivoNovo>();
        const QStringList novas = c.alterar ? QStringList{"txtNovaSenha1", "txtNovaSenha2"}
                                            : QStringList{"txtSenha", "txtSenha2"};
        bool ficouAberto = false;
        QString foco;
        ui.dialogScripts.push_back([&](QDialog& dlg) {
            // The current password is filled in directly and is right, so the refusal can come
            // only from the new one.
            if (c.alterar)
                dlg.findChild<QLineEdit*>("txtOldSenha")->setText("Segredo1");
            for (const QString& nome : novas) {
                auto* caixa = dlg.findChild<QLineEdit*>(nome);
                caixa->setFocus();
                // Pasting with the keyboard takes the same route as a user's paste, which setText
                // would bypass.
                QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
            }
            QTest::mouseClick(dlg.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
            ficouAberto = dlg.isVisible();
            // Must be read before the cancel below. The pointer is tested first, since a dialog
            // may have no focused widget.
            foco = dlg.focusWidget() ? dlg.focusWidget()->objectName() : QString();
            QTest::mouseClick(dlg.findChild<QPushButton*>("cmdCancelar"), Qt::LeftButton);
            return dlg.result();
        });
        zk::ui::ShowModal(*form);
        // The clipboard is shared by the whole program, so the pasted text must not stay there for
        // later tests.
        QGuiApplication::clipboard()->clear();
        EXPECT_TRUE(ficouAberto);
        // The focus returns to the first of the new boxes, although the last paste went into the
        // second.
        EXPECT_EQ(foco, novas.first());
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].prompt,
                  "A senha não pode conter quebras de linha nem tabulações.");
        EXPECT_EQ(ui.messages[0].style, zk::ui::vbInformation);
        EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
        // With a change the old password must still match. With a first password the dialog must
        // not report success. The cast is valid because this branch is reached only when that
        // dialog was created.
        if (c.alterar)
            EXPECT_TRUE(gEstudo->ConfereSenha("Segredo1"));
        else
            EXPECT_FALSE(static_cast<frmSenhaArquivoNovo&>(*form).pbEfetuouOperacao);
    }
}

// A password stored with a line break before new ones were checked still opens its study by
// pasting it, and can then be changed for one that can be typed.
TEST_F(EstudoArquivo, APasswordStoredWithALineBreakStillOpensByPastingIt) {
    const zk::test::ColagemDoPrograma guarda;
    const QString path = NovoEstudo(1, "antiga.zuv");
    // Six characters, a line break and one more make eight, the most a box takes. The longer text
    // put on the clipboard below is cut to exactly this when pasted. NewPassword takes the line
    // break, as the refusal belongs to the dialogs.
    ASSERT_TRUE(gEstudo->NewPassword("senha1\nl"));
    // Drops the connection without compacting, then resets the code, so that the study is opened
    // afresh and VerifyPassword has to ask.
    gEstudo->Database->CloseDB();
    gEstudo->SetEstudoAtual(0);
    ASSERT_TRUE(gEstudo->AbrirEstudo(path));
    QGuiApplication::clipboard()->setText("senha1\nlinha2");
    // Used for the box that opens the study and for the current password in the change dialog.
    // Both must keep the line break as pasted, or the text would no longer match.
    const auto colaNaCaixa = [](QDialog& dlg, const char* nome) {
        auto* caixa = dlg.findChild<QLineEdit*>(nome);
        caixa->setFocus();
        QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
    };
    ui.dialogScripts.push_back([&](QDialog& dlg) {
        colaNaCaixa(dlg, "txtSenha");
        QTest::mouseClick(dlg.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        return dlg.result();
    });
    EXPECT_TRUE(gEstudo->VerifyPassword());

    frmSenhaArquivoAlterar form;
    ui.dialogScripts.push_back([&](QDialog& dlg) {
        // Only the current password is pasted. The new one is typed, and the check for line breaks
        // must not look at the current one, as otherwise such a password could never be changed.
        colaNaCaixa(dlg, "txtOldSenha");
        QTest::keyClicks(form.txtNovaSenha1, "Nova1");
        QTest::keyClicks(form.txtNovaSenha2, "Nova1");
        QTest::mouseClick(form.cmdOK, Qt::LeftButton);
        return dlg.result();
    });
    EXPECT_EQ(zk::ui::ShowModal(form), QDialog::Accepted);
    QGuiApplication::clipboard()->clear();
    // Neither the opening nor the change may complain about the line break in the old password.
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(gEstudo->ConfereSenha("Nova1"));
}

TEST_F(EstudoArquivo, AFailedPasswordStoreKeepsTheDialogOpenAndShowsNoSecret) {
    NovoEstudo(1, "falha.zuv");
    ASSERT_TRUE(gEstudo->NewPassword("Segredo1"));
    // Kept to show at the end that the stored value did not change at all.
    const QString antes = gEstudo->GetPassword();
    // The trigger aborts each UPDATE on the study table. Entries pass all checks of the dialog,
    // and the failure comes only when the new password is written.
    ASSERT_TRUE(Db().Connection().execScript(
        "CREATE TRIGGER recusa BEFORE UPDATE ON Estudo BEGIN SELECT RAISE(ABORT, 'recusado'); "
        "END"));
    frmSenhaArquivoAlterar form;
    bool ficouAberto = false;
    ui.dialogScripts.push_back([&](QDialog& dlg) {
        form.txtOldSenha->setText("Segredo1");
        form.txtNovaSenha1->setText("Novinha");
        form.txtNovaSenha2->setText("Novinha");
        QTest::mouseClick(form.cmdOK, Qt::LeftButton);
        // The dialog must stay open after the failure, so the user can try again instead of
        // believing that the password was changed.
        ficouAberto = dlg.isVisible();
        QTest::mouseClick(form.cmdCancelar, Qt::LeftButton);
        return dlg.result();
    });
    zk::ui::ShowModal(form);
    EXPECT_TRUE(ficouAberto);
    ASSERT_EQ(ui.messages.size(), 1);
    // The title differs from that of the input messages, which shows that this is the path for
    // unexpected errors.
    EXPECT_EQ(ui.messages[0].title, "ERRO INESPERADO");
    // A database error could carry the failed statement into the message. Neither the typed
    // password nor the hash made from it may appear there.
    EXPECT_FALSE(ui.messages[0].prompt.contains("Novinha"));
    EXPECT_FALSE(ui.messages[0].prompt.contains("pbkdf2"));
    EXPECT_EQ(gEstudo->GetPassword(), antes);
}

} // namespace
