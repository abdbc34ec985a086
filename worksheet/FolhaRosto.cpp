/*
 * Loads, creates and changes a sector and its team in the current study's database. The loading
 * functions give empty values when nothing is found. Both writing functions run their steps inside
 * mod_Planilha::SalvaEmTransacao, where a step that fails returns false and gives up the whole
 * write. A new sector is stored through gEstudo and the methodology, while a change writes the
 * tables setor and setorequipe directly. Db() goes through gEstudo, so a study must be open before
 * these functions are called.
 */
#include "worksheet/FolhaRosto.h"

#include "data/Cls_Record.h"
#include "data/cls_Estudo.h"
#include "data/mod_Model.h"
#include "methodologies/cls_Metodologia.h"
#include "worksheet/mod_Planilha.h"

namespace FolhaRosto {

namespace {

cls_Database& Db() {
    return *gEstudo->Database;
}
// A null field becomes an empty string, so the callers see no difference between the two.
QString Texto(const Recordset& rst, const char* campo) {
    return rst->value(QString::fromLatin1(campo)).toString();
}
// The last sector code of the series ("01" .. "99", "A0" .. "ZZ").
const QString kUltimoCodigo = QStringLiteral("ZZ");

} // namespace

Setor CarregaSetor(const QString& sPkeySetor) {
    Setor s;
    Recordset rst;
    // An empty key stands for a sector still to be created: it gets the study's company and plant
    // and today's date at midnight, with no end date.
    if (sPkeySetor.isEmpty()) {
        if (Db().OpenRst(rst, QStringLiteral("SELECT Estudo.estu_Empresa, Estudo.estu_Planta "
                                             "from estudo ")))
            s.empresa = Texto(rst, "estu_empresa"), s.planta = Texto(rst, "estu_planta");
        s.data = QDateTime(QDate::currentDate(), QTime());
        return s;
    }
    if (!Db().OpenRst(rst,
                      QStringLiteral("SELECT Estudo.estu_Empresa, Estudo.estu_Planta, "
                                     "setor.seto_obs,setor.seto_Descri, setor.seto_DocRefe, "
                                     "setor.seto_Data, setor.seto_DataEnd from (estudo Inner "
                                     "JOIN setor ON setor.seto_estu_fkey = estudo.estu_pkey) "
                                     "where setor.seto_pkey = ?"),
                      {sPkeySetor}))
        return s;
    s.empresa = Texto(rst, "estu_empresa");
    s.planta = Texto(rst, "estu_planta");
    s.descri = Texto(rst, "seto_descri");
    s.docrefe = Texto(rst, "seto_docrefe");
    s.obs = Texto(rst, "seto_obs");
    s.data = rst->value(QStringLiteral("seto_data")).toDateTime();
    // A null end date leaves dataEnd unset, and AlteraSetor writes an unset dataEnd back as Null.
    const QVariant fim = rst->value(QStringLiteral("seto_dataend"));
    if (!fim.isNull() && fim.isValid())
        s.dataEnd = fim.toDateTime();
    return s;
}

QList<Membro> CarregaEquipe(const QString& sPkeySetor) {
    QList<Membro> equipe;
    Recordset rst;
    if (sPkeySetor.isEmpty() ||
        !Db().OpenRst(rst,
                      QStringLiteral("select * from setorequipe where seeq_seto_fkey = ? "
                                     "order by seeq_sequen"),
                      {sPkeySetor}))
        return equipe;
    // The values fill Membro by position, so their order must follow its fields; seeq_cargo is the
    // column AlteraSetor writes from funcao.
    for (; !rst->eof(); rst->moveNext())
        equipe.append({Texto(rst, "seeq_nome"), Texto(rst, "seeq_cargo"),
                       Texto(rst, "seeq_empresa"), Texto(rst, "seeq_tel"),
                       Texto(rst, "seeq_email")});
    return equipe;
}

QString SetorModelo() {
    // With no sector stored the key is empty, which CarregaEquipe answers with an empty team.
    return Db().GetField(QStringLiteral("MAX(seto_pkey)"), QStringLiteral("Setor"), QString());
}

Resultado CriaSetor(const Setor& setor, const QList<Membro>& equipe, QString& sPkeySetor) {
    // Checked before the transaction starts, since no code follows the last one. Case is ignored,
    // so "zz" ends the series too.
    if (Db().GetMaxCode(QStringLiteral("seto_sequen"), QStringLiteral("Setor"), QString())
            .compare(kUltimoCodigo, Qt::CaseInsensitive) == 0)
        return Resultado::CodigosEsgotados;
    // Kept for the failure branch: the new sector may already be the study's current one when a
    // later step fails, and the study must not stay on a sector that was not stored.
    const QString anterior = gEstudo->PkeySetor();
    // SalvaSetor is handed a date in either case, so a missing end date goes in as 1 January 1001.
    const QDateTime semFim(QDate(1001, 1, 1), QTime());
    QString chave;
    const bool ok = mod_Planilha::SalvaEmTransacao(Db(), -3, [&] {
        if (!gEstudo->SalvaSetor(setor.descri, setor.docrefe, setor.data, setor.obs, chave,
                                 setor.dataEnd.value_or(semFim)))
            return false;
        // What the methodology keeps per sector (PHA: an unticked mark per study factor).
        if (cls_Metodologia* m = MetodologiaAtual(); m && !m->CriaFatoresSetor(chave))
            return false;
        // SalvaSetorEquipe is given no sector key, so the team has to follow SalvaSetor, once the
        // new sector is the current one.
        for (const Membro& m : equipe)
            if (!m.nome.trimmed().isEmpty() &&
                !gEstudo->SalvaSetorEquipe(m.nome, m.funcao, m.empresa, m.telefone, m.email))
                return false;
        return true;
    });
    if (!ok) {
        gEstudo->SetPkeySetor(anterior);
        return Resultado::Falhou;
    }
    // Set only after the transaction succeeded; on any failure the caller's key keeps its value.
    sPkeySetor = chave;
    return Resultado::Ok;
}

bool AlteraSetor(const QString& sPkeySetor, const Setor& setor, const QList<Membro>& equipe) {
    return mod_Planilha::SalvaEmTransacao(Db(), -3, [&] {
        Cls_Record& r = Db().Record;
        // The condition is passed as text, so the key is quoted through QuoteAdjust. The fields
        // written are the description, reference, notes and end date; setor.data is not among
        // them.
        r.Edit(QStringLiteral("setor"), QStringLiteral(" where seto_pkey = '") +
                                            Db().QuoteAdjust(sPkeySetor) + QStringLiteral("' "));
        r.Fd(QStringLiteral("seto_descri"), setor.descri, tcTexto, 1, false);
        r.Fd(QStringLiteral("seto_docrefe"), setor.docrefe, tcTexto, 1, false);
        r.Fd(QStringLiteral("seto_obs"), setor.obs, tcTexto, 1, false);
        if (setor.dataEnd)
            r.Fd(QStringLiteral("seto_dataend"), *setor.dataEnd, tcData, 1, false);
        else
            r.Fd(QStringLiteral("seto_dataend"), QStringLiteral("Null"), tcBruto, 1, false);
        r.CreateSQL();
        // The old team goes before the new one is inserted: member keys are built from the sector
        // key and the position, so a row left behind would clash with the new member at its
        // position.
        if (!Db().sqlExec(r.Sql()) ||
            !Db().sqlExec(QStringLiteral("delete from setorequipe where seeq_seto_fkey = ?"),
                          {sPkeySetor}))
            return false;
        int i = 0;
        for (const Membro& m : equipe) {
            // The position is both the order CarregaEquipe sorts by and the tail of the member's
            // key. Counting starts at 1 and follows the list.
            const QString sequen = mod_Model::PreencheZeros(QString::number(++i), 2, 1);
            // A blank text is stored as NULL; any other is stored as typed, outer spaces included.
            auto nulo = [](const QString& t) {
                return t.trimmed().isEmpty() ? QVariant() : QVariant(t);
            };
            if (!Db().sqlExec(QStringLiteral("insert into setorequipe (seeq_pkey, seeq_seto_fkey, "
                                             "seeq_sequen, seeq_nome, seeq_cargo, seeq_empresa, "
                                             "seeq_tel, seeq_email) values (?,?,?,?,?,?,?,?)"),
                              {sPkeySetor + sequen, sPkeySetor, sequen, nulo(m.nome),
                               nulo(m.funcao), nulo(m.empresa), nulo(m.telefone), nulo(m.email)}))
                return false;
        }
        return true;
    });
}

} // namespace FolhaRosto
