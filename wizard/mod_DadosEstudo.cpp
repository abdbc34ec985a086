/*
 * Reads and writes the identification texts, the logo and the summary in the study's single row.
 * Reads open a recordset on that row and turn Null into empty values. Writes build their UPDATE
 * through UpdateTextos and run it through ExecutaNaLinha, which also fails when no row was
 * changed. SalvaIdentificacao wraps its two statements in a transaction, while SalvaSumario needs
 * just one statement. CamposFaltando and its message are checks on text alone and do not touch the
 * database.
 */
#include "wizard/mod_DadosEstudo.h"

#include "data/ErrorReporter.h"
#include "data/RuntimeError.h"
#include "data/cls_Database.h"
#include "platform/db/Connection.h"

#include <QList>

#include <utility>

namespace mod_DadosEstudo {

namespace {

QString Texto(const Recordset& rst, const char* campo) {
    const QVariant v = rst->value(QString::fromLatin1(campo));
    return v.isNull() ? QString() : v.toString();
}

// Gives where estu_Pkey = '1'. Reads and writes share it, so they address the same row.
QString CondicaoLinha() {
    return QStringLiteral("where estu_Pkey = '") + QString::fromLatin1(kChaveEstudo) + u'\'';
}

// The UPDATE of row "1" setting the texts (blank as Null); empty, after the error window, for a
// text the statement cannot carry.
QString UpdateTextos(cls_Database& db, const QList<std::pair<const char*, QString>>& campos) {
    try {
        // The statement is built in steps on the shared db.Record: Edit names the table and the
        // row, Fd adds one column at a time, and CreateSQL must run before Sql is read.
        db.Record.Edit(QStringLiteral("Estudo"), CondicaoLinha());
        for (const auto& [campo, texto] : campos)
            db.Record.Fd(QString::fromLatin1(campo), texto, 2, 1, true);
        db.Record.CreateSQL();
        return db.Record.Sql();
    } catch (const RuntimeError& e) {
        ReportError(e.Number, e.Description);
        return {};
    }
}

// Runs sSql and says whether it changed the study row: a missing row is a failure too.
bool ExecutaNaLinha(cls_Database& db, const QString& sSql, const QVariantList& params = {}) {
    // The change count belongs to the statement just run, so it is read at once, and only if that
    // statement succeeded.
    return db.sqlExec(sSql, params) && db.Connection().changes() > 0;
}

} // namespace

bool LeIdentificacao(cls_Database& db, Identificacao& dados) {
    // Everything is reset first, so a missing row or a Null logo cannot leave values from an
    // earlier read in dados.
    dados = {};
    Recordset rst;
    if (!db.OpenRst(rst, QStringLiteral("select * from estudo ") + CondicaoLinha()))
        return false;
    dados.empresa = Texto(rst, "estu_empresa");
    dados.planta = Texto(rst, "estu_planta");
    dados.numRel = Texto(rst, "estu_numRel");
    dados.obs = Texto(rst, "estu_Descri");
    const QVariant logo = rst->value(QStringLiteral("estu_logotipo"));
    if (!logo.isNull())
        dados.logotipo = logo.toByteArray();
    return true;
}

bool SalvaIdentificacao(cls_Database& db, const Identificacao& dados) {
    const QString sTextos = UpdateTextos(db, {{"estu_empresa", dados.empresa},
                                              {"estu_planta", dados.planta},
                                              {"estu_Descri", dados.obs},
                                              {"estu_numRel", dados.numRel}});
    // The text statement is built before the transaction is opened, so a text that cannot be
    // carried returns here with nothing to roll back. In this method SetTransation gets 1 to
    // begin, 3 to undo and 2 to commit.
    if (sTextos.isEmpty() || !db.SetTransation(1))
        return false;
    // The logo goes in the same bracket: a picture that cannot be stored leaves the texts as
    // they were.
    const QVariant logo = dados.logotipo.isEmpty() ? QVariant() : QVariant(dados.logotipo);
    // The logo's bytes travel as a bound parameter and not inside the SQL text. The second update
    // is skipped when the first fails.
    const bool ok =
        ExecutaNaLinha(db, sTextos) &&
        ExecutaNaLinha(db, QStringLiteral("update Estudo set estu_logotipo = ? ") + CondicaoLinha(),
                       {logo});
    if (!ok) {
        db.SetTransation(3);
        return false;
    }
    // The commit can fail as well, so its result is the answer given to the caller.
    return db.SetTransation(2);
}

QString CamposFaltando(const QString& sEmpresa, const QString& sPlanta) {
    QStringList faltam;
    // A field of blanks alone counts as missing. A blank company with the plant filled in gives
    // the single line "- Nome da Empresa".
    if (sEmpresa.trimmed().isEmpty())
        faltam << QStringLiteral("- Nome da Empresa");
    if (sPlanta.trimmed().isEmpty())
        faltam << QStringLiteral("- Planta");
    return faltam.join(u'\n');
}

QString MensagemCamposFaltando(const QString& sFaltando) {
    return QStringLiteral("Preencha corretamente os campos: ") + u'\n' + sFaltando;
}

QString LeSumario(cls_Database& db) {
    Recordset rst;
    if (!db.OpenRst(rst, QStringLiteral("select estu_sumario from estudo ") + CondicaoLinha()))
        return {};
    return Texto(rst, "estu_sumario");
}

bool SalvaSumario(cls_Database& db, const QString& sSumario) {
    const QString sSql = UpdateTextos(db, {{"estu_sumario", sSumario}});
    // An empty statement means UpdateTextos has already reported the error, so nothing is run and
    // no second message is needed here.
    return !sSql.isEmpty() && ExecutaNaLinha(db, sSql);
}

} // namespace mod_DadosEstudo
