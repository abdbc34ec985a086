#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The methodology chooser every new study begins with: one button per CodigoMetodologia, the
// description of the one under the mouse or with the focus, and Cancelar.
class frmSelecionaMetodologia : public QDialog {
    Q_OBJECT
public:
    explicit frmSelecionaMetodologia(QWidget* parent = nullptr);

    bool pbEfetuouOperacao = false;
    int peMetodologia = 0;

    QFrame* SSPanel2;
    QPushButton* cmdHazopPalavrasGuia;
    QPushButton* cmdHazop;
    QPushButton* cmdPHA;
    QPushButton* cmdFMEA;
    QPushButton* cmdHACCP;
    QPushButton* cmdWhatIf;
    QPushButton* cmdCheckList;
    QLabel* panMetodologiaDesc;
    QPushButton* cmdCancelar;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void Escolhe(int codigo);
};
