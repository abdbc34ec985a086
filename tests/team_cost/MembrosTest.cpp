/*
 * Tests how persons are stored in two places: the common list, ListaMembros in gZuv->Database, and
 * the team of one sector, SetorEquipe in a study's own database. Saving a list or a team replaces
 * the stored one whole or, on failure, leaves it as it was; triggers that abort one chosen insert
 * provoke that failure. Saving a team also adds its persons to the common list, which is why
 * SalvaEquipe takes both databases.
 */
#include "data/cls_Database.h"
#include "shell/cls_Zuv.h"
#include "team_cost/mod_Membros.h"
#include "tests/support/ZuvFixture.h"

#include <QVariantList>

using namespace mod_Membros;

namespace {

// The values in params fill the ? marks of sWhere in order, so a name with an apostrophe needs no
// escaping.
int Contagem(cls_Database& db, const QString& sTabela, const QString& sWhere = {},
             const QVariantList& params = {}) {
    return db.GetField(QStringLiteral("count(*)"), sTabela, sWhere, params).toInt();
}

class MembrosRegistro : public zk::test::ZuvFixture {
protected:
    cls_Database& Modelos() { return gZuv->Database; }
    // Writes the row by plain SQL, past InsereListaMembros, so that a test can store a Null and an
    // empty text as different values. It takes five values in the table's column order: name,
    // function, company, telephone, e-mail.
    void Existe(const QVariantList& valores) {
        ASSERT_TRUE(Modelos().sqlExec(QStringLiteral("INSERT INTO ListaMembros VALUES (?,?,?,?,?)"),
                                      valores));
    }
};

TEST_F(MembrosRegistro, AddsARowOnlyWhenNoEqualPersonIsListed) {
    struct Caso {
        const char* nome;
        Membro pessoa;
        // 0 when an equal person is already listed, 1 when the row must be added.
        int linhasNovas;
    };
    // Two persons are equal when all five fields match. Blank, empty and Null count as the same,
    // but any other difference, even a full stop or a trailing space, makes a new person.
    const Caso casos[] = {
        {"blank telephone matches a Null one", {"Ana", "Eng.", "ACME", "", "a@x.br"}, 0},
        {"blank telephone matches an empty one", {"Bia", "Eng.", "ACME", "  ", "b@x.br"}, 0},
        {"final full stop in the function", {"Ana", "Eng", "ACME", "", "a@x.br"}, 1},
        {"trailing space in the name", {"Ana ", "Eng.", "ACME", "", "a@x.br"}, 1},
        {"a given telephone does not match Null", {"Ana", "Eng.", "ACME", "1", "a@x.br"}, 1},
        {"apostrophe in the name matches", {"D'Ávila", "Téc.", "", "", ""}, 0},
        {"apostrophe in a new name is inserted", {"O'Neil", "Téc.", "", "", ""}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts again from the same three rows, which makes the expected count 3 +
        // linhasNovas.
        ASSERT_TRUE(Modelos().sqlExec(QStringLiteral("DELETE FROM ListaMembros")));
        Existe({"Ana", "Eng.", "ACME", QVariant(), "a@x.br"});
        Existe({"Bia", "Eng.", "ACME", "", "b@x.br"});
        Existe({"D'Ávila", "Téc.", QVariant(), QVariant(), QVariant()});
        // True means that the person is listed afterwards, not that a row was added: the
        // duplicates return it too.
        EXPECT_TRUE(InsereListaMembros(Modelos(), c.pessoa));
        EXPECT_EQ(Contagem(Modelos(), QStringLiteral("ListaMembros")), 3 + c.linhasNovas);
        EXPECT_GE(Contagem(Modelos(), QStringLiteral("ListaMembros"),
                           QStringLiteral("lime_Nome = ?"), {c.pessoa.nome}),
                  1);
    }
    // A duplicate is passed over silently, with no message to the user.
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(MembrosRegistro, StoresBlankFieldsAsNullAndReadsThemBackEmpty) {
    // Three spaces and a missing text are both blank, so both must reach the table as Null.
    InsereListaMembros(QStringLiteral("Caio"), QStringLiteral("   "), {}, QStringLiteral("9"), {});
    EXPECT_EQ(
        Contagem(Modelos(), QStringLiteral("ListaMembros"),
                 QStringLiteral("lime_Cargo IS NULL AND lime_email IS NULL AND lime_tel = '9'")),
        1);
    const QList<Membro> lista = CarregaListaMembros(Modelos());
    ASSERT_EQ(lista.size(), 1);
    // The trip is not exact: the function went in as three spaces and comes back empty.
    EXPECT_EQ(lista.first(), (Membro{"Caio", "", "", "9", ""}));
}

TEST_F(MembrosRegistro, SavesTheListWholeInNameOrderOrKeepsTheOldOne) {
    // This row must be gone after the save: three rows in the table, not four, show that the list
    // was replaced and not appended to.
    Existe({"Velho", QVariant(), QVariant(), QVariant(), QVariant()});
    // The same person twice on purpose: saving the whole list makes no search for equals, unlike
    // InsereListaMembros.
    const QList<Membro> nova{
        {"Zeca", "", "", "", ""}, {"Ana", "x", "", "", ""}, {"Ana", "x", "", "", ""}};
    ASSERT_TRUE(SalvaListaMembros(Modelos(), nova));
    const QList<Membro> lida = CarregaListaMembros(Modelos());
    ASSERT_EQ(lida.size(), 3) << "two identical persons are both stored";
    EXPECT_EQ(lida.first().nome, "Ana");
    EXPECT_EQ(lida.last().nome, "Zeca");

    ASSERT_TRUE(Modelos().sqlExec(QStringLiteral(
        "CREATE TRIGGER falha BEFORE INSERT ON ListaMembros WHEN NEW.lime_Nome = 'Erro' "
        "BEGIN SELECT RAISE(ABORT, 'recusado'); END")));
    // Forgets earlier dialogs, so that an error window found below belongs to the failed save.
    ui.clear();
    EXPECT_FALSE(
        SalvaListaMembros(Modelos(), {{"Bruno", "", "", "", ""}, {"Erro", "", "", "", ""}}));
    // Bruno precedes Erro and was insertable; finding the former list shows that his row and the
    // deletion were both undone.
    EXPECT_EQ(CarregaListaMembros(Modelos()), lida);
    EXPECT_FALSE(ui.dialogs.isEmpty()) << "the error window reports -7";

    // An empty list is a valid save and clears the table.
    EXPECT_TRUE(SalvaListaMembros(Modelos(), {}));
    EXPECT_EQ(Contagem(Modelos(), QStringLiteral("ListaMembros")), 0);
}

class EquipeSetor : public zk::test::ZuvFixture {
protected:
    // The base fixture comes first, since the model is copied with its help. The study stays apart
    // from gZuv->Database, so the tests can tell which of the two a row went to.
    void SetUp() override {
        ZuvFixture::SetUp();
        const QString sPath = CopyModel(QStringLiteral("zuv.cfg"), QStringLiteral("equipe.zuv"));
        ASSERT_FALSE(sPath.isEmpty());
        ASSERT_TRUE(estudo.OpenDB(sPath));
        for (const auto& [chave, descri] : {std::pair{"101", "Tanque"}, {"102", "Bomba"}})
            ASSERT_TRUE(estudo.sqlExec(
                QStringLiteral("INSERT INTO Setor (seto_pkey, seto_descri) VALUES (?, ?)"),
                {QString::fromLatin1(chave), QString::fromLatin1(descri)}));
    }
    // Closed in the reverse order of SetUp: the study first, then what the base fixture holds.
    void TearDown() override {
        estudo.CloseDB();
        ZuvFixture::TearDown();
    }
    cls_Database estudo;
};

TEST_F(EquipeSetor, NumbersTheTeamFromOneInListOrderAndRegistersEveryone) {
    // Rui appears twice with equal data: the team keeps both entries, the common list gets one.
    const QList<Membro> equipe{{"Rui", "Op.", "", "555", ""},
                               {"Lia", "", "ACME", "", "l@x"},
                               {"Rui", "Op.", "", "555", ""}};
    ASSERT_TRUE(SalvaEquipe(estudo, gZuv->Database, QStringLiteral("102"), equipe));
    Recordset rst;
    ASSERT_TRUE(
        estudo.OpenRst(rst, QStringLiteral("SELECT * FROM SetorEquipe ORDER BY seeq_pkey")));
    QStringList chaves;
    for (; !rst->eof(); rst->moveNext())
        chaves << rst->value("seeq_pkey").toString() + "/" + rst->value("seeq_sequen").toString() +
                      "/" + rst->value("seeq_tel").toString();
    // The key is the sector's key followed by a two-digit position: 102 and 01 give 10201. With
    // that fixed width, sorting by key as text gives the list's order. Lia has no telephone, hence
    // the empty last part.
    EXPECT_EQ(chaves, QStringList({"10201/01/555", "10202/02/", "10203/03/555"}));
    EXPECT_EQ(Contagem(estudo, QStringLiteral("SetorEquipe"), QStringLiteral("seeq_cargo IS NULL")),
              1);
    EXPECT_EQ(CarregaEquipe(estudo, QStringLiteral("102")), equipe);
    // Three in the team, two in the common list: the second Rui equals the first.
    EXPECT_EQ(Contagem(gZuv->Database, QStringLiteral("ListaMembros")), 2);

    ASSERT_TRUE(SalvaEquipe(estudo, gZuv->Database, QStringLiteral("102"), {}));
    EXPECT_EQ(Contagem(estudo, QStringLiteral("SetorEquipe")), 0)
        << "an empty list deletes the team";
}

TEST_F(EquipeSetor, AFailedInsertKeepsTheStoredTeam) {
    const QList<Membro> antes{{"Rui", "", "", "", ""}};
    ASSERT_TRUE(SalvaEquipe(estudo, gZuv->Database, QStringLiteral("101"), antes));
    ASSERT_TRUE(estudo.sqlExec(QStringLiteral(
        "CREATE TRIGGER falha BEFORE INSERT ON SetorEquipe WHEN NEW.seeq_nome = 'Erro' "
        "BEGIN SELECT RAISE(ABORT, 'recusado'); END")));
    // Lia can be inserted and Erro cannot, so the save fails when the old team has already been
    // touched.
    EXPECT_FALSE(SalvaEquipe(estudo, gZuv->Database, QStringLiteral("101"),
                             {{"Lia", "", "", "", ""}, {"Erro", "", "", "", ""}}));
    EXPECT_EQ(CarregaEquipe(estudo, QStringLiteral("101")), antes);
    EXPECT_EQ(ui.dialogs.count(QStringLiteral("frmExibeErros")), 1);
}

TEST_F(EquipeSetor, RefusesAHundredthMember) {
    QList<Membro> equipe;
    // Names 0 to 99 make one hundred persons, one more than the two-digit position can number.
    for (int i = 0; i < 100; ++i)
        equipe.append({QString::number(i), "", "", "", ""});
    EXPECT_FALSE(SalvaEquipe(estudo, gZuv->Database, QStringLiteral("101"), equipe));
    EXPECT_EQ(ui.lastPrompt(),
              QString::fromUtf8("Não é permitido a inclusão de mais de 99 membros."));
    // The whole team is refused; the first 99 are not stored.
    EXPECT_EQ(Contagem(estudo, QStringLiteral("SetorEquipe")), 0);
}

} // namespace
