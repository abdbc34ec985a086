/*
 * Exercises cls_CadCampos, which creates field templates and reads, checks and saves their rows,
 * against the models database the fixture provides. The static rules for sequences, keys and moves
 * are checked as plain tables of input and result. The rest goes through an object that first gets
 * its methodology from PreencheVetorCampos and then a template key in PKeyCampoTemplate, usually
 * the one CriaTemplate returns, before rows are saved or read back. Refusals reach the tests by
 * two ways: message boxes recorded in the fixture's ui, and error windows gathered by
 * RecordErrorWindows.
 */
#include "data/cls_Database.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/support/ZuvFixture.h"
#include "wizard/cls_CadCampos.h"

#include <gtest/gtest.h>

namespace {

// These four texts are compared whole with the box that was shown, so a change of wording in the
// class has to be made here too.
const QString kTipos =
    "Não é possível selecionar dois campos de um mesmo tipo, exceto novos campos";
const QString kDescricoes = "Não é possível registrar dois campos com a mesma descrição.";
const QString kVazia = "Preencha a descrição de todos os campos.";
const QString kSemTipo = "Selecione o tipo de todos os campos.";

class FieldTemplate : public zk::test::ZuvFixture {
protected:
    cls_Database& Models() { return gZuv->Database; }
    // The where text goes to GetField as it is, and its question marks take params in order. An
    // answer that is no number becomes 0 through toInt, the same as no matching rows.
    int Count(const QString& table, const QString& where, const QVariantList& params) {
        return Models().GetField("count(*)", table, where, params).toInt();
    }
    // A user template of the methodology with the given sequence, no fields.
    void AddTemplate(const QString& tipo, const QString& sequen, const QString& nome = "Meu") {
        // The key is the methodology's key followed by the sequence, the form CriaTemplate gives:
        // "mtdo0004" and "03" make "mtdo000403". A failed ASSERT leaves only this helper; the
        // calling test goes on.
        ASSERT_TRUE(Models().sqlExec("INSERT INTO CamposTemplate (cate_pkey, cate_tipo_fkey, "
                                     "cate_sequen, cate_descri) VALUES (?, ?, ?, ?)",
                                     {tipo + sequen, tipo, sequen, nome}));
    }
    // PHA's offered types, as the PHA issue will ship them: its risk types and the user type
    // among others.
    void AddPhaTypes() {
        // In place of the shipped PHA fields.
        ASSERT_TRUE(Models().sqlExec(
            "DELETE FROM MetodologiaCamposDefault WHERE meca_tipo_mtdo_fkey = 'mtdo0003'"));
        // The default rows that refer to these types went first. The pattern touches only keys
        // that begin with esco01, so HAZOP's esco00 types stay.
        ASSERT_TRUE(Models().sqlExec("DELETE FROM tipo WHERE tipo_Pkey LIKE 'esco01%'"));
        // The flag ends up in meca_utilizado: 1 marks a fixed field, which every template has, and
        // 0 an optional one.
        const QList<std::pair<QString, bool>> tipos{{"esco0101", true},  {"esco0102", false},
                                                    {"esco0106", false}, {"esco0107", false},
                                                    {"esco0108", false}, {"esco0111", false}};
        int ordem = 1;
        for (const auto& [tipo, fixo] : tipos) {
            // A type that is still there under the same key is kept as it is instead of failing
            // the insert.
            ASSERT_TRUE(
                Models().sqlExec("INSERT OR IGNORE INTO tipo (tipo_Pkey, tipo_desc) VALUES (?, ?)",
                                 {tipo, "Tipo " + tipo}));
            // The methodology's key and the type's key together make the row's key, as in
            // "mtdo0003esco0101". meca_ordem follows the order of the list above, from 1.
            ASSERT_TRUE(Models().sqlExec(
                "INSERT INTO MetodologiaCamposDefault (meca_pkey, meca_tipo_mtdo_fkey, "
                "meca_tipo_camp_fkey, meca_utilizado, meca_ordem) VALUES (?, ?, ?, ?, ?)",
                {"mtdo0003" + tipo, "mtdo0003", tipo, fixo ? 1 : 0, ordem++}));
        }
    }
    // PreencheVetorCampos fills the offered types, the methodology's key and the user type that
    // later calls work from. No template is chosen yet: a test that saves or reads rows sets
    // PKeyCampoTemplate itself.
    cls_CadCampos Hazop() {
        cls_CadCampos c;
        c.PreencheVetorCampos(1);
        return c;
    }
};

TEST(FieldTemplateSequence, TakesTheFirstFreeTwoDigitSequence) {
    // Holds "00" to "99": a width of 2 in base 10, filled with '0', turns 7 into "07".
    QStringList todas;
    for (int i = 0; i < 100; ++i)
        todas << QString("%1").arg(i, 2, 10, QChar('0'));
    // The lowest gap wins, even one below everything in use: 01 and 02 give 00. With 00 to 98
    // taken only 99 is left, and with all hundred taken the answer is an empty text, which callers
    // must treat as no room.
    const struct {
        QStringList usadas;
        QString nova;
    } casos[] = {
        {{"00", "01", "03"}, "02"}, {{"01", "02"}, "00"},     {{}, "00"},
        {{"00", "01", "02"}, "03"}, {todas.mid(0, 99), "99"}, {todas, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(cls_CadCampos::PrimeiraSequenciaLivre(c.usadas), c.nova)
            << c.usadas.join(",").toStdString();
}

TEST(FieldTemplateMethodology, MapsEachCodeToItsKeyCaptionAndUserType) {
    // Codes 1 and 2 share HAZOP's key, caption and user type. Codes on either side of the range, 0
    // and 8, give three empty texts rather than some default methodology.
    const struct {
        int codigo;
        const char *chave, *sufixo, *usuario;
    } casos[] = {
        {1, "mtdo0000", " - HAZOP", "esco0015"},
        {2, "mtdo0000", " - HAZOP", "esco0015"},
        {3, "mtdo0003", " - PHA", "esco0111"},
        {4, "mtdo0004", " - FMEA", "esco0217"},
        {5, "mtdo0005", " - HACCP", "esco0315"},
        {6, "mtdo0006", " - WHAT-IF", "esco0412"},
        {7, "mtdo0007", " - CHECK-LIST", "esco0509"},
        {0, "", "", ""},
        {8, "", "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(cls_CadCampos::ChaveMetodologia(c.codigo), c.chave) << c.codigo;
        EXPECT_EQ(cls_CadCampos::SufixoTitulo(c.codigo), c.sufixo) << c.codigo;
        EXPECT_EQ(cls_CadCampos::TipoUsuario(c.codigo), c.usuario) << c.codigo;
    }
}

TEST(FieldTemplateMoves, KeepTheFirstRowInPlace) {
    // Rows count from 1, and a target of 0 means that the row stays. Row 2 cannot go up because it
    // would push row 1 down, so in a grid of two rows nothing moves at all. A row outside the
    // grid, such as 0 or 6 of 5, also gives 0 both ways.
    const struct {
        int linha, linhas, acima, abaixo;
    } casos[] = {
        {1, 5, 0, 0},               // the number field never moves
        {2, 5, 0, 3},               // nothing moves above it
        {3, 5, 2, 4}, {5, 5, 4, 0}, // the last row does not move down
        {2, 2, 0, 0}, {0, 5, 0, 0}, {6, 5, 0, 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(cls_CadCampos::DestinoAcima(c.linha, c.linhas), c.acima) << c.linha;
        EXPECT_EQ(cls_CadCampos::DestinoAbaixo(c.linha, c.linhas), c.abaixo) << c.linha;
    }
}

TEST_F(FieldTemplate, OffersHazopsOptionalTypesInOrderWithTheUserType) {
    const cls_CadCampos c = Hazop();
    EXPECT_EQ(c.TipoMetodologia, "mtdo0000");
    EXPECT_EQ(c.TipoNovoCampo, "esco0015");
    QStringList chaves;
    for (const TipoCampo& t : c.vetTiposCampo) {
        chaves << t.sChave;
        EXPECT_FALSE(t.sDescricao.isEmpty());
    }
    // The order is not that of the keys: esco0012 comes first, and the user type closes the list.
    // The types esco0001 to esco0005 are missing because they are the fixed fields a new template
    // starts with.
    EXPECT_EQ(chaves, QStringList({"esco0012", "esco0008", "esco0006", "esco0010", "esco0009",
                                   "esco0011", "esco0007", "esco0013", "esco0014", "esco0015"}));
}

TEST_F(FieldTemplate, LeavesPhasRiskTypesOutButFindsItsUserType) {
    // The types must be in place before PreencheVetorCampos, which copies what it finds into the
    // object.
    AddPhaTypes();
    cls_CadCampos c;
    c.PreencheVetorCampos(3);
    QStringList chaves;
    for (const TipoCampo& t : c.vetTiposCampo)
        chaves << t.sChave;
    // Of the six types added, esco0101 drops out as a fixed one. esco0106, esco0107 and esco0108
    // carry the same 0 as the two that remain, so the mark alone does not decide what is offered.
    EXPECT_EQ(chaves, QStringList({"esco0102", "esco0111"}));
    EXPECT_EQ(c.TipoNovoCampo, "esco0111");
}

TEST_F(FieldTemplate, ShowsTheBuiltInTemplateAndANewTemplatesFixedFields) {
    cls_CadCampos c = Hazop();
    c.PKeyCampoTemplate = "mtdo000000";
    // AplicarCamposTemplate answers through these two pointers whether the template is a built-in
    // one and whether it exists. Calls that need only the rows leave them out.
    bool padrao = false, existe = false;
    QList<LinhaCampo> linhas = c.AplicarCamposTemplate(&padrao, &existe);
    EXPECT_TRUE(padrao);
    EXPECT_TRUE(existe);
    ASSERT_EQ(linhas.size(), 14);
    EXPECT_EQ(linhas[0].sTipo, "esco0001");
    EXPECT_TRUE(linhas[0].bFixo);
    EXPECT_EQ(linhas[2].sTipo, "esco0012");
    EXPECT_FALSE(linhas[2].bFixo);

    // The built-in template holds sequence 00, so the first one created gets 01. The next read
    // goes by PKeyCampoTemplate, which is why the returned key is stored there.
    const QString chave = c.CriaTemplate("Novo");
    EXPECT_EQ(chave, "mtdo000001");
    c.PKeyCampoTemplate = chave;
    linhas = c.AplicarCamposTemplate(&padrao, &existe);
    // padrao is still true from the first call, so this also shows that the flag is written when
    // the answer is false.
    EXPECT_FALSE(padrao);
    EXPECT_TRUE(existe);
    QStringList fixos;
    // A template for which no fields were saved yet reads as the methodology's fixed types. Each
    // has the caption of its type but a blank description, left for the user to fill in.
    for (const LinhaCampo& l : linhas) {
        fixos << l.sTipo;
        EXPECT_TRUE(l.bFixo);
        EXPECT_TRUE(l.sDescricao.isEmpty());
        EXPECT_FALSE(l.sTipoDescricao.isEmpty());
    }
    EXPECT_EQ(fixos, QStringList({"esco0001", "esco0002", "esco0003", "esco0004", "esco0005"}));
    // Empty descriptions are refused before anything is stored.
    EXPECT_FALSE(c.ValidaCampos(linhas, c.TipoNovoCampo));
    EXPECT_EQ(ui.lastPrompt(), kVazia);
}

TEST_F(FieldTemplate, FilesANewTemplateUnderItsOwnMethodologyAtTheFirstGap) {
    // Without the built-in FMEA template, the first one is "00".
    ASSERT_TRUE(Models().sqlExec("delete from CamposTemplate where cate_tipo_fkey = 'mtdo0004'"));
    cls_CadCampos fmea;
    fmea.PreencheVetorCampos(4);
    // The apostrophe must come back unchanged below; joined into the SQL text as it stands, it
    // would end the literal there.
    EXPECT_EQ(fmea.CriaTemplate("FMEA d'água"), "mtdo000400");
    EXPECT_EQ(Models().GetField("cate_tipo_fkey", "CamposTemplate", "cate_pkey = 'mtdo000400'"),
              "mtdo0004");
    EXPECT_EQ(Models().GetField("cate_descri", "CamposTemplate", "cate_pkey = 'mtdo000400'"),
              "FMEA d'água");
    EXPECT_EQ(Models().GetField("Cate_Padrao", "CamposTemplate", "cate_pkey = 'mtdo000400'"),
              "False");
    AddTemplate("mtdo0004", "01");
    AddTemplate("mtdo0004", "03");
    // With 00, 01 and 03 in use the first call fills the gap at 02. The next one finds 00 to 03
    // taken and goes on to 04.
    EXPECT_EQ(fmea.CriaTemplate("Outro"), "mtdo000402");
    EXPECT_EQ(fmea.CriaTemplate("Mais um"), "mtdo000404");
    EXPECT_TRUE(ui.dialogs.isEmpty());
}

TEST_F(FieldTemplate, RefusesTheHundredAndFirstTemplateWithTheLimitError) {
    cls_CadCampos fmea;
    fmea.PreencheVetorCampos(4);
    ASSERT_TRUE(Models().sqlExec("delete from CamposTemplate where cate_tipo_fkey = 'mtdo0004'"));
    // One transaction holds the hundred inserts: SetTransation(1) begins it and SetTransation(2)
    // ends it keeping the rows, as the count at the end of the test confirms.
    ASSERT_TRUE(Models().SetTransation(1));
    for (int i = 0; i < 100; ++i)
        AddTemplate("mtdo0004", QString("%1").arg(i, 2, 10, QChar('0')));
    ASSERT_TRUE(Models().SetTransation(2));
    QStringList erros;
    // Set up before the calls so that the window of each lands in erros. There is one from
    // AceitaNovoTemplate and one from CriaTemplate, which holds the limit by itself even when the
    // first check was not heeded.
    zk::test::RecordErrorWindows(ui, erros, 2);
    EXPECT_FALSE(fmea.AceitaNovoTemplate());
    EXPECT_TRUE(fmea.CriaTemplate("Demais").isEmpty());
    EXPECT_EQ(erros, QStringList({"O número de modelos já chegou ao limite.",
                                  "O número de modelos já chegou ao limite."}));
    EXPECT_EQ(Count("CamposTemplate", "cate_tipo_fkey = ?", {"mtdo0004"}), 100);
}

TEST_F(FieldTemplate, ChecksTheRowsBeforeASave) {
    // Builds a row from description, type and fixed mark; the last member, which the checks here
    // do not depend on, stays empty.
    const auto L = [](const char* d, const char* t, bool f = false) {
        return LinhaCampo{d, t, f, {}};
    };
    // A hundred rows of the user type, the one that may repeat, with the distinct descriptions
    // "Campo 0" to "Campo 99". The number of rows is then the only rule they break.
    QList<LinhaCampo> cem;
    for (int i = 0; i < 100; ++i)
        cem << L("", "esco0015");
    for (int i = 0; i < 100; ++i)
        cem[i].sDescricao = QString("Campo %1").arg(i);
    // Only the type passed as usuario may occur twice. Descriptions are compared exactly, so
    // another case or a trailing blank makes them differ, yet one made of blanks alone counts as
    // missing. Where two equal rows break both the type and the description rule, the type's
    // message is the one shown.
    const struct {
        const char* caso;
        QList<LinhaCampo> linhas;
        QString usuario;
        QString mensagem; // empty: accepted
    } casos[] = {
        {"user type twice",
         {L("Nº", "esco0001", true), L("A", "esco0015"), L("B", "esco0015")},
         "esco0015",
         ""},
        {"PHA user type twice", {L("A", "esco0111"), L("B", "esco0111")}, "esco0111", ""},
        {"another type twice", {L("A", "esco0012"), L("B", "esco0012")}, "esco0015", kTipos},
        {"case differs", {L("Causa", "esco0004"), L("causa", "esco0015")}, "esco0015", ""},
        {"same description",
         {L("Causa", "esco0004"), L("Causa", "esco0015")},
         "esco0015",
         kDescricoes},
        {"blanks count", {L("Causa", "esco0004"), L("Causa ", "esco0015")}, "esco0015", ""},
        {"no type", {L("A", "esco0001"), L("B", "")}, "esco0015", kSemTipo},
        {"blank description", {L("A", "esco0001"), L("  ", "esco0012")}, "esco0015", kVazia},
        {"type before description", {L("A", "esco0012"), L("A", "esco0012")}, "esco0015", kTipos},
        {"empty grid", {}, "esco0015", ""},
        {"100 fields", cem, "esco0015", "Não é possível registrar mais de 99 campos em um modelo."},
    };
    const cls_CadCampos c = Hazop();
    for (const auto& caso : casos) {
        // Without this an accepted case would read the prompt left by the refused case before it.
        ui.clear();
        EXPECT_EQ(c.ValidaCampos(caso.linhas, caso.usuario), caso.mensagem.isEmpty()) << caso.caso;
        EXPECT_EQ(ui.lastPrompt(), caso.mensagem) << caso.caso;
        // An accepted case shows no box, and last() may not be called on an empty list.
        if (!ui.messages.isEmpty()) {
            EXPECT_EQ(ui.messages.last().style, zk::ui::vbInformation) << caso.caso;
            EXPECT_EQ(ui.messages.last().title, "ZUV - KEL") << caso.caso;
        }
    }
}

TEST_F(FieldTemplate, SavesTheRowsNumberedInGridOrder) {
    cls_CadCampos c = Hazop();
    c.PKeyCampoTemplate = c.CriaTemplate("Meus campos");
    // The user type occurs twice with a fixed field between, so the order read back cannot come
    // from grouping by type or by fixed mark.
    const QList<LinhaCampo> linhas{{"Nº", "esco0001", true, {}},
                                   {"Nó d'água", "esco0002", true, {}},
                                   {"Extra 1", "esco0015", false, {}},
                                   {"Causa", "esco0004", true, {}},
                                   {"Extra 2", "esco0015", false, {}}};
    ASSERT_TRUE(c.SalvarCampos(linhas));
    // Saved again in another order: the old rows go.
    QList<LinhaCampo> outra = linhas;
    // Exchanges "Extra 1" and "Causa", the third and fourth rows.
    outra.swapItemsAt(2, 3);
    ASSERT_TRUE(c.SalvarCampos(outra));
    const QList<LinhaCampo> lidas = c.AplicarCamposTemplate();
    ASSERT_EQ(lidas.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lidas[i].sDescricao, outra[i].sDescricao);
        EXPECT_EQ(lidas[i].sTipo, outra[i].sTipo);
        EXPECT_EQ(lidas[i].bFixo, outra[i].bFixo);
        // Sequences start at 1, so index 2 is stored as "03". The field's key joins template, type
        // and sequence: under "mtdo000001", "Causa" at that place gets "mtdo000001esco000403". The
        // sequence is what keeps the keys of the two user fields apart.
        const QString seq = QString("%1").arg(i + 1, 2, 10, QChar('0'));
        EXPECT_EQ(Models().GetField("camp_pkey", "Campos", "camp_cate_fkey = ? and camp_sequen = ?",
                                    {c.PKeyCampoTemplate, seq}),
                  c.PKeyCampoTemplate + outra[i].sTipo + seq);
    }
    // Two saves of five rows leave five, not ten: a save replaces the template's fields as a
    // whole.
    EXPECT_EQ(Count("Campos", "camp_cate_fkey = ?", {c.PKeyCampoTemplate}), 5);
}

TEST_F(FieldTemplate, ASaveRefusedOrFailingKeepsTheOldFields) {
    cls_CadCampos c = Hazop();
    c.PKeyCampoTemplate = c.CriaTemplate("Meus campos");
    const QList<LinhaCampo> antigas{{"Nº", "esco0001", true, {}}, {"Causa", "esco0004", true, {}}};
    ASSERT_TRUE(c.SalvarCampos(antigas));
    // SQLite keeps a temporary trigger on the connection that made it, so it acts on what is
    // written through this same database object. It refuses one description only, which lets the
    // first two new rows pass and stops the save at the third.
    ASSERT_TRUE(Models().sqlExec("create temp trigger recusa before insert on Campos "
                                 "when new.camp_descri = 'Recusado' "
                                 "begin select raise(abort, 'recusado'); end"));
    const QList<LinhaCampo> novas{{"Nº", "esco0001", true, {}},
                                  {"Outro", "esco0012", false, {}},
                                  {"Recusado", "esco0015", false, {}}};
    ui.clear();
    EXPECT_FALSE(c.SalvarCampos(novas));
    EXPECT_FALSE(ui.messages.isEmpty()); // the data layer's box
    // Two rows, not three, and "Causa" in its place: neither the removal of the old rows nor the
    // new ones written before the error may remain.
    QList<LinhaCampo> lidas = c.AplicarCamposTemplate();
    ASSERT_EQ(lidas.size(), 2);
    EXPECT_EQ(lidas[1].sDescricao, "Causa");

    // A built-in template and one deleted meanwhile are refused inside the write.
    QStringList erros;
    // The built-in template and the missing one give the same text in an error window, one for
    // each call.
    zk::test::RecordErrorWindows(ui, erros, 2);
    cls_CadCampos padrao = Hazop();
    padrao.PKeyCampoTemplate = "mtdo000000";
    EXPECT_FALSE(padrao.SalvarCampos(antigas));
    // All fourteen shipped fields are still there, so the refusal came without the replacement of
    // rows that a save does.
    EXPECT_EQ(Count("Campos", "camp_cate_fkey = 'mtdo000000'", {}), 14);
    cls_CadCampos sumido = Hazop();
    // No template has this key. Field rows stored under it would belong to nothing and would show
    // up once a template got that key.
    sumido.PKeyCampoTemplate = "mtdo000077";
    EXPECT_FALSE(sumido.SalvarCampos(antigas));
    EXPECT_EQ(Count("Campos", "camp_cate_fkey = 'mtdo000077'", {}), 0);
    EXPECT_EQ(erros, QStringList({"Não foi possível salvar o modelo atual.",
                                  "Não foi possível salvar o modelo atual."}));

    // No template chosen.
    ui.clear();
    // PKeyCampoTemplate is left unset here. This refusal is an ordinary message box, unlike the
    // error windows above.
    cls_CadCampos nenhum = Hazop();
    EXPECT_FALSE(nenhum.SalvarCampos(antigas));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastPrompt(), "Selecione um modelo para salvar os campos.");
    EXPECT_EQ(ui.messages.last().style, zk::ui::vbOKOnly);
}

TEST_F(FieldTemplate, ADeletedTemplatesFieldsDoNotReappearUnderItsReusedKey) {
    cls_CadCampos c = Hazop();
    c.PKeyCampoTemplate = c.CriaTemplate("Primeiro");
    ASSERT_TRUE(c.SalvarCampos({{"Nº", "esco0001", true, {}}, {"Meu", "esco0015", false, {}}}));
    // Only the template's row is deleted here, yet its field rows are gone as well. That matters
    // because the freed sequence becomes the first gap again and CriaTemplate hands out the very
    // same key.
    ASSERT_TRUE(
        Models().sqlExec("DELETE FROM CamposTemplate WHERE cate_pkey = ?", {c.PKeyCampoTemplate}));
    EXPECT_EQ(Count("Campos", "camp_cate_fkey = ?", {c.PKeyCampoTemplate}), 0);
    EXPECT_EQ(c.CriaTemplate("Segundo"), c.PKeyCampoTemplate);
    // The second template shows its own starting rows and nothing the first one had saved.
    for (const LinhaCampo& l : c.AplicarCamposTemplate())
        EXPECT_NE(l.sDescricao, "Meu");
}

TEST_F(FieldTemplate, RefusesToRemoveAFixedRowOrAddAHundredthField) {
    // A row that may go is accepted silently; the box appears only with a refusal.
    EXPECT_TRUE(cls_CadCampos::PodeRemover({"A", "esco0012", false, {}}));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(cls_CadCampos::PodeRemover({"A", "esco0001", true, {}}));
    EXPECT_EQ(ui.lastPrompt(), "Não é possível excluir campos fixos para o estudo.");
    // The argument is the number of rows already in the grid: 98 leaves room for the ninety-ninth,
    // 99 does not. ValidaCampos holds the same limit when saving.
    EXPECT_TRUE(cls_CadCampos::PodeAdicionar(98));
    EXPECT_FALSE(cls_CadCampos::PodeAdicionar(99));
}

} // namespace
