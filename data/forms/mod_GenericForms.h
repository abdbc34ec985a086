#pragma once

#include "data/mod_Generic.h"

class QComboBox;
class QToolBar;
class QTreeWidget;
class QWidget;
class cls_Database;

namespace CelvixLib {
class Celvix;
}

// The widget half of mod_Generic: focus movement, list moves and the forms' template and
// column-size helpers.
namespace mod_Generic {

inline constexpr int kFocoAvancar = 2;
inline constexpr int kFocoVoltar = 1;

// Moves the focus from ctlInicio to the next (iDirecao 2) or previous (1) control of the form in
// tab order, passing over disabled controls and those that cannot take the focus; it never wraps
// around. iInicio -1 starts from ctlInicio's own place; another value is the tab index tried
// first. bSomenteBuscar finds the control without focusing it. The focus reached shows as after
// Tab. Returns the control reached, or nullptr when there is none.
QWidget* MoveFocoControle(QWidget& frm, QWidget* ctlInicio, int iDirecao, bool bSelecionar,
                          int iInicio = -1, bool bSomenteBuscar = false);

// Focuses a visible, enabled control and selects the whole text of a text box.
void FocaControle(QWidget* ctl);

// The buttons of a dialog's tool bar join its tab order, which a tool bar's own buttons leave:
// Tab reaches them as the dialog's other buttons, and Space presses the one that has the focus.
void BotoesNoTab(QToolBar& barra);

// Lays out the main window's left panel for a new width in twips.
void AjustaLarguraPainel(QWidget& janela, float fLargura);

// Moves the entry at iOrigem to iDestino (both from 1), keeping its text, key, colour, icon,
// check mark and sub-items.
void MoveItemListView(QTreeWidget& lista, int iDestino, int iOrigem);
// Moves the selected entry one place up (iDirecao -1) or down (1), keeping it selected; False
// with nothing selected or at the list's edge.
bool MoveItemSelecionado(QTreeWidget& lista, int iDirecao);

// Fills the combo with the field templates of the type (the key in each entry's data) and selects
// iIndice when there is such an entry, otherwise nothing. No templates: the combo keeps its
// entries.
void CarregaCamposTemplate(QComboBox& cbo, const QString& sTipo, int iIndice);

// Stores the column widths and the header height of a worksheet grid in the study.
bool SalvaTamanhoColunas(cls_Database& estudo, int iPlanilha, CelvixLib::Celvix& grid);

} // namespace mod_Generic
