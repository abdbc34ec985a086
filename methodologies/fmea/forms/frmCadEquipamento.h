#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// "Novo Item": asks for the name of a new equipment item of the failure-mode library (at most
// 255 characters).
class frmCadEquipamento : public QDialog {
    Q_OBJECT
public:
    explicit frmCadEquipamento(QWidget* parent = nullptr);

    // True only after a valid Ok.
    bool pbEfetuouOperacao = false;
    // The name as typed, untrimmed.
    QString psModeloDescricao;

    QLineEdit* txtNovoTemplate;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

    void reject() override;

private:
    void cmdOK_Click();
};
