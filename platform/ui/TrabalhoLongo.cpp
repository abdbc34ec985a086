#include "platform/ui/TrabalhoLongo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace zk::ui {
namespace {

// The user's input as the window system delivers it: to the program's window first, from where
// it goes on to the widget under the pointer or with the keys.
bool EntradaDaJanela(QEvent::Type tipo) {
    switch (tipo) {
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
    // The window manager's close button is the user's too.
    case QEvent::Close:
        return true;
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

struct Devido {
    QPointer<QObject> alvo;
    std::unique_ptr<QEvent> evento;
};

// Drops the user's input while it is installed on the application.
class Descarte final : public QObject {
public:
    EntradaPermitida permitida;

    bool eventFilter(QObject* alvo, QEvent* e) override {
        const QEvent::Type tipo = e->type();
        const bool daJanela = EntradaDaJanela(tipo) && e->spontaneous() && alvo->isWindowType();
        if (!daJanela && !EntradaDoObjeto(tipo))
            return false;
        if (permitida && permitida(alvo, e))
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
    // event loop runs again.
    void Entrega() {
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

// What each work under way lets through, the innermost last.
std::vector<EntradaPermitida>& pilha() {
    static std::vector<EntradaPermitida> p;
    return p;
}

// Runs processa with the input dropped, but what the innermost work lets through.
template <typename F> void SemEntrada(F&& processa) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    Descarte& d = descarte();
    EntradaPermitida antes = std::exchange(d.permitida, pilha().back());
    // Installed again on each call, so it comes before any filter installed meanwhile.
    app->installEventFilter(&d);
    processa();
    app->removeEventFilter(&d);
    d.permitida = std::move(antes);
}

} // namespace

TrabalhoLongo::TrabalhoLongo() : TrabalhoLongo(EntradaPermitida()) {}

TrabalhoLongo::TrabalhoLongo(EntradaPermitida permitida) {
    pilha().push_back(std::move(permitida));
}

TrabalhoLongo::~TrabalhoLongo() {
    if (pilha().size() == 1) {
        // What the user did while the work ran goes before the outcome can be seen; what is
        // owed to a press from before reaches its window after.
        DescartaEntrada();
        descarte().Entrega();
    }
    pilha().pop_back();
}

bool TrabalhoLongo::EmCurso() {
    return !pilha().empty();
}

void TrabalhoLongo::DescartaEntrada() {
    if (!EmCurso())
        return;
    SemEntrada([] {
        // A round trip with the window system first: what the user did before it is then in
        // the queue, and goes with the rest.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::sync();
        else
            QCoreApplication::processEvents();
    });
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
