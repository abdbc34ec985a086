// A sector's items as the sheets read and save them, on a study of several sectors and two
// revisions: the sector query gives the rows of the original nested statement, and a save
// touches nothing outside its sector but the numbers that change.
#include "tests/worksheet/SecondRevision.h"

#include "platform/db/Connection.h"

#include <QMap>
#include <QSet>

#include <algorithm>

#include <sqlite3.h>

namespace zk::test {
namespace {

// The statement the sheets read with before: every cell of the study joined from the right.
const QString kSelectItensAninhado = QStringLiteral(
    "SELECT item.item_Pkey,Item.item_Descri, Item.item_Excluido, Item.item_revi_item_Fkey, "
    "Item.item_Posicao, ItemConteudo.itco_Descri,ItemConteudo.itco_pkey, "
    "ItemConteudo.itco_revi_itco_Fkey, setor.seto_Pkey, Revisao.revi_pkey, "
    "EstudoColuna.esco_Pkey, EstudoColuna.esco_Descri, EstudoColuna.esco_sequen, "
    "estudocoluna.esco_tipo_fkey "
    "FROM setor INNER JOIN (Revisao INNER JOIN (Item LEFT JOIN (EstudoColuna RIGHT JOIN "
    "ItemConteudo ON EstudoColuna.esco_Pkey = ItemConteudo.itco_esco_Fkey) ON Item.item_Pkey = "
    "ItemConteudo.itco_item_Fkey) ON Revisao.revi_pkey = Item.item_revi_Fkey) ON setor.seto_Pkey "
    "= Item.item_seto_Fkey "
    "WHERE (((setor.seto_Pkey)=?) AND ((Revisao.revi_pkey)=?)) "
    "order by Item.item_Posicao, estudocoluna.esco_sequen");

struct Linhas {
    QStringList ordem; // position and column order key of each row
    QStringList linhas;
};

// Every row and field of a query, typed, with the order key of each row.
Linhas Le(cls_Database& db, const QString& sql, const QVariantList& params) {
    Linhas l;
    auto rst = db.Connection().query(sql, params);
    EXPECT_TRUE(rst) << db.Connection().lastError().toStdString();
    for (; rst && !rst->eof(); rst->moveNext()) {
        QStringList campos;
        for (int i = 0; i < rst->fieldCount(); ++i) {
            const QVariant v = rst->value(i);
            campos << (v.isValid() ? QString::fromLatin1(v.typeName()) + ':' + v.toString()
                                   : QStringLiteral("null"));
        }
        l.ordem << rst->value(4).toString() + '|' + rst->value(12).toString();
        l.linhas << campos.join('|');
    }
    return l;
}

// Every row of every table, as text with the stored types, without rowids.
QStringList Conteudo(cls_Database& db) {
    QStringList tabelas;
    {
        auto rst = db.Connection().query(
            "select name from sqlite_master where type = 'table' and name not like 'sqlite%'");
        for (; rst && !rst->eof(); rst->moveNext())
            tabelas << rst->value(0).toString();
    }
    QStringList linhas;
    for (const QString& t : tabelas) {
        auto rst = db.Connection().query("select * from " + t);
        for (; rst && !rst->eof(); rst->moveNext()) {
            QStringList campos{t};
            for (int i = 0; i < rst->fieldCount(); ++i)
                campos << rst->value(i).toString() + '/' +
                              QString::fromLatin1(rst->value(i).typeName());
            linhas << campos.join('|');
        }
    }
    linhas.sort();
    return linhas;
}

// Rows written by SQLite while it is installed, by table (lower case) and rowid.
class Escritas {
public:
    explicit Escritas(sqlite3* db) : db_(db) { sqlite3_update_hook(db_, &Anota, this); }
    ~Escritas() { sqlite3_update_hook(db_, nullptr, nullptr); }
    QSet<qint64> De(const QString& tabela) const { return linhas_.value(tabela); }
    QMap<QString, int> Contagem() const {
        QMap<QString, int> c;
        for (auto it = linhas_.begin(); it != linhas_.end(); ++it)
            c[it.key()] = int(it.value().size());
        return c;
    }

private:
    static void Anota(void* self, int, const char*, const char* tabela, sqlite3_int64 rowid) {
        static_cast<Escritas*>(self)->linhas_[QString::fromUtf8(tabela).toLower()].insert(rowid);
    }
    sqlite3* db_;
    QHash<QString, QSet<qint64>> linhas_;
};

class SectorItems : public SecondRevision {
protected:
    // Sectors 1, 2 and 3 with items in "101" (closed) and "102" (open), where "102" also holds
    // a deleted item, an item without cells, a cell of a column the study lacks and new items.
    void Monta() {
        Cria(2);
        setores << setor;
        for (const char* nome : {"Setor 2", "Setor 3"}) {
            QString chave;
            ASSERT_TRUE(gEstudo->SalvaSetor(nome, "Doc", QDateTime::currentDateTime(), "", chave,
                                            QDateTime(QDate(1001, 1, 1), QTime())));
            setores << chave;
        }
        int numero = 0;
        for (const QString& s : setores)
            for (int p = 1; p <= 3; ++p)
                NovoItem(p, QString::number(++numero),
                         {{"esco0002", QStringLiteral("Nó %1 de %2").arg(p).arg(s)},
                          {"esco0004", QStringLiteral("Causa %1").arg(p)},
                          {"esco0007", QStringLiteral("Recomendação %1").arg(p)},
                          {"esco0013", QStringLiteral("Ação oculta %1").arg(p)},
                          {"esco0014", "31/12/2030"}},
                         s);
        AbreRevisao102();
        // Sector 2 in "102": its second item deleted, a fourth without cells, a fifth with a
        // cell whose column is gone.
        const QString s2 = setores[1];
        ASSERT_TRUE(Db().sqlExec("update item set item_excluido = true where item_pkey = ?",
                                 {"102" + s2 + "002"}));
        QString chave, anterior;
        ASSERT_TRUE(gEstudo->SalvaItem(4, chave, anterior, "20", false, s2));
        const QString quinto = NovoItem(5, "21", {{"esco0002", "Quinto"}}, s2);
        ASSERT_TRUE(gEstudo->SalvaItemConteudo(quinto, "esco9999", "sem coluna", QString()));
    }
    QStringList setores;
};

TEST_F(SectorItems, TheSectorQueryGivesTheRowsOfTheNestedStatementInItsOrder) {
    Monta();
    ASSERT_EQ(setores.size(), 3);
    int comparados = 0;
    for (const QString& revisao : {"101", "102"})
        for (const QString& s : setores) {
            SCOPED_TRACE((revisao + " " + s).toStdString());
            const Linhas antes = Le(Db(), kSelectItensAninhado, {s, revisao});
            const Linhas agora = Le(Db(), mod_Hazop::SelectItens(), {s, revisao});
            EXPECT_EQ(agora.ordem, antes.ordem);
            QStringList a = antes.linhas, b = agora.linhas;
            a.sort();
            b.sort();
            EXPECT_EQ(b, a);
            comparados += int(a.size());
        }
    // 19 items with a cell in every column, the cell without a column, the item without cells.
    EXPECT_EQ(comparados, 19 * Count("EstudoColuna") + 1 + 1);

    // The query runs on the sector's items only, by index.
    QStringList plano;
    auto rst = Db().Connection().query("EXPLAIN QUERY PLAN " + mod_Hazop::SelectItens(),
                                       {setores[1], "102"});
    for (; rst && !rst->eof(); rst->moveNext())
        plano << rst->value(3).toString();
    for (const QString& passo : plano)
        EXPECT_FALSE(passo.startsWith("SCAN")) << plano.join(" / ").toStdString();
}

TEST_F(SectorItems, SheetsShowTheSectorsRowsAndCells) {
    Monta();
    const QString s2 = setores[1];
    auto flx = Planilha(s2);
    ASSERT_EQ(flx->jvk_Rows(), 6);
    const int no = Coluna(*flx, "esco0002");
    const int acao = Coluna(*flx, "esco0013");
    EXPECT_EQ(flx->jvk_GetValue(1, 0), "4");
    EXPECT_EQ(flx->jvk_GetValue(1, no), "Nó 1 de " + s2);
    EXPECT_EQ(flx->jvk_GetValue(1, acao), "Ação oculta 1"); // a hidden column's cell
    EXPECT_EQ(flx->jvk_GetHideValue(1, 0), "102" + s2 + "001");
    EXPECT_EQ(flx->jvk_GetHideValue2(1, 0), "101" + s2 + "001");
    EXPECT_EQ(flx->jvk_GetHideValue(1, no), "101" + s2 + "001" + ChaveColuna("esco0002"));
    EXPECT_TRUE(flx->jvk_VerifyMerge(2));
    EXPECT_EQ(flx->jvk_GetValue(4, 0), "20");
    EXPECT_TRUE(flx->jvk_GetValue(4, no).isEmpty());
    EXPECT_EQ(flx->jvk_GetValue(5, no), "Quinto");

    auto res = Resultados(s2);
    ASSERT_EQ(res->jvk_Rows(), 6);
    const int recomendacao = Coluna(*res, "esco0007");
    const int prazo = Coluna(*res, "esco0014");
    EXPECT_EQ(res->jvk_GetValue(3, 0), "6");
    EXPECT_EQ(res->jvk_GetHideValue(3, 0), "102" + s2 + "003");
    EXPECT_EQ(res->jvk_GetValue(3, recomendacao), "Recomendação 3");
    EXPECT_EQ(res->jvk_GetValue(3, prazo), "31/12/2030");
    EXPECT_TRUE(res->jvk_VerifyMerge(2));
}

// Both sheets of every sector, in the closed and the open revision, hold exactly the items and
// cells of the nested statement: each item on its row (a deleted one merged), each cell under the
// column of its key with its previous-revision pointer, nothing else.
TEST_F(SectorItems, SheetsHoldEveryCellOfTheNestedStatement) {
    Monta();
    struct Item {
        QString chave, numero, anterior;
        bool excluido = false;
        QHash<QString, std::pair<QString, QString>> celulas; // column key: text, pointer
    };
    const QString desvio = ChaveColuna("esco0003").toUpper();
    int celulasVistas = 0;
    for (const QString& revisao : {"101", "102"}) {
        gEstudo->SetPkeyRevisao(revisao);
        for (const QString& s : setores) {
            SCOPED_TRACE((revisao + " " + s).toStdString());
            QList<Item> itens;
            auto rst = Db().Connection().query(kSelectItensAninhado, {s, revisao});
            ASSERT_TRUE(rst);
            for (; !rst->eof(); rst->moveNext()) {
                if (itens.isEmpty() || itens.last().chave != rst->value(0).toString())
                    itens.append({rst->value(0).toString(),
                                  rst->value(1).toString(),
                                  rst->value(3).toString(),
                                  rst->value(2).toBool(),
                                  {}});
                if (!rst->value(6).isNull())
                    itens.last().celulas.insert(
                        rst->value(10).toString().toUpper(),
                        {rst->value(5).toString(), rst->value(7).toString()});
            }
            auto flx = Planilha(s);
            auto res = Resultados(s);
            for (CelvixLib::Celvix* f : {flx.get(), res.get()}) {
                const bool bItens = f == flx.get();
                SCOPED_TRACE(bItens ? "items sheet" : "results sheet");
                ASSERT_EQ(f->jvk_Rows(), itens.size() + 1);
                for (int i = 0; i < itens.size(); ++i) {
                    const int r = i + 1;
                    const Item& item = itens[i];
                    EXPECT_EQ(f->jvk_VerifyMerge(r), item.excluido) << r;
                    if (item.excluido)
                        continue;
                    EXPECT_EQ(f->jvk_GetValue(r, 0), item.numero);
                    EXPECT_EQ(f->jvk_GetHideValue(r, 0), item.chave);
                    EXPECT_EQ(f->jvk_GetHideValue2(r, 0), item.anterior);
                    for (int c = 1; c < f->jvk_Cols(); ++c) {
                        const QString coluna = f->jvk_GetHideValue(0, c).toUpper();
                        const auto celula = item.celulas.value(coluna);
                        EXPECT_EQ(f->jvk_GetValue(r, c), celula.first) << r << "," << c;
                        const QString oculto = f->jvk_GetHideValue(r, c);
                        // The traditional deviation cell packs its guides after the pointer.
                        EXPECT_EQ(coluna == desvio && bItens ? oculto.left(12).trimmed() : oculto,
                                  celula.second)
                            << r << "," << c;
                        celulasVistas += !celula.first.isEmpty();
                    }
                }
            }
        }
    }
    EXPECT_GT(celulasVistas, 19 * 5);
}

TEST_F(SectorItems, ASaveWritesOnlyItsSectorAndTheNumbersThatChange) {
    Monta();
    // Each sector saved once through its sheet, as a user's first save leaves it.
    for (const QString& s : setores) {
        auto flx = Planilha(s);
        ASSERT_TRUE(mod_Hazop::SalvaItens(*flx, s));
    }
    const QString s2 = setores[1];
    // The rows of the other sectors, by rowid, and the whole content before the edit.
    QHash<QString, QSet<qint64>> fora;
    const std::pair<const char*, const char*> tabelas[] = {
        {"item", "select rowid from item where item_seto_fkey <> ?"},
        {"itemconteudo", "select c.rowid from itemconteudo c join item i on i.item_pkey = "
                         "c.itco_item_fkey where i.item_seto_fkey <> ?"},
        {"guiadesvioperigo",
         "select g.rowid from guiadesvioperigo g join itemconteudo c on c.itco_pkey = "
         "g.gudp_itco_fkey join item i on i.item_pkey = c.itco_item_fkey "
         "where i.item_seto_fkey <> ?"},
    };
    for (const auto& [tabela, sql] : tabelas) {
        auto rst = Db().Connection().query(sql, {s2});
        for (; rst && !rst->eof(); rst->moveNext())
            fora[tabela].insert(rst->value(0).toLongLong());
    }
    ASSERT_FALSE(fora["guiadesvioperigo"].isEmpty());
    const QStringList antes = Conteudo(Db());

    auto flx = Planilha(s2);
    const int causa = Coluna(*flx, "esco0004");
    Digita(*flx, 3, causa, "Causa editada");
    {
        Escritas escritas(Db().Connection().handle());
        ASSERT_TRUE(mod_Hazop::SalvaItens(*flx, s2));
        for (const auto& [tabela, sql] : tabelas) {
            SCOPED_TRACE(tabela);
            EXPECT_FALSE(escritas.De(tabela).intersects(fora[tabela]));
        }
        EXPECT_FALSE(escritas.Contagem().contains("setor"));
        EXPECT_FALSE(escritas.Contagem().contains("revisao"));
    }
    // The old road's result: every row as it was but the edited cell.
    QStringList esperado = antes;
    const QString celula = "102" + s2 + "003" + ChaveColuna("esco0004");
    for (QString& linha : esperado)
        if (linha.startsWith("ItemConteudo|" + celula + "/"))
            linha.replace("|Causa 3/QString|", "|Causa editada/QString|");
    esperado.sort();
    EXPECT_EQ(Conteudo(Db()), esperado);

    // A new item in sector 1 moves the numbers of sectors 2 and 3 by one: those rows change and
    // nothing else outside sector 1.
    const QString s1 = setores[0];
    auto primeiro = Planilha(s1);
    NovaLinha(*primeiro, {{"esco0002", "Novo"}});
    QHash<QString, QString> numeros;
    {
        auto rst = Db().Connection().query(
            "select rowid, item_descri from item where item_revi_fkey = '102'");
        for (; rst && !rst->eof(); rst->moveNext())
            numeros.insert(rst->value(0).toString(), rst->value(1).toString());
    }
    QSet<qint64> celulasFora;
    {
        auto rst = Db().Connection().query(std::get<1>(tabelas[1]), {s1});
        for (; rst && !rst->eof(); rst->moveNext())
            celulasFora.insert(rst->value(0).toLongLong());
    }
    Escritas escritas(Db().Connection().handle());
    ASSERT_TRUE(mod_Hazop::SalvaItens(*primeiro, s1));
    {
        auto rst = Db().Connection().query(
            "select rowid, item_descri from item where item_seto_fkey <> ?", {s1});
        for (; rst && !rst->eof(); rst->moveNext()) {
            const QString numeroAntes = numeros.value(rst->value(0).toString());
            const bool escrita = escritas.De("item").contains(rst->value(0).toLongLong());
            // Deleted items keep their number; the live ones of "102" move by one.
            EXPECT_EQ(escrita, !numeroAntes.isEmpty() && numeroAntes != rst->value(1).toString())
                << rst->value(0).toString().toStdString();
        }
    }
    EXPECT_FALSE(escritas.De("itemconteudo").intersects(celulasFora));
    // The numbers are those the old renumbering gave: 1.. over the live items in key order.
    auto rst = Db().Connection().query("select item_descri from item where item_revi_fkey = "
                                       "'102' and item_excluido = false order by item_pkey");
    int n = 0;
    for (; rst && !rst->eof(); rst->moveNext())
        EXPECT_EQ(rst->value(0).toString(), QString::number(++n));
    EXPECT_EQ(n, 3 + 1 + 4 + 3);
}

} // namespace
} // namespace zk::test
