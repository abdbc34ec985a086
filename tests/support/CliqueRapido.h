#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace zk::test {

// A click whose press and release reach the program together, as a touchpad's tap or a
// `xdotool click 1` sends them: both wait in the window system's queue before the event loop
// takes the press, so whatever turn of the loop the press's handling makes finds the release
// there. The events go through the window system's road, as a real mouse's do. Each call comes
// later than the one before by more than a double click's interval, so two never make one. Shift
// or Ctrl is held through it when mods says so.
void CliqueRapido(QWidget* alvo, QPoint pos, Qt::KeyboardModifiers mods = Qt::NoModifier);

// Clicks left waiting in the window system's queue for the next turn of the event loop, as a
// user's clicks made while the program works: vezes clicks, each within a double click's interval
// of the one before.
void EnfileiraClique(QWidget* alvo, QPoint pos, int vezes = 1,
                     Qt::KeyboardModifiers mods = Qt::NoModifier);
// The same clicks made soon after the last click or pointer move queued, within a double click's
// interval of it, wherever they land: a gesture's next click, or a click elsewhere just after.
void EnfileiraCliqueEmSeguida(QWidget* alvo, QPoint pos, int vezes = 1);
// The pointer moved to pos with no button down, left waiting the same way: soon after the last
// click or move queued or, when tarde, past a double click's interval after it.
void EnfileiraMovimento(QWidget* alvo, QPoint pos, bool tarde = false);
// A click, then the button pressed again at once (a double click's second press) and held while
// the pointer moves to ate, where it is released: all of it left waiting the same way.
void EnfileiraCliqueEArrasto(QWidget* alvo, QPoint pos, QPoint ate);
// The button pressed at de and held while the pointer moves to ate, where it is released (a scroll
// bar's thumb dragged): left waiting the same way.
void EnfileiraArrastoSegurado(QWidget* alvo, QPoint de, QPoint ate);
// A key left waiting the same way (see TeclaNaFila).
void EnfileiraTecla(QWidget* alvo, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                    const QString& texto = QString());

// The wheel turned vezes notches over pos of alvo, left waiting in the window system's queue as a
// mouse's wheel leaves them: sideways to the right (an X display's button 7) unless told.
void EnfileiraRoda(QWidget* alvo, QPoint pos, int vezes, QPoint angulo = QPoint(-120, 0));

// The same click with the button held: the press handled whole before the release comes.
void CliqueSegurado(QWidget* alvo, QPoint pos);
// The gestures above made by a hand that holds the button a moment (`xdotool mousedown`, a pause,
// `mouseup`): each press, move and release handled whole before the next comes, the presses
// still within a double click's interval of each other.
void CliquesSegurados(QWidget* alvo, QPoint pos, int vezes);
void CliqueEArrastoSegurados(QWidget* alvo, QPoint pos, QPoint ate);

// Half a click or half a stroke left waiting in the queue: the button or key pressed and held
// (`xdotool mousedown`, `xdotool keydown`), or its release alone.
void EnfileiraAperto(QWidget* alvo, QPoint pos);
void EnfileiraSoltura(QWidget* alvo, QPoint pos);
void EnfileiraTeclaDescida(QWidget* alvo, Qt::Key key, const QString& texto = QString());
void EnfileiraTeclaSubida(QWidget* alvo, Qt::Key key, const QString& texto = QString());

// A file dragged from the desktop to pos on alvo's window, left for the next turn of the event
// loop as the window system's drag messages are: the drag comes over the window and, if
// solta, the file is dropped there.
void EnfileiraArrasto(QWidget* alvo, QPoint pos, const QString& arquivo, bool solta = true);

// The window manager's close of alvo's window (its close button, Alt+F4), left in the queue.
void EnfileiraFechamento(QWidget* alvo);

// Keys typed faster than the program takes them: every stroke of texto (as a Brazilian keyboard
// gives them, the accented letters from their dead keys) waits in the window system's queue
// before the event loop takes the first, then they all go to the window of alvo.
void DigitaNaFila(QWidget* alvo, const QString& texto);
// One key pressed and released with mods (Alt and Ctrl go down before it and up after it, as
// keys of their own) and the text it types, queued the same way and then taken.
void TeclaNaFila(QWidget* alvo, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                 const QString& texto = QString());

} // namespace zk::test
