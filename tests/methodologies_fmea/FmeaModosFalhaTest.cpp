// The failure-mode library of the models database, its copy into a study and the FMEA guide
// templates.
#include "methodologies/fmea/mod_FMEA.h"
#include "tests/methodologies_fmea/FmeaStudy.h"
#include "tests/methodologies_hazop/ErrorWindows.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using zk::test::FmeaStudy;

// Keeps the order of the entries, so comparing the result also checks how the list was sorted.
QStringList Keys(const QList<mod_FMEA::EntradaChave>& entradas) {
    QStringList keys;
    for (const auto& e : entradas)
        keys << e.chave;
    return keys;
}

// Works on the models database alone, with no study open; the copy into a study is tested by
// FmeaCopyTemplate further down.
class FmeaLibrary : public zk::test::ZuvFixture {
protected:
    cls_Database& Models() { return gZuv->Database; }
    int Count(const QString& table, const QString& where = QString(),
              const QVariantList& params = {}) {
        return Models().GetField("count(*)", table, where, params).toInt();
    }
    // Removing the templates is enough: their items and modes go with them, as the deletion test
    // below confirms.
    void Empty() { ASSERT_TRUE(Models().sqlExec("delete from ModosFalha_Template")); }
    // Inserts directly, without the numbering code, so that a test can leave gaps or jump to the
    // last key.
    void AddTemplate(const QString& key, bool padrao = false) {
        ASSERT_TRUE(Models().sqlExec("insert into ModosFalha_Template values (?, ?, ?)",
                                     {key, "Modelo " + key, padrao ? 1 : 0}));
    }
    // The key is split into its parts: "05012" becomes template "05" and sequence "012". The
    // template must already be there.
    void AddItem(const QString& key) {
        ASSERT_TRUE(Models().sqlExec("insert into ModosFalha_Equipamento values (?, ?, ?, ?)",
                                     {key, key.left(2), key.mid(2), "Item " + key}));
    }
};

TEST_F(FmeaLibrary, ShipsADefaultTemplateWithItemsAndModes) {
    const auto templates = mod_FMEA::CarregaComboModosFalhaTemplate();
    ASSERT_EQ(Keys(templates), QStringList{"00"});
    // The field is inserted as 1 or 0 but read back as the text True or False.
    EXPECT_EQ(Models().GetField("mote_Padrao", "ModosFalha_Template", "mote_pkey = '00'"), "True");
    const auto itens = mod_FMEA::CarregaEquipamentosTemplate("00");
    ASSERT_GE(itens.size(), 5);
    QStringList nomes;
    for (const auto& e : itens)
        nomes << e.descricao;
    QStringList ordenados = nomes;
    // The same order a Brazilian reader expects: accented letters go beside their plain ones,
    // whereas a plain comparison of character codes would put them after z.
    const QCollator portugues{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    std::sort(ordenados.begin(), ordenados.end(), portugues);
    EXPECT_EQ(nomes, ordenados); // by name
    EXPECT_TRUE(nomes.contains("Bomba centrífuga"));
    // The first two digits are template 00 and the other three its item 000.
    const QStringList modos = mod_FMEA::CarregaModosFalhaEquipamento("00000");
    ASSERT_FALSE(modos.isEmpty());
    EXPECT_EQ(modos.first(), "Vazamento externo"); // by position
}

TEST_F(FmeaLibrary, NumbersTemplatesAfterTheGreatestUpToTheLimit) {
    Empty();
    // With no template to count from, numbering starts at 00.
    EXPECT_EQ(mod_FMEA::CriaModosFalhaTemplate("Primeiro"), "00");
    for (const char* key : {"01", "02", "04", "05"})
        AddTemplate(key);
    EXPECT_EQ(mod_FMEA::CriaModosFalhaTemplate("Bombas d'água"), "06"); // 03 stays free
    EXPECT_EQ(Models().GetField("mote_Desc", "ModosFalha_Template", "mote_pkey = '06'"),
              "Bombas d'água");
    EXPECT_EQ(Models().GetField("mote_Padrao", "ModosFalha_Template", "mote_pkey = '06'"), "False");
    EXPECT_EQ(Keys(mod_FMEA::CarregaComboModosFalhaTemplate()),
              QStringList({"00", "01", "02", "04", "05", "06"}));

    // The greatest key two digits can hold. The limit goes by the greatest key and not by how many
    // templates exist: there are only seven here, gaps included, and the next one is still
    // refused.
    AddTemplate("99");
    QStringList errors;
    zk::test::RecordErrorWindows(ui, errors, 1);
    EXPECT_EQ(mod_FMEA::CriaModosFalhaTemplate("Demais"), "");
    EXPECT_EQ(errors, QStringList{"O número de modelos já chegou ao limite."});
    // The six from before and 99; the refused one left no row.
    EXPECT_EQ(Count("ModosFalha_Template"), 7);
}

TEST_F(FmeaLibrary, NumbersItemsWithinTheirTemplate) {
    Empty();
    AddTemplate("03");
    AddTemplate("05");
    // Items are numbered from 000 within the template, and the key is the template's followed by
    // that number.
    EXPECT_EQ(mod_FMEA::CriaEquipamento("03", "Bomba"), "03000");
    AddItem("05012");
    EXPECT_EQ(mod_FMEA::CriaEquipamento("05", "Válvula"), "05013");
    // Template 03 does not hold the greatest key: its two new items still differ.
    const QString a = mod_FMEA::CriaEquipamento("03", "Compressor d'ar");
    const QString b = mod_FMEA::CriaEquipamento("03", "Motor");
    // Counting from the greatest key of the whole table, 05013, would ignore that template 03
    // stopped at 000. Its next two must be 001 and 002.
    EXPECT_EQ(a, "03001");
    EXPECT_EQ(b, "03002");
    EXPECT_EQ(Models().GetField("moeq_Desc", "ModosFalha_Equipamento", "moeq_pkey = ?", {a}),
              "Compressor d'ar");
    EXPECT_EQ(Models().GetField("moeq_Sequen", "ModosFalha_Equipamento", "moeq_pkey = ?", {b}),
              "002");
    EXPECT_EQ(Keys(mod_FMEA::CarregaComboEquipamentos("03")),
              QStringList({"03000", "03001", "03002"}));

    // Takes the last three-digit number. The template holds three items at this point, 012, 013
    // and 999, and is already treated as full.
    AddItem("05999");
    EXPECT_EQ(mod_FMEA::CriaEquipamento("05", "Demais"), "");
    EXPECT_EQ(ui.lastPrompt(), "O modelo já possui o número máximo de 1000 equipamentos.");
    EXPECT_EQ(Count("ModosFalha_Equipamento", "moeq_mote_fkey = '05'"), 3);
}

TEST_F(FmeaLibrary, AFailedInsertGivesNoKey) {
    Empty();
    AddTemplate("00");
    // Each trigger is named after its own text, in quotes, because both exist at once and need
    // different names; arg() fills both places marked %1.
    for (const char* trigger :
         {"BEFORE INSERT ON ModosFalha_Template", "BEFORE INSERT ON ModosFalha_Equipamento"})
        ASSERT_TRUE(Models().sqlExec(QString("CREATE TEMP TRIGGER \"%1\" %1 BEGIN "
                                             "SELECT RAISE(ABORT, 'recusado'); END")
                                         .arg(trigger)));
    // An empty key is how the caller learns of the failure, so a key must not be returned for a
    // row that was never stored.
    EXPECT_EQ(mod_FMEA::CriaModosFalhaTemplate("Recusado"), "");
    EXPECT_EQ(mod_FMEA::CriaEquipamento("00", "Recusado"), "");
    EXPECT_EQ(Count("ModosFalha_Template"), 1);
    EXPECT_EQ(Count("ModosFalha_Equipamento"), 0);
}

TEST_F(FmeaLibrary, SavesAnItemsModesWholeOrNotAtAll) {
    Empty();
    AddTemplate("03");
    AddTemplate("04", true);
    AddItem("03000");
    AddItem("04000");
    // Four modes replaced by three: if the save only overwrote by position, "Velho 4" would
    // remain.
    ASSERT_TRUE(mod_FMEA::SalvaModosFalhaEquipamento("03000",
                                                     {"Velho 1", "Velho 2", "Velho 3", "Velho 4"}));
    ASSERT_TRUE(mod_FMEA::SalvaModosFalhaEquipamento(
        "03000", {"Vazamento", "Ruptura d'eixo", "Falha ao partir"}));
    EXPECT_EQ(mod_FMEA::CarregaModosFalhaEquipamento("03000"),
              QStringList({"Vazamento", "Ruptura d'eixo", "Falha ao partir"}));
    // A mode's key is the item's key and its position counted from 001, so the second mode of
    // 03000 is 03000002.
    for (const char* key : {"03000001", "03000002", "03000003"})
        EXPECT_EQ(Count("ModosFalha",
                        "mofa_pkey = ? and mofa_moeq_fkey = '03000' and "
                        "mofa_sequen = ?",
                        {key, QString(key).right(3)}),
                  1)
            << key;
    EXPECT_EQ(Count("ModosFalha"), 3);

    // A refused insert keeps the modes the item had.
    ASSERT_TRUE(Models().sqlExec("CREATE TEMP TRIGGER recusa BEFORE INSERT ON ModosFalha "
                                 "WHEN NEW.mofa_sequen = '002' BEGIN "
                                 "SELECT RAISE(ABORT, 'recusado'); END"));
    // The trigger refuses only position 002, so "Novo 1" is accepted before the failure. Both that
    // insert and the removal of the old modes have to be undone for the three earlier ones to be
    // found again.
    EXPECT_FALSE(mod_FMEA::SalvaModosFalhaEquipamento("03000", {"Novo 1", "Novo 2"}));
    EXPECT_EQ(mod_FMEA::CarregaModosFalhaEquipamento("03000").size(), 3);
    ASSERT_TRUE(Models().sqlExec("DROP TRIGGER recusa"));

    // An empty list is a valid save: it clears the item's modes and succeeds.
    EXPECT_TRUE(mod_FMEA::SalvaModosFalhaEquipamento("03000", {}));
    EXPECT_EQ(Count("ModosFalha"), 0);

    ui.clear();
    // Item 04000 belongs to template 04, added above as the default one, and the modes of a
    // default template cannot be changed.
    EXPECT_FALSE(mod_FMEA::SalvaModosFalhaEquipamento("04000", {"Padrão"}));
    EXPECT_EQ(ui.lastPrompt(), "Não é possível alterar a guia padrão.");
    EXPECT_FALSE(mod_FMEA::SalvaModosFalhaEquipamento("", {"Sem item"}));
    EXPECT_EQ(ui.lastPrompt(), "Selecione um equipamento para alteração.");
    EXPECT_EQ(Count("ModosFalha"), 0);
}

TEST_F(FmeaLibrary, DeletingATemplateTakesItsItemsAndModes) {
    // Makes sure that there is something to lose, or the zeros below would prove nothing.
    ASSERT_GT(Count("ModosFalha", "mofa_moeq_fkey like '00%'"), 0);
    ASSERT_TRUE(Models().sqlExec("delete from ModosFalha_Template where mote_pkey = '00'"));
    EXPECT_EQ(Count("ModosFalha_Equipamento"), 0);
    EXPECT_EQ(Count("ModosFalha"), 0);
}

TEST_F(FmeaLibrary, GuideTemplatesListOnlyTheirEventsEntriesByText) {
    const auto templates = mod_FMEA::CarregaTemplates();
    ASSERT_EQ(templates.size(), 1);
    // A guide template's key is the method's key, mtdo0004, and two digits; the one created below
    // therefore ends in 01.
    EXPECT_EQ(templates[0].chave, "mtdo000400");
    const QStringList eventos = mod_FMEA::CarregaGuiasTemplate("mtdo000400");
    ASSERT_GE(eventos.size(), 5);
    EXPECT_TRUE(eventos.contains("Perda de produção"));

    const QString key = mod_FMEA::CriaGuiaTemplate("Bombas");
    EXPECT_EQ(key, "mtdo000401");
    // Plants an entry of another type in the new template. The save that follows replaces what the
    // template held, so the last count finds no type but degu0050.
    ASSERT_TRUE(Models().sqlExec(
        "insert into DefaultGuias values ('degu0001mtdo0004010001', 'degu0001', '0001', ?, "
        "'Outro tipo')",
        {key}));
    cls_FMEA fmea;
    // One inner list, because an FMEA guide template has a single guide, the events.
    ASSERT_TRUE(fmea.SalvaGuiasTemplate(key, {{"Vazamento", "Explosão", "água"}}));
    // Sorted by text and not by character code, which would put "água" last and not first.
    EXPECT_EQ(mod_FMEA::CarregaGuiasTemplate(key), QStringList({"água", "Explosão", "Vazamento"}));
    // The member version wraps the same entries in a list of guides, here with one element.
    EXPECT_EQ(fmea.CarregaGuiasTemplate(key),
              QList<QStringList>{mod_FMEA::CarregaGuiasTemplate(key)});
    EXPECT_EQ(Count("DefaultGuias", "degu_gute_fkey = ? and degu_tipo_fkey <> 'degu0050'", {key}),
              0);
    EXPECT_TRUE(mod_FMEA::CarregaGuiasTemplate("").isEmpty());
}

// ---- The copy into the study ----

class FmeaCopyTemplate : public FmeaStudy {
protected:
    // Leaves 07 as the only template, inserting parents before children: the template, then its
    // items, then the modes. The second item has no modes, and its apostrophe must survive the
    // copy.
    void Library() {
        ASSERT_TRUE(Models().sqlExec("delete from ModosFalha_Template"));
        ASSERT_TRUE(Models().sqlExec("insert into ModosFalha_Template values ('07', 'Bombas', 0)"));
        ASSERT_TRUE(Models().sqlExec("insert into ModosFalha_Equipamento values "
                                     "('07000', '07', '000', 'Bomba'), "
                                     "('07001', '07', '001', 'Selo d''água')"));
        // Modes stored out of order: the copy follows their positions.
        ASSERT_TRUE(Models().sqlExec("insert into ModosFalha values "
                                     "('07000002', '07000', '002', 'Ruptura'), "
                                     "('07000001', '07000', '001', 'Vazamento')"));
    }
};

TEST_F(FmeaCopyTemplate, CopiesTheTemplateItsItemsAndTheirModesKeysIncluded) {
    Library();
    ASSERT_TRUE(Fmea().SalvaModosFalha("07"));
    EXPECT_EQ(Count("ModosFalha_Template", "mote_pkey = '07' and mote_desc = 'Bombas' and "
                                           "mote_padrao = 0"),
              1);
    EXPECT_EQ(Count("ModosFalha_Equipamento"), 2); // the second one without modes
    EXPECT_EQ(Field("moeq_desc", "ModosFalha_Equipamento", "moeq_pkey = '07001'"), "Selo d'água");
    EXPECT_EQ(Count("ModosFalha"), 2);
    // Rows are joined in the order they were inserted, so this shows that position 001 was copied
    // before 002 although the library stores them the other way round.
    EXPECT_EQ(Field("group_concat(mofa_desc, '|')", "(select * from ModosFalha order by rowid)"),
              "Vazamento|Ruptura");
    // Copying again replaces the copy.
    ASSERT_TRUE(Fmea().SalvaModosFalha("07"));
    // Still two and not four: the second copy took the place of the first.
    EXPECT_EQ(Count("ModosFalha"), 2);
}

// A missing template and a table that cannot be read must both count as failure; treating an
// unreadable table as an empty one would give the study a template without its items or modes.
TEST_F(FmeaCopyTemplate, FailsWithoutCopyingWhenTheLibraryCannotGiveTheWholeTemplate) {
    const struct {
        const char* name;
        const char* key;
        const char* table; // hidden from the models database's reads
    } cases[] = {
        {"unknown key", "42", nullptr},
        {"empty key", "", nullptr},
        {"items unreadable", "07", "ModosFalha_Equipamento"},
        {"modes unreadable", "07", "ModosFalha"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Library();
        // Renaming the table makes reads of it fail with a database error, which is different from
        // finding no rows.
        if (c.table)
            ASSERT_TRUE(
                Models().sqlExec(QString("ALTER TABLE %1 RENAME TO Escondida").arg(c.table)));
        // The transaction is opened here because SalvaModosFalha is called on its own, without
        // CriaEstudo around it. It is ended before the counts are taken.
        ASSERT_TRUE(Db().SetTransation(1)); // as inside the creation
        EXPECT_FALSE(Fmea().SalvaModosFalha(c.key));
        ASSERT_TRUE(Db().SetTransation(2));
        EXPECT_EQ(Count("ModosFalha_Template") + Count("ModosFalha_Equipamento") +
                      Count("ModosFalha"),
                  0);
        // Gives the table its name back before the next round, where Library() deletes and inserts
        // under the usual names.
        if (c.table)
            ASSERT_TRUE(
                Models().sqlExec(QString("ALTER TABLE Escondida RENAME TO %1").arg(c.table)));
    }
}

} // namespace
