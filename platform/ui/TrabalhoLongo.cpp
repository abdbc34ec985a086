#include "platform/ui/TrabalhoLongo.h"

#include "platform/ui/UltimoAperto.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <QtGui/private/qwindow_p.h>
#include <qpa/qwindowsysteminterface_p.h>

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

bool Bloqueada(QWindow* janela) {
    return janela && QWindowPrivate::get(janela)->blockedByModalWindow;
}

using EventoDoSistema = QWindowSystemInterfacePrivate::WindowSystemEvent;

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
        case QEvent::MouseButtonDblClick: {
            const Qt::MouseButton botao = static_cast<QMouseEvent*>(e)->button();
            botoes_.insert(int(botao));
            UltimoAperto::Instancia().Descartado(botao);
            break;
        }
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
    // event loop runs again; at the end of a work begun from a window shown during another, those
    // of the windows it still blocks wait for the end of that other. What was pressed during the
    // work goes with it.
    void Entrega(bool maisExterno) {
        botoes_.clear();
        teclas_.clear();
        std::vector<Devido> esperam;
        for (Devido& d : std::exchange(devidos_, {})) {
            if (!d.alvo)
                continue;
            if (!maisExterno && d.alvo->isWindowType() &&
                Bloqueada(static_cast<QWindow*>(&*d.alvo))) {
                esperam.push_back(std::move(d));
                continue;
            }
            UltimoAperto::Instancia().Destino(d.alvo, d.evento);
            if (d.alvo)
                QCoreApplication::postEvent(d.alvo, d.evento.release());
        }
        devidos_ = std::move(esperam);
    }

    // A window shown during the work comes up: what is pressed from now on is the user's answer
    // to it, and the keys were with janelaDasTeclas until then.
    void JanelaAcima(QWindow* janelaDasTeclas) {
        botoesJanela_.clear();
        teclasJanela_.clear();
        janelaDasTeclas_ = janelaDasTeclas;
    }

    // The window system's input while a window shown during the work is up, before Qt drops what
    // goes to the windows it blocks: there the release of a button pressed before the work would
    // be lost, and the key's release goes to the window shown, which never had the key. Each is
    // owed to the window pressed. True when the event is to go no further.
    bool Retem(EventoDoSistema* e, bool janelaNoTopo) {
        if (e->type == QWindowSystemInterfacePrivate::Mouse) {
            auto* m = static_cast<QWindowSystemInterfacePrivate::MouseEvent*>(e);
            const int botao = int(m->button);
            if (m->buttonType == QEvent::MouseButtonPress)
                botoesJanela_.insert(botao);
            else if (m->buttonType == QEvent::MouseButtonRelease &&
                     botoesJanela_.erase(botao) == 0 && Bloqueada(m->window) &&
                     botoes_.erase(botao) == 0)
                Deve(m->window, std::make_unique<QMouseEvent>(
                                    QEvent::MouseButtonRelease, m->localPos, m->localPos,
                                    m->globalPos, m->button, m->buttons, m->modifiers, m->source,
                                    static_cast<const QPointingDevice*>(m->device)));
            return false;
        }
        if (e->type != QWindowSystemInterfacePrivate::Key || !janelaNoTopo)
            return false;
        auto* k = static_cast<QWindowSystemInterfacePrivate::KeyEvent*>(e);
        const bool solta = k->keyType == QEvent::KeyRelease;
        if (!solta && !k->repeat)
            teclasJanela_.insert(k->key);
        if (teclasJanela_.count(k->key)) {
            if (solta && !k->repeat)
                teclasJanela_.erase(k->key);
            return false;
        }
        // Held since before the window came up: no answer to it, nor are its repeats.
        if (solta && !k->repeat && teclas_.erase(k->key) == 0 && janelaDasTeclas_)
            Deve(janelaDasTeclas_, std::make_unique<QKeyEvent>(
                                       QEvent::KeyRelease, k->key, k->modifiers, k->nativeScanCode,
                                       k->nativeVirtualKey, k->nativeModifiers, k->unicode, false,
                                       k->repeatCount, k->device));
        return true;
    }

private:
    void Deve(QObject* alvo, const QEvent* e) { Deve(alvo, std::unique_ptr<QEvent>(e->clone())); }
    void Deve(QObject* alvo, std::unique_ptr<QEvent> e) {
        devidos_.push_back({alvo, std::move(e)});
    }

    std::set<int> botoes_; // pressed during the work: their releases go too
    std::set<int> teclas_;
    std::vector<Devido> devidos_;
    std::set<int> botoesJanela_; // pressed while a window shown during the work is up
    std::set<int> teclasJanela_;
    QPointer<QWindow> janelaDasTeclas_;
};

Descarte& descarte() {
    static Descarte d;
    return d;
}

// Installed with the window system while a window shown during work is up.
class Retencao final : public QWindowSystemEventHandler {
public:
    int janelas = 0;

    bool sendEvent(EventoDoSistema* e) override {
        return descarte().Retem(e, !pilha().empty() && pilha().back().janela) ||
               QWindowSystemEventHandler::sendEvent(e);
    }
};

Retencao& retencao() {
    static Retencao r;
    return r;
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
        descarte().Entrega(pilha().size() == 1);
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
    // Over a work, or over a window shown during one.
    retem_ = EmCurso() || retencao().janelas > 0;
    if (retem_ && retencao().janelas++ == 0) {
        descarte().JanelaAcima(QGuiApplication::focusWindow());
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(&retencao());
    }
    pilha().push_back({{}, true});
}

TrabalhoLongo::JanelaMostrada::~JanelaMostrada() {
    pilha().pop_back();
    if (retem_ && --retencao().janelas == 0)
        QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(&retencao());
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
