#include "data/MotivoArquivo.h"

#include "data/mod_Model.h"
#include "platform/db/Connection.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Nome(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(path).absolutePath()));
}

} // namespace

QString MotivoArquivo::Abertura(const zk::db::Connection& conn, const QString& path) {
    using zk::db::OpenFailure;
    switch (conn.openFailure()) {
    case OpenFailure::Missing:
        if (QFileInfo(path).isDir())
            return QStringLiteral("O caminho \"%1\" é uma pasta, não um arquivo.").arg(Nome(path));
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

QString MotivoArquivo::CicloDeLinks(const QString& path) {
    return QStringLiteral("O caminho \"%1\" é um ciclo de links simbólicos, não um arquivo.")
        .arg(Nome(path));
}

QString MotivoArquivo::ComMotivo(const QString& mensagem, const QString& motivo) {
    return motivo.isEmpty() ? mensagem : mensagem + QStringLiteral("\n\n") + motivo;
}
