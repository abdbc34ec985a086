#pragma once

#include "worksheet/AlteracoesRevisao.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;
namespace CelvixLib {
class Celvix;
}

// Lists what changed in the open items worksheet against the previous revision: new items,
// changed cells and deleted items, as the grid shows them now (unsaved edits included).
class frmCadItensInformaAlteracoes : public QDialog {
    Q_OBJECT
public:
    // flxItem: the worksheet grid to read; null reads the open items worksheet's.
    explicit frmCadItensInformaAlteracoes(CelvixLib::Celvix* flxItem = nullptr,
                                          QWidget* parent = nullptr);

    QTreeWidget* trvInfo;
    QPushButton* cmdColaAreaTransf;
    QPushButton* cmdOK;

    // Puts the list on the clipboard as plain text and confirms it.
    void cmdColaAreaTransf_Click();

    // Shows the list of the open items worksheet modally.
    static void Mostra();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Carrega();
    CelvixLib::Celvix* flxItem_;
    QList<AlteracoesRevisao::Grupo> grupos_;
};
