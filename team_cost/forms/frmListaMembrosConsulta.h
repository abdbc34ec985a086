#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

// The member picker: returns one person of the member list.
class frmListaMembrosConsulta : public QDialog {
    Q_OBJECT
public:
    explicit frmListaMembrosConsulta(QWidget* parent = nullptr);

    QString psNome;
    QString psCargo;
    QString psEmpresa;
    QString psTelefone;
    QString psEmail;
    bool pbEfetuouOperacao = false;

    void CarregaListaMembros();

    QTreeWidget* lvwMembros;
    QPushButton* cmdOk;
    QPushButton* cmdCancelar;

private:
    void Confirma();
};
