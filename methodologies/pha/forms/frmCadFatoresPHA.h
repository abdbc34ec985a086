#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;
class QTreeWidget;

// "Cadastro de Fatores": edits the PHA factor templates of the models database: the factors of
// the chosen template, new templates and deletion. Salvar closes the editor once it has stored.
class frmCadFatoresPHA : public QDialog {
    Q_OBJECT
public:
    explicit frmCadFatoresPHA(QWidget* parent = nullptr);

    // Fills the combo with every factor template, none chosen.
    void CarregaModeloFatores();
    // Loads the factors of a template into the list.
    void CarregaFatores(const QString& sChaveTemplate);
    // True when sDado is not yet in the list (both trimmed, case ignored); otherwise says so.
    static bool VerificaDadoListBox(const QString& sDado, const QTreeWidget& lista);

    QComboBox* cboTemplates;
    QPushButton* cmdNovoTemplate;
    QPushButton* cmdExcluirModelo;
    QTreeWidget* lvwFatores;
    QPushButton* cmdInsereParametro;
    QPushButton* cmdAlteraParametros;
    QPushButton* cmdRemoveParametro;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

private:
    QString ChaveEscolhida() const;
    void EscolheTemplate(int iIndice);
    void Salva();
    void NovoTemplate();
    void ExcluiModelo();
};
