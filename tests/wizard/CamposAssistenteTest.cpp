/*
 * Checks the helpers behind the study wizard's lists and pages: reading a template's fields from
 * the models database, moving an entry, spotting a repeated text and listing what a page still
 * lacks. Only the template reads need the fixture's database; the others work from their arguments
 * alone. The move and the page checks return their message as text, and an empty text means there
 * is nothing to tell.
 */
#include "wizard/CamposAssistente.h"
#include "data/ModelsDatabase.h"
#include "data/cls_Database.h"
#include "tests/support/ZuvFixture.h"
#include "wizard/VerificaAssistente.h"

#include <gtest/gtest.h>

namespace {

using namespace mod_CamposAssistente;

class WizardFieldTemplates : public zk::test::ZuvFixture {};

TEST_F(WizardFieldTemplates, ReadsTheShippedHazopTemplateInItsOrderWithTheFixedFields) {
    const QList<CampoTemplate> campos = CamposDoTemplate("mtdo000000");
    ASSERT_EQ(campos.size(), 14);
    EXPECT_EQ(campos[0].descricao, "Nº");
    EXPECT_EQ(campos[0].tipo, "esco0001");
    EXPECT_EQ(campos[0].tipoDesc, "Número");
    QStringList fixos;
    for (const CampoTemplate& c : campos)
        if (c.fixo)
            fixos << c.tipo;
    EXPECT_EQ(fixos, QStringList({"esco0001", "esco0002", "esco0003", "esco0004", "esco0005",
                                  "esco0006", "esco0007", "esco0013", "esco0014"}));
    // An unknown key gives an empty list. So does a text with quotes, which would match every row
    // if it were joined into the SQL instead of compared as a value.
    EXPECT_TRUE(CamposDoTemplate("mtdo009999").isEmpty());
    EXPECT_TRUE(CamposDoTemplate("' or '1'='1").isEmpty());
}

TEST_F(WizardFieldTemplates, OrdersAUsersTemplateByItsSequence) {
    cls_Database& db = *ModelsDatabase();
    ASSERT_TRUE(db.sqlExec("insert into CamposTemplate (cate_pkey, cate_tipo_fkey, cate_sequen, "
                           "cate_descri) values ('mtdo000001', 'mtdo0000', '01', 'Meu')"));
    // The rows go in with sequences 02, 01 and 03, so neither the order of insertion nor that of
    // the keys gives the expected result. The 0 in camp_utilizado is what makes the third field
    // not fixed.
    ASSERT_TRUE(
        db.sqlExec("insert into Campos (camp_pkey, camp_cate_fkey, camp_tipo_fkey, camp_sequen, "
                   "camp_descri, camp_utilizado) values "
                   "('a', 'mtdo000001', 'esco0004', '02', 'Causas d''água', 1), "
                   "('b', 'mtdo000001', 'esco0001', '01', 'Nº', 1), "
                   "('c', 'mtdo000001', 'esco0006', '03', 'Proteções', 0)"));
    const QList<CampoTemplate> campos = CamposDoTemplate("mtdo000001");
    ASSERT_EQ(campos.size(), 3);
    EXPECT_EQ(campos[1].descricao, "Causas d'água");
    // The caption comes from the type's own record, not from the description "Proteções" stored
    // with the field.
    EXPECT_EQ(campos[2].tipoDesc, "Salvaguardas");
    EXPECT_FALSE(campos[2].fixo);
}

TEST(WizardFieldList, MovesAnEntryButNeverTheFirst) {
    const QString recusa = "Não é possível alterar a posição do campo <Número>.";
    struct Caso {
        int i, n;
        bool cima;
        int destino;
        bool recusada;
    };
    // Entries count from 1, and a destino of 0 means no move. The message comes only when the
    // first entry would lose its place: entry 2 going up, or entry 1 going down past another.
    // Moving 1 up, the last one down, or nothing selected (0) is ignored silently.
    const Caso casos[] = {
        {1, 5, true, 0, false},  {2, 5, true, 0, true},   {3, 5, true, 2, false},
        {5, 5, true, 4, false},  {1, 5, false, 0, true},  {2, 5, false, 3, false},
        {5, 5, false, 0, false}, {1, 1, false, 0, false}, {0, 5, true, 0, false},
    };
    for (const Caso& c : casos) {
        const MovimentoCampo m = MoveCampo(c.i, c.n, c.cima);
        EXPECT_EQ(m.destino, c.destino) << c.i << "/" << c.n << " " << c.cima;
        EXPECT_EQ(m.mensagem, c.recusada ? recusa : QString()) << c.i << "/" << c.n;
    }
}

TEST(WizardFieldList, FindsADuplicateWithoutRegardToCaseOrOuterBlanks) {
    const QList<QString> textos{"Falha da bomba", "Erro operacional"};
    EXPECT_FALSE(ItemNovo("  falha DA bomba ", textos));
    EXPECT_TRUE(ItemNovo("Falha da bomba 2", textos));
    // The blank is trimmed to an empty text, which is already in the list.
    EXPECT_FALSE(ItemNovo(" ", {""}));
}

TEST(WizardPageChecks, ListsEveryMissingEntryOfAPage) {
    using namespace mod_VerificaAssistente;
    // Each gap adds a line of its own ending in a line break, so the results can be joined before
    // MensagemFalta puts its heading in front.
    EXPECT_EQ(FaltaDadosEstudo(" ", ""), "-Empresa\r\n-Projeto / Sistema\r\n");
    EXPECT_EQ(FaltaDadosEstudo("Refinaria", " "), "-Projeto / Sistema\r\n");
    EXPECT_EQ(FaltaDadosEstudo("Refinaria", "U-100"), "");
    // One true entry is enough; an empty list and a list of false entries lack the same thing.
    EXPECT_EQ(FaltaCampos({}), "-Campos para o estudo\r\n");
    EXPECT_EQ(FaltaCampos({false, false}), "-Campos para o estudo\r\n");
    EXPECT_EQ(FaltaCampos({false, true}), "");
    // A single cell holding only blanks is enough to return the text the caller passed in.
    EXPECT_EQ(FaltaCelulas({{"a", "b"}, {"c", "  "}}, kFaltaCategoria), kFaltaCategoria);
    EXPECT_EQ(FaltaCelulas({{"a", "b"}}, kFaltaMatriz), "");
    EXPECT_EQ(MensagemFalta("-Empresa\r\n"), "Preencha corretamente os campos: \r\n-Empresa\r\n");
}

} // namespace
