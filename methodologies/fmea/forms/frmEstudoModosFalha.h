#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Modos de Falha Presentes no Estudo": the study's own copy of its failure-mode template, read
// only; a click on a mode shows its whole text below the lists.
class frmEstudoModosFalha : public QDialog {
    Q_OBJECT
public:
    explicit frmEstudoModosFalha(QWidget* parent = nullptr);

    QTreeWidget* lvwEquipamentos;
    QTreeWidget* lvwModosFalha;
    QLabel* panDesc;
    QPushButton* cmdOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Carrega();
    void EscolheEquipamento();

    bool m_bCarregado = false;
};
