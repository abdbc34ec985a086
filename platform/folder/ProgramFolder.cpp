#include "platform/folder/ProgramFolder.h"

#include "platform/folder/LinkedFiles.h"
#include "platform/folder/WholeCopy.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <sys/stat.h>

namespace zk::folder {
namespace {

QString& rootOverride() {
    static QString root;
    return root;
}

QString& installedOverride() {
    static QString dir;
    return dir;
}

// The program's temporary files live in a private folder, so only our own are ever deleted.
constexpr auto kTempSubfolder = "tmp";

QString tempFolder() {
    return programFolder() + "/" + kTempSubfolder;
}

// Removes the copies that the notes of an earlier run name, then the notes.
void deleteNotedCopies() {
    static const QRegularExpression noteName(QStringLiteral("^copia[A-Za-z0-9]{6}\\.nota$"));
    const auto notes = QDir(tempFolder()).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& fi : notes) {
        if (!noteName.match(fi.fileName()).hasMatch())
            continue;
        QFile note(fi.filePath());
        QStringList copies;
        if (note.open(QIODevice::ReadOnly)) {
            QDataStream in(&note);
            in >> copies;
        }
        for (const QString& copy : std::as_const(copies)) {
            if (!QFileInfo(copy).fileName().startsWith(QLatin1Char('.')))
                continue;
            // The program wrote files there, never links.
            for (const QString& own : {copy, copy + QStringLiteral("-journal")})
                if (!QFileInfo(own).isSymLink())
                    QFile::remove(own);
        }
        QFile::remove(fi.filePath());
    }
}

// Copies into the root's folder sub the installed files it lacks.
void fillFrom(const QString& installedDir, const QString& root, const QString& sub) {
    const QDir installed(installedDir);
    if (!installed.exists())
        return;
    QDir target(root + "/" + sub);
    target.mkpath(".");
    const auto entries = installed.entryInfoList(QDir::Files);
    for (const QFileInfo& fi : entries) {
        const QString existing = findFileNoCase(target.path(), fi.fileName());
        if (QFileInfo::exists(existing))
            continue; // the user's own copy, mode included, stays as it is
        // A name linked elsewhere gets the file where it points and stays a link.
        const WriteTarget copy = writeTarget(target.filePath(fi.fileName()));
        if (!copy.refusal.isEmpty())
            continue; // the start names the models file's cause when it opens
        // The installed files are read-only; the program's copy is the user's to write.
        if (QFile::copy(fi.filePath(), copy.path))
            QFile(copy.path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

// The folders the program names inside Compacta/, one for each folder of compacted files: real
// folders only. Compacta/ itself may be a link (backups kept on another disk); a link below it
// leads to what is not the program's.
QStringList BackupFolders() {
    static const QRegularExpression tag(QStringLiteral("^[0-9a-f]{16}$"));
    QStringList folders;
    const auto entries =
        QDir(backupFolder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& fi : entries)
        if (tag.match(fi.fileName()).hasMatch())
            folders << fi.filePath();
    return folders;
}

// An unfinished copy that a compaction or a backup's detaching writes beside its file.
const QRegularExpression& PartialName() {
    static const QRegularExpression partial(QStringLiteral("^.+\\.partial(-journal)?$"));
    return partial;
}

// Removes the files in folder whose names match: files only, never a link of the same name.
void RemoveOwnFiles(const QString& folder, const QRegularExpression& name) {
    const auto files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& fi : files)
        if (name.match(fi.fileName()).hasMatch())
            QFile::remove(fi.filePath());
}

// The permission bits of the backup at path when it is a file that shares its data with another
// name; -1 otherwise.
int SharedBackupMode(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_nlink < 2)
        return -1;
    return int(info.st_mode & 0777);
}

} // namespace

QString installedConfigFolder() {
    if (!installedOverride().isEmpty())
        return installedOverride();
    const QString env = qEnvironmentVariable("ZUVKEL_INSTALLED_CONFIG");
    if (!env.isEmpty())
        return env;
    return QCoreApplication::applicationDirPath() + "/config";
}

void setInstalledConfigFolder(const QString& dir) {
    installedOverride() = dir;
}

QString programFolder() {
    QString& root = rootOverride();
    if (root.isEmpty()) {
        QString chosen = qEnvironmentVariable("ZUVKEL_HOME");
        if (chosen.isEmpty())
            chosen = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        setProgramFolder(chosen);
    }
    return root;
}

void setProgramFolder(const QString& rootPath) {
    QDir().mkpath(rootPath);
    rootOverride() = QDir(rootPath).absolutePath();
    fillFrom(installedConfigFolder(), rootOverride(), "config");
    // The help pages are installed beside the model files.
    fillFrom(QFileInfo(installedConfigFolder()).absolutePath() + "/help", rootOverride(), "help");
}

QString configFolder() {
    return programFolder() + "/config";
}
QString helpFolder() {
    return programFolder() + "/help";
}
QString backupFolder() {
    return programFolder() + "/Compacta";
}

QString newTempFile() {
    const QString dir = tempFolder();
    QDir().mkpath(dir);
    QTemporaryFile file(dir + "/zuvXXXXXX.tmp");
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return file.fileName();
}

void deleteOwnTempFiles() {
    // Only names the program gives: its temporary files and the partial backups that an
    // interrupted compaction left, with the journals the engine keeps beside them while it
    // writes. The top of Compacta/ gets no file of the program's, and may be the user's folder.
    static const QRegularExpression ownTemp(QStringLiteral("^zuv[A-Za-z0-9]{6}\\.tmp(-journal)?$"));
    deleteNotedCopies();
    RemoveOwnFiles(tempFolder(), ownTemp);
    for (const QString& folder : BackupFolders())
        RemoveOwnFiles(folder, PartialName());
}

QString backupPlaceTaken(const QString& path) {
    const struct {
        QString path;
        bool folder;
    } places[] = {{QFileInfo(path).absolutePath(), true},
                  {path, false},
                  {path + QStringLiteral(".partial"), false}};
    for (const auto& place : places) {
        struct stat info {};
        // What is not there yet the program makes; what cannot be read fails on its own step.
        if (::lstat(QFile::encodeName(place.path).constData(), &info) != 0)
            continue;
        if (place.folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode))
            return place.path;
    }
    return {};
}

QString backupLinkRefused(const QString& place) {
    const QFileInfo info(place);
    if (!info.isSymLink() || !info.exists())
        return {};
    return QStringLiteral("O caminho \"%1\" é um link simbólico para \"%2\". As cópias da "
                          "compactação são gravadas somente em pastas do próprio programa, "
                          "nunca através de um link, para não alterar pastas ou arquivos do "
                          "usuário.")
        .arg(QDir::toNativeSeparators(place), QDir::toNativeSeparators(info.symLinkTarget()));
}

bool backupSharesData(const QString& path) {
    return SharedBackupMode(path) >= 0;
}

void detachBackup(const QString& path) {
    const int mode = SharedBackupMode(path);
    if (mode < 0 || !backupPlaceTaken(path).isEmpty())
        return;
    copyWhole(path, path, path + QStringLiteral(".partial"), mode);
    if (backupSharesData(path))
        QFile::remove(path);
}

void detachBackups() {
    for (const QString& folder : BackupFolders()) {
        const auto files =
            QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QFileInfo& fi : files) {
            // An unfinished backup is deleteOwnTempFiles' to remove, not to keep.
            if (!PartialName().match(fi.fileName()).hasMatch())
                detachBackup(fi.filePath());
        }
    }
}

CopyNote::CopyNote(const QStringList& copies) {
    const QString dir = tempFolder();
    QDir().mkpath(dir);
    QTemporaryFile file(dir + "/copiaXXXXXX.nota");
    file.setAutoRemove(false);
    if (!file.open())
        return;
    QStringList absolute;
    for (const QString& copy : copies)
        absolute << QFileInfo(copy).absoluteFilePath();
    QDataStream out(&file);
    out << absolute;
    if (out.status() != QDataStream::Ok || !file.flush()) {
        file.remove();
        return;
    }
    note_ = file.fileName();
}

CopyNote::~CopyNote() {
    if (!note_.isEmpty())
        QFile::remove(note_);
}

QString findFileNoCase(const QString& dirPath, const QString& name) {
    const QDir dir(dirPath);
    const auto entries = dir.entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return dir.filePath(name);
}

} // namespace zk::folder
