/*
 * Puts the program's message boxes, dialogs and busy pointer through one installed UiHandler, or
 * through a fallback that opens no window when none is installed. The installed pointer sits in a
 * slot found by an exported name, and handler() reads it afresh at each call, so a handler set
 * through one copy of this layer is seen by the others that share the slot. The functions that
 * show a window hold a JanelaMostrada for as long as the handler's call lasts. Hourglass objects
 * nest by a counter, and just the outermost one switches the busy state.
 */
#include "platform/ui/UiHandler.h"
#include "platform/ui/MsgBox.h"

#include <cstdio>

#include <dlfcn.h>

namespace zk::ui {
namespace {

// Picks the answer of the default button, whose index counts from 0: vbYesNoCancel with index 2
// gives vbCancel. An index the set has no button for falls to the first one, so vbYesNo with index
// 2 gives vbYes.
int defaultAnswer(int style) {
    const int buttons = buttonsOf(style);
    const int index = defaultButtonOf(style);
    switch (buttons) {
    case vbOKCancel:
        return index == 1 ? vbCancel : vbOK;
    case vbAbortRetryIgnore:
        return index == 1 ? vbRetry : index == 2 ? vbIgnore : vbAbort;
    case vbYesNoCancel:
        return index == 1 ? vbNo : index == 2 ? vbCancel : vbYes;
    case vbYesNo:
        return index == 1 ? vbNo : vbYes;
    case vbRetryCancel:
        return index == 1 ? vbCancel : vbRetry;
    default:
        return vbOK;
    }
}

// Stands in when no handler is installed: it returns at once instead of waiting for a user, and
// its dialogs answer as if cancelled.
class FallbackHandler final : public UiHandler {
public:
    int messageBox(const MessageRequest& r) override {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(r.title), qPrintable(r.prompt));
        return defaultAnswer(r.style);
    }
    int showModal(QDialog&) override { return 0; }
    QString openFileName(const FileDialogRequest&) override { return {}; }
    QString saveFileName(const FileDialogRequest&) override { return {}; }
    std::optional<QFont> chooseFont(const QFont&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    void setBusy(bool) override {}
};

} // namespace
} // namespace zk::ui

// The slot of the installed handler. This layer may be linked into the program and, through a
// control library, into a shared object as well; every copy looks the slot up by one exported
// name, so all of them share the first slot the process can see.
extern "C" __attribute__((visibility("default"))) void* zk_ui_handler_slot() {
    // The address of h is handed out, not its value, so a caller can both read and replace the
    // handler.
    static zk::ui::UiHandler* h = nullptr;
    return &h;
}

namespace zk::ui {
namespace {

UiHandler*& installed() {
    // The lookup runs once per copy of this layer and its result is kept; what the slot holds is
    // still read on each call, so a later setHandler takes effect.
    static UiHandler** shared = [] {
        using Accessor = void* (*)();
        auto accessor = reinterpret_cast<Accessor>(dlsym(RTLD_DEFAULT, "zk_ui_handler_slot"));
        // When the process exports no such name to dlsym, this copy falls back on its own slot.
        return static_cast<UiHandler**>(accessor ? accessor() : zk_ui_handler_slot());
    }();
    return *shared;
}

int& busyDepth() {
    static int depth = 0;
    return depth;
}

} // namespace

void setHandler(UiHandler* h) {
    installed() = h;
}

UiHandler& handler() {
    static FallbackHandler fallback;
    return installed() ? *installed() : fallback;
}

// Each window shown here in the middle of long work takes the user's input once it is up, and
// only that.
int MsgBox(const QString& prompt, int style, const QString& title) {
    // Declared before the call so that it is destroyed only after the handler has returned, when
    // the window is gone.
    const TrabalhoLongo::JanelaMostrada janela;
    return handler().messageBox({prompt, style, title.isEmpty() ? QString(kAppTitle) : title});
}

int ShowModal(QDialog& dlg) {
    const TrabalhoLongo::JanelaMostrada janela;
    return handler().showModal(dlg);
}
QString OpenFileDialog(const FileDialogRequest& r) {
    const TrabalhoLongo::JanelaMostrada janela;
    return handler().openFileName(r);
}
QString QtFilter(const QString& commonDialogFilter) {
    const QStringList partes = commonDialogFilter.split(QLatin1Char('|'));
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        const QString texto = partes[i].trimmed();
        QStringList padroes = partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : padroes)
            p = p.trimmed();
        // A pair blank on both sides gives no entry; a pair with just one side filled is kept.
        if (texto.isEmpty() && padroes.isEmpty())
            continue;
        filtros << texto + QStringLiteral(" (") + padroes.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filtros.join(QStringLiteral(";;"));
}

QString SaveFileDialog(const FileDialogRequest& r) {
    const TrabalhoLongo::JanelaMostrada janela;
    return handler().saveFileName(r);
}
std::optional<QFont> FontDialog(const QFont& initial) {
    const TrabalhoLongo::JanelaMostrada janela;
    return handler().chooseFont(initial);
}
std::optional<QColor> ColorDialog(const QColor& initial) {
    const TrabalhoLongo::JanelaMostrada janela;
    return handler().chooseColor(initial);
}

std::optional<FontWithColor> FontDialogWithColor(const QFont& initial, const QColor& initialColor) {
    const std::optional<QFont> font = FontDialog(initial);
    if (!font)
        return std::nullopt;
    // Cancelling the colour step does not undo the font: the result then carries the font with no
    // colour.
    return FontWithColor{*font, ColorDialog(initialColor)};
}

Hourglass::Hourglass() {
    // With two nested objects the depth goes 0, 1, 2, and setBusy(true) is called only on the step
    // from 0.
    if (busyDepth()++ == 0)
        handler().setBusy(true);
}

Hourglass::~Hourglass() {
    // The test for a positive depth matters after ResetMousePointer: an Hourglass still alive then
    // finds 0 and must not take the count below it.
    if (busyDepth() > 0 && --busyDepth() == 0)
        handler().setBusy(false);
}

void ResetMousePointer() {
    // Clears the whole nesting at once, however many Hourglass objects are still alive.
    busyDepth() = 0;
    handler().setBusy(false);
}

} // namespace zk::ui
