#pragma once

#include "methodologies/whatif_checklist/mod_CHECKLIST.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QTreeWidget;

// "Guias para CHECK-LIST": edits the conformity templates of the models database. A template's
// values are listed by code; a save rewrites them in the order shown. Studies keep the copy
// they were made with.
class frmCadGuiasCHECKLIST : public QDialog {
    Q_OBJECT
public:
    explicit frmCadGuiasCHECKLIST(QWidget* parent = nullptr);

    // Asks for a new value and appends it unless the list holds its code already.
    void AdicionaItemGuia(QTreeWidget& lvwDado);
    // True when sDado is not yet a code of the list (both trimmed, case ignored); otherwise
    // says so. A blank code counts: a second one is refused.
    static bool VerificaDadoListBox(const QString& sDado, const QTreeWidget& lvwDado);
    void RemoveItemGuia(QTreeWidget& lvwDado);
    // Loads a template's values, ordered by code.
    void CarregaGuias(const QString& sPkeyTemplate);
    // Changes the selected value through the prompt; no duplicate test.
    void RenomeiaItemGuia(QTreeWidget& lvwDado);
    // The values as they stand on screen.
    static QList<mod_CHECKLIST::Conformidade> Lista(const QTreeWidget& lvwDado);

    QComboBox* cboTemplates;
    QPushButton* cmdNovoTemplate;
    QPushButton* cmdExcluirModelo;
    QTreeWidget* lvwConformidade;
    QPushButton* cmdInserir;
    QPushButton* cmdAlterar;
    QPushButton* cmdRemover;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString ChaveEscolhida() const;
    void EscolheTemplate();
    void Salva();
    void NovoTemplate();
    void ExcluiModelo();

    bool m_bCarregado = false;
};
