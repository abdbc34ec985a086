/*
 * Records the last lone mouse press in two steps, first the window it arrives at and then the
 * first object that window hands it to, and uses the record to deliver the matching release. The
 * release comes either through the application's event filter or through Destino, and both ask
 * ParaOControle whether it must be redirected. A window being blocked in between is what marks the
 * record for redirection. The record is cleared once its release has been dealt with, so it serves
 * one release only.
 */
#include "platform/ui/UltimoAperto.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace zk::ui {

namespace {

void ObservaApertos() {
    // A filter on the application object sees events before their receivers do.
    QCoreApplication::instance()->installEventFilter(&UltimoAperto::Instancia());
}

} // namespace

// Qt runs this while the application object is being constructed, so instance() is already set.
Q_COREAPP_STARTUP_FUNCTION(ObservaApertos)

UltimoAperto& UltimoAperto::Instancia() {
    static UltimoAperto u;
    return u;
}

bool UltimoAperto::eventFilter(QObject* alvo, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        // Synthetic presses are passed over, and so is a press made while another button is held:
        // buttons() then holds more than button().
        if (!e->spontaneous() || m->buttons() != m->button())
            break;
        if (alvo->isWindowType()) {
            // Replaces the whole record, which also clears the control and the esquecido mark left
            // by an earlier press.
            aperto_ = {m->button(), static_cast<QWindow*>(alvo)};
            aguardaControle_ = true;
        } else if (aguardaControle_ && m->button() == aperto_.botao) {
            // The first widget the window hands the press to: the one Qt keeps.
            aperto_.controle = alvo;
            // A press at (10, 5) in the control and (310, 205) on the screen gives the offset
            // (300, 200).
            aperto_.deslocamento = m->globalPosition() - m->position();
            // A press the control ignores travels on to its parents; with the wait over, they do
            // not replace it.
            aguardaControle_ = false;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (!e->spontaneous() || !alvo->isWindowType() || m->button() != aperto_.botao)
            break;
        const std::unique_ptr<QMouseEvent> soltura = ParaOControle(static_cast<QWindow*>(alvo), *m);
        // Copied out because the record is cleared before the event is sent, and the handling of
        // the release may begin a new one.
        const QPointer<QObject> controle = aperto_.controle;
        aperto_ = {};
        if (soltura) {
            // sendEvent marks the event as not spontaneous, so this filter lets it through when it
            // meets it again.
            QCoreApplication::sendEvent(controle, soltura.get());
            return true;
        }
        break;
    }
    case QEvent::WindowBlocked:
        aperto_.esquecido = true;
        break;
    default:
        break;
    }
    return false;
}

void UltimoAperto::Descartado(Qt::MouseButton botao) {
    if (botao == aperto_.botao)
        aperto_ = {};
}

// Acts only on a release made at a window with the recorded button; anything else leaves alvo,
// evento and the record as they were.
void UltimoAperto::Destino(QPointer<QObject>& alvo, std::unique_ptr<QEvent>& evento) {
    if (evento->type() != QEvent::MouseButtonRelease || !alvo || !alvo->isWindowType())
        return;
    const auto& m = static_cast<const QMouseEvent&>(*evento);
    if (m.button() != aperto_.botao)
        return;
    if (std::unique_ptr<QMouseEvent> soltura = ParaOControle(static_cast<QWindow*>(&*alvo), m)) {
        // The target is set before evento is replaced, since m refers to the event that the
        // replacement destroys.
        alvo = aperto_.controle;
        evento = std::move(soltura);
    }
    aperto_ = {};
}

std::unique_ptr<QMouseEvent> UltimoAperto::ParaOControle(const QWindow* janela,
                                                         const QMouseEvent& m) const {
    // The pointers are guarded, so a control or window destroyed since the press reads as null and
    // nothing is redirected.
    if (!aperto_.esquecido || !aperto_.controle || aperto_.janela != janela)
        return nullptr;
    // The local position is the screen position less the recorded offset: with (300, 200), a
    // release at (320, 210) reaches the control as (20, 10).
    return std::make_unique<QMouseEvent>(
        QEvent::MouseButtonRelease, m.globalPosition() - aperto_.deslocamento, m.scenePosition(),
        m.globalPosition(), m.button(), m.buttons(), m.modifiers(), m.source(), m.pointingDevice());
}

} // namespace zk::ui
