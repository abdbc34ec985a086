// Saving a worksheet: 10,000 items of 10 cells each in one transaction, through the statement
// builder and the data layer, interleaved with raw SQLCipher prepared inserts of the same rows.
#include "bench/Pares.h"
#include "data/cls_Database.h"
#include "data/cls_Model.h"
#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/folder/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kItems = 10000;
constexpr int kCells = 10;

// Puts a new copy of the model file at the same path each time, so the database that used the last
// copy must be closed first.
QString FreshStudy(const QTemporaryDir& dir) {
    const QString model =
        zk::folder::findFileNoCase(QStringLiteral(ZK_BUILD_CONFIG_DIR), QStringLiteral("zuv.cfg"));
    const QString path = dir.filePath(QStringLiteral("bench.zuv"));
    // QFile::copy refuses an existing target, and rows left from the other side would collide with
    // the same keys.
    QFile::remove(path);
    QFile::copy(model, path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// Opens a new copy of the HAZOP model file holding revision 0 and one sector.
void OpenFreshStudy(cls_Database& db, const QTemporaryDir& dir) {
    db.OpenDB(FreshStudy(dir));
    // The items written later name '101' as both their revision and their sector, so these two
    // rows come first.
    db.sqlExec(QStringLiteral("INSERT INTO Revisao (revi_pkey) VALUES ('101')"));
    db.sqlExec(QStringLiteral("INSERT INTO setor (seto_pkey) VALUES ('101')"));
}

// The last three digits of i come first and its thousands last: 4237 gives "10101" + "237" + "4".
// The keys are distinct and of one length while i stays below 10,000, where the thousands take a
// single digit.
QString ItemKey(int i) {
    return "10101" + mod_Model::PreencheZeros(QString::number(i % 1000), 3, 1) +
           QString::number(i / 1000);
}

// Builds the SQL text of each row anew and runs it, which is the cost measured against statements
// prepared once. The two SetTransation calls bracket all the rows, as BEGIN and COMMIT do in
// RawPreparedInsert.
void RecordBuilderInsert(cls_Database& db) {
    db.SetTransation(1);
    for (int i = 0; i < kItems; ++i) {
        const QString key = ItemKey(i);
        // The database's one record builder serves items and cells in turn, so each statement must
        // be run before the next AddNew starts another.
        Cls_Record& r = db.Record;
        r.AddNew(QStringLiteral("Item"));
        r.Fd(QStringLiteral("item_pkey"), key, 2, 1, false);
        r.Fd(QStringLiteral("item_revi_fkey"), QStringLiteral("101"), 2, 1, false);
        r.Fd(QStringLiteral("item_seto_fkey"), QStringLiteral("101"), 2, 1, false);
        r.Fd(QStringLiteral("item_posicao"), i, 3, 1, false);
        r.Fd(QStringLiteral("item_revi_item_fkey"), key, 2, 1, false);
        r.Fd(QStringLiteral("item_excluido"), false, 1, 1, false);
        r.CreateSQL();
        db.sqlExec(r.Sql());
        for (int c = 0; c < kCells; ++c) {
            // c runs from 0 to 9, so the column keys start at "100" and end at "109".
            const QString col = "1" + mod_Model::PreencheZeros(QString::number(c), 2, 1);
            r.AddNew(QStringLiteral("ItemConteudo"));
            r.Fd(QStringLiteral("itco_Pkey"), key + col, 2, 1, false);
            r.Fd(QStringLiteral("itco_item_Fkey"), key, 2, 1, false);
            r.Fd(QStringLiteral("itco_esco_Fkey"), col, 2, 1, false);
            // The apostrophe in the text makes quoting part of the work here, where values travel
            // inside the SQL; the raw side binds the same text as a parameter.
            r.Fd(QStringLiteral("itco_descri"), QStringLiteral("Texto da célula d'água ") + col, 2,
                 1, false);
            r.CreateSQL();
            db.sqlExec(r.Sql());
        }
    }
    db.SetTransation(2);
}

// Writes the same keys and texts as RecordBuilderInsert, on the handle of the data layer's own
// connection. A column added to one side has to be added to the other, or the ratio compares
// different work.
void RawPreparedInsert(cls_Database& db) {
    sqlite3* h = db.Connection().handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* item = nullptr;
    sqlite3_stmt* cell = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO Item (item_pkey, item_revi_fkey, item_seto_fkey, "
                       "item_posicao, item_revi_item_fkey, item_excluido) "
                       "VALUES (?, '101', '101', ?, ?, 0)",
                       -1, &item, nullptr);
    sqlite3_prepare_v2(h,
                       "INSERT INTO ItemConteudo (itco_Pkey, itco_item_Fkey, itco_esco_Fkey, "
                       "itco_descri) VALUES (?, ?, ?, ?)",
                       -1, &cell, nullptr);
    for (int i = 0; i < kItems; ++i) {
        const QByteArray key = ItemKey(i).toUtf8();
        sqlite3_bind_text(item, 1, key.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(item, 2, i);
        // The back-pointer column gets the item's own key, as on the builder's side.
        sqlite3_bind_text(item, 3, key.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(item);
        // Needed before the statement can be bound and stepped for the next item.
        sqlite3_reset(item);
        for (int c = 0; c < kCells; ++c) {
            const QByteArray col =
                ("1" + mod_Model::PreencheZeros(QString::number(c), 2, 1)).toUtf8();
            const QByteArray text = ("Texto da célula d'água " + QString::fromUtf8(col)).toUtf8();
            const QByteArray cellKey = key + col;
            sqlite3_bind_text(cell, 1, cellKey.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(cell, 2, key.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(cell, 3, col.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(cell, 4, text.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(cell);
            sqlite3_reset(cell);
        }
    }
    // The connection stays open after this function, so the statements prepared on it are released
    // here, before db closes it.
    sqlite3_finalize(item);
    sqlite3_finalize(cell);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

// Each side writes into a fresh copy of the model file, opened untimed.
void TenThousandItems(benchmark::State& state) {
    // Declared before db, so that the database is closed before the folder and its file are
    // removed.
    QTemporaryDir dir;
    std::unique_ptr<cls_Database> db;
    zk::bench::Par(
        state,
        [&] {
            RecordBuilderInsert(*db);
            return true;
        },
        [&] {
            RawPreparedInsert(*db);
            return true;
        },
        [&] {
            // Closes the last database before its file is replaced. This runs ahead of each side,
            // so the baseline never meets the rows the program has just written.
            db.reset();
            db = std::make_unique<cls_Database>();
            OpenFreshStudy(*db, dir);
            // A false here makes Par stop the run with an error instead of timing inserts into
            // nothing.
            return db->Connected();
        });
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    gModel = std::make_unique<cls_Model>();
    // Three pairs, so each median is the middle one of three times, and six fresh files are made.
    zk::bench::RegistraPar("TenThousandItems", TenThousandItems)->Iterations(3);
    zk::bench::RodaPares(argc, argv);
    return 0;
}
