#include "data/mod_Model.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/db/Recordset.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/ui/MsgBox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTime>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct StepError {
    int number;
    QString description;
};

QString SystemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The permission bits of path (private when they cannot be read).
mode_t ModeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0600;
}

// Makes the renames in folder durable: a power cut afterwards keeps the new names.
void SyncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw StepError{75, SystemError()};
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0)
        throw StepError{75, SystemError()};
}

void Rename(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        const StepError error{75, SystemError()};
        QFile::remove(from);
        throw error;
    }
    SyncFolder(QFileInfo(to).absolutePath());
}

void CheckReadable(const QString& path) {
    // Opening checks every page of the file.
    zk::db::Connection check;
    if (!check.open(path, zk::db::databaseKey()))
        throw StepError{3049, check.lastError()};
}

// Copies src to dst through a temporary name in dst's folder, so dst is either the old file or
// a complete copy on disk, never half of one. The copy has the permission bits mode from its
// first byte; accept, when given, must pass the finished copy before it takes dst's name.
void CopyWhole(const QString& src, const QString& dst, mode_t mode,
               const std::function<void(const QString&)>& accept = {}) {
    const QString partial = dst + QStringLiteral(".partial");
    QFile::remove(partial);
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly))
        throw StepError{53, in.errorString()};
    const int fd = ::open(QFile::encodeName(partial).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw StepError{75, SystemError()};
    ::fchmod(fd, mode);
    QFile out;
    out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    auto fail = [&](int number, const QString& description) {
        out.close();
        QFile::remove(partial);
        throw StepError{number, description};
    };
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            fail(57, in.errorString());
        if (n == 0)
            break;
        if (out.write(buffer, n) != n)
            fail(61, out.errorString());
    }
    if (!out.flush() || out.size() != in.size())
        fail(61, out.errorString());
    if (::fsync(out.handle()) != 0)
        fail(61, SystemError());
    out.close();
    if (accept) {
        try {
            accept(partial);
        } catch (const StepError&) {
            QFile::remove(partial);
            throw;
        }
    }
    Rename(partial, dst);
}

// Creates folder when missing; a folder the program creates here is private.
void MakePrivateFolder(const QString& folder) {
    if (QFileInfo(folder).isDir())
        return;
    if (!QDir().mkpath(folder))
        throw StepError{76, QStringLiteral("Não foi possível criar a pasta ") + folder};
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

QString mod_Model::CaminhoCopiaCompactacao(const QString& sPath) {
    const QFileInfo source(sPath);
    QString folder = QFileInfo(source.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        folder = source.absolutePath();
    const QByteArray tag =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return zk::folder::backupFolder() + "/" + QString::fromLatin1(tag) + "/" + source.fileName();
}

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
    // Renaming a file under a live connection would lose that connection's next writes.
    if (zk::db::isOpenInThisProcess(sPath)) {
        zk::ui::MsgBox(QStringLiteral("O arquivo \"") + source.fileName() +
                           QStringLiteral("\" está aberto e não foi compactado."),
                       zk::ui::vbOKOnly | zk::ui::vbInformation);
        return false;
    }

    const mode_t mode = ModeOf(sPath);
    const QString backupDir = zk::folder::backupFolder();
    const QString backup = CaminhoCopiaCompactacao(sPath);
    QString compacted;
    QString staged;
    bool backupMade = false;
    try {
        MakePrivateFolder(backupDir);
        MakePrivateFolder(QFileInfo(backup).absolutePath());
        // The last good backup is replaced only by a copy that reads whole.
        CheckReadable(sPath);
        CopyWhole(sPath, backup, mode, CheckReadable);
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

        // The original is replaced by a rename in its own folder, only by a checked copy
        // that is on disk before the rename.
        staged = source.absolutePath() + "/." + source.fileName() + ".compacta";
        CopyWhole(compacted, staged, mode, CheckReadable);
        Rename(staged, sPath);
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
                CopyWhole(backup, sPath, mode);
            } catch (const StepError&) {
            }
        }
        zk::ui::MsgBox(QStringLiteral("Err ") + QString::number(e.number) + QStringLiteral(": ") +
                           e.description,
                       zk::ui::vbOKOnly);
        return false;
    }
}
