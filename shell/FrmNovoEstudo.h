#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// The notice before a new study: the user's data is copied into it.
class FrmNovoEstudo : public QDialog {
    Q_OBJECT
public:
    explicit FrmNovoEstudo(QWidget* parent = nullptr);

    QLabel* lblMsg;
    QCheckBox* chkExibir;
    QPushButton* cmdDadosUsuario;
    QPushButton* cmdOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chkExibir_Click();
    void cmdDadosUsuario_Click();
};

// Shows the notice modally when the setting "ShowMessageNewFile" asks for it.
void MostraAvisoNovoEstudo();
