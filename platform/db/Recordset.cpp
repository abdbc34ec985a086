/*
 * Reads the rows of an already prepared and once-stepped SQLite statement and turns each value
 * into a QVariant shaped by the column's declared type. The constructor settles names, declared
 * types and conversion kinds once, then value() combines the column's kind with the storage class
 * of the current row's value, because SQLite lets the two differ. moveNext() steps the statement
 * and finalizes it as soon as the rows end or a step fails, so a finished recordset holds no
 * statement but can still give its field names and last error. Statements still on a row are
 * registered in the shared OpenRecordsets set, and finalize() takes them out.
 */
#include "platform/db/Recordset.h"

#include "platform/db/RecordsetImpl.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <sqlite3.h>

#include <cmath>

namespace zk::db {

namespace {

// The base name of a declared type: "VARCHAR(50)" -> "VARCHAR", "DOUBLE PRECISION" -> "DOUBLE".
QString baseTypeName(const QString& declared) {
    QString t = declared.trimmed().toUpper();
    qsizetype end = 0;
    while (end < t.size() && (t.at(end).isLetterOrNumber() || t.at(end) == u'_'))
        ++end;
    return t.left(end);
}

// Reads exactly count digits from pos; the caller must have checked that the text is long enough.
// ok is only ever set to false, so one flag can gather the outcome of several calls and be tested
// once at the end.
int digitsAt(const QString& s, qsizetype pos, int count, bool* ok) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = s.at(pos + i);
        if (!c.isDigit()) {
            *ok = false;
            return 0;
        }
        value = value * 10 + c.digitValue();
    }
    return value;
}

// Parses the stored ISO text 'yyyy-MM-dd hh:mm:ss' (also with 'T', fractions of a second,
// without seconds, or date only). Invalid QDateTime when the text is not such a date.
QDateTime parseStoredDate(const QString& text) {
    const QString s = text.trimmed();
    // Ten characters is the shortest form, the bare date, so the length test must come first to
    // make the at() calls and the digit reads below it valid.
    if (s.size() < 10 || s.at(4) != u'-' || s.at(7) != u'-')
        return {};
    bool ok = true;
    const int year = digitsAt(s, 0, 4, &ok);
    const int month = digitsAt(s, 5, 2, &ok);
    const int day = digitsAt(s, 8, 2, &ok);
    if (!ok)
        return {};
    const QDate date(year, month, day);
    // Rejects well-formed but impossible dates: "2023-02-30" passes the digit checks and stops
    // here.
    if (!date.isValid())
        return {};
    if (s.size() == 10)
        return QDateTime(date, QTime(0, 0));
    // Sixteen characters is "yyyy-MM-dd hh:mm"; anything between a bare date and that is refused
    // rather than half read.
    if (s.size() < 16 || (s.at(10) != u' ' && s.at(10) != u'T') || s.at(13) != u':')
        return {};
    const int hour = digitsAt(s, 11, 2, &ok);
    const int minute = digitsAt(s, 14, 2, &ok);
    int second = 0;
    int msec = 0;
    // pos marks how far the text has been understood. It starts just after the minutes and moves
    // on only when seconds, and then a fraction, are really there.
    qsizetype pos = 16;
    if (s.size() >= 19 && s.at(16) == u':') {
        second = digitsAt(s, 17, 2, &ok);
        pos = 19;
        if (pos < s.size() && s.at(pos) == u'.') {
            ++pos;
            // The first fraction digit counts hundreds of milliseconds, so ".25" gives 200 + 50 =
            // 250. After three digits scale is 0, so further digits are consumed but add nothing:
            // ".1239" gives 123.
            int scale = 100;
            while (pos < s.size() && s.at(pos).isDigit()) {
                msec += s.at(pos).digitValue() * scale;
                scale /= 10;
                ++pos;
            }
        }
    }
    // Leftover characters make the whole text invalid, so "2024-03-05 14:30Z" is not silently
    // taken as 14:30; value() then hands back the text itself.
    if (!ok || pos != s.size())
        return {};
    const QTime time(hour, minute, second, msec);
    if (!time.isValid())
        return {};
    return QDateTime(date, time);
}

// The text is fetched before its length because that call may convert the value to UTF-8, and the
// byte count must describe the converted form. Passing the length keeps any embedded NUL
// characters, and the QString is a copy that outlives the next step.
QString columnText(sqlite3_stmt* stmt, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
    const int bytes = sqlite3_column_bytes(stmt, index);
    return QString::fromUtf8(text, bytes);
}

QByteArray columnBlob(sqlite3_stmt* stmt, int index) {
    const void* data = sqlite3_column_blob(stmt, index);
    const int bytes = sqlite3_column_bytes(stmt, index);
    // SQLite returns a null pointer for a zero-length blob. Building from "" gives an empty but
    // non-null array, so an empty blob stays distinct from SQL NULL.
    if (bytes == 0)
        return QByteArray("");
    return QByteArray(static_cast<const char*>(data), bytes);
}

// Converts by what SQLite actually stored, for columns whose declared type gives no guidance, such
// as expressions.
QVariant byStorage(sqlite3_stmt* stmt, int index, int storage) {
    switch (storage) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, index));
    case SQLITE_BLOB:
        return QVariant(columnBlob(stmt, index));
    case SQLITE_TEXT:
        return QVariant(columnText(stmt, index));
    default:
        return {};
    }
}

} // namespace

// Tries an exact match on the base name first, then substrings of the whole declaration. The table
// has to win because SQLite's own rules know no booleans or dates: DATETIME would otherwise end as
// Storage and its values would come back unparsed.
ColumnKind columnKindOf(const QString& declaredType) {
    const QString base = baseTypeName(declaredType);
    if (base.isEmpty())
        return ColumnKind::Storage;
    static const struct {
        const char* name;
        ColumnKind kind;
    } kTypes[] = {
        {"YESNO", ColumnKind::Bool},       {"BIT", ColumnKind::Bool},
        {"BOOLEAN", ColumnKind::Bool},     {"BOOL", ColumnKind::Bool},
        {"LOGICAL", ColumnKind::Bool},     {"INTEGER", ColumnKind::Integer},
        {"INT", ColumnKind::Integer},      {"LONG", ColumnKind::Integer},
        {"SHORT", ColumnKind::Integer},    {"BYTE", ColumnKind::Integer},
        {"COUNTER", ColumnKind::Integer},  {"AUTOINCREMENT", ColumnKind::Integer},
        {"SMALLINT", ColumnKind::Integer}, {"TINYINT", ColumnKind::Integer},
        {"BIGINT", ColumnKind::Integer},   {"DOUBLE", ColumnKind::Double},
        {"REAL", ColumnKind::Double},      {"SINGLE", ColumnKind::Double},
        {"CURRENCY", ColumnKind::Double},  {"MONEY", ColumnKind::Double},
        {"NUMERIC", ColumnKind::Double},   {"DECIMAL", ColumnKind::Double},
        {"FLOAT", ColumnKind::Double},     {"TEXT", ColumnKind::Text},
        {"VARCHAR", ColumnKind::Text},     {"CHAR", ColumnKind::Text},
        {"MEMO", ColumnKind::Text},        {"LONGTEXT", ColumnKind::Text},
        {"NVARCHAR", ColumnKind::Text},    {"NCHAR", ColumnKind::Text},
        {"CLOB", ColumnKind::Text},        {"DATETIME", ColumnKind::DateTime},
        {"DATE", ColumnKind::DateTime},    {"TIMESTAMP", ColumnKind::DateTime},
        {"BLOB", ColumnKind::Blob},        {"LONGBINARY", ColumnKind::Blob},
        {"IMAGE", ColumnKind::Blob},       {"OLEOBJECT", ColumnKind::Blob},
        {"BINARY", ColumnKind::Blob},      {"VARBINARY", ColumnKind::Blob},
    };
    for (const auto& t : kTypes) {
        if (base == QLatin1String(t.name))
            return t.kind;
    }
    // Any other name: SQLite's affinity rules.
    const QString upper = declaredType.toUpper();
    // The order of these tests is SQLite's and decides names that fit several: "FLOATING POINT" is
    // not in the table and contains "INT" inside "POINT", so it becomes Integer before "FLOA" is
    // looked at.
    if (upper.contains(QLatin1String("INT")))
        return ColumnKind::Integer;
    if (upper.contains(QLatin1String("CHAR")) || upper.contains(QLatin1String("CLOB")) ||
        upper.contains(QLatin1String("TEXT")))
        return ColumnKind::Text;
    if (upper.contains(QLatin1String("BLOB")))
        return ColumnKind::Blob;
    if (upper.contains(QLatin1String("REAL")) || upper.contains(QLatin1String("FLOA")) ||
        upper.contains(QLatin1String("DOUB")))
        return ColumnKind::Double;
    return ColumnKind::Storage;
}

// Column details are copied out before the statement can be finalized below, so even a query
// without rows can report its fields. A null owner is accepted and simply leaves the recordset
// untracked.
Recordset::Impl::Impl(sqlite3_stmt* statement, int firstStep, std::shared_ptr<OpenRecordsets> owner)
    : stmt(statement), tracker(std::move(owner)) {
    const int count = sqlite3_column_count(stmt);
    names.reserve(count);
    declaredTypes.reserve(count);
    kinds.reserve(count);
    for (int i = 0; i < count; ++i) {
        names << QString::fromUtf8(sqlite3_column_name(stmt, i));
        const char* decl = sqlite3_column_decltype(stmt, i);
        // SQLite gives no declared type for an expression such as COUNT(*); the empty string then
        // maps to ColumnKind::Storage.
        const QString declared = decl ? QString::fromUtf8(decl).trimmed().toUpper() : QString();
        declaredTypes << declared;
        kinds.push_back(columnKindOf(declared));
    }
    atEnd = firstStep != SQLITE_ROW;
    // The message is fetched through the statement's connection, so this must come before
    // finalize() clears stmt. A failed first step is only recorded here; the read-error handler is
    // not called.
    if (firstStep != SQLITE_ROW && firstStep != SQLITE_DONE)
        error = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt)));
    if (atEnd)
        finalize();
    else if (tracker)
        tracker->open.insert(this);
}

Recordset::Impl::~Impl() {
    finalize();
}

// Can be called repeatedly, from moveNext(), close() and the destructor: stmt is nulled after its
// release, and erasing a pointer that is not in the set does nothing. Names, types and error are
// left in place.
void Recordset::Impl::finalize() {
    if (stmt) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    if (tracker)
        tracker->open.erase(this);
    atEnd = true;
}

Recordset::Recordset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

// Defined here, where Impl is a complete type, because the unique_ptr needs that to delete it.
Recordset::~Recordset() = default;

bool Recordset::eof() const {
    return d->atEnd;
}

// The recordset starts on its first row, so a loop reads before it calls this. Calling it at the
// end or after close() does nothing.
void Recordset::moveNext() {
    if (d->atEnd || !d->stmt)
        return;
    const int rc = sqlite3_step(d->stmt);
    if (rc == SQLITE_ROW)
        return;
    if (rc != SQLITE_DONE)
        d->error = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(d->stmt)));
    // The local shared pointer keeps the handler alive during the call below. The statement is
    // finalized first, so the handler runs with the recordset already at eof().
    const auto tracker = d->tracker;
    d->finalize();
    // A row that fails to read ends the rows early: say so, never pass it off as the end.
    if (!d->error.isEmpty() && tracker && tracker->onReadError)
        tracker->onReadError(d->sql, d->error);
}

void Recordset::close() {
    d->finalize();
}

QString Recordset::lastError() const {
    return d->error;
}

int Recordset::fieldCount() const {
    return int(d->names.size());
}

QString Recordset::fieldName(int index) const {
    return index >= 0 && index < d->names.size() ? d->names.at(index) : QString();
}

QStringList Recordset::fieldNames() const {
    return d->names;
}

// With duplicate names, as a join can produce, the first column wins; later ones can be reached
// only by index.
int Recordset::fieldIndex(const QString& name) const {
    for (int i = 0; i < d->names.size(); ++i) {
        if (d->names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool Recordset::hasField(const QString& name) const {
    return fieldIndex(name) >= 0;
}

QString Recordset::declaredType(int index) const {
    return index >= 0 && index < d->declaredTypes.size() ? d->declaredTypes.at(index) : QString();
}

// An unknown name becomes index -1, which the overload below answers with an invalid QVariant,
// just as it does for SQL NULL; hasField() tells the two apart.
QVariant Recordset::value(const QString& name) const {
    return value(fieldIndex(name));
}

QVariant Recordset::value(int index) const {
    if (d->atEnd || !d->stmt || index < 0 || index >= int(d->kinds.size()))
        return {};
    sqlite3_stmt* stmt = d->stmt;
    const int storage = sqlite3_column_type(stmt, index);
    if (storage == SQLITE_NULL)
        return {};
    switch (d->kinds[size_t(index)]) {
    case ColumnKind::Storage:
        return byStorage(stmt, index, storage);
    case ColumnKind::Bool:
        // Any nonzero number is true, which covers Jet's -1 as well as 1.
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
            return QVariant(sqlite3_column_double(stmt, index) != 0.0);
        {
            const QString text = columnText(stmt, index).trimmed();
            if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
                return QVariant(true);
            // Text other than "true" or "yes" counts only as a number: "-1" is true, while "0",
            // "no" and an empty string are false.
            bool ok = false;
            const double number = text.toDouble(&ok);
            return QVariant(ok && number != 0.0);
        }
    case ColumnKind::Integer:
        if (storage == SQLITE_INTEGER)
            return QVariant(qlonglong(sqlite3_column_int64(stmt, index)));
        // Under the default rounding mode nearbyint sends halves to the even neighbour, so 2.5
        // gives 2 and 3.5 gives 4.
        if (storage == SQLITE_FLOAT)
            return QVariant(qlonglong(std::nearbyint(sqlite3_column_double(stmt, index))));
        {
            const QString text = columnText(stmt, index);
            bool ok = false;
            const qlonglong number = text.trimmed().toLongLong(&ok);
            if (ok)
                return QVariant(number);
            // Second attempt for text such as "12.0", which is no integer literal but still yields
            // 12.
            const double real = text.trimmed().toDouble(&ok);
            if (ok)
                return QVariant(qlonglong(std::nearbyint(real)));
            return QVariant(text); // not a number: keep what is stored
        }
    case ColumnKind::Double:
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
            return QVariant(sqlite3_column_double(stmt, index));
        {
            const QString text = columnText(stmt, index);
            bool ok = false;
            const double number = text.trimmed().toDouble(&ok);
            // Text that is no number comes back unchanged, so callers can meet a QString in a
            // Double column.
            return ok ? QVariant(number) : QVariant(text);
        }
    case ColumnKind::Text:
        // Bytes stored in a text column are decoded as UTF-8.
        if (storage == SQLITE_BLOB)
            return QVariant(QString::fromUtf8(columnBlob(stmt, index)));
        return QVariant(columnText(stmt, index));
    case ColumnKind::DateTime:
        if (storage == SQLITE_TEXT) {
            const QString text = columnText(stmt, index);
            const QDateTime when = parseStoredDate(text);
            // Text that does not parse as a date is returned as stored, so a caller cannot assume
            // a QDateTime.
            return when.isValid() ? QVariant(when) : QVariant(text);
        }
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
            // A number in a date column: Jet's day count from 30 December 1899.
            const double days = sqlite3_column_double(stmt, index);
            const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
            return QVariant(base.addMSecs(qint64(std::llround(days * 86400000.0))));
        }
        return byStorage(stmt, index, storage);
    case ColumnKind::Blob:
        return QVariant(columnBlob(stmt, index));
    }
    return {};
}

} // namespace zk::db
