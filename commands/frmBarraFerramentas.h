#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The personalised toolbar editor: for one methodology at a time, which menu commands stand on
// its band, and whether the buttons show icons and captions. Only Save writes.
class frmBarraFerramentas : public QDialog {
    Q_OBJECT
public:
    explicit frmBarraFerramentas(QWidget* parent = nullptr);

    // The methodology name of the tree shown ("HAZOP" ... "CHECK-LIST"), empty for none.
    QString Metodologia;

    QComboBox* cboMetodologias;
    QCheckBox* chkExibeIcone;
    QCheckBox* chkExibeDescricao;
    QTreeWidget* trvItensMenu;
    QCheckBox* chkExibirMenu;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

private:
    void cboMetodologias_Click();
    void trvItensMenu_NodeClick(QTreeWidgetItem* Node);
    void chkExibirMenu_Click();
    void cmdSalvar_Click();
};

// Registers the editor as the window "frmBarraFerramentas" that the dispatcher opens.
void InstalaBarraFerramentas();
