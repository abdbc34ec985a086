// Study row, revisions, sectors and team, settings and the active sheet.
#include "tests/data/EstudoFixture.h"

#include <QSet>

namespace {

using zk::test::EstudoFixture;
using zk::test::MainWindowRecorder;

// Fixes the texts and the start date of a sector, so that the tests below deal only with the key
// it receives and with whether it was accepted.
class EstudoSetores : public EstudoFixture {
protected:
    // Stands for "no end date": SalvaSetor stores null in seto_dataend when it is given this
    // value, as ASectorIsStoredWithItsDatesAndTexts checks. The invalid QTime beside a valid date
    // makes Qt use midnight.
    const QDateTime kSemFim{QDate(1001, 1, 1), QTime()};

    // On success chave receives the key of the new sector, which also becomes the study's current
    // sector. False means that the sector was refused; the loop in AStudyHoldsExactly1035Sectors
    // ends on that.
    bool NovoSetor(QString& chave, const QString& descricao = QStringLiteral("Setor")) {
        return gEstudo->SalvaSetor(descricao, QStringLiteral("DOC-1"),
                                   QDateTime(QDate(2026, 3, 4), QTime(8, 30)),
                                   QStringLiteral("obs"), chave, kSemFim);
    }
};

// Keys are built by appending: study "1" and sequence "01" give revision key "101". The 4 passed
// to NovoEstudo comes back as type key "mtdo0004".
TEST_F(EstudoSetores, ANewStudyHasItsRowAndAnOpenRevisionZero) {
    NovoEstudo(4, "novo.fme");
    Recordset rst;
    ASSERT_TRUE(Db().OpenRst(rst, "select * from estudo"));
    EXPECT_EQ(rst->value("estu_Pkey").toString(), "1");
    EXPECT_EQ(rst->value("estu_empresa").toString(), "Empresa");
    EXPECT_EQ(rst->value("estu_planta").toString(), "Planta");
    // A new study has no description at all: the column is null, not an empty text.
    EXPECT_TRUE(rst->value("estu_Descri").isNull());
    EXPECT_EQ(rst->value("estu_tipo_fkey").toString(), "mtdo0004");
    ASSERT_TRUE(Db().OpenRst(rst, "select * from revisao"));
    EXPECT_EQ(rst->value("revi_pkey").toString(), "101");
    EXPECT_EQ(rst->value("revi_estu_fkey").toString(), "1");
    EXPECT_EQ(rst->value("revi_sequen").toString(), "01");
    EXPECT_EQ(rst->value("revi_Descri").toString(), "Revisão 0");
    EXPECT_FALSE(rst->value("revi_fechado").toBool());
    EXPECT_EQ(gEstudo->StatusRevisao(), 1);
    EXPECT_FALSE(gEstudo->VerificaRevisaoZeroFechada());
}

TEST_F(EstudoSetores, ClosingARevisionStoresARealDateAndTheDescription) {
    NovoEstudo();
    const QDateTime fechamento(QDate(2026, 12, 31), QTime(0, 0));
    // The apostrophe would end a quoted SQL text early, so the description read back below also
    // shows that it is passed on intact.
    ASSERT_TRUE(gEstudo->FecharRevisao(fechamento, "Revisão d'água"));
    EXPECT_EQ(gEstudo->StatusRevisao(), 1); // until the revision is selected again
    // StatusRevisao answers from what was read when the revision was selected. FecharRevisao
    // changes the row but not that status, so the same key has to be set again before 1 (open)
    // becomes 2 (closed).
    gEstudo->SetPkeyRevisao("101");
    EXPECT_EQ(gEstudo->StatusRevisao(), 2);
    EXPECT_TRUE(gEstudo->VerificaRevisaoZeroFechada());
    EXPECT_EQ(Valor("select revi_dtFechado from revisao").toDateTime(), fechamento);
    EXPECT_EQ(Valor("select revi_Descri from revisao").toString(), "Revisão d'água");
    // Dates sort as dates.
    EXPECT_EQ(Valor("select count(*) from revisao where revi_dtFechado > #01/02/2026#").toInt(), 1);
}

// Selecting a key does not require its row to exist. The key is kept as given and the status turns
// to 2, so a revision that is not there is not taken for an open one; going back to "101" gives 1
// again.
TEST_F(EstudoSetores, ARevisionKeyWithoutARowCountsAsClosed) {
    NovoEstudo();
    EXPECT_EQ(gEstudo->StatusRevisao(), 1);
    gEstudo->SetPkeyRevisao("199");
    EXPECT_EQ(gEstudo->PkeyRevisao(), "199");
    EXPECT_EQ(gEstudo->StatusRevisao(), 2);
    gEstudo->SetPkeyRevisao("101");
    EXPECT_EQ(gEstudo->StatusRevisao(), 1);
}

// Codes have two characters. They count 01 to 99 in decimal, then take a letter followed by 0 to 9
// and A to Z: after A9 comes AA, and after AZ the first letter moves on to B0. Nothing follows ZZ.
TEST_F(EstudoSetores, SectorCodesFollowTheirOrder) {
    NovoEstudo();
    const struct {
        const char* ultimo;  // highest code already there; empty for none
        const char* proximo; // empty: refused
    } cases[] = {{"", "01"},   {"01", "02"}, {"09", "10"}, {"98", "99"}, {"99", "A0"},
                 {"A0", "A1"}, {"A9", "AA"}, {"AZ", "B0"}, {"ZY", "ZZ"}, {"ZZ", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ultimo);
        // The next code is derived from the highest one stored, so each case starts from an empty
        // table and adds at most its own single row.
        Exec("delete from setor");
        if (*c.ultimo)
            Exec("insert into setor (seto_pkey, seto_sequen) values (?, ?)",
                 {QString("1") + c.ultimo, QString(c.ultimo)});
        // No expected key has this text, so the comparison below holds only if the call really
        // wrote the key.
        QString chave = "antes";
        ui.clear();
        const bool criou = NovoSetor(chave);
        EXPECT_EQ(criou, *c.proximo != 0);
        // Refusing a sector after ZZ is silent: the caller learns of it from the return value
        // alone.
        EXPECT_TRUE(ui.messages.isEmpty());
        // The bool counts as 0 or 1: after "01" there are 1 + 1 = 2 rows, after the refused "ZZ" 1
        // + 0 = 1, and from an empty table 1.
        EXPECT_EQ(Valor("select count(*) from setor").toInt(), *c.ultimo ? 1 + criou : criou);
        if (criou) {
            EXPECT_EQ(chave, QString("1") + c.proximo);
            EXPECT_EQ(gEstudo->PkeySetor(), chave);
            EXPECT_EQ(
                Valor("select seto_sequen from setor where seto_pkey = ?", {chave}).toString(),
                c.proximo);
        }
    }
}

// The limit follows from the codes: 99 decimal ones, 01 to 99, plus 26 letters times 36 second
// characters, 936, make 1035.
TEST_F(EstudoSetores, AStudyHoldsExactly1035Sectors) {
    NovoEstudo();
    QString chave;
    QStringList chaves;
    while (NovoSetor(chave))
        chaves << chave;
    ASSERT_EQ(chaves.size(), 1035);
    EXPECT_EQ(chaves.first(), "101");
    // The list counts from 0, so index 98 is the 99th sector and the last decimal code; index 99
    // is the first with a letter.
    EXPECT_EQ(chaves[98], "199");
    EXPECT_EQ(chaves[99], "1A0");
    EXPECT_EQ(chaves.last(), "1ZZ");
    // The set drops duplicates, so an equal size means that no key was given twice.
    EXPECT_EQ(QSet<QString>(chaves.begin(), chaves.end()).size(), 1035);
    // The database orders them as they were given, so its maximum is the last one.
    EXPECT_EQ(Coluna("select seto_pkey from setor order by seto_sequen"), chaves);
    EXPECT_EQ(Valor("select count(*) from setor").toInt(), 1035);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(EstudoSetores, ASectorIsStoredWithItsDatesAndTexts) {
    NovoEstudo();
    QString chave;
    // This sector has a time of day in its start date, a long note and no end date; the next one
    // has a real end date. Both go through the same variable, which then holds the key of the
    // second.
    ASSERT_TRUE(gEstudo->SalvaSetor("Área d'água", "", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)),
                                    QString(10000, 'x'), chave, kSemFim));
    ASSERT_TRUE(gEstudo->SalvaSetor("Fim", "D", QDateTime(QDate(2026, 1, 2), QTime()), "", chave,
                                    QDateTime(QDate(2026, 2, 3), QTime())));
    Recordset rst;
    ASSERT_TRUE(Db().OpenRst(rst, "select * from setor order by seto_pkey"));
    EXPECT_EQ(rst->value("seto_estu_fkey").toString(), "1");
    EXPECT_EQ(rst->value("seto_descri").toString(), "Área d'água");
    EXPECT_EQ(rst->value("seto_docrefe").toString(), "");
    EXPECT_EQ(rst->value("seto_obs").toString().size(), 10000);
    EXPECT_EQ(rst->value("seto_data").toDateTime(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    EXPECT_TRUE(rst->value("seto_dataend").isNull());
    rst->moveNext();
    EXPECT_EQ(rst->value("seto_dataend").toDateTime().date(), QDate(2026, 2, 3));

    // Deleting the highest sector frees its code.
    Exec("delete from setor where seto_pkey = '102'");
    // With 102 gone the highest code is 01 again, so 02 is given a second time.
    ASSERT_TRUE(NovoSetor(chave));
    EXPECT_EQ(chave, "102");
}

TEST_F(EstudoSetores, AnInvalidDateRollsBackAndShowsTheErrorWindow) {
    NovoEstudo();
    QString chave;
    // The default QDateTime is invalid, and that alone makes the save fail; the other arguments
    // are acceptable.
    EXPECT_FALSE(gEstudo->SalvaSetor("x", "", QDateTime(), "", chave, kSemFim));
    EXPECT_TRUE(ui.dialogs.contains("frmExibeErros"));
    EXPECT_EQ(Valor("select count(*) from setor").toInt(), 0);
    // A transaction left open by the failed save would enclose every later statement, so the depth
    // has to be back at 0.
    EXPECT_EQ(Db().Connection().transactionDepth(), 0);
}

// A member's key is the sector key followed by a two-digit number: the first member of sector 101
// is 10101. SalvaSetorEquipe takes no sector argument; it adds to the one created last, so
// NovoSetor has to come first.
TEST_F(EstudoSetores, TeamMembersAreNumberedAfterTheGreatestNumber) {
    NovoEstudo();
    QString chave;
    ASSERT_TRUE(NovoSetor(chave));
    for (const char* nome : {"Ana", "O'Neil", "Caio"})
        ASSERT_TRUE(gEstudo->SalvaSetorEquipe(nome, "Eng.", "", "", "a@b.c"));
    EXPECT_EQ(Coluna("select seeq_Pkey from setorequipe order by seeq_Pkey"),
              QStringList({"10101", "10102", "10103"}));
    EXPECT_EQ(Valor("select seeq_nome from setorequipe where seeq_sequen = '02'").toString(),
              "O'Neil");
    EXPECT_EQ(Valor("select seeq_Tel from setorequipe where seeq_sequen = '01'").toString(), "");

    // A gap in the middle is not filled: 03 is still the greatest number, so the next member gets
    // 04.
    Exec("delete from setorequipe where seeq_Pkey = '10102'");
    ASSERT_TRUE(gEstudo->SalvaSetorEquipe("Davi", "", "", "", ""));
    EXPECT_EQ(Valor("select seeq_nome from setorequipe where seeq_Pkey = '10104'").toString(),
              "Davi");

    // Each sector counts its own members.
    ASSERT_TRUE(NovoSetor(chave));
    ASSERT_TRUE(gEstudo->SalvaSetorEquipe("Eva", "", "", "", ""));
    EXPECT_EQ(Valor("select seeq_Pkey from setorequipe where seeq_nome = 'Eva'").toString(),
              "10201");

    // Number 99 is the last one.
    Exec("update setorequipe set seeq_sequen = '99', seeq_Pkey = '10299' where seeq_nome = 'Eva'");
    // The greatest number decides, not the count: this sector has a single member, but its 99
    // leaves no number to give. Unlike a refused sector, this shows a message.
    EXPECT_FALSE(gEstudo->SalvaSetorEquipe("Fábio", "", "", "", ""));
    EXPECT_EQ(ui.lastPrompt(), "Não é possível adicionar mais membros à equipe do setor. "
                               "O limite máximo foi alcançado.");
    EXPECT_EQ(Valor("select count(*) from setorequipe where seeq_seto_fkey = '102'").toInt(), 1);
    EXPECT_EQ(Db().Connection().transactionDepth(), 0);
}

TEST_F(EstudoSetores, SettingsByKeyNeedNoStudy) {
    EXPECT_EQ(gEstudo->GetSetting("04"), "mtdo000000");
    EXPECT_EQ(gEstudo->GetSetting("99"), "");
    for (const QString& valor : {QString("15"), QString("a'b"), QString("")}) {
        EXPECT_TRUE(gEstudo->SetSetting("01", valor));
        EXPECT_EQ(gEstudo->GetSetting("01"), valor);
    }
    // Setting a key that has no row reports success but adds nothing, so reading it back still
    // gives an empty text.
    EXPECT_TRUE(gEstudo->SetSetting("99", "1"));
    EXPECT_EQ(gEstudo->GetSetting("99"), "");
    // Pasted into the statement, this key would match every row. Setting 02 keeping its "2" shows
    // that it is compared as one plain text.
    EXPECT_TRUE(gEstudo->SetSetting("x' or '1'='1", "7"));
    EXPECT_EQ(gEstudo->GetSetting("02"), "2");
    EXPECT_TRUE(ui.messages.isEmpty());
}

// The method code picks the second band of the item sheet, and code 7 has none of its own. Form
// names match in any letter case; a form outside the table's item and cost sheets shows no band.
TEST_F(EstudoSetores, TheActiveSheetShowsItsToolBands) {
    MainWindowRecorder janela;
    const struct {
        int codigo;
        bool colunaPerigoEvento; // PHA: the study has the combined hazard and event column
        const char* form;
        QStringList bandas;
    } cases[] = {
        {1, false, "frmCadItens", {"ITENS", "HAZOP"}},
        {2, false, "FRMCADITENS", {"ITENS", "HAZOP"}},
        {3, true, "frmCadItens", {"ITENS", "PHA"}},
        {3, false, "frmcaditens", {"ITENS", "PHAPERIGOEVENTO"}},
        {4, false, "frmCadItens", {"ITENS", "FMEA"}},
        {5, false, "frmCadItens", {"ITENS", "HACCP"}},
        {6, false, "frmCadItens", {"ITENS", "WHATIF"}},
        {7, false, "frmCadItens", {"ITENS"}},
        {1, false, "frmResultados", {}},
        {1, false, "frmCustoOrganizacao", {"CUSTO"}},
        {7, false, "FRMCUSTOPESSOAS", {"CUSTO"}},
        {1, false, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.codigo).arg(c.form).toStdString());
        // A new study object for each row keeps the sheet and method of the previous row out of
        // the result.
        gEstudo = std::make_unique<cls_Estudo>();
        NovoEstudo(c.codigo, "tela.zuv");
        if (c.colunaPerigoEvento)
            Exec("insert into EstudoColuna (esco_pkey, esco_tipo_fkey) values ('102', 'esco0101')");
        // Bands of other sheets start out visible, so the result is right only if they are hidden
        // first. The call log is cleared after the setup, so it holds just what
        // EspecificarTelaAtiva does.
        janela.visibleBands = {"HAZOP", "CUSTO", "ITENS"};
        janela.calls.clear();
        gEstudo->EspecificarTelaAtiva(c.form);
        EXPECT_EQ(janela.visibleBands, c.bandas);
        // The first eight calls hide every band, whatever the form; showing comes after them. In
        // the other order a band just shown would be hidden again.
        EXPECT_EQ(janela.calls.mid(0, 8),
                  QStringList({"hide WHATIF", "hide HACCP", "hide FMEA", "hide PHA", "hide HAZOP",
                               "hide ITENS", "hide PHAPERIGOEVENTO", "hide CUSTO"}));
        // The name is kept as it was passed, in its own letter case, although matching ignores
        // case.
        EXPECT_EQ(gEstudo->TelaAtiva(), c.form);
    }
}

} // namespace
