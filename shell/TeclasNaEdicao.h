#pragma once

#include <functional>

class QPoint;
class QWidget;

// A control of the main window's frame that takes the keys from a click (the study tree, the
// revision list) leaves them in a cell being typed in: what the click opens takes them itself, a
// question the click asks gives them back, and a click that does nothing leaves the typing where
// it stood, its caret and selection. With no cell being typed in, a click gives the control the
// keys, however the last edit ended; Tab reaches it always. Each press decides it from what it
// finds then: nothing is kept between one press and the next.
namespace TeclasNaEdicao {

// abreJanela, when given, tells whether a press at a point of the screen is on what opens a window
// of its own: that window takes the keys, so no press of the gesture (a double click's second one
// included) takes them for the control.
void Mantem(QWidget& controle, std::function<bool(const QPoint&)> abreJanela = {});

} // namespace TeclasNaEdicao
