// The study file as the walk's rules read it: the sectors, each sector's items of the current
// revision with their cells, and how an open sheet differs from them.
#include "tests/walk/Passeio.h"

#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "platform/db/Recordset.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

namespace zk::test {

using CelvixLib::Celvix;

namespace {

// A sheet's text against what the file holds: byte for byte, or with the blanks at the ends of
// each aside.
bool Iguais(const QString& folha, const QString& arquivo, bool exata) {
    // Only the ends are trimmed: with exata false "abc " equals "abc", but "a  b" and "a b" still
    // differ.
    return exata ? folha == arquivo : folha.trimmed() == arquivo.trimmed();
}

// A text shown in a failure: its line breaks as the file holds them, seen.
QString Visto(QString s) {
    return s.replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

} // namespace

// The order by key is fixed, so a position drawn in this list means the same sector as long as the
// file's sectors stay the same.
QStringList Passeio::SetoresDoArquivo() const {
    QStringList setores;
    Recordset rst;
    gEstudo->Database->OpenRst(rst, "select seto_pkey from setor order by seto_pkey");
    // The recordset itself is tested before eof(), so one that tests false yields an empty list.
    for (; rst && !rst->eof(); rst->moveNext())
        setores << rst->value(0).toString();
    return setores;
}

// The left join returns one record per stored cell, and a single record with null cell fields for
// an item that has none, so items without text are still listed.
QList<ItemArquivo> Passeio::ItensDoArquivo(const QString& sSetor, const QString& sRevisao) const {
    QList<ItemArquivo> itens;
    Recordset rst;
    // An empty sRevisao means the study's current revision. The order by item_pkey is needed by
    // the loop below, which only recognises an item's records when they follow one another.
    gEstudo->Database->OpenRst(
        rst,
        "select i.item_pkey, i.item_descri, i.item_excluido, c.itco_esco_fkey, c.itco_descri "
        "from Item i left join ItemConteudo c on c.itco_item_fkey = i.item_pkey "
        "where i.item_revi_fkey = ? and i.item_seto_fkey = ? order by i.item_pkey",
        {sRevisao.isEmpty() ? gEstudo->PkeyRevisao() : sRevisao, sSetor});
    for (; rst && !rst->eof(); rst->moveNext()) {
        const QString chave = rst->value(0).toString().toUpper();
        // A new item starts when the key differs from the last one added. Records (K1, A), (K1,
        // B), (K2, null) give two items: K1 with two texts and K2 with none.
        if (itens.isEmpty() || itens.last().chave != chave) {
            ItemArquivo item;
            item.chave = chave;
            item.numero = rst->value(1).toString().trimmed();
            item.excluido = rst->value(2).toBool();
            itens << item;
        }
        // A null column key marks an item without cells; storing it would add a text under an
        // empty key. Column keys are kept in upper case, so lookups in textos must use upper case
        // too.
        if (!rst->value(3).isNull())
            itens.last().textos[rst->value(3).toString().toUpper()] = rst->value(4).toString();
    }
    return itens;
}

int Passeio::ItensAntes(const QString& sSetor) const {
    return gEstudo->NumeroItensAntesDoSetor(sSetor);
}

// Returns the first difference found, or an empty text when there is none or the sheet is not
// open. With inteira false, the items sheet is checked only in its result columns, and the results
// sheet in all but those.
QString Passeio::DiferencaDoArquivo(Folha f, bool inteira, bool exata) const {
    const Celvix* g = Grade(f);
    if (!g)
        return {};
    const bool itens = f == Folha::Itens;
    QList<ItemArquivo> arquivo = ItensDoArquivo(SetorDa(f));
    // The results sheet lists the live items only.
    if (!itens)
        arquivo.removeIf([](const ItemArquivo& i) { return i.excluido; });
    // Row 0 carries the column keys, so rows start at 1. A merged row stands for a deleted item:
    // it counts on the items sheet and is passed over on the results sheet, as its item was above.
    QList<int> linhas;
    for (int r = 1; r < g->jvk_Rows(); ++r)
        if (itens || !g->jvk_VerifyMerge(qint16(r)))
            linhas << r;
    // The cell under an open editor holds a live copy of the typing: no change until it is
    // committed, which every road that saves or closes the sheet does first.
    const auto editada = CelulaEditada(*g);
    // What the file must hold for a cell: the text the sheet shows, stored.
    auto celula = [&](int r, int c) { return Guardado(g->jvk_GetValue(qint16(r), qint16(c))); };
    auto aberta = [&](int r, int c) { return editada && *editada == std::pair{r, c}; };
    auto linhaDe = [&](int r) { return QStringLiteral("row %1").arg(r); };

    // The items sheet unsaved: each row's results are its item's saved ones.
    if (itens && !inteira) {
        // The hash points into arquivo, which must not be changed while it is in use.
        QHash<QString, const ItemArquivo*> porChave;
        for (const ItemArquivo& i : arquivo)
            porChave.insert(i.chave, &i);
        for (int r : linhas) {
            if (g->jvk_VerifyMerge(qint16(r)))
                continue;
            const QString chave = g->jvk_GetHideValue(qint16(r), 0).toUpper();
            // A row whose key is not in the file gets a null item, and its result cells are then
            // expected to be blank.
            const ItemArquivo* item = porChave.value(chave);
            for (int c = 1; c < g->jvk_Cols(); ++c) {
                if (!ColunaResultado(*g, c))
                    continue;
                const QString coluna = g->jvk_GetHideValue(0, qint16(c)).toUpper();
                const QString salvo = item ? item->textos.value(coluna) : QString();
                if (!Iguais(celula(r, c), salvo, exata) && !aberta(r, c))
                    return QStringLiteral("%1 (item %2, key \"%3\") holds the result \"%4\" in "
                                          "column %5, the file \"%6\"")
                        .arg(linhaDe(r), g->jvk_GetValue(qint16(r), 0), chave, Visto(celula(r, c)))
                        .arg(c)
                        .arg(Visto(salvo));
            }
        }
        return {};
    }

    // Equal counts are required first, because the loop below pairs rows and items by position.
    if (linhas.size() != arquivo.size()) {
        QStringList chaves;
        for (const ItemArquivo& i : arquivo)
            chaves << i.chave + (i.excluido ? "(deleted)" : "");
        return QStringLiteral("%1 rows, the file %2 items: %3")
            .arg(linhas.size())
            .arg(arquivo.size())
            .arg(chaves.join(','));
    }
    // The k-th listed row must be the k-th item in key order. On a results sheet whose row 2 is
    // merged, linhas is 1, 3, so k = 1 compares row 3 with the second live item.
    for (int k = 0; k < linhas.size(); ++k) {
        const int r = linhas[k];
        const ItemArquivo& item = arquivo[k];
        const bool excluida = g->jvk_VerifyMerge(qint16(r));
        if (excluida != item.excluido)
            return QStringLiteral("%1 is %2 a deleted item, the file's item %3 %4")
                .arg(linhaDe(r), excluida ? "" : "not", item.chave,
                     item.excluido ? "is" : "is not");
        const QString chave = g->jvk_GetHideValue(qint16(r), 0).toUpper();
        if (chave != item.chave)
            return QStringLiteral("%1 holds the key \"%2\", the file \"%3\"")
                .arg(linhaDe(r), chave, item.chave);
        // For a deleted item only its state and key are compared, not its number or texts.
        if (excluida)
            continue;
        // The number is compared without blanks at its ends even when exata is true, since it was
        // trimmed on reading.
        if (celula(r, 0).trimmed() != item.numero)
            return QStringLiteral("%1 (item %2) is numbered \"%3\", the file \"%4\"")
                .arg(linhaDe(r), item.chave, celula(r, 0), item.numero);
        for (int c = 1; c < g->jvk_Cols(); ++c) {
            const QString coluna = g->jvk_GetHideValue(0, qint16(c)).toUpper();
            // A column without a key has no counterpart in the file. The items sheet gets here
            // only with inteira true, so the second test leaves out results on the results sheet
            // alone.
            if (coluna.trimmed().isEmpty() || (!inteira && ColunaResultado(*g, c)))
                continue;
            // A cell with no record reads as empty, so a blank cell agrees with it.
            const QString salvo = item.textos.value(coluna);
            if (!Iguais(celula(r, c), salvo, exata) && !aberta(r, c))
                return QStringLiteral("%1 (item %2) holds \"%3\" in column %4, the file \"%5\"")
                    .arg(linhaDe(r), item.numero, Visto(celula(r, c)))
                    .arg(c)
                    .arg(Visto(salvo));
        }
    }
    return {};
}

// Compares a snapshot of a sheet with the file, using the snapshot's own sector and revision, so
// the sheet need not be open any more. Blanks at the ends never count as lost text.
QString Passeio::TextoPerdido(Folha f, const RetratoFolha& antes) const {
    QList<ItemArquivo> arquivo = ItensDoArquivo(antes.setor, antes.revisao);
    const bool itens = f == Folha::Itens;
    if (itens) {
        if (antes.linhas.size() != arquivo.size())
            return QStringLiteral("%1 rows, the file %2 items")
                .arg(antes.linhas.size())
                .arg(arquivo.size());
        for (int k = 0; k < antes.linhas.size(); ++k) {
            if (antes.excluidas[k] != arquivo[k].excluido)
                return QStringLiteral("row %1 deleted or not").arg(k + 1);
            if (antes.excluidas[k])
                continue;
            // Snapshot rows and columns count from 0 and the messages from 1, hence k + 1 and c +
            // 1.
            for (int c = 0; c < antes.colunas.size(); ++c) {
                const QString coluna = antes.colunas[c];
                if (coluna.isEmpty() || colunasResultado.contains(coluna))
                    continue;
                if (!Iguais(Guardado(antes.linhas[k].value(c)), arquivo[k].textos.value(coluna),
                            false))
                    return QStringLiteral("row %1 held \"%2\" in column %3, the file \"%4\"")
                        .arg(k + 1)
                        .arg(Visto(Guardado(antes.linhas[k].value(c))))
                        .arg(c + 1)
                        .arg(Visto(arquivo[k].textos.value(coluna)));
            }
        }
        return {};
    }
    // Here arquivo still includes the deleted items, so result rows are matched by key and not by
    // position, and no counts are compared.
    QHash<QString, const ItemArquivo*> porChave;
    for (const ItemArquivo& i : arquivo)
        porChave.insert(i.chave, &i);
    for (int k = 0; k < antes.linhas.size(); ++k) {
        if (antes.excluidas[k])
            continue;
        const ItemArquivo* item = porChave.value(antes.chaves[k]);
        for (int c = 0; c < antes.colunas.size(); ++c) {
            const QString coluna = antes.colunas[c];
            // The reverse of the items branch: only result columns are checked, so each kind of
            // sheet answers for its own columns.
            if (!colunasResultado.contains(coluna))
                continue;
            const QString salvo = item ? item->textos.value(coluna) : QString();
            if (!Iguais(Guardado(antes.linhas[k].value(c)), salvo, false))
                return QStringLiteral("row %1 held the result \"%2\" in column %3, the file \"%4\"")
                    .arg(k + 1)
                    .arg(Visto(Guardado(antes.linhas[k].value(c))))
                    .arg(c + 1)
                    .arg(Visto(salvo));
        }
    }
    return {};
}

// Puts the current revision into one text, a line per item in sector and key order, so two states
// can be compared as strings. Item K1 numbered 2 with texts A and B gives "K1 2 A=x/B=y", and with
// "deleted" after the number if it is deleted.
QString Passeio::Revisao() const {
    QStringList out;
    for (const QString& s : SetoresDoArquivo())
        for (const ItemArquivo& i : ItensDoArquivo(s)) {
            QStringList celulas;
            QStringList colunas = i.textos.keys();
            // Sorting keeps the text independent of the order in which the container hands out its
            // keys.
            colunas.sort();
            for (const QString& c : colunas)
                celulas << c + '=' + i.textos.value(c);
            out << i.chave + ' ' + i.numero + (i.excluido ? " deleted " : " ") + celulas.join('/');
        }
    return out.join('\n');
}

} // namespace zk::test
