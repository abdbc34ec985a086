/*
 * Checks how the report's annexes and custom sections are saved, working on the study's tables
 * through the print object of the fixture. A save either updates the row that has the key or adds
 * a new one, and the tests tell these apart by the place, the sequence and the row count found
 * afterwards. Rows are planted with plain SQL first, so that each save meets a known state. Bodies
 * are stored as HTML, and error codes gather in a list that must stay empty unless a refusal is
 * expected.
 */
#include "tests/reports_config/PrintFixture.h"

#include <QTextDocument>

namespace zk::test {
namespace {

class PrintAnnexes : public PrintFixture {
protected:
    // Parses the stored HTML again and returns its text alone, so a comparison does not depend on
    // the markup Qt writes around it: "Primeiro <b>anexo</b>" comes back as "Primeiro anexo".
    static QString CorpoLido(const QVariant& blob) {
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(blob.toByteArray()));
        return doc.toPlainText();
    }

    // A section row with a sequence and print order.
    void Linha(const QString& chave, const QString& tipo, const QString& sequen, int ordem) {
        // The template key is the first ten characters of the section key: "mtdo000101prin000701"
        // belongs to "mtdo000101".
        Exec(Estudo(),
             "INSERT INTO print (prin_pkey, prin_prte_fkey, prin_sequen, prin_tipo_fkey, "
             "prin_desc, prin_ordemimpre) VALUES (?, ?, ?, ?, 'Seção', ?)",
             {chave, chave.left(10), sequen, tipo, ordem});
    }
};

TEST_F(PrintAnnexes, SaveAnexoReplacesTheAnnexAndKeepsItsPlace) {
    QTextDocument corpo;
    corpo.setHtml("<p>Primeiro <b>anexo</b></p>");
    ASSERT_TRUE(print.SaveAnexo(3, "Anexo 'A'", corpo, 1));
    EXPECT_EQ(Linhas(Estudo(), "select pran_pkey, pran_titulo, pran_retrato, pran_sequen "
                               "from print_anexos"),
              QStringList{"3|Anexo 'A'|true|1"});
    EXPECT_EQ(CorpoLido(Valor(Estudo(), "select pran_rtf from print_anexos")), "Primeiro anexo");

    // The annexes dialog placed it; a new title and body keep the place.
    Exec(Estudo(), "UPDATE print_anexos SET pran_sequen = 2 WHERE pran_pkey = 3");
    corpo.setPlainText("Segundo texto");
    // Only orientation 1 is stored as portrait, as in the first save above; 2, 0 and -1 all store
    // false. The place stays at 2 through the three saves.
    for (int orientacao : {2, 0, -1}) {
        ASSERT_TRUE(print.SaveAnexo(3, "Novo título", corpo, orientacao));
        EXPECT_EQ(Linhas(Estudo(), "select pran_pkey, pran_titulo, pran_retrato, pran_sequen "
                                   "from print_anexos"),
                  QStringList{"3|Novo título|false|2"});
    }
    EXPECT_EQ(CorpoLido(Valor(Estudo(), "select pran_rtf from print_anexos")), "Segundo texto");

    // A new annex comes after the last one placed; one never placed keeps no place.
    Exec(Estudo(), "INSERT INTO print_anexos (pran_pkey, pran_titulo) VALUES (4, 'Solto')");
    // Annex 5 has no row yet and takes the highest place plus one, 2 + 1 = 3; the null place of
    // annex 4 does not count. Annex 4 already has a row, so saving it is an update and its place
    // stays null.
    ASSERT_TRUE(print.SaveAnexo(5, "Último", corpo, 1));
    ASSERT_TRUE(print.SaveAnexo(4, "Solto", corpo, 1));
    EXPECT_EQ(Linhas(Estudo(), "select pran_pkey, pran_sequen from print_anexos "
                               "order by pran_pkey"),
              (QStringList{"3|2", "4|<null>", "5|3"}));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PrintAnnexes, SaveSecaoNumbersNewSectionsAndKeepsSavedOnes) {
    struct Existente {
        const char* chave;
        const char* tipo;
        const char* sequen;
        int ordem;
    };
    // A new section takes the highest sequence of the whole report plus one, standard sections
    // included: after "01" and "01" comes "2". The sequence is text in the table but compared as a
    // number: "9" and "10" lead to "11", where a text comparison would pick "9" and give "10"
    // again. The print order is counted apart from it, so that same first custom section gets
    // order 3 after 1 and 2.
    struct Case {
        const char* nome;
        std::vector<Existente> antes;
        const char* chave;
        const char* sequen; // after the save
        int ordem;
        int secoes;
    } cases[] = {
        {"first section of an empty report", {}, "mtdo000101prin000701", "1", 1, 1},
        {"first custom section after standard ones",
         {{"mtdo000101prin000101", "prin0001", "01", 1},
          {"mtdo000101prin000201", "prin0002", "01", 2}},
         "mtdo000101prin000701",
         "2",
         3,
         3},
        {"the sequence is numeric",
         {{"mtdo000101prin000101", "prin0001", "01", 1},
          {"mtdo000101prin000701", "prin0007", "9", 2},
          {"mtdo000101prin000702", "prin0007", "10", 3}},
         "mtdo000101prin000703",
         "11",
         4,
         4},
        {"a saved section keeps its place and sequence",
         {{"mtdo000101prin000701", "prin0007", "2", 1},
          {"mtdo000101prin000702", "prin0007", "3", 2}},
         "mtdo000101prin000701",
         "2",
         1,
         2},
        {"a section holding 80 can be saved again",
         {{"mtdo000101prin000701", "prin0007", "80", 4}},
         "mtdo000101prin000701",
         "80",
         4,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        // Each case starts from an empty table, because rows left by the previous one would raise
        // the next sequence and order.
        Exec(Estudo(), "DELETE FROM print");
        for (const auto& l : c.antes)
            Linha(l.chave, l.tipo, l.sequen, l.ordem);
        QTextDocument corpo;
        corpo.setPlainText("Corpo da seção");
        // The title carries quotes to show that it is stored as typed, and orientation 2 must end
        // up as false in prin_retrato.
        ASSERT_TRUE(print.SaveSecao(c.chave, "Seção 'nova'", true, corpo, 2));
        EXPECT_EQ(
            Linhas(Estudo(),
                   "select prin_prte_fkey, prin_sequen, prin_tipo_fkey, prin_desc, "
                   "prin_Indice, prin_ordemimpre, prin_retrato from print where prin_pkey = ?",
                   {c.chave}),
            QStringList{QStringLiteral("mtdo000101|%1|prin0007|Seção 'nova'|true|%2|false")
                            .arg(c.sequen)
                            .arg(c.ordem)});
        EXPECT_EQ(
            CorpoLido(Valor(Estudo(), "select prin_rtf from print where prin_pkey = ?", {c.chave})),
            "Corpo da seção");
        // The count separates an update from an insert: saving a section that already has a row
        // leaves 2 rows at 2, while a new one adds a row.
        EXPECT_EQ(Valor(Estudo(), "select count(*) from print").toInt(), c.secoes);
    }
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PrintAnnexes, SaveSecaoRefusesASequenceAbove80) {
    Linha("mtdo000101prin000701", "prin0007", "80", 1);
    Linha("mtdo000101prin000702", "prin0007", "5", 2);
    // The whole table is kept for comparison, so a change to any column of either row would show,
    // not just an added row.
    const QStringList antes = Linhas(Estudo(), "select * from print order by prin_pkey");
    QTextDocument corpo;
    corpo.setPlainText("x");
    // The highest sequence is 80, so the new section would need 81 and is refused with the single
    // error -6. The free numbers below 80 are not used to fill the gap.
    EXPECT_FALSE(print.SaveSecao("mtdo000101prin000703", "Nova", false, corpo, 1));
    EXPECT_EQ(erros, QList<int>{-6});
    EXPECT_EQ(Linhas(Estudo(), "select * from print order by prin_pkey"), antes);
    // A saved section below the limit keeps its row too.
    EXPECT_TRUE(print.SaveSecao("mtdo000101prin000702", "Editada", false, corpo, 1));
    // Updating does not look for a new sequence, so it works even while the report is at its
    // limit, and the 5 stays.
    EXPECT_EQ(
        Valor(Estudo(), "select prin_sequen from print where prin_desc = 'Editada'").toString(),
        "5");
}

} // namespace
} // namespace zk::test
