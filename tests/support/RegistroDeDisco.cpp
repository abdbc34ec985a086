/*
 * Defines rename, fsync and fdatasync in the executable itself, so that calls to them land here,
 * are refused if the test asked for it, and otherwise go on to the real function. Calls that
 * succeed are appended to one process-wide log while a RegistroDeDisco lives. FaltaNoDisco then
 * reads that log backwards and forwards from a rename to tell whether the syncs around it came in
 * the durable order.
 */
#include "tests/support/RegistroDeDisco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <string>
#include <vector>

#include <cerrno>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Chamada {
    bool renomeia; // a rename from de to para; else a sync of de
    std::string de;
    std::string para;
};

bool gGrava = false;
int gRecusaPastas = 0;   // errno of a refused folder sync; 0 for none
std::string gRecusaAlvo; // the target of a refused rename, as the system names it
int gRecusaRenomear = 0;
std::vector<Chamada>& Chamadas() {
    static std::vector<Chamada> chamadas;
    return chamadas;
}

template <typename F> F Real(const char* nome) {
    // RTLD_NEXT looks past this executable to the next library that defines the name; a plain call
    // would come straight back to the wrapper.
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nome));
}

void Sincronizou(int fd, int rc) {
    // A sync that failed promises nothing about the disk, so it is left out of the log.
    if (!gGrava || rc != 0)
        return;
    char caminho[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), caminho, sizeof caminho);
    // readlink writes no terminating zero, so the length has to come from n.
    if (n > 0)
        Chamadas().push_back({false, std::string(caminho, size_t(n)), {}});
}

// path with its folder as the system names it, the file itself not needing to exist.
QString Canonico(const QString& path) {
    const QFileInfo info(path);
    // Only the folder is resolved: with /a a link to /b, /a/x becomes /b/x, even if x is missing
    // or is itself a link. A folder that does not exist has no canonical path, and the absolute
    // one stands in.
    const QString pasta = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (pasta.isEmpty() ? info.absolutePath() : pasta) + "/" + info.fileName();
}

// Whether the sync of fd is one that is refused, errno then saying why.
bool Recusada(int fd) {
    struct stat info {};
    // When fstat fails the descriptor is passed on, and the real call reports the error.
    if (gRecusaPastas == 0 || ::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    errno = gRecusaPastas;
    return true;
}

} // namespace

extern "C" int rename(const char* de, const char* para) {
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    // Decided before the real call, so a refused rename touches neither name and leaves no entry
    // in the log.
    if (gRecusaRenomear != 0 &&
        QFile::encodeName(Canonico(QFile::decodeName(para))).toStdString() == gRecusaAlvo) {
        errno = gRecusaRenomear;
        return -1;
    }
    const int rc = real(de, para);
    if (gGrava && rc == 0)
        Chamadas().push_back({true, de, para});
    return rc;
}

extern "C" int fsync(int fd) {
    static const auto real = Real<int (*)(int)>("fsync");
    if (Recusada(fd))
        return -1;
    const int rc = real(fd);
    Sincronizou(fd, rc);
    return rc;
}

extern "C" int fdatasync(int fd) {
    static const auto real = Real<int (*)(int)>("fdatasync");
    if (Recusada(fd))
        return -1;
    const int rc = real(fd);
    Sincronizou(fd, rc);
    return rc;
}

namespace zk::test {

RegistroDeDisco::RegistroDeDisco() {
    // The log and the refusals are globals shared by all instances: a second one alive at the same
    // time would empty the first one's log, and its end would stop the recording for both.
    Chamadas().clear();
    gGrava = true;
}

RegistroDeDisco::~RegistroDeDisco() {
    gGrava = false;
    gRecusaPastas = 0;
    gRecusaRenomear = 0;
    gRecusaAlvo.clear();
}

void RegistroDeDisco::RecusaSincronizarPastas(int error) {
    gRecusaPastas = error;
}

void RegistroDeDisco::RecusaRenomearPara(const QString& target, int error) {
    gRecusaAlvo = QFile::encodeName(Canonico(target)).toStdString();
    gRecusaRenomear = error;
}

QString RegistroDeDisco::FaltaNoDisco(const QString& target) const {
    const QString alvo = Canonico(target);
    const auto& chamadas = Chamadas();
    size_t i = chamadas.size();
    // Stops with i one past the latest rename onto alvo, or at 0 when there is none.
    while (i > 0 && !(chamadas[i - 1].renomeia &&
                      Canonico(QFile::decodeName(chamadas[i - 1].para.c_str())) == alvo))
        --i;
    if (i == 0)
        return QStringLiteral("no rename put a file at ") + alvo;
    // With the log sync x.tmp, rename x.tmp to x, sync folder, i goes from 2 to 1: the data is
    // looked for in entry 0, the folder in entry 2, and nothing is missing. Without that last
    // sync, the folder is reported.
    --i;
    const QString de = Canonico(QFile::decodeName(chamadas[i].de.c_str()));
    const QString pasta = QFileInfo(alvo).absolutePath();
    auto sincronizado = [&](size_t inicio, size_t fim, const QString& caminho) {
        // Sync entries hold the path /proc gave, already resolved, so they compare directly with
        // the canonical names.
        for (size_t j = inicio; j < fim; ++j)
            if (!chamadas[j].renomeia && QFile::decodeName(chamadas[j].de.c_str()) == caminho)
                return true;
        return false;
    };
    QStringList falta;
    if (!sincronizado(0, i, de))
        falta << QStringLiteral("the data of ") + de + QStringLiteral(" before its rename");
    if (!sincronizado(i + 1, chamadas.size(), pasta))
        falta << QStringLiteral("the folder ") + pasta + QStringLiteral(" after the rename");
    return falta.join(QStringLiteral("; "));
}

} // namespace zk::test
