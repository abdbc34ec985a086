#include "platform/ui/TrabalhoLongo.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <QtGui/private/qwindow_p.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace zk::ui {
namespace {

// The close a window gets from the window manager (its close button, Alt+F4): the user's. The
// program's own QWidget::close() or QDialog::done() on a window reaches it the same way on this
// Qt, but from inside QWindow::close().
bool FechamentoDoUsuario(QObject* alvo, const QEvent* e) {
    return e->spontaneous() && !QWindowPrivate::get(static_cast<QWindow*>(alvo))->inClose;
}

// The user's input as the window system delivers it: to the program's window first, from where
// it goes on to the widget under the pointer or with the keys.
bool EntradaDaJanela(QObject* alvo, const QEvent* e) {
    if (!alvo->isWindowType())
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
        return e->spontaneous();
    // A drag reaches the window sent, not posted, and only ever from the user's hand. Its leave
    // is not here: it only ends a drag, one that entered before the work or none.
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    case QEvent::Close:
        return FechamentoDoUsuario(alvo, e);
    default:
        return false;
    }
}

// What a key or a composed text does without passing through a window: a shortcut reaches its
// action, a dead key's letter the object with the keys.
bool EntradaDoObjeto(QEvent::Type tipo) {
    return tipo == QEvent::Shortcut || tipo == QEvent::ShortcutOverride ||
           tipo == QEvent::InputMethod;
}

// A work under way, or a window shown in the middle of one; the innermost last.
struct Nivel {
    EntradaPermitida permitida;
    bool janela = false;
};

std::vector<Nivel>& pilha() {
    static std::vector<Nivel> p;
    return p;
}

struct Devido {
    QPointer<QObject> alvo;
    std::unique_ptr<QEvent> evento;
};

// Drops the user's input while it is installed on the application, but what the innermost work
// lets through, and everything while a window shown during the work is up.
class Descarte final : public QObject {
public:
    int instalado = 0;

    bool eventFilter(QObject* alvo, QEvent* e) override {
        const QEvent::Type tipo = e->type();
        if (!EntradaDaJanela(alvo, e) && !EntradaDoObjeto(tipo))
            return false;
        if (pilha().empty() || pilha().back().janela)
            return false;
        if (const EntradaPermitida& permitida = pilha().back().permitida;
            permitida && permitida(alvo, e))
            return false;
        switch (tipo) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            botoes_.insert(int(static_cast<QMouseEvent*>(e)->button()));
            break;
        case QEvent::MouseButtonRelease:
            if (botoes_.erase(int(static_cast<QMouseEvent*>(e)->button())) == 0)
                Deve(alvo, e);
            break;
        case QEvent::KeyPress:
            teclas_.insert(static_cast<QKeyEvent*>(e)->key());
            break;
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!k->isAutoRepeat() && teclas_.erase(k->key()) == 0)
                Deve(alvo, e);
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
            // Refused: the drag's source shows that nothing takes it here.
            static_cast<QDropEvent*>(e)->setDropAction(Qt::IgnoreAction);
            e->ignore();
            break;
        case QEvent::Drop: {
            static_cast<QDropEvent*>(e)->setDropAction(Qt::IgnoreAction);
            e->ignore();
            // The drag ends without its drop: a widget it entered before the work hears that it
            // left.
            QDragLeaveEvent saida;
            QCoreApplication::sendEvent(alvo, &saida);
            break;
        }
        case QEvent::Close:
            // Refused, not taken: the window stays.
            e->ignore();
            break;
        default:
            break;
        }
        return true;
    }

    // The releases owed to presses that came before the work, handed to their windows once the
    // event loop runs again. What was pressed during the work goes with it.
    void Entrega() {
        botoes_.clear();
        teclas_.clear();
        for (Devido& d : std::exchange(devidos_, {}))
            if (d.alvo)
                QCoreApplication::postEvent(d.alvo, d.evento.release());
    }

private:
    void Deve(QObject* alvo, const QEvent* e) {
        devidos_.push_back({alvo, std::unique_ptr<QEvent>(e->clone())});
    }

    std::set<int> botoes_; // pressed during the work: their releases go too
    std::set<int> teclas_;
    std::vector<Devido> devidos_;
};

Descarte& descarte() {
    static Descarte d;
    return d;
}

// Runs processa with the input dropped.
template <typename F> void SemEntrada(F&& processa) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    Descarte& d = descarte();
    // Installed again on each call, so it comes before any filter installed meanwhile; an inner
    // call leaves it in place, first again, for the call around it.
    app->installEventFilter(&d);
    ++d.instalado;
    processa();
    if (--d.instalado > 0)
        app->installEventFilter(&d);
    else
        app->removeEventFilter(&d);
}

// Drops the input on its way now.
void Descarta() {
    SemEntrada([] {
        // A round trip with the window system first: what the user did before it is then in
        // the queue, and goes with the rest.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::sync();
        else
            QCoreApplication::processEvents();
    });
}

} // namespace

TrabalhoLongo::TrabalhoLongo() : TrabalhoLongo(EntradaPermitida()) {}

TrabalhoLongo::TrabalhoLongo(EntradaPermitida permitida) {
    pilha().push_back({std::move(permitida)});
}

TrabalhoLongo::~TrabalhoLongo() {
    // The outermost work, or the outermost of those begun from a window shown during work.
    if (pilha().size() == 1 || pilha()[pilha().size() - 2].janela) {
        // What the user did while the work ran goes before the outcome can be seen; what is
        // owed to a press from before reaches its window after.
        Descarta();
        descarte().Entrega();
    }
    pilha().pop_back();
}

bool TrabalhoLongo::EmCurso() {
    return !pilha().empty() && !pilha().back().janela;
}

TrabalhoLongo::JanelaMostrada::JanelaMostrada() {
    // The window answers only what the user does once it is there.
    if (EmCurso())
        Descarta();
    pilha().push_back({{}, true});
}

TrabalhoLongo::JanelaMostrada::~JanelaMostrada() {
    pilha().pop_back();
}

void DoEvents() {
    if (!TrabalhoLongo::EmCurso()) {
        TrabalhoLongo trabalho;
        DoEvents();
        return;
    }
    SemEntrada([] { QCoreApplication::processEvents(); });
}

} // namespace zk::ui
