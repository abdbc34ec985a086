#pragma once

#include <QList>
#include <QString>

namespace zk::registry {

// One study file type as the desktop knows it.
struct DesktopFileType {
    QString extension; // with its leading "."
    QString mimeType;  // "application/x-..."
    QString description;
};

// Where the per-user desktop data goes ($XDG_DATA_HOME, normally ~/.local/share).
QString desktopDataHome();
// Replaces it for this process (tests use a fresh folder).
void setDesktopDataHome(const QString& path);

// Writes the shared-mime-info package mime/packages/<appId>.xml and the desktop entry
// applications/<appId>.desktop that opens those types with program, then refreshes the desktop's
// caches when their tools are installed. False when a file could not be written.
bool registerDesktopFileTypes(const QString& appId, const QString& appName, const QString& program,
                              const QList<DesktopFileType>& types);

} // namespace zk::registry
