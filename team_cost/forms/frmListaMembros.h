#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

// The editor of the global member list.
class frmListaMembros : public QDialog {
    Q_OBJECT
public:
    explicit frmListaMembros(QWidget* parent = nullptr);

    void CarregaMembros();
    // Replaces the stored list by the one shown, whole or not at all.
    bool SalvaListaMembros();

    QTreeWidget* lvwMembros;
    QPushButton* cmdAdicionar;
    QPushButton* cmdAlterar;
    QPushButton* cmdRemover;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;
};
