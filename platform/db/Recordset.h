#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace zk::db {

// Forward-only, read-only result of a query, positioned on its first row when created.
// Values come converted by the declared column type: Yes/No -> bool, integers -> qlonglong,
// doubles -> double, text -> QString, dates -> QDateTime, long binary -> QByteArray;
// SQL NULL -> invalid QVariant.
class Recordset {
public:
    ~Recordset();

    bool eof() const;
    void moveNext();
    void close();

    int fieldCount() const;
    QString fieldName(int index) const;
    QStringList fieldNames() const;
    // Field by name, without regard to case. An unknown name gives an invalid QVariant and
    // sets hasField() false.
    QVariant value(const QString& name) const;
    QVariant value(int index) const;
    bool hasField(const QString& name) const;
    // Declared type of the column as written in the schema (upper case), empty for expressions.
    QString declaredType(int index) const;
    // Index of a field by name without regard to case, -1 when there is none.
    int fieldIndex(const QString& name) const;
    // SQLite's message when stepping to a row failed (the recordset is then at eof()).
    QString lastError() const;

private:
    friend class Connection;
    struct Impl;
    explicit Recordset(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace zk::db
