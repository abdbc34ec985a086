#pragma once

#include <QString>

namespace zk::db {
class Connection;
}

// Why a file could not be opened or written, in the user's words and naming the file: shown
// beneath the message of the operation that failed.
namespace MotivoArquivo {

// The schema version this program writes into its model files and so into every study made
// from them (user_version); a study of a higher version was saved by a newer program.
inline constexpr int kVersaoEsquema = 1;

// Why conn refused to open path.
QString Abertura(const zk::db::Connection& conn, const QString& path);
// The file opens but holds no study.
QString NaoEhEstudo(const QString& path);
// The file was saved by a newer version of the program.
QString VersaoMaisNova(const QString& path);
// The disk filled while path was being written; what the file held before is whole, or, where
// there was none, no file was made.
QString DiscoCheio(const QString& path);
// The name of path is too long for the names the program and the database engine give beside
// it while they write it (its journal, the hidden copies of a save-as, a new study and a
// compaction): no save of it could succeed. Empty when the name fits.
QString NomeLongo(const QString& path);
// path cannot be found because a name in it is not in the system's encoding (UTF-8): it
// reached the program with "\uFFFD" in place of what could not be read. Empty otherwise.
QString NomeForaDoUtf8(const QString& path);
// path names something other than a folder where one must be made (a file, say). Empty for a
// folder, or where there is nothing to name.
QString NaoEhPasta(const QString& path);
// The main message with its cause beneath it.
QString ComMotivo(const QString& mensagem, const QString& motivo);

} // namespace MotivoArquivo
