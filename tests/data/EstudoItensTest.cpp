// Items and cells, their comparison with the previous revision, the item clipboard and the
// opening of a new revision.
#include "tests/data/EstudoFixture.h"

namespace {

using zk::test::EstudoFixture;

// Tests reach the global gEstudo through helpers that must run in order: ComSetores creates the
// study and its sectors, Item saves a row and returns its key, and Celula hangs texts on that key.
// Keys are built by joining parts: revision 101, sector 102 and position 1 give item 101102001,
// and column 101 of it is cell 101102001101. Many expectations spell these keys out, so a change
// in sector order or positions changes them too. NovaRevisao then makes the next revision, whose
// rows keep links to the earlier keys.
class EstudoItens : public EstudoFixture {
protected:
    // Sectors 101 and 102 in a study of the given kind.
    void ComSetores(int codigo = 1) {
        NovoEstudo(codigo);
        QString chave;
        // A valid date with an invalid QTime makes a QDateTime at midnight, so the value passed
        // does not depend on when the test runs.
        const QDateTime semFim(QDate(1001, 1, 1), QTime());
        // The order of the two saves matters: the first sector gets key 101 and the second 102.
        // The key returned in chave is not read, because the tests write both literally.
        ASSERT_TRUE(gEstudo->SalvaSetor("S1", "", QDateTime::currentDateTime(), "", chave, semFim));
        ASSERT_TRUE(gEstudo->SalvaSetor("S2", "", QDateTime::currentDateTime(), "", chave, semFim));
    }

    // Saves an item as a worksheet save does; returns its key.
    QString Item(int posicao, const QString& setor, const QString& descri, bool excluido = false,
                 QString anterior = QString()) {
        // SalvaItem fills chave and may also rewrite anterior, clearing it in revision zero or
        // pointing it at the new item. The helper therefore takes anterior by value, and the
        // caller's string stays as it was.
        QString chave;
        EXPECT_TRUE(gEstudo->SalvaItem(posicao, chave, anterior, descri, excluido, setor));
        return chave;
    }

    void Celula(const QString& item, const QString& coluna, const QString& texto,
                const QString& anterior = QString()) {
        EXPECT_TRUE(gEstudo->SalvaItemConteudo(item, coluna, texto, anterior));
    }

    // Closes the current revision and opens the next one.
    void NovaRevisao() {
        // Closing comes first, as AbrirRevisao is meant to follow a closed revision here. A failed
        // ASSERT leaves just this helper, so the calling test would still run on.
        ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "fechada"));
        ASSERT_TRUE(gEstudo->AbrirRevisao());
    }
};

TEST_F(EstudoItens, ItemsPointBackOnlyOutsideRevisionZero) {
    ComSetores();
    // A previous key is passed on purpose: in revision zero SalvaItem must drop it, giving back an
    // empty string and storing Null.
    QString chave, anterior = "101101001";
    ASSERT_TRUE(gEstudo->SalvaItem(1, chave, anterior, "1", false, "101"));
    EXPECT_EQ(chave, "101101001");
    EXPECT_EQ(anterior, "");
    EXPECT_FALSE(Valor("select item_revi_item_fkey from item").isValid());
    // An empty text must be stored as an empty string, not Null, while the link to a previous cell
    // is stored as Null in revision zero.
    Celula(chave, "101", "", "101101001101");
    EXPECT_EQ(Valor("select itco_descri from itemconteudo").toString(), "");
    EXPECT_FALSE(Valor("select itco_descri from itemconteudo").isNull());
    EXPECT_FALSE(Valor("select itco_revi_itco_Fkey from itemconteudo").isValid());

    NovaRevisao();
    ASSERT_EQ(gEstudo->PkeyRevisao(), "102");
    // The copied items are removed so that the next save creates the row itself rather than
    // meeting one made by AbrirRevisao.
    Exec("delete from item where item_revi_fkey = '102'");
    // Blanks count as no previous item. Outside revision zero that marks the item as new, and its
    // link becomes its own key, 102102012.
    anterior = "  ";
    ASSERT_TRUE(gEstudo->SalvaItem(12, chave, anterior, "7", true, "102"));
    EXPECT_EQ(chave, "102102012");
    EXPECT_EQ(anterior, chave); // a new item points at itself
    Recordset rst;
    ASSERT_TRUE(Db().OpenRst(rst, "select * from item where item_pkey = '102102012'"));
    EXPECT_EQ(rst->value("item_revi_fkey").toString(), "102");
    EXPECT_EQ(rst->value("item_seto_fkey").toString(), "102");
    EXPECT_EQ(rst->value("item_posicao").toString(), "012");
    EXPECT_EQ(rst->value("item_revi_item_fkey").toString(), chave);
    EXPECT_EQ(rst->value("item_Descri").toString(), "7");
    EXPECT_TRUE(rst->value("item_excluido").toBool());
    // Outside revision zero the previous cell key is stored as given, even though this item is new
    // and the key belongs to another item's cell.
    Celula(chave, "103", "x", "101101001101");
    EXPECT_EQ(
        Valor("select itco_revi_itco_Fkey from itemconteudo where itco_Pkey = ?", {chave + "103"})
            .toString(),
        "101101001101");
}

TEST_F(EstudoItens, ThousandthItemOfASectorIsRefused) {
    ComSetores();
    // 999 is the last position that fits the three digits of the key; 1000 would need a fourth.
    // The limit is on the position, since the sector holds a single item here.
    Item(999, "101", "1");
    QString chave, anterior;
    ui.clear();
    EXPECT_FALSE(gEstudo->SalvaItem(1000, chave, anterior, "2", false, "101"));
    EXPECT_EQ(ui.lastPrompt(), "Não é possível incluir mais de 999 itens em um setor.");
    // The refusal must come without a write, so the item at position 999 remains alone.
    EXPECT_EQ(Coluna("select item_pkey from item"), QStringList({"101101999"}));
}

TEST_F(EstudoItens, CountsAndRenumbersTheLiveItemsOfTheRevision) {
    ComSetores();
    // Sector 102 is saved first to show that numbering follows the key and not the order of
    // saving. Live items 101101001, 101101003 and 101102001 become 1, 2 and 3; the deleted
    // 101101002 keeps its 9.
    Item(1, "102", "9");
    Item(1, "101", "9");
    Item(2, "101", "9", true);
    Item(3, "101", "9");
    EXPECT_EQ(gEstudo->NumeroItensNaRevisao(), "3");
    ASSERT_TRUE(gEstudo->ReordenaItens());
    EXPECT_EQ(Coluna("select item_Descri from item order by item_pkey"),
              QStringList({"1", "9", "2", "3"}));
    // No item belongs to revision 102, so the count is 0 and renumbering nothing still succeeds.
    gEstudo->SetPkeyRevisao("102");
    EXPECT_EQ(gEstudo->NumeroItensNaRevisao(), "0");
    EXPECT_TRUE(gEstudo->ReordenaItens());
}

TEST_F(EstudoItens, RenumberingAfterASectorSaveGivesTheNumbersOfTheWholeRevision) {
    // Each case rewrites sector 102 as a save does (its items deleted and written again, with
    // the grid's numbers), then renumbers from that sector alone: the numbers must be those
    // the whole revision's renumbering gives, and that renumbering then changes nothing.
    struct Caso {
        const char* nome;
        QList<bool> setor; // the sector's items after the save, true when deleted (merged)
    };
    const Caso casos[] = {
        {"the same count", {false, false, false}},
        {"one item more", {false, false, false, false}},
        {"one item fewer", {false, false}},
        {"emptied", {}},
        {"deleted items among the live ones", {true, false, true, false, false}},
        {"only deleted items", {true, true}},
    };
    int estudo = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case gets its own file, but the study code stays 1, so the keys start again at the
        // same values.
        NovoEstudo(1, QStringLiteral("estudo%1.zuv").arg(++estudo));
        QString chave;
        const QDateTime semFim(QDate(1001, 1, 1), QTime());
        for (const char* setor : {"S1", "S2", "S3"})
            ASSERT_TRUE(
                gEstudo->SalvaSetor(setor, "", QDateTime::currentDateTime(), "", chave, semFim));
        // Item 2 of sector 101 is deleted, so the first renumbering gives sector 101 the numbers 1
        // and 2, sector 102 gets 3 to 5, and sector 103 gets 6 to 8.
        for (const QString setor : {"101", "102", "103"})
            for (int i = 1; i <= 3; ++i)
                Item(i, setor, "0", i == 2 && setor == "101");
        ASSERT_TRUE(gEstudo->ReordenaItens());
        Exec("delete from item where item_seto_fkey = '102'");
        // The new rows carry numbers starting at 1, as if the sector stood alone. With four live
        // items they must become 3 to 6 and push sector 103 to 7 to 9; with none, sector 103 moves
        // down to 3 to 5.
        for (int i = 0; i < caso.setor.size(); ++i)
            Item(i + 1, "102", QString::number(i + 1), caso.setor[i]);
        ASSERT_TRUE(gEstudo->ReordenaItens("102"));
        const QStringList numeros = Coluna("select item_Descri from item order by item_pkey");
        ASSERT_TRUE(gEstudo->ReordenaItens());
        EXPECT_EQ(Coluna("select item_Descri from item order by item_pkey"), numeros);
        // Guards the comparison above against two equally empty or unnumbered lists; value(0)
        // gives an empty string when the list has no entry.
        EXPECT_EQ(numeros.value(0), "1");
    }
}

TEST_F(EstudoItens, RenumberingASectorAmongUnnumberedItemsRenumbersTheRevision) {
    // Numbers a sector save could not continue from: a text before it, another sector's item
    // among its keys.
    ComSetores();
    // The last number before sector 102 is the text x, which cannot be counted on from, so sector
    // 101 has to be renumbered as well.
    Item(1, "101", "x");
    Item(2, "101", "x");
    Item(1, "102", "5");
    ASSERT_TRUE(gEstudo->ReordenaItens("102"));
    EXPECT_EQ(Coluna("select item_Descri from item order by item_pkey"),
              QStringList({"1", "2", "3"}));
    // Sector 101's item under a key of sector 102's.
    Exec("insert into item (item_pkey, item_revi_fkey, item_seto_fkey, item_descri) "
         "values ('101102002', '101', '101', '9')");
    // In key order the foreign item 101102002 now lies between two items of sector 102. All five
    // rows must be numbered in one run, whatever sector they name.
    Item(3, "102", "9");
    ASSERT_TRUE(gEstudo->ReordenaItens("102"));
    EXPECT_EQ(Coluna("select item_Descri from item order by item_pkey"),
              QStringList({"1", "2", "3", "4", "5"}));
}

TEST_F(EstudoItens, AFailedRenumberingIsReported) {
    ComSetores();
    Item(1, "101", "9");
    Item(2, "101", "9");
    // The trigger lets the first item become 1 and rejects the second when it is to become 2, so
    // the failure comes after one update has already passed.
    ASSERT_TRUE(Db().Connection().execScript(
        "CREATE TRIGGER recusa BEFORE UPDATE ON Item WHEN new.item_Descri = '2' "
        "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    EXPECT_FALSE(gEstudo->ReordenaItens());
    EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(EstudoItens, CellsCompareWithThePreviousRevisionIgnoringCase) {
    ComSetores();
    const QString item = Item(1, "101", "1");
    Celula(item, "101", "Válvula d'água aberta");
    NovaRevisao();
    // Here igual is the expected return value: VerificaAlteracaoConteudo gives true when the text
    // is unchanged, despite its name. The earlier cell is found by joining anterior and coluna, so
    // 101101001 with 102 finds none and counts as changed.
    const struct {
        const char* texto;
        const char* coluna;
        const char* anterior;
        bool igual;
    } cases[] = {
        {"Válvula d'água aberta", "101", "101101001", true},
        {"VÁLVULA D'ÁGUA ABERTA", "101", "101101001", true},
        {"Válvula d'água fechada", "101", "101101001", false},
        {"Válvula d'água aberta", "102", "101101001", false},
        {"Válvula d'água aberta", "101", "103101001", false}, // no earlier cell
        {"x' or '1'='1", "101", "101101001", false},
        // As the sheet colours it: outer blanks aside, a line break is a change.
        {"  válvula d'água aberta ", "101", "101101001", true},
        {"Válvula d'água aberta\r\n", "101", "101101001", false},
    };
    for (const auto& c : cases) {
        // Starts empty in each pass, because an empty revision is filled with the current one,
        // 102, while a given one is kept.
        QString revisao;
        EXPECT_EQ(gEstudo->VerificaAlteracaoConteudo(c.texto, "", c.coluna, c.anterior, revisao),
                  c.igual)
            << c.texto;
        EXPECT_EQ(revisao, "102");
    }
    // Revision zero is never compared; an explicit revision is kept.
    QString zero = "101";
    // With revision 101 given, a different text still counts as unchanged and the item as not new,
    // although the open revision is 102.
    EXPECT_TRUE(gEstudo->VerificaAlteracaoConteudo("outro", "", "101", "101101001", zero));
    EXPECT_FALSE(gEstudo->VerificaAlteracaoItem("", "101101001", zero));
    EXPECT_EQ(zero, "101");
}

TEST_F(EstudoItens, TheClipboardGivesBackTheCopiedColumns) {
    QString texto, oculto;
    // Nothing has been copied yet, so even a valid column must be refused.
    EXPECT_FALSE(gEstudo->PasteItem(1, texto, oculto));
    for (int col = 1; col <= 12; ++col)
        gEstudo->CopyItem(QString("t%1").arg(col), QString("h%1").arg(col), col);
    for (int col = 1; col <= 12; ++col) {
        ASSERT_TRUE(gEstudo->PasteItem(col, texto, oculto)) << col;
        EXPECT_EQ(texto, QString("t%1").arg(col));
        EXPECT_EQ(oculto, QString("h%1").arg(col));
    }
    EXPECT_FALSE(gEstudo->PasteItem(13, texto, oculto));
    EXPECT_FALSE(gEstudo->PasteItem(0, texto, oculto));

    // The second copy is narrower. Column 9 must then be refused, not answered with t9 from the
    // first copy, while an empty hidden text in column 8 still pastes.
    for (int col = 1; col <= 8; ++col)
        gEstudo->CopyItem(QString("u%1").arg(col), "", col);
    EXPECT_TRUE(gEstudo->PasteItem(8, texto, oculto));
    EXPECT_EQ(texto, "u8");
    EXPECT_EQ(oculto, "");
    EXPECT_FALSE(gEstudo->PasteItem(9, texto, oculto));
}

TEST_F(EstudoItens, ANewRevisionCopiesTheLiveItemsRenumbered) {
    ComSetores(2);
    // Sector 01: positions 001, 003 (deleted) and 004; sector 02: position 002.
    const QString a = Item(1, "101", "1");
    // The deleted item leaves a gap at position 003. The copy must skip it and close the gap, so
    // position 004 becomes 002.
    const QString b = Item(3, "101", "2", true);
    const QString c = Item(4, "101", "2");
    const QString d = Item(2, "102", "3");
    Celula(a, "101", "Desvio A");
    Celula(a, "102", "Causa A");
    Celula(b, "101", "Desvio B");
    Celula(c, "101", "");
    Celula(d, "101", "Desvio D");
    // The three rows hang on the cells of a, d and b. The first is copied whole, the second has a
    // blank parameter that becomes Null in the copy, and the third is left out with its deleted
    // item.
    Exec("insert into GuiaDesvioPerigo values ('101101001101', '101101001101', 'Pressão', 'Mais')");
    Exec("insert into GuiaDesvioPerigo values ('101102002101', '101102002101', '  ', 'Menos')");
    Exec("insert into GuiaDesvioPerigo values ('101101003101', '101101003101', 'Nível', 'Menos')");

    NovaRevisao();
    EXPECT_EQ(gEstudo->PkeyRevisao(), "102");
    EXPECT_EQ(gEstudo->StatusRevisao(), 1);
    Recordset rst;
    ASSERT_TRUE(Db().OpenRst(rst, "select * from revisao where revi_pkey = '102'"));
    // The name counts from zero and the sequence from one, so sequence 02 is called Revisão 1.
    EXPECT_EQ(rst->value("revi_Descri").toString(), "Revisão 1");
    EXPECT_EQ(rst->value("revi_sequen").toString(), "02");
    EXPECT_EQ(rst->value("revi_estu_fkey").toString(), "1");
    EXPECT_FALSE(rst->value("revi_fechado").toBool());

    ASSERT_TRUE(Db().OpenRst(rst, "select * from item where item_revi_fkey = '102' "
                                  "order by item_pkey"));
    // Each row holds key, sector, position, previous item and number. The previous item keeps its
    // old position, so the new 102101002 points back at 101101004.
    const QStringList esperado[] = {{"102101001", "101", "001", "101101001", "1"},
                                    {"102101002", "101", "002", "101101004", "2"},
                                    {"102102001", "102", "001", "101102002", "3"}};
    for (const QStringList& e : esperado) {
        ASSERT_FALSE(rst->eof());
        EXPECT_EQ(QStringList({rst->value("item_pkey").toString(),
                               rst->value("item_seto_fkey").toString(),
                               rst->value("item_posicao").toString(),
                               rst->value("item_revi_item_fkey").toString(),
                               rst->value("item_Descri").toString()}),
                  e);
        EXPECT_FALSE(rst->value("item_excluido").toBool());
        rst->moveNext();
    }
    EXPECT_TRUE(rst->eof());

    // Joining with Null gives Null in SQLite, so the entry with nothing after the equals sign also
    // proves that the empty text was copied as an empty string.
    EXPECT_EQ(
        Coluna("select itco_Pkey || '=' || itco_descri || '<' || itco_revi_itco_Fkey "
               "from itemconteudo where itco_item_Fkey like '102*' order by itco_Pkey"),
        QStringList({"102101001101=Desvio A<101101001101", "102101001102=Causa A<101101001102",
                     "102101002101=<101101004101", "102102001101=Desvio D<101102002101"}));
    ASSERT_TRUE(Db().OpenRst(rst, "select * from GuiaDesvioPerigo where gudp_pkey like '102*' "
                                  "order by gudp_pkey"));
    EXPECT_EQ(rst->value("gudp_pkey").toString(), "102101001101");
    EXPECT_EQ(rst->value("gudp_itco_fkey").toString(), "102101001101");
    EXPECT_EQ(rst->value("gudp_guia_Parametro").toString(), "Pressão");
    EXPECT_EQ(rst->value("gudp_guia_PalavraGuia").toString(), "Mais");
    rst->moveNext();
    EXPECT_EQ(rst->value("gudp_pkey").toString(), "102102001101");
    EXPECT_TRUE(rst->value("gudp_guia_Parametro").isNull());
    EXPECT_EQ(rst->value("gudp_guia_PalavraGuia").toString(), "Menos");
    rst->moveNext();
    EXPECT_TRUE(rst->eof());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(EstudoItens, OnlyTraditionalHazopCopiesGuideWordRows) {
    ComSetores(1);
    const QString a = Item(1, "101", "1");
    Celula(a, "101", "Desvio");
    Exec("insert into GuiaDesvioPerigo values ('101101001101', '101101001101', 'P', 'G')");
    NovaRevisao();
    // The cell is there twice, original and copy, which shows that the copy ran; the guide-word
    // row stays single for study kind 1.
    EXPECT_EQ(Valor("select count(*) from itemconteudo").toInt(), 2);
    EXPECT_EQ(Valor("select count(*) from GuiaDesvioPerigo").toInt(), 1);
}

TEST_F(EstudoItens, NewChangedAndDeletedItemsAcrossRevisions) {
    ComSetores();
    const QString a = Item(1, "101", "1");
    const QString b = Item(2, "101", "2");
    Celula(a, "101", "igual");
    Celula(a, "102", "antes");
    Celula(b, "101", "vai sair");
    NovaRevisao();

    // The worksheet save of revision 1: a kept as is but one cell, b deleted, c new.
    Exec("delete from item where item_revi_fkey = '102'");
    // Passing a as the previous item is what marks this row as carried over; kc below gets no
    // previous key and so points at itself.
    QString ka = Item(1, "101", "1", false, a);
    Celula(ka, "101", "igual", a + "101");
    Celula(ka, "102", "depois", a + "102");
    // A deleted item is still written, with its flag set. It takes up position 2 but no number, so
    // c at position 3 is numbered 2.
    const QString kb = Item(2, "101", "2", true, b);
    const QString kc = Item(3, "101", "2");
    Celula(kc, "101", "novo");
    ASSERT_TRUE(gEstudo->ReordenaItens());

    QString rev;
    EXPECT_FALSE(gEstudo->VerificaAlteracaoItem(ka, a, rev));
    // True means new, which is recognised by the item's own key standing as its previous key.
    EXPECT_TRUE(gEstudo->VerificaAlteracaoItem(kc, kc, rev));
    EXPECT_TRUE(gEstudo->VerificaAlteracaoConteudo("igual", ka, "101", a, rev));
    EXPECT_FALSE(gEstudo->VerificaAlteracaoConteudo("depois", ka, "102", a, rev));
    EXPECT_EQ(gEstudo->NumeroItensNaRevisao(), "2");

    NovaRevisao();
    // The deleted b is not carried into revision 103, so c moves from position 3 to 2 and its link
    // now names 102101003.
    EXPECT_EQ(Coluna("select item_pkey || '<' || item_revi_item_fkey from item "
                     "where item_revi_fkey = '103' order by item_pkey"),
              QStringList({"103101001<" + ka, "103101002<" + kc}));
    // The calls above left 102 in rev, and a filled revision is kept; without clearing it these
    // checks would not run against 103.
    rev.clear();
    // The same item that was new in revision 102 is no longer new here, since its previous key
    // differs from its own.
    EXPECT_FALSE(gEstudo->VerificaAlteracaoItem("103101002", kc, rev));
    EXPECT_TRUE(gEstudo->VerificaAlteracaoConteudo("NOVO", "", "101", kc, rev));
}

TEST_F(EstudoItens, RevisionNamesFollowTheOldSequenceUpToTheLastOne) {
    ComSetores();
    Exec("update revisao set revi_fechado = 1");
    Exec("insert into revisao (revi_pkey, revi_estu_fkey, revi_sequen, revi_Descri, revi_fechado) "
         "values ('110', '1', '10', 'Revisão 9', 1)");
    // The open study still stands at revision 101, yet the next key is 111: the sequence follows
    // the highest one stored, 10, and the name stays one behind it.
    ASSERT_TRUE(gEstudo->AbrirRevisao());
    EXPECT_EQ(gEstudo->PkeyRevisao(), "111");
    EXPECT_EQ(Valor("select revi_Descri from revisao where revi_pkey = '111'").toString(),
              "Revisão 10");

    Exec("insert into revisao (revi_pkey, revi_estu_fkey, revi_sequen, revi_Descri, revi_fechado) "
         "values ('199', '1', '99', 'Revisão 98', 1)");
    ui.clear();
    // After sequence 99 the next would need three digits, so opening is refused and the current
    // revision stays at 111.
    EXPECT_FALSE(gEstudo->AbrirRevisao());
    EXPECT_EQ(ui.lastPrompt(),
              "Não é possível abrir mais revisões no estudo. O limite máximo foi alcançado.");
    EXPECT_EQ(gEstudo->PkeyRevisao(), "111");
    EXPECT_EQ(Valor("select count(*) from revisao").toInt(), 4);
}

TEST_F(EstudoItens, AFailedCopyLeavesNoPartOfTheNewRevision) {
    ComSetores(2);
    const QString a = Item(1, "101", "1");
    Celula(a, "101", "bom");
    const QString b = Item(2, "101", "2");
    Celula(b, "101", "falha");
    // The trigger is made after the original cells are saved and matches just the copies in
    // revision 102. Item a can be copied before the cell of b fails, so there is partial work to
    // undo.
    ASSERT_TRUE(Db().Connection().execScript(
        "CREATE TRIGGER recusa BEFORE INSERT ON ItemConteudo WHEN new.itco_descri = 'falha' "
        "AND new.itco_item_Fkey LIKE '102%' BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), ""));
    gEstudo->SetPkeyRevisao("101");
    EXPECT_FALSE(gEstudo->AbrirRevisao());
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].title, "ERRO INESPERADO");
    EXPECT_EQ(gEstudo->PkeyRevisao(), "101");
    // The old revision stays closed, with status 2; the failed opening must not reopen it or move
    // the study to 102.
    EXPECT_EQ(gEstudo->StatusRevisao(), 2);
    EXPECT_EQ(Valor("select count(*) from revisao").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from item").toInt(), 2);
    EXPECT_EQ(Valor("select count(*) from itemconteudo").toInt(), 2);
    // A depth of zero shows that the failed copy also ended its transaction, so later writes do
    // not fall inside it.
    EXPECT_EQ(Db().Connection().transactionDepth(), 0);
}

} // namespace
