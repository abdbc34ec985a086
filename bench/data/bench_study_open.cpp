// Opening a study of 10,000 items (10 cells each) through the data layer, which checks every
// page of the file, interleaved with a bare SQLCipher open with the key and SELECT count(*).
#include "bench/Pares.h"
#include "data/cls_Database.h"
#include "data/cls_Model.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/folder/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int kItems = 10000;
constexpr int kCells = 10;

// The path of the study both sides open, set by main before the benchmarks run. It is global
// because the two timed functions take no arguments.
QString gStudy;

// A copy of the HAZOP model file filled with kItems items of kCells cells in one sector.
QString MakeStudy(const QTemporaryDir& dir) {
    // Gives back an empty path when the copy cannot be opened with the key, which main turns into
    // exit status 1.
    const QString path = dir.filePath(QStringLiteral("abrir.zuv"));
    QFile::copy(
        zk::folder::findFileNoCase(QStringLiteral(ZK_BUILD_CONFIG_DIR), QStringLiteral("zuv.cfg")),
        path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    zk::db::Connection db;
    if (!db.open(path, zk::db::databaseKey()))
        return {};
    // One transaction for all 110,000 item and cell rows, which would otherwise commit one by one.
    db.begin();
    db.exec(QStringLiteral("INSERT INTO Revisao (revi_pkey) VALUES ('101')"));
    db.exec(QStringLiteral("INSERT INTO setor (seto_pkey) VALUES ('101')"));
    for (int i = 0; i < kItems; ++i) {
        // Six digits after "101": item 42 gets "101000042", and its cell in column 3 gets
        // "101000042103".
        const QString key = QStringLiteral("101%1").arg(i, 6, 10, QLatin1Char('0'));
        db.exec(QStringLiteral("INSERT INTO Item (item_pkey, item_revi_fkey, item_seto_fkey, "
                               "item_posicao, item_revi_item_fkey, item_excluido) "
                               "VALUES (?, '101', '101', ?, ?, 0)"),
                {key, i, key});
        for (int c = 0; c < kCells; ++c) {
            const QString col = QStringLiteral("1%1").arg(c, 2, 10, QLatin1Char('0'));
            db.exec(QStringLiteral("INSERT INTO ItemConteudo (itco_Pkey, itco_item_Fkey, "
                                   "itco_esco_Fkey, itco_descri) VALUES (?, ?, ?, ?)"),
                    {key + col, key, col, QStringLiteral("Texto da célula d'água ") + col});
        }
    }
    db.commit();
    return path;
}

// The close is timed as well, as it is in BareSqlcipherOpen, so both sides cover a whole open,
// count and close.
bool OpenStudyWithCheck() {
    cls_Database db;
    if (!db.OpenDB(gStudy))
        return false;
    benchmark::DoNotOptimize(db.GetField(QStringLiteral("count(*)"), QStringLiteral("Item"), {}));
    db.CloseDB();
    return true;
}

bool BareSqlcipherOpen() {
    const QByteArray path = QFile::encodeName(gStudy);
    const QByteArray key = zk::db::databaseKey().toUtf8();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The key must be given before the first read. Opening alone does not touch the pages, so it
    // is the query that makes SQLCipher derive the key and decrypt.
    sqlite3_key_v2(db, "main", key.constData(), int(key.size()));
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM Item", -1, &stmt, nullptr);
    // count(*) gives one row even for an empty table, so any other result means the open, the key
    // or the prepare failed.
    const bool ok = sqlite3_step(stmt) == SQLITE_ROW;
    benchmark::DoNotOptimize(sqlite3_column_int(stmt, 0));
    // The statement goes first, since sqlite3_close_v2 puts off the real close while one is left.
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return ok;
}

// Has no preparation step: each iteration opens the file main built.
void OpenStudy(benchmark::State& state) {
    zk::bench::Par(state, OpenStudyWithCheck, BareSqlcipherOpen);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    gModel = std::make_unique<cls_Model>();
    // Lives until main returns, so the study's file is there for the whole run.
    QTemporaryDir dir;
    gStudy = MakeStudy(dir);
    if (gStudy.isEmpty()) {
        std::fprintf(stderr, "could not build the study\n");
        return 1;
    }
    std::printf("study of %d items: %lld bytes\n", kItems,
                static_cast<long long>(QFileInfo(gStudy).size()));
    // With no fixed count, the library chooses the iterations from the manual time, which Par sets
    // to the program's side alone.
    zk::bench::RegistraPar("OpenStudy", OpenStudy);
    zk::bench::RodaPares(argc, argv);
    return 0;
}
