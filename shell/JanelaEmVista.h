#pragma once

#include <QPoint>
#include <QRect>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Brings a window of the main window's work area into the user's sight by scrolling the area,
// never by moving or resizing the window, and restores a minimised one the user chooses: the user
// types only into a window they see.
namespace JanelaEmVista {

// How far the work area's content moves for the user to see the window janela in the visible
// part vista (both in the area's coordinates), as little as it can: first the place its keys go
// to (teclas; none when empty), then its title bar (its top titulo pixels), then the whole window
// where it fits, each as far as the ones before allow. What is larger than vista shows from its
// top-left corner.
QPoint Deslocamento(const QRect& vista, const QRect& janela, int titulo, const QRect& teclas);

// The work area's window that holds w brought into sight as above; nothing for a window of its
// own, for a minimised one, nor while a mouse button is held on the window (a press acts where
// the user saw it).
void Traz(QWidget& w);
// Whether sub shows nothing of its content: minimised to an icon, or shaded to its title bar.
bool Encolhida(const QMdiSubWindow& sub);
// sub, when it shows nothing of its content, back as it was before: maximised when it was.
void Restaura(QMdiSubWindow& sub);
// sub chosen by the user, as a desktop's window list does: restored when minimised, made the work
// area's active window, and brought into sight.
void Ativa(QMdiSubWindow& sub);
// Whether the place the keys of sub go to lies in the work area's visible part, as far as it fits;
// never for a window that shows nothing of its content.
bool TeclasEmVista(QMdiSubWindow& sub);
// The work area scrolls to windows that lie beyond it, and keeps its active window in sight:
// when it changes size, and around each key or input method's text that reaches a window whose
// keys' place is out of sight, before it and after it. What is typed into an active window that
// shows nothing of its content is dropped. Ctrl+Tab and Ctrl+Shift+Tab on any of its windows
// choose the next or the previous one, in the order Janela lists them, as Ativa does.
void Acompanha(QMdiArea& area);

} // namespace JanelaEmVista
