#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QTreeWidget;

// The team of one sector of the open study.
class frmCadEstudoMembros : public QDialog {
    Q_OBJECT
public:
    explicit frmCadEstudoMembros(QWidget* parent = nullptr);

    void CarregaSetor();
    // Shows the stored team of sector sPkeySetor, which becomes the chosen one.
    void CarregaEquipe(const QString& sPkeySetor);
    // Rewrites the chosen sector's team from the list.
    bool SalvaEquipe();

    QComboBox* cboSetor;
    QTreeWidget* lvwMembros;
    QPushButton* cmdAdicionar;
    QPushButton* cmdAlterar;
    QPushButton* cmdRemover;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The member buttons wait for a sector and are off once a revision is closed.
    void HabilitaBotoes();

    QString m_sPkeySetor;
    bool m_bRevisaoFechada = false;
    bool posicionada_ = false;
};
