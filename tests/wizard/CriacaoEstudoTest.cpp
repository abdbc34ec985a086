/*
 * Checks on the disk how a new study file is made from what the wizard gathered. CriaArquivoEstudo
 * writes under the name ArquivoParcial gives, and only a success changes the file at the chosen
 * path and leaves the new study open in gEstudo. The tests therefore watch three things: the file
 * at the path, the partial file and the state of gEstudo. Failures are brought about through the
 * Escritores callbacks, a refusing disk, a folder without write permission or a wrong definition.
 * A study left open by a success is closed with FecharEstudo before its file is read back.
 */
#include "wizard/CriacaoEstudo.h"
#include "data/MotivoArquivo.h"
#include "data/cls_Estudo.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "methodologies/hazop/mod_Hazop.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/db/Recordset.h"
#include "tests/support/DiscoRecusa.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/OutraChave.h"
#include "tests/support/ZuvFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace mod_CriacaoEstudo;
using mod_CategoriasAssistente::FlagsCategorias;

// A file that cannot be opened reads as empty, so a match with a text that is not empty also
// proves that the file is there.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A HAZOP study with every kind of row the wizard hands over.
DefinicaoEstudo Definicao() {
    DefinicaoEstudo def;
    def.empresa = "Refinaria d'Oeste";
    def.planta = "U-100";
    def.descricao = "Fracionamento";
    const std::pair<const char*, const char*> campos[] = {
        {"Nº", "esco0001"},     {"Nó", "esco0002"},      {"Desvio", "esco0003"},
        {"Causas", "esco0004"}, {"Efeitos", "esco0005"}, {"Freq.", "esco0010"},
        {"Sev.", "esco0009"},   {"Risco", "esco0011"},   {"Salvaguardas", "esco0006"},
    };
    // The last member is false for esco0006 alone. That field must not become a column, so these
    // nine fields give eight columns in the file.
    for (const auto& [titulo, tipo] : campos)
        def.campos.append({titulo, tipo, QString(tipo) != "esco0006"});
    def.guias[mod_Hazop::GuiaParametro] = {"Pressão"};
    def.guias[mod_Hazop::GuiaPalavraGuia] = {"Mais", "Menos"};
    def.guias[mod_Hazop::GuiaCausas] = {"Falha da bomba"};
    def.guias[mod_Hazop::GuiaEventos] = {"Vazamento"};
    // Kinds 1, 2 and 3 pick the letters F, S and R, which makes F1 to F3, S1 to S3 and R1 to R3.
    for (int tipo = 1; tipo <= 3; ++tipo)
        for (int i = 1; i <= 3; ++i)
            def.categorias[tipo].append(
                {QString("FSR"[tipo - 1]) + QString::number(i), "Nome", "Descrição"});
    // The matrix names the categories by the codes made above. Each cell must be one of the risk
    // codes, or the study is not written.
    def.matrizFrequencias = {"F1", "F2", "F3"};
    def.matrizSeveridades = {"S1", "S2", "S3"};
    def.matrizRiscos = {{"R1", "R1", "R2"}, {"R1", "R2", "R3"}, {"R2", "R3", "R3"}};
    return def;
}

class StudyCreation : public zk::test::ZuvFixture {
protected:
    // The base set-up has to come first: gEstudo and folder are used right after it.
    void SetUp() override {
        ZuvFixture::SetUp();
        gEstudo->Estudo_HAZOP = std::make_shared<cls_Hazop>();
        path = folder.file("novo.zuv");
    }
    // Gives -1 when the query fails, so a missing table is not taken for an empty one. The table's
    // name is joined into the SQL and must be a plain identifier.
    int Conta(zk::db::Connection& db, const QString& tabela) {
        auto rs = db.query("SELECT count(*) AS n FROM " + tabela);
        return rs ? rs->value("n").toInt() : -1;
    }
    QString path;
};

TEST_F(StudyCreation, WritesAnEncryptedStudyThatReopensWithItsColumnsCategoriesMatrixAndGuides) {
    // The empty last argument sets neither callback, so the study goes through the module's own
    // writing.
    ASSERT_TRUE(CriaArquivoEstudo(path, 2, Definicao(), {true, true, true}, {}));
    EXPECT_EQ(gEstudo->EstudoAtual(), 2);
    EXPECT_EQ(gEstudo->FileName(), path);
    EXPECT_FALSE(QFile::exists(ArquivoParcial(path)));
    zk::test::KeepOutput(path);
    gEstudo->FecharEstudo();

    // A refusal under a different key, followed by a success under the program's own, shows that
    // the content depends on the key.
    zk::db::Connection errada;
    EXPECT_FALSE(errada.open(path, "outra chave"));
    zk::db::Connection db;
    ASSERT_TRUE(db.open(path, zk::db::databaseKey())) << db.lastError().toStdString();
    QStringList colunas;
    auto rs = db.query("SELECT esco_Descri FROM EstudoColuna ORDER BY esco_sequen");
    ASSERT_TRUE(rs);
    for (; !rs->eof(); rs->moveNext())
        colunas << rs->value("esco_Descri").toString();
    EXPECT_EQ(colunas,
              QStringList({"Nº", "Nó", "Desvio", "Causas", "Efeitos", "Freq.", "Sev.", "Risco"}));
    // Three kinds of three categories make nine, the 3 by 3 matrix makes nine cells, and the
    // guides hold 1 + 2 + 1 + 1 = 5 items.
    EXPECT_EQ(Conta(db, "ColunaCategorias"), 9);
    EXPECT_EQ(Conta(db, "MatrizRisco"), 9);
    EXPECT_EQ(Conta(db, "GuiaItem"), 5);
    auto estudo = db.query("SELECT estu_empresa FROM Estudo");
    ASSERT_TRUE(estudo && !estudo->eof());
    EXPECT_EQ(estudo->value("estu_empresa").toString(), "Refinaria d'Oeste");
    db.close();

    // The program opens it as a study with no password.
    ASSERT_TRUE(gEstudo->AbrirEstudo(path));
    EXPECT_TRUE(gEstudo->VerifyPassword());
}

TEST_F(StudyCreation, AFailureHalfWayLeavesTheFileAtThePathAndNoStudyOpen) {
    // Known bytes stand at the path beforehand, so that any write to it during a failed creation
    // would show.
    QFile antigo(path);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("estudo anterior");
    antigo.close();

    struct Caso {
        const char* nome;
        Escritores escritores;
        int tipo;
    };
    // Each case stops at another stage: the callback that writes the study returns false, the one
    // for the user's data does, or code 9, which is no methodology, fails on the model. An empty
    // callback leaves that stage to the normal code.
    const Caso casos[] = {
        {"writer",
         {[](const DefinicaoEstudo&, const FlagsCategorias&, int) { return false; }, {}},
         2},
        {"user data", {{}, [] { return false; }}, 2},
        {"model", {}, 9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(
            CriaArquivoEstudo(path, c.tipo, Definicao(), {true, true, true}, c.escritores));
        EXPECT_EQ(Bytes(path), "estudo anterior");
        EXPECT_FALSE(QFile::exists(ArquivoParcial(path)));
        // A code of 0 and an empty name are how gEstudo says that no study is open. Database may
        // be null at this point, so it is tested before Connected is called.
        EXPECT_EQ(gEstudo->EstudoAtual(), 0);
        EXPECT_TRUE(gEstudo->FileName().isEmpty());
        EXPECT_FALSE(gEstudo->Database && gEstudo->Database->Connected());
    }
}

// The study is written under a name of its own beside the chosen one; a full disk is told once,
// by the name the user chose: a file already there is left as it was, and where none stood the
// message says that the file was not created (not that it "continua como estava antes").
TEST_F(StudyCreation, AFullDiskIsToldOnceByTheChosenNameAndKeepsTheFileThere) {
    const auto& recusas = zk::test::DiscoRecusas();
    const struct {
        const char* nome;
        const zk::test::DiscoRecusa& recusa;
        bool soNasLinhas; // in force only while the study's rows are written
    } casos[] = {
        {"the model's copy", recusas[0], false},
        {"the study's rows", recusas[0], true},
        {"the study's rows", recusas[1], true},
    };
    const QString naoCriado = "Não há espaço livre no disco para gravar o arquivo \"" +
                              QDir::toNativeSeparators(path) +
                              "\". O arquivo não foi criado. Libere espaço no disco e tente "
                              "novamente.";
    // The second round starts without a file. As no case may leave one behind, all three of its
    // cases find the path empty; in the first round, likewise, the same old file serves all three.
    for (const bool anterior : {true, false}) {
        QFile::remove(path);
        if (anterior) {
            QFile antigo(path);
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
            antigo.write("estudo anterior");
        }
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + ", " + c.recusa.nome +
                         (anterior ? ", over a file" : ", where none stood"));
            ui.clear();
            Escritores escritores;
            // Wrapping the normal writer brings the refusal in only once the model has been
            // copied. emVigor keeps it in force until the callback returns.
            if (c.soNasLinhas)
                escritores.estudo = [&c](const DefinicaoEstudo& def, const FlagsCategorias& flags,
                                         int tipo) {
                    const auto emVigor = c.recusa.aplica(4096);
                    return EscreveEstudoDaMetodologia(def, flags, tipo);
                };
            bool criou = true;
            {
                // In the remaining case the refusal covers the whole call. The inner block ends it
                // before the checks below, which then run on a disk that accepts writes again.
                const auto emVigor = c.soNasLinhas ? nullptr : c.recusa.aplica(4096);
                criou = CriaArquivoEstudo(path, 2, Definicao(), {true, true, true}, escritores);
            }
            EXPECT_FALSE(criou);
            // Several steps may meet the same full disk, but the user gets exactly one box and no
            // dialog.
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_EQ(ui.dialogs, QList<QString>());
            EXPECT_EQ(ui.messages.first().prompt,
                      anterior ? MotivoArquivo::DiscoCheio(path) : naoCriado);
            // The partial name is an internal matter; the user knows only the name that was
            // chosen.
            EXPECT_FALSE(
                ui.messages.first().prompt.contains(QFileInfo(ArquivoParcial(path)).fileName()));
            if (anterior)
                EXPECT_EQ(Bytes(path), "estudo anterior");
            else
                EXPECT_FALSE(QFile::exists(path));
            EXPECT_FALSE(QFile::exists(ArquivoParcial(path)));
            EXPECT_EQ(gEstudo->EstudoAtual(), 0);
        }
    }
}

TEST_F(StudyCreation, ANewStudyFollowsTheUmaskAndOneOverAnotherKeepsItsBits) {
    // A new file gets 0666 less the umask: 022 gives 0644 and 077 gives 0600. Over an existing
    // file the old bits win, so 0640 stays 0640 where a umask of 077 would have given 0600.
    const struct {
        mode_t umask;
        int existente; // bits of a file already at the path; -1 for none
        int esperado;
    } casos[] = {{022, -1, 0644}, {077, -1, 0600}, {022, 0600, 0600}, {077, 0640, 0640}};
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::number(c.umask, 8).toStdString() + " / " +
                     QString::number(c.existente, 8).toStdString());
        QFile::remove(path);
        if (c.existente >= 0) {
            QFile antigo(path);
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
            antigo.write("estudo anterior");
            antigo.close();
            ::chmod(QFile::encodeName(path).constData(), mode_t(c.existente));
        }
        // The umask belongs to the whole process. It is put back straight after the call, before
        // the ASSERT can leave the test and pass it on to others.
        const mode_t antes = ::umask(c.umask);
        const bool criou = CriaArquivoEstudo(path, 2, Definicao(), {true, true, true}, {});
        ::umask(antes);
        ASSERT_TRUE(criou);
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_EQ(int(info.st_mode & 0777), c.esperado);
        // The next round removes the file at this same path, so the study is closed first.
        gEstudo->FecharEstudo();
    }
}

// A new study over a name that is a symbolic link (to an old study, or to a name not yet taken)
// is written where the link leads, and the link stays, open under the name the user chose. One
// whose file cannot be written there is refused before anything is written or closed.
TEST_F(StudyCreation, ANewStudyOverALinkIsWrittenWhereItLeads) {
    const QString compartilhada = folder.file("compartilhada");
    QDir().mkpath(compartilhada);
    QFile antigo(compartilhada + "/antigo.zuv");
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("estudo anterior");
    antigo.close();
    // The text of a link is resolved from the folder the link is in, so "compartilhada/antigo.zuv"
    // leads to the file in alvo. In the second case the link exists but its target does not.
    const struct {
        const char* caso;
        QString link;
        const char* texto; // of the link
        QString alvo;
    } casos[] = {
        {"over an old study", folder.file("antigo.zuv"), "compartilhada/antigo.zuv",
         compartilhada + "/antigo.zuv"},
        {"to a name not yet taken", folder.file("novo.zuv"), "compartilhada/novo.zuv",
         compartilhada + "/novo.zuv"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString& link = c.link;
        ASSERT_EQ(::symlink(c.texto, QFile::encodeName(link).constData()), 0);
        ASSERT_TRUE(CriaArquivoEstudo(link, 2, Definicao(), {true, true, true}, {}));
        EXPECT_EQ(gEstudo->FileName(), link);
        gEstudo->FecharEstudo();
        // symLinkTarget returns an absolute path, hence the comparison with alvo and not with
        // texto. It also shows that the link was not replaced by a file.
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), c.alvo);
        zk::db::Connection db;
        ASSERT_TRUE(db.open(c.alvo, zk::db::databaseKey()));
        EXPECT_EQ(db.query("SELECT estu_empresa FROM Estudo")->value(0).toString(),
                  "Refinaria d'Oeste");
    }
    // Exactly two names, hidden ones included: no partial file stayed beside the targets.
    EXPECT_EQ(QDir(compartilhada).entryList(QDir::Files | QDir::Hidden),
              QStringList({"antigo.zuv", "novo.zuv"}));

    const QString aberto = folder.file("aberto.zuv");
    // A study is open when the refusal comes, so that the end of the test can show it was not
    // closed. Mode 0555 then takes away the right to create names in the folder the link leads to.
    ASSERT_TRUE(CriaArquivoEstudo(aberto, 2, Definicao(), {true, true, true}, {}));
    ::chmod(QFile::encodeName(compartilhada).constData(), 0555);
    ui.clear();
    // The folder's rights come back right after the call, before an ASSERT can leave the test with
    // a folder whose files cannot be removed.
    EXPECT_FALSE(
        CriaArquivoEstudo(folder.file("antigo.zuv"), 2, Definicao(), {true, true, true}, {}));
    ::chmod(QFile::encodeName(compartilhada).constData(), 0755);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastPrompt(), "Não é possível gravar na pasta \"" +
                                   QDir::toNativeSeparators(compartilhada) + "\".");
    EXPECT_EQ(gEstudo->FileName(), aberto) << "the open study stays";
    EXPECT_EQ(QDir(compartilhada).entryList(QDir::Files | QDir::Hidden),
              QStringList({"antigo.zuv", "novo.zuv"}));
}

TEST_F(StudyCreation, ARefusedMatrixCodeRollsTheWriterBackAndKeepsNothing) {
    DefinicaoEstudo def = Definicao();
    // Replaces R2 in the middle cell. The risk list holds only R1 to R3, so the writing fails with
    // part of the study already handed over.
    def.matrizRiscos[1][1] = "R9"; // not a risk category
    EXPECT_FALSE(CriaArquivoEstudo(path, 1, def, {true, true, true}, {}));
    EXPECT_FALSE(QFile::exists(path));
    // Looks for anything with "novo" in its name, hidden files included, and not just for the
    // chosen name.
    EXPECT_EQ(QDir(folder.file("")).entryList(QDir::Files | QDir::Hidden).filter("novo"),
              QStringList());
    EXPECT_FALSE(ui.messages.isEmpty() && ui.dialogs.isEmpty()) << "the failure is reported";
}

TEST_F(StudyCreation, GivesEachMethodologyItsFileFilter) {
    // Codes 1 and 2 share one filter. FiltroArquivo separates caption and pattern with a bar,
    // while FiltroDialogo gives the same pair in the form Qt's file dialogs take, with the pattern
    // in parentheses.
    const std::pair<int, const char*> filtros[] = {
        {1, "ZUV File|*.zuv"},       {2, "ZUV File|*.zuv"},   {3, "PHA File|*.pha"},
        {4, "FMEA File|*.fme"},      {5, "HACCP File|*.hac"}, {6, "WHAT-IF File|*.whf"},
        {7, "CHECK-LIST File|*.chl"}};
    for (const auto& [codigo, filtro] : filtros)
        EXPECT_EQ(FiltroArquivo(codigo), filtro);
    EXPECT_EQ(FiltroDialogo(2), "ZUV File (*.zuv)");
}

// Model files built with another database key: every test of the wizard's windows fails at its
// set-up saying so, and none takes the run down with it.
TEST(WizardWithAnotherKey, EachTestFailsAtItsSetUpAndTheRunEnds) {
    // In a GoogleTest filter a leading minus excludes: everything runs except this suite, so the
    // test does not start itself again.
    zk::test::FalhamComOutraChave(QStringLiteral("-WizardWithAnotherKey.*"));
}

} // namespace
