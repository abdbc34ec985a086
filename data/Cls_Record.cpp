/*
 * Collects typed column values and writes them as one INSERT or UPDATE, in two forms: with the
 * literals in the text, and with '?' marks plus a list of values to bind. AddNew or Edit starts a
 * statement, Fd adds one column per call, and CreateSQL joins the columns and returns the builder
 * to its idle state. Names, literals and marks sit in three lists that must stay the same length,
 * since CreateSQL walks them by one index. The bound values form a shorter list, with one entry
 * for each '?' in the same order.
 */
#include "data/Cls_Record.h"

#include "data/CStr.h"
#include "data/RuntimeError.h"
#include "data/mod_Model.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace {

const QString kSourceRecord = QStringLiteral("JVKModelLib.Cls_record");
const QString kSourceError = QStringLiteral("JVKMoldelLib.Cls_Error");
const QString kSemInicio = QStringLiteral("AddNew ou Edit não especificados.");
const QString kTipoInvalido = QStringLiteral("O tipo de dados informado ao método não é válido!");

// Never returns, which is why Literal can end with this call and no value.
[[noreturn]] void ErroTipo() {
    throw RuntimeError(-1000, kSourceRecord, kTipoInvalido);
}

bool EmBranco(const QVariant& v) {
    // Null is not blank here: it is written as two apostrophes.
    return v.isValid() && TrimEspacos(CStr(v)).isEmpty();
}

// Gives an invalid date for what it cannot read, and Literal turns that into an error. Texts are
// tried as ISO first and then in the locale's formats, so 2024-03-05 reads the same under every
// locale.
QDateTime LeData(const QVariant& vValor) {
    switch (vValor.typeId()) {
    case QMetaType::QDateTime:
        return vValor.toDateTime();
    case QMetaType::QDate:
        return vValor.toDate().startOfDay();
    case QMetaType::QString:
        break;
    default:
        return {};
    }
    static const QRegularExpression reGetDate(QStringLiteral("getdate\\(\\)"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString s = vValor.toString();
    // The current time goes in as ISO text, so a value of just getdate() is accepted by the first
    // parse below.
    s.replace(reGetDate, QDateTime::currentDateTime().toString(Qt::ISODate));
    s = s.trimmed();

    QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
    if (dt.isValid())
        return dt;
    const QLocale loc;
    const QString fmtData = loc.dateFormat(QLocale::ShortFormat);
    for (const QString& fmt :
         {loc.dateTimeFormat(QLocale::ShortFormat), fmtData + QStringLiteral(" HH:mm:ss"),
          loc.dateTimeFormat(QLocale::LongFormat)}) {
        dt = loc.toDateTime(s, fmt);
        if (dt.isValid())
            return dt;
    }
    // A date without a time becomes the start of that day.
    const QDate d = loc.toDate(s, fmtData);
    return d.isValid() ? d.startOfDay() : QDateTime();
}

} // namespace

// Also clears the finished texts and parameters, so Sql() is empty until the next CreateSQL.
void Cls_Record::AddNew(const QString& sTabela) {
    m_eTipoSql = sqlInsert;
    m_sTabela = sTabela;
    m_sWhere.clear();
    m_campos.clear();
    m_valores.clear();
    m_marcas.clear();
    m_ligados.clear();
    m_sSql.clear();
    m_sSqlParametrizado.clear();
    m_parametros.clear();
}

void Cls_Record::Edit(const QString& sTabela, const QString& sWhereClausula) {
    m_eTipoSql = sqlUpdate;
    m_sTabela = sTabela;
    m_sWhere = sWhereClausula;
    m_campos.clear();
    m_valores.clear();
    m_marcas.clear();
    m_ligados.clear();
    m_sSql.clear();
    m_sSqlParametrizado.clear();
    m_parametros.clear();
}

void Cls_Record::Fd(const QString& sCampo, const QVariant& vValor, int eForcarTipo, int eFormato,
                    bool ForceEmptyToNull) {
    if (m_eTipoSql == sqlNenhum)
        throw RuntimeError(-1001, kSourceRecord, kSemInicio);
    if (eForcarTipo < tcBruto || eForcarTipo > tcData)
        ErroTipo();
    // A quoted text (the most common value) is bound as the text itself: what SQLite reads
    // from its literal, without taking the literal apart again.
    if (eForcarTipo == tcTexto && eFormato == 1 && !(ForceEmptyToNull && EmBranco(vValor))) {
        // This path must give the same literal as Literal and the same bound value as ValorLigado:
        // O'Brien is kept as 'O''Brien' in the text and bound as O'Brien.
        QString texto = CStr(vValor);
        if (texto.contains(QChar(u'\0')))
            ErroTipo();
        // CStr gives a null QString for Null; it is made an empty one so that the bound value
        // agrees with the literal ''.
        if (texto.isNull())
            texto = QLatin1String("");
        QString literal;
        literal.reserve(texto.size() + 2);
        literal.append(u'\'');
        if (texto.contains(u'\''))
            literal.append(QString(texto).replace(u'\'', QStringLiteral("''")));
        else
            literal.append(texto);
        literal.append(u'\'');
        m_campos.append(TrimEspacos(sCampo));
        m_valores.append(literal);
        m_marcas.append(QStringLiteral("?"));
        m_ligados.append(QVariant(texto));
        return;
    }
    // Literal may throw, so it runs before anything is appended; a refused value then leaves the
    // lists at equal length.
    const QString literal = Literal(vValor, eForcarTipo, eFormato, ForceEmptyToNull);
    m_campos.append(TrimEspacos(sCampo));
    m_valores.append(literal);
    const QVariant ligado = ValorLigado(literal, eForcarTipo, eFormato);
    if (ligado.isValid()) {
        m_marcas.append(QStringLiteral("?"));
        m_ligados.append(ligado);
    } else {
        // No entry goes into m_ligados here, because this column has no '?' to match it.
        m_marcas.append(literal);
    }
}

// Works from the finished literal, not the original value, so both statements carry what Literal
// accepted.
QVariant Cls_Record::ValorLigado(const QString& literal, int eForcarTipo, int eFormato) {
    switch (eForcarTipo) {
    case tcBoolean:
        return QVariant(literal == QLatin1String("1") ? 1 : 0);
    case tcTexto:
        // The quoted text, as SQLite reads the literal: apostrophes single again.
        if (eFormato == 1 && literal.startsWith(u'\''))
            return QVariant(literal.mid(1, literal.size() - 2)
                                .replace(QStringLiteral("''"), QStringLiteral("'")));
        // The word Null and unquoted text stay in the statement; bound, they would become ordinary
        // strings.
        return {};
    case tcNumero: {
        // A whole number as an integer and a fraction as a real, as the literal would be read.
        bool ok = false;
        const qlonglong inteiro = literal.toLongLong(&ok);
        if (ok)
            return QVariant(inteiro);
        // Reached by fractions such as 2.50 and by whole numbers too large for 64 bits.
        const double real = literal.toDouble(&ok);
        return ok ? QVariant(real) : QVariant();
    }
    default:
        return {};
    }
}

QString Cls_Record::Literal(const QVariant& vValor, int eForcarTipo, int eFormato,
                            bool ForceEmptyToNull) const {
    switch (eForcarTipo) {
    case tcBruto:
        return vValor.isValid() ? vValor.toString() : QString();
    case tcBoolean:
        return vValor.isValid() && vValor.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case tcTexto:
        // A NUL would end the statement where it stands: such a text cannot be written.
        if (vValor.isValid() && CStr(vValor).contains(QChar(u'\0')))
            ErroTipo();
        if (ForceEmptyToNull && EmBranco(vValor))
            return QStringLiteral("Null");
        if (eFormato == 1)
            return u'\'' + mod_Model::TrataAspas(vValor) + u'\'';
        if (eFormato == 2)
            return mod_Model::TrataAspas(vValor);
        return QString();
    case tcNumero: {
        // Written unquoted, so anything but a plain number is refused rather than let a value
        // from outside change the statement.
        static const QRegularExpression reNumero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
        // The pattern is applied after normalising: -12.5 passes, while 1e5, .5 and an empty text
        // are refused.
        const QString s = mod_Model::NormalizaNumero(vValor, 1, 4).toString();
        if (!reNumero.match(s).hasMatch())
            ErroTipo();
        return s;
    }
    case tcData: {
        // Same reasoning: a value that is not a date never reaches the statement.
        const QDateTime dt = LeData(vValor);
        if (!dt.isValid())
            ErroTipo();
        // 5 March 2024 at 14:30 becomes #03/05/2024 14:30:00#, month first whatever the locale.
        // ValorLigado has no case for dates, so this literal stands in both statements.
        return u'#' + dt.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")) + u'#';
    }
    }
    ErroTipo();
}

void Cls_Record::CreateSQL() {
    if (m_eTipoSql == sqlNenhum)
        throw RuntimeError(-1001, kSourceError, kSemInicio);
    // Both texts in one pass, each in one allocation: the builder runs once per stored row.
    qsizetype tamanho = m_sTabela.size() + m_sWhere.size() + 32;
    // The 4 covers the separators of a column: two ", " in an INSERT, or "= " and ", " in an
    // UPDATE. The 32 above covers the fixed words, 25 characters at most.
    for (qsizetype i = 0; i < m_campos.size(); ++i)
        tamanho += m_campos[i].size() + m_valores[i].size() + 4;
    m_sSql.clear();
    m_sSqlParametrizado.clear();
    m_sSql.reserve(tamanho);
    m_sSqlParametrizado.reserve(tamanho);
    // Appends what the two statements share; only the values are added to each separately.
    auto ambos = [&](QStringView texto) {
        m_sSql.append(texto);
        m_sSqlParametrizado.append(texto);
    };
    if (m_eTipoSql == sqlInsert) {
        ambos(u"INSERT INTO ");
        ambos(m_sTabela);
        ambos(u" (");
        for (qsizetype i = 0; i < m_campos.size(); ++i) {
            if (i > 0)
                ambos(u", ");
            ambos(m_campos[i]);
        }
        ambos(u") VALUES (");
        // Columns a and b holding 1 and 'x' end as VALUES (1, 'x') in one text and VALUES (?, ?)
        // in the other.
        for (qsizetype i = 0; i < m_campos.size(); ++i) {
            if (i > 0)
                ambos(u", ");
            m_sSql.append(m_valores[i]);
            m_sSqlParametrizado.append(m_marcas[i]);
        }
        ambos(u")");
    } else {
        ambos(u"UPDATE ");
        ambos(m_sTabela);
        ambos(u" SET ");
        for (qsizetype i = 0; i < m_campos.size(); ++i) {
            if (i > 0)
                ambos(u", ");
            ambos(m_campos[i]);
            ambos(u"= ");
            m_sSql.append(m_valores[i]);
            m_sSqlParametrizado.append(m_marcas[i]);
        }
        ambos(u" ");
        // The clause is copied as given into both texts, so any value inside it is not bound. An
        // empty clause makes the UPDATE reach every row of the table.
        ambos(m_sWhere);
    }
    // The values are handed over before the working lists are cleared. The finished texts stay
    // readable until the next AddNew or Edit, but Fd and CreateSQL throw until one of these is
    // called.
    m_parametros = m_ligados;
    m_eTipoSql = sqlNenhum;
    m_campos.clear();
    m_valores.clear();
    m_marcas.clear();
    m_ligados.clear();
}
