/*
 * Reads, rounds, formats and sums the money of the cost analyses, and keeps their headers in the
 * Custos table. Typed text becomes a number with 4 decimals through LeValor, and TextoValor turns
 * such a number back into editable text. SalvaCabecalho asks ProximaChave for a key when it is
 * given a blank one. The total is worked out from the item tables at each call.
 */
#include "team_cost/mod_Custo.h"

#include "data/CStr.h"
#include "data/cls_Database.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"

#include <QLocale>

#include <cmath>

namespace mod_Custo {

// dValor is written only on success, so after a False the caller's old value stands. The result is
// already rounded: where the decimal sign is a comma, "12,34567" gives 12.3457.
bool LeValor(const QString& sTexto, double& dValor) {
    const QString sLimpo = sTexto.trimmed();
    if (sLimpo.isEmpty()) {
        dValor = 0;
        return true;
    }
    bool ok = false;
    const double d = QLocale().toDouble(sLimpo, &ok);
    // QLocale may read "inf" or "nan" as a number; either would spoil later sums.
    if (!ok || !std::isfinite(d))
        return false;
    dValor = Arredonda(d);
    return true;
}

bool LeValorDigitado(const QString& sTexto, double& dValor) {
    double d = 0;
    // The local d keeps a refused amount away from dValor. The limit is compared after rounding,
    // and kMaiorValor itself still passes.
    if (!LeValor(sTexto, d) || std::fabs(d) > kMaiorValor)
        return false;
    dValor = d;
    return true;
}

// Halves go away from zero: 0.03125 becomes 312.5, then 313, then 0.0313. A tiny negative such as
// -0.00003 rounds to -0, which compares equal to 0 and is returned as plain 0.
double Arredonda(double dValor) {
    const double d = std::round(dValor * 10000.0) / 10000.0;
    // Keeps -0 out of the texts.
    return d == 0 ? 0.0 : d;
}

// No symbol is passed, so the locale's own is used. Two of the four kept decimals are rounded
// away, so this text is for showing and not for storing.
QString FormataMoeda(double dValor) {
    return QLocale().toCurrencyString(dValor, QString(), 2);
}

// Zeros are cut only when a decimal sign is present, so those of a whole number stay. With a comma
// locale 1000.5 goes from "1000,5000" to "1000,5", and 1000 goes from "1000,0000" through "1000,"
// to "1000".
QString TextoValor(double dValor) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString s = locale.toString(Arredonda(dValor), 'f', 4);
    const QString sDecimal = locale.decimalPoint();
    if (s.contains(sDecimal)) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(sDecimal))
            s.chop(sDecimal.size());
    }
    return s;
}

// A person costs periods times rate plus the expenses: cupe_periodo 3, cupe_custo 200 and
// cupe_Taxi 50, with the rest 0, give 650.
double CustoTotal(cls_Database& db, const QString& sPkey) {
    Recordset rst;
    if (!db.OpenRst(rst,
                    QStringLiteral(
                        "SELECT (SELECT Sum(cuor_custo + cuor_imposto) FROM custos_organizacao "
                        "          WHERE cuor_cuto_fkey = ?) AS organizacao, "
                        "       (SELECT Sum((cupe_periodo * cupe_custo) + cupe_Alimentacao + "
                        "                   cupe_Aereo + cupe_Rodoviario + cupe_Taxi + "
                        "                   cupe_Estacionamento + cupe_Outros + "
                        "                   cupe_Hospedagem + cupe_Impostos) FROM custos_pessoas "
                        "          WHERE cupe_cuto_fkey = ?) AS pessoas"),
                    {sPkey, sPkey}))
        return 0;
    // Sum over no rows is Null in SQL, and Null plus a number is Null again. The two sums
    // therefore come as separate columns and are added here, so an analysis with 1500 of
    // organisation and no people still totals 1500.
    double dTotal = 0;
    for (const char* parte : {"organizacao", "pessoas"}) {
        bool ok = false;
        const double d = rst->value(QString::fromLatin1(parte)).toDouble(&ok);
        if (ok && std::isfinite(d))
            dTotal += d;
    }
    return dTotal;
}

namespace {

// The trims take off outer spaces but not the dashes: key "0003" with company "ABC" and a blank
// plant gives "0003 - ABC -".
QString Texto(const QString& sChave, const QString& sEmpresa, const QString& sPlanta) {
    return sChave + QStringLiteral(" - ") +
           (sEmpresa + QStringLiteral(" - ") + sPlanta.trimmed()).trimmed();
}

} // namespace

QList<Analise> CarregaAnalises(cls_Database& db) {
    QList<Analise> lista;
    zk::ui::Hourglass ampulheta;
    Recordset rst;
    // The keys are text padded with zeros to 4 digits, so text order is number order and "0010"
    // comes ahead of "0009".
    if (!db.OpenRst(rst, QStringLiteral("SELECT cuto_pkey, cuto_empresa, cuto_planta FROM Custos "
                                        "ORDER BY cuto_pkey DESC")))
        return lista;
    for (; !rst->eof(); rst->moveNext()) {
        const QString sChave = CStr(rst->value(QStringLiteral("cuto_pkey")));
        lista.append({sChave, Texto(sChave, CStr(rst->value(QStringLiteral("cuto_empresa"))),
                                    CStr(rst->value(QStringLiteral("cuto_planta"))))});
    }
    return lista;
}

QString TextoAnalise(cls_Database& db, const QString& sPkey) {
    CabecalhoAnalise cab;
    if (!LeCabecalho(db, sPkey, cab))
        return sPkey;
    return Texto(sPkey, cab.empresa, cab.planta);
}

// A highest key that is blank or not a number counts as 0, so the first key is "0001"; after
// "0041" comes "0042". Gaps left by deleted analyses are not filled, but the key of a deleted last
// one is given again.
QString ProximaChave(cls_Database& db) {
    const QString sMax = db.GetMaxCode(QStringLiteral("cuto_pkey"), QStringLiteral("Custos"), {});
    const int iProxima = sMax.trimmed().toInt() + 1;
    if (iProxima > kMaxAnalises) {
        zk::ui::MsgBox(QString::fromUtf8(kMsgLimiteAnalises), zk::ui::vbInformation,
                       QString::fromLatin1(zk::ui::kAppTitle));
        return {};
    }
    return QStringLiteral("%1").arg(iProxima, 4, 10, QLatin1Char('0'));
}

bool LeCabecalho(cls_Database& db, const QString& sPkey, CabecalhoAnalise& cab) {
    Recordset rst;
    // A True is taken to mean that a row was found, so the fields are read without testing eof. On
    // False cab is left untouched.
    if (!db.OpenRst(rst, QStringLiteral("SELECT * FROM Custos WHERE cuto_pkey = ?"), {sPkey}))
        return false;
    cab.empresa = CStr(rst->value(QStringLiteral("cuto_empresa")));
    cab.planta = CStr(rst->value(QStringLiteral("cuto_planta")));
    cab.descricao = CStr(rst->value(QStringLiteral("cuto_descri")));
    return true;
}

bool SalvaCabecalho(cls_Database& db, QString& sPkey, const CabecalhoAnalise& cab) {
    const bool bNova = sPkey.trimmed().isEmpty();
    QString sChave = sPkey;
    if (bNova) {
        sChave = ProximaChave(db);
        if (sChave.isEmpty())
            return false;
        db.Record.AddNew(QStringLiteral("Custos"));
        db.Record.Fd(QStringLiteral("cuto_pkey"), sChave, tcTexto, 1, false);
    } else {
        // The builder takes its condition as text and not as a parameter, so the key goes through
        // QuoteAdjust first.
        db.Record.Edit(QStringLiteral("Custos"),
                       QStringLiteral(" where cuto_pkey = '%1'").arg(db.QuoteAdjust(sPkey)));
    }
    db.Record.Fd(QStringLiteral("cuto_empresa"), cab.empresa, tcTexto, 1, false);
    db.Record.Fd(QStringLiteral("cuto_planta"), cab.planta, tcTexto, 1, false);
    db.Record.Fd(QStringLiteral("cuto_descri"), cab.descricao, tcTexto, 1, false);
    db.Record.CreateSQL();
    if (!db.sqlExec(db.Record.Sql()))
        return false;
    // Set only after the statement went through. A failed insert leaves sPkey blank, so trying
    // again is still an insert and not an update of a row that does not exist.
    sPkey = sChave;
    return true;
}

bool ExcluiAnalise(cls_Database& db, const QString& sPkey) {
    return db.sqlExec(QStringLiteral("DELETE FROM Custos WHERE cuto_pkey = ?"), {sPkey});
}

} // namespace mod_Custo
