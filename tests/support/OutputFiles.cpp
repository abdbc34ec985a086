/*
 * Drives command-line programs through QProcess and turns what they give back into values a test
 * can compare. The PDF readers all go through RunTool, whose empty string on failure runs on
 * through their patterns and comes out as no text, -1 pages or a zero size. The office conversion
 * starts its own process instead and judges each document by whether its output file exists.
 */
#include "tests/support/OutputFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace zk::test {

void KeepOutput(const QString& path) {
    const QString keep = qEnvironmentVariable("ZUVKEL_KEEP_OUTPUT");
    if (keep.isEmpty())
        return;
    QDir().mkpath(keep);
    const QString target = QDir(keep).filePath(QFileInfo(path).fileName());
    // QFile::copy refuses to overwrite, so a copy kept from an earlier run has to go first.
    QFile::remove(target);
    QFile::copy(path, target);
}

QString RunTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    // Waits at most 60 seconds; a program that cannot start also ends here, as the wait then
    // returns false.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

namespace {

QStringList PageRange(int page) {
    return {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page)};
}

} // namespace

QString PdfText(const QString& path) {
    return RunTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QString PdfPageText(const QString& path, int page) {
    // Without -layout, unlike PdfText, so spacing and line order can differ between the two.
    return RunTool(QStringLiteral("pdftotext"), PageRange(page) << path << QStringLiteral("-"));
}

int PdfPages(const QString& path) {
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    const auto match = pages.match(RunTool(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfPageSizeText(const QString& path, int page) {
    const QString info = RunTool(QStringLiteral("pdfinfo"), PageRange(page) << path);
    // The page number is part of the pattern, so it is built on each call; \s+ takes the padding
    // pdfinfo puts before the number.
    const QRegularExpression size(QStringLiteral("^Page\\s+%1 size:\\s+(.*)$").arg(page),
                                  QRegularExpression::MultilineOption);
    const auto match = size.match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

QSizeF PdfPageSize(const QString& path, int page) {
    static const QRegularExpression points(QStringLiteral("^([\\d.]+) x ([\\d.]+)"));
    const auto m = points.match(PdfPageSizeText(path, page));
    // "595.276 x 841.89 pts (A4)" gives 595.276 by 841.89. Without a match both captures are empty
    // and convert to 0, so the size is 0 x 0.
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

bool HasOfficeConverter() {
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
}

QStringList ConvertWithOffice(const QStringList& sources, const QString& outDir,
                              const QString& filter, const QString& suffix) {
    // A profile of its own, so a running office or a first-start dialog never interferes.
    QTemporaryDir profile;
    // The office names each output after its document: a document whose name another one
    // already gives is read from a copy under a name of its own.
    QTemporaryDir copies;
    QStringList read;
    QSet<QString> names;
    for (const QString& source : sources) {
        const QFileInfo info(source);
        QString name = info.completeBaseName();
        // For a/x.docx, b/x.docx and c/x.docx the names become x, x-2 and x-3; only the last two
        // are copied.
        for (int n = 2; names.contains(name); ++n)
            name = info.completeBaseName() + QLatin1Char('-') + QString::number(n);
        names.insert(name);
        if (name == info.completeBaseName()) {
            read << source;
        } else {
            const QString copy = copies.filePath(name + QLatin1Char('.') + info.suffix());
            QFile::copy(source, copy);
            read << copy;
        }
    }
    // Declared after the two temporary folders and so destroyed before them: an office still
    // running past the wait is killed before its profile and copies are removed.
    QProcess p;
    p.start(QStringLiteral("soffice"),
            QStringList{QStringLiteral("-env:UserInstallation=") +
                            QUrl::fromLocalFile(profile.path()).toString(),
                        QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter,
                        QStringLiteral("--outdir"), outDir} +
                read);
    p.waitForFinished(300000);
    QStringList written;
    for (const QString& source : read) {
        const QString out =
            QDir(outDir).filePath(QFileInfo(source).completeBaseName() + QLatin1Char('.') + suffix);
        // A failed document keeps its place as an empty string, so entry i always answers for
        // sources[i].
        written << (QFileInfo::exists(out) ? out : QString());
    }
    return written;
}

QString ConvertWithOffice(const QString& source, const QString& outDir, const QString& filter,
                          const QString& suffix) {
    return ConvertWithOffice(QStringList{source}, outDir, filter, suffix).front();
}

} // namespace zk::test
