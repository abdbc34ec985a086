// The walk's steps on the main window itself: its size and state (maximised, restored, its border
// dragged), the study panel hidden by its X or shown and hidden by Exibir's item and the band's
// button, and the work area's keys, Ctrl+Tab and Ctrl+Shift+Tab; with their rules: the panel
// shows as its road says, and the work area's keys bring another window to the front, in sight.
#include "tests/walk/Passeio.h"

#include "shell/MenuPrincipal.h"
#include "tests/support/CliqueRapido.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>

namespace zk::test {

bool MudaJanela(QWidget& janela, const QStringList& args, QSize minimo, QSize maximo) {
    const QString como = args.value(0);
    if (como == u"maximize")
        janela.showMaximized();
    else if (como == u"restore")
        janela.showNormal();
    else if (como == u"resize" && !janela.isMaximized())
        janela.resize(
            std::clamp(janela.width() + args.value(1).toInt(), minimo.width(), maximo.width()),
            std::clamp(janela.height() + args.value(2).toInt(), minimo.height(), maximo.height()));
    else
        return false;
    return true;
}

std::optional<Passo> Passeio::SorteiaPrincipal() {
    if (w->isMaximized())
        return Passo{"main", {"restore"}, {}};
    if (Sorteia(4) == 0)
        return Passo{"main", {"maximize"}, {}};
    // A border dragged a little the likeliest, now and then a lot.
    static const int largura[] = {-40, -40, -13, 40, 300, -300};
    static const int altura[] = {0, 0, -40, 40};
    return Passo{
        "main",
        {"resize", QString::number(largura[Sorteia(6)]), QString::number(altura[Sorteia(4)])},
        {}};
}

std::optional<Passo> Passeio::SorteiaPainel() {
    // Its X when it shows, or Exibir's item (by the mouse or the keys), or the band's button.
    switch (Sorteia(4)) {
    case 0:
        if (w->panZUV->isVisible())
            return Passo{"panel-x", {}, {}};
        [[fallthrough]];
    case 1:
        return Passo{"menu", {"mnuExibirEstrutura"}, {}};
    case 2:
        return Passo{"menu", {"mnuExibirEstrutura", "keys"}, {}};
    default:
        return Passo{"button", {"tBarFile", "TreeView"}, {}};
    }
}

bool Passeio::PrincipalExequivel(const Passo& p) const {
    // An open list's drop-down holds the mouse.
    if (QApplication::activePopupWidget())
        return false;
    if (p.verbo == u"panel-x")
        return w->cmdFecharArvoreEstudo->isVisible();
    if (p.arg(0) == u"restore")
        return w->isMaximized();
    return !w->isMaximized();
}

bool Passeio::ExecutaPrincipal(Passo& p) {
    if (p.verbo == u"panel-x") {
        QPushButton* x = w->cmdFecharArvoreEstudo;
        if (!x->isVisible())
            return false;
        CliqueRapido(x, x->rect().center());
        QCoreApplication::processEvents();
        if (w->panZUV->isVisible())
            erroDoPasso = QStringLiteral("the study panel's X left it shown");
        return true;
    }
    // The size within what the walk's other steps still find room in.
    if (!MudaJanela(*w, p.args, QSize(700, 500), QSize(1580, 980)))
        return false;
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return true;
}

bool Passeio::AlternaPainel(const std::function<bool()>& estrada, const QString& nome) {
    // Exibir's item and the band's button show the panel hidden and hide the one shown.
    const bool antes = w->panZUV->isVisible();
    if (!estrada())
        return false;
    QCoreApplication::processEvents();
    if (erroDoPasso.isEmpty() && w->panZUV->isVisible() == antes)
        erroDoPasso = QStringLiteral("%1 left the study panel %2")
                          .arg(nome, antes ? QStringLiteral("shown") : QStringLiteral("hidden"));
    return true;
}

void Passeio::TrocaDeJanela(const QString& nome, const std::function<void()>& teclas) {
    // With two windows or more in the work area, the keys bring another to the front, in sight
    // (from an icon too, and to one).
    QMdiSubWindow* antes = w->mdiArea->activeSubWindow();
    const auto subs = w->mdiArea->subWindowList();
    const auto janelas = std::count_if(subs.cbegin(), subs.cend(),
                                       [](const QMdiSubWindow* s) { return !s->isHidden(); });
    teclas();
    // The choice takes effect as Ctrl is let go.
    QCoreApplication::processEvents();
    if (!erroDoPasso.isEmpty() || !antes || janelas < 2)
        return;
    QMdiSubWindow* agora = w->mdiArea->activeSubWindow();
    const auto titulo = [](const QMdiSubWindow* s) {
        return s ? QStringLiteral("\"%1\"").arg(s->windowTitle()) : QStringLiteral("nothing");
    };
    if (agora == antes || !agora)
        erroDoPasso = QStringLiteral("%1 left %2 in front of the %3 windows; the keys went to %4")
                          .arg(nome, titulo(agora))
                          .arg(janelas)
                          .arg(DestinoDasTeclas());
    else if (agora->isMinimized())
        erroDoPasso =
            QStringLiteral("%1 brought %2 to the front as an icon").arg(nome, titulo(agora));
}

} // namespace zk::test
