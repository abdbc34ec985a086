/*
 * Checks the HACCP guide templates against a real database: the shipped one is read first, then
 * templates are created, filled, reloaded and refused. A template is a key plus four text lists,
 * held as rows of DefaultGuias. The tests write through mod_HACCP and then read either the raw
 * rows or the reloaded lists, because storing and loading use different orders. The last test
 * leaves templates and works on the guide banks of a created study, where the limit is on entries
 * per bank.
 */
#include "data/cls_Database.h"
#include "methodologies/haccp/mod_HACCP.h"
#include "shell/cls_Zuv.h"
#include "tests/methodologies_haccp/HaccpStudy.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/support/ZuvFixture.h"

#include <gtest/gtest.h>

namespace {

class HaccpGuiaTemplate : public zk::test::ZuvFixture {
protected:
    cls_Database& Models() { return gZuv->Database; }
    QString Field(const QString& field, const QString& table, const QString& where,
                  const QVariantList& params = {}) {
        return Models().GetField(field, table, where, params);
    }
};

TEST_F(HaccpGuiaTemplate, ShipsTheDefaultTemplateWithItsFourLists) {
    const auto templates = mod_HACCP::CarregaTemplates();
    ASSERT_EQ(templates.size(), 1);
    EXPECT_EQ(templates[0].chave, "mtdo000500");
    const QList<QStringList> lists = mod_HACCP::CarregaGuiasTemplate("mtdo000500");
    ASSERT_EQ(lists.size(), 4);
    EXPECT_TRUE(lists[0].contains("Salmonella spp."));
    EXPECT_TRUE(lists[1].contains("Fragmentos de vidro"));
    for (const QStringList& list : lists)
        EXPECT_FALSE(list.isEmpty());
    // A null key still yields four lists, each empty, so a caller can index 0 to 3 without
    // checking the size first.
    EXPECT_EQ(mod_HACCP::CarregaGuiasTemplate(QString()), QList<QStringList>(4));
}

TEST_F(HaccpGuiaTemplate, StoresListOrderPerKindAndLoadsTextOrder) {
    const QString key = mod_HACCP::CriaGuiaTemplate("Queijos");
    ASSERT_EQ(key, "mtdo000501");
    // The position of a list picks the kind part of the row key: list 0 is stored under degu0030,
    // list 1 under degu0031 and list 3 under degu0033. The template key and a four-digit sequence
    // follow, so "A", second in list 0, becomes degu0030 + mtdo000501 + 0002.
    ASSERT_TRUE(mod_HACCP::SalvaGuiasTemplate(key, {{"B", "A"}, {"Vidro"}, {}, {"Outro"}}));
    EXPECT_EQ(Field("degu_descri", "DefaultGuias", "degu_pkey = 'degu0030mtdo0005010001'"), "B");
    EXPECT_EQ(Field("degu_descri", "DefaultGuias", "degu_pkey = 'degu0030mtdo0005010002'"), "A");
    EXPECT_EQ(Field("degu_descri", "DefaultGuias", "degu_pkey = 'degu0031mtdo0005010001'"),
              "Vidro");
    EXPECT_EQ(Field("degu_descri", "DefaultGuias", "degu_pkey = 'degu0033mtdo0005010001'"),
              "Outro");
    const QList<QStringList> lists = mod_HACCP::CarregaGuiasTemplate(key);
    // Loading sorts by text, so the stored B, A comes back as A, B. The empty third list keeps its
    // place, otherwise "Outro" would move to index 2.
    EXPECT_EQ(lists, (QList<QStringList>{{"A", "B"}, {"Vidro"}, {}, {"Outro"}}));
    // A row of another kind is left out.
    ASSERT_TRUE(
        Models().sqlExec("insert into DefaultGuias (degu_pkey, degu_tipo_fkey, degu_sequen, "
                         "degu_gute_fkey, degu_descri) values ('degu0040mtdo0005010001', "
                         "'degu0040', '0001', ?, 'E se?')",
                         {key}));
    EXPECT_EQ(mod_HACCP::CarregaGuiasTemplate(key), lists);
}

TEST_F(HaccpGuiaTemplate, RefusesTheDefaultAndKeepsOldEntriesOnAFailure) {
    const QString before = Field("count(*)", "DefaultGuias", "degu_gute_fkey = 'mtdo000500'");
    EXPECT_FALSE(mod_HACCP::SalvaGuiasTemplate("mtdo000500", {{"X"}, {}, {}, {}}));
    EXPECT_EQ(ui.lastPrompt(), "Não é possível alterar a guia padrão.");
    EXPECT_EQ(Field("count(*)", "DefaultGuias", "degu_gute_fkey = 'mtdo000500'"), before);

    const QString key = mod_HACCP::CriaGuiaTemplate("Queijos");
    ASSERT_TRUE(mod_HACCP::SalvaGuiasTemplate(key, {{"Velho"}, {}, {"Antigo"}, {}}));
    // The trigger refuses a single text. It is placed in the last list below while "Novo" stands
    // in the first, so the reload shows whether a save that fails on one entry leaves the earlier
    // lists whole.
    ASSERT_TRUE(Models().sqlExec("create trigger falha before insert on DefaultGuias when "
                                 "new.degu_descri = 'falha' begin select raise(abort, 'x'); end"));
    QStringList errors;
    zk::test::RecordErrorWindows(ui, errors);
    EXPECT_FALSE(mod_HACCP::SalvaGuiasTemplate(key, {{"Novo"}, {}, {}, {"falha"}}));
    EXPECT_EQ(mod_HACCP::CarregaGuiasTemplate(key),
              (QList<QStringList>{{"Velho"}, {}, {"Antigo"}, {}}));
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.last(), "Não foi possível salvar as guias necessárias para o estudo.");
}

TEST_F(HaccpGuiaTemplate, RefusesTheHundredAndFirstTemplate) {
    // The shipped template takes suffix 00, so 99 more fill the two-digit range: i = 1 gives
    // mtdo000501 and i = 99 gives mtdo000599. The next request has no number left and returns an
    // empty key.
    for (int i = 1; i <= 99; ++i)
        ASSERT_EQ(mod_HACCP::CriaGuiaTemplate(QStringLiteral("Modelo %1").arg(i)),
                  QStringLiteral("mtdo0005%1").arg(i, 2, 10, QChar('0')));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(mod_HACCP::CriaGuiaTemplate("Modelo 100"), "");
    EXPECT_EQ(ui.lastPrompt(), "Não é possível criar mais de 100 modelos de guias.");
    EXPECT_EQ(mod_HACCP::CarregaTemplates().size(), 100);
}

class HaccpGuiaEstudo : public zk::test::HaccpStudy {};

TEST_F(HaccpGuiaEstudo, RefusesTheThousandthEntryOfABank) {
    ASSERT_TRUE(mod_HACCP::CriaEstudo(Definicao({1, 2, 3}), false, false, false, 5));
    // Inserting sequence 999 directly avoids saving hundreds of entries; the next number in bank
    // 1032 would need four digits.
    ASSERT_TRUE(Db().sqlExec("insert into GuiaItem (guit_pkey, guit_guia_fkey, guit_sequen, "
                             "guit_descri) values ('1032999', '1032', '999', 'Último')"));
    ui.clear();
    EXPECT_FALSE(Haccp().SalvaGuiaItem("Mais um", 2));
    EXPECT_EQ(ui.lastPrompt(), "A guia já possui o número máximo de 999 itens.");
    EXPECT_TRUE(Haccp().SalvaGuiaItem("Outro banco", 3));
    // Numbering is per bank: while bank 2 is full, bank 3 still gives out 002.
    EXPECT_EQ(Field("guit_descri", "GuiaItem", "guit_pkey = '1033002'"), "Outro banco");
    EXPECT_FALSE(Haccp().SalvaGuiaItem("Sem banco", 5));
}

} // namespace
