#pragma once

class QAction;
class QDialog;
class QGroupBox;
class QMenu;
class QPushButton;
class QToolBar;
class QWidget;

// The toolbar every section editor shares: "Salvar" (key "SALVAR"), "Fechar" ("FECHAR") and
// "Visualizar" ("VISUALIZAR"), each action named by its key. "Fechar" and Esc close the editor
// without saving; the editor connects the other two.
struct BarraOpcoes {
    QToolBar* tbarOpcoes;
    QAction* salvar;
    QAction* fechar;
    QAction* visualizar;
};

BarraOpcoes MontaBarraOpcoes(QDialog& dlg);

// Gives "Visualizar" its drop-down menu, returned empty for the editor to fill.
QMenu* MenuVisualizar(const BarraOpcoes& barra);

// An editor's small button that opens an area's format, named as its control.
QPushButton* BotaoFormato(QWidget& pai, const char* nome);
// A panel captioned titulo that holds a format button.
QGroupBox* PainelFormato(QWidget& pai, const char* titulo, const char* nome, QPushButton*& cmd);
