#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;
class QTreeWidget;

// "Guias para FMEA": the failure-mode library of the models database. Templates and equipment
// items are created and deleted at once; the list of modes of the chosen item is a working copy
// that Salvar stores. A caller may choose a template (cboTemplates' index) before showing it.
class frmCadModosFalha : public QDialog {
    Q_OBJECT
public:
    explicit frmCadModosFalha(QWidget* parent = nullptr);

    // Asks for a new mode and appends it unless the list holds it already.
    void AdicionaItemGuia(QTreeWidget& lista, const QString& sTitulo);
    // True when sDado is not yet in the list (both trimmed, case ignored); otherwise says so.
    static bool VerificaDadoListBox(const QString& sDado, const QTreeWidget& lista);
    void RenomeiaItemGuia(QTreeWidget& lista);
    void RemoveItemGuia(QTreeWidget& lista);

    QComboBox* cboTemplates;
    QPushButton* cmdNovoTemplate;
    QPushButton* cmdExcluirModelo;
    QComboBox* cboEquipamentos;
    QPushButton* Command1;
    QPushButton* Command2;
    QTreeWidget* lvwModosFalha;
    QPushButton* cmdInsere;
    QPushButton* cmdAltera;
    QPushButton* cmdRemove;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString ChaveTemplate() const;
    QString ChaveEquipamento() const;
    // The default test: says so and gives True for a default template.
    bool TemplatePadrao() const;
    void EscolheTemplate();
    void EscolheEquipamento();
    void NovoTemplate();
    void ExcluiModelo();
    void NovoEquipamento();
    void ExcluiEquipamento();
    void Salva();

    bool m_bMovida = false;
};
