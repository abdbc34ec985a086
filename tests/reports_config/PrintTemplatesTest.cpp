/*
 * Tests report templates on their way between two databases: a study's configuration is saved into
 * the models database and applied to another study. The rows of six tables are compared as text,
 * so a copy is judged as a whole, including its rewritten keys. Triggers that refuse an insert
 * make a copy fail partway, and the tests then expect the destination unchanged and no transaction
 * left open. Other tests cover the numbering, listing and deletion of templates, the setting that
 * records the last one applied, and the content of the built-in ones.
 */
#include "platform/db/Connection.h"
#include "reports/config/mod_Print.h"
#include "tests/reports_config/PrintFixture.h"

#include <QComboBox>
#include <QTextDocument>

namespace zk::test {
namespace {

// The six configuration tables with their key column, in copy order.
const struct {
    // For rows that belong to a template, the key starts with the ten-character template key,
    // which lets one filter work for all six tables.
    const char* tabela;
    const char* chave;
} kTabelas[] = {
    {"print", "prin_pkey"},
    {"print_configure", "prco_pkey"},
    {"print_configureFont", "prcf_pkey"},
    {"Print_CabecalhoRodape", "prcr_pkey"},
    {"Print_ConfigureLogotipo", "prcl_pkey"},
    {"Print_ConfigurePagina", "prcp_pkey"},
};

class PrintTemplates : public PrintFixture {
protected:
    // Inserts template headers straight into the models database.
    void Template(const QString& chave, const QString& desc = QStringLiteral("Modelo"),
                  bool padrao = false) {
        // The type and sequence are cut from the key itself: mtdo000003 gives type mtdo0000 and
        // sequence 03, so the three columns cannot disagree.
        Exec(Modelos(),
             "INSERT INTO Print_Templates (prte_pkey, prte_tipo_fkey, prte_sequen, prte_desc, "
             "prte_padrao) VALUES (?, ?, ?, ?, ?)",
             {chave, chave.left(8), chave.right(2), desc, padrao});
    }

    // The report configuration rows of a database, one text per row with its table's name;
    // with a template key only that template's rows.
    static QStringList Configuracao(cls_Database& db, const QString& sTemplate = QString()) {
        QStringList linhas;
        for (const auto& t : kTabelas) {
            QString sql = QStringLiteral("select * from %1").arg(t.tabela);
            QVariantList params;
            if (!sTemplate.isEmpty()) {
                // Ten characters are the full template key; a shorter prefix would mix templates
                // of the same type.
                sql += QStringLiteral(" where Left(%1, 10) = ?").arg(t.chave);
                params << sTemplate;
            }
            // Sorting by key gives a fixed order, so lists from different databases can be
            // compared directly. The table name put before each row keeps similar rows of
            // different tables apart.
            sql += QStringLiteral(" order by %1").arg(t.chave);
            for (const QString& l : Linhas(db, sql, params))
                linhas << QString::fromLatin1(t.tabela) + ": " + l;
        }
        return linhas;
    }

    // A study configured under the template key S, as the print dialog and the editors
    // leave it.
    void ConfiguraEstudo(const QString& S) {
        // Leaves S as the study's only template row, which is where SetMargin gets the prefix of
        // its keys.
        Exec(Estudo(), "DELETE FROM Print_Templates");
        Exec(Estudo(),
             "INSERT INTO Print_Templates (prte_pkey, prte_tipo_fkey, prte_sequen, prte_desc) "
             "VALUES (?, ?, ?, 'Modelo')",
             {S, S.left(8), S.right(2)});
        // The sections go in before the texts and formats, since an area is refused without its
        // section.
        Secao(S + "prin000101", "prin0001", 1);
        Secao(S + "prin000501", "prin0005", 2);
        Secao(S + "prin000801", "prin0008", 4);
        ASSERT_TRUE(print.SetConfigure(S + "prin000101", 1, 1, "Título d'ela", false));
        ASSERT_TRUE(print.SetConfigure(S + "prin000501", 29, 1, "Medidas", true));
        ASSERT_TRUE(print.SetConfigure(S + "prin000801", 49, 1, "4,5", false));
        // The first format call rewrites these two variables, turning the blank background into
        // 16777215, and the second call receives the normalised values. Area 31 gets a format but
        // no text, so the copy also has to deal with null texts.
        QString cor = "255", fundo = "";
        ASSERT_TRUE(print.SetFontConfigure(S + "prin000101", 1, "Arial", 18.5, true, false, false,
                                           true, cor, fundo, 2));
        ASSERT_TRUE(print.SetFontConfigure(S + "prin000501", 31, "Courier New", 8, false, true,
                                           true, false, cor, fundo, 12));
        QTextDocument corpo;
        corpo.setHtml("<p>Seção <i>própria</i></p>");
        // This section gets its row from SaveSecao, unlike the three made with Secao above, and
        // brings a formatted body into the copied data.
        ASSERT_TRUE(print.SaveSecao(S + "prin000701", "Própria", true, corpo, 1));
        // Position and type numbers are kept apart on purpose of the data: position 01 gets
        // prcr0004 and position 06 gets prcr0009, so a copy that swapped the two columns would be
        // seen.
        for (int p = 1; p <= 6; ++p)
            Exec(Estudo(),
                 "INSERT INTO Print_CabecalhoRodape (prcr_pkey, prcr_prte_fkey, prcr_posicao, "
                 "prcr_tipo_fkey) VALUES (?, ?, ?, ?)",
                 {S + QStringLiteral("0%1").arg(p), S, QStringLiteral("0%1").arg(p),
                  QStringLiteral("prcr00%1").arg(p + 3, 2, 10, QLatin1Char('0'))});
        // The second logo has no width, so that a null size has to survive the copy.
        Exec(Estudo(),
             "INSERT INTO Print_ConfigureLogotipo (prcl_pkey, prcl_prte_fkey, prcl_tipo_fkey, "
             "prcl_Largura, prcl_Altura) VALUES (?, ?, 'prcl0001', 3, 1.5), "
             "(?, ?, 'prcl0002', NULL, 2)",
             {S + "prcl0001", S, S + "prcl0002", S});
        // Written as 4, 3, 1, 2, so the insertion order differs from the key order, and with
        // margin 2 blank. The comparisons therefore cannot depend on the order in which rows were
        // saved.
        print.SetMargin(4, "1,5");
        print.SetMargin(3, "3");
        print.SetMargin(1, "2,5");
        print.SetMargin(2, "");
        // Annexes belong to the study and not to the template, so this row is outside the six
        // compared tables.
        Exec(Estudo(), "INSERT INTO print_anexos (pran_pkey, pran_titulo, pran_sequen) "
                       "VALUES (1, 'Anexo do estudo', 1)");
    }

    // A missing setting and a blank one both come back as an empty string.
    QString Setting(const QString& chave) {
        return Valor(Modelos(), "select sett_value from Setting where sett_pkey = ?", {chave})
            .toString();
    }
};

TEST_F(PrintTemplates, NewTemplatesTakeTheFirstFreeSequence) {
    // The search starts at 00 and takes the first gap: with 0, 1 and 3 in use the new key ends in
    // 02, and with 1 and 2 it ends in 00.
    struct Case {
        std::vector<int> usadas;
        const char* chave; // empty: refused
    } cases[] = {
        {{}, "mtdo000000"},
        {{0, 1, 3}, "mtdo000002"},
        {{1, 2}, "mtdo000000"},
        {{0, 1, 2, 3, 4}, "mtdo000005"},
        {[] {
             // Fills all hundred sequences, 00 to 99. Two digits leave no further number, so this
             // save has to be refused.
             std::vector<int> todas(100);
             for (int i = 0; i < 100; ++i)
                 todas[i] = i;
             return todas;
         }(),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chave);
        // Also removes the built-in template of this type, otherwise sequence 00 would never be
        // free.
        Exec(Modelos(), "DELETE FROM Print_Templates WHERE prte_tipo_fkey = 'mtdo0000'");
        for (int s : c.usadas)
            Template(QStringLiteral("mtdo0000%1").arg(s, 2, 10, QLatin1Char('0')));
        // A marker that shows whether the current template changed: a successful save replaces it
        // with the new key, a refused one leaves it.
        mod_Print::DefineTemplateAtual(QStringLiteral("anterior"));
        // The quotes in the name must reach the table unchanged.
        const bool criado = print.SalvaTemplate("Meu 'modelo'");
        EXPECT_EQ(criado, *c.chave != 0);
        EXPECT_EQ(mod_Print::RetornaTemplateAtual(), criado ? c.chave : "anterior");
        EXPECT_EQ(Valor(Modelos(), "select count(*) from Print_Templates where "
                                   "prte_tipo_fkey = 'mtdo0000'")
                      .toInt(),
                  int(c.usadas.size()) + (criado ? 1 : 0));
        if (criado)
            EXPECT_EQ(Linhas(Modelos(),
                             "select prte_tipo_fkey, prte_sequen, prte_desc, "
                             "prte_padrao from Print_Templates where prte_pkey = ?",
                             {c.chave}),
                      QStringList{QStringLiteral("mtdo0000|%1|Meu 'modelo'|false")
                                      .arg(QString::fromLatin1(c.chave).right(2))});
    }
    // No key may exceed ten characters, because the other queries take the template key as the
    // first ten.
    EXPECT_EQ(Valor(Modelos(), "select max(length(prte_pkey)) from Print_Templates").toInt(), 10);
}

TEST_F(PrintTemplates, TemplatesAreGroupedByTypeKey) {
    struct Case {
        // Methodologies 1 and 2 share the type key mtdo0000, so the second save continues the same
        // sequence and gets 02. Methodologies 3 and 7 have types of their own and start at 01, as
        // the built-in template holds 00.
        int metodologia;
        const char* chave;
    } cases[] = {{1, "mtdo000001"}, {2, "mtdo000002"}, {3, "mtdo000301"}, {7, "mtdo000701"}};
    for (const Case& c : cases) {
        gEstudo->SetEstudoAtual(c.metodologia);
        ASSERT_TRUE(print.SalvaTemplate(QStringLiteral("Modelo %1").arg(c.metodologia)));
        EXPECT_EQ(mod_Print::RetornaTemplateAtual(), c.chave);
    }
    // Both HAZOP kinds list the same templates, keys as item data, in key order.
    for (int metodologia : {1, 2}) {
        gEstudo->SetEstudoAtual(metodologia);
        QComboBox combo;
        int posicao = -1;
        print.CarregaTemplates(combo, posicao);
        // Three entries: the built-in template and the two saved above, one under each
        // methodology.
        ASSERT_EQ(combo.count(), 3);
        EXPECT_EQ(combo.itemText(0), "Modelo Padrão");
        EXPECT_EQ(combo.itemData(0).toString(), "mtdo000000");
        EXPECT_EQ(combo.itemText(2), "Modelo 2");
        EXPECT_EQ(combo.itemData(2).toString(), "mtdo000002");
    }
    gEstudo->SetEstudoAtual(3);
    // The list for methodology 3 holds its built-in template and the one saved above, and nothing
    // from the shared type.
    const QList<TemplateImpressao> pha = print.ListaTemplates();
    ASSERT_EQ(pha.size(), 2);
    EXPECT_EQ(pha[1].chave, "mtdo000301");
}

TEST_F(PrintTemplates, LoadingSelectsTheAdjustedPosition) {
    struct Case {
        // With three templates, positions 0 to 2 are valid and -1 means no selection, so 3 and 5
        // fall back to the first entry. With no templates the result is -1 whatever was asked for.
        int modelos;
        int posicao;
        int esperada;
    } cases[] = {{0, -1, -1}, {0, 2, -1}, {3, 5, 0}, {3, -1, -1}, {3, 1, 1}, {3, 2, 2}, {3, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.modelos) + " " + std::to_string(c.posicao));
        Exec(Modelos(), "DELETE FROM Print_Templates WHERE prte_tipo_fkey = 'mtdo0000'");
        for (int i = 0; i < c.modelos; ++i)
            Template(QStringLiteral("mtdo00000%1").arg(i));
        QComboBox combo;
        // An entry left from an earlier load. The count checked below is right only if loading
        // clears the list first.
        combo.addItem("resto");
        // Passed by reference and corrected by the call, so it has to agree with the index the
        // combo box ends up with.
        int posicao = c.posicao;
        print.CarregaTemplates(combo, posicao);
        EXPECT_EQ(combo.count(), c.modelos);
        EXPECT_EQ(posicao, c.esperada);
        EXPECT_EQ(combo.currentIndex(), c.esperada);
    }
}

TEST_F(PrintTemplates, DeletingRefusesBuiltInAndMissingTemplates) {
    Template("mtdo000001", "Meu");
    // Gives the template a configuration row, so the test can see that deleting removes more than
    // the header.
    ASSERT_TRUE(Modelos().sqlExec(
        "INSERT INTO Print_ConfigurePagina (prcp_pkey, prcp_prte_fkey, prcp_tipo_fkey, "
        "prcp_tamanho) VALUES ('mtdo000001prcp0001', 'mtdo000001', 'prcp0001', 2)"));
    // A snapshot of the built-in template's rows, which must survive both its own refused deletion
    // and the accepted deletion of its neighbour.
    const QStringList padrao = Configuracao(Modelos(), "mtdo000000");
    ASSERT_FALSE(padrao.isEmpty());

    // Error -253 answers a built-in template, and -250 an empty or unknown key. An accepted
    // deletion reports nothing.
    struct Case {
        const char* chave;
        bool resultado;
        QList<int> erros;
    } cases[] = {
        {"mtdo000000", false, {-253}},
        {"", false, {-250}},
        {"mtdo000077", false, {-250}},
        {"mtdo000001", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chave);
        erros.clear();
        QComboBox combo;
        // Position 1 is the user's template, after the built-in one. A refusal must leave that
        // selection in place.
        int posicao = 1;
        print.CarregaTemplates(combo, posicao);
        EXPECT_EQ(print.ExcluirTemplate(c.chave, combo), c.resultado);
        EXPECT_EQ(erros, c.erros);
        // The list is reloaded with nothing selected only after a delete.
        EXPECT_EQ(combo.currentIndex(), c.resultado ? -1 : 1);
    }
    EXPECT_FALSE(Valor(Modelos(), "select count(*) from Print_Templates where prte_pkey = "
                                  "'mtdo000001'")
                     .toBool());
    EXPECT_TRUE(Configuracao(Modelos(), "mtdo000001").isEmpty());
    EXPECT_EQ(Configuracao(Modelos(), "mtdo000000"), padrao);
}

TEST_F(PrintTemplates, SavedTemplateCarriesTheStudyUnderItsOwnKey) {
    // Differs in type from the new template's key, mtdo000001, so a key that was not rewritten
    // during the copy is easy to find.
    const QString S = QStringLiteral("mtdo000101");
    ConfiguraEstudo(S);
    ASSERT_TRUE(print.SalvaTemplate("Novo"));
    const QString T = mod_Print::RetornaTemplateAtual();
    ASSERT_EQ(T, "mtdo000001");
    // Changed after SalvaTemplate has run, so the 9 looked for later can only have arrived through
    // SalvarConfigTemplate.
    Exec(Estudo(), "UPDATE print SET prin_ordemimpre = 9 WHERE prin_tipo_fkey = 'prin0008'");
    ASSERT_TRUE(print.SalvarConfigTemplate(T));

    const QStringList salvo = Configuracao(Modelos(), T);
    // Equal row counts show that nothing was dropped or doubled; the loop after it shows that no
    // column still carries the old key.
    EXPECT_EQ(salvo.size(), Configuracao(Estudo()).size());
    for (const QString& linha : salvo)
        EXPECT_FALSE(linha.contains(S)) << linha.toStdString();
    // Each query counts rows whose references disagree with their own key, so the expected answer
    // is 0. A section is the first 20 characters of an area's key and the area code the last two.
    // The numbered parameter ?1 is bound once and used several times.
    for (const char* sql :
         {"select count(*) from print where Left(prin_pkey, 10) = ?1 and prin_prte_fkey <> ?1",
          "select count(*) from print_configure where Left(prco_pkey, 10) = ?1 and "
          "(prco_prin_fkey <> Left(prco_pkey, 20) or prco_area <> Right(prco_pkey, 2))",
          "select count(*) from print_configureFont where Left(prcf_pkey, 10) = ?1 and "
          "prcf_prco_fkey <> prcf_pkey",
          "select count(*) from Print_CabecalhoRodape where Left(prcr_pkey, 10) = ?1 and "
          "(prcr_prte_fkey <> ?1 or prcr_pkey <> ?1 || prcr_posicao)",
          "select count(*) from Print_ConfigureLogotipo where Left(prcl_pkey, 10) = ?1 and "
          "(prcl_prte_fkey <> ?1 or prcl_pkey <> ?1 || prcl_tipo_fkey)",
          "select count(*) from Print_ConfigurePagina where Left(prcp_pkey, 10) = ?1 and "
          "(prcp_prte_fkey <> ?1 or prcp_pkey <> ?1 || prcp_tipo_fkey)"})
        EXPECT_EQ(Valor(Modelos(), sql, {T}).toInt(), 0) << sql;
    EXPECT_EQ(Linhas(Modelos(),
                     "select prte_desc, prte_padrao from Print_Templates where "
                     "prte_pkey = ?",
                     {T}),
              QStringList{"Novo|false"});
    // A blank margin and a blank logo width stay blank.
    EXPECT_FALSE(Valor(Modelos(),
                       "select prcp_tamanho from Print_ConfigurePagina where "
                       "prcp_pkey = ?",
                       {T + "prcp0002"})
                     .isValid());
    EXPECT_FALSE(Valor(Modelos(),
                       "select prcl_Largura from Print_ConfigureLogotipo where "
                       "prcl_pkey = ?",
                       {T + "prcl0002"})
                     .isValid());
    // Confirms that the order changed after the template was created did reach the models
    // database.
    EXPECT_EQ(Valor(Modelos(), "select prin_ordemimpre from print where prin_pkey = ?",
                    {T + "prin000801"})
                  .toInt(),
              9);

    // Another study takes the template whole, its annexes untouched.
    AbreEstudo(2, "outro.zuv");
    Exec(Estudo(), "INSERT INTO print_anexos (pran_pkey, pran_titulo) VALUES (7, 'Próprio')");
    ASSERT_TRUE(print.AplicarTemplate(T));
    // Keys are compared along with the values: applying a template gives the study the same keys
    // that the models database holds.
    EXPECT_EQ(Configuracao(Estudo()), salvo);
    EXPECT_EQ(Linhas(Estudo(), "select * from Print_Templates"),
              QStringList{T + "|mtdo0000|01|Novo|false"});
    EXPECT_EQ(Linhas(Estudo(), "select pran_pkey, pran_titulo from print_anexos"),
              QStringList{"7|Próprio"});
    EXPECT_EQ(print.GetConfigure(T + "prin000101", 1, 1), "Título d'ela");
    // Portrait was set on this section together with its text. The value 1 shows that the
    // orientation went through both copies.
    EXPECT_EQ(print.GetSectionOrientation(T + "prin000501"), 1);
    EXPECT_EQ(print.GetMargin(2), "");
    EXPECT_EQ(Linhas(Estudo(), "select prcr_posicao from Print_CabecalhoRodape order by 1"),
              (QStringList{"01", "02", "03", "04", "05", "06"}));

    // Twice is once; saving back into the same template changes no key.
    ASSERT_TRUE(print.AplicarTemplate(T));
    EXPECT_EQ(Configuracao(Estudo()), salvo);
    ASSERT_TRUE(print.SalvarConfigTemplate(T));
    // The study now uses T as its own key, so saving replaces the prefix with itself and the rows
    // must come out identical.
    EXPECT_EQ(Configuracao(Modelos(), T), salvo);
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PrintTemplates, SavingIntoABuiltInTemplateKeepsItsNameAndFlag) {
    ConfiguraEstudo("mtdo000101");
    ASSERT_TRUE(print.SalvarConfigTemplate("mtdo000000"));
    EXPECT_EQ(Linhas(Modelos(), "select prte_desc, prte_padrao from Print_Templates where "
                                "prte_pkey = 'mtdo000000'"),
              QStringList{"Modelo Padrão|true"});
    // The counts match because the study's rows replace the built-in ones; rows added beside the
    // old ones would make the template larger.
    EXPECT_EQ(Configuracao(Modelos(), "mtdo000000").size(), Configuracao(Estudo()).size());
}

TEST_F(PrintTemplates, FailedSaveLeavesTheTemplateAsItWas) {
    ConfiguraEstudo("mtdo000101");
    const QStringList antes = Configuracao(Modelos(), "mtdo000000");
    // The refused table is the last in copy order, so the save fails with the other five already
    // written. Only undoing the whole transaction can bring the old rows back.
    ASSERT_TRUE(Modelos().Connection().execScript(
        "CREATE TRIGGER recusa BEFORE INSERT ON Print_ConfigurePagina "
        "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
    EXPECT_FALSE(print.SalvarConfigTemplate("mtdo000000"));
    EXPECT_EQ(erros, QList<int>{-251});
    EXPECT_EQ(Configuracao(Modelos(), "mtdo000000"), antes);
    // A failed save must also close its transaction, or later saves would be nested in one that
    // never ends.
    EXPECT_EQ(Modelos().Connection().transactionDepth(), 0);
}

TEST_F(PrintTemplates, ApplyKeepsTheStudysRowsOfTablesTheTemplateLacks) {
    ConfiguraEstudo("mtdo000101");
    const QStringList margens = Linhas(Estudo(), "select * from Print_ConfigurePagina");
    // Leaves the template without margins, as if it had none to offer.
    Exec(Modelos(), "DELETE FROM Print_ConfigurePagina WHERE prcp_prte_fkey = 'mtdo000000'");
    ASSERT_TRUE(print.AplicarTemplate("mtdo000000"));
    // The kept margins are compared with their keys, which still start with the study's earlier
    // template key.
    EXPECT_EQ(Linhas(Estudo(), "select * from Print_ConfigurePagina"), margens);
    // The sections did change over: after the call they all belong to the applied template.
    EXPECT_EQ(Linhas(Estudo(), "select distinct prin_prte_fkey from print"),
              QStringList{"mtdo000000"});
    // The flag is true in the models database but false in the study, whose copy does not count as
    // a built-in template.
    EXPECT_EQ(Valor(Estudo(), "select prte_padrao from Print_Templates").toBool(), false);
}

TEST_F(PrintTemplates, FailedApplyLeavesTheStudyUnchanged) {
    ConfiguraEstudo("mtdo000101");
    const QStringList antes = Configuracao(Estudo());
    const QStringList cabecalho = Linhas(Estudo(), "select * from Print_Templates");
    // The logo table is fifth in copy order, so sections, areas, formats and header positions have
    // been replaced by the time the insert is refused.
    ASSERT_TRUE(Estudo().Connection().execScript(
        "CREATE TRIGGER recusa BEFORE INSERT ON Print_ConfigureLogotipo "
        "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
    EXPECT_FALSE(print.AplicarTemplate("mtdo000000"));
    EXPECT_EQ(erros, QList<int>{-252});
    EXPECT_EQ(Configuracao(Estudo()), antes);
    EXPECT_EQ(Linhas(Estudo(), "select * from Print_Templates"), cabecalho);
    // The setting lies in the models database, outside the study's rollback, so it is checked
    // separately for not having been written.
    EXPECT_EQ(Setting("03"), "");
    EXPECT_EQ(Estudo().Connection().transactionDepth(), 0);
}

TEST_F(PrintTemplates, ApplyRecordsTheTemplateInTheMethodologysSetting) {
    // The setting receives the last two digits of the key: mtdo000312 puts 12 into setting 06.
    // Methodologies 1 and 2 share setting 03, and 5 to 7 write to none of the three.
    struct Case {
        int metodologia;
        const char* chave;
        const char* setting; // empty: none written
    } cases[] = {
        {1, "mtdo000003", "03"}, {2, "mtdo000003", "03"}, {3, "mtdo000312", "06"},
        {4, "mtdo000407", "07"}, {5, "mtdo000501", ""},   {6, "mtdo000601", ""},
        {7, "mtdo000701", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metodologia);
        // Clears the values of the previous case. Without this, the 03 written for methodology 1
        // would make the check for methodology 2 pass by itself.
        Exec(Modelos(), "UPDATE Setting SET sett_value = '' WHERE sett_pkey IN ('03','06','07')");
        // The first two cases use the same template, so the header is inserted only if it is not
        // there yet.
        if (!Valor(Modelos(), "select prte_pkey from Print_Templates where prte_pkey = ?",
                   {c.chave})
                 .isValid())
            Template(c.chave);
        AbreEstudo(c.metodologia, QStringLiteral("estudo%1.zuv").arg(c.metodologia));
        ASSERT_TRUE(print.AplicarTemplate(c.chave));
        // Looks at all three settings, so writing to the wrong one fails as surely as not writing.
        // For the cases with no setting, each must stay empty.
        for (const char* chave : {"03", "06", "07"})
            EXPECT_EQ(Setting(chave), QLatin1String(chave) == QLatin1String(c.setting)
                                          ? QString::fromLatin1(c.chave).right(2)
                                          : QString())
                << chave;
    }
}

TEST_F(PrintTemplates, BuiltInTemplatesHoldAStandardReportPerTypeKey) {
    // Six types cover seven methodologies, because methodology 2 uses the templates of type
    // mtdo0000.
    struct Case {
        const char* tipo;
        int metodologia;
        int secoes;
    } cases[] = {{"mtdo0000", 1, 7}, {"mtdo0003", 3, 7}, {"mtdo0004", 4, 7},
                 {"mtdo0005", 5, 7}, {"mtdo0006", 6, 7}, {"mtdo0007", 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipo);
        // Sequence 00 is reserved for the built-in template of each type.
        const QString T = QString::fromLatin1(c.tipo) + "00";
        EXPECT_EQ(
            Valor(Modelos(), "select prte_padrao from Print_Templates where prte_pkey = ?", {T})
                .toBool(),
            true);
        EXPECT_EQ(
            Valor(Modelos(), "select count(*) from print where prin_prte_fkey = ?", {T}).toInt(),
            c.secoes);
        // Every methodology's results sheet between its worksheets and the annexes.
        EXPECT_EQ(Linhas(Modelos(),
                         "select prin_tipo_fkey from print where prin_prte_fkey = ? order by "
                         "prin_ordemimpre",
                         {T}),
                  (QStringList{"prin0001", "prin0002", "prin0003", "prin0008", "prin0004",
                               "prin0005", "prin0006"}));
        // The worksheet section's title depends on the methodology, so it is compared with the
        // vocabulary and not with a fixed text.
        EXPECT_EQ(
            Valor(Modelos(), "select prin_desc from print where prin_pkey = ?", {T + "prin000401"})
                .toString(),
            PrintVocabulary::TituloPlanilhas(c.metodologia));
        EXPECT_EQ(Linhas(Modelos(),
                         "select prcp_tamanho from Print_ConfigurePagina where "
                         "prcp_prte_fkey = ?",
                         {T}),
                  (QStringList{"2.5", "2.5", "2.5", "2.5"}));
        EXPECT_EQ(Valor(Modelos(),
                        "select count(*) from Print_CabecalhoRodape where "
                        "prcr_prte_fkey = ?",
                        {T})
                      .toInt(),
                  6);
        // Every seeded text sits in an area the section type has.
        Recordset rst;
        // The join pairs each seeded area with the type of its section, because an area code has
        // meaning only within a section type.
        ASSERT_TRUE(Modelos().OpenRst(rst,
                                      "select prin_tipo_fkey, prco_area, prco_conf from "
                                      "print inner join print_configure on prco_prin_fkey "
                                      "= prin_pkey where prin_prte_fkey = ?",
                                      {T}));
        for (; !rst->eof(); rst->moveNext()) {
            const QString tipo = rst->value(0).toString();
            const QString area = rst->value(1).toString();
            bool existe = false;
            // Searches the vocabulary for an entry with both this section type and this code. A
            // row with a configuration name holds text and needs an area that accepts text; a row
            // without one carries only a format, so it is enough that the area exists.
            for (int a = PrintVocabulary::kPrimeiraArea; a <= PrintVocabulary::kUltimaArea; ++a) {
                const auto* info = PrintVocabulary::Area(a);
                if (tipo == QLatin1String(info->tipoSecao) && area == QLatin1String(info->codigo))
                    existe = !rst->value(2).toString().isEmpty() ? info->texto : true;
            }
            EXPECT_TRUE(existe) << tipo.toStdString() << " " << area.toStdString();
        }
    }
}

} // namespace
} // namespace zk::test
