/*
 * Checks the rules for the order of the category fields and the storing of guide and factor
 * templates. The template tests work on the program's own database, gZuv->Database, and need no
 * open study. They save through mod_PHA, then read the rows directly to see keys and stored order,
 * and load through mod_PHA to see the order a user gets. The failure tests plant a trigger that
 * breaks a save halfway, to show that the earlier entries survive.
 */
#include "data/cls_Database.h"
#include "methodologies/pha/mod_PHA.h"
#include "shell/cls_Zuv.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/support/ZuvFixture.h"

#include <gtest/gtest.h>

namespace {

using Campos = QList<mod_PHA::CampoLista>;

// A field list with the category fields at the given positions (from 1; 0 for none) among
// plain text fields.
Campos Lista(int n, int freq, int sev, int risk) {
    Campos campos;
    // Counting starts at 1, so a position of 0 matches no field. Lista(8, 4, 5, 6) makes Campo 4
    // the frequency, Campo 5 the severity, Campo 6 the risk and the other five plain text.
    for (int i = 1; i <= n; ++i) {
        const char* tipo = i == freq   ? "esco0106"
                           : i == sev  ? "esco0107"
                           : i == risk ? "esco0108"
                                       : "esco0104";
        campos.append({QStringLiteral("Campo %1").arg(i), QLatin1String(tipo)});
    }
    return campos;
}

class PhaSequenciaCategorias : public zk::test::ZuvFixture {};

// The category fields present must be adjacent and in the order frequency, severity, risk; a
// missing one is no error, and a single one has nothing to be compared with. The message names
// them in that fixed order and not in list order, so frequency at 3 and severity at 2 gives "Campo
// 3" before "Campo 2".
TEST_F(PhaSequenciaCategorias, WantsFrequencySeverityAndRiskInARow) {
    const struct {
        const char* name;
        Campos campos;
        bool ok;
        const char* message;
    } cases[] = {
        {"4, 5, 6", Lista(8, 4, 5, 6), true, ""},
        {"frequency 4, severity 6", Lista(8, 4, 6, 0), false,
         "Os campos: \r\n-Campo 4\r\n-Campo 6\r\nDevem estar em sequência para comporem a "
         "estrutura de categorias."},
        {"2, 3 without risk", Lista(5, 2, 3, 0), true, ""},
        {"a single category field", Lista(5, 0, 3, 0), true, ""},
        {"risk at 7 after 4 and 5", Lista(8, 4, 5, 7), false,
         "Os campos: \r\n-Campo 4\r\n-Campo 5\r\n-Campo 7\r\nDevem estar em sequência para "
         "comporem a estrutura de categorias."},
        {"severity before frequency", Lista(5, 3, 2, 0), false,
         "Os campos: \r\n-Campo 3\r\n-Campo 2\r\nDevem estar em sequência para comporem a "
         "estrutura de categorias."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the messages makes lastPrompt() empty for the accepted lists, which show none;
        // otherwise the text of the case before would still be there.
        ui.messages.clear();
        EXPECT_EQ(mod_PHA::VerificaSequenciaCategorias(c.campos), c.ok);
        EXPECT_EQ(ui.lastPrompt(), QString::fromUtf8(c.message));
    }
    EXPECT_TRUE(mod_PHA::VerificaCampoRisco("esco0108"));
    EXPECT_FALSE(mod_PHA::VerificaCampoRisco("esco0011"));
}

class PhaGuiaTemplate : public zk::test::ZuvFixture {
protected:
    // The templates belong to the program and not to a study, so the queries here go to gZuv's
    // database.
    cls_Database& Models() { return gZuv->Database; }
    QString Field(const QString& field, const QString& table, const QString& where,
                  const QVariantList& params = {}) {
        return Models().GetField(field, table, where, params);
    }
    // Inserts of one text fail, as a full disk would.
    void FalhaAoInserir(const char* table, const char* column) {
        // Table and column names cannot be bound as parameters, so they are put into the text. The
        // trigger's name is fixed, so one database takes a single call. The abort hits only the
        // row with 'falha', which lets the rows before it be written first.
        ASSERT_TRUE(Models().sqlExec(
            QStringLiteral("create trigger falha before insert on %1 when new.%2 = 'falha' "
                           "begin select raise(abort, 'disco cheio'); end")
                .arg(QLatin1String(table), QLatin1String(column))));
    }
};

// Only the templates of this method type are deleted. The key is the type key plus two digits that
// start at 00, so with the store emptied the first new template takes 00, the number the default
// one has otherwise.
TEST_F(PhaGuiaTemplate, NumbersTemplatesFromAnEmptyStore) {
    ASSERT_TRUE(Models().sqlExec("delete from GuiaTemplate where gute_tipo_fkey = 'mtdo0003'"));
    EXPECT_TRUE(mod_PHA::CarregaTemplates().isEmpty());
    EXPECT_EQ(mod_PHA::CriaGuiaTemplate("Primeiro"), "mtdo000300");
    EXPECT_EQ(mod_PHA::CriaGuiaTemplate("Segundo"), "mtdo000301");
    const auto templates = mod_PHA::CarregaTemplates();
    ASSERT_EQ(templates.size(), 2);
    EXPECT_EQ(templates[1].descricao, "Segundo");
}

// Entries are numbered in the order given but come back sorted by text: B is stored as 0001 and A
// as 0002, and the load gives A, B.
TEST_F(PhaGuiaTemplate, StoresListOrderAndLoadsTextOrder) {
    const QString key = mod_PHA::CriaGuiaTemplate("Esferas");
    ASSERT_EQ(key, "mtdo000301");
    ASSERT_TRUE(mod_PHA::SalvaGuiasTemplate(key, {{"Liberação"}, {"B", "A"}, {}, {" P "}, {"E"}}));
    // The key joins a prefix for the list, the template key and a four-digit sequence: degu0011 is
    // the list at index 1, mtdo000301 the template, 0001 the entry. The list at index 3 likewise
    // has degu0013. Spaces around a text are kept.
    EXPECT_EQ(Field("degu_descri", "DefaultGuias", "degu_pkey = 'degu0011mtdo0003010001'"), "B");
    EXPECT_EQ(Field("degu_descri", "DefaultGuias", "degu_pkey = 'degu0011mtdo0003010002'"), "A");
    EXPECT_EQ(Field("degu_descri", "DefaultGuias", "degu_pkey = 'degu0013mtdo0003010001'"), " P ");
    const QList<QStringList> lists = mod_PHA::CarregaGuiasTemplate(key);
    ASSERT_EQ(lists.size(), 5);
    EXPECT_EQ(lists[1], (QStringList{"A", "B"}));
    EXPECT_EQ(lists[0], QStringList{"Liberação"});
    EXPECT_TRUE(lists[2].isEmpty());
    EXPECT_EQ(lists[4], QStringList{"E"});
    // Five empty lists empty the template.
    ASSERT_TRUE(mod_PHA::SalvaGuiasTemplate(key, {{}, {}, {}, {}, {}}));
    EXPECT_EQ(Field("count(*)", "DefaultGuias", "degu_gute_fkey = ?", {key}), "0");
    // Five lists come back even when no template is named, so a caller can index 0 to 4 without
    // asking for the size.
    EXPECT_EQ(mod_PHA::CarregaGuiasTemplate(QString()), QList<QStringList>(5));
}

// The default guide is refused before its entries change, as the equal count shows. In the second
// part "Novo" goes in ahead of the failing text, so finding "Velho" again proves that both the
// removal of the old entries and the new insert were undone.
TEST_F(PhaGuiaTemplate, RefusesTheDefaultAndKeepsOldEntriesOnAFailure) {
    const QString before = Field("count(*)", "DefaultGuias", "degu_gute_fkey = 'mtdo000300'");
    EXPECT_FALSE(mod_PHA::SalvaGuiasTemplate("mtdo000300", {{}, {"X"}, {}, {}, {}}));
    EXPECT_EQ(ui.lastPrompt(), "Não é possível alterar a guia padrão.");
    EXPECT_EQ(Field("count(*)", "DefaultGuias", "degu_gute_fkey = 'mtdo000300'"), before);

    const QString key = mod_PHA::CriaGuiaTemplate("Esferas");
    ASSERT_TRUE(mod_PHA::SalvaGuiasTemplate(key, {{"Velho"}, {"Antigo"}, {}, {}, {}}));
    FalhaAoInserir("DefaultGuias", "degu_descri");
    QStringList errors;
    zk::test::RecordErrorWindows(ui, errors);
    EXPECT_FALSE(mod_PHA::SalvaGuiasTemplate(key, {{"Novo"}, {"falha"}, {}, {}, {}}));
    EXPECT_EQ(mod_PHA::CarregaGuiasTemplate(key)[0], QStringList{"Velho"});
    EXPECT_EQ(mod_PHA::CarregaGuiasTemplate(key)[1], QStringList{"Antigo"});
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.last(), "Não foi possível salvar as guias necessárias para o estudo.");
}

// Takes over the database access and the failing trigger; the factor templates live in the same
// database.
class PhaFatoresTemplate : public PhaGuiaTemplate {};

TEST_F(PhaFatoresTemplate, ShipsADefaultTemplate) {
    const auto templates = mod_PHA::CarregaComboFatoresTemplate();
    ASSERT_EQ(templates.size(), 1);
    EXPECT_EQ(templates[0].chave, "01");
    EXPECT_EQ(Field("count(*)", "Fatores_Template", "fate_pkey = '01' and fate_Padrao <> 0"), "1");
    const QStringList fatores = mod_PHA::CarregaFatoresTemplate("01");
    EXPECT_TRUE(fatores.contains("Fator humano"));
    EXPECT_TRUE(fatores.contains("Manutenção"));
    // Deleting a template takes its factors along.
    ASSERT_TRUE(Models().sqlExec("delete from Fatores_Template"));
    EXPECT_EQ(Field("count(*)", "Fatores", QString()), "0");
}

// With the store emptied, template numbers begin again at 01. A factor's key is the template key
// plus its two-digit place in the list, so "A", second in template 01, is stored as 0102 although
// the load gives it first.
TEST_F(PhaFatoresTemplate, NumbersFromAnEmptyStoreAndReplacesTheFactors) {
    ASSERT_TRUE(Models().sqlExec("delete from Fatores_Template"));
    EXPECT_EQ(mod_PHA::CriaFatoresTemplate("Zeta"), "01");
    EXPECT_EQ(mod_PHA::CriaFatoresTemplate("Alfa d'Água"), "02");
    ASSERT_TRUE(mod_PHA::SalvaFatoresTemplate("01", {"B", "A"}));
    EXPECT_EQ(Field("fato_descri", "Fatores", "fato_pkey = '0101'"), "B");
    EXPECT_EQ(Field("fato_Sequen", "Fatores", "fato_pkey = '0102'"), "02");
    EXPECT_EQ(Field("fato_descri", "Fatores", "fato_pkey = '0102'"), "A");
    EXPECT_EQ(mod_PHA::CarregaFatoresTemplate("01"), (QStringList{"A", "B"}));
    const auto templates = mod_PHA::CarregaComboFatoresTemplate();
    ASSERT_EQ(templates.size(), 2);
    EXPECT_EQ(templates[0].descricao, "Alfa d'Água"); // by name
    // An empty list empties the template; a default one's factors can be saved too.
    ASSERT_TRUE(mod_PHA::SalvaFatoresTemplate("01", {}));
    EXPECT_TRUE(mod_PHA::CarregaFatoresTemplate("01").isEmpty());
}

// "Novo" is inserted before "falha" stops the save, so getting the old list back unchanged shows
// that the replacement is undone as a whole.
TEST_F(PhaFatoresTemplate, KeepsTheOldFactorsWhenAnInsertFails) {
    const QStringList before = mod_PHA::CarregaFatoresTemplate("01");
    ASSERT_FALSE(before.isEmpty());
    FalhaAoInserir("Fatores", "fato_descri");
    QStringList errors;
    zk::test::RecordErrorWindows(ui, errors);
    EXPECT_FALSE(mod_PHA::SalvaFatoresTemplate("01", {"Novo", "falha"}));
    EXPECT_EQ(mod_PHA::CarregaFatoresTemplate("01"), before);
    // The code has no message of its own: the window shows the default one.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Ocorreu um erro durante a execução do programa.");
}

// Template and factor numbers have two digits each, which sets the limit of 99 for both.
TEST_F(PhaFatoresTemplate, RefusesAHundredthTemplateAndAHundredthFactor) {
    // The shipped template already holds 01, so the 98 made here, 02 to 99, fill the store.
    for (int i = 2; i <= 99; ++i)
        ASSERT_FALSE(mod_PHA::CriaFatoresTemplate(QStringLiteral("Modelo %1").arg(i)).isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(mod_PHA::CriaFatoresTemplate("Modelo 100"), "");
    EXPECT_EQ(ui.lastPrompt(), "Não é possível criar mais de 99 modelos de fatores.");
    EXPECT_EQ(Field("count(*)", "Fatores_Template", QString()), "99");

    QStringList fatores;
    for (int i = 1; i <= 100; ++i)
        fatores << QStringLiteral("Fator %1").arg(i);
    const QStringList before = mod_PHA::CarregaFatoresTemplate("01");
    // A list that is too long is refused whole and not cut to 99: the old factors stay. With one
    // entry less it is saved, and the last factor gets the key 0199.
    EXPECT_FALSE(mod_PHA::SalvaFatoresTemplate("01", fatores));
    EXPECT_EQ(ui.lastPrompt(), "Um modelo de fatores pode ter no máximo 99 fatores.");
    EXPECT_EQ(mod_PHA::CarregaFatoresTemplate("01"), before);
    fatores.removeLast();
    EXPECT_TRUE(mod_PHA::SalvaFatoresTemplate("01", fatores));
    EXPECT_EQ(Field("fato_descri", "Fatores", "fato_pkey = '0199'"), "Fator 99");
}

} // namespace
