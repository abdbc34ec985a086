/*
 * Checks how the six header and footer slots of a report are loaded and saved. In memory they are
 * an array of content numbers whose index is the position less one; in the table each is a row
 * with a position from "01" to "06" and a content code. A save replaces the six rows as a whole
 * and takes their template key from the open study. When a row cannot be written, the former six
 * must still be there.
 */
#include "reports/config/cls_PrintCabecalhoRodape.h"
#include "reports/config/mod_Print.h"
#include "tests/reports_config/PrintFixture.h"

namespace zk::test {
namespace {

class PrintCabecalhoRodape : public PrintFixture {
protected:
    QStringList Slots() {
        return Linhas(Estudo(), "select prcr_pkey, prcr_prte_fkey, prcr_posicao, prcr_tipo_fkey "
                                "from Print_CabecalhoRodape order by prcr_posicao");
    }

    // Turns content numbers into the codes the save expects, such as 11 into "prcr0011". Numbers
    // left out of the braces are 0, so an empty list gives six blank slots.
    static cls_PrintCabecalhoRodape::Slots Codigos(std::array<int, 6> numeros) {
        cls_PrintCabecalhoRodape::Slots s;
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = PrintVocabulary::CodigoConteudo(numeros[i]);
        return s;
    }

    cls_PrintCabecalhoRodape cabecalho;
};

TEST_F(PrintCabecalhoRodape, ANewStudyOpensBlankAndSavesSixBlankSlots) {
    EXPECT_EQ(cabecalho.CarregaInformacoesCabecalhoRodape(), (std::array<int, 6>{}));
    ASSERT_TRUE(cabecalho.SalvaCabecalhoRodape(Codigos({})));
    // No template row: the position alone keys each slot.
    EXPECT_EQ(Slots(), (QStringList{"01||01|prcr0000", "02||02|prcr0000", "03||03|prcr0000",
                                    "04||04|prcr0000", "05||05|prcr0000", "06||06|prcr0000"}));
    EXPECT_EQ(cabecalho.CarregaInformacoesCabecalhoRodape(), (std::array<int, 6>{}));
}

TEST_F(PrintCabecalhoRodape, LoadsEachSlotByPositionWhateverItsTemplate) {
    struct Caso {
        const char* nome;
        const char* posicao;
        const char* codigo;
        std::array<int, 6> esperado;
    } casos[] = {
        {"revision number and date at the header's right", "03", "prcr0011", {0, 0, 11, 0, 0, 0}},
        {"footer's middle", "05", "prcr0008", {0, 0, 0, 0, 8, 0}},
        {"position out of range", "07", "prcr0008", {}},
        {"position that is no number", "xx", "prcr0006", {}},
        {"unknown code", "01", "prcr0042", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec(Estudo(), "DELETE FROM Print_CabecalhoRodape");
        Exec(Estudo(),
             "INSERT INTO Print_CabecalhoRodape (prcr_pkey, prcr_prte_fkey, prcr_posicao, "
             "prcr_tipo_fkey) VALUES (?, 'outro', ?, ?)",
             {QString("x") + c.posicao, c.posicao, c.codigo});
        // The rows carry the template 'outro' and are still read, since the position alone picks
        // the slot: "03" fills index 2. A position outside 1 to 6, a position that is no number
        // and an unknown code leave all six at 0.
        EXPECT_EQ(cabecalho.CarregaInformacoesCabecalhoRodape(), c.esperado);
    }
}

TEST_F(PrintCabecalhoRodape, NewRowsTakeTheOpenStudysTemplateKey) {
    // Another study left its template as the current one.
    mod_Print::DefineTemplateAtual(QStringLiteral("mtdo000005"));
    Exec(Estudo(), "INSERT INTO Print_Templates (prte_pkey, prte_tipo_fkey, prte_sequen, "
                   "prte_desc) VALUES ('mtdo000002', 'mtdo0000', '02', 'Próprio')");
    // Each row key is the template key followed by the position: "mtdo000002" and "03" give
    // "mtdo00000203".
    ASSERT_TRUE(cabecalho.SalvaCabecalhoRodape(Codigos({6, 0, 11, 7, 8, 1})));
    EXPECT_EQ(Slots(),
              (QStringList{
                  "mtdo00000201|mtdo000002|01|prcr0006", "mtdo00000202|mtdo000002|02|prcr0000",
                  "mtdo00000203|mtdo000002|03|prcr0011", "mtdo00000204|mtdo000002|04|prcr0007",
                  "mtdo00000205|mtdo000002|05|prcr0008", "mtdo00000206|mtdo000002|06|prcr0001"}));
    // Saving also moves the current template on to the one of the open study, away from
    // "mtdo000005".
    EXPECT_EQ(mod_Print::RetornaTemplateAtual(), "mtdo000002");
    EXPECT_EQ(cabecalho.CarregaInformacoesCabecalhoRodape(),
              (std::array<int, 6>{6, 0, 11, 7, 8, 1}));
}

TEST_F(PrintCabecalhoRodape, AFailingSaveKeepsTheFormerSlots) {
    ASSERT_TRUE(cabecalho.SalvaCabecalhoRodape(Codigos({1, 2, 3, 4, 5, 6})));
    const QStringList antes = Slots();
    // The trigger refuses position 04 only, so the save breaks down when other slots can already
    // have been written; they must be undone together.
    ASSERT_TRUE(Estudo().Connection().execScript(
        "CREATE TRIGGER recusa BEFORE INSERT ON Print_CabecalhoRodape WHEN new.prcr_posicao = "
        "'04' BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
    EXPECT_FALSE(cabecalho.SalvaCabecalhoRodape(Codigos({8, 8, 8, 8, 8, 8})));
    EXPECT_EQ(Slots(), antes);
    // The failed save must close its own transaction, or later writes on this connection would
    // still hang on it.
    EXPECT_EQ(Estudo().Connection().transactionDepth(), 0);
    // The data layer's box told the user.
    EXPECT_FALSE(ui.messages.isEmpty());
}

} // namespace
} // namespace zk::test
