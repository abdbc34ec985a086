#include "platform/shell/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace zk::shell {
namespace {

std::function<bool(const QUrl&)>& Opener() {
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

// The desktop's own launcher, run by us rather than through QDesktopServices, which starts it
// detached and so reports success whatever it then says.
constexpr auto kLauncher = "xdg-open";

// What the launcher's exit status says, as its manual gives them, of what (a file, an address).
QString CausaDoCodigo(int codigo, const QString& oQue) {
    switch (codigo) {
    case 1:
        return QStringLiteral("O programa xdg-open recusou o pedido (erro na linha de comando).");
    case 2:
        return QStringLiteral("O %1 não existe.").arg(oQue);
    case 3:
        return QStringLiteral("Não há nenhum programa instalado para abrir este tipo de %1.")
            .arg(oQue);
    case 4:
        return QStringLiteral("O programa que deveria abrir o %1 falhou.").arg(oQue);
    default:
        return QStringLiteral("O programa xdg-open terminou com o código %1.").arg(codigo);
    }
}

// The launcher of one file or address. It may wait for the program it started (a browser kept in
// front) as long as that runs; when this program ends first the launcher is stopped without a word,
// and the program it started goes on.
class Abertura final : public QProcess {
public:
    using QProcess::QProcess;
    ~Abertura() override {
        disconnect();
        if (state() != NotRunning) {
            kill();
            waitForFinished(1000);
        }
    }
};

} // namespace

bool Open(const QUrl& url) {
    if (Opener())
        return Opener()(url);
    return QDesktopServices::openUrl(url);
}

void Open(const QUrl& url, std::function<void(const QString& causa)> falhou,
          std::function<void()> abriu) {
    const QString oQue = url.isLocalFile() ? QStringLiteral("arquivo") : QStringLiteral("endereço");
    const QString launcher = QStandardPaths::findExecutable(QString::fromLatin1(kLauncher));
    if (Opener() || launcher.isEmpty() || !QCoreApplication::instance()) {
        if (!Open(url))
            falhou(QStringLiteral("Não foi encontrado nenhum programa para abrir o %1.").arg(oQue));
        else if (abriu)
            abriu();
        return;
    }
    auto* abertura = new Abertura(QCoreApplication::instance());
    abertura->setProgram(launcher);
    abertura->setArguments(
        {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    // What it and the program it starts write goes where this program's own output goes, as a
    // detached start would: a pipe of ours would break under them once this program ends.
    abertura->setProcessChannelMode(QProcess::ForwardedChannels);
    abertura->setStandardInputFile(QProcess::nullDevice());
    const auto diz = [falhou](const QString& causa) {
        if (!QCoreApplication::closingDown())
            falhou(causa);
    };
    QObject::connect(abertura, &QProcess::errorOccurred, abertura,
                     [abertura, diz](QProcess::ProcessError erro) {
                         if (erro != QProcess::FailedToStart)
                             return;
                         diz(QStringLiteral("O programa xdg-open não pôde ser iniciado."));
                         abertura->deleteLater();
                     });
    QObject::connect(abertura, &QProcess::finished, abertura,
                     [abertura, diz, oQue, abriu](int codigo, QProcess::ExitStatus status) {
                         if (status == QProcess::CrashExit)
                             diz(QStringLiteral("O programa xdg-open terminou de forma "
                                                "inesperada."));
                         else if (codigo != 0)
                             diz(CausaDoCodigo(codigo, oQue));
                         else if (abriu && !QCoreApplication::closingDown())
                             abriu();
                         abertura->deleteLater();
                     });
    abertura->start();
}

void setOpener(std::function<bool(const QUrl&)> opener) {
    Opener() = std::move(opener);
}

} // namespace zk::shell
