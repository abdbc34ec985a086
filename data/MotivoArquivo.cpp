#include "data/MotivoArquivo.h"

#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/folder/LinkedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Nome(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(path).absolutePath()));
}

// What a file of mode st_mode is, in the user's words.
const char* OQueEh(mode_t modo) {
    return S_ISREG(modo)                    ? "um arquivo"
           : S_ISDIR(modo)                  ? "uma pasta"
           : S_ISFIFO(modo)                 ? "um pipe nomeado (FIFO)"
           : S_ISCHR(modo) || S_ISBLK(modo) ? "um dispositivo"
           : S_ISSOCK(modo)                 ? "um socket"
                                            : "um objeto especial do sistema";
}

// What path is when it names something other than a file; empty for a file or for nothing.
QString NaoEhArquivo(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ELOOP    ? zk::folder::loopOfLinks(path)
               : errno == ENOENT ? zk::folder::linkToNothing(path)
                                 : QString();
    if (S_ISREG(info.st_mode))
        return {};
    return QStringLiteral("O caminho \"%1\" é %2, não um arquivo.")
        .arg(Nome(path), QString::fromUtf8(OQueEh(info.st_mode)));
}

// Bytes of the longest name written beside path while it is saved, created or compacted: a
// file's journal ("-journal") and the hidden copies with theirs.
qsizetype NomeMaisLongoAoLado(const QString& path) {
    const QString novo = mod_Model::CaminhoNovo(path);
    const QString journal = QStringLiteral("-journal");
    qsizetype maior = 0;
    for (const QString& nome : {path + journal, mod_Model::CaminhoParcial(path) + journal,
                                mod_Model::CaminhoCompactado(path) + journal, novo + journal,
                                mod_Model::CaminhoParcial(novo)})
        maior = std::max(maior, QFile::encodeName(QFileInfo(nome).fileName()).size());
    return maior;
}

// The longest file name the folder of path takes.
qsizetype LimiteDoNome(const QString& path) {
    const long limite =
        ::pathconf(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), _PC_NAME_MAX);
    return limite > 0 ? qsizetype(limite) : qsizetype(NAME_MAX);
}

} // namespace

QString MotivoArquivo::Abertura(const zk::db::Connection& conn, const QString& path) {
    using zk::db::OpenFailure;
    switch (conn.openFailure()) {
    case OpenFailure::Missing:
        if (const QString outro = NaoEhArquivo(path); !outro.isEmpty())
            return outro;
        if (const QString ilegivel = NomeForaDoUtf8(path); !ilegivel.isEmpty())
            return ilegivel;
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

QString MotivoArquivo::NomeLongo(const QString& path) {
    // Through a link the writes, and the names beside them, are those of the file it leads to.
    const QString arquivo = zk::folder::writeTarget(path).path;
    const qsizetype limite = LimiteDoNome(arquivo);
    const qsizetype nome = QFile::encodeName(QFileInfo(arquivo).fileName()).size();
    const qsizetype acrescimo = NomeMaisLongoAoLado(arquivo) - nome;
    if (nome + acrescimo <= limite)
        return {};
    return QStringLiteral("O nome do arquivo \"%1\" é longo demais: o ZUV-KEL não conseguiria "
                          "gravar o estudo com esse nome. Use um nome de no máximo %2 caracteres "
                          "(cada letra acentuada conta como dois).")
        .arg(Nome(arquivo))
        .arg(limite - acrescimo);
}

QString MotivoArquivo::NomeForaDoUtf8(const QString& path) {
    const qsizetype ilegivel = path.indexOf(QChar::ReplacementCharacter);
    if (ilegivel < 0 || QFileInfo::exists(path))
        return {};
    // The first name that could not be read: a folder's, or the file's own.
    const qsizetype fim = path.indexOf(QLatin1Char('/'), ilegivel);
    if (fim >= 0)
        return QStringLiteral("O nome da pasta \"%1\" não está codificado em UTF-8 (cada \"%2\" é "
                              "um caractere que não pôde ser lido), e o ZUV-KEL não consegue "
                              "abrir arquivos dela. Renomeie a pasta e abra o arquivo novamente.")
            .arg(Nome(path.left(fim)), QString(QChar::ReplacementCharacter));
    return QStringLiteral("O nome do arquivo \"%1\" não está codificado em UTF-8 (cada \"%2\" é "
                          "um caractere que não pôde ser lido), e o ZUV-KEL não consegue abrir o "
                          "arquivo por esse nome. Renomeie o arquivo e abra-o novamente.")
        .arg(Nome(path), QString(QChar::ReplacementCharacter));
}

QString MotivoArquivo::NaoEhPasta(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISDIR(info.st_mode))
        return {};
    return QStringLiteral("O caminho \"%1\" é %2, não uma pasta. Renomeie-o ou mova-o para outra "
                          "pasta e tente novamente.")
        .arg(Nome(path), QString::fromUtf8(OQueEh(info.st_mode)));
}

QString MotivoArquivo::ComMotivo(const QString& mensagem, const QString& motivo) {
    return motivo.isEmpty() ? mensagem : mensagem + QStringLiteral("\n\n") + motivo;
}
