/*
 * Registers a program's file types for the current user by writing two files under one data home.
 * The same list of types goes into a shared-mime-info package, which tells how files are
 * recognised, and into a desktop entry, which ties those types to the program. Both files pass
 * through a helper that leaves an identical file alone, so repeating a registration rewrites
 * nothing and starts no tools. The data home is state of the whole process: a replaced one takes
 * effect from the next call and also keeps the cache tools from running.
 */
#include "platform/registry/FileTypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace zk::registry {

namespace {

QString& dataHomeRef() {
    static QString path;
    return path;
}

// Writes the file when it does not already hold bytes; *written says whether it did.
bool writeWhole(const QString& path, const QByteArray& bytes, bool* written) {
    {
        // Sizes are compared first, so a file of another length is not read. The block closes this
        // handle before the save below replaces the file.
        QFile current(path);
        if (current.open(QIODevice::ReadOnly) && current.size() == bytes.size() &&
            current.readAll() == bytes)
            return true;
    }
    *written = true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The bytes go to a temporary file that takes the final name in commit(), so a failed save
    // leaves the earlier file whole. commit() also returns false after a failed write(), whose own
    // result can therefore go unread.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

QByteArray mimePackage(const QList<DesktopFileType>& types) {
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("mime-info"));
    w.writeDefaultNamespace(
        QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    for (const DesktopFileType& t : types) {
        w.writeStartElement(QStringLiteral("mime-type"));
        w.writeAttribute(QStringLiteral("type"), t.mimeType);
        w.writeTextElement(QStringLiteral("comment"), t.description);
        w.writeStartElement(QStringLiteral("glob"));
        // The extension brings its own dot: ".abc" gives the pattern "*.abc".
        w.writeAttribute(QStringLiteral("pattern"), QLatin1Char('*') + t.extension);
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

// Desktop entry values escape backslashes; Exec arguments are quoted when they hold blanks.
QString execArgument(const QString& program) {
    QString quoted = program;
    // Backslashes are doubled first; done later, this would also double the ones put before
    // quotes. For example, a"b becomes "a\"b".
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    for (const QChar c : {u'"', u'`', u'$'})
        quoted.replace(c, QStringLiteral("\\") + c);
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray desktopEntry(const QString& appName, const QString& program,
                        const QList<DesktopFileType>& types) {
    QStringList mimes;
    for (const DesktopFileType& t : types)
        mimes << t.mimeType;
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=") + appName + QLatin1Char('\n');
    text += QStringLiteral("Exec=") + execArgument(program) + QStringLiteral(" %f\n");
    // The list ends with a semicolon as well as being separated by them: a/x and a/y give
    // "a/x;a/y;".
    text += QStringLiteral("MimeType=") + mimes.join(QLatin1Char(';')) + QStringLiteral(";\n");
    text += QStringLiteral("Terminal=false\n");
    text += QStringLiteral("Categories=Office;\n");
    return text.toUtf8();
}

void refresh(const QString& tool, const QString& dir) {
    // Empty when the tool is not installed, and the refresh is then skipped. The tool runs
    // detached, so its outcome does not reach the caller.
    const QString path = QStandardPaths::findExecutable(tool);
    if (!path.isEmpty())
        QProcess::startDetached(path, {dir});
}

} // namespace

QString desktopDataHome() {
    if (dataHomeRef().isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return dataHomeRef();
}

void setDesktopDataHome(const QString& path) {
    // An empty path brings back the standard location, and with it the cache refresh.
    dataHomeRef() = path;
}

bool registerDesktopFileTypes(const QString& appId, const QString& appName, const QString& program,
                              const QList<DesktopFileType>& types) {
    const QString home = desktopDataHome();
    if (home.isEmpty())
        return false;
    const QString mimeDir = home + QStringLiteral("/mime");
    const QString appsDir = home + QStringLiteral("/applications");
    bool written = false;
    bool ok = writeWhole(mimeDir + QStringLiteral("/packages/") + appId + QStringLiteral(".xml"),
                         mimePackage(types), &written);
    // The call stands before ok so that && cannot skip it: the entry is written even when the
    // package failed. written is only ever raised, so a change in either file is enough to
    // refresh.
    ok = writeWhole(appsDir + QLatin1Char('/') + appId + QStringLiteral(".desktop"),
                    desktopEntry(appName, program, types), &written) &&
         ok;
    // The caches need refreshing only when a file changed.
    if (ok && written && dataHomeRef().isEmpty()) {
        refresh(QStringLiteral("update-mime-database"), mimeDir);
        refresh(QStringLiteral("update-desktop-database"), appsDir);
    }
    return ok;
}

} // namespace zk::registry
