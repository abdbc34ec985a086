#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Medidas de Proteção Adicionais": edits an item's additional protective measures during the
// critical-control-point decision. Retornar confirms the text as typed; Cancelar, Esc and the
// close box leave it alone.
class frmHACCPMedProtAdicionais : public QDialog {
    Q_OBJECT
public:
    explicit frmHACCPMedProtAdicionais(QWidget* parent = nullptr);

    QString mvarsMedProtAdicionais;
    bool mvarbEfetuouOperacao = false;

    QLabel* panCampo;
    QPlainTextEdit* txtMedProtAdicionais;
    QPushButton* cmdRetornar;
    QPushButton* cmdCancelar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool carregado_ = false;
};
