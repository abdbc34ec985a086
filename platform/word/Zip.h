#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace zk::word {

struct ZipEntry {
    QString name;
    QByteArray data;
    bool stored = false; // already compressed (pictures): kept as is
};

// The archive of the entries, in their order, built in memory. Raises CannotSave.
QByteArray ZipArchive(const std::vector<ZipEntry>& entries);

} // namespace zk::word
