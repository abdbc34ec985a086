// Items and cells of the study, the item clipboard and the opening of a new revision.
#include "data/cls_Estudo.h"

#include "data/CStr.h"
#include "data/CorRevisao.h"
#include "data/EstudoInterno.h"
#include "data/mod_Model.h"
#include "platform/db/Connection.h"

using namespace estudo_interno;

QString cls_Estudo::NumeroItensNaRevisao() {
    if (!Database || !Database->Connected())
        return QStringLiteral("0");
    const QString n = Database->GetField(
        QStringLiteral("count(*)"), QStringLiteral("item"),
        QStringLiteral("item_revi_fkey = ? and item_excluido = false"), {m_PkeyRevisao});
    return n.isEmpty() ? QStringLiteral("0") : n;
}

int cls_Estudo::NumeroItensAntesDoSetor(const QString& sPkeySetor) {
    if (!Database || !Database->Connected())
        return 0;
    // Item keys begin with the revision and the sector, so key order is sector order.
    return Database
        ->GetField(QStringLiteral("count(*)"), QStringLiteral("item"),
                   QStringLiteral("item_revi_fkey = ? and item_excluido = false and item_pkey < ?"),
                   {m_PkeyRevisao, m_PkeyRevisao + sPkeySetor})
        .toInt();
}

namespace {

// Numbers the revision's live items with keys from desde to ate (either blank: no bound) in key
// order from antes + 1, in one statement that writes only the items whose number changes. The
// numbers are compared inside the walk over the revision's index (in key order, no sort), so only
// changed items are looked up again.
bool Renumera(cls_Database& db, const QString& revisao, qint64 antes = 0,
              const QString& desde = QString(), const QString& ate = QString()) {
    QString faixa;
    QVariantList params{antes, revisao};
    if (!desde.isEmpty()) {
        faixa += QStringLiteral(" and item_pkey >= ?");
        params << desde;
    }
    if (!ate.isEmpty()) {
        faixa += QStringLiteral(" and item_pkey <= ?");
        params << ate;
    }
    return db.sqlExec(
        QStringLiteral("update item set item_descri = n.numero from ("
                       "select chave, numero from (select item_pkey as chave, "
                       "item_descri as atual, "
                       "cast(? + row_number() over (order by item_pkey) as text) as numero "
                       "from item where item_revi_fkey = ? and item_excluido = false%1) "
                       "where atual is not numero) as n "
                       "where item.item_pkey = n.chave")
            .arg(faixa),
        params);
}

} // namespace

bool cls_Estudo::ReordenaItens() {
    if (!Database || !Database->Connected())
        return false;
    return Renumera(*Database, m_PkeyRevisao);
}

bool cls_Estudo::ReordenaItens(const QString& sPkeySetor) {
    if (!Database || !Database->Connected())
        return false;
    // Numbers run 1.. over the revision's live items in key order, and every save keeps them so:
    // the items before the sector keep theirs, so the sector continues from the one before it,
    // and the items after it move only when the sector's count moved. Whatever does not fit that
    // (another sector's item among this one's keys, a number that is not one) renumbers the
    // whole revision as before.
    zk::db::Connection& c = Database->Connection();
    const QString prefixo = m_PkeyRevisao + sPkeySetor;
    int n = 0;
    QString primeiro = prefixo, ultimo = prefixo;
    if (auto rst = c.query(QStringLiteral("select count(*), min(item_pkey), max(item_pkey) from "
                                          "item where item_seto_fkey = ? and item_revi_fkey = ? "
                                          "and item_excluido = false"),
                           {sPkeySetor, m_PkeyRevisao});
        rst && !rst->eof()) {
        n = rst->value(0).toInt();
        if (n > 0) {
            primeiro = rst->value(1).toString();
            ultimo = rst->value(2).toString();
        }
    } else {
        return ReordenaItens();
    }
    if (n > 0) {
        const auto rst = c.query(QStringLiteral("select count(*) from item where item_revi_fkey = "
                                                "? and item_excluido = false and item_pkey "
                                                "between ? and ?"),
                                 {m_PkeyRevisao, primeiro, ultimo});
        if (!rst || rst->eof() || rst->value(0).toInt() != n)
            return ReordenaItens();
    }
    // The number of the live item next to the sector on one side, 0 when there is none and -1
    // when what is stored is not a number.
    auto vizinho = [&](const QString& sql, const QString& chave) {
        const auto rst = c.query(sql, {m_PkeyRevisao, chave});
        if (!rst)
            return qint64(-1);
        if (rst->eof())
            return qint64(0);
        const QString texto = rst->value(0).toString();
        bool ok = false;
        const qint64 v = texto.toLongLong(&ok);
        return ok && v > 0 && QString::number(v) == texto ? v : qint64(-1);
    };
    const qint64 antes = vizinho(
        QStringLiteral("select item_descri from item where item_revi_fkey = ? and item_excluido = "
                       "false and item_pkey < ? order by item_pkey desc limit 1"),
        primeiro);
    const qint64 depois = vizinho(
        QStringLiteral("select item_descri from item where item_revi_fkey = ? and item_excluido = "
                       "false and item_pkey > ? order by item_pkey limit 1"),
        ultimo);
    if (antes < 0 || depois < 0)
        return ReordenaItens();
    // The sector alone, or from it to the end of the revision when the next item moves.
    const bool bAteOFim = depois != 0 && depois != antes + n + 1;
    return Renumera(*Database, m_PkeyRevisao, antes, primeiro, bAteOFim ? QString() : ultimo);
}

bool cls_Estudo::SalvaItem(int iPosicao, QString& sReturnPkeyItem, QString& sPkeyItem,
                           const QString& sItemDescri, bool bItemExcluido,
                           const QString& sPkeySetor) {
    if (iPosicao > 999) {
        Aviso(QStringLiteral("Não é possível incluir mais de 999 itens em um setor."));
        return false;
    }
    if (!Database || !Database->Connected())
        return false;
    const QString posicao = mod_Model::PreencheZeros(QString::number(iPosicao), 3, 1);
    sReturnPkeyItem = m_PkeyRevisao + sPkeySetor + posicao;
    if (m_PkeyRevisao != kRevisaoZero) {
        if (TrimEspacos(sPkeyItem).isEmpty())
            sPkeyItem = sReturnPkeyItem;
    } else {
        sPkeyItem.clear();
    }
    Cls_Record& r = Database->Record;
    r.AddNew(QStringLiteral("Item"));
    r.Fd(QStringLiteral("item_pkey"), sReturnPkeyItem, tcTexto, 1, false);
    r.Fd(QStringLiteral("item_revi_fkey"), m_PkeyRevisao, tcTexto, 1, false);
    r.Fd(QStringLiteral("item_seto_fkey"), sPkeySetor, tcTexto, 1, false);
    r.Fd(QStringLiteral("item_posicao"), posicao, tcTexto, 1, false);
    if (!TrimEspacos(sPkeyItem).isEmpty())
        r.Fd(QStringLiteral("item_revi_item_fkey"), sPkeyItem, tcTexto, 1, false);
    r.Fd(QStringLiteral("item_Descri"), sItemDescri, tcTexto, 1, false);
    r.Fd(QStringLiteral("item_excluido"), bItemExcluido, tcBoolean, 1, false);
    r.CreateSQL();
    return Database->sqlExec(r.Sql());
}

bool cls_Estudo::SalvaItemConteudo(const QString& sPkeyItem, const QString& sPkeyEstudoColuna,
                                   const QString& sDescricao,
                                   const QString& sPkeyItemConteudoCorrespondenteRevisao) {
    if (!Database || !Database->Connected())
        return false;
    Cls_Record& r = Database->Record;
    r.AddNew(QStringLiteral("ItemConteudo"));
    r.Fd(QStringLiteral("itco_Pkey"), sPkeyItem + sPkeyEstudoColuna, tcTexto, 1, false);
    r.Fd(QStringLiteral("itco_item_Fkey"), sPkeyItem, tcTexto, 1, false);
    r.Fd(QStringLiteral("itco_esco_Fkey"), sPkeyEstudoColuna, tcTexto, 1, false);
    r.Fd(QStringLiteral("itco_descri"), sDescricao, tcTexto, 1, false);
    if (m_PkeyRevisao != kRevisaoZero &&
        !TrimEspacos(sPkeyItemConteudoCorrespondenteRevisao).isEmpty())
        r.Fd(QStringLiteral("itco_revi_itco_Fkey"), sPkeyItemConteudoCorrespondenteRevisao, tcTexto,
             1, false);
    r.CreateSQL();
    return Database->sqlExec(r.Sql());
}

bool cls_Estudo::VerificaAlteracaoConteudo(const QString& sConteudo, const QString& /*sPkeyItem*/,
                                           const QString& sPkeyEstudoColuna,
                                           const QString& sPkeyItemCorrespondente,
                                           QString& sPkeyRevisao) {
    if (TrimEspacos(sPkeyRevisao).isEmpty())
        sPkeyRevisao = m_PkeyRevisao;
    if (sPkeyRevisao == kRevisaoZero)
        return true;
    if (!Database || !Database->Connected())
        return false;
    // Compared as the sheet colours it, so both call the same cells changed.
    Recordset rst;
    return Database->OpenRst(rst,
                             QStringLiteral("select itco_descri from itemconteudo "
                                            "where itco_pkey = ?"),
                             {sPkeyItemCorrespondente + sPkeyEstudoColuna}) &&
           mod_Generic::MesmoConteudo(CStr(rst->value(0)), sConteudo);
}

bool cls_Estudo::VerificaAlteracaoItem(const QString& /*sPkeyItem*/,
                                       const QString& sPkeyItemCorrespondente,
                                       QString& sPkeyRevisao) {
    if (TrimEspacos(sPkeyRevisao).isEmpty())
        sPkeyRevisao = m_PkeyRevisao;
    if (sPkeyRevisao == kRevisaoZero)
        return false;
    return sPkeyItemCorrespondente.left(3) == sPkeyRevisao;
}

void cls_Estudo::CopyItem(const QString& sItemDesc, const QString& sItemDescHide, int iCol) {
    m_ItemColunas = iCol;
    if (iCol <= 0) {
        m_ItemTexto.clear();
        m_ItemOculto.clear();
        return;
    }
    if (iCol == 1) {
        m_ItemTexto.clear();
        m_ItemOculto.clear();
    }
    // Index 0 stays unused: columns count from 1.
    while (m_ItemTexto.size() <= iCol) {
        m_ItemTexto.append(QString());
        m_ItemOculto.append(QString());
    }
    m_ItemTexto[iCol] = sItemDesc;
    m_ItemOculto[iCol] = sItemDescHide;
}

bool cls_Estudo::PasteItem(int iCol, QString& sReturnValue, QString& sReturnHideValue) {
    if (m_ItemColunas <= 0 || iCol < 1 || iCol > m_ItemColunas || iCol >= m_ItemTexto.size())
        return false;
    sReturnValue = m_ItemTexto[iCol];
    sReturnHideValue = m_ItemOculto[iCol];
    return true;
}

bool cls_Estudo::AbrirRevisao() {
    if (!Database || !Database->Connected())
        return false;
    const QString chaveVelha =
        Database->GetMaxCode(QStringLiteral("revi_pkey"), QStringLiteral("revisao"), QString());
    const QString sequenVelha =
        Database->GetMaxCode(QStringLiteral("revi_sequen"), QStringLiteral("revisao"), QString());
    const int numero = TrimEspacos(sequenVelha).toInt();
    if (numero + 1 > 99) {
        Aviso(QStringLiteral("Não é possível abrir mais revisões no estudo. "
                             "O limite máximo foi alcançado."));
        return false;
    }
    const QString sequenNova = mod_Model::PreencheZeros(QString::number(numero + 1), 2, 1);
    const QString chaveNova = QStringLiteral("1") + sequenNova;

    const bool ok = EmTransacao(*Database, [&] {
        Cls_Record& r = Database->Record;
        r.AddNew(QStringLiteral("revisao"));
        r.Fd(QStringLiteral("revi_pkey"), chaveNova, tcTexto, 1, false);
        r.Fd(QStringLiteral("revi_estu_fkey"), QStringLiteral("1"), tcTexto, 1, false);
        r.Fd(QStringLiteral("revi_Descri"), QStringLiteral("Revisão ") + QString::number(numero),
             tcTexto, 1, false);
        r.Fd(QStringLiteral("revi_sequen"), sequenNova, tcTexto, 1, false);
        r.Fd(QStringLiteral("revi_fechado"), false, tcBoolean, 1, false);
        r.CreateSQL();
        if (!Database->sqlExec(r.Sql()))
            return false;

        // The live items, renumbered from 001 in each sector and from 1 over the revision;
        // each points back at the item it was copied from. Deleted items stay behind.
        if (!Database->sqlExec(
                QStringLiteral(
                    "insert into Item (item_pkey, item_revi_fkey, item_seto_fkey, item_posicao, "
                    "item_revi_item_fkey, item_Descri) "
                    "select ? || item_seto_fkey || posicao, ?, item_seto_fkey, posicao, "
                    "item_pkey, numero from ("
                    "select item_pkey, item_seto_fkey, "
                    "substr('00' || row_number() over "
                    "(partition by item_seto_fkey order by item_pkey), -3) as posicao, "
                    "cast(row_number() over (order by item_pkey) as text) as numero "
                    "from Item where item_revi_fkey = ? and item_excluido = false) "
                    "order by item_pkey"),
                {chaveNova, chaveNova, chaveVelha}))
            return false;

        // Their cells, each pointing back at the cell it was copied from.
        if (!Database->sqlExec(
                QStringLiteral(
                    "insert into ItemConteudo (itco_Pkey, itco_item_Fkey, itco_esco_Fkey, "
                    "itco_descri, itco_revi_itco_Fkey) "
                    "select n.item_pkey || ifnull(c.itco_esco_Fkey, ''), n.item_pkey, "
                    "c.itco_esco_Fkey, c.itco_descri, c.itco_Pkey "
                    "from Item n inner join ItemConteudo c on c.itco_item_Fkey = "
                    "n.item_revi_item_fkey where n.item_revi_fkey = ? order by c.itco_Pkey"),
                {chaveNova}))
            return false;

        // The parameter and guide word of each deviation cell: the first row of the old cell.
        if (m_EstudoAtual == 2 &&
            !Database->sqlExec(
                QStringLiteral(
                    "insert into GuiaDesvioPerigo (gudp_pkey, gudp_itco_fkey, "
                    "gudp_guia_Parametro, gudp_guia_PalavraGuia) "
                    "select n.itco_Pkey, n.itco_Pkey, "
                    "case when trim(g.gudp_guia_Parametro) = '' then null "
                    "else g.gudp_guia_Parametro end, "
                    "case when trim(g.gudp_guia_PalavraGuia) = '' then null "
                    "else g.gudp_guia_PalavraGuia end "
                    "from Item i inner join ItemConteudo n on n.itco_item_Fkey = i.item_pkey "
                    "inner join GuiaDesvioPerigo g on g.rowid = (select min(rowid) from "
                    "GuiaDesvioPerigo where gudp_itco_fkey = n.itco_revi_itco_Fkey) "
                    "where i.item_revi_fkey = ?"),
                {chaveNova}))
            return false;
        return true;
    });
    if (ok)
        SetPkeyRevisao(chaveNova);
    return ok;
}
