#pragma once

#include "data/Cls_Record.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace zk::db {
class Connection;
}

using Recordset = std::unique_ptr<zk::db::Recordset>;

// The only road from the program to a database: one connection to one database file.
// Hand-written statements that carry values from outside pass them in params ('?').
class cls_Database {
public:
    cls_Database();
    ~cls_Database();
    cls_Database(const cls_Database&) = delete;
    cls_Database& operator=(const cls_Database&) = delete;

    Cls_Record Record;

    bool OpenDB(const QString& sPath);
    // Continues on a connection already opened and checked (by the caller's test of the file),
    // so the file is not opened and checked a second time.
    void Adota(std::unique_ptr<zk::db::Connection> conn);
    void CloseDB();
    bool Connected() const;

    // False both when the query failed (after the error box) and when it returned no row.
    bool OpenRst(Recordset& rst, const QString& sSql, const QVariantList& params = {});
    bool sqlExec(const QString& sSql, const QVariantList& params = {});

    QString GetMaxCode(const QString& sField, const QString& sTable, const QString& sWhere,
                       const QVariantList& params = {});
    QString GetField(const QString& sField, const QString& sTable, const QString& sWhere,
                     const QVariantList& params = {});

    // Stores the bytes of File into column FieldDesc of the first row of sTable that matches
    // sWhere (a condition without the word "where", its values in params; blank for a table
    // of one row). A blank File stores Null. The row changes only when the whole file was
    // stored. False when no row matches; failures are reported with -200.
    bool SaveBinary(const QString& sTable, const QString& sWhere, const QString& FieldDesc,
                    const QString& File, const QVariantList& params = {});
    // Writes a binary column's value to a new temporary file of the program.
    bool GetBinaryFile(const QVariant& RecordField, QString& File);

    // 1 begin, 2 commit, 3 roll back; anything else does nothing. False, after the data layer's
    // box, when the engine refused (a full disk, a busy file, nothing begun).
    bool SetTransation(int Transation);

    QString QuoteAdjust(const QVariant& vText) const;

    zk::db::Connection& Connection();

    // How many times this object has told the user of a full disk: a caller whose write failed
    // compares it with the count before, to tell that the failure has been told already.
    int AvisosDiscoCheio() const;

private:
    void WatchReadErrors();
    QString FirstValueText(const QString& sSelect, const QString& sAlias, const QString& sTable,
                           const QString& sWhere, const QVariantList& params);
    void ShowSqlError(const char* operation, const QString& sSql) const;
    void ShowSqlError(const char* operation, const QString& sSql, const QString& description) const;

    std::unique_ptr<zk::db::Connection> conn_;
    mutable int avisosDiscoCheio_ = 0;
};

// Chunk size of blob transfers.
inline constexpr int kBlobChunk = 1024;
