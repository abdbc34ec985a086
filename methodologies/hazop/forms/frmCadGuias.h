#pragma once

#include "methodologies/hazop/mod_Hazop.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// Edits the HAZOP guide templates of the models database: the four lists of the chosen template,
// new templates and deletion. peTipoCadastroGuia decides which lists can be seen and edited; all
// four are always loaded and saved.
class frmCadGuias : public QDialog {
    Q_OBJECT
public:
    explicit frmCadGuias(QWidget* parent = nullptr);

    // Opens the editor modally on the lists of a kind: 1 causes, 2 events and consequences,
    // 3 parameters and guide words.
    static void Abre(int peTipoCadastroGuia);
    // The kind a menu operation opens (153 → 3, 154 → 1, 155 → 2); 0 for any other code.
    static int TipoCadastroDaOperacao(int iCodigo);
    // Opens the editor for a menu operation; False for a code that is not one of the editor's.
    static bool AbrePorOperacao(int iCodigo);

    // Set by the caller before the editor is shown.
    int peTipoCadastroGuia = 0;

    // Loads the four lists of a template.
    void CarregaGuias(const QString& sChaveTemplate);
    // Asks for a new entry and appends it unless the list holds it already.
    void AdicionaItemGuia(QTreeWidget& lista, const QString& sTitulo);
    // True when sDado is not yet in the list (both trimmed, case ignored); otherwise says so.
    static bool VerificaDadoListBox(const QString& sDado, const QTreeWidget& lista);
    void RenomeiaItemGuia(QTreeWidget& lista);
    void RemoveItemGuia(QTreeWidget& lista);
    // The four lists as they stand on screen.
    GuiasHazop Guias() const;

    QComboBox* cboTemplates;
    QPushButton* cmdNovoTemplate;
    QPushButton* cmdExcluirModelo;
    QTabWidget* tabGuias;
    QTreeWidget* lvwParametros;
    QTreeWidget* lvwPalavrasGuias;
    QTreeWidget* lvwBancoCausas;
    QTreeWidget* lvwBancoEventosConsequencias;
    QPushButton* cmdInsereParametro;
    QPushButton* cmdAlteraParametros;
    QPushButton* cmdRemoveParametro;
    QPushButton* cmdInserePalavraGuia;
    QPushButton* cmdAlteraPalavraGuia;
    QPushButton* cmdRemovePalavraGuia;
    QPushButton* cmdInsereBancoCausas;
    QPushButton* cmdAlteraBancoCausas;
    QPushButton* cmdRemoveBancoCausas;
    QPushButton* cmdInsereEventosConsequencias;
    QPushButton* cmdAlteraBancoEventoConsequencia;
    QPushButton* cmdRemoveEventosConsequencias;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Carrega();
    void CarregaTemplates(int iIndice);
    QString ChaveEscolhida() const;
    void EscolheTemplate(int iIndice);
    void Salva();
    void NovoTemplate();
    void ExcluiModelo();

    bool m_bCarregado = false;
};
