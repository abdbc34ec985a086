#pragma once

class QWidget;

// A control of the main window's frame that takes the keys from a click (the study tree, the
// revision list) leaves them in a cell being typed in: what the click opens takes them itself, a
// question the click asks gives them back, and a click that does nothing leaves the typing where
// it stood, its caret and selection. With no cell being typed in, a click gives the control the
// keys as before; Tab reaches it always.
namespace TeclasNaEdicao {

void Mantem(QWidget& controle);

} // namespace TeclasNaEdicao
