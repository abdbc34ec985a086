#pragma once

#include <QString>

class QDialog;
class QPushButton;
class QTreeWidget;

// The sector list and its two buttons that the sector chooser and the sector deletion share.
struct ListaSetores {
    QTreeWidget* lvwSetores = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancelar = nullptr;
};

// Builds the list (one column "Setor") and the buttons (sOk bold; sCancelar the cancel button)
// on dlg, with its fixed size and the Enter and Esc keys. The arrows choose a sector; a double
// click on one, and Enter on the chosen one, press sOk.
ListaSetores MontaListaSetores(QDialog& dlg, const QString& sOk, const QString& sCancelar,
                               int iAltura);
// Fills the list with the open study's sectors, each carrying its key.
void CarregaListaSetores(QTreeWidget& lvwSetores);
// The key of the selected sector; empty when none is selected.
QString ChaveSetorSelecionado(const QTreeWidget& lvwSetores);
