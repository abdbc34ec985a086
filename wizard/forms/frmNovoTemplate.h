#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for the name of a new template (at most 50 characters).
class frmNovoTemplate : public QDialog {
    Q_OBJECT
public:
    explicit frmNovoTemplate(QWidget* parent = nullptr);

    QString mvarDescricao;
    bool mvarEfetuouOperacao = false;

    QLineEdit* txtNovoTemplate;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

    void reject() override;

private:
    void cmdOK_Click();
};
