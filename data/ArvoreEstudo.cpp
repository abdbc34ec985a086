/*
 * Turns the open study's rows into plain lists that a window can show. The tree comes from one
 * query joining the study to its sectors: fixed nodes first, then a group of nodes for each
 * sector. Nodes are tied together only by their text keys, and a parent is placed before its
 * children so that they can be added in list order. The revision entries come from a second query,
 * one per row, and share their wording with the function that gives a single entry's text.
 */
#include "data/ArvoreEstudo.h"

#include "data/cls_Database.h"

namespace mod_Generic {

namespace {

const QString kFechado = QStringLiteral("Fechado");
const QString kAberto = QStringLiteral("Aberto");
const QString kDadosEstudo = QStringLiteral("DadosEstudo");

// Leaves corTexto unset; a caller that wants a colour sets it on the returned node.
NoArvore No(const QString& chave, const QString& pai, const QString& texto, const QString& imagem,
            const QString& imagemExpandida, bool negrito, std::optional<bool> expandido) {
    NoArvore no;
    no.chave = chave;
    no.pai = pai;
    no.texto = texto;
    no.imagem = imagem;
    no.imagemExpandida = imagemExpandida;
    no.negrito = negrito;
    no.expandido = expandido;
    return no;
}

} // namespace

std::vector<NoArvore> NosArvoreEstudo(cls_Database& db, bool revisaoAberta, bool comResultados) {
    std::vector<NoArvore> nos;
    Recordset rst;
    // The left join still gives one row, with null sector columns, for a study without sectors, so
    // the fixed nodes can be filled. If the query fails the list goes back empty, without even the
    // roots.
    if (!db.OpenRst(
            rst, QStringLiteral("SELECT Estudo.estu_Empresa, Estudo.estu_Planta, setor.seto_Pkey, "
                                "setor.seto_Descri"
                                " FROM Estudo left JOIN setor ON Estudo.estu_Pkey = "
                                "setor.seto_estu_fkey ")))
        return nos;

    NoArvore ww =
        No(QStringLiteral("WW"), {},
           revisaoAberta ? QStringLiteral("Revisão Aberta") : QStringLiteral("Revisão Fechada"),
           revisaoAberta ? QString() : QStringLiteral("revi_fechado"), {}, true, {});
    ww.corTexto = revisaoAberta ? kCorRevisaoAberta : kCorRevisaoFechada;
    nos.push_back(ww);
    // The company name is read from the first row, so this must come before the loop moves the
    // recordset.
    nos.push_back(No(QStringLiteral("PP"), {}, rst->value("estu_Empresa").toString(), kFechado,
                     kAberto, true, true));
    nos.push_back(No(QStringLiteral("RI"), QStringLiteral("PP"),
                     QStringLiteral("Relatório Integral"), kFechado, kAberto, true, true));
    if (comResultados)
        nos.push_back(No(QStringLiteral("RS"), QStringLiteral("PP"), QStringLiteral("Resultados"),
                         kFechado, kAberto, true, true));

    for (; !rst->eof(); rst->moveNext()) {
        const QVariant pkey = rst->value("seto_Pkey");
        // The row of a study without sectors: it has served the root's caption and gives no sector
        // nodes.
        if (pkey.isNull())
            continue;
        const QString setor = pkey.toString();
        const QString descricao = rst->value("seto_Descri").toString();
        // Sector "001" gives SS001 under RI, with FR001 and DE001 below it, and RS001 under RS
        // when results are shown. The sector key after the prefix keeps RS001 apart from its
        // parent RS.
        const QString ss = QStringLiteral("SS") + setor;
        nos.push_back(No(ss, QStringLiteral("RI"), descricao, kFechado, kAberto, true, false));
        if (comResultados)
            nos.push_back(No(QStringLiteral("RS") + setor, QStringLiteral("RS"), descricao,
                             kDadosEstudo, kAberto, true, {}));
        nos.push_back(No(QStringLiteral("FR") + setor, ss,
                         QStringLiteral("Identificação do Estudo"), kDadosEstudo, kAberto, false,
                         false));
        nos.push_back(No(QStringLiteral("DE") + setor, ss, QStringLiteral("Dados do Estudo"),
                         kDadosEstudo, kAberto, false, false));
    }
    return nos;
}

QString ItemComboRevisao(int n, bool fechada) {
    return QStringLiteral("Revisão ") + QString::number(n) +
           (fechada ? QStringLiteral(" - Fechada") : QStringLiteral(" - Aberta"));
}

std::vector<ItemRevisao> ItensComboRevisao(cls_Database& db) {
    std::vector<ItemRevisao> itens;
    Recordset rst;
    if (!db.OpenRst(rst, QStringLiteral("select * from revisao order by revi_sequen")))
        return itens;
    // n counts rows and ignores the stored number: sequences 2, 5 and 9 are shown as revisions 0,
    // 1 and 2. The entry's key is what leads back to the stored row.
    for (int n = 0; !rst->eof(); rst->moveNext(), ++n)
        itens.push_back({ItemComboRevisao(n, rst->value("revi_fechado").toBool()),
                         rst->value("revi_pkey").toString()});
    return itens;
}

} // namespace mod_Generic
