/*
 * Checks the list of worksheet columns that can be printed, from the columns of a study to the
 * rows of print_colunas and back. Each test opens a study of one methodology, loads the list,
 * changes widths or ticks in memory and saves. Loading leaves out columns that belong to the
 * results sheet and, for PHA, can shorten the three risk groups to the first. A save replaces the
 * stored rows by those listed, or leaves them untouched and reports an error.
 */
#include "data/MethodologyFactory.h"
#include "reports/config/cls_PrintColunas.h"
#include "tests/data/LocaleGuard.h"
#include "tests/reports_config/PrintFixture.h"

namespace zk::test {
namespace {

// A worksheet column: its field type and caption, in column order.
struct Coluna {
    const char* tipo;
    const char* descricao;
};

class PrintColunas : public PrintFixture {
protected:
    // Opens a study of the methodology with its columns keyed "101", "102" … in order.
    void Estudo(int codigo, std::initializer_list<Coluna> colunas) {
        // The counter gives each study its own file, since one test may open several: the cases of
        // a loop get colunas1.zuv, colunas2.zuv and so on.
        AbreEstudo(codigo, QStringLiteral("colunas%1.zuv").arg(++m_iEstudos));
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, codigo));
        int n = 0;
        for (const Coluna& c : colunas) {
            ++n;
            // Two digits keep the keys in column order when sorted as text: the third column gets
            // sequence "03" and key "103".
            const QString sequen = QString::number(n).rightJustified(2, u'0');
            // The base class has to be named here, because this class's own Estudo hides the
            // inherited one that returns the database.
            Exec(PrintFixture::Estudo(),
                 "INSERT INTO EstudoColuna (esco_pkey, esco_estu_Fkey, esco_sequen, esco_Descri, "
                 "esco_tipo_fkey) VALUES (?, '1', ?, ?, ?)",
                 {"1" + sequen, sequen, QString::fromUtf8(c.descricao),
                  QString::fromLatin1(c.tipo)});
        }
    }

    // The list as "key|caption|width|printed" entries.
    QStringList Lista() const {
        QStringList l;
        for (const ColunaImpressa& c : colunas.Colunas)
            l << QStringList{c.sChave, c.sDescricao, c.sTamanho, c.bImprime ? "1" : "0"}.join(u'|');
        return l;
    }

    QStringList Gravadas() {
        return Linhas(PrintFixture::Estudo(), "select prco_pkey, prco_esco_fkey, prco_tama, "
                                              "prco_imprime from print_colunas order by 1");
    }

    void Grava(const QString& chave, double tamanho, bool imprime) {
        Exec(PrintFixture::Estudo(),
             "INSERT INTO print_colunas (prco_pkey, prco_esco_fkey, prco_tama, prco_imprime) "
             "VALUES (?, ?, ?, ?)",
             {chave, chave, tamanho, imprime ? 1 : 0});
    }

    // The three PHA groups as a study created with default titles has them.
    void EstudoPha(bool titulosPadrao = true) {
        const char* f = titulosPadrao ? "Frequência dos Eventos" : "F";
        const char* s = titulosPadrao ? "Severidade das Consequências" : "S";
        const char* r = titulosPadrao ? "Risco" : "R";
        // The keys follow this order: 101 is the cause, 102 to 104, 105 to 107 and 108 to 110 are
        // the three groups of frequency, severity and risk, and 111 to 113 are the closing
        // columns. The index arithmetic of the PHA test depends on it.
        Estudo(3, {{"esco0101", "Causa"},
                   {"esco0106", f},
                   {"esco0107", s},
                   {"esco0108", r},
                   {"esco0106", f},
                   {"esco0107", s},
                   {"esco0108", r},
                   {"esco0106", f},
                   {"esco0107", s},
                   {"esco0108", r},
                   {"esco0109", "Recomendações"},
                   {"esco0112", "Observações"},
                   {"esco0113", "Responsável"}});
    }

    cls_PrintColunas colunas;

private:
    int m_iEstudos = 0;
};

TEST_F(PrintColunas, ResultsOnlyColumnsAreLeftOutPerMethodology) {
    struct Caso {
        const char* nome;
        int codigo;
        const char* comum;
        const char* resultado1;
        const char* resultado2;
        bool checkListComResultados;
        int listadas;
    } casos[] = {
        {"HAZOP", 1, "esco0000", "esco0013", "esco0014", false, 1},
        {"HAZOP with risk", 2, "esco0001", "esco0013", "esco0014", false, 1},
        {"PHA", 3, "esco0101", "esco0109", "esco0110", false, 1},
        {"FMEA", 4, "esco0200", "esco0215", "esco0216", false, 1},
        {"HACCP", 5, "esco0300", "esco0313", "esco0314", false, 1},
        {"What-If", 6, "esco0400", "esco0410", "esco0411", false, 1},
        {"Check-List with the results sheet", 7, "esco0500", "esco0507", "esco0508", true, 1},
        {"Check-List without it", 7, "esco0500", "esco0507", "esco0508", false, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The common column stands between the two results columns, so its key is always "102" and
        // a filter that dropped just the first or last column would be noticed.
        Estudo(c.codigo, {{c.resultado1, "R1"}, {c.comum, "Comum"}, {c.resultado2, "R2"}});
        // Only for the Check-List does this setting change the outcome: with "1" its results
        // columns are left out, with "0" all three are listed. The other methodologies run with
        // "0" and leave them out all the same.
        Exec(PrintFixture::Estudo(), "UPDATE Setting SET sett_value = ? WHERE sett_pkey = '02'",
             {c.checkListComResultados ? "1" : "0"});
        // The cases share one object, so the list of the previous study is emptied before the next
        // is loaded.
        colunas.Colunas.clear();
        colunas.CarregaColunas(false);
        ASSERT_EQ(colunas.Colunas.size(), c.listadas);
        if (c.listadas == 1)
            EXPECT_EQ(Lista(), QStringList{"102|Comum||0"});
        // Saving stores the listed columns only.
        ASSERT_TRUE(colunas.SalvaConfiguracaoItem());
        EXPECT_EQ(Gravadas().size(), c.listadas);
    }
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PrintColunas, ListsEveryColumnWithItsStoredWidthAndSavesThemAll) {
    // The widths expected in the list have a comma, which depends on this locale; the table holds
    // plain numbers, 2.5 for the "2,5" shown.
    LocaleGuard brasil(LocaleGuard::Brasil());
    Estudo(1, {{"esco0000", "Desvio"}, {"esco0001", "Causa"}, {"esco0002", "Consequência"}});
    Grava("102", 2.5, true);
    Grava("103", 0, false);
    colunas.CarregaColunas(false);
    // A column without a row is listed with an empty width.
    EXPECT_EQ(Lista(), (QStringList{"101|Desvio||0", "102|Causa|2,5|1", "103|Consequência|0|0"}));

    // The first column had no row until now, so the save must add one, and "1,25" must arrive in
    // it as 1.25.
    colunas.Colunas[0].bImprime = true;
    colunas.Colunas[0].sTamanho = "1,25";
    ASSERT_TRUE(colunas.SalvaConfiguracaoItem());
    EXPECT_EQ(Gravadas(),
              (QStringList{"101|101|1.25|true", "102|102|2.5|true", "103|103|0|false"}));

    // A blank width is stored as 0, and a column no longer listed loses its row.
    colunas.Colunas[0].sTamanho = "";
    // Taking the entry off the list is enough to lose row 103, because the save does not keep
    // stored rows that are absent from the list.
    colunas.Colunas.removeLast();
    ASSERT_TRUE(colunas.SalvaConfiguracaoItem());
    EXPECT_EQ(Gravadas(), (QStringList{"101|101|0|true", "102|102|2.5|true"}));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PrintColunas, AFailingSaveKeepsTheFormerRowsAndReportsIt) {
    Estudo(1, {{"esco0000", "Desvio"}, {"esco0001", "Causa"}});
    Grava("101", 3, true);
    colunas.CarregaColunas(false);
    // This width is valid in both cases. Finding 3 instead of 4 afterwards shows that the good
    // column was not saved while the other one failed.
    colunas.Colunas[0].sTamanho = "4";
    struct Caso {
        const char* nome;
        const char* gatilho; // empty: the width that is not a number
        QString tamanho;
    } casos[] = {
        {"an insert refused",
         "CREATE TRIGGER recusa BEFORE INSERT ON print_colunas WHEN "
         "new.prco_pkey = '102' BEGIN SELECT RAISE(ABORT, 'recusada'); END",
         "4"},
        {"a width that is not a number", "", "4); DELETE FROM EstudoColuna; --"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The trigger of the first case has to go, so that the second can fail by its width alone.
        Exec(PrintFixture::Estudo(), "DROP TRIGGER IF EXISTS recusa");
        if (*c.gatilho)
            Exec(PrintFixture::Estudo(), c.gatilho);
        colunas.Colunas[1].sTamanho = c.tamanho;
        erros.clear();
        EXPECT_FALSE(colunas.SalvaConfiguracaoItem());
        // Either cause is reported once and with the same code.
        EXPECT_EQ(erros, QList<int>{-5});
        EXPECT_EQ(Gravadas(), QStringList{"101|101|3|true"});
        // The second width contains a statement that would empty this table; both columns still
        // being there shows it was not run.
        EXPECT_EQ(Valor(PrintFixture::Estudo(), "select count(*) from EstudoColuna").toInt(), 2);
    }
}

TEST_F(PrintColunas, PhaListsTheFirstGroupAndCopiesItOnlyWhenAllAreLoaded) {
    EstudoPha();
    colunas.CarregaColunas(false);
    // One frequency, severity and risk column; the results-only recommendation left out.
    EXPECT_EQ(Lista(), (QStringList{"101|Causa||0", "102|Frequência dos Eventos||0",
                                    "103|Severidade das Consequências||0", "104|Risco||0",
                                    "112|Observações||0", "113|Responsável||0"}));
    // Entries 1 and 3 are keys 102 and 104, the frequency and risk of the first group. Severity
    // stays unset.
    colunas.Colunas[1].bImprime = true;
    colunas.Colunas[1].sTamanho = "1.5";
    colunas.Colunas[3].bImprime = true;
    colunas.Colunas[3].sTamanho = "2";

    // What the first save stores: the shortened list.
    ASSERT_TRUE(colunas.SalvaConfiguracaoItem());
    // Of 13 columns, six belong to the second and third groups and one is the recommendation,
    // which leaves 6 rows.
    EXPECT_EQ(Gravadas().size(), 6);

    // Loading everything stores the list as read, then copies the first settings in the list.
    colunas.CarregaColunas(true);
    // Loading with true also writes: the table grows from 6 to 12 rows, all columns but the
    // recommendation, without a call to save.
    EXPECT_EQ(Gravadas().size(), 12);
    EXPECT_EQ(Valor(PrintFixture::Estudo(),
                    "select count(*) from print_colunas where prco_pkey in ('105', '108')")
                  .toInt(),
              2);
    // The loops below index up to 9, so a shorter list has to stop the test here.
    ASSERT_EQ(colunas.Colunas.size(), 12);
    // Groups lie three entries apart, so the frequency at 1 is copied to 4 and 7, and the risk at
    // 3 to 6 and 9.
    for (int i : {1, 4, 7})
        EXPECT_TRUE(colunas.Colunas[i].bImprime && colunas.Colunas[i].sTamanho == "1.5") << i;
    for (int i : {3, 6, 9})
        EXPECT_TRUE(colunas.Colunas[i].bImprime && colunas.Colunas[i].sTamanho == "2") << i;

    // The copy reaches the file with the next save.
    ASSERT_TRUE(colunas.SalvaConfiguracaoItem());
    // Rows come back in key order, whatever the order inside the parentheses: 105 and 108 now have
    // the 1.5 of 102, and 107 and 110 the 2 of 104.
    EXPECT_EQ(Linhas(PrintFixture::Estudo(),
                     "select prco_pkey, prco_tama, prco_imprime from print_colunas where "
                     "prco_pkey in ('102', '105', '108', '104', '107', '110') order by 1"),
              (QStringList{"102|1.5|true", "104|2|true", "105|1.5|true", "107|2|true",
                           "108|1.5|true", "110|2|true"}));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PrintColunas, RiskGroupRowFollowsTheTitlesFound) {
    struct Caso {
        const char* nome;
        bool f, s, r;
        QStringList celulas; // column:text:span
    } casos[] = {
        {"risk",
         true,
         true,
         true,
         {"2:Risco Interno:3", "5:Risco Externo:3", "8:Risco Ambiental:3"}},
        {"risk alone",
         false,
         false,
         true,
         {"2:Risco Interno:3", "5:Risco Externo:3", "8:Risco Ambiental:3"}},
        {"frequency and severity",
         true,
         true,
         false,
         {"2:Risco Interno:2", "4:Risco Externo:2", "6:Risco Ambiental:2"}},
        {"frequency only",
         true,
         false,
         false,
         {"2:Risco Interno:1", "3:Risco Externo:1", "4:Risco Ambiental:1"}},
        {"severity only",
         false,
         true,
         false,
         {"2:Risco Interno:1", "3:Risco Externo:1", "4:Risco Ambiental:1"}},
        {"none", false, false, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList celulas;
        // The last argument is the column where the first group starts. Each group spans as many
        // columns as it has titles and the next begins right after it: frequency and severity give
        // span 2, hence 2, 4 and 6. A risk title means 3 columns even when found alone, hence 2, 5
        // and 8, and without any title there are no cells.
        for (const CelulaGrupoRisco& g : cls_PrintColunas::LinhaGrupoRisco(c.f, c.s, c.r, 2))
            celulas << QStringLiteral("%1:%2:%3").arg(g.iColuna).arg(g.sTexto).arg(g.iSpan);
        EXPECT_EQ(celulas, c.celulas);
    }
}

TEST_F(PrintColunas, ApplyingATemplateLeavesThePrintedColumns) {
    Estudo(1, {{"esco0000", "Desvio"}});
    Grava("101", 2, true);
    // Width and tick belong to the study's columns, not to the template, so applying one must
    // leave this row as it was.
    ASSERT_TRUE(print.AplicarTemplate("mtdo000000"));
    EXPECT_EQ(Gravadas(), QStringList{"101|101|2|true"});
}

} // namespace
} // namespace zk::test
