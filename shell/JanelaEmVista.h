#pragma once

#include <QPoint>
#include <QRect>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Brings a window of the main window's work area into the user's sight by scrolling the area,
// never by moving or resizing the window: the user types only into a window they see.
namespace JanelaEmVista {

// How far the work area's content moves for the user to see the window janela in the visible
// part vista (both in the area's coordinates), as little as it can: first the place its keys go
// to (teclas; none when empty), then its title bar (its top titulo pixels), then the whole window
// where it fits, each as far as the ones before allow. What is larger than vista shows from its
// top-left corner.
QPoint Deslocamento(const QRect& vista, const QRect& janela, int titulo, const QRect& teclas);

// The work area's window that holds w brought into sight as above; nothing for a window of its
// own, nor while a mouse button is held on the window (a press acts where the user saw it).
void Traz(QWidget& w);
// sub made the work area's active window, and brought into sight.
void Ativa(QMdiSubWindow& sub);
// Whether the place the keys of sub go to lies in the work area's visible part, as far as it fits.
bool TeclasEmVista(QMdiSubWindow& sub);
// The work area scrolls to windows that lie beyond it, and keeps its active window in sight:
// when it changes size, and around each key that reaches a window whose keys' place is out of
// sight, before the key and after it.
void Acompanha(QMdiArea& area);

} // namespace JanelaEmVista
