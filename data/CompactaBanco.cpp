#include "data/mod_Model.h"

#include "data/MotivoArquivo.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/db/Recordset.h"
#include "platform/folder/LinkedFiles.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/folder/WholeCopy.h"
#include "platform/ui/MsgBox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    bool diskFull = false;
};

QString SystemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A failed write of ours: the system's text, and whether the disk was full.
StepError WriteError(int number, const QString& description) {
    return StepError{number, description, zk::db::isNoSpaceError(errno)};
}

// The permission bits of path (private when they cannot be read).
mode_t ModeOf(const QString& path) {
    const int mode = mod_Model::ModoDoArquivo(path);
    return mode >= 0 ? mode_t(mode) : 0600;
}

// The finished copy at from takes to's name, on disk.
void Rename(const QString& from, const QString& to) {
    zk::folder::CopyFailure failure;
    if (!zk::folder::putInPlace(from, to, &failure))
        throw StepError{75, failure.text, mod_Model::FaltouEspaco(failure)};
}

// A copy of the checked file reads whole with its key, which is not derived again.
void CheckCopy(zk::db::Connection& conn, const QString& copy) {
    if (!conn.verifyCopy(copy))
        throw StepError{3049, conn.lastError(), conn.lastErrorWasDiskFull()};
}

bool Readable(const QString& path) {
    // Opening checks every page of the file.
    zk::db::Connection check;
    return check.open(path, zk::db::databaseKey());
}

// Copies src to dst through a temporary name in dst's folder, so dst is either the old file or
// a complete copy on disk, never half of one. The copy has the permission bits mode from its
// first byte; accept, when given, must pass the finished copy before it takes dst's name.
void CopyWhole(const QString& src, const QString& dst, mode_t mode,
               const std::function<void(const QString&)>& accept = {}) {
    using Step = zk::folder::CopyFailure::Step;
    zk::folder::CopyFailure failure;
    const auto check = [&accept](const QString& copy) {
        if (accept)
            accept(copy);
        return true;
    };
    if (zk::folder::copyWhole(src, dst, dst + QStringLiteral(".partial"), int(mode), &failure,
                              check))
        return;
    const bool diskFull = mod_Model::FaltouEspaco(failure);
    switch (failure.step) {
    case Step::OpenSource:
        throw StepError{53, failure.text};
    case Step::Read:
        throw StepError{57, failure.text};
    case Step::Create:
    case Step::Rename:
    case Step::SyncFolder:
        throw StepError{75, failure.text, diskFull};
    case Step::Write:
    case Step::Accept:
        break;
    }
    throw StepError{61, failure.text, diskFull};
}

// Puts the written file on disk before it takes another name.
void SyncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw WriteError(75, SystemError());
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0)
        throw WriteError(61, SystemError());
}

// Gives src the second name dst (replacing dst) when both lie on one file system; false, with
// dst untouched, when they do not or the link is refused.
bool LinkWhole(const QString& src, const QString& dst) {
    const QString partial = dst + QStringLiteral(".partial");
    QFile::remove(partial);
    if (::link(QFile::encodeName(src).constData(), QFile::encodeName(partial).constData()) != 0)
        return false;
    Rename(partial, dst);
    return true;
}

// The file a compaction works on: the one sPath's links lead to, so that a link stays a link
// and the backup is a copy of the file, never a second name of the link.
QString Alvo(const QString& sPath) {
    return zk::folder::writeTarget(sPath).path;
}

// A link on the way that leads nowhere (Compacta/ kept on a backup disk not mounted) is named,
// with where it leads; otherwise the cause given, if any.
StepError NoFolder(const QString& folder, const QString& causa = {}) {
    const QString nada = zk::folder::linkToNothing(folder);
    return StepError{
        76, MotivoArquivo::ComMotivo(QStringLiteral("Não foi possível criar a pasta ") + folder,
                                     nada.isEmpty() ? causa : nada)};
}

// Creates folder when missing; a folder the program creates here is private.
void MakePrivateFolder(const QString& folder) {
    if (QFileInfo(folder).isDir())
        return;
    if (!QDir().mkpath(folder))
        throw NoFolder(folder, MotivoArquivo::NaoEhPasta(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A link below Compacta/ is the user's: a backup that would land through it cannot be made. Nor
// can one where a file stands in place of its folder.
void CheckBackupPlace(const QString& backup) {
    const QString taken = zk::folder::backupPlaceTaken(backup);
    if (taken.isEmpty())
        return;
    if (taken == QFileInfo(backup).absolutePath()) {
        const QString link = zk::folder::backupLinkRefused(taken);
        throw NoFolder(taken, link.isEmpty() ? MotivoArquivo::NaoEhPasta(taken) : link);
    }
    throw StepError{75, QStringLiteral("Não foi possível criar o arquivo ") + taken};
}

} // namespace

namespace {

constexpr const char* kParcial = ".partial";
constexpr const char* kCompactado = ".compacta";
constexpr const char* kNovo = ".novo";
constexpr const char* kSufixosCopia[] = {kParcial, kCompactado, kNovo};

QString Oculto(const QString& sPath, const char* sufixo) {
    const QFileInfo info(sPath);
    return info.absolutePath() + "/." + info.fileName() + QLatin1String(sufixo);
}

} // namespace

QString mod_Model::ArquivoDaCopia(const QString& sPath) {
    const QFileInfo info(sPath);
    const QString nome = info.fileName();
    if (!nome.startsWith(QLatin1Char('.')))
        return sPath;
    for (const char* sufixo : kSufixosCopia) {
        const QLatin1String s(sufixo);
        if (nome.size() > s.size() + 1 && nome.endsWith(s))
            return ArquivoDaCopia(info.absolutePath() + QLatin1Char('/') +
                                  nome.mid(1, nome.size() - 1 - s.size()));
    }
    return sPath;
}

QString mod_Model::DestinoDaGravacao(const QString& sPath, QString& sMotivo) {
    const zk::folder::WriteTarget destino = zk::folder::writeTarget(sPath);
    sMotivo = destino.refusal.isEmpty() ? zk::db::writeBlocker(destino.path) : destino.refusal;
    return sMotivo.isEmpty() ? destino.path : QString();
}

QString mod_Model::CaminhoParcial(const QString& sPath) {
    return Oculto(sPath, kParcial);
}

QString mod_Model::CaminhoCompactado(const QString& sPath) {
    return Oculto(sPath, kCompactado);
}

QString mod_Model::CaminhoNovo(const QString& sPath) {
    return Oculto(sPath, kNovo);
}

int mod_Model::ModoDoArquivo(const QString& sPath) {
    struct stat info {};
    return ::stat(QFile::encodeName(sPath).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

bool mod_Model::FaltouEspaco(const zk::folder::CopyFailure& falha) {
    // After the rename the copy stands at the name: a folder then not put on disk kept nothing
    // as it was.
    return falha.step != zk::folder::CopyFailure::Step::SyncFolder &&
           zk::db::isNoSpaceError(falha.error);
}

void mod_Model::CopiaModo(const QString& sDe, const QString& sPara) {
    const int mode = ModoDoArquivo(sDe);
    if (mode >= 0)
        ::chmod(QFile::encodeName(sPara).constData(), mode_t(mode));
}

void mod_Model::RemoveSobrasDoArquivo(const QString& sArquivo) {
    // Only the names this program gives its own copies of this one file, beside the file itself.
    const QString sPath = Alvo(sArquivo);
    const QString compactado = CaminhoCompactado(sPath);
    const QString novo = CaminhoNovo(sPath);
    for (const QString& sobra :
         {CaminhoParcial(sPath), compactado, compactado + QStringLiteral(".partial"), novo,
          CaminhoParcial(novo)}) {
        QFile::remove(sobra);
        QFile::remove(sobra + QStringLiteral("-journal"));
    }
    zk::folder::detachBackup(CaminhoCopiaCompactacao(sPath));
}

QString mod_Model::CaminhoCopiaCompactacao(const QString& sPath) {
    const QFileInfo source(Alvo(sPath));
    QString folder = QFileInfo(source.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        folder = source.absolutePath();
    const QByteArray tag =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return zk::folder::backupFolder() + "/" + QString::fromLatin1(tag) + "/" + source.fileName();
}

bool mod_Model::CompactaBanco(const QString& sArquivo) {
    // Told by the name the user gave it; the work is done on the file it leads to.
    const QString nome = QFileInfo(sArquivo).fileName();
    const zk::folder::WriteTarget alvo = zk::folder::writeTarget(sArquivo);
    if (!alvo.refusal.isEmpty()) {
        zk::ui::MsgBox(alvo.refusal, zk::ui::vbOKOnly | zk::ui::vbInformation);
        return false;
    }
    const QString sPath = alvo.path;
    const QFileInfo source(sPath);
    if (!source.exists() || !source.isFile())
        return false;
    // A file marked read-only, or one we cannot write, is left untouched.
    const QFileInfo folderInfo(source.absolutePath());
    const bool readOnly = !(source.permissions() & QFileDevice::WriteOwner) ||
                          !(folderInfo.permissions() & QFileDevice::WriteOwner);
    if (readOnly || !source.isWritable() || !folderInfo.isWritable()) {
        zk::ui::MsgBox(
            QStringLiteral("O arquivo \"") + nome +
                QStringLiteral("\" está protegido contra gravação e não foi compactado."),
            zk::ui::vbOKOnly | zk::ui::vbInformation);
        return false;
    }
    // Renaming a file under a live connection would lose that connection's next writes.
    if (zk::db::isOpenInThisProcess(sPath)) {
        zk::ui::MsgBox(QStringLiteral("O arquivo \"") + nome +
                           QStringLiteral("\" está aberto e não foi compactado."),
                       zk::ui::vbOKOnly | zk::ui::vbInformation);
        return false;
    }
    RemoveSobrasDoArquivo(sPath);

    const mode_t mode = ModeOf(sPath);
    const QString backupDir = zk::folder::backupFolder();
    const QString backup = CaminhoCopiaCompactacao(sPath);
    const QString staged = CaminhoCompactado(sPath);
    const zk::folder::CopyNote nota({staged});
    bool backupMade = false;
    try {
        CheckBackupPlace(backup);
        // One checked open for the whole run: its key derivation and page check also serve
        // every copy made from it.
        zk::db::Connection conn;
        if (!conn.open(sPath, zk::db::databaseKey()))
            throw StepError{3049, conn.lastError(), conn.lastErrorWasDiskFull()};
        MakePrivateFolder(backupDir);
        MakePrivateFolder(QFileInfo(backup).absolutePath());
        // The last good backup is replaced only by a copy that reads whole: a second name of the
        // checked file itself where the folders share a disk (the original is only ever replaced
        // by a rename, so that name keeps the old content), else a checked byte copy.
        auto check = [&conn](const QString& copy) { CheckCopy(conn, copy); };
        if (!LinkWhole(sPath, backup))
            CopyWhole(sPath, backup, mode, check);
        backupMade = true;

        // The compacted copy is made beside the original, checked by vacuumInto, put on disk
        // and then takes the original's name.
        QFile::remove(staged);
        if (!conn.vacuumInto(staged, int(mode)))
            throw StepError{3049, conn.lastError(), conn.lastErrorWasDiskFull()};
        SyncFile(staged);
        conn.close();
        Rename(staged, sPath);
        return true;
    } catch (const StepError& e) {
        QFile::remove(staged);
        zk::folder::detachBackup(backup);
        // The original is replaced only by the final rename, which is whole or not at all;
        // should it still not read, it is restored from this run's backup.
        if (backupMade && !Readable(sPath)) {
            try {
                CopyWhole(backup, sPath, mode);
            } catch (const StepError&) {
            }
        }
        if (e.diskFull)
            zk::ui::MsgBox(MotivoArquivo::DiscoCheio(sPath),
                           zk::ui::vbOKOnly | zk::ui::vbExclamation);
        else
            zk::ui::MsgBox(QStringLiteral("Err ") + QString::number(e.number) +
                               QStringLiteral(": ") + e.description,
                           zk::ui::vbOKOnly);
        return false;
    }
}
