#include "methodologies/hazop/mod_HazopPlanilha.h"

#include "data/CorRevisao.h"
#include "data/cls_Estudo.h"
#include "data/forms/GradeCelvix.h"
#include "data/mod_Generic.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "methodologies/hazop/TipoCampoHazop.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "methodologies/hazop/mod_HazopPalavraGuia.h"
#include "platform/db/Recordset.h"
#include "worksheet/mod_Planilha.h"

#include <QHash>
#include <QSet>

using CelvixLib::Celvix;

namespace mod_Hazop {

namespace {

const QString kFrequencia = QStringLiteral("esco0010");
const QString kSeveridade = QStringLiteral("esco0009");
const QString kRisco = QStringLiteral("esco0011");
const QString kDesvio = QStringLiteral("esco0003");
const QString kParametro = QStringLiteral("esco0012");
const QString kPalavraGuia = QStringLiteral("esco0008");
const QString kAcao = QStringLiteral("esco0013");
const QString kPrazo = QStringLiteral("esco0014");
constexpr qint16 kAlinhaCabecalho = 4;
constexpr qint16 kAlinhaCentro = 3;

cls_Database& Db() {
    return *gEstudo->Database;
}
cls_Hazop* Hazop() {
    return gEstudo->Estudo_HAZOP.get();
}
QString PkeyCampo(int campo) {
    return Hazop() ? Hazop()->RetornaPkeyCampo(campo) : QString();
}
QString Texto(const Recordset& rst, const char* campo) {
    return rst->value(QString::fromLatin1(campo)).toString();
}

qint16 AdicionaColuna(Celvix& flx, const QString& sCaption, qint32 iLargura) {
    qint16 col = 0;
    flx.jvk_AddCol(sCaption, col, QString::number(iLargura), kAlinhaCabecalho);
    flx.jvk_oFlexGrid->setCellFontBoldAt(0, col, true);
    return col;
}

// Grid column of each column key of the header, so that cells find their column by key.
QHash<QString, qint16> ColunasPorChave(const Celvix& flx) {
    QHash<QString, qint16> colunas;
    for (qint16 c = flx.jvk_Cols() - 1; c >= 1; --c)
        colunas.insert(flx.jvk_GetHideValue(0, c).toUpper(), c);
    return colunas;
}

// The item number the item had in the previous revision.
QString NumeroAnterior(const QString& sPkeyItemAnterior) {
    return Db().GetField(QStringLiteral("item_descri"), QStringLiteral("Item"),
                         QStringLiteral("item_pkey = ?"), {sPkeyItemAnterior});
}

void MesclaExcluido(Celvix& flx, qint16 row, const QString& sPkeyItemAnterior) {
    QString texto = mod_Generic::TextoItemExcluido(NumeroAnterior(sPkeyItemAnterior));
    flx.jvk_MergeCells(row, texto, true, mod_Generic::CorItemExcluido);
}

// The items of one sector and revision with their cells, by index searches from the sector's
// items (a cell without its study column still comes, with no column fields), in item and column
// order.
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

// Field numbers of kSelectItens, in its select list.
enum CampoItens {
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
    return rst->value(campo).toString();
}

// Parameter and guide word of each deviation cell of the sector, by cell key in upper case:
// one query for the sheet instead of one per cell.
QHash<QString, std::pair<QString, QString>> GuiasDoSetor(const QString& sPkeySetor) {
    QHash<QString, std::pair<QString, QString>> guias;
    Recordset rst;
    if (!Db().OpenRst(rst,
                      QStringLiteral(
                          "SELECT g.gudp_pkey, g.gudp_guia_parametro, g.gudp_guia_PalavraGuia "
                          "FROM Item i INNER JOIN ItemConteudo c ON c.itco_item_Fkey = i.item_Pkey "
                          "INNER JOIN GuiaDesvioPerigo g ON g.gudp_pkey = c.itco_pkey "
                          "WHERE i.item_seto_Fkey = ? AND i.item_revi_Fkey = ?"),
                      {sPkeySetor, gEstudo->PkeyRevisao()}))
        return guias;
    for (; !rst->eof(); rst->moveNext())
        guias.insert(Texto(rst, 0).toUpper(), {Texto(rst, 1), Texto(rst, 2)});
    return guias;
}

} // namespace

const QString& SelectItens() {
    return kSelectItens;
}

void CarregaCategorias(QStringList& vCategorias, int Tipo) {
    if (!gEstudo || !gEstudo->Database)
        return;
    QString sql = QStringLiteral("select coca_cate from ColunaCategorias ");
    QVariantList params;
    if (Tipo == 2 || Tipo == 3) {
        // The codes of the study's own frequency or severity column, whatever their first letter.
        sql += QStringLiteral("where coca_esco_fkey = ? ");
        params << PkeyCampo(Tipo == 2 ? TipoCampoHazop::Frequencia : TipoCampoHazop::Severidade);
    }
    sql += QStringLiteral("order by coca_cate");
    Recordset rst;
    if (!Db().OpenRst(rst, sql, params))
        return;
    for (; !rst->eof(); rst->moveNext())
        vCategorias << rst->value(0).toString();
    vCategorias << QStringLiteral("ND");
}

void MontaPlanilhaItens(Celvix& flx, const QString& sPkeySetor) {
    flx.setJvk_AutoSize(true);
    flx.setJvk_NavegacaoAutomatica(true);
    flx.jvk_oFlexGrid->setBackColorBkg(16777215);

    const bool bFechada = gEstudo->StatusRevisao() == 2;
    const bool bTradicional = gEstudo->EstudoAtual() == 2;
    Recordset rst;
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
        const QVariant largura = rst->value(QStringLiteral("EsCT_Width_Value"));
        qint16 col = 0;
        if (bPrimeira) {
            col = AdicionaColuna(flx, Texto(rst, "EsCo_Descri"),
                                 largura.isNull() ? 400 : largura.toInt());
            const QVariant altura = rst->value(QStringLiteral("EsCT_Height_Value"));
            if (!altura.isNull())
                flx.jvk_oFlexGrid->setRowHeight(0, altura.toInt());
        } else {
            const bool bLista = tipo == kFrequencia || tipo == kSeveridade;
            const bool bGuiado =
                bTradicional && (tipo == kDesvio || tipo == kParametro || tipo == kPalavraGuia);
            const int padrao = bLista || tipo == kRisco ? 550 : 2000;
            col = AdicionaColuna(flx, Texto(rst, "EsCo_Descri"),
                                 largura.isNull() ? padrao : largura.toInt());
            if (!bFechada && tipo != kRisco && !bGuiado)
                flx.jvk_SetControl(col, bLista ? CelvixLib::Control_ComboBox
                                               : CelvixLib::Control_TextBox);
            if (bLista) {
                QStringList lista;
                CarregaCategorias(lista, tipo == kFrequencia ? 2 : 3);
                flx.jvk_SetCboValues(col, lista);
            }
        }
        bPrimeira = false;
        mod_Generic::GuardaNomeLista(tipo, col);
        flx.jvk_SetHideValue(0, col, Texto(rst, "EsCo_Pkey"));
        flx.jvk_SetHideValue2(0, col, tipo);
        if (tipo == kAcao || tipo == kPrazo)
            ocultas << col;
    }
    flx.setJvk_FixedCols(1);
    CarregaItens(flx, sPkeySetor);
    for (qint16 col : ocultas)
        flx.jvk_ColWidth(col, 0);
    flx.setJvk_AutoSize(true);
    GradeCelvix grade(flx);
    mod_Generic::MarcaAlteracoesPlanilha(grade, Db(), gEstudo->PkeyRevisao());
}

bool CarregaItens(Celvix& flx, const QString& sPkeySetor) {
    const QString desvio = PkeyCampo(TipoCampoHazop::DesvioPerigo).toUpper();
    const QSet<QString> centradas{PkeyCampo(TipoCampoHazop::Frequencia).toUpper(),
                                  PkeyCampo(TipoCampoHazop::Severidade).toUpper(),
                                  PkeyCampo(TipoCampoHazop::Risco).toUpper()};
    const bool bTradicional = gEstudo->EstudoAtual() == 2;
    const QHash<QString, qint16> colunas = ColunasPorChave(flx);

    const auto guias =
        bTradicional ? GuiasDoSetor(sPkeySetor) : QHash<QString, std::pair<QString, QString>>();

    Recordset rst;
    if (!Db().OpenRst(rst, kSelectItens, {sPkeySetor, gEstudo->PkeyRevisao()}))
        return false;
    int posicao = 0;
    qint16 row = 0;
    bool bExcluido = false;
    for (; !rst->eof(); rst->moveNext()) {
        const int pos = Texto(rst, fItemPosicao).toInt();
        if (pos != posicao || row == 0) {
            flx.jvk_AddRow(row);
            flx.jvk_SetHideValue(row, 0, Texto(rst, fItemPkey));
            flx.jvk_SetHideValue2(row, 0, Texto(rst, fItemAnterior));
            bExcluido = rst->value(fItemExcluido).toBool();
            if (bExcluido)
                MesclaExcluido(flx, row, Texto(rst, fItemAnterior));
            posicao = pos;
        }
        if (bExcluido)
            continue;
        flx.jvk_SetValue(row, 0, Texto(rst, fItemDescri), QString(), false, kAlinhaCentro);
        const QString chave = Texto(rst, fColunaPkey).toUpper();
        const qint16 col = colunas.value(chave, 0);
        if (col < 1) // a cell whose column is not on the sheet
            continue;
        QString oculto = Texto(rst, fCelulaAnterior);
        if (bTradicional && chave == desvio) {
            const auto guia = guias.value(Texto(rst, fCelulaPkey).toUpper());
            oculto = mod_HazopPalavraGuia::MontaChaveDesvio(oculto, guia.first, guia.second);
        }
        flx.jvk_SetValue(row, col, Texto(rst, fCelulaDescri), oculto, false,
                         centradas.contains(chave) ? kAlinhaCentro : 0);
    }
    return true;
}

bool SalvaItens(const Celvix& flx, const QString& sPkeySetor) {
    cls_Database& db = Db();
    const QString revisao = gEstudo->PkeyRevisao();
    const bool bTradicional = gEstudo->EstudoAtual() == 2;
    const QString desvio = PkeyCampo(TipoCampoHazop::DesvioPerigo);
    return mod_Planilha::SalvaEmTransacao(db, -4, [&] {
        // The cells and guide rows go with their items (declared cascades).
        if (!db.sqlExec(
                QStringLiteral("delete from item where item_revi_fkey = ? and item_seto_fkey = ?"),
                {revisao, sPkeySetor}))
            return false;
        const int linhas = flx.jvk_Rows();
        const int colunas = flx.jvk_Cols();
        for (int r = 1; r < linhas; ++r) {
            const QString numero = flx.jvk_GetValue(r, 0).trimmed();
            const bool bMesclada = flx.jvk_VerifyMerge(r);
            QString anterior;
            if (revisao != mod_Generic::kPrimeiraRevisao) {
                anterior = flx.jvk_GetHideValue2(r, 0);
                if (anterior.left(3).compare(revisao, Qt::CaseInsensitive) == 0)
                    anterior.clear();
            }
            QString novo;
            if (!gEstudo->SalvaItem(r, novo, anterior, numero, bMesclada, sPkeySetor))
                return false;
            if (bMesclada)
                continue;
            const bool bNovoNaRevisao = anterior == novo;
            for (int c = 1; c < colunas; ++c) {
                const QString chave = flx.jvk_GetHideValue(0, c);
                const QString oculto = flx.jvk_GetHideValue(r, c);
                const bool bDesvio = bTradicional && !desvio.isEmpty() &&
                                     chave.compare(desvio, Qt::CaseInsensitive) == 0;
                QString ponteiro =
                    bDesvio ? oculto.left(mod_HazopPalavraGuia::kTamanhoChave) : oculto;
                if (bNovoNaRevisao)
                    ponteiro.clear();
                if (!gEstudo->SalvaItemConteudo(novo, chave, flx.jvk_GetValue(r, c), ponteiro))
                    return false;
                if (bDesvio) {
                    QString parametro, palavra;
                    mod_HazopPalavraGuia::SeparaChaveDesvio(oculto, parametro, palavra);
                    if (!Hazop() ||
                        !Hazop()->SalvaGuiaDesvioPerigo(novo, chave, parametro, palavra))
                        return false;
                }
            }
        }
        return gEstudo->ReordenaItens();
    });
}

void MontaPlanilhaResultados(Celvix& flx, const QString& sPkeySetor) {
    cls_Database& db = Db();
    const QString chave1 = PkeyCampo(TipoCampoHazop::Numero);
    const QString chave2 = PkeyCampo(TipoCampoHazop::Item);
    const QString chave7 = PkeyCampo(TipoCampoHazop::Resultado);
    QHash<QString, int> larguras;
    QVariant altura;
    Recordset rst;
    if (db.OpenRst(rst,
                   QStringLiteral("SELECT * FROM EstudoColuna INNER JOIN EstudoColunaTamanhos ON "
                                  "EstudoColuna.EsCo_PKey = EstudoColunaTamanhos.EsCT_EsCo_Fkey "
                                  "WHERE EstudoColunaTamanhos.EsCT_Tipo_FKey = ? ORDER BY "
                                  "EsCo_Sequen"),
                   {QString::fromLatin1(mod_Generic::kPlanilhaResultados)})) {
        for (; !rst->eof(); rst->moveNext()) {
            const QString chave = Texto(rst, "EsCT_EsCo_FKey").toUpper();
            if (!chave.isEmpty() && (chave == chave1.toUpper() || chave == chave2.toUpper() ||
                                     chave == chave7.toUpper()))
                larguras.insert(chave, rst->value(QStringLiteral("EsCT_Width_Value")).toInt());
            altura = rst->value(QStringLiteral("EsCT_Height_Value"));
        }
    }
    auto largura = [&](const QString& chave, int padrao) {
        const int l = larguras.value(chave.toUpper(), 0);
        return l == 0 ? padrao : l;
    };
    const bool bAberta = gEstudo->StatusRevisao() == 1;
    cls_Hazop* h = Hazop();
    auto nome = [&](int campo) { return h ? h->RetornaNomeCampo(campo) : QString(); };

    AdicionaColuna(flx, nome(TipoCampoHazop::Numero), largura(chave1, 400));
    flx.jvk_SetHideValue(0, 0, chave1);
    if (!altura.isNull())
        flx.jvk_oFlexGrid->setRowHeight(0, altura.toInt());
    const qint16 col2 = AdicionaColuna(flx, nome(TipoCampoHazop::Item), largura(chave2, 1700));
    flx.jvk_SetHideValue(0, col2, chave2);
    flx.jvk_SetHideValue2(0, col2, QStringLiteral("esco0002"));
    const qint16 col7 = AdicionaColuna(flx, nome(TipoCampoHazop::Resultado), largura(chave7, 3500));
    flx.jvk_SetHideValue(0, col7, chave7);
    flx.jvk_SetHideValue2(0, col7, QStringLiteral("esco0007"));

    // The follow-up pair in the study's column order.
    QHash<QString, qint16> colunaDoTipo{{QStringLiteral("esco0002"), col2},
                                        {QStringLiteral("esco0007"), col7}};
    Recordset seg;
    if (db.OpenRst(seg,
                   QStringLiteral("select * from estudocoluna left join EstudoColunaTamanhos on "
                                  "EstudoColuna.esco_pkey = EstudoColunaTamanhos.esct_esco_fkey "
                                  "where (esco_tipo_fkey = ? or esco_tipo_fkey = ?) and "
                                  "esct_tipo_fkey = ? order by esco_sequen"),
                   {kAcao, kPrazo, QString::fromLatin1(mod_Generic::kPlanilhaResultados)})) {
        for (; !seg->eof(); seg->moveNext()) {
            const QString tipo = Texto(seg, "esco_tipo_fkey");
            const QVariant l = seg->value(QStringLiteral("EsCT_Width_Value"));
            const qint16 col =
                AdicionaColuna(flx,
                               nome(tipo == kAcao ? TipoCampoHazop::Acompanhamento1
                                                  : TipoCampoHazop::Acompanhamento2),
                               l.isNull() ? (tipo == kAcao ? 2000 : 1200) : l.toInt());
            if (bAberta)
                flx.jvk_SetControl(col, CelvixLib::Control_TextBox);
            flx.jvk_SetHideValue(0, col, Texto(seg, "EsCo_Pkey"));
            flx.jvk_SetHideValue2(0, col, tipo);
            colunaDoTipo.insert(tipo, col);
        }
    }
    flx.setJvk_AutoSize(true);
    flx.setJvk_FixedCols(1);

    Recordset itens;
    if (!db.OpenRst(itens, kSelectItens, {sPkeySetor, gEstudo->PkeyRevisao()}))
        return;
    int posicao = 0;
    qint16 row = 0;
    bool bExcluido = false;
    for (; !itens->eof(); itens->moveNext()) {
        const int pos = Texto(itens, fItemPosicao).toInt();
        if (pos != posicao || row == 0) {
            flx.jvk_AddRow(row);
            bExcluido = itens->value(fItemExcluido).toBool();
            if (bExcluido)
                MesclaExcluido(flx, row, Texto(itens, fItemAnterior));
            posicao = pos;
        }
        if (bExcluido)
            continue;
        flx.jvk_SetValue(row, 0, Texto(itens, fItemDescri), Texto(itens, fItemPkey), false,
                         kAlinhaCentro);
        flx.jvk_SetHideValue2(row, 0, Texto(itens, fItemAnterior));
        const qint16 col = colunaDoTipo.value(Texto(itens, fColunaTipo), 0);
        if (col > 0)
            flx.jvk_SetValue(row, col, Texto(itens, fCelulaDescri), Texto(itens, fCelulaAnterior));
    }
}

} // namespace mod_Hazop
