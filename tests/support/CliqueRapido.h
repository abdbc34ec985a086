#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace zk::test {

// A click whose press and release reach the program together, as a touchpad's tap or a
// `xdotool click 1` sends them: both wait in the window system's queue before the event loop
// takes the press, so whatever turn of the loop the press's handling makes finds the release
// there. The events go through the window system's road, as a real mouse's do. Each call comes
// later than the one before by more than a double click's interval, so two never make one.
void CliqueRapido(QWidget* alvo, QPoint pos);

// Clicks left waiting in the window system's queue for the next turn of the event loop, as a
// user's clicks made while the program works: vezes clicks, each within a double click's interval
// of the one before.
void EnfileiraClique(QWidget* alvo, QPoint pos, int vezes = 1);
// A click, then the button pressed again at once (a double click's second press) and held while
// the pointer moves to ate, where it is released: all of it left waiting the same way.
void EnfileiraCliqueEArrasto(QWidget* alvo, QPoint pos, QPoint ate);
// A key left waiting the same way (see TeclaNaFila).
void EnfileiraTecla(QWidget* alvo, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                    const QString& texto = QString());

// The same click with the button held: the press handled whole before the release comes.
void CliqueSegurado(QWidget* alvo, QPoint pos);

// Keys typed faster than the program takes them: every stroke of texto (as a Brazilian keyboard
// gives them, the accented letters from their dead keys) waits in the window system's queue
// before the event loop takes the first, then they all go to the window of alvo.
void DigitaNaFila(QWidget* alvo, const QString& texto);
// One key pressed and released with mods (Alt and Ctrl go down before it and up after it, as
// keys of their own) and the text it types, queued the same way and then taken.
void TeclaNaFila(QWidget* alvo, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                 const QString& texto = QString());

} // namespace zk::test
