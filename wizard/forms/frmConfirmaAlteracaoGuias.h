#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

// Asks what to do with the template of guide lists (or PHA factors) the user changed:
// pOperacao 1 create a new template named psNomeTemplate, 2 update the current one, 3 leave
// the templates unchanged.
class frmConfirmaAlteracaoGuias : public QDialog {
    Q_OBJECT
public:
    explicit frmConfirmaAlteracaoGuias(QWidget* parent = nullptr);

    bool AceitaNovasTemplates() const { return mvarAceitaNovasTemplates; }
    void SetAceitaNovasTemplates(bool b) { mvarAceitaNovasTemplates = b; }

    int pOperacao = 3;
    QString psNomeTemplate;

    QLabel* Label1;
    QLabel* Label2;
    std::array<QRadioButton*, 3> Option1;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();
    bool mvarAceitaNovasTemplates = false;
    bool carregado_ = false;
};
