#pragma once

#include <QString>
#include <QVariant>

namespace zk::folder {
struct CopyFailure;
}

// Value helpers shared by the statement builder and the forms.
namespace mod_Model {

// Normalises a number typed in any of the usual ways ("1,5", "1.234,56", "1,234.56", ",5" ...).
// bReturnType: 1 (and any other kind) text with "." and exactly iDecimals decimals, cut and never
// rounded; 2 a double; 3 the locale's standard number text (grouping, two decimals).
QVariant NormalizaNumero(const QVariant& vNumber, int bReturnType, int iDecimals);

// sWhat trimmed, filled with "0" up to iLenght on the left (iPosition 1) or on the right
// (iPosition 2); never cut.
QString PreencheZeros(const QString& sWhat, int iLenght, int iPosition);

// Every apostrophe doubled; Null gives an empty text.
QString TrataAspas(const QVariant& vText);

// The decimal separator of the default locale ("," in pt-BR, "." in en-US).
QString RetornaSeparadorDecimal();

// Compacts the database file at sPath after taking a backup copy (data/CompactaBanco.cpp).
// Refused for a file that this program holds open, a damaged file and a read-only one, and
// where a link below Compacta/ stands in its backup's way (the user's link is left as it is). A
// symbolic link is followed: the file it leads to is compacted and backed up, the link stays.
bool CompactaBanco(const QString& sPath);

// Where CompactaBanco keeps the backup of sPath: the backup folder, a folder of its own for
// each folder of studies (so two studies of one name never share a backup), the file's name;
// for a symbolic link, those of the file it leads to.
QString CaminhoCopiaCompactacao(const QString& sPath);

// Where a file meant for sPath is written whole: the file its symbolic links lead to, so that a
// link stays a link. Empty, with sMotivo saying why in the user's words, when nothing can be
// written there: a loop of links, a file or folder protected against writing.
QString DestinoDaGravacao(const QString& sPath, QString& sMotivo);

// Beside sPath, the names of this program's own copies of it while they are written: a new file
// or save-as copy (".<name>.partial") and a compacted copy (".<name>.compacta").
QString CaminhoParcial(const QString& sPath);
QString CaminhoCompactado(const QString& sPath);
// Beside sPath, the new study the creation wizard writes before it takes sPath's name.
QString CaminhoNovo(const QString& sPath);
// The file that one of those copies (or a copy of a copy) stands for; sPath itself when it is
// not such a copy. The user knows a file by that name only.
QString ArquivoDaCopia(const QString& sPath);
// The permission bits of the file at sPath; -1 when there is none.
int ModoDoArquivo(const QString& sPath);
// Whether a whole copy failed for want of room on the disk before it took its name, so that what
// stood there is as it was.
bool FaltouEspaco(const zk::folder::CopyFailure& falha);
// Gives sPara the permission bits of sDe when sDe exists.
void CopiaModo(const QString& sDe, const QString& sPara);
// Removes what an interrupted save-as, creation or compaction of sPath left beside it, by those
// names only; a file of the user's is never touched. A backup an interrupted compaction left as
// a second name of sPath becomes a copy of its own.
void RemoveSobrasDoArquivo(const QString& sPath);

} // namespace mod_Model
