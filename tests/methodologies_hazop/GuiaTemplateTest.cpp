/*
 * Checks the HAZOP guide templates, which are kept in the application's own database and not in a
 * study. CriaGuiaTemplate makes an empty template and returns its key, SalvaGuiasTemplate replaces
 * its four lists under that key, and CarregaGuiasTemplate reads them back in text order. The tests
 * look at the stored rows as well, since keys and sequences do not show in the loaded lists. The
 * limits covered are the protected default template, a save that fails midway and the highest
 * template number.
 */
#include "data/cls_Database.h"
#include "methodologies/hazop/mod_Hazop.h"
#include "shell/cls_Zuv.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/support/ZuvFixture.h"

#include <gtest/gtest.h>

namespace {

class HazopGuideTemplate : public zk::test::ZuvFixture {
protected:
    cls_Database& Models() { return gZuv->Database; }
    // Counts guide entries, the rows of DefaultGuias, and not templates.
    int Count(const QString& where, const QVariantList& params) {
        return Models().GetField("count(*)", "DefaultGuias", where, params).toInt();
    }
    QString Key(const QString& descricao) {
        const QString key = mod_Hazop::CriaGuiaTemplate(descricao);
        EXPECT_FALSE(key.isEmpty());
        return key;
    }
};

TEST_F(HazopGuideTemplate, ShipsTheBuiltInTemplatesTheSettingsName) {
    const auto templates = mod_Hazop::CarregaTemplates();
    // Two templates are built in, but "mtdo000300" belongs to another methodology, so the HAZOP
    // list holds one.
    ASSERT_EQ(templates.size(), 1);
    EXPECT_EQ(templates[0].chave, "mtdo000000");
    EXPECT_EQ(gZuv->Database.GetField("sett_value", "Setting", "sett_pkey = '04'"), "mtdo000000");
    EXPECT_EQ(gZuv->Database.GetField("sett_value", "Setting", "sett_pkey = '05'"), "mtdo000300");
    for (const char* key : {"mtdo000000", "mtdo000300"}) {
        EXPECT_EQ(Models().GetField("count(*)", "GuiaTemplate",
                                    "gute_pkey = ? and gute_padrao <> 0", {key}),
                  "1")
            << key;
        EXPECT_GT(Count("degu_gute_fkey = ?", {key}), 0) << key;
    }
    const GuiasHazop guias = mod_Hazop::CarregaGuiasTemplate("mtdo000000");
    for (const QStringList* list :
         {&guias.parametros, &guias.palavrasGuia, &guias.causas, &guias.eventos})
        EXPECT_GE(list->size(), 5);
    EXPECT_TRUE(guias.palavrasGuia.contains("Mais"));
    EXPECT_TRUE(guias.parametros.contains("Pressão"));
}

TEST_F(HazopGuideTemplate, NumbersTheFirstTemplateFromZero) {
    // Without HAZOP templates (another methodology's stays) the list is empty.
    ASSERT_TRUE(Models().sqlExec("delete from GuiaTemplate where gute_tipo_fkey = 'mtdo0000'"));
    EXPECT_TRUE(mod_Hazop::CarregaTemplates().isEmpty());
    // A key is the methodology's "mtdo0000" plus a two-digit sequence. With no template left,
    // numbering starts at 00 again, so the first new one takes the key the built-in one had.
    EXPECT_EQ(mod_Hazop::CriaGuiaTemplate("Primeiro"), "mtdo000000");
    EXPECT_EQ(mod_Hazop::CriaGuiaTemplate("Segundo"), "mtdo000001");
    EXPECT_EQ(mod_Hazop::CarregaTemplates().size(), 2);
}

TEST_F(HazopGuideTemplate, SavesNumberedListsAndLoadsThemBackInTextOrder) {
    const QString key = Key("Unidade de destilação");
    EXPECT_EQ(key, "mtdo000001");
    // The lists are given as parameters, guide words, causes and events, the order of the kinds
    // degu0001 to degu0004 below.
    const GuiasHazop saved{
        {"Pressão", "Fluxo"}, {}, {"Erro d'operador", "Válvula", "bomba", "Água"}, {"Explosão"}};
    ASSERT_TRUE(mod_Hazop::SalvaGuiasTemplate(key, saved));

    const struct {
        const char* kind;
        int count;
    } lists[] = {{"degu0001", 2}, {"degu0002", 0}, {"degu0003", 4}, {"degu0004", 1}};
    for (const auto& l : lists) {
        EXPECT_EQ(Count("degu_gute_fkey = ? and degu_tipo_fkey = ?", {key, l.kind}), l.count)
            << l.kind;
        for (int i = 1; i <= l.count; ++i) {
            // The entry key joins kind, template and a four-digit sequence, for example
            // "degu0003mtdo0000010002" for the second cause. The sequence restarts at 0001 in each
            // list.
            const QString seq = QString("%1").arg(i, 4, 10, QChar('0'));
            EXPECT_EQ(
                Count("degu_pkey = ? and degu_sequen = ?", {QString(l.kind) + key + seq, seq}), 1)
                << l.kind << seq.toStdString();
        }
    }
    // Sequences follow the order given to the save, so this cause is number 1 in the table
    // although it loads third.
    EXPECT_EQ(Models().GetField("degu_descri", "DefaultGuias", "degu_pkey = ?",
                                {"degu0003" + key + "0001"}),
              "Erro d'operador");

    const GuiasHazop loaded = mod_Hazop::CarregaGuiasTemplate(key);
    EXPECT_EQ(loaded.parametros, QStringList({"Fluxo", "Pressão"}));
    EXPECT_TRUE(loaded.palavrasGuia.isEmpty());
    // Accents and letter case do not push an entry to the end: "Água" comes before "bomba", and
    // "bomba" before "Erro d'operador".
    EXPECT_EQ(loaded.causas, QStringList({"Água", "bomba", "Erro d'operador", "Válvula"}));
    EXPECT_EQ(loaded.eventos, QStringList({"Explosão"}));

    // Saving again replaces every list.
    ASSERT_TRUE(mod_Hazop::SalvaGuiasTemplate(key, {{}, {"Menos", "Mais"}, {}, {}}));
    const GuiasHazop again = mod_Hazop::CarregaGuiasTemplate(key);
    EXPECT_TRUE(again.parametros.isEmpty());
    EXPECT_EQ(again.palavrasGuia, QStringList({"Mais", "Menos"}));
    // Only the two new guide words remain; the seven entries of the first save are gone, including
    // those of lists that are now empty.
    EXPECT_EQ(Count("degu_gute_fkey = ?", {key}), 2);
    EXPECT_TRUE(ui.messages.isEmpty());

    // The new template lists after the built-in one; an empty key loads nothing.
    const auto templates = mod_Hazop::CarregaTemplates();
    ASSERT_EQ(templates.size(), 2);
    EXPECT_EQ(templates[1].descricao, "Unidade de destilação");
    const GuiasHazop none = mod_Hazop::CarregaGuiasTemplate(QString());
    EXPECT_TRUE(none.parametros.isEmpty() && none.palavrasGuia.isEmpty() && none.causas.isEmpty() &&
                none.eventos.isEmpty());
}

TEST_F(HazopGuideTemplate, RefusesToChangeTheDefaultTemplate) {
    // Counted beforehand, so the test does not depend on how many entries the default template
    // ships with.
    const int before = Count("degu_gute_fkey = ?", {"mtdo000000"});
    EXPECT_FALSE(mod_Hazop::SalvaGuiasTemplate("mtdo000000", {{"Novo"}, {}, {}, {}}));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastPrompt(), "Não é possível alterar a guia padrão.");
    EXPECT_EQ(ui.messages.last().title, "ZUV - KEL");
    EXPECT_EQ(Count("degu_gute_fkey = ?", {"mtdo000000"}), before);
}

TEST_F(HazopGuideTemplate, AFailingListLeavesTheTemplateAsItWas) {
    const QString key = Key("Modelo");
    // Every list gets one known entry, so a change to any of them by the failed save would show.
    ASSERT_TRUE(mod_Hazop::SalvaGuiasTemplate(key, {{"Fluxo"}, {"Mais"}, {"Bomba"}, {"Incêndio"}}));
    // A trigger refuses one causes entry half-way through the save.
    ASSERT_TRUE(Models().sqlExec(
        "CREATE TEMP TRIGGER recusa BEFORE INSERT ON DefaultGuias "
        "WHEN NEW.degu_descri = 'Recusada' BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
    // Declared before the scripts are queued, because they append to it by reference whenever an
    // error window opens.
    QStringList errors;
    zk::test::RecordErrorWindows(ui, errors);
    // ABORT undoes only the statement that failed, so the parameters and guide words return to
    // their old entries only if the whole save is rolled back.
    EXPECT_FALSE(
        mod_Hazop::SalvaGuiasTemplate(key, {{"Pressão"}, {"Menos"}, {"Recusada"}, {"Explosão"}}));
    ASSERT_TRUE(Models().sqlExec("DROP TRIGGER recusa"));

    const GuiasHazop kept = mod_Hazop::CarregaGuiasTemplate(key);
    EXPECT_EQ(kept.parametros, QStringList({"Fluxo"}));
    EXPECT_EQ(kept.palavrasGuia, QStringList({"Mais"}));
    EXPECT_EQ(kept.causas, QStringList({"Bomba"}));
    EXPECT_EQ(kept.eventos, QStringList({"Incêndio"}));
    // The data layer's box, then the error windows of the list and of the template.
    EXPECT_EQ(ui.messages.size(), 1);
    // The inner failure reports first with the general text, then the save adds its own.
    EXPECT_EQ(errors, QStringList({"Ocorreu um erro durante a execução do programa.",
                                   "Não foi possível salvar as guias necessárias para o estudo."}));
}

TEST_F(HazopGuideTemplate, RefusesThe101stTemplate) {
    ASSERT_TRUE(Models().SetTransation(1));
    // The built-in template holds number 00, so 99 more use up the two digits, 01 to 99.
    for (int i = 1; i <= 99; ++i)
        Key(QString("Modelo %1").arg(i));
    ASSERT_TRUE(Models().SetTransation(2));
    // max compares texts here, which gives the highest number because the keys have equal length.
    EXPECT_EQ(Models().GetField("max(gute_pkey)", "GuiaTemplate", "gute_tipo_fkey = 'mtdo0000'"),
              "mtdo000099");
    EXPECT_TRUE(ui.messages.isEmpty());
    // A refusal is reported by an empty key together with one message, and the list stays at 100.
    EXPECT_TRUE(mod_Hazop::CriaGuiaTemplate("Modelo 100").isEmpty());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.lastPrompt().contains("100"));
    EXPECT_EQ(mod_Hazop::CarregaTemplates().size(), 100);
    // A new template is never a default one.
    EXPECT_EQ(Models().GetField("count(*)", "GuiaTemplate",
                                "gute_tipo_fkey = 'mtdo0000' and gute_padrao <> 0"),
              "1");
}

} // namespace
