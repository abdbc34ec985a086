#include "data/mod_Model.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/db/Recordset.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/ui/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTime>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

struct StepError {
    int number;
    QString description;
};

// Copies src to dst through a temporary name in dst's folder, so dst is either the old file or
// a complete copy, never half of one.
void CopyWhole(const QString& src, const QString& dst) {
    const QString partial = dst + QStringLiteral(".partial");
    QFile::remove(partial);
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly))
        throw StepError{53, in.errorString()};
    QFile out(partial);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw StepError{75, out.errorString()};
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            throw StepError{57, in.errorString()};
        if (n == 0)
            break;
        if (out.write(buffer, n) != n) {
            const QString err = out.errorString();
            out.close();
            QFile::remove(partial);
            throw StepError{61, err};
        }
    }
    if (!out.flush() || out.size() != in.size()) {
        const QString err = out.errorString();
        out.close();
        QFile::remove(partial);
        throw StepError{61, err};
    }
    out.close();
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(dst).constData()) !=
        0) {
        const QString err = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(partial);
        throw StepError{75, err};
    }
}

void CheckReadable(const QString& path) {
    zk::db::Connection check;
    if (!check.open(path, zk::db::databaseKey()))
        throw StepError{3049, check.lastError()};
    auto rst = check.query(QStringLiteral("PRAGMA quick_check"));
    if (!rst || rst->eof() || rst->value(0).toString() != QLatin1String("ok"))
        throw StepError{3049, rst ? rst->value(0).toString() : check.lastError()};
}

} // namespace

bool mod_Model::CompactaBanco(const QString& sPath) {
    const QFileInfo source(sPath);
    if (!source.exists() || !source.isFile())
        return false;
    // A file marked read-only, or one we cannot write, is left untouched.
    const QFileInfo folderInfo(source.absolutePath());
    const bool readOnly = !(source.permissions() & QFileDevice::WriteOwner) ||
                          !(folderInfo.permissions() & QFileDevice::WriteOwner);
    if (readOnly || !source.isWritable() || !folderInfo.isWritable()) {
        zk::ui::MsgBox(
            QStringLiteral("O arquivo \"") + source.fileName() +
                QStringLiteral("\" está protegido contra gravação e não foi compactado."),
            zk::ui::vbOKOnly | zk::ui::vbInformation);
        return false;
    }

    const QString backupDir = zk::folder::backupFolder();
    const QString backup = backupDir + "/" + source.fileName();
    QString compacted;
    QString staged;
    bool backupMade = false;
    try {
        if (!QDir().mkpath(backupDir))
            throw StepError{76, QStringLiteral("Não foi possível criar a pasta ") + backupDir};
        CopyWhole(sPath, backup);
        backupMade = true;

        const QTime now = QTime::currentTime();
        const QDate today = QDate::currentDate();
        compacted = backupDir + "/tmp" + QString::number(QRandomGenerator::global()->bounded(55)) +
                    QString::number(now.minute()) + QString::number(today.day()) +
                    QString::number(now.second()) + ".tmp";
        QFile::remove(compacted);
        {
            zk::db::Connection conn;
            if (!conn.open(sPath, zk::db::databaseKey()))
                throw StepError{3049, conn.lastError()};
            if (!conn.vacuumInto(compacted))
                throw StepError{3049, conn.lastError()};
        }
        CheckReadable(compacted);

        // The original is replaced by a rename in its own folder, only by a checked copy.
        staged = source.absolutePath() + "/." + source.fileName() + ".compacta";
        CopyWhole(compacted, staged);
        QFile::setPermissions(staged, QFile::permissions(sPath));
        if (std::rename(QFile::encodeName(staged).constData(),
                        QFile::encodeName(sPath).constData()) != 0)
            throw StepError{75, QString::fromLocal8Bit(std::strerror(errno))};
        QFile::remove(compacted);
        return true;
    } catch (const StepError& e) {
        if (!compacted.isEmpty())
            QFile::remove(compacted);
        if (!staged.isEmpty())
            QFile::remove(staged);
        // The original was never touched unless the final rename ran; restore it from this
        // run's backup only when it is no longer a readable database.
        bool originalOk = true;
        try {
            CheckReadable(sPath);
        } catch (const StepError&) {
            originalOk = false;
        }
        if (!originalOk && backupMade) {
            try {
                CopyWhole(backup, sPath);
            } catch (const StepError&) {
            }
        }
        zk::ui::MsgBox(QStringLiteral("Err ") + QString::number(e.number) + QStringLiteral(": ") +
                           e.description,
                       zk::ui::vbOKOnly);
        return false;
    }
}
