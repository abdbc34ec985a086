/*
 * Builds, fills and saves the items and results sheets of a methodology from its TabelaPlanilha.
 * The header row is built first and keeps each column's key and type as hidden values; loading
 * finds columns by those keys, and saving reads them back. Both sheets are filled by
 * PercorreItens, which turns one joined query into grid rows. Hidden values in column 0 and in the
 * cells carry the database keys from load to save, so they must survive any editing between the
 * two.
 */
#include "methodologies/PlanilhaPadrao.h"

#include "data/CStr.h"
#include "data/cls_Estudo.h"
#include "data/forms/GradeCelvix.h"
#include "data/mod_Generic.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/cls_Metodologia.h"
#include "methodologies/mod_Metodologia.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "worksheet/mod_Planilha.h"

using CelvixLib::Celvix;

namespace {

constexpr qint16 kAlinhaCabecalho = 4;
constexpr qint16 kAlinhaCentro = 3;
constexpr int kMaximoItens = 999;

// Dereferences without a test, so the methods that build, load or save a sheet first return when
// gEstudo or its Database is null.
cls_Database& Db() {
    return *gEstudo->Database;
}

// The items of one sector and revision with their cells and each cell's study column, by index
// searches from the sector's items, in item and column order; an item without cells comes once,
// with empty cell fields.
const QString kSelectItens = QStringLiteral(
    "SELECT Item.item_Pkey, Item.item_Descri, Item.item_Excluido, Item.item_revi_item_Fkey, "
    "Item.item_Posicao, ItemConteudo.itco_Descri, ItemConteudo.itco_pkey, "
    "ItemConteudo.itco_revi_itco_Fkey, setor.seto_Pkey, Revisao.revi_pkey, "
    "EstudoColuna.esco_Pkey, EstudoColuna.esco_Descri, EstudoColuna.esco_sequen, "
    "EstudoColuna.esco_tipo_fkey "
    "FROM Item INNER JOIN setor ON setor.seto_Pkey = Item.item_seto_Fkey "
    "INNER JOIN Revisao ON Revisao.revi_pkey = Item.item_revi_Fkey "
    "LEFT JOIN ItemConteudo ON ItemConteudo.itco_item_Fkey = Item.item_Pkey "
    "LEFT JOIN EstudoColuna ON EstudoColuna.esco_Pkey = ItemConteudo.itco_esco_Fkey "
    "WHERE Item.item_seto_Fkey = ? AND Item.item_revi_Fkey = ? "
    "ORDER BY Item.item_Posicao, EstudoColuna.esco_sequen");

// Field numbers of kSelectItens.
enum CampoItens {
    // Numbered from 0 in the order of the SELECT list, so a field added to or moved in the query
    // must be added or moved here too.
    fItemPkey,
    fItemDescri,
    fItemExcluido,
    fItemAnterior,
    fItemPosicao,
    fCelulaDescri,
    fCelulaPkey,
    fCelulaAnterior,
    fSetor,
    fRevisao,
    fColunaPkey,
    fColunaDescri,
    fColunaSequen,
    fColunaTipo,
};

QString Texto(const Recordset& rst, int campo) {
    return CStr(rst->value(campo));
}
QString Texto(const Recordset& rst, const char* campo) {
    return CStr(rst->value(QLatin1String(campo)));
}

// jvk_AddCol reports the new column's index through col, which the bold header and the caller then
// use. The width goes in as text.
qint16 AdicionaColuna(Celvix& flx, const QString& sCaption, int iLargura) {
    qint16 col = 0;
    flx.jvk_AddCol(sCaption, col, QString::number(iLargura), kAlinhaCabecalho);
    flx.jvk_oFlexGrid->setCellFontBoldAt(0, col, true);
    return col;
}

// Grid column of each column key of the header, so that cells find their column by key.
QHash<QString, qint16> ColunasPorChave(const Celvix& flx) {
    // Keys are upper-cased, so lookups must upper-case theirs. Column 0 is left out, which frees 0
    // to mean "not found". Walking from right to left lets insert overwrite, so the leftmost
    // column wins if a key is repeated.
    QHash<QString, qint16> colunas;
    for (qint16 c = flx.jvk_Cols() - 1; c >= 1; --c) {
        const QString chave = flx.jvk_GetHideValue(0, c).trimmed().toUpper();
        if (!chave.isEmpty())
            colunas.insert(chave, c);
    }
    return colunas;
}

// The row of a deleted item shows a text made from the number the item had in the previous
// revision, fetched by its key there.
void MesclaExcluido(Celvix& flx, qint16 row, const QString& sPkeyItemAnterior) {
    QString texto = mod_Generic::TextoItemExcluido(
        Db().GetField(QStringLiteral("item_descri"), QStringLiteral("Item"),
                      QStringLiteral("item_pkey = ?"), {sPkeyItemAnterior}));
    flx.jvk_MergeCells(row, texto, true, mod_Generic::CorItemExcluido);
}

// Walks the sector's items: a new row per item, merged for an item deleted from the previous
// revision; celula(row, record) for every cell of a live item.
template <typename Celula>
bool PercorreItens(Celvix& flx, const QString& sPkeySetor, bool bNumeroOculto,
                   bool bNumeroDoExcluido, Celula celula) {
    Recordset rst;
    if (!Db().OpenRst(rst, kSelectItens, {sPkeySetor, gEstudo->PkeyRevisao()}))
        return false;
    QString chaveAtual;
    qint16 row = 0;
    bool bExcluido = false;
    for (; !rst->eof(); rst->moveNext()) {
        const QString chave = Texto(rst, fItemPkey);
        // A change of item key starts a row, so an item's records must come one after another; the
        // query's order by position gives that as long as positions in a sector differ. Row 0 is
        // the header and marks that no item has been read yet.
        if (row == 0 || chave != chaveAtual) {
            chaveAtual = chave;
            flx.jvk_AddRow(row);
            bExcluido = rst->value(fItemExcluido).toBool();
            const QString anterior = Texto(rst, fItemAnterior);
            // With bNumeroOculto a deleted item keeps its keys in column 0, as the items sheet
            // needs for saving; without it, its row gets the merged text alone. bNumeroDoExcluido
            // decides whether the deleted item's number is stored as visible text beside the key.
            if (bNumeroOculto || !bExcluido) {
                if (bNumeroDoExcluido || !bExcluido)
                    flx.jvk_SetValue(row, 0, Texto(rst, fItemDescri), chave, false, kAlinhaCentro);
                else
                    flx.jvk_SetHideValue(row, 0, chave);
                // SalvaItens reads this key back to link the item with the previous revision.
                flx.jvk_SetHideValue2(row, 0, anterior);
            }
            if (bExcluido)
                MesclaExcluido(flx, row, anterior);
        }
        // The left join gives an item without cells one record with a null cell key, which makes a
        // row but no cell.
        if (!bExcluido && !rst->value(fCelulaPkey).isNull())
            celula(row, rst);
    }
    return true;
}

} // namespace

// The match ignores letter case. The pointer leads into colunas, so it holds only while that list
// is unchanged; null means the type has no entry, and callers then use their defaults.
const ColunaPlanilha* TabelaPlanilha::Coluna(const QString& sTipo) const {
    for (const ColunaPlanilha& c : colunas)
        if (c.tipo.compare(sTipo, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

PlanilhaPadrao::PlanilhaPadrao(TabelaPlanilha tabela) : tabela_(std::move(tabela)) {}

const QString& PlanilhaPadrao::SelectItens() {
    return kSelectItens;
}

// The number type is tested first, so it is centred even without an entry in the table. Other
// types are centred when their entry says so and otherwise get 0.
qint16 PlanilhaPadrao::AlinhamentoCelula(const QString& sTipo) const {
    if (sTipo.compare(tabela_.tipoNumero, Qt::CaseInsensitive) == 0)
        return kAlinhaCentro;
    const ColunaPlanilha* def = tabela_.Coluna(sTipo);
    return def && def->centrada ? kAlinhaCentro : qint16(0);
}

// Builds the header of the items sheet and returns the columns to be hidden rather than hiding
// them, which MontaColunasItens does. It uses the study without testing it, so the caller must
// have done so.
QList<qint16> PlanilhaPadrao::Colunas(Celvix& flx) {
    flx.setJvk_NavegacaoAutomatica(true);
    flx.jvk_oFlexGrid->setBackColorBkg(16777215);
    const bool bFechada = gEstudo->StatusRevisao() == 2;
    Recordset rst;
    // The condition on the joined table leaves out every study column that has no size row for the
    // items sheet, despite the left join.
    const bool bLayout = Db().OpenRst(
        rst,
        QStringLiteral("select * from estudocoluna left join EstudoColunaTamanhos on "
                       "estudocoluna.esco_pkey = EstudoColunaTamanhos.esct_esco_fkey WHERE "
                       "EstudoColunaTamanhos.EsCT_Tipo_FKey = ? order by esco_sequen"),
        {QString::fromLatin1(mod_Generic::kPlanilhaItens)});
    QList<qint16> ocultas;
    bool bPrimeira = true;
    for (; bLayout && !rst->eof(); rst->moveNext()) {
        const QString tipo = Texto(rst, "esco_tipo_fkey");
        const QString chave = Texto(rst, "EsCo_Pkey");
        const QVariant largura = rst->value(QStringLiteral("EsCT_Width_Value"));
        const ColunaPlanilha* def = tabela_.Coluna(tipo);
        qint16 col = 0;
        // The first column in sequence becomes column 0, the item number. It gets no editor, and
        // its size row also sets the header height.
        if (bPrimeira) {
            col = AdicionaColuna(flx, Texto(rst, "EsCo_Descri"),
                                 largura.isNull() ? 400 : largura.toInt());
            const QVariant altura = rst->value(QStringLiteral("EsCT_Height_Value"));
            if (!altura.isNull())
                flx.jvk_oFlexGrid->setRowHeight(0, altura.toInt());
        } else {
            const ColunaPlanilha::Editor editor = def ? def->editor : ColunaPlanilha::Texto;
            // The stored width comes first, then the table's, then 2000 for a type the table does
            // not list.
            col = AdicionaColuna(flx, Texto(rst, "EsCo_Descri"),
                                 largura.isNull() ? (def ? def->largura : 2000) : largura.toInt());
            // A type without a table entry counts as text and gets a text box. A closed revision,
            // an editor of Nenhum or SemEditor leaves the column without one.
            if (!bFechada && editor != ColunaPlanilha::Nenhum && !SemEditor(tipo))
                flx.jvk_SetControl(col, editor == ColunaPlanilha::Lista
                                            ? CelvixLib::Control_ComboBox
                                            : CelvixLib::Control_TextBox);
            if (editor == ColunaPlanilha::Lista)
                flx.jvk_SetCboValues(col, ValoresLista(tipo, chave));
        }
        bPrimeira = false;
        mod_Generic::GuardaNomeLista(tipo, col);
        // ColunasPorChave and SalvaItens find the study column again through this key and type.
        flx.jvk_SetHideValue(0, col, chave);
        flx.jvk_SetHideValue2(0, col, tipo);
        if (def && OcultaNosItens(*def))
            ocultas << col;
    }
    flx.setJvk_AutoSize(true);
    flx.setJvk_FixedCols(1);
    return ocultas;
}

QStringList PlanilhaPadrao::ValoresLista(const QString& /*sTipo*/, const QString& sChaveColuna) {
    // Each list column offers its own column's codes.
    return mod_Metodologia::CarregaCategorias(Db(), sChaveColuna);
}

bool PlanilhaPadrao::MontaColunasItens(Celvix& flx) {
    if (!gEstudo || !gEstudo->Database)
        return false;
    // Width 0 hides a column but keeps it in the grid, so its cells are still loaded and saved.
    for (qint16 col : Colunas(flx))
        flx.jvk_ColWidth(col, 0);
    return true;
}

void PlanilhaPadrao::MontaPlanilhaItens(Celvix& flx, const QString& sPkeySetor) {
    // Hidden before the fill, the results-only columns take their texts without showing them
    // or making their rows taller.
    if (!MontaColunasItens(flx))
        return;
    CarregaItens(flx, sPkeySetor);
    GradeCelvix grade(flx);
    mod_Generic::MarcaAlteracoesPlanilha(grade, Db(), gEstudo->PkeyRevisao());
}

// Needs the header in place, since columns are found by the keys stored there. True means the
// query ran and the grid has at least one row below the header.
bool PlanilhaPadrao::CarregaItens(Celvix& flx, const QString& sPkeySetor) {
    if (!gEstudo || !gEstudo->Database)
        return false;
    const QHash<QString, qint16> colunas = ColunasPorChave(flx);
    // Runs before the first OcultoCarregado call, so a methodology can get ready what that call
    // needs for the sector.
    PreparaCarga(sPkeySetor);
    // What a cell needs of its study column, found once per column (its key names one row of
    // the study's columns, so one type) rather than once per cell.
    struct Destino {
        qint16 col = 0;
        QString tipo;
        qint16 alinhamento = 0;
    };
    QHash<QString, Destino> destinos;
    const bool bOk = PercorreItens(
        flx, sPkeySetor, true, tabela_.numeroDoExcluido, [&](qint16 row, const Recordset& rst) {
            const QString chave = Texto(rst, fColunaPkey);
            auto d = destinos.constFind(chave);
            if (d == destinos.cend()) {
                const QString tipo = Texto(rst, fColunaTipo);
                // A key that is not on the sheet is cached too, with column 0, so it is looked up
                // just once.
                d = destinos.insert(
                    chave, {colunas.value(chave.toUpper(), 0), tipo, AlinhamentoCelula(tipo)});
            }
            // A cell whose column is not on the sheet is left out.
            if (d->col < 1)
                return;
            // This hidden value comes back in SalvaItens, which gives it to PonteiroSalvo and
            // SalvaCelula.
            const QString oculto =
                OcultoCarregado(d->tipo, Texto(rst, fCelulaPkey), Texto(rst, fCelulaAnterior));
            flx.jvk_SetValue(row, d->col, Texto(rst, fCelulaDescri), oculto, false, d->alinhamento);
        });
    return bOk && flx.jvk_Rows() > 1;
}

// Replaces the sector's items in the current revision: the old ones are deleted and each grid row
// is written anew. The grid must therefore hold the whole sector, as a row missing from it is gone
// after the save.
bool PlanilhaPadrao::SalvaItens(const Celvix& flx, const QString& sPkeySetor) {
    if (!gEstudo || !gEstudo->Database)
        return false;
    cls_Database& db = Db();
    const QString revisao = gEstudo->PkeyRevisao();
    // Item keys carry a 3-digit position: a 1,000th row could not be stored.
    const int primeiraLinha = flx.jvk_FixedRows() > 0 ? flx.jvk_FixedRows() : 1;
    // The header does not count: with one fixed row, 1,000 grid rows are 999 items and pass, while
    // 1,001 are refused. The test comes before the transaction, so a refusal deletes nothing.
    if (flx.jvk_Rows() - primeiraLinha > kMaximoItens) {
        zk::ui::MsgBox(QStringLiteral("Não é possível incluir mais de 999 itens em um setor."),
                       zk::ui::vbExclamation | zk::ui::vbOKOnly,
                       QString::fromUtf8(zk::ui::kAppTitle));
        return false;
    }
    // Deleting and rewriting share one transaction because the delete comes first; a failure
    // halfway would otherwise cost the sector its items.
    return mod_Planilha::SalvaEmTransacao(db, -4, [&] {
        // The cells (and what goes with them) follow their items (declared cascades).
        if (!db.sqlExec(
                QStringLiteral("delete from item where item_revi_fkey = ? and item_seto_fkey = ?"),
                {revisao, sPkeySetor}))
            return false;
        const int primeira = primeiraLinha;
        const int cabecalho = primeira - 1;
        const int colunas = flx.jvk_Cols();
        QStringList chaves, tipos;
        // Column 0 is skipped, so grid column c is at index c - 1 in both lists.
        for (int c = 1; c < colunas; ++c) {
            chaves << flx.jvk_GetHideValue(cabecalho, c);
            tipos << flx.jvk_GetHideValue2(cabecalho, c);
        }
        for (int r = primeira; r < flx.jvk_Rows(); ++r) {
            const QString numero = flx.jvk_GetValue(r, 0).trimmed();
            const bool bMesclada = flx.jvk_VerifyMerge(r);
            QString anterior;
            // The first revision has no earlier items, so the link stays empty. Later, a key that
            // starts with the current revision's own, such as "002" in revision 002, is no link to
            // an earlier revision and is cleared.
            if (revisao != mod_Generic::kPrimeiraRevisao) {
                anterior = flx.jvk_GetHideValue2(r, 0);
                if (anterior.left(3).compare(revisao, Qt::CaseInsensitive) == 0)
                    anterior.clear();
            }
            QString novo;
            if (!gEstudo->SalvaItem(r, novo, anterior, numero, bMesclada, sPkeySetor))
                return false;
            // A merged row stands for a deleted item, which is saved without cells.
            if (bMesclada)
                continue;
            // Equal keys mean the item has no counterpart in an earlier revision, so its cells are
            // saved with an empty pointer.
            const bool bNovoNaRevisao = anterior == novo;
            for (int c = 1; c < colunas; ++c) {
                const QString& chave = chaves[c - 1];
                const QString oculto = flx.jvk_GetHideValue(r, c);
                const QString ponteiro =
                    bNovoNaRevisao ? QString() : PonteiroSalvo(tipos[c - 1], oculto);
                // SalvaCelula runs only after the cell's content has been stored, and a refusal by
                // either ends the save.
                if (!gEstudo->SalvaItemConteudo(novo, chave, flx.jvk_GetValue(r, c), ponteiro) ||
                    !SalvaCelula(tipos[c - 1], novo, chave, oculto))
                    return false;
            }
        }
        // Runs after all rows are in and inside the same transaction, so its failure also fails
        // the save.
        return gEstudo->ReordenaItens(sPkeySetor);
    });
}

// Column 0 is the item number, then come the table's result places, and last the results-only
// columns. The items are filled in once all columns exist.
void PlanilhaPadrao::MontaPlanilhaResultados(Celvix& flx, const QString& sPkeySetor) {
    if (!gEstudo || !gEstudo->Database)
        return;
    cls_Database& db = Db();
    const QString planilha = QString::fromLatin1(mod_Generic::kPlanilhaResultados);

    // Stored widths by column key; the header takes the height of the last row read.
    QHash<QString, QVariant> larguras;
    QVariant altura;
    Recordset rst;
    if (db.OpenRst(rst,
                   QStringLiteral("SELECT esct_esco_fkey, EsCT_Width_Value, EsCT_Height_Value "
                                  "FROM EstudoColunaTamanhos WHERE EsCT_Tipo_FKey = ?"),
                   {planilha})) {
        for (; !rst->eof(); rst->moveNext()) {
            larguras.insert(Texto(rst, 0).toUpper(), rst->value(1));
            altura = rst->value(2);
        }
    }
    // A missing, null or zero width falls back to the default given.
    auto largura = [&](const QString& chave, int padrao) {
        const int l = larguras.value(chave.toUpper()).toInt();
        return l == 0 ? padrao : l;
    };
    struct Coluna {
        QString chave, descri, tipo;
    };
    // The study's columns of some types, in column order.
    auto colunasDos = [&](const QStringList& tiposPedidos) {
        QList<Coluna> achadas;
        Recordset cols;
        if (!db.OpenRst(cols, QStringLiteral("select esco_pkey, esco_descri, esco_tipo_fkey from "
                                             "EstudoColuna order by esco_sequen")))
            return achadas;
        for (; !cols->eof(); cols->moveNext()) {
            const QString tipo = Texto(cols, 2);
            for (const QString& t : tiposPedidos)
                if (t.compare(tipo, Qt::CaseInsensitive) == 0)
                    achadas.append({Texto(cols, 0), Texto(cols, 1), tipo});
        }
        return achadas;
    };

    const QList<Coluna> numero = colunasDos({tabela_.tipoNumero});
    const QString chaveNumero = numero.isEmpty() ? QString() : numero.first().chave;
    // Added even when the study has no number column, with an empty caption, so the other columns
    // always start at 1.
    AdicionaColuna(flx, numero.isEmpty() ? QString() : numero.first().descri,
                   tabela_.numeroLarguraFixa ? 400 : largura(chaveNumero, 400));
    flx.jvk_SetHideValue(0, 0, chaveNumero);
    if (!altura.isNull())
        flx.jvk_oFlexGrid->setRowHeight(0, altura.toInt());

    // Places follow the table's order. One place gives as many grid columns as the study has
    // columns of its types, or none.
    for (const ColunaResultados& lugar : tabela_.resultados) {
        for (const Coluna& c : colunasDos(lugar.tipos)) {
            const qint16 col = AdicionaColuna(flx, c.descri, largura(c.chave, lugar.largura));
            flx.jvk_SetHideValue(0, col, c.chave);
            flx.jvk_SetHideValue2(0, col, c.tipo);
            if (const ColunaPlanilha* def = tabela_.Coluna(c.tipo); def && def->centrada)
                flx.jvk_oFlexGrid->setColAlignment(col, kAlinhaCabecalho);
        }
    }

    // The results-only columns, in column order, edited while the revision is open.
    const bool bAberta = gEstudo->StatusRevisao() == 1;
    QStringList somenteResultados;
    for (const ColunaPlanilha& c : tabela_.colunas)
        if (c.somenteResultados)
            somenteResultados << c.tipo;
    for (const Coluna& c : colunasDos(somenteResultados)) {
        // Unlike the places above, which fall back to a default width, these columns appear only
        // if the results sheet has a size row for them.
        if (!larguras.contains(c.chave.toUpper()))
            continue; // no results-sheet layout row
        const QVariant l = larguras.value(c.chave.toUpper());
        // The default replaces only a null width here, so a stored 0 stays 0. Coluna cannot return
        // null, because the types asked for came from the same table.
        const qint16 col = AdicionaColuna(
            flx, c.descri, l.isNull() ? tabela_.Coluna(c.tipo)->larguraResultados : l.toInt());
        if (bAberta)
            flx.jvk_SetControl(col, CelvixLib::Control_TextBox);
        flx.jvk_SetHideValue(0, col, c.chave);
        flx.jvk_SetHideValue2(0, col, c.tipo);
    }
    flx.setJvk_AutoSize(true);
    flx.setJvk_FixedCols(1);

    const QHash<QString, qint16> colunas = ColunasPorChave(flx);
    // With both flags False a deleted item gets no number or keys in column 0, only its merged
    // text.
    PercorreItens(flx, sPkeySetor, false, false, [&](qint16 row, const Recordset& itens) {
        const qint16 col = colunas.value(Texto(itens, fColunaPkey).toUpper(), 0);
        if (col < 1)
            return;
        // The hidden value here is the key of the cell in the previous revision, taken directly
        // and not through OcultoCarregado as on the items sheet.
        flx.jvk_SetValue(row, col, Texto(itens, fCelulaDescri), Texto(itens, fCelulaAnterior),
                         false, AlinhamentoCelula(Texto(itens, fColunaTipo)));
    });
}
