// zk_mkcfg <output.cfg> <file.sql>...
// Builds one encrypted model file from SQL scripts, run in order inside one transaction.
// The file is written under a temporary name and renamed at the end, so a failed build
// never leaves a half-built model file behind.

#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "zk_mkcfg: %s\n", qPrintable(message));
    return 1;
}

// SQLite may keep these companion files beside a database. They go with it, because a journal left
// under the same name could be applied to the next file created there. A name that does not exist
// is no error: the result of remove is ignored.
void removeWithCompanions(const QString& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return fail(QStringLiteral("usage: zk_mkcfg <output.cfg> <file.sql>..."));

    const QString output = QFileInfo(args.first()).absoluteFilePath();
    const QString temporary = output + QStringLiteral(".part");

    // Every script is read into memory before anything is deleted, so an unreadable one ends the
    // run with the old output still in place.
    QStringList scripts;
    for (const QString& sqlPath : args.mid(1)) {
        QFile file(sqlPath);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1: %2").arg(sqlPath, file.errorString()));
        scripts << QString::fromUtf8(file.readAll());
    }

    // An old file must not outlive a failed build.
    removeWithCompanions(output);
    removeWithCompanions(temporary);
    if (!QDir().mkpath(QFileInfo(output).absolutePath()))
        return fail(QStringLiteral("cannot create the folder of %1").arg(output));

    bool ok = false;
    QString error;
    {
        // The connection lives in its own block, so it is closed and destroyed before the file is
        // renamed or removed below.
        zk::db::Connection db;
        if (!db.open(temporary, zk::db::databaseKey(), zk::db::Connection::OpenMode::Create)) {
            error = QStringLiteral("cannot create %1: %2").arg(temporary, db.lastError());
        } else if (!db.begin()) {
            error = QStringLiteral("cannot begin a transaction: %1").arg(db.lastError());
        } else {
            ok = true;
            // The first script that fails clears ok, which ends the loop and skips the commit.
            for (int i = 0; ok && i < scripts.size(); ++i) {
                if (!db.execScript(scripts.at(i))) {
                    // args still has the output at index 0, so scripts.at(0) came from args.at(1).
                    error = QStringLiteral("%1: %2").arg(args.at(i + 1), db.lastError());
                    ok = false;
                }
            }
            if (ok && !db.commit()) {
                error = QStringLiteral("cannot commit: %1").arg(db.lastError());
                ok = false;
            }
            // Reached only after begin succeeded, for a failed script or a failed commit.
            if (!ok)
                db.rollback();
        }
        db.close();
    }

    if (!ok) {
        removeWithCompanions(temporary);
        return fail(error);
    }

    // QFile::rename refuses to replace an existing file, which is another reason the old output
    // was removed first.
    if (!QFile::rename(temporary, output)) {
        removeWithCompanions(temporary);
        return fail(QStringLiteral("cannot rename %1 to %2").arg(temporary, output));
    }
    return 0;
}
