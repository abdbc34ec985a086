/*
 * Plays mouse, wheel, key, drag and close input into a widget's top-level window through Qt's
 * window system interface, so a test meets the same delivery as real input. A gesture turns a
 * widget point into window and screen coordinates, takes a start time from the shared clock
 * ultimo, and posts its events with times counted from there. Functions either leave the events
 * waiting for a later turn of the event loop or run the loop themselves, once after the whole
 * gesture or after every step. A widget whose window has no native handle yet gets no events.
 */
#include "tests/support/CliqueRapido.h"

#include "tests/support/TecladoAbnt2.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace zk::test {
namespace {

using Fila = QWindowSystemInterface::AsynchronousDelivery;

// The time of the last press or move queued by this process.
ulong ultimo = 1000;

ulong Intervalo() {
    return ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

// Moves the clock as well as reading it, so call it once per gesture and count the later steps
// from the result. With an interval of 400 and ultimo at 1000 it returns 1500.
ulong Instante() {
    // Past a double click's interval since the last click of this process.
    ultimo += Intervalo() + 100;
    return ultimo;
}

// Well within a double click's interval of the last press or move queued.
ulong EmSeguida() {
    // An eighth of the interval, at most 150: an interval of 400 adds 50, one of 2000 adds 150
    // rather than 250.
    ultimo += std::min<ulong>(150, Intervalo() / 8);
    return ultimo;
}

// One point in the two coordinate systems a mouse event carries. A null janela means there is
// nowhere to send it, and callers test that before taking a time, so a gesture that is not sent
// leaves ultimo alone.
struct Alvo {
    QWindow* janela = nullptr;
    QPointF local, global;
};

// Events go to the native window, not to the widget, so pos is mapped up to the top-level widget:
// (5, 5) in a child placed at (10, 20) of its window becomes (15, 25).
Alvo Onde(QWidget* alvo, QPoint pos) {
    QWidget* topo = alvo->window();
    return {topo->windowHandle(), QPointF(alvo->mapTo(topo, pos)), QPointF(alvo->mapToGlobal(pos))};
}

void Aperta(const Alvo& a, ulong t, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWindowSystemInterface::handleMouseEvent<Fila>(a.janela, t, a.local, a.global, Qt::LeftButton,
                                                   Qt::LeftButton, QEvent::MouseButtonPress, mods);
}

void Solta(const Alvo& a, ulong t, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The buttons given are those still down after the event, hence none here, while the left one
    // is named as the button that changed.
    QWindowSystemInterface::handleMouseEvent<Fila>(a.janela, t, a.local, a.global, Qt::NoButton,
                                                   Qt::LeftButton, QEvent::MouseButtonRelease,
                                                   mods);
}

void Move(const Alvo& a, ulong t) {
    QWindowSystemInterface::handleMouseEvent<Fila>(a.janela, t, a.local, a.global, Qt::LeftButton,
                                                   Qt::NoButton, QEvent::MouseMove);
}

void Poe(QWindow* janela, QEvent::Type tipo, int key, Qt::KeyboardModifiers mods,
         const QString& texto) {
    QWindowSystemInterface::handleKeyEvent<Fila>(janela, tipo, key, mods, texto);
}

// The strokes of one key with its modifier keys around it, queued.
void Enfileira(QWindow* janela, Qt::Key key, Qt::KeyboardModifiers mods, const QString& texto) {
    struct Modificador {
        Qt::KeyboardModifier mod;
        Qt::Key key;
    };
    static const Modificador modificadores[] = {{Qt::ControlModifier, Qt::Key_Control},
                                                {Qt::AltModifier, Qt::Key_Alt}};
    // Shift only marks the events; unlike Ctrl and Alt it gets no stroke of its own.
    Qt::KeyboardModifiers descidos = mods & Qt::ShiftModifier;
    for (const Modificador& m : modificadores)
        if (mods & m.mod) {
            // A modifier's press already counts itself as down and its release no longer does.
            // Ctrl+Alt+key gives Ctrl down (Ctrl), Alt down (Ctrl, Alt), the key, Alt up (Ctrl),
            // Ctrl up (none).
            descidos |= m.mod;
            Poe(janela, QEvent::KeyPress, m.key, descidos, QString());
        }
    Poe(janela, QEvent::KeyPress, key, mods, texto);
    Poe(janela, QEvent::KeyRelease, key, mods, texto);
    // Backwards, so the modifier pressed last is let go first.
    for (auto it = std::rbegin(modificadores); it != std::rend(modificadores); ++it)
        if (mods & it->mod) {
            descidos &= ~it->mod;
            Poe(janela, QEvent::KeyRelease, it->key, descidos, QString());
        }
}

// vezes clicks at a, the first at t, each 50 ms after the one before.
void Cliques(const Alvo& a, ulong t, int vezes, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    for (int i = 0; i < vezes; ++i) {
        Aperta(a, t + ulong(i) * 50, mods);
        Solta(a, t + ulong(i) * 50, mods);
    }
    // The time of the last press, from which EmSeguida counts: three clicks from 1500 leave 1600.
    // The max keeps ultimo at t when vezes is 0.
    ultimo = t + ulong(std::max(0, vezes - 1)) * 50;
}

} // namespace

void DigitaNaFila(QWidget* alvo, const QString& texto) {
    QWindow* janela = alvo->window()->windowHandle();
    if (!janela)
        return;
    for (const QChar ch : texto)
        for (const Tecla& t : TeclasAbnt2(ch, Composicao::Teclas))
            Enfileira(janela, t.key, t.mods, t.text);
    // Only here does the loop run, after the last stroke is queued. The strokes go to whichever
    // widget has the focus in the window, which need not be alvo.
    QCoreApplication::processEvents();
}

void EnfileiraTecla(QWidget* alvo, Qt::Key key, Qt::KeyboardModifiers mods, const QString& texto) {
    if (QWindow* janela = alvo->window()->windowHandle())
        Enfileira(janela, key, mods, texto);
}

void TeclaNaFila(QWidget* alvo, Qt::Key key, Qt::KeyboardModifiers mods, const QString& texto) {
    EnfileiraTecla(alvo, key, mods, texto);
    QCoreApplication::processEvents();
}

void EnfileiraClique(QWidget* alvo, QPoint pos, int vezes, Qt::KeyboardModifiers mods) {
    const Alvo a = Onde(alvo, pos);
    if (a.janela)
        Cliques(a, Instante(), vezes, mods);
}

void EnfileiraCliqueEmSeguida(QWidget* alvo, QPoint pos, int vezes) {
    const Alvo a = Onde(alvo, pos);
    if (a.janela)
        Cliques(a, EmSeguida(), vezes);
}

// Either choice of time moves ultimo, so a click made soon after is measured from this move.
void EnfileiraMovimento(QWidget* alvo, QPoint pos, bool tarde) {
    const Alvo a = Onde(alvo, pos);
    if (a.janela)
        QWindowSystemInterface::handleMouseEvent<Fila>(a.janela, tarde ? Instante() : EmSeguida(),
                                                       a.local, a.global, Qt::NoButton,
                                                       Qt::NoButton, QEvent::MouseMove);
}

// Sends one event per notch, with no pixel distance, only the angle; 120 is one notch in Qt's
// units. The wheel neither reads nor moves ultimo.
void EnfileiraRoda(QWidget* alvo, QPoint pos, int vezes, QPoint angulo) {
    const Alvo a = Onde(alvo, pos);
    if (!a.janela)
        return;
    // The wheel's events take the default delivery, which queues them.
    for (int i = 0; i < vezes; ++i)
        QWindowSystemInterface::handleWheelEvent(a.janela, a.local, a.global, QPoint(), angulo);
}

void EnfileiraCliqueEArrasto(QWidget* alvo, QPoint pos, QPoint ate) {
    const Alvo a = Onde(alvo, pos);
    // Both points belong to the same widget and so to the same window, which is why testing
    // a.janela is enough.
    const Alvo b = Onde(alvo, ate);
    if (!a.janela)
        return;
    const ulong t = Instante();
    Aperta(a, t);
    Solta(a, t);
    // Same point and only 50 after the first press, so Qt takes it as a double click's second
    // press.
    Aperta(a, t + 50);
    Move(b, t + 80);
    Solta(b, t + 110);
    ultimo = t + 110;
}

void EnfileiraArrastoSegurado(QWidget* alvo, QPoint de, QPoint ate) {
    const Alvo a = Onde(alvo, de);
    const Alvo b = Onde(alvo, ate);
    if (!a.janela)
        return;
    const ulong t = Instante();
    Aperta(a, t);
    Move(b, t + 40);
    Solta(b, t + 80);
}

void CliqueRapido(QWidget* alvo, QPoint pos, Qt::KeyboardModifiers mods) {
    EnfileiraClique(alvo, pos, 1, mods);
    QCoreApplication::processEvents();
}

void CliquesSegurados(QWidget* alvo, QPoint pos, int vezes) {
    const Alvo a = Onde(alvo, pos);
    if (!a.janela)
        return;
    const ulong t = Instante();
    for (int i = 0; i < vezes; ++i) {
        Aperta(a, t + ulong(i) * 100);
        // Running the loop between press and release lets the press take full effect first. Two
        // clicks come as presses at t and t + 100 and releases at t + 60 and t + 160. The position
        // is worked out once, before the first press, and is not followed if alvo moves meanwhile.
        QCoreApplication::processEvents();
        Solta(a, t + ulong(i) * 100 + 60);
        QCoreApplication::processEvents();
    }
    ultimo = t + ulong(std::max(0, vezes - 1)) * 100;
}

void CliqueEArrastoSegurados(QWidget* alvo, QPoint pos, QPoint ate) {
    const Alvo a = Onde(alvo, pos);
    const Alvo b = Onde(alvo, ate);
    if (!a.janela)
        return;
    // A stop halfway, so the drag arrives as two moves: from (10, 10) to (50, 30) it passes (30,
    // 20).
    const Alvo meio{a.janela, (a.local + b.local) / 2, (a.global + b.global) / 2};
    const ulong t = Instante();
    Aperta(a, t);
    QCoreApplication::processEvents();
    Solta(a, t + 60);
    QCoreApplication::processEvents();
    Aperta(a, t + 100);
    QCoreApplication::processEvents();
    Move(meio, t + 140);
    QCoreApplication::processEvents();
    Move(b, t + 180);
    QCoreApplication::processEvents();
    Solta(b, t + 220);
    QCoreApplication::processEvents();
    ultimo = t + 220;
}

void CliqueSegurado(QWidget* alvo, QPoint pos) {
    const Alvo a = Onde(alvo, pos);
    if (!a.janela)
        return;
    const ulong t = Instante();
    Aperta(a, t);
    QCoreApplication::processEvents();
    Solta(a, t + 150);
    QCoreApplication::processEvents();
}

void EnfileiraAperto(QWidget* alvo, QPoint pos) {
    const Alvo a = Onde(alvo, pos);
    if (a.janela)
        Aperta(a, Instante());
}

// Takes a fresh time of its own, so a release queued after EnfileiraAperto comes more than a
// double click's interval after the press: pressed at 1500, released at 2000 with an interval of
// 400.
void EnfileiraSoltura(QWidget* alvo, QPoint pos) {
    const Alvo a = Onde(alvo, pos);
    if (a.janela)
        Solta(a, Instante());
}

void EnfileiraTeclaDescida(QWidget* alvo, Qt::Key key, const QString& texto) {
    if (QWindow* janela = alvo->window()->windowHandle())
        Poe(janela, QEvent::KeyPress, key, Qt::NoModifier, texto);
}

void EnfileiraTeclaSubida(QWidget* alvo, Qt::Key key, const QString& texto) {
    if (QWindow* janela = alvo->window()->windowHandle())
        Poe(janela, QEvent::KeyRelease, key, Qt::NoModifier, texto);
}

void EnfileiraArrasto(QWidget* alvo, QPoint pos, const QString& arquivo, bool solta) {
    const Alvo a = Onde(alvo, pos);
    if (!a.janela)
        return;
    // Shared with the timer's function, which keeps the data alive until the drag has been handed
    // over, after this call has returned.
    auto dados = std::make_shared<QMimeData>();
    dados->setUrls({QUrl::fromLocalFile(arquivo)});
    // The window system hands a drag over as the loop reads its messages, not through the
    // queue of the mouse and keys.
    QTimer::singleShot(
        0, a.janela,
        [janela = QPointer<QWindow>(a.janela), dados, ponto = a.local.toPoint(), solta] {
            if (!janela)
                return;
            // The drag has to come before the drop, since Qt picks the widget that receives the
            // drop while the drag is over the window. Without solta the drag is left hovering
            // there, with no leave sent.
            QWindowSystemInterface::handleDrag(janela, dados.get(), ponto, Qt::CopyAction,
                                               Qt::LeftButton, Qt::NoModifier);
            if (solta)
                QWindowSystemInterface::handleDrop(janela, dados.get(), ponto, Qt::CopyAction,
                                                   Qt::LeftButton, Qt::NoModifier);
        });
}

// Only asks for the close: the window's own close handling runs when the loop takes the event, and
// may refuse it.
void EnfileiraFechamento(QWidget* alvo) {
    if (QWindow* janela = alvo->window()->windowHandle())
        QWindowSystemInterface::handleCloseEvent<Fila>(janela);
}

} // namespace zk::test
