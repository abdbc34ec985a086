#include "data/MotivoArquivo.h"

#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/folder/LinkedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>

namespace {

QString Nome(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(path).absolutePath()));
}

// What path is when it names something other than a file; empty for a file or for nothing.
QString NaoEhArquivo(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ELOOP    ? zk::folder::loopOfLinks(path)
               : errno == ENOENT ? zk::folder::linkToNothing(path)
                                 : QString();
    const char* oQue = S_ISDIR(info.st_mode)                            ? "uma pasta"
                       : S_ISFIFO(info.st_mode)                         ? "um pipe nomeado (FIFO)"
                       : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "um dispositivo"
                       : S_ISSOCK(info.st_mode)                         ? "um socket"
                                                                        : nullptr;
    if (!oQue)
        return {};
    return QStringLiteral("O caminho \"%1\" é %2, não um arquivo.")
        .arg(Nome(path), QString::fromUtf8(oQue));
}

} // namespace

QString MotivoArquivo::Abertura(const zk::db::Connection& conn, const QString& path) {
    using zk::db::OpenFailure;
    switch (conn.openFailure()) {
    case OpenFailure::Missing:
        if (const QString outro = NaoEhArquivo(path); !outro.isEmpty())
            return outro;
        return QStringLiteral("O arquivo \"%1\" não existe ou está vazio.").arg(Nome(path));
    case OpenFailure::NotADatabase:
        return QStringLiteral("O arquivo \"%1\" está danificado ou não é um arquivo do ZUV-KEL.")
            .arg(Nome(path));
    case OpenFailure::DiskFull:
        return DiscoCheio(path);
    case OpenFailure::Damaged:
    case OpenFailure::Unreadable:
    case OpenFailure::ReadOnlyFile:
    case OpenFailure::ReadOnlyFolder:
        // The data layer's own text already names the file or its folder.
        return conn.lastError();
    case OpenFailure::None:
    case OpenFailure::Other:
        break;
    }
    return QStringLiteral("O arquivo \"%1\" não pode ser aberto: %2")
        .arg(Nome(path), conn.lastError());
}

QString MotivoArquivo::NaoEhEstudo(const QString& path) {
    return QStringLiteral("O arquivo \"%1\" não é um arquivo de estudo do ZUV-KEL.")
        .arg(Nome(path));
}

QString MotivoArquivo::VersaoMaisNova(const QString& path) {
    return QStringLiteral("O arquivo \"%1\" foi gravado por uma versão mais nova do ZUV-KEL e "
                          "não pode ser aberto por esta versão.")
        .arg(Nome(path));
}

QString MotivoArquivo::DiscoCheio(const QString& path) {
    // A copy the program was writing beside the user's file is told by that file's name; where
    // no file stands at that name, there is none that could have stayed as it was.
    const QString arquivo = mod_Model::ArquivoDaCopia(path);
    if (!QFileInfo::exists(arquivo))
        return QStringLiteral("Não há espaço livre no disco para gravar o arquivo \"%1\". O "
                              "arquivo não foi criado. Libere espaço no disco e tente novamente.")
            .arg(Nome(arquivo));
    return QStringLiteral("Não há espaço livre no disco para gravar o arquivo \"%1\". Nada foi "
                          "perdido: o arquivo continua como estava antes. Libere espaço no disco "
                          "e tente novamente.")
        .arg(Nome(arquivo));
}

QString MotivoArquivo::ComMotivo(const QString& mensagem, const QString& motivo) {
    return motivo.isEmpty() ? mensagem : mensagem + QStringLiteral("\n\n") + motivo;
}
