#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Ir para Item...": scrolls the items worksheet to the row of a typed item number.
class frmIrItem : public QDialog {
    Q_OBJECT
public:
    explicit frmIrItem(QWidget* parent = nullptr);

    // The items worksheet; when left null, the open window named "frmCadItens".
    QWidget* frmCadItens = nullptr;

    QLineEdit* txtItem;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

private:
    void cmdOK_Click();
};
