#pragma once

#include <QString>
#include <QStringList>

class cls_Database;

// The last four study files opened or created, kept in the models database's table files.
namespace mod_Generic {

inline constexpr int kMaxArquivosRecentes = 4;

// The whole path of sPath, one named relative to the current folder included, as the system
// finds it: "." and repeated separators go, and ".." goes up from the folder the links before
// it lead to. The other names stay as given, so a link is kept by its own name.
QString CaminhoCompleto(const QString& sPath);

// Records the whole path of sArquivo as used now. Paths are compared exactly: on Linux two
// paths that differ only in letter case are two files. A new path takes the place of a row
// stored without its folder before that of the oldest. Failures show the data layer's box; the
// table keeps what it had.
void RegistraArquivoRecente(cls_Database& db, const QString& sArquivo);

// The recorded paths, newest first; a path stored without its folder by an earlier version is
// left out, since it names no file of its own.
QStringList ArquivosRecentes(cls_Database& db);

} // namespace mod_Generic
