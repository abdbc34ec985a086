#pragma once

#include <QPoint>

class QWidget;

namespace zk::test {

// A click whose press and release reach the program together, as a touchpad's tap or a
// `xdotool click 1` sends them: both wait in the window system's queue before the event loop
// takes the press, so whatever turn of the loop the press's handling makes finds the release
// there. The events go through the window system's road, as a real mouse's do. Each call comes
// later than the one before by more than a double click's interval, so two never make one.
void CliqueRapido(QWidget* alvo, QPoint pos);

// The same click with the button held: the press handled whole before the release comes.
void CliqueSegurado(QWidget* alvo, QPoint pos);

} // namespace zk::test
