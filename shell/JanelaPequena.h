#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <initializer_list>

class QDialog;
class QHBoxLayout;
class QLabel;
class QWidget;

// Shared look of the small shell windows.
namespace JanelaPequena {

// Fixed border, no minimise or maximise box.
void Configura(QDialog& dlg, const char* nome, const QString& titulo);
// Centres w on the screen, or on its owner window when it has one and noOwner is false.
void Centraliza(QWidget& w, bool noDono);
// Centres w at its present size on the owner (on the screen without one), kept whole within
// the screen's free area.
void CentralizaNaTela(QWidget& w, const QWidget* dono);
// Where the top-left corner of a frame of size moldura placed at canto goes for the frame to lie
// whole within livre, moved as little as needed; its top-left corner first when it is too big.
QPoint DentroDe(const QRect& livre, const QSize& moldura, QPoint canto);
// Moves w at its present size, as little as needed, to lie whole within its screen's free area.
void MantemNaTela(QWidget& w);
// The product's name in large bold type with the registered sign beside it.
QLabel* NomeProduto(QWidget* pai, int pontos);
// A row of buttons at the right.
QHBoxLayout* LinhaBotoes(std::initializer_list<QWidget*> botoes);
// The maker's line and the rights line.
QString LinhaFabricante();
QString LinhaDireitos();

} // namespace JanelaPequena
