#include "tests/support/CliqueRapido.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace zk::test {
namespace {

using Fila = QWindowSystemInterface::AsynchronousDelivery;

ulong Instante() {
    // Past a double click's interval since the last click of this process.
    static ulong instante = 1000;
    instante += ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 100;
    return instante;
}

struct Alvo {
    QWindow* janela = nullptr;
    QPointF local, global;
};

Alvo Onde(QWidget* alvo, QPoint pos) {
    QWidget* topo = alvo->window();
    return {topo->windowHandle(), QPointF(alvo->mapTo(topo, pos)), QPointF(alvo->mapToGlobal(pos))};
}

void Aperta(const Alvo& a, ulong t) {
    QWindowSystemInterface::handleMouseEvent<Fila>(a.janela, t, a.local, a.global, Qt::LeftButton,
                                                   Qt::LeftButton, QEvent::MouseButtonPress);
}

void Solta(const Alvo& a, ulong t) {
    QWindowSystemInterface::handleMouseEvent<Fila>(a.janela, t, a.local, a.global, Qt::NoButton,
                                                   Qt::LeftButton, QEvent::MouseButtonRelease);
}

} // namespace

void CliqueRapido(QWidget* alvo, QPoint pos) {
    const Alvo a = Onde(alvo, pos);
    if (!a.janela)
        return;
    const ulong t = Instante();
    Aperta(a, t);
    Solta(a, t);
    QCoreApplication::processEvents();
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

} // namespace zk::test
