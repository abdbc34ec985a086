#pragma once

#include <QString>
#include <QStringList>

class cls_Database;

// The last four study files opened or created, kept in the models database's table files.
namespace mod_Generic {

inline constexpr int kMaxArquivosRecentes = 4;

// Records sPath as used now. Paths are compared exactly: on Linux two paths that differ only in
// letter case are two files. Failures show the data layer's box; the table keeps what it had.
void RegistraArquivoRecente(cls_Database& db, const QString& sPath);

// The recorded paths, newest first.
QStringList ArquivosRecentes(cls_Database& db);

} // namespace mod_Generic
